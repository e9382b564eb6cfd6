/* csmith seed 93, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Sends one character on the AVR USART by waiting for UDRE0 in UCSR0A to show an empty transmit
   buffer, then writing UDR0. The return value is always 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Output-only stdio stream over kx_putc. platform_main_begin installs it as stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* These typedefs follow the host's int and long. The 16-bit bounds in the helpers below match the
   type only where int has 16 bits. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled once by crc32_gentab and then read by every crc32_byte call. It must be built before main
   feeds in any global. */
uint32_t crc32_tab[256];
/* CRC state shared by crc32_byte and main. It is preset to all ones and inverted again before
   printing. */
uint32_t crc32_context;

/* For each of the 256 byte values, runs eight shift-right steps, XORing in 0xEDB88320 whenever a 1
   bit drops out, and stores the result. The entry for 0 stays 0. */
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
    /* Presetting the register here means the checksum always starts from all ones. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* The low register byte XOR b selects an entry, which is XORed into the register shifted down
       one byte. Example: starting from 0xFFFFFFFF with b = 0xFF, the index is 0 and crc32_tab[0]
       is 0, so the register becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Feeds the value in four bytes, lowest first, so the result does not depend on the platform's
       memory byte order. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Enables only the USART transmitter. The receiver and its interrupts stay off. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* Prints the finished CRC in hexadecimal. %lX matches the unsigned long behind uint32_t. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are switched off before sleeping, so no event can wake the CPU and the AVR build
       halts here. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Refuses sums beyond 16-bit signed range by returning si1. Example: -30000 + -5000 meets
       -30000 < -32768 - (-5000) = -27768, so -30000 is returned. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Same overflow rule as the 16-bit version, using the 32-bit limits. */
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps instead of overflowing, so no check is needed. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or -32768 divided by -1, returns si1 instead of dividing. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Guards the 32-bit division the same way: a zero divisor or the minimum value over -1 gives back
   si1. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor needs guarding for unsigned operands. In that case si1 is returned. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* A negative left, a count of 16 or more, or a result above 32767 returns left. Example: 1000 << 5
   is refused since 32767 >> 5 is 1023 and 1000 fits, giving 32000, but 1100 would be returned as
   is. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Also refuses negative counts. left must not exceed 65535 >> right, so no set bit is shifted out
   of 16 bits. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Returns si1 for a zero divisor or for the minimum 32-bit value modulo -1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* A zero divisor returns si1. Otherwise this is the plain unsigned remainder. */
uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Same zero-divisor rule for 32-bit unsigned operands. */
uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Checks by division against the limit that fits each sign pair, and returns si1 on overflow.
   Example: -300 * 200 takes the si1 <= 0, si2 > 0 path, and -300 < -32768 / 200 = -163, so -300
   comes back. */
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

/* Widening to unsigned int makes the product wrap; the result is then reduced to uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values and counts of 16 or more are returned unshifted. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Accepts only counts 0..15, so a negative int count returns left. */
uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* A count of 16 or more returns left. Any uint16_t can be shifted right otherwise. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Unsigned subtraction wraps. For example, 0 - 1 yields the largest value uint16_t holds. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* Negating the minimum 32-bit value cannot be represented, so that one input comes back unchanged. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








static int32_t g_3[1][1];
static int32_t g_32;
static uint16_t g_56;
/* Four-level pointer that kx_set_globals starts at null. func_18 copies it through l_59 back into
   itself. */
static int32_t ****g_58;
static int32_t *g_60;
static uint32_t g_70;
static int16_t g_115;
static int32_t *g_117[2];
static int32_t **g_116[2][2];
static int32_t g_133[2];
/* func_9 points it at g_3[0][0] inside its nested g_115/g_32 loops. */
static int32_t *g_181;



static uint8_t  func_1(void);
static uint16_t  func_9(uint16_t  p_10);
static int32_t  func_11(int32_t  p_12, uint16_t  p_13, int32_t  p_14, int32_t  p_15);
static int16_t  func_18(uint32_t  p_19, uint32_t  p_20, int16_t  p_21, int16_t  p_22);




static uint8_t  func_1(void)
{ 
    uint16_t l_2;
    int32_t *l_213;
    l_2 = 2U;
    l_213 = &g_32;
    /* ANDing with 0 leaves l_2 at 0. func_9 therefore gets 0, and the goto below is not taken. */
    l_2 &= 0;
lbl_214:
    /* g_3[0][0] is rewritten here before the next line reads it, so the value from kx_set_globals
       is discarded. */
    g_3[0][0] = 0x743D837B;
    (*l_213) = (safe_add_func_int32_t_s_s((safe_div_func_int32_t_s_s(g_3[0][0], (-10))), ((~l_2) & (func_9(l_2) > g_3[0][0]))));
    /* l_2 is still 0, so control falls through. The line above stored into g_32 the value
       g_3[0][0] / -10 plus the 0-or-1 result of func_9(0) > g_3[0][0]; ~0 leaves that flag
       unchanged when ANDed. */
    if (l_2)
        goto lbl_214;
    /* Returns g_3[0][0] reduced to uint8_t. */
    return g_3[0][0];
}



static uint16_t  func_9(uint16_t  p_10)
{ 
    uint8_t l_25;
    int32_t l_28;
    uint16_t *l_150[3];
    int32_t l_172;
    int32_t *l_173;
    int32_t *l_178;
    int32_t ***l_210[2][4];
    int32_t ****l_209;
    int32_t *l_211;
    int32_t *l_212;
    int i, j;
    l_25 = 250U;
    l_28 = (-9);
    l_172 = 0x97939658;
    l_173 = &g_32;
    l_178 = &g_32;
    l_210[0][0] = &g_116[0][0];
    l_210[0][1] = &g_116[0][0];
    l_210[0][2] = &g_116[0][0];
    l_210[0][3] = &g_116[0][0];
    l_210[1][0] = &g_116[0][0];
    l_210[1][1] = &g_116[0][0];
    l_210[1][2] = &g_116[0][0];
    l_210[1][3] = &g_116[0][0];
    l_209 = &l_210[0][3];
    l_211 = &l_172;
    l_212 = &g_32;
    for (i = 0; i < 3; i++)
        l_150[i] = &g_56;
    /* The shift count -9 converts to a huge unsigned value, so safe_rshift_func_int16_t_s_u
       returns func_18's result unchanged and p_10 takes it. The comma passes g_133[1] as func_11's
       first argument. func_11 returns its third argument, g_3[0][0], which is ORed into l_172. */
    l_172 |= func_11(((p_10 = (safe_rshift_func_int16_t_s_u(func_18((safe_mul_func_int16_t_s_s(((g_3[0][0] <= (l_25 = p_10)) != g_3[0][0]), ((safe_rshift_func_uint16_t_u_s(65532U, ((-1) && g_3[0][0]))) && l_28))), l_28, l_28, g_3[0][0]), l_28))) , g_133[1]), g_115, g_3[0][0], l_28);
    (*l_173) &= p_10;
    /* Tests g_32 after the line above ANDed it with p_10, so func_18's result decides which branch
       runs. */
    if ((*l_173))
    { 
        int16_t l_179;
        int32_t *l_180;
        int32_t *l_184[3];
        int i;
        l_179 = 0x6DF0;
        l_180 = &g_3[0][0];
        for (i = 0; i < 3; i++)
            l_184[i] = &l_28;
        /* From here on, writes through l_173 go to l_172 instead of g_32. */
        l_173 = &l_172;
        /* l_176 is 2, so the first pass breaks and g_56 is left at 0. */
        for (g_56 = 0; (g_56 != 20); g_56 = safe_add_func_int16_t_s_s(g_56, 4))
        { 
            uint8_t l_176;
            int32_t **l_177[3][2];
            int i, j;
            l_176 = 0x02;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_177[i][j] = &g_60;
            }
            if (l_176)
                break;
            l_178 = &l_28;
            if (l_179)
                break;
        }
        /* Both loops count 1 down to 0 and index g_116[g_32][g_115], so each index stays within
           0..1. Both loops leave g_115 and g_32 at -1. */
        for (g_115 = 1; (g_115 >= 0); g_115 -= 1)
        { 
            int32_t l_196[1];
            int i;
            l_196[0] = 0xB7434E4E;
            for (g_32 = 1; (g_32 >= 0); g_32 -= 1)
            { 
                int32_t ***l_183;
                int32_t ****l_182;
                int i, j;
                l_183 = &g_116[0][0];
                l_182 = &l_183;
                /* g_181 ends pointing at g_3[0][0]. The next line stores 0 in l_172, because the
                   address of an array element never compares equal to a null pointer. */
                g_181 = l_180;
                (*l_173) = (((*l_182) = &g_116[g_32][g_115]) == (void*)0);
                l_184[1] = &l_28;
                if (p_10)
                    continue;
            }
            /* l_28 = 0 fails the test 0 >= 2, so this loop body is skipped and l_28 stays 0. */
            for (l_28 = 0; (l_28 >= 2); ++l_28)
            { 
                uint32_t *l_187[1];
                uint8_t l_188;
                int32_t l_201;
                int32_t **l_202;
                int i;
                l_188 = 0x3E;
                l_201 = 1;
                l_202 = &g_60;
                for (i = 0; i < 1; i++)
                    l_187[i] = (void*)0;
                l_201 = (((l_188 = (p_10 && g_133[1])) , ((safe_rshift_func_int16_t_s_u((safe_unary_minus_func_int32_t_s((safe_lshift_func_int16_t_s_u((safe_mul_func_uint16_t_u_u((0x276F < ((l_196[0] | (safe_mod_func_uint16_t_u_u((safe_div_func_int16_t_s_s((0xF45283C7 && l_188), p_10)), g_133[0]))) != p_10)), (*l_178))), p_10)))), p_10)) < p_10)) < p_10);
                (*l_202) = &l_201;
            }
        }
        l_173 = &l_28;
    }
    else
    { 
        uint16_t l_203;
        int32_t l_204[3];
        int i;
        l_203 = 0xC46B;
        for (i = 0; i < 3; i++)
            l_204[i] = 1;
        /* 0xD4FDB9B6 && l_203 is 1, so l_204[1] keeps its value of 1. */
        l_204[1] &= (0xD4FDB9B6 && l_203);
        (*l_173) = (g_56 >= (((*l_178) | ((g_117[1] != l_173) < (((l_209 != g_58) < p_10) , 0x4CBC72CF))) <= 0x9664));
        (*l_178) = p_10;
    }
    l_212 = l_211;
    return g_56;
}



/* Returns p_14 as passed. The traced path changes only locals. */
static int32_t  func_11(int32_t  p_12, uint16_t  p_13, int32_t  p_14, int32_t  p_15)
{ 
    int32_t *l_155[1];
    int32_t *l_156;
    uint16_t *l_163;
    int16_t *l_166;
    uint32_t l_167;
    int32_t **l_171;
    int i;
    l_156 = &g_32;
    l_163 = &g_56;
    l_166 = &g_115;
    l_167 = 4294967295U;
    l_171 = &l_155[0];
    for (i = 0; i < 1; i++)
        l_155[i] = &g_32;
    /* 0x72E9 is nonzero, so || stops there and l_167 becomes 1. The right side, including its
       store to g_115 and the decrement of g_56, is not evaluated. */
    l_167 = (0x72E9 || (((*l_166) = ((safe_mod_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u((l_155[0] != (l_156 = l_155[0])), 3)), p_13)) | (safe_div_func_uint32_t_u_u(((safe_mod_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(((*l_163)--), p_13)), p_15)) && 1U), g_3[0][0])))) & 65534U));
lbl_170:
    /* l_167 = 0 fails the test 0 >= 3, so the loop and its jump back to lbl_170 are skipped. */
    for (l_167 = 0; (l_167 >= 3); l_167 = safe_add_func_int32_t_s_s(l_167, 5))
    { 
        (*l_156) = 1;
        if (p_15)
            goto lbl_170;
    }
    (*l_171) = l_156;
    return p_14;
}



static int16_t  func_18(uint32_t  p_19, uint32_t  p_20, int16_t  p_21, int16_t  p_22)
{ 
    uint8_t l_29;
    int32_t l_30[4];
    int32_t *l_40;
    int32_t **l_39[1];
    int32_t *****l_59;
    uint32_t l_69;
    uint16_t l_130;
    int i;
    l_29 = 0x4B;
    l_40 = &g_32;
    l_59 = &g_58;
    l_69 = 0xD206F84C;
    l_130 = 0xC871;
    for (i = 0; i < 4; i++)
        l_30[i] = 0xDC6D0F06;
    for (i = 0; i < 1; i++)
        l_39[i] = &l_40;
    /* l_29 was just set to 0x4B, so this branch is taken. Its loop returns on the first pass with
       p_19 = 0, after g_32 has been set from l_30[0]. */
    if (l_29)
    { 
        uint32_t l_33[2][1];
        int32_t *l_34;
        int32_t **l_35;
        int32_t *l_36;
        int32_t *l_37;
        int i, j;
        l_34 = &g_32;
        l_35 = &l_34;
        l_36 = (void*)0;
        l_37 = &g_32;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_33[i][j] = 0x7279C90E;
        }
        for (p_19 = 0; (p_19 <= 3); p_19 += 1)
        { 
            int32_t *l_31;
            int i;
            l_31 = &g_32;
            (*l_31) = l_30[p_19];
            /* Returns l_33[1][0] converted to int16_t. */
            return l_33[1][0];
        }
        (*l_37) = ((((*l_35) = l_34) == (void*)0) && 0);
    }
    else
    { 
        int32_t *l_38;
        int32_t ***l_41;
        int32_t **l_43;
        int32_t ***l_42;
        uint16_t *l_55[1][2];
        int32_t l_57;
        int i, j;
        l_38 = &g_32;
        l_41 = &l_39[0];
        l_43 = &l_40;
        l_42 = &l_43;
        l_57 = 0x0F69FF98;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_55[i][j] = &g_56;
        }
        (*l_38) &= p_20;
        (*l_42) = ((*l_41) = l_39[0]);
        /* g_56 is assigned inside the argument before the outer call runs. The sum is then shifted
           left 6 through the guarded helper and ANDed into l_57. */
        l_57 &= (safe_lshift_func_uint16_t_u_s((safe_add_func_uint32_t_u_u(((safe_mul_func_uint16_t_u_u((g_56 = ((!((*l_38) , g_32)) , (safe_sub_func_uint16_t_u_u(((g_3[0][0] , (safe_mod_func_uint32_t_u_u(((((g_3[0][0] || g_3[0][0]) || p_21) < (*l_38)) > g_32), (-10)))) == g_32), (**l_43))))), 0x2777)) < p_20), 0x437F0D30)), 6));
    }
/* Target of the goto in the g_56 loop below. Jumping here reloads g_60 and restarts the p_22 loop
   at -7. */
lbl_75:
    (*l_59) = g_58;
    g_60 = (g_32 , (p_22 , &g_32));
    /* p_22 walks from -7 through 6. */
    for (p_22 = (-7); (p_22 <= 6); ++p_22)
    { 
        int32_t * l_63;
        int32_t **l_64;
        int32_t ** **l_79;
        int32_t **** *l_96[2];
        int32_t *****l_111;
        int i;
        l_63 = &g_3[0][0];
        l_64 = &g_60;
        l_79 = (void*)0;
        l_111 = &g_58;
        for (i = 0; i < 2; i++)
            l_96[i] = (void*)0;
        (*l_64) = l_63;
        /* The outer comma's right side, g_3[0][0] < g_3[0][0], is 0, so safe_mod gets 0 and g_70
           becomes 0 whatever p_20 is. The stores to l_69 and g_32 on the left still happen. */
        g_70 = (safe_mod_func_uint16_t_u_u((((((((l_69 = ((((*l_40) = ((((((safe_sub_func_uint16_t_u_u(p_22, p_19)) >= (g_3[0][0] , ((g_56 , (**l_64)) >= p_19))) , g_56) == g_56) & (-6)) <= (**l_64))) <= (*g_60)) && 0x53CA)) < p_22) & g_56) > p_21) && 1) , g_3[0][0]) < g_3[0][0]), p_20));
        for (l_29 = 0; (l_29 != 24); l_29++)
        { 
            uint16_t *l_90;
            int32_t l_95;
            int32_t **** *l_97[1][4];
            int i, j;
            l_90 = &g_56;
            l_95 = (-1);
            l_97[0][0] = &g_58;
            l_97[0][1] = &g_58;
            l_97[0][2] = &g_58;
            l_97[0][3] = &g_58;
            /* -30 converts to a large uint16_t value that is not 60, so the body is skipped and
               g_56 keeps that converted value. */
            for (g_56 = (-30); (g_56 == 60); g_56++)
            { 
                int32_t ** *l_77;
                int32_t ** **l_76;
                int32_t ** ***l_78[1][3];
                int i, j;
                l_77 = (void*)0;
                l_76 = &l_77;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_78[i][j] = &l_76;
                }
                if (g_32)
                    goto lbl_75;
                (*l_40) &= 0xF957EEBE;
                l_79 = l_76;
            }
        }
        /* p_20 runs from 0 to 3. A nonzero p_21 breaks out on the first pass. */
        for (p_20 = 0; (p_20 <= 3); p_20 += 1)
        { 
            int32_t *l_119;
            uint16_t *l_124;
            uint32_t *l_129;
            int32_t l_136;
            int32_t l_141;
            int32_t l_142;
            int32_t l_143;
            uint32_t l_147[4];
            int i;
            l_119 = (void*)0;
            l_124 = (void*)0;
            l_129 = &g_70;
            l_136 = 0x36F8D392;
            l_141 = 5;
            l_142 = 1;
            l_143 = 4;
            l_147[0] = 0x9544EC24;
            l_147[1] = 0x9544EC24;
            l_147[2] = 0x9544EC24;
            l_147[3] = 0x9544EC24;
            (*l_64) = l_119;
            if (p_21)
                break;
            /* The test first stores its computed value into g_70 through l_129.
               safe_mod_func_int32_t_s_s(1, p_20) returns 1 when p_20 is 0 instead of dividing by
               it. */
            if ((((*l_129) = (((safe_add_func_uint32_t_u_u(0x224C1B6D, (safe_rshift_func_int16_t_s_u((l_124 != &g_56), (safe_rshift_func_int16_t_s_u(p_22, ((safe_mod_func_int32_t_s_s(1, p_20)) || p_22))))))) || p_21) | p_22)) != p_21))
            { 
                --l_130;
                return g_3[0][0];
            }
            else
            { 
                int32_t l_134;
                int32_t l_135;
                int16_t l_137;
                int32_t l_138;
                int32_t l_139;
                int32_t l_140;
                int32_t l_144;
                int32_t l_145;
                int32_t l_146;
                l_134 = (-8);
                l_135 = 0x9FF7D887;
                l_137 = 0xFF0A;
                l_138 = 0x08EA8A6A;
                l_139 = (-1);
                l_140 = 0xDE130CB7;
                l_144 = 0xC4768125;
                l_145 = 0x55F879EA;
                l_146 = 0xA8C644E4;
                /* Folds p_19 into g_133[1], one of the globals fed into the checksum. */
                g_133[1] |= p_19;
                --l_147[1];
                l_119 = &l_141;
            }
        }
    }
    return g_70;
}





/* Sets every global before use. main calls it first, since func_9 and func_18 read and write
   through g_60 and the g_116 table set here. */
static void kx_set_globals(void)
{
    g_3[0][0] = 0xD976FF55;
    g_32 = 0xCE1A812C;
    g_56 = 0x3B6A;
    g_58 = (void*)0;
    g_60 = &g_32;
    g_70 = 4294967293U;
    g_115 = 6;
    g_117[0] = &g_3[0][0];
    g_117[1] = &g_3[0][0];
    g_116[0][0] = (void*)0;
    g_116[0][1] = (void*)0;
    g_116[1][0] = (void*)0;
    g_116[1][1] = (void*)0;
    g_133[0] = 2;
    g_133[1] = 2;
    g_181 = (void*)0;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* Only the globals that func_1 leaves behind matter; its return value is dropped. */
    func_1();
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_3[i][j], "g_3[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    /* Integer globals are hashed in this fixed order. The pointers g_58, g_60, g_116, g_117 and
       g_181 are left out, so addresses do not enter the checksum. */
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    transparent_crc(g_115, "g_115", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_133[i], "g_133[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* Inverting the register completes the CRC-32 value, which is printed as the only output. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
