/* csmith seed 1035, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs one generated test program and prints a CRC-32 checksum of the globals it leaves, so two
   builds can be compared by one output line. main sets every global in kx_set_globals, sets up
   output and the CRC table, then calls func_1, whose first statement nests func_10 inside func_8
   inside func_2. These functions share state mostly through g_25, a global pointer they both write
   through and re-aim, so each read of *g_25 depends on which call last moved it. The safe_ helpers
   return their first operand where a signed operation would overflow, divide by zero or shift out
   of range; unsigned ones wrap. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR the fixed-width names map onto plain C types, so widths follow the host's char, int and
   long. */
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
    /* Each byte value is shifted right eight times, XORing in the reflected polynomial 0xEDB88320
       whenever a 1 bit falls out; byte 0 never sets a bit, so its entry is 0. */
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
    /* All-ones start of the register; main complements the final state before printing it. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the state XORed with b selects a table entry, and the state moved down one
       byte is XORed with it. The mask drops any bits above 24 after the shift if uint32_t is
       wider. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in lowest first, so the result does not depend on byte order; a negative global
       such as a 16-bit -1 is converted to unsigned first, which makes all four bytes 0xFF. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Enables the USART transmitter and routes stdout to kx_putc, which spins until the data
       register is empty before each byte; this must run before the first printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, nothing wakes the chip from the sleep, so execution ends after the
       checksum is printed. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Tested before adding, so the check cannot overflow: 20000 + 20000 returns 20000 because
       20000 > 32767 - 20000 = 12767. */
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
    /* Unsigned addition is not guarded; it wraps modulo the range of uint16_t. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, or -32768 divided by -1, returns the dividend; otherwise the quotient
       truncates toward zero, so -10 / 4 is -2. */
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
    /* Only a zero divisor needs guarding for unsigned division; 7 / 0 returns 7. */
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
    /* Negative values, counts outside 0..15, and values whose bits would reach the sign bit come
       back unchanged: left 4, right 13 returns 4 since 32767 >> 13 is 3. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* Same limits with an unsigned count, so only counts of 16 and above are rejected on that
       side. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* For unsigned values the limit is 65535 >> right, so 0x8000 shifted by 1 returns 0x8000. */
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Guards a zero divisor and -32768 % -1. The remainder keeps the dividend's sign, so -7 % 2 is
       -1. */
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
    /* A zero divisor returns si1 unchanged. */
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Branches on the signs and divides the limit instead of multiplying, so the check cannot
       overflow: 200 * 200 returns 200 since 163 is 32767 / 200. A zero operand reaches the
       multiply. */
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
    /* Casting both operands to unsigned int keeps the multiply unsigned, so it wraps where
       promoted int arithmetic could overflow; the return narrows the result to uint16_t. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Right-shifting a negative value is implementation-defined, so negatives come back unchanged,
       as do counts outside 0..15. */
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
    /* Unsigned right shifts cannot overflow; only the count range is checked. */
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
    /* Overflow is possible only when the signs differ: -32000 - 1000 returns -32000 because -32000
       < -32768 + 1000. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same rule at 32-bit limits. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned subtraction wraps modulo the range of the type, so 0 - 1 gives its largest value. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* -32768 has no positive counterpart in 16 bits, so it is returned as it is. */
    if (si == (-32767-1)) return si;
    return -si;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* The operand is promoted before the negation and reduced to uint16_t on return, so 1 becomes
       the largest uint16_t value. */
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    /* Negation modulo the type's range: 1 becomes the largest uint32_t value and 0 stays 0. */
    return -si;
}








/* State hashed by main; pointers such as g_25 and the chain g_250 to g_251 to g_252 to g_7 are set
   at run time and are not hashed. */
static int16_t g_7;
static int16_t g_24;
static int32_t g_26;
static int32_t *g_25;
static int32_t g_44;
static uint32_t g_61;
static uint16_t g_87[4];
static uint32_t g_133;
static int16_t g_173;
static uint32_t g_189;
static uint16_t g_204;
static int32_t g_211;
static uint16_t g_212;
static uint16_t g_227;
static int16_t *g_252;
static int16_t **g_251;
static int16_t ***g_250;
static int16_t **** *g_276;



/* Forward declarations, because func_1 calls all three before their bodies appear. */
static int32_t  func_1(void);
static int32_t * func_2(uint16_t  p_3, int32_t * p_4, int32_t  p_5, int32_t * p_6);
static int32_t * func_8(int32_t * p_9);
static int32_t * func_10(uint8_t  p_11, int32_t * p_12, int32_t * p_13);




static int32_t  func_1(void)
{ 
    int32_t l_14[1][3];
    int16_t *l_23;
    int32_t **l_155;
    int32_t l_176;
    uint16_t l_279[2][4];
    int i, j;
    /* l_23 aims at g_24 and l_155 at g_25 itself, so *l_23 writes g_24 and *l_155 re-aims g_25. */
    l_23 = &g_24;
    l_155 = &g_25;
    l_176 = 0xF55D2029;
    l_279[0][0] = 1U;
    l_279[0][1] = 1U;
    l_279[0][2] = 5U;
    l_279[0][3] = 1U;
    l_279[1][0] = 1U;
    l_279[1][1] = 0x4F3F;
    l_279[1][2] = 0x4F3F;
    l_279[1][3] = 1U;
    /* l_14 is zeroed before the next statement reads l_14[0][2]. Computing func_10's first
       argument there stores 1 in g_24: safe_div gives -10 / 4 = -2, g_7 (-8) plus -2 is -10, and
       -10 < 0 is 1. The pointer func_2 returns becomes the new g_25. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_14[i][j] = 0;
    }
    (*l_155) = func_2(g_7, func_8(func_10((l_14[0][2] ^ (((safe_rshift_func_uint16_t_u_s(((safe_sub_func_uint16_t_u_u(1U, ((*l_23) = ((safe_add_func_int32_t_s_s(g_7, (safe_div_func_int16_t_s_s((-10), 4)))) < l_14[0][2])))) | 65535U), l_14[0][2])) ^ g_7) | l_14[0][2])), g_25, &g_26)), l_14[0][2], &l_14[0][2]);
lbl_277:
    /* The start sets g_7 to -24, and -24 > -10 is false, so the body is skipped with g_7 left at
       -24; a goto back to this label does the same again. */
    for (g_7 = (-24); (g_7 > (-10)); g_7 = safe_add_func_int16_t_s_s(g_7, 8))
    { 
        int32_t **l_170;
        l_170 = &g_25;
        for (g_24 = 0; (g_24 > 27); g_24 = safe_add_func_int32_t_s_s(g_24, 1))
        { 
            int32_t l_171;
            int16_t *l_172;
            int32_t l_174;
            l_171 = 0xB9BB5482;
            l_172 = &g_173;
            l_174 = 4;
            (*l_170) = ((safe_mul_func_uint16_t_u_u(((((l_174 |= (safe_lshift_func_uint16_t_u_s((safe_add_func_int16_t_s_s(0x9AB3, ((*l_172) = (safe_lshift_func_uint16_t_u_s(7U, (((((!0x33EB) != (0xFC0AEFA7 & (safe_unary_minus_func_uint32_t_u((l_170 == (void*)0))))) == (**l_170)) & l_171) , l_171)))))), 7))) | l_171) | (**l_170)) | l_171), g_7)) , &g_44);
        }
        (*l_155) = &g_26;
    }
    /* The right side first stores through g_25 the 0 or 1 of the comparison with g_44, so that
       write happens whichever branch is taken. */
    if (((~l_176) > ((*g_25) = (g_44 > ((safe_div_func_uint32_t_u_u(((((*g_25) && (**l_155)) != (safe_unary_minus_func_uint16_t_u(((((safe_sub_func_int16_t_s_s((safe_sub_func_int32_t_s_s((((*g_25) == (**l_155)) & g_26), (*g_25))), g_7)) == g_7) , 0xC39D5F78) | 4294967291U)))) & (**l_155)), (**l_155))) > (**l_155))))))
    { 
        int32_t *l_184;
        int32_t l_209[3][1];
        uint32_t *l_220;
        uint16_t *l_226;
        uint16_t **l_225;
        uint16_t *l_229;
        uint16_t **l_228;
        uint16_t *l_231;
        uint16_t **l_230;
        int16_t *l_246[1][2];
        int16_t **** *l_275;
        int i, j;
        l_184 = &g_44;
        l_220 = &g_61;
        l_226 = &g_227;
        l_225 = &l_226;
        l_229 = &g_227;
        l_228 = &l_229;
        l_231 = (void*)0;
        l_230 = &l_231;
        l_275 = (void*)0;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_209[i][j] = 0x3C4AB018;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_246[i][j] = &g_7;
        }
        (*l_184) |= (*g_25);
        (**l_155) = ((*l_184) | (*g_25));
        /* On each pass g_25 is re-aimed several times before the inner loops below run. */
        for (g_133 = 0; (g_133 <= 3); g_133 += 1)
        { 
            int32_t *l_190;
            int32_t l_193[4];
            int i;
            l_190 = &g_44;
            for (i = 0; i < 4; i++)
                l_193[i] = 4;
            (*l_155) = l_184;
            /* g_173 starts at 0, which meets >= 0, so the body runs once and aims g_25 at
               l_14[0][2]. g_87[3] is 4, so continue steps g_173 to -1 and the loop ends. */
            for (g_173 = 0; (g_173 >= 0); g_173 -= 1)
            { 
                int i, j;
                g_25 = &l_14[g_173][(g_173 + 2)];
                if (g_87[(g_173 + 3)])
                    continue;
            }
            /* Copies g_44 into l_14[0][2] through g_25 and branches on that value. */
            if (((**l_155) = (*l_190)))
            { 
                uint32_t l_202;
                uint16_t *l_203;
                l_202 = 0x1E7B9FCE;
                l_203 = &g_204;
                (**l_155) = ((safe_lshift_func_int16_t_s_u(l_193[1], 10)) <= (safe_div_func_uint32_t_u_u(((((*l_23) = (safe_mul_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(g_87[0], 12)), 0xA099))) != (safe_mul_func_uint16_t_u_u(((*l_203) = l_202), (((**l_155) , g_189) <= 0xE8F3)))) < l_202), g_87[2])));
                (*l_155) = l_184;
            }
            else
            { 
                int32_t *l_205;
                int32_t *l_206;
                int32_t *l_207;
                int32_t *l_208[2];
                int32_t l_210[2][3];
                int i, j;
                l_205 = &g_44;
                l_206 = (void*)0;
                l_207 = &l_14[0][2];
                l_210[0][0] = (-1);
                l_210[0][1] = (-1);
                l_210[0][2] = (-1);
                l_210[1][0] = (-1);
                l_210[1][1] = (-1);
                l_210[1][2] = (-1);
                for (i = 0; i < 2; i++)
                    l_208[i] = &g_26;
                /* g_212 is a uint16_t, so decrementing it from 0 wraps to its largest value. */
                --g_212;
            }
            /* g_189 is set to 0 and 0 <= 0 holds, so func_1 returns l_14[0][2] on the first pass
               of the g_133 loop, leaving g_133 and g_189 at 0. */
            for (g_189 = 0; (g_189 <= 0); g_189 += 1)
            { 
                int i, j;
                return l_14[g_189][(g_189 + 2)];
            }
        }
        if ((safe_sub_func_int32_t_s_s(((safe_unary_minus_func_int16_t_s(((**l_155) == (safe_div_func_uint32_t_u_u(((*l_220) |= 0xB90CDC1F), (safe_lshift_func_int16_t_s_s((safe_sub_func_int16_t_s_s(((((*l_230) = ((*l_228) = ((*l_225) = l_23))) != (void*)0) || 0x95248D46), g_7)), 15))))))) > 0x0B938EFC), (*g_25))))
        { 
            uint32_t l_232[2];
            int32_t l_237;
            int i;
            l_237 = 0xB60CE8AD;
            for (i = 0; i < 2; i++)
                l_232[i] = 0x6AB4E6BB;
            l_232[1]++;
            if ((*l_184))
            { 
                l_237 ^= (safe_mod_func_uint16_t_u_u(((g_204 , (((**l_155) == (**l_155)) || (g_212 != ((((((void*)0 == &g_211) | 0x25EF8F92) , (void*)0) == (void*)0) <= (-1))))) > (**l_155)), l_232[1]));
                (*l_155) = (void*)0;
                (*l_184) = (safe_lshift_func_uint16_t_u_s(g_24, 13));
                return (*l_184);
            }
            else
            { 
                (*l_155) = &g_211;
                (*l_184) &= (4294967295U <= (*g_25));
                (*g_25) = (*g_25);
            }
            return (**l_155);
        }
        else
        { 
            int16_t **l_247;
            int16_t **l_248;
            uint16_t *l_249[3][2];
            int32_t l_265;
            int i, j;
            l_247 = (void*)0;
            l_248 = &l_246[0][1];
            l_265 = 1;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_249[i][j] = &g_204;
            }
            if ((safe_rshift_func_int16_t_s_s((safe_div_func_int16_t_s_s(0xC8EF, (((*g_25) = ((safe_mul_func_uint16_t_u_u(g_26, (0xFD88 > (g_212 = (((*l_248) = l_246[0][1]) == (l_23 = &g_7)))))) , 0x4FC1ADAE)) && g_7))), 6)))
            { 
                int16_t ****l_253[2];
                int32_t l_266;
                int16_t l_267[4][4];
                int32_t l_268;
                int i, j;
                l_266 = 2;
                l_267[0][0] = 0x67E1;
                l_267[0][1] = 0x67E1;
                l_267[0][2] = 0x67E1;
                l_267[0][3] = 0x67E1;
                l_267[1][0] = 0x67E1;
                l_267[1][1] = 0x67E1;
                l_267[1][2] = 0x67E1;
                l_267[1][3] = 0x67E1;
                l_267[2][0] = 0x67E1;
                l_267[2][1] = 0x67E1;
                l_267[2][2] = 0x67E1;
                l_267[2][3] = 0x67E1;
                l_267[3][0] = 0x67E1;
                l_267[3][1] = 0x67E1;
                l_267[3][2] = 0x67E1;
                l_267[3][3] = 0x67E1;
                l_268 = 0x23A1A752;
                for (i = 0; i < 2; i++)
                    l_253[i] = &g_250;
                g_250 = g_250;
                (*l_184) = ((((*l_23) = ((((+(safe_mod_func_uint16_t_u_u((*l_184), (safe_rshift_func_uint16_t_u_u((~g_7), 6))))) == ((safe_div_func_int16_t_s_s((l_268 |= (l_266 = (!(l_267[1][2] = ((*g_25) , ((((l_209[1][0] = (safe_div_func_uint32_t_u_u((l_265 ^ (((*l_184) <= 0x4E7C) >= l_265)), l_266))) || (*g_25)) > (*l_184)) < (*l_184))))))), 0x1431)) , (*l_184))) <= g_189) , 0xF1D1)) & l_265) ^ (*l_184));
                /* The goto jumps into the else block below. C allows entering a block this way,
                   and that block declares no locals. */
                if (g_189)
                    goto lbl_274;
                g_211 |= ((l_265 > (((((safe_rshift_func_int16_t_s_u(l_265, (g_87[1] = (+g_26)))) & (((**l_155) , (safe_mul_func_uint16_t_u_u(((0 ^ 0x7372CE9E) <= l_266), g_173))) , 1)) & (**l_155)) > 0U) <= g_44)) , (*g_25));
            }
            else
            { 
lbl_274:
                (*l_184) ^= (-1);
                g_276 = l_275;
                (*l_155) = &l_265;
                (*l_155) = &g_211;
            }
        }
    }
    else
    { 
        int32_t *l_278;
        l_278 = &l_14[0][2];
        /* A nonzero g_133 sends control back to lbl_277, re-running the g_7 loop and the test
           after it with the current globals. */
        if (g_133)
            goto lbl_277;
        (*l_155) = l_278;
    }
    /* Returns 0x4F3F from l_279, set at the top; main ignores the value. */
    return l_279[1][2];
}



/* Called once from func_1: p_4 receives func_8's result, &g_44, and p_6 points at func_1's
   l_14[0][2]. */
static int32_t * func_2(uint16_t  p_3, int32_t * p_4, int32_t  p_5, int32_t * p_6)
{ 
    uint32_t l_140;
    uint32_t *l_146[4][2];
    uint32_t **l_145;
    uint32_t **l_147;
    uint32_t *l_149;
    uint32_t **l_148;
    int16_t *l_150;
    uint16_t *l_151;
    int i, j;
    l_140 = 0U;
    l_145 = &l_146[2][1];
    l_147 = (void*)0;
    l_149 = (void*)0;
    l_148 = &l_149;
    l_150 = &g_24;
    l_151 = &g_87[2];
    /* Every entry points at g_133. In the next statement only [2][1] is replaced with p_6 through
       l_145, and the commas reduce the value ORed into *p_6 to 5. Along the way g_24 is XORed with
       the 0 or 1 of a pointer comparison and g_87[2] is ORed with p_3. */
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_146[i][j] = &g_133;
    }
    (*p_6) |= ((l_140 , (safe_lshift_func_int16_t_s_u((&p_3 == &g_87[0]), 14))) , (((safe_mul_func_uint16_t_u_u(((*l_151) |= (((((*l_150) ^= (((*l_148) = ((*l_145) = p_6)) != &g_61)) == 0x2525) < (*g_25)) , p_3)), l_140)) , (*p_4)) , 5));
    (*p_4) |= (!(safe_sub_func_int32_t_s_s((*p_6), (*g_25))));
    /* Entry [0][1] was not overwritten, so the result is still &g_133. */
    return l_146[0][1];
}



static int32_t * func_8(int32_t * p_9)
{ 
    uint32_t *l_137;
    /* g_61 drops by one with unsigned wrap, so 0 becomes the largest uint32_t value, and the new
       value is copied into g_133. The 0 or 1 of g_133 <= *p_9, with *p_9 converted to unsigned
       long, is stored through g_25. The result is &g_44 whatever the input. */
    l_137 = &g_61;
    (*g_25) = ((g_133 = (--(*l_137))) <= (*p_9));
    return &g_44;
}



/* p_11 is a uint8_t, so the caller's value is reduced modulo 256. */
static int32_t * func_10(uint8_t  p_11, int32_t * p_12, int32_t * p_13)
{ 
    uint16_t l_32;
    uint32_t l_42;
    int32_t *l_43;
    int32_t **l_45;
    int32_t **l_46;
    int32_t **l_47;
    int16_t l_51;
    int32_t l_58[3][4];
    uint8_t l_128;
    int i, j;
    l_32 = 0x4498;
    l_42 = 0x848308FA;
    /* l_43 aims at g_44 and l_47 at g_25 itself, so **l_47 reaches whatever g_25 targets at that
       moment. */
    l_43 = &g_44;
    l_45 = (void*)0;
    l_46 = (void*)0;
    l_47 = &g_25;
    l_51 = 1;
    l_58[0][0] = 1;
    l_58[0][1] = 1;
    l_58[0][2] = 0x758C9E43;
    l_58[0][3] = 1;
    l_58[1][0] = 1;
    l_58[1][1] = (-5);
    l_58[1][2] = (-5);
    l_58[1][3] = 1;
    l_58[2][0] = (-5);
    l_58[2][1] = 1;
    l_58[2][2] = (-5);
    l_58[2][3] = (-5);
    l_128 = 246U;
    (*l_43) ^= (((g_7 < (((safe_add_func_uint32_t_u_u((safe_mul_func_int16_t_s_s((~l_32), ((g_24 && (((safe_mod_func_int32_t_s_s(((safe_sub_func_int16_t_s_s((safe_add_func_int32_t_s_s((l_32 || (!(*g_25))), 1U)), 9U)) || g_7), (*g_25))) < 0U) , l_32)) , 7U))), g_24)) & l_42) != 1)) == 0xA70A1EE3) , (*p_13));
    /* The statement before XORs *p_13 into g_44, since the comma drops everything to its left.
       Here g_25 is re-aimed at g_26 and compared with p_13; func_1 passes &g_26, so this branch is
       taken for that call. */
    if (((g_24 , ((*l_47) = &g_26)) == p_13))
    { 
        int32_t l_50;
        int32_t l_59;
        int32_t l_60[1];
        uint8_t l_67;
        uint8_t l_72;
        int i;
        l_50 = 0x87DD7D55;
        l_59 = 2;
        l_67 = 0xFE;
        l_72 = 250U;
        for (i = 0; i < 1; i++)
            l_60[i] = (-2);
        (*l_47) = p_13;
        (*l_43) &= (((&g_7 == (void*)0) , &g_26) == ((safe_add_func_uint16_t_u_u((l_50 || ((((p_11 , (*p_13)) <= p_11) , g_24) , l_51)), p_11)) , (void*)0));
        /* Just above, g_44 is ANDed with the result of comparing &g_26 with a null pointer, which
           is 0, so g_44 becomes 0. p_11 would step 0, 5, up to 35, but the inner loop returns on
           the first pass. */
        for (p_11 = 0; (p_11 <= 39); p_11 = safe_add_func_int16_t_s_s(p_11, 5))
        { 
            int32_t *l_54;
            int32_t *l_55;
            int32_t *l_56;
            int32_t *l_57[4];
            int i;
            l_54 = &g_44;
            l_55 = &g_44;
            l_56 = &g_44;
            for (i = 0; i < 4; i++)
                l_57[i] = (void*)0;
            --g_61;
            /* g_24 starts at 0, below 24, so the body runs and returns p_12 at once, leaving g_24
               at 0. Before that, *p_13 gets g_7 minus (g_44 &= *p_13), computed as uint32_t and
               stored back as int32_t. */
            for (g_24 = 0; (g_24 < 24); g_24 = safe_add_func_int32_t_s_s(g_24, 1))
            { 
                int32_t l_66[3][4];
                int i, j;
                l_66[0][0] = 1;
                l_66[0][1] = 1;
                l_66[0][2] = 2;
                l_66[0][3] = 1;
                l_66[1][0] = 1;
                l_66[1][1] = (-4);
                l_66[1][2] = (-4);
                l_66[1][3] = 1;
                l_66[2][0] = (-4);
                l_66[2][1] = 1;
                l_66[2][2] = (-4);
                l_66[2][3] = (-4);
                ++l_67;
                (*p_13) = (safe_sub_func_uint32_t_u_u((l_72 , g_7), ((*l_56) &= (*p_13))));
                return p_12;
            }
            if ((*p_13))
                continue;
        }
    }
    else
    { 
        uint32_t *l_76;
        int32_t l_85;
        uint16_t *l_86;
        int16_t *l_88;
        uint32_t l_89;
        int32_t *l_129;
        int32_t *l_130;
        int32_t *l_131;
        int32_t *l_132[3][3];
        int i, j;
        l_76 = &g_61;
        l_85 = 0x1BE81B99;
        l_86 = &l_32;
        l_88 = &l_51;
        l_89 = 0xAC9FE4BF;
        l_129 = &l_58[1][1];
        l_130 = &g_26;
        l_131 = &g_26;
        l_132[0][0] = &g_26;
        l_132[0][1] = &g_26;
        l_132[0][2] = &g_26;
        l_132[1][0] = &l_85;
        l_132[1][1] = &g_44;
        l_132[1][2] = &l_85;
        l_132[2][0] = &g_26;
        l_132[2][1] = &g_26;
        l_132[2][2] = &g_26;
/* Target of the goto at the end of this block; each pass evaluates the test below again. */
lbl_136:
        /* The increment of g_61 and the OR of l_85 into *g_25 sit on the right of g_24 ||, so
           those writes happen only when g_24 is 0. The test's value is also stored in l_51 through
           l_88. */
        if ((((*l_88) = (safe_sub_func_int32_t_s_s(((p_11 | (g_24 || ((~((*l_43) & (++(*l_76)))) , (safe_div_func_uint16_t_u_u(((((safe_add_func_uint16_t_u_u(((*l_86) ^= (((safe_div_func_uint32_t_u_u(1U, ((**l_47) |= l_85))) <= g_44) < 1U)), g_7)) == 0x57343453) != (-1)) && 0xBD20CC08), g_87[3]))))) <= g_87[0]), (*l_43)))) ^ l_89))
        { 
            (*p_12) = (+(((((safe_div_func_int32_t_s_s(((-1) && (*g_25)), g_26)) || ((safe_rshift_func_uint16_t_u_s(0x4143, (safe_sub_func_uint16_t_u_u(((void*)0 == &g_44), 0)))) >= g_26)) , g_26) , p_11) , 4294967295U));
        }
        else
        { 
            uint8_t l_97[1][1];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_97[i][j] = 0x21;
            }
            /* &g_87[3] and &g_87[1] are distinct elements and compare unequal, so *p_12 is XORed
               with 0, and the test is whether *p_12 is nonzero. */
            if (((*p_12) ^= (((*l_43) , &g_87[3]) == &g_87[1])))
            { 
                (**l_47) = l_97[0][0];
                (*l_43) |= (~(safe_add_func_int32_t_s_s((*p_13), (safe_unary_minus_func_int16_t_s(l_89)))));
            }
            else
            { 
                int16_t *l_108;
                int32_t l_109;
                int32_t *l_110;
                l_108 = &g_7;
                l_109 = 0xBE7429D7;
                l_110 = &l_58[2][0];
                (*l_110) = (safe_div_func_int32_t_s_s((safe_rshift_func_int16_t_s_s(0xD3F9, 7)), (safe_lshift_func_int16_t_s_u((((((*l_43) = (((g_87[3] , g_61) || ((*p_12) = 0x04A9F0E0)) && ((void*)0 == l_108))) ^ g_87[3]) > g_7) | l_109), g_61))));
            }
            (*l_43) |= ((*g_25) = (safe_div_func_uint16_t_u_u(((((((safe_add_func_int32_t_s_s(((((((safe_lshift_func_uint16_t_u_s((!l_85), 0)) , (void*)0) != ((safe_div_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((safe_mod_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((1 == (safe_lshift_func_uint16_t_u_s((0xCD61A19B > 0x0F7277C3), p_11))), l_128)), 5U)), p_11)), (-1))) , l_86)) , p_11) >= g_7) < 9), g_26)) > 0x27EC9291) | g_26) >= 0x2257) & g_24) > 0xAE64750A), l_89)));
            /* g_25 takes p_13 again, so later reads through g_25 reach the caller's third
               argument. */
            g_25 = p_13;
        }
        /* The block from lbl_136 repeats until g_133 reaches 0: from 3 it runs twice more, while
           from 0 it wraps to the largest uint32_t and keeps going. */
        g_133--;
        if (g_133)
            goto lbl_136;
    }
    /* Returns p_13 unchanged. */
    return p_13;
}





/* Sets every global at run time. Many expressions read *g_25, so it must start at an int32_t, here
   g_26. */
static void kx_set_globals(void)
{
    g_7 = (-8);
    g_24 = 0xE4B0;
    g_26 = 0xE9A07B30;
    g_25 = &g_26;
    g_44 = 0;
    g_61 = 1U;
    g_87[0] = 4U;
    g_87[1] = 4U;
    g_87[2] = 4U;
    g_87[3] = 4U;
    g_133 = 0x48115F6F;
    g_173 = 0x5F2E;
    g_189 = 0x8804CAD5;
    g_204 = 0x33F7;
    g_211 = 0xD85A3CD4;
    g_212 = 0U;
    g_227 = 1U;
    /* The pointer chain is built so that ***g_250 reaches g_7. */
    g_252 = &g_7;
    g_251 = &g_252;
    g_250 = &g_251;
    g_276 = (void*)0;
}

int main (void)
{
    int i;
    int print_hash_value;
    /* Globals first, then output setup so printf works on AVR, then the CRC table, which must
       exist before the first transparent_crc. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_61, "g_61", print_hash_value);
    /* Array elements are hashed in index order; print_hash_value is 0, so no index lines are
       printed. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_87[i], "g_87[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_133, "g_133", print_hash_value);
    transparent_crc(g_173, "g_173", print_hash_value);
    transparent_crc(g_189, "g_189", print_hash_value);
    transparent_crc(g_204, "g_204", print_hash_value);
    transparent_crc(g_211, "g_211", print_hash_value);
    transparent_crc(g_212, "g_212", print_hash_value);
    transparent_crc(g_227, "g_227", print_hash_value);
    /* XOR with 0xFFFFFFFF is the final CRC-32 complement, matching the all-ones start. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
