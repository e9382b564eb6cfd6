/* csmith seed 91, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Writes one character to the AVR USART. It spins until the UDRE0 bit in UCSR0A shows the transmit
   data register empty, then loads the character into UDR0. It always returns 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* This is a write-only stdio stream built on kx_putc. platform_main_begin points stdout at it, so
   printf output goes out through the USART. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* The host names take their widths from the platform's int and long. The 16-bit limits used by the
   safe_* helpers below describe the value range only where int has 16 bits and long has 32. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table indexed by one byte and filled by crc32_gentab. Every crc32_byte call reads it, so
   crc32_gentab has to run before the first transparent_crc. */
uint32_t crc32_tab[256];
/* Running CRC register. crc32_gentab presets it to all ones, and main inverts it once more when
   printing. */
uint32_t crc32_context;

/* Builds the byte-wise reflected CRC-32 table. Each byte value goes through eight rounds of: shift
   right, and XOR in 0xEDB88320 when the bit shifted out was 1. Example: i = 0 never has a 1 bit to
   shift out, so crc32_tab[0] is 0. */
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
    /* The register is reset here as well, so each call of crc32_gentab also starts a fresh
       checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds one byte into the register. The low byte of the register XOR b picks a table entry,
       which is XORed with the register shifted right by eight. Example: with the register at
       0xFFFFFFFF and b = 0, the index is 0xFF and the result is 0x00FFFFFF ^ crc32_tab[255]. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in from least to most significant. The checksum therefore depends on the value, not
       on how the platform lays it out in memory. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Sets only TXEN0 in UCSR0B, which turns on the USART transmitter and leaves receiving and its
       interrupts off. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX expects an unsigned long, which is what uint32_t is declared as in the host typedefs
       above. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled nothing can wake the CPU from sleep_mode. Execution therefore stops
       here on AVR and does not return to main. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the true sum would leave -32768..32767. Example: 30000 + 5000 fails
   the check 30000 > 32767 - 5000 = 27767, so 30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same rule over the 32-bit range: any sum that cannot be represented yields si1. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* There is no guard here. Unsigned addition wraps, and the result is reduced to uint16_t on
   return. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Both division by zero and -32768 / -1 (whose quotient 32768 does not fit) return the dividend. */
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

/* Returns left unchanged for a negative operand, a shift count outside 0..15, or a result above
   32767. Example: 5 << 13 is refused because 32767 >> 13 is 3 and 5 > 3, while 3 << 13 gives
   24576. */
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

/* The test left > 65535 >> right refuses any shift that would push a set bit past bit 15. For
   example, right = 4 accepts left values up to 4095. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Uses the same guard as division: a zero divisor or -32768 % -1 returns si1. */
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

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Before multiplying, checks the product against the limits with one division per sign case, and
   returns si1 if it would overflow. Example: 200 * 200 stops at 200 > 32767 / 200 = 163 and yields
   200. */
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

/* Both factors are widened to unsigned int, so the product wraps instead of overflowing and is
   then reduced to uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative operands come back unchanged, so no right shift is ever applied to a negative value. */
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

/* Rejects any difference outside the range. For example, with si2 = -1, every si1 above 32766 is
   returned as it is. */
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

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








static int32_t g_3;
/* kx_set_globals sets this to &g_3. func_1 passes it to func_9 as p_11, so func_9's store lands in
   g_3. */
static int32_t *g_2;
static int32_t g_33;
static int32_t g_36;
static int32_t g_39;
static int32_t g_43;
static uint32_t g_64;
static int16_t g_77;
static uint8_t g_79[4];
static uint16_t g_89;
static uint16_t g_91;
static uint32_t g_92[1][1];
static int32_t g_110[1];
/* In func_18's else branch, g_119[2][0] is overwritten with g_2 on every pass. */
static int32_t *g_119[4][1];
/* Starts at &g_36. func_18's else branch repoints it at g_43, which func_9 later reads through it. */
static int32_t *g_122;
static uint32_t g_150;



static int16_t  func_1(void);
static int16_t  func_9(int32_t  p_10, int32_t * p_11, uint16_t  p_12, uint16_t  p_13);
static int16_t  func_18(int16_t  p_19, int32_t ** p_20, int32_t * p_21, uint16_t  p_22, int32_t ** p_23);
static int32_t ** func_24(int16_t  p_25, int32_t * p_26, int32_t ** p_27);




static int16_t  func_1(void)
{ 
    int32_t **l_4;
    uint32_t l_32;
    int32_t l_146;
    l_4 = &g_2;
    l_32 = 0x87E3BC4A;
    l_146 = 0xC161D2AD;
    (*l_4) = g_2;
    /* The nested calls finish innermost first: func_24, then func_18, then func_9, each changing
       globals before the outer expression reads them. g_150 starts at 4294967295, so ORing in the
       0 or 1 of the final == leaves it unchanged. */
    g_150 |= ((safe_div_func_uint16_t_u_u((safe_mod_func_int16_t_s_s(func_9((safe_sub_func_uint32_t_u_u(g_3, (safe_lshift_func_int16_t_s_s((**l_4), func_18(((void*)0 != (*l_4)), func_24((safe_add_func_int32_t_s_s((safe_rshift_func_int16_t_s_s((&g_2 == l_4), l_32)), (*g_2))), &g_3, l_4), &g_3, (**l_4), &g_2))))), (*l_4), l_146, (**l_4)), g_110[0])), g_110[0])) == g_110[0]);
    /* g_36 is set to -6 before the body returns on the first pass. After func_1, g_36 holds -6
       whatever the calls above left in it. */
    for (g_36 = (-6); (g_36 == (-6)); ++g_36)
    { 
        /* Returns g_3, reached through g_2, converted to int16_t. */
        return (**l_4);
    }
    return (**l_4);
}



/* Stores into *p_11 a 16-bit product of (*g_122 | 9) and the 0-or-1 flag g_36 != 9, then returns
   p_12. Example: with *g_122 = 1, the first factor is 1 | 9 = 9, and any g_36 other than 9 makes
   the second factor 1, so 9 is stored. */
static int16_t  func_9(int32_t  p_10, int32_t * p_11, uint16_t  p_12, uint16_t  p_13)
{ 
    int32_t l_149[4][1];
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_149[i][j] = 9;
    }
    (*p_11) = (safe_mul_func_uint16_t_u_u(((*g_122) | l_149[1][0]), (g_36 != l_149[1][0])));
    return p_12;
}



static int16_t  func_18(int16_t  p_19, int32_t ** p_20, int32_t * p_21, uint16_t  p_22, int32_t ** p_23)
{ 
    int32_t **l_97;
    int32_t l_126;
    int32_t l_127;
    int32_t l_129;
    int32_t l_130;
    int32_t l_131;
    int32_t l_132[4];
    int i;
    l_97 = &g_2;
    l_126 = 1;
    l_127 = 0xDCC1C6A8;
    l_129 = 9;
    l_130 = 0xC5CA8165;
    l_131 = 0xFA126CF2;
    l_132[0] = 3;
    l_132[1] = 3;
    l_132[2] = 3;
    l_132[3] = 3;
lbl_144:
    /* l_97 == l_97 evaluates to 1, and 0xFD3A has bit 0 clear, so the & gives 0. The else branch
       is taken every time this test runs. */
    if (((l_97 == l_97) & 0xFD3A))
    { 
        uint8_t l_98;
        int32_t *l_99;
        int32_t *l_100;
        int32_t l_106;
        int32_t l_107;
        int32_t l_108;
        int32_t l_109;
        l_98 = 1U;
        l_99 = (void*)0;
        l_100 = &g_36;
        l_106 = 0x11E04183;
        l_107 = 0x48041AE3;
        l_108 = 0xACAB8BF7;
        l_109 = 0x1224176C;
        (*l_100) |= l_98;
        for (g_43 = (-30); (g_43 > (-7)); g_43 = safe_add_func_uint16_t_u_u(g_43, 1))
        { 
            uint8_t l_111;
            l_111 = 0x86;
            for (g_89 = 0; (g_89 != 54); g_89 = safe_add_func_uint16_t_u_u(g_89, 1))
            { 
                int32_t *l_105[4];
                int32_t **l_114;
                int i;
                l_114 = &l_105[0];
                for (i = 0; i < 4; i++)
                    l_105[i] = &g_39;
                l_111++;
                if ((**l_97))
                    break;
                (*l_114) = (*p_23);
            }
        }
    }
    else
    { 
        int32_t *l_120;
        int32_t l_125;
        int32_t l_128[2][3];
        uint32_t l_133;
        int i, j;
        l_120 = &g_43;
        l_125 = (-1);
        l_128[0][0] = 0x904C67DC;
        l_128[0][1] = 0x904C67DC;
        l_128[0][2] = 0x904C67DC;
        l_128[1][0] = 0x2CF06DCD;
        l_128[1][1] = 0x2CF06DCD;
        l_128[1][2] = 0x2CF06DCD;
        l_133 = 0x42E1E7EC;
        /* Runs g_89 through 0..3, matching the four entries of g_79, and leaves g_89 at 4. */
        for (g_89 = 0; (g_89 <= 3); g_89 += 1)
        { 
            int32_t **l_121[3];
            uint16_t *l_123[2];
            uint32_t *l_124;
            int i;
            l_124 = &g_92[0][0];
            for (i = 0; i < 3; i++)
                l_121[i] = &l_120;
            for (i = 0; i < 2; i++)
                l_123[i] = (void*)0;
            /* Each pass points g_119[2][0] at g_3, points g_122 at g_43, and copies g_79[g_89]
               into g_43. & does not short-circuit, so all three stores happen. The two addresses
               differ, so the & is 0 and g_92[0][0] is ORed with 0. g_33 is XORed with the same
               16-bit product on each of the four passes, so it ends where it started. */
            g_33 ^= (safe_mul_func_uint16_t_u_u((safe_add_func_uint32_t_u_u(((*l_124) |= ((((g_119[2][0] = (*l_97)) == (g_122 = l_120)) & ((*l_120) = g_79[g_89])) & (((void*)0 == &g_36) ^ (-6)))), 0)), 0xD6D7));
            --l_133;
        }
        p_20 = l_97;
    }
    /* g_64 is set to 0, and the test 0 >= 30 fails, so the body is skipped and g_64 leaves this
       function as 0. */
    for (g_64 = 0; (g_64 >= 30); g_64++)
    { 
        uint16_t *l_142[3][3];
        int32_t **l_145;
        int i, j;
        l_145 = &g_119[2][0];
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 3; j++)
                l_142[i][j] = &g_89;
        }
        /* Steps l_127 down by 9 through safe_sub, so the body sees 0 and then -9, and the loop
           stops at -18. */
        for (l_127 = 0; (l_127 >= (-17)); l_127 = safe_sub_func_int16_t_s_s(l_127, 9))
        { 
            int32_t **l_143[2][3];
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 3; j++)
                    l_143[i][j] = &g_119[2][0];
            }
            if ((*p_21))
                break;
            /* The comma discards everything to its left, so p_21 becomes *p_23. */
            p_21 = ((((((safe_sub_func_uint32_t_u_u((**l_97), (0xD85D | g_77))) != ((void*)0 != l_142[1][1])) & (-1)) & g_79[3]) | p_22) , (*p_23));
            if (g_43)
                goto lbl_144;
        }
        (*l_145) = (*p_23);
    }
    /* Returns g_43, which after the else branch holds the value copied from g_79[3]. */
    return g_43;
}



/* Returns p_27 as it was passed in. The work is in the stores to g_33, g_43 through l_49, g_89,
   g_91 and g_92. */
static int32_t ** func_24(int16_t  p_25, int32_t * p_26, int32_t ** p_27)
{ 
    int32_t *l_49;
    int32_t l_78;
    uint16_t *l_88;
    uint16_t *l_90;
    uint16_t l_93;
    l_49 = &g_43;
    l_78 = 1;
    l_88 = &g_89;
    l_90 = &g_91;
    l_93 = 0x7EA8;
    /* g_33 starts at 0, and 0 < -6 fails, so the body is skipped and l_49 keeps pointing at g_43. */
    for (g_33 = 0; (g_33 < (-6)); g_33 = safe_sub_func_int32_t_s_s(g_33, 3))
    { 
        uint16_t l_44;
        int32_t *l_48[2][2];
        int16_t *l_76;
        int i, j;
        l_44 = 0xE7CC;
        l_48[0][0] = &g_43;
        l_48[0][1] = &g_43;
        l_48[1][0] = &g_43;
        l_48[1][1] = &g_43;
        l_76 = &g_77;
        for (g_36 = 0; (g_36 >= (-27)); g_36--)
        { 
            int32_t l_65;
            l_65 = 0x8B80BBE9;
            for (g_39 = (-3); (g_39 > (-16)); --g_39)
            { 
                int32_t *l_42[1][1];
                int32_t **l_47[2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_42[i][j] = &g_43;
                }
                for (i = 0; i < 2; i++)
                    l_47[i] = &l_42[0][0];
                ++l_44;
                l_49 = (l_48[1][1] = &g_39);
                l_48[1][0] = l_48[1][1];
                /* Each comma evaluates and discards its left side. The dividend is therefore g_43,
                   and the divisor is a 0-or-1 comparison result, which safe_div_func_uint16_t_u_u
                   turns into a plain return of g_43 when it is 0. */
                l_65 = (safe_div_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_s(1U, 13)) , g_43), (safe_div_func_int16_t_s_s(((+(!p_25)) < ((((safe_mod_func_uint16_t_u_u((p_25 >= (((safe_rshift_func_int16_t_s_u((0x90BF < g_33), 12)) | p_25) , 65529U)), 0xB36F)) , (*p_27)) == &g_43) <= p_25)), g_64))));
            }
        }
        (*l_49) = ((safe_lshift_func_uint16_t_u_u(((((*g_2) != (g_64 , g_39)) , (*p_26)) <= (*l_49)), g_36)) , (-1));
        g_79[3] &= ((safe_lshift_func_int16_t_s_u((safe_mod_func_int32_t_s_s((l_78 |= (((*l_76) = ((g_36 ^ (safe_mul_func_uint16_t_u_u((5 || (*l_49)), (p_25 <= (safe_add_func_uint32_t_u_u(0x57DC510C, (*l_49))))))) | (*g_2))) < p_25)), g_43)), g_64)) , (*g_2));
    }
    (*l_49) = (((safe_rshift_func_int16_t_s_s((safe_div_func_int32_t_s_s(0xE98E2CF0, 1U)), (safe_lshift_func_uint16_t_u_u((*l_49), ((-1) != (((g_92[0][0] |= (((*l_90) = ((*l_88) = (safe_mul_func_int16_t_s_s((*l_49), (*l_49))))) && g_64)) , l_93) , (-1))))))) , (*l_49)) > p_25);
    /* Starts g_33 at -8. l_96 is 5, so the first pass breaks and g_33 leaves as -8, before func_18
       XORs into it. */
    for (g_33 = (-8); (g_33 != (-3)); g_33 = safe_add_func_int16_t_s_s(g_33, 5))
    { 
        int32_t l_96;
        l_96 = 5;
        if (l_96)
            break;
    }
    return p_27;
}





/* Gives every global its starting value. main calls it first because func_1 dereferences g_2, and
   func_9 dereferences g_122; both pointers are set here. */
static void kx_set_globals(void)
{
    g_3 = 0xDBA76AAB;
    g_2 = &g_3;
    g_33 = (-1);
    g_36 = 0x7828451D;
    g_39 = 0x6B586FA6;
    g_43 = 5;
    g_64 = 1U;
    g_77 = 0x6E9D;
    g_79[0] = 1U;
    g_79[1] = 1U;
    g_79[2] = 1U;
    g_79[3] = 1U;
    g_89 = 0x0984;
    g_91 = 65535U;
    g_92[0][0] = 0xD996F049;
    g_110[0] = 0x432BFDB4;
    g_119[0][0] = &g_39;
    g_119[1][0] = &g_39;
    g_119[2][0] = &g_39;
    g_119[3][0] = &g_39;
    g_122 = &g_36;
    g_150 = 4294967295U;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    /* With this flag at 0, the index lines below are not printed and only the final checksum
       appears. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The return value is discarded. Only the globals that func_1 leaves behind reach the
       checksum. */
    func_1();
    /* Integer globals go in declaration order; changing that order changes the checksum. The
       pointer globals g_2, g_119 and g_122 are not fed in, so addresses never affect it. */
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_64, "g_64", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_79[i], "g_79[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_92[i][j], "g_92[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_110[i], "g_110[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_150, "g_150", print_hash_value);
    /* XORing with all ones completes CRC-32's final inversion. The printed value is the program's
       only output. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
