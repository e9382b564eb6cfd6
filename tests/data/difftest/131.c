/* csmith seed 131, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART data-register-empty flag UDRE0 is set in UCSR0A, then writes the
   character to UDR0; it returns 0 for every character. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream around kx_putc; platform_main_begin points stdout here so printf output
   goes out through the serial transmitter. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On builds without __AVR__ the fixed-width names come from these typedefs rather than from
   stdint.h, so their widths follow the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One 32-bit entry per byte value; crc32_gentab must fill it before crc32_byte reads it. */
uint32_t crc32_tab[256];
/* Running CRC register shared by crc32_byte and main; crc32_gentab resets it to all ones, and main
   XORs it with all ones again before printing. */
uint32_t crc32_context;

/* Builds the table for the bit-reflected CRC-32: each entry is its index pushed through eight
   shift-and-conditional-XOR steps, least significant bit first. It also resets crc32_context, so
   calling it again mid-run would discard the checksum gathered so far. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* One pass per bit of the index; index 0 never has its low bit set in any pass, so
           crc32_tab[0] is 0. */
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
    /* Table-driven update: the low byte of the context XOR b selects an entry, which is XORed with
       the context shifted right by eight. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds a value into crc32_context as four bytes, lowest first, so 0x12345678 goes in as 0x78,
   0x56, 0x34, 0x12. Narrower or signed arguments are converted to uint32_t first, so an int16_t of
   -1 contributes four 0xFF bytes. */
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
    /* Assigns the whole of UCSR0B, so the transmitter is the only function this register enables. */
    UCSR0B = 1 << TXEN0;
    /* From here on printf writes through kx_putc; this has to happen before platform_main_end
       prints. */
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the checksum in upper-case hex; %lX matches uint32_t because both configurations
       define it as unsigned long. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so no interrupt can wake the core and on AVR the
       program halts here instead of returning to main. */
    cli();
    sleep_mode();
#endif
}

/* Adds unless the exact sum would leave -32768..32767, in which case si1 comes back unchanged. The
   bound is tested by subtraction so the test itself cannot overflow: 30000 + 5000 fails because
   30000 > 32767 - 5000 = 27767, giving 30000. Operands of opposite sign skip both tests. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same scheme over -2147483648..2147483647; 2147483000 + 1000 returns 2147483000. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No range test: unsigned arithmetic wraps and the return converts to uint16_t, so with a 16-bit
   type 65535 + 2 gives 1. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* With a 32-bit uint32_t the sum wraps, so 4294967295 + 1 gives 0. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 instead of dividing by zero or computing -32768 / -1, whose quotient 32768 does not
   fit; otherwise C's truncating division, so -7 / 2 is -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* 32-bit counterpart: a zero divisor or -2147483648 / -1 returns si1 unchanged. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Unsigned division can only fail on a zero divisor, which yields si1, so 7 / 0 returns 7. */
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

/* Shifts only when left is non-negative, right is 0..15 and left does not exceed 32767 >> right,
   so no set bit reaches the sign bit. For left 0x4000 and right 2 the limit is 8191, so 16384
   comes back unchanged; left 3 and right 2 gives 12. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same rules as the signed-count form; an unsigned count cannot be negative, so only the upper
   bound of 16 is checked. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Left above 65535 >> right is returned as is, since a set bit would be pushed past bit 15; left
   0x1000 with right 4 meets the limit 4095 and comes back unchanged. The cast keeps the shift in
   unsigned int instead of a promoted signed int. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Same limit as the signed-count form, without the negative-count check. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Remainder with the same guards as the division: a zero divisor or -32768 % -1 returns si1;
   otherwise the sign follows si1, so -7 % 2 is -1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* 32-bit remainder; a zero divisor or -2147483648 with -1 returns si1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* A zero divisor returns si1, so 9 % 0 gives 9. */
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

/* Picks a bound from the signs of both operands and compares against 32767 or -32768 divided by
   one operand, so the test cannot overflow; an out-of-range product returns si1. For 200 * 200 the
   bound 32767 / 200 is 163 and 200 > 163, so 200 comes back; 100 * 300 stays within bounds and
   gives 30000. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        /* Both positive: the limit is 32767 / si2. In the else arm si1 is positive and si2 zero or
           negative, and the product stays at or above -32768 only if si2 >= -32768 / si1. */
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* si1 zero or negative. With si2 positive the product needs si1 >= -32768 / si2, so -200 *
           200 fails against -163 and returns -200. When both are non-positive and si1 is nonzero
           the positive product needs si2 >= 32767 / si1; si1 == 0 multiplies to 0. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* The casts keep the product unsigned so it wraps instead of overflowing a signed int; the return
   keeps what fits in uint16_t, so with a 16-bit type 300 * 300 = 90000 becomes 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left, a negative count or a count of 16 or more returns left unchanged, so no right
   shift of a negative value is performed; 100 >> 3 gives 12. */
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

/* An unsigned right shift needs only a count in 0..15; 0x8000 >> 15 gives 1, while a count of 16
   returns left. */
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

/* Checks the range before subtracting: with si2 negative the result rises, so si1 must not exceed
   32767 + si2; with si2 positive it must not fall below -32768 + si2. For 100 - (-32700) the limit
   is 67, so 100 is returned. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit counterpart over -2147483648..2147483647. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps instead of going negative, so with a 16-bit type 0 - 1 gives 65535. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive counterpart in the int16 range and is returned as is; every other value
   is negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* The negation happens after promotion and the return wraps it into uint16_t, so with a 16-bit
   type 1 gives 65535 and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* kx_set_globals assigns all eight elements, and main folds each of them into the checksum after
   func_1. */
static int32_t g_2[2][4];
static int32_t g_5;
static uint16_t g_13;
static uint32_t g_43;
/* kx_set_globals points this at g_43; func_1 ORs a constant into g_43 through it. */
static uint32_t * g_42;
static int32_t g_54;
static int32_t g_89;
static uint32_t g_98;
static uint32_t *g_118;
/* Set to &g_118, which kx_set_globals aims at g_43, so **g_117 reads g_43. */
static uint32_t **g_117;
static uint32_t g_144;
static int32_t g_146;
static uint16_t g_157;
static int16_t g_164;
static int32_t g_166;
static uint32_t g_177;
static int16_t g_186;
static uint8_t g_188;
static uint8_t g_227;
static uint32_t g_247;
static uint32_t g_267;
static uint32_t g_285;
static uint32_t g_316;
static int32_t g_343;
static uint8_t g_350[4][2];
static uint32_t g_373;
/* kx_set_globals builds the chain g_381 to g_382 to g_383[0][0] to g_5, and func_1's return value
   is read through it. */
static int32_t *g_383[3][3];
static int32_t **g_382;
static int32_t ***g_381;
static int16_t g_425;
static int16_t g_428;
/* Aimed at g_425; each entry of g_429 holds &g_430, so three dereferences of any of them reach
   g_425. */
static int16_t *g_430;
static int16_t **g_429[2][3];
static uint32_t *g_436[1][2];
/* Aimed at g_316, which func_1 reads and func_16 writes through it. */
static uint32_t *g_437;
static int32_t g_453;
static uint32_t g_486;



/* The prototypes let func_1 come first while its callees are defined further down. */
static uint32_t  func_1(void);
static uint16_t  func_16(int16_t  p_17, uint32_t  p_18, uint16_t * p_19);
static int16_t  func_29(uint32_t  p_30, uint16_t * p_31, uint32_t * p_32);
static uint32_t * func_34(uint8_t  p_35, uint32_t * p_36, uint32_t * p_37, uint8_t  p_38);




static uint32_t  func_1(void)
{ 
    uint16_t *l_21;
    int32_t *l_455;
    int32_t *l_456;
    int32_t ****l_473;
    int32_t l_477;
    int32_t l_478;
    int32_t *l_488;
    int32_t ***l_502;
    int32_t ****l_501;
    int16_t *l_506;
    int16_t **l_505;
    uint16_t *l_507[2][4];
    int i, j;
    /* Every pointer set here aims at a global or at another local pointer, so the two long
       statements after the loop change globals that main checksums: g_5, g_2[1][2], g_43 through
       g_42, g_13, g_89 and g_157. */
    l_21 = &g_13;
    l_455 = &g_5;
    l_456 = &g_2[1][2];
    l_473 = &g_381;
    l_477 = (-3);
    l_478 = 0x8C1E6EF7;
    l_488 = &g_89;
    l_502 = &g_382;
    l_501 = &l_502;
    l_506 = &g_425;
    l_505 = &l_506;
    l_507[0][0] = &g_157;
    l_507[0][1] = &g_157;
    l_507[0][2] = &g_157;
    l_507[0][3] = &g_157;
    l_507[1][0] = &g_157;
    l_507[1][1] = &g_157;
    l_507[1][2] = &g_157;
    l_507[1][3] = &g_157;
    /* g_2[1][2] starts at 0 and loses 6 per pass; after one pass it is -6, which fails >= -4, so
       the body (locals only) runs once and g_2[1][2] is left at -6 until the statements below
       overwrite it. */
    for (g_2[1][2] = 0; (g_2[1][2] >= (-4)); g_2[1][2] = safe_sub_func_int32_t_s_s(g_2[1][2], 6))
    { 
        uint16_t l_454;
        int32_t l_466;
        uint8_t l_468[4][2];
        int32_t l_485;
        int i, j;
        l_454 = 5U;
        l_466 = 1;
        l_468[0][0] = 0xA5;
        l_468[0][1] = 0x22;
        l_468[1][0] = 0xA5;
        l_468[1][1] = 0x22;
        l_468[2][0] = 0xA5;
        l_468[2][1] = 0x22;
        l_468[3][0] = 0xA5;
        l_468[3][1] = 0x22;
        l_485 = 1;
    }
    (*l_488) = ((safe_div_func_uint32_t_u_u((safe_mul_func_int16_t_s_s(0x9B70, (safe_rshift_func_int16_t_s_s((((*l_456) = ((*l_455) = (((((*g_42) |= 0xE59A8D7A) == (*l_456)) | (safe_unary_minus_func_uint16_t_u((g_13 &= ((void*)0 == &g_350[3][0]))))) , (-1)))) != 0xB8EA459B), (*g_430))))), (*l_488))) && (*g_437));
    (*l_456) = ((*l_488) &= ((safe_rshift_func_uint16_t_u_s(((*l_21) ^= ((g_381 = (*l_473)) == ((*l_501) = &g_382))), 12)) < ((g_157 &= ((*l_455) < ((safe_mul_func_uint16_t_u_u(((*g_430) > ((((l_505 = &g_430) != &g_430) & 0x899F) == (*l_456))), 0x8492)) , 0x128083F4))) < (*g_430))));
    /* The chain ends at g_5, which the first statement after the loop sets to -1 through l_455
       because its comma operator yields -1. Nothing rewrites g_5 or the chain afterwards, so the
       result is -1 converted to uint32_t, 4294967295. */
    return (****l_473);
}



static uint16_t  func_16(int16_t  p_17, uint32_t  p_18, uint16_t * p_19)
{ 
    uint16_t *l_25;
    uint32_t *l_26;
    uint32_t *l_27[4][1];
    int32_t l_28;
    int32_t l_33;
    uint32_t **l_101;
    int32_t *l_115;
    int32_t *l_116;
    int32_t l_225;
    int32_t l_226;
    uint32_t * l_246;
    uint32_t * *l_245;
    int32_t **l_380[2][3];
    int32_t ***l_379;
    int16_t *l_385;
    int16_t **l_384;
    int32_t l_402;
    uint32_t *l_416;
    uint32_t **l_415[3][4];
    uint16_t l_451;
    int i, j;
    /* l_25 holds &g_13 and is not reassigned; l_115 aims at g_54 and l_116 at the local l_33, so
       writes through them reach those two. */
    l_25 = &g_13;
    l_26 = (void*)0;
    l_28 = 0x53005475;
    l_33 = (-1);
    l_101 = &l_27[2][0];
    l_115 = &g_54;
    l_116 = &l_33;
    l_225 = 0;
    l_226 = (-6);
    l_246 = &g_247;
    l_245 = &l_246;
    l_380[0][0] = &l_116;
    l_380[0][1] = &l_116;
    l_380[0][2] = (void*)0;
    l_380[1][0] = &l_116;
    l_380[1][1] = &l_116;
    l_380[1][2] = (void*)0;
    l_379 = &l_380[1][0];
    l_385 = (void*)0;
    l_384 = &l_385;
    l_402 = 0;
    l_416 = &g_98;
    l_415[0][0] = &l_416;
    l_415[0][1] = &l_416;
    l_415[0][2] = &l_416;
    l_415[0][3] = &l_416;
    l_415[1][0] = &l_416;
    l_415[1][1] = &l_416;
    l_415[1][2] = &l_416;
    l_415[1][3] = &l_416;
    l_415[2][0] = &l_416;
    l_415[2][1] = &l_416;
    l_415[2][2] = &l_416;
    l_415[2][3] = &l_416;
    l_451 = 0xDDCB;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_27[i][j] = (void*)0;
    }
/* Target of the backward jump in the else branch when l_33 is nonzero; the statement below runs
   func_34 and func_29 again and rewrites l_33, g_54, l_28 and l_27[2][0]. */
lbl_272:
    (*l_116) = ((*l_115) = (safe_div_func_int16_t_s_s((~(l_28 = (l_25 != l_25))), func_29(l_33, l_25, ((*l_101) = func_34((safe_div_func_int32_t_s_s((+g_5), g_13)), g_42, l_26, g_13))))));
    /* The comma operator discards g_13 and yields &g_13, which is compared with l_25, set to that
       same address above. */
    if (((g_13 , &g_13) != l_25))
    { 
        uint32_t ***l_119;
        uint32_t **l_120;
        int32_t *l_122[4];
        uint8_t l_160;
        int16_t l_167;
        int i;
        l_119 = &g_117;
        l_120 = &l_27[1][0];
        l_160 = 0x32;
        l_167 = (-6);
        for (i = 0; i < 4; i++)
            l_122[i] = &g_54;
        /* The value of p_18 || *l_115 is discarded; the test compares g_117, stored back into
           itself through l_119, with the address of the local l_26 just stored in l_120. */
        if ((((p_18 || (*l_115)) , ((*l_119) = g_117)) != (l_120 = &l_26)))
        { 
            int32_t l_121;
            uint32_t l_147;
            uint32_t *l_168;
            l_121 = 0xED30483F;
            l_147 = 0x2C7D6A20;
            l_168 = &g_144;
            /* l_121 was just set to a different constant, so this comparison is true. */
            if ((0x20859F89 != l_121))
            { 
                uint8_t l_129;
                int32_t *l_141;
                int32_t l_142;
                int32_t l_143;
                int32_t l_145;
                uint16_t *l_155;
                uint16_t *l_156;
                uint8_t *l_161;
                int16_t *l_163;
                int32_t *l_165;
                uint32_t l_169[3];
                int32_t **l_170;
                int i;
                l_129 = 255U;
                l_141 = (void*)0;
                l_142 = 0x80AB10ED;
                l_143 = 0x5270F736;
                l_145 = 0x4A3E56A0;
                l_155 = (void*)0;
                l_156 = &g_157;
                l_161 = &l_129;
                l_163 = &g_164;
                l_165 = &g_166;
                l_169[0] = 1U;
                l_169[1] = 1U;
                l_169[2] = 1U;
                /* l_170 aims at l_122[2], so the long statement ending this block stores a null
                   pointer into that slot; its comma operator discards everything before (void*)0. */
                l_170 = &l_122[2];
                l_122[2] = &g_2[1][2];
                /* The post-decrement passes 255 to the inner division and leaves l_129 at 254;
                   g_144 is ANDed with the outer quotient. */
                l_145 |= ((0x9DC4 ^ (((g_54 <= (safe_div_func_int32_t_s_s((((g_144 &= (safe_div_func_uint32_t_u_u((safe_div_func_uint32_t_u_u((l_129--), (safe_mul_func_int16_t_s_s(((safe_unary_minus_func_uint16_t_u(((0xB40187A3 == (safe_sub_func_int32_t_s_s(((l_142 = (safe_div_func_int16_t_s_s(((*l_116) , (safe_rshift_func_int16_t_s_u(p_17, (*l_115)))), g_2[1][2]))) , 0xF6034A10), p_17))) || p_18))) == (*p_19)), p_18)))), l_143))) | 0xA15E) , 8), g_89))) <= 1) < (*g_118))) , g_5);
                l_147++;
                (*l_170) = (((((((0xC333 != (l_121 <= ((((((safe_mod_func_uint16_t_u_u((~(*p_19)), (safe_mul_func_uint16_t_u_u(((((((*l_165) = ((((*l_161) &= ((--(*l_156)) < l_160)) , (+(((*l_163) = (-1)) <= (*p_19)))) > 5U)) , 0xC397) < l_147) & g_2[1][2]) || l_167), 0xE2E1)))) != 1) , &p_18) == l_168) && l_169[1]) != g_5))) && g_54) , 1) == p_17) < 0x7F09) ^ (-1)) , (void*)0);
            }
            else
            { 
                uint16_t *l_175;
                int32_t l_176;
                int32_t l_180;
                uint16_t l_181;
                l_175 = &g_157;
                l_176 = 0x04E18E7C;
                l_180 = 1;
                l_181 = 0x0018;
                (*l_116) ^= (((0xB3973312 >= (((safe_rshift_func_uint16_t_u_u(65535U, (((*l_175) ^= ((*l_25) = (0x1AE6 && (0x221F8FFA || (safe_lshift_func_uint16_t_u_u(1U, 0)))))) ^ g_166))) < g_164) <= l_121)) | l_176) , g_146);
                ++g_177;
                ++l_181;
            }
        }
        else
        { 
            int32_t l_197;
            l_197 = 0x918CE745;
            /* Runs 17 passes (l_33 = 0, -1, ..., -16), each storing p_17 in g_54 and decrementing
               the uint8_t g_188; from 215 that ends at 198. */
            for (l_33 = 0; (l_33 != (-17)); l_33--)
            { 
                int32_t l_187;
                l_187 = 1;
                --g_188;
                (*l_115) = p_17;
            }
            (*l_116) &= (((p_17 < (1U <= ((safe_lshift_func_uint16_t_u_s(((0x2774 ^ (safe_add_func_int32_t_s_s(((safe_sub_func_int32_t_s_s(g_13, (l_197 &= p_18))) == (*l_115)), 0x20B4C8DA))) ^ 0), 10)) | p_17))) > (*g_42)) , (-4));
            /* g_164 starts at 3 and the body ends in an unconditional return, so only one pass
               runs and g_164 stays 3. */
            for (g_164 = 3; (g_164 >= 0); g_164 -= 1)
            { 
                uint32_t *l_204;
                int32_t **l_223;
                int32_t ***l_222[3];
                int32_t ****l_224;
                int i;
                l_204 = &g_98;
                l_223 = &l_116;
                l_224 = &l_222[1];
                for (i = 0; i < 3; i++)
                    l_222[i] = &l_223;
                (*l_116) &= ((safe_add_func_uint32_t_u_u(((safe_rshift_func_uint16_t_u_u((g_157 |= (((--(*l_204)) , ((p_19 = p_19) != (void*)0)) < g_166)), 11)) ^ ((safe_lshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(((safe_unary_minus_func_int16_t_s(0xFEA7)) ^ (safe_add_func_uint16_t_u_u((((safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u(((*l_25) = (safe_mul_func_int16_t_s_s(((**g_117) | l_197), p_17))), 6)), 4294967295U)), p_17)) == g_54) < 65535U), p_18))), p_17)), g_89)) >= (*l_115))), (*g_118))) < p_17);
                (*l_224) = l_222[1];
                (*l_116) = p_17;
                return (*p_19);
            }
            --g_227;
        }
        /* Sets g_166 to 23, and since 23 >= -10 the first pass returns *p_19. */
        for (g_166 = 23; (g_166 >= (-10)); g_166 = safe_sub_func_int32_t_s_s(g_166, 6))
        { 
            return (*p_19);
        }
    }
    else
    { 
        uint8_t l_232;
        uint32_t **l_250[3];
        int32_t l_255;
        int32_t *l_257;
        int32_t l_263;
        int32_t l_264;
        int32_t l_265;
        int32_t l_266;
        uint32_t *l_389[3][1];
        uint32_t *l_412;
        uint32_t **l_411;
        uint8_t l_435;
        int i, j;
        /* l_232 is 1 and is not changed before the tests below, so both if (l_232) tests are true. */
        l_232 = 1U;
        l_255 = 0xCB83393A;
        l_257 = &g_146;
        l_263 = 0xE09BA9FC;
        l_264 = 0x42BD7763;
        l_265 = 0x75FD9769;
        l_266 = (-4);
        l_412 = &g_98;
        l_411 = &l_412;
        l_435 = 0x96;
        /* All three slots of l_250 aim at the same l_27[2][0]. */
        for (i = 0; i < 3; i++)
            l_250[i] = &l_27[2][0];
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_389[i][j] = &g_43;
        }
        if (l_232)
        { 
            int32_t l_235;
            uint32_t * *l_249;
            uint32_t * **l_248;
            int32_t l_254;
            int32_t **l_256;
            int32_t *l_258;
            int32_t *l_259;
            int32_t *l_260;
            int32_t *l_261;
            int32_t *l_262[1][4];
            int i, j;
            l_235 = (-10);
            l_249 = &l_246;
            l_248 = &l_249;
            l_254 = 0x5B556FB2;
            l_256 = (void*)0;
            l_258 = (void*)0;
            l_259 = &l_235;
            l_260 = &l_235;
            l_261 = &l_28;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 4; j++)
                    l_262[i][j] = &l_226;
            }
/* Reached again from the backward jump below whenever g_247 is nonzero. */
lbl_271:
            if ((safe_rshift_func_uint16_t_u_s((*p_19), ((*l_115) && l_235))))
            { 
                uint16_t l_237;
                l_237 = 0x9C66;
                (*l_116) = ((+l_237) , p_17);
                /* The jump enters the else block at lbl_240, so both arms of this if can run in
                   one pass. */
                if (l_33)
                    goto lbl_240;
            }
            else
            { 
/* A shift by 0 returns g_144 converted to int16_t whatever its sign, and that value is stored
   through l_115. */
lbl_240:
                (*l_115) = (safe_rshift_func_int16_t_s_u(g_144, 0));
                l_255 = (safe_div_func_uint16_t_u_u(((((safe_mul_func_int16_t_s_s((((((((*l_248) = (l_245 = (void*)0)) == l_250[0]) != l_235) == (safe_mul_func_int16_t_s_s((!g_247), l_254))) , (*p_19)) || p_18), l_235)) | (*p_19)) != 0x8BF4) ^ p_18), 65535U));
                /* From here l_257 aims at the local l_255 instead of g_146, so the ^= g_5 below
                   changes only l_255. */
                l_257 = &l_255;
            }
            /* Both outcomes continue at lbl_270, the next statement. */
            if (l_232)
                goto lbl_270;
lbl_270:
            g_267++;
            /* Jumping back repeats the block from lbl_271 for as long as g_247 stays nonzero,
               adding one to g_267 per pass. */
            if (g_247)
                goto lbl_271;
            (*l_257) ^= g_5;
        }
        else
        { 
            int32_t *l_279;
            int32_t *l_280;
            int32_t *l_281;
            int32_t *l_282;
            int32_t *l_283;
            int32_t *l_284[1];
            int i;
            l_279 = &l_263;
            l_280 = &l_226;
            l_281 = &l_28;
            l_282 = &l_225;
            l_283 = &l_225;
            for (i = 0; i < 1; i++)
                l_284[i] = &l_265;
            /* Jumps back to lbl_272 near the top, evaluating the calls there again; l_33 holds
               whatever that statement last stored through l_116. */
            if (l_33)
                goto lbl_272;
            (*l_116) = (safe_mul_func_int16_t_s_s(p_17, ((safe_rshift_func_uint16_t_u_u((++(*p_19)), 11)) && 4294967289U)));
            ++g_285;
        }
        /* g_144 is set to 0 and 0 == 39 fails on the first test, so the header leaves g_144 at 0. */
        for (g_144 = 0; (g_144 == 39); g_144 = safe_add_func_int16_t_s_s(g_144, 1))
        { 
            uint32_t l_294;
            int32_t *l_297;
            uint32_t l_298;
            int32_t *l_301;
            int32_t *l_302;
            int32_t *l_303;
            int32_t *l_304;
            int32_t *l_305;
            int32_t *l_306;
            int32_t *l_307;
            int32_t *l_308;
            int32_t *l_309;
            int32_t *l_310;
            int32_t *l_311;
            int32_t *l_312;
            int32_t l_313;
            int32_t *l_314;
            int32_t *l_315[1][4];
            uint32_t ** *l_345[1];
            int i, j;
            l_294 = 0xC51397EB;
            l_297 = &l_263;
            l_298 = 0xDE3C0EF0;
            l_301 = (void*)0;
            l_302 = &l_28;
            l_303 = (void*)0;
            l_304 = &g_89;
            l_305 = &l_255;
            l_306 = &l_226;
            l_307 = &l_265;
            l_308 = &l_263;
            l_309 = (void*)0;
            l_310 = &g_146;
            l_311 = (void*)0;
            l_312 = &l_28;
            l_313 = (-5);
            l_314 = &l_265;
            l_315[0][0] = &g_54;
            l_315[0][1] = &g_54;
            l_315[0][2] = &g_54;
            l_315[0][3] = &g_54;
            for (i = 0; i < 1; i++)
                l_345[i] = &l_250[0];
            /* l_266 takes only the value 0, so the l_27 indexes are [1][0] and [2][0], both inside
               the 4-by-1 array. */
            for (l_266 = 0; (l_266 <= 0); l_266 += 1)
            { 
                int32_t l_293;
                int i, j;
                l_293 = 0;
                (*l_257) = (safe_sub_func_uint16_t_u_u(((void*)0 == &g_186), ((*p_19) = (g_177 & 0x28FA))));
                (*l_115) &= p_18;
                (*l_257) = (safe_unary_minus_func_uint16_t_u((l_27[(l_266 + 1)][l_266] == ((*g_117) = l_27[(l_266 + 2)][l_266]))));
                l_294++;
            }
            ++l_298;
            g_316++;
            /* A single pass with l_313 = 0; the decrement to -1 ends it. */
            for (l_313 = 0; (l_313 >= 0); l_313 -= 1)
            { 
                int32_t *l_333;
                int32_t *l_342;
                int16_t *l_344;
                int16_t *l_346;
                int32_t l_347;
                int32_t l_348;
                int32_t l_349;
                int32_t **l_359[4][2];
                int i, j;
                l_333 = (void*)0;
                l_342 = &g_343;
                l_344 = &g_164;
                l_346 = &g_186;
                l_347 = 0;
                l_348 = 0xDA1B3B34;
                l_349 = (-1);
                l_359[0][0] = &l_311;
                l_359[0][1] = &l_311;
                l_359[1][0] = &l_311;
                l_359[1][1] = &l_311;
                l_359[2][0] = &l_311;
                l_359[2][1] = &l_311;
                l_359[3][0] = &l_311;
                l_359[3][1] = &l_311;
                (*l_257) = ((*l_116) = ((safe_mod_func_int32_t_s_s((safe_div_func_int32_t_s_s(((safe_rshift_func_uint16_t_u_u(((((safe_lshift_func_uint16_t_u_s((g_157 |= ((((safe_lshift_func_int16_t_s_u(((safe_sub_func_int16_t_s_s(((*l_346) |= (&l_245 == ((safe_add_func_int16_t_s_s(((*l_344) = (((l_333 == (l_342 = ((safe_add_func_uint32_t_u_u(((safe_lshift_func_uint16_t_u_s(((safe_add_func_uint32_t_u_u((*g_42), (safe_mod_func_int16_t_s_s((4294967289U >= 0x03DD29CA), 65535U)))) , g_2[1][2]), 15)) != p_18), 0x1450234C)) , &l_313))) <= 0x7B46) > (*l_305))), 0x70DC)) , l_345[0]))), g_285)) || 0xB0DA8FB4), g_166)) > (*l_257)) , 65526U) && p_18)), p_18)) > l_347) | g_166) || 0U), (*p_19))) ^ 0x2E8B), (*l_312))), 4294967290U)) | p_17));
                /* A nonzero l_265 skips the increment of g_350[3][0] and the redirect of l_115 for
                   this pass. */
                if ((*l_307))
                    continue;
                ++g_350[3][0];
                /* Later writes through l_115 go to the local l_263 rather than g_54. */
                l_115 = &l_263;
            }
        }
        /* g_146 is set to -4 and -4 == 26 fails at once, so the header leaves g_146 at -4. */
        for (g_146 = (-4); (g_146 == 26); g_146 = safe_add_func_int16_t_s_s(g_146, 8))
        { 
            int16_t *l_372[2];
            int i;
            for (i = 0; i < 2; i++)
                l_372[i] = &g_186;
        }
        /* The second factor is a comparison result of 0 or 1, so the product is g_373 converted to
           int16_t or 0 and never overflows; that value is XORed with g_350[1][1]. */
        if (((safe_mul_func_int16_t_s_s(g_373, ((((l_379 == g_381) != 65526U) == ((**g_381) == (void*)0)) >= 1U))) ^ g_350[1][1]))
        { 
            int16_t l_393[2];
            int32_t l_395;
            int32_t l_396;
            int32_t l_400;
            int32_t l_403;
            int32_t l_405;
            int32_t l_406[3];
            uint32_t l_408;
            uint32_t ***l_413;
            uint32_t ***l_414;
            int i;
            l_395 = 0xBE734CB3;
            l_396 = 0x157B272C;
            l_400 = 6;
            l_403 = (-1);
            l_405 = 0xD2081049;
            l_408 = 0x70F741C8;
            l_413 = (void*)0;
            l_414 = &l_411;
            for (i = 0; i < 2; i++)
                l_393[i] = 1;
            for (i = 0; i < 3; i++)
                l_406[i] = 0xE7C9B5BF;
            /* A nonzero p_17 sets bits in whatever l_257 aims at, g_146 or l_255; zero takes the
               path through lbl_394. */
            if (p_17)
            { 
                (*l_257) |= 0x9DEAB6F0;
            }
            else
            { 
                int16_t ***l_386;
                uint32_t **l_388;
                int32_t l_392;
                int32_t l_397;
                int32_t l_398;
                int32_t l_399;
                int32_t l_401;
                int32_t l_404;
                int32_t l_407;
                l_386 = &l_384;
                l_388 = &g_118;
                l_392 = 1;
                l_397 = 0xE73DDC58;
                l_398 = 0;
                l_399 = 0x71021371;
                l_401 = 0xE24FA419;
                l_404 = 0x10C8686A;
                l_407 = (-3);
                (*l_386) = l_384;
                /* Both outcomes reach lbl_394 next. */
                if (l_28)
                    goto lbl_394;
/* The statement after the label stores *g_382 back into itself through g_381, leaving the pointer
   unchanged. */
lbl_394:
                (**g_381) = (**g_381);
                ++l_408;
            }
            /* *l_414 is l_411 itself, so the inner assignment leaves it unchanged; l_415[1][1]
               then receives l_411, the address of l_412. */
            l_415[1][1] = ((*l_414) = l_411);
            return (*p_19);
        }
        else
        { 
            uint8_t l_417;
            int16_t * l_424;
            int16_t * *l_423;
            int16_t * **l_422[4];
            int16_t * l_427;
            int16_t * *l_426;
            int16_t ***l_431;
            int i;
            l_417 = 0xDA;
            l_424 = &g_425;
            l_423 = &l_424;
            l_427 = &g_428;
            l_426 = &l_427;
            l_431 = &g_429[0][0];
            for (i = 0; i < 4; i++)
                l_422[i] = &l_423;
            /* l_417 goes from 0xDA (218) to 217. */
            --l_417;
            /* Jumps into the else arm below at lbl_452, skipping the func_34 call and the test
               between. */
            if (l_28)
                goto lbl_452;
            /* func_34's result is stored in the pointer slot *g_382 aims at and also becomes
               l_257; the value read through **g_382 is compared with a constant and that 0-or-1
               result with g_267. */
            l_257 = ((**g_381) = func_34((((**g_382) != 0x5798A434) == g_267), &p_18, (*g_117), p_17));
            /* (*l_431) = g_429[1][1] copies one g_429 entry into g_429[0][0], and l_426 is
               redirected to the local l_385 before being compared. */
            if (((safe_lshift_func_uint16_t_u_u(((l_426 = &l_385) != ((*l_431) = g_429[1][1])), (p_18 | ((((((safe_lshift_func_int16_t_s_s((l_417 , ((p_17 , p_17) , (*g_430))), l_417)) | 1U) , (*g_382)) != &l_266) < 9) , p_17)))) && (*g_42)))
            { 
                int32_t l_434;
                int32_t * l_438;
                l_434 = (-2);
                l_438 = &l_255;
                (*g_382) = l_438;
                (*g_382) = &l_265;
                return g_157;
            }
            else
            { 
/* Reached by the jump above or when the test fails. */
lbl_452:
                /* Writes g_428 through l_427, the int16_t at the end of g_429[0][0] (g_425 while
                   the chain is as kx_set_globals left it), g_316 through g_437 and the int32_t
                   l_116 aims at, then ORs the result into l_451. */
                l_451 |= ((((safe_mul_func_int16_t_s_s(((***l_431) = ((*l_427) &= (safe_lshift_func_int16_t_s_s((((void*)0 != &l_379) , (safe_mul_func_int16_t_s_s(p_18, ((((((*l_116) |= (safe_add_func_uint32_t_u_u(((*g_437) = (p_17 > (((safe_lshift_func_uint16_t_u_u((safe_div_func_int16_t_s_s(0xFFE9, (*l_115))), 14)) > (-1)) && 0x6A378866))), 0xAD957603))) & 0x5B9F8A84) , p_19) != (void*)0) == l_417)))), 15)))), l_417)) >= 0x3E76) & 1U) || p_17);
                return (*p_19);
            }
        }
    }
    return (*p_19);
}



/* Three counting loops over globals, returning from the third: g_98 and g_43 are left at 1, g_54
   at 2, and the result is 65529 converted to int16_t. */
static int16_t  func_29(uint32_t  p_30, uint16_t * p_31, uint32_t * p_32)
{ 
    uint32_t l_102[1];
    int32_t *l_103;
    int i;
    l_103 = &g_54;
    for (i = 0; i < 1; i++)
        l_102[i] = 1U;
lbl_104:
    /* One pass with p_30 = 0, so the p_30 test guarding the backward jump is false in that pass
       and the loop leaves p_30 at 1. */
    for (p_30 = 0; (p_30 <= 0); p_30 += 1)
    { 
        for (g_98 = 0; (g_98 <= 0); g_98 += 1)
        { 
            /* From here l_103 aims at g_89, so the &= in the next loop changes g_89 rather than
               g_54. */
            l_103 = &g_89;
            if (p_30)
                goto lbl_104;
        }
    }
    /* One pass with g_43 = 0 keeps l_102[g_43] inside the one-element array; g_43 ends at 1. */
    for (g_43 = 0; (g_43 <= 0); g_43 += 1)
    { 
        int32_t **l_111;
        int i;
        l_111 = &l_103;
        (*l_103) &= (l_102[g_43] < (((((safe_sub_func_uint32_t_u_u((safe_sub_func_int16_t_s_s((((&g_13 == &g_13) != (-1)) & 0), l_102[g_43])), 0x3BB3A51F)) & 8U) || l_102[g_43]) , l_111) == (void*)0));
    }
    /* g_54 = 2 satisfies <= 24, so the first pass returns 65529 converted to int16_t and g_54
       stays 2. */
    for (g_54 = 2; (g_54 <= 24); g_54 = safe_add_func_int32_t_s_s(g_54, 3))
    { 
        uint16_t l_114;
        l_114 = 65529U;
        return l_114;
    }
    return p_30;
}



/* Steps g_43 through 0, 2, ... toward 26, then scans g_13; the result is a pointer held in l_61,
   which may be null, or &g_43. */
static uint32_t * func_34(uint8_t  p_35, uint32_t * p_36, uint32_t * p_37, uint8_t  p_38)
{ 
    uint16_t l_50;
    int32_t l_66;
    int32_t l_95;
    int32_t l_96[2][1];
    int i, j;
    l_50 = 65535U;
    l_66 = 0x6DE11D69;
    l_95 = 0x18D27381;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_96[i][j] = (-1);
    }
    /* Thirteen passes (0 to 24) at most, stepping g_43 by 2 through the wrapping uint16_t add; the
       else arm leaves the loop at once. */
    for (g_43 = 0; (g_43 != 26); g_43 = safe_add_func_uint16_t_u_u(g_43, 2))
    { 
        if ((g_2[1][2] , (safe_div_func_uint32_t_u_u((p_35 , (safe_sub_func_int16_t_s_s(p_35, (p_35 <= l_50)))), 0x83019C36))))
        { 
            int32_t *l_53;
            l_53 = &g_54;
            /* p_35 is reset to 0, and 0 >= 11 fails, so the header leaves p_35 at 0. */
            for (p_35 = 0; (p_35 >= 11); p_35 = safe_add_func_int16_t_s_s(p_35, 3))
            { 
                int32_t *l_56[4][3];
                int32_t **l_55;
                int i, j;
                l_56[0][0] = &g_5;
                l_56[0][1] = &g_5;
                l_56[0][2] = &g_5;
                l_56[1][0] = &g_2[1][2];
                l_56[1][1] = &g_2[1][2];
                l_56[1][2] = &g_2[1][2];
                l_56[2][0] = &g_5;
                l_56[2][1] = &g_5;
                l_56[2][2] = &g_5;
                l_56[3][0] = &g_2[1][2];
                l_56[3][1] = &g_2[1][2];
                l_56[3][2] = &g_2[1][2];
                l_55 = &l_56[0][2];
                (*l_55) = (l_53 = &g_2[1][2]);
            }
        }
        else
        { 
            /* l_50 holds 65535 and is not written in this function, so this arm breaks out every
               time it runs. */
            if (l_50)
                break;
        }
    }
    /* g_13 is reset to 0 and 0 >= 46 fails on entry, so the header leaves g_13 at 0. */
    for (g_13 = 0; (g_13 >= 46); g_13 = safe_add_func_uint16_t_u_u(g_13, 6))
    { 
        int32_t *l_61;
        int32_t *l_93;
        int32_t *l_94[3][1];
        int32_t l_97;
        int i, j;
        l_61 = &g_54;
        l_93 = &g_89;
        l_97 = 0;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_94[i][j] = &g_54;
        }
        /* p_35 is uint8_t, so -7 stores 249; 249 == 29 fails and the header leaves p_35 at 249. */
        for (p_35 = (-7); (p_35 == 29); ++p_35)
        { 
            l_61 = p_36;
        }
        if ((((void*)0 != p_36) || ((safe_add_func_uint16_t_u_u((((p_35 && g_13) > (*p_36)) , 0U), p_35)) ^ (*l_61))))
        { 
            uint8_t l_74[1][1];
            int32_t l_90;
            int i, j;
            l_90 = 4;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_74[i][j] = 0x3B;
            }
            if ((safe_lshift_func_uint16_t_u_u((l_66 != (+((*g_42) ^ (safe_lshift_func_uint16_t_u_u((((~((void*)0 != &l_61)) >= 4U) >= (*p_36)), p_35))))), 14)))
            { 
                int32_t *l_71;
                int32_t *l_72;
                int32_t *l_73;
                l_71 = &g_54;
                l_72 = &g_54;
                l_73 = &g_54;
                /* l_74[0][0] drops from 0x3B (59) to 58, which is the shift count below;
                   safe_rshift_func_int16_t_s_u returns its left operand unchanged for counts of 16
                   or more. */
                --l_74[0][0];
                (*l_72) = (safe_rshift_func_uint16_t_u_u((+(safe_add_func_uint32_t_u_u(l_50, (safe_rshift_func_int16_t_s_u((g_5 ^ ((0x819B < (safe_sub_func_uint16_t_u_u(p_38, (safe_rshift_func_int16_t_s_u(g_5, 4))))) > p_35)), l_74[0][0]))))), l_66));
            }
            else
            { 
                int32_t *l_88[4];
                int32_t **l_91;
                int i;
                l_91 = &l_61;
                for (i = 0; i < 4; i++)
                    l_88[i] = &g_89;
                /* Stores l_74[0][0] through l_61 and then clears l_61, so the return below yields
                   null on this path. */
                l_90 &= ((*l_61) = l_74[0][0]);
                (*l_91) = (void*)0;
            }
            return l_61;
        }
        else
        { 
            int32_t **l_92;
            l_92 = &l_61;
            /* A nonzero p_38 leaves the loop before g_98 is decremented. */
            if (p_38)
                break;
            (*l_92) = (void*)0;
        }
        g_98--;
    }
    /* Reached when the g_13 loop ends without returning. */
    return &g_43;
}





/* Gives every global its starting value at run time, including the pointer chains g_42, g_117,
   g_381, g_430 and g_437; main must call it before func_1 reads through them. */
static void kx_set_globals(void)
{
    g_2[0][0] = 0x571177E8;
    g_2[0][1] = 0x571177E8;
    g_2[0][2] = 0x571177E8;
    g_2[0][3] = 0x571177E8;
    g_2[1][0] = 0x571177E8;
    g_2[1][1] = 0x571177E8;
    g_2[1][2] = 0x571177E8;
    g_2[1][3] = 0x571177E8;
    g_5 = 0x7AD4351C;
    g_13 = 65535U;
    g_43 = 0U;
    g_42 = &g_43;
    g_54 = (-1);
    g_89 = 0x22662B25;
    g_98 = 0xDE648FB3;
    g_118 = &g_43;
    g_117 = &g_118;
    g_144 = 4294967295U;
    g_146 = 0x5E5DDDEB;
    g_157 = 65527U;
    g_164 = 0;
    g_166 = 1;
    g_177 = 0U;
    g_186 = 0x0D54;
    g_188 = 0xD7;
    g_227 = 2U;
    g_247 = 0xE1AB4B5E;
    g_267 = 0U;
    g_285 = 0x90F46CB2;
    g_316 = 0xFBF1047A;
    g_343 = 9;
    g_350[0][0] = 0U;
    g_350[0][1] = 8U;
    g_350[1][0] = 0U;
    g_350[1][1] = 0U;
    g_350[2][0] = 8U;
    g_350[2][1] = 0U;
    g_350[3][0] = 0U;
    g_350[3][1] = 8U;
    g_373 = 8U;
    g_383[0][0] = &g_5;
    g_383[0][1] = &g_5;
    g_383[0][2] = &g_54;
    g_383[1][0] = &g_5;
    g_383[1][1] = &g_5;
    g_383[1][2] = &g_54;
    g_383[2][0] = &g_5;
    g_383[2][1] = &g_5;
    g_383[2][2] = &g_54;
    /* Completes the chain g_381 to g_382 to g_383[0][0] to g_5 that func_1's return value is read
       through. */
    g_382 = &g_383[0][0];
    g_381 = &g_382;
    g_425 = 0x9364;
    g_428 = 1;
    g_430 = &g_425;
    g_429[0][0] = &g_430;
    g_429[0][1] = &g_430;
    g_429[0][2] = &g_430;
    g_429[1][0] = &g_430;
    g_429[1][1] = &g_430;
    g_429[1][2] = &g_430;
    /* Both g_436 slots are null pointers. */
    g_436[0][0] = (void*)0;
    g_436[0][1] = (void*)0;
    g_437 = &g_316;
    g_453 = 0x2F33945E;
    g_486 = 4294967291U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Has to precede func_1, which dereferences the pointers set here. */
    kx_set_globals();
    /* Zero keeps the per-index printf lines below silent and is what transparent_crc receives as
       its flag. */
    print_hash_value = 0;
    platform_main_begin();
    /* Resets crc32_context to all ones, so the table build has to come before the first
       transparent_crc. */
    crc32_gentab();
    /* Its uint32_t result is discarded; only the globals it leaves behind reach the checksum. */
    func_1();
    /* The order of the transparent_crc calls is part of the result: a CRC is not commutative, so
       reordering, adding or removing a global changes the printed checksum. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_54, "g_54", print_hash_value);
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_98, "g_98", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_146, "g_146", print_hash_value);
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_166, "g_166", print_hash_value);
    transparent_crc(g_177, "g_177", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_188, "g_188", print_hash_value);
    transparent_crc(g_227, "g_227", print_hash_value);
    transparent_crc(g_247, "g_247", print_hash_value);
    transparent_crc(g_267, "g_267", print_hash_value);
    transparent_crc(g_285, "g_285", print_hash_value);
    transparent_crc(g_316, "g_316", print_hash_value);
    transparent_crc(g_343, "g_343", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_350[i][j], "g_350[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_373, "g_373", print_hash_value);
    transparent_crc(g_425, "g_425", print_hash_value);
    transparent_crc(g_428, "g_428", print_hash_value);
    transparent_crc(g_453, "g_453", print_hash_value);
    transparent_crc(g_486, "g_486", print_hash_value);
    /* XORing with all ones gives the final CRC-32 complement before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
