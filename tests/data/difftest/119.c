/* csmith seed 119, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Blocks until UDRE0 in UCSR0A shows the transmit data register is empty, then writes the
   character. Returning 0 tells the stdio layer the write succeeded. There is no timeout, so output
   stalls if the transmitter is never enabled. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream that goes through kx_putc. platform_main_begin assigns it to stdout, so printf
   reaches the serial port only after that call. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host-side names for the fixed-width types the rest of the code uses; on AVR they come from
   stdint.h instead. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table filled by crc32_gentab. Entry i is the remainder for byte i, so crc32_byte can fold
   in a whole byte with one lookup instead of eight bit steps. */
uint32_t crc32_tab[256];
/* Running CRC state. crc32_gentab sets it to all ones, each crc32_byte folds in one byte, and main
   inverts it with 0xFFFFFFFF before printing. */
uint32_t crc32_context;

/* Must run before any crc32_byte call, because it both fills the table and resets the context.
   Calling it again later would throw away every byte folded in so far. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight steps, one per bit of the byte. Each step shifts right and XORs in the constant
           when the bit that dropped out was 1. For example, i = 1 has its low bit set, so the
           first step yields the constant itself and seven more steps act on it. */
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
    /* The low byte of the context XORed with the input picks the table entry, and the other 24
       bits move down one byte. Masking the shifted value keeps bits 24 and up clear before the
       XOR. Example: with context 0xFFFFFFFF and b = 0xFF the index is 0, giving 0x00FFFFFF ^
       crc32_tab[0], and crc32_tab[0] is 0 because a zero byte never triggers the XOR. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in least significant first, so the checksum depends only on the value, not on how
       the host stores it. Only the low 32 bits are fed, so a negative argument such as g_235 = -8
       contributes F8, FF, FF, FF. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Enables only the USART transmitter. stdout is redirected right after, so on AVR no printf
       may run before this call. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches uint32_t being unsigned long in the host typedefs. The caller passes the already
       inverted context, so this line prints the final result. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled and the core is then put to sleep, so on AVR main never gets to
       return after the checksum line is written. */
    cli();
    sleep_mode();
#endif
}

/* The guarded helpers below return their first operand unchanged whenever the exact result would
   not fit or the operation is undefined, so every generated expression has a defined value. Here
   30000 + 5000 fails 30000 > 32767 - 5000 = 27767 and yields 30000. Operands of mixed sign cannot
   overflow and skip the test. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same test with the 32-bit limits. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned sums need no check because they wrap modulo the type's range; for a 16-bit type,
       65535 + 1 gives 0. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Division by zero and minimum / -1 both return si1, since the true quotient +32768 does not
       fit. So safe_div(-32768, -1) yields -32768. */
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
    /* Unsigned operands need only the zero-divisor guard: dividing 7 by 0 yields 7. */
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
    /* Negative left operands and counts of 16 or more are returned as is, since shifting them is
       undefined. */
    if (left < 0 || right >= 16) return left;
    /* Bits would be lost if left is above the largest value that still fits after the shift. With
       right = 2 the bound is 32767 >> 2 = 8191, so 16384 comes back unchanged while 8000 becomes
       32000. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    /* A negative or too-large count returns left. The bound 65535 >> right keeps every set bit:
       with right = 1, 32767 becomes 65534 but 32768 comes back unchanged. */
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    /* An unsigned count needs no sign check; otherwise this is the same rule as above. */
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Same guards as division. The remainder of minimum by -1 is undefined in C even though its
       true value is 0, so si1 is returned instead. */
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
    /* The check splits by the operands' signs and compares against a limit divided by the other
       operand, so the test itself cannot overflow. For 200 * 200, 32767 / 200 = 163 and 200 > 163,
       so 200 is returned. For 200 * -200, -32768 / 200 = -163 and -200 < -163, so 200 is returned
       again. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* Negative si1 with positive si2 checks against -32768 / si2. When both are non-positive
           the product is non-negative, so it is checked against 32767 / si1: for -200 * -200,
           32767 / -200 = -163 and -200 < -163, which returns -200. si1 = 0 skips the test because
           the product is 0. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* The product wraps modulo the type's range, like the other unsigned helpers. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative left operands and counts outside 0..15 return left unchanged, since right-shifting
       a negative value is implementation-defined. */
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
    /* An unsigned left operand shifts right without loss, so only the count needs checking. */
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
    /* Overflow is possible only when the operands have opposite signs. With si2 < 0 the limit is
       32767 + si2, so 32000 - (-1000) fails 32000 > 31767 and returns 32000. */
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
    /* Wraps, so 0 - 1 gives the type's largest value. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* Negating the minimum has no representable result, so it is returned unchanged; every other
       value negates exactly. */
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    /* Unsigned negation wraps, so 1 becomes the largest value and 0 stays 0. */
    return -si;
}








/* Set to 1 by kx_set_globals and assigned nowhere else, so every branch that tests it sees 1. */
static uint16_t g_2;
/* Its final value comes from func_10, which XORs into it and then sets it to -19. */
static int32_t g_20;
/* func_1 stores g_2 into it through l_22, so it reaches the checksum as 1. */
static uint32_t g_23;
/* func_10 returns it, and the path main runs never writes it, so the checksum sees the value from
   kx_set_globals. */
static int32_t g_34;
static int16_t g_37[3][2];
/* kx_set_globals points it at g_20. Pointer globals are not fed into the checksum. */
static int32_t *g_81;
static int32_t **g_80[3][3];
static uint16_t g_117;
static int16_t g_119;
static uint16_t g_121[3];
static uint32_t g_131;
static uint32_t *g_164;
/* func_10's countdown loop leaves it at 15 before main checksums it. */
static uint32_t g_168;
static int32_t g_235;
static uint32_t g_253;
static int32_t g_302;
static int32_t g_327;



static uint32_t  func_1(void);
static uint32_t  func_10(int32_t  p_11);
static int16_t  func_12(int32_t  p_13, uint8_t  p_14, uint32_t  p_15);
static int32_t * func_40(int16_t  p_41, uint32_t * p_42);




static uint32_t  func_1(void)
{ 
    int32_t l_9;
    uint32_t *l_22;
    l_9 = 0x23607A98;
    l_22 = &g_23;
    /* The calls and commas fix the order. func_12 runs first and returns g_2 (1), and the comma
       stores g_2 into g_23. 1 > 4294967286U is 0, so func_10 is called with 0. The next comma
       drops func_10's result, leaving g_302 <= g_2, i.e. 1 <= 1 = 1, as the shift count. All of
       this only updates the local l_9. */
    l_9 = ((g_2 | (safe_mod_func_int16_t_s_s(g_2, ((safe_div_func_uint32_t_u_u(((safe_lshift_func_uint16_t_u_s(l_9, (((func_10((((*l_22) = ((l_9 ^ (func_12(l_9, g_2, l_9) | g_20)) , g_2)) > 4294967286U)) != l_9) , g_302) <= g_2))) & l_9), l_9)) & l_9)))) > l_9);
    /* main ignores this value, so func_1 matters only through the globals its calls change. */
    return g_20;
}



/* Its effect on the checksum is through g_20 and g_168. The result is g_34, read through l_335. */
static uint32_t  func_10(int32_t  p_11)
{ 
    uint32_t l_35;
    int32_t *l_333;
    int32_t *l_334;
    int32_t *l_335;
    int32_t *l_336;
    int32_t *l_337;
    int32_t *l_338;
    int32_t *l_339;
    int32_t *l_340;
    int32_t *l_341;
    int32_t *l_342;
    int32_t *l_343;
    int32_t *l_344;
    int32_t l_345;
    int32_t *l_346;
    int32_t *l_347;
    int32_t *l_348;
    int32_t *l_349;
    int32_t *l_350;
    int32_t *l_351;
    int32_t *l_352[2];
    int32_t l_353;
    int32_t l_354[2][1];
    uint8_t l_355[3][4];
    int i, j;
    l_35 = 9U;
    l_333 = &g_20;
    l_334 = &g_34;
    l_335 = &g_34;
    l_336 = &g_20;
    l_337 = &g_20;
    l_338 = &g_34;
    l_339 = &g_20;
    l_340 = &g_20;
    l_341 = &g_34;
    l_342 = &g_20;
    l_343 = (void*)0;
    l_344 = &g_20;
    l_345 = 0x4C49AF96;
    l_346 = &l_345;
    l_347 = &g_34;
    l_348 = &g_34;
    l_349 = &g_34;
    l_350 = &l_345;
    l_351 = (void*)0;
    l_353 = 0x92EF739C;
    l_355[0][0] = 6U;
    l_355[0][1] = 0xFE;
    l_355[0][2] = 6U;
    l_355[0][3] = 6U;
    l_355[1][0] = 0xFE;
    l_355[1][1] = 0xFE;
    l_355[1][2] = 0x12;
    l_355[1][3] = 0xFE;
    l_355[2][0] = 0xFE;
    l_355[2][1] = 6U;
    l_355[2][2] = 6U;
    l_355[2][3] = 0xFE;
    for (i = 0; i < 2; i++)
        l_352[i] = &g_20;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_354[i][j] = 0x3D66AF8C;
    }
    /* p_11 is overwritten here, so the argument's value has no effect. p_11 steps from -18 to 27,
       and each pass XORs g_20 with p_11 - 0x05F5 computed in uint16_t, where negative p_11 is
       first converted to the unsigned type. */
    for (p_11 = (-18); (p_11 < 28); p_11 = safe_add_func_uint32_t_u_u(p_11, 1))
    { 
        int32_t *l_28;
        l_28 = &g_20;
        (*l_28) ^= (safe_sub_func_uint16_t_u_u(p_11, 0x05F5));
    }
    /* p_11 goes 0, -7, -14 and so on, but the break below ends the loop on its second pass, at -7,
       because g_2 is 1. */
    for (p_11 = 0; (p_11 > (-29)); p_11 = safe_sub_func_int32_t_s_s(p_11, 7))
    { 
        uint32_t l_36;
        l_36 = 0x3D925D3C;
        if (g_2)
        { 
            /* g_20 is set to -19 and the test -19 >= 24 fails at once, so the body never runs. The
               assignment still replaces whatever the XOR loop above left in g_20, which makes -19
               its final value. */
            for (g_20 = (-19); (g_20 >= 24); ++g_20)
            { 
                int32_t *l_33[3][1];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_33[i][j] = &g_34;
                }
                l_35 |= g_23;
                if (l_36)
                    continue;
            }
            /* p_11 is 0 on the first pass, so this break fires on the second pass, before the
               g_168 loop can run again. */
            if (p_11)
                break;
        }
        else
        { 
            int32_t l_329;
            l_329 = (-3);
            if (g_34)
                break;
            for (g_23 = 0; (g_23 <= 1); g_23 += 1)
            { 
                int32_t *l_326;
                int32_t **l_325;
                int32_t *l_328;
                l_326 = &g_327;
                l_325 = &l_326;
                l_328 = &g_20;
            }
        }
        /* Counts g_168 down from 29 to 15 in 14 passes and leaves it at 15 for the checksum. It
           runs only once, because the outer loop breaks on its second pass. */
        for (g_168 = 29; (g_168 != 15); --g_168)
        { 
            int32_t **l_332;
            l_332 = &g_81;
            (*l_332) = &p_11;
        }
    }
    l_355[2][1]--;
    /* l_335 was set to &g_34, so this returns g_34's current value. */
    return (*l_335);
}



/* Loops over p_15 = 0..41 but only ORs zero into a local, so it changes no global. Its result is
   g_2, which is 1 when func_1 calls it. */
static int16_t  func_12(int32_t  p_13, uint8_t  p_14, uint32_t  p_15)
{ 
    uint8_t l_21;
    l_21 = 0xE1;
    for (p_15 = 0; (p_15 <= 41); p_15++)
    { 
        int32_t l_18;
        int32_t *l_19[1];
        int i;
        l_18 = 0;
        for (i = 0; i < 1; i++)
            l_19[i] = &g_20;
        l_21 |= l_18;
    }
    return g_2;
}



static int32_t * func_40(int16_t  p_41, uint32_t * p_42)
{ 
    int32_t *l_54;
    int32_t *l_55;
    int32_t l_56;
    int16_t *l_98;
    int16_t **l_97;
    int16_t *l_118[4];
    uint16_t *l_120;
    int32_t l_122;
    int32_t l_129;
    int32_t l_132;
    int32_t l_141;
    int32_t l_142;
    int32_t l_143;
    int32_t l_144[2];
    uint32_t l_146[4];
    uint32_t l_156;
    uint16_t l_234[3][4];
    int16_t l_246;
    int32_t **l_322;
    int32_t *l_323[1][4];
    int32_t *l_324;
    int i, j;
    l_54 = &g_20;
    l_55 = (void*)0;
    l_56 = 1;
    l_98 = &g_37[2][1];
    l_97 = &l_98;
    l_120 = &g_121[1];
    l_122 = 0x50147E15;
    l_129 = 0x0597A708;
    l_132 = 0x5B2AB3A2;
    l_141 = 0xF394D215;
    l_142 = 0xF20CC15F;
    l_143 = 0xED7C6F00;
    l_146[0] = 0xF86C406D;
    l_146[1] = 0xF86C406D;
    l_146[2] = 0xF86C406D;
    l_146[3] = 0xF86C406D;
    l_156 = 0xB2F50514;
    l_234[0][0] = 0x2582;
    l_234[0][1] = 0x2582;
    l_234[0][2] = 0x2582;
    l_234[0][3] = 0x2582;
    l_234[1][0] = 0x2582;
    l_234[1][1] = 0x2582;
    l_234[1][2] = 0x2582;
    l_234[1][3] = 0x2582;
    l_234[2][0] = 0x2582;
    l_234[2][1] = 0x2582;
    l_234[2][2] = 0x2582;
    l_234[2][3] = 0x2582;
    l_246 = 0x6309;
    l_322 = &g_81;
    l_323[0][0] = &l_144[0];
    l_323[0][1] = &l_144[0];
    l_323[0][2] = &l_144[0];
    l_323[0][3] = &l_144[0];
    l_324 = &l_122;
    for (i = 0; i < 4; i++)
        l_118[i] = &g_119;
    for (i = 0; i < 2; i++)
        l_144[i] = 1;
    if ((l_56 = ((safe_rshift_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(g_2, (safe_div_func_uint32_t_u_u(2U, (((safe_add_func_uint32_t_u_u(((g_34 == ((safe_unary_minus_func_int32_t_s((l_54 != &g_34))) | 0)) ^ 1U), 0x35718A84)) , g_34) , (*p_42)))))), 10)) , g_2)))
    { 
        int32_t *l_57[2];
        int i;
        for (i = 0; i < 2; i++)
            l_57[i] = &g_20;
        l_56 |= p_41;
    }
    else
    { 
        int16_t l_68;
        uint8_t l_71[1][3];
        int32_t **l_79[3][1];
        int i, j;
        l_68 = (-10);
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_71[i][j] = 5U;
        }
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_79[i][j] = &l_55;
        }
        for (p_41 = 0; (p_41 <= 1); p_41 += 1)
        { 
            uint16_t l_58;
            int32_t l_69[4][1];
            int32_t *l_70;
            int i, j;
            l_58 = 1U;
            l_70 = &g_20;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_69[i][j] = 0x5C0EB744;
            }
            l_69[1][0] = ((l_58 = (*l_54)) | (((safe_lshift_func_int16_t_s_u((safe_div_func_uint16_t_u_u((((((safe_mod_func_int32_t_s_s(g_20, (*p_42))) >= g_37[2][0]) != (safe_mul_func_int16_t_s_s(((safe_unary_minus_func_int32_t_s((((-4) == p_41) > (*p_42)))) <= p_41), p_41))) ^ p_41) <= (*l_54)), l_68)), g_34)) >= p_41) , l_69[1][0]));
            l_71[0][2]++;
            for (g_34 = 0; (g_34 <= 1); g_34 += 1)
            { 
                int32_t *l_78;
                int i, j;
                l_78 = &l_69[2][0];
                (*l_78) ^= ((safe_lshift_func_uint16_t_u_s((g_37[p_41][g_34] != (safe_add_func_uint32_t_u_u(((void*)0 == &g_20), (&g_23 != ((*l_54) , p_42))))), g_34)) , 0xAA0C7D0B);
            }
        }
        for (l_68 = 0; l_68 < 1; l_68 += 1)
        {
            for (g_34 = 0; g_34 < 3; g_34 += 1)
            {
                l_71[l_68][g_34] = 255U;
            }
        }
        g_80[0][1] = l_79[0][0];
        for (l_68 = 0; (l_68 <= 22); ++l_68)
        { 
            uint8_t l_84;
            int32_t *l_87[3];
            int i;
            l_84 = 248U;
            for (i = 0; i < 3; i++)
                l_87[i] = &l_56;
            l_84 = ((*g_81) = p_41);
            for (g_20 = (-2); (g_20 < (-28)); --g_20)
            { 
                l_87[2] = p_42;
            }
            return p_42;
        }
    }
    l_55 = &l_56;
    for (l_56 = (-7); (l_56 == (-15)); l_56 = safe_sub_func_int16_t_s_s(l_56, 5))
    { 
        int32_t * l_94;
        int32_t *l_96[1];
        int16_t **l_99;
        int32_t **l_100;
        int i;
        l_94 = &g_34;
        l_99 = (void*)0;
        l_100 = &g_81;
        for (i = 0; i < 1; i++)
            l_96[i] = &g_20;
    }
    if ((safe_sub_func_int16_t_s_s((l_122 = (((((*l_98) = (*l_54)) , ((*l_120) = (safe_rshift_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(0xEC869DFF, ((((safe_sub_func_int16_t_s_s(g_37[0][0], (safe_add_func_uint16_t_u_u(g_2, (((((*l_55) = ((safe_rshift_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((p_41 = (safe_mul_func_int16_t_s_s((g_119 &= (g_117 |= (g_34 || p_41))), g_20))), (*l_55))), 9)) ^ (*l_55))) > g_34) , (*l_97)) != &g_37[1][0]))))) || 0U) , (*l_54)) >= 0x0680))), g_2)))) >= 0xC98A) < (*g_81))), g_20)))
    { 
        uint32_t *l_130;
        int32_t l_133;
        l_130 = &g_131;
        l_133 = 1;
        (*g_81) &= (safe_sub_func_uint32_t_u_u((((&g_121[2] != (((*l_130) |= ((p_41 & (p_41 >= (safe_mod_func_int16_t_s_s(((safe_div_func_uint32_t_u_u(((g_37[2][0] > (g_34 && (*l_55))) & 0x96F457E9), (*p_42))) == g_34), l_129)))) && 0x25ECE1F0)) , &g_2)) , l_132) < g_121[2]), l_133));
    }
    else
    { 
        int32_t *l_134;
        int32_t *l_135;
        int32_t *l_136;
        int32_t *l_137;
        int32_t l_138;
        int32_t *l_139[4][1];
        int16_t l_140;
        int32_t l_145;
        int16_t l_166;
        uint32_t *l_167;
        uint32_t *l_169;
        int32_t *l_175;
        uint8_t l_233[2][4];
        int32_t *l_320;
        int i, j;
        l_134 = (void*)0;
        l_135 = &g_34;
        l_136 = &l_56;
        l_137 = &l_122;
        l_138 = (-8);
        l_140 = (-5);
        l_145 = 7;
        l_166 = 0xD710;
        l_167 = &g_168;
        l_169 = &g_131;
        l_175 = &l_145;
        l_233[0][0] = 0x27;
        l_233[0][1] = 0x27;
        l_233[0][2] = 0x27;
        l_233[0][3] = 0x27;
        l_233[1][0] = 0x27;
        l_233[1][1] = 0x27;
        l_233[1][2] = 0x27;
        l_233[1][3] = 0x27;
        l_320 = (void*)0;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_139[i][j] = &l_56;
        }
        ++l_146[3];
        if ((safe_rshift_func_int16_t_s_s(0xAFC0, 10)))
        { 
            int32_t l_151[3][4];
            int32_t l_152;
            int32_t l_153;
            int32_t l_154;
            int32_t l_155[1];
            int i, j;
            l_151[0][0] = 1;
            l_151[0][1] = 1;
            l_151[0][2] = 0x585CD7AF;
            l_151[0][3] = 1;
            l_151[1][0] = 1;
            l_151[1][1] = (-1);
            l_151[1][2] = (-1);
            l_151[1][3] = 1;
            l_151[2][0] = (-1);
            l_151[2][1] = 1;
            l_151[2][2] = (-1);
            l_151[2][3] = (-1);
            l_152 = (-5);
            l_153 = 1;
            l_154 = 0x10161F38;
            for (i = 0; i < 1; i++)
                l_155[i] = 0x5548FEC5;
            --l_156;
        }
        else
        { 
            uint16_t l_165;
            l_165 = 0U;
            l_54 = &l_145;
            for (g_119 = 0; (g_119 == 27); ++g_119)
            { 
                uint32_t **l_161;
                uint32_t *l_163;
                uint32_t **l_162[4];
                int i;
                l_161 = (void*)0;
                l_163 = &g_23;
                for (i = 0; i < 4; i++)
                    l_162[i] = &l_163;
                (*l_135) = (((*l_55) &= ((g_164 = l_55) != (void*)0)) <= 1);
            }
            (*l_137) = l_165;
        }
        if (((((p_41 == ((((((((*l_55) = (((*l_167) = l_166) , ((((((g_2 <= p_41) , (((*l_169) = (((*g_81) |= ((p_41 >= p_41) < 65535U)) , p_41)) , 0xFA51)) <= 0x0E33) & p_41) < (-1)) != (*p_42)))) || g_168) && (*l_55)) < p_41) , (*p_42)) < 1) , (*l_55))) ^ (*l_135)) != p_41) && (-10)))
        { 
            int32_t **l_170;
            int32_t **l_171;
            l_170 = (void*)0;
            l_171 = &l_134;
            (*l_171) = (void*)0;
            for (l_56 = 0; (l_56 < 5); l_56 = safe_add_func_uint32_t_u_u(l_56, 4))
            { 
                int32_t *l_174[1][2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_174[i][j] = &l_143;
                }
                (*l_171) = p_42;
                if ((*g_81))
                    break;
                return p_42;
            }
            (*l_171) = p_42;
            return p_42;
        }
        else
        { 
            uint32_t l_187[3][1];
            int32_t l_207;
            uint32_t **l_213;
            int32_t **l_239[2][4];
            int16_t l_290[1][4];
            int i, j;
            l_187[0][0] = 7U;
            l_187[1][0] = 7U;
            l_187[2][0] = 7U;
            l_207 = 1;
            l_213 = &l_167;
            l_239[0][0] = &l_135;
            l_239[0][1] = &l_134;
            l_239[0][2] = &l_135;
            l_239[0][3] = &l_134;
            l_239[1][0] = &l_135;
            l_239[1][1] = &l_134;
            l_239[1][2] = &l_135;
            l_239[1][3] = &l_134;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 4; j++)
                    l_290[i][j] = (-1);
            }
            for (l_141 = (-8); (l_141 >= (-20)); l_141--)
            { 
                int16_t l_180;
                uint32_t l_204[4][1];
                int32_t *l_205;
                int32_t *l_206;
                uint32_t **l_208;
                uint32_t **l_209;
                uint32_t **l_210;
                uint32_t **l_211[2][2];
                uint32_t ***l_212;
                uint16_t *l_214;
                int32_t **l_215;
                uint16_t l_236;
                int i, j;
                l_180 = 1;
                l_204[0][0] = 4294967287U;
                l_204[1][0] = 0x577810F0;
                l_204[2][0] = 4294967287U;
                l_204[3][0] = 0x577810F0;
                l_205 = (void*)0;
                l_206 = (void*)0;
                l_208 = (void*)0;
                l_209 = (void*)0;
                l_210 = (void*)0;
                l_212 = &l_211[1][1];
                l_214 = &g_117;
                l_215 = &g_81;
                l_236 = 0x6615;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_211[i][j] = (void*)0;
                }
                (*l_55) = ((safe_mod_func_int16_t_s_s(l_180, ((safe_rshift_func_uint16_t_u_s(((*l_214) = (safe_div_func_int16_t_s_s((((*l_212) = ((((*l_120)++) ^ ((((*l_167) ^= ((l_187[0][0] , 0xAF82) , (((p_42 = ((l_207 = (safe_mul_func_int16_t_s_s((safe_rshift_func_int16_t_s_u(p_41, 0)), ((safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_u((((safe_mul_func_int16_t_s_s((((safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_u((safe_mul_func_int16_t_s_s(1, 1U)), p_41)), g_131)) , p_41) , 0xB6A9), l_204[0][0])) < l_187[0][0]) && 0x09B5F3F9), 12)), l_187[0][0])) && 0U)))) , p_42)) == (void*)0) > l_187[0][0]))) || l_187[0][0]) ^ l_187[0][0])) , &g_164)) == l_213), p_41))), 9)) & 0x2EA3))) < p_41);
                (*l_215) = &l_138;
                (*l_137) = (safe_div_func_uint32_t_u_u((p_41 == (safe_rshift_func_uint16_t_u_u((g_34 != (safe_unary_minus_func_uint16_t_u(((-1) < (safe_sub_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_s(((safe_sub_func_uint32_t_u_u((((((safe_sub_func_int32_t_s_s((((**l_215) = (safe_mul_func_uint16_t_u_u(((safe_div_func_int32_t_s_s((((*l_214) = (g_121[0] = (((*l_97) = &l_166) == &g_119))) == p_41), l_207)) | l_233[1][3]), g_168))) >= (*l_175)), (*p_42))) , (*p_42)) & p_41) , g_37[2][0]) > l_234[1][1]), 0x26E8E737)) || (*l_137)), 6)) && (**l_215)) != p_41), (*l_136))))))), 3))), (*p_42)));
                ++l_236;
            }
            l_54 = p_42;
            for (l_166 = 7; (l_166 > (-18)); l_166 = safe_sub_func_uint32_t_u_u(l_166, 2))
            { 
                uint32_t *l_252;
                int32_t l_256[3][4];
                int16_t l_289;
                int i, j;
                l_252 = &g_253;
                l_256[0][0] = 0x45A4496A;
                l_256[0][1] = 0x45A4496A;
                l_256[0][2] = 0x45A4496A;
                l_256[0][3] = 0x45A4496A;
                l_256[1][0] = 0x45A4496A;
                l_256[1][1] = 0x45A4496A;
                l_256[1][2] = 0x45A4496A;
                l_256[1][3] = 0x45A4496A;
                l_256[2][0] = 0x45A4496A;
                l_256[2][1] = 0x45A4496A;
                l_256[2][2] = 0x45A4496A;
                l_256[2][3] = 0x45A4496A;
                l_289 = 0;
                (*g_81) = (safe_mod_func_uint32_t_u_u((((safe_add_func_uint32_t_u_u(l_246, ((+((*l_252) |= (((safe_add_func_uint16_t_u_u(0x8C51, ((((**l_213) ^= (safe_rshift_func_int16_t_s_s(g_119, 4))) , ((*p_42) | (*g_81))) , p_41))) != g_34) > g_37[0][0]))) <= p_41))) && 0x46F4) >= (*p_42)), p_41));
                l_256[1][1] = ((safe_mul_func_int16_t_s_s((g_119 &= l_256[1][3]), (((safe_unary_minus_func_int16_t_s((safe_rshift_func_uint16_t_u_u((((safe_mod_func_int32_t_s_s((((((((+((~(safe_lshift_func_int16_t_s_u(((safe_mod_func_uint32_t_u_u((safe_add_func_uint32_t_u_u(4294967288U, (safe_lshift_func_int16_t_s_u((safe_lshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_mod_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(((((*l_120) = (p_41 <= ((safe_add_func_int32_t_s_s(p_41, ((safe_add_func_int16_t_s_s((!0U), 65527U)) <= g_23))) > (*p_42)))) != p_41) && g_23), 0xCD34AE79)), p_41)), (*l_54))), (-3))), 8)), l_289)))), (*p_42))) , p_41), 14))) < 1)) == p_41) < l_256[1][3]) , (*l_175)) , l_290[0][3]) >= g_23) , p_41), (*g_81))) < p_41) || l_256[2][0]), p_41)))) , 1) & 7))) && g_168);
            }
            (*l_136) |= (safe_mul_func_uint16_t_u_u(g_131, (0x2DBF3DB5 <= (safe_rshift_func_uint16_t_u_u((!(*g_81)), (safe_sub_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s((safe_add_func_uint32_t_u_u(g_302, g_121[1])), g_302)) ^ p_41), (-1))))))));
        }
        if ((0xAB52 == (p_41 ^ ((*l_136) , g_121[1]))))
        { 
            uint8_t l_311;
            l_311 = 0xA0;
            (*l_137) = (((*l_167) &= ((safe_mod_func_uint16_t_u_u((((safe_rshift_func_uint16_t_u_s(((safe_lshift_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((0xE40C635B && (l_311 >= p_41)), (safe_sub_func_uint32_t_u_u((p_42 != (void*)0), p_41)))), 11)) >= l_311), (*l_55))) > 0x9298) & 0xEA66), 0x1453)) >= 4294967286U)) > (*l_136));
            for (g_168 = 0; (g_168 < 5); g_168 = safe_add_func_int32_t_s_s(g_168, 3))
            { 
                int32_t **l_316;
                l_316 = &l_55;
                (*l_316) = (void*)0;
                l_54 = p_42;
            }
        }
        else
        { 
            uint32_t l_317[3];
            int32_t **l_321[3];
            int i;
            for (i = 0; i < 3; i++)
                l_317[i] = 5U;
            for (i = 0; i < 3; i++)
                l_321[i] = &l_175;
            ++l_317[0];
            l_320 = l_320;
            l_322 = &l_137;
        }
    }
    return p_42;
}





/* Gives every global its start value at run time; main calls it before anything reads a global.
   The values set here for g_37, g_117, g_119, g_121, g_131, g_235, g_253, g_302 and g_327 reach
   the checksum unchanged, because func_1 and the functions it calls never write them. */
static void kx_set_globals(void)
{
    g_2 = 1U;
    g_20 = 0xD8C53784;
    g_23 = 0x5DEA311C;
    g_34 = 0xFEDAACDA;
    g_37[0][0] = 8;
    g_37[0][1] = 8;
    g_37[1][0] = 8;
    g_37[1][1] = 8;
    g_37[2][0] = 8;
    g_37[2][1] = 8;
    g_81 = &g_20;
    g_80[0][0] = (void*)0;
    g_80[0][1] = (void*)0;
    g_80[0][2] = (void*)0;
    /* Only the middle row of g_80 points at g_81; the other rows are null. */
    g_80[1][0] = &g_81;
    g_80[1][1] = &g_81;
    g_80[1][2] = &g_81;
    g_80[2][0] = (void*)0;
    g_80[2][1] = (void*)0;
    g_80[2][2] = (void*)0;
    g_117 = 0x76B2;
    g_119 = 0xBEB5;
    g_121[0] = 9U;
    g_121[1] = 9U;
    g_121[2] = 9U;
    g_131 = 2U;
    g_164 = (void*)0;
    g_168 = 0xAA047A85;
    g_235 = (-8);
    g_253 = 9U;
    g_302 = 1;
    g_327 = (-5);
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* The order matters: globals first, then the stdout setup before any printf, then the table
       and context reset before the first crc32_byte. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The return value is ignored; only the globals left behind are checksummed. */
    func_1();
    /* Globals are fed in a fixed order, and a CRC depends on the order of its bytes, so reordering
       these calls changes the printed checksum even when the values are the same. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    /* Walks g_37 row by row, six values in all. With print_hash_value at 0 the index lines never
       print, so the checksum line is the only output. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_37[i][j], "g_37[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_117, "g_117", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_121[i], "g_121[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_131, "g_131", print_hash_value);
    transparent_crc(g_168, "g_168", print_hash_value);
    transparent_crc(g_235, "g_235", print_hash_value);
    transparent_crc(g_253, "g_253", print_hash_value);
    transparent_crc(g_302, "g_302", print_hash_value);
    transparent_crc(g_327, "g_327", print_hash_value);
    /* XOR with 0xFFFFFFFF inverts the context as the last CRC step. Had no bytes been fed, the
       all-ones start would come out as 0. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
