/* csmith seed 95, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits until UDRE0 in UCSR0A shows the data register is empty before writing each character to
   UDR0, and reports success every time. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* crc32_gentab must run before any crc32_byte, because it both fills this table and resets the
   context. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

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
    /* From 0xFFFFFFFF with b = 0xFF the index is (0xFF ^ 0xFF) & 0xFF = 0, and crc32_tab[0] is 0,
       so the new context is just the shifted, masked 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Least significant byte first; only val's bytes reach the checksum. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the checksum in hex; on AVR, interrupts are then disabled and the core sleeps instead
       of returning to main. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Like every safe_ helper here, it returns the first operand unchanged when the exact result
       would leave the range: 30000 + 5000 is refused because 30000 > 32767 - 5000. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    /* Shifts that would carry a bit into or past the sign are refused: left 5 with right 13 fails,
       since 5 > 32767 >> 13 = 3, so 5 is returned. */
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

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

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* -30000 - 5000 is refused because -30000 < -32768 + 5000 = -27768, so -30000 comes back. */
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

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* g_54 starts on g_55, g_68 on g_16[0], both g_67 entries on g_68, and g_145 on g_37; writes
   through *g_54 change g_55, and writes through *g_68 change whichever object g_68 currently
   targets. */
static uint32_t g_14;
static int32_t g_16[2];
static uint16_t g_34;
static int32_t g_37;
static uint16_t g_55;
static uint16_t *g_54;
static int32_t *g_68;
static int32_t **g_67[2];
static uint8_t g_99;
static int32_t *g_145;



static uint32_t  func_1(void);
static int32_t  func_2(int32_t  p_3, int32_t  p_4, uint16_t  p_5);
static int32_t  func_9(uint16_t  p_10, int32_t  p_11, uint32_t  p_12, uint8_t  p_13);
static int32_t * func_38(uint32_t  p_39, int32_t * p_40, int32_t * p_41, uint16_t  p_42, uint16_t * p_43);




static uint32_t  func_1(void)
{ 
    uint32_t l_6;
    int32_t l_28;
    int32_t *l_147;
    int32_t *l_148;
    int32_t *l_149;
    int32_t *l_150;
    int32_t *l_151;
    int32_t *l_152;
    int32_t *l_153;
    int32_t *l_154;
    int32_t *l_155;
    uint8_t l_156;
    int32_t *l_159;
    l_6 = 0x4F402E31;
    l_28 = (-8);
    l_147 = &g_16[0];
    l_148 = &g_16[1];
    l_149 = &g_37;
    l_150 = &g_37;
    l_151 = &g_16[0];
    l_152 = &g_16[0];
    l_153 = &g_16[0];
    l_154 = (void*)0;
    l_155 = &g_37;
    l_156 = 249U;
    l_159 = (void*)0;
    (*l_147) = func_2((l_6 ^ l_6), (l_6 <= (safe_rshift_func_uint16_t_u_u((((l_28 = func_9(l_6, l_6, g_14, g_14)) && l_6) || l_28), g_16[0]))), l_6);
    /* In the statement above, func_9 only reads g_16[0], so l_28 and the shift count both come
       from it; func_2's result then replaces g_16[0], which is what func_1 returns. */
    --l_156;
    l_159 = (void*)0;
    return g_16[0];
}



static int32_t  func_2(int32_t  p_3, int32_t  p_4, uint16_t  p_5)
{ 
    int16_t l_29;
    uint16_t *l_33;
    uint32_t l_35;
    int32_t *l_53;
    int32_t l_100;
    int32_t l_124;
    l_29 = 0xAFB8;
    l_33 = &g_34;
    l_35 = 0x7EEE40B1;
    l_53 = &g_37;
    l_100 = (-1);
    l_124 = 3;
    /* (*l_33) ^= l_29, inside the innermost func_9 argument, is the only global write in this test
       and XORs l_29 into g_34; the func_9 calls otherwise just yield g_16[0]. */
    if ((l_29 , (safe_unary_minus_func_int32_t_s((safe_sub_func_uint32_t_u_u((((g_14 & (((func_9(g_16[0], func_9(g_16[1], (func_9(((*l_33) ^= l_29), l_29, p_3, p_5) > l_29), g_16[0], l_29), l_29, l_29) < l_35) , g_14) < l_35)) >= 0x69DD8B1D) != g_14), p_4))))))
    { 
        uint16_t l_46;
        int32_t *l_52;
        int32_t **l_61;
        l_46 = 0xE647;
        l_52 = &g_16[0];
        /* l_61 points at l_52, so func_38's result, the p_41 it was given (&g_37), replaces l_52. */
        l_61 = &l_52;
        /* When reached from func_1, g_16[0] still holds its nonzero starting value, so the loop
           breaks at once with p_5 = 0 and g_37 is not ORed. */
        for (p_5 = 0; (p_5 <= 1); p_5 += 1)
        { 
            int32_t *l_36;
            int i;
            l_36 = &g_37;
            if (g_16[p_5])
                break;
            (*l_36) |= g_16[0];
        }
        (*l_61) = func_38(((safe_rshift_func_uint16_t_u_u((((p_5 , (((*l_33) = ((l_46 == (~0x2E61)) && (((safe_mul_func_int16_t_s_s((((((safe_mod_func_uint32_t_u_u(((l_52 != (void*)0) & l_29), g_16[0])) , g_37) , p_4) > 0x7ED8A746) , 0xBD8A), p_4)) | l_35) <= (*l_52)))) >= (*l_52))) <= l_29) || 0x85F6), 7)) <= g_14), &g_37, l_53, p_3, g_54);
    }
    else
    { 
        int32_t *l_64;
        int32_t **l_69;
        int32_t l_79[2][1];
        uint32_t l_136[4][2];
        int i, j;
        l_64 = &g_37;
        /* l_69 holds the address of g_68 itself, so (*l_69) = l_53 below re-targets g_68 from
           g_16[0] to g_37. The |= just before it still lands in g_16[0]; every later *g_68 and
           **l_69 means g_37. */
        l_69 = &g_68;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_79[i][j] = (-1);
        }
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 2; j++)
                l_136[i][j] = 7U;
        }
        (*g_68) |= (safe_sub_func_int32_t_s_s((&g_16[1] != l_64), ((*l_53) > ((((safe_lshift_func_int16_t_s_u((((void*)0 != g_67[0]) && (*l_53)), (*g_54))) >= (*l_53)) , l_53) != l_53))));
        (*l_69) = l_53;
        if ((!(0x2F9E ^ ((g_55 == (safe_unary_minus_func_int32_t_s((safe_div_func_uint32_t_u_u(((+((safe_add_func_int32_t_s_s(3, (safe_div_func_int32_t_s_s(((((*g_54) == ((((*l_53) > p_4) <= (**l_69)) <= (*l_53))) , p_4) <= (*g_54)), l_79[0][0])))) , g_14)) ^ (*l_53)), (*l_53)))))) > 0x91DF))))
        { 
            int16_t l_89;
            l_89 = 0xE344;
            /* g_34 is unsigned, so -6 converts to a large value and g_34 > 45 holds at once; the
               first pass ANDs g_37 into g_16[0] and returns p_5. */
            for (g_34 = (-6); (g_34 > 45); g_34 = safe_add_func_uint16_t_u_u(g_34, 9))
            { 
                int32_t *l_82;
                int32_t *l_83;
                l_82 = (void*)0;
                l_83 = &g_16[0];
                (*l_83) &= (*l_64);
                return p_5;
            }
            for (g_34 = 0; (g_34 <= 0); g_34 += 1)
            { 
                return p_3;
            }
            for (g_37 = 0; (g_37 == (-6)); g_37 = safe_sub_func_uint16_t_u_u(g_37, 8))
            { 
                int32_t *l_86;
                int32_t *l_87;
                l_86 = &g_16[1];
                l_87 = &l_79[0][0];
                (*l_87) = ((*l_86) = (*g_68));
                return (*l_86);
            }
            for (l_35 = 0; (l_35 <= 0); l_35 += 1)
            { 
                uint8_t l_88;
                l_88 = 0U;
                if (l_88)
                    break;
                if (l_89)
                    break;
                if (l_88)
                    continue;
                if ((*l_53))
                    continue;
            }
        }
        else
        { 
            uint16_t l_98;
            int32_t l_122;
            int32_t l_125;
            int32_t l_126;
            l_98 = 0x5165;
            l_122 = 2;
            l_125 = (-1);
            l_126 = (-3);
            /* l_29 starts at 0 and 0 > 27 fails, so the body and its goto are skipped and control
               reaches lbl_146 by falling through. */
            for (l_29 = 0; (l_29 > 27); l_29 = safe_add_func_int16_t_s_s(l_29, 9))
            { 
                uint32_t l_101;
                l_101 = 4294967295U;
                l_100 = (safe_sub_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s((((&g_68 != &g_68) == 7U) && ((**l_69) = (((((((l_98 = (safe_rshift_func_int16_t_s_s((g_14 != ((g_14 && p_5) > p_3)), 9))) && 65535U) >= p_4) , g_99) < (*l_53)) , 0x5B) , (*g_68)))), g_16[0])) && p_3), (*g_54)));
                if (g_14)
                    goto lbl_146;
                l_101++;
                g_67[0] = &l_53;
            }
lbl_146:
            /* Both branches are followed by (*l_53) = 0, so on this path g_37 ends at 0 and the
               function returns 0 through *g_68. */
            if ((safe_rshift_func_int16_t_s_s((((0x6591 | (0x40059362 ^ ((((l_33 != ((safe_rshift_func_uint16_t_u_s(0xA344, 2)) , &l_98)) , (*g_68)) & (*g_68)) | (**l_69)))) || (**l_69)) > (-1)), g_16[0])))
            { 
                uint8_t l_108;
                int32_t *l_111[3];
                int i;
                l_108 = 0xB8;
                for (i = 0; i < 3; i++)
                    l_111[i] = (void*)0;
                (*g_68) = l_108;
                /* &p_5 != &p_5 is 0, so the inner comparison is 0, 65530U > 0 gives 1, and 1 >> 12
                   is 0, which clears l_79[0][0]. */
                l_79[0][0] &= (safe_rshift_func_int16_t_s_u((65530U > ((&p_5 != &p_5) > ((p_4 , ((l_98 , (*l_64)) & 4294967295U)) > 0x624F))), 12));
            }
            else
            { 
                int32_t *l_112;
                int32_t *l_113;
                int32_t *l_114;
                int32_t *l_115;
                int32_t *l_116;
                int32_t *l_117;
                int32_t *l_118;
                int32_t *l_119;
                int32_t *l_120;
                int32_t *l_121;
                int32_t *l_123[4];
                uint8_t l_127;
                int32_t ***l_132;
                int32_t **l_134;
                int32_t ***l_133;
                int32_t l_135;
                uint32_t l_144;
                int i;
                l_112 = &g_16[1];
                l_113 = &g_16[0];
                l_114 = &g_16[0];
                l_115 = &l_79[0][0];
                l_116 = &l_79[0][0];
                l_117 = &g_16[0];
                l_118 = (void*)0;
                l_119 = &l_100;
                l_120 = &g_37;
                l_121 = (void*)0;
                l_127 = 0x11;
                l_132 = (void*)0;
                l_134 = &l_64;
                l_133 = &l_134;
                l_135 = 4;
                l_144 = 0x9B730723;
                for (i = 0; i < 4; i++)
                    l_123[i] = &l_79[0][0];
                ++l_127;
                (*l_112) = (l_126 > (safe_mul_func_int16_t_s_s((((*l_133) = &l_64) == (void*)0), g_16[1])));
                /* Above, (*l_133) = &l_64 points l_134 at l_64, so the null test gives 0,
                   safe_mul_func_int16_t_s_s of a zero first operand is 0, and -3 > 0 fails, so
                   g_16[1] becomes 0; g_145 then gets l_64, that is &g_37. */
                l_136[2][1]++;
                g_145 = (*l_134);
            }
            (*l_53) = 0;
        }
    }
    /* g_68 is still &g_16[0] after the first branch, and &g_37 after the else branch re-targets
       it. */
    return (*g_68);
}



static int32_t  func_9(uint16_t  p_10, int32_t  p_11, uint32_t  p_12, uint8_t  p_13)
{ 
    int32_t *l_15;
    int32_t *l_17;
    int32_t *l_18;
    int32_t *l_19;
    int32_t l_20;
    int32_t *l_21;
    int32_t *l_22;
    int32_t *l_23[1][1];
    uint8_t l_24;
    uint32_t l_27;
    int i, j;
    l_15 = &g_16[0];
    l_17 = (void*)0;
    l_18 = &g_16[0];
    l_19 = &g_16[0];
    l_20 = 0x0EDAC7A8;
    l_21 = &g_16[0];
    l_22 = (void*)0;
    l_24 = 1U;
    l_27 = 0xA10D52C8;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_23[i][j] = (void*)0;
    }
    /* Only locals and the by-value p_11 change here, so each call returns the current g_16[0] and
       leaves every global as it was. */
    l_24++;
    p_11 = l_27;
    return g_16[0];
}



static int32_t * func_38(uint32_t  p_39, int32_t * p_40, int32_t * p_41, uint16_t  p_42, uint16_t * p_43)
{ 
    int32_t l_56;
    uint16_t *l_60;
    l_56 = 0x85EF4C81;
    l_60 = &g_34;
    /* Through its pointers this sets *p_41 to -1, ORs l_56 into *p_43 and stores a 0 or 1
       comparison in g_34, then overwrites g_16[0]. From func_2, p_41 is &g_37 and p_43 is g_54,
       that is g_55; p_41 is returned. */
    g_16[0] = (p_42 | (l_56 ^ ((+((((*l_60) = (((*p_41) = (-1)) < (((safe_rshift_func_uint16_t_u_u(0x0F9A, ((((*p_43) |= l_56) == 0xDE80) ^ 0xF3DD))) > l_56) | g_16[0]))) && (*p_43)) && (*p_40))) & g_16[0])));
    return p_41;
}





static void kx_set_globals(void)
{
    /* func_2 and func_38 dereference g_54 and g_68, and func_2 reads g_67, so these pointers must
       be set before func_1 runs. */
    g_14 = 4294967295U;
    g_16[0] = 0xCFF8EE1D;
    g_16[1] = 0xCFF8EE1D;
    g_34 = 0U;
    g_37 = 0;
    g_55 = 1U;
    g_54 = &g_55;
    g_68 = &g_16[0];
    g_67[0] = &g_68;
    g_67[1] = &g_68;
    g_99 = 0xA2;
    g_145 = &g_37;
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* The order of these calls fixes the bytes fed to the CRC, so reordering or adding a global
       changes the checksum; the pointer globals are not folded in. */
    transparent_crc(g_14, "g_14", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_16[i], "g_16[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_34, "g_34", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
