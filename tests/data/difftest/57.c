/* csmith seed 57, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Polls UDRE0 until the transmit buffer is free, then sends the character; the stream argument is
   not read. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR, the fixed-width names are declared on char, int and long, so their widths are the
   host's. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* The table must be built before transparent_crc runs; this call also resets the running state. */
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

/* The low byte of state XOR b selects the entry that is XORed into the state shifted right by 8. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value's bytes lowest first; the name and flag arguments are not read. */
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

/* Prints the checksum in hex; on AVR it then parks the core in sleep with interrupts cleared. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* A sum outside [-32768, 32767] returns si1 instead: 20000 + 20000 meets 20000 > 12767 and yields
   20000. */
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

/* Unsigned addition needs no guard; the promoted sum is converted to uint16_t on return. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or INT16_MIN / -1, returns si1. Otherwise division truncates toward zero, so -7
   / 2 is -3. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Same guard at 32 bits; INT32_MIN is spelled -2147483647L-1L because 2147483648 does not fit in a
   long. */
int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 / si2;
}

/* A zero divisor returns si1 unchanged. */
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

/* A negative left, or a count outside 0..15, returns left. Any left above 32767 >> right would
   overflow and also comes back unchanged: with right = 7 the limit is 255, so 300 is returned as
   is and 200 becomes 25600. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Same range test as the unsigned-count version, plus a check for negative counts. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* The count is unsigned, so only the upper bound needs testing. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Modulo by zero, or INT16_MIN % -1, returns si1; otherwise the sign follows si1. */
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

/* A zero divisor returns si1; otherwise 10 % 3 gives 1. */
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

/* Compares each operand with the limit divided by the other, by sign case, so an overflowing
   product is never formed. For example, 300 * 200 has 300 > 32767 / 200 = 163 and returns 300. A
   zero si1 passes every test and yields 0. */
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

/* Both operands are taken as unsigned int, so the product wraps in unsigned arithmetic before it
   is converted back. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left, or a count outside 0..15, returns left unchanged. */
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

/* Unsigned count, so only counts of 16 or more are rejected. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* The guard depends on si2's sign. For example, 2147483647 - (-1) meets 2147483647 > 2147483647 +
   (-1) and returns 2147483647. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unsigned subtraction wraps and needs no guard: 0 - 1 is converted to uint16_t on return. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* INT32_MIN has no positive counterpart, so it comes back unchanged; -5 becomes 5. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* Globals changed by the func_ functions and hashed by main. kx_set_globals gives each its
   starting value at run time. */
static uint16_t g_13;
static uint32_t g_16;
static int32_t g_36;
static int32_t g_49;
/* Starts pointing at g_36 (-1). Many writes go through *g_52, so the object they reach depends on
   where g_52 was last re-pointed. */
static int32_t *g_52;
static uint16_t g_56;
static uint8_t g_66;
static int16_t g_71;
static uint8_t g_72[2];
static uint32_t g_95;
static uint32_t g_99;
static uint32_t **g_115;
static uint16_t g_142;
static int32_t g_146;
static int32_t g_147;
static uint32_t g_149;
static uint32_t *g_188[4][1];
/* Starts pointing at g_188[2][0], which is itself null. */
static uint32_t **g_187;
static int16_t g_202[3];
static uint16_t g_224;
static uint8_t g_228;
static int32_t *g_235;
static int32_t **g_234;
static int32_t g_275;
static uint16_t g_291[1];
/* g_328 points at g_202[2], g_327 at g_328, and both g_326 entries at g_327, so a write through
   **g_327 lands in g_202[2]. */
static int16_t *g_328;
static int16_t **g_327;
static int16_t ***g_326[2];
static int16_t g_330[2][1];
static uint8_t g_332[2][2];
static int32_t g_366;
static int16_t g_367;
static uint32_t g_368;
static uint32_t g_380;
static int32_t g_395;
static uint16_t g_396;
static uint8_t g_451;
static int32_t g_493;
static int16_t g_498;
static int32_t g_499;
static int32_t g_500;
static uint16_t g_501;



static uint32_t  func_1(void);
static uint32_t  func_7(uint32_t  p_8, int32_t  p_9, uint8_t  p_10, uint8_t  p_11, uint8_t  p_12);
static int32_t  func_21(int16_t  p_22);
static uint16_t  func_23(int32_t  p_24, int32_t  p_25, uint32_t  p_26, int32_t  p_27, uint32_t  p_28);




static uint32_t  func_1(void)
{ 
    int16_t l_4[4];
    int32_t *l_561;
    int32_t *l_562[1];
    uint32_t l_566;
    uint16_t l_571[3][1];
    int i, j;
    l_561 = (void*)0;
    l_566 = 4294967288U;
    for (i = 0; i < 4; i++)
        l_4[i] = (-1);
    for (i = 0; i < 1; i++)
        l_562[i] = &g_499;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_571[i][j] = 0xDD6E;
    }
    /* Runs func_7 and g_16++ for their effects. Since l_4[2] is -1, (-1 | x) & -1 is -1 whatever
       func_7 returns, and safe_mod(-1, -1) is 0, so g_147 becomes 0 and g_16 goes from 1 to 2.
       func_7 receives p_8 = 0 (65535 < 0x5FE4 is false), p_10 = p_11 = 255 (-1 as uint8_t) and
       p_12 = 255 (65535 truncated). */
    g_147 = ((safe_mod_func_int16_t_s_s(((l_4[2] | ((safe_mod_func_uint16_t_u_u((0U <= func_7((g_13 < 0x5FE4), ((safe_add_func_uint16_t_u_u((g_16++), (((g_13 | 0xCCB9) , l_4[2]) >= l_4[3]))) , 0x7289FFF1), l_4[0], l_4[0], g_13)), l_4[3])) & l_4[2])) & l_4[2]), l_4[2])) & 0xB8F7BD5F);
    /* 19 == 50 is false, so the body is skipped and g_142 is left at 19. */
    for (g_142 = 19; (g_142 == 50); g_142++)
    { 
        int32_t *l_565[1];
        int i;
        for (i = 0; i < 1; i++)
            l_565[i] = &g_500;
        g_52 = l_565[0];
    }
    ++l_566;
    /* g_498 is -7, +(~3) is -4 and the comma yields -7. -4 != -7 is 1 and -7 < 1 is 1, so g_146
       goes from 0 to 1 and g_395 = 0xA2EC2ADC & 1 = 0. */
    g_395 &= (g_146 |= (g_498 < ((+(~3)) != (g_275 , (-7)))));
    /* Returns 0xDD6E; main discards it. */
    return l_571[2][0];
}



static uint32_t  func_7(uint32_t  p_8, int32_t  p_9, uint8_t  p_10, uint8_t  p_11, uint8_t  p_12)
{ 
    uint32_t l_478;
    int32_t l_495[4];
    int32_t l_526[4];
    uint32_t l_527;
    uint32_t ***l_531;
    uint32_t ****l_530;
    int32_t ***l_539[1];
    int32_t ****l_538;
    int32_t *****l_537;
    int32_t l_552;
    int i;
    l_478 = 0x0ED32296;
    l_495[0] = (-1);
    l_495[1] = (-1);
    l_495[2] = (-1);
    l_495[3] = (-1);
    l_526[0] = (-1);
    l_526[1] = (-1);
    l_526[2] = (-1);
    l_526[3] = (-1);
    l_527 = 0xD2363908;
    l_531 = (void*)0;
    l_530 = &l_531;
    l_538 = &l_539[0];
    l_537 = &l_538;
    l_552 = 2;
    for (i = 0; i < 1; i++)
        l_539[i] = &g_234;
    /* g_13 counts 0 through 52 and stops at 53, whatever it held before. The body only sets
       locals. */
    for (g_13 = 0; (g_13 != 53); ++g_13)
    { 
        int32_t l_476;
        int32_t l_477[1];
        uint32_t l_491;
        uint32_t ****l_533;
        int i;
        l_476 = 0xBD102BE6;
        l_491 = 0x4F34848B;
        l_533 = &l_531;
        for (i = 0; i < 1; i++)
            l_477[i] = 0x2F600C7A;
    }
    /* Both branches fall through to return p_10, so this loop returns on its first pass with g_149
       = 0. */
    for (g_149 = 0; (g_149 < 34); ++g_149)
    { 
        uint32_t l_554;
        l_554 = 8U;
        /* With the starting values g_52 names g_36 = -1, so the then branch is taken. */
        if ((*g_52))
        { 
            int32_t **l_536;
            l_536 = &g_52;
            (*l_536) = &l_526[1];
        }
        else
        { 
            int32_t *****l_540[1];
            int16_t *l_543[4][3];
            int32_t l_544;
            int i, j;
            l_543[0][0] = &g_367;
            l_543[0][1] = &g_367;
            l_543[0][2] = &g_330[1][0];
            l_543[1][0] = &g_367;
            l_543[1][1] = &g_367;
            l_543[1][2] = &g_367;
            l_543[2][0] = &g_71;
            l_543[2][1] = &g_367;
            l_543[2][2] = &g_367;
            l_543[3][0] = &g_367;
            l_543[3][1] = &g_367;
            l_543[3][2] = &g_330[1][0];
            l_544 = 0x4D023D1B;
            for (i = 0; i < 1; i++)
                l_540[i] = &l_538;
            l_540[0] = l_537;
            /* The comma makes the compared value a null pointer, and null != null is false, so the
               else branch runs. The condition still writes l_544, l_495[1] and g_202[2] (through
               g_328) first. */
            if (((((safe_rshift_func_uint16_t_u_s(((l_544 = (l_495[1] = ((*g_328) = ((p_11 & (p_8 & (((g_49 | p_8) && p_8) && 0xE008))) > 0x485DB08B)))) ^ 0x15E5), p_10)) | p_9) , (void*)0) != (void*)0))
            { 
                uint32_t l_551;
                int32_t *l_553[4];
                uint16_t l_557;
                int i;
                l_551 = 0x6B506C69;
                l_553[0] = (void*)0;
                l_553[1] = (void*)0;
                l_553[2] = (void*)0;
                l_553[3] = (void*)0;
                l_557 = 0x6554;
                (*g_52) = ((safe_sub_func_uint16_t_u_u((((safe_mul_func_uint16_t_u_u(65535U, 0xADD3)) > 0x4C9C44FF) != (0x86A6AA8D == (safe_div_func_uint16_t_u_u(l_544, p_9)))), l_551)) >= l_552);
                l_554--;
                l_557++;
            }
            else
            { 
                uint16_t *l_560;
                l_560 = (void*)0;
                /* *l_530 is l_531, which is null, and the comma yields &g_187, so the comparison
                   gives 0. l_526[0] = -1 | 0x0ED32296 stays -1, and l_544 becomes 1. */
                l_526[0] |= (((*l_530) == ((l_544 = 1U) , &g_187)) | l_478);
            }
        }
        /* p_10 is a uint8_t, so the caller gets a value in 0..255. */
        return p_10;
    }
    return l_526[2];
}



static int32_t  func_21(int16_t  p_22)
{ 
    uint32_t l_31;
    int32_t l_203;
    int32_t l_204;
    int32_t l_220;
    int32_t l_222;
    int32_t l_223;
    int16_t *l_232;
    int16_t **l_231;
    int32_t l_365;
    int16_t l_373;
    int32_t l_374;
    int32_t l_375;
    int32_t l_376;
    int32_t l_377;
    int32_t l_378;
    int32_t l_379;
    int32_t l_411;
    uint32_t ***l_412;
    int32_t ***l_456;
    int32_t ***l_457;
    uint8_t l_462[2];
    int i;
    l_31 = 0xF9034E10;
    l_203 = (-1);
    l_204 = 0xD061763C;
    l_220 = 0x671D1871;
    l_222 = (-1);
    l_223 = 0x54C7A393;
    l_232 = &g_71;
    l_231 = &l_232;
    l_365 = 5;
    l_373 = (-2);
    l_374 = 9;
    l_375 = 0;
    l_376 = (-1);
    l_377 = 0x3D857F71;
    l_378 = (-4);
    l_379 = 0xE0024463;
    l_411 = (-10);
    l_412 = &g_187;
    l_456 = &g_234;
    l_457 = &g_234;
    for (i = 0; i < 2; i++)
        l_462[i] = 0x84;
    /* The outer comparison yields 0 or 1, which is always <= 0x459C. The then branch is therefore
       taken once func_23 and the inner safe_ calls have run. */
    if (((func_23((safe_sub_func_uint32_t_u_u(0x4BDA99DA, l_31)), (0x8EF8A6EB > (0xCC72B752 > ((((((safe_rshift_func_uint16_t_u_u((l_31 , l_31), g_13)) <= g_13) , g_13) , l_31) | l_31) && 1U))), p_22, p_22, p_22) > p_22) <= 0x459C))
    { 
        uint32_t **l_195;
        int16_t *l_201;
        int32_t *l_205;
        int32_t *l_206;
        int16_t l_213[2][2];
        int32_t l_217;
        int32_t l_218;
        int32_t l_219;
        int32_t l_221;
        uint8_t l_313;
        int32_t l_331;
        int32_t l_360;
        int32_t *l_372[3];
        int i, j;
        /* l_195 is &g_188[2][0], so the test l_195 == &g_188[1][0] in the next condition is false. */
        l_195 = &g_188[2][0];
        l_201 = &g_202[2];
        l_205 = (void*)0;
        l_206 = &g_146;
        l_213[0][0] = 1;
        l_213[0][1] = 1;
        l_213[1][0] = 1;
        l_213[1][1] = 1;
        l_217 = 0x8B652B0E;
        l_218 = 3;
        l_219 = 0xFC1CA034;
        l_221 = (-8);
        l_313 = 251U;
        l_331 = 0;
        l_360 = 0x228643DB;
        for (i = 0; i < 3; i++)
            l_372[i] = &g_366;
/* Target of the goto inside the g_275 loop below. Locals of this branch keep their values across
   the jump. */
lbl_371:
        /* The chain writes g_202[2] (through l_201), l_203, g_71, l_204, *g_52 and g_146 (through
           l_206). The branch is taken when g_146's new value or p_22 is nonzero. */
        if ((((*l_206) ^= ((*g_52) &= ((l_204 |= ((g_71 = g_66) == (l_203 = (((safe_lshift_func_int16_t_s_s(p_22, ((*l_201) = ((l_195 == &g_188[1][0]) , (+((safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_s(0U, l_31)), 9)) , p_22)))))) <= 0) && 1U)))) & g_149))) || p_22))
        { 
            uint32_t *l_212;
            int32_t l_214;
            int32_t l_252;
            uint8_t l_253;
            l_212 = &g_95;
            l_214 = 0xC533A9D2;
            l_252 = 0;
            l_253 = 250U;
lbl_256:
            if ((~((((*g_52) = ((*l_206) = 1)) == ((p_22 & 0xAAC2) < ((*l_201) = ((((*l_212) = (safe_rshift_func_int16_t_s_s((safe_add_func_int16_t_s_s(p_22, g_13)), p_22))) | (-4)) , l_213[0][0])))) | l_214)))
            { 
                int32_t *l_215;
                int32_t *l_216[3];
                int i;
                l_215 = (void*)0;
                for (i = 0; i < 3; i++)
                    l_216[i] = &l_204;
                --g_224;
                (*l_206) = ((void*)0 == l_212);
            }
            else
            { 
                int32_t *l_227[1];
                int16_t ***l_233;
                int32_t ***l_236;
                int i;
                l_233 = &l_231;
                l_236 = &g_234;
                for (i = 0; i < 1; i++)
                    l_227[i] = &l_218;
                g_228--;
                (*l_233) = l_231;
                (*l_236) = g_234;
            }
            /* The test 9 <= 2 fails on entry, so the body, including its goto, is skipped and
               l_214 stays 9. */
            for (l_214 = 9; (l_214 <= 2); --l_214)
            { 
                int32_t *l_239;
                int32_t *l_240;
                int32_t *l_241;
                int32_t *l_242;
                int32_t l_243[1];
                int32_t *l_244;
                int32_t *l_245;
                int32_t *l_246;
                int32_t *l_247;
                int32_t *l_248;
                int32_t *l_249;
                int32_t *l_250;
                int32_t *l_251[3][2];
                int32_t **l_257;
                int i, j;
                l_239 = &g_36;
                l_240 = &l_203;
                l_241 = &l_219;
                l_242 = &l_221;
                l_244 = &l_203;
                l_245 = &l_221;
                l_246 = &l_243[0];
                l_247 = &l_219;
                l_248 = &l_218;
                l_249 = &l_222;
                l_250 = &l_222;
                l_251[0][0] = &g_36;
                l_251[0][1] = &g_36;
                l_251[1][0] = &g_36;
                l_251[1][1] = &g_36;
                l_251[2][0] = &g_36;
                l_251[2][1] = &g_36;
                l_257 = &l_241;
                for (i = 0; i < 1; i++)
                    l_243[i] = 0x33FFB02C;
                l_253++;
                if (g_224)
                    goto lbl_256;
                (*l_257) = &l_243[0];
            }
            if ((l_252 | ((*l_206) = (((safe_add_func_int32_t_s_s(((0xBA0D8F51 != (safe_div_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(0x2F0C, (p_22 != ((((*g_52) | 0U) != l_222) < l_252)))), g_13))) , p_22), 0xA549995A)) < g_147) , 0xE7C3BE64))))
            { 
                (*l_206) |= 1;
            }
            else
            { 
                int32_t l_274[2][4];
                int32_t *l_276;
                int i, j;
                l_276 = &l_221;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_274[i][j] = 0x5733F8B9;
                }
                (*l_276) &= (((+(0U | (safe_mul_func_int16_t_s_s(((((0xB6F9DCD1 <= ((((safe_lshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((~(((*l_206) ^= ((*g_52) = ((void*)0 == &g_71))) , ((9U != 0x2754F78D) == (*g_52)))), 12)), p_22)), g_149)) | p_22) > p_22) , l_274[0][0])) && 0U) , 0xE8E0C833) >= 0x84E1CEA7), 65529U)))) < g_275) , (*g_52));
            }
            /* &g_142 is never null, so l_220 is XORed with 0 and keeps its value. */
            l_220 ^= ((void*)0 == &g_142);
        }
        else
        { 
            int32_t **l_280;
            l_280 = &l_205;
            /* 14 > 35 fails on entry, so the early return is skipped; the next loop then resets
               g_95. */
            for (g_95 = 14; (g_95 > 35); g_95++)
            { 
                return p_22;
            }
            /* Three passes (g_95 = 0, 1, 2), leaving g_95 at 3. l_205 points at g_147 until it is
               moved to l_220 after the loop. */
            for (g_95 = 0; (g_95 <= 2); g_95 += 1)
            { 
                int32_t **l_279;
                l_279 = &l_205;
                (*l_279) = &g_147;
            }
            (*l_280) = &l_220;
        }
        /* l_223 converts to uint16_t 0xA393, and 0xD837 / 0xA393 = 1. safe_lshift(1, 14) passes 1
           <= 65535 >> 14 = 3, giving 0x4000, so g_71 ^= 0x4000 before the mod by 6 and the
           negation. */
        if ((safe_unary_minus_func_int32_t_s((safe_mod_func_int16_t_s_s(((**l_231) ^= (safe_lshift_func_uint16_t_u_s((safe_div_func_uint16_t_u_u(0xD837, l_223)), 14))), 6)))))
        { 
            int32_t **l_288;
            int32_t *l_289;
            int32_t *l_290[2][3];
            int i, j;
            l_288 = &l_205;
            l_289 = &l_220;
            l_290[0][0] = (void*)0;
            l_290[0][1] = (void*)0;
            l_290[0][2] = &l_222;
            l_290[1][0] = (void*)0;
            l_290[1][1] = (void*)0;
            l_290[1][2] = &l_222;
            (*l_206) = (*g_52);
            (*l_288) = (void*)0;
            /* g_291[0] goes from 0xAF52 to 0xAF53 on the first visit. */
            g_291[0]++;
            /* 19 != 19 fails on entry, so the body is skipped and l_221 is left at 19. */
            for (l_221 = 19; (l_221 != 19); l_221 = safe_add_func_int16_t_s_s(l_221, 5))
            { 
                return p_22;
            }
        }
        else
        { 
            int32_t *l_298;
            l_298 = &l_223;
            /* l_31 is unsigned, so -28 becomes 4294967268, which fails <= 31. The body is skipped,
               but l_31 keeps 4294967268 for the later expressions. */
            for (l_31 = (-28); (l_31 <= 31); l_31 = safe_add_func_uint32_t_u_u(l_31, 1))
            { 
                int32_t **l_299;
                l_299 = &l_298;
                (*l_299) = l_298;
            }
        }
        if ((*g_52))
        { 
            uint16_t l_302;
            int32_t l_312;
            l_302 = 0U;
            l_312 = 0x5E9B7489;
            /* l_302 is 0, so the first break is not taken, while l_312 is nonzero, so the second
               break ends the loop after one pass with g_95 = 0. */
            for (g_95 = 0; (g_95 != 40); g_95 = safe_add_func_int32_t_s_s(g_95, 4))
            { 
                uint32_t *l_307;
                uint32_t *l_308;
                int32_t l_311;
                l_307 = (void*)0;
                l_308 = &g_149;
                l_311 = 0x0651DE6F;
                if (l_302)
                    break;
                l_313 &= (safe_div_func_int16_t_s_s((((safe_mod_func_uint32_t_u_u((l_220 = ((((*l_308) |= (*l_206)) > 0) < ((*g_52) = (l_302 , (safe_mul_func_int16_t_s_s(0x8A8D, l_311)))))), p_22)) , l_312) == g_95), 0xD59F));
                (*g_52) = (safe_add_func_int16_t_s_s(((g_72[0] & ((safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_div_func_int16_t_s_s(((*l_232) = 0x1B4D), l_311)), (safe_div_func_int16_t_s_s((((void*)0 == g_326[1]) & p_22), p_22)))), l_302)) , 0)) <= 0xB3ED0F16), 0));
                if (l_312)
                    break;
            }
        }
        else
        { 
            int32_t *l_329[2][2];
            uint32_t **l_359;
            int i, j;
            l_329[0][0] = &l_223;
            l_329[0][1] = &l_223;
            l_329[1][0] = &l_223;
            l_329[1][1] = &l_223;
            l_359 = &g_188[3][0];
            /* g_332[0][0] goes from 0x9B to 0x9C on the first visit. */
            g_332[0][0]++;
            /* On the first pass g_275 is still 0 at the test, so there is no jump. The step makes
               it -1, which passes > -16. After the second body, g_275 is nonzero and the goto
               returns to lbl_371. g_368 rises once per pass. */
            for (g_275 = 0; (g_275 > (-16)); g_275--)
            { 
                uint32_t **l_344;
                uint16_t *l_349;
                int32_t l_355;
                uint32_t l_357;
                uint32_t ***l_358;
                int32_t **l_361;
                int32_t l_362;
                uint32_t *l_363;
                uint32_t *l_364;
                l_344 = &g_188[2][0];
                l_349 = &g_291[0];
                l_355 = (-1);
                l_357 = 4294967295U;
                l_358 = (void*)0;
                l_361 = &g_235;
                l_362 = 0xC112215C;
                l_363 = (void*)0;
                l_364 = &l_31;
                (*l_206) = (p_22 || (l_203 = ((*l_364) = (l_362 ^= (safe_lshift_func_uint16_t_u_s((!((((**g_327) = (safe_add_func_int16_t_s_s((safe_div_func_int32_t_s_s((((*l_232) = ((l_344 != (l_359 = ((((safe_rshift_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u(((((*l_349)++) && (((safe_lshift_func_uint16_t_u_u(((~l_355) || (l_203 | ((+0x81C6) != l_31))), 2)) | (*g_328)) | 1)) ^ p_22), 14)), p_22)) > l_357) && p_22) , l_344))) ^ p_22)) <= l_355), l_360)), g_72[0]))) , l_361) != (void*)0)), 9))))));
                g_368++;
                if (g_275)
                    goto lbl_371;
            }
        }
        ++g_380;
    }
    else
    { 
        /* *g_52 is set to -2 and then masked with p_22, so it ends as -2 & p_22. */
        int32_t *l_383;
        int32_t *l_384;
        int32_t *l_385;
        int32_t *l_386;
        int32_t *l_387;
        int32_t l_388[4][2];
        int32_t *l_389;
        int32_t *l_390;
        int32_t *l_391;
        int32_t *l_392;
        int32_t *l_393;
        int32_t *l_394[3][2];
        int i, j;
        l_383 = &l_379;
        l_384 = &g_146;
        l_385 = &l_376;
        l_386 = (void*)0;
        l_387 = (void*)0;
        l_389 = &l_376;
        l_390 = &l_220;
        l_391 = &l_375;
        l_392 = &l_375;
        l_393 = &g_146;
        l_394[0][0] = &g_146;
        l_394[0][1] = &l_374;
        l_394[1][0] = &g_146;
        l_394[1][1] = &g_146;
        l_394[2][0] = &l_374;
        l_394[2][1] = &g_146;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 2; j++)
                l_388[i][j] = 8;
        }
        (*g_52) = (-2);
        (*g_52) &= p_22;
        ++g_396;
    }
    /* The comma makes the tested value l_223, which is only initialized in this function and stays
       0x54C7A393, so the then branch runs. Its loop sets g_146 to 0, and 0 != 0 fails at once. */
    if ((((safe_div_func_int16_t_s_s((p_22 || (((l_377 | (0U != (((safe_add_func_int16_t_s_s((((((**g_327) = (&g_52 != (void*)0)) & l_203) , 4294967290U) , l_220), l_222)) , l_31) > 1))) , p_22) > l_220)), 0x3F93)) == (-9)) , l_223))
    { 
        for (g_146 = 0; (g_146 != 0); g_146 = safe_add_func_int32_t_s_s(g_146, 9))
        { 
            return (*g_52);
        }
    }
    else
    { 
        uint32_t * *l_414[4];
        uint32_t * **l_413;
        int32_t l_415;
        int32_t **l_416;
        int32_t l_446[3][2];
        int16_t l_448[2][3];
        uint16_t l_458;
        int i, j;
        l_413 = &l_414[0];
        l_415 = (-2);
        l_416 = &g_52;
        l_446[0][0] = 2;
        l_446[0][1] = 0xAD68CD7C;
        l_446[1][0] = 2;
        l_446[1][1] = 2;
        l_446[2][0] = 0xAD68CD7C;
        l_446[2][1] = 2;
        l_458 = 65534U;
        for (i = 0; i < 4; i++)
            l_414[i] = &g_188[2][0];
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_448[i][j] = 0x49F8;
        }
        l_415 = (p_22 >= ((((safe_sub_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(0x55E7, (p_22 , (safe_mul_func_int16_t_s_s(l_411, (0xE88CBD1C & p_22)))))) , 1U), p_22)) , l_412) != l_413) != 0x254C));
        (*l_416) = &g_147;
        /* g_291[0] becomes 0x9A8E. 0x9A8E - 0x849F = 0x15EF is ORed into g_147 (which l_416 now
           names), so the result is nonzero and the then branch runs. */
        if (((**l_416) |= (safe_sub_func_uint16_t_u_u((g_291[0] = 0x9A8E), 0x849F))))
        { 
            int32_t l_419;
            uint16_t *l_425;
            int32_t l_434;
            int32_t l_449;
            int32_t l_450[1];
            int i;
            l_419 = 3;
            l_425 = &g_224;
            l_434 = 0xA72F1288;
            l_449 = 2;
            for (i = 0; i < 1; i++)
                l_450[i] = 0;
            /* g_71 and *g_52 become 3 and p_22 gains bits 0 and 1. The comma leaves l_220 = (null
               == *g_234). *g_234 is g_235, which points at g_49, so l_220 becomes 0. */
            l_220 = (((p_22 |= ((**l_231) = l_419)) == (((~l_419) , ((*g_52) = l_419)) & 0x33B3EC21)) , ((void*)0 == (*g_234)));
            if ((safe_mod_func_int32_t_s_s(((*g_52) = p_22), (safe_rshift_func_uint16_t_u_s((((*l_425)--) && p_22), ((safe_sub_func_int32_t_s_s((0xAD08F7D0 | (0x8362 && (safe_div_func_uint32_t_u_u((l_434 = (safe_mul_func_uint16_t_u_u(((p_22 && p_22) >= 0x56F9A696), l_204))), 4294967289U)))), p_22)) == p_22))))))
            { 
                int32_t *l_435;
                int32_t *l_436;
                int32_t *l_437;
                int32_t *l_438;
                int32_t *l_439;
                int32_t *l_440;
                int32_t *l_441;
                int32_t *l_442;
                int32_t *l_443;
                int32_t *l_444;
                int32_t *l_445;
                int32_t *l_447[2];
                int32_t ***l_454;
                int32_t ****l_455[2][4];
                int i, j;
                l_435 = (void*)0;
                l_436 = &l_379;
                l_437 = &l_220;
                l_438 = &g_36;
                l_439 = &l_378;
                l_440 = &g_395;
                l_441 = &l_204;
                l_442 = &l_415;
                l_443 = &l_222;
                l_444 = &l_379;
                l_445 = &g_395;
                l_454 = &g_234;
                l_455[0][0] = &l_454;
                l_455[0][1] = &l_454;
                l_455[0][2] = &l_454;
                l_455[0][3] = &l_454;
                l_455[1][0] = &l_454;
                l_455[1][1] = &l_454;
                l_455[1][2] = &l_454;
                l_455[1][3] = &l_454;
                for (i = 0; i < 2; i++)
                    l_447[i] = &g_366;
                /* g_451 goes from 0x98 to 0x99 on the first visit. */
                g_451++;
                l_457 = (l_456 = l_454);
                (*l_445) ^= (*g_52);
                l_458++;
            }
            else
            { 
                int32_t *l_461[1][3];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_461[i][j] = &l_415;
                }
                (*l_416) = l_461[0][2];
                /* l_462[1] goes from 0x84 to 0x83, then func_21 returns p_22. */
                --l_462[1];
                return p_22;
            }
            /* g_95 steps 0 through 26 and stops at 27, so the body runs 27 times. */
            for (g_95 = 0; (g_95 != 27); g_95 = safe_add_func_int16_t_s_s(g_95, 1))
            { 
                int32_t *l_467;
                l_467 = &l_449;
                (*l_467) = (((*g_52) = ((void*)0 != &l_419)) ^ 0x8E1EB453);
                (*g_52) = (((*g_187) == (**l_412)) > (((**l_231) = 0xD920) && (p_22 ^ (l_378 = ((safe_rshift_func_uint16_t_u_u(((safe_div_func_uint32_t_u_u((0xE4656F07 > l_419), l_449)) < l_419), 2)) , 4294967295U)))));
            }
        }
        else
        { 
            uint32_t l_472;
            l_472 = 6U;
            l_472 = (*g_52);
        }
    }
    /* Returns whatever *g_52 names at this point, which depends on the branch taken: g_147 after
       the redirect above, or the object set earlier. */
    return (*g_52);
}



static uint16_t  func_23(int32_t  p_24, int32_t  p_25, uint32_t  p_26, int32_t  p_27, uint32_t  p_28)
{ 
    int32_t *l_45[3];
    uint32_t l_50;
    uint32_t l_51;
    uint32_t l_108;
    int32_t l_112;
    uint16_t *l_131;
    int16_t *l_171;
    int16_t * * l_170;
    int i;
    l_50 = 0U;
    l_51 = 4294967293U;
    l_108 = 0x8D18EFE3;
    l_112 = 0;
    l_131 = &g_13;
    l_171 = &g_71;
    l_170 = &l_171;
    for (i = 0; i < 3; i++)
        l_45[i] = &g_36;
    /* g_36 starts at -1, so with the starting values this branch runs. It sets only locals, and
       func_23 returns p_24 unchanged. */
    if (g_36)
    { 
        int32_t *l_42;
        int32_t **l_41;
        int32_t *l_48;
        int32_t l_58;
        int32_t l_60;
        int32_t l_61;
        int32_t l_65[3];
        int16_t *l_141[2];
        int i;
        l_42 = (void*)0;
        l_41 = &l_42;
        l_48 = &g_49;
        l_58 = 9;
        l_60 = 0x47197E38;
        l_61 = 0xAD2CC01E;
        for (i = 0; i < 3; i++)
            l_65[i] = 0;
        for (i = 0; i < 2; i++)
            l_141[i] = &g_71;
    }
    else
    { 
        uint32_t l_143;
        int32_t l_148;
        uint16_t *l_169;
        l_143 = 1U;
        l_148 = 0;
        l_169 = (void*)0;
        /* l_143 was just set to 1, so this branch is always taken. */
        if (l_143)
        { 
            int16_t *l_161;
            int16_t **l_160[1];
            int16_t ***l_162;
            uint32_t *l_172;
            int32_t l_180;
            int i;
            l_161 = &g_71;
            l_162 = &l_160[0];
            l_172 = &g_95;
            l_180 = 0xBC22F18E;
            for (i = 0; i < 1; i++)
                l_160[i] = &l_161;
            /* g_36 is set to 0, which fails == 21, so the body is skipped and g_36 is left at 0. */
            for (g_36 = 0; (g_36 == 21); g_36++)
            { 
                int16_t *l_152;
                int16_t **l_153;
                l_152 = &g_71;
                l_153 = &l_152;
                ++g_149;
                g_147 = (&g_71 == ((*l_153) = l_152));
            }
lbl_173:
            /* 0 > 58 fails on entry, so p_25 is left unchanged. */
            for (l_108 = 0; (l_108 > 58); ++l_108)
            { 
                p_25 = (p_28 < g_56);
            }
            if ((((*l_172) = ((safe_add_func_int32_t_s_s(((safe_mod_func_uint32_t_u_u(((((*l_162) = l_160[0]) != (((p_27 = 0x4355F6F1) , ((l_148 = (((safe_sub_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s((safe_mul_func_uint16_t_u_u(g_147, (((l_169 != (void*)0) , p_27) >= (-4)))), 9)), g_56)) , p_25) <= g_13)) < 0xBF98E9D9)) , l_170)) > (-4)), p_26)) | 7), l_143)) , l_148)) != p_24))
            { 
                /* g_36 was set to 0 just above, so there is no jump back and g_16 is returned,
                   converted to uint16_t. */
                if (g_36)
                    goto lbl_173;
                return g_16;
            }
            else
            { 
                int32_t **l_181;
                uint32_t ***l_186[4];
                int i;
                l_181 = &g_52;
                for (i = 0; i < 4; i++)
                    l_186[i] = &g_115;
                (*g_52) = ((((safe_lshift_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((p_26 <= (((((l_180 , g_149) , l_181) == (((((safe_div_func_int32_t_s_s(((safe_div_func_int32_t_s_s(((g_115 = (((0xF34FAB35 && p_28) | p_25) , g_115)) == g_187), (**l_181))) , l_180), 4294967287U)) < 0) || 0x2D24AC7B) & p_25) , (void*)0)) != (**l_181)) < (**l_181))), l_148)), 15)) > l_143) <= 0) , p_28);
            }
        }
        else
        { 
            int32_t **l_189;
            l_189 = &l_45[2];
lbl_192:
            (*l_189) = &p_27;
            for (p_24 = (-13); (p_24 <= (-8)); p_24 = safe_add_func_int32_t_s_s(p_24, 9))
            { 
                if (g_56)
                    goto lbl_192;
            }
        }
    }
    return p_24;
}





/* Gives every global its starting value, including the pointer chains g_52, g_187, g_234 and
   g_327. main calls it first. */
static void kx_set_globals(void)
{
    g_13 = 65535U;
    g_16 = 1U;
    g_36 = (-1);
    g_49 = 0x5D742CC3;
    g_52 = &g_36;
    g_56 = 65534U;
    g_66 = 0x7F;
    g_71 = 0;
    g_72[0] = 0x26;
    g_72[1] = 0x26;
    g_95 = 4294967289U;
    g_99 = 1U;
    g_115 = (void*)0;
    g_142 = 0xD5C4;
    g_146 = 0;
    g_147 = 0xEEE54AD3;
    g_149 = 1U;
    g_188[0][0] = (void*)0;
    g_188[1][0] = &g_95;
    g_188[2][0] = (void*)0;
    g_188[3][0] = &g_95;
    g_187 = &g_188[2][0];
    g_202[0] = 9;
    g_202[1] = 9;
    g_202[2] = 9;
    g_224 = 0xF67E;
    g_228 = 0x50;
    g_235 = &g_49;
    g_234 = &g_235;
    g_275 = (-1);
    g_291[0] = 0xAF52;
    g_328 = &g_202[2];
    g_327 = &g_328;
    g_326[0] = &g_327;
    g_326[1] = &g_327;
    g_330[0][0] = (-8);
    g_330[1][0] = (-8);
    g_332[0][0] = 0x9B;
    g_332[0][1] = 0x9B;
    g_332[1][0] = 0x9B;
    g_332[1][1] = 0x9B;
    g_366 = 0x0C8F3EE5;
    g_367 = 5;
    g_368 = 0U;
    g_380 = 0xC64B8D93;
    g_395 = 0xA2EC2ADC;
    g_396 = 0U;
    g_451 = 0x98;
    g_493 = (-1);
    g_498 = (-7);
    g_499 = 0x66A27B78;
    g_500 = 5;
    g_501 = 0x06E8;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    /* Builds the table and seeds crc32_context before any hashing. */
    crc32_gentab();
    func_1();
    /* Hashes the non-pointer globals in declaration order. print_hash_value is 0, so no index
       lines are printed. */
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_72[i], "g_72[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_95, "g_95", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_142, "g_142", print_hash_value);
    transparent_crc(g_146, "g_146", print_hash_value);
    transparent_crc(g_147, "g_147", print_hash_value);
    transparent_crc(g_149, "g_149", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_202[i], "g_202[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_224, "g_224", print_hash_value);
    transparent_crc(g_228, "g_228", print_hash_value);
    transparent_crc(g_275, "g_275", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_291[i], "g_291[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_330[i][j], "g_330[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_332[i][j], "g_332[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_366, "g_366", print_hash_value);
    transparent_crc(g_367, "g_367", print_hash_value);
    transparent_crc(g_368, "g_368", print_hash_value);
    transparent_crc(g_380, "g_380", print_hash_value);
    transparent_crc(g_395, "g_395", print_hash_value);
    transparent_crc(g_396, "g_396", print_hash_value);
    transparent_crc(g_451, "g_451", print_hash_value);
    transparent_crc(g_493, "g_493", print_hash_value);
    transparent_crc(g_498, "g_498", print_hash_value);
    transparent_crc(g_499, "g_499", print_hash_value);
    transparent_crc(g_500, "g_500", print_hash_value);
    transparent_crc(g_501, "g_501", print_hash_value);
    /* Prints the CRC after the final inversion. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
