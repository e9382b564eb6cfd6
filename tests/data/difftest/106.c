/* csmith seed 106, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits on UDRE0 before each byte written to UDR0 and always reports success. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* The stream that stdout is redirected to on AVR. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On the host, these names take the sizes of unsigned char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab before crc32_byte reads it. */
uint32_t crc32_tab[256];
/* Seeded to all ones by crc32_gentab and inverted again in main. */
uint32_t crc32_context;

/* Each entry is the byte value shifted right eight times, XORing in the constant when a 1 bit
   falls out. Calling it again also resets the running state. */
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
    /* Indexes the table with the low byte of context XOR b, then XORs the entry into the context
       shifted right by eight. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds the four bytes lowest first; the name and flag do not change the checksum. */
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
    /* Turns on the transmitter only, then routes stdout through kx_putc; this is needed before
       printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the finished checksum in hex. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts off before the sleep, no handler runs afterwards. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 when the sum would pass 32767 or fall below -32768. For example, 30000 + 5000
       returns 30000, since 30000 > 32767 - 5000 = 27767. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same test against the 32-bit limits. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Wraps modulo the range of unsigned int. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, or the minimum over -1, returns si1, e.g. (9, 0) gives 9. */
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
    /* Unsigned division only needs the zero guard. */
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
    /* A negative left, a shift outside 0 to 15, or a left above 32767 >> right each return left.
       For example, 5 << 13 gives 5, because 32767 >> 13 is 3. */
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

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* Uses 65535 >> right as the limit, so 8 << 13 gives 8, since 65535 >> 13 is 7. */
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Same guard as the division helpers; (-32768, -1) returns -32768. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* A zero divisor returns si1. */
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Checks against the limit divided by the other operand before multiplying, and returns si1 on
       overflow. */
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
    /* The product is formed in unsigned int and wraps there. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left is returned as is instead of being shifted, and so is any shift outside 0 to
       15. */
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

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 when the difference leaves the 16-bit range. For example, -30000 - 5000 gives
       -30000, since -30000 < -32768 + 5000 = -27768. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned subtraction wraps; 0 - 1 gives the largest unsigned int. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* Negation in unsigned arithmetic, so 1 becomes the largest unsigned int. */
    return -si;
}








/* Along the path func_1 takes, only g_15, g_57, g_69, g_126, g_145, g_303 and g_400[0] change. The
   other folded globals keep the values from kx_set_globals. */
static int16_t g_10;
static int32_t g_15;
static int32_t *g_30;
static int32_t **g_29[1][2];
static uint32_t g_42;
static uint16_t g_57;
static uint32_t g_62[4][1];
static int16_t g_69;
static int32_t g_74;
static uint8_t g_95;
static uint32_t g_102;
static int32_t g_126;
static uint32_t g_145;
static int32_t ** **g_152[1][2];
static int32_t *g_179;
/* Chain g_177 → g_178 → g_179 → g_15, so **g_178 and *g_179 both write g_15. */
static int32_t **g_178;
static int32_t ***g_177;
static uint32_t g_263[3];
static uint16_t g_282;
static int32_t g_303;
static uint32_t g_304[1][2];
static int16_t g_315;
static uint8_t g_316;
static int32_t g_400[2];
/* Starts at g_304[0][0]. */
static uint32_t *g_428;



static uint16_t  func_1(void);
static int16_t  func_4(uint8_t  p_5, int32_t  p_6, int32_t  p_7, int32_t  p_8);
static int32_t  func_11(int16_t  p_12, uint16_t  p_13);
static uint16_t  func_25(int16_t  p_26);




/* Calls func_11 first, as func_4's argument, and then func_4. It XORs a quotient into g_303, ANDs
   that into g_400[0], then XORs 1 into g_400[0], and returns g_303 converted to uint16_t. */
static uint16_t  func_1(void)
{ 
    uint32_t l_9;
    int32_t *l_398;
    int32_t *l_399;
    uint16_t * l_411;
    uint32_t *l_427;
    int32_t l_434;
    /* Passed to func_4's uint8_t p_5, this becomes 246, since 4294967286 is 0xFFFFFFF6 and
       unsigned conversion keeps the low byte. */
    l_9 = 4294967286U;
    l_398 = &g_303;
    l_399 = &g_400[0];
    l_411 = &g_282;
    l_427 = &g_102;
    /* In the next statement, the comma discards func_4's result, so the dividend is l_9 and the
       divisor g_282 = 0xC016. g_400[0] is 0 from kx_set_globals, so the &= leaves it 0. */
    l_434 = 1;
    (*l_399) &= ((*l_398) ^= (safe_div_func_int32_t_s_s((func_4(l_9, g_10, g_10, func_11(g_10, g_10)) , l_9), g_282)));
    /* g_69 is 6 at the first test, so 6 > 23 fails and g_69 leaves func_1 as 6, the value main
       folds. */
    for (g_69 = 6; (g_69 > 23); g_69++)
    { 
        uint32_t **l_424;
        uint32_t *l_426;
        uint32_t **l_425[4][4];
        int32_t l_431;
        int32_t **l_432[1][3];
        int32_t l_433;
        int i, j;
        l_424 = (void*)0;
        l_426 = (void*)0;
        l_425[0][0] = &l_426;
        l_425[0][1] = (void*)0;
        l_425[0][2] = &l_426;
        l_425[0][3] = &l_426;
        l_425[1][0] = (void*)0;
        l_425[1][1] = (void*)0;
        l_425[1][2] = &l_426;
        l_425[1][3] = (void*)0;
        l_425[2][0] = (void*)0;
        l_425[2][1] = &l_426;
        l_425[2][2] = &l_426;
        l_425[2][3] = (void*)0;
        l_425[3][0] = &l_426;
        l_425[3][1] = (void*)0;
        l_425[3][2] = &l_426;
        l_425[3][3] = &l_426;
        l_431 = 1;
        l_433 = 5;
        /* Through g_179, the store after these loops lands in g_15. Its chain also writes g_282
           through l_411 and sets g_428 and l_427 to null. */
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_432[i][j] = &l_398;
        }
        (*g_179) = (((safe_div_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_s(((*l_411) = (safe_mul_func_int16_t_s_s(((((safe_lshift_func_uint16_t_u_s(g_400[0], 3)) , l_411) == l_411) <= (safe_sub_func_int16_t_s_s((safe_mod_func_int32_t_s_s((safe_add_func_uint16_t_u_u(((safe_add_func_uint16_t_u_u((safe_unary_minus_func_uint16_t_u(((!((((((((((safe_mod_func_int16_t_s_s(((g_428 = (l_427 = (void*)0)) == ((safe_sub_func_uint16_t_u_u(l_431, g_400[0])) , (void*)0)), (*l_398))) , l_432[0][0]) == (void*)0) , 0x46E92700) >= (*l_399)) ^ 0xCFCC) && (*g_179)) || (-1)) != 0xF1A4) != g_303)) & l_433))), g_263[1])) == g_400[1]), 0xE81A)), 0xB900E7DE)), g_400[0]))), g_145))), g_400[0])), 1U)) != 4294967286U) == 4294967288U);
    }
    (*l_399) ^= l_434;
    /* After the XOR with l_434, g_400[0] is 1. */
    return (*l_398);
}



/* Leaves g_126 at -1, g_57 at 1 and g_15 at 1, then returns from inside the p_7 loop. */
static int16_t  func_4(uint8_t  p_5, int32_t  p_6, int32_t  p_7, int32_t  p_8)
{ 
    uint32_t l_160;
    uint32_t l_161;
    int32_t *l_176;
    int32_t **l_175;
    int32_t *l_188;
    uint32_t l_210;
    uint8_t l_235;
    int16_t *l_238[4];
    int32_t l_254;
    int32_t l_262;
    uint8_t l_367;
    uint32_t l_380[1][3];
    uint16_t l_387[4];
    int32_t l_397;
    int i, j;
    l_160 = 0U;
    l_161 = 0xD158D1DA;
    l_176 = &g_15;
    l_175 = &l_176;
    l_188 = &g_126;
    l_210 = 0x1FC9FD4B;
    l_235 = 5U;
    l_254 = (-2);
    l_262 = 0xFB455FA8;
    l_367 = 0xC7;
    l_397 = (-1);
    for (i = 0; i < 4; i++)
        l_238[i] = (void*)0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_380[i][j] = 6U;
    }
    for (i = 0; i < 4; i++)
        l_387[i] = 0x2D91;
    /* The comma makes the condition 5, so this branch runs; the arithmetic before the comma has no
       side effects. */
    if (((safe_mul_func_uint16_t_u_u((safe_add_func_uint32_t_u_u(p_5, 0x694B4B0C)), (g_95 < ((safe_add_func_uint16_t_u_u(g_145, ((0x8F97 <= l_160) < l_160))) & l_161)))) , 5))
    { 
        int32_t *l_162[2];
        int i;
        for (i = 0; i < 2; i++)
            l_162[i] = &g_126;
        /* The loop below overwrites this value. */
        g_126 = p_7;
        /* g_57 starts at 0 and 0 > 24 fails, so the store to g_30 is skipped. */
        for (g_57 = 0; (g_57 > 24); g_57 = safe_add_func_uint16_t_u_u(g_57, 5))
        { 
            int32_t **l_165;
            l_165 = &g_30;
            (*l_165) = &p_8;
        }
        /* One pass: g_126 goes from 0 to -1. */
        for (g_126 = 0; (g_126 >= 0); g_126 -= 1)
        { 
            int32_t **l_166;
            int32_t **l_167;
            l_166 = (void*)0;
            l_167 = &l_162[0];
            (*l_167) = (void*)0;
            /* One pass with g_57 = 0; g_57 ends at 1, the value main folds. */
            for (g_57 = 0; (g_57 <= 0); g_57 += 1)
            { 
                int32_t ****l_180;
                /* The store below goes through g_178 to g_15. Its outermost test is (0 or 1) <
                   p_6, and p_6 is g_10 = 0x4EBB, so g_15 becomes 1. Inside it, *l_180 stores g_177
                   back into itself via the comma. */
                l_180 = &g_177;
                (**g_178) = ((((~0x97FC) != (l_160 <= p_8)) == (((safe_rshift_func_uint16_t_u_u((((*l_180) = (((safe_div_func_uint16_t_u_u(((safe_div_func_int16_t_s_s(((void*)0 == l_175), p_7)) & (**l_175)), p_7)) >= p_8) , g_177)) == &l_166), p_8)) != 0x739B9925) > p_8)) < p_6);
            }
        }
    }
    else
    { 
        int16_t l_183;
        int16_t * l_190[4][2];
        int16_t * *l_189;
        int32_t *l_192;
        uint32_t *l_203;
        int32_t l_208;
        int32_t l_232;
        uint32_t l_233;
        uint32_t l_281;
        int32_t l_314;
        int32_t ***l_339;
        int32_t *l_354[1][4];
        int32_t ** l_353;
        int32_t ** *l_352;
        int i, j;
        l_183 = 8;
        l_190[0][0] = &g_10;
        l_190[0][1] = &g_10;
        l_190[1][0] = &g_69;
        l_190[1][1] = &g_10;
        l_190[2][0] = &g_10;
        l_190[2][1] = &g_69;
        l_190[3][0] = &g_10;
        l_190[3][1] = &g_10;
        l_189 = &l_190[3][0];
        l_192 = &g_15;
        l_203 = &g_62[3][0];
        l_208 = 0xFF961AB1;
        l_232 = 0;
        l_233 = 0xCD36BC43;
        l_281 = 0x849E86D2;
        l_314 = 0x2051E2B1;
        l_339 = (void*)0;
        l_354[0][0] = (void*)0;
        l_354[0][1] = (void*)0;
        l_354[0][2] = (void*)0;
        l_354[0][3] = (void*)0;
        l_353 = &l_354[0][0];
        /* The only store in this branch that reaches a global writes p_8 to g_15 through l_176. */
        l_352 = &l_353;
        (*l_176) = p_8;
    }
    /* The body returns on its first pass, with 0xCF0E34C5 converted to int16_t. func_1 discards
       this value. */
    for (p_7 = (-17); (p_7 < 7); p_7++)
    { 
        int32_t l_396;
        l_396 = 0xCF0E34C5;
        return l_396;
    }
    return l_397;
}



/* Loops 18 times, each pass calling func_25 and then walking g_69 down. It then writes a
   comparison into g_15 and returns g_15. */
static int32_t  func_11(int16_t  p_12, uint16_t  p_13)
{ 
    int32_t *l_14;
    int32_t *l_16;
    int32_t *l_17[2][4];
    uint32_t l_18;
    uint8_t l_132;
    int32_t **l_143;
    int32_t ***l_142;
    uint32_t l_153[4];
    int i, j;
    l_14 = &g_15;
    l_16 = &g_15;
    l_17[0][0] = &g_15;
    l_17[0][1] = &g_15;
    l_17[0][2] = &g_15;
    l_17[0][3] = &g_15;
    l_17[1][0] = &g_15;
    l_17[1][1] = &g_15;
    l_17[1][2] = &g_15;
    l_17[1][3] = &g_15;
    l_18 = 7U;
    l_132 = 0x00;
    l_143 = &l_14;
    l_142 = &l_143;
    l_153[0] = 4294967291U;
    l_153[1] = 4294967291U;
    l_153[2] = 4294967291U;
    l_153[3] = 4294967291U;
    /* l_18 becomes 8 here, but the loop reassigns it at once. */
    ++l_18;
    /* -10 converts to 4294967286, and counting up wraps through 0 to 8, which takes 18 passes. */
    for (l_18 = (-10); (l_18 != 8); l_18++)
    { 
        uint8_t l_27;
        int32_t * l_131[3];
        int16_t l_133[3][3];
        int i, j;
        l_27 = 0x81;
        l_131[0] = (void*)0;
        l_131[1] = (void*)0;
        l_131[2] = (void*)0;
        l_133[0][0] = 0;
        l_133[0][1] = 0;
        l_133[0][2] = 0;
        l_133[1][0] = 3;
        l_133[1][1] = (-1);
        l_133[1][2] = 3;
        l_133[2][0] = 0;
        l_133[2][1] = 0;
        l_133[2][2] = 0;
        /* The outer comma yields l_132 = 0, so l_133[1][1] becomes 0. What lasts is the
           func_25(0x81) call inside. */
        l_133[1][1] &= ((safe_add_func_int16_t_s_s(((func_25(l_27) >= ((((g_10 || ((safe_rshift_func_int16_t_s_s((p_12 != ((safe_lshift_func_int16_t_s_u((g_10 , (-9)), 11)) , (-1))), 14)) && 0)) , 0x9BBF3D30) , l_131[2]) == (void*)0)) < p_12), p_13)) , l_132);
        /* g_69 runs 0, -1, …, -10 and ends at -11, replacing what func_25 stored. */
        for (g_69 = 0; (g_69 != (-11)); --g_69)
        { 
            int32_t *l_136[2];
            int32_t **l_137;
            uint32_t l_144;
            int i;
            /* The store after this loop sets l_17[0][1] to null. */
            l_137 = &l_17[0][1];
            l_144 = 4294967294U;
            for (i = 0; i < 2; i++)
                l_136[i] = (void*)0;
            (*l_137) = l_136[0];
            /* (comparison > g_42) is 0 or 1, so "<= 1" is always 1. g_145 drops from 4294967295 to
               1, and bit 0 of g_15 is set. */
            g_15 |= (g_145 &= (((p_12 & (65535U == (safe_add_func_int32_t_s_s(((((safe_sub_func_uint16_t_u_u((l_142 == (void*)0), (l_131[2] != &g_102))) && p_13) >= 0x3C3B) && l_144), p_13)))) > g_42) <= 1));
        }
    }
    (***l_142) = ((((safe_mod_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u(((((((**l_143) > (g_152[0][0] == &l_142)) > 4294967293U) , &l_143) != &l_143) , p_12), p_13)) || p_13), p_13)) && g_69) , (**l_143)) <= l_153[0]);
    /* The store just above goes l_142 → l_143 → l_14 → g_15 and holds a comparison result, 0 or 1.
       l_16 also points at g_15, so that is what is returned. */
    return (*l_16);
}



/* ~0x5F84255E is nonzero, so the first outer branch runs. With p_26 = 0x81 from func_11, the first
   inner branch runs too, storing into g_15, l_47, g_57 and l_58[1]. The function returns g_69. */
static uint16_t  func_25(int16_t  p_26)
{ 
    int32_t ***l_46;
    uint16_t l_47;
    int32_t l_58[2];
    int32_t *l_121;
    int32_t **l_120;
    int i;
    l_46 = &g_29[0][1];
    l_47 = 65531U;
    l_121 = &g_15;
    l_120 = &l_121;
    for (i = 0; i < 2; i++)
        l_58[i] = 0x01101210;
    if ((~0x5F84255E))
    { 
        int32_t ***l_31;
        int32_t **l_33;
        int32_t ***l_32;
        uint32_t *l_41;
        int32_t ****l_45[3];
        int32_t *l_48[4];
        uint32_t l_49;
        int32_t l_67;
        int i;
        l_31 = &g_29[0][0];
        l_33 = &g_30;
        l_32 = &l_33;
        l_41 = &g_42;
        l_49 = 0U;
        l_67 = 1;
        for (i = 0; i < 3; i++)
            l_45[i] = &l_31;
        for (i = 0; i < 4; i++)
            l_48[i] = (void*)0;
        (*l_32) = ((*l_31) = g_29[0][0]);
        /* 0xC2A4 is nonzero, so the || stops there, skipping ++g_42, the g_15 |= and the l_46
           store. The addend is 1 | 4 = 5, safe_add(1, 5) is 6, and 6 * 0x81 = 774 is nonzero. */
        if ((l_49 = (safe_mul_func_uint16_t_u_u((safe_add_func_int16_t_s_s(((void*)0 != &g_29[0][0]), ((0xC2A4 || (((!((safe_div_func_uint32_t_u_u(((++(*l_41)) , 0x3CB8E004), (g_15 |= (((((l_46 = (void*)0) == (void*)0) | l_47) , 0x219F) > 0xA603)))) && 0xFA0B)) , (void*)0) != &g_29[0][0])) | 4U))), p_26))))
        { 
            int32_t *l_50;
            uint16_t *l_53;
            uint16_t l_56;
            l_50 = &g_15;
            l_53 = &l_47;
            l_56 = 0x20B8;
            /* l_47 and g_15 receive g_15 shifted by 13 only when g_15 is at most 7; larger values
               come back unchanged. With g_42 at 0x6540F213, the masked term is (1 ^ 0x6540F213) &
               0x20B8 = 0x2010, which is ORed into g_57. */
            l_58[1] ^= (g_57 |= (((l_50 != (((((*l_50) = (safe_lshift_func_uint16_t_u_u(((*l_53) = (*l_50)), 13))) > p_26) | ((p_26 , ((safe_rshift_func_int16_t_s_u(0, p_26)) <= p_26)) >= g_42)) , (void*)0)) ^ g_42) & l_56));
        }
        else
        { 
            int32_t l_94;
            int32_t l_96;
            int32_t *l_112[1];
            int i;
            l_94 = (-6);
            l_96 = (-2);
            for (i = 0; i < 1; i++)
                l_112[i] = (void*)0;
            /* -7 converts to a large unsigned value, so g_57 < 22 fails at the first test. */
            for (g_57 = (-7); (g_57 < 22); g_57++)
            { 
                int32_t l_61;
                int16_t *l_68;
                int32_t *** *l_72;
                uint16_t *l_73[2];
                int i;
                l_61 = 0xFB3486B6;
                l_68 = &g_69;
                l_72 = (void*)0;
                for (i = 0; i < 2; i++)
                    l_73[i] = (void*)0;
                g_62[3][0]--;
                (*l_33) = (**l_31);
                l_96 ^= (((safe_div_func_int16_t_s_s(((*l_68) = l_67), (g_74 = (safe_rshift_func_uint16_t_u_s(((void*)0 != l_72), 4))))) , (g_95 |= ((~((safe_mod_func_int32_t_s_s((safe_mod_func_uint16_t_u_u((safe_mod_func_int32_t_s_s(((((((safe_add_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_s((((((safe_lshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(1, (((safe_mul_func_int16_t_s_s((safe_mod_func_int32_t_s_s((p_26 , p_26), p_26)), g_10)) || g_74) && p_26))), 0)) > l_94) >= 0x67550B10) >= (-1)) >= p_26), 11)), g_15)) || p_26) && (-8)) | p_26) || p_26) == g_10), 0x9B690C29)), 4)), l_94)) , g_57)) , 1))) >= p_26);
                l_58[1] ^= (g_15 = p_26);
            }
            /* g_15 takes p_26, and that value chooses the branch. */
            if ((g_15 = p_26))
            { 
                uint32_t *l_101;
                l_101 = &g_102;
                g_15 = (safe_sub_func_int16_t_s_s((g_74 ^ (((0x3C50B10B > g_62[2][0]) , ((*l_101) |= (safe_rshift_func_int16_t_s_u(g_74, ((g_62[0][0] & 0x1C29) || 1))))) , l_94)), p_26));
            }
            else
            { 
                uint32_t l_105;
                int16_t *l_106;
                int32_t l_109;
                l_105 = 0x11814A66;
                l_106 = &g_69;
                l_109 = 0x6831ADEC;
                l_94 ^= ((l_109 &= ((safe_add_func_int16_t_s_s(l_105, (((*l_106) = g_95) == ((l_96 < g_102) || (((safe_mul_func_int16_t_s_s(0, l_105)) & (-9)) != p_26))))) >= 5U)) , p_26);
                return g_62[0][0];
            }
            g_15 = l_96;
            /* l_94 is 0, so the test l_94 == 11 fails at once. */
            for (l_94 = 0; (l_94 == 11); l_94 = safe_add_func_int16_t_s_s(l_94, 1))
            { 
                int32_t l_117;
                uint32_t *l_124;
                int32_t l_125;
                l_117 = 0;
                l_124 = &g_102;
                l_125 = 1;
                l_112[0] = &l_58[1];
                l_58[1] ^= ((safe_lshift_func_uint16_t_u_u(((safe_sub_func_int16_t_s_s(0x8670, p_26)) , l_117), (((-1) || g_95) >= 0))) , l_47);
                g_126 = (((-6) != (safe_mod_func_uint32_t_u_u((l_58[1] = ((((l_120 = &l_112[0]) != &g_30) & (((((*l_124) = (safe_div_func_uint16_t_u_u((((*l_121) = (&g_62[0][0] == &g_62[2][0])) , 7U), (-4)))) & p_26) & 0xFBF5) , 65535U)) | l_125)), 0x70EAEF02))) <= 0xB7FF5A80);
            }
        }
        /* g_69 is converted to uint16_t. */
        return g_69;
    }
    else
    { 
        return g_126;
    }
}





/* Links g_29 to g_30 and g_177 → g_178 → g_179 → g_15. This must run before func_1, which writes
   through g_179 and g_178. */
static void kx_set_globals(void)
{
    g_10 = 0x4EBB;
    g_15 = 0x72CA3C0B;
    g_30 = (void*)0;
    g_29[0][0] = &g_30;
    g_29[0][1] = &g_30;
    g_42 = 0x6540F213;
    g_57 = 1U;
    g_62[0][0] = 4294967295U;
    g_62[1][0] = 5U;
    g_62[2][0] = 4294967295U;
    g_62[3][0] = 5U;
    g_69 = 0x39CA;
    g_74 = 1;
    g_95 = 0x08;
    g_102 = 0U;
    g_126 = 1;
    g_145 = 4294967295U;
    g_152[0][0] = (void*)0;
    g_152[0][1] = (void*)0;
    g_179 = &g_15;
    g_178 = &g_179;
    g_177 = &g_178;
    g_263[0] = 4294967295U;
    g_263[1] = 4294967295U;
    g_263[2] = 4294967295U;
    g_282 = 0xC016;
    g_303 = 0x74170A7D;
    g_304[0][0] = 0x2222A849;
    g_304[0][1] = 0x2222A849;
    g_315 = 0;
    g_316 = 250U;
    g_400[0] = 0;
    g_400[1] = 0;
    g_428 = &g_304[0][0];
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, the index lines are not printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* Each global below is folded in a fixed order, so reordering the calls changes the printed
       checksum. */
    func_1();
    transparent_crc(g_10, "g_10", print_hash_value);
    transparent_crc(g_15, "g_15", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_62[i][j], "g_62[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_126, "g_126", print_hash_value);
    transparent_crc(g_145, "g_145", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_263[i], "g_263[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_303, "g_303", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_304[i][j], "g_304[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_315, "g_315", print_hash_value);
    transparent_crc(g_316, "g_316", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_400[i], "g_400[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* Inverting the state completes the CRC. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
