/* csmith seed 41, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a fixed chain of integer expressions on static globals and prints one CRC-32 over their
   final values, so any change in how those values are computed shows up in that line. main calls
   kx_set_globals, builds the CRC table and runs func_1. func_1's first condition calls func_12,
   passes its result to func_7, and hands func_7's result to func_2 before choosing one of two
   branches. The guarded safe_* helpers return their first operand when a signed result would not
   fit or a divisor is zero, while unsigned ones wrap. Afterwards every non-pointer global is
   hashed byte by byte and the inverted register is printed; the AVR build writes through a polled
   UART stream and then sleeps with interrupts disabled. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* kx_putc is the put routine of this write-only stream, which platform_main_begin installs as
   stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without stdint.h on the host path, the fixed-width names are mapped onto plain C types here. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* crc32_tab holds one 32-bit entry per byte value; crc32_context is the register that every
   crc32_byte call advances. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Must run before hashing starts, since it fills the table and sets the register to all ones. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Index 128 is shifted seven times without an XOR before its single 1 bit falls out on the
           eighth shift, so crc32_tab[128] equals the constant itself. */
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
    /* The low byte of the register, XORed with b, chooses the entry that is XORed into the
       register shifted right by one byte. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Four calls hash val least significant byte first. */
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
    /* The transmitter is turned on before stdout is redirected, so kx_putc has a running
       transmitter to poll. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the checksum in hexadecimal; %lX fits the unsigned long behind uint32_t. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts off, sleep_mode leaves the AVR halted after the result line. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* 30000 + 5000 is refused because 32767 - 5000 = 27767 is below 30000, so 30000 is returned. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* The same test at 32-bit width: -2147483000 + -1000 is refused because -2147483648 + 1000 =
       -2147482648 is above si1. */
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

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* A zero divisor, or the smallest long divided by -1, returns si1 instead of being divided. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    /* Unsigned division only guards a zero divisor, so 10 / 0 returns 10. */
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Like the unsigned-count version but also rejects negative counts; left 0x4000 with right 1
       is refused because 32767 >> 1 = 16383. */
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

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* -32768 % -1 and x % 0 both return si1. */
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

/* For si1 = 300 and si2 = -200, the mixed-sign test compares -200 with -32768 / 300 = -109 and
   returns 300. */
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
    /* Multiplying as unsigned int keeps the product in unsigned arithmetic, where it wraps. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left value comes back unchanged, so -16 >> 2 gives -16. */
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

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* si1 = -32000 with si2 = 1000 is refused, since -32768 + 1000 = -31768 and -32000 is below
       it. */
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
    /* Unsigned subtraction wraps without any check. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








/* State shared by func_1, func_2 and func_12 and set by kx_set_globals; g_121, g_155 and g_182 are
   pointers and stay out of the checksum. */
static int32_t g_17[1];
static int16_t g_27;
static uint16_t g_30;
static uint16_t g_32;
static uint32_t g_38;
static int32_t g_46;
static uint32_t g_56;
static int16_t g_66;
static int16_t g_90;
/* Both g_121 entries start on g_17[0]; func_1 rewrites g_121[0][0] through l_147. */
static int32_t *g_121[2][1];
static uint8_t g_132[4];
static int32_t *g_155;
static int32_t g_159;
static int32_t **g_182;



/* Forward declarations let func_1 call the three helpers ahead of their definitions. */
static int32_t  func_1(void);
static uint32_t  func_2(uint8_t  p_3, int32_t  p_4, int32_t  p_5, int32_t  p_6);
static uint8_t  func_7(int32_t  p_8, uint32_t  p_9, uint16_t  p_10, int16_t  p_11);
static int32_t  func_12(uint32_t  p_13, int16_t  p_14, int32_t  p_15, uint32_t  p_16);




/* Builds func_12's second argument in the long condition, writing g_27, g_30, g_32, g_38 and l_28
   on the way, then branches on func_2's result or l_28. Both branches leave g_121[0][0] on
   g_17[0]. Finally it sets every g_132 byte to 0xE1 and returns *g_155. */
static int32_t  func_1(void)
{ 
    int16_t *l_26;
    int32_t l_28;
    uint16_t *l_29;
    uint16_t *l_31;
    uint32_t l_37;
    int32_t *l_39;
    int32_t l_40;
    int32_t ** l_183;
    int32_t l_194;
    int32_t l_195;
    int32_t l_197[2];
    int i;
    l_26 = &g_27;
    l_28 = 0xB5542AFA;
    l_29 = &g_30;
    l_31 = &g_32;
    l_37 = 1U;
    /* l_39 starts on l_28, so writes through *l_39 change l_28 until l_39 is re-aimed in the
       innermost else branch. */
    l_39 = &l_28;
    l_40 = 0x7C5C6A81;
    /* l_183 holds the address of l_39, so *l_183 re-aims l_39 and **l_183 reads through it. */
    l_183 = &l_39;
    l_194 = (-1);
    l_195 = 0xEC7FAF6F;
    for (i = 0; i < 2; i++)
        l_197[i] = 0xA373232E;
    /* func_7 ignores its arguments and returns -4, so func_2 always gets 252 as p_3; the || tests
       *l_39 only when func_2 returns 0. Among the argument side effects, *l_26 = -1 sets g_27 to
       -1, *l_29 copies l_28 into g_30, and g_32 and g_38 are masked with &=. */
    if ((func_2(func_7(func_12(g_17[0], (safe_add_func_uint16_t_u_u((safe_add_func_int16_t_s_s((safe_sub_func_int16_t_s_s(((((*l_39) = (safe_add_func_int16_t_s_s(((g_38 &= (((((*l_26) = (-1)) , (((*l_31) &= ((*l_29) = l_28)) , ((((l_28 & (safe_add_func_uint16_t_u_u((((safe_div_func_uint32_t_u_u(g_17[0], l_28)) < (-7)) >= g_32), g_27))) < l_28) || g_30) , g_27))) <= l_37) < g_17[0])) , g_17[0]), g_17[0]))) | (-9)) != l_40), 0x8C2A)), l_37)), g_17[0])), l_37, g_17[0]), g_90, g_90, g_90), g_90, g_90, g_90) || (*l_39)))
    { 
        uint16_t *l_137;
        int32_t l_138[3];
        int i;
        l_137 = &g_30;
        for (i = 0; i < 3; i++)
            l_138[i] = 0x70BD878C;
        /* After g_121[0][0] is aimed at g_17[0], the next statement stores a 0/1 comparison in
           l_28 through l_39. */
        g_121[0][0] = &g_17[0];
        (*l_39) = ((safe_lshift_func_int16_t_s_u(((safe_sub_func_int32_t_s_s(((safe_sub_func_int16_t_s_s(((safe_mul_func_int16_t_s_s(((safe_add_func_uint32_t_u_u((2U ^ (g_132[3] , ((safe_mod_func_int16_t_s_s((safe_mod_func_int32_t_s_s(((((((-1) & g_90) == ((l_29 == l_137) == g_17[0])) < g_17[0]) > 0x9FD6) != (*l_39)), (*l_39))), (*l_39))) || g_66))), g_46)) >= 0xDA86), 6U)) > g_27), 0xF8EC)) , l_138[2]), l_138[0])) & 6U), g_90)) > (*l_39));
        /* l_40 would run from 13 to 21, but the loop breaks on its first pass when l_28 is
           nonzero. */
        for (l_40 = 13; (l_40 < 22); ++l_40)
        { 
            if ((*l_39))
                break;
        }
    }
    else
    { 
        uint32_t *l_142;
        int32_t l_143;
        int32_t **l_146;
        int32_t **l_147;
        int32_t l_199;
        /* l_147 addresses g_121[0][0]; the next statement ORs a 0/1 comparison into l_143 and then
           re-aims that pointer at g_17[0]. */
        l_142 = &l_37;
        l_143 = 0x057810B6;
        l_146 = (void*)0;
        l_147 = &g_121[0][0];
        l_199 = 0x517DEDC2;
        (*l_147) = (((((((~(l_143 |= ((l_142 != &g_56) , (0x519F < (*l_39))))) && (safe_rshift_func_uint16_t_u_s(0U, g_30))) , g_27) , (*l_39)) , 0x4E) , g_132[2]) , &g_17[0]);
        if ((safe_mul_func_uint16_t_u_u(((**l_147) , (g_38 , g_56)), ((void*)0 == &g_46))))
        { 
            int32_t l_152;
            int32_t *l_154;
            int32_t **l_153[1];
            int32_t **l_156;
            int32_t *l_158;
            int32_t **l_157;
            int32_t *l_160;
            int32_t l_161;
            int32_t *l_162;
            int32_t **l_179;
            int32_t ***l_180;
            int32_t ***l_181[2][1];
            int i, j;
            l_152 = 0x59BD7285;
            l_154 = &g_46;
            l_156 = (void*)0;
            l_158 = &g_159;
            l_157 = &l_158;
            l_160 = &g_46;
            l_161 = 0x5BA9ED69;
            l_162 = &l_143;
            l_179 = &g_121[1][0];
            l_180 = (void*)0;
            for (i = 0; i < 1; i++)
                l_153[i] = &l_154;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_181[i][j] = &l_146;
            }
            (*l_162) ^= (((safe_div_func_int16_t_s_s(((((((((**l_147) &= ((l_152 , (((g_155 = &g_46) == (((((*l_147) != ((*l_157) = (void*)0)) , (((*l_39) = 0xFCF5468D) > 0x705E6A08)) && 4294967294U) , l_160)) & g_56)) , (*l_39))) >= 2) != l_161) || 0xB4666DC2) == 0x9FC7) || g_30) || 1), l_152)) != (-8)) ^ g_90);
            (**l_147) = (+(safe_mod_func_uint16_t_u_u(g_30, (safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(((*l_26) = (((!(safe_sub_func_uint16_t_u_u(((safe_sub_func_uint32_t_u_u(0xB4BFE13D, (safe_add_func_int16_t_s_s(((4294967290U & ((safe_sub_func_uint32_t_u_u((((g_182 = l_179) != l_183) && 2), g_27)) < (**l_183))) & (**l_147)), 0x42B3)))) || g_17[0]), 0U))) , (*l_39)) , (**l_147))), (**l_147))), (-8))))));
        }
        else
        { 
            int32_t l_184;
            int32_t l_190;
            int32_t l_193;
            int32_t l_196;
            int32_t l_198;
            int16_t l_200;
            uint16_t l_201;
            int32_t *l_222;
            l_184 = 0x4BBD9A22;
            l_190 = 0;
            l_193 = 1;
            l_196 = (-1);
            l_198 = 0xA5832315;
            l_200 = 0x7E6F;
            l_201 = 65535U;
            l_222 = &l_195;
            /* l_40 counts down from 3. Each pass first decrements l_201 from 65535, and a nonzero
               g_132[l_40] ends the loop before l_196 is computed. After the loop, l_39 and l_222
               are both set to g_121[0][0]. */
            for (l_40 = 3; (l_40 >= 0); l_40 -= 1)
            { 
                int32_t *l_185;
                int32_t *l_186;
                int32_t *l_187;
                int32_t *l_188;
                int32_t *l_189;
                int32_t *l_191;
                int32_t *l_192[4][4];
                int16_t *l_221;
                int i, j;
                l_185 = &l_28;
                l_186 = &l_143;
                l_187 = (void*)0;
                l_188 = &g_17[0];
                l_189 = &l_143;
                l_191 = &l_190;
                l_192[0][0] = &g_17[0];
                l_192[0][1] = &l_190;
                l_192[0][2] = &g_17[0];
                l_192[0][3] = &l_190;
                l_192[1][0] = &g_17[0];
                l_192[1][1] = &l_190;
                l_192[1][2] = &g_17[0];
                l_192[1][3] = &l_190;
                l_192[2][0] = &g_17[0];
                l_192[2][1] = &l_190;
                l_192[2][2] = &g_17[0];
                l_192[2][3] = &l_190;
                l_192[3][0] = &g_17[0];
                l_192[3][1] = &l_190;
                l_192[3][2] = &g_17[0];
                l_192[3][3] = &l_190;
                l_221 = &l_200;
                --l_201;
                if (g_132[l_40])
                    break;
                l_196 = (((*l_26) = (safe_lshift_func_int16_t_s_s((~g_56), 13))) && ((0x14F001BC == ((safe_mod_func_int32_t_s_s((((**l_147) , ((((safe_lshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s((((safe_mod_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s((((((void*)0 == l_221) < 0xB619) , 0x04DBB215) > 0), (**l_147))), l_184)), g_132[2])) || (**l_183)) > 0x03ED), g_132[3])), l_201)) , 0) || (**l_183)) , g_32)) | g_17[0]), 0xFDC2693B)) & (-7))) != (-1)));
            }
            (*g_182) = (*g_182);
            (*l_183) = (l_222 = (*l_147));
        }
    }
    /* l_37 is reused as the index, overwriting its earlier value; all four g_132 entries become
       0xE1 before main hashes them. */
    for (l_37 = 0; l_37 < 4; l_37 += 1)
    {
        g_132[l_37] = 0xE1;
    }
    /* g_155 is only ever aimed at g_46, so this returns g_46, which main ignores. */
    return (*g_155);
}



/* Keeps l_92 on g_17[0], rewrites g_17[0] on each pass of the g_46 loop and returns g_66. */
static uint32_t  func_2(uint8_t  p_3, int32_t  p_4, int32_t  p_5, int32_t  p_6)
{ 
    int32_t *l_92;
    int32_t *l_112;
    l_92 = &g_17[0];
    l_112 = (void*)0;
    /* The comma evaluates p_3 and discards it, leaving l_92 on g_17[0]. */
    l_92 = (p_3 , &g_17[0]);
    for (p_6 = (-11); (p_6 == (-17)); --p_6)
    { 
        uint32_t l_95;
        l_95 = 0xA2FCAAFA;
        if (l_95)
            break;
        for (p_4 = 0; (p_4 >= (-16)); p_4--)
        { 
            uint8_t l_109;
            int32_t l_111;
            l_109 = 0xC4;
            l_111 = 0x52EBB0BE;
            if ((0x3438 ^ p_6))
            { 
                int32_t *l_110[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_110[i] = (void*)0;
                l_111 |= ((safe_rshift_func_uint16_t_u_s((((safe_sub_func_int16_t_s_s((((((g_38 , &l_95) != l_92) & ((~g_38) <= (safe_sub_func_int32_t_s_s(((*l_92) = ((((((((safe_add_func_uint32_t_u_u(4294967290U, l_109)) , (-1)) , l_109) >= g_32) <= p_4) ^ p_6) >= l_109) , p_6)), l_95)))) && g_38) < 0U), l_95)) , 0x1D30) ^ p_5), p_3)) , p_6);
            }
            else
            { 
                return l_95;
            }
            for (p_5 = 0; (p_5 <= 0); p_5 += 1)
            { 
                int i;
                l_112 = &g_17[p_5];
            }
            (*l_92) = (safe_add_func_uint32_t_u_u(p_3, (g_17[0] != l_109)));
        }
        if (g_17[0])
            break;
        for (g_32 = 0; (g_32 <= 0); g_32 += 1)
        { 
            int i;
            g_17[g_32] = g_17[g_32];
        }
    }
    /* With the usual two's-complement conversion, g_46 takes -4, -10 and -16 before -22 ends the
       loop after three passes. p_3 is at most 255, so p_3 >= 0x1E15B835 is 0 and each pass stores
       0 in g_17[0]. */
    for (g_46 = (-4); (g_46 >= (-17)); g_46 = safe_sub_func_uint32_t_u_u(g_46, 6))
    { 
        (*l_92) = ((p_3 >= 0x1E15B835) & ((safe_mul_func_uint16_t_u_u(1U, 2)) & (safe_div_func_uint32_t_u_u((0x1CA04C89 >= g_27), g_38))));
    }
    /* g_66 is converted to uint32_t, so a negative value comes back as a large unsigned number. */
    return g_66;
}



/* Ignores all four arguments; -4 converted to uint8_t is 252. */
static uint8_t  func_7(int32_t  p_8, uint32_t  p_9, uint16_t  p_10, int16_t  p_11)
{ 
    int32_t l_91;
    l_91 = (-4);
    return l_91;
}



/* Returns p_16 at once when p_14 is 0. Otherwise it may update g_17[0], g_46, g_30, g_27, g_56 and
   g_66 in the labelled loop, the g_27 loop and the final assignment, and returns p_13. */
static int32_t  func_12(uint32_t  p_13, int16_t  p_14, int32_t  p_15, uint32_t  p_16)
{ 
    int32_t l_43;
    int32_t *l_88;
    int32_t l_89;
    l_43 = 0xEF407293;
    l_88 = (void*)0;
    l_89 = 1;
    if (p_14)
    { 
        uint32_t l_44;
        int32_t l_54[3];
        int32_t *l_67;
        uint8_t l_71;
        uint32_t l_84;
        int16_t l_85[3];
        int16_t *l_86[4][4];
        uint32_t l_87;
        int i, j;
        l_44 = 0x00B8F3BE;
        /* l_67 starts on l_54[2], whose value the labelled loop tests after each pass. */
        l_67 = &l_54[2];
        l_71 = 255U;
        l_84 = 4294967288U;
        l_86[0][0] = &g_66;
        l_86[0][1] = &g_66;
        l_86[0][2] = &l_85[0];
        l_86[0][3] = &g_66;
        l_86[1][0] = &g_66;
        l_86[1][1] = (void*)0;
        l_86[1][2] = &l_85[0];
        l_86[1][3] = (void*)0;
        l_86[2][0] = &g_66;
        l_86[2][1] = &l_85[1];
        l_86[2][2] = &l_85[0];
        l_86[2][3] = &l_85[0];
        l_86[3][0] = (void*)0;
        l_86[3][1] = &l_85[1];
        l_86[3][2] = &l_85[1];
        l_86[3][3] = (void*)0;
        l_87 = 0U;
        for (i = 0; i < 3; i++)
            l_54[i] = 0xBFE21DAB;
        for (i = 0; i < 3; i++)
            l_85[i] = 0x60F4;
/* Target of the goto further down; jumping here reruns the p_15 loop and the g_27 loop. */
lbl_74:
        /* p_15 takes only the value 0, matching the single element of g_17. */
        for (p_15 = 0; (p_15 >= 0); p_15 -= 1)
        { 
            uint16_t l_49;
            int i;
            l_49 = 0x9E86;
            if (g_17[p_15])
            { 
                int32_t *l_45;
                int32_t l_50;
                uint16_t *l_51;
                uint16_t *l_52;
                int16_t *l_53;
                int i;
                l_45 = &g_46;
                l_50 = (-6);
                l_51 = (void*)0;
                l_52 = &g_30;
                l_53 = &g_27;
                /* g_46 receives p_15, and g_30 receives the 0/1 result of l_49 <= l_50. g_27 is
                   ANDed with 0, because the chained comparisons reduce to 1 > 1U. The division
                   result is then ORed into g_17[p_15]. */
                g_17[p_15] |= ((safe_div_func_int32_t_s_s((l_43 == l_44), (((*l_45) = p_15) , ((p_13 == ((*l_53) &= (((((safe_add_func_uint16_t_u_u((((*l_52) = (l_49 <= l_50)) && 65533U), p_15)) , 0x7815) != 65535U) < 0xA44BAB92) > 1U))) ^ g_38)))) <= g_38);
                if (p_14)
                    break;
                /* l_54[2] becomes 1 or 0 from comparing g_17[0] with 0xC717898A. */
                l_54[2] = (g_17[0] <= 0xC717898A);
            }
            else
            { 
                uint32_t *l_55;
                int32_t *l_59;
                int16_t *l_65;
                l_55 = &g_56;
                l_59 = &g_17[p_15];
                l_65 = &g_66;
                (*l_59) ^= (((*l_55) = p_13) ^ ((safe_rshift_func_int16_t_s_u(p_13, 3)) < p_14));
                (*l_59) = (((l_43 < (((((*l_65) ^= (safe_add_func_int32_t_s_s((!((g_17[0] <= (safe_mul_func_uint16_t_u_u(g_30, (g_17[0] , g_27)))) || 3)), l_43))) , l_44) <= p_16) == g_17[p_15])) || (*l_59)) , 0);
                l_67 = l_55;
                if (g_32)
                    break;
            }
            /* Reads whichever object l_67 currently addresses and leaves the loop when that value
               is nonzero. */
            if ((*l_67))
                break;
        }
        /* g_27 steps by 2 from -11 to 29, giving 21 passes and ending at 31; l_71 starts at 255
           and wraps, so it ends at (255 + 21) mod 256 = 20. */
        for (g_27 = (-11); (g_27 <= 29); g_27 = safe_add_func_int16_t_s_s(g_27, 2))
        { 
            int32_t *l_70;
            l_70 = &l_54[0];
            l_71++;
            if (p_14)
                continue;
        }
        /* A nonzero g_32 sends control back to lbl_74. */
        if (g_32)
            goto lbl_74;
        /* Stores a 0/1 comparison in g_17[0] after XOR-assigning g_66 inside it. */
        g_17[0] = (((g_66 ^= (((((safe_add_func_uint32_t_u_u((~((safe_lshift_func_int16_t_s_s(g_17[0], (((safe_div_func_int16_t_s_s((((((&l_43 == &g_46) < (safe_sub_func_uint16_t_u_u(((p_13 != (g_46 <= l_84)) <= l_85[0]), (*l_67)))) | p_16) , g_27) , (-5)), p_16)) , g_17[0]) , p_14))) & 8)), g_27)) < g_38) ^ g_27) ^ (*l_67)) > l_43)) == g_38) > l_87);
    }
    else
    { 
        /* With p_14 equal to 0 nothing else runs, and p_16 comes back unchanged. */
        return p_16;
    }
    l_89 |= l_43;
    return p_13;
}





/* Sets every start value, including the pointers: g_155 to g_46, g_182 to g_121[1][0] and both
   g_121 entries to g_17[0]. func_1 dereferences g_155 and g_182, so this must run first. */
static void kx_set_globals(void)
{
    g_17[0] = 0x72276B87;
    g_27 = 0x1FAD;
    g_30 = 0U;
    g_32 = 4U;
    g_38 = 4294967292U;
    g_46 = 0x2C67A955;
    g_56 = 4294967295U;
    g_66 = 0x5F63;
    g_90 = 0xF8E3;
    g_121[0][0] = &g_17[0];
    g_121[1][0] = &g_17[0];
    g_132[0] = 0xB3;
    g_132[1] = 0xB3;
    g_132[2] = 0xB3;
    g_132[3] = 0xB3;
    g_155 = &g_46;
    g_159 = 0xF72DD023;
    g_182 = &g_121[1][0];
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, no index lines are printed and the checksum is the only output. */
    print_hash_value = 0;
    platform_main_begin();
    /* Must precede the hashing below, since it fills the table and resets crc32_context. */
    crc32_gentab();
    /* The return value is dropped; only the globals it changes reach the checksum. */
    func_1();
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_17[i], "g_17[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_90, "g_90", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_132[i], "g_132[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_159, "g_159", print_hash_value);
    /* The register is inverted to give the final CRC-32 value that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
