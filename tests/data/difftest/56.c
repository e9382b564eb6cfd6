/* csmith seed 56, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits for an empty USART transmit buffer, then writes the character; returning 0 reports success
   to stdio. */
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

/* Builds the 256-entry CRC-32 table and resets crc32_context to all ones. */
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

/* Hashes val's four bytes, lowest first; negative values are converted to uint32_t first. */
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

/* A negative left, or a count outside 0..15, comes back unchanged. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}








static uint32_t g_2[1];
static int32_t g_3;
static int16_t g_7[2][3];
static int16_t g_9[1];
static int32_t g_11[2][2];



static uint32_t  func_1(void);




static uint32_t  func_1(void)
{ 
    /* The body returns during its first pass, so g_3 stays 0 and func_1 returns g_7[1][2]. */
    for (g_3 = 0; (g_3 >= 0); g_3 -= 1)
    { 
        int16_t *l_6;
        int16_t *l_8;
        int32_t *l_10;
        int i;
        l_6 = &g_7[1][2];
        l_8 = &g_9[0];
        /* g_2[0] = 4294967293 wraps to -3 when stored in 16 bits under two's complement, as gcc
           converts, and lands in g_7[1][2] and g_9[0]. -3 >= -1 is 0, 0 >> 5 is 0, so g_11[1][1]
           becomes 0. */
        l_10 = &g_11[1][1];
        (*l_10) = (safe_rshift_func_int16_t_s_s((((*l_8) = ((*l_6) = g_2[g_3])) >= (-1)), 5));
        return g_7[1][2];
    }
    return g_7[0][2];
}





static void kx_set_globals(void)
{
    g_2[0] = 4294967293U;
    g_3 = (-1);
    g_7[0][0] = 4;
    g_7[0][1] = 4;
    g_7[0][2] = 4;
    g_7[1][0] = 4;
    g_7[1][1] = 4;
    g_7[1][2] = 4;
    g_9[0] = 0x9A92;
    g_11[0][0] = 1;
    g_11[0][1] = 1;
    g_11[1][0] = 1;
    g_11[1][1] = 1;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* Only the globals func_1 changes matter; its return value is dropped. */
    func_1();
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_7[i][j], "g_7[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_9[i], "g_9[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_11[i][j], "g_11[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* Prints the CRC of every global after the final inversion. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
