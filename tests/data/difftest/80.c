/* csmith seed 80, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Blocking write of one character to USART0: it spins until the UDRE0 flag reports an empty data
   register, then loads the byte into UDR0. It always reports success and does no newline
   translation. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream around kx_putc. platform_main_begin points stdout at it, so printf
   output goes out of the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Outside AVR builds the fixed-width names are plain typedefs. uint32_t is unsigned long, which
   matches the %lX conversion in platform_main_end. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds 256 precomputed remainders, one per byte value. crc32_gentab fills it and crc32_byte reads
   it. */
uint32_t crc32_tab[256];
/* Running checksum state shared by crc32_byte and transparent_crc. crc32_gentab presets it to all
   ones, and main complements it again before printing. */
uint32_t crc32_context;

/* Builds the table one bit at a time: for each byte value i it shifts right eight times, XORing in
   the reflected polynomial whenever the bit shifted out is 1. Entry 0 stays 0 because no bit is
   ever set. It also resets crc32_context, so it must run before the first transparent_crc; calling
   it again would discard any checksum collected so far. */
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
    /* Least-significant-byte-first update: the low byte of (state XOR b) picks a table entry, and
       that entry is XORed with the state shifted right by eight. Example: with the state all ones
       and b = 0xFF, the index is 0 and entry 0 is 0, so the new state is 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds a value into crc32_context as four bytes, lowest first, so the checksum depends only on
   the values passed and the order of calls, not on the name string. Narrower arguments are
   converted to uint32_t first: a signed -1 contributes four 0xFF bytes, while an unsigned 16-bit
   0xFFFF contributes FF FF 00 00. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables only the USART0 transmitter and redirects stdout to kx_out, so it must run
   before anything is printed. On other targets it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the 32-bit checksum in upper-case hexadecimal without leading zeros. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* On AVR, interrupts are disabled and the CPU is put to sleep, so execution stops here instead
       of returning to main. */
    cli();
    sleep_mode();
#endif
}

/* Each safe_* helper returns its first operand unchanged whenever the exact result would not fit
   the type or the operation is undefined, so every expression keeps a defined value. Example:
   30000 + 5000 meets 30000 > 32767 - 5000 = 27767, so 30000 comes back unchanged, while 100 + 200
   yields 300. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* 32-bit form of the same guard. The limit is compared against the other operand before
       adding, so the sum is computed only when it fits. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned sums wrap modulo the type width, which is defined behaviour, so no guard is needed.
       The result is narrowed to 16 bits on return; for example, 65535 + 2 yields 1. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    /* Wraps modulo 2^32: 0xFFFFFFFF + 1 yields 0. */
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Division by zero and the one quotient that overflows, -32768 / -1, both return the dividend.
       Other quotients truncate toward zero, so -7 / 2 gives -3. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* 32-bit counterpart: a zero divisor and the most negative value divided by -1 both return the
       dividend. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned division needs only the zero-divisor guard, so 10 / 0 returns 10. */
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
    /* Negative values, negative counts and counts of 16 or more return left unchanged. */
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Rejects shifts that would push a set bit into or past the sign bit, because 32767 >> right
       is the largest value that still fits. With right = 14 that bound is 1, so 3 comes back as 3
       while 1 becomes 16384. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* The count is unsigned, so only its upper bound needs checking. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* 65535 >> right bounds left so that no set bit is shifted out. With right = 4 the bound is
       4095: 4095 becomes 65520, while 4096 is returned as 4096. */
    if (left > (65535U >> right)) return left;
    /* The operand is widened before shifting, so the shift is done in unsigned arithmetic. */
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
    /* Uses the same guard as division, since the remainder of -32768 by -1 overflows in the same
       operation. For example, -7 % 2 gives -1. */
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
    /* A zero divisor returns the dividend, so 9 % 0 is 9. */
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
    /* The sign cases are checked separately so that each bound can be computed by a division that
       cannot overflow. Example: 200 * 200 tests 200 > 32767 / 200 = 163 and returns 200. 100 *
       -300 tests -300 < -32768 / 100 = -327, which is false, so the product -30000 is returned. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* For si1 <= 0, a positive si2 bounds si1 from below. When both operands are non-positive
           the product is positive, and si1 = 0 is exempted so that the bound never divides by
           zero. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* The product is formed in unsigned int and narrowed to 16 bits on return, which keeps its low
       16 bits: 300 * 300 = 90000 becomes 24464. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A right shift of a non-negative value cannot overflow, so only negative values and
       out-of-range counts are passed through unchanged. */
    if (left < 0 || right < 0 || right >= 16) return left;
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
    /* Overflow is tested by moving si2 to the bound side. For example, -30000 - 5000 meets -30000
       < -32768 + 5000 = -27768, so -30000 is returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* 32-bit form of the same bound test. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Wraps modulo 2^16 on return, so 0 - 1 yields 65535. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    /* Wraps modulo 2^32, so 0 - 2 yields 0xFFFFFFFE. The l_42 loop in func_28 ends through exactly
       this value. */
    return si1 - si2;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    /* Negating the most negative value would overflow, so that value is returned as it is; any
       other value is negated. */
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    /* Unsigned negation gives 2^32 minus the value, so 1 yields 0xFFFFFFFF and 0 stays 0. */
    return -si;
}








/* Every global starts at zero from static storage and gets its real starting value in
   kx_set_globals, which main calls before any other work. Every integer global is folded into the
   checksum by main; the pointer globals are not. */
static uint8_t g_2;
static int32_t g_5;
static int32_t g_10;
static int16_t g_41[1];
static uint32_t g_44;
static uint32_t g_45;
static int32_t g_47;
static uint16_t g_56;
static uint16_t g_81;
/* Starts pointing at g_81, so *g_80 reads and writes g_81. */
static uint16_t *g_80;
static int32_t g_84;
static uint32_t g_94;
static int16_t g_108;
static uint32_t g_110;
static int16_t g_122;
static uint16_t g_123;
static int32_t g_131[2][1];
static uint16_t g_150;
/* Starts pointing at g_150, so *g_149 reads g_150. */
static uint16_t *g_149;
static uint8_t g_155;
/* Starts pointing at g_131[0][0], and func_1 writes through it. func_28 sets it to null before
   returning. */
static int32_t *g_159;
static uint32_t *g_270;
/* g_269 points at g_270, which points at g_94, so **g_269 and *g_270 both name g_94. */
static uint32_t **g_269;
static int16_t g_330;
static uint32_t g_381;
static uint8_t g_385;
static int32_t *g_393;
static int16_t ***g_507;
static int32_t *g_545[3];
static uint16_t **g_670[1][1];
/* Starts as the chain g_669 -> g_670[0][0] -> g_80 -> g_81. */
static uint16_t ***g_669;
static uint32_t g_676;
static uint32_t g_709;
static uint32_t ***g_745;



/* func_1 calls func_18 only inside its g_5 loop, and func_18 calls func_28 and then func_25 only
   inside its g_10 loop. */
static uint32_t  func_1(void);
static int32_t  func_18(uint32_t  p_19, int32_t  p_20, int32_t * p_21);
static int32_t * func_25(int32_t * p_26, int32_t * p_27);
static int32_t * func_28(int16_t  p_29, int32_t * p_30);




/* Drives the computation from the starting globals and returns a value that main ignores; all of
   its observable effect is on globals. g_2 decides which half runs: with the value 0x34 that
   kx_set_globals stores, the first branch runs and returns from the function before the test at
   the g_94 chain. */
static uint32_t  func_1(void)
{ 
    int32_t l_11;
    int32_t l_558;
    int32_t l_605;
    uint8_t l_616;
    int16_t *l_617;
    uint8_t l_659;
    uint8_t l_660[4][4];
    uint32_t l_661;
    uint32_t l_668;
    int32_t l_701;
    int32_t l_702;
    int32_t l_705;
    int32_t l_707[4];
    uint32_t l_735;
    int i, j;
    l_11 = 0x5B2906C9;
    l_558 = 1;
    l_605 = 0;
    l_616 = 0x51;
    l_617 = (void*)0;
    l_659 = 0xEB;
    l_660[0][0] = 0U;
    l_660[0][1] = 0x62;
    l_660[0][2] = 0x62;
    l_660[0][3] = 0U;
    l_660[1][0] = 0U;
    l_660[1][1] = 0x62;
    l_660[1][2] = 0x67;
    l_660[1][3] = 0x62;
    l_660[2][0] = 0x62;
    l_660[2][1] = 0x75;
    l_660[2][2] = 0x67;
    l_660[2][3] = 0x67;
    l_660[3][0] = 0U;
    l_660[3][1] = 0U;
    l_660[3][2] = 0x62;
    l_660[3][3] = 0x67;
    l_661 = 0U;
    l_668 = 4294967295U;
    l_701 = 0x0C76D188;
    l_702 = 0x6A067E4C;
    l_705 = 0x5E290B24;
    l_735 = 0x63668744;
    for (i = 0; i < 4; i++)
        l_707[i] = 8;
    if (g_2)
    { 
        uint8_t l_569;
        l_569 = 252U;
        /* g_2 is reused as the loop counter, so its starting value is lost. The body runs 48 times
           and g_2 leaves the loop as 48, which is the value main checksums. */
        for (g_2 = 0; (g_2 <= 47); g_2++)
        { 
            int32_t l_22;
            int32_t *l_561;
            int32_t *l_562[4][4];
            uint32_t l_563;
            int i, j;
            l_22 = 0;
            l_561 = &g_131[0][0];
            l_562[0][0] = &g_131[0][0];
            l_562[0][1] = &l_11;
            l_562[0][2] = &g_131[0][0];
            l_562[0][3] = &g_84;
            l_562[1][0] = &g_131[0][0];
            l_562[1][1] = &g_84;
            l_562[1][2] = &g_84;
            l_562[1][3] = &g_131[0][0];
            l_562[2][0] = &g_47;
            l_562[2][1] = &g_84;
            l_562[2][2] = &l_22;
            l_562[2][3] = &g_84;
            l_562[3][0] = &g_84;
            l_562[3][1] = &l_11;
            l_562[3][2] = &l_22;
            l_562[3][3] = &l_22;
            l_563 = 0x0837FECE;
            /* The loop sets g_5 to 4 and then tests g_5 == 23, which fails at once. The body never
               runs, so the only effect is g_5 = 4, which main checksums. */
            for (g_5 = 4; (g_5 == 23); g_5 = safe_add_func_uint32_t_u_u(g_5, 1))
            { 
                int32_t *l_8;
                int32_t *l_9[1];
                uint8_t l_559[3];
                int32_t **l_560;
                int i;
                l_8 = (void*)0;
                l_560 = &g_159;
                for (i = 0; i < 1; i++)
                    l_9[i] = &g_10;
                for (i = 0; i < 3; i++)
                    l_559[i] = 255U;
                (*l_560) = (((l_11 = (-4)) & (safe_div_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u((func_18(l_22, g_2, &l_22) < l_558), 1U)), g_385)) != l_22), l_559[0]))) , &g_131[0][0]);
            }
            (*g_159) |= (-1);
            /* By this point g_131[0][0], reached through g_159, has been ORed with -1 and holds
               all ones; repeating that on each of the 48 passes changes nothing. l_563 is only a
               local counter, and the loop below resets it to 0 and runs 59 times, each time just
               clearing one local pointer. */
            --l_563;
            for (l_563 = 0; (l_563 < 59); ++l_563)
            { 
                int32_t **l_568;
                l_568 = &l_562[0][1];
                (*l_568) = (void*)0;
            }
        }
        /* Returns 252 after the 48 passes; main discards it. */
        return l_569;
    }
    else
    { 
        int32_t l_586;
        int32_t l_588;
        int32_t l_593[3][4];
        uint32_t l_607;
        int i, j;
        l_586 = 1;
        l_588 = 0x43A84E27;
        l_593[0][0] = 4;
        l_593[0][1] = 0;
        l_593[0][2] = 4;
        l_593[0][3] = 0;
        l_593[1][0] = 4;
        l_593[1][1] = 0;
        l_593[1][2] = 4;
        l_593[1][3] = 0;
        l_593[2][0] = 4;
        l_593[2][1] = 0;
        l_593[2][2] = 4;
        l_593[2][3] = 0;
        l_607 = 4294967289U;
        /* g_94 is the counter and would step 0, 8, ..., 48 through the wrapping add. The break
           below ends the loop in its first pass, leaving g_94 at 0. */
        for (g_94 = 0; (g_94 != 48); g_94 = safe_add_func_uint32_t_u_u(g_94, 8))
        { 
            int16_t l_572;
            int16_t *l_587;
            int32_t l_597;
            int32_t l_604;
            l_572 = 0xBA30;
            l_587 = &g_41[0];
            l_597 = 0xC7E0B4BF;
            l_604 = (-9);
            /* l_572 holds 0xBA30, which is nonzero and negative as an int16_t, so this break is
               taken. */
            if (l_572)
                break;
            l_588 ^= (safe_sub_func_int16_t_s_s(3, (safe_lshift_func_int16_t_s_s(l_572, ((*l_587) ^= ((safe_rshift_func_uint16_t_u_u(((safe_mod_func_uint16_t_u_u(((void*)0 == g_545[1]), (safe_div_func_int16_t_s_s((safe_sub_func_int32_t_s_s((safe_unary_minus_func_uint32_t_u((&g_269 == &g_269))), l_572)), 6)))) >= l_586), 8)) <= l_586))))));
            /* Counts 0 and then stops at -1, so the body runs once, with l_586 = 0 selecting
               g_41[0]. */
            for (l_586 = 0; (l_586 >= 0); l_586 -= 1)
            { 
                int32_t *l_589;
                int32_t *l_590;
                int32_t *l_591;
                int32_t *l_592;
                int32_t *l_594;
                int32_t *l_595;
                int32_t *l_596;
                int32_t l_598[3][2];
                int32_t *l_599;
                int32_t *l_600;
                int32_t *l_601;
                int32_t *l_602;
                int32_t *l_603[2][4];
                int32_t l_606;
                int i, j;
                l_589 = &g_131[1][0];
                l_590 = &g_47;
                l_591 = &l_558;
                l_592 = &g_47;
                l_594 = (void*)0;
                l_595 = (void*)0;
                l_596 = &g_84;
                l_598[0][0] = 0x7F4797A8;
                l_598[0][1] = 0x7F4797A8;
                l_598[1][0] = 0x7F4797A8;
                l_598[1][1] = 0x7F4797A8;
                l_598[2][0] = 0x7F4797A8;
                l_598[2][1] = 0x7F4797A8;
                l_599 = &l_598[2][1];
                l_600 = &g_47;
                l_601 = &l_11;
                l_602 = &l_11;
                l_606 = 1;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_603[i][j] = &g_131[0][0];
                }
                if (g_41[l_586])
                    break;
                ++l_607;
            }
        }
    }
    /* The left operand *g_270 (that is, g_94) is read first. Only when it is 0 does the right side
       of || run; that side ANDs g_94 with l_605, which is 0 here, and so stores 0 into g_94. */
    if ((safe_mul_func_int16_t_s_s(((*g_270) || (0xC0AE | ((((**g_269) &= l_605) > (((((((safe_lshift_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_s((l_616 == (l_617 != l_617)), l_558)) > 0), 14)) == 0) && l_11) , l_11) , 0x28252742) , (*g_159)) > l_616)) == 1U))), l_558)))
    { 
        int32_t *l_620;
        int32_t l_635;
        int32_t l_656;
        int16_t l_674;
        int32_t l_697;
        int32_t l_698;
        int32_t l_699;
        int32_t l_700;
        int32_t l_704;
        int32_t l_706;
        l_620 = &g_47;
        l_635 = 7;
        l_656 = 0x25870BD1;
        l_674 = 0x15F3;
        l_697 = 0x4D6E2CF4;
        l_698 = 0xD895E106;
        l_699 = 0x5D9EB7EF;
        l_700 = 6;
        l_704 = 0xCF5B2E15;
        l_706 = 0xFDD999E7;
lbl_713:
        /* g_123 counts 25, 24, 23 and the loop stops at 22; each jump back to lbl_713 restarts it
           at 25. The decrement goes through the int16_t helper. */
        for (g_123 = 25; (g_123 > 22); g_123 = safe_sub_func_int16_t_s_s(g_123, 1))
        { 
            uint32_t l_621;
            int32_t **l_622;
            int32_t **l_623;
            int32_t *l_624;
            int32_t *l_625;
            int32_t *l_626;
            int32_t *l_627;
            int32_t *l_628;
            int32_t l_629;
            int32_t *l_630;
            int32_t l_631;
            int32_t *l_632;
            int32_t *l_633;
            int32_t *l_634[4];
            uint16_t l_636[3];
            int i;
            l_621 = 4294967295U;
            l_622 = (void*)0;
            l_623 = &l_620;
            l_624 = &l_605;
            l_625 = &l_11;
            l_626 = &l_558;
            l_627 = &g_131[1][0];
            l_628 = &g_10;
            l_629 = 1;
            l_630 = &l_629;
            l_631 = 0x745E4965;
            l_632 = &l_558;
            l_633 = &g_131[0][0];
            for (i = 0; i < 4; i++)
                l_634[i] = &g_84;
            for (i = 0; i < 3; i++)
                l_636[i] = 0x820A;
            (*l_623) = &l_558;
            l_636[0]++;
        }
        /* The left operand of && reads g_94 first. Only if it is nonzero does the right side run:
           it stores 0 into g_94, because the address of g_80 is never null and the unary minus of
           0 is 0. The comma then discards that result, and the right side yields whether g_47
           (through l_620) is nonzero. g_131[0][0] is ANDed with the outcome through g_159. */
        if (((*g_159) &= ((**g_269) && ((!(safe_unary_minus_func_uint32_t_u(((**g_269) = ((void*)0 == &g_80))))) , ((*l_620) || (**g_269))))))
        { 
            int32_t **l_641;
            int32_t **l_642;
            int32_t l_657;
            int32_t l_693;
            int32_t l_694;
            int32_t l_695;
            int32_t l_696;
            int32_t l_703;
            int32_t l_708[4][1];
            int i, j;
            l_641 = (void*)0;
            l_642 = &l_620;
            l_657 = 0x17C14013;
            l_693 = 0x79C694B2;
            l_694 = 0;
            l_695 = 0x3C731FE0;
            l_696 = 0x224CBA14;
            l_703 = 0xC719B9A9;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_708[i][j] = (-1);
            }
            (*l_642) = &g_47;
            /* Starts g_385 at 0 and tests for 31, so the body is skipped and g_385 is left at 0. */
            for (g_385 = 0; (g_385 == 31); g_385++)
            { 
                int32_t l_645;
                uint32_t *l_658[4];
                int i;
                l_645 = (-1);
                for (i = 0; i < 4; i++)
                    l_658[i] = &g_381;
                if (l_645)
                    break;
                (*g_159) ^= ((*g_149) ^ (safe_rshift_func_int16_t_s_s((safe_mod_func_uint32_t_u_u(((*g_270) && (safe_sub_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(((*g_270) ^= 0x6D7D477F), ((l_616 <= ((**l_642) = (safe_lshift_func_uint16_t_u_u((((l_656 | l_657) , l_605) <= (*l_620)), (*g_80))))) | l_659))), 1U))), (-1))), 2)));
                return l_660[3][1];
            }
            /* l_605 is only ever set to 0 in this function, so the else branch runs. */
            if (l_605)
            { 
                return l_661;
            }
            else
            { 
                /* In this block the target of g_159 receives g_94 || g_47. The unary minus of
                   (0xFFFFFFFF <= *g_80) is 0 because *g_80 is at most 65535, and 0 + 0x5DA4 is
                   0x5DA4, which differs from l_605 = 0. The multiplier is therefore 1 and the
                   product keeps its left operand. g_47, reached through l_642 and l_620, then gets
                   l_674 minus !g_676, which is 0x15F3 while g_676 is nonzero. */
                uint16_t ****l_671[4][2];
                int i, j;
                l_671[0][0] = (void*)0;
                l_671[0][1] = &g_669;
                l_671[1][0] = &g_669;
                l_671[1][1] = (void*)0;
                l_671[2][0] = &g_669;
                l_671[2][1] = &g_669;
                l_671[3][0] = (void*)0;
                l_671[3][1] = &g_669;
                (*g_159) = ((safe_mul_func_uint16_t_u_u((((*g_270) = (**g_269)) || (+(*l_620))), (l_605 != (safe_add_func_uint16_t_u_u((safe_unary_minus_func_int32_t_s((l_668 <= (*g_80)))), 0x5DA4))))) | l_605);
                g_669 = g_669;
                (**l_642) = (safe_sub_func_uint16_t_u_u(l_674, (!g_676)));
            }
            /* g_10 is reused as the counter, starting at 1. l_712 is 7, so the break ends the loop
               in the first pass, after g_709 has been incremented once. */
            for (g_10 = 1; (g_10 < 18); g_10++)
            { 
                int32_t *l_679;
                int32_t *l_680;
                int32_t *l_681;
                int32_t *l_682;
                int32_t *l_683;
                int32_t l_684;
                int32_t *l_685;
                int32_t *l_686;
                int32_t *l_687;
                int32_t *l_688;
                int32_t *l_689;
                int32_t *l_690;
                int32_t *l_691;
                int32_t *l_692[4][1];
                uint8_t l_712;
                int i, j;
                l_679 = &g_84;
                l_680 = &l_558;
                l_681 = &g_131[1][0];
                l_682 = &l_558;
                l_683 = &g_47;
                l_684 = 0xF9349C6B;
                l_685 = &g_131[1][0];
                l_686 = (void*)0;
                l_687 = (void*)0;
                l_688 = &g_131[0][0];
                l_689 = (void*)0;
                l_690 = &l_684;
                l_691 = (void*)0;
                l_712 = 7U;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_692[i][j] = &l_558;
                }
                (*l_642) = &g_10;
                (*l_642) = &g_5;
                g_709++;
                if (l_712)
                    break;
            }
        }
        else
        { 
            uint16_t l_715;
            l_715 = 0x41F3;
            /* l_656 is set only once, to a nonzero value, so this jump is always taken. Control
               returns to the g_123 loop, and the test on g_159 above is evaluated again. */
            if (l_656)
                goto lbl_713;
            (*l_620) = (+0xAE29);
            (*l_620) |= 0xBF059C01;
            return l_715;
        }
    }
    else
    { 
        uint32_t l_734;
        uint16_t l_741;
        uint32_t l_742;
        int32_t *l_749;
        int32_t l_764[2][4];
        int32_t l_766;
        int i, j;
        l_734 = 0U;
        l_741 = 65526U;
        l_742 = 0xEC4EF69F;
        l_749 = &g_10;
        l_764[0][0] = (-4);
        l_764[0][1] = 0;
        l_764[0][2] = 0;
        l_764[0][3] = (-4);
        l_764[1][0] = 0;
        l_764[1][1] = (-4);
        l_764[1][2] = 0;
        l_764[1][3] = 0;
        l_766 = (-2);
        /* g_2 steps 10, 14, 18 and stops at 22. Each of the three passes ORs the target of g_159
           into l_707[0], which gives the same result as doing it once. */
        for (g_2 = 10; (g_2 < 19); g_2 = safe_add_func_uint32_t_u_u(g_2, 4))
        { 
            int32_t *l_718;
            l_718 = &l_707[0];
            (*l_718) |= (*g_159);
        }
        /* g_45 starts at 0 and the test for 21 fails, so the body is skipped and g_45 is left at
           0. */
        for (g_45 = 0; (g_45 == 21); ++g_45)
        { 
            int32_t l_733;
            uint32_t ***l_743;
            int32_t *l_748;
            int32_t **l_750;
            l_733 = 0x35D586BD;
            l_743 = &g_269;
            l_748 = &g_47;
            l_750 = &g_159;
        }
        /* g_385 indexes l_707, and the inner loop uses g_81 to index the diagonal of l_660, so
           both loops stop after index 3 and each leaves its counter at 4. */
        for (g_385 = 0; (g_385 <= 3); g_385 += 1)
        { 
            uint8_t l_753;
            int32_t l_767[3][1];
            uint16_t l_768;
            int i, j;
            l_753 = 0xA2;
            l_768 = 9U;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_767[i][j] = 0x836CCF2F;
            }
            /* Shifting 0 left by 8 gives 0. The right side is 1 while l_558 is non-negative, and
               l_558 is 1 here, so 0 >= 1 is 0 and the OR leaves l_707 unchanged. */
            l_707[g_385] |= ((safe_lshift_func_int16_t_s_u((l_753 < l_753), 8)) >= ((*l_749) , (0 <= l_558)));
            for (g_81 = 0; (g_81 <= 3); g_81 += 1)
            { 
                int32_t *l_754;
                int32_t *l_755;
                int32_t l_756;
                int32_t *l_757;
                int32_t *l_758;
                int32_t l_759;
                int32_t *l_760;
                int32_t *l_761;
                int32_t *l_762;
                int32_t *l_763;
                int32_t *l_765[3][2];
                int i, j;
                l_754 = &g_131[1][0];
                l_755 = &l_702;
                l_756 = 1;
                l_757 = &l_701;
                l_758 = (void*)0;
                l_759 = 0x802BB205;
                l_760 = &l_759;
                l_761 = &l_705;
                l_762 = &g_5;
                l_763 = &g_10;
                l_765[0][0] = &l_707[0];
                l_765[0][1] = &l_707[0];
                l_765[1][0] = &l_707[0];
                l_765[1][1] = &l_707[0];
                l_765[2][0] = &l_707[0];
                l_765[2][1] = &l_707[0];
                /* l_768 is reset to 9 on each g_385 pass and counts down once per g_81 pass,
                   ending at 5. The store that follows gives g_10 the value 1: the comma discards
                   the comparison chain, and &g_670[0][0] == &g_670[0][0] is always 1. */
                --l_768;
                (*l_763) = ((((l_660[g_81][g_81] >= (((*l_749) > (0xFB1A7483 != (safe_add_func_int32_t_s_s(((void*)0 == &g_393), 0xB8112283)))) & l_660[3][1])) < (*l_749)) , &g_670[0][0]) == &g_670[0][0]);
            }
        }
    }
    /* Returns g_94, reached through g_269 and g_270. */
    return (**g_269);
}



/* Whatever its arguments, it sets g_10 to 0 and finds 0 >= 18 false, so the loop body never runs.
   It then returns g_10, that is 0, through l_31. */
static int32_t  func_18(uint32_t  p_19, int32_t  p_20, int32_t * p_21)
{ 
    int32_t *l_31;
    int32_t l_478;
    int32_t l_482;
    uint32_t **l_485;
    int32_t l_525;
    int32_t l_526;
    int32_t l_527[1][2];
    int32_t l_528;
    int i, j;
    l_31 = &g_10;
    l_478 = 0xB9F0951D;
    l_482 = (-8);
    l_485 = (void*)0;
    l_525 = 0xE759E62D;
    l_526 = 6;
    l_528 = 0xD9DA4092;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_527[i][j] = 0xA20CE18B;
    }
    for (g_10 = 0; (g_10 >= 18); g_10 = safe_add_func_uint16_t_u_u(g_10, 1))
    { 
        int32_t **l_160[1];
        int32_t *l_162[2];
        int32_t **l_161;
        uint32_t l_529;
        int i;
        l_161 = &l_162[0];
        l_529 = 4294967291U;
        for (i = 0; i < 1; i++)
            l_160[i] = &l_31;
        for (i = 0; i < 2; i++)
            l_162[i] = &g_5;
        (*l_161) = func_25((l_31 = func_28(g_2, l_31)), ((*l_161) = &g_10));
    }
    return (*l_31);
}



/* Mixes the values behind p_26 and p_27 into globals such as g_131[0][0], g_84, g_44, g_56,
   g_41[0] and g_47. It returns a pointer chosen by the path taken: p_27, &g_47 or &g_5. Both
   parameters are dereferenced while the first condition is evaluated, so neither may be null. */
static int32_t * func_25(int32_t * p_26, int32_t * p_27)
{ 
    int32_t l_176;
    int32_t *l_177;
    int32_t *l_208;
    uint32_t *l_211;
    int32_t l_249;
    int32_t l_256;
    int32_t l_258[1][1];
    uint32_t l_284;
    int16_t *l_313[1];
    int16_t **l_312;
    uint8_t l_441;
    uint16_t l_466;
    int i, j;
    l_176 = 0x91C2E77F;
    l_177 = &g_131[0][0];
    l_208 = &g_84;
    l_211 = &g_44;
    l_249 = 1;
    l_256 = 0x4D5BFBD0;
    l_284 = 4294967295U;
    l_312 = &l_313[0];
    l_441 = 0U;
    l_466 = 2U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_258[i][j] = 6;
    }
    for (i = 0; i < 1; i++)
        l_313[i] = &g_41[0];
    /* The inner comparison yields 0 or 1, a shift by 0 keeps it, and shifting 0 or 1 right by 14
       gives 0. So this test is false, and only the side effects of evaluating it remain: a new
       value is stored in g_131[0][0] through l_177, and *g_80 is assigned to itself. The else
       branch then runs. */
    if ((safe_rshift_func_uint16_t_u_s((safe_rshift_func_uint16_t_u_s((((!(safe_mod_func_int32_t_s_s(((*l_177) = (safe_mod_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((safe_add_func_int16_t_s_s((((*g_80) = (*g_80)) , l_176), l_176)), (((*p_27) >= 1) >= (*p_26)))), l_176))), 9))) ^ g_45) == l_176), 0)), 14)))
    { 
        uint32_t *l_181;
        uint32_t **l_180;
        int32_t l_187;
        uint32_t *l_188[1];
        int32_t l_189;
        int32_t *l_190;
        uint16_t * l_206;
        int16_t *l_207[1];
        int i;
        l_181 = &g_44;
        l_180 = &l_181;
        l_187 = 0x55ABE805;
        l_189 = 0x49551247;
        l_190 = &g_84;
        l_206 = &g_56;
        for (i = 0; i < 1; i++)
            l_188[i] = &g_94;
        for (i = 0; i < 1; i++)
            l_207[i] = (void*)0;
        (*l_190) = ((*l_177) = (((safe_mod_func_int32_t_s_s(((&g_44 == ((*l_180) = p_27)) , ((~(((l_189 &= (((*g_149) ^ (safe_mod_func_int16_t_s_s(((safe_rshift_func_uint16_t_u_u((l_187 , ((g_123 < (*g_80)) & l_187)), (*g_149))) < l_187), l_187))) || 0x6B1F519B)) <= (*l_177)) <= (*l_177))) , (*p_26))), l_187)) , (*l_177)) == (*p_27)));
        (*l_177) = ((((*g_80) |= (((safe_mod_func_uint16_t_u_u((safe_add_func_uint16_t_u_u(((~g_41[0]) , ((*l_177) && (safe_mul_func_int16_t_s_s((g_41[0] = (safe_sub_func_int32_t_s_s((safe_mul_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u((*l_190), (*g_149))), 5)) , ((l_206 != (void*)0) != (*l_190))), (*l_177))), g_56))), 0x72CD)))), (*l_190))), 0x8BDD)) , &p_27) == &l_177)) != (*l_177)) <= (*l_190));
        return p_27;
    }
    else
    { 
        /* From here l_208 aliases l_177, so the reads of *l_208 below see g_131[0][0] instead of
           g_84. */
        l_208 = l_177;
    }
    /* g_44 is stored first, inside the left operand of ||, so it receives 0xED5AC8D5 whichever
       branch follows. Shifting a true comparison left by 14 gives 16384, which is nonzero and
       skips the right operand. */
    if (((safe_lshift_func_int16_t_s_s((((*l_211) = 0xED5AC8D5) < (*l_177)), 14)) || (safe_add_func_int32_t_s_s((*p_27), ((safe_add_func_int32_t_s_s(((*l_177) , (((safe_mod_func_uint16_t_u_u(((((*l_208) <= (*l_177)) != (*l_177)) , (*l_177)), 1U)) , (*l_208)) , g_150)), (*p_27))) | (*l_208))))))
    { 
        int32_t l_229;
        int32_t l_239;
        int32_t **l_243;
        int32_t l_250;
        int32_t l_251;
        int32_t l_252;
        int32_t l_254;
        int32_t l_255;
        int32_t l_257[2];
        uint32_t l_262;
        int i;
        l_229 = 0xE9AE68F2;
        l_239 = (-10);
        l_243 = &l_177;
        l_250 = 0xF09B1D98;
        l_251 = 9;
        l_252 = 0;
        l_254 = 1;
        l_255 = 0;
        l_262 = 4294967289U;
        for (i = 0; i < 2; i++)
            l_257[i] = (-1);
        /* g_110 takes the values 0 and 9; the wrapping add then gives 18 and the loop ends. So at
           most two passes run, and the branch below can return during either of them. */
        for (g_110 = 0; (g_110 != 18); g_110 = safe_add_func_uint16_t_u_u(g_110, 9))
        { 
            uint32_t l_222;
            int32_t l_223[3];
            int16_t *l_225;
            int16_t **l_224;
            int16_t *l_226;
            int32_t **l_242;
            int i;
            l_222 = 5U;
            l_225 = (void*)0;
            l_224 = &l_225;
            l_226 = &g_41[0];
            l_242 = &l_177;
            for (i = 0; i < 3; i++)
                l_223[i] = 0xF279C46A;
            l_223[2] = (safe_add_func_uint32_t_u_u(l_222, l_222));
            /* Assigning &g_41[0] through l_224 redirects l_225, so the store through *l_225 in the
               test below lands in g_41[0]. ++g_56 runs on every pass because both operands of !=
               are always evaluated. The || then yields 1, because a null pointer differs from
               &g_159. */
            g_84 |= (((((((*l_224) = &g_41[0]) == l_226) , (((*g_80) = (*g_80)) , (void*)0)) != ((++g_56) , &g_159)) || l_229) > l_229);
            /* One value, 0 or 1 from the final &&, is stored in a chain into g_131[0][0], g_84 and
               l_239. */
            l_239 = (g_84 = ((*l_177) = (((g_45 , (((safe_unary_minus_func_int32_t_s((safe_lshift_func_int16_t_s_u((*l_208), 8)))) >= ((safe_div_func_int16_t_s_s((0x9198 != l_229), (safe_sub_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(((-1) ^ g_122), g_84)), (*l_208))))) , (*p_26))) ^ g_41[0])) == g_47) && 0xF787)));
            if ((((((((safe_rshift_func_uint16_t_u_s(l_229, 6)) , (l_242 == l_243)) , (0x7DD4E24F >= (safe_mul_func_int16_t_s_s(((((((*l_225) = ((0x77AC == (**l_243)) > 0U)) & 7U) > (**l_242)) < 0xCFF9) && 0U), (**l_243))))) < (*p_26)) > g_81) && (*p_26)) == (*p_26)))
            { 
                /* Returning here leaves g_110 at its current count and skips the remaining pass. */
                return &g_47;
            }
            else
            { 
                int32_t *l_248[2][2];
                int16_t l_253[1][1];
                uint32_t l_259;
                int i, j;
                l_248[0][0] = (void*)0;
                l_248[0][1] = (void*)0;
                l_248[1][0] = (void*)0;
                l_248[1][1] = (void*)0;
                l_259 = 6U;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_253[i][j] = 0x8F8A;
                }
                l_259++;
                l_262++;
                (**l_242) ^= 0x4C5F1AE0;
                /* l_259 and l_262 count only locally. g_131[0][0], reached through l_243 and
                   l_177, has just been XORed with a constant and is now set to -5. g_47 is then
                   XORed with 1 exactly when -5 <= *p_26. */
                g_47 ^= (((**l_243) ^= (-5)) <= (*p_26));
            }
        }
    }
    else
    { 
        /* This branch only initialises locals and changes no global. */
        int32_t l_265;
        int16_t l_335;
        int32_t l_345[3][2];
        int32_t *l_360;
        uint32_t *l_371;
        uint32_t **l_370;
        uint32_t ***l_369[2][2];
        int32_t l_372[4][1];
        int32_t l_378;
        uint8_t l_409[2][4];
        int32_t l_440[2];
        int i, j;
        l_265 = (-1);
        l_335 = 1;
        l_360 = &g_131[0][0];
        l_371 = (void*)0;
        l_370 = &l_371;
        l_369[0][0] = &l_370;
        l_369[0][1] = &l_370;
        l_369[1][0] = &l_370;
        l_369[1][1] = &l_370;
        l_372[0][0] = 7;
        l_372[1][0] = 0xCD488DD1;
        l_372[2][0] = 7;
        l_372[3][0] = 0xCD488DD1;
        l_378 = 2;
        l_409[0][0] = 255U;
        l_409[0][1] = 255U;
        l_409[0][2] = 255U;
        l_409[0][3] = 255U;
        l_409[1][0] = 255U;
        l_409[1][1] = 255U;
        l_409[1][2] = 255U;
        l_409[1][3] = 255U;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 2; j++)
                l_345[i][j] = 0xD0574644;
        }
        for (i = 0; i < 2; i++)
            l_440[i] = 0x3F00CB7D;
    }
    /* Reached from both branches when no earlier return has fired. */
    return &g_5;
}



/* Rewrites g_47, g_41[0], g_44 and g_45 from *p_30 and p_29, counts a local byte down, decrements
   g_155 and clears g_159, then returns &g_84; the inner early exit returns &g_5 instead. p_30 must
   point at a readable int32_t. */
static int32_t * func_28(int16_t  p_29, int32_t * p_30)
{ 
    int32_t l_32;
    int32_t *l_39;
    int32_t *l_40;
    int32_t l_42;
    uint32_t *l_43;
    int32_t *l_46;
    int32_t l_97;
    int32_t l_109[2];
    int16_t l_151;
    int32_t *l_152[4];
    int16_t l_153[3][4];
    int32_t l_154;
    int32_t **l_158[4][4];
    int i, j;
    l_32 = 0;
    l_39 = (void*)0;
    l_40 = &l_32;
    l_42 = 0xB553A81F;
    l_43 = &g_44;
    l_46 = &g_47;
    l_97 = 7;
    l_151 = (-1);
    l_152[0] = (void*)0;
    l_152[1] = (void*)0;
    l_152[2] = (void*)0;
    l_152[3] = (void*)0;
    l_153[0][0] = 5;
    l_153[0][1] = 7;
    l_153[0][2] = 5;
    l_153[0][3] = 7;
    l_153[1][0] = 5;
    l_153[1][1] = 7;
    l_153[1][2] = 5;
    l_153[1][3] = 7;
    l_153[2][0] = 5;
    l_153[2][1] = 7;
    l_153[2][2] = 5;
    l_153[2][3] = 7;
    l_154 = 0x377A3426;
    l_158[0][0] = &l_46;
    l_158[0][1] = (void*)0;
    l_158[0][2] = &l_46;
    l_158[0][3] = &l_46;
    l_158[1][0] = &l_152[1];
    l_158[1][1] = &l_152[1];
    l_158[1][2] = &l_46;
    l_158[1][3] = &l_46;
    l_158[2][0] = &l_46;
    l_158[2][1] = (void*)0;
    l_158[2][2] = &l_46;
    l_158[2][3] = &l_46;
    l_158[3][0] = &l_46;
    l_158[3][1] = &l_46;
    l_158[3][2] = &l_46;
    l_158[3][3] = &l_46;
    for (i = 0; i < 2; i++)
        l_109[i] = (-5);
/* This statement is re-run through the goto below. g_41[0] is XORed with only the low bit of p_29,
   since 1U & (x, p_29) keeps bit 0 of p_29. g_44 receives 0 or 1 masked by l_42, and g_45 becomes
   1 only when that value and *p_30 are both nonzero. g_47 is then ANDed with (g_45 || p_29), so it
   keeps at most its bit 0. */
lbl_50:
    (*l_46) &= ((g_45 = ((l_32 , ((*l_43) = ((((((safe_sub_func_int32_t_s_s((*p_30), ((safe_rshift_func_uint16_t_u_s((g_41[0] ^= (1U & (((*l_40) = (((safe_lshift_func_int16_t_s_u(p_29, (p_29 || p_29))) >= l_32) > (*p_30))) , p_29))), g_5)) , (-5)))) , l_40) == (void*)0) >= g_2) & l_42) & l_42))) && (*p_30))) || p_29);
    /* l_42 goes from 0 to 0xFFFFFFFE through the wrapping unsigned subtraction. Stored back into
       the signed l_42 this reads as -2 on two's-complement targets, which ends the loop, so the
       body runs once unless the goto restarts it. */
    for (l_42 = 0; (l_42 > (-2)); l_42 = safe_sub_func_uint32_t_u_u(l_42, 2))
    { 
        uint32_t l_66;
        int32_t l_92;
        int32_t l_93;
        int32_t l_132;
        uint8_t l_133;
        uint16_t *l_147[3][4];
        uint16_t **l_148;
        int i, j;
        l_66 = 4294967294U;
        l_92 = 0xE4B39C2D;
        l_93 = 3;
        l_132 = 0x2739EBEB;
        l_133 = 0x21;
        l_147[0][0] = &g_81;
        l_147[0][1] = &g_81;
        l_147[0][2] = (void*)0;
        l_147[0][3] = &g_81;
        l_147[1][0] = &g_81;
        l_147[1][1] = &g_81;
        l_147[1][2] = (void*)0;
        l_147[1][3] = (void*)0;
        l_147[2][0] = &g_81;
        l_147[2][1] = &g_81;
        l_147[2][2] = &g_81;
        l_147[2][3] = (void*)0;
        l_148 = &l_147[1][3];
        /* A nonzero g_5 re-runs the lbl_50 statement and then starts this loop again from l_42 =
           0. */
        if (g_5)
            goto lbl_50;
        /* p_29 is reset to 0 and the test for 18 fails, so this loop is skipped. p_29 stays 0 for
           the shifts and divisions after it. */
        for (p_29 = 0; (p_29 == 18); ++p_29)
        { 
            uint16_t *l_55;
            int32_t l_63;
            l_55 = &g_56;
            l_63 = 0xA6F85D55;
            if (((p_30 != p_30) == (65535U && (safe_sub_func_uint16_t_u_u(((*l_55)--), ((safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u(((((l_63 || (safe_add_func_uint16_t_u_u(0xF0A8, g_44))) == l_63) && (*p_30)) || 1U), 0)), l_66)) | 0xC2878486))))))
            { 
                uint8_t l_82;
                int32_t *l_83;
                int32_t *l_85;
                int32_t *l_86;
                int32_t *l_87;
                int32_t *l_88;
                int32_t *l_89;
                int32_t *l_90;
                int32_t *l_91[4][1];
                int i, j;
                l_82 = 7U;
                l_83 = &g_84;
                l_85 = &l_63;
                l_86 = &g_47;
                l_87 = &g_84;
                l_88 = (void*)0;
                l_89 = &l_63;
                l_90 = (void*)0;
                l_91[0][0] = &l_42;
                l_91[1][0] = &l_63;
                l_91[2][0] = &l_42;
                l_91[3][0] = &l_63;
                (*l_83) &= ((safe_mul_func_uint16_t_u_u((safe_div_func_int32_t_s_s((((*l_46) <= (safe_div_func_uint16_t_u_u(((safe_mod_func_uint16_t_u_u(((safe_div_func_uint16_t_u_u(g_41[0], ((((safe_mul_func_uint16_t_u_u(l_63, (((((*l_55) = p_29) >= (l_82 = (!(((((void*)0 == g_80) , (*g_80)) || (-1)) == (-8))))) && 1) , 4))) & 0x302220C9) <= g_44) , (*g_80)))) && (-8)), l_66)) < l_63), l_63))) > g_2), g_10)), 65529U)) && 0x2BE3);
                --g_94;
            }
            else
            { 
                int32_t *l_98;
                int32_t *l_99;
                int32_t *l_100;
                int32_t *l_101;
                int32_t *l_102;
                int32_t *l_103;
                int32_t *l_104;
                int32_t *l_105;
                int32_t *l_106;
                int32_t *l_107[2];
                int i;
                l_98 = &l_93;
                l_99 = &l_92;
                l_100 = &l_97;
                l_101 = (void*)0;
                l_102 = &l_93;
                l_103 = &l_92;
                l_104 = &l_97;
                l_105 = &g_84;
                l_106 = &l_97;
                for (i = 0; i < 2; i++)
                    l_107[i] = (void*)0;
                g_110--;
                return &g_5;
            }
        }
        /* Runs 54 times, with l_92 going from -30 to 23. The inner l_97 loop is skipped because 0
           < -2 is false, so each pass only decrements l_133, which wraps from 0x21 = 33 to 33 - 54
           + 256 = 235. */
        for (l_92 = (-30); (l_92 <= 23); l_92++)
        { 
            int32_t *l_126;
            int32_t *l_127;
            int32_t *l_128;
            int32_t *l_129;
            int32_t *l_130[4][1];
            int i, j;
            l_126 = (void*)0;
            l_127 = &l_97;
            l_128 = &g_47;
            l_129 = (void*)0;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_130[i][j] = (void*)0;
            }
            for (l_97 = 0; (l_97 < (-2)); l_97--)
            { 
                int32_t *l_117;
                int32_t *l_118;
                int32_t *l_119;
                int32_t *l_120;
                int32_t *l_121[1];
                int i;
                l_117 = &l_93;
                l_118 = &g_84;
                l_119 = &g_47;
                l_120 = &l_93;
                for (i = 0; i < 1; i++)
                    l_121[i] = &l_93;
                g_123++;
            }
            --l_133;
        }
        (*l_46) = (((safe_rshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s((safe_div_func_uint32_t_u_u((safe_div_func_int32_t_s_s(((&g_44 != ((safe_unary_minus_func_uint32_t_u((((((*l_148) = l_147[1][3]) == (g_149 = &g_56)) , (*g_149)) , (((0xB2BE9FDC & l_93) | 0xBA8BA317) && l_151)))) , (void*)0)) < (-1)), p_29)), p_29)), g_47)), 2)), p_29)) & 0U) < p_29);
    }
    /* g_155 drops by one per call, so 0xFA becomes 0xF9 on the first call. */
    --g_155;
    /* g_159 is null from here on, so any later write through *g_159 needs it pointed at an object
       first. */
    g_159 = (void*)0;
    return &g_84;
}





/* Gives every global its starting value. main calls this first, and these values, not the zero of
   static storage, are what the func_* code and the final checksum start from. The pointer globals
   form the chains g_80 -> g_81, g_149 -> g_150, g_159 -> g_131[0][0], g_269 -> g_270 -> g_94 and
   g_669 -> g_670[0][0] -> g_80. */
static void kx_set_globals(void)
{
    /* A nonzero g_2 makes func_1 take its first branch. */
    g_2 = 0x34;
    g_5 = 0;
    g_10 = 3;
    g_41[0] = 0x3709;
    g_44 = 4294967295U;
    g_45 = 0x65FE96F7;
    g_47 = 0xD890F6DA;
    g_56 = 3U;
    g_81 = 0x536D;
    g_80 = &g_81;
    g_84 = 0xEA4F543A;
    g_94 = 0x1773A67F;
    g_108 = 1;
    g_110 = 0xFE16D896;
    g_122 = 0x2ABD;
    g_123 = 0x3948;
    g_131[0][0] = 0x3D77AE26;
    g_131[1][0] = 0x3D77AE26;
    g_150 = 65535U;
    g_149 = &g_150;
    g_155 = 0xFA;
    g_159 = &g_131[0][0];
    g_270 = &g_94;
    g_269 = &g_270;
    g_330 = (-1);
    g_381 = 0x90A5554E;
    g_385 = 0xFF;
    g_393 = (void*)0;
    g_507 = (void*)0;
    g_545[0] = &g_5;
    g_545[1] = &g_5;
    g_545[2] = &g_5;
    g_670[0][0] = &g_80;
    g_669 = &g_670[0][0];
    g_676 = 0x9CA011F3;
    g_709 = 0x210B25E6;
    g_745 = &g_269;
}

/* The order of steps matters: globals first, then the serial port, then the table (which also
   resets the CRC state), then the computation, and then a checksum over every integer global in a
   fixed order, because the CRC depends on the order of its bytes. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, the per-index lines below are never printed, and only the final
       checksum appears. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* From the starting values, func_1 leaves g_2 = 48, g_5 = 4 and g_131[0][0] = -1 and changes
       no other checksummed global; its return value is discarded. */
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_10, "g_10", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_41[i], "g_41[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_108, "g_108", print_hash_value);
    transparent_crc(g_110, "g_110", print_hash_value);
    transparent_crc(g_122, "g_122", print_hash_value);
    transparent_crc(g_123, "g_123", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_131[i][j], "g_131[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_150, "g_150", print_hash_value);
    transparent_crc(g_155, "g_155", print_hash_value);
    transparent_crc(g_330, "g_330", print_hash_value);
    transparent_crc(g_381, "g_381", print_hash_value);
    transparent_crc(g_385, "g_385", print_hash_value);
    transparent_crc(g_676, "g_676", print_hash_value);
    transparent_crc(g_709, "g_709", print_hash_value);
    /* The state is complemented once more before printing, which undoes the all-ones preset made
       by crc32_gentab. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
