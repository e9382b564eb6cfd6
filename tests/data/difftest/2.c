/* csmith seed 2, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs func_1 over a 3 by 4 global array and one scalar, then prints a CRC-32 of their values.
   main sets the globals at run time, builds the table and calls func_1. It then feeds g_3 row by
   row, followed by g_8, into the register four bytes at a time. On AVR the line goes out over
   USART0 before the core halts. */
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
    /* crc32_gentab must run before any crc32_byte call, because it fills the table and presets the
       register to all ones. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the register xored with b indexes the table, and the entry is xored into the
       register shifted right by one byte. */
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
    /* With interrupts off, the sleep that follows leaves the core halted after printing. */
    cli();
    sleep_mode();
#endif
}








static int32_t g_3[3][4];
static uint16_t g_8;



static int32_t  func_1(void);




static int32_t  func_1(void)
{ 
    uint32_t l_2[4][3];
    int32_t l_4;
    int32_t l_5;
    int32_t *l_7[3];
    int32_t **l_6;
    int i, j;
    l_2[0][0] = 0x76F5020F;
    l_2[0][1] = 0xC85F70AD;
    l_2[0][2] = 0xC85F70AD;
    l_2[1][0] = 0xC85F70AD;
    l_2[1][1] = 0x32FFAB8C;
    l_2[1][2] = 0x9B546158;
    l_2[2][0] = 0x76F5020F;
    l_2[2][1] = 0x32FFAB8C;
    l_2[2][2] = 0x76F5020F;
    l_2[3][0] = 4294967295U;
    l_2[3][1] = 0xC85F70AD;
    l_2[3][2] = 0x9B546158;
    l_4 = 9;
    l_5 = 0xA9F8D19C;
    l_6 = &l_7[0];
    for (i = 0; i < 3; i++)
        l_7[i] = &l_5;
    /* The body returns l_2[0][0] on the first pass, so g_3[0][1] set to 0 is the only global
       func_1 changes; main discards the returned value. */
    for (g_3[0][1] = 0; (g_3[0][1] <= 2); g_3[0][1] += 1)
    { 
        return l_2[0][0];
    }
    l_5 = (l_4 = (g_3[0][1] , g_3[0][1]));
    (*l_6) = &g_3[0][2];
    return g_8;
}





static void kx_set_globals(void)
{
    g_3[0][0] = 0x2C58FB77;
    g_3[0][1] = 0x2C58FB77;
    g_3[0][2] = 0x2C58FB77;
    g_3[0][3] = 0x2C58FB77;
    g_3[1][0] = 0x2C58FB77;
    g_3[1][1] = 0x2C58FB77;
    g_3[1][2] = 0x2C58FB77;
    g_3[1][3] = 0x2C58FB77;
    g_3[2][0] = 0x2C58FB77;
    g_3[2][1] = 0x2C58FB77;
    g_3[2][2] = 0x2C58FB77;
    g_3[2][3] = 0x2C58FB77;
    g_8 = 0xBDFA;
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
    /* Rows go in order, so g_3[0][1] = 0 is the second of twelve values; the other eleven remain
       0x2C58FB77, and g_8 = 0xBDFA follows. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_3[i][j], "g_3[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_8, "g_8", print_hash_value);
    /* Thirteen values, 52 bytes, precede this final all-ones xor. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
