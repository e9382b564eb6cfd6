/* csmith seed 16, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits for UDRE0 to show the UART data register is free, then writes the character. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Builds the CRC table and resets crc32_context; it must run before any transparent_crc call. */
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

void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes val low byte first, four bytes per value. */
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

/* Prints the checksum; on AVR it then sleeps with interrupts off, halting the program. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave -32768..32767. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps, so no check is made. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








static int32_t g_2[2];
static int32_t g_5;
static uint8_t g_13;



static int16_t  func_1(void);




/* g_2[1] starts at 0 and the test > 11 fails at once, so the outer body never runs: func_1 only
   sets g_2[1] to 0 and returns -9, leaving g_5 and g_13 as kx_set_globals set them. */
static int16_t  func_1(void)
{ 
    int32_t l_8;
    l_8 = (-9);
    for (g_2[1] = 0; (g_2[1] > 11); g_2[1] = safe_add_func_int16_t_s_s(g_2[1], 2))
    { 
        int32_t l_16[4];
        int i;
        l_16[0] = 0;
        l_16[1] = 0;
        l_16[2] = 0;
        l_16[3] = 0;
        /* If reached, l_8 is still -9 and nonzero, so the first break ends this loop on its first
           pass. */
        for (g_5 = (-30); (g_5 < 0); g_5 = safe_add_func_uint32_t_u_u(g_5, 4))
        { 
            int32_t l_9;
            l_9 = 0xCCCDDD1D;
            if (l_8)
                break;
            if (l_9)
                break;
            /* 13 already fails <= -29, so this body would not run. */
            for (l_8 = 13; (l_8 <= (-29)); l_8 = safe_sub_func_uint32_t_u_u(l_8, 4))
            { 
                int32_t *l_12[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_12[i] = &l_9;
                ++g_13;
                if (l_16[0])
                    break;
                l_9 = (&g_2[1] == &g_2[1]);
            }
        }
    }
    return l_8;
}





/* main hashes g_2[0], g_2[1], g_5 and g_13 in that order after func_1. */
static void kx_set_globals(void)
{
    g_2[0] = 0x03342EB9;
    g_2[1] = 0x03342EB9;
    g_5 = 0x9AED23B6;
    g_13 = 0U;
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
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    /* XOR with all ones completes the CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
