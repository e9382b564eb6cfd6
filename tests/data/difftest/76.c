/* csmith seed 76, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A reports the transmit buffer empty, then writes the byte to
   UDR0; returning 0 tells stdio the character was accepted. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends every character through kx_putc; platform_main_begin installs
   it as stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Reached only off AVR, where stdint.h is not included; the widths of these names then follow the
   host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One entry per byte value, filled by crc32_gentab; crc32_byte indexes it, so the table must be
   generated first. */
uint32_t crc32_tab[256];
/* Running CRC register: crc32_gentab starts it at all ones, and main complements it before
   printing. */
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Each entry is the byte value shifted right eight times, XORing in the constant whenever a 1
       bit drops out; for example, i = 0 never sets the low bit, so crc32_tab[0] is 0. */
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

/* Folds one byte into the running register: the low 8 bits of the register XOR b pick a table
   entry, and the register shifted right by 8 is XORed with it. For example, a register of
   0xFFFFFFFF and b = 0xFF give index 0, and tab[0] is 0, so the register becomes 0x00FFFFFF. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* The value goes in as four bytes, least significant first, so the order of calls in main and the
   byte order both change the printed checksum. */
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
    /* Enables the USART transmitter so that kx_putc's writes to UDR0 are sent; this must happen
       before the first printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, nothing can wake the sleeping MCU, so on AVR control does not come
       back to main. */
    cli();
    sleep_mode();
#endif
}

/* Each safe_ helper below returns its first operand unchanged when the real operation would
   overflow or be undefined. Here si1 = 30000 and si2 = 5000 fail 30000 > 32767 - 5000 = 27767, so
   30000 comes back. */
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

/* A zero divisor returns the dividend instead of dividing. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* A negative left, an out-of-range count, or a shift that would lose set bits returns left. For
   example, left = 0x4000 and right = 2 exceed 32767 >> 2 = 8191, so 0x4000 is returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The same bound as the signed shift, but against 65535 and with no sign check. */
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

/* The quotient bound for each sign pairing spots overflow before multiplying. For example, 200 *
   200 fails 200 > 32767 / 200 = 163, so 200 is returned. */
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

/* A negative left is returned unchanged, because right-shifting a negative value is
   implementation-defined in C. */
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

/* With si1 = -30000 and si2 = 5000, -30000 < -32768 + 5000 = -27768, so -30000 is returned. */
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

/* Unsigned subtraction needs no guard; the result wraps modulo the width of the return type. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* si is promoted to int and negated, then wraps back into uint16_t, so 1 becomes the largest
   uint16_t value. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








static int32_t g_9;
static int32_t g_19;
/* kx_set_globals points all three at g_19; func_11 later rewrites g_18[0]. */
static int32_t *g_18[3];
static int32_t g_29;
static uint16_t g_47;
static uint8_t g_62;
/* kx_set_globals sets g_67 to &g_18[1] and every g_66 entry to &g_67, so three dereferences of a
   g_66 entry reach g_19. */
static int32_t **g_67;
static int32_t ***g_66[3][1];
static int16_t g_91;
static uint32_t g_106;
static int32_t *g_156;
static uint32_t **g_166;
/* g_198 holds &g_66[0][0], and each g_197 entry holds &g_198, giving one more level over the same
   chain. */
static int32_t *** *g_198;
static int32_t *** **g_197[1][4];
static int32_t ****g_212[3][4];
static int16_t g_236;



/* Forward declarations let func_1 call func_2 and func_11 before their definitions. */
static uint8_t  func_1(void);
static int32_t  func_2(uint32_t  p_3, uint32_t  p_4, int32_t  p_5, int32_t  p_6);
static int16_t  func_11(uint32_t  p_12, int16_t  p_13);
static int32_t * func_14(uint32_t  p_15);




static uint8_t  func_1(void)
{ 
    int16_t l_10;
    int32_t *l_165;
    int32_t l_169;
    int32_t l_176;
    int32_t l_177;
    int32_t l_178;
    int32_t l_179;
    int32_t l_180;
    int32_t l_182;
    int32_t l_183;
    int32_t l_184;
    int32_t l_185;
    int32_t l_186[4][4];
    uint8_t l_190;
    int32_t ****l_200;
    int32_t *****l_199;
    int32_t *****l_211[3];
    int16_t l_213;
    uint32_t l_214;
    int32_t l_218;
    int16_t l_224;
    int32_t l_226;
    uint32_t l_240;
    int i, j;
    l_10 = (-1);
    l_165 = &g_19;
    l_169 = (-1);
    l_176 = 6;
    l_177 = 0x4F644B9F;
    l_178 = 0xC286E787;
    l_179 = 6;
    l_180 = 0x776ACFB1;
    l_182 = 0x1FD706CF;
    l_183 = 0x5673AC83;
    l_184 = 0x3B81CEEB;
    l_185 = (-4);
    l_186[0][0] = 0xDBC5227D;
    l_186[0][1] = 0xDBC5227D;
    l_186[0][2] = 1;
    l_186[0][3] = 0xDBC5227D;
    l_186[1][0] = 0xDBC5227D;
    l_186[1][1] = 5;
    l_186[1][2] = 5;
    l_186[1][3] = 0xDBC5227D;
    l_186[2][0] = 5;
    l_186[2][1] = 0xDBC5227D;
    l_186[2][2] = 5;
    l_186[2][3] = 5;
    l_186[3][0] = 0xDBC5227D;
    l_186[3][1] = 0xDBC5227D;
    l_186[3][2] = 1;
    l_186[3][3] = 0xDBC5227D;
    l_190 = 0xF4;
    l_200 = &g_66[0][0];
    l_199 = &l_200;
    l_213 = (-1);
    l_214 = 5U;
    l_218 = (-1);
    l_224 = (-1);
    l_226 = 0xA83041FB;
    l_240 = 0x1BAFF7DC;
    for (i = 0; i < 3; i++)
        l_211[i] = (void*)0;
    (*l_165) = func_2((safe_mul_func_int16_t_s_s(g_9, (l_10 , func_11(l_10, g_9)))), l_10, g_9, g_19);
    /* l_165 points at g_19, so the call above stores func_2's result there. With the start values,
       func_2 returns its third argument g_9 = 7, so g_19 becomes 7 and this branch is taken. */
    if ((*l_165))
    { 
        uint32_t ***l_167;
        l_167 = &g_166;
        (*l_167) = g_166;
    }
    else
    { 
        int32_t *l_168;
        int32_t *l_170;
        int32_t *l_171;
        int32_t *l_172;
        int32_t *l_173;
        int32_t *l_174;
        int32_t *l_175[4];
        int32_t l_181[4][4];
        uint8_t l_187;
        int i, j;
        l_168 = &g_19;
        l_170 = &g_19;
        l_171 = (void*)0;
        l_172 = &g_19;
        l_173 = &l_169;
        l_174 = &g_19;
        l_175[0] = (void*)0;
        l_175[1] = (void*)0;
        l_175[2] = (void*)0;
        l_175[3] = (void*)0;
        l_181[0][0] = 0xA783F819;
        l_181[0][1] = 0x1C8C171E;
        l_181[0][2] = 0x1C8C171E;
        l_181[0][3] = 0xA783F819;
        l_181[1][0] = 0x1C8C171E;
        l_181[1][1] = 0xA783F819;
        l_181[1][2] = (-3);
        l_181[1][3] = 0xA783F819;
        l_181[2][0] = 0xA783F819;
        l_181[2][1] = 0x077A8CD5;
        l_181[2][2] = (-3);
        l_181[2][3] = (-3);
        l_181[3][0] = 0x1C8C171E;
        l_181[3][1] = 0x1C8C171E;
        l_181[3][2] = 0xA783F819;
        l_181[3][3] = (-3);
        l_187 = 0x0B;
        l_187--;
        l_190--;
    }
    /* g_47-- passes the old value to safe_sub and leaves g_47 one lower. The same expression also
       writes g_106, g_212[2][1], l_213 and l_214. */
    l_214 |= (l_213 &= (safe_sub_func_int16_t_s_s((((((safe_mod_func_uint32_t_u_u((g_106 &= ((g_212[2][1] = (((g_197[0][0] != (l_199 = l_199)) , (((safe_mod_func_uint32_t_u_u((safe_sub_func_uint16_t_u_u((g_47--), (((safe_sub_func_int32_t_s_s((((0 ^ (0xB266 || (safe_mod_func_uint16_t_u_u(g_91, 0xF5E1)))) < 0xEAF4) && g_19), (*l_165))) & g_9) < 0xF255))), 0x98B66C8A)) >= g_19) && 0x08BF7B59)) , (*l_199))) == (void*)0)), (*l_165))) > (*l_165)) , &g_212[2][0]) == &g_198) , 0xD8B4), g_19)));
    for (l_190 = 0; (l_190 <= 2); l_190 += 1)
    { 
        int32_t l_219;
        uint32_t l_222;
        int32_t l_223;
        int32_t l_225;
        int32_t l_234;
        int32_t l_235;
        int32_t l_237;
        int32_t l_238;
        int32_t l_239;
        int32_t *l_244;
        l_219 = 1;
        l_222 = 4294967291U;
        l_223 = 0xDB667111;
        l_225 = 0;
        l_234 = 0x782215A0;
        l_235 = (-7);
        l_237 = 0xE88D637E;
        l_238 = 0x655EE233;
        l_239 = 0x88B1D5A4;
        l_244 = &g_19;
        l_226 ^= (~(l_225 ^= (((((g_19 != ((l_218 | (l_219 < (l_223 = (((safe_rshift_func_uint16_t_u_s(5U, 0)) | ((l_222 == l_222) ^ l_222)) ^ g_19)))) > 0xCB01B5B1)) == 0x999D4765) && l_223) != l_224) == l_222)));
        /* The global g_9 serves as this loop's counter; l_245 is 5, so the break ends the loop
           after its first pass with g_9 = 0, and each outer pass does the same. */
        for (g_9 = 0; (g_9 <= 2); g_9 += 1)
        { 
            int16_t l_228[4];
            int32_t l_229[3][1];
            uint8_t l_245;
            int i, j;
            l_228[0] = 0xA62E;
            l_228[1] = 0xA62E;
            l_228[2] = 0xA62E;
            l_228[3] = 0xA62E;
            l_245 = 5U;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_229[i][j] = 0x813B8E72;
            }
            /* l_176 is reused as a counter over 2, 1 and 0. Each pass increments l_240 and ORs the
               constant into g_19 through l_165, and repeating the OR changes nothing after the
               first. */
            for (l_176 = 2; (l_176 >= 0); l_176 -= 1)
            { 
                int32_t l_227;
                int32_t l_230;
                int32_t l_231;
                int32_t l_232;
                int32_t l_233[1][1];
                int32_t *l_243;
                int i, j;
                l_227 = 8;
                l_230 = 0xC4157435;
                l_231 = 0xECCFDFDA;
                l_232 = 0x903B3759;
                l_243 = (void*)0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_233[i][j] = (-4);
                }
                l_240++;
                l_244 = l_243;
                (*l_165) |= 0x136F6219;
            }
            if (l_245)
                break;
        }
    }
    /* g_62 is only read here; func_1 does not write it. */
    return g_62;
}



static int32_t  func_2(uint32_t  p_3, uint32_t  p_4, int32_t  p_5, int32_t  p_6)
{ 
    uint32_t l_54;
    uint16_t *l_55;
    int32_t **l_60;
    int32_t ***l_59;
    int32_t l_61;
    int32_t l_100;
    int32_t l_126;
    int32_t ** *l_141;
    int32_t ** **l_140;
    int32_t *l_164[3][3];
    int i, j;
    l_54 = 0x592E7BAA;
    l_55 = &g_47;
    l_60 = (void*)0;
    l_59 = &l_60;
    l_61 = (-1);
    l_100 = 0xBF70E0EE;
    l_126 = 1;
    l_141 = &g_67;
    l_140 = &l_141;
    l_164[0][0] = &l_61;
    l_164[0][1] = &l_61;
    l_164[0][2] = &l_61;
    l_164[1][0] = &l_61;
    l_164[1][1] = &l_61;
    l_164[1][2] = &l_61;
    l_164[2][0] = &l_61;
    l_164[2][1] = &l_61;
    l_164[2][2] = &l_61;
/* Target of the goto in the loop below, taken when g_29 is nonzero. */
lbl_69:
    if (g_29)
    { 
        int32_t *l_39[4];
        int32_t **l_40;
        uint16_t *l_46;
        uint16_t **l_56;
        int i;
        l_40 = &g_18[0];
        l_46 = &g_47;
        l_56 = &l_55;
        for (i = 0; i < 4; i++)
            l_39[i] = &g_19;
        g_62 &= (safe_mod_func_uint32_t_u_u(((((safe_rshift_func_int16_t_s_u(((safe_unary_minus_func_uint16_t_u((safe_rshift_func_uint16_t_u_u((((((safe_sub_func_uint32_t_u_u((l_39[1] != ((*l_40) = (void*)0)), (safe_rshift_func_int16_t_s_s((((safe_lshift_func_int16_t_s_s(((!((*l_46)++)) , (((g_19 = (((safe_sub_func_int16_t_s_s(l_54, (((*l_56) = l_55) == ((safe_lshift_func_uint16_t_u_u(p_6, l_54)) , &g_47)))) && p_5) ^ g_9)) < 0) , 0x4120)), p_6)) , p_4) >= g_9), 9)))) | 0x33BC) , l_59) == &l_60) ^ 1U), 1)))) < 0x1F73), 7)) , g_19) , p_5) <= g_9), l_61));
    }
    else
    { 
        int32_t ****l_68;
        l_68 = &g_66[2][0];
        /* g_66[2][0] receives g_66[0][0], which is &g_67 and never equals the local &l_60, so !
           gives 1. Shifting 1 right by p_5 (7 from func_1) gives 0, so l_61 stays -1. */
        l_61 |= (safe_rshift_func_int16_t_s_u((!(((*l_68) = g_66[0][0]) == &l_60)), p_5));
    }
lbl_138:
    /* The global g_9 counts 2, 1, 0; if no goto fires, the loop leaves it at -1. */
    for (g_9 = 2; (g_9 >= 0); g_9 -= 1)
    { 
        int32_t **l_72;
        uint16_t * l_88;
        uint32_t l_103;
        uint8_t l_113;
        int32_t l_120;
        l_72 = (void*)0;
        l_88 = (void*)0;
        l_103 = 0x2E80B3E5;
        l_113 = 248U;
        l_120 = 1;
        if (g_29)
            goto lbl_69;
    }
    /* 0U AND any value is 0, so control goes to the else branch. */
    if ((0U & (0x916A || g_106)))
    { 
        int32_t ****l_139;
        int32_t ** ***l_142;
        l_139 = &g_66[0][0];
        l_142 = &l_140;
        for (g_29 = 0; (g_29 != (-8)); --g_29)
        { 
            int32_t *l_137;
            l_137 = &l_61;
            (*g_67) = l_137;
            if (g_9)
                goto lbl_138;
        }
        p_5 &= (g_47 != (l_139 != ((*l_142) = l_140)));
    }
    else
    { 
        int32_t *l_155;
        uint32_t *l_159;
        uint32_t *l_160;
        int32_t l_161[1];
        uint32_t l_162;
        int16_t *l_163;
        int i;
        l_155 = &g_19;
        l_159 = &g_106;
        l_160 = &l_54;
        l_162 = 0xB3C507C2;
        l_163 = &g_91;
        for (i = 0; i < 1; i++)
            l_161[i] = 0xC975BB60;
        /* Stores made inside this expression: g_156 and l_155 become &g_19, a safe_add result goes
           to g_106, l_54 and l_161[0], and g_91 is written through l_163. The final comma then
           sets l_155 to l_164[2][1], which is &l_61. */
        l_155 = (((safe_div_func_uint32_t_u_u((((*l_163) = ((safe_lshift_func_uint16_t_u_u((((safe_sub_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(g_29, (p_4 > (((l_161[0] = ((*l_160) = ((*l_159) = (safe_add_func_int16_t_s_s((((**l_141) = (**l_141)) == (g_156 = l_155)), (((((safe_add_func_int32_t_s_s((((p_3 <= p_4) && 6U) ^ (*l_155)), p_3)) >= 0x38C22D3D) , g_9) && p_4) != p_3)))))) > g_9) < l_162)))), 0x07F5)), 0x1B41)) ^ p_4) , g_106), (*l_155))) > g_29)) < (*l_155)), g_19)) > 4U) , l_164[2][1]);
    }
    /* p_5 changes only in the branch guarded by 0U above, so the caller gets its third argument
       back. */
    return p_5;
}



static int16_t  func_11(uint32_t  p_12, int16_t  p_13)
{ 
    int32_t **l_25[1];
    int32_t **l_26;
    int32_t **l_27[4];
    int32_t **l_28;
    int i;
    l_26 = (void*)0;
    l_27[0] = &g_18[0];
    l_27[1] = &g_18[0];
    l_27[2] = &g_18[0];
    l_27[3] = &g_18[0];
    l_28 = &g_18[0];
    for (i = 0; i < 1; i++)
        l_25[i] = &g_18[1];
    (*l_28) = func_14(g_9);
    /* g_18[0] has just been set from func_14; the result is p_12 converted to int16_t, and p_13
       has no effect on it. */
    return p_12;
}



static int32_t * func_14(uint32_t  p_15)
{ 
    uint32_t l_21;
    int32_t **l_23;
    int32_t ***l_24;
    l_21 = 0x15466BC6;
    l_23 = &g_18[0];
    l_24 = &l_23;
    for (p_15 = (-12); (p_15 == 13); p_15++)
    { 
        int32_t *l_20[1];
        int32_t * l_22;
        int i;
        l_22 = &g_19;
        for (i = 0; i < 1; i++)
            l_20[i] = &g_19;
        l_21 = ((void*)0 != g_18[0]);
        return l_22;
    }
    (*l_24) = l_23;
    /* Both returns give &g_19, so func_11 always stores &g_19 in g_18[0]. */
    return &g_19;
}





/* Gives every global its start value and builds the pointer chain g_198 → g_66[0][0] → g_67 →
   g_18[1] → g_19; it must run before func_1. */
static void kx_set_globals(void)
{
    g_9 = 7;
    g_19 = (-8);
    g_18[0] = &g_19;
    g_18[1] = &g_19;
    g_18[2] = &g_19;
    g_29 = 0;
    g_47 = 65533U;
    g_62 = 0x62;
    g_67 = &g_18[1];
    g_66[0][0] = &g_67;
    g_66[1][0] = &g_67;
    g_66[2][0] = &g_67;
    g_91 = 0;
    g_106 = 0xC0CAA660;
    g_156 = (void*)0;
    g_166 = (void*)0;
    g_198 = &g_66[0][0];
    g_197[0][0] = &g_198;
    g_197[0][1] = &g_198;
    g_197[0][2] = &g_198;
    g_197[0][3] = &g_198;
    g_212[0][0] = &g_66[0][0];
    g_212[0][1] = &g_66[0][0];
    g_212[0][2] = &g_66[0][0];
    g_212[0][3] = &g_66[0][0];
    g_212[1][0] = &g_66[0][0];
    g_212[1][1] = &g_66[0][0];
    g_212[1][2] = &g_66[0][0];
    g_212[1][3] = &g_66[0][0];
    g_212[2][0] = &g_66[0][0];
    g_212[2][1] = &g_66[0][0];
    g_212[2][2] = &g_66[0][0];
    g_212[2][3] = &g_66[0][0];
    g_236 = 1;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Order matters: globals are set first, stdout is redirected before any printf, and the table
       and register exist before the first transparent_crc. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Each global is converted to uint32_t before hashing, so a negative value such as -8 enters
       as 0xFFFFFFF8. */
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_106, "g_106", print_hash_value);
    transparent_crc(g_236, "g_236", print_hash_value);
    /* XORing with all ones complements the running register to give the final checksum. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
