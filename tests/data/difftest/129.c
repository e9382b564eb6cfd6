/* csmith seed 129, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Blocks until the UART data register is empty (UDRE0 set in UCSR0A), then writes one character.
   It reports success for every character, so stdio output never fails here. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only avr-libc stream that routes each character through kx_putc; platform_main_begin
   installs it as stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On builds other than AVR the fixed-width names are plain C types, so their widths follow the
   host compiler's int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for the reflected CRC-32 polynomial; each entry is the remainder for one byte
   value. It is filled by crc32_gentab and read by crc32_byte. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab resets it to all ones, each crc32_byte call updates it, and
   main inverts it once before printing. */
uint32_t crc32_context;

/* Builds every table entry by shifting the byte value right eight times and XORing in the
   polynomial whenever a 1 bit drops out. It must run before any transparent_crc call, because it
   also resets the register. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Worked value: for i = 0x80 the first seven shifts see an even value and reach 1, and the
           eighth XORs in the polynomial, so crc32_tab[128] = 0xEDB88320. */
        crc = i;
        for (j = 8; j > 0; j--) {
            /* When the low bit is 1, the polynomial is XORed in after the shift. Otherwise the
               value is only shifted. */
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Starting from all ones is the usual CRC-32 preset. main undoes it with the final XOR of
       0xFFFFFFFF. */
    crc32_context = 0xFFFFFFFFUL;
}

/* Folds one byte into crc32_context, using the table entry chosen by the low byte of the register
   XOR b. */
void crc32_byte(uint8_t b)
{
    /* The register is shifted right by one byte and masked to 24 bits, so the result stays within
       32 bits even where uint32_t is wider. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the CRC one byte at a time, lowest byte first. The checksum therefore depends on
   both the values and the order of the calls in main. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Only the low 32 bits of val take part. A wider value loses its upper bits, and a negative
       int32_t contributes its two's-complement bytes. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Turns on the UART transmitter so that kx_putc has somewhere to send characters. It must come
       before the first printf. */
    UCSR0B = 1 << TXEN0;
    /* Redirects stdout to the UART stream, so the checksum printf in platform_main_end goes to the
       serial port. */
    stdout = &kx_out;
#endif
}

/* Prints the final checksum and, on AVR, halts the CPU. */
void platform_main_end(uint32_t crc, int flag)
{
    /* %lX expects an unsigned long. On AVR uint32_t is unsigned long, so the checksum prints as
       upper-case hex with no leading zeros. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so no interrupt wakes the CPU and execution stops
       after the print. */
    cli();
    sleep_mode();
#endif
}

/* Signed 16-bit add that returns si1 unchanged instead of overflowing. Example: 30000 + 5000 fails
   the check 30000 > 32767 - 5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The bounds are tested only when both operands share a sign, because operands of opposite
       sign cannot overflow. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned sums wrap modulo the range of the return type and need no guard. This holds for both
   unsigned add helpers and the unsigned subtract helpers. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Signed division returns si1 both for a zero divisor and for the one quotient that does not fit,
   -32768 / -1. The modulo helpers use the same rule. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Example: si1 = -32768, si2 = -1 returns -32768, and si1 = 7, si2 = 0 returns 7. */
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

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Left shift that returns left unchanged whenever the shifted value would be negative or exceed
   32767. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative values, negative counts and counts of 16 or more are passed through unshifted. */
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Checking left against 32767 >> right rejects overflow before the shift. Example: left =
       5000, right = 3 gives a limit of 4095, so 5000 is returned, while left = 100 gives 800. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Unsigned variant whose limit is 65535 >> right, so a result above 65535 returns left. Example:
   left = 0x9000, right = 1 gives a limit of 0x7FFF, so 0x9000 is returned. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast keeps the shift unsigned, so that left is not promoted to a signed int before
       shifting. */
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

/* Signed 16-bit multiply that returns si1 when the product would leave -32768..32767. Each sign
   combination is checked with a division against the bound it could cross. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        /* Both operands are positive. Example: 200 * 200 has 32767 / 200 = 163 and 200 > 163, so
           200 is returned. */
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* si1 <= 0 here. With both operands non-positive, the product is positive and is bounded
           through 32767 / si1. Example: -200 * -200 has 32767 / -200 = -163 and -200 < -163, so
           -200 is returned. si1 = 0 is excluded from this division. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

/* Unsigned multiply with no range check. The product wraps modulo the return type. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Casting to unsigned int first keeps the multiply from being done in signed int after
       promotion. */
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Right shifts pass negative values, negative counts and counts of 16 or more through unchanged,
   so only non-negative values are shifted. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Example: left = 100, right = 3 gives 12, while left = -8 is returned as -8. */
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

/* Signed subtract that returns si1 when si1 - si2 would leave the 16-bit range. Only a nonzero si2
   can push the difference out of range. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Example: si1 = 30000, si2 = -5000 exceeds 32767 + (-5000) = 27767, so 30000 is returned. */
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

/* Returns the most negative 32-bit value unchanged, because its negation does not fit. Every other
   value is negated. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps. An argument of 1 yields the all-ones value of the return type. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* The globals below carry all of the program's visible state. kx_set_globals gives them their
   starting values, and main folds their final values into the checksum. */
static int32_t g_2;
static int32_t g_6;
static uint32_t g_45;
static int32_t g_63;
static uint32_t g_78[2];
static uint16_t g_80;
static uint32_t g_135;
static int16_t g_169[2][4];
/* Pointer into g_169. Writes through *g_168 change g_169[0][2] as long as it keeps the address
   kx_set_globals gives it. */
static int16_t *g_168;
static uint32_t g_180;
static uint16_t g_195;
/* One-slot pointer table that func_36 repoints at p_37, g_63 or other targets, and that func_24
   points at g_63. */
static int32_t *g_201[1];
static uint16_t *g_230[4][2];
/* Pointer-to-pointer table whose only slot points into the g_230 pointer grid. The code only
   compares it with other addresses. */
static uint16_t **g_229[1];
/* Points at g_135 after kx_set_globals. func_1 reads *g_248, so it must be non-null when func_1
   runs. */
static uint32_t *g_248;
static int32_t g_359;
static uint8_t g_360;
/* Holds the address of g_359. */
static int32_t *g_361[1];
static uint32_t g_394;
static uint32_t g_402;



static int32_t  func_1(void);
static int16_t  func_15(uint8_t  p_16, uint32_t  p_17, uint8_t  p_18, int16_t  p_19, int32_t  p_20);
static int32_t  func_24(int32_t  p_25, uint32_t  p_26, int16_t  p_27);
static uint32_t  func_36(int32_t  p_37, uint32_t  p_38, uint32_t  p_39, uint16_t  p_40, int16_t  p_41);




/* Runs the generated computation on the globals and returns g_402; main ignores the returned
   value. The outer loop uses g_2 itself as its counter, so g_2's final value reaches the checksum. */
static int32_t  func_1(void)
{ 
    uint32_t *l_48[3];
    int32_t l_49;
    uint32_t l_347;
    int32_t l_363;
    uint32_t **l_386;
    int32_t l_387[1][4];
    int16_t l_389;
    uint32_t l_392;
    uint32_t l_409;
    int32_t l_429;
    int32_t *l_430[2];
    uint32_t l_431;
    int32_t l_432;
    int32_t l_433;
    int i, j;
    /* Locals are assigned here rather than initialised at their declarations, so every starting
       value is set at run time. */
    l_49 = 0x37D437F1;
    l_347 = 0x9D5C429B;
    l_363 = (-1);
    l_386 = &g_248;
    l_387[0][0] = 0x61BF8105;
    l_387[0][1] = 0x61BF8105;
    l_387[0][2] = 0x61BF8105;
    l_387[0][3] = 0x61BF8105;
    l_389 = 0x6E70;
    l_392 = 4294967295U;
    l_409 = 0x57B64294;
    l_429 = 0x33753E39;
    l_431 = 0xE64901A2;
    l_432 = (-1);
    l_433 = (-6);
    for (i = 0; i < 3; i++)
        l_48[i] = (void*)0;
    for (i = 0; i < 2; i++)
        l_430[i] = (void*)0;
    /* g_2 starts at 7 and the test 7 <= -27 is false, so control goes straight to the statement
       after the loop, leaving g_2 = 7. Each step would subtract 2 through the 16-bit unsigned
       helper. */
    for (g_2 = 7; (g_2 <= (-27)); g_2 = safe_sub_func_uint16_t_u_u(g_2, 2))
    { 
        int32_t l_5[3][1];
        int32_t l_262;
        int32_t l_377;
        int32_t l_379;
        uint32_t * *l_388;
        uint32_t l_393[3][2];
        int32_t *l_395;
        int16_t *l_420;
        int i, j;
        l_262 = (-9);
        l_377 = (-1);
        l_379 = 5;
        l_388 = &g_248;
        l_393[0][0] = 0x573C7869;
        l_393[0][1] = 0x573C7869;
        l_393[1][0] = 0xA46C8D1F;
        l_393[1][1] = 0x573C7869;
        l_393[2][0] = 0x573C7869;
        l_393[2][1] = 0xA46C8D1F;
        l_395 = &g_359;
        l_420 = &g_169[0][2];
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_5[i][j] = (-3);
        }
        /* A counter that starts at 0 and counts down while it stays non-negative makes exactly one
           pass and leaves g_6 = -1. */
        for (g_6 = 0; (g_6 >= 0); g_6 -= 1)
        { 
            uint32_t *l_44;
            int32_t *l_358[1];
            int32_t **l_362;
            int i, j;
            l_44 = &g_45;
            l_362 = &g_361[0];
            for (i = 0; i < 1; i++)
                l_358[i] = &g_359;
        }
        /* Counts g_135 from 0 up to 17, giving eighteen passes and leaving g_135 = 18. */
        for (g_135 = 0; (g_135 < 18); g_135++)
        { 
            uint8_t l_372[3];
            int i;
            for (i = 0; i < 3; i++)
                l_372[i] = 0x68;
            for (g_6 = 0; (g_6 >= 0); g_6 -= 1)
            { 
                int32_t l_368[2];
                int32_t l_373;
                int32_t *l_374;
                int32_t *l_375;
                int32_t *l_376;
                int32_t *l_378[4];
                int i;
                l_373 = 0xB730C5E3;
                l_374 = (void*)0;
                l_375 = (void*)0;
                l_376 = &l_368[0];
                for (i = 0; i < 2; i++)
                    l_368[i] = 0x91C1858E;
                for (i = 0; i < 4; i++)
                    l_378[i] = &g_359;
                /* The chain is evaluated right to left. The division result feeds the OR into
                   *g_168 (g_169[0][2]), which feeds l_368[0] through l_376, which then feeds l_377
                   and finally l_379. */
                l_379 ^= (l_377 |= ((*l_376) = (safe_add_func_int32_t_s_s(l_368[1], (((((*g_168) |= (l_368[0] == (safe_div_func_int32_t_s_s((l_373 = ((~(l_372[0] , (l_49 ^ l_5[0][0]))) >= 0x1260AC63)), 0x326ED6EA)))) <= 0x71F7) >= l_372[0]) > l_363)))));
            }
        }
        /* The test has side effects. It stores a 0/1 comparison through g_168 and ANDs the value
           at l_395 (g_359 at first) before the branch is chosen. */
        if ((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(((l_386 != (l_387[0][1] , l_388)) , (((*l_395) &= ((l_389 != ((((safe_div_func_int16_t_s_s(((*g_168) = (l_377 <= l_392)), l_379)) , l_393[1][0]) >= (*g_248)) < (*g_248))) , g_394)) & 0xCCBC5A4E)), 5)), l_49)), 1U)))
        { 
            uint16_t l_412[4];
            uint16_t *l_413[1][4];
            int16_t *l_414;
            int32_t *l_415;
            int16_t **l_421[3];
            int32_t l_422[3][4];
            int i, j;
            l_412[0] = 0xCA2B;
            l_412[1] = 0xCA2B;
            l_412[2] = 0xCA2B;
            l_412[3] = 0xCA2B;
            l_413[0][0] = &g_195;
            l_413[0][1] = &g_195;
            l_413[0][2] = &g_195;
            l_413[0][3] = &g_195;
            l_414 = &l_389;
            l_415 = (void*)0;
            l_422[0][0] = 0x80836A69;
            l_422[0][1] = 0x80836A69;
            l_422[0][2] = 0x01D9EA81;
            l_422[0][3] = 0xD1A5969E;
            l_422[1][0] = (-10);
            l_422[1][1] = 0xB40869A8;
            l_422[1][2] = (-10);
            l_422[1][3] = (-10);
            l_422[2][0] = 0xD1A5969E;
            l_422[2][1] = (-10);
            l_422[2][2] = (-10);
            l_422[2][3] = 0xD1A5969E;
            for (i = 0; i < 3; i++)
                l_421[i] = &l_420;
            /* Stores into g_359 via l_395 and into l_389 via l_414. The 16-bit sum with *g_168
               then lands in l_377. */
            l_377 = (safe_add_func_int16_t_s_s((*g_168), ((*l_414) = (safe_sub_func_uint16_t_u_u((!((*l_395) = (+(g_402 == (safe_add_func_int16_t_s_s((((safe_rshift_func_uint16_t_u_s((0x1C62 < (safe_rshift_func_int16_t_s_s(l_409, (safe_div_func_int16_t_s_s((*g_168), l_412[3]))))), (*l_395))) , (void*)0) == &g_248), (*l_395))))))), 0U)))));
            /* Re-points g_168 at g_169[0][2], the same element kx_set_globals chose. The
               comparison is therefore 0 and only the subtract of 0x302C reaches the shift. */
            l_422[2][2] &= (safe_lshift_func_int16_t_s_u((safe_sub_func_uint16_t_u_u(((g_168 = l_420) != &g_169[0][2]), 0x302C)), 0));
            (*l_395) = (*l_395);
        }
        else
        { 
            /* After this branch, the masking at the top of the next pass acts on g_2 instead of
               g_359. */
            l_395 = &g_2;
        }
    }
    /* l_409 is nonzero, so the && always evaluates its right operand, updating l_429 and l_431. It
       also reads *g_248 and *g_168, which point at g_135 and g_169[0][2] after kx_set_globals. */
    l_433 = ((l_409 || l_363) && (((((*g_248) | (l_431 = (((safe_mod_func_int16_t_s_s((0 ^ (safe_rshift_func_uint16_t_u_s((safe_mod_func_int16_t_s_s(((l_429 |= l_387[0][1]) , 0xBD41), l_392)), 3))), 0x77F5)) < l_363) | (-6)))) == 0xC7B32B13) , (*g_168)) & l_432));
    /* g_402 holds all ones from kx_set_globals, and nothing in this function writes it. */
    return g_402;
}



/* Returns p_19 unchanged. Its only other effect is the OR-assignment into g_63. */
static int16_t  func_15(uint8_t  p_16, uint32_t  p_17, uint8_t  p_18, int16_t  p_19, int32_t  p_20)
{ 
    uint8_t l_348[3];
    uint16_t **l_351[4];
    int32_t *l_356;
    int32_t *l_357;
    int i;
    l_356 = (void*)0;
    l_357 = &g_63;
    for (i = 0; i < 3; i++)
        l_348[i] = 255U;
    for (i = 0; i < 4; i++)
        l_351[i] = &g_230[2][0];
    (*l_357) |= ((l_348[0] >= (safe_mod_func_uint16_t_u_u(((l_351[3] == (void*)0) || (((safe_lshift_func_int16_t_s_s((safe_add_func_uint32_t_u_u(p_20, l_348[0])), 11)) == l_348[2]) || l_348[0])), l_348[0]))) > 0xC14E);
    /* In the OR-assignment above, l_348[0] = 255 makes the inner || true, and safe_mod(1, 255) =
       1. Then 255 >= 1 gives 1, and 1 > 0xC14E gives 0, so g_63 |= 0 leaves g_63 unchanged. */
    return p_19;
}



/* Uses g_80 as its outer counter and returns p_27. All writes other than g_80 go to locals or
   through pointers at g_63, g_45, g_78[1] and g_169[0][3]. */
static int32_t  func_24(int32_t  p_25, uint32_t  p_26, int16_t  p_27)
{ 
    int16_t l_275;
    uint32_t l_290;
    uint32_t l_307[4];
    int32_t l_310;
    uint32_t **l_316;
    int32_t l_335;
    int32_t l_336;
    int32_t l_337;
    int32_t l_338;
    int32_t l_339[4][4];
    int16_t l_340;
    uint8_t l_341;
    int32_t *l_346;
    int i, j;
    l_275 = (-10);
    l_290 = 0x92239EE6;
    l_307[0] = 0xB18E9B79;
    l_307[1] = 0xB18E9B79;
    l_307[2] = 0xB18E9B79;
    l_307[3] = 0xB18E9B79;
    l_310 = 1;
    l_316 = (void*)0;
    l_335 = 0xAC507ADD;
    l_336 = (-1);
    l_337 = 1;
    l_338 = 0;
    l_340 = 1;
    l_341 = 252U;
    l_346 = &l_335;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_339[i][j] = 0x908AD092;
    }
    /* Three passes, for g_80 = 17, 18 and 19, leaving g_80 = 20. */
    for (g_80 = 17; (g_80 <= 19); g_80++)
    { 
        uint8_t l_272[2];
        uint8_t l_274[4][1];
        uint16_t l_294;
        int32_t *l_328;
        int32_t *l_329;
        int32_t *l_330;
        int32_t *l_331;
        int32_t *l_332;
        int32_t *l_333[1][2];
        int32_t l_334;
        int i, j;
        l_294 = 0xD99E;
        l_328 = (void*)0;
        l_329 = &l_310;
        l_330 = &g_63;
        l_331 = &l_310;
        l_332 = &g_63;
        l_334 = 0x60A8B19D;
        for (i = 0; i < 2; i++)
            l_272[i] = 0xD8;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_274[i][j] = 8U;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_333[i][j] = &l_310;
        }
        /* p_27 is reset to 0 here on every outer pass, and the test 0 > 28 is false. As a result,
           the value returned at the end is 0. */
        for (p_27 = 0; (p_27 > 28); p_27 = safe_add_func_int32_t_s_s(p_27, 6))
        { 
            uint32_t l_273;
            int32_t l_276;
            int32_t **l_277;
            l_273 = 0xAB9524A2;
            l_276 = 6;
            l_277 = &g_201[0];
            /* l_275 = -10 is a negative shift count, so the helper returns its left operand, the
               0/1 result of the negated comparison. */
            l_276 = (safe_lshift_func_int16_t_s_u((!(((safe_lshift_func_int16_t_s_s((((l_272[0] | g_6) , l_273) | ((3U <= p_26) , l_274[2][0])), 0)) > p_26) > 0xA239EC28)), l_275));
            g_201[0] = &g_63;
            (*l_277) = &g_63;
            /* g_63 is the loop counter and also the index into g_169. Rows 0 and 1 with columns
               g_63 and g_63 + 1 stay inside the 2x4 array. */
            for (g_63 = 0; (g_63 <= 1); g_63 += 1)
            { 
                uint32_t *l_281;
                int32_t *l_291;
                int i, j;
                l_281 = &g_45;
                l_291 = &l_276;
                (*l_291) = (((safe_unary_minus_func_uint32_t_u(0xB9BC0F59)) > ((((*l_281) = (safe_div_func_int32_t_s_s(g_169[g_63][(g_63 + 1)], g_169[g_63][g_63]))) & ((p_25 | (safe_mod_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((((p_26 < l_272[0]) & l_275) , l_290), l_274[0][0])), l_275)), 0x0C8D)), 8))) <= p_26)) , 4)) <= l_272[1]);
                if (p_27)
                    break;
                if ((*l_291))
                    break;
            }
        }
        /* p_26 is reset to 0, and the test 0 > 47 is false, so this loop's body does not run from
           this entry. */
        for (p_26 = 0; (p_26 > 47); p_26 = safe_add_func_int32_t_s_s(p_26, 5))
        { 
            uint16_t l_298;
            int16_t *l_308;
            int16_t *l_309;
            int32_t *l_311;
            int32_t *l_312[3];
            int32_t l_313[1];
            int i;
            l_298 = 65534U;
            l_308 = (void*)0;
            l_309 = &l_275;
            l_311 = &l_310;
            for (i = 0; i < 3; i++)
                l_312[i] = &g_63;
            for (i = 0; i < 1; i++)
                l_313[i] = 0x2BC023DD;
            l_313[0] |= ((*l_311) = (p_25 >= ((l_294 < (!(safe_add_func_int32_t_s_s(l_298, (safe_mul_func_uint16_t_u_u((((((((safe_lshift_func_int16_t_s_u((safe_div_func_int32_t_s_s((l_275 , (((*l_309) = (((safe_mod_func_uint16_t_u_u(((((l_275 < l_298) , p_27) > p_25) , l_307[2]), l_294)) == l_275) , (-2))) | l_298)), p_27)), 10)) ^ p_26) & 0U) , (-2)) != 0xC29F4EE4) == 6) != 0xC958FA76), 0xFDCE)))))) , l_310)));
            /* l_275 steps through the unsigned 32-bit add helper, whose result is stored back into
               the int16_t counter. */
            for (l_275 = (-23); (l_275 < (-6)); l_275 = safe_add_func_uint32_t_u_u(l_275, 3))
            { 
                uint32_t ***l_317;
                uint32_t ***l_318;
                uint32_t ***l_319;
                int16_t *l_322;
                uint8_t l_327;
                l_317 = (void*)0;
                l_318 = (void*)0;
                l_319 = &l_316;
                l_322 = &g_169[0][3];
                l_327 = 0x1C;
                if (l_307[2])
                    break;
                if (l_274[2][0])
                    continue;
                (*l_319) = l_316;
                (*l_311) = ((safe_add_func_uint32_t_u_u(p_27, (((((*l_322) = 0x9837) && (0x291B7205 > p_27)) ^ (safe_rshift_func_int16_t_s_s(((g_78[1] &= ((safe_lshift_func_int16_t_s_u((p_26 & l_327), p_27)) < g_6)) | l_310), 4))) ^ p_25))) > 0x44B4A44A);
            }
        }
        /* Runs once per outer pass, taking l_341 from 252 to 255 after the three passes. */
        l_341++;
    }
    (*l_346) &= (safe_rshift_func_int16_t_s_s(l_307[1], 6));
    /* Returns 0, as set by the inner loop header at its first test. */
    return p_27;
}



/* Writes g_80, g_45, g_135, g_180, g_195, g_248, g_63, g_169 and g_201, depending on the branch.
   The label before the first loop lets later code restart from there. */
static uint32_t  func_36(int32_t  p_37, uint32_t  p_38, uint32_t  p_39, uint16_t  p_40, int16_t  p_41)
{ 
    uint8_t l_56;
    int32_t l_64;
    uint16_t *l_85;
    int16_t l_88[3];
    uint32_t l_133;
    int32_t l_157;
    int32_t *l_199;
    uint32_t l_253;
    int16_t l_254;
    int32_t l_261[1];
    int i;
    l_56 = 3U;
    l_64 = 0x55A5481F;
    l_85 = &g_80;
    l_133 = 0U;
    l_157 = (-6);
    l_199 = &l_157;
    l_253 = 4294967293U;
    l_254 = 0xFA96;
    for (i = 0; i < 3; i++)
        l_88[i] = 4;
    for (i = 0; i < 1; i++)
        l_261[i] = 0;
/* Jumping here re-runs the loop below, whose header resets p_40 to 0. */
lbl_241:
    /* The body runs only while p_40 equals 16. Starting from 0, the test fails at once. */
    for (p_40 = 0; (p_40 == 16); ++p_40)
    { 
        uint8_t l_61[3];
        int32_t *l_62[2][1];
        int i, j;
        l_61[0] = 0U;
        l_61[1] = 0U;
        l_61[2] = 0U;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_62[i][j] = &g_63;
        }
        /* ORs a constant-folded mix of the division results into l_64. Every divisor is l_61[1] =
           0, so each safe division returns its first operand. */
        l_64 |= ((((safe_sub_func_uint32_t_u_u((safe_sub_func_uint16_t_u_u((p_39 || ((l_56 > (5U > g_6)) > (safe_div_func_int32_t_s_s(((safe_div_func_int16_t_s_s(((l_61[1] || p_38) | p_39), l_61[1])) , l_56), l_61[1])))), g_6)), p_39)) == 0x2069719E) , (-8)) ^ 0x25B7);
    }
    /* The condition reads g_2, g_6, g_63 and g_45 but writes no global. */
    if (((((g_2 , (0x2B7283D3 || (((safe_add_func_int16_t_s_s((g_6 | l_56), (safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((safe_add_func_int32_t_s_s(((safe_sub_func_uint32_t_u_u(((l_56 < l_64) == 0x0F07), p_37)) <= l_64), 0U)), p_40)), 6)))) == p_40) != p_40))) && g_63) ^ g_45) != g_63))
    { 
        uint32_t *l_77[4][2];
        uint16_t *l_79;
        int32_t l_84;
        int16_t l_155;
        int32_t *l_202;
        int i, j;
        l_77[0][0] = &g_78[1];
        l_77[0][1] = &g_78[1];
        l_77[1][0] = &g_78[1];
        l_77[1][1] = &g_78[1];
        l_77[2][0] = &g_78[1];
        l_77[2][1] = &g_78[1];
        l_77[3][0] = &g_78[1];
        l_77[3][1] = &g_78[1];
        l_79 = &g_80;
        l_84 = 5;
        l_155 = 6;
        l_202 = &l_157;
        /* Assigns g_6 to both g_45 and p_39 before the multiply, then ANDs the product into g_80
           through l_79. */
        if ((((((p_38 > ((*l_79) &= (safe_mul_func_uint16_t_u_u(l_64, ((p_39 = (g_45 = g_6)) >= 0x19F56C0C))))) < ((safe_lshift_func_int16_t_s_s((!(((void*)0 != l_79) & l_84)), 14)) && g_78[0])) & 1) , g_6) > l_84))
        { 
            int32_t l_86[1];
            int32_t l_106;
            int32_t l_132;
            uint16_t *l_134[2];
            int32_t l_136;
            int32_t *l_194[1];
            int i;
            l_106 = 0x0E8C00D6;
            l_132 = (-1);
            l_136 = 0xB35CAECA;
            for (i = 0; i < 1; i++)
                l_86[i] = 0;
            for (i = 0; i < 2; i++)
                l_134[i] = &g_80;
            for (i = 0; i < 1; i++)
                l_194[i] = &l_86[0];
            /* p_41 indexes g_78, whose two entries match the counter values 0 and 1. */
            for (p_41 = 0; (p_41 <= 1); p_41 += 1)
            { 
                int32_t *l_87;
                uint16_t *l_92[4][3];
                int i, j;
                l_87 = &l_64;
                l_92[0][0] = &g_80;
                l_92[0][1] = &g_80;
                l_92[0][2] = &g_80;
                l_92[1][0] = &g_80;
                l_92[1][1] = &g_80;
                l_92[1][2] = &g_80;
                l_92[2][0] = &g_80;
                l_92[2][1] = &g_80;
                l_92[2][2] = &g_80;
                l_92[3][0] = &g_80;
                l_92[3][1] = &g_80;
                l_92[3][2] = &g_80;
                (*l_87) |= (((&g_80 == ((l_85 == &g_80) , &g_80)) == (l_86[0] = g_78[p_41])) == 0x88FCBDC2);
                /* l_88[2] is still 4 here, so the loop exits after its first statement on the
                   first pass. */
                if (l_88[2])
                    break;
                (*l_87) |= (+(safe_sub_func_int32_t_s_s(l_86[0], (((((void*)0 == l_92[3][1]) || ((l_84 &= (&l_64 == (((safe_add_func_int16_t_s_s((safe_div_func_uint16_t_u_u(((l_92[0][0] != (void*)0) && p_38), g_78[1])), g_6)) , 0xDFF3B7F0) , &p_37))) , l_84)) >= p_39) ^ p_40))));
            }
            /* The result is g_78[1], because of the final comma. The preceding terms still run for
               their side effect on l_106. */
            p_37 = ((g_2 < ((safe_mod_func_uint32_t_u_u(g_63, (safe_rshift_func_int16_t_s_u(((safe_unary_minus_func_uint16_t_u((safe_rshift_func_int16_t_s_s(((l_106 &= (g_80 != (l_86[0] , ((-1) > l_56)))) || l_56), p_40)))) , g_78[1]), g_45)))) , l_84)) , g_78[1]);
            /* Assigns a long helper chain to p_39 and ANDs g_135 along the way. The branch then
               depends on p_39, g_78[0] and p_40. */
            if ((((p_39 = ((safe_sub_func_uint32_t_u_u((safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s((((safe_mul_func_uint16_t_u_u(((safe_unary_minus_func_uint16_t_u(p_37)) == (g_135 &= (safe_rshift_func_uint16_t_u_s(((safe_mul_func_int16_t_s_s(((&g_80 == l_85) <= ((safe_lshift_func_uint16_t_u_u((g_2 == (safe_div_func_uint16_t_u_u(((safe_rshift_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((safe_add_func_int32_t_s_s((((((((l_132 && g_80) ^ 0x64F7) <= l_133) , l_134[1]) == &p_40) && p_40) || p_39), 6)), l_84)), 0)) , l_88[2]), l_88[2]))), 12)) > g_78[0])), p_38)) , g_78[1]), l_84)))), 0)) == p_39) , g_78[1]), l_88[2])), g_45)), l_84)), l_136)) && l_86[0])) || g_78[0]) & p_40))
            { 
                int32_t *l_137;
                uint16_t **l_150;
                int16_t *l_156;
                int32_t *l_158;
                l_137 = &l_86[0];
                l_150 = &l_85;
                l_156 = &l_88[2];
                l_158 = &l_106;
                (*l_137) = (&g_63 == (void*)0);
                (*l_158) |= ((l_157 = (((*l_156) &= (safe_lshift_func_uint16_t_u_s(((safe_add_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((((safe_add_func_int32_t_s_s((safe_sub_func_uint32_t_u_u(((-1) != (safe_sub_func_int16_t_s_s((((*l_150) = &p_40) == &p_40), (safe_mod_func_uint16_t_u_u(p_37, (safe_sub_func_int32_t_s_s((((l_64 = ((8 || (*l_137)) ^ l_155)) < g_2) & g_63), 0xB698699B))))))), 4294967287U)), 0U)) > l_84) < 0x882AC582), 1)), 0x3799)) != p_41), p_37))) || 0x9535)) >= (*l_137));
            }
            else
            { 
                int32_t * l_161;
                int16_t *l_170;
                int32_t *l_171;
                int32_t *l_172;
                int32_t *l_173;
                int32_t *l_174;
                int32_t *l_175;
                int32_t *l_176;
                int32_t *l_177;
                int32_t *l_178;
                int32_t *l_179;
                l_161 = &l_157;
                l_170 = &g_169[1][1];
                l_171 = (void*)0;
                l_172 = &l_84;
                l_173 = (void*)0;
                l_174 = &l_86[0];
                l_175 = (void*)0;
                l_176 = &l_84;
                l_177 = &l_157;
                l_178 = &l_86[0];
                l_179 = &l_86[0];
                (*l_161) &= ((safe_rshift_func_uint16_t_u_s((l_161 != (void*)0), 4)) & ((((((g_78[1] , (0x75F8 ^ (((((*l_170) &= (safe_mod_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u((((g_168 = (((safe_div_func_int16_t_s_s((((void*)0 != &l_106) > 0x6E5E), p_37)) != p_37) , &p_41)) != &p_41) <= 0x04BF6FAE), l_64)) ^ g_80), l_88[2]))) || l_84) & 0xE417FD6A) , 65534U))) == 1) || p_41) != 0x9FA1) <= l_88[2]) == l_155));
                /* Always executed at the end of this branch. It wraps from all ones to 0. */
                g_180++;
            }
            /* The test ANDs a value into g_80 and sets p_37 before the 32-bit division by g_63. A
               zero g_63 leaves the dividend unchanged. */
            if ((safe_sub_func_int16_t_s_s((safe_div_func_uint32_t_u_u((((*l_79) &= ((!(p_37 = ((p_40 ^ ((safe_mul_func_int16_t_s_s(((safe_add_func_uint16_t_u_u(l_84, ((-1) | (safe_div_func_int32_t_s_s((&p_41 != (g_169[1][2] , &g_169[1][2])), 0x1039D6A3))))) & l_84), (*g_168))) ^ 0x1A909BF4)) | g_45))) | g_45)) || l_56), g_63)), 0x7E37)))
            { 
                int32_t **l_198[4][4];
                int32_t l_200;
                int i, j;
                l_198[0][0] = &l_194[0];
                l_198[0][1] = &l_194[0];
                l_198[0][2] = &l_194[0];
                l_198[0][3] = &l_194[0];
                l_198[1][0] = &l_194[0];
                l_198[1][1] = &l_194[0];
                l_198[1][2] = &l_194[0];
                l_198[1][3] = &l_194[0];
                l_198[2][0] = &l_194[0];
                l_198[2][1] = &l_194[0];
                l_198[2][2] = &l_194[0];
                l_198[2][3] = &l_194[0];
                l_198[3][0] = &l_194[0];
                l_198[3][1] = &l_194[0];
                l_198[3][2] = &l_194[0];
                l_198[3][3] = &l_194[0];
                l_200 = (-8);
                /* Wraps from 0 to 0xFFFF on a 16-bit build. */
                g_195--;
                l_194[0] = &p_37;
                l_199 = &g_6;
                l_200 ^= ((void*)0 == &g_6);
            }
            else
            { 
                /* Returns g_169[0][2] converted to uint32_t, so a negative element comes back
                   wrapped. */
                l_202 = g_201[0];
                return g_169[0][2];
            }
        }
        else
        { 
            int32_t l_215[2][3];
            int i, j;
            l_215[0][0] = 0x77956EE4;
            l_215[0][1] = 0x77956EE4;
            l_215[0][2] = 0x77956EE4;
            l_215[1][0] = (-6);
            l_215[1][1] = (-6);
            l_215[1][2] = (-6);
            /* l_199 still points at l_157 here, so p_37 is XORed with l_157 and then masked with
               p_38. */
            p_37 ^= (*l_199);
            p_37 &= p_38;
            /* p_37 starts at -20 and the loop runs only while it equals 8, so the test fails at
               once. */
            for (p_37 = (-20); (p_37 == 8); p_37 = safe_add_func_int16_t_s_s(p_37, 8))
            { 
                int32_t **l_216;
                int32_t l_223;
                int16_t l_224;
                int32_t *l_238;
                l_216 = &g_201[0];
                l_223 = 0x1438A765;
                l_224 = 0;
                l_238 = &l_84;
                (*l_202) = (safe_add_func_int16_t_s_s((&p_40 == (((safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(4, (&p_37 == ((*l_216) = (((safe_lshift_func_int16_t_s_u(l_215[1][1], 8)) < g_80) , (void*)0))))), p_37)), 0)) > 0xE09CB0A7) , (void*)0)), 0x3332));
                (*l_202) ^= (((*l_85) |= (((safe_rshift_func_int16_t_s_s(p_39, ((*g_168) || ((safe_lshift_func_int16_t_s_u((-3), 14)) , (safe_add_func_uint16_t_u_u(l_223, (((*g_168) < p_38) >= 0xE363783E))))))) & g_78[1]) , 0x6EFC)) >= l_224);
                if (l_215[1][2])
                    break;
                l_223 = (((g_45 ^= (((safe_div_func_int32_t_s_s(((*l_199) = (g_78[1] , (((((&l_79 != g_229[0]) > (((*g_168) , (safe_rshift_func_uint16_t_u_u((((*l_238) |= (safe_sub_func_int32_t_s_s((safe_unary_minus_func_int32_t_s((safe_sub_func_uint32_t_u_u(((p_40 , p_37) >= p_37), (*l_199))))), g_195))) > g_180), 1))) != g_78[1])) < p_37) , &p_41) == (void*)0))), 0x7AD8DBD1)) > (*g_168)) >= (-1))) < p_38) , (*l_202));
            }
            /* On the first pass p_40 is 0, so the goto is skipped and the function returns g_6. */
            for (p_40 = 0; (p_40 != 45); p_40 = safe_add_func_uint32_t_u_u(p_40, 3))
            { 
                /* A nonzero p_40 restarts at lbl_241 instead of returning. */
                if (p_40)
                    goto lbl_241;
                return g_6;
            }
        }
    }
    else
    { 
        int32_t **l_242;
        int32_t **l_243;
        l_242 = (void*)0;
        l_243 = &g_201[0];
        /* The second store overwrites this one through l_243, so g_201[0] ends pointing at g_63. */
        g_201[0] = &p_37;
        (*l_243) = &g_63;
        (*l_199) ^= 0x4A5BA704;
        /* Runs exactly once, with g_45 = 0, and leaves g_45 = 1. */
        for (g_45 = 0; (g_45 <= 0); g_45 += 1)
        { 
            /* Runs once with g_63 = 0, leaving g_63 = -1, so g_201[g_63] and g_229[g_63] use index
               0. */
            for (g_63 = 0; (g_63 >= 0); g_63 -= 1)
            { 
                uint32_t *l_247;
                uint32_t **l_246[1];
                int32_t *l_255;
                int32_t *l_256;
                int32_t *l_257[4];
                uint8_t l_258;
                int i;
                l_247 = &l_133;
                l_255 = &l_157;
                l_256 = &l_157;
                l_258 = 254U;
                for (i = 0; i < 1; i++)
                    l_246[i] = &l_247;
                for (i = 0; i < 4; i++)
                    l_257[i] = (void*)0;
                /* Points g_248 at g_201[0], which is g_63. The decrement takes l_133 from 0 to the
                   all-ones value. */
                p_37 = (safe_div_func_uint32_t_u_u(((void*)0 != g_229[g_63]), (((g_248 = g_201[g_63]) != (void*)0) ^ (safe_sub_func_uint32_t_u_u((--(*l_247)), ((g_201[g_63] != &p_39) <= l_253))))));
                /* p_40 is still 0 from the loop header at lbl_241 on this path, so execution
                   continues to the decrement. */
                if (p_40)
                    goto lbl_241;
                l_258--;
            }
        }
    }
    /* l_261[0] is set to 0 and never written afterwards, so this return yields 0. */
    return l_261[0];
}





/* Gives every checksummed global, and the pointers func_1 dereferences, their starting values. It
   must run before func_1 and before the checksum loop in main. */
static void kx_set_globals(void)
{
    g_2 = 0x1824A8C6;
    g_6 = 0x1891F782;
    g_45 = 8U;
    g_63 = 0x34D1CD05;
    g_78[0] = 0x337B27F9;
    g_78[1] = 0x337B27F9;
    g_80 = 8U;
    g_135 = 0U;
    g_169[0][0] = 4;
    g_169[0][1] = 4;
    g_169[0][2] = 4;
    g_169[0][3] = 4;
    g_169[1][0] = 4;
    g_169[1][1] = 4;
    g_169[1][2] = 4;
    g_169[1][3] = 4;
    /* func_1 writes and reads through g_168, so it has to point at a valid element before func_1
       runs. */
    g_168 = &g_169[0][2];
    g_180 = 0x6A3C1A26;
    g_195 = 0x188D;
    g_201[0] = (void*)0;
    g_230[0][0] = &g_80;
    g_230[0][1] = &g_195;
    g_230[1][0] = &g_80;
    g_230[1][1] = &g_80;
    g_230[2][0] = &g_195;
    g_230[2][1] = &g_80;
    g_230[3][0] = &g_80;
    g_230[3][1] = &g_195;
    /* Links the single g_229 slot to the g_230 grid. */
    g_229[0] = &g_230[1][1];
    /* Makes *g_248 read g_135, which starts at 0. */
    g_248 = &g_135;
    g_359 = (-6);
    g_360 = 0xC4;
    g_361[0] = &g_359;
    g_394 = 4294967290U;
    g_402 = 4294967295U;
}

/* Sets up the globals and output, runs func_1, then hashes the final globals in a fixed order and
   prints the result. */
int main (void)
{
    int i, j;
    int print_hash_value;
    /* This comes first so that func_1 sees defined globals. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Must precede the first transparent_crc, because it fills the table and resets crc32_context. */
    crc32_gentab();
    /* Only the globals' final state matters here; the return value is discarded. */
    func_1();
    /* Reordering, adding or removing any transparent_crc call changes the printed checksum. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    /* With print_hash_value 0, the index lines are never printed, and only the values reach the
       CRC. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_78[i], "g_78[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_169[i][j], "g_169[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_180, "g_180", print_hash_value);
    transparent_crc(g_195, "g_195", print_hash_value);
    transparent_crc(g_359, "g_359", print_hash_value);
    transparent_crc(g_360, "g_360", print_hash_value);
    transparent_crc(g_394, "g_394", print_hash_value);
    transparent_crc(g_402, "g_402", print_hash_value);
    /* XORing with 0xFFFFFFFF applies the final CRC-32 inversion before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
