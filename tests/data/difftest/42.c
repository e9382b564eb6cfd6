/* csmith seed 42, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits on the USART0 data-register-empty flag before writing each character, so a byte is
   written only once the transmitter can accept it; it returns 0 for every character. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream built on kx_putc; platform_main_begin makes it stdout, and that must
   happen before the first printf. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On other targets the fixed-width names are plain typedefs of base types, so their widths are
   those of int and long on that target. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table filled by crc32_gentab; entry i is the CRC remainder of the single byte i, and
   crc32_byte reads one entry for every byte fed in. */
uint32_t crc32_tab[256];
/* Running CRC register: crc32_gentab resets it to all ones, each crc32_byte call updates it, and
   main inverts it once more before printing. */
uint32_t crc32_context;

/* Must run before any transparent_crc call, because it both fills the table and resets the
   register. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* For each byte value, eight rounds shift the remainder right one bit and XOR in the
       polynomial when the bit shifted out was 1. For i = 0 every round only shifts, so entry 0 is
       0. */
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

/* One table step: the low byte of the register XORed with b selects a table entry, and that entry
   is XORed with the register shifted right by 8. The mask keeps the top byte zero even where
   uint32_t is wider than 32 bits. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the CRC least significant byte first, so 0x11223344 contributes 0x44, 0x33, 0x22
   and then 0x11; the result depends on byte order. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, enables only the USART0 transmitter and routes stdout to it. On other targets it does
   nothing, and the host stdout is used. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. On AVR it then disables interrupts and sleeps, so nothing can
   wake the chip and the program stops here instead of returning from main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the true sum would leave -32768..32767. The bounds are tested by
   subtraction, so the check itself cannot overflow. Example: for 30000 + 5000, 30000 > 32767 -
   5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned sums need no guard because they wrap modulo the type's range; for a 16-bit type, 65535
   + 2 gives 1. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Division by zero and the one overflowing quotient, -32768 / -1, both return the dividend. Every
   other case truncates toward zero, as C division does, so -7 / 2 gives -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same rule at 32 bits: a zero divisor, or the most negative value divided by -1, leaves si1
   unchanged. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* A zero divisor returns si1, so 9 / 0 yields 9. */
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

/* A negative left operand, a negative count or a count of 16 or more returns left untouched. So
   does a shift that would push a set bit past 32767. Example: for 3 << 14, 32767 >> 14 is 1 and 3
   > 1, so 3 is returned; 1 << 14 passes and gives 16384. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same checks as the signed-count version, but an unsigned count cannot be negative, so only its
   upper bound is tested. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* A shift is refused when a set bit would leave 16 bits, that is when left exceeds 65535 >> right.
   Example: 0x00FF << 8 passes (limit 255) and gives 0xFF00, while 0x0100 << 8 returns 0x0100. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* Casting to unsigned int makes the shift act on an unsigned operand rather than on the value
       promoted to int. */
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Modulo uses the same guards as division: a zero divisor or -32768 % -1 returns si1. Otherwise
   the remainder takes the dividend's sign, so -7 % 3 is -1. */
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

/* A zero divisor returns si1 instead of dividing. */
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

/* Each sign pairing gets its own bound, so the test never overflows; si1 is returned unchanged
   when the product would leave -32768..32767. Example: for 200 * 200, 32767 / 200 is 163 and 200 >
   163, so 200 comes back. For -200 * 200, -32768 / 200 is -163 and -200 < -163, so -200 comes
   back. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* With si1 at 0 the product is 0 anyway, and the si1 != 0 test on the both-non-positive
           path keeps 32767 / si1 from dividing by zero. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* Both operands are widened to unsigned int, so the product is unsigned and wraps instead of
   overflowing. Where uint16_t is 16 bits, the return keeps only the low 16 bits: 300 * 300 = 90000
   comes back as 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

uint32_t safe_mul_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return (unsigned long)si1 * (unsigned long)si2;
}

/* A negative value is returned unshifted, so the result never depends on how negative numbers
   shift right. Counts outside 0..15 also return left. */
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

/* Only the count is checked, because shifting an unsigned value right cannot overflow. */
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

/* Returns si1 when si1 - si2 would leave the 16-bit signed range, comparing against a bound
   shifted by si2 so the test stays in range. Example: for -32000 - 1000, -32768 + 1000 = -31768
   and -32000 < -31768, so -32000 is returned. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit form of the same test; with si2 = -2147483647 the bound is 0, so any positive si1 is
   returned unchanged. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned subtraction wraps, so 3 - 5 gives the type's maximum minus 1. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negating an unsigned value wraps modulo the type's range: 1 gives the maximum and 0 gives 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* State that func_1, func_2 and func_9 read and write and that main checksums. None has an
   initializer, so kx_set_globals must give each its start value before func_1 runs. */
static uint16_t g_21;
static int32_t g_24[3];
static uint32_t g_27;
static uint32_t g_29;
static int32_t g_33;
static int32_t g_63;
static int16_t g_68;
/* g_76 is the pointer most of func_1 reads and writes through. g_75 holds its address, so a store
   through *g_75 retargets g_76. */
static int32_t *g_76;
static int32_t **g_75;
static uint32_t g_157;
static uint16_t g_171;
static int32_t g_174;
static int32_t g_267;
static uint32_t g_394;
static int32_t g_409;
static int32_t g_412;
static int32_t *g_417;
static int32_t **g_416;
/* g_433 points at element [0][1] of this row, so **g_433 reads the uint32_t that entry points to,
   which is g_29 after kx_set_globals. */
static uint32_t *g_434[1][3];
static uint32_t **g_433;
static int32_t g_526;
/* Both start null, and func_1 copies g_533 into g_531 through l_558. */
static uint16_t **g_531;
static uint16_t **g_533;
static uint8_t g_569[3][3];
static uint16_t g_572[4];



/* Forward declarations let func_1 call the other functions before their bodies appear. */
static uint8_t  func_1(void);
static uint32_t  func_2(int32_t  p_3, uint32_t  p_4, int32_t  p_5);
static int16_t  func_9(int32_t  p_10, int32_t  p_11);
static int32_t  func_12(uint8_t  p_13);




/* Runs the computation whose side effects on the globals main checksums; main discards the uint8_t
   result. Control goes through one large if, whose condition calls func_12, func_9 and func_2.
   Either branch may then return early. Otherwise a countdown loop and a final compound statement
   follow, and that statement updates g_409 and g_572[3]. Every return reduces its int value to the
   low 8 bits. */
static uint8_t  func_1(void)
{ 
    uint16_t l_6[4];
    uint8_t l_7;
    int32_t *l_22;
    int32_t *l_23[2][1];
    int32_t l_25[3];
    uint32_t *l_26;
    uint32_t *l_28;
    uint32_t l_30;
    int32_t *l_307[1][3];
    int32_t *l_308;
    int32_t *l_379;
    uint32_t l_408;
    int16_t l_432;
    int16_t l_461;
    uint32_t l_496;
    int32_t l_497;
    uint16_t ***l_558;
    uint16_t *l_567;
    uint16_t *l_568;
    uint16_t *l_570;
    int32_t l_571;
    int i, j;
    /* Locals get their values by assignment here, not in their declarations. Pointer locals give
       later expressions access to specific globals: l_26 to g_27, l_28 to g_29, l_308 to g_267,
       l_567 to g_21 and l_568 to g_171. */
    l_7 = 255U;
    l_22 = (void*)0;
    l_26 = &g_27;
    l_28 = &g_29;
    l_30 = 0xF846C8C5;
    l_308 = &g_267;
    l_379 = &g_33;
    l_408 = 5U;
    l_432 = 0x172D;
    l_461 = 0x43A4;
    l_496 = 3U;
    l_497 = 0xFC64FE03;
    l_558 = &g_531;
    l_567 = &g_21;
    l_568 = &g_171;
    l_570 = &l_6[1];
    l_571 = 1;
    for (i = 0; i < 4; i++)
        l_6[i] = 0xCE3E;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_23[i][j] = &g_24[0];
    }
    for (i = 0; i < 3; i++)
        l_25[i] = (-1);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_307[i][j] = &g_267;
    }
    /* The && is evaluated left to right, so func_2 and all of its arguments finish before *g_76 is
       read. func_2 points g_76 at g_174, so that read sees g_174. func_12 returns 0 whatever it is
       given, but its argument still writes g_24[2], g_27 and g_29 through the assignments nested
       inside it. func_9's result, after unary + and | 4294967289U, is ORed into g_267 through
       l_308. */
    if ((((((func_2(l_6[3], l_7, ((*l_308) |= ((+func_9(l_6[0], func_12((safe_lshift_func_uint16_t_u_s(((((*l_28) = ((((safe_mul_func_uint16_t_u_u((((!((*l_26) |= (safe_div_func_int32_t_s_s(((g_24[2] |= (g_21 , g_21)) < g_21), l_25[2])))) || 0x095D) ^ g_21), 6U)) <= g_21) > g_21) ^ g_21)) & 1) , l_30), 14))))) | 4294967289U))) >= 9) ^ g_63) > 0x8A12363F) && (*g_76)) ^ g_63))
    { 
        uint32_t l_339;
        uint16_t *l_340[4][1];
        int32_t l_341;
        int32_t l_348;
        int32_t l_349;
        int32_t l_350;
        int32_t l_351;
        uint32_t l_352[2];
        int i, j;
        l_339 = 0x948BE95C;
        l_340[0][0] = &g_171;
        l_340[1][0] = &g_21;
        l_340[2][0] = &g_171;
        l_340[3][0] = &g_21;
        l_341 = 0;
        l_348 = 1;
        l_349 = 6;
        l_350 = 0xAF980F8B;
        l_351 = 0xC1D34A64;
        for (i = 0; i < 2; i++)
            l_352[i] = 0x899160AD;
        (*g_76) = (safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(g_267, g_157)), (l_341 |= l_339)));
        (*g_76) &= (safe_mod_func_int16_t_s_s(g_21, 65528U));
        /* Runs once with g_27 = 0 and leaves g_27 at 1; the inner loop likewise runs once with
           g_68 = 0 and leaves g_68 at -1. */
        for (g_27 = 0; (g_27 <= 0); g_27 += 1)
        { 
            uint32_t l_344;
            l_344 = 0x22B1B386;
            l_344++;
            for (g_68 = 0; (g_68 >= 0); g_68 -= 1)
            { 
                int32_t **l_347;
                int i, j;
                l_347 = &l_23[0][0];
                (*l_347) = l_23[g_27][g_27];
            }
        }
        /* Changes only the local, from 0x899160AD to 0x899160AC. */
        l_352[0]--;
    }
    else
    { 
        int32_t l_355;
        int32_t **l_388;
        uint16_t *l_391;
        int16_t l_392;
        int16_t *l_403;
        uint32_t l_407;
        int32_t *l_423[1];
        int i;
        l_355 = 0xBEDD8BF2;
        l_388 = &l_307[0][1];
        l_391 = &l_6[3];
        l_392 = (-8);
        l_403 = &g_68;
        l_407 = 0xAC08165D;
        for (i = 0; i < 1; i++)
            l_423[i] = &g_24[0];
        /* Tests the int that g_76 currently points at, which after func_2 is g_174. */
        if ((*g_76))
        { 
            int32_t l_358;
            int32_t l_368;
            l_358 = 8;
            l_368 = (-10);
            l_355 |= (*g_76);
            /* g_33 is set to 0 and the test 0 <= -16 fails at once, so the loop's only effect is
               g_33 = 0. */
            for (g_33 = 0; (g_33 <= (-16)); g_33--)
            { 
                int32_t *l_365;
                int32_t l_366;
                uint16_t *l_367;
                int16_t *l_378[1][2];
                int32_t **l_380;
                int i, j;
                l_365 = &g_267;
                l_366 = (-1);
                l_367 = &g_21;
                l_380 = &l_22;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_378[i][j] = (void*)0;
                }
                l_368 ^= ((l_358 < (safe_lshift_func_uint16_t_u_u(g_27, (safe_mul_func_uint16_t_u_u(((*l_367) ^= ((safe_add_func_int16_t_s_s((0x33DB < g_24[0]), ((((l_365 == &g_267) , l_366) , 1) & g_174))) || g_267)), g_174))))) || g_157);
                (*g_76) = (safe_add_func_uint32_t_u_u(g_174, ((safe_mul_func_int16_t_s_s((safe_unary_minus_func_uint32_t_u((((safe_sub_func_uint32_t_u_u((safe_add_func_int16_t_s_s(g_174, (l_358 = ((0x27ED & l_358) != g_29)))), 4294967295U)) != (-1)) != 0x7A896683))), 1U)) || 0x3B84FDA0)));
                (*l_380) = l_379;
            }
        }
        else
        { 
            int16_t l_383;
            l_383 = 0x2436;
            /* Starts g_267 at 19; l_383 is nonzero, so the first pass breaks and g_267 stays 19. */
            for (g_267 = 19; (g_267 > (-20)); g_267 = safe_sub_func_int16_t_s_s(g_267, 8))
            { 
                if (l_383)
                    break;
            }
            /* On the first pass 0 > -30 holds, so func_1 returns l_383 (0x2436), which the uint8_t
               return type reduces to 0x36. */
            for (l_355 = 0; (l_355 > (-30)); --l_355)
            { 
                return l_383;
            }
        }
        /* (*l_388) = &g_267 stores into l_307[0][1], and comparing that pointer with &g_267 by !=
           gives 0. The product is therefore 0, and the else branch returns -8, which becomes 248
           as uint8_t. The shift's argument still copies g_171 into l_6[3] first. */
        if ((safe_mul_func_uint16_t_u_u((((*l_388) = &g_267) != &g_267), (safe_lshift_func_int16_t_s_s((((*l_391) = g_171) || g_29), l_392)))))
        { 
            uint32_t l_393;
            l_393 = 1U;
            if (l_393)
            { 
                /* Increments g_394, which main later checksums. */
                g_394++;
            }
            else
            { 
                return g_267;
            }
        }
        else
        { 
            return l_392;
        }
        (*l_379) = l_355;
        /* Before comparing with g_157, the condition stores l_355 into g_68 through l_403, writes
           l_6[3] through l_391 and assigns the shift result to g_409. The branch taken decides
           whether g_76 is moved to g_412. */
        if (((g_157 == (g_409 = (safe_rshift_func_int16_t_s_u((((l_355 | l_392) == ((safe_mod_func_uint32_t_u_u((((*l_391) = ((safe_rshift_func_int16_t_s_u(((*l_403) = l_355), (safe_unary_minus_func_uint16_t_u(((safe_mod_func_int16_t_s_s(((((*l_379) , l_407) == (*g_76)) && 65533U), l_392)) > (*g_76)))))) <= 0x1B17BC5D)) , g_27), (-1))) >= l_408)) ^ l_407), 13)))) == 0x7B95))
        { 
            uint32_t l_415;
            int32_t **l_418[1][4];
            int i, j;
            l_415 = 0U;
            l_418[0][0] = &l_23[0][0];
            l_418[0][1] = &l_23[0][0];
            l_418[0][2] = &l_23[0][0];
            l_418[0][3] = &l_23[0][0];
            /* l_7 is uint8_t, so -14 is stored as 242. The loop counts 242..255, wraps to 0 and
               stops after 14 passes with l_7 at 0, changing only locals. */
            for (l_7 = (-14); (l_7 >= 36); l_7++)
            { 
                int32_t **l_413;
                int32_t **l_414[2][3];
                int i, j;
                l_413 = &l_379;
                l_414[0][0] = &l_22;
                l_414[0][1] = &l_23[0][0];
                l_414[0][2] = &l_22;
                l_414[1][0] = &l_22;
                l_414[1][1] = &l_23[0][0];
                l_414[1][2] = &l_22;
            }
            /* g_416 is cleared and g_76 retargeted to g_412. kx_set_globals set g_412 to 4 and
               nothing else in the shown code writes it, so the test that follows is true. */
            g_416 = (void*)0;
            g_76 = &g_412;
            if ((*g_76))
            { 
                uint16_t l_421[3][2];
                int32_t l_422[3];
                int i, j;
                l_421[0][0] = 0xEE07;
                l_421[0][1] = 8U;
                l_421[1][0] = 8U;
                l_421[1][1] = 0xEE07;
                l_421[2][0] = 8U;
                l_421[2][1] = 8U;
                for (i = 0; i < 3; i++)
                    l_422[i] = 0x0A7DDB5B;
                l_422[0] = ((g_412 & (l_421[0][1] >= l_421[2][0])) <= (g_24[1] & (0xB17F < g_409)));
                /* From here on, *g_76 reads and writes g_24[0] through l_423[0]. */
                g_76 = l_423[0];
                /* Besides l_432, this writes 0x2CE5 into g_68 through l_403 and the comparison
                   result into g_29. */
                l_432 ^= ((g_29 = (((((g_63 == (0x3692 == (safe_mod_func_uint32_t_u_u((safe_sub_func_int16_t_s_s(g_24[1], ((safe_add_func_uint32_t_u_u(g_394, (((safe_sub_func_uint32_t_u_u((((*l_403) = 0x2CE5) && g_33), (*g_76))) , g_24[2]) , (*l_379)))) , g_27))), 4294967289U)))) || 0) <= (*g_76)) < (*l_379)) > (-8))) || (*g_76));
            }
            else
            { 
                uint32_t ***l_435;
                int32_t l_440;
                l_435 = &g_433;
                l_440 = 0x3489D59C;
                (*l_435) = g_433;
                (*l_379) = (*g_76);
                (*g_76) = (safe_mul_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u((((&l_26 == &g_434[0][1]) | (l_440 | (+0xFE45))) | (safe_mod_func_int32_t_s_s((*l_379), l_440))), g_24[2])), 1));
                /* Returns 0x3489D59C reduced to its low byte, 0x9C. */
                return l_440;
            }
        }
        else
        { 
            int32_t l_446;
            l_446 = (-1);
            /* g_27 is set to 0, and 0 >= 19 fails, so the loop's only effect is resetting g_27. */
            for (g_27 = 0; (g_27 >= 19); g_27 = safe_add_func_uint16_t_u_u(g_27, 7))
            { 
                l_22 = &g_174;
                if (l_446)
                    break;
                if ((*g_76))
                    break;
            }
        }
    }
    /* Counts g_267 down through 3, 2, 1 and 0 and leaves it at -1 after four passes; each pass
       sets only locals. */
    for (g_267 = 3; (g_267 >= 0); g_267 -= 1)
    { 
        uint16_t *l_453;
        uint16_t *l_454;
        uint16_t *l_462;
        int32_t *l_463;
        int16_t *l_494;
        int16_t *l_495;
        int32_t l_499[1];
        int32_t **l_519;
        uint32_t l_535;
        int32_t *l_549;
        int i;
        l_453 = (void*)0;
        l_454 = &g_21;
        l_462 = &g_171;
        l_463 = &l_25[2];
        l_494 = (void*)0;
        l_495 = &l_432;
        l_519 = &g_417;
        l_535 = 0xEC864838;
        l_549 = &l_499[0];
        for (i = 0; i < 1; i++)
            l_499[i] = 1;
    }
    /* Through local pointers this writes g_531 (via l_558), g_27 (set to 0 via l_26), g_21 (via
       l_567), g_171 (via l_568) and l_6[1] (via l_570). The result is ORed into g_572[3], and that
       value plus 0 is ANDed into g_409. **g_433 reads g_29 through g_434[0][1], and g_533 == g_533
       evaluates to 1. */
    g_409 &= (safe_add_func_uint16_t_u_u((g_572[3] |= (((((((*l_558) = g_533) == g_533) && (((*l_570) |= ((safe_mul_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((((((safe_mul_func_uint32_t_u_u(0xBB99E28F, ((*l_26) = 0U))) > ((*l_568) ^= ((((*l_567) = (4294967295U ^ (**g_433))) >= (*l_379)) && (*l_379)))) >= (*g_76)) < (-3)) , 0xB767), g_569[2][0])), 0x18B4)), 0x3DE9)) < 0x7E78B6CC)) || l_571)) == (*l_379)) || (*l_379)) & g_526)), 0U));
    /* Returns g_63 reduced to its low byte; main ignores it. */
    return g_63;
}



/* The result is p_4 as passed; the work lies in the writes. On entry g_75 holds &g_76, so the
   store through *g_75 points g_76 at g_174. The next statements assign g_174 and g_68, and they
   decrement g_29 only when the left side of the final && is nonzero. */
static uint32_t  func_2(int32_t  p_3, uint32_t  p_4, int32_t  p_5)
{ 
    int32_t *l_309;
    int16_t *l_320[4];
    int32_t ***l_321;
    uint16_t l_322;
    uint32_t l_323;
    uint32_t *l_332;
    int i;
    /* l_309 addresses g_174, l_321 addresses g_75 and l_332 addresses g_29. */
    l_309 = &g_174;
    l_321 = &g_75;
    l_322 = 0xE0D6;
    l_323 = 0x3B552A5B;
    l_332 = &g_29;
    /* All four entries point at g_68, so &g_68 != l_320[2] evaluates to 0. */
    for (i = 0; i < 4; i++)
        l_320[i] = &g_68;
    (*g_75) = l_309;
    (*l_309) = ((safe_mul_func_int16_t_s_s(g_63, (safe_div_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(g_174, (((safe_div_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((&g_68 != l_320[2]), ((((*l_321) = &l_309) == &g_76) | 65533U))), g_24[0])) , p_5) <= l_322))), (*l_309))))) , l_323);
    (**g_75) = (safe_mul_func_uint16_t_u_u(((!(((g_68 &= (g_33 <= (!(safe_rshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s(g_174, 1)), 14))))) ^ p_5) && ((*l_332)--))) == ((g_157 >= g_171) == (***l_321))), g_33));
    return p_4;
}



/* The first loop returns on its first pass, so the result is g_24[0] converted to int16_t, and the
   call's only write is ORing g_24[0] into g_33. */
static int16_t  func_9(int32_t  p_10, int32_t  p_11)
{ 
    uint8_t l_34[1];
    int32_t l_49;
    int32_t l_111[1];
    int16_t l_112;
    uint16_t l_113;
    int16_t l_135;
    uint8_t l_149;
    int32_t l_170;
    int16_t l_175;
    uint16_t *l_211;
    uint32_t l_217;
    int32_t l_265[3];
    int16_t l_301;
    int i;
    l_49 = 0x79B6842A;
    l_112 = 0;
    l_113 = 0U;
    l_135 = 0xC2F4;
    l_149 = 0U;
    l_170 = 0;
    l_175 = 0x37AA;
    l_211 = (void*)0;
    l_217 = 1U;
    l_301 = (-1);
    for (i = 0; i < 1; i++)
        l_34[i] = 1U;
    for (i = 0; i < 1; i++)
        l_111[i] = 0x6A2755E2;
    for (i = 0; i < 3; i++)
        l_265[i] = 0x44E677DC;
    /* p_11 is overwritten with 0 before its first use, so the caller's value never affects this
       loop. */
    for (p_11 = 0; (p_11 <= 2); p_11 += 1)
    { 
        int32_t *l_32;
        int i;
        l_32 = &g_33;
        (*l_32) |= g_24[p_11];
        return g_24[p_11];
    }
    if (l_34[0])
    { 
        uint16_t l_41;
        uint32_t *l_44[4];
        int32_t *l_45;
        int32_t *l_46;
        int32_t **l_52;
        int i;
        l_41 = 0U;
        l_44[0] = &g_27;
        l_44[1] = &g_27;
        l_44[2] = &g_27;
        l_44[3] = &g_27;
        l_45 = (void*)0;
        l_46 = &g_33;
        l_52 = &l_45;
/* When l_41 is nonzero, the goto at the end of each outer pass jumps back here and recomputes
   *l_46; with l_41 at 0 the jump is not taken. */
lbl_51:
        (*l_46) = ((((0xA0B2B040 <= 0xD9236F91) < (safe_mod_func_int32_t_s_s(g_33, (((safe_div_func_int32_t_s_s(((safe_lshift_func_int16_t_s_s(l_41, ((g_27 |= (safe_mod_func_int16_t_s_s((g_29 && l_41), g_29))) , g_27))) < l_41), p_10)) , 0) | l_34[0])))) <= l_34[0]) , l_41);
        for (g_29 = 0; (g_29 <= 3); g_29 += 1)
        { 
            for (p_11 = 0; (p_11 <= 3); p_11 += 1)
            { 
                int32_t **l_48;
                int32_t l_50;
                l_48 = &l_46;
                l_50 = 0xE1D62101;
            }
            if (l_41)
                goto lbl_51;
        }
        (*l_52) = &p_11;
    }
    else
    { 
        uint16_t *l_53;
        int32_t *** l_101;
        int32_t l_103;
        int32_t l_110[3][4];
        uint32_t l_124;
        int32_t l_134;
        int32_t l_136;
        int32_t l_165;
        uint8_t l_167;
        int16_t l_177;
        uint32_t l_179[1][2];
        int i, j;
        l_53 = &g_21;
        l_101 = (void*)0;
        l_103 = (-1);
        l_124 = 4294967294U;
        l_134 = (-4);
        l_136 = 0x404BDA2B;
        l_165 = 6;
        l_167 = 248U;
        l_177 = 0;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 4; j++)
                l_110[i][j] = 0x1AF0014B;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_179[i][j] = 0x29BD0EFD;
        }
        if ((((*l_53) = 0x3E35) & l_49))
        { 
            int32_t l_64[4];
            int32_t l_102[4];
            uint16_t l_137;
            int i;
            l_102[0] = 1;
            l_102[1] = 1;
            l_102[2] = 1;
            l_102[3] = 1;
            l_137 = 0xA03A;
            for (i = 0; i < 4; i++)
                l_64[i] = 0x08677A3B;
            /* g_29 is uint32_t, so -17 is stored as 4294967279, and the test <= 54 fails before
               the first pass. */
            for (g_29 = (-17); (g_29 <= 54); g_29 = safe_add_func_uint32_t_u_u(g_29, 7))
            { 
                int32_t **l_60;
                int32_t *l_62[2][2];
                int32_t **l_61;
                int32_t *l_65;
                int16_t *l_67[2][4];
                int32_t ***l_77;
                int i, j;
                l_60 = (void*)0;
                l_62[0][0] = &g_63;
                l_62[0][1] = &g_63;
                l_62[1][0] = &g_63;
                l_62[1][1] = &g_63;
                l_61 = &l_62[0][0];
                l_65 = &l_64[0];
                l_77 = &g_75;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_67[i][j] = &g_68;
                }
                g_24[0] = (l_49 <= (safe_sub_func_int16_t_s_s(g_33, ((((*l_65) = (safe_div_func_int32_t_s_s((((((((((*l_61) = &g_24[0]) == &p_11) , &p_11) != (void*)0) == 1U) , p_10) || l_64[0]) & l_34[0]), l_49))) <= l_34[0]) || 0x84D1B33B))));
                (*l_65) = (!((((g_68 = l_64[1]) , (*l_61)) == (void*)0) <= (0U & (safe_div_func_uint16_t_u_u(((safe_sub_func_uint32_t_u_u(p_10, g_33)) , p_11), p_11)))));
                (*g_76) |= ((-1) > ((p_10 ^ ((((((*l_77) = g_75) == (((g_68 = (l_49 = (((safe_div_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_s(((!(safe_rshift_func_uint16_t_u_u((safe_div_func_uint32_t_u_u(p_10, p_10)), g_24[0]))) ^ l_64[0]), 10)) > p_10), (-3))) != p_10) > 0))) , 4294967295U) , &g_76)) >= p_10) || p_11) & p_10)) >= 0U));
            }
            if (((safe_div_func_uint16_t_u_u(((*l_53) = (safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(g_21, ((((safe_div_func_int16_t_s_s(0xEA85, (safe_mod_func_int16_t_s_s((safe_add_func_uint16_t_u_u(0x7A37, ((l_49 && (safe_sub_func_uint16_t_u_u((l_101 == &g_75), l_102[1]))) >= l_102[1]))), 65535U)))) , p_10) >= 0x0C9F) < l_103))), l_64[0]))), g_29)) , p_11))
            { 
                int32_t l_104;
                int32_t *l_105;
                int32_t *l_106;
                int32_t *l_107;
                int32_t *l_108;
                int32_t *l_109[4][4];
                int i, j;
                l_104 = (-7);
                l_105 = &l_102[0];
                l_106 = &l_102[1];
                l_107 = &l_102[3];
                l_108 = &g_24[0];
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_109[i][j] = &l_49;
                }
                l_113--;
            }
            else
            { 
                int32_t *l_116;
                int32_t *l_117;
                int32_t *l_118;
                int32_t *l_119;
                int32_t *l_120;
                int32_t *l_121;
                int32_t *l_122;
                int32_t *l_123[2][4];
                uint32_t *l_133[2][1];
                int i, j;
                l_116 = (void*)0;
                l_117 = &g_24[2];
                l_118 = (void*)0;
                l_119 = &l_111[0];
                l_120 = &l_49;
                l_121 = &l_102[3];
                l_122 = &l_102[1];
                l_123[0][0] = (void*)0;
                l_123[0][1] = (void*)0;
                l_123[0][2] = (void*)0;
                l_123[0][3] = (void*)0;
                l_123[1][0] = (void*)0;
                l_123[1][1] = (void*)0;
                l_123[1][2] = (void*)0;
                l_123[1][3] = (void*)0;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_133[i][j] = &g_27;
                }
                l_124--;
                (*l_117) = ((l_111[0] |= (0xCE8C50E4 || (safe_sub_func_int32_t_s_s((safe_add_func_uint16_t_u_u(0x948F, (safe_lshift_func_int16_t_s_s((((g_29 = l_49) & 0xC644E58E) | g_68), g_63)))), p_10)))) >= p_11);
                l_137--;
                return p_10;
            }
        }
        else
        { 
            int16_t l_144;
            int32_t l_158[4][3];
            int32_t *l_159;
            int32_t *l_160;
            int32_t *l_161;
            int32_t *l_162;
            int32_t *l_163;
            int32_t *l_164[4];
            int16_t l_166[1][3];
            int16_t l_176;
            int16_t l_178;
            int i, j;
            l_144 = 0xFE2E;
            l_158[0][0] = (-4);
            l_158[0][1] = (-4);
            l_158[0][2] = 4;
            l_158[1][0] = 0;
            l_158[1][1] = 4;
            l_158[1][2] = 4;
            l_158[2][0] = 4;
            l_158[2][1] = 0;
            l_158[2][2] = 0;
            l_158[3][0] = 0;
            l_158[3][1] = 0;
            l_158[3][2] = 0;
            l_159 = &l_110[2][1];
            l_160 = &l_158[0][0];
            l_161 = &l_111[0];
            l_162 = (void*)0;
            l_163 = &g_24[2];
            l_164[0] = (void*)0;
            l_164[1] = (void*)0;
            l_164[2] = (void*)0;
            l_164[3] = (void*)0;
            l_176 = 0xFAE3;
            l_178 = 0x537C;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_166[i][j] = 0xF2B0;
            }
            /* g_33 starts at 16 and 16 == 7 is false, so only the assignment takes effect. */
            for (g_33 = 16; (g_33 == 7); --g_33)
            { 
                uint32_t l_154;
                int32_t *l_155;
                int32_t *l_156[4];
                int i;
                l_154 = 0xC83A632E;
                l_155 = (void*)0;
                for (i = 0; i < 4; i++)
                    l_156[i] = &l_110[0][2];
                if (p_10)
                    break;
                g_157 &= ((safe_mod_func_uint16_t_u_u(l_144, (safe_rshift_func_int16_t_s_u((g_21 , (safe_sub_func_int32_t_s_s(l_149, 8U))), 6)))) <= (((safe_lshift_func_int16_t_s_u((safe_add_func_int16_t_s_s(g_24[0], l_111[0])), l_34[0])) <= p_11) <= l_154));
            }
            ++l_167;
            g_171++;
            ++l_179[0][1];
        }
    }
    /* Runs once with g_171 = 0 and leaves g_171 at 1; the body sets only locals. */
    for (g_171 = 0; (g_171 <= 0); g_171 += 1)
    { 
        uint16_t *l_192;
        int32_t l_215;
        int32_t l_216[4][1];
        int32_t l_248[4][2];
        int32_t *l_259;
        int32_t *l_260;
        int32_t *l_261;
        int32_t *l_262;
        int32_t *l_263;
        int32_t *l_264[2][4];
        int32_t l_266;
        int32_t l_268;
        uint16_t l_269;
        int i, j;
        l_192 = &l_113;
        l_215 = (-6);
        l_248[0][0] = 0x01AD0CBC;
        l_248[0][1] = 8;
        l_248[1][0] = 8;
        l_248[1][1] = 0x01AD0CBC;
        l_248[2][0] = 8;
        l_248[2][1] = 8;
        l_248[3][0] = 0x01AD0CBC;
        l_248[3][1] = 8;
        l_259 = &g_174;
        l_260 = &l_111[g_171];
        l_261 = (void*)0;
        l_262 = &l_111[g_171];
        l_263 = &l_215;
        l_264[0][0] = (void*)0;
        l_264[0][1] = &g_24[0];
        l_264[0][2] = &g_24[0];
        l_264[0][3] = (void*)0;
        l_264[1][0] = &g_24[0];
        l_264[1][1] = (void*)0;
        l_264[1][2] = &g_24[0];
        l_264[1][3] = &g_24[0];
        l_266 = 0xFDD5F2B6;
        l_268 = 0;
        l_269 = 0xE305;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_216[i][j] = 0x5095EA4B;
        }
    }
    /* 0 >= 16 fails, so l_149 just stays 0. */
    for (l_149 = 0; (l_149 >= 16); l_149++)
    { 
        uint16_t l_274;
        int32_t l_285[3][1];
        int i, j;
        l_274 = 4U;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_285[i][j] = 0x74C3D815;
        }
    }
    return p_11;
}



/* Ignores p_13 and returns 0, so its caller sees 0 whatever argument expression was evaluated. */
static int32_t  func_12(uint8_t  p_13)
{ 
    uint16_t l_31;
    l_31 = 0U;
    return l_31;
}





/* Gives every global its start value at run time and must run before func_1 and the checksum. The
   pointer globals form three chains that func_1 and func_2 follow: g_75 to g_76 to g_33, g_416 to
   g_417 to g_267, and g_433 to g_434[0][1] to g_29. g_531 and g_533 stay null. */
static void kx_set_globals(void)
{
    g_21 = 0xCB1A;
    g_24[0] = 0x815F8425;
    g_24[1] = 0x815F8425;
    g_24[2] = 0x815F8425;
    g_27 = 4294967292U;
    g_29 = 0x71E9942C;
    g_33 = 0;
    g_63 = 0xD6221F42;
    g_68 = (-9);
    g_76 = &g_33;
    g_75 = &g_76;
    g_157 = 1U;
    g_171 = 1U;
    g_174 = (-2);
    g_267 = 0xD4638A26;
    g_394 = 1U;
    g_409 = 0x19BC136A;
    g_412 = 4;
    g_417 = &g_267;
    g_416 = &g_417;
    g_434[0][0] = &g_29;
    g_434[0][1] = &g_29;
    g_434[0][2] = &g_29;
    g_433 = &g_434[0][1];
    g_526 = 2;
    g_531 = (void*)0;
    g_533 = (void*)0;
    g_569[0][0] = 0x6A;
    g_569[0][1] = 0x6A;
    g_569[0][2] = 0x6A;
    g_569[1][0] = 5U;
    g_569[1][1] = 255U;
    g_569[1][2] = 5U;
    g_569[2][0] = 0x6A;
    g_569[2][1] = 0x6A;
    g_569[2][2] = 0x6A;
    g_572[0] = 0U;
    g_572[1] = 0U;
    g_572[2] = 0U;
    g_572[3] = 0U;
}

/* The order matters: globals are set, stdout is routed, the CRC table and register are prepared,
   func_1 mutates the globals, and only then are they folded into the checksum. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With this flag at 0 none of the index printf calls fire, so the checksum line is the only
       output. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Globals are folded in a fixed order, and the CRC depends on byte order, so reordering or
       adding calls changes the printed value even when every global is the same. Pointer globals
       are not folded. */
    transparent_crc(g_21, "g_21", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        /* Each int32_t converts to uint32_t modulo 2^32, so a negative value contributes its
           two's-complement bytes. */
        transparent_crc(g_24[i], "g_24[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    /* A negative g_68 also wraps on conversion; -9, for example, is fed as 0xFFFFFFF7. */
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_171, "g_171", print_hash_value);
    transparent_crc(g_174, "g_174", print_hash_value);
    transparent_crc(g_267, "g_267", print_hash_value);
    transparent_crc(g_394, "g_394", print_hash_value);
    transparent_crc(g_409, "g_409", print_hash_value);
    transparent_crc(g_412, "g_412", print_hash_value);
    transparent_crc(g_526, "g_526", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            /* Each uint8_t fills only the low byte, so three zero bytes follow it into the CRC. */
            transparent_crc(g_569[i][j], "g_569[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_572[i], "g_572[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* Inverting the register completes the CRC, pairing with the all-ones start set in
       crc32_gentab. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
