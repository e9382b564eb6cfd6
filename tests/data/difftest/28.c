/* csmith seed 28, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A reports the USART0 data register empty, then writes the
   character, so each character waits for the previous one to leave the register. Returning 0 tells
   avr-libc's stdio that the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream over kx_putc. Nothing reaches it until platform_main_begin points
   stdout at it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without avr-libc the fixed-width names map onto the host's own char, int and long. Their real
   widths, and so the points where they wrap, are those of the host types. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds 256 CRC-32 remainders, one per byte value, filled by crc32_gentab. crc32_byte indexes it
   with the low byte of the running value. */
uint32_t crc32_tab[256];
/* The running CRC register. crc32_gentab resets it to all ones, each crc32_byte call folds in one
   byte, and main inverts it once more before printing. */
uint32_t crc32_context;

/* Builds the table for the reflected, low-bit-first form of the standard CRC-32 polynomial
   0xEDB88320 and resets the running register. It must run before the first transparent_crc call. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Each entry starts as its own index and goes through eight shift steps, one per bit. A
           set low bit is shifted out and the polynomial is XORed in. Index 0 stays 0 through all
           eight steps, so crc32_tab[0] is 0. */
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Starting from all ones rather than 0 means leading zero bytes still change the result. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* One table step per byte. The byte is XORed into the low 8 bits of the register to pick an
       entry, and that entry is XORed with the register shifted right by 8. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds a value into the running CRC as four bytes, lowest first, so the checksum depends only on
   the 32-bit value and not on the host's byte order. Narrower arguments are converted to uint32_t
   first: g_98 = -10 becomes ...FFF6 and is fed as the bytes F6, FF, FF, FF. */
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
    /* Sets only TXEN0, which turns on the USART0 transmitter. The baud-rate and frame registers
       are not touched here. */
    UCSR0B = 1 << TXEN0;
    /* Sends later printf output to kx_putc, so this must run before anything prints. */
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches uint32_t as unsigned long, which is the type uint32_t has under both branches of
       the typedefs. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleep_mode, so no interrupt can wake the core. The device
       stays halted after printing instead of returning from main. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* On overflow the guard returns the first operand instead of the sum. For example, 30000 +
       5000 finds 30000 > 32767 - 5000 = 27767 and returns 30000. Operands of opposite sign cannot
       overflow, so they skip the test. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* The same test with the 32-bit limits. Only operands of the same sign are checked. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned addition wraps instead of overflowing, so there is no guard. The sum is reduced
       modulo the range of the return type. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor returns the dividend unchanged. So does -32768 / -1, whose true quotient
       32768 does not fit. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* The same two guards with the 32-bit minimum. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* For unsigned division only a zero divisor needs a guard; it yields si1. */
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
    /* A negative value, a negative count or a count of 16 or more returns left unchanged. The
       second test keeps the result within 32767: for left 5000 and right 3, 32767 >> 3 is 4095, so
       5000 is returned rather than 40000. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* The same guards as the signed-count version, except the negative-count test, which an
       unsigned count cannot fail. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* left must still fit after the shift. For left 0x1234 (4660) and right 4, 65535 >> 4 is 4095,
       so left is returned unchanged. */
    if (left > (65535U >> right)) return left;
    /* The cast keeps the shift unsigned even where uint16_t would otherwise promote to a signed
       int. */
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
    /* The same guards as division: a zero divisor or -32768 % -1 returns si1. */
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

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Compares one operand against a limit divided by the other, split by sign so the division
       itself cannot overflow. For 200 * 200, 32767 / 200 is 163 and 200 > 163, so 200 is returned.
       For -200 * -200, 32767 / -200 is -163 and -200 < -163, so -200 is returned. A zero si1
       passes every test and yields 0. */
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
    /* Casting both operands to unsigned int keeps the product unsigned. Two promoted uint16_t
       values multiplied as a 32-bit signed int could overflow it. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left is refused, because right-shifting a negative value is
       implementation-defined in C. Counts outside 0..15 also return left unchanged. */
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
    /* For an unsigned left, only the count is checked. */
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
    /* Overflow is possible only when si2's sign pushes the result past a limit. For si1 30000 and
       si2 -5000, 32767 + (-5000) is 27767; 30000 exceeds it, so 30000 is returned. */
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
    /* Wraps like the unsigned addition: 3 - 5 gives the maximum of the return type minus 1. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* -32768 has no positive counterpart in 16 bits, so it is returned unchanged. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* These globals are the state the checksum covers. After func_1 returns, main folds a fixed list
   of the non-pointer ones into the CRC, so any change to their final values changes the printed
   checksum. */
static int32_t g_2;
static uint16_t g_10;
static int32_t g_28;
static uint32_t g_29;
static uint16_t g_41;
static int32_t g_47;
static uint32_t g_72;
static uint8_t g_86;
static uint16_t g_87;
static int16_t g_98;
static uint32_t g_101;
static int16_t g_116;
static uint16_t g_117;
static uint32_t g_118;
static uint16_t g_122[4];
static uint8_t g_145;
/* Together with g_152 and g_151 this forms a chain: g_151 points to g_152, which points to
   g_153[2]. All four g_153 entries start null, so **g_151 is a null int32_t pointer until
   something stores through the chain. */
static int32_t *g_153[4];
static int32_t **g_152;
static int32_t ***g_151;
static int32_t g_161;
static int32_t g_164;
static uint32_t g_197;
/* Every element, like g_201, starts out pointing at g_151. func_1 compares pointers taken from
   this family against &g_151 to choose a branch. */
static int32_t ****g_200[3][4];
static int32_t ****g_201;
static uint32_t g_282;
static uint32_t g_326;
/* g_343 -> g_344 -> g_345[0] is a second chain of the same shape over int16_t pointers, and its
   last element starts null. */
static int16_t *g_345[3];
static int16_t **g_344;
static int16_t ***g_343;
static int16_t g_358;
static int32_t *g_366;
static uint8_t g_371;



static int16_t  func_1(void);
static int32_t  func_15(uint16_t * p_16, uint16_t * p_17, int32_t  p_18);
static uint16_t  func_21(uint8_t  p_22);
static uint16_t * func_31(uint32_t  p_32, uint16_t  p_33, uint16_t  p_34, uint32_t  p_35);




/* Runs the test body once. Assignments buried in conditions and loop headers update the globals
   that main then hashes. Starting from the values kx_set_globals sets, it ends with g_2 = 0, g_116
   = 31, g_122[2] = 0 and g_282 = 249, as traced below. */
static int16_t  func_1(void)
{ 
    int16_t l_23;
    int32_t l_37;
    uint16_t *l_121;
    int32_t l_162[1][3];
    uint32_t l_172;
    int32_t ****l_198;
    int32_t l_224;
    uint32_t l_251[2];
    uint32_t l_269;
    uint16_t l_291;
    uint8_t l_311;
    int16_t *l_339;
    int16_t ***l_348;
    uint8_t l_355;
    uint32_t l_369;
    uint32_t *l_377;
    uint32_t *l_378;
    int32_t *l_382[4];
    int32_t **l_381[1][3];
    int32_t ***l_380;
    int32_t ****l_379;
    int32_t *****l_383;
    uint32_t l_384;
    uint32_t l_385;
    uint8_t l_386;
    int32_t *l_387;
    uint32_t l_388;
    int i, j;
    l_23 = 7;
    l_37 = 1;
    /* Stores through *l_121 change g_122[2], which is one of the hashed values. */
    l_121 = &g_122[2];
    l_172 = 4294967287U;
    /* *l_198 is g_151 itself, so tests that compare *l_198 or l_198 with pointers in the g_151
       chain read that chain directly. */
    l_198 = &g_151;
    l_224 = 1;
    l_269 = 9U;
    l_291 = 0xE6E4;
    l_311 = 0U;
    l_339 = (void*)0;
    l_348 = &g_344;
    l_355 = 0xCC;
    l_369 = 0xC902462E;
    l_377 = (void*)0;
    l_378 = &g_282;
    l_382[0] = &g_2;
    l_382[1] = &g_2;
    l_382[2] = &g_2;
    l_382[3] = &g_2;
    /* Once the loops below fill l_381, this links l_383 -> l_379 -> l_380 -> l_381[0][0] ->
       l_382[0] -> g_2. */
    l_380 = &l_381[0][0];
    l_379 = &l_380;
    l_383 = &l_379;
    l_384 = 0U;
    l_385 = 0x5192ABE0;
    l_386 = 0x7E;
    l_387 = (void*)0;
    l_388 = 0U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_162[i][j] = 3;
    }
    for (i = 0; i < 2; i++)
        l_251[i] = 0U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_381[i][j] = &l_382[0];
    }
lbl_188:
    /* Runs with g_2 = 19 and 13, then stops because 13 - 6 = 7 fails g_2 > 11. The body only sets
       locals, so the loop's whole effect is g_2 = 7. */
    for (g_2 = 19; (g_2 > 11); g_2 = safe_sub_func_int16_t_s_s(g_2, 6))
    { 
        uint16_t *l_9;
        int32_t l_36;
        int32_t *l_160;
        int32_t *l_163;
        l_9 = &g_10;
        l_36 = 1;
        l_160 = &g_161;
        l_163 = &g_164;
    }
    /* Everything before the final && g_164 reduces to 1: 7 | 1 is 7, l_172 is nonzero, and &l_172
       is not null. The test is therefore false while g_164 keeps its nonzero start value, which
       nothing in the file overwrites, so the else branch runs. The left side still executes, which
       applies g_72 &= g_29. */
    if ((!(((((((safe_rshift_func_uint16_t_u_u((l_162[0][1] != (((safe_lshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_u(((l_162[0][1] , (l_162[0][1] , 0xCD53C73C)) != (g_72 &= (l_23 , g_29))), g_116)), g_161)) < g_29) <= l_162[0][1])), l_37)) , l_23) | l_37) && l_172) , &l_172) != (void*)0) && g_164)))
    { 
        uint32_t l_186;
        l_186 = 4294967294U;
        for (g_28 = 22; (g_28 >= (-30)); --g_28)
        { 
            uint32_t l_177;
            l_177 = 4294967295U;
            for (g_116 = (-24); (g_116 < (-22)); g_116++)
            { 
                /* l_177 is never zero here, so the inner loop leaves on its first pass with g_116
                   at -24. */
                if (l_177)
                    break;
            }
        }
        for (g_116 = 0; (g_116 < (-2)); g_116--)
        { 
            int32_t l_182;
            int32_t *l_183[2][4];
            int i, j;
            l_182 = 0xDDED1B2F;
            l_183[0][0] = &g_164;
            l_183[0][1] = &g_164;
            l_183[0][2] = &g_164;
            l_183[0][3] = &g_164;
            l_183[1][0] = &g_164;
            l_183[1][1] = &g_164;
            l_183[1][2] = &g_164;
            l_183[1][3] = &g_164;
            l_37 = (safe_add_func_int32_t_s_s(l_182, (&g_122[2] == &g_87)));
            for (g_117 = (-22); (g_117 <= 38); g_117 = safe_add_func_uint16_t_u_u(g_117, 1))
            { 
                l_186 ^= (g_72 , (((void*)0 != l_121) > g_122[2]));
                (**g_151) = &l_162[0][1];
            }
        }
    }
    else
    { 
        int32_t *l_187;
        int32_t *****l_199[4][3];
        uint16_t l_208;
        int16_t l_254;
        int32_t l_270;
        uint8_t l_306;
        int i, j;
        l_187 = &g_28;
        l_199[0][0] = &l_198;
        l_199[0][1] = &l_198;
        l_199[0][2] = &l_198;
        l_199[1][0] = (void*)0;
        l_199[1][1] = (void*)0;
        l_199[1][2] = (void*)0;
        l_199[2][0] = &l_198;
        l_199[2][1] = &l_198;
        l_199[2][2] = &l_198;
        l_199[3][0] = (void*)0;
        l_199[3][1] = (void*)0;
        l_199[3][2] = (void*)0;
        l_208 = 9U;
        l_254 = 0xF0A8;
        l_270 = 0;
        l_306 = 0x58;
        /* Runs exactly once, with l_37 = 0, so the goto below is not taken. The loop leaves l_37
           at 1. */
        for (l_37 = 0; (l_37 <= 0); l_37 += 1)
        { 
            int i;
            /* l_37 + 3 is 3 on the only pass, the last valid index of g_153. */
            l_187 = g_153[(l_37 + 3)];
            if (l_37)
                goto lbl_188;
            for (g_29 = 0; (g_29 <= 0); g_29 += 1)
            { 
                int16_t *l_195;
                int16_t *l_196[1];
                int i, j;
                l_195 = &g_116;
                for (i = 0; i < 1; i++)
                    l_196[i] = &g_98;
                /* Traced with the start values: safe_mul_func_int16_t_s_s(3, 0) is 0 and the shift
                   keeps it 0. So g_116 &= 0 clears g_116, g_98 stays -10, and g_197 becomes -11 as
                   uint32_t. Since (g_197 & 0x6D84) is 0x6D84, which is not 5, both comparisons
                   give 0 and l_162[0][1] becomes 0. */
                l_162[g_29][(g_29 + 1)] = (2 < ((-8) > (((g_197 = (safe_sub_func_int16_t_s_s((g_98 |= ((*l_195) &= (safe_lshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s(l_162[l_37][g_29], (&g_145 == &g_86))), 3)))), 1U))) & 0x6D84) == g_122[1])));
            }
        }
        /* l_198 holds &g_151, so both stores write &g_151 and the test is false. The else branch
           runs. */
        if (((g_201 = (g_200[1][3] = l_198)) != &g_151))
        { 
            uint32_t l_225;
            uint32_t l_227;
            int32_t l_229;
            l_225 = 4294967292U;
            l_227 = 0xE538C652;
            l_229 = 0xA4CF426A;
            for (g_117 = 0; (g_117 == 28); g_117 = safe_add_func_int32_t_s_s(g_117, 4))
            { 
                uint32_t *l_221;
                int32_t l_226;
                uint32_t l_228;
                l_221 = &l_172;
                l_226 = 0x44C75526;
                l_228 = 0x617E3CED;
                l_226 = (!(((~((((g_41 > ((safe_sub_func_int32_t_s_s(l_208, (((((*l_121) = g_116) != (g_86 != (((**g_201) = (((safe_rshift_func_uint16_t_u_u(((safe_mod_func_int32_t_s_s((((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((safe_add_func_int32_t_s_s(((((--(*l_221)) != g_161) , l_224) <= 0x3103), l_225)), 13)), g_86)), 1)) , l_226) != l_225), 1U)) != 2), g_145)) | 5U) , (**g_201))) != (void*)0))) >= g_10) , l_227))) | g_118)) || g_41) , (-1)) && l_226)) <= l_226) < 0xA387));
                if (l_226)
                    break;
                return l_228;
            }
            l_229 ^= ((void*)0 == &g_72);
            return g_117;
        }
        else
        { 
            uint8_t l_232;
            uint16_t l_233;
            int32_t ***l_255;
            int32_t ***l_256[1][3];
            uint32_t l_260;
            int32_t l_261[4][4];
            int i, j;
            l_232 = 249U;
            l_233 = 1U;
            l_255 = &g_152;
            l_260 = 4294967287U;
            l_261[0][0] = 5;
            l_261[0][1] = 4;
            l_261[0][2] = 5;
            l_261[0][3] = 4;
            l_261[1][0] = 5;
            l_261[1][1] = 4;
            l_261[1][2] = 5;
            l_261[1][3] = 4;
            l_261[2][0] = 5;
            l_261[2][1] = 4;
            l_261[2][2] = 5;
            l_261[2][3] = 4;
            l_261[3][0] = 5;
            l_261[3][1] = 4;
            l_261[3][2] = 5;
            l_261[3][3] = 4;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_256[i][j] = (void*)0;
            }
            /* g_28 and l_232 are both nonzero, so the && gives 1; 1 >> 8 makes l_233 0. */
            l_233 = (safe_rshift_func_int16_t_s_s((g_28 && l_232), 8));
            /* 0 > 19 fails at once, so the body does not run and g_29 is left at 0. */
            for (g_29 = 0; (g_29 > 19); g_29 = safe_add_func_uint32_t_u_u(g_29, 5))
            { 
                int32_t l_238;
                l_238 = 1;
                l_162[0][1] = (((((safe_sub_func_uint16_t_u_u((l_238 , (safe_mul_func_uint16_t_u_u((safe_mod_func_int16_t_s_s(g_116, ((0 <= ((g_145 >= (safe_mod_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((safe_add_func_int32_t_s_s(((safe_div_func_uint32_t_u_u(((0xFBA4 && g_47) , 0xA750F617), l_251[0])) & 0U), 0xCC7CC8B2)), 14)), g_116))) != (-1))) && 0x0FD9))), 0x9A28))), 0xF99B)) , g_28) , 0x23A1) < 7U) | 0xD45C3773);
            }
            /* Both outcomes reach lbl_262, which is the next statement. */
            if (g_72)
                goto lbl_262;
lbl_262:
            /* l_256[0][1] and l_255 both end up as &g_152, which is what *l_198 (g_151) holds.
               That makes the first comparison 1. */
            l_261[3][2] |= (safe_div_func_int32_t_s_s(l_254, ((((*l_198) == (l_255 = (l_256[0][1] = l_255))) ^ ((l_233 == ((safe_sub_func_uint16_t_u_u((!0xDB340D86), g_29)) ^ l_260)) == l_232)) ^ g_28)));
            /* Two passes, with g_10 = 0 and 1; g_10 ends at 2. */
            for (g_10 = 0; (g_10 <= 1); g_10 += 1)
            { 
                int16_t l_263;
                int32_t l_264;
                uint32_t *l_281[3];
                int16_t *l_283[4];
                uint16_t l_284;
                int i;
                l_263 = 0x697F;
                l_264 = 0xF999C134;
                l_283[0] = &l_254;
                l_283[1] = &l_254;
                l_283[2] = &l_254;
                l_283[3] = &l_254;
                l_284 = 65535U;
                for (i = 0; i < 3; i++)
                    l_281[i] = &g_72;
                l_264 = l_263;
                l_264 = 0xC3C4A111;
                /* g_116 is 0 here, so safe_mod_func_uint16_t_u_u(g_116, ...) is 0 whatever the
                   divisor. g_72 becomes 0, the == comparison gives 0, and g_282 = 0 / g_47 is 0 as
                   well. l_162[0][2] is set to l_269 (9) along the way. */
                l_37 ^= (safe_mod_func_uint16_t_u_u(((((safe_mul_func_int16_t_s_s((((((l_162[0][2] = l_269) <= ((((l_270 , (safe_div_func_int16_t_s_s(0xF57F, (safe_mul_func_int16_t_s_s((g_98 |= ((safe_div_func_uint16_t_u_u(((g_282 = (safe_div_func_uint16_t_u_u(((g_72 = (safe_mod_func_uint16_t_u_u(g_116, ((((g_47 < g_72) || g_117) == 0x73B9) | 7U)))) == 0x92007282), g_47))) | l_251[0]), 65535U)) > 0xED61A26E)), g_10))))) == g_117) < (-9)) ^ l_284)) , &l_254) != (void*)0) , 0xA9E1), g_10)) || l_23) | g_10) == 0xB76E), 65535U));
            }
        }
        /* l_289 is set nonzero below, so every pass takes the continue. g_116 therefore steps -13,
           -9, and so on up to 27, and leaves the loop at 31. The add goes through uint16_t, and
           -13 + 4 comes back as -9. */
        for (g_116 = (-13); (g_116 <= 28); g_116 = safe_add_func_uint16_t_u_u(g_116, 4))
        { 
            int32_t l_289;
            int32_t l_294;
            uint32_t *l_296[3][4];
            uint32_t l_303;
            int i, j;
            l_289 = 0xA63A2ED1;
            l_294 = 0x5C55EF8A;
            l_296[0][0] = &g_118;
            l_296[0][1] = &g_118;
            l_296[0][2] = &g_118;
            l_296[0][3] = &g_118;
            l_296[1][0] = &g_118;
            l_296[1][1] = &g_118;
            l_296[1][2] = &g_118;
            l_296[1][3] = &g_118;
            l_296[2][0] = &g_118;
            l_296[2][1] = &g_118;
            l_296[2][2] = &g_118;
            l_296[2][3] = &g_118;
            l_303 = 0x14823548;
            /* 17 < -26 fails at once, so this body and its goto lbl_188 do not run. */
            for (l_224 = 17; (l_224 < (-26)); l_224--)
            { 
                int32_t l_290;
                l_290 = (-1);
                --l_291;
                if (l_269)
                    goto lbl_188;
            }
            if (l_289)
                continue;
            l_294 = l_172;
            if (((l_294 = (!g_41)) , (g_2 , (l_162[0][2] = (((safe_lshift_func_int16_t_s_u((8U == (safe_sub_func_uint16_t_u_u((((void*)0 != l_296[2][2]) | 8), 0x982D))), 7)) || 65531U) <= g_29)))))
            { 
                int16_t l_301;
                int32_t l_302;
                l_301 = 0;
                l_302 = 0x14791079;
                ++l_303;
                if (l_302)
                    break;
            }
            else
            { 
                return l_306;
            }
        }
    }
    /* 0x3B70 >> 7 is 118 (0x76), and 118 & 31 is 22. With g_116 at 31 after the loop above, this
       branch is taken. */
    if (((safe_rshift_func_int16_t_s_s(0x3B70, 7)) & g_116))
    { 
        int32_t *l_309;
        int32_t *l_310[4];
        int32_t ***l_317[1];
        uint16_t l_357;
        int i;
        l_309 = &l_162[0][1];
        l_357 = 65527U;
        for (i = 0; i < 4; i++)
            l_310[i] = &g_164;
        for (i = 0; i < 1; i++)
            l_317[i] = &g_152;
        ++l_311;
        /* 57 passes, with l_311 from 0 to 56. */
        for (l_311 = 0; (l_311 < 57); ++l_311)
        { 
            uint8_t l_316[1][1];
            int32_t *l_325;
            int32_t l_342[2];
            int16_t ****l_346;
            int16_t ****l_347[2][1];
            int i, j;
            l_325 = &g_2;
            l_346 = (void*)0;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_316[i][j] = 0x5C;
            }
            for (i = 0; i < 2; i++)
                l_342[i] = (-8);
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_347[i][j] = &g_343;
            }
            (*l_309) &= (g_28 | (((g_86 >= (l_316[0][0] >= ((g_72 , (void*)0) != l_317[0]))) , l_316[0][0]) ^ 0U));
            /* l_269 is 9 and changes only through l_328 further down, so every pass continues
               here. Only the &= above runs, and l_162[0][1], already 0, stays 0. */
            if (l_269)
                continue;
            for (g_29 = 0; (g_29 <= 53); g_29++)
            { 
                uint32_t l_327;
                uint32_t *l_328;
                int16_t l_329;
                int16_t *l_333;
                int16_t *l_338;
                int16_t **l_337;
                int16_t *l_341;
                int16_t **l_340;
                l_327 = 0xA5227E1B;
                l_328 = &l_269;
                l_329 = 1;
                l_333 = &g_98;
                l_338 = (void*)0;
                l_337 = &l_338;
                l_341 = &g_116;
                l_340 = &l_341;
                (*l_309) &= (((*l_328) = ((-1) > ((((((safe_add_func_int32_t_s_s((safe_unary_minus_func_int16_t_s((safe_div_func_uint16_t_u_u(((*l_121) ^= (((0U ^ (l_325 == ((***l_198) = (**g_151)))) <= ((*l_325) , 0U)) > g_72)), g_2)))), 0xB8FAE8A5)) , g_326) , g_122[2]) || l_327) <= 0x8133) | (*l_325)))) >= l_329);
                if (l_327)
                    break;
                l_342[0] = (safe_rshift_func_int16_t_s_u(((((((*l_333) ^= (!0U)) ^ (safe_unary_minus_func_int32_t_s((safe_add_func_int16_t_s_s((((*l_337) = &g_116) != ((*l_340) = (l_339 = ((((void*)0 != &g_116) >= g_10) , &l_23)))), g_101))))) == g_28) , g_282) >= g_41), 4));
            }
            l_348 = g_343;
        }
        /* Three passes, with g_197 = 0, 1 and 2; g_197 ends at 3. */
        for (g_197 = 0; (g_197 <= 2); g_197 += 1)
        { 
            int32_t l_349;
            l_349 = 0xC60E40DF;
            /* l_349 is nonzero, so the statement below runs on each pass. Its *l_121 &= 0xC510
               turns g_122[2] from 5 into 0, because 5 & 0xC510 is 0, and it stays 0. */
            if (l_349)
            { 
                int32_t l_356;
                int i;
                l_356 = (-1);
                (*l_309) ^= ((((l_349 <= (safe_rshift_func_int16_t_s_s((+((*l_121) &= (((safe_mul_func_uint16_t_u_u((((l_355 && g_41) >= l_349) > g_87), l_356)) < g_282) , 0xC510))), 9))) , l_357) && l_349) ^ g_358);
            }
            else
            { 
                return l_349;
            }
        }
        /* g_122[0] is 5, so the loop breaks on its first pass and leaves g_2 = 0. */
        for (g_2 = 0; (g_2 <= 3); g_2 += 1)
        { 
            int i;
            if (g_122[g_2])
                break;
        }
    }
    else
    { 
        int32_t l_363;
        int32_t *l_365[1][2];
        int32_t **l_364[2][1];
        uint16_t l_367;
        int16_t *l_368;
        uint16_t l_370;
        int32_t *l_372;
        int i, j;
        l_363 = (-1);
        l_367 = 0x8D4C;
        l_368 = &g_98;
        l_370 = 0x5CDB;
        /* l_372 aims at l_162[0][1], so the statement below writes a local. Its effects on globals
           are g_366 = &g_47, g_98 and g_122[3] being read. */
        l_372 = &l_162[0][1];
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_365[i][j] = &l_224;
        }
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_364[i][j] = &l_365[0][1];
        }
        (*l_372) = (((((safe_div_func_int16_t_s_s((((*l_368) = (((safe_sub_func_int32_t_s_s(l_363, (g_122[3] , (((l_367 |= ((g_366 = &g_47) != (void*)0)) , (0U < 0x3CE0F5D8)) != l_162[0][1])))) <= 9U) , l_363)) & 7), l_363)) && l_369) || g_161) < l_370) | g_371);
    }
    /* *l_378 is g_282, so g_282 ^= g_86 turns 0 into 249. l_379 (&l_380) is not &g_151, so the
       comparison yields 1, and l_37 ends as l_386 (0x7E). */
    l_37 = (((((l_224 != (safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s((((*l_378) ^= g_86) > (((*l_383) = l_379) != &g_151)), l_384)), g_122[2]))) , (*l_198)) != (*g_201)) > l_385) , l_386);
    /* l_388 is 0, and main discards the result. */
    return l_388;
}



/* The return value is p_18, which the taken branch replaces; the globals it writes are what
   matter. p_16 and p_17 are both dereferenced, so each must point to a valid uint16_t. */
static int32_t  func_15(uint16_t * p_16, uint16_t * p_17, int32_t  p_18)
{ 
    uint16_t l_128[3];
    int32_t *l_132;
    int32_t **l_131;
    uint16_t l_133;
    int i;
    l_132 = &g_2;
    l_131 = &l_132;
    l_133 = 1U;
    for (i = 0; i < 3; i++)
        l_128[i] = 0x9548;
    /* The comma chain stored into *p_16 evaluates to its last operand, *l_132, which is g_2; so
       *p_16 gets g_2 narrowed to uint16_t. The test (g_2 >> 9) | g_2 is zero only when g_2 is
       zero, so the first branch runs for any nonzero g_2. */
    if (((safe_rshift_func_uint16_t_u_s(((*p_16) = ((((((((safe_rshift_func_uint16_t_u_u(((!(0x3922 == ((g_2 == l_128[0]) | (safe_mul_func_uint16_t_u_u(((((g_98 == (((l_131 == (void*)0) | g_101) ^ (-4))) != 0x98E47A8F) < g_101) || p_18), (*p_17)))))) & p_18), 7)) && p_18) == l_133) < p_18) , 0) < 7U) , 1U) , (*l_132))), 9)) | (*l_132)))
    { 
        uint8_t *l_144[4][3];
        int32_t l_148;
        int32_t ****l_154;
        int i, j;
        l_144[0][0] = (void*)0;
        l_144[0][1] = &g_145;
        l_144[0][2] = (void*)0;
        l_144[1][0] = &g_145;
        l_144[1][1] = &g_145;
        l_144[1][2] = &g_145;
        l_144[2][0] = (void*)0;
        l_144[2][1] = &g_145;
        l_144[2][2] = (void*)0;
        l_144[3][0] = &g_145;
        l_144[3][1] = &g_145;
        l_144[3][2] = &g_145;
        l_148 = 0xC7AA637D;
        /* *l_154 is g_151 itself, so the assignment below replaces g_151. */
        l_154 = &g_151;
        (*l_131) = (((g_98 &= g_2) , (safe_lshift_func_int16_t_s_s(g_47, 8))) , (*l_131));
        (*l_154) = ((((-1) >= (safe_mul_func_int16_t_s_s((safe_mod_func_int32_t_s_s((p_18 = (safe_sub_func_int16_t_s_s(0x626D, 1))), (safe_sub_func_uint32_t_u_u(((((((g_145--) , l_148) , ((((safe_rshift_func_uint16_t_u_s(l_148, g_122[0])) , (*p_16)) > 0xAEEB) < g_47)) != (*p_17)) , (void*)0) == g_151), g_118)))), 1))) ^ 0xAD47) , &l_131);
        /* p_18 was overwritten above with safe_sub_func_int16_t_s_s(0x626D, 1) = 0x626C, so this
           branch returns 0x626C whatever was passed in. On the way it also applied g_98 &= g_2 and
           decremented g_145. */
        return p_18;
    }
    else
    { 
        uint16_t l_155;
        int32_t *l_156;
        int32_t *l_157;
        int32_t *l_158[1];
        uint8_t l_159;
        int i;
        l_155 = 7U;
        l_156 = (void*)0;
        l_157 = (void*)0;
        l_159 = 248U;
        for (i = 0; i < 1; i++)
            l_158[i] = &g_28;
        /* 248 & 7 is 0. */
        l_159 &= l_155;
    }
    /* Only the else branch reaches this, returning p_18 as passed. */
    return p_18;
}



/* Copies g_2 into g_28 and ORs it into g_29, starting again from lbl_30 while g_29 is nonzero. It
   reaches the return only when both g_29 and g_2 were zero, so it then returns g_28 as 0. */
static uint16_t  func_21(uint8_t  p_22)
{ 
    int32_t *l_25;
    int32_t **l_24;
    int32_t *l_26;
    int32_t *l_27;
    l_25 = &g_2;
    l_24 = &l_25;
    l_26 = (void*)0;
    l_27 = &g_28;
lbl_30:
    (*l_24) = &g_2;
    g_29 |= ((*l_27) = g_2);
    if (g_29)
        goto lbl_30;
    return g_28;
}



/* Returns &g_87 at the end, or &g_41 from inside the first loop. Its work is the chain of stores
   into g_28, g_29, g_41, g_47, g_72, g_98, g_101, g_116, g_117 and g_118 below. */
static uint16_t * func_31(uint32_t  p_32, uint16_t  p_33, uint16_t  p_34, uint32_t  p_35)
{ 
    int32_t *l_38[3][1];
    int32_t **l_39;
    uint16_t *l_40;
    int32_t *l_46;
    uint32_t *l_71;
    uint32_t *l_99;
    uint16_t l_100;
    uint32_t l_102;
    int16_t l_120;
    int i, j;
    l_39 = &l_38[0][0];
    l_40 = &g_41;
    l_46 = &g_47;
    l_71 = &g_72;
    l_99 = (void*)0;
    l_100 = 0x2402;
    l_102 = 1U;
    l_120 = 2;
    /* All three l_38 entries point at g_28, so the two statements after this loop write g_28. g_28
       becomes p_33 < 1, which is 1 only when p_33 is 0. l_40 points at g_41 and never equals &p_33
       or &p_34, so the right side is 0 >= 0. The same statement also sets g_47. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_38[i][j] = &g_28;
    }
    (*l_39) = l_38[2][0];
    (**l_39) = (p_33 < ((l_40 == &p_33) >= (&p_34 == (((*l_46) = (safe_mod_func_int16_t_s_s((safe_sub_func_int32_t_s_s((-9), g_29)), 65535U))) , l_40))));
    /* 35 outer passes leave g_29 at 35. Each inner loop runs with g_41 at 25 and 18 and stops at
       11. */
    for (g_29 = 0; (g_29 != 35); ++g_29)
    { 
        uint8_t l_56;
        int32_t l_57;
        l_56 = 1U;
        l_57 = 0x6E30F4AE;
        for (g_41 = 25; (g_41 >= 18); g_41 = safe_sub_func_uint16_t_u_u(g_41, 7))
        { 
            uint32_t l_54;
            int32_t *l_55;
            l_54 = 0x74643A64;
            l_55 = &g_47;
            /* g_28 is set to l_56 (1), and 0x74643A64 - 1 is nonzero, so the first branch runs on
               every pass. */
            if ((safe_sub_func_int32_t_s_s(l_54, (g_28 = (((p_32 | ((void*)0 != l_55)) , 1) , l_56)))))
            { 
                uint8_t l_58[2][4];
                int i, j;
                l_58[0][0] = 0x86;
                l_58[0][1] = 255U;
                l_58[0][2] = 0x86;
                l_58[0][3] = 255U;
                l_58[1][0] = 0x86;
                l_58[1][1] = 255U;
                l_58[1][2] = 0x86;
                l_58[1][3] = 255U;
                (*l_39) = &g_28;
                l_58[0][2]--;
            }
            else
            { 
                return &g_41;
            }
        }
    }
    /* Among its side effects, *l_71 stores into g_72 the value g_28 then holds, which is 1 after
       the loops above. */
    if (((safe_rshift_func_uint16_t_u_u((((safe_add_func_uint16_t_u_u((((safe_sub_func_uint32_t_u_u((safe_add_func_uint16_t_u_u(p_34, p_32)), ((safe_sub_func_uint32_t_u_u(0U, ((*l_71) = (**l_39)))) <= (((safe_sub_func_uint32_t_u_u(p_33, 0x3B8FBA32)) , l_46) == (void*)0)))) < p_33) , (**l_39)), g_2)) != g_2) , g_29), 12)) == g_29))
    { 
        int32_t l_85[4][4];
        int i, j;
        l_85[0][0] = (-1);
        l_85[0][1] = 1;
        l_85[0][2] = (-1);
        l_85[0][3] = 1;
        l_85[1][0] = (-1);
        l_85[1][1] = 1;
        l_85[1][2] = (-1);
        l_85[1][3] = 1;
        l_85[2][0] = (-1);
        l_85[2][1] = 1;
        l_85[2][2] = (-1);
        l_85[2][3] = 1;
        l_85[3][0] = (-1);
        l_85[3][1] = 1;
        l_85[3][2] = (-1);
        l_85[3][3] = 1;
        /* ++(*l_40) increments g_41 before it is shifted, so g_41 changes even though the result
           only ORs into g_87. */
        g_87 |= ((((safe_lshift_func_uint16_t_u_s((++(*l_40)), (safe_add_func_int16_t_s_s(p_34, g_28)))) | (((safe_lshift_func_int16_t_s_u((((safe_mod_func_uint16_t_u_u((g_72 < ((g_29 , (p_35 >= g_28)) <= l_85[1][2])), 2)) ^ p_35) , 0x2152), g_86)) <= 0x93E9) , p_34)) , 0x31FD) && g_28);
    }
    else
    { 
        int32_t *l_89[3][2];
        int32_t **l_88;
        int16_t *l_97;
        int32_t l_119;
        int i, j;
        l_88 = &l_89[2][0];
        l_97 = &g_98;
        l_119 = 0x75C14C05;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 2; j++)
                l_89[i][j] = &g_28;
        }
        (*l_88) = ((*l_39) = (void*)0);
        /* Repoints every l_38 entry at g_2, including l_38[0][0], which was just set to null
           through l_39. The loops leave g_72 = 3 and g_41 = 1. */
        for (g_72 = 0; g_72 < 3; g_72 += 1)
        {
            for (g_41 = 0; g_41 < 1; g_41 += 1)
            {
                l_38[g_72][g_41] = &g_2;
            }
        }
        /* g_98 receives the negation of g_28, converted to int16_t. g_101 gains the 0-or-1
           comparison by OR, and l_102 keeps only the bits it shares with g_101. */
        l_102 &= (g_101 |= ((safe_lshift_func_uint16_t_u_u((g_29 > (((safe_add_func_int16_t_s_s(((*l_97) = (safe_unary_minus_func_int32_t_s(g_28))), (0xB846 ^ ((&g_72 == &p_32) == 0x6C1C)))) , &p_32) == l_99)), g_87)) != l_100));
        /* l_120 is 2, so the break at the bottom ends this loop after its first pass. */
        for (l_100 = 0; (l_100 <= 1); l_100 += 1)
        { 
            int32_t l_112;
            uint32_t l_113;
            l_112 = (-3);
            l_113 = 7U;
            /* Two passes, which overwrite the g_98 just computed and leave it at 2. */
            for (g_98 = 0; (g_98 <= 1); g_98 += 1)
            { 
                int16_t *l_114;
                int16_t *l_115;
                int i, j;
                l_114 = (void*)0;
                l_115 = &g_116;
                /* The comma chain ends in 0xC604081E <= 2, which is 0, so g_41 becomes 0. The ||
                   with 65530U is 1, so g_28 has bit 0 flipped on each pass. */
                g_28 ^= ((safe_rshift_func_uint16_t_u_s(((*l_40) = ((((safe_rshift_func_int16_t_s_u((0 & g_41), 2)) || (g_29 <= 0U)) , ((0xD3579F7D == p_34) , 0xC604081E)) <= 2)), 11)) || 65530U);
                g_117 |= (((void*)0 == l_89[g_98][g_98]) , ((!((*l_115) |= (((((((((-1) && (safe_mul_func_uint16_t_u_u(g_29, ((((safe_sub_func_uint16_t_u_u((p_35 || g_2), l_112)) && 0x93F5) == g_41) | 0xA8A208FD)))) == l_113) >= p_34) , g_87) , l_112) , &l_100) != &p_34) && g_28))) > g_98));
                /* g_28 keeps the bits of p_33 ORed in, and g_118 receives the same value. */
                g_118 = (g_28 |= p_33);
            }
            /* l_119 is nonzero, so l_38[0][0] is pointed back at g_28. */
            if (l_119)
            { 
                (*l_39) = &g_28;
            }
            else
            { 
                if (p_33)
                    break;
            }
            if (l_120)
                break;
        }
    }
    return &g_87;
}





/* Sets every global, scalar and pointer, to its start value. main calls it first because func_1
   reads these values and dereferences the pointers. */
static void kx_set_globals(void)
{
    g_2 = (-1);
    g_10 = 0x0CD5;
    g_28 = 0xAC54C975;
    g_29 = 0xEE34EDF6;
    g_41 = 0x857B;
    g_47 = (-1);
    g_72 = 4294967295U;
    g_86 = 249U;
    g_87 = 65532U;
    g_98 = (-10);
    g_101 = 0xB849B7D6;
    g_116 = 0x5134;
    g_117 = 0x7945;
    g_118 = 0x9475B274;
    g_122[0] = 5U;
    g_122[1] = 5U;
    g_122[2] = 5U;
    g_122[3] = 5U;
    g_145 = 255U;
    g_153[0] = (void*)0;
    g_153[1] = (void*)0;
    g_153[2] = (void*)0;
    g_153[3] = (void*)0;
    /* g_152 points at g_153[2], which is null, so a double dereference of g_151 reaches a null
       pointer until something is stored there. */
    g_152 = &g_153[2];
    g_151 = &g_152;
    g_161 = 3;
    g_164 = 0x6EA00FD1;
    g_197 = 0xFF6F9448;
    g_200[0][0] = &g_151;
    g_200[0][1] = &g_151;
    g_200[0][2] = &g_151;
    g_200[0][3] = &g_151;
    g_200[1][0] = &g_151;
    g_200[1][1] = &g_151;
    g_200[1][2] = &g_151;
    g_200[1][3] = &g_151;
    g_200[2][0] = &g_151;
    g_200[2][1] = &g_151;
    g_200[2][2] = &g_151;
    g_200[2][3] = &g_151;
    g_201 = &g_151;
    g_282 = 0xC992A305;
    g_326 = 0U;
    g_345[0] = (void*)0;
    g_345[1] = (void*)0;
    g_345[2] = (void*)0;
    g_344 = &g_345[0];
    g_343 = &g_344;
    g_358 = 0;
    /* g_366 starts at &g_47, the same address func_1's else branch stores into it. */
    g_366 = &g_47;
    g_371 = 1U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Must come before func_1, which reads the globals, and before the hashing, which reads their
       results. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Resets crc32_context as well as filling the table, so it must run before the first
       transparent_crc. */
    crc32_gentab();
    /* The return value is not used. Only the globals func_1 leaves behind reach the checksum. */
    func_1();
    /* The CRC depends on order, so the sequence of these calls is part of the expected checksum. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_10, "g_10", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_98, "g_98", print_hash_value);
    transparent_crc(g_101, "g_101", print_hash_value);
    transparent_crc(g_116, "g_116", print_hash_value);
    transparent_crc(g_117, "g_117", print_hash_value);
    transparent_crc(g_118, "g_118", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_122[i], "g_122[i]", print_hash_value);
        /* print_hash_value is 0, so the index is not printed. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_145, "g_145", print_hash_value);
    transparent_crc(g_161, "g_161", print_hash_value);
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_197, "g_197", print_hash_value);
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_326, "g_326", print_hash_value);
    transparent_crc(g_358, "g_358", print_hash_value);
    transparent_crc(g_371, "g_371", print_hash_value);
    /* XORing with all ones gives the standard CRC-32 output form. crc32_context started at all
       ones, so both inversions are needed for the value to match other CRC-32 implementations. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
