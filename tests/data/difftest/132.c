/* csmith seed 132, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Blocks until the UDRE0 bit of UCSR0A shows the USART data register is empty, then writes one
   character to UDR0. It always returns 0, so the stdio layer counts every write as a success. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Wraps kx_putc as a write-only stdio stream. platform_main_begin points stdout at it so that
   printf output goes out on the USART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers these typedefs supply the fixed-width names used below. The checked
   helpers compare against 16- and 32-bit limits written as literals, not against the width of
   these types. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds the CRC-32 remainder for each byte value. crc32_gentab fills it once, before any byte is
   hashed. */
uint32_t crc32_tab[256];
/* Running CRC state shared by crc32_byte and main; main XORs it with 0xFFFFFFFF to form the
   printed checksum. */
uint32_t crc32_context;

/* Builds the table for the reflected CRC-32 polynomial 0xEDB88320 and resets the running state to
   all ones. It must run before the first transparent_crc call, and running it again discards
   everything hashed so far. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Each entry starts from its byte value and takes eight shift steps, one per bit. For i =
           0 every step takes the else branch, so the entry stays 0. */
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Because the state starts at all ones, leading zero bytes still change the result. */
    crc32_context = 0xFFFFFFFFUL;
}

/* Folds one byte into the state: the low byte of (state XOR b) selects a table entry, which is
   XORed with the state shifted right by eight. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes a value as four bytes, lowest first, so the checksum does not depend on the host's byte
   order. For 0x12345678 the bytes fed are 0x78, 0x56, 0x34 and 0x12. Negative signed values arrive
   already converted, so -6 is fed as 0xFFFFFFFA. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the USART transmitter and redirects stdout, so it must run before any
   printf. On other hosts it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. On AVR it then disables interrupts and enters sleep mode, so
   nothing runs after the one line of output. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns the sum unless it would leave -32768..32767, in which case si1 comes back unchanged. For
   30000 + 5000 the test 30000 > 32767 - 5000 = 27767 holds, so the result is 30000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Overflow can only happen when both operands share a sign. Each half therefore tests one sign
       and compares against the limit minus si2, so the overflowing sum is never computed. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps by definition, so no check is made; the sum is reduced to uint16_t on
   return. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Returns si1 when the divisor is 0, or for -32768 / -1, whose quotient 32768 does not fit.
   Otherwise it does truncating division, so -7 / 2 gives -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Returns left unchanged for a negative left, a count outside 0..15, or a value that would pass
   bit 14. For left = 300 and right = 7 the limit is 32767 >> 7 = 255, so 300 is returned, while
   left = 200 gives 25600. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Uses the same guard with a 65535 limit. With right = 8 the limit is 255, so 256 comes back
   unchanged and 255 becomes 65280. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast makes the shift happen in unsigned int rather than in a promoted signed type. */
    return (unsigned int)left << right;
}

/* Follows C's truncating rule, so -7 % 3 is -1. A zero divisor, or the pair -2147483648 and -1
   whose quotient overflows, returns si1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* A zero divisor returns si1 unchanged; otherwise the plain remainder, so 10 % 4 gives 2. */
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

/* Splits on the operand signs and compares one operand against 32767 or -32768 divided by the
   other, so the check itself cannot overflow. On overflow si1 is returned. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        /* Both positive: 200 * 200 is rejected because 32767 / 200 = 163 and 200 > 163. */
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* For si2 positive, -32768 / 200 truncates to -163. So si1 = -200 comes back unchanged,
           while si1 = -100 gives -20000. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    /* A zero operand passes every test and yields 0. */
    return si1 * si2;
}

/* Multiplies in unsigned int so the product wraps instead of overflowing a promoted signed int,
   then reduces to uint16_t on return. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Right-shifting a negative value is implementation-defined in C, so a negative left is returned
   as is, like a bad count. 1000 >> 3 gives 125. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* The count is unsigned, so only its upper bound needs checking. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Only the count is checked here; 0x8000 >> 15 gives 1. */
uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* Overflow needs operands of opposite sign. For 30000 - (-5000) the test 30000 > 32767 - 5000
   holds, so 30000 is returned. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* The 32-bit form of the same test: a minuend within si2 of -2147483648 stays put instead of
   wrapping. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps by definition, so 3 - 5 yields the largest uint16_t value minus 1. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* Negation wraps: 1 becomes the largest uint16_t value and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* kx_set_globals assigns every global below at start-up. After func_1, main hashes the integer
   globals and skips the pointer ones. */
static int32_t g_5[4];
static int32_t g_6;
static int32_t g_9;
static uint32_t g_35;
static int32_t g_55[1];
/* Set to &g_5[2], so writes through it change g_5[2]. */
static int32_t *g_70;
static int32_t g_84[3];
static int32_t g_86[1];
static int16_t g_87;
static int32_t g_90;
static int32_t ***g_91;
static uint32_t g_95;
static uint16_t g_102;
static int32_t g_120;
static int32_t *g_119;
/* g_118 points at g_119, which points at g_120, so **g_118 reads g_120. */
static int32_t **g_118;
static uint32_t g_126[4][4];
static uint8_t g_164;
static int32_t ** *g_181[2][3];
/* Goes through g_181[1][0], g_118 and g_119, so ****g_180 reaches g_120. */
static int32_t ** **g_180;
static uint32_t g_223;
static uint8_t g_274;
static int32_t g_294[2][1];
static int16_t g_328[2][4];
static uint32_t *g_344[2];
/* kx_set_globals sets this to &g_344[1], so func_1's comparison with &g_344[1] yields 1. */
static uint32_t **g_343;
static uint32_t *g_355;
static uint32_t **g_354[1][1];



static uint32_t  func_1(void);
static int16_t  func_18(int32_t  p_19, int32_t * p_20, uint32_t  p_21);
static uint16_t  func_24(uint8_t  p_25, int32_t * p_26, int32_t  p_27, uint16_t  p_28, uint32_t  p_29);
static int32_t * func_31(uint16_t  p_32);




/* Drives the run: a loop over g_6, then two statements that update g_9 and g_86[0]. It returns
   g_126[0][0], which main discards; only the globals feed the checksum. */
static uint32_t  func_1(void)
{ 
    int32_t **l_2;
    int32_t *l_4[3];
    int32_t **l_3;
    int32_t l_12;
    int32_t l_14[4];
    uint32_t l_15;
    uint32_t l_30;
    int32_t *l_228;
    int32_t l_330;
    uint32_t l_331[2][2];
    uint32_t l_336;
    int16_t l_342;
    int32_t *l_345;
    int32_t *l_346;
    int32_t l_348;
    uint32_t *l_352[4][1];
    uint32_t **l_351;
    uint32_t ***l_353[4][3];
    int i, j;
    l_2 = (void*)0;
    l_3 = &l_4[2];
    l_12 = 1;
    l_14[0] = 0xDFA831EB;
    l_14[1] = 0xDFA831EB;
    l_14[2] = 0xDFA831EB;
    l_14[3] = 0xDFA831EB;
    l_15 = 0x78213AF7;
    l_30 = 1U;
    l_228 = &g_86[0];
    l_330 = 0xAEB52A00;
    l_331[0][0] = 8U;
    l_331[0][1] = 8U;
    l_331[1][0] = 8U;
    l_331[1][1] = 8U;
    l_336 = 4294967295U;
    l_342 = (-7);
    l_345 = (void*)0;
    l_346 = &g_9;
    l_348 = 0x17C14EB8;
    l_351 = &l_352[2][0];
    l_353[0][0] = &l_351;
    l_353[0][1] = &l_351;
    l_353[0][2] = &l_351;
    l_353[1][0] = &l_351;
    l_353[1][1] = &l_351;
    l_353[1][2] = &l_351;
    l_353[2][0] = &l_351;
    l_353[2][1] = &l_351;
    l_353[2][2] = &l_351;
    l_353[3][0] = &l_351;
    l_353[3][1] = &l_351;
    l_353[3][2] = &l_351;
    /* Each slot of l_4 points at g_5[2]; the statement after these loops then clears l_4[2]
       through l_3. */
    for (i = 0; i < 3; i++)
        l_4[i] = &g_5[2];
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_352[i][j] = &g_126[0][3];
    }
    (*l_3) = (void*)0;
    /* g_6 runs from 0 to 29, thirty passes, and ends at 30, the value hashed. Each increment goes
       through the uint16_t helper and is stored back in g_6. */
    for (g_6 = 0; (g_6 <= 29); g_6 = safe_add_func_uint16_t_u_u(g_6, 1))
    { 
        int16_t l_33;
        int32_t *l_52[3][1];
        int32_t **l_51;
        int i, j;
        l_33 = 1;
        l_51 = &l_52[2][0];
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_52[i][j] = &l_14[3];
        }
        /* g_9 is set to 0 and the test 0 <= -27 fails at once. So the body below, including its
           return, is skipped on every pass and g_9 stays 0. */
        for (g_9 = 0; (g_9 <= (-27)); g_9 = safe_sub_func_int32_t_s_s(g_9, 5))
        { 
            int32_t *l_13[1];
            uint32_t *l_34;
            int32_t ***l_53;
            int32_t *l_54[2];
            int16_t *l_327;
            int32_t ** *l_329[2][2];
            int i, j;
            l_34 = &g_35;
            l_53 = &l_2;
            l_327 = &g_328[0][1];
            for (i = 0; i < 1; i++)
                l_13[i] = &l_12;
            for (i = 0; i < 2; i++)
                l_54[i] = &g_55[0];
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 2; j++)
                    l_329[i][j] = &g_118;
            }
            ++l_15;
            /* Evaluated from the inside out: func_31's result feeds func_24, whose result feeds
               func_18. func_18's value is then ANDed into g_328[0][1] before *g_180 is loaded. */
            l_329[1][1] = (((*l_327) &= func_18((safe_sub_func_uint16_t_u_u((0x9F7C >= func_24(l_30, (l_228 = func_31(((((*l_34)--) == ((safe_rshift_func_int16_t_s_s((((((safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s((safe_mod_func_int32_t_s_s((safe_sub_func_int16_t_s_s((((safe_add_func_int16_t_s_s(l_33, (!((((*l_53) = l_51) != ((l_14[2] |= (0x59A7 >= 0xF1EF)) , &l_52[0][0])) < g_5[2])))) | g_55[0]) || 0x837E), g_55[0])), g_5[2])), g_5[2])), g_6)) , g_6) & g_6) , g_6) | g_55[0]), 13)) || (-7))) && g_5[0]))), g_55[0], g_87, g_126[0][0])), g_9)), &g_90, g_55[0])) , (*g_180));
            return g_5[3];
        }
        /* Runs once per outer pass, so l_331[0][1] goes from 8 to 38. */
        ++l_331[0][1];
    }
    (*l_346) ^= (safe_div_func_uint16_t_u_u(((l_336 , (*l_228)) < (+((safe_lshift_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(((l_342 >= (l_14[2] = ((*g_70) &= (g_343 == &g_344[1])))) > 0x907F), g_328[1][2])), g_35)) , 1U))), g_126[1][0]));
    (*l_228) = ((!((((g_164 , func_31(l_348)) != (void*)0) , (safe_sub_func_uint32_t_u_u(((g_354[0][0] = l_351) != (void*)0), (****g_180)))) != (*l_346))) < 0x9FE5);
    /* Above, g_86[0] is 0, so the dividend is 1 and the quotient by the nonzero g_126[1][0] is 0;
       g_9 stays 0. Next, 1 - g_120 is nonzero, so the ! gives 0, 0 < 0x9FE5 holds, and g_86[0]
       becomes 1. */
    return g_126[0][0];
}



/* Sets p_19 to 18 and loops while p_19 != 18, so the body is skipped and 0 is returned from
   l_295[1][1]. */
static int16_t  func_18(int32_t  p_19, int32_t * p_20, uint32_t  p_21)
{ 
    int32_t l_292;
    int32_t l_293;
    int32_t l_295[4][2];
    int32_t l_319;
    int i, j;
    l_292 = 0xA57C7A18;
    l_293 = 0x5DE88017;
    l_295[0][0] = 0;
    l_295[0][1] = 0;
    l_295[1][0] = 0;
    l_295[1][1] = 0;
    l_295[2][0] = 0;
    l_295[2][1] = 0;
    l_295[3][0] = 0;
    l_295[3][1] = 0;
    l_319 = (-5);
    for (p_19 = 18; (p_19 != 18); p_19 = safe_add_func_int16_t_s_s(p_19, 8))
    { 
        int32_t *l_288;
        int32_t *l_289;
        int32_t *l_290;
        int32_t *l_291[1];
        uint32_t l_296;
        uint32_t *l_305[1];
        uint32_t l_318;
        int16_t l_326;
        int i;
        l_288 = &g_86[0];
        l_289 = &g_5[2];
        l_290 = &g_86[0];
        l_296 = 0x37CBAE95;
        l_318 = 0x0954D9DF;
        l_326 = 0xB9D9;
        for (i = 0; i < 1; i++)
            l_291[i] = &g_5[0];
        for (i = 0; i < 1; i++)
            l_305[i] = &g_35;
        l_296--;
        l_319 ^= ((p_19 > ((safe_lshift_func_uint16_t_u_s((((safe_rshift_func_uint16_t_u_s(((safe_sub_func_int32_t_s_s((**g_118), (g_223++))) || (safe_sub_func_uint32_t_u_u((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((((((((*p_20) , ((*g_70) , (safe_add_func_uint32_t_u_u(((safe_add_func_uint32_t_u_u((2 != 4294967294U), l_293)) , p_21), g_126[0][1])))) > (*l_288)) , g_84[0]) <= g_126[0][0]) < (*p_20)) , l_292), 65534U)), p_21)), (*p_20)))), 13)) <= l_318) && 1U), l_295[2][1])) && g_87)) != 0x73E8);
        (*l_288) = ((0xAF96 && (safe_rshift_func_uint16_t_u_s((*l_289), (safe_rshift_func_uint16_t_u_s(((((*p_20) | (safe_div_func_int16_t_s_s(((((((*p_20) || (*l_290)) <= 2) <= (*l_290)) , p_21) == (*p_20)), 1U))) <= l_326) || 1), 8))))) == p_19);
    }
    /* l_295 is all zeros and the skipped loop does not touch it, so this is always 0. */
    return l_295[1][1];
}



/* Overwrites its own parameters as loop counters, updates *p_26, g_95, g_102, g_274 and g_5
   entries through pointers, and returns g_223. */
static uint16_t  func_24(uint8_t  p_25, int32_t * p_26, int32_t  p_27, uint16_t  p_28, uint32_t  p_29)
{ 
    int16_t l_232;
    int32_t l_235;
    int32_t l_271;
    int32_t l_273[4];
    int i;
    l_232 = (-8);
    l_235 = 0;
    l_271 = 0x1E2CE8E0;
    for (i = 0; i < 4; i++)
        l_273[i] = 0x1DDEBA16;
    (*p_26) = ((safe_mod_func_uint16_t_u_u((safe_unary_minus_func_uint32_t_u(l_232)), (p_25 , g_35))) >= (65526U > (l_235 == 0)));
    /* p_28 is reused as a counter from 0 to 13, so the caller's value is never read. */
    for (p_28 = 0; (p_28 != 14); p_28++)
    { 
        uint16_t l_245;
        int32_t l_272[1];
        int i;
        l_245 = 4U;
        for (i = 0; i < 1; i++)
            l_272[i] = 0x3A427FD2;
        /* p_25 starts at 0 and fails p_25 >= 24, so the block and its early return are skipped. */
        for (p_25 = 0; (p_25 >= 24); p_25 = safe_add_func_uint16_t_u_u(p_25, 3))
        { 
            uint32_t l_248;
            l_248 = 0U;
            if ((**g_118))
            { 
                return p_25;
            }
            else
            { 
                int32_t *l_242;
                int32_t *l_243;
                int32_t *l_244[3][1];
                int i, j;
                l_242 = &g_90;
                l_243 = &g_5[2];
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_244[i][j] = (void*)0;
                }
                (*p_26) &= ((safe_add_func_uint16_t_u_u(0x2F8B, 0xF19B)) || (*g_70));
                ++l_245;
                ++l_248;
            }
        }
        /* Runs one pass with g_95 = 0 and leaves g_95 at 1. */
        for (g_95 = 0; (g_95 <= 0); g_95 += 1)
        { 
            int16_t l_252;
            int32_t l_270;
            l_252 = 0x2B05;
            l_270 = (-1);
            /* Runs one pass with p_25 = 0. It zeroes *p_26 first; g_86[0] decides only whether the
               loop ends by break or by its test. */
            for (p_25 = 0; (p_25 <= 0); p_25 += 1)
            { 
                int i;
                (*p_26) = 0;
                if (g_86[p_25])
                    break;
            }
            (*p_26) |= (~l_252);
            /* g_102 counts 18 then 17, two passes, and ends at 16. */
            for (g_102 = 18; (g_102 >= 17); --g_102)
            { 
                int32_t *l_267;
                int32_t *l_268;
                int32_t *l_269[4][2];
                int i, j;
                l_267 = &g_5[1];
                l_268 = &g_90;
                l_269[0][0] = &g_86[0];
                l_269[0][1] = &g_86[0];
                l_269[1][0] = &g_86[0];
                l_269[1][1] = &g_86[0];
                l_269[2][0] = &g_86[0];
                l_269[2][1] = &g_86[0];
                l_269[3][0] = &g_86[0];
                l_269[3][1] = &g_86[0];
                (*g_70) &= (((1U == (safe_div_func_int16_t_s_s(p_27, ((((((~(safe_sub_func_uint32_t_u_u(((((safe_mod_func_uint32_t_u_u((p_28 ^ (((safe_sub_func_int32_t_s_s((((safe_unary_minus_func_uint16_t_u(p_28)) && (safe_rshift_func_int16_t_s_u(g_35, g_55[0]))) < g_6), 1U)) == (*p_26)) | g_87)), 4294967295U)) & 0U) | 65531U) > l_245), (****g_180)))) ^ 0x34E5) ^ (*g_119)) == p_27) & g_84[0]) || l_245)))) >= p_29) , 0x339EBD8D);
                /* A nonzero *p_26 skips the ++g_274 and the copy into g_5[1] for that pass. */
                if ((*p_26))
                    continue;
                ++g_274;
                (*l_267) = (*g_70);
            }
            (***g_180) = (***g_180);
        }
        /* l_271 holds a nonzero constant that nothing changes, so every pass continues here and
           the g_95 loop below is not reached. */
        if (l_271)
            continue;
        for (g_95 = 0; (g_95 <= 47); g_95 = safe_add_func_int16_t_s_s(g_95, 8))
        { 
            int32_t *l_279;
            int32_t *l_280;
            int32_t *l_281;
            int32_t *l_282[1][1];
            uint8_t l_283;
            int i, j;
            l_279 = &g_5[0];
            l_280 = (void*)0;
            l_281 = &l_271;
            l_283 = 255U;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_282[i][j] = &l_272[0];
            }
            --l_283;
            (*g_118) = p_26;
            (*l_279) |= (*p_26);
        }
    }
    return g_223;
}



/* ANDs g_5[2] with l_56, which is 0, clearing it, and returns &g_86[0]. The caller relies on that
   non-null address when comparing with a null pointer. */
static int32_t * func_31(uint16_t  p_32)
{ 
    uint32_t l_56;
    int32_t *l_57;
    int32_t **l_68;
    int32_t ***l_67;
    uint32_t *l_69[4][2];
    int32_t l_124[2][1];
    uint32_t l_162;
    int i, j;
    l_56 = 0U;
    l_57 = &g_5[2];
    l_68 = &l_57;
    l_67 = &l_68;
    l_162 = 0x3DA17F8C;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_69[i][j] = (void*)0;
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_124[i][j] = 0xECD179B1;
    }
    (*l_57) &= l_56;
    return &g_86[0];
}





/* Sets every global's start value at run time. main calls it first because func_1 dereferences the
   pointer chains built here (g_70, g_118, g_180, g_343). */
static void kx_set_globals(void)
{
    g_5[0] = 0;
    g_5[1] = 0;
    g_5[2] = 0;
    g_5[3] = 0;
    g_6 = 0x558BAC04;
    g_9 = 0x07822E6E;
    g_35 = 8U;
    g_55[0] = 1;
    g_70 = &g_5[2];
    g_84[0] = 0xBFF34F21;
    g_84[1] = 0xBFF34F21;
    g_84[2] = 0xBFF34F21;
    g_86[0] = 0;
    g_87 = (-6);
    g_90 = (-1);
    g_91 = (void*)0;
    g_95 = 3U;
    g_102 = 5U;
    g_120 = 0xDCB14003;
    g_119 = &g_120;
    g_118 = &g_119;
    g_126[0][0] = 0x27E77908;
    g_126[0][1] = 0xFC1EA649;
    g_126[0][2] = 0x27E77908;
    g_126[0][3] = 0x27E77908;
    g_126[1][0] = 0xFC1EA649;
    g_126[1][1] = 0xFC1EA649;
    g_126[1][2] = 0U;
    g_126[1][3] = 0xFC1EA649;
    g_126[2][0] = 0xFC1EA649;
    g_126[2][1] = 0x27E77908;
    g_126[2][2] = 0x27E77908;
    g_126[2][3] = 0xFC1EA649;
    g_126[3][0] = 0x27E77908;
    g_126[3][1] = 0xFC1EA649;
    g_126[3][2] = 0x27E77908;
    g_126[3][3] = 0x27E77908;
    g_164 = 2U;
    g_181[0][0] = &g_118;
    g_181[0][1] = &g_118;
    g_181[0][2] = &g_118;
    g_181[1][0] = &g_118;
    g_181[1][1] = &g_118;
    g_181[1][2] = &g_118;
    /* Points g_180 at g_181[1][0], so *g_180 is &g_118. */
    g_180 = &g_181[1][0];
    g_223 = 4294967295U;
    g_274 = 255U;
    g_294[0][0] = 0xAC443F89;
    g_294[1][0] = 0xAC443F89;
    g_328[0][0] = (-1);
    g_328[0][1] = 0x49FC;
    g_328[0][2] = (-1);
    g_328[0][3] = 0x49FC;
    g_328[1][0] = (-1);
    g_328[1][1] = 0x49FC;
    g_328[1][2] = (-1);
    g_328[1][3] = 0x49FC;
    g_344[0] = &g_126[1][1];
    g_344[1] = &g_126[1][1];
    g_343 = &g_344[1];
    g_355 = (void*)0;
    g_354[0][0] = &g_355;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Must come first: every global is set only here. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Resets the CRC state to all ones; this must happen after the table is built and before the
       first transparent_crc. */
    crc32_gentab();
    func_1();
    /* The CRC depends on the order in which values are fed, so this sequence of globals fixes the
       checksum. print_hash_value is 0, so the index lines are not printed. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_5[i], "g_5[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_35, "g_35", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_55[i], "g_55[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_84[i], "g_84[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_86[i], "g_86[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_90, "g_90", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_120, "g_120", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_126[i][j], "g_126[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_164, "g_164", print_hash_value);
    transparent_crc(g_223, "g_223", print_hash_value);
    transparent_crc(g_274, "g_274", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_294[i][j], "g_294[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_328[i][j], "g_328[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The final XOR with all ones completes the standard CRC-32 value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
