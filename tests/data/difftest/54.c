/* csmith seed 54, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A reports an empty transmit buffer, then writes the character to
   UDR0. Returning 0 tells avr-libc's stdio that the write succeeded. The stream argument is not
   read. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream built on kx_putc. platform_main_begin points stdout at it, so printf
   output goes out on the USART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR, the fixed-width names are declared on char, int and long, so their widths are the
   host's. On AVR they come from stdint.h. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab and read by crc32_byte, so crc32_gentab must run before the first
   transparent_crc call. */
uint32_t crc32_tab[256];
/* Running checksum state. crc32_gentab seeds it with all ones, crc32_byte folds in one byte at a
   time, and main XORs it with all ones again before printing. */
uint32_t crc32_context;

/* Builds the table form of the reflected CRC-32. Entry i is i put through eight steps, each
   shifting right by one and XORing in the constant when the bit shifted out was 1. Entry 0 stays 0
   because no bit is ever set. It also resets crc32_context, so a second call restarts the
   checksum. */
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

/* The low byte of the state XOR b picks a table entry, which is XORed into the state shifted right
   by 8. The shift is unsigned, so the top byte is already zero before the 0x00FFFFFF mask. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val least significant byte first: 0x12345678 goes in as 0x78, 0x56, 0x34, 0x12. Signed
   arguments are converted to uint32_t at the call, so -1 is hashed as 0xFFFFFFFF and an int16_t -8
   as 0xFFFFFFF8. vname and flag are not read. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, enables the USART transmitter and routes stdout to kx_out; it must run before the first
   printf. Elsewhere it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex. On AVR it then clears the interrupt flag and puts the core to sleep
   instead of returning to main. flag is not read. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged instead of a sum outside [-32768, 32767]. For example, 30000 + 5000 meets
   30000 > 32767 - 5000 = 27767 and yields 30000. Mixed-sign sums cannot overflow and go straight
   through. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same guard at the 32-bit range. The minimum is written as -2147483647L-1L because 2147483648
   does not fit in a long. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps modulo 2^32 and needs no guard: 4294967295U + 1 gives 0. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or INT32_MIN / -1 (whose quotient would overflow), returns the dividend instead. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Division by zero returns the dividend, so 7 / 0 yields 7. */
uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Shift counts of 16 or more return left unchanged. So does any left whose bits would pass bit 15:
   with right = 5 the limit is 65535 >> 5 = 2047, so 0x0F00 (3840) comes back as is, while 0x07FF
   becomes 0xFFE0. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* A zero divisor, or INT16_MIN % -1, returns si1. Otherwise C's truncating remainder takes the
   sign of si1, so -7 % 3 is -1. */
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

/* Splits on the signs of both operands and compares one operand with the limit divided by the
   other, so an out-of-range product is never formed. For example, 200 * 200 has 200 > 32767 / 200
   = 163 and returns 200. si1 = 0 passes every test and yields 0. */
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

/* Both operands are taken as unsigned int before multiplying, so the product wraps in unsigned
   arithmetic instead of overflowing a promoted signed int. The return converts it back to
   uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left, or a count outside 0..15, returns left unchanged; otherwise 100 >> 3 gives 12. */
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

/* The guard depends on si2's sign. Subtracting a negative can pass 32767, and subtracting a
   positive can pass -32768; either case returns si1. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negation in unsigned arithmetic wraps: 1 becomes 0xFFFFFFFF and 0 stays 0. */
uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* Globals that func_1 and its callees change and main hashes. kx_set_globals gives every one its
   starting value at run time. */
static int32_t g_2[4][1];
static int32_t g_5;
static int32_t g_9[3];
static uint32_t g_26;
static uint16_t g_55;
static int32_t g_57;
static uint32_t g_59;
static int16_t g_69;
static uint16_t g_105;
static int32_t g_111;
/* After kx_set_globals, g_132 points at g_57 and g_155 at g_132, so a write through **g_155 lands
   in g_57. */
static int32_t *g_132;
static int32_t g_143;
static int32_t **g_155;
static int16_t g_183;
static int16_t *g_192[1];
static int16_t g_215;
/* Starts pointing at g_2[0][0], with g_225 pointing at g_226. */
static int32_t *g_226;
static int32_t **g_225;
static uint16_t g_232;



static int32_t  func_1(void);
static int32_t * func_10(uint16_t  p_11, int16_t  p_12);
static int32_t ** func_28(uint32_t  p_29, int32_t ** p_30);
static int32_t  func_39(int32_t  p_40, int32_t  p_41);




static int32_t  func_1(void)
{ 
    int32_t l_27[2];
    uint16_t l_260;
    int i;
    l_260 = 0x12F0;
    for (i = 0; i < 2; i++)
        l_27[i] = 0;
    /* The loop counter lives in g_2[2][0], so its value at return is hashed by main. */
    for (g_2[2][0] = 0; (g_2[2][0] <= 13); g_2[2][0]++)
    { 
        int32_t l_18[3];
        int32_t *l_19;
        int32_t **l_22;
        int32_t l_238;
        int i;
        l_19 = &g_5;
        l_22 = &l_19;
        l_238 = (-1);
        for (i = 0; i < 3; i++)
            l_18[i] = 0x76D238E4;
        /* On the first pass, with g_5 = -8, the innermost loop already returns. */
        for (g_5 = (-8); (g_5 <= 2); g_5++)
        { 
            uint8_t l_8[1];
            int i;
            for (i = 0; i < 1; i++)
                l_8[i] = 0x48;
            for (g_9[0] = 0; (g_9[0] <= 0); g_9[0] += 1)
            { 
                int i;
                /* The first pass through all three loops returns here. func_1 gives back l_8[0] =
                   0x48 and leaves g_2[2][0] = 0, g_5 = -8 and g_9[0] = 0 for main to hash. */
                return l_8[g_9[0]];
            }
        }
        (*l_22) = func_10(g_9[2], ((safe_rshift_func_uint16_t_u_s((~((void*)0 == &g_9[0])), 6)) || ((((*l_19) = l_18[0]) > (l_19 == &g_2[1][0])) < (-1))));
        /* g_5 starts at 28 and the test is equality with -16, so the loop exits at once and leaves
           g_5 at 28. */
        for (g_5 = 28; (g_5 == (-16)); g_5--)
        { 
            uint32_t *l_25;
            int32_t l_54;
            int32_t *l_56;
            uint32_t *l_58;
            int32_t ***l_224;
            uint16_t *l_231;
            l_25 = &g_26;
            l_54 = 1;
            l_56 = &g_57;
            l_58 = &g_59;
            l_224 = &g_155;
            l_231 = &g_55;
            /* While the expression is evaluated, its assignments write g_26, g_55, g_57, g_59 and
               g_155 (through l_224). g_155 receives func_28's return, and g_9[0] takes the final
               0-or-1 comparison. */
            g_9[0] = ((*l_56) = ((((*l_25) = 0x013CEF33) < l_27[0]) != ((((*l_224) = func_28(g_2[2][0], ((safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(((func_39((safe_div_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s(((g_9[0] & ((*l_58) = (safe_div_func_uint32_t_u_u(((safe_add_func_int32_t_s_s(((safe_div_func_int32_t_s_s(((*l_56) |= ((g_55 = ((g_9[0] > l_54) > l_27[0])) && l_27[1])), l_27[0])) == g_9[0]), l_54)) != 1U), g_2[2][0])))) || 0x8B03), 0U)) && g_2[2][0]), g_2[0][0])), g_2[2][0])), g_2[2][0]) & l_27[0]) , g_105), 65535U)) | (-1)), 9U)), l_27[0])), 65532U)) , (void*)0))) != g_225) == g_143)));
            (**g_155) = ((l_27[0] < ((((*l_231) ^= (0x1BB06D71 | ((safe_mul_func_uint16_t_u_u(0x481D, (l_27[0] <= (safe_div_func_uint32_t_u_u((l_27[1] ^ 65534U), g_183))))) > 0xB8976AF4))) < g_232) || (***l_224))) < 0x85B5);
            /* Runs for g_183 = 2, 1, 0 and stops at -1. Each pass points g_192[0] at g_183 and
               stores 1 in g_57, since &g_183 is never null. */
            for (g_183 = 2; (g_183 >= 0); g_183 -= 1)
            { 
                int16_t **l_233;
                l_233 = &g_192[0];
                (*l_56) = (((*l_233) = &g_183) != (void*)0);
            }
            /* g_232 steps 0, 6, ..., 36 and stops at 42, so the body runs 7 times and l_260 drops
               by 7. */
            for (g_232 = 0; (g_232 < 37); g_232 = safe_add_func_int32_t_s_s(g_232, 6))
            { 
                int32_t *l_236;
                int32_t *l_237;
                int32_t *l_239;
                int32_t *l_240;
                int32_t *l_241;
                int32_t *l_242;
                int32_t *l_243;
                int32_t *l_244;
                int32_t *l_245;
                int32_t *l_246;
                int32_t *l_247;
                int32_t *l_248;
                int32_t *l_249;
                int32_t *l_250;
                int32_t *l_251;
                int32_t *l_252;
                int32_t *l_253;
                int32_t *l_254;
                int32_t *l_255;
                int32_t *l_256;
                int32_t *l_257;
                int32_t *l_258;
                int32_t *l_259;
                l_236 = &g_57;
                l_237 = &l_54;
                l_239 = (void*)0;
                l_240 = &l_238;
                l_241 = &g_9[0];
                l_242 = &l_27[0];
                l_243 = (void*)0;
                l_244 = &l_27[0];
                l_245 = &l_27[0];
                l_246 = &l_54;
                l_247 = &g_9[0];
                l_248 = &g_57;
                l_249 = (void*)0;
                l_250 = &l_238;
                l_251 = (void*)0;
                l_252 = (void*)0;
                l_253 = &g_57;
                l_254 = (void*)0;
                l_255 = (void*)0;
                l_256 = &l_238;
                l_257 = (void*)0;
                l_258 = &g_111;
                l_259 = (void*)0;
                (*g_225) = (*g_155);
                (*l_56) = 6;
                l_260--;
            }
        }
    }
    return l_260;
}



/* Ignores both arguments and returns a null pointer. Its caller stores that in l_19 through l_22. */
static int32_t * func_10(uint16_t  p_11, int16_t  p_12)
{ 
    int32_t *l_20;
    int32_t * l_21;
    l_20 = (void*)0;
    l_21 = (void*)0;
    l_20 = (void*)0;
    return l_21;
}



static int32_t ** func_28(uint32_t  p_29, int32_t ** p_30)
{ 
    uint32_t l_210[4];
    int16_t *l_211;
    int16_t *l_212;
    int16_t *l_214[2][1];
    int16_t **l_213;
    uint16_t l_216;
    int32_t *l_217;
    int32_t **l_223;
    int i, j;
    l_211 = (void*)0;
    l_212 = &g_69;
    l_213 = &l_214[0][0];
    l_216 = 0x7A17;
    /* Every write through l_217 lands in g_57. The last one stores 0xA4447EB1 just before the
       return. */
    l_217 = &g_57;
    l_223 = &g_132;
    for (i = 0; i < 4; i++)
        l_210[i] = 0x883BD3BF;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_214[i][j] = &g_215;
    }
    (*l_217) |= (((((*g_155) = (*g_155)) != &g_9[1]) && ((safe_mod_func_int32_t_s_s((safe_rshift_func_uint16_t_u_s((safe_sub_func_int16_t_s_s(((safe_rshift_func_int16_t_s_s((0x6A6F > (((*l_213) = ((safe_mul_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((-1), ((*l_212) &= l_210[0]))), g_9[1])) , l_211)) == (void*)0)), l_210[0])) >= 0x2E19), 0xBDE1)), 9)), l_216)) != 0x5A23)) != p_29);
    /* p_29 is unsigned, so -25 becomes 4294967271. The loop counts up to 4294967295, and ++ then
       wraps to 0, which fails p_29 >= 23: 25 passes in all. */
    for (p_29 = (-25); (p_29 >= 23); ++p_29)
    { 
        int32_t ***l_221;
        int32_t *** *l_220[3];
        int32_t *** **l_222;
        int i;
        l_221 = &g_155;
        l_222 = &l_220[2];
        for (i = 0; i < 3; i++)
            l_220[i] = &l_221;
        (*l_222) = ((((-1) ^ (*l_217)) , (*l_217)) , l_220[0]);
    }
    (*l_217) = 0xA4447EB1;
    /* Returns the address of g_132, which the caller stores in g_155. */
    return l_223;
}



static int32_t  func_39(int32_t  p_40, int32_t  p_41)
{ 
    int16_t l_60;
    uint32_t l_61;
    int32_t l_79;
    int32_t *l_89;
    int32_t **l_88;
    uint8_t l_100[3][2];
    int32_t * l_110;
    int32_t * *l_109;
    int32_t * **l_108;
    int16_t l_112;
    int32_t l_144;
    int32_t l_145;
    int32_t l_146[1][3];
    uint32_t l_147;
    int32_t **l_154;
    int i, j;
    l_60 = 0x72AB;
    l_61 = 9U;
    l_79 = 0x6697289F;
    l_89 = &g_9[0];
    l_88 = &l_89;
    l_100[0][0] = 2U;
    l_100[0][1] = 2U;
    l_100[1][0] = 2U;
    l_100[1][1] = 2U;
    l_100[2][0] = 2U;
    l_100[2][1] = 2U;
    l_110 = &g_111;
    l_109 = &l_110;
    l_108 = &l_109;
    l_112 = 2;
    l_144 = (-6);
    l_145 = 1;
    l_147 = 0xCAD11DC8;
    l_154 = &g_132;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_146[i][j] = 0xB3D22234;
    }
    /* l_61 becomes 0 because l_60 > l_60 is false, and 0 == 0x72AB is false, so the else branch is
       the one taken. */
    if (((l_61 = (l_60 > l_60)) == l_60))
    { 
        for (l_60 = 2; (l_60 >= 0); l_60 -= 1)
        { 
            uint16_t *l_64;
            int i;
            l_64 = (void*)0;
            /* The shift count is a 0-or-1 value XORed with 0xDA2DD443, which is far above 15.
               safe_lshift therefore returns 0xF7F1 unchanged, and that is ORed into g_57. */
            g_57 |= (safe_lshift_func_uint16_t_u_u(0xF7F1, (((((g_55++) < g_9[l_60]) ^ ((&g_9[l_60] != &g_5) && 0x3A5B7DFF)) ^ l_61) ^ 0xDA2DD443)));
        }
        /* g_55 == 23 is false at 0, so the body is skipped and g_55 is left at 0. */
        for (g_55 = 0; (g_55 == 23); g_55++)
        { 
            if (g_69)
                break;
        }
    }
    else
    { 
        int32_t *l_77;
        int16_t *l_78;
        uint32_t *l_90;
        uint32_t *l_91[4];
        uint16_t *l_99[1][2];
        int32_t l_101;
        int32_t *l_102;
        int32_t *l_103;
        int32_t *l_104[1];
        int i, j;
        l_77 = &g_57;
        l_78 = (void*)0;
        l_90 = (void*)0;
        l_91[0] = &g_59;
        l_91[1] = &g_59;
        l_91[2] = &g_59;
        l_91[3] = &g_59;
        l_101 = (-7);
        l_102 = (void*)0;
        l_103 = (void*)0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_99[i][j] = &g_55;
        }
        for (i = 0; i < 1; i++)
            l_104[i] = &l_79;
        (**l_88) = ((safe_add_func_int32_t_s_s(((safe_add_func_uint32_t_u_u(4294967295U, (g_59 &= (((((safe_mul_func_int16_t_s_s((+((*l_77) = 9)), ((((l_79 = 0x98B8) >= g_9[0]) <= (safe_div_func_uint16_t_u_u((safe_add_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((safe_sub_func_int32_t_s_s(((void*)0 != l_88), p_41)), 0x3281)) > g_9[2]), p_40)), (*l_89)))) && 5U))) || p_41) , p_40) & 0x1E2C279A) <= p_41)))) ^ (*l_89)), (*l_89))) , (-6));
        (*l_89) = (((p_40 , ((*l_89) ^ ((safe_unary_minus_func_uint32_t_u((((((*l_77) |= ((-6) >= (g_2[2][0] >= p_40))) <= g_55) || 0) , (**l_88)))) || g_2[2][0]))) , (*l_77)) > 6U);
        /* The comma makes the compared value &g_69, which is never null, so g_105 is XORed with 0
           and keeps its value. The write to g_57 through l_77 is the effect that remains. */
        g_105 ^= (((g_5 < (safe_rshift_func_int16_t_s_s(((((((*l_89) > ((*l_77) = ((*l_77) || (safe_mul_func_int16_t_s_s((safe_mod_func_int16_t_s_s(((void*)0 == &l_89), 5U)), 1))))) , (**l_88)) & g_9[2]) && g_2[3][0]) , l_100[0][0]), l_101))) , &g_69) == (void*)0);
    }
    /* Reads g_57 through g_132. */
    return (*g_132);
}





/* Sets the starting value of every global, including the pointer chains that later writes go
   through. main calls it first. */
static void kx_set_globals(void)
{
    g_2[0][0] = 0x7F6AF112;
    g_2[1][0] = 0x08901F2C;
    g_2[2][0] = 0x7F6AF112;
    g_2[3][0] = 0x08901F2C;
    g_5 = 0xF4672159;
    g_9[0] = 0x5FCC58A0;
    g_9[1] = 0x5FCC58A0;
    g_9[2] = 0x5FCC58A0;
    g_26 = 1U;
    g_55 = 1U;
    g_57 = (-1);
    g_59 = 4294967291U;
    g_69 = 0x73DD;
    g_105 = 0x5B33;
    g_111 = 0x9F55D16F;
    g_132 = &g_57;
    g_143 = 0xD45573AC;
    g_155 = &g_132;
    g_183 = 0xE618;
    g_192[0] = &g_183;
    g_215 = 0x3A3C;
    g_226 = &g_2[0][0];
    g_225 = &g_226;
    g_232 = 65533U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Fills the table and seeds crc32_context; it must come before any transparent_crc. */
    crc32_gentab();
    /* The return value is discarded; only the globals func_1 leaves behind reach the checksum. */
    func_1();
    /* Hashes the scalar globals in declaration order. print_hash_value is 0, so the index lines
       are skipped and the checksum line is the only output. */
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_5, "g_5", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_9[i], "g_9[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_59, "g_59", print_hash_value);
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_105, "g_105", print_hash_value);
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_143, "g_143", print_hash_value);
    transparent_crc(g_183, "g_183", print_hash_value);
    transparent_crc(g_215, "g_215", print_hash_value);
    transparent_crc(g_232, "g_232", print_hash_value);
    /* The final XOR with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
