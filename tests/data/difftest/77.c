/* csmith seed 77, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a generated sequence of integer computations over a set of globals and prints a CRC-32 of
   their final values, so two builds can be compared by one output line. main gives every global
   its start value, builds the CRC table, then calls func_1, which reaches func_15 and func_8.
   Those functions change globals directly and through pointers such as g_27 and g_319. They use
   the safe_* helpers, which return an operand unchanged instead of overflowing, dividing by zero
   or over-shifting. On AVR, kx_putc busy-waits until the UART data register is empty before
   writing each byte. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends every character to kx_putc; platform_main_begin makes it
   stdout, so printf reaches the UART only after that call. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Elsewhere the fixed-width names map to plain C types, which have the widths the names state only
   where int is 16 bits and long is 32 bits; the limits hard-coded in the safe_* helpers, such as
   32767 and 2147483647L, assume those widths. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds one precomputed CRC remainder per byte value, filled by crc32_gentab; crc32_context is the
   running register that crc32_byte updates and main finalises. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Builds the table for the reflected CRC-32 polynomial 0xEDB88320: each byte value is shifted
   right eight times, and the polynomial is XORed in whenever the bit shifted out is 1. Entry 0
   stays 0, and entry 1 works out to 0x77073096. */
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
    /* Starting the register at all ones means this call also begins a fresh checksum, so it must
       run once before the first transparent_crc and never between two of them. */
    crc32_context = 0xFFFFFFFFUL;
}

/* One table-driven CRC step: the register's low byte XOR b picks a table entry, which is XORed
   into the register shifted right by a byte, and the mask clears any bits a wider long would bring
   down. Example: register 0xFFFFFFFF with b 0xFF gives index 0, entry 0, and a new register of
   0x00FFFFFF. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds a value into the checksum as four bytes, least significant first, and the result depends
   only on val. Signed values are converted to uint32_t on the way in, so -1 contributes four 0xFF
   bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the UART transmitter and routes stdout to it; on other targets it does
   nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* %lX expects an unsigned long, which is what the non-AVR mapping makes uint32_t. On AVR, cli()
   before sleep_mode() leaves no interrupt enabled to wake the core, so the checksum line is the
   program's last output. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged whenever the true sum would fall outside -32768..32767; the test subtracts
   from the limit so the test itself cannot overflow. Example: 32000 + 1000 fails 32000 > 32767 -
   1000 = 31767, so 32000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Uses the same guard with the 32-bit limits, and a rejected sum again yields si1. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned sums wrap modulo the type's range, which the language defines, so no guard is needed;
   the other unsigned add and sub helpers rely on the same rule. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor returns si1, and so does -32768 / -1, whose quotient 32768 does not fit; for
   example, 7 / 0 gives 7. */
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

/* Only a zero divisor needs guarding for unsigned division. */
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

/* Returns left unchanged when it is negative, when the count is outside 0..15, or when its set
   bits would pass bit 14. Example: left 1000 with right 6 gives a limit of 32767 >> 6 = 511, so
   1000 comes back; left 100 with right 2 gives 400. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* An unsigned count cannot be negative, so only its upper bound is checked. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The limit 65535U >> right keeps the result inside 16 bits, and the cast stops the promoted value
   from being shifted as a signed int. Example: 0x7166 shifted by 4 exceeds 65535 >> 4 = 4095, so
   0x7166 comes back unchanged. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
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

/* Guards the same two cases as division; INT32_MIN % -1 is excluded because the matching quotient
   overflows. */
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

/* Handles each sign combination by comparing one factor with the limit divided by the other, so
   the product is formed only when it fits. Example: 200 * 200 tests 200 > 32767 / 200 = 163 and
   returns 200. In the case where both are non-positive, the si1 != 0 test keeps 32767 / si1 from
   dividing by zero. */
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

/* Widening both factors to unsigned int keeps the promoted multiply unsigned, so it wraps instead
   of overflowing; the return converts the product back to uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned as is, because right-shifting a negative value is
   implementation-defined; counts outside 0..15 are rejected too. */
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

/* Shifts the bounds by si2 instead of subtracting first. Example: -32000 - 1000 fails -32000 <
   -32768 + 1000 = -31768, so -32000 comes back. */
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

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* INT32_MIN has no positive counterpart, so it is returned unchanged. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Negation is taken modulo the return type, so 1 becomes the type's maximum. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* No global has an initialiser; kx_set_globals gives each one its start value. After func_1, main
   hashes every non-pointer global, while g_27, g_317, g_319, g_320 and g_323 only steer reads and
   writes. */
static uint16_t g_12;
static int32_t g_22;
static int32_t g_28;
/* Target of every *g_27 read and write; it starts at g_28, and func_8 and func_23 can point it
   elsewhere, which changes which global those statements alter. */
static int32_t *g_27;
static int32_t g_43;
static int16_t g_66;
static uint8_t g_69[3][1];
static uint32_t g_74;
static int32_t g_90;
static int32_t g_91;
static uint8_t g_94;
static int32_t g_107;
static int32_t g_130[3][2];
static uint32_t g_142;
static int32_t g_144[1];
static int16_t g_173;
static uint8_t g_181;
static int32_t g_227;
static uint16_t g_282;
static int16_t **g_317;
static int16_t *g_320;
/* g_319 points at g_320 and g_320 at g_173, so a store through **g_319 in func_1 changes g_173,
   and *g_320 reads it back. */
static int16_t **g_319;
static uint32_t **g_323;



/* Declared up front because func_1 calls func_8 and func_15, which are defined after it. */
static int16_t  func_1(void);
static uint32_t  func_8(uint32_t  p_9, uint32_t  p_10, int32_t  p_11);
static uint32_t  func_15(int32_t  p_16, int16_t  p_17);
static int32_t  func_23(uint32_t  p_24, int32_t * p_25);




static int16_t  func_1(void)
{ 
    uint16_t l_18;
    int32_t l_341;
    int32_t l_342[3];
    int32_t *l_343;
    int i;
    l_18 = 65535U;
    l_341 = (-8);
    l_343 = &g_90;
    for (i = 0; i < 3; i++)
        l_342[i] = 0;
    (*l_343) &= (safe_mul_func_int16_t_s_s(((**g_319) = (l_342[0] ^= ((l_341 = ((safe_sub_func_uint32_t_u_u(0xE948708E, (safe_div_func_uint32_t_u_u(((func_8(g_12, g_12, (safe_mul_func_uint16_t_u_u((func_15(l_18, g_12) & 0x5B572446), 0x249A))) && l_18) <= 0x8D24BC1E), l_18)))) >= l_18)) < 0x190C))), 0x1AC3));
    /* g_320 points at g_173, so this returns the 1 just stored; main discards it. */
    return (*g_320);
}



/* Rewrites *g_27 and g_144[0], then steps g_12, g_94 and g_43 through nested loops. It returns the
   value g_27 points at when the outer loop ends, or p_11 if that loop never ran. */
static uint32_t  func_8(uint32_t  p_9, uint32_t  p_10, int32_t  p_11)
{ 
    int32_t l_329[3];
    int32_t l_330;
    int32_t *l_331;
    int32_t *l_332;
    uint16_t l_340;
    int i;
    l_330 = 0;
    l_331 = (void*)0;
    l_332 = &g_144[0];
    l_340 = 1U;
    for (i = 0; i < 3; i++)
        l_329[i] = 0xB6F3A202;
    (*g_27) ^= (~(0xF347 == (safe_sub_func_int32_t_s_s((p_11 ^ 0x598A), (l_329[2] >= ((l_330 ^= (((*g_320) , 0xDF271113) == g_173)) <= p_10))))));
/* The goto inside the loops returns here to repeat the AND whenever l_330 is nonzero. */
lbl_339:
    (*l_332) &= (*g_27);
    /* g_12 is unsigned, so -4 is stored as the type's maximum minus 3 and passes the > 23 test.
       The helper receives it converted to int16_t, so with the usual two's-complement conversion
       the loop sees -4, -3, -2 and -1, runs four times, and leaves g_12 at 0. */
    for (g_12 = (-4); (g_12 > 23); g_12 = safe_add_func_int16_t_s_s(g_12, 1))
    { 
        /* The start value 27 already fails the == 33 test, so each outer pass only sets g_94 to
           27. */
        for (g_94 = 27; (g_94 == 33); g_94 = safe_add_func_int32_t_s_s(g_94, 9))
        { 
            for (g_43 = 0; (g_43 < (-4)); g_43 = safe_sub_func_int32_t_s_s(g_43, 7))
            { 
                if (l_330)
                    goto lbl_339;
                g_27 = &g_130[2][1];
            }
            if ((*g_27))
                break;
        }
        /* The comma discards l_340, so p_11 takes whatever g_27 points at now. */
        p_11 = (l_340 , (*g_27));
    }
    return p_11;
}



/* Points its locals at globals but stores into none, so its only effect is the return value, p_17
   converted to uint32_t; func_1 passes g_12 as p_17 after converting it to int16_t. */
static uint32_t  func_15(int32_t  p_16, int16_t  p_17)
{ 
    int32_t *l_21;
    int32_t l_26;
    int32_t *l_267;
    int32_t *l_268;
    int32_t *l_269;
    int32_t l_270[3];
    int32_t *l_271;
    int32_t *l_272;
    int32_t *l_273;
    int32_t *l_274;
    int32_t *l_275[3];
    uint8_t l_276[1][4];
    uint16_t *l_281;
    uint32_t *l_300[2];
    int16_t *l_301;
    int16_t *l_302;
    int i, j;
    l_21 = &g_22;
    l_26 = (-3);
    l_267 = (void*)0;
    l_268 = &g_130[0][0];
    l_269 = &g_144[0];
    l_271 = &g_22;
    l_272 = &g_43;
    l_273 = &l_270[2];
    l_274 = &g_130[0][1];
    l_276[0][0] = 1U;
    l_276[0][1] = 1U;
    l_276[0][2] = 1U;
    l_276[0][3] = 1U;
    l_281 = &g_282;
    l_301 = (void*)0;
    l_302 = &g_66;
    for (i = 0; i < 3; i++)
        l_270[i] = 0x90E3C070;
    for (i = 0; i < 3; i++)
        l_275[i] = (void*)0;
    for (i = 0; i < 2; i++)
        l_300[i] = &g_142;
    return p_17;
}



/* Works mostly through g_27 and several local pointer tables. Depending on l_44, p_25 and the
   values read through g_27, it updates g_69, g_74, g_94, g_66, g_142, g_144, g_173, g_43, g_90 and
   others. It may return early with p_24 or *g_27, and otherwise returns l_171[0][0]. */
static int32_t  func_23(uint32_t  p_24, int32_t * p_25)
{ 
    uint8_t l_44;
    int32_t l_46[4];
    uint16_t *l_68;
    uint16_t l_88;
    uint32_t l_125;
    uint8_t l_157;
    uint32_t *l_158;
    uint16_t l_171[1][1];
    int32_t l_194[3];
    uint32_t l_252;
    int i, j;
    l_44 = 0x0B;
    l_68 = &g_12;
    l_88 = 0x8E67;
    l_125 = 0U;
    l_157 = 0U;
    l_158 = &g_74;
    l_252 = 0x18AA95A0;
    for (i = 0; i < 4; i++)
        l_46[i] = (-1);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_171[i][j] = 0U;
    }
    for (i = 0; i < 3; i++)
        l_194[i] = 0x2932E78B;
    /* A comparison yields 0 or 1, and both exceed -4, so this test holds whichever object g_27
       points at. */
    if (((g_27 == &g_28) > (-4)))
    { 
        int32_t l_41;
        int32_t *l_42[1][3];
        uint16_t *l_45[4][1];
        uint32_t l_182;
        int i, j;
        l_41 = 0xDE6B786A;
        l_45[0][0] = (void*)0;
        l_45[1][0] = &g_12;
        l_45[2][0] = (void*)0;
        l_45[3][0] = &g_12;
        l_182 = 0xBA859407;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_42[i][j] = &g_43;
        }
        /* l_44 is a uint8_t, so the ^= keeps only the low byte of the helper's sum before that
           byte flows into the outer add; l_46[3] then holds the XOR that the branch tests. */
        if (((l_46[3] ^= (safe_sub_func_int16_t_s_s((safe_add_func_int32_t_s_s((l_44 ^= (safe_add_func_uint32_t_u_u(0xC90C63B8, (safe_mod_func_int32_t_s_s((*g_27), ((p_25 != (void*)0) , ((safe_div_func_uint32_t_u_u(((((safe_div_func_uint16_t_u_u(0xF5EE, l_41)) ^ p_24) <= 0x1F51B437) & p_24), (*g_27))) , (*g_27)))))))), p_24)), 0x028E))) >= 1U))
        { 
            int16_t *l_65;
            int32_t l_67;
            int16_t **l_70;
            int16_t *l_72[3][1];
            int16_t **l_71;
            uint32_t *l_73[3];
            int32_t l_87;
            int16_t l_92;
            uint32_t l_111[4][3];
            int32_t **l_131[4];
            int32_t **l_132;
            int32_t **l_133;
            int i, j;
            l_65 = &g_66;
            l_67 = 0;
            l_70 = &l_65;
            l_71 = &l_72[1][0];
            l_87 = 0x5A0A6BD2;
            l_92 = 0x8111;
            l_111[0][0] = 1U;
            l_111[0][1] = 1U;
            l_111[0][2] = 1U;
            l_111[1][0] = 0xC8BEE333;
            l_111[1][1] = 0x6F0504CB;
            l_111[1][2] = 0xC8BEE333;
            l_111[2][0] = 1U;
            l_111[2][1] = 1U;
            l_111[2][2] = 1U;
            l_111[3][0] = 0xC8BEE333;
            l_111[3][1] = 0x6F0504CB;
            l_111[3][2] = 0xC8BEE333;
            l_132 = (void*)0;
            l_133 = &l_42[0][0];
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_72[i][j] = (void*)0;
            }
            for (i = 0; i < 3; i++)
                l_73[i] = &g_74;
            for (i = 0; i < 4; i++)
                l_131[i] = &g_27;
            /* The ^= stores into a uint8_t element, so only the low byte of the outer helper's
               result survives. */
            g_69[0][0] ^= (safe_add_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u(((*g_27) <= 5), (((((((safe_lshift_func_int16_t_s_s(((((safe_mul_func_uint16_t_u_u(7U, p_24)) && ((((safe_lshift_func_int16_t_s_u(((((safe_sub_func_int16_t_s_s((((*l_65) &= p_24) >= 6U), 0xDFDD)) < p_24) > 1U) | 0x5279C83B), l_46[3])) > g_28) , p_24) <= 0x997FBCB1)) && p_24) > g_43), 10)) , 0x9DE5) & g_28) < g_12) <= p_24) , 0U) , l_67))), (-3))) , l_45[1][0]) == l_68), 15)), p_24));
            /* A nonzero l_44 short-circuits the ||, which skips the stores to g_74, *l_70 and
               *l_71, and the function returns p_24 at once. */
            if ((l_44 || (g_74 = (((*l_70) = l_68) == ((*l_71) = (void*)0)))))
            { 
                return p_24;
            }
            else
            { 
                int32_t **l_75;
                int32_t **l_76;
                int32_t l_89;
                int32_t l_93;
                l_75 = &g_27;
                l_76 = &l_42[0][2];
                l_89 = (-9);
                l_93 = 0x6A2966C6;
                (*l_76) = ((*l_75) = &l_67);
                /* The nested l_67 = p_24 stores into l_67, which g_27 now points at, before g_74
                   and l_46[3] are updated. */
                l_46[3] |= ((g_74 = ((l_67 , ((safe_lshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u(((((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u(((l_67 = p_24) ^ (g_28 > (((void*)0 == p_25) < l_87))), g_66)), g_12)) ^ (-8)) & l_88) | 0x423D5115), 14)), 1U)), p_24)) ^ (-6))) && (*g_27))) == g_28);
                (*l_75) = &l_46[1];
                /* g_94 is a uint8_t, so decrementing it from 0 wraps it to 255. */
                --g_94;
            }
            if (l_44)
            { 
                int32_t l_110;
                int16_t **l_112[4];
                int i;
                l_110 = (-1);
                for (i = 0; i < 4; i++)
                    l_112[i] = &l_72[0][0];
                (*g_27) = ((((g_43 == (g_91 < (safe_lshift_func_int16_t_s_s(g_12, ((safe_lshift_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((0 & p_24), 1U)), 3)) , 1))))) & p_24) | 5U) , (-5));
                (*g_27) &= ((safe_sub_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((g_107 ^= g_12), 0)), (&g_12 == &g_12))) < (l_111[0][2] |= (safe_div_func_int32_t_s_s((l_67 & l_110), 4294967295U))));
                /* l_112[2] holds &l_72[0][0], so later stores through *l_71 go to that element. */
                l_71 = l_112[2];
                g_27 = &g_90;
            }
            else
            { 
                uint16_t **l_129;
                l_129 = &l_45[3][0];
                (*g_27) |= p_24;
                /* The comma inside the division yields &g_90, which equals &g_90, so *g_27 and
                   g_28 both become 1. The || turns the shifted operand into 1, and 1 >> 3 = 0, so
                   the XOR gives 1. */
                l_125 = ((safe_mul_func_int16_t_s_s(p_24, ((safe_mul_func_int16_t_s_s(((((safe_rshift_func_int16_t_s_s((4294967294U || 0x01E7C2DC), 3)) ^ (g_28 = ((*g_27) = (((safe_div_func_int32_t_s_s((0xFBA81857 >= (safe_sub_func_uint16_t_u_u(((((0xDAE0 & g_91) == l_67) || g_69[0][0]) != 0), p_24))), 0x5330BC39)) , &g_90) == &g_90)))) != 0x116228B0) | 0xC123E8B2), g_12)) & p_24))) | g_91);
                (*g_27) = ((((!(0x06B3 >= (g_43 > ((((g_43 & (((((((*l_129) = l_45[2][0]) != &g_12) != p_24) != 0x8226) == p_24) > l_44)) && g_91) , l_45[2][0]) == &l_88)))) && p_24) , p_24) <= g_130[2][1]);
            }
            (*l_133) = p_25;
        }
        else
        { 
            uint32_t l_143;
            int16_t l_151;
            int32_t l_152;
            int32_t l_153[2];
            int i;
            l_143 = 1U;
            l_151 = (-8);
            l_152 = 2;
            for (i = 0; i < 2; i++)
                l_153[i] = 0xBCD3741D;
            /* The comma discards the shift, so *g_27 takes l_44, and this branch runs exactly when
               l_44 is nonzero. */
            if (((*g_27) = ((safe_rshift_func_uint16_t_u_s(g_69[2][0], 11)) , l_44)))
            { 
                int16_t *l_140;
                int16_t *l_141[2];
                int i;
                l_140 = (void*)0;
                for (i = 0; i < 2; i++)
                    l_141[i] = &g_66;
                /* safe_lshift_func_uint16_t_u_s(0x7166, 4) returns 0x7166 because it exceeds 65535
                   >> 4. Its quotient by g_90 is stored in turn into g_66, g_142, l_143 and
                   g_144[0], with a conversion at each step. */
                l_153[0] &= (((g_144[0] = (l_143 = (g_142 = (g_66 = (safe_div_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(0x7166, 4)), g_90)))))) , (safe_div_func_uint32_t_u_u((l_143 == (p_24 && (l_152 = (safe_sub_func_int16_t_s_s((((safe_mul_func_uint16_t_u_u(g_90, l_44)) | 1) , l_151), g_43))))), 0x61512776))) , (*g_27));
                /* XOR with -4 inverts every bit except the two lowest; the result is stored in
                   l_46[2] and also returned. */
                l_46[2] = ((*g_27) ^= (-4));
                return (*g_27);
            }
            else
            { 
                int32_t **l_154;
                int32_t **l_155[1][1];
                int32_t **l_156;
                int i, j;
                l_154 = (void*)0;
                l_156 = &l_42[0][2];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_155[i][j] = (void*)0;
                }
                g_27 = (void*)0;
                (*l_156) = p_25;
            }
        }
        /* l_157 is still 0, so this clears l_46[1]. */
        l_46[1] &= l_157;
        /* l_158 is pointed at g_142 first, so the later ++(*l_158) and stores through it change
           g_142; the branch depends on whether p_25 is &g_142. */
        if (((l_158 = &g_142) == p_25))
        { 
            uint32_t l_170;
            int32_t l_197[4];
            uint32_t l_201;
            int i;
            l_170 = 0x0AC53F83;
            l_197[0] = (-1);
            l_197[1] = (-1);
            l_197[2] = (-1);
            l_197[3] = (-1);
            l_201 = 9U;
            /* The step adds 4 through the unsigned helper, so passes run with g_66 at 0 and at 4,
               and the loop leaves g_66 at 8. */
            for (g_66 = 0; (g_66 < 7); g_66 = safe_add_func_uint16_t_u_u(g_66, 4))
            { 
                uint32_t l_165;
                int16_t *l_172;
                int32_t l_174;
                uint16_t **l_176;
                uint16_t ***l_175;
                l_165 = 0xCFE09AD7;
                l_172 = &g_173;
                l_174 = 0xEE6FD24E;
                l_176 = &l_45[2][0];
                l_175 = &l_176;
                /* The comma makes the right side -4, so the &= clears the two lowest bits of
                   l_174; the inner assignment through l_172 sets g_173 as a side effect. */
                l_174 &= ((((safe_mul_func_int16_t_s_s(l_46[0], (((*l_172) = (safe_div_func_int16_t_s_s((l_165 ^ (l_165 , ((safe_sub_func_uint16_t_u_u(0x656B, ((safe_rshift_func_uint16_t_u_s((((g_91 >= l_170) | p_24) | l_157), l_171[0][0])) && 0x1286CDD3))) && g_74))), 0x731D))) , 1))) , 4U) != 0x803D) , (-4));
                (*l_175) = &l_68;
            }
            /* g_142 is incremented before it is used as the modulus. At its start value,
               4294967295, it would wrap to 0, and the mod helper would return g_173 unchanged. */
            if (((((g_181 |= (safe_mod_func_int32_t_s_s(g_173, (++(*l_158))))) < g_66) & g_12) && l_182))
            { 
                return p_24;
            }
            else
            { 
                int16_t l_193;
                int32_t l_195;
                int32_t l_196;
                int32_t l_198;
                int32_t l_199;
                int32_t l_200;
                l_193 = 0;
                l_195 = 0x8DFB89BC;
                l_196 = (-3);
                l_198 = 0x00830624;
                l_199 = 8;
                l_200 = 1;
                /* If g_90 is INT32_MIN, the guard returns the first operand, so g_90 becomes -1
                   instead of keeping its value. */
                g_90 = (safe_add_func_int32_t_s_s((-1), g_90));
                /* g_43 |= 0x6FDDE1F1 runs inside this expression, and
                   safe_rshift_func_int16_t_s_u(1, 0) is just 1. */
                l_194[1] |= ((safe_lshift_func_uint16_t_u_s(p_24, ((((((((l_46[1] = ((((((((safe_rshift_func_int16_t_s_s((((((p_24 , (((safe_sub_func_int32_t_s_s((g_43 |= 0x6FDDE1F1), p_24)) , (safe_rshift_func_int16_t_s_u(1, 0))) & 0x016B4405)) , 1U) , p_24) <= l_170) <= 0x4725C5B7), g_74)) , p_24) , l_193) , g_144[0]) || (-3)) ^ g_28) , p_24) | g_69[1][0])) , p_24) ^ l_193) && l_170) <= 0xB56B) | 0xC589) && 0x2100) , g_91))) != l_193);
                ++l_201;
            }
        }
        else
        { 
            uint16_t l_213;
            int32_t **l_223;
            l_213 = 65535U;
            l_223 = &g_27;
            /* Runs with g_173 at 0 and then 1, and leaves it at 2. */
            for (g_173 = 0; (g_173 <= 1); g_173 += 1)
            { 
                int32_t l_212;
                uint32_t *l_222;
                uint32_t l_224[2];
                int i;
                l_212 = (-10);
                l_222 = &l_182;
                for (i = 0; i < 2; i++)
                    l_224[i] = 0xFAFC6B1E;
                /* l_213 receives the 0 or 1 of the > comparison, which then becomes the dividend
                   of the modulus by -7. */
                l_46[0] = ((((((safe_mod_func_int32_t_s_s((l_213 = (0xEEC47D6E > (safe_add_func_int32_t_s_s(((((safe_add_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u((l_212 , p_24), g_142)), (p_24 | g_28))) || g_66) , (-1)) & g_90), p_24)))), (-7))) >= p_24) , l_213) <= g_130[0][0]) , 0x038C3F4C) < (-1));
                /* The stores through l_158 and l_222 set g_142 and l_182 here; l_223 holds &g_27,
                   which is never &p_25, so that comparison is 1. */
                l_194[0] ^= (((((*l_158) = (safe_add_func_uint32_t_u_u((safe_unary_minus_func_uint16_t_u(p_24)), 0x82647C96))) == (((safe_mod_func_uint32_t_u_u((g_74 = (((((safe_mod_func_uint16_t_u_u((((+g_90) && (((*l_222) = 4294967287U) , (l_223 != &p_25))) <= l_88), 0x9155)) != l_125) > p_24) , 0x00D4) || 0xA97B)), g_43)) ^ 8) | l_171[0][0])) <= p_24) & l_224[1]);
            }
        }
    }
    else
    { 
        (*g_27) ^= (safe_lshift_func_int16_t_s_s(g_227, 2));
    }
    /* g_94 counts from 0 to 36, so the body runs 37 times and g_94 is left at 37. */
    for (g_94 = 0; (g_94 != 37); ++g_94)
    { 
        int32_t *l_235;
        int32_t l_236;
        int32_t *l_237;
        int32_t *l_238[1];
        int16_t *l_249;
        int16_t **l_248;
        uint16_t *l_251[2][1];
        uint16_t **l_265;
        uint16_t *** l_264[2][4];
        int16_t *l_266;
        int i, j;
        l_235 = &l_194[1];
        l_236 = 0x69824FAF;
        l_237 = (void*)0;
        l_249 = (void*)0;
        l_248 = &l_249;
        l_265 = &l_68;
        l_264[0][0] = &l_265;
        l_264[0][1] = &l_265;
        l_264[0][2] = &l_265;
        l_264[0][3] = &l_265;
        l_264[1][0] = &l_265;
        l_264[1][1] = &l_265;
        l_264[1][2] = &l_265;
        l_264[1][3] = &l_265;
        l_266 = &g_173;
        for (i = 0; i < 1; i++)
            l_238[i] = &g_130[1][0];
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_251[i][j] = &l_88;
        }
        /* The address of g_142 is never null, so the store through l_235 puts 1 into l_194[1]
           while the expression is evaluated. */
        l_46[3] = (0x2365 == ((((((l_46[0] ^ (g_144[0] = ((((safe_unary_minus_func_int32_t_s((safe_sub_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s(((((&p_24 != (void*)0) & ((*l_235) = (&g_142 != (void*)0))) != l_171[0][0]) > p_24), 15)) > l_236), 7U)))) >= p_24) <= g_94) & p_24))) != (-1)) < 0x609B) ^ p_24) && 0x0B2767C6) & 0x31E8));
        /* l_44 takes 0 to 3, so l_46[l_44] stays within the four elements, and the loop leaves
           l_44 at 4. */
        for (l_44 = 0; (l_44 <= 3); l_44 += 1)
        { 
            uint16_t l_239;
            l_239 = 0x7D4F;
            /* Runs once with l_236 at 0, the only valid index of l_238, and leaves l_236 at -1. */
            for (l_236 = 0; (l_236 >= 0); l_236 -= 1)
            { 
                int i;
                (*l_235) |= l_46[l_44];
                l_238[l_236] = &l_194[1];
            }
            /* Runs once: l_239 drops from 0x7D4F to 0x7D4E, which is nonzero, so the break is
               taken. */
            for (l_125 = 0; (l_125 <= 0); l_125 += 1)
            { 
                int32_t *l_242;
                int32_t **l_243;
                l_242 = &g_144[0];
                l_243 = &l_242;
                --l_239;
                (*l_243) = l_242;
                if (l_239)
                    break;
            }
            g_27 = (void*)0;
        }
        /* The comparison result is 0 or 1, so the XOR flips at most the lowest bit of l_252 before
           the shift by 12 is tried. */
        g_130[0][0] = (safe_lshift_func_uint16_t_u_s((l_252 ^= (((l_248 != (void*)0) & (((((*l_235) = ((((!p_24) | l_46[0]) <= (g_69[1][0] , p_24)) , p_24)) > p_24) || l_46[3]) == (-1))) == p_24)), 12));
        /* The store through l_266 sets g_173, and l_194[1] gets the 0 or 1 from comparing &p_24
           with l_235. */
        l_46[2] = (safe_add_func_int16_t_s_s((safe_div_func_int16_t_s_s(((*l_266) = ((+(((!(safe_lshift_func_int16_t_s_s(1, (safe_mod_func_uint32_t_u_u(((~((5 >= ((void*)0 == l_264[1][3])) > ((l_194[1] = (&p_24 == l_235)) , 0xA8A8))) ^ p_24), l_44))))) , 0x5671) | g_173)) | 0x4547)), 0xF5BA)), 0xF316));
    }
    /* l_171[0][0] is set to 0 and only read afterwards, so this returns 0. */
    return l_171[0][0];
}





/* Must run before func_1: it sets g_27 to point at g_28 and builds the chain g_319 to g_320 to
   g_173 that func_1 writes through. */
static void kx_set_globals(void)
{
    g_12 = 0x97A6;
    g_22 = 0x4956E74E;
    g_28 = 0x488D514F;
    g_27 = &g_28;
    g_43 = 0xE56979F9;
    g_66 = 0x4C5B;
    g_69[0][0] = 0x7D;
    g_69[1][0] = 0x7D;
    g_69[2][0] = 0x7D;
    g_74 = 9U;
    g_90 = (-6);
    g_91 = 0x6E2F7064;
    g_94 = 0xD1;
    g_107 = 0xF28D20E9;
    g_130[0][0] = (-1);
    g_130[0][1] = (-1);
    g_130[1][0] = (-1);
    g_130[1][1] = (-1);
    g_130[2][0] = (-1);
    g_130[2][1] = (-1);
    g_142 = 4294967295U;
    g_144[0] = 0x778202B6;
    g_173 = (-1);
    g_181 = 0xE5;
    g_227 = 0x88E91DB5;
    g_282 = 0x972F;
    g_317 = (void*)0;
    g_320 = &g_173;
    g_319 = &g_320;
    g_323 = (void*)0;
}

/* The globals must be set and the table built before func_1 runs and the hashing starts;
   print_hash_value is 0, so none of the index lines print. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* The CRC depends on order, so the globals are hashed in this fixed sequence to keep checksums
       from two builds comparable. */
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_69[i][j], "g_69[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_90, "g_90", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_130[i][j], "g_130[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_142, "g_142", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_144[i], "g_144[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_173, "g_173", print_hash_value);
    transparent_crc(g_181, "g_181", print_hash_value);
    transparent_crc(g_227, "g_227", print_hash_value);
    transparent_crc(g_282, "g_282", print_hash_value);
    /* XOR with all ones completes the CRC-32 finalisation that the all-ones start value began. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
