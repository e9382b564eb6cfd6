/* csmith seed 1, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UCSR0A's UDRE0 bit says the transmit register is free, then writes the
   character to UDR0; returning 0 tells stdio the write worked. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream around kx_putc; platform_main_begin makes it stdout, so printf output
   goes out through the serial transmitter. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off the AVR target these typedefs supply the fixed-width names, taking int as 16 bits and long
   as 32, the widths the 32767 and 2147483647L limits below assume. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* One 32-bit entry per byte value, filled by crc32_gentab; crc32_context holds the running
   remainder that crc32_byte updates. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Must run before any crc32_byte: it fills the table and also resets crc32_context, so calling it
   again would restart the checksum. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight steps, one per bit, shifting right and folding in the reflected CRC-32 polynomial
           whenever the bit shifted out is 1; entry 0 stays 0 since no bit is ever set. */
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
    /* Folds one byte in: the low byte of the context xored with b picks a table entry, which is
       xored with the context shifted right by 8. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val's four bytes least significant first, taken by shifts, so the checksum does not depend
   on how the machine stores a long. */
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
    /* Turns the transmitter on; kx_putc's polling loop waits on it. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* cli() before sleep_mode() keeps interrupts from waking the CPU, so the AVR build stops here
       rather than returning from main. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 unchanged when the sum would leave -32768..32767, tested without forming it: for
       30000 + 5000, 32767 - 5000 is 27767 and 30000 exceeds it, so 30000 comes back. */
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
    /* Unsigned addition wraps, so no test is needed: 65535 + 2 gives 1 in the 16-bit result. */
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Division by zero and -32768 / -1, whose quotient 32768 does not fit, both return si1. */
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

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    /* Rejects a left whose shift would pass 32767: for a count of 2, 32767 >> 2 is 8191, so 8192
       comes back as 8192 while 8191 gives 32764. */
    if (left > (32767 >> right)) return left;
    return left << right;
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

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* Both operands are cast to unsigned int, so the product wraps rather than overflowing a
       signed int; the return keeps its low 16 bits. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* A negative left or a count outside 0..15 comes back unchanged, so only non-negative values
       are shifted. */
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* si1 - si2 overflows upward only when si2 < 0 and si1 > 2147483647L + si2, downward only when
       si2 > 0 and si1 < the minimum + si2; neither bound overflows as it is formed. */
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}








static int32_t g_6;
static int16_t g_28;
static uint32_t g_30;
static uint16_t g_32[1];
static int32_t g_36;
/* Starts at &g_36; func_10 repoints it at g_6, and func_1 stores func_2's result, &g_6, in it
   through l_107. */
static int32_t *g_35;
static uint8_t g_55[3][3];
static uint32_t g_69;
static uint32_t g_96[3];
static uint16_t g_100;
static uint32_t ***g_102;
static int16_t g_114[3][3];



static uint32_t  func_1(void);
static int32_t * func_2(int32_t * p_3, int32_t  p_4);
static uint32_t  func_7(int32_t * p_8, int32_t  p_9);
static int32_t * func_10(int32_t  p_11, uint16_t  p_12);




static uint32_t  func_1(void)
{ 
    int32_t *l_5;
    int16_t *l_27;
    uint32_t *l_29;
    uint16_t *l_31[3][4];
    int32_t **l_107;
    uint16_t **l_113;
    int32_t *l_115;
    int i, j;
    l_5 = &g_6;
    l_27 = &g_28;
    l_29 = &g_30;
    l_31[0][0] = &g_32[0];
    l_31[0][1] = &g_32[0];
    l_31[0][2] = &g_32[0];
    l_31[0][3] = &g_32[0];
    l_31[1][0] = &g_32[0];
    l_31[1][1] = &g_32[0];
    l_31[1][2] = &g_32[0];
    l_31[1][3] = &g_32[0];
    l_31[2][0] = &g_32[0];
    l_31[2][1] = &g_32[0];
    l_31[2][2] = &g_32[0];
    l_31[2][3] = &g_32[0];
    l_107 = &g_35;
    l_113 = &l_31[1][2];
    /* l_115 aims at g_36. The next statement writes g_28, g_30 and g_32[0] while forming func_2's
       arguments; the one after also sets g_6 to -2 and g_32[0] to g_28 as it forms the quotient
       ORed into g_36. */
    l_115 = &g_36;
    (*l_107) = func_2(l_5, (g_6 < func_7(func_10((safe_rshift_func_uint16_t_u_u((g_32[0] &= (((*l_29) = (safe_mul_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(((safe_div_func_int16_t_s_s((safe_add_func_int16_t_s_s((safe_mod_func_int32_t_s_s((safe_add_func_uint16_t_u_u(((0x8AFC1DA7 == (((*l_27) &= 0x6968) && 0x110E)) <= (*l_5)), (*l_5))), (*l_5))), (*l_5))), (*l_5))) , 5U), (*l_5))), g_6))) , g_28)), g_6)), g_6), g_6)));
    (*l_115) |= (safe_div_func_uint16_t_u_u((((g_32[0] = g_28) != ((((+(((g_55[1][2] & 0xD615) <= (((safe_add_func_int32_t_s_s(((*l_5) = (-2)), ((((((*l_113) = &g_100) != &g_100) >= g_96[2]) , (void*)0) != (void*)0))) && g_114[0][1]) , (*l_5))) , (*l_5))) , (void*)0) != (void*)0) ^ g_96[1])) , (*l_5)), g_55[0][2]));
    /* g_30 holds the product stored through l_29 in the first statement; main drops this result
       and checksums g_30 itself. */
    return g_30;
}



/* Takes the pointer to g_6 and a 0-or-1 comparison result from func_1 and returns &g_6; all its
   other work sits in the loop that follows. */
static int32_t * func_2(int32_t * p_3, int32_t  p_4)
{ 
    int32_t * *l_49;
    int32_t **l_51[2];
    uint32_t l_94[4][1];
    uint16_t l_101[3][4];
    uint32_t ***l_104;
    int i, j;
    l_49 = &g_35;
    l_101[0][0] = 0x4E1B;
    l_101[0][1] = 0x4E1B;
    l_101[0][2] = 0x6B6F;
    l_101[0][3] = 0x4E1B;
    l_101[1][0] = 0x4E1B;
    l_101[1][1] = 0U;
    l_101[1][2] = 0U;
    l_101[1][3] = 0x4E1B;
    l_101[2][0] = 0U;
    l_101[2][1] = 0x4E1B;
    l_101[2][2] = 0U;
    l_101[2][3] = 0U;
    l_104 = (void*)0;
    for (i = 0; i < 2; i++)
        l_51[i] = &g_35;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_94[i][j] = 4294967290U;
    }
    /* The loop starts by storing 0 in g_28, replacing the value func_1 gave it, and runs its body
       only while g_28 equals -30. */
    for (g_28 = 0; (g_28 == (-30)); g_28--)
    { 
        uint16_t l_46;
        int32_t l_53;
        int16_t *l_95[4][4];
        int32_t *l_99;
        int32_t **l_98;
        int32_t ***l_97;
        int i, j;
        l_46 = 1U;
        l_53 = (-1);
        l_95[0][0] = &g_28;
        l_95[0][1] = &g_28;
        l_95[0][2] = (void*)0;
        l_95[0][3] = (void*)0;
        l_95[1][0] = &g_28;
        l_95[1][1] = (void*)0;
        l_95[1][2] = &g_28;
        l_95[1][3] = &g_28;
        l_95[2][0] = &g_28;
        l_95[2][1] = (void*)0;
        l_95[2][2] = &g_28;
        l_95[2][3] = &g_28;
        l_95[3][0] = (void*)0;
        l_95[3][1] = (void*)0;
        l_95[3][2] = (void*)0;
        l_95[3][3] = (void*)0;
        l_99 = (void*)0;
        l_98 = &l_99;
        l_97 = &l_98;
        for (g_30 = 2; (g_30 == 29); g_30 = safe_add_func_int16_t_s_s(g_30, 6))
        { 
            int32_t *l_45[2];
            int32_t * **l_50;
            int32_t ***l_52[3][3];
            uint32_t l_71;
            int i, j;
            l_50 = &l_49;
            l_52[0][0] = &l_51[1];
            l_52[0][1] = &l_51[1];
            l_52[0][2] = &l_51[1];
            l_52[1][0] = &l_51[1];
            l_52[1][1] = &l_51[1];
            l_52[1][2] = &l_51[1];
            l_52[2][0] = &l_51[1];
            l_52[2][1] = &l_51[1];
            l_52[2][2] = &l_51[1];
            l_71 = 1U;
            for (i = 0; i < 2; i++)
                l_45[i] = &g_36;
            --l_46;
            l_53 |= (((l_51[0] = (((&g_35 == ((*l_50) = l_49)) ^ (*g_35)) , l_51[1])) == &p_3) <= p_4);
            (*p_3) = (-4);
            if ((*g_35))
            { 
                int16_t l_54[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_54[i] = (-1);
                --g_55[2][2];
                if ((*p_3))
                    break;
            }
            else
            { 
                uint32_t *l_70;
                int32_t l_74;
                int32_t l_77;
                l_70 = &g_69;
                l_74 = 0;
                l_77 = 0;
                (*p_3) = (safe_sub_func_int32_t_s_s(((p_4 ^ (***l_50)) & ((safe_mod_func_uint32_t_u_u(((l_53 & ((*l_70) = (!((safe_add_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(((g_55[0][1] || (safe_add_func_int16_t_s_s(g_69, p_4))) | p_4), 0x5522)), (-9))) >= 0xD49A337B)))) && g_55[2][2]), l_71)) | 8U)), 1U));
                l_77 &= ((((*p_3) , (((0 & (safe_mod_func_uint16_t_u_u(0x708E, l_74))) && (safe_add_func_uint32_t_u_u(l_46, 0xCFC20126))) <= 0x43E1)) < 9) , 1);
            }
        }
        if ((safe_div_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_s(((safe_mod_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(((((safe_sub_func_int32_t_s_s((safe_rshift_func_int16_t_s_s((g_100 = (safe_mod_func_uint32_t_u_u(9U, (safe_div_func_int32_t_s_s(((**l_49) = ((g_96[1] = l_94[2][0]) || (l_53 >= ((void*)0 == l_97)))), 0xC0142974))))), g_30)), p_4)) > p_4) <= l_101[0][2]) , 65529U), g_32[0])), (-9))) > p_4), 15)) ^ p_4), p_4)))
        { 
            uint32_t ****l_103;
            l_103 = &g_102;
            (*g_35) |= (((*l_103) = g_102) == l_104);
        }
        else
        { 
            for (g_6 = 0; (g_6 == (-29)); --g_6)
            { 
                (**l_97) = &g_36;
            }
        }
    }
    return &g_6;
}



/* Changes only its locals; its value is g_28 converted to uint32_t, so -1 would come back as
   0xFFFFFFFF, and func_1's g_6 < func_7(...) compares as unsigned. */
static uint32_t  func_7(int32_t * p_8, int32_t  p_9)
{ 
    uint32_t *l_38;
    uint32_t ** l_37[1][2];
    uint32_t **l_40;
    uint32_t ***l_39;
    int i, j;
    l_38 = &g_30;
    l_37[0][0] = &l_38;
    l_37[0][1] = &l_38;
    l_40 = &l_38;
    l_39 = &l_40;
    (*l_39) = l_37[0][1];
    return g_28;
}



static int32_t * func_10(int32_t  p_11, uint16_t  p_12)
{ 
    int32_t *l_34;
    int32_t **l_33[2][4];
    int i, j;
    l_34 = &g_6;
    l_33[0][0] = (void*)0;
    l_33[0][1] = (void*)0;
    l_33[0][2] = (void*)0;
    l_33[0][3] = (void*)0;
    l_33[1][0] = (void*)0;
    l_33[1][1] = (void*)0;
    l_33[1][2] = (void*)0;
    l_33[1][3] = (void*)0;
    /* Points g_35 at g_6; two distinct objects never share an address, so the comparison is 0 and
       g_36 |= 0 leaves g_36 as it was. */
    g_36 |= (((g_35 = &g_6) == &g_36) & p_11);
    return &g_36;
}





/* Gives each global its starting value at run time; main calls it first, before func_1 or any
   checksum step reads them. */
static void kx_set_globals(void)
{
    g_6 = 0x9F4288A1;
    g_28 = 0xFA31;
    g_30 = 1U;
    g_32[0] = 65535U;
    g_36 = 0;
    g_35 = &g_36;
    g_55[0][0] = 0x1A;
    g_55[0][1] = 0x1A;
    g_55[0][2] = 0x1A;
    g_55[1][0] = 0xC1;
    g_55[1][1] = 0xC1;
    g_55[1][2] = 0xC1;
    g_55[2][0] = 0x1A;
    g_55[2][1] = 0x1A;
    g_55[2][2] = 0x1A;
    g_69 = 1U;
    g_96[0] = 0x35ACB962;
    g_96[1] = 0x35ACB962;
    g_96[2] = 0x35ACB962;
    g_100 = 0x09BD;
    g_102 = (void*)0;
    g_114[0][0] = 1;
    g_114[0][1] = 1;
    g_114[0][2] = 0x0870;
    g_114[1][0] = 1;
    g_114[1][1] = 1;
    g_114[1][2] = 0x0870;
    g_114[2][0] = 1;
    g_114[2][1] = 1;
    g_114[2][2] = 0x0870;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Order matters: globals get their values, stdout is set up before any printf, and the CRC
       table and remainder exist before the first transparent_crc. */
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Globals are fed in a fixed order, which matters because the CRC depends on the order of its
       bytes; the pointer globals g_35 and g_102 are not fed. */
    transparent_crc(g_6, "g_6", print_hash_value);
    /* The int16_t g_28 widens with its sign, so -1 would feed the bytes FF FF FF FF. */
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_32[i], "g_32[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_36, "g_36", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            /* A uint8_t widens with zeros, so 0x1A feeds 1A 00 00 00. */
            transparent_crc(g_55[i][j], "g_55[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_69, "g_69", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_96[i], "g_96[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_100, "g_100", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_114[i][j], "g_114[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* The final xor with all ones finishes the CRC-32 before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
