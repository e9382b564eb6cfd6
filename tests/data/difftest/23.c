/* csmith seed 23, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 reports the transmit data register empty, then writes one character; it
   reports success for every character. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each character through kx_putc; platform_main_begin points
   stdout at it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without __AVR__ no standard header is included, so the fixed-width names are defined here from
   the basic types, and their widths follow the host's int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One entry per byte value, filled by crc32_gentab before any crc32_byte call reads it. */
uint32_t crc32_tab[256];
/* Running CRC register; it is all ones after crc32_gentab, and main xors it with all ones once
   more before printing. */
uint32_t crc32_context;

/* Entry i is byte i after eight steps that shift right and xor the constant when the dropped bit
   was 1; for i = 0 no bit is ever set, so crc32_tab[0] is 0. Setting the register to all ones also
   resets any CRC in progress, so this must run before the first crc32_byte. */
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
    /* The low byte of the register xored with b selects the table entry, and the register shifted
       down one byte is xored with it; on the first call with b = 0 the index is 0xFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in low byte first, and only val affects the CRC, so changing this order or the
       order of calls in main changes the printed checksum. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Only the transmitter is enabled; this must run before the first printf, or output would not
       reach kx_putc. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* crc arrives already xored with all ones by main. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, no interrupt can wake the core from sleep, so execution stops
       here. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave [-32768, 32767]. The limit is tested without
   overflowing: for 32000 + 1000, 32000 > 32767 - 1000 = 31767, so 32000 comes back. */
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

/* No guard: unsigned addition wraps, and the sum is converted to the return type. */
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
    /* Division by zero, and -32768 / -1, whose quotient 32768 is out of range, both return si1. */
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
    /* A negative left, a negative count or a count of 16 or more returns left. Otherwise left must
       not exceed 32767 >> right: 0x4000 << 2 is refused because 16384 > 8191. */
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
    /* Same rule for unsigned values against 65535: 0x8000 << 1 is refused because 32768 > 32767. */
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

/* Same guards as division; x % 0 returns x. */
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

/* Checks each sign pair by dividing the limit instead of multiplying. For 200 * 200, 200 > 32767 /
   200 = 163, so 200 is returned. A product with si1 = 0 passes every test and yields 0. */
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

/* No guard; the product of the widened operands is converted to the return type. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left is returned as is, so -1 shifted right by 3 yields -1, not the
       arithmetic-shift result. */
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

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* A negative si2 makes the difference grow, so it is refused above 2147483647 + si2: si1 =
       2147483647, si2 = -1 returns 2147483647. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    /* The most negative value is returned unchanged, since its negation is out of range. */
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








static int32_t g_11;
static uint16_t g_24;
static int32_t g_26;
/* Points at g_26 after kx_set_globals; func_13 points it at g_26 again, and both func_13 and
   func_19 read g_26 through it. */
static int32_t *g_25;
static int16_t g_45;
static int16_t g_47;
static int16_t g_50;
static uint8_t g_55;
static uint16_t **g_64[2][1];
static uint16_t g_94;
static int32_t g_120;
static uint16_t g_127[4][1];
static uint32_t g_134[2][4];
static uint16_t g_147;
static uint16_t g_153;
static uint32_t g_171;
static uint32_t g_173;
static uint32_t g_180;
static uint32_t g_182[2][4];
static int32_t g_221;
static uint16_t g_223;



/* Declared ahead because each function calls ones defined below it. */
static int32_t  func_1(void);
static int32_t * func_2(uint32_t  p_3, int16_t  p_4);
static int32_t  func_13(int16_t  p_14, uint16_t  p_15);
static int16_t  func_19(int16_t  p_20, uint32_t  p_21, uint32_t  p_22);




/* Calls func_2 with 65526 for both parameters, keeps the returned pointer in l_245, and returns
   g_153 as func_2 left it; main ignores the result. */
static int32_t  func_1(void)
{ 
    uint16_t l_5;
    int32_t **l_243;
    int32_t *l_245;
    int32_t **l_244;
    l_5 = 65526U;
    l_243 = (void*)0;
    l_245 = &g_26;
    l_244 = &l_245;
    (*l_244) = func_2(l_5, l_5);
    return g_153;
}



static int32_t * func_2(uint32_t  p_3, int16_t  p_4)
{ 
    int32_t *l_10;
    int32_t l_16;
    int32_t *l_152[4][3];
    uint32_t l_222;
    int i, j;
    l_10 = &g_11;
    l_16 = 1;
    l_152[0][0] = &g_26;
    l_152[0][1] = &g_26;
    l_152[0][2] = &g_26;
    l_152[1][0] = &g_26;
    l_152[1][1] = &g_26;
    l_152[1][2] = &g_26;
    l_152[2][0] = &g_26;
    l_152[2][1] = &g_26;
    l_152[2][2] = &g_26;
    l_152[3][0] = &g_26;
    l_152[3][1] = &g_26;
    l_152[3][2] = &g_26;
    l_222 = 6U;
    /* func_19 runs first. Its result is ORed with l_16 = 1, so the || is 1, and 1 > 0xAA747B88 is
       false: g_153 becomes 0 whatever func_19 returns. g_11 is set through l_10, and g_221 becomes
       whether func_13's result is at most g_120. p_3 becomes a 0/1 comparison, and its remainder
       modulo 0x937E0F49 is itself, so g_223 changes in its lowest bit at most. */
    g_223 ^= (safe_mod_func_uint32_t_u_u((p_3 = ((safe_mul_func_int16_t_s_s((((*l_10) = 0xA9D69236) | (!((g_221 = (func_13(l_16, ((safe_rshift_func_uint16_t_u_u(p_4, ((g_153 = ((func_19((p_4 != ((safe_unary_minus_func_int32_t_s(0x99220C43)) , g_24)), g_24, p_4) || l_16) > 0xAA747B88)) & 0xD2E0C58D))) | g_147)) <= g_120)) || 0xB9EDBE4F))), l_222)) > p_4)), 0x937E0F49));
    /* 0 > 14 is false, so the body is skipped and l_16 ends at 0. */
    for (l_16 = 0; (l_16 > 14); l_16 = safe_add_func_int16_t_s_s(l_16, 2))
    { 
        int32_t l_239[1];
        int i;
        for (i = 0; i < 1; i++)
            l_239[i] = 2;
        for (g_50 = 3; (g_50 != 25); g_50 = safe_add_func_uint16_t_u_u(g_50, 1))
        { 
            int16_t l_238;
            l_238 = 0x3A75;
            g_26 = (-1);
            (*l_10) = ((safe_add_func_int16_t_s_s(1, 0x1B27)) & (((safe_lshift_func_uint16_t_u_s(((&g_25 == &g_25) < (safe_mod_func_uint16_t_u_u(((safe_div_func_uint32_t_u_u(((safe_mul_func_uint16_t_u_u(p_4, g_221)) , p_3), l_238)) , p_3), 65535U))), l_239[0])) || l_239[0]) < p_4));
        }
    }
    /* Only the initialisation has an effect: g_24 becomes 0, and 0 > 56 is false, so g_11 keeps
       the value set in the first statement. */
    for (g_24 = 0; (g_24 > 56); g_24 = safe_add_func_int32_t_s_s(g_24, 4))
    { 
        uint8_t l_242;
        l_242 = 0x3F;
        (*l_10) = l_242;
    }
    /* Every entry of l_152 holds &g_26, so the caller gets the address of g_26. */
    return l_152[2][1];
}



/* Returns 2 from l_220 when p_15 is nonzero, because the break leaves the one-pass outer loop.
   Otherwise it reaches the return inside the second g_45 loop. */
static int32_t  func_13(int16_t  p_14, uint16_t  p_15)
{ 
    int32_t * l_154[3][3];
    int32_t *l_156;
    int32_t **l_155[2];
    int32_t **l_157;
    uint16_t * **l_158;
    uint16_t * ***l_159;
    uint8_t l_220;
    int i, j;
    l_154[0][0] = &g_26;
    l_154[0][1] = &g_26;
    l_154[0][2] = &g_26;
    l_154[1][0] = &g_26;
    l_154[1][1] = &g_26;
    l_154[1][2] = &g_26;
    l_154[2][0] = &g_26;
    l_154[2][1] = &g_26;
    l_154[2][2] = &g_26;
    l_156 = &g_26;
    l_157 = &l_156;
    l_158 = (void*)0;
    l_159 = &l_158;
    l_220 = 2U;
    for (i = 0; i < 2; i++)
        l_155[i] = &l_156;
    (*l_157) = l_154[1][0];
    (*l_159) = l_158;
    /* Overwrites g_147 with 0; the body breaks or returns during the first pass, so g_147 is still
       0 on exit. */
    for (g_147 = 0; (g_147 <= 0); g_147 += 1)
    { 
        int32_t *l_162;
        uint32_t *l_166;
        uint32_t *l_169;
        uint32_t *l_170;
        uint32_t *l_172;
        uint16_t *l_178;
        uint32_t *l_179;
        int16_t *l_181;
        l_162 = &g_26;
        l_166 = &g_134[0][3];
        l_169 = (void*)0;
        l_170 = &g_171;
        l_172 = &g_173;
        l_178 = &g_127[0][0];
        l_179 = &g_180;
        l_181 = &g_45;
        /* Through the local pointers this increments g_134[0][3], ORs it into g_171 and that into
           g_173, xors g_180, and assigns g_127[0][0] and g_45. Only the final 0/1 comparison is
           ORed into g_182[1][2]. */
        g_182[1][2] |= (0x9428FE1C <= (safe_lshift_func_uint16_t_u_s((((void*)0 == l_162) ^ (safe_rshift_func_int16_t_s_s(((*l_181) = (+(((((((*l_172) |= ((*l_170) |= (++(*l_166)))) <= ((safe_sub_func_uint32_t_u_u(((*l_179) ^= (65535U | (~(((((*l_178) = (~((((-1) == p_15) & 0x89F2) ^ (*l_162)))) && p_15) <= (-1)) , p_15)))), 0x96885830)) , g_47)) , &l_155[1]) != &l_155[0]) < 0x0FAF1016) , 0x38F8E0B2))), 6))), 2)));
        (**l_157) = ((safe_mod_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_u((&p_15 != ((safe_div_func_int16_t_s_s(g_134[0][3], 0x5548)) , &p_15)), (safe_lshift_func_uint16_t_u_s((g_127[0][0] || g_182[1][2]), (*l_162))))) == 0xF3A628D8), p_14)) | (*g_25));
        /* A nonzero p_15 ends the outer loop here, before g_55 or g_25 is touched. */
        if (p_15)
            break;
        for (g_55 = 0; (g_55 <= 0); g_55 += 1)
        { 
            uint16_t ***l_201;
            int32_t l_203;
            int32_t l_211;
            int32_t l_213;
            uint32_t *l_219;
            l_201 = (void*)0;
            l_203 = 0;
            l_211 = 0x87B0A632;
            l_213 = 0;
            l_219 = (void*)0;
            /* Leaves g_25 and l_162 pointing at g_26 and g_45 at 2; the next loop header resets
               g_45. */
            for (g_45 = 0; (g_45 <= 1); g_45 += 1)
            { 
                g_25 = (l_162 = &g_26);
            }
            for (g_45 = 0; (g_45 <= 0); g_45 += 1)
            { 
                int i, j;
                /* With g_147 = 0 this reads g_127[2][0]. Only g_127[0][0] is written above, so the
                   value is kx_set_globals' 1. */
                return g_127[(g_147 + 2)][g_147];
            }
            for (g_50 = 0; (g_50 <= 0); g_50 += 1)
            { 
                uint16_t ***l_200;
                uint16_t ****l_199;
                uint16_t *l_202;
                int32_t l_208[2][3];
                int16_t *l_212;
                int16_t l_216;
                int i, j;
                l_200 = &g_64[1][0];
                l_199 = &l_200;
                l_202 = &g_24;
                l_208[0][0] = 0xD9FE2B2F;
                l_208[0][1] = 0xD9FE2B2F;
                l_208[0][2] = 0xD9FE2B2F;
                l_208[1][0] = 0x2ED61E01;
                l_208[1][1] = 0x2ED61E01;
                l_208[1][2] = 0x2ED61E01;
                l_212 = &g_47;
                l_216 = (-7);
                /* g_55 + 3 selects row 3 of g_127, the last row; this also stores into g_24 and
                   g_64[0][0] through l_202 and l_199. */
                g_26 = ((g_127[(g_55 + 3)][g_50] < (safe_mul_func_int16_t_s_s(((safe_add_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(0xB0AB, ((*l_202) = (safe_add_func_uint16_t_u_u((*l_162), ((*l_162) ^ (((*l_199) = &g_64[0][0]) != l_201))))))), l_203)) != p_14), 0x3EFA))) , (*l_162));
                l_213 ^= ((safe_mul_func_int16_t_s_s(((*l_212) = ((*l_181) ^= ((((((safe_lshift_func_uint16_t_u_s(1U, (g_127[(g_55 + 3)][g_50] <= (l_208[1][2] = ((**l_157) = l_203))))) & ((((++(*l_172)) >= p_15) , &p_15) == &p_15)) & l_211) && 1) > 0x964D273E) , 0x67DC))), g_127[0][0])) && g_153);
                (*l_162) &= ((safe_add_func_uint32_t_u_u((&g_45 == ((((l_216 || (safe_rshift_func_uint16_t_u_s(((l_219 == l_219) , ((*l_178) = ((g_24 , l_211) <= p_14))), l_213))) & 0x32F5) , p_14) , &g_47)), p_14)) >= p_15);
                /* A nonzero p_14 leaves the g_50 loop after one pass. */
                if (p_14)
                    break;
            }
        }
    }
    return l_220;
}



/* Decrements g_24 in its first test, sets p_21 to 0, then restarts g_24 at 0 in the main loop.
   That loop decrements g_55 while l_27 is null and stops on the first pass when p_22 is nonzero.
   It returns g_120 converted to int16_t. */
static int16_t  func_19(int16_t  p_20, uint32_t  p_21, uint32_t  p_22)
{ 
    uint16_t *l_27;
    uint16_t *l_28;
    int32_t l_33;
    int32_t l_46;
    int32_t l_48;
    int32_t l_49;
    int32_t l_52;
    int32_t l_53;
    int32_t *l_124[1][1];
    int32_t **l_123[3];
    int32_t ***l_122;
    int i, j;
    l_27 = (void*)0;
    l_28 = &g_24;
    l_33 = 7;
    l_46 = 0x4633BE61;
    l_48 = 8;
    l_49 = 0xB430F0C8;
    l_52 = 0x9C24175C;
    l_53 = 0xEF7B6068;
    l_122 = &l_123[0];
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_124[i][j] = &l_46;
    }
    for (i = 0; i < 3; i++)
        l_123[i] = &l_124[0][0];
    /* The outer comma makes the condition's value l_33 (7), so the then-branch is taken. The left
       part runs only for its side effect, the decrement of g_24 through l_28. */
    if (((((((void*)0 != g_25) , ((*l_28)--)) != (safe_div_func_uint16_t_u_u(l_33, ((0xA4F2 & (g_26 , p_21)) , l_33)))) >= g_26) , l_33))
    { 
        /* p_21 becomes 0, and 0 == 60 is false, so the body is skipped. */
        for (p_21 = 0; (p_21 == 60); p_21 = safe_add_func_uint32_t_u_u(p_21, 7))
        { 
            int32_t *l_36;
            l_36 = &g_26;
            (*l_36) |= (((p_22 , &g_26) == &l_33) & g_24);
            (*l_36) = (*g_25);
        }
    }
    else
    { 
        return p_21;
    }
    /* Restarts g_24 at 0. With p_22 nonzero, as func_2's call passes p_4 = 65526, the break at the
       end leaves g_24 at 0. */
    for (g_24 = 0; (g_24 <= 60); g_24++)
    { 
        uint16_t **l_39;
        int32_t l_42;
        int32_t l_51;
        int32_t l_54;
        int16_t l_126;
        int16_t l_129[1][4];
        int32_t l_133;
        int i, j;
        l_39 = &l_27;
        l_42 = 0;
        l_51 = 0xB6322A57;
        l_54 = 0x64A9B53A;
        l_126 = 0xDAE9;
        l_129[0][0] = 2;
        l_129[0][1] = 2;
        l_129[0][2] = 2;
        l_129[0][3] = 2;
        l_133 = (-8);
        /* l_27 is only ever assigned null in this function, so the comparison holds and the first
           branch runs. */
        if ((((*l_39) = l_27) == (void*)0))
        { 
            int32_t *l_40;
            int32_t *l_41;
            int32_t *l_43;
            int32_t *l_44[2][2];
            int i, j;
            l_40 = (void*)0;
            l_41 = &g_26;
            l_43 = &l_42;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 2; j++)
                    l_44[i][j] = &l_33;
            }
            /* Decrements g_55 once per pass; a wrap from 0 goes to 255. */
            --g_55;
        }
        else
        { 
            uint16_t **l_65;
            int32_t l_92;
            uint16_t *l_93;
            l_65 = (void*)0;
            l_92 = 0;
            l_93 = &g_94;
            /* Runs 16 times, for l_42 = 10 through 25. l_51 is nonzero, so the continue is taken
               each time, but it is already the last statement. */
            for (l_42 = 10; (l_42 < 26); l_42 = safe_add_func_int32_t_s_s(l_42, 1))
            { 
                uint16_t l_62;
                int32_t *l_63;
                int32_t *l_66;
                l_62 = 0x4886;
                l_63 = &l_48;
                l_66 = &l_49;
                (*l_63) |= (safe_add_func_int32_t_s_s(l_62, (l_54 &= g_55)));
                (*l_66) ^= (p_21 , ((*l_63) = (g_64[1][0] != (l_65 = g_64[0][0]))));
                if (l_51)
                    continue;
            }
            /* Each helper returns its first operand when its operation would be undefined, so the
               chain stays defined for any values of p_20, p_21 and p_22. */
            g_26 ^= (safe_mul_func_uint16_t_u_u((safe_add_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u((safe_div_func_int32_t_s_s(((safe_lshift_func_int16_t_s_u((safe_mul_func_uint16_t_u_u(((*l_93) |= ((9 & (+(((safe_sub_func_int32_t_s_s((safe_lshift_func_uint16_t_u_s((((safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((-1), p_22)), (l_33 = p_21))) != (safe_lshift_func_int16_t_s_s((safe_mod_func_int32_t_s_s(((l_54 , l_53) <= l_92), g_45)), 4))) <= 0xE3FD), l_92)), 0x56AB6569)) != g_24) ^ l_54))) != (-5))), (-1))), l_92)) >= 0x3A94), 0x023C0783)), 0)), p_20)), p_22));
        }
        if (p_22)
            break;
    }
    /* g_120 is 0x5ECB2B9D from kx_set_globals, and nothing in this function writes it. */
    return g_120;
}





/* Assigns every g_ global at run time. main calls it first, so each run of func_1 starts from the
   same state. crc32_tab and crc32_context are set by crc32_gentab instead. */
static void kx_set_globals(void)
{
    g_11 = 0x815CBCEF;
    g_24 = 0xFD52;
    g_26 = 0x19820B27;
    g_25 = &g_26;
    g_45 = 0x5839;
    g_47 = 0x5718;
    g_50 = 0xF47D;
    g_55 = 0x47;
    g_64[0][0] = (void*)0;
    g_64[1][0] = (void*)0;
    g_94 = 65532U;
    g_120 = 0x5ECB2B9D;
    g_127[0][0] = 1U;
    g_127[1][0] = 65535U;
    g_127[2][0] = 1U;
    g_127[3][0] = 65535U;
    g_134[0][0] = 1U;
    g_134[0][1] = 1U;
    g_134[0][2] = 1U;
    g_134[0][3] = 1U;
    g_134[1][0] = 1U;
    g_134[1][1] = 1U;
    g_134[1][2] = 1U;
    g_134[1][3] = 1U;
    g_147 = 0xED7C;
    g_153 = 65535U;
    g_171 = 0x5D52F851;
    g_173 = 0U;
    g_180 = 1U;
    g_182[0][0] = 6U;
    g_182[0][1] = 6U;
    g_182[0][2] = 6U;
    g_182[0][3] = 6U;
    g_182[1][0] = 6U;
    g_182[1][1] = 6U;
    g_182[1][2] = 6U;
    g_182[1][3] = 6U;
    g_221 = 0xDC4C0474;
    g_223 = 0x01AF;
}

/* Order matters: globals first, then output, then the CRC table (which also resets the register),
   then func_1, then the fold. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Globals are folded in a fixed order, arrays row by row. The pointers g_25 and g_64 are not
       folded. */
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_24, "g_24", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_120, "g_120", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_127[i][j], "g_127[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_134[i][j], "g_134[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_147, "g_147", print_hash_value);
    transparent_crc(g_153, "g_153", print_hash_value);
    transparent_crc(g_171, "g_171", print_hash_value);
    transparent_crc(g_173, "g_173", print_hash_value);
    transparent_crc(g_180, "g_180", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_182[i][j], "g_182[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_221, "g_221", print_hash_value);
    transparent_crc(g_223, "g_223", print_hash_value);
    /* The final xor with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
