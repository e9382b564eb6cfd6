/* csmith seed 94, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A shows the USART data register is empty, then writes the
   character to UDR0; it returns 0 every time, so stdio never sees a write error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Table and running state of a table-driven reflected CRC-32; crc32_gentab must run before the
   first crc32_byte, because it both fills the table and resets the context. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Each entry is the byte value after eight shift steps, XORing in the reflected polynomial
           0xEDB88320 whenever a 1 bit drops off the bottom; i = 0 never has a 1 bit, so
           crc32_tab[0] is 0. */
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
    /* The low byte of the context XOR the input picks a table entry, which is XORed into the
       context shifted down a byte, with bits above 23 masked off; from 0xFFFFFFFF with b = 0x00
       the index is 0xFF and the result is 0x00FFFFFF ^ crc32_tab[0xFF]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in least significant first, so 0x12345678 is fed as 0x78, 0x56, 0x34, 0x12, and a
       signed -1 converted to the unsigned type is fed as four 0xFF bytes; the name and flag do not
       affect the checksum. */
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
    /* Prints the finished checksum in hex; on AVR, interrupts are then disabled and the core is
       put to sleep instead of returning to main. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Every safe_ helper follows one rule: when the exact result would overflow or be undefined,
       the first operand comes back unchanged. Here 30000 + 5000 is refused because 30000 > 32767 -
       5000 = 27767, so 30000 is returned. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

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

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values and counts outside 0..15 come back unshifted, as does any left above 32767
       >> right: left 3 with right 14 gives 32767 >> 14 = 1, so 3 is returned rather than 49152. */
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
    /* Each sign combination compares one operand with the limit divided by the other, and that
       division cannot overflow: 200 * 200 is refused since 32767 / 200 = 163 < 200, and -2 *
       -20000 is refused since 32767 / -2 = -16383 > -20000. */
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

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Subtracting a negative si2 can only overflow upward and a positive one only downward:
       2147483000 - (-1000) is refused because 2147483000 > 2147483647 - 1000. */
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

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* The func_ routines read and write these globals, and main folds all of them except the pointer
   g_69 into the checksum after func_1, so any change in how one is updated changes the printed
   result. */
static uint32_t g_4;
static int32_t g_16;
static int32_t g_21;
static uint32_t g_44;
static int32_t g_46;
static uint32_t g_47;
static uint16_t g_48;
static int32_t g_50;
static uint16_t g_63;
/* Nothing after kx_set_globals assigns g_69, so it stays null, and func_12's comparison of the
   non-null l_121 with it is always false. */
static int32_t **g_69;
static int16_t g_79;
static uint8_t g_111[1][3];
static uint16_t g_178[2][2];
static uint16_t g_179;
static uint16_t g_201[1];
static uint32_t g_214[3];
static int16_t g_221[4];



static uint16_t  func_1(void);
static uint32_t  func_5(uint32_t  p_6, int16_t  p_7);
static uint16_t  func_12(int16_t  p_13);
static int32_t * func_28(int32_t  p_29, uint32_t  p_30);




static uint16_t  func_1(void)
{ 
    int32_t l_203;
    uint32_t *l_204[3][1];
    uint32_t *l_205;
    int16_t *l_220;
    int32_t *l_222;
    int i, j;
    l_203 = 0x107620ED;
    l_205 = &g_44;
    l_220 = &g_221[3];
    l_222 = &g_21;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_204[i][j] = &g_44;
    }
    (*l_222) = (65535U & ((*l_220) &= ((((safe_div_func_int32_t_s_s(g_4, func_5(((*l_205) = (g_4 != (safe_mul_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((func_12(g_4) < g_111[0][2]), l_203)) & l_203), g_111[0][0])))), l_203))) >= 1) < l_203) || l_203)));
    /* In the statement above, func_12 runs inside func_5's argument. Then g_44 takes the 0 or 1
       from comparing g_4 with the product, and func_5 returns that same value to divide g_4; a 0
       makes the division return g_4. The outer || has the nonzero l_203 on its right, so it yields
       1. As a result g_221[3] becomes 9 & 1 = 1, and g_21 becomes 1, which is the value returned. */
    return (*l_222);
}



static uint32_t  func_5(uint32_t  p_6, int16_t  p_7)
{ 
    int32_t l_215;
    int32_t *l_218;
    int32_t **l_217;
    int32_t *** l_216;
    l_215 = 0x742DCBA3;
    l_218 = &g_46;
    l_217 = &l_218;
    l_216 = &l_217;
    /* The body runs once with g_79 = 0, so g_201[g_79] reads g_201[0], and g_79 is left at -1. */
    for (g_79 = 0; (g_79 >= 0); g_79 -= 1)
    { 
        uint8_t l_206;
        int32_t *l_211[1];
        int32_t **l_212;
        uint32_t *l_213[1];
        int32_t *l_219;
        int i;
        l_206 = 255U;
        l_212 = &l_211[0];
        l_219 = &g_21;
        for (i = 0; i < 1; i++)
            l_211[i] = (void*)0;
        for (i = 0; i < 1; i++)
            l_213[i] = &g_214[2];
        l_206--;
        (*l_219) |= ((((safe_rshift_func_uint16_t_u_s((((*l_212) = l_211[0]) != ((((l_215 = (1 ^ g_201[g_79])) , &l_212) == l_216) , (*l_217))), 4)) , 1U) == 0x9333FCD0) <= g_214[2]);
        /* The |= just above ORs 1 into g_21: after its comma the test is 1U == 0x9333FCD0, which
           is 0, and 0 <= g_214[2] is 1. This loop then resets g_21 to 0 and leaves it at 1 after
           its single pass. */
        for (g_21 = 0; (g_21 <= 0); g_21 += 1)
        { 
            l_215 = g_201[0];
        }
    }
    return p_6;
}



static uint16_t  func_12(int16_t  p_13)
{ 
    uint16_t l_39;
    int32_t *l_107;
    int32_t **l_106;
    int32_t l_180;
    int32_t l_181;
    int32_t l_185;
    int32_t l_186[3][1];
    uint8_t l_192;
    int i, j;
    l_39 = 0x0A2E;
    /* l_106, and later l_121 and l_144, all point at l_107, so **l_106, **l_121 and *l_107 follow
       whatever l_107 targets: g_21 here, and the local l_151 once the l_39 loop's else branch
       redirects it. */
    l_107 = &g_21;
    l_106 = &l_107;
    l_180 = 0x2FB81D46;
    l_181 = 0xD8844572;
    l_185 = 0x22C40B45;
    l_192 = 1U;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_186[i][j] = 4;
    }
    /* The header sets p_13 to 0 and then tests 0 > 9, which fails, so this block, including the
       call to func_28, is skipped; p_13 stays 0 for the rest of the function, and the argument
       from func_1 is never read. */
    for (p_13 = 0; (p_13 > 9); ++p_13)
    { 
        uint32_t l_25;
        int32_t *l_110;
        l_25 = 0x4AC0198A;
        l_110 = (void*)0;
        for (g_16 = 15; (g_16 >= (-12)); g_16--)
        { 
            int16_t l_19;
            int32_t *l_20;
            int32_t *l_22;
            int32_t *l_23;
            int32_t *l_24[4];
            int32_t **l_105;
            int i;
            l_19 = (-2);
            l_20 = &g_21;
            l_22 = &g_21;
            l_23 = &g_21;
            l_105 = &l_24[0];
            for (i = 0; i < 4; i++)
                l_24[i] = &g_21;
            l_25--;
            (*l_105) = func_28(((void*)0 != &g_21), (((safe_add_func_uint32_t_u_u(((((*l_22) |= (((void*)0 == &g_16) ^ (safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(((safe_rshift_func_uint16_t_u_u(1U, 1)) && g_16), l_39)), 1)))) != 0x38B36CED) < 1), g_4)) , p_13) | l_39));
        }
    }
    /* One pass with g_21 = 0, which is also the column index into g_111 below; each path through
       the body ends in a return, so the decrement is not reached. */
    for (g_21 = 0; (g_21 >= 0); g_21 -= 1)
    { 
        uint16_t *l_114[2][4];
        int32_t l_115;
        int32_t l_120;
        int32_t * *l_121;
        int32_t **l_143[1][4];
        int32_t **l_144;
        int i, j;
        l_114[0][0] = &g_63;
        l_114[0][1] = &g_63;
        l_114[0][2] = &g_63;
        l_114[0][3] = &g_63;
        l_114[1][0] = &g_63;
        l_114[1][1] = &g_63;
        l_114[1][2] = &g_63;
        l_114[1][3] = &g_63;
        l_115 = 0x203DB6A5;
        l_120 = 9;
        l_121 = &l_107;
        l_144 = &l_107;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
                l_143[i][j] = &l_107;
        }
        /* The || has the nonzero 0x599A50A9 on its left, so l_120 is not assigned and stays 9. The
           commas discard everything left of l_121, and l_121 == g_69 is 0, so the test reduces to
           g_44 <= g_46 as unsigned long. With their starting values, 0xA7054F86 and 0x8A57461D, it
           is false and the else branch runs. */
        if ((((((((safe_rshift_func_uint16_t_u_u((l_115 |= (**l_106)), 9)) , (safe_rshift_func_uint16_t_u_s((safe_sub_func_uint16_t_u_u(l_115, (0x599A50A9 || (l_120 = (((l_115 >= (((g_48 ^ 0) & p_13) != g_48)) , 0x3317) <= (**l_106)))))), p_13))) , l_121) == g_69) > p_13) ^ g_44) <= g_46))
        { 
            int32_t l_126;
            int16_t l_128;
            l_126 = 6;
            l_128 = 0x47C5;
            if (((safe_div_func_int32_t_s_s(((**l_121) <= (g_50 > ((g_47 , (((0x7602 || ((-10) == p_13)) & l_126) & 0x933BFEBF)) > (-6)))), 4294967287U)) ^ 0xCB58))
            { 
                uint32_t l_127[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_127[i] = 0xD63D52EC;
                return l_127[0];
            }
            else
            { 
                g_46 |= l_128;
            }
        }
        else
        { 
            uint32_t *l_132;
            uint32_t **l_131;
            int32_t l_141;
            l_132 = &g_47;
            l_131 = &l_132;
            l_141 = 0x10CE241E;
            /* l_132 aliases g_47, so the &= inside the test rewrites g_47 before the comparison; a
               true result points l_107 back at g_21 and falls through, while a false one returns
               0x41. */
            if ((((*l_132) &= ((((safe_mod_func_uint32_t_u_u((((void*)0 == l_131) || p_13), ((safe_mul_func_uint16_t_u_u(((((l_132 != ((safe_div_func_int16_t_s_s((((safe_add_func_uint32_t_u_u((safe_sub_func_uint32_t_u_u((((**l_106) , 4294967295U) & p_13), l_141)), p_13)) ^ (**l_121)) < g_111[0][0]), 0x4546)) , (void*)0)) | g_46) , (void*)0) != &g_44), 1)) | (**l_106)))) == p_13) | (*l_107)) >= p_13)) != p_13))
            { 
                (*l_106) = &g_21;
            }
            else
            { 
                uint8_t l_142;
                l_142 = 0x41;
                return l_142;
            }
        }
        (*l_144) = (*l_121);
        for (l_39 = 0; (l_39 <= 0); l_39 += 1)
        { 
            int32_t l_151;
            uint32_t *l_152;
            uint32_t l_163;
            int16_t l_164;
            int32_t l_184[1];
            uint32_t l_187;
            int i, j;
            l_151 = 0x8185611D;
            l_152 = &g_47;
            l_163 = 0xD5568E7A;
            l_164 = 0x68E6;
            l_187 = 0U;
            for (i = 0; i < 1; i++)
                l_184[i] = 0xC45FBFB9;
            /* With p_13 at 0, safe_div_func_uint32_t_u_u returns its dividend, so the branch
               depends only on whether l_164 is nonzero. The test also stores g_63 ^ g_47 in g_50,
               using g_47 from before its post-decrement. */
            if ((safe_div_func_uint32_t_u_u((l_164 = (safe_mul_func_int16_t_s_s(g_111[l_39][g_21], ((safe_sub_func_int32_t_s_s((g_50 = (g_63 ^ ((*l_152)--))), ((((((65530U && ((safe_add_func_uint32_t_u_u((safe_add_func_int16_t_s_s((((p_13 & (((safe_mul_func_int16_t_s_s((safe_sub_func_uint32_t_u_u(((**l_144) >= p_13), p_13)), g_16)) || l_163) ^ p_13)) || 2U) , 1), p_13)), p_13)) ^ p_13)) & g_111[l_39][g_21]) || p_13) && p_13) == p_13) <= 0x2A39E760))) != g_44)))), p_13)))
            { 
                if (p_13)
                    break;
            }
            else
            { 
                int32_t ***l_176;
                int32_t ****l_175;
                int16_t *l_177;
                l_176 = &l_143[0][0];
                l_175 = &l_176;
                l_177 = (void*)0;
                (*l_144) = &l_151;
                /* The line above points l_107 at the local l_151, so (*l_107) = ... writes l_151
                   rather than g_21, and (*l_175) = ... writes l_176 rather than g_69; the chain
                   still stores into g_178[1][0], g_179 and g_50 before l_163 is returned. */
                g_50 = (0xAA03C2B8 & (g_179 &= ((safe_rshift_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(((9U ^ (p_13 <= (g_63 ^ (g_178[1][0] = ((*l_107) = (((safe_rshift_func_int16_t_s_s(((safe_sub_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((((*l_175) = ((p_13 != 0x64965E8A) , &g_69)) != &l_143[0][2]), 0x88CC17E2)), (**l_106))) && g_47), 14)) >= g_48) == 0xA38B0DAC)))))) || g_48), p_13)), 1)) == p_13)));
                return l_163;
            }
            for (l_115 = 0; (l_115 >= 0); l_115 -= 1)
            { 
                int32_t l_182;
                int32_t l_183[1][4];
                int i, j;
                l_182 = (-1);
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_183[i][j] = 0xA0FFE65D;
                }
                l_187++;
            }
        }
        /* Both loops start a pass with their counter at 0, which sets g_50 and g_44 to 0; p_13 is
           0, so the inner body returns g_21, still the 0 set by the enclosing loop header. */
        for (g_50 = 0; (g_50 >= 0); g_50 -= 1)
        { 
            for (g_44 = 0; (g_44 <= 0); g_44 += 1)
            { 
                if (p_13)
                    break;
                return g_21;
            }
        }
    }
    for (l_180 = (-17); (l_180 == 9); ++l_180)
    { 
        uint32_t *l_197;
        int16_t *l_200;
        int32_t *l_202;
        l_197 = &g_44;
        l_200 = &g_79;
        l_202 = &g_46;
        if (l_192)
            break;
        (*l_202) |= (g_50 , (safe_lshift_func_int16_t_s_u((g_201[0] = ((*l_200) = (safe_div_func_uint32_t_u_u(((*l_197) = 0x98FBD53C), (safe_mod_func_int32_t_s_s((*l_107), (g_178[1][0] || p_13))))))), g_48)));
    }
    return g_79;
}



static int32_t * func_28(int32_t  p_29, uint32_t  p_30)
{ 
    int16_t l_40[3];
    int32_t l_59[2][4];
    int32_t *l_66;
    int32_t *l_68;
    uint32_t l_77;
    uint8_t l_97;
    uint32_t *l_102;
    uint32_t **l_101;
    int32_t *l_103[4][1];
    int32_t *l_104;
    int i, j;
    l_59[0][0] = 0x901A7003;
    l_59[0][1] = 0x901A7003;
    l_59[0][2] = 0x901A7003;
    l_59[0][3] = 0x901A7003;
    l_59[1][0] = 0x901A7003;
    l_59[1][1] = 0x901A7003;
    l_59[1][2] = 0x901A7003;
    l_59[1][3] = 0x901A7003;
    l_66 = &l_59[1][3];
    l_68 = &g_50;
    l_77 = 0xB0C5DEC4;
    l_97 = 0x64;
    l_102 = &g_44;
    l_101 = &l_102;
    l_103[0][0] = &g_16;
    l_103[1][0] = &g_21;
    l_103[2][0] = &g_16;
    l_103[3][0] = &g_21;
    l_104 = (void*)0;
    for (i = 0; i < 3; i++)
        l_40[i] = 0x2EFE;
    /* g_21 doubles as this loop's counter and the index into l_40, so it must stay within 0..2; a
       nonzero p_29 ends the loop after the first pass. */
    for (g_21 = 0; (g_21 <= 2); g_21 += 1)
    { 
        uint32_t *l_43;
        int32_t *l_45;
        int32_t *l_49;
        int32_t l_58;
        int32_t l_60;
        int32_t l_62[4][2];
        int32_t ***l_92;
        int i, j;
        l_43 = &g_44;
        l_45 = &g_46;
        l_49 = &g_50;
        l_58 = 0xCF47A0CA;
        l_60 = 1;
        l_62[0][0] = 0x92C249DD;
        l_62[0][1] = 0x92C249DD;
        l_62[1][0] = 0x92C249DD;
        l_62[1][1] = 0x92C249DD;
        l_62[2][0] = 0x92C249DD;
        l_62[2][1] = 0x92C249DD;
        l_62[3][0] = 0x92C249DD;
        l_62[3][1] = 0x92C249DD;
        l_92 = &g_69;
        (*l_49) &= (g_48 = (g_47 = ((*l_45) = (safe_add_func_uint32_t_u_u(((*l_43) = l_40[g_21]), g_16)))));
        /* The chain above runs right to left: g_44 takes l_40[g_21] (0x2EFE), its sum with g_16
           goes to g_46 and, converted, to g_47 and g_48, and g_50 is ANDed with g_48. These loops
           then reuse g_47 and g_48 as counters, leaving each at 3. */
        for (g_47 = 0; (g_47 <= 2); g_47 += 1)
        { 
            int16_t l_55;
            int32_t l_61;
            int32_t **l_72;
            l_55 = 0x3261;
            l_61 = 0x427E5571;
            l_72 = &l_66;
            for (g_48 = 0; (g_48 <= 2); g_48 += 1)
            { 
                int32_t *l_51;
                int32_t *l_52;
                int32_t *l_53;
                int32_t *l_54;
                int32_t *l_56;
                int32_t *l_57[1][2];
                int32_t **l_67;
                int32_t ***l_70;
                int32_t ***l_71[1];
                int i, j;
                l_51 = &g_50;
                l_52 = &g_46;
                l_53 = &g_50;
                l_54 = &g_46;
                l_56 = &g_50;
                l_67 = &l_53;
                l_70 = (void*)0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_57[i][j] = &g_46;
                }
                for (i = 0; i < 1; i++)
                    l_71[i] = &l_67;
                g_63++;
                (*l_52) = ((l_40[g_48] < (p_30 , (((p_30 , ((*l_67) = (l_66 = l_57[0][1]))) != (l_68 = &l_60)) , 0xB9E2BF2D))) ^ 0x8B63C96A);
                /* The assignment above points l_53 and l_66 at g_46 and l_68 at l_60; its commas
                   drop p_30 and the pointer comparison, so g_46 is assigned (0x2EFE < 0xB9E2BF2D)
                   ^ 0x8B63C96A = 0x8B63C96B. */
                l_72 = g_69;
            }
            for (l_55 = 0; (l_55 <= 2); l_55 += 1)
            { 
                int16_t *l_78;
                int32_t **l_80;
                int i;
                l_78 = &g_79;
                l_80 = &l_66;
                if (p_29)
                    break;
            }
        }
        if (p_29)
            break;
        for (l_58 = 2; (l_58 >= 0); l_58 -= 1)
        { 
            int32_t *l_100;
            int i;
            l_100 = &g_16;
            /* Every element of l_40 holds 0x2EFE, so this test is true for each l_58 from 2 down
               to 0. */
            if (l_40[l_58])
            { 
                uint16_t l_81;
                uint16_t *l_93;
                l_81 = 0U;
                l_93 = &g_48;
                g_50 = ((*l_45) |= (4294967295U >= l_81));
                (*l_45) = (safe_add_func_int32_t_s_s((((*l_93) &= ((safe_lshift_func_int16_t_s_s((((safe_rshift_func_uint16_t_u_u(((3U != p_29) && (safe_lshift_func_uint16_t_u_s(0xD756, 10))), 15)) < ((safe_mul_func_uint16_t_u_u(((void*)0 != l_92), p_29)) > p_30)) != 65529U), 5)) & p_30)) <= 65535U), 0U));
            }
            else
            { 
                uint8_t l_98;
                int32_t l_99[4];
                int i;
                l_98 = 0xA3;
                l_99[0] = 0xCCE59DC1;
                l_99[1] = 0xCCE59DC1;
                l_99[2] = 0xCCE59DC1;
                l_99[3] = 0xCCE59DC1;
                l_99[0] = (((safe_mul_func_uint16_t_u_u((((g_16 , (((*l_45) = 0x6F533643) & ((safe_unary_minus_func_int32_t_s((*l_49))) <= ((*l_43) |= p_30)))) <= (((l_97 & p_30) <= g_48) == 65526U)) | p_30), p_30)) , (*l_66)) , l_98);
                (*l_45) = (((void*)0 == &g_44) <= l_99[0]);
                (*l_66) ^= ((void*)0 != l_100);
            }
        }
    }
    /* (*l_101) = &g_44 points l_102 at g_44, which differs from &g_47, so *l_66, by now g_46, is
       set to 0, and g_21 ^= 0 leaves g_21 as it is; the returned l_104 is null. */
    g_21 ^= ((*l_66) = (((*l_101) = &g_44) == &g_47));
    return l_104;
}





static void kx_set_globals(void)
{
    /* Every global read by the func_ routines gets its value here, so this must run before func_1;
       running it again would reset all state func_1 changed. */
    g_4 = 4294967292U;
    g_16 = 0xDC0E3E76;
    g_21 = 0x6ACB8F2B;
    g_44 = 0xA7054F86;
    g_46 = 0x8A57461D;
    g_47 = 0xB7228D02;
    g_48 = 7U;
    g_50 = 0x2CC7BC50;
    g_63 = 65535U;
    g_69 = (void*)0;
    g_79 = 0xC45F;
    g_111[0][0] = 0xAC;
    g_111[0][1] = 0xAC;
    g_111[0][2] = 0xAC;
    g_178[0][0] = 0xC978;
    g_178[0][1] = 0xC978;
    g_178[1][0] = 0xC978;
    g_178[1][1] = 0xC978;
    g_179 = 0xAE38;
    g_201[0] = 0xBCD9;
    g_214[0] = 0x495E0CB0;
    g_214[1] = 0x495E0CB0;
    g_214[2] = 0x495E0CB0;
    g_221[0] = 9;
    g_221[1] = 9;
    g_221[2] = 9;
    g_221[3] = 9;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* func_1's return value is discarded; only the globals it leaves behind reach the checksum. */
    func_1();
    /* The order of these calls fixes the byte stream fed to the CRC, so reordering, adding or
       dropping a global changes the printed checksum even if no value changes. */
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_79, "g_79", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_111[i][j], "g_111[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_178[i][j], "g_178[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_179, "g_179", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_201[i], "g_201[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_214[i], "g_214[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_221[i], "g_221[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
