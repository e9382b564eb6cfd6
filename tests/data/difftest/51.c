/* csmith seed 51, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART's data-register-empty flag is set, then writes the character;
   returning 0 tells the stdio stream the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose bytes all go through kx_putc; platform_main_begin makes it stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without stdint.h in this branch, the fixed-width names are built from the basic types, so their
   actual widths follow the host compiler's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for byte-at-a-time CRC-32, filled by crc32_gentab; entry i is the CRC remainder for
   the byte value i. */
uint32_t crc32_tab[256];
/* Running CRC state shared by crc32_byte and main; crc32_gentab resets it to all ones and main
   inverts it once more before printing. */
uint32_t crc32_context;

/* Must run before the first transparent_crc call, because it both fills the table and resets
   crc32_context. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight reflected shift steps, one per bit: whenever the low bit is 1 the constant is
           XORed in after the shift. For i = 0 no bit is ever set, so crc32_tab[0] is 0. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Starting from all ones rather than zero makes leading zero bytes change the checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the state XORed with the input byte picks the table entry, which is XORed
       with the state shifted down by one byte; the mask keeps only the 24 bits that remain after
       that shift. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value's four bytes lowest first, so the checksum depends on the value and not on the
   host's byte order; for 0x028F4E1C the bytes are 0x1C, 0x4E, 0x8F, 0x02. Signed arguments arrive
   converted to uint32_t, so an int16_t of -1 contributes four 0xFF bytes. */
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
    /* Enabling the transmitter and pointing stdout at kx_out must happen before the first printf,
       or output on the AVR has nowhere to go. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX expects an unsigned long, which is how uint32_t is defined in the non-AVR branch above. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled nothing can wake the CPU from sleep, so the program stops here
       after printing. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged instead of a sum that would pass 32767 or fall below -32768: for 30000 +
   5000, 30000 > 32767 - 5000 = 27767, so the result is 30000. Operands of opposite sign can't
   overflow and are added directly. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule as the 16-bit version with the 32-bit limits, written as long constants so the bound
   arithmetic happens in long. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps modulo the type's range, so no guard is needed; the same holds for the
   unsigned subtractions and the unsigned 16-bit multiply below. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* The two cases C leaves undefined, division by zero and -32768 / -1, return the dividend
   unchanged; every other pair divides normally, truncating toward zero. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same guard with the 32-bit minimum. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor needs guarding for unsigned division; it yields the dividend. */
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

/* Refuses negative left operands, negative or too-large shift counts, and shifts whose result
   would exceed 32767, returning left unshifted in each case: for left = 20000 and right = 1, 32767
   >> 1 = 16383 < 20000, so 20000 comes back. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same as the signed-count version; an unsigned count can't be negative, so only the upper bound
   is checked. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Shifts only when no set bit would pass bit 15: for left = 0x8000 and right = 1, 65535 >> 1 =
   32767 < 0x8000, so 0x8000 is returned unshifted. */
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

/* Mirrors the division guard: a zero divisor and -32768 % -1 both return si1. */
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

/* Picks the overflow bound by the operands' signs, dividing the limit instead of multiplying so
   the check itself can't overflow. For 200 * 200, 32767 / 200 = 163 and 200 > 163, so 200 is
   returned; for -200 * 200, -32768 / 200 = -163 and -200 < -163, so -200 is returned. A zero si1
   passes every test and yields 0. */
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

/* The casts make the product unsigned arithmetic, which wraps instead of overflowing; the return
   then converts it to uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned unshifted, because C makes right-shifting a negative value
   implementation-defined; counts outside 0..15 also return left. */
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

/* Unsigned values shift right for any count 0..15; other counts return left unchanged. */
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

/* Subtracting a negative can overflow upward and subtracting a positive downward; in either case
   si1 is returned. For -30000 - 5000, -30000 < -32768 + 5000 = -27768, so the result is -30000. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Same guard with the 32-bit limits. */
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

/* -32768 has no positive counterpart in 16 bits, so it is returned as is; every other value is
   negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* All of these globals start unset and get their values in kx_set_globals, which main calls before
   anything reads them; after func_1, main folds each integer global into the checksum. */
static uint32_t g_14[3][2];
static int32_t g_30;
/* Set to &g_30 by kx_set_globals; func_22 can retarget it to g_162[3], after which writes through
   *g_34 land there. */
static int32_t *g_34;
/* Points at g_34, so **g_33 is the same object as *g_34, and storing to *g_33 retargets g_34. */
static int32_t **g_33;
static uint32_t g_46[1];
static int16_t g_50[1];
static int16_t g_64;
static uint16_t g_93[2];
static uint16_t g_112;
static uint32_t g_125;
static uint32_t *g_124[4];
static uint16_t g_129;
static int32_t g_162[4];
static uint32_t g_290;
static int32_t g_327;
/* Points at g_327 until func_5 copies *g_33 into it. */
static int32_t *g_326;
static uint16_t **g_382;
/* Points at g_33, so **g_389 reads g_34 itself; each entry of g_388 points at g_389. */
static int32_t ***g_389;
static int32_t ****g_388[4];
static int32_t g_449;
static uint16_t g_465[3][2];



static int32_t  func_1(void);
static uint16_t  func_5(uint16_t  p_6, uint8_t  p_7, int32_t  p_8);
static int16_t  func_10(uint32_t  p_11);
static uint16_t  func_22(int32_t  p_23, int32_t  p_24, uint16_t  p_25, uint16_t  p_26);




/* Sets its locals, evaluates one large expression into l_478, then stores through g_34 and returns
   g_465[2][0], which main ignores. */
static int32_t  func_1(void)
{ 
    int32_t l_2[1][4];
    int16_t l_9;
    int32_t *l_29[2][4];
    int16_t l_31;
    uint32_t l_32;
    uint32_t l_232;
    uint32_t l_477;
    uint8_t l_478;
    int i, j;
    /* l_2[0][3] being nonzero decides the short-circuit traced at the l_478 update below. */
    l_2[0][0] = 0x6A485BF2;
    l_2[0][1] = 0x6A485BF2;
    l_2[0][2] = 0x6A485BF2;
    l_2[0][3] = 0x6A485BF2;
    l_9 = 1;
    l_29[0][0] = &g_30;
    l_29[0][1] = &g_30;
    l_29[0][2] = &g_30;
    l_29[0][3] = &g_30;
    l_29[1][0] = &g_30;
    l_29[1][1] = &g_30;
    l_29[1][2] = &g_30;
    l_29[1][3] = &g_30;
    l_31 = 0xFEB4;
    l_32 = 0U;
    l_232 = 0xE3E46F1E;
    l_477 = 4294967295U;
    l_478 = 0x49;
    /* Because l_2[0][3] holds 0x6A485BF2, || short-circuits: its right operand, which holds every
       call to func_5, func_10 and func_22, is not evaluated. The left side yields 1, 1 ^ l_477 is
       0xFFFFFFFE, which is not g_14[0][0] (0), so the comparison gives 0 and l_478 stays 0x49.
       Setting l_2[0][3] to 0 would bring those calls, and their writes to globals, into the
       checksum. */
    l_478 |= (((l_2[0][3] || (safe_lshift_func_uint16_t_u_s(func_5(l_9, (((func_10((safe_lshift_func_int16_t_s_s((((g_14[0][0] == ((safe_mod_func_uint32_t_u_u((safe_div_func_int32_t_s_s(((~g_14[0][1]) < ((safe_lshift_func_uint16_t_u_s((func_22((l_31 ^= ((safe_mul_func_uint16_t_u_u(0xD8F2, l_9)) > g_14[0][1])), l_32, g_30, g_14[1][1]) == g_14[1][0]), 9)) == g_14[2][1])), g_14[0][0])), g_14[2][0])) , g_50[0])) && g_125) , g_30), 14))) >= g_14[2][1]) ^ g_14[0][0]) , l_232), g_14[2][1]), g_14[1][1]))) ^ l_477) == g_14[0][0]);
    (*g_34) = 0x739BA8C9;
    /* The store above goes through g_34, which still points at g_30, so g_30 becomes 0x739BA8C9
       before main takes the checksum. */
    return g_465[2][0];
}



/* Reads and writes the globals through several pointer levels: l_249 aliases g_112, l_310 holds
   &g_34 and l_309 holds &l_310, so **l_310 and ***l_309 both name *g_34. Control can jump back to
   lbl_334 from the tests after the first if/else, so that block may run more than once per call. */
static uint16_t  func_5(uint16_t  p_6, uint8_t  p_7, int32_t  p_8)
{ 
    uint32_t l_240;
    uint16_t *l_249;
    int32_t l_250;
    uint16_t l_251;
    uint8_t l_252;
    int32_t l_271;
    int32_t l_272;
    uint16_t l_273;
    int32_t * *l_310;
    int32_t * **l_309;
    uint32_t *l_316;
    uint32_t **l_315[2][1];
    uint32_t **l_319;
    uint16_t **l_384;
    int16_t l_420;
    int32_t l_444;
    int32_t l_445;
    int32_t l_446;
    int32_t l_447;
    int32_t l_452;
    int32_t l_453;
    int32_t l_454;
    int32_t l_455;
    int32_t l_456;
    int32_t l_457;
    int32_t l_459;
    int32_t l_460;
    int32_t l_461;
    int32_t l_462;
    int32_t l_463[4][4];
    int i, j;
    l_240 = 0xB7D6CBA3;
    l_249 = &g_112;
    l_250 = 0xB3746713;
    l_251 = 65531U;
    l_252 = 0x48;
    l_271 = 0x06516BB7;
    l_272 = 3;
    l_273 = 0U;
    l_310 = &g_34;
    l_309 = &l_310;
    l_316 = (void*)0;
    l_319 = (void*)0;
    l_384 = (void*)0;
    l_420 = 1;
    l_444 = 0;
    l_445 = 0x49741A8A;
    l_446 = 0;
    l_447 = 0;
    l_452 = (-4);
    l_453 = 0x13419740;
    l_454 = (-7);
    l_455 = 0x67053E5A;
    l_456 = 0x9E194B28;
    l_457 = 0x90C8E55B;
    l_459 = 0x0FA93F64;
    l_460 = 0x71565102;
    l_461 = 0x8FE54557;
    l_462 = 8;
    l_463[0][0] = 0xD9E9AA60;
    l_463[0][1] = 0xD9E9AA60;
    l_463[0][2] = (-1);
    l_463[0][3] = 0xD9E9AA60;
    l_463[1][0] = 0xD9E9AA60;
    l_463[1][1] = 1;
    l_463[1][2] = (-1);
    l_463[1][3] = 1;
    l_463[2][0] = (-1);
    l_463[2][1] = 1;
    l_463[2][2] = (-1);
    l_463[2][3] = (-1);
    l_463[3][0] = 1;
    l_463[3][1] = 1;
    l_463[3][2] = 0xD9E9AA60;
    l_463[3][3] = 1;
    /* Every entry of l_315 is made to point at l_316, which is null. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_315[i][j] = &l_316;
    }
lbl_334:
    /* The assignments inside this test run before the branch is chosen: g_112 through l_249,
       g_46[0] and l_250 all change even when the else branch is taken. */
    if (((safe_mul_func_int16_t_s_s((safe_mod_func_uint16_t_u_u(g_64, (safe_sub_func_uint16_t_u_u((((safe_unary_minus_func_int16_t_s(((0xD3832468 > l_240) < ((safe_rshift_func_int16_t_s_u(((((safe_rshift_func_int16_t_s_u((l_250 = ((((g_46[0] = (((*l_249) = (0x593376D0 & (0xDE0B != l_240))) & p_6)) && l_240) == (-5)) ^ g_50[0])), 1)) | g_93[0]) != (**g_33)) != 0U), 13)) , (**g_33))))) >= p_8) | 1U), g_14[0][0])))), l_251)) <= l_240))
    { 
        uint8_t l_260;
        int32_t l_270;
        uint8_t l_298;
        int32_t ***l_308;
        uint32_t **l_317;
        uint32_t ***l_318;
        l_260 = 4U;
        l_270 = 0xE0246FDF;
        l_298 = 255U;
        l_308 = &g_33;
        l_317 = &l_316;
        l_318 = (void*)0;
        for (p_7 = 0; (p_7 <= 3); p_7 += 1)
        { 
            int16_t *l_259;
            int32_t ***l_264;
            int32_t *l_267;
            int32_t *l_268;
            int32_t *l_269[1];
            int i;
            l_259 = &g_64;
            l_264 = &g_33;
            l_267 = &g_162[3];
            l_268 = &g_30;
            for (i = 0; i < 1; i++)
                l_269[i] = &g_30;
            /* l_252 still holds 0x48 on the first pass, so the loop exits here with p_7 = 0; the
               rest of the body runs only when l_252 is zero. */
            if (l_252)
                break;
            if (((safe_div_func_int32_t_s_s((safe_rshift_func_int16_t_s_s(((*l_259) = (g_50[0] = (safe_rshift_func_uint16_t_u_s(6U, 9)))), l_260)), ((**g_33) = (safe_mod_func_uint32_t_u_u((!((p_6 , &p_6) == (void*)0)), l_250))))) < p_7))
            { 
                int32_t ****l_265;
                l_265 = &l_264;
                (*l_265) = l_264;
            }
            else
            { 
                uint8_t l_266;
                l_266 = 0U;
                l_266 |= l_260;
            }
            ++l_273;
            l_271 |= (((safe_div_func_uint16_t_u_u(((safe_add_func_int16_t_s_s((safe_lshift_func_int16_t_s_s((l_270 , (((safe_add_func_uint16_t_u_u(((*l_249) |= (g_46[0] || (safe_mul_func_int16_t_s_s(((!((safe_rshift_func_uint16_t_u_s(((g_290 &= ((*l_268) ^= (g_162[3] & (l_272 || (+0x8859A50F))))) > 4294967295U), g_14[0][0])) , (*l_267))) & p_7), (-7))))), 0x575D)) > g_46[0]) > p_7)), p_8)), p_7)) != l_250), 65535U)) && 4U) > l_272);
        }
        /* The loop variable starts at 0 and the test is l_252 >= 39, so as written the body runs
           no passes and l_252 ends at 0. */
        for (l_252 = 0; (l_252 >= 39); ++l_252)
        { 
            for (l_260 = 22; (l_260 > 19); --l_260)
            { 
                int32_t *l_295;
                int32_t *l_296;
                int32_t *l_297[1];
                int16_t l_303[3][1];
                int i, j;
                l_295 = &g_30;
                l_296 = (void*)0;
                for (i = 0; i < 1; i++)
                    l_297[i] = &g_30;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_303[i][j] = 0x23D9;
                }
                l_298--;
                (**g_33) = 0xF9CA1D85;
                (*g_34) = (((p_8 & (safe_add_func_int32_t_s_s(l_273, l_303[0][0]))) == 3U) , (l_273 >= l_270));
                if ((**g_33))
                    continue;
            }
        }
        (**l_310) = ((safe_rshift_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u((((l_308 = (void*)0) != l_309) , (safe_lshift_func_int16_t_s_u(1, (safe_rshift_func_uint16_t_u_u((l_315[1][0] != (l_319 = l_317)), 6))))), 1)), 4)) == (-3));
    }
    else
    { 
        uint32_t ** l_322;
        int32_t **l_325[4];
        int i;
        l_322 = (void*)0;
        for (i = 0; i < 4; i++)
            l_325[i] = (void*)0;
        /* ***l_309 = p_8 writes p_8 through g_34; g_326 is pointed at the same object as *g_33, so
           the comparison beside it is 0, and since l_322 is null the left operand of | is 1. */
        g_327 = (l_250 = (safe_div_func_int16_t_s_s(((l_322 != &l_316) | (safe_sub_func_uint32_t_u_u(((***l_309) = p_8), ((g_326 = (*g_33)) != (*g_33))))), p_6)));
        /* The & 0 makes the second addend 0, so l_250 is masked with the current *g_34. */
        l_250 &= (safe_add_func_uint32_t_u_u((**l_310), ((safe_add_func_uint16_t_u_u(g_14[0][0], (***l_309))) & 0)));
    }
    /* Both operands are comparison results, 0 or 1, so the subtraction can't overflow and is
       nonzero exactly when they differ; *g_326 reads whatever g_326 points at now. */
    if ((safe_sub_func_int32_t_s_s((p_6 >= (*g_326)), ((***l_309) < p_8))))
    { 
lbl_335:
        /* l_251 is still 65531 here, so reaching this label always jumps back to lbl_334 and
           repeats the first test with the globals as this pass left them. */
        if (l_251)
            goto lbl_334;
    }
    else
    { 
        int16_t *l_336;
        int16_t **l_337;
        int32_t **l_351;
        int16_t *l_352;
        l_336 = &g_64;
        l_337 = &l_336;
        l_351 = &g_34;
        l_352 = &g_50[0];
        /* A nonzero p_8 enters the other branch's label and so also jumps back to lbl_334; only
           p_8 == 0 reaches the stores below. The store to *g_326 first sets g_64 to 0x4224 and
           g_50[0], then stores 1 if *g_34 != 1 and 0 otherwise; g_50[0] is then overwritten with
           p_6. */
        if (p_8)
            goto lbl_335;
        (*g_326) = (((*l_336) = 0x4224) , ((((*l_337) = &g_64) == (void*)0) ^ ((safe_mod_func_uint32_t_u_u((((safe_rshift_func_int16_t_s_u(((safe_rshift_func_int16_t_s_u(g_327, 13)) >= (!((*l_352) = ((((safe_lshift_func_uint16_t_u_s(((safe_sub_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((&g_34 != l_351), (**l_351))), 0U)) && p_6), 7)) != (**l_351)) || 1) < 6U)))), 4)) , 0x69E6) != 0x8D4B), 0x732DC73F)) != (***l_309))));
        (**l_310) = (safe_sub_func_int16_t_s_s(((*l_352) = p_6), g_93[1]));
    }
    /* l_251 starts at 0 and the test is l_251 >= 23, so the body runs no passes and the loop
       leaves l_251 at 0. */
    for (l_251 = 0; (l_251 >= 23); l_251 = safe_add_func_uint32_t_u_u(l_251, 8))
    { 
        int16_t *l_358[1];
        int16_t **l_357;
        uint32_t *l_361;
        int16_t l_364;
        int32_t l_370;
        int32_t **l_390;
        int32_t l_442;
        int32_t l_443;
        int32_t l_448;
        int32_t l_450[2][1];
        int32_t l_458;
        int32_t l_464;
        int i, j;
        l_357 = &l_358[0];
        l_361 = &l_240;
        l_364 = 0xBF9B;
        l_370 = 0x50440AC5;
        l_390 = (void*)0;
        l_442 = 0xD7A87491;
        l_443 = 0x13559EBF;
        l_448 = 0;
        l_458 = 0x750790F8;
        l_464 = 0x0953B39F;
        for (i = 0; i < 1; i++)
            l_358[i] = &g_64;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_450[i][j] = 0xE13F8848;
        }
    }
    (*g_33) = (**g_389);
    /* The assignment above copies **g_389, which is *g_33 itself, back into *g_33, so g_34 keeps
       its target; the call returns that target's value converted to uint16_t. */
    return (**l_310);
}



/* Uses g_30 and g_112 as loop counters, so a call overwrites both; the inner loop returns on its
   first pass (g_112 = 0 satisfies <= 0), so the call yields g_46[0] after g_162[3] has been ORed
   with it, with g_30 left at 0. */
static int16_t  func_10(uint32_t  p_11)
{ 
    int32_t l_226;
    int32_t l_228[4];
    int i;
    l_226 = (-1);
    l_228[0] = 0;
    l_228[1] = 0;
    l_228[2] = 0;
    l_228[3] = 0;
    for (g_30 = 0; (g_30 <= 3); g_30 += 1)
    { 
        int32_t l_225;
        int32_t *l_227[2];
        uint8_t l_229[3][4];
        int i, j;
        l_225 = 0xD9FB2421;
        l_229[0][0] = 0x66;
        l_229[0][1] = 0x66;
        l_229[0][2] = 0x66;
        l_229[0][3] = 0x66;
        l_229[1][0] = 0x66;
        l_229[1][1] = 0x66;
        l_229[1][2] = 0x66;
        l_229[1][3] = 0x66;
        l_229[2][0] = 0x66;
        l_229[2][1] = 0x66;
        l_229[2][2] = 0x66;
        l_229[2][3] = 0x66;
        for (i = 0; i < 2; i++)
            l_227[i] = &g_162[g_30];
        /* safe_div returns its first operand when g_46[0] is 0, so no division by zero can occur. */
        l_226 &= (safe_div_func_uint16_t_u_u(((safe_sub_func_uint16_t_u_u(g_162[g_30], (safe_mul_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((safe_mod_func_int32_t_s_s(g_162[g_30], 0x430BB1B2)), (g_162[g_30] > l_225))), g_46[0])))) == 0x60C2), g_46[0]));
        --l_229[2][2];
        for (g_112 = 0; (g_112 <= 0); g_112 += 1)
        { 
            int i;
            g_162[3] |= g_46[g_112];
            /* g_112 is 0, the only valid index of the one-element g_46. */
            return g_46[g_112];
        }
    }
    return p_11;
}



/* Stores through **l_35, which after lbl_45 is **g_33, so most of its writes land in whatever g_34
   points at; one path retargets g_34 to g_162[3]. Each path through the two outer branches ends in
   a return. */
static uint16_t  func_22(int32_t  p_23, int32_t  p_24, uint16_t  p_25, uint16_t  p_26)
{ 
    int32_t **l_35;
    uint16_t l_42;
    int16_t * l_53;
    uint32_t l_92;
    uint16_t *l_133[3];
    uint16_t **l_147;
    int32_t l_160;
    int32_t l_161[4];
    int32_t l_188;
    int32_t *l_207;
    int32_t *l_208;
    int32_t *l_209;
    int32_t *l_210;
    int32_t *l_211[4];
    uint32_t l_212;
    int i;
    l_35 = (void*)0;
    l_42 = 65531U;
    l_53 = (void*)0;
    l_92 = 1U;
    l_147 = (void*)0;
    l_160 = 6;
    l_161[0] = 1;
    l_161[1] = 1;
    l_161[2] = 1;
    l_161[3] = 1;
    l_188 = 0xCDD94FB2;
    l_207 = &g_162[3];
    l_208 = &l_161[2];
    l_209 = &l_188;
    l_210 = &l_188;
    l_212 = 4294967295U;
    for (i = 0; i < 3; i++)
        l_133[i] = &g_112;
    for (i = 0; i < 4; i++)
        l_211[i] = &l_161[1];
lbl_45:
    l_35 = g_33;
    /* The test first stores g_14[0][0] into **l_35; safe_mod and safe_add keep a zero divisor or
       an overflowing sum from trapping. */
    if ((safe_mod_func_uint16_t_u_u(p_23, (safe_add_func_uint32_t_u_u((((safe_mod_func_uint32_t_u_u(l_42, (((((**l_35) = g_14[0][0]) == (safe_mul_func_int16_t_s_s(((p_24 , ((p_23 > p_23) & g_14[0][0])) , 0x7F2B), g_14[0][0]))) == l_42) || g_14[0][0]))) >= p_23) > p_25), g_14[2][0])))))
    { 
        uint8_t l_51;
        int32_t **l_52[2][1];
        uint16_t *l_117;
        uint32_t *l_126[2];
        int i, j;
        l_51 = 255U;
        l_117 = &g_93[0];
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_52[i][j] = &g_34;
        }
        for (i = 0; i < 2; i++)
            l_126[i] = &g_46[0];
        /* With p_24 nonzero this jumps back to lbl_45 before any later store, repeating the test
           with **l_35 already overwritten. */
        if (p_24)
            goto lbl_45;
        /* A single pass with p_23 = 0, so g_46[p_23] indexes the one-element g_46 at 0. */
        for (p_23 = 0; (p_23 <= 0); p_23 += 1)
        { 
            int16_t *l_49[2];
            int i;
            for (i = 0; i < 2; i++)
                l_49[i] = &g_50[0];
            l_51 = (safe_mod_func_int16_t_s_s((g_50[0] |= ((((void*)0 != &p_23) , ((**l_35) = g_46[p_23])) || (0xA91A != 1U))), (-1)));
            /* l_52[0][0] was set to &g_34 above, so this is true and the branch copies *g_33 back
               into *l_35, leaving g_34's target unchanged. */
            if ((l_52[0][0] == &g_34))
            { 
                (*l_35) = (*g_33);
            }
            else
            { 
                uint16_t *l_69;
                int32_t *l_86;
                int32_t **l_85;
                int32_t ***l_87;
                uint32_t l_90;
                int32_t l_91;
                l_69 = &l_42;
                l_86 = &g_30;
                l_85 = &l_86;
                l_87 = &l_85;
                l_90 = 0xF164004C;
                l_91 = 0x12B0ECC8;
                (**g_33) = ((((l_53 == ((safe_lshift_func_uint16_t_u_s((((((p_26 > (((65526U != (safe_rshift_func_int16_t_s_s((safe_div_func_uint32_t_u_u(p_25, ((safe_mod_func_int32_t_s_s((((safe_lshift_func_uint16_t_u_u(g_14[0][0], 2)) > g_46[p_23]) || 0xBDD5), (**l_35))) && g_64))), g_46[0]))) , p_24) , p_23)) , 8) ^ g_30) >= g_14[0][1]) && g_14[0][0]), 15)) , (void*)0)) , g_30) ^ 0x4198) , 0);
                (*l_35) = (*l_35);
                (**l_35) = (((safe_mul_func_int16_t_s_s((**l_35), ((*l_69) = (safe_rshift_func_uint16_t_u_s(g_50[0], 11))))) < g_30) < (safe_rshift_func_uint16_t_u_u((((g_50[0] , g_46[0]) & g_64) <= 4294967295U), 11)));
                g_93[1] = (~(g_64 &= (safe_rshift_func_int16_t_s_u((safe_sub_func_int32_t_s_s(((*g_34) = ((safe_sub_func_uint16_t_u_u((**l_35), (safe_rshift_func_int16_t_s_u((((safe_add_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((((((*l_87) = l_85) != (void*)0) == (safe_add_func_int16_t_s_s((l_91 = ((**g_33) & l_90)), (-3)))) <= p_26), l_92)), g_46[p_23])) , p_23) && 0xAD0AF096), 10)))) , (*g_34))), g_46[0])), p_26))));
            }
            (*g_34) |= p_24;
        }
        /* When g_64 differs from the value behind **l_35, that value is reset from p_24 and p_25
           and the function returns g_14[1][0] converted to uint16_t. */
        if ((g_64 != (**l_35)))
        { 
            uint16_t l_96;
            l_96 = 0x216A;
            (**l_35) = (safe_rshift_func_int16_t_s_u(p_24, (l_96 = p_25)));
            (**l_35) ^= p_25;
            return g_14[1][0];
        }
        else
        { 
            uint16_t l_111;
            uint32_t *l_115;
            uint32_t *l_116;
            int16_t *l_118;
            int16_t *l_119;
            uint16_t **l_137[2];
            int32_t l_139;
            int i;
            l_111 = 1U;
            l_115 = (void*)0;
            l_116 = &g_46[0];
            l_118 = (void*)0;
            l_119 = &g_50[0];
            l_139 = 0x5D173CA9;
            for (i = 0; i < 2; i++)
                l_137[i] = &l_117;
            if ((safe_lshift_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(g_64, (safe_rshift_func_int16_t_s_s(((*l_119) = (safe_lshift_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u((((safe_add_func_uint32_t_u_u((safe_sub_func_int16_t_s_s(l_111, g_112)), (((((*l_116) |= 0U) <= (l_117 == &p_25)) , p_26) < p_25))) < (*g_34)) , p_25), p_24)), l_111))), p_23)))), g_30)))
            { 
                uint32_t *l_123;
                uint32_t **l_122[3][2];
                uint16_t *l_128[1][4];
                uint16_t **l_127;
                uint16_t *l_131;
                uint16_t **l_130;
                uint16_t **l_132[2];
                uint16_t ***l_136;
                int32_t l_138;
                int i, j;
                l_123 = &g_14[0][0];
                l_122[0][0] = &l_123;
                l_122[0][1] = &l_123;
                l_122[1][0] = &l_123;
                l_122[1][1] = &l_123;
                l_122[2][0] = &l_123;
                l_122[2][1] = &l_123;
                l_127 = &l_128[0][2];
                l_131 = &g_129;
                l_130 = &l_131;
                l_136 = &l_132[0];
                l_138 = 0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_128[i][j] = &g_129;
                }
                for (i = 0; i < 2; i++)
                    l_132[i] = &l_117;
                (**g_33) = (*g_34);
                p_23 |= (((safe_mul_func_int16_t_s_s(((g_124[1] = &g_14[0][0]) == l_126[1]), (((*g_34) = 0xA4BB29D6) ^ l_111))) , 0x864D21BD) == (-9));
                (*g_34) = (((((*l_130) = ((*l_127) = &g_93[1])) != (l_133[2] = &p_26)) | ((*l_116) = (l_139 = ((((safe_lshift_func_int16_t_s_s((((((g_14[0][0] , ((((*l_136) = (void*)0) != l_137[1]) >= l_138)) > p_26) == (*g_34)) <= 0x8770) && 0xE9661659), p_24)) , l_111) < p_26) & p_23)))) < p_26);
                (**l_35) ^= ((void*)0 != &g_64);
            }
            else
            { 
                int32_t * l_140;
                int32_t **l_141;
                l_140 = &g_30;
                l_141 = &g_34;
                (*l_141) = l_140;
                p_23 |= (safe_sub_func_int16_t_s_s((p_25 && ((+(-1)) , (safe_lshift_func_uint16_t_u_u((g_112 = (((p_25 >= (p_24 , p_26)) , l_147) == (void*)0)), g_50[0])))), l_111));
            }
            (**g_33) = p_23;
            /* p_26 is unsigned, so -4 becomes a large value that is not 29 and the first pass
               returns g_50[0]. */
            for (p_26 = (-4); (p_26 != 29); ++p_26)
            { 
                return g_50[0];
            }
        }
        for (l_51 = 0; (l_51 != 12); l_51 = safe_add_func_uint32_t_u_u(l_51, 4))
        { 
            uint16_t l_152;
            l_152 = 0x6B4E;
            ++l_152;
        }
    }
    else
    { 
        int16_t *l_155[2];
        int32_t l_156[3][4];
        uint16_t l_163[2];
        uint16_t ***l_177;
        uint32_t l_193[2][1];
        uint32_t **l_196;
        int i, j;
        l_156[0][0] = 0;
        l_156[0][1] = 0;
        l_156[0][2] = 0;
        l_156[0][3] = 0;
        l_156[1][0] = 0;
        l_156[1][1] = 0;
        l_156[1][2] = 0;
        l_156[1][3] = 0;
        l_156[2][0] = 0;
        l_156[2][1] = 0;
        l_156[2][2] = 0;
        l_156[2][3] = 0;
        l_177 = &l_147;
        l_193[0][0] = 0U;
        l_193[1][0] = 0U;
        l_196 = (void*)0;
        for (i = 0; i < 2; i++)
            l_155[i] = &g_50[0];
        for (i = 0; i < 2; i++)
            l_163[i] = 0xDB9A;
        /* Indices 0 to 2 match l_133's three entries; p_26 leaves the loop at 3. */
        for (p_26 = 0; p_26 < 3; p_26 += 1)
        {
            l_133[p_26] = &g_93[1];
        }
        /* l_155[1] was just set to &g_50[0], so the test is false and the else branch runs. */
        if (((void*)0 == l_155[1]))
        { 
            return l_156[0][1];
        }
        else
        { 
            int32_t *l_158;
            int32_t **l_157;
            int32_t *l_159[1];
            int i;
            l_158 = &l_156[2][0];
            l_157 = &l_158;
            for (i = 0; i < 1; i++)
                l_159[i] = &l_156[2][2];
            (*l_157) = &p_24;
            /* l_163[1] goes from 0xDB9A to 0xDB9B; the next test is nonzero unless g_50[0],
               converted to uint16_t, equals that. */
            ++l_163[1];
        }
        if ((safe_sub_func_uint16_t_u_u(g_50[0], l_163[1])))
        { 
            uint8_t l_181;
            l_181 = 253U;
            /* g_64 is signed, so the first test 0 <= -4 fails and the loop only leaves g_64 at 0. */
            for (g_64 = 0; (g_64 <= (-4)); g_64 = safe_sub_func_uint32_t_u_u(g_64, 2))
            { 
                uint32_t l_176;
                l_176 = 8U;
                (**g_33) = ((safe_lshift_func_int16_t_s_u(((((0x07D1 <= ((0xBD85DC16 || ((((((safe_lshift_func_int16_t_s_u(l_176, 15)) <= ((((p_23 <= (p_24 , 0)) | (*g_34)) ^ g_162[3]) == 0xFFC2E585)) , (**g_33)) <= l_176) , 4294967292U) > (**g_33))) < (-1))) , 0x3C40526A) & (**g_33)) && 0), p_23)) , (*g_34));
                (**l_35) = ((g_112 , (((**g_33) , 4294967295U) & (**g_33))) < (&l_147 == l_177));
            }
            /* l_156[2][2] was set to 0 and has not changed since, so the else branch runs. */
            if (l_156[2][2])
            { 
                (**g_33) = (!(p_26 |= (safe_lshift_func_int16_t_s_u(g_162[3], 10))));
                --l_181;
            }
            else
            { 
                int32_t *l_184;
                int32_t *l_185;
                l_184 = &g_162[3];
                l_185 = &l_160;
                (*l_184) &= (**g_33);
                (*l_35) = l_184;
                /* The line above makes *l_35, that is g_34, point at g_162[3], so from here on
                   **g_33 and *g_34 read and write g_162[3] instead of their former target. */
                p_23 ^= (**g_33);
                (*l_185) &= (**g_33);
            }
            /* The first pass (l_42 = 0, not 14) returns l_188 converted to uint16_t. */
            for (l_42 = 0; (l_42 != 14); l_42 = safe_add_func_int32_t_s_s(l_42, 2))
            { 
                return l_188;
            }
        }
        else
        { 
            /* p_23 takes 21, 15, 9, 3, -3 and -9, six passes, and stops at -15; the subtraction
               never nears the int16_t limits. */
            for (p_23 = 21; (p_23 >= (-9)); p_23 = safe_sub_func_int16_t_s_s(p_23, 6))
            { 
                uint8_t l_204;
                int32_t *l_205;
                int32_t *l_206;
                l_204 = 0xFA;
                l_205 = &g_162[3];
                l_206 = &l_161[2];
                (*l_206) |= (((*l_205) |= ((safe_mod_func_uint16_t_u_u(((l_193[1][0] , ((((safe_rshift_func_int16_t_s_u((l_196 == &g_124[1]), 4)) ^ (+((safe_add_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((0x9B70 >= (safe_add_func_uint32_t_u_u(l_156[0][1], p_25))), l_204)), (**g_33))) ^ l_204))) , 0xF83EA192) , g_93[1])) , l_204), (**l_35))) , (*g_34))) <= 4294967290U);
            }
        }
        /* p_26 was left at 3 by the loop at the start of this branch, so 3 is returned. */
        return p_26;
    }
    l_212++;
    return (**l_35);
}





/* Gives every global its starting value at run time; the pointer globals form chains, g_388
   entries to g_389 to g_33 to g_34 to g_30, g_326 to g_327 and g_124 entries to g_125, which
   func_1 and its callees dereference, so this must run before func_1. */
static void kx_set_globals(void)
{
    g_14[0][0] = 0U;
    g_14[0][1] = 0x028F4E1C;
    g_14[1][0] = 0x028F4E1C;
    g_14[1][1] = 0U;
    g_14[2][0] = 0x028F4E1C;
    g_14[2][1] = 0x028F4E1C;
    g_30 = 0x5A9390DF;
    g_34 = &g_30;
    g_33 = &g_34;
    g_46[0] = 1U;
    g_50[0] = 5;
    g_64 = 0x54AE;
    g_93[0] = 0x1B11;
    g_93[1] = 0x1B11;
    g_112 = 65534U;
    g_125 = 4294967292U;
    g_124[0] = &g_125;
    g_124[1] = &g_125;
    g_124[2] = &g_125;
    g_124[3] = &g_125;
    g_129 = 0xD771;
    g_162[0] = 0x0E4BD68C;
    g_162[1] = 0x0E4BD68C;
    g_162[2] = 0x0E4BD68C;
    g_162[3] = 0x0E4BD68C;
    g_290 = 0xE658F83A;
    g_327 = 1;
    g_326 = &g_327;
    g_382 = (void*)0;
    g_389 = &g_33;
    g_388[0] = &g_389;
    g_388[1] = &g_389;
    g_388[2] = &g_389;
    g_388[3] = &g_389;
    g_449 = 0;
    g_465[0][0] = 0xB804;
    g_465[0][1] = 0xB804;
    g_465[1][0] = 0xB804;
    g_465[1][1] = 0xB804;
    g_465[2][0] = 0xB804;
    g_465[2][1] = 0xB804;
}

/* Order matters: globals set, output ready, CRC table built, func_1 run, then each integer global
   fed to the checksum in a fixed order; reordering the transparent_crc calls changes the printed
   value. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* print_hash_value is 0, so none of the index lines print and only the final checksum is
       output. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_14[i][j], "g_14[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_30, "g_30", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_46[i], "g_46[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_50[i], "g_50[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_64, "g_64", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_93[i], "g_93[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_112, "g_112", print_hash_value);
    transparent_crc(g_125, "g_125", print_hash_value);
    transparent_crc(g_129, "g_129", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_162[i], "g_162[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_290, "g_290", print_hash_value);
    transparent_crc(g_327, "g_327", print_hash_value);
    transparent_crc(g_449, "g_449", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_465[i][j], "g_465[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The final XOR with all ones completes the CRC before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
