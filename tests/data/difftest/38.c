/* csmith seed 38, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits for an empty transmit register, then writes the byte; on AVR it is the put routine
   behind stdout. */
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

/* Builds the byte-indexed CRC-32 table and resets crc32_context to 0xFFFFFFFF; main runs it before
   any transparent_crc call. */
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

/* The low byte of context xor b indexes the table, and the entry is xored into context shifted
   right by eight bits. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes val low byte first; vname and flag do not change the result. */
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

/* Prints the checksum; on AVR, interrupts are then disabled and the core sleeps. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave -32768..32767. For 30000 + 5000, 30000 > 32767 -
   5000 = 27767, so 30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* A zero divisor yields si1 rather than trapping; the call in func_1 divides by the nonzero
   0x412EEC10. */
uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}








static uint32_t g_4[2][3];
static int32_t g_11;
static uint8_t g_16;
static uint32_t g_40;
static uint16_t g_42;
static uint32_t g_49;
static uint32_t *g_51;
static uint16_t g_52;
static uint32_t *g_74;
static int32_t g_133;
static uint32_t g_217;
static int32_t g_242;
static uint32_t g_243[2];
static uint8_t g_282;
static uint8_t g_294;



static uint32_t  func_1(void);
static int16_t  func_7(uint16_t  p_8);
static uint16_t  func_20(uint32_t  p_21, uint8_t  p_22, uint8_t  p_23, int16_t  p_24, int32_t ** p_25);
static int32_t  func_26(int16_t  p_27);




static uint32_t  func_1(void)
{ 
    int32_t l_9;
    int32_t *l_268[4][1];
    int32_t **l_267[2][1];
    int i, j;
    l_9 = 0xB5F0B101;
    l_268[0][0] = &l_9;
    l_268[1][0] = &g_11;
    l_268[2][0] = &l_9;
    l_268[3][0] = &g_11;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_267[i][j] = &l_268[3][0];
    }
    /* func_26 receives 0x16DE because the comma discards 5U >= l_9. func_7 raises g_16 from 0x2C
       to 0x2D and func_20 leaves g_242 at -1, both inside the left operand of &&, so before g_242
       is read. The comparison with g_243[1] gives 0 or 1, which is never above g_282 (247). The
       left side is therefore 1, and with g_242 nonzero, g_133 is xored with 1. */
    g_133 ^= ((((safe_mod_func_uint32_t_u_u(((g_4[1][0] , (safe_add_func_int16_t_s_s(((func_7(l_9) == (func_20(g_4[0][2], (func_26(((5U >= l_9) , 0x16DE)) != l_9), l_9, l_9, l_267[0][0]) & g_52)) > g_11), g_243[0]))) ^ g_11), 0x412EEC10)) < g_243[1]) <= g_282) && g_242);
    /* Returns g_49 through g_51, which kx_set_globals points there; main discards the value. */
    return (*g_51);
}



/* The increment of g_16 is the only change to a global; the other writes go to locals, and p_8 is
   returned as passed. */
static int16_t  func_7(uint16_t  p_8)
{ 
    int32_t *l_10;
    int32_t *l_12;
    int32_t l_13;
    int32_t *l_14;
    int32_t *l_15[3][4];
    int32_t **l_19;
    int i, j;
    l_10 = &g_11;
    l_12 = (void*)0;
    l_13 = 0x5B0BB8BF;
    l_14 = &l_13;
    l_19 = &l_10;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
            l_15[i][j] = &g_11;
    }
    g_16++;
    (*l_14) &= 0x4ADCA1A1;
    (*l_19) = &g_11;
    return p_8;
}



/* Counts g_242 down from 1 through 0 and exits at -1, replacing its start value; p_23 is returned
   untouched. */
static uint16_t  func_20(uint32_t  p_21, uint8_t  p_22, uint8_t  p_23, int16_t  p_24, int32_t ** p_25)
{ 
    int16_t l_279;
    l_279 = 0x38E5;
    for (g_242 = 1; (g_242 >= 0); g_242 -= 1)
    { 
        int16_t l_285;
        int32_t l_291[3][3];
        uint32_t l_309;
        int i, j;
        l_285 = 1;
        l_309 = 0x98011CAA;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 3; j++)
                l_291[i][j] = (-9);
        }
    }
    return p_23;
}



/* Returns p_27 as passed and writes no global. */
static int32_t  func_26(int16_t  p_27)
{ 
    uint32_t l_32;
    int32_t *l_38[1][3];
    uint32_t *l_39;
    uint16_t *l_41;
    uint8_t l_151;
    int32_t **l_265;
    int32_t **l_266;
    int i, j;
    l_32 = 0x9A164E62;
    l_39 = &g_40;
    l_41 = &g_42;
    l_151 = 0U;
    l_265 = (void*)0;
    l_266 = &l_38[0][2];
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_38[i][j] = &g_11;
    }
    return p_27;
}





/* Sets each global's start value at run time and points g_51 at g_49; it must run before func_1. */
static void kx_set_globals(void)
{
    g_4[0][0] = 0xFA9D19AC;
    g_4[0][1] = 0xFA9D19AC;
    g_4[0][2] = 0xFA9D19AC;
    g_4[1][0] = 0xFA9D19AC;
    g_4[1][1] = 0xFA9D19AC;
    g_4[1][2] = 0xFA9D19AC;
    g_11 = 1;
    g_16 = 0x2C;
    g_40 = 1U;
    g_42 = 0x3D2C;
    g_49 = 0x40C09C4F;
    g_51 = &g_49;
    g_52 = 65532U;
    g_74 = (void*)0;
    g_133 = 0xED343B42;
    g_217 = 0x409A7C3C;
    g_242 = 0x6F4F445B;
    g_243[0] = 0xC0B91767;
    g_243[1] = 0xC0B91767;
    g_282 = 247U;
    g_294 = 3U;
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
    /* Globals are hashed in declaration order, arrays by index, four bytes each; the pointer
       globals g_51 and g_74 are not hashed, and reordering these calls changes the checksum. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_4[i][j], "g_4[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_133, "g_133", print_hash_value);
    transparent_crc(g_217, "g_217", print_hash_value);
    transparent_crc(g_242, "g_242", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_243[i], "g_243[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_294, "g_294", print_hash_value);
    /* Xoring with 0xFFFFFFFF completes the CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
