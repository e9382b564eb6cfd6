/* csmith seed 74, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits on UDRE0, then writes the character to UDR0, returning 0 in every case. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream bound to kx_putc; it becomes stdout on AVR. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host typedefs whose widths follow the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Byte-indexed CRC table filled by crc32_gentab. */
uint32_t crc32_tab[256];
/* Running CRC state: seeded to all ones by crc32_gentab and inverted by main before printing. */
uint32_t crc32_context;

/* Builds the table with polynomial 0xEDB88320 and resets the state, so it must come before any
   hashing. */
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

/* Shifts the state right by 8 and XORs in the table entry chosen by the low state byte XOR b. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes the four bytes of val from least to most significant. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, enables the UART transmitter and sends stdout to kx_out. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum; on AVR it then disables interrupts and sleeps. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 when the signed sum leaves the 32-bit range. For 2000000000 + 2000000000, the bound
   2147483647 - 2000000000 = 147483647 is below si1, so 2000000000 is returned. */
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

/* Division by zero or -32768 / -1 returns si1 unchanged. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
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

/* Same guards as the 16-bit division: a zero divisor or -32768 % -1 returns si1. */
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

/* Tests each sign pair against a divided bound. For 200 * 200, 32767/200 = 163 and 200 > 163, so
   200 is returned. */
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

/* Both operands are widened to unsigned int before multiplying, and the product is converted to
   the return type. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left, a negative count, or a count of 16 or more returns left. */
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

/* A count outside 0..15 returns left unchanged. */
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

/* Returns si1 when subtracting would leave the 32-bit range, testing against the bound adjusted by
   si2. */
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

/* -(-32768) does not fit, so that one value is returned as it is. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* Unsigned negation wraps; for example, 1 maps to the type's maximum. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Set by kx_set_globals; main hashes every non-pointer one after func_1. */
static uint32_t g_14;
static int32_t g_24;
static int32_t g_33;
static int32_t g_38;
static int16_t g_39;
static uint32_t g_41;
static int16_t g_61;
static int32_t *g_72;
static int32_t *g_73;
static int16_t g_77;
static uint32_t g_80;
static uint32_t g_99;
static uint16_t g_103;
static uint16_t g_150[4][1];
static uint16_t g_152;
static uint16_t g_154;
static int32_t g_157;
static int32_t g_174;
static int32_t g_175;
static uint32_t g_177;
static int16_t *g_194;
static int16_t **g_193[2][4];
static int16_t ***g_192;
/* Chain g_191 -> g_192 -> g_193[1][3] -> g_194 -> g_77. */
static int16_t ****g_191;
static int32_t g_202;
static uint32_t g_203;



static uint32_t  func_1(void);
static int16_t  func_6(uint32_t  p_7, uint32_t  p_8);
static int32_t  func_11(int32_t  p_12, int32_t  p_13);
static int32_t * func_25(int32_t  p_26, int32_t ** p_27, uint32_t * p_28, int32_t * p_29);




/* Computes l_20[0][1] by calling func_11 and func_6, then makes a single pass of the g_99 loop,
   whose innermost loop returns g_150[2][0] with g_38 and g_103 left at 0. */
static uint32_t  func_1(void)
{ 
    uint32_t l_15;
    uint32_t *l_16;
    int32_t l_20[1][2];
    uint32_t l_159;
    int32_t *l_160;
    int32_t *l_161;
    int16_t ****l_182[2][1];
    uint8_t l_212;
    int i, j;
    l_15 = 1U;
    l_16 = &l_15;
    l_159 = 3U;
    l_160 = (void*)0;
    l_161 = &l_20[0][1];
    l_212 = 246U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_20[i][j] = (-6);
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_182[i][j] = (void*)0;
    }
    (*l_161) = (safe_add_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u((func_6(((safe_lshift_func_int16_t_s_s(0xFBB4, (0U == func_11(((g_14 || ((*l_16) = l_15)) , (safe_unary_minus_func_uint16_t_u(((safe_div_func_uint16_t_u_u(g_14, g_14)) || g_14)))), l_20[0][1])))) || l_15), g_157) , l_15), l_159)), 5));
    /* g_99 is 0 on the only pass. */
    for (g_99 = 0; (g_99 <= 0); g_99 += 1)
    { 
        int32_t l_176;
        int16_t *l_187;
        int16_t **l_186[1];
        int16_t ***l_185[1][2];
        int16_t ****l_184;
        int i, j;
        l_176 = 0x2416D9B0;
        l_187 = &g_39;
        l_184 = &l_185[0][1];
        for (i = 0; i < 1; i++)
            l_186[i] = &l_187;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_185[i][j] = &l_186[0];
        }
        /* func_11 has set g_39 to 0, and negating 0 gives 0, so the else branch runs in main's
           run. */
        if ((safe_unary_minus_func_int16_t_s(g_39)))
        { 
            uint8_t l_163;
            int32_t l_173;
            l_163 = 248U;
            l_173 = 1;
            (*l_161) = 0x3FA6EFE3;
            /* On this branch, a nonzero g_24 returns 248 at once. */
            if (g_24)
            { 
                return l_163;
            }
            else
            { 
                int32_t *l_164;
                int32_t *l_165;
                int32_t *l_166;
                int32_t *l_167;
                int32_t *l_168;
                int32_t *l_169;
                int32_t *l_170;
                int32_t *l_171;
                int32_t *l_172[4];
                int i;
                l_164 = &g_24;
                l_165 = &g_24;
                l_166 = &l_20[0][1];
                l_167 = &g_24;
                l_168 = (void*)0;
                l_169 = (void*)0;
                l_170 = &l_20[0][1];
                l_171 = (void*)0;
                for (i = 0; i < 4; i++)
                    l_172[i] = &g_38;
                (*l_164) = ((*l_161) = (0U != 0xC699));
                if ((*l_161))
                    break;
                g_177--;
                return l_163;
            }
        }
        else
        { 
            int16_t *****l_183;
            int32_t l_190[1];
            int i;
            l_183 = (void*)0;
            for (i = 0; i < 1; i++)
                l_190[i] = (-1);
            (*l_161) = ((safe_mul_func_uint16_t_u_u(((((l_182[1][0] != (l_184 = l_182[1][0])) <= ((safe_sub_func_uint16_t_u_u(l_176, g_150[1][0])) , (0x01C7F311 < l_190[0]))) , (void*)0) != g_191), 0x4519)) <= g_80);
        }
        /* The loop header sets g_38 to 0, replacing its start value; since the body returns on its
           first pass, g_38 stays 0. */
        for (g_38 = 0; (g_38 <= 0); g_38 += 1)
        { 
            int32_t *l_196;
            int32_t *l_197;
            int32_t *l_198;
            int32_t *l_199;
            int32_t *l_200;
            int32_t *l_201[1];
            int i, j;
            l_196 = &l_176;
            l_197 = &l_20[g_99][g_99];
            l_198 = &l_20[0][0];
            l_199 = &l_20[0][1];
            l_200 = &l_20[0][1];
            for (i = 0; i < 1; i++)
                l_201[i] = (void*)0;
            /* The header sets g_103 to 0, and the body returns on its first pass after retargeting
               l_161 to l_20[0][0]. */
            for (g_103 = 0; (g_103 <= 0); g_103 += 1)
            { 
                int32_t **l_195;
                int i, j;
                l_195 = &l_161;
                (*l_195) = &l_20[g_38][g_103];
                /* With g_103 = 0 and g_99 = 0, this reads g_150[2][0], which holds 0xE2C8 from
                   kx_set_globals. */
                return g_150[(g_103 + 2)][g_99];
            }
            --g_203;
        }
    }
    (*l_161) = (safe_rshift_func_uint16_t_u_s(((g_177 <= (((safe_mul_func_int16_t_s_s((safe_sub_func_int32_t_s_s(0x5A989734, g_41)), (((void*)0 != &l_159) , (*l_161)))) == g_38) < l_212)) , 0x5BEC), (*l_161)));
    return g_175;
}



/* Reads neither argument and returns l_158[0][0], which is 0xDC (220). */
static int16_t  func_6(uint32_t  p_7, uint32_t  p_8)
{ 
    uint8_t l_158[3][2];
    int i, j;
    l_158[0][0] = 0xDC;
    l_158[0][1] = 0x69;
    l_158[1][0] = 0x69;
    l_158[1][1] = 0xDC;
    l_158[2][0] = 0x69;
    l_158[2][1] = 0x69;
    return l_158[0][0];
}



/* Calls func_25 once, passing &l_23[1] as the slot it may fill. It sets g_39 to 0 in a loop header
   whose test then fails, and returns p_13, which the argument expression has set to p_12. */
static int32_t  func_11(int32_t  p_12, int32_t  p_13)
{ 
    int32_t **l_21;
    int32_t *l_23[4];
    int32_t **l_22;
    int32_t l_76[1];
    int16_t l_104;
    int16_t ***l_155;
    int16_t ****l_156;
    int i;
    l_21 = (void*)0;
    l_22 = &l_23[1];
    l_104 = (-1);
    l_155 = (void*)0;
    l_156 = &l_155;
    for (i = 0; i < 4; i++)
        l_23[i] = &g_24;
    for (i = 0; i < 1; i++)
        l_76[i] = 0x1BA6C3C0;
    (*l_22) = (void*)0;
    (*l_22) = func_25((g_14 , (safe_unary_minus_func_int16_t_s(((p_12 && g_14) <= (safe_sub_func_uint16_t_u_u((((((4294967294U > (p_13 = p_12)) <= g_24) , g_24) < 0U) | 1U), 6)))))), &l_23[1], l_23[0], (*l_22));
    /* 0 >= 7 is false on entry, so only the g_39 = 0 store takes effect. */
    for (g_39 = 0; (g_39 >= 7); g_39++)
    { 
        int32_t l_58;
        int32_t **l_85;
        int16_t *l_115;
        int32_t l_129;
        uint32_t l_130;
        uint8_t l_146;
        l_58 = 0x70102733;
        l_85 = &l_23[1];
        l_115 = &g_77;
        l_129 = 1;
        l_130 = 0x60EEEB2D;
        l_146 = 246U;
        /* g_24 starts at 0 and 0 >= 11 is false, so this body does not run. */
        for (g_24 = 0; (g_24 >= 11); ++g_24)
        { 
            int16_t *l_60;
            int32_t l_68;
            int32_t l_74;
            int32_t l_75;
            int32_t l_78;
            int32_t l_79[3][4];
            int i, j;
            l_60 = &g_61;
            l_68 = 0x84D1B33B;
            l_74 = 3;
            l_75 = (-1);
            l_78 = 0;
            l_79[0][0] = 5;
            l_79[0][1] = 0xCFB035B4;
            l_79[0][2] = 5;
            l_79[0][3] = (-3);
            l_79[1][0] = 5;
            l_79[1][1] = (-3);
            l_79[1][2] = (-3);
            l_79[1][3] = 5;
            l_79[2][0] = 1;
            l_79[2][1] = (-3);
            l_79[2][2] = 0xBE999AA2;
            l_79[2][3] = (-3);
            if (((safe_mod_func_int16_t_s_s(((l_58 && (!(((*l_60) = l_58) , (safe_rshift_func_uint16_t_u_s((safe_rshift_func_int16_t_s_s(p_13, ((*l_60) = ((safe_add_func_uint16_t_u_u((1 | ((0xA3B2FE49 != 0x5AD7CBC1) <= p_13)), l_68)) && g_61)))), 15))))) | g_24), 0x895D)) , p_13))
            { 
                int32_t l_71;
                l_71 = (-4);
                g_38 = (l_68 &= ((safe_rshift_func_int16_t_s_s(0x81F0, 5)) , ((void*)0 != &p_13)));
                if (l_71)
                    break;
                (*l_22) = &g_38;
                if (p_13)
                    break;
            }
            else
            { 
                (*l_22) = &l_68;
                /* Both pointer globals end up holding the address of p_13. */
                g_73 = (g_72 = &p_13);
                return p_12;
            }
            if (p_12)
                break;
            g_80--;
        }
        /* g_77 steps 0, 7, 14, so at most two passes run before 14 < 13 fails. */
        for (g_77 = 0; (g_77 < 13); g_77 = safe_add_func_uint16_t_u_u(g_77, 7))
        { 
            uint32_t l_95;
            uint32_t *l_98[3][1];
            int16_t **l_116;
            int i, j;
            l_95 = 2U;
            l_116 = &l_115;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_98[i][j] = &l_95;
            }
            for (g_80 = 0; (g_80 <= 0); g_80 += 1)
            { 
                int32_t ***l_86;
                int i;
                l_86 = &l_22;
                g_72 = &p_13;
                (*l_86) = l_85;
                (*g_73) = (safe_mul_func_uint16_t_u_u(65526U, l_76[g_80]));
            }
            /* The comma makes the tested value 8, so the then branch runs on every pass. The left
               operand still runs for its stores to g_99 and through l_22. */
            if (((safe_mod_func_uint32_t_u_u(p_12, (0U || (safe_mul_func_uint16_t_u_u((((g_99 = (safe_lshift_func_int16_t_s_s((l_95 == ((safe_div_func_int16_t_s_s(((((*l_22) = &p_13) != &g_24) >= 0x0AB71361), 65535U)) && 0x044D6886)), l_95))) , 0xC4E4) & g_38), p_12))))) , 8))
            { 
                uint16_t *l_102;
                int32_t l_105[3][3];
                int i, j;
                l_102 = &g_103;
                l_105[0][0] = 0x8E9B1403;
                l_105[0][1] = (-1);
                l_105[0][2] = 0x8E9B1403;
                l_105[1][0] = 0x8E9B1403;
                l_105[1][1] = (-1);
                l_105[1][2] = 0x8E9B1403;
                l_105[2][0] = 0x8E9B1403;
                l_105[2][1] = (-1);
                l_105[2][2] = 0x8E9B1403;
                if ((*g_73))
                    break;
                (*l_22) = (*l_85);
                (*l_85) = func_25((((safe_lshift_func_int16_t_s_s((((((*l_102) ^= (p_12 < (p_13 || ((l_95 || (0x4380 ^ p_12)) == p_12)))) , l_104) < g_38) ^ p_13), l_105[1][0])) ^ g_39) && 65535U), &g_72, l_98[0][0], &g_24);
            }
            else
            { 
                uint32_t l_106[3][3];
                int i, j;
                l_106[0][0] = 1U;
                l_106[0][1] = 1U;
                l_106[0][2] = 1U;
                l_106[1][0] = 0xA80FC2DD;
                l_106[1][1] = 0xA80FC2DD;
                l_106[1][2] = 0xA80FC2DD;
                l_106[2][0] = 1U;
                l_106[2][1] = 1U;
                l_106[2][2] = 1U;
                l_106[2][1] &= (*g_72);
                return (*g_73);
            }
            (*g_72) = (safe_rshift_func_int16_t_s_u(((safe_sub_func_uint32_t_u_u((safe_mod_func_int16_t_s_s(((((safe_rshift_func_uint16_t_u_u(65535U, 12)) , &g_77) == ((*l_116) = l_115)) != (g_99 < (safe_add_func_uint16_t_u_u((((safe_mod_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u(g_103, p_13)), 3)), 65535U)) < 0xC8DB39B4) , 0x1920), 65535U)))), 0x8AC6)), p_13)) != g_77), 8));
            /* p_13 starts at -8, and the body returns on the first pass. */
            for (p_13 = (-8); (p_13 >= (-6)); p_13 = safe_add_func_uint16_t_u_u(p_13, 4))
            { 
                return (*g_73);
            }
        }
        /* g_61 starts at 0 and 0 >= 15 is false, so the body does not run. */
        for (g_61 = 0; (g_61 >= 15); g_61 = safe_add_func_int32_t_s_s(g_61, 1))
        { 
            uint16_t *l_133;
            int32_t l_147;
            uint16_t *l_148;
            uint16_t *l_149;
            uint16_t *l_151;
            uint16_t *l_153[3][4];
            int i, j;
            l_133 = &g_103;
            l_147 = (-1);
            l_148 = (void*)0;
            l_149 = &g_150[1][0];
            l_151 = &g_152;
            l_153[0][0] = &g_154;
            l_153[0][1] = &g_154;
            l_153[0][2] = &g_154;
            l_153[0][3] = &g_154;
            l_153[1][0] = &g_154;
            l_153[1][1] = &g_154;
            l_153[1][2] = &g_154;
            l_153[1][3] = &g_154;
            l_153[2][0] = &g_154;
            l_153[2][1] = &g_154;
            l_153[2][2] = &g_154;
            l_153[2][3] = &g_154;
            l_130++;
            (*g_73) ^= p_12;
            p_13 = (((++(*l_133)) >= (g_154 = ((!(+0x29A3)) & ((p_13 , ((safe_sub_func_uint16_t_u_u(g_14, ((safe_add_func_uint32_t_u_u((((*l_151) = ((*l_149) |= (p_13 || ((safe_lshift_func_int16_t_s_u((g_61 || l_146), p_13)) <= l_147)))) && (-1)), 0U)) < g_41))) , l_147)) <= p_12)))) > p_12);
        }
    }
    (*l_156) = l_155;
    return p_13;
}



/* Neither p_28 nor p_29 is read. It toggles g_33, then for g_33 in 0..2 loads g_24 from l_34 and
   runs g_14 over 0..2. Its result is *p_27: &g_38 if the inner else branch runs, otherwise
   whatever the caller left there. */
static int32_t * func_25(int32_t  p_26, int32_t ** p_27, uint32_t * p_28, int32_t * p_29)
{ 
    uint8_t l_34[3];
    int32_t l_37;
    int32_t l_47;
    uint16_t l_48;
    int32_t l_49;
    int i;
    l_37 = 1;
    l_47 = 0x476FC58A;
    l_48 = 65535U;
    l_49 = 0;
    for (i = 0; i < 3; i++)
        l_34[i] = 0x9E;
    /* -1 ^ -2 = 1, and the loop header then overwrites g_33, which ends at 3. */
    g_33 ^= (-2);
    for (g_33 = 0; (g_33 <= 2); g_33 += 1)
    { 
        int32_t *l_35[2][3];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_35[i][j] = &g_24;
        }
        g_24 = l_34[g_33];
        for (g_14 = 0; (g_14 <= 2); g_14 += 1)
        { 
            int16_t l_40;
            l_40 = (-6);
            /* ~g_14 is zero only for 0xFFFFFFFF, so for g_14 in 0..2 the then branch runs on all
               nine passes and the early return is not reached. */
            if ((~g_14))
            { 
                /* Nine decrements take g_41 from 4294967289 to 4294967280 in main's run. */
                g_41--;
            }
            else
            { 
                (*p_27) = &g_38;
                g_38 ^= g_39;
                return (*p_27);
            }
        }
    }
    /* g_24 ends as l_34[0], 0x9E, l_47 is XORed with 1, and the rest is ORed into l_49. */
    l_49 |= (~(((((6 ^ ((g_24 = l_34[0]) > (((l_47 ^= l_37) , (g_41 <= (g_41 || 3))) != 0xFD1F))) == p_26) , l_37) ^ l_37) | l_48));
    /* In main's run *p_27 is l_23[1], which func_11 cleared, so null is returned. */
    return (*p_27);
}





/* Sets every global before use; the pointer chains ending at g_38 and g_77 are wired here. */
static void kx_set_globals(void)
{
    g_14 = 0x23371247;
    g_24 = 0x40A16501;
    g_33 = (-1);
    g_38 = 0xF510212A;
    g_39 = (-8);
    g_41 = 4294967289U;
    g_61 = (-5);
    g_72 = &g_38;
    g_73 = &g_38;
    g_77 = 0x0864;
    g_80 = 0x90401A71;
    g_99 = 0x6A2755E2;
    g_103 = 65535U;
    g_150[0][0] = 0xE2C8;
    g_150[1][0] = 0xE2C8;
    g_150[2][0] = 0xE2C8;
    g_150[3][0] = 0xE2C8;
    g_152 = 65535U;
    g_154 = 6U;
    g_157 = 6;
    g_174 = 0x846322F5;
    g_175 = (-1);
    g_177 = 4294967295U;
    g_194 = &g_77;
    g_193[0][0] = &g_194;
    g_193[0][1] = &g_194;
    g_193[0][2] = &g_194;
    g_193[0][3] = &g_194;
    g_193[1][0] = &g_194;
    g_193[1][1] = &g_194;
    g_193[1][2] = &g_194;
    g_193[1][3] = &g_194;
    g_192 = &g_193[1][3];
    g_191 = &g_192;
    g_202 = 1;
    g_203 = 1U;
}

/* Sets the globals, opens output and builds the CRC table before func_1, then hashes the value
   globals in a fixed order. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_14, "g_14", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_61, "g_61", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_103, "g_103", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_150[i][j], "g_150[i][j]", print_hash_value);
            /* print_hash_value is 0, so this never prints. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_152, "g_152", print_hash_value);
    transparent_crc(g_154, "g_154", print_hash_value);
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_174, "g_174", print_hash_value);
    transparent_crc(g_175, "g_175", print_hash_value);
    transparent_crc(g_177, "g_177", print_hash_value);
    transparent_crc(g_202, "g_202", print_hash_value);
    transparent_crc(g_203, "g_203", print_hash_value);
    /* Inverting the state completes the CRC that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
