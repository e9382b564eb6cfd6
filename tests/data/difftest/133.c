/* csmith seed 133, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Spins until UCSR0A reports an empty transmit buffer, then writes the byte to UDR0. Returning 0
   makes every character count as written. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stream around kx_putc; platform_main_begin makes it stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers these typedefs supply the fixed-width names used below. The checked
   helpers use literal 16- and 32-bit limits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One CRC-32 remainder per byte value, filled by crc32_gentab before hashing starts. */
uint32_t crc32_tab[256];
/* Running CRC state; main inverts it to get the printed checksum. */
uint32_t crc32_context;

/* Fills the table for the reflected polynomial 0xEDB88320 and sets the state to all ones. A later
   call would throw away values already hashed. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Eight shift steps per entry, one for each bit of the byte value. */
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

/* Combines one byte with the state: (state XOR b) & 0xFF indexes the table, and that entry is
   XORed with the state shifted right eight places. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value's four bytes lowest first, so the result is the same on hosts of either byte
   order. For 0xAABBCCDD the bytes are 0xDD, 0xCC, 0xBB, 0xAA. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the transmitter and redirects stdout, so it must run before any printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex. On AVR it then disables interrupts and sleeps, so execution stops
   after the output. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave -32768..32767. For -30000 + -5000 the test -30000
   < -32768 + 5000 = -27768 holds, so -30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* The 32-bit form of the same sign-split test: 2147483000 + 1000 exceeds 2147483647 - 1000, so
   2147483000 comes back. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps by definition; the sum is reduced to uint16_t on return. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* Returns si1 for a zero divisor or for -2147483648 / -1. Otherwise it divides with truncation
   toward zero, so -9 / 4 gives -2. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Rejects a negative left, a count outside 0..15, or a value with bits that would pass bit 14.
   With right = 9 the limit is 32767 >> 9 = 63, so 64 comes back unchanged and 63 gives 32256. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The count is unsigned, so only the upper bound of 15 is tested. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* With right = 15 the limit is 65535 >> 15 = 1, so 65530 comes back unchanged while 1 gives 32768. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* A zero divisor returns si1 unchanged; otherwise the plain remainder. */
uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Branches on the operand signs and divides a limit by one operand, so the test cannot overflow.
   On overflow si1 is returned. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        /* Both positive: 182 * 181 is rejected because 32767 / 181 = 181 and 182 > 181. */
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* For si2 positive, -32768 / 2 is -16384, so si1 = -16385 comes back unchanged. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    /* A zero operand passes every check and gives 0. */
    return si1 * si2;
}

/* Multiplies in unsigned int so the product wraps, then reduces it to uint16_t on return. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left or a count above 15 returns left unchanged. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Only the count is tested; 40000 >> 3 gives 5000. */
uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* An unsigned count needs only the upper-bound check. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Overflow needs opposite signs. -30000 - 5000 trips the second test, since -30000 < -32768 +
   5000, so -30000 is returned. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Steps func_2's loop counter; 18 - 6 gives 12, well inside the range, so it returns the plain
   difference. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps by definition; 0 - 1 gives 4294967295. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negation wraps, so 1 becomes the largest uint16_t value. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* kx_set_globals assigns every global below; main hashes the integer ones after func_1. */
static uint32_t g_12[2][4];
static uint16_t g_16;
static int32_t g_26;
static uint32_t g_28;
static uint16_t g_49;
static int32_t g_52;
static int16_t g_75;
static int32_t *g_101;
/* g_100 points at g_101, which starts at g_52. func_2 sets *g_100 to null on each pass, and func_1
   later points it at l_482. */
static int32_t **g_100;
static int16_t g_104[3][2];
static uint32_t g_129;
static uint32_t g_153;
static int16_t g_191[2][2];
static uint16_t g_198[2];
static uint16_t g_209;
/* Points at g_75, so every write through *g_255 changes g_75. */
static int16_t *g_255;
static int32_t ****g_266;
static int32_t g_287;
static int16_t g_308;
static uint8_t g_314;
static uint32_t g_346;
static int32_t g_368;
static int32_t *g_367;
static uint16_t g_370;
static int32_t g_454;
static int32_t g_458[4];
static int32_t *g_459[4];
static uint32_t ***g_461;
static int16_t g_532;
static uint8_t g_533;
static int32_t g_568;
static int32_t g_569[4];



static uint32_t  func_1(void);
static uint16_t  func_2(uint8_t  p_3, int32_t  p_4, uint32_t  p_5);
static int16_t  func_10(uint16_t  p_11);
static uint16_t  func_17(uint16_t  p_18, uint8_t  p_19, uint16_t * p_20);




/* Calls func_10 and func_2 to set g_569[0], then runs a one-pass loop over g_75 that moves several
   globals and returns g_533. */
static uint32_t  func_1(void)
{ 
    int16_t l_8;
    int32_t l_482;
    int32_t *l_597[1][1];
    uint8_t l_598;
    int32_t l_604;
    int i, j;
    l_8 = 0xDCAD;
    l_482 = (-1);
    l_598 = 1U;
    l_604 = 1;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_597[i][j] = (void*)0;
    }
    /* func_10 returns its argument unchanged, so !func_10(g_12[1][1]) is 0. *g_101 is read as an
       argument before func_2 runs and clears g_101. */
    g_569[0] = (((func_2((((l_8 < (!func_10(g_12[1][1]))) > (safe_lshift_func_uint16_t_u_u(65530U, (((safe_mul_func_uint16_t_u_u(((g_266 == g_266) || l_8), (*g_255))) & 0x4E17) >= l_482)))) , 0x77), (*g_101), g_458[0]) > l_8) , l_8) || (*g_255));
    /* l_598 is 1, so this flips the low bit of g_287. */
    g_287 ^= l_598;
    /* g_75 goes from 0 to -1, so the body runs once, and g_75 + 1 below is always 1. */
    for (g_75 = 0; (g_75 >= 0); g_75 -= 1)
    { 
        uint32_t l_599[1];
        int32_t *l_602;
        int i;
        l_602 = &l_482;
        for (i = 0; i < 1; i++)
            l_599[i] = 0x1F1D62DB;
        /* g_346 counts 0 to 3, bumping l_599[0] each time, and ends at 4. */
        for (g_346 = 0; (g_346 <= 3); g_346 += 1)
        { 
            int i, j;
            ++l_599[0];
            /* g_12[0][3] keeps its start value 0xF27D2703, so the break runs on the first pass
               with g_52 = 3, and the return of g_198[0] is not reached. */
            for (g_52 = 3; (g_52 >= 0); g_52 -= 1)
            { 
                int i, j;
                g_26 &= g_191[(g_75 + 1)][(g_75 + 1)];
                g_459[g_75] = l_602;
                if (g_12[g_75][g_52])
                    break;
                return g_198[0];
            }
        }
        /* g_459[1] and g_101 both end up at &l_482. So **g_100 reads l_482, still -1, and the
           continue skips the rest of the body. */
        g_459[(g_75 + 1)] = ((*g_100) = &l_482);
        if ((**g_100))
            continue;
        /* Reached only when l_482 is 0. It copies g_459 entries between slots, using g_75 and
           g_568 as offsets. */
        for (g_568 = 0; (g_568 <= 0); g_568 += 1)
        { 
            int32_t l_603;
            int32_t l_605;
            int32_t l_608[2][2];
            int32_t **l_613;
            int i, j;
            l_603 = 0;
            l_605 = 0x760EF3DE;
            l_608[0][0] = 0x9C5CDFFD;
            l_608[0][1] = 0x9C5CDFFD;
            l_608[1][0] = 0x9C5CDFFD;
            l_608[1][1] = 0x9C5CDFFD;
            l_613 = &g_459[2];
            for (g_346 = 0; (g_346 <= 3); g_346 += 1)
            { 
                int32_t l_606;
                int32_t l_607;
                uint32_t l_609;
                int32_t **l_612;
                int i, j;
                l_606 = 0;
                l_607 = 0x76051298;
                l_609 = 0xF6CEEA97;
                l_612 = &g_459[(g_75 + 3)];
                l_609++;
                (*l_612) = g_459[(g_568 + 1)];
            }
            (*l_613) = g_459[(g_75 + 1)];
        }
        /* Also reached only when l_482 is 0. It writes g_532, g_308 and l_482 from *g_255. */
        for (g_209 = 0; (g_209 <= 0); g_209 += 1)
        { 
            uint32_t l_616[1][4];
            int16_t *l_619;
            int16_t *l_622;
            int32_t l_623;
            int i, j;
            l_616[0][0] = 4294967295U;
            l_616[0][1] = 4294967295U;
            l_616[0][2] = 4294967295U;
            l_616[0][3] = 4294967295U;
            l_619 = &g_532;
            l_622 = &g_308;
            l_623 = 0x1ACB53CB;
            l_623 &= (((safe_mul_func_uint16_t_u_u(l_616[0][2], (safe_rshift_func_int16_t_s_u(((*l_619) = (*g_255)), 13)))) , g_75) > (((*l_602) |= (safe_mul_func_int16_t_s_s((65535U && ((*l_622) = (g_346 & 1))), (*g_255)))) , (*g_255)));
        }
    }
    /* g_533 is not written on the path taken, so this returns its start value 0xA1. */
    return g_533;
}



/* Loops g_52 down by six, picks a branch from p_4, p_5 and *g_255, updates g_287, g_75, g_191 and
   g_198, and returns either g_16 or -2. */
static uint16_t  func_2(uint8_t  p_3, int32_t  p_4, uint32_t  p_5)
{ 
    int32_t *l_485;
    uint32_t ****l_491;
    uint16_t *l_497;
    uint16_t l_550;
    int32_t l_566[3][3];
    int i, j;
    l_485 = &g_454;
    l_491 = &g_461;
    l_497 = &g_198[0];
    l_550 = 0x2503;
    l_566[0][0] = 0xF3664502;
    l_566[0][1] = 0xF3664502;
    l_566[0][2] = 0x279484E8;
    l_566[1][0] = 0xF3664502;
    l_566[1][1] = 0xF3664502;
    l_566[1][2] = 0x279484E8;
    l_566[2][0] = 6;
    l_566[2][1] = 6;
    l_566[2][2] = 0xF3664502;
    /* g_52 steps 18, 12, 6, so at most two passes. The != 6 test relies on the step landing
       exactly on 6. */
    for (g_52 = 18; (g_52 != 6); g_52 = safe_sub_func_int32_t_s_s(g_52, 6))
    { 
        uint16_t *l_492;
        int32_t *l_493;
        int32_t *l_494;
        int32_t **l_501;
        int32_t ***l_500;
        int32_t **l_502;
        int32_t l_522;
        int32_t l_565;
        int32_t l_567;
        int32_t l_571;
        int32_t l_572;
        l_492 = (void*)0;
        l_493 = (void*)0;
        l_494 = &g_287;
        l_501 = (void*)0;
        l_500 = &l_501;
        l_502 = &g_367;
        l_522 = 0;
        l_565 = 0x19938BFF;
        l_567 = 0xA0CD88C6;
        l_571 = 0;
        l_572 = 0x80AF87D2;
        /* Clears both l_485 and g_101, through g_100, at the start of each pass. */
        l_485 = ((*g_100) = (void*)0);
        (*l_494) = ((!((1U <= (p_4 & (&p_5 != ((safe_mul_func_int16_t_s_s(((*g_255) = (*g_255)), (g_16 = (safe_lshift_func_int16_t_s_s(((void*)0 != l_491), 9))))) , &p_5)))) != p_3)) ^ 0xC0DA);
        if ((((0xC479670F != (safe_add_func_int32_t_s_s(((void*)0 != l_497), p_5))) != (*g_255)) ^ p_4))
        { 
            int32_t ***l_503;
            int32_t **l_505[4];
            int32_t ***l_504;
            int32_t l_514;
            uint8_t l_517;
            int16_t *l_518[3];
            int32_t l_519;
            int32_t *l_520;
            int32_t *l_521;
            int32_t ** *l_536;
            uint32_t l_548;
            int32_t l_549;
            int32_t l_570;
            int32_t *l_580;
            int i;
            l_503 = &l_502;
            l_505[0] = &g_367;
            l_505[1] = &g_367;
            l_505[2] = &g_367;
            l_505[3] = &g_367;
            l_504 = &l_505[0];
            l_514 = 0xBC62BDA8;
            l_517 = 254U;
            l_519 = (-2);
            l_520 = (void*)0;
            l_521 = &l_519;
            l_536 = &g_100;
            l_548 = 6U;
            l_549 = 0xC68F85A5;
            l_570 = (-1);
            l_580 = &l_570;
            for (i = 0; i < 3; i++)
                l_518[i] = (void*)0;
            (*l_504) = ((*l_503) = (((((*g_255) = (*g_255)) | ((safe_mod_func_uint16_t_u_u(((6 == ((void*)0 == l_500)) & p_3), 0x66AD)) & 6U)) | p_5) , l_502));
            (*l_494) = (safe_div_func_int32_t_s_s((+(g_191[0][1] = (((((*g_255) = (safe_sub_func_uint32_t_u_u(((p_3 > ((safe_sub_func_int32_t_s_s((+(((*l_497) = g_75) == (l_514 >= (safe_rshift_func_int16_t_s_u((l_519 = ((3 & (((0x7EBB4FB3 == p_5) , p_3) , l_517)) == l_517)), p_3))))), l_517)) < p_5)) ^ 0), 0xEBDB8DE8))) > 7) <= 0xCA75) != 0xC41A))), 0xBED963F0));
            /* The chained assignment stores -2 in p_4, g_287 and l_519. -2 is nonzero, so this
               branch is taken, and since l_521 points at l_519 the break just below leaves the
               loop. */
            if (((*l_521) = ((*l_494) = (p_4 = (-2)))))
            { 
                int32_t *l_523;
                int32_t *l_524;
                int32_t *l_525;
                int32_t *l_526;
                int32_t *l_527;
                int32_t *l_528;
                int32_t *l_529;
                int32_t *l_530;
                int32_t *l_531[3];
                uint16_t *l_546;
                uint16_t *l_547[2][1];
                int i, j;
                l_523 = &l_522;
                l_524 = &g_26;
                l_525 = (void*)0;
                l_526 = &g_26;
                l_527 = &g_26;
                l_528 = &g_26;
                l_529 = &l_522;
                l_530 = &l_519;
                l_546 = (void*)0;
                for (i = 0; i < 3; i++)
                    l_531[i] = &g_454;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_547[i][j] = &g_16;
                }
                if ((*l_521))
                    break;
                /* Reached only if the break above is skipped, which needs l_519 to be 0. */
                ++g_533;
                (*l_529) |= ((&l_501 != l_536) <= (l_549 = (safe_sub_func_int16_t_s_s((l_548 = (g_191[1][1] = ((*g_255) = (((!((((((p_5 || (safe_lshift_func_uint16_t_u_u((((g_49 == ((*l_494) = (safe_mul_func_uint16_t_u_u((++(*l_497)), ((*l_527) , p_3))))) , (-2)) == (*g_255)), 15))) , 0U) , (void*)0) != (void*)0) < 0xDBFA) == (*l_530))) || p_5) | p_5)))), p_4))));
                l_550 &= p_5;
            }
            else
            { 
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
                int32_t *l_564[1];
                uint8_t l_573;
                int i;
                l_551 = &g_26;
                l_552 = &l_514;
                l_553 = &g_454;
                l_554 = (void*)0;
                l_555 = &g_287;
                l_556 = &l_519;
                l_557 = &l_519;
                l_558 = &g_287;
                l_559 = &g_454;
                l_560 = (void*)0;
                l_561 = (void*)0;
                l_562 = &l_522;
                l_563 = &l_522;
                l_573 = 252U;
                for (i = 0; i < 1; i++)
                    l_564[i] = &g_287;
                ++l_573;
                (*l_562) = ((safe_rshift_func_int16_t_s_u((safe_rshift_func_int16_t_s_u(((*l_555) < ((p_4 == ((*g_255) = 0xE0FF)) >= (g_458[0] == ((((-8) >= 1U) , p_3) & p_5)))), (*l_494))), 8)) >= 0x27ADA7AE);
                l_580 = &p_4;
            }
        }
        else
        { 
            uint8_t l_581;
            int32_t l_590;
            l_581 = 249U;
            l_590 = 0;
            /* g_308 counts 0 to 3. A nonzero p_3 skips the update of l_565 for that pass. */
            for (g_308 = 0; (g_308 <= 3); g_308 += 1)
            { 
                uint32_t l_582;
                int32_t l_583;
                int32_t *l_593;
                int i;
                l_582 = 0U;
                l_583 = 0x0BCBD695;
                l_593 = &l_565;
                l_581 = 1;
                (*l_494) = ((((l_582 = p_5) >= (l_583 , ((safe_div_func_int32_t_s_s(l_583, ((((((*l_497) |= (p_3 <= ((*g_255) = ((p_4 || 0xF33A95A3) == 1)))) < l_581) , 0x8DC1) <= 2U) || 65527U))) == 0))) , (-1)) ^ p_3);
                if (p_3)
                    continue;
                (*l_593) &= (safe_mul_func_uint16_t_u_u((l_590 | (g_52 & (((safe_lshift_func_int16_t_s_u(0, 9)) && g_287) <= (&g_568 == (*l_502))))), 4));
            }
            (*g_100) = &p_4;
            /* l_572 starts at -2, which passes <= 29, so the first pass returns -2 converted to
               uint16_t, the largest value minus 1. */
            for (l_572 = (-2); (l_572 <= 29); l_572 = safe_add_func_uint16_t_u_u(l_572, 6))
            { 
                int32_t l_596;
                l_596 = (-2);
                return l_596;
            }
            if (l_590)
                continue;
        }
    }
    /* Reached after the break in the first branch. */
    return g_16;
}



/* Returns p_11 unchanged; the assignments before it touch only locals. */
static int16_t  func_10(uint16_t  p_11)
{ 
    uint16_t *l_15;
    int32_t l_21;
    int32_t *l_23;
    int32_t *l_24;
    int32_t *l_25;
    uint32_t *l_27;
    int32_t l_289;
    int32_t l_304;
    int32_t l_306;
    int32_t l_310;
    int32_t l_311;
    int32_t l_312;
    int32_t l_343;
    int16_t **l_362;
    uint32_t l_363;
    int32_t l_364;
    uint32_t l_395;
    int32_t *l_471;
    l_15 = &g_16;
    l_21 = 0;
    l_23 = (void*)0;
    l_24 = (void*)0;
    l_25 = &g_26;
    l_27 = &g_28;
    l_289 = 0xA86DAA81;
    l_304 = 7;
    l_306 = 0x4F52A209;
    l_310 = 0;
    l_311 = (-4);
    l_312 = (-3);
    l_343 = (-4);
    l_362 = (void*)0;
    l_363 = 4294967295U;
    l_364 = (-4);
    l_395 = 0U;
    l_471 = &g_52;
    return p_11;
}



/* Mixes p_18 and several globals into g_52, g_28, g_49 and g_26, walks pointer chains through
   g_100, and returns g_75 or g_104[2][1]. */
static uint16_t  func_17(uint16_t  p_18, uint8_t  p_19, uint16_t * p_20)
{ 
    int32_t l_37;
    uint32_t *l_43;
    int32_t l_44;
    uint16_t *l_45;
    uint16_t *l_46;
    uint16_t *l_47;
    uint16_t *l_48;
    uint8_t l_50[2];
    int32_t *l_51;
    uint16_t l_113;
    int32_t l_126;
    int32_t l_127;
    int32_t l_128;
    int i;
    l_37 = 0xAE4F9DBC;
    l_43 = &g_28;
    l_44 = 0x35FF5744;
    l_45 = (void*)0;
    l_46 = (void*)0;
    l_47 = (void*)0;
    l_48 = &g_49;
    l_51 = &g_52;
    l_113 = 65535U;
    l_126 = 0x3AC353B0;
    l_127 = 0xE158D97F;
    l_128 = 0xA1209A56;
    for (i = 0; i < 2; i++)
        l_50[i] = 255U;
    (*l_51) |= (safe_sub_func_int32_t_s_s((((safe_add_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(p_18, (safe_add_func_uint16_t_u_u(l_37, (safe_rshift_func_int16_t_s_u((l_50[0] = ((((*l_48) &= (l_44 = (safe_unary_minus_func_uint16_t_u(((g_12[1][1] ^ (((safe_sub_func_uint32_t_u_u(((*l_43) |= 0xEC560449), l_37)) ^ p_18) , g_28)) < g_26))))) != 0x2F74) , 0xD25E)), 15)))))), p_18)) & p_18) | g_26), 4294967287U));
    /* Sets g_49 to 0, and 0 > 58 fails, so the body is skipped and g_49 ends at 0. */
    for (g_49 = 0; (g_49 > 58); g_49 = safe_add_func_int16_t_s_s(g_49, 4))
    { 
        uint16_t *l_57;
        int32_t l_76;
        int32_t l_154[2];
        int16_t *l_173;
        int32_t l_189;
        uint16_t *l_216;
        uint16_t *l_219;
        int i;
        l_57 = &g_49;
        l_76 = 0x66354922;
        l_173 = &g_75;
        l_189 = (-1);
        l_216 = &g_198[0];
        l_219 = &g_209;
        for (i = 0; i < 2; i++)
            l_154[i] = 0x2D0C8DCD;
    }
    /* l_44 is reused as a counter for two passes, 0 and 1. */
    for (l_44 = 0; (l_44 <= 1); l_44 += 1)
    { 
        int32_t *l_243[4][3];
        int32_t ***l_259[2];
        int32_t ****l_258[4];
        int i, j;
        l_243[0][0] = &l_128;
        l_243[0][1] = (void*)0;
        l_243[0][2] = &l_128;
        l_243[1][0] = &l_126;
        l_243[1][1] = &l_126;
        l_243[1][2] = &l_126;
        l_243[2][0] = &l_128;
        l_243[2][1] = (void*)0;
        l_243[2][2] = &l_128;
        l_243[3][0] = &l_126;
        l_243[3][1] = &l_126;
        l_243[3][2] = &l_126;
        l_258[0] = (void*)0;
        l_258[1] = (void*)0;
        l_258[2] = (void*)0;
        l_258[3] = (void*)0;
        for (i = 0; i < 2; i++)
            l_259[i] = &g_100;
        /* g_209 and g_129 each count 0 to 1 and end at 2. Each inner pass writes null through
           g_100. */
        for (g_209 = 0; (g_209 <= 1); g_209 += 1)
        { 
            for (g_129 = 0; (g_129 <= 1); g_129 += 1)
            { 
                int32_t ***l_242;
                int32_t ****l_241;
                l_242 = &g_100;
                l_241 = &l_242;
                (*g_100) = (void*)0;
                (*l_241) = &g_100;
            }
        }
        /* A nonzero p_18 returns g_75 on the first pass of the l_127 loop. */
        if (p_18)
        { 
            (*g_100) = (*g_100);
            for (l_127 = 1; (l_127 >= 0); l_127 -= 1)
            { 
                return g_75;
            }
        }
        else
        { 
            int32_t **l_244;
            l_244 = &l_243[3][0];
            (*l_244) = l_243[1][2];
        }
        /* g_26 gets *l_51 plus a shifted mix of g_75, g_49 and g_12[0][0]. Each checked helper
           returns its first operand when its limits are exceeded. After this, a g_52 of 0 makes
           the modulo return 4 unchanged. */
        g_26 = (safe_add_func_int16_t_s_s((*l_51), (safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_s(((safe_sub_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s(g_75, (&g_191[1][1] != g_255))), ((safe_mul_func_uint16_t_u_u((((*l_48) &= ((l_258[1] == &l_259[1]) || g_12[0][0])) || (*g_255)), g_52)) , 6))) | 0x8992C6C6), 9)), 13))));
        (*l_51) = (safe_rshift_func_uint16_t_u_u((((safe_mod_func_uint16_t_u_u(4U, (*l_51))) ^ (*l_51)) || ((void*)0 == g_266)), g_129));
        /* g_75 counts 0 to 1 and ends at 2. Each pass points *g_100 at l_128. */
        for (g_75 = 0; (g_75 <= 1); g_75 += 1)
        { 
            int32_t *l_267;
            l_267 = &l_128;
            (*g_100) = l_267;
        }
    }
    /* g_104 is only read in this file, so this returns the start value 0x4EC1. */
    return g_104[2][1];
}





/* Sets all globals at run time. main calls it first because func_1 dereferences g_255, g_100 and
   g_101 immediately. */
static void kx_set_globals(void)
{
    g_12[0][0] = 0xF27D2703;
    g_12[0][1] = 0xF27D2703;
    g_12[0][2] = 0xF27D2703;
    g_12[0][3] = 0xF27D2703;
    g_12[1][0] = 0xF27D2703;
    g_12[1][1] = 0xF27D2703;
    g_12[1][2] = 0xF27D2703;
    g_12[1][3] = 0xF27D2703;
    g_16 = 65529U;
    g_26 = 0;
    g_28 = 2U;
    g_49 = 4U;
    g_52 = 1;
    g_75 = 3;
    g_101 = &g_52;
    /* Builds the chain g_100 -> g_101 -> g_52. */
    g_100 = &g_101;
    g_104[0][0] = 0x4EC1;
    g_104[0][1] = 0x4EC1;
    g_104[1][0] = 0x4EC1;
    g_104[1][1] = 0x4EC1;
    g_104[2][0] = 0x4EC1;
    g_104[2][1] = 0x4EC1;
    g_129 = 0x19694381;
    g_153 = 0x96AC18B0;
    g_191[0][0] = 0x3586;
    g_191[0][1] = 0x3586;
    g_191[1][0] = 0x3586;
    g_191[1][1] = 0x3586;
    g_198[0] = 0xBC32;
    g_198[1] = 0xBC32;
    g_209 = 65534U;
    /* Ties g_255 to g_75. */
    g_255 = &g_75;
    g_266 = (void*)0;
    g_287 = (-8);
    g_308 = 0xF30C;
    g_314 = 255U;
    g_346 = 0x876024A5;
    g_368 = 0x958A9C51;
    g_367 = &g_368;
    g_370 = 65530U;
    g_454 = 0x906DD1E3;
    g_458[0] = 9;
    g_458[1] = 9;
    g_458[2] = 9;
    g_458[3] = 9;
    g_459[0] = (void*)0;
    g_459[1] = (void*)0;
    g_459[2] = (void*)0;
    g_459[3] = (void*)0;
    g_461 = (void*)0;
    g_532 = 0x12E1;
    g_533 = 0xA1;
    g_568 = 0x421A43EE;
    g_569[0] = (-2);
    g_569[1] = (-2);
    g_569[2] = (-2);
    g_569[3] = (-2);
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Must come first: no global has a value until this runs. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Resets the CRC state; this must happen before any transparent_crc call. */
    crc32_gentab();
    func_1();
    /* The checksum depends on this fixed order of globals. Pointer globals are not hashed, and
       print_hash_value is 0, so no index lines print. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_12[i][j], "g_12[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_104[i][j], "g_104[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_129, "g_129", print_hash_value);
    transparent_crc(g_153, "g_153", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_191[i][j], "g_191[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_198[i], "g_198[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_209, "g_209", print_hash_value);
    transparent_crc(g_287, "g_287", print_hash_value);
    transparent_crc(g_308, "g_308", print_hash_value);
    transparent_crc(g_314, "g_314", print_hash_value);
    transparent_crc(g_346, "g_346", print_hash_value);
    transparent_crc(g_368, "g_368", print_hash_value);
    transparent_crc(g_370, "g_370", print_hash_value);
    transparent_crc(g_454, "g_454", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_458[i], "g_458[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_532, "g_532", print_hash_value);
    transparent_crc(g_533, "g_533", print_hash_value);
    transparent_crc(g_568, "g_568", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_569[i], "g_569[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* Inverting the state gives the standard CRC-32 value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
