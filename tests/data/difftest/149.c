/* csmith seed 149, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit in UCSR0A reports an empty transmit buffer, then writes the byte
   to UDR0. Returning 0 tells avr-libc stdio that the character was accepted, so printf keeps
   going. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream whose output goes through kx_putc. platform_main_begin installs it as
   stdout, so printf output leaves through the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On builds other than AVR, the fixed-width names map onto the basic types, so their real widths
   are those of the host's char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One CRC-32 remainder per possible byte value. crc32_gentab fills it and crc32_byte indexes it,
   so it must be filled before the first crc32_byte call. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab sets it to all ones, each crc32_byte call folds one byte into
   it, and main XORs it with all ones before printing. */
uint32_t crc32_context;

/* Builds the lookup table and resets the register. main calls it once, before any global is
   hashed, because crc32_byte reads both. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Each table entry is the byte value pushed through eight reflected shift steps with the
       standard CRC-32 polynomial 0xEDB88320. Example: i = 0x80 shifts right seven times with bit 0
       clear to reach 1. The eighth step sees bit 0 set and gives (1 >> 1) ^ 0xEDB88320, so
       crc32_tab[128] = 0xEDB88320. */
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            /* The bit that is about to be shifted out decides whether the polynomial is folded in.
               This is what makes each entry depend on all eight bits of i. */
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* The all-ones start value means leading zero bytes still change the checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low byte of the register XOR the input byte selects a table entry, and the register,
       shifted right by 8, is XORed with it. The mask keeps the top byte zero even where uint32_t
       is wider than 32 bits. Example: register 0xFFFFFFFF and b = 0x7F give index 0x80, entry
       0xEDB88320, and new register 0x00FFFFFF ^ 0xEDB88320 = 0xED477CDF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the four low bytes of val into the checksum, least significant first, so the result does
   not depend on how the machine lays the value out in memory. Signed globals convert to the
   unsigned parameter type by modular arithmetic. For example, -9 contributes bytes F7 FF FF FF
   whatever the width of the unsigned type. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Shifts plus 0xFF masks select bytes by arithmetic, and no more than 32 bits of val are ever
       hashed. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Must run before the first printf. On AVR it enables the UART transmitter and points stdout at
   kx_out; elsewhere it does nothing and stdout is left as the C library set it up. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. %lX matches uint32_t here because uint32_t is unsigned long on
   both sides of the #ifdef. On AVR it then disables interrupts and puts the CPU to sleep instead
   of returning. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave -32768..32767, and the true sum otherwise. Only
   operands of the same sign can overflow, so those are the only cases checked. The limit is
   compared against the other operand before anything is added. Example: 30000 and 5000 give 30000
   > 32767 - 5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule at 32 bits. The minimum is written as -2147483647L - 1L because the literal 2147483648
   does not fit in a long. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition has no overflow check. A sum past the type's maximum wraps when converted to
   the return type. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Division by zero and -32768 / -1 are refused by returning the dividend. The second case matters
   because the quotient 32768 is outside the range being guarded. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* 32-bit version of the same two guards, using the same spelled-out minimum. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* For unsigned operands only a zero divisor needs guarding. Example: 7 / 0 returns 7. */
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

/* Returns left unchanged for a negative value, a negative shift or a shift of 16 or more. It also
   does so when the shifted value would pass 32767, tested as left > 32767 >> right. Example: left
   4096 with right 3 meets the limit 4095 and comes back as 4096, while right 2 (limit 8191) gives
   16384. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same as the signed-count version, except that an unsigned count cannot be negative, so only the
   upper bound on right is tested. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The limit here is 65535 >> right. The cast makes the shift unsigned whatever type uint16_t
   promotes to. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Unsigned count and unsigned value, so only the count bound and the 65535 >> right limit remain.
   Example: 0x8000 << 1 is refused because 0x8000 > 32767. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* The remainder gets the same two guards as the division, because C leaves a % b undefined
   whenever a / b is not representable. */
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

/* Only a zero divisor is guarded, and it returns the dividend. Example: 10 % 0 returns 10. */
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

/* Checks each of the four sign combinations by dividing the limit by one operand, so no product is
   formed until it is known to fit. Example: 200 * 200 meets 32767 / 200 = 163 and returns 200.
   -200 * 200 meets -32768 / 200 = -163, and -200 < -163, so it returns -200. In the
   both-non-positive case, si1 != 0 keeps 32767 / si1 from dividing by zero. */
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

/* Same four-way sign check at 32 bits. Each division uses an operand already known to be nonzero
   in its branch. */
int32_t safe_mul_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 2147483647L / si2) return si1; }
        else { if (si2 < (-2147483647L-1L) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-2147483647L-1L) / si2) return si1; }
        else { if (si1 != 0 && si2 < 2147483647L / si1) return si1; }
    }
    return si1 * si2;
}

/* Both operands are cast to unsigned int so the product is formed in unsigned arithmetic. It is
   then cut down on conversion to the return type. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Refuses negative values and counts outside 0..15, returning left. Right-shifting a negative
   signed value would give an implementation-defined result. */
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

/* Unsigned values shift right safely, so only the count range is checked. */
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

/* Overflow is only possible when the operand signs differ, so each sign of si2 has its own bound.
   Example: 32000 - (-1000) meets 32767 + (-1000) = 31767, and 32000 > 31767, so it returns 32000. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Same two bounds at 32 bits, with the minimum spelled out as in the add and divide helpers. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned subtraction wraps. Example: 0 - 1 becomes the largest value of the return type. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* The negation happens after integer promotion and wraps on conversion back. Example: 1 becomes
   the largest value uint16_t can hold. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








/* Static storage starts at zero, so every pointer global below stays null until kx_set_globals
   runs. main calls that function before anything else reads them. */
static uint16_t g_6;
static int32_t g_12;
static int32_t g_27;
/* Each of the three entries is set to &g_27. func_21 compares entries 1 and 2 against null. */
static int32_t * g_26[3];
static uint32_t g_46;
/* Starts at &g_27, but func_7 and func_21 retarget it several times. A write through *g_74 lands
   wherever it points at that moment. */
static int32_t *g_74;
static uint16_t g_128;
static int16_t *g_134;
/* Points at g_134, which starts null, so *g_133 gives a pointer value that func_21 both reads and
   overwrites. */
static int16_t **g_133;
static int16_t g_143;
static int16_t *g_142;
/* All three entries hold &g_142, and g_142 holds &g_143. */
static int16_t **g_141[3];
static uint16_t *g_185;
/* Two levels above g_6: g_184 holds &g_185 and g_185 holds &g_6, so **g_184 reads g_6. */
static uint16_t **g_184;
static int16_t g_212[2];
/* Targets g_212[1], so each *g_211 update shows up in the checksum entry for g_212[1]. */
static int16_t *g_211;
static uint32_t **g_255;
static uint32_t g_262;
static int16_t g_311;
static int16_t g_316;
static uint32_t g_390;
static uint16_t ***g_410;
static uint16_t * *g_427;
static uint16_t * **g_426;
/* Four-level chain g_425 -> g_426 -> g_427 -> g_185 -> g_6. ****g_425, ***g_426 and **g_427
   therefore all name g_6. */
static uint16_t * ***g_425;
static uint16_t ** *g_429;
/* Every one of the 16 entries holds &g_429, whose target is g_184. func_7 reads entry [3][3]. */
static uint16_t ** **g_428[4][4];
static uint32_t g_458;
static uint16_t g_476;
static uint32_t *g_493;
/* Two-level chain ending at g_390 through g_493. Writing *g_492 retargets g_493, and writing
   **g_492 stores into g_390. */
static uint32_t ** g_492;
static int16_t g_511;
/* Targets g_458. func_1 reads through it for its result. */
static uint32_t *g_701;
static uint8_t g_777;
static uint8_t * g_776;
static int32_t g_784;
static uint8_t g_786;
static uint32_t *g_831;
/* All six entries hold &g_831, which targets g_262. */
static uint32_t **g_830[2][3];
static uint32_t g_970;



static uint32_t  func_1(void);
static int32_t  func_7(uint32_t  p_8, uint16_t  p_9);
static uint32_t  func_19(uint16_t  p_20);
static uint16_t  func_21(int16_t  p_22);




/* Only locals are assigned here, so func_1 changes no global. Its one effect is reading g_458
   through g_701 for the result, which main ignores. The checksum therefore sees the globals as
   kx_set_globals left them. */
static uint32_t  func_1(void)
{ 
    uint16_t l_10;
    int32_t *l_11;
    uint32_t l_411[1][2];
    uint16_t l_412;
    uint32_t *l_673;
    int16_t l_674;
    int16_t ***l_708[1][4];
    uint32_t *l_709[3];
    int32_t *l_726;
    int16_t l_727;
    int32_t *l_733;
    int32_t *l_734;
    int32_t *l_735;
    int32_t *l_736;
    int32_t *l_737;
    int32_t *l_738;
    int32_t *l_739;
    int32_t *l_740;
    int32_t *l_741;
    int32_t *l_742[1][4];
    uint32_t l_743[2][4];
    uint8_t l_763[1][4];
    uint32_t l_785;
    uint8_t l_803;
    int32_t l_826;
    uint8_t l_859;
    int32_t *l_876;
    uint32_t ***l_904;
    int i, j;
    l_10 = 1U;
    l_11 = &g_12;
    l_412 = 0x9A3D;
    l_673 = &g_458;
    l_674 = 0x1F6E;
    l_726 = &g_12;
    l_727 = (-1);
    l_733 = (void*)0;
    l_734 = &g_12;
    l_735 = &g_12;
    l_736 = &g_27;
    l_737 = &g_27;
    l_738 = &g_27;
    l_739 = &g_27;
    l_740 = &g_27;
    l_741 = &g_27;
    l_742[0][0] = &g_27;
    l_742[0][1] = &g_27;
    l_742[0][2] = &g_27;
    l_742[0][3] = &g_27;
    l_743[0][0] = 1U;
    l_743[0][1] = 1U;
    l_743[0][2] = 0x31D1B08D;
    l_743[0][3] = 1U;
    l_743[1][0] = 1U;
    l_743[1][1] = 0x978D8002;
    l_743[1][2] = 0x978D8002;
    l_743[1][3] = 1U;
    l_763[0][0] = 0x1A;
    l_763[0][1] = 0x1A;
    l_763[0][2] = 0x1A;
    l_763[0][3] = 0x1A;
    l_785 = 1U;
    l_803 = 0x1A;
    l_826 = 0x67C13E66;
    l_859 = 0x04;
    l_876 = &g_27;
    l_904 = &g_830[0][2];
    /* Sets both entries of l_411 to 4294967291U. The loop bounds match the declared array sizes
       exactly. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_411[i][j] = 4294967291U;
    }
    /* Every l_708 entry is made to point at g_133. */
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_708[i][j] = &g_133;
    }
    /* All three l_709 entries are set to &g_458, the same object g_701 targets. */
    for (i = 0; i < 3; i++)
        l_709[i] = &g_458;
    /* g_701 is set to &g_458 in kx_set_globals. It is null before that call, so func_1 must not
       run earlier. */
    return (*g_701);
}



static int32_t  func_7(uint32_t  p_8, uint16_t  p_9)
{ 
    uint32_t l_415;
    int16_t l_416;
    int32_t l_438;
    int32_t l_439[4][3];
    int32_t **l_468[4][2];
    int32_t *** l_467;
    uint16_t l_477;
    int16_t **l_481;
    int16_t * l_512;
    uint16_t ***l_524;
    uint16_t l_527[4];
    int32_t l_561[1];
    uint32_t *l_562;
    uint32_t *l_563[1][4];
    uint8_t l_564;
    uint32_t l_607;
    int32_t l_645;
    uint32_t l_646;
    uint32_t l_647;
    uint16_t l_648;
    uint16_t l_670;
    int i, j;
    l_415 = 0x1605F360;
    l_416 = 0xB554;
    l_438 = (-4);
    l_439[0][0] = (-10);
    l_439[0][1] = (-10);
    l_439[0][2] = 0x131B3627;
    l_439[1][0] = (-10);
    l_439[1][1] = (-10);
    l_439[1][2] = 0x131B3627;
    l_439[2][0] = (-10);
    l_439[2][1] = (-10);
    l_439[2][2] = 0x131B3627;
    l_439[3][0] = (-10);
    l_439[3][1] = (-10);
    l_439[3][2] = 0x131B3627;
    l_468[0][0] = &g_74;
    l_468[0][1] = &g_74;
    l_468[1][0] = &g_74;
    l_468[1][1] = &g_74;
    l_468[2][0] = &g_74;
    l_468[2][1] = &g_74;
    l_468[3][0] = &g_74;
    l_468[3][1] = &g_74;
    /* l_468[3][1] holds &g_74, so **l_467 is g_74 itself and ***l_467 is the int32_t g_74
       currently targets. Assigning to **l_467 retargets g_74. */
    l_467 = &l_468[3][1];
    l_477 = 65535U;
    l_481 = (void*)0;
    l_512 = &g_316;
    l_524 = &g_184;
    l_527[0] = 0x1069;
    l_527[1] = 0x1069;
    l_527[2] = 0x1069;
    l_527[3] = 0x1069;
    l_562 = &g_390;
    l_564 = 0U;
    l_607 = 0x33DA46D8;
    l_645 = 9;
    l_646 = 1U;
    l_647 = 0xFE361498;
    l_648 = 0x75C5;
    l_670 = 0x4A42;
    /* Bounds equal the declared sizes, so each element is written exactly once. */
    for (i = 0; i < 1; i++)
        l_561[i] = 0x7E22C89B;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_563[i][j] = (void*)0;
    }
    /* g_390 is the loop counter here, so each pass changes a checksummed global directly. */
    for (g_390 = (-29); (g_390 < 1); g_390++)
    { 
        uint16_t ** **l_430;
        int32_t l_431;
        int16_t *l_432;
        int32_t *l_437;
        int32_t l_440;
        int32_t l_441;
        int32_t l_442;
        int32_t l_443[4][2];
        int16_t *l_459;
        uint16_t ***l_522;
        int i, j;
        /* l_430 is overwritten inside the next condition with g_428[3][3]. */
        l_430 = &g_429;
        l_431 = 0xE6E4EF25;
        l_432 = &g_316;
        l_437 = (void*)0;
        l_440 = 0x96967AC1;
        l_441 = 0xF3E8A27C;
        l_442 = (-6);
        l_443[0][0] = 1;
        l_443[0][1] = 1;
        l_443[1][0] = 1;
        l_443[1][1] = 1;
        l_443[2][0] = 1;
        l_443[2][1] = 1;
        l_443[3][0] = 1;
        l_443[3][1] = 1;
        l_459 = (void*)0;
        l_522 = &g_184;
        /* The test has side effects. *g_211 &= l_415 rewrites g_212[1], and the assignment through
           l_432 stores into g_316 before the final < comparison decides the branch. Comma
           operators inside evaluate and then discard their left side, so only the right-hand
           values reach the comparison. */
        if (((((*g_211) &= l_415) | ((*l_432) = ((p_8 || l_416) , (((((safe_rshift_func_int16_t_s_u(((safe_lshift_func_uint16_t_u_u(((safe_div_func_int32_t_s_s((+((!((g_425 == (l_430 = g_428[3][3])) >= p_8)) == p_9)), l_431)) >= 0xF07D), 11)) >= p_8), 7)) , p_8) > 0x724D) , l_431) && l_415)))) < l_415))
        { 
            int32_t *l_436[1][1];
            int16_t *l_456;
            int16_t *l_457[1];
            int32_t l_471;
            int i, j;
            l_456 = &g_311;
            l_471 = 0;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_436[i][j] = &g_27;
            }
            for (i = 0; i < 1; i++)
                l_457[i] = &l_416;
            /* The body repeats only while l_416 equals 24, and l_416 starts this loop at 12. */
            for (l_416 = 12; (l_416 == 24); ++l_416)
            { 
                int32_t **l_435[2];
                int32_t l_444;
                uint8_t l_445;
                int i;
                l_444 = 3;
                l_445 = 1U;
                for (i = 0; i < 2; i++)
                    l_435[i] = &g_74;
                l_436[0][0] = &l_431;
                if (l_431)
                    continue;
                l_437 = &g_12;
                ++l_445;
            }
            /* Evaluating this test stores into g_46 (from p_9), into g_316 through l_432, into
               g_311 through l_456, and into g_458 through the |=. It also reads g_6 by way of
               ****g_425 and g_143 by way of *g_142. The && and || operators fix the order of these
               steps. */
            if ((l_442 = (((safe_sub_func_uint32_t_u_u(((((g_458 |= ((*l_456) &= ((safe_rshift_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((((*g_211) ^ ((*l_432) = ((safe_div_func_uint32_t_u_u(0xE9B64374, (((l_438 = l_438) != (((g_46 = p_9) || p_9) ^ (****g_425))) , p_8))) & (*g_142)))) <= p_8), 9)), p_8)) != g_143))) && p_8) <= 1U) != l_439[1][1]), p_9)) || (*g_142)) && p_9)))
            { 
                uint16_t l_460[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_460[i] = 65531U;
                /* Compares the null local l_459 with null and ORs the 0 or 1 result into the
                   middle element. */
                l_460[1] |= ((void*)0 != l_459);
            }
            else
            { 
                uint8_t l_472[1];
                uint16_t *l_473;
                uint16_t *l_474;
                uint16_t *l_475;
                uint32_t l_478[2];
                uint32_t *l_480;
                int i;
                l_473 = (void*)0;
                l_474 = &g_128;
                l_475 = &g_476;
                l_480 = &g_458;
                for (i = 0; i < 1; i++)
                    l_472[i] = 0x92;
                for (i = 0; i < 2; i++)
                    l_478[i] = 0xE31FCB66;
                /* Assigning through l_475, l_474 and ***g_426 writes g_476, g_128 and g_6 in the
                   course of building l_478[0]. */
                l_478[0] = (+(p_9 | (((((*l_475) = (((safe_add_func_int16_t_s_s(p_8, (!(((*l_474) = ((safe_sub_func_uint16_t_u_u((l_467 != (void*)0), (((((***g_426) = ((safe_mul_func_uint16_t_u_u((p_9 > l_471), l_472[0])) > p_8)) != 0xA269) | 0x75862950) , p_8))) ^ p_9)) != p_9)))) > l_472[0]) & 0x3574C1A7)) > p_9) && 4294967295U) , l_477)));
                (**l_467) = &g_27;
                (***l_467) ^= (((**g_427) < (((*l_480) = ((!p_8) <= (*g_211))) == ((l_481 != ((safe_mul_func_int16_t_s_s(0x8A7E, (-1))) , (void*)0)) & 0x23D1))) | l_478[1]);
            }
            /* g_46 is unsigned, so -18 is stored as a large value. Each step passes it through the
               16-bit signed adder, and the result is converted back on assignment. */
            for (g_46 = (-18); (g_46 > 2); g_46 = safe_add_func_int16_t_s_s(g_46, 8))
            { 
                int16_t l_486[2][3];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_486[i][j] = 0xEEDA;
                }
                l_486[1][1] ^= p_8;
            }
            /* A nonzero p_9 leaves the outer g_390 loop after one pass of this branch. */
            if (p_9)
                break;
        }
        else
        { 
            uint32_t ***l_491;
            int32_t *l_494;
            l_491 = &g_255;
            l_494 = &l_443[3][1];
            /* Assigning through l_491 stores g_255 back into itself. The divisor is *g_493, which
               is g_390 while g_493 targets it. */
            if (((safe_div_func_int32_t_s_s(((((safe_rshift_func_int16_t_s_s(p_9, ((void*)0 == &g_12))) , ((*l_491) = g_255)) != g_492) || (-1)), (*g_493))) != 0x563E55B3))
            { 
                uint8_t l_495;
                l_495 = 0xC2;
                (**l_467) = l_494;
                (*g_74) = (-1);
                g_74 = l_494;
                l_495++;
            }
            else
            { 
                uint8_t l_498;
                l_498 = 255U;
                l_498++;
            }
            /* l_415 is reset to 0, so the body runs with index 0 and func_7 returns g_212[0] from
               here. */
            for (l_415 = 0; (l_415 <= 1); l_415 += 1)
            { 
                int i;
                return g_212[l_415];
            }
            (*l_494) = ((*l_494) <= (safe_sub_func_int16_t_s_s((((void*)0 == &l_437) & ((*g_211) = ((*l_432) = 0xE61E))), (safe_mod_func_int16_t_s_s((((safe_rshift_func_int16_t_s_s((*l_494), p_9)) == 9U) > p_8), (****g_425))))));
        }
        /* Masks l_441 before the second, data-dependent mask on the next line. */
        l_441 &= 0xF2F179BB;
        l_441 &= (p_8 & ((&l_440 != ((safe_add_func_int32_t_s_s(1, ((safe_mod_func_int32_t_s_s(((g_511 == (l_432 == l_512)) && 0x8BDAC16F), p_9)) | p_9))) , (void*)0)) , 65535U));
        /* The step goes through the int16 adder: 0, 7, 14, 21, 28, 35, 42. That is seven passes
           before 49 fails the test, and each value is stored into the checksummed g_262. */
        for (g_262 = 0; (g_262 <= 42); g_262 = safe_add_func_int16_t_s_s(g_262, 7))
        { 
            uint16_t ***l_523;
            int32_t l_526[2];
            uint32_t *l_550[3][2];
            int32_t l_551[4];
            int i, j;
            l_523 = (void*)0;
            for (i = 0; i < 2; i++)
                l_526[i] = 0xE3C792EF;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_550[i][j] = &g_458;
            }
            for (i = 0; i < 4; i++)
                l_551[i] = (-1);
            /* The p_9 test picks between the two updates of l_526[1]. */
            if (p_9)
            { 
                uint16_t ****l_521[4][1];
                int32_t l_525;
                int i, j;
                l_525 = 0xCDA09E46;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_521[i][j] = &g_410;
                }
                /* Besides l_526[1], this stores into l_442 and points both l_522 and l_523 at
                   g_184. The shift count is the 0-or-1 result of a comparison. */
                l_526[1] = ((safe_mod_func_int32_t_s_s((safe_mod_func_int32_t_s_s((l_442 ^= ((safe_rshift_func_uint16_t_u_s((**g_427), (0U == (((l_523 = (l_522 = &g_184)) == (p_9 , l_524)) ^ p_9)))) & p_8)), (*g_493))), l_525)) ^ 4294967291U);
                /* The two pointer-to-pointer addresses being compared are distinct objects, and
                   the 0 or 1 result is ORed into l_527[3]. */
                l_527[3] |= (((l_525 || (-1)) , &g_429) != &g_410);
            }
            else
            { 
                uint8_t l_540[2][3];
                int32_t l_541;
                int i, j;
                l_540[0][0] = 1U;
                l_540[0][1] = 1U;
                l_540[0][2] = 1U;
                l_540[1][0] = 0x87;
                l_540[1][1] = 0x87;
                l_540[1][2] = 0x87;
                l_541 = 0xE0E9BC08;
                l_526[1] &= p_8;
                /* (**g_427) = p_9 stores p_9 into g_6 through the g_427 -> g_185 chain before the
                   products are formed. */
                l_541 = (safe_sub_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((~(0x5A40 || (safe_mul_func_int16_t_s_s((((**g_427) = p_9) && (((safe_mul_func_uint16_t_u_u(((!0x5091) < p_8), (safe_mul_func_uint16_t_u_u(p_9, l_526[1])))) || l_526[1]) >= l_540[0][2])), (-2))))), p_8)), 0x1514BB7E));
            }
            /* Writes l_551[2] and masks g_212[1] with 4 through g_211 on the way to the new
               l_526[1]. The comma at the end makes the stored value -1. */
            l_526[1] = ((safe_mul_func_uint16_t_u_u((***g_426), ((((safe_mod_func_uint32_t_u_u((safe_sub_func_int32_t_s_s((p_9 != (l_526[1] | ((((l_551[2] = ((safe_div_func_uint16_t_u_u((*g_185), ((*g_211) &= 4))) && 9U)) >= 0x29F8CB4D) , (*g_211)) || 0x2028))), (-1))), l_526[1])) , g_458) , 0x3D163935) != p_8))) , (-1));
        }
    }
    /* The test XORs g_6 into p_9 and makes g_493 target l_562's object (g_390) by assigning
       *g_492. Both changes stay in effect for the rest of func_7. */
    if (((((safe_lshift_func_uint16_t_u_s((safe_rshift_func_int16_t_s_s(((p_9 ^= (*g_185)) < 0x492E), (safe_lshift_func_int16_t_s_u((safe_div_func_int32_t_s_s(((p_8 , ((*g_492) = ((~(p_8 >= (65535U <= l_561[0]))) , l_562))) != l_563[0][0]), 1U)), 3)))), (*g_211))) == l_564) != 6) | p_8))
    { 
        int32_t l_587;
        int32_t l_588[1];
        int32_t l_589;
        uint8_t *l_592;
        int16_t *l_606;
        int i;
        l_587 = 9;
        l_588[0] = (-1);
        l_589 = (-2);
        l_592 = &l_564;
        l_606 = (void*)0;
        /* ++(*g_185) increments g_6, and (**g_492) = ... stores into g_390 through the g_492
           chain. l_587 receives p_8 inside the expression. */
        l_589 |= ((safe_mul_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((((**g_492) = (safe_add_func_uint16_t_u_u((safe_mul_func_int32_t_s_s((safe_rshift_func_uint16_t_u_s((++(*g_185)), 6)), (((safe_sub_func_int32_t_s_s(p_8, 0)) | ((safe_sub_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s(((safe_add_func_int16_t_s_s(1, (l_587 = p_8))) & (-1)), 1)), 3)) && 0x245E62CE), l_588[0])) <= p_8)) >= 0x15E732C7))), p_9))) ^ p_9), p_8)), l_588[0])) <= p_9);
        /* (*l_592)++ increments l_564 through l_592. The comma keeps only the division's
           right-hand operand. */
        l_587 |= (safe_div_func_uint32_t_u_u((((*l_592)++) , ((safe_mod_func_uint32_t_u_u((~(safe_div_func_uint32_t_u_u((0x420B | (((0xFDB3 > (safe_sub_func_int16_t_s_s((((*g_211) ^ (((safe_rshift_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(((void*)0 != l_606), 6)), p_9)) , 0xDEFB) > p_9)) , 0x8723), l_589))) | l_588[0]) <= (*g_142))), p_9))), l_607)) == l_588[0])), p_9));
    }
    else
    { 
        uint32_t l_608;
        int32_t *l_616[3];
        int i;
        l_608 = 0xF7721697;
        /* All three entries start at l_439[3][0]. The inner loop later overwrites l_616[1]. */
        for (i = 0; i < 3; i++)
            l_616[i] = &l_439[3][0];
        l_608++;
        /* Three passes of l_416 times four of the inner loop give twelve updates. Each outer pass
           makes g_74 point at l_438, so the inner writes through ***l_467 land in l_438. */
        for (l_416 = 0; (l_416 <= 2); l_416 += 1)
        { 
            int32_t *l_611;
            l_611 = &l_438;
            (**l_467) = l_611;
            /* p_9 is reused as the loop counter, so once this branch finishes it holds 4. The
               statements after the if/else and the final return see that value. */
            for (p_9 = 0; (p_9 <= 3); p_9 += 1)
            { 
                int i, j;
                (***l_467) = ((safe_lshift_func_int16_t_s_u(0x487A, ((safe_lshift_func_uint16_t_u_s((((l_616[1] = l_611) == &g_12) , (((safe_add_func_uint16_t_u_u((((safe_sub_func_int16_t_s_s((((((safe_mod_func_uint16_t_u_u(p_9, (safe_mul_func_int16_t_s_s(0x5541, (****g_425))))) >= 0x27B388AD) , 4294967295U) , g_143) , (-3)), p_8)) >= p_8) >= (*l_611)), 65530U)) <= (**g_492)) <= 0x5CCC)), p_8)) >= 0))) ^ l_608);
            }
        }
    }
    /* Stores into g_390 through *g_493, XORs 0x26F7 into g_212[1] and writes l_647 along the way.
       l_648 then receives l_647's value, truncated to 16 bits. */
    l_648 = (l_647 = (((safe_add_func_uint16_t_u_u((((safe_div_func_int32_t_s_s((safe_sub_func_uint32_t_u_u(((((safe_lshift_func_uint16_t_u_s(((((*g_493) = ((void*)0 == &l_563[0][1])) , ((*g_211) ^= 0x26F7)) && (((safe_sub_func_uint16_t_u_u((safe_div_func_uint32_t_u_u(((((safe_sub_func_uint16_t_u_u(((((((safe_sub_func_int32_t_s_s(0x6D115A6E, (safe_add_func_int16_t_s_s(((void*)0 == &g_141[2]), p_9)))) | p_9) != l_645) , &g_133) != (void*)0) & p_8), 0xD324)) <= p_9) || p_8) > p_8), p_9)), p_8)) && (**g_492)) & (*g_493))), p_9)) > (***g_426)) == 0U) >= l_646), (-1))), p_9)) > p_8) | (*g_142)), 0xAB7F)) ^ p_8) < p_9));
    /* The counter is g_390 again, so this loop also changes a checksummed global. */
    for (g_390 = (-12); (g_390 <= 10); ++g_390)
    { 
        int32_t *l_651;
        int32_t l_652[1][1];
        int16_t l_653;
        int32_t l_655;
        int i, j;
        l_651 = &l_561[0];
        l_653 = 0x3711;
        l_655 = 0x2B6453AD;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_652[i][j] = 0xABA765B5;
        }
        l_651 = l_651;
        /* 0x408A masks the current value of l_561[0], reached through l_651. */
        if ((0x408A & (*l_651)))
        { 
            int32_t l_654;
            int32_t l_656;
            int32_t l_657;
            int32_t l_658;
            int32_t l_659;
            int32_t l_660;
            int32_t l_661;
            int32_t l_662;
            int32_t l_663;
            int32_t l_664;
            int32_t l_665;
            int32_t l_666;
            int32_t l_667;
            int32_t l_668;
            int32_t l_669[3][3];
            int i, j;
            l_654 = 0xE5FC90F8;
            l_656 = 0x892BA2E9;
            l_657 = 0xB0121563;
            l_658 = 1;
            l_659 = 0xCEB50C0A;
            l_660 = 1;
            l_661 = 0x7D02DF5C;
            l_662 = 1;
            l_663 = 1;
            l_664 = (-1);
            l_665 = 2;
            l_666 = 0x22A081F1;
            l_667 = 0x64B422DD;
            l_668 = 0xAAF1211F;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 3; j++)
                    l_669[i][j] = (-4);
            }
            (**l_467) = &g_12;
            --l_670;
        }
        else
        { 
            (*l_651) &= p_9;
        }
        /* ORs in p_9 & l_561[0] on every pass, whichever branch ran above. */
        l_652[0][0] |= (p_9 & (*l_651));
    }
    /* The result is p_9 after whatever XOR or loop-counter reuse happened above, truncated to the
       int32_t return type. */
    return p_9;
}



static uint32_t  func_19(uint16_t  p_20)
{ 
    uint8_t l_219;
    int32_t *l_220;
    int32_t l_239;
    int32_t l_241;
    int32_t l_242;
    int32_t l_243[4][1];
    uint16_t l_273;
    int16_t ***l_275;
    int32_t l_310[3];
    uint8_t l_355[2];
    uint32_t *l_365;
    int16_t *l_403;
    int32_t l_404[3][1];
    uint32_t l_406[2][1];
    uint16_t * ***l_409[2][2];
    int i, j;
    l_219 = 1U;
    l_220 = &g_27;
    l_239 = (-1);
    l_241 = 0;
    l_242 = 1;
    l_243[0][0] = 1;
    l_243[1][0] = 0x83A5C4C7;
    l_243[2][0] = 1;
    l_243[3][0] = 0x83A5C4C7;
    l_273 = 0xE13F;
    l_275 = &g_133;
    l_365 = &g_46;
    l_403 = &g_316;
    for (i = 0; i < 3; i++)
        l_310[i] = 1;
    for (i = 0; i < 2; i++)
        l_355[i] = 0x24;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_404[i][j] = 0x1D96376F;
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_406[i][j] = 0U;
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_409[i][j] = (void*)0;
    }
    /* l_219 was set to 1 above, so the first branch is chosen here. */
    if (l_219)
    { 
        int32_t **l_221;
        int32_t l_237;
        int32_t l_240[3];
        uint32_t *l_261;
        int i;
        /* l_221 points at l_220, which targets g_27. Writes through **l_221 change g_27 until
           l_220 itself is changed. */
        l_221 = &l_220;
        l_237 = 0x503BB798;
        l_261 = &g_262;
        for (i = 0; i < 3; i++)
            l_240[i] = 0;
        (*l_221) = l_220;
        /* g_128 is unsigned, so -10 becomes its maximum minus 9. The test > 16 holds for ten
           increments, then the counter wraps to 0 and the loop ends with g_128 = 0. */
        for (g_128 = (-10); (g_128 > 16); ++g_128)
        { 
            int32_t l_226;
            int32_t l_238[4];
            int32_t l_245;
            int i;
            l_226 = 0xB090D045;
            l_238[0] = 0xB5D0395F;
            l_238[1] = 0xB5D0395F;
            l_238[2] = 0xB5D0395F;
            l_238[3] = 0xB5D0395F;
            l_245 = (-1);
            /* Counts g_46 from 20 up to 39, but a nonzero p_20 breaks out at once. g_46 is
               therefore left at 20 or 39. */
            for (g_46 = 20; (g_46 != 39); ++g_46)
            { 
                if (p_20)
                    break;
            }
        }
        /* (**l_221) |= p_20 ORs p_20 into g_27 through l_220 before the sums are formed. */
        if ((safe_add_func_uint16_t_u_u((safe_add_func_int32_t_s_s((~(l_261 != l_220)), ((**l_221) |= p_20))), p_20)))
        { 
            for (l_242 = 12; (l_242 >= 21); l_242 = safe_add_func_uint16_t_u_u(l_242, 8))
            { 
                int32_t l_265[1];
                uint32_t *l_266;
                int i;
                l_266 = &g_46;
                for (i = 0; i < 1; i++)
                    l_265[i] = 0xE15D2B62;
                if (p_20)
                    break;
                (*l_220) = (l_265[0] == ((((*l_266) = 4294967288U) <= 3) > ((**l_221) & ((g_212[1] , l_266) == &g_262))));
            }
            (**l_221) ^= (-7);
        }
        else
        { 
            uint8_t l_267[1][4];
            int32_t l_309;
            uint16_t l_312;
            uint32_t *l_314;
            uint32_t **l_313;
            int32_t l_322;
            int32_t l_323;
            int32_t l_324;
            int32_t l_325;
            int32_t l_326;
            uint16_t l_327;
            int i, j;
            l_309 = 0x96A75110;
            l_312 = 0xFEBB;
            l_314 = (void*)0;
            l_313 = &l_314;
            l_322 = 0x4A97B9DA;
            l_323 = (-1);
            l_324 = 0xA779C40D;
            l_325 = 4;
            l_326 = 0x5BC03FF2;
            l_327 = 0U;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 4; j++)
                    l_267[i][j] = 0xE5;
            }
            /* For nonzero p_20 the function returns g_128 here, after decrementing a local. */
            if (p_20)
            { 
                l_267[0][3]--;
                return g_128;
            }
            else
            { 
                int32_t l_272;
                int32_t *l_276[2];
                int32_t l_277;
                int i;
                l_272 = 0xDA65A2AB;
                l_277 = 0xB9CD436E;
                for (i = 0; i < 2; i++)
                    l_276[i] = &l_241;
                (**l_221) = p_20;
                /* (*g_185) = ... stores a 0-or-1 result into g_6. l_277 then ORs in the guarded
                   difference. */
                l_277 |= (safe_sub_func_int32_t_s_s((((((*g_185) = (((*l_220) , l_272) , ((l_273 || (!l_272)) && ((l_275 != (void*)0) == p_20)))) != p_20) && 0xB9CB5576) != p_20), (**l_221)));
            }
            (*l_221) = (*l_221);
            /* The loop repeats only while l_242 < 13, and it starts at 20. */
            for (l_242 = 20; (l_242 < 13); l_242--)
            { 
                uint8_t l_280;
                uint32_t *l_308;
                int16_t *l_315;
                int32_t *l_317;
                int32_t *l_318;
                int32_t *l_319;
                int32_t *l_320;
                int32_t *l_321[3][2];
                int i, j;
                l_280 = 0x3E;
                l_308 = &g_46;
                l_315 = &g_316;
                l_317 = &l_243[2][0];
                l_318 = (void*)0;
                l_319 = &l_310[1];
                l_320 = &g_27;
                l_321[0][0] = &l_239;
                l_321[0][1] = &l_310[1];
                l_321[1][0] = &l_310[1];
                l_321[1][1] = &l_239;
                l_321[2][0] = &l_310[1];
                l_321[2][1] = &l_310[1];
                (*l_221) = (void*)0;
                if (l_280)
                    break;
                (*l_317) |= (((((safe_rshift_func_int16_t_s_u(((*g_211) = (&p_20 == &g_6)), ((safe_mul_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((-2), 6)), (safe_add_func_int32_t_s_s(((safe_rshift_func_int16_t_s_u((((*g_185) > ((*l_315) = ((((((safe_mod_func_int32_t_s_s((((g_311 = (((safe_sub_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u(((((((((safe_add_func_int16_t_s_s((!(safe_mul_func_int16_t_s_s((((*l_308) = (safe_mod_func_int32_t_s_s((safe_mul_func_int16_t_s_s((safe_div_func_int32_t_s_s((l_267[0][0] >= p_20), 0x50C0B7CC)), l_267[0][3])), 1U))) & (-1)), l_309))), 0x1BB6)) > l_280) , l_267[0][0]) , (-10)) <= l_309) <= p_20) , g_143) ^ 4294967295U), p_20)), l_310[1])) > l_280) ^ 0x2CED)) == 0xDB72) == l_312), p_20)) , 0U) , l_313) == (void*)0) > l_280) >= 0x8F26))) == l_312), 13)) , p_20), 0xD77B570D)))) , p_20))) ^ 0x13B1EEC1) <= l_267[0][3]) , l_312) <= 1);
                l_327--;
            }
        }
    }
    else
    { 
        int32_t *l_330;
        int32_t *l_331;
        int32_t *l_332;
        int32_t *l_333;
        int32_t *l_334;
        int32_t *l_335;
        int32_t *l_336;
        int32_t l_337[4][3];
        int32_t *l_338;
        int32_t *l_339;
        int32_t *l_340;
        int32_t *l_341;
        int32_t *l_342;
        int32_t *l_343;
        int32_t *l_344;
        int32_t *l_345;
        int32_t *l_346;
        int32_t *l_347;
        int32_t *l_348;
        int32_t *l_349;
        int32_t *l_350;
        int32_t *l_351;
        int32_t *l_352;
        int32_t *l_353;
        int32_t *l_354[2];
        int i, j;
        l_330 = &l_239;
        l_331 = &l_310[1];
        l_332 = &l_243[2][0];
        l_333 = &l_243[0][0];
        l_334 = &l_241;
        l_335 = &l_243[0][0];
        l_336 = (void*)0;
        l_337[0][0] = 0x3149599D;
        l_337[0][1] = 0x3149599D;
        l_337[0][2] = (-9);
        l_337[1][0] = 0x3198188E;
        l_337[1][1] = (-9);
        l_337[1][2] = (-9);
        l_337[2][0] = (-9);
        l_337[2][1] = 0x0A925850;
        l_337[2][2] = 0x8136DB8E;
        l_337[3][0] = 0x3198188E;
        l_337[3][1] = 0x0A925850;
        l_337[3][2] = 0x3198188E;
        l_338 = &l_239;
        l_339 = (void*)0;
        l_340 = &l_243[0][0];
        l_341 = &l_337[3][1];
        l_342 = (void*)0;
        l_343 = &l_242;
        l_344 = &l_310[0];
        l_345 = &l_310[1];
        l_346 = &l_243[0][0];
        l_347 = &l_239;
        l_348 = &l_241;
        l_349 = &l_239;
        l_350 = (void*)0;
        l_351 = &l_310[1];
        l_352 = &l_337[3][0];
        l_353 = &l_337[1][2];
        for (i = 0; i < 2; i++)
            l_354[i] = (void*)0;
        /* 0x24 becomes 0x23. l_355 is indexed by g_262 in the later loop. */
        --l_355[0];
        for (g_128 = 0; (g_128 >= 13); g_128 = safe_add_func_uint32_t_u_u(g_128, 5))
        { 
            uint8_t l_368;
            int32_t l_369;
            l_368 = 251U;
            l_369 = 0x6B36FB67;
            for (g_6 = 0; (g_6 > 48); ++g_6)
            { 
                uint16_t l_362;
                l_362 = 1U;
                if (l_362)
                    break;
            }
            for (l_241 = 0; (l_241 <= 0); l_241 += 1)
            { 
                int i, j;
                /* With l_241 = 0, row 2 of column 0 is copied into row 0. */
                l_243[l_241][l_241] = l_243[(l_241 + 2)][l_241];
                l_369 ^= ((safe_add_func_uint32_t_u_u((l_351 == (l_365 = l_220)), ((l_243[(l_241 + 1)][l_241] = (((~(!(((void*)0 != &g_185) , (l_368 >= 0xA6D0)))) && 0xBE11) <= 0x8944E070)) != p_20))) & (*l_334));
                if (p_20)
                    break;
            }
        }
    }
    /* l_370 is set to 0x3180 just below. It is nonzero, so the break is taken on the first pass,
       leaving g_316 at 2. */
    for (g_316 = 2; (g_316 >= 0); g_316 -= 1)
    { 
        uint16_t l_370;
        int32_t l_371;
        int32_t *l_372;
        int32_t *l_373;
        int32_t *l_374;
        int32_t *l_375;
        int32_t *l_376;
        int32_t *l_377;
        int32_t l_378[1][3];
        int32_t *l_379;
        int32_t *l_380[3];
        uint8_t l_381;
        int16_t **l_402;
        int32_t l_405[3][2];
        int i, j;
        l_370 = 0x3180;
        l_371 = 0x70C935E6;
        l_372 = &l_310[1];
        l_373 = &l_371;
        l_374 = &l_310[1];
        l_375 = (void*)0;
        l_376 = &l_243[0][0];
        l_377 = &g_27;
        l_379 = &l_310[2];
        l_381 = 9U;
        l_402 = &g_211;
        l_405[0][0] = 0xBF462D1C;
        l_405[0][1] = 0;
        l_405[1][0] = 0;
        l_405[1][1] = 0xBF462D1C;
        l_405[2][0] = 0;
        l_405[2][1] = 0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_378[i][j] = 4;
        }
        for (i = 0; i < 3; i++)
            l_380[i] = &l_310[1];
        if (l_370)
            break;
        --l_381;
        l_377 = &l_310[1];
        /* The body ends in return p_20, so only g_262 = 0 is processed and func_19 returns from
           inside this loop. */
        for (g_262 = 0; (g_262 <= 1); g_262 += 1)
        { 
            uint32_t *l_389;
            int32_t **l_407;
            int32_t ***l_408;
            int i;
            l_389 = &g_390;
            l_407 = &l_373;
            l_408 = &l_407;
            (*l_379) = ((((*l_376) = ((l_405[1][0] = ((l_355[g_262] == (safe_lshift_func_uint16_t_u_u(((!((*l_389) = ((*l_365)--))) , ((safe_lshift_func_int16_t_s_u(((p_20 != (((safe_mul_func_int16_t_s_s((~p_20), (((((safe_div_func_uint32_t_u_u((((safe_mod_func_int16_t_s_s(((((((*g_185) |= 0x4FC8) , (safe_sub_func_int16_t_s_s((*g_142), 0x0110))) , (*g_211)) == 0x6684) ^ 4294967295U), p_20)) , &g_211) != l_402), (*l_374))) >= 0x6E2B) , 1) , l_403) == (void*)0))) > p_20) > 4294967295U)) , l_404[0][0]), 14)) <= 1)), p_20))) && l_355[g_262])) <= l_406[0][0])) != 0x059A844D) ^ (*l_374));
            (*l_408) = l_407;
            return p_20;
        }
    }
    /* Clears g_410 before the fall-through return of l_273, whose value is 0xE13F. */
    g_410 = (void*)0;
    return l_273;
}



static uint16_t  func_21(int16_t  p_22)
{ 
    int16_t l_25;
    int32_t l_31;
    uint8_t l_32;
    uint32_t l_47;
    int32_t l_64;
    int32_t l_65;
    int32_t **l_73[2];
    int32_t *l_75;
    uint16_t l_76[2];
    int32_t l_94;
    uint8_t l_95;
    uint8_t l_122[1][4];
    uint16_t *l_125;
    uint16_t * *l_124;
    int16_t * * l_140;
    int16_t **l_145[1][4];
    uint32_t l_178;
    int i, j;
    l_25 = 0xBB7A;
    l_31 = 0x5CA2589D;
    l_32 = 255U;
    l_47 = 0x87B70D8A;
    l_64 = 0x12237EEB;
    l_65 = 0x745DDB3F;
    l_75 = (void*)0;
    l_94 = 0x4ABD77ED;
    l_95 = 0xB0;
    l_122[0][0] = 0xC6;
    l_122[0][1] = 0xC6;
    l_122[0][2] = 0xC6;
    l_122[0][3] = 0xC6;
    /* l_125 targets l_76[0] and l_124 targets l_125. Both are compared by address further down. */
    l_125 = &l_76[0];
    l_124 = &l_125;
    l_140 = &g_134;
    l_145[0][0] = &g_142;
    l_145[0][1] = &g_142;
    l_145[0][2] = &g_142;
    l_145[0][3] = &g_142;
    l_178 = 0x86BEDBF8;
    for (i = 0; i < 2; i++)
        l_73[i] = (void*)0;
    for (i = 0; i < 2; i++)
        l_76[i] = 0x7AD0;
/* Target of the goto inside the first branch below. Jumping here restarts the p_22 loop, and all
   earlier locals keep their values. */
lbl_139:
    /* p_22 counts down from 0 while above -28, giving up to 28 passes. A normal exit leaves p_22
       at -28. */
    for (p_22 = 0; (p_22 > (-28)); p_22--)
    { 
        int32_t *l_28;
        int32_t *l_29;
        int32_t *l_30[4];
        uint32_t *l_45;
        uint8_t l_48[4];
        int i;
        l_28 = &g_27;
        l_29 = &g_27;
        l_30[0] = &g_27;
        l_30[1] = &g_27;
        l_30[2] = &g_27;
        l_30[3] = &g_27;
        l_45 = &g_46;
        l_48[0] = 0U;
        l_48[1] = 0U;
        l_48[2] = 0U;
        l_48[3] = 0U;
        (*l_28) = ((l_25 , g_26[1]) == (void*)0);
        /* l_32 starts at 255, so the first pass makes it 254. */
        --l_32;
        /* (*l_45) = g_6 copies g_6 into g_46 through l_45 while the test is evaluated. */
        if ((safe_mod_func_int16_t_s_s((safe_div_func_uint32_t_u_u((safe_add_func_int16_t_s_s((safe_div_func_int16_t_s_s(((((*l_45) = g_6) >= (g_26[2] == (void*)0)) ^ (((void*)0 != l_30[0]) , 0xD0F12AFB)), g_27)), l_47)), 0xB3925B97)), l_48[2])))
        { 
            /* -2 stored in the unsigned char l_32 becomes 254, which passes >= 45. With l_47
               nonzero, the break comes before the return. */
            for (l_32 = (-2); (l_32 >= 45); l_32 = safe_add_func_uint16_t_u_u(l_32, 4))
            { 
                if (l_47)
                    break;
                return p_22;
            }
        }
        else
        { 
            uint32_t *l_51;
            int32_t l_52;
            int16_t *l_53[1];
            int32_t l_54;
            int32_t l_57[1][1];
            uint16_t *l_63[2][4];
            uint16_t l_72;
            int i, j;
            l_51 = (void*)0;
            l_52 = 0;
            l_54 = 0x62AFEDDD;
            l_63[0][0] = &g_6;
            l_63[0][1] = &g_6;
            l_63[0][2] = &g_6;
            l_63[0][3] = &g_6;
            l_63[1][0] = &g_6;
            l_63[1][1] = &g_6;
            l_63[1][2] = &g_6;
            l_63[1][3] = &g_6;
            l_72 = 0xA577;
            for (i = 0; i < 1; i++)
                l_53[i] = &l_25;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_57[i][j] = 1;
            }
            /* One chain of assignments sets l_52, l_54, l_57[0], g_27 (through l_29) and l_31. */
            l_31 = ((*l_29) = ((2U >= ((l_54 = (l_52 = ((l_45 != l_51) != l_52))) >= (safe_mul_func_int16_t_s_s((l_57[0][0] = p_22), p_22)))) == p_22));
            /* ++g_6 changes a checksummed global inside the test expression. */
            l_54 = (((((safe_sub_func_int16_t_s_s((-5), (0U < (!g_27)))) >= (safe_rshift_func_int16_t_s_s((((((++g_6) == g_46) <= ((((safe_mod_func_uint32_t_u_u((safe_div_func_uint16_t_u_u((&l_25 == &l_25), l_72)), g_27)) > 0xA47622B4) && p_22) > 0)) | 65529U) | 0x22005908), g_27))) , &g_27) != (void*)0) < 0x9EC2B408);
        }
    }
    /* g_74 now targets l_65 and l_75 targets g_27. The two addresses differ, so == gives 0, and 0
       < 0xE24E13FE gives 1. That sets l_76[0] to 0x7AD1, so the first branch is taken. */
    if ((l_76[0] |= (((g_74 = &l_65) == (l_75 = &g_27)) < 0xE24E13FE)))
    { 
        int32_t l_85;
        uint32_t *l_86;
        int32_t l_89;
        int32_t l_90;
        int32_t l_91;
        int32_t l_92;
        int32_t l_93[1];
        uint16_t * l_127;
        uint16_t * *l_126;
        int16_t **l_136;
        int32_t l_168;
        uint16_t l_172;
        uint32_t l_208;
        int i;
        l_85 = 0x12A80D85;
        l_86 = &g_46;
        l_89 = 0x278FB872;
        l_90 = 0;
        l_91 = 0xBDB3881A;
        l_92 = (-1);
        l_127 = &g_128;
        l_126 = &l_127;
        l_136 = (void*)0;
        l_168 = 0;
        l_172 = 0U;
        l_208 = 4294967293U;
        for (i = 0; i < 1; i++)
            l_93[i] = 0x3E0D7569;
        /* Stores into g_46 through l_86 and sets l_85, whose value then decides the branch. */
        if ((l_85 = ((safe_mul_func_uint16_t_u_u(p_22, ((((*l_86) = ((safe_add_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((g_27 || 65533U), (((safe_rshift_func_uint16_t_u_s((*l_75), ((l_85 < 0x2AB48786) >= l_85))) | 6U) < g_46))), 1)) > p_22)) , 0xD913) || l_85))) < p_22)))
        { 
            int16_t l_87;
            int32_t l_88[1][1];
            int i, j;
            l_87 = 0xF9E9;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_88[i][j] = 0x1B025B1A;
            }
            ++l_95;
            /* Returns g_27 converted to the unsigned 16-bit return type. */
            return g_27;
        }
        else
        { 
            int32_t *l_101;
            uint16_t *l_103;
            uint16_t **l_102;
            uint16_t *l_105;
            uint16_t **l_104;
            int32_t l_138;
            int32_t l_164[4];
            int32_t l_166;
            int i;
            l_101 = &l_64;
            l_103 = &g_6;
            l_102 = &l_103;
            l_105 = (void*)0;
            l_104 = &l_105;
            l_138 = 4;
            l_164[0] = 0x572B7770;
            l_164[1] = 0x572B7770;
            l_164[2] = 0x572B7770;
            l_164[3] = 0x572B7770;
            l_166 = 4;
            /* Makes g_74 target l_64 and sets l_103 and l_105 to &g_6 by chained assignment
               through l_102 and l_104. */
            if ((safe_rshift_func_uint16_t_u_u(((&g_6 == ((*l_104) = ((*l_102) = (((!(((g_74 = l_101) == &g_27) >= 0x4DE1)) , g_27) , &g_6)))) == g_27), 10)))
            { 
                uint32_t l_117;
                int32_t l_118;
                int32_t l_119;
                uint16_t **l_129;
                uint16_t ***l_130;
                int16_t ***l_135[2][4];
                int i, j;
                l_117 = 0x822E14AC;
                l_118 = 0x6FCCE82B;
                l_119 = 1;
                l_129 = &l_125;
                l_130 = &l_129;
                l_135[0][0] = &g_133;
                l_135[0][1] = &g_133;
                l_135[0][2] = &g_133;
                l_135[0][3] = &g_133;
                l_135[1][0] = &g_133;
                l_135[1][1] = &g_133;
                l_135[1][2] = &g_133;
                l_135[1][3] = &g_133;
                l_119 ^= ((((safe_sub_func_uint16_t_u_u(((~(safe_mul_func_int16_t_s_s((((*l_75) ^ (safe_rshift_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((((p_22 >= ((0U ^ (safe_lshift_func_int16_t_s_u(((l_117 = 0xA6E5) && l_117), 5))) <= 1U)) | l_118) , l_93[0]), 4294967292U)), 1))) && (-1)), (*l_101)))) | 0x81E2), l_89)) >= l_90) || 0xEA59E92C) || 0x9185);
                /* Stores into g_46 through l_86, sets l_126 and l_129, and finally assigns g_133's
                   value to l_136 by way of the comma. */
                l_136 = ((((safe_rshift_func_int16_t_s_s(l_122[0][2], 12)) < (safe_unary_minus_func_uint16_t_u((0x8F7AE399 ^ ((((l_126 = l_124) != ((*l_130) = l_129)) > ((*l_86) = (safe_mul_func_uint16_t_u_u(p_22, g_6)))) ^ 0U))))) | g_27) , g_133);
                l_138 ^= (((p_22 >= ((!(((((void*)0 == &g_27) > g_128) | ((l_105 != &p_22) != l_119)) || p_22)) != p_22)) | (*l_101)) | g_46);
                /* A nonzero p_22 restarts the countdown at lbl_139 with the locals as they now
                   stand. */
                if (p_22)
                    goto lbl_139;
            }
            else
            { 
                int16_t ***l_144;
                int32_t l_152[4][2];
                uint32_t *l_153;
                uint32_t *l_154;
                int32_t l_157;
                int i, j;
                l_144 = (void*)0;
                l_152[0][0] = 0x756337E6;
                l_152[0][1] = 0x23AEECEF;
                l_152[1][0] = 0x756337E6;
                l_152[1][1] = 0x23AEECEF;
                l_152[2][0] = 0x756337E6;
                l_152[2][1] = 0x23AEECEF;
                l_152[3][0] = 0x756337E6;
                l_152[3][1] = 0x23AEECEF;
                l_153 = (void*)0;
                l_154 = &l_47;
                l_157 = 0x9218DC8A;
                (*l_75) = ((l_140 != (l_145[0][1] = g_141[2])) >= ((safe_sub_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s((((~(((!(((*l_154) = l_152[0][0]) , (*l_101))) & ((safe_rshift_func_uint16_t_u_s((g_128 = l_157), 10)) >= 0x51150710)) , 0)) == (*g_74)) , p_22), 4)), p_22)) || g_143));
            }
            for (l_25 = 0; (l_25 > 1); l_25 = safe_add_func_uint32_t_u_u(l_25, 4))
            { 
                uint32_t l_160;
                l_160 = 0x66397461;
                ++l_160;
            }
            /* l_90 is still 0 here, so l_64 becomes 0 and the else branch runs. */
            if (((*l_101) = l_90))
            { 
                int32_t l_163;
                int32_t l_165;
                int32_t l_167;
                int32_t l_169;
                int32_t l_170;
                int32_t l_171;
                l_163 = (-3);
                l_165 = (-9);
                l_167 = 0x08783E8B;
                l_169 = 0;
                l_170 = (-3);
                l_171 = 0x4ED0FA43;
                --l_172;
                g_74 = (void*)0;
                return g_128;
            }
            else
            { 
                uint32_t *l_176;
                uint32_t **l_175;
                uint32_t ***l_177;
                int32_t l_179[2];
                int i;
                l_176 = (void*)0;
                l_175 = &l_176;
                l_177 = &l_175;
                for (i = 0; i < 2; i++)
                    l_179[i] = 0x8687C02B;
                (*l_177) = l_175;
                /* (*l_75) &= ... masks g_27, and (*g_133) = l_103 stores into g_134. g_184 ends up
                   as the comma's right operand. */
                g_184 = ((((*l_101) , ((l_178 , l_179[1]) < ((*l_75) &= (safe_rshift_func_uint16_t_u_u(((safe_add_func_int16_t_s_s((((*g_133) = l_103) != (void*)0), l_179[1])) , p_22), 10))))) > (-1)) , (void*)0);
                (*l_75) = (safe_mod_func_int32_t_s_s(l_179[1], (safe_add_func_uint16_t_u_u(0U, ((*g_134) = l_179[1])))));
            }
            /* From here on, writes through l_101 go to l_166 instead of l_64. */
            l_101 = &l_166;
        }
        l_168 &= ((safe_sub_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(((void*)0 == &l_75), (((safe_sub_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s(((safe_add_func_uint32_t_u_u((safe_add_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_u(((*l_75) == (safe_div_func_uint32_t_u_u(l_208, (0xADC6 && l_93[0])))), 15)), p_22)), (*g_185))), g_6)) ^ p_22), l_85)), 0xC05D)) >= p_22) == l_85))), p_22)) != 0);
        (*g_74) = ((*l_75) = (safe_div_func_int32_t_s_s((p_22 == 0xE692073E), ((((*g_185) = ((**l_126) = (((*g_133) = &l_25) != g_211))) <= 0U) , 0x60093F06))));
        /* The bounds allow exactly one pass, with l_47 = 0. The inner loop leaves g_128 at 3. */
        for (l_47 = 0; (l_47 <= 0); l_47 += 1)
        { 
            int32_t l_213;
            int32_t l_214;
            int32_t l_215[3];
            uint32_t l_216[1];
            int i;
            l_213 = 8;
            l_214 = (-1);
            for (i = 0; i < 3; i++)
                l_215[i] = (-4);
            for (i = 0; i < 1; i++)
                l_216[i] = 0U;
            --l_216[0];
            for (g_128 = 0; (g_128 <= 2); g_128 += 1)
            { 
                int i;
                l_90 = l_93[l_47];
            }
        }
    }
    else
    { 
        /* Returns g_6, reached through g_184 and g_185. */
        return (**g_184);
    }
    /* p_22 is converted to the unsigned return type, so a negative count such as -28 wraps. */
    return p_22;
}





/* Gives every global its starting value and links the pointer chains. It must run before any
   function dereferences them. */
static void kx_set_globals(void)
{
    g_6 = 65535U;
    g_12 = 0xDBEA5223;
    g_27 = (-9);
    g_26[0] = &g_27;
    g_26[1] = &g_27;
    g_26[2] = &g_27;
    g_46 = 1U;
    g_74 = &g_27;
    g_128 = 0U;
    g_134 = (void*)0;
    g_133 = &g_134;
    g_143 = (-8);
    g_142 = &g_143;
    g_141[0] = &g_142;
    g_141[1] = &g_142;
    g_141[2] = &g_142;
    /* g_185 -> g_6 is the tail shared by the g_184, g_427 and g_425 chains. */
    g_185 = &g_6;
    g_184 = &g_185;
    g_212[0] = (-9);
    g_212[1] = (-9);
    g_211 = &g_212[1];
    g_255 = (void*)0;
    g_262 = 0U;
    g_311 = 0x7D51;
    g_316 = 1;
    g_390 = 7U;
    /* The next lines assemble g_425 -> g_426 -> g_427 -> g_185 from the inside out. */
    g_410 = &g_184;
    g_427 = &g_185;
    g_426 = &g_427;
    g_425 = &g_426;
    g_429 = &g_184;
    g_428[0][0] = &g_429;
    g_428[0][1] = &g_429;
    g_428[0][2] = &g_429;
    g_428[0][3] = &g_429;
    g_428[1][0] = &g_429;
    g_428[1][1] = &g_429;
    g_428[1][2] = &g_429;
    g_428[1][3] = &g_429;
    g_428[2][0] = &g_429;
    g_428[2][1] = &g_429;
    g_428[2][2] = &g_429;
    g_428[2][3] = &g_429;
    g_428[3][0] = &g_429;
    g_428[3][1] = &g_429;
    g_428[3][2] = &g_429;
    g_428[3][3] = &g_429;
    g_458 = 0xD4A920CA;
    g_476 = 0x610C;
    /* g_492 -> g_493 -> g_390 gives a second route to g_390. */
    g_493 = &g_390;
    g_492 = &g_493;
    g_511 = 0x87AF;
    g_701 = &g_458;
    g_777 = 3U;
    g_776 = &g_777;
    g_784 = 7;
    g_786 = 0xC9;
    g_831 = &g_262;
    g_830[0][0] = &g_831;
    g_830[0][1] = &g_831;
    g_830[0][2] = &g_831;
    g_830[1][0] = &g_831;
    g_830[1][1] = &g_831;
    g_830[1][2] = &g_831;
    g_970 = 1U;
}

/* Globals are set first and stdout is redirected next. The table is then built before func_1 runs.
   Each global is then hashed in a fixed order, because the checksum depends on the order of bytes
   fed in. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero, so the per-index printf inside the g_212 loop is skipped and only the final checksum
       line is printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    transparent_crc(g_128, "g_128", print_hash_value);
    transparent_crc(g_143, "g_143", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_212[i], "g_212[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_262, "g_262", print_hash_value);
    transparent_crc(g_311, "g_311", print_hash_value);
    transparent_crc(g_316, "g_316", print_hash_value);
    transparent_crc(g_390, "g_390", print_hash_value);
    transparent_crc(g_458, "g_458", print_hash_value);
    transparent_crc(g_476, "g_476", print_hash_value);
    transparent_crc(g_511, "g_511", print_hash_value);
    transparent_crc(g_777, "g_777", print_hash_value);
    transparent_crc(g_784, "g_784", print_hash_value);
    transparent_crc(g_786, "g_786", print_hash_value);
    transparent_crc(g_970, "g_970", print_hash_value);
    /* The final XOR with all ones completes the standard CRC-32 value that platform_main_end
       prints. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
