/* csmith seed 58, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A reports the transmit data register empty, then writes the
   character to UDR0. Returning 0 tells stdio the write succeeded. The FILE argument is not used. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each character through kx_putc. platform_main_begin points
   stdout at it, so every later printf goes out over USART0. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR the fixed-width names are defined here from the basic C types rather than taken from
   stdint.h, so their actual widths follow the host's int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table with one CRC remainder per byte value. crc32_gentab fills it, and it must be filled
   before crc32_byte reads it. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab resets it to all ones, each crc32_byte call folds in one
   byte, and main XORs it with all ones before printing. */
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Builds each entry bit by bit, least significant bit first: eight times, shift right and XOR
       in the reflected CRC-32 polynomial whenever the bit shifted out was 1. Entry 0 stays 0
       because no bit is ever set. */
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
    /* Resetting here makes building the table also start a new checksum. Calling crc32_gentab
       after bytes have been fed discards them. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* One table-driven step: the low byte of the register XORed with the input picks the entry,
       and the register shifted right 8 bits absorbs it. With the register at 0xFFFFFFFF and b =
       0xFF, index 0 selects 0 and the result is 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value low byte first. Only val affects the register; vname and flag do not. Narrower
   signed values are converted to uint32_t first, so an int16_t of -1 contributes 0xFF four times. */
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
    /* Writes only TXEN0 into UCSR0B, which enables the transmitter and clears the register's other
       bits. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX expects unsigned long, which is how uint32_t is defined on both sides of the #ifdef. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts off, sleep_mode parks the AVR after the checksum is sent instead of
       returning from main. */
    cli();
    sleep_mode();
#endif
}

/* Mixed-sign sums cannot overflow, so only same-sign pairs are checked. On overflow the first
   operand comes back unchanged: 30000 + 5000 fails 30000 > 32767 - 5000 = 27767, so it returns
   30000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule as the 16-bit add, with 32-bit limits. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* A zero divisor, and -32768 / -1 (whose quotient, 32768, does not fit), both return the dividend
   unchanged. */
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

/* Unsigned division can only fail on a zero divisor, which returns the dividend. */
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

/* Refuses negative operands, shifts outside 0..15 and any result above 32767, returning left in
   each case. 4096 << 3 is refused because 32767 >> 3 = 4095, while 4096 << 2 gives 16384. */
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

/* The bound 65535 >> right keeps the result within 16 bits: 0x4000 << 2 is refused because 65535
   >> 2 = 16383. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* Converting to unsigned int before shifting keeps the shift out of signed int after integer
       promotion. */
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Same guard as the signed division: a zero divisor or the one overflowing pair returns the
   dividend. */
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

/* Checks each sign combination against the limit divided by the other operand. 200 * 200 is
   refused since 32767 / 200 = 163, and -200 * 200 is refused since -32768 / 200 truncates to -163. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* For two non-positive operands the product is positive, so the check compares against
           32767 / si1; zero skips the check because any product with zero fits. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* No guard is needed because unsigned arithmetic wraps modulo 2 to the width of the type. With a
   16-bit uint16_t, 300 * 300 = 90000 comes back as 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left operand is returned untouched, which keeps right shifts of negative values,
   whose result is implementation-defined, out of play. */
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

/* Overflow only happens when the operands differ in sign. For -30000 - 5000 the limit is -32768 +
   5000 = -27768, and -30000 is below it, so -30000 is returned. */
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

/* Unsigned subtraction wraps, so there is no check: with 16 bits, 1 - 2 gives 65535. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* The negation happens in the promoted type and wraps on conversion back. With a 16-bit uint16_t,
   65531 yields 5. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* The globals have no initialisers. kx_set_globals gives them their starting values, the func_
   chain modifies them, and main checksums the numeric ones. */
static uint32_t g_6;
static uint16_t g_12;
static int16_t g_28[4];
static int32_t g_29;
static int32_t g_30[1];
static uint32_t g_32;
static int16_t g_50[1];
static int16_t g_79;
static uint16_t g_95;
static int32_t *g_118[2];
static uint32_t **g_121;
static uint32_t g_210[3];
static uint32_t g_284;
static int32_t **g_298;
/* Pointer chain rooted at g_296: it points at g_297[0][0], which points at g_298, which points at
   g_118[1]. */
static int32_t ***g_297[1][4];
static int32_t ****g_296;



/* These prototypes are needed because each function calls ones defined later in the file. */
static uint16_t  func_1(void);
static int32_t  func_2(uint16_t  p_3, int32_t  p_4, int16_t  p_5);
static int32_t  func_15(uint16_t * p_16, uint16_t * p_17, uint16_t * p_18, uint16_t  p_19, int16_t  p_20);
static uint16_t * func_21(uint32_t  p_22, uint16_t * p_23);




/* main calls this once, after the globals are set. It drives func_2 and returns g_28[2], a value
   main does not use. */
static uint16_t  func_1(void)
{ 
    uint32_t l_7;
    uint16_t *l_11;
    uint8_t l_304;
    int32_t l_306;
    l_7 = 4294967295U;
    l_11 = &g_12;
    l_304 = 7U;
    l_306 = 0xBEED8101;
    /* The postfix ++ passes the old g_12 (2) and leaves g_12 at 3. 2 << 6 = 128 passes the bound
       65535 >> 6 = 1023, and ~128 = -129 becomes p_5. func_2's result is truncated into the
       uint8_t l_304. */
    l_304 = func_2(g_6, l_7, (~(safe_lshift_func_uint16_t_u_u(((*l_11)++), 6))));
    /* Passes 65531 through the wrapping negation shown in safe_unary_minus_func_uint16_t_u. */
    l_306 = (safe_unary_minus_func_uint16_t_u(65531U));
    return g_28[2];
}



/* Calls func_21 and func_15, then branches on func_15's result, mutating globals along the way.
   Unless it returns p_5 early, it stores through g_298, decrements l_300 and returns l_303. */
static int32_t  func_2(uint16_t  p_3, int32_t  p_4, int16_t  p_5)
{ 
    uint32_t l_124;
    int32_t l_137;
    int32_t l_140;
    int32_t l_141;
    int32_t **l_172;
    uint32_t l_186;
    int32_t l_220[3][1];
    int32_t l_221;
    int32_t l_222;
    int32_t l_223;
    int32_t l_224;
    int32_t l_225;
    int32_t l_242;
    uint8_t l_272;
    uint32_t * l_293;
    int32_t *l_299[3];
    uint32_t l_300;
    int16_t l_303;
    int i, j;
    l_124 = 4294967286U;
    l_137 = 0x6FB27AD4;
    l_140 = 1;
    l_141 = (-1);
    l_172 = (void*)0;
    l_186 = 1U;
    l_221 = 0x628736EE;
    l_222 = (-1);
    l_223 = 0;
    l_224 = 1;
    l_225 = 1;
    l_242 = (-7);
    l_272 = 246U;
    l_293 = &g_210[2];
    l_300 = 0xF90A0EE0;
    l_303 = 0x6EE3;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_220[i][j] = 0xE4413314;
    }
    /* All three entries alias l_223. */
    for (i = 0; i < 3; i++)
        l_299[i] = &l_223;
    /* func_21 runs as an argument, so its updates to g_28[3] and g_32 are complete before
       func_15's body starts. func_15 returns p_20 on every path, so this branch depends on p_4
       converted to int16_t being nonzero. */
    if (func_15(func_21(p_3, &g_12), &g_12, &g_12, p_3, p_4))
    { 
        int16_t *l_138;
        int16_t *l_139;
        int32_t l_142;
        int32_t l_151;
        int32_t **l_171;
        int32_t l_185;
        int32_t l_208;
        uint32_t l_226;
        l_138 = (void*)0;
        l_139 = &g_50[0];
        l_142 = 0xA8809466;
        l_151 = (-1);
        l_171 = &g_118[1];
        l_185 = 0xD0861201;
        l_208 = 5;
        l_226 = 4294967295U;
        /* The comma operator throws away the bitwise chain, keeping only its side effects (l_124
           ^= p_3 and the store into g_50[0] through l_139). The comparison that remains is null !=
           null, which is 0, so l_137 = (0 <= p_4). l_141 is then ORed with that 0 or 1, and l_142
           records whether l_141 exceeds p_5. */
        l_142 = ((l_141 |= (l_137 = ((((((safe_lshift_func_uint16_t_u_s(((l_124 ^= p_3) ^ p_4), 0)) & (((safe_lshift_func_uint16_t_u_s((safe_add_func_int16_t_s_s(0xE046, (safe_lshift_func_int16_t_s_s(((*l_139) = ((safe_sub_func_int16_t_s_s(((safe_mod_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((-1), l_137)), p_4)) != 0x44B642ED), 0x2FE3)) <= p_4)), 5)))), l_137)) & p_4) ^ l_140)) & g_12) , (void*)0) != (void*)0) <= p_4))) > p_5);
        /* The initialiser leaves g_6 at 10. The body runs only while g_6 equals 19, which is false
           on entry, so the loop ends at once with g_6 still 10. */
        for (g_6 = 10; (g_6 == 19); g_6++)
        { 
            int32_t **l_145;
            l_145 = &g_118[1];
            (*l_145) = (void*)0;
            /* Runs at most once, with l_140 = 0, which is the only valid index into g_30. */
            for (l_140 = 0; (l_140 <= 0); l_140 += 1)
            { 
                int32_t *l_147;
                int32_t *l_148;
                int32_t *l_149;
                int32_t *l_150[3];
                uint16_t l_152;
                uint16_t *l_164[4];
                int i;
                l_147 = (void*)0;
                l_148 = &l_142;
                l_149 = &l_142;
                l_152 = 0xCB27;
                l_164[0] = &g_95;
                l_164[1] = &g_95;
                l_164[2] = &g_95;
                l_164[3] = &g_95;
                for (i = 0; i < 3; i++)
                    l_150[i] = &g_30[0];
                g_30[l_140] = (~g_28[0]);
                l_152++;
                (*l_148) = (safe_mul_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_u((~(((((safe_lshift_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((--g_95), ((safe_lshift_func_int16_t_s_u(((0xD039 <= (g_12 = 0x4884)) != (safe_lshift_func_uint16_t_u_u((p_3 ^ ((void*)0 == &p_3)), (*l_148)))), 8)) < 1))), l_151)) || 0xB47F3D20) >= p_3) , 1U) ^ p_4)), 9)) > p_5), p_3));
            }
        }
        (*l_171) = &l_137;
        /* The last operand of the comma chain is -4, so the test is always true after the
           comparisons on its left are evaluated. */
        if (((((p_3 >= (((void*)0 != l_172) && g_30[0])) , (safe_lshift_func_int16_t_s_s(g_6, 0))) < p_3) , (-4)))
        { 
            uint16_t *l_175;
            uint16_t *l_184;
            int32_t l_187;
            uint16_t l_211[3];
            int32_t *l_215;
            int32_t *l_216;
            int32_t *l_217;
            int32_t *l_218;
            int32_t *l_219[4];
            int i;
            l_175 = &g_95;
            l_184 = &g_12;
            l_187 = 0x00A86ED1;
            l_215 = (void*)0;
            l_216 = &g_30[0];
            l_217 = (void*)0;
            l_218 = &g_30[0];
            l_219[0] = &l_208;
            l_219[1] = &l_208;
            l_219[2] = &l_208;
            l_219[3] = &l_208;
            for (i = 0; i < 3; i++)
                l_211[i] = 8U;
            /* g_95 is set to 0x1B38 unconditionally. g_12 is set to 65534 only when p_3 is zero,
               because that store lies to the right of ||. 0x1B38 has bit 0 clear and is ANDed with
               a comparison worth 0 or 1, so l_187 becomes 0. */
            l_187 = (((*l_175) = 0x1B38) & (p_5 <= ((((safe_div_func_int32_t_s_s(((g_32 < ((safe_sub_func_int16_t_s_s(((safe_rshift_func_int16_t_s_u((p_3 || (((safe_mod_func_uint16_t_u_u(((*l_184) = 65534U), 0x6A13)) && p_5) && p_4)), 15)) , 0xCA71), g_79)) , p_4)) >= 8U), p_4)) == p_3) , l_185) && l_186)));
            /* Nothing in the body writes g_32, so the loop runs for 23 down to 17, seven passes,
               and leaves g_32 at 16. */
            for (g_32 = 23; (g_32 != 16); g_32--)
            { 
                int32_t *l_207[4];
                uint32_t *l_209[1];
                uint8_t l_214;
                int i;
                l_207[0] = &g_30[0];
                l_207[1] = &g_30[0];
                l_207[2] = &g_30[0];
                l_207[3] = &g_30[0];
                l_214 = 251U;
                for (i = 0; i < 1; i++)
                    l_209[i] = &g_210[1];
                /* Along the way this stores into g_210[1], g_50[0] (through l_139), l_208 and
                   l_142, and increments g_12. The comma yields 0x90F0, which is nonzero, so
                   l_211[2] becomes 1. */
                l_211[2] = (((g_210[1] = (p_3 > (((safe_rshift_func_int16_t_s_u(((*l_139) = ((safe_sub_func_uint32_t_u_u(((l_208 = ((safe_mul_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((((safe_mod_func_int32_t_s_s((((+((*l_184)++)) < (safe_add_func_int32_t_s_s((l_142 = p_5), (-1)))) , ((g_29 >= (safe_lshift_func_int16_t_s_u(g_95, 3))) == 2U)), g_32)) , 0U) != g_30[0]), g_79)), l_187)) && p_5)) == p_5), 0x956CD0C4)) || g_50[0])), p_5)) ^ p_4) & p_5))) , 0x90F0) || p_4);
                /* g_28[3] is ANDed with a 0-or-1 value, so at most bit 0 survives. The comma
                   leaves 0x36A5 >= g_32, which is 1 for g_32 in 17..23. Dividing 1 by -1 converted
                   to 0xFFFFFFFF gives 0, so l_214 is 0. */
                l_214 = (safe_div_func_uint32_t_u_u((((g_28[3] &= ((((((65534U != g_210[1]) == (3 | p_4)) , (*l_171)) != (void*)0) , g_95) && p_5)) , 0x36A5) >= g_32), (-1)));
                /* continue still runs the loop's g_32-- step, so the iteration count does not
                   change. */
                if (p_4)
                    continue;
                /* l_171 is &g_118[1] and l_172 is null, so the left side is 0. The new p_4 is then
                   0 or 1, and it decides the continue on the following passes. */
                p_4 = (((g_32 , l_171) == l_172) ^ ((g_50[0] = p_4) && (((*l_184) = p_5) != 65533U)));
            }
            l_226++;
        }
        else
        { 
            /* Returning here skips the store through g_298 and the l_300 update at the end. */
            return p_5;
        }
    }
    else
    { 
        /* Reached when func_15's result, p_20, is zero. */
        int32_t *l_235;
        int16_t *l_239;
        int16_t **l_238;
        int32_t **l_244;
        int32_t ***l_243;
        int32_t l_281;
        int32_t l_282;
        int32_t l_283[1][2];
        int i, j;
        l_235 = &g_30[0];
        l_239 = &g_50[0];
        l_238 = &l_239;
        l_244 = &g_118[0];
        l_243 = &l_244;
        l_281 = 0xA2C2CABF;
        l_282 = (-3);
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_283[i][j] = (-6);
        }
        /* The test sets g_30[0] to p_4 and sets l_239 to null through l_238. */
        if ((safe_sub_func_int16_t_s_s(1, ((safe_div_func_int16_t_s_s((safe_add_func_int32_t_s_s(((*l_235) = p_4), (safe_lshift_func_uint16_t_u_s(((((&p_5 != ((*l_238) = (void*)0)) < (safe_rshift_func_uint16_t_u_u(l_242, g_29))) | p_3) , 1U), 7)))), p_4)) <= 0xC1D3B67B))))
        { 
            int32_t ****l_245;
            int16_t l_256;
            int16_t *l_257;
            int32_t l_270;
            uint32_t *l_271;
            uint32_t *l_273;
            int32_t *l_274;
            int32_t *l_275;
            int32_t *l_276;
            int32_t *l_277;
            int32_t *l_278;
            int32_t *l_279;
            int32_t *l_280[1];
            int i;
            l_245 = &l_243;
            l_256 = (-10);
            l_257 = &g_50[0];
            l_270 = 0xC160E5AE;
            l_271 = &g_210[1];
            l_273 = &l_124;
            l_274 = &l_222;
            l_275 = &l_222;
            l_276 = &g_30[0];
            l_277 = &l_225;
            l_278 = &l_270;
            l_279 = (void*)0;
            for (i = 0; i < 1; i++)
                l_280[i] = (void*)0;
            (*l_245) = l_243;
            /* Both outcomes continue at lbl_258, the next statement. */
            if (p_3)
                goto lbl_258;
lbl_258:
            /* l_256 becomes -1, since -1 ORed with any value is -1. g_50[0] is ANDed through
               l_257. */
            l_224 &= ((((safe_mod_func_uint32_t_u_u(0U, g_28[0])) || (safe_add_func_int32_t_s_s((safe_add_func_int16_t_s_s((safe_mul_func_int16_t_s_s((((((*l_257) &= ((g_28[3] , p_4) & ((safe_add_func_int32_t_s_s((l_256 = ((-1) | 0x63B8)), 0x3610A6F7)) || g_28[0]))) && p_5) & g_6) & 4294967294U), 7U)), g_95)), p_5))) | g_79) != p_4);
            (*l_235) &= ((((*l_273) = (safe_div_func_uint16_t_u_u(g_210[1], (safe_rshift_func_uint16_t_u_s(((((((safe_mod_func_int32_t_s_s((((void*)0 != &g_118[1]) , (-3)), ((!(l_270 &= (((safe_rshift_func_uint16_t_u_s(((safe_rshift_func_int16_t_s_s(p_4, 2)) || p_3), g_95)) , p_4) != l_256))) || 8))) | p_5) && p_5) , l_235) != l_271) >= p_4), l_272))))) < p_4) || p_5);
            /* g_284 starts at 1, so one pass through this block leaves it at 0. */
            --g_284;
        }
        else
        { 
            int32_t *** l_289;
            int32_t l_290[3][2];
            int32_t l_291;
            int i, j;
            l_289 = &l_172;
            l_291 = 0xE013F2B2;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_290[i][j] = (-1);
            }
            /* Visits each of the four g_28 elements through g_79 and leaves g_79 at 4. */
            for (g_79 = 0; (g_79 <= 3); g_79 += 1)
            { 
                int32_t l_292[4];
                int i;
                l_292[0] = 0x0FC45833;
                l_292[1] = 0x0FC45833;
                l_292[2] = 0x0FC45833;
                l_292[3] = 0x0FC45833;
                /* Each pass ANDs g_30[0] with safe_sub(6, comparison), and ORs l_290[2][1] with a
                   0-or-1 value. */
                l_291 = ((((*l_235) &= (safe_sub_func_int32_t_s_s(6, (&l_172 == (g_28[g_79] , l_289))))) != (l_290[2][1] |= (((&l_244 == &l_172) <= g_28[g_79]) && g_28[g_79]))) != 0x21B9);
                if (g_28[g_79])
                    continue;
                if (l_292[1])
                    continue;
            }
            (*l_235) = ((((l_293 == l_235) >= p_3) < (((l_290[0][0] &= g_284) >= ((((safe_lshift_func_int16_t_s_u((0x9167 && p_5), 7)) , (void*)0) != g_296) >= g_29)) & 0xEF366955)) ^ g_28[2]);
        }
    }
    (*g_298) = &p_4;
    /* l_300 is a local and its new value is not read before return. */
    --l_300;
    /* func_1 truncates this into a uint8_t, so 0x6EE3 arrives there as 0xE3. */
    return l_303;
}



/* Every path returns p_20. The work is done by stores to globals: g_30[0] through l_54, g_28[3],
   g_50[0], g_29, g_12, g_32, and finally g_118[1]. */
static int32_t  func_15(uint16_t * p_16, uint16_t * p_17, uint16_t * p_18, uint16_t  p_19, int16_t  p_20)
{ 
    uint32_t l_37;
    int16_t *l_49;
    int16_t *l_51[2];
    int32_t l_52[2][4];
    int32_t *l_53;
    int32_t *l_54;
    int32_t **l_117[2][4];
    int i, j;
    l_37 = 0xC89503A5;
    l_49 = &g_50[0];
    l_52[0][0] = 0x15025B92;
    l_52[0][1] = 0x15025B92;
    l_52[0][2] = 0x15025B92;
    l_52[0][3] = 0x15025B92;
    l_52[1][0] = 0x15025B92;
    l_52[1][1] = 0x15025B92;
    l_52[1][2] = 0x15025B92;
    l_52[1][3] = 0x15025B92;
    l_53 = (void*)0;
    /* Every write through *l_54 in this function lands in g_30[0]. */
    l_54 = &g_30[0];
    l_117[0][0] = &l_53;
    l_117[0][1] = &l_54;
    l_117[0][2] = &l_53;
    l_117[0][3] = &l_54;
    l_117[1][0] = &l_53;
    l_117[1][1] = &l_54;
    l_117[1][2] = &l_53;
    l_117[1][3] = &l_54;
    for (i = 0; i < 2; i++)
        l_51[i] = &g_28[1];
/* Target of the goto inside the g_32 loop, which restarts from this statement. */
lbl_81:
    (*l_54) = (safe_lshift_func_uint16_t_u_s(((l_37 < ((g_28[3] = (safe_rshift_func_uint16_t_u_u((!(safe_mod_func_int16_t_s_s(((safe_lshift_func_int16_t_s_u(p_19, l_37)) & ((safe_mod_func_int16_t_s_s((safe_mul_func_int16_t_s_s((l_52[0][0] = (g_28[3] | ((*l_49) = (g_28[3] , l_37)))), g_6)), 65532U)) > g_29)), l_37))), (*p_16)))) < p_19)) , l_52[0][3]), g_30[0]));
    /* With g_29 at 0 the test 0 < -4 fails, so the body is skipped and g_29 is left at 0. */
    for (g_29 = 0; (g_29 < (-4)); --g_29)
    { 
        uint32_t l_111;
        int32_t l_116;
        l_111 = 0U;
        l_116 = 7;
        for (g_12 = 0; (g_12 != 16); ++g_12)
        { 
            uint32_t l_61;
            int32_t l_80;
            uint16_t *l_94;
            l_61 = 0x835F01DA;
            l_80 = 1;
            l_94 = &g_95;
            /* -18 converts to a large uint32_t, so the equality with 28 fails on entry. */
            for (g_32 = (-18); (g_32 == 28); g_32 = safe_add_func_int32_t_s_s(g_32, 8))
            { 
                uint32_t l_62;
                uint32_t *l_72;
                l_62 = 0U;
                l_72 = &g_6;
                (*l_54) ^= ((g_28[3] = l_61) , 0xBF216A9C);
                if (l_62)
                    continue;
                l_80 = (g_79 &= ((safe_lshift_func_uint16_t_u_s((*p_16), (!(l_62 , ((safe_sub_func_int16_t_s_s((((safe_rshift_func_int16_t_s_u(((safe_div_func_uint32_t_u_u(((*l_72)++), 1)) != (safe_sub_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_s(g_28[3], (p_19 , (-6)))) <= g_50[0]), (*l_54)))), g_12)) && 0U) | (*l_54)), 65532U)) || 5U))))) < g_28[0]));
                /* l_61 is nonzero, so reaching this line jumps back to lbl_81. */
                if (l_61)
                    goto lbl_81;
            }
            (*l_54) &= 0;
            (*l_54) = (safe_div_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((safe_mod_func_uint32_t_u_u(g_30[0], ((safe_unary_minus_func_uint32_t_u((safe_rshift_func_uint16_t_u_u((safe_mod_func_int16_t_s_s(g_12, (~((*l_94)--)))), 12)))) & (safe_div_func_uint16_t_u_u(65535U, ((-2) && (+(g_28[3] |= g_50[0])))))))), g_50[0])), g_30[0]));
        }
        g_30[0] = (safe_lshift_func_int16_t_s_u(((safe_sub_func_int16_t_s_s((0x828E <= ((*p_17) = 0x852D)), (p_19 <= (0xA2CB == (((((safe_div_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(((-1) && g_30[0]), 0xCDFB)), l_111)), 0xA6B6A2D8)) != 9) || l_111) | (-3)) > p_20))))) , g_32), 12));
        (*l_54) = (safe_add_func_int16_t_s_s(1, ((++(*p_16)) || 0xAA84)));
        l_116 &= (0 >= 0x11CF2C33);
    }
    /* g_298 points at g_118[1], so func_2's final store through g_298 writes this slot again. */
    g_118[1] = (void*)0;
    /* -10 < -10 is false, so the body never runs; g_29 ends at -10, which main checksums. */
    for (g_29 = (-10); (g_29 < (-10)); ++g_29)
    { 
        g_121 = (void*)0;
        return p_20;
    }
    return p_20;
}



/* p_22 is not read. ORs 7 into g_28[3] and decrements g_32, then returns p_23 unchanged. On the
   first call g_28[3] goes from 0x6880 to 0x6887 and g_32 from 0x0D1F898A to 0x0D1F8989. */
static uint16_t * func_21(uint32_t  p_22, uint16_t * p_23)
{ 
    uint16_t l_24;
    int32_t *l_25;
    int32_t *l_26;
    int32_t *l_27[2];
    int16_t l_31[3];
    int i;
    l_24 = 7U;
    l_25 = (void*)0;
    l_26 = (void*)0;
    for (i = 0; i < 2; i++)
        l_27[i] = (void*)0;
    for (i = 0; i < 3; i++)
        l_31[i] = (-1);
    g_28[3] |= l_24;
    g_32--;
    return p_23;
}





/* Must run before func_1 because no global has an initialiser. It also builds the pointer chain
   that func_2's final store writes through. */
static void kx_set_globals(void)
{
    g_6 = 4294967295U;
    g_12 = 2U;
    g_28[0] = 0x6880;
    g_28[1] = 0x6880;
    g_28[2] = 0x6880;
    g_28[3] = 0x6880;
    g_29 = 0xD5D08818;
    g_30[0] = 0x0F888C55;
    g_32 = 0x0D1F898A;
    g_50[0] = 0x01D5;
    g_79 = 0;
    g_95 = 1U;
    g_118[0] = (void*)0;
    g_118[1] = (void*)0;
    g_121 = (void*)0;
    g_210[0] = 4294967295U;
    g_210[1] = 4294967295U;
    g_210[2] = 4294967295U;
    g_284 = 1U;
    /* This is the slot func_2 writes p_4's address into at its end. */
    g_298 = &g_118[1];
    g_297[0][0] = &g_298;
    g_297[0][1] = &g_298;
    g_297[0][2] = &g_298;
    g_297[0][3] = &g_298;
    g_296 = &g_297[0][0];
}

/* The call order matters: set globals, set up output, build the CRC table (which resets the
   register), run the test body, feed the globals in a fixed order, and print. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With this at 0, the index lines below are never printed. */
    print_hash_value = 0;
    platform_main_begin();
    /* Must come before any transparent_crc, because it fills the table and resets crc32_context. */
    crc32_gentab();
    func_1();
    /* Reordering these calls changes the printed checksum. Pointer globals are not fed. */
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_12, "g_12", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_28[i], "g_28[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_29, "g_29", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_30[i], "g_30[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_32, "g_32", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_50[i], "g_50[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_79, "g_79", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_210[i], "g_210[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_284, "g_284", print_hash_value);
    /* The final XOR with all ones completes the standard CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
