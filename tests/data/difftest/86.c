/* csmith seed 86, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits for UDRE0 in UCSR0A to report an empty transmit register, then hands the character to
   UDR0. It reports success by returning 0 every time. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream built on kx_putc. stdout is pointed at it by platform_main_begin. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* These fallback names assume int is 16 bits and long is 32 bits, matching the limits tested in
   the safe_ helpers. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Table indexed by (register XOR byte) & 0xFF. It is filled by crc32_gentab, which must come
   before the first crc32_byte. */
uint32_t crc32_tab[256];
/* Set to all ones by crc32_gentab, updated per byte, and complemented when printed. */
uint32_t crc32_context;

/* Generates the reflected CRC-32 entry for every byte value with eight shift-and-conditional-XOR
   rounds per entry. Entry 0 stays 0. */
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
    /* Starting from all ones makes leading zero bytes affect the result. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Drops the register's low byte into the table index and XORs the looked-up entry into the
       remaining 24 bits. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds four bytes, least significant first. A uint8_t of 0x56, for example, contributes 0x56, 0,
   0, 0. The name and flag arguments do not change the register. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Enables the UART transmitter and attaches stdout on AVR. It must precede any printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the complemented register in hex. On AVR it then clears interrupts and sleeps, so the
   program halts instead of returning. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Every safe_ helper hands back its first operand when the true result would overflow or is
   undefined. For example, -30000 + -5000 is refused because -30000 < -32768 + 5000 = -27768, so
   -30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same check at 32-bit limits, done before adding so the test cannot overflow. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps, so 4294967295 + 1 gives 0. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor returns the dividend. */
uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Refuses negative operands, negative or too-large counts, and shifts past bit 14. For example,
   0x2000 << 2 is refused because 8192 > 32767 >> 2 = 8191. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same limits with an unsigned count, which cannot be negative. 1 << 14 gives 16384, but 1 << 15
   is refused because 1 > 32767 >> 15 = 0. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* A set top bit cannot be shifted out, so 0x8000 << 1 is refused since 32768 > 32767. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* 0xFF << 8 gives 0xFF00 because 255 <= 65535 >> 8 = 255, while 0x100 << 8 is refused. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* A zero modulus, or -32768 % -1 whose underlying division overflows, returns the dividend. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Same two guards at 32 bits. For other operands the remainder takes the dividend's sign, so 7 %
   -3 gives 1. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* 10 % 4 gives 2, and 10 % 0 gives 10. */
uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Tests against the limit divided by one operand to avoid forming an overflowing product. -200 *
   200 is refused since -200 < -32768 / 200 = -163, while -100 * 300 passes because -100 >= -109
   and gives -30000. */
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

/* The product wraps to 16 bits on return, so 300 * 300 = 90000 becomes 24464. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values, negative counts and counts of 16 or more return left unshifted. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* As above, with an unsigned count that only needs the upper bound. */
int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    return left >> right;
}

/* Counts outside 0 to 15 return left. */
uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* A count of 16 or more returns left unchanged. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Tests the limit adjusted by si2 before subtracting. -30000 - 5000 is refused because -30000 <
   -32768 + 5000, and 30000 - (-5000) is refused because 30000 > 32767 - 5000. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* Same guard at 32-bit limits. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Wraps with no guard, so 1 - 2 gives 65535 when the type is 16 bits. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* Wraps modulo 2^32, so 0 - 1 gives 4294967295. */
uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -32768 has no positive counterpart in 16 bits, so it is returned unchanged; every other value is
   negated. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

/* -2147483648 is returned as it is; every other value is negated. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Negating an unsigned value gives 2^32 minus it, with 0 staying 0. For example, 0x7964C2DC gives
   0x869B3D24. */
uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* The globals have no initialisers; kx_set_globals sets them at run time. main's checksum covers
   the integer globals but not the pointers. */
static int32_t g_2;
static uint16_t g_8;
static uint16_t g_23;
static int16_t g_39[4];
static uint32_t g_41;
static int32_t g_44;
static uint16_t g_53[4][4];
static int32_t g_73;
static uint16_t g_97;
/* Starts out pointing at g_44; func_16 can later aim it at p_18 or set it to null. */
static int32_t *g_116;
static uint8_t g_127;
static uint32_t g_134;
static int32_t g_138[2];
static uint8_t g_139;
static int16_t g_188;
/* g_205 holds &g_206 and g_206 holds &g_188, so **g_205 and *g_206 both read g_188. */
static int16_t *g_206;
static int16_t **g_205;
/* g_254 entries hold &g_255, g_255 holds &g_256, and g_256 points at g_8, so *g_256 reads g_8. */
static uint16_t *g_256;
static uint16_t **g_255;
static uint16_t ***g_254[2];



static uint32_t  func_1(void);
static int32_t  func_11(int32_t * p_12, int32_t  p_13, uint32_t  p_14);
static uint32_t  func_16(uint16_t * p_17, int32_t * p_18, int16_t  p_19, uint16_t * p_20);
static int32_t  func_29(uint32_t  p_30, uint32_t  p_31, uint8_t  p_32, uint32_t  p_33, int32_t  p_34);




/* With the starting values from kx_set_globals, its result comes from the second loop. It changes
   only g_2 and g_41. */
static uint32_t  func_1(void)
{ 
    uint8_t l_26;
    uint16_t *l_27;
    int32_t *l_293;
    int16_t **l_307;
    uint16_t l_310;
    int32_t l_312;
    l_26 = 1U;
    l_27 = (void*)0;
    /* Both loops go through l_293: the first may redirect it, and the second returns the value it
       points at. */
    l_293 = &g_2;
    l_307 = &g_206;
    l_310 = 0xF4EC;
    l_312 = 0xB5091CF3;
    /* g_2 starts at 5 and the test 5 >= 23 fails on entry, so g_2 stays 5 and the calls in the
       body are not made on this run. */
    for (g_2 = 5; (g_2 >= 23); g_2 = safe_add_func_int16_t_s_s(g_2, 6))
    { 
        uint16_t *l_7;
        int32_t l_15;
        uint16_t *l_22;
        uint16_t **l_21;
        int32_t **l_294;
        int32_t **l_295;
        int32_t **l_296;
        uint16_t *l_311[3];
        uint32_t l_333;
        int i;
        l_7 = &g_8;
        l_15 = 0x58A012E1;
        l_22 = &g_23;
        l_21 = &l_22;
        l_294 = (void*)0;
        l_295 = (void*)0;
        l_296 = &l_293;
        l_333 = 0x23968A6B;
        for (i = 0; i < 3; i++)
            l_311[i] = &g_53[1][0];
        (*l_296) = ((safe_sub_func_int16_t_s_s(((++(*l_7)) && (func_11(&g_2, l_15, ((func_16(((*l_21) = &g_8), (((safe_sub_func_int32_t_s_s(((g_2 != g_2) && 65529U), l_26)) | g_23) , &g_2), l_26, l_27) , (*g_206)) || (*g_206))) < l_26)), l_15)) , l_293);
    }
    /* -9 converts to 4294967287, which is greater than 24. The first pass therefore returns
       *l_293, which is g_2 = 5, and g_41 keeps 4294967287 for the checksum. */
    for (g_41 = (-9); (g_41 > 24); ++g_41)
    { 
        return (*l_293);
    }
    return g_44;
}



/* Returns 0x3E1BB06C, one less than the starting constant, whatever the arguments. */
static int32_t  func_11(int32_t * p_12, int32_t  p_13, uint32_t  p_14)
{ 
    uint32_t l_290;
    l_290 = 0x3E1BB06D;
    --l_290;
    return l_290;
}



/* The test at lbl_153 picks between a short update branch and a branch in which every path
   returns. The loop over g_8 can jump back to lbl_153 while l_93 is nonzero, so that test may run
   several times. Later, the g_188 loop returns l_265[3] from its innermost pass. */
static uint32_t  func_16(uint16_t * p_17, int32_t * p_18, int16_t  p_19, uint16_t * p_20)
{ 
    int32_t l_37;
    int16_t *l_38;
    uint32_t *l_40;
    int32_t l_42;
    int32_t *l_80;
    int32_t l_81;
    int32_t l_92;
    uint32_t l_93;
    uint16_t ***l_250;
    uint16_t *l_253[3][3];
    uint16_t **l_252;
    uint16_t ***l_251;
    int i, j;
    l_37 = 0x279E56E6;
    l_38 = &g_39[0];
    l_40 = &g_41;
    l_42 = 2;
    l_80 = (void*)0;
    l_81 = 8;
    l_92 = 0x998D42F4;
    l_93 = 0xC26FF553;
    l_250 = (void*)0;
    l_253[0][0] = &g_97;
    l_253[0][1] = &g_97;
    l_253[0][2] = &g_97;
    l_253[1][0] = &g_8;
    l_253[1][1] = &g_8;
    l_253[1][2] = &g_8;
    l_253[2][0] = &g_97;
    l_253[2][1] = &g_97;
    l_253[2][2] = &g_97;
    /* l_251 leads through l_252 and l_253[2][1] to g_97. A later statement stores l_251 in
       g_254[0]. */
    l_252 = &l_253[2][1];
    l_251 = &l_252;
/* Target of the goto in the g_8 loop; the test below is re-run with the locals' current values. */
lbl_153:
    /* The comma operator makes l_81, and so the branch, equal to *p_18. Everything to its left
       runs only for its side effects. It stores l_37, reduced to int16_t, in g_39[0], then sets
       l_37 to 0 because 9 <= 8 is false. It ORs that 0 into g_41 and calls func_29 before testing
       g_2. */
    if ((l_81 = ((!((((g_2 || g_8) < func_29(((*l_40) |= (l_37 = (9 <= ((safe_mul_func_int16_t_s_s(((*l_38) = l_37), 0)) , 8U)))), l_42, p_19, p_19, l_42)) , 4294967294U) && g_2)) , (*p_18))))
    { 
        int32_t *l_82;
        int32_t *l_83;
        int32_t *l_84;
        int32_t *l_85;
        int32_t *l_86;
        int32_t l_87;
        int32_t *l_88;
        int32_t l_89;
        int32_t *l_90;
        int32_t *l_91[1];
        int32_t **l_96;
        int i;
        /* l_82 aliases l_42, so l_42 becomes 1 in this branch. */
        l_82 = &l_42;
        l_83 = &g_44;
        l_84 = &l_42;
        l_85 = (void*)0;
        l_86 = &l_37;
        l_87 = 0xFAAB159B;
        l_88 = &l_37;
        l_89 = 0xAE7BE98B;
        l_90 = (void*)0;
        l_96 = (void*)0;
        for (i = 0; i < 1; i++)
            l_91[i] = &l_89;
        (*l_82) = 1;
        /* l_93 starts at 0xC26FF553 and drops by one each time this branch runs. The later jump
           back to lbl_153 is taken while it is nonzero. */
        --l_93;
        p_18 = p_18;
        ++g_97;
    }
    else
    { 
        int32_t *l_103[2];
        int i;
        for (i = 0; i < 2; i++)
            l_103[i] = &l_37;
lbl_137:
        /* 0x97C8 - 0x9D4A wraps to a nonzero value, so this branch is taken. The loop below then
           returns g_39[3] on its first pass, with l_81 = 3. */
        if ((safe_sub_func_uint16_t_u_u(0x97C8, 0x9D4A)))
        { 
            int32_t **l_102;
            l_102 = &l_80;
            (*l_102) = p_18;
            for (l_81 = 3; (l_81 >= 0); l_81 -= 1)
            { 
                int i;
                (*l_102) = p_18;
                (*l_102) = l_103[0];
                return g_39[l_81];
            }
        }
        else
        { 
            uint8_t l_113;
            int32_t **l_115[3][3];
            int32_t l_122;
            int32_t l_123[1];
            uint32_t l_124[3][4];
            int i, j;
            l_113 = 0x04;
            l_122 = 0x84ABCDCA;
            l_124[0][0] = 0xB5946A68;
            l_124[0][1] = 0xB5946A68;
            l_124[0][2] = 0xB5946A68;
            l_124[0][3] = 0xB5946A68;
            l_124[1][0] = 0xB5946A68;
            l_124[1][1] = 0xB5946A68;
            l_124[1][2] = 0xB5946A68;
            l_124[1][3] = 0xB5946A68;
            l_124[2][0] = 0xB5946A68;
            l_124[2][1] = 0xB5946A68;
            l_124[2][2] = 0xB5946A68;
            l_124[2][3] = 0xB5946A68;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 3; j++)
                    l_115[i][j] = (void*)0;
            }
            for (i = 0; i < 1; i++)
                l_123[i] = 0xECAC02D6;
            g_44 = 0xA76403EC;
            /* l_37 was set to 0 by the test at lbl_153, so the jump is not taken. The loop below
               then returns g_39[0] on its first pass. */
            if (l_37)
                goto lbl_114;
            for (g_97 = 0; (g_97 <= 3); g_97 += 1)
            { 
                int i;
                return g_39[g_97];
            }
            if ((safe_lshift_func_int16_t_s_u((((*l_40)--) , ((*l_38) = (safe_lshift_func_uint16_t_u_u(g_39[0], ((*p_18) >= (4294967293U == (+(safe_add_func_int32_t_s_s((((((g_39[2] , (l_113 < 0)) , 65530U) == 65532U) || g_41) && l_113), (-1)))))))))), 7)))
            { 
/* Reached by falling into this branch or by the goto above. The goto jumps into the middle of the
   if, which C allows because no variable-length array is in scope. */
lbl_114:
                l_37 |= g_8;
                g_116 = p_18;
                /* The innermost comma yields p_18, so p_18 != p_18 is 0; the mod, shift and
                   negation helpers then all leave 0. l_37 is ANDed with a 0/1 comparison result,
                   keeping it or clearing it. l_122 also receives *p_18 through the |=. */
                l_37 &= ((p_19 != (safe_unary_minus_func_int16_t_s((safe_lshift_func_int16_t_s_u((safe_mod_func_int16_t_s_s((p_18 != (((p_19 != (l_122 |= (*p_18))) > (*p_18)) , p_18)), p_19)), g_53[0][0]))))) < g_39[2]);
                l_124[2][1]++;
            }
            else
            { 
                uint8_t l_131;
                l_131 = 0xFA;
                /* g_127 is a uint8_t, so decrementing 0 wraps to 255. */
                --g_127;
                if (g_44)
                    goto lbl_130;
lbl_130:
                g_116 = (void*)0;
                ++l_131;
                /* While g_73 is nonzero, this jumps back to re-test the subtraction at lbl_137. */
                if (g_73)
                    goto lbl_137;
                --g_134;
            }
        }
        /* l_81 = 1 passes the loop test below, so this branch ends by returning p_19. */
        g_139--;
        for (l_81 = 1; (l_81 >= 0); l_81 -= 1)
        { 
            return p_19;
        }
    }
    /* g_8 counts down from 28 and stops at 22, at most 6 passes. The loop is reached only after
       the first branch above, since the other branch returns. */
    for (g_8 = 28; (g_8 != 22); --g_8)
    { 
        uint16_t **l_150;
        int32_t l_151;
        uint16_t ***l_182;
        uint16_t ****l_181[4][3];
        uint16_t *****l_180[3];
        int16_t *l_187;
        int16_t **l_208;
        int32_t l_209;
        int32_t l_211;
        uint8_t *l_261;
        uint8_t *l_262;
        int32_t *l_263[3][1];
        uint8_t l_264;
        int i, j;
        l_150 = (void*)0;
        l_151 = 0;
        l_182 = (void*)0;
        l_181[0][0] = &l_182;
        l_181[0][1] = &l_182;
        l_181[0][2] = &l_182;
        l_181[1][0] = &l_182;
        l_181[1][1] = &l_182;
        l_181[1][2] = &l_182;
        l_181[2][0] = &l_182;
        l_181[2][1] = &l_182;
        l_181[2][2] = &l_182;
        l_181[3][0] = &l_182;
        l_181[3][1] = &l_182;
        l_181[3][2] = &l_182;
        l_187 = &g_188;
        l_208 = &l_187;
        l_209 = 0x290027B1;
        l_211 = 0x7ADD9185;
        l_261 = (void*)0;
        l_262 = &g_139;
        l_264 = 4U;
        for (i = 0; i < 3; i++)
            l_180[i] = &l_181[2][1];
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_263[i][j] = &g_44;
        }
        /* Unary plus promotes g_139 to int. Any nonzero g_139 takes this branch, which returns
           p_19 because l_151 is still 0 and the break is skipped. */
        if ((+g_139))
        { 
            int32_t *l_149;
            int32_t l_152;
            l_149 = &g_44;
            l_152 = 0x2C45E824;
            /* l_92 is set to 29 and 29 == 12 fails, so the only effect is l_92 = 29. */
            for (l_92 = 29; (l_92 == 12); --l_92)
            { 
                int32_t *l_147;
                int32_t **l_148[1][1];
                int i, j;
                l_147 = &g_2;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_148[i][j] = &l_80;
                }
                l_149 = l_147;
                g_44 = g_53[1][0];
                l_152 = (((void*)0 != l_150) && l_151);
            }
            if (l_151)
                break;
            return p_19;
        }
        else
        { 
            uint16_t l_155[2][4];
            int32_t *l_156[2][4];
            int i, j;
            l_155[0][0] = 65535U;
            l_155[0][1] = 65535U;
            l_155[0][2] = 65535U;
            l_155[0][3] = 65535U;
            l_155[1][0] = 65535U;
            l_155[1][1] = 65535U;
            l_155[1][2] = 65535U;
            l_155[1][3] = 65535U;
            l_156[0][0] = &g_2;
            l_156[0][1] = &l_92;
            l_156[0][2] = &l_92;
            l_156[0][3] = &g_2;
            l_156[1][0] = &l_92;
            l_156[1][1] = &g_2;
            l_156[1][2] = &l_92;
            l_156[1][3] = &l_92;
            /* While l_93 is nonzero, this returns to lbl_153 and re-runs the opening test. */
            if (l_93)
                goto lbl_153;
            /* A nonzero *p_18 leaves the loop before g_44 is touched. */
            if ((*p_18))
                break;
            /* The negation gives 0x869B3D24. Stored in the 16-bit l_155[0][3] it becomes 0x3D24,
               and that stored value is ORed into g_44. */
            g_44 |= (l_155[0][3] = (safe_unary_minus_func_uint32_t_u(0x7964C2DC)));
        }
        for (g_73 = 0; (g_73 <= 1); g_73 += 1)
        { 
            uint8_t l_157;
            int32_t l_172;
            l_157 = 0xE1;
            l_172 = 0x84C5083F;
            l_157++;
            /* After this loop g_134 is 4; after the enclosing loop g_73 is 2. */
            for (g_134 = 0; (g_134 <= 3); g_134 += 1)
            { 
                uint16_t ***l_175;
                int32_t *l_176;
                int32_t *l_177;
                uint16_t ****l_179;
                uint16_t *****l_178;
                int i, j;
                l_175 = &l_150;
                l_176 = &l_92;
                l_177 = &l_42;
                l_179 = &l_175;
                l_178 = &l_179;
                /* Indices stay in bounds: g_134 runs 0 to 3 and g_73 + 1 is 1 or 2 for the 4×4
                   g_53, and g_73 indexes the two-element g_138. The expression also decrements
                   g_41 and sets g_44 to g_138[g_73] >> 13. That is 0 for the starting value 3, and
                   the next line then overwrites g_44 with -7. */
                l_172 = (safe_rshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((((safe_rshift_func_int16_t_s_s(g_53[g_134][(g_73 + 1)], ((safe_add_func_int16_t_s_s(((g_41--) != ((((g_44 = (safe_rshift_func_uint16_t_u_s(g_138[g_73], 13))) > 1U) && 0x02AA92F9) || g_39[0])), p_19)) == 0x43F7))) , (void*)0) != &g_39[0]), g_8)), g_39[0]));
                g_44 = (-7);
                (*l_177) &= (safe_lshift_func_uint16_t_u_s(((((*l_176) = ((((g_8 ^ (&p_17 != ((*l_175) = l_150))) , &l_175) != (void*)0) && (*p_18))) != 7) <= g_44), g_53[2][1]));
                l_180[2] = l_178;
            }
        }
        /* The |= updates g_188 through l_187 before the mod is taken. The dividend is a comparison
           result, 0 or 1, so unless g_39[0] is 0, 1 or -1, the branch is taken exactly when the !=
           holds. */
        if ((safe_mod_func_int32_t_s_s(((((0x468E ^ g_73) , (((*l_187) |= ((safe_rshift_func_int16_t_s_s(((g_127 | g_39[1]) != (*p_17)), g_2)) || 4294967295U)) == g_97)) , p_19) != g_53[1][2]), g_39[0])))
        { 
            int32_t *l_191;
            l_191 = &l_42;
            g_44 |= 0x8936D066;
            /* l_37 steps from -24 by 2 until it equals 26, which takes 25 passes. Each pass points
               p_18 at g_2, so l_191 ends up pointing at g_2 as well. */
            for (l_37 = (-24); (l_37 != 26); l_37 = safe_add_func_int16_t_s_s(l_37, 2))
            { 
                p_18 = &g_2;
            }
            l_191 = p_18;
        }
        else
        { 
            uint32_t l_204;
            int16_t ***l_207[4];
            int32_t *l_210[1][3];
            int32_t **l_213;
            int32_t ***l_212;
            int32_t l_224;
            int i, j;
            l_204 = 8U;
            l_207[0] = &g_205;
            l_207[1] = &g_205;
            l_207[2] = &g_205;
            l_207[3] = &g_205;
            l_213 = &l_80;
            l_212 = &l_213;
            l_224 = 0;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_210[i][j] = (void*)0;
            }
            /* The final comma yields g_205, so g_205 keeps its value and l_208 gets the same
               pointer. The arithmetic to the left is evaluated and its result discarded. */
            g_205 = (l_208 = (((void*)0 == &g_116) , ((safe_sub_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s((safe_mul_func_int16_t_s_s((safe_add_func_int32_t_s_s(((safe_lshift_func_int16_t_s_s(p_19, 5)) & (safe_add_func_uint32_t_u_u(((&g_39[3] == &g_188) < g_39[2]), l_204))), g_39[0])), 0x7996)), p_19)), l_151)) , g_205)));
            /* When g_44 is nonzero the || skips its right side, so l_208 and l_209 keep their
               values. Otherwise l_208 becomes null, making &l_187 == l_208 false, and l_209 takes
               g_188. */
            l_211 = (g_44 || ((&l_187 == (l_208 = (void*)0)) != (g_73 != (l_209 = g_188))));
            (*l_212) = &g_116;
            /* Runs once: p_19 = -12 passes the test, and -11 fails it, leaving p_19 at -11. */
            for (p_19 = (-12); (p_19 < (-11)); p_19++)
            { 
                uint32_t l_226;
                int32_t l_227;
                l_226 = 1U;
                l_227 = (-3);
                (**l_212) = (void*)0;
                /* l_151 is only ever set to 0, so the continue is not taken. */
                if (l_151)
                    continue;
                /* This also sets l_92 to g_39[2] and ORs a 0/1 value into g_41. The shift by 7
                   returns operands above 511 unchanged, since 65535 >> 7 = 511. */
                l_209 = (safe_lshift_func_uint16_t_u_s(((((safe_mod_func_int32_t_s_s((((0x7E7D ^ ((l_92 = g_39[2]) < (l_227 = ((((*l_40) |= ((safe_rshift_func_int16_t_s_u((((safe_sub_func_int32_t_s_s(l_224, (safe_unary_minus_func_int32_t_s((p_19 >= 0xBA29))))) != (*p_18)) > 1U), l_226)) && p_19)) && l_226) || (*g_206))))) == 0x238BE1AE) , 0x62F89DFE), p_19)) , l_226) != (**g_205)) | l_211), 7));
                l_209 |= ((l_227 , ((1 || p_19) & (~(safe_sub_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((safe_add_func_int16_t_s_s(1, (safe_add_func_int32_t_s_s(((~(safe_rshift_func_int16_t_s_u(((void*)0 == &g_205), 15))) , 1), (*p_18))))), l_211)), 0x1869))))) & g_188);
            }
        }
        /* The trailing comma sets l_264 to 0. Along the way this writes g_139 through l_262,
           g_254[0], l_42 and g_53[1][2]. The mod by **g_205 (g_188) returns its dividend when
           g_188 is 0, and the division by *p_17 does the same when *p_17 is 0. */
        l_264 = (((*l_262) = (7 | (safe_div_func_uint16_t_u_u(((safe_lshift_func_int16_t_s_s((((safe_mul_func_int16_t_s_s((safe_add_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(((l_250 = l_250) != (g_254[0] = l_251)), ((((*p_18) >= (safe_lshift_func_uint16_t_u_s((l_42 = (g_53[1][2] = (safe_mod_func_uint16_t_u_u((((-5) == (-1)) <= 2U), (**g_205))))), (**g_205)))) | 0xF355) <= 0xFFCAFF29))), g_188)), 0xC87C)) <= 0) | (*p_18)), 0)) , (*p_17)), (*p_17))))) , 0);
    }
    /* The first pass enters every nested loop, so the function returns from the innermost loop
       with g_188 = 3, g_44 = 3 and p_19 = 0. */
    for (g_188 = 3; (g_188 >= 0); g_188 -= 1)
    { 
        uint32_t l_265[4];
        int i;
        l_265[0] = 4294967295U;
        l_265[1] = 4294967295U;
        l_265[2] = 4294967295U;
        l_265[3] = 4294967295U;
        /* Four passes take l_265[0] from 4294967295 to 4294967291. */
        for (l_81 = 0; (l_81 <= 3); l_81 += 1)
        { 
            l_265[0]--;
        }
        for (g_44 = 3; (g_44 >= 0); g_44 -= 1)
        { 
            uint16_t ***l_285;
            uint16_t *** *l_284;
            uint16_t *** **l_283[2];
            int32_t **l_288;
            int i;
            l_285 = (void*)0;
            l_284 = &l_285;
            l_288 = &l_80;
            for (i = 0; i < 2; i++)
                l_283[i] = &l_284;
            for (p_19 = 0; (p_19 <= 2); p_19 += 1)
            { 
                int32_t l_286;
                int32_t *l_287;
                int i, j;
                l_286 = (-7);
                l_287 = &l_92;
                (*l_287) = (safe_lshift_func_int16_t_s_u(((safe_lshift_func_uint16_t_u_s((safe_sub_func_uint32_t_u_u((safe_mul_func_int16_t_s_s((*g_206), 0)), (l_286 = ((g_138[0] , (safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((((!(safe_sub_func_uint32_t_u_u((l_283[1] != (void*)0), g_73))) , 0x9AEFA68B) | 0xC11601A9), 4)), p_19))) | l_42)))), p_19)) <= (*g_256)), (*g_256)));
                /* The statement above writes l_92 and reads g_8 and g_188 through g_256 and g_206.
                   Its division by p_19, which is 0 here, returns the dividend. This line returns
                   l_265[3], 4294967295. */
                return l_265[3];
            }
            (*l_288) = p_18;
            for (g_139 = 0; (g_139 <= 3); g_139 += 1)
            { 
                uint32_t l_289;
                l_289 = 1U;
                (*l_288) = (l_289 , &g_2);
                if (g_23)
                    break;
            }
        }
    }
    return p_19;
}



/* Returns p_33 unchanged; p_32 and p_34 do not affect the result. It copies each g_39 entry into
   g_44 in turn, then for 49 values of p_30 runs g_44 from 0 to 26. Each of those passes folds a
   computed 0/1 value into g_73 and l_74[1][1] and re-points l_45[1] at the local l_72. */
static int32_t  func_29(uint32_t  p_30, uint32_t  p_31, uint8_t  p_32, uint32_t  p_33, int32_t  p_34)
{ 
    int32_t *l_45[3];
    int32_t **l_46;
    int32_t **l_47;
    uint8_t l_74[4][2];
    uint16_t *l_77;
    uint16_t **l_76[1];
    uint16_t ***l_75;
    int i, j;
    l_46 = (void*)0;
    l_47 = &l_45[1];
    l_77 = &g_53[2][1];
    l_75 = &l_76[0];
    for (i = 0; i < 3; i++)
        l_45[i] = &g_2;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_74[i][j] = 5U;
    }
    for (i = 0; i < 1; i++)
        l_76[i] = &l_77;
    /* After four passes g_44 holds g_39[3] and p_31 is 4. */
    for (p_31 = 0; (p_31 <= 3); p_31 += 1)
    { 
        int32_t *l_43;
        int i;
        l_43 = &g_44;
        (*l_43) = g_39[p_31];
    }
    (*l_47) = l_45[1];
    for (p_30 = 0; (p_30 <= 48); p_30++)
    { 
        uint32_t l_65;
        int32_t l_72;
        l_65 = 0x61F6604C;
        l_72 = 0xF1C74F34;
        /* p_31 is reset to 0 and 0 >= 39 fails, so g_53[1][0] is not incremented and p_31 stays 0. */
        for (p_31 = 0; (p_31 >= 39); p_31++)
        { 
            int32_t l_52;
            l_52 = (-1);
            ++g_53[1][0];
        }
        /* g_44 leaves each outer pass at 27, having run 0 to 26. */
        for (g_44 = 0; (g_44 <= 26); ++g_44)
        { 
            uint32_t l_64[1][3];
            uint16_t ****l_78;
            uint16_t ****l_79;
            int i, j;
            l_78 = (void*)0;
            l_79 = &l_75;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_64[i][j] = 1U;
            }
            /* The shift 0x4125 >> 11 is 16677 >> 11 = 8, so the left term is p_33 % 8. The right
               side reduces to 0x5F9C: (l_65 | 3U) < g_44 is 0 for g_44 up to 26, so the multiply
               gives 0. Then 0 <= p_33 is 1, 1 << 7 is 128, 128 >> 15 is 0, and 0 ^ 0x5F9C is
               0x5F9C. For p_33 = 5, 5 ^ 0x5F9C = 0x5F99 <= l_65, so l_72 = 1 and bit 0 of g_73 is
               set. */
            l_74[1][1] ^= (g_73 |= (l_72 = (((safe_mod_func_int32_t_s_s(p_33, (safe_rshift_func_int16_t_s_u(0x4125, 11)))) ^ ((safe_mul_func_int16_t_s_s(l_64[0][2], l_65)) , (((safe_rshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(((safe_mul_func_int16_t_s_s(((l_65 | 3U) < g_44), g_53[2][2])) <= p_33), 7)), 15)) & 0x9C94D23A) ^ 0x5F9C))) <= l_65)));
            (*l_79) = l_75;
            (*l_47) = &l_72;
        }
    }
    return p_33;
}





/* Must run first: it sets every global, including the chains through which **g_205 reads g_188 and
   *g_256 reads g_8. */
static void kx_set_globals(void)
{
    g_2 = (-4);
    g_8 = 65535U;
    g_23 = 1U;
    g_39[0] = 0xD5D6;
    g_39[1] = 0xD5D6;
    g_39[2] = 0xD5D6;
    g_39[3] = 0xD5D6;
    g_41 = 1U;
    g_44 = (-1);
    g_53[0][0] = 65526U;
    g_53[0][1] = 65526U;
    g_53[0][2] = 65526U;
    g_53[0][3] = 65526U;
    g_53[1][0] = 65526U;
    g_53[1][1] = 65526U;
    g_53[1][2] = 65526U;
    g_53[1][3] = 65526U;
    g_53[2][0] = 65526U;
    g_53[2][1] = 65526U;
    g_53[2][2] = 65526U;
    g_53[2][3] = 65526U;
    g_53[3][0] = 65526U;
    g_53[3][1] = 65526U;
    g_53[3][2] = 65526U;
    g_53[3][3] = 65526U;
    g_73 = 1;
    g_97 = 0xC1AA;
    g_116 = &g_44;
    g_127 = 0x0D;
    g_134 = 0x3065BCB3;
    g_138[0] = 3;
    g_138[1] = 3;
    g_139 = 0x56;
    g_188 = 0;
    g_206 = &g_188;
    g_205 = &g_206;
    g_256 = &g_8;
    g_255 = &g_256;
    g_254[0] = &g_255;
    g_254[1] = &g_255;
}

/* Same fixed order as the other program: set globals, route output, build the table, run func_1,
   then fold the integer globals into the CRC. main drops func_1's return value. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    /* Arrays are folded one element at a time in index order, so element order affects the
       checksum. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_39[i], "g_39[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_53[i][j], "g_53[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_73, "g_73", print_hash_value);
    transparent_crc(g_97, "g_97", print_hash_value);
    transparent_crc(g_127, "g_127", print_hash_value);
    transparent_crc(g_134, "g_134", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_138[i], "g_138[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_139, "g_139", print_hash_value);
    transparent_crc(g_188, "g_188", print_hash_value);
    /* After func_1 the only globals changed from their starting values are g_2, now 5, and g_41,
       now 4294967287. The XOR applies the final CRC-32 complement. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
