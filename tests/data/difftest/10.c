/* csmith seed 10, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs one generated test program and prints a CRC-32 checksum of the globals it leaves, so two
   builds can be compared by one output line. main gives every global its start value in
   kx_set_globals, sets up output, builds the CRC table, then calls func_1, which reaches func_10,
   func_20 and func_27 through one long expression. The safe_ helpers replace raw arithmetic and
   return their first operand in the cases they guard: overflow, division by zero, or a shift out
   of range. main then folds each scalar global into crc32_context and prints the complemented
   result; on AVR, output goes to the USART through kx_putc. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR the fixed-width names map onto plain C types, so the program builds without stdint.h;
   their widths are then those of the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for the reflected CRC-32. Entry n is byte n after eight shift steps, and
   crc32_gentab fills it once before any byte is fed in. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab sets it to 0xFFFFFFFF and each crc32_byte call replaces it,
   so the table must exist before the first byte. */
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Each of the 256 byte values is shifted right eight times, and the reflected polynomial
       0xEDB88320 is XORed in whenever the bit shifted out is 1; for i = 0 no bit is ever set, so
       crc32_tab[0] stays 0. */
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
    /* Starting value of the register; main complements the final state again before printing, as
       standard CRC-32 does. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Table step: the low byte of the state XORed with b picks an entry, which is XORed with the
       state shifted down one byte. The mask keeps 24 bits after the shift in case uint32_t is
       wider than 32 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in lowest first, so the checksum does not depend on the host's byte order. A
       negative value such as g_164 = -1 arrives converted to unsigned, so all four bytes fed in
       are 0xFF. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Enables the USART transmitter and routes stdout through kx_putc, which waits for the data
       register to empty before each byte; this must run before the first printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX fits uint32_t in both branches, since each makes it unsigned long. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled first, so no interrupt wakes the chip from the sleep that follows,
       and the program stops after the checksum line. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The limits are tested before adding, so the test itself cannot overflow: 30000 + 5000
       returns 30000 because 30000 > 32767 - 5000 = 27767. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same guard at 32-bit limits; operands of opposite sign cannot overflow and are added
       directly. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* A zero divisor, or the minimum value divided by -1, whose quotient has no representation,
       returns the dividend; otherwise C division truncates toward zero. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values and counts outside 0..15 come back unchanged, as does a value whose bits
       would reach the sign bit: for left 4, right 13, 32767 >> 13 is 3, and 4 > 3 returns 4. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* For unsigned values the limit is 65535 >> right, so 0x8000 shifted by 1 returns 0x8000
       instead of losing its top bit. */
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    /* The count is unsigned, so only counts of 16 and above need rejecting. */
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Guards the same two cases as the division. The remainder takes the sign of si1, so -7 % 3 is
       -1. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Branches on the signs and divides the limit rather than multiplying, so the check cannot
       overflow: 200 * 200 returns 200 because 200 > 32767 / 200 = 163. A zero operand passes every
       test and reaches the multiply. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Right-shifting a negative value is implementation-defined in C, so negatives come back as
       they are, as do counts outside 0..15. */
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
    /* An unsigned right shift cannot overflow, so only the count is checked. */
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
    /* Subtraction can overflow only when the signs differ: -32000 - 1000 returns -32000 because
       -32000 < -32768 + 1000 = -31768. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* The 32-bit form applies the same rule against 2147483647 and the minimum value. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    /* Unsigned subtraction wraps modulo the type's range, so 0 - 1 gives the largest value of the
       type. */
    return si1 - si2;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    /* Negating the minimum 32-bit value would overflow, so that value comes back unchanged. */
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* The operand is promoted before the negation and the result is reduced to uint16_t on return,
       so 1 becomes the largest uint16_t value. */
    return -si;
}








/* State that main checksums at the end. None of it is initialised where declared, so
   kx_set_globals must run before func_1. */
static int32_t *g_24;
static uint32_t g_26;
static int32_t g_36;
static uint16_t g_38;
static uint32_t g_78;
static int16_t g_81[3][1];
static uint32_t g_97;
static int32_t g_108[1];
static int32_t *g_128;
static int16_t g_150[1];
static int32_t g_164;
static uint32_t *g_178[3];
static int16_t g_245;



/* Declared ahead because func_1 calls the other three before their definitions. */
static uint32_t  func_1(void);
static int32_t  func_10(int32_t * p_11, int32_t * p_12, uint32_t  p_13);
static uint16_t  func_20(int32_t * p_21, int32_t * p_22, uint16_t  p_23);
static int32_t * func_27(int32_t * p_28, int32_t * p_29, int32_t  p_30, uint32_t  p_31, int32_t  p_32);




static uint32_t  func_1(void)
{ 
    int32_t l_7[2][1];
    uint32_t l_33[1][2];
    uint8_t l_129;
    uint8_t l_146[3];
    uint32_t l_170[3];
    uint32_t l_179[1];
    int32_t l_205;
    uint8_t l_211[3];
    int16_t *l_249;
    int16_t **l_248;
    int i, j;
    l_129 = 0x80;
    l_205 = 0x8B304DB0;
    l_249 = (void*)0;
    l_248 = &l_249;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_7[i][j] = 0x1DA622A1;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_33[i][j] = 0x071658A6;
    }
    for (i = 0; i < 3; i++)
        l_146[i] = 1U;
    for (i = 0; i < 3; i++)
        l_170[i] = 0x841EF775;
    for (i = 0; i < 1; i++)
        l_179[i] = 1U;
    for (i = 0; i < 3; i++)
        l_211[i] = 0xCF;
    /* 0x4E1A | 0x22BA is a nonzero constant, so this is the branch executed. */
    if ((0x4E1A | 0x22BA))
    { 
        int32_t l_34;
        int32_t *l_39[3][4];
        int32_t **l_40;
        int32_t l_127;
        int i, j;
        l_34 = 0x59EC1348;
        l_40 = (void*)0;
        l_127 = (-1);
        /* All twelve entries point at g_36; entry [0][2] is the address that ends up in g_24. */
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 4; j++)
                l_39[i][j] = &g_36;
        }
        /* Side effects carry this statement. func_20 hands back its third argument, g_26 converted
           to uint16_t. The comma makes g_24 equal &g_36 before func_10 runs. func_10 leaves g_26
           at 25 and returns g_36. Whatever the chain computes, the last comma stores &g_108[0] in
           g_128. */
        g_128 = ((safe_unary_minus_func_uint16_t_u((safe_rshift_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u(l_7[0][0], (safe_rshift_func_int16_t_s_u(((func_10((g_24 = ((safe_mod_func_int32_t_s_s((safe_sub_func_int16_t_s_s(((safe_rshift_func_uint16_t_u_s(func_20(g_24, ((safe_unary_minus_func_int32_t_s(g_26)) , func_27(g_24, &l_7[0][0], l_33[0][0], l_34, l_34)), g_26), g_36)) & (-6)), (-6))), g_38)) , l_39[0][2])), &l_7[1][0], g_26) <= l_127) , g_108[0]), 14)))) == (-1)), g_81[1][0])))) , &g_108[0]);
        /* l_129 is a uint8_t, so 0x80 becomes 0x7F. */
        l_129--;
        /* The loop start sets g_38 to 0 and 0 <= 0 holds, so func_1 returns l_7[0][0] with g_38
           already cleared; main discards that value, and the checksum sees g_38 = 0. */
        for (g_38 = 0; (g_38 <= 0); g_38 += 1)
        { 
            return l_7[0][0];
        }
        return g_38;
    }
    else
    { 
        uint32_t l_147[4][3];
        int32_t l_162;
        int32_t l_165;
        int32_t l_166;
        int32_t l_168;
        int32_t l_206;
        int32_t l_207;
        int32_t l_208;
        int32_t l_209;
        int32_t l_210;
        int32_t l_243[3][4];
        int i, j;
        l_147[0][0] = 0U;
        l_147[0][1] = 0U;
        l_147[0][2] = 0U;
        l_147[1][0] = 0xE5C04B26;
        l_147[1][1] = 0xE5C04B26;
        l_147[1][2] = 0xE5C04B26;
        l_147[2][0] = 0U;
        l_147[2][1] = 0U;
        l_147[2][2] = 0U;
        l_147[3][0] = 0xE5C04B26;
        l_147[3][1] = 0xE5C04B26;
        l_147[3][2] = 0xE5C04B26;
        l_162 = 1;
        l_165 = 0x302BC30E;
        l_166 = 0x74E30DE8;
        l_168 = 1;
        l_206 = 0x623C689B;
        l_207 = 0x32E0827B;
        l_208 = 7;
        l_209 = 0x7C439201;
        l_210 = 0x945D36D0;
        l_243[0][0] = 0xD1B619E4;
        l_243[0][1] = 0xD1B619E4;
        l_243[0][2] = 0xD1B619E4;
        l_243[0][3] = 0xD1B619E4;
        l_243[1][0] = 0xD1B619E4;
        l_243[1][1] = 0xD1B619E4;
        l_243[1][2] = 0xD1B619E4;
        l_243[1][3] = 0xD1B619E4;
        l_243[2][0] = 0xD1B619E4;
        l_243[2][1] = 0xD1B619E4;
        l_243[2][2] = 0xD1B619E4;
        l_243[2][3] = 0xD1B619E4;
        /* l_129 is a uint8_t, so -21 is stored as 235; counting up to 255 and wrapping to 0 ends
           the loop after 21 passes. */
        for (l_129 = (-21); (l_129 >= 59); l_129++)
        { 
            int16_t l_156;
            int32_t l_160;
            int32_t l_161;
            int32_t l_167;
            int32_t l_169;
            uint32_t *l_195[2];
            int32_t **l_250;
            int i;
            l_156 = (-1);
            l_160 = (-1);
            l_161 = (-1);
            l_167 = 0x6B4D16BD;
            l_169 = (-5);
            l_250 = &g_128;
            for (i = 0; i < 2; i++)
                l_195[i] = &g_78;
            /* The start writes 21 into g_36, and 21 < 21 fails at once, so g_36 keeps 21 with the
               body skipped. */
            for (g_36 = 21; (g_36 < 21); g_36 = safe_add_func_int32_t_s_s(g_36, 4))
            { 
                int32_t *l_138;
                l_138 = &l_7[0][0];
                (*l_138) ^= (0x9656563E || (safe_lshift_func_int16_t_s_s(g_38, 13)));
                /* Reads through g_128, so g_128 must point at an int32_t here. */
                if ((*g_128))
                    continue;
            }
            if ((0x278B >= (safe_add_func_int16_t_s_s((0x088B == (-1)), (((safe_rshift_func_int16_t_s_s((-6), 10)) || ((safe_unary_minus_func_uint16_t_u(((((0xF7D754D2 | l_146[2]) >= 4) ^ (*g_128)) >= l_147[2][0]))) < 0xAB5B6C6E)) <= 1U)))))
            { 
                int32_t *l_148;
                int32_t *l_149;
                int32_t *l_151;
                int32_t *l_152;
                int32_t *l_153;
                int32_t *l_154;
                int32_t *l_155;
                int32_t *l_157;
                int32_t *l_158;
                int32_t *l_159[3][1];
                int16_t l_163;
                uint32_t *l_177[4][3];
                uint16_t *l_190;
                int i, j;
                l_148 = &l_7[0][0];
                l_149 = (void*)0;
                l_151 = &g_108[0];
                l_152 = &g_108[0];
                l_153 = &l_7[0][0];
                l_154 = &g_108[0];
                l_155 = &g_108[0];
                l_157 = &g_36;
                l_158 = &g_36;
                l_163 = 0x19D2;
                l_177[0][0] = &g_97;
                l_177[0][1] = &g_97;
                l_177[0][2] = &g_97;
                l_177[1][0] = &g_97;
                l_177[1][1] = &g_26;
                l_177[1][2] = &g_97;
                l_177[2][0] = &g_97;
                l_177[2][1] = &g_97;
                l_177[2][2] = &g_97;
                l_177[3][0] = &g_97;
                l_177[3][1] = &g_26;
                l_177[3][2] = &g_97;
                l_190 = &g_38;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_159[i][j] = (void*)0;
                }
                ++l_170[0];
                (*l_148) = (safe_rshift_func_int16_t_s_u(((safe_lshift_func_uint16_t_u_s(((l_167 , (g_178[0] = l_177[3][1])) != &g_26), 15)) < ((--l_179[0]) & (safe_lshift_func_int16_t_s_s((l_160 | ((safe_sub_func_int16_t_s_s((((0 & 8) < 0xEAFF0F17) | 0xA4A4), g_81[0][0])) < 0)), l_167)))), l_156));
                (*l_157) = (((safe_rshift_func_int16_t_s_u((safe_rshift_func_uint16_t_u_s(((((*l_190) &= l_161) , (void*)0) != (void*)0), 5)), 8)) != ((safe_rshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((l_195[1] != l_195[1]), 13)), g_81[1][0])) || l_146[2])) , (*l_148));
            }
            else
            { 
                int32_t *l_196;
                int32_t *l_197;
                int32_t *l_198;
                int32_t *l_199;
                int32_t *l_200;
                int32_t *l_201;
                int32_t *l_202;
                int32_t *l_203;
                int32_t *l_204[4];
                int i;
                l_196 = &l_169;
                l_197 = &g_108[0];
                l_198 = &l_161;
                l_199 = &l_166;
                l_200 = &g_108[0];
                l_201 = (void*)0;
                l_202 = &l_166;
                l_203 = &l_162;
                for (i = 0; i < 4; i++)
                    l_204[i] = &g_108[0];
                l_211[1]++;
            }
            /* 24 <= 20 is false at the start, so this loop only sets l_207 to 24. */
            for (l_207 = 24; (l_207 <= 20); l_207 = safe_sub_func_int32_t_s_s(l_207, 5))
            { 
                uint16_t *l_236[3][1];
                int16_t *l_244;
                int32_t l_246;
                int32_t *l_247;
                int i, j;
                l_244 = &g_245;
                l_246 = 0x04E04421;
                l_247 = &l_208;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_236[i][j] = (void*)0;
                }
                (*l_247) |= ((safe_add_func_int32_t_s_s(((((((safe_mod_func_int32_t_s_s(((safe_add_func_int16_t_s_s((&g_108[0] != &g_108[0]), (safe_div_func_int32_t_s_s((((safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_s(((*l_244) &= (safe_mul_func_int16_t_s_s(((safe_sub_func_int16_t_s_s((safe_add_func_int32_t_s_s(((safe_add_func_int16_t_s_s((l_211[1] | ((((l_167 = l_156) != ((safe_lshift_func_int16_t_s_s(((safe_rshift_func_uint16_t_u_u((((l_206 ^= (((safe_lshift_func_uint16_t_u_u(((((*g_128) = (&l_179[0] == &g_26)) || 0x150A7E5C) | g_150[0]), 5)) >= 0x5DD1) & l_33[0][0])) && 6) && l_156), g_81[1][0])) || l_169), 10)) == 0x43BEBD9D)) | l_170[1]) & l_161)), l_162)) && l_129), l_7[0][0])), 0xC9C2)) & 0U), l_243[1][0]))), g_164)), l_160)) , l_179[0]) != 8), l_211[2])))) , l_246), l_170[0])) || l_246) & l_160) <= 0x3FE2EC41) , (*g_128)) && l_167), (-1))) <= g_150[0]);
                l_248 = &l_244;
                if ((*l_247))
                    continue;
            }
            (*l_250) = &g_36;
        }
    }
    return l_205;
}



static int32_t  func_10(int32_t * p_11, int32_t * p_12, uint32_t  p_13)
{ 
    uint16_t l_61;
    int32_t l_62[4];
    int32_t l_64;
    int32_t *l_70;
    int32_t l_112;
    int16_t l_113;
    int32_t l_114;
    int32_t l_115;
    int32_t l_116;
    int i;
    l_61 = 7U;
    l_62[0] = 0;
    l_62[1] = 0;
    l_62[2] = 0;
    l_62[3] = 0;
    l_64 = 0xD1B3002E;
    l_70 = &l_64;
    l_112 = (-6);
    l_113 = 9;
    l_114 = (-8);
    l_115 = 0x5320B353;
    l_116 = 1;
    /* The loop start stores 25 in g_26, and 25 == 7 is false, so the body is skipped. That store
       is func_10's only write to a global, and it is the g_26 value main later hashes. */
    for (g_26 = 25; (g_26 == 7); g_26--)
    { 
        uint16_t *l_48;
        uint16_t *l_49;
        int32_t l_50;
        uint16_t *l_51;
        uint16_t *l_52;
        int32_t l_110;
        int32_t l_111[1];
        uint16_t l_124;
        int i;
        l_48 = (void*)0;
        l_49 = (void*)0;
        l_50 = 0x1E34F9A3;
        l_51 = (void*)0;
        l_52 = &g_38;
        l_110 = 5;
        l_124 = 0xDDDA;
        for (i = 0; i < 1; i++)
            l_111[i] = 0x6A58E0DE;
    }
    /* p_11 must point to a readable int32_t; func_1 passes &g_36, so the result is g_36, which is
       0 at that point. */
    return (*p_11);
}



/* The result is p_23 alone; the steps below aim a local pointer at g_36 without writing through
   it. */
static uint16_t  func_20(int32_t * p_21, int32_t * p_22, uint16_t  p_23)
{ 
    int32_t *l_35;
    int32_t **l_37;
    l_35 = &g_36;
    l_37 = &l_35;
    (*l_37) = l_35;
    return p_23;
}



/* Returns its first pointer as is; the other arguments do not change the result. */
static int32_t * func_27(int32_t * p_28, int32_t * p_29, int32_t  p_30, uint32_t  p_31, int32_t  p_32)
{ 
    return p_28;
}





static void kx_set_globals(void)
{
    /* g_24 starts as a null pointer and g_128 at g_36; func_1 later repoints both. */
    g_24 = (void*)0;
    g_26 = 0x628405CE;
    g_36 = 0;
    g_38 = 0xF78B;
    g_78 = 0x863074C8;
    g_81[0][0] = 1;
    g_81[1][0] = 1;
    g_81[2][0] = 1;
    g_97 = 1U;
    g_108[0] = 0;
    g_128 = &g_36;
    g_150[0] = 0x4891;
    g_164 = (-1);
    g_178[0] = (void*)0;
    g_178[1] = (void*)0;
    g_178[2] = (void*)0;
    g_245 = (-1);
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Order matters: globals first, then output setup so printf works on AVR, then the CRC table
       before any transparent_crc call. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    /* Arrays are hashed element by element in index order. Only the values listed are folded in;
       pointer globals are not. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_81[i][j], "g_81[i][j]", print_hash_value);
            /* print_hash_value is 0, so these index lines are not printed. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_97, "g_97", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_108[i], "g_108[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_150[i], "g_150[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_245, "g_245", print_hash_value);
    /* XOR with 0xFFFFFFFF is the final complement of CRC-32, matching the all-ones start. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
