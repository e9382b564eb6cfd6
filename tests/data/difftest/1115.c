/* csmith seed 1115, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Spins until UDRE0 in UCSR0A says UDR0 is free, then writes the character there. It returns 0 for
   every character. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* This stream becomes stdout only inside platform_main_begin. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR, the fixed-width names come from these typedefs rather than a standard header. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab, which main calls before any byte is hashed. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* For each byte value, eight rounds shift the remainder right and XOR in 0xEDB88320 when the
   dropped bit is 1. Entry 64 shifts out six zeros to reach 1, becomes 0xEDB88320 on the seventh
   round, and 0x76DC4190 after the eighth. */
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
    /* Also resets the running register to all ones, so this call also starts a new checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Indexes the table with the low byte of register XOR input, then XORs that entry into the
       register shifted down one byte. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Splits the value into four bytes, lowest first. 0xAABBCCDD is hashed as 0xDD, 0xCC, 0xBB, 0xAA,
   and a uint8_t global adds three zero bytes after its own. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, connects stdout to the USART before anything is printed; elsewhere it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex, then on AVR masks interrupts and sleeps. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Checked signed add that returns si1 when the sum would leave -32768 to 32767. Example: -30000 +
   -5000 fails -30000 < -32768 - (-5000) = -27768, so -30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unchecked: the conversion to uint16_t on return reduces the sum. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor returns si1 unchanged, so 500 / 0 is 500. */
uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* The same zero guard for 32-bit unsigned operands. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Returns left unchanged for a negative value, a count outside 0 to 15, or a value above 32767 >>
   right. 1000 << 5 = 32000 passes since 1000 <= 1023, while 1024 << 5 is refused. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Counts outside 0 to 15 and values above 65535 >> right come back unshifted. The shift itself
   runs in unsigned int. */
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

/* -32768 % -1 and any zero divisor return si1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* The same guards at 32-bit width. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Each sign combination is compared with a limit found by division, so the test itself cannot
   overflow. 181 * 181 passes (32767 / 181 = 181) and gives 32761, while 182 * 182 meets the limit
   180 and returns 182. */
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

/* Multiplies in unsigned int and lets the conversion to uint16_t wrap the product. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left value or a count of 16 or more is returned unshifted. */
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

/* Returns si1 when si1 - si2 would pass either 16-bit bound. Example: -30000 - 5000 fails -30000 <
   -32768 + 5000 = -27768, so -30000 is returned. */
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

/* -(-32768) would not fit, so that one input comes back unchanged; every other value is negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}








static int32_t g_3;
static int32_t g_6;
static int16_t g_37;
static uint16_t g_42[3];
static uint16_t *g_41;
static uint32_t g_58;
static int32_t *g_79;
static int32_t **g_78;
/* g_77 points at g_78, which points at g_79, so ***g_77 reads the int32_t that g_79 currently
   points at. */
static int32_t ***g_77;
static uint16_t g_92;
static int32_t g_104;
static uint32_t g_105[2][2];
static uint32_t **g_108;
static int16_t *g_114;
static uint32_t g_157;
static int16_t * *g_182;
/* Chains through g_182 and g_114 to g_37, so ***g_181 reads and writes g_37. */
static int16_t * **g_181;
static uint32_t g_200;
static uint32_t ***g_207;
static uint32_t ****g_206;
static uint16_t **g_214[2];
/* Points at g_214[1], which holds &g_41, so ***g_213 reads g_42[0] through g_41. */
static uint16_t ***g_213;
static uint8_t g_237;
static int32_t g_254;
static uint8_t g_283[4][3];



static uint32_t  func_1(void);
static int32_t * func_7(int32_t * p_8, int32_t  p_9, int32_t * p_10, uint32_t  p_11, int32_t * p_12);
static int32_t * func_13(int32_t * p_14, int32_t  p_15, uint32_t  p_16, uint16_t  p_17, int16_t  p_18);
static int32_t * func_19(int32_t * p_20, uint8_t  p_21, int16_t  p_22, int16_t  p_23);




/* Returns g_6 on the first path or l_286[1][0] on the other, and main ignores the result. */
static uint32_t  func_1(void)
{ 
    uint32_t l_2;
    int32_t *l_4;
    int32_t *l_5;
    int32_t l_35;
    int32_t l_279;
    l_2 = 4294967295U;
    l_4 = (void*)0;
    l_5 = &g_6;
    l_35 = 0xB5A27557;
    l_279 = 0;
    /* g_6 takes the logical AND of l_2 and g_3. Both are nonzero after kx_set_globals, so g_6
       becomes 1 and the first branch runs. */
    if (((*l_5) = (l_2 && g_3)))
    { 
        uint32_t l_24[3];
        int32_t *l_33;
        uint16_t *l_34[1][3];
        int16_t *l_36;
        uint32_t l_229[2];
        int16_t l_265;
        int32_t *l_280;
        int32_t *l_281;
        int32_t *l_282;
        int i, j;
        l_33 = (void*)0;
        l_36 = &g_37;
        l_265 = 1;
        l_280 = &l_35;
        l_281 = &g_6;
        l_282 = &g_254;
        for (i = 0; i < 3; i++)
            l_24[i] = 0x13A3DBC5;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_34[i][j] = (void*)0;
        }
        /* The next statement runs its calls innermost first. func_19's fourth argument sets l_35
           to its own low bit, 1, because the || with the nonzero g_3 yields 1. It then sets g_37
           to 1, since 1 >> 12 = 0 is below 0x71D0. func_13's result goes into g_79 through g_77
           before func_7 runs, and func_7 returns g_79, so g_79 ends as func_13's result. */
        for (i = 0; i < 2; i++)
            l_229[i] = 1U;
        (*g_78) = func_7(((**g_77) = func_13(func_19(&g_6, (*l_5), l_24[0], (((*l_36) = (+(safe_rshift_func_uint16_t_u_s((l_35 &= ((safe_mul_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((!(((((void*)0 != l_33) , l_24[0]) < 0x51D77F17) && (-2))), 15)) == 0x31C36B58), g_3)) || g_3)), 12)))) < 0x71D0)), g_42[1], g_105[0][1], l_229[0], l_229[0])), g_237, l_4, l_229[0], l_33);
        (*l_5) = ((((((***g_77) == ((*g_41) < ((*l_5) && (safe_div_func_uint16_t_u_u((((safe_sub_func_int32_t_s_s((safe_add_func_uint16_t_u_u((*g_41), (*g_41))), (-10))) || (-1)) == g_104), (*g_41)))))) && (***g_213)) , (*g_41)) && (*l_5)) | (*g_41));
        (***g_77) = (((safe_add_func_uint32_t_u_u(l_265, (safe_mod_func_uint32_t_u_u((!(&g_200 == &l_229[0])), (safe_lshift_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u(((((safe_lshift_func_uint16_t_u_s(((safe_sub_func_uint16_t_u_u((***g_213), ((((void*)0 == &l_34[0][1]) , (***g_213)) , (*g_41)))) && (***g_77)), 12)) > 0) && (*g_114)) != 0xFFB8), l_279)), 9)), (***g_181))))))) & (*g_79)) ^ 7);
        /* kx_set_globals sets g_283[0][2] to 0 and nothing else writes it, so this leaves it at 1. */
        ++g_283[0][2];
    }
    else
    { 
        int32_t l_286[3][3];
        int i, j;
        l_286[0][0] = 1;
        l_286[0][1] = (-1);
        l_286[0][2] = 1;
        l_286[1][0] = 0xF8C6D496;
        l_286[1][1] = 0xF8C6D496;
        l_286[1][2] = 0xF8C6D496;
        l_286[2][0] = 1;
        l_286[2][1] = (-1);
        l_286[2][2] = 1;
        /* Returns l_286[1][0] converted to uint32_t, bypassing the return of g_6 below. */
        return l_286[1][0];
    }
    /* Only the first branch reaches here, returning g_6 converted to uint32_t. */
    return (*l_5);
}



/* Its writes go only to locals, with l_256 ending up on p_9. The result is **g_77, that is, g_79
   as it stands when func_7 is called. */
static int32_t * func_7(int32_t * p_8, int32_t  p_9, int32_t * p_10, uint32_t  p_11, int32_t * p_12)
{ 
    int32_t **l_238;
    uint8_t l_239;
    uint32_t *l_252[1];
    uint32_t * *l_251;
    uint32_t * **l_250[1];
    uint8_t l_253[4][2];
    int32_t *l_256;
    int32_t **l_255;
    int i, j;
    l_238 = &g_79;
    l_239 = 0xB7;
    l_251 = &l_252[0];
    l_253[0][0] = 0x62;
    l_253[0][1] = 0xB9;
    l_253[1][0] = 0xB9;
    l_253[1][1] = 0x62;
    l_253[2][0] = 0xB9;
    l_253[2][1] = 0xB9;
    l_253[3][0] = 0x62;
    l_253[3][1] = 0xB9;
    l_256 = &g_104;
    l_255 = &l_256;
    for (i = 0; i < 1; i++)
        l_252[i] = &g_58;
    for (i = 0; i < 1; i++)
        l_250[i] = &l_251;
    (*l_255) = &p_9;
    return (**g_77);
}



/* func_1 stores the returned pointer into g_79. */
static int32_t * func_13(int32_t * p_14, int32_t  p_15, uint32_t  p_16, uint16_t  p_17, int16_t  p_18)
{ 
    int32_t *l_235[1][3];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_235[i][j] = &g_6;
    }
    /* g_58 starts at 23, which already fails 23 > 26. The body is skipped, g_58 is left at 23, and
       the function returns &g_6. */
    for (g_58 = 23; (g_58 > 26); g_58++)
    { 
        int16_t l_232;
        int32_t *l_236[3][2];
        int i, j;
        l_232 = 0x7A2B;
        l_236[0][0] = &g_6;
        l_236[0][1] = &g_6;
        l_236[1][0] = &g_6;
        l_236[1][1] = &g_6;
        l_236[2][0] = &g_6;
        l_236[2][1] = &g_6;
        if (l_232)
            break;
        for (g_92 = (-14); (g_92 != 11); g_92++)
        { 
            (**g_77) = l_235[0][2];
            g_104 ^= (***g_77);
            return l_236[2][1];
        }
        if ((*p_14))
            break;
    }
    return &g_6;
}



/* func_1 calls this with p_20 = &g_6 and p_21 = 1, so every write through p_20 or l_81 below lands
   in g_6. */
static int32_t * func_19(int32_t * p_20, uint8_t  p_21, int16_t  p_22, int16_t  p_23)
{ 
    uint32_t l_40[2][3];
    int32_t *l_81;
    uint8_t l_93;
    int32_t l_94;
    int32_t l_172[1];
    int32_t l_193;
    int16_t **l_210;
    uint32_t l_226;
    int32_t * l_228;
    int i, j;
    l_40[0][0] = 1U;
    l_40[0][1] = 0x8F28D922;
    l_40[0][2] = 0x9DBE4FCD;
    l_40[1][0] = 0x8F28D922;
    l_40[1][1] = 0x9DBE4FCD;
    l_40[1][2] = 0x9DBE4FCD;
    l_81 = &g_6;
    l_93 = 0x77;
    l_94 = 0xBFDB46CE;
    l_172[0] = 0x5590E784;
    l_193 = 0xBBF31845;
    l_210 = &g_114;
    l_226 = 4294967288U;
    l_228 = &l_94;
    /* *p_20 receives (..., 4294967295U) < p_21. The comma drops its left side, and no uint8_t
       exceeds 4294967295, so g_6 becomes 0. The operand after | is (..., &g_37) != &g_37, which is
       0. A 0-or-1 value never equals 8, so the test reduces to 0 >= g_37, and the caller set g_37
       to 1; the else branch runs. */
    if ((((((safe_rshift_func_int16_t_s_u(l_40[1][2], 9)) | (((((*p_20) = (((((((void*)0 == g_41) < (l_40[1][2] | (safe_lshift_func_uint16_t_u_s((0xD713 <= l_40[1][2]), l_40[1][1])))) | 65535U) & 6) , 4294967295U) < p_21)) < g_37) , &g_37) != &g_37)) > (-4)) == 8) >= g_37))
    { 
        int32_t l_56;
        int32_t *l_82;
        uint8_t l_83;
        int16_t *l_113;
        uint32_t l_135;
        int16_t l_136;
        l_56 = 0xC574C3FC;
        l_82 = &g_6;
        l_83 = 0x7F;
        l_113 = &g_37;
        l_135 = 0xD494AE63;
        l_136 = 0xF9C7;
        /* If this branch runs, g_3 counts 1 then 0 and is left at -1, the value main then hashes. */
        for (g_3 = 1; (g_3 >= 0); g_3 -= 1)
        { 
            uint8_t l_51;
            int32_t *l_53;
            int32_t **l_52;
            uint32_t *l_57;
            uint32_t *l_74;
            uint32_t l_106;
            int32_t l_124;
            l_51 = 0xE7;
            l_53 = &g_6;
            l_52 = &l_53;
            l_57 = &g_58;
            l_74 = &l_40[0][0];
            l_106 = 0x12F41F98;
            l_124 = 1;
            (*p_20) ^= (safe_mod_func_int32_t_s_s((((((safe_add_func_int16_t_s_s((safe_add_func_int16_t_s_s((l_51 & (&g_6 == (((*l_57) = (((((*l_52) = p_20) == p_20) < (((safe_rshift_func_int16_t_s_u((l_56 > 4294967287U), l_40[1][2])) , (-1)) , p_21)) >= 4294967295U)) , (*l_52)))), p_21)), 0U)) & 0x4C96) , (*g_41)) && l_56) >= 0xDEA28050), l_56));
        }
        l_56 ^= (0x7E73 != (((safe_lshift_func_uint16_t_u_s((((*l_82) & (0x3FB2 ^ (((safe_add_func_uint32_t_u_u((((((((safe_div_func_uint16_t_u_u(((p_22 == (safe_add_func_int16_t_s_s((*g_114), p_21))) != 8U), (*g_41))) > (*g_114)) & (*p_20)) & 0xAEAD) | (*g_114)) >= 4294967293U) <= (*g_114)), (***g_77))) > (*l_82)) && p_22))) ^ l_135), 1)) != l_136) >= 4));
    }
    else
    { 
        uint16_t *l_151;
        int16_t **l_152[2];
        int32_t l_164;
        int32_t l_199[1][2];
        int i, j;
        l_151 = &g_92;
        l_164 = 0xF34EB0A2;
        for (i = 0; i < 2; i++)
            l_152[i] = &g_114;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_199[i][j] = 1;
        }
        /* The || 0xF9B7 makes the first factor 1, and the checked multiply of 1 by a nonzero
           constant never returns 0, so this branch runs. g_92 is assigned through l_151 while the
           test is evaluated. */
        if ((safe_mul_func_int16_t_s_s((((safe_add_func_uint16_t_u_u((((((~((*l_81) != (*g_114))) != (safe_sub_func_int16_t_s_s((*g_114), ((*l_151) = ((safe_div_func_uint32_t_u_u(((safe_rshift_func_uint16_t_u_u((((!(safe_sub_func_uint32_t_u_u(((((((*l_81) <= (*l_81)) < 0xFFA4) <= (*g_79)) || 0x0AD4A388) , p_22), 4294967295U))) & p_23) & p_23), p_23)) & 0xCA90BE27), 0xC36249A0)) | (*g_41)))))) > (*g_79)) <= p_21) , 0xC23C), (*l_81))) < (*l_81)) || 0xF9B7), 0xA653)))
        { 
            int16_t ***l_153;
            l_153 = &l_152[1];
            (*l_153) = l_152[1];
        }
        else
        { 
            int32_t *l_154;
            int32_t *l_155[3];
            int32_t l_156[2][3];
            int32_t * l_160;
            int32_t **l_161;
            int i, j;
            l_154 = &l_94;
            l_156[0][0] = 7;
            l_156[0][1] = 1;
            l_156[0][2] = 7;
            l_156[1][0] = 7;
            l_156[1][1] = 1;
            l_156[1][2] = 7;
            l_160 = (void*)0;
            l_161 = &l_154;
            for (i = 0; i < 3; i++)
                l_155[i] = &g_6;
            g_157--;
            (**g_77) = p_20;
            (*l_161) = l_160;
            /* Rebinds only the local pointer; p_20 itself keeps its value. */
            l_161 = &p_20;
        }
        (*l_81) = 0xDCB38BF0;
        /* g_6 now holds 0xDCB38BF0. p_22 becomes 0, because the address of the parameter p_23
           never equals &g_37, and negating 0 gives 0. With l_164 nonzero the first addend is 1, so
           the sum is 1 and this branch runs. */
        if ((safe_add_func_uint16_t_u_u((l_164 || 0), (safe_unary_minus_func_int16_t_s((p_22 = (((safe_sub_func_uint32_t_u_u(((*l_81) >= (safe_div_func_uint32_t_u_u(((((safe_mul_func_uint16_t_u_u(((((*g_79) , (l_172[0] >= 0xF4FD)) && (*g_114)) > (*l_81)), 0xFDF6)) | (*l_81)) != 0xBCC59C1A) ^ (*g_41)), p_23))), p_21)) , &p_23) == &g_37)))))))
        { 
            uint32_t *l_174;
            uint32_t **l_173;
            l_174 = &g_58;
            l_173 = &l_174;
            /* p_20 is &g_6, not null, so the else branch runs. The assignment changes only the
               local l_174. */
            if ((((*l_173) = p_20) == (void*)0))
            { 
                uint32_t *l_175[4][2];
                int32_t l_176;
                int32_t *l_194;
                int32_t *l_195;
                int32_t *l_196;
                int32_t l_197[3];
                int32_t *l_198[2];
                int i, j;
                l_175[0][0] = &g_58;
                l_175[0][1] = &g_58;
                l_175[1][0] = &g_58;
                l_175[1][1] = &g_58;
                l_175[2][0] = &g_58;
                l_175[2][1] = &g_58;
                l_175[3][0] = &g_58;
                l_175[3][1] = &g_58;
                l_176 = 0xED941E28;
                l_194 = &g_104;
                l_195 = &l_193;
                l_196 = &l_164;
                for (i = 0; i < 3; i++)
                    l_197[i] = 0xB9001CCC;
                for (i = 0; i < 2; i++)
                    l_198[i] = &l_197[0];
                l_94 ^= (((*l_81) == (l_176 = 0x1BD7C0A1)) , ((((safe_mod_func_int16_t_s_s(p_23, (*g_114))) && (safe_mul_func_uint16_t_u_u((*g_41), (*g_41)))) , (*p_20)) == l_176));
                (***g_77) = (g_181 == (void*)0);
                (*g_78) = (((((safe_sub_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(((l_164 == ((*g_41) < (((l_164 || (safe_mod_func_int16_t_s_s(((***g_181) = (safe_add_func_int16_t_s_s(p_23, (((l_164 != p_21) <= 0x5D60) ^ (***g_77))))), (*l_81)))) > (*l_81)) , 0xF885))) > 0U), 0)), 65535U)) & (*p_20)) , p_21) , l_193) , &l_176);
                --g_200;
            }
            else
            { 
                uint16_t **l_204[3][2];
                uint16_t ***l_203;
                int32_t *l_205;
                int i, j;
                l_204[0][0] = &g_41;
                l_204[0][1] = &g_41;
                l_204[1][0] = &g_41;
                l_204[1][1] = &g_41;
                l_204[2][0] = &g_41;
                l_204[2][1] = &g_41;
                /* l_204[2][0] already holds &g_41, so writing it again through l_203 leaves it
                   unchanged. The |= that follows ORs **g_78 (g_6 here) into l_199[0][1]. */
                l_203 = &l_204[2][0];
                l_205 = &l_199[0][1];
                (*l_203) = &g_41;
                (*l_205) |= (**g_78);
                g_206 = g_206;
            }
        }
        else
        { 
            uint16_t **l_212;
            uint16_t ***l_211;
            uint16_t ****l_215;
            int32_t l_227;
            l_212 = &g_41;
            l_211 = &l_212;
            l_215 = &g_213;
            l_227 = 8;
            /* g_157 is set to 0, which fails == 43, so the body is skipped and g_157 is left at 0. */
            for (g_157 = 0; (g_157 == 43); g_157 = safe_add_func_uint16_t_u_u(g_157, 8))
            { 
                (**g_77) = (**g_77);
            }
            for (l_164 = 0; (l_164 <= 1); l_164 += 1)
            { 
                l_210 = (void*)0;
            }
            /* l_211 holds the address of the local l_212, which never equals g_213, so the else
               branch is chosen. g_213 is written back with its own value. */
            if ((l_211 == ((*l_215) = g_213)))
            { 
                (*g_78) = p_20;
            }
            else
            { 
                uint32_t *l_224;
                uint32_t *l_225[2][4];
                int i, j;
                l_224 = (void*)0;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_225[i][j] = &g_58;
                }
                (**g_78) = (((safe_mul_func_uint16_t_u_u(((*l_151) ^= p_21), ((safe_lshift_func_uint16_t_u_u(0x4067, 7)) || (safe_div_func_uint32_t_u_u((safe_div_func_uint16_t_u_u(65527U, (*g_114))), (l_226 = (*l_81))))))) | l_227) , (*p_20));
            }
        }
    }
    /* Returns the pointer it was given. */
    return p_20;
}





/* Sets every global before use. g_79 starts on g_6, g_41 on g_42[0] and g_114 on g_37, which the
   chained pointers above reach. */
static void kx_set_globals(void)
{
    g_3 = 0xFE01BD97;
    g_6 = 0;
    g_37 = 0x3758;
    g_42[0] = 65531U;
    g_42[1] = 65531U;
    g_42[2] = 65531U;
    g_41 = &g_42[0];
    g_58 = 0U;
    g_79 = &g_6;
    g_78 = &g_79;
    g_77 = &g_78;
    g_92 = 0x041A;
    g_104 = (-6);
    g_105[0][0] = 0x89D7571D;
    g_105[0][1] = 0x89D7571D;
    g_105[1][0] = 0x89D7571D;
    g_105[1][1] = 0x89D7571D;
    g_108 = (void*)0;
    g_114 = &g_37;
    g_157 = 0xE0B67276;
    g_182 = &g_114;
    g_181 = &g_182;
    g_200 = 0U;
    g_207 = &g_108;
    g_206 = &g_207;
    g_214[0] = &g_41;
    g_214[1] = &g_41;
    g_213 = &g_214[1];
    g_237 = 0x17;
    g_254 = (-1);
    g_283[0][0] = 0xDC;
    g_283[0][1] = 0xDC;
    g_283[0][2] = 0U;
    g_283[1][0] = 246U;
    g_283[1][1] = 0U;
    g_283[1][2] = 0U;
    g_283[2][0] = 0U;
    g_283[2][1] = 0x0F;
    g_283[2][2] = 0x89;
    g_283[3][0] = 246U;
    g_283[3][1] = 0x0F;
    g_283[3][2] = 246U;
}

/* After func_1, hashes every non-pointer global in a fixed order, with arrays taken element by
   element in row order. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* Zero, so no index lines are printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_42[i], "g_42[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_92, "g_92", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_105[i][j], "g_105[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_200, "g_200", print_hash_value);
    transparent_crc(g_237, "g_237", print_hash_value);
    transparent_crc(g_254, "g_254", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_283[i][j], "g_283[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* XOR with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
