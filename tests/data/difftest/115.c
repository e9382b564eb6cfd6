/* csmith seed 115, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Sends one character through the AVR USART once UDRE0 signals that the data register is free, and
   returns 0 every time. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On the host these typedefs take their widths from char, int and long. The unsigned helpers wrap
   at those widths, while the signed ones still check against fixed 16-bit and 32-bit limits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* A 256-entry CRC table. crc32_gentab fills it, and it must run before the first crc32_byte. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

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
    /* Table-driven step: the low byte of the register XOR the input selects the entry. That entry
       is XORed with the register shifted right by one byte. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* val's four bytes go in lowest first, so each global contributes its 32-bit little-endian
       image. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Turns on the transmitter and routes stdout to kx_out. It must come before any printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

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
    /* A sum of two positives overflows when si1 > 32767 - si2. For 30000 + 5000 the limit is
       27767, so 30000 is returned; mixed signs are added directly. */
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

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, or -32768 / -1, returns si1. Otherwise C division truncates toward zero, so
       -7 / 2 gives -3. */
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
    /* Guards only the zero divisor, so 7 / 0 gives 7. */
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
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    /* A negative left or a count of 16 or more returns left. Otherwise a left above 32767 >> right
       stays unshifted; for example, right 4 caps left at 2047. */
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
    /* The remainder keeps the dividend's sign, so -7 % 3 is -1. A zero divisor and -32768 % -1
       both return si1. */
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

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        /* The four sign cases each divide a limit by the other operand instead of multiplying. For
           300 * 200 the limit 32767 / 200 is 163, so 300 is returned. */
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
    /* A negative left is returned as is, so no negative value is ever right-shifted; 100 >> 3
       gives 12. */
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
    /* Only operands of differing signs can overflow. 32000 - (-1000) exceeds the bound 32767 +
       (-1000) = 31767, so 32000 is returned. */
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
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    /* The most negative int32_t has no positive counterpart, so it is returned unchanged. */
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








static int32_t g_17;
static uint32_t g_29;
static int32_t g_44;
static int32_t g_68;
static int16_t g_71;
static uint32_t g_75;
static uint16_t g_89;
static int16_t *g_94[4];
static int16_t g_103;
static int16_t g_107;
static uint32_t g_108[3];
static int16_t g_138;
static uint32_t g_139;
/* kx_set_globals aims this pointer at g_44, and it is read as **g_150. func_6 sets it to null
   through *g_150, and later to &g_17 through func_21's return. */
static int32_t *g_151;
/* Fixed at &g_151, so writes to *g_150 and reads of **g_150 both go through g_151. */
static int32_t **g_150;
static uint32_t g_200;
static int32_t g_250;
static uint32_t g_269;
static uint16_t g_273;
static uint16_t g_286;
static int32_t g_324;



static uint32_t  func_1(void);
static uint8_t  func_6(int32_t  p_7, uint32_t  p_8, uint32_t  p_9, int16_t  p_10);
static int32_t  func_11(int32_t  p_12, uint8_t  p_13, uint16_t  p_14);
static int32_t * func_21(uint16_t  p_22, int32_t * p_23, int32_t * p_24);




static uint32_t  func_1(void)
{ 
    int32_t l_5;
    uint8_t l_20;
    int32_t l_322[3][4];
    int32_t *l_323;
    int32_t l_325;
    int i, j;
    l_5 = (-9);
    l_20 = 5U;
    l_322[0][0] = (-1);
    l_322[0][1] = 0x43B6EC87;
    l_322[0][2] = (-1);
    l_322[0][3] = 0x43B6EC87;
    l_322[1][0] = (-1);
    l_322[1][1] = 0x43B6EC87;
    l_322[1][2] = (-1);
    l_322[1][3] = 0x43B6EC87;
    l_322[2][0] = (-1);
    l_322[2][1] = 0x43B6EC87;
    l_322[2][2] = (-1);
    l_322[2][3] = 0x43B6EC87;
    /* l_323 aliases g_324, which the statement below ORs with a subtraction result. func_11 runs
       before func_6, since its result is func_6's first argument. With g_17 at 0 the && skips the
       division and 0 times 0x863C is 0, so func_11 gets p_13 and p_14 of 0. func_6 gets 5 for each
       of its other three arguments, and its result is dropped by a comma that keeps g_107. */
    l_323 = &g_324;
    l_325 = (-1);
    (*l_323) |= (safe_sub_func_uint16_t_u_u(((!l_5) <= (((l_5 ^ (func_6(func_11(l_5, (safe_mul_func_int16_t_s_s(((g_17 && (safe_div_func_int32_t_s_s((l_5 ^ g_17), 4294967295U))) & l_20), 0x863C)), g_17), l_20, l_20, l_20) , g_107)) || (-1)) || 0U)), l_322[0][1]));
    /* Returns -1 converted to uint32_t, which main discards. */
    return l_325;
}



static uint8_t  func_6(int32_t  p_7, uint32_t  p_8, uint32_t  p_9, int16_t  p_10)
{ 
    int16_t *l_211;
    int32_t l_213[3][4];
    int32_t l_217;
    uint16_t *l_228[1];
    int32_t ***l_264;
    int i, j;
    l_211 = &g_107;
    l_217 = 0x205EDD6F;
    l_264 = &g_150;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
            l_213[i][j] = 0;
    }
    for (i = 0; i < 1; i++)
        l_228[i] = &g_89;
    /* g_71 steps from -30 to -21, which is ten passes at most. */
    for (g_71 = (-30); (g_71 >= (-21)); ++g_71)
    { 
        int32_t *l_192;
        int32_t *l_193;
        int32_t *l_194;
        int32_t *l_195;
        int32_t *l_196;
        int32_t *l_197;
        int32_t *l_198;
        int32_t *l_199[2][2];
        uint32_t l_203;
        int16_t *l_210;
        int16_t **l_212;
        int16_t *l_214;
        uint16_t *l_272;
        uint32_t l_320;
        int i, j;
        l_192 = (void*)0;
        l_193 = &g_17;
        l_194 = &g_17;
        l_195 = &g_17;
        l_196 = &g_44;
        l_197 = &g_44;
        l_198 = &g_68;
        l_199[0][0] = (void*)0;
        l_199[0][1] = (void*)0;
        l_199[1][0] = (void*)0;
        l_199[1][1] = (void*)0;
        l_203 = 0x69AEF82A;
        l_210 = &g_138;
        l_212 = &l_211;
        l_214 = &g_103;
        l_272 = &g_273;
        l_320 = 0x257E867D;
        /* g_200 starts at 4294967295U and drops by one per pass. l_203 is reset on each pass, so
           after the increment it always holds 0x69AEF82B. */
        g_200--;
        l_203++;
        /* The comma stores null into *g_150, clearing g_151, and the test compares l_198 (&g_68)
           with that null, giving 1. p_10 > 1 ANDed with 0xBAE0E419, whose low bit is 1, takes the
           first branch whenever p_10 exceeds 1. Inside the test, l_213[2][1] is XORed with 1,
           because &g_138 differs from &g_107, and the result is stored in g_103. */
        if (((p_10 > (l_198 != ((*g_150) = (((safe_div_func_int32_t_s_s((safe_rshift_func_int16_t_s_s((((*l_214) = (l_213[2][1] ^= ((l_210 = &g_138) != ((*l_212) = l_211)))) || (((p_9 >= g_71) || 0U) >= 0U)), (*l_194))), l_217)) ^ g_68) , (void*)0)))) & 0xBAE0E419))
        { 
            uint16_t *l_229;
            /* In the statement below, 0 & ... makes g_17 zero whatever the rest yields, but the
               rest still runs. l_229 takes l_228[0], and since l_213[1][2] is 0 the shift gives 0,
               so p_10 becomes 0 and later passes take the else branch. */
            l_229 = (void*)0;
            (*l_194) = (0 & ((safe_add_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((p_10 &= (safe_rshift_func_uint16_t_u_s(l_213[1][2], (safe_sub_func_uint32_t_u_u((safe_sub_func_int16_t_s_s(((l_229 = l_228[0]) == (void*)0), g_17)), p_8))))), l_213[0][3])), g_200)) > p_8));
        }
        else
        { 
            uint8_t l_230[4];
            int i;
            l_230[0] = 0xB3;
            l_230[1] = 0xB3;
            l_230[2] = 0xB3;
            l_230[3] = 0xB3;
            /* Runs once with g_17 at 0, XORs l_230[1] into g_44, and leaves g_17 at 1. */
            for (g_17 = 0; (g_17 <= 0); g_17 += 1)
            { 
                (*l_196) ^= l_230[1];
            }
        }
        /* l_217 doubles as this loop's counter. After a full run it holds 17, which becomes the
           divisor in the test above on the next g_71 pass. */
        for (l_217 = 0; (l_217 <= 16); ++l_217)
        { 
            int32_t *** l_233[4][2];
            uint32_t l_251[4];
            uint32_t *l_270;
            uint16_t *l_271;
            int16_t l_287;
            int32_t * l_321;
            int i, j;
            l_233[0][0] = &g_150;
            l_233[0][1] = &g_150;
            l_233[1][0] = &g_150;
            l_233[1][1] = &g_150;
            l_233[2][0] = &g_150;
            l_233[2][1] = &g_150;
            l_233[3][0] = &g_150;
            l_233[3][1] = &g_150;
            l_251[0] = 4294967295U;
            l_251[1] = 4294967295U;
            l_251[2] = 4294967295U;
            l_251[3] = 4294967295U;
            l_270 = &l_203;
            l_271 = &g_89;
            l_287 = 0xADB4;
            l_321 = &l_213[2][1];
            /* p_10 changes only through the &= in the first branch. Once that has made it 0, this
               break is no longer taken. */
            if (p_10)
                break;
            /* p_8 is never assigned in func_6, so the same branch is taken on every pass. The else
               branch ends func_6 and returns g_107 converted to uint8_t. */
            if (p_8)
            { 
                int16_t *l_240;
                int16_t *l_241;
                int32_t l_242;
                l_240 = (void*)0;
                l_241 = &g_138;
                /* Below, g_68 keeps only the bits it shares with -7, and g_44 is ANDed with the 0
                   or 1 that the && produces. */
                l_242 = 0xD27A5EFB;
                (*l_198) &= (-7);
                (*l_197) &= ((((((void*)0 != l_233[1][0]) < (safe_sub_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(((l_240 = &g_71) != l_241), (*l_194))), (-8))) , 0xBC5B), l_242))) < p_7) >= 0x7323DD38) && g_103);
            }
            else
            { 
                uint32_t l_243[2][4];
                int i, j;
                l_243[0][0] = 0x8853D554;
                l_243[0][1] = 0x8853D554;
                l_243[0][2] = 0x8853D554;
                l_243[0][3] = 0x8853D554;
                l_243[1][0] = 0x8853D554;
                l_243[1][1] = 0x8853D554;
                l_243[1][2] = 0x8853D554;
                l_243[1][3] = 0x8853D554;
                (*l_194) ^= l_243[0][2];
                return g_107;
            }
            /* g_107 starts at 0, but the loop runs only while g_107 equals -27, so its body is
               skipped and g_107 stays 0. */
            for (g_107 = 0; (g_107 == (-27)); g_107 = safe_sub_func_int32_t_s_s(g_107, 4))
            { 
                uint32_t l_246;
                int32_t l_249[1];
                int i;
                l_246 = 2U;
                for (i = 0; i < 1; i++)
                    l_249[i] = 0xCB917276;
                l_246--;
                l_251[0]++;
                (*l_197) ^= l_249[0];
                if (g_107)
                    break;
            }
            /* Each assignment nested in the condition happens while it is evaluated, whichever
               branch follows. g_273, g_138, l_272, g_103, g_17, l_203, g_44 and g_89 all change
               here. The branch is taken when the remainder modulo p_9 is nonzero. */
            if ((safe_mod_func_int32_t_s_s(((((safe_div_func_uint16_t_u_u((g_273 = (safe_rshift_func_uint16_t_u_u((((*l_210) = (safe_div_func_uint32_t_u_u(((l_272 = ((safe_lshift_func_uint16_t_u_s(((((*l_214) ^= ((((l_233[1][0] != l_264) >= (((*l_194) = (((*l_270) ^= ((((*l_196) = ((p_10 < (safe_sub_func_int16_t_s_s((safe_add_func_int16_t_s_s(7, ((g_89 = (g_200 , g_75)) > p_9))), 0xCB3A))) & g_269)) >= p_7) != p_10)) <= g_250)) , p_8)) || p_9) >= p_7)) && g_138) < 0x8F4A), 5)) , l_271)) == l_228[0]), g_29))) | g_29), g_108[0]))), p_9)) || p_7) & p_7) != 0x6E435CB9), p_9)))
            { 
                uint32_t l_280;
                uint16_t *l_281[2];
                uint16_t **l_282;
                uint16_t **l_283;
                uint16_t *l_285;
                uint16_t **l_284;
                int32_t l_288;
                int32_t *l_289;
                int32_t **l_290;
                int i;
                l_280 = 0x10E69176;
                l_282 = (void*)0;
                l_283 = &l_281[1];
                l_285 = &g_286;
                l_284 = &l_285;
                l_288 = 0x30E6226B;
                l_289 = &l_213[1][1];
                l_290 = &l_289;
                /* The statement after this loop sets l_285 to l_281[1], which is &g_273. That
                   differs from l_228[0] (&g_89), so the comparison is 1, l_203 keeps only its low
                   bit, and that bit is the divisor for l_280. */
                for (i = 0; i < 2; i++)
                    l_281[i] = &g_273;
                (*l_194) = ((safe_lshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s((safe_mod_func_int32_t_s_s(l_280, ((*l_270) &= (((*l_284) = ((*l_283) = l_281[1])) != (((p_8 && l_287) ^ 0xB76CC970) , l_228[0]))))), l_288)), 13)) ^ g_273);
                (*l_290) = l_289;
                (*l_197) |= ((0x4795 || ((safe_add_func_uint32_t_u_u(((((**l_290) ^ p_7) != (safe_mul_func_uint16_t_u_u(g_108[0], 9U))) <= p_10), (-2))) | p_7)) > p_10);
            }
            else
            { 
                uint32_t l_308;
                int32_t *l_309[1][2];
                int i, j;
                l_308 = 0x94232A31;
                /* Both slots point at l_213[2][3]. In the statement below, the comma drops the
                   long left operand after its writes to g_89, g_44 and l_203. l_192 is null and
                   differs from l_309[0][1], so g_68 flips its low bit and g_17 copies the result.
                   func_21's return, &g_17, is then stored into g_151. */
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_309[i][j] = &l_213[2][3];
                }
                (*l_195) = ((*l_198) ^= (((((*l_271) ^= ((((safe_add_func_int16_t_s_s(((safe_mod_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_s((p_10 & (1U || ((safe_div_func_uint16_t_u_u((g_108[0] , ((((*l_197) = (((safe_lshift_func_int16_t_s_u(((((*l_270) = (~(safe_sub_func_uint16_t_u_u((((void*)0 == &g_273) && 2), p_8)))) ^ l_213[2][1]) == 0xB5B85E74), g_29)) , p_10) > g_108[2])) < p_10) || p_10)), p_7)) && p_8))), p_10)) | l_308), g_29)) && (-3)), p_8)) <= p_10) < 65535U) ^ g_103)) | 0x4422) , l_192) != l_309[0][1]));
                (*g_150) = func_21(((safe_mul_func_uint16_t_u_u((safe_div_func_int32_t_s_s(((p_7 > ((safe_mul_func_uint16_t_u_u(((*l_194) ^ p_7), (safe_add_func_int16_t_s_s((g_200 == (((safe_mod_func_uint16_t_u_u(p_10, g_108[0])) < (*l_198)) , g_71)), p_8)))) <= g_286)) || p_10), l_320)), p_10)) != 0x0894F974), l_321, (*g_150));
            }
        }
    }
    return p_7;
}



static int32_t  func_11(int32_t  p_12, uint8_t  p_13, uint16_t  p_14)
{ 
    int32_t *l_25;
    int32_t **l_33;
    int32_t l_69;
    uint8_t l_72[3][4];
    uint32_t l_85;
    int16_t l_104;
    int32_t l_126;
    int32_t l_134;
    int32_t l_137[3];
    uint32_t l_189;
    int i, j;
    l_25 = (void*)0;
    l_33 = &l_25;
    l_69 = 0xD1EDBCC7;
    l_72[0][0] = 255U;
    l_72[0][1] = 5U;
    l_72[0][2] = 255U;
    l_72[0][3] = 5U;
    l_72[1][0] = 255U;
    l_72[1][1] = 5U;
    l_72[1][2] = 255U;
    l_72[1][3] = 5U;
    l_72[2][0] = 255U;
    l_72[2][1] = 5U;
    l_72[2][2] = 255U;
    l_72[2][3] = 5U;
    l_85 = 1U;
    l_104 = 0;
    l_126 = 3;
    l_134 = 0x5F32A428;
    l_189 = 0x4418FC0E;
    /* Once l_137 is filled, func_21 increments g_29 and returns &g_17, which l_25 receives through
       l_33. */
    for (i = 0; i < 3; i++)
        l_137[i] = (-1);
    (*l_33) = func_21(p_12, &g_17, l_25);
    /* g_17 starts at -20 and the loop runs only while g_17 > 11. From this start the body is
       skipped, and g_17 stays -20 for the loop that follows. */
    for (g_17 = (-20); (g_17 > 11); g_17 = safe_add_func_uint16_t_u_u(g_17, 8))
    { 
        int32_t l_73;
        int32_t l_86[3][3];
        int32_t l_95;
        int32_t *l_105;
        int16_t *l_125[2][2];
        int i, j;
        l_73 = 0xB38C87C6;
        l_86[0][0] = (-10);
        l_86[0][1] = 0;
        l_86[0][2] = 0;
        l_86[1][0] = (-10);
        l_86[1][1] = 0;
        l_86[1][2] = 0;
        l_86[2][0] = (-10);
        l_86[2][1] = 0;
        l_86[2][2] = 0;
        l_95 = (-2);
        l_105 = &l_95;
        l_125[0][0] = &g_71;
        l_125[0][1] = &g_71;
        l_125[1][0] = &g_71;
        l_125[1][1] = &g_71;
        /* p_14 is reused as the counter, running from 0 to 60 over 61 passes. */
        for (p_14 = 0; (p_14 <= 60); p_14 = safe_add_func_int32_t_s_s(p_14, 1))
        { 
            uint32_t *l_56;
            int32_t *l_67[2][3];
            int16_t *l_70;
            uint32_t *l_74;
            int i, j;
            l_56 = &g_29;
            l_67[0][0] = &g_68;
            l_67[0][1] = &g_68;
            l_67[0][2] = &g_68;
            l_67[1][0] = &g_44;
            l_67[1][1] = &g_44;
            l_67[1][2] = &g_44;
            l_70 = &g_71;
            l_74 = &g_75;
            /* g_29 starts at 0 against the test g_29 > 9, so the early return inside is not
               reached. */
            for (g_29 = 0; (g_29 > 9); g_29 = safe_add_func_int32_t_s_s(g_29, 8))
            { 
                int32_t *l_42;
                int32_t *l_43;
                int32_t *l_45;
                l_42 = &g_17;
                l_43 = &g_44;
                l_45 = &g_44;
                (*l_43) = (safe_mul_func_uint16_t_u_u(65527U, ((void*)0 == l_42)));
                (*l_33) = l_45;
                (*l_33) = &g_17;
                return g_17;
            }
            /* The || 1 makes the dividend 1, so the branch is taken unless p_13 is 1, since 1 % 1
               is 0. A zero p_13 returns the dividend 1. The nested assignments still decrement
               g_29 and store into g_75, g_71 and l_69. */
            if ((safe_mod_func_uint16_t_u_u((((*l_74) = (safe_unary_minus_func_int32_t_s((safe_sub_func_int16_t_s_s(1, ((((safe_mod_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u((g_44 >= 0xA82B), (((((+((--(*l_56)) & (safe_sub_func_uint16_t_u_u(p_14, (safe_rshift_func_int16_t_s_s(((safe_div_func_int32_t_s_s((((*l_70) = (((l_69 = (safe_div_func_int32_t_s_s(p_12, g_44))) , g_44) >= p_13)) & 0xBE6A), l_72[1][0])) < p_13), l_73)))))) , (void*)0) == &l_73) == l_73) || g_68))) <= 0), 0xF46A)) || p_13) | g_17) != l_73)))))) || 1), p_13)))
            { 
                uint8_t l_80;
                l_80 = 0x6E;
                /* A nonzero g_29 leaves the p_14 loop before l_86[2][1] is updated. */
                if (g_29)
                    break;
                l_86[2][1] = (safe_mul_func_uint16_t_u_u(((((safe_mod_func_int16_t_s_s(g_17, l_80)) , (((p_12 , (safe_mod_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s(g_29, 7)), p_14))) || 0xDB0B63B5) , p_14)) < p_12) == l_85), p_12));
            }
            else
            { 
                uint32_t l_87;
                uint16_t *l_88;
                l_87 = 0U;
                l_88 = &g_89;
                l_69 |= 1;
                /* l_87 is 0, so the && yields 0 and g_89 becomes 0. Dividing 0 gives 0 whatever
                   the divisor, and a zero divisor also returns 0, so g_68 ends at 0. g_94[1] is
                   left pointing at g_71. */
                g_68 = (((*l_88) = ((l_69 = (-10)) && l_87)) , (safe_div_func_uint16_t_u_u(g_89, (safe_div_func_int16_t_s_s(((g_94[1] = l_70) == l_88), p_12)))));
                l_95 ^= l_86[2][1];
                l_95 ^= 0x6D4B686F;
            }
            if (p_13)
                continue;
            /* g_68 counts down from 13 to -17 over 31 passes, overwriting whatever the branch
               above stored there. */
            for (g_68 = 13; (g_68 > (-18)); --g_68)
            { 
                int16_t *l_102;
                l_102 = &g_103;
                /* *l_33 is set to null by the comma. The || with a nonzero constant gives 1, and
                   its AND with 0x28F3C5FB is 1, so g_103 becomes 1. 1 >> 10 is 0, so l_69 is
                   unchanged, and g_71 gets p_14 - 1 on the way. */
                l_69 |= (safe_rshift_func_int16_t_s_u(((*l_102) = (((p_14 , (&g_17 == ((*l_33) = ((((((*l_70) = (safe_sub_func_int16_t_s_s(p_14, (&l_85 != (void*)0)))) ^ p_13) & 0xECC8) >= 1U) , (void*)0)))) || 0x2D9701DE) & 0x28F3C5FB)), 10));
            }
        }
        /* The comma drops l_73, so the test is l_95 after ORing in l_104. A nonzero result
           increments g_108[0] and returns p_14. */
        if ((l_73 , ((*l_105) |= l_104)))
        { 
            int32_t *l_106[1][1];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_106[i][j] = &l_86[2][1];
            }
            g_108[0]++;
            return p_14;
        }
        else
        { 
            (*l_105) ^= p_13;
        }
        (*l_105) = ((p_13 == (safe_rshift_func_int16_t_s_s((~(safe_mod_func_uint32_t_u_u((p_14 > ((g_107 < (safe_mul_func_uint16_t_u_u((g_89 = ((((!((safe_mul_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((((safe_rshift_func_uint16_t_u_u(0xEC66, 0)) || (l_86[0][1] ^= (*l_105))) , g_108[0]), p_14)), 65535U)) , p_13)) < l_126) | p_14) , 0x9283)), (-1)))) || (*l_105))), (*l_105)))), (*l_105)))) <= p_13);
        /* l_104 starts at 0, but the loop needs l_104 == 18, so its body is skipped. */
        for (l_104 = 0; (l_104 == 18); l_104 = safe_add_func_uint32_t_u_u(l_104, 7))
        { 
            int16_t l_131;
            int32_t l_132;
            int32_t l_135;
            int32_t l_136;
            int32_t **l_149;
            int32_t *l_165;
            int32_t *l_166;
            int32_t *l_167;
            int32_t *l_168;
            int32_t *l_169[3];
            uint16_t l_170;
            int i;
            l_131 = 0x9170;
            l_132 = 0xC13D62D7;
            l_135 = (-4);
            l_136 = (-1);
            l_149 = &l_25;
            l_165 = (void*)0;
            l_166 = (void*)0;
            l_167 = (void*)0;
            l_168 = &l_86[2][1];
            l_170 = 2U;
            for (i = 0; i < 3; i++)
                l_169[i] = (void*)0;
            if ((g_44 |= ((*l_105) &= ((safe_rshift_func_uint16_t_u_u((((((((g_68 == (((l_131 , 0xB3379FE0) , l_131) <= (((((p_14 == l_131) == 0xE08EF473) >= 0xFB78) <= g_107) | p_12))) || p_12) <= p_13) | (-1)) >= p_12) && l_131) & p_14), g_71)) > p_13))))
            { 
                return g_75;
            }
            else
            { 
                int32_t *l_133[2][1];
                int32_t ***l_148[3][4];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_133[i][j] = &l_95;
                }
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_148[i][j] = &l_33;
                }
                g_139++;
                l_132 = p_12;
                l_135 = p_12;
                (*l_33) = func_21(((safe_mul_func_int16_t_s_s((g_17 || (safe_mod_func_int32_t_s_s((safe_rshift_func_int16_t_s_s(((l_149 = &l_105) == (g_150 = g_150)), (safe_lshift_func_int16_t_s_u(((safe_lshift_func_uint16_t_u_s((safe_mod_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(0x053F, ((*l_105) = ((((safe_lshift_func_int16_t_s_s(((!l_135) || (*l_105)), 5)) && l_136) , p_12) | (*g_151))))), g_89)) == 0xCC48), l_132)), p_12)) || p_14), 6)))), 0xFAD9A83C))), l_135)) , g_107), (*l_33), (*l_33));
            }
            l_170--;
        }
    }
    /* p_14 goes 0, 7, then 14, so the body runs twice. */
    for (p_14 = 0; (p_14 <= 10); p_14 = safe_add_func_int32_t_s_s(p_14, 7))
    { 
        int16_t l_179;
        int32_t l_186;
        uint16_t *l_187;
        int32_t *l_188;
        l_179 = (-5);
        l_186 = 0xA8016012;
        l_187 = (void*)0;
        /* l_188 aliases g_17 for the statement below, which reads **g_150, meaning *g_151. When
           reached from func_1 this is still &g_44, because func_6 has not yet run. The outer >=
           0xDA0A yields 0 or 1, so g_17 keeps at most its low bit, and -20 becomes 0. */
        l_188 = &g_17;
        (*l_188) &= (((safe_mod_func_uint16_t_u_u((g_89 = ((**g_150) , ((((((safe_lshift_func_uint16_t_u_s(l_179, ((safe_mod_func_uint16_t_u_u((g_89 != ((safe_add_func_int16_t_s_s((safe_add_func_int16_t_s_s((((p_13 == 1U) , 0xF07BE03B) >= p_14), l_186)), p_13)) ^ 0xAEA5)), 65533U)) < 2))) == l_186) == (**g_150)) || 0U) & (**g_150)) ^ 0x663D))), l_186)) ^ 1) >= 0xDA0A);
    }
    /* Returns l_189 as an int32_t, which func_1 passes on as func_6's p_7. */
    return l_189;
}



static int32_t * func_21(uint16_t  p_22, int32_t * p_23, int32_t * p_24)
{ 
    int32_t *l_26;
    int32_t *l_27;
    int32_t *l_28[1];
    int32_t *l_32[4][3];
    int i, j;
    l_26 = (void*)0;
    l_27 = &g_17;
    l_32[0][0] = (void*)0;
    l_32[0][1] = &g_17;
    l_32[0][2] = (void*)0;
    l_32[1][0] = (void*)0;
    l_32[1][1] = &g_17;
    l_32[1][2] = (void*)0;
    l_32[2][0] = (void*)0;
    l_32[2][1] = &g_17;
    l_32[2][2] = (void*)0;
    l_32[3][0] = (void*)0;
    l_32[3][1] = &g_17;
    l_32[3][2] = (void*)0;
    for (i = 0; i < 1; i++)
        l_28[i] = &g_17;
    /* Its only effect on the globals is incrementing g_29. It returns l_32[0][1], which is &g_17. */
    g_29++;
    return l_32[0][1];
}





/* Sets each global before func_1 runs. g_150 and g_151 form the chain through which **g_150 reads
   g_44. */
static void kx_set_globals(void)
{
    g_17 = 0;
    g_29 = 0x8DCFD8F2;
    g_44 = 0;
    g_68 = 0xC990B51E;
    g_71 = 1;
    g_75 = 4294967295U;
    g_89 = 0x1A3E;
    g_94[0] = &g_71;
    g_94[1] = &g_71;
    g_94[2] = &g_71;
    g_94[3] = &g_71;
    g_103 = 0;
    g_107 = 0;
    g_108[0] = 0x4CD5CA7D;
    g_108[1] = 0x4CD5CA7D;
    g_108[2] = 0x4CD5CA7D;
    g_138 = (-1);
    g_139 = 0x450DFDFF;
    g_151 = &g_44;
    g_150 = &g_151;
    g_200 = 4294967295U;
    g_250 = 0xBAE4C898;
    g_269 = 0x58CBF984;
    g_273 = 0x4522;
    g_286 = 0x9E75;
    g_324 = 0xB220B9DF;
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, the index lines are never printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* func_1's value is dropped. The checksum covers the globals below in this fixed order and
       leaves out the pointer globals g_94, g_150 and g_151. */
    func_1();
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_103, "g_103", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_108[i], "g_108[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_138, "g_138", print_hash_value);
    transparent_crc(g_139, "g_139", print_hash_value);
    transparent_crc(g_200, "g_200", print_hash_value);
    transparent_crc(g_250, "g_250", print_hash_value);
    transparent_crc(g_269, "g_269", print_hash_value);
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_286, "g_286", print_hash_value);
    transparent_crc(g_324, "g_324", print_hash_value);
    /* The final XOR with all ones completes the CRC-32 before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
