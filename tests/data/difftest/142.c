/* csmith seed 142, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Spins until the UDRE0 flag in UCSR0A shows the transmit data register is empty, then hands the
   character to UDR0, so a byte still waiting to go out is never overwritten. Returning 0 tells
   stdio the character was accepted; the FILE argument is not consulted. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose every character goes through kx_putc; platform_main_begin points
   stdout at it so the final printf reaches the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR these typedefs take the place of <stdint.h>, so each width is that of the host's C type:
   int16_t is as wide as int, and uint32_t as wide as unsigned long, which may be more than 32
   bits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One entry per byte value. crc32_gentab fills it and crc32_byte reads it, so the table must be
   built before the first byte is folded in; main does this before calling func_1. */
uint32_t crc32_tab[256];
/* Running CRC register shared by the checksum helpers: crc32_gentab resets it to all ones, each
   crc32_byte advances it, and main inverts it just before printing. */
uint32_t crc32_context;

/* Runs each byte value through eight single-bit steps, so crc32_byte can later handle a whole byte
   with one lookup. It also resets the register, so calling it again starts a new checksum and
   drops any bytes already folded in. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Each step shifts the low bit out and XORs in the constant when that bit was 1. For i = 0
           no bit is ever set, so only shifts happen and crc32_tab[0] stays 0. */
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

/* The register's low byte XOR b picks the table entry; the register is then shifted right eight
   bits and XORed with it. The 0x00FFFFFF mask clears everything above bit 23 after the shift,
   which matters when unsigned long is wider than 32 bits, and & 0xFF keeps the index inside the
   256 entries. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds val in one byte at a time, least significant first; another order gives another checksum.
   Only val affects the result. A negative global is converted to uint32_t first, so -1 contributes
   four 0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables only the USART transmitter and sends stdout to kx_out; it has to run before
   the first printf. Off AVR it does nothing and output goes to the host's stdout. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hexadecimal; %lX expects an unsigned long, which is what uint32_t is off
   AVR. On AVR it then disables interrupts and puts the chip to sleep instead of returning to main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged whenever the exact sum would leave -32768..32767. Each test compares
   against a bound made by subtraction, so the overflowing add is never evaluated. Example: 30000 +
   5000 is refused because 30000 > 32767 - 5000 = 27767, and 30000 comes back. Operands of opposite
   sign cannot overflow and are not tested. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same guard at the 32-bit limits: 2147483600 + 100 returns 2147483600, since 2147483600 >
   2147483647 - 100. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No guard: unsigned addition wraps within the range of the type, so with a 16-bit uint16_t, 65535
   + 1 gives 0. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, and -32768 / -1 whose quotient +32768 does not fit, both return the dividend, so
   7 / 0 gives 7. Other quotients truncate toward zero: -7 / 2 gives -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Unsigned values need only the zero-divisor guard, which returns the dividend. */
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

/* A negative left, a count of 16 or more, or a left whose bits would pass 32767 once shifted all
   return left unchanged. Example: 0x4000 << 2 is refused because 32767 >> 2 = 8191 is below 16384. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Unsigned value with a signed count: negative or too large counts return left, as do values that
   would pass 65535. Example: 0x00FF << 8 passes, since 255 is not above 65535 >> 8 = 255, and
   gives 0xFF00. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    /* The cast keeps the shift in unsigned arithmetic even where uint16_t would promote to int. */
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Same two guards as the division; otherwise the remainder takes the sign of si1, so -7 % 2 gives
   -1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Chooses a bound for each sign combination so the product is formed only when it fits, returning
   si1 otherwise. Example: 200 * 200 is refused because 32767 / 200 = 163 and 200 > 163. With both
   operands nonpositive, si1 != 0 keeps 32767 / si1 from dividing by zero; si1 = 0 falls through to
   a product of 0. */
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

/* Unguarded unsigned subtraction: 0 - 1 wraps to the largest value of the type. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive counterpart in the 16-bit range and is returned as is; any other value is
   negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* Same rule at the 32-bit minimum. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* None of these globals has an initialiser; kx_set_globals gives each its starting value and must
   run before func_1 or the checksum reads them. */
static int32_t g_2;
static int32_t g_24[2];
static int32_t **g_52;
static int32_t **g_53;
static int16_t g_55;
static int32_t g_56;
static uint32_t g_58;
static int16_t g_63;
/* After kx_set_globals, g_71 points at g_72 and g_72 at g_56, so **g_71 and *g_72 name g_56 until
   one of the links is reassigned; g_70 holds &g_71 in both slots. */
static int32_t *g_72;
static int32_t **g_71;
static int32_t ***g_70[1][2];
static uint16_t g_84;
static uint32_t g_111[4];
/* g_127 points at g_128, which points at g_55. */
static int16_t *g_128;
static int16_t **g_127;
static uint16_t g_181;
static int32_t g_182;
static int32_t g_188;



static uint8_t  func_1(void);
static int16_t  func_6(uint16_t  p_7);
static int16_t  func_10(int32_t  p_11, int16_t  p_12, int32_t  p_13, uint32_t  p_14, uint16_t  p_15);
static int16_t  func_17(int32_t  p_18, uint16_t  p_19, uint32_t  p_20, uint16_t  p_21, uint16_t  p_22);




/* l_5 is nonzero, so the loop breaks in its first pass and the only global this changes is g_2,
   now 0. The result is g_58 cut to a byte: 4294967287 from kx_set_globals keeps its low byte 0xF7,
   that is 247. */
static uint8_t  func_1(void)
{ 
    int32_t l_5;
    uint32_t *l_175;
    uint32_t l_178;
    int32_t **l_196;
    int32_t *l_198;
    int32_t **l_197[3];
    int32_t l_203;
    int32_t l_204;
    int32_t l_205;
    int32_t l_206;
    uint16_t l_207;
    int i;
    l_5 = 0xCFB6318D;
    l_175 = &g_111[0];
    l_178 = 1U;
    l_196 = &g_72;
    l_198 = &g_24[1];
    l_203 = (-2);
    l_204 = 2;
    l_205 = 0x9479A416;
    l_206 = 9;
    l_207 = 65535U;
    for (i = 0; i < 3; i++)
        l_197[i] = &l_198;
    /* Stepping by 4 from 0 would reach 24 after six passes, but the test on l_5 ends the loop
       first. */
    for (g_2 = 0; (g_2 != 24); g_2 = safe_add_func_uint16_t_u_u(g_2, 4))
    { 
        int32_t *l_23;
        uint32_t l_25;
        int16_t *l_54;
        int16_t *l_61;
        int16_t *l_62;
        int32_t l_142;
        uint16_t l_143;
        uint32_t **l_199;
        int32_t *l_201;
        int32_t *l_202[4];
        int i;
        l_23 = &g_24[1];
        l_25 = 4294967286U;
        l_54 = &g_55;
        l_61 = (void*)0;
        l_62 = &g_63;
        l_142 = 8;
        l_143 = 0xED06;
        l_199 = &l_175;
        l_201 = &l_142;
        l_202[0] = &l_5;
        l_202[1] = &l_5;
        l_202[2] = &l_5;
        l_202[3] = &l_5;
        if (l_5)
            break;
    }
    return g_58;
}



/* Writes through l_64, which points at g_24[1], and through the chain behind g_71. With p_7 zero
   it returns 0 after the first loop. With any nonzero p_7 the first inner branch is taken, and its
   loop on p_7 leaves p_7 at 1, which is returned. */
static int16_t  func_6(uint16_t  p_7)
{ 
    int32_t *l_64;
    int32_t **l_67;
    int32_t ***l_66;
    int32_t ****l_65;
    int32_t ***l_69;
    int32_t ****l_68[1];
    uint16_t l_125;
    int32_t l_139[1];
    int i;
    l_64 = &g_24[1];
    l_67 = &l_64;
    l_66 = &l_67;
    l_65 = &l_66;
    l_69 = &l_67;
    l_125 = 0U;
    for (i = 0; i < 1; i++)
        l_68[i] = &l_69;
    for (i = 0; i < 1; i++)
        l_139[i] = (-6);
    l_64 = l_64;
    /* Storing through l_65 nulls l_66 itself; l_69 still points at l_67, so ***l_69 below still
       reaches g_24[1]. */
    g_70[0][0] = ((*l_65) = (void*)0);
    /* One pass with g_55 = 0, so g_24[g_55 + 1] below is g_24[1]; g_55 leaves the loop at 1. */
    for (g_55 = 0; (g_55 <= 0); g_55 += 1)
    { 
        uint8_t l_76[1][3];
        int32_t l_78;
        int i, j;
        l_78 = 0xB4D62422;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_76[i][j] = 0x44;
        }
        /* The assignments nest right to left. With every l_76 entry 0x44, !(0x44 != 1) is 0 and
           ~0x44 is -69, so the sum is -69. g_24[1] is ORed with it, the int behind **g_71 is ANDed
           with that result, and l_78 is XORed with the last value. */
        l_78 ^= ((**g_71) &= ((***l_69) |= (safe_add_func_int32_t_s_s((!(l_76[0][1] != 1)), (~l_76[0][1])))));
        /* Counting down from 0 while >= 0 gives one pass and leaves g_63 at -1. */
        for (g_63 = 0; (g_63 >= 0); g_63 -= 1)
        { 
            int32_t l_79;
            l_79 = 0;
            for (l_78 = 0; (l_78 >= 0); l_78 -= 1)
            { 
                int i, j;
                /* With p_7 nonzero the break comes before the OR, so g_24[1] becomes all ones only
                   when p_7 is 0. The store of l_79 after this loop then puts 0 into the int behind
                   **g_71. */
                if (p_7)
                    break;
                g_24[(g_55 + 1)] |= (-1);
            }
            (**g_71) = l_79;
            if (p_7)
                break;
        }
    }
    if (p_7)
    { 
        uint16_t *l_82;
        uint16_t *l_83[4][4];
        int32_t l_95;
        int32_t l_96[2][4];
        int i, j;
        l_82 = (void*)0;
        l_83[0][0] = &g_84;
        l_83[0][1] = &g_84;
        l_83[0][2] = &g_84;
        l_83[0][3] = &g_84;
        l_83[1][0] = &g_84;
        l_83[1][1] = &g_84;
        l_83[1][2] = &g_84;
        l_83[1][3] = &g_84;
        l_83[2][0] = &g_84;
        l_83[2][1] = &g_84;
        l_83[2][2] = &g_84;
        l_83[2][3] = &g_84;
        l_83[3][0] = &g_84;
        l_83[3][1] = &g_84;
        l_83[3][2] = &g_84;
        l_83[3][3] = &g_84;
        l_95 = 1;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_96[i][j] = 0x7ADB2349;
        }
        /* g_84 receives p_7 first. The || yields 0 or 1 and p_7 is at least 1 here, so > p_7 gives
           0, the shift is by 0, and the test reduces to p_7 != 0, which holds. The left side of ||
           always runs; the right side, which assigns l_95, runs only when the quotient is 0. A
           zero g_2 makes the division return p_7. */
        if ((safe_lshift_func_uint16_t_u_u((g_84 = p_7), (((safe_div_func_uint16_t_u_u(p_7, g_2)) || ((safe_sub_func_uint16_t_u_u((safe_add_func_uint16_t_u_u((((safe_mul_func_int16_t_s_s(((l_95 = (((safe_add_func_uint32_t_u_u(p_7, 0xCA36320C)) , (**g_71)) || p_7)) >= p_7), 0x4B6C)) <= g_24[1]) < l_96[1][2]), g_56)), 0x73FC)) == 5U)) > p_7))))
        { 
            uint16_t l_108;
            int32_t l_109;
            uint32_t *l_110;
            int16_t *l_112;
            uint8_t l_126;
            int32_t *****l_130;
            l_108 = 0U;
            l_109 = (-6);
            l_110 = &g_111[0];
            l_112 = &g_55;
            l_126 = 0x2A;
            /* Lets the end of this branch repoint l_68[0] at l_66. */
            l_130 = &l_68[0];
            /* One statement with several stores: 0xA06A03D0 into g_24[1] through l_67, a guarded
               shift into g_111[0], a 0-or-1 comparison into g_55 through l_112, p_7 into the int
               behind **g_71, and a 0-or-1 into l_109. The final XOR is ORed into l_95. */
            l_95 |= (((**l_67) = 0xA06A03D0) ^ (safe_mul_func_int16_t_s_s(((*l_112) = ((safe_div_func_uint32_t_u_u((p_7 , ((*l_110) = (safe_lshift_func_int16_t_s_u(((safe_unary_minus_func_int16_t_s(p_7)) ^ ((safe_add_func_int16_t_s_s(0x2B75, (safe_lshift_func_uint16_t_u_s(((l_109 = (((**g_71) = p_7) < l_108)) || l_96[1][2]), p_7)))) > l_108)), g_63)))), g_55)) <= g_58)), p_7)));
            (*g_72) ^= 0xBBE02B32;
            /* Runs once with p_7 = 0 and leaves p_7 at 1, the value the later OR and the final
               return use. */
            for (p_7 = 0; (p_7 <= 0); p_7 += 1)
            { 
                uint16_t l_113;
                int16_t ***l_129;
                /* In this pass *g_72 first gets 0x7030, and then g_72 itself is aimed at l_64's
                   target, g_24[1], so from then on *g_72 and **g_71 name g_24[1]. l_126 is a byte,
                   so its new value is at most 255 and the comparison with 0x79C6 gives 1, which is
                   ORed into g_24[1]. */
                l_113 = 0x7030;
                l_129 = &g_127;
                (*g_72) = l_113;
                (*g_71) = ((*l_67) = (*l_67));
                (***l_69) |= ((l_126 &= (safe_div_func_int16_t_s_s((safe_mod_func_int16_t_s_s((((p_7 ^ p_7) , (safe_unary_minus_func_int32_t_s((p_7 == (safe_lshift_func_uint16_t_u_s(((g_2 == (safe_div_func_uint32_t_u_u((safe_sub_func_uint16_t_u_u(65535U, l_125)), p_7))) , p_7), p_7)))))) <= 5U), 1)), g_111[2]))) <= 0x79C6);
                (*l_129) = g_127;
            }
            (*l_130) = &l_66;
        }
        else
        { 
            uint32_t l_136;
            uint16_t l_137;
            l_136 = 0x6C247421;
            l_137 = 0x6756;
            /* The test g_63 == 23 fails on entry, so the body is skipped and the loop only sets
               g_63 to 0. */
            for (g_63 = 0; (g_63 == 23); g_63 = safe_add_func_uint16_t_u_u(g_63, 1))
            { 
                uint32_t l_133[4];
                int32_t *l_138;
                int i;
                l_133[0] = 4294967295U;
                l_133[1] = 4294967295U;
                l_133[2] = 4294967295U;
                l_133[3] = 4294967295U;
                l_138 = &l_95;
                /* All l_133 entries are nonzero, so a pass breaks here before the pointer stores
                   below. */
                if (l_133[0])
                    break;
                (*g_71) = (*g_71);
                (**g_71) = (((0 <= 1) > (safe_add_func_uint32_t_u_u((l_136 , l_95), (l_137 , l_96[1][2])))) < l_137);
                (*g_71) = l_138;
            }
        }
        (*l_64) &= l_139[0];
        (***l_69) |= p_7;
        /* Reads through g_72 after the stores above, so it sees whatever the chain now names. */
        l_96[0][1] ^= (*g_72);
    }
    else
    { 
        /* p_7 is 0 on this path, so 0 is returned. */
        return p_7;
    }
    /* Reached only through the p_7 branch, where the loop has left p_7 at 1. */
    return p_7;
}



/* Only g_58 changes, by one, and p_15 is returned unchanged; the other parameters do not affect
   the result. Starting from 4294967287, one call leaves g_58 at 4294967288. */
static int16_t  func_10(int32_t  p_11, int16_t  p_12, int32_t  p_13, uint32_t  p_14, uint16_t  p_15)
{ 
    int32_t *l_57[2];
    int i;
    for (i = 0; i < 2; i++)
        l_57[i] = &g_56;
    ++g_58;
    return p_15;
}



/* If g_2 is nonzero the first loop counts l_37 down; otherwise a pointer is aimed at the copy
   p_18. The second loop runs at least once and leaves l_46 on p_18, so the AND with 9 changes only
   that copy, and g_24[0] is returned as it stood. */
static int16_t  func_17(int32_t  p_18, uint16_t  p_19, uint32_t  p_20, uint16_t  p_21, uint16_t  p_22)
{ 
    uint32_t l_37;
    int32_t *l_46;
    int32_t *l_50;
    int32_t **l_49;
    l_37 = 1U;
    l_46 = &g_24[0];
    l_50 = &g_24[1];
    l_49 = &l_50;
    if (g_2)
    { 
        /* p_21 takes 29, 33, 37, 41 and 45 before 49 ends the loop, so the body runs five times
           and l_37, starting at 1, wraps below zero. */
        for (p_21 = 29; (p_21 <= 45); p_21 = safe_add_func_int32_t_s_s(p_21, 4))
        { 
            int32_t *l_28;
            int32_t *l_29;
            int32_t *l_30;
            int32_t *l_31;
            int32_t *l_32;
            int32_t *l_33;
            int32_t *l_34;
            int32_t *l_35;
            int32_t *l_36[2][3];
            int i, j;
            l_28 = &g_24[1];
            l_29 = &g_24[1];
            l_30 = &g_24[1];
            l_31 = &g_24[1];
            l_32 = &g_24[1];
            l_33 = &g_24[1];
            l_34 = (void*)0;
            l_35 = &g_24[1];
            l_36[0][0] = &g_24[1];
            l_36[0][1] = &g_24[1];
            l_36[0][2] = &g_24[1];
            l_36[1][0] = &g_2;
            l_36[1][1] = &g_2;
            l_36[1][2] = &g_2;
            l_37--;
        }
    }
    else
    { 
        int32_t *l_41;
        int32_t **l_40;
        l_41 = &g_24[1];
        l_40 = &l_41;
        (*l_40) = &p_18;
    }
    /* p_22 starts at 0, so the body runs at least once; it breaks in the first pass when g_2 is
       nonzero and otherwise goes through the 38 values 0 to 37. */
    for (p_22 = 0; (p_22 <= 37); p_22 = safe_add_func_uint32_t_u_u(p_22, 1))
    { 
        int32_t *l_45[2];
        int32_t **l_44;
        int i;
        l_44 = &l_45[0];
        for (i = 0; i < 2; i++)
            l_45[i] = &g_24[0];
        l_46 = ((*l_44) = &p_18);
        if (g_2)
            break;
    }
    (*l_46) &= 9;
    /* p_19 starts at 0, so p_19 >= 22 fails on entry and g_52 and g_53 keep their values. */
    for (p_19 = 0; (p_19 >= 22); p_19 = safe_add_func_int32_t_s_s(p_19, 3))
    { 
        int32_t ***l_51[4][1];
        int i, j;
        l_51[0][0] = &l_49;
        l_51[1][0] = &l_49;
        l_51[2][0] = &l_49;
        l_51[3][0] = &l_49;
        g_53 = (g_52 = l_49);
        (*g_52) = (*l_49);
    }
    return g_24[0];
}





/* Assigns every global without reading any, so calling it again restores the same starting state;
   main calls it before func_1 and the checksum. */
static void kx_set_globals(void)
{
    g_2 = (-8);
    g_24[0] = 0x85F88E10;
    g_24[1] = 0x85F88E10;
    g_52 = (void*)0;
    g_53 = (void*)0;
    g_55 = (-1);
    g_56 = (-8);
    g_58 = 4294967287U;
    g_63 = 0x6E88;
    g_72 = &g_56;
    g_71 = &g_72;
    g_70[0][0] = &g_71;
    g_70[0][1] = &g_71;
    g_84 = 0x9257;
    g_111[0] = 4294967295U;
    g_111[1] = 4294967295U;
    g_111[2] = 4294967295U;
    g_111[3] = 4294967295U;
    g_128 = &g_55;
    g_127 = &g_128;
    g_181 = 0x90F0;
    g_182 = 0x0CF37CF8;
    g_188 = 0xBD024A6B;
}

/* The order is fixed: globals set, output prepared, table built and register reset, func_1 run,
   then every non-pointer global folded in declaration order. Calling crc32_gentab after any
   transparent_crc would discard those bytes, since it resets the register. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With this 0 the index lines below are not printed, so the output is only the checksum line. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_24[i], "g_24[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_111[i], "g_111[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_181, "g_181", print_hash_value);
    transparent_crc(g_182, "g_182", print_hash_value);
    transparent_crc(g_188, "g_188", print_hash_value);
    /* XOR with all ones inverts every bit of the register, the last step of the CRC, before
       printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
