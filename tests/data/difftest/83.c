/* csmith seed 83, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* On AVR, busy-waits until the UART data register is empty (UDRE0 set in UCSR0A), then writes one
   character; returning 0 tells stdio the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that routes each character through kx_putc; platform_main_begin makes it
   stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host names for the fixed-width types. The limits the helpers below use (32767 for int16_t,
   2147483647 for int32_t) match these widths only where int is 16 bits and long is 32 bits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab: entry i is the remainder of byte value i after eight shift steps.
   crc32_byte indexes it with the low byte of context XOR input. */
uint32_t crc32_tab[256];
/* Running CRC state. crc32_gentab starts it at all ones, and main inverts it once more before
   printing. */
uint32_t crc32_context;

/* Must run before any crc32_byte call, because it both fills the table and resets the context.
   Calling it again part-way through would throw away the bytes already hashed. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* One step per bit of the byte, least significant bit first (the reflected form); the
           polynomial constant is XORed in whenever a 1 bit is shifted out. */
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
    /* Consumes one byte: the low 8 bits of context XOR b pick a table entry. That entry is XORed
       into the context shifted right by 8, whose mask keeps only the 24 bits that remain. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the CRC as four bytes, low byte first, so 0x12345678 is hashed as 0x78, 0x56,
   0x34, 0x12. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must run before the first printf. On AVR it enables the UART transmitter and points stdout at
   kx_out; on other targets stdout is left as it is. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches uint32_t, which is unsigned long on both branches of the type setup. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so the AVR stays parked here instead of returning
       from main. */
    cli();
    sleep_mode();
#endif
}

/* Each signed helper returns its first operand unchanged whenever the exact result would leave the
   type's range. Example: 30000 + 5000 gives 30000, because 30000 > 32767 - 5000 = 27767. By
   contrast, 100 + (-200) passes both tests and gives -100. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each test compares against the limit minus the other operand, so the check itself cannot
       overflow. Sums of mixed sign are not checked, because they cannot overflow. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned sums wrap modulo the type width. No check is needed, since unsigned overflow is
   defined. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Division by zero and MIN / -1 (whose quotient 32768 does not fit) both return the dividend. For
   example, -32768 / -1 gives -32768 and 7 / 0 gives 7. */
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

/* Negative values, negative counts and counts of 16 or more return left unchanged. Otherwise left
   is shifted only if no set bit would reach the sign bit. Example: 1000 << 5 gives 32000, since
   32767 >> 5 = 1023 and 1000 <= 1023; but 1100 << 5 returns 1100. */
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

/* In the unsigned variants left may be at most 65535 >> right. So 0x9000 << 1 returns 0x9000
   (36864 > 32767), while 0x4000 << 1 gives 0x8000. The cast keeps the shift unsigned. */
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

/* Same guards as division: a remainder by zero or MIN % -1 returns si1. Otherwise C's truncating %
   applies, so -7 % 3 is -1. */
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

/* Checks by sign quadrant, dividing a limit by one operand rather than multiplying, so the check
   cannot overflow. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Example for two positives: 200 * 200 returns 200, because 32767 / 200 = 163 and 200 > 163.
       For positive times negative, 200 * -100 passes, since -32768 / 200 truncates to -163 and
       -100 >= -163, giving -20000. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* The si1 != 0 test avoids dividing by zero. For two non-positive operands the product is
           positive, so the bound is 32767 / si1. Example: -200 * -200 returns -200, because 32767
           / -200 = -163 and -200 < -163. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* Products wrap modulo 2^16 on return; for example 300 * 300 = 90000 comes back as 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Right shifts guard only negative values and counts outside 0..15, since a non-negative value
   cannot overflow when shifted right. */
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

/* The bounds are written as limit plus si2 so they cannot overflow. For si2 < 0, 32767 + si2 is
   the largest si1 that still fits. Example: 32000 - (-1000) returns 32000, because 32000 > 31767. */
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

/* Wraps modulo 2^16, so 3 - 5 gives 65534. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Only -32768 has no positive counterpart, so it is returned as is; every other value is negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps: 1 gives 65535 and 0 gives 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* These globals are the state main hashes. None has an initialiser, so kx_set_globals must run
   before func_1 or main reads any of them. */
static int32_t g_21;
static uint32_t g_42[4];
static uint8_t g_62[3];
static int16_t g_74[3][2];
static uint16_t g_83[4][4];
static uint32_t g_85;
static uint32_t g_92;
static uint16_t g_142[2][2];
static uint32_t **g_149;
static uint8_t g_177;
static uint16_t g_229;
static uint8_t g_230[4][2];
/* After kx_set_globals, g_277 points at g_21 and g_276 points at g_277, so *g_277 and **g_276 both
   read and write g_21. */
static int32_t *g_277;
static int32_t **g_276;
static int32_t g_283;
/* g_282 points at g_283, and g_281 and g_285 both point at g_282, so *g_281 and *g_285 name the
   same pointer. */
static int32_t *g_282;
static int32_t **g_281;
static int32_t **g_285;
static uint32_t ***g_288;
/* kx_set_globals points every entry at g_288, which points at g_149, which is null. */
static uint32_t ****g_287[2][4];
static int32_t g_336[4][4];
static uint32_t g_344;
static uint8_t g_420[3][1];
/* func_15 sets this to &g_287[0][0] on one path; otherwise it stays null. */
static uint32_t *****g_425;



static uint16_t  func_1(void);
static uint16_t  func_4(int32_t  p_5, uint16_t  p_6, int32_t  p_7);
static int16_t  func_15(int32_t  p_16);
static int32_t * func_17(int32_t * p_18, uint32_t  p_19);




/* Returns l_427 truncated to uint16_t, that is 0xE0DB, and main discards it. The work lies in
   evaluating the expression on l_426. */
static uint16_t  func_1(void)
{ 
    uint32_t l_10;
    int32_t l_426[3][4];
    uint32_t l_427;
    int i, j;
    l_10 = 0x13F1A073;
    l_427 = 0x8D8CE0DB;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
            l_426[i][j] = 1;
    }
    /* Trace: l_10 = 0x13F1A073 is non-zero, so `l_10 || ...` yields 1 without evaluating its right
       side, and func_15 is not called from here. Then 0x3292C5EB & 1 = 1, l_10 - 1 = 0x13F1A072,
       && (-1) gives 1, 1 <= l_10 gives 1, and 1 ^ l_10 = 0x13F1A072. func_4 returns l_10 truncated
       to 0xA073. The shift count 0x77 is at least 16, so 0xA073 comes back, and l_426[0][1]
       becomes 1 | 0xA073 = 0xA073. */
    l_426[0][1] |= (safe_lshift_func_uint16_t_u_u(func_4(((((safe_sub_func_uint32_t_u_u(l_10, (0x3292C5EB & (l_10 || (safe_add_func_int16_t_s_s((safe_sub_func_int16_t_s_s(func_15(l_10), l_10)), g_230[0][1])))))) && (-1)) <= l_10) ^ l_10), l_10, l_10), g_230[0][1]));
    return l_427;
}



/* Ignores p_5 and p_6 and returns p_7 converted to uint16_t, which keeps only its low 16 bits. */
static uint16_t  func_4(int32_t  p_5, uint16_t  p_6, int32_t  p_7)
{ 
    return p_7;
}



/* Works on globals through pointers: l_20 starts as &g_21 and still points there after func_17.
   Depending on the branches taken, it updates hashed globals such as g_21, g_42, g_62, g_74, g_83,
   g_142, g_177 and g_344. It returns g_74[2][0] unless an early return hands back p_16. */
static int16_t  func_15(int32_t  p_16)
{ 
    int32_t *l_20;
    int32_t l_56;
    uint32_t *l_86;
    uint32_t *l_87;
    int32_t l_113;
    int16_t l_140[3];
    uint8_t l_153;
    int32_t l_240;
    int32_t l_241;
    int32_t *l_279[1][2];
    int32_t **l_278;
    uint8_t l_286;
    int16_t l_396[2];
    int i, j;
    l_20 = &g_21;
    l_56 = 0xD7D9C74E;
    l_86 = (void*)0;
    l_87 = &g_42[1];
    l_113 = (-7);
    l_153 = 9U;
    l_240 = 1;
    l_241 = (-9);
    /* l_278 points at l_279[0][0], which points at l_241, so **l_278 reads l_241 (-9 at first). */
    l_278 = &l_279[0][0];
    l_286 = 0x94;
    for (i = 0; i < 3; i++)
        l_140[i] = 0x5472;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_279[i][j] = &l_241;
    }
    for (i = 0; i < 2; i++)
        l_396[i] = 8;
    /* func_17 decrements g_42[1] and hands back l_20 unchanged, so l_20 still points at g_21
       afterwards. */
    l_20 = func_17(l_20, (((safe_add_func_int32_t_s_s(p_16, (((((safe_lshift_func_uint16_t_u_u(g_21, 13)) , (~((p_16 != (*l_20)) != 0x7F215A60))) , 0xBB00) >= 1U) , p_16))) , 0x8EE3) && (*l_20)));
    /* g_21 restarts at 0 and steps by 5 through the uint16_t helper. The loop ends when g_21
       equals exactly 5, and nothing in the body writes g_21, so the body runs once unless it
       breaks first. */
    for (g_21 = 0; (g_21 != 5); g_21 = safe_add_func_uint16_t_u_u(g_21, 5))
    { 
        uint32_t *l_53[4];
        int32_t l_54;
        int32_t l_55[2];
        int32_t *l_61[3];
        int32_t l_84;
        int i;
        l_53[0] = (void*)0;
        l_53[1] = (void*)0;
        l_53[2] = (void*)0;
        l_53[3] = (void*)0;
        l_54 = 0x42F53403;
        l_84 = (-3);
        for (i = 0; i < 2; i++)
            l_55[i] = (-8);
        for (i = 0; i < 3; i++)
            l_61[i] = &l_55[1];
        /* The outer comparison stores 0 or 1 into g_62[2]. With g_21 = 0 as the divisor, the outer
           modulo returns its dividend unchanged. ++g_42[3] bumps a hashed global whichever branch
           is taken. */
        if ((g_62[2] = ((safe_mod_func_uint16_t_u_u((((((safe_sub_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((&p_16 != (l_20 = l_20)), (p_16 & 4294967295U))), ((++g_42[3]) <= ((safe_div_func_int32_t_s_s(((p_16 , l_56) , g_21), 0x148CB42B)) == g_21)))) & 0) >= (-9)) != 0x9C18003D) != p_16), g_21)) != 1U)))
        { 
            /* g_42[3] was just incremented. When it is non-zero the for loop ends here, and l_56
               is not reset. */
            if (g_42[3])
                break;
        }
        else
        { 
            int16_t *l_73;
            int32_t l_81;
            uint16_t *l_82;
            l_73 = &g_74[2][0];
            l_81 = (-6);
            l_82 = &g_83[2][1];
            /* Assignments nested in this expression write g_74[2][0] (from p_16), g_83[2][1]
               through l_82, and l_84, before g_85 receives the outer sum. */
            g_85 = (safe_add_func_uint16_t_u_u(((l_84 = ((safe_mul_func_uint16_t_u_u((safe_sub_func_int32_t_s_s(((65533U != (((safe_rshift_func_int16_t_s_s((((*l_82) = (((p_16 && (+(!((*l_73) = p_16)))) || (((safe_add_func_int32_t_s_s((safe_mod_func_uint16_t_u_u(((&p_16 != ((((safe_add_func_int32_t_s_s(p_16, p_16)) , g_74[2][0]) , (*l_20)) , (void*)0)) , l_81), p_16)), g_42[1])) && p_16) <= p_16)) <= 0x6ADB69C5)) , (*l_20)), g_62[2])) > g_62[2]) || 0)) , 1), p_16)), g_21)) || l_81)) >= l_81), p_16));
        }
        l_56 = 0x895210A6;
    }
    /* (*l_87)-- decrements g_42[1] and tests its old value. The right side of && runs only when
       that old value was non-zero. */
    if ((((*l_87)--) && ((((safe_mul_func_uint16_t_u_u(((p_16 && ((((void*)0 == &g_42[1]) || 0x0033C814) || ((((g_21 , 1U) < 0xCF448C36) , g_42[2]) == g_74[2][0]))) > 0x9E812ED6), g_74[2][0])) ^ g_85) , (*l_20)) , g_92)))
    { 
        uint16_t *l_95;
        uint32_t *l_96;
        int32_t l_103;
        int32_t l_112[1];
        uint32_t l_209;
        uint8_t l_300[4];
        int i;
        l_95 = &g_83[2][3];
        l_96 = &g_42[0];
        l_103 = 0;
        l_209 = 5U;
        l_300[0] = 1U;
        l_300[1] = 1U;
        l_300[2] = 1U;
        l_300[3] = 1U;
        for (i = 0; i < 1; i++)
            l_112[i] = 0xD93154CD;
        /* Counts g_21 down from 15 and stops at 9, so there are at most six passes (15 through
           10); the return and break inside can end it sooner. */
        for (g_21 = 15; (g_21 != 9); g_21--)
        { 
            uint32_t l_104;
            int32_t l_111;
            uint8_t *l_132;
            uint32_t **l_138;
            int16_t *l_139[1][3];
            uint16_t *l_141;
            int32_t *l_176[4];
            int i, j;
            l_104 = 0x81B111D6;
            l_111 = 0x6E4F4142;
            l_132 = &g_62[1];
            l_138 = &l_87;
            l_141 = &g_142[1][0];
            l_176[0] = &l_113;
            l_176[1] = &l_113;
            l_176[2] = &l_113;
            l_176[3] = &l_113;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_139[i][j] = &g_74[2][1];
            }
            /* Both pointers were set to globals just above, so this test is (0 <= 1), which is 1,
               and l_104 is incremented. */
            if (((l_95 == (void*)0) <= (l_96 != (void*)0)))
            { 
                int32_t *l_97;
                int32_t *l_98;
                int32_t *l_99;
                int32_t *l_100;
                int32_t *l_101;
                int32_t *l_102[1];
                int i;
                l_97 = &l_56;
                l_98 = &l_56;
                l_99 = &l_56;
                l_100 = &l_56;
                l_101 = &l_56;
                for (i = 0; i < 1; i++)
                    l_102[i] = &l_56;
                l_104++;
            }
            else
            { 
                int32_t *l_107;
                int32_t *l_108;
                int32_t *l_109;
                int32_t *l_110[1][3];
                uint8_t l_114[1];
                int i, j;
                l_107 = &l_56;
                l_108 = &l_103;
                l_109 = (void*)0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_110[i][j] = &l_103;
                }
                for (i = 0; i < 1; i++)
                    l_114[i] = 0x93;
                l_114[0]++;
                if (l_104)
                    break;
                (*l_107) |= p_16;
            }
            /* Besides the test itself, this expression can increment g_42[0] through l_96 and
               g_62[1] through l_132. It can also XOR into g_142[1][0], mask g_42[0], store 0 or 1
               into g_74[2][0] and set l_87 to null through l_138. If the result holds, p_16 is
               returned at once. */
            if (((~(safe_add_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((((++(*l_96)) && ((((*l_141) ^= (safe_mul_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((safe_lshift_func_int16_t_s_s((((*l_96) &= ((((((-4) && (safe_sub_func_uint32_t_u_u(((++(*l_132)) , ((safe_mod_func_uint32_t_u_u((((-6) ^ 0x29A4BB29) == ((+((g_74[2][0] = (((*l_138) = (void*)0) != &g_42[1])) && (-1))) || g_21)), 9U)) > 4294967295U)), l_112[0]))) && g_62[2]) , g_83[3][2]) <= 0x73D2) , g_83[1][0])) != l_111), 0)), p_16)) | 0xF91F), l_140[1]))) > l_103) > 0)) > p_16), 0xB834)), 0xF5E2A8B9))) >= g_21))
            { 
                return p_16;
            }
            else
            { 
                int16_t l_146;
                int32_t *l_152;
                l_146 = 0x895C;
                l_152 = &l_113;
                (*l_152) = (safe_rshift_func_int16_t_s_s(((+l_146) == g_85), (safe_mod_func_int32_t_s_s((((((void*)0 != g_149) , (safe_rshift_func_uint16_t_u_u(g_85, g_42[3]))) , (-5)) & l_146), (-1)))));
                l_113 = g_62[2];
                /* l_153 is 9 and no statement changes it, so this path always moves on to the next
                   g_21 value and skips the g_177 update. */
                if (l_153)
                    continue;
            }
            /* g_177 gets 0 or 1 from the final comparison. Along the way the expression decrements
               g_83[2][3] through l_95 and increments g_142[1][0] through l_141. */
            g_177 = ((safe_mod_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(((g_74[2][0] , 0x4CA3D7B8) , (safe_div_func_int16_t_s_s((((!((~(((((1U >= (safe_add_func_int32_t_s_s((safe_unary_minus_func_int16_t_s((safe_mul_func_int16_t_s_s((((*l_95)--) , (safe_mod_func_uint16_t_u_u(65527U, ((*l_141)++)))), ((((+((safe_add_func_uint32_t_u_u(p_16, p_16)) < 0x1912)) , (void*)0) == &l_140[1]) > p_16))))), l_112[0]))) | p_16) | l_104) < (*l_20)) != 0x473E)) , g_42[1])) ^ 0x9A9C) && p_16), p_16))), 13)), l_111)) > (*l_20));
        }
        /* l_56 takes the values 1 then 0; this loop sets only locals. */
        for (l_56 = 1; (l_56 >= 0); l_56 -= 1)
        { 
            uint32_t l_185;
            uint32_t l_196;
            uint32_t ** l_221[2];
            int32_t **l_235;
            int i;
            l_185 = 7U;
            l_196 = 0x8F621FC3;
            l_221[0] = &l_86;
            l_221[1] = &l_86;
            l_235 = &l_20;
        }
        /* Four passes with g_229 = 0..3, each overwriting g_21 through l_20; g_229 is left at 4. */
        for (g_229 = 0; (g_229 < 4); g_229++)
        { 
            int32_t l_260;
            l_260 = 0x1CADDAF6;
            (*l_20) = ((safe_rshift_func_int16_t_s_u((safe_sub_func_uint16_t_u_u((safe_unary_minus_func_uint32_t_u((p_16 || l_260))), ((safe_unary_minus_func_uint16_t_u(0xBBC8)) , l_260))), 1)) || (safe_mul_func_uint16_t_u_u(p_16, p_16)));
        }
        /* l_209 takes 13, 21, 29, 37 and 45; the step to 53 ends the loop unless a break comes
           first. */
        for (l_209 = 13; (l_209 <= 52); l_209 = safe_add_func_uint32_t_u_u(l_209, 8))
        { 
            uint32_t ****l_290;
            int32_t l_305;
            l_290 = (void*)0;
            l_305 = 0x8B32CD8D;
            /* g_229 = 0 already fails the > 16 test, so the body is skipped and the lasting effect
               is resetting g_229 to 0. */
            for (g_229 = 0; (g_229 > 16); g_229 = safe_add_func_int32_t_s_s(g_229, 8))
            { 
                uint32_t ** **l_270;
                uint32_t ** ***l_271;
                uint32_t ** ***l_272;
                uint32_t ** ***l_273;
                uint8_t l_275;
                int32_t ***l_280;
                int32_t ***l_284[3][2];
                int i, j;
                l_270 = (void*)0;
                l_271 = (void*)0;
                l_272 = (void*)0;
                l_273 = &l_270;
                l_275 = 255U;
                l_280 = (void*)0;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_284[i][j] = &l_278;
                }
                (*l_20) |= (safe_div_func_int16_t_s_s(p_16, p_16));
                (*l_20) &= p_16;
                (*l_273) = l_270;
                l_286 ^= (((((~l_275) && p_16) && ((*l_20) && ((g_276 != (g_285 = (g_281 = l_278))) , p_16))) | 0xFD385860) , p_16);
            }
            /* A non-zero p_16 takes this path, which writes l_241 and, through g_277, g_21. */
            if (p_16)
            { 
                uint32_t ****l_289;
                int32_t *l_291;
                uint16_t *l_294;
                l_289 = &g_288;
                l_291 = &l_241;
                l_294 = &g_142[1][0];
                (*l_20) &= 0x23102FA7;
                (*l_291) = ((*g_277) = (p_16 <= (g_287[0][3] == (l_290 = l_289))));
                (*l_20) |= ((safe_lshift_func_int16_t_s_u(g_42[1], (l_294 == l_95))) >= g_229);
            }
            else
            { 
                uint32_t l_304;
                int16_t l_317;
                int16_t *l_318;
                int16_t *l_319[1][3];
                int i, j;
                l_304 = 4294967289U;
                l_317 = 6;
                l_318 = &l_140[1];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_319[i][j] = (void*)0;
                }
                (**g_276) = (l_304 |= ((safe_sub_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u(((!l_300[0]) < (((-10) & (g_92 , (*g_277))) | (safe_lshift_func_uint16_t_u_s((+p_16), p_16)))), (*l_20))), (-2))) == 9));
                /* l_305 was set to a non-zero value at the top of this pass and is not changed
                   before here, so this path leaves the l_209 loop. */
                if (l_305)
                    break;
                (*g_285) = (*g_285);
                (*l_20) = ((((*l_95) = ((((safe_unary_minus_func_int32_t_s((safe_lshift_func_int16_t_s_u(((l_305 &= ((safe_add_func_int16_t_s_s((((7 == (safe_rshift_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_s((((*l_318) ^= ((g_229 <= ((((safe_mul_func_int16_t_s_s((65535U >= ((0x8045654F <= ((*l_96) = (&l_87 != &l_96))) >= l_317)), 0xFE89)) ^ p_16) <= 6) > (*l_20))) > p_16)) > g_142[1][0]), l_317)) == p_16), 14))) ^ p_16) | 0x0F45), l_317)) > p_16)) ^ l_112[0]), 14)))) , g_283) <= 0x1425) == 0x91CD93EC)) , (void*)0) != (void*)0);
            }
        }
    }
    else
    { 
        /* Reached when the test above is false; g_229 counts up toward 50 here. */
        uint16_t *l_351;
        int32_t l_360;
        int32_t l_386;
        int32_t l_387;
        l_351 = &g_83[1][0];
        l_360 = 0x94F59CC5;
        l_386 = 0xB3D6F203;
        l_387 = (-7);
        for (g_229 = 0; (g_229 < 50); g_229++)
        { 
            int32_t l_328;
            int32_t l_335;
            uint32_t *l_359[2];
            uint32_t **l_358;
            uint32_t ***l_357;
            int32_t l_378;
            uint16_t *l_383;
            int i;
            l_328 = (-1);
            l_335 = (-9);
            l_358 = &l_359[0];
            l_357 = &l_358;
            l_378 = (-1);
            l_383 = &g_142[0][0];
            for (i = 0; i < 2; i++)
                l_359[i] = &g_42[1];
            /* Assigns g_42[1] through l_87 and copies the value into l_328 before the comparison;
               **l_278 reads l_241. */
            if ((safe_sub_func_uint32_t_u_u((((l_328 = ((*l_87) = ((safe_mul_func_int16_t_s_s((((safe_mul_func_uint16_t_u_u(1U, (l_328 != ((safe_lshift_func_int16_t_s_u((-1), 12)) == (safe_add_func_int32_t_s_s(p_16, (((safe_mod_func_int32_t_s_s((0x1A80 && p_16), p_16)) , p_16) > 0x810E6917))))))) , 0x3C8DCF43) && (**l_278)), 0x1FC2)) ^ p_16))) != l_335) <= g_336[2][0]), p_16)))
            { 
                int32_t *l_337;
                int32_t *l_338;
                int32_t *l_339;
                int32_t *l_340;
                int32_t *l_341;
                int32_t *l_342;
                int32_t *l_343[4];
                int i;
                l_337 = (void*)0;
                l_338 = &l_335;
                l_339 = &l_56;
                l_340 = &l_56;
                l_341 = &l_113;
                l_342 = &g_21;
                for (i = 0; i < 4; i++)
                    l_343[i] = &l_113;
                (*l_20) = 6;
                /* g_344 is hashed by main; its uint32_t increment wraps at 2^32. */
                ++g_344;
            }
            else
            { 
                uint8_t *l_354[4][3];
                int i, j;
                l_354[0][0] = (void*)0;
                l_354[0][1] = (void*)0;
                l_354[0][2] = (void*)0;
                l_354[1][0] = (void*)0;
                l_354[1][1] = &g_62[2];
                l_354[1][2] = (void*)0;
                l_354[2][0] = (void*)0;
                l_354[2][1] = (void*)0;
                l_354[2][2] = (void*)0;
                l_354[3][0] = (void*)0;
                l_354[3][1] = &g_62[2];
                l_354[3][2] = (void*)0;
                (**g_276) = (((l_335 = (safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_u((((void*)0 != l_351) > ((p_16 , ((safe_lshift_func_int16_t_s_s((((++g_177) , l_357) == (void*)0), 1)) & p_16)) || p_16)), g_74[0][0])), 2))) || 0xF9B654D0) , p_16);
                /* The statement above writes g_21 through g_276 and bumps g_177. l_360 is set
                   non-zero before the loop and no statement in it changes l_360, so this path ends
                   the g_229 loop. */
                if (l_360)
                    break;
                if (p_16)
                    break;
            }
            (*g_285) = ((0x350D && ((safe_add_func_uint16_t_u_u(g_42[0], (safe_mul_func_uint16_t_u_u(0U, (safe_rshift_func_uint16_t_u_s((safe_add_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u((~((safe_add_func_int16_t_s_s((((safe_mul_func_uint16_t_u_u(g_83[2][1], g_62[2])) || 0) || p_16), g_336[2][2])) > 0x37B2A594)), (*g_277))) && l_378), 0U)), (**l_278))))))) || 4294967289U)) , (void*)0);
            /* The statement above sets g_282 to null through g_285, after which *g_285 no longer
               leads to g_283. This line writes g_21, g_42[1] and g_142[0][0] through l_20, l_87
               and l_383, then ORs the comparison into l_386. */
            l_386 |= (((*l_20) = l_360) != ((((*l_87) = ((safe_mod_func_uint32_t_u_u(4294967295U, (safe_div_func_uint16_t_u_u(g_62[2], ((*l_383) = 65533U))))) || (safe_rshift_func_uint16_t_u_u(g_142[1][0], g_42[2])))) > (**l_278)) & l_360));
        }
        /* l_387 ^= l_360 runs inside the test, so l_387 keeps the updated value for later reads. */
        if ((((l_386 , 0xC90A) ^ (0x5D56 >= (p_16 & (l_387 ^= l_360)))) < (-1)))
        { 
            int32_t l_391;
            l_391 = 8;
            (*g_277) = (~((l_391 = (safe_rshift_func_int16_t_s_s(l_360, 12))) ^ l_360));
        }
        else
        { 
            uint16_t *l_394;
            int32_t l_419;
            uint32_t *****l_424;
            l_394 = &g_83[2][1];
            l_419 = (-1);
            l_424 = &g_287[0][0];
            /* g_83[2][1] is set to 0 first, so the product is 0 and the else block runs. */
            if ((safe_mul_func_uint16_t_u_u(((*l_394) = 0U), (~((void*)0 == &p_16)))))
            { 
                return p_16;
            }
            else
            { 
                int32_t l_415[2];
                int32_t *l_418[2][3];
                int i, j;
                for (i = 0; i < 2; i++)
                    l_415[i] = (-10);
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_418[i][j] = &l_360;
                }
                l_415[0] = (l_396[0] != (safe_mul_func_uint16_t_u_u((safe_add_func_int16_t_s_s(4, (g_283 < (safe_lshift_func_uint16_t_u_s((safe_unary_minus_func_int32_t_s((safe_add_func_int32_t_s_s((safe_lshift_func_uint16_t_u_u(((**l_278) != ((safe_div_func_uint16_t_u_u(((~(safe_add_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(g_344, 9)), l_387))) ^ p_16), g_62[2])) && p_16)), g_229)), 0x79A35B7D)))), p_16))))), p_16)));
                (*g_277) &= (safe_rshift_func_uint16_t_u_s(7U, 11));
                /* Unsigned 8-bit decrement: 1 becomes 0, and 0 would wrap to 255. */
                g_420[0][0]--;
            }
            /* Single pass: g_21 starts at 0, then 1 fails the <= 0 test, leaving g_21 at 1. */
            for (g_21 = 0; (g_21 <= 0); g_21 += 1)
            { 
                int32_t *l_423[1][1];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_423[i][j] = &l_56;
                }
                l_56 = l_360;
            }
            /* g_425 keeps the address of g_287[0][0] after func_15 returns. */
            g_425 = l_424;
        }
        (**g_276) |= 0x4B73A115;
    }
    return g_74[2][0];
}



/* The one effect on globals is decrementing g_42[1], from 4294967294 to 4294967293 after
   kx_set_globals. p_18 comes back unchanged. */
static int32_t * func_17(int32_t * p_18, uint32_t  p_19)
{ 
    int32_t *l_27;
    int32_t l_28;
    int32_t *l_29;
    int32_t *l_30;
    int32_t *l_31;
    int32_t *l_32;
    int32_t *l_33;
    int32_t l_34;
    int32_t *l_35;
    int32_t l_36;
    int32_t l_37;
    int32_t *l_38;
    int32_t *l_39;
    int32_t *l_40;
    int32_t *l_41[4];
    int i;
    l_27 = &g_21;
    l_28 = 0xB88DCFD8;
    l_29 = &l_28;
    l_30 = &l_28;
    l_31 = (void*)0;
    l_32 = &l_28;
    l_33 = &l_28;
    l_34 = (-7);
    l_35 = &l_34;
    l_36 = 0;
    l_37 = 0x88AD88CA;
    l_38 = &l_36;
    l_39 = (void*)0;
    l_40 = (void*)0;
    for (i = 0; i < 4; i++)
        l_41[i] = &l_37;
    /* Unsigned decrement; at 0 it would wrap to 4294967295. */
    g_42[1]--;
    return p_18;
}





/* Gives every hashed global and every pointer link its starting value. The pointer chains g_276 →
   g_277 → g_21, g_285 → g_282 → g_283 and g_287 → g_288 → g_149 are valid only after this runs. */
static void kx_set_globals(void)
{
    g_21 = 0xC32B96CE;
    g_42[0] = 4294967294U;
    g_42[1] = 4294967294U;
    g_42[2] = 4294967294U;
    g_42[3] = 4294967294U;
    g_62[0] = 0x75;
    g_62[1] = 0x75;
    g_62[2] = 0x75;
    g_74[0][0] = 0xD126;
    g_74[0][1] = 0xD126;
    g_74[1][0] = 0x1C17;
    g_74[1][1] = 0xD126;
    g_74[2][0] = 0xD126;
    g_74[2][1] = 0x1C17;
    g_83[0][0] = 0xB092;
    g_83[0][1] = 0U;
    g_83[0][2] = 0xB092;
    g_83[0][3] = 0U;
    g_83[1][0] = 0xB092;
    g_83[1][1] = 0U;
    g_83[1][2] = 0xB092;
    g_83[1][3] = 0U;
    g_83[2][0] = 0xB092;
    g_83[2][1] = 0U;
    g_83[2][2] = 0xB092;
    g_83[2][3] = 0U;
    g_83[3][0] = 0xB092;
    g_83[3][1] = 0U;
    g_83[3][2] = 0xB092;
    g_83[3][3] = 0U;
    g_85 = 8U;
    g_92 = 0x4F8A8D9B;
    g_142[0][0] = 0x7C20;
    g_142[0][1] = 0x7C20;
    g_142[1][0] = 0x7C20;
    g_142[1][1] = 0x7C20;
    g_149 = (void*)0;
    g_177 = 0xBD;
    g_229 = 0xCB44;
    g_230[0][0] = 0x77;
    g_230[0][1] = 0x77;
    g_230[1][0] = 0x77;
    g_230[1][1] = 0x77;
    g_230[2][0] = 0x77;
    g_230[2][1] = 0x77;
    g_230[3][0] = 0x77;
    g_230[3][1] = 0x77;
    g_277 = &g_21;
    g_276 = &g_277;
    g_283 = 0xB73318F3;
    g_282 = &g_283;
    g_281 = &g_282;
    g_285 = &g_282;
    g_288 = &g_149;
    g_287[0][0] = &g_288;
    g_287[0][1] = &g_288;
    g_287[0][2] = &g_288;
    g_287[0][3] = &g_288;
    g_287[1][0] = &g_288;
    g_287[1][1] = &g_288;
    g_287[1][2] = &g_288;
    g_287[1][3] = &g_288;
    g_336[0][0] = 1;
    g_336[0][1] = 0x3EBE0A84;
    g_336[0][2] = 0x3EBE0A84;
    g_336[0][3] = 1;
    g_336[1][0] = 0x3EBE0A84;
    g_336[1][1] = 1;
    g_336[1][2] = 0xA2322850;
    g_336[1][3] = 0x00B1E91A;
    g_336[2][0] = 0x3EBE0A84;
    g_336[2][1] = 0xA2322850;
    g_336[2][2] = 0x3EBE0A84;
    g_336[2][3] = 0xC970ECAB;
    g_336[3][0] = 1;
    g_336[3][1] = 0x00B1E91A;
    g_336[3][2] = 0xC970ECAB;
    g_336[3][3] = 0xC970ECAB;
    g_344 = 0xF77C5E93;
    g_420[0][0] = 1U;
    g_420[1][0] = 1U;
    g_420[2][0] = 1U;
    g_425 = (void*)0;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Globals must be set before anything reads them and before func_1 runs. */
    kx_set_globals();
    /* This is zero, so none of the index printf calls below run and only the final checksum is
       printed. */
    print_hash_value = 0;
    platform_main_begin();
    /* Fills the table and resets the context; it must come before the first transparent_crc. */
    crc32_gentab();
    func_1();
    /* The order of these calls is part of the checksum. Each value goes in as four bytes, so
       reordering or skipping any call changes the printed result. */
    transparent_crc(g_21, "g_21", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_42[i], "g_42[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_62[i], "g_62[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_74[i][j], "g_74[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_83[i][j], "g_83[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_92, "g_92", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_142[i][j], "g_142[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_177, "g_177", print_hash_value);
    transparent_crc(g_229, "g_229", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_230[i][j], "g_230[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_283, "g_283", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_336[i][j], "g_336[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_344, "g_344", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_420[i][j], "g_420[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The final XOR with all ones inverts the running value; this is the only output the program
       prints. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
