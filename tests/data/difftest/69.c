/* csmith seed 69, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 flag in UCSR0A shows the USART0 data register is empty, then writes
   the character to UDR0. It returns 0 on every call, so the stream layer treats every write as
   successful. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose put routine is kx_putc. platform_main_begin points stdout at it,
   so printf output on AVR leaves through USART0. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On other targets the fixed-width names map straight onto the built-in types. Their widths are
   therefore those of char, int and long on the compiler in use, not fixed at 8, 16 and 32 bits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One remainder per byte value. crc32_gentab fills it, and it must be filled before crc32_byte
   reads it. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab resets it to all ones, each crc32_byte call folds one byte
   into it, and main inverts it when printing. */
uint32_t crc32_context;

/* Builds the table bit by bit, least significant bit first: for each byte value, eight rounds
   shift right and XOR in the constant whenever the bit shifted out was 1. Example: i = 0 never has
   a 1 bit, so crc32_tab[0] is 0. It also resets crc32_context, so calling it again restarts the
   checksum. */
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
    /* Starting the register at all ones makes leading zero bytes change the result. From a zero
       start with crc32_tab[0] equal to 0, zero bytes would leave the register at 0. */
    crc32_context = 0xFFFFFFFFUL;
}

/* The low byte of the register XOR b picks a table entry, which is XORed into the register shifted
   right by eight. Example: from 0xFFFFFFFF, b = 0x00 selects crc32_tab[0xFF], and the shifted part
   is 0x00FFFFFF. The mask keeps the top byte clear even where uint32_t is wider than 32 bits. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the low 32 bits of val into the CRC one byte at a time, lowest byte first. Signed or
   narrower values are converted to uint32_t by the call, so an int16_t of -8 contributes the bytes
   F8 FF FF FF when uint32_t is 32 bits. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR it enables the USART0 transmitter and sends stdout through kx_out, which must happen
   before the first printf. On other targets it does nothing, and the host's stdout is used. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hexadecimal; %lX matches because uint32_t is unsigned long in both
   branches above. On AVR it then disables interrupts and enters sleep mode, so no interrupt can
   wake the core, and execution stops there instead of returning to main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Adds two int16_t values, but returns si1 unchanged if the sum would leave -32768..32767.
   Example: 30000 + 5000 fails because 30000 > 32767 - 5000 = 27767, so 30000 comes back. The
   bounds are the 16-bit ones even where int is wider. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each bound is found by subtracting from the limit, which cannot overflow when both operands
       share a sign. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule with 32-bit limits: 2147483647 + 1 returns 2147483647, and -2147483648 + -1 returns
   -2147483648. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* There is no guard here. The sum is reduced on conversion to the return type, so with a 16-bit
   uint16_t, 65535 + 1 wraps to 0 instead of being refused. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 in the two cases with no valid quotient: a zero divisor, and -32768 / -1, whose true
   result 32768 does not fit. Otherwise C truncates toward zero, so -7 / 2 gives -3. */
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

/* Unsigned division needs only the zero-divisor guard; 10 / 0 returns 10. */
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

/* Shifts only when the result stays non-negative and representable. A negative left, a negative
   count, a count of 16 or more, or a left above 32767 >> right returns left unchanged. Example:
   left 0x4000 with right 2 exceeds 32767 >> 2 = 8191, so 0x4000 is returned. */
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

/* Bits are lost only when they pass bit 15, so left must not exceed 65535 >> right. Example:
   0x8000 shifted by 1 exceeds 0x7FFF and is returned as 0x8000. The cast keeps the shift unsigned
   after promotion. */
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

/* Refuses the same cases as the division, returning si1 for a divisor of 0 or for -32768 % -1.
   Otherwise the sign follows si1, so -7 % 2 gives -1. */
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

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Splits on the operand signs, so each overflow test is a division that cannot itself overflow; an
   out-of-range product returns si1. Example: 200 * 200 fails because 32767 / 200 = 163 is below
   200, so 200 comes back. For 100 * -400, -400 < -32768 / 100 = -327 also returns 100. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* With si1 equal to 0 every product is 0, so the si1 != 0 test also keeps the
           second-branch division from dividing by zero. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* Both operands are widened to unsigned int, so the product is formed in unsigned arithmetic. The
   return converts it to uint16_t, wrapping when it does not fit. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is refused like a count outside 0..15, so the result never depends on how sign
   bits shift; -8 >> 1 returns -8. */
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

/* Unsigned right shifts guard only the count: 0x6BEC >> 4 gives 0x06BE, while a count of 16 or
   more returns 0x6BEC. */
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

/* The limit is moved by si2: subtracting a negative can pass 32767, and subtracting a positive can
   pass -32768. Example: 32000 - (-1000) fails because 32000 > 32767 - 1000 = 31767, so 32000 is
   returned. */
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

/* The unsigned difference wraps on conversion to the return type; with a 16-bit uint16_t, 1 - 4
   gives 65533. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no negation in 16 bits, so it is returned as is; every other value is negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* No global has an initialiser. kx_set_globals assigns every one, and main calls it before func_1;
   afterwards main folds every global that is not a pointer into the checksum. */
static int32_t g_2;
static uint8_t g_5[3][4];
static int32_t g_6;
static uint16_t g_11;
static uint32_t g_17;
static uint16_t g_24;
static uint32_t g_34;
static uint16_t g_41[1][3];
static int32_t g_58;
static int16_t g_60;
static uint32_t g_63[2];
static int32_t g_65;
static uint16_t g_93;
static uint16_t g_95;
static uint8_t g_100[1][1];
/* Starts at g_65. func_12, func_20 and func_27 assign other targets, so a store through *g_103
   changes whichever int32_t it names at that moment. */
static int32_t *g_103;
static int16_t g_128[3][1];
static uint32_t g_136;
static uint32_t *g_150;
static int32_t g_192;
static uint16_t g_195;
static int32_t g_225[4];
static uint32_t g_227;
static uint32_t g_261[2];
static uint8_t g_290;
/* Reached directly and through g_368, which holds its address, so storing to *g_368 in func_1 or
   func_12 replaces g_317 itself. */
static int32_t *g_317;
static uint8_t *g_363;
static int32_t **g_368;
/* Every element holds &g_368, adding a third level of indirection down to whatever g_317 names. */
static int32_t *** g_367[3][2];
static uint16_t *g_394;
/* g_393 points at g_394, which points at g_41[0][1], so **g_393 reaches that element while neither
   pointer changes; func_1 returns values read this way. */
static uint16_t **g_393;
/* Points at g_128[0][0]; func_1 negates the value read through it. */
static int16_t *g_409;
static int16_t **g_408;
static uint32_t *g_419;
static uint32_t **g_418;
static uint32_t *g_464[2][2];
static int32_t g_500;
static uint16_t g_501[4];
static uint32_t g_513;
static uint32_t g_550;
static uint8_t g_566;
static uint32_t g_598;



/* These forward declarations let func_1 come first, ahead of the definitions of func_12, func_20
   and func_27. */
static uint16_t  func_1(void);
static int16_t  func_12(uint32_t  p_13, uint16_t  p_14, uint16_t  p_15);
static uint32_t  func_20(uint32_t  p_21, uint16_t  p_22, int32_t  p_23);
static uint32_t  func_27(uint32_t * p_28, int32_t  p_29, uint16_t  p_30, uint16_t  p_31, uint32_t * p_32);




/* Called once by main, which ignores the result; only the globals it changes reach the checksum.
   From the start values, the first loop leaves g_2 at -16 and g_6 at -1. The second loop then
   takes its first branch, sets g_317 to null and g_65 to 4, bumps g_598, and returns *g_394, the
   value of g_41[0][1], on its first pass. */
static uint16_t  func_1(void)
{ 
    int16_t l_35;
    uint32_t l_415;
    int32_t l_426;
    uint32_t l_437[3];
    int32_t l_450;
    int32_t l_451;
    uint32_t *l_463;
    int32_t *l_469;
    int32_t l_522[4][2];
    int16_t l_572[2][3];
    int32_t l_584;
    uint32_t l_587;
    uint8_t l_595;
    int32_t *l_601;
    int32_t *l_602;
    int32_t *l_603;
    int32_t *l_604;
    int32_t *l_605[2];
    uint8_t l_606;
    int i, j;
    l_35 = 0xE924;
    l_415 = 0xED9C4399;
    l_426 = 0x0F206FB7;
    l_450 = (-5);
    l_451 = 1;
    l_463 = (void*)0;
    l_469 = (void*)0;
    l_522[0][0] = 6;
    l_522[0][1] = 0x21B8BF52;
    l_522[1][0] = 6;
    l_522[1][1] = 6;
    l_522[2][0] = 0x21B8BF52;
    l_522[2][1] = 0x21B8BF52;
    l_522[3][0] = 0x21B8BF52;
    l_522[3][1] = 4;
    l_584 = 0xC8207B7D;
    l_587 = 0xE25E212C;
    l_595 = 0xC3;
    l_601 = &l_426;
    l_602 = (void*)0;
    l_603 = &l_426;
    l_604 = &g_2;
    l_606 = 0x79;
    for (i = 0; i < 3; i++)
        l_437[i] = 0x64EA6D07;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_572[i][j] = 3;
    }
    for (i = 0; i < 2; i++)
        l_605[i] = (void*)0;
    /* g_2 steps by safe 16-bit subtraction: 0 and -8 pass g_2 >= -11, and -16 ends the loop. The
       body therefore runs twice, and g_2 keeps -16. */
    for (g_2 = 0; (g_2 >= (-11)); g_2 = safe_sub_func_int16_t_s_s(g_2, 8))
    { 
        int32_t l_420;
        uint32_t ** l_421;
        int32_t l_433;
        uint32_t l_438;
        int32_t l_445;
        int32_t l_446;
        int32_t l_448[2][3];
        int32_t l_453;
        uint8_t l_525;
        int32_t l_549;
        int32_t *l_551;
        int32_t *l_552;
        int32_t *l_553;
        int32_t *l_554;
        int32_t *l_555;
        int32_t *l_556;
        int32_t *l_557;
        int32_t *l_558;
        int32_t *l_559;
        int32_t *l_560;
        int32_t *l_561;
        int32_t *l_562;
        int32_t *l_563;
        int32_t *l_564[3];
        int32_t l_565;
        int i, j;
        l_420 = 0x7C4DEB68;
        l_421 = &g_419;
        l_433 = 0;
        l_438 = 0xE4C0E1AA;
        l_445 = (-9);
        l_446 = 0;
        l_448[0][0] = 1;
        l_448[0][1] = 1;
        l_448[0][2] = 1;
        l_448[1][0] = 0x95E53CC8;
        l_448[1][1] = 0x95E53CC8;
        l_448[1][2] = 0x95E53CC8;
        l_453 = (-9);
        l_525 = 255U;
        l_549 = 1;
        l_551 = &l_448[1][1];
        l_552 = &g_500;
        l_553 = &l_448[0][1];
        l_554 = &l_433;
        l_555 = &g_6;
        l_556 = (void*)0;
        l_557 = &l_426;
        l_558 = &l_433;
        l_559 = &l_448[1][1];
        l_560 = &g_58;
        l_561 = (void*)0;
        l_562 = &l_433;
        l_563 = &l_426;
        l_565 = 1;
        for (i = 0; i < 3; i++)
            l_564[i] = &l_433;
        /* g_6 counts 2, 1, 0 and exits at -1 on each outer pass. The body only sets locals, so -1
           is what the checksum sees. */
        for (g_6 = 2; (g_6 >= 0); g_6 -= 1)
        { 
            uint32_t *l_16;
            uint32_t *l_33;
            uint16_t *l_203;
            int32_t *l_406;
            int i, j;
            l_16 = &g_17;
            l_33 = &g_34;
            l_203 = &g_195;
            l_406 = (void*)0;
        }
    }
    /* l_415 starts at 3, below 58, so the body is entered, and every path through it reaches a
       return. The body therefore runs once, and the step of 9 is not taken. */
    for (l_415 = 3; (l_415 < 58); l_415 = safe_add_func_uint32_t_u_u(l_415, 9))
    { 
        int32_t *l_571[2];
        int i;
        for (i = 0; i < 2; i++)
            l_571[i] = &g_6;
        /* g_317 still names g_65, which holds 5, so l_426 becomes 0x0F206FB7 ^ 5 = 0x0F206FB2. */
        l_426 ^= (*g_317);
        /* l_572[1][1] holds 3, so this arm runs. It first stores null through g_368, which makes
           g_317 null. It then ANDs g_65 through g_103: the negation of the nonzero g_128[0][0] is
           nonzero, so || yields 1 without evaluating the shift. 1 ^ 0x64EA6D07 is 0x64EA6D06, and
           g_65 becomes 5 & 0x64EA6D06 = 4. */
        if (l_572[1][1])
        { 
            uint32_t l_576;
            int32_t l_581[2];
            int16_t l_583;
            int16_t l_586;
            int i;
            l_576 = 4294967295U;
            l_583 = 8;
            l_586 = 0x193A;
            for (i = 0; i < 2; i++)
                l_581[i] = 9;
            (*g_368) = (void*)0;
            (*g_103) &= (((safe_unary_minus_func_int16_t_s((*g_409))) || (safe_rshift_func_uint16_t_u_u(0x6BEC, l_576))) ^ l_437[0]);
            /* Starting at -1, the test l_426 > 19 fails at once, so the body is skipped and l_426
               ends at -1. */
            for (l_426 = (-1); (l_426 > 19); l_426++)
            { 
                if (l_437[0])
                    break;
            }
            /* g_24 starts at 0 and fails g_24 >= 50 at once, so the block is skipped; g_24 ends at
               0 instead of its start value 65535. */
            for (g_24 = 0; (g_24 >= 50); g_24 = safe_add_func_uint32_t_u_u(g_24, 5))
            { 
                int16_t l_582[1][4];
                int32_t l_585[3];
                int i, j;
                l_582[0][0] = 0xDB92;
                l_582[0][1] = 0xDB92;
                l_582[0][2] = 0xDB92;
                l_582[0][3] = 0xDB92;
                for (i = 0; i < 3; i++)
                    l_585[i] = 0x734FC837;
                --l_587;
                (*g_103) |= l_586;
                /* The right side is a comparison giving 0 or 1, so l_451 can only stay 1 or drop
                   to 0. */
                l_451 &= ((safe_unary_minus_func_int16_t_s((l_585[1] , (safe_add_func_uint32_t_u_u(l_450, (((*g_103) == ((((safe_add_func_uint16_t_u_u(65528U, (l_586 != 9))) || 4) ^ 8U) , l_582[0][3])) != 1)))))) < (-8));
                l_595--;
            }
        }
        else
        { 
            /* g_65 starts at 0, which passes g_65 <= 0, so this arm returns the value behind g_394
               on its first pass. */
            for (g_65 = 0; (g_65 <= 0); g_65 += 1)
            { 
                return (*g_394);
            }
            (*g_317) = (&g_408 == &g_408);
        }
        /* g_598 goes from 0x1DCFD8EC to 0x1DCFD8ED just before the return, and the checksum covers
           it. */
        ++g_598;
        return (*g_394);
    }
    (*g_368) = &l_522[3][1];
    l_606--;
    return (**g_393);
}



/* Derives an int16_t from its parameters while rewriting globals through g_150, g_103, g_317,
   g_368 and local pointer aliases, and several paths return early. The label at the top and the
   goto below form a loop that repeats the first store and the large test while g_2 is nonzero.
   Stores buried inside conditions happen only where && or || do not skip them. */
static int16_t  func_12(uint32_t  p_13, uint16_t  p_14, uint16_t  p_15)
{ 
    uint32_t **l_206;
    uint32_t ***l_205;
    uint32_t ****l_207;
    int32_t l_208[2];
    int32_t *l_209;
    int16_t *l_214;
    int32_t *l_226[4][4];
    uint16_t *l_228;
    uint16_t l_243;
    uint32_t l_244;
    uint32_t l_297;
    int32_t l_351;
    uint32_t *l_374;
    uint32_t **l_373[2];
    uint32_t **l_376;
    int16_t l_395[2][2];
    int32_t l_403;
    uint32_t l_404;
    int i, j;
    /* l_207 leads to l_205, then l_206, then g_150, so ***l_205 and ****l_207 reach the uint32_t
       that g_150 names, g_63[0] at the start. */
    l_206 = &g_150;
    l_205 = &l_206;
    l_207 = &l_205;
    l_209 = &g_65;
    l_214 = &g_128[1][0];
    l_226[0][0] = (void*)0;
    l_226[0][1] = (void*)0;
    l_226[0][2] = &g_65;
    l_226[0][3] = &g_2;
    l_226[1][0] = &l_208[0];
    l_226[1][1] = &g_2;
    l_226[1][2] = &l_208[0];
    l_226[1][3] = &g_65;
    l_226[2][0] = &l_208[0];
    l_226[2][1] = &g_65;
    l_226[2][2] = &g_65;
    l_226[2][3] = &l_208[0];
    l_226[3][0] = (void*)0;
    l_226[3][1] = &g_65;
    l_226[3][2] = &g_2;
    l_226[3][3] = &g_65;
    l_228 = &g_41[0][2];
    l_243 = 0U;
    l_244 = 1U;
    l_297 = 0x244AF00E;
    l_351 = (-1);
    l_374 = &g_34;
    l_376 = (void*)0;
    l_395[0][0] = 0x0782;
    l_395[0][1] = 0x0782;
    l_395[1][0] = 0x0782;
    l_395[1][1] = 0x0782;
    l_403 = 0x7422D29C;
    l_404 = 0U;
    for (i = 0; i < 2; i++)
        l_208[i] = 0x064898B4;
    for (i = 0; i < 2; i++)
        l_373[i] = &l_374;
/* Assigning l_205 to itself through l_207 leaves it equal to &l_206, so the != gives 0, and ||
   with a nonzero constant gives 1. l_208[0] becomes 0x064898B4 | 1 = 0x064898B5, stored into g_65
   through l_209; repeat passes find bit 0 already set. */
lbl_248:
    (*l_209) = (l_208[0] |= ((+(((*l_207) = l_205) != &l_206)) || 0x31FEE47C));
    /* Inner assignments update g_128[1][0], g_41[0][2], g_227 and g_225[1] while the test is
       evaluated. The && operators short-circuit, so later stores happen only when earlier operands
       are nonzero. The division by g_65 goes through the guarded helper. */
    if ((safe_rshift_func_int16_t_s_s((((safe_add_func_uint16_t_u_u((((*l_214) &= g_58) && ((((safe_mul_func_int16_t_s_s((g_136 <= ((*l_228) = ((g_227 &= (safe_sub_func_uint32_t_u_u((((*g_150) && ((g_225[1] ^= (safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(((((safe_add_func_uint32_t_u_u(((void*)0 == &g_63[0]), (*g_150))) ^ 0xD76E) ^ 1) ^ (*g_103)), 5)), (*l_209)))) >= (*g_103))) && p_14), 0x2F14A8FF))) > 1))), 8U)) , p_14) != 4294967295U) || (-10))), 1)) || (*g_103)) >= (*l_209)), p_15)))
    { 
        uint8_t l_238;
        l_238 = 1U;
        /* The test reduces to p_15 != 0. The inner -1 >= (0 or 1) is 0, the comma yields a nonzero
           constant, && gives 1, and 1 ^ 1U is 0. The store of 0xC823 into g_128[1][0] happens on
           either path. */
        if ((p_15 | ((0x1A7C047C && (((-1) >= (((*l_214) = 0xC823) && (*l_209))) , 0xAAE0DD45)) ^ 1U)))
        { 
            /* In the assignment below, --(***l_205) decrements the value behind g_150 before the
               subtraction reads it, and the final != l_231 leaves g_65 at 0 or 1. */
            uint32_t l_231;
            l_231 = 1U;
            (*l_209) = ((safe_sub_func_uint32_t_u_u((((l_231 , ((safe_sub_func_uint32_t_u_u((--(***l_205)), (safe_mod_func_int16_t_s_s((4294967291U < l_238), ((*l_228) = (safe_mul_func_int16_t_s_s((p_15 > ((((safe_lshift_func_int16_t_s_s((p_14 , g_24), g_60)) || g_128[1][0]) == g_128[1][0]) && g_225[1])), l_243))))))) <= p_15)) <= 0x2025) , (*g_150)), l_231)) != l_231);
        }
        else
        { 
            /* Reached when p_15 is 0; it returns l_244, which is 1. */
            return l_244;
        }
    }
    else
    { 
        uint8_t l_245;
        int32_t l_258;
        int32_t l_264;
        uint32_t *l_277;
        l_245 = 0x4E;
        l_258 = 0;
        l_264 = 0x1C92445B;
        l_277 = &g_63[0];
        (*l_209) |= l_245;
        /* g_58 is set to 0 and fails 0 < -5, so the body with its early return is skipped and g_58
           stays 0. */
        for (g_58 = 0; (g_58 < (-5)); g_58 = safe_sub_func_uint32_t_u_u(g_58, 5))
        { 
            for (g_24 = 0; g_24 < 4; g_24 += 1)
            {
                for (g_227 = 0; g_227 < 4; g_227 += 1)
                {
                    l_226[g_24][g_227] = &g_2;
                }
            }
            return g_128[1][0];
        }
        /* While g_2 is nonzero, control returns to the label and redoes the g_65 store and the
           large test with the updated globals. */
        if (g_2)
            goto lbl_248;
        /* p_14 is reused as the counter from 18 upward, so its incoming value is lost on this
           path. */
        for (p_14 = 18; (p_14 <= 57); ++p_14)
        { 
            int32_t l_257[2][3];
            int32_t l_259;
            int32_t l_260[4];
            uint8_t l_265;
            uint32_t l_293;
            int32_t *l_294;
            int i, j;
            l_257[0][0] = 0xF6E08B93;
            l_257[0][1] = 0xF6E08B93;
            l_257[0][2] = 0xF6E08B93;
            l_257[1][0] = 0;
            l_257[1][1] = 0;
            l_257[1][2] = 0;
            l_259 = 0xE42A5BE7;
            l_260[0] = (-9);
            l_260[1] = (-9);
            l_260[2] = (-9);
            l_260[3] = (-9);
            l_265 = 254U;
            l_293 = 0x2ECC26A7;
            l_294 = &l_259;
            /* g_136 is set to 0, and the body returns g_63[0], converted to int16_t, on that first
               pass, so the p_14 loop also ends in its first iteration. */
            for (g_136 = 0; (g_136 <= 1); g_136 += 1)
            { 
                int i;
                return g_63[g_136];
            }
            if (((safe_rshift_func_uint16_t_u_u(((((((*g_103) , (((safe_lshift_func_int16_t_s_s((0x3983 | p_15), (*l_209))) || (((((safe_sub_func_uint32_t_u_u((((((g_60 | g_225[1]) < p_13) == p_13) || 0) | g_128[0][0]), l_257[0][1])) == l_257[0][1]) , 0x6F5DFC34) <= (*g_150)) | p_13)) < p_13)) != p_14) , l_257[0][0]) <= 0x99D8F985) , g_93), p_15)) , p_15))
            { 
                if (p_15)
                    break;
                if ((*g_103))
                    break;
                g_261[0]--;
            }
            else
            { 
                int32_t **l_268[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_268[i] = (void*)0;
                ++l_265;
                g_103 = &l_258;
                if ((*g_103))
                    break;
                g_58 &= (safe_rshift_func_int16_t_s_u((safe_mul_func_uint16_t_u_u((g_34 || ((safe_rshift_func_uint16_t_u_s((l_258 = ((safe_add_func_int16_t_s_s((*l_209), ((((*l_206) = &g_63[0]) == l_277) <= ((safe_sub_func_uint32_t_u_u(g_17, (*g_103))) <= l_260[1])))) != p_15)), g_261[1])) , 1U)), l_260[0])), g_192));
            }
            if ((safe_mod_func_int32_t_s_s((safe_mod_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s(((*g_150) <= ((*l_209) |= l_264)), (+((safe_mul_func_int16_t_s_s(p_14, p_13)) > (l_259 & 0xFB450AE0))))) , (*g_150)), 0xC1C094A4)), p_13)))
            { 
                int16_t l_289;
                l_289 = 0x7419;
                ++g_290;
                if ((*g_103))
                    break;
            }
            else
            { 
                if (l_293)
                    break;
                l_294 = &l_258;
            }
        }
    }
    /* The || between *l_209 and the store into *g_150 short-circuits: when g_65 is nonzero, *g_150
       keeps its value. The second argument always stores -6 into g_128[1][0], p_13 into g_60 and
       p_15 into l_297, since < evaluates both sides. The final || p_14 runs only when the
       subtraction yields 0. */
    if (((safe_sub_func_int16_t_s_s(((*l_209) || ((*g_150) = p_13)), (((((((((*l_214) = (-6)) < (g_60 = p_13)) < ((l_297 = p_15) || p_13)) == (-7)) | 0) < g_195) , 0x44A5) , (*l_209)))) || p_14))
    { 
        uint8_t l_312;
        l_312 = 0xE3;
        /* l_244 is set to 22 and passes; the step to 24 fails, so the body runs at most once. */
        for (l_244 = 22; (l_244 <= 22); l_244 = safe_add_func_uint32_t_u_u(l_244, 2))
        { 
            uint32_t **l_306;
            int16_t *l_308;
            int16_t **l_307;
            int32_t l_309;
            int32_t **l_318;
            int32_t **l_319;
            l_306 = &g_150;
            l_308 = &g_128[1][0];
            l_307 = &l_308;
            l_309 = 5;
            l_318 = (void*)0;
            l_319 = &l_226[1][0];
            (*l_209) = ((safe_div_func_uint32_t_u_u(((safe_rshift_func_uint16_t_u_s((safe_div_func_int16_t_s_s((((&l_214 != ((&g_150 != l_306) , l_307)) | g_24) ^ p_15), g_261[1])), l_309)) < 4294967292U), p_15)) | p_14);
            g_65 = 0xFBA7E372;
            /* l_309 was just set to 5, so this arm runs and the function returns p_14 here. */
            if (l_309)
            { 
                int32_t l_310;
                int32_t l_311[2];
                int32_t **l_315;
                int i;
                l_310 = 0x15617971;
                l_315 = &l_226[0][3];
                for (i = 0; i < 2; i++)
                    l_311[i] = 0x04123013;
                ++l_312;
                (*l_315) = &l_309;
                (*l_315) = &l_309;
                return p_14;
            }
            else
            { 
                int32_t **l_316[4][3];
                int i, j;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_316[i][j] = (void*)0;
                }
                g_317 = (g_103 = &l_208[0]);
            }
            (*l_319) = &l_309;
        }
    }
    else
    { 
        uint8_t l_324[3];
        int32_t l_337;
        int32_t l_397;
        uint32_t *l_399;
        uint32_t **l_398;
        int32_t l_400;
        int i;
        l_337 = 0xDA7F21E6;
        l_397 = 4;
        l_399 = &g_34;
        l_398 = &l_399;
        l_400 = 0x084E4948;
        for (i = 0; i < 3; i++)
            l_324[i] = 0U;
        /* g_136 is unsigned, so -26 converts to a large value above 41. The test fails at once,
           and g_136 keeps that converted value. */
        for (g_136 = (-26); (g_136 <= 41); ++g_136)
        { 
            int32_t l_335;
            int32_t l_338;
            uint16_t l_341;
            uint8_t *l_360[4][2];
            uint8_t **l_359;
            uint8_t *l_362;
            uint8_t **l_361[3];
            int16_t *l_364;
            int i, j;
            l_335 = 1;
            l_338 = 0x2C723471;
            l_341 = 65534U;
            l_359 = &l_360[2][0];
            l_362 = &g_100[0][0];
            l_364 = &g_60;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 2; j++)
                    l_360[i][j] = &g_5[0][0];
            }
            for (i = 0; i < 3; i++)
                l_361[i] = &l_362;
            /* l_244 starts at 0 and fails l_244 == 57, so this inner body is skipped. */
            for (l_244 = 0; (l_244 == 57); l_244 = safe_add_func_int32_t_s_s(l_244, 4))
            { 
                uint16_t *l_336;
                uint32_t *l_349;
                int32_t l_350[2][3];
                int i, j;
                l_336 = (void*)0;
                l_349 = &g_261[0];
                l_350[0][0] = 0x958A9C51;
                l_350[0][1] = 0x958A9C51;
                l_350[0][2] = 0x958A9C51;
                l_350[1][0] = (-1);
                l_350[1][1] = (-1);
                l_350[1][2] = (-1);
                l_324[2]++;
                l_338 = (l_335 = (p_13 || (safe_sub_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(((l_337 = (safe_lshift_func_uint16_t_u_s(((safe_add_func_int32_t_s_s((g_58 |= ((*g_317) ^= p_15)), l_335)) & (&l_243 != ((&g_100[0][0] == (void*)0) , l_336))), 2))) == l_324[2]), p_13)), (-3)))));
                l_337 &= (((safe_rshift_func_int16_t_s_u((((*l_214) = (l_341 >= ((safe_sub_func_int16_t_s_s((safe_lshift_func_int16_t_s_s(((((+(((safe_sub_func_uint16_t_u_u(65535U, (&g_24 != (void*)0))) <= ((((l_349 = (*l_206)) == &g_63[0]) > (*l_209)) , 0xFB503A67)) , 0U)) == (*g_150)) == g_41[0][0]) , g_17), 0)), 0xC1E3)) & l_350[0][0]))) >= l_350[1][0]), g_65)) <= g_2) , p_13);
            }
            (*l_209) |= (l_351 && (safe_rshift_func_int16_t_s_u((0xE125 || ((((*l_364) ^= ((safe_sub_func_int32_t_s_s((!(l_335 = p_14)), 0x70A1090F)) , (safe_lshift_func_int16_t_s_u((g_128[1][0] = ((g_363 = ((*l_359) = &l_324[2])) == (void*)0)), 12)))) || g_93) & p_14)), g_2)));
            /* l_338 counts 0, -1, ... -9, ten passes, and each pass rewrites p_15 and **g_393
               through the chained assignment. */
            for (l_338 = 0; (l_338 > (-10)); --l_338)
            { 
                int32_t ***l_370;
                int32_t ****l_369;
                uint32_t ***l_375[2][3];
                int32_t l_396;
                int i, j;
                l_370 = &g_368;
                l_369 = &l_370;
                l_375[0][0] = &l_373[0];
                l_375[0][1] = &l_373[0];
                l_375[0][2] = &l_373[0];
                l_375[1][0] = &l_373[0];
                l_375[1][1] = &l_373[0];
                l_375[1][2] = &l_373[0];
                l_396 = 0x5E7C83C6;
                (*l_369) = g_367[1][0];
                l_400 |= (safe_rshift_func_uint16_t_u_u(((((l_376 = l_373[0]) == (((****l_207) = ((safe_sub_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((safe_lshift_func_int16_t_s_s((safe_div_func_int32_t_s_s((p_14 , (l_397 = (l_396 = (l_337 = ((**g_368) &= ((safe_sub_func_uint16_t_u_u(((*g_150) || (safe_lshift_func_int16_t_s_u(0xBF24, (p_15 = ((**g_393) = (safe_lshift_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_u(((l_335 , g_393) == (void*)0), 10)) >= l_395[1][0]), l_324[0]))))))), 1U)) | p_13)))))), p_14)), 2)), p_13)), 1)) , l_324[2])) , l_398)) ^ l_324[2]) && 0xAA4C6299), 11));
                l_400 &= (****l_369);
            }
        }
    }
    /* The stored value is the || result, 0 or 1, written into the int32_t that g_317 names, and
       the if tests that stored value. */
    if (((**g_368) = ((**g_368) || (safe_add_func_uint32_t_u_u(((l_403 , p_14) == ((l_404 , &g_394) != &l_228)), p_13)))))
    { 
        (*g_368) = (*g_368);
    }
    else
    { 
        (*g_317) = (**g_368);
    }
    /* p_15 as last assigned; the chained assignment in the loop of the else arm can replace the
       caller's value. */
    return p_15;
}



/* Returns l_170, 0x266805FA on every path, since nothing reassigns it; the visible effects are on
   g_58 and on the local l_202. */
static uint32_t  func_20(uint32_t  p_21, uint16_t  p_22, int32_t  p_23)
{ 
    int32_t l_170;
    int16_t *l_172;
    int32_t l_202;
    l_170 = 0x266805FA;
    l_172 = (void*)0;
    l_202 = 0xBECFBBAA;
    /* The loop sets g_58 to 0, which fails g_58 >= 9, so the body is skipped and g_58 is left at
       0. */
    for (g_58 = 0; (g_58 >= 9); g_58 = safe_add_func_int32_t_s_s(g_58, 8))
    { 
        int16_t *l_159;
        int32_t l_162;
        uint16_t *l_163[2][1];
        int32_t *l_171;
        int16_t **l_173;
        int32_t *l_185;
        int i, j;
        l_159 = &g_60;
        l_162 = 0xFD22C8C0;
        l_171 = &g_65;
        l_173 = &l_159;
        l_185 = &l_162;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_163[i][j] = &g_24;
        }
        (*l_171) = ((((*l_159) = p_23) < (safe_add_func_uint16_t_u_u(((((l_162 > (p_23 ^ (g_41[0][2]++))) | p_23) != (safe_sub_func_int32_t_s_s((((safe_sub_func_uint32_t_u_u(p_22, l_170)) , 0x2CD6) || (-10)), (*g_150)))) , 65535U), 1))) == p_21);
        (*l_171) = (((*l_173) = l_172) == (((safe_mul_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_mod_func_int32_t_s_s((*g_103), ((*l_171) , (((safe_lshift_func_int16_t_s_u((+((((safe_add_func_uint32_t_u_u(0x6AF2FFE1, (((*l_185) = 0x0F154065) && 1U))) < 0xBE5E) , 4294967287U) ^ (*g_150))), 12)) , (*l_185)) & (*g_103))))), 65535U)), (-1))) != l_170) , l_172));
        /* l_170 | 1U is never zero, so this arm runs and points g_103 at g_2. */
        if ((l_170 | 1U))
        { 
            uint16_t l_186[1][1];
            int32_t **l_187;
            int i, j;
            l_187 = &g_103;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_186[i][j] = 0x2EAE;
            }
            (*l_187) = (l_186[0][0] , &g_2);
        }
        else
        { 
            int32_t *l_188;
            int32_t *l_189;
            int32_t *l_190;
            int32_t *l_191;
            int32_t l_193;
            int32_t *l_194[3];
            int i;
            l_188 = &l_162;
            l_189 = &g_65;
            l_190 = (void*)0;
            l_191 = &g_65;
            l_193 = 0xB49123F8;
            for (i = 0; i < 3; i++)
                l_194[i] = &g_65;
            --g_195;
        }
        (*l_171) = 9;
    }
    /* The left side, null versus &p_21, is 1. The comma makes the right side p_22 && 1U, which is
       0 or 1. Since 1 < 0 and 1 < 1 are both false, l_202 is XORed with 0 and keeps its value. */
    l_202 ^= (((void*)0 != &p_21) < (((0xEAEF97A4 | ((safe_div_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(65534U, ((0x2979 > g_100[0][0]) <= p_21))), 1U)) && l_170)) , p_22) && 1U));
    return l_170;
}



/* Rewrites g_58, g_60, g_63[0], g_41 elements, g_136, g_150 and the value behind g_103 through
   local aliases. It returns l_156, which is 5 on every path, since nothing reassigns it. */
static uint32_t  func_27(uint32_t * p_28, int32_t  p_29, uint16_t  p_30, uint16_t  p_31, uint32_t * p_32)
{ 
    uint16_t *l_40[3][3];
    int32_t l_50;
    int32_t *l_55;
    int32_t *l_56;
    int32_t *l_57;
    int16_t *l_59;
    uint32_t *l_62;
    uint32_t **l_61;
    int32_t *l_64[4];
    int32_t l_66;
    uint16_t *l_94;
    uint32_t l_98;
    int32_t *l_101[1];
    uint32_t **l_104;
    uint32_t *l_149[4];
    uint8_t l_156;
    int i, j;
    /* Every l_40 entry points into g_41[0], so reads through them see g_41[0][1] or g_41[0][2]. */
    l_40[0][0] = &g_41[0][1];
    l_40[0][1] = &g_41[0][2];
    l_40[0][2] = &g_41[0][2];
    l_40[1][0] = &g_41[0][1];
    l_40[1][1] = &g_41[0][2];
    l_40[1][2] = &g_41[0][2];
    l_40[2][0] = &g_41[0][1];
    l_40[2][1] = &g_41[0][2];
    l_40[2][2] = &g_41[0][2];
    l_50 = (-4);
    l_55 = &l_50;
    l_56 = (void*)0;
    l_57 = &g_58;
    l_59 = &g_60;
    l_62 = &g_34;
    l_61 = &l_62;
    l_66 = (-1);
    l_94 = &g_95;
    l_98 = 4294967295U;
    l_104 = (void*)0;
    l_156 = 5U;
    for (i = 0; i < 4; i++)
        l_64[i] = &g_65;
    for (i = 0; i < 1; i++)
        l_101[i] = &g_58;
    for (i = 0; i < 4; i++)
        l_149[i] = &g_63[1];
/* Tracing the statement below, the null-versus-address comparison is 0, 0 / -4 is 0, and 0 - (-4)
   is 4. l_50 = -4 converted to unsigned is a multiple of 4, so the remainder is 0, and 0 < -4 is
   false. l_50 and g_58 therefore become 0, and g_60 becomes 1. After the goto, l_50 is 0, the
   guarded division returns 0, and the results repeat. */
lbl_123:
    l_66 |= (safe_rshift_func_int16_t_s_u((g_63[0] ^= (safe_sub_func_uint32_t_u_u(g_2, ((++p_30) <= (safe_rshift_func_uint16_t_u_s((&g_34 != ((*l_61) = (((safe_sub_func_int16_t_s_s(((*l_59) = (0x7127B1AA != ((*l_57) = ((*l_55) = ((safe_mod_func_uint32_t_u_u(l_50, (safe_sub_func_int16_t_s_s((safe_div_func_int16_t_s_s(((g_41[0][2] , (void*)0) == &g_41[0][2]), l_50)), (-4))))) < l_50))))), p_29)) , g_6) , p_32))), 14)))))), 15));
    /* The statement above always leaves g_58 at 0, so the else arm runs. */
    if (g_58)
    { 
        uint32_t l_67[4][2];
        int i, j;
        l_67[0][0] = 1U;
        l_67[0][1] = 0U;
        l_67[1][0] = 1U;
        l_67[1][1] = 1U;
        l_67[2][0] = 0U;
        l_67[2][1] = 1U;
        l_67[3][0] = 1U;
        l_67[3][1] = 0U;
        --l_67[0][1];
    }
    else
    { 
        uint32_t l_79;
        uint16_t **l_90;
        uint16_t *l_92[2];
        uint16_t **l_91;
        uint8_t *l_99;
        int32_t **l_102[3];
        uint32_t ***l_105;
        uint32_t *l_108;
        uint32_t **l_107;
        uint32_t ***l_106;
        int i;
        l_79 = 0x6E85A6ED;
        l_90 = (void*)0;
        l_91 = &l_92[1];
        l_99 = &g_100[0][0];
        l_105 = &l_104;
        l_108 = &l_98;
        l_107 = &l_108;
        l_106 = &l_107;
        for (i = 0; i < 2; i++)
            l_92[i] = &g_93;
        for (i = 0; i < 3; i++)
            l_102[i] = (void*)0;
        for (g_58 = 25; (g_58 > (-23)); g_58 = safe_sub_func_uint16_t_u_u(g_58, 4))
        { 
            int16_t l_81;
            uint32_t *l_82;
            uint32_t *l_83;
            l_81 = 0;
            l_82 = (void*)0;
            l_83 = &g_63[0];
            if (((safe_add_func_uint32_t_u_u((safe_mul_func_int16_t_s_s(((void*)0 == &g_41[0][2]), (((((*l_83) = (g_6 , (safe_add_func_int16_t_s_s((~((*l_59) = (l_79 | (~l_81)))), g_5[2][0])))) != 0xD209D081) , 1) || p_31))), g_6)) | 0x04811E35))
            { 
                if (l_81)
                    break;
            }
            else
            { 
                int32_t **l_84;
                uint32_t **l_85;
                uint32_t ***l_86;
                uint32_t ***l_87;
                l_84 = &l_64[3];
                l_85 = &l_82;
                l_86 = (void*)0;
                l_87 = &l_85;
                (*l_84) = &g_65;
                (**l_84) = (-4);
                (*l_87) = l_85;
            }
        }
        (*l_57) &= (safe_sub_func_uint16_t_u_u((((l_94 = ((*l_91) = &p_31)) != (void*)0) > (((*l_99) = (((safe_add_func_uint16_t_u_u((g_41[0][0] = 65528U), l_98)) > 4294967295U) >= l_79)) , g_60)), l_79));
        (*l_57) &= 0x5676063A;
        /* g_103 now names g_58, so the first comparison is 0 and is discarded by the comma. l_104
           is still null and is copied into itself and into l_107, so the null test is true and the
           first arm runs. */
        if (((((g_103 = l_101[0]) == &g_6) , ((*l_106) = ((*l_105) = l_104))) == (void*)0))
        { 
            uint32_t *l_119;
            uint32_t l_120;
            l_119 = &l_98;
            l_120 = 0U;
            /* l_79 takes 7, 15, 23, 31 and 39 and stops at 47, five passes. Each pass rewrites
               l_50, g_58 through g_103, l_98 through l_119, and g_60. */
            for (l_79 = 7; (l_79 != 47); l_79 = safe_add_func_int32_t_s_s(l_79, 8))
            { 
                (*l_55) = (safe_div_func_int16_t_s_s((safe_mod_func_int32_t_s_s(((*g_103) = (safe_sub_func_uint16_t_u_u(0x06F6, (((*l_119) = (0x631D <= (safe_mul_func_uint16_t_u_u(0U, ((*l_59) = (l_119 != p_32)))))) , 0x0F56)))), l_120)), g_100[0][0]));
            }
        }
        else
        { 
            /* -14 > -12 fails at once, so the goto body is skipped and g_65 is left at -14. */
            for (g_65 = (-14); (g_65 > (-12)); ++g_65)
            { 
                if (p_30)
                    goto lbl_123;
                l_64[2] = p_32;
            }
        }
    }
    /* g_34 and l_98 each make one pass at 0, so the read below is g_100[0][0], the array's only
       element. */
    for (g_34 = 0; (g_34 <= 0); g_34 += 1)
    { 
        int32_t l_126;
        int32_t l_130;
        int32_t l_131;
        int32_t l_133;
        l_126 = 0xC20A8E5F;
        l_130 = 0xECAE08EB;
        l_131 = 0x7A0C98A9;
        l_133 = 0xC4118193;
        for (l_98 = 0; (l_98 <= 0); l_98 += 1)
        { 
            int32_t l_124;
            int32_t l_129;
            int32_t l_132;
            int32_t l_134[4];
            uint32_t *l_140;
            uint32_t ** l_139;
            int i;
            l_124 = (-9);
            l_129 = 7;
            l_132 = (-3);
            l_134[0] = 0;
            l_134[1] = 0;
            l_134[2] = 0;
            l_134[3] = 0;
            l_140 = &g_136;
            l_139 = &l_140;
            /* One pass with g_60 at 0: it breaks if g_100[0][0] is nonzero, and otherwise
               increments g_136. */
            for (g_60 = 0; (g_60 >= 0); g_60 -= 1)
            { 
                int32_t l_125;
                int32_t l_127;
                int32_t l_135[1][4];
                int i, j;
                l_125 = (-1);
                l_127 = 0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_135[i][j] = 0x8338C196;
                }
                if (g_100[l_98][g_34])
                    break;
                ++g_136;
            }
            (*g_103) = (l_104 == l_139);
        }
        /* l_66 and l_131 each count 0 to 2, so the statement inside runs nine times. Each run
           decrements g_41[0][2] and points g_150 at g_63[1], since function arguments are always
           evaluated. */
        for (l_66 = 0; (l_66 <= 2); l_66 += 1)
        { 
            for (l_131 = 0; (l_131 <= 2); l_131 += 1)
            { 
                uint32_t **l_145;
                uint32_t **l_146;
                uint32_t *l_148;
                uint32_t **l_147;
                uint16_t **l_155;
                int i, j;
                l_145 = (void*)0;
                l_146 = (void*)0;
                l_148 = &l_98;
                l_147 = &l_148;
                l_155 = &l_40[0][2];
                (*g_103) &= (p_31 <= (safe_sub_func_int32_t_s_s(((safe_lshift_func_uint16_t_u_u(0x7AAF, 15)) != (((*l_147) = &g_63[0]) != (g_150 = l_149[0]))), (((((*l_155) = (((--g_41[0][2]) <= (0x851B6DC0 < 7)) , (void*)0)) != (void*)0) > g_63[1]) , g_93))));
            }
        }
    }
    /* l_156 still holds 5. */
    return l_156;
}





/* Gives every global its start value, and main must call it before any global is read. Pointer
   globals receive addresses of other globals here, so the chains that func_1 walks already exist,
   for example g_393 to g_394 to g_41[0][1], and g_368 to g_317 to g_65. */
static void kx_set_globals(void)
{
    g_2 = (-1);
    g_5[0][0] = 0x1D;
    g_5[0][1] = 0x1D;
    g_5[0][2] = 0x1D;
    g_5[0][3] = 0x1D;
    g_5[1][0] = 0x1D;
    g_5[1][1] = 0x1D;
    g_5[1][2] = 0x1D;
    g_5[1][3] = 0x1D;
    g_5[2][0] = 0x1D;
    g_5[2][1] = 0x1D;
    g_5[2][2] = 0x1D;
    g_5[2][3] = 0x1D;
    g_6 = 2;
    g_11 = 6U;
    g_17 = 0x288586FD;
    g_24 = 65535U;
    g_34 = 0x95610A14;
    g_41[0][0] = 0xF574;
    g_41[0][1] = 0xF574;
    g_41[0][2] = 0xF574;
    g_58 = 1;
    g_60 = (-8);
    g_63[0] = 1U;
    g_63[1] = 1U;
    g_65 = 5;
    g_93 = 65535U;
    g_95 = 0xC1C0;
    g_100[0][0] = 0xA3;
    g_103 = &g_65;
    g_128[0][0] = 0x8633;
    g_128[1][0] = 0x8633;
    g_128[2][0] = 0x8633;
    g_136 = 0x3FBE49EC;
    g_150 = &g_63[0];
    g_192 = 0x74B8878B;
    g_195 = 1U;
    g_225[0] = 1;
    g_225[1] = 1;
    g_225[2] = 1;
    g_225[3] = 1;
    g_227 = 4294967287U;
    g_261[0] = 4294967286U;
    g_261[1] = 4294967286U;
    g_290 = 0U;
    g_317 = &g_65;
    g_363 = &g_290;
    g_368 = &g_317;
    g_367[0][0] = &g_368;
    g_367[0][1] = &g_368;
    g_367[1][0] = &g_368;
    g_367[1][1] = &g_368;
    g_367[2][0] = &g_368;
    g_367[2][1] = &g_368;
    g_394 = &g_41[0][1];
    g_393 = &g_394;
    g_409 = &g_128[0][0];
    g_408 = &g_409;
    g_419 = &g_34;
    g_418 = &g_419;
    g_464[0][0] = (void*)0;
    g_464[0][1] = (void*)0;
    g_464[1][0] = (void*)0;
    g_464[1][1] = (void*)0;
    g_500 = 0xAA48CACE;
    g_501[0] = 0x8534;
    g_501[1] = 0x8534;
    g_501[2] = 0x8534;
    g_501[3] = 0x8534;
    g_513 = 0x41AD2717;
    g_550 = 0xC33BFAD3;
    g_566 = 0xDA;
    g_598 = 0x1DCFD8EC;
}

/* Sets the globals, prepares output, builds the CRC table and runs func_1 once. It then folds
   every non-pointer global into the CRC in a fixed order and prints the inverted register.
   print_hash_value is 0, so no index lines appear, and the checksum line is the only output. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* The table must be built and the register reset before the first transparent_crc;
       kx_set_globals touches neither. */
    crc32_gentab();
    /* The return value is discarded; only the globals that func_1 changes affect the checksum. */
    func_1();
    /* Each call shifts the register, so reordering these calls changes the printed value even when
       the globals are the same. */
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_5[i][j], "g_5[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_41[i][j], "g_41[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_60, "g_60", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_63[i], "g_63[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_93, "g_93", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_100[i][j], "g_100[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_128[i][j], "g_128[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_136, "g_136", print_hash_value);
    transparent_crc(g_192, "g_192", print_hash_value);
    transparent_crc(g_195, "g_195", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_225[i], "g_225[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_227, "g_227", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_261[i], "g_261[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_290, "g_290", print_hash_value);
    transparent_crc(g_500, "g_500", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_501[i], "g_501[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_513, "g_513", print_hash_value);
    transparent_crc(g_550, "g_550", print_hash_value);
    transparent_crc(g_566, "g_566", print_hash_value);
    transparent_crc(g_598, "g_598", print_hash_value);
    /* XOR with all ones is the final inversion that pairs with the all-ones start of the register. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
