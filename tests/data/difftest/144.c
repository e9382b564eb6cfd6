/* csmith seed 144, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits on the UDRE0 flag of UCSR0A until the transmitter can take a byte, then writes it to
   UDR0 and reports success to stdio with 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Output-only stream built on kx_putc; stdout is pointed at it by platform_main_begin. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host replacements for the fixed-width names, so the real widths follow int and long on that
   compiler. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for crc32_byte, indexed by byte value; crc32_gentab must have filled it first. */
uint32_t crc32_tab[256];
/* Shared CRC register: all ones after crc32_gentab, advanced per byte, inverted once in main. */
uint32_t crc32_context;

/* Each table entry is its byte value after eight shift-and-conditional-XOR steps; the function
   ends by resetting the register, so it starts a fresh checksum. */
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
    crc32_context = 0xFFFFFFFFUL;
}

/* Shift the register down a byte and XOR in the entry picked by its old low byte XOR b; the mask
   keeps a wider unsigned long from carrying bits above 32. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the four bytes of val, lowest first; the name and flag do not enter the checksum. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Turns on the AVR transmitter and redirects stdout, which must happen before printing; on other
   targets it is empty. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Writes the checksum line; on AVR it then blocks interrupts and sleeps rather than returning. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 when the exact sum would pass the 32-bit limits, testing against a bound made by
   subtraction so the overflow never happens: 2147483600 + 100 returns 2147483600. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Wraps with no check. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* Returns the dividend for a zero divisor and for -32768 / -1; otherwise truncates toward zero. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* The 32-bit form: 5 / 0 gives 5. */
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

/* Like the unsigned-count variant but also refuses a negative count: 3 << -1 returns 3, and 3 << 2
   gives 12 since 3 is not above 32767 >> 2. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* A count of 16 or more, or a value that would pass 65535 when shifted, returns left unchanged. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Same guards as the division; the remainder keeps the sign of si1. */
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

/* Only a zero divisor is guarded, so 10 % 0 gives 10. */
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

/* Per sign combination the bound comes from a division, so an overflowing product is never
   computed and si1 is returned instead: 200 * 200 gives 200. */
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

/* Multiplies in unsigned int and wraps: with a 16-bit type, 300 * 300 = 90000 becomes 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned unchanged, so no sign bits are shifted in; 100 >> 3 gives 12. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Unsigned and unchecked: 0 - 5 wraps to the type's maximum minus 4. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








/* Every global gets its starting value from kx_set_globals at run time, before func_1 runs. */
static int32_t g_5;
static int16_t g_20;
static uint16_t g_27[1][2];
static int32_t g_38;
static uint16_t g_41;
static int32_t g_77;
static int32_t g_89;
static uint32_t g_90;
static int32_t g_103;
static int32_t g_106;
static uint8_t g_107;



static uint32_t  func_1(void);
static int32_t  func_2(int16_t  p_3, uint8_t  p_4);
static int32_t  func_9(int32_t  p_10, int32_t  p_11);
static int32_t  func_21(int32_t  p_22, uint32_t  p_23);




/* func_2 returns 0, so l_108[1][3] is unchanged. The loop then starts with l_6 = -11; g_89 is
   still 1 from kx_set_globals, since no earlier call writes it, so the break fires and func_1
   returns g_27[0][1], which func_21 has set to 1. */
static uint32_t  func_1(void)
{ 
    int16_t l_6;
    int32_t l_108[4][4];
    int i, j;
    l_6 = 0xCF54;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_108[i][j] = 0x49617166;
    }
    l_108[1][3] |= func_2(g_5, l_6);
    for (l_6 = (-11); (l_6 <= (-11)); l_6++)
    { 
        int32_t l_121;
        int32_t *l_128;
        uint16_t *l_129;
        l_121 = 0x4DFAC948;
        l_128 = &g_106;
        l_129 = &g_27[0][1];
        if (g_89)
            break;
        for (g_107 = 0; (g_107 <= 0); g_107 += 1)
        { 
            int32_t *l_111;
            int i, j;
            l_111 = &g_89;
            (*l_111) = l_108[(g_107 + 3)][(g_107 + 2)];
            for (g_89 = 0; (g_89 >= 0); g_89 -= 1)
            { 
                int32_t *l_112[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_112[i] = &g_38;
                g_38 &= (0xD535 < (-3));
            }
            (*l_111) = l_108[g_107][g_107];
        }
        l_108[0][2] = (safe_lshift_func_uint16_t_u_u(((*l_129) = (safe_mul_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((((safe_mod_func_uint16_t_u_u(((g_27[0][0] && (l_121 == (((safe_div_func_int32_t_s_s(((*l_128) = ((safe_add_func_int32_t_s_s(1, ((((!((~(0x5D27DBBC < g_77)) | g_5)) , l_121) <= g_41) & g_107))) > g_27[0][0])), 0x46063A1C)) & l_121) > l_108[2][1]))) , l_108[3][3]), 0x3558)) && 4294967295U) | 0xE79E), g_107)) , g_89), g_89))), 6));
        return g_5;
    }
    return g_27[0][1];
}



static int32_t  func_2(int16_t  p_3, uint8_t  p_4)
{ 
    /* p_4 is a byte, so -17 becomes 239; passes run for 239 through 255, seventeen in all, until
       the increment wraps to 0. That ends the loop and is what func_2 returns. */
    for (p_4 = (-17); (p_4 > 39); ++p_4)
    { 
        uint8_t l_12;
        int32_t *l_104;
        int32_t *l_105;
        l_12 = 0xCC;
        l_104 = (void*)0;
        l_105 = &g_106;
        /* func_9 returns its first argument, so each pass XORs the counter into g_106 and ORs the
           new g_106 into g_107. */
        g_107 |= ((*l_105) ^= func_9(p_4, l_12));
    }
    return p_4;
}



static int32_t  func_9(int32_t  p_10, int32_t  p_11)
{ 
    uint16_t l_17;
    int16_t *l_19;
    int32_t l_102[4];
    int i;
    l_17 = 65534U;
    l_19 = &g_20;
    l_102[0] = 1;
    l_102[1] = 1;
    l_102[2] = 1;
    l_102[3] = 1;
    /* The comma makes g_20 |= 65534 and the guarded negation and division happen before func_21 is
       called. The stored value is the 0-or-1 comparison with g_77, written to l_102[2] and ORed
       into g_103. */
    g_103 |= (l_102[2] = ((safe_lshift_func_int16_t_s_s((((safe_div_func_int16_t_s_s((l_17 || (g_5 , (safe_unary_minus_func_int16_t_s(((*l_19) |= l_17))))), g_5)) , (func_21(g_20, g_20) | 0xE26BD804)) & 3), l_17)) >= g_77));
    return p_10;
}



/* The first loop makes one pass: g_20 starts at 0, so the early break is skipped; g_27[0][1]
   becomes 1; the pointer test fails; and the for on p_23 leaves p_23 nonzero, so the break ends
   the loop. In the second loop the test holds, g_5 and g_41 are run up to 3, g_90 drops by 3, and
   l_85[1], which is 1, is returned. */
static int32_t  func_21(int32_t  p_22, uint32_t  p_23)
{ 
    uint32_t l_29[4][2];
    int32_t *l_33[3][3];
    int16_t *l_49;
    int i, j;
    l_29[0][0] = 1U;
    l_29[0][1] = 1U;
    l_29[1][0] = 1U;
    l_29[1][1] = 1U;
    l_29[2][0] = 1U;
    l_29[2][1] = 1U;
    l_29[3][0] = 1U;
    l_29[3][1] = 1U;
    l_33[0][0] = (void*)0;
    l_33[0][1] = &g_5;
    l_33[0][2] = &g_5;
    l_33[1][0] = (void*)0;
    l_33[1][1] = &g_5;
    l_33[1][2] = &g_5;
    l_33[2][0] = (void*)0;
    l_33[2][1] = &g_5;
    l_33[2][2] = &g_5;
    l_49 = (void*)0;
    for (g_20 = 0; (g_20 != (-25)); g_20 = safe_sub_func_uint16_t_u_u(g_20, 5))
    { 
        uint16_t *l_26;
        int32_t *l_28[3];
        int32_t **l_30;
        int32_t *l_32[2];
        int32_t **l_31;
        uint16_t l_63;
        int i;
        l_26 = &g_27[0][1];
        l_30 = &l_28[1];
        l_31 = &l_32[0];
        l_63 = 0U;
        for (i = 0; i < 3; i++)
            l_28[i] = &g_5;
        for (i = 0; i < 2; i++)
            l_32[i] = (void*)0;
        if (g_20)
            break;
        /* g_20 is 0 here, so g_27[0][1] gets 1 and l_29[1][1] gets g_5 | 1. */
        l_29[1][1] = (g_5 | ((*l_26) = (g_20 | 1)));
        /* Both pointers are aimed at g_5 and compared with l_33[2][0], which is null, so the test
           is false and the else path runs. */
        if ((((*l_31) = ((*l_30) = &g_5)) == (l_33[1][0] = l_33[2][0])))
        { 
            uint32_t l_42[1];
            int16_t *l_48;
            int32_t l_62;
            int i;
            l_48 = &g_20;
            l_62 = 2;
            for (i = 0; i < 1; i++)
                l_42[i] = 1U;
            (*l_31) = &g_5;
            if (p_23)
            { 
                (*l_31) = l_33[1][0];
            }
            else
            { 
                return g_20;
            }
            g_38 = (safe_mod_func_uint32_t_u_u(p_22, (g_27[0][1] , ((0xCE7A > (safe_lshift_func_uint16_t_u_u(5U, 0))) & ((g_5 |= ((p_22 ^ g_20) && p_23)) || 0x6ED73489)))));
            if (((safe_div_func_int16_t_s_s(p_22, g_20)) ^ (p_22 > (((**l_30) = g_41) & l_42[0]))))
            { 
                (*l_31) = &g_38;
            }
            else
            { 
                uint8_t l_43;
                l_43 = 0x3A;
                if (l_43)
                    break;
                (*l_31) = l_33[0][2];
                l_62 = (~(((**l_30) |= 0x42EF3998) ^ (+(safe_div_func_uint16_t_u_u((l_48 != l_49), (safe_div_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((safe_mod_func_int16_t_s_s(g_38, ((safe_mod_func_int16_t_s_s((((safe_mul_func_int16_t_s_s((safe_add_func_uint16_t_u_u(p_22, p_22)), l_42[0])) && p_22) >= g_41), p_23)) | p_22))), 4294967290U)), l_42[0])))))));
                g_5 |= g_27[0][1];
            }
        }
        else
        { 
            uint8_t l_64;
            l_64 = 0U;
            l_64 |= (l_63 &= p_23);
            /* p_23 is unsigned, so -30 wraps to a large value that is not 21; the body is skipped,
               but p_23 keeps that nonzero value and the break below ends the outer loop. */
            for (p_23 = (-30); (p_23 == 21); p_23++)
            { 
                (**l_30) &= l_64;
                return g_5;
            }
            if (p_23)
                break;
        }
        /* l_63 starts at 0, so l_63 > 45 fails on entry. */
        for (l_63 = 0; (l_63 > 45); l_63++)
        { 
            (*l_31) = &g_38;
        }
    }
    for (p_23 = 0; (p_23 <= 2); p_23 += 1)
    { 
        int32_t *l_76;
        int32_t **l_75;
        int16_t *l_82[3][4];
        int32_t l_83;
        int32_t l_85[2];
        int i, j;
        l_76 = &g_77;
        l_75 = &l_76;
        l_82[0][0] = &g_20;
        l_82[0][1] = &g_20;
        l_82[0][2] = &g_20;
        l_82[0][3] = &g_20;
        l_82[1][0] = &g_20;
        l_82[1][1] = &g_20;
        l_82[1][2] = &g_20;
        l_82[1][3] = &g_20;
        l_82[2][0] = &g_20;
        l_82[2][1] = &g_20;
        l_82[2][2] = &g_20;
        l_82[2][3] = &g_20;
        l_83 = (-5);
        for (i = 0; i < 2; i++)
            l_85[i] = 1;
        /* The mod's dividend is 0, a null pointer compared with &g_5, so each of its paths gives 0
           whatever g_20 is set to. 0 <= 0 gives 1, and the guarded sum of 1 and 0xF95D9250 is
           nonzero whether or not it is refused, so this branch is taken. */
        if ((safe_add_func_int32_t_s_s(((safe_mod_func_int16_t_s_s((l_33[2][0] == ((*l_75) = l_33[0][1])), (g_20 = (safe_rshift_func_int16_t_s_u(((safe_lshift_func_uint16_t_u_u(g_38, 15)) , g_41), 11))))) <= ((void*)0 == &g_77)), 0xF95D9250)))
        { 
            uint16_t l_86;
            int32_t l_101;
            l_86 = 0x8B85;
            l_101 = 0x1AF38FA3;
            for (g_5 = 0; (g_5 <= 2); g_5 += 1)
            { 
                int32_t l_84;
                int i, j;
                l_84 = 0x1773A67F;
                --l_86;
            }
            for (g_41 = 0; (g_41 <= 2); g_41 += 1)
            { 
                int i, j;
                --g_90;
            }
            /* Counting from 1, the first pass returns l_85[1], which is 1, and leaves g_38 at 1. */
            for (g_38 = 1; (g_38 >= 0); g_38 -= 1)
            { 
                int i;
                return l_85[g_38];
            }
            for (g_20 = 2; (g_20 >= 0); g_20 -= 1)
            { 
                int i, j;
                l_33[g_20][p_23] = l_33[p_23][g_20];
                g_38 = (g_89 &= (safe_lshift_func_int16_t_s_s(((safe_div_func_int16_t_s_s((safe_div_func_int16_t_s_s(((g_5 = ((safe_mod_func_int32_t_s_s(p_22, 4294967290U)) , (&g_20 != &g_20))) != (((void*)0 != (*l_75)) != 0xC74B559E)), 1)), p_23)) || p_23), 15)));
                l_101 |= (-8);
                g_89 ^= g_41;
            }
        }
        else
        { 
            return g_38;
        }
    }
    return p_23;
}





/* Assigns every global without reading one, so main can rely on a known state before func_1. */
static void kx_set_globals(void)
{
    g_5 = 0;
    g_20 = 8;
    g_27[0][0] = 0x18C9;
    g_27[0][1] = 0x18C9;
    g_38 = (-1);
    g_41 = 0xDC4D;
    g_77 = 0xB7F440AF;
    g_89 = 1;
    g_90 = 1U;
    g_103 = (-7);
    g_106 = 0xED72739E;
    g_107 = 0x98;
}

/* Sets globals, prepares output and the table, runs func_1, then folds each non-pointer global
   into the register in a fixed order; crc32_gentab must come before the first transparent_crc
   because it resets the register. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_20, "g_20", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_27[i][j], "g_27[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_90, "g_90", print_hash_value);
    transparent_crc(g_103, "g_103", print_hash_value);
    transparent_crc(g_106, "g_106", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    /* The all-ones XOR inverts the register as the closing CRC step. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
