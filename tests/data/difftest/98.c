/* csmith seed 98, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UART data register is empty before writing, so each character blocks until
   the previous one has been taken; it returns 0 so stdio counts every write as a success. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream wrapping kx_putc; platform_main_begin points stdout at it so printf
   output goes to the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers these typedefs supply the fixed-width names from plain C types, so their
   actual widths follow the host's int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds one remainder per byte value; crc32_gentab must fill it before crc32_byte reads it. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Builds the standard reflected CRC-32 table: each byte value is shifted right eight times,
   folding in the constant whenever the bit shifted out is 1. Entry 0 stays 0 because no bit is
   ever set. It also resets the running context, so calling it starts a fresh checksum. */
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
    /* The context starts at all ones, and main flips every bit again before printing the result. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the context, xored with b, picks a table entry, which is folded into the
       context shifted right by one byte; the mask keeps the result within 32 bits if unsigned long
       is wider. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value in low-byte-first order, four bytes per call, so the order of calls in main
   fixes the final checksum. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the UART transmitter and redirects stdout; it must run before any printf. On
   other targets it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* %lX matches the unsigned long behind uint32_t. On AVR, interrupts are disabled and the CPU
   sleeps, so execution stops after the checksum is printed. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged instead of the sum when the sum would leave the 16-bit signed range; for
   example, 30000 + 5000 fails 30000 > 32767 - 5000 = 27767, so 30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Uses the same guard as the 16-bit version, with 32-bit bounds. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No check is made; the sum wraps when converted to the return type. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or the minimum value divided by -1, returns the dividend; for example, -32768 /
   -1 yields -32768. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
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

/* Returns left unchanged for a negative left, a count outside 0..15, or a shift that would pass
   32767. For example, 0x4000 << 1 fails 16384 > (32767 >> 1) = 16383, so 0x4000 comes back. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The bound is 65535 shifted right by the count; for example, 0x8000 << 1 exceeds 32767, so left
   is returned. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Uses the same guards as the 32-bit division, so a modulus by 0 or by -1 against the minimum
   returns si1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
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

/* Each of the four sign combinations compares one operand with the limit divided by the other; for
   example, 200 * 200 fails 200 > 32767 / 200 = 163, so 200 is returned. */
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

/* Multiplies in unsigned int, so a product above the return type's range is truncated on return. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left, or a count outside 0..15, returns left unshifted. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* Overflow is detected before subtracting; for example, si1 = 2147483600 and si2 = -100 gives a
   bound of 2147483547, so si1 is returned. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* The negation happens after promotion and is converted back on return; for si = 1 this yields
   65535 when the type is 16 bits wide. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Every global gets its value from kx_set_globals at run time, so it must run before func_1. */
static uint32_t g_24[4][1];
static uint32_t g_27;
static uint16_t g_29[2][3];
static int32_t g_32;
static uint16_t g_45[3];
static int32_t g_70;
static int32_t g_76;
static uint32_t g_104;
static int16_t g_157[2][2];
static uint8_t g_160;
static uint16_t g_165;
static int32_t g_182;
/* With g_186 pointing at g_187 and g_187 at g_104, the expression **g_186 reads g_104. */
static uint32_t *g_187;
static uint32_t **g_186;
static int32_t *g_190;
static int32_t g_192[4];
/* g_196 points at g_197[2], which points at g_190, which points at g_70; ***g_196 therefore reads
   g_70. */
static int32_t **g_197[3];
static int32_t ***g_196;
static int32_t g_213;
static uint8_t *g_275;
static uint8_t g_278;
static uint8_t g_280[2][3];
static uint8_t *g_279;
static uint32_t g_309;
static int32_t *g_328[3];
/* g_327 points into g_328, and every g_328 entry points at g_192[0]. */
static int32_t * *g_327;



static int32_t  func_1(void);
static int32_t * func_2(uint32_t  p_3, uint32_t  p_4, int32_t * p_5, uint32_t  p_6);
static int16_t  func_9(int32_t * p_10, uint32_t  p_11, int32_t * p_12, int32_t * p_13, int32_t  p_14);
static int32_t * func_15(int16_t  p_16);




/* The nested call runs func_15 first, since its result is an argument to func_9. func_9's result
   goes through the guarded division into the comparison passed to func_2. The pointer func_2
   returns is stored in l_381. */
static int32_t  func_1(void)
{ 
    uint16_t l_19;
    uint32_t l_28;
    int32_t l_30;
    int32_t *l_69[3][1];
    int32_t l_292;
    int32_t *l_381;
    int32_t **l_380;
    int i, j;
    l_19 = 0xD19C;
    l_28 = 0xD743CCC0;
    l_30 = 7;
    l_292 = 0xE96002CA;
    l_381 = (void*)0;
    /* l_380 aliases l_381, so the assignment through *l_380 below replaces the null in l_381. */
    l_380 = &l_381;
    /* All three rows of l_69 point at g_70. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_69[i][j] = &g_70;
    }
    (*l_380) = func_2(((safe_div_func_int16_t_s_s(func_9(func_15(((((safe_sub_func_int32_t_s_s((l_19 < (safe_rshift_func_uint16_t_u_s((safe_add_func_int32_t_s_s(((((0x4B7C7008 && 0x5E314A5E) == (g_24[2][0] = l_19)) <= ((((((safe_div_func_uint16_t_u_u(((((g_27 &= l_19) < l_19) & 0x95A2) == l_28), l_19)) > l_19) < l_19) > g_29[1][1]) , g_27) && 0x74ACC013)) == g_29[1][1]), l_28)), g_29[0][2]))), g_29[1][1])) , l_28) | 0x4028) , l_30)), g_29[1][1], l_69[2][0], &g_70, g_29[1][1]), 0x9EB0)) >= 0x754564A2), (*g_187), l_69[0][0], l_292);
    /* This reads g_70 through the g_196 chain; any nonzero value returns 3 at once. */
    if ((***g_196))
    { 
        int32_t l_382;
        l_382 = 3;
        return l_382;
    }
    else
    { 
        uint32_t l_389;
        int32_t l_392[4];
        int16_t *l_395;
        int32_t l_396;
        int i;
        l_389 = 0xC2CE1F16;
        l_392[0] = 0xF85561B8;
        l_392[1] = 0xF85561B8;
        l_392[2] = 0xF85561B8;
        l_392[3] = 0xF85561B8;
        l_395 = (void*)0;
        l_396 = (-4);
        /* The right side is a comparison, so it is 0 or 1. Since -4 has its low bit clear, l_396
           ends as 0 either way, while g_70 is overwritten through g_190. */
        l_396 &= ((((*g_190) = (((safe_mod_func_int32_t_s_s((safe_div_func_uint16_t_u_u(((g_157[1][0] = ((l_389 , 0) && (((((l_392[3] || (safe_mod_func_uint32_t_u_u((**g_186), 1U))) != (*g_190)) >= 0xBB6623FF) & (***g_196)) < 0x52E1))) || l_392[1]), l_392[3])), l_392[3])) | (*g_187)) <= 0x2C1F)) == l_392[1]) == l_392[3]);
        (***g_196) = (((*l_381) >= ((safe_sub_func_uint16_t_u_u((((g_157[1][0] | (safe_div_func_uint32_t_u_u((safe_mod_func_uint32_t_u_u(((0xEC5A5EC4 | ((&l_28 == &l_389) == g_165)) > (**g_186)), (*l_381))), (*g_187)))) , (*g_190)) || (*g_187)), 0x94BC)) , g_160)) != g_29[1][1]);
    }
    /* l_381 holds what func_2 returned, **g_196 (that is, g_190), so this reads g_70. */
    return (*l_381);
}



/* Only its own locals are set here, and the value returned is the pointer in g_197[2], which is
   g_190 after kx_set_globals. */
static int32_t * func_2(uint32_t  p_3, uint32_t  p_4, int32_t * p_5, uint32_t  p_6)
{ 
    uint16_t l_305;
    int16_t l_314[2][2];
    int32_t l_315;
    int32_t l_316;
    int32_t l_317;
    int32_t l_318;
    int32_t l_319[2];
    int32_t *l_366;
    int32_t *l_379[1];
    int i, j;
    l_305 = 8U;
    l_315 = 0x8DBFB0A4;
    l_316 = 1;
    l_317 = 0x916B2E84;
    l_318 = 9;
    l_366 = &l_318;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_314[i][j] = 0x6BF9;
    }
    for (i = 0; i < 2; i++)
        l_319[i] = 5;
    for (i = 0; i < 1; i++)
        l_379[i] = &l_319[1];
    return (**g_196);
}



/* Chooses one of two branches from a long condition; the else path may call func_15 again or
   return early. Afterwards it points g_275 and g_279 at g_160 through the local pointer-to-pointer
   aliases, and writes g_70 through g_190. */
static int16_t  func_9(int32_t * p_10, uint32_t  p_11, int32_t * p_12, int32_t * p_13, int32_t  p_14)
{ 
    int32_t *l_75;
    int32_t l_83;
    uint32_t l_84[1][1];
    int32_t *l_95;
    int32_t *l_98[3];
    uint16_t l_136;
    uint32_t l_221[2];
    uint32_t l_238;
    uint8_t *l_274;
    uint8_t **l_273[4][3];
    uint8_t *l_277;
    uint8_t **l_276;
    uint8_t *l_282;
    uint8_t **l_281;
    int i, j;
    /* l_75 points at g_76, so the |= inside the condition below modifies g_76. */
    l_75 = &g_76;
    l_83 = 0x073E42CD;
    l_95 = &l_83;
    l_136 = 65535U;
    l_221[0] = 0x434410D6;
    l_221[1] = 0x434410D6;
    l_238 = 0xD6F6EEB3;
    l_274 = (void*)0;
    l_273[0][0] = &l_274;
    l_273[0][1] = &l_274;
    l_273[0][2] = &l_274;
    l_273[1][0] = (void*)0;
    l_273[1][1] = (void*)0;
    l_273[1][2] = (void*)0;
    l_273[2][0] = &l_274;
    l_273[2][1] = &l_274;
    l_273[2][2] = &l_274;
    l_273[3][0] = (void*)0;
    l_273[3][1] = (void*)0;
    l_273[3][2] = (void*)0;
    l_277 = &g_278;
    l_276 = &l_277;
    l_282 = &g_278;
    l_281 = &l_282;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_84[i][j] = 1U;
    }
    for (i = 0; i < 3; i++)
        l_98[i] = &g_70;
    /* Comma operators evaluate and discard their left side, so g_76 |= g_24[2][0] runs only for
       its effect. The guarded helpers return an operand instead of failing, so the whole condition
       is always evaluated. */
    if (((((safe_add_func_int16_t_s_s((g_32 == ((((safe_div_func_int32_t_s_s((((*l_75) |= g_24[2][0]) , (safe_div_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(((safe_sub_func_uint16_t_u_u(p_14, g_24[0][0])) , (8U && l_83)), l_83)), l_83))), g_29[1][1])) & g_24[1][0]) == 65527U) , l_83)), l_84[0][0])) & p_14) == p_11) > g_45[0]))
    { 
        int32_t l_94;
        int32_t *l_97;
        int32_t **l_96[1][2];
        int i, j;
        l_94 = 0x53C2AD41;
        l_97 = &g_70;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_96[i][j] = &l_97;
        }
        /* g_76 runs -9, -6, then -3, where the test fails, so the body runs twice. */
        for (g_76 = (-9); (g_76 > (-4)); g_76 = safe_add_func_int16_t_s_s(g_76, 3))
        { 
            int32_t *l_88[1];
            int32_t **l_87;
            int32_t l_93[2];
            int i;
            l_87 = &l_88[0];
            for (i = 0; i < 1; i++)
                l_88[i] = &l_83;
            for (i = 0; i < 2; i++)
                l_93[i] = 0x2D86EA79;
            (*l_87) = p_13;
            (*l_87) = (void*)0;
            /* Any unsigned value is at least 0U, so l_83 becomes 1 on each pass. */
            l_83 = ((safe_add_func_uint32_t_u_u(((void*)0 == &g_32), (((safe_add_func_uint16_t_u_u(l_84[0][0], (4294967291U && ((-1) < l_93[1])))) && l_94) <= l_84[0][0]))) >= 0U);
            (*l_87) = &g_70;
        }
        /* After this, l_95 and l_98[1] both alias p_10. */
        l_98[1] = (l_95 = p_10);
        g_70 |= g_32;
    }
    else
    { 
        int32_t l_101;
        int32_t l_159;
        int32_t l_163;
        int32_t l_164;
        int16_t *l_179;
        int32_t **l_183;
        uint16_t l_193;
        int32_t ***l_200[4];
        uint32_t l_224;
        int32_t l_251;
        uint8_t l_253;
        int i;
        l_101 = 0xF1EF3A5E;
        l_159 = 0x7C2203A2;
        l_163 = 0xAB041782;
        l_164 = 0xBBE70E50;
        l_179 = &g_157[1][0];
        l_183 = &l_75;
        l_193 = 0x5091;
        l_200[0] = (void*)0;
        l_200[1] = (void*)0;
        l_200[2] = (void*)0;
        l_200[3] = (void*)0;
        l_224 = 5U;
        l_251 = (-1);
        l_253 = 4U;
        /* Because of the trailing && g_70, this branch is skipped whenever g_70 is 0. */
        if (((safe_mul_func_int16_t_s_s((((g_70 <= p_11) , p_11) , l_101), ((((safe_div_func_uint16_t_u_u(0x925A, 2U)) >= g_45[1]) > l_101) <= g_104))) && g_70))
        { 
            uint16_t *l_121;
            uint16_t *l_124[3];
            uint8_t l_127;
            uint32_t *l_128;
            int32_t l_158;
            int i;
            l_121 = &g_45[1];
            l_127 = 0xCF;
            l_128 = &l_84[0][0];
            l_158 = (-8);
            for (i = 0; i < 3; i++)
                l_124[i] = &g_29[1][0];
            /* Counts from 16 down to -20, which is 37 passes, each storing the same value in g_32;
               l_83 ends at -21. */
            for (l_83 = 16; (l_83 >= (-20)); --l_83)
            { 
                g_32 = 0xE54FB192;
            }
            /* ++(*l_121) bumps g_45[1] before its new value goes to l_101 and the guarded add. */
            if ((0x6F5C == ((safe_lshift_func_uint16_t_u_s(p_14, (safe_sub_func_uint16_t_u_u((+((safe_mul_func_uint16_t_u_u(((+((*l_128) |= (safe_rshift_func_int16_t_s_s((safe_lshift_func_int16_t_s_s(((((*p_12) , (safe_add_func_uint16_t_u_u((l_101 = (++(*l_121))), 0x7CA3))) | (safe_mod_func_int32_t_s_s(l_127, g_27))) ^ p_11), 7)), (*l_95))))) == l_127), 0x37D6)) || g_24[2][0])), 0U)))) != 0xC673)))
            { 
                uint32_t l_137;
                l_137 = 0x44AF1E80;
                (*p_10) |= ((g_24[2][0] , 65531U) == ((0x6B2C && ((safe_mod_func_uint16_t_u_u(4U, (+((safe_mul_func_uint16_t_u_u((((*l_128) = ((((safe_rshift_func_uint16_t_u_s((p_11 , g_45[1]), 3)) , 0x90C5DD00) > (*p_12)) || g_29[0][2])) , (*l_95)), p_11)) < l_136)))) , g_29[0][2])) || l_137));
                /* Returns g_24[0][0] converted to int16_t, which skips the code after the branch. */
                return g_24[0][0];
            }
            else
            { 
                uint32_t **l_144;
                int32_t l_155[3];
                int16_t *l_156[3];
                int32_t *l_161;
                int i;
                l_144 = &l_128;
                l_161 = &l_83;
                for (i = 0; i < 3; i++)
                    l_155[i] = (-8);
                for (i = 0; i < 3; i++)
                    l_156[i] = &g_157[1][0];
                /* g_157[1][1] receives a comparison result, 0 or 1, which is then passed to
                   func_15; the returned pointer replaces l_161. */
                l_161 = func_15((g_157[1][1] = ((safe_mod_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(65528U, (l_159 |= (l_158 = ((safe_add_func_uint32_t_u_u((((*l_144) = &p_11) == ((safe_div_func_int16_t_s_s((((safe_add_func_int16_t_s_s(l_101, g_32)) & (l_155[0] = (((safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s((safe_div_func_uint16_t_u_u((((0x218FE463 && 0xB1B449E2) || g_45[1]) <= p_11), p_11)), l_127)), p_14)) == 1U) > 0x32B3D10A))) && 65534U), g_29[1][1])) , &g_104)), 1)) >= 0x34682653))))), p_14)) > g_160)));
            }
            (*l_95) = (&g_29[1][1] != (void*)0);
            /* l_159 takes 0, 1 and 2, so g_165 grows by 3. */
            for (l_159 = 0; (l_159 <= 2); l_159 += 1)
            { 
                int32_t l_162;
                int i;
                l_162 = 0x912ACC33;
                g_165++;
            }
        }
        else
        { 
            uint32_t l_168;
            l_168 = 5U;
            /* l_168 drops to 4, and g_104 is then returned converted to int16_t. */
            l_168--;
            return g_104;
        }
        (*p_10) = ((safe_mul_func_uint16_t_u_u(g_29[1][1], g_45[1])) , (*p_12));
    }
    (*g_190) = ((g_275 = &g_160) == ((*l_281) = (g_279 = ((*l_276) = &g_160))));
    /* g_160 is reused as the counter: one pass at 0, leaving it at 1. */
    for (g_160 = 0; (g_160 <= 0); g_160 += 1)
    { 
        int32_t l_288;
        l_288 = 0;
        (*g_190) = (safe_lshift_func_uint16_t_u_s(p_14, ((0xDA24 <= ((!(*p_13)) < (safe_rshift_func_uint16_t_u_s(g_70, 3)))) != (l_288 && (*g_187)))));
        /* p_14 is reused as the counter, so this runs once and leaves p_14 at 1. */
        for (p_14 = 0; (p_14 <= 0); p_14 += 1)
        { 
            uint32_t l_289;
            l_289 = 4294967295U;
            l_289++;
            if ((*g_190))
                continue;
        }
    }
    /* Returns g_29[1][1] converted to int16_t. */
    return g_29[1][1];
}



/* Decrements g_45[1], then tests a condition built from g_27, g_32 and p_16. If it holds, g_27 is
   zeroed and the second loop returns &g_32 on its first pass. If not, a nonzero g_32 jumps back to
   the label and re-tests. */
static int32_t * func_15(int16_t  p_16)
{ 
    int32_t *l_31;
    int32_t *l_33;
    int32_t *l_34;
    int32_t *l_35;
    int32_t *l_36;
    int32_t *l_37;
    int32_t *l_38;
    int32_t *l_39;
    int32_t *l_40;
    int32_t *l_41;
    int32_t *l_42;
    int32_t *l_43;
    int32_t *l_44[2][3];
    int32_t **l_48;
    int i, j;
    l_31 = &g_32;
    l_33 = &g_32;
    l_34 = &g_32;
    l_35 = &g_32;
    l_36 = &g_32;
    l_37 = &g_32;
    l_38 = &g_32;
    l_39 = &g_32;
    l_40 = &g_32;
    l_41 = &g_32;
    l_42 = &g_32;
    l_43 = &g_32;
    l_48 = &l_36;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_44[i][j] = (void*)0;
    }
    /* The element is unsigned, so it wraps from 0 to its maximum. */
    g_45[1]--;
lbl_68:
    (*l_48) = l_35;
    if ((g_27 || (safe_div_func_int16_t_s_s((safe_add_func_uint32_t_u_u(0x674E6A83, (safe_div_func_uint16_t_u_u((((g_32 & 0xD3D7FBA3) & g_27) || p_16), g_29[1][1])))), (*l_39)))))
    { 
        int32_t l_66;
        l_66 = 0;
        /* g_27 starts at 0 and is compared with 28, so the body never runs; g_27 is left at 0. */
        for (g_27 = 0; (g_27 == 28); g_27 = safe_add_func_int16_t_s_s(g_27, 5))
        { 
            if (g_27)
                break;
            return &g_32;
        }
        /* g_32 starts at 1, so the index g_32 + 1 is 2 and the body returns on its first pass. */
        for (g_32 = 1; (g_32 >= 0); g_32 -= 1)
        { 
            int32_t *l_67;
            int i;
            l_67 = &g_32;
            /* The guarded product is shifted right 12 places, stored in g_45[2], negated, and ORed
               into l_66. */
            l_66 |= (safe_unary_minus_func_uint16_t_u((g_45[(g_32 + 1)] = (safe_rshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s((((safe_mod_func_uint32_t_u_u(0xFC308456, 0xE5FAF1BE)) ^ (((*l_48) = &g_32) != ((safe_sub_func_int32_t_s_s(g_45[(g_32 + 1)], 1)) , (void*)0))) >= 65526U), (-1))), 12)))));
            return l_67;
        }
    }
    else
    { 
        /* The jump re-runs the test with g_45[1] not decremented again, because the decrement sits
           above the label. */
        if (g_32)
            goto lbl_68;
    }
    return &g_32;
}





/* Sets every global, including the pointer chains that func_1 through func_15 dereference; none of
   them is valid until this has run. */
static void kx_set_globals(void)
{
    g_24[0][0] = 0U;
    g_24[1][0] = 0x42E40C18;
    g_24[2][0] = 0U;
    g_24[3][0] = 0x42E40C18;
    g_27 = 0x42E11914;
    g_29[0][0] = 0x8FAB;
    g_29[0][1] = 0x8FAB;
    g_29[0][2] = 0x8FAB;
    g_29[1][0] = 4U;
    g_29[1][1] = 4U;
    g_29[1][2] = 4U;
    g_32 = 0x0B56FE18;
    g_45[0] = 0xDCED;
    g_45[1] = 0xDCED;
    g_45[2] = 0xDCED;
    g_70 = (-1);
    g_76 = 0x3878D320;
    g_104 = 4294967286U;
    g_157[0][0] = (-10);
    g_157[0][1] = (-10);
    g_157[1][0] = (-10);
    g_157[1][1] = (-10);
    g_160 = 246U;
    g_165 = 0x6429;
    g_182 = 0;
    g_187 = &g_104;
    g_186 = &g_187;
    g_190 = &g_70;
    g_192[0] = 4;
    g_192[1] = 4;
    g_192[2] = 4;
    g_192[3] = 4;
    g_197[0] = &g_190;
    g_197[1] = &g_190;
    g_197[2] = &g_190;
    /* This must follow the g_197 stores, because ***g_196 reaches g_70 through g_197[2] and g_190. */
    g_196 = &g_197[2];
    g_213 = 0x17659B80;
    g_275 = &g_160;
    g_278 = 0x5A;
    g_280[0][0] = 0x3F;
    g_280[0][1] = 5U;
    g_280[0][2] = 0x3F;
    g_280[1][0] = 0x3F;
    g_280[1][1] = 5U;
    g_280[1][2] = 0x3F;
    g_279 = &g_280[1][0];
    g_309 = 0xFE83901A;
    g_328[0] = &g_192[0];
    g_328[1] = &g_192[0];
    g_328[2] = &g_192[0];
    g_327 = &g_328[1];
}

/* The order matters: globals are set, the UART is prepared, the table is built and the context
   reset, func_1 runs, and then the integer globals are folded into the checksum in a fixed order.
   print_hash_value is 0, so no index lines print. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_24[i][j], "g_24[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_27, "g_27", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_29[i][j], "g_29[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_32, "g_32", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_45[i], "g_45[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_70, "g_70", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_157[i][j], "g_157[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_160, "g_160", print_hash_value);
    transparent_crc(g_165, "g_165", print_hash_value);
    transparent_crc(g_182, "g_182", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_192[i], "g_192[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_213, "g_213", print_hash_value);
    transparent_crc(g_278, "g_278", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_280[i][j], "g_280[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_309, "g_309", print_hash_value);
    /* Inverting the context completes the checksum before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
