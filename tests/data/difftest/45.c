/* csmith seed 45, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit of UCSR0A shows the transmit data register is empty, then writes
   the character to UDR0. Returning 0 tells avr-libc stdio that the write succeeded, so printf
   never sees an error from this stream. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Wraps kx_putc as a write-only avr-libc stream; platform_main_begin points stdout at it so printf
   output goes out over the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On builds other than AVR, these give the fixed-width names to plain host types, so their real
   widths follow the host's char, int and long rather than the names. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One precomputed remainder per possible byte value, filled by crc32_gentab; crc32_byte indexes
   it, so it must be built before any byte is fed. */
uint32_t crc32_tab[256];
/* Running CRC register shared by crc32_byte and main. crc32_gentab sets it to all ones, and main
   XORs it with all ones again before printing. */
uint32_t crc32_context;

/* Builds the table for the reflected, table-driven CRC-32: each index is shifted right eight
   times, XORing in the polynomial whenever the bit shifted out is 1. For example, index 0 never
   has a low bit set and stays 0. Because it also resets crc32_context, calling it again restarts
   the checksum. */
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
    /* Folds one byte in: the low byte of the register XOR the input selects a table entry, and
       that entry is XORed into the register shifted right by 8. The mask keeps the shifted value
       within 24 bits, so the result stays within 32 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the four bytes of val lowest first, so the checksum depends only on the value and not on
   the machine's byte order. Every global in main is widened to uint32_t, so a 16-bit or 8-bit
   global still contributes four bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Enables only the UART transmitter and routes stdout to it; this must run before the first
   printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the finished checksum in hex. On AVR there is nowhere to return to, so the program then
   parks the CPU. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping so that no interrupt can wake the CPU after the
       checksum has been printed. */
    cli();
    sleep_mode();
#endif
}

/* Each safe_ helper returns its first operand unchanged whenever the real operation would overflow
   or be undefined, so generated expressions never hit undefined behaviour. The limits are fixed
   16-bit constants, so results stay in the 16-bit range even where int16_t is a wider host int. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Overflow is only possible when both operands have the same sign. For example, 30000 + 5000:
       30000 > 32767 - 5000 = 27767, so 30000 is returned instead of the sum. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same same-sign test with 32-bit limits. For example, 2147483000 + 1000 exceeds 2147483647 -
       1000, so the first operand comes back. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* No guard is needed: unsigned wrap-around is defined, so the sum is taken modulo the range of
       the return type. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Rejects a zero divisor and the one quotient that cannot be represented, -32768 / -1. For
       example, dividing -8 by 0 returns -8. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same two guards at 32-bit width: a zero divisor, or the most negative value divided by -1,
       returns the dividend. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned division can only fail on a zero divisor, which returns the dividend. */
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
    /* Refuses a negative value, a shift count outside 0..15, and any shift that would pass 32767.
       For example, left 5000 with right 3: 32767 >> 3 = 4095 and 5000 > 4095, so 5000 is returned;
       left 100 with right 3 gives 800. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* Same as the signed-count version, except that an unsigned count cannot be negative, so only
       the upper bound is checked. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* A value above 65535 >> right would lose high bits. For example, left 1 with right 8 passes,
       because 1 <= 255, and yields 256. The cast makes the shift happen in unsigned int. */
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    /* Same overflow test as the signed-count version, with only the upper bound on the count. */
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Uses the same guards as division, because -32768 % -1 comes from an unrepresentable
       quotient. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* 32-bit form of the remainder guards: a zero divisor, or the most negative value with -1,
       returns the dividend. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Only a zero divisor returns the dividend unchanged. */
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
    /* Splits on the signs of the operands so each bound is computed by a division that cannot
       itself overflow. For example, 200 * 200: 32767 / 200 = 163 and 200 > 163, so 200 is
       returned. For -200 * 200: -32768 / 200 truncates to -163 and -200 < -163, so -200 is
       returned. Any zero operand falls through to a product of 0. */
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
    /* Both operands are cast to unsigned int so the multiply is done unsigned; the product is then
       reduced to the return type. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values are refused along with counts outside 0..15, because right-shifting a
       negative number is implementation-defined. */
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
    /* For an unsigned value, only the shift count needs checking. */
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
    /* Subtracting a negative number can overflow upward, and subtracting a positive one can
       overflow downward. For example, -30000 - 5000: -32768 + 5000 = -27768 and -30000 < -27768,
       so -30000 is returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* 32-bit form of the same two directional checks. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned subtraction wraps by definition; for example, 3 - 5 yields the type's maximum minus
       1. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* -32768 has no positive counterpart in 16 bits, so it is returned unchanged. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    /* The most negative 32-bit value is likewise returned as is instead of being negated. */
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* The g_ variables are the state that func_1 and func_2 read and write; main checksums the integer
   ones after func_1 returns. */
static int32_t g_9;
static int32_t g_11;
static int32_t g_25[1];
static uint16_t g_28;
/* Pointer that the functions write through. It starts at g_25[0], and func_1 redirects it to g_11
   before its large update of g_189. */
static int32_t *g_40;
static int16_t g_54;
static uint32_t g_72;
static uint16_t g_99[2];
static uint16_t g_164;
static uint16_t g_166;
static int32_t g_189;
static int16_t g_210;
static int32_t g_292;
static int16_t g_313;
static uint8_t g_315;
/* g_348, g_349 and g_357 through g_378 form pointer chains set up by kx_set_globals; the functions
   reach integers several levels deep through them. */
static uint32_t **g_347;
static uint16_t *g_349;
static uint16_t **g_348;
static int32_t *g_358;
static int32_t **g_357[3];
static int16_t g_371;
static int32_t ***g_378;
static int32_t g_418;
static uint32_t g_470;
static uint16_t g_486;
static int32_t g_491;
static uint32_t g_532;
static int32_t g_538;
static uint16_t g_555[1][2];
static uint32_t g_692;



/* Forward declarations, needed because func_1 calls func_2 before func_2's definition. */
static int16_t  func_1(void);
static int32_t * func_2(int32_t  p_3, uint16_t  p_4);
static uint16_t  func_22(uint16_t  p_23, int32_t * p_24);
static int32_t  func_31(uint32_t  p_32);




/* Runs the generated computation whose side effects on the globals the checksum captures; main
   ignores its return value. With the start values from kx_set_globals, the first branch is taken
   and the function returns from inside the g_164 loop. */
static int16_t  func_1(void)
{ 
    uint16_t l_7;
    int32_t *l_623;
    int32_t l_647;
    int32_t l_649;
    int32_t l_650;
    int32_t l_651;
    int32_t l_653[1][2];
    int16_t *l_676;
    uint16_t l_690;
    int16_t **l_695;
    int16_t ***l_694;
    uint32_t l_721;
    uint32_t l_731[3];
    int32_t l_735;
    int i, j;
    l_7 = 0U;
    l_623 = &g_25[0];
    l_647 = 0x4D778D01;
    l_649 = (-1);
    l_650 = 0x71E8D138;
    l_651 = (-5);
    l_676 = &g_371;
    l_690 = 0x0559;
    l_695 = &l_676;
    l_694 = &l_695;
    l_721 = 0xF8D57466;
    l_735 = 0x676E5E4D;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_653[i][j] = 0xE5033AC4;
    }
    for (i = 0; i < 3; i++)
        l_731[i] = 0xC6B45090;
    /* With g_9 nonzero, !g_9 is 0, l_7 < 0 is 0, 6U > 0 is 1, and 4U == 1 is 0, so func_2 gets 0
       and g_9 cut to 16 bits. func_2 ORs g_9 into g_11 and returns &g_25[0]. */
    l_623 = func_2((4U == (6U > (l_7 < (!g_9)))), g_9);
    /* l_623 points at g_25[0], which still holds its start value 0x302AFF63 because func_2 leaves
       it alone, so this test is nonzero. */
    if ((*l_623))
    { 
        uint32_t l_624[2][4];
        int32_t l_646;
        int32_t l_654[4][1];
        uint16_t l_663;
        int16_t l_677[3];
        int16_t ****l_696;
        int i, j;
        l_624[0][0] = 0x058C9DC2;
        l_624[0][1] = 0x058C9DC2;
        l_624[0][2] = 0x058C9DC2;
        l_624[0][3] = 0x058C9DC2;
        l_624[1][0] = 0x058C9DC2;
        l_624[1][1] = 0x058C9DC2;
        l_624[1][2] = 0x058C9DC2;
        l_624[1][3] = 0x058C9DC2;
        l_646 = 0x0EE8C605;
        l_663 = 65528U;
        l_696 = &l_694;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_654[i][j] = 0;
        }
        for (i = 0; i < 3; i++)
            l_677[i] = 0xA4C4;
        /* Decrements only element [0][1]; the element the function later returns, [1][2], keeps
           its start value. */
        l_624[0][1]--;
        /* The loop starts at 5 and only runs while the counter is below -12, so its body is
           skipped and g_491 is left at 5. */
        for (g_491 = 5; (g_491 < (-12)); g_491--)
        { 
            int16_t l_634;
            int32_t l_648;
            int32_t l_652[1];
            uint32_t l_655;
            int32_t *l_658;
            int32_t *l_659;
            int32_t *l_660;
            int32_t *l_661[3][1];
            int32_t l_662;
            int i, j;
            l_634 = 0xBF6B;
            l_648 = 0x76302359;
            l_655 = 1U;
            l_658 = &l_647;
            l_659 = (void*)0;
            l_660 = &l_653[0][1];
            l_662 = 0x4090FCFD;
            for (i = 0; i < 1; i++)
                l_652[i] = 1;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_661[i][j] = &g_11;
            }
            (*g_40) ^= l_624[0][1];
            /* Counts 19, 10, 1 and then -8, which fails the test: three passes. The helper keeps
               each subtraction from overflowing. */
            for (g_313 = 19; (g_313 >= (-6)); g_313 = safe_sub_func_int16_t_s_s(g_313, 9))
            { 
                int32_t *l_635;
                int32_t l_638;
                int32_t *l_643;
                int32_t *l_644;
                int32_t *l_645[2][3];
                int i, j;
                l_635 = &g_11;
                l_638 = 0;
                l_643 = (void*)0;
                l_644 = &g_25[0];
                l_645[0][0] = (void*)0;
                l_645[0][1] = (void*)0;
                l_645[0][2] = (void*)0;
                l_645[1][0] = &g_25[0];
                l_645[1][1] = &g_25[0];
                l_645[1][2] = &g_25[0];
                (*l_635) &= (0xA431E129 | (safe_mul_func_uint16_t_u_u((l_634 = (((g_348 = &g_349) != ((*l_623) , &g_349)) > ((+((-1) | 6)) == (-6)))), 0xB875)));
                (*g_40) = ((((void*)0 == &g_348) , (safe_div_func_int32_t_s_s(((*g_40) > (l_638 , ((safe_sub_func_uint32_t_u_u((safe_div_func_int16_t_s_s((-8), (*g_349))), (*l_635))) ^ (*l_635)))), 0x7371D6BB))) == 0x4B4F5FC8);
                /* l_655 starts at 1, so the second decrement wraps it to the top of the uint32_t
                   range. */
                --l_655;
            }
            l_663--;
        }
        /* The g_210 loop at the end of this body returns on its first pass, so this loop body runs
           once, with g_164 equal to 0. */
        for (g_164 = 0; (g_164 < 49); ++g_164)
        { 
            int16_t **l_673;
            int16_t *l_675;
            int16_t **l_674;
            int32_t **l_678;
            uint16_t ***l_687;
            uint16_t *l_691;
            int32_t *l_693[4][4];
            int i, j;
            l_673 = (void*)0;
            l_675 = &g_210;
            l_674 = &l_675;
            l_678 = &g_40;
            l_687 = &g_348;
            l_691 = &g_166;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 4; j++)
                    l_693[i][j] = (void*)0;
            }
            (*l_623) = (safe_mul_func_int16_t_s_s(((~(5U && 0x734312B3)) ^ (safe_lshift_func_uint16_t_u_s(((-10) && ((l_676 = ((*l_674) = &g_371)) == &g_371)), (*l_623)))), l_677[1]));
            (*l_678) = &g_11;
            /* g_40 now points at g_11; ***g_378 reads g_9 through g_357[2] and g_358; *g_349 reads
               g_164, which is 0 on this pass, so the uint16 division returns its dividend. Along
               the way the expression sets g_348 to null and ORs a remainder into g_166 through
               l_691. */
            g_189 |= (((-2) == ((l_624[1][3] , (((((safe_sub_func_int32_t_s_s((*g_40), ((safe_add_func_int32_t_s_s(((safe_div_func_uint16_t_u_u(((*l_691) |= (safe_mod_func_uint32_t_u_u((((*l_687) = (void*)0) != (((((safe_add_func_uint32_t_u_u((((g_25[0] > (-3)) || (*g_349)) == 0x552AFDB1), (-1))) & 0x15D88B97) < l_690) == (*g_40)) , (void*)0)), l_677[1]))), (*g_349))) , g_692), l_663)) & g_25[0]))) , (***g_378)) , 0xE5A530EC) & (**l_678)) == g_371)) > 0x1EA1)) != 0xA4B7B904);
            /* g_210 starts at 1, so the first pass returns l_624[1][2], 0x058C9DC2 converted to
               int16_t, and leaves g_210 at 1. */
            for (g_210 = 1; (g_210 >= 0); g_210 -= 1)
            { 
                int i, j;
                return l_624[g_210][(g_210 + 1)];
            }
        }
        (*l_696) = l_694;
    }
    else
    { 
        /* Else branch: taken only if g_25[0] was zero after func_2. */
        uint16_t l_699;
        uint32_t * l_724;
        uint32_t * * l_723;
        uint32_t * * *l_722;
        uint32_t * * **l_725;
        int32_t l_726;
        int32_t *l_727;
        int32_t *l_728;
        int32_t *l_729;
        int32_t *l_730[4][1];
        uint16_t **l_734;
        int i, j;
        l_699 = 9U;
        l_724 = &g_692;
        l_723 = &l_724;
        l_722 = &l_723;
        l_725 = &l_722;
        l_726 = 5;
        l_727 = &l_653[0][1];
        l_728 = &l_726;
        l_729 = &l_653[0][1];
        l_730[0][0] = (void*)0;
        l_730[1][0] = &l_726;
        l_730[2][0] = (void*)0;
        l_730[3][0] = &l_726;
        l_734 = (void*)0;
        /* l_695 points to l_676, which points to g_371, so the inner assignment through **l_695
           writes g_371. The assignment through *l_725 stores l_722 back into itself. Every
           division and shift in the chain is guarded by a safe_ helper. */
        l_726 &= (1 < (safe_mod_func_int32_t_s_s((l_699 ^ (safe_div_func_int32_t_s_s(((((**l_695) = (safe_mod_func_int32_t_s_s(((safe_unary_minus_func_int32_t_s((safe_rshift_func_int16_t_s_s((((safe_lshift_func_int16_t_s_u((safe_add_func_int16_t_s_s((((*l_725) = ((safe_rshift_func_uint16_t_u_s(((safe_mul_func_int16_t_s_s((safe_add_func_uint32_t_u_u(((9 <= (safe_div_func_int32_t_s_s(((9U <= ((safe_mod_func_int16_t_s_s(0x783C, (*g_349))) , 0x01D6A00F)) , (-1)), l_699))) <= l_699), l_721)), 0xEE97)) | 0x45B3), 8)) , l_722)) != &g_347), 0x749C)), (*l_623))) , 0xFB0005D0) > 0x621B1831), l_699)))) , 0x74946A3D), 0x4B374DAA))) < 0x2A58) , 0x18433896), g_315))), 0x2F86314C)));
        /* Only the last element of l_731 is decremented. */
        --l_731[2];
        /* l_734 is null, so after this branch g_348 no longer points at g_349. */
        g_348 = l_734;
    }
    /* Reached only when the branch above finishes without returning. */
    return l_735;
}



/* Whatever its arguments, its only effect on shared state is ORing g_9 into g_11 through l_10. It
   returns the address of g_25[0], which func_1 then tests and writes through. */
static int32_t * func_2(int32_t  p_3, uint16_t  p_4)
{ 
    int32_t *l_10;
    uint16_t *l_26;
    uint16_t *l_27;
    uint16_t *l_485;
    uint8_t l_487;
    int32_t l_501;
    int32_t l_510;
    int32_t l_511[2];
    int32_t l_571;
    int32_t *l_586[3][1];
    int32_t *l_594;
    int i, j;
    l_10 = &g_11;
    l_26 = (void*)0;
    l_27 = &g_28;
    l_485 = &g_486;
    l_487 = 0x32;
    l_501 = 0x6FC082FC;
    l_510 = 0x452C3AAD;
    l_571 = 0xB8722C51;
    l_594 = (void*)0;
    for (i = 0; i < 2; i++)
        l_511[i] = 0;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_586[i][j] = &l_511[1];
    }
    (*l_10) |= g_9;
    /* Returns the address of the first element of g_25. */
    return &g_25[0];
}



/* func_31 always returns 12, so the first branch is always entered, and its first loop returns
   g_25[0], which func_31 has just set to 0x90. The function therefore returns 144 right after
   func_31. */
static uint16_t  func_22(uint16_t  p_23, int32_t * p_24)
{ 
    int32_t *l_39;
    int32_t l_41;
    int32_t l_119;
    int32_t l_124;
    int32_t l_125;
    int32_t l_128;
    int32_t l_130[3];
    uint8_t l_135;
    int16_t *l_207;
    int16_t l_234;
    uint32_t *l_255;
    int32_t *l_274;
    int32_t **l_273;
    int32_t l_311;
    int32_t l_312;
    uint32_t l_323;
    int32_t **l_328;
    int16_t l_365;
    int32_t ***l_377;
    uint16_t ***l_428;
    int32_t * l_484[2][4];
    int i, j;
    l_39 = &g_11;
    l_41 = 0x19909D07;
    l_119 = 0x5D77E079;
    l_124 = 6;
    l_125 = (-10);
    l_128 = 0x06F0504C;
    l_135 = 0x53;
    l_207 = &g_54;
    l_234 = 5;
    l_255 = &g_72;
    l_274 = &g_9;
    l_273 = &l_274;
    l_311 = (-1);
    l_312 = 0x220F0BB0;
    l_323 = 4294967295U;
    l_328 = &l_39;
    l_365 = 1;
    l_377 = &g_357[0];
    l_428 = &g_348;
    l_484[0][0] = &g_11;
    l_484[0][1] = &g_11;
    l_484[0][2] = &g_11;
    l_484[0][3] = &g_11;
    l_484[1][0] = &g_11;
    l_484[1][1] = &g_11;
    l_484[1][2] = &g_11;
    l_484[1][3] = &g_11;
    for (i = 0; i < 3; i++)
        l_130[i] = 0x2165FCA2;
    /* The argument does not matter, because func_31 overwrites its parameter before using it. */
    if (func_31(((g_11 , (&g_28 != &p_23)) & g_25[0])))
    { 
        int32_t l_61;
        int32_t l_70;
        int32_t l_121;
        int32_t l_122;
        int32_t l_123;
        int32_t l_129;
        int32_t l_132;
        int32_t l_134[1];
        uint8_t l_162;
        uint8_t l_167[3][3];
        int32_t *l_180;
        int i, j;
        l_61 = 0xDF9C202D;
        l_70 = (-2);
        l_121 = 0xDAD6103D;
        l_122 = 7;
        l_123 = 0x25C80B88;
        l_129 = 0x639C8BEE;
        l_132 = (-1);
        l_162 = 0x31;
        l_180 = &l_41;
        for (i = 0; i < 1; i++)
            l_134[i] = 6;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 3; j++)
                l_167[i][j] = 0x58;
        }
lbl_49:
        /* p_23 is 0, which satisfies p_23 <= 0, so the first pass returns g_25[p_23] converted to
           uint16_t. */
        for (p_23 = 0; (p_23 <= 0); p_23 += 1)
        { 
            int i;
            return g_25[p_23];
        }
        /* From here on, g_40 points at g_11 through l_39. */
        g_40 = l_39;
        if (l_41)
        { 
            uint32_t l_48;
            uint16_t l_77;
            int32_t l_97;
            int32_t l_98;
            int32_t l_117;
            int32_t l_118;
            int32_t l_120;
            int32_t l_126;
            int32_t l_127;
            int32_t l_131;
            int32_t l_133[4];
            uint16_t *l_158;
            int16_t *l_159[1];
            uint32_t *l_160;
            uint32_t *l_161[4];
            uint16_t *l_163;
            uint16_t *l_165[3][4];
            int i, j;
            l_48 = 0U;
            l_77 = 0xEF58;
            l_97 = (-1);
            l_98 = 1;
            l_117 = 0x2D1E25F8;
            l_118 = 0x4C2F892C;
            l_120 = 0x4B69D3DD;
            l_126 = (-8);
            l_127 = 0;
            l_131 = 0x6958E35C;
            l_158 = (void*)0;
            l_160 = (void*)0;
            l_163 = &g_164;
            l_165[0][0] = &g_166;
            l_165[0][1] = &g_166;
            l_165[0][2] = &g_166;
            l_165[0][3] = &g_166;
            l_165[1][0] = &g_166;
            l_165[1][1] = &g_166;
            l_165[1][2] = &g_166;
            l_165[1][3] = &g_166;
            l_165[2][0] = &g_166;
            l_165[2][1] = &g_166;
            l_165[2][2] = &g_166;
            l_165[2][3] = &g_166;
            for (i = 0; i < 4; i++)
                l_133[i] = 9;
            for (i = 0; i < 1; i++)
                l_159[i] = &g_54;
            for (i = 0; i < 4; i++)
                l_161[i] = &g_72;
lbl_78:
            if ((((safe_add_func_int32_t_s_s((0x72F2 ^ ((((safe_lshift_func_uint16_t_u_u(((&g_25[0] != (void*)0) < (g_25[0] == 0x3C94)), 8)) && l_48) > 0x7A8360E5) , p_23)), (*g_40))) , 0xAEC7) <= 0))
            { 
                int32_t l_51;
                int16_t *l_52;
                int16_t *l_53;
                l_51 = (-1);
                l_52 = (void*)0;
                l_53 = &g_54;
                /* l_48 was set to 0 just above, so this goto to lbl_49 is not taken. */
                if (l_48)
                    goto lbl_49;
                (*p_24) = (((*g_40) , (*g_40)) && (l_48 == ((((4294967291U == ((+(((*l_53) = ((0xCBF7 <= l_51) < 65535U)) || g_28)) & 1)) , p_24) == p_24) ^ (*l_39))));
                (*p_24) = (safe_rshift_func_uint16_t_u_u((((safe_div_func_int32_t_s_s(((1U | (((safe_div_func_int16_t_s_s(((p_23 == (*g_40)) != (l_48 == (3U | (*p_24)))), 0xE584)) < (-7)) , l_61)) | g_25[0]), l_61)) ^ 0x264A) ^ (*g_40)), 11));
            }
            else
            { 
                int32_t **l_62;
                l_62 = (void*)0;
                p_24 = &g_25[0];
                /* A nonzero p_23 skips ahead to the g_9 loop; otherwise the function returns g_11,
                   read through l_39. */
                if (p_23)
                    goto lbl_79;
                return (*l_39);
            }
lbl_79:
            /* l_73 is set nonzero inside the body, so the break after the g_72 update leaves this
               loop on its first pass with g_9 at 0. */
            for (g_9 = 0; (g_9 != 28); ++g_9)
            { 
                int16_t *l_71[3][3];
                uint32_t l_73;
                int i, j;
                l_71[0][0] = &g_54;
                l_71[0][1] = &g_54;
                l_71[0][2] = &g_54;
                l_71[1][0] = (void*)0;
                l_71[1][1] = (void*)0;
                l_71[1][2] = (void*)0;
                l_71[2][0] = &g_54;
                l_71[2][1] = &g_54;
                l_71[2][2] = &g_54;
                l_73 = 0xFD8ED9CD;
                g_72 &= (g_28 == (((g_54 = (safe_lshift_func_int16_t_s_s((l_70 = (safe_mul_func_uint16_t_u_u(((((+(g_54 , ((&g_28 == (void*)0) < p_23))) | p_23) & (*p_24)) , p_23), g_28))), 2))) == 1U) | 1));
                if (l_73)
                    break;
                (*p_24) = (!(safe_add_func_int32_t_s_s((*p_24), l_77)));
                if (l_73)
                    goto lbl_78;
            }
            /* -25 converted to uint16_t is a large value such as 65511, which is not below 56, so
               the body is skipped and g_28 keeps that converted value. */
            for (g_28 = (-25); (g_28 < 56); g_28++)
            { 
                int32_t *l_84;
                int32_t *l_85;
                int16_t *l_87;
                uint16_t *l_96[2][2];
                int32_t l_102;
                int32_t *l_103;
                int32_t *l_104;
                int32_t *l_105;
                int32_t *l_106;
                int32_t *l_107;
                int32_t *l_108;
                int32_t *l_109;
                int32_t *l_110;
                int32_t *l_111;
                int32_t *l_112;
                int32_t *l_113;
                int32_t *l_114;
                int32_t *l_115;
                int32_t *l_116[1];
                int i, j;
                l_84 = (void*)0;
                l_85 = &l_61;
                l_87 = &g_54;
                l_102 = (-1);
                l_103 = &l_41;
                l_104 = &l_98;
                l_105 = &g_25[0];
                l_106 = (void*)0;
                l_107 = &l_41;
                l_108 = &l_70;
                l_109 = &l_97;
                l_110 = &l_41;
                l_111 = &l_70;
                l_112 = &g_25[0];
                l_113 = &g_25[0];
                l_114 = &l_98;
                l_115 = &l_98;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_96[i][j] = (void*)0;
                }
                for (i = 0; i < 1; i++)
                    l_116[i] = &l_97;
                (*p_24) ^= (safe_mod_func_int16_t_s_s(((((*l_85) = l_77) , (safe_unary_minus_func_int16_t_s(((*l_87) |= g_11)))) != 0x86D9D6E2), ((safe_lshift_func_int16_t_s_u((safe_div_func_int32_t_s_s((*l_39), (safe_div_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((((++g_99[0]) ^ 0x79CC) || (*g_40)), p_23)), l_70)))), l_102)) , g_9)));
                ++l_135;
            }
            /* The value being shifted is the comma expression's last operand, -9. A negative left
               operand is returned unchanged, so the test is always true, but the assignments
               inside still run first: g_99[1], g_28, l_130[0], l_162, g_164 and l_129. */
            if ((safe_rshift_func_int16_t_s_s(((l_133[3] , (((((0U | (safe_sub_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u((l_129 |= ((*l_163) |= (safe_mul_func_uint16_t_u_u(l_117, (p_23 > ((safe_rshift_func_uint16_t_u_s(((!(safe_mul_func_int16_t_s_s(((l_162 = ((safe_mul_func_int16_t_s_s((l_130[0] = ((~((safe_mul_func_uint16_t_u_u((g_28 = (g_99[1] &= ((g_25[0] == l_126) ^ (*l_39)))), 0x3D79)) , 0xFDD340C1)) >= 0)), p_23)) ^ 0x02E2)) | (*g_40)), g_25[0]))) , 0xDBD2), p_23)) < (*l_39))))))), 12)), 0xC1F7))) <= p_23) , l_167[1][2]) <= (*p_24)) , 0xC307)) , (-9)), 10)))
            { 
                int32_t **l_168;
                l_168 = &g_40;
                (*l_168) = &g_25[0];
                (*l_168) = &g_25[0];
            }
            else
            { 
                int16_t l_173[4];
                int i;
                l_173[0] = 0x885B;
                l_173[1] = 0x885B;
                l_173[2] = 0x885B;
                l_173[3] = 0x885B;
                (*p_24) = (safe_add_func_int16_t_s_s((g_54 = ((safe_add_func_int32_t_s_s((-6), (*p_24))) != l_173[0])), (safe_div_func_int16_t_s_s((((l_117 = 0xB434) , l_173[0]) != l_129), p_23))));
            }
        }
        else
        { 
            (*p_24) ^= ((p_23 , (g_11 , (1U >= (*g_40)))) < 0xC15D);
            return p_23;
        }
        (*l_180) = (l_162 , ((*p_24) = ((safe_sub_func_int32_t_s_s((safe_sub_func_int16_t_s_s(l_70, ((&g_164 == ((*l_39) , &p_23)) , g_166))), 0x656B1269)) < l_121)));
    }
    else
    { 
        uint32_t l_183[1][1];
        uint8_t l_190[3];
        int16_t *l_208[2][4];
        int32_t *l_253;
        uint16_t l_271;
        int32_t l_301;
        int32_t l_302;
        int32_t l_303;
        int32_t l_304;
        int32_t l_305[2][3];
        int32_t l_309[2][2];
        int i, j;
        l_208[0][0] = &g_54;
        l_208[0][1] = &g_54;
        l_208[0][2] = &g_54;
        l_208[0][3] = &g_54;
        l_208[1][0] = &g_54;
        l_208[1][1] = &g_54;
        l_208[1][2] = &g_54;
        l_208[1][3] = &g_54;
        l_253 = &l_124;
        l_271 = 0x2FA5;
        l_301 = 0xB193B929;
        l_302 = 0x39D85764;
        l_303 = 0x28CE6065;
        l_304 = 1;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_183[i][j] = 4294967295U;
        }
        for (i = 0; i < 3; i++)
            l_190[i] = 0x24;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_305[i][j] = 0xEB3652A6;
        }
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_309[i][j] = 0xCFFEF3BC;
        }
        /* Two passes, with l_135 equal to 0 and then 1; l_135 also indexes g_99 inside. */
        for (l_135 = 0; (l_135 <= 1); l_135 += 1)
        { 
            int32_t l_187;
            l_187 = 0;
            /* The subtraction of a value from itself is 0. The remainder has divisor l_187 = 0, so
               it returns its dividend, (!p_23) ^ 1. The test is therefore true exactly when p_23
               is nonzero. */
            if (((safe_sub_func_uint32_t_u_u(l_183[0][0], l_183[0][0])) | (safe_mod_func_int16_t_s_s(((!p_23) ^ (g_54 , (0xD128 != l_187))), l_187))))
            { 
                int32_t *l_188[2][1];
                int32_t **l_193[2][1];
                uint32_t *l_194;
                int16_t *l_209;
                int i, j;
                l_194 = &g_72;
                l_209 = &g_210;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_188[i][j] = &l_41;
                }
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_193[i][j] = &g_40;
                }
                --l_190[0];
                /* Redirects g_40 to wherever p_24 points, so the following write lands in the
                   caller's target. */
                g_40 = p_24;
                (*g_40) = ((((((*l_39) != ((*l_194)++)) , (safe_lshift_func_int16_t_s_s((+(+((safe_mod_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s((g_99[l_135] = (((safe_mul_func_int16_t_s_s(g_164, (l_187 = ((*l_209) &= ((*l_207) ^= (((*l_194) = (((l_207 == l_208[0][0]) , (*l_39)) && l_187)) && p_23)))))) , &p_24) == &g_40)), l_190[0])), l_183[0][0])) > 0x7DC7))), 10))) , g_189) , p_23) || 0xA0CD);
            }
            else
            { 
                int32_t *l_211;
                int32_t **l_212[3];
                int i;
                l_211 = &l_130[0];
                for (i = 0; i < 3; i++)
                    l_212[i] = &l_39;
                (*l_211) = ((*p_24) = (*p_24));
                p_24 = p_24;
                /* Ends the function on the first pass whose test fails, returning the value behind
                   l_39. */
                return (*l_39);
            }
        }
        /* The counter starts at 0 and the body needs it to equal 5, so the body is skipped and g_9
           is left at 0. */
        for (g_9 = 0; (g_9 == 5); g_9++)
        { 
            uint16_t *l_215;
            uint16_t *l_220;
            int32_t l_233;
            uint16_t l_235;
            int32_t l_236;
            l_215 = &g_99[1];
            l_220 = &g_28;
            l_233 = 0;
            l_235 = 0U;
            l_236 = 0xEC835524;
        }
        (*l_253) = ((*g_40) &= (l_253 == (l_255 = &g_72)));
        /* The return at the end of this body ends the function on the first pass, so the stride of
           3 toward 33 is never used beyond one step. */
        for (p_23 = 0; (p_23 != 33); p_23 = safe_add_func_int16_t_s_s(p_23, 3))
        { 
            uint8_t l_266;
            int32_t l_272;
            uint16_t *l_276;
            uint32_t l_280;
            int32_t l_306;
            int32_t l_307;
            int32_t l_308;
            int32_t l_310[1][2];
            int16_t l_314;
            int i, j;
            l_266 = 249U;
            l_272 = 0x09D400D4;
            l_276 = &g_99[1];
            l_280 = 7U;
            l_306 = 1;
            l_307 = 0x9CED0956;
            l_308 = 0xCD77756C;
            l_314 = 0xCDF2;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_310[i][j] = 0x83A38503;
            }
            if (((safe_div_func_uint32_t_u_u(((((((((safe_mul_func_int16_t_s_s(((safe_lshift_func_int16_t_s_u((((((safe_add_func_uint32_t_u_u(((&g_9 != ((*l_253) , &g_9)) == (l_266 = g_99[1])), (safe_add_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((*p_24), 4U)), (-4))))) & g_72) || g_28) , l_266) || l_271), 12)) , l_272), (*l_253))) , 0x2438) | g_99[0]) == 9U) > 0xD664E423) , p_24) != p_24) , g_210), l_272)) | 0x9F9DD8CF))
            { 
                int32_t ***l_275;
                uint16_t **l_277;
                int32_t *l_278;
                int32_t *l_279[4];
                int i;
                l_275 = &l_273;
                l_277 = &l_276;
                l_278 = &g_189;
                for (i = 0; i < 4; i++)
                    l_279[i] = &l_119;
                (*l_275) = l_273;
                (*p_24) = (&p_23 != ((*l_277) = l_276));
                l_280--;
            }
            else
            { 
                uint32_t *l_288;
                uint32_t **l_289;
                int32_t *l_291;
                int32_t **l_290;
                int32_t *l_294[3][1];
                int32_t **l_293;
                int32_t l_295[1][4];
                int32_t *l_296;
                int32_t *l_297;
                int32_t *l_298;
                int32_t *l_299;
                int32_t *l_300[4][4];
                int i, j;
                l_288 = &g_72;
                l_289 = &l_288;
                l_291 = &g_292;
                l_290 = &l_291;
                l_293 = &l_294[1][0];
                l_295[0][0] = 0xE8D71B81;
                l_295[0][1] = 0xE8D71B81;
                l_295[0][2] = 0xE8D71B81;
                l_295[0][3] = 0xE8D71B81;
                l_296 = &l_41;
                l_297 = &l_41;
                l_298 = &l_124;
                l_299 = &l_272;
                l_300[0][0] = &l_41;
                l_300[0][1] = &l_41;
                l_300[0][2] = &l_41;
                l_300[0][3] = &g_189;
                l_300[1][0] = &g_25[0];
                l_300[1][1] = &l_272;
                l_300[1][2] = &g_189;
                l_300[1][3] = &g_189;
                l_300[2][0] = &l_41;
                l_300[2][1] = &l_41;
                l_300[2][2] = &l_130[1];
                l_300[2][3] = &l_272;
                l_300[3][0] = &l_272;
                l_300[3][1] = &g_25[0];
                l_300[3][2] = &l_130[1];
                l_300[3][3] = &g_25[0];
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_294[i][j] = &l_272;
                }
                (*l_253) &= (p_23 && ((0x6471 <= (safe_rshift_func_int16_t_s_u(((((g_72 = (safe_rshift_func_uint16_t_u_s(((((g_99[1] , p_24) == (((((*g_40) = (!((g_164 ^= (((*l_289) = l_288) == &g_72)) > 65535U))) & g_99[1]) , 65529U) , p_24)) != p_23) , p_23), 3))) , g_166) , 4294967295U) , p_23), 9))) , g_164));
                (*l_293) = ((*l_290) = (void*)0);
                p_24 = &g_189;
                ++g_315;
            }
            return (*l_39);
        }
    }
    /* The comma expression assigned through l_328 yields p_24, so l_39 now points where p_24 does,
       and the test asks whether that is g_189. The same expression writes g_54 through l_207 and
       g_72 through l_255. */
    if ((&g_189 == ((*l_328) = (((*l_39) == (((*l_207) = (((safe_sub_func_uint32_t_u_u(((*l_255) = (*l_39)), (!(safe_lshift_func_int16_t_s_s((l_323 , (safe_lshift_func_uint16_t_u_s((safe_sub_func_int32_t_s_s(((void*)0 == &g_210), 1U)), (*l_39)))), p_23))))) <= (*p_24)) , p_23)) >= p_23)) , p_24))))
    { 
        int32_t l_346;
        int16_t l_356;
        int32_t **l_359;
        int32_t ***l_375;
        int32_t ****l_376;
        l_346 = 0x378EA7FF;
        l_356 = 4;
        l_359 = &l_274;
        l_375 = &g_357[0];
        l_376 = &l_375;
        /* 0 never equals 23, so this body is skipped and l_311 is left at 0. */
        for (l_311 = 0; (l_311 == 23); ++l_311)
        { 
            int32_t ** l_331;
            int32_t l_350;
            l_331 = &g_40;
            l_350 = 0x0B1E4EFC;
        }
        (*p_24) = (((*l_376) = l_375) == (p_23 , (g_378 = l_377)));
    }
    else
    { 
        uint8_t l_391;
        int32_t l_444;
        int32_t l_446;
        int32_t l_447;
        int32_t l_448;
        int32_t l_449[4];
        uint16_t l_450;
        int i;
        l_391 = 0x5B;
        l_444 = 1;
        l_446 = 0xEEEC1C3F;
        l_447 = (-1);
        l_448 = (-1);
        l_450 = 0xE3CB;
        for (i = 0; i < 4; i++)
            l_449[i] = 9;
        /* Thirteen passes, for l_124 from 5 to 17, unless a return or break ends them early. */
        for (l_124 = 5; (l_124 < 18); l_124++)
        { 
            int32_t *l_381;
            int32_t *l_382;
            int32_t *l_383;
            int32_t *l_384;
            int32_t *l_385;
            int32_t *l_386;
            int32_t *l_387;
            int32_t *l_388;
            int32_t *l_389;
            int32_t *l_390[1][4];
            int i, j;
            l_381 = &l_312;
            l_382 = &l_119;
            l_383 = &l_130[1];
            l_384 = &l_130[0];
            l_385 = &l_119;
            l_386 = (void*)0;
            l_387 = (void*)0;
            l_388 = &l_41;
            l_389 = &l_312;
            l_390[0][0] = &l_119;
            l_390[0][1] = &l_119;
            l_390[0][2] = &l_119;
            l_390[0][3] = &l_119;
            /* Decrements l_391 once per outer pass, starting from 0x5B. */
            --l_391;
            /* Seventeen passes, for p_23 from 0 to 16; the body only narrows l_312 and l_130[1]
               with &=. */
            for (p_23 = 0; (p_23 != 17); ++p_23)
            { 
                uint8_t l_398[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_398[i] = 8U;
                (*l_389) &= (((void*)0 == &g_348) == (p_23 & ((((safe_mul_func_uint16_t_u_u(((((void*)0 != (**g_378)) , g_99[0]) > l_391), 0xE761)) >= (**g_348)) ^ 6) && l_398[1])));
                (*l_383) &= ((*l_39) >= (((((*g_40) , (((void*)0 != &l_377) & (((*g_40) , g_292) , 3))) ^ 0x5591BA20) || (*p_24)) < (*p_24)));
            }
            g_40 = p_24;
            if (((p_23 <= (!(*g_40))) , (*p_24)))
            { 
                int16_t *l_414;
                int16_t *l_415;
                uint16_t *l_416;
                uint32_t *l_417;
                int32_t l_419;
                l_414 = (void*)0;
                l_415 = &l_234;
                l_416 = &g_99[0];
                l_417 = (void*)0;
                l_419 = 2;
                (*l_381) = ((safe_lshift_func_int16_t_s_s(((**g_348) < (safe_add_func_uint32_t_u_u((safe_div_func_uint32_t_u_u(g_371, ((**g_348) || ((g_418 = (((((*l_39) = 1) , (p_23 &= ((*l_416) = (safe_mul_func_int16_t_s_s((((safe_mod_func_int32_t_s_s((safe_div_func_int16_t_s_s(((*l_415) = (((safe_add_func_int16_t_s_s(((*l_207) = 7), (**l_328))) , (*g_40)) & (*l_39))), l_391)), 0xCA0E8D6C)) != 0x838D) == 0xDAE0BDE4), (**l_328)))))) , p_23) , p_23)) , (*g_349))))), 0xF3D8B2D8))), 3)) >= (*l_385));
                (*l_328) = l_417;
                /* Returns 2 from the function, leaving both loops. */
                return l_419;
            }
            else
            { 
                /* l_328 points to l_39, so this breaks out of the l_124 loop when the value behind
                   l_39 is nonzero. */
                if ((**l_328))
                    break;
                (*l_383) &= (0x0033 ^ (**g_348));
                (*g_40) = (*g_40);
                (*p_24) = (p_24 == p_24);
            }
        }
        /* -26 is not above 8, so the body is skipped and g_189 is left at -26. */
        for (g_189 = (-26); (g_189 > 8); g_189 = safe_add_func_uint16_t_u_u(g_189, 7))
        { 
            uint16_t ***l_430;
            uint16_t ****l_429;
            int32_t l_437;
            l_430 = &g_348;
            l_429 = &l_430;
            l_437 = (-9);
            (*p_24) = ((((safe_div_func_uint32_t_u_u(((safe_lshift_func_int16_t_s_s((l_428 == ((*l_429) = &g_348)), 8)) != (l_391 > 0x675F7C2E)), ((safe_rshift_func_int16_t_s_s((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u(((void*)0 != &l_328), l_437)), p_23)), l_391)) & p_23))) & p_23) < p_23) , (*p_24));
        }
        p_24 = p_24;
        /* 0 is not <= -12, so the body never runs and l_312 is set to 0. */
        for (l_312 = 0; (l_312 <= (-12)); l_312 = safe_sub_func_uint16_t_u_u(l_312, 6))
        { 
            int32_t l_442;
            int32_t *l_443;
            int32_t *l_445[3];
            int i;
            l_442 = 1;
            l_443 = &g_189;
            for (i = 0; i < 3; i++)
                l_445[i] = &l_125;
            for (l_234 = 5; (l_234 > 25); l_234 = safe_add_func_uint32_t_u_u(l_234, 3))
            { 
                (*p_24) |= l_442;
                (*l_328) = &g_25[0];
            }
            l_450--;
        }
    }
    /* Steps 0, 2, ..., 26, then stops at 28, for 14 passes. The inner loop starts at 28 and needs
       a value below -29, so each pass only resets l_472 and sets g_313 to 28. */
    for (l_234 = 0; (l_234 != 28); l_234 = safe_add_func_int32_t_s_s(l_234, 2))
    { 
        uint8_t l_472;
        l_472 = 246U;
        for (g_313 = 28; (g_313 < (-29)); g_313 = safe_sub_func_int32_t_s_s(g_313, 6))
        { 
            for (l_128 = 0; (l_128 == 21); l_128++)
            { 
                uint32_t *l_469;
                uint32_t **l_468;
                int32_t l_471;
                int32_t **l_473;
                int32_t l_474;
                int32_t **l_475;
                int32_t *l_477;
                int32_t **l_476;
                l_469 = &g_470;
                l_468 = &l_469;
                l_471 = 1;
                l_473 = (void*)0;
                l_474 = 0xE9D8DC52;
                l_475 = &g_40;
                l_477 = &l_128;
                l_476 = &l_477;
                (**l_328) = ((safe_mod_func_int32_t_s_s(0x61C3B312, (safe_mul_func_uint16_t_u_u(((((safe_lshift_func_int16_t_s_u((l_471 = (l_472 &= ((((((***l_428) = (*g_349)) < (((0xC1A2 > (0x2405DD29 && (safe_rshift_func_uint16_t_u_u(((safe_unary_minus_func_int16_t_s(((*l_207) &= (((*l_468) = g_40) == (void*)0)))) , 65533U), (**l_328))))) , 0) == l_471)) , 0x9C) , g_99[0]) != g_25[0]))), p_23)) | p_23) , l_473) != l_473), g_99[0])))) >= l_474);
                if (l_474)
                    break;
                if ((*g_40))
                    break;
                (*l_476) = ((*l_475) = ((*l_328) = &g_189));
            }
        }
    }
    (*p_24) = (((safe_rshift_func_int16_t_s_u((safe_mul_func_uint16_t_u_u((p_23 | ((***l_428) = ((*g_40) , (**l_328)))), 1U)), (((safe_mod_func_uint16_t_u_u((**l_328), 2)) , (*l_328)) == l_484[1][0]))) != p_23) && 0x9931);
    /* Returns the parameter, which the loops above may have changed. */
    return p_23;
}



/* Ignores its argument: it sets g_25[0] twelve times, ending at 0x92 & 0x6E1459F4 = 0x90, and
   always returns 12. The write through l_33 only clears the local l_34. */
static int32_t  func_31(uint32_t  p_32)
{ 
    int32_t *l_34;
    int32_t **l_33;
    l_34 = &g_25[0];
    l_33 = &l_34;
    (*l_33) = (void*)0;
    for (p_32 = 0; (p_32 != 12); p_32++)
    { 
        uint8_t l_37[2];
        int32_t *l_38;
        int i;
        l_38 = &g_25[0];
        for (i = 0; i < 2; i++)
            l_37[i] = 0x92;
        (*l_38) = l_37[0];
        (*l_38) &= 0x6E1459F4;
    }
    return p_32;
}





/* Gives every global its start value at run time, before func_1 uses any of them. */
static void kx_set_globals(void)
{
    g_9 = 0xC90D2972;
    g_11 = 0;
    g_25[0] = 0x302AFF63;
    g_28 = 0xA1CF;
    /* func_1 reads and writes through g_40 before redirecting it, so it must point at valid
       storage. */
    g_40 = &g_25[0];
    g_54 = (-1);
    g_72 = 0xFE2AE0AD;
    g_99[0] = 0x47E6;
    g_99[1] = 0x47E6;
    g_164 = 0x8401;
    g_166 = 65535U;
    g_189 = 0;
    g_210 = 0x2D96;
    g_292 = (-4);
    g_313 = 0x5FD2;
    g_315 = 251U;
    g_347 = (void*)0;
    /* g_348 -> g_349 -> g_164, so **g_348 and *g_349 both read g_164. */
    g_349 = &g_164;
    g_348 = &g_349;
    /* g_378 -> g_357[2] -> g_358 -> g_9, so ***g_378 reads g_9. */
    g_358 = &g_9;
    g_357[0] = &g_358;
    g_357[1] = &g_358;
    g_357[2] = &g_358;
    g_371 = (-1);
    g_378 = &g_357[2];
    g_418 = 0x3A1EDDD8;
    g_470 = 4294967295U;
    g_486 = 0x2150;
    g_491 = 0x1E8A26FA;
    g_532 = 0x67661D0D;
    g_538 = (-1);
    g_555[0][0] = 8U;
    g_555[0][1] = 8U;
    g_692 = 0x52FBE6A1;
}

/* The order of steps matters: globals first, then output, then the table (which resets the CRC
   register), then func_1, then the checksum in a fixed order. Reordering the transparent_crc calls
   changes the printed value. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero keeps the per-element index lines from being printed. */
    print_hash_value = 0;
    platform_main_begin();
    /* Must come before the first transparent_crc, because it both fills the table and resets
       crc32_context. */
    crc32_gentab();
    /* Only func_1's side effects on the globals reach the checksum; its return value is discarded. */
    func_1();
    /* Only integer globals are fed. The pointer globals, such as g_40 and g_348, are left out, so
       addresses never affect the checksum. */
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_25[i], "g_25[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_54, "g_54", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_99[i], "g_99[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_166, "g_166", print_hash_value);
    transparent_crc(g_189, "g_189", print_hash_value);
    transparent_crc(g_210, "g_210", print_hash_value);
    transparent_crc(g_292, "g_292", print_hash_value);
    transparent_crc(g_313, "g_313", print_hash_value);
    transparent_crc(g_315, "g_315", print_hash_value);
    transparent_crc(g_371, "g_371", print_hash_value);
    transparent_crc(g_418, "g_418", print_hash_value);
    transparent_crc(g_470, "g_470", print_hash_value);
    transparent_crc(g_486, "g_486", print_hash_value);
    transparent_crc(g_491, "g_491", print_hash_value);
    transparent_crc(g_532, "g_532", print_hash_value);
    transparent_crc(g_538, "g_538", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_555[i][j], "g_555[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_692, "g_692", print_hash_value);
    /* XORing with all ones completes the CRC that crc32_gentab started at all ones. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
