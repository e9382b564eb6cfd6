/* csmith seed 26, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART0 data-register-empty flag is set, then sends one character. It always
   returns 0, so stdio never sees a write error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream whose every character goes through kx_putc. platform_main_begin points
   stdout at it, so printf output leaves over the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR, the fixed-width names are declared here instead of coming from stdint.h, so their real
   widths are those of the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Entry i is the CRC register after eight reflected rounds starting from byte value i.
   crc32_gentab must fill it before crc32_byte reads it. */
uint32_t crc32_tab[256];
/* The running CRC register. crc32_gentab presets it to all ones, and main xors it with all ones
   again before printing, which is the usual CRC-32 pre- and post-conditioning. */
uint32_t crc32_context;

/* Builds the table for a reflected, table-driven CRC-32 and resets the running register. Example:
   entry 0 stays 0, because no round ever sees a low 1 bit to fold the polynomial in. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            /* Reflected form: the low bit decides whether the polynomial is xored in after the
               right shift, so each byte is consumed least significant bit first. */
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
    /* The low byte of the register xor the input selects a table entry, and the register shifted
       down 8 bits is xored with it. The mask after the shift keeps bits above 24 clear even where
       unsigned long is wider than 32 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the running CRC low byte first, so the checksum depends only on the numeric value
   and not on the host's byte order. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must run before any printf. On AVR it enables the USART transmitter and redirects stdout to
   kx_out; on other targets it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex; %lX matches uint32_t being unsigned long on both branches. On
   AVR it then sleeps with interrupts disabled, so nothing wakes the chip and main never returns. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Each signed safe_* helper returns its first operand unchanged when the exact result would not
   fit, so no expression relies on undefined overflow. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The sum is never formed before the check. Example: 30000 + 5000 is tested as 30000 > 32767 -
       5000 = 27767, which is true, so 30000 is returned. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same check against the 32-bit limits; -2147483647L-1L spells the minimum without writing a
       literal that does not fit in long. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned addition wraps instead of overflowing, so no guard is needed; the sum is converted
       to the return type. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Two inputs are refused: a zero divisor, and minimum / -1, whose quotient 2147483648 exceeds
       the maximum. */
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

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* A negative left operand or a shift of 16 or more returns left unchanged. */
    if (left < 0 || right >= 16) return left;
    /* The shifted value must still fit. Example: left 5000, right 3 gives 32767 >> 3 = 4095; 5000
       > 4095, so 5000 comes back, while left 4000 yields 32000. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast keeps the shift in unsigned arithmetic, and the check above guarantees the result
       fits in 16 bits. */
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
    /* Guards the same two cases as division, because the remainder of minimum % -1 is computed
       through an overflowing quotient. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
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

/* Overflow is detected before multiplying by dividing a limit by one operand, with a separate test
   for each sign combination. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        /* Example: 200 * 200 gives 32767 / 200 = 163, and 200 > 163, so 200 is returned instead of
           40000. */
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
    /* Converting both operands to unsigned int keeps the product unsigned, so it wraps instead of
       overflowing signed int after promotion. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Right-shifting a negative value is implementation-defined, so negative left, like a negative
       or too-wide count, returns left as is. */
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
    /* si1 - si2 exceeds the maximum exactly when si2 < 0 and si1 > 32767 + si2. Example: 30000 -
       (-5000) gives 27767, so 30000 is returned. */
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
    /* Unsigned subtraction wraps. For example, 0 - 2 yields the type's maximum minus one. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* The minimum has no positive counterpart, so negating it would overflow; it is returned
       unchanged. */
    if (si == (-32767-1)) return si;
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    /* Unsigned negation is defined as 2^N - si modulo 2^N; for example, 1 becomes all ones. */
    return -si;
}








/* The globals get values only in kx_set_globals, and main checksums g_3, g_26, g_28, g_95, g_189
   and g_202 after func_1 returns. */
static int32_t g_3;
static int32_t g_26[1][3];
static int32_t g_28;
/* The funcs read and write through g_27. func_16 leaves it pointing at g_28 when it returns. */
static int32_t *g_27;
static int32_t g_95;
static int32_t *g_146;
/* kx_set_globals points this at g_146, so each (*g_145) = ... stores into g_146. */
static int32_t **g_145;
static uint32_t g_189;
/* Points at g_189, so each (*g_193)++ or (*g_193) = ... changes a checksummed global. */
static uint32_t *g_193;
static uint32_t **g_192[1][1];
static int16_t g_202;



/* Forward declarations, needed because func_1 calls func_9, which calls func_13 and func_16, all
   defined after their callers. */
static uint8_t  func_1(void);
static int32_t  func_9(int32_t  p_10, uint32_t  p_11);
static int32_t  func_13(int32_t ** p_14, uint16_t  p_15);
static int32_t ** func_16(int16_t  p_17, int32_t * p_18, int32_t  p_19);




/* Runs the computation that main checksums afterwards. Its result is g_3 read through l_6 and l_5,
   converted to uint8_t. */
static uint8_t  func_1(void)
{ 
    int32_t * l_2;
    int32_t *l_5;
    int32_t **l_4[4];
    int32_t **l_6;
    uint16_t l_171;
    uint8_t l_191[1];
    uint32_t l_211;
    int i;
    /* l_2 and l_5 both alias g_3, and l_6 aliases l_5, so **l_6 reads g_3. */
    l_2 = &g_3;
    l_5 = &g_3;
    l_6 = &l_5;
    l_171 = 0xE56C;
    l_211 = 0x0A0D92CA;
    for (i = 0; i < 4; i++)
        l_4[i] = &l_5;
    for (i = 0; i < 1; i++)
        l_191[i] = 0U;
    (*l_6) = l_2;
    /* g_3 itself is the loop counter, so its value after the loop goes into the checksum. */
    for (g_3 = 0; (g_3 <= (-13)); --g_3)
    { 
        uint32_t l_12;
        int32_t l_170;
        int32_t l_219[3][4];
        int32_t l_227;
        int i, j;
        l_12 = 1U;
        l_170 = (-4);
        l_219[0][0] = (-1);
        l_219[0][1] = (-1);
        l_219[0][2] = 1;
        l_219[0][3] = (-1);
        l_219[1][0] = (-1);
        l_219[1][1] = 0xF008C3D3;
        l_219[1][2] = 0xF008C3D3;
        l_219[1][3] = (-1);
        l_219[2][0] = 0xF008C3D3;
        l_219[2][1] = (-1);
        l_219[2][2] = 0xF008C3D3;
        l_219[2][3] = 0xF008C3D3;
        l_227 = 0xDC925977;
        /* func_9 changes globals as well as returning a value, and that value selects the branch. */
        if ((func_9(l_12, l_12) >= 4294967295U))
        { 
            uint16_t l_164;
            int32_t l_166[3][4];
            uint32_t l_167;
            int32_t *l_190;
            uint32_t ***l_194;
            uint16_t *l_195;
            int32_t l_200;
            int16_t *l_201;
            uint32_t *l_205[2];
            uint16_t l_210;
            int i, j;
            l_164 = 5U;
            l_166[0][0] = 0xC3AFFD70;
            l_166[0][1] = 0xC3AFFD70;
            l_166[0][2] = 0xC3AFFD70;
            l_166[0][3] = 0xC3AFFD70;
            l_166[1][0] = 0xC3AFFD70;
            l_166[1][1] = 0xC3AFFD70;
            l_166[1][2] = 0xC3AFFD70;
            l_166[1][3] = 0xC3AFFD70;
            l_166[2][0] = 0xC3AFFD70;
            l_166[2][1] = 0xC3AFFD70;
            l_166[2][2] = 0xC3AFFD70;
            l_166[2][3] = 0xC3AFFD70;
            l_167 = 0xB5441F78;
            l_190 = &g_95;
            l_194 = &g_192[0][0];
            l_195 = &l_171;
            l_200 = 1;
            l_201 = &g_202;
            l_210 = 65528U;
            for (i = 0; i < 2; i++)
                l_205[i] = (void*)0;
            /* l_164 was just set to 5, so this branch is taken. */
            if (l_164)
            { 
                l_166[2][2] |= (+l_12);
                /* l_167 is nonzero, so control jumps to the --g_3 step of the enclosing loop. */
                if (l_167)
                    continue;
                l_170 &= (0xB1F4 >= (safe_sub_func_uint32_t_u_u(g_95, g_95)));
                (*g_145) = &g_28;
            }
            else
            { 
                int32_t l_174;
                uint16_t *l_179;
                uint32_t *l_188[2];
                int i;
                l_174 = 0xD7327B72;
                l_179 = &l_171;
                for (i = 0; i < 2; i++)
                    l_188[i] = &g_189;
                l_171 = (-3);
                /* Comma operators evaluate their left side only for its effects. The assignment to
                   l_170 and the increment of l_171 through l_179 inside this expression persist
                   after the statement. */
                g_26[0][0] = (safe_add_func_uint16_t_u_u(l_174, (safe_mod_func_int16_t_s_s(((l_170 = (65534U | ((*l_179)++))) != ((safe_mul_func_int16_t_s_s((((safe_add_func_int16_t_s_s(((l_174 != g_3) , (((safe_sub_func_int16_t_s_s((-6), g_95)) <= l_174) , 0xAFED)), g_26[0][0])) && l_166[2][2]) <= g_95), 0xA259)) <= 0x20BB0CEB)), g_95))));
                /* g_189 receives the 0 or 1 of a comparison, and the comma leaves l_190 pointing
                   at l_174. */
                l_190 = ((g_26[0][0] , ((g_189 = ((((-8) <= (&g_26[0][0] == &l_174)) == 4294967295U) < l_174)) >= l_164)) , &l_174);
                (*g_145) = &l_174;
            }
            if (l_191[0])
                break;
            (*l_194) = g_192[0][0];
            /* Several writes go through pointers: *l_195 decrements l_171, *l_201 stores into
               g_202, and *g_193 increments g_189. safe_div returns the dividend if the divisor is
               0. */
            l_200 = ((((*l_195)--) > (safe_div_func_uint32_t_u_u((((*l_201) = l_200) < 0x7A3A), ((3 & ((l_170 ^= ((*g_193)++)) > (safe_rshift_func_uint16_t_u_s((safe_mod_func_uint32_t_u_u((*l_5), l_12)), l_210)))) || l_211)))) | l_12);
        }
        else
        { 
            uint32_t l_212;
            int32_t * l_215;
            int32_t *l_216;
            l_212 = 3U;
            l_215 = &g_95;
            l_216 = &l_170;
            --l_212;
            l_216 = l_215;
            (*l_216) = 1;
        }
        /* Stores l_12 into g_189 via g_193, and assigns g_202, l_170 and l_219[1][2] inside the
           expression before the result is masked into l_227. */
        l_227 &= (safe_mul_func_uint16_t_u_u(65535U, (((l_219[1][2] = (l_170 &= (-1))) != (((g_202 = (((-5) || ((((safe_lshift_func_int16_t_s_u((safe_div_func_uint32_t_u_u(((*g_193) = l_12), (safe_mul_func_int16_t_s_s((~l_12), (*l_5))))), l_12)) && l_12) && g_28) <= (*l_5))) > l_12)) != 0U) > (*l_5))) ^ (**l_6))));
    }
    /* Keeps only the low 8 bits of g_3. */
    return (**l_6);
}



/* Passes func_16's result straight to func_13, then branches on the outcome, updating the globals
   and returning a value derived from them. */
static int32_t  func_9(int32_t  p_10, uint32_t  p_11)
{ 
    uint16_t l_20;
    int32_t * l_21;
    uint8_t l_22;
    int32_t l_78;
    int32_t *l_96;
    uint8_t l_147;
    int16_t l_148;
    uint32_t l_155[4][2];
    int i, j;
    l_20 = 0U;
    l_21 = &g_3;
    l_22 = 0xA5;
    l_78 = 0xE0ECE951;
    l_96 = &g_95;
    l_147 = 4U;
    l_148 = 0x3E71;
    l_155[0][0] = 4294967295U;
    l_155[0][1] = 4294967295U;
    l_155[1][0] = 0x34E5B83B;
    l_155[1][1] = 4294967295U;
    l_155[2][0] = 4294967295U;
    l_155[2][1] = 0x34E5B83B;
    l_155[3][0] = 4294967295U;
    l_155[3][1] = 4294967295U;
    /* func_16 returns &g_27 with g_27 reset to g_28, so func_13's writes through its first
       argument land in g_28. */
    if ((func_13(func_16(l_20, l_21, l_22), (safe_add_func_uint32_t_u_u(g_3, g_28))) && 0xFC5446ED))
    { 
        int32_t *l_85;
        int16_t l_116;
        int32_t l_128;
        uint16_t *l_141;
        uint16_t *l_142;
        int32_t **l_144;
        int32_t ***l_143;
        l_85 = &g_26[0][1];
        l_116 = (-1);
        l_128 = 0;
        l_141 = (void*)0;
        l_142 = &l_20;
        l_144 = &l_85;
        l_143 = &l_144;
        /* &= -1 keeps every bit, and 0 % x is 0 even when safe_mod's zero-divisor guard fires, so
           the test reduces to *g_27 <= 0 and nonzero, that is, g_28 negative. */
        if (((((*g_27) &= (-1)) <= (safe_mod_func_uint16_t_u_u(0U, (*l_21)))) && (*g_27)))
        { 
            uint32_t l_82[1];
            int32_t *l_94;
            int i;
            l_94 = &g_95;
            for (i = 0; i < 1; i++)
                l_82[i] = 0x7A8D2C22;
            for (g_28 = 15; (g_28 <= 2); g_28 = safe_sub_func_uint32_t_u_u(g_28, 7))
            { 
                int32_t *l_74;
                int32_t l_75[2][4];
                int32_t *l_76;
                int32_t *l_77;
                int32_t *l_79;
                int32_t *l_80;
                int32_t *l_81;
                int32_t **l_86;
                int i, j;
                l_74 = &g_26[0][0];
                l_75[0][0] = 0x3D547597;
                l_75[0][1] = 0x3D547597;
                l_75[0][2] = 0x3D547597;
                l_75[0][3] = 0x3D547597;
                l_75[1][0] = 0x3D547597;
                l_75[1][1] = 0x3D547597;
                l_75[1][2] = 0x3D547597;
                l_75[1][3] = 0x3D547597;
                l_76 = &g_26[0][0];
                l_77 = &g_26[0][1];
                l_79 = &g_26[0][2];
                l_80 = &l_78;
                l_81 = &l_78;
                l_86 = &l_74;
                l_82[0]--;
                (*l_86) = l_85;
                (*l_81) |= p_11;
                return p_10;
            }
            /* l_78 is or-ed with the computed value first, then xored into g_95 through l_94; the
               result picks the branch. */
            if (((*l_94) ^= (l_78 |= (0xC99C ^ (((safe_unary_minus_func_int16_t_s((safe_mul_func_uint16_t_u_u(g_26[0][0], (safe_rshift_func_int16_t_s_s((((0xEFF2B3A7 < (p_10 & g_26[0][0])) | 0x4349) && p_10), 1)))))) >= (*g_27)) > g_26[0][0])))))
            { 
                l_96 = &g_95;
            }
            else
            { 
                int32_t * l_97;
                l_97 = (void*)0;
                (*g_27) = (((l_97 == (void*)0) , (safe_div_func_uint32_t_u_u(((g_28 ^ ((*l_85) <= p_11)) , 4294967295U), (*l_85)))) , (-1));
                return (*g_27);
            }
            (*g_27) = p_10;
            (*l_85) = (*l_85);
        }
        else
        { 
            uint32_t l_117;
            uint16_t l_129[2][3];
            int i, j;
            l_117 = 4294967295U;
            l_129[0][0] = 0xE547;
            l_129[0][1] = 0xE547;
            l_129[0][2] = 0xE547;
            l_129[1][0] = 1U;
            l_129[1][1] = 1U;
            l_129[1][2] = 1U;
            /* The comma expressions run their calls only for effect. The final comparison of &p_10
               with itself is 1, so the || never reads *l_96. */
            if ((p_10 | (((((((safe_mod_func_uint16_t_u_u(((safe_mod_func_int16_t_s_s((((safe_mod_func_int16_t_s_s((0xA733 && (((safe_lshift_func_int16_t_s_u(((safe_sub_func_uint32_t_u_u((safe_add_func_uint32_t_u_u(4294967295U, g_3)), ((((safe_rshift_func_int16_t_s_u(l_116, g_3)) & p_11) ^ 1U) > g_3))) > g_95), g_95)) , p_11) != (*g_27))), (*l_96))) <= (*l_85)) , p_11), p_10)) , l_117), p_11)) ^ 0xDBA83BDB) , (*g_27)) & p_11) , &p_10) == &p_10) || (*l_96))))
            { 
                int32_t **l_118[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_118[i] = &g_27;
                /* From here *g_27 reads and writes the parameter p_10. */
                g_27 = &p_10;
            }
            else
            { 
                int32_t *l_119;
                int32_t *l_120;
                int32_t *l_121;
                int32_t *l_122;
                int32_t *l_123;
                int32_t *l_124;
                int32_t *l_125;
                int32_t *l_126;
                int32_t *l_127[1][2];
                int i, j;
                l_119 = &g_26[0][0];
                l_120 = &g_26[0][0];
                l_121 = &g_95;
                l_122 = (void*)0;
                l_123 = &g_28;
                l_124 = &g_95;
                l_125 = &g_26[0][0];
                l_126 = (void*)0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_127[i][j] = &g_95;
                }
                --l_129[1][0];
            }
        }
        /* Assigning func_16's result through l_143 replaces l_144, previously &l_85, with &g_27,
           so later **l_143 writes retarget g_27. */
        if (((safe_mul_func_int16_t_s_s((((~(((safe_rshift_func_uint16_t_u_u(((((*l_143) = func_16(g_3, &l_128, (p_10 = (!(((*l_142) &= ((((*l_85) ^= (safe_add_func_int32_t_s_s((*l_21), p_11))) == (safe_unary_minus_func_uint32_t_u(g_28))) , (*l_21))) == 0xF9BE))))) != g_145) , (*l_96)), 7)) ^ 1U) <= 0xE885CFE2)) != (-8)) & 4294967295U), l_147)) || l_148))
        { 
            uint32_t l_149;
            int32_t l_154[4][1];
            int i, j;
            l_149 = 4294967295U;
            l_154[0][0] = (-8);
            l_154[1][0] = 0;
            l_154[2][0] = (-8);
            l_154[3][0] = 0;
            /* Runs its body once with g_28 at 0 and leaves g_28 at 1. */
            for (g_28 = 0; (g_28 <= 0); g_28 += 1)
            { 
                (*l_96) = l_149;
            }
            for (l_22 = 0; (l_22 >= 52); l_22++)
            { 
                int16_t l_152;
                int32_t *l_153[2];
                int i;
                l_152 = (-1);
                for (i = 0; i < 2; i++)
                    l_153[i] = (void*)0;
                (**l_143) = &p_10;
                ++l_155[2][0];
                (*g_145) = &l_78;
            }
            return l_149;
        }
        else
        { 
            int32_t *l_158;
            int32_t *l_159[4];
            uint32_t l_160[2];
            int i;
            l_158 = &l_128;
            for (i = 0; i < 4; i++)
                l_159[i] = &g_95;
            for (i = 0; i < 2; i++)
                l_160[i] = 0xA1CF38B8;
            l_160[0]--;
            return (*l_85);
        }
    }
    else
    { 
        int32_t l_163[4][4];
        int i, j;
        l_163[0][0] = (-3);
        l_163[0][1] = (-3);
        l_163[0][2] = 0x86D8666C;
        l_163[0][3] = 0x86D8666C;
        l_163[1][0] = (-3);
        l_163[1][1] = (-3);
        l_163[1][2] = 0x86D8666C;
        l_163[1][3] = 0x86D8666C;
        l_163[2][0] = (-3);
        l_163[2][1] = (-3);
        l_163[2][2] = 0x86D8666C;
        l_163[2][3] = 0x86D8666C;
        l_163[3][0] = (-3);
        l_163[3][1] = (-3);
        l_163[3][2] = 0x86D8666C;
        l_163[3][3] = 0x86D8666C;
        (*l_96) ^= l_163[1][2];
    }
    /* Returns g_3 through l_21. */
    return (*l_21);
}



/* Writes **p_14 twice. The second expression reads the value stored by the first, so the order of
   the two statements matters. */
static int32_t  func_13(int32_t ** p_14, uint16_t  p_15)
{ 
    uint8_t l_69;
    l_69 = 0x64;
    (**p_14) = (p_15 > g_26[0][0]);
    (**p_14) = (safe_mod_func_uint32_t_u_u(((safe_div_func_uint32_t_u_u(((p_15 <= (safe_lshift_func_uint16_t_u_s(p_15, (((safe_div_func_uint16_t_u_u((&g_27 != p_14), (safe_mul_func_uint16_t_u_u(((safe_sub_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u((safe_div_func_int32_t_s_s((safe_sub_func_int32_t_s_s(((g_26[0][1] && 0) > 0xA52D), l_69)), p_15)), 5)), l_69)), g_26[0][0])) > l_69), g_28)))) != (**p_14)) && 0x76F0)))) < p_15), (*g_27))) >= l_69), (*g_27)));
    (*g_27) &= (-9);
    return (*g_27);
}



/* Leaves g_27 pointing at g_28 and returns the address of g_27, a global that outlives the call. */
static int32_t ** func_16(int16_t  p_17, int32_t * p_18, int32_t  p_19)
{ 
    int16_t l_25[4];
    uint16_t l_43;
    int32_t *l_46;
    int i;
    l_43 = 0x6446;
    l_46 = &g_28;
    for (i = 0; i < 4; i++)
        l_25[i] = 0x8073;
    for (p_19 = 0; (p_19 >= (-3)); p_19 = safe_sub_func_uint16_t_u_u(p_19, 2))
    { 
        int32_t **l_31;
        int32_t l_40;
        int32_t l_41;
        int32_t l_42;
        l_31 = &g_27;
        l_40 = 0x688CDF2A;
        l_41 = 0x8B4B72B4;
        l_42 = 1;
        for (p_17 = 0; (p_17 <= 3); p_17 += 1)
        { 
            uint32_t l_32;
            int32_t *l_33;
            int32_t *l_34;
            int32_t *l_35;
            int32_t *l_36;
            int32_t *l_37;
            int32_t *l_38;
            int32_t *l_39[3][2];
            int i, j;
            l_32 = 0xCAAD9015;
            l_33 = (void*)0;
            l_34 = &g_26[0][0];
            l_35 = (void*)0;
            l_36 = (void*)0;
            l_37 = &g_26[0][1];
            l_38 = &g_26[0][0];
            l_39[0][0] = &g_28;
            l_39[0][1] = &g_28;
            l_39[1][0] = &g_3;
            l_39[1][1] = &g_28;
            l_39[2][0] = &g_28;
            l_39[2][1] = &g_3;
            /* g_26[0][0] serves as the loop index. Every l_25 entry is nonzero, so the loop breaks
               on its first pass, leaving g_26[0][0] at 0. */
            for (g_26[0][0] = 0; (g_26[0][0] <= 3); g_26[0][0] += 1)
            { 
                int i;
                /* g_27 briefly points at the parameter p_19; it is reset before the return, so
                   callers never get that address. */
                g_27 = &p_19;
                if (l_25[g_26[0][0]])
                    break;
                l_32 ^= (((safe_rshift_func_uint16_t_u_u(g_3, 2)) & (l_31 != (void*)0)) >= (*g_27));
            }
            l_43++;
        }
    }
    g_27 = l_46;
    return &g_27;
}





/* Must run before any other code reads the globals. It also builds the pointer chains g_27 to
   g_28, g_145 to g_146, and g_192[0][0] to g_193 to g_189. */
static void kx_set_globals(void)
{
    g_3 = 1;
    g_26[0][0] = 0xED890FC5;
    g_26[0][1] = 0xED890FC5;
    g_26[0][2] = 0xED890FC5;
    g_28 = 0xFF609D70;
    g_27 = &g_28;
    g_95 = 0xFD423136;
    g_146 = (void*)0;
    g_145 = &g_146;
    g_189 = 0xA71B24F3;
    g_193 = &g_189;
    g_192[0][0] = &g_193;
    g_202 = 1;
}

/* The order matters: globals first, stdout before printing, and the table before any crc32_byte.
   The values are then fed in a fixed order, because the CRC depends on the sequence. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_26[i][j], "g_26[i][j]", print_hash_value);
            /* print_hash_value is 0, so no index lines are printed and the output is only the
               checksum line. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    transparent_crc(g_189, "g_189", print_hash_value);
    transparent_crc(g_202, "g_202", print_hash_value);
    /* The final xor with all ones completes the CRC-32 before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
