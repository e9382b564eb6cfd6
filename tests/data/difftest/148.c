/* csmith seed 148, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a fixed program over a set of global variables and prints one CRC-32 checksum of their
   final values; when built for AVR, the text goes out over the UART. main sets every global,
   builds the CRC table and runs func_1, which calls func_10, func_4 and func_2, then feeds each
   non-pointer global into the shared crc32_context. Arithmetic goes through safe_* helpers that
   return their first operand instead of overflowing, dividing by zero or shifting out of range.
   Several globals are pointer chains (g_216 to g_217 to g_20, g_383 to g_384 to g_91, g_418 to
   g_419[0] to g_39) that the functions write through, so kx_set_globals must run before func_1. On
   AVR, kx_putc busy-waits until the transmit data register is empty before writing each character. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream that hands each character to kx_putc; platform_main_begin installs it
   as stdout, so printf output reaches the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers, the fixed-width names are mapped here onto the plain C integer types. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table indexed by one byte, filled by crc32_gentab before any crc32_byte call reads it. */
uint32_t crc32_tab[256];
/* Running CRC register shared by crc32_byte and main; it starts at all ones and main XORs it with
   all ones again before printing. */
uint32_t crc32_context;

/* Builds the 256-entry table and resets the register, so it must run before any value is hashed,
   and calling it again restarts the checksum. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            /* Each of the 8 steps shifts one bit out and XORs in the reflected polynomial when
               that bit was 1; for i = 0 no bit is ever set, so crc32_tab[0] is 0. */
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
    /* Table-driven step that folds in one byte. Example: with the register at 0xFFFFFFFF and b =
       0, the index is 0xFF, so the new value is 0x00FFFFFF ^ crc32_tab[255]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* The checksum depends on val alone, split by shifts into four bytes fed low byte first, so the
   byte order does not depend on the target's memory layout. */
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
    /* Only the transmitter is enabled; the program never reads from the UART. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* The caller passes the register already XORed with all ones, so this prints the finished
       CRC-32. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled and the CPU is put to sleep, so on AVR the program stops here
       instead of returning from main. */
    cli();
    sleep_mode();
#endif
}

/* Each signed safe_* helper returns its first operand whenever the exact result would not fit.
   Example: 30000 + 5000 fails the test 30000 > 32767 - 5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same guard as the 16-bit adder, with the 32-bit limits; the test subtracts from the limit so the
   check itself cannot overflow. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned arithmetic wraps modulo the type's range, so no guard is needed here or in the
       other unsigned add, subtract and negate helpers. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Division by zero returns si1, as does the minimum value divided by -1, whose quotient of 32768
   does not fit; for example, (-32768) / (-1) gives -32768. */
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

/* A zero divisor returns the dividend unchanged, so 7 / 0 yields 7. */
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

/* Negative values and counts of 16 or more are returned unchanged, as is any value whose top bits
   would be lost. Example: 0x4000 shifted by 1 exceeds 32767 >> 1 = 16383, so 0x4000 is returned. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Negative counts and counts of 16 or more return left. Example: 0x9000 exceeds 65535 >> 1 =
   32767, so a shift by 1 returns 0x9000; the shift is done on unsigned int. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* The remainder uses the same guards as division, because the minimum value % -1 involves the same
   unrepresentable quotient. */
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

/* The four sign cases each compare against a limit divided by the other operand. Example: 200 *
   200 has 200 > 32767 / 200 = 163, so 200 is returned; -200 * 200 has -200 < -32768 / 200 = -163,
   so -200 is returned. */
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

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Both operands are cast to unsigned int, so the product wraps instead of overflowing a signed
       int; the return then converts it to uint16_t. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values are returned unchanged, so a signed right shift never sees a negative
       operand; negative counts and counts of 16 or more also return left. */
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
    /* The limit is moved by si2 instead of computing si1 - si2. Example: 30000 - (-5000) fails
       30000 > 32767 + (-5000) = 27767, so 30000 is returned. */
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
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* The minimum value has no positive counterpart, so it comes back as is. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* Unsigned negation wraps, so 1 becomes the type's largest value. */
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* None of these globals gets a value at its declaration; kx_set_globals assigns each one before
   func_1 runs, and main hashes the non-pointer ones. */
static uint32_t g_20;
static int16_t g_25;
static int32_t g_27;
static int16_t g_39;
static uint32_t g_66;
static int32_t g_89[2];
static int32_t g_91;
static int32_t g_106;
static uint16_t g_151[2][3];
static int32_t g_154;
static int32_t g_164[2][4];
/* g_216 points at g_217, which points at g_20, so **g_216 and *g_217 both read and write g_20. */
static uint32_t *g_217;
static uint32_t **g_216;
static uint8_t g_258;
static int32_t g_261[1][1];
static uint32_t g_374;
/* g_383 points at g_384, which starts at g_91; storing through *g_383 retargets g_384, and func_1
   even points it at one of its own locals. */
static int32_t *g_384;
static int32_t ** g_383;
/* g_418 points at g_419[0], which starts at g_39, so **g_418 reads g_39 until something stores
   through *g_418. */
static int16_t *g_419[2];
static int16_t **g_418;
static uint32_t *g_436[4];
static uint16_t g_487;
static uint8_t g_517;



/* Forward declarations, because func_1 is defined before the functions it calls. */
static int32_t  func_1(void);
static int32_t  func_2(uint32_t  p_3);
static uint16_t  func_4(uint32_t  p_5);
static uint16_t  func_10(uint32_t  p_11, uint32_t  p_12, uint32_t  p_13, int32_t  p_14, uint8_t  p_15);




/* Drives the whole run: it evaluates nested calls into func_10, func_4 and func_2, updates
   g_151[1][0] and g_91 through local pointers, and returns g_91 through l_477. */
static int32_t  func_1(void)
{ 
    uint8_t l_18;
    uint32_t *l_21;
    uint32_t *l_22;
    int32_t l_465[1];
    uint16_t *l_474;
    int32_t l_475;
    int32_t *l_477;
    int32_t *l_501;
    uint16_t l_542;
    int i;
    l_18 = 0x3A;
    l_21 = (void*)0;
    /* l_22 aliases g_20, so the store (*l_22) = g_20 below writes g_20 back onto itself. */
    l_22 = &g_20;
    l_474 = &g_151[1][0];
    l_475 = 0x5B341686;
    l_477 = &g_91;
    l_501 = &g_91;
    l_542 = 0x22A2;
    for (i = 0; i < 1; i++)
        l_465[i] = 0xFD35802B;
    /* The commas decide what reaches each call. func_10 gets the guarded quotient of l_18 by the
       negation of (g_20 | l_18), but its result only feeds comparisons that a comma discards, so
       the shift's left operand is g_20, and a shift by l_18 (0x3A, at least 16) returns it
       unchanged. The quotient by 0x82104667 is discarded too, so func_4 receives g_25, **g_418 is
       read only if func_4 returns 0, and func_2 receives 0xACE2E2E6. */
    l_465[0] = func_2(((func_4(((safe_div_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u(((((((func_10((safe_div_func_int32_t_s_s(l_18, (safe_unary_minus_func_uint32_t_u((((*l_22) = g_20) | l_18))))), l_18, (safe_mod_func_uint32_t_u_u((l_18 && g_25), 0x9BCA7B5C)), g_25, l_18) >= l_18) && g_20) & (-4)) , g_25) == l_18) , g_20), l_18)), 0x82104667)) , g_25)) || (**g_418)) , 0xACE2E2E6));
    /* l_465[0] shifted right by 12 is the value to shift (the g_20 before the comma is discarded);
       l_465[0] shifted right by 5 is ANDed into g_151[1][0] through l_474 and becomes the count.
       Dividing by a zero l_465[0] returns the dividend, and the result is ORed into l_475. */
    l_475 |= (safe_div_func_int32_t_s_s((safe_lshift_func_int16_t_s_u((g_20 , (safe_rshift_func_uint16_t_u_u(l_465[0], 12))), ((*l_474) &= (safe_rshift_func_uint16_t_u_u(l_465[0], 5))))), l_465[0]));
    (*g_383) = &l_475;
    /* g_384 has just been pointed at the local l_475. Here && yields 0 or 1, which always differs
       from 0x05E5, so the first branch runs; when g_20 is 0, && skips the right side and g_91 is
       not XORed with -l_475. */
    if ((((*g_217) && ((*l_477) ^= (safe_unary_minus_func_int32_t_s(l_475)))) != 0x05E5))
    { 
        /* l_475 serves as the loop counter and ends at 4, overwriting the value built above. */
        for (l_475 = 0; l_475 < 4; l_475 += 1)
        {
            g_436[l_475] = &g_66;
        }
    }
    else
    { 
        int32_t l_478;
        int16_t *l_479[3];
        uint8_t l_486;
        int32_t l_490;
        int32_t l_538;
        int32_t l_539;
        int32_t l_540;
        int32_t l_541;
        uint8_t l_549[3];
        uint16_t l_550;
        int i;
        l_478 = 0;
        l_486 = 0x58;
        l_490 = 0xBFC4DCCA;
        l_538 = 0x530D714C;
        l_539 = 1;
        l_540 = 0xEB36D8EE;
        l_541 = 0xFF6F1F9C;
        l_550 = 65531U;
        for (i = 0; i < 3; i++)
            l_479[i] = &g_39;
        for (i = 0; i < 3; i++)
            l_549[i] = 255U;
        /* The store through *g_418 puts a null pointer in g_419[0], so g_39 can no longer be
           reached through g_418. g_39 is set to (g_20 == 0), because the null pointer never equals
           l_479[2] = &g_39 and the right-hand comma leaves **g_216. */
        if ((((l_478 < ((g_39 = ((((*g_418) = (void*)0) == l_479[2]) == ((((safe_rshift_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_u((((((safe_div_func_int16_t_s_s(((-8) > ((void*)0 != (*g_383))), 0xB87A)) , g_258) , g_258) >= l_486) ^ l_486), l_486)) == (**g_216)), g_487)) ^ 0x83FC) && (*l_477)) , (**g_216)))) > (*l_477))) || l_486) | (*g_217)))
        { 
            /* Returns early with g_154 and skips the loop that follows. */
            return g_154;
        }
        else
        { 
            (*g_383) = (void*)0;
        }
        (*g_383) = (*g_383);
        /* g_20 passes through the 16-bit signed adder, so it steps -23, -19, ..., 9 and the body
           runs 9 times before reaching 13. */
        for (g_20 = (-23); (g_20 != 13); g_20 = safe_add_func_int16_t_s_s(g_20, 4))
        { 
            uint16_t l_498;
            uint32_t **l_512;
            int16_t l_520;
            int32_t *l_522;
            int32_t *l_523;
            int32_t *l_524;
            int32_t *l_525;
            int32_t *l_526;
            int32_t *l_527;
            int32_t *l_528;
            int32_t *l_529;
            int32_t *l_530;
            int32_t *l_531;
            int32_t *l_532;
            int32_t *l_533;
            int32_t *l_534;
            int32_t l_535[2][3];
            int32_t *l_536;
            int32_t *l_537[2];
            int i, j;
            l_498 = 65530U;
            l_512 = &g_436[1];
            l_520 = 0x2F48;
            l_522 = (void*)0;
            l_523 = &g_89[1];
            l_524 = (void*)0;
            l_525 = &l_475;
            l_526 = (void*)0;
            l_527 = &l_465[0];
            l_528 = &g_89[1];
            l_529 = &g_89[1];
            l_530 = &l_490;
            l_531 = &l_490;
            l_532 = &g_91;
            l_533 = &g_89[1];
            l_534 = &l_465[0];
            l_535[0][0] = 0x7D8BD340;
            l_535[0][1] = 0x7D8BD340;
            l_535[0][2] = 0x7D8BD340;
            l_535[1][0] = 0x50CA0292;
            l_535[1][1] = 0x50CA0292;
            l_535[1][2] = 0x50CA0292;
            l_536 = (void*)0;
            for (i = 0; i < 2; i++)
                l_537[i] = &g_27;
            /* Three passes, so each outer pass leaves l_498 at 65530 - 3 = 65527. */
            for (g_66 = 0; (g_66 <= 2); g_66 += 1)
            { 
                int32_t *l_491;
                int32_t *l_492;
                int32_t *l_493;
                int32_t *l_494;
                int32_t *l_495;
                int32_t *l_496;
                int32_t *l_497;
                l_491 = &g_27;
                l_492 = &l_465[0];
                l_493 = &l_475;
                l_494 = (void*)0;
                l_495 = &g_89[1];
                l_496 = &g_89[1];
                l_497 = &l_465[0];
                --l_498;
            }
            (*g_383) = l_501;
            /* Each step converts l_475 to uint16_t before adding 7. */
            for (l_475 = (-15); (l_475 != (-8)); l_475 = safe_add_func_uint16_t_u_u(l_475, 7))
            { 
                uint8_t l_507;
                int32_t *l_513;
                int32_t *l_514;
                int32_t *l_515[3];
                int32_t l_516;
                uint8_t l_518;
                uint16_t *l_519;
                int32_t *l_521;
                int i;
                l_507 = 0x5A;
                l_513 = (void*)0;
                l_514 = (void*)0;
                l_516 = 0x31E116E1;
                l_518 = 0xCF;
                l_519 = &l_498;
                /* l_521 targets g_89[1]. In the long assignment, g_517 becomes 1, l_516 becomes
                   0x5A and the mask is l_518 = 0xCF, so g_151[1][0] gets g_91 & 0xCF, which is
                   ORed into l_498 and copied to g_91. The ! yields 0 or 1, never 0x2F48, so l_490
                   becomes 0 % 0x5A = 0, and g_89[1] ends as 1 ^ g_89[0]. */
                l_521 = &g_89[1];
                for (i = 0; i < 3; i++)
                    l_515[i] = &g_154;
                (*l_521) = (((l_490 = (safe_mod_func_uint16_t_u_u(((!(l_507 & ((*l_477) = ((*l_519) |= ((*l_474) = ((safe_sub_func_uint32_t_u_u((*l_477), (safe_rshift_func_uint16_t_u_u(l_478, 4)))) & (((g_517 = (((l_516 = (((&l_21 != l_512) != l_478) , l_507)) , (void*)0) == (void*)0)) <= (**g_216)) , l_518))))))) == l_520), l_507))) != l_520) ^ g_89[0]);
                (*g_383) = (*g_383);
                /* l_498 only ever has bits ORed in, so once it is nonzero it stays nonzero. */
                if (l_498)
                    continue;
            }
            /* Once per g_20 pass, so 9 passes take l_542 from 0x22A2 to 0x2299. */
            l_542--;
        }
        (*g_383) = ((0x9EBE10AE > (safe_mul_func_uint16_t_u_u(((((void*)0 == &l_477) , (((*l_501) <= (safe_mod_func_uint16_t_u_u((l_490 != (-3)), g_89[0]))) , l_549[0])) < l_550), l_478))) , (void*)0);
    }
    /* l_477 always points at g_91, so func_1 returns the current g_91. */
    return (*l_477);
}



/* Walks p_3 up from 0 while incrementing g_151[1][1]; either it XORs g_91 and returns g_89[1], or
   it breaks out and returns the counter. */
static int32_t  func_2(uint32_t  p_3)
{ 
    int32_t ** l_446;
    int32_t l_464;
    l_446 = (void*)0;
    l_464 = 4;
    /* l_446 is null, so the comparison is 0 and the shift yields 0, which sends control to the
       else branch. */
    if ((safe_rshift_func_int16_t_s_u((l_446 != (void*)0), 2)))
    { 
        int32_t *l_447;
        l_447 = (void*)0;
        (*g_383) = l_447;
    }
    else
    { 
        int32_t *l_448;
        int32_t **l_449;
        l_448 = &g_89[1];
        l_449 = &l_448;
/* Target of the goto below; it resets l_448 through l_449, which points at l_448. */
lbl_463:
        (*l_449) = l_448;
        for (p_3 = 0; (p_3 != 17); p_3++)
        { 
            uint16_t *l_454[4];
            int32_t l_455;
            int i;
            l_455 = 0;
            for (i = 0; i < 4; i++)
                l_454[i] = &g_151[1][1];
            /* g_151[1][1] is incremented before the comparison on every pass, so this global
               changes even when the loop ends at once. */
            if ((safe_lshift_func_int16_t_s_u(((p_3 < (++g_151[1][1])) != ((*l_448) , p_3)), 7)))
            { 
                int32_t *l_460;
                int32_t *l_461;
                l_460 = (void*)0;
                /* The XOR below reads g_39 through g_418 and shifts it right by 7, then the
                   function returns g_89[1] through l_448. */
                l_461 = &g_91;
                (*l_461) ^= (safe_rshift_func_int16_t_s_s((**g_418), 7));
                return (*l_448);
            }
            else
            { 
                uint32_t l_462;
                l_462 = 0x9F95C6FD;
                /* l_462 was just set to a nonzero value, so the break is taken and the loop ends
                   on its first pass when the shift above gives 0. */
                if (l_462)
                    break;
                if (l_462)
                    goto lbl_463;
            }
            if (l_455)
                break;
            l_464 = p_3;
        }
    }
    /* When the first pass breaks, p_3 is still 0, so 0 is returned. */
    return p_3;
}



/* Sets g_27 and loops over p_5, then scans g_89 with g_91 as the index and sets g_27 and g_91 from
   one comparison before branching on it; the incoming p_5 is replaced by the loop counter. */
static uint16_t  func_4(uint32_t  p_5)
{ 
    int32_t *l_26;
    int32_t l_118;
    int32_t l_132[3][2];
    uint32_t l_137;
    uint8_t l_252;
    uint16_t *l_256;
    int32_t *l_264;
    uint32_t l_387;
    uint32_t *l_437;
    uint16_t l_443;
    int i, j;
    /* l_26 starts at g_27, and most later writes through *l_26 change g_27. */
    l_26 = &g_27;
    l_118 = 0;
    l_132[0][0] = 1;
    l_132[0][1] = 0x68EBAD55;
    l_132[1][0] = 1;
    l_132[1][1] = 1;
    l_132[2][0] = 0x68EBAD55;
    l_132[2][1] = 1;
    l_137 = 0U;
    l_252 = 0x3A;
    l_256 = &g_151[0][2];
    l_264 = &g_91;
    l_387 = 4294967289U;
    l_437 = &g_66;
    l_443 = 8U;
/* Re-entry point for the goto further down; each entry resets g_27 to 1. */
lbl_92:
    (*l_26) = 1;
    for (p_5 = 13; (p_5 < 21); p_5++)
    { 
        uint16_t l_30;
        int32_t *l_35;
        uint16_t l_99[2];
        int i;
        l_30 = 0x5674;
        l_35 = (void*)0;
        for (i = 0; i < 2; i++)
            l_99[i] = 0x77E4;
        /* g_25 keeps its nonzero value from kx_set_globals when func_1 calls this, so that call
           breaks out on the first pass and continues at the g_91 loop. */
        if (g_25)
            break;
        /* l_30 becomes 1 if l_26 is not null. */
        if ((l_30 = (l_26 != (void*)0)))
        { 
            int32_t **l_36;
            int16_t *l_37;
            int16_t *l_38;
            uint32_t l_47;
            uint32_t *l_65;
            l_36 = &l_26;
            l_37 = &g_25;
            l_38 = &g_39;
            l_47 = 0xB6F2BA10;
            l_65 = &g_66;
            /* Storing l_35 through l_36 sets l_26 to null, so the left operand of && is 0 and the
               stores into g_39 and g_25 are skipped; g_27 becomes 0 + 0x418EB0BA. */
            g_27 = (safe_add_func_int32_t_s_s(((safe_mod_func_int16_t_s_s((((*l_36) = l_35) != (void*)0), 0x0E35)) && ((*l_38) = ((*l_37) = (l_26 != (void*)0)))), 0x418EB0BA));
            /* l_30 is still 1 here, so l_26 is pointed back at g_27 before it is dereferenced
               again. */
            if (l_30)
            { 
                int32_t *l_40;
                int32_t *l_41;
                int32_t *l_42;
                int32_t *l_43;
                int32_t *l_44;
                int32_t *l_45;
                int32_t *l_46;
                l_40 = &g_27;
                l_41 = &g_27;
                l_42 = &g_27;
                l_43 = (void*)0;
                l_44 = &g_27;
                l_45 = &g_27;
                l_46 = &g_27;
                (*l_36) = &g_27;
                l_47--;
            }
            else
            { 
                (*l_36) = &g_27;
            }
            for (l_47 = 0; (l_47 == 28); ++l_47)
            { 
                uint32_t *l_64;
                uint16_t *l_67;
                int32_t l_68;
                int32_t l_69[3];
                int i;
                l_64 = &g_20;
                l_67 = &l_30;
                l_68 = 8;
                for (i = 0; i < 3; i++)
                    l_69[i] = (-1);
                (*l_26) = ((g_25 >= (safe_mod_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_s((safe_mod_func_uint32_t_u_u((safe_div_func_int32_t_s_s((l_68 = (safe_rshift_func_uint16_t_u_s(((**l_36) , ((*l_67) ^= (safe_add_func_uint32_t_u_u(((*l_64) |= p_5), (((p_5 , (l_65 == (void*)0)) , (void*)0) != (void*)0))))), 1))), (*l_26))), g_25)), l_69[1])), p_5))) , g_20);
            }
            /* Returns g_27, converted to the uint16_t return type. */
            return (*l_26);
        }
        else
        { 
            uint32_t l_72[1][3];
            int16_t *l_104;
            int16_t *l_105;
            int i, j;
            l_104 = &g_39;
            l_105 = &g_25;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_72[i][j] = 4294967291U;
            }
            /* g_25 counts down through the 32-bit subtractor, so it reaches -18 after 18 passes
               unless the goto below leaves first. */
            for (g_25 = 0; (g_25 != (-18)); g_25 = safe_sub_func_int32_t_s_s(g_25, 1))
            { 
                uint16_t *l_86;
                int32_t l_87[3][2];
                int32_t *l_88;
                int32_t *l_90;
                int i, j;
                l_86 = &l_30;
                l_87[0][0] = 0x98D4ED1E;
                l_87[0][1] = (-1);
                l_87[1][0] = 0x98D4ED1E;
                l_87[1][1] = 0x98D4ED1E;
                l_87[2][0] = (-1);
                l_87[2][1] = 0x98D4ED1E;
                l_88 = &g_89[1];
                /* The expression ends in ", p_5", so g_91 is only ORed with p_5; its left side
                   still runs, setting g_89[1] to l_87[1][1] and ORing a shifted p_5 into l_30. */
                l_90 = &g_91;
                (*l_90) |= ((l_72[0][0] >= (safe_div_func_uint16_t_u_u(((safe_add_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u(((4294967292U < ((safe_rshift_func_int16_t_s_u(g_27, 5)) <= ((((*l_88) = ((safe_add_func_uint16_t_u_u(0x5F31, ((*l_86) |= (safe_rshift_func_int16_t_s_s((+p_5), p_5))))) , l_87[1][1])) && g_27) , (*l_26)))) <= g_66), g_66)) && 0xB3FA45FE), p_5)) , l_72[0][0]), l_72[0][0]))) , p_5);
                (*l_26) = p_5;
                /* A nonzero g_20 restarts the outer loop at lbl_92, where g_27 is reset to 1 and
                   p_5 starts again from 13. */
                if (g_20)
                    goto lbl_92;
            }
            /* The XOR into g_39 ends in ", p_5", so g_39 ^= p_5 and g_25 copies it; after g_106 is
               stored, || with the nonzero 65534U makes the test true, and g_27 is returned. */
            if (((g_106 = (safe_div_func_uint16_t_u_u((safe_mod_func_int16_t_s_s(((*l_105) = (p_5 , ((*l_104) ^= ((((safe_mul_func_uint16_t_u_u(l_99[1], (safe_mod_func_uint16_t_u_u(0x2D29, (l_72[0][0] , (safe_mod_func_int32_t_s_s(g_89[1], p_5))))))) == g_89[1]) ^ 5) , p_5)))), p_5)), p_5))) || 65534U))
            { 
                return g_27;
            }
            else
            { 
                uint16_t l_107;
                l_107 = 0x9219;
                l_107--;
                (*l_26) = (4294967295U < 4294967295U);
                return p_5;
            }
        }
    }
    /* Stops at the first nonzero g_89 element, leaving g_91 at its index, or at 2 if both are
       zero. */
    for (g_91 = 0; (g_91 <= 1); g_91 += 1)
    { 
        uint32_t * l_114;
        int32_t l_131;
        int32_t l_134[2];
        int32_t *l_141;
        uint16_t l_152[1];
        uint32_t *l_176;
        int16_t *l_191;
        int i;
        l_114 = (void*)0;
        l_131 = 0xA016C9CC;
        l_141 = &g_89[g_91];
        l_176 = &g_66;
        l_191 = (void*)0;
        for (i = 0; i < 2; i++)
            l_134[i] = 0x549F135B;
        for (i = 0; i < 1; i++)
            l_152[i] = 65527U;
        if (g_89[g_91])
            break;
    }
    /* g_27 and g_91 both end up 0 or 1, because the stored value is an == comparison; its left
       operand is 1 | g_27 shifted left by 6. */
    if (((*l_264) = ((*l_26) = ((g_164[0][0] > (safe_lshift_func_int16_t_s_u((((&l_26 != &l_26) | (0U <= (*l_26))) | (*l_26)), 6))) == (*l_26)))))
    { 
        uint8_t l_280[1];
        uint32_t *l_281;
        int32_t l_282;
        int i;
        l_281 = &g_66;
        l_282 = 0;
        for (i = 0; i < 1; i++)
            l_280[i] = 0x09;
        /* The shifted operand ends in ", p_5", so g_27 gets (g_20 == p_5) shifted by g_106; with
           g_106 as kx_set_globals sets it, the count is at least 16 and the comparison comes back
           unchanged. g_66 is ORed with a guarded product along the way. */
        l_282 ^= ((*l_26) = (safe_lshift_func_int16_t_s_u(((*g_217) == ((((*l_281) |= (safe_mul_func_int16_t_s_s((safe_div_func_int32_t_s_s(((safe_unary_minus_func_uint16_t_u(((safe_div_func_int16_t_s_s((-1), ((((*l_264) || 0) == (((safe_rshift_func_int16_t_s_u((safe_sub_func_uint32_t_u_u(l_280[0], (-5))), p_5)) || (*g_217)) && p_5)) | (**g_216)))) || p_5))) ^ 0), 1U)), p_5))) || p_5) , p_5)), g_106)));
    }
    else
    { 
        int16_t * l_285;
        int32_t l_286;
        int32_t l_291;
        int32_t l_310;
        int32_t l_312;
        int32_t l_314;
        int32_t l_315;
        int32_t l_317;
        int32_t l_319;
        int32_t l_320;
        int32_t l_322;
        int32_t l_324;
        int32_t l_325;
        int32_t l_326;
        int32_t l_329;
        int32_t l_332;
        int32_t l_333;
        int32_t l_334[3];
        uint16_t l_342;
        uint32_t l_365;
        int i;
        l_285 = &g_39;
        l_286 = 0x1ECD1750;
        l_291 = (-1);
        l_310 = 0x3D86706A;
        l_312 = 0xC942405E;
        l_314 = 0xAB115D69;
        l_315 = 0x146068D3;
        l_317 = (-1);
        l_319 = 0x90134D32;
        l_320 = 0x98C55A45;
        l_322 = 0xC8533CA2;
        l_324 = 0x9A1DBC6D;
        l_325 = 0x3A403BB1;
        l_326 = 8;
        l_329 = 0x38D1F01A;
        l_332 = (-9);
        l_333 = 0;
        l_342 = 0x519E;
        l_365 = 5U;
        for (i = 0; i < 3; i++)
            l_334[i] = 0xA69871A9;
        /* g_20 is cleared here: l_285 (&g_39) never equals &g_25, and that 0 differs from l_286,
           so g_20 &= 0. The guarded 0 - (uint16_t)(-1) then wraps to 1, so this branch is taken. */
        if ((safe_sub_func_uint16_t_u_u(((((*g_217) &= ((((*l_26) , l_285) == ((((((((*l_264) > g_151[1][1]) < g_164[1][0]) >= p_5) & p_5) | 0U) == p_5) , &g_25)) == l_286)) && l_286) & p_5), (-1))))
        { 
            uint32_t l_294;
            int32_t *l_304;
            int32_t l_307;
            int32_t l_308;
            int32_t l_309;
            int32_t l_311;
            int32_t l_313;
            int32_t l_316;
            int32_t l_318;
            int32_t l_321;
            int32_t l_323;
            int32_t l_327;
            int32_t l_328;
            int32_t l_331[3][1];
            int16_t *l_346;
            int16_t **l_347;
            int16_t l_385;
            int32_t *l_386;
            int i, j;
            l_294 = 0xC07442C5;
            l_304 = &l_132[0][0];
            l_307 = (-1);
            l_308 = (-7);
            l_309 = 9;
            l_311 = 0x43A2382E;
            l_313 = 0x199A5BFF;
            l_316 = 0xD81AC170;
            l_318 = 1;
            l_321 = 1;
            l_323 = (-7);
            l_327 = 0x7DBADD14;
            l_328 = 0xBC8043FA;
            l_346 = &g_39;
            l_347 = &l_346;
            l_385 = 0xE1A1;
            l_386 = &l_324;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_331[i][j] = 1;
            }
            for (l_252 = 0; (l_252 > 35); ++l_252)
            { 
                int32_t *l_290;
                l_290 = &g_89[1];
                (*l_26) &= (!(**g_216));
                (*l_264) ^= 0x8BF9470F;
                l_26 = l_290;
                (*l_264) |= ((l_291 = 0xA8F9) ^ ((safe_sub_func_int16_t_s_s(((*l_290) = (l_294 != (&l_294 == ((p_5 < (((((*l_290) | p_5) <= 0) , g_27) , (-5))) , (void*)0)))), 65535U)) , g_151[1][1]));
            }
            /* The dividend is 1, so the test is true only when the divisor is 1 or 0 (a zero
               divisor returns 1); g_39 is set to 0 or 1 by the || inside. */
            if ((safe_div_func_uint32_t_u_u(((void*)0 != &l_137), (p_5 , (safe_add_func_int16_t_s_s((l_286 <= (safe_mod_func_uint32_t_u_u((((*l_285) = ((safe_mul_func_int16_t_s_s(((l_286 <= 0x37B2) ^ (*g_217)), p_5)) || g_39)) || 0x8838), 0xFAE3E55E))), p_5))))))
            { 
                int32_t **l_303;
                int32_t *l_305;
                int32_t *l_306[3][3];
                int16_t l_330;
                uint32_t l_335;
                int i, j;
                l_303 = (void*)0;
                l_305 = &g_27;
                l_306[0][0] = &l_132[0][0];
                l_306[0][1] = (void*)0;
                l_306[0][2] = (void*)0;
                l_306[1][0] = &l_132[0][0];
                l_306[1][1] = (void*)0;
                l_306[1][2] = &l_132[1][0];
                l_306[2][0] = (void*)0;
                l_306[2][1] = &l_132[1][0];
                l_306[2][2] = &l_132[1][0];
                l_330 = (-1);
                l_335 = 6U;
                /* Only this branch clears l_304; the else branch still reads and writes
                   l_132[0][0] through it. */
                l_304 = (void*)0;
                ++l_335;
                (*l_26) = ((l_285 == (void*)0) > (g_106 && (safe_sub_func_uint32_t_u_u((((((safe_rshift_func_int16_t_s_u(p_5, l_329)) | p_5) || 0xA992) <= (*l_26)) | l_342), p_5))));
            }
            else
            { 
                /* l_132[0][0] is ANDed with g_91 and l_318 takes the result, then the function
                   returns p_5. */
                l_318 = ((p_5 == (*l_304)) , ((*l_304) &= g_91));
                return p_5;
            }
            /* Both pointers in the comparison hold &g_39, so it yields 1; shifting gives 32 and !
               gives 0, which is stored in l_325 and through l_26. */
            if (((*l_26) = ((*l_264) , (l_325 = (!(safe_lshift_func_uint16_t_u_s((((*l_347) = l_346) == ((l_333 &= g_89[1]) , l_285)), 5)))))))
            { 
                int32_t **l_348;
                int32_t *l_366;
                int32_t *l_367;
                int32_t l_368;
                int32_t *l_369;
                int32_t *l_370;
                int32_t *l_371;
                int32_t *l_372;
                int32_t *l_373[1];
                int i;
                /* Storing through l_348 points l_26 at the local l_310, so later writes through
                   *l_26 in this call land there. */
                l_348 = &l_26;
                l_366 = &l_332;
                l_367 = &l_316;
                l_368 = 0xFD7B8CEB;
                l_369 = &l_312;
                l_370 = &g_89[1];
                l_371 = &l_319;
                l_372 = (void*)0;
                for (i = 0; i < 1; i++)
                    l_373[i] = &l_315;
                (*l_348) = &l_310;
                if (l_329)
                    goto lbl_351;
lbl_351:
                (*l_264) = ((safe_lshift_func_int16_t_s_u((p_5 , g_91), 13)) <= 0U);
                /* g_39 gets p_5 * p_5 (guarded), g_151[0][2] is XORed with 0x556C, and g_20 takes
                   a guarded quotient through g_216; the final || with a nonzero constant makes the
                   OR add 1 to g_27. */
                g_27 |= (((**g_216) = (safe_div_func_uint32_t_u_u(l_315, (safe_sub_func_int16_t_s_s((safe_div_func_int16_t_s_s((0xFDC92D02 < ((1U < ((*l_256) ^= 0x556C)) > (safe_unary_minus_func_int16_t_s(((safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(((*l_346) = (safe_mul_func_uint16_t_u_u(p_5, p_5))), (*l_26))), 0x25EE)) , p_5))))), p_5)), l_365))))) || 0xC4F5A4C1);
                /* Unsigned decrement, so a g_374 of 0 wraps to the largest value. */
                g_374--;
            }
            else
            { 
                (*l_264) = ((*l_26) >= ((((safe_mul_func_uint16_t_u_u(1U, (safe_add_func_uint16_t_u_u(p_5, (safe_lshift_func_int16_t_s_u(((p_5 , (((*l_26) != 65535U) , g_383)) == (void*)0), l_291)))))) | 0x5F0D) < p_5) >= (-5)));
            }
            --l_387;
        }
        else
        { 
            /* The body returns on its first pass, leaving g_66 at -21 converted to uint32_t. */
            for (g_66 = (-21); (g_66 != 31); g_66++)
            { 
                return p_5;
            }
        }
        for (g_25 = 0; (g_25 < (-13)); g_25--)
        { 
            uint8_t l_413;
            uint8_t l_414;
            int32_t l_433;
            uint32_t *l_435[3];
            uint32_t **l_434[2][1];
            int32_t *l_438[3][1];
            int i, j;
            l_413 = 254U;
            l_414 = 2U;
            l_433 = (-5);
            for (i = 0; i < 3; i++)
                l_435[i] = &g_66;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_434[i][j] = &l_435[0];
            }
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_438[i][j] = &l_324;
            }
        }
        for (g_39 = 0; (g_39 > 17); g_39++)
        { 
            (*g_383) = &l_315;
        }
        /* (0x905F3E67 && p_5) is 1 when p_5 is nonzero, so the low bit of *l_26 is flipped before
           the guarded add into l_329. */
        l_329 |= (safe_add_func_int32_t_s_s(((*l_26) ^= (0x905F3E67 && p_5)), p_5));
    }
    /* The path that reaches this point returns 8. */
    return l_443;
}



/* Returns its first argument; the rest only matter through side effects the caller has when it
   evaluates them. */
static uint16_t  func_10(uint32_t  p_11, uint32_t  p_12, uint32_t  p_13, int32_t  p_14, uint8_t  p_15)
{ 
    return p_11;
}





/* Gives every global its starting value, including the three pointer chains that func_1, func_2
   and func_4 dereference, so it has to run first. */
static void kx_set_globals(void)
{
    g_20 = 0x3BD65256;
    g_25 = 0x9125;
    g_27 = 0x93FE6966;
    g_39 = (-4);
    g_66 = 0x3B22489A;
    g_89[0] = (-1);
    g_89[1] = (-1);
    g_91 = 0;
    g_106 = 0x18FE3B64;
    g_151[0][0] = 0x5F5F;
    g_151[0][1] = 0x5F5F;
    g_151[0][2] = 0x5F5F;
    g_151[1][0] = 65535U;
    g_151[1][1] = 65535U;
    g_151[1][2] = 65535U;
    g_154 = 0xFC1DF0E7;
    g_164[0][0] = 0xAD0BDB4F;
    g_164[0][1] = 0xAD0BDB4F;
    g_164[0][2] = 0xAD0BDB4F;
    g_164[0][3] = 0xAD0BDB4F;
    g_164[1][0] = 0xAD0BDB4F;
    g_164[1][1] = 0xAD0BDB4F;
    g_164[1][2] = 0xAD0BDB4F;
    g_164[1][3] = 0xAD0BDB4F;
    g_217 = &g_20;
    g_216 = &g_217;
    g_258 = 0U;
    g_261[0][0] = 0xEE843484;
    g_374 = 0U;
    g_384 = &g_91;
    g_383 = &g_384;
    g_419[0] = &g_39;
    g_419[1] = &g_39;
    g_418 = &g_419[0];
    g_436[0] = &g_20;
    g_436[1] = &g_20;
    g_436[2] = &g_20;
    g_436[3] = &g_20;
    g_487 = 65535U;
    g_517 = 0x40;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* The globals must be set before func_1 follows the pointer chains. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Builds the table and sets the register to all ones before any value is hashed. */
    crc32_gentab();
    /* The return value is dropped; only the globals' final values reach the checksum. */
    func_1();
    /* Each value is converted to uint32_t before hashing, so a negative global such as g_39 = -4
       feeds the bytes FC FF FF FF, and the order of these calls changes the result. */
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    /* Array elements are hashed in index order, row by row for the two-dimensional arrays. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_89[i], "g_89[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_106, "g_106", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_151[i][j], "g_151[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_154, "g_154", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_164[i][j], "g_164[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_258, "g_258", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_261[i][j], "g_261[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_374, "g_374", print_hash_value);
    transparent_crc(g_487, "g_487", print_hash_value);
    transparent_crc(g_517, "g_517", print_hash_value);
    /* XORing with all ones completes the CRC-32 begun from 0xFFFFFFFF in crc32_gentab. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
