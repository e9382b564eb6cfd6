/* csmith seed 139, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits for UDRE0 in UCSR0A, then hands the byte to UDR0; reports success every time. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Becomes stdout once platform_main_begin installs it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without stdint.h the 16-bit names map onto int and unsigned int, so they are as wide as the
   target's int. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab; crc32_byte reads it by byte value. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Each entry is the byte value run through eight reflected shift steps, XORing 0xEDB88320 whenever
   the low bit is 1. Entry 0 stays 0 and entry 1 comes out as 0x77073096. */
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
    /* Preset to all ones before any byte is fed. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Example: from the preset 0xFFFFFFFF, the byte 0xFF gives index 0 and entry 0, so the
       register becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val's bytes least significant first; the name and flag are not read. */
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
    /* Turns on only the USART0 transmitter. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Hex output of the final register value. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts stay off, so the core does not wake from sleep_mode after printing. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 when the sum would leave the 32-bit range. Example: -2147483648 + -1 has si1 <
   -2147483648 - (-1) = -2147483647, so -2147483648 comes back. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No bound test. The sum is converted to the return type, so with a 16-bit type 65535 + 1 gives 0. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Guards a zero divisor and -32768 / -1; otherwise the quotient truncates toward zero. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* The same two guards for 32-bit values: a zero divisor, and -2147483648 / -1. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* A zero divisor returns the dividend. */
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

/* Refuses negative values, counts of 16 or more, and values above 32767 >> right, returning left
   for each. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Unsigned, so only the count range and the 65535 >> right bound are tested. Example: 0x4000 << 2
   is refused because 16384 exceeds 65535 >> 2 = 16383, so 0x4000 comes back. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Same rule with an unsigned count, which only needs its upper bound checked. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Zero divisor and -32768 % -1 return the dividend; otherwise the remainder follows the dividend's
   sign. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* 32-bit remainder with the same two guards. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* A zero divisor returns the dividend; otherwise it is a plain remainder. */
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

/* Checks by operand signs whether the product fits -32768..32767 and returns si1 if not. Example:
   181 * 181 passes because 32767 / 181 is 181, and yields 32761. 182 * 182 fails 182 > 180 and
   returns 182. */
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

/* Keeps only what fits the return type; with 16 bits that is the low half of the product. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values and counts outside 0..15 are returned unshifted. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* Unsigned count: only negative left and counts of 16 or more are refused. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Counts outside 0..15 return left unchanged. */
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

/* Returns si1 when the difference would leave -32768..32767. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit form of the same check. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps on underflow: 0 - 1 gives the largest uint32_t. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Unsigned negation wraps, so with 16 bits 1 becomes 0xFFFF and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Every g_ global is set by kx_set_globals. main checksums each one that is not a pointer. */
static int32_t g_2;
static int16_t g_29;
static int16_t g_31;
static int32_t g_33[4][2];
static uint32_t g_35;
static int16_t g_130;
static uint32_t g_157;
/* Aimed at g_33[2][0] by kx_set_globals. func_60 hands this pointer back, and func_1 reads and
   writes through it. */
static int32_t *g_158;
static uint8_t g_162;
static int32_t *g_176;
static uint32_t *g_187;
/* Points at g_29 after kx_set_globals. */
static int16_t *g_198;
static uint16_t g_200;
static int32_t ***g_214;
static uint16_t *g_273;
/* g_272[0] → g_273 → g_200 after kx_set_globals. */
static uint16_t **g_272[1];
static uint32_t g_290;
static uint32_t **g_294;
/* g_293 → g_294, which starts null. */
static uint32_t ***g_293;
static int16_t g_306;



static int32_t  func_1(void);
static uint8_t  func_9(uint32_t  p_10, uint32_t  p_11, int32_t  p_12, uint32_t  p_13, uint32_t  p_14);
static int32_t * func_56(int16_t * p_57, uint32_t  p_58, int32_t  p_59);
static int32_t * func_60(int32_t  p_61, int32_t * p_62, uint32_t  p_63, uint32_t  p_64, int32_t * p_65);




/* Sets up its locals, runs the g_2 loop and returns l_231; main ignores the result. */
static int32_t  func_1(void)
{ 
    int32_t l_5;
    int32_t l_47;
    int32_t l_48;
    int32_t l_49[4][3];
    uint32_t l_51;
    int16_t *l_160;
    uint32_t l_231;
    int16_t l_248;
    uint32_t **l_257;
    int32_t **l_267;
    uint32_t l_268;
    int16_t l_289[1][1];
    uint16_t l_327[3][3];
    uint16_t l_332;
    int i, j;
    l_5 = 0x7689351F;
    l_47 = 8;
    l_48 = (-1);
    l_49[0][0] = (-6);
    l_49[0][1] = (-6);
    l_49[0][2] = (-6);
    l_49[1][0] = 1;
    l_49[1][1] = 1;
    l_49[1][2] = 1;
    l_49[2][0] = (-6);
    l_49[2][1] = (-6);
    l_49[2][2] = (-6);
    l_49[3][0] = 1;
    l_49[3][1] = 1;
    l_49[3][2] = 1;
    l_51 = 3U;
    l_160 = &g_130;
    l_231 = 0xB7B9C365;
    l_248 = 0;
    l_257 = &g_187;
    l_267 = &g_176;
    l_268 = 4294967295U;
    l_327[0][0] = 0x3C5F;
    l_327[0][1] = 0x190A;
    l_327[0][2] = 0x3C5F;
    l_327[1][0] = 0U;
    l_327[1][1] = 0U;
    l_327[1][2] = 0U;
    l_327[2][0] = 0x3C5F;
    l_327[2][1] = 0x190A;
    l_327[2][2] = 0x3C5F;
    l_332 = 1U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_289[i][j] = (-5);
    }
    /* g_2 starts at 3, which fails g_2 >= 7, so the body is skipped. func_1 leaves g_2 at 3 and
       returns l_231's starting value 0xB7B9C365. */
    for (g_2 = 3; (g_2 >= 7); ++g_2)
    { 
        int32_t l_17[4][2];
        int32_t l_40[1];
        uint32_t l_75;
        int32_t l_161;
        int16_t *l_201[2][3];
        uint8_t l_211;
        int32_t *l_215;
        int32_t *l_216;
        int32_t *l_217;
        int32_t *l_218;
        int32_t *l_219;
        int32_t *l_220;
        int32_t *l_221;
        int32_t *l_222;
        int32_t *l_223;
        int32_t *l_224;
        int32_t *l_225;
        int32_t *l_226;
        int32_t *l_227;
        int32_t *l_228;
        int32_t *l_229;
        int32_t *l_230[1][3];
        uint16_t *l_246;
        uint16_t l_247;
        int32_t l_263;
        uint16_t **l_274[2][3];
        uint32_t l_282;
        uint32_t l_323;
        uint32_t **l_326;
        uint16_t l_328;
        int i, j;
        l_17[0][0] = 1;
        l_17[0][1] = 1;
        l_17[1][0] = 1;
        l_17[1][1] = 1;
        l_17[2][0] = 1;
        l_17[2][1] = 1;
        l_17[3][0] = 1;
        l_17[3][1] = 1;
        l_75 = 0U;
        l_161 = 0xFD85A3CD;
        l_201[0][0] = (void*)0;
        l_201[0][1] = &g_29;
        l_201[0][2] = &g_29;
        l_201[1][0] = (void*)0;
        l_201[1][1] = &g_29;
        l_201[1][2] = &g_29;
        l_211 = 0x22;
        l_215 = &l_47;
        l_216 = &l_47;
        l_217 = (void*)0;
        l_218 = &l_48;
        l_219 = (void*)0;
        l_220 = &l_47;
        l_221 = &g_33[3][0];
        l_222 = &l_47;
        l_223 = &g_33[1][1];
        l_224 = &l_17[3][0];
        l_225 = &g_33[3][0];
        l_226 = &g_33[3][0];
        l_227 = &l_48;
        l_228 = &l_48;
        l_229 = &l_17[1][1];
        l_246 = &g_200;
        l_247 = 0x2773;
        l_263 = (-1);
        l_282 = 0x1FE60BA3;
        l_323 = 0x657B57F0;
        l_326 = &g_187;
        l_328 = 65535U;
        for (i = 0; i < 1; i++)
            l_40[i] = 0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_230[i][j] = &l_49[0][0];
        }
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_274[i][j] = &g_273;
        }
        /* l_5 is a non-zero constant, so this branch is taken; l_6 is 0, so its break does not
           fire. */
        if (l_5)
        { 
            int32_t l_6;
            int16_t *l_34[3][4];
            int32_t l_50;
            int32_t *l_74;
            int32_t **l_159[4][1];
            int i, j;
            l_6 = 0;
            l_34[0][0] = &g_29;
            l_34[0][1] = &g_29;
            l_34[0][2] = (void*)0;
            l_34[0][3] = &g_29;
            l_34[1][0] = (void*)0;
            l_34[1][1] = &g_29;
            l_34[1][2] = (void*)0;
            l_34[1][3] = (void*)0;
            l_34[2][0] = &g_29;
            l_34[2][1] = &g_29;
            l_34[2][2] = &g_29;
            l_34[2][3] = &g_29;
            l_50 = 0x1B2A1255;
            l_74 = &l_47;
            l_159[0][0] = (void*)0;
            l_159[1][0] = (void*)0;
            l_159[2][0] = (void*)0;
            l_159[3][0] = (void*)0;
            if (l_6)
                break;
            /* The comma operators make the test -3, so it is always true. On the way, g_35 is set
               to 9, because the inner comma drops func_9's result. The shifted 0 compared with 1U
               contributes only side effects. */
            if ((((safe_lshift_func_uint16_t_u_s(0U, (g_35 = (func_9(((g_2 <= (safe_div_func_uint16_t_u_u((g_2 & ((((l_17[1][1] != (safe_rshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s((l_6 , 0U), g_2)), g_2))) == g_2) , 0x8FF8CD3B) , g_2)), l_17[1][1]))) , 0x4CE34AAF), l_6, l_6, g_2, g_2) , 9)))) == 1U) , (-3)))
            { 
                int32_t *l_36;
                int32_t l_37;
                int32_t *l_38;
                int32_t *l_39;
                int32_t *l_41;
                int32_t *l_42;
                int32_t *l_43;
                int32_t *l_44;
                int32_t *l_45;
                int32_t *l_46[2];
                int i;
                l_36 = &l_17[1][1];
                l_37 = 0x46C64E71;
                l_38 = &g_33[3][0];
                l_39 = &l_37;
                l_41 = &g_33[1][1];
                l_42 = &g_33[3][0];
                l_43 = &l_37;
                l_44 = &g_33[3][0];
                l_45 = &l_37;
                for (i = 0; i < 2; i++)
                    l_46[i] = &l_17[1][1];
                /* l_51 drops from 3 to 2. */
                --l_51;
            }
            else
            { 
                int32_t *l_55;
                int32_t **l_54;
                l_55 = &g_33[0][0];
                l_54 = &l_55;
                (*l_54) = &l_17[0][0];
                /* continue resumes the g_2 loop and skips the func_56 call below. */
                if (g_33[3][0])
                    continue;
            }
            /* func_60's result goes to g_158 and func_56's to g_176. func_9's result, always 0, is
               written to l_47 through l_74. func_56 ignores its arguments, so g_176 becomes
               &g_33[0][1] whatever they compute. */
            g_176 = func_56(l_34[0][3], (l_40[0] > (g_162 ^= (l_161 = ((((*l_74) = func_9(l_17[1][1], (8 == (((g_158 = func_60(((l_49[1][0] = (((safe_mod_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s((safe_div_func_int32_t_s_s(((*l_74) = ((g_29 ^ 1) , 0x26972581)), g_31)), 3)), g_33[0][1])), g_33[1][0])) & 1U) > 4294967295U)) , g_2), &g_33[2][1], l_75, g_2, &g_33[0][1])) == &g_2) , 0x3864CD2C)), g_2, g_2, l_5)) , l_160) == (void*)0)))), l_40[0]);
        }
        else
        { 
            uint32_t *l_188;
            int32_t l_189;
            int32_t l_190;
            int32_t l_191;
            l_188 = &l_51;
            l_189 = (-1);
            l_190 = 0x83C1152C;
            l_191 = (-1);
            /* The body ends with return *g_158, so it runs at most once. Before that, 1 is written
               through g_158, because (void*)0 != &l_51 is true. */
            for (g_31 = 0; (g_31 > (-17)); g_31--)
            { 
                int32_t *l_179;
                uint32_t *l_186;
                uint32_t **l_185[1];
                int i;
                l_179 = &l_48;
                l_186 = &g_157;
                for (i = 0; i < 1; i++)
                    l_185[i] = &l_186;
                (*l_179) |= ((*g_158) = ((void*)0 != &l_51));
                l_48 = 1;
                /* g_187 is replaced by func_60's result (g_158). g_130 receives the saturating
                   32-bit difference through l_160. */
                l_191 |= (((((safe_unary_minus_func_uint16_t_u((*l_179))) <= ((*l_160) = (safe_sub_func_int32_t_s_s(((((safe_sub_func_int16_t_s_s((-1), (((-9) > ((g_187 = func_60((*l_179), &g_33[3][0], l_40[0], l_75, &l_17[1][1])) == l_188)) <= l_5))) & l_189) , (*g_158)) & (-1)), 0x101AC126)))) || l_190) || 1) ^ (*l_179));
                return (*g_158);
            }
        }
        /* g_162 starts at 10, which fails != 10, so the body is skipped and g_162 stays 10. */
        for (g_162 = 10; (g_162 != 10); g_162 = safe_add_func_uint32_t_u_u(g_162, 7))
        { 
            uint16_t *l_199;
            int32_t l_203;
            int32_t l_205;
            int32_t **l_213;
            int32_t ***l_212[1];
            int i;
            l_199 = &g_200;
            l_203 = 0;
            l_205 = 1;
            l_213 = &g_176;
            for (i = 0; i < 1; i++)
                l_212[i] = &l_213;
            /* -30 never equals 7, so this inner body does not run. */
            for (g_31 = (-30); (g_31 == 7); g_31++)
            { 
                int16_t **l_197;
                int32_t *l_204[3];
                uint16_t l_206;
                int i;
                l_197 = &l_160;
                l_206 = 0xF549;
                for (i = 0; i < 3; i++)
                    l_204[i] = &l_161;
                l_205 ^= (((!(((g_198 = ((*l_197) = &g_130)) != ((l_199 == &g_200) , l_201[1][0])) == ((!l_203) | g_33[3][0]))) , 0) && l_203);
                if ((*g_158))
                    continue;
                if (l_75)
                    continue;
                l_161 = (l_17[0][1] = ((((((*g_187) && 2) , ((*g_158) = l_47)) > (((((l_206 < ((((safe_rshift_func_int16_t_s_s((safe_mod_func_int16_t_s_s(1, 0x9F41)), l_211)) , (*g_198)) , l_212[0]) == g_214)) | (*g_198)) || 1U) || (-8)) != (*g_198))) == 1) == (*g_198)));
            }
        }
        l_231++;
        /* && orders the two writes to g_200 through l_246: first 0x436A, then 0, since &g_198 is
           never null. */
        if ((safe_sub_func_uint32_t_u_u(((safe_add_func_int32_t_s_s(((((g_157 == ((safe_lshift_func_int16_t_s_u((*g_198), 15)) & ((safe_mod_func_int32_t_s_s(((safe_mul_func_uint16_t_u_u(((((-2) && (safe_mul_func_int16_t_s_s((((*l_246) = 0x436A) && ((*l_246) = ((void*)0 == &g_198))), g_31))) && l_231) , 0xE02B), 0x188D)) > l_5), l_247)) < (*g_198)))) , l_248) > 4294967295U) , (-2)), (*g_187))) < l_47), l_48)))
        { 
            uint32_t *l_262;
            int32_t l_264;
            l_262 = &g_35;
            l_264 = 0xC4B0136A;
            /* The value written to g_35 through l_262 is 0: any value % 1U is 0, and 7 <= 0 is
               false. */
            if ((safe_rshift_func_int16_t_s_u((0x55BF & (safe_lshift_func_int16_t_s_u((safe_mod_func_int32_t_s_s((((safe_div_func_uint32_t_u_u(((void*)0 == l_257), (((*l_262) = (7 <= (safe_mod_func_uint16_t_u_u((*l_225), 1U)))) , l_231))) & l_263) || l_49[1][0]), (*l_228))), 0))), g_31)))
            { 
                int32_t **l_265;
                int32_t **l_266;
                l_265 = (void*)0;
                l_266 = &l_218;
                (*l_266) = func_56(l_201[1][0], l_264, (*g_158));
                (*l_266) = &g_33[1][1];
                (*l_267) = func_60(((((*g_198) = (&l_264 != ((*l_266) = &l_264))) , &l_222) != l_267), &l_161, g_33[2][1], l_268, &l_264);
            }
            else
            { 
                uint16_t l_269[4];
                int i;
                l_269[0] = 0xE925;
                l_269[1] = 0xE925;
                l_269[2] = 0xE925;
                l_269[3] = 0xE925;
                ++l_269[0];
            }
            /* A non-zero l_47 leaves the g_2 loop. */
            if (l_47)
                break;
            /* Copies g_272[0], which is &g_273, into l_274[1][2]. */
            l_274[1][2] = g_272[0];
            if ((*g_158))
                break;
        }
        else
        { 
            int16_t l_285;
            uint16_t *l_286;
            int32_t l_309[4];
            uint8_t l_313;
            int i;
            l_285 = 0xA5F3;
            l_286 = &g_200;
            l_309[0] = 1;
            l_309[1] = 1;
            l_309[2] = 1;
            l_309[3] = 1;
            l_313 = 5U;
            (*l_267) = (((safe_rshift_func_int16_t_s_s(0x6EFE, (((((safe_add_func_uint16_t_u_u(((((*g_198) == (~(((g_31 = (safe_mod_func_uint16_t_u_u(l_282, (safe_mul_func_int16_t_s_s(l_285, (*g_198)))))) <= (*g_198)) > l_285))) >= l_285) >= l_285), (*l_221))) , (*l_225)) , l_286) == l_286) , (*g_198)))) , g_157) , &g_33[3][0]);
            /* l_231 is reset to 0 and the == 10 test fails, so the body is skipped and l_231 stays
               0. */
            for (l_231 = 0; (l_231 == 10); ++l_231)
            { 
                uint32_t ****l_295;
                int32_t l_302;
                int16_t * l_305;
                int16_t * *l_304;
                int16_t * **l_303;
                int16_t **l_308;
                int16_t ***l_307;
                l_295 = &g_293;
                l_302 = 2;
                l_305 = &g_306;
                l_304 = &l_305;
                l_303 = &l_304;
                l_308 = &g_198;
                l_307 = &l_308;
                g_290--;
                (*l_295) = g_293;
                (*l_226) = ((((*l_160) = (*g_198)) && ((((safe_rshift_func_uint16_t_u_u(((*l_286) = (safe_add_func_int32_t_s_s(((((safe_lshift_func_uint16_t_u_u(l_302, 5)) , (((*l_303) = &g_198) == ((*l_307) = &g_198))) ^ (-1)) & (*g_198)), l_285))), 9)) , (*l_228)) >= (*l_218)) ^ (**l_267))) >= 1);
            }
            if ((*g_176))
            { 
                int32_t l_310[2][2];
                int32_t l_311;
                int32_t l_312[3];
                int i, j;
                l_311 = 1;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_310[i][j] = 0xC792F72F;
                }
                for (i = 0; i < 3; i++)
                    l_312[i] = (-1);
                l_313++;
            }
            else
            { 
                uint8_t l_316;
                l_316 = 0x41;
                (*l_227) ^= l_316;
                l_327[2][2] ^= (safe_div_func_uint16_t_u_u(((((safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(((**l_267) || (l_323 && (safe_mod_func_int32_t_s_s(l_309[2], (*l_228))))), ((*l_286) = (((void*)0 == l_326) == 0x8878A97C)))), 0x0EAC)) & l_316) != (*l_220)) , 0x1A6F), 0x64D5));
                /* l_328 goes from 65535 to 65534. */
                l_328--;
                if ((*g_158))
                    continue;
            }
            if ((*g_176))
            { 
                uint32_t *l_331;
                l_331 = &g_157;
                (*l_267) = func_56(&g_306, (l_309[2] && ((((**l_257) = ((((*g_273) , (*l_326)) == l_331) > 8U)) >= (*l_215)) || 9)), (**l_267));
                if ((**l_267))
                    break;
                if ((*g_176))
                    break;
            }
            else
            { 
                (*l_220) = ((void*)0 != (*l_326));
                if ((*g_176))
                    continue;
                (*l_267) = &l_309[2];
                /* l_332 falls from 1 to 0. */
                l_332--;
            }
        }
    }
    return l_231;
}



/* Ignores p_11 to p_14. g_29 is set to 1 (2U != 1U). The shifted p_10 joined with && gives 0 or 1,
   and shifting that right by 13 gives 0. So g_31 and g_33[3][0] both become 0 and the result is
   always 0. */
static uint8_t  func_9(uint32_t  p_10, uint32_t  p_11, int32_t  p_12, uint32_t  p_13, uint32_t  p_14)
{ 
    int16_t *l_28;
    int16_t *l_30;
    int32_t *l_32;
    l_28 = &g_29;
    l_30 = &g_31;
    l_32 = &g_33[3][0];
    (*l_32) = (safe_lshift_func_int16_t_s_u(((*l_30) = (safe_rshift_func_int16_t_s_u(((safe_rshift_func_int16_t_s_s(p_10, ((*l_28) = (2U != 1U)))) && 0x5AD33D2A), 13))), 11));
    return g_31;
}



/* Reads none of its parameters. Only locals change, and it returns &g_33[0][1] every time. */
static int32_t * func_56(int16_t * p_57, uint32_t  p_58, int32_t  p_59)
{ 
    int32_t *l_163;
    int32_t *l_164;
    int32_t *l_165;
    int32_t *l_166;
    int32_t *l_167;
    int32_t *l_168;
    int32_t *l_169;
    int32_t *l_170;
    int32_t *l_171;
    int32_t *l_172[4];
    uint16_t l_173;
    int i;
    l_163 = &g_33[2][1];
    l_164 = &g_33[0][1];
    l_165 = &g_33[3][0];
    l_166 = (void*)0;
    l_167 = &g_33[1][0];
    l_168 = &g_33[3][0];
    l_169 = &g_33[1][1];
    l_170 = (void*)0;
    l_171 = (void*)0;
    l_172[0] = &g_33[3][1];
    l_172[1] = &g_33[3][1];
    l_172[2] = &g_33[3][1];
    l_172[3] = &g_33[3][1];
    l_173 = 0x6624;
    ++l_173;
    return l_164;
}



/* g_35 is reset to 0, which fails g_35 >= 40, so the loop is skipped and g_158 is returned as it
   was. No parameter is read on that path. */
static int32_t * func_60(int32_t  p_61, int32_t * p_62, uint32_t  p_63, uint32_t  p_64, int32_t * p_65)
{ 
    uint16_t l_99;
    int32_t l_108;
    int32_t l_109[2][4];
    int32_t l_113;
    uint32_t l_129;
    uint32_t l_140;
    int32_t ***l_143;
    uint8_t l_154;
    int i, j;
    l_99 = 65529U;
    l_108 = 0;
    l_109[0][0] = 0x35D3F9A7;
    l_109[0][1] = 0x35D3F9A7;
    l_109[0][2] = 0x35D3F9A7;
    l_109[0][3] = 0x35D3F9A7;
    l_109[1][0] = 0x35D3F9A7;
    l_109[1][1] = 0x35D3F9A7;
    l_109[1][2] = 0x35D3F9A7;
    l_109[1][3] = 0x35D3F9A7;
    l_113 = (-1);
    l_129 = 4294967291U;
    l_140 = 0x3B505883;
    l_143 = (void*)0;
    l_154 = 254U;
    for (g_35 = 0; (g_35 >= 40); g_35++)
    { 
        int32_t l_92;
        int32_t l_100;
        int32_t l_110;
        int32_t l_111;
        int32_t l_112;
        int32_t l_114;
        uint16_t l_115[4][1];
        int16_t l_128;
        int32_t l_138[3][2];
        int i, j;
        l_92 = 0x285A49BC;
        l_100 = 1;
        l_110 = 5;
        l_111 = 0x8204A9F0;
        l_112 = (-4);
        l_114 = 0x91527EC9;
        l_115[0][0] = 0x4045;
        l_115[1][0] = 0x7FF3;
        l_115[2][0] = 0x4045;
        l_115[3][0] = 0x7FF3;
        l_128 = 0xD5E3;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 2; j++)
                l_138[i][j] = 0x3D636BB8;
        }
        /* Writes 0 or 1 (g_29 < *p_62) into g_33[3][0]; the following % 1U always yields 0. */
        if (((l_100 = (safe_mul_func_int16_t_s_s(((safe_div_func_uint16_t_u_u(0x9072, (safe_mul_func_int16_t_s_s(1, (p_61 != (((safe_div_func_int32_t_s_s((((safe_add_func_int32_t_s_s(((safe_div_func_int32_t_s_s(((safe_sub_func_uint32_t_u_u(l_92, (safe_rshift_func_int16_t_s_s((((((safe_div_func_int16_t_s_s(((safe_mod_func_int32_t_s_s((g_33[3][0] = (g_29 < (*p_62))), 1U)) || g_2), g_2)) || g_33[3][0]) , l_92) && p_64) || l_99), 15)))) <= g_2), 0xEB7CA390)) <= g_35), g_2)) != 0x95444D7D) & g_31), p_64)) < p_63) || 0x70C8)))))) == 0xA713), 0))) <= (-1)))
        { 
            /* l_100 starts at 0, which fails > 15, so this return is not reached from here. */
            for (l_100 = 0; (l_100 > 15); l_100 = safe_add_func_uint16_t_u_u(l_100, 1))
            { 
                int32_t *l_104;
                int32_t **l_103;
                int32_t ***l_105;
                l_104 = (void*)0;
                l_103 = &l_104;
                l_105 = &l_103;
                (*l_103) = p_65;
                (*l_105) = &p_65;
                return &g_33[0][1];
            }
        }
        else
        { 
            int32_t *l_106;
            int32_t *l_107[2][2];
            uint32_t *l_152;
            uint32_t *l_153[2];
            uint16_t *l_155;
            uint16_t *l_156;
            int i, j;
            l_106 = &g_33[3][0];
            l_152 = (void*)0;
            l_155 = (void*)0;
            l_156 = &l_115[3][0];
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 2; j++)
                    l_107[i][j] = &g_33[1][0];
            }
            for (i = 0; i < 2; i++)
                l_153[i] = &l_129;
            ++l_115[1][0];
            /* l_110 starts at 9, which never equals -25. */
            for (l_110 = 9; (l_110 == (-25)); l_110 = safe_sub_func_int16_t_s_s(l_110, 9))
            { 
                int32_t l_127;
                int16_t *l_131;
                int16_t **l_132;
                int32_t l_134;
                int32_t l_135;
                int32_t l_136;
                int32_t l_137;
                int32_t l_139;
                l_127 = 0x907E6BEB;
                l_131 = (void*)0;
                l_132 = &l_131;
                l_134 = 0x4EFABF27;
                l_135 = (-1);
                l_136 = 0xD89702E9;
                l_137 = 0x466BB0A5;
                l_139 = 7;
                g_130 = (p_61 , ((~p_61) != (((safe_mod_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((p_61 & ((*l_106) &= (safe_lshift_func_uint16_t_u_s((((((0xEA88DA45 || 8U) | l_127) > l_112) >= g_35) | l_128), 13)))), l_127)), (-1))) <= p_61) , l_129)));
                (*p_62) |= (p_64 < (((*l_132) = l_131) == ((~g_130) , &g_29)));
                --l_140;
            }
            /* p_64 becomes 0, since &p_65 is never null. g_29 is written only when *p_65 is 0,
               because || stops early otherwise. g_157 gains a 0-or-1 comparison result. */
            g_157 |= (((l_143 != l_143) , ((!((*l_156) = (((safe_sub_func_int16_t_s_s(((+g_35) , ((safe_mul_func_uint16_t_u_u(((p_64 = ((((*p_65) || ((g_29 = (safe_sub_func_int16_t_s_s(p_63, 0x3B9B))) & (*l_106))) , &p_65) == (void*)0)) & g_31), p_63)) , (*l_106))), 0)) & l_108) , l_154))) , g_33[3][1])) > g_33[2][0]);
            if ((*p_62))
                break;
        }
        /* Any pass that gets this far returns &g_33[0][1]. */
        return &g_33[0][1];
    }
    return g_158;
}





/* Must run before func_1, which dereferences g_158, g_187 and g_198. */
static void kx_set_globals(void)
{
    g_2 = (-1);
    g_29 = 7;
    g_31 = (-1);
    g_33[0][0] = 1;
    g_33[0][1] = 1;
    g_33[1][0] = 1;
    g_33[1][1] = 1;
    g_33[2][0] = 1;
    g_33[2][1] = 1;
    g_33[3][0] = 1;
    g_33[3][1] = 1;
    g_35 = 5U;
    g_130 = 0x60E4;
    g_157 = 0x54630199;
    g_158 = &g_33[2][0];
    g_162 = 1U;
    g_176 = (void*)0;
    g_187 = &g_157;
    g_198 = &g_29;
    g_200 = 0xF952;
    g_214 = (void*)0;
    g_273 = &g_200;
    g_272[0] = &g_273;
    g_290 = 0U;
    g_294 = (void*)0;
    g_293 = &g_294;
    g_306 = 8;
}

/* Globals are set first, then the UART, then crc32_gentab, which must precede every
   transparent_crc call. print_hash_value is 0, so no index lines are printed. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Each global is fed in a fixed order, g_33 row by row; any change to that order alters the
       printed checksum. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_33[i][j], "g_33[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_35, "g_35", print_hash_value);
    transparent_crc(g_130, "g_130", print_hash_value);
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_162, "g_162", print_hash_value);
    transparent_crc(g_200, "g_200", print_hash_value);
    transparent_crc(g_290, "g_290", print_hash_value);
    transparent_crc(g_306, "g_306", print_hash_value);
    /* XOR with all ones finishes the CRC-32 before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
