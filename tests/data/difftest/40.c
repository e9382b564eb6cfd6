/* csmith seed 40, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Evaluates a fixed sequence of integer expressions over static globals and prints one CRC-32 of
   their final values, so any difference in how those values come out changes that single output
   line. main gives every global its start value through kx_set_globals, builds the CRC table and
   calls func_1, which drives func_19 and func_7 inside nested loops; func_19 in turn calls
   func_29. The signed safe_* helpers return their first operand whenever the exact result would
   not fit or would be undefined, while the unsigned ones simply wrap. After func_1 returns, every
   non-pointer global is fed to the CRC byte by byte in a fixed order and the inverted register is
   printed. On AVR, output goes through a polled UART stream and the CPU then sleeps with
   interrupts off. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose put routine is kx_putc; platform_main_begin installs it as stdout,
   so every printf in the AVR build goes out over the UART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* The host path does not include stdint.h, so the fixed-width names are defined here from plain C
   types. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One table entry per byte value, filled by crc32_gentab; crc32_context is the running CRC
   register that crc32_byte advances. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Fills crc32_tab and resets the register to all ones, so it must run before any transparent_crc
   call, and calling it again restarts the checksum. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        /* Each entry starts as its index and is shifted right eight times, XORing in the constant
           whenever the bit shifted out is 1; entry 0 stays 0 because no bit is ever set. */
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
    /* The low byte of the register XOR the input byte selects an entry, which is XORed with the
       register shifted down one byte. From the reset value 0xFFFFFFFF with b = 0, the index is
       0xFF and the result is 0x00FFFFFF ^ crc32_tab[255]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val low byte first, so 0x12345678 goes in as 0x78, 0x56, 0x34, 0x12. */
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
    /* The transmitter is enabled before stdout is redirected, because kx_putc only polls the
       data-register-empty flag and needs a running transmitter behind it. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches the unsigned long that uint32_t names on both build paths. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, no interrupt can wake the CPU, so on AVR the program stays halted
       after printing. */
    cli();
    sleep_mode();
#endif
}

/* Signed helpers here return si1 unchanged when the true result would fall outside the int16
   range, instead of computing it. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* 30000 + 5000 is refused because 32767 - 5000 = 27767 is below 30000; on the negative side,
       -30000 + -5000 is refused because -32768 + 5000 = -27768 is above -30000. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition needs no guard: the sum wraps and is converted to the return type. */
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
    /* -32768 / -1 would be +32768, one past the largest int16 value, so that pair and a zero
       divisor both return si1; 7 / 0 gives 7. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* Negative left operands and shift counts of 16 or more come back as they are. */
    if (left < 0 || right >= 16) return left;
    /* Rejects any left whose bits would reach the sign bit: for left 3 and right 14, 32767 >> 14
       is 1 and 3 > 1, so 3 is returned, while left 1 yields 16384. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* 0x9000 shifted by 1 would exceed 65535U >> 1 = 32767, so 0x9000 comes back unchanged. */
    if (left > (65535U >> right)) return left;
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
    /* Same guards as the division: a zero divisor or -32768 % -1 returns si1. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* 32-bit counterpart: the smallest long with divisor -1, or a zero divisor, returns si1. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned remainder only has to avoid a zero divisor, which returns si1. */
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Splits by sign and tests with division, so the overflow check itself cannot overflow. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        /* Both positive: 200 * 200 fails because 32767 / 200 is 163 and 200 > 163, so 200 is
           returned. */
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        /* With si1 <= 0: for si1 = -200 and si2 = -200, 32767 / -200 is -163 and -200 < -163, so
           -200 is returned; si1 = 0 passes every test and yields 0. */
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Both operands are multiplied as unsigned int, so the product wraps rather than being
       computed in a signed type. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative left values, negative counts and counts of 16 or more return left as it is, so -8
       >> 1 gives -8. */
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
    /* Only the count is checked, since an unsigned left operand shifts in zeros. */
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Subtracting a negative can pass the top and subtracting a positive can pass the bottom: with
       si1 = 2147483647 and si2 = -1 the bound is 2147483646, si1 exceeds it, and si1 is returned. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Unsigned differences wrap, so 0 - 1 gives the type's maximum. */
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








/* State read and written by func_1, func_7 and func_19; kx_set_globals gives each its first value,
   and main hashes every one except the two pointers. */
static int32_t g_2[2][3];
static int32_t g_3;
static int32_t g_6;
static uint16_t g_26;
static uint16_t g_34[4][2];
static int32_t g_39;
/* After kx_set_globals, g_63 points at g_64 and is never re-aimed, so each (*g_63) = ... redirects
   g_64 and **g_63 reads through it. */
static int32_t *g_64;
static int32_t **g_63;
static int32_t g_80[3][4];
static int16_t g_81;
static uint32_t g_82;
static int16_t g_122;
static int16_t g_123;
static uint32_t g_124;
static int32_t g_127[3][3];
static int32_t g_185;



/* Forward declarations let func_1 call func_7 and func_19, and func_19 call func_29, ahead of
   their definitions. */
static int32_t  func_1(void);
static int32_t  func_7(uint16_t  p_8, uint16_t  p_9);
static uint16_t  func_19(int16_t  p_20, int16_t  p_21);
static uint8_t  func_29(int32_t  p_30);




/* Does its work only when g_2[1][2] is nonzero (it starts at -7): 22 passes of g_3 from 0 to 21,
   each with two passes of g_6 and then a copy of g_185 into the diagonal of g_127. It returns
   g_26, or g_185 when the test fails. */
static int32_t  func_1(void)
{ 
    uint32_t l_18;
    l_18 = 0x45799333;
    if (g_2[1][2])
    { 
        uint16_t l_202;
        l_202 = 9U;
        for (g_3 = 0; (g_3 <= 21); g_3++)
        { 
            int32_t l_22;
            int32_t *l_188;
            l_22 = 0x5741311E;
            /* l_188 aliases g_185 for the rest of this pass, so every write through it lands in
               that global. */
            l_188 = &g_185;
            for (g_6 = 0; (g_6 <= 1); g_6 += 1)
            { 
                int32_t *l_184;
                int i, j;
                /* l_184 also aliases g_185. In the statement below, func_19 runs inside func_7's
                   first argument and then func_7 runs, but the comma drops func_7's comparison and
                   leaves 0x465FA960 >= g_6. g_6 is 0 or 1 here and no callee writes it, so each
                   pass XORs 1 into g_185. */
                l_184 = &g_185;
                (*l_184) ^= (((func_7((g_2[g_6][g_6] == ((safe_rshift_func_int16_t_s_u((safe_sub_func_int32_t_s_s(((((safe_sub_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(l_18, func_19(l_22, g_2[g_6][g_6]))) , g_26), l_18)) , 0x74122609) , 0) ^ g_6), (-1))), g_3)) ^ 0U)), l_22) <= 0x9903A016) , 0x465FA960) >= g_6);
                if (l_22)
                    continue;
            }
            for (g_124 = (-30); (g_124 < 22); g_124 = safe_add_func_int16_t_s_s(g_124, 3))
            { 
                int16_t l_203;
                l_203 = 7;
                l_188 = l_188;
                (*l_188) &= 0xED1E4CC4;
                if (l_18)
                    continue;
                (*l_188) = (safe_lshift_func_uint16_t_u_u((safe_add_func_int16_t_s_s(g_2[0][0], ((((safe_add_func_int16_t_s_s(((g_2[0][1] <= (0x27BC < (safe_rshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s((((safe_mul_func_int16_t_s_s((~(*l_188)), ((l_202 && 65530U) > g_26))) | 1U) , g_6), (*l_188))), 6)))) | l_203), 0x91A7)) , &g_2[0][2]) == (void*)0) || g_185))), l_203));
            }
            /* Leaves g_124 at 3; each g_127[k][k] receives the value g_185 holds at the end of
               this g_3 pass. */
            for (g_124 = 0; (g_124 <= 2); g_124 += 1)
            { 
                int i, j;
                g_127[g_124][g_124] = (*l_188);
            }
        }
        /* g_26 is widened to int32_t; main discards the result, so only the globals reach the
           checksum. */
        return g_26;
    }
    else
    { 
        return g_185;
    }
}



/* Points g_64 at g_39 through g_63 and then branches on g_39. A nonzero g_39 is reset to 0 by the
   loop header, and that 0 is returned at once. A zero g_39 takes the lower branch, which rewrites
   g_2[1][2], g_82 and several locals, and the function returns p_9. */
static int32_t  func_7(uint16_t  p_8, uint16_t  p_9)
{ 
    int32_t *l_86;
    uint16_t l_95;
    int32_t l_114;
    int32_t l_121;
    int32_t l_129;
    int32_t l_130[2][2];
    uint16_t l_165;
    int32_t *l_183;
    int i, j;
    l_86 = &g_39;
    l_95 = 0xFC90;
    l_114 = 3;
    l_121 = 0;
    l_129 = 0x0A51E9D5;
    l_130[0][0] = 0xCA506553;
    l_130[0][1] = 0xCA506553;
    l_130[1][0] = 0xCA506553;
    l_130[1][1] = 0xCA506553;
    l_165 = 0U;
    l_183 = &l_114;
    (*g_63) = l_86;
    /* g_64 was just set to &g_39, so this test reads g_39. */
    if ((*g_64))
    { 
        int16_t l_93;
        int32_t l_97;
        int32_t l_131;
        l_93 = 0xFDFB;
        l_97 = (-1);
        l_131 = 0x9794359D;
        /* The header stores 0 in g_39, and 0 > -1 holds, so the first pass returns **g_63, which
           is that 0. */
        for (g_39 = 0; (g_39 > (-1)); g_39 = safe_sub_func_int32_t_s_s(g_39, 3))
        { 
            return (**g_63);
        }
        if ((safe_mod_func_int32_t_s_s((safe_mod_func_int16_t_s_s((p_9 | (2U ^ (((p_9 & l_93) , ((((~(p_8 || l_95)) == 65535U) != g_2[1][0]) > l_93)) > 0x6E56265D))), p_9)), l_93)))
        { 
            return (*l_86);
        }
        else
        { 
            uint16_t *l_96[1][4];
            int32_t l_111;
            int32_t *l_112;
            int32_t l_128[1][1];
            uint32_t l_132;
            int i, j;
            l_96[0][0] = &g_34[3][1];
            l_96[0][1] = &g_34[3][1];
            l_96[0][2] = &g_34[3][1];
            l_96[0][3] = &g_34[3][1];
            l_111 = 0xC0DA3939;
            l_112 = &l_97;
            l_132 = 4294967295U;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_128[i][j] = 6;
            }
            if (((g_26 ^= (--p_8)) == (safe_mul_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_s(g_80[2][0], 12)) && p_9) <= ((safe_mod_func_int16_t_s_s(((~p_9) ^ (((*l_112) |= (safe_rshift_func_uint16_t_u_s(g_3, ((((((void*)0 == &l_97) > l_111) == g_82) | p_9) >= l_111)))) >= g_3)), g_34[2][0])) != (*l_86))), 65535U)) <= 7U), 0x5A7A))))
            { 
                int32_t *l_113;
                int32_t *l_115;
                int32_t *l_116;
                int32_t *l_117;
                int32_t *l_118;
                int32_t *l_119;
                int32_t *l_120[4][4];
                int i, j;
                l_113 = (void*)0;
                l_115 = (void*)0;
                l_116 = &l_114;
                l_117 = &l_114;
                l_118 = (void*)0;
                l_119 = (void*)0;
                l_120[0][0] = &l_97;
                l_120[0][1] = &l_97;
                l_120[0][2] = (void*)0;
                l_120[0][3] = &g_3;
                l_120[1][0] = &g_3;
                l_120[1][1] = (void*)0;
                l_120[1][2] = (void*)0;
                l_120[1][3] = &g_3;
                l_120[2][0] = (void*)0;
                l_120[2][1] = &g_3;
                l_120[2][2] = (void*)0;
                l_120[2][3] = (void*)0;
                l_120[3][0] = &g_3;
                l_120[3][1] = &g_3;
                l_120[3][2] = &l_97;
                l_120[3][3] = &g_3;
                ++g_124;
                ++l_132;
                (*l_112) = (safe_mul_func_uint16_t_u_u(((&p_8 != &g_26) , (safe_div_func_int16_t_s_s((g_81 = ((g_127[1][1] <= (safe_rshift_func_int16_t_s_u((-9), (((safe_mod_func_int16_t_s_s((l_93 , (-1)), p_9)) >= 6U) != (**g_63))))) , l_97)), g_127[2][2]))), (-10)));
                (*l_116) &= ((((safe_rshift_func_uint16_t_u_u(((safe_mod_func_uint32_t_u_u(g_2[0][1], ((safe_add_func_uint32_t_u_u(((0x7FD4 >= g_81) == (((*l_112) && 0x3BBB90FA) & p_9)), p_9)) && 0x4E33))) , p_9), 6)) != 0x4B6F) | p_8) == 4294967295U);
            }
            else
            { 
                uint32_t l_159;
                l_159 = 0xA68D69DE;
                (*l_112) &= l_131;
                (*l_112) = (safe_add_func_int16_t_s_s(((safe_sub_func_int32_t_s_s((safe_mul_func_int16_t_s_s(((*l_86) < ((((g_39 < (safe_lshift_func_int16_t_s_u(((**g_63) <= 0), (safe_rshift_func_uint16_t_u_u((((*l_112) >= l_159) , (*l_86)), g_26))))) & 0x0F72) | 4294967295U) < l_159)), g_6)), p_9)) && (*g_64)), 0xBF46));
                (*g_63) = (*g_63);
                (*g_63) = (*g_63);
            }
            for (l_129 = 0; (l_129 > (-1)); l_129--)
            { 
                int32_t *l_162;
                int32_t *l_163;
                int32_t *l_164[3];
                int i;
                l_162 = &l_130[1][0];
                l_163 = &l_114;
                for (i = 0; i < 3; i++)
                    l_164[i] = &l_114;
                l_165++;
            }
        }
    }
    else
    { 
        int32_t l_176;
        int32_t *l_177;
        int32_t *l_178[2];
        uint16_t *l_179;
        uint32_t *l_180;
        int32_t *l_181;
        int i;
        l_176 = 2;
        l_177 = (void*)0;
        l_179 = &l_165;
        l_180 = &g_82;
        l_181 = &l_121;
        /* Both entries of l_178 address g_80[2][0]. */
        for (i = 0; i < 2; i++)
            l_178[i] = &g_80[2][0];
        l_86 = (void*)0;
        for (g_82 = (-21); (g_82 == 14); g_82++)
        { 
            if (p_8)
                break;
        }
        if (l_129)
            goto lbl_182;
/* The statement below first sets g_2[1][2] to 1 (65530U > 2), then updates l_114, l_165 through
   l_179, and g_82 through l_180, which becomes a 0/1 comparison. Because of the final comma, the
   value XORed into l_121 is p_9. */
lbl_182:
        (*l_181) ^= ((((*l_180) = ((safe_add_func_uint16_t_u_u((((g_124 ^ p_9) > ((*l_179) = (((((l_114 ^= ((safe_mod_func_int32_t_s_s(p_8, 9U)) ^ (((((safe_sub_func_uint32_t_u_u((((g_2[1][2] = (65530U > l_176)) , l_176) ^ g_82), g_39)) && p_8) , l_176) <= p_9) <= p_8))) == l_176) && 0) , &p_8) != &p_8))) != p_8), p_8)) <= g_81)) && 0x720A13F4) , p_9);
        (*g_63) = (*g_63);
    }
    (*g_63) = l_183;
    /* Only the zero-g_39 path reaches here, returning p_9 widened to int32_t. */
    return p_9;
}



/* Always takes its first branch, because l_23 is nonzero. That branch increments g_26, stores a
   0/1 flag in g_39 and l_35, and runs a two-pass loop over p_20 that can return g_6 early. A
   three-pass loop over g_39 follows, and the function returns 6 from l_85. */
static uint16_t  func_19(int16_t  p_20, int16_t  p_21)
{ 
    uint32_t l_23;
    uint16_t *l_33;
    int32_t *l_45;
    uint16_t *l_48;
    int32_t l_78;
    int32_t l_79;
    uint32_t l_85;
    l_23 = 0xCD833989;
    /* l_33 names g_34[3][1] and l_45 starts on g_6; both are written through further down. */
    l_33 = &g_34[3][1];
    l_45 = &g_6;
    l_48 = (void*)0;
    l_78 = 0xC685B35A;
    l_79 = 0x804E64A2;
    l_85 = 6U;
    if (l_23)
    { 
        int16_t l_24;
        uint16_t *l_25;
        int32_t l_35;
        int32_t *l_36;
        int32_t *l_37;
        int32_t *l_38;
        l_24 = 0xD522;
        l_25 = &g_26;
        l_35 = 0;
        l_36 = (void*)0;
        l_37 = (void*)0;
        /* l_38 aliases g_39. The next statement increments g_26 through l_25 and evaluates func_29
           only before a comma, so its value is dropped. The same 0/1 result of && is stored in
           both l_35 and g_39. */
        l_38 = &g_39;
        (*l_38) = (l_35 = ((p_21 < ((++(*l_25)) >= ((func_29(g_6) , (safe_mod_func_int32_t_s_s(l_23, (((l_33 != l_25) , g_6) || p_21)))) ^ l_23))) && p_21));
        /* p_20 is reused as the counter, taking 1 and then 0, so its incoming value is lost here. */
        for (p_20 = 1; (p_20 >= 0); p_20 -= 1)
        { 
            int32_t *l_44;
            uint8_t l_49;
            uint16_t l_65;
            l_44 = &g_3;
            l_49 = 0x47;
            l_65 = 0U;
            /* g_39 counts 0 and 1, overwriting the flag just stored; each pass XORs
               g_34[p_20][p_20] into l_35. */
            for (g_39 = 0; (g_39 <= 1); g_39 += 1)
            { 
                uint32_t l_40;
                int32_t *l_43;
                int i, j;
                l_40 = 4294967295U;
                l_43 = &l_35;
                --l_40;
                (*l_43) ^= g_34[p_20][p_20];
            }
            /* A nonzero g_2[0][2] skips the rest of this p_20 pass, and a nonzero g_34[3][1] ends
               the loop. */
            if (g_2[0][2])
                continue;
            if (g_34[3][1])
                break;
            /* Inside the test, l_49 receives (NULL == l_48), which is 1 because l_48 is null. The
               0/1 comparison that follows is stored in both g_34[3][1] and g_26. */
            if (((l_44 != l_45) | (safe_mul_func_uint16_t_u_u(((*l_25) = ((*l_33) = (((l_49 = ((void*)0 == l_48)) & (p_20 > 1U)) >= g_6))), g_2[1][2]))))
            { 
                return g_6;
            }
            else
            { 
                int32_t *l_50;
                int32_t **l_51;
                int32_t **l_52[4];
                int i;
                l_50 = &g_6;
                l_51 = &l_45;
                for (i = 0; i < 4; i++)
                    l_52[i] = &l_38;
                /* l_44 and l_45 both end up on g_6 here. l_45 is then moved to l_35, so the |=
                   below changes l_35, not g_6. */
                l_44 = ((*l_51) = l_50);
                (*l_38) = ((*l_45) , ((safe_sub_func_uint16_t_u_u(((*l_33) = ((safe_rshift_func_int16_t_s_s(((0xF302D78B && (((safe_sub_func_uint32_t_u_u(((*l_44) == g_26), ((safe_add_func_uint16_t_u_u((&l_50 != g_63), (*l_44))) <= 3U))) || p_20) <= p_21)) != g_3), 12)) , p_20)), l_65)) <= (*l_44)));
                (*l_51) = &l_35;
                (*l_45) |= ((void*)0 == &g_64);
            }
            /* Breaks on the first pass when g_39, read through l_38, is nonzero. */
            for (l_24 = 0; (l_24 <= 1); l_24 += 1)
            { 
                if ((*l_38))
                    break;
            }
        }
        /* g_39 takes 0, 5 and 10, so the body runs three times and g_39 ends at 15; each pass
           leaves l_35 at 0x10F657D2. */
        for (g_39 = 0; (g_39 <= 11); g_39 = safe_add_func_uint32_t_u_u(g_39, 5))
        { 
            int32_t l_75;
            int32_t *l_76;
            l_75 = 1;
            l_76 = &l_35;
            (*l_76) = ((safe_rshift_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((~0xB60A), ((safe_add_func_uint16_t_u_u((p_20 > p_21), (l_75 != p_21))) || p_21))), p_21)) && l_75);
            (*l_76) = 0x10F657D2;
        }
    }
    else
    { 
        int32_t *l_77[2];
        int i;
        for (i = 0; i < 2; i++)
            l_77[i] = &g_39;
        --g_82;
        (*g_63) = &l_78;
    }
    /* l_85 keeps the 6 it was given, so this path returns 6. */
    return l_85;
}



/* Keeps the low eight bits of p_30, so 0x1FF becomes 0xFF. */
static uint8_t  func_29(int32_t  p_30)
{ 
    return p_30;
}





/* Must run before func_1: the statics start at zero, and func_7 writes through g_63, which would
   otherwise be a null pointer. */
static void kx_set_globals(void)
{
    g_2[0][0] = 0xEA75C96D;
    g_2[0][1] = 0xEA75C96D;
    g_2[0][2] = 0xEA75C96D;
    g_2[1][0] = (-7);
    g_2[1][1] = (-7);
    g_2[1][2] = (-7);
    g_3 = 0x8F8256A9;
    g_6 = 1;
    g_26 = 0x900B;
    g_34[0][0] = 0xF163;
    g_34[0][1] = 0xF163;
    g_34[1][0] = 0xF163;
    g_34[1][1] = 0xF163;
    g_34[2][0] = 0xF163;
    g_34[2][1] = 0xF163;
    g_34[3][0] = 0xF163;
    g_34[3][1] = 0xF163;
    g_39 = (-1);
    /* g_64 starts null with g_63 addressing it, which is what lets func_7 and func_19 redirect
       g_64 through *g_63. */
    g_64 = (void*)0;
    g_63 = &g_64;
    g_80[0][0] = (-1);
    g_80[0][1] = (-1);
    g_80[0][2] = (-1);
    g_80[0][3] = (-1);
    g_80[1][0] = (-1);
    g_80[1][1] = (-1);
    g_80[1][2] = (-1);
    g_80[1][3] = (-1);
    g_80[2][0] = (-1);
    g_80[2][1] = (-1);
    g_80[2][2] = (-1);
    g_80[2][3] = (-1);
    g_81 = 0x3872;
    g_82 = 0xD33F623B;
    g_122 = 0x377F;
    g_123 = 0xC57F;
    g_124 = 0x50493E9E;
    g_127[0][0] = 0xF98E8FF6;
    g_127[0][1] = 0xF98E8FF6;
    g_127[0][2] = 0xF98E8FF6;
    g_127[1][0] = (-1);
    g_127[1][1] = 0x7E7A5B98;
    g_127[1][2] = (-1);
    g_127[2][0] = 0xF98E8FF6;
    g_127[2][1] = 0xF98E8FF6;
    g_127[2][2] = 0xF98E8FF6;
    g_185 = 8;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, none of the index lines below are printed, so the checksum is
       the only output. */
    print_hash_value = 0;
    platform_main_begin();
    /* Has to precede every transparent_crc call, because it both fills the table and resets
       crc32_context. */
    crc32_gentab();
    /* The return value is ignored; only the globals it changes reach the checksum. */
    func_1();
    /* Arrays are hashed row by row, so g_2[0][0] to g_2[0][2] go in before the g_2[1] row;
       changing any order here changes the checksum. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_34[i][j], "g_34[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_39, "g_39", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_80[i][j], "g_80[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_122, "g_122", print_hash_value);
    transparent_crc(g_123, "g_123", print_hash_value);
    transparent_crc(g_124, "g_124", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_127[i][j], "g_127[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_185, "g_185", print_hash_value);
    /* Inverting the register gives the final CRC-32 value that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
