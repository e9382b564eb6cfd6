/* csmith seed 52, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Same busy-wait transmit routine as the other test: waits for the data register to empty, then
   writes. */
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

/* Must run before the first transparent_crc, since it fills the table and resets crc32_context to
   all ones. */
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

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Unsigned subtraction wraps modulo the type's range, so it needs no guard. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








static int32_t g_2;
static int32_t g_5;
static uint32_t g_16[1][2];



static uint8_t  func_1(void);




/* Runs two counting loops over g_2 and g_5 and decrements g_16[0][1]; the globals it leaves behind
   are what main checksums. */
static uint8_t  func_1(void)
{ 
    int16_t l_11;
    int32_t *l_13;
    int32_t *l_14;
    int32_t *l_15[3][1];
    int i, j;
    l_11 = 2;
    l_13 = &g_2;
    l_14 = &g_2;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_15[i][j] = &g_5;
    }
    /* g_2 starts at 0 and the test is g_2 == 15, so the loop makes no passes and g_2 is left at 0. */
    for (g_2 = 0; (g_2 == 15); g_2++)
    { 
        for (g_5 = 0; (g_5 != (-12)); g_5 = safe_sub_func_uint32_t_u_u(g_5, 6))
        { 
            uint32_t l_8[4][1];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_8[i][j] = 0U;
            }
            return l_8[1][0];
        }
    }
    /* With g_5 = 1 the test 1 >= 2 fails at once, so g_5 stays 1. */
    for (g_5 = 1; (g_5 >= 2); g_5++)
    { 
        int32_t *l_12;
        l_12 = &g_2;
        (*l_12) &= l_11;
        if (g_2)
            break;
    }
    /* g_16[0][1] is 0 from kx_set_globals, so the decrement wraps it to the type's maximum, whose
       low four bytes, all 0xFF, are what transparent_crc feeds. */
    --g_16[0][1];
    /* Returns 1 as uint8_t; main ignores it. */
    return g_5;
}





/* Sets g_2, g_5 and g_16 at run time; must run before func_1 touches them. */
static void kx_set_globals(void)
{
    g_2 = 8;
    g_5 = (-1);
    g_16[0][0] = 0U;
    g_16[0][1] = 0U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_16[i][j], "g_16[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* Inverting the running state completes the CRC over the bytes of the four values g_2, g_5,
       g_16[0][0] and g_16[0][1] before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
