/* csmith seed 146, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the USART reports its data register empty (UDRE0), then writes the byte. It
   always returns 0, so stdio treats every character as sent. No newline translation is done. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each character through kx_putc. platform_main_begin makes it
   stdout, and printf in platform_main_end relies on that. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without __AVR__ the fixed-width names come from plain C types, so their widths are those of the
   host compiler's char, int and long. The limits in the safe_ helpers below are written for 16-
   and 32-bit widths. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table with one CRC remainder per byte value. crc32_gentab must fill it before crc32_byte
   reads it, and main keeps that order. */
uint32_t crc32_tab[256];
/* Running CRC shared by crc32_byte and transparent_crc. crc32_gentab resets it to all ones, and
   main XORs it with all ones to print the final checksum. */
uint32_t crc32_context;

/* Builds the table for the reflected, table-driven CRC-32. Each entry is the byte shifted right
   eight times, with the polynomial XORed in whenever a 1 bit drops out. For example, i = 0 never
   has a low bit set, so crc32_tab[0] stays 0. */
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
    /* The running CRC restarts here, so a second call to crc32_gentab also discards any bytes
       folded in before it. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* One table step: the low byte of the context XOR the input picks an entry, and that entry is
       XORed with the context shifted right by 8. The mask keeps only 24 bits of the shifted
       context. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Folds the value in least significant byte first, four bytes in all. vname and flag are not read,
   so the checksum depends only on the values and the order of the calls. Example: 0x12345678 feeds
   0x78, 0x56, 0x34, 0x12. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Enables only the USART transmitter and redirects stdout. It must run before any printf so that
   output reaches kx_putc. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* %lX expects unsigned long, which is what uint32_t is here on both targets. On AVR, interrupts
   are then disabled and the core sleeps, so the program halts instead of returning. flag is not
   read. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Tests for overflow before adding; if the sum would leave the int16 range it returns si1
   unchanged. Example: 30000 + 5000 gives 30000 > 32767 - 5000 = 27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same guard with 32-bit limits. For example, 2147483647 + 1 returns 2147483647. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* No guard: the sum is converted back to uint16_t, so it wraps modulo the width of that type. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, and the most negative value divided by -1 (whose quotient has no positive
   counterpart), both return the dividend. Example: -32768 / -1 returns -32768. */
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

/* Unsigned quotients cannot overflow, so only a zero divisor is intercepted, and it returns si1. */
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

/* Returns left unchanged for a negative left, a negative shift, a shift of 16 or more, or a left
   whose set bits would pass bit 14. Example: left 5, right 13 gives 32767 >> 13 = 3, and 5 > 3, so
   5 is returned. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The bound is 65535 >> right. Example: left 300, right 8 gives a bound of 255, so 300 is returned
   unshifted. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Same two guards as signed division. Both cases return si1 rather than a remainder. */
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

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Picks a test by the signs of the operands and divides a limit by one operand instead of
   multiplying, so the check itself cannot overflow. Example: 200 * 200 gives 32767 / 200 = 163,
   and 200 > 163, so 200 is returned. When si1 is 0 the last test is skipped and the product is 0. */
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

/* Both operands are widened to unsigned int before multiplying. The result is then converted to
   uint16_t without any check. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned as is, so only non-negative values are ever shifted. The three
   variants below differ only in which operands are unsigned and can therefore skip the sign tests. */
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

/* Overflow is only possible when the operands' signs differ. Example: 32000 - (-1000) gives 32767
   - 1000 = 31767, and 32000 > 31767, so 32000 is returned. */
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

/* -32768 has no int16 negation, so it is returned unchanged. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* Unsigned negation wraps: 1 becomes the type's maximum, and 0 stays 0. */
uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* No global has an initialiser; kx_set_globals gives each its start value. After func_1, main
   checksums 20 of the scalar globals. The pointer globals only decide which scalars the functions
   write through them. */
static int32_t g_2;
static int32_t g_5;
static int32_t g_16;
static uint32_t g_21;
static int16_t g_49;
static int16_t g_67;
static uint32_t g_83;
/* kx_set_globals points g_87 at g_83 and g_86 at g_87. Nothing here reassigns g_87, so every *g_87
   store lands in g_83. */
static uint32_t * g_87;
static uint32_t * *g_86;
static int16_t g_97;
/* Starting chains: **g_127 is g_5, and g_129 points at g_16. func_34 can repoint g_129 at its
   argument, and func_1 can copy *g_127 into it. */
static int32_t * g_128;
static int32_t * *g_127;
static int32_t *g_129;
static int32_t g_141;
static int32_t g_147;
static int32_t g_149;
static uint32_t g_151;
static int16_t g_162;
static int16_t *g_168;
/* Every element starts out pointing at g_168, which itself starts null. func_1 reaches g_167[1][1]
   and g_167[0][1] through locals. */
static int16_t **g_167[4][3];
static int32_t g_184;
static uint32_t g_185;
static int32_t g_205;
static int16_t g_207;
static uint16_t g_208;
/* g_250 leads to g_251, which starts at g_141. func_1 stores null into g_251 through *g_250. */
static int32_t *g_251;
static int32_t **g_250;
static int32_t g_282;
static uint32_t g_286;
static uint32_t *g_350[4];
static uint32_t **g_349;
static uint32_t ***g_348[3][4];



static uint32_t  func_1(void);
static uint32_t  func_26(uint32_t  p_27, int32_t  p_28, uint16_t  p_29, int32_t  p_30, int32_t * p_31);
static uint16_t  func_34(int32_t * p_35, int32_t  p_36);
static int32_t * func_37(int16_t  p_38, int32_t  p_39, int32_t  p_40);




/* Runs nested loops with g_2 and g_5 as counters and returns one of several globals or locals.
   main ignores the return value and checksums the globals instead. */
static uint32_t  func_1(void)
{ 
    int32_t l_13[1];
    int32_t l_17;
    int32_t l_164;
    int32_t l_202;
    int32_t l_203;
    int32_t l_204[3][1];
    int16_t ***l_235;
    int32_t l_236;
    int32_t l_305;
    int32_t **l_354[4][2];
    int32_t ***l_355;
    int i, j;
    l_13[0] = 5;
    l_17 = (-1);
    l_164 = 0x55238C9F;
    l_202 = (-1);
    l_203 = 0x22D08AE7;
    l_235 = &g_167[1][1];
    l_236 = 1;
    l_305 = 0xB30FE5EA;
    l_354[0][0] = &g_129;
    l_354[0][1] = &g_129;
    l_354[1][0] = &g_129;
    l_354[1][1] = &g_129;
    l_354[2][0] = &g_129;
    l_354[2][1] = &g_129;
    l_354[3][0] = &g_129;
    l_354[3][1] = &g_129;
    l_355 = &l_354[0][1];
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_204[i][j] = 0x79049C42;
    }
    /* g_2 is the loop counter itself, so its value when func_1 returns is part of the checksum. */
    for (g_2 = 0; (g_2 != 11); g_2++)
    { 
        int32_t l_10;
        int32_t l_160[3];
        int32_t **l_171;
        int32_t ***l_172;
        int32_t **l_173[1];
        uint32_t *l_219;
        uint32_t **l_218;
        int16_t *l_231;
        uint32_t l_233;
        int32_t *l_242[2][4];
        int32_t **l_241;
        int i, j;
        l_10 = 0x72A72759;
        l_171 = &g_129;
        l_172 = &l_171;
        l_219 = &g_151;
        l_218 = &l_219;
        l_231 = &g_49;
        l_233 = 0U;
        l_242[0][0] = &g_2;
        l_242[0][1] = &g_2;
        l_242[0][2] = &g_2;
        l_242[0][3] = &g_2;
        l_242[1][0] = &g_2;
        l_242[1][1] = &g_2;
        l_242[1][2] = &g_2;
        l_242[1][3] = &g_2;
        l_241 = &l_242[0][0];
        for (i = 0; i < 3; i++)
            l_160[i] = 0x54331F87;
        for (i = 0; i < 1; i++)
            l_173[i] = &g_129;
        /* g_5 also doubles as a loop counter and starts at -1. Both arms of the if below end in
           return g_16, so only this first pass runs. */
        for (g_5 = (-1); (g_5 < 27); g_5++)
        { 
            uint32_t l_14[1][1];
            int32_t l_46;
            uint32_t l_163;
            int i, j;
            l_46 = (-1);
            l_163 = 0x80F67D39;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_14[i][j] = 0U;
            }
            /* l_13[0] is 5, so the || yields 1 without evaluating its right side. The guarded add
               then gives either 1 or 1 plus 0xF88039D6, depending on how that constant converts to
               int32_t. Neither equals l_10 (0x72A72759), so the difference is nonzero and this
               branch runs. */
            if ((safe_sub_func_uint32_t_u_u(l_10, (safe_add_func_int32_t_s_s((l_13[0] || ((g_5 == ((l_14[0][0] , (g_5 , 2U)) , 0xA0D018D3)) ^ g_2)), 0xF88039D6)))))
            { 
                int32_t *l_15[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_15[i] = &g_16;
                /* l_17 becomes 5 just before returning. Nothing reads it again on this path. */
                l_17 = l_13[0];
                return g_16;
            }
            else
            { 
                /* In the chained expression below, func_37's result feeds func_34, and then
                   func_26 receives &g_2 as p_31. Each assignment inside it (g_21, g_49, g_162,
                   l_164, g_141) is a side effect kept in its global. */
                int32_t l_18[2][1];
                int16_t *l_47;
                int16_t *l_48;
                int32_t l_50;
                int16_t l_130;
                int16_t *l_161;
                int32_t *l_165;
                int32_t **l_166;
                int16_t ***l_169;
                int i, j;
                l_47 = (void*)0;
                l_48 = &g_49;
                l_50 = 0xCC702B5B;
                l_130 = (-8);
                l_161 = &g_162;
                l_165 = &g_141;
                l_166 = &g_129;
                l_169 = &g_167[1][1];
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_18[i][j] = 0xC86992F1;
                }
                (*l_165) &= ((l_18[0][0] <= (safe_lshift_func_int16_t_s_s(l_13[0], (l_164 |= (((*l_48) = (l_163 = (((*l_161) &= ((++g_21) || (l_160[2] = (safe_add_func_uint16_t_u_u(((((4294967289U >= func_26(g_21, (((*g_87) = (safe_rshift_func_uint16_t_u_u(func_34(func_37(((*l_48) ^= (safe_mod_func_int32_t_s_s((safe_mod_func_int16_t_s_s((safe_unary_minus_func_int16_t_s((l_46 ^= ((&l_17 == &g_16) == (-2))))), l_17)), 4294967295U))), l_50, l_10), g_21), 10))) ^ l_130), g_21, l_50, &g_2)) == l_50) | g_2) && (*g_87)), l_14[0][0]))))) > g_5))) >= l_17))))) , l_17);
                (*l_166) = (*g_127);
                (*l_169) = g_167[1][1];
            }
            return g_16;
        }
        (**g_127) = (((!((void*)0 == &g_168)) && (((*l_172) = l_171) != l_173[0])) == (safe_div_func_int16_t_s_s((safe_mod_func_int32_t_s_s((safe_div_func_uint32_t_u_u((((safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u(g_2, 7)), 0x34691565)) , (void*)0) == (void*)0), 4294967295U)), l_13[0])), 65533U)));
    }
    /* l_204[2][0] was set to 0x79049C42 earlier, which is nonzero, so this test picks the first
       branch. */
    if (l_204[2][0])
    { 
        int32_t l_294;
        uint32_t l_319;
        l_294 = 0xA2ACE542;
        l_319 = 0xF649526F;
        (*g_129) = (safe_add_func_int16_t_s_s((+(safe_sub_func_int16_t_s_s(((*g_129) || ((void*)0 != (**l_235))), ((safe_mod_func_int16_t_s_s(l_294, (safe_lshift_func_int16_t_s_s((safe_add_func_uint32_t_u_u(((safe_add_func_uint32_t_u_u((((safe_add_func_int32_t_s_s((safe_sub_func_int32_t_s_s((l_294 < 1), (*g_128))), (**g_86))) < (*g_87)) | (*g_251)), (*g_128))) | l_202), l_294)), 13)))) | l_203)))), l_294));
        (**g_127) = l_236;
        /* The comma chain leaves l_294 equal to its last operand, l_204[0][0], which is nonzero,
           so the inner if-branch runs. The earlier operands matter only for their stores into g_83
           (through *g_87) and into l_236. */
        if ((l_294 = (((**g_86) && l_294) , ((l_305 , (safe_lshift_func_uint16_t_u_u((l_236 |= ((((l_294 <= ((*g_87) |= l_305)) <= 0x2475) && g_149) <= 1)), g_184))) , l_204[0][0]))))
        { 
            int16_t * *l_315;
            int16_t * **l_314;
            int32_t l_317;
            int32_t l_318;
            uint32_t **l_320;
            uint32_t *l_322;
            uint32_t **l_321;
            uint32_t l_323;
            l_315 = (void*)0;
            l_314 = &l_315;
            l_317 = 1;
            l_318 = 0x9E9D286B;
            l_320 = (void*)0;
            l_322 = &g_83;
            l_321 = &l_322;
            l_323 = 0U;
            (*g_129) = ((safe_rshift_func_int16_t_s_s((((*l_321) = func_37((((safe_div_func_int32_t_s_s(((l_294 >= ((((safe_mul_func_int16_t_s_s(0x2B66, (((((*l_314) = &g_168) != (void*)0) , (+(((**g_127) | 0U) != l_317))) < l_317))) | l_294) < l_318) < l_203)) & l_319), 0x99BA29A5)) != 0x9160525E) && 1U), l_203, g_151)) != (void*)0), l_323)) , (-2));
            /* l_164 counts 0, -1, …, -8, which is nine passes. Each pass nulls the pointer reached
               through l_235 and g_251. */
            for (l_164 = 0; (l_164 > (-9)); --l_164)
            { 
                int16_t **l_326;
                int32_t l_331;
                l_326 = (void*)0;
                l_331 = (-6);
                (*l_314) = ((*l_235) = l_326);
                (*g_129) &= (safe_rshift_func_int16_t_s_s((safe_mul_func_int16_t_s_s((((**g_127) = ((l_331 ^ (l_317 ^ (safe_unary_minus_func_uint32_t_u((safe_lshift_func_uint16_t_u_u(l_13[0], (safe_div_func_int16_t_s_s((((l_318 = ((*g_87) >= (((safe_add_func_uint32_t_u_u(l_317, 4294967290U)) , 0x6B91) == l_305))) , 0x8FF28CAA) < 6U), 0xEBBC)))))))) != l_331)) <= 4294967289U), l_294)), 9));
                (*g_250) = (void*)0;
            }
        }
        else
        { 
            return l_204[0][0];
        }
    }
    else
    { 
        int16_t ***l_352;
        l_352 = &g_167[0][1];
        for (g_49 = 0; (g_49 <= 2); g_49 += 1)
        { 
            uint16_t l_351[2][2];
            int i, j;
            l_351[0][0] = 1U;
            l_351[0][1] = 1U;
            l_351[1][0] = 1U;
            l_351[1][1] = 1U;
            /* g_67 starts at 0, so the index reads l_204[2][0]. The return ends func_1 on the
               first pass of both loops. */
            for (g_67 = 0; (g_67 >= 0); g_67 -= 1)
            { 
                int i, j;
                return l_204[(g_67 + 2)][g_67];
            }
            (*g_128) = (-1);
            for (g_208 = 0; (g_208 <= 0); g_208 += 1)
            { 
                uint32_t *l_347[2][1];
                uint32_t **l_346;
                uint32_t ***l_345;
                int16_t ****l_353;
                int i, j;
                l_346 = &l_347[0][0];
                l_345 = &l_346;
                l_353 = &l_235;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_347[i][j] = (void*)0;
                }
                l_204[g_208][g_208] = l_204[g_208][g_208];
                (*l_353) = (((safe_div_func_uint16_t_u_u((safe_add_func_int32_t_s_s((0x446B < (safe_mul_func_int16_t_s_s((1 & ((g_348[0][0] = l_345) != &g_349)), l_351[1][0]))), 4294967287U)), 65535U)) || (-2)) , l_352);
            }
        }
        return g_151;
    }
    (*l_355) = l_354[0][1];
    (*g_250) = (void*)0;
    return g_147;
}



/* Counts g_16 down from 17 to -21, which is 38 steps. Each step runs g_97 through 0 and 1 while
   filling only locals. It returns *g_129, converted to uint32_t. p_31 must point at a readable
   int32_t, and l_159 is masked by it but never used afterwards. */
static uint32_t  func_26(uint32_t  p_27, int32_t  p_28, uint16_t  p_29, int32_t  p_30, int32_t * p_31)
{ 
    int32_t **l_139;
    int32_t l_159;
    l_139 = &g_129;
    l_159 = 1;
    for (g_16 = 17; (g_16 != (-21)); --g_16)
    { 
        uint16_t l_137[4];
        int32_t l_148[1][1];
        int i, j;
        l_137[0] = 0x23CC;
        l_137[1] = 0x23CC;
        l_137[2] = 0x23CC;
        l_137[3] = 0x23CC;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_148[i][j] = 0;
        }
        for (g_97 = 0; (g_97 <= 1); ++g_97)
        { 
            uint32_t l_142;
            int32_t l_146[2];
            int32_t *l_154;
            int i;
            l_142 = 0x6A3F393C;
            l_154 = &l_148[0][0];
            for (i = 0; i < 2; i++)
                l_146[i] = 0;
        }
    }
    /* Reads *p_31; the masked value stays local to this function. */
    l_159 &= (*p_31);
    return (**l_139);
}



/* Stores 0xC9421085 into g_16 and starts g_97 at -7 before any test. */
static uint16_t  func_34(int32_t * p_35, int32_t  p_36)
{ 
    int32_t l_116;
    int32_t l_121;
    l_116 = (-1);
    l_121 = 0xBF5E0DC0;
    for (p_36 = 6; (p_36 < 15); p_36 = safe_add_func_uint16_t_u_u(p_36, 4))
    { 
        int32_t *l_112;
        l_112 = &g_16;
        (*l_112) = 0xC9421085;
        for (g_97 = (-7); (g_97 <= 17); g_97 = safe_add_func_int32_t_s_s(g_97, 3))
        { 
            /* l_116 is still -1 here, so this test is true on the first pass. The function returns
               p_36, which is 6, leaving g_16 and g_97 as just set. */
            if ((+l_116))
            { 
                return p_36;
            }
            else
            { 
                return l_116;
            }
        }
        g_16 = g_5;
    }
    /* l_116 starts at 0 and grows by 8 through the guarded int16 add. The loop can end only when
       that add returns a negative value, or when the else-branch returns g_21. */
    for (l_116 = 0; (l_116 >= 0); l_116 = safe_add_func_int16_t_s_s(l_116, 8))
    { 
        int32_t *l_119;
        int32_t *l_120[4][2];
        int32_t **l_122;
        int i, j;
        l_119 = (void*)0;
        l_120[0][0] = (void*)0;
        l_120[0][1] = &g_5;
        l_120[1][0] = (void*)0;
        l_120[1][1] = &g_5;
        l_120[2][0] = (void*)0;
        l_120[2][1] = &g_5;
        l_120[3][0] = (void*)0;
        l_120[3][1] = &g_5;
        l_122 = &l_119;
        l_121 &= (4294967289U | l_116);
        (*l_122) = p_35;
        /* Reads *p_35 more than once, so p_35 must point at a readable int32_t. If the final comma
           operand, *p_35, is nonzero, g_129 is repointed at it. */
        if (((((*l_119) , ((safe_add_func_int32_t_s_s(g_16, (safe_add_func_int32_t_s_s((*p_35), 0x04930E3A)))) >= ((void*)0 == g_127))) == 65533U) , (*p_35)))
        { 
            g_129 = p_35;
        }
        else
        { 
            return g_21;
        }
    }
    return g_16;
}



/* p_38 counts down from 1 as an index into l_51. The code after the loop recomputes g_97, g_83 and
   g_16 and returns the address of g_2. */
static int32_t * func_37(int16_t  p_38, int32_t  p_39, int32_t  p_40)
{ 
    int32_t l_51[2];
    int32_t l_60;
    int32_t l_81;
    uint32_t l_100;
    int16_t *l_108;
    int32_t *l_109;
    int i;
    l_60 = 0xFCBDFAC8;
    l_81 = 2;
    l_100 = 0xF7977D32;
    l_108 = &g_97;
    l_109 = &g_16;
    for (i = 0; i < 2; i++)
        l_51[i] = 2;
    for (p_38 = 1; (p_38 >= 0); p_38 -= 1)
    { 
        int32_t *l_69;
        int32_t l_99[1];
        int i;
        l_69 = &g_2;
        for (i = 0; i < 1; i++)
            l_99[i] = 1;
        /* Both entries of l_51 are 2, so on the first pass (p_38 = 1) this break runs and the rest
           of the loop body is skipped. */
        if (l_51[p_38])
            break;
        if ((safe_rshift_func_int16_t_s_s(l_51[p_38], 5)))
        { 
            int16_t *l_61;
            int32_t l_62;
            int16_t *l_63;
            int16_t *l_64;
            int16_t *l_65;
            int16_t *l_66;
            int32_t *l_68;
            l_61 = &g_49;
            l_62 = 0x4A13735C;
            l_63 = (void*)0;
            l_64 = (void*)0;
            l_65 = (void*)0;
            l_66 = &g_67;
            l_68 = &g_16;
            (*l_68) = ((((0x1EB1ED30 == ((safe_lshift_func_int16_t_s_s(((*l_66) = ((((*l_61) = ((l_51[p_38] != ((safe_mul_func_int16_t_s_s(l_51[1], (((l_60 = (&p_38 != &g_49)) , 65531U) && 65535U))) < 1U)) <= (-1))) > l_62) | l_62)), g_21)) >= (-9))) | g_21) | p_39) || (-9));
            for (l_62 = 1; (l_62 >= 0); l_62 -= 1)
            { 
                /* The inner loop's first pass returns at once, handing back &g_2. */
                return l_69;
            }
            if (g_5)
                break;
        }
        else
        { 
            int32_t l_70[2];
            int32_t *l_79;
            uint16_t *l_80[2];
            uint32_t *l_82[4][3];
            int i, j;
            l_79 = &l_70[1];
            l_82[0][0] = (void*)0;
            l_82[0][1] = &g_83;
            l_82[0][2] = &g_83;
            l_82[1][0] = (void*)0;
            l_82[1][1] = (void*)0;
            l_82[1][2] = &g_83;
            l_82[2][0] = &g_83;
            l_82[2][1] = &g_83;
            l_82[2][2] = &g_83;
            l_82[3][0] = &g_83;
            l_82[3][1] = &g_83;
            l_82[3][2] = &g_83;
            for (i = 0; i < 2; i++)
                l_70[i] = 0;
            for (i = 0; i < 2; i++)
                l_80[i] = (void*)0;
            /* Any nonzero g_2 leaves the loop here. The block then continues with the code after
               the loop. */
            if (g_2)
                break;
            if (l_70[1])
                break;
            /* The stores inside this condition are kept whichever branch runs: l_70[1], l_60, l_81
               and g_83, which receives 1 because &p_38 is never null. */
            if ((((((safe_mod_func_int16_t_s_s(((l_51[0] >= (safe_sub_func_uint32_t_u_u((l_81 = (safe_rshift_func_uint16_t_u_s((l_60 |= (safe_sub_func_int32_t_s_s(((*l_79) = 0x69515B84), p_39))), g_16))), ((g_83 = ((void*)0 != &p_38)) >= p_38)))) < g_67), g_67)) <= 0x49A23396) < 0x2D7E08CD) , &p_38) != &g_67))
            { 
                (*l_79) = g_16;
            }
            else
            { 
                uint32_t * *l_84;
                uint32_t * **l_85[2][1];
                int32_t *l_93;
                int i, j;
                l_84 = &l_82[1][1];
                l_93 = &l_60;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_85[i][j] = &l_84;
                }
                /* g_86 now points at a local of this block, and later *g_86 reads go through it. */
                g_86 = l_84;
                (*l_93) ^= (~(((p_40 != (((0x1EAAC298 < (((safe_rshift_func_int16_t_s_u((g_83 < ((safe_sub_func_uint16_t_u_u(65533U, g_67)) ^ g_16)), 6)) , p_40) < g_5)) && 0xD63F) , (*l_79))) , &g_5) == &p_39));
            }
            /* Both arms of the if above fall through to here, so this path always returns &g_5. */
            return &g_5;
        }
        for (p_39 = 0; (p_39 <= 1); p_39 += 1)
        { 
            int32_t *l_94;
            int32_t *l_95;
            int32_t *l_96;
            int32_t *l_98[1];
            int i;
            l_94 = &l_81;
            l_95 = &l_81;
            l_96 = &g_16;
            for (i = 0; i < 1; i++)
                l_98[i] = (void*)0;
            /* l_100 is a local that nothing else reads. */
            --l_100;
        }
    }
    (*l_109) ^= (safe_mul_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(65535U, (((*g_87) = (g_83 < ((*l_108) = (((!(p_38 = l_51[1])) & (-7)) & g_97)))) == 1))) < 65531U), 1));
    /* Example trace after the early break: p_38 = 2, so !2 = 0 and g_97 = 0. Then g_83 < 0 is
       false, so g_83 = 0, and the unsigned product is 0. Since 0 < 65531, the final product is 1,
       and g_16 ^= 1 flips its low bit. */
    return &g_2;
}





/* Must run before func_1 because no global has an initialiser. Calling it again restores the same
   start state. */
static void kx_set_globals(void)
{
    g_2 = (-1);
    g_5 = 0xA87013DC;
    g_16 = 0x45CB81EC;
    g_21 = 4294967295U;
    g_49 = 1;
    g_67 = 0xB80C;
    g_83 = 0U;
    g_87 = &g_83;
    g_86 = &g_87;
    g_97 = 0;
    g_128 = &g_5;
    g_127 = &g_128;
    g_129 = &g_16;
    g_141 = 0;
    g_147 = 1;
    g_149 = 0;
    g_151 = 5U;
    g_162 = 0x6955;
    g_168 = (void*)0;
    g_167[0][0] = &g_168;
    g_167[0][1] = &g_168;
    g_167[0][2] = &g_168;
    g_167[1][0] = &g_168;
    g_167[1][1] = &g_168;
    g_167[1][2] = &g_168;
    g_167[2][0] = &g_168;
    g_167[2][1] = &g_168;
    g_167[2][2] = &g_168;
    g_167[3][0] = &g_168;
    g_167[3][1] = &g_168;
    g_167[3][2] = &g_168;
    g_184 = 0;
    g_185 = 0x3BF9ECD5;
    g_205 = 0xA9DD3993;
    g_207 = (-5);
    g_208 = 0x9CC8;
    g_251 = &g_141;
    g_250 = &g_251;
    g_282 = 1;
    g_286 = 7U;
    g_350[0] = (void*)0;
    g_350[1] = (void*)0;
    g_350[2] = (void*)0;
    g_350[3] = (void*)0;
    g_349 = &g_350[0];
    g_348[0][0] = (void*)0;
    g_348[0][1] = (void*)0;
    g_348[0][2] = (void*)0;
    g_348[0][3] = (void*)0;
    g_348[1][0] = (void*)0;
    g_348[1][1] = (void*)0;
    g_348[1][2] = (void*)0;
    g_348[1][3] = (void*)0;
    g_348[2][0] = (void*)0;
    g_348[2][1] = (void*)0;
    g_348[2][2] = (void*)0;
    g_348[2][3] = (void*)0;
}

/* Order matters: globals, then the output stream, then the CRC table and reset, then func_1, then
   the 20 checksum folds in a fixed order. Reordering the transparent_crc calls changes the printed
   value. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* transparent_crc never reads this flag, so its value has no effect on the output. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_83, "g_83", print_hash_value);
    transparent_crc(g_97, "g_97", print_hash_value);
    transparent_crc(g_141, "g_141", print_hash_value);
    transparent_crc(g_147, "g_147", print_hash_value);
    transparent_crc(g_149, "g_149", print_hash_value);
    transparent_crc(g_151, "g_151", print_hash_value);
    transparent_crc(g_162, "g_162", print_hash_value);
    transparent_crc(g_184, "g_184", print_hash_value);
    transparent_crc(g_185, "g_185", print_hash_value);
    transparent_crc(g_205, "g_205", print_hash_value);
    transparent_crc(g_207, "g_207", print_hash_value);
    transparent_crc(g_208, "g_208", print_hash_value);
    transparent_crc(g_282, "g_282", print_hash_value);
    transparent_crc(g_286, "g_286", print_hash_value);
    /* XOR with all ones gives the final CRC-32 value. On AVR, platform_main_end does not return. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
