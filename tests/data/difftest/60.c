/* csmith seed 60, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Blocks until the UART data register is empty, then writes the character. It always returns 0 and
   ignores the stream argument. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* stdio stream that routes output through kx_putc; only writing is set up. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* These fixed-width names are used off AVR, while the helpers below keep 16-bit and 32-bit limits
   for int16_t and int32_t. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One CRC-32 remainder per byte value; it must be filled before any hashing. */
uint32_t crc32_tab[256];
/* The register starts at 0xFFFFFFFF, and main inverts it before printing. */
uint32_t crc32_context;

/* For each byte value, eight right shifts XOR in 0xEDB88320 whenever a 1 bit leaves. For i = 64,
   six plain shifts leave 1, the seventh gives 0xEDB88320, and the eighth shifts out a 0, so
   crc32_tab[64] is 0x76DC4190. The register is reset here too. */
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

/* The low byte of the register XOR b selects the entry that is XORed into the register shifted
   right by eight. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value as four bytes, lowest first. A uint8_t of 0x89 contributes 0x89, 0, 0, 0; the
   name and flag are ignored. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must run before printing: on AVR it turns on the transmitter and sends stdout to kx_out. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex. On AVR it then masks interrupts and sleeps. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* The sum is formed only when it stays in -32768..32767. -30000 + -5000 meets -30000 < -32768 +
   5000 = -27768, so -30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same check at 32 bits: -2147483648 + -1 returns -2147483648. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned sums wrap instead of being checked. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor or -32768 / -1 returns the dividend unchanged. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* 32-bit division with the same guards: a zero divisor and -2147483648 / -1 both return si1. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor needs guarding here; 7 / 0 returns 7. */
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

/* A negative left, a negative count or a count of 16 or more returns left. 3 << 13 passes, since
   32767 >> 13 is 3, and gives 24576; 4 << 13 returns 4. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same as the signed-count form, with an unsigned count that cannot be negative. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* 1 << 15 passes, since 65535 >> 15 is 1, and gives 32768; 2 << 15 returns 2, and so does any
   negative count. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Unsigned shift that refuses counts of 16 or more and any left above 65535 >> right. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Remainder with the division guards; -7 % 2 is -1, taking the sign of the dividend. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* 32-bit remainder: a zero divisor and -2147483648 % -1 return si1, and -7 % 3 is -1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Unsigned remainder; a zero divisor returns si1. */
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

/* Checks the product against the 16-bit range by comparing with quotients of the limits, sign case
   by sign case. 200 * 200 returns 200 because 200 > 32767 / 200 = 163. -200 * 200 returns -200
   because -200 < -32768 / 200 = -163. -2 * -20000 returns -2 because -20000 < 32767 / -2 = -16383.
   A zero si1 always multiplies. */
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

/* The product is formed in unsigned int and wraps. Where that type is 16 bits, 300 * 300 = 90000
   becomes 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative left or a count outside 0..15 returns left; otherwise the value shifts right. */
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

/* Unsigned value, signed count: a negative count or one of 16 or more returns left. */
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

/* 30000 - (-5000) returns 30000 because 30000 > 32767 - 5000 = 27767; -30000 - 5000 returns
   -30000. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* The same overflow test for int32_t operands. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned differences wrap; 0 - 1 gives the largest value of the type. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -(-32768) cannot be represented, so -32768 is returned as is. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* The most negative int32_t is returned unchanged; everything else is negated. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps modulo the type's range. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Globals shared by the func_ functions; main hashes the integer ones after func_1. */
static int32_t g_3;
static int32_t g_8;
static int32_t g_11;
static uint32_t g_12;
static uint8_t g_38;
/* All four entries point at g_38. */
static uint8_t *g_47[4];
static int32_t g_48;
static int16_t g_50;
static uint16_t g_57;
static uint16_t g_68;
static uint32_t g_79[2];
/* g_81 points at g_50 and g_80 at g_81, so three dereferences through a pointer to g_80 reach
   g_50. */
static int16_t *g_81;
static int16_t **g_80;
static int32_t g_83;
static uint16_t g_88[3][4];
static uint32_t g_95;
/* Target of many stores: it starts at &g_3, and func_15 and func_18 redirect it to g_11 or
   g_290[0]. */
static int32_t *g_100;
static uint32_t g_131[3][3];
static int16_t *g_151;
static int16_t ** g_150[4];
static int16_t ** *g_149;
/* Chain g_147 to g_148 to g_149 to g_150[3], which is null. */
static int16_t ** **g_148;
static int16_t ** ***g_147;
static int16_t g_153[1][1];
static uint32_t g_154;
static uint8_t g_157[1];
static uint16_t g_165[3][3];
static uint16_t g_179;
static int16_t ****g_191;
static int16_t *****g_190[3];
static int32_t g_197;
static uint8_t g_208;
static uint8_t g_209;
static uint8_t g_218;
static uint32_t g_220;
static int32_t g_224;
static uint16_t g_248;
static uint16_t g_275[3];
static int32_t g_279;
static int16_t g_289;
static int32_t g_290[3];
static uint8_t *g_341;
static uint8_t **g_340[1];
static uint8_t ***g_339;
static uint8_t ****g_414[1][3];
static int32_t g_467;
static int32_t g_480;
/* func_1 stores func_15's result here; g_578 reaches it through g_579. */
static int32_t *g_549;
static int32_t * * g_579;
static int32_t * * *g_578;



static int32_t  func_1(void);
static int32_t * func_15(int32_t  p_16, uint8_t  p_17);
static uint8_t  func_18(int32_t * p_19, int32_t * p_20);
static int16_t  func_24(int32_t * p_25, int32_t  p_26, int32_t  p_27);




/* Computes func_24 and func_18 inside the arguments of func_15, stores func_15's pointer result in
   g_549, then returns g_3 from the first pass of a g_154 loop. */
static int32_t  func_1(void)
{ 
    int32_t *l_2;
    int32_t *l_4;
    int32_t *l_5;
    int32_t *l_6;
    int32_t *l_7;
    int32_t *l_9;
    int32_t *l_10[2][2];
    int16_t l_284[1];
    int32_t **l_645;
    int32_t **l_646[4][3];
    int i, j;
    l_2 = &g_3;
    l_4 = &g_3;
    l_5 = (void*)0;
    l_6 = &g_3;
    l_7 = &g_3;
    l_9 = &g_3;
    l_645 = (void*)0;
    l_646[0][0] = &l_9;
    l_646[0][1] = &l_9;
    l_646[0][2] = &l_10[1][1];
    l_646[1][0] = (void*)0;
    l_646[1][1] = (void*)0;
    l_646[1][2] = &g_549;
    l_646[2][0] = &l_9;
    l_646[2][1] = &l_9;
    l_646[2][2] = &l_10[1][1];
    l_646[3][0] = (void*)0;
    l_646[3][1] = (void*)0;
    l_646[3][2] = &g_549;
    /* Every element of l_10 points at g_3, so the pointer handed to func_18 is &g_3. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_10[i][j] = &g_3;
    }
    for (i = 0; i < 1; i++)
        l_284[i] = 0;
    /* g_12 goes from 0x55CC25BF to 0x55CC25C0 before any call. */
    ++g_12;
    /* func_24 runs first and leaves g_3 at -12 and g_8 at 4. 0U <= result holds for any value, and
       the comma then yields l_10[0][1], so func_18 gets p_19 = &g_3 and p_20 = &g_224 and returns
       2. func_15 gets p_16 = g_11 (9) and p_17 = 2 and returns &g_3. */
    g_549 = func_15(g_11, func_18(((~(safe_sub_func_int32_t_s_s(((0U <= func_24(l_4, (*l_4), g_8)) , (*g_100)), l_284[0]))) , l_10[0][1]), &g_224));
    g_414[0][0] = (void*)0;
    /* func_15 left g_154 at 0; it is reset to 0 here, and the body returns g_3 on the first pass. */
    for (g_154 = 0; (g_154 < 51); g_154 = safe_add_func_uint16_t_u_u(g_154, 2))
    { 
        return (*l_7);
    }
    return g_131[0][2];
}



/* Redirects g_100 to g_11 and zeroes g_11. On the path traced from func_1 it then sets g_50 and
   returns &g_3 from the first pass of a g_154 loop. */
static int32_t * func_15(int32_t  p_16, uint8_t  p_17)
{ 
    uint32_t l_490;
    uint32_t *l_494;
    uint32_t **l_493;
    int32_t * l_495[3][2];
    int32_t **l_496;
    int32_t l_499;
    int16_t *****l_532;
    int16_t l_535[3][4];
    int16_t **l_548[4][1];
    int32_t l_551;
    uint8_t **l_586;
    uint8_t ***l_585;
    uint8_t ****l_584;
    uint32_t l_615;
    int16_t ***l_638;
    int16_t ****l_637;
    int16_t ***l_639;
    int16_t ****l_640;
    int i, j;
    l_490 = 0x3473B165;
    l_494 = &g_154;
    l_493 = &l_494;
    l_495[0][0] = (void*)0;
    l_495[0][1] = (void*)0;
    l_495[1][0] = &g_290[0];
    l_495[1][1] = (void*)0;
    l_495[2][0] = (void*)0;
    l_495[2][1] = &g_290[0];
    /* l_496 aliases g_100, so *l_496 and **l_496 retarget or write through the shared pointer. */
    l_496 = &g_100;
    l_499 = 0xE464A8A5;
    l_532 = &g_191;
    l_535[0][0] = (-10);
    l_535[0][1] = 1;
    l_535[0][2] = (-10);
    l_535[0][3] = 1;
    l_535[1][0] = (-10);
    l_535[1][1] = 1;
    l_535[1][2] = (-10);
    l_535[1][3] = 1;
    l_535[2][0] = (-10);
    l_535[2][1] = 1;
    l_535[2][2] = (-10);
    l_535[2][3] = 1;
    l_548[0][0] = (void*)0;
    l_548[1][0] = (void*)0;
    l_548[2][0] = (void*)0;
    l_548[3][0] = (void*)0;
    l_551 = (-1);
    l_586 = &g_47[2];
    l_585 = &l_586;
    l_584 = &l_585;
    l_615 = 0x25219CBA;
    l_638 = &l_548[1][0];
    l_637 = &l_638;
    l_639 = &l_548[1][0];
    /* The next statement points g_100 at g_11; the comma discards the test before &g_11, whose
       only effect is setting l_494 to null through l_493. */
    l_640 = &l_639;
    (*l_496) = ((((((safe_div_func_uint16_t_u_u(l_490, (-2))) , (((safe_rshift_func_uint16_t_u_s((((((*l_493) = (void*)0) != (void*)0) & (l_490 != p_16)) < 6), 8)) > 0) , l_490)) , l_494) == l_495[1][1]) , g_480) , &g_11);
    /* **l_496 is g_11 = 9 and p_16 is 9, so 9 == 9 is 1, and 9 < 1 stores 0 in g_11. g_480 is 9,
       not 0, so the else branch runs. */
    if ((g_480 == ((*g_100) = (p_16 < ((**l_496) == p_16)))))
    { 
        int32_t l_502;
        int32_t l_503;
        int32_t l_505;
        int32_t l_506;
        int32_t l_507;
        int32_t l_509[1][3];
        uint16_t l_510;
        uint32_t *l_513;
        int32_t ***l_514;
        int32_t **l_516;
        int i, j;
        l_502 = 0xA6107C03;
        l_503 = 0x5133E99C;
        l_505 = 0;
        l_506 = 0xF17241A6;
        l_507 = 9;
        l_510 = 4U;
        l_513 = (void*)0;
        l_514 = &l_496;
        l_516 = &g_100;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_509[i][j] = 0x953449A3;
        }
        for (p_16 = 0; (p_16 <= 2); p_16 += 1)
        { 
            int32_t l_500;
            int32_t l_501;
            int32_t l_504;
            int32_t l_508[2];
            int i;
            l_500 = (-3);
            l_501 = 5;
            l_504 = 0xA50CA5D7;
            for (i = 0; i < 2; i++)
                l_508[i] = 0x11697070;
            g_290[p_16] = (safe_add_func_uint16_t_u_u(g_290[p_16], (*g_151)));
            if (p_17)
                break;
            l_510++;
            if (g_480)
                goto lbl_515;
        }
lbl_515:
        (*l_514) = ((l_513 != (void*)0) , (void*)0);
        (*l_516) = l_495[0][0];
    }
    else
    { 
        int16_t ***l_526;
        int16_t ****l_525;
        int32_t l_527;
        int16_t ** ***l_530;
        int32_t l_543;
        uint16_t l_570;
        l_526 = &g_80;
        l_525 = &l_526;
        l_527 = 0x59E2008D;
        l_530 = &g_148;
        l_543 = 5;
        l_570 = 65534U;
        /* g_154 itself is the counter, starting from 0 and stepped by 3 below 24. */
        for (g_154 = 0; (g_154 < 24); g_154 = safe_add_func_int32_t_s_s(g_154, 3))
        { 
            uint8_t **l_522;
            uint8_t ***l_521[4];
            int16_t ****l_524;
            int32_t l_528;
            int32_t *l_529;
            int i;
            l_522 = &g_47[3];
            l_521[0] = &l_522;
            l_521[1] = &l_522;
            l_521[2] = &l_522;
            l_521[3] = &l_522;
            l_524 = (void*)0;
            l_528 = 1;
            l_529 = &g_3;
            /* ****l_525 walks l_526, g_80 and g_81 to g_50. The quotient is 0, 0 | p_17 is 2, 2 !=
               1 is 1, and 1 <= g_11 (now 0) is 0, so g_50 becomes 0. Either 0 or 1 is below
               65535U, so &g_3 is returned. */
            if ((65535U > ((****l_525) = ((((safe_div_func_uint32_t_u_u((l_521[3] == ((~((p_17 , ((g_48 == (((l_524 == l_525) > (*g_100)) < g_179)) == 0x15FA)) || p_17)) , (void*)0)), l_527)) | p_17) != l_528) <= (*g_100)))))
            { 
                return l_529;
            }
            else
            { 
                int16_t ** ***l_531;
                l_531 = &g_148;
                (*l_496) = &g_224;
                (*g_100) ^= ((l_531 = l_530) == (((-4) >= g_208) , l_532));
            }
        }
lbl_589:
        if ((*g_100))
        { 
            uint16_t *l_542[3][4];
            int i, j;
            l_542[0][0] = &g_179;
            l_542[0][1] = &g_165[2][2];
            l_542[0][2] = &g_179;
            l_542[0][3] = &g_179;
            l_542[1][0] = &g_165[2][2];
            l_542[1][1] = &g_165[2][2];
            l_542[1][2] = (void*)0;
            l_542[1][3] = &g_165[2][2];
            l_542[2][0] = &g_165[2][2];
            l_542[2][1] = &g_179;
            l_542[2][2] = &g_179;
            l_542[2][3] = &g_165[2][2];
            (**l_496) = (p_17 && (safe_mod_func_int16_t_s_s(l_535[0][1], (safe_sub_func_uint32_t_u_u((safe_div_func_int32_t_s_s((l_527 , (((safe_rshift_func_uint16_t_u_u(l_527, (g_68--))) < (safe_lshift_func_uint16_t_u_u((l_548[1][0] != (void*)0), g_48))) , p_16)), g_209)), g_12)))));
            return g_549;
        }
        else
        { 
            uint8_t l_552;
            uint32_t *l_558;
            uint32_t *l_559;
            l_552 = 248U;
            l_558 = (void*)0;
            l_559 = &g_95;
            for (g_218 = 0; (g_218 <= 2); g_218 += 1)
            { 
                int32_t l_550[2][1];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_550[i][j] = 0xDAFF8DDA;
                }
                l_552--;
            }
            (**l_496) &= 0;
            l_543 ^= ((l_552 >= (((*g_100) & (((*l_559) = p_16) == (safe_div_func_int16_t_s_s((safe_lshift_func_int16_t_s_s((safe_add_func_int16_t_s_s((safe_mod_func_int32_t_s_s((((g_12 = ((((***l_526) &= ((safe_rshift_func_uint16_t_u_s(l_552, 5)) <= (((p_16 ^ l_527) == 0x42B9) & 1U))) , p_16) ^ 4294967294U)) ^ g_57) , l_570), p_16)), 0xD834)), p_17)), l_552)))) & p_16)) | p_16);
        }
        for (g_224 = 0; (g_224 != 24); g_224 = safe_add_func_uint32_t_u_u(g_224, 8))
        { 
            int32_t *l_577;
            int32_t **l_576;
            int32_t ***l_575;
            int32_t l_580;
            uint16_t *l_581;
            int16_t **l_588;
            l_577 = &g_3;
            l_576 = &l_577;
            l_575 = &l_576;
            l_580 = (-1);
            l_581 = &g_179;
            l_588 = &g_151;
            if ((safe_mul_func_int16_t_s_s((((*g_81) |= (l_575 == ((***l_575) , g_578))) | 0xEFA8), ((*l_581)--))))
            { 
                uint8_t *****l_587;
                l_587 = &l_584;
                (*l_587) = l_584;
                (**l_525) = l_588;
                return &g_224;
            }
            else
            { 
                uint16_t *l_600;
                int32_t l_601;
                int32_t l_602;
                l_600 = &g_57;
                l_601 = 8;
                l_602 = 1;
                if (g_480)
                    goto lbl_589;
                l_602 ^= ((safe_lshift_func_int16_t_s_u((safe_mod_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s((safe_div_func_uint16_t_u_u(0x1719, 0x06EC)), ((void*)0 != l_600))), l_601)), p_17)), g_88[2][3])) >= 0);
                g_3 = (((((safe_rshift_func_int16_t_s_s(p_17, 0)) ^ (((safe_unary_minus_func_int16_t_s(((safe_rshift_func_uint16_t_u_u((p_16 < (safe_mod_func_int16_t_s_s((((((safe_mod_func_int32_t_s_s((+((((safe_div_func_int32_t_s_s((0xE32D & p_17), 0x1BE535BF)) >= l_602) , &g_414[0][0]) == (void*)0)), 0xA2F2D8FC)) , p_17) != g_480) || l_602) != 0x5888FF18), 0xFEDA))), 1)) == 0x04510721))) | g_153[0][0]) , p_17)) , &g_68) == &l_570) && p_17);
            }
            l_543 &= (l_615 &= (***l_575));
            return (*l_496);
        }
        (*g_100) |= (safe_lshift_func_int16_t_s_u((safe_lshift_func_uint16_t_u_u(7U, ((((p_17 & (&l_494 != (void*)0)) , (safe_mod_func_int32_t_s_s((p_17 || 0xBE34), 0xB1F102CE))) || p_17) , l_543))), 2));
    }
    g_224 &= (g_11 ^= ((safe_mul_func_int16_t_s_s((safe_sub_func_int32_t_s_s((safe_mod_func_int32_t_s_s(((*l_532) != (*l_532)), (safe_div_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(((safe_mod_func_uint32_t_u_u(((+(safe_div_func_uint32_t_u_u((((*l_637) = &l_548[2][0]) != ((*l_640) = l_639)), (safe_mod_func_int32_t_s_s((safe_mod_func_uint16_t_u_u(((((*l_586) = (*l_586)) == &p_17) , p_16), 65533U)), g_275[1]))))) < g_50), p_16)) > 0U), 3)), 0x2EED)))), p_16)), p_16)) & g_95));
    return &g_224;
}



/* In func_1's call p_19 is &g_3 and p_20 is &g_224. It stores a constant into g_3 through g_100,
   may redirect g_100 to g_290[0], recomputes the target of g_100, ORs *p_19 into *p_20, and
   returns 2. */
static uint8_t  func_18(int32_t * p_19, int32_t * p_20)
{ 
    uint32_t l_285[2];
    int32_t l_287[4];
    int32_t l_292;
    int32_t ** l_313;
    uint8_t **l_331[3];
    uint8_t l_379;
    uint8_t ***l_390;
    uint8_t ****l_389;
    uint8_t *****l_388;
    int16_t **** *l_396;
    uint32_t l_420;
    int32_t **l_457;
    uint16_t l_484;
    uint8_t l_487;
    int i;
    l_287[0] = 0xEE994656;
    l_287[1] = 0xEE994656;
    l_287[2] = 0xEE994656;
    l_287[3] = 0xEE994656;
    l_292 = 0x6B1FE115;
    l_313 = &g_100;
    l_379 = 0xD6;
    l_390 = &l_331[0];
    l_389 = &l_390;
    l_388 = &l_389;
    l_396 = &g_191;
    l_420 = 0x49298EB7;
    l_457 = &g_100;
    l_484 = 65535U;
    l_487 = 2U;
    /* l_285 is zeroed before the branch below reads it. */
    for (i = 0; i < 2; i++)
        l_285[i] = 0U;
    for (i = 0; i < 3; i++)
        l_331[i] = &g_47[1];
    /* l_285[1] is 0, so control takes the else branch. */
    if (l_285[1])
    { 
        int32_t *l_286;
        int32_t *l_288[4][2];
        int32_t l_291;
        uint16_t l_293;
        int16_t *****l_323;
        uint8_t **l_334;
        int i, j;
        l_286 = &g_3;
        l_288[0][0] = &l_287[3];
        l_288[0][1] = &l_287[3];
        l_288[1][0] = (void*)0;
        l_288[1][1] = &l_287[3];
        l_288[2][0] = &l_287[3];
        l_288[2][1] = (void*)0;
        l_288[3][0] = &l_287[3];
        l_288[3][1] = &l_287[3];
        l_291 = 0xB7E847FF;
        l_293 = 6U;
        l_323 = &g_191;
        l_334 = &g_47[2];
        l_293--;
        for (g_289 = (-11); (g_289 >= 0); g_289 = safe_add_func_uint32_t_u_u(g_289, 4))
        { 
            int32_t l_300[2][3];
            int16_t ***l_309;
            int16_t ****l_308;
            int i, j;
            l_300[0][0] = 0x2E4B271C;
            l_300[0][1] = 0x2E4B271C;
            l_300[0][2] = 0x2E4B271C;
            l_300[1][0] = 0x2B7896BA;
            l_300[1][1] = 0x2B7896BA;
            l_300[1][2] = 0x2B7896BA;
            l_309 = (void*)0;
            l_308 = &l_309;
            for (g_57 = 0; (g_57 > 6); ++g_57)
            { 
                uint32_t l_301;
                l_301 = 0x3D5AF8A9;
                if ((*g_100))
                    break;
                l_301--;
                (*p_20) = (safe_mul_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(((((l_308 = l_308) == (void*)0) < (safe_unary_minus_func_int16_t_s((safe_mul_func_int16_t_s_s((&g_220 == &g_12), (((void*)0 != l_313) | (*l_286))))))) != l_301), g_131[0][2])), (*g_151)));
                (*g_100) = (g_11 && 1U);
            }
            (*l_286) |= (0x837C134B < 0U);
        }
        (*l_313) = &l_291;
        if ((safe_sub_func_uint16_t_u_u(((safe_unary_minus_func_int32_t_s((safe_sub_func_uint32_t_u_u((*l_286), ((g_68 |= (g_131[0][2] || 1)) < (**l_313)))))) < (g_12 = (g_154 = ((safe_div_func_int32_t_s_s((0x3277 >= (**l_313)), 0x575E7D12)) , (*l_286))))), (**l_313))))
        { 
            int32_t **l_322;
            uint32_t *l_330[4];
            int i;
            l_322 = &l_288[3][1];
            l_330[0] = &g_154;
            l_330[1] = &g_154;
            l_330[2] = &g_154;
            l_330[3] = &g_154;
            (**l_313) = (((safe_unary_minus_func_int32_t_s(((void*)0 != l_322))) & ((((g_190[1] = &g_191) == l_323) >= (**l_313)) , (**l_313))) >= (**l_313));
            (*p_20) = (((safe_unary_minus_func_uint16_t_u((safe_rshift_func_uint16_t_u_u((safe_add_func_int16_t_s_s((!((**l_313) = (**l_313))), (g_79[1] | 9U))), 2)))) , l_331[0]) != ((((safe_lshift_func_int16_t_s_u(2, 9)) > 0xA67B) | g_224) , l_334));
        }
        else
        { 
            uint8_t ***l_342;
            int32_t l_349;
            int16_t *l_350;
            int32_t l_369;
            int32_t l_370;
            l_342 = &g_340[0];
            l_349 = (-8);
            l_350 = &g_153[0][0];
            l_369 = 0x0E1C998F;
            l_370 = 8;
            if (((safe_mul_func_int16_t_s_s((*g_81), ((*l_350) = (safe_mul_func_int16_t_s_s((((**l_313) &= (((*l_286) |= ((g_339 == l_342) != (safe_lshift_func_int16_t_s_u((safe_sub_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(g_197, 11)), l_349)), 7)))) == g_38)) == l_349), 0x66A9))))) & (*g_151)))
            { 
                int32_t l_354;
                uint16_t *l_355;
                uint32_t *l_366[2][3];
                int i, j;
                l_354 = 0x1954F2F5;
                l_355 = &g_57;
                l_366[0][0] = &g_95;
                l_366[0][1] = &g_95;
                l_366[0][2] = &g_95;
                l_366[1][0] = &g_95;
                l_366[1][1] = &g_95;
                l_366[1][2] = &g_95;
                (*p_19) = (((safe_lshift_func_int16_t_s_u(((*g_81) = (~((((*l_355)--) || ((safe_div_func_uint16_t_u_u(((l_369 = (((*p_20) |= ((*g_100) &= (safe_rshift_func_int16_t_s_u((l_349 = (g_248 == l_349)), 7)))) & ((((-8) | (safe_mod_func_int16_t_s_s(((safe_add_func_int16_t_s_s(((g_220--) , (l_354 > l_369)), 0x00E2)) ^ g_79[1]), g_208))) || l_369) > g_209))) & g_153[0][0]), g_131[0][2])) != 0x5A45)) , 1))), g_208)) ^ l_370) != l_370);
                (*p_20) |= ((*l_286) |= (safe_add_func_int32_t_s_s(((*g_100) || (~0x8265)), (*g_100))));
            }
            else
            { 
                uint8_t *****l_374;
                uint8_t ****l_376;
                uint8_t *****l_375;
                int32_t l_377;
                int32_t l_378[1][2];
                int i, j;
                l_374 = (void*)0;
                l_376 = &l_342;
                l_375 = &l_376;
                l_377 = 0x5A3C4206;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_378[i][j] = 1;
                }
                (*l_375) = &l_342;
                (*p_19) &= ((*g_100) , 1);
                g_100 = &g_3;
                l_379++;
            }
        }
    }
    else
    { 
        uint8_t l_393;
        int16_t l_397;
        int16_t *****l_408;
        int32_t l_412;
        uint32_t l_431[1];
        int32_t ** l_459;
        int32_t l_470;
        int32_t l_475;
        int16_t l_476;
        int32_t l_477;
        int32_t l_478;
        int32_t l_479;
        int32_t l_481[3];
        int16_t l_482;
        int32_t l_483;
        int i;
        l_393 = 0xCF;
        l_397 = 0x7830;
        l_408 = (void*)0;
        l_412 = 7;
        l_459 = &g_100;
        l_470 = (-1);
        l_475 = 0x3E9CA113;
        l_476 = 2;
        l_477 = 0x63AC1735;
        l_478 = 0x27A29E6B;
        l_479 = 0x3B7CF498;
        l_482 = 0x668D;
        l_483 = 3;
        for (i = 0; i < 1; i++)
            l_431[i] = 4294967288U;
        for (i = 0; i < 3; i++)
            l_481[i] = 0xCB00E216;
        /* The test reduces to l_397, since -5 & 1 is 1 and -5 & 0 is 0. The shift yields 1,
           because || gives 1 and the count is 0. g_68 is still 0x7723, so != gives 1, 1 >
           g_88[2][3] (0) is 1, and ! sets l_397 to 0; the else branch runs. */
        if (((-5) & (l_397 = (!(((+g_68) != (safe_lshift_func_int16_t_s_u(((safe_mul_func_int16_t_s_s((l_388 != (((l_396 = (((((safe_mod_func_int32_t_s_s((l_393 | ((safe_sub_func_uint16_t_u_u((l_393 || 0x9D49), (**l_313))) & (**l_313))), 1U)) , 2U) || l_393) == (**l_313)) , l_396)) == (void*)0) , (void*)0)), 1U)) || 0x0CC3), 0))) > g_88[2][3])))))
        { 
lbl_413:
            (*l_313) = &g_290[0];
        }
        else
        { 
            int16_t l_409;
            uint32_t *l_410;
            uint32_t *l_411;
            int32_t *l_444;
            l_409 = 0x93B6;
            l_410 = (void*)0;
            l_411 = &l_285[1];
            l_444 = &g_3;
            /* The nested assignments store 0xD90A31A0 through g_100 into g_3, then the converted
               value into l_285[1] and l_412. The branch then tests *p_19, the same g_3. */
            if (((l_412 = ((safe_lshift_func_int16_t_s_u((-1), 15)) , ((*l_411) = ((**l_313) = ((safe_sub_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((&p_19 == (void*)0), (safe_rshift_func_int16_t_s_u(((((safe_rshift_func_uint16_t_u_u(((**l_313) ^ (l_408 == l_396)), l_409)) != l_393) == (**l_313)) | g_154), 2)))), 65535U)) , 0xD90A31A0))))) , (*p_19)))
            { 
                int32_t l_419;
                int32_t *l_422;
                int32_t **l_421;
                int32_t ***l_423;
                int32_t ***l_424;
                int32_t **l_426;
                int32_t ***l_425;
                l_419 = 0x94BAF42E;
                l_422 = (void*)0;
                l_421 = &l_422;
                l_423 = (void*)0;
                l_424 = &l_421;
                l_426 = &l_422;
                l_425 = &l_426;
                /* g_154 still has its nonzero starting value, so the goto enters the then-block
                   above, points g_100 at g_290[0], and continues after that if-else with the l_412
                   loop. */
                if (g_154)
                    goto lbl_413;
                (*p_19) ^= ((((*l_313) = &g_224) == p_20) | (((*l_388) = g_414[0][0]) == ((((safe_mul_func_int16_t_s_s((safe_mul_func_int16_t_s_s(((l_419 & (((*l_425) = ((*l_424) = (l_420 , l_421))) == (void*)0)) <= l_409), l_397)), 65530U)) > l_409) == g_11) , &g_339)));
            }
            else
            { 
                return (**l_313);
            }
            for (l_379 = (-17); (l_379 > 31); ++l_379)
            { 
                int32_t *l_429;
                int32_t *l_430;
                l_429 = &g_290[0];
                l_430 = &g_290[2];
                l_431[0]++;
                if ((*g_100))
                    break;
                p_19 = &g_3;
                (*p_19) = (safe_add_func_uint16_t_u_u((0 ^ (*g_100)), (safe_add_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s((safe_sub_func_int16_t_s_s((((*l_429) || 0xFB30) >= (**l_313)), (*l_430))), (-3))) >= 0x800B51BC), g_220))));
            }
            for (g_179 = 24; (g_179 == 13); g_179--)
            { 
                if ((**l_313))
                    break;
                (*l_313) = l_444;
            }
        }
        for (l_412 = 29; (l_412 >= (-13)); l_412--)
        { 
            uint32_t l_447[1][2];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_447[i][j] = 2U;
            }
            /* l_447[0][0] is 2, so the first pass breaks, leaving l_412 at 29. */
            if (l_447[0][0])
                break;
            return (**l_313);
        }
        /* l_292 takes 0, 6 and 12, and 18 ends the loop, so there are three passes; each lowers
           l_484, which ends at 65532. */
        for (l_292 = 0; (l_292 < 16); l_292 = safe_add_func_int32_t_s_s(l_292, 6))
        { 
            uint16_t l_460;
            int32_t * l_461;
            int32_t **l_462;
            int32_t *l_471;
            int32_t *l_472;
            int32_t *l_473;
            int32_t *l_474[4];
            int i;
            l_460 = 0x7AA0;
            l_461 = &g_290[0];
            l_462 = &g_100;
            l_471 = (void*)0;
            l_472 = &g_290[0];
            l_473 = &l_287[0];
            /* The next statement compares l_457 = &g_100 with l_459, which also holds &g_100, so
               that operand is 1. The outer >= gives 0 or 1, written through g_100; g_100 then
               stays on g_290[0]. */
            for (i = 0; i < 4; i++)
                l_474[i] = (void*)0;
            (**l_313) = (l_431[0] >= (safe_unary_minus_func_int16_t_s(((safe_div_func_int32_t_s_s((((safe_rshift_func_int16_t_s_u(((safe_rshift_func_uint16_t_u_s(((0x6475 && (((l_457 = &g_100) == ((~0xF0A67DB7) , l_459)) && 0x7A02)) != (**l_459)), 11)) >= (**l_313)), g_11)) & g_12) < g_208), l_460)) & l_460))));
            (*l_462) = l_461;
            for (g_38 = 0; (g_38 >= 54); g_38 = safe_add_func_int16_t_s_s(g_38, 5))
            { 
                int32_t *l_466;
                int32_t **l_465;
                int32_t *l_469[1][1];
                int32_t **l_468;
                int i, j;
                l_466 = &g_467;
                l_465 = &l_466;
                l_468 = &l_469[0][0];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_469[i][j] = &l_412;
                }
                (*l_468) = ((*l_465) = (*l_313));
                (*g_100) = (-1);
            }
            /* Runs once per pass, taking l_484 from 65535 down to 65532. */
            --l_484;
        }
    }
    (*p_20) |= (*p_19);
    /* The statement above ORs g_3 into g_224. l_487 keeps its value 2, which func_15 receives as
       p_17. */
    return l_487;
}



/* Changes loop counters and g_275[1]: g_8 ends at 4, g_3 at -12, and g_275[1] is decremented. It
   returns l_283 narrowed to int16_t. */
static int16_t  func_24(int32_t * p_25, int32_t  p_26, int32_t  p_27)
{ 
    uint32_t l_28[4][4];
    int32_t *l_35[4][4];
    int16_t *l_75[3];
    int32_t l_94;
    uint8_t **l_115;
    int16_t ** l_187;
    int16_t ** *l_186;
    int16_t ** **l_185;
    int16_t ** ***l_184;
    int16_t ****l_189;
    int16_t *****l_188;
    int32_t *l_223;
    int32_t l_247;
    int32_t l_278;
    uint16_t l_280;
    int32_t l_283;
    int i, j;
    l_28[0][0] = 4294967295U;
    l_28[0][1] = 4294967295U;
    l_28[0][2] = 4294967295U;
    l_28[0][3] = 4294967295U;
    l_28[1][0] = 4294967295U;
    l_28[1][1] = 4294967295U;
    l_28[1][2] = 4294967295U;
    l_28[1][3] = 4294967295U;
    l_28[2][0] = 4294967295U;
    l_28[2][1] = 4294967295U;
    l_28[2][2] = 4294967295U;
    l_28[2][3] = 4294967295U;
    l_28[3][0] = 4294967295U;
    l_28[3][1] = 4294967295U;
    l_28[3][2] = 4294967295U;
    l_28[3][3] = 4294967295U;
    l_35[0][0] = &g_11;
    l_35[0][1] = &g_11;
    l_35[0][2] = &g_11;
    l_35[0][3] = &g_11;
    l_35[1][0] = &g_11;
    l_35[1][1] = &g_11;
    l_35[1][2] = &g_11;
    l_35[1][3] = &g_11;
    l_35[2][0] = &g_11;
    l_35[2][1] = &g_11;
    l_35[2][2] = &g_11;
    l_35[2][3] = &g_11;
    l_35[3][0] = &g_11;
    l_35[3][1] = &g_11;
    l_35[3][2] = &g_11;
    l_35[3][3] = &g_11;
    l_94 = 0x5D7AD184;
    l_115 = &g_47[2];
    l_187 = (void*)0;
    l_186 = &l_187;
    l_185 = &l_186;
    l_184 = &l_185;
    l_189 = (void*)0;
    l_188 = &l_189;
    l_223 = &g_224;
    l_247 = 0;
    l_278 = (-1);
    l_280 = 65531U;
    l_283 = 0x26B39FBA;
    for (i = 0; i < 3; i++)
        l_75[i] = &g_50;
    /* The body assigns only locals, so four passes leave g_8 at 4. */
    for (g_8 = 0; (g_8 <= 3); g_8 += 1)
    { 
        uint32_t l_36;
        uint8_t *l_37;
        int32_t l_51;
        int32_t **l_76;
        int32_t l_86;
        int16_t ****l_91;
        int32_t l_110;
        uint32_t *l_116;
        uint32_t l_128;
        uint8_t **l_130;
        uint8_t ***l_129;
        int16_t ** ***l_146;
        l_36 = 0x3E1B8D81;
        l_37 = &g_38;
        l_51 = 0x6AA04D97;
        l_76 = &l_35[2][3];
        l_86 = 0xA3B757A5;
        l_91 = (void*)0;
        l_110 = 1;
        l_116 = &g_12;
        l_128 = 0x5AC177D1;
        l_130 = &g_47[2];
        l_129 = &l_130;
        l_146 = (void*)0;
    }
    /* The initialiser sets g_3 to -12, and -12 == -23 is false, so the body does not run. */
    for (g_3 = (-12); (g_3 == (-23)); --g_3)
    { 
        int32_t l_178;
        uint32_t l_210;
        uint8_t l_272[2];
        int i;
        l_178 = 6;
        l_210 = 0x43D1E10F;
        for (i = 0; i < 2; i++)
            l_272[i] = 250U;
    }
    /* g_275[1] starts at 0, so it wraps to 65535 where uint16_t holds 16 bits. */
    --g_275[1];
    --l_280;
    /* func_1 uses this only in 0U <= result, which holds for every value. */
    return l_283;
}





/* Sets the scalar starting values and the pointer chains that func_15 and func_18 follow; it must
   run before func_1. */
static void kx_set_globals(void)
{
    g_3 = (-6);
    g_8 = 0x14768C0A;
    g_11 = 9;
    g_12 = 0x55CC25BF;
    g_38 = 0x89;
    g_47[0] = &g_38;
    g_47[1] = &g_38;
    g_47[2] = &g_38;
    g_47[3] = &g_38;
    g_48 = (-1);
    g_50 = 0xBDB8;
    g_57 = 1U;
    g_68 = 0x7723;
    g_79[0] = 4294967294U;
    g_79[1] = 4294967294U;
    /* g_81 and later g_151 both alias g_50, so writes through either change g_50. */
    g_81 = &g_50;
    g_80 = &g_81;
    g_83 = 0x5FCA9972;
    g_88[0][0] = 7U;
    g_88[0][1] = 0U;
    g_88[0][2] = 7U;
    g_88[0][3] = 7U;
    g_88[1][0] = 0U;
    g_88[1][1] = 0U;
    g_88[1][2] = 0U;
    g_88[1][3] = 0U;
    g_88[2][0] = 0U;
    g_88[2][1] = 7U;
    g_88[2][2] = 7U;
    g_88[2][3] = 0U;
    g_95 = 0U;
    g_100 = &g_3;
    g_131[0][0] = 4U;
    g_131[0][1] = 0xD63BEFA0;
    g_131[0][2] = 4U;
    g_131[1][0] = 4U;
    g_131[1][1] = 0xD63BEFA0;
    g_131[1][2] = 4U;
    g_131[2][0] = 4U;
    g_131[2][1] = 0xD63BEFA0;
    g_131[2][2] = 4U;
    g_151 = &g_50;
    g_150[0] = (void*)0;
    g_150[1] = (void*)0;
    g_150[2] = (void*)0;
    g_150[3] = (void*)0;
    /* The g_147 chain ends at g_150[3], which is null. */
    g_149 = &g_150[3];
    g_148 = &g_149;
    g_147 = &g_148;
    g_153[0][0] = (-5);
    g_154 = 0x38B1D141;
    g_157[0] = 0xCF;
    g_165[0][0] = 0xDFD2;
    g_165[0][1] = 0xC317;
    g_165[0][2] = 0xDFD2;
    g_165[1][0] = 0xDFD2;
    g_165[1][1] = 0xC317;
    g_165[1][2] = 0xDFD2;
    g_165[2][0] = 0xDFD2;
    g_165[2][1] = 0xC317;
    g_165[2][2] = 0xDFD2;
    g_179 = 0x473C;
    g_191 = (void*)0;
    g_190[0] = &g_191;
    g_190[1] = &g_191;
    g_190[2] = &g_191;
    g_197 = 0xFACF2A4E;
    g_208 = 0x5C;
    g_209 = 253U;
    g_218 = 0xDF;
    g_220 = 0x49CB1593;
    g_224 = 0xCE4E9EF1;
    g_248 = 0x9B06;
    g_275[0] = 0U;
    g_275[1] = 0U;
    g_275[2] = 0U;
    g_279 = 0x755BD573;
    g_289 = 0x4327;
    g_290[0] = 0x3B6ED61A;
    g_290[1] = 0x3B6ED61A;
    g_290[2] = 0x3B6ED61A;
    /* Chain g_339 to g_340[0] to g_341 to g_208. */
    g_341 = &g_208;
    g_340[0] = &g_341;
    g_339 = &g_340[0];
    g_414[0][0] = (void*)0;
    g_414[0][1] = (void*)0;
    g_414[0][2] = (void*)0;
    g_467 = (-4);
    g_480 = 9;
    g_549 = (void*)0;
    /* g_578 reaches g_549 through g_579. */
    g_579 = &g_549;
    g_578 = &g_579;
}

/* Sets the globals, enables output, builds the CRC table, runs func_1 once, then hashes the
   integer globals in declaration order; pointer globals are not hashed. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* Its return value is ignored; only the globals it leaves behind reach the checksum. */
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_79[i], "g_79[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_83, "g_83", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_88[i][j], "g_88[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_95, "g_95", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_131[i][j], "g_131[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_153[i][j], "g_153[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_154, "g_154", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_157[i], "g_157[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_165[i][j], "g_165[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_179, "g_179", print_hash_value);
    transparent_crc(g_197, "g_197", print_hash_value);
    transparent_crc(g_208, "g_208", print_hash_value);
    transparent_crc(g_209, "g_209", print_hash_value);
    transparent_crc(g_218, "g_218", print_hash_value);
    transparent_crc(g_220, "g_220", print_hash_value);
    transparent_crc(g_224, "g_224", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_275[i], "g_275[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_279, "g_279", print_hash_value);
    transparent_crc(g_289, "g_289", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_290[i], "g_290[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_467, "g_467", print_hash_value);
    transparent_crc(g_480, "g_480", print_hash_value);
    /* The final XOR with 0xFFFFFFFF gives the CRC-32 value that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
