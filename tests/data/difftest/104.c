/* csmith seed 104, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* On AVR builds, busy-waits until the USART data-register-empty flag UDRE0 is set, then loads the
   character into UDR0. It always returns 0, so stdio never sees a write error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream built on kx_putc. platform_main_begin points stdout at it, so printf
   output reaches the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR, these names take the widths of the host's unsigned char, int and long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* crc32_byte reads this table, so crc32_gentab must fill it before any value is folded. */
uint32_t crc32_tab[256];
/* Running checksum state. crc32_gentab seeds it with all ones, and main XORs it with all ones
   again before printing. */
uint32_t crc32_context;

/* Builds each entry by shifting the byte value right eight times, XORing in the constant whenever
   the bit shifted out is 1. Entry 0 stays 0 because no bit is ever set. It also resets
   crc32_context, so calling it again restarts the checksum. */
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

void crc32_byte(uint8_t b)
{
    /* The low eight bits of context XOR b pick a table entry, which is XORed into the context
       shifted right by eight. Example: from the seed 0xFFFFFFFF with b = 0xFF, the index is 0 and
       entry 0 is 0, so the context becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds the value least significant byte first; vname and flag have no effect on the checksum.
   Conversion to uint32_t wraps, so -1 is folded as 0xFFFFFFFF. */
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
    /* Enables only the USART transmitter and redirects stdout. This must run before the first
       printf. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX fits uint32_t being unsigned long. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so no interrupt handler runs after this point. */
    cli();
    sleep_mode();
#endif
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned addition, which wraps modulo the range of unsigned int instead of being checked. */
    return si1 + si2;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, or the minimum value over -1, returns the dividend unchanged. For example,
       (7, 0) gives 7 and (-32768, -1) gives -32768. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same guard for 32-bit operands. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each sign case compares si1 with a limit divided by si2 before multiplying, and returns si1
       when the product would leave the 16-bit range. For example, 200 * 200 returns 200, since 200
       > 32767 / 200 = 163. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}








/* Globals get their values in kx_set_globals. main folds g_2, g_19, g_26, g_39, g_109, g_111 and
   g_236 into the checksum. */
static int32_t g_2;
static int32_t g_19[4];
static uint16_t g_26;
static uint32_t g_39;
static uint8_t g_109[3][4];
static int16_t g_111;
static int32_t *g_117[3][3];
/* Points at g_117[0][1], so a store through *g_116 replaces that element. */
static int32_t ** g_116;
static uint16_t *g_136;
/* Chain g_135 → g_136 → g_26, so both **g_135 and *g_136 write g_26. */
static uint16_t **g_135;
static int32_t g_236;
static uint16_t ***g_242;



static int32_t  func_1(void);
static int32_t  func_5(uint32_t  p_6, int32_t  p_7, uint32_t  p_8, uint32_t  p_9, uint32_t  p_10);
static int16_t  func_13(int32_t  p_14, int32_t  p_15, int32_t  p_16);
static int32_t  func_20(uint16_t  p_21);




/* The outer loop runs eleven times, with g_2 going from 26 down to 16, and g_2 is left at 15. The
   function returns g_236, which main discards. */
static int32_t  func_1(void)
{ 
    uint32_t l_22[3];
    uint8_t l_221;
    int32_t l_231;
    int i;
    l_221 = 0xAB;
    l_231 = 0;
    for (i = 0; i < 3; i++)
        l_22[i] = 8U;
    for (g_2 = 26; (g_2 > 15); --g_2)
    { 
        int32_t *l_17;
        int32_t *l_18;
        uint16_t l_219;
        uint32_t l_220;
        int32_t l_232;
        l_17 = (void*)0;
        l_18 = &g_19[1];
        l_219 = 0U;
        l_220 = 0U;
        l_232 = 1;
        /* First pass: func_20(8) stores 8 in g_26. func_13 returns g_2 = 26 after that value is
           stored in g_19[1]. 26 mod 0xB444 is 26, which goes into g_26 via g_135. 0xF1EB <= 26 is
           0. func_5 returns l_219 = 0, so the test against 0x801FC3EE is 0, and 0 != 26 gives 1.
           l_231 and l_232 both become 1. */
        l_232 |= (l_231 ^= ((0x801FC3EE <= func_5((0xF1EB <= ((**g_135) = (safe_mod_func_int16_t_s_s(func_13(((*l_18) = g_2), g_2, func_20(l_22[0])), 0xB444)))), l_219, l_220, l_22[0], l_221)) != g_2));
        /* g_111 runs 3, 2, 1, 0 and ends at -1. */
        for (g_111 = 3; (g_111 >= 0); g_111 -= 1)
        { 
            uint8_t l_233;
            l_233 = 4U;
            /* Each pass stores &g_19[g_111] into g_117[0][1] through g_116. l_232 serves as the
               counter and ends at -1. */
            for (l_232 = 3; (l_232 >= 0); l_232 -= 1)
            { 
                int i;
                (*g_116) = &g_19[g_111];
            }
            /* g_39 ends at 4, replacing what func_20 left; this is the value main folds. */
            for (g_39 = 0; (g_39 <= 3); g_39 += 1)
            { 
                int32_t *l_234;
                int32_t *l_235;
                int i;
                l_234 = &l_232;
                /* Writing 0x2EA5 through g_136 sets g_26, the || then yields 1, and the comma
                   yields *g_136, so g_19[1] becomes 0x2EA5. That differs from l_22[0] = 8, so the
                   chain reduces to 0 ^ g_111. l_231 is therefore ANDed with g_111, and once g_111
                   reaches 0, l_231, l_232 and g_236 are all 0. */
                l_235 = &g_236;
                (*l_235) = ((*l_234) = (l_231 &= ((9 < (((((*l_18) = ((g_19[g_111] < (((*g_136) = 0x2EA5) || g_19[0])) , (*g_136))) == l_22[0]) && l_233) == g_2)) ^ g_111)));
            }
        }
        /* Only one pass: g_111 starts at -22, the increment makes it -21, and the test fails. Each
           outer pass therefore ends with g_111 = -21. */
        for (g_111 = (-22); (g_111 == (-22)); ++g_111)
        { 
            uint8_t l_239[2];
            int i;
            for (i = 0; i < 2; i++)
                l_239[i] = 250U;
            /* l_239[1] was just set to 250, so this test is true. */
            if (l_239[1])
            { 
                (*g_116) = (*g_116);
            }
            else
            { 
                uint16_t ***l_240;
                uint16_t ****l_241[4][4];
                int32_t l_243[1];
                int i, j;
                l_240 = (void*)0;
                l_241[0][0] = &l_240;
                l_241[0][1] = &l_240;
                l_241[0][2] = &l_240;
                l_241[0][3] = &l_240;
                l_241[1][0] = &l_240;
                l_241[1][1] = &l_240;
                l_241[1][2] = &l_240;
                l_241[1][3] = &l_240;
                l_241[2][0] = &l_240;
                l_241[2][1] = &l_240;
                l_241[2][2] = &l_240;
                l_241[2][3] = &l_240;
                l_241[3][0] = &l_240;
                l_241[3][1] = &l_240;
                l_241[3][2] = &l_240;
                l_241[3][3] = &l_240;
                for (i = 0; i < 1; i++)
                    l_243[i] = 1;
                l_231 = ((g_242 = l_240) != (void*)0);
                return l_243[0];
            }
        }
        /* l_22[0] holds 8, so the continue is taken. */
        if (l_22[0])
            continue;
    }
    return g_236;
}



/* Returns p_7 as given. Its only store outside its locals is to g_111 through l_229. The first
   clause is 0, since l_222[0] is not null and 0 & p_8 is 0. */
static int32_t  func_5(uint32_t  p_6, int32_t  p_7, uint32_t  p_8, uint32_t  p_9, uint32_t  p_10)
{ 
    int32_t **l_223;
    int32_t ***l_222[2];
    int16_t *l_228;
    int16_t *l_229;
    uint16_t l_230;
    int i;
    l_223 = &g_117[0][1];
    l_228 = (void*)0;
    l_229 = &g_111;
    l_230 = 6U;
    for (i = 0; i < 2; i++)
        l_222[i] = &l_223;
    /* On the first call *g_116 is still null, so the comparison gives 1. safe_add(1, 0xAB) is
       0xAC, the || gives 1, and 1 mod g_19[1] = 26 leaves g_111 = 1. */
    l_230 &= ((((0 ^ (l_222[0] == (void*)0)) & p_8) > ((*l_229) = (safe_mod_func_int32_t_s_s(((safe_add_func_uint16_t_u_u(((g_39 , (void*)0) == (*g_116)), p_10)) || p_9), g_19[1])))) > p_6);
    return p_7;
}



/* Sets only its own locals and returns p_14 unchanged, so in func_1 the result equals g_2. */
static int16_t  func_13(int32_t  p_14, int32_t  p_15, int32_t  p_16)
{ 
    uint16_t l_42;
    int32_t l_50[4];
    int32_t l_55[2];
    int32_t *l_56;
    uint16_t l_106;
    uint16_t **l_138[1];
    uint32_t l_184;
    int32_t **l_187;
    int32_t ***l_186[4][1];
    int16_t l_195[3];
    int16_t **l_196;
    int16_t *l_197;
    int16_t **l_198;
    int16_t *l_200;
    int16_t **l_199;
    int16_t *l_209;
    uint16_t l_218[2];
    int i, j;
    l_42 = 0xC9AE;
    l_50[0] = (-9);
    l_50[1] = (-9);
    l_50[2] = (-9);
    l_50[3] = (-9);
    l_56 = &g_19[3];
    l_106 = 0xDDE1;
    l_184 = 0x645D199D;
    l_187 = &g_117[0][1];
    l_196 = (void*)0;
    l_197 = (void*)0;
    l_198 = (void*)0;
    l_200 = &l_195[0];
    l_199 = &l_200;
    l_209 = &g_111;
    for (i = 0; i < 2; i++)
        l_55[i] = 0x65BBD97C;
    for (i = 0; i < 1; i++)
        l_138[i] = (void*)0;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_186[i][j] = &l_187;
    }
    for (i = 0; i < 3; i++)
        l_195[i] = 1;
    for (i = 0; i < 2; i++)
        l_218[i] = 8U;
    return p_14;
}



/* Stores p_21 into g_26 and l_27, then decrements g_39 and returns it. On the first call
   0xD95921BA becomes 0xD95921B9; later calls start from the 4 left by func_1. */
static int32_t  func_20(uint16_t  p_21)
{ 
    uint16_t *l_25;
    int32_t l_27;
    uint16_t *l_30;
    uint16_t **l_29;
    int32_t *l_32;
    int32_t **l_31;
    int32_t *l_33;
    int32_t *l_34;
    int32_t *l_35;
    int32_t *l_36;
    int32_t *l_37[3];
    int32_t l_38;
    int i;
    l_25 = &g_26;
    l_27 = 0;
    l_30 = &g_26;
    l_29 = &l_30;
    l_32 = &l_27;
    l_31 = &l_32;
    l_33 = &l_27;
    l_34 = (void*)0;
    l_35 = (void*)0;
    l_36 = &l_27;
    l_38 = 0;
    for (i = 0; i < 3; i++)
        l_37[i] = (void*)0;
    /* With p_21 nonzero, the || is settled by its left side, so the right operand, including the
       store through l_29, is skipped. safe_mul(1, -4) gives -4, which the comma discards before
       l_31 is reassigned to itself. */
    l_31 = ((safe_mul_func_int16_t_s_s(((l_27 = ((*l_25) = p_21)) || (((&l_27 == (void*)0) , ((((((((((!(l_25 != ((*l_29) = &g_26))) < p_21) ^ p_21) && p_21) && g_2) <= l_27) >= l_27) , l_27) == l_27) , 0x9C214F16)) , (-5))), (-4))) , l_31);
    --g_39;
    return g_39;
}





/* Must run before func_1, which dereferences g_116, g_135 and g_136. No other code writes g_109,
   so these bytes reach the checksum as set here. */
static void kx_set_globals(void)
{
    g_2 = 0x8CFF0EA7;
    g_19[0] = (-5);
    g_19[1] = (-5);
    g_19[2] = (-5);
    g_19[3] = (-5);
    g_26 = 0x4579;
    g_39 = 0xD95921BA;
    g_109[0][0] = 4U;
    g_109[0][1] = 4U;
    g_109[0][2] = 249U;
    g_109[0][3] = 4U;
    g_109[1][0] = 4U;
    g_109[1][1] = 0x54;
    g_109[1][2] = 0x54;
    g_109[1][3] = 4U;
    g_109[2][0] = 0x54;
    g_109[2][1] = 4U;
    g_109[2][2] = 0x54;
    g_109[2][3] = 0x54;
    g_111 = 0xBFC9;
    g_117[0][0] = (void*)0;
    g_117[0][1] = (void*)0;
    g_117[0][2] = (void*)0;
    g_117[1][0] = &g_19[1];
    g_117[1][1] = &g_19[1];
    g_117[1][2] = &g_19[1];
    g_117[2][0] = (void*)0;
    g_117[2][1] = (void*)0;
    g_117[2][2] = (void*)0;
    g_116 = &g_117[0][1];
    g_136 = &g_26;
    g_135 = &g_136;
    g_236 = 0xBC560E69;
    g_242 = &g_135;
}

/* The order matters: globals first, then stdout, then the table and seed, then func_1. The fixed
   order of the folds below determines the printed checksum. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, the index lines are not printed; only the checksum appears. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_19[i], "g_19[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_109[i][j], "g_109[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_236, "g_236", print_hash_value);
    /* The XOR with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
