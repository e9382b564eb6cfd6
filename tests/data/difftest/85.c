/* csmith seed 85, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 flag in UCSR0A shows the transmit data register is empty, then writes
   the character to UDR0. It returns 0 for every character, so stdio never sees a write error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each character through kx_putc. platform_main_begin makes it
   stdout, so printf output goes out on the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without avr-libc these names map onto plain types. That mapping assumes a 16-bit int and a
   32-bit long, the widths behind the 32767 and 2147483647 limits in the safe_ helpers below. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds 256 CRC entries, indexed by the low byte of the running CRC XORed with the next input
   byte. crc32_gentab fills it, so crc32_gentab must run before any crc32_byte call. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab resets it to all ones, crc32_byte updates it, and main prints
   its complement as the checksum. */
uint32_t crc32_context;

/* Builds the standard reflected CRC-32 table. Each byte value is shifted right eight times, and
   the polynomial is XORed in whenever the bit shifted out is 1. For example, entry 0 stays 0
   because no bit is ever set. */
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
    /* Starting from all ones means leading zero bytes still change the register. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Consumes one byte. The register's low byte XOR b selects a table entry, and that entry is
       XORed into the register shifted right by 8. The mask keeps the shifted part to 24 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds a value in low byte first, four bytes in all. Narrower globals are widened by the argument
   conversion first, so an int16_t of -1 arrives as 0xFFFFFFFF and contributes four 0xFF bytes.
   vname and flag do not affect the register. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must run before the first printf. On AVR it enables the UART transmitter and points stdout at
   kx_out; on other targets it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* %lX matches uint32_t being unsigned long. On AVR the function then disables interrupts and
   enters sleep, so execution stops here instead of returning from main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Each safe_ helper returns its first operand unchanged when the exact result would overflow or be
   undefined, and the plain result otherwise. The limits are compared before adding, so the test
   cannot overflow itself. For example, 30000 + 5000 is refused because 30000 > 32767 - 5000 =
   27767, so 30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same guard at 32-bit limits: 2147483000 + 1000 returns 2147483000. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* A zero divisor, or -32768 / -1 whose quotient 32768 does not fit, returns the dividend. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor needs guarding for unsigned division, so 7 / 0 returns 7. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Negative operands, negative counts and counts of 16 or more return left. Otherwise left may not
   exceed 32767 >> right. So 0x4000 << 1 is refused (16384 > 16383), while 0x3FFF << 1 gives
   0x7FFE. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Refuses shifts that would push set bits out of 16 bits. With right = 4 the limit is 65535 >> 4 =
   4095, so 4096 comes back unshifted. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Guards the same two cases as the division helper. A nonzero remainder takes the dividend's sign,
   so -7 % 3 gives -1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* A zero modulus returns the dividend, so 10 % 0 gives 10. */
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

/* Branches on the operand signs and compares against the limit divided by one operand, so no trial
   product can overflow. 200 * 200 is refused since 200 > 32767 / 200 = 163, while 100 * 300 passes
   because 100 <= 109. When si1 is 0 no test fires and 0 is returned. */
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

/* No guard is needed: the product is formed in unsigned int, which wraps, and the return value is
   reduced to uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values are also returned unshifted, so shifting -8 right by 1 gives -8, not -4. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* Counts of 16 or more return left, so 0x8000 >> 16 gives 0x8000. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Unsigned subtraction wraps modulo 2^32, so 0 - 9 yields 4294967287. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








/* The globals have no initialisers; kx_set_globals gives them their starting values. Only the
   integer globals, not the pointers, feed the checksum in main. */
static int32_t g_2;
static uint32_t g_5;
static uint16_t g_41;
/* g_49 holds &g_50 and g_50 holds &g_41, so **g_49, and ***g_48[i][0] while those entries hold
   &g_49, all name g_41. */
static uint16_t *g_50;
static uint16_t **g_49;
static uint16_t ***g_48[3][1];
static int32_t g_52;
static int16_t g_54;
/* g_58 points at g_52 and g_143 at g_58, so *g_58, **g_143 and ***l_184 in func_1 all reach g_52. */
static int32_t *g_58;
static int16_t g_76;
static uint16_t g_93;
static uint32_t g_127;
static int16_t g_134;
static uint16_t g_135[3];
static int32_t **g_143;
static int32_t g_191;
static int32_t g_277;
static uint32_t g_319[1][4];
static int32_t *g_333[4];
static int32_t **g_332;
static int16_t *g_382[4];
static int16_t **g_381;
/* g_393 holds &g_143, so ***g_393 is g_52 as well. */
static int32_t ***g_393;
static int32_t ****g_392;
static uint32_t *g_397;
static uint32_t *g_398;



static int16_t  func_1(void);
static uint16_t  func_10(uint32_t  p_11);
static uint16_t  func_16(int16_t  p_17, uint32_t  p_18);
static int16_t  func_19(uint8_t  p_20, uint16_t  p_21, int32_t  p_22, int32_t  p_23);




/* The path taken is fixed by the starting values from kx_set_globals. The comments below trace
   that path and the global values it leaves for the checksum. */
static int16_t  func_1(void)
{ 
    uint16_t l_43[3];
    int32_t l_44[3];
    int32_t l_108;
    int32_t l_170[1];
    int32_t ***l_184;
    int32_t l_187;
    uint16_t l_203;
    uint16_t l_214;
    uint16_t **l_275;
    uint32_t *l_300;
    int32_t *l_335;
    int32_t **l_334;
    uint32_t l_358[3][1];
    int16_t *l_380;
    int16_t **l_379;
    int i, j;
    l_108 = (-8);
    /* Through this alias, ***l_184 reads or writes g_52 via g_143 and g_58. */
    l_184 = &g_143;
    l_187 = (-5);
    l_203 = 65526U;
    l_214 = 0U;
    l_275 = &g_50;
    l_300 = &g_5;
    l_335 = &g_191;
    l_334 = &l_335;
    l_380 = &g_54;
    l_379 = &l_380;
    for (i = 0; i < 3; i++)
        l_43[i] = 8U;
    for (i = 0; i < 3; i++)
        l_44[i] = 0x80366E52;
    /* l_170[0] starts at 0, and that value decides the branch taken further down. */
    for (i = 0; i < 1; i++)
        l_170[i] = 0;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_358[i][j] = 0xD6BBC8EB;
    }
    /* g_2 is set to 0 and the test 0 == -18 fails at once, so g_2 reaches the checksum as 0. */
    for (g_2 = 0; (g_2 == (-18)); g_2--)
    { 
        uint32_t l_39;
        int32_t ** l_88[4][3];
        uint8_t l_91;
        uint16_t **l_99;
        uint32_t l_130;
        int32_t l_133;
        int i, j;
        l_39 = 4294967293U;
        l_88[0][0] = &g_58;
        l_88[0][1] = &g_58;
        l_88[0][2] = &g_58;
        l_88[1][0] = &g_58;
        l_88[1][1] = &g_58;
        l_88[1][2] = &g_58;
        l_88[2][0] = &g_58;
        l_88[2][1] = &g_58;
        l_88[2][2] = &g_58;
        l_88[3][0] = &g_58;
        l_88[3][1] = &g_58;
        l_88[3][2] = &g_58;
        l_91 = 0x76;
        l_99 = &g_50;
        l_130 = 4294967286U;
        l_133 = 0xFDCB736C;
    }
    /* l_170[0] is 0, so the else branch is the one that runs. */
    if (l_170[0])
    { 
        uint16_t l_173;
        int32_t **l_185;
        l_173 = 2U;
        l_185 = (void*)0;
        if ((*g_58))
        { 
            int32_t *l_186[4][4];
            int i, j;
            l_186[0][0] = &l_108;
            l_186[0][1] = &g_52;
            l_186[0][2] = &l_108;
            l_186[0][3] = &l_108;
            l_186[1][0] = &g_52;
            l_186[1][1] = &g_52;
            l_186[1][2] = &l_108;
            l_186[1][3] = &g_52;
            l_186[2][0] = &g_52;
            l_186[2][1] = &l_108;
            l_186[2][2] = &l_108;
            l_186[2][3] = &g_52;
            l_186[3][0] = &l_108;
            l_186[3][1] = &g_52;
            l_186[3][2] = &l_108;
            l_186[3][3] = &l_108;
            for (g_2 = 0; (g_2 <= (-13)); g_2 = safe_sub_func_uint32_t_u_u(g_2, 9))
            { 
                int32_t *l_181;
                int32_t **l_180;
                int32_t *l_188;
                int32_t l_189[1];
                uint32_t *l_190[3];
                uint16_t ****l_192;
                uint16_t ****l_193;
                int i;
                l_181 = &l_170[0];
                l_180 = &l_181;
                l_188 = &l_44[0];
                l_192 = (void*)0;
                l_193 = &g_48[1][0];
                for (i = 0; i < 1; i++)
                    l_189[i] = 0x93CDE948;
                for (i = 0; i < 3; i++)
                    l_190[i] = (void*)0;
                (*g_143) = (*g_143);
                if (l_173)
                    continue;
                (**g_143) = (*g_58);
                (*l_193) = ((safe_lshift_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((g_127 = (((l_189[0] = ((safe_rshift_func_int16_t_s_s(((g_5 = (((((*g_143) == ((*l_180) = (*g_143))) ^ (((*l_188) &= (((((((((safe_mod_func_uint32_t_u_u((&g_143 != l_184), g_5)) && 0) , l_185) != &g_58) > 8) != 1) , (*g_143)) == l_186[2][2]) & l_187)) , g_52)) || (**g_49)) != 9)) & g_127), g_52)) ^ (*g_58))) ^ (**g_143)) , g_41)), g_191)), 13)) , &g_49);
            }
            return g_135[0];
        }
        else
        { 
            int32_t l_198;
            l_198 = 0x7F1185D1;
            (*g_58) = (safe_add_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(((4294967295U < (&g_48[1][0] == &g_48[2][0])) > (l_198 < ((*g_50) &= ((safe_div_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s(l_203, 3)), l_198)) && l_198)))), 11)), l_173));
            (**l_184) = (*g_143);
        }
    }
    else
    { 
        uint16_t l_208[2][1];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_208[i][j] = 65535U;
        }
        /* Assigning -1 to the unsigned g_41 gives its largest value (65535 with a 16-bit type).
           That value already exceeds 5, so g_41 keeps it. */
        for (g_41 = (-1); (g_41 <= 5); ++g_41)
        { 
            int16_t l_211;
            int32_t l_220;
            l_211 = 0x034B;
            l_220 = 1;
            for (g_127 = 0; (g_127 == 26); g_127 = safe_add_func_int16_t_s_s(g_127, 6))
            { 
                int32_t l_212;
                int16_t *l_213[2];
                int i;
                l_212 = 1;
                for (i = 0; i < 2; i++)
                    l_213[i] = &g_76;
                (**g_143) = (l_208[0][0] != (((((*g_50) && ((safe_rshift_func_uint16_t_u_u((l_211 ^= 0xE0B7), ((l_214 = l_212) ^ (+((safe_lshift_func_int16_t_s_s((l_220 = (safe_mod_func_int16_t_s_s(g_93, 1U))), 9)) , (*g_58)))))) & (***l_184))) <= g_135[0]) && (*g_58)) ^ (***l_184)));
            }
            for (g_54 = (-9); (g_54 < (-28)); --g_54)
            { 
                (***l_184) = (-1);
                (***l_184) = (*g_58);
            }
            for (g_52 = 0; g_52 < 3; g_52 += 1)
            {
                for (g_76 = 0; g_76 < 1; g_76 += 1)
                {
                    g_48[g_52][g_76] = (void*)0;
                }
            }
        }
        /* g_5 starts at -14 converted to 4294967282 and counts up through the wrap to 0 until it
           equals 3, which takes 17 passes. In each pass the inner loop sets g_52 to 0 and its test
           0 == 19 fails at once. */
        for (g_5 = (-14); (g_5 != 3); g_5++)
        { 
            uint32_t l_229;
            int16_t l_243;
            l_229 = 0U;
            l_243 = 0xDD20;
            for (g_52 = 0; (g_52 == 19); g_52 = safe_add_func_int16_t_s_s(g_52, 1))
            { 
                int32_t l_241[4][2];
                int16_t *l_242;
                int32_t l_244;
                int i, j;
                l_241[0][0] = 8;
                l_241[0][1] = 8;
                l_241[1][0] = 8;
                l_241[1][1] = 8;
                l_241[2][0] = 8;
                l_241[2][1] = 8;
                l_241[3][0] = 8;
                l_241[3][1] = 8;
                l_242 = &g_134;
                l_244 = 0;
                if ((**g_143))
                    break;
                l_244 ^= (g_54 >= (safe_lshift_func_uint16_t_u_s((*g_50), (((l_229 , (safe_sub_func_uint32_t_u_u((safe_div_func_int16_t_s_s(((safe_add_func_int16_t_s_s((((safe_div_func_uint32_t_u_u(((*g_49) == (((safe_mul_func_uint16_t_u_u(((~(((*l_242) = l_241[0][0]) > l_208[0][0])) , 9U), (-2))) && (**g_49)) , (void*)0)), (***l_184))) ^ l_229) != 8U), 0x6909)) != l_208[0][0]), l_243)), (***l_184)))) && 0x008DB593) , l_208[1][0]))));
                (**l_184) = (*g_143);
            }
        }
        /* Each pass ends without returning or breaking, so g_127 steps 6, 9, …, 36 and the loop
           stops at 39 after 11 passes. The add helper works on g_127 converted to int16_t, which
           stays in range here. */
        for (g_127 = 6; (g_127 <= 37); g_127 = safe_add_func_int16_t_s_s(g_127, 3))
        { 
            int16_t l_251;
            uint32_t l_254;
            int32_t l_255;
            l_251 = 0x4D02;
            l_254 = 0x28BDB423;
            l_255 = 5;
            /* g_41 is nonzero, so the || is true without calling the mod helper. ANDing that 1
               with g_52 (0 here) gives an inner divisor of 0, and 0xEF68 <= 0x4D02 is 0. Both
               division helpers therefore return their dividend 0, and l_255 stays 5. */
            l_255 |= (safe_div_func_int16_t_s_s(0, (safe_div_func_int16_t_s_s((0xEF68 <= l_251), (((**g_49) || (safe_mod_func_uint16_t_u_u(l_254, l_208[0][0]))) & (***l_184))))));
            /* l_108 becomes 4 and 4 == 16 fails, so l_258 is not returned and l_108 stays 4. */
            for (l_108 = 4; (l_108 == 16); l_108 = safe_add_func_int32_t_s_s(l_108, 5))
            { 
                int32_t l_258;
                l_258 = 0xE79218DC;
                return l_258;
            }
            /* *g_58 is g_52, which is 0 at this point, so the loop does not break. */
            if ((*g_58))
                break;
        }
    }
    /* -10 converts to 4294967286, which is not 3, so g_5 keeps that value for the checksum. */
    for (g_5 = (-10); (g_5 == 3); ++g_5)
    { 
        uint8_t l_267[1];
        int32_t l_279;
        uint8_t l_322;
        uint16_t *l_338;
        uint16_t *l_342;
        uint16_t *l_343;
        int32_t l_345;
        int32_t * l_375;
        uint16_t *l_391;
        uint16_t * *l_390;
        uint16_t * **l_389;
        int i;
        l_279 = 0xA53C3C22;
        l_322 = 247U;
        l_338 = &l_214;
        l_342 = &l_43[2];
        l_343 = (void*)0;
        l_345 = 0;
        l_375 = (void*)0;
        l_391 = &l_214;
        l_390 = &l_391;
        l_389 = &l_390;
        for (i = 0; i < 1; i++)
            l_267[i] = 255U;
    }
    (***g_393) ^= (0xD66434FF != (-8));
    /* The statement above reaches g_52 through g_393, g_143 and g_58 and XORs it with 1, the
       comparison's value, turning the 0 left by the loops into 1. l_184 leads to the same g_52, so
       1 is returned. */
    return (***l_184);
}



/* Re-points g_58 at g_52 and returns g_52 reduced to uint16_t, so 0x14325367 gives 0x5367. p_11
   does not affect the result. */
static uint16_t  func_10(uint32_t  p_11)
{ 
    int32_t **l_77;
    int32_t *l_78;
    l_77 = &g_58;
    l_78 = &g_52;
    l_78 = ((*l_77) = &g_52);
    return (*l_78);
}



/* Points g_58 at g_52, then runs p_18 from 29 down to 17 (13 passes). Each pass ANDs p_17 into
   g_52 and then overwrites g_52 from the expression that also updates g_76. The function returns
   16, the value that ends the loop. */
static uint16_t  func_16(int16_t  p_17, uint32_t  p_18)
{ 
    int32_t l_55;
    int32_t *l_57;
    int32_t **l_56[4][4];
    int i, j;
    l_55 = (-1);
    l_57 = &g_2;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_56[i][j] = &l_57;
    }
    l_55 ^= g_2;
    g_58 = &g_52;
    for (p_18 = 29; (p_18 >= 17); --p_18)
    { 
        int32_t l_73[2][3];
        int32_t l_74;
        int16_t *l_75;
        int i, j;
        l_74 = 0x92F5726B;
        l_75 = &g_76;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_73[i][j] = 0x8F381C4E;
        }
        (*g_58) &= p_17;
        (*g_58) = (((*l_75) &= (safe_mod_func_uint16_t_u_u((*g_50), ((safe_add_func_int32_t_s_s((safe_add_func_int16_t_s_s(0, ((((safe_mul_func_int16_t_s_s(g_54, (l_74 ^= (safe_sub_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(65534U, g_52)), l_73[1][2]))))) < p_18) != g_52) ^ 0))), l_73[1][2])) && p_17)))) ^ 0xBB41);
    }
    return p_18;
}



/* Points the l_46 entries at g_41 and returns p_23 converted to int16_t. The other parameters do
   not change the result. */
static int16_t  func_19(uint8_t  p_20, uint16_t  p_21, int32_t  p_22, int32_t  p_23)
{ 
    uint16_t *l_46[1][3];
    uint16_t **l_45;
    uint16_t ***l_47;
    int32_t *l_51;
    int i, j;
    l_45 = &l_46[0][0];
    l_47 = &l_45;
    l_51 = &g_52;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_46[i][j] = &g_41;
    }
    (*l_47) = l_45;
    g_48[1][0] = g_48[1][0];
    l_51 = &g_2;
    return p_23;
}





/* Must run before func_1 and before any pointer global is dereferenced, because the pointer chains
   noted at the declarations are built here. */
static void kx_set_globals(void)
{
    g_2 = 2;
    g_5 = 0U;
    g_41 = 0x2A0C;
    g_50 = &g_41;
    g_49 = &g_50;
    g_48[0][0] = &g_49;
    g_48[1][0] = &g_49;
    g_48[2][0] = &g_49;
    g_52 = 0x14325367;
    g_54 = 0x22CB;
    g_58 = &g_52;
    g_76 = 1;
    g_93 = 65529U;
    g_127 = 0x95F56426;
    g_134 = 0x5CD9;
    g_135[0] = 65532U;
    g_135[1] = 65532U;
    g_135[2] = 65532U;
    g_143 = &g_58;
    g_191 = 0x1E1822EB;
    g_277 = 0xCC214678;
    g_319[0][0] = 5U;
    g_319[0][1] = 5U;
    g_319[0][2] = 5U;
    g_319[0][3] = 5U;
    g_333[0] = (void*)0;
    g_333[1] = (void*)0;
    g_333[2] = (void*)0;
    g_333[3] = (void*)0;
    g_332 = &g_333[1];
    g_382[0] = &g_134;
    g_382[1] = &g_134;
    g_382[2] = &g_134;
    g_382[3] = &g_134;
    /* g_381 points at g_382[2], which, like every g_382 entry, holds &g_134. */
    g_381 = &g_382[2];
    g_393 = &g_143;
    g_392 = &g_393;
    /* g_397 and g_398 both point at g_319[0][1]. */
    g_397 = &g_319[0][1];
    g_398 = &g_319[0][1];
}

/* The order matters. Globals are set, stdout is routed, the CRC table is built, and func_1 updates
   the globals. Each integer global is then folded in a fixed sequence, so reordering the
   transparent_crc calls changes the printed checksum. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0 the index lines are skipped, and only the checksum line is
       printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_54, "g_54", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    transparent_crc(g_93, "g_93", print_hash_value);
    transparent_crc(g_127, "g_127", print_hash_value);
    transparent_crc(g_134, "g_134", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_135[i], "g_135[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_191, "g_191", print_hash_value);
    transparent_crc(g_277, "g_277", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_319[i][j], "g_319[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The XOR with all ones is the usual final CRC-32 complement. After func_1, the values that
       differ from their starting ones are g_2 = 0, g_5 = 4294967286, g_41 at its largest value,
       g_52 = 1 and g_127 = 39. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
