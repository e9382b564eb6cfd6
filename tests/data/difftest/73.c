/* csmith seed 73, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Sends one byte to the serial port once UDRE0 shows the transmit buffer free, and returns 0 in
   every case. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream that platform_main_begin makes stdout on AVR. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers, these names take the host's char, int and long widths. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Table of CRC remainders for each byte value, built by crc32_gentab. */
uint32_t crc32_tab[256];
/* CRC state: crc32_gentab sets it to all ones, crc32_byte updates it, and main inverts it for
   printing. */
uint32_t crc32_context;

/* Builds the table bit by bit with polynomial 0xEDB88320 and seeds the state. It must run before
   any crc32_byte call. */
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

/* The table index is the low byte of the state XOR b; the state shifted right by 8 is then XORed
   with that entry. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes val low byte first, so the order of the calls in main decides the final checksum. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, turns on the UART transmitter and sends stdout to kx_out. It has to run before printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the finished checksum. On AVR it then disables interrupts and sleeps rather than
   returning. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* A zero divisor returns si1 unchanged. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Returns left unchanged when it is negative, the count is 16 or more, or left exceeds 32767 >>
   right. For example, 3 << 14 gives back 3 because 32767 >> 14 = 1. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Returns left when it exceeds 65535 >> right; for example, 2 << 15 gives back 2 because that
   bound is 1. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* A negative left or a count of 16 or more returns left unchanged. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Returns si1 when the difference would leave the 32-bit range. For 2147483000 - (-1000), the
   bound 2147483647 + (-1000) = 2147482647 is below si1, so 2147483000 comes back. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned difference that wraps on underflow. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}








/* func_1 writes no global, so main hashes exactly the values kx_set_globals stored. */
static int32_t g_2;
static int32_t g_6;
static int32_t g_7[4][1];
static int32_t g_8;
static uint8_t g_46;
static int32_t *g_49;
static int32_t **g_48;
static uint32_t g_56;
static uint16_t g_65;
static int32_t g_68;
static uint32_t g_77;
static int32_t *g_96;
static uint8_t g_99;
static int32_t g_126;
static int16_t g_171;
/* g_233[0] -> g_234 -> g_235 and g_250 -> g_251 -> g_252 form pointer chains; g_235 and g_252
   start null. */
static uint32_t *g_235;
static uint32_t **g_234;
static uint32_t ***g_233[1];
static uint32_t *g_252;
static uint32_t **g_251;
static uint32_t ***g_250;
static uint32_t g_277[3];
static int32_t g_282;
static uint16_t *g_309;
static uint16_t *g_310;
static int16_t *g_333;
static int16_t **g_332;
static int16_t **g_335;
static int32_t g_348;
static int16_t ****g_394;
/* All three entries point at g_394, which starts null. */
static int16_t *****g_393[3];



static uint8_t  func_1(void);
static int16_t  func_16(int32_t  p_17, uint16_t  p_18, int32_t * p_19, int32_t * p_20);
static int32_t ** func_30(int16_t  p_31, uint8_t  p_32, int32_t * p_33, uint8_t  p_34);
static uint16_t  func_35(int32_t ** p_36);




/* Assigns only locals and returns g_68, which main discards. It calls none of func_16, func_30 or
   func_35. */
static uint8_t  func_1(void)
{ 
    uint16_t l_28;
    uint8_t l_256;
    int16_t l_280;
    int32_t l_301;
    int32_t l_322;
    int32_t l_323;
    int32_t l_325;
    int32_t l_326[2];
    uint32_t l_331;
    int32_t l_407[2][3];
    uint16_t l_411[1][1];
    int32_t l_414[1];
    uint32_t l_415;
    uint8_t l_431;
    int i, j;
    l_28 = 0x8217;
    l_256 = 0x17;
    l_280 = 7;
    l_301 = 0;
    l_322 = 0x0D4DAC23;
    l_323 = 0x18A77CAA;
    l_325 = 0x30DCA21D;
    l_331 = 0xC3B65879;
    l_415 = 9U;
    l_431 = 1U;
    for (i = 0; i < 2; i++)
        l_326[i] = 0xA8D5824C;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_407[i][j] = 0x974A446E;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_411[i][j] = 7U;
    }
    for (i = 0; i < 1; i++)
        l_414[i] = 0;
    return g_68;
}



/* Points locals at g_6, g_46, g_48, g_77 and g_2, writes no global, and returns g_7[0][0]. */
static int16_t  func_16(int32_t  p_17, uint16_t  p_18, int32_t * p_19, int32_t * p_20)
{ 
    int32_t *l_38;
    int32_t ** l_37[4][1];
    uint8_t *l_45;
    int32_t ***l_69;
    uint32_t *l_76;
    int32_t l_92;
    int32_t l_143;
    uint32_t l_150[4];
    uint8_t l_151;
    int32_t *l_212[4][1];
    int32_t l_236;
    uint32_t l_244[2];
    int i, j;
    l_38 = &g_6;
    l_37[0][0] = &l_38;
    l_37[1][0] = (void*)0;
    l_37[2][0] = &l_38;
    l_37[3][0] = (void*)0;
    l_45 = &g_46;
    l_69 = &g_48;
    l_76 = &g_77;
    l_92 = (-9);
    l_143 = 5;
    l_151 = 255U;
    l_236 = (-1);
    for (i = 0; i < 4; i++)
        l_150[i] = 0x2B8C224E;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_212[i][j] = &g_2;
    }
    for (i = 0; i < 2; i++)
        l_244[i] = 0x9A14F9FC;
    return g_7[0][0];
}



/* p_33, g_48 and *g_48 must all be dereferenceable. It masks g_7[2][0], then sets g_56 to p_32,
   ORs a shifted value into g_65, rewrites g_7[2][0] and l_66, and stores in g_68 whether g_48
   equals the null pointer the comma leaves. With g_48 = &g_49, g_68 becomes 0. */
static int32_t ** func_30(int16_t  p_31, uint8_t  p_32, int32_t * p_33, uint8_t  p_34)
{ 
    int32_t *l_47;
    uint16_t *l_63;
    uint16_t *l_64;
    int32_t l_66;
    int32_t *l_67;
    l_47 = &g_7[2][0];
    l_63 = (void*)0;
    l_64 = &g_65;
    l_66 = (-1);
    l_67 = &g_68;
    (*l_47) &= 0x6B862B33;
    (*l_67) = (g_48 == ((safe_lshift_func_int16_t_s_u(((*l_47) || (safe_div_func_uint32_t_u_u(((p_34 ^ (l_66 |= ((*l_47) = ((safe_sub_func_uint16_t_u_u((g_56 = p_32), ((*l_64) |= (safe_rshift_func_int16_t_s_u((((((((safe_lshift_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((**g_48), (*p_33))), (*l_47))) || p_31) <= 0xE55FDCF9) > (*l_47)) , g_46) || g_7[0][0]) , g_8), 12))))) | (*l_47))))) | g_46), (*p_33)))), 0)) , (void*)0));
    /* Returns the address of g_49, the pointer that g_48 refers to at start. */
    return &g_49;
}



/* Decrements a local from 65535 to 65534, writes no global, and returns g_7[3][0] through l_40. */
static uint16_t  func_35(int32_t ** p_36)
{ 
    int32_t *l_39;
    int32_t *l_40;
    int32_t *l_41[2];
    uint16_t l_42;
    int i;
    l_39 = &g_7[2][0];
    l_40 = &g_7[3][0];
    l_42 = 65535U;
    for (i = 0; i < 2; i++)
        l_41[i] = &g_7[3][0];
    --l_42;
    return (*l_40);
}





/* Every global gets its start value here because none is initialised where it is declared; pointer
   chains are wired here too. */
static void kx_set_globals(void)
{
    g_2 = (-8);
    g_6 = 1;
    g_7[0][0] = 0;
    g_7[1][0] = 0;
    g_7[2][0] = 0;
    g_7[3][0] = 0;
    g_8 = 0;
    g_46 = 0xBD;
    g_49 = &g_8;
    g_48 = &g_49;
    g_56 = 0x973452C7;
    g_65 = 5U;
    g_68 = 1;
    g_77 = 0x0F42E901;
    g_96 = &g_7[2][0];
    g_99 = 0x6F;
    g_126 = 1;
    g_171 = 0;
    g_235 = (void*)0;
    g_234 = &g_235;
    g_233[0] = &g_234;
    g_252 = (void*)0;
    g_251 = &g_252;
    g_250 = &g_251;
    g_277[0] = 4294967292U;
    g_277[1] = 4294967292U;
    g_277[2] = 4294967292U;
    g_282 = 0x332E9621;
    g_309 = (void*)0;
    g_310 = &g_65;
    g_333 = &g_171;
    g_332 = &g_333;
    g_335 = (void*)0;
    g_348 = 0x6E921FB0;
    g_394 = (void*)0;
    g_393[0] = &g_394;
    g_393[1] = &g_394;
    g_393[2] = &g_394;
}

/* Sets the globals, opens output, builds the CRC table, runs func_1, then hashes the value globals
   in a fixed order. */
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
    transparent_crc(g_6, "g_6", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_7[i][j], "g_7[i][j]", print_hash_value);
            /* print_hash_value is 0, so index lines never print. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_126, "g_126", print_hash_value);
    transparent_crc(g_171, "g_171", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_277[i], "g_277[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_348, "g_348", print_hash_value);
    /* The final inversion turns the running state into the printed CRC. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
