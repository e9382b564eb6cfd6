/* csmith seed 32, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Sends one character on the serial port. It spins until UDRE0 in UCSR0A shows the transmit data
   register is empty, then writes c to UDR0. The FILE argument is ignored and 0 is returned for
   every call, so stdio counts each write as done. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream whose output routine is kx_putc. It takes effect only after
   platform_main_begin assigns it to stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds one entry per byte value and is filled by crc32_gentab. crc32_byte indexes it with the low
   eight bits of the running register XOR the incoming byte. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab resets it to all ones, each crc32_byte call advances it, and
   main inverts it once more before printing. */
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Builds each entry bit by bit for the reflected CRC-32 polynomial: each of the eight steps
       shifts right, and XORs in 0xEDB88320 when the bit shifted out was 1. Example: for i = 0x80,
       seven steps shift it down to 1, and the eighth shifts out that 1, giving crc32_tab[128] =
       0xEDB88320. Entry 0 stays 0. */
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
    /* Setting the register to all ones must come after the table is built and before the first
       crc32_byte call. main keeps that order. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds one byte into the register: the low byte of register XOR b selects a table entry,
       which is XORed into the register shifted right by 8. Example: register 0xFFFFFFFF and b =
       0xFF give index 0, whose entry is 0, so the register becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes bits 0 to 31 of val as four bytes, least significant first; vname and flag do not enter
   the hash. A signed argument arrives converted, so -8 is hashed as the bytes F8 FF FF FF. */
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
    /* On AVR this enables only the USART transmitter and points stdout at kx_out, so it has to run
       before the first printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the value in hex as an unsigned long; flag has no effect here. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, no interrupt wakes the sleep, so the AVR build stops here instead
       of returning to main. */
    cli();
    sleep_mode();
#endif
}

/* Each guarded helper from here on returns its first operand unchanged when the exact result would
   leave the type's range or the operation is undefined; otherwise it returns the plain result.
   Example: 30000 + 5000 is refused because 30000 > 32767 - 5000 = 27767, so 30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same pattern at 32-bit limits. The bound is the limit minus si2, and that stays in range
       because si2 has the same sign as the side being tested. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* No range test here; the sum wraps when it is converted back to uint16_t. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Rejects division by zero and the one quotient that overflows, -32768 / -1. Both return si1,
       so -32768 / -1 gives -32768 and 7 / 0 gives 7. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned operands only need the zero-divisor guard, so 9 / 0 returns 9. */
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
    /* Negative values, negative counts and counts of 16 or more return left as it is. The second
       test refuses any left whose bits would pass bit 14. Example: 3 << 4 passes because 3 <=
       32767 >> 4 = 2047 and yields 48, while 0x4000 << 2 fails because 0x4000 > 8191 and returns
       0x4000. */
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

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* The cap is 65535 >> right, so 0x8000 << 1 is refused (0x8000 > 32767) and returns 0x8000.
       The cast makes the shift happen in unsigned int. */
    if (left > (65535U >> right)) return left;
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
    /* Uses the same guards as division: a zero divisor or -32768 % -1 returns si1. */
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

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Checks overflow separately for each sign combination, dividing a limit by an operand known
       to be non-zero in that branch. Examples: 200 * 200 is refused since 200 > 32767 / 200 = 163,
       and -200 * 200 is refused since -200 < -32768 / 200 = -163. Both return si1. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* When si1 is 0, the si2 <= 0 arm skips the division through the si1 != 0 test, so 0 times
           anything yields 0. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Both operands are widened to unsigned int before multiplying, and the product is cut back to
       uint16_t on return, so it wraps rather than being refused. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative left values come back unshifted, as do counts outside 0 to 15; 100 >> 3 gives 12. */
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
    /* Subtracting a negative si2 can only overflow upward, and a positive si2 only downward, so
       each case needs one bound. Example: 30000 - (-5000) is refused because 30000 > 32767 +
       (-5000) = 27767. */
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
    /* -32768 has no positive counterpart in 16 bits, so it is returned unchanged; every other
       value is negated. */
    if (si == (-32767-1)) return si;
    return -si;
}








/* The routines below read and write this state. main hashes the integer globals in a fixed order,
   and the pointer globals only steer which of them are touched. */
static int32_t g_2[2][3];
static int32_t g_5[3][3];
static int16_t g_15[2][2];
static int32_t g_18;
/* kx_set_globals aims this at g_15[0][1]. The routines read and write through it, and one path in
   func_38 repoints it at g_131. */
static int16_t *g_27;
static int32_t g_29[1][3];
static uint16_t g_33[4];
static uint8_t g_49;
static int32_t g_57;
static uint8_t *g_74;
static uint32_t g_83[3][2];
static uint8_t g_115;
static int32_t g_130;
static int16_t g_131;
static uint8_t g_132;
static int16_t **g_160[1][4];
/* Starts as &g_160[0][3], an element holding a null pointer; func_38 tests whether g_159 itself is
   null. */
static int16_t *** g_159;
static int32_t *g_168;
/* g_167 holds &g_168, and g_168 starts at &g_5[0][0]. A store to *g_167 retargets g_168, and every
   later **g_167 or *g_168 access follows the new target. */
static int32_t **g_167;
static uint32_t g_195;
static uint8_t g_264;
static uint16_t *g_276[3][2];
static int32_t g_388;
static uint8_t g_391;
static uint8_t *g_413[1];
static uint8_t **g_412;
/* g_411 holds &g_412, which holds &g_413[0], and that element is a null pointer. */
static uint8_t ***g_411;



/* These forward declarations let the definitions below appear in any order relative to their
   callers. */
static uint32_t  func_1(void);
static uint16_t  func_20(int16_t * p_21, int16_t  p_22, int16_t * p_23, int16_t * p_24, int16_t * p_25);
static uint32_t  func_38(int32_t  p_39);
static int16_t  func_42(int16_t * p_43, uint32_t  p_44, int16_t  p_45, int32_t  p_46);




/* Returns g_15[1][0] widened to uint32_t. The only global it changes is g_2[0][0], which it uses
   as a loop counter. */
static uint32_t  func_1(void)
{ 
    int32_t l_16;
    int32_t l_19;
    int32_t l_26;
    int16_t l_398[1];
    int32_t l_401;
    int32_t l_407;
    int32_t **l_435[3];
    uint16_t l_436;
    uint32_t l_448[3][4];
    int i, j;
    l_16 = 0xD0BB94D0;
    l_19 = 0xF5452FA8;
    l_26 = 0;
    l_401 = 0x02920927;
    l_407 = 0x61777C78;
    l_436 = 0x9696;
    l_448[0][0] = 0x515C299F;
    l_448[0][1] = 0x515C299F;
    l_448[0][2] = 0x3662FD13;
    l_448[0][3] = 0x7B763514;
    l_448[1][0] = 0x7B763514;
    l_448[1][1] = 0x3662FD13;
    l_448[1][2] = 0x3662FD13;
    l_448[1][3] = 0x7B763514;
    l_448[2][0] = 0x3662FD13;
    l_448[2][1] = 0x7B763514;
    l_448[2][2] = 0x3662FD13;
    l_448[2][3] = 0x3662FD13;
    for (i = 0; i < 1; i++)
        l_398[i] = 0xFA13;
    for (i = 0; i < 3; i++)
        l_435[i] = &g_168;
    /* The counter steps 0, 5, 10 through the unsigned adder, so the body, which only sets block
       locals, runs twice. g_2[0][0] is left at 10 instead of the 6 set by kx_set_globals, and main
       hashes that 10 first. */
    for (g_2[0][0] = 0; (g_2[0][0] < 7); g_2[0][0] = safe_add_func_uint32_t_u_u(g_2[0][0], 5))
    { 
        int32_t l_392;
        int32_t l_402;
        int32_t l_403;
        uint32_t l_404;
        uint8_t ****l_414;
        l_392 = 1;
        l_402 = 0;
        l_403 = 0x4D231ED3;
        l_404 = 4294967292U;
        l_414 = (void*)0;
    }
    /* l_448[2][1] drops from 0x7B763514 to 0x7B763513; it is local, so the checksum does not see
       it. */
    --l_448[2][1];
    return g_15[1][0];
}



/* Writes through p_21, reads through p_23 and p_25, and uses p_22 as a plain value. Results leave
   through g_29, g_49, g_130, g_131, g_168, g_264 and the returned 16-bit value. */
static uint16_t  func_20(int16_t * p_21, int16_t  p_22, int16_t * p_23, int16_t * p_24, int16_t * p_25)
{ 
    int32_t *l_28;
    uint16_t *l_32[3][2];
    int32_t l_34[2];
    uint8_t l_35;
    uint8_t *l_47;
    uint8_t *l_48;
    int16_t l_52;
    int16_t l_310;
    int16_t l_328;
    uint32_t l_334;
    uint32_t l_353[1][3];
    int32_t l_390[2][4];
    int i, j;
    l_28 = &g_29[0][2];
    l_35 = 0x27;
    l_47 = (void*)0;
    l_48 = &g_49;
    l_52 = 0x4AB1;
    l_310 = 0x75E5;
    l_328 = 0;
    l_334 = 0x1BD201EB;
    l_390[0][0] = 0;
    l_390[0][1] = 2;
    l_390[0][2] = 0;
    l_390[0][3] = 2;
    l_390[1][0] = 0;
    l_390[1][1] = 2;
    l_390[1][2] = 0;
    l_390[1][3] = 2;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
            l_32[i][j] = &g_33[3];
    }
    for (i = 0; i < 2; i++)
        l_34[i] = 0x933B839B;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_353[i][j] = 4294967291U;
    }
    /* Only side effects survive, because the comma after the outer comparison throws away its
       value. g_29[0][2] becomes -4, which converted to unsigned is far above 1U. g_49 is
       decremented through l_48, and l_35 drops from 0x27 to 0x26. func_42 runs before func_38, and
       *p_21 gets func_38's result ORed with p_22. That value is also the shift count, so a count
       outside 0 to 15 leaves l_35 unshifted. The next statement XORs l_34[1] with the int reached
       through g_167. */
    l_28 = (((1U < ((*l_28) = (-4))) == (safe_lshift_func_uint16_t_u_s((--l_35), ((*p_21) = (func_38((safe_add_func_uint16_t_u_u(p_22, func_42(&g_15[0][1], (((*l_48)--) , (((0x56A759F3 ^ 0U) >= p_22) | p_22)), (*g_27), l_52)))) | p_22))))) , &l_34[1]);
    (*l_28) ^= (**g_167);
    /* The XOR is non-zero exactly when *p_25 differs from p_22. */
    if (((*p_25) ^ p_22))
    { 
        int32_t l_263;
        int32_t l_266;
        uint32_t l_272;
        int32_t *l_312;
        uint16_t l_320;
        int32_t l_329;
        int32_t l_330;
        int32_t l_332;
        int32_t l_333;
        uint8_t **l_338;
        l_263 = 0x07C21493;
        l_266 = 1;
        l_272 = 0x24D7E94F;
        l_312 = &g_29[0][2];
        l_320 = 0x1AB5;
        l_329 = 1;
        l_330 = 0;
        l_332 = (-1);
        l_333 = (-5);
        l_338 = &l_47;
        /* l_263 was just set to a non-zero constant, so this test is true. */
        if (l_263)
        { 
            int32_t *l_265;
            int32_t l_270[1];
            uint32_t l_298;
            int32_t **l_309;
            uint32_t *l_311;
            int32_t *l_314[3][2];
            int16_t l_315;
            uint32_t l_316;
            int i, j;
            l_265 = (void*)0;
            l_298 = 0x20A05F7A;
            l_309 = &l_28;
            l_311 = &g_83[1][1];
            l_314[0][0] = &l_34[1];
            l_314[0][1] = &g_5[1][0];
            l_314[1][0] = &g_5[1][0];
            l_314[1][1] = &l_34[1];
            l_314[2][0] = &g_5[1][0];
            l_314[2][1] = &g_5[1][0];
            l_315 = 0x25CC;
            l_316 = 1U;
            for (i = 0; i < 1; i++)
                l_270[i] = 0xF3EA2FF5;
            /* Assigns right to left: l_34[1] gets p_22, g_264 keeps its low byte, and l_266, which
               was 1, keeps only bit 0 of that byte. Example: p_22 = 6 gives g_264 = 6 and l_266 =
               0; p_22 = 0x0101 gives g_264 = 1 and l_266 = 1. */
            l_266 &= (g_264 = ((*l_28) = p_22));
            /* g_195 doubles as the counter, taking 0 and 1, so there are at most two passes. The
               goto below can end the loop after the first. */
            for (g_195 = 0; (g_195 <= 1); g_195 += 1)
            { 
                int32_t *l_267;
                int32_t *l_268;
                int32_t *l_269;
                int32_t *l_271[2][3];
                uint16_t *l_275[4][2];
                int16_t *l_297;
                int i, j;
                l_267 = &l_34[1];
                l_268 = &g_29[0][2];
                l_269 = (void*)0;
                l_275[0][0] = &g_33[1];
                l_275[0][1] = (void*)0;
                l_275[1][0] = (void*)0;
                l_275[1][1] = &g_33[1];
                l_275[2][0] = (void*)0;
                l_275[2][1] = (void*)0;
                l_275[3][0] = &g_33[1];
                l_275[3][1] = (void*)0;
                l_297 = &g_131;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_271[i][j] = &g_29[0][0];
                }
                --l_272;
                /* The comparison is between &g_33[1] and &g_33[3], which are distinct elements, so
                   it yields 0 and l_266 does not change. What the statement leaves behind is
                   g_276[2][0] = &g_33[1] and g_131 = 0, because l_272 || g_2[0][0] is 0 or 1 and
                   either value shifted right by 2 is 0. */
                l_266 |= ((g_276[2][0] = l_275[1][1]) == ((((safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((safe_div_func_int32_t_s_s((((safe_add_func_uint32_t_u_u((((safe_mod_func_uint32_t_u_u((safe_div_func_int32_t_s_s(((safe_sub_func_int32_t_s_s((g_132 , ((((p_22 & (safe_div_func_int16_t_s_s((safe_sub_func_int16_t_s_s((*p_23), ((*l_297) = (safe_rshift_func_uint16_t_u_u((l_272 || g_2[0][0]), 2))))), g_115))) , (*p_25)) , (*p_23)) > 0)), p_22)) >= g_29[0][2]), 0xEBCBE044)), (*l_28))) , 3U) , (*l_28)), 0xD7C481DA)) ^ (-1)) || l_272), g_2[1][0])), 3)), l_298)) != g_132) , p_22) , &g_33[3]));
                /* A non-zero l_266 jumps into the else block below at lbl_313, skipping the store
                   that follows. Otherwise *g_167 = l_267 retargets g_168 at l_34[1]. */
                if (l_266)
                    goto lbl_313;
                (*g_167) = l_267;
            }
            /* Inside this test, the store through l_309 makes l_28 a null pointer. That null
               differs from &l_266, so l_310 becomes 0. Shifting 0 by 0 and masking with 0x11B2
               gives 0, so g_83[1][1] is XORed with 0 and keeps its value. */
            if ((safe_add_func_int32_t_s_s((**g_167), (safe_sub_func_int16_t_s_s(0, ((((safe_lshift_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((*g_27), (((((*l_311) ^= ((safe_lshift_func_uint16_t_u_s((l_310 = (((*l_309) = (void*)0) == &l_266)), 0)) & 0x11B2)) , 4294967295U) != p_22) ^ 0x7C67))), 7)) , (*g_167)) == (void*)0) == 1U))))))
            { 
                (*l_309) = (void*)0;
                /* l_312 now takes g_168's target. */
                l_312 = (*g_167);
            }
            else
            { 
lbl_313:
                /* Whether control falls into this block or arrives by the goto, l_312 still holds
                   &g_29[0][2], so that element receives 0x7D8BD1D5 and l_34[0] is XORed with the
                   same constant. l_316 goes from 1 to 2. */
                l_34[0] ^= ((*l_312) = 0x7D8BD1D5);
                l_316++;
            }
            if (p_22)
            { 
                int32_t *l_319;
                /* In the next statement, -3 is converted to an unsigned type for the comparison
                   with 0x96E32C83 and becomes larger, so g_130 gets 0. g_168 is then aimed at
                   l_266. */
                l_319 = &g_130;
                (*g_167) = (((*l_319) = (((*l_312) , (-3)) <= 0x96E32C83)) , &l_266);
            }
            else
            { 
                return p_22;
            }
        }
        else
        { 
            uint32_t l_321;
            int32_t l_331[4][1];
            uint16_t l_339;
            int i, j;
            l_321 = 0x1CF694FA;
            l_339 = 65527U;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_331[i][j] = 1;
            }
            /* Compares an address with itself, so the test is true; the comma discards l_320. */
            if (((l_320 , &g_276[2][0]) == &g_276[2][0]))
            { 
                int32_t *l_323;
                int32_t *l_324;
                int32_t *l_325;
                int32_t *l_326;
                int32_t *l_327[1];
                int i;
                l_323 = &l_34[1];
                l_324 = &g_57;
                l_325 = &l_34[1];
                l_326 = &g_57;
                for (i = 0; i < 1; i++)
                    l_327[i] = &g_57;
                (*g_167) = (*g_167);
                /* l_263 is non-zero, so the jump skips the store of l_321 through l_28. */
                if (l_263)
                    goto lbl_322;
                (*l_28) = l_321;
lbl_322:
                (*g_167) = &l_34[0];
                /* After g_168 is aimed at l_34[0], l_334 goes from 0x1BD201EB to 0x1BD201EC.
                   Control then reaches the return of l_331[3][0], which is 1. */
                l_334++;
            }
            else
            { 
                uint32_t *l_337;
                /* The next two statements OR *g_168 into *l_28 and then overwrite it. &l_328 and
                   &p_22 are different objects, so the inner test is 0, and -8 <= 0 stores 1. */
                l_337 = &l_272;
                (*l_28) |= (*g_168);
                (*l_28) = ((-8) <= ((((void*)0 == l_337) , &l_328) == ((&g_74 == l_338) , &p_22)));
                return l_339;
            }
            return l_331[3][0];
        }
    }
    else
    { 
        int16_t l_350;
        int32_t l_367[2];
        int32_t * *l_385;
        int32_t l_389[4][2];
        int i, j;
        l_350 = (-1);
        l_385 = &g_168;
        l_389[0][0] = 0xA65A11A7;
        l_389[0][1] = 1;
        l_389[1][0] = 0xA65A11A7;
        l_389[1][1] = 1;
        l_389[2][0] = 0xA65A11A7;
        l_389[2][1] = 1;
        l_389[3][0] = 0xA65A11A7;
        l_389[3][1] = 1;
        for (i = 0; i < 2; i++)
            l_367[i] = 0;
        /* g_132 serves as the outer counter, so its value, 0 or 1, also picks the l_34 and g_33
           elements used inside. */
        for (g_132 = 0; (g_132 <= 1); g_132 += 1)
        { 
            int32_t *l_340;
            int32_t l_346;
            int32_t l_352;
            int16_t ** *l_366;
            int32_t *l_368;
            int32_t *l_369;
            int i;
            l_340 = &l_34[1];
            l_346 = 0x116E5900;
            l_352 = (-6);
            l_366 = &g_160[0][2];
            l_368 = (void*)0;
            l_369 = &l_346;
            /* g_264 takes 0 and 1 and chooses l_344's target. Each pass retargets g_168 at l_34[1]
               and raises l_353[0][1] from 4294967291U. */
            for (g_264 = 0; (g_264 <= 1); g_264 += 1)
            { 
                int32_t *l_341;
                int32_t *l_342;
                int32_t *l_343;
                int32_t *l_344;
                int32_t *l_345;
                int32_t l_347;
                int32_t *l_348;
                int32_t *l_349;
                int32_t *l_351[2][2];
                int i, j;
                l_341 = &l_34[1];
                l_342 = &g_57;
                l_343 = (void*)0;
                l_344 = &l_34[g_264];
                l_345 = (void*)0;
                l_347 = 0xF773235E;
                l_348 = (void*)0;
                l_349 = &l_34[1];
                l_351[0][0] = &g_5[2][1];
                l_351[0][1] = &g_5[2][1];
                l_351[1][0] = &g_5[2][1];
                l_351[1][1] = &g_5[2][1];
                (*g_167) = l_340;
                ++l_353[0][1];
            }
            /* On the first pass, with g_49 and g_132 both 0, l_34[0] takes g_33[0], g_168 and
               l_340 are aimed at l_346, and the function returns p_22. */
            for (g_49 = 0; (g_49 <= 1); g_49 += 1)
            { 
                int32_t **l_356;
                int32_t **l_357;
                int i;
                l_356 = (void*)0;
                l_357 = &l_340;
                l_34[g_132] = g_33[g_132];
                (*l_357) = ((*g_167) = &l_346);
                return p_22;
            }
            (*l_369) = ((g_33[(g_132 + 2)] >= (safe_mul_func_int16_t_s_s(((l_367[0] ^= ((safe_lshift_func_int16_t_s_s((((5 != (safe_rshift_func_uint16_t_u_s((((*l_28) = (((((4U >= (safe_lshift_func_int16_t_s_s(((void*)0 == l_366), 9))) | 1) , p_22) || p_22) , p_22)) ^ 65528U), 0))) & 0xB247) > p_22), 8)) & 0x9CB7C384)) || g_130), 0xCEEF))) | p_22);
            /* g_130 counts down from 1. The loop stops early when g_168's target is non-zero, and
               otherwise finishes with g_130 at -1. */
            for (g_130 = 1; (g_130 >= 0); g_130 -= 1)
            { 
                if ((*g_168))
                    break;
            }
        }
        /* g_264 is an 8-bit unsigned, so -13 is stored as 243, which already exceeds 26. The loop
           leaves g_264 at 243 without running its body. */
        for (g_264 = (-13); (g_264 <= 26); g_264++)
        { 
            for (l_350 = 0; (l_350 <= 0); l_350 += 1)
            { 
                int i, j;
                /* l_350 is 0 inside this loop, so every index here names g_29[0][2]. A non-zero
                   value there stops the loop; otherwise g_168 is aimed at it and it receives the
                   guarded difference. */
                if (g_29[l_350][(l_350 + 2)])
                    break;
                (*g_167) = &g_29[l_350][(l_350 + 2)];
                g_29[l_350][(l_350 + 2)] = (safe_sub_func_int32_t_s_s((*l_28), 0xF225DDFB));
                if (p_22)
                    break;
            }
            for (g_195 = 0; (g_195 > 22); g_195 = safe_add_func_uint16_t_u_u(g_195, 9))
            { 
                return l_367[0];
            }
        }
        /* 0 >= 42 fails at the first test, leaving g_49 at 0. */
        for (g_49 = 0; (g_49 >= 42); g_49++)
        { 
            uint8_t l_378[1][2];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_378[i][j] = 246U;
            }
            /* Each pass XORs p_22 into *l_28, and l_378[0][0] keeps the low byte of the result. */
            l_378[0][0] = ((*l_28) ^= p_22);
        }
        /* l_350 starts at 24, so the equality with -5 is false at the first test. */
        for (l_350 = 24; (l_350 == (-5)); l_350 = safe_sub_func_uint16_t_u_u(l_350, 3))
        { 
            uint16_t l_381;
            int32_t * *l_384;
            int32_t * l_387[2];
            int32_t * *l_386;
            int i;
            l_381 = 65526U;
            l_384 = (void*)0;
            l_387[0] = &g_388;
            l_387[1] = &g_388;
            l_386 = &l_387[1];
            /* l_367[0] = 1 makes the || true without evaluating l_386 = l_385. 1 < p_22 gives 0 or
               1, and XOR with l_310 (0x75E5) gives 0x75E5 or 0x75E4, stored in l_389[1][0] and
               l_390[1][0]. 0x997E divided by either is 1, and 65526 < 1 is false, so g_29[0][0]
               becomes 0. */
            g_29[0][0] = (l_381 < (safe_div_func_uint16_t_u_u(0x997E, (l_390[1][0] = (l_389[1][0] = ((((l_367[0] = ((*l_28) = 1U)) || (l_384 == (l_386 = l_385))) < p_22) ^ l_310))))));
            /* Folds the value reached through g_168 into g_388. */
            g_388 ^= (**l_385);
        }
    }
    /* Paths that reach the end return p_22 converted to uint16_t. */
    return p_22;
}



/* Has several early returns, and the values it leaves in g_57, g_49, g_115, g_131 and g_33[1]
   depend on which exit is taken. l_262 is set only to 0, so the final exit returns 0. */
static uint32_t  func_38(int32_t  p_39)
{ 
    int16_t *l_78[3][3];
    uint16_t *l_88[4][4];
    uint16_t **l_87;
    int32_t l_113;
    int32_t l_114;
    uint32_t l_118;
    int32_t l_119;
    uint8_t l_262;
    int i, j;
    l_88[0][0] = (void*)0;
    l_88[0][1] = &g_33[3];
    l_88[0][2] = &g_33[3];
    l_88[0][3] = (void*)0;
    l_88[1][0] = &g_33[3];
    l_88[1][1] = (void*)0;
    l_88[1][2] = &g_33[0];
    l_88[1][3] = &g_33[3];
    l_88[2][0] = &g_33[3];
    l_88[2][1] = &g_33[0];
    l_88[2][2] = &g_33[3];
    l_88[2][3] = &g_33[3];
    l_88[3][0] = (void*)0;
    l_88[3][1] = &g_33[3];
    l_88[3][2] = &g_33[3];
    l_88[3][3] = &g_33[3];
    l_87 = &l_88[3][0];
    l_113 = 0;
    l_114 = (-4);
    l_118 = 0x53E4EB4C;
    l_119 = 0x799ADA34;
    l_262 = 0U;
    /* All nine l_78 entries point at g_15[1][1], so none is null and any two compare equal. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
            l_78[i][j] = &g_15[1][1];
    }
    /* l_78[1][1] is non-null, so the right side is 0 and the test holds only when g_33[1] was 0
       before the post-decrement. That decrement happens either way, so 65534 becomes 65533. */
    if (((g_33[1]--) == (l_78[1][1] == (void*)0)))
    { 
        return p_39;
    }
    else
    { 
        uint8_t l_84;
        uint8_t l_90;
        int32_t *l_111;
        int32_t *l_112[3];
        int i;
        l_84 = 0xE1;
        l_90 = 0xAF;
        l_111 = &g_57;
        for (i = 0; i < 3; i++)
            l_112[i] = (void*)0;
        /* If g_5[0][0] is non-zero, as its starting -8 is, the loop stops at once with g_49 = 0;
           otherwise g_49 ends at 15. */
        for (g_49 = 0; (g_49 <= 14); ++g_49)
        { 
            if (g_5[0][0])
                break;
        }
        /* g_57 starts at -15, not -17, so the body does not run and g_57 is left at -15. */
        for (g_57 = (-15); (g_57 == (-17)); --g_57)
        { 
            g_83[1][1] |= (l_78[0][0] != (p_39 , l_78[1][2]));
        }
        /* l_84 was set to 0xE1 above, so this test is false and the else arm runs. */
        if ((l_84 == 6U))
        { 
            int16_t l_100;
            int32_t l_105;
            l_100 = 0xD6E0;
            l_105 = 0x2F777BDF;
            for (g_49 = (-29); (g_49 <= 1); ++g_49)
            { 
                int32_t *l_89[4];
                int i;
                l_89[0] = (void*)0;
                l_89[1] = (void*)0;
                l_89[2] = (void*)0;
                l_89[3] = (void*)0;
                l_90 = ((((void*)0 != l_87) , (*l_87)) == &g_33[3]);
            }
            g_57 |= (((safe_mul_func_int16_t_s_s((p_39 < ((((((l_90 < (safe_sub_func_int32_t_s_s(((((~(safe_add_func_int32_t_s_s((g_2[1][2] , ((safe_mul_func_uint16_t_u_u(l_100, (safe_rshift_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u((l_105 = (g_83[1][1] & 0x5183)), l_100)) , 0x71C7), 6)))) , l_84)), 0xFB7A8BFC))) == 0x5587) ^ (-8)) < l_84), l_100))) , l_100) | g_15[0][0]) | g_83[1][1]) , &g_15[0][1]) != l_78[1][1])), p_39)) & (*g_27)) , p_39);
            return p_39;
        }
        else
        { 
            int32_t *l_109[3][3];
            int i, j;
            l_109[0][0] = &g_57;
            l_109[0][1] = &g_57;
            l_109[0][2] = &g_57;
            l_109[1][0] = &g_57;
            l_109[1][1] = &g_57;
            l_109[1][2] = &g_57;
            l_109[2][0] = &g_57;
            l_109[2][1] = &g_57;
            l_109[2][2] = &g_57;
            /* l_84 starts at 0 and 0 > 7 is false, so the body is skipped. */
            for (l_84 = 0; (l_84 > 7); l_84 = safe_add_func_uint32_t_u_u(l_84, 3))
            { 
                int32_t *l_108;
                int32_t **l_110[2][4];
                int i, j;
                l_108 = &g_57;
                l_110[0][0] = &l_109[2][2];
                l_110[0][1] = &l_109[2][2];
                l_110[0][2] = &l_109[2][2];
                l_110[0][3] = &l_109[2][2];
                l_110[1][0] = &l_109[2][2];
                l_110[1][1] = &l_109[2][2];
                l_110[1][2] = &l_109[2][2];
                l_110[1][3] = &l_109[2][2];
                (*l_108) ^= p_39;
                (*l_108) &= 0xB85C5578;
                l_109[2][1] = l_109[2][1];
            }
        }
        /* This is an 8-bit unsigned decrement: 5 becomes 4 on the first call, and 0 would wrap to
           255. */
        g_115--;
    }
    /* The comma yields l_119, which holds a non-zero constant, so this arm is taken. */
    if ((l_118 , l_119))
    { 
        uint8_t l_135[2][2];
        int i, j;
        l_135[0][0] = 0xBD;
        l_135[0][1] = 0xBD;
        l_135[1][0] = 0xBD;
        l_135[1][1] = 0xBD;
        /* g_49 counts down from 16 to 10 and ends at 9. In each pass the inner loop does not run
           because 0 <= -8 is false, and since l_138 is 2, l_114 takes g_5[0][0]. g_57 then has
           l_135[1][0] ORed in and is set to p_39. */
        for (g_49 = 16; (g_49 >= 10); --g_49)
        { 
            uint32_t l_138;
            int32_t *l_144;
            l_138 = 2U;
            l_144 = &g_57;
            for (g_57 = 0; (g_57 <= (-8)); g_57--)
            { 
                int32_t *l_124;
                int32_t *l_125;
                int32_t *l_126;
                int32_t *l_127;
                int32_t *l_128;
                int32_t *l_129[4][3];
                int i, j;
                l_124 = &l_114;
                l_125 = &l_114;
                l_126 = &l_114;
                l_127 = &l_114;
                l_128 = &l_114;
                l_129[0][0] = &g_57;
                l_129[0][1] = &g_2[0][1];
                l_129[0][2] = &g_57;
                l_129[1][0] = &g_5[0][0];
                l_129[1][1] = &g_5[0][0];
                l_129[1][2] = &g_5[0][0];
                l_129[2][0] = &g_57;
                l_129[2][1] = &g_2[0][1];
                l_129[2][2] = &g_57;
                l_129[3][0] = &g_5[0][0];
                l_129[3][1] = &g_5[0][0];
                l_129[3][2] = &g_5[0][0];
                --g_132;
                ++l_135[1][0];
                if (p_39)
                    break;
                if (l_118)
                    continue;
            }
            if (l_138)
            { 
                int32_t *l_139;
                l_139 = &l_114;
                (*l_139) = g_5[0][0];
            }
            else
            { 
                uint8_t *l_140;
                int16_t *l_143;
                int16_t **l_142;
                int16_t ***l_141;
                l_140 = &g_115;
                l_143 = &g_15[1][1];
                l_142 = &l_143;
                l_141 = &l_142;
                (*l_141) = ((l_140 == (void*)0) , (void*)0);
                return p_39;
            }
            (*l_144) |= l_135[1][0];
            (*l_144) = p_39;
        }
    }
    else
    { 
        int32_t *l_151[3][3];
        int16_t l_152;
        int32_t **l_153;
        int32_t **l_154;
        int32_t *l_155;
        uint8_t *l_204;
        int32_t l_247;
        int i, j;
        l_151[0][0] = &l_114;
        l_151[0][1] = &l_114;
        l_151[0][2] = &l_114;
        l_151[1][0] = &g_2[0][0];
        l_151[1][1] = &g_5[0][0];
        l_151[1][2] = &g_2[0][0];
        l_151[2][0] = &l_114;
        l_151[2][1] = &l_114;
        l_151[2][2] = &l_114;
        l_152 = 1;
        l_153 = (void*)0;
        l_154 = &l_151[2][1];
        l_155 = &g_57;
        l_204 = &g_115;
        /* The statement after this one sets g_57 from a chain in which a comma discards the
           multiplication, so the divisor is 0xE0FF3897. With a 32-bit uint32_t that quotient is 0
           or 1, and dividing it by 0xEE92 makes g_57 0. Along the way it sets g_131 to p_39, l_152
           to a comparison result, and l_151[2][1] to &l_114. */
        l_247 = 0x4BE17463;
        (*l_155) = (safe_div_func_uint16_t_u_u((safe_div_func_uint32_t_u_u(p_39, ((safe_mul_func_int16_t_s_s(((g_15[0][0] <= ((l_152 = (g_15[1][0] <= (g_131 = p_39))) , ((((*l_154) = &l_114) != &l_114) == p_39))) == g_130), g_15[0][1])) , 0xE0FF3897))), 0xEE92));
        /* The inner loop returns on its first pass, so with l_152 = 1 this yields g_83[2][1]. */
        for (l_152 = 1; (l_152 >= 0); l_152 -= 1)
        { 
            uint32_t l_156;
            uint16_t **l_178;
            l_156 = 0x2EC4757C;
            l_178 = &l_88[3][0];
            for (g_132 = 0; (g_132 <= 3); g_132 += 1)
            { 
                int i, j;
                l_156--;
                return g_83[(l_152 + 1)][l_152];
            }
            if ((g_159 != (void*)0))
            { 
                int i;
                return g_33[(l_152 + 2)];
            }
            else
            { 
                uint32_t l_175;
                l_175 = 4294967290U;
                (*l_155) &= p_39;
                (*l_155) |= ((safe_lshift_func_uint16_t_u_s(((((safe_sub_func_int32_t_s_s(p_39, (safe_mod_func_uint16_t_u_u((g_167 != &l_151[2][1]), (safe_rshift_func_uint16_t_u_u((safe_add_func_int32_t_s_s((safe_lshift_func_uint16_t_u_u((l_175 || ((safe_div_func_uint16_t_u_u((((void*)0 != l_178) == 0x06C0), p_39)) & 0x8275)), 1)), 3U)), p_39)))))) || l_114) && p_39) || 6), l_156)) || p_39);
                return l_156;
            }
        }
        /* Branches on the value reached through g_168, which kx_set_globals points at g_5[0][0]. */
        if ((*g_168))
        { 
            int32_t *l_193[3][1];
            uint32_t l_194[4][4];
            int16_t * l_199[4];
            int16_t l_201[4];
            int i, j;
            l_194[0][0] = 0xB63E7769;
            l_194[0][1] = 0xCC493F27;
            l_194[0][2] = 0xB63E7769;
            l_194[0][3] = 0xCC493F27;
            l_194[1][0] = 0xB63E7769;
            l_194[1][1] = 0xCC493F27;
            l_194[1][2] = 0xB63E7769;
            l_194[1][3] = 0xCC493F27;
            l_194[2][0] = 0xB63E7769;
            l_194[2][1] = 0xCC493F27;
            l_194[2][2] = 0xB63E7769;
            l_194[2][3] = 0xCC493F27;
            l_194[3][0] = 0xB63E7769;
            l_194[3][1] = 0xCC493F27;
            l_194[3][2] = 0xB63E7769;
            l_194[3][3] = 0xCC493F27;
            l_199[0] = &g_15[1][0];
            l_199[1] = &g_15[1][0];
            l_199[2] = &g_15[1][0];
            l_199[3] = &g_15[1][0];
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_193[i][j] = &g_2[1][2];
            }
            for (i = 0; i < 4; i++)
                l_201[i] = 9;
            if (((safe_div_func_uint32_t_u_u((safe_sub_func_uint32_t_u_u(((&g_74 != ((safe_add_func_uint32_t_u_u((((safe_rshift_func_int16_t_s_u((safe_add_func_int16_t_s_s(((((&l_152 == (void*)0) || (((0U ^ (safe_mul_func_uint16_t_u_u(((*l_155) != g_2[0][0]), (**l_154)))) , &l_114) == l_193[1][0])) && 0xAAD6EEDD) < p_39), l_113)), p_39)) | p_39) || 0U), 0x64F655B7)) , &g_74)) && l_194[3][3]), l_119)), g_195)) == p_39))
            { 
                uint16_t l_196[2][3];
                int i, j;
                l_196[0][0] = 65531U;
                l_196[0][1] = 0x2455;
                l_196[0][2] = 0x2455;
                l_196[1][0] = 65531U;
                l_196[1][1] = 0x2455;
                l_196[1][2] = 0x2455;
                /* Stores -7 in g_57, and records in l_196[1][1] whether p_39 differs from -7. */
                l_196[1][1] = (p_39 != ((*l_155) = (-7)));
            }
            else
            { 
                int16_t *l_197[2][4];
                int16_t **l_198;
                int32_t l_200;
                int i, j;
                l_198 = &g_27;
                l_200 = 0xEB179A86;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_197[i][j] = &g_131;
                }
                /* Repoints g_27 at g_131 through l_198, which changes what every later *g_27
                   reads. &g_131 differs from &g_15[1][0], so 0x9071 <= 1 is false, and l_201[3]
                   becomes 9 & l_200. */
                l_201[3] &= ((0x9071 <= (((*l_198) = l_197[1][1]) != l_199[2])) , l_200);
                return g_5[0][0];
            }
        }
        else
        { 
            uint8_t *l_206;
            uint8_t **l_205;
            int32_t l_213[3][1];
            int32_t *l_232;
            int16_t *l_239;
            int i, j;
            l_206 = (void*)0;
            l_205 = &l_206;
            l_232 = &g_5[0][0];
            l_239 = &g_15[1][1];
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_213[i][j] = 0xC069BDD2;
            }
            /* l_206 is first set to l_204 through l_205, so l_204 != l_204 is 0, and dividing 0
               gives 0 whatever g_57 holds. The && therefore skips its right side, including the
               update of l_213[0][0], and l_114 ends equal to 0 | p_39. */
            l_114 = (((safe_div_func_int16_t_s_s((l_204 != ((*l_205) = l_204)), g_57)) && ((p_39 , (safe_rshift_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u((l_213[0][0] ^= (g_132 & 65534U)), g_2[1][2])), (-1))), l_119))) == g_2[0][0])) | p_39);
            (*l_154) = (*g_167);
            /* l_114 is overwritten inside this condition before the branch is chosen. */
            if (((safe_mul_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(0xFF28, (l_114 = ((0xCDCD6FD7 ^ (safe_unary_minus_func_int16_t_s((((safe_mul_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(((((l_114 != p_39) | ((~(safe_mod_func_uint32_t_u_u((((safe_rshift_func_int16_t_s_s((**l_154), l_119)) , l_232) != (void*)0), p_39))) ^ (*g_27))) != (**l_154)) , p_39), p_39)) == 0x1DD1), 0U)) == (**g_167)), (*g_27))) <= 1), (*l_232))) <= 0U) , 0xA848)))) && 65535U)))), p_39)) >= (*g_27)))
            { 
                uint32_t l_242;
                l_242 = 4294967295U;
                /* l_113 is 0, so g_57 and l_114 both become 1 if g_5[0][0] is non-zero, and 0
                   otherwise. */
                l_114 = ((*l_155) = ((*l_232) != l_113));
                /* A non-zero p_39 jumps into the else arm at lbl_248, skipping the stores to g_168
                   and l_151[2][1]. */
                if (p_39)
                    goto lbl_248;
                (*l_154) = ((*g_167) = ((safe_mod_func_uint16_t_u_u(p_39, (safe_add_func_int32_t_s_s((safe_div_func_uint16_t_u_u((l_239 != ((p_39 , (g_195 & (((safe_mul_func_uint16_t_u_u(g_132, l_242)) | l_118) ^ p_39))) , (void*)0)), (*g_27))), g_33[3])))) , (*g_167)));
            }
            else
            { 
lbl_248:
                /* The comma discards the multiplication, so the subtrahend is 0x445D. l_247
                   records whether g_57 equals the guarded 16-bit difference of g_5[0][0] and
                   0x445D. */
                l_247 = ((*l_155) == (safe_sub_func_int16_t_s_s((*l_232), ((safe_mul_func_int16_t_s_s(p_39, (p_39 < p_39))) , 0x445D))));
                return p_39;
            }
            (*l_155) = (safe_mul_func_int16_t_s_s((*g_27), (((safe_add_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_u(((safe_mod_func_int32_t_s_s(((safe_mod_func_uint16_t_u_u((*l_232), p_39)) || (p_39 != (~(safe_add_func_int32_t_s_s((p_39 <= (*l_232)), 0x11DFB01F))))), (**g_167))) , p_39), (**l_154))) , p_39), (*l_232))) , p_39) , g_5[0][0])));
        }
    }
    return l_262;
}



/* Works only on g_57, g_49 and g_74, and returns g_57 narrowed to int16_t. */
static int16_t  func_42(int16_t * p_43, uint32_t  p_44, int16_t  p_45, int32_t  p_46)
{ 
    uint16_t *l_53;
    uint16_t *l_54;
    uint16_t **l_55;
    int32_t *l_56;
    uint8_t *l_64;
    uint8_t **l_65;
    uint8_t *l_67;
    uint8_t **l_66;
    uint8_t *l_73;
    uint8_t **l_72[1];
    int32_t l_75;
    int i;
    l_53 = &g_33[1];
    l_54 = (void*)0;
    l_55 = &l_54;
    l_56 = &g_57;
    l_64 = &g_49;
    l_65 = (void*)0;
    l_67 = &g_49;
    l_66 = &l_67;
    l_73 = (void*)0;
    l_75 = 0xC01CF56E;
    /* The statement after this loop sets l_54 to a null pointer through l_55. &g_33[1] is not
       null, so g_57 is ORed with 0 and keeps its value. */
    for (i = 0; i < 1; i++)
        l_72[i] = &l_73;
    (*l_56) |= (l_53 == ((*l_55) = l_54));
    /* 0x5823 is non-zero, so !(0x5823 | x) is 0 for every x and l_75 keeps 0xC01CF56E. The
       statement matters for what it stores along the way: &g_49 into both g_74 and, through l_66,
       l_67. */
    l_75 ^= (!(0x5823 | (((((g_74 = ((safe_div_func_uint16_t_u_u((+(safe_add_func_uint16_t_u_u(((((l_64 != ((*l_66) = &g_49)) && (safe_lshift_func_uint16_t_u_s((*l_56), 8))) != (safe_rshift_func_uint16_t_u_s(((void*)0 != &l_53), (*l_56)))) != g_2[1][0]), (-7)))), (*l_56))) , &g_49)) != &g_49) | g_49) , (*l_66)) != (void*)0)));
    return (*l_56);
}





/* Gives every global declared above its starting value, and has to run before anything reads them. */
static void kx_set_globals(void)
{
    g_2[0][0] = 6;
    g_2[0][1] = 0x8BBCA631;
    g_2[0][2] = 6;
    g_2[1][0] = 6;
    g_2[1][1] = 0x8BBCA631;
    g_2[1][2] = 6;
    g_5[0][0] = (-8);
    g_5[0][1] = 0xA624CDB8;
    g_5[0][2] = (-8);
    g_5[1][0] = (-8);
    g_5[1][1] = 0xA624CDB8;
    g_5[1][2] = (-8);
    g_5[2][0] = (-8);
    g_5[2][1] = 0xA624CDB8;
    g_5[2][2] = (-8);
    g_15[0][0] = 0x383C;
    g_15[0][1] = 0x383C;
    g_15[1][0] = 0x383C;
    g_15[1][1] = 0x383C;
    g_18 = 0xC9A130DF;
    g_27 = &g_15[0][1];
    g_29[0][0] = (-1);
    g_29[0][1] = (-1);
    g_29[0][2] = (-1);
    g_33[0] = 65534U;
    g_33[1] = 65534U;
    g_33[2] = 65534U;
    g_33[3] = 65534U;
    g_49 = 4U;
    g_57 = 0x8D7E942F;
    g_74 = (void*)0;
    g_83[0][0] = 4294967291U;
    g_83[0][1] = 4294967291U;
    g_83[1][0] = 4294967291U;
    g_83[1][1] = 4294967291U;
    g_83[2][0] = 4294967291U;
    g_83[2][1] = 4294967291U;
    g_115 = 5U;
    g_130 = (-9);
    g_131 = 1;
    g_132 = 0U;
    g_160[0][0] = (void*)0;
    g_160[0][1] = (void*)0;
    g_160[0][2] = (void*)0;
    g_160[0][3] = (void*)0;
    g_159 = &g_160[0][3];
    /* g_168 needs a valid target here, because the routines dereference *g_168 and **g_167 without
       checking. */
    g_168 = &g_5[0][0];
    g_167 = &g_168;
    g_195 = 0xD0072B36;
    g_264 = 0xE9;
    g_276[0][0] = (void*)0;
    g_276[0][1] = (void*)0;
    g_276[1][0] = (void*)0;
    g_276[1][1] = (void*)0;
    g_276[2][0] = (void*)0;
    g_276[2][1] = (void*)0;
    g_388 = 0x3CE66FDB;
    g_391 = 0U;
    g_413[0] = (void*)0;
    g_412 = &g_413[0];
    g_411 = &g_412;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* The order matters. Globals get their values first, stdout is routed next so printf works on
       AVR, and the table and register are prepared before any hashing. func_1 runs before the
       globals are hashed, so its changes, such as g_2[0][0] = 10, reach the checksum. */
    kx_set_globals();
    /* print_hash_value stays 0, so none of the index lines below are printed and only the checksum
       line appears. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* Its return value is discarded. */
    func_1();
    /* Values are hashed in this fixed order, arrays row by row, and swapping any two calls changes
       the final checksum. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            /* Entries such as -8 are converted to uint32_t, so each one feeds F8 FF FF FF into the
               register. */
            transparent_crc(g_5[i][j], "g_5[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_15[i][j], "g_15[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* Each scalar takes one call and four bytes, even the 8- and 16-bit globals, whose upper bytes
       are zeros or sign copies. */
    transparent_crc(g_18, "g_18", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_29[i][j], "g_29[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_33[i], "g_33[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_83[i][j], "g_83[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_115, "g_115", print_hash_value);
    transparent_crc(g_130, "g_130", print_hash_value);
    transparent_crc(g_131, "g_131", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_195, "g_195", print_hash_value);
    transparent_crc(g_264, "g_264", print_hash_value);
    transparent_crc(g_388, "g_388", print_hash_value);
    transparent_crc(g_391, "g_391", print_hash_value);
    /* Inverting the register completes the CRC; print_hash_value is passed along but does not
       change the output. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
