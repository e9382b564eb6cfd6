/* csmith seed 72, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Writes one character to the serial port. It spins until the UDRE0 flag in UCSR0A shows the
   transmit buffer is free, stores the byte in UDR0 and returns 0 in every case. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream whose put function is kx_putc. Once platform_main_begin points stdout
   here, printf output goes out of the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers, the fixed-width names are defined here from the host's char, int and
   long, so their widths follow that host. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab. Entry i holds the CRC remainder of the single byte i; entry 0, for
   example, stays 0. */
uint32_t crc32_tab[256];
/* Running CRC state shared by crc32_byte and main. crc32_gentab sets it to all ones, and main
   inverts it again before printing. */
uint32_t crc32_context;

/* Builds the byte-wise table with the reflected CRC-32 polynomial 0xEDB88320. It must run before
   any crc32_byte call because it also seeds crc32_context. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* One step per bit: shift right, and XOR in the polynomial whenever the bit shifted out
           was 1. */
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

/* Folds one byte into the state. The low byte of the state XOR b picks a table entry, which is
   XORed with the state shifted right by 8; the mask keeps that shifted part to 24 bits. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val in least significant byte first, so 0x12345678 goes in as 0x78, 0x56, 0x34, 0x12.
   Because of this, the order of the calls in main changes the final checksum. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this enables the UART transmitter and routes stdout to kx_out, so it must run before the
   first printf. Elsewhere it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the checksum in hex. On AVR it then disables interrupts and puts the CPU to sleep instead
   of returning to main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the signed sum would leave -32768..32767. For 30000 + 5000, the test
   30000 > 32767 - 5000 = 27767 holds, so 30000 comes back. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned sum with no range test; the result wraps to the return type. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* Division by zero and -2147483648 / -1, whose quotient does not fit, both return si1 unchanged. */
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

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Returns left unchanged for a negative left, a negative count, a count of 16 or more, or any left
   above 32767 >> right. For example, 0x4000 << 2 gives back 0x4000 because 16384 > 8191. */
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

/* An unsigned shift fits in 16 bits only when left <= 65535 >> right; otherwise left is returned
   as it was. */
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

/* Same guards as the 32-bit division: a zero divisor or the one overflowing pair returns si1. */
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

/* Tests the product against the int16 range by dividing a bound by one operand, with one branch
   per sign pair. For -200 * 200, the bound (-32768)/200 truncates to -163, and -200 < -163, so
   -200 is returned. */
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

/* A negative left, a negative count, or a count of 16 or more returns left unchanged. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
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

/* Unsigned difference; underflow wraps, so 0 - 1 yields the type's maximum. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








/* kx_set_globals gives each of these its start value, and main checksums every non-pointer one
   after func_1. */
static int32_t g_3;
static int32_t g_36;
static int16_t g_51;
static uint16_t g_59[2];
static int32_t g_65;
static int32_t g_71;
static int32_t g_73;
static int32_t *g_72;
static uint32_t g_76;
static int32_t **g_81;
static uint8_t g_94;
static uint16_t *g_100;
/* The chain g_99 -> g_100 -> g_59[1] means that writes through **g_99 or *g_100 land in g_59[1]. */
static uint16_t **g_99;



static int32_t  func_1(void);
static int32_t  func_4(uint16_t  p_5, uint32_t  p_6, int32_t  p_7, int32_t  p_8);
static uint16_t  func_19(int32_t  p_20, int16_t  p_21, uint16_t  p_22, uint8_t  p_23);
static int32_t * func_24(int16_t  p_25, uint32_t  p_26);




/* Works in two phases. The first loop, counting g_3 over 0 and 1, folds func_19 and func_4 results
   into g_65 and recomputes g_65. The second loop, stepping g_36, writes g_3 and g_59[1] through
   pointers. The return value, g_59[1], is ignored by main. */
static int32_t  func_1(void)
{ 
    int32_t l_2[2][2];
    int32_t **l_106;
    uint16_t *l_117[1];
    int32_t *l_139;
    int i, j;
    l_2[0][0] = 0xF0EA75C9;
    l_2[0][1] = 0xF0EA75C9;
    l_2[1][0] = 0xF0EA75C9;
    l_2[1][1] = 0xF0EA75C9;
    l_106 = (void*)0;
    /* l_139 starts at g_3, so the (*l_139) writes in the second loop change g_3. */
    l_139 = &g_3;
    for (i = 0; i < 1; i++)
        l_117[i] = &g_59[1];
    /* g_3 doubles as the loop counter, so func_19 and func_24 see 0 and then 1. Nothing in the
       body writes g_3, so it is 2 when the loop ends. */
    for (g_3 = 0; (g_3 <= 1); g_3 += 1)
    { 
        uint8_t l_11;
        int32_t *l_63;
        int32_t *l_64;
        uint16_t *l_98;
        uint16_t **l_97;
        uint8_t l_114;
        l_11 = 0xD2;
        l_63 = (void*)0;
        l_64 = &g_65;
        l_98 = &g_59[1];
        l_97 = &l_98;
        /* The argument expression runs func_19, and through it func_24, which rewrites g_36,
           before func_4 runs. func_4 then decrements g_59[1] and returns it, so on the first pass
           g_65 becomes 0xB33DF123 & 0x679F = 0x6103. */
        l_114 = 0U;
        (*l_64) &= func_4((safe_add_func_int16_t_s_s(((l_11 | ((!((safe_rshift_func_uint16_t_u_s(((safe_mul_func_int16_t_s_s(((g_3 | 0xD373EE76) , (safe_mod_func_int32_t_s_s((func_19(l_2[0][1], l_2[1][1], l_11, l_2[1][1]) ^ 0xBA60), g_3))), g_51)) & 0x54C6), g_3)) != (-1))) >= g_51)) || (-1)), 0)), l_11, g_3, g_3);
        for (l_11 = 0; (l_11 <= 1); l_11 += 1)
        { 
            int32_t *l_70;
            int32_t **l_69[2][4];
            uint16_t *l_74;
            uint32_t *l_75;
            int32_t **l_82;
            int i, j;
            l_70 = &g_71;
            l_69[0][0] = &l_70;
            l_69[0][1] = &l_70;
            l_69[0][2] = &l_70;
            l_69[0][3] = &l_70;
            l_69[1][0] = &l_70;
            l_69[1][1] = &l_70;
            l_69[1][2] = &l_70;
            l_69[1][3] = &l_70;
            l_74 = &g_59[1];
            l_75 = &g_76;
            l_82 = &l_63;
        }
        for (l_11 = 0; (l_11 <= 1); l_11 += 1)
        { 
            uint16_t *l_121;
            int32_t l_122;
            l_121 = &g_59[1];
            l_122 = 0xA8116371;
            /* g_51 counts 0 and 1 and is left at 2. l_117[0] and l_118 both point at g_59[1], so
               the comparison is 1 and 1 << 11 = 2048. The || therefore skips the g_76 update, and
               g_65 gets 2048 && g_76, which is 0 while g_76 is still 0. */
            for (g_51 = 0; (g_51 <= 1); g_51 += 1)
            { 
                uint16_t *l_118;
                l_118 = &g_59[1];
                g_72 = (void*)0;
                (*l_64) = (((safe_lshift_func_int16_t_s_u((l_117[0] == l_118), 11)) || (g_76 &= ((safe_add_func_uint32_t_u_u((65533U ^ (((void*)0 == l_121) == l_122)), g_73)) <= g_59[1]))) && g_76);
            }
            if ((*l_64))
                continue;
        }
    }
    /* g_36 takes 9, 13, 17, 21 and 25, and the loop stops at 29, so the body runs five times. The
       step goes through the unsigned 16-bit add. */
    for (g_36 = 9; (g_36 < 28); g_36 = safe_add_func_uint16_t_u_u(g_36, 4))
    { 
        int16_t *l_130[3][4];
        int16_t **l_129;
        int16_t **l_131;
        int16_t *l_133;
        int16_t **l_132;
        int32_t l_138;
        int i, j;
        l_130[0][0] = &g_51;
        l_130[0][1] = &g_51;
        l_130[0][2] = &g_51;
        l_130[0][3] = &g_51;
        l_130[1][0] = &g_51;
        l_130[1][1] = &g_51;
        l_130[1][2] = &g_51;
        l_130[1][3] = &g_51;
        l_130[2][0] = &g_51;
        l_130[2][1] = &g_51;
        l_130[2][2] = &g_51;
        l_130[2][3] = &g_51;
        l_129 = &l_130[0][0];
        l_131 = (void*)0;
        l_133 = &g_51;
        l_132 = &l_133;
        l_138 = 0x2D6D4F0C;
        /* The comma drops g_36, so the value tested is the 0 or 1 from the >= on g_59[1]. Modulo
           l_138 that stays 0 or 1, and the then branch runs only when the comparison holds. The
           operands also retarget l_130[0][0] and l_133. */
        if ((safe_mod_func_uint32_t_u_u((g_36 , ((*g_100) >= (safe_add_func_uint16_t_u_u((((*l_129) = l_117[0]) == ((*l_132) = l_117[0])), (safe_sub_func_uint16_t_u_u((safe_mod_func_int32_t_s_s(0x839F2276, 0xC2F6D8A0)), l_138)))))), l_138)))
        { 
            int32_t **l_140[2];
            int i;
            for (i = 0; i < 2; i++)
                l_140[i] = &l_139;
            l_139 = l_139;
        }
        else
        { 
            /* l_141 starts at the 32-bit maximum. */
            uint32_t l_141;
            uint32_t **l_154;
            uint32_t *l_156;
            uint32_t **l_155;
            l_141 = 4294967295U;
            l_154 = (void*)0;
            l_156 = &l_141;
            l_155 = &l_156;
            (*l_139) = (g_59[1] , (l_141 , ((safe_div_func_int32_t_s_s((((safe_div_func_uint32_t_u_u((g_36 == (safe_div_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(l_141, ((**g_99) &= ((safe_lshift_func_int16_t_s_u((safe_sub_func_uint32_t_u_u(((((*l_155) = l_139) != &g_76) < (*l_139)), l_138)), 14)) && g_51)))), g_3))), 7U)) , 0U) && 65535U), 0x2754ED04)) || l_141)));
            for (g_94 = 0; (g_94 <= 2); g_94 += 1)
            { 
                int32_t **l_157;
                int16_t **l_166;
                l_157 = &l_139;
                l_166 = &l_130[0][2];
                (*l_157) = l_156;
                /* Only l_138 changes here, and the next pass of the g_36 loop uses the new value
                   in its modulo test. */
                l_138 = (((((void*)0 != &l_139) || (safe_rshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s((safe_mul_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s(((l_166 == (void*)0) && ((g_59[1] <= (**l_157)) == 65535U)), 2)) < 0x17D0), (*l_139))), (*g_100))), 11))) > 0x93AE58DA) <= l_138);
            }
        }
    }
    return g_59[1];
}



/* Reads none of its arguments. It decrements g_59[1], clears the local l_56 through l_62, writes
   0xB506EE4F into g_36 and returns the decremented g_59[1], so each call lowers g_59[1] by one. */
static int32_t  func_4(uint16_t  p_5, uint32_t  p_6, int32_t  p_7, int32_t  p_8)
{ 
    int32_t *l_56;
    int32_t *l_57;
    int32_t *l_58[4];
    int32_t **l_62;
    int i;
    l_56 = &g_36;
    l_57 = &g_36;
    l_62 = &l_56;
    for (i = 0; i < 4; i++)
        l_58[i] = &g_36;
    g_59[1]--;
    (*l_62) = (void*)0;
    (*l_57) = 0xB506EE4F;
    return g_59[1];
}



/* Calls func_24(-1, g_3) for its effect on g_36, drops the pointer it returns, and returns p_21
   unchanged. */
static uint16_t  func_19(int32_t  p_20, int16_t  p_21, uint16_t  p_22, uint8_t  p_23)
{ 
    int32_t l_27;
    int32_t *l_55;
    l_27 = (-1);
    l_55 = &g_36;
    l_55 = func_24(l_27, g_3);
    return p_21;
}



/* Rewrites g_36 twice and returns l_30[1][0], which is &g_3. */
static int32_t * func_24(int16_t  p_25, uint32_t  p_26)
{ 
    int32_t *l_30[4][1];
    int32_t *l_35[1];
    int32_t *l_37;
    int16_t *l_50[1][2];
    uint8_t l_52;
    int i, j;
    l_37 = (void*)0;
    l_52 = 255U;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_30[i][j] = &g_3;
    }
    for (i = 0; i < 1; i++)
        l_35[i] = &g_36;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_50[i][j] = &g_51;
    }
    /* The shift count is 65527: the comma discards the division, and safe_lshift by 0 returns
       65527 unchanged. A count of 16 or more makes safe_rshift return its left operand, 1
       (non-null compared with null), so g_36 becomes 1. The division's operand also points l_35[0]
       at g_3. */
    g_36 = (safe_rshift_func_uint16_t_u_s((0 ^ ((void*)0 != l_30[0][0])), (safe_lshift_func_uint16_t_u_u(((safe_div_func_int32_t_s_s(((l_35[0] = l_30[1][0]) != l_37), g_3)) , 65527U), 0))));
    /* Sets g_36 to p_26 minus a 16-bit value built from p_25 and g_3; l_52 picks up g_3 along the
       way. */
    g_36 = (safe_sub_func_uint32_t_u_u(p_26, (safe_lshift_func_int16_t_s_s((safe_add_func_int16_t_s_s((safe_lshift_func_int16_t_s_s((p_25 < ((safe_mod_func_int32_t_s_s((0U | (safe_add_func_int16_t_s_s((l_52 = g_3), ((safe_rshift_func_int16_t_s_s((0xF8EF | p_26), 12)) ^ g_3)))), p_25)) || p_25)), 3)), 0x32DC)), g_51))));
    return l_30[1][0];
}





/* No global is initialised where it is declared, so main calls this first. It also wires each
   pointer global to its target. */
static void kx_set_globals(void)
{
    g_3 = (-1);
    g_36 = 0xE149CFF2;
    g_51 = 1;
    g_59[0] = 0x67A0;
    g_59[1] = 0x67A0;
    g_65 = 0xB33DF123;
    g_71 = 0x79CFD24B;
    g_73 = 0x05E7732C;
    g_72 = &g_73;
    g_76 = 0U;
    g_81 = (void*)0;
    g_94 = 255U;
    g_100 = &g_59[1];
    g_99 = &g_100;
}

/* The order matters. Globals are set, the UART is opened and the table built (which seeds the CRC)
   before func_1; then the globals are hashed in a fixed order. */
int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Only value globals are hashed; pointers are left out. */
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_59[i], "g_59[i]", print_hash_value);
        /* print_hash_value is 0, so this never prints. */
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_73, "g_73", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    /* XORing with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
