/* csmith seed 65, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a chain of generated functions (func_1 calling func_32, func_22 and func_20) over a small
   set of g_ globals and prints a CRC-32 of their final values. kx_set_globals must give every g_
   global its value before func_1 runs, and crc32_gentab must fill the table before transparent_crc
   folds the globals in main. The safe_* helpers return an operand unchanged where the real
   operation would overflow, divide by zero or shift out of range. kx_putc waits for the AVR USART
   data register to empty, then sends one character and returns 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream around kx_putc; platform_main_begin makes it stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* These plain C types have the widths their names give only where int is 16 bits and long 32 bits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Fills crc32_tab with the CRC of each byte value using the reflected polynomial 0xEDB88320, and
   resets the running register to 0xFFFFFFFF. */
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

/* Table-driven step: the register's low byte XOR b picks the entry, which is XORed with the
   register shifted right by 8. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds val in least significant byte first; values are converted to uint32_t, so a signed -1
   contributes four 0xFF bytes. */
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
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* On AVR, sleeping with interrupts disabled stops execution after the checksum is printed. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the int16_t sum would overflow, judged without forming it. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor and -32768 / -1 both return si1. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Returns left unchanged when it or the count is negative, the count is 16 or more, or bits would
   reach the sign bit. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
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
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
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

/* Divides a limit by one operand to detect overflow; when si1 is 0 the last test is skipped, so no
   division by zero occurs. */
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

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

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

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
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

/* Negating -32768 would overflow int16_t, so that one value comes back unchanged. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* Globals shared by the functions below; kx_set_globals gives their starting values, and main
   checksums all of them except the pointer g_120. */
static int16_t g_10;
static uint16_t g_12[1];
static uint32_t g_41;
static int32_t g_49;
static uint32_t g_52;
static uint8_t g_58;
static uint32_t g_71;
static int16_t g_81;
static uint32_t g_96;
static int16_t g_112;
static uint32_t g_113;
/* Starts pointing at g_49; func_22 can reassign it. */
static int32_t *g_120;
static uint16_t g_135;
static uint8_t g_136;
static int32_t g_141;
static int32_t g_142;
static uint32_t g_143;



static int32_t  func_1(void);
static uint16_t * func_20(uint16_t * p_21);
static uint16_t * func_22(uint16_t  p_23, uint32_t  p_24, uint16_t  p_25, uint16_t * p_26, int16_t  p_27);
static uint8_t  func_32(uint16_t * p_33, uint16_t * p_34, uint16_t * p_35, int32_t  p_36, uint16_t * p_37);




/* Tests a shift built from g_10, then in its first branch runs one pass over g_10 that calls
   func_32, func_22 and func_20, stores into g_141 and g_142, and returns g_113; otherwise it
   returns the value g_120 points at. */
static int32_t  func_1(void)
{ 
    int32_t l_6;
    int16_t l_9;
    uint16_t *l_11;
    int32_t l_196;
    l_6 = 0x137B1891;
    l_9 = 0x66C9;
    l_11 = &g_12[0];
    l_196 = 0x7E889C13;
    /* With the starting values, g_12[0] becomes 65535 from g_10 = -1, l_9 <= 65535 gives 1, the
       inner shift by -1 returns l_9 so == 2 gives 0, and 1 & l_9 is 1; the outer count -1 converts
       to a large unsigned value, so the test is 1. */
    if ((safe_rshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(1, (l_6 , ((safe_lshift_func_uint16_t_u_u((l_9 <= ((*l_11) = g_10)), ((safe_rshift_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(l_9, 0)), g_10)) == 2))) & l_9)))), g_10)))
    { 
        int32_t l_19[4][1];
        uint16_t *l_38;
        int32_t *l_195[2];
        uint16_t l_197[1][3];
        int i, j;
        l_38 = (void*)0;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_19[i][j] = 3;
        }
        for (i = 0; i < 2; i++)
            l_195[i] = &g_141;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_197[i][j] = 0x967C;
        }
        /* g_10 is the counter: the body runs once with g_10 at 0, and the loop leaves g_10 at -1. */
        for (g_10 = 0; (g_10 >= 0); g_10 -= 1)
        { 
            uint8_t *l_57;
            int32_t *l_176;
            int32_t *l_177;
            int32_t **l_178;
            uint32_t l_194;
            l_57 = &g_58;
            l_176 = &g_142;
            l_177 = &g_141;
            l_178 = &l_176;
            /* In the statement below, func_32 returns g_12[0] truncated to uint8_t, 255 here, so
               g_58 goes from 0x25 to 0xDA; g_10 is 0 on this pass, so safe_mul returns 0 and both
               g_142 and g_141 become 0. */
            l_194 = 0xEC2E7E9A;
            (*l_177) = ((*l_176) = (safe_mul_func_int16_t_s_s(((&g_12[0] == (void*)0) != ((((l_19[0][0] , func_20(func_22((safe_sub_func_uint32_t_u_u((safe_div_func_int32_t_s_s(l_19[0][0], (((*l_57) ^= func_32(l_38, &g_12[0], l_38, g_12[0], &g_12[0])) , 4294967295U))), l_19[0][0])), g_12[0], g_12[0], &g_12[0], g_12[0]))) != (void*)0) | l_6) , 1)), g_10)));
            (*l_178) = &g_141;
            /* g_49 is the counter here too and is left at 1. */
            for (g_49 = 0; (g_49 <= 0); g_49 += 1)
            { 
                int32_t l_179[3][1];
                int32_t ***l_192;
                int32_t *l_193;
                int i, j;
                l_192 = &l_178;
                l_193 = &g_142;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_179[i][j] = 1;
                }
                (*l_176) |= g_10;
                /* l_179[1][0] is 1, so continue skips the assignment below. */
                if (l_179[1][0])
                    continue;
                (*l_177) = (g_141 >= (safe_add_func_uint32_t_u_u((safe_mod_func_uint16_t_u_u(((((*l_193) = ((safe_lshift_func_uint16_t_u_s((&g_120 == ((*l_192) = ((safe_add_func_int32_t_s_s((~g_49), (safe_unary_minus_func_int16_t_s((safe_add_func_uint16_t_u_u(((void*)0 != &g_58), g_112)))))) , &l_177))), 4)) != l_19[3][0])) != l_194) > g_135), 0x1039)), 0x045187FA)));
            }
        }
        l_197[0][2]++;
        /* Returns g_113 after bumping a local. */
        return g_113;
    }
    else
    { 
        /* Reads through g_120. */
        return (*g_120);
    }
}



/* Sets g_142 and returns p_21 unchanged. 255 * 255 = 65025 is not <= 1, so the value to shift is
   0, and the count from l_174 is far above 15, so safe_lshift returns that 0; g_142 becomes 1 only
   when g_71 is 0. */
static uint16_t * func_20(uint16_t * p_21)
{ 
    uint8_t l_173;
    uint32_t l_174;
    int32_t *l_175;
    l_173 = 255U;
    l_174 = 0x37AD7940;
    l_175 = &g_142;
    (*l_175) = ((safe_lshift_func_uint16_t_u_s((g_113 , ((safe_mul_func_uint16_t_u_u(l_173, l_173)) <= ((((l_174 , l_173) | g_113) , &g_136) == &g_136))), l_174)) >= g_71);
    return p_21;
}



/* Updates g_71 and g_41 in its first test, then either loops over g_41 and bumps g_96, or mixes
   values into g_49, g_113 and g_81. It returns &g_12[0], or &g_81 from the inner return. */
static uint16_t * func_22(uint16_t  p_23, uint32_t  p_24, uint16_t  p_25, uint16_t * p_26, int16_t  p_27)
{ 
    uint32_t *l_67;
    uint32_t *l_70;
    int32_t l_76;
    int32_t l_82;
    int32_t *l_92;
    uint8_t *l_165;
    uint32_t l_167[1][3];
    uint16_t *l_168;
    int i, j;
    l_67 = &g_41;
    l_70 = &g_71;
    l_76 = 0x406462EF;
    l_82 = 0x6EA11B98;
    l_92 = &l_82;
    l_165 = &g_136;
    l_168 = &g_12[0];
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_167[i][j] = 1U;
    }
    /* Dividing by 1 leaves the 0-or-1 comparison as it is. Before that, g_41 is incremented (the
       comparison uses its old value), and g_71 is XORed with a 0 or 1; safe_lshift(0x7283, 3)
       returns 0x7283 unshifted, since it exceeds 32767 >> 3 = 4095. */
    if ((safe_div_func_int16_t_s_s((((safe_sub_func_uint32_t_u_u(((*l_70) ^= ((safe_lshift_func_int16_t_s_s(0x7283, 3)) != (((*p_26) == ((((*l_67)++) > p_27) || (g_12[0] >= (&g_58 != (void*)0)))) & 0x1AC6))), g_49)) ^ p_27) >= g_49), 1)))
    { 
        int16_t *l_80[3][2];
        int32_t *l_83;
        int32_t *l_94;
        int32_t *l_95;
        int i, j;
        l_80[0][0] = &g_81;
        l_80[0][1] = &g_81;
        l_80[1][0] = (void*)0;
        l_80[1][1] = &g_81;
        l_80[2][0] = &g_81;
        l_80[2][1] = (void*)0;
        l_83 = &g_49;
        l_94 = &g_49;
        l_95 = &l_76;
        (*l_83) = (safe_lshift_func_int16_t_s_u((8U && ((safe_rshift_func_int16_t_s_s((l_76 , (l_76 = ((+l_76) > (safe_sub_func_uint16_t_u_u(((void*)0 == &l_76), 65527U))))), g_49)) != (*p_26))), l_82));
lbl_93:
        /* Reaching lbl_93 through the goto restarts the loop with g_41 at 0; g_41 steps by 3 while
           below 34. */
        for (g_41 = 0; (g_41 < 34); g_41 = safe_add_func_uint32_t_u_u(g_41, 3))
        { 
            uint32_t l_91;
            l_91 = 0xDDF81C58;
            if ((l_76 == ((safe_mod_func_uint32_t_u_u((+p_25), (0x43B3BE7B && p_27))) & ((safe_add_func_uint32_t_u_u((&g_12[0] != (void*)0), g_58)) || l_91))))
            { 
                l_92 = l_92;
                if (l_91)
                    goto lbl_93;
            }
            else
            { 
                if (g_12[0])
                    break;
            }
            /* Returns &g_81, held in l_80[1][1], converted to uint16_t *. */
            return l_80[1][1];
        }
        /* g_96 grows by 1 each time control falls out of the loop. */
        g_96++;
    }
    else
    { 
        int32_t l_103;
        uint32_t l_108[4];
        int32_t *l_109;
        int32_t *l_110;
        int32_t *l_111[1][1];
        int16_t *l_118;
        uint32_t l_166;
        int i, j;
        l_103 = 0xAA682D83;
        l_109 = (void*)0;
        l_110 = &g_49;
        l_118 = &g_81;
        l_166 = 0U;
        for (i = 0; i < 4; i++)
            l_108[i] = 0xD301F6F3;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_111[i][j] = &l_76;
        }
        /* l_82 is set to -1 through l_92 on the way, and -7 == -1 gives 0, which is then compared
           with g_12[0]. */
        g_49 = (safe_sub_func_uint16_t_u_u((safe_add_func_uint32_t_u_u(l_103, (safe_sub_func_int32_t_s_s((((-7) == ((*l_92) = (-1))) != (*p_26)), (safe_mod_func_uint16_t_u_u((*p_26), g_12[0])))))), l_108[1]));
        /* g_113 goes from its starting 5 to 4 when this runs once. */
        g_113--;
        /* An array element's address is never null, so the & gives 0 and the shift gives 0; only
           the store of 0x3CEB into g_81 has an effect, and the else branch runs. */
        if ((safe_lshift_func_int16_t_s_s((((void*)0 == &l_108[3]) & ((*l_118) = 0x3CEB)), 12)))
        { 
            int32_t *l_119;
            uint32_t l_127;
            int32_t l_139;
            int32_t l_140;
            l_119 = (void*)0;
            l_127 = 4294967294U;
            l_139 = 8;
            l_140 = 0x0ED61D3E;
            g_120 = l_119;
            for (g_112 = 0; (g_112 <= 0); g_112 += 1)
            { 
                int32_t l_123;
                int32_t **l_124;
                int i;
                l_123 = 0x00625CAF;
                l_124 = &l_119;
                l_123 = (((safe_add_func_uint32_t_u_u(g_12[g_112], 0x4356B17F)) , p_24) && p_27);
                (*l_124) = l_111[0][0];
                (*l_124) = l_110;
            }
            /* l_127 is 4294967294U, nonzero, so the first pass breaks out before the stores below. */
            for (g_58 = 0; (g_58 < 56); ++g_58)
            { 
                int32_t **l_128;
                int32_t **l_129;
                int32_t **l_130;
                int32_t **l_131[1];
                uint16_t *l_134;
                int i;
                l_128 = (void*)0;
                l_129 = (void*)0;
                l_130 = (void*)0;
                l_134 = &g_135;
                for (i = 0; i < 1; i++)
                    l_131[i] = &l_119;
                if (l_127)
                    break;
                g_49 ^= (p_23 != ((*l_70) = ((((*l_118) = ((l_110 = &g_49) == l_119)) , (*l_92)) > ((*l_134) = ((*p_26)++)))));
                g_136--;
                ++g_143;
            }
            return &g_12[0];
        }
        else
        { 
            /* Later reads of *l_92 see g_142 instead of l_82. */
            l_92 = &g_142;
        }
        /* Writes g_49 through l_110 and g_81 through l_118 on the way, and ORs a 0-or-1 comparison
           into the local l_76. */
        l_76 |= ((((safe_add_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(65532U, (((safe_mod_func_uint16_t_u_u(((safe_sub_func_int32_t_s_s(((*l_110) = (l_92 != ((safe_add_func_uint16_t_u_u((((!(p_25 && (((((safe_mul_func_int16_t_s_s(((*l_118) = ((safe_rshift_func_int16_t_s_u((g_142 && (safe_rshift_func_int16_t_s_s(p_25, 2))), 11)) , p_24)), g_58)) && p_27) & 0xBDB7) == g_71) , 0xD446D23E))) , (void*)0) != l_165), l_166)) , &g_143))), 1)) || 0x8943), (*l_92))) , g_58) < 0x71D3B01B))), l_167[0][1])), (*p_26))) > 4) != g_12[0]) == g_135);
    }
    /* Returns &g_12[0]. */
    return l_168;
}



/* When p_34 is &g_12[0], as in func_1's call, g_41 is ANDed with 0 and cleared. It then ORs a mix
   into g_49, decrements g_52 and returns g_12[0] truncated to uint8_t. */
static uint8_t  func_32(uint16_t * p_33, uint16_t * p_34, uint16_t * p_35, int32_t  p_36, uint16_t * p_37)
{ 
    uint16_t *l_39;
    uint32_t *l_40;
    int32_t l_46;
    uint32_t l_47;
    int32_t *l_48;
    int32_t *l_50;
    int32_t *l_51[1][1];
    int32_t **l_55;
    int32_t **l_56;
    int i, j;
    l_39 = &g_12[0];
    l_40 = &g_41;
    l_46 = 0x840CC74B;
    l_47 = 1U;
    l_48 = &g_49;
    l_50 = &g_49;
    l_55 = (void*)0;
    l_56 = &l_48;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_51[i][j] = &l_46;
    }
    (*l_48) |= (g_12[0] ^ ((((*l_40) &= (l_39 != p_34)) >= ((safe_sub_func_uint16_t_u_u(g_12[0], ((safe_add_func_int32_t_s_s(1, l_46)) >= g_12[0]))) , p_36)) != l_47));
    /* g_52 starts at 0x87B25476, so one call leaves it at 0x87B25475. */
    g_52--;
    (*l_56) = (void*)0;
    /* A g_12[0] of 65535 comes back as 255. */
    return g_12[0];
}





/* Sets every g_ global at run time, with g_120 pointing at g_49; it must run before func_1 reads
   any of them. */
static void kx_set_globals(void)
{
    g_10 = (-1);
    g_12[0] = 0x250D;
    g_41 = 0x5477A75E;
    g_49 = 0x171C2502;
    g_52 = 0x87B25476;
    g_58 = 0x25;
    g_71 = 0x12742E7F;
    g_81 = 0xF870;
    g_96 = 1U;
    g_112 = 0x7F0D;
    g_113 = 5U;
    g_120 = &g_49;
    g_135 = 0x71F4;
    g_136 = 255U;
    g_141 = 0xECF65DDD;
    g_142 = 7;
    g_143 = 4294967288U;
}

/* Sets globals, readies output, builds the CRC table, runs func_1, folds each non-pointer global
   in a fixed order, then prints the finished CRC. */
int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_10, "g_10", print_hash_value);
    /* g_12 has one element, so this loop folds only g_12[0]. */
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_12[i], "g_12[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_96, "g_96", print_hash_value);
    transparent_crc(g_112, "g_112", print_hash_value);
    transparent_crc(g_113, "g_113", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    transparent_crc(g_136, "g_136", print_hash_value);
    transparent_crc(g_141, "g_141", print_hash_value);
    transparent_crc(g_142, "g_142", print_hash_value);
    transparent_crc(g_143, "g_143", print_hash_value);
    /* XOR with 0xFFFFFFFF completes the CRC before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
