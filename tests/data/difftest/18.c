/* csmith seed 18, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a fixed sequence of integer and pointer operations on a few globals and prints one CRC-32
   line summarising their final values. main sets every global at run time, builds the CRC table,
   then calls func_1, which calls func_6, func_27 and func_22 in turn. Afterwards each integer
   global is fed four bytes at a time into crc32_context, and platform_main_end prints the
   complemented register. On AVR the text goes out over USART0 through kx_putc and the core halts
   after printing; elsewhere the host's printf is used. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends every character through kx_putc; platform_main_begin installs
   it as stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Entry i holds the reflected CRC-32 remainder of byte i under 0xEDB88320. For i = 1, round one
   xors in the polynomial, five plain shifts follow, round seven xors again and round eight shifts,
   leaving 0x77073096. */
uint32_t crc32_tab[256];
/* Running CRC register shared by crc32_byte and main; crc32_gentab must run first, since it both
   fills the table and presets this to all ones. */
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
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The register's low byte xored with b selects a table entry, which is xored into the register
       shifted right one byte; the mask keeps the result within 32 bits where unsigned long is
       wider. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in least significant first, so g_13[0] = -10, seen as 0xFFFFFFF6, is fed as F6, FF,
       FF, FF. */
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
    /* Interrupts are disabled before sleeping, so the core stays halted once the checksum has been
       sent. */
    cli();
    sleep_mode();
#endif
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Returns left unchanged when the shift is undefined or would pass 32767; func_1 calls it with
       left 0 and right 10, which yields 0. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each sign combination compares against the limit divided by the other factor, so overflow is
       detected before multiplying and si1 is returned instead. For 0 and 0 the last test fails on
       si1 != 0 and 0 * 0 is returned. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}








static int32_t g_2[2];
static int32_t g_3;
static int32_t g_9[1][3];
static int32_t g_13[1];
static uint32_t g_24;
static int32_t *g_38;
static int32_t *g_40;



static uint16_t  func_1(void);
static int32_t  func_6(uint32_t  p_7);
static int32_t * func_22(int32_t  p_23);
static int32_t  func_27(int32_t * p_28, uint32_t  p_29, int16_t  p_30, int32_t  p_31);




static uint16_t  func_1(void)
{ 
    uint16_t l_18;
    int32_t *l_35;
    int32_t **l_39[1][1];
    int i, j;
    l_18 = 0x2B79;
    l_35 = &g_13[0];
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_39[i][j] = &l_35;
    }
    /* Runs with g_3 = 0 and 1 and leaves g_3 at 2; each pass ands g_9[0][0] with 0, because the
       comma discards func_6's result. */
    for (g_3 = 0; (g_3 <= 1); g_3 += 1)
    { 
        int32_t *l_8[3];
        uint32_t l_10;
        int i;
        l_10 = 4294967287U;
        for (i = 0; i < 3; i++)
            l_8[i] = &g_9[0][0];
        g_9[0][0] &= (safe_lshift_func_int16_t_s_s((func_6(g_2[g_3]) , 0), 10));
        l_10 = g_9[0][0];
        /* l_10 steps 0, 3, ..., 51 and stops at 54, 18 passes. Each pass resets g_13[0] to 0 and
           decrements l_18 once before the break, so after both outer passes l_18 is 0x2B79 - 36 =
           0x2B55. */
        for (l_10 = 0; (l_10 != 54); l_10 = safe_add_func_uint16_t_u_u(l_10, 3))
        { 
            int32_t l_16;
            int32_t l_17;
            l_16 = 0;
            l_17 = 1;
            for (g_13[0] = 0; (g_13[0] >= (-27)); g_13[0]--)
            { 
                int32_t l_21;
                l_21 = 0xF06E85FC;
                --l_18;
                if (l_21)
                    break;
            }
        }
        if (g_13[0])
            break;
    }
    /* ++g_24 runs first through the comma. func_27 returns g_9[0][1], 0x1EA66E58, and func_22
       answers with &g_2[1], so the next statement copies -10 into g_13[0]. */
    g_40 = func_22(((++g_24) , func_27(&g_9[0][0], (!((void*)0 == &g_13[0])), l_18, (safe_mul_func_int16_t_s_s((l_35 == (void*)0), (*l_35))))));
    (*l_35) = (*g_40);
    return g_13[0];
}



static int32_t  func_6(uint32_t  p_7)
{ 
    return g_3;
}



static int32_t * func_22(int32_t  p_23)
{ 
    int32_t *l_37;
    int32_t **l_36[1][3];
    int i, j;
    l_37 = (void*)0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_36[i][j] = &l_37;
    }
    g_38 = &p_23;
    return &g_2[1];
}



static int32_t  func_27(int32_t * p_28, uint32_t  p_29, int16_t  p_30, int32_t  p_31)
{ 
    return g_9[0][1];
}





static void kx_set_globals(void)
{
    g_2[0] = (-10);
    g_2[1] = (-10);
    g_3 = 0;
    g_9[0][0] = 0x1EA66E58;
    g_9[0][1] = 0x1EA66E58;
    g_9[0][2] = 0x1EA66E58;
    g_13[0] = 0x0244C3F4;
    g_24 = 0x072305AB;
    g_38 = (void*)0;
    g_40 = (void*)0;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* After this call the hashed values are g_2 = {-10, -10}, g_3 = 2, g_9[0] = {0, 0x1EA66E58,
       0x1EA66E58}, g_13[0] = -10 and g_24 = 0x072305AC. */
    func_1();
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_9[i][j], "g_9[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_13[i], "g_13[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_24, "g_24", print_hash_value);
    /* Eight values, 32 bytes, have been fed in; xoring with all ones completes the standard
       CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
