/* csmith seed 59, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Sends one character over the on-chip serial port by spinning until UDRE0 reports the transmit
   data register empty, then writing UDR0. The stream argument is not used, and 0 is always
   returned, so a write never reports an error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose put function is kx_putc; platform_main_begin points stdout at it
   so that printf reaches the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off the AVR path these typedefs supply the fixed-width names. The safe_ helpers below test
   int16_t and uint16_t against the 16-bit limits 32767 and 65535, and int32_t against 32-bit
   limits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Table of 256 CRC-32 remainders, one per byte value; crc32_gentab must fill it before the first
   crc32_byte call. */
uint32_t crc32_tab[256];
/* Running CRC register. It starts at 0xFFFFFFFF, and main inverts it again before printing. */
uint32_t crc32_context;

/* Builds the table for the reflected polynomial 0xEDB88320: each byte value is shifted right eight
   times, and the polynomial is XORed in whenever the bit shifted out is 1. For i = 128 the first
   seven shifts are plain and leave 1, so the eighth gives 0 ^ 0xEDB88320 and crc32_tab[128] is
   0xEDB88320. It also resets crc32_context, so it must run before any hashing. */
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

/* Folds one byte into the register: the low byte of the context XOR b picks a table entry, which
   is XORed with the context shifted right by eight. With context 0xFFFFFFFF and b = 0 the index is
   0xFF, giving 0x00FFFFFF ^ crc32_tab[0xFF]. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes a value as four bytes, least significant first, so every global adds exactly four bytes
   whatever its type; vname and flag do not affect the checksum. An int16_t of -1 converts to
   0xFFFFFFFF and feeds four 0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the UART transmitter and redirects stdout, so it must run before the first
   printf; elsewhere it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex; flag does not change the output. On AVR it then disables
   interrupts and puts the CPU to sleep. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Each safe_ helper returns its first operand unchanged when the real operation would overflow,
   divide by zero or shift out of range. Here 30000 + 5000 meets 30000 > 32767 - 5000 = 27767, so
   30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule at 32-bit width: 2147483647 + 1 returns 2147483647, and operands of differing sign are
   always added. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition has no guard; the sum wraps modulo the range of the type. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor and -32768 / -1, whose quotient 32768 does not fit, both return the dividend.
   Otherwise division truncates toward zero, so -7 / 2 gives -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* A negative left or a count of 16 or more returns left; so does a left above 32767 >> right. For
   func_6's 0x29ED << 13, 32767 >> 13 is 3 and 0x29ED exceeds it, so 0x29ED itself is the result. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* For unsigned values left must not exceed 65535 >> right: 255 << 8 gives 65280, while 256 << 8
   returns 256. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Modulo with the same guards as division; a nonzero result takes the sign of the dividend, so -7
   % 2 is -1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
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

/* A negative left or a count outside 0..15 returns left unchanged instead of shifting. */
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

/* Subtracting a negative si2 overflows when si1 > 32767 + si2, and subtracting a positive one when
   si1 < -32768 + si2; func_6 steps p_7 through 26, 21, 16, 11, 6, 1 and -4 with it. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* The most negative int32_t is returned as is, because 2147483648 does not fit; every other value
   is negated. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps; where uint16_t holds 16 bits, 1 becomes 65535. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* State that main hashes after func_1; kx_set_globals gives each global its starting value. */
static int32_t g_5;
static uint8_t g_14[2];
static int32_t g_25;
static uint16_t g_37[3][1];
static int16_t g_50;
static uint32_t g_55;
static uint32_t g_57;
static int32_t g_60;
static uint32_t g_71;
static uint8_t g_81;
static int32_t g_85;
static int16_t g_86;
static uint8_t g_87;
static uint8_t g_144;
/* Compared only with itself and not included in the checksum. */
static uint16_t **g_154;
static uint8_t g_156;



static int32_t  func_1(void);
static int16_t  func_6(int32_t  p_7, int32_t * p_8, int32_t  p_9, int32_t * p_10, uint32_t  p_11);
static int32_t * func_26(int32_t  p_27, uint8_t  p_28, uint32_t  p_29, uint32_t  p_30);
static int32_t * func_32(int16_t  p_33, int32_t * p_34, int32_t  p_35);




/* Calls func_6 once and ORs its result into g_156, then derives g_25 from g_37 and g_60 and
   returns g_37[1][0]. main ignores the return value. */
static int32_t  func_1(void)
{ 
    int32_t *l_4;
    int32_t **l_157;
    int32_t **l_158;
    int32_t *l_160;
    int32_t **l_159;
    int32_t * *l_163;
    uint16_t l_164;
    l_4 = &g_5;
    l_157 = (void*)0;
    l_158 = (void*)0;
    l_160 = &g_60;
    l_159 = &l_160;
    l_163 = &l_4;
    l_164 = 1U;
    /* The long expression is evaluated only for its side effects, and the comma then makes l_4
       null. func_6 receives g_5 (-2) and &g_5 and returns 0, so g_156 stays 253. */
    l_4 = (((safe_add_func_int32_t_s_s((((void*)0 == l_4) == (*l_4)), g_5)) >= ((((g_156 |= func_6(g_5, l_4, g_5, l_4, g_5)) && (*l_4)) && 0x8D42BFDF) , (*l_4))) , (void*)0);
    (*l_159) = &g_60;
    /* l_160 points at g_60, which is 0 here, so the && chain stops before safe_mod and yields 0.
       Then 0 > 0x9C86EBFB is 0, and 0 <= g_60 sets g_25 to 1. */
    g_25 = ((((g_37[1][0] && (*l_160)) && (safe_mod_func_uint16_t_u_u((((((g_71 , &l_160) != (l_163 = l_163)) == g_37[0][0]) & l_164) > 0x7DB9), (**l_159)))) > 0x9C86EBFB) <= (**l_159));
    /* func_6 lowered this element from 65535 to 65534. */
    return g_37[1][0];
}



/* Toggles g_14[0], masks g_25, lowers g_37[1][0] while calling func_32 and func_26, then steps p_7
   through a bounded sequence. In the only call, p_8 and p_10 point at g_5. It returns g_57
   narrowed to int16_t. */
static int16_t  func_6(int32_t  p_7, int32_t * p_8, int32_t  p_9, int32_t * p_10, uint32_t  p_11)
{ 
    uint32_t l_12;
    int32_t *l_13[3][1];
    int32_t l_22;
    int i, j;
    l_12 = 1U;
    l_22 = 1;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_13[i][j] = (void*)0;
    }
    /* l_12 is 1 here, so this flips the low bit of g_14[0] from 0 to 1. */
    g_14[0] ^= l_12;
    /* The counter starts at 0 and the test admits only 0, so this loop and the p_11 loop inside it
       run exactly once. */
    for (l_12 = 0; (l_12 <= 0); l_12 += 1)
    { 
        int16_t l_23;
        l_23 = 0xCCCE;
        for (p_11 = 0; (p_11 <= 0); p_11 += 1)
        { 
            int32_t *l_17;
            int32_t *l_24;
            int i, j;
            l_17 = &g_5;
            /* l_24 aliases g_25, so the next statement ANDs g_25 with a guarded quotient. Its
               divisor comes from l_22 ^= g_5, which with l_22 = 1 and g_5 = -2 makes l_22 -1. */
            l_24 = &g_25;
            (*l_24) &= (safe_div_func_int16_t_s_s((((*p_10) && (l_17 != (l_13[p_11][p_11] = (void*)0))) , 0xC2F1), (safe_add_func_uint32_t_u_u((l_22 ^= (((safe_lshift_func_int16_t_s_u(0x29ED, 13)) <= 4294967293U) , g_5)), l_23))));
        }
        /* Starts at 0 and ends once l_23 drops to -1, so the body runs once with l_23 = 0. */
        for (l_23 = 0; (l_23 >= 0); l_23 -= 1)
        { 
            uint32_t l_31[2];
            uint16_t *l_36;
            int32_t *l_59[3][3];
            int32_t **l_58;
            int32_t **l_150;
            int i, j;
            l_36 = &g_37[1][0];
            l_59[0][0] = &g_60;
            l_59[0][1] = &g_60;
            l_59[0][2] = &g_60;
            l_59[1][0] = &g_60;
            l_59[1][1] = &g_60;
            l_59[1][2] = &g_60;
            l_59[2][0] = &g_60;
            l_59[2][1] = &g_60;
            l_59[2][2] = &g_60;
            /* l_58 and l_150 both name l_59[0][2], so func_26's result overwrites what func_32
               stored there. */
            l_58 = &l_59[0][2];
            l_150 = &l_59[0][2];
            for (i = 0; i < 2; i++)
                l_31[i] = 4294967287U;
            (*l_150) = func_26((*p_10), p_9, l_31[0], (((*l_58) = func_32((((((*l_36)--) > ((0xE06DFE53 && (1 || g_14[1])) ^ p_11)) < g_14[1]) < g_5), p_8, g_14[1])) == &g_60));
            if (l_23)
                continue;
        }
    }
    /* p_7 takes 26, 21, 16, 11, 6 and 1, and the step to -4 ends the loop after six passes. Each
       pass writes only the local l_155. */
    for (p_7 = 26; (p_7 > (-4)); p_7 = safe_sub_func_int16_t_s_s(p_7, 5))
    { 
        int32_t l_155;
        l_155 = 0;
        l_155 = (4 <= ((+((&l_13[1][0] != &p_8) >= (1U & ((g_154 != g_154) | g_55)))) , 0xBFDBDBAA));
    }
    /* func_32 masked g_57 to 0, so this returns 0. */
    return g_57;
}



/* In its first outer pass this returns &g_5 when p_28 is nonzero. Otherwise it updates g_71, g_81,
   g_25, g_87 and g_85 and returns &g_25. g_55 is the outer counter, so a call overwrites it. */
static int32_t * func_26(int32_t  p_27, uint8_t  p_28, uint32_t  p_29, uint32_t  p_30)
{ 
    uint16_t *l_61[3][4];
    int32_t l_68[1][4];
    int i, j;
    l_61[0][0] = (void*)0;
    l_61[0][1] = &g_37[1][0];
    l_61[0][2] = &g_37[1][0];
    l_61[0][3] = (void*)0;
    l_61[1][0] = &g_37[1][0];
    l_61[1][1] = (void*)0;
    l_61[1][2] = &g_37[1][0];
    l_61[1][3] = &g_37[1][0];
    l_61[2][0] = (void*)0;
    l_61[2][1] = (void*)0;
    l_61[2][2] = &g_37[0][0];
    l_61[2][3] = (void*)0;
    l_68[0][0] = 0x4C383C40;
    l_68[0][1] = 0x4C383C40;
    l_68[0][2] = 0x4C383C40;
    l_68[0][3] = 0x4C383C40;
    /* Resets g_55 to 0, discarding func_32's value. Both paths below return during the first pass,
       so it stays 0. */
    for (g_55 = 0; (g_55 <= 1); g_55 += 1)
    { 
        uint16_t *l_62;
        uint16_t **l_63;
        int32_t l_70[3];
        int i;
        l_62 = &g_37[0][0];
        l_63 = &l_62;
        for (i = 0; i < 3; i++)
            l_70[i] = 0xC9E8F964;
        /* The comma discards both comparisons, so only p_28 picks the branch. From func_6, p_28 is
           254, so &g_5 is returned. */
        if (((((g_14[g_55] , l_61[0][3]) != ((*l_63) = l_62)) && ((p_30 | (safe_add_func_uint16_t_u_u((safe_div_func_uint32_t_u_u(g_14[g_55], p_30)), l_68[0][2]))) > 1U)) , p_28))
        { 
            return &g_5;
        }
        else
        { 
            int32_t *l_69[1][3];
            int32_t **l_74;
            uint16_t *l_79;
            uint8_t *l_80;
            int i, j;
            l_74 = &l_69[0][2];
            l_79 = &g_37[2][0];
            l_80 = &g_81;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_69[i][j] = &g_25;
            }
            /* On this path g_71 is decremented, and the next statement sets g_81 to 1 and g_25 to
               g_14[1] + 1, because its second addend is the comma result 1U. */
            --g_71;
            (*l_74) = &g_25;
            (**l_74) = (safe_add_func_int32_t_s_s(g_14[1], (((((safe_rshift_func_int16_t_s_s(0x854B, (((*l_63) = l_79) == (((*l_80) = ((void*)0 != &g_50)) , (void*)0)))) || g_81) ^ p_30) ^ 0x4480) , 1U)));
        }
        /* g_25 is reused as the counter and set to 0; the return at the end of the first pass
           leaves it 0. */
        for (g_25 = 0; (g_25 <= 0); g_25 += 1)
        { 
            int16_t l_84;
            uint16_t *l_92;
            l_84 = 3;
            l_92 = &g_37[1][0];
            for (p_28 = 0; (p_28 <= 0); p_28 += 1)
            { 
                int32_t *l_83[2][1];
                int32_t **l_82;
                int i, j;
                l_82 = &l_83[1][0];
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_83[i][j] = (void*)0;
                }
                (*l_82) = &g_25;
                --g_87;
                /* l_92 equals &g_37[1][0] and p_28 is 0, so the inner test is 0 != 1, which sets
                   the low bit of g_85. */
                p_27 = ((g_37[g_55][p_28] == ((g_86 != (((g_85 |= (p_28 != (l_92 == ((*l_63) = &g_37[1][0])))) , 4294967295U) , p_27)) != g_60)) >= l_70[2]);
                if (g_14[g_55])
                    continue;
            }
            return &g_25;
        }
    }
    for (g_50 = 0; (g_50 > 20); g_50++)
    { 
        uint32_t *l_101;
        int32_t l_106;
        int32_t *l_116;
        l_101 = &g_55;
        l_106 = (-1);
        l_116 = &g_25;
        for (g_71 = 0; (g_71 <= 2); g_71 += 1)
        { 
            uint8_t l_96;
            int32_t *l_98;
            l_96 = 0x1A;
            l_98 = &g_25;
            (*l_98) = ((g_14[0] | ((safe_unary_minus_func_int32_t_s(l_96)) != ((((0x10B76DE8 && (0xAAC5CA81 > ((((g_37[1][0] = (safe_unary_minus_func_uint16_t_u(((p_28 == p_27) > l_68[0][2])))) == p_27) , l_98) == &p_27))) , 6U) < g_87) | 0x19E5FB73))) , (*l_98));
            if (p_29)
                continue;
        }
        if ((safe_sub_func_uint16_t_u_u(0xAF64, (g_85 , (((*l_101)--) & (safe_rshift_func_uint16_t_u_u(l_106, 2)))))))
        { 
            uint8_t l_111;
            int32_t l_114;
            l_111 = 1U;
            l_114 = 5;
            for (p_27 = (-23); (p_27 == 11); p_27++)
            { 
                int32_t *l_109;
                int32_t *l_110[1];
                int32_t **l_115[1][2];
                uint16_t *l_128;
                int i, j;
                l_109 = &l_106;
                l_128 = (void*)0;
                for (i = 0; i < 1; i++)
                    l_110[i] = &g_25;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_115[i][j] = &l_110[0];
                }
                --l_111;
                (*l_109) = (l_114 = (p_30 || (g_57 || 0x5A9D)));
                l_116 = &l_68[0][2];
                l_68[0][2] = (safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u(((~((((safe_sub_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((l_114 |= p_27), (g_71 ^ (g_87 <= ((((((safe_add_func_uint16_t_u_u(((l_128 != (void*)0) , g_85), (*l_116))) && 0x0EA5BE4C) & 65535U) == g_85) & p_29) == p_29))))), g_14[0])) && g_37[1][0]) , 0x4896) == 0x4106)) || 0xD7B099B7), g_71)), 4294967294U));
            }
        }
        else
        { 
            for (g_86 = 2; (g_86 >= 0); g_86 -= 1)
            { 
                uint32_t *l_139;
                int32_t l_140[4];
                int i;
                l_139 = &g_71;
                l_140[0] = (-7);
                l_140[1] = (-7);
                l_140[2] = (-7);
                l_140[3] = (-7);
                (*l_116) = l_68[0][2];
                (*l_116) = (((safe_rshift_func_uint16_t_u_s(((safe_rshift_func_int16_t_s_u(((safe_mod_func_uint32_t_u_u(p_28, (safe_rshift_func_int16_t_s_u(((0x7A66F30B >= (1 ^ ((safe_add_func_int32_t_s_s(((-5) < ((*l_139) |= (((*l_101) = 0xE20FB557) < 0xA8A1F86F))), 0xC23C1BAF)) || p_28))) >= g_14[1]), (*l_116))))) & g_81), 3)) || p_28), 6)) >= l_140[0]) == p_29);
            }
        }
        if ((l_68[0][1] > ((*l_101) ^= (safe_rshift_func_uint16_t_u_s(0xDF34, 8)))))
        { 
            int32_t *l_143[2];
            int i;
            for (i = 0; i < 2; i++)
                l_143[i] = &l_106;
            g_144++;
        }
        else
        { 
            for (p_28 = 0; (p_28 < 48); p_28 = safe_add_func_int32_t_s_s(p_28, 7))
            { 
                int32_t **l_149;
                l_149 = &l_116;
                (*l_149) = (void*)0;
            }
            return &g_5;
        }
    }
    return &g_60;
}



/* Always returns &g_25. One statement writes g_50, l_45[1], l_53 and g_55, masks g_57, and copies
   g_57 into g_25; p_34 is only read. */
static int32_t * func_32(int16_t  p_33, int32_t * p_34, int32_t  p_35)
{ 
    uint16_t *l_44[3][4];
    int32_t l_45[3];
    int32_t l_46;
    int16_t *l_49;
    int16_t *l_51;
    int16_t *l_52;
    int32_t l_53;
    uint32_t *l_54;
    int32_t *l_56[3];
    int i, j;
    l_44[0][0] = &g_37[1][0];
    l_44[0][1] = &g_37[1][0];
    l_44[0][2] = &g_37[1][0];
    l_44[0][3] = &g_37[1][0];
    l_44[1][0] = &g_37[1][0];
    l_44[1][1] = &g_37[1][0];
    l_44[1][2] = &g_37[1][0];
    l_44[1][3] = &g_37[1][0];
    l_44[2][0] = &g_37[1][0];
    l_44[2][1] = &g_37[1][0];
    l_44[2][2] = &g_37[1][0];
    l_44[2][3] = &g_37[1][0];
    l_46 = 1;
    l_49 = &g_50;
    l_51 = (void*)0;
    l_52 = (void*)0;
    l_53 = 0xE97A0EDE;
    l_54 = &g_55;
    for (i = 0; i < 3; i++)
        l_45[i] = 1;
    for (i = 0; i < 3; i++)
        l_56[i] = (void*)0;
    /* The right side of g_57 &= is a comparison, 0 or 1, so g_57 at its starting value 4 becomes
       0, and g_25 becomes 0. */
    g_25 = (g_57 &= ((safe_div_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u((((*l_54) = ((((l_45[1] = 0x827B) < (((((l_46 <= ((safe_add_func_int16_t_s_s((l_53 = ((*l_49) = 0xF2AE)), (&p_35 == &g_5))) ^ 0xC5F7)) , p_33) , (*p_34)) ^ 7) , p_33)) < g_5) && 1U)) <= (-7)), p_35)), g_37[1][0])) == g_25));
    return &g_25;
}





/* Gives each hashed global its starting value; it must run before func_1, which reads g_5, g_14,
   g_37 and g_60. */
static void kx_set_globals(void)
{
    g_5 = (-2);
    g_14[0] = 0U;
    g_14[1] = 0U;
    g_25 = 0xBBDA73A1;
    g_37[0][0] = 65535U;
    g_37[1][0] = 65535U;
    g_37[2][0] = 65535U;
    g_50 = (-1);
    g_55 = 4294967289U;
    g_57 = 4U;
    g_60 = 0;
    g_71 = 4294967286U;
    g_81 = 0xCD;
    g_85 = 0xEABDE2A9;
    g_86 = 0x5551;
    g_87 = 1U;
    g_144 = 7U;
    g_154 = (void*)0;
    g_156 = 253U;
}

/* Sets the globals, prepares output and the CRC table, runs the computation once, then hashes the
   globals in declaration order. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value 0 no index lines are printed; only the final checksum line appears. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_5, "g_5", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_14[i], "g_14[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_25, "g_25", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_37[i][j], "g_37[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_60, "g_60", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_156, "g_156", print_hash_value);
    /* XORing with 0xFFFFFFFF applies the usual final inversion of CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
