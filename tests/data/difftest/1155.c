/* csmith seed 1155, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A shows the transmit data register is empty, then writes the byte
   to UDR0, so every printed character blocks until the UART can take it. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream routed through kx_putc; platform_main_begin installs it as stdout so
   printf reaches the UART. */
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

/* Builds the 256-entry lookup table for a reflected, table-driven CRC-32: each entry is its index
   shifted right eight times, XORing in the polynomial whenever the bit shifted out is 1. */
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
    /* Resets the running checksum to all ones, so this must run before any transparent_crc call. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds one byte in: the low byte of context XOR b picks the table entry, which is XORed with
       the context shifted right by 8; e.g. context 0xFFFFFFFF with b = 0 uses crc32_tab[0xFF] ^
       0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the 32-bit value into the running CRC low byte first, so the checksum depends on the order
   in which main visits the globals. */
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
    /* Enables only the UART transmitter, since the program only prints. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so the board stays halted once the checksum is
       printed. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Checks for overflow before adding and returns si1 unchanged if the sum would leave the
       16-bit range, e.g. 30000 + 5000 gives 30000 because 30000 > 32767 - 5000. */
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

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative operands and shift counts outside 0..15 return left unchanged. */
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Rejects shifts that would push bits past the sign bit: left = 5, right = 13 gives 32767 >>
       13 = 3, so 5 is returned unshifted. */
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

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Division by zero and INT32_MIN % -1 both return si1 instead of being evaluated. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Splits by operand signs so each limit check divides by a nonzero value without overflowing;
       e.g. 200 * 200 returns 200 because 200 > 32767 / 200 = 163. */
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    return si1 * si2;
}

int32_t safe_mul_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 2147483647L / si2) return si1; }
        else { if (si2 < (-2147483647L-1L) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-2147483647L-1L) / si2) return si1; }
        else { if (si1 != 0 && si2 < 2147483647L / si1) return si1; }
    }
    return si1 * si2;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* A negative left or a count of 16 or more is returned as is. */
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 when the difference would overflow, e.g. -32000 - 1000 gives -32000 because
       -32000 < -32768 + 1000. */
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








static int32_t g_2;
static int32_t g_5;
static int32_t g_9;
static int32_t g_21;
static uint8_t g_22[2];
static int32_t g_41[4][1];
static int32_t g_58[3][4];
static int16_t g_60;
static int16_t g_61;
static uint8_t g_62;
static uint16_t g_65;
/* Starts out pointing at g_9; func_25 repoints it at its first argument, after which *g_74 drives
   the break and continue tests in func_1. */
static int32_t *g_74;
static uint8_t g_80;
static uint16_t g_115;
static uint32_t g_128;
static int16_t g_129;
static int16_t g_136[4];
static uint32_t g_137[2][4];



static int16_t  func_1(void);
static int32_t * func_25(int32_t * p_26, int16_t  p_27, uint32_t  p_28, uint32_t  p_29);
static int32_t * func_30(int32_t * p_31, int32_t * p_32, int32_t * p_33);
static int32_t * func_34(int32_t * p_35, int32_t  p_36, int32_t * p_37);




static int16_t  func_1(void)
{ 
    int32_t *l_38;
    int32_t l_87;
    l_38 = &g_21;
    l_87 = 0xDC6E2FE0;
    for (g_2 = (-13); (g_2 != 25); g_2 = safe_add_func_int32_t_s_s(g_2, 1))
    { 
        int32_t *l_42;
        int32_t *l_70;
        int32_t l_79[1];
        int32_t **l_84;
        int32_t ***l_83;
        int32_t *l_131;
        int32_t *l_132;
        int32_t *l_133;
        int32_t *l_134;
        int32_t *l_135[2];
        int i;
        l_42 = (void*)0;
        l_70 = &g_5;
        l_84 = &l_38;
        l_83 = &l_84;
        l_131 = &l_87;
        l_132 = &l_87;
        l_133 = &g_5;
        l_134 = &l_79[0];
        for (i = 0; i < 1; i++)
            l_79[i] = 1;
        for (i = 0; i < 2; i++)
            l_135[i] = (void*)0;
        /* Counts g_5 down from 0 and stops at -5, so the body runs five times and g_5 is -5
           afterwards. */
        for (g_5 = 0; (g_5 != (-5)); --g_5)
        { 
            int32_t *l_8;
            int32_t *l_10;
            int32_t *l_11;
            int32_t *l_12;
            int32_t *l_13;
            int32_t *l_14;
            int32_t *l_15;
            int32_t *l_16;
            int32_t *l_17;
            int32_t *l_18;
            int32_t *l_19;
            int32_t *l_20[4];
            int32_t *l_40;
            int32_t **l_39[2];
            int32_t **l_71;
            int i;
            l_8 = &g_9;
            l_10 = &g_9;
            l_11 = (void*)0;
            l_12 = (void*)0;
            l_13 = &g_9;
            l_14 = (void*)0;
            l_15 = &g_9;
            l_16 = &g_9;
            l_17 = &g_9;
            l_18 = &g_9;
            l_19 = &g_9;
            l_20[0] = &g_9;
            l_20[1] = &g_9;
            l_20[2] = &g_9;
            l_20[3] = &g_9;
            l_40 = &g_41[0][0];
            l_71 = &l_18;
            for (i = 0; i < 2; i++)
                l_39[i] = &l_40;
            /* Byte counter that wraps modulo 256. */
            g_22[0]++;
            (*l_71) = func_25(((*l_71) = func_30(func_34(l_38, g_9, (l_42 = &g_2)), ((*l_71) = l_70), l_38)), g_61, g_2, g_58[0][2]);
            /* Steps g_60 by 7 through -28 and -21 to stop at -14, so the body runs twice. */
            for (g_60 = (-28); (g_60 != (-14)); g_60 = safe_add_func_uint32_t_u_u(g_60, 7))
            { 
                int16_t l_78;
                l_78 = 0xB362;
                g_21 = (*l_70);
                /* l_78 is nonzero, so each pass continues here after copying g_5 into g_21 and the
                   *g_74 test is not reached. */
                if (l_78)
                    continue;
                if ((*g_74))
                    break;
            }
            /* Starting from 0 this uint8_t decrement wraps to 255. */
            g_80--;
        }
        /* g_5 is -5 here, so || short-circuits and the assignment through l_38 inside it does not
           run; &l_38 differs from &g_74, the comparison gives 1, and g_9 &= 1 leaves g_9 at 0,
           which selects the else branch. */
        if ((g_9 &= (((*l_83) = &l_38) != ((g_5 || (safe_lshift_func_uint16_t_u_s(((g_2 , l_87) != ((((*l_38) = (safe_sub_func_uint32_t_u_u((((((safe_sub_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((&g_74 == &l_42), 0x409C)), g_58[2][2])) < (-6)) | 0) , 0x7F8F) ^ (*l_38)), (*l_38)))) != 0x96537570) , 65534U)), 6))) , &g_74))))
        { 
            int16_t *l_114;
            l_114 = &g_61;
            g_115 |= (safe_sub_func_int16_t_s_s((safe_add_func_int16_t_s_s((((*l_114) ^= (safe_lshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_u((safe_add_func_int32_t_s_s((safe_mul_func_int16_t_s_s((g_9 >= (safe_mod_func_int32_t_s_s((*g_74), (safe_rshift_func_int16_t_s_u(0x8956, 8))))), (safe_mod_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(g_60, g_22[0])), 7)))), 1)), g_65)), (*l_38)))) , (*l_38)), g_9)), g_9));
            if ((*g_74))
                continue;
        }
        else
        { 
            uint8_t l_116;
            int32_t l_119[4][3];
            uint32_t *l_126;
            uint32_t *l_127[3][1];
            int32_t **l_130;
            int i, j;
            l_116 = 0U;
            l_119[0][0] = 0x022C981D;
            l_119[0][1] = 0x022C981D;
            l_119[0][2] = 0x9F89EB2E;
            l_119[1][0] = 1;
            l_119[1][1] = 1;
            l_119[1][2] = 0x4E6C7C9C;
            l_119[2][0] = 0x022C981D;
            l_119[2][1] = 0x022C981D;
            l_119[2][2] = 0x9F89EB2E;
            l_119[3][0] = 1;
            l_119[3][1] = 1;
            l_119[3][2] = 0x4E6C7C9C;
            l_126 = (void*)0;
            l_130 = (void*)0;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_127[i][j] = &g_128;
            }
            l_116++;
            /* The right side is (g_22[0] != ...) & 65532U, and a 0 or 1 masked with 65532 is 0, so
               the unsigned byte on the left always satisfies >=; on the way, ***l_83 writes 0 into
               g_21 and *l_83 is repointed at g_74. */
            if (((l_119[2][1] = g_22[0]) >= ((g_22[0] != (((*l_83) = (((l_116 == 1) , (safe_add_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u((((***l_83) = (((safe_lshift_func_uint16_t_u_s(g_60, g_2)) , &g_60) == (void*)0)) >= g_129), 4)), 0x2BA90BB7))) , &g_74)) != l_130)) & 65532U)))
            { 
                /* g_74 points at g_5, which is -5, so this break leaves the outer g_2 loop. */
                if ((*g_74))
                    break;
                if ((*g_74))
                    continue;
                if ((*g_74))
                    break;
            }
            else
            { 
                return (*l_38);
            }
        }
        /* Skipped when the break above leaves the loop. */
        g_137[0][0]++;
    }
    /* main ignores this return value; g_128 enters the checksum as a global instead. */
    return g_128;
}



static int32_t * func_25(int32_t * p_26, int16_t  p_27, uint32_t  p_28, uint32_t  p_29)
{ 
    int32_t *l_73;
    int32_t **l_72;
    int32_t *l_75;
    l_73 = &g_9;
    l_72 = &l_73;
    l_75 = (void*)0;
    (*l_72) = &g_21;
    (*l_72) = func_30(((*l_72) = func_30(&g_5, &g_2, &g_2)), (g_74 = p_26), l_75);
    return p_26;
}



static int32_t * func_30(int32_t * p_31, int32_t * p_32, int32_t * p_33)
{ 
    /* Returns only its second pointer; the others are ignored. */
    return p_32;
}



static int32_t * func_34(int32_t * p_35, int32_t  p_36, int32_t * p_37)
{ 
    int32_t *l_53;
    int32_t l_59[2][1];
    int i, j;
    l_53 = (void*)0;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_59[i][j] = 0x89278A49;
    }
    /* The inner g_62 loop returns on its first pass because g_62 is set to 0, so each call leaves
       g_21 at 0, g_62 at 0 and g_65 one higher. */
    for (g_21 = 0; (g_21 != 9); ++g_21)
    { 
        int32_t **l_54;
        int32_t l_55;
        int32_t *l_56;
        int32_t *l_57[3][1];
        int i, j;
        l_54 = &l_53;
        l_55 = 0;
        l_56 = &g_9;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_57[i][j] = &l_55;
        }
        /* The result lands in the local l_55 and is not read again, but evaluating it reads g_5,
           g_9, g_21, g_22 and g_41. */
        l_55 = (safe_mul_func_int32_t_s_s(g_5, (safe_mul_func_int16_t_s_s((((((((safe_rshift_func_uint16_t_u_s(g_41[0][0], 5)) < (g_21 >= ((safe_sub_func_int16_t_s_s(((&g_5 != ((*l_54) = l_53)) && g_22[1]), g_22[0])) ^ 0U))) , g_9) && g_22[0]) == g_5) , 0U) && g_41[3][0]), (-1)))));
        g_62++;
        g_65++;
        for (g_62 = 0; (g_62 <= 4); g_62 = safe_add_func_uint16_t_u_u(g_62, 3))
        { 
            return &g_21;
        }
    }
    return &g_21;
}





/* Gives every global its starting value; main calls it before func_1 and before anything is
   checksummed. */
static void kx_set_globals(void)
{
    g_2 = 1;
    g_5 = 0xFE6E3245;
    g_9 = 0;
    g_21 = 0x09A2B441;
    g_22[0] = 1U;
    g_22[1] = 1U;
    g_41[0][0] = 8;
    g_41[1][0] = 8;
    g_41[2][0] = 8;
    g_41[3][0] = 8;
    g_58[0][0] = 0;
    g_58[0][1] = 0;
    g_58[0][2] = 0;
    g_58[0][3] = 0;
    g_58[1][0] = 0;
    g_58[1][1] = 0;
    g_58[1][2] = 0;
    g_58[1][3] = 0;
    g_58[2][0] = 0;
    g_58[2][1] = 0;
    g_58[2][2] = 0;
    g_58[2][3] = 0;
    g_60 = (-1);
    g_61 = 0xE521;
    g_62 = 0x67;
    g_65 = 1U;
    g_74 = &g_9;
    g_80 = 0U;
    g_115 = 4U;
    g_128 = 0xC4EC065B;
    g_129 = 2;
    g_136[0] = 0;
    g_136[1] = 0;
    g_136[2] = 0;
    g_136[3] = 0;
    g_137[0][0] = 0xAF384784;
    g_137[0][1] = 0xAF384784;
    g_137[0][2] = 0xAF384784;
    g_137[0][3] = 0xAF384784;
    g_137[1][0] = 0xAF384784;
    g_137[1][1] = 0xAF384784;
    g_137[1][2] = 0xAF384784;
    g_137[1][3] = 0xAF384784;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    /* Must precede any printf so that, on AVR, output goes to the UART stream. */
    platform_main_begin();
    /* Builds the table and resets crc32_context before the first transparent_crc. */
    crc32_gentab();
    func_1();
    /* Globals are folded in a fixed order, array elements row by row, so both builds of the test
       produce comparable checksums. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_22[i], "g_22[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_41[i][j], "g_41[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_58[i][j], "g_58[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_60, "g_60", print_hash_value);
    transparent_crc(g_61, "g_61", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_115, "g_115", print_hash_value);
    transparent_crc(g_128, "g_128", print_hash_value);
    transparent_crc(g_129, "g_129", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_136[i], "g_136[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_137[i][j], "g_137[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The final XOR with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
