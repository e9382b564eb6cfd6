/* csmith seed 20, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Exercises a full set of guarded arithmetic helpers and deep pointer chains, then prints a CRC-32
   of the integer globals. main sets every global, including the pointer chains, builds the CRC
   table and calls func_1. func_1 fills only its own locals and returns g_8 narrowed to uint8_t, so
   the hashed values are those kx_set_globals stores. func_16 calls func_19, and func_2 and func_19
   write through chains such as g_100 -> g_101 and g_184 -> g_185[0], which reach g_24[0] and g_186
   after setup. Each safe_ helper returns its first operand wherever the operation would be
   undefined or overflow. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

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
    /* Presetting the register to all ones here means crc32_gentab has to run before the first
       transparent_crc. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Table-driven step: the register's low byte xored with b picks the entry, which is xored into
       the register shifted right by one byte. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Least significant byte first: g_24[0] = -1 is fed as four 0xFF bytes. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts go off before sleeping, so the core stays halted after the checksum line. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 when both operands share a sign and the sum would leave -32768..32767. For
       example, 30000 + 5000 fails 30000 > 32767 - 5000 = 27767 and yields 30000. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same guard at the 32-bit limits: 2147483647L + 1 returns 2147483647L. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* No guard is needed, because unsigned addition wraps instead of overflowing. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor and -32768 / -1, whose quotient does not fit, both return si1. Otherwise C's
       truncating division applies, so -7 / 2 gives -3. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same refusals at 32 bits: x / 0 and -2147483648 / -1 return x. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Only a zero divisor is refused: 9 / 0 returns 9. */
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
    /* Negative operands, counts outside 0..15 and any left above 32767 >> right return left. For
       example, left 0x0100 with right 7 exceeds 32767 >> 7 = 255, so 0x0100 comes back. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* With an unsigned count only the upper bound on right needs checking. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* The bound 65535U >> right keeps the result within 16 bits: left 0x0300 with right 8 exceeds
       0xFF and is returned unchanged. The cast keeps the shift unsigned. */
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

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    /* Same refusals as division: x % 0 and -32768 % -1 return x. Otherwise the remainder takes the
       dividend's sign, so -7 % 2 is -1. */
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
    /* Only a zero divisor is refused, returning si1. */
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each sign case divides the limit by one factor and compares it with the other, so overflow
       is detected before multiplying. For 200 * 200, 32767 / 200 = 163 and 200 > 163, so 200 is
       returned. */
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
    /* Both factors are cast to unsigned int first, so the product is formed in unsigned
       arithmetic. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left is returned unshifted, because right-shifting a negative value is
       implementation-defined. */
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
    /* si1 - si2 can pass 32767 only when si2 is negative, and fall below -32768 only when si2 is
       positive. For example, -32000 - 1000 is refused because -32000 < -32768 + 1000 = -31768. */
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
    /* Unsigned subtraction wraps, so no guard is needed. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    /* Unsigned negation wraps, so 1 becomes the all-ones value and 0 stays 0. */
    return -si;
}








static uint32_t g_8;
static int32_t g_24[1];
static uint8_t g_28;
static uint16_t g_37;
static uint16_t g_39;
static int16_t g_46;
static int32_t g_47;
static uint8_t g_74;
static int32_t *g_80;
static int32_t **g_79[3][2];
/* Set to &g_79[1][1] at setup, so ***g_78 reaches g_24[0] through g_80; func_2 and func_19 assign
   through it and through g_77. */
static int32_t ***g_78;
static int32_t **** g_77;
static int32_t *g_101;
/* Holds &g_101, and only kx_set_globals assigns g_100 itself. **g_100 therefore names whatever
   g_101 currently points at, g_24[0] after setup. */
static int32_t ** g_100;
static int32_t ** *g_99;
static uint32_t g_170;
static int32_t g_186;
static int32_t * g_185[1];
/* Holds &g_185[0], which holds &g_186, and no code in this file reassigns either, so every write
   through **g_184 lands in g_186. */
static int32_t * *g_184;
static uint32_t g_210;
static uint8_t g_219;
static int32_t **g_239;
static int32_t ***g_238;
static int32_t ****g_237;
static int32_t *****g_236[1][3];
static uint32_t g_250;
static uint16_t *g_349[2];
/* Every entry holds &g_349[0], which points at g_37. */
static uint16_t **g_348[4][4];
static uint32_t g_458[1];
static int16_t g_513;



static uint8_t  func_1(void);
static int32_t  func_2(uint32_t  p_3, uint16_t  p_4, int32_t  p_5, uint32_t  p_6, uint16_t  p_7);
static int32_t  func_16(uint32_t  p_17, int32_t  p_18);
static uint16_t  func_19(uint8_t  p_20);




/* Fills only locals and returns g_8 converted to uint8_t, the low byte 0x07 of the value setup
   gives it. */
static uint8_t  func_1(void)
{ 
    uint32_t l_9[3][4];
    uint32_t l_510;
    int32_t l_533[4][1];
    uint16_t *l_539[3];
    int32_t **l_548[1];
    int16_t l_555[2];
    uint32_t l_559;
    int32_t ****l_564;
    int32_t *****l_563[1][1];
    int32_t *l_571;
    int i, j;
    l_9[0][0] = 0xC8D3C891;
    l_9[0][1] = 4294967290U;
    l_9[0][2] = 0xC8D3C891;
    l_9[0][3] = 0xC8D3C891;
    l_9[1][0] = 4294967290U;
    l_9[1][1] = 4294967290U;
    l_9[1][2] = 4294967295U;
    l_9[1][3] = 4294967290U;
    l_9[2][0] = 4294967290U;
    l_9[2][1] = 0xC8D3C891;
    l_9[2][2] = 0xC8D3C891;
    l_9[2][3] = 4294967290U;
    l_510 = 0x4F6651F0;
    l_559 = 4294967295U;
    l_564 = &g_78;
    l_571 = (void*)0;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_533[i][j] = 0xBE36FA56;
    }
    for (i = 0; i < 3; i++)
        l_539[i] = (void*)0;
    for (i = 0; i < 1; i++)
        l_548[i] = &g_101;
    for (i = 0; i < 2; i++)
        l_555[i] = 0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_563[i][j] = &l_564;
    }
    return g_8;
}



/* Branches on g_250, then ends in a loop that repoints g_101 at g_24[g_74] and returns that int. */
static int32_t  func_2(uint32_t  p_3, uint16_t  p_4, int32_t  p_5, uint32_t  p_6, uint16_t  p_7)
{ 
    int32_t *l_274[3][4];
    int32_t **l_283;
    uint16_t *l_294;
    uint16_t *l_297;
    int32_t *l_340;
    uint16_t **l_353;
    int32_t l_354;
    int32_t l_373[2][2];
    int16_t l_392;
    int32_t *l_402;
    uint32_t l_405;
    uint8_t l_408;
    int32_t l_426;
    int32_t l_469;
    int i, j;
    l_274[0][0] = &g_47;
    l_274[0][1] = &g_47;
    l_274[0][2] = &g_47;
    l_274[0][3] = &g_47;
    l_274[1][0] = &g_47;
    l_274[1][1] = &g_47;
    l_274[1][2] = &g_47;
    l_274[1][3] = &g_47;
    l_274[2][0] = &g_47;
    l_274[2][1] = &g_47;
    l_274[2][2] = &g_47;
    l_274[2][3] = &g_47;
    l_283 = (void*)0;
    l_294 = (void*)0;
    l_297 = &g_39;
    l_340 = &g_24[0];
    l_353 = &l_297;
    l_354 = 0;
    l_392 = (-10);
    l_402 = (void*)0;
    l_405 = 0xA6AE48DF;
    l_408 = 0U;
    l_426 = 0;
    l_469 = 0xDF0D1874;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_373[i][j] = (-1);
    }
    /* g_250 is 6 after kx_set_globals, and no code in this file writes it, so under that setup
       this first branch is taken. */
    if (g_250)
    { 
        uint8_t l_253;
        int32_t **l_275;
        int32_t **l_276;
        int32_t l_284;
        int16_t *l_285;
        int16_t *l_286;
        int32_t l_287;
        l_253 = 0x5A;
        l_275 = (void*)0;
        l_276 = &l_274[2][0];
        l_284 = (-1);
        l_285 = (void*)0;
        l_286 = &g_46;
        l_287 = 1;
        /* g_47 starts at -2 and moves by 2 through a uint32_t subtraction until it equals -20. The
           store below puts safe_div(1, 0x51773A40) = 0 into *g_101, because a 0-or-1 value
           compared with 0x355910F3 is 1, so the break test reads 0. */
        for (g_47 = (-2); (g_47 != (-20)); g_47 = safe_sub_func_uint32_t_u_u(g_47, 2))
        { 
            l_253++;
            (**g_100) = (safe_div_func_uint32_t_u_u((((safe_sub_func_int32_t_s_s((safe_add_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((l_253 || 0x486EB961), (safe_div_func_int16_t_s_s(1, p_7)))), (safe_div_func_uint32_t_u_u(((safe_div_func_int32_t_s_s(p_6, g_170)) >= g_37), p_4)))), g_8)) <= 1) <= 0x355910F3), 0x51773A40));
            if ((*g_101))
                break;
        }
        /* (*l_276) = l_274[0][2] stores &g_47 in l_274[2][0]; comparing it with null gives 0, and
           that 0 is written to g_186. The && leaves 0 or 1 in g_46, and shifting that right by 11
           gives 0, so l_287 ends 0. */
        l_287 = (safe_rshift_func_int16_t_s_u(((*l_286) = ((safe_mod_func_uint32_t_u_u(((g_46 , (((**g_184) = (((*l_276) = l_274[0][2]) == (void*)0)) , 0xE038)) | (safe_rshift_func_int16_t_s_u((safe_unary_minus_func_uint32_t_u((((safe_div_func_uint16_t_u_u(((+(((0 <= 0x8481) , (void*)0) != l_283)) , p_7), 1U)) , p_4) != p_3))), 11))), l_284)) && p_4)), 11));
    }
    else
    { 
        uint16_t *l_295;
        uint16_t **l_296[2];
        int32_t l_298;
        uint32_t *l_331[2];
        int16_t l_333;
        uint8_t l_368;
        int32_t *l_375[3];
        int32_t ***l_393;
        int i;
        l_295 = (void*)0;
        l_298 = 0x65D163BB;
        l_333 = 0xF267;
        l_368 = 253U;
        l_393 = &g_79[1][1];
        for (i = 0; i < 2; i++)
            l_296[i] = (void*)0;
        for (i = 0; i < 2; i++)
            l_331[i] = &g_210;
        for (i = 0; i < 3; i++)
            l_375[i] = &l_354;
        /* The comma discards the xor of the two shifts, so the compared value is (null != null) =
           0. Since 0 > 0x65D163BB is false, the else part runs with p_4 now 65535 and l_294 and
           l_297 null. */
        if (((((safe_rshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(g_37, 9)), (p_4 = 65535U))) ^ (safe_rshift_func_uint16_t_u_u(p_3, 4))) , ((l_294 = (void*)0) != (l_297 = l_295))) > l_298))
        { 
            uint16_t l_310;
            int32_t l_318;
            int32_t ***l_320;
            l_310 = 5U;
            l_318 = 0x38DF0797;
            l_320 = &g_79[1][1];
            for (g_8 = (-16); (g_8 > 23); g_8 = safe_add_func_uint16_t_u_u(g_8, 5))
            { 
                uint16_t l_317;
                int16_t *l_319;
                int32_t l_321;
                l_317 = 0xD6CC;
                l_319 = &g_46;
                l_321 = (-8);
                /* p_4 was set to 65535 by the branch test, so this break fires on the first pass. */
                if (p_4)
                    break;
                (**g_100) = (p_4 , ((**g_184) = l_298));
                l_321 |= ((((((*g_77) == ((!((safe_rshift_func_uint16_t_u_s((safe_add_func_uint16_t_u_u((((*l_319) = (((((p_3 || (safe_add_func_uint16_t_u_u(((l_310 = (safe_lshift_func_int16_t_s_s(g_24[0], 12))) == 0xF358D3A4), (safe_lshift_func_int16_t_s_u((safe_div_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(0x025D, 0x11D7)), 0x3AA0)), 6))))) , (void*)0) == (*g_238)) , l_317) | l_318)) <= l_318), 0x7D91)), p_7)) != l_317)) , l_320)) <= p_7) , p_7) != 0xA02D) < 65528U);
            }
        }
        else
        { 
            uint8_t *l_329;
            uint32_t *l_330;
            int32_t *l_341;
            int16_t *l_350;
            int16_t *l_351;
            int16_t *l_352[4];
            int32_t l_391;
            int i;
            l_329 = &g_28;
            l_330 = &g_210;
            l_341 = &g_24[0];
            l_350 = (void*)0;
            l_351 = &g_46;
            l_352[0] = &l_333;
            l_352[1] = &l_333;
            l_352[2] = &l_333;
            l_352[3] = &l_333;
            l_391 = 2;
            (**g_184) &= (((+(safe_rshift_func_uint16_t_u_s((((((*g_101) = 1) , (safe_rshift_func_uint16_t_u_s((&p_6 != (((*l_330) = (((&l_294 == &l_297) == (((*l_329) = (safe_sub_func_int32_t_s_s(((0x0089 != g_210) && g_24[0]), 0x01290865))) , 1U)) <= g_47)) , l_331[1])), g_37))) >= 65535U) == (-10)), p_7))) , 4294967295U) <= p_5);
/* Target of the goto below; each entry resets g_37 to 0 and reruns the loop. */
lbl_339:
            /* Each pass clears the int that **g_100 names and ors that 0 into l_333. It then
               points g_78 at local l_283, so later ***g_78 accesses go through that local. g_37
               leaves at 3. */
            for (g_37 = 0; (g_37 <= 2); g_37 += 1)
            { 
                int32_t *** l_334[1][2];
                int i, j;
                l_334[0][0] = &l_283;
                l_334[0][1] = &l_283;
                l_333 |= (+((**g_100) &= 0));
                (*g_77) = l_334[0][1];
            }
            /* The pre-decrement brings g_37 from 3 to 2, so the test is the uint16 product 2 *
               p_5. */
            if ((safe_mul_func_uint16_t_u_u((--g_37), p_5)))
            { 
                if (p_5)
                    goto lbl_339;
                /* Both l_341 and g_101 end up at g_24[0], so **g_100 names g_24[0] again. */
                l_341 = ((*g_100) = l_340);
            }
            else
            { 
                (*g_100) = l_330;
            }
            /* g_348[3][2] holds &g_349[0] from setup, so comparing it with the address of local
               l_297 gives 0. g_46 is anded with that 0, and l_298 is xored with it and left
               unchanged. */
            if (((safe_rshift_func_int16_t_s_u((safe_rshift_func_int16_t_s_s(p_6, (safe_mul_func_int16_t_s_s((*l_340), (l_298 ^= ((*l_351) &= (&l_297 == g_348[3][2]))))))), ((l_353 = &l_295) != (void*)0))) | p_6))
            { 
                uint32_t l_355;
                int32_t l_371;
                int32_t l_372;
                uint8_t l_374;
                l_355 = 0xFB654587;
                l_371 = 1;
                l_372 = 8;
                l_374 = 0x1A;
                l_355--;
                /* g_46 receives a comparison result of 0 or 1, so 65533U < g_46 is false, and
                   safe_add(0, 0x1A) makes l_298 xor with 0x1A. Along the way l_371 ^= g_186 feeds
                   l_372, and the shift result is stored both in g_24[0] through l_340 and in p_4. */
                l_298 ^= (safe_add_func_int32_t_s_s((65533U < ((*l_351) = (l_333 > (safe_rshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(((safe_mul_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(0x0319, (p_4 = ((*l_340) = (l_368 , (safe_lshift_func_int16_t_s_s((((l_372 = (l_371 ^= g_186)) && 0xAD85) , p_5), 14))))))), p_7)) && (*l_341)), l_373[0][1])), l_333))))), l_374));
                l_375[0] = &l_372;
            }
            else
            { 
                (**g_184) ^= (((0xC095B8E1 & (*l_340)) != (safe_mod_func_uint32_t_u_u((safe_mul_func_int16_t_s_s(((1 | (safe_div_func_uint16_t_u_u((+(safe_mod_func_int32_t_s_s((l_391 = (safe_add_func_int16_t_s_s((*l_341), ((safe_sub_func_uint16_t_u_u((++p_7), g_28)) | p_6)))), g_24[0]))), (*l_341)))) && (*l_341)), 0xF816)), g_74))) || l_392);
                (*g_77) = l_393;
            }
        }
    }
    /* g_74 takes only the value 0. The inner loop returns on its first pass with g_39 = 0, after
       pointing g_101 at g_24[0]. */
    for (g_74 = 0; (g_74 <= 0); g_74 += 1)
    { 
        int16_t *l_394[3];
        uint8_t *l_397;
        int32_t *l_406;
        int32_t l_419;
        int32_t l_422;
        int32_t l_424;
        int32_t l_425;
        uint8_t l_428;
        uint16_t **l_491;
        uint8_t l_494;
        uint32_t l_506[2][4];
        int i, j;
        l_397 = &g_28;
        l_406 = (void*)0;
        l_419 = 0xE54A733B;
        l_422 = (-10);
        l_424 = 4;
        l_425 = 0x82A610AD;
        l_428 = 248U;
        l_491 = (void*)0;
        l_494 = 251U;
        for (i = 0; i < 3; i++)
            l_394[i] = &l_392;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_506[i][j] = 0U;
        }
        for (g_39 = 0; (g_39 <= 1); g_39 += 1)
        { 
            int i;
            (*g_100) = &g_24[g_74];
            return g_24[g_74];
        }
    }
    return (*l_340);
}



/* Calls func_19 only for its effects, then stores p_18 through g_101. func_19 gets 1 when the
   uint16 sum 0xAF0A + p_17 equals g_8, else 0. Afterwards g_186 is ored with the unsigned sum of
   g_8 and p_18. */
static int32_t  func_16(uint32_t  p_17, int32_t  p_18)
{ 
    int16_t l_245;
    int32_t l_246;
    l_245 = 0xDF93;
    l_246 = (-6);
    (*g_101) = (func_19(((safe_add_func_uint16_t_u_u(0xAF0A, p_17)) == g_8)) , p_18);
    l_246 = l_245;
    (**g_184) |= (+(safe_add_func_uint16_t_u_u(g_8, p_18)));
    return l_246;
}



/* Decrements g_28 at lbl_90 and picks a block by the result. The locals form their own chains:
   every l_98 entry points at l_49, which points at l_27[1], and l_175 and l_174 point at those. */
static uint16_t  func_19(uint8_t  p_20)
{ 
    int32_t *l_23;
    int32_t *l_25;
    int32_t l_26[3][4];
    int32_t *l_27[2];
    int32_t **l_49;
    int32_t ** *l_48;
    uint8_t l_83;
    int32_t ***l_98[4][2];
    int16_t *l_155;
    int32_t *** *l_175;
    int32_t *** **l_174;
    int i, j;
    l_23 = &g_24[0];
    l_25 = &g_24[0];
    l_26[0][0] = 0;
    l_26[0][1] = 0;
    l_26[0][2] = 0;
    l_26[0][3] = 0;
    l_26[1][0] = 0;
    l_26[1][1] = 0;
    l_26[1][2] = 0;
    l_26[1][3] = 0;
    l_26[2][0] = 0;
    l_26[2][1] = 0;
    l_26[2][2] = 0;
    l_26[2][3] = 0;
    l_49 = &l_27[1];
    l_48 = &l_49;
    l_83 = 0xC0;
    l_98[0][0] = &l_49;
    l_98[0][1] = &l_49;
    l_98[1][0] = &l_49;
    l_98[1][1] = &l_49;
    l_98[2][0] = &l_49;
    l_98[2][1] = &l_49;
    l_98[3][0] = &l_49;
    l_98[3][1] = &l_49;
    l_155 = &g_46;
    l_175 = &l_98[1][0];
    l_174 = &l_175;
    for (i = 0; i < 2; i++)
        l_27[i] = (void*)0;
/* Also reached by the goto in the else block; g_28 is decremented on every entry, and an unsigned
   char at 0 wraps to its maximum. */
lbl_90:
    --g_28;
    if (g_28)
    { 
        int32_t *l_40;
        int32_t l_68[2];
        int32_t ****l_84;
        int32_t *****l_85;
        int i;
        l_40 = &l_26[1][3];
        l_84 = (void*)0;
        l_85 = &l_84;
        for (i = 0; i < 2; i++)
            l_68[i] = 0x7A9F6563;
        /* g_28 is set to 0 and 0 > 46 is false, so the body is skipped and g_28 leaves this loop
           as 0. */
        for (g_28 = 0; (g_28 > 46); g_28 = safe_add_func_uint16_t_u_u(g_28, 1))
        { 
            uint32_t l_35;
            int32_t l_52;
            int32_t l_70;
            int32_t l_71;
            int32_t l_73;
            l_35 = 0x01C8D535;
            l_52 = 0x3B72B46F;
            l_70 = (-10);
            l_71 = 0xA8756374;
            l_73 = 0xECF3843C;
            for (p_20 = 0; (p_20 <= 2); p_20 += 1)
            { 
                uint16_t *l_36;
                uint16_t *l_38;
                int32_t **l_41;
                int32_t **l_42;
                int32_t **l_43;
                int16_t *l_44;
                int16_t *l_45;
                int32_t * **l_58;
                int32_t * ***l_57;
                int i, j;
                l_36 = &g_37;
                l_38 = &g_39;
                l_41 = (void*)0;
                l_42 = &l_23;
                l_43 = &l_27[1];
                l_44 = (void*)0;
                l_45 = &g_46;
                l_58 = (void*)0;
                l_57 = &l_58;
                /* Stores l_35 into g_37 and g_39, points l_23 at l_26[1][3] and l_27[1] at
                   g_24[0]. It sets g_46 and g_47 to the comparison of those two addresses, which
                   is 0 because a local's address differs from &g_24[0]. */
                l_26[p_20][p_20] = (safe_mul_func_uint16_t_u_u(((*l_38) = ((*l_36) = l_35)), (((p_20 > ((g_47 = ((*l_45) = (((*l_42) = l_40) == ((*l_43) = &g_24[0])))) ^ p_20)) & 0U) < 0xD497)));
                (*l_57) = ((((&l_43 == l_48) ^ (safe_add_func_int16_t_s_s((l_52 |= (0xA798 < 0x49C9)), (((safe_sub_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(p_20, g_37)), (**l_42))) , g_37) || g_37)))) <= g_24[0]) , (void*)0);
                /* Returns on the first pass, so p_20 is 0 above and the diagonal write hits
                   l_26[0][0]. */
                return g_46;
            }
            if (p_20)
                break;
            if ((*l_40))
            { 
                int32_t *l_59;
                int32_t ***l_67;
                int32_t ****l_66;
                l_59 = &l_26[2][1];
                l_67 = &l_49;
                l_66 = &l_67;
                (*l_40) ^= 0x28F0FC5A;
                (*l_40) = (l_59 != l_40);
                (*l_40) &= (safe_sub_func_int16_t_s_s(((((safe_sub_func_uint16_t_u_u((4294967295U && ((safe_mod_func_uint32_t_u_u(0xC853D3C4, g_39)) , g_47)), (l_66 == (void*)0))) , g_24[0]) == g_47) | 0x721C), g_47));
            }
            else
            { 
                int16_t l_69;
                int32_t l_72;
                int32_t ****l_82[4][2];
                int32_t *****l_81;
                int i, j;
                l_69 = 1;
                l_72 = 0x75996E24;
                l_82[0][0] = &g_78;
                l_82[0][1] = &g_78;
                l_82[1][0] = &g_78;
                l_82[1][1] = &g_78;
                l_82[2][0] = &g_78;
                l_82[2][1] = &g_78;
                l_82[3][0] = &g_78;
                l_82[3][1] = &g_78;
                l_81 = &l_82[1][1];
                (**l_48) = (*l_49);
                ++g_74;
                (*l_81) = g_77;
            }
            if (l_83)
                continue;
        }
        (*l_85) = l_84;
        (***g_78) &= (g_47 || (safe_lshift_func_uint16_t_u_u((p_20 < ((safe_mul_func_int16_t_s_s(0xAD64, 0xC7F1)) , 0x9195F91B)), 0)));
    }
    else
    { 
        /* Runs when the decrement leaves g_28 at 0. */
        uint32_t l_102[3];
        int16_t l_124;
        int32_t l_125;
        int32_t l_126[2][4];
        int16_t l_127;
        int32_t l_134;
        uint16_t *l_162;
        uint32_t *l_169;
        int32_t l_171[4];
        int32_t ****l_173;
        int32_t *****l_172;
        int i, j;
        l_124 = 0x8560;
        l_125 = (-1);
        l_126[0][0] = 0x988067FC;
        l_126[0][1] = 0x988067FC;
        l_126[0][2] = 0x94463E91;
        l_126[0][3] = 0x988067FC;
        l_126[1][0] = 0x988067FC;
        l_126[1][1] = 1;
        l_126[1][2] = 1;
        l_126[1][3] = 0x988067FC;
        l_127 = 0x48EC;
        l_134 = 9;
        l_162 = &g_39;
        l_169 = &g_170;
        l_171[0] = (-1);
        l_171[1] = (-1);
        l_171[2] = (-1);
        l_171[3] = (-1);
        l_173 = &g_78;
        l_172 = &l_173;
        for (i = 0; i < 3; i++)
            l_102[i] = 4294967295U;
        for (g_39 = 0; (g_39 <= 1); g_39 += 1)
        { 
            int32_t ***l_97;
            int32_t l_129;
            int32_t l_131;
            int32_t l_133[3];
            int32_t l_135;
            uint8_t l_136;
            int32_t ****l_148;
            int32_t *****l_147;
            int32_t * **l_150[3];
            int32_t * ***l_149;
            int32_t * ****l_151;
            int i;
            l_97 = &l_49;
            l_129 = (-6);
            l_131 = 0xE62397AF;
            l_135 = (-5);
            l_136 = 0xE1;
            l_148 = &l_98[1][1];
            l_147 = &l_148;
            l_149 = &l_150[2];
            l_151 = &l_149;
            for (i = 0; i < 3; i++)
                l_133[i] = 1;
            for (i = 0; i < 3; i++)
                l_150[i] = (void*)0;
            /* g_37 stays within 0..1, inside l_27's two entries; the loop leaves g_37 at 2 unless
               a nonzero p_20 breaks it at 0. */
            for (g_37 = 0; (g_37 <= 1); g_37 += 1)
            { 
                int i;
                l_27[g_37] = l_27[g_37];
                if (p_20)
                    break;
            }
            if (g_28)
                goto lbl_90;
            /* Both l_98[1][0] and g_99 are set to l_97 (&l_49), so the equality is 1 and l_102[2]
               flips between 0xFFFFFFFF and 0xFFFFFFFE. From here **g_99 names l_27[1]. */
            if ((((safe_rshift_func_int16_t_s_s((safe_div_func_int16_t_s_s(p_20, (safe_lshift_func_uint16_t_u_u(((l_102[2] ^= ((l_98[1][0] = l_97) == (g_99 = l_97))) ^ g_8), 2)))), p_20)) < p_20) != p_20))
            { 
                int i;
                l_27[g_39] = l_27[g_39];
                /* l_102[2] is nonzero in both of its states, so whenever this branch runs the
                   continue fires. */
                if (l_102[2])
                    continue;
            }
            else
            { 
                uint16_t l_123;
                int32_t l_128;
                int32_t l_130;
                int32_t l_132[3];
                int i;
                l_123 = 0xDB8D;
                l_128 = 0x07BB088A;
                l_130 = 0xC2A52D84;
                for (i = 0; i < 3; i++)
                    l_132[i] = (-1);
                (**g_100) = (((*g_78) = (**g_77)) == (((((safe_lshift_func_uint16_t_u_u(7U, 10)) < ((((safe_lshift_func_int16_t_s_s((safe_mod_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u(((safe_add_func_uint16_t_u_u(g_28, (safe_mod_func_uint16_t_u_u(((safe_mod_func_uint16_t_u_u(((safe_mod_func_int16_t_s_s((((((*l_25) , (safe_lshift_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_u(p_20, l_123)) , (*l_23)), 12))) == g_28) , g_47) , (-6)), 1U)) ^ g_47), l_102[0])) , 7U), l_124)))) ^ p_20), 8)), p_20)), 3)) == 0xBF8F) <= g_8) != p_20)) >= l_102[2]) != (*g_80)) , (*l_97)));
                (**g_99) = (void*)0;
                /* l_136 goes from 0xE1 to 0xE0 on the first pass through this branch. */
                --l_136;
            }
            (*l_23) = (((safe_mod_func_uint16_t_u_u(((void*)0 == (**l_97)), (safe_mul_func_int16_t_s_s(((safe_add_func_uint32_t_u_u((safe_add_func_int16_t_s_s((((*l_147) = &g_78) != ((*l_151) = l_149)), p_20)), g_24[0])) , 0xA406), g_37)))) <= 0x9F9507BA) != g_24[0]);
        }
        /* l_134 takes 1 then 0 and g_46 takes 0 then 1, so l_126[g_46][l_134 + 1] reads columns 2
           and 1 of both rows, inside the 2 by 4 array. */
        for (l_134 = 1; (l_134 >= 0); l_134 -= 1)
        { 
            (**g_100) ^= p_20;
            for (g_46 = 0; (g_46 <= 1); g_46 += 1)
            { 
                int16_t *l_154[2][2];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_154[i][j] = (void*)0;
                }
                (*g_80) ^= ((safe_sub_func_int32_t_s_s((l_154[0][0] == l_155), (l_126[g_46][(l_134 + 1)] , (0xCB06 & ((safe_lshift_func_int16_t_s_u((((safe_rshift_func_int16_t_s_u(p_20, p_20)) < l_126[g_46][(l_134 + 1)]) || l_126[g_46][(l_134 + 1)]), g_37)) > l_126[g_46][(l_134 + 1)]))))) > g_39);
            }
        }
        (*g_80) = (safe_rshift_func_int16_t_s_s(((((*l_162) = p_20) & ((safe_add_func_int32_t_s_s((-2), ((((*l_23) < ((safe_sub_func_uint32_t_u_u((((safe_div_func_uint32_t_u_u(((*l_169) = (*l_25)), p_20)) , 0x2B58) < g_46), 5U)) || l_171[0])) , l_172) == l_174))) <= (**g_100))) , 5), 4));
        (***l_173) = (void*)0;
    }
    /* -22 >= 3 is false, so the body is skipped and g_46 is left at -22. */
    for (g_46 = (-22); (g_46 >= 3); g_46++)
    { 
        uint16_t l_178[3][4];
        int32_t * l_183;
        int32_t * *l_182;
        int32_t * **l_181[4];
        int32_t *l_201[3][3];
        int32_t ****l_205;
        int32_t ***** l_204;
        int i, j;
        l_178[0][0] = 1U;
        l_178[0][1] = 1U;
        l_178[0][2] = 1U;
        l_178[0][3] = 1U;
        l_178[1][0] = 1U;
        l_178[1][1] = 0x3AF8;
        l_178[1][2] = 0x3AF8;
        l_178[1][3] = 1U;
        l_178[2][0] = 0x3AF8;
        l_178[2][1] = 1U;
        l_178[2][2] = 0x3AF8;
        l_178[2][3] = 0x3AF8;
        l_183 = (void*)0;
        l_182 = &l_183;
        l_181[0] = &l_182;
        l_181[1] = &l_182;
        l_181[2] = &l_182;
        l_181[3] = &l_182;
        l_201[0][0] = (void*)0;
        l_201[0][1] = (void*)0;
        l_201[0][2] = (void*)0;
        l_201[1][0] = &g_24[0];
        l_201[1][1] = (void*)0;
        l_201[1][2] = &g_24[0];
        l_201[2][0] = (void*)0;
        l_201[2][1] = (void*)0;
        l_201[2][2] = (void*)0;
        l_205 = &l_98[1][0];
        l_204 = &l_205;
        (*l_25) = l_178[2][1];
    }
    return p_20;
}





/* Builds the pointer chains the functions write through: g_77 -> g_78 -> g_79[1][1] -> g_80 ->
   g_24[0], g_99 -> g_100 -> g_101 -> g_24[0], g_184 -> g_185[0] -> g_186, g_237 -> g_238 -> g_239
   (null), and each g_348 entry -> g_349[0] -> g_37. */
static void kx_set_globals(void)
{
    g_8 = 0xEDE0B407;
    g_24[0] = (-1);
    g_28 = 0U;
    g_37 = 0U;
    g_39 = 65530U;
    g_46 = 0xFCB0;
    g_47 = 0xBA10F40B;
    g_74 = 255U;
    g_80 = &g_24[0];
    g_79[0][0] = &g_80;
    g_79[0][1] = &g_80;
    g_79[1][0] = &g_80;
    g_79[1][1] = &g_80;
    g_79[2][0] = &g_80;
    g_79[2][1] = &g_80;
    g_78 = &g_79[1][1];
    g_77 = &g_78;
    g_101 = &g_24[0];
    g_100 = &g_101;
    g_99 = &g_100;
    g_170 = 0xEC3EBD93;
    g_186 = 0x1494EE0F;
    g_185[0] = &g_186;
    g_184 = &g_185[0];
    g_210 = 2U;
    g_219 = 0x63;
    g_239 = (void*)0;
    g_238 = &g_239;
    g_237 = &g_238;
    g_236[0][0] = &g_237;
    g_236[0][1] = &g_237;
    g_236[0][2] = &g_237;
    g_250 = 6U;
    g_349[0] = &g_37;
    g_349[1] = &g_37;
    g_348[0][0] = &g_349[0];
    g_348[0][1] = &g_349[0];
    g_348[0][2] = &g_349[0];
    g_348[0][3] = &g_349[0];
    g_348[1][0] = &g_349[0];
    g_348[1][1] = &g_349[0];
    g_348[1][2] = &g_349[0];
    g_348[1][3] = &g_349[0];
    g_348[2][0] = &g_349[0];
    g_348[2][1] = &g_349[0];
    g_348[2][2] = &g_349[0];
    g_348[2][3] = &g_349[0];
    g_348[3][0] = &g_349[0];
    g_348[3][1] = &g_349[0];
    g_348[3][2] = &g_349[0];
    g_348[3][3] = &g_349[0];
    g_458[0] = 0U;
    g_513 = 1;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* func_1's result is discarded; only integer globals are hashed below, in declaration order,
       and the pointers are left out. */
    func_1();
    transparent_crc(g_8, "g_8", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_24[i], "g_24[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_170, "g_170", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_210, "g_210", print_hash_value);
    transparent_crc(g_219, "g_219", print_hash_value);
    transparent_crc(g_250, "g_250", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_458[i], "g_458[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_513, "g_513", print_hash_value);
    /* Fifteen values, 60 bytes, go into the register before this final all-ones xor. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
