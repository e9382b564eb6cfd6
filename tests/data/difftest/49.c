/* csmith seed 49, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A shows the USART0 data register is empty, then writes the
   character; returning 0 tells stdio the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each byte through kx_putc; platform_main_begin points stdout
   at it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers, these typedefs supply the fixed-width names that the rest of the code
   uses. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab and read by crc32_byte, so it must be built before any value is
   checksummed. */
uint32_t crc32_tab[256];
/* Running CRC register; crc32_gentab resets it to all ones, and main xors it with all ones again
   to get the printed checksum. */
uint32_t crc32_context;

/* Builds the byte table for the reflected CRC-32 with polynomial 0xEDB88320, shifting each byte's
   8 bits out low bit first. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            /* Worked case: for i = 0x80 the low bit stays 0 for seven shifts until crc is 1, and
               the eighth step xors in the polynomial, so crc32_tab[0x80] is 0xEDB88320. */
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
    /* One table-driven step: the low byte of the register xored with the input byte picks a table
       entry, which is xored into the register shifted right by one byte. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value in lowest byte first, so the checksum depends only on the numeric values and the
   order of calls, not on the host's byte order. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this must run before any printf, since it enables the USART0 transmitter and routes
   stdout through kx_out; on other targets it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex; on AVR it then disables interrupts and enters sleep mode, so
   execution stops here and does not return to main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Each safe_ helper returns its first operand unchanged when the real operation would overflow or
   be undefined, and returns the plain result otherwise. Example: 30000 + 5000 fails the test 30000
   > 32767 - 5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps by the language rules, so no check is needed; the sum is reduced to the
   return type when it is returned. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Division by zero and the minimum value divided by -1 have no valid result, so si1 is
       returned; for example, -32768 / -1 gives -32768. */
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

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* The first test rejects negative values and shift counts outside 0..15. The second rejects a
       left whose bits would pass bit 14: left 0x4000 with right 2 exceeds 32767 >> 2 = 8191, so it
       is returned unshifted. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* For example, left 0x8000 with right 1 exceeds 65535 >> 1 = 32767, so it is returned
       unshifted. */
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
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
    /* Each case divides the limit by one operand and compares the result with the other, choosing
       the bound by their signs, so an overflowing product is never formed. Example: 200 * 200
       tests 200 > 32767 / 200 = 163 and returns 200. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* When si1 is 0, the si1 != 0 guard skips the division, since dividing by zero is
           undefined and any product with zero fits. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Both operands are widened to unsigned int before multiplying, so the product is never
       computed in signed int. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative left values are returned unshifted, since right-shifting a negative signed value is
       implementation-defined. */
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

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Subtracting a negative si2 can only overflow upward, and subtracting a positive one only
       downward. Example: 32000 - (-1000) fails 32000 > 32767 + (-1000) = 31767, so 32000 is
       returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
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

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* The minimum value has no positive counterpart in 16 bits, so -32768 is returned as itself. */
    if (si == (-32767-1)) return si;
    return -si;
}








/* Start values come from kx_set_globals, and main checksums these after func_1 has run; the
   functions below read and write them directly. */
static int16_t g_13;
static int32_t g_18;
static uint16_t g_65;
static uint16_t g_67;
static int32_t g_70;
static int32_t g_72[2];
static uint32_t g_142;
static uint32_t g_144;
static int16_t g_162;
/* Not fed into the checksum; func_1 only stores it back into itself through l_201. */
static int32_t ***g_200;



static uint32_t  func_1(void);
static uint16_t  func_27(uint32_t  p_28, uint32_t  p_29, int32_t  p_30, uint32_t  p_31);
static int16_t  func_33(uint8_t  p_34, int32_t  p_35);
static uint32_t  func_39(uint32_t  p_40, uint32_t  p_41, int16_t  p_42, uint32_t  p_43, int16_t  p_44);




static uint32_t  func_1(void)
{ 
    int32_t l_19;
    uint16_t l_180[4];
    int32_t l_199[4][3];
    int32_t l_211;
    int32_t *l_216;
    int32_t *l_234;
    int32_t *l_235[2];
    int32_t l_236;
    uint32_t l_237;
    int i, j;
    l_19 = 0x6B719D87;
    l_180[0] = 1U;
    l_180[1] = 1U;
    l_180[2] = 1U;
    l_180[3] = 1U;
    l_199[0][0] = (-8);
    l_199[0][1] = 0xF5F2D47B;
    l_199[0][2] = (-8);
    l_199[1][0] = 1;
    l_199[1][1] = (-4);
    l_199[1][2] = 1;
    l_199[2][0] = (-8);
    l_199[2][1] = 0xF5F2D47B;
    l_199[2][2] = (-8);
    l_199[3][0] = 1;
    l_199[3][1] = (-4);
    l_199[3][2] = 1;
    l_211 = 2;
    l_216 = &g_72[1];
    l_234 = &g_72[1];
    l_236 = 0x4E1413FF;
    l_237 = 0x62EAF816;
    for (i = 0; i < 2; i++)
        l_235[i] = &l_199[2][1];
    /* The g_18 ^= inside this condition is always evaluated, because no && or || stands above it,
       so g_18 changes whichever branch is taken. The != gives 0 or 1, so only bit 0 of g_18 can
       flip. */
    if ((((safe_div_func_int32_t_s_s(((safe_add_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u((safe_unary_minus_func_int16_t_s(((safe_add_func_uint32_t_u_u((safe_add_func_int32_t_s_s((0xBF9F > g_13), (g_18 ^= ((((safe_sub_func_uint16_t_u_u(0x2749, 0xF341)) <= ((safe_mod_func_uint32_t_u_u(g_13, 1)) , (-3))) & g_13) != 0xE022A5BC)))), g_13)) < l_19))), g_13)) | 8), 0)) == l_19), (-7))) | g_13) <= 0xDFB1AF9D))
    { 
        int32_t l_24;
        int32_t *l_181[3];
        uint8_t l_197;
        uint16_t *l_204;
        uint16_t *l_210;
        uint16_t **l_209;
        uint8_t l_212;
        int16_t *l_213;
        int i;
        l_24 = 0x20796559;
        l_197 = 0x52;
        l_204 = &l_180[0];
        l_210 = (void*)0;
        l_209 = &l_210;
        l_212 = 0U;
        l_213 = &g_162;
        for (i = 0; i < 3; i++)
            l_181[i] = &g_70;
        /* func_33, and through it func_39, runs before func_27's body, because its result is one
           of func_27's arguments. The comma in the last argument discards the division result, so
           g_67 is the value added. */
        g_72[1] = (safe_add_func_int32_t_s_s((safe_div_func_int16_t_s_s(g_13, l_24)), ((safe_div_func_uint16_t_u_u(func_27(g_18, (safe_unary_minus_func_int16_t_s(func_33(l_19, (g_18 , 0x6CDEE94C)))), g_13, l_19), l_180[3])) , g_67)));
        /* g_144 is unsigned, so -13 converts to a value 13 below the wrap point. Counting up wraps
           through 0 and stops at 19, giving 13 + 19 = 32 passes. */
        for (g_144 = (-13); (g_144 != 19); g_144++)
        { 
            uint32_t l_188[3];
            int16_t *l_198;
            int32_t ****l_201;
            int i;
            l_198 = &g_13;
            l_201 = &g_200;
            for (i = 0; i < 3; i++)
                l_188[i] = 0x3106AD7F;
            /* Sets g_18 to 0 on each outer pass; the test 0 <= -23 is false, so the inner body is
               not entered. */
            for (g_18 = 0; (g_18 <= (-23)); --g_18)
            { 
                int32_t **l_186;
                int32_t **l_187;
                l_186 = (void*)0;
                l_187 = &l_181[1];
                (*l_187) = &g_70;
                (**l_187) |= (g_72[0] && g_18);
                --l_188[1];
            }
            /* The assignment through l_198 sets g_13 to -1 while this expression is evaluated, and
               each comma keeps only its right operand. OR with 4294967286U sets every bit except
               bits 0 and 3. */
            l_199[1][2] ^= (4294967286U | (safe_add_func_int16_t_s_s(((((safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s(((g_65 <= ((l_19 , l_197) & ((*l_198) = (-1)))) , g_162), 8)), g_162)) & l_19) < l_188[1]) ^ l_180[3]), g_142)));
            (*l_201) = g_200;
        }
        /* Within this expression, g_162 receives a 0/1 result through l_213, and l_210 is set to
           &g_67 through l_209. l_204 points at l_180[0], so both comparisons against &g_67 are
           decided by that alone. */
        g_72[0] = ((safe_add_func_int32_t_s_s((l_204 == &g_67), (safe_div_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u((((*l_213) = (((((l_180[2] | (((l_204 != ((*l_209) = &g_67)) || l_211) != 0x3BC691B7)) | l_180[3]) >= l_212) & 0xA97D) != l_180[3])) < 0xD22A), 3)), 0xEDB7DDFE)))) | g_144);
    }
    else
    { 
        uint16_t l_223;
        int32_t *l_226;
        int32_t *l_227;
        int32_t *l_228;
        int32_t *l_229;
        int32_t l_230[3][3];
        uint32_t l_231;
        int i, j;
        l_223 = 8U;
        l_226 = &l_211;
        l_227 = (void*)0;
        l_228 = &g_70;
        l_229 = &g_70;
        l_230[0][0] = 0x2F6EB1F3;
        l_230[0][1] = (-1);
        l_230[0][2] = 0x2F6EB1F3;
        l_230[1][0] = 0x2F6EB1F3;
        l_230[1][1] = (-1);
        l_230[1][2] = 0x2F6EB1F3;
        l_230[2][0] = 0x2F6EB1F3;
        l_230[2][1] = (-1);
        l_230[2][2] = 0x2F6EB1F3;
        l_231 = 0x22B14FDE;
        /* g_144 runs from 28 to 49, so l_223 is incremented 22 times and ends at 30. */
        for (g_144 = 28; (g_144 < 50); ++g_144)
        { 
            int32_t *l_218;
            int32_t **l_217;
            int32_t *l_221;
            int32_t *l_222[4][2];
            int i, j;
            l_218 = &l_199[3][2];
            l_217 = &l_218;
            l_221 = &g_70;
            l_222[0][0] = (void*)0;
            l_222[0][1] = &g_72[1];
            l_222[1][0] = (void*)0;
            l_222[1][1] = &g_72[1];
            l_222[2][0] = (void*)0;
            l_222[2][1] = &g_72[1];
            l_222[3][0] = (void*)0;
            l_222[3][1] = &g_72[1];
            (*l_217) = (l_216 = (void*)0);
            /* g_18 takes the values 0 and 8, and the step to 16 ends the loop, so the body runs
               twice. */
            for (g_18 = 0; (g_18 <= 15); g_18 = safe_add_func_int16_t_s_s(g_18, 8))
            { 
                (*l_217) = &l_211;
            }
            l_223++;
        }
        /* The first pass returns g_72[1], so func_1 returns from here on this branch. */
        for (g_18 = 1; (g_18 >= 0); g_18 -= 1)
        { 
            int i;
            return g_72[g_18];
        }
        --l_231;
    }
    /* main ignores func_1's return value; only the globals it leaves behind reach the checksum. */
    l_237++;
    return g_142;
}



static uint16_t  func_27(uint32_t  p_28, uint32_t  p_29, int32_t  p_30, uint32_t  p_31)
{ 
    int32_t *l_73[1];
    int16_t *l_96;
    uint16_t l_177;
    int i;
    l_96 = &g_13;
    l_177 = 0x99A0;
    for (i = 0; i < 1; i++)
        l_73[i] = (void*)0;
    l_73[0] = &p_30;
    /* p_31 takes only the value 0, so the body runs at most once and g_72[(p_31 + 1)] means
       g_72[1]; a break leaves early. */
    for (p_31 = 0; (p_31 <= 0); p_31 += 1)
    { 
        int32_t l_76[3];
        int32_t l_82;
        uint8_t l_86;
        uint8_t l_116;
        int32_t **l_169;
        int32_t l_176[2];
        int i;
        l_82 = 0;
        l_86 = 253U;
        l_116 = 0x1F;
        l_169 = (void*)0;
        for (i = 0; i < 3; i++)
            l_76[i] = (-1);
        for (i = 0; i < 2; i++)
            l_176[i] = 5;
        if ((g_72[(p_31 + 1)] <= p_29))
        { 
            int16_t l_74;
            int32_t l_75;
            int16_t l_77;
            int32_t l_78;
            int32_t l_79;
            int32_t l_80;
            int32_t l_81[3][3];
            uint16_t l_83;
            int i, j;
            l_74 = 0x6ADD;
            l_75 = 0x60BD9B76;
            l_77 = 0xAF4B;
            l_78 = 0x8474A89A;
            l_79 = 0x303358B4;
            l_80 = (-5);
            l_83 = 1U;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 3; j++)
                    l_81[i][j] = 0;
            }
            --l_83;
            ++l_86;
            g_72[1] ^= 1;
            /* The left side is the constant 0xBD31 xored with 65533U, so this branch depends only
               on p_29. */
            if ((((+0xBD31) ^ 65533U) <= p_29))
            { 
                int16_t *l_93;
                int16_t *l_101;
                int16_t *l_102;
                int32_t l_103;
                uint16_t *l_109;
                int32_t **l_117;
                int i;
                l_93 = &l_77;
                l_101 = (void*)0;
                l_102 = &l_74;
                l_103 = (-1);
                l_109 = &g_67;
                l_117 = &l_73[0];
                /* Locals are assigned inside this expression (l_77 through l_93, l_74 through
                   l_102, then l_103), and the next statement reads l_103. */
                g_70 = (safe_rshift_func_int16_t_s_s(g_65, (!(((((p_30 <= ((*l_93) = l_86)) > (safe_mul_func_uint16_t_u_u(((l_96 != ((((safe_sub_func_int16_t_s_s((l_103 = ((*l_102) = (safe_add_func_uint16_t_u_u(p_29, 0xDD45)))), p_29)) && 4294967295U) == g_13) , (void*)0)) , p_28), p_29))) != 1U) != 3) , l_75))));
                /* --(*l_109) decrements g_67 before it is used as the modulo operand. The inner
                   comma leaves 1U, and 1U != 1 is 0, so p_30 becomes 0. */
                p_30 = (+(((((safe_sub_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((--(*l_109)), ((safe_sub_func_int16_t_s_s((0x678A < ((safe_rshift_func_uint16_t_u_s(p_30, 6)) == 4294967294U)), ((l_116 , (l_103 >= g_18)) & p_30))) , g_72[1]))), g_13)) , 9) | p_31) , 1U) != 1));
                (*l_117) = l_73[p_31];
            }
            else
            { 
                /* l_82 is set to 0 above and never changed, so this break is not taken. */
                if (l_82)
                    break;
                l_73[0] = &g_70;
                l_76[1] = p_30;
            }
        }
        else
        { 
            int32_t l_118;
            uint32_t l_119;
            int16_t *l_127;
            uint32_t *l_140;
            uint32_t *l_141;
            uint32_t *l_143;
            l_118 = (-8);
            l_119 = 7U;
            l_127 = &g_13;
            l_140 = (void*)0;
            l_141 = &g_142;
            l_143 = &g_144;
            /* When g_65 is nonzero, the inner test of the same value breaks at once and leaves the
               loop. */
            if (g_65)
            { 
                if (g_65)
                    break;
                g_72[0] |= ((l_118 >= l_119) & (safe_rshift_func_int16_t_s_u(p_28, 7)));
                l_73[0] = &g_72[1];
                if (g_65)
                    break;
            }
            else
            { 
                uint32_t l_124;
                int16_t **l_128;
                int16_t **l_129;
                l_124 = 0x74BAE2B4;
                l_128 = (void*)0;
                l_129 = &l_96;
                p_30 = (l_124 < ((g_70 | ((safe_div_func_int16_t_s_s(((0 ^ p_29) >= (&g_72[1] == l_73[0])), g_72[0])) , 0xF0CF)) != l_119));
                g_70 &= (&g_13 == ((*l_129) = l_127));
            }
            /* g_72[1] is always set to 0 or 1 here. Only when g_13 is nonzero does the && evaluate
               the part that stores the old g_72[1] into g_142, 0 into g_144, and a 0/1 comparison
               into g_65. */
            if (((p_29 & l_116) <= (safe_lshift_func_int16_t_s_s(((safe_div_func_uint16_t_u_u(((g_72[1] = ((g_13 && ((safe_sub_func_uint16_t_u_u((g_65 = ((safe_lshift_func_uint16_t_u_s((safe_add_func_uint32_t_u_u(((*l_141) = g_72[1]), ((*l_143) = 0U))), g_70)) == g_13)), l_118)) , g_13)) > l_118)) < p_31), l_119)) >= 0x9304CBFA), 0))))
            { 
                int32_t *l_147;
                l_147 = &l_118;
                g_72[0] = p_31;
                /* l_118 receives p_28 through l_147 during this expression. */
                g_72[1] = ((((void*)0 != &l_73[0]) >= g_67) >= (safe_mul_func_int16_t_s_s((((((*l_147) = p_28) , (&g_67 != (void*)0)) || g_144) && g_65), 4U)));
            }
            else
            { 
                uint32_t l_156;
                int16_t *l_161[4][3];
                int i, j;
                l_156 = 0x9B8EC4C5;
                l_161[0][0] = &g_162;
                l_161[0][1] = &g_162;
                l_161[0][2] = &g_162;
                l_161[1][0] = &g_162;
                l_161[1][1] = (void*)0;
                l_161[1][2] = (void*)0;
                l_161[2][0] = &g_162;
                l_161[2][1] = &g_162;
                l_161[2][2] = &g_162;
                l_161[3][0] = &g_162;
                l_161[3][1] = (void*)0;
                l_161[3][2] = &g_162;
                /* l_76[2] is xored with a 0/1 comparison as a side effect of this expression. */
                g_72[1] &= (safe_mul_func_int16_t_s_s((safe_add_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s((0x9DFFE3AF == 0x9F626814), (safe_mul_func_int16_t_s_s((((p_31 , (((l_76[2] ^= (l_156 > (safe_div_func_uint32_t_u_u(((0x4FCE || 0xB02F) | 0U), p_31)))) , &g_18) == (void*)0)) ^ p_31) <= 0xD6D8), p_31)))) < 0U), 1)), l_119));
            }
        }
        /* The comma operator discards the comparison, so g_72[1] receives p_30. */
        g_72[(p_31 + 1)] = (((safe_sub_func_int16_t_s_s(((&l_76[1] != l_73[0]) , (safe_add_func_uint16_t_u_u((safe_mod_func_int32_t_s_s(((void*)0 == l_169), ((safe_mod_func_uint32_t_u_u((((safe_sub_func_uint32_t_u_u(((((safe_lshift_func_int16_t_s_s((p_29 , g_144), l_176[1])) || p_30) , 9U) < p_29), g_18)) & p_30) > 0x9A0984C2), 6)) && 0xC661))), p_30))), p_30)) <= 0x83445F07) , p_30);
    }
    /* OR with -1 sets every bit, so g_70 is -1 whenever func_27 returns. */
    g_70 |= (-1);
    l_177++;
    return p_28;
}



static int16_t  func_33(uint8_t  p_34, int32_t  p_35)
{ 
    uint32_t l_45;
    int32_t *l_71[2];
    int i;
    l_45 = 4U;
    for (i = 0; i < 2; i++)
        l_71[i] = &g_72[1];
    /* p_34 is a uint8_t and can never equal 0x0BCA, so the left operand of != is 0, and g_72[1]
       gains bit 0 exactly when the right-hand comparison is true. */
    g_72[1] |= ((p_34 == 0x0BCA) != ((safe_div_func_int32_t_s_s(g_18, ((+(func_39(l_45, l_45, l_45, p_34, g_13) | 0)) ^ 0xA1D5))) <= g_13));
    return g_70;
}



static uint32_t  func_39(uint32_t  p_40, uint32_t  p_41, int16_t  p_42, uint32_t  p_43, int16_t  p_44)
{ 
    int32_t *l_48;
    int32_t **l_49;
    uint16_t *l_64;
    uint16_t *l_66;
    int32_t *l_68;
    int32_t *l_69;
    l_48 = (void*)0;
    l_49 = &l_48;
    l_64 = &g_65;
    l_66 = &g_67;
    l_68 = (void*)0;
    l_69 = &g_70;
    /* 0 != 25 holds on entry, so the first pass returns g_18 as it stood on entry. */
    for (p_43 = 0; (p_43 != 25); ++p_43)
    { 
        return g_18;
    }
    (*l_49) = l_48;
    (*l_69) = (safe_mod_func_uint32_t_u_u((safe_add_func_uint16_t_u_u((((safe_sub_func_uint16_t_u_u(p_44, (safe_sub_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u(0xA8E1, ((*l_66) = ((*l_64) = ((safe_div_func_int32_t_s_s(p_40, g_18)) , ((safe_sub_func_uint16_t_u_u((&l_48 == (void*)0), g_18)) ^ p_42)))))), p_42)))) ^ 1U) > g_18), 0x0E95)), 0x0D4B3BEB));
    return g_18;
}





/* main calls this first, so each global holds its start value before func_1 reads it. */
static void kx_set_globals(void)
{
    g_13 = 0x0815;
    g_18 = 0xD2CC9105;
    g_65 = 1U;
    g_67 = 0U;
    g_70 = 0x58AF3265;
    g_72[0] = 1;
    g_72[1] = 1;
    g_142 = 0x325711A9;
    g_144 = 0U;
    g_162 = 0;
    g_200 = (void*)0;
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Besides building the table, this resets crc32_context, so it must run before the first
       transparent_crc. */
    crc32_gentab();
    func_1();
    /* The order of these calls fixes the checksum; reordering them changes the printed value even
       when the globals hold the same values. */
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_72[i], "g_72[i]", print_hash_value);
        /* print_hash_value is 0, so this line is not printed. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_142, "g_142", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_162, "g_162", print_hash_value);
    /* The final xor with all ones completes the CRC-32 that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
