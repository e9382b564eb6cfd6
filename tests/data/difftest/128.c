/* csmith seed 128, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Sends one byte on UART0. It busy-waits until the UDRE0 flag in UCSR0A shows the transmit data
   register is empty, then stores the byte in UDR0. It always returns 0, which avr-libc stdio takes
   as success. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only avr-libc stream bound to kx_putc; platform_main_begin points stdout at it, so
   printf output goes to the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without avr-libc the fixed-width names are declared here by hand. They assume a 16-bit int and a
   32-bit long, the widths that the limits in the safe_ helpers (32767, 65535U, 2147483647L) are
   written for. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for byte-at-a-time CRC-32, filled by crc32_gentab. crc32_context is the running CRC
   register that crc32_byte updates, so the table must be built before the first byte is fed. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Builds the reflected CRC-32 table for polynomial 0xEDB88320. Each entry is the byte value
   shifted right eight times, XORing in the polynomial whenever a 1 bit drops out. For example, i =
   0x80 shifts to 1 after seven steps and then gives 0xEDB88320. It also resets the register to all
   ones, so calling it again restarts the checksum. */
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
    /* One table step: the low byte of the register XOR b picks a table entry, which is XORed into
       the register shifted right by 8. The mask keeps the top byte zero before the XOR. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value low byte first, four bytes in all. vname and flag are not read here. A negative
   argument is converted to uint32_t first, so an int16_t of -1 enters as four 0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this only sets TXEN0 to enable the UART transmitter and redirects stdout. It must run
   before the first printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* %lX matches uint32_t here because both branches define it as unsigned long. On AVR, interrupts
   are disabled before sleeping, so nothing wakes the core and the program stops after printing
   instead of returning from main. */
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
    /* On int16 overflow the first operand comes back unchanged, for example 32000 + 1000 returns
       32000 because 32000 > 32767 - 1000. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned sums are not guarded; they wrap. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, and -32768 / -1 (whose quotient does not fit), both return the dividend
       unchanged. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative value, a negative or oversized count, or a value whose set bits would pass bit 14
       is returned unshifted. For example, 0x4000 << 1 returns 0x4000 because 0x4000 > 32767 >> 1. */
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
    /* The value is shifted only if it is at most 65535 >> right. For example, 0x1EA5 << 9 returns
       0x1EA5 because 65535 >> 9 is 127. */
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
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The product is checked by sign case, comparing one operand with the limit divided by the
       other. Any case that would leave the int16 range returns si1 unchanged. */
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
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values are never shifted right, so the result does not depend on sign extension. */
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
    /* Subtraction is guarded by the sign of si2. For example, -13 - 7 gives -20, because -13 is
       not below -32768 + 7. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned differences wrap rather than fall back to si1. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* si is promoted before negation and the result is converted back. For example, 1 gives 65535 when
   uint16_t is 16 bits. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* None of these globals has an initialiser. kx_set_globals gives each its value, so main calls it
   before anything reads them. Only the integer scalars and arrays feed the final checksum; the
   pointers do not. */
static int32_t g_2;
static int32_t g_5;
static int32_t g_36;
static int32_t *g_35;
static int32_t g_39;
static int16_t g_62;
static uint32_t g_77[4];
static int32_t **g_88;
static int32_t g_129;
static int32_t * *g_133;
static int32_t g_140[3];
static int32_t ***g_177;
/* After kx_set_globals, g_176 -> g_177 -> g_88 -> g_35 -> g_36 forms a chain, so ****g_176 is
   g_36. */
static int32_t ****g_176;
static uint16_t g_195[1];
static int16_t **g_199;
static int32_t *g_200;



/* Forward declarations let func_1 call the functions defined after it. */
static int16_t  func_1(void);
static int32_t  func_8(int32_t  p_9, uint32_t  p_10, int16_t  p_11, uint32_t  p_12, uint32_t  p_13);
static uint32_t  func_19(uint16_t  p_20, uint32_t  p_21);
static uint16_t  func_30(int16_t  p_31, int16_t  p_32);




static int16_t  func_1(void)
{ 
    uint16_t l_14[2][2];
    int32_t l_184;
    int i, j;
    l_14[0][0] = 0x7DFE;
    l_14[0][1] = 0x7DFE;
    l_14[1][0] = 0x7DFE;
    l_14[1][1] = 0x7DFE;
    l_184 = 0x9E8ABCB0;
    /* Each step lowers g_2 by 7 through the guarded int16 subtraction, which keeps g_2 unchanged
       if the result would pass -32768. */
    for (g_2 = (-13); (g_2 <= (-26)); g_2 = safe_sub_func_int16_t_s_s(g_2, 7))
    { 
        uint16_t l_141;
        uint32_t l_142;
        int32_t l_150;
        int32_t *l_181[1];
        int16_t *l_197;
        int16_t **l_196;
        int16_t ***l_198[4];
        int i;
        l_141 = 65535U;
        l_142 = 4294967289U;
        l_150 = 0xE7EF8C87;
        l_197 = (void*)0;
        l_196 = &l_197;
        for (i = 0; i < 1; i++)
            l_181[i] = (void*)0;
        for (i = 0; i < 4; i++)
            l_198[i] = (void*)0;
        for (g_5 = (-4); (g_5 != (-7)); g_5 = safe_sub_func_int32_t_s_s(g_5, 3))
        { 
            uint32_t l_173;
            l_173 = 0x34627D40;
            /* func_8 ignores its arguments and returns a nonzero constant, so this test always
               takes the first branch. All arguments are still evaluated first, including func_19,
               which writes globals. In the second argument, 0x3358 >= 0x80C3 is 0, and the guarded
               modulo returns that 0 whatever the divisor, so the argument reduces to g_77[1] != 0. */
            if (func_8(l_14[1][1], ((safe_mod_func_uint32_t_u_u((0x3358 >= 0x80C3), (safe_sub_func_uint16_t_u_u((func_19(l_14[0][1], l_14[1][0]) && (-1)), (-5))))) || g_77[1]), l_141, g_5, l_142))
            { 
                int32_t l_144;
                int32_t *l_145;
                int32_t *l_146;
                int32_t *l_147;
                int32_t *l_148;
                int32_t *l_149;
                int32_t *l_151;
                int32_t *l_152;
                int32_t *l_153;
                int32_t *l_154;
                int32_t *l_155;
                int32_t *l_156;
                int32_t *l_157;
                int32_t *l_158;
                int32_t *l_159;
                int32_t *l_160;
                int32_t *l_161;
                int32_t *l_162;
                int32_t *l_163;
                int32_t *l_164;
                int32_t *l_165;
                int32_t *l_166;
                int32_t *l_167;
                int32_t *l_168;
                int32_t *l_169;
                int32_t *l_170;
                int32_t *l_171;
                int32_t *l_172;
                int32_t *****l_178;
                l_144 = 1;
                l_145 = &g_36;
                l_146 = &g_129;
                l_147 = (void*)0;
                l_148 = &g_39;
                l_149 = &g_129;
                l_151 = &g_39;
                l_152 = &g_140[2];
                l_153 = &l_150;
                l_154 = &g_39;
                l_155 = &g_39;
                l_156 = &g_36;
                l_157 = &l_150;
                l_158 = &g_129;
                l_159 = (void*)0;
                l_160 = &g_39;
                l_161 = &g_140[2];
                l_162 = (void*)0;
                l_163 = &l_150;
                l_164 = &l_150;
                l_165 = (void*)0;
                l_166 = &g_39;
                l_167 = &g_36;
                l_168 = &g_36;
                l_169 = (void*)0;
                l_170 = &g_36;
                l_171 = &l_150;
                l_172 = &g_36;
                l_178 = &g_176;
                /* Assigning g_176 to itself through l_178 changes nothing, so the branch only
                   returns g_36. */
                l_173--;
                (*l_178) = g_176;
                return g_36;
            }
            else
            { 
                /* Here 0x7DFE >> 4 gives 0x7DF. */
                l_150 = (safe_rshift_func_uint16_t_u_u(l_14[1][0], 4));
            }
        }
        /* g_129 becomes 0x7DFE, which is nonzero, so the test below always picks the first branch. */
        g_129 = l_14[1][1];
        if (l_14[1][1])
        { 
            uint8_t l_193;
            int16_t *l_194;
            l_193 = 0U;
            l_194 = &g_62;
            /* The final comma operator discards the comparison, so g_36 always ends as 7. Along
               the way, *g_176 is assigned to itself and is nonnull, so (1 == 0xBAE77DE1) is 0.
               l_193 != 0 is then 0, so g_62 gets the guarded sum 0 + g_5. g_195[0] receives the
               0-or-1 result of the >= test. */
            g_36 = (((safe_sub_func_int32_t_s_s(l_184, (safe_sub_func_int16_t_s_s((((g_195[0] = ((safe_sub_func_int32_t_s_s((g_129 != (safe_lshift_func_int16_t_s_u(((*l_194) = (safe_add_func_int16_t_s_s((l_193 != (l_14[0][1] , ((((*g_176) = (*g_176)) != (void*)0) == 0xBAE77DE1))), g_5))), g_5))), g_129)) >= g_77[2])) ^ g_77[2]) < g_77[1]), l_193)))) < g_2) , 7);
        }
        else
        { 
            return g_140[0];
        }
        /* g_199 is left holding the address of local l_196. */
        g_199 = l_196;
    }
    /* g_177 points at g_88, which points at g_35, so **g_177 is g_35. Both g_35 and g_200 end up
       holding the address of l_184. */
    g_200 = ((**g_177) = &l_184);
    /* Returns 0x7DFE; main discards it. */
    return l_14[0][0];
}



static int32_t  func_8(int32_t  p_9, uint32_t  p_10, int16_t  p_11, uint32_t  p_12, uint32_t  p_13)
{ 
    /* The parameters are never read; the result is always 0x3F8495BF. */
    int32_t l_143;
    l_143 = 0x3F8495BF;
    return l_143;
}



/* Combines its inputs with g_2, g_62 and g_77 and writes several globals along the way. Before the
   main branch it points g_35 at its own l_22[0][1], so later **l_80 and **g_88 reach that local
   element. */
static uint32_t  func_19(uint16_t  p_20, uint32_t  p_21)
{ 
    int32_t l_22[1][2];
    int32_t l_29;
    int32_t **l_80;
    int32_t ***l_87;
    uint32_t l_120;
    int32_t * *l_124;
    uint16_t l_134;
    int i, j;
    l_29 = (-5);
    l_80 = &g_35;
    l_87 = (void*)0;
    l_120 = 4294967289U;
    l_124 = (void*)0;
    l_134 = 5U;
    /* Every l_22 element is set nonzero. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_22[i][j] = 0xAA32F3F6;
    }
    /* Each of these loops covers only index 0. */
    for (p_21 = 0; (p_21 <= 0); p_21 += 1)
    { 
        uint32_t l_23;
        l_23 = 5U;
        l_23--;
        for (p_20 = 0; (p_20 <= 0); p_20 += 1)
        { 
            uint32_t *l_76;
            int i, j;
            l_76 = &g_77[1];
            /* A nonzero element ends the inner loop before the store below. */
            if (l_22[p_20][p_21])
                break;
            /* The pre-decrement of g_77[1] through l_76 changes a checksummed global even though
               the comma operator discards the comparison it sits in. */
            l_22[p_21][(p_20 + 1)] = (((+((safe_div_func_uint16_t_u_u(l_29, func_30(g_2, l_29))) != (((((--(*l_76)) < ((g_2 & 0xF345) >= g_62)) & l_22[p_20][p_21]) < 0x18BFD1E4) , l_22[0][0]))) >= g_2) | p_21);
        }
    }
    (*l_80) = &l_22[0][1];
    /* g_88 is assigned l_80 inside this condition, so afterwards *g_88 is g_35 as well. The outer
       right shift by 11 leaves a negative product unchanged. */
    if ((safe_rshift_func_int16_t_s_s((safe_mul_func_int16_t_s_s(((safe_add_func_uint16_t_u_u(0U, (((g_88 = l_80) != (void*)0) != (0x77BDFF10 >= (0 | g_39))))) != 1), (**l_80))), 11)))
    { 
        int32_t ***l_100[1][3];
        uint8_t l_111;
        uint32_t l_112[4][4];
        int16_t *l_121;
        int32_t * **l_125;
        int32_t * l_128[3];
        int32_t * *l_127[3][1];
        int32_t * **l_126;
        int32_t * *l_130;
        int32_t * **l_131;
        int32_t * **l_132[2][2];
        int i, j;
        l_111 = 0U;
        l_112[0][0] = 4294967291U;
        l_112[0][1] = 0x4A1005E5;
        l_112[0][2] = 0x4A1005E5;
        l_112[0][3] = 4294967291U;
        l_112[1][0] = 4294967289U;
        l_112[1][1] = 0x4A1005E5;
        l_112[1][2] = 4294967295U;
        l_112[1][3] = 0x4A1005E5;
        l_112[2][0] = 0x4A1005E5;
        l_112[2][1] = 0xF7B85BF1;
        l_112[2][2] = 4294967295U;
        l_112[2][3] = 4294967295U;
        l_112[3][0] = 4294967289U;
        l_112[3][1] = 4294967289U;
        l_112[3][2] = 0x4A1005E5;
        l_112[3][3] = 4294967295U;
        l_121 = &g_62;
        l_125 = &l_124;
        l_128[0] = &g_129;
        l_128[1] = &g_129;
        l_128[2] = &g_129;
        /* l_126 addresses l_127[2][0], and every l_127 row points at l_128[1], which points at
           g_129. */
        l_126 = &l_127[2][0];
        l_130 = (void*)0;
        l_131 = (void*)0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_100[i][j] = &g_88;
        }
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_127[i][j] = &l_128[1];
        }
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_132[i][j] = (void*)0;
        }
        (**l_80) = (safe_sub_func_int32_t_s_s(((safe_add_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u((safe_add_func_uint32_t_u_u(((safe_unary_minus_func_uint16_t_u(((&l_80 == l_100[0][0]) || ((l_100[0][2] == &g_88) < 2)))) >= 0), (**l_80))), g_36)), (**g_88))), (-1))) == g_36), p_20));
        /* The right-hand side is a comparison with g_2, so it is 0 or 1 and XOR can flip only bit
           0 of l_112[3][2]. Inside it, l_22[0][1] is overwritten through **l_80. */
        l_112[3][2] ^= (((g_39 , g_5) != (safe_rshift_func_int16_t_s_u((2U && ((((**l_80) = (safe_add_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u((safe_lshift_func_uint16_t_u_s((safe_div_func_uint16_t_u_u((((((((**g_88) < (**g_88)) && 6U) , 1) , g_62) , p_21) != p_20), g_77[3])), 15)), 2)), 9U))) | l_111) , 0xEA799ADA)), 4))) == g_2);
        (*g_88) = (((safe_sub_func_uint16_t_u_u((**l_80), (((*l_121) &= ((*g_35) || (l_120 = (safe_mul_func_uint16_t_u_u((((~(0x1F82 != (safe_div_func_int16_t_s_s((**l_80), (**l_80))))) , g_77[3]) <= 0x43366FBB), 0x11A8))))) && 1U))) > p_21) , (void*)0);
        /* One chained assignment sets *l_125, *l_126 (l_127[2][0]), l_130 and g_133 to l_124,
           which is null. l_80 is repointed to &g_35, so their equality test is 0. The comma chain
           ends in (void*)0 == (void*)0, which is 1, so l_22[0][1] &= 1 keeps only its low bit. */
        g_129 &= ((((safe_sub_func_int32_t_s_s(((g_133 = (l_130 = ((*l_126) = ((*l_125) = l_124)))) == (l_80 = &g_35)), (l_22[0][1] &= ((((g_77[1] , ((void*)0 != &g_35)) , l_134) , (void*)0) == (void*)0)))) > g_36) == p_20) | 0x1E39);
    }
    else
    { 
        int32_t l_137;
        int16_t *l_138;
        int16_t *l_139;
        l_137 = 0;
        l_138 = (void*)0;
        /* &g_77[2] is never null, so the statement below sets g_62 to 1 through l_139 and toggles
           bit 0 of g_140[2]. The shift of 1 by 0 is discarded by the comma. */
        l_139 = &g_62;
        (**g_88) &= (((safe_rshift_func_uint16_t_u_s(1U, (l_137 , 0))) , (g_140[2] ^= ((*l_139) = (&g_77[2] != (void*)0)))) <= g_5);
        return p_20;
    }
    /* This is 8 from kx_set_globals unless something has changed g_77[2]. */
    return g_77[2];
}



/* Clears g_35 and can overwrite g_36, g_39 and its own parameters, because it uses them as loop
   counters. It returns p_31 whether or not those loops reset it. */
static uint16_t  func_30(int16_t  p_31, int16_t  p_32)
{ 
    int32_t *l_33;
    int32_t **l_34[2][4];
    uint32_t l_64;
    int i, j;
    l_33 = (void*)0;
    l_64 = 0x8CA18188;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
            l_34[i][j] = &l_33;
    }
    /* l_33 is null here, so g_35 becomes null. */
    g_35 = l_33;
    for (p_32 = 6; (p_32 <= (-7)); p_32--)
    { 
        uint32_t l_44;
        uint8_t l_65;
        int32_t *l_66;
        int32_t l_75;
        l_44 = 0x99FF93F8;
        l_65 = 0xE5;
        l_66 = &g_36;
        l_75 = 6;
        /* g_36 is the loop counter, so the expression below sees it as 1 and then 0, and it leaves
           the loop holding -1. */
        for (g_36 = 1; (g_36 >= 0); g_36 -= 1)
        { 
            int16_t *l_61[3][4];
            uint8_t l_63[1][1];
            int i, j;
            l_61[0][0] = &g_62;
            l_61[0][1] = (void*)0;
            l_61[0][2] = &g_62;
            l_61[0][3] = (void*)0;
            l_61[1][0] = (void*)0;
            l_61[1][1] = &g_62;
            l_61[1][2] = &g_62;
            l_61[1][3] = &g_62;
            l_61[2][0] = &g_62;
            l_61[2][1] = &g_62;
            l_61[2][2] = (void*)0;
            l_61[2][3] = &g_62;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_63[i][j] = 0xB1;
            }
            /* p_31 and g_39 serve as counters here, so they leave these loops as 2 and 4 and every
               l_34 entry becomes null. */
            for (p_31 = 0; p_31 < 2; p_31 += 1)
            {
                for (g_39 = 0; g_39 < 4; g_39 += 1)
                {
                    l_34[p_31][g_39] = (void*)0;
                }
            }
            /* l_63[0][0] takes g_39, which is 4 after the loops. Modulo g_36 then gives 4 % 1 = 0
               on the first pass, and 4 on the second, because the zero divisor returns the
               dividend. */
            l_65 = ((safe_lshift_func_int16_t_s_s((safe_sub_func_int32_t_s_s(((l_44 && (safe_unary_minus_func_uint16_t_u((safe_rshift_func_int16_t_s_u((((safe_lshift_func_uint16_t_u_u(((safe_div_func_int16_t_s_s((((l_64 = ((g_39 , (((safe_mod_func_int32_t_s_s(p_31, ((~4U) | (safe_add_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(((safe_mod_func_int16_t_s_s((l_63[0][0] = g_39), g_36)) ^ (-2)), 12)), (-1)))))) ^ g_5) || 5)) | 65528U)) >= p_31) & g_2), 0xA0BD)) , p_32), 1)) >= p_32) == g_39), g_2))))) > 0x138D), p_31)), g_2)) >= g_62);
        }
        l_66 = &g_2;
        /* l_66 now points at g_2, and every earlier operand sits left of a comma, so l_75 simply
           becomes g_2. For example, the discarded 0x1EA5 << 9 returns 0x1EA5. */
        l_75 = ((safe_lshift_func_uint16_t_u_s(0x1EA5, 9)) , (((safe_sub_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(p_31, 6)), (g_62 , g_62))) , ((safe_rshift_func_uint16_t_u_u((2 ^ (-1)), 4)) , g_62)) , (*l_66)));
    }
    /* This is the caller's g_2 unless the nested loops have set p_31 to 2. */
    return p_31;
}





/* Gives every global its starting value and links the pointer chain from g_176 down to g_36. It
   must run before func_1. */
static void kx_set_globals(void)
{
    g_2 = 0xA48BBCA6;
    g_5 = 0x47DC4B4E;
    g_36 = 0x5AD058BB;
    g_35 = &g_36;
    g_39 = 0x1B36C938;
    g_62 = (-1);
    g_77[0] = 8U;
    g_77[1] = 8U;
    g_77[2] = 8U;
    g_77[3] = 8U;
    g_88 = &g_35;
    g_129 = (-6);
    g_133 = (void*)0;
    g_140[0] = 1;
    g_140[1] = 1;
    g_140[2] = 1;
    g_177 = &g_88;
    g_176 = &g_177;
    g_195[0] = 0xD31A;
    g_199 = (void*)0;
    g_200 = &g_36;
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Building the table also resets crc32_context, so it comes after kx_set_globals and before
       the first transparent_crc. */
    crc32_gentab();
    func_1();
    /* Values are fed in a fixed order, and reordering them changes the checksum. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_77[i], "g_77[i]", print_hash_value);
        /* print_hash_value is 0, so these index lines are never printed and only the final
           checksum appears. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_129, "g_129", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_140[i], "g_140[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_195[i], "g_195[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* The final XOR with all ones completes the standard CRC-32, which began from an all-ones
       register. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
