/* csmith seed 14, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UART data register is empty (UDRE0 set) before writing the character to
   UDR0, so characters go out one at a time; it always reports success. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Stream that platform_main_begin installs as stdout on AVR, so printf output goes through
   kx_putc; it is write-only. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without stdint.h, these typedefs supply the fixed-width names used below, mapped onto the host's
   basic types. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One remainder per byte value, filled by crc32_gentab; crc32_context is the running checksum that
   crc32_byte updates and main inverts at the end. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Fills crc32_tab for the reflected polynomial 0xEDB88320 by shifting each byte value right eight
   times and XORing in the polynomial whenever the bit shifted out is 1. It then presets the
   context, so it must run before the first crc32_byte. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Entry 0 stays 0, since no bit is ever set. */
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* The all-ones preset is undone by the final XOR in main. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the context XOR the input selects a table entry, and the other 24 bits
       shifted down are folded into it. From the preset 0xFFFFFFFF with byte 0x00, the index is
       0xFF and the result is 0x00FFFFFF ^ crc32_tab[0xFF]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the four bytes of val low byte first, so 0x11223344 is hashed as 0x44, 0x33, 0x22, 0x11. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables only the UART transmitter and points stdout at kx_out; it must run before
   any printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* After printing the checksum in hex, the AVR build disables interrupts and then sleeps, so no
   interrupt can wake the core once the result is out. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the exact sum would leave -32768..32767. For example, 32000 + 1000
   fails because 32000 > 32767 - 1000 = 31767, so it yields 32000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps instead of overflowing, so no guard is needed; the same holds for the
   unsigned subtraction below. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, and -32768 / -1 (whose quotient 32768 does not fit), both return the dividend
   unchanged. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same guards as the 16-bit version, using the 32-bit minimum. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Unsigned division only needs a guard against a zero divisor, which returns the dividend. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Returns left unchanged for a negative value, a negative count, a count of 16 or more, or a
   result above 32767. For example, 0x4000 shifted by 1 exceeds 32767 >> 1 = 16383, so it comes
   back as 0x4000. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same as the signed-count version, except the count cannot be negative. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Checking left against 65535 >> right keeps the result within 16 bits, and the cast makes the
   shift act on an unsigned value. For example, 0x8000 << 1 is refused because 0x8000 > 32767. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Splits on the signs of both operands, so each bound is tested with a division that cannot itself
   overflow; any product outside -32768..32767 returns si1. For example, with 200 * 200, 32767 /
   200 = 163 < 200, so 200 is returned. */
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

/* The product is formed as unsigned int and cut to 16 bits on return, so 300 * 300 = 90000 becomes
   90000 - 65536 = 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values come back unshifted because right-shifting them is implementation-defined in C;
   counts outside 0..15 also return left. */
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

/* An unsigned value needs only the count check. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Returns si1 when the difference would leave -32768..32767. For example, -32768 - 1 satisfies si1
   < -32767, so it returns -32768. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Same checks as above, with the 32-bit limits. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* The operand is promoted to int before negation and reduced modulo 65536 on return, so 1 becomes
   65535 and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* None of these has an initialiser; kx_set_globals gives each a value at run time, and after
   func_1 main checksums each one that is not a pointer. */
static uint16_t g_5;
static uint16_t g_21;
static int32_t g_23[4];
static int32_t g_25;
/* Both start on g_25 and are repointed by func_14 and func_6, so each write through them lands in
   whatever object they address at that moment. */
static int32_t *g_31;
static int32_t *g_34;
static int16_t g_40[2][3];
static int16_t g_44;
static int16_t *g_43;
static int32_t g_52;
static uint32_t g_54[2][2];
static uint32_t g_67;
static int32_t g_71;
static uint8_t g_112;
static int32_t g_123;
/* Starts on g_67; the else path of func_6 moves it to g_23[2]. */
static uint32_t *g_135;
static int32_t g_138[1][1];
static int32_t *g_187[3];
static int32_t g_199;
static int32_t g_200;
static uint8_t g_201;
static int32_t g_210;
static uint8_t g_211[4][2];
static uint8_t g_223;



/* The prototypes let func_1 call helpers that are defined after it. */
static int32_t  func_1(void);
static uint16_t  func_6(uint32_t  p_7);
static int32_t  func_12(uint16_t  p_13);
static int16_t  func_14(uint32_t  p_15, int32_t  p_16, int16_t  p_17);




/* Drives the computation: one long expression calls func_14, func_12 and func_6 in a fixed order,
   then nested loops update globals through g_31, g_135 and g_5; main discards its result. */
static int32_t  func_1(void)
{ 
    uint32_t l_4;
    int16_t l_11[4][1];
    int32_t *l_50;
    int32_t *l_51[4];
    uint32_t *l_53;
    int32_t *l_170[3];
    uint16_t l_217[4][3];
    int32_t **l_226;
    int i, j;
    l_4 = 0xB6318D58;
    l_11[0][0] = 0x49F4;
    l_11[1][0] = 0x3F23;
    l_11[2][0] = 0x49F4;
    l_11[3][0] = 0x3F23;
    l_50 = (void*)0;
    l_51[0] = &g_52;
    l_51[1] = &g_52;
    l_51[2] = &g_52;
    l_51[3] = &g_52;
    l_53 = &g_54[0][1];
    l_217[0][0] = 0x69F1;
    l_217[0][1] = 0x69F1;
    l_217[0][2] = 65527U;
    l_217[1][0] = 7U;
    l_217[1][1] = 65527U;
    l_217[1][2] = 65527U;
    l_217[2][0] = 65527U;
    l_217[2][1] = 0U;
    l_217[2][2] = 65535U;
    l_217[3][0] = 7U;
    l_217[3][1] = 0U;
    l_217[3][2] = 7U;
    /* l_226 addresses g_31 itself, so the store through it after the loop sets g_31 to the null in
       l_50. */
    l_226 = &g_31;
    /* All three slots point at the same element, g_23[1]. */
    for (i = 0; i < 3; i++)
        l_170[i] = &g_23[1];
    /* func_14 runs first, and its result compared with 0x85F1 becomes func_12's argument. The
       comma operators order the stores to g_5 (1) and g_52 before their values form the shift
       count; a count of 16 or more leaves 0x7727 unshifted. The comparisons that follow always
       give 1, which negates to 65535 and is ORed into g_54[0][1] before func_6 receives it. */
    g_23[2] = (safe_sub_func_uint32_t_u_u(((g_5 = (l_4 >= l_4)) , ((func_6(((*l_53) |= (safe_unary_minus_func_uint16_t_u(((((safe_rshift_func_int16_t_s_u(0x7727, (l_11[2][0] , (((g_52 = func_12((func_14(l_4, l_11[0][0], l_11[2][0]) != 0x85F1))) , (*g_34)) ^ g_5)))) == 0xBBB2) == l_11[2][0]) != 65531U))))) != 1) < l_11[1][0])), 0x9862D915));
    /* (-27) converts to a value near the unsigned maximum, so the >= 48 test already holds on
       entry. */
    for (g_67 = (-27); (g_67 >= 48); g_67 = safe_add_func_uint32_t_u_u(g_67, 2))
    { 
        uint32_t l_175;
        int32_t l_185;
        int32_t l_208;
        int32_t l_209;
        int32_t l_222[2];
        int i;
        l_175 = 0x73470AD2;
        l_185 = 0x30F51270;
        l_208 = 0x438B3E22;
        l_209 = 0xAF7ECD43;
        for (i = 0; i < 2; i++)
            l_222[i] = 0;
        /* g_31 still addresses g_25 here, so a nonzero g_25 leaves the loop. */
        if ((*g_31))
            break;
        for (g_44 = 1; (g_44 == 8); g_44 = safe_add_func_uint32_t_u_u(g_44, 4))
        { 
            int32_t l_186;
            int32_t l_219;
            int32_t l_220;
            int32_t l_221;
            l_186 = 0xF2422797;
            l_219 = 0xB88D4735;
            l_220 = (-1);
            l_221 = (-10);
            /* l_175 is unsigned, so decrementing below 0 wraps. */
            l_175--;
            /* l_4 passes through the 16-bit add and takes the values 0, 6, then 12, so the body
               runs twice. */
            for (l_4 = 0; (l_4 <= 6); l_4 = safe_add_func_int16_t_s_s(l_4, 6))
            { 
                (*g_31) &= 0x16DD8D7B;
            }
            /* -2 is negative, so the shift helper returns -2, which is nonzero. */
            if ((safe_lshift_func_int16_t_s_u((-2), 5)))
            { 
                uint8_t l_184[4];
                uint32_t *l_198[1];
                uint16_t *l_216;
                int32_t **l_218[4];
                int i;
                l_184[0] = 0U;
                l_184[1] = 0U;
                l_184[2] = 0U;
                l_184[3] = 0U;
                l_216 = &g_5;
                for (i = 0; i < 1; i++)
                    l_198[i] = (void*)0;
                for (i = 0; i < 4; i++)
                    l_218[i] = (void*)0;
                /* The comma stores 0 in l_185 before *g_31 is read, so the right side reduces to
                   whether *g_31 is nonzero. l_186 gains bit 0 when *g_135 equals that 0 or 1. */
                l_186 |= ((*g_135) == (((void*)0 == &g_23[0]) != ((l_185 = l_184[0]) , (*g_31))));
                g_187[0] = &g_138[0][0];
                if (l_186)
                    continue;
                /* The outer comma discards the arithmetic and stores null in g_187[0]. Evaluating
                   it still increments g_201, decrements g_211[3][1], overwrites *g_31 with the sum
                   and masks g_5 through l_216; the safe helpers stop a zero divisor from trapping. */
                g_187[0] = (((safe_rshift_func_int16_t_s_u(((((l_175 & (safe_div_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(((*l_216) &= (safe_div_func_uint32_t_u_u(((l_175 , (safe_div_func_uint32_t_u_u((++g_201), ((*g_31) = (safe_add_func_uint32_t_u_u(l_185, (safe_sub_func_uint32_t_u_u((*g_135), (--g_211[3][1]))))))))) && (((safe_sub_func_int16_t_s_s(l_185, 0x1EBE)) == (*g_31)) , l_186)), l_186))), 9)), g_112))) >= l_186) != l_217[1][2]) <= 1), g_71)) | l_184[0]) , (void*)0);
            }
            else
            { 
                return g_40[0][0];
            }
            /* g_223 is 8-bit unsigned and wraps from 255 to 0. */
            g_223++;
        }
    }
    (*l_226) = l_50;
    return g_112;
}



/* Receives the value func_1 ORed into g_54[0][1]. Stores through g_31, g_34, g_43 and g_135 change
   globals, and p_7 doubles as a loop counter in one branch. */
static uint16_t  func_6(uint32_t  p_7)
{ 
    int32_t *l_59;
    uint16_t *l_62;
    uint32_t *l_66[3][4];
    int32_t l_68[1];
    int16_t l_91;
    uint16_t l_124;
    int16_t l_153;
    int32_t l_166[2];
    int32_t *l_167;
    int32_t *l_168;
    int32_t *l_169;
    int i, j;
    /* l_59 starts on g_23[2] and later moves to l_68[0] or l_98, so *l_59 means different objects
       at different points. */
    l_59 = &g_23[2];
    l_62 = &g_5;
    l_91 = 0x2624;
    l_124 = 65535U;
    l_153 = 1;
    l_167 = (void*)0;
    l_168 = (void*)0;
    /* l_169 aliases g_71, so the final |= updates g_71. Because -3 is nonzero, the || gives 1
       without evaluating the &= on *g_34. */
    l_169 = &g_71;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
            l_66[i][j] = &g_67;
    }
    for (i = 0; i < 1; i++)
        l_68[i] = 0;
    for (i = 0; i < 2; i++)
        l_166[i] = 0xA3570533;
    /* The comma makes the shifted operand 0U, so the test is zero. The inner expression counts for
       its stores: g_5 and g_67 are decremented, and g_71, *g_31 and g_23[2] all receive 0x1200BAF9
       | g_40[1][2]. */
    if ((safe_lshift_func_uint16_t_u_s(((safe_lshift_func_int16_t_s_u(((void*)0 == l_59), ((safe_div_func_uint32_t_u_u((((*l_62)--) == 0), (+(p_7 ^ ((--g_67) == ((g_71 = ((*g_31) = ((*l_59) = (0x1200BAF9 | g_40[1][2])))) > p_7)))))) & g_40[0][1]))) , 0U), (*g_43))))
    { 
        uint32_t *l_77;
        int32_t l_78;
        int32_t l_92;
        int32_t l_93;
        int32_t l_94;
        int32_t l_95;
        int32_t l_96;
        int32_t l_97;
        int32_t l_98;
        int32_t l_99;
        int32_t l_100;
        int32_t l_101;
        int32_t l_102;
        int32_t l_103;
        int32_t l_104;
        int32_t l_106;
        int32_t l_107;
        int32_t l_108;
        int32_t l_109;
        int32_t l_110[4];
        int16_t l_117;
        int i;
        l_77 = &g_54[0][1];
        l_78 = 1;
        l_92 = (-10);
        l_93 = 0;
        l_94 = (-4);
        l_95 = 0x7036B522;
        l_96 = 0;
        l_97 = 0x2D82128C;
        l_98 = 0xB0E0A5FE;
        l_99 = 0xFD2558CD;
        l_100 = 0x8E754454;
        l_101 = (-4);
        l_102 = 0x3136B179;
        l_103 = 0x02808DCF;
        l_104 = 1;
        l_106 = 0xF6EF93B0;
        l_107 = 0;
        l_108 = 0xA7FF29F3;
        l_109 = 8;
        l_110[0] = 0xB11A4FFB;
        l_110[1] = 0xB11A4FFB;
        l_110[2] = 0xB11A4FFB;
        l_110[3] = 0xB11A4FFB;
        l_117 = 0x546D;
        /* The signed subtract takes g_67 from 20 to 11, so there is at most one pass. */
        for (g_67 = 20; (g_67 > 11); g_67 = safe_sub_func_int32_t_s_s(g_67, 9))
        { 
            int32_t l_76[2][4];
            int16_t *l_79[4][3];
            int i, j;
            l_76[0][0] = 1;
            l_76[0][1] = 1;
            l_76[0][2] = 1;
            l_76[0][3] = 1;
            l_76[1][0] = 1;
            l_76[1][1] = 1;
            l_76[1][2] = 1;
            l_76[1][3] = 1;
            l_79[0][0] = &g_44;
            l_79[0][1] = &g_44;
            l_79[0][2] = &g_44;
            l_79[1][0] = &g_44;
            l_79[1][1] = &g_40[0][0];
            l_79[1][2] = &g_40[0][0];
            l_79[2][0] = &g_44;
            l_79[2][1] = &g_40[0][0];
            l_79[2][2] = &g_44;
            l_79[3][0] = &g_40[1][1];
            l_79[3][1] = &g_44;
            l_79[3][2] = &g_40[0][0];
            /* *g_43 is g_44, which receives the 0 or 1 from the pointer comparison before the
               shift. */
            if (((*g_34) >= (p_7 && (((((((safe_lshift_func_int16_t_s_s(((*g_43) = ((l_76[1][2] , &p_7) != l_77)), p_7)) , p_7) < p_7) <= l_78) | p_7) , g_23[2]) == l_76[1][1]))))
            { 
                return p_7;
            }
            else
            { 
                l_76[0][3] ^= ((*l_59) = 0x678986B1);
                (*g_34) = (l_62 != l_79[0][1]);
                if (p_7)
                    break;
                return p_7;
            }
        }
        (*g_31) ^= (safe_rshift_func_uint16_t_u_u(1U, ((*l_62) &= 0xD60F)));
        /* p_7 is overwritten here, so its incoming value is gone from this point on. */
        for (p_7 = 0; (p_7 <= 3); p_7 += 1)
        { 
            int32_t *l_82;
            int32_t *l_83;
            int32_t *l_84;
            int32_t *l_85;
            int32_t *l_86;
            int32_t *l_87;
            int32_t *l_88;
            int32_t *l_89;
            int32_t *l_90[4];
            int16_t l_105;
            int32_t l_111;
            int i;
            l_82 = &g_71;
            l_83 = &l_78;
            l_84 = &g_25;
            l_85 = &l_78;
            l_86 = (void*)0;
            l_87 = &g_25;
            l_88 = (void*)0;
            l_89 = &l_78;
            l_90[0] = &l_78;
            l_90[1] = &l_78;
            l_90[2] = &l_78;
            l_90[3] = &l_78;
            l_105 = 0xCE0C;
            l_111 = 0x00449F6A;
            /* g_112 is 8-bit unsigned and wraps past 255. */
            g_112++;
            /* g_23[2] is read only for ordering; l_59 then points at the local l_68[0]. */
            l_59 = (g_23[2] , &l_68[0]);
            (*l_82) &= (safe_add_func_uint32_t_u_u((l_92 = ((p_7 & (g_54[0][1] != (l_108 &= g_5))) , ((*l_84) &= (l_96 != (((((65535U || l_117) & l_106) , 0x2533) <= 0x7504) , 0x255F))))), (*l_59)));
        }
        for (l_96 = 0; (l_96 > 3); ++l_96)
        { 
            int32_t **l_120;
            int32_t **l_121[4];
            int16_t l_122;
            int i;
            l_120 = (void*)0;
            l_121[0] = &l_59;
            l_121[1] = &l_59;
            l_121[2] = &l_59;
            l_121[3] = &l_59;
            l_122 = (-5);
            l_59 = &l_98;
            l_124--;
        }
    }
    else
    { 
        int32_t l_137[2];
        int32_t **l_139[1][4];
        uint16_t *l_148[1][3];
        int32_t *l_157[4][4];
        int i, j;
        for (i = 0; i < 2; i++)
            l_137[i] = 0x034972C2;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
                l_139[i][j] = &l_59;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_148[i][j] = &g_21;
        }
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 4; j++)
                l_157[i][j] = &g_71;
        }
        /* g_135 is repointed to l_59's target, g_23[2], so later reads and writes of *g_135 touch
           g_23[2] instead of g_67. */
        l_137[1] = (((*g_34) = ((((safe_add_func_uint32_t_u_u(((safe_add_func_int16_t_s_s((((+(!(((*l_59) = (((*l_59) < (safe_rshift_func_int16_t_s_s(((((&g_67 == (g_135 = l_59)) , (((!(&l_59 == &g_34)) >= 0U) , &g_21)) != (void*)0) == l_137[0]), 14))) , 0U)) == p_7))) >= 0x1BBB7458) <= g_44), p_7)) > 0x1E26), l_68[0])) && p_7) > g_138[0][0]) != 0x1E72512A)) && p_7);
        /* From here until the return, *l_59 and *g_34 both address l_68[0]. */
        l_59 = (g_34 = &l_68[0]);
        (*g_31) = 0x72545833;
        /* *g_31 was just set to 0x72545833, so the |= can only add bits, and the *g_135 |= inside
           it changes g_23[2]. */
        if ((p_7 > ((*g_31) |= (safe_add_func_uint32_t_u_u(((safe_rshift_func_int16_t_s_u((((safe_lshift_func_uint16_t_u_s(0U, (*g_43))) == ((*g_135) |= (safe_lshift_func_int16_t_s_s((*g_43), ((void*)0 != l_148[0][0]))))) > (*l_59)), 4)) && (*g_43)), 2)))))
        { 
            int32_t l_149;
            int32_t l_150;
            int32_t l_151;
            int32_t l_152[1][3];
            uint8_t l_154;
            int i, j;
            l_149 = 1;
            l_150 = 0x3627BD82;
            l_151 = (-1);
            l_154 = 255U;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_152[i][j] = (-1);
            }
            /* l_154 is 8-bit unsigned, so incrementing 255 gives 0. */
            ++l_154;
            l_157[3][3] = &l_150;
        }
        else
        { 
            uint16_t l_165;
            l_165 = 5U;
            (*l_59) = ((safe_mul_func_uint16_t_u_u(((*g_135) || ((!((void*)0 != &l_157[2][3])) & (safe_rshift_func_int16_t_s_s(((*l_59) , (safe_mul_func_int16_t_s_s(((*g_43) &= (-4)), g_21))), l_165)))), p_7)) & 0xC23B);
            /* A nonzero *g_31 returns g_21, otherwise the incoming p_7. */
            if ((*g_31))
            { 
                return g_21;
            }
            else
            { 
                return p_7;
            }
        }
    }
    (*l_169) |= (l_166[0] = ((-3) || ((*g_34) &= 0xD1110B1C)));
    return g_40[0][0];
}



/* Sets g_40[0][0] to 1 and branches on a value built from it; it either stores 0xB11FE8BE through
   g_31 and returns g_21, or returns 9. */
static int32_t  func_12(uint16_t  p_13)
{ 
    int16_t *l_39;
    int32_t l_41;
    uint16_t l_42;
    l_39 = &g_40[0][0];
    l_41 = (-7);
    l_42 = 0x464C;
    /* The right operand compares a 0 or 1 with 3 and so is 0. The left is 1 / *g_31 XOR 0x464C,
       and a zero divisor returns 1, so the difference is nonzero and the first block runs. */
    if ((safe_sub_func_uint32_t_u_u(((safe_div_func_int32_t_s_s((0x1A4A != (l_41 = ((*l_39) = 1))), (*g_31))) ^ l_42), (((void*)0 != g_43) >= 3))))
    { 
        int32_t *l_48[1][4];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
                l_48[i][j] = (void*)0;
        }
        /* p_13 is reset to 0, and the loop runs only while it equals 36. */
        for (p_13 = 0; (p_13 == 36); ++p_13)
        { 
            for (g_21 = 0; (g_21 <= 1); g_21 += 1)
            { 
                int32_t **l_47[1][4];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_47[i][j] = &g_34;
                }
                l_48[0][2] = (void*)0;
                (*g_34) = 0x9455490E;
                /* g_21 stays in 0..1 inside this loop, so the indexes [0][1] and [1][2] are within
                   the 2x3 array. */
                if (g_40[g_21][(g_21 + 1)])
                    break;
            }
            return p_13;
        }
        (*g_31) = 0xB11FE8BE;
    }
    else
    { 
        int16_t l_49[1][3];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_49[i][j] = 9;
        }
        /* l_41 is read from *g_34, but the function returns the 9 held in l_49. */
        l_41 = (*g_34);
        return l_49[0][0];
    }
    return g_21;
}



/* Mixes g_21, g_23[2] and g_25, then points both g_31 and g_34 at g_25 before returning p_17. */
static int16_t  func_14(uint32_t  p_15, int32_t  p_16, int16_t  p_17)
{ 
    uint8_t l_20[1][3];
    int32_t *l_27[4];
    uint8_t l_28;
    int32_t **l_32;
    int32_t **l_33[2][1];
    int i, j;
    l_28 = 255U;
    l_32 = (void*)0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_20[i][j] = 0x89;
    }
    for (i = 0; i < 4; i++)
        l_27[i] = &g_25;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_33[i][j] = (void*)0;
    }
    /* p_16 steps through an unsigned subtract converted back to signed; on a two's-complement
       target it takes 0, -6, then -12, so there are two passes. */
    for (p_16 = 0; (p_16 >= (-9)); p_16 = safe_sub_func_uint32_t_u_u(p_16, 6))
    { 
        uint8_t l_26;
        l_26 = 0x35;
        /* p_17 goes from 0 to -1, so the body runs once and p_17 + 2 is 2, the last column of
           l_20. */
        for (p_17 = 0; (p_17 >= 0); p_17 -= 1)
        { 
            int32_t *l_22;
            int32_t *l_24;
            int i, j;
            l_22 = &g_23[2];
            l_24 = &g_25;
            (*l_24) = ((*l_22) |= (g_21 |= l_20[p_17][(p_17 + 2)]));
            l_26 &= 0xB88CDF8A;
            g_23[2] = g_23[2];
        }
        /* l_27[2] is &g_25, so the comparison gives 1: g_23[2] becomes 1 and g_25 flips bit 0. */
        g_25 ^= (g_23[2] = (&g_23[2] != l_27[2]));
    }
    l_28--;
    /* l_27[3] is &g_25. */
    g_34 = (g_31 = l_27[3]);
    /* After the inner loop, p_17 is -1. */
    return p_17;
}





/* Gives every global its starting value: g_31 and g_34 point at g_25, g_43 at g_44 and g_135 at
   g_67. It must run before func_1 reads any of them. */
static void kx_set_globals(void)
{
    g_5 = 65531U;
    g_21 = 65531U;
    g_23[0] = 6;
    g_23[1] = 6;
    g_23[2] = 6;
    g_23[3] = 6;
    g_25 = 0x5FB26C4F;
    g_31 = &g_25;
    g_34 = &g_25;
    g_40[0][0] = (-1);
    g_40[0][1] = (-1);
    g_40[0][2] = 0xF992;
    g_40[1][0] = (-1);
    g_40[1][1] = (-1);
    g_40[1][2] = 0xF992;
    g_44 = 1;
    g_43 = &g_44;
    g_52 = 8;
    g_54[0][0] = 0U;
    g_54[0][1] = 0U;
    g_54[1][0] = 0U;
    g_54[1][1] = 0U;
    g_67 = 1U;
    g_71 = (-2);
    g_112 = 0x8C;
    g_123 = (-1);
    g_135 = &g_67;
    g_138[0][0] = (-1);
    g_187[0] = &g_25;
    g_187[1] = &g_25;
    g_187[2] = &g_25;
    g_199 = 5;
    g_200 = 1;
    g_201 = 255U;
    g_210 = 1;
    g_211[0][0] = 255U;
    g_211[0][1] = 0xB5;
    g_211[1][0] = 0xB5;
    g_211[1][1] = 255U;
    g_211[2][0] = 0xB5;
    g_211[2][1] = 0xB5;
    g_211[3][0] = 255U;
    g_211[3][1] = 0xB5;
    g_223 = 1U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Fills the table and presets the context before the first transparent_crc. */
    crc32_gentab();
    func_1();
    /* Globals are hashed in a fixed order, arrays row by row; changing that order or the set of
       values changes the printed checksum. */
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_23[i], "g_23[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_25, "g_25", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_40[i][j], "g_40[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_54[i][j], "g_54[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_112, "g_112", print_hash_value);
    transparent_crc(g_123, "g_123", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_138[i][j], "g_138[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_199, "g_199", print_hash_value);
    transparent_crc(g_200, "g_200", print_hash_value);
    transparent_crc(g_201, "g_201", print_hash_value);
    transparent_crc(g_210, "g_210", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_211[i][j], "g_211[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_223, "g_223", print_hash_value);
    /* XOR with all ones undoes the 0xFFFFFFFF preset from crc32_gentab. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
