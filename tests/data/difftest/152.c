/* csmith seed 152, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 flag in UCSR0A shows the transmit data register is empty, then writes
   the character to UDR0; returning 0 tells the stdio stream the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Wraps kx_putc in a write-only stdio stream, so printf output reaches the UART once
   platform_main_begin points stdout at it. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Host builds map the fixed-width names onto plain types; the safe_ helpers below test against the
   16-bit limits -32768..32767 for int16_t and the 32-bit limits for int32_t. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Fills crc32_tab with the CRC of every byte value, one bit per inner pass: if the low bit is set,
   the shifted value is XORed with the reflected CRC-32 polynomial, otherwise it is only shifted.
   It also resets crc32_context, so it must run before the first transparent_crc call. */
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
    /* All ones is the CRC-32 start value; main XORs the final context with all ones again before
       printing. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* One table step: the low byte of the context XOR the input byte picks a table entry, which is
       XORed into the context shifted right by eight, keeping the 24 bits left after the shift. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the checksum least significant byte first: for 0x12345678 the bytes go in as
   0x78, 0x56, 0x34, 0x12, and only the low 32 bits count. */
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
    /* Enables only the UART transmitter, which is all the output stream needs. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    /* %lX matches uint32_t being unsigned long in both type setups. */
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so no interrupt can wake the core and the program
       halts after the checksum line. */
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the sum would leave -32768..32767, otherwise the sum; for 30000 +
   10000, 30000 exceeds 32767 - 10000 = 22767, so 30000 comes back. Operands of opposite sign
   cannot overflow and pass both tests. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps instead of overflowing, so no check is made. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* Division by zero and -32768 / -1, whose quotient 32768 has no int16_t value, both return si1
   unchanged. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Returns left unshifted when it is negative, when right is outside 0..15, or when the shift would
   push set bits into the sign; for 0x09E2 (2530) shifted by 4, 32767 >> 4 is 2047, so 2530 is
   returned as is. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same rule as the signed-count version, without a negative-count test because right is unsigned. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same guards as the division: a zero divisor or -32768 % -1 returns si1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Unsigned remainders only need the zero-divisor guard, which returns si1. */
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

/* Checks the four sign cases against the range limit divided by one operand before multiplying,
   returning si1 when the product would overflow; for 200 * 200, 32767 / 200 is 163 and 200 > 163,
   so 200 is returned. A zero operand passes every test and yields 0. */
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
    /* Casting both operands to unsigned int keeps the multiply in unsigned arithmetic, so a large
       product wraps rather than overflowing a signed int after promotion. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* A negative left or a count of 16 or more returns left unchanged, since right-shifting a
       negative value or shifting by the full width has no portable result. */
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Returns si1 unchanged if the difference would leave -32768..32767: subtracting a negative can
   overflow upward, subtracting a positive downward. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}








/* Each global gets its start value in kx_set_globals; main hashes only the non-pointer ones. */
static int32_t g_3;
static uint32_t g_4;
static uint16_t g_8;
static int32_t *g_18;
static int32_t **g_17;
static int32_t g_40[4];
static uint8_t g_68;
static uint32_t g_81;
static int32_t g_106;
static int16_t g_134;
static uint32_t g_186;
static uint32_t g_193;
static int32_t **g_202;
static int32_t **g_204;
static uint8_t *g_231[2];
static uint8_t **g_230;
static uint16_t g_243;
static uint32_t *g_249;
static uint32_t **g_248[2];
static uint32_t g_269;



static uint32_t  func_1(void);
static int32_t ** func_11(uint8_t  p_12, int32_t ** p_13, uint16_t  p_14, uint8_t  p_15, int16_t  p_16);
static int32_t ** func_19(uint32_t  p_20, uint8_t  p_21);
static int32_t * func_23(int32_t * * p_24, int32_t  p_25, int32_t  p_26, int32_t  p_27, int32_t * p_28);




/* With the values from kx_set_globals, the g_3, g_4 and g_68 loops each start at 0, are tested
   with <= 0 and run at most once. */
static uint32_t  func_1(void)
{ 
    uint8_t l_2[1][2];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_2[i][j] = 0x2F;
    }
    for (g_3 = 0; (g_3 <= 0); g_3 += 1)
    { 
        uint32_t l_22[1][1];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_22[i][j] = 0U;
        }
        g_4--;
        for (g_4 = 0; (g_4 <= 0); g_4 += 1)
        { 
            int32_t *l_7[3][2];
            int i, j;
            l_7[0][0] = (void*)0;
            l_7[0][1] = &g_3;
            l_7[1][0] = (void*)0;
            l_7[1][1] = (void*)0;
            l_7[2][0] = &g_3;
            l_7[2][1] = (void*)0;
            /* g_8 drops from 1 to 0 here, so func_19 receives p_21 = 0; func_23 later leaves g_8
               at 1 through its own loop. */
            g_8--;
            /* The func_19 call inside the arguments retargets g_18 at g_40[2]; func_11 then
               returns &g_18, so g_202 and g_17 both reach g_40[2] through g_18. */
            g_202 = (l_2[g_3][(g_3 + 1)] , func_11(((void*)0 == g_17), (l_2[g_3][g_4] , func_19(l_22[0][0], g_8)), g_4, l_2[0][0], g_4));
            for (g_68 = 0; (g_68 <= 0); g_68 += 1)
            { 
                uint32_t *l_275;
                int32_t l_276;
                l_275 = &g_193;
                l_276 = (-1);
                (*g_17) = (*g_202);
                (**g_202) = (((*l_275) = 4294967294U) != ((g_40[2] < (l_276 >= (safe_mul_func_int16_t_s_s((safe_lshift_func_int16_t_s_s((((safe_mod_func_int16_t_s_s(((safe_add_func_int16_t_s_s(g_269, ((safe_rshift_func_int16_t_s_u(((((safe_sub_func_uint32_t_u_u(((safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s(0x09E2, 4)), (-9))) & 0xA202), l_2[0][0])) >= 0xC52C) && l_22[0][0]) <= 0xEE43E5D3), 1)) ^ l_2[0][0]))) && l_2[0][0]), 0x02E0)) | g_134) || l_22[0][0]), 9)), g_40[2])))) , l_22[0][0]));
                (**g_17) = (**g_17);
            }
            /* **g_202 is g_40[2], which the assignment above sets to 1 because g_193 = 4294967294U
               compares unequal to the comma result l_22[0][0] = 0; the break is therefore taken on
               the first pass and g_4 stays 0. */
            if ((**g_202))
                break;
        }
    }
    /* By now g_8 is 1; main discards this value. */
    return g_8;
}



/* Sets only locals and returns &g_18 whatever its arguments are. */
static int32_t ** func_11(uint8_t  p_12, int32_t ** p_13, uint16_t  p_14, uint8_t  p_15, int16_t  p_16)
{ 
    int16_t l_104;
    int32_t *l_105;
    int32_t l_107;
    uint16_t *l_117;
    int32_t l_147;
    int32_t l_148;
    int32_t l_151[2][2];
    int32_t l_156;
    uint8_t l_189;
    int32_t **l_274;
    int i, j;
    l_104 = 0;
    l_105 = &g_106;
    l_107 = 0xE6FA9739;
    l_117 = &g_8;
    l_147 = (-1);
    l_148 = 0x80E7157E;
    l_156 = 0x819DA829;
    l_189 = 0U;
    l_274 = &g_18;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_151[i][j] = (-6);
    }
    return l_274;
}



static int32_t ** func_19(uint32_t  p_20, uint8_t  p_21)
{ 
    int32_t * *l_29[2];
    int32_t *l_38;
    int i;
    l_38 = &g_3;
    /* After this loop func_23 gets p_27 = 2: with g_4 = 0, safe_mul_func_int16_t_s_s(0x27F3, 0) is
       0, the comparison gives 1, 1 << 1 is 2, and a shift by p_21 = 0 keeps it. The XOR that
       follows multiplies by g_4 = 0, so g_40[2] keeps its value. */
    for (i = 0; i < 2; i++)
        l_29[i] = &g_18;
    (*g_17) = func_23(l_29[0], g_3, g_4, (safe_lshift_func_int16_t_s_u((safe_lshift_func_int16_t_s_u(1, ((safe_mul_func_int16_t_s_s(0x27F3, g_4)) == 0))), p_21)), l_38);
    (*g_18) ^= (safe_mul_func_uint16_t_u_u((0x420D6CD4 >= ((*l_38) , ((safe_rshift_func_uint16_t_u_u((*l_38), 4)) >= p_21))), g_4));
    /* Returns &g_18, which func_1 passes to func_11 as p_13. */
    return &g_18;
}



/* Takes the first branch only when **g_17 is nonzero; either way it returns &g_40[2], which
   func_19 stores into *g_17. */
static int32_t * func_23(int32_t * * p_24, int32_t  p_25, int32_t  p_26, int32_t  p_27, int32_t * p_28)
{ 
    uint32_t l_51;
    int32_t *l_79[4][1];
    int i, j;
    l_51 = 4294967288U;
    l_79[0][0] = &g_40[2];
    l_79[1][0] = &g_40[2];
    l_79[2][0] = &g_40[2];
    l_79[3][0] = &g_40[2];
    /* Called from func_1, **g_17 reads g_3, which is 0 inside its loop, so the else branch runs. */
    if ((**g_17))
    { 
        int32_t *l_39;
        int32_t *l_41;
        int32_t *l_42;
        int32_t *l_43;
        int32_t *l_44;
        int32_t *l_45;
        int32_t *l_46;
        int32_t *l_47;
        int32_t l_48;
        int32_t *l_49;
        int32_t *l_50[4][4];
        uint8_t *l_66;
        uint8_t *l_67;
        uint16_t *l_75;
        uint16_t l_78;
        uint32_t *l_80;
        uint32_t l_82;
        int i, j;
        l_39 = &g_40[2];
        l_41 = &g_40[2];
        l_42 = &g_40[1];
        l_43 = &g_40[2];
        l_44 = &g_40[2];
        l_45 = &g_40[2];
        l_46 = &g_40[1];
        l_47 = &g_40[0];
        l_48 = 0xEB6652F0;
        l_49 = (void*)0;
        l_50[0][0] = &l_48;
        l_50[0][1] = &l_48;
        l_50[0][2] = &l_48;
        l_50[0][3] = &l_48;
        l_50[1][0] = &l_48;
        l_50[1][1] = &l_48;
        l_50[1][2] = &g_40[3];
        l_50[1][3] = &l_48;
        l_50[2][0] = &l_48;
        l_50[2][1] = &l_48;
        l_50[2][2] = &l_48;
        l_50[2][3] = &l_48;
        l_50[3][0] = &l_48;
        l_50[3][1] = &l_48;
        l_50[3][2] = &l_48;
        l_50[3][3] = &l_48;
        l_66 = (void*)0;
        l_67 = &g_68;
        l_75 = &g_8;
        l_78 = 0x03D8;
        l_80 = &g_81;
        l_82 = 1U;
        ++l_51;
        /* p_27 starts at 0, which already fails <= -7, so this body never runs. */
        for (p_27 = 0; (p_27 <= (-7)); p_27 = safe_sub_func_int16_t_s_s(p_27, 1))
        { 
            (*l_39) &= (1 | 0x8CD9);
        }
        /* Side effects of this expression: g_68 is decremented through l_67; g_8 gets g_40[2]
           through l_75 only when g_40[2] is zero, since it sits right of ||; g_81 is ANDed through
           l_80; *g_17 and l_79[2][0] are pointed at the local l_48; and the final comma makes both
           g_40[2] and l_82 equal 0x179B1000. func_19 then overwrites *g_17 with the returned
           &g_40[2]. */
        l_82 = ((*l_45) = (((safe_div_func_int16_t_s_s((safe_rshift_func_int16_t_s_u((safe_add_func_uint16_t_u_u((((((*l_80) &= (((*g_17) = (l_79[2][0] = ((((safe_lshift_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u(g_40[2], (((((--(*l_67)) , &p_28) != ((safe_add_func_uint16_t_u_u((((*l_45) || (safe_add_func_uint16_t_u_u(((*l_75) = (*l_44)), (safe_mod_func_uint32_t_u_u(((p_25 , 0U) , (*l_43)), l_51))))) >= 0xBC8C), 0)) , (void*)0)) || 0xF28ED335) , l_51))) > l_51), 6)) | (*g_18)) ^ l_78) , &l_48))) != (void*)0)) , p_25) < l_51) , g_81), 0U)), p_25)), g_40[3])) <= 4294967295U) , 0x179B1000));
    }
    else
    { 
        int32_t **l_84[3];
        int i;
        for (i = 0; i < 3; i++)
            l_84[i] = &l_79[3][0];
        /* Runs once for g_8 and once for g_81, leaving both at 1; apart from these counters only
           locals change. */
        for (g_8 = 0; (g_8 <= 0); g_8 += 1)
        { 
            uint8_t l_85;
            l_85 = 0x3D;
            for (g_81 = 0; (g_81 <= 0); g_81 += 1)
            { 
                int32_t ***l_83[1];
                int i, j;
                for (i = 0; i < 1; i++)
                    l_83[i] = (void*)0;
                l_84[0] = &l_79[(g_81 + 2)][g_81];
            }
            ++l_85;
        }
    }
    return &g_40[2];
}





/* Builds the chains g_17 to g_18 to g_3 and g_202 to g_18 that func_1 walks; main calls it before
   anything reads a global. */
static void kx_set_globals(void)
{
    g_3 = (-6);
    g_4 = 4294967295U;
    g_8 = 1U;
    g_18 = &g_3;
    g_17 = &g_18;
    g_40[0] = 0xF748BBE2;
    g_40[1] = 0xF748BBE2;
    g_40[2] = 0xF748BBE2;
    g_40[3] = 0xF748BBE2;
    g_68 = 0xD1;
    g_81 = 0x8D581CA9;
    g_106 = 0x282FFB08;
    g_134 = 0x2F2F;
    g_186 = 0x99720211;
    g_193 = 0xDC878D31;
    g_202 = &g_18;
    g_204 = (void*)0;
    g_231[0] = &g_68;
    g_231[1] = &g_68;
    g_230 = &g_231[0];
    g_243 = 0xC7DD;
    g_249 = &g_4;
    g_248[0] = &g_249;
    g_248[1] = &g_249;
    g_269 = 0x1BD17697;
}

/* Order matters: globals first, then the CRC table, which also resets the context, then func_1,
   then every non-pointer global hashed in a fixed order that the checksum depends on. */
int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    /* With print_hash_value at 0, the per-index lines are never printed. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_40[i], "g_40[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_106, "g_106", print_hash_value);
    transparent_crc(g_134, "g_134", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_193, "g_193", print_hash_value);
    transparent_crc(g_243, "g_243", print_hash_value);
    transparent_crc(g_269, "g_269", print_hash_value);
    /* XOR with all ones completes the CRC-32 before printing. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
