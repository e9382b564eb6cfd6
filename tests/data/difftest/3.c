/* csmith seed 3, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Blocking UART transmit hook for avr-libc's stdio. It spins until UDRE0 in UCSR0A shows the data
   register is empty, then writes the character to UDR0. The FILE argument is not read, and it
   always returns 0 (success). */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream built on kx_putc. platform_main_begin points stdout at it, so printf
   output leaves through the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host fallbacks for the fixed-width names. Widths follow the host's char, int and long, so
   int16_t and uint16_t are as wide as int, and int32_t and uint32_t are as wide as long. The
   bounds inside the safe_* helpers are written as 16-bit and 32-bit limits whatever these widths
   are. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One CRC value per possible byte, indexed by that byte. crc32_gentab must fill it before any
   crc32_byte call. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab sets it to all ones, every crc32_byte call updates it, and
   main inverts it once more before printing. */
uint32_t crc32_context;

/* Builds the table for the bit-reflected CRC-32. Each entry starts as its index and is shifted
   right eight times, and the polynomial is xored in whenever the bit shifted out is 1. Example:
   index 128 shifts seven times without an xor down to 1, and the eighth step xors, so
   crc32_tab[128] is 0xEDB88320. The function also resets crc32_context, so it must run before the
   first transparent_crc. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            /* The low bit is tested before the shift because the reflected form keeps the oldest
               bit at the bottom. */
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    crc32_context = 0xFFFFFFFFUL;
}

/* Folds one byte into the register. The register's low byte xored with b picks a table entry, and
   that entry is xored with the other 24 bits shifted down. */
void crc32_byte(uint8_t b)
{
    /* The 0x00FFFFFF mask keeps the shifted register within 24 bits, so the result never grows
       past 32 bits even where uint32_t is wider. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the CRC as four bytes, least significant first. vname and flag are not read, so
   only the value and the order of calls affect the checksum. Only the low 32 bits of val are used:
   an int32_t of -1 becomes four 0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, turns on the USART transmitter and routes stdout to kx_out; on the host it does nothing.
   main calls it before anything can printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    /* Only TXEN0 is set, so the receiver stays off. The baud rate registers are left as they are. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the completed checksum; flag is not read. On AVR it then disables interrupts and sleeps,
   with no interrupt enabled to wake the device. */
void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches crc because both branches of the typedefs make uint32_t an unsigned long. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns the sum, or si1 unchanged when the true sum would leave -32768..32767. The test compares
   against the limit minus si2, so no overflowing addition is ever evaluated. Example: 30000 + 5000
   gives 30000, since 30000 > 32767 - 5000 = 27767. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* The same guard with 32-bit limits. Example: 2147483000 + 1000 returns 2147483000, because it
   exceeds 2147483647 - 1000. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps instead of overflowing, so there is no guard. The result is reduced to
   the width of uint16_t on return: where that width is 16 bits, 65535 + 1 gives 0. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* Wrapping unsigned sum with no guard, reduced to the width of uint32_t. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 for a zero divisor, and for -32768 / -1, whose quotient has no int16 value.
   Otherwise C division truncates toward zero, so -7 / 2 is -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* The 32-bit counterpart. A zero divisor, or the minimum value divided by -1, gives back the
   dividend. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* A zero divisor returns the dividend unchanged, so 9 / 0 yields 9. */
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

/* Returns left unchanged when it is negative, when the count is outside 0..15, or when the shift
   would exceed 32767. Example: 371 shifted by 7 is refused because 32767 >> 7 is 255, so 371 comes
   back. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Unsigned operand with a signed count. The limit 65535 >> right rejects any shift that would push
   set bits past 16 bits. Example: 0x8000 shifted by 1 returns 0x8000, since it exceeds 32767. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast makes the shift run in unsigned int rather than in a promoted signed int. */
    return (unsigned int)left << right;
}

/* The count is unsigned, so only its upper bound needs checking. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Same guards as the matching divide. The remainder takes the sign of si1, so -7 % 3 is -1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* 32-bit remainder. A zero divisor, or the minimum value with -1, returns si1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* A zero divisor returns si1. Otherwise this is the plain unsigned remainder, so anything % 1 is
   0. */
uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* For each sign combination, the operand is compared with the matching limit divided by the other
   operand, and si1 is returned when the product would overflow. Example: 300 * 200 returns 300,
   because 32767 / 200 is 163 and 300 > 163. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* Here si1 is zero or negative. When both operands are non-positive the product is
           non-negative, so the bound is 32767 / si1. The si1 != 0 test keeps that division from
           running with a zero divisor. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* Both operands are widened to unsigned int so the multiply wraps instead of overflowing. The
   product is reduced to uint16_t on return. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values and counts outside 0..15 come back unchanged, so only non-negative values are
   ever shifted right. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* Same as the signed-count version, but a negative count cannot occur, so only the upper bound is
   checked. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Counts of 16 or more return left unshifted. For example, 0x1234 shifted by 20 gives 0x1234, not
   0. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Guards compare against the limit plus si2, so the subtraction itself never overflows. Example:
   -30000 - 5000 returns -30000, since -30000 < -32768 + 5000 = -27768. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit counterpart: si1 is returned when the difference would leave the int32 range. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wrapping unsigned difference, reduced to uint16_t: 0 - 1 gives 65535 where that type is 16 bits. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* Wrapping difference in uint32_t, with no guard. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive int16 counterpart, so that one value is returned as it is. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* None of these has an initializer; kx_set_globals gives each its start value at run time. After
   func_1, main hashes every non-pointer global below, but none of the pointers. */
static int32_t g_3;
static int32_t g_14;
static uint32_t g_16;
static uint16_t g_20;
static uint8_t g_49[1];
static uint8_t g_58;
static uint8_t *g_59;
static uint16_t g_85;
static uint8_t g_98;
static uint8_t g_109[2];
static uint32_t g_121[2][2];
static int16_t g_123[1][3];
/* After setup, g_124 holds the address of g_125, so assignments to *g_124 rewrite g_125 and reads
   of *g_124 yield it. */
static int32_t *g_125;
static int32_t **g_124;
static uint16_t g_152;
static uint16_t g_160;
static int32_t g_171[1];
static int32_t g_183;
static uint32_t g_185;
static int32_t g_186;
/* g_191 points at g_192, which points at g_16, so **g_191 and *g_192 both read g_16. */
static uint32_t *g_192;
static uint32_t **g_191;
/* Set to null by kx_set_globals and only compared with other pointers in the code shown. */
static int16_t **g_203;
static uint8_t g_247;
static uint32_t g_254;
static uint16_t g_321;
static int32_t g_429;
static int32_t g_431[2];
static uint16_t g_499;



static int16_t  func_1(void);
static int32_t * func_32(int32_t  p_33, int16_t  p_34, int32_t  p_35, uint32_t  p_36, uint16_t * p_37);
static int32_t  func_42(uint8_t  p_43, int16_t  p_44, int32_t * p_45, uint8_t  p_46, int32_t * p_47);
static int32_t * func_51(uint32_t  p_52, uint8_t * p_53);




/* The entry computation called from main. It stores 7 in g_3, increments g_16 and g_20, and then
   takes one of two branches that go on to change g_3, g_20 and other globals. Its return value is
   converted to int16_t, and main ignores it. */
static int16_t  func_1(void)
{ 
    /* Most of these pointers hold &g_3, so writes through l_2, l_9, l_10, l_11 or l_12 all change
       g_3. */
    int32_t *l_2;
    int32_t *l_4;
    int32_t *l_5;
    int32_t *l_6;
    int32_t *l_7;
    int32_t *l_8;
    int32_t *l_9;
    int32_t *l_10;
    int32_t *l_11;
    int32_t *l_12;
    int32_t *l_13[2][3];
    int32_t l_15;
    uint16_t *l_19;
    uint32_t l_38;
    int32_t l_432[4][2];
    int32_t l_433;
    int32_t l_446;
    uint16_t l_476[2];
    int i, j;
    l_2 = &g_3;
    l_4 = &g_3;
    l_5 = &g_3;
    l_6 = &g_3;
    l_7 = (void*)0;
    l_8 = (void*)0;
    l_9 = &g_3;
    l_10 = &g_3;
    l_11 = &g_3;
    l_12 = &g_3;
    l_13[0][0] = (void*)0;
    l_13[0][1] = (void*)0;
    l_13[0][2] = &g_3;
    l_13[1][0] = (void*)0;
    l_13[1][1] = (void*)0;
    l_13[1][2] = &g_3;
    l_15 = 0x94BB489F;
    l_19 = &g_20;
    l_38 = 0U;
    l_433 = 0xBCEEDDB5;
    l_446 = 0x63A3BC37;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_432[i][j] = 0x81BAD5A2;
    }
    for (i = 0; i < 2; i++)
        l_476[i] = 0x56E1;
    (*l_2) = 7;
    /* With the start value from kx_set_globals, g_16 goes from 0xBC6C8951 to 0xBC6C8952 here. */
    g_16++;
    /* ++(*l_19) increments g_20 before the test, from 65528 to 65529 with the start values, and &&
       evaluates the remainder only when that result is nonzero. With g_14 at 1 and a divisor that
       is neither 0 nor -1 and larger in magnitude than 1, the remainder is 1. So with
       kx_set_globals' values this branch runs. */
    if (((++(*l_19)) && (safe_mod_func_int32_t_s_s(g_14, 0xBA5616D2))))
    { 
        int32_t *l_430;
        int32_t l_434;
        int32_t l_435;
        int32_t l_438;
        int32_t l_439[4];
        int32_t l_440[4];
        int i;
        l_430 = &g_431[0];
        l_434 = 0xBBA91ADD;
        l_435 = 5;
        l_438 = 5;
        l_439[0] = 4;
        l_439[1] = 4;
        l_439[2] = 4;
        l_439[3] = 4;
        for (i = 0; i < 4; i++)
            l_440[i] = 1;
        (*l_10) |= (-1);
        /* Just before this loop, g_3 is ORed with -1 through l_10, so it is -1. -22 stored in g_20
           becomes a large unsigned value that passes >= 29. Each step adds 1 until the value one
           past the top is stored back as 0, so the loop makes 22 passes with either typedef and
           leaves g_20 at 0. */
        for (g_20 = (-22); (g_20 >= 29); g_20 = safe_add_func_uint32_t_u_u(g_20, 1))
        { 
            uint16_t l_41;
            int32_t *l_428[3][4];
            int32_t **l_427;
            int32_t l_436;
            int32_t l_437;
            int32_t l_444;
            int32_t l_445;
            int32_t l_447;
            int32_t l_448;
            int i, j;
            l_41 = 0x6C1D;
            l_428[0][0] = &g_429;
            l_428[0][1] = &g_429;
            l_428[0][2] = &g_429;
            l_428[0][3] = &g_429;
            l_428[1][0] = &g_429;
            l_428[1][1] = &g_429;
            l_428[1][2] = &g_429;
            l_428[1][3] = &g_429;
            l_428[2][0] = &g_429;
            l_428[2][1] = &g_429;
            l_428[2][2] = &g_429;
            l_428[2][3] = &g_429;
            l_427 = &l_428[1][2];
            l_436 = 0x5AB3C3CA;
            l_437 = 0x5559F4D5;
            l_444 = (-1);
            l_445 = 0x58E9458C;
            l_447 = 0xE52216E3;
            l_448 = 0x480C3267;
        }
    }
    else
    { 
        /* Runs only when the increment wraps g_20 to 0 or g_14's remainder is 0. */
        uint8_t l_475;
        uint32_t *l_492;
        uint32_t **l_491;
        int32_t l_502[3];
        int32_t l_504;
        int i;
        l_475 = 0x19;
        l_492 = &g_121[1][0];
        l_491 = &l_492;
        l_504 = 0xBDFDE62F;
        for (i = 0; i < 3; i++)
            l_502[i] = 0xB9E5CEA6;
        /* Taken whenever the negated int16_t value of g_183 is nonzero; with g_183 at -1 the value
           is 1. */
        if ((safe_unary_minus_func_int16_t_s(g_183)))
        { 
            int32_t l_474;
            l_474 = 0x3F3A27C0;
            /* g_152 starts at 0 and the test >= 8 fails at once, so this branch returns l_476[1]
               (0x56E1) without entering the loop. */
            for (g_152 = 0; (g_152 >= 8); ++g_152)
            { 
                uint32_t l_464;
                uint8_t **l_471;
                l_464 = 0x7C05B540;
                /* The statement below sets g_59 to &g_98 through l_471, ORs into g_254 and ANDs
                   into g_20 inside its arguments. Its comma operator then stores the old *g_124
                   back into *g_124. */
                l_471 = &g_59;
                (*g_124) = ((~(safe_mul_func_uint16_t_u_u((*l_6), (safe_div_func_int32_t_s_s((safe_add_func_int16_t_s_s((safe_mod_func_int16_t_s_s((g_98 || ((l_464 > (((safe_add_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((((safe_lshift_func_uint16_t_u_u(((*l_19) &= ((g_254 |= (((*l_471) = &g_98) == (((safe_mul_func_uint16_t_u_u((0xBB838E9C < l_474), l_475)) > 0x0C09) , (void*)0))) > l_464)), 11)) , l_11) == &g_185), (*l_2))), g_171[0])) & (*l_2)) ^ g_109[1])) , l_474)), 8)), (-4))), (*g_192)))))) , (*g_124));
                if (g_109[1])
                    continue;
            }
            return l_476[1];
        }
        else
        { 
            uint32_t l_480;
            uint8_t *l_485[3];
            int i;
            l_480 = 0x46A5CFA9;
            for (i = 0; i < 3; i++)
                l_485[i] = &g_247;
            /* Each pass sets g_3 to 1 through l_9 and l_479 to 1, so continue always runs and
               l_480 stays 0x46A5CFA9. g_98 ends at 54. */
            for (g_98 = 0; (g_98 < 54); g_98++)
            { 
                uint16_t l_479;
                l_479 = 7U;
                l_479 = ((*l_9) = 1);
                if (l_479)
                    continue;
                ++l_480;
            }
            /* g_58 starts at 0, so the test == 33 fails and the body is skipped. */
            for (g_58 = 0; (g_58 == 33); g_58 = safe_add_func_int32_t_s_s(g_58, 7))
            { 
                uint16_t **l_495;
                uint16_t **l_496;
                uint16_t *l_498;
                uint16_t **l_497;
                int32_t l_503;
                l_495 = (void*)0;
                l_496 = (void*)0;
                l_498 = &g_499;
                l_497 = &l_498;
                l_503 = 1;
                /* func_51 returns &g_3, so l_10 still refers to g_3 after this. */
                l_10 = func_51(l_475, l_485[2]);
                (*l_2) = (((safe_add_func_uint32_t_u_u(((+(safe_mul_func_uint16_t_u_u(((void*)0 != l_491), (safe_rshift_func_int16_t_s_s((l_480 != (&l_476[0] == ((*l_497) = (((void*)0 == &g_123[0][1]) , (void*)0)))), 7))))) != 0x9953D977), 1U)) > g_186) ^ 0U);
                if (l_480)
                    continue;
                l_504 ^= ((-6) & ((*g_192) != ((safe_add_func_uint16_t_u_u((l_502[0] = (&g_59 != &g_59)), (((g_321 > l_503) , (*l_5)) > (*l_9)))) == (**g_191))));
            }
            (*l_9) = ((l_480 , (safe_mul_func_uint16_t_u_u((((l_502[0] > (safe_add_func_int32_t_s_s(1, (((&g_192 == &g_192) || g_3) < (*g_192))))) > 0x9A1B) && 0x88A7), l_480))) < l_475);
        }
        (*l_11) = 0x19498047;
        /* g_3 itself is the row index here, which overwrites the value just stored through l_11.
           Afterwards g_3 is 2, g_20 is 3, and every element of l_13 points at g_431[1]. */
        for (g_3 = 0; g_3 < 2; g_3 += 1)
        {
            for (g_20 = 0; g_20 < 3; g_20 += 1)
            {
                l_13[g_3][g_20] = &g_431[1];
            }
        }
        /* l_12 refers to g_3, so this branch returns 2. */
        return (*l_12);
    }
    /* On the branch taken with the start values, g_3 is still -1 from the OR, so -1 is returned. */
    return (*l_11);
}



/* Calls func_42, with a pointer from func_51 as p_45, to pick its first branch. Much of its
   control flow depends on the shift count read from *p_37 and on the values of g_16, g_121 and
   g_186. Each return yields a pointer to g_3, g_186 or whatever *g_124 currently holds. */
static int32_t * func_32(int32_t  p_33, int16_t  p_34, int32_t  p_35, uint32_t  p_36, uint16_t * p_37)
{ 
    uint8_t *l_48;
    int32_t l_50;
    int32_t l_54;
    uint8_t **l_55;
    uint8_t *l_57;
    uint8_t **l_56[3];
    int32_t *l_60[1][1];
    int32_t *l_229;
    uint32_t *l_243;
    uint32_t **l_242[4][3];
    int32_t *l_331;
    int16_t *l_332;
    int32_t **l_364;
    int32_t l_384;
    int32_t *l_407;
    int32_t *l_423;
    int32_t *l_426;
    int i, j;
    /* l_48 aims at g_49[0], l_57 at g_58, and l_229, l_331 and l_407 at g_186; l_426 aims at g_3
       and l_423 at l_384. */
    l_48 = &g_49[0];
    l_50 = 0x5BB085CA;
    l_54 = 0x4FC6BF2A;
    l_55 = (void*)0;
    l_57 = &g_58;
    l_229 = &g_186;
    l_243 = (void*)0;
    l_242[0][0] = &l_243;
    l_242[0][1] = &l_243;
    l_242[0][2] = &l_243;
    l_242[1][0] = &l_243;
    l_242[1][1] = &l_243;
    l_242[1][2] = &l_243;
    l_242[2][0] = &l_243;
    l_242[2][1] = &l_243;
    l_242[2][2] = &l_243;
    l_242[3][0] = &l_243;
    l_242[3][1] = &l_243;
    l_242[3][2] = &l_243;
    l_331 = &g_186;
    l_332 = &g_123[0][1];
    l_364 = (void*)0;
    l_384 = 0;
    l_407 = &g_186;
    l_423 = &l_384;
    l_426 = &g_3;
    for (i = 0; i < 3; i++)
        l_56[i] = &l_57;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_60[i][j] = &g_14;
    }
    /* &p_35 is never null, so g_49[0] becomes 1; l_50 becomes -5. In the nested argument, the
       comma makes g_59 equal l_48, which is non-null. Then (1 & p_34) || l_54 is 1 because l_54 is
       nonzero, so p_35 becomes 1 and func_51 gets p_36 ^ 1. A nonzero result from func_42 returns
       &g_186. */
    if (func_42(((*l_48) = ((void*)0 != &p_35)), (l_50 = (-5)), func_51((p_36 ^ (p_35 = (((((g_59 = ((g_14 ^ l_54) , l_48)) != (void*)0) & p_34) || l_54) && 1))), &g_58), p_34, (*g_124)))
    { 
        return l_229;
    }
    else
    { 
        int32_t l_233;
        l_233 = 0xD7632F3C;
        /* !0x6A3A859A is 0, and any value modulo 1 is 0, so p_35 is unchanged. The next line
           clears g_125 through g_124. */
        p_35 |= (safe_mod_func_uint16_t_u_u(((!0x6A3A859A) > l_233), 1U));
        (*g_124) = (void*)0;
    }
    /* At most one pass. The body returns on every path except the continue. The step converts -21
       to a large unsigned value before adding 8, and storing that back in l_54 makes the test <=
       -19 fail. */
    for (l_54 = (-21); (l_54 <= (-19)); l_54 = safe_add_func_uint16_t_u_u(l_54, 8))
    { 
        int32_t l_238;
        int32_t l_253;
        uint8_t *l_275[2];
        int16_t *l_316;
        int32_t l_317;
        int32_t *l_330;
        int i;
        l_238 = 0;
        l_253 = 0x0BFBFA90;
        l_316 = &g_123[0][0];
        l_317 = 0x288F58FC;
        l_330 = &g_3;
        for (i = 0; i < 2; i++)
            l_275[i] = &g_98;
        /* &g_59 is never null, so the inner comparison yields 1, and the operand is g_121[0][1] ==
           1. With 0x27E68FBA the operand is 0, so the else branch runs whatever shift count *p_37
           holds. */
        if ((safe_rshift_func_uint16_t_u_u((g_121[0][1] == ((p_34 , (&g_59 == (void*)0)) == l_238)), (*p_37))))
        { 
            int16_t *l_239[3][4];
            uint32_t * l_241[1];
            uint32_t * *l_240;
            uint8_t * l_246;
            uint8_t * *l_245[3][4];
            uint8_t * **l_244;
            int32_t l_249;
            int32_t l_250;
            int32_t l_251;
            uint16_t *l_270;
            int i, j;
            l_239[0][0] = &g_123[0][2];
            l_239[0][1] = &g_123[0][2];
            l_239[0][2] = &g_123[0][2];
            l_239[0][3] = &g_123[0][2];
            l_239[1][0] = &g_123[0][2];
            l_239[1][1] = &g_123[0][2];
            l_239[1][2] = &g_123[0][2];
            l_239[1][3] = &g_123[0][2];
            l_239[2][0] = &g_123[0][2];
            l_239[2][1] = &g_123[0][2];
            l_239[2][2] = &g_123[0][2];
            l_239[2][3] = &g_123[0][2];
            l_241[0] = &g_16;
            l_240 = &l_241[0];
            l_246 = &g_247;
            l_245[0][0] = &l_246;
            l_245[0][1] = &l_246;
            l_245[0][2] = &l_246;
            l_245[0][3] = &l_246;
            l_245[1][0] = (void*)0;
            l_245[1][1] = (void*)0;
            l_245[1][2] = &l_246;
            l_245[1][3] = &l_246;
            l_245[2][0] = &l_246;
            l_245[2][1] = &l_246;
            l_245[2][2] = &l_246;
            l_245[2][3] = &l_246;
            l_244 = &l_245[2][1];
            l_249 = 0x6FB3F3E8;
            l_250 = 0xB03BA450;
            l_251 = 0x2FD86165;
            l_270 = &g_152;
            /* The first test is 1 because l_240 and l_242[3][2] point at different locals. The
               second test is a 0-or-1 value compared against 4294967295U, which is always 1. So
               the condition is 1 on every run; it also stores p_36 into g_123[0][1] and sets
               l_245[2][1] to &l_57. */
            if (((((g_123[0][1] = p_36) , l_240) != l_242[3][2]) & (((**g_191) && ((((*l_244) = &l_57) != (void*)0) < 4294967295U)) < 4294967295U)))
            { 
                int32_t l_248;
                int32_t l_252[1][3];
                int i, j;
                l_248 = 0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_252[i][j] = 1;
                }
                /* ANDing with 0 clears g_14, and g_254 drops by one, from 5 to 4 with the start
                   values. */
                g_14 &= l_248;
                g_254--;
            }
            else
            { 
                uint16_t l_257[3];
                int i;
                l_257[0] = 9U;
                l_257[1] = 9U;
                l_257[2] = 9U;
                p_35 |= ((l_257[2] || ((p_33 ^ g_14) || (g_186 || ((((safe_rshift_func_int16_t_s_u((p_34 ^= 0x5E37), 14)) , l_238) && 5) ^ l_238)))) , 0xD29F4713);
                return (*g_124);
            }
            /* The leading 1 || short-circuits, so the g_152 update and the remainders inside it
               are never evaluated. The chain reduces to ((p_36 ^ g_247) && *p_37), which is 0 or
               1, and that is added to g_121[0][1] in uint16_t. */
            p_35 = (safe_add_func_uint16_t_u_u(((((((safe_lshift_func_int16_t_s_s(((((safe_lshift_func_uint16_t_u_s(((1 || (((**g_191) >= (((safe_mod_func_int32_t_s_s((safe_mul_func_int16_t_s_s(0x0173, ((*l_270) ^= g_85))), ((safe_mod_func_int32_t_s_s((safe_rshift_func_int16_t_s_s((p_33 ^ 0x8BE2C4E9), 14)), 0xD475BA92)) , (**g_191)))) || p_33) , (*l_229))) || l_250)) > 0x19FE), 3)) == 0x1B3B349E) <= (-9)) != 0U), 2)) == l_251) | p_36) ^ g_247) && (*p_37)) || l_238), g_121[0][1]));
            (*g_124) = func_51(p_33, (l_275[1] = &g_109[1]));
        }
        else
        { 
            int16_t *l_290;
            int16_t *l_291[4][1];
            int32_t l_292;
            int32_t l_293;
            int32_t l_319[4][1];
            int i, j;
            l_290 = &g_123[0][2];
            l_291[0][0] = (void*)0;
            l_291[1][0] = (void*)0;
            l_291[2][0] = (void*)0;
            l_291[3][0] = (void*)0;
            l_292 = 0;
            l_293 = (-8);
            l_319[0][0] = 1;
            l_319[1][0] = 6;
            l_319[2][0] = 1;
            l_319[3][0] = 6;
            /* The arguments store 0x8BF67FCA in l_253 and 0 in g_123[0][2], since p_34 > p_34 is
               false; l_292 stays 0. */
            if ((safe_sub_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((l_253 = 0x8BF67FCA), (safe_sub_func_int32_t_s_s((safe_sub_func_uint16_t_u_u(((safe_add_func_int16_t_s_s((safe_mul_func_int16_t_s_s((*l_229), (safe_rshift_func_int16_t_s_u(((((l_292 ^= ((*l_290) = (p_34 > p_34))) < 65535U) , l_292) , g_3), (*p_37))))), g_58)) <= (-1)), l_293)), (**g_191))))), l_238)))
            { 
                uint16_t l_298;
                uint16_t *l_314;
                uint16_t *l_315;
                l_298 = 0x29CB;
                l_314 = (void*)0;
                l_315 = &g_85;
                l_253 = (-8);
                /* A nonzero p_36 jumps to the loop step, which ends the loop, so func_32 continues
                   after it rather than returning here. */
                if (p_36)
                    continue;
                l_317 |= ((safe_mul_func_uint16_t_u_u(((safe_mod_func_int16_t_s_s(((l_298 ^ (((((safe_sub_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s((~(((((((--p_36) > (g_203 == (((*l_315) = (safe_add_func_int32_t_s_s(((safe_mod_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_s((((void*)0 == g_203) & (p_34 & 0xF87EAEE4)), l_298)) , (*p_37)) == l_253), l_298)) >= l_298), l_292))) , g_203))) , p_34) ^ 1U) , 0xA24D) <= 0xD433) & l_292)), l_293)), 3)) == (*l_229)), (*p_37))) | g_160) , l_316) == (void*)0) , 0)) > g_123[0][1]), 0x5E7A)) & (*p_37)), p_33)) , 0xEB3EB111);
            }
            else
            { 
                int32_t l_318;
                int32_t l_320[2];
                int i;
                l_318 = (-2);
                for (i = 0; i < 2; i++)
                    l_320[i] = (-9);
                ++g_321;
            }
            /* -20 stored in g_85 is a large unsigned value, so g_85 < 7 fails at once and g_85
               keeps that value. */
            for (g_85 = (-20); (g_85 < 7); ++g_85)
            { 
                uint32_t l_327[1][1];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_327[i][j] = 4294967288U;
                }
                g_3 = (l_317 = (p_35 = (((*g_124) = ((+0x9AEBDD5C) , &l_319[3][0])) != &l_50)));
                l_327[0][0]--;
            }
            /* Returns &g_3. */
            return l_330;
        }
        /* Returns &g_186. */
        return l_331;
    }
    /* Reached only through the continue above. g_123[0][1] receives g_186 converted to int16_t.
       g_49[0] is a uint8_t, so shifting it right by 9 always gives 0, and the test asks whether
       that copy is at most 0. */
    if ((((*l_332) = (*l_331)) <= (safe_rshift_func_uint16_t_u_u(g_49[0], 9))))
    { 
        uint8_t * *l_337;
        uint8_t * **l_336;
        int32_t *l_348[4];
        int32_t *l_349;
        uint16_t l_362;
        int32_t **l_363[3][4];
        uint32_t **l_365;
        int32_t l_367;
        int i, j;
        l_337 = &g_59;
        l_336 = &l_337;
        l_349 = &l_54;
        l_362 = 6U;
        l_363[0][0] = &l_349;
        l_363[0][1] = &l_229;
        l_363[0][2] = &l_229;
        l_363[0][3] = &l_349;
        l_363[1][0] = &l_229;
        l_363[1][1] = &l_349;
        l_363[1][2] = &l_229;
        l_363[1][3] = &l_229;
        l_363[2][0] = &l_349;
        l_363[2][1] = &l_349;
        l_363[2][2] = &l_331;
        l_363[2][3] = &l_349;
        l_365 = &l_243;
        l_367 = 0x37FE7F07;
        for (i = 0; i < 4; i++)
            l_348[i] = &l_54;
        for (p_34 = 0; (p_34 <= 2); p_34 += 1)
        { 
            uint8_t * **l_338;
            int32_t l_356[3][4];
            int32_t l_357;
            uint16_t *l_358;
            int i, j;
            l_338 = &l_337;
            l_357 = (-10);
            l_358 = &g_85;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 4; j++)
                    l_356[i][j] = 6;
            }
        }
        /* From here l_229 refers to l_54 instead of g_186. */
        l_229 = l_349;
        /* Both counters stay within 0..1, which keeps g_121[g_16][g_85] inside the 2x2 array. Each
           inner pass retargets l_349 at p_35 through l_364. l_368 wraps from 0 down to the top of
           uint16_t. */
        for (g_85 = 0; (g_85 <= 1); g_85 += 1)
        { 
            uint16_t l_368;
            l_368 = 0U;
            l_364 = &l_349;
            /* l_365 holds &l_243, never &g_192, so this ORs 0 into g_186. */
            g_186 |= (l_365 == &g_192);
            for (g_16 = 0; (g_16 <= 1); g_16 += 1)
            { 
                uint16_t l_366;
                int i, j;
                l_366 = 4U;
                l_366 = g_121[g_16][g_85];
                (*l_364) = &p_35;
                l_368--;
            }
        }
    }
    else
    { 
        uint16_t *l_387[2];
        int32_t l_388[4];
        int32_t l_389[3];
        uint8_t l_405;
        uint8_t l_422;
        int i;
        l_405 = 0x3C;
        l_422 = 0xEE;
        for (i = 0; i < 2; i++)
            l_387[i] = &g_160;
        for (i = 0; i < 4; i++)
            l_388[i] = 0xB452FF5B;
        for (i = 0; i < 3; i++)
            l_389[i] = 0x71300C77;
        /* Because of the comma, the test is g_16 >= p_36. The earlier operands only contribute the
           side effect of storing a 0-or-1 value in l_388[2]. */
        if (((((safe_mul_func_uint16_t_u_u(g_183, ((safe_add_func_uint32_t_u_u((+(safe_mod_func_uint16_t_u_u((safe_div_func_int16_t_s_s((safe_add_func_uint32_t_u_u((0x3FFB4233 == (safe_add_func_uint32_t_u_u(((l_384 || p_36) || ((((safe_lshift_func_uint16_t_u_s((l_388[2] = ((0xC31B7F18 | g_121[1][1]) < g_254)), 4)) < l_389[2]) , g_14) & p_33)), l_389[2]))), p_34)), 65526U)), (*l_331)))), 0x455387D4)) & (-1)))) <= (-1)) , g_16) >= p_36))
        { 
            uint32_t l_390;
            l_390 = 6U;
            /* The body returns *g_124 on its first pass, with p_36 set to 0. */
            for (p_36 = 0; (p_36 <= 3); p_36 += 1)
            { 
                return (*g_124);
            }
            if ((l_390 && (!(l_390 , (safe_rshift_func_uint16_t_u_u(((p_35 || (((safe_add_func_int32_t_s_s((!(((p_37 != (void*)0) & g_160) ^ 0x865F)), 0x14D95A1F)) | g_321) > p_33)) != (*p_37)), l_390))))))
            { 
                return (*g_124);
            }
            else
            { 
                l_388[2] |= g_254;
            }
            for (g_58 = (-17); (g_58 != 55); g_58 = safe_add_func_int16_t_s_s(g_58, 6))
            { 
                uint8_t l_406;
                l_406 = 0xA5;
                g_14 = (safe_add_func_int16_t_s_s((safe_sub_func_int32_t_s_s((0xE64C != ((((safe_add_func_uint16_t_u_u(((((l_405 ^= p_36) , (l_387[1] = l_387[1])) == p_37) || (*p_37)), 0xFA02)) || 6) == 0x0B2B) ^ l_406)), p_35)), l_390));
            }
        }
        else
        { 
            /* Sets g_3 to 0 and returns &g_186 on the first pass. */
            for (g_3 = 0; (g_3 >= 0); g_3 -= 1)
            { 
                return l_407;
            }
        }
        for (p_33 = 0; (p_33 > (-6)); p_33 = safe_sub_func_uint32_t_u_u(p_33, 5))
        { 
            uint8_t l_410;
            l_410 = 0U;
            --l_410;
            if (p_36)
            { 
                return (*g_124);
            }
            else
            { 
                uint16_t l_421;
                l_421 = 0x2E63;
                p_35 = (safe_div_func_uint16_t_u_u(((*l_407) >= ((safe_mod_func_int32_t_s_s((safe_sub_func_uint16_t_u_u(0x721E, (((p_36 = (safe_mul_func_uint16_t_u_u(g_186, 0))) ^ l_421) & l_389[2]))), (*l_331))) || l_422)), p_34));
            }
        }
        return (*g_124);
    }
    p_35 = (safe_rshift_func_uint16_t_u_u(65535U, (*p_37)));
    return l_426;
}



/* Takes p_45 as the object it ANDs into and rewrites, and p_47 only as an address to compare. Its
   first statement rewrites g_16, g_85, g_152, g_160 and *p_45. The returned value is what func_32
   tests to choose its branch. */
static int32_t  func_42(uint8_t  p_43, int16_t  p_44, int32_t * p_45, uint8_t  p_46, int32_t * p_47)
{ 
    int32_t l_150;
    uint16_t *l_151;
    uint16_t *l_159;
    uint32_t *l_161;
    int32_t l_162;
    int32_t l_178;
    uint32_t * l_180[1][2];
    int32_t l_181;
    int16_t *l_197;
    uint32_t l_201[1];
    uint16_t l_215;
    int32_t l_216;
    int i, j;
    l_150 = 0x5042E9F2;
    l_151 = &g_152;
    l_159 = &g_160;
    l_161 = &g_16;
    l_162 = 1;
    l_178 = 0x7A68DE42;
    l_180[0][0] = (void*)0;
    l_180[0][1] = (void*)0;
    l_181 = (-3);
    l_197 = &g_123[0][1];
    l_201[0] = 0x4E518A1B;
    l_215 = 0xCC90;
    /* The compound statement below, read left to right, increments g_85 and decrements g_152
       through l_151, and its comma then sets g_152 to 65535. It XORs the remainder into l_150 and
       then into g_160. It stores a product into g_16 through l_161 and finally ANDs a 0-or-1
       comparison into *p_45. */
    l_216 = 0xFF375C89;
    (*p_45) &= (g_121[1][1] != (safe_add_func_uint16_t_u_u((0xD5DD7BA2 || ((*l_161) = ((safe_mul_func_int16_t_s_s(0xF125, (safe_sub_func_uint16_t_u_u((g_85++), ((--(*l_151)) , (((*l_159) ^= (l_150 ^= (safe_mod_func_uint16_t_u_u(((*l_151) = 65535U), (safe_lshift_func_int16_t_s_s(((g_109[1] , p_44) <= g_121[1][0]), p_44)))))) < g_109[1])))))) <= p_46))), l_162)));
    /* p_46 starts at 0 and the test >= 11 fails at once, so func_42 returns l_181, which is -3. */
    for (p_46 = 0; (p_46 >= 11); p_46++)
    { 
        uint32_t l_184;
        uint32_t ** l_194;
        int16_t *l_200;
        l_184 = 0x93782F4E;
        l_194 = &l_161;
        l_200 = &g_123[0][1];
        for (l_150 = 0; (l_150 <= (-15)); --l_150)
        { 
            uint32_t **l_179;
            int32_t *l_182[2][2];
            uint32_t l_202;
            uint16_t *l_226;
            int i, j;
            l_179 = &l_161;
            l_182[0][0] = &g_183;
            l_182[0][1] = &g_183;
            l_182[1][0] = &g_183;
            l_182[1][1] = &g_183;
            l_202 = 4294967287U;
            l_226 = (void*)0;
            (*p_45) = 1;
            g_186 ^= (safe_sub_func_uint32_t_u_u(((safe_mod_func_int32_t_s_s((l_184 = (g_171[0] & (g_183 = ((safe_div_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(p_43, ((l_181 = (safe_rshift_func_int16_t_s_u((p_44 = (((l_178 = 4294967295U) , ((((g_49[0] , ((*p_45) &= ((((((*l_179) = p_47) == l_180[0][1]) < 3U) == g_171[0]) , l_178))) != 0x27C6EF00) | (-1)) >= 0xFC94)) , 0xCEA5)), 5))) != g_49[0]))), 0x124FAB6B)) , l_150)))), p_43)) <= g_185), 0x0D7E747D));
            for (g_14 = 12; (g_14 == (-11)); --g_14)
            { 
                uint32_t ***l_193;
                int16_t *l_196;
                int16_t **l_195[1][2];
                uint8_t **l_212[4][2];
                int32_t l_217;
                int i, j;
                l_193 = &g_191;
                l_196 = &g_123[0][1];
                l_212[0][0] = &g_59;
                l_212[0][1] = &g_59;
                l_212[1][0] = &g_59;
                l_212[1][1] = &g_59;
                l_212[2][0] = &g_59;
                l_212[2][1] = &g_59;
                l_212[3][0] = &g_59;
                l_212[3][1] = &g_59;
                l_217 = (-8);
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_195[i][j] = &l_196;
                }
                l_202 = ((safe_add_func_uint32_t_u_u((((*l_159) = (((((*l_193) = g_191) != l_194) , (l_197 = (void*)0)) != (void*)0)) && ((((safe_add_func_uint16_t_u_u((l_200 != &p_44), p_43)) >= l_201[0]) >= 0x13D32244) > g_183)), 0x067CD442)) && p_44);
                l_217 = ((g_203 != (((safe_mul_func_uint16_t_u_u(g_109[0], (safe_add_func_uint32_t_u_u(((safe_mod_func_uint16_t_u_u(((safe_sub_func_int32_t_s_s((&g_98 != (g_59 = (void*)0)), ((((safe_rshift_func_int16_t_s_u(l_215, g_152)) >= l_215) < g_49[0]) | l_216))) && p_44), 65531U)) ^ g_98), (-8))))) && p_43) , g_203)) >= p_43);
                g_186 &= ((((((((*l_159) = p_46) | (-6)) <= ((((*l_196) &= ((*p_45) == p_44)) | (safe_mul_func_uint16_t_u_u((p_43 > 0x0576), 0x1B59))) > (-1))) || g_121[1][1]) <= g_49[0]) , p_46) == l_217);
                g_183 = g_183;
            }
            g_186 |= ((safe_lshift_func_int16_t_s_s(((*l_200) = (-1)), 5)) > ((p_46 > (safe_sub_func_uint32_t_u_u(((l_226 != (void*)0) & (safe_sub_func_int32_t_s_s(((*p_45) = (g_3 && g_160)), (*g_192)))), p_43))) , l_184));
        }
        return l_201[0];
    }
    return l_181;
}



/* Each loop pass only resets locals. The function returns l_63[3][2], which is &g_3, whatever
   arguments it receives, and p_52 ends at 42. */
static int32_t * func_51(uint32_t  p_52, uint8_t * p_53)
{ 
    int32_t *l_63[4][3];
    uint32_t l_78;
    int16_t l_92;
    uint16_t *l_108;
    int i, j;
    l_63[0][0] = &g_14;
    l_63[0][1] = &g_14;
    l_63[0][2] = &g_14;
    l_63[1][0] = &g_3;
    l_63[1][1] = &g_3;
    l_63[1][2] = &g_3;
    l_63[2][0] = &g_14;
    l_63[2][1] = &g_14;
    l_63[2][2] = &g_14;
    l_63[3][0] = &g_3;
    l_63[3][1] = &g_3;
    l_63[3][2] = &g_3;
    l_78 = 4294967292U;
    l_92 = 0;
    l_108 = &g_85;
    for (p_52 = 0; (p_52 < 42); p_52++)
    { 
        int16_t l_66[3];
        int32_t l_67;
        uint8_t l_93;
        uint16_t *l_107;
        int16_t *l_110;
        int32_t l_141;
        int i;
        l_67 = 0x0730A04A;
        l_93 = 1U;
        l_107 = &g_20;
        l_110 = &l_66[2];
        l_141 = 0x50DD9F31;
        for (i = 0; i < 3; i++)
            l_66[i] = 0xB277;
    }
    return l_63[3][2];
}





/* Gives every global its start value. main calls it first, so func_1 and the checksum always start
   from these values. It also links g_124 to g_125, which starts null, and g_191 to g_192 to g_16. */
static void kx_set_globals(void)
{
    g_3 = 1;
    g_14 = 1;
    g_16 = 0xBC6C8951;
    g_20 = 65528U;
    g_49[0] = 1U;
    g_58 = 0x3D;
    /* g_59 starts out pointing at g_58. */
    g_59 = &g_58;
    g_85 = 1U;
    g_98 = 0U;
    g_109[0] = 3U;
    g_109[1] = 3U;
    g_121[0][0] = 0x27E68FBA;
    g_121[0][1] = 0x27E68FBA;
    g_121[1][0] = 0x27E68FBA;
    g_121[1][1] = 0x27E68FBA;
    g_123[0][0] = 0x6A03;
    g_123[0][1] = 0x6A03;
    g_123[0][2] = 0x6A03;
    g_125 = (void*)0;
    g_124 = &g_125;
    g_152 = 0x0BF8;
    g_160 = 0x7DDD;
    g_171[0] = (-1);
    g_183 = (-1);
    g_185 = 0x01984F92;
    g_186 = 0x918CE745;
    g_192 = &g_16;
    g_191 = &g_192;
    g_203 = (void*)0;
    g_247 = 0xF2;
    g_254 = 5U;
    g_321 = 0x6538;
    g_429 = (-4);
    g_431[0] = 0xCFAAA150;
    g_431[1] = 0xCFAAA150;
    g_499 = 65526U;
}

/* Order matters: the globals are set before func_1 uses them, stdout is routed before any printf,
   and the table is built before the first transparent_crc. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero keeps every index line below from printing. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The return value is discarded; only func_1's effects on the globals reach the checksum. */
    func_1();
    /* Globals are hashed in this fixed order. Changing the order or the set of transparent_crc
       calls changes the printed checksum even when every value is the same. */
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_14, "g_14", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_20, "g_20", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_49[i], "g_49[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_98, "g_98", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_109[i], "g_109[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_121[i][j], "g_121[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_123[i][j], "g_123[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_152, "g_152", print_hash_value);
    transparent_crc(g_160, "g_160", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_171[i], "g_171[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_183, "g_183", print_hash_value);
    transparent_crc(g_185, "g_185", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_247, "g_247", print_hash_value);
    transparent_crc(g_254, "g_254", print_hash_value);
    transparent_crc(g_321, "g_321", print_hash_value);
    transparent_crc(g_429, "g_429", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_431[i], "g_431[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_499, "g_499", print_hash_value);
    /* The final xor with all ones completes the CRC, so equal global values after func_1 always
       print the same checksum. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
