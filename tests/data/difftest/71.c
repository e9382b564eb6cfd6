/* csmith seed 71, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART data-register-empty flag is set, then writes the byte; it always
   returns 0, so stdio treats every character as sent. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream built on kx_putc; platform_main_begin installs it as stdout, so printf
   output leaves through the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off the AVR target, the fixed-width names are mapped onto basic types here rather than taken
   from stdint.h. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table filled by crc32_gentab; entry i holds the remainder of byte i after eight
   shift-and-xor steps. */
uint32_t crc32_tab[256];
/* Running CRC register; crc32_gentab starts it at all ones and main inverts it again before
   printing. */
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Must run before any crc32_byte call, because both the table and the starting register value
       are set here. */
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            /* A set low bit means the shift is followed by an xor with the polynomial constant;
               entry 0 therefore stays 0. */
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
    /* The low byte of the register xored with b picks a table entry, which is xored with the
       register shifted right by eight; the mask keeps that shifted value to 24 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Feeds the value least significant byte first, so 0x12345678 is hashed as 78, 56, 34, 12;
       reordering these calls or the calls in main changes the checksum. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Enables only the transmitter, then redirects stdout so later printf calls reach the serial
       stream. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches the unsigned long that uint32_t names in both branches of the type setup. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Disables interrupts and enters sleep mode, so the program stops after the checksum line. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 unchanged instead of overflowing; for example, 30000 + 5000 fails the test 30000
       > 32767 - 5000 = 27767, so the result is 30000. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same guard at 32 bits: two positives whose sum would pass 2147483647, or two negatives whose
       sum would go below the minimum, yield si1. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* No guard: the sum is formed in the promoted type and wraps when converted to the unsigned
       return type. */
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, and the minimum value divided by -1, both return the dividend; -32768 / -1
       gives -32768. */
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
    /* Division by zero returns the dividend, so safe_div_func_uint16_t_u_u(x, 0) is x. */
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values and shift counts outside 0..15 are returned unshifted. */
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Rejects any left operand whose shifted value would pass 32767; with right = 13 the limit is
       32767 >> 13 = 3, so 5 is returned as is and 3 becomes 24576. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* The count is unsigned here, so only the upper bound needs checking. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* The limit is 65535 >> right; for right = 4, any left above 4095 is returned unshifted. */
    if (left > (65535U >> right)) return left;
    /* Shifting in unsigned int keeps the promoted value from reaching signed overflow. */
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
    /* Same rejected cases as the 16-bit division: a zero divisor or the minimum value with -1
       returns si1. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The product's sign decides which bound applies; 200 * 200 fails 200 > 32767 / 200 = 163, so
       200 is returned. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* When both operands are negative, the product is positive; -200 * -200 is rejected
           because -200 < 32767 / -200 = -163. A zero si1 skips the test, since the product is 0. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Multiplies in unsigned int and truncates to the return type, so large products wrap instead
       of being rejected. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values are returned unshifted, so the result does not depend on how signed
       negatives shift right. */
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
    /* A negative si2 can push the difference over the maximum and a positive one under the
       minimum; 32000 - (-1000) fails 32000 > 31767 and returns 32000. */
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
    /* Unsigned subtraction wraps: 0 - 1 yields the maximum of the return type. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* Negation is computed after promotion and wraps on conversion back, so 1 becomes the type's
       maximum. */
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* Every global is given its value by kx_set_globals before func_1 runs; main hashes only the
   non-pointer ones. */
static int32_t g_3;
static int32_t g_17;
static uint32_t g_50;
static int16_t g_52;
static int32_t g_66;
static int32_t g_69;
static int32_t g_75;
static int32_t g_118;
static uint8_t g_119;
static uint16_t g_140;
static uint32_t g_162;
/* g_157 through g_161 form a pointer chain that kx_set_globals points down to g_162. */
static uint32_t *g_161;
static uint32_t **g_160[3];
static uint32_t ***g_159[4][4];
static uint32_t ****g_158;
static uint32_t *****g_157;
static uint32_t g_199;



static int32_t  func_1(void);
static int32_t * func_4(int32_t * p_5);
static int32_t * func_6(int16_t  p_7, int16_t  p_8, int32_t  p_9, int32_t * p_10);
static int16_t  func_11(int32_t * p_12, int32_t * p_13, int32_t * p_14);




/* Runs four passes indexed by the global g_3 itself and always returns -7, because l_21 is passed
   by value and never changes. */
static int32_t  func_1(void)
{ 
    int16_t l_2[4];
    int32_t *l_20;
    int16_t l_21;
    int i;
    l_2[0] = 0;
    l_2[1] = 0;
    l_2[2] = 0;
    l_2[3] = 0;
    l_20 = (void*)0;
    l_21 = (-7);
    /* The callees read g_3, so each pass sees the current index through that global as well as
       through l_15. */
    for (g_3 = 0; (g_3 <= 3); g_3 += 1)
    { 
        int32_t *l_15;
        int32_t **l_123;
        int i;
        l_15 = &g_3;
        /* In the next statement, func_11 runs first and copies g_3 into g_17 and l_2[g_3].
           func_6's result is stored in l_15, and func_4 then receives it. The second argument,
           (g_3 != 0) <= g_3, is 1 for every g_3 from 0 to 3. */
        l_123 = &l_15;
        (*l_123) = func_4(((*l_123) = func_6((l_2[g_3] = func_11(&g_3, &g_3, l_15)), ((((safe_mul_func_int16_t_s_s(((&g_3 != l_20) , g_3), 65529U)) , g_3) && 1) <= (*l_15)), l_21, l_15)));
    }
    return l_21;
}



/* Masks g_66 and returns &g_3 from its first test; the rest of the body drives g_17, g_50, g_52,
   g_66, g_69, g_119, g_140 and g_199. */
static int32_t * func_4(int32_t * p_5)
{ 
    int32_t l_124;
    int32_t *l_125[3];
    uint32_t l_138;
    int16_t *l_141[3][1];
    int32_t *l_191;
    int16_t l_194;
    uint16_t *l_210;
    int32_t **l_226;
    int32_t **l_227;
    int i, j;
    l_124 = 0xEE062075;
    l_138 = 9U;
    l_191 = &g_69;
    l_194 = 1;
    l_210 = &g_140;
    l_226 = (void*)0;
    l_227 = &l_191;
    for (i = 0; i < 3; i++)
        l_125[i] = &g_69;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_141[i][j] = (void*)0;
    }
lbl_143:
    /* This is where lbl_143 jumps back to, so the mask is applied again on each jump. */
    g_66 &= l_124;
    /* 0 - 4294967288 wraps to a nonzero value (8 with a 32-bit unsigned long), so this branch is
       taken and &g_3 is returned. */
    if ((safe_sub_func_uint32_t_u_u(0U, 4294967288U)))
    { 
        int32_t *l_128;
        l_128 = &g_3;
        return l_128;
    }
    else
    { 
        int32_t l_131;
        int32_t l_132;
        uint32_t l_133;
        uint16_t *l_139[3][4];
        uint32_t **l_169;
        uint8_t l_181;
        uint32_t l_188;
        uint32_t l_220;
        int32_t l_222;
        int32_t l_223;
        int i, j;
        l_131 = 0;
        l_132 = 1;
        l_133 = 0xA9CFEDF4;
        l_139[0][0] = (void*)0;
        l_139[0][1] = &g_140;
        l_139[0][2] = (void*)0;
        l_139[0][3] = &g_140;
        l_139[1][0] = (void*)0;
        l_139[1][1] = &g_140;
        l_139[1][2] = &g_140;
        l_139[1][3] = (void*)0;
        l_139[2][0] = &g_140;
        l_139[2][1] = &g_140;
        l_139[2][2] = &g_140;
        l_139[2][3] = &g_140;
        l_169 = &g_161;
        l_181 = 255U;
        l_188 = 0U;
        l_220 = 1U;
        l_222 = (-2);
        l_223 = 0xA4319678;
        /* With the divisor l_131 at 0, the division returns its dividend, a 0 or 1 comparison
           result, so the test against 9 is false. The updates to l_132, g_17 and g_140 inside it
           still take effect. */
        if ((9 == (safe_div_func_uint16_t_u_u((((l_132 ^= (g_17 ^= (l_131 , (*p_5)))) ^ l_133) != (((safe_add_func_uint16_t_u_u((g_140 &= ((safe_mod_func_int16_t_s_s((l_138 >= (-1)), g_69)) , 4U)), g_50)) , (void*)0) == l_141[0][0])), l_131))))
        { 
            int32_t **l_152;
            l_152 = &l_125[0];
            /* One pass with g_119 = 0; a nonzero l_132 jumps back to lbl_143 and re-masks g_66. */
            for (g_119 = 0; (g_119 <= 0); g_119 += 1)
            { 
                int32_t l_142;
                l_142 = 0xFF7F8D1F;
                l_142 = 0xF614048F;
                if (l_132)
                    goto lbl_143;
            }
            (*l_152) = func_6(g_69, l_132, ((l_133 & (g_52 = (safe_div_func_int32_t_s_s((g_66 &= (l_131 && (safe_mul_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u((((safe_add_func_int32_t_s_s((0x152A > (-9)), l_132)) , 1) != g_75), 12)), (-1))))), 4294967294U)))) , g_118), &g_17);
            for (l_124 = 2; (l_124 >= 0); l_124 -= 1)
            { 
                uint32_t **l_156[1][1];
                uint32_t ***l_155;
                uint32_t ****l_154;
                uint32_t *****l_153;
                int i, j;
                l_155 = &l_156[0][0];
                l_154 = &l_155;
                l_153 = &l_154;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_156[i][j] = (void*)0;
                }
                g_157 = l_153;
            }
        }
        else
        { 
            int32_t l_171;
            int32_t *l_173;
            int32_t l_196;
            int32_t l_198;
            int32_t l_221;
            int32_t l_225;
            l_171 = 0xBC88D7AC;
            l_173 = &g_17;
            l_196 = 1;
            l_198 = 0x4DC35AD3;
            l_221 = 1;
            l_225 = 0xF20DE4EA;
            /* Up to 26 passes, cut short when g_3 is nonzero. */
            for (l_138 = 0; (l_138 < 26); l_138++)
            { 
                int16_t l_167[4][3];
                uint32_t **l_170;
                int32_t **l_172[3][1];
                uint32_t *l_176;
                int i, j;
                l_167[0][0] = (-3);
                l_167[0][1] = 0x4A88;
                l_167[0][2] = (-3);
                l_167[1][0] = 0x8166;
                l_167[1][1] = 0x8166;
                l_167[1][2] = 0x8166;
                l_167[2][0] = (-3);
                l_167[2][1] = 0x4A88;
                l_167[2][2] = (-3);
                l_167[3][0] = 0x8166;
                l_167[3][1] = 0x8166;
                l_167[3][2] = 0x8166;
                l_170 = &g_161;
                l_176 = (void*)0;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_172[i][j] = &l_125[1];
                }
                if (g_3)
                    break;
                /* The comma expression makes the final value null, so l_173 ends null while the
                   subtraction and assignment to l_132 still run. */
                l_173 = (((((safe_sub_func_int32_t_s_s(1, ((65530U != (l_167[2][1] && ((~(l_132 = 3)) != (l_169 == l_170)))) < l_167[3][1]))) , l_171) != 0x51C6) == (*p_5)) , (void*)0);
                /* Copies g_118 into g_50 before comparing, and the remaining comma operands reduce
                   l_181 to a truncated product. */
                l_181 = (safe_mul_func_uint16_t_u_u(((((g_50 = g_118) < (safe_div_func_int16_t_s_s(g_118, (((-7) | 6) || (safe_mul_func_int16_t_s_s(0xA076, l_171)))))) , g_162) , 9U), 0x56CD));
                (*l_191) = (g_69 <= ((((safe_lshift_func_int16_t_s_u(((l_188 != (g_50 = (((((safe_sub_func_uint32_t_u_u(((void*)0 != l_191), ((safe_div_func_uint16_t_u_u(g_50, g_118)) , (*p_5)))) | (*p_5)) > l_132) , p_5) == p_5))) , l_194), l_171)) ^ 0) & (*p_5)) < 0x69BC1C91));
            }
            /* Four passes; each one increments g_199 and writes a 0 or 1 result into g_69 through
               l_191. */
            for (g_119 = 0; (g_119 <= 3); g_119 += 1)
            { 
                int16_t l_195[3];
                int32_t l_197;
                uint16_t *l_219[2][4];
                int32_t l_224;
                int i, j;
                l_197 = 0x92AB72F0;
                l_219[0][0] = &g_140;
                l_219[0][1] = &g_140;
                l_219[0][2] = &g_140;
                l_219[0][3] = &g_140;
                l_219[1][0] = &g_140;
                l_219[1][1] = &g_140;
                l_219[1][2] = &g_140;
                l_219[1][3] = &g_140;
                l_224 = 0x7E6F4C36;
                for (i = 0; i < 3; i++)
                    l_195[i] = 0x45E2;
                g_199++;
                (*l_191) = (((safe_sub_func_uint16_t_u_u((l_132 = g_69), ((safe_sub_func_int32_t_s_s((safe_lshift_func_int16_t_s_s((((l_224 &= ((l_223 ^= (l_222 = (((safe_lshift_func_int16_t_s_s((0xEEA4509C > ((((((((((((l_210 = &g_140) == ((((g_66 | (((((safe_lshift_func_uint16_t_u_s((safe_rshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(((0xB89A >= 0x3961) | g_162), l_195[2])), 2)), l_195[0])) | l_171) | g_75) && (*l_191)) , l_197)) < 1) > 0) , l_219[0][1])) , l_220) & l_221) , 65527U) != l_133) < 0x1FC20E1E) , (*p_5)) | 0x73598171) , l_195[0]) & (*p_5)) < 0x2EBA)), 2)) || 1) > (*p_5)))) | g_75)) || g_50) && l_195[2]), l_133)), l_225)) & g_52))) || g_140) > 0xD529);
            }
        }
        /* Overwrites g_69 through l_191 whichever branch ran. */
        l_223 = ((*l_191) = 0xEC2882C1);
    }
    (*l_227) = l_125[2];
    /* Returns the pointer it was given; func_1 stores it back into l_15. */
    return p_5;
}



/* Combines its arguments with g_3 and g_17 into l_29 and the globals, then returns &g_66 from the
   first pass of its outer loop. */
static int32_t * func_6(int16_t  p_7, int16_t  p_8, int32_t  p_9, int32_t * p_10)
{ 
    uint32_t l_28;
    int32_t l_29;
    uint32_t l_76;
    int16_t l_87;
    int32_t l_116;
    int32_t l_117[4][3];
    int i, j;
    l_28 = 0x8D7D2A7E;
    l_29 = 0x04CD021A;
    l_76 = 4U;
    l_87 = 1;
    l_116 = (-1);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
            l_117[i][j] = 0x866A738C;
    }
    /* ORs a 0 or 1 result into l_29; both safe additions only feed a comma and a pointer
       comparison. */
    l_29 |= (g_17 != (&g_17 == (((safe_add_func_int16_t_s_s(1, g_3)) >= (safe_add_func_int32_t_s_s(g_3, l_28))) , &g_17)));
    /* p_8 is reused as the loop counter, so the value passed in is discarded. */
    for (p_8 = (-5); (p_8 < 18); ++p_8)
    { 
        int32_t l_53[4];
        int32_t l_73;
        int32_t l_74[2][2];
        int32_t *l_122[2];
        int i, j;
        l_53[0] = (-8);
        l_53[1] = (-8);
        l_53[2] = (-8);
        l_53[3] = (-8);
        l_73 = 0x41960CC1;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_74[i][j] = 2;
        }
        for (i = 0; i < 2; i++)
            l_122[i] = &l_29;
        /* Starting at 0, the test 0 <= -21 fails at once, so this loop only sets g_17 to 0. */
        for (g_17 = 0; (g_17 <= (-21)); --g_17)
        { 
            int32_t *l_45;
            int32_t **l_44;
            uint32_t *l_46;
            uint16_t l_47;
            int32_t l_72[3][4];
            int i, j;
            l_45 = &g_17;
            l_44 = &l_45;
            l_46 = &l_28;
            l_47 = 1U;
            l_72[0][0] = (-7);
            l_72[0][1] = 0x2E2968D3;
            l_72[0][2] = (-7);
            l_72[0][3] = 0x2E2968D3;
            l_72[1][0] = (-7);
            l_72[1][1] = 0x2E2968D3;
            l_72[1][2] = (-7);
            l_72[1][3] = 0x2E2968D3;
            l_72[2][0] = (-7);
            l_72[2][1] = 0x2E2968D3;
            l_72[2][2] = (-7);
            l_72[2][3] = 0x2E2968D3;
            if ((p_7 != (safe_add_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_u((safe_sub_func_int16_t_s_s(p_8, ((((*l_44) = &g_17) == ((p_9 > (((((*l_46) = l_28) , l_29) != g_3) , 5U)) , (void*)0)) == g_17))), 14)), 1)), l_47)), g_17))))
            { 
                uint32_t *l_48;
                uint32_t *l_49;
                int16_t *l_51;
                int32_t *l_65;
                int32_t *l_67;
                int32_t *l_68;
                int32_t *l_70;
                int32_t *l_71[3][3];
                int i, j;
                l_48 = (void*)0;
                l_49 = &g_50;
                l_51 = &g_52;
                l_65 = &l_29;
                l_67 = &l_29;
                l_68 = (void*)0;
                l_70 = &l_29;
                l_71[0][0] = (void*)0;
                l_71[0][1] = (void*)0;
                l_71[0][2] = (void*)0;
                l_71[1][0] = (void*)0;
                l_71[1][1] = (void*)0;
                l_71[1][2] = (void*)0;
                l_71[2][0] = (void*)0;
                l_71[2][1] = (void*)0;
                l_71[2][2] = (void*)0;
                (*l_65) &= (((*l_49) = p_7) , ((((*l_51) = 0x2276) == l_53[1]) > (safe_div_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((((!((safe_rshift_func_uint16_t_u_s(g_3, 6)) , (safe_mul_func_uint16_t_u_u(g_17, 0U)))) | g_3) & g_3), p_8)), g_3)), g_3))));
                ++l_76;
                l_87 ^= (safe_lshift_func_uint16_t_u_s(((safe_rshift_func_uint16_t_u_u(p_8, 5)) == ((safe_unary_minus_func_uint32_t_u(0xA4C6684E)) & (~(safe_div_func_int32_t_s_s(l_73, (*l_45)))))), l_29));
            }
            else
            { 
                uint8_t l_88;
                uint32_t ** l_89[1];
                uint32_t **l_91;
                uint32_t ***l_90;
                int i;
                l_88 = 0x11;
                l_89[0] = (void*)0;
                l_91 = &l_46;
                l_90 = &l_91;
                l_88 = l_74[1][0];
                if (l_53[3])
                    break;
                if (l_29)
                    continue;
                (*l_90) = l_89[0];
            }
            /* -25 converts to a large unsigned value in l_28, so the < 11 test fails at the start. */
            for (l_28 = (-25); (l_28 < 11); l_28 = safe_add_func_int16_t_s_s(l_28, 2))
            { 
                int32_t *l_94;
                int32_t *l_95;
                l_94 = (void*)0;
                l_95 = &l_72[1][0];
                (*l_95) &= (p_8 > 0xA221);
                if (l_29)
                    break;
            }
        }
        /* Counts l_29 from 0 down through -26; it exits with l_29 at -27, and each pass repoints a
           local pointer. */
        for (l_29 = 0; (l_29 > (-27)); l_29--)
        { 
            int32_t *l_99[1];
            int32_t **l_98;
            int i;
            l_98 = &l_99[0];
            for (i = 0; i < 1; i++)
                l_99[i] = &g_17;
            (*l_98) = &l_29;
        }
        /* The address of a parameter is never null, so the else branch runs. */
        if (((void*)0 == &p_8))
        { 
            int32_t *l_100;
            l_100 = &l_73;
            g_66 = l_74[1][0];
            (*l_100) ^= 0xD9662A53;
        }
        else
        { 
            uint32_t *l_108[4][4];
            uint32_t **l_111;
            uint32_t ***l_110[2];
            uint32_t ****l_109;
            int32_t *l_112;
            int32_t *l_113;
            int32_t *l_114;
            int32_t *l_115[2][3];
            int i, j;
            l_108[0][0] = &l_28;
            l_108[0][1] = (void*)0;
            l_108[0][2] = &l_28;
            l_108[0][3] = (void*)0;
            l_108[1][0] = (void*)0;
            l_108[1][1] = (void*)0;
            l_108[1][2] = &l_28;
            l_108[1][3] = &l_28;
            l_108[2][0] = &l_28;
            l_108[2][1] = &l_28;
            l_108[2][2] = (void*)0;
            l_108[2][3] = &l_28;
            l_108[3][0] = &l_28;
            l_108[3][1] = (void*)0;
            l_108[3][2] = &l_28;
            l_108[3][3] = (void*)0;
            l_111 = (void*)0;
            l_109 = &l_110[1];
            l_112 = &l_29;
            l_113 = &g_17;
            l_114 = &l_29;
            for (i = 0; i < 2; i++)
                l_110[i] = &l_111;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 3; j++)
                    l_115[i][j] = &l_74[0][0];
            }
            /* ANDs a product into l_29; the comma then makes l_109 null. */
            l_109 = ((safe_unary_minus_func_uint16_t_u(((l_29 &= ((safe_mul_func_int16_t_s_s(((safe_rshift_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((0x7BBAC67C != (p_8 , (g_50 || (-1)))), l_74[0][0])), p_8)) > l_87), p_9)) , g_50)) , p_8))) , (void*)0);
            /* g_119 is uint8_t, so decrementing 0 wraps to 255. */
            g_119--;
        }
        /* l_29 is reset to 0, so the first pass returns &g_66 and the later outer passes are not
           reached. */
        for (l_29 = 0; (l_29 <= 2); l_29 += 1)
        { 
            return &g_66;
        }
    }
    /* Reached only if the outer loop ends without returning. */
    return p_10;
}



static int16_t  func_11(int32_t * p_12, int32_t * p_13, int32_t * p_14)
{ 
    int32_t *l_16;
    /* Copies the value behind p_12 into g_17 and returns it converted to int16_t. */
    l_16 = &g_17;
    (*l_16) = (*p_12);
    return (*l_16);
}





/* Assigns every global at run time, because the adapted source gives no variable an initialiser;
   this must run first in main. */
static void kx_set_globals(void)
{
    g_3 = 0;
    g_17 = 0;
    g_50 = 0U;
    g_52 = 1;
    g_66 = 0;
    g_69 = 0;
    g_75 = 8;
    g_118 = 0;
    g_119 = 0x90;
    g_140 = 0x3FF4;
    g_162 = 4294967290U;
    /* Builds the chain g_157 -> g_158 -> g_159[2][1] -> g_160[1] -> g_161 -> g_162. */
    g_161 = &g_162;
    g_160[0] = &g_161;
    g_160[1] = &g_161;
    g_160[2] = &g_161;
    g_159[0][0] = (void*)0;
    g_159[0][1] = &g_160[1];
    g_159[0][2] = (void*)0;
    g_159[0][3] = &g_160[1];
    g_159[1][0] = (void*)0;
    g_159[1][1] = &g_160[1];
    g_159[1][2] = (void*)0;
    g_159[1][3] = &g_160[1];
    g_159[2][0] = (void*)0;
    g_159[2][1] = &g_160[1];
    g_159[2][2] = (void*)0;
    g_159[2][3] = &g_160[1];
    g_159[3][0] = (void*)0;
    g_159[3][1] = &g_160[1];
    g_159[3][2] = (void*)0;
    g_159[3][3] = &g_160[1];
    g_158 = &g_159[2][1];
    g_157 = &g_158;
    g_199 = 4294967287U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Builds the table and resets the register before any value is hashed. */
    crc32_gentab();
    func_1();
    /* Hashes twelve globals in a fixed order after func_1 has updated them. */
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    transparent_crc(g_118, "g_118", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    transparent_crc(g_140, "g_140", print_hash_value);
    transparent_crc(g_162, "g_162", print_hash_value);
    transparent_crc(g_199, "g_199", print_hash_value);
    /* The final inversion completes the CRC; the all-ones start and this xor pair up. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
