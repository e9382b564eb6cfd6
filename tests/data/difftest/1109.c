/* csmith seed 1109, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits until the UDRE0 bit in UCSR0A shows the transmit data register is empty, then writes the
   byte to UDR0. Returning 0 tells stdio the character was accepted. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream that sends each output character through kx_putc. printf reaches the
   serial port only after platform_main_begin makes this stream stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* These typedefs are used when the AVR headers are not included, so the rest of the program can
   use the same fixed-width type names on both builds. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab. Entry i is the CRC remainder of the single byte i, so crc32_byte can
   handle a whole byte with one lookup instead of eight shift steps. */
uint32_t crc32_tab[256];
/* Running CRC state shared by crc32_byte and transparent_crc. crc32_gentab sets it to all ones,
   and main inverts it before printing. */
uint32_t crc32_context;

/* Must run before the first crc32_byte call, because it builds the table and also resets the
   running state. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Each of the eight passes shifts out one bit. When that bit is 1, the constant is XORed
           in, which gives the bit-reflected remainder of byte i. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Starting from all ones means leading zero bytes still change the checksum. With a zero
       start, a zero byte would look up entry 0, which is 0. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds in one byte. The low byte of (state XOR b) selects a table entry, and that entry is
       XORed with the state shifted right by 8. The mask clears the top byte even when unsigned
       long is wider than 32 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Adds val to the running CRC as four bytes, least significant first. vname and flag are not read,
   so only the values and the order of the calls affect the result. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the USART transmitter and points stdout at kx_out. On other hosts it does
   nothing, and printf goes to the normal stdout. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. On AVR it then disables interrupts and enters sleep mode, so
   the program halts after the line is sent. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Like the other signed safe_ helpers, this returns the first operand unchanged when the exact
   result would not fit. The test runs before adding: for si1 = 30000 and si2 = 5000, 30000 > 32767
   - 5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule as the 16-bit add, with 32-bit limits. Writing the minimum as -2147483647L-1L keeps
   every constant within the range of long. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps rather than overflows, so no test is needed. The return converts the sum
   to uint16_t, so 65535 + 2 gives 1. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or the minimum value divided by -1 (whose quotient 32768 does not fit), returns
   si1 unchanged. */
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

/* Returns left unchanged for a negative value, a negative count, or a count of 16 or more. The
   second test keeps the result within 32767: for right = 4, 32767 >> 4 = 2047, so 2048 is returned
   as is, while 2047 becomes 32752. */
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

/* Returns left unshifted when a set bit would move past bit 15. For example, with right = 8 only
   values up to 255 are shifted. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Uses the same guards as division. The remainder of the minimum value by -1 is excluded because %
   overflows there just as the quotient does. */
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

/* Chooses an overflow test by the signs of the operands, using division, so the product is formed
   only when it fits. For 200 * 200: 32767 / 200 = 163, and 200 > 163, so 200 is returned. */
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

int32_t safe_mul_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 2147483647L / si2) return si1; }
        else { if (si2 < (-2147483647L-1L) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-2147483647L-1L) / si2) return si1; }
        else { if (si1 != 0 && si2 < 2147483647L / si1) return si1; }
    }
    return si1 * si2;
}

/* Widens both operands to unsigned int before multiplying, so the product is taken unsigned. The
   return keeps its low 16 bits. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

uint32_t safe_mul_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return (unsigned long)si1 * (unsigned long)si2;
}

/* Negative values are returned unshifted, so only non-negative values are shifted right, and the
   result never depends on how signed shifts fill bits. */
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

/* Tests before subtracting. When si2 is negative, the result overflows if si1 > 32767 + si2: for
   si1 = 30000 and si2 = -5000, 27767 < 30000, so 30000 is returned. */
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

/* The unsigned difference wraps. For example, 1 - 2 becomes 65535 after conversion to uint16_t. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negating the minimum value would give 32768, which does not fit, so that single input is
   returned unchanged. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* The globals below are read and written by func_1 and its callees. kx_set_globals gives each one
   its starting value, and main folds them into the checksum in a fixed order. */
static int32_t g_2;
static int32_t g_18;
static int32_t g_36;
static int32_t g_39[2];
static int32_t g_42;
static uint16_t g_65;
static uint32_t g_72;
/* Slots that func_1 points at g_39 or g_36. The pointer-to-pointers l_209, l_168 and g_208 write
   through or into these slots. */
static int32_t *g_85[3];
static uint32_t g_114[1];
static uint32_t g_117;
static int16_t g_144;
static uint8_t g_180;
static uint8_t g_194;
static int32_t **g_208;
static int32_t g_216;



static int16_t  func_1(void);
static uint16_t  func_9(int16_t  p_10, int32_t  p_11);
static int32_t  func_13(int32_t  p_14);
static int32_t  func_21(int16_t  p_22);




/* Runs nested loops that reuse globals (g_2, g_18, g_144, g_117) as loop counters, and leaves at
   the first return it reaches. main discards the returned value, so only the globals it changes
   affect the printed checksum. */
static int16_t  func_1(void)
{ 
    uint8_t l_74;
    int32_t l_99;
    uint32_t l_147[4][1];
    int16_t *l_158;
    int16_t l_159;
    int32_t l_162[2][4];
    int16_t l_164;
    int32_t l_176[1];
    int32_t **l_209;
    uint16_t l_224;
    int i, j;
    l_74 = 1U;
    l_99 = (-9);
    l_158 = &g_144;
    l_159 = (-7);
    l_162[0][0] = (-1);
    l_162[0][1] = 0xDC010D9D;
    l_162[0][2] = (-1);
    l_162[0][3] = (-1);
    l_162[1][0] = 0xDC010D9D;
    l_162[1][1] = 0xDC010D9D;
    l_162[1][2] = (-2);
    l_162[1][3] = 0xDC010D9D;
    l_164 = 0x6CA0;
    /* l_209 aliases g_85[2], so every later store through *l_209 replaces that global pointer. */
    l_209 = &g_85[2];
    l_224 = 0xE8B1;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_147[i][j] = 0x405526E2;
    }
    for (i = 0; i < 1; i++)
        l_176[i] = (-1);
    /* Using g_2 as the counter overwrites the value kx_set_globals gave it before the first test
       runs. */
    for (g_2 = 0; (g_2 > (-16)); --g_2)
    { 
        uint8_t l_73;
        int32_t l_78[3];
        int32_t *l_92;
        uint32_t *l_94;
        uint32_t l_142[1][3];
        int32_t l_161;
        int32_t l_163;
        int i, j;
        l_73 = 0x52;
        l_92 = &g_39[0];
        l_94 = &g_72;
        l_161 = 0x16CC9F89;
        l_163 = 0x0A79C207;
        for (i = 0; i < 3; i++)
            l_78[i] = 1;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_142[i][j] = 0xC1CA5095;
        }
        if ((g_2 ^ g_2))
        { 
            uint32_t l_12;
            uint32_t *l_71[4][4];
            int32_t *l_77;
            uint16_t l_93;
            int i, j;
            l_12 = 0x31D8B9DB;
            l_77 = &g_39[1];
            l_93 = 1U;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 4; j++)
                    l_71[i][j] = &g_72;
            }
            /* Operands are evaluated in C order. If func_13 returns nonzero, || skips the unary
               minus and its store into l_73. The product is stored into g_39[1] through l_77
               before the modulo reads it. */
            if ((safe_mod_func_int32_t_s_s(((*l_77) = (safe_mul_func_uint16_t_u_u((func_9(l_12, (func_13(l_12) || (safe_unary_minus_func_int16_t_s(((l_73 = (((safe_rshift_func_uint16_t_u_u(l_12, 9)) , (g_36 | g_39[0])) || 0x233D)) != l_74))))) > 0x2841), l_12))), l_78[0])))
            { 
                int32_t *l_83;
                l_83 = &g_18;
                (*l_83) &= ((safe_unary_minus_func_int16_t_s(g_39[0])) ^ (!0x13E0));
                return g_18;
            }
            else
            { 
                int32_t **l_84[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_84[i] = &l_77;
                g_85[1] = &g_39[0];
                (*l_77) &= (safe_mul_func_int16_t_s_s(((safe_add_func_uint32_t_u_u((--g_72), (g_85[1] != (void*)0))) , ((((l_92 != (l_93 , &g_18)) , (void*)0) == l_94) <= l_74)), g_36));
                l_99 = (g_39[0] , (safe_div_func_uint16_t_u_u((*l_77), (safe_rshift_func_uint16_t_u_u((((*l_92) , &l_77) != &l_77), (*l_77))))));
            }
            for (l_73 = (-23); (l_73 <= 47); l_73 = safe_add_func_int32_t_s_s(l_73, 1))
            { 
                return g_39[0];
            }
            return l_74;
        }
        else
        { 
            uint32_t *l_113;
            int32_t l_115;
            int32_t **l_118;
            int32_t *l_146;
            l_113 = &g_114[0];
            l_115 = 0xB3B5FD34;
            l_118 = (void*)0;
            l_146 = &g_36;
            /* g_18 is the counter, starting at -7. The body ends with return g_72, so on entry the
               body runs once, g_18 stays -7, and g_72 becomes func_1's result. */
            for (g_18 = (-7); (g_18 <= 9); ++g_18)
            { 
                uint32_t *l_110;
                uint32_t *l_116[2];
                int32_t *l_119;
                int16_t *l_143;
                uint8_t l_145;
                int i;
                l_110 = (void*)0;
                l_119 = &l_99;
                l_143 = &g_144;
                l_145 = 0x0C;
                for (i = 0; i < 2; i++)
                    l_116[i] = &g_117;
                (*l_119) ^= (safe_lshift_func_int16_t_s_s((((g_117 |= (((*l_92) && (safe_rshift_func_int16_t_s_u((((safe_lshift_func_int16_t_s_u(((--g_72) | g_65), ((((l_113 == (void*)0) , l_110) == (void*)0) == 0U))) ^ l_115) , g_18), 12))) != g_114[0])) , &g_85[0]) != l_118), 8));
                (*l_92) = (safe_mod_func_uint32_t_u_u((safe_mod_func_uint32_t_u_u((~(safe_rshift_func_int16_t_s_u(((*l_143) &= ((safe_div_func_uint32_t_u_u((((safe_lshift_func_uint16_t_u_s(g_114[0], 4)) || (~(safe_add_func_int32_t_s_s(((safe_mul_func_int16_t_s_s((safe_div_func_uint32_t_u_u(((safe_add_func_uint16_t_u_u((((safe_mul_func_uint32_t_u_u(0x9CA31E37, ((&g_85[1] != &g_85[1]) != g_18))) == l_74) == (*l_119)), l_142[0][0])) | g_39[0]), l_115)), 1U)) != 0x70E5), 0x3944318F)))) || 0x9FC3), (*l_119))) == (*l_119))), 0))), l_145)), 4294967289U));
                return g_72;
            }
            l_146 = &g_42;
            if (l_147[3][0])
                continue;
        }
        /* g_144 becomes the counter, and any pass through the body returns g_42. */
        for (g_144 = 0; (g_144 <= 18); g_144 = safe_add_func_int16_t_s_s(g_144, 2))
        { 
            return g_42;
        }
        if ((safe_rshift_func_int16_t_s_s(l_99, (safe_mul_func_int16_t_s_s(((((safe_sub_func_int32_t_s_s((g_2 & l_147[3][0]), (safe_rshift_func_uint16_t_u_u(((void*)0 == l_158), 6)))) <= 4294967295U) < 65526U) <= g_144), l_159)))))
        { 
            int32_t *l_160[4];
            uint16_t l_165;
            int i;
            l_160[0] = &g_18;
            l_160[1] = &g_18;
            l_160[2] = &g_18;
            l_160[3] = &g_18;
            l_165 = 0x6E5E;
            l_165++;
        }
        else
        { 
            int32_t **l_168;
            int32_t **l_169;
            l_168 = &g_85[0];
            l_169 = &l_92;
            (*l_169) = ((*l_168) = &g_39[0]);
            (*l_92) = (*l_92);
        }
    }
    /* g_117 is unsigned, so -3 is stored as 4294967293 for a 32-bit unsigned long, and the bound
       14 is compared against that value. */
    for (g_117 = (-3); (g_117 < 14); g_117 = safe_add_func_uint32_t_u_u(g_117, 4))
    { 
        int32_t l_183;
        uint32_t *l_192;
        int32_t l_193;
        int32_t *l_213;
        int32_t **l_212[3];
        int32_t ***l_214;
        int32_t *l_215;
        uint32_t *l_217[2][4];
        int32_t *l_225;
        int32_t *l_226[1][1];
        int i, j;
        l_183 = 0x5F604398;
        l_192 = &g_117;
        l_193 = (-10);
        l_213 = &g_42;
        l_214 = &l_212[2];
        l_215 = (void*)0;
        l_225 = (void*)0;
        for (i = 0; i < 3; i++)
            l_212[i] = &l_213;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_217[i][j] = &l_147[3][0];
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_226[i][j] = &l_162[1][0];
        }
        for (g_144 = 0; (g_144 > 0); ++g_144)
        { 
            int32_t **l_174;
            uint32_t l_175;
            int16_t *l_179[4][4];
            uint16_t *l_188;
            int32_t *l_189;
            uint32_t *l_190;
            uint16_t l_191;
            int16_t l_211;
            int i, j;
            l_174 = &g_85[1];
            l_175 = 4294967292U;
            l_179[0][0] = &l_164;
            l_179[0][1] = &l_164;
            l_179[0][2] = &l_164;
            l_179[0][3] = &l_164;
            l_179[1][0] = &l_164;
            l_179[1][1] = &l_164;
            l_179[1][2] = &l_164;
            l_179[1][3] = &l_164;
            l_179[2][0] = &l_164;
            l_179[2][1] = &l_164;
            l_179[2][2] = &l_164;
            l_179[2][3] = &l_164;
            l_179[3][0] = &l_164;
            l_179[3][1] = &l_164;
            l_179[3][2] = &l_164;
            l_179[3][3] = &l_164;
            l_188 = &g_65;
            l_189 = &l_162[0][2];
            l_190 = (void*)0;
            l_191 = 0U;
            l_211 = 0xE3C8;
            (*l_174) = &g_36;
            if (l_175)
                continue;
            if (l_176[0])
                break;
            /* Before the multiply, this ORs l_159 into g_180 and assigns g_194. Through l_188 and
               l_189 it stores l_183 into g_65 and a 0-or-1 comparison into l_162[0][2], and it
               ANDs into l_191. */
            if ((safe_mul_func_int16_t_s_s((g_180 |= l_159), (g_194 = ((((-1) >= (((((l_191 &= ((safe_add_func_uint16_t_u_u((((*l_189) = (l_183 > ((safe_sub_func_uint32_t_u_u((g_114[0] >= ((*l_188) = l_183)), g_39[0])) & 0))) || l_176[0]), g_72)) > g_39[0])) , g_18) , &g_117) == l_192) <= l_176[0])) <= l_193) , l_193)))))
            { 
                int32_t ***l_195;
                int32_t **l_207[2];
                int32_t ***l_206[3];
                uint32_t *l_210[4];
                int i;
                l_195 = &l_174;
                for (i = 0; i < 2; i++)
                    l_207[i] = &l_189;
                for (i = 0; i < 3; i++)
                    l_206[i] = &l_207[1];
                for (i = 0; i < 4; i++)
                    l_210[i] = &g_114[0];
                (*l_174) = &g_36;
                (*l_195) = &l_189;
                (*l_189) = ((safe_div_func_int16_t_s_s((safe_rshift_func_int16_t_s_u((***l_195), ((((((safe_mul_func_int16_t_s_s((((l_176[0] != (safe_sub_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s((*l_189), ((l_183 , (g_208 = &g_85[0])) == l_209))) != g_117), 0x218DC8AC))) , 0xE4E51150) == g_72), 0xC401)) , g_65) , l_210[1]) == &g_114[0]) || 1U) < l_211))), (-1))) & 1);
            }
            else
            { 
                return g_72;
            }
        }
        /* Sets g_36 to a 0-or-1 comparison XOR g_39[0]. On the way it ANDs into g_216, increments
           g_114[0], and stores a null pointer into g_85[2] through l_209. */
        g_36 = (l_183 < ((((((((*l_209) = (((((g_216 &= (((*l_214) = l_212[2]) != (void*)0)) , 0x35BCD486) != (++g_114[0])) < (((safe_div_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(g_65, g_180)), 0x94761D9D)) & 1U) | g_18)) , (void*)0)) == (void*)0) != l_176[0]) == l_224) == 0x65D0) <= g_180) ^ g_39[0]));
    }
    (*l_209) = (((safe_mul_func_int32_t_s_s(l_176[0], (0 > g_2))) && (safe_div_func_int16_t_s_s((safe_mul_func_int16_t_s_s(l_176[0], (safe_rshift_func_int16_t_s_s((safe_mod_func_int16_t_s_s(g_2, g_42)), 15)))), g_36))) , (*l_209));
    /* main ignores this value. Only the global changes above reach the checksum. */
    return g_39[1];
}



/* Changes no global and does not read its parameters. It returns g_18 converted to uint16_t. */
static uint16_t  func_9(int16_t  p_10, int32_t  p_11)
{ 
    int32_t *l_75;
    int32_t **l_76;
    l_75 = &g_42;
    l_76 = &l_75;
    (*l_76) = l_75;
    return g_18;
}



/* After the loop it increments g_65 and ORs p_14 into g_18 through l_62, so each call changes
   those two globals and returns p_14. */
static int32_t  func_13(int32_t  p_14)
{ 
    uint32_t l_17;
    int32_t l_51;
    int32_t l_52;
    int32_t l_53;
    int32_t l_54[2][2];
    int32_t l_55;
    uint32_t l_56;
    int32_t *l_59;
    int32_t *l_60;
    int32_t *l_61;
    int32_t *l_62;
    int32_t *l_63;
    int32_t *l_64[2][3];
    int i, j;
    l_17 = 7U;
    l_51 = 0x395F87B7;
    l_52 = 1;
    l_53 = 0x0F3BC9FC;
    l_54[0][0] = (-3);
    l_54[0][1] = (-3);
    l_54[1][0] = (-3);
    l_54[1][1] = (-3);
    l_55 = 0xE583C6DD;
    l_56 = 4294967286U;
    l_59 = &l_51;
    l_60 = &l_53;
    l_61 = &g_39[1];
    l_62 = &g_18;
    l_63 = &l_53;
    l_64[0][0] = &l_54[1][1];
    l_64[0][1] = (void*)0;
    l_64[0][2] = (void*)0;
    l_64[1][0] = &l_54[1][1];
    l_64[1][1] = (void*)0;
    l_64[1][2] = (void*)0;
    /* The caller's argument is replaced by -20 before the first test. The step adds in uint16_t,
       then converts back to int32_t. */
    for (p_14 = (-20); (p_14 >= 17); p_14 = safe_add_func_uint16_t_u_u(p_14, 1))
    { 
        int32_t *l_43;
        int32_t *l_44;
        int32_t *l_45;
        int32_t *l_46;
        int32_t *l_47;
        int32_t *l_48;
        int32_t *l_49;
        int32_t *l_50[3][3];
        int i, j;
        l_43 = &g_39[0];
        l_44 = &g_42;
        l_45 = &g_36;
        l_46 = (void*)0;
        l_47 = &g_39[1];
        l_48 = &g_36;
        l_49 = &g_18;
        l_50[0][0] = &g_36;
        l_50[0][1] = &g_39[0];
        l_50[0][2] = &g_2;
        l_50[1][0] = &g_39[0];
        l_50[1][1] = &g_2;
        l_50[1][2] = &g_2;
        l_50[2][0] = &g_39[0];
        l_50[2][1] = &g_2;
        l_50[2][2] = &g_2;
        /* l_17 is 7, which is nonzero, so any pass that reaches this test leaves the loop. */
        if (l_17)
            break;
        for (g_18 = 0; (g_18 > 20); g_18 = safe_add_func_uint16_t_u_u(g_18, 9))
        { 
            int32_t *l_40;
            int32_t *l_41;
            l_40 = (void*)0;
            l_41 = &g_42;
            (*l_41) |= func_21(p_14);
        }
        --l_56;
    }
    g_65++;
    (*l_62) |= p_14;
    return p_14;
}



/* Stores a fixed value into g_36, XORs a computed value into g_39[0], and returns its argument
   unchanged. */
static int32_t  func_21(int16_t  p_22)
{ 
    int32_t l_31;
    int32_t *l_35;
    uint32_t l_37;
    int32_t *l_38[1][3];
    int i, j;
    l_31 = (-1);
    l_35 = &g_36;
    l_37 = 0U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_38[i][j] = &g_39[0];
    }
    /* The left side of the first comma only does the store into g_36. The dividend is 0, so
       safe_div returns 0 for every divisor, zero included. g_39[0] is then XORed with 0 + g_2,
       which is g_2 as uint32_t. */
    g_39[0] ^= (safe_add_func_uint32_t_u_u((safe_div_func_int32_t_s_s(0, (safe_rshift_func_uint16_t_u_s((safe_sub_func_uint16_t_u_u(((((l_31 & (safe_sub_func_int16_t_s_s(0x0870, (~(((*l_35) = 0x0E81DE98) <= 1))))) , g_18) ^ g_18) <= l_37), g_2)), p_22)))), g_2));
    return p_22;
}





/* Sets each global at run time. It must run before func_1 and before the checksum, because every
   global's starting value feeds both. */
static void kx_set_globals(void)
{
    g_2 = 0xEC2E0CF5;
    g_18 = 8;
    g_36 = (-9);
    g_39[0] = 0xFE511BD7;
    g_39[1] = 0xFE511BD7;
    g_42 = 0xADC705BE;
    g_65 = 0x25B1;
    g_72 = 0U;
    g_85[0] = (void*)0;
    g_85[1] = (void*)0;
    g_85[2] = (void*)0;
    g_114[0] = 0xC455A66C;
    g_117 = 0x3FA2AEE0;
    g_144 = 5;
    g_180 = 1U;
    g_194 = 251U;
    g_208 = &g_85[1];
    g_216 = (-4);
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    /* Because this is 0, the printf calls in the loops below never run, and transparent_crc does
       not read its flag. */
    print_hash_value = 0;
    platform_main_begin();
    /* Must run before the first transparent_crc call, because it builds the table and resets
       crc32_context. */
    crc32_gentab();
    func_1();
    /* Globals are folded in a fixed order. The CRC depends on byte order, so reordering these
       calls or adding one changes the printed checksum even when every value is the same. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        /* Each element of an array is folded separately, in index order: g_39[0] first, then
           g_39[1]. */
        transparent_crc(g_39[i], "g_39[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_114[i], "g_114[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_117, "g_117", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_180, "g_180", print_hash_value);
    transparent_crc(g_194, "g_194", print_hash_value);
    transparent_crc(g_216, "g_216", print_hash_value);
    /* XORing with all ones inverts the running state, the final step of this CRC, before the value
       is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
