/* csmith seed 24, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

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
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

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
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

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

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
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

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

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

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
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








static uint16_t g_25;
static int16_t g_27;
static int32_t g_47[4][4];
static int32_t g_50;
static uint32_t g_99[1];
static uint32_t g_138;
static uint32_t g_150;
static uint16_t *g_163;
static int32_t ***g_181;
static uint32_t g_193;



static uint8_t  func_1(void);
static uint32_t  func_4(int16_t  p_5, uint32_t  p_6, int32_t  p_7);
static uint16_t  func_13(int16_t  p_14, int32_t  p_15, int32_t  p_16, uint32_t  p_17, uint32_t  p_18);
static uint32_t  func_34(int32_t  p_35, int16_t * p_36, uint32_t  p_37, int16_t * p_38, uint16_t  p_39);




static uint8_t  func_1(void)
{ 
    uint16_t l_8;
    int16_t *l_26[2];
    int32_t l_28;
    uint32_t l_151[2];
    int32_t *l_164;
    int32_t **l_168;
    int32_t ***l_167;
    int i;
    l_8 = 0U;
    l_28 = 6;
    l_164 = &g_47[3][1];
    l_168 = &l_164;
    l_167 = &l_168;
    for (i = 0; i < 2; i++)
        l_26[i] = &g_27;
    for (i = 0; i < 2; i++)
        l_151[i] = 0x3F1057C5;
    (*l_164) = (safe_sub_func_uint32_t_u_u(func_4(l_8, ((safe_rshift_func_int16_t_s_u((safe_add_func_int16_t_s_s(l_8, ((func_13(((safe_mod_func_int16_t_s_s(l_8, (l_28 |= ((safe_add_func_uint32_t_u_u(((l_8 | (safe_mod_func_uint32_t_u_u((0xC775 ^ g_25), 6))) <= 0x3D6C1DFE), g_25)) >= g_25)))) , l_28), g_27, l_8, g_27, g_27) || 0x5238) || 0x2AC0))), 15)) && l_8), l_151[1]), l_151[0]));
    for (g_50 = 12; (g_50 > 12); g_50 = safe_add_func_uint16_t_u_u(g_50, 2))
    { 
        int32_t ***l_169;
        l_169 = (void*)0;
        l_167 = (l_169 = l_167);
        for (l_28 = (-18); (l_28 != 0); l_28 = safe_add_func_uint32_t_u_u(l_28, 9))
        { 
            uint32_t l_182;
            int32_t l_192;
            l_182 = 2U;
            l_192 = 0x9E0181DA;
            for (g_150 = 22; (g_150 <= 59); g_150++)
            { 
                int32_t ***l_176;
                int32_t ****l_177;
                int32_t ** l_180;
                int32_t ** *l_179;
                int32_t ** **l_178;
                int32_t *l_183;
                int32_t *l_184;
                int32_t *l_185;
                int32_t *l_186;
                int32_t *l_187;
                int32_t *l_188;
                int32_t *l_189;
                int32_t *l_190;
                int32_t *l_191;
                l_176 = &l_168;
                l_177 = &l_169;
                l_180 = (void*)0;
                l_179 = &l_180;
                l_178 = &l_179;
                l_183 = &g_47[0][2];
                l_184 = &g_47[3][1];
                l_185 = &g_47[1][1];
                l_186 = (void*)0;
                l_187 = (void*)0;
                l_188 = (void*)0;
                l_189 = &g_47[3][3];
                l_190 = &g_47[0][0];
                l_191 = (void*)0;
                (**l_168) = (((((safe_mod_func_int16_t_s_s((-1), 0x850D)) , ((((*l_177) = l_176) == ((*l_178) = &l_168)) | 0x7838)) , &l_168) != g_181) < l_182);
                ++g_193;
            }
        }
        for (g_193 = (-16); (g_193 == 22); g_193++)
        { 
            (*l_164) |= 0x05CE0736;
        }
    }
    return (**l_168);
}



static uint32_t  func_4(int16_t  p_5, uint32_t  p_6, int32_t  p_7)
{ 
    int32_t *l_158;
    int32_t **l_157;
    uint16_t *l_162;
    l_158 = (void*)0;
    l_157 = &l_158;
    l_162 = &g_25;
    for (g_150 = 18; (g_150 >= 41); g_150 = safe_add_func_int32_t_s_s(g_150, 4))
    { 
        int32_t l_156;
        l_156 = 0x69582D88;
        g_47[1][3] = (((safe_lshift_func_uint16_t_u_u(l_156, 12)) <= ((l_157 == (void*)0) & (((~((safe_sub_func_uint16_t_u_u((&g_25 != (g_163 = l_162)), 0x012D)) ^ 0xBBE49A10)) || 0x1AB08536) < g_25))) >= (-1));
    }
    return p_5;
}



static uint16_t  func_13(int16_t  p_14, int32_t  p_15, int32_t  p_16, uint32_t  p_17, uint32_t  p_18)
{ 
    uint8_t l_29;
    uint8_t l_32[1][4];
    int16_t *l_33;
    int32_t l_58;
    int32_t l_65;
    int32_t l_66;
    int32_t l_67;
    int32_t l_68[3][2];
    int32_t l_77;
    uint16_t *l_113[2];
    int32_t *l_114;
    uint16_t l_122;
    uint32_t l_142[3];
    int i, j;
    l_29 = 255U;
    l_32[0][0] = 0xC7;
    l_32[0][1] = 0xC7;
    l_32[0][2] = 0xC7;
    l_32[0][3] = 0xC7;
    l_33 = &g_27;
    l_58 = 8;
    l_65 = 3;
    l_66 = 0x5AF75FBD;
    l_67 = (-4);
    l_68[0][0] = (-10);
    l_68[0][1] = (-10);
    l_68[1][0] = (-10);
    l_68[1][1] = (-10);
    l_68[2][0] = (-10);
    l_68[2][1] = (-10);
    l_77 = (-6);
    l_114 = &l_58;
    l_122 = 0x6101;
    for (i = 0; i < 2; i++)
        l_113[i] = &g_25;
    for (i = 0; i < 3; i++)
        l_142[i] = 0x31D69C6C;
    l_29++;
    for (p_14 = 0; (p_14 <= 0); p_14 += 1)
    { 
        int16_t *l_43;
        int16_t *l_44;
        int32_t l_64[2][3];
        int32_t l_80;
        int i, j;
        l_43 = &g_27;
        l_44 = &g_27;
        l_64[0][0] = 1;
        l_64[0][1] = 1;
        l_64[0][2] = 1;
        l_64[1][0] = 1;
        l_64[1][1] = 1;
        l_64[1][2] = 1;
        l_80 = (-8);
        if ((g_25 < (((l_33 != (g_27 , &g_27)) <= func_34(((!(((safe_lshift_func_int16_t_s_u(0x74F5, 11)) , l_43) != (void*)0)) & 0x2052), &g_27, l_29, l_44, g_25)) , g_25)))
        { 
            for (p_15 = 0; (p_15 >= 0); p_15 -= 1)
            { 
                int i, j;
                g_50 |= (l_32[p_14][p_14] > p_14);
            }
            for (l_29 = 0; (l_29 <= 0); l_29 += 1)
            { 
                return g_25;
            }
        }
        else
        { 
            int32_t *l_59;
            int32_t *l_60;
            int32_t *l_61;
            int32_t *l_62;
            int32_t *l_63[1];
            uint16_t l_69;
            int i;
            l_59 = &g_50;
            l_60 = &g_47[3][1];
            l_61 = &g_47[1][1];
            l_62 = &g_50;
            l_69 = 65534U;
            for (i = 0; i < 1; i++)
                l_63[i] = &g_47[0][0];
            for (g_25 = 0; (g_25 <= 0); g_25 += 1)
            { 
                int i, j;
                return l_32[p_14][(g_25 + 2)];
            }
            --l_69;
            if ((g_47[3][1] = g_50))
            { 
                if (p_15)
                    break;
            }
            else
            { 
                uint32_t l_72[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_72[i] = 1U;
                if (l_72[0])
                    break;
            }
            g_47[2][1] = ((*l_59) ^= (safe_sub_func_uint16_t_u_u(((safe_mod_func_int16_t_s_s((p_14 , (((l_77 , ((g_27 & p_17) , &g_27)) != (void*)0) != g_47[3][1])), p_14)) != p_17), 65535U)));
        }
        for (g_50 = 0; (g_50 >= 0); g_50 -= 1)
        { 
            int32_t *l_78[1];
            uint16_t l_79;
            int i;
            l_79 = 3U;
            for (i = 0; i < 1; i++)
                l_78[i] = &g_47[3][1];
            for (l_77 = 0; (l_77 >= 0); l_77 -= 1)
            { 
                return g_25;
            }
            l_80 ^= (l_79 = p_15);
            for (g_27 = 0; (g_27 <= 0); g_27 += 1)
            { 
                int16_t l_81[3];
                int32_t l_82;
                uint32_t l_83[4];
                int16_t *l_96[1];
                int i;
                l_82 = 0xD4FF7D93;
                for (i = 0; i < 3; i++)
                    l_81[i] = 0x8F99;
                for (i = 0; i < 4; i++)
                    l_83[i] = 0x8982BF9D;
                for (i = 0; i < 1; i++)
                    l_96[i] = &l_81[2];
                l_83[1]++;
                p_15 = (safe_div_func_int32_t_s_s((safe_rshift_func_int16_t_s_s(((safe_div_func_uint16_t_u_u((((((l_64[1][1] == 0xA708) , (safe_mul_func_int16_t_s_s((safe_add_func_uint32_t_u_u(0x77FD266E, ((l_96[0] != (l_44 = ((((safe_sub_func_int32_t_s_s((((1 | l_64[1][0]) | p_14) , l_64[1][0]), g_50)) | p_16) >= p_18) , &g_27))) != g_99[0]))), p_16))) && g_50) , &g_47[3][1]) != &g_47[3][3]), 0x0FF2)) , l_81[2]), 13)), l_81[1]));
            }
        }
    }
    p_15 = (((safe_lshift_func_uint16_t_u_s(0x7620, 0)) > (safe_mod_func_int32_t_s_s(((*l_114) = (0x3813E0D8 > ((safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((safe_unary_minus_func_int32_t_s((g_99[0] | ((l_65 | (l_68[2][0] |= (safe_mod_func_int32_t_s_s(4, p_17)))) >= l_58)))), g_25)), l_29)), g_47[2][0])) != 1U))), l_29))) < g_47[0][3]);
    for (p_14 = 0; (p_14 <= 3); p_14 += 1)
    { 
        uint8_t l_115[2][1];
        int32_t l_121;
        int32_t **l_135[1];
        int i, j;
        l_121 = 0xE2B3D635;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_115[i][j] = 0x49;
        }
        for (i = 0; i < 1; i++)
            l_135[i] = (void*)0;
    }
    return g_99[0];
}



static uint32_t  func_34(int32_t  p_35, int16_t * p_36, uint32_t  p_37, int16_t * p_38, uint16_t  p_39)
{ 
    uint32_t l_45;
    int32_t *l_46;
    int16_t *l_48;
    int32_t *l_49;
    uint16_t l_57;
    l_45 = 0xDBEC151D;
    l_46 = &g_47[3][1];
    l_48 = &g_27;
    l_49 = &g_50;
    l_57 = 65530U;
    (*l_49) = ((p_39 <= ((*l_46) = l_45)) <= ((void*)0 != l_48));
    (*l_46) = (safe_rshift_func_int16_t_s_s((safe_div_func_uint16_t_u_u((((safe_rshift_func_uint16_t_u_u(((p_38 == (l_57 , &g_27)) ^ (g_50 == ((p_39 | g_27) < (-1)))), 7)) <= (*l_46)) || p_39), p_39)), (*p_36)));
    return (*l_46);
}





static void kx_set_globals(void)
{
    g_25 = 0xDF11;
    g_27 = (-1);
    g_47[0][0] = 0;
    g_47[0][1] = 0;
    g_47[0][2] = 0;
    g_47[0][3] = 0;
    g_47[1][0] = 0;
    g_47[1][1] = 0;
    g_47[1][2] = 0;
    g_47[1][3] = 0;
    g_47[2][0] = 0;
    g_47[2][1] = 0;
    g_47[2][2] = 0;
    g_47[2][3] = 0;
    g_47[3][0] = 0;
    g_47[3][1] = 0;
    g_47[3][2] = 0;
    g_47[3][3] = 0;
    g_50 = 9;
    g_99[0] = 0xE3D09CE0;
    g_138 = 0U;
    g_150 = 4294967291U;
    g_163 = &g_25;
    g_181 = (void*)0;
    g_193 = 0x4D081FCD;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_47[i][j], "g_47[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_50, "g_50", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_99[i], "g_99[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_138, "g_138", print_hash_value);
    transparent_crc(g_150, "g_150", print_hash_value);
    transparent_crc(g_193, "g_193", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
