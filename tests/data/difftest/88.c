/* csmith seed 88, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A reports the transmit data register empty, then writes the
   character to UDR0; returning 0 tells stdio the write succeeded. */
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
/* Running CRC state: crc32_gentab seeds it with all ones, crc32_byte updates it per byte, and main
   inverts it again before printing. */
uint32_t crc32_context;

/* Builds the table for the reflected CRC-32 polynomial 0xEDB88320, shifting each byte value right
   eight times and XOR-ing in the polynomial whenever a 1 bit falls out. It also resets
   crc32_context, so it must run before the first transparent_crc. */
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
    /* The low byte of the state XOR b picks the table entry that is XOR-ed into the state shifted
       down one byte. Example: state 0xFFFFFFFF and byte 0x00 give index 0xFF and new state
       0x00FFFFFF ^ crc32_tab[0xFF]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val as four bytes, least significant first, so a value 0x503A contributes 0x3A, 0x50,
   0x00, 0x00; the order of calls in main therefore fixes the checksum. */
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
    /* With interrupts disabled the core is put to sleep, so the AVR run ends after the checksum
       line. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave the int32 range; the limit is tested by
   subtraction so the test cannot overflow itself. Example: 2147483000 + 1000 is refused because
   2147483000 > 2147483647 - 1000 = 2147482647. */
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

/* Dividing by zero and the one overflowing case, -32768 / -1, both return the dividend; other
   quotients truncate toward zero, so 1 / -5 gives 0. */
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

uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Negative operands and counts of 16 or more return left, and left must not exceed 32767 >> right.
   Example: left 3, right 14 gives a limit of 1, so 3 is returned unshifted. */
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

/* Each sign pair is checked against the matching limit divided by one operand, and si1 != 0 avoids
   dividing by zero. Example: -200 * -200 compares -200 with 32767 / -200 = -163, finds it smaller,
   and returns -200 instead of 40000. */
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

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* Counts of 16 or more return left unshifted; func_21 passes 0x4D as both operands, so the count
   77 is out of range and 0x4D is returned. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Overflow upward needs si2 negative and downward needs si2 positive, so each is tested once.
   Example: 32000 - (-1000) is refused because 32000 > 32767 - 1000 = 31767. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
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








static int32_t g_3[2];
static int16_t g_36;
/* Points at g_3[1] once kx_set_globals has run; func_1 and func_21 dereference it, so it must be
   set first. */
static int32_t *g_54;
static int32_t ** g_53[1][4];
static uint16_t g_67;
static uint16_t *g_94;
static uint16_t g_115;
static uint16_t g_170;



static int32_t  func_1(void);
static uint16_t  func_21(int32_t * p_22, int32_t * p_23, int32_t * p_24);
static int32_t  func_28(int32_t  p_29, uint32_t  p_30, uint8_t  p_31, uint8_t  p_32);
static int32_t * func_49(int32_t ** p_50, uint8_t  p_51, uint32_t  p_52);




static int32_t  func_1(void)
{ 
    /* Row 0 points at g_3[1] and row 1 is null; l_2[1][0] goes to func_21 as p_23, so that
       argument is null. */
    int32_t *l_2[2][3];
    uint8_t l_4;
    int16_t l_171;
    int16_t l_176;
    int32_t *l_177;
    int32_t **l_178;
    int i, j;
    l_2[0][0] = &g_3[1];
    l_2[0][1] = &g_3[1];
    l_2[0][2] = &g_3[1];
    l_2[1][0] = (void*)0;
    l_2[1][1] = (void*)0;
    l_2[1][2] = (void*)0;
    l_4 = 0U;
    l_171 = (-7);
    l_176 = (-1);
    l_177 = &g_3[0];
    l_178 = &l_177;
    l_4++;
    /* g_3[1] is read before func_21 runs, as && orders its operands, and it is nonzero, so the
       right side runs; *g_54 is read after func_21 through the comma operator and sees the value
       func_21 stored in g_3[1]. */
    l_171 |= ((safe_div_func_uint16_t_u_u((((safe_lshift_func_uint16_t_u_u((safe_add_func_int32_t_s_s(((g_3[1] && (((safe_add_func_uint16_t_u_u((((((5 ^ (safe_lshift_func_uint16_t_u_s((safe_div_func_int32_t_s_s((&g_3[0] != l_2[0][0]), (safe_add_func_uint16_t_u_u(((func_21(&g_3[1], l_2[1][0], &g_3[0]) != 0) , 0xA829), g_170)))), 2))) , g_170) == g_170) , g_170) & 1), 0xC6D5)) & 1U) > g_170)) , (*g_54)), g_170)), g_170)) , 3U) && 4294967295U), g_170)) & g_170);
    (*l_178) = ((((safe_add_func_int32_t_s_s(1, (*g_54))) & (g_115 , (safe_rshift_func_uint16_t_u_s(((g_170 || g_67) <= l_176), 0)))) <= 0xD5DC) , l_177);
    /* Returns g_3[0]; main discards it, so only the globals reach the checksum. */
    return (*l_177);
}



static uint16_t  func_21(int32_t * p_22, int32_t * p_23, int32_t * p_24)
{ 
    uint32_t l_27;
    int16_t *l_35;
    int32_t l_37[3];
    int32_t l_38;
    int32_t *l_39;
    int32_t **l_40;
    int32_t *l_42[2][2];
    int32_t **l_41;
    uint16_t l_47;
    uint16_t l_48;
    uint32_t l_73;
    int32_t l_90;
    int32_t l_116;
    int32_t l_132;
    uint16_t l_147;
    int16_t l_167;
    int32_t l_169;
    int i, j;
    l_27 = 0U;
    l_35 = &g_36;
    l_38 = 0x1DAE56B7;
    l_39 = &l_37[1];
    l_40 = &l_39;
    l_42[0][0] = &l_37[1];
    l_42[0][1] = &l_37[1];
    l_42[1][0] = &l_37[1];
    l_42[1][1] = &l_37[1];
    l_41 = &l_42[0][1];
    l_47 = 65535U;
    l_48 = 1U;
    l_73 = 0x1B6B7D2F;
    l_90 = 0;
    l_116 = 0xA7C64346;
    l_132 = 1;
    l_147 = 65532U;
    l_167 = 1;
    l_169 = 0x89E97AAC;
    /* Next, g_36 becomes 0 and l_37[0] becomes 1; 1 / -5 truncates to 0, and func_28 returns
       g_3[0], which is stored into g_3[1] through p_22. The statement after that points both l_39
       and l_42[0][1] at p_23. */
    for (i = 0; i < 3; i++)
        l_37[i] = 0;
    (*l_39) = (safe_lshift_func_uint16_t_u_s((l_38 ^= ((((l_27 >= (((l_27 , 0xBB00F610) ^ ((*p_22) = func_28(((safe_div_func_int16_t_s_s((l_37[0] = (((*l_35) = (&g_3[1] == (void*)0)) >= l_27)), g_3[0])) && 0x910E), l_27, l_27, l_27))) <= l_27)) && g_3[1]) ^ (-1)) & 0xE0D3BD28)), 10));
    (*l_41) = ((*l_40) = ((*l_39) , p_23));
    /* func_28 returns g_3[0], still -5 here, so the || stops at its first operand and the first
       branch runs. */
    if (((func_28(func_28(g_36, ((void*)0 == &l_42[1][1]), ((safe_mod_func_uint32_t_u_u((((safe_mul_func_uint16_t_u_u(0x0EAC, l_47)) > g_3[0]) != g_3[1]), 1)) , 4U), g_3[1]), g_3[1], g_3[1], g_3[1]) || l_48) || g_36))
    { 
        uint8_t l_61;
        uint16_t *l_62;
        uint16_t *l_63;
        int32_t *l_66[2];
        int32_t **l_65;
        int32_t l_70;
        uint8_t l_74;
        int32_t l_75;
        int i;
        l_61 = 0x4D;
        l_62 = (void*)0;
        l_63 = &l_48;
        l_65 = &l_66[1];
        l_70 = 8;
        l_74 = 249U;
        l_75 = 0x33FD7079;
        /* l_39 holds p_23, which func_1 passes as null; the next statement points it at g_3[1]
           through func_49 before g_67 is stored via l_39, so that store lands in g_3[1]. */
        for (i = 0; i < 2; i++)
            l_66[i] = &l_38;
        (*l_40) = func_49(g_53[0][3], ((safe_mod_func_uint32_t_u_u((g_3[1] ^ ((*l_63) = (safe_add_func_int32_t_s_s((((safe_rshift_func_uint16_t_u_u(l_61, l_61)) < l_61) != g_3[1]), 0xCE843D8B)))), (*g_54))) && 0xB338), l_61);
        (*l_65) = p_24;
        (*l_39) = g_67;
        /* l_63 points at l_48 and l_65 at p_24, so l_48 becomes g_67 and the divisor is g_3[0];
           only locals change here. */
        l_75 |= ((l_70 &= (safe_div_func_uint16_t_u_u(((*l_63) = g_67), (**l_65)))) || ((((safe_mod_func_int16_t_s_s((0x77FD266E <= (*g_54)), l_73)) <= 0xD2206DCC) && l_74) || g_3[1]));
    }
    else
    { 
        uint8_t l_80;
        uint16_t *l_87;
        uint16_t *l_88;
        uint32_t *l_89;
        l_80 = 248U;
        l_87 = &l_47;
        l_88 = &l_48;
        l_89 = &l_27;
lbl_95:
        l_90 ^= (safe_lshift_func_uint16_t_u_s((safe_sub_func_uint32_t_u_u(((*l_89) = (l_80 , (g_3[1] > (((((safe_div_func_uint16_t_u_u((1 >= ((*l_88) = (g_67 = ((*l_87) = ((l_80 == ((safe_div_func_int16_t_s_s(4, 1)) != g_3[1])) & (-8)))))), l_80)) >= l_80) & l_80) > 6) > l_80)))), (*p_24))), 9));
        /* l_73 steps 0, 9 and stops at 18, so there are two passes; each sets g_94 to &g_67, which
           differs from &l_47, so 0 is ORed into *p_22. */
        for (l_73 = 0; (l_73 != 18); l_73 = safe_add_func_int32_t_s_s(l_73, 9))
        { 
            uint16_t **l_93[3][4];
            int i, j;
            l_93[0][0] = &l_88;
            l_93[0][1] = &l_88;
            l_93[0][2] = &l_88;
            l_93[0][3] = &l_88;
            l_93[1][0] = &l_88;
            l_93[1][1] = &l_88;
            l_93[1][2] = &l_88;
            l_93[1][3] = &l_88;
            l_93[2][0] = &l_88;
            l_93[2][1] = &l_88;
            l_93[2][2] = &l_88;
            l_93[2][3] = &l_88;
            (*p_22) |= ((g_94 = &g_67) == &l_47);
        }
        for (g_67 = 0; (g_67 <= 2); g_67 += 1)
        { 
            int16_t *l_96;
            int i;
            l_96 = &g_36;
            p_23 = l_89;
            if (l_80)
                goto lbl_95;
            l_37[g_67] = (l_96 == (l_35 = l_88));
            if (l_37[g_67])
                continue;
        }
    }
    for (l_73 = 0; (l_73 < 44); l_73++)
    { 
        uint16_t l_105;
        int32_t l_133;
        int32_t **l_136;
        int32_t l_140[2];
        uint16_t l_141;
        int i;
        l_105 = 1U;
        l_133 = 0xAEAE63DA;
        l_136 = &g_54;
        l_141 = 0x5A96;
        for (i = 0; i < 2; i++)
            l_140[i] = 9;
        /* l_90 starts at 0, so the test 0 < -30 fails at once and this body is skipped; each of
           the 44 outer passes only resets its own locals. */
        for (l_90 = 0; (l_90 < (-30)); l_90 = safe_sub_func_uint16_t_u_u(l_90, 9))
        { 
            uint16_t * l_114;
            uint16_t * *l_113;
            uint16_t * **l_112;
            uint8_t l_117;
            int32_t l_125;
            int32_t l_139[3];
            uint16_t l_152;
            int16_t *l_168[3];
            int i;
            l_114 = &g_115;
            l_113 = &l_114;
            l_112 = &l_113;
            l_117 = 1U;
            l_125 = 7;
            l_152 = 1U;
            for (i = 0; i < 3; i++)
                l_139[i] = 1;
            for (i = 0; i < 3; i++)
                l_168[i] = &l_167;
            (*g_54) |= 0;
            if (((safe_div_func_int16_t_s_s(((safe_lshift_func_int16_t_s_u((l_105 >= (safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u((safe_mod_func_uint16_t_u_u(((((((*l_112) = (void*)0) != (void*)0) > l_116) < 0x6101) < l_117), l_105)), 9)), l_117))), l_105)) != l_105), g_36)) && l_105))
            { 
                uint16_t l_118;
                int32_t l_137;
                int32_t l_138;
                l_118 = 0x7B6A;
                l_137 = 0x805FBE3F;
                l_138 = 0xB1117FE5;
                l_118++;
                l_133 ^= ((0x4DBE9247 != ((safe_mul_func_uint16_t_u_u((safe_add_func_uint16_t_u_u((l_125 = ((*l_114) = 0x4843)), (((((safe_sub_func_int16_t_s_s((((*g_54) = l_118) >= ((safe_add_func_int32_t_s_s((safe_mod_func_uint32_t_u_u((l_105 ^ 0x8EA2508C), l_117)), 0x71B26D05)) ^ g_67)), l_105)) , l_105) < g_36) <= l_132) , l_118))), 0xADAD)) != l_105)) > l_105);
                (*g_54) ^= (safe_rshift_func_uint16_t_u_s((((l_136 == (void*)0) < ((void*)0 != p_22)) && g_115), 6));
                ++l_141;
            }
            else
            { 
                if ((*g_54))
                    break;
            }
            l_140[0] &= (((safe_add_func_int32_t_s_s((+(((l_147 == ((**l_136) = (safe_sub_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(l_152, ((safe_mul_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_u(((l_125 = (((safe_sub_func_uint32_t_u_u((((safe_lshift_func_int16_t_s_s((-4), (safe_add_func_uint32_t_u_u(4294967295U, (safe_sub_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u(((*l_35) |= l_139[2]), (**l_136))), (**l_136))))))) , &l_147) != (void*)0), 4294967289U)) | l_139[1]) < 0x87FF)) , (**l_136)), 7)) > l_167), g_3[1])) == g_67))), 0x2579)))) , l_125) <= 0xFA82)), (-1))) || g_115) > g_115);
        }
    }
    return l_169;
}



static int32_t  func_28(int32_t  p_29, uint32_t  p_30, uint8_t  p_31, uint8_t  p_32)
{ 
    return g_3[0];
}



/* The self-assignment through p_50 leaves g_3[1] unchanged, and the result is &g_3[1] whatever the
   arguments are. */
static int32_t * func_49(int32_t ** p_50, uint8_t  p_51, uint32_t  p_52)
{ 
    int32_t *l_64;
    l_64 = &g_3[1];
    (**p_50) = (**p_50);
    return l_64;
}





/* Gives each global its start value at run time; main calls it first because func_1 and func_21
   read g_3 and g_170 and dereference g_54 and g_53. */
static void kx_set_globals(void)
{
    g_3[0] = (-5);
    g_3[1] = (-5);
    g_36 = 0;
    g_54 = &g_3[1];
    g_53[0][0] = &g_54;
    g_53[0][1] = &g_54;
    g_53[0][2] = &g_54;
    g_53[0][3] = &g_54;
    g_67 = 0x503A;
    g_94 = (void*)0;
    g_115 = 0x8A79;
    g_170 = 1U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* crc32_gentab must precede the first transparent_crc, and func_1 must finish before hashing
       so the checksum covers the globals as it leaves them. */
    crc32_gentab();
    func_1();
    for (i = 0; i < 2; i++)
    {
        /* print_hash_value is 0, so index lines never print; the pointer globals g_54, g_53 and
           g_94 are not hashed. */
        transparent_crc(g_3[i], "g_3[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_115, "g_115", print_hash_value);
    transparent_crc(g_170, "g_170", print_hash_value);
    /* The final XOR with all ones completes the CRC-32 value that is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
