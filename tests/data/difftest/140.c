/* csmith seed 140, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit of UCSR0A is set, so the previous byte has left the UART data
   register, then writes c; returning 0 tells stdio the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream whose character output goes through kx_putc; platform_main_begin
   installs it as stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* These typedefs are used only when not building for AVR. On a target where int is 16 bits and
   long is 32 bits they match the stdint widths. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab with one 32-bit entry per possible byte value. crc32_byte indexes it with
   a single byte. */
uint32_t crc32_tab[256];
/* Running CRC state. crc32_gentab sets it to all ones, and main XORs it with all ones again before
   printing. */
uint32_t crc32_context;

/* Builds the table for the reflected CRC-32 polynomial by running eight shift-and-conditional-XOR
   rounds on each byte value. It must run before the first crc32_byte call, because it also resets
   crc32_context. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Each entry starts as its own index. For example, i = 0 never has its low bit set, so all
           eight rounds leave it 0 and crc32_tab[0] is 0. */
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Every checksum starts from all ones, so leading zero bytes still change the result. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds one byte into the CRC. The low byte of the state XOR b picks a table entry, and that
       entry is XORed into the state shifted right by 8. For example, with state 0xFFFFFFFF and b =
       0, the index is 0xFF and the new state is 0x00FFFFFF ^ crc32_tab[255]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the running CRC as four bytes, least significant first. For example, 0x12345678
   adds 0x78, 0x56, 0x34 and 0x12 in that order, so the byte order is part of the checksum. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the UART transmitter and routes stdout to kx_out. It must run before the
   first printf; main calls it before any output. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. On AVR it then disables interrupts and enters sleep mode, so
   execution stops there. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 unchanged when the sum would pass the 16-bit range. For example, 30000 + 5000
       fails the test because 30000 > 32767 - 5000 = 27767, so 30000 comes back. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Uses the same overflow test as the 16-bit version, with 32-bit limits. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* The sum is converted to the unsigned return type, so it wraps. For example, 65535 + 2 gives
       1 when the type is 16 bits wide. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, or the most negative value divided by -1, returns si1 in place of the
       quotient. */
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
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left operand, or a shift count outside 0..15, returns left unchanged. */
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Refuses any shift that would push set bits past bit 14. For example, left = 4096 and right =
       4: 32767 >> 4 = 2047, 4096 > 2047, so 4096 comes back unshifted. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    /* For example, left = 0x0300 and right = 9: 65535 >> 9 = 127, and 768 > 127, so 768 is
       returned unshifted. */
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* These are the same two guarded cases as division: a zero divisor, or the minimum value with
       -1. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Splits the check by the signs of the two operands and compares one operand with the matching
       limit divided by the other. For example, 200 * 200: 32767 / 200 = 163 and 200 > 163, so 200
       is returned. */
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
    /* Both operands are cast to unsigned int, so the product is unsigned and the return truncates
       it. For example, 300 * 300 = 90000 becomes 24464 in 16 bits. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left operand is returned as is, so only non-negative values are shifted. */
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* For example, -30000 - 5000: the limit is -32768 + 5000 = -27768, and -30000 is below it, so
       -30000 is returned. */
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
    /* The minimum value has no positive counterpart in the type, so it comes back unchanged. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    /* Unsigned negation wraps. For example, 1 becomes 0xFFFFFFFF. */
    return -si;
}








static uint8_t g_4;
static int32_t g_6;
static uint16_t g_16[2][4];
static int32_t g_22[1][2];
static int32_t g_26[1][2];
static int32_t g_27;
static int32_t *g_30[4];
/* kx_set_globals aims this at g_30[3], which points at g_22[0][1], so each **g_29 read or write
   uses g_22[0][1]. */
static int32_t **g_29;
static uint32_t g_34;
static int32_t g_35;
static int16_t g_41;
static int32_t g_56;
static int32_t *g_66;
/* Through g_66, **g_65 reaches g_26[0][0] once kx_set_globals has run. */
static int32_t * *g_65;
static int32_t g_70;
static uint32_t g_87;
/* Set to &g_87, so each *g_91 assignment changes g_87. */
static uint32_t *g_91;
static uint16_t **g_103;
static uint16_t g_122;
static int16_t g_133[3][1];
static int32_t g_148;
static uint16_t g_171;
static uint32_t g_187;
static uint32_t g_341;
static int32_t ***g_387;
/* Aimed at g_133[2][0] by kx_set_globals. func_1 reads its result through this pointer. */
static int16_t *g_402;
static int16_t **g_401;
static int32_t g_506;
static int32_t *g_507;
static int32_t g_509;
static int32_t *g_508;
static int16_t g_548;
static int32_t g_549;
static uint32_t g_569;
static uint32_t **g_658;
/* Its chain of set-up pointers leads through g_658 to g_91 and then to g_87. */
static uint32_t ***g_657;



static int16_t  func_1(void);
static int16_t  func_2(int16_t  p_3);
static int32_t  func_7(int16_t  p_8);
static int32_t  func_17(int32_t * p_18, uint32_t  p_19);




/* Returns the int16_t that g_402 points to, which is g_133[2][0] after kx_set_globals. Every
   assignment here goes to a local, so calling it changes no global. */
static int16_t  func_1(void)
{ 
    uint16_t l_347;
    int32_t *l_350;
    int32_t l_385;
    uint8_t l_405[3];
    int32_t l_451;
    uint8_t l_516;
    uint16_t *l_518;
    uint16_t **l_517;
    int16_t l_519[3];
    int32_t l_546;
    int32_t l_547[1];
    uint32_t l_592;
    int32_t *l_605[3];
    int32_t l_611;
    uint8_t l_616[2];
    uint32_t l_628[4][1];
    int32_t l_629;
    int i, j;
    l_347 = 0x889E;
    l_350 = (void*)0;
    l_385 = 0;
    l_451 = 0xEE165455;
    l_516 = 3U;
    l_518 = &g_171;
    l_517 = &l_518;
    l_546 = 0;
    l_592 = 0x30818B41;
    l_611 = 0xA6EFA515;
    l_629 = (-5);
    for (i = 0; i < 3; i++)
        l_405[i] = 0x7B;
    for (i = 0; i < 3; i++)
        l_519[i] = (-1);
    for (i = 0; i < 1; i++)
        l_547[i] = 0x7717D998;
    for (i = 0; i < 3; i++)
        l_605[i] = &l_547[0];
    for (i = 0; i < 2; i++)
        l_616[i] = 0xAB;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_628[i][j] = 2U;
    }
    return (*g_402);
}



/* First stores func_7's result into g_6. It then runs nested counter loops that update g_22, g_26,
   g_16, g_34, g_87 and g_133 through the pointers set at the top of each body, and returns
   g_26[0][0]. */
static int16_t  func_2(int16_t  p_3)
{ 
    int32_t *l_5;
    uint8_t l_12;
    int32_t l_283;
    int32_t l_284;
    int32_t l_292;
    int32_t l_293;
    int32_t l_294;
    int32_t l_295;
    int32_t l_296;
    int32_t l_297;
    int32_t l_298;
    uint32_t l_299[4][2];
    uint32_t **l_320;
    uint16_t l_343;
    int i, j;
    /* Through l_5, the reads and writes of *l_5 below go to g_6, until l_5 is moved to l_283 just
       before the return. */
    l_5 = &g_6;
    l_12 = 0U;
    l_283 = 5;
    l_284 = 0xC421F526;
    l_292 = 0x78213E1A;
    l_293 = 0x608D3C33;
    l_294 = 0xF560B452;
    l_295 = 0;
    l_296 = 9;
    l_297 = 0xC5632800;
    l_298 = 0x58DE3D58;
    l_320 = &g_91;
    l_343 = 1U;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_299[i][j] = 0U;
    }
    (*l_5) |= 0;
    (*l_5) = func_7((((((safe_mod_func_int16_t_s_s((-1), ((safe_unary_minus_func_uint32_t_u((l_12 , (*l_5)))) , (p_3 || p_3)))) ^ g_6) , g_6) , (*l_5)) && p_3));
    /* l_12 takes the values 0, 4, ..., 52. The next value, 56, fails the < 54 test, so the body
       runs 14 times. */
    for (l_12 = 0; (l_12 < 54); l_12 = safe_add_func_uint16_t_u_u(l_12, 4))
    { 
        int16_t l_285[4][3];
        int32_t *l_286;
        int32_t l_287;
        int32_t *l_288;
        int32_t *l_289;
        int32_t *l_290;
        int32_t *l_291[3];
        uint16_t *l_302;
        uint32_t l_326;
        int i, j;
        l_285[0][0] = 0;
        l_285[0][1] = (-1);
        l_285[0][2] = 0;
        l_285[1][0] = (-1);
        l_285[1][1] = (-1);
        l_285[1][2] = (-1);
        l_285[2][0] = 0;
        l_285[2][1] = (-1);
        l_285[2][2] = 0;
        l_285[3][0] = (-1);
        l_285[3][1] = (-1);
        l_285[3][2] = (-1);
        l_286 = &g_22[0][1];
        l_287 = 0x8C30F78D;
        l_288 = &g_26[0][0];
        l_289 = &g_22[0][0];
        l_290 = &l_287;
        /* Through l_302, the inner assignment of 0xBB4C in the next statement stores into
           g_16[1][1]. */
        l_302 = &g_16[1][1];
        /* Reset on every outer pass and then incremented once per inner pass. With six inner
           passes, a 32-bit unsigned long wraps it past zero to 2. */
        l_326 = 4294967292U;
        for (i = 0; i < 3; i++)
            l_291[i] = (void*)0;
        /* l_299 was zeroed before the loop, so after 14 passes this entry holds 14. */
        l_299[1][1]++;
        (*l_289) = ((((((*l_302) = 0xBB4C) > (&g_41 == (((safe_lshift_func_int16_t_s_s((((((*l_5) >= ((9 ^ (-1)) , 0xCD8785AC)) , &l_286) == &l_5) < (-1)), p_3)) && p_3) , &g_133[1][0]))) < (**g_65)) <= (*l_290)) != 1U);
        /* The -7 converts to the unsigned type's maximum minus 6. Adding 3 wraps through 2, 5 and
           8 to 11, so the body runs six times and g_171 ends at 11. */
        for (g_171 = (-7); (g_171 != 11); g_171 = safe_add_func_uint16_t_u_u(g_171, 3))
        { 
            int32_t l_311;
            int32_t l_314;
            uint32_t **l_319;
            int16_t *l_321;
            uint32_t *l_322;
            int32_t l_323;
            int32_t l_324;
            int32_t l_325;
            l_311 = (-4);
            l_314 = 7;
            l_319 = &g_91;
            l_321 = &g_133[2][0];
            l_322 = &g_34;
            l_323 = 0xB27D5859;
            l_324 = 0x2CC62D4C;
            l_325 = 0x03F32B09;
            (*l_288) &= ((((l_311 = (4294967289U == (safe_lshift_func_uint16_t_u_u(p_3, 13)))) > ((safe_sub_func_uint32_t_u_u((*g_91), ((*l_322) ^= (((*l_321) = (l_314 ^ ((safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s((l_319 == l_320), 8)), (*l_5))) , 0x11075A79))) , l_314)))) < g_4)) , (*g_91)) && p_3);
            l_326++;
        }
        /* g_148 starts at -6, and the loop continues only while g_148 equals -27. With this start
           the test fails on entry, and only the assignment to g_148 takes effect. */
        for (g_148 = (-6); (g_148 == (-27)); g_148 = safe_sub_func_uint32_t_u_u(g_148, 3))
        { 
            int16_t l_333;
            int16_t *l_346[2];
            int i;
            l_333 = 1;
            for (i = 0; i < 2; i++)
                l_346[i] = &l_285[1][2];
            /* Here too the start value, 22, already fails the < 14 test, so g_34 is left at 22. */
            for (g_34 = 22; (g_34 < 14); g_34 = safe_sub_func_uint16_t_u_u(g_34, 2))
            { 
                uint32_t l_334;
                uint32_t *l_340[3];
                int32_t l_342[1][3];
                int i, j;
                l_334 = 0x5B738D30;
                for (i = 0; i < 3; i++)
                    l_340[i] = &g_341;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_342[i][j] = 0x25E6CC22;
                }
                (*l_290) = (l_333 < (l_334 , (safe_sub_func_uint32_t_u_u((((((*l_289) = (safe_mod_func_int16_t_s_s((((+((l_342[0][1] &= ((*g_91) = (l_334 & (((*l_5) || (l_333 , l_333)) , l_334)))) != (*l_5))) > l_333) <= (*l_5)), l_343))) > (*l_288)) , p_3) >= (*l_290)), (*g_66)))));
            }
            (**g_29) = (((((*g_65) != (void*)0) <= p_3) , (((((safe_rshift_func_int16_t_s_s((g_133[2][0] = g_148), 15)) && p_3) >= p_3) , l_320) != (void*)0)) || p_3);
        }
    }
    l_5 = &l_283;
    return g_26[0][0];
}



/* Sets g_6 through l_13 and then runs a counter loop that leaves g_6 at -11. One of two branches
   follows, each updating globals through g_29, g_91 and l_116. The else branch returns p_8; the
   other path ends by returning g_6. */
static int32_t  func_7(int16_t  p_8)
{ 
    int32_t *l_13;
    int32_t ** *l_57;
    int16_t *l_92;
    int32_t **l_116;
    uint8_t l_125[1];
    int32_t l_146[3];
    int16_t l_147[1][1];
    uint32_t l_201;
    uint32_t l_219;
    uint16_t *l_225;
    uint16_t **l_224;
    int32_t l_226;
    int32_t l_234[2];
    int i, j;
    /* l_13 aims at g_6, so each *l_13 below reads or writes g_6, and the final return yields g_6. */
    l_13 = &g_6;
    l_57 = (void*)0;
    l_92 = &g_41;
    l_116 = (void*)0;
    l_201 = 0x0353347A;
    l_219 = 0x580E5CDF;
    l_225 = &g_16[0][0];
    l_224 = &l_225;
    l_226 = 0xD9A8A873;
    for (i = 0; i < 1; i++)
        l_125[i] = 0xE0;
    for (i = 0; i < 3; i++)
        l_146[i] = 0x4F22EBF5;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_147[i][j] = 0x5A08;
    }
    for (i = 0; i < 2; i++)
        l_234[i] = (-10);
    (*l_13) = (-1);
    /* Starting at -11, the >= 7 test fails at once, so g_6 leaves this header as -11. */
    for (g_6 = (-11); (g_6 >= 7); g_6 = safe_add_func_int32_t_s_s(g_6, 3))
    { 
        int32_t l_36;
        int32_t *l_60;
        int32_t **l_59;
        int32_t ***l_58;
        int32_t l_63;
        int32_t * l_69;
        int32_t * *l_68[4][1];
        int i, j;
        l_36 = 0x1846E972;
        l_60 = (void*)0;
        l_59 = &l_60;
        l_58 = &l_59;
        l_63 = 0xDB298F97;
        l_69 = &g_70;
        l_68[0][0] = &l_69;
        l_68[1][0] = &l_69;
        l_68[2][0] = &l_69;
        l_68[3][0] = &l_69;
        /* Scans g_16[0][1] and then g_16[1][2], stopping at the first nonzero entry. g_4 is left
           at the index where it stopped, or at 2. */
        for (g_4 = 0; (g_4 <= 1); g_4 += 1)
        { 
            int i, j;
            if (g_16[g_4][(g_4 + 1)])
                break;
        }
        for (g_4 = 0; (g_4 <= 1); g_4 += 1)
        { 
            uint16_t l_42;
            l_42 = 0xC51F;
            /* p_8 is reused as a counter running 1 then 0, so the caller's argument is overwritten
               here. */
            for (p_8 = 1; (p_8 >= 0); p_8 -= 1)
            { 
                int32_t *l_20;
                int16_t *l_40;
                uint16_t *l_55;
                int i, j;
                l_20 = &g_6;
                l_40 = &g_41;
                l_55 = &l_42;
                /* Passes g_6 and one g_16 element. The value func_17 reads back through its first
                   argument is stored in g_34. */
                g_34 = func_17(l_20, g_16[g_4][p_8]);
                (**g_29) = ((((((g_35 = g_26[0][0]) < l_36) != (*l_20)) , ((*l_40) = (((safe_sub_func_int32_t_s_s((**g_29), (!0xD1F7))) & 65535U) && 6U))) == g_26[0][1]) & l_42);
                (**g_29) = (safe_add_func_int32_t_s_s((*l_20), (safe_mod_func_uint16_t_u_u(((((((g_56 ^= (((g_16[1][1] = ((safe_mul_func_int16_t_s_s(l_36, g_41)) | ((*l_55) |= (safe_mul_func_uint16_t_u_u((((safe_add_func_int32_t_s_s((safe_lshift_func_uint16_t_u_u(l_36, (((0x0BF2 || 0U) , 0xBC31B53A) < l_36))), 0x5393F1BF)) , (void*)0) == (*g_29)), g_22[0][0]))))) | l_36) && 0x70B1CB45)) , p_8) ^ l_36) <= g_34) != p_8) || p_8), 1))));
            }
            (**g_29) &= (l_57 == l_58);
        }
        (**l_58) = (*g_29);
        /* g_56 counts down 3, 2, 1, 0, so the loop exits with g_56 at -1. */
        for (g_56 = 3; (g_56 >= 0); g_56 -= 1)
        { 
            int32_t * **l_67[2];
            int i;
            for (i = 0; i < 2; i++)
                l_67[i] = (void*)0;
            (**g_29) = (safe_mod_func_int16_t_s_s(l_63, (~(((((void*)0 != (*g_29)) , (void*)0) == (l_68[0][0] = g_65)) == p_8))));
            for (g_27 = 3; (g_27 >= 0); g_27 -= 1)
            { 
                uint16_t *l_80[3];
                uint32_t *l_83;
                uint32_t *l_84;
                int32_t l_85;
                uint32_t *l_86;
                int i;
                l_83 = &g_34;
                l_84 = (void*)0;
                l_85 = 0x06978B3C;
                l_86 = &g_87;
                for (i = 0; i < 3; i++)
                    l_80[i] = &g_16[0][3];
                l_63 &= (safe_mul_func_uint16_t_u_u(p_8, (((safe_add_func_uint32_t_u_u(((safe_div_func_uint16_t_u_u((((g_16[1][3] = (safe_unary_minus_func_int16_t_s((((*l_86) &= (l_85 = (safe_rshift_func_int16_t_s_s((((void*)0 == l_80[1]) | ((*l_83) ^= (safe_mul_func_uint16_t_u_u(((((void*)0 != &g_41) & g_70) <= (*l_60)), g_41)))), 5)))) > 0x986BC5A1)))) , g_41) < g_26[0][1]), 1U)) < 0), p_8)) & 0xB27C) > (-9))));
            }
        }
    }
    /* The if branch runs when the negated comparison result is nonzero. Both branches first assign
       g_41 through l_92 inside this condition. */
    if ((safe_unary_minus_func_int32_t_s((((((safe_div_func_int16_t_s_s(((l_13 != (p_8 , g_91)) <= (((((*l_92) = 0x6013) <= (g_16[0][0] >= 6)) , 0x3B74EAE5) || 0x911F35E5)), (-1))) >= g_34) || (*l_13)) , (*g_91)) != (*l_13)))))
    { 
        int32_t l_102;
        int32_t l_108;
        l_102 = (-1);
        l_108 = 4;
        /* Each pass stores p_8 into g_56 and a computed flag into g_6, then skips the rest of the
           pass when either g_6 or p_8 is nonzero. */
        for (g_4 = 0; (g_4 <= 3); g_4 += 1)
        { 
            int32_t *l_93;
            int i;
            l_93 = &g_56;
            l_102 ^= ((*l_13) = (((*l_93) = p_8) , (4294967292U == (safe_sub_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(0x763D, (((safe_add_func_int16_t_s_s((safe_lshift_func_int16_t_s_s(p_8, ((*l_92) = (((p_8 , (**g_29)) > 0x00275E99) || 65531U)))), 7)) | 1) < p_8))), 0U)))));
            if ((*l_13))
                continue;
            if (p_8)
                continue;
            /* Runs once with g_34 = 0, so the indexing below touches g_22[0][0], g_16[0][2] and
               g_26[0][0]. */
            for (g_34 = 0; (g_34 <= 0); g_34 += 1)
            { 
                int32_t l_107;
                int i, j;
                l_107 = 0x015BDF58;
                g_103 = g_103;
                g_22[g_34][g_34] ^= (~(((p_8 = (g_16[g_34][(g_34 + 2)] && (*g_91))) == (((safe_mul_func_uint16_t_u_u((l_107 > (*l_13)), 7)) >= (*l_13)) > 0x9BCA39D2)) || 0xCD18219F));
                /* g_26[0][0] and l_108 both receive -4. */
                l_108 = (g_26[g_34][g_34] = (-4));
            }
        }
        (**g_29) &= (*l_13);
    }
    else
    { 
        uint16_t l_113[1];
        uint16_t *l_121;
        uint16_t **l_120;
        int32_t l_134;
        int32_t l_135[2];
        uint8_t l_150[1];
        uint32_t *l_169;
        int16_t l_186;
        int i;
        l_121 = &g_122;
        l_120 = &l_121;
        l_134 = 0x73BA8E61;
        l_169 = (void*)0;
        l_186 = (-1);
        for (i = 0; i < 1; i++)
            l_113[i] = 4U;
        for (i = 0; i < 2; i++)
            l_135[i] = 0x9417E072;
        for (i = 0; i < 1; i++)
            l_150[i] = 0x93;
        (**g_29) = ((safe_add_func_uint16_t_u_u((safe_add_func_int16_t_s_s((l_113[0] & (p_8 , (p_8 != ((l_116 = &g_30[3]) != (void*)0)))), p_8)), (*l_13))) == 4294967295U);
        /* Before testing, this condition stores into g_87 through g_91 and aims l_121 at l_113[0]. */
        if (((safe_sub_func_uint32_t_u_u(((*g_91) = ((+(((*l_120) = &l_113[0]) == l_92)) , (safe_sub_func_uint16_t_u_u(p_8, 0x1393)))), (p_8 == l_125[0]))) >= l_113[0]))
        { 
            uint8_t l_131;
            l_131 = 0U;
            /* p_8 starts at 26 and the loop needs p_8 == -6, so only the assignment to p_8 takes
               effect. */
            for (p_8 = 26; (p_8 == (-6)); p_8 = safe_sub_func_int16_t_s_s(p_8, 1))
            { 
                uint16_t l_130;
                int16_t *l_132;
                l_130 = 65535U;
                l_132 = &g_133[2][0];
                (*g_29) = (*l_116);
            }
        }
        else
        { 
            int32_t *l_136;
            int32_t *l_137;
            int32_t *l_138;
            int32_t *l_139;
            int32_t *l_140;
            int32_t l_141[3][4];
            int32_t *l_142;
            int32_t *l_143;
            int32_t *l_144;
            int32_t *l_145[2][1];
            int16_t l_149[4][3];
            int i, j;
            l_136 = &g_27;
            l_137 = &g_22[0][1];
            l_138 = &g_26[0][1];
            l_139 = &g_26[0][0];
            l_140 = &g_22[0][1];
            l_141[0][0] = 0x329A5164;
            l_141[0][1] = (-3);
            l_141[0][2] = (-3);
            l_141[0][3] = 0x329A5164;
            l_141[1][0] = (-3);
            l_141[1][1] = 0x329A5164;
            l_141[1][2] = (-3);
            l_141[1][3] = (-3);
            l_141[2][0] = 0x329A5164;
            l_141[2][1] = 0x329A5164;
            l_141[2][2] = 4;
            l_141[2][3] = (-3);
            l_142 = &g_26[0][0];
            l_143 = (void*)0;
            l_144 = &g_26[0][0];
            l_149[0][0] = 0xA995;
            l_149[0][1] = 0x77C5;
            l_149[0][2] = 0xA995;
            l_149[1][0] = (-9);
            l_149[1][1] = (-9);
            l_149[1][2] = (-9);
            l_149[2][0] = 0xA995;
            l_149[2][1] = 0x77C5;
            l_149[2][2] = 0xA995;
            l_149[3][0] = (-9);
            l_149[3][1] = (-9);
            l_149[3][2] = (-9);
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_145[i][j] = &g_26[0][0];
            }
            /* l_150[0] goes from 0x93 to 0x92. */
            --l_150[0];
            (*l_140) |= (&l_121 == (void*)0);
            /* g_41 is set to 0, and the loop requires g_41 == -21, so g_41 leaves the header at 0. */
            for (g_41 = 0; (g_41 == (-21)); --g_41)
            { 
                uint16_t *l_165;
                uint32_t **l_168[3][1];
                uint16_t *l_170;
                int32_t l_172;
                int32_t l_173;
                int32_t l_174;
                int32_t l_175[4];
                uint16_t l_176;
                int i, j;
                l_165 = &g_16[1][0];
                l_170 = &g_171;
                l_172 = 0x958A3B07;
                l_173 = 0x96AD940D;
                l_174 = 0;
                l_175[0] = 0xF6D4199C;
                l_175[1] = 0xF6D4199C;
                l_175[2] = 0xF6D4199C;
                l_175[3] = 0xF6D4199C;
                l_176 = 0x8E35;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_168[i][j] = &g_91;
                }
                (*l_142) = (safe_div_func_int16_t_s_s((((p_8 = (-1)) == (((**l_116) = l_113[0]) > (safe_rshift_func_uint16_t_u_u((safe_div_func_int32_t_s_s((safe_add_func_int32_t_s_s((((((safe_sub_func_uint16_t_u_u(((*l_165) = g_4), ((*l_170) = (safe_sub_func_int32_t_s_s((l_140 != (l_169 = &g_87)), l_150[0]))))) , &g_41) != &g_133[1][0]) , (-1)) | (*g_66)), (*l_139))), l_113[0])), 7)))) , g_87), g_133[2][0]));
                l_176--;
            }
        }
        /* g_148 counts 1 then 0, giving two passes. */
        for (g_148 = 1; (g_148 >= 0); g_148 -= 1)
        { 
            int32_t *l_179;
            int32_t *l_180;
            int32_t *l_181;
            int32_t *l_182;
            int32_t *l_183;
            int32_t *l_184;
            int32_t *l_185[3];
            int16_t l_196;
            int i;
            l_179 = &g_22[0][1];
            l_180 = &g_22[0][1];
            l_181 = &g_27;
            l_182 = &g_22[0][1];
            l_183 = &l_134;
            l_184 = &g_22[0][1];
            l_196 = 0x11EF;
            for (i = 0; i < 3; i++)
                l_185[i] = &g_22[0][1];
            /* g_187 starts at the maximum unsigned 32-bit value, so the first increment wraps it
               to 0 and the second makes it 1. */
            ++g_187;
            (*l_116) = (*l_116);
            (*l_116) = (*g_29);
            (*l_181) = l_135[1];
            /* With g_56 in 0..1 and g_148 + 1 in 1..2, the g_16 index below stays inside its 2 by
               4 bounds. */
            for (g_56 = 1; (g_56 >= 0); g_56 -= 1)
            { 
                int32_t l_194;
                int32_t l_195;
                int32_t l_197;
                int32_t l_198;
                int32_t l_199;
                int32_t l_200[3][2];
                int i, j;
                l_194 = 0xE9DAC5E5;
                l_195 = 0x7D7ABB95;
                l_197 = (-1);
                l_198 = 1;
                l_199 = 1;
                l_200[0][0] = 0x6711149B;
                l_200[0][1] = 1;
                l_200[1][0] = 1;
                l_200[1][1] = 0x6711149B;
                l_200[2][0] = 1;
                l_200[2][1] = 1;
                (*l_181) ^= ((0x5EB1 & ((safe_sub_func_int32_t_s_s((((((((safe_sub_func_int32_t_s_s((((void*)0 == &g_91) | g_16[g_56][(g_148 + 1)]), ((&g_133[2][0] == (void*)0) , 0x8169B939))) & p_8) && 5U) & (*g_91)) < (*g_91)) , (*l_179)) == 0x1DCCF776), (*l_180))) > (**g_65))) || l_113[0]);
                l_201++;
            }
        }
        /* This return ends the else branch, so the loop after this if/else runs only when the if
           branch was taken. */
        return p_8;
    }
    /* g_27 counts 3 down to 0 and the loop leaves it at -1. The body assigns only its own locals. */
    for (g_27 = 3; (g_27 >= 0); g_27 -= 1)
    { 
        int16_t *l_213;
        int32_t l_214;
        int32_t l_227[3][2];
        int32_t l_228;
        int32_t *l_254;
        uint8_t l_255;
        int i, j;
        l_213 = &l_147[0][0];
        l_214 = 0xD6AA5246;
        l_227[0][0] = (-3);
        l_227[0][1] = 0x6B90FCD6;
        l_227[1][0] = 0x6B90FCD6;
        l_227[1][1] = (-3);
        l_227[2][0] = 0x6B90FCD6;
        l_227[2][1] = 0x6B90FCD6;
        l_228 = 2;
        l_254 = &g_22[0][1];
        l_255 = 7U;
    }
    return (*l_13);
}



/* Clears g_22 through loops that use g_26[0][0] and g_27 as counters, possibly restarting from
   lbl_28. It leaves g_29 aimed at its target and returns the value p_18 points to. */
static int32_t  func_17(int32_t * p_18, uint32_t  p_19)
{ 
    int32_t *l_21;
    uint16_t l_23;
    l_21 = &g_22[0][1];
    l_23 = 0U;
/* The goto at the end of the inner loop comes back here. l_23 is incremented again, and the for
   header below resets p_19 to 0. */
lbl_28:
    ++l_23;
    for (p_19 = 0; (p_19 <= 1); p_19 += 1)
    { 
        /* The scan stops as soon as g_16[1][0] is nonzero, before any g_22 write in that pass. */
        if (g_16[1][0])
            break;
        for (l_23 = 0; (l_23 <= 1); l_23 += 1)
        { 
            /* Using g_26[0][0] as the counter means it runs only as 0, so g_22[0][0] and
               g_22[0][1] get 0x1E2CD849. The loops leave g_26[0][0] at 1 and g_27 at 2. */
            for (g_26[0][0] = 0; g_26[0][0] < 1; g_26[0][0] += 1)
            {
                for (g_27 = 0; g_27 < 2; g_27 += 1)
                {
                    g_22[g_26[0][0]][g_27] = 0x1E2CD849;
                }
            }
            /* This jump happens only on the pass where p_19 is 1. */
            if (p_19)
                goto lbl_28;
            for (g_27 = 0; (g_27 <= 1); g_27 += 1)
            { 
                int32_t ***l_31;
                int32_t ***l_32;
                int32_t **l_33;
                int i, j;
                l_31 = (void*)0;
                l_32 = &g_29;
                l_33 = &l_21;
                /* With g_27 and p_19 each in 0..1, the column index p_19 + 1 stays within 1..2. */
                if (g_16[g_27][(p_19 + 1)])
                    break;
                (*l_32) = g_29;
                (*l_33) = ((**l_32) = (*g_29));
                (*l_33) = (void*)0;
            }
        }
    }
    /* Reads through p_18 after all the writes above, so if p_18 aims at a g_22 element it sees the
       0x1E2CD849 stored there. */
    return (*p_18);
}





/* Gives every global its starting value at run time, including the pointer chains behind g_29,
   g_65, g_91, g_401 and g_657. main calls it before func_1 and before any checksum step, so the
   pointers are aimed before use. */
static void kx_set_globals(void)
{
    g_4 = 0U;
    g_6 = 0xDEDB5CAB;
    g_16[0][0] = 0x0F9E;
    g_16[0][1] = 0x0F9E;
    g_16[0][2] = 0x0F9E;
    g_16[0][3] = 0x0F9E;
    g_16[1][0] = 0x0F9E;
    g_16[1][1] = 0x0F9E;
    g_16[1][2] = 0x0F9E;
    g_16[1][3] = 0x0F9E;
    g_22[0][0] = 0xD99EA5D8;
    g_22[0][1] = 0xD99EA5D8;
    g_26[0][0] = (-9);
    g_26[0][1] = (-9);
    g_27 = 0x1ABDF11C;
    g_30[0] = &g_22[0][1];
    g_30[1] = &g_22[0][1];
    g_30[2] = &g_22[0][1];
    g_30[3] = &g_22[0][1];
    /* **g_29 resolves to g_22[0][1] through this and the g_30 entries set just above. */
    g_29 = &g_30[3];
    g_34 = 0xC2657A77;
    g_35 = 0x097756EB;
    g_41 = 0xB293;
    g_56 = 0xDAEE1D35;
    g_66 = &g_26[0][0];
    g_65 = &g_66;
    g_70 = 0x11FA8BF4;
    g_87 = 0x90230FD1;
    g_91 = &g_87;
    g_103 = (void*)0;
    g_122 = 0x9263;
    g_133[0][0] = 0xFF3C;
    g_133[1][0] = 0xFF3C;
    g_133[2][0] = 0xFF3C;
    g_148 = 1;
    g_171 = 0x8D87;
    g_187 = 4294967295U;
    g_341 = 0x9F4AD453;
    g_387 = (void*)0;
    g_402 = &g_133[2][0];
    g_401 = &g_402;
    g_506 = 6;
    g_507 = (void*)0;
    g_509 = 0xBC1C8228;
    g_508 = &g_509;
    g_548 = 0xCF76;
    g_549 = 9;
    g_569 = 4294967294U;
    g_658 = &g_91;
    g_657 = &g_658;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* This must come first so func_1 can read through g_402. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* The table and the starting context must exist before the first transparent_crc. */
    crc32_gentab();
    /* The returned value is discarded. Only the globals' values feed the checksum. */
    func_1();
    /* Values are converted to uint32_t on the call, so a negative signed global contributes its
       sign-extended bytes. The fixed order of these calls is part of the result, because the CRC
       depends on byte order. */
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_16[i][j], "g_16[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_22[i][j], "g_22[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_26[i][j], "g_26[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    transparent_crc(g_35, "g_35", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_122, "g_122", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_133[i][j], "g_133[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_148, "g_148", print_hash_value);
    transparent_crc(g_171, "g_171", print_hash_value);
    transparent_crc(g_187, "g_187", print_hash_value);
    transparent_crc(g_341, "g_341", print_hash_value);
    transparent_crc(g_506, "g_506", print_hash_value);
    transparent_crc(g_509, "g_509", print_hash_value);
    transparent_crc(g_548, "g_548", print_hash_value);
    transparent_crc(g_549, "g_549", print_hash_value);
    transparent_crc(g_569, "g_569", print_hash_value);
    /* XORing the context with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
