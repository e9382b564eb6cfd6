/* csmith seed 50, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit of UCSR0A shows the USART transmit buffer empty, then writes the
   byte to UDR0; it always reports success. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose characters all go through kx_putc; platform_main_begin makes it
   stdout, so printf output reaches the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without avr-libc these supply the stdint names; their widths are whatever the host gives int and
   long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One entry per byte value, filled by crc32_gentab; crc32_byte looks entries up by the low byte of
   the running value. */
uint32_t crc32_tab[256];
/* Running checksum: crc32_gentab resets it to all ones, each crc32_byte call folds in one byte,
   and main inverts it before printing. */
uint32_t crc32_context;

/* Must run before any transparent_crc call, because it both fills the table and resets the running
   value; main calls it after platform setup and before func_1. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight steps, one per bit of the index: shift right, and XOR the constant in when the bit
           shifted out was 1. Index 0 stays 0 throughout, so crc32_tab[0] is 0. */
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
    /* The low byte of the running value XOR b picks a table entry, which is XORed with the running
       value shifted down one byte; the mask keeps the top byte clear. When b equals the context's
       low byte the index is 0, entry 0 is 0, and the result is just the context shifted right by
       8. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in from least to most significant, so the checksum follows the value's arithmetic
       bytes, not how the platform stores them; only val reaches the checksum. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Writing just this bit enables the transmitter and leaves the other control bits, the
       receiver's included, cleared. */
    UCSR0B = 1 << TXEN0;
    /* Must happen before anything prints; main calls this right after setting the globals. */
    stdout = &kx_out;
#endif
}

/* Prints the final checksum, then on AVR halts: interrupts are disabled before sleeping, so no
   interrupt can wake the chip. */
void platform_main_end(uint32_t crc, int flag)
{
    /* On the host branch uint32_t is unsigned long, matching %lX. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* When the exact sum would leave -32768..32767, si1 comes back unchanged instead of a wrapped
   value. For 30000 + 5000 the test 30000 > 32767 - 5000 = 27767 holds, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each bound is formed only on the side where it cannot overflow: 32767 - si2 for positive
       si2, and -32768 - si2 for negative si2. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unguarded: the sum wraps modulo the width of uint16_t as defined above, giving modular
   arithmetic. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Both undefined cases return the dividend: a zero divisor, and -32768 / -1, whose quotient 32768
   does not fit. */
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

/* Unsigned division needs only the zero guard; 7 / 0 returns 7. */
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

/* Returns left unshifted for a negative left, a count outside 0..15, or a result that would exceed
   32767. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    /* 32767 >> right is the largest left that still fits after shifting. For right = 14 that is 1,
       so 3 comes back as 3 while 1 becomes 16384. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The limit is 65535 >> right; the cast keeps the shift unsigned, and the return converts the
   result to uint16_t. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Guards the same two cases as the division helper; otherwise % truncates toward zero, so -7 % 2
   is -1. */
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

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Splits on both signs and compares against a bound obtained by division, so the check itself
       cannot overflow. For 200 * -200 the bound -32768 / 200 is -163; -200 is below it, so 200 is
       returned. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* With both operands non-positive, si1 != 0 avoids dividing by zero; for -200 * -200 the
           bound 32767 / -200 is -163, so -200 is returned. A zero operand never trips a test, so
           products with zero are computed. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Both operands are cast to unsigned int so the multiply is done unsigned; the return converts
       the product to uint16_t. */
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative left values come back unshifted, as do counts outside 0..15. */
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

/* An unsigned left needs only the count checked; a negative or too large count returns left. */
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
    /* Mirrors the add guard with the sign of si2 flipped. For 30000 - (-5000), 32767 + (-5000) is
       27767, which 30000 exceeds, so 30000 is returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unguarded: 3 - 5 wraps to the type's maximum minus 1. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* Unsigned negation wraps: 1 gives the type's maximum and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* main folds the integer globals into the checksum after func_1 returns, so their final values are
   the program's observable result. */
static uint16_t g_2;
static int32_t g_31;
static uint16_t g_38;
static int32_t g_45;
static int16_t g_47;
static uint32_t g_49;
/* kx_set_globals points g_58 at g_59, and func_3 writes through *g_58, which changes g_59. */
static int32_t **g_59;
static int32_t ***g_58;
/* Single slot, indexed in func_3 by g_86, which the enclosing loop holds at 0. */
static int32_t *g_62[1];
static int32_t g_77;
static uint32_t g_78;
static uint16_t g_85;
static uint32_t g_86;
static int32_t g_102;
static uint32_t g_107;
/* Only row 0 exists; func_3 indexes it with g_107 and g_38 as loop counters, leaving those globals
   at 1 and 2. */
static int32_t g_119[1][2];
static uint8_t g_135;
/* Starts out pointing at g_85; func_3 may retarget it at g_2, after which *g_173 reads and writes
   g_2. */
static uint16_t *g_173;
static int32_t g_174;
static int32_t g_201[1];
static uint32_t g_210;
static uint8_t *g_259;
static uint8_t **g_258;



/* Declared ahead because func_1 calls func_3 and func_12, and func_12 calls func_20, before their
   bodies appear. */
static uint32_t  func_1(void);
static int32_t  func_3(int16_t  p_4, int32_t  p_5, uint8_t  p_6, uint16_t  p_7, uint32_t  p_8);
static int16_t  func_12(uint32_t  p_13, uint32_t  p_14, uint32_t  p_15);
static uint16_t  func_20(uint8_t  p_21);




/* main ignores the return value, so only the effects on globals matter. */
static uint32_t  func_1(void)
{ 
    uint32_t l_9;
    uint32_t l_18;
    int32_t l_270[2];
    uint32_t l_282[3][1];
    uint16_t l_321;
    int32_t l_339;
    uint16_t l_343;
    int32_t *l_344[1][4];
    int i, j;
    /* l_9 (8) becomes p_4, p_6 and p_7 of func_3 and the last two arguments of func_12. */
    l_9 = 8U;
    l_18 = 0x018D303F;
    l_321 = 0U;
    l_339 = (-1);
    l_343 = 0x865A;
    for (i = 0; i < 2; i++)
        l_270[i] = 2;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_282[i][j] = 0x6EC8D345;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_344[i][j] = &l_339;
    }
    /* func_12 runs first, inside func_3's argument list. Its first argument is 1 because l_18 is
       nonzero; it returns 0, and 0 shifted by g_77 stays 0, so func_3 gets p_5 = 0. The comma
       operator discards g_2, so the branch depends only on whether func_3 returns nonzero. */
    if ((g_2 , func_3(l_9, (safe_lshift_func_int16_t_s_u(func_12((((g_2 >= 65534U) >= (safe_lshift_func_int16_t_s_s((l_9 > l_9), g_2))) || l_18), l_9, l_9), g_77)), l_9, l_9, g_47)))
    { 
        uint16_t l_268;
        uint32_t *l_269[2][2];
        int32_t *l_273;
        int i, j;
        l_268 = 0x9FF0;
        l_269[0][0] = (void*)0;
        l_269[0][1] = (void*)0;
        l_269[1][0] = (void*)0;
        l_269[1][1] = (void*)0;
        /* The remainder lands in g_119[0][0]; l_270[0] is assigned inside the expression as a side
           effect. */
        l_273 = &g_119[0][0];
        (*l_273) = (safe_mod_func_uint16_t_u_u(l_268, ((((l_270[0] = 0xD613677A) && (safe_sub_func_uint16_t_u_u(l_268, g_45))) == l_9) & l_268)));
    }
    else
    { 
        int32_t *l_274;
        int32_t *l_275;
        int32_t *l_276;
        int32_t *l_277;
        int32_t *l_278;
        int32_t *l_279;
        int32_t *l_280;
        int32_t *l_281[3];
        uint16_t **l_322;
        int i;
        l_274 = &g_119[0][0];
        l_275 = &g_31;
        l_276 = (void*)0;
        l_277 = &l_270[0];
        l_278 = (void*)0;
        l_279 = (void*)0;
        l_280 = (void*)0;
        l_322 = &g_173;
        for (i = 0; i < 3; i++)
            l_281[i] = &g_119[0][1];
        ++l_282[2][0];
        /* g_38 is uint16_t, so -2 is stored as 65534; 65534 <= 2 is false, the body is skipped,
           and return g_47 is not reached this way. */
        for (g_38 = (-2); (g_38 <= 2); g_38 = safe_add_func_int32_t_s_s(g_38, 4))
        { 
            int32_t **l_290;
            l_290 = &l_281[1];
            /* Likewise -8 > 9 is false, so this inner body never runs. */
            for (g_174 = (-8); (g_174 > 9); g_174 = safe_add_func_int32_t_s_s(g_174, 6))
            { 
                int32_t **l_289;
                l_289 = &l_279;
                (*l_289) = l_281[0];
            }
            (*l_290) = &l_270[1];
            return g_47;
        }
        /* g_31 starts at 0 and 0 <= -24 is false, so the body is skipped and g_31 stays 0. */
        for (g_31 = 0; (g_31 <= (-24)); g_31 = safe_sub_func_int16_t_s_s(g_31, 4))
        { 
            uint32_t l_294;
            uint32_t *l_297;
            uint32_t *l_298;
            uint32_t *l_310;
            int32_t l_327;
            int32_t l_328;
            l_294 = 4294967292U;
            l_297 = (void*)0;
            l_298 = &g_86;
            l_310 = &l_18;
            l_327 = 1;
            l_328 = 0x6BACE53A;
        }
    }
    /* These writes override whatever func_3 left: after 31 passes g_45 ends as 0x0C548248 and g_38
       as 31, whichever branch ran. */
    g_45 = l_343;
    for (g_38 = 0; (g_38 < 31); g_38++)
    { 
        g_45 = 0x0C548248;
    }
    /* g_78 here is the value left by func_20's decrements. */
    return g_78;
}



/* func_1 uses the result only as a truth value. Each path ends at return p_4 inside the g_86 loop,
   or at return p_6 after a break from it. */
static int32_t  func_3(int16_t  p_4, int32_t  p_5, uint8_t  p_6, uint16_t  p_7, uint32_t  p_8)
{ 
    int32_t *l_114;
    int32_t *l_117;
    int32_t *l_118;
    uint8_t *l_148;
    int16_t l_168;
    int32_t l_197;
    int32_t l_203;
    int32_t l_204;
    int32_t l_206;
    int32_t l_207;
    int32_t l_209;
    /* l_114, l_117 and l_118 alias g_31, g_102 and g_119[0][0], so writes through them change
       those globals until l_114 and l_118 are retargeted below. */
    l_114 = &g_31;
    l_117 = &g_102;
    l_118 = &g_119[0][0];
    l_148 = &g_135;
    l_168 = 0;
    l_197 = 0x4616CE41;
    l_203 = 0x97C7D5AE;
    l_204 = 1;
    l_206 = (-1);
    l_207 = 0x36C056FB;
    l_209 = 0x0EECBCC9;
    (*l_118) = (safe_add_func_int16_t_s_s(0xA404, (safe_sub_func_int32_t_s_s((g_45 = ((*l_114) = (-1))), ((g_2 || (((((p_8 , (((*l_117) = ((+(~g_49)) > p_4)) , g_78)) > p_4) >= 0xD26D738F) != p_5) , p_7)) ^ g_38)))));
lbl_215:
    /* Every arrival here, including through goto lbl_215, sets p_5 to 0, and 0 > 15 is false, so
       control goes straight on to lbl_265. */
    for (p_5 = 0; (p_5 > 15); p_5++)
    { 
        uint8_t *l_134;
        int32_t l_136;
        uint32_t l_137;
        int32_t l_138;
        l_134 = &g_135;
        l_136 = 0x5F45D9FC;
        l_137 = 0x8896062B;
        l_138 = (-5);
        for (g_86 = (-25); (g_86 >= 13); g_86 = safe_add_func_uint16_t_u_u(g_86, 8))
        { 
            if (p_7)
                break;
        }
        l_138 |= ((safe_add_func_uint16_t_u_u(g_2, (p_4 = (p_8 < (safe_rshift_func_int16_t_s_s((((safe_add_func_int32_t_s_s(p_7, ((*l_118) = (((*l_114) = ((safe_mul_func_int16_t_s_s(((safe_add_func_uint32_t_u_u((((((*l_134) |= 0x46) , ((void*)0 == &l_118)) && p_5) && (*l_114)), l_136)) ^ l_137), p_7)) , 9)) | g_2)))) < 0xFC2C) > g_107), 1)))))) && p_6);
        for (p_7 = (-24); (p_7 <= 22); ++p_7)
        { 
            uint8_t **l_142;
            uint8_t ***l_141;
            l_142 = &l_134;
            l_141 = &l_142;
            (*l_141) = &l_134;
            return p_8;
        }
    }
/* Target of goto lbl_265, which re-enters the g_86 loop through its initialisation. */
lbl_265:
    /* g_86 takes only the value 0, and the return p_4 ending the body allows at most one pass per
       entry. */
    for (g_86 = 0; (g_86 <= 0); g_86 += 1)
    { 
        uint32_t l_149[2];
        uint8_t **l_158;
        int32_t **l_180[1];
        uint8_t l_243;
        uint16_t * *l_263;
        int i;
        l_149[0] = 4294967289U;
        l_149[1] = 4294967289U;
        l_158 = &l_148;
        l_243 = 1U;
        l_263 = &g_173;
        for (i = 0; i < 1; i++)
            l_180[i] = &l_114;
        if ((((*l_114) < (safe_rshift_func_uint16_t_u_s(((0x641F >= (0xD66935DD <= (safe_unary_minus_func_uint16_t_u(((((*l_118) , l_148) != (void*)0) , 0U))))) >= g_45), l_149[1]))) != 65533U))
        { 
            uint8_t **l_152;
            int32_t ****l_155;
            int32_t *l_181;
            uint32_t *l_184[3];
            int i;
            l_152 = &l_148;
            l_155 = &g_58;
            l_181 = &g_174;
            for (i = 0; i < 3; i++)
                l_184[i] = (void*)0;
            /* --p_7 is always evaluated, so p_7 drops to 7. Because g_86 is 0, the & makes p_4 0,
               the shifted value is 0, and the else branch is the one taken. */
            if ((safe_rshift_func_int16_t_s_u((p_4 = ((l_152 != (((--p_7) || ((l_155 == (void*)0) && ((safe_div_func_int32_t_s_s(p_5, 0x474991CB)) < 0xBBDA))) , l_158)) & g_86)), 11)))
            { 
                int i;
                g_62[g_86] = (void*)0;
                if (g_2)
                    goto lbl_265;
            }
            else
            { 
                int32_t *l_159;
                int32_t **l_160;
                int32_t **l_161;
                int32_t *l_175;
                int32_t *l_176;
                int32_t *l_177;
                l_159 = (void*)0;
                l_160 = (void*)0;
                l_161 = &l_114;
                l_175 = (void*)0;
                l_176 = (void*)0;
                l_177 = &g_45;
                /* In this branch l_114 is nulled and the expression below points g_173 at g_2, so
                   later *g_173 accesses touch g_2. */
                g_62[0] = &p_5;
                (*l_161) = l_159;
                (*l_177) = (p_5 = (safe_mul_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u((safe_add_func_int32_t_s_s(((*l_118) = ((l_168 , ((safe_rshift_func_uint16_t_u_s(((((((p_4 , ((safe_mod_func_uint16_t_u_u((&g_38 == (g_173 = &g_2)), g_77)) , (-8))) || p_5) , (*g_173)) | l_149[1]) | g_38) , (*g_173)), g_174)) >= 0)) & p_7)), 0x1D9937AC)), l_149[0])) < 2U), g_135)));
            }
            /* **l_155 writes through g_58, so g_59 now holds l_180[0]. p_8 becomes 0 because p_7
               (7) is below 0xDF46; with p_4 at 0, 0 <= 0 gives 1, and the zero-divisor guard
               returns that 1. */
            g_45 &= ((safe_div_func_int32_t_s_s((((**l_155) = l_180[0]) == (((l_181 = (void*)0) != &g_174) , &l_118)), (safe_div_func_int16_t_s_s(((p_8 = (0xDF46 <= p_7)) <= p_4), p_4)))) <= 5U);
            /* p_4 runs only over 0, and &p_6 is never null, so g_119[0][0] becomes 0. */
            for (p_4 = 0; (p_4 <= 0); p_4 += 1)
            { 
                int i, j;
                g_119[p_4][p_4] = (&p_6 == (void*)0);
            }
            /* These loops leave g_107 at 1 and g_38 at 2, and set both g_119 entries to -1,
               overwriting the 0 just stored. */
            for (g_107 = 0; g_107 < 1; g_107 += 1)
            {
                for (g_38 = 0; g_38 < 2; g_38 += 1)
                {
                    g_119[g_107][g_38] = (-1);
                }
            }
        }
        else
        { 
            int16_t l_195;
            int32_t l_196;
            int32_t l_202[1];
            int16_t l_205[3][4];
            int32_t *l_216;
            int32_t *** l_225[2][4];
            int16_t l_242;
            int i, j;
            l_195 = 0;
            l_196 = 0xBFFE3927;
            l_205[0][0] = 0x675D;
            l_205[0][1] = 0x675D;
            l_205[0][2] = 0x675D;
            l_205[0][3] = 0x675D;
            l_205[1][0] = 0x675D;
            l_205[1][1] = 0x675D;
            l_205[1][2] = 0x675D;
            l_205[1][3] = 0x675D;
            l_205[2][0] = 0x675D;
            l_205[2][1] = 0x675D;
            l_205[2][2] = 0x675D;
            l_205[2][3] = 0x675D;
            l_216 = &l_197;
            l_225[0][0] = (void*)0;
            l_225[0][1] = (void*)0;
            l_225[0][2] = (void*)0;
            l_225[0][3] = (void*)0;
            l_225[1][0] = (void*)0;
            l_225[1][1] = (void*)0;
            l_225[1][2] = (void*)0;
            l_225[1][3] = (void*)0;
            l_242 = 0xA66F;
            for (i = 0; i < 1; i++)
                l_202[i] = 0xEADCF1EF;
            /* The trailing || 0x474E8889 makes this test true whatever the product, so the first
               branch runs and the goto lbl_215 below is not taken from here. */
            if (((safe_mul_func_int16_t_s_s((~(((safe_rshift_func_int16_t_s_u((safe_mod_func_int16_t_s_s((*l_118), p_7)), (safe_mul_func_int16_t_s_s(((((((void*)0 != l_180[0]) | ((p_5 ^ (*g_173)) != (*l_118))) , p_8) == g_86) < 4294967288U), g_102)))) & 0x7983) || 0x691CFF77)), (*g_173))) || 0x474E8889))
            { 
                int32_t l_194;
                int32_t l_198;
                int32_t l_199;
                int32_t l_200;
                int32_t l_208;
                l_194 = 0x90638F02;
                l_198 = (-4);
                l_199 = 1;
                l_200 = 0x289C804F;
                l_208 = 0x0D368598;
                (*l_118) = l_194;
                /* g_210 is folded into the checksum, so this increment shows in the output. */
                ++g_210;
                /* Whether 0xD318 reads as negative or as 54040, a guard in the shift helper fires
                   (54040 > 32767 >> 10 = 31), so p_5 is ORed with the unshifted value. */
                p_5 |= (safe_lshift_func_int16_t_s_s(0xD318, 10));
            }
            else
            { 
                if (g_31)
                    goto lbl_215;
            }
            /* From here on, l_216 and l_118 both alias p_5, so writes through them change the
               parameter rather than g_119. */
            l_216 = (l_118 = &p_5);
            /* *g_173 |= 0U leaves its target's value unchanged but still writes it through g_173. */
            if ((safe_mul_func_uint16_t_u_u((((*l_216) | ((((safe_rshift_func_int16_t_s_u(0x0F75, ((0xCB88 <= ((*g_173) |= 0U)) == ((((safe_unary_minus_func_uint16_t_u((safe_add_func_int32_t_s_s(0xD057FE0C, g_135)))) && 0xBF9FFA76) != 0x048F) | 0x03A9)))) , (void*)0) == (void*)0) , (*l_216))) < 0x40D8B7E6), p_7)))
            { 
                uint32_t *l_239;
                int16_t *l_255;
                int16_t *l_256;
                uint8_t **l_257;
                l_239 = &g_49;
                l_255 = &l_242;
                l_256 = &l_205[1][1];
                l_257 = &l_148;
                (*l_216) |= ((safe_unary_minus_func_uint16_t_u((*g_173))) != (&g_59 != l_225[1][3]));
                (*l_216) = ((safe_add_func_int16_t_s_s((((*l_158) = l_148) == (((safe_unary_minus_func_uint32_t_u((((safe_add_func_int32_t_s_s((safe_mul_func_int16_t_s_s(((p_4 , (safe_mod_func_int32_t_s_s((((&p_8 != (void*)0) & ((safe_rshift_func_int16_t_s_u(((safe_sub_func_uint16_t_u_u(((((*g_173) = (((*l_239)--) > ((l_118 = (p_6 , (void*)0)) == &p_5))) && 0x64BD) <= 0xA9747AEA), l_242)) <= g_2), 11)) || 0xB447F4B4)) , p_5), g_2))) ^ g_210), 0x9F72)), (*l_216))) , 0x9957) || (*g_173)))) && 1U) , &p_6)), g_45)) , l_243);
                (*l_114) = (safe_div_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_u(((~(((!((p_5 = (safe_sub_func_int16_t_s_s(((((*l_114) | 4294967290U) || (p_5 , (~p_6))) == ((((g_47 = ((*l_256) = ((*l_255) &= 9))) && g_85) , l_257) == g_258)), g_49))) <= g_2)) , (*g_258)) == &p_6)) ^ 0x741154D9), 2)), p_8)), 9U));
                /* p_6 holds 8 from func_1 and is never assigned in func_3, so this break always
                   fires, leaving the g_86 loop for return p_6. */
                if (p_6)
                    break;
            }
            else
            { 
                uint16_t l_260;
                uint8_t ***l_264;
                l_260 = 0x3BB9;
                l_264 = &l_158;
                l_260--;
                /* A nonzero p_5 leaves the loop for return p_6; otherwise p_5 is overwritten
                   through l_118 with a 0-or-1 comparison. */
                if (p_5)
                    break;
                (*l_118) = (((void*)0 != l_263) > (((l_263 != &g_173) , &p_8) != (void*)0));
                (*l_264) = (void*)0;
            }
        }
        /* Reached when neither inner branch breaks out. */
        return p_4;
    }
    /* Reached only through a break from the g_86 loop, since the p_5 loop body never runs. */
    return p_6;
}



/* Called once, by func_1; p_14 runs over 0 and 1, and each pass calls func_20 and clears one l_19
   entry. */
static int16_t  func_12(uint32_t  p_13, uint32_t  p_14, uint32_t  p_15)
{ 
    int32_t l_19[2];
    int i;
    /* Both entries start at 0xC2D621EC, an even value. */
    for (i = 0; i < 2; i++)
        l_19[i] = 0xC2D621EC;
    for (p_14 = 0; (p_14 <= 1); p_14 += 1)
    { 
        int16_t l_83;
        uint16_t *l_84;
        int32_t *l_103;
        int32_t *l_104;
        int32_t *l_105[2];
        int16_t l_106;
        int i;
        l_83 = 0xD265;
        l_84 = &g_85;
        l_103 = &l_19[1];
        l_104 = (void*)0;
        l_106 = (-1);
        for (i = 0; i < 2; i++)
            l_105[i] = &l_19[1];
        /* The comparison yields 0 or 1, and ANDing an even value with it gives 0, so both l_19
           entries end at 0 and func_12 returns 0. The chained assignment also stores the shift
           helper's result in g_85 and g_86. */
        l_19[p_14] &= (func_20(g_2) == (g_86 = ((*l_84) = (safe_rshift_func_int16_t_s_s(0xD962, l_83)))));
        /* g_85 is reset to 0, and 0 >= 43 is false, so the body is skipped; g_85 leaves func_12 as
           0 and return g_49 is not reached. */
        for (g_85 = 0; (g_85 >= 43); g_85 = safe_add_func_uint16_t_u_u(g_85, 2))
        { 
            uint16_t l_96[4][4];
            int32_t *l_101;
            int i, j;
            l_96[0][0] = 1U;
            l_96[0][1] = 0x1E79;
            l_96[0][2] = 1U;
            l_96[0][3] = 1U;
            l_96[1][0] = 0x1E79;
            l_96[1][1] = 0x1E79;
            l_96[1][2] = 1U;
            l_96[1][3] = 0x1E79;
            l_96[2][0] = 0x1E79;
            l_96[2][1] = 1U;
            l_96[2][2] = 1U;
            l_96[2][3] = 0x1E79;
            l_96[3][0] = 1U;
            l_96[3][1] = 0x1E79;
            l_96[3][2] = 1U;
            l_96[3][3] = 1U;
            l_101 = &g_102;
            for (p_13 = 0; (p_13 < 35); p_13 = safe_add_func_uint16_t_u_u(p_13, 2))
            { 
                if (l_19[0])
                    break;
            }
            if (((+((((safe_rshift_func_int16_t_s_u((((p_13 , l_83) || (safe_mod_func_uint16_t_u_u((((*l_101) &= (g_85 && (l_96[0][0] <= (safe_mul_func_uint16_t_u_u((safe_div_func_int16_t_s_s(((0x4644A747 & l_19[1]) == g_77), 0xBEB3)), g_49))))) , p_14), l_19[0]))) | g_31), 0)) | p_14) != (-9)) == l_19[1])) & g_31))
            { 
                if (p_13)
                    break;
            }
            else
            { 
                if (p_13)
                    break;
            }
            return g_49;
        }
        /* Runs once per pass, so g_107 drops from 0x09EFF974 to 0x09EFF972 before func_3 may reset
           it. */
        --g_107;
    }
    return l_19[1];
}



/* Called twice by func_12; its lasting effects are setting g_31 to 0 and decrementing g_78, and it
   returns 0. */
static uint16_t  func_20(uint8_t  p_21)
{ 
    int32_t l_48;
    int32_t ***l_61[3];
    uint16_t *l_73;
    uint32_t l_76[2][3];
    int i, j;
    l_48 = 0x21EB1ED3;
    l_73 = &g_38;
    l_76[0][0] = 0xB90EFDF2;
    l_76[0][1] = 0xB90EFDF2;
    l_76[0][2] = 0xB90EFDF2;
    l_76[1][0] = 0x3967BE2D;
    l_76[1][1] = 0x3967BE2D;
    l_76[1][2] = 0x3967BE2D;
    for (i = 0; i < 3; i++)
        l_61[i] = (void*)0;
    /* p_21 starts at 0 and 0 > 57 is false, so this body is skipped. */
    for (p_21 = 0; (p_21 > 57); p_21 = safe_add_func_uint32_t_u_u(p_21, 1))
    { 
        uint16_t l_26;
        uint32_t l_29;
        int32_t *l_30;
        l_26 = 0x9D20;
        l_29 = 0U;
        l_30 = &g_31;
        (*l_30) ^= ((safe_rshift_func_uint16_t_u_s(65530U, (l_26 = (-1)))) >= (safe_rshift_func_int16_t_s_u((l_29 <= (g_2 && g_2)), g_2)));
        if (g_2)
            break;
    }
    /* g_31 is set to 0 and 0 >= 13 is false, so this body is skipped and g_31 stays 0. */
    for (g_31 = 0; (g_31 >= 13); ++g_31)
    { 
        int32_t l_42;
        int32_t l_43;
        int32_t l_44;
        int32_t l_46;
        uint8_t l_69[2][1];
        uint16_t *l_70;
        uint16_t *l_72[3];
        uint16_t **l_71;
        int i, j;
        l_42 = 0xF433C8A0;
        l_43 = 1;
        l_44 = (-9);
        l_46 = 0;
        l_70 = &g_2;
        l_71 = &l_72[2];
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_69[i][j] = 0x4C;
        }
        for (i = 0; i < 3; i++)
            l_72[i] = &g_38;
        for (p_21 = 0; (p_21 < 36); p_21++)
        { 
            int32_t *l_54;
            int32_t ****l_60[1];
            int i;
            l_54 = &l_42;
            for (i = 0; i < 1; i++)
                l_60[i] = &g_58;
            /* g_2 serves as the counter, stepping 23, 27, up to 43, so the loop would leave g_2 at
               47. */
            for (g_2 = 23; (g_2 < 45); g_2 = safe_add_func_uint32_t_u_u(g_2, 4))
            { 
                int32_t *l_41[1][2];
                int32_t **l_55;
                int32_t *l_57[4];
                int32_t **l_56;
                int i, j;
                l_55 = &l_41[0][1];
                l_57[0] = &g_45;
                l_57[1] = &g_45;
                l_57[2] = &g_45;
                l_57[3] = &g_45;
                l_56 = &l_57[3];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_41[i][j] = (void*)0;
                }
                /* Both g_38 and g_49 are checksummed globals, so each pass here would shift the
                   result. */
                g_38--;
                g_49--;
                (*l_54) |= (((safe_div_func_uint16_t_u_u(((7 == (0xB81002A9 >= (((*l_55) = l_54) != ((*l_56) = &l_42)))) | 0xBA30), p_21)) == 0x74B8) == l_46);
            }
            l_61[0] = g_58;
        }
        g_62[0] = (void*)0;
        g_62[0] = ((safe_sub_func_int16_t_s_s((safe_lshift_func_int16_t_s_u(((safe_add_func_int16_t_s_s(l_42, (((*l_70) = l_69[1][0]) & ((*l_73) = (((*l_71) = l_70) == l_73))))) == (safe_rshift_func_uint16_t_u_u((0x6467 == l_76[1][2]), p_21))), p_21)), g_31)) , &l_42);
    }
    /* func_12 calls this twice, so g_78 goes from 0 to 0xFFFFFFFF and then to 0xFFFFFFFE. */
    --g_78;
    /* The first loop's initialisation zeroed p_21, so this returns 0. */
    return p_21;
}





/* Must run before func_1: it also points g_58, g_62[0], g_173, g_258 and g_259 at other globals,
   building the pointer chains later code dereferences. */
static void kx_set_globals(void)
{
    g_2 = 0x25E7;
    g_31 = 5;
    g_38 = 65535U;
    g_45 = 0;
    g_47 = 0xF833;
    g_49 = 4U;
    g_59 = (void*)0;
    g_58 = &g_59;
    g_62[0] = &g_45;
    g_77 = 6;
    g_78 = 0U;
    g_85 = 0xAF31;
    g_86 = 4294967288U;
    g_102 = 1;
    g_107 = 0x09EFF974;
    g_119[0][0] = 0x1DFB6871;
    g_119[0][1] = 0x1DFB6871;
    g_135 = 0U;
    g_173 = &g_85;
    g_174 = (-4);
    g_201[0] = 0xCC48F9F2;
    g_210 = 0xF5FE06BF;
    g_259 = &g_135;
    g_258 = &g_259;
}

/* The steps run in a fixed order: globals, output stream, CRC table, computation, then one
   transparent_crc per integer global in a set sequence, since the checksum depends on that
   sequence. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Pointer globals are not folded in, so the printed value does not depend on addresses. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    /* print_hash_value is 0, so the index lines are never printed. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_119[i][j], "g_119[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_135, "g_135", print_hash_value);
    transparent_crc(g_174, "g_174", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_201[i], "g_201[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_210, "g_210", print_hash_value);
    /* The XOR with all ones inverts the running value before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
