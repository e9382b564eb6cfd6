/* csmith seed 17, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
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

/* Builds the CRC table and resets crc32_context to all ones; it must run before any
   transparent_crc call. */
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

/* Prints the checksum; on AVR it sleeps with interrupts off, halting the program. */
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

/* Same overflow test at the 32-bit limits: 2147483647 + 1 returns 2147483647 unchanged. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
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

/* A zero divisor or -32768 / -1 returns si1. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* A zero divisor or the most negative value divided by -1 returns si1. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor is guarded; it returns si1. */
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

/* Returns left unshifted for a count outside 0..15 or when set bits would move past bit 15. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast keeps the shift in unsigned arithmetic after promotion. */
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* A zero divisor or -32768 % -1 returns si1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Same guards at the 32-bit limits. */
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

/* Checks each sign case against the limit divided by one operand before multiplying and returns
   si1 on overflow; for 200 * 200, 32767 / 200 is 163, so 200 comes back. */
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

/* Unsigned operands make a large product wrap instead of overflowing a signed int. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned as is, so (-10, 10) gives -10. */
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

/* Counts of 16 or more return left unchanged. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Unsigned subtraction wraps, so no check is made. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negating -32768 has no int16_t result, so that value is returned as is. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* Unsigned negation wraps: 1 becomes the largest uint16_t value. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Each global gets its start value in kx_set_globals; main hashes only the non-pointer ones. */
static int32_t g_2;
static uint32_t g_41[1][3];
static int32_t g_43;
static uint8_t g_44;
static int32_t g_48;
static uint8_t g_57;
static int16_t g_61;
static uint32_t g_69;
static int32_t *g_87;
static int16_t g_99;
static int32_t g_107;
static uint8_t g_162[3][1];
static uint16_t g_174;
static uint32_t g_263;
static int32_t g_265[2];
static uint32_t g_299;
static int32_t **g_325[1][2];
static int32_t ***g_324;
static int16_t g_341[1][1];
static uint8_t *g_383;
static uint8_t **g_382;
static uint8_t ***g_381;



static uint8_t  func_1(void);
static uint32_t  func_5(uint16_t  p_6, int16_t  p_7, int32_t  p_8);
static int16_t  func_13(int16_t  p_14, uint8_t  p_15, uint8_t  p_16);
static int16_t  func_70(uint32_t * p_71);




/* Returns g_57, read through g_381, g_382 and g_383 after both loops. */
static uint8_t  func_1(void)
{ 
    uint8_t l_34;
    int32_t l_39;
    uint8_t l_42;
    uint8_t **l_284;
    uint8_t ***l_283;
    int32_t *l_301;
    int32_t ***l_328[4][3];
    int32_t l_345;
    int i, j;
    l_34 = 255U;
    l_39 = 0x33BAB721;
    l_42 = 5U;
    l_284 = (void*)0;
    l_283 = &l_284;
    l_301 = &g_107;
    l_345 = 0x3CBAF343;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
            l_328[i][j] = &g_325[0][0];
    }
    /* Starts at 11 and runs once, because after g_2-- the value 10 fails > 10; the body sets only
       locals, so g_2 ends at 10. */
    for (g_2 = 11; (g_2 > 10); g_2--)
    { 
        int32_t l_24[2];
        uint32_t *l_40;
        int16_t *l_60;
        int32_t *l_293;
        int16_t *l_298[1][2];
        int32_t l_329;
        int32_t l_330;
        int32_t l_331;
        int32_t l_332;
        int32_t l_334;
        int32_t l_335;
        int32_t l_336;
        int32_t l_337;
        int32_t l_338;
        int32_t l_339;
        int32_t l_340;
        int32_t l_342;
        int32_t l_343;
        int32_t l_344;
        int32_t l_346;
        int32_t l_347;
        int32_t l_348;
        int i, j;
        l_40 = &g_41[0][0];
        l_60 = &g_61;
        l_293 = &g_107;
        l_329 = 0xDD777C95;
        l_330 = 1;
        l_331 = 0;
        l_332 = (-9);
        l_334 = 0;
        l_335 = (-1);
        l_336 = 0xF58A34F8;
        l_337 = 0xBCE20F7B;
        l_338 = (-1);
        l_339 = 0x6B6F3BF3;
        l_340 = 0x39C17405;
        l_342 = 0;
        l_343 = 0x9B279C33;
        l_344 = 0x3D545922;
        l_346 = (-10);
        l_347 = 1;
        l_348 = 0x287C2302;
        for (i = 0; i < 2; i++)
            l_24[i] = 0x6E3E45BB;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_298[i][j] = &g_99;
        }
    }
    /* l_34 counts 0 to 5, six passes, and the loop stops when it equals 6. */
    for (l_34 = 0; (l_34 != 6); l_34 = safe_add_func_int32_t_s_s(l_34, 1))
    { 
        uint8_t l_375;
        int32_t *l_385;
        l_375 = 0x2E;
        l_385 = &l_345;
        (*l_301) = (safe_unary_minus_func_int16_t_s((safe_mod_func_int32_t_s_s((*g_87), (safe_add_func_int16_t_s_s(l_375, 0x6D8B))))));
        /* g_61 starts at 0, which fails > 26, so this body never runs and g_61 ends at 0. */
        for (g_61 = 0; (g_61 > 26); g_61 = safe_add_func_int16_t_s_s(g_61, 3))
        { 
            uint8_t l_378;
            int16_t *l_384;
            l_378 = 0U;
            l_384 = &g_341[0][0];
            (*l_301) ^= (((l_378 , (l_378 ^ ((*l_384) |= (((((((safe_rshift_func_int16_t_s_s((-10), 10)) < ((g_381 == &g_382) == l_378)) < l_378) ^ l_378) <= (-8)) != g_263) >= (*g_87))))) == g_41[0][2]) || (***g_324));
        }
        /* Each pass stores &l_345 through g_324, g_325[0][1] and g_87, so after the first pass
           g_87 points at the local l_345, and later reads of *g_87 in this loop get l_345. */
        for (l_375 = 0; (l_375 <= 2); l_375 += 1)
        { 
            (**g_324) = l_385;
        }
        (**g_324) = (**g_324);
    }
    return (***g_381);
}



/* When p_6 is nonzero, updates g_48 and other globals through l_172, then stores 0x2FD1BDCF
   through g_87 and returns g_48. When p_6 is zero, it returns from the else branch without
   reaching that store. */
static uint32_t  func_5(uint16_t  p_6, int16_t  p_7, int32_t  p_8)
{ 
    uint32_t l_64[2][2];
    int32_t * l_172;
    int32_t *l_193;
    int32_t * *l_199;
    int32_t * **l_198[1][4];
    uint32_t l_242;
    int32_t l_247;
    int i, j;
    l_64[0][0] = 0xDA5C12BB;
    l_64[0][1] = 0xDA5C12BB;
    l_64[1][0] = 0xDA5C12BB;
    l_64[1][1] = 0xDA5C12BB;
    l_172 = &g_48;
    l_193 = &g_48;
    l_199 = &l_172;
    l_242 = 0xAAFE1426;
    l_247 = 0xF0242437;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_198[i][j] = &l_199;
    }
    if (p_6)
    { 
        uint32_t *l_72;
        uint32_t l_178;
        int32_t l_220;
        l_72 = (void*)0;
        l_178 = 0x57AA8C2C;
        l_220 = 0xF1DE66CF;
        /* Any left above 65535 >> 15 = 1 comes back unshifted, so with l_64[1][1] nonzero this
           test is true and the first inner branch runs. */
        if ((safe_lshift_func_uint16_t_u_s(l_64[1][1], 15)))
        { 
            uint32_t l_190;
            int32_t **l_197[1][4];
            int32_t ***l_196[1][2];
            int32_t * **l_201;
            uint16_t l_202;
            int i, j;
            l_190 = 4294967290U;
            l_197[0][0] = &g_87;
            l_197[0][1] = &g_87;
            l_197[0][2] = &g_87;
            l_197[0][3] = &g_87;
            l_201 = (void*)0;
            l_202 = 0xDB40;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_196[i][j] = &l_197[0][2];
            }
            /* A nonzero g_48 takes the branch that calls func_70; otherwise only g_107 is masked. */
            if (g_48)
            { 
                uint32_t *l_67;
                uint32_t *l_68;
                uint16_t *l_173;
                int32_t l_175;
                int32_t *l_176;
                int32_t *l_177;
                int32_t **l_181;
                l_67 = &g_41[0][0];
                l_68 = &g_69;
                l_173 = &g_174;
                l_175 = 0x52BF7924;
                l_176 = &l_175;
                l_177 = (void*)0;
                /* The expression that follows writes g_41[0][0] and g_69 from p_6 and aims l_72 at
                   g_41[0][2] before passing it to func_70. Only when func_70 returns nonzero does
                   it write g_174 inside the shift count. It stores a 0-or-1 comparison result into
                   g_48 through l_172. */
                l_181 = &l_177;
                (*l_172) = ((safe_mul_func_int16_t_s_s((((*l_68) = ((*l_67) = p_6)) , (func_70((l_72 = &g_41[0][2])) && ((+((safe_mod_func_uint32_t_u_u((((safe_rshift_func_uint16_t_u_u(g_41[0][0], ((*l_173) = (safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(((((0xFD5A <= p_6) | p_8) , &g_107) != l_172), (*l_172))), p_6))))) || l_175) < g_61), 1U)) , 0)) <= p_8))), p_8)) <= 0xF75E263B);
                --l_178;
                l_177 = l_72;
                (*l_181) = l_72;
            }
            else
            { 
                int32_t *l_182;
                int32_t *l_183;
                int32_t *l_184;
                int32_t *l_185;
                int32_t *l_186;
                int32_t *l_187;
                int32_t *l_188;
                int32_t *l_189[3];
                int32_t * ***l_200[2][3];
                int i, j;
                l_182 = &g_107;
                l_183 = (void*)0;
                l_184 = &g_48;
                l_185 = &g_48;
                l_186 = &g_107;
                l_187 = &g_48;
                l_188 = &g_48;
                l_200[0][0] = &l_198[0][0];
                l_200[0][1] = &l_198[0][0];
                l_200[0][2] = &l_198[0][0];
                l_200[1][0] = &l_198[0][1];
                l_200[1][1] = &l_198[0][1];
                l_200[1][2] = &l_198[0][1];
                for (i = 0; i < 3; i++)
                    l_189[i] = &g_107;
                l_190--;
                l_193 = (void*)0;
                (*l_186) &= (safe_add_func_uint16_t_u_u((4U <= (l_196[0][0] == (l_201 = l_198[0][0]))), g_48));
            }
            (*l_172) = 0xEF4386DA;
            l_202--;
            (**l_199) |= ((&g_61 == &p_7) >= (g_174 , p_8));
        }
        else
        { 
            uint8_t l_226;
            uint8_t l_241;
            l_226 = 255U;
            l_241 = 0U;
            (*g_87) = (safe_mul_func_uint16_t_u_u((safe_add_func_int32_t_s_s(((*g_87) & (safe_add_func_uint32_t_u_u((!((~((((safe_div_func_int32_t_s_s((*g_87), ((safe_mul_func_int16_t_s_s(g_2, ((l_220 &= (!(4294967294U ^ (safe_mul_func_uint16_t_u_u(0x2088, p_8))))) != 0xC8C73F05))) ^ 0xA523))) < l_178) && 0x259DFFE3) && p_7)) > p_8)), 1U))), g_69)), 1U));
            (*l_172) = l_178;
            /* p_8 is reused as a counter from 0 to 11, twelve passes that touch only locals. */
            for (p_8 = 0; (p_8 <= 11); ++p_8)
            { 
                int32_t *l_223;
                int32_t **l_224;
                int32_t l_225;
                l_223 = &g_107;
                l_224 = &l_223;
                l_225 = 0;
                (*l_224) = l_223;
                l_226--;
            }
            /* Runs once with g_48 = 0; g_48 -= 1 then ends it at -1. */
            for (g_48 = 0; (g_48 >= 0); g_48 -= 1)
            { 
                uint32_t l_243;
                int16_t *l_244[1][4];
                int32_t l_245;
                int i, j;
                l_243 = 0x466F09C5;
                l_245 = 4;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_244[i][j] = &g_99;
                }
                /* g_61 is assigned a safe_add result inside this expression, and l_245 is ANDed
                   with the final product. */
                l_245 &= (safe_mul_func_uint16_t_u_u(((((g_61 = (safe_add_func_uint16_t_u_u(((((safe_mul_func_uint16_t_u_u(((((p_6 , (safe_lshift_func_uint16_t_u_u(g_44, l_178))) > (safe_mul_func_int16_t_s_s(((p_7 != ((((safe_add_func_uint32_t_u_u(((p_7 != (*g_87)) >= p_6), l_241)) ^ p_8) | p_7) , (*g_87))) != l_220), l_242))) & p_6) < g_43), l_178)) | (-1)) != l_178) || l_243), 7U))) == 1U) || p_7) , l_241), 0xCBF2));
            }
        }
    }
    else
    { 
        uint8_t l_248;
        l_248 = 8U;
        /* For l_247 = 0xF0242437, ~l_247 is nonzero, so this path returns 8 at once. */
        if ((~l_247))
        { 
            return l_248;
        }
        else
        { 
            uint32_t *l_262;
            int32_t l_266;
            l_262 = &g_69;
            l_266 = 4;
            /* g_99 starts at 0, which fails < -28, so the body never runs and p_8 is returned as
               passed. */
            for (g_99 = 0; (g_99 < (-28)); g_99 = safe_sub_func_uint16_t_u_u(g_99, 9))
            { 
                uint16_t *l_261;
                int32_t l_264;
                uint8_t ***l_267;
                uint8_t **l_269;
                uint8_t ***l_268;
                l_261 = &g_174;
                l_264 = 0x68E61B92;
                l_267 = (void*)0;
                l_269 = (void*)0;
                l_268 = &l_269;
                l_266 = (g_265[0] &= (((*l_172) = (*g_87)) || ((*l_262) = (safe_add_func_int32_t_s_s((safe_lshift_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(((((((*g_87) = 0) ^ 5U) < g_107) ^ (g_263 &= (safe_add_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_u(((((((*l_261) |= p_7) >= g_107) < p_6) , l_262) == l_193), l_248)) < 4294967292U), p_8)))) , p_6), 8)), p_8)), l_264)))));
                (*l_268) = (void*)0;
                (**l_199) = l_248;
                (*l_172) &= 0;
            }
            return p_8;
        }
    }
    (*g_87) = 0x2FD1BDCF;
    /* l_172 always points at g_48, so this returns g_48. */
    return (*l_172);
}



/* Increments g_44 and g_57, each wrapping from 255 to 0, and returns p_14. */
static int16_t  func_13(int16_t  p_14, uint8_t  p_15, uint8_t  p_16)
{ 
    int32_t *l_47;
    int32_t *l_49;
    int32_t *l_50;
    int32_t *l_51;
    int32_t *l_52;
    int32_t *l_53;
    int32_t *l_54;
    int32_t *l_55[1];
    int32_t l_56[4];
    int i;
    l_47 = &g_48;
    l_49 = &g_48;
    l_50 = &g_48;
    l_51 = &g_48;
    l_52 = (void*)0;
    l_53 = &g_48;
    l_54 = &g_48;
    l_56[0] = 0x7B3FA872;
    l_56[1] = 0x7B3FA872;
    l_56[2] = 0x7B3FA872;
    l_56[3] = 0x7B3FA872;
    for (i = 0; i < 1; i++)
        l_55[i] = &g_48;
    ++g_44;
    g_57++;
    return p_14;
}



/* Branches on g_41[0][0]: the first path aims g_87 at p_71 and writes through p_71, while the
   second sets g_99 and *g_87 to -1. Both then run a once-through loop nest that rewrites g_107,
   l_84 and g_162[0][0]. The function returns g_2. */
static int16_t  func_70(uint32_t * p_71)
{ 
    uint32_t l_82;
    int32_t l_84;
    int32_t *l_122;
    uint32_t l_126;
    int32_t l_146;
    l_82 = 0xFDD8C90C;
    l_84 = 0;
    l_122 = &g_48;
    l_126 = 0x26427E37;
    l_146 = 0;
    if (g_41[0][0])
    { 
        uint16_t l_75;
        int16_t l_83;
        uint8_t *l_85;
        uint8_t *l_86;
        int32_t l_96[4];
        int32_t *l_97;
        int i;
        l_75 = 65526U;
        l_83 = (-1);
        l_85 = (void*)0;
        l_86 = &g_44;
        l_97 = &g_48;
        for (i = 0; i < 4; i++)
            l_96[i] = 0xD6C577B3;
        /* l_84 takes a 0-or-1 comparison result. g_44 ends as that same 0 or 1, because the
           divisor l_82 is far larger. The comma then points g_87 at p_71. */
        g_87 = (((*l_86) = (safe_mod_func_uint16_t_u_u((l_84 = (((g_44 > l_75) < g_44) < (safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(((safe_mod_func_int16_t_s_s(l_82, g_61)) , 0), g_44)), l_83)))), l_82))) , p_71);
        (*l_97) |= (((safe_mod_func_uint32_t_u_u((g_44 < (safe_add_func_int16_t_s_s(((safe_lshift_func_int16_t_s_s((l_75 , (safe_mul_func_uint16_t_u_u((((*p_71) = g_57) != ((((l_84 != l_83) > l_83) , l_82) || l_82)), g_69))), 1)) | l_96[1]), l_83))), l_96[3])) , l_83) | 1);
    }
    else
    { 
        int32_t *l_98[3][4];
        int i, j;
        l_98[0][0] = &l_84;
        l_98[0][1] = &g_2;
        l_98[0][2] = &g_2;
        l_98[0][3] = &l_84;
        l_98[1][0] = &g_2;
        l_98[1][1] = &l_84;
        l_98[1][2] = &g_2;
        l_98[1][3] = &g_2;
        l_98[2][0] = &l_84;
        l_98[2][1] = &l_84;
        l_98[2][2] = &l_84;
        l_98[2][3] = &l_84;
        g_99 = ((*g_87) = (-1));
        /* g_43 starts at -25, which is not -21, so this loop body never runs. */
        for (g_43 = (-25); (g_43 == (-21)); ++g_43)
        { 
            int16_t *l_111;
            int32_t l_120[2];
            int i;
            l_111 = &g_99;
            for (i = 0; i < 2; i++)
                l_120[i] = 0xB0AA5F9F;
            for (g_44 = 0; (g_44 <= 54); ++g_44)
            { 
                int32_t l_104;
                int16_t *l_106;
                int16_t **l_105;
                l_104 = 0x13F082F4;
                l_106 = &g_61;
                l_105 = &l_106;
                g_107 |= ((((l_104 < g_44) >= (*g_87)) , &g_61) != ((*l_105) = &g_61));
            }
            g_107 ^= (g_48 <= (l_120[0] = (~(((safe_mul_func_int16_t_s_s(((*l_111) = g_99), 2)) != (safe_lshift_func_int16_t_s_s(((safe_mod_func_int32_t_s_s((0xED0B757F && (safe_div_func_uint32_t_u_u((((safe_mul_func_int16_t_s_s(g_44, g_44)) != (*p_71)) > 0xF296794C), 0x370FD57B))), (*p_71))) | 0x5C28), g_61))) & (*g_87)))));
        }
        (*g_87) = l_84;
    }
    /* Each of the three nested loops starts its counter at 0, tests against 0 and steps away from
       it, so each runs once and leaves g_57 at 1 and g_43 and g_99 at -1. */
    for (g_57 = 0; (g_57 <= 0); g_57 += 1)
    { 
        int32_t **l_121;
        int32_t *l_123;
        int32_t *l_124;
        int32_t *l_125[1][3];
        int i, j;
        l_121 = (void*)0;
        l_123 = &g_107;
        l_124 = &l_84;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_125[i][j] = &l_84;
        }
        l_122 = &g_48;
        ++l_126;
        for (g_43 = 0; (g_43 >= 0); g_43 -= 1)
        { 
            uint32_t l_145;
            l_145 = 0xEEE9D000;
            for (g_99 = 0; (g_99 >= 0); g_99 -= 1)
            { 
                int32_t *l_150;
                int32_t **l_149;
                int32_t ***l_151;
                int i, j;
                l_150 = &g_48;
                l_149 = &l_150;
                /* Below, g_107 is ANDed and then set to l_145 = 0xEEE9D000. That value feeds the
                   g_162[0][0] update. l_84 copies g_48. */
                l_151 = &l_149;
                (*l_123) &= ((+65533U) | ((g_41[g_57][(g_99 + 1)] || 0U) < ((((((*l_122) < (((safe_div_func_int16_t_s_s(((safe_div_func_uint32_t_u_u(((safe_unary_minus_func_int16_t_s((((safe_rshift_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u((safe_mod_func_int16_t_s_s((0x0649 < 0xA79B), l_145)), 4294967286U)), 6)) ^ g_99) , (-1)))) , 0xA23E10E1), g_61)) >= g_43), g_41[0][0])) || 1U) < g_41[g_57][(g_99 + 1)])) == g_69) >= 0x1CBC00A2) ^ g_41[g_57][(g_99 + 1)]) != l_146)));
                (*l_124) = (*l_122);
                (*l_123) = l_145;
                /* The shifted value is the 0-or-1 result of comparing l_149 with &g_87, so at most
                   bit 0 of g_162[0][0] is set. */
                g_162[0][0] |= (safe_rshift_func_int16_t_s_u((((*l_151) = l_149) != &g_87), (safe_add_func_uint32_t_u_u((safe_unary_minus_func_uint16_t_u((safe_add_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u((*l_150), (*l_123))) || ((+(safe_rshift_func_int16_t_s_u(l_145, 1))) | (*l_124))), (*l_150))))), l_145))));
            }
        }
    }
    return g_2;
}





/* Starts g_87 at g_48 and builds the chains g_324 to g_325[0][1] to g_87 and g_381 to g_382 to
   g_383 to g_57 that func_1 dereferences; main must call it before func_1. */
static void kx_set_globals(void)
{
    g_2 = 0xAC204E2D;
    g_41[0][0] = 0U;
    g_41[0][1] = 0U;
    g_41[0][2] = 0U;
    g_43 = 0x8A0F8393;
    g_44 = 251U;
    g_48 = 0x8FEFD6E5;
    g_57 = 253U;
    g_61 = 0x8ECE;
    g_69 = 4294967289U;
    g_87 = &g_48;
    g_99 = 1;
    g_107 = 0xCCAC4738;
    g_162[0][0] = 0xC0;
    g_162[1][0] = 0xC0;
    g_162[2][0] = 0xC0;
    g_174 = 65526U;
    g_263 = 0U;
    g_265[0] = 0xA8FA4D6D;
    g_265[1] = 0xA8FA4D6D;
    g_299 = 0x92424975;
    g_325[0][0] = &g_87;
    g_325[0][1] = &g_87;
    g_324 = &g_325[0][1];
    g_341[0][0] = 1;
    g_383 = &g_57;
    g_382 = &g_383;
    g_381 = &g_382;
}

/* Globals first, then the CRC table with its context reset, then func_1, then the non-pointer
   globals hashed in the fixed order that the checksum depends on. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, the per-index lines are never printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_41[i][j], "g_41[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_61, "g_61", print_hash_value);
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_162[i][j], "g_162[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_174, "g_174", print_hash_value);
    transparent_crc(g_263, "g_263", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_265[i], "g_265[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_299, "g_299", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_341[i][j], "g_341[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* XOR with all ones completes the CRC-32 before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
