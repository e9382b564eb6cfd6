/* csmith seed 141, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART data-register-empty flag is set before writing the byte, so a
   character is never written over one still being sent. Returning 0 reports success to the stdio
   layer. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Wraps kx_putc as a write-only stdio stream. platform_main_begin points stdout at it, so printf
   output goes out through the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On builds without avr-libc the fixed-width names map onto plain types, so their real widths
   follow the compiler's char, int and long sizes. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* crc32_gentab fills this lookup table. Entry i holds the CRC remainder of byte value i, so
   crc32_byte can process a whole byte with one lookup. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab resets it to all ones, crc32_byte folds bytes into it, and
   main inverts it before printing. */
uint32_t crc32_context;

/* Builds the table for the reflected, low-bit-first CRC-32 that crc32_byte uses, then resets the
   running register. It must run before any transparent_crc call; otherwise bytes would be hashed
   against an empty table and a stale register. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight shift steps, one per bit of the byte value. Whenever the bit about to drop out is
           1, the polynomial is XORed in. Entry 0 stays 0 because no bit is ever set. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Starting from all ones rather than zero means that leading zero bytes still change the
       result. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Shifts out the low byte and XORs in the table entry chosen by that byte mixed with b.
       Example: with the register at 0xFFFFFFFF and b = 0xFF, the index is 0, tab[0] is 0, and the
       register becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes val as four bytes, lowest first, so 0x12345678 feeds 0x78, 0x56, 0x34, 0x12. The final
   checksum therefore depends on each value and on the order of the calls. */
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
    /* Enables only the USART transmitter; nothing is received. */
    UCSR0B = 1 << TXEN0;
    /* Must run before the first printf, otherwise stdout would not be bound to the serial stream. */
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the finished checksum in hexadecimal. With print_hash_value at 0 in main, this is the
       only line the program prints. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are switched off before the core is put to sleep, so no interrupt handler runs
       after the checksum has gone out. */
    cli();
    sleep_mode();
#endif
}

/* The signed helpers, and the unsigned ones that divide or shift, return their first operand
   unchanged when the plain operation would overflow or is not fully defined. Otherwise they return
   the plain result. Example: 30000 + 5000 hits the test 30000 > 32767 - 5000 = 27767, so 30000
   comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned arithmetic wraps by definition, so this addition and the unsigned subtractions below
   need no guard. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor returns the dividend, so 10 / 0 gives 10. The same rule holds for the other
   division and modulo helpers. */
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

/* Negative values, negative or too-wide shift counts, and any left larger than 32767 >> right are
   returned as is. Example: 0x54E5 is 21733 and 32767 >> 7 is 255, so shifting it by 7 returns
   0x54E5. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Refuses any left above 65535 >> right, since its top bits would be shifted out. For example,
   0x7333 (29491) shifted by 2 exceeds 16383 and comes back unchanged. */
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

/* Besides a zero divisor, the one quotient that does not fit, -32768 / -1, is refused, because its
   remainder is undefined in C. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Same guard as the 16-bit version, with the 32-bit minimum as the refused dividend. */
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

/* Each sign combination is checked against the matching bound before multiplying. Example: 200 *
   200, both positive, compares 200 against 32767 / 200 = 163 and returns 200. */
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

/* Negative left values are returned unshifted, since right-shifting a negative number is
   implementation-defined. */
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

/* Moves the bound instead of computing the result, so the test itself cannot overflow. Example:
   100 - (-32700) meets 100 > 32767 - 32700 = 67 and returns 100. */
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

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive counterpart in 16 bits, so it is returned as is. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* kx_set_globals gives every global its starting value. main folds every non-pointer global into
   the checksum; the pointer globals are not hashed. */
static int32_t g_3;
static int32_t g_10;
static int32_t g_11[3];
static int32_t g_13;
static uint16_t g_17;
static int32_t g_31;
static int32_t *g_48;
static uint8_t g_57;
static uint32_t g_70;
static uint32_t g_81;
static int32_t *g_147;
static uint16_t g_162;
static int32_t g_176;
/* After set-up, only element [0][2] is written, in func_1, where it takes the address of g_147. */
static int32_t **g_211[1][3];
static int16_t g_219[1];
static uint16_t *g_248;
/* Each entry points to g_248, which in turn points to g_162, so a write through two levels lands
   in g_162. */
static uint16_t **g_247[4];



static int32_t  func_1(void);
static int32_t  func_4(uint32_t  p_5);
static int32_t * func_20(uint32_t  p_21);
static uint32_t  func_35(int16_t  p_36, int32_t * p_37, int32_t  p_38, uint32_t  p_39, uint16_t  p_40);




/* Runs the generated computation, changing globals directly, through local aliases and through
   calls to func_4 and func_20. A goto can send control back to the loop head. main ignores the
   returned g_57. */
static int32_t  func_1(void)
{ 
    int32_t l_2[3][1];
    uint16_t *l_160;
    uint16_t *l_161;
    uint32_t l_170[2];
    uint32_t *l_172;
    uint32_t **l_171;
    int32_t l_177;
    int32_t l_178;
    uint8_t l_185;
    int32_t *l_207[1];
    int16_t l_218[1][2];
    int32_t l_240[2][1];
    int16_t l_241[2];
    uint8_t l_243;
    uint32_t l_244;
    int i, j;
    /* l_160 and l_161 alias g_17 and g_162, and l_171 reaches g_70 through l_172, so writes
       through them change hashed globals. */
    l_160 = &g_17;
    l_161 = &g_162;
    l_172 = &g_70;
    l_171 = &l_172;
    l_177 = 0x5C33B20C;
    l_178 = 2;
    l_185 = 0x32;
    l_240[0][0] = 5;
    l_240[1][0] = 5;
    l_243 = 0x97;
    l_244 = 4294967295U;
    /* Every l_2 element is -6, so each test on l_2 in the loops below is true. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_2[i][j] = (-6);
    }
    for (i = 0; i < 2; i++)
        l_170[i] = 0xEB048B09;
    for (i = 0; i < 1; i++)
        l_207[i] = &l_178;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_218[i][j] = 0xE6F3;
    }
    for (i = 0; i < 2; i++)
        l_241[i] = 0x25D9;
/* Target of the goto in the inner else branch. Jumping here re-enters the loop below, which resets
   g_3 to 0. */
lbl_205:
    /* Counts down from 0, so without the goto the body runs once with g_3 at 0, and g_3 ends at
       -1. */
    for (g_3 = 0; (g_3 >= 0); g_3 -= 1)
    { 
        int32_t *l_9;
        int32_t l_16[4][1];
        int32_t *l_30;
        int32_t **l_29;
        uint16_t *l_32;
        int32_t **l_146[2];
        int i, j;
        l_9 = &g_10;
        l_16[0][0] = 0;
        l_16[1][0] = 0xCC9CA319;
        l_16[2][0] = 0;
        l_16[3][0] = 0xCC9CA319;
        l_30 = &g_31;
        l_29 = &l_30;
        l_32 = &g_17;
        for (i = 0; i < 2; i++)
            l_146[i] = &l_9;
        (*l_9) = func_4(g_3);
        /* Resetting g_10 to 0 overwrites the 175 just stored. Since l_2[0][0] is -6, the first
           test breaks out before the inner loop runs. */
        for (g_10 = 0; (g_10 <= 0); g_10 += 1)
        { 
            int16_t l_15;
            int i, j;
            l_15 = (-1);
            if (l_2[g_3][g_3])
                break;
            for (g_11[0] = 0; (g_11[0] <= 0); g_11[0] += 1)
            { 
                int32_t *l_12;
                int32_t *l_14[3];
                int i, j;
                l_12 = &g_13;
                for (i = 0; i < 3; i++)
                    l_14[i] = &g_13;
                g_17++;
                if (l_2[(g_3 + 2)][g_3])
                    continue;
                if ((*l_9))
                    break;
            }
        }
        (*l_29) = (g_147 = func_20((((((~(*l_9)) , (-10)) , ((*l_32) &= ((safe_add_func_uint32_t_u_u((safe_lshift_func_int16_t_s_s(0x54E5, 7)), func_4((func_4((safe_sub_func_int16_t_s_s((((0xFAF1 || ((((*l_29) = (void*)0) != &g_11[0]) || l_2[2][0])) <= (-8)) != 0x82169286), 0xA219))) , g_31)))) < g_10))) != 0xF0AE) , l_2[2][0])));
        /* Like the loop above, this one breaks on its first pass because l_2[0][0] is nonzero,
           leaving g_10 at 0. */
        for (g_10 = 0; (g_10 <= 0); g_10 += 1)
        { 
            int i, j;
            if (l_2[g_3][g_10])
                break;
        }
    }
    /* g_3 is -1 whenever the loop above finishes, so the OR leaves it at -1. The statement matters
       for its stores: g_17 becomes 1 (0x2958 && -6), and g_162 becomes g_11[2], both through the
       aliases. */
    g_3 |= (l_2[2][0] && (g_11[1] < (safe_sub_func_uint32_t_u_u((((((safe_div_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s(l_2[1][0], 5)), (safe_sub_func_uint16_t_u_u((((((*l_161) = ((safe_rshift_func_int16_t_s_s((safe_sub_func_uint16_t_u_u(((*l_160) = (0x2958 && l_2[0][0])), 8U)), 3)) , g_11[2])) != g_70) >= 65535U) , 3U), l_2[2][0])))) == l_2[1][0]) >= 0x83B4) > 7) > 0x6CDD), g_10))));
    /* The test XORs g_162 with -6, and stores func_20's result into l_172 through l_171. It also
       gives g_176 and l_177 the same product from safe_mul. The branch taken depends on those
       results. */
    if ((!(((*l_161) ^= l_2[1][0]) != (safe_mod_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u((((safe_mul_func_int16_t_s_s((((*l_171) = func_20(l_170[0])) != ((safe_unary_minus_func_int16_t_s(((l_177 = (g_176 = (safe_mul_func_int16_t_s_s((-1), 65534U)))) & l_170[1]))) , g_147)), 1U)) | 0xEE71) || l_178), l_178)), (-8))))))
    { 
        int32_t l_186[1][1];
        int32_t **l_195;
        int32_t ***l_194[1];
        int i, j;
        /* l_195 points at g_48, so the stores through *l_195 below replace the global pointer. */
        l_195 = &g_48;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_186[i][j] = 0xDEA74B1B;
        }
        for (i = 0; i < 1; i++)
            l_194[i] = &l_195;
        if (l_170[0])
        { 
            uint32_t l_193;
            int32_t l_196[3][1];
            int i, j;
            l_193 = 0xEDE8ABCF;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_196[i][j] = 6;
            }
            if (l_170[0])
            { 
                uint32_t *l_191;
                uint32_t *l_192[1];
                int32_t l_197;
                int32_t *l_198;
                uint16_t **l_199;
                uint32_t *l_204;
                int i;
                l_191 = (void*)0;
                l_197 = 9;
                l_198 = &l_196[1][0];
                l_199 = &l_160;
                l_204 = &l_170[1];
                for (i = 0; i < 1; i++)
                    l_192[i] = &g_81;
                (*l_198) = (safe_rshift_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((((((((safe_lshift_func_uint16_t_u_s(l_185, 14)) < (-1)) , 0x1017) ^ ((l_186[0][0] ^ ((((*l_161) = (((((((((safe_lshift_func_uint16_t_u_u((safe_mod_func_int32_t_s_s(((l_193 = ((*l_172) = g_3)) | 0xC22C4725), l_186[0][0])), 9)) > 0U) , 6U) & 4294967295U) , (void*)0) == l_194[0]) | l_196[1][0]) ^ l_197) >= l_197)) ^ g_10) != g_17)) ^ l_196[1][0])) , 65531U) > 0x56B6) , l_197), 0xBF60)), 11));
                (*l_195) = func_20(((*l_204) = ((((*l_199) = l_161) != &g_162) || ((safe_rshift_func_uint16_t_u_s(65526U, 14)) , (safe_add_func_int16_t_s_s((l_193 == (l_196[1][0] ^ 0x80CD)), g_3))))));
                (*l_195) = &g_13;
            }
            else
            { 
                int32_t *l_206;
                int32_t **l_210;
                int32_t ***l_209[3];
                int i;
                l_206 = &g_13;
                l_210 = &g_147;
                for (i = 0; i < 3; i++)
                    l_209[i] = &l_210;
                /* l_193 still holds 0xEDE8ABCF here, which is nonzero, so the goto back to lbl_205
                   is taken. */
                if (l_193)
                    goto lbl_205;
                l_207[0] = l_206;
                g_176 = (g_57 && (+(((g_211[0][2] = &g_147) != (void*)0) ^ (safe_add_func_int16_t_s_s((8 != ((((((*l_206) , 0x37B66617) , (void*)0) == (void*)0) && g_176) | 6U)), g_31)))));
            }
        }
        else
        { 
            /* The nonzero left operand makes the || equal 1 without evaluating the shift, so this
               ORs 1 into l_218[0][1]. */
            l_218[0][1] |= (0x0BA1BEB0 || ((safe_lshift_func_uint16_t_u_u(0x7333, 2)) > g_70));
        }
        l_186[0][0] ^= g_219[0];
    }
    else
    { 
        uint32_t ***l_221;
        uint32_t ****l_220;
        int32_t l_234[2][4];
        uint32_t l_239;
        uint8_t l_242;
        int i, j;
        l_221 = (void*)0;
        l_220 = &l_221;
        l_239 = 0x800A9CB6;
        l_242 = 1U;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_234[i][j] = 1;
        }
        (*l_220) = &l_171;
        /* l_244 starts with every bit set, so the OR cannot change it. The statement matters for
           its writes to g_162 through l_161 and to l_243. */
        l_244 |= (l_243 = ((((safe_lshift_func_int16_t_s_u(((safe_mul_func_int16_t_s_s((safe_mod_func_int32_t_s_s(0xE74358F7, 0x4E00818E)), ((*l_161) ^= ((safe_mod_func_int16_t_s_s(((((safe_lshift_func_int16_t_s_u(((safe_rshift_func_int16_t_s_u((((l_234[1][3] <= (g_11[0] == (safe_div_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(l_234[1][3], l_234[0][3])), 8U)))) || g_11[0]) & g_31), 11)) && l_239), 15)) , l_240[0][0]) , 0) > l_234[0][1]), 0x443C)) && g_17)))) != 0x7A6630A5), 7)) && l_234[0][0]) < l_241[0]) >= l_242));
    }
    for (l_185 = 3; (l_185 == 23); l_185++)
    { 
        for (l_243 = 0; (l_243 <= 0); l_243 += 1)
        { 
            uint16_t ***l_249;
            int i, j;
            l_249 = &g_247[3];
            g_11[l_243] ^= (((*l_249) = g_247[1]) == (l_2[(l_243 + 1)][l_243] , &g_248));
        }
    }
    return g_57;
}



/* The loop sets p_5 to 19 and tests p_5 == 1, which fails at once. Every call therefore returns
   l_8[0], 0xAF (175), whatever the argument. */
static int32_t  func_4(uint32_t  p_5)
{ 
    uint8_t l_8[1];
    int i;
    for (i = 0; i < 1; i++)
        l_8[i] = 0xAF;
    for (p_5 = 19; (p_5 == 1); --p_5)
    { 
        return g_3;
    }
    return l_8[0];
}



/* Mixes p_21 into g_10, g_11 and g_17 and calls func_35 for its effects. It returns the address of
   g_11[0], g_3 or g_11[2], depending on the branch taken. */
static int32_t * func_20(uint32_t  p_21)
{ 
    uint32_t l_41;
    int32_t l_85;
    uint8_t l_92[3];
    int32_t *l_95;
    uint16_t *l_96;
    int32_t l_97;
    int32_t l_127[2][3];
    int32_t *l_138[4][3];
    int i, j;
    l_41 = 0x360E5697;
    l_85 = (-1);
    l_95 = &g_10;
    l_96 = &g_17;
    l_97 = 0x901A93EF;
    l_138[0][0] = (void*)0;
    l_138[0][1] = &g_3;
    l_138[0][2] = (void*)0;
    l_138[1][0] = &g_11[2];
    l_138[1][1] = &g_11[2];
    l_138[1][2] = &g_11[2];
    l_138[2][0] = (void*)0;
    l_138[2][1] = &g_3;
    l_138[2][2] = (void*)0;
    l_138[3][0] = &g_11[2];
    l_138[3][1] = &g_11[2];
    l_138[3][2] = &g_11[2];
    for (i = 0; i < 3; i++)
        l_92[i] = 0xD7;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_127[i][j] = (-2);
    }
    /* func_35 sits inside a comma, so only g_57 reaches func_4. Both func_4 calls give 175, so the
       test is 175 >= (g_13 != 175), which is 1, and l_85 goes from -1 to -2. */
    l_85 ^= (func_4(g_11[0]) >= (g_13 != func_4((func_35(p_21, &g_3, p_21, l_41, g_11[0]) , g_57))));
    /* l_92[2] != l_92[2] is 0, so g_10 becomes 1 only when p_21 is 0, and 0 otherwise. g_11[0] is
       then ORed with 215 - g_10. g_17 is ORed with p_21 itself, since the comma drops the
       division. */
    if (((((*l_96) |= ((p_21 ^ (safe_div_func_uint32_t_u_u((safe_mod_func_uint16_t_u_u(p_21, ((g_11[0] |= (safe_sub_func_int32_t_s_s(l_92[2], ((*l_95) = (p_21 <= (l_92[2] != l_92[2])))))) ^ p_21))), g_70))) , p_21)) <= 9) != l_97))
    { 
        int16_t l_125[4][4];
        int32_t l_126;
        int32_t l_128;
        int32_t l_129;
        int32_t l_132[1][1];
        int i, j;
        l_125[0][0] = (-1);
        l_125[0][1] = (-1);
        l_125[0][2] = (-1);
        l_125[0][3] = (-1);
        l_125[1][0] = (-1);
        l_125[1][1] = (-1);
        l_125[1][2] = (-1);
        l_125[1][3] = (-1);
        l_125[2][0] = (-1);
        l_125[2][1] = (-1);
        l_125[2][2] = (-1);
        l_125[2][3] = (-1);
        l_125[3][0] = (-1);
        l_125[3][1] = (-1);
        l_125[3][2] = (-1);
        l_125[3][3] = (-1);
        l_126 = 0;
        l_128 = 1;
        l_129 = 1;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_132[i][j] = 0xDDAE05CF;
        }
        /* g_57 is a uint8_t, so -20 is stored as 236, which already fails <= 57. The branch then
           returns &g_11[0] without entering the loop. */
        for (g_57 = (-20); (g_57 <= 57); g_57++)
        { 
            int32_t l_130;
            int32_t l_131;
            int32_t l_133[1];
            int i;
            l_130 = 4;
            l_131 = 9;
            for (i = 0; i < 1; i++)
                l_133[i] = 4;
            for (g_10 = 17; (g_10 >= 13); g_10 = safe_sub_func_int32_t_s_s(g_10, 5))
            { 
                int32_t *l_102;
                int32_t *l_103;
                int32_t *l_104;
                int32_t *l_105;
                int32_t *l_106;
                int32_t *l_107;
                int32_t *l_108;
                int32_t *l_109;
                int32_t *l_110;
                int32_t *l_111;
                int32_t *l_112;
                int32_t *l_113;
                int32_t l_114;
                int32_t *l_115;
                int32_t *l_116;
                int32_t *l_117;
                int32_t *l_118;
                int32_t *l_119;
                int32_t *l_120;
                int32_t *l_121;
                int32_t *l_122;
                int32_t *l_123;
                int32_t *l_124[1][1];
                uint32_t l_134;
                int i, j;
                l_102 = &g_11[0];
                l_103 = &l_85;
                l_104 = (void*)0;
                l_105 = &g_11[1];
                l_106 = &g_11[0];
                l_107 = &g_13;
                l_108 = &g_13;
                l_109 = &g_11[2];
                l_110 = &g_13;
                l_111 = &g_11[0];
                l_112 = (void*)0;
                l_113 = &l_97;
                l_114 = 0;
                l_115 = (void*)0;
                l_116 = (void*)0;
                l_117 = &l_85;
                l_118 = &g_11[0];
                l_119 = &l_97;
                l_120 = (void*)0;
                l_121 = &g_11[1];
                l_122 = &l_85;
                l_123 = &g_13;
                l_134 = 0xDD340C11;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_124[i][j] = &g_11[0];
                }
                ++l_134;
                (*l_121) |= (+0x1877);
                return &g_11[0];
            }
            if ((*l_95))
                break;
        }
        return &g_11[0];
    }
    else
    { 
        uint16_t l_141;
        int32_t *l_145;
        l_141 = 1U;
        l_145 = &g_3;
        /* On its first pass the loop either breaks, when g_57 is nonzero, or decrements l_141 and
           returns &g_3. */
        for (l_85 = 0; (l_85 <= 2); l_85 += 1)
        { 
            int32_t l_139;
            int32_t l_140;
            int32_t *l_144;
            int i;
            l_139 = 5;
            l_140 = (-1);
            l_144 = &l_127[0][0];
            if (g_57)
                break;
            l_141--;
            return l_145;
        }
        /* Reached only through the break above, so g_3 is copied into g_13 only when g_57 is
           nonzero. */
        g_13 = (*l_145);
        g_48 = &l_127[1][1];
    }
    return &g_11[2];
}



/* p_38 starts at -22, which passes the loop test. The inner loop sets g_48 to &g_31 54 times, then
   the nonzero p_38 takes the goto. So each call ends at lbl_84, leaves g_48 null and returns
   g_11[0]. */
static uint32_t  func_35(int16_t  p_36, int32_t * p_37, int32_t  p_38, uint32_t  p_39, uint16_t  p_40)
{ 
    int32_t *l_65[1];
    int32_t **l_64;
    int32_t **l_83[2];
    int i;
    l_64 = &l_65[0];
    for (i = 0; i < 1; i++)
        l_65[i] = &g_10;
    for (i = 0; i < 2; i++)
        l_83[i] = &l_65[0];
    for (p_38 = (-22); (p_38 < (-19)); p_38 = safe_add_func_uint32_t_u_u(p_38, 1))
    { 
        int32_t l_49[3];
        int i;
        for (i = 0; i < 3; i++)
            l_49[i] = (-1);
        for (p_40 = 0; (p_40 < 54); p_40++)
        { 
            int32_t **l_46;
            int32_t **l_47[2];
            int i;
            l_46 = (void*)0;
            for (i = 0; i < 2; i++)
                l_47[i] = (void*)0;
            g_48 = &g_31;
        }
        if (p_38)
            goto lbl_84;
        if (l_49[2])
            continue;
        g_48 = &l_49[2];
    }
    for (g_17 = 0; (g_17 >= 7); g_17 = safe_add_func_uint16_t_u_u(g_17, 1))
    { 
        uint16_t *l_55;
        uint8_t *l_56[4];
        uint16_t *l_61;
        uint16_t **l_60;
        int32_t **l_62;
        int32_t ***l_63[1][2];
        uint16_t *l_76;
        int i, j;
        l_55 = &g_17;
        l_56[0] = &g_57;
        l_56[1] = &g_57;
        l_56[2] = &g_57;
        l_56[3] = &g_57;
        l_61 = &g_17;
        l_60 = &l_61;
        l_62 = (void*)0;
        l_76 = &g_17;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_63[i][j] = &l_62;
        }
        if ((safe_div_func_uint16_t_u_u(0xEEB3, ((~0xC2A3DA79) , (((l_55 != ((*l_60) = ((g_57--) , &p_40))) | ((((l_64 = l_62) == (void*)0) == g_13) || 0x02D2A5DB)) || (*p_37))))))
        { 
            int32_t l_66;
            int32_t l_69;
            l_66 = 0xD6677330;
            l_69 = (-1);
            g_10 = l_66;
            for (p_38 = (-28); (p_38 >= 25); ++p_38)
            { 
                return g_10;
            }
            --g_70;
        }
        else
        { 
            int32_t l_75;
            l_75 = 0x97A14F82;
            for (p_38 = 0; (p_38 == 20); p_38++)
            { 
                if (l_75)
                    break;
                g_48 = p_37;
                if ((*g_48))
                    break;
            }
        }
        p_37 = &g_3;
        for (g_57 = 0; (g_57 <= 0); g_57 += 1)
        { 
            uint16_t **l_77;
            uint32_t *l_79;
            uint32_t *l_80;
            int32_t l_82;
            int i;
            l_77 = &l_55;
            l_79 = &g_70;
            l_80 = &g_81;
            l_82 = 0xFDD69053;
            l_82 = (((*l_80) = ((*l_79) ^= (((((*l_60) = &p_40) == ((*l_77) = l_76)) , (p_38 >= (g_13 , (~((0 <= (*p_37)) >= 0x3930A17C))))) , 0U))) != 0x9CB54A3E);
            return g_70;
        }
    }
/* Both stores to g_48 run, so callers see the last one, a null pointer. */
lbl_84:
    g_48 = &g_13;
    g_48 = (void*)0;
    return g_11[0];
}





/* Gives each global its starting value. It must run before func_1, which reads several globals
   before writing them. */
static void kx_set_globals(void)
{
    g_3 = (-10);
    g_10 = 7;
    g_11[0] = 1;
    g_11[1] = 1;
    g_11[2] = 1;
    g_13 = 6;
    g_17 = 6U;
    g_31 = 0xB4CF22A1;
    g_48 = &g_10;
    g_57 = 0x99;
    g_70 = 0xB77DEECC;
    g_81 = 0U;
    g_147 = (void*)0;
    g_162 = 65535U;
    g_176 = 0x1B5967DA;
    g_211[0][0] = (void*)0;
    g_211[0][1] = (void*)0;
    g_211[0][2] = (void*)0;
    g_219[0] = 0xFC61;
    g_248 = &g_162;
    g_247[0] = &g_248;
    g_247[1] = &g_248;
    g_247[2] = &g_248;
    g_247[3] = &g_248;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Runs first so that func_1 and the checksum see defined global values. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Resets the CRC register, so hashing starts from all ones regardless of anything func_1 did. */
    crc32_gentab();
    func_1();
    /* The order of these calls fixes the byte sequence fed to the CRC, so reordering them changes
       the printed checksum even when every global holds the same value. */
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_10, "g_10", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_11[i], "g_11[i]", print_hash_value);
        /* print_hash_value is 0, so no index lines are printed. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_162, "g_162", print_hash_value);
    transparent_crc(g_176, "g_176", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_219[i], "g_219[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* Inverting the register is the final CRC-32 step, matching the all-ones start set in
       crc32_gentab. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
