/* csmith seed 5, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit of UCSR0A shows the transmit data register is empty, then writes
   the byte to UDR0. The return value 0 tells stdio the character was accepted. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream that sends each character through kx_putc. platform_main_begin
   installs it as stdout, so printf output goes to the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* When building off the AVR target, stdint.h is not included, so the fixed-width names used below
   are declared here instead. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table of 256 CRC remainders, one per possible byte value. crc32_gentab must fill it
   before crc32_byte reads it. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab sets it to all ones, each crc32_byte call updates it, and
   main inverts it once more before printing. */
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Each entry is its index pushed through eight shift/xor steps. For example, i = 0 never has
       its low bit set, so entry 0 stays 0. */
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
    /* The register starts at all ones so that leading zero bytes still change the checksum. The
       final XOR in main undoes this start value. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Table-driven update: the low byte of the register XORed with b picks a table entry. That
       entry is XORed with the register shifted right by one byte, and the mask keeps the top byte
       clear before the XOR. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Feeds the value low byte first, so 0x12345678 enters the CRC as 0x78, 0x56, 0x34, 0x12. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Enables only the USART transmitter. The plain assignment also clears every other bit of
       UCSR0B. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the checksum in hex, which is the one line of output a run produces. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Disables interrupts before sleeping, so sleep_mode leaves the device halted with nothing to
       wake it. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 unchanged instead of a sum that would leave the 16-bit signed range. For
       example, 30000 + 5000: 30000 > 32767 - 5000 = 27767, so the result is 30000. Operands of
       opposite sign cannot overflow and are added directly. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same rule as the 16-bit version, using the 32-bit bounds. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned addition needs no guard; the result wraps modulo the return type's range. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Division by zero and most-negative / -1 (whose quotient would not fit) both return the
       dividend unchanged. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same guards as the 16-bit signed division, using the 32-bit minimum. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Only a zero divisor needs guarding for unsigned operands; it yields the dividend. */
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
    /* Returns left unchanged for a negative value, a negative shift, a shift of 16 or more, or
       when bits would move past bit 14. For example, left = 0x4000 and right = 2: 32767 >> 2 =
       8191 and 16384 > 8191, so 16384 comes back. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* As the signed-count version, but an unsigned count cannot be negative, so only the upper
       bound is checked. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* The guard keeps set bits from being shifted out of 16 bits. For example, left = 0x8212,
       right = 1: 65535 >> 1 = 32767 < 33298, so left is returned. */
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast makes the shift happen in unsigned int rather than in a promoted signed int. The
       return conversion then narrows the result to uint16_t. */
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    /* Same guards as safe_lshift_func_uint16_t_u_s, minus the negative-count test. */
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Remainder with the same guards as safe_div_func_int16_t_s_s: a zero divisor or most-negative
       % -1 gives si1. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* 32-bit form of the guarded signed remainder. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* A zero divisor returns si1; any other unsigned remainder is computed directly. */
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    /* 32-bit form of the guarded unsigned remainder. */
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each sign combination is tested by dividing a range bound, so the product is never formed
       when it would overflow. For example, 200 * 200: 32767 / 200 = 163 < 200, so 200 is returned.
       si1 == 0 takes the second branch, and the si1 != 0 test there avoids dividing by zero. */
    if (si1 > 0) {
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
    /* The casts make the multiply happen in unsigned int. The product is then truncated to
       uint16_t on return. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values are returned unshifted, as are counts outside 0..15. Shifting a negative
       value right would give an implementation-defined result. */
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* As above, but an unsigned count only needs the upper bound check. */
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* An unsigned value can always be shifted right; only counts outside 0..15 are refused. */
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    /* Same as the previous function without the negative-count test. */
    if (right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 when the difference would leave the range. For example, -32000 - 1000: -32768 +
       1000 = -31768 and -32000 < -31768, so -32000 is returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same test with 32-bit bounds. A subtrahend of 0 never triggers either guard. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned subtraction wraps modulo the return type's range, so 0 - 1 gives that type's
       maximum. */
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* The most negative value has no positive counterpart in the type, so it is returned as is. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    /* 32-bit form: only the minimum is left unnegated. */
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* Negation of an unsigned value wraps, so 0 stays 0 and every other value maps to the type's
       range size minus itself. */
    return -si;
}








/* None of these globals has an initialiser; kx_set_globals gives each its start value. Every
   integer global here is fed into the final checksum by main. */
static int32_t g_4[1];
static uint32_t g_15;
static uint32_t g_50;
static int16_t g_54;
static uint32_t g_65;
/* g_83, g_84, g_85 and g_86 form a chain of pointers ending at g_4[0], so ****g_83 reads or writes
   g_4[0]. Writes through ***g_83 or **g_84 repoint g_86, which changes what every deeper
   dereference reaches. */
static int32_t *g_86;
static int32_t **g_85;
static int32_t ***g_84;
static int32_t **** g_83;
/* Every element is set to &g_83 by kx_set_globals. It is only compared by address in func_36. */
static int32_t **** *g_82[4][2];
static uint16_t g_107;
static int32_t g_110;
static uint32_t g_115;
/* Starts pointing at g_107, so writes through *g_125 change g_107. */
static uint16_t *g_125;
static uint32_t g_155;
static uint32_t *g_358[4];
static uint32_t **g_357;
/* g_356 points to g_357, which points to g_358[0], which points to g_50. Assigning *g_356 repoints
   g_357. */
static uint32_t ***g_356;



static uint8_t  func_1(void);
static uint32_t  func_26(int32_t * p_27, int32_t  p_28, int32_t * p_29, uint16_t  p_30);
static int32_t * func_31(int32_t * p_32, int32_t * p_33, uint32_t  p_34, uint32_t  p_35);
static int32_t * func_36(int16_t  p_37);




/* Applies the generated expressions to the globals and locals. It returns g_4[0] narrowed to
   uint8_t, and main ignores that value. */
static uint8_t  func_1(void)
{ 
    int32_t l_2;
    int32_t *l_3;
    int32_t *l_5;
    int32_t *l_6;
    int32_t *l_7;
    int32_t *l_8;
    int32_t l_9;
    int32_t *l_10;
    int32_t *l_11;
    int32_t *l_12[2];
    int32_t l_13;
    int32_t l_14;
    int32_t *l_327[4][2];
    uint8_t l_329;
    uint32_t l_330;
    uint32_t *l_343;
    uint32_t *l_344;
    uint16_t *l_345;
    int16_t l_355;
    int32_t *l_362;
    uint32_t **l_369;
    int16_t l_384[3];
    int i, j;
    l_2 = (-7);
    l_3 = &g_4[0];
    l_5 = &g_4[0];
    l_6 = &g_4[0];
    l_7 = (void*)0;
    l_8 = &g_4[0];
    l_9 = 0;
    l_10 = &l_9;
    l_11 = &g_4[0];
    l_13 = (-1);
    l_14 = 0x87FCE6BB;
    l_327[0][0] = &l_9;
    l_327[0][1] = &l_9;
    l_327[1][0] = (void*)0;
    l_327[1][1] = &l_9;
    l_327[2][0] = &l_9;
    l_327[2][1] = (void*)0;
    l_327[3][0] = &l_9;
    l_327[3][1] = &l_9;
    l_329 = 0x02;
    l_330 = 0x7E734C88;
    l_343 = (void*)0;
    l_344 = &g_65;
    l_345 = &g_107;
    l_355 = 0x552E;
    l_362 = &g_110;
    l_369 = (void*)0;
    for (i = 0; i < 2; i++)
        l_12[i] = (void*)0;
    for (i = 0; i < 3; i++)
        l_384[i] = 0;
    /* g_15 goes from 0 to 1 here, before the next statement reads it as a shift operand. */
    g_15++;
    /* Arguments are evaluated innermost first. func_36 runs before func_31, which repoints g_86 at
       the local l_9. func_26 then runs with that pointer in place. Whatever the comparison gives
       (0 or 1), ANDing it with 0x7E734C88, whose low bit is 0, leaves l_330 at 0. */
    l_330 &= (safe_rshift_func_uint16_t_u_s(g_15, ((safe_div_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u(g_4[0], (safe_add_func_uint32_t_u_u(func_26(func_31(func_36((safe_lshift_func_int16_t_s_s(((safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u(g_4[0], (safe_div_func_uint32_t_u_u((2 || (((((((safe_unary_minus_func_int16_t_s((((*l_11) , g_4[0]) >= g_4[0]))) >= g_4[0]) < 0xE9E61979) , 0x6219E206) , &g_4[0]) == (void*)0) || 4294967295U)), 1)))), g_4[0])) < g_4[0]), (*l_10)))), &l_9, (*l_8), (*l_6)), (*l_11), l_327[1][0], (*l_8)), 6U)))), l_329)) != 0xD1AE425D)));
    /* The condition writes g_107 through l_345 and g_65 through l_344 as side effects, so both
       globals change whichever branch is taken. */
    if ((safe_lshift_func_uint16_t_u_u((*l_6), ((*l_345) = (safe_div_func_uint32_t_u_u(((((*l_8) ^ (safe_mul_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(((((safe_lshift_func_uint16_t_u_s((safe_rshift_func_uint16_t_u_u(1U, g_107)), ((((((*l_344) = ((((g_110 , 0x56E40137) , (*l_3)) && g_155) && (*l_8))) || 0x546F4178) , 0x25B8) < g_110) , 0x069C))) || 0U) < (*l_8)) , 0xDDF1), 7)), g_54))) >= g_107) != 0), 4))))))
    { 
        int32_t l_348;
        int16_t l_359[4];
        int i;
        l_348 = (-4);
        for (i = 0; i < 4; i++)
            l_359[i] = 1;
        /* l_348 = -4 becomes a huge unsigned shift count, so safe_lshift_func_uint16_t_u_u returns
           *l_11 unchanged. *l_5 therefore becomes (g_4[0] != g_4[0]), that is 0, before the rest
           of the expression is evaluated. */
        l_359[2] |= ((((*l_5) = ((*l_3) != (safe_lshift_func_uint16_t_u_u((*l_11), l_348)))) , (void*)0) == (((((((safe_add_func_uint32_t_u_u((+(+(safe_div_func_uint32_t_u_u(l_348, 4294967295U)))), (**g_85))) == l_348) < g_54) && g_115) <= l_355) , g_54) , g_356));
    }
    else
    { 
        int32_t **l_365[4];
        uint32_t **l_382;
        int i;
        l_365[0] = &l_11;
        l_365[1] = &l_11;
        l_365[2] = &l_11;
        l_365[3] = &l_11;
        /* The statement that follows sets g_86 to null. The loop below repoints it at g_110 before
           anything dereferences **g_85. */
        l_382 = &l_343;
        (***g_83) = (void*)0;
        /* l_13 starts at 10 and the first step makes it 19, so the body runs exactly once. */
        for (l_13 = 10; (l_13 < 19); l_13 = safe_add_func_int32_t_s_s(l_13, 9))
        { 
            uint8_t l_366;
            l_366 = 255U;
            (**g_84) = l_362;
            /* safe_lshift_func_uint16_t_u_s(1U, 15) gives 32768, which is not <= the 0-or-1 right
               side. The test is therefore 0 ^ 255 = 255 and takes the first block. */
            if ((((safe_lshift_func_uint16_t_u_s(1U, 15)) <= ((((**g_83) != l_365[1]) != 0U) || 4294967292U)) ^ l_366))
            { 
                (**g_84) = (**g_84);
            }
            else
            { 
                int16_t l_383;
                l_383 = 7;
                /* With g_86 pointing at g_110 from the assignment above, this reads g_110 and
                   leaves the loop if it is nonzero. */
                if ((**g_85))
                    break;
                (***g_84) = ((safe_add_func_int32_t_s_s(0x67468DFB, ((((((*g_356) = l_369) != (((-1) || (safe_mod_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u((safe_unary_minus_func_int32_t_s((safe_rshift_func_uint16_t_u_s((safe_unary_minus_func_int16_t_s((-10))), 13)))), (g_107 || 0x277B))), 0x51C7)), l_366)) >= (****g_83)), 8))) , l_382)) , l_366) < 0x92157995) || l_383))) , (***g_84));
            }
        }
    }
    (*l_3) |= l_384[1];
    /* l_5 points at g_4[0], so this returns its low byte. */
    return (*l_5);
}



/* Returns g_115. The OR adds (l_328 == NULL) to whatever g_86 currently points at, and since l_328
   holds &g_85, that value is 0 and the target is unchanged. */
static uint32_t  func_26(int32_t * p_27, int32_t  p_28, int32_t * p_29, uint16_t  p_30)
{ 
    int32_t ***l_328;
    l_328 = &g_85;
    (****g_83) |= (l_328 == (void*)0);
    return g_115;
}



/* Its one effect is repointing g_86 at p_33; it always returns a null pointer. */
static int32_t * func_31(int32_t * p_32, int32_t * p_33, uint32_t  p_34, uint32_t  p_35)
{ 
    int32_t *l_326;
    l_326 = (void*)0;
    (***g_83) = p_33;
    return l_326;
}



/* Runs loops and branches that rewrite several globals and returns an int32_t pointer taken from
   the g_85/g_84 chain. The incoming p_37 is overwritten by the first loop before it is read. */
static int32_t * func_36(int16_t  p_37)
{ 
    uint32_t l_58;
    int32_t ****l_72;
    int32_t *****l_73;
    int32_t l_87;
    uint32_t *l_88;
    int32_t l_114;
    uint8_t l_133;
    int32_t l_219;
    int32_t l_223[1][2];
    int16_t *l_230;
    uint8_t l_240;
    int32_t l_245;
    int16_t l_297;
    int32_t l_310;
    uint16_t l_322;
    int i, j;
    l_58 = 0xC1C47F9A;
    l_72 = (void*)0;
    l_73 = &l_72;
    l_87 = 0x205D52AE;
    l_88 = &g_65;
    l_114 = 1;
    l_133 = 0x1B;
    l_219 = 9;
    l_230 = &g_54;
    l_240 = 2U;
    l_245 = 1;
    l_297 = 6;
    l_310 = (-1);
    l_322 = 0x7593;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_223[i][j] = 0x7749283E;
    }
/* Target of the goto inside the else branch further down, which reruns the p_37 loop. */
lbl_202:
    /* p_37 takes the values 27, 21, 15, 9, 3, -3 and -9. It leaves the loop at -15. */
    for (p_37 = 27; (p_37 >= (-10)); p_37 = safe_sub_func_int32_t_s_s(p_37, 6))
    { 
        int32_t *l_49[4][3];
        int32_t *l_62;
        int32_t **l_61[3][2];
        int i, j;
        l_49[0][0] = &g_4[0];
        l_49[0][1] = &g_4[0];
        l_49[0][2] = &g_4[0];
        l_49[1][0] = (void*)0;
        l_49[1][1] = (void*)0;
        l_49[1][2] = (void*)0;
        l_49[2][0] = &g_4[0];
        l_49[2][1] = &g_4[0];
        l_49[2][2] = &g_4[0];
        l_49[3][0] = (void*)0;
        l_49[3][1] = (void*)0;
        l_49[3][2] = (void*)0;
        l_62 = &g_4[0];
        l_61[0][0] = &l_62;
        l_61[0][1] = &l_62;
        l_61[1][0] = &l_62;
        l_61[1][1] = &l_62;
        l_61[2][0] = &l_62;
        l_61[2][1] = &l_62;
        g_50 = g_4[0];
        /* g_50 is unsigned, so -30 becomes 4294967266, which is not <= 51. The body is skipped,
           and g_50 keeps that value after the loop. */
        for (g_50 = (-30); (g_50 <= 51); ++g_50)
        { 
            int32_t **l_53;
            int32_t l_55;
            int32_t ***l_63;
            uint32_t *l_64;
            int32_t l_71[2];
            int i;
            l_53 = &l_49[1][2];
            l_55 = 0x01D2D5FA;
            l_63 = &l_61[1][0];
            l_64 = &g_65;
            for (i = 0; i < 2; i++)
                l_71[i] = 1;
            (*l_53) = (void*)0;
            l_55 ^= (g_54 |= p_37);
            l_55 = ((safe_rshift_func_uint16_t_u_u((l_58--), 10)) || ((65528U == (((((*l_64) = ((((*l_63) = l_61[1][0]) == (void*)0) < g_50)) || (+(safe_mul_func_int16_t_s_s((((safe_mod_func_int16_t_s_s((g_50 , g_4[0]), l_55)) && g_4[0]) >= g_4[0]), (-1))))) , (-1)) , l_71[1])) , g_54));
        }
    }
    if (p_37)
        goto lbl_74;
lbl_74:
    (*l_73) = l_72;
    /* With p_37 = -15 the inner parts reduce to 3U < p_37. p_37 converts to a large unsigned
       value, giving 1, and the final test compares -1 with safe_mul_func_int16_t_s_s(1, 0x9224). */
    if (((-1) == (safe_mul_func_int16_t_s_s((((*l_88) = ((0x23D7FF4C > ((((p_37 <= (safe_mul_func_int16_t_s_s((safe_div_func_int32_t_s_s((~(p_37 > (&l_72 == g_82[2][0]))), 0x2A51D28A)), l_87))) & p_37) <= 0x5F85) & (-8))) , 3U)) < p_37), 0x9224))))
    { 
        int16_t l_93;
        int32_t **l_104[4][3];
        uint16_t *l_124;
        int32_t *****l_215;
        int32_t ****l_232;
        uint32_t **l_246[1][2];
        int i, j;
        l_93 = 0x802E;
        l_124 = &g_107;
        l_215 = &l_72;
        l_232 = &g_84;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 3; j++)
                l_104[i][j] = &g_86;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_246[i][j] = &l_88;
        }
        /* The comma discards the add, so only the guarded remainder 65528 % p_37 decides the
           branch; g_50 is still incremented. */
        if (((safe_add_func_uint32_t_u_u((++g_50), l_93)) , (safe_mod_func_uint16_t_u_u(65528U, p_37))))
        { 
            int16_t l_105[3];
            int32_t l_113[4];
            uint32_t *l_144;
            int i;
            l_144 = &g_65;
            for (i = 0; i < 3; i++)
                l_105[i] = 0xB10D;
            for (i = 0; i < 4; i++)
                l_113[i] = 0xE406C985;
            /* g_54 starts at -30, which is not -8, so this loop body does not run and g_54 is left
               at -30. */
            for (g_54 = (-30); (g_54 == (-8)); ++g_54)
            { 
                uint16_t *l_106[4][2];
                int32_t *l_108;
                int32_t *l_109;
                int i, j;
                l_108 = &l_87;
                l_109 = &g_110;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_106[i][j] = &g_107;
                }
                (*l_109) = ((*l_108) = (((((****g_83) , (safe_rshift_func_uint16_t_u_u(((g_107 = ((safe_add_func_int16_t_s_s(((safe_add_func_int16_t_s_s((l_93 , (((((((((((l_104[1][0] = l_104[1][0]) != (void*)0) > (****g_83)) , 5) , p_37) ^ l_93) , g_4[0]) && 0xE264) , (void*)0) == (*g_85)) != l_105[1])), p_37)) ^ 65534U), g_50)) | g_15)) <= g_65), 5))) <= 0) , 4294967295U) , (****g_83)));
            }
            /* True only when g_50 is 0. */
            if ((0U | (!g_50)))
            { 
                int32_t l_112;
                int32_t l_128[2][4];
                int i, j;
                l_112 = 0x4BFD8C34;
                l_128[0][0] = 9;
                l_128[0][1] = 9;
                l_128[0][2] = 9;
                l_128[0][3] = 9;
                l_128[1][0] = 9;
                l_128[1][1] = 9;
                l_128[1][2] = 9;
                l_128[1][3] = 9;
                g_115--;
                /* Both l_124 and g_125 are set to null here. Any later *g_125 would then have no
                   g_107 behind it. */
                l_113[1] = (safe_add_func_int16_t_s_s((((g_115 > (safe_lshift_func_int16_t_s_u((0 ^ ((*l_88)++)), 2))) | ((l_124 = (void*)0) == (g_125 = (void*)0))) , (p_37 > g_65)), 0x27F6));
                l_112 = ((0xB5D02C25 | (safe_mul_func_int16_t_s_s(4, (((p_37 , l_128[0][2]) && l_112) , 0xEE28)))) || l_128[1][3]);
            }
            else
            { 
                int16_t *l_134;
                int32_t ***l_145;
                int32_t l_146;
                uint16_t **l_153;
                uint16_t **l_154;
                l_134 = &l_105[2];
                l_145 = (void*)0;
                l_146 = (-4);
                l_153 = (void*)0;
                l_154 = &l_124;
                l_114 = (((p_37 , (*l_73)) != (void*)0) < ((g_115 >= 0x922D) <= (-1)));
                l_146 = (safe_mul_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(((*l_134) ^= (5 && l_133)), ((*g_83) != (((safe_add_func_uint16_t_u_u(((safe_unary_minus_func_uint16_t_u((*g_125))) | (safe_sub_func_int16_t_s_s(((safe_lshift_func_int16_t_s_s(((safe_rshift_func_uint16_t_u_s((l_88 == l_144), 7)) < p_37), 9)) , p_37), g_65))), l_113[3])) || 0x18C2) , l_145)))) & p_37), 0xB92E));
                l_113[3] = (l_87 = (*g_86));
                l_113[1] = (safe_mul_func_uint16_t_u_u(((g_4[0] & (safe_lshift_func_uint16_t_u_s(((g_155 = ((safe_div_func_int16_t_s_s(9, p_37)) < (l_113[1] | (((*l_154) = &g_107) == (void*)0)))) , 65531U), g_110))) & p_37), p_37));
            }
            /* Returns g_86 as it stands after the writes above. */
            return (*g_85);
        }
        else
        { 
            int32_t ***l_158;
            int32_t l_166;
            uint16_t **l_181;
            int32_t l_216;
            int32_t l_217;
            int32_t l_218;
            int32_t l_222;
            int32_t l_224;
            int32_t l_225[3];
            int i;
            l_158 = &g_85;
            l_166 = 1;
            l_181 = (void*)0;
            l_216 = 0x69996D44;
            l_217 = 2;
            l_218 = (-5);
            l_222 = 0xBBD49E83;
            l_224 = 0x910B4DC2;
            for (i = 0; i < 3; i++)
                l_225[i] = 0x6443CEC6;
            /* Counts g_155 from 0 up to 36, stopping early as soon as the int g_86 points to is
               nonzero. */
            for (g_155 = 0; (g_155 < 37); g_155++)
            { 
                uint32_t l_163;
                l_163 = 0x9DBC9DE4;
                if ((**g_85))
                    break;
                l_87 &= ((((void*)0 != l_158) & (((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((*g_125), (0U <= (l_163 = (p_37 , (-3)))))), 0x99F2)) <= (*g_86)) == p_37)) > (***l_158));
            }
            /* p_37 takes -3, -2, -1 and 0, so four passes. */
            for (p_37 = (-3); (p_37 != 1); ++p_37)
            { 
                int32_t l_182;
                int16_t *l_186;
                int16_t *l_187;
                uint32_t *l_190;
                int32_t l_191;
                l_182 = (-1);
                l_186 = (void*)0;
                l_187 = &g_54;
                l_190 = &g_155;
                l_191 = 0x61C58A5E;
                l_166 = p_37;
                l_182 &= (((safe_rshift_func_uint16_t_u_s(((safe_mul_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(((((safe_sub_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u(((g_54 && ((safe_mul_func_uint16_t_u_u((++(*l_124)), (p_37 , (-1)))) <= p_37)) ^ p_37), (***l_158))) ^ (-1)), 0)) , &g_54) == (void*)0) , 0x051A), p_37)), (***l_158))) <= p_37), g_54)) , l_181) == (void*)0);
                (***g_83) = (*g_85);
                l_87 |= (l_114 = (safe_mul_func_int16_t_s_s(((l_191 |= ((((((l_182 &= (((*l_187) = (!(p_37 >= 65530U))) > (g_110 != ((((void*)0 == l_104[1][0]) , l_190) == (void*)0)))) <= (***g_84)) , p_37) & p_37) != g_155) >= 3U)) >= 0x71272E38), p_37)));
            }
            l_166 = p_37;
            if (((safe_add_func_uint16_t_u_u((((((safe_mul_func_uint16_t_u_u(((safe_mod_func_uint16_t_u_u(0x3E09, p_37)) > ((safe_add_func_int32_t_s_s(5, ((*l_88) = 4294967295U))) , ((((safe_mul_func_int16_t_s_s(g_115, g_50)) , p_37) < 0) != (****g_83)))), 0x2A4F)) || 0x2437) & (*g_125)) >= g_155) <= 0xC389), (***l_158))) != 0xB745))
            { 
                int32_t l_203;
                l_203 = (-3);
                /* A nonzero l_87 jumps back to lbl_202 and reruns the p_37 loop from 27. */
                if (l_87)
                    goto lbl_202;
                l_166 = (***g_84);
                (***g_83) = (***g_83);
                l_203 = ((p_37 & (((g_115 != (l_203 != ((*g_125) ^= (safe_add_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((&g_83 != ((safe_unary_minus_func_uint16_t_u(((safe_div_func_uint32_t_u_u((safe_sub_func_int16_t_s_s(((&l_158 == &l_158) | g_110), 0xF20F)), p_37)) , 4U))) , l_215)), 4294967295U)), p_37)), g_65))))) & p_37) & 0xDAA8)) && 0x06AF);
            }
            else
            { 
                int32_t l_220;
                int32_t l_221[1];
                uint8_t l_226;
                int i;
                l_220 = 0x4E203852;
                l_226 = 0x48;
                for (i = 0; i < 1; i++)
                    l_221[i] = 1;
                l_226--;
            }
        }
        /* l_104[3][2] holds &g_86, so this is true while g_85 still points at g_86 as
           kx_set_globals left it. */
        if (((*g_84) == l_104[3][2]))
        { 
            int32_t **l_229;
            int32_t l_231;
            l_229 = &g_86;
            l_231 = 0x4FBD6DB1;
            l_231 |= ((*g_86) , ((&p_37 == ((l_229 != (**g_83)) , l_230)) , 9));
            /* l_229 holds &g_86, so this returns g_86. */
            return (*l_229);
        }
        else
        { 
            int32_t ****l_233;
            uint32_t ***l_247;
            l_233 = &g_84;
            l_247 = &l_246[0][0];
            l_233 = l_232;
            /* l_233 now equals l_232, which is &g_84, so ****l_233 reads the int g_86 points to. */
            l_219 = (safe_mul_func_uint16_t_u_u(((0xEDCC >= ((((****l_233) != (safe_add_func_uint16_t_u_u((*g_125), (safe_mul_func_int16_t_s_s((p_37 || 0), l_240))))) == p_37) > p_37)) , (*g_125)), (*g_125)));
            l_245 = (p_37 > ((*l_88) |= ((((g_107 || (((safe_add_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_u(p_37, 10)) , p_37), ((*l_230) &= p_37))) > (*g_125)) >= 1)) || p_37) != p_37) != 9U)));
            (*l_247) = l_246[0][0];
        }
    }
    else
    { 
        int16_t l_254;
        int32_t l_255;
        int32_t *l_256;
        uint32_t l_277;
        l_254 = (-7);
        l_255 = (-2);
        l_256 = &l_223[0][0];
        l_277 = 2U;
        (*l_256) = (safe_div_func_uint16_t_u_u(((-8) != (safe_sub_func_int32_t_s_s((g_155 == (g_110 || (-1))), (safe_sub_func_int32_t_s_s((l_255 = l_254), p_37))))), g_65));
        l_255 |= ((safe_add_func_int32_t_s_s((*l_256), (safe_sub_func_int16_t_s_s(0x23D5, (safe_lshift_func_int16_t_s_s(0xABD8, 6)))))) | p_37);
        (*l_256) = (safe_add_func_int16_t_s_s(((safe_lshift_func_int16_t_s_u(((safe_sub_func_int16_t_s_s((safe_mod_func_uint16_t_u_u(((((safe_lshift_func_int16_t_s_u(g_4[0], 8)) >= (p_37 ^ (*l_256))) , (safe_lshift_func_int16_t_s_s((safe_div_func_int32_t_s_s(p_37, ((*l_88) = (((*g_125) = ((((***g_84) || p_37) , (-2)) || 0x3312)) , g_15)))), p_37))) & p_37), l_277)), (*l_256))) != (*l_256)), (*l_256))) ^ 0), (*l_256)));
        /* Returns g_86, ending func_36 before the loop that follows. */
        return (*g_85);
    }
    /* The step goes through the unsigned 16-bit add, so the counter is converted to unsigned and
       back on every pass. */
    for (l_219 = (-30); (l_219 != 19); l_219 = safe_add_func_uint16_t_u_u(l_219, 1))
    { 
        int32_t *l_285;
        int32_t l_313;
        int32_t l_323;
        l_285 = &l_223[0][0];
        l_313 = 0x6AC2D5D7;
        l_323 = (-5);
        (*l_285) = ((safe_rshift_func_int16_t_s_u(((9U & (safe_lshift_func_int16_t_s_u(g_4[0], 12))) | (*g_125)), (!(((*l_230) = 0) || p_37)))) != 0x65C6);
        if ((**g_85))
        { 
            int16_t l_296;
            int32_t l_298;
            l_296 = 0x6B8C;
            l_298 = 0xABF24ED6;
            if ((l_298 = ((*l_285) = (safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_div_func_int32_t_s_s(p_37, (safe_add_func_uint32_t_u_u((0 > ((g_4[0] , (((safe_rshift_func_int16_t_s_s((l_296 == (p_37 <= (*g_125))), p_37)) ^ (***g_84)) || 0xD90B19EB)) , p_37)), p_37)))), p_37)), l_297)))))
            { 
                /* **g_84 is g_86, the same pointer *g_85 returns in the other branch. */
                return (**g_84);
            }
            else
            { 
                int32_t *l_299;
                l_299 = &l_114;
                return (*g_85);
            }
        }
        else
        { 
            uint32_t **l_320;
            int16_t *l_321;
            int32_t l_324;
            int32_t l_325[4][4];
            int i, j;
            l_320 = (void*)0;
            l_321 = &l_297;
            l_324 = (-7);
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 4; j++)
                    l_325[i][j] = 0x2F7644E7;
            }
            /* Writes g_54 through l_230 and g_65 through l_88 as side effects of computing the
               value XORed into l_313. */
            l_313 ^= ((safe_rshift_func_uint16_t_u_s((((*l_230) = (safe_div_func_int32_t_s_s((safe_div_func_uint16_t_u_u(((safe_sub_func_uint16_t_u_u(0U, (safe_mod_func_int32_t_s_s(3, (((*l_88) = l_310) & ((safe_sub_func_int16_t_s_s(((g_4[0] && g_4[0]) || p_37), 1)) , (*l_285))))))) ^ 0x5E4D), p_37)), (**g_85)))) == g_50), (*l_285))) , (***g_84));
            l_325[1][3] &= (((*g_125) = 65535U) >= ((((g_54 &= (g_4[0] || (**g_85))) ^ (((safe_mod_func_uint32_t_u_u((safe_add_func_uint16_t_u_u(((((safe_rshift_func_int16_t_s_s(((*l_321) = (((((((g_15 , l_320) != (void*)0) ^ p_37) <= 0x1977) & p_37) , p_37) & p_37)), l_322)) <= g_15) != l_114) , (*l_285)), g_4[0])), l_323)) == p_37) , l_324)) ^ (*l_285)) == g_110));
        }
    }
    /* Returns g_86, the same pointer as the earlier returns. */
    return (**g_84);
}





/* Gives every global its start value. It must run before func_1, whose dereferences of g_83, g_84,
   g_85 and g_86 need this pointer chain in place. */
static void kx_set_globals(void)
{
    g_4[0] = 1;
    g_15 = 0U;
    g_50 = 5U;
    g_54 = 0x4ADE;
    g_65 = 1U;
    g_86 = &g_4[0];
    g_85 = &g_86;
    g_84 = &g_85;
    g_83 = &g_84;
    g_82[0][0] = &g_83;
    g_82[0][1] = &g_83;
    g_82[1][0] = &g_83;
    g_82[1][1] = &g_83;
    g_82[2][0] = &g_83;
    g_82[2][1] = &g_83;
    g_82[3][0] = &g_83;
    g_82[3][1] = &g_83;
    g_107 = 0x8212;
    g_110 = 0;
    g_115 = 0x7B8CDD75;
    g_125 = &g_107;
    g_155 = 4294967295U;
    g_358[0] = &g_50;
    g_358[1] = &g_50;
    g_358[2] = &g_50;
    g_358[3] = &g_50;
    g_357 = &g_358[0];
    g_356 = &g_357;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Globals first, so every value read later is defined. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Builds the table and resets the CRC register; every transparent_crc call below depends on
       both. */
    crc32_gentab();
    func_1();
    /* Only one element of g_4 exists. print_hash_value is 0, so no index line is printed. */
    for (i = 0; i < 1; i++)
    {
        /* g_4[0] converts to uint32_t modulo 2^32, so a negative value enters the CRC in two's
           complement form. */
        transparent_crc(g_4[i], "g_4[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_15, "g_15", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    /* g_54 is a signed 16-bit value converted to uint32_t, so -30 would be hashed as 0xFFFFFFE2. */
    transparent_crc(g_54, "g_54", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    transparent_crc(g_110, "g_110", print_hash_value);
    transparent_crc(g_115, "g_115", print_hash_value);
    transparent_crc(g_155, "g_155", print_hash_value);
    /* XORing with all ones undoes the start value set in crc32_gentab and gives the final CRC that
       is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
