/* csmith seed 90, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART data register is empty before writing each byte, so characters leave
   one at a time in order; it always reports success with 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream around kx_putc; platform_main_begin points stdout at it so the final
   printf goes out on the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR toolchain the fixed-width names come from plain types, so their real widths are
   those of the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for the byte-at-a-time CRC; crc32_gentab must fill it before any crc32_byte call,
   or every step reads zero entries from static storage. */
uint32_t crc32_tab[256];
/* Running CRC state, seeded to all ones by crc32_gentab and inverted again by main before
   printing. */
uint32_t crc32_context;

/* Builds each entry by running the byte value through eight bit-steps, least significant bit
   first, xoring in the constant whenever a 1 bit shifts out; entry 0 stays 0 because no bit is
   ever set. */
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
    /* Seeding with all ones means leading zero bytes still change the result; calling this again
       would discard every byte already folded in. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Shifts the state right one byte and xors in the entry picked by the low state byte xor the
       input; from the seed 0xFFFFFFFF with b = 0xFF the index is 0, tab[0] is 0, and the state
       becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value low byte first, so 0x00000102 folds in 0x02, 0x01, 0x00, 0x00; signed arguments
   are converted to uint32_t at the call, so an int16_t of -1 contributes four 0xFF bytes. */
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
    /* Enables only the transmitter; this must run before any printf because stdout is redirected
       to the serial stream next. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* The caller passes the already inverted CRC; it is printed as uppercase hex without leading
       zeros. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping so no interrupt can wake the core; execution ends
       here after the checksum line. */
    cli();
    sleep_mode();
#endif
}

/* Where a helper below guards an operation, it returns the first operand unchanged instead of a
   result that would overflow, divide by zero or shift out of range; here 32000 + 1000 is refused
   since 32000 > 32767 - 1000 = 31767, so 32000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule at 32 bits; the limit is tested by subtracting from it first so the check itself
   cannot overflow. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No guard: the sum is converted to the return type and wraps there; where uint16_t is 16 bits,
   65535 + 1 returns 0. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Division by zero returns the dividend, so 7 / 0 gives 7. */
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values and shift counts outside 0..15 are refused outright. */
    if (left < 0 || right < 0 || right >= 16) return left;
    /* A shift is refused if it would push bits into the sign position: with right = 4 the bound is
       32767 >> 4 = 2047, so 2047 becomes 32752 but 2048 comes back unshifted. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast keeps the shift in unsigned arithmetic; a uint16_t would otherwise promote to int
       where int is wider. */
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    /* For left = 65535 and right = 10 the bound is 65535 >> 10 = 63, so 65535 is returned
       unshifted; func_15's test with these arguments therefore always sees 65535. */
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Besides a zero divisor, the most negative value modulo -1 is refused because its quotient
       does not fit the type. */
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

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each sign combination is checked against the limit divided by the other operand; for 200 *
       200 the bound is 32767 / 200 = 163, and 200 exceeds it, so 200 is returned. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* Negative values are not shifted, since their right shift is implementation-defined. */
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
    /* For 17 - 3 neither test holds, so 14 is returned; func_1's loop steps g_26 through 17, 14,
       11 and stops at 8. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* No guard: wraps at the return type's width, so where uint16_t is 16 bits, 0 - 1 gives 65535. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








/* Globals carry no initialisers and get their values from kx_set_globals; main checksums every
   integer global and none of the pointers. */
static int16_t g_9;
static int16_t g_11[2];
/* g_10[0] is pointed at g_11[0], so func_1 writing **l_317 changes g_11[0]. */
static int16_t *g_10[1];
static int32_t g_26;
static uint16_t g_37;
static uint32_t g_45;
static uint32_t g_55;
static uint16_t g_65[3][1];
static uint32_t g_100;
static uint16_t g_102;
static int32_t *g_104;
static int32_t **g_103;
static uint16_t g_136;
static uint32_t g_146;
static uint32_t *g_175;
/* Chain g_174 -> g_175 -> g_55, so func_15's writes to **g_174 land in g_55. */
static uint32_t **g_174;
static int32_t g_192;
static int32_t g_193;
static uint32_t g_194;
/* Both entries start null; func_1 compares g_204[1] with a non-null pointer, so that test holds. */
static int16_t ***g_204[2];
static int32_t g_226;
static uint32_t *g_233;
static uint32_t **g_232;
static int16_t g_249[2];
static int32_t g_261;
static int32_t g_265;
static uint32_t g_266;



static int32_t  func_1(void);
static uint8_t  func_12(int16_t * p_13, int16_t * p_14);
static int16_t * func_15(int16_t * p_16, uint8_t  p_17, int32_t  p_18);
static int16_t * func_19(int32_t  p_20, uint16_t  p_21);




/* Run by main between building the CRC table and folding the globals, which discards its result;
   traced below, it leaves g_11[0] at 1 and g_26 at 8 and returns 21. */
static int32_t  func_1(void)
{ 
    int32_t l_2;
    int32_t l_243;
    uint32_t ** l_250[4];
    int16_t l_258;
    int32_t l_262;
    int32_t l_263[4][1];
    int16_t l_300;
    uint32_t l_313;
    int16_t **l_317;
    int16_t ***l_316;
    uint32_t l_319;
    uint32_t l_322;
    int i, j;
    l_2 = 0x69F7FD1E;
    l_243 = (-2);
    l_250[0] = &g_175;
    l_250[1] = &g_175;
    l_250[2] = &g_175;
    l_250[3] = &g_175;
    l_258 = 0x8957;
    l_262 = 0x0ABA4FA0;
    l_263[0][0] = 0xDD2A3B7E;
    l_263[1][0] = 9;
    l_263[2][0] = 0xDD2A3B7E;
    l_263[3][0] = 9;
    l_300 = 0xEE9B;
    l_313 = 0xD5164D0C;
    /* **l_317 reaches g_11[0] through g_10[0]. */
    l_317 = &g_10[0];
    l_316 = &l_317;
    l_319 = 0x0EE0BA4E;
    l_322 = 0x2E45BC0E;
    /* (-8) & (-1) is -8, nonzero, so the || yields 1; the next loop overwrites l_2 anyway. */
    l_2 = (((-8) & (-1)) || 0x02D149FE);
    /* Touches only locals; twelve passes (9 through 20) leave l_2 at 21, the value returned. */
    for (l_2 = 9; (l_2 < 21); ++l_2)
    { 
        int16_t *l_7;
        int16_t *l_8;
        int32_t l_22[4];
        int32_t *l_241;
        int32_t *l_242[2];
        int16_t ****l_252;
        uint16_t l_275;
        uint32_t l_302[3][4];
        int i, j;
        l_7 = (void*)0;
        l_8 = &g_9;
        l_22[0] = 1;
        l_22[1] = 1;
        l_22[2] = 1;
        l_22[3] = 1;
        l_241 = (void*)0;
        l_252 = &g_204[1];
        l_275 = 0U;
        l_302[0][0] = 0x969259B8;
        l_302[0][1] = 0x969259B8;
        l_302[0][2] = 0x969259B8;
        l_302[0][3] = 0x969259B8;
        l_302[1][0] = 0x969259B8;
        l_302[1][1] = 0x969259B8;
        l_302[1][2] = 0x969259B8;
        l_302[1][3] = 0x969259B8;
        l_302[2][0] = 0x969259B8;
        l_302[2][1] = 0x969259B8;
        l_302[2][2] = 0x969259B8;
        l_302[2][3] = 0x969259B8;
        for (i = 0; i < 2; i++)
            l_242[i] = &g_193;
    }
    /* g_26 is stepped through the 16-bit helper; the values stay small, so 17, 14 and 11 run and 8
       ends the loop. */
    for (g_26 = 17; (g_26 > 9); g_26 = safe_sub_func_int16_t_s_s(g_26, 3))
    { 
        int32_t *l_318[1][1];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_318[i][j] = &g_265;
        }
        /* Trace: g_204[1] is null and l_316 is not, so the first operand is 1; 0xD5BE >= 0xBEF4
           holds, so g_11[0] is set to 1; 1 % l_300 is 1 since l_300 converts to a value above 1; 1
           | 65528 is 65529, which differs from l_313, so l_263[0][0] becomes 0. */
        l_263[0][0] = (l_313 == ((safe_mod_func_uint32_t_u_u((((l_262 , g_204[1]) != l_316) && ((**l_317) = ((0xD5BE | 0U) >= 0xBEF4))), l_300)) | 65528U));
        l_319++;
        l_322++;
    }
    return l_2;
}



/* Stores a 32-bit constant and returns it as uint8_t, keeping only the low byte 0x33. */
static uint8_t  func_12(int16_t * p_13, int16_t * p_14)
{ 
    int32_t l_240;
    l_240 = 0xCEE44133;
    return l_240;
}



/* The outer loop below runs once with g_37 = 0, so every g_11[g_37 + 1] reads g_11[1]. */
static int16_t * func_15(int16_t * p_16, uint8_t  p_17, int32_t  p_18)
{ 
    uint32_t *l_164[4];
    int32_t l_176;
    uint32_t l_185;
    uint8_t l_206;
    uint16_t l_229;
    uint32_t **l_235;
    int16_t *l_239;
    int i;
    l_176 = 0x7B682B91;
    l_185 = 0x3A1BEE39;
    l_206 = 0U;
    l_229 = 0xFA25;
    l_235 = &g_233;
    l_239 = &g_11[0];
    for (i = 0; i < 4; i++)
        l_164[i] = &g_45;
    for (g_37 = 0; (g_37 <= 0); g_37 += 1)
    { 
        uint32_t **l_165;
        int16_t ** *l_203;
        int32_t l_218[4];
        int i;
        l_165 = &l_164[1];
        l_203 = (void*)0;
        for (i = 0; i < 4; i++)
            l_218[i] = (-1);
        /* The comma makes the stored value just l_176 again; the expression is there for its side
           effects, which set l_164[1] to itself and write a shifted constant into g_55 through
           g_174. */
        l_176 = (((safe_sub_func_uint32_t_u_u(((((*l_165) = l_164[1]) != (void*)0) >= (((**g_174) = (safe_lshift_func_int16_t_s_s(0xC868, ((g_11[(g_37 + 1)] || ((safe_rshift_func_uint16_t_u_s((((safe_mod_func_int32_t_s_s((safe_add_func_uint16_t_u_u(((void*)0 == g_174), g_11[(g_37 + 1)])), 1)) && 3U) , g_11[(g_37 + 1)]), g_11[(g_37 + 1)])) , (*g_175))) >= g_136)))) > 0U)), 1U)) > p_18) , l_176);
        /* The modulo's dividend is 0, so it yields 0 whatever the divisor, the sum is l_185 =
           0x3A1BEE39, and this branch is taken; l_176 is cleared inside only when g_11[1] is
           nonzero, since && short-circuits. */
        if ((safe_add_func_uint32_t_u_u((safe_mod_func_uint16_t_u_u(0U, (safe_sub_func_uint16_t_u_u(p_18, (((g_11[(g_37 + 1)] && ((safe_rshift_func_int16_t_s_u(((l_176 &= ((void*)0 == l_165)) ^ p_17), 9)) || (*g_175))) , g_9) , l_185))))), l_185)))
        { 
            for (p_17 = 0; (p_17 <= 0); p_17 += 1)
            { 
                int32_t *l_186;
                int32_t *l_187;
                int32_t *l_188;
                int32_t *l_189;
                int32_t *l_190;
                int32_t *l_191[1][1];
                int i, j;
                l_186 = &g_26;
                l_187 = &l_176;
                l_188 = &g_26;
                l_189 = &l_176;
                l_190 = &l_176;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_191[i][j] = &l_176;
                }
                /* The inner loop runs once with p_17 = 0, so g_194 rises by exactly one per outer
                   pass. */
                ++g_194;
                p_18 &= 0x8ACA71B2;
            }
        }
        else
        { 
            uint32_t l_207;
            int32_t l_219;
            l_207 = 4294967291U;
            l_219 = 0x236E2A3D;
            /* Two passes, g_26 = 1 then 0, so row g_26 + 1 of g_65 is 2 then 1. */
            for (g_26 = 1; (g_26 >= 0); g_26 -= 1)
            { 
                int16_t ****l_205;
                int32_t *l_208;
                int32_t *l_209[3][4];
                int i, j;
                l_205 = &g_204[0];
                l_208 = (void*)0;
                l_209[0][0] = &g_192;
                l_209[0][1] = &g_192;
                l_209[0][2] = &g_193;
                l_209[0][3] = &g_192;
                l_209[1][0] = &g_192;
                l_209[1][1] = &g_193;
                l_209[1][2] = &g_193;
                l_209[1][3] = &g_192;
                l_209[2][0] = &g_193;
                l_209[2][1] = &g_192;
                l_209[2][2] = &g_193;
                l_209[2][3] = &g_193;
                p_18 &= g_65[(g_26 + 1)][g_37];
                /* Copies g_204[1] into g_204[0] through l_205 as part of the comparison. */
                l_176 = ((safe_add_func_int32_t_s_s(((((safe_rshift_func_uint16_t_u_s(((g_65[(g_37 + 1)][g_37] && ((((safe_sub_func_uint16_t_u_u(p_17, 8)) , l_203) == ((*l_205) = g_204[1])) , l_206)) == (-1)), 4)) != g_65[(g_26 + 1)][g_37]) || 0x28DDFECA) , p_17), l_207)) , l_176);
                p_18 ^= ((l_207 >= (safe_div_func_uint16_t_u_u(((safe_sub_func_uint32_t_u_u((l_209[1][0] == ((*g_174) = (*g_174))), ((safe_sub_func_int32_t_s_s(l_207, (l_218[3] = ((((((safe_add_func_int16_t_s_s(0x7DF8, 65535U)) && l_176) <= 0x07D8) , g_192) , 4294967286U) >= g_136)))) , 1))) > p_17), 65532U))) , p_17);
                l_219 |= l_176;
            }
        }
        /* Runs once with g_9 = 0, after which g_9 is -1. */
        for (g_9 = 0; (g_9 >= 0); g_9 -= 1)
        { 
            int32_t l_227;
            int32_t l_228;
            int16_t *l_238[2][3];
            int i, j;
            l_227 = 0x74055D42;
            l_228 = (-1);
            l_238[0][0] = &g_11[(g_37 + 1)];
            l_238[0][1] = &g_11[(g_37 + 1)];
            l_238[0][2] = &g_11[(g_37 + 1)];
            l_238[1][0] = (void*)0;
            l_238[1][1] = (void*)0;
            l_238[1][2] = (void*)0;
            /* The helper returns 65535 for these arguments, as traced there, so the first branch
               runs and l_229 counts down. */
            if ((safe_lshift_func_uint16_t_u_u(65535U, 10)))
            { 
                int32_t *l_222;
                int32_t *l_223;
                int32_t *l_224;
                int32_t *l_225[3];
                int i;
                l_222 = &l_218[0];
                l_223 = (void*)0;
                l_224 = &g_192;
                for (i = 0; i < 3; i++)
                    l_225[i] = &l_176;
                l_222 = &l_176;
                (*g_103) = (*g_103);
                l_229--;
            }
            else
            { 
                uint32_t ***l_234;
                int32_t *l_236;
                int32_t *l_237;
                l_234 = &g_232;
                l_236 = (void*)0;
                l_237 = &l_218[3];
                (*l_237) = (((*l_234) = g_232) != (l_235 = &l_164[1]));
                (*l_237) &= p_18;
                return l_238[1][0];
            }
        }
    }
    return l_239;
}



/* Writes globals through aliases set up below: l_34 starts at g_26, l_36 at g_37, l_41 at g_9, and
   l_71 at the local l_42. */
static int16_t * func_19(int32_t  p_20, uint16_t  p_21)
{ 
    int32_t *l_34;
    int32_t **l_35;
    uint16_t *l_36;
    int16_t *l_38;
    int16_t *l_39;
    int16_t *l_40;
    int16_t *l_41;
    int32_t l_42;
    int32_t *l_43;
    int32_t *l_71;
    int16_t *l_78;
    int16_t **l_77[3];
    uint32_t *l_80;
    uint32_t **l_79;
    uint32_t ***l_81;
    uint16_t l_106;
    int32_t l_135[1];
    uint8_t l_145;
    int i;
    l_34 = &g_26;
    l_35 = &l_34;
    l_36 = &g_37;
    l_38 = (void*)0;
    l_39 = (void*)0;
    l_40 = (void*)0;
    l_41 = &g_9;
    l_42 = 0x172C2E8B;
    l_43 = (void*)0;
    l_71 = &l_42;
    l_78 = (void*)0;
    l_80 = &g_55;
    l_79 = &l_80;
    l_81 = &l_79;
    l_106 = 6U;
    l_145 = 0x02;
    for (i = 0; i < 3; i++)
        l_77[i] = &l_78;
    for (i = 0; i < 1; i++)
        l_135[i] = 0xDA4C5B4E;
    /* p_21 is set to 0 before the first test and 0 > 36 is false, so the body never runs. */
    for (p_21 = 0; (p_21 > 36); p_21 = safe_add_func_int16_t_s_s(p_21, 6))
    { 
        int32_t *l_25;
        l_25 = &g_26;
        (*l_25) = p_21;
    }
    /* (*l_35) = l_34 reassigns l_34 to itself, so comparing with &g_26 gives 0; g_37 and g_9 are
       written inside, and l_42 keeps the outcome of the test. */
    if ((l_42 = ((safe_mul_func_int16_t_s_s((safe_add_func_int16_t_s_s((!(p_21 || (safe_mul_func_int16_t_s_s(((*l_41) = (((*l_36) = ((((((*l_35) = l_34) != &g_26) == p_20) == (5U & p_21)) & g_11[0])) & p_20)), 0x87B3)))), g_26)), l_42)) && g_9)))
    { 
        uint32_t *l_44;
        uint32_t *l_54;
        uint32_t l_56;
        l_44 = &g_45;
        l_54 = &g_55;
        l_56 = 0x6ED9A830;
        (*l_34) = 0xE87122A2;
        /* Writes p_21 into g_45 and xors g_55 in place before taking it modulo p_20; the helper
           returns the dividend if p_20 is 0. */
        if (((((**l_35) && (((*l_44) = p_21) | ((-6) == ((safe_rshift_func_uint16_t_u_s(((((*l_36) = ((0xE9A03A1B | (safe_lshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u(((*l_54) ^= 0xA0230A26), p_20)), g_11[0])), p_21))) < 1)) | 6U) | l_56), 1)) || l_56)))) || l_56) | g_11[0]))
        { 
            uint32_t *l_64;
            l_64 = &g_55;
            /* Returns null on its first pass with g_37 = 0. */
            for (g_37 = 0; (g_37 <= 1); g_37 += 1)
            { 
                int16_t *l_57;
                l_57 = (void*)0;
                return l_57;
            }
            g_65[0][0] |= (safe_add_func_int32_t_s_s(((((((safe_lshift_func_uint16_t_u_u((&p_20 != l_44), 7)) > (safe_mul_func_int16_t_s_s((**l_35), ((l_64 == &g_55) & 4294967295U)))) ^ p_21) , g_9) < (**l_35)) || (*l_34)), l_56));
        }
        else
        { 
            uint16_t l_66[3];
            int16_t ***l_67;
            int16_t **l_69;
            int16_t ***l_68;
            int i;
            l_67 = (void*)0;
            l_69 = &l_40;
            l_68 = &l_69;
            for (i = 0; i < 3; i++)
                l_66[i] = 0x3D5E;
            (**l_35) = l_66[1];
            (*l_68) = &l_39;
        }
        (*l_35) = (*l_35);
    }
    else
    { 
        int32_t *l_70;
        uint16_t *l_76;
        l_70 = &g_26;
        l_76 = &g_65[0][0];
        (*l_35) = l_70;
        (*l_35) = l_71;
        (*l_70) &= ((*l_71) &= (safe_rshift_func_uint16_t_u_u(((((((*l_76) = ((*l_36)--)) >= (-1)) , l_77[0]) == &g_10[0]) || ((void*)0 == l_76)), 3)));
    }
    (*l_81) = l_79;
    /* The body sets only locals; g_37 ends at 3. */
    for (g_37 = 0; (g_37 <= 2); g_37 += 1)
    { 
        uint16_t l_93;
        int32_t l_105;
        uint32_t *l_119;
        l_93 = 5U;
        l_105 = 0x54705616;
        l_119 = &g_45;
    }
    return &g_11[0];
}





/* Must run before anything reads the globals; the pointer chains it builds (g_10[0] to g_11[0],
   g_174 to g_175 to g_55, g_103 to g_104, g_232 to g_233) are what the func_ routines write
   through. */
static void kx_set_globals(void)
{
    g_9 = 7;
    g_11[0] = 0;
    g_11[1] = 0;
    g_10[0] = &g_11[0];
    g_26 = 0x889EC002;
    g_37 = 1U;
    g_45 = 0x0B46F9F1;
    g_55 = 4294967295U;
    g_65[0][0] = 65534U;
    g_65[1][0] = 65534U;
    g_65[2][0] = 65534U;
    g_100 = 4294967288U;
    g_102 = 0xD5E3;
    g_104 = (void*)0;
    g_103 = &g_104;
    g_136 = 0xC2DE;
    g_146 = 0U;
    g_175 = &g_55;
    g_174 = &g_175;
    g_192 = 1;
    g_193 = 0x9C2BD872;
    g_194 = 0U;
    g_204[0] = (void*)0;
    g_204[1] = (void*)0;
    g_226 = 0;
    g_233 = (void*)0;
    g_232 = &g_233;
    g_249[0] = 0xCBE2;
    g_249[1] = 0xCBE2;
    g_261 = 0;
    g_265 = 1;
    g_266 = 0xBFE7BB2D;
}

/* Order matters: globals set, stdout redirected before any printf, table and seed built, func_1
   run, then each global folded in a fixed order, since the CRC depends on byte order. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Signed globals are converted to uint32_t here, so a negative g_9 adds four bytes of sign
       bits. */
    transparent_crc(g_9, "g_9", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_11[i], "g_11[i]", print_hash_value);
        /* print_hash_value is 0, so these index lines are skipped and only the checksum line is
           printed. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_65[i][j], "g_65[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_100, "g_100", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_136, "g_136", print_hash_value);
    transparent_crc(g_146, "g_146", print_hash_value);
    transparent_crc(g_192, "g_192", print_hash_value);
    transparent_crc(g_193, "g_193", print_hash_value);
    transparent_crc(g_194, "g_194", print_hash_value);
    transparent_crc(g_226, "g_226", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_249[i], "g_249[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_261, "g_261", print_hash_value);
    transparent_crc(g_265, "g_265", print_hash_value);
    transparent_crc(g_266, "g_266", print_hash_value);
    /* Xoring with all ones inverts the running state, matching the all-ones seed from
       crc32_gentab. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
