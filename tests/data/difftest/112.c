/* csmith seed 112, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Runs a fixed generated computation over the static globals, then folds every non-pointer global
   into a CRC-32 and prints one hex checksum. main sets each global's starting value, builds the
   CRC table, runs func_1 (which leads through func_17 and func_24 to func_44), and feeds each
   global's four bytes into the shared crc32_context in a fixed order. Signed safe_* helpers hand
   back their first operand where a result would overflow. Division, modulo and shift helpers do
   the same on a zero divisor or an out-of-range count, while unsigned add, subtract, multiply and
   negate wrap. On AVR, output goes through a polled UART transmitter and the CPU halts after
   printing. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only avr-libc stream whose put function is kx_putc. Once platform_main_begin makes it
   stdout, printf output leaves through the UART one byte at a time, each after the transmit data
   register reports empty. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without stdint.h the fixed-width names map onto basic types. The limits written into the safe_*
   helpers, such as 32767 and 2147483647L, assume int16_t and uint16_t hold 16 bits and int32_t and
   uint32_t hold 32 bits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Per-byte remainders for the reflected CRC-32, filled by crc32_gentab, which must run before any
   crc32_byte call. */
uint32_t crc32_tab[256];
/* Running CRC register shared by crc32_byte and transparent_crc. crc32_gentab sets it to all ones,
   and main inverts it once at the end. */
uint32_t crc32_context;

/* Each entry is its index pushed through eight bit steps: shift right, and XOR in 0xEDB88320
   whenever the bit shifted out is 1. For i = 128 (0x80), seven plain shifts bring the value to 1
   and the eighth XORs in the polynomial, so crc32_tab[128] = 0xEDB88320; crc32_tab[0] stays 0. */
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
    /* Starting value for a new checksum; calling crc32_gentab again would discard everything
       folded in so far. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the register XOR b picks a table entry, which is XORed into the register
       shifted right by 8. The mask keeps only the 24 bits left after the shift. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val least significant byte first. Signed or narrower values are converted to uint32_t
   first, so a g_49 of -7 arrives as 0xFFFFFFF9 and contributes F9, FF, FF, FF, while a uint8_t of
   0x21 contributes 21, 00, 00, 00. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must be called before any printf. On builds without __AVR__ it does nothing and stdout is used
   as it is. */
void platform_main_begin(void)
{
#ifdef __AVR__
    /* Turns on the USART0 transmitter so that kx_putc's wait on UDRE0 can finish. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Uppercase hex with the l modifier, matching uint32_t as unsigned long. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so no interrupt can wake the CPU and the program
       stops here instead of returning from main. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would pass 32767 or fall below -32768, comparing against
   32767 - si2 so the overflowing sum is never formed. Example: for 30000 + 5000, 30000 > 27767, so
   30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same test at 32 bits: 2000000000 + 200000000 fails against 2147483647 - 200000000 = 1947483647
   and returns 2000000000. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Wraps modulo 65536 through the uint16_t return type, so 65535 + 1 gives 0. func_1 and func_44
   use this to step signed loop variables, so a negative start first becomes a large unsigned
   value. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor and -32768 / -1, whose quotient 32768 does not fit, both return si1. Otherwise C
   division truncates toward zero, so -7 / 2 = -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same guards at 32 bits, with -2147483648 / -1 as the overflowing case. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Unsigned values need only the zero-divisor guard, which returns si1. */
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

/* Returns left unshifted for a negative left, a count outside 0..15, or a result above 32767,
   tested as left > 32767 >> right. Example: 0x4000 << 1 fails 16384 > 16383, so 0x4000 is
   returned, while 100 << 3 gives 800. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same rules with an unsigned count, which cannot be negative. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Returns left for a count outside 0..15 or when the shifted value would pass 65535, so 0x8000 <<
   1 exceeds 65535 >> 1 = 32767 and returns 0x8000. A count of 0 returns left itself, as in
   func_17's first test. The cast keeps the shift unsigned even where uint16_t would promote to
   int. */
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

/* Guards as in division. The remainder takes the sign of si1, so -7 % 3 = -1 and 7 % -3 = 1. */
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

/* A zero divisor returns si1, so x % 0 yields x. */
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

/* Checks each sign combination against a limit divided by one operand before multiplying, and
   returns si1 where the product would leave -32768..32767. Example: 200 * 200 fails 200 > 32767 /
   200 = 163 and returns 200, and -200 * -200 has -200 < 32767 / -200 = -163 and returns -200. With
   si1 = 0 the si1 != 0 test avoids the division and 0 is returned. */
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

/* Multiplies as unsigned int so the product wraps instead of overflowing a signed int, and the
   return keeps the low 16 bits: 300 * 300 = 90000 becomes 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative left values and counts outside 0..15 return left unchanged, since right-shifting a
   negative value is implementation-defined in C. Otherwise 100 >> 3 = 12. */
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

/* Only the count is checked for unsigned values. */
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

/* Returns si1 when si1 - si2 would leave the int16_t range, comparing against 32767 + si2 or
   -32768 + si2, neither of which can overflow for that sign of si2. Example: for -30000 - 5000,
   -30000 < -27768, so -30000 is returned. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit form of the same test. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps, so 0 - 1 gives 65535. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive counterpart in int16_t, so it is returned as is; every other value is
   negated. */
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

/* Negation modulo 65536: 1 becomes 65535 and 0 stays 0. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* No global has an initializer; kx_set_globals gives each one its value and must run before
   func_1. main folds every non-pointer global below into the checksum and none of the pointer
   globals. */
static int32_t g_2;
static uint32_t g_9;
static uint32_t g_12;
static int32_t *g_21;
/* Set to &g_21 in kx_set_globals and not reassigned, so every write through *g_20, and func_17's
   writes through p_19, change g_21. */
static int32_t **g_20;
static int32_t g_39;
static uint16_t g_41;
/* One row of four bytes. func_24 writes 0xE0 to [0][1] and may overwrite all four with 0xD7. */
static uint8_t g_43[1][4];
static int16_t g_49;
/* Receives func_44's return value, which is its own current value. */
static uint8_t **g_63;
static int32_t g_66;
static uint32_t g_101[1][4];
static int32_t g_126;
static uint16_t g_211;
static int32_t g_220;
static uint16_t g_221;
static uint32_t g_261;
static uint32_t g_294;
static uint32_t g_310;
static int32_t g_325;
static int16_t g_326;
static uint32_t g_327;
static uint8_t g_335;
static int32_t g_356;
static uint32_t g_357;
static int16_t g_370;
static uint32_t g_395;
static uint16_t *g_426;
/* Every entry points at g_426, which points at g_41; func_17 compares g_425[3][0] with a pointer
   to a local. */
static uint16_t **g_425[4][1];
static int32_t g_436;
static uint8_t g_438;
static uint32_t g_456;



/* Prototypes let each func_* call the next one before its definition appears. */
static uint16_t  func_1(void);
static int32_t * func_17(int16_t  p_18, int32_t ** p_19);
static int16_t  func_24(uint32_t  p_25, uint8_t  p_26, uint32_t  p_27, int32_t * p_28, int16_t  p_29);
static uint8_t ** func_44(int32_t  p_45);




/* Makes one outer pass that moves g_2, counts g_9 up and g_12 down once, then calls func_17 with
   l_8 and g_20. It stores func_17's result, always &g_126, into g_21 and returns l_8, which is 0. */
static uint16_t  func_1(void)
{ 
    int16_t l_8;
    /* Overwritten by the inner loop's initialisation before it is read. */
    l_8 = 0xFF23;
    /* With a 16-bit uint16_t the step turns -29 into 65507 and then 65508, which fails g_2 <= 14.
       The body therefore runs once and leaves g_2 even, which func_44 relies on. */
    for (g_2 = (-29); (g_2 <= 14); g_2 = safe_add_func_uint16_t_u_u(g_2, 1))
    { 
        int32_t **l_5;
        int32_t *l_7[3];
        int32_t **l_6;
        int i;
        l_5 = (void*)0;
        l_6 = &l_7[1];
        for (i = 0; i < 3; i++)
            l_7[i] = &g_2;
        (*l_6) = &g_2;
        ++g_9;
        g_12--;
        /* Starts l_8 at 0 and tests l_8 == 23, so the body never runs and func_17 receives 0. */
        for (l_8 = 0; (l_8 == 23); l_8 = safe_add_func_uint16_t_u_u(l_8, 3))
        { 
            if (l_8)
                break;
        }
    }
    (*g_20) = func_17(l_8, g_20);
    return l_8;
}



/* Called only from func_1, with p_18 = 0 and p_19 = g_20, so *p_19 is g_21. Every return yields
   &g_126, either directly or through l_444 or l_462, which point there. func_24's result chooses
   the first branch, and the p_18 test then returns from the else branch. */
static int32_t * func_17(int16_t  p_18, int32_t ** p_19)
{ 
    int32_t l_38;
    uint8_t *l_40;
    int32_t l_275;
    int32_t l_298;
    uint32_t l_417[1][3];
    int32_t l_434[2];
    int32_t *l_462;
    int i, j;
    l_38 = 0x65AB4D25;
    l_40 = (void*)0;
    l_275 = (-8);
    l_298 = 9;
    /* l_462 is not reassigned, so the final return gives &g_126. */
    l_462 = &g_126;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_417[i][j] = 4294967291U;
    }
    for (i = 0; i < 2; i++)
        l_434[i] = 7;
    /* While the arguments are evaluated, g_21 is still null, so the comparison with (void*)0 gives
       1 and g_39 and g_41 become 1; p_25 receives 0x93BE41B0 and p_28 null. func_24 returns either
       g_2, which func_44 has just cleared, or g_220, which stays 1. So 1U < result is 0, the shift
       by 0 keeps it, and the else branch runs. */
    if ((safe_lshift_func_uint16_t_u_s((1U < func_24((((g_41 = (g_39 = (((((safe_rshift_func_int16_t_s_u(p_18, p_18)) != (safe_div_func_int32_t_s_s((safe_sub_func_int16_t_s_s((p_18 , (safe_div_func_uint32_t_u_u(g_12, 0x477AE271))), l_38)), p_18))) == 0x6D06) , (void*)0) == (*g_20)))) , 0xA7221EBC) , 0x93BE41B0), l_38, l_38, (*g_20), l_38)), 0)))
    { 
        uint8_t * l_250;
        uint8_t * *l_249;
        uint8_t * **l_248;
        uint32_t l_251;
        uint32_t *l_260;
        int32_t l_262;
        uint16_t *l_263;
        int32_t *l_318;
        int32_t l_333;
        int32_t l_334;
        int32_t l_352;
        int16_t l_363;
        uint32_t *l_368;
        l_250 = &g_43[0][1];
        l_249 = &l_250;
        l_248 = &l_249;
        l_251 = 0xB75BE74C;
        /* l_260 and l_368 point at g_261 and l_263 at g_41, so writes through them change
           checksummed globals; l_318 aliases the local l_298. */
        l_260 = &g_261;
        l_262 = 0x9ADD518C;
        l_263 = &g_41;
        l_318 = &l_298;
        l_333 = (-2);
        l_334 = 1;
        l_352 = 0;
        l_363 = 0x431B;
        l_368 = &g_261;
        /* Inside, *l_260 sets g_261 to 0xBB38 or 0xBB39 depending on p_18 == 2U, and *l_263 stores
           a 0-or-1 && result into g_41. */
        if ((safe_mod_func_int32_t_s_s(((void*)0 != l_248), (0xC29B && (l_251 , ((*l_263) = ((safe_rshift_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s(((l_262 |= ((safe_mod_func_int16_t_s_s(((safe_div_func_int32_t_s_s((((*l_260) = ((p_18 == 2U) | 0xBB38)) >= l_251), 0x18D47430)) , p_18), l_251)) < 0x023C)) == l_251), 11)), l_38)) && g_211)))))))
        { 
            uint16_t **l_266[2];
            int32_t l_276;
            int32_t *l_277;
            int32_t *l_278;
            uint8_t l_279[2];
            uint8_t ***l_292;
            int32_t l_309;
            int32_t *l_330;
            int32_t *l_331;
            int32_t *l_332[3];
            int i;
            l_276 = 0xCB4F3F16;
            l_277 = (void*)0;
            /* l_278, l_330 and l_331 all point at g_126, so every write through them in this
               branch acts on the same global. */
            l_278 = &g_126;
            l_292 = &g_63;
            l_309 = (-10);
            l_330 = &g_126;
            l_331 = &g_126;
            for (i = 0; i < 2; i++)
                l_266[i] = &l_263;
            for (i = 0; i < 2; i++)
                l_279[i] = 0xF9;
            /* All three entries point at g_66. */
            for (i = 0; i < 3; i++)
                l_332[i] = &g_66;
            /* *l_278 &= narrows g_126 inside the shift count. The test ends in a comma with g_261,
               so only a nonzero g_261 selects the first branch. */
            if ((((safe_div_func_int32_t_s_s((((l_263 = l_263) != (void*)0) || (((safe_add_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u(p_18, (((*l_278) &= (((safe_mul_func_int16_t_s_s((((safe_sub_func_uint16_t_u_u(0xB466, (((p_18 >= p_18) != 8U) | l_275))) , 1) || 0xF938), l_276)) > l_262) <= 0xC6678C47)) ^ p_18))), (-8))) && 0) & l_279[1])), p_18)) > l_38) , g_261))
            { 
                uint32_t *l_293;
                int32_t l_295;
                int32_t *l_296;
                int32_t *l_297;
                int32_t *l_299;
                int32_t *l_300;
                int32_t *l_301;
                int32_t *l_302;
                int32_t *l_303;
                int32_t *l_304;
                int32_t *l_305;
                int32_t *l_306;
                int32_t *l_307;
                int32_t *l_308[2];
                int32_t **l_319;
                int32_t **l_320;
                int i;
                /* l_293 points at g_294, which the long assignment below XOR-updates before
                   storing a quotient into g_126 through l_278. */
                l_293 = &g_294;
                l_295 = (-1);
                l_296 = &l_262;
                l_297 = &g_126;
                l_299 = &g_220;
                l_300 = &l_295;
                l_301 = &g_66;
                l_302 = &g_66;
                l_303 = &g_2;
                l_304 = &l_298;
                l_305 = &l_295;
                l_306 = &l_262;
                l_307 = &g_126;
                l_319 = &l_301;
                l_320 = &l_308[1];
                for (i = 0; i < 2; i++)
                    l_308[i] = &g_66;
                (*l_278) = (safe_div_func_uint32_t_u_u(((safe_mod_func_uint16_t_u_u(((((safe_mul_func_int16_t_s_s(((safe_div_func_uint32_t_u_u(((safe_mod_func_uint32_t_u_u(((*l_293) ^= ((((((l_262 | ((((*l_260) &= (g_12 & 0U)) || (safe_mod_func_uint16_t_u_u((0U == g_126), p_18))) > (*l_278))) == 65528U) < p_18) <= 0x4DEC) , l_292) == &l_249)), l_295)) | 0), 4294967288U)) , g_66), (*l_278))) <= g_43[0][2]) , p_18) | 0x48DC), (-1))) > p_18), p_18));
                /* g_310 is unsigned, so the decrement wraps instead of overflowing. */
                --g_310;
                /* Inside, l_319 redirects l_301 and l_320 sets l_308[1], both to &g_66, and *l_263
                   XORs g_41. */
                l_298 = ((+(safe_sub_func_uint16_t_u_u(p_18, p_18))) , (safe_rshift_func_int16_t_s_s((((*l_263) ^= (0x5318A651 ^ (((((l_277 = l_318) == ((*l_320) = ((*l_319) = &g_66))) , (*l_299)) , p_18) || 0xD52C48C0))) ^ l_275), 8)));
            }
            else
            { 
                int32_t *l_321;
                int32_t *l_322;
                int32_t *l_323;
                int32_t *l_324[3][1];
                int i, j;
                l_321 = &g_126;
                l_322 = &g_66;
                l_323 = &g_2;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_324[i][j] = &g_126;
                }
                /* Bumps g_327; the lines below point g_21 at the local l_262 through p_19 and XOR
                   g_66 with l_298. */
                ++g_327;
                (*p_19) = &l_262;
                (*l_322) ^= (*l_318);
            }
            /* g_335 starts at 0, so the first decrement wraps it to 255. */
            --g_335;
            /* The comma discards the first sum. The test is the value stored into g_126 through
               l_331, after l_298 is masked through l_318 and g_261 is set through l_260. */
            if (((safe_add_func_int16_t_s_s(((void*)0 == &g_211), (0U == 0))) , ((*l_331) = (safe_add_func_int32_t_s_s(((*l_318) &= ((safe_add_func_uint16_t_u_u((((safe_sub_func_uint32_t_u_u(((*l_260) = ((safe_unary_minus_func_int16_t_s(((65535U || g_126) != 0xFBAB))) == g_2)), 0xF87B1ACB)) , (-2)) , 0xFF6D), 0x332C)) & g_220)), p_18)))))
            { 
                int16_t *l_347;
                int16_t *l_348;
                int32_t l_351;
                l_347 = (void*)0;
                l_348 = &g_49;
                l_351 = 1;
                (*p_19) = (void*)0;
                (*l_330) &= l_298;
                (*l_318) = (l_351 = ((*l_331) = ((*p_19) != (((*l_260) = ((((*l_348) = 0xC054) ^ (*l_318)) , (((safe_sub_func_uint32_t_u_u(l_351, (*l_331))) >= p_18) < 0x511B0AF7))) , (*p_19)))));
                (*l_330) = (*l_278);
            }
            else
            { 
                int16_t l_353[3];
                int32_t l_354;
                int32_t l_355;
                uint8_t **l_362;
                int i;
                l_354 = (-4);
                l_355 = 0x2A1256B1;
                l_362 = &l_40;
                for (i = 0; i < 3; i++)
                    l_353[i] = (-1);
                /* g_357 is unsigned and wraps on decrement. */
                --g_357;
                (*l_331) &= (((0x5246 || (0 >= ((*l_249) != ((*l_362) = l_40)))) | l_38) , (-1));
            }
        }
        else
        { 
            uint32_t l_369;
            l_369 = 0x4FA19571;
            (*l_318) ^= l_363;
            /* g_370 receives an && result, so it is 0 or 1; *l_318 updates l_298 on the way. */
            g_370 = ((((0x8A57AAD5 && ((*l_318) |= (&g_327 != (((safe_rshift_func_uint16_t_u_s(p_18, (g_327 & ((safe_rshift_func_int16_t_s_u(p_18, g_101[0][3])) < 0xAE78)))) > 0) , l_368)))) <= 0x7453) || l_369) && (*l_318));
        }
    }
    else
    { 
        uint16_t l_381;
        int32_t *l_382;
        int32_t l_431;
        int32_t l_437;
        int32_t l_449;
        int32_t l_450;
        int32_t l_451;
        int32_t l_452;
        int32_t l_453;
        int32_t l_454;
        int32_t l_455;
        int32_t *l_460;
        l_381 = 65535U;
        l_382 = &l_298;
        l_431 = (-6);
        l_437 = 8;
        l_449 = (-4);
        l_450 = (-1);
        l_451 = 0x9E560A1F;
        l_452 = 1;
        l_453 = 0xB54FA31E;
        l_454 = (-10);
        l_455 = 0;
        l_460 = &l_451;
        /* l_275 is -8, so the right side of && is evaluated. A zero g_66 as divisor makes safe_mod
           return 0x1B9BB46E instead of dividing. */
        l_298 |= (l_275 && (((safe_sub_func_uint16_t_u_u((+(+(safe_div_func_uint16_t_u_u((p_18 , (safe_mod_func_int32_t_s_s(0x1B9BB46E, ((safe_sub_func_uint32_t_u_u(p_18, p_18)) , g_66)))), (-1))))), p_18)) > l_381) ^ l_38));
        /* func_1 passes 0, so this test fails and the function returns &g_126 at once. */
        if (p_18)
        { 
            uint16_t l_383[1][3];
            int i, j;
            l_383[0][0] = 0x6EC3;
            l_383[0][1] = 0x6EC3;
            l_383[0][2] = 0x6EC3;
            (*p_19) = l_382;
            (*l_382) = (p_18 , l_383[0][2]);
            (*g_20) = (*p_19);
        }
        else
        { 
            return &g_126;
        }
        (*g_20) = (*g_20);
        /* After a nonzero p_18, g_21 points at l_298, which holds 0x6EC3, so this read is nonzero
           and the first branch is taken. */
        if ((**p_19))
        { 
            uint16_t l_393;
            int16_t *l_394;
            int32_t *l_396;
            uint32_t *l_418;
            uint32_t *l_419;
            uint16_t **l_424;
            int32_t l_432;
            int32_t l_433;
            int32_t l_435;
            l_393 = 5U;
            /* l_394 aliases g_370, l_396 aliases g_66 and l_419 aliases g_357, and the assignment
               below writes all three. */
            l_394 = &g_370;
            l_396 = &g_66;
            l_418 = (void*)0;
            l_419 = &g_357;
            l_424 = (void*)0;
            l_432 = 0x25FA9EE5;
            l_433 = 0xDC092EF3;
            l_435 = 0x2CE8FD7E;
            (*l_396) = ((*l_382) = (safe_mod_func_int16_t_s_s(((g_220 < (safe_lshift_func_uint16_t_u_s(p_18, 7))) , (p_18 , (safe_div_func_int16_t_s_s(((*l_394) = (safe_rshift_func_uint16_t_u_s(((!l_298) <= g_357), l_393))), (*l_382))))), g_395)));
            if (((safe_sub_func_uint32_t_u_u((((*l_382) = ((((*l_382) , (((((safe_mod_func_int16_t_s_s(((*l_394) = p_18), (safe_rshift_func_int16_t_s_s((((safe_lshift_func_int16_t_s_u((+(safe_mod_func_int16_t_s_s((((safe_sub_func_uint16_t_u_u((((safe_mod_func_uint16_t_u_u(65535U, (safe_lshift_func_uint16_t_u_s((safe_div_func_uint32_t_u_u(((!(**g_20)) , ((*l_419) = (((((((0xD706 || l_417[0][1]) | p_18) && 4294967295U) , l_396) == (void*)0) != (*l_396)) , (*l_396)))), p_18)), 12)))) & 0x6140) , p_18), g_49)) || (*g_21)) , g_326), 0x96B6))), 15)) , 3U) ^ 0x5D14B2B6), g_9)))) < 4294967294U) && 7) & 5U) || g_12)) , p_18) , (*l_382))) || 0x1D9B8707), p_18)) < g_395))
            { 
                uint16_t *l_423;
                uint16_t **l_422;
                /* l_422 holds a local's address, unlike g_425[3][0] (&g_426), so the comparison
                   below gives 1. Shifting 1 right by 6 gives 0, and g_66 is cleared. */
                l_423 = &l_381;
                l_422 = &l_423;
                (*l_396) &= (safe_rshift_func_int16_t_s_s(((l_424 = l_422) != g_425[3][0]), 6));
            }
            else
            { 
                uint8_t ***l_428;
                uint8_t ****l_427;
                uint8_t *****l_429;
                int32_t *l_430[2][2];
                int i, j;
                l_428 = &g_63;
                l_427 = &l_428;
                l_429 = &l_427;
                l_430[0][0] = &g_66;
                l_430[0][1] = &g_66;
                l_430[1][0] = &g_66;
                l_430[1][1] = &g_66;
                (*l_429) = l_427;
                /* g_438 is the only global changed in this branch; the assignment through l_429
                   stores l_427 back where it already was. */
                ++g_438;
            }
        }
        else
        { 
            int32_t *l_441;
            int32_t *l_442;
            int32_t *l_443;
            int32_t *l_444;
            int32_t *l_445;
            int32_t *l_446;
            int32_t *l_447;
            int32_t *l_448[1];
            int32_t *l_459;
            int32_t *l_461;
            int i;
            l_441 = &l_298;
            l_442 = &g_356;
            l_443 = &g_126;
            l_444 = &g_126;
            l_445 = &g_126;
            l_446 = &l_434[0];
            l_447 = &l_298;
            l_459 = &l_454;
            l_461 = &l_454;
            for (i = 0; i < 1; i++)
                l_448[i] = &l_437;
            /* g_456 wraps on decrement; l_444 points at g_126. */
            --g_456;
            return l_444;
        }
    }
    (*g_20) = &l_434[1];
    return l_462;
}



/* Called once, from func_17's first test, with p_28 null. l_71 and l_145 point at g_66 and g_126
   throughout, l_48 at g_49 and l_42 at g_43[0][1]. It returns g_2 from the p_29 branch or g_220
   from the end, and g_220 is not written after setup. */
static int16_t  func_24(uint32_t  p_25, uint8_t  p_26, uint32_t  p_27, int32_t * p_28, int16_t  p_29)
{ 
    uint8_t *l_42;
    int16_t *l_48;
    int32_t l_50;
    uint8_t ***l_69[1];
    int32_t *l_70;
    int32_t *l_71;
    uint32_t l_131[4][3];
    int16_t l_132;
    int32_t *l_145;
    uint8_t l_232;
    int32_t * l_235;
    int i, j;
    l_42 = &g_43[0][1];
    l_48 = &g_49;
    l_50 = 0xE96F77D9;
    l_70 = (void*)0;
    l_71 = &g_66;
    l_131[0][0] = 1U;
    l_131[0][1] = 8U;
    l_131[0][2] = 1U;
    l_131[1][0] = 0x60BA8BA3;
    l_131[1][1] = 0x60BA8BA3;
    l_131[1][2] = 0x60BA8BA3;
    l_131[2][0] = 1U;
    l_131[2][1] = 8U;
    l_131[2][2] = 1U;
    l_131[3][0] = 0x60BA8BA3;
    l_131[3][1] = 0x60BA8BA3;
    l_131[3][2] = 0x60BA8BA3;
    l_132 = (-1);
    l_145 = &g_126;
    l_232 = 0xFC;
    l_235 = (void*)0;
    for (i = 0; i < 1; i++)
        l_69[i] = &g_63;
    /* Sets g_43[0][1] to 0xE0 and g_49 to 7 divided by g_12's low 16 bits (0xC9C2 after func_1's
       decrement), which is 0. The || then yields 0 or 1 as func_44's argument, and g_63 receives
       func_44's result. */
    g_63 = (((*l_42) = 0xE0) , func_44((((*l_48) = (safe_div_func_uint16_t_u_u(7U, g_12))) || (l_50 == (safe_add_func_int16_t_s_s((safe_unary_minus_func_uint16_t_u((((((safe_mul_func_int16_t_s_s(g_39, l_50)) >= 0x1700) , 0xED5E) & g_39) > g_41))), 65535U))))));
    /* The assignment inside stores null into g_21; null differs from l_71 (&g_66), so that
       comparison gives 0. */
    if ((g_66 != (((((*g_20) = l_70) == l_71) < (((((p_26 > 0xDE7EBAC3) > 0xCF5E) >= 0x168F1D39) , p_27) > g_43[0][1])) & p_25)))
    { 
        int32_t * l_72;
        int32_t **l_73[2][2];
        int32_t **l_74;
        int i, j;
        l_72 = &g_66;
        l_73[0][0] = &g_21;
        l_73[0][1] = &g_21;
        l_73[1][0] = &g_21;
        l_73[1][1] = &g_21;
        l_74 = &l_71;
        (*l_74) = l_72;
    }
    else
    { 
        uint8_t *l_75;
        l_75 = &g_43[0][1];
        (*l_71) &= (p_26 , (((l_75 != &p_26) , ((void*)0 == &g_21)) < g_43[0][1]));
        /* Runs exactly once and leaves g_12 at 1, which main checksums. */
        for (g_12 = 0; (g_12 <= 0); g_12 += 1)
        { 
            uint16_t l_76;
            int32_t l_82;
            l_76 = 8U;
            l_82 = 0;
            (*l_71) = l_76;
            (*l_71) &= p_29;
            (*l_71) ^= 0x636BC847;
            /* Also a single pass. Before it, g_66 took l_76's 8, masked by p_29 and XORed with
               0x636BC847, and the loop then resets l_76 to 0. */
            for (l_76 = 0; (l_76 <= 0); l_76 += 1)
            { 
                uint8_t **l_80;
                int32_t l_81;
                int i;
                l_80 = &l_42;
                l_81 = 0x9A1B0F83;
                l_82 ^= ((0x89E4E2CD & (safe_mod_func_uint32_t_u_u(((+(0x507B | 0x5AEB)) > ((l_81 ^= ((void*)0 != l_80)) <= (*l_71))), p_27))) <= 4);
            }
        }
        /* lbl_85 directly follows this branch, so control reaches it either way. */
        if (g_39)
            goto lbl_85;
    }
/* func_44 left g_9 at 0, so whatever shift count g_66 supplies, the next line stores 0 into g_66. */
lbl_85:
    (*l_71) = (safe_rshift_func_uint16_t_u_s((((*g_20) != (*g_20)) , g_9), (*l_71)));
    /* p_29 is l_38 converted to int16_t. A nonzero value returns from inside this branch, and zero
       runs the loop in the else branch. */
    if (p_29)
    { 
        int16_t l_86;
        int32_t *l_104[3];
        uint16_t l_125;
        uint16_t *l_144;
        uint16_t l_146;
        int i;
        l_86 = (-1);
        l_125 = 65535U;
        l_144 = &g_41;
        l_146 = 65532U;
        for (i = 0; i < 3; i++)
            l_104[i] = &g_66;
        /* l_86 is -1, so this branch at once returns g_2, which func_44 cleared. */
        if (l_86)
        { 
            return g_2;
        }
        else
        { 
            uint32_t l_109;
            int16_t l_110;
            int32_t l_116[4][4];
            int32_t l_117;
            int32_t *l_118;
            int i, j;
            l_109 = 0x97E3454E;
            l_110 = 0xAA74;
            l_116[0][0] = 0xF30D379E;
            l_116[0][1] = 0x235E97BC;
            l_116[0][2] = 0x235E97BC;
            l_116[0][3] = 0xF30D379E;
            l_116[1][0] = 0x235E97BC;
            l_116[1][1] = 0xF30D379E;
            l_116[1][2] = 0x235E97BC;
            l_116[1][3] = 0x235E97BC;
            l_116[2][0] = 0xF30D379E;
            l_116[2][1] = 0xF30D379E;
            l_116[2][2] = 0xE520ED3B;
            l_116[2][3] = 0x235E97BC;
            l_116[3][0] = 0x235E97BC;
            l_116[3][1] = 0xE520ED3B;
            l_116[3][2] = 0xE520ED3B;
            l_116[3][3] = 0x235E97BC;
            l_117 = 4;
            l_118 = (void*)0;
            if (p_26)
            { 
                int32_t *l_89[1][1];
                int32_t l_90;
                int i, j;
                l_90 = (-1);
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_89[i][j] = &g_2;
                }
                (*l_71) ^= (safe_sub_func_int16_t_s_s((0xC5A1 ^ ((*g_20) != (l_89[0][0] = l_89[0][0]))), (((p_25 = l_90) != 0x71313FE1) <= 2)));
            }
            else
            { 
                uint32_t l_105;
                uint32_t *l_106;
                uint32_t *l_107;
                uint32_t *l_108;
                uint16_t *l_115;
                l_105 = 4294967295U;
                l_106 = (void*)0;
                l_107 = (void*)0;
                /* l_108 aliases g_12 and l_115 aliases g_41, so the assignments below change both
                   globals. */
                l_108 = &g_12;
                l_115 = &g_41;
                (*l_71) = (safe_mod_func_uint32_t_u_u((safe_mod_func_uint16_t_u_u((((((*l_108) = (safe_add_func_uint32_t_u_u((((safe_mod_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((*l_71), 8)), g_101[0][0])) != (safe_div_func_int16_t_s_s((l_104[1] != l_104[2]), 9))) , 4294967289U), l_105))) , (*l_71)) > g_2) == g_41), l_109)), 0xB015C768));
                l_117 ^= (l_109 | (l_116[3][2] = (p_25 > (((l_110 , (safe_mod_func_int16_t_s_s((g_12 >= (safe_rshift_func_uint16_t_u_s(((*l_115) = (p_26 , l_110)), l_110))), l_109))) ^ (*l_71)) || 0))));
                l_118 = p_28;
                l_132 &= ((safe_sub_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u(((((*l_115)--) >= l_125) <= (g_126 = ((*l_71) < g_2))), (safe_mul_func_uint16_t_u_u((((*l_48) ^= (l_109 ^ ((safe_lshift_func_uint16_t_u_s(g_9, 7)) , p_26))) , 0xBB2B), l_131[3][1])))), p_27)) == l_105);
            }
            (*g_20) = &l_117;
        }
        (*l_71) &= ((safe_add_func_int32_t_s_s((safe_unary_minus_func_int32_t_s(p_25)), (safe_mod_func_int16_t_s_s(((((safe_add_func_uint16_t_u_u(((*l_144) = ((safe_div_func_uint16_t_u_u(0x2F3C, (safe_rshift_func_int16_t_s_s(p_29, 0)))) , 0xC482)), ((l_145 != (void*)0) ^ 0x2BF1))) != g_126) , 0x8413) && 9), g_101[0][0])))) == l_146);
    }
    else
    { 
        int32_t l_160[4][3];
        int32_t l_209;
        uint32_t l_212;
        uint16_t l_213;
        int i, j;
        l_160[0][0] = 0xE4515CB4;
        l_160[0][1] = 0xE4515CB4;
        l_160[0][2] = 0xE4515CB4;
        l_160[1][0] = 0x70C1D372;
        l_160[1][1] = 0x70C1D372;
        l_160[1][2] = 0x70C1D372;
        l_160[2][0] = 0xE4515CB4;
        l_160[2][1] = 0xE4515CB4;
        l_160[2][2] = 0xE4515CB4;
        l_160[3][0] = 0x70C1D372;
        l_160[3][1] = 0x70C1D372;
        l_160[3][2] = 0x70C1D372;
        l_209 = 0x474E044E;
        l_212 = 4294967289U;
        l_213 = 0x34F4;
        /* p_25 starts at 0 against the test p_25 >= 32, so the body is skipped and p_25 stays 0
           for the code below. */
        for (p_25 = 0; (p_25 >= 32); p_25 = safe_add_func_int32_t_s_s(p_25, 3))
        { 
            uint32_t l_177[3];
            uint8_t l_183;
            int32_t l_185;
            int i;
            l_183 = 0x37;
            l_185 = (-8);
            for (i = 0; i < 3; i++)
                l_177[i] = 0U;
            for (g_66 = 5; (g_66 < 1); g_66 = safe_sub_func_uint16_t_u_u(g_66, 6))
            { 
                uint16_t l_161[2][3];
                uint16_t *l_174;
                uint16_t *l_184;
                int i, j;
                l_174 = &l_161[1][1];
                l_184 = &g_41;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_161[i][j] = 65529U;
                }
                (*l_145) ^= ((safe_sub_func_int32_t_s_s((safe_sub_func_uint16_t_u_u((!65535U), p_26)), (&p_26 == &p_26))) && (safe_mod_func_uint16_t_u_u(((safe_div_func_uint16_t_u_u((0x1505 < l_160[3][1]), p_25)) <= l_161[1][1]), l_160[3][1])));
                l_185 ^= (safe_rshift_func_uint16_t_u_s((safe_unary_minus_func_int32_t_s((safe_unary_minus_func_int16_t_s(((safe_add_func_int32_t_s_s((~((safe_lshift_func_uint16_t_u_u((+0xEA2D), 3)) , (safe_div_func_uint16_t_u_u((--(*l_174)), ((l_177[0] && (safe_sub_func_uint32_t_u_u(((safe_sub_func_int32_t_s_s(((0x9D29 > ((*l_184) = (((safe_unary_minus_func_uint16_t_u(l_183)) && l_183) , p_25))) < g_101[0][0]), (-2))) <= l_160[0][2]), 0x6A6A2F96))) & g_101[0][0]))))), g_2)) > 0x4EC9))))), 7));
                if ((*l_145))
                    continue;
            }
            (*g_20) = (void*)0;
        }
        (*l_145) = (((((void*)0 != &g_9) != (g_43[0][3] , ((safe_rshift_func_uint16_t_u_u((safe_div_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u(((safe_sub_func_int32_t_s_s((((0x9B34ADFA > g_43[0][1]) & 0x287A3C92) <= 6), g_101[0][0])) > p_26), 0x8E1D098C)) > p_26), p_26)), g_43[0][1])) , 0x9DE1E5EA))) | g_39) , 0x5006F50C);
        /* Fifteen passes, p_29 from -14 down to -28; the continue statements only move on to the
           next value. */
        for (p_29 = (-14); (p_29 != (-29)); --p_29)
        { 
            uint16_t *l_208[2];
            uint8_t l_210;
            int32_t l_214;
            int32_t l_216;
            int32_t l_217;
            int32_t l_218;
            int16_t l_219[2][4];
            int32_t **l_236;
            uint32_t *l_237;
            int i, j;
            l_210 = 0x3B;
            l_214 = 0xBDD47E45;
            l_216 = 1;
            l_217 = (-2);
            l_218 = (-1);
            l_219[0][0] = 0;
            l_219[0][1] = 0xDAA8;
            l_219[0][2] = 0;
            l_219[0][3] = 0xDAA8;
            l_219[1][0] = 0;
            l_219[1][1] = 0xDAA8;
            l_219[1][2] = 0;
            l_219[1][3] = 0xDAA8;
            l_236 = &g_21;
            l_237 = &l_212;
            for (i = 0; i < 2; i++)
                l_208[i] = &g_41;
            /* The test has the form (x && -1) > 6U, a 0-or-1 value compared with 6, so it is false
               and the else branch runs. Its side effects still occur on each pass: g_126 becomes 1
               while g_63 is null, g_2 is XORed with it, and l_209 and g_211 are updated. */
            if ((((((g_211 |= ((safe_div_func_int32_t_s_s((((safe_mul_func_int16_t_s_s((((((0x32E68C3B > ((((~(safe_lshift_func_int16_t_s_s((((+((l_209 ^= ((((g_2 ^= ((*l_145) = ((g_63 = g_63) == (void*)0))) & ((safe_sub_func_int16_t_s_s(p_29, (safe_mul_func_int16_t_s_s((((*l_71) >= 0xCDE9C46E) && 4294967295U), 65529U)))) | 0x56DCA7D6)) != l_160[3][1]) != 0U)) != g_66)) <= l_160[1][0]) <= p_29), 5))) > l_210) || p_27) , 4U)) ^ l_210) != g_66) == p_25) != l_160[3][1]), g_9)) , (void*)0) == (void*)0), g_41)) <= (*l_71))) | p_25) <= l_212) && (-1)) > 6U))
            { 
                int32_t *l_215[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_215[i] = &l_160[3][1];
                (*l_145) ^= l_213;
                if (p_26)
                    continue;
                g_221--;
                if (l_209)
                    goto lbl_85;
            }
            else
            { 
                int32_t **l_224;
                uint32_t *l_229[3];
                uint8_t ***l_233;
                int32_t l_234[1][3];
                int i, j;
                l_224 = &l_70;
                l_233 = &g_63;
                l_234[0][0] = 0x5F229590;
                l_234[0][1] = 0x5F229590;
                l_234[0][2] = 0x5F229590;
                for (i = 0; i < 3; i++)
                    l_229[i] = &l_212;
                (*l_145) ^= (l_224 != ((+(~((safe_lshift_func_int16_t_s_u((((++p_25) || (65535U == (l_160[0][0] = ((l_232 == ((void*)0 == l_233)) != g_39)))) , g_211), g_220)) , l_160[3][1]))) , &p_28));
                (*l_71) ^= l_234[0][2];
            }
            (*l_236) = l_235;
            /* Writes 0xD7 to all four g_43 entries, leaving g_49 at 4 and l_212 at 1. */
            for (l_212 = 0; l_212 < 1; l_212 += 1)
            {
                for (g_49 = 0; g_49 < 4; g_49 += 1)
                {
                    g_43[l_212][g_49] = 0xD7;
                }
            }
            /* -9 | x is never 0, so this branch always runs; the XOR leaves l_212 = 1 ^ g_12. */
            if (((-9) | ((*l_237) ^= g_12)))
            { 
                /* g_41 receives a < result, 0 or 1, and l_209 becomes 1 because 0x609D is nonzero. */
                l_209 = ((g_41 = (((safe_add_func_int16_t_s_s((-3), g_43[0][1])) | p_27) < (safe_unary_minus_func_int32_t_s(((0U >= ((((safe_sub_func_uint16_t_u_u(g_126, p_27)) >= p_29) ^ p_27) >= (-1))) && p_29))))) || 0x609D);
                if (p_27)
                    continue;
            }
            else
            { 
                uint16_t l_243;
                l_243 = 9U;
                l_243++;
            }
        }
        (*g_20) = (*g_20);
    }
    /* g_220 still holds the 1 from kx_set_globals. */
    return g_220;
}



/* Called once, from func_24, with p_45 the 0-or-1 result of ||. The even value func_1 left in g_2,
   ANDed with 0 or 1, clears it. The loop sets g_9 to 0 and skips its body since 0 > 14 is false,
   and g_63 is returned unchanged. */
static uint8_t ** func_44(int32_t  p_45)
{ 
    int32_t *l_56;
    uint8_t *l_68;
    uint8_t **l_67[4];
    int i;
    /* l_56 aliases g_2, so the two &= below change the global. */
    l_56 = &g_2;
    l_68 = &g_43[0][3];
    l_67[0] = (void*)0;
    l_67[1] = (void*)0;
    l_67[2] = (void*)0;
    l_67[3] = (void*)0;
    (*l_56) &= p_45;
    (*l_56) &= 0x76463A47;
    for (g_9 = 0; (g_9 > 14); g_9 = safe_add_func_uint16_t_u_u(g_9, 3))
    { 
        uint16_t l_64;
        int32_t *l_65;
        l_64 = 65534U;
        l_65 = &g_66;
        (*l_65) ^= ((*l_56) = (safe_div_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u(g_2, (g_63 == (l_64 , g_63)))), 0x206F6EC3)));
    }
    return g_63;
}





/* Gives every global its starting value; calling it again resets them. It does not touch crc32_tab
   or crc32_context. */
static void kx_set_globals(void)
{
    g_2 = 0x2C03342E;
    g_9 = 0xCCCDDD1D;
    g_12 = 0x084BC9C3;
    g_21 = (void*)0;
    /* g_20 is bound to g_21 here for the whole run. */
    g_20 = &g_21;
    g_39 = 4;
    g_41 = 0U;
    g_43[0][0] = 0x1E;
    g_43[0][1] = 0x1E;
    g_43[0][2] = 0x1E;
    g_43[0][3] = 0x1E;
    g_49 = (-7);
    g_63 = (void*)0;
    g_66 = 1;
    g_101[0][0] = 0xD738A40F;
    g_101[0][1] = 0xD738A40F;
    g_101[0][2] = 0xD738A40F;
    g_101[0][3] = 0xD738A40F;
    g_126 = 8;
    g_211 = 65528U;
    g_220 = 1;
    g_221 = 65535U;
    g_261 = 8U;
    g_294 = 0x68CA8C21;
    g_310 = 0xE152159D;
    g_325 = 0xCCBC9E5E;
    g_326 = 4;
    g_327 = 0x3BE8F815;
    g_335 = 0U;
    g_356 = 1;
    g_357 = 4294967293U;
    g_370 = 0x55DD;
    g_395 = 4294967295U;
    /* g_41 is reachable through g_426 and through each g_425 entry. */
    g_426 = &g_41;
    g_425[0][0] = &g_426;
    g_425[1][0] = &g_426;
    g_425[2][0] = &g_426;
    g_425[3][0] = &g_426;
    g_436 = 0xE0BD70E0;
    g_438 = 0x21;
    g_456 = 0x88BC8206;
}

/* The order matters: globals first, then stdout, then the CRC table and register, then the
   computation, and last the checksum over the globals in a fixed sequence, since a CRC depends on
   byte order. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero means no index lines are printed, so only the checksum line appears. */
    print_hash_value = 0;
    platform_main_begin();
    /* Also resets crc32_context, so it must come before the first transparent_crc. */
    crc32_gentab();
    /* The return value is not checksummed; only func_1's effect on the globals counts. */
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    /* g_43 and g_101 entries are folded row by row, with j running from 0 to 3. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_43[i][j], "g_43[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_101[i][j], "g_101[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_126, "g_126", print_hash_value);
    transparent_crc(g_211, "g_211", print_hash_value);
    transparent_crc(g_220, "g_220", print_hash_value);
    transparent_crc(g_221, "g_221", print_hash_value);
    transparent_crc(g_261, "g_261", print_hash_value);
    transparent_crc(g_294, "g_294", print_hash_value);
    transparent_crc(g_310, "g_310", print_hash_value);
    transparent_crc(g_325, "g_325", print_hash_value);
    transparent_crc(g_326, "g_326", print_hash_value);
    transparent_crc(g_327, "g_327", print_hash_value);
    transparent_crc(g_335, "g_335", print_hash_value);
    transparent_crc(g_356, "g_356", print_hash_value);
    transparent_crc(g_357, "g_357", print_hash_value);
    transparent_crc(g_370, "g_370", print_hash_value);
    transparent_crc(g_395, "g_395", print_hash_value);
    transparent_crc(g_436, "g_436", print_hash_value);
    transparent_crc(g_438, "g_438", print_hash_value);
    transparent_crc(g_456, "g_456", print_hash_value);
    /* Inverting the register completes the standard CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
