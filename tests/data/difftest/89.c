/* csmith seed 89, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Waits for UDRE0 in UCSR0A to show the data register free, then writes c to UDR0; the 0 return
   tells stdio the write succeeded. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stream over kx_putc, installed as stdout by platform_main_begin. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
/* CRC state shared by crc32_byte and main: all ones after crc32_gentab, inverted by main before
   printing. */
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    /* Each entry is the byte value after eight right shifts, XOR-ing in 0xEDB88320 whenever the
       bit shifted out is 1; since 0 has no bits set, entry 0 stays 0. */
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
    /* The mask keeps 24 bits of the shifted state even where unsigned long is wider than 32 bits,
       so the state stays a 32-bit value. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Splits val into four bytes, least significant first; -1 converts to 0xFFFFFFFF and contributes
   four 0xFF bytes. */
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
    /* Turns on the USART transmitter and routes stdout to it before any output. */
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleeping, so the AVR run ends after the checksum line. */
    cli();
    sleep_mode();
#endif
}

/* Same overflow guard as the 32-bit add with 16-bit limits: 30000 + 3000 is refused because 30000
   > 32767 - 3000 = 29767, so 30000 is returned. */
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

/* A zero divisor or -32768 / -1 returns the dividend. */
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

/* For right 15 the limit 65535U >> 15 is 1, so any left above 1 comes back unshifted; func_2 hits
   this with 0x82E3. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* For right 12 the limit is 15, so 0x82E3 is returned unchanged in func_2. */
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

/* A zero divisor or -2147483648 % -1 returns si1; func_2 takes the zero case, so 0x82E3 % 0 gives
   0x82E3. */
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

/* Each sign pair is compared with a limit divided by one operand; the si1 != 0 test avoids
   dividing by zero, and a zero operand always falls through to the product. */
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

/* A negative left is returned unshifted, so no negative value is ever right-shifted; counts
   outside 0..15 also return left. */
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

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* 32-bit form of the subtraction guard: -2147483000 - 1000 is refused because -2147483000 <
   -2147483648 + 1000, so -2147483000 is returned. */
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

/* Negating -2147483648 would overflow, so it is returned unchanged; func_23 only negates a
   comparison result, 0 or 1. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* Start value 1; g_4 and p_3 point at it, and func_2 also uses it as its outer loop counter, so
   *p_3 reads that counter. */
static int32_t g_5;
/* Points at g_5 after kx_set_globals; func_23 retargets it into g_21, and g_224 holds its address. */
static int32_t *g_4;
/* Every element is 0, so each modulo or division by an element of g_6 takes the zero-divisor path
   and returns its dividend. */
static uint8_t g_6[2][4];
static int32_t g_7;
static int32_t g_8;
static int32_t g_11;
static int16_t g_18;
static int32_t g_21[3];
static int16_t g_50;
static uint32_t g_52;
static uint32_t g_59;
static uint16_t g_94;
static int16_t g_127;
static int32_t *g_137;
/* Holds &g_137, so a store through *g_136 retargets g_137, which func_1 dereferences right after. */
static int32_t **g_136;
static uint32_t g_153;
/* Holds &g_4, so **g_224 reads whatever g_4 points at. */
static int32_t **g_224;
static uint16_t g_256;
static uint32_t g_333;
static int16_t g_361[1][4];
static int32_t g_384[2];



static uint32_t  func_1(void);
static int32_t * func_2(int32_t * p_3);
static int32_t ** func_23(uint16_t  p_24, int16_t  p_25, uint16_t  p_26);
static uint16_t  func_27(uint32_t  p_28, int16_t * p_29, uint32_t  p_30);




static uint32_t  func_1(void)
{ 
    int32_t *l_420;
    /* func_2 receives g_4, that is &g_5, and returns *g_224, also &g_5, which is stored into g_137
       through g_136; g_8 is then ANDed with g_5. */
    l_420 = &g_8;
    (*g_136) = func_2(g_4);
    (*l_420) &= (*g_137);
    /* Returns g_384[0], which func_2 rewrote; main discards it. */
    return g_384[0];
}



static int32_t * func_2(int32_t * p_3)
{ 
    uint16_t l_22;
    int32_t l_44;
    int32_t l_48;
    uint8_t l_62;
    uint32_t **l_399;
    uint32_t ***l_398[4];
    uint32_t ****l_397;
    uint32_t l_400[4];
    int32_t *l_413;
    int i;
    l_22 = 2U;
    l_44 = 0x7DB40437;
    l_48 = 0xB05F6732;
    l_62 = 0U;
    l_399 = (void*)0;
    l_397 = &l_398[3];
    l_413 = &g_21[0];
    for (i = 0; i < 4; i++)
        l_398[i] = &l_399;
    for (i = 0; i < 4; i++)
        l_400[i] = 4294967295U;
    /* p_3 is &g_5, the loop counter itself: on the first pass *p_3 is 0 and the body runs, after
       g_5 += 1 it is 1 and the break below fires, so the body runs once with the start values from
       kx_set_globals. */
    for (g_5 = 0; (g_5 <= 1); g_5 += 1)
    { 
        uint8_t l_34;
        int32_t l_46;
        int32_t l_47;
        int32_t l_49;
        uint16_t l_63[2][4];
        uint16_t *l_417;
        uint16_t *l_418;
        uint16_t *l_419[4][4];
        int i, j;
        l_34 = 0U;
        l_46 = 0x9C1C50D5;
        l_47 = 0xC116104D;
        l_49 = 0x3E4F9F01;
        l_417 = &g_256;
        l_418 = (void*)0;
        l_419[0][0] = &g_94;
        l_419[0][1] = &l_22;
        l_419[0][2] = &l_22;
        l_419[0][3] = &g_94;
        l_419[1][0] = &l_22;
        l_419[1][1] = &g_94;
        l_419[1][2] = &l_22;
        l_419[1][3] = &l_22;
        l_419[2][0] = &g_94;
        l_419[2][1] = &g_94;
        l_419[2][2] = &l_63[0][2];
        l_419[2][3] = &g_94;
        l_419[3][0] = &g_94;
        l_419[3][1] = &l_22;
        l_419[3][2] = &l_22;
        l_419[3][3] = &g_94;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_63[i][j] = 7U;
        }
        if ((*p_3))
            break;
        /* g_7, g_8 and g_5 also index g_6: the row indexes stay in 0..1 and the column indexes g_8
           + 1 and g_5 + 1 in 1..2, all inside the 2 by 4 array. */
        for (g_7 = 0; (g_7 <= 1); g_7 += 1)
        { 
            uint8_t l_19;
            int32_t l_43;
            int32_t l_45;
            int16_t *l_64;
            int32_t *l_383;
            uint16_t *l_401;
            l_19 = 9U;
            l_43 = 0x01EF4FC6;
            l_45 = 0;
            l_64 = &g_50;
            l_383 = &g_384[0];
            l_401 = &l_63[0][2];
            /* l_22 is 2 and is never written, so the break at the end of the body leaves this loop
               after its first pass with g_8 still 1. */
            for (g_8 = 1; (g_8 >= 0); g_8 -= 1)
            { 
                int32_t *l_9;
                int32_t *l_10;
                int16_t *l_16;
                int16_t *l_17;
                int32_t *l_20;
                uint16_t *l_42[3][1];
                int16_t l_51;
                uint32_t *l_58;
                int32_t ***l_382;
                int i, j;
                l_9 = (void*)0;
                l_10 = &g_11;
                l_16 = (void*)0;
                l_17 = &g_18;
                l_20 = &g_21[0];
                l_51 = (-1);
                l_58 = &g_59;
                l_382 = &g_136;
                /* After l_42 is filled, g_11 is masked to its low bit; the following statement
                   stores 0x623B in g_18, whose modulo by a zero g_6 element returns 0x623B, and
                   ANDing with g_5 (0 here) gives 0, so the whole test reduces to 1 >= 9 and both
                   g_11 and g_21[0] become 0. */
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_42[i][j] = &l_22;
                }
                (*l_10) &= ((-1) & 1U);
                (*l_20) = (safe_add_func_int32_t_s_s((g_11 = ((((void*)0 != &g_11) , ((g_6[g_7][(g_8 + 1)] > (((safe_mod_func_int16_t_s_s(((*l_17) = 0x623B), g_6[g_5][(g_5 + 1)])) & (*g_4)) > 0xA14C5530)) <= 0xF5F4)) >= l_19)), g_6[0][0]));
                if (l_22)
                    break;
            }
            (*g_136) = (((*l_383) = (-1)) , ((((safe_div_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_s(((*l_401) = (safe_mod_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((((safe_div_func_int16_t_s_s(g_50, l_49)) != ((safe_mod_func_uint32_t_u_u(((((*l_383) = (l_19 >= l_46)) , (void*)0) != l_397), 1)) > 9)) , l_400[2]), l_49)), 1U))), 11)) , 65531U), 0xBDCC)) < g_59) ^ g_333) , (*g_136)));
            /* The statement above stores *g_136 back into itself through the comma operator, so
               g_137 keeps its value, but on the way g_384[0] is set to -1, then to l_19 >= l_46,
               and l_63[0][2] is written through l_401. Here l_19 restarts at 0, which fails the ==
               53 test, so this body is skipped. */
            for (l_19 = 0; (l_19 == 53); ++l_19)
            { 
                int32_t *l_404[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_404[i] = &g_21[0];
                g_21[0] |= l_63[0][2];
                if ((*p_3))
                    continue;
            }
            /* l_43 is a nonzero constant, so the continue is always taken; it is the body's last
               statement. */
            if (l_43)
                continue;
        }
        (*l_413) = (safe_lshift_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((safe_lshift_func_uint16_t_u_s((l_49 = ((*l_417) = (safe_add_func_uint16_t_u_u(((l_413 == (*g_224)) || (safe_div_func_int32_t_s_s(((g_6[1][1] , (!((g_6[1][3] , (l_63[0][0] ^ (*l_413))) && (*l_413)))) && (*l_413)), g_21[2]))), 0x82E3)))), 15)), (*l_413))), 12));
    }
    (*g_4) |= (*l_413);
    /* The outer pass ends by setting g_21[0]: l_413 differs from *g_224 (&g_5), so the ||
       evaluates a division giving 0, the add gives 0x82E3 for g_256 and l_49, and both shifts and
       the modulo by the still-zero g_21[0] keep it, so g_21[0] becomes 0x82E3; after the loop, g_5
       |= g_21[0] makes g_5 0x82E3. The returned *g_224 is g_4, still &g_5. */
    return (*g_224);
}



static int32_t ** func_23(uint16_t  p_24, int16_t  p_25, uint16_t  p_26)
{ 
    int32_t l_82;
    int32_t *l_83;
    int32_t l_95;
    int32_t *l_134;
    int32_t **l_133;
    int32_t l_211;
    uint16_t l_212;
    int32_t l_250;
    int32_t l_251;
    int32_t l_252;
    int32_t l_253;
    int32_t l_254;
    int32_t l_255[2];
    uint32_t l_259;
    uint32_t l_262;
    int32_t l_271;
    uint32_t l_315;
    int16_t *l_337;
    int i;
    l_82 = 0;
    l_83 = &g_21[1];
    l_95 = (-3);
    l_134 = (void*)0;
    l_133 = &l_134;
    l_211 = 4;
    l_212 = 0xCE69;
    l_250 = 0xADEBA3FE;
    l_251 = 0x90F1C1E6;
    l_252 = 0x696682BC;
    l_253 = 0;
    l_254 = 0xC06754C7;
    l_259 = 7U;
    l_262 = 2U;
    l_271 = 0x9C9E9391;
    l_315 = 4294967286U;
    l_337 = &g_18;
    for (i = 0; i < 2; i++)
        l_255[i] = 0x4CAE694B;
/* Target of the goto in the g_59 loop, so g_21[1] is recomputed and the g_11 loop restarts from 2.
   The comma operator yields l_82, which is 0, so 1 & 0 is 0 and g_21[1] gets the value of g_5 ==
   0. */
lbl_86:
    (*l_83) = (((0x0970 >= 0x0045) & (((safe_sub_func_uint16_t_u_u(((g_8 && ((void*)0 == &g_7)) , 0U), l_82)) > l_82) , l_82)) == g_5);
    /* g_11 counts 2, 1, 0, exactly the valid indexes of g_21 used below. */
    for (g_11 = 2; (g_11 >= 0); g_11 -= 1)
    { 
        int32_t l_85[1][1];
        int32_t **l_87[3];
        uint16_t *l_92;
        uint16_t *l_93[2];
        int16_t *l_105;
        int16_t *l_106;
        int i, j;
        l_92 = (void*)0;
        l_105 = (void*)0;
        l_106 = &g_18;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_85[i][j] = 0x447BFCA4;
        }
        for (i = 0; i < 3; i++)
            l_87[i] = &g_4;
        for (i = 0; i < 2; i++)
            l_93[i] = &g_94;
        /* Each pass stores 6 in l_85[0][0] and g_21[1]; the pass ends early when g_21[g_59] is
           nonzero, and otherwise a nonzero g_5 jumps back to lbl_86. */
        for (g_59 = 0; (g_59 <= 2); g_59 += 1)
        { 
            int32_t *l_84[4];
            int i;
            for (i = 0; i < 4; i++)
                l_84[i] = &l_82;
            l_85[0][0] = ((*l_83) = 6);
            if (g_21[g_59])
                continue;
            if (g_5)
                goto lbl_86;
        }
        /* From here g_4 points into g_21 instead of at g_5, so later reads through g_4 or **g_224
           see that element. */
        g_4 = &g_21[g_11];
        (*g_4) = (safe_add_func_int32_t_s_s((p_26 || (safe_mul_func_uint16_t_u_u((++p_26), ((safe_mod_func_int32_t_s_s((((safe_mod_func_uint32_t_u_u((~((((*l_106) = ((*g_4) , g_6[1][1])) ^ p_24) | (0xD0AF != 0x72F3))), 0xBCF61366)) <= (*l_83)) , 1), (*g_4))) >= 1U)))), 0xDA633836));
        /* In the statement above, || stops when p_26 is nonzero, so ++p_26 runs only when p_26 was
           0; the same statement copies g_6[1][1] into g_18. */
        if ((*g_4))
            continue;
    }
    /* The inner ((..., &l_82) != &l_82) is always 0, so the ~ applies to 0xC586; the <= then
       yields 0 or 1, which is always below 2U, so this first branch is taken whatever g_21[1]
       holds. */
    if ((((*l_83) <= (~(((((safe_mod_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((0x3D3DD4AC < (l_83 != &g_59)), (&g_94 == (void*)0))), g_21[2])) , g_21[0]) , &l_82) != &l_82) ^ 0xC586))) < 2U))
    { 
        uint32_t *l_128;
        int32_t l_169;
        int32_t l_195;
        uint32_t *l_202;
        uint32_t **l_201[1];
        uint32_t *** l_200;
        int16_t l_229[2][2];
        int32_t l_230;
        int32_t *l_244;
        int i, j;
        l_128 = &g_59;
        l_169 = (-1);
        l_195 = 0x49BA733C;
        l_202 = &g_153;
        l_200 = &l_201[0];
        l_229[0][0] = 0x3C42;
        l_229[0][1] = 0x3C42;
        l_229[1][0] = 0x3C42;
        l_229[1][1] = 0x3C42;
        l_230 = 0x3B4F5F1F;
        l_244 = &l_169;
        for (i = 0; i < 1; i++)
            l_201[i] = &l_202;
        if (p_25)
        { 
            uint16_t *l_125;
            uint16_t *l_126;
            int32_t *l_132;
            int32_t **l_131;
            int32_t **l_135[4];
            int32_t *l_154;
            int32_t *l_155;
            int16_t *l_159;
            int i;
            l_125 = (void*)0;
            l_126 = &g_94;
            l_132 = (void*)0;
            l_131 = &l_132;
            l_135[0] = &l_134;
            l_135[1] = &l_134;
            l_135[2] = &l_134;
            l_135[3] = &l_134;
            l_154 = &l_82;
            l_155 = &g_11;
            l_159 = &g_18;
            /* 65530U is nonzero, so || skips the division and its stores to g_127 and g_94; the
               test reduces to &g_21[1] != &g_59, which holds, so this path returns g_136 at once. */
            if ((l_83 != ((65530U || (safe_div_func_int32_t_s_s((safe_add_func_uint16_t_u_u((g_127 = (((*l_126) = (safe_mod_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((((!(safe_sub_func_int32_t_s_s(p_24, (safe_mod_func_uint32_t_u_u(0x0C50EEEE, (g_11 , p_24)))))) == 65529U) == p_24), g_21[2])), 0x1C8C))) , p_26)), p_25)), (*g_4)))) , l_128)))
            { 
                int32_t *l_130;
                int32_t **l_129[4][4];
                int i, j;
                l_130 = &l_82;
                l_129[0][0] = &l_130;
                l_129[0][1] = &l_130;
                l_129[0][2] = &l_130;
                l_129[0][3] = &l_130;
                l_129[1][0] = &l_130;
                l_129[1][1] = &l_130;
                l_129[1][2] = &l_130;
                l_129[1][3] = &l_130;
                l_129[2][0] = &l_130;
                l_129[2][1] = &l_130;
                l_129[2][2] = &l_130;
                l_129[2][3] = &l_130;
                l_129[3][0] = &l_130;
                l_129[3][1] = &l_130;
                l_129[3][2] = &l_130;
                l_129[3][3] = &l_130;
                return g_136;
            }
            else
            { 
                /* This branch points g_137 at g_59 through g_136, writes the shift-by-0 result of
                   p_24 into g_21[1], and clears l_134 through l_133; the negation helper receives
                   1, since &g_4 != &l_83. */
                int32_t ***l_144;
                int32_t **l_146;
                int32_t ***l_145;
                l_144 = (void*)0;
                l_146 = &g_4;
                l_145 = &l_146;
                (*g_136) = l_128;
                (*l_83) = (safe_lshift_func_int16_t_s_u(p_24, 0));
                (*l_133) = ((!((safe_add_func_uint16_t_u_u(((safe_unary_minus_func_int32_t_s((((*l_145) = &g_4) != &l_83))) , (safe_mul_func_int16_t_s_s((safe_add_func_uint16_t_u_u((((((((*l_128) ^= p_24) < ((g_153 = (g_11 > ((safe_sub_func_uint16_t_u_u(((*l_126) ^= 0x6C4F), p_24)) < 0x5772CEC7))) , p_26)) , 3) , 0x98911890) , 65528U) && p_24), g_5)), p_25))), (*l_83))) && (**l_146))) , (void*)0);
            }
            /* If *g_4 is 0 the && skips storing 0xF0983E45 in g_21[1] and l_82; either way the
               comma then copies g_21[1] into g_11. &g_136 and &l_135[0] are different objects, so
               g_18 is XORed with (0 > g_127). */
            if ((((*l_155) = (((*g_4) && ((*l_154) = ((*l_83) = 0xF0983E45))) , (*l_83))) | (~((safe_rshift_func_int16_t_s_s(((*l_159) ^= ((&g_136 == &l_135[0]) > g_127)), p_24)) , p_24))))
            { 
                /* The following statement sets l_82 to the wrapped difference of 0xEDEB9ED2 +
                   0xA5AB319E and g_11; the comma makes g_11 the subtrahend. */
                uint16_t *l_168;
                l_168 = &g_94;
                (*l_154) = (safe_sub_func_uint32_t_u_u((safe_add_func_uint32_t_u_u(0xEDEB9ED2, 0xA5AB319E)), ((safe_sub_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s(0xCDEB, 7)), ((l_168 == (l_169 , (void*)0)) < l_169))) , (*l_155))));
            }
            else
            { 
                int16_t *l_172[3][1];
                int i, j;
                /* The statement after this loop compares &g_153 with a comma expression that ends
                   in &g_153, so l_82 becomes 1. */
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_172[i][j] = &g_50;
                }
                (*l_154) = (&g_153 == ((&g_4 != ((((*l_154) ^ (safe_mod_func_uint16_t_u_u(((g_21[0] , &p_25) != l_172[2][0]), 1))) == p_24) , (void*)0)) , &g_153));
            }
        }
        else
        { 
            uint16_t *l_175[2][2];
            uint32_t *l_193;
            int32_t l_198[2][1];
            int16_t *l_213;
            uint32_t l_231;
            int32_t l_243;
            uint16_t l_245;
            int32_t **l_246[4][1];
            int i, j;
            l_175[0][0] = &g_94;
            l_175[0][1] = &g_94;
            l_175[1][0] = &g_94;
            l_175[1][1] = &g_94;
            l_193 = &g_153;
            l_213 = &g_50;
            l_231 = 0x22DF4C28;
            l_243 = (-8);
            l_245 = 65527U;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_198[i][j] = 0x2D4355F6;
            }
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_246[i][j] = &l_134;
            }
            /* l_82 starts at -21, so the test -21 > 17 fails at once and this body is skipped. */
            for (l_82 = (-21); (l_82 > 17); ++l_82)
            { 
                uint32_t **l_194;
                int16_t *l_196;
                int32_t l_197;
                int32_t *l_199;
                uint32_t ***l_204;
                uint32_t ****l_203;
                l_194 = &l_128;
                l_196 = &g_127;
                l_197 = 0xDA2BACBE;
                l_199 = &g_11;
                l_204 = &l_201[0];
                l_203 = &l_204;
                (*l_133) = (void*)0;
                (*l_199) ^= (l_175[0][0] == ((((p_24 , (safe_mod_func_uint32_t_u_u((safe_div_func_int32_t_s_s((safe_add_func_int16_t_s_s(((((l_198[1][0] = ((0x61E0 != (safe_mul_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(((safe_mod_func_uint16_t_u_u((!((g_94--) , ((*l_196) = ((((l_193 != ((*l_194) = l_83)) | p_24) || 0) , l_195)))), 3)) , 65533U), 11)), p_26)) ^ 0U), l_197))) >= 0x83D22D4E)) , g_21[1]) <= p_25) != 0x3B35), l_197)), 0xC1B64A91)), 0x5693BE22))) | 0xF446B025) >= 0xAC2ACA09) , &p_26));
                (*l_203) = l_200;
            }
            /* The test writes p_26 into g_50 through l_213. */
            if (((safe_mul_func_int16_t_s_s((((l_193 != ((safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((l_211 < l_212), 1)), 3)) , l_193)) == ((*l_213) = p_26)) != 8U), l_198[1][0])) > p_24))
            { 
                int32_t **l_223;
                int32_t ***l_222[2][2];
                int16_t *l_242;
                int i, j;
                l_223 = (void*)0;
                l_242 = &l_229[0][1];
                /* The next statement sets g_50 from g_7 and resets g_224 to &g_4; since that
                   comparison with null is 0, the && skips the division after it. */
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_222[i][j] = &l_223;
                }
                (*g_136) = ((((safe_rshift_func_int16_t_s_u(g_7, 2)) == (safe_mod_func_int16_t_s_s(((((safe_lshift_func_int16_t_s_u(((*l_213) = (safe_lshift_func_int16_t_s_s(g_7, 0))), (((g_224 = &g_4) == (void*)0) && (safe_div_func_uint16_t_u_u(((((safe_mod_func_uint32_t_u_u(0x752563AE, 0xB03CE56E)) , &l_133) == &g_224) , g_8), 4U))))) , g_21[2]) <= l_229[0][1]) ^ 0xAC7B), p_26))) , l_230) , &l_198[0][0]);
                l_231++;
                /* l_244 receives *g_224, that is g_4, and is compared with *g_136; g_21[1] gets
                   that result XOR g_6[0][2], and l_245 whether it is at most 0x3F213AF9. g_50 and
                   l_229[0][1] are rewritten on the way. */
                l_245 = (((*l_83) = ((l_230 && ((l_244 = (((safe_mod_func_int16_t_s_s(((*l_242) = (g_52 ^ (safe_sub_func_uint32_t_u_u((safe_mul_func_int16_t_s_s(((((((safe_rshift_func_int16_t_s_s(((*l_213) &= p_25), 6)) , &l_223) == (void*)0) || p_24) || l_229[0][0]) >= l_229[0][1]), p_26)), 0x5100AA5B)))), p_26)) & l_243) , (*g_224))) == (*g_136))) ^ g_6[0][2])) <= 0x3F213AF9);
            }
            else
            { 
                /* Returned when the test fails, like every other exit of this function except the
                   early return of g_136. */
                return &g_137;
            }
        }
    }
    else
    { 
        int32_t *l_247;
        int32_t *l_248;
        int32_t *l_249[4];
        int32_t * *l_377;
        int32_t * **l_376;
        int32_t * ** *l_375;
        int i;
        l_247 = &g_11;
        l_248 = &l_82;
        l_377 = &l_83;
        l_376 = &l_377;
        l_375 = &l_376;
        for (i = 0; i < 4; i++)
            l_249[i] = &g_21[0];
        /* Each entry to this branch bumps g_256, which is checksummed, and the locals l_259 and
           l_262. */
        g_256++;
        ++l_259;
        ++l_262;
        if (p_24)
        { 
            int32_t l_270;
            int32_t l_272;
            int32_t l_273;
            int32_t **l_281;
            l_270 = 0;
            l_272 = 4;
            l_273 = 1;
            l_281 = &l_83;
            /* l_252 runs from -23 up to 17, 41 passes, each rewriting g_11; the continue on p_25
               is the last statement and changes nothing. */
            for (l_252 = (-23); (l_252 < 18); ++l_252)
            { 
                int32_t l_267;
                int32_t l_268[3];
                int32_t l_269[2];
                uint8_t l_274[3];
                int i;
                l_267 = (-2);
                for (i = 0; i < 3; i++)
                    l_268[i] = (-10);
                for (i = 0; i < 2; i++)
                    l_269[i] = 1;
                for (i = 0; i < 3; i++)
                    l_274[i] = 0U;
                l_274[0]--;
                (*l_247) = (((void*)0 != &g_4) <= ((safe_add_func_int32_t_s_s(((*l_248) != p_26), (((((void*)0 != &g_127) != (-1)) | (*l_83)) <= (-10)))) == (*g_137)));
                if (p_25)
                    continue;
            }
            /* When g_137's target is nonzero, l_82 is set to 0x2B2D5520 and the function returns
               at once, skipping the update after this if. */
            if ((*g_137))
            { 
                int32_t **l_279;
                int32_t ***l_280[2][2];
                int i, j;
                l_279 = &l_249[1];
                l_280[0][0] = &l_279;
                l_280[0][1] = &l_279;
                l_280[1][0] = &l_279;
                l_280[1][1] = &l_279;
                (*g_136) = &l_272;
                (*l_248) = 0x2B2D5520;
                l_281 = l_279;
                return &g_137;
            }
            else
            { 
                int32_t l_294[4][1];
                uint32_t *l_295;
                int32_t l_296;
                int16_t *l_300;
                int16_t **l_299;
                int16_t *l_302[2][1];
                int16_t **l_301;
                uint32_t **l_307;
                uint32_t **l_308;
                int32_t ***l_317;
                int32_t ****l_316;
                int i, j;
                l_294[0][0] = 8;
                l_294[1][0] = 0x4BA816AA;
                l_294[2][0] = 8;
                l_294[3][0] = 0x4BA816AA;
                l_295 = &g_153;
                l_296 = (-1);
                l_300 = &g_50;
                l_299 = &l_300;
                l_301 = &l_302[0][0];
                l_307 = (void*)0;
                l_308 = &l_295;
                l_317 = &l_281;
                l_316 = &l_317;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_302[i][j] = &g_50;
                }
                /* l_281 is still &l_83 here, so **l_281 reads g_21[1]; along the way g_153 is
                   XORed with l_294[3][0] and l_82 takes the shifted value. */
                l_296 |= ((~(**l_281)) <= (safe_div_func_int32_t_s_s(((*l_248) = (safe_lshift_func_int16_t_s_s(((safe_rshift_func_int16_t_s_u(g_6[0][1], 2)) ^ ((safe_unary_minus_func_int32_t_s((p_25 || p_24))) <= (((safe_mod_func_uint32_t_u_u(((safe_lshift_func_uint16_t_u_s((((((*l_295) ^= l_294[3][0]) || 5U) >= p_26) , (**l_281)), g_256)) != g_21[0]), (-8))) > g_94) >= p_26))), p_24))), g_18)));
                (*l_83) ^= (safe_mul_func_uint16_t_u_u((((*l_301) = ((*l_299) = &p_25)) == &p_25), g_11));
                (*l_247) ^= (safe_div_func_uint16_t_u_u(((&g_136 == ((*l_316) = ((p_24 && (safe_mod_func_uint32_t_u_u(((((&g_153 == ((*l_308) = &g_153)) == (safe_mul_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((p_25 >= 0x0DBA), g_52)), p_25)) ^ 1U), (*l_83)))) >= 0x3253305D) > g_18), l_315))) , (void*)0))) < p_24), p_24));
            }
            (*l_248) ^= ((safe_lshift_func_int16_t_s_u(0x2F06, ((p_26 == ((**g_224) & (**l_281))) != (((p_24 , (-10)) , (**l_281)) | g_153)))) == p_25);
        }
        else
        { 
            int32_t *l_320;
            int32_t ***l_332;
            int32_t ****l_331;
            int16_t **l_338;
            int16_t **l_339[3][3];
            uint32_t *l_348;
            uint32_t *l_349[4][3];
            uint32_t *l_350[1];
            uint16_t *l_351;
            int i, j;
            l_320 = (void*)0;
            l_332 = (void*)0;
            l_331 = &l_332;
            l_338 = (void*)0;
            l_339[0][0] = &l_337;
            l_339[0][1] = &l_337;
            l_339[0][2] = &l_337;
            l_339[1][0] = &l_337;
            l_339[1][1] = &l_337;
            l_339[1][2] = &l_337;
            l_339[2][0] = &l_337;
            l_339[2][1] = &l_337;
            l_339[2][2] = &l_337;
            l_348 = (void*)0;
            l_349[0][0] = &g_333;
            l_349[0][1] = &l_262;
            l_349[0][2] = &g_333;
            l_349[1][0] = &g_52;
            l_349[1][1] = &l_262;
            l_349[1][2] = (void*)0;
            l_349[2][0] = &g_52;
            l_349[2][1] = &g_52;
            l_349[2][2] = &l_262;
            l_349[3][0] = &g_333;
            l_349[3][1] = &l_262;
            l_349[3][2] = &l_262;
            l_351 = &l_212;
            for (i = 0; i < 1; i++)
                l_350[i] = &l_315;
            /* With p_24 nonzero, g_137 takes g_4 through g_224 and l_134 copies it; otherwise
               g_21[1] receives a computed value. */
            if (p_24)
            { 
                l_320 = (*l_133);
                (*g_136) = (*g_224);
                (*l_133) = (*g_136);
            }
            else
            { 
                int32_t l_334;
                l_334 = (-8);
                (*l_83) = ((safe_div_func_int16_t_s_s((((safe_mul_func_int16_t_s_s((p_25 , ((((safe_sub_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u((safe_mod_func_int16_t_s_s((g_11 < (((void*)0 != l_331) ^ (((((g_333 && g_52) || 0) | p_24) <= p_24) == (-1)))), p_25)), g_5)), (-9))) != p_24) == l_334) && g_50)), g_333)) && 4) , g_256), (-5))) , l_334);
            }
            /* The comma makes p_25 alone decide the branch; before that the test writes l_212,
               g_52 and g_59, and l_337 = l_337 leaves it at &g_18. */
            if (((safe_lshift_func_uint16_t_u_u(((l_337 = l_337) != (void*)0), ((*l_351) = (((safe_div_func_int16_t_s_s((safe_mod_func_int32_t_s_s((p_25 && (g_59 &= (safe_rshift_func_int16_t_s_u((g_21[0] ^ ((((g_52 = ((safe_add_func_int16_t_s_s((((void*)0 != &l_332) == (*g_137)), p_26)) && g_153)) , p_25) <= 0x340E) < g_8)), g_50)))), (**g_136))), 65533U)) , 1) & p_25)))) , p_25))
            { 
                uint32_t l_354[1];
                int16_t *l_360[2][2];
                int16_t **l_359;
                int i, j;
                l_354[0] = 0x66A2F2B0;
                l_360[0][0] = &g_361[0][2];
                l_360[0][1] = &g_361[0][2];
                l_360[1][0] = &g_361[0][2];
                l_360[1][1] = &g_361[0][2];
                /* l_359 points at l_360[1][0]; the next statement retargets that element at p_25
                   while XORing into l_212, and stores into g_11. */
                l_359 = &l_360[1][0];
                (*l_247) = ((safe_div_func_int16_t_s_s(((l_354[0] >= (safe_lshift_func_uint16_t_u_u(((*l_351) ^= ((*l_83) < (safe_sub_func_uint32_t_u_u(g_11, ((((*l_359) = &p_25) != (void*)0) >= 0U))))), 9))) & g_361[0][3]), 0x5917)) , p_24);
                (*l_248) |= (safe_rshift_func_uint16_t_u_u(((**g_136) & 4294967294U), 3));
                (*l_248) |= (((*l_247) |= p_25) , (*g_4));
            }
            else
            { 
                int16_t l_366[3];
                int i;
                /* This branch ends by copying the value g_137 points at into l_82. */
                for (i = 0; i < 3; i++)
                    l_366[i] = (-1);
                (*l_247) ^= (safe_add_func_int32_t_s_s(((l_366[1] >= (safe_rshift_func_uint16_t_u_s(((safe_div_func_int32_t_s_s(((((((void*)0 != &g_333) < (safe_mod_func_uint16_t_u_u(g_52, (safe_mul_func_int16_t_s_s(p_26, p_24))))) <= l_366[1]) , l_375) == (void*)0), (-4))) <= g_6[0][0]), 4))) , p_25), (*l_83)));
                (**l_377) = (g_361[0][1] , (0x3E94 && ((0xCDE2 >= ((*l_376) == (void*)0)) && (**g_224))));
                (*l_248) = (*g_137);
            }
        }
    }
    /* l_250 is set to 19, so the != 19 test fails at once and the body is skipped; control reaches
       the final return of &g_137. */
    for (l_250 = 19; (l_250 != 19); l_250 = safe_add_func_uint32_t_u_u(l_250, 7))
    { 
        (*l_83) &= p_24;
        for (g_52 = 7; (g_52 <= 20); ++g_52)
        { 
            return &g_137;
        }
    }
    return &g_137;
}



/* Only sets its locals and increments l_77; the result is p_30 unchanged, and no global is
   written. */
static uint16_t  func_27(uint32_t  p_28, int16_t * p_29, uint32_t  p_30)
{ 
    int32_t *l_65;
    int32_t *l_66;
    int32_t *l_67;
    int32_t *l_68;
    int32_t *l_69;
    int32_t *l_70;
    int32_t *l_71;
    int32_t *l_72;
    int32_t *l_73;
    int32_t *l_74;
    int32_t *l_75;
    int32_t *l_76[4];
    uint8_t l_77;
    int i;
    l_65 = (void*)0;
    l_66 = (void*)0;
    l_67 = &g_21[0];
    l_68 = &g_11;
    l_69 = (void*)0;
    l_70 = &g_11;
    l_71 = &g_11;
    l_72 = &g_21[1];
    l_73 = &g_21[0];
    l_74 = &g_11;
    l_75 = (void*)0;
    l_76[0] = &g_21[2];
    l_76[1] = &g_21[2];
    l_76[2] = &g_21[2];
    l_76[3] = &g_21[2];
    l_77 = 0xFA;
    l_77++;
    return p_30;
}





/* Gives each global its start value; the chains g_4 to g_5, g_136 to g_137 to g_11 and g_224 to
   g_4 are what func_1 and func_2 dereference, so this must run before func_1. */
static void kx_set_globals(void)
{
    g_5 = 1;
    g_4 = &g_5;
    g_6[0][0] = 0U;
    g_6[0][1] = 0U;
    g_6[0][2] = 0U;
    g_6[0][3] = 0U;
    g_6[1][0] = 0U;
    g_6[1][1] = 0U;
    g_6[1][2] = 0U;
    g_6[1][3] = 0U;
    g_7 = 0x9BA07E4F;
    g_8 = 1;
    g_11 = 7;
    g_18 = (-4);
    g_21[0] = 0x9DA97273;
    g_21[1] = 0x9DA97273;
    g_21[2] = 0x9DA97273;
    g_50 = 0x9523;
    g_52 = 4294967286U;
    g_59 = 0x007DFDCB;
    g_94 = 0xFEE6;
    g_127 = (-1);
    g_137 = &g_11;
    g_136 = &g_137;
    g_153 = 4294967293U;
    g_224 = &g_4;
    g_256 = 65535U;
    g_333 = 0U;
    g_361[0][0] = (-1);
    g_361[0][1] = (-1);
    g_361[0][2] = (-1);
    g_361[0][3] = (-1);
    g_384[0] = 0x1B029D42;
    g_384[1] = 0x1B029D42;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* crc32_gentab must come before the first transparent_crc, and func_1 must finish before
       hashing so the checksum includes its writes. */
    crc32_gentab();
    func_1();
    /* Non-pointer globals are hashed in declaration order, arrays row by row; reordering these
       calls changes the printed checksum. */
    transparent_crc(g_5, "g_5", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_6[i][j], "g_6[i][j]", print_hash_value);
            /* print_hash_value is 0, so these index lines never print. */
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_21[i], "g_21[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_59, "g_59", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_127, "g_127", print_hash_value);
    transparent_crc(g_153, "g_153", print_hash_value);
    transparent_crc(g_256, "g_256", print_hash_value);
    transparent_crc(g_333, "g_333", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_361[i][j], "g_361[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_384[i], "g_384[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    /* Inverting the state gives the finished CRC-32 value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
