/* csmith seed 114, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A shows the USART data register is empty, then writes the
   character to UDR0. It returns 0 on every call, so a write never reports an error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stream that hands each character printf produces to kx_putc. It takes effect only
   after platform_main_begin makes it stdout. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR these names are built on the host's char, int and long. The type widths, and the points
   where the unsigned helpers wrap, therefore follow the host. */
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
    /* Each entry is its index pushed through eight shift-right rounds. The polynomial is XORed in
       whenever the bit shifted out is 1, so entry 0 stays 0. */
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
    /* The register's low byte XOR b picks a table entry. That entry is XORed with the register
       shifted down by eight bits and masked to 24 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Bytes go in least significant first, so 0x12345678 feeds 0x78, 0x56, 0x34 and then 0x12.
       Only the low 32 bits of val reach the checksum. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Enables only the USART transmitter and redirects stdout. Any printf before this call does
       not reach the serial line. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are turned off before sleeping, so the core stays halted after the checksum line. */
    cli();
    sleep_mode();
#endif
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
    if (left < 0 || right < 0 || right >= 16) return left;
    /* 32767 >> right is the largest left that still fits after shifting. For right 7 the limit is
       255, so left 300 comes back unshifted and left 200 gives 25600. */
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
    /* A zero divisor, or the most negative value divided by -1, returns the dividend instead of
       dividing. */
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

int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Each sign case compares against the 16-bit limit divided by the other operand. For 200 * 200
       the limit 32767 / 200 is 163, so 200 is returned. For -200 * 200 the bound -32768 / 200
       truncates to -163, so -200 is returned. */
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

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Overflow needs operands of differing signs. For -32000 - 1000 the bound -32768 + 1000 is
       -31768, so -32000 is returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}








static uint32_t g_4;
static int32_t g_17;
static uint32_t *g_22;
/* Holds the address of g_22, which is itself null. func_7 compares a local double pointer against
   it. */
static uint32_t **g_21;
static uint32_t g_26;
static int32_t g_45;
static int32_t *g_44;
static int32_t g_73;
static uint32_t g_75;
static uint32_t g_79[2];
static uint16_t g_91;
static uint32_t * **g_95[1][4];
static uint32_t g_105[2];



static int16_t  func_1(void);
static int32_t * func_7(uint32_t * p_8);
static uint16_t  func_29(uint32_t ** p_30, uint16_t  p_31);
static uint32_t ** func_32(uint32_t * p_33, uint32_t *** p_34);




static int16_t  func_1(void)
{ 
    int32_t l_2[1][1];
    uint32_t *l_3;
    int32_t *l_114;
    int32_t *l_115[3];
    int i, j;
    l_3 = &g_4;
    l_114 = &g_45;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_2[i][j] = 0xD05BA772;
    }
    for (i = 0; i < 3; i++)
        l_115[i] = &g_45;
    l_2[0][0] = (0x7A66FE7D ^ (-1));
    /* The comma discards the post-increment of g_4 and the comparison, keeping only their effect.
       func_7 then runs on &g_4, and the pointer it returns lands in both l_114 and l_115[2]. */
    l_115[2] = (l_114 = ((((*l_3)++) >= (0xD2AB60E7 > 1)) , func_7(l_3)));
    /* main drops this value, so only func_1's writes to globals reach the checksum. */
    return g_45;
}



static int32_t * func_7(uint32_t * p_8)
{ 
    uint32_t *l_11[3][2];
    uint32_t * *l_10[1];
    uint32_t * **l_9;
    int32_t l_14;
    int32_t *l_15;
    int32_t *l_16;
    uint32_t *l_19;
    uint32_t **l_18;
    int32_t l_104;
    int32_t *l_113;
    int i, j;
    l_11[0][0] = &g_4;
    l_11[0][1] = &g_4;
    l_11[1][0] = &g_4;
    l_11[1][1] = &g_4;
    l_11[2][0] = &g_4;
    l_11[2][1] = &g_4;
    l_9 = &l_10[0];
    l_14 = 0xF0244C3F;
    l_15 = (void*)0;
    l_16 = &g_17;
    l_19 = &g_4;
    l_18 = &l_19;
    l_104 = 0xF97477C2;
    l_113 = &g_17;
    for (i = 0; i < 1; i++)
        l_10[i] = &l_11[1][1];
    (*l_9) = &p_8;
    /* l_14 is converted to uint16_t for the shift. Shifted right by 15 it is not 7 under either
       set of typedefs, so g_17 is ANDed with 0 and the else branch runs. */
    if (((*l_16) &= (7U == (safe_rshift_func_uint16_t_u_u(l_14, 15)))))
    { 
        uint32_t ***l_20;
        int32_t *l_23;
        int32_t l_24;
        int32_t *l_25[1];
        uint32_t * *l_94;
        uint32_t * **l_93[2];
        uint32_t * ***l_92[2];
        int i;
        l_20 = &l_18;
        l_23 = &l_14;
        l_24 = 0x52B4B5A9;
        l_94 = (void*)0;
        for (i = 0; i < 1; i++)
            l_25[i] = &l_24;
        for (i = 0; i < 2; i++)
            l_93[i] = &l_94;
        for (i = 0; i < 2; i++)
            l_92[i] = &l_93[1];
        (*l_16) = (((*l_20) = l_18) != g_21);
        g_26++;
        /* func_32 returns l_18, so **p_30 inside func_29 reads g_4 through l_19. func_29's result
           is dropped by the comma, and g_95[0][0] becomes null. */
        g_95[0][0] = (func_29(func_32((*g_21), &l_18), (*l_23)) , (void*)0);
    }
    else
    { 
        uint16_t l_99;
        int32_t l_102;
        int32_t l_103;
        int32_t **l_110;
        int32_t *l_112;
        int32_t **l_111;
        l_99 = 8U;
        l_102 = 0x583F0299;
        l_103 = (-6);
        l_110 = (void*)0;
        l_112 = &l_104;
        l_111 = &l_112;
/* The goto below jumps here, which restarts the g_91 loop with g_91 reset to 0. */
lbl_109:
        for (g_91 = 0; (g_91 <= 0); g_91 += 1)
        { 
            int32_t l_108[1][3];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_108[i][j] = 0xA078023C;
            }
            /* On the first pass g_4 is 0, so the goto is skipped and the *g_44 test runs. g_44
               still points at g_45, which kx_set_globals made nonzero, so the loop breaks. The
               indexes g_4 + 1 and g_91 + 1 stay inside l_11's 3 by 2 shape. */
            for (g_4 = 0; (g_4 <= 1); g_4 += 1)
            { 
                int32_t *l_97;
                int32_t **l_96;
                int i, j;
                l_97 = &l_14;
                l_96 = &l_97;
                (*l_96) = l_11[(g_4 + 1)][(g_91 + 1)];
                if (g_4)
                    goto lbl_109;
                if ((*g_44))
                    break;
                (*l_96) = l_11[(g_4 + 1)][g_91];
            }
            /* Runs once with g_4 at 0, so l_99 and g_105[0] each drop by one. The continue only
               advances g_4. */
            for (g_4 = 0; (g_4 <= 0); g_4 += 1)
            { 
                int32_t *l_98[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_98[i] = (void*)0;
                --l_99;
                --g_105[0];
                if (l_108[0][1])
                    continue;
            }
        }
        (*l_111) = p_8;
        l_15 = &g_45;
        /* l_113 points at g_17, so both exits of func_7 return &g_17. */
        return l_113;
    }
    return &g_17;
}



static uint16_t  func_29(uint32_t ** p_30, uint16_t  p_31)
{ 
    uint32_t l_67[2][1];
    int32_t l_69;
    int32_t **l_70[1][4];
    uint32_t *l_74;
    uint32_t *l_78;
    uint16_t *l_90[3][2];
    int i, j;
    l_69 = 0x9DB4546B;
    l_70[0][0] = (void*)0;
    l_70[0][1] = (void*)0;
    l_70[0][2] = (void*)0;
    l_70[0][3] = (void*)0;
    l_74 = &g_75;
    l_78 = &g_79[0];
    l_90[0][0] = (void*)0;
    l_90[0][1] = &g_91;
    l_90[1][0] = &g_91;
    l_90[1][1] = (void*)0;
    l_90[2][0] = &g_91;
    l_90[2][1] = &g_91;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_67[i][j] = 0xCA718BA3;
    }
    /* g_26 goes from 10 to 10 - 8 = 2, which fails the test, so the body runs once. */
    for (g_26 = 10; (g_26 >= 9); g_26 = safe_sub_func_uint16_t_u_u(g_26, 8))
    { 
        int32_t l_68[1];
        int i;
        for (i = 0; i < 1; i++)
            l_68[i] = 0xBBCEC63F;
        /* g_17 runs from -18 to 13 over 31 passes. The nested loop starts g_4 at 0 under the test
           g_4 >= 5, so its body is skipped and g_4 stays 0. */
        for (g_17 = (-18); (g_17 != 13); g_17++)
        { 
            int32_t *l_46[3];
            int i;
            for (i = 0; i < 3; i++)
                l_46[i] = &g_17;
            for (g_4 = 0; (g_4 >= 5); g_4++)
            { 
                int32_t *l_43;
                int32_t **l_42[1];
                int i;
                l_43 = &g_17;
                for (i = 0; i < 1; i++)
                    l_42[i] = &l_43;
                g_44 = &g_17;
                g_44 = l_46[1];
                g_45 = ((((**p_30) & (*g_44)) > (*g_44)) >= 1);
            }
        }
        (*g_44) = 0x8C46158E;
        /* The comma makes the right side of == a plain 0, so the first addend is 1 only when the
           value just stored through g_44 is 0. l_69 gets that addend plus l_68[0]. */
        l_69 = (safe_add_func_uint16_t_u_u((((*g_44) = (safe_lshift_func_uint16_t_u_s((safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_u(p_31, p_31)), 0)), 8))) == ((safe_mod_func_int32_t_s_s((((safe_unary_minus_func_uint16_t_u(((safe_lshift_func_int16_t_s_u(0x15F7, (safe_unary_minus_func_uint16_t_u((safe_mul_func_int16_t_s_s(((1 >= (((((((safe_mod_func_uint16_t_u_u((((safe_mod_func_uint32_t_u_u(((g_4 , l_67[0][0]) | (**p_30)), (**p_30))) && 0xDE216D72) & 0x364560F9), 0x3153)) && g_26) , l_68[0]) != 0xACA8A51D) , 0) >= g_26) , 65532U)) && l_68[0]), 8U)))))) || (**p_30)))) || g_26) , l_67[0][0]), p_31)) , 0)), l_68[0]));
    }
    g_44 = (void*)0;
    /* The equality yields 0 or 1, which is always below 4294967295U, so g_45's low bit flips. g_17
       becomes 1 unless both the new g_45 and g_91 are 0. On the way, g_79[0] takes g_75's old
       value before g_75 is incremented. */
    g_17 = ((g_45 ^= (((**p_30) == (safe_add_func_uint32_t_u_u(((*l_78) = ((*l_74)++)), (safe_add_func_uint16_t_u_u((+((0x1D1C && g_4) <= ((!4294967288U) <= ((safe_lshift_func_int16_t_s_s(((p_31 |= (safe_mul_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((((g_26 , 9) , (**p_30)) ^ 0x3D6BDADC), 1)), g_17))) ^ g_17), g_17)) , p_31)))), g_91))))) < 4294967295U)) || g_91);
    return p_31;
}



static uint32_t ** func_32(uint32_t * p_33, uint32_t *** p_34)
{ 
    int32_t l_35;
    l_35 = (-8);
    l_35 = 0xA9843657;
    return (*p_34);
}





/* Gives each global its starting value at run time. main calls it first because everything after
   it reads them. */
static void kx_set_globals(void)
{
    g_4 = 4294967295U;
    g_17 = 0xC2D621EC;
    g_22 = (void*)0;
    g_21 = &g_22;
    g_26 = 4294967287U;
    g_45 = 0x037280DD;
    g_44 = &g_45;
    g_73 = 0xDB3902D8;
    g_75 = 0xBE229A0C;
    g_79[0] = 0x2D7E08CD;
    g_79[1] = 0x2D7E08CD;
    g_91 = 0x01C3;
    g_95[0][0] = (void*)0;
    g_95[0][1] = (void*)0;
    g_95[0][2] = (void*)0;
    g_95[0][3] = (void*)0;
    g_105[0] = 0x4EFFBF5E;
    g_105[1] = 0x4EFFBF5E;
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
    /* Values are folded in this fixed order, so reordering these calls changes the checksum. The
       pointer globals are not folded. */
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_73, "g_73", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_79[i], "g_79[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_91, "g_91", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_105[i], "g_105[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* XOR with all ones yields the final CRC-32 value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
