/* csmith seed 34, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART can take a byte, then writes it; on AVR, platform_main_begin makes
   this the output routine behind stdout. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On hosts these names map onto plain C types, so int16_t has the width of int, which may be more
   than 16 bits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Fills crc32_tab with each byte value's CRC-32 after eight reflected shift-and-xor steps, then
   resets crc32_context to 0xFFFFFFFF; it must run before the first transparent_crc call. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    crc32_context = 0xFFFFFFFFUL;
}

/* The low byte of context xor b picks a table entry, which is xored into context shifted right by
   eight bits; starting from 0xFFFFFFFF, byte 0 uses index 0xFF. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val low byte first; vname and flag do not affect the checksum. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* On AVR, interrupts are disabled before sleeping, so no interrupt wakes the core afterwards. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged whenever the product would leave -32768..32767, tested by division so the
   test cannot overflow itself. Example: for 200 * 200, 32767 / 200 is 163 and 200 > 163, so 200 is
   returned. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}








static int32_t g_3;
static uint8_t g_14;
static int32_t g_18[2];
static int16_t g_28;



static int16_t  func_1(void);




static int16_t  func_1(void)
{ 
    int32_t *l_2;
    int32_t *l_4;
    int32_t *l_5;
    int32_t l_6[4];
    int32_t *l_7;
    int32_t *l_8;
    int32_t *l_9;
    int32_t *l_10;
    int32_t *l_11;
    int32_t *l_12;
    int32_t *l_13;
    int32_t *l_17[2];
    uint8_t l_19;
    int32_t l_30[1][3];
    int i, j;
    l_2 = &g_3;
    l_4 = &g_3;
    l_5 = &g_3;
    l_7 = (void*)0;
    l_8 = (void*)0;
    l_9 = (void*)0;
    l_10 = &l_6[3];
    l_11 = &l_6[1];
    l_12 = &l_6[3];
    l_13 = &g_3;
    l_19 = 1U;
    for (i = 0; i < 4; i++)
        l_6[i] = 0x46158D32;
    for (i = 0; i < 2; i++)
        l_17[i] = &g_3;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_30[i][j] = (-4);
    }
    --g_14;
    ++l_19;
    /* The left operand of || runs first and updates l_30[0][2] and l_29, but the right operand
       0xF2DD is nonzero, so each pass stores 1 into g_3 through l_4; the loop leaves g_14 at 36. */
    for (g_14 = 0; (g_14 != 36); ++g_14)
    { 
        int32_t l_26[4][4];
        int16_t *l_27[1];
        int32_t l_29;
        int i, j;
        l_26[0][0] = 1;
        l_26[0][1] = (-6);
        l_26[0][2] = (-6);
        l_26[0][3] = 1;
        l_26[1][0] = 0xB8D23212;
        l_26[1][1] = (-6);
        l_26[1][2] = 0xF79B347D;
        l_26[1][3] = (-6);
        l_26[2][0] = (-6);
        l_26[2][1] = 0x7017A68F;
        l_26[2][2] = 0xF79B347D;
        l_26[2][3] = 0xF79B347D;
        l_26[3][0] = 0xB8D23212;
        l_26[3][1] = 0xB8D23212;
        l_26[3][2] = (-6);
        l_26[3][3] = 0xF79B347D;
        l_29 = 0xB6F85A06;
        for (i = 0; i < 1; i++)
            l_27[i] = &g_28;
        (*l_4) = ((g_3 == ((g_14 ^ g_14) | (l_30[0][2] &= (l_29 = (safe_mul_func_int16_t_s_s(l_26[1][0], 65535U)))))) || 0xF2DD);
    }
    return g_18[0];
}





/* The globals have no initialisers, so main must call this before func_1. */
static void kx_set_globals(void)
{
    g_3 = (-3);
    g_14 = 0x8C;
    g_18[0] = (-1);
    g_18[1] = (-1);
    g_28 = (-1);
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_14, "g_14", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_18[i], "g_18[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_28, "g_28", print_hash_value);
    /* Xoring with 0xFFFFFFFF completes the CRC-32 before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
