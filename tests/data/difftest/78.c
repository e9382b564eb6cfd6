/* csmith seed 78, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a generated chain of integer computations over a set of globals, then prints a CRC-32 of
   their final values. main sets every global, builds the CRC table and calls func_1, which calls
   func_2. func_2 passes &g_8 into func_13, hands the result to func_11, and stores a quotient into
   g_8 and, through g_53, into g_31. g_51, g_52 and g_53 are pointer levels that end at g_31, and
   the safe_* helpers return an operand unchanged instead of overflowing. On AVR, kx_putc
   busy-waits until the UART can accept each byte. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* platform_main_begin points stdout at this write-only stream, so printf reaches the UART only
   after that call. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* These mappings give the stated widths only where int is 16 bits and long is 32 bits, which the
   helpers' hard-coded limits assume. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Fills the reflected CRC-32 table for polynomial 0xEDB88320 and resets the register to all ones,
   so it must run before the first transparent_crc. */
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

/* The register's low byte XOR b selects the entry that is XORed into the register shifted right by
   one byte. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Bytes go in least significant first, so the checksum depends on both the values and the order of
   the calls. */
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

/* On AVR, interrupts are disabled before sleeping, so nothing wakes the core after the checksum
   line. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave the 16-bit signed range. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or -32768 / -1, yields si1. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Returns left when the count is outside 0..15 or the shifted value would not fit in 16 bits; for
   example, 65531 shifted by 5 exceeds 65535 >> 5 = 2047, so 65531 comes back. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Each sign case compares one factor with the limit divided by the other and returns si1 when the
   product would not fit. */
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

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* Compares against bounds shifted by si2, so the check itself cannot overflow. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive counterpart and is returned as is. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* No global has an initialiser; kx_set_globals sets them all, and main hashes every non-pointer
   one. */
static uint16_t g_5;
static int32_t g_8;
static int32_t g_31;
static int16_t g_43;
static uint16_t g_48;
static uint32_t g_49;
static int32_t *g_53;
static int32_t **g_52[4];
/* g_51[0][0] points at g_52[2], which points at g_53, which points at g_31. */
static int32_t ***g_51[1][1];
static int16_t g_80;
static int32_t g_132;
static uint32_t g_165[1];
static int16_t g_204;



static int32_t  func_1(void);
static int32_t  func_2(uint8_t  p_3, int16_t  p_4);
static uint32_t  func_11(int32_t * p_12);
static int32_t * func_13(uint16_t  p_14, int32_t * p_15, int32_t * p_16);




/* After func_2 returns, its result is written through g_53 into g_31, replacing what func_2 stored
   there. g_5 && 0x16210B99 passes 1 when g_5 is nonzero, and the return value is always 0. */
static int32_t  func_1(void)
{ 
    int32_t l_217;
    l_217 = 0;
    (*g_53) = func_2(g_5, (g_5 && 0x16210B99));
    return l_217;
}



/* g_8 |= 1 runs first; g_8's start value is odd, so this leaves it unchanged. func_13 returns &g_8
   on each of its paths here, so func_11 reads g_8 through p_12. The comma discards the XOR, so the
   division is 1 / g_8, and since neither callee stores into g_8 the quotient is 0. That 0 goes
   into g_31 and g_8 and is returned through l_17. */
static int32_t  func_2(uint8_t  p_3, int16_t  p_4)
{ 
    uint8_t l_6;
    int32_t *l_7;
    int32_t **l_17;
    int32_t *l_215;
    int32_t *l_216;
    l_6 = 1U;
    l_7 = &g_8;
    l_17 = &l_7;
    l_215 = (void*)0;
    l_216 = &g_8;
    (*l_7) |= l_6;
    (*l_216) = ((*g_53) = (safe_div_func_uint16_t_u_u(((g_8 ^ func_11(func_13(g_5, ((*l_17) = l_7), &g_8))) , 1U), g_8)));
    return (**l_17);
}



/* Writes g_31 through g_53 twice, runs g_48 through a loop, and returns g_48 converted to
   uint32_t. */
static uint32_t  func_11(int32_t * p_12)
{ 
    int32_t l_117;
    int32_t ****l_127;
    int32_t *****l_126;
    uint16_t *l_138;
    uint32_t l_168;
    int32_t l_171;
    uint32_t l_175[2];
    int i;
    l_117 = (-9);
    l_127 = (void*)0;
    l_126 = &l_127;
    l_138 = &g_48;
    l_168 = 0x00287A08;
    l_171 = 0x5C959C00;
    for (i = 0; i < 2; i++)
        l_175[i] = 0xDD1ACC90;
    (*g_53) = (l_117 , ((*p_12) | (safe_mul_func_int16_t_s_s((safe_lshift_func_int16_t_s_u((safe_div_func_uint16_t_u_u((g_43 , (safe_rshift_func_uint16_t_u_s(((g_43 , ((l_126 == &l_127) ^ g_80)) ^ g_80), l_117))), g_48)), 14)), g_8))));
    (*g_53) = ((safe_rshift_func_int16_t_s_u((((*p_12) == 0x46699B53) < (safe_lshift_func_int16_t_s_u((l_117 < (g_132 || (+(safe_sub_func_uint16_t_u_u(((*l_138) |= (safe_mod_func_uint16_t_u_u((&p_12 != &p_12), g_132))), g_43))))), 2))), 5)) == l_117);
    /* g_132 is still 1, so the || above skips its right operand and the |= on g_48 does not run;
       the chain of comparisons leaves 0 in g_31. g_48 is unsigned, so -11 is stored as the type's
       maximum minus 10 (65525 at 16 bits). That is not 6, so the test fails and the value stays
       for main to hash. */
    for (g_48 = (-11); (g_48 == 6); ++g_48)
    { 
        int32_t l_143;
        uint8_t l_148;
        int32_t l_174;
        l_143 = 0;
        l_148 = 1U;
        l_174 = (-1);
        (*g_53) = (*p_12);
        /* The comma makes the left side the product with l_143, which is 0, while
           safe_lshift_func_uint16_t_u_s(65531U, 5) returns 65531, so the != holds. */
        if ((((g_80 , (safe_mul_func_uint16_t_u_u(l_143, (safe_rshift_func_int16_t_s_u(l_143, 14))))) != (safe_lshift_func_uint16_t_u_s(65531U, 5))) || l_148))
        { 
            uint32_t l_166;
            int32_t l_170;
            int32_t l_172;
            int32_t l_173;
            l_166 = 0xD7CC4F2F;
            l_170 = (-5);
            l_172 = 0x32D04EE4;
            l_173 = (-1);
            for (g_80 = 0; (g_80 >= 18); ++g_80)
            { 
                int32_t l_156[1][2];
                int32_t l_167;
                int i, j;
                l_167 = 0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_156[i][j] = 0x5DA64128;
                }
                l_167 = (((((safe_lshift_func_int16_t_s_u(((((safe_mul_func_uint16_t_u_u((((+(l_156[0][1] = (l_156[0][1] & ((safe_div_func_int16_t_s_s((safe_add_func_uint16_t_u_u((safe_div_func_uint32_t_u_u(0x04C0B57B, (*p_12))), ((safe_add_func_int16_t_s_s(l_156[0][0], g_49)) , g_5))), g_165[0])) ^ l_148)))) ^ l_166) >= g_80), l_143)) < l_166) , l_148) != l_167), l_168)) , 0xD116AA09) ^ l_143) | 0x69DD9846) | 0x358F534B);
            }
            /* Runs once with l_148 at 0, unless *p_12 is nonzero and the break is taken first. */
            for (l_148 = 0; (l_148 <= 0); l_148 += 1)
            { 
                int32_t *l_169[1][1];
                uint16_t *l_180;
                int16_t *l_185[4][3];
                uint32_t *l_202;
                int i, j;
                l_180 = &g_5;
                l_185[0][0] = &g_43;
                l_185[0][1] = &g_43;
                l_185[0][2] = &g_43;
                l_185[1][0] = &g_43;
                l_185[1][1] = &g_43;
                l_185[1][2] = &g_43;
                l_185[2][0] = &g_43;
                l_185[2][1] = &g_43;
                l_185[2][2] = &g_43;
                l_185[3][0] = &g_43;
                l_185[3][1] = &g_43;
                l_185[3][2] = &g_43;
                l_202 = &l_168;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_169[i][j] = &g_31;
                }
                if ((*p_12))
                    break;
                --l_175[0];
                (*g_53) = (safe_add_func_uint16_t_u_u(((*l_180) = l_143), (((safe_mul_func_int16_t_s_s(((g_43 = ((safe_lshift_func_int16_t_s_s(g_31, 15)) & g_132)) != (g_80 = (safe_lshift_func_uint16_t_u_s((safe_add_func_uint32_t_u_u(((safe_sub_func_uint16_t_u_u((p_12 != (l_143 , (void*)0)), (-1))) , g_49), 4294967289U)), 10)))), l_166)) && (*p_12)) && g_165[0])));
                l_174 = ((((g_5 == (((*l_202) |= ((safe_add_func_uint32_t_u_u(((((safe_mul_func_uint16_t_u_u(((++g_165[0]) || g_5), (((*g_53) ^= ((safe_lshift_func_int16_t_s_u(l_148, 8)) & g_43)) || (safe_rshift_func_uint16_t_u_s(0xE6E7, g_31))))) , l_173) & 0xED602CC8) , l_143), l_172)) && 1U)) ^ (*p_12))) & l_173) & g_8) , 1);
            }
            (*g_53) ^= (l_173 = 0x12CFCA42);
        }
        else
        { 
            int32_t *l_203;
            int32_t *l_205;
            int32_t *l_206;
            int32_t *l_207;
            int32_t *l_208;
            int32_t *l_209;
            int32_t *l_210;
            int32_t *l_211;
            uint16_t l_212;
            l_203 = (void*)0;
            l_205 = &g_31;
            l_206 = &l_171;
            l_207 = &l_174;
            l_208 = &l_171;
            l_209 = &l_171;
            l_210 = &g_31;
            l_211 = &l_174;
            l_212 = 1U;
            ++l_212;
        }
    }
    /* The wrapped start value of g_48 is returned, converted to uint32_t. */
    return g_48;
}



/* Points a four-level pointer chain at g_8, computes g_31 from g_5 and g_8, then resets g_31 and
   g_43 in two loops. With p_15 and p_16 both &g_8, as func_2 passes them, every return yields
   &g_8, and l_50[2][0] holds it too. */
static int32_t * func_13(uint16_t  p_14, int32_t * p_15, int32_t * p_16)
{ 
    int32_t *l_20;
    int32_t * *l_19;
    int32_t * **l_18;
    int32_t * ***l_21;
    int32_t *l_30[1];
    int32_t **l_40;
    int32_t ***l_39;
    uint32_t l_115;
    int i;
    l_20 = &g_8;
    l_19 = &l_20;
    l_18 = &l_19;
    l_21 = &l_18;
    l_40 = &l_20;
    l_39 = &l_40;
    l_115 = 0xED7563F1;
    for (i = 0; i < 1; i++)
        l_30[i] = &g_31;
    (*l_21) = l_18;
    /* ****l_21 and **l_19 both reach g_8 through l_18, l_19 and l_20. */
    g_31 = (safe_add_func_uint32_t_u_u(((safe_sub_func_int32_t_s_s(g_5, ((void*)0 == &p_15))) , (safe_mod_func_uint32_t_u_u(((safe_div_func_int16_t_s_s((g_5 & (g_8 & g_5)), g_5)) || 0xA48A2B8E), (**l_19)))), (****l_21)));
    /* The start value 0 already fails == 25, so this loop replaces the value just computed and
       leaves g_31 at 0. */
    for (g_31 = 0; (g_31 == 25); g_31 = safe_add_func_uint32_t_u_u(g_31, 8))
    { 
        int32_t *l_50[3][1];
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_50[i][j] = &g_8;
        }
        if (g_8)
        { 
            int32_t ****l_41[1][2];
            int16_t *l_42;
            uint16_t *l_46;
            uint16_t *l_47;
            int i, j;
            l_42 = &g_43;
            l_46 = (void*)0;
            l_47 = &g_48;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_41[i][j] = &l_39;
            }
            g_49 = ((safe_sub_func_uint16_t_u_u(((*l_47) |= (safe_mul_func_int16_t_s_s((safe_unary_minus_func_int16_t_s(((*l_42) = (((*l_21) == (l_39 = l_39)) <= g_5)))), (p_14 || ((safe_rshift_func_int16_t_s_s(g_5, 13)) <= p_14))))), 0x5CCF)) , g_8);
        }
        else
        { 
            if ((*p_16))
            { 
                return l_50[2][0];
            }
            else
            { 
                return p_15;
            }
        }
    }
    /* Runs once with g_43 at 0; its body sets only locals, and the decrement leaves g_43 at -1 for
       main to hash. */
    for (g_43 = 0; (g_43 >= 0); g_43 -= 1)
    { 
        uint16_t l_54;
        int32_t ****l_68;
        int32_t *****l_69;
        int16_t *l_78;
        int16_t *l_79;
        uint32_t l_81[1][2];
        uint16_t *l_82;
        int32_t l_87;
        int32_t l_109[4][3];
        int i, j;
        l_54 = 65535U;
        l_68 = (void*)0;
        l_69 = &l_68;
        l_78 = (void*)0;
        l_79 = &g_80;
        l_82 = &g_5;
        l_87 = (-1);
        l_109[0][0] = 0x27A4A205;
        l_109[0][1] = 0xDB90C34E;
        l_109[0][2] = 0x27A4A205;
        l_109[1][0] = 0;
        l_109[1][1] = 0x567ADB25;
        l_109[1][2] = 0;
        l_109[2][0] = 0x27A4A205;
        l_109[2][1] = 0xDB90C34E;
        l_109[2][2] = 0x27A4A205;
        l_109[3][0] = 0;
        l_109[3][1] = 0x567ADB25;
        l_109[3][2] = 0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_81[i][j] = 0xE4D3D82F;
        }
    }
    return p_16;
}





/* g_53 must point at g_31 before func_1 stores through it, so this runs first. */
static void kx_set_globals(void)
{
    g_5 = 1U;
    g_8 = 0x585B7F37;
    g_31 = 0x4F32B7B8;
    g_43 = (-2);
    g_48 = 0x8361;
    g_49 = 5U;
    g_53 = &g_31;
    g_52[0] = &g_53;
    g_52[1] = &g_53;
    g_52[2] = &g_53;
    g_52[3] = &g_53;
    g_51[0][0] = &g_52[2];
    g_80 = (-7);
    g_132 = 1;
    g_165[0] = 0xB8A434C4;
    g_204 = 0x0537;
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
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_165[i], "g_165[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_204, "g_204", print_hash_value);
    /* XOR with all ones finalises the CRC that began from an all-ones register. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
