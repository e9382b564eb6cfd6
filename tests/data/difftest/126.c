/* csmith seed 126, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Sends one character over the AVR's first USART. It spins until the UDRE0 flag in UCSR0A reports
   that the transmit data register is empty, then writes the byte to UDR0. It returns 0, so the
   stdio layer sees every write as successful. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream whose put routine is kx_putc. platform_main_begin points stdout at it,
   so printf output goes to the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Outside AVR builds, the fixed-width names are defined directly on the base C types. Their widths
   therefore follow the host compiler's char, int and long, not the stdint.h definitions used on
   AVR. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds the CRC register value for each of the 256 byte values. crc32_gentab must fill it before
   crc32_byte reads from it. */
uint32_t crc32_tab[256];
/* The running CRC register, shared by crc32_byte and main. crc32_gentab resets it to all ones, and
   main inverts it once more when it prints the result. */
uint32_t crc32_context;

/* Builds the table for the reflected CRC-32 polynomial 0xEDB88320. Each byte value is shifted
   right eight times, and the polynomial is XORed in whenever a 1 bit falls off. Example: i = 128
   shifts through 0x40 down to 0x01 with no XOR, then the eighth step drops that 1 bit, so
   crc32_tab[128] = 0xEDB88320. For i = 0 the entry stays 0. */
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
    /* Because the register starts at all ones, leading zero bytes still change the result. Calling
       this function again restarts the checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

/* Folds one byte into the register. The low 8 bits of (register XOR byte) index the table, and
   that entry is XORed with the register shifted right by 8. Example: register 0xFFFFFFFF and byte
   0xFF give index 0, table entry 0, and a new register of 0x00FFFFFF. */
void crc32_byte(uint8_t b)
{
    /* The mask clears everything above bit 23 after the shift. This keeps the register within 32
       bits even where uint32_t is wider than that. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the four low bytes of val into the checksum, least significant first. Because it uses
   shifts, a value gives the same byte sequence on any host byte order. A narrower value converted
   to uint32_t still adds four bytes: the upper bytes are 0x00 when the value is non-negative and
   0xFF when it is a negative signed value. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, enables the USART transmitter and redirects stdout to kx_out. It must run before the
   first printf for the text to reach the serial port. On other builds it does nothing, and stdout
   stays the host's. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. On AVR it then clears the global interrupt flag and puts the
   core into sleep mode instead of going back to main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Signed 16-bit add that returns si1 unchanged instead of overflowing. The limit test runs before
   the add, comparing si1 against 32767 - si2 or -32768 - si2. Example: 32000 + 1000 fails, since
   32000 > 31767, and returns 32000. 100 + -50 returns 50, because operands of different sign are
   not tested. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Applies the same rule to 32-bit values: a sum past the long limits leaves si1 as the result.
   Operands of mixed sign skip the test, since their sum cannot leave the range. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned adds do no check. The sum wraps when it is converted back to the return type; for a
   16-bit uint16_t, 65535 + 2 gives 1. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor returns si1, and so does -32768 / -1, the one quotient that does not fit.
   Example: 7 / 0 gives 7. 7 / 2 gives 3 and -7 / 2 gives -3, because C division truncates toward
   zero. */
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

/* Unsigned division needs only the zero-divisor guard, so 10 / 0 returns 10. */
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

/* Shifts a signed value left only when the result stays representable. A negative left, a count
   outside 0..15, or a left larger than 32767 >> right each return left unchanged. Example: 5 << 13
   is refused because 32767 >> 13 is 3, while 3 << 13 gives 24576. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Uses the same guard with an unsigned count, so only the upper bound on right is checked. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Refuses counts outside 0..15 and any left above 65535 >> right, so no bits leave the 16-bit
   range. Example: 1 << 11 passes (65535 >> 11 is 31) and gives 2048, while 40 << 11 returns 40. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast keeps the shift in unsigned arithmetic, whatever width int has. */
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Modulo uses the same guards as division. Otherwise C's remainder takes the sign of si1, so -7 %
   3 is -1 and 7 % -3 is 1. */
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

/* Before multiplying, checks each sign combination against the matching limit divided by one
   operand, and returns si1 when the product would leave -32768..32767. Example: 200 * 200 returns
   200, because 32767 / 200 is 163. 200 * -200 returns 200, because -200 < -32768 / 200 = -163. 100
   * -300 passes and gives -30000. */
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

/* Both operands are widened to unsigned int before the multiply, and the product is cut to the
   uint16_t width on return. Where that width is 16 bits, 0x100 * 0x100 gives 0. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Refusing a negative left means the result never depends on how the compiler shifts sign bits;
   counts outside 0..15 also return left. Example: 100 >> 3 gives 12, while -100 >> 3 returns -100. */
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

/* A subtraction can overflow only when si2's sign pushes si1 past a limit. So the test compares
   si1 with 32767 + si2 when si2 is negative, and with -32768 + si2 when si2 is positive. Example:
   -32000 - 1000 is refused, since -32000 < -31768, and returns -32000. */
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

/* Unsigned subtraction wraps: where uint16_t is 16 bits, 3 - 5 gives 65534. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* The most negative long has no positive counterpart, so that one value comes back as it is; every
   other si is negated. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps: for a 32-bit uint32_t, 3 becomes 4294967293. func_7 applies it to l_402
   = 3. */
uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* The g_ globals hold the program's state. kx_set_globals gives them their starting values, func_1
   and the functions it calls update them, and main folds the integer ones into the checksum. */
static int32_t g_2[4];
static int32_t g_6;
static uint16_t g_23;
static uint32_t g_25;
static uint16_t g_37[1];
static int32_t g_46;
static uint32_t g_60[1];
static uint32_t g_66;
static int16_t g_69;
static int32_t g_87;
static uint16_t g_93[1];
static uint16_t g_110;
/* These pointers are not part of the checksum. kx_set_globals starts all three as null, and
   func_1, func_7 and func_28 store addresses of locals or globals into the first one. */
static int32_t *g_121[1][3];
static uint32_t **g_138;
static uint8_t g_208;
static uint8_t g_226;
/* After kx_set_globals, g_227 points to g_228, g_228 to g_229, and g_229 to g_60[0]. So *g_229,
   **g_228 and ***g_227 all reach g_60[0]. */
static uint32_t *g_229;
static uint32_t **g_228;
static uint32_t ***g_227;
static uint32_t *g_274[1];
/* g_273 points to g_274[0], which points to g_66. */
static uint32_t **g_273;
static int32_t g_282;
static uint32_t g_298;
static int32_t **g_315;
/* g_314 points to g_315, which starts as null. */
static int32_t ***g_314;
static int32_t g_358;
static uint32_t g_359;
static uint32_t ****g_483;
/* g_482 points to g_483, which starts as null. func_1 only compares g_482 with null. */
static uint32_t ***** g_482;
static int16_t *g_534[4][3];
static int16_t **g_533;
/* g_532 points to g_533, which points into row 1 of g_534. That row holds null pointers, so
   **g_532 is null after kx_set_globals. */
static int16_t ***g_532;
static int16_t g_545[4];
static int16_t g_547;
static uint32_t g_562;
static uint16_t g_600;
static int32_t g_605;



static uint32_t  func_1(void);
static int32_t * func_7(int32_t * p_8, int32_t * p_9);
static int32_t * func_10(uint32_t  p_11, uint32_t  p_12, int32_t  p_13, int32_t * p_14);
static uint32_t  func_28(int32_t * p_29, uint16_t * p_30);




/* Changes the globals that main checksums, and returns the value behind **g_228, which is g_60[0].
   Every local gets its value by assignment before use, so with the same globals each run starts
   from the same state. */
static uint32_t  func_1(void)
{ 
    int32_t l_5[2];
    int32_t *l_398[4];
    int32_t l_486;
    uint32_t l_517;
    uint8_t l_538;
    int16_t *l_556;
    int32_t l_584[3][3];
    int16_t l_606;
    uint32_t l_613;
    int32_t l_614;
    uint8_t l_615[2];
    int16_t l_616;
    int32_t l_617[2];
    int32_t l_618;
    uint16_t *l_619;
    uint16_t *l_620;
    uint8_t l_621;
    uint8_t l_622[2][2];
    int32_t l_623;
    int i, j;
    /* Every entry of l_398 points at g_6. func_7 receives l_398[3] as p_9 and reads g_6 through
       it. The g_226 loop later sets l_398[1] to null. */
    l_398[0] = &g_6;
    l_398[1] = &g_6;
    l_398[2] = &g_6;
    l_398[3] = &g_6;
    l_486 = 0x4B7E8569;
    l_517 = 4294967288U;
    l_538 = 255U;
    l_556 = &g_69;
    l_584[0][0] = 0xEC9ABC7C;
    l_584[0][1] = (-3);
    l_584[0][2] = 0xEC9ABC7C;
    l_584[1][0] = 0x562D61F3;
    l_584[1][1] = 0x562D61F3;
    l_584[1][2] = 0x562D61F3;
    l_584[2][0] = 0xEC9ABC7C;
    l_584[2][1] = (-3);
    l_584[2][2] = 0xEC9ABC7C;
    l_606 = 1;
    l_613 = 0x823A4E5A;
    l_614 = 0xBD174DA7;
    l_616 = 0xF505;
    l_617[0] = 7;
    l_617[1] = 7;
    l_618 = 1;
    l_619 = (void*)0;
    l_620 = &g_37[0];
    l_621 = 249U;
    l_622[0][0] = 1U;
    l_622[0][1] = 1U;
    l_622[1][0] = 1U;
    l_622[1][1] = 1U;
    l_623 = 0x7CCFE374;
    /* The inner loop indexes l_5 with g_6, which it steps only through 1 and 0, so both indexes
       stay inside the two-element array. */
    for (i = 0; i < 2; i++)
        l_5[i] = 0x09EA9831;
    for (i = 0; i < 2; i++)
        l_615[i] = 255U;
    /* g_2[1] is set to 6, which makes the test g_2[1] != 6 false on entry. The body is skipped,
       and the loop's lasting effect is the 6 left in g_2[1], which main folds into the checksum. */
    for (g_2[1] = 6; (g_2[1] != 6); g_2[1]++)
    { 
        int32_t *l_20;
        int32_t l_470;
        int32_t l_484;
        uint16_t l_485;
        int16_t ****l_535;
        int16_t *l_541[4];
        int16_t **l_540;
        int16_t ***l_539;
        uint16_t l_542;
        int16_t *l_543;
        int16_t *l_544;
        int16_t *l_546;
        uint16_t *l_548;
        uint32_t ***l_568;
        uint32_t ****l_567;
        uint32_t l_583;
        int i;
        /* l_20 starts at &g_2[0]. The call chain below replaces it with the pointer that func_7
           returns. */
        l_20 = &g_2[0];
        l_470 = 1;
        l_484 = 0xF5BB7B7C;
        l_485 = 0x51F5;
        l_535 = &g_532;
        l_540 = &l_541[0];
        l_539 = &l_540;
        l_542 = 0xD732;
        l_543 = &g_69;
        l_544 = &g_545[3];
        l_546 = &g_547;
        l_548 = &g_37[0];
        l_568 = &g_138;
        l_567 = &l_568;
        l_583 = 0xCBCEDF20;
        for (i = 0; i < 4; i++)
            l_541[i] = &g_69;
        /* Counts g_6 down from 1 to 0. If the loop runs to its end, g_6 is left at -1, which
           decides the || test after it. */
        for (g_6 = 1; (g_6 >= 0); g_6 -= 1)
        { 
            uint16_t *l_21;
            uint16_t *l_22;
            uint32_t *l_24;
            int32_t l_469;
            int32_t *l_474;
            int16_t l_487;
            uint16_t *l_488;
            int16_t l_519;
            int i;
            l_21 = (void*)0;
            l_22 = &g_23;
            l_24 = &g_25;
            l_469 = 0xED87867F;
            l_474 = &l_469;
            l_487 = 0xF1A4;
            l_488 = &l_485;
            l_519 = 0x824A;
            /* The side effects are in the arguments. l_20 is &g_2[0] or the null pointer from an
               earlier pass, so comparing it with &g_2[1] gives 0. Then 0 / g_6 is 0 for any g_6,
               because a zero divisor also returns the dividend. So g_23 and g_25 both become 0.
               func_10 returns a null pointer, func_7 hands it back, and l_20 becomes null. */
            l_20 = func_7(func_10(((void*)0 == &g_2[3]), ((*l_24) = (safe_lshift_func_uint16_t_u_s(((*l_22) = (safe_div_func_uint16_t_u_u(((((((l_5[g_6] , (!65528U)) == g_6) & g_2[1]) == g_2[3]) , l_20) == &g_2[1]), g_6))), 11))), l_5[g_6], l_20), l_398[3]);
            l_469 ^= l_5[g_6];
            /* If this test passes, l_474 is redirected to l_470 and g_121[0][0] takes l_470's
               address. Otherwise the else block's l_475 is 1, so its break ends the g_6 loop at
               once. */
            if ((l_470 <= (g_358 || ((safe_rshift_func_int16_t_s_s(((g_25 >= g_25) < g_93[0]), g_208)) | l_469))))
            { 
                int32_t **l_473[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_473[i] = (void*)0;
                l_474 = &l_470;
                g_121[0][0] = &l_470;
            }
            else
            { 
                uint32_t l_475;
                l_475 = 1U;
                if (l_475)
                    break;
            }
            /* kx_set_globals sets g_298 to 1, and no statement in these functions writes it, so
               the || is decided by its left side. Its right side, with the stores into g_25, g_23,
               l_485 and l_484, is skipped. The test reduces to comparing (g_93[0]++ + 1) >= 1U
               with *l_474; g_93[0] is still incremented. */
            if ((((safe_add_func_uint16_t_u_u((g_93[0]++), (g_298 || (((*l_24) &= ((safe_add_func_uint16_t_u_u((g_359 > ((*l_488) = ((*l_22) ^= (((void*)0 != g_482) || (((((l_484 ^= (*l_474)) , l_485) && g_60[0]) | l_486) | l_487))))), 0)) == 0xD148)) , (-1))))) >= 1U) > (*l_474)))
            { 
                /* l_518 and l_520 serve only as operands of the long expression below. That
                   expression XORs g_23 and writes l_485 through l_488, then stores its
                   shifted-by-5 result into both l_484 and *l_474. */
                uint8_t l_518[3][4];
                uint16_t l_520[4][3];
                int i, j;
                l_518[0][0] = 0xAB;
                l_518[0][1] = 0xAB;
                l_518[0][2] = 0x45;
                l_518[0][3] = 0xAB;
                l_518[1][0] = 0xAB;
                l_518[1][1] = 1U;
                l_518[1][2] = 1U;
                l_518[1][3] = 0xAB;
                l_518[2][0] = 1U;
                l_518[2][1] = 0xAB;
                l_518[2][2] = 1U;
                l_518[2][3] = 1U;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_520[i][j] = 1U;
                }
                (*l_474) = (l_484 |= (safe_lshift_func_int16_t_s_s(((safe_add_func_int16_t_s_s((safe_add_func_int16_t_s_s((*l_474), (-1))), g_46)) != (safe_mod_func_uint16_t_u_u(((*l_22) ^= (safe_div_func_int16_t_s_s((((safe_sub_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(((((safe_mul_func_uint16_t_u_u(((*l_488) = (((*l_474) , (((safe_lshift_func_int16_t_s_u((((safe_lshift_func_int16_t_s_u((safe_mul_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s((safe_add_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((((*l_474) | g_69) && 0U), (-7))), 3)), 6)) >= (*l_474)), l_517)), g_358)) || g_87) ^ l_518[2][3]), (*l_474))) ^ l_519) <= 0x37AB)) , g_37[0])), g_298)) ^ (-2)) , g_6) < g_60[0]), g_110)), l_520[1][2])) == g_37[0]) < (-1)), 1U))), g_359))), 5)));
            }
            else
            { 
                (*l_474) = (!(*l_474));
            }
        }
        /* The stores into g_69, g_545[3], g_547 and g_37[0] sit to the right of g_6 ||, so they
           happen only when g_6 is 0 here. g_6 is -1 if the inner loop ran to its end, and keeps
           its value if the loop left by break. */
        if (((((safe_mod_func_int16_t_s_s((safe_add_func_int16_t_s_s(0x0F29, (g_6 || ((*l_548) = ((((*l_546) ^= (safe_lshift_func_int16_t_s_s(((safe_lshift_func_int16_t_s_u(((*l_544) = (((safe_div_func_uint32_t_u_u((((*l_543) = ((l_484 <= (((*l_535) = g_532) == ((safe_mul_func_uint16_t_u_u(1U, l_538)) , l_539))) , l_542)) != (-1)), (*g_229))) & g_208) <= (***g_227))), g_23)) && 7U), l_470))) >= 0x337E) == g_25))))), 65535U)) , (***g_227)) , 0x549B8E31) , l_484))
        { 
            int16_t *l_555;
            int32_t l_557[3][1];
            int32_t l_558[2][4];
            int i, j;
            l_555 = &g_69;
            l_558[0][0] = 1;
            l_558[0][1] = 1;
            l_558[0][2] = 0;
            l_558[0][3] = 1;
            l_558[1][0] = 1;
            l_558[1][1] = 7;
            l_558[1][2] = 7;
            l_558[1][3] = 1;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_557[i][j] = (-3);
            }
            /* l_555 and l_556 both point at g_69, so (l_555 != l_556) != -1 is 1 and l_557[0][0]
               becomes 1. Then 1 != 0x0B949E8A gives 1, which is stored in g_69, and l_558[1][1]
               becomes 1 + 7 = 8. */
            l_558[1][1] = (safe_add_func_int16_t_s_s(((*l_543) = (+((l_557[0][0] = (((!g_6) , (safe_mul_func_uint16_t_u_u(((void*)0 != &g_483), g_6))) , ((l_555 != l_556) != (-1)))) != 0x0B949E8A))), l_558[1][1]));
        }
        else
        { 
            uint16_t l_559;
            int32_t l_560;
            int32_t l_561[2][4];
            int i, j;
            l_559 = 0x6A4F;
            l_560 = 0;
            l_561[0][0] = 0xAB69C543;
            l_561[0][1] = 0xAB69C543;
            l_561[0][2] = 0xAB69C543;
            l_561[0][3] = 0xAB69C543;
            l_561[1][0] = 0xAB69C543;
            l_561[1][1] = 0xAB69C543;
            l_561[1][2] = 0xAB69C543;
            l_561[1][3] = 0xAB69C543;
            /* The chained assignment puts 0x6A4F into l_560, then l_470, then l_561[0][3]. */
            l_561[0][3] = (l_470 = (l_560 = l_559));
        }
        /* kx_set_globals sets g_562 to 1 and nothing else writes it, so reaching this test leaves
           the g_2[1] loop. */
        if (g_562)
            break;
        /* The store through l_556 updates g_69 before its value goes through the guarded mod, add
           and shifts. The final result lands in l_584[1][1]. */
        l_584[1][1] = (safe_rshift_func_int16_t_s_s(((safe_rshift_func_uint16_t_u_s(((void*)0 != l_567), (l_484 & (((safe_add_func_int16_t_s_s((safe_mod_func_int16_t_s_s((safe_add_func_int32_t_s_s((safe_mod_func_int16_t_s_s(((*l_556) = ((safe_rshift_func_int16_t_s_u((safe_lshift_func_int16_t_s_u(l_542, 5)), (safe_lshift_func_int16_t_s_u(9, g_2[1])))) == l_542)), 0x8937)), 0U)), l_470)), l_583)) , (*g_229)) <= (*g_229))))) != 0x39B3), l_470));
    }
    /* Makes 34 passes and leaves g_226 at 34 for the checksum. Each pass sets g_121[0][0] and
       l_398[1] to null. */
    for (g_226 = 0; (g_226 != 34); ++g_226)
    { 
        int32_t l_589;
        int32_t l_590;
        int32_t **l_591;
        int32_t **l_592;
        l_589 = 7;
        l_590 = 0x9DF1E749;
        l_591 = &g_121[0][0];
        l_592 = &l_398[1];
        l_590 &= (safe_mod_func_int32_t_s_s(l_589, 0xA24F01BA));
        (*l_592) = ((*l_591) = (void*)0);
    }
    /* l_595 is 247 on every pass, so continue skips the rest of the body and g_600 keeps its
       starting value. The loop makes 30 passes, from -1 up to 28, and leaves g_282 at 29. */
    for (g_282 = (-1); (g_282 != 29); ++g_282)
    { 
        uint8_t l_595;
        int32_t l_596;
        int32_t l_597;
        int32_t l_598;
        int16_t l_599;
        l_595 = 247U;
        l_596 = 0x0BE5E19F;
        l_597 = 0x44AEDD72;
        l_598 = 2;
        l_599 = (-1);
        l_596 |= l_595;
        if (l_595)
            continue;
        l_596 = (-1);
        ++g_600;
    }
    /* 0xF4C3 is nonzero, so the || yields 1 without evaluating its right side, and the g_69 store
       inside it does not happen. Then 1 > l_618 (1) is 0, so g_37[0] becomes 0. Next, 0 || l_621
       (249) is 1, and 1 >= l_622[0][1] (1) is 1. A shift by 0 gives l_623 = 1. */
    l_623 = (safe_lshift_func_int16_t_s_u(((((*l_620) = ((0xF4C3 || (((((g_600 < g_605) > l_606) , (safe_rshift_func_int16_t_s_s((safe_div_func_int16_t_s_s((safe_rshift_func_int16_t_s_u(((*l_556) = l_613), l_614)), 0xE845)), l_615[1]))) | l_616) ^ l_617[1])) > l_618)) || l_621) >= l_622[0][1]), 0));
    /* Reads g_60[0] through the pointer chain; main discards this value. */
    return (**g_228);
}



/* Runs two single-pass loops that reset g_282 and update l_416, l_419 and g_60[0]. It then ANDs
   g_46 with a final comparison and returns p_8 unchanged. It reads g_6 through p_9 and
   dereferences g_228, g_229 and g_314, so those must already be set. */
static int32_t * func_7(int32_t * p_8, int32_t * p_9)
{ 
    uint32_t l_399;
    int16_t l_405;
    uint32_t ***l_423;
    int32_t * *l_438;
    int32_t * ** l_437;
    int32_t l_441;
    int32_t l_443;
    uint8_t l_461;
    uint32_t l_464;
    int32_t *l_467;
    int32_t *l_468;
    l_399 = 0U;
    l_405 = 0xF75F;
    l_423 = &g_138;
    l_438 = &g_121[0][0];
    l_437 = &l_438;
    l_441 = 4;
    l_443 = (-3);
    l_461 = 1U;
    l_464 = 0xAC75DE7F;
    l_467 = (void*)0;
    l_468 = &g_46;
    /* Runs only with g_46 = 0, since the body does not write g_46, and leaves g_46 at 1 before the
       final &= through l_468. */
    for (g_46 = 0; (g_46 <= 0); g_46 += 1)
    { 
        uint32_t l_402;
        int32_t l_415[3][3];
        int32_t l_416;
        int16_t l_419;
        uint32_t ****l_424;
        int16_t *l_439;
        int32_t *l_440[4];
        uint32_t ***l_442;
        int32_t l_444;
        int32_t l_456;
        int i, j;
        l_402 = 3U;
        l_415[0][0] = (-7);
        l_415[0][1] = (-7);
        l_415[0][2] = (-7);
        l_415[1][0] = 0xB6861744;
        l_415[1][1] = 0;
        l_415[1][2] = 0xB6861744;
        l_415[2][0] = (-7);
        l_415[2][1] = (-7);
        l_415[2][2] = (-7);
        l_416 = 4;
        l_419 = (-2);
        l_424 = &l_423;
        l_439 = &l_405;
        l_440[0] = &g_2[0];
        l_440[1] = &g_2[0];
        l_440[2] = &g_2[0];
        l_440[3] = &g_2[0];
        l_442 = (void*)0;
        l_444 = 0x4944E853;
        l_456 = 0;
        /* Runs only with g_110 = 0 and leaves g_110 at 1. Inside, g_60[g_110] is g_60[0], the only
           element. */
        for (g_110 = 0; (g_110 <= 0); g_110 += 1)
        { 
            int32_t *l_400;
            int32_t *l_414[4];
            int16_t *l_422;
            int16_t **l_421[4][4];
            int16_t ***l_420;
            int i, j;
            /* l_400 points at g_282, which the &= with l_399 = 0 below clears to 0. */
            l_400 = &g_282;
            l_414[0] = &g_2[1];
            l_414[1] = &g_2[1];
            l_414[2] = &g_2[1];
            l_414[3] = &g_2[1];
            l_422 = &g_69;
            l_420 = &l_421[0][2];
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 4; j++)
                    l_421[i][j] = &l_422;
            }
            (*l_400) &= l_399;
            /* The comma discards the negation of l_402. l_416 (4) is ANDed with the 0 or 1 from
               the ||, so it becomes 0 either way. l_415[0][0] is stored only when *p_9 (g_6) is 0,
               because the || otherwise stops early. */
            l_416 &= ((safe_unary_minus_func_uint32_t_u(l_402)) , ((*p_9) || (safe_add_func_uint32_t_u_u((l_405 < (safe_mul_func_int16_t_s_s(((((safe_sub_func_int32_t_s_s(((((((((safe_lshift_func_int16_t_s_s(((((*p_9) ^ ((l_415[0][0] = (safe_mod_func_uint16_t_u_u((0x69C4 > g_2[2]), (*l_400)))) ^ 3U)) , 0x5BA0EBD3) <= (**g_228)), 0)) , (***g_227)) , 0xC16E9F44) , l_405) && l_415[0][0]) != g_46) ^ g_110) | 0xE807D02A), l_405)) , 0x5EBCA2F6) >= (**g_228)) && 0xEC54DAA0), 0x4A3B))), 0x32A01F83))));
            /* l_399 is 0, so the guarded division returns its dividend. g_60[0] is stored back
               into itself through ***g_227, and l_419 is XORed with that value. */
            l_419 ^= (safe_div_func_uint32_t_u_u((g_60[g_110] = (***g_227)), l_399));
            (*l_420) = (void*)0;
        }
        /* The comma makes l_442 (null) the right side of the !=, while the store into l_441 and
           the write through l_439 into l_405 still happen. l_423 holds &g_138, so l_443 becomes 1. */
        l_443 = (((*l_424) = l_423) != ((l_405 , ((((l_441 = (safe_lshift_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((safe_sub_func_uint16_t_u_u((((*l_439) = ((safe_mod_func_int16_t_s_s((safe_add_func_int32_t_s_s(l_402, (safe_div_func_int32_t_s_s((l_437 == &l_438), l_402)))), g_60[0])) >= (*p_9))) >= 0x8930), g_110)), l_402)), 0))) ^ 0x3F0DFEAA) , g_358) ^ g_93[0])) , l_442));
        /* l_444 is nonzero, so continue skips the l_402 loop on this pass. */
        if (l_444)
            continue;
        for (l_402 = 0; (l_402 <= 0); l_402 += 1)
        { 
            uint16_t l_449;
            uint32_t l_455;
            int i, j;
            l_449 = 5U;
            l_455 = 0U;
            l_443 ^= (((0xF688 & (((safe_mul_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u(0x38F8, ((*l_439) = (l_449 , (safe_div_func_int32_t_s_s((l_449 != (g_60[l_402] = (((safe_unary_minus_func_int32_t_s((((safe_lshift_func_uint16_t_u_u(0x8BAE, g_93[0])) & l_449) > 4294967295U))) , g_60[0]) & l_455))), 7)))))), g_226)) & g_37[0]) != 0xE5D6)) > l_449) , l_456);
        }
    }
    (*g_314) = (*g_314);
    (*l_468) &= (((((safe_mod_func_uint32_t_u_u(l_461, (*g_229))) != ((safe_lshift_func_uint16_t_u_u(((l_441 = l_464) & (*p_9)), 3)) , ((safe_sub_func_int16_t_s_s(g_208, (-1))) == g_2[1]))) >= (**g_228)) ^ (*p_9)) < (*p_9));
    /* Returns p_8, so func_1 gets back the pointer that func_10 returned. */
    return p_8;
}



/* Sets up locals and returns l_397, which holds a null pointer, so the result does not depend on
   the parameters. Only the evaluation of the arguments at the call site changes state. */
static int32_t * func_10(uint32_t  p_11, uint32_t  p_12, int32_t  p_13, int32_t * p_14)
{ 
    uint16_t *l_35;
    int32_t l_36[2][3];
    int32_t *l_281;
    int32_t l_322;
    int32_t l_325;
    uint32_t l_326[1][3];
    uint32_t ****l_338;
    uint32_t *****l_337;
    uint32_t l_357;
    int32_t l_363;
    uint32_t l_365;
    int32_t l_377;
    uint8_t l_385;
    int32_t *l_396[3];
    int32_t *l_397;
    int i, j;
    l_35 = &g_23;
    l_36[0][0] = 7;
    l_36[0][1] = 7;
    l_36[0][2] = 0xEDDA5659;
    l_36[1][0] = 7;
    l_36[1][1] = 7;
    l_36[1][2] = 0xEDDA5659;
    l_281 = &g_282;
    l_322 = 0xFCDB4EE3;
    l_325 = 0xC6E348D3;
    l_338 = &g_227;
    l_337 = &l_338;
    l_357 = 9U;
    l_363 = 0;
    l_365 = 4294967295U;
    l_377 = 0;
    l_385 = 0U;
    l_397 = (void*)0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_326[i][j] = 0x4F9BF49B;
    }
    for (i = 0; i < 3; i++)
        l_396[i] = &l_325;
    return l_397;
}



/* Updates g_46, g_60[0], g_93[0], g_110 and g_69 along two main branches, several of which return
   early. The normal end points p_29 at g_6 and returns ***g_227, which is g_60[0]. */
static uint32_t  func_28(int32_t * p_29, uint16_t * p_30)
{ 
    uint32_t *l_40[4][4];
    uint32_t **l_41;
    int32_t *l_44;
    int32_t *l_45;
    int32_t l_57;
    uint32_t *l_58;
    uint32_t *l_59;
    int32_t l_143;
    int32_t l_145;
    int32_t l_148;
    int32_t l_150;
    uint8_t l_225;
    int32_t **l_278[2][1];
    uint8_t l_279;
    uint32_t l_280;
    int i, j;
    l_40[0][0] = &g_25;
    l_40[0][1] = &g_25;
    l_40[0][2] = &g_25;
    l_40[0][3] = &g_25;
    l_40[1][0] = &g_25;
    l_40[1][1] = &g_25;
    l_40[1][2] = &g_25;
    l_40[1][3] = &g_25;
    l_40[2][0] = &g_25;
    l_40[2][1] = &g_25;
    l_40[2][2] = &g_25;
    l_40[2][3] = &g_25;
    l_40[3][0] = &g_25;
    l_40[3][1] = &g_25;
    l_40[3][2] = &g_25;
    l_40[3][3] = &g_25;
    l_41 = &l_40[2][0];
    l_44 = (void*)0;
    l_45 = &g_46;
    l_57 = 0xBE33BD0D;
    l_58 = (void*)0;
    l_59 = &g_60[0];
    l_143 = 0x451B5D95;
    l_145 = 5;
    l_148 = 0xD52EC9A0;
    l_150 = (-1);
    l_225 = 249U;
    l_279 = 0xDC;
    l_280 = 0x14C4CC26;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_278[i][j] = &l_45;
    }
    /* The condition stores l_40[3][1] (already &g_25) into l_40[2][0], and copies g_23 into g_46.
       Because of the ||, g_60[0] is written only when g_23 is 0. */
    if ((((g_37[0] == (safe_lshift_func_uint16_t_u_s((p_29 == ((*l_41) = l_40[3][1])), 11))) != ((safe_mod_func_int32_t_s_s((((*l_45) = g_23) || ((safe_rshift_func_uint16_t_u_u((safe_div_func_uint32_t_u_u(((*l_59) = (safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s((((safe_add_func_int16_t_s_s(((0x355901A7 < (-7)) <= g_2[1]), (*l_45))) >= l_57) < 65535U), 0)), 0x0AE4))), g_46)), 12)) != g_23)), g_2[1])) == g_2[1])) <= g_37[0]))
    { 
        uint32_t l_61;
        int32_t l_88;
        int32_t l_92;
        int32_t l_109;
        uint8_t l_125;
        int16_t l_128;
        uint32_t *l_135;
        int32_t l_144;
        int32_t l_146;
        int32_t l_149[2];
        int32_t **l_187;
        int i;
        l_61 = 3U;
        l_88 = 0xF217CF0A;
        l_92 = 0xB7473AC0;
        l_109 = 0x967D4ADD;
        l_125 = 0x0C;
        l_128 = 0x128C;
        l_135 = &g_60[0];
        l_144 = (-1);
        l_146 = 4;
        l_187 = &l_45;
        for (i = 0; i < 2; i++)
            l_149[i] = 0;
        /* l_61 is 3 here, so the branch depends on g_46 alone. */
        if ((l_61 && (*l_45)))
        { 
            int16_t l_65;
            int32_t l_70;
            int32_t *l_71;
            int32_t *l_72;
            int32_t *l_73;
            uint16_t l_74;
            l_65 = 0xC4EE;
            l_70 = 1;
            l_71 = (void*)0;
            l_72 = &l_57;
            l_73 = &g_46;
            l_74 = 1U;
            /* Makes one pass unless g_6 is nonzero, so l_61 ends at 13 or 14. Either way, the 1 ==
               l_61 test two statements later is 0. */
            for (l_61 = 13; (l_61 != 14); l_61++)
            { 
                if (g_6)
                    break;
                l_44 = (void*)0;
            }
            (*l_45) = ((+(g_46 > (g_66 = l_65))) | (1 == l_61));
            /* g_69 becomes 1 when p_30 points at g_37[0] and 0 otherwise. l_70 gets the guarded
               product of that and g_23. */
            l_70 = (safe_mul_func_int16_t_s_s(g_23, (g_69 = (p_30 == &g_37[0]))));
            --l_74;
        }
        else
        { 
            /* g_23 is set to 0, the test 0 != 49 passes, and the body returns l_61 = 3 at once.
               This path therefore leaves g_23 at 0 and does not reach the return after the loop. */
            for (g_23 = 0; (g_23 != 49); g_23++)
            { 
                return l_61;
            }
            return (*l_45);
        }
        if ((((g_46 & l_61) , ((g_60[0] < ((safe_sub_func_int32_t_s_s((safe_add_func_int32_t_s_s(((*l_45) ^ ((safe_div_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u(g_66, l_61)), 0xEE192EF5)) | g_37[0])), l_61)), g_37[0])) > l_61)) && (*l_45))) < g_87))
        { 
            int32_t l_91;
            l_91 = 0;
            /* The comma discards g_87, so only p_29 is compared with &g_66. */
            if (((g_87 , &g_66) == p_29))
            { 
                int32_t *l_89;
                int32_t *l_90[1][3];
                int i, j;
                l_89 = &g_46;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_90[i][j] = &l_57;
                }
                ++g_93[0];
            }
            else
            { 
                int32_t *l_96;
                int32_t *l_97;
                int32_t *l_98;
                int32_t *l_99;
                int32_t *l_100;
                int32_t *l_101;
                int32_t *l_102;
                int32_t *l_103;
                int32_t *l_104;
                int32_t *l_105;
                int32_t *l_106;
                int32_t *l_107;
                int32_t *l_108[3];
                int i;
                l_96 = &g_46;
                l_97 = &l_88;
                l_98 = &l_92;
                l_99 = &l_92;
                l_100 = &l_57;
                l_101 = &l_92;
                l_102 = (void*)0;
                l_103 = &g_46;
                l_104 = &l_92;
                l_105 = (void*)0;
                l_106 = &l_57;
                l_107 = &l_88;
                for (i = 0; i < 3; i++)
                    l_108[i] = &g_46;
                g_110++;
            }
        }
        else
        { 
            uint32_t l_115[4][1];
            int32_t *l_120;
            int32_t **l_124;
            uint32_t *l_137;
            uint32_t **l_136;
            int32_t l_142;
            int32_t l_147;
            int32_t l_151[1][2];
            uint32_t **l_170;
            uint32_t l_185;
            int i, j;
            l_115[0][0] = 4U;
            l_115[1][0] = 4294967295U;
            l_115[2][0] = 4U;
            l_115[3][0] = 4294967295U;
            l_120 = &g_2[1];
            l_124 = &l_44;
            l_137 = &l_61;
            l_136 = &l_137;
            l_142 = 1;
            l_147 = (-10);
            l_170 = &l_58;
            l_185 = 4294967295U;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_151[i][j] = 0xB9C3B6F6;
            }
            /* With l_88 set to 0, the test l_88 == 24 is false on entry, so the body is skipped
               and l_88 stays 0. */
            for (l_88 = 0; (l_88 == 24); ++l_88)
            { 
                if (g_87)
                    break;
                if (g_37[0])
                    continue;
            }
            /* The comma operator makes g_46 take g_69 after the left side is evaluated. */
            g_46 = (((0x9866F533 & ((l_115[3][0] || (g_25 <= 0x1697)) < (safe_lshift_func_uint16_t_u_s((safe_rshift_func_uint16_t_u_s(0x7A2F, g_23)), 6)))) && g_37[0]) , g_69);
            g_121[0][0] = l_120;
            /* The comma operators make l_61 decide the branch. On this path l_61 is 13 or 14, and
               the earlier operands still set l_44 to null through l_124. */
            if (((((safe_lshift_func_uint16_t_u_s((((((*l_124) = (void*)0) != (void*)0) , (0xD57D2D52 != (((*l_45) , (g_93[0] <= (*l_45))) ^ 1))) < l_125), (*l_120))) , 0x129AC59B) , (*l_120)) , l_61))
            { 
                uint32_t **l_134[1][3];
                uint16_t *l_139;
                int i, j;
                l_139 = &g_93[0];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_134[i][j] = &l_58;
                }
                /* The chained assignment writes the same 0-or-1 comparison result into g_93[0]'s
                   comparison partner, l_92, g_46 and l_88, from right to left; g_60[0] and l_135
                   are set along the way. */
                l_88 = ((*l_45) = (l_92 = (l_125 >= ((*l_139) = ((safe_rshift_func_uint16_t_u_u(l_128, 0)) < (((*l_45) & (safe_lshift_func_uint16_t_u_s((+((((((*l_59) = (safe_add_func_int16_t_s_s(((l_135 = p_29) == &g_60[0]), 0xB586))) && (*l_45)) , l_136) == g_138) , (*l_120))), 13))) == g_37[0]))))));
                (*l_124) = &l_57;
            }
            else
            { 
                int32_t *l_140;
                int32_t *l_141[3][1];
                uint32_t l_152;
                int16_t *l_173;
                int16_t *l_174;
                int16_t *l_184;
                int16_t l_186;
                int i, j;
                l_140 = &l_57;
                l_152 = 0xBC4CB450;
                l_173 = &l_128;
                l_174 = (void*)0;
                l_184 = &g_69;
                l_186 = 0;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_141[i][j] = &l_109;
                }
                l_152--;
                (*l_124) = &l_150;
                (*l_45) = (safe_sub_func_uint32_t_u_u(((*l_59)--), (((*l_140) |= (g_69 = ((~(safe_div_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((safe_lshift_func_int16_t_s_s(0x2D90, ((*l_173) = (safe_mod_func_int32_t_s_s((safe_rshift_func_int16_t_s_u(((((((((void*)0 != l_170) > ((safe_lshift_func_int16_t_s_s(g_93[0], 2)) <= 3U)) & g_87) && l_125) > g_2[1]) >= 0x082C) < g_25), 7)), 0x5341DB1E))))), g_23)), g_37[0]))) ^ 1U))) , 0x47BF4707)));
                (*l_45) = ((((safe_div_func_int32_t_s_s(((((*l_135) ^= (*l_45)) | l_128) ^ (l_185 = ((*l_140) = (safe_sub_func_uint16_t_u_u(((((safe_mul_func_uint16_t_u_u((((**l_124) = ((safe_sub_func_uint16_t_u_u((!((((l_125 || ((((*p_30) && ((*l_184) = g_37[0])) && g_23) < l_146)) || 1) ^ (*l_140)) >= (*l_140))), g_2[3])) < l_92)) != (*l_45)), 0x87B5)) >= l_109) == 0) , (*p_30)), g_87))))), 5)) , (*p_30)) == g_87) && l_186);
            }
        }
        (*l_187) = p_29;
    }
    else
    { 
        uint32_t l_190;
        uint16_t *l_204;
        uint16_t *l_205;
        int32_t *l_206;
        int16_t l_245;
        l_190 = 0x72AF3367;
        l_204 = (void*)0;
        l_205 = &g_93[0];
        l_206 = &l_150;
        l_245 = 4;
        /* The last comma operand is 0x9766197A, so the then block always runs. The earlier
           operands still store into g_93[0], g_46 and l_150. */
        if (((((((safe_mod_func_int32_t_s_s(((*l_206) |= (l_190 , ((*l_45) = ((safe_sub_func_int32_t_s_s((safe_rshift_func_uint16_t_u_s((safe_div_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s((safe_rshift_func_int16_t_s_u((+((((((*l_205) = ((g_93[0] == 0x87DA) && (*l_45))) | ((g_6 < l_190) != l_190)) < (*l_45)) && (*l_45)) >= 0xC9E7)), 4)), 13)), l_190)), g_2[2])), 1)) & l_190)))), g_6)) >= g_2[0]) ^ 0) , (void*)0) == (void*)0) , 0x9766197A))
        { 
            uint8_t *l_207;
            int32_t l_211;
            int32_t l_213;
            l_207 = &g_208;
            l_211 = 0xFC3082FB;
            l_213 = 0;
            (*l_206) |= ((*l_45) = ((l_213 = (4294967292U < (((((*l_207)--) , l_211) == (((((((l_211 && ((+(0x5D43 & (*p_30))) ^ 4294967295U)) , g_37[0]) <= 0xDFD8) <= 0xFCF7) | (*l_45)) < g_46) < g_37[0])) & 8))) < g_25));
            /* g_69 starts at 0, so g_69 >= 14 is false on entry, the body is skipped, and g_69
               stays 0. */
            for (g_69 = 0; (g_69 >= 14); g_69 = safe_add_func_int16_t_s_s(g_69, 1))
            { 
                int32_t l_216;
                int32_t l_224;
                uint32_t ****l_230;
                l_216 = 7;
                l_224 = 0x8D087CFF;
                l_230 = &g_227;
                (*l_206) &= (l_216 >= (safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u(0x3C7D, (safe_div_func_uint32_t_u_u(((-1) || ((!((((g_60[0] > (l_224 = 0x0C56)) , l_225) < g_60[0]) > (*p_30))) , 9)), 0xD6C3F5D8)))), g_226)));
                if (l_213)
                    break;
                (*l_230) = g_227;
                (*l_45) = (safe_sub_func_uint16_t_u_u((*p_30), (safe_lshift_func_int16_t_s_s(0x4E8A, 14))));
            }
        }
        else
        { 
            uint32_t **l_237;
            int32_t l_241;
            int32_t *l_242[1][1];
            int i, j;
            l_237 = &l_59;
            l_241 = 0x84E98FBD;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_242[i][j] = &l_57;
            }
            l_245 &= (safe_div_func_uint16_t_u_u(((**g_227) == ((*l_237) = p_29)), (safe_add_func_int16_t_s_s((+(***g_227)), ((l_57 ^= ((*l_206) = ((*l_45) ^= l_241))) != (((safe_add_func_int32_t_s_s((l_148 ^= l_190), 0x207CD84E)) & 4294967295U) , (**g_228)))))));
            return (**g_228);
        }
        /* Makes 29 passes unless the inner return fires. g_93[0] is pre-incremented on every pass,
           because the ++ sits on the left of the ||. */
        for (l_145 = 0; (l_145 != 29); l_145++)
        { 
            uint8_t l_255;
            int32_t l_277;
            l_255 = 5U;
            l_277 = 0x9C2ECA86;
            (*l_45) ^= ((((+(safe_mod_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(((void*)0 != (*g_228)), (++(*l_205)))), l_255))) <= ((l_255 & (((safe_rshift_func_int16_t_s_s((*l_206), 2)) != (*l_206)) , g_226)) && l_255)) || l_255) , (*l_206));
            (*l_45) = (safe_div_func_uint32_t_u_u(4294967295U, (*l_206)));
            if ((*l_45))
            { 
                int32_t **l_260;
                int32_t **l_261;
                l_260 = &g_121[0][0];
                l_261 = &l_44;
                (*l_261) = ((*l_260) = p_29);
            }
            else
            { 
                int16_t l_262;
                l_262 = 6;
                (*l_206) &= l_262;
            }
            /* *g_227 is g_228, which is non-null, so the left side is 1. Since 1 > 0x43430D16 is
               false, the else block runs, and the assignment still stores 0x43430D16 into g_46. */
            if ((((*g_227) != (void*)0) > ((*l_45) = 0x43430D16)))
            { 
                return l_255;
            }
            else
            { 
                int32_t *l_264[1][1];
                int32_t **l_263;
                int32_t ***l_265;
                int32_t **l_267[4];
                int32_t ***l_266;
                uint32_t ***l_275;
                uint32_t l_276;
                int i, j;
                l_263 = &l_264[0][0];
                l_265 = &l_263;
                l_266 = &l_267[2];
                l_275 = &g_273;
                l_276 = 1U;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_264[i][j] = &g_2[1];
                }
                for (i = 0; i < 4; i++)
                    l_267[i] = (void*)0;
                (*l_266) = ((*l_265) = l_263);
                (**l_265) = p_29;
                /* The right operand of && ends in the comma value 0U, so the && yields 0 whatever
                   its left side is. l_277 is ORed with 0xEACF7F05 - 0. */
                l_277 |= (safe_sub_func_uint32_t_u_u(0xEACF7F05, ((+(safe_sub_func_int32_t_s_s((*l_206), (*l_45)))) && (((g_138 != ((*l_275) = g_273)) != l_276) , 0U))));
                (*l_263) = p_29;
            }
        }
    }
    /* p_29 is redirected to g_6. l_279 takes g_6 reduced modulo 256, and l_280 takes the same
       value. */
    p_29 = &g_6;
    l_280 = (l_279 = (*p_29));
    return (***g_227);
}





/* Gives each g_ global its starting value at run time. It must run before func_1 and before main
   reads any global for the checksum. It does not touch the CRC table or register. */
static void kx_set_globals(void)
{
    g_2[0] = 0xB3AE3556;
    g_2[1] = 0xB3AE3556;
    g_2[2] = 0xB3AE3556;
    g_2[3] = 0xB3AE3556;
    g_6 = 0x9D568D52;
    g_23 = 0x062A;
    g_25 = 1U;
    g_37[0] = 4U;
    g_46 = 0x9B2C3978;
    g_60[0] = 4294967289U;
    g_66 = 4294967292U;
    g_69 = 0;
    g_87 = (-7);
    g_93[0] = 0x626A;
    g_110 = 0x67B6;
    g_121[0][0] = (void*)0;
    g_121[0][1] = (void*)0;
    g_121[0][2] = (void*)0;
    g_138 = (void*)0;
    g_208 = 0x76;
    g_226 = 248U;
    /* The chain is built from the inside out: g_229 points to g_60[0], g_228 to g_229, and g_227
       to g_228. This matches the dereference depths used by func_1, func_7 and func_28. */
    g_229 = &g_60[0];
    g_228 = &g_229;
    g_227 = &g_228;
    g_274[0] = &g_66;
    g_273 = &g_274[0];
    g_282 = 0;
    g_298 = 1U;
    g_315 = (void*)0;
    g_314 = &g_315;
    g_358 = 0x47DF71C4;
    g_359 = 0x3A682E6C;
    g_483 = (void*)0;
    g_482 = &g_483;
    g_534[0][0] = &g_69;
    g_534[0][1] = &g_69;
    g_534[0][2] = &g_69;
    g_534[1][0] = (void*)0;
    g_534[1][1] = (void*)0;
    g_534[1][2] = (void*)0;
    g_534[2][0] = &g_69;
    g_534[2][1] = &g_69;
    g_534[2][2] = &g_69;
    g_534[3][0] = (void*)0;
    g_534[3][1] = (void*)0;
    g_534[3][2] = (void*)0;
    /* g_533 points into row 1 of g_534, whose entries were just set to null. */
    g_533 = &g_534[1][0];
    g_532 = &g_533;
    g_545[0] = (-7);
    g_545[1] = (-7);
    g_545[2] = (-7);
    g_545[3] = (-7);
    g_547 = 0xC53D;
    /* Nonzero, so func_1's break test ends the g_2[1] loop whenever it is reached. */
    g_562 = 1U;
    g_600 = 0x2D70;
    g_605 = 0;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Must come first, because func_1 and the checksum loop both read the globals. */
    kx_set_globals();
    /* Zero, so the index printf calls are skipped and transparent_crc receives 0 as its flag. */
    print_hash_value = 0;
    platform_main_begin();
    /* Fills the table and resets the register; it must run before the first transparent_crc call. */
    crc32_gentab();
    /* The return value is discarded, so only changes to globals reach the checksum. With these
       starting values, g_2[1] ends at 6, g_37[0] at 0, g_226 at 34 and g_282 at 29. */
    func_1();
    /* The globals are folded in a fixed order. Changing that order, or which globals are included,
       changes the printed checksum; pointer globals such as g_121 are not part of it. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_25, "g_25", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_37[i], "g_37[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_46, "g_46", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_60[i], "g_60[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_93[i], "g_93[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_110, "g_110", print_hash_value);
    transparent_crc(g_208, "g_208", print_hash_value);
    transparent_crc(g_226, "g_226", print_hash_value);
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_298, "g_298", print_hash_value);
    transparent_crc(g_358, "g_358", print_hash_value);
    transparent_crc(g_359, "g_359", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_545[i], "g_545[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_547, "g_547", print_hash_value);
    transparent_crc(g_562, "g_562", print_hash_value);
    transparent_crc(g_600, "g_600", print_hash_value);
    transparent_crc(g_605, "g_605", print_hash_value);
    /* The final XOR with all ones inverts the register, as CRC-32 does on output, before the
       checksum is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
