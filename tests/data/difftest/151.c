/* csmith seed 151, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A shows the USART data register is empty, then writes the
   character to UDR0. It returns 0 for every character, so stdio counts each one as written. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Wraps kx_putc as a write-only stdio stream; platform_main_begin points stdout at it, so printf
   output leaves through USART0. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers, these typedefs supply the fixed-width names that the rest of the
   program uses. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds one CRC-32 remainder per byte value. crc32_gentab must fill it before the first crc32_byte
   call, or every lookup reads zero. */
uint32_t crc32_tab[256];
/* Running CRC state. crc32_gentab seeds it to all ones, crc32_byte updates it, and main XORs it
   with all ones again to produce the printed checksum. */
uint32_t crc32_context;

/* Builds the table with the reflected polynomial 0xEDB88320 and also resets the running state, so
   it must run before any value is hashed. For example, i = 128 shifts right seven times with a
   zero low bit down to 1, and the eighth step gives (1 >> 1) ^ 0xEDB88320, so crc32_tab[128] is
   0xEDB88320. For i = 0 every step just shifts, so crc32_tab[0] is 0. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* There are eight steps, one per bit of the byte. Each shifts right and folds in the
           polynomial when the bit shifted out was 1. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Seeds the state with all ones, so leading zero bytes still change the result. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Drops the low byte of the state and XORs in the table entry chosen by that byte XOR b. The
       mask keeps only the 24 bits left after the shift. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the running CRC as four bytes, lowest first, so the checksum depends on both the
   values and the order main passes them in. vname and flag do not enter the result. A signed -1
   converts to uint32_t with its low four bytes all 0xFF. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, turns on the USART0 transmitter and redirects stdout to kx_out; it must run before the
   first printf. On other builds it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex, then on AVR halts the CPU. */
void platform_main_end(uint32_t crc, int flag)
{
    /* The l length modifier matches uint32_t as unsigned long in the typedef above. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, sleep_mode parks the CPU once the checksum line has been handed to
       the USART. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the true sum would exceed 32767 or fall below -32768. Each bound is
   tested by subtracting si2 from the limit, so the test itself cannot overflow. For example, 30000
   + 5000 fails 30000 <= 27767, so the result is 30000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Uses the same rule as the 16-bit add, with the int32_t limits. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps modulo the type's width, so no guard is needed. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, and -32768 / -1 (whose result, 32768, does not fit), both return the dividend
   unchanged. */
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

/* Unsigned division can only fail on a zero divisor, which returns si1. */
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

/* Returns left unchanged for a negative left, a shift outside 0..15, or any shift that would carry
   a bit past 32767. For example, left 0x4000 with right 1 exceeds 32767 >> 1 = 16383, so 0x4000
   comes back. */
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

/* Rejects negative or oversized shift counts and any left above 65535 >> right. For example,
   0x8000 shifted by 1 exceeds 32767 and is returned as is. The cast makes the shift an unsigned
   operation. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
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

/* Uses the same guards as division, since -32768 % -1 comes from the division that overflows. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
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
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Splits on the operands' signs and compares si1 or si2 with a limit divided by the other operand,
   so the product is only formed once it fits. For example, 200 * 200 fails 200 <= 32767 / 200 =
   163 and returns 200. */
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

/* Multiplies in unsigned int, so an oversized product wraps, and the return converts it to
   uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned unchanged, as is any count outside 0..15. Otherwise the result is an
   ordinary right shift of a non-negative value. */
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

/* Unsigned right shifts only need the count checked against 0..15. */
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

/* A negative si2 can push the difference above 32767, and a positive si2 can push it below -32768;
   either case returns si1. For example, 30000 - (-5000) fails 30000 <= 27767 and yields 30000. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned subtraction wraps, so 0 - 1 gives the largest value of the type. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negating the most negative int32_t has no representable result, so that input is returned as is. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Negation of an unsigned value wraps, so 1 becomes the largest value of the type. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* None of the globals has an initialiser; kx_set_globals gives each one its value before func_1
   runs. */
static int32_t g_3;
static int16_t g_51[3];
static int16_t g_69;
static uint16_t g_71;
/* Target of many writes through *g_88. It starts at &g_3, and func_11 and func_27 reassign it. */
static int32_t *g_88;
static int32_t g_90[3];
static int32_t g_108;
static uint32_t g_111;
static int32_t g_121;
/* Points at g_71 after kx_set_globals, so every write through *g_127 changes g_71. */
static uint16_t *g_127;
static uint16_t **g_126[4];
static uint32_t g_176[2][2];
static int16_t g_185;
static int16_t g_187;
/* Points at g_187, which supplies most of the shift counts and operands read as *g_186. */
static int16_t *g_186;
static uint8_t g_194;
static int32_t **g_216;
/* Points at g_216, which starts null. func_11 compares against it without dereferencing it. */
static int32_t ***g_215;
static int32_t g_244;
static uint32_t g_245;
static int32_t g_248;
static int32_t g_250;
static uint16_t g_251;
static uint32_t g_347;



static int32_t  func_1(void);
static uint32_t  func_11(uint16_t  p_12, uint16_t  p_13, uint32_t  p_14, int32_t  p_15);
static int32_t  func_27(uint32_t  p_28, int32_t  p_29);
static int32_t  func_30(uint32_t  p_31, uint8_t  p_32, int16_t  p_33, uint16_t  p_34, int16_t  p_35);




/* Sets its locals, then returns from the first pass of the g_3 loop. */
static int32_t  func_1(void)
{ 
    int32_t l_2[2][1];
    int32_t l_16;
    int32_t l_22;
    int32_t *l_349[1][3];
    uint16_t l_350;
    uint8_t l_353[2];
    uint32_t l_354;
    int32_t l_365;
    uint32_t *l_366;
    uint32_t l_367[4];
    uint32_t l_368;
    uint32_t l_369;
    uint8_t l_370;
    int i, j;
    l_16 = 0xBB4AAD9D;
    l_22 = 0xE136DC99;
    l_350 = 65529U;
    l_354 = 1U;
    l_365 = (-1);
    l_366 = &g_176[1][1];
    l_367[0] = 1U;
    l_367[1] = 1U;
    l_367[2] = 1U;
    l_367[3] = 1U;
    l_368 = 8U;
    l_369 = 4294967287U;
    l_370 = 251U;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_2[i][j] = 0x3198A8F9;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_349[i][j] = &l_2[0][0];
    }
    for (i = 0; i < 2; i++)
        l_353[i] = 255U;
    /* The loop stores 0 into g_3, which passes g_3 >= 0, so the body runs and returns 0x5F36 at
       once. g_3 is therefore 0 when main hashes it, and no other global has changed since
       kx_set_globals. */
    for (g_3 = 0; (g_3 >= 0); g_3 -= 1)
    { 
        uint16_t l_4;
        l_4 = 0x5F36;
        return l_4;
    }
    l_350 = ((safe_lshift_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(((func_11(l_16, g_3, (safe_unary_minus_func_uint16_t_u((safe_sub_func_uint32_t_u_u((g_3 > (((safe_div_func_uint16_t_u_u(1U, 5U)) & 1U) <= g_3)), g_3)))), l_22) & 0x5DDA5404) & l_16), 5)), 0x38E6)), l_22)) ^ l_22);
    l_369 = (safe_sub_func_uint16_t_u_u(l_353[0], (l_354 , ((safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s((((*g_186) & (0x40B8 <= (safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s((((*l_366) |= ((*g_127) | l_365)) <= g_51[0]), l_367[0])) , g_248), g_187)), (*g_127))))) > (*g_127)), l_368)), 65535U)) != 1U))));
    return l_370;
}



/* Mixes its arguments with globals through the checked arithmetic helpers, writing through g_88,
   g_127 and g_186, and returns a global converted to uint32_t. */
static uint32_t  func_11(uint16_t  p_12, uint16_t  p_13, uint32_t  p_14, int32_t  p_15)
{ 
    int32_t l_36;
    int32_t l_168;
    int32_t l_170;
    int32_t l_173[1];
    uint8_t *l_193;
    uint8_t l_285;
    uint16_t l_306;
    uint16_t l_314;
    int16_t **l_344;
    int16_t *l_345;
    uint32_t *l_346;
    int32_t *l_348;
    int i;
    l_36 = 0x75CF8B87;
    l_168 = 0x73268F27;
    l_170 = 0x6E85A4DA;
    l_193 = &g_194;
    l_285 = 1U;
    l_306 = 65535U;
    l_314 = 0x4DF3;
    l_344 = &g_186;
    l_345 = &g_51[2];
    l_346 = &g_347;
    l_348 = &l_168;
    for (i = 0; i < 1; i++)
        l_173[i] = 0x09EE3F61;
    /* p_13 starts at 18, which fails p_13 > 36, so the body is skipped and p_13 keeps 18. */
    for (p_13 = 18; (p_13 > 36); p_13++)
    { 
        int16_t l_45;
        int32_t *l_140;
        int32_t **l_162;
        int32_t l_171;
        int32_t l_172;
        int32_t l_174;
        int32_t l_175;
        int16_t *l_184;
        int16_t **l_183[1];
        int32_t * *l_188;
        int i;
        l_45 = 0;
        l_140 = &g_108;
        l_162 = &g_88;
        l_171 = 0x5B779334;
        l_172 = 0xE48B9422;
        l_174 = 0xF9D31CE9;
        l_175 = 0;
        l_184 = &g_185;
        l_188 = (void*)0;
        for (i = 0; i < 1; i++)
            l_183[i] = &l_184;
    }
    /* A nonzero p_12 takes the branch that ORs a folded value into l_173[0]. Zero takes the branch
       that works through g_88, g_127 and g_194. */
    if (p_12)
    { 
        int32_t **l_203;
        int32_t ***l_202;
        int16_t l_204;
        int32_t *l_205;
        l_203 = (void*)0;
        l_202 = &l_203;
        l_204 = 0x69A3;
        l_205 = &l_173[0];
        (*l_205) |= ((!(safe_mod_func_int16_t_s_s(((((safe_lshift_func_uint16_t_u_u((p_12 = ((safe_lshift_func_int16_t_s_u((*g_186), (l_202 != &l_203))) , 0x8ABD)), 6)) || (l_204 & g_3)) || p_12) ^ p_14), 65532U))) ^ l_168);
    }
    else
    { 
        int32_t l_217;
        int32_t ***l_229;
        int32_t *l_232;
        int32_t **l_234;
        int32_t l_249;
        int32_t *l_317;
        l_217 = (-1);
        l_229 = &g_216;
        l_232 = &l_173[0];
        l_234 = &g_88;
        l_249 = 0x7B670F1B;
        l_317 = &g_250;
        /* Computing this mask also stores into *g_127 and ORs a product into g_176[1][0]. If the
           divisor works out to 0, safe_mod_func_uint32_t_u_u returns 0x16F2BD89 and l_173[0] is
           ANDed with that. */
        l_173[0] &= (safe_mod_func_uint32_t_u_u(0x16F2BD89, (safe_mul_func_int16_t_s_s((safe_unary_minus_func_uint16_t_u(((((((g_176[1][0] |= (safe_mul_func_uint16_t_u_u(((*g_127) = (safe_add_func_uint16_t_u_u(1U, (((g_71 & ((void*)0 != g_215)) , &g_176[1][0]) != &p_14)))), 9U))) <= p_14) | l_217) < p_15) >= (-1)) < (*g_88)))), 65535U))));
        /* Every path through the body returns, so only the pass with g_194 = 0 ever runs. */
        for (g_194 = 0; (g_194 <= 2); g_194 += 1)
        { 
            int16_t *l_228;
            int i;
            l_228 = &g_69;
            /* The outer comparison tests l_229 against &g_216, which l_229 already holds, so it is
               always 1 and p_15 has its low bit flipped. On the way, g_69 is set to 0xEE3C. */
            p_15 ^= (((0xF369DC22 && ((safe_div_func_int16_t_s_s((&p_14 == ((safe_add_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((safe_add_func_int16_t_s_s(0x3FFA, g_90[g_194])), (safe_div_func_int16_t_s_s(((*l_228) = 0xEE3C), 9U)))), 0U)) , &p_14)), 1)) , 5U)) , l_229) == &g_216);
            /* Stores p_15 through g_88 and branches on the stored value. A nonzero value returns
               g_71. */
            if (((*g_88) = p_15))
            { 
                return g_71;
            }
            else
            { 
                int32_t *l_230;
                int32_t l_231;
                l_230 = &l_173[0];
                l_231 = 0x9AD04334;
                /* Repoints g_88 at l_173[0], so later *g_88 accesses use this local. */
                g_88 = l_230;
                l_231 ^= (*l_230);
            }
            /* The loop leaves g_3 at 2, and its body only reassigns l_232 to itself. */
            for (g_3 = 0; (g_3 <= 1); g_3 += 1)
            { 
                int32_t **l_233;
                l_233 = &l_232;
                (*l_233) = l_232;
            }
            /* Returns g_90[0] converted to uint32_t. */
            return g_90[0];
        }
        (*l_234) = &l_173[0];
        if ((safe_mod_func_int16_t_s_s((g_69 , ((((65531U && ((safe_rshift_func_int16_t_s_s(((safe_mod_func_int16_t_s_s((*g_186), 0xA632)) == g_71), (*g_186))) & 4294967295U)) || l_173[0]) <= 0x02CB) >= p_13)), p_15)))
        { 
            int32_t l_243;
            int32_t **l_262;
            uint16_t l_271[2][2];
            int i, j;
            l_243 = (-2);
            l_262 = &l_232;
            l_271[0][0] = 0xBCB9;
            l_271[0][1] = 0xBCB9;
            l_271[1][0] = 0xBCB9;
            l_271[1][1] = 0xBCB9;
            /* The body returns on its first pass, after g_245 and g_251 are each decremented with
               unsigned wraparound at zero. */
            for (l_36 = 1; (l_36 >= 0); l_36 -= 1)
            { 
                int32_t *l_241;
                int32_t *l_242[4][2];
                int i, j;
                l_241 = &l_168;
                l_242[0][0] = (void*)0;
                l_242[0][1] = (void*)0;
                l_242[1][0] = &g_3;
                l_242[1][1] = (void*)0;
                l_242[2][0] = (void*)0;
                l_242[2][1] = &g_3;
                l_242[3][0] = (void*)0;
                l_242[3][1] = (void*)0;
                g_245--;
                (**l_234) &= l_168;
                g_251--;
                return g_176[1][0];
            }
            /* g_250 starts at -14, which fails g_250 > -5, so the body is skipped and g_250 is
               left at -14. */
            for (g_250 = (-14); (g_250 > (-5)); ++g_250)
            { 
                int16_t *l_272;
                int32_t l_283;
                int16_t *l_284[3][1];
                int i, j;
                l_272 = &g_51[0];
                l_283 = 0;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_284[i][j] = &g_69;
                }
                (*g_88) ^= l_243;
                (**l_234) = (safe_mul_func_uint16_t_u_u(((((*g_127) = (*g_127)) ^ ((safe_mod_func_uint16_t_u_u((g_51[0] , ((safe_lshift_func_int16_t_s_u(((void*)0 == l_262), 4)) == ((((safe_sub_func_int16_t_s_s(0x7329, (**l_234))) , (*l_232)) | p_15) , (**l_234)))), 65527U)) , (**l_262))) && 0x9E00171D), 0x31C0));
                (*l_262) = (*l_234);
                p_15 ^= (((safe_add_func_int32_t_s_s((safe_div_func_int16_t_s_s(((safe_sub_func_int16_t_s_s(((*l_272) &= l_271[1][1]), ((**l_234) = ((safe_mod_func_uint16_t_u_u((((safe_div_func_uint16_t_u_u((**l_262), (safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s((l_283 != ((*g_88) >= ((*l_234) != &p_15))), (*g_186))), p_14)), l_283)))) , (void*)0) == &g_185), (**l_262))) | 0x4F01)))) < l_285), l_168)), 0U)) && (**l_234)) > (*g_186));
            }
            /* Branches on the int32_t that g_88 currently points at, read through l_234. */
            if ((**l_234))
            { 
                (*l_262) = &g_250;
            }
            else
            { 
                uint8_t l_301;
                int16_t *l_302;
                int16_t *l_303;
                int16_t *l_304[3];
                int32_t *l_305;
                int i;
                l_301 = 0x48;
                l_302 = (void*)0;
                l_303 = &g_69;
                l_305 = &g_121;
                for (i = 0; i < 3; i++)
                    l_304[i] = (void*)0;
                (*l_234) = (*l_234);
                (*l_305) ^= (((safe_mul_func_int16_t_s_s((((*g_127) = ((((safe_rshift_func_uint16_t_u_u((!(g_51[0] &= (((**l_234) = (((safe_rshift_func_int16_t_s_s((safe_sub_func_int16_t_s_s(0x5011, ((safe_lshift_func_int16_t_s_s((~(((&p_14 == &g_245) != ((~((*l_303) &= ((safe_div_func_int16_t_s_s(((l_301 < ((g_185 > (-1)) ^ l_301)) <= 0xBE7BD065), 4U)) && (*l_232)))) & 0xC561)) , 0x8A2C)), (*g_186))) || p_14))), (*g_186))) || (**l_262)) < 0x49E6)) == 0xF3221E71))), p_12)) , 0x5F3A9819) , l_305) == &p_15)) >= l_306), (*g_186))) > p_13) , p_13);
                (*l_234) = &p_15;
            }
        }
        else
        { 
            int32_t *l_307;
            int32_t *l_308;
            int32_t *l_309;
            int32_t *l_310;
            int32_t *l_311;
            int32_t *l_312;
            int32_t *l_313[4][1];
            uint16_t l_331;
            int i, j;
            l_307 = &g_121;
            l_308 = &l_217;
            l_309 = &l_170;
            l_310 = &g_121;
            l_311 = &l_249;
            l_312 = &g_3;
            l_313[0][0] = &l_249;
            l_313[1][0] = &l_249;
            l_313[2][0] = &l_249;
            l_313[3][0] = &l_249;
            l_331 = 4U;
            /* Counts l_314 down from 0x4DF3 to 0x4DF2. */
            l_314--;
            /* A nonzero *g_88 repoints g_88 at g_250 through l_317. */
            if ((*g_88))
            { 
                (*l_234) = l_317;
            }
            else
            { 
                uint32_t l_326[4];
                int16_t *l_337;
                int16_t *l_338;
                int i;
                l_337 = &g_51[0];
                l_338 = &g_69;
                for (i = 0; i < 4; i++)
                    l_326[i] = 0x0EFBC22A;
                (*l_309) ^= (safe_sub_func_int16_t_s_s(((p_15 & ((*g_88) < (safe_sub_func_int16_t_s_s((g_108 < (safe_add_func_uint32_t_u_u((((*g_127)--) <= l_326[2]), (0x34F437CB | g_176[1][1])))), 0x8658)))) , p_12), p_12));
                (*g_88) ^= (((safe_lshift_func_int16_t_s_s(((safe_rshift_func_int16_t_s_u(l_331, 4)) | 0x43E5), ((~((*l_338) = ((*l_337) = (safe_div_func_int16_t_s_s((*g_186), (safe_lshift_func_int16_t_s_s((*g_186), (*g_186)))))))) == 0xC0433EE4))) && 65535U) <= l_326[2]);
                (*l_310) = (((*g_127) = 65535U) && l_326[2]);
            }
        }
    }
    (*l_348) ^= (((*l_346) ^= ((l_306 , (safe_add_func_int16_t_s_s(((*l_345) = ((safe_add_func_int32_t_s_s(0, (g_245 = l_173[0]))) , (~((l_344 == l_344) , 1U)))), l_285))) | l_285)) , 0x3DE2B704);
    /* Returns g_51[0] converted to uint32_t, so -1 comes back as all ones. */
    return g_51[0];
}



/* The loop conditions are tested against the start values below, which decide how much of the body
   runs. */
static int32_t  func_27(uint32_t  p_28, int32_t  p_29)
{ 
    uint16_t *l_125[4];
    uint16_t **l_124;
    int32_t l_136;
    int i;
    l_125[0] = &g_71;
    l_125[1] = &g_71;
    l_125[2] = &g_71;
    l_125[3] = &g_71;
    l_124 = &l_125[3];
    l_136 = 0;
    /* g_108 starts at 22, which fails g_108 <= 6, so the body is skipped and g_108 stays 22. */
    for (g_108 = 22; (g_108 <= 6); --g_108)
    { 
        g_126[0] = l_124;
    }
    /* -17 converts to uint32_t as the type's maximum minus 16, which is not 47, so the body is
       skipped. */
    for (g_111 = (-17); (g_111 == 47); ++g_111)
    { 
        g_88 = &p_29;
    }
    /* g_69 starts at 0, which is not -6, so the body is skipped and the function returns l_136,
       which is 0. */
    for (g_69 = 0; (g_69 == (-6)); g_69 = safe_sub_func_int32_t_s_s(g_69, 3))
    { 
        int32_t l_138;
        l_138 = 1;
        /* p_29 goes 0, 8 and then 16, ending the loop. The break never fires, because p_29 is 0 on
           the first test and 8 only after the only nonzero value has been checked. */
        for (p_29 = 0; (p_29 <= 10); p_29 = safe_add_func_int16_t_s_s(p_29, 8))
        { 
            if (p_29)
                break;
        }
        /* The first pass runs with p_29 = 0 and updates g_121. The decrement then makes p_29 -1,
           and the if (p_29) break at the top of the next pass ends the loop. */
        for (p_29 = 0; (p_29 != (-3)); p_29--)
        { 
            uint8_t *l_137;
            int32_t *l_139;
            l_137 = (void*)0;
            l_139 = &g_121;
            if (p_29)
                break;
            l_136 = 2;
            (*l_139) |= (((g_51[0] || ((l_136 |= g_108) , (g_90[0] == (((l_138 , (-6)) || p_29) >= 0)))) <= (*g_127)) == (*g_88));
        }
    }
    return l_136;
}



/* Starts at the labelled test below, which the goto at the end can return to. */
static int32_t  func_30(uint32_t  p_31, uint8_t  p_32, int16_t  p_33, uint16_t  p_34, int16_t  p_35)
{ 
    int16_t *l_50[3][3];
    int32_t l_52;
    int32_t l_68;
    int i, j;
    l_52 = (-1);
    l_68 = 1;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
            l_50[i][j] = &g_51[0];
    }
lbl_119:
    /* Stores g_3 / g_3 into g_51[1], which is 1 for a nonzero g_3 and 0 when g_3 is 0, since
       safe_div_func_int16_t_s_s then returns the dividend. */
    if ((safe_sub_func_uint32_t_u_u((g_3 , g_3), (((g_51[1] = (safe_div_func_int16_t_s_s(g_3, g_3))) < l_52) & g_3))))
    { 
        int32_t l_59;
        int32_t *l_89[3];
        int i;
        l_59 = (-1);
        for (i = 0; i < 3; i++)
            l_89[i] = &l_68;
        /* Both branches of the body return, so only p_32 = 0 runs: one path returns g_51[0] and
           the other returns 0. */
        for (p_32 = 0; (p_32 <= 2); p_32 += 1)
        { 
            uint16_t *l_70;
            uint8_t l_74;
            int i;
            l_70 = &g_71;
            l_74 = 0U;
            if (((((safe_mul_func_uint16_t_u_u(((*l_70) = (safe_lshift_func_int16_t_s_s((g_51[p_32] , ((safe_mod_func_int16_t_s_s((g_69 &= (l_59 | (+(safe_add_func_uint32_t_u_u((~(((l_68 |= (safe_mod_func_int32_t_s_s((safe_rshift_func_uint16_t_u_s((p_34 < ((void*)0 != &p_35)), 10)), l_52))) != g_51[2]) ^ 65535U)), l_59))))), p_35)) <= g_3)), 0))), l_59)) | l_59) != p_31) != 0x2CA52C43))
            { 
                return g_51[0];
            }
            else
            { 
                int32_t *l_75;
                l_75 = &l_52;
                (*l_75) ^= ((safe_unary_minus_func_int32_t_s((+l_74))) == p_33);
                return p_32;
            }
        }
        g_90[0] = ((safe_div_func_uint32_t_u_u((l_68 , (safe_sub_func_int32_t_s_s((0xA480 > (-1)), ((safe_sub_func_uint32_t_u_u(((((safe_mul_func_int16_t_s_s((safe_mul_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((((&g_3 == ((1U != g_51[0]) , g_88)) & l_59) != 65535U), l_68)), g_51[0])), g_69)) || g_3) < (*g_88)) , 4294967289U), p_35)) | l_52)))), p_33)) | 0xA629);
    }
    else
    { 
        uint32_t l_103;
        uint32_t *l_109;
        uint32_t *l_110;
        uint32_t l_112;
        int32_t *l_113;
        int32_t *l_114;
        int32_t l_115[1][3];
        int i, j;
        l_103 = 4294967295U;
        l_109 = (void*)0;
        l_110 = &g_111;
        l_112 = 1U;
        l_113 = (void*)0;
        l_114 = (void*)0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_115[i][j] = (-1);
        }
        /* Besides setting l_115[0][1], this expression stores new values into g_111 and g_108. */
        l_115[0][1] = (safe_lshift_func_uint16_t_u_s(((safe_add_func_int32_t_s_s((safe_add_func_uint32_t_u_u((safe_div_func_uint32_t_u_u(((safe_div_func_int32_t_s_s((*g_88), (safe_div_func_int32_t_s_s(l_103, p_33)))) <= ((*l_110) = (safe_mul_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((g_108 = (0xDF4734A2 && (p_32 < g_51[0]))), (*g_88))), g_51[0])))), g_69)), (*g_88))), l_112)) <= l_52), 12));
    }
    for (p_31 = 0; (p_31 <= 2); p_31 += 1)
    { 
        uint32_t *l_116;
        int32_t *l_117;
        int32_t *l_118;
        int i;
        l_116 = &g_111;
        l_117 = (void*)0;
        l_118 = &g_108;
        (*l_118) = (g_51[p_31] , (g_51[p_31] && ((void*)0 == l_116)));
        /* A nonzero *g_88 skips to the next p_31 without touching g_69. */
        if ((*g_88))
            continue;
        for (g_69 = 0; (g_69 <= 2); g_69 += 1)
        { 
            int32_t l_120[3];
            int i;
            for (i = 0; i < 3; i++)
                l_120[i] = 0x41AB084D;
            for (l_68 = 0; (l_68 <= 2); l_68 += 1)
            { 
                /* A nonzero p_31 jumps back to the test at lbl_119. On the pass with p_31 = 0, the
                   function returns 0x41AB084D. */
                if (p_31)
                    goto lbl_119;
                return l_120[2];
            }
        }
    }
    return (*g_88);
}





/* Gives every global its starting value at run time and links the pointers: g_88 to g_3, g_127 to
   g_71, each g_126 entry to g_127, g_186 to g_187, and g_215 to g_216, which is null. It must run
   before func_1. */
static void kx_set_globals(void)
{
    g_3 = 0xA18885C6;
    g_51[0] = (-1);
    g_51[1] = (-1);
    g_51[2] = (-1);
    g_69 = 0xFA81;
    g_71 = 0U;
    g_88 = &g_3;
    g_90[0] = 0xB34BCD01;
    g_90[1] = 0xB34BCD01;
    g_90[2] = 0xB34BCD01;
    g_108 = 0x6C5BE011;
    g_111 = 0U;
    g_121 = 0xA721153E;
    g_127 = &g_71;
    g_126[0] = &g_127;
    g_126[1] = &g_127;
    g_126[2] = &g_127;
    g_126[3] = &g_127;
    g_176[0][0] = 9U;
    g_176[0][1] = 9U;
    g_176[1][0] = 9U;
    g_176[1][1] = 9U;
    g_185 = 0xD4F0;
    g_187 = 0xA685;
    g_186 = &g_187;
    g_194 = 255U;
    g_216 = (void*)0;
    g_215 = &g_216;
    g_244 = 0xF738AEC5;
    g_245 = 4294967291U;
    g_248 = (-4);
    g_250 = 5;
    g_251 = 0xD5E3;
    g_347 = 1U;
}

/* Runs the steps in a fixed order: set the globals, redirect output, build the CRC table, run
   func_1, then hash the non-pointer globals in a fixed sequence and print the result. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, the index lines inside the loops are not printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        /* Each int16_t element converts to uint32_t before hashing, so a -1 contributes four 0xFF
           bytes. */
        transparent_crc(g_51[i], "g_51[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_90[i], "g_90[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_108, "g_108", print_hash_value);
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_121, "g_121", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_176[i][j], "g_176[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_185, "g_185", print_hash_value);
    transparent_crc(g_187, "g_187", print_hash_value);
    transparent_crc(g_194, "g_194", print_hash_value);
    transparent_crc(g_244, "g_244", print_hash_value);
    transparent_crc(g_245, "g_245", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_250, "g_250", print_hash_value);
    transparent_crc(g_251, "g_251", print_hash_value);
    transparent_crc(g_347, "g_347", print_hash_value);
    /* XORing with all ones completes the CRC-32, so a run that fed no bytes would print 0. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
