/* csmith seed 108, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 flag reports the transmit data register empty, then writes the byte
   to UDR0. The FILE argument is not consulted, and returning 0 tells avr-libc that the character
   was accepted. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Write-only stdio stream that sends each character through kx_putc; platform_main_begin points
   stdout at it so printf output reaches the serial port. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* When not building for AVR, the fixed-width names are declared here from the native char, int and
   long types, so int16_t and uint16_t take the width of int. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Holds the CRC remainder for each of the 256 byte values; crc32_gentab fills it and crc32_byte
   indexes it with the low 8 bits of the register. */
uint32_t crc32_tab[256];
/* Running CRC register shared by crc32_gentab, crc32_byte and main. It is reset to all ones and
   inverted once more when the result is printed. */
uint32_t crc32_context;

/* Builds the table for a right-shifting (reflected) CRC-32 and resets the register. It must run
   before the first crc32_byte call, or bytes are folded against an empty table and a stale
   register. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight steps, one per bit of the byte. When the low bit is 1 the shifted value is xored
           with the constant, otherwise it is only shifted. For i = 0 every step shifts 0, so
           crc32_tab[0] is 0. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Starting the register at all ones means that leading zero bytes still change the checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

/* Folds one byte in. The register's low byte xor b selects a table entry, and that entry is xored
   with the register shifted right by 8. For example, register 0xFFFFFFFF and b = 0xFF select
   crc32_tab[0], which is 0, leaving 0x00FFFFFF. */
void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds the value low byte first, so 0x12345678 contributes 0x78, 0x56, 0x34, 0x12 in that order.
   Narrower globals are widened by the call, so their upper bytes count as zeros. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR this turns on only the USART transmitter and redirects stdout; it must run before the
   first printf. On other targets it does nothing. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the finished checksum in hexadecimal. On AVR it then disables interrupts and enters sleep
   mode, so the part halts instead of returning into main. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* The signed safe_ helpers test whether the exact result fits before operating, and return the
   first operand unchanged when it does not. For example, 30000 + 5000 fails 30000 > 32767 - 5000 =
   27767, so 30000 is returned. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* Same test at 32-bit width. The minimum is written as -2147483647L-1L, so no out-of-range literal
   is needed to form it. */
int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 2147483647L - si2) || (si1 < 0 && si2 < 0 && si1 < (-2147483647L-1L) - si2)) return si1;
    return si1 + si2;
}

/* Unsigned addition wraps modulo the type width, so this helper applies no guard. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or the minimum divided by -1, returns si1. For example, 7 / 0 gives 7, and
   -32768 / -1 gives -32768 because +32768 does not fit. */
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

/* For unsigned operands only a zero divisor needs handling, and it returns si1. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* A negative left operand or a count outside 0..15 returns left unshifted. Otherwise left may not
   exceed 32767 >> right. For example, 3 << 14 is refused because 32767 >> 14 is 1, so 3 comes
   back. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The bound 65535 >> right keeps the result within 16 bits. For example, with right = 8 the bound
   is 255: 0x00FF shifts to 0xFF00, while 0x0300 is returned unchanged. */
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

/* Same guards as the signed division: a zero divisor, or the minimum % -1, returns si1. */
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

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Chooses the overflow test by the signs of the two factors, dividing the limit by one factor
   before multiplying. For example, 200 * 200 is refused because 32767 / 200 is 163 and 200 > 163.
   The si1 != 0 test keeps 0 times a negative value from dividing by zero, so that case yields 0. */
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

/* Both factors are cast to unsigned int so the product is formed in unsigned arithmetic, then
   reduced to the 16-bit return type. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Negative values come back unshifted, so the result never depends on how the compiler
   right-shifts a negative number. */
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

/* An unsigned right shift needs only the count check: negative counts and counts of 16 or more
   return left. */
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

/* Subtraction can overflow only when si2 is nonzero. For example, 30000 - (-5000) is refused
   because 32767 + (-5000) = 27767 and 30000 > 27767. */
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

/* Unsigned subtraction wraps, so 0 - 1 yields the type's maximum. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* The minimum has no positive counterpart, so that one value is returned unchanged. */
int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    if (si == (-32767-1)) return si;
    return -si;
}

int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps, so 1 becomes the largest value of the type. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* The object reached through g_129 and g_130, so any write through **g_129 lands here. */
static int32_t g_4;
static uint16_t g_13;
static uint32_t g_26[3];
static uint8_t g_30;
static uint32_t g_40;
static uint32_t g_49[1][2];
static uint32_t g_95;
static uint8_t g_104;
/* kx_set_globals points every slot at g_4, and func_7 hands back the address of slot 2. */
static int32_t *g_130[4];
/* Points at g_130[2], so **g_129 is g_4. func_1 reassigns it from func_7's result, which is that
   same address. */
static int32_t **g_129;
static uint16_t g_132;
static int16_t g_136;
static int32_t g_137;
static uint32_t g_140;
static int32_t g_215;
static uint32_t g_225;
/* Set to &g_49[0][1]; each g_253 entry points at this pointer. */
static uint32_t *g_254;
static uint32_t **g_253[3];
/* Left null, so func_1's comparison of a non-null local against it yields 1. */
static uint16_t *** * g_323;
static int32_t ***g_329;
/* All three slots point at g_329, which is itself null. */
static int32_t ****g_328[3];
/* Null until func_1 points it at g_136; it must be set that way before *g_339 is read. */
static int16_t *g_339;
static int32_t g_347;
static int16_t g_382;



static int16_t  func_1(void);
static int32_t ** func_7(uint16_t  p_8, int16_t  p_9, int32_t * p_10, int32_t  p_11);
static int32_t * func_32(uint32_t  p_33);
static int32_t  func_61(uint8_t  p_62);




static int16_t  func_1(void)
{ 
    int32_t *l_3[2];
    int32_t **l_2;
    int32_t l_330;
    int16_t *l_334[2];
    uint16_t ** **l_335;
    int i;
    /* l_2 aliases l_3[0], so the store at lbl_397 clears that slot each time control reaches the
       label. */
    l_2 = &l_3[0];
    l_330 = 4;
    l_335 = (void*)0;
    for (i = 0; i < 2; i++)
        l_3[i] = &g_4;
    for (i = 0; i < 2; i++)
        l_334[i] = &g_136;
/* Entry point for the goto inside the g_40 countdown: jumping here clears l_3[0] and restarts the
   g_4 loop at 5. */
lbl_397:
    (*l_2) = (void*)0;
    /* The step subtracts 8 through the safe helper. g_4 takes 5, -3, -11 and -19, and -27 fails
       g_4 > -24, so the loop makes four passes unless a goto restarts it. */
    for (g_4 = 5; (g_4 > (-24)); g_4 = safe_sub_func_int32_t_s_s(g_4, 8))
    { 
        uint16_t *l_12;
        uint32_t *l_25;
        int32_t l_29;
        uint8_t l_31;
        int32_t ***l_312[4];
        int32_t ***l_313[3][4];
        int32_t ***l_314;
        uint16_t **l_322;
        uint16_t ***l_321;
        uint16_t ****l_320;
        int32_t ** *l_327;
        int32_t ** **l_326;
        uint8_t l_331;
        uint16_t *l_401;
        int i, j;
        /* l_12 aliases g_13 and l_25 aliases g_26[1]; the long expressions below read and modify
           those globals through these pointers. */
        l_12 = &g_13;
        l_25 = &g_26[1];
        l_29 = 0xF9E3D3B0;
        l_31 = 0x92;
        l_313[0][0] = &l_2;
        l_313[0][1] = (void*)0;
        l_313[0][2] = &l_2;
        l_313[0][3] = &l_2;
        l_313[1][0] = (void*)0;
        l_313[1][1] = (void*)0;
        l_313[1][2] = (void*)0;
        l_313[1][3] = (void*)0;
        l_313[2][0] = (void*)0;
        l_313[2][1] = &l_2;
        l_313[2][2] = &l_2;
        l_313[2][3] = (void*)0;
        /* l_314 and l_327 both point at g_129, so ***l_314 and ***l_327 read g_4 through g_130[2]. */
        l_314 = &g_129;
        /* The chain l_320 → l_321 → l_322 → l_12 makes ****l_320 name g_13. */
        l_322 = &l_12;
        l_321 = &l_322;
        l_320 = &l_321;
        l_327 = &g_129;
        l_326 = &l_327;
        l_331 = 0x66;
        l_401 = (void*)0;
        for (i = 0; i < 4; i++)
            l_312[i] = &g_129;
        (*l_314) = func_7((--(*l_12)), g_4, &g_4, (safe_sub_func_uint32_t_u_u((!(-4)), (((g_30 = ((safe_mod_func_int32_t_s_s((safe_lshift_func_int16_t_s_s(((safe_lshift_func_int16_t_s_s((((*l_25) ^= g_4) ^ (safe_sub_func_int16_t_s_s(0x93BD, g_4))), 15)) , l_29), g_4)), g_4)) | 0x96711DB6)) && l_31) & l_31))));
        /* ++g_26[1] always runs first. The || evaluates its right side, including the &= on
           g_26[1] and the comparison with g_225, only when that increment wraps g_26[1] to 0.
           l_331 starts at 0x66, so it is nonzero afterwards either way. */
        l_331 |= ((++(*l_25)) || (safe_rshift_func_uint16_t_u_u((((g_225 > ((*l_25) &= ((((safe_unary_minus_func_uint32_t_u(0x603F32B0)) , l_320) != g_323) < (safe_div_func_uint32_t_u_u((((g_4 , l_326) == g_328[0]) != 0xCB4687D5), 0xFAAC7D03))))) || (***l_327)) | l_330), 9)));
        /* The step adds 3 through the int16 helper and the result narrows back into the 8-bit
           g_104; the loop continues only while g_104 exceeds 21. */
        for (g_104 = 0; (g_104 > 21); g_104 = safe_add_func_int16_t_s_s(g_104, 3))
        { 
            int16_t l_336;
            int32_t l_346;
            uint16_t l_360[2];
            uint32_t l_367;
            uint16_t l_390;
            uint32_t l_391;
            int i;
            l_336 = 2;
            l_346 = 0x2A53195C;
            l_367 = 4294967295U;
            l_390 = 0x2396;
            l_391 = 0x90E61E1E;
            for (i = 0; i < 2; i++)
                l_360[i] = 0xD329;
            /* The assignment through ****l_320 writes g_13. Because l_335 is null, the value
               stored is (g_4 != 0) | l_336. */
            if ((((l_334[0] != l_12) <= g_140) != ((****l_320) = (((l_335 == (void*)0) && (***l_314)) | l_336))))
            { 
                int16_t **l_337;
                int16_t **l_338;
                int32_t l_340;
                int32_t l_345[1];
                int16_t l_351;
                int i;
                l_337 = (void*)0;
                l_338 = &l_334[0];
                l_340 = 0x9A1CB9BC;
                l_345[0] = (-4);
                l_351 = 0xDB7D;
                /* Both sides of the comparison become &g_136, so the equality is 1, and l_340
                   becomes 1 exactly when g_30 is 0. */
                l_340 = ((((*l_338) = &g_136) == (g_339 = &g_136)) > g_30);
                /* g_347 receives l_346 after it is or-ed with 0x3D36. g_95 is the divisor, and a
                   zero g_95 makes the helper return the dividend instead. */
                l_351 = (safe_div_func_int16_t_s_s((safe_sub_func_int16_t_s_s(((*g_339) != (*g_339)), (((l_345[0] < (((((g_347 = (l_346 |= 0x3D36)) > ((safe_mul_func_int16_t_s_s(((+(((***l_327) >= l_336) && l_336)) & 0xD324), l_345[0])) < (*g_339))) || 0U) , g_26[1]) , (**g_129))) | g_225) != 0x98405B05))), g_95));
            }
            else
            { 
                uint16_t l_365;
                int32_t l_366[4];
                int i;
                l_365 = 0x5863;
                for (i = 0; i < 4; i++)
                    l_366[i] = 0;
                /* (****l_320)++ post-increments g_13, and *l_25 overwrites g_26[1] with a 16-bit
                   modulus result. l_346 is then or-ed with whether l_365's new value exceeds
                   l_366[2], which is 0. */
                l_346 |= (((l_365 = ((((*l_25) = (safe_mod_func_uint16_t_u_u((~((safe_lshift_func_uint16_t_u_s(((+(safe_mod_func_uint32_t_u_u(l_360[1], (((l_336 || 0x4413DF53) , (((***l_314) , (safe_rshift_func_uint16_t_u_s(((****l_320)++), 3))) , (l_336 == (****l_326)))) && l_360[1])))) | 8U), 14)) && g_215)), l_336))) < 0x47906F76) | 0xB8BEC4AB)) || 0x9DF3) > l_366[2]);
                l_367 |= (-7);
                l_366[2] &= 0;
            }
            /* ~(-1) is 0, and the right shift, left shift and negation each leave 0 as 0. The
               modulus operand therefore reduces to (g_4 != 0), read through **g_129. */
            l_346 = (safe_div_func_uint32_t_u_u((safe_add_func_int32_t_s_s(((((((safe_mod_func_int32_t_s_s(((safe_unary_minus_func_uint16_t_u((safe_lshift_func_uint16_t_u_s((safe_rshift_func_uint16_t_u_u((~(-1)), (safe_mul_func_int16_t_s_s(g_382, (+((***l_314) , ((safe_div_func_uint32_t_u_u(((safe_div_func_uint32_t_u_u(0x5F0E4343, (safe_mod_func_int16_t_s_s(0x9861, 6U)))) || g_26[1]), 0xD435CDE2)) != 1))))))), 6)))) != (**g_129)), 1)) == 0xB19E168B) && g_30) & (***l_327)) <= (-1)) <= l_390), l_336)), l_391));
            /* Runs for g_40 = 0 and 1, leaving g_40 at 2. l_392 only wraps from 0 to its maximum. */
            for (g_40 = 0; (g_40 <= 1); g_40 += 1)
            { 
                uint32_t l_392;
                l_392 = 0U;
                --l_392;
            }
            /* Restarts g_40 at 26 and counts down while the value stays below 23. */
            for (g_40 = 26; (g_40 < 23); --g_40)
            { 
                int32_t l_398;
                int32_t l_402;
                l_398 = (-2);
                l_402 = 0xD05E8F6F;
                /* A nonzero l_331 leaves both loops and re-enters func_1 at lbl_397, where g_4
                   restarts at 5. */
                if (l_331)
                    goto lbl_397;
                if (l_398)
                    break;
                l_402 = ((safe_rshift_func_int16_t_s_u(g_104, 2)) > (4U ^ ((void*)0 != l_401)));
            }
        }
    }
    (**g_129) &= 0x49209506;
    return g_49[0][1];
}



static int32_t ** func_7(uint16_t  p_8, int16_t  p_9, int32_t * p_10, int32_t  p_11)
{ 
    uint16_t l_34;
    int32_t *l_58[3][3];
    int32_t **l_57;
    uint16_t *l_301;
    uint16_t **l_300;
    uint32_t l_309;
    int i, j;
    l_34 = 0x14B8;
    l_58[0][0] = &g_4;
    l_58[0][1] = &g_4;
    l_58[0][2] = &g_4;
    l_58[1][0] = &g_4;
    l_58[1][1] = (void*)0;
    l_58[1][2] = &g_4;
    l_58[2][0] = &g_4;
    l_58[2][1] = &g_4;
    l_58[2][2] = &g_4;
    /* l_57 points at l_58[1][2], so func_32's result replaces that entry; l_58[1][1] is the only
       null slot. */
    l_57 = &l_58[1][2];
    l_301 = &l_34;
    l_300 = &l_301;
    l_309 = 0xA1D27C7C;
    (*l_57) = func_32(l_34);
    /* p_11 is overwritten with 15, and the loop continues only while it is at least 17. */
    for (p_11 = 15; (p_11 >= 17); ++p_11)
    { 
        int16_t l_72;
        int32_t l_291;
        uint16_t *l_299;
        uint16_t **l_298[1][4];
        int32_t **l_302;
        int i, j;
        l_72 = 1;
        l_291 = 0xAAF69382;
        l_299 = (void*)0;
        l_298[0][0] = &l_299;
        l_298[0][1] = &l_299;
        l_298[0][2] = &l_299;
        l_298[0][3] = &l_299;
        l_302 = &l_58[1][0];
    }
    /* l_309 is local: it goes from 0xA1D27C7C to 0xA1D27C7B and affects no global. */
    l_309--;
    /* func_1 stores this address into g_129, so **g_129 keeps reaching whatever g_130[2] holds. */
    return &g_130[2];
}



static int32_t * func_32(uint32_t  p_33)
{ 
    uint8_t l_43;
    uint32_t *l_48;
    l_43 = 0U;
    /* l_48 is the fallback result, &g_26[1], returned when no inner loop returns first. */
    l_48 = &g_26[1];
    /* -24 converts to a large unsigned value in g_13, and the loop continues only while g_13
       equals 28. */
    for (g_13 = (-24); (g_13 == 28); ++g_13)
    { 
        int32_t l_38;
        int32_t l_39;
        l_38 = 0xCB2EC6F0;
        l_39 = 9;
        /* p_33 walks 0, 1, 2 to index g_26. The &= makes g_49[0][1] zero from the first pass,
           since p_33 is 0 then. */
        for (p_33 = 0; (p_33 <= 2); p_33 += 1)
        { 
            int32_t *l_37[2];
            int i;
            for (i = 0; i < 2; i++)
                l_37[i] = (void*)0;
            --g_40;
            l_43 ^= ((void*)0 == &g_26[p_33]);
            l_38 |= (((safe_rshift_func_uint16_t_u_u(((g_13 < ((((&g_26[p_33] == l_48) , 0x585C) , l_37[0]) != (void*)0)) <= p_33), 6)) , &g_26[2]) != &g_26[1]);
            g_49[0][1] &= p_33;
        }
    }
    /* g_13 is stored as 0 here whether or not the body runs, which is the value func_32 leaves
       behind. The step goes through the uint32 helper and narrows back to 16 bits. */
    for (g_13 = 0; (g_13 >= 32); g_13 = safe_add_func_uint32_t_u_u(g_13, 9))
    { 
        /* -26 narrows to 230 in the 8-bit g_30 before the > 46 test. */
        for (g_30 = (-26); (g_30 > 46); g_30 = safe_add_func_int32_t_s_s(g_30, 7))
        { 
            int32_t *l_56;
            l_56 = &g_4;
            for (p_33 = 2; (p_33 >= 11); p_33 = safe_add_func_int32_t_s_s(p_33, 2))
            { 
                /* Returning from inside the nested loops hands back &g_4 instead of the fallback
                   &g_26[1]. */
                return l_56;
            }
        }
    }
    return l_48;
}



static int32_t  func_61(uint8_t  p_62)
{ 
    uint32_t *l_79;
    uint32_t *l_80;
    uint32_t *l_84[2];
    uint32_t **l_83;
    uint32_t *l_86[3];
    uint32_t **l_85;
    int32_t l_87;
    uint32_t l_134;
    int32_t l_148;
    int32_t l_162;
    int32_t l_166[4][3];
    int32_t ** l_190[2];
    int32_t l_223[4];
    uint32_t l_270;
    int32_t l_290;
    int i, j;
    /* l_79 → g_26[1], l_80 → g_49[0][1], l_83 → l_84[0], l_85 → l_86[2]; the condition below
       writes through several of these. */
    l_79 = &g_26[1];
    l_80 = &g_49[0][1];
    l_83 = &l_84[0];
    l_85 = &l_86[2];
    l_87 = 5;
    l_134 = 4294967295U;
    l_148 = (-2);
    l_162 = 0x7329A516;
    l_166[0][0] = 0xF7E23403;
    l_166[0][1] = 1;
    l_166[0][2] = 0xF7E23403;
    l_166[1][0] = (-1);
    l_166[1][1] = (-1);
    l_166[1][2] = (-1);
    l_166[2][0] = 0xF7E23403;
    l_166[2][1] = 1;
    l_166[2][2] = 0xF7E23403;
    l_166[3][0] = (-1);
    l_166[3][1] = (-1);
    l_166[3][2] = (-1);
    l_190[0] = &g_130[3];
    l_190[1] = &g_130[3];
    l_270 = 1U;
    l_290 = 0x72602DF7;
    for (i = 0; i < 2; i++)
        l_84[i] = &g_26[1];
    for (i = 0; i < 3; i++)
        l_86[i] = (void*)0;
    for (i = 0; i < 4; i++)
        l_223[i] = 0x6EC9F885;
    /* g_49[0][1] is decremented and l_84[0] and l_86[2] are set to l_79. l_79 is then compared
       with the value just assigned from l_79, so the != yields 0. The product with g_40 is 0,
       which is <= l_87 (5), so this test is true. */
    if (((safe_mul_func_uint16_t_u_u(g_40, (l_79 != ((*l_85) = (((l_79 == l_79) , ((*l_80)--)) , ((*l_83) = l_79)))))) <= l_87))
    { 
        /* Returns p_62 widened to int32_t. */
        return p_62;
    }
    else
    { 
        int32_t l_92;
        uint32_t *l_94;
        uint32_t **l_93;
        uint16_t *l_96[4][4];
        uint32_t *l_99;
        uint8_t l_115;
        int32_t * l_133;
        int32_t l_139[4][2];
        uint8_t l_219[1];
        int32_t l_240;
        int i, j;
        l_92 = 1;
        l_94 = &g_95;
        l_93 = &l_94;
        l_96[0][0] = (void*)0;
        l_96[0][1] = (void*)0;
        l_96[0][2] = (void*)0;
        l_96[0][3] = (void*)0;
        l_96[1][0] = (void*)0;
        l_96[1][1] = (void*)0;
        l_96[1][2] = (void*)0;
        l_96[1][3] = (void*)0;
        l_96[2][0] = (void*)0;
        l_96[2][1] = (void*)0;
        l_96[2][2] = (void*)0;
        l_96[2][3] = (void*)0;
        l_96[3][0] = (void*)0;
        l_96[3][1] = (void*)0;
        l_96[3][2] = (void*)0;
        l_96[3][3] = (void*)0;
        l_99 = &g_26[1];
        l_115 = 0U;
        /* l_133 aliases l_87, so every write through *l_133 changes l_87, which later serves as a
           loop counter. */
        l_133 = &l_87;
        l_139[0][0] = 1;
        l_139[0][1] = 1;
        l_139[1][0] = 1;
        l_139[1][1] = 1;
        l_139[2][0] = 1;
        l_139[2][1] = 1;
        l_139[3][0] = 1;
        l_139[3][1] = 1;
        l_240 = 1;
        for (i = 0; i < 1; i++)
            l_219[i] = 0xE2;
        /* *l_93 is cleared, then the chained assignments set l_84[0] and l_86[2] to l_99. The ==
           is therefore 1, and 1 >> 3 through the helper is 0, so the else branch runs. */
        if ((safe_rshift_func_int16_t_s_s((((*l_85) = ((*l_83) = (((safe_mod_func_uint16_t_u_u((((l_92 && ((((*l_93) = (void*)0) == (*l_85)) != (l_92 = l_87))) <= (safe_div_func_uint32_t_u_u(l_87, l_87))) , p_62), p_62)) , 0x1352) , l_99))) == l_99), 3)))
        { 
            uint32_t l_107;
            int32_t l_138;
            uint8_t *l_151;
            int32_t l_165[4][3];
            int i, j;
            l_107 = 1U;
            l_138 = (-1);
            l_151 = &l_115;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 3; j++)
                    l_165[i][j] = 0x94A51A48;
            }
            /* g_30 is reset to 0, and the loop continues only while it is at least 27. */
            for (g_30 = 0; (g_30 >= 27); ++g_30)
            { 
                int32_t *l_103;
                int32_t **l_102;
                int32_t *l_105;
                int32_t *l_106[2][4];
                int32_t ***l_131;
                int i, j;
                l_103 = (void*)0;
                l_102 = &l_103;
                l_105 = (void*)0;
                l_106[0][0] = &l_87;
                l_106[0][1] = &l_87;
                l_106[0][2] = (void*)0;
                l_106[0][3] = &l_87;
                l_106[1][0] = &l_87;
                l_106[1][1] = &l_92;
                l_106[1][2] = &l_92;
                l_106[1][3] = &l_87;
                l_131 = &l_102;
                (*l_102) = &g_4;
                /* The assignment's value is the stored byte 0xC4, so l_107 becomes 1 | 0xC4 =
                   0xC5. */
                l_107 |= (g_104 = 0x5CE9E3C4);
                /* *l_103 reads g_4, because the store through l_102 just above made l_103 point
                   there. ++(*l_79) increments g_26[1]. */
                l_92 |= (safe_div_func_int16_t_s_s((safe_sub_func_int32_t_s_s(((safe_rshift_func_uint16_t_u_s(((((safe_unary_minus_func_int32_t_s(l_115)) >= (((((l_99 == (void*)0) & ((((((((safe_mul_func_uint16_t_u_u((~(safe_mul_func_uint16_t_u_u(((++(*l_79)) > (safe_div_func_uint32_t_u_u((safe_add_func_uint32_t_u_u((safe_div_func_int16_t_s_s((((*l_131) = g_129) == (void*)0), g_30)), l_107)), 0xD213B74E))), 65527U))), (*l_103))) || 0x2DC1) , p_62) == g_132) > 0x41A3) , &l_92) != l_133) , 0x50803CBA)) | 1) | l_87) <= g_95)) >= p_62) ^ 0x30C2), l_134)) >= 0xB14249AA), p_62)), 1));
            }
            /* The condition decrements g_140, increments g_132, xors l_115 with p_62 through
               l_151, and masks g_26[1] with p_62. */
            if (((!(3 == ((*l_133) ^= ((((*l_99) &= p_62) < ((--g_140) != p_62)) || (((((safe_sub_func_int32_t_s_s(p_62, ((safe_mod_func_int16_t_s_s((+(++g_132)), (((*l_151) ^= p_62) , l_138))) > 4294967286U))) || 0x464987A4) , 0x7C47) > 4U) , 0x3E4958F9))))) & (**g_129)))
            { 
                uint32_t **l_160;
                int32_t *l_161[1][4];
                int32_t l_163;
                int32_t l_164;
                uint32_t l_167;
                int i, j;
                l_160 = &l_80;
                l_163 = 0x7E8E123B;
                l_164 = 0x54454DEA;
                l_167 = 0xAF5ADCE7;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_161[i][j] = &l_87;
                }
                (*g_129) = (void*)0;
                (*g_129) = ((((*l_133) = (safe_add_func_uint16_t_u_u(p_62, (safe_mod_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s(g_95, (p_62 , (safe_mul_func_uint16_t_u_u((g_132 = 0x38B7), (((*l_160) = &g_49[0][0]) == (void*)0)))))), g_95))))) <= 65535U) , (void*)0);
                (*g_129) = (*g_129);
                /* l_167 is local; the increment affects nothing outside this block. */
                l_167++;
            }
            else
            { 
/* Also reached by the goto in the g_137 loop; arriving here stores 2 into l_87. */
lbl_180:
                (*l_133) = 2;
            }
            /* g_137 counts 0 through 21, giving 22 passes unless the goto leaves early. */
            for (g_137 = 0; (g_137 <= 21); g_137++)
            { 
                uint16_t *l_174;
                uint16_t **l_175;
                int32_t l_179[2][3];
                int i, j;
                l_174 = &g_13;
                l_175 = (void*)0;
                l_179[0][0] = 0x58E85FBC;
                l_179[0][1] = 0x58E85FBC;
                l_179[0][2] = 0x58E85FBC;
                l_179[1][0] = 0;
                l_179[1][1] = 0;
                l_179[1][2] = 0;
                l_148 = 1;
                /* l_96[2][1] becomes &g_13, so the != is 0, and *l_133 = p_62 stores into l_87.
                   The shift count l_179[0][2] is far above 15, so the helper returns its left
                   operand unshifted. */
                l_92 ^= ((safe_lshift_func_int16_t_s_s((((l_96[2][1] = l_174) != &g_13) , (((*l_133) = p_62) | (safe_rshift_func_int16_t_s_s(8, ((((safe_unary_minus_func_uint32_t_u(g_140)) , &g_129) == &g_129) != (-1)))))), l_179[0][2])) , p_62);
                /* A nonzero g_95 (4 after kx_set_globals) leaves the loop and jumps to lbl_180. */
                if (g_95)
                    goto lbl_180;
            }
        }
        else
        { 
            int16_t *l_188;
            int32_t l_191;
            int32_t l_192;
            int32_t l_193;
            int32_t l_196;
            int32_t l_199;
            int32_t l_202;
            int32_t l_204;
            int32_t l_205;
            int32_t l_206;
            int32_t l_210;
            int32_t l_211;
            int32_t l_212;
            int32_t l_216;
            /* l_188 → g_136, so *l_188 = g_30 in the condition below writes g_136. */
            l_188 = &g_136;
            l_191 = 0x8DAB5425;
            l_192 = 0xEA086712;
            l_193 = 0x3AC83724;
            l_196 = 0x792A7B37;
            l_199 = 0xEA24D4EC;
            l_202 = (-10);
            l_204 = (-3);
            l_205 = 0x7BBF4A9A;
            l_206 = 0x22A015E9;
            l_210 = 0xAA5C5DEA;
            l_211 = 4;
            l_212 = 8;
            l_216 = 0x61C0A839;
            /* *l_80 ^= modifies g_49[0][1]. l_190[0] is &g_130[3], not &g_130[2], so the == is 0
               and *l_133 = 0. The condition is therefore false and the else branch runs. */
            if ((+((*l_133) = ((((*l_80) ^= ((safe_lshift_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(((*l_133) >= (safe_add_func_int16_t_s_s(p_62, ((*l_188) = g_30)))), p_62)) < (safe_unary_minus_func_int16_t_s(0xC0A7))), (*l_133))) == (**g_129))) , l_190[0]) == &g_130[2]))))
            { 
                int32_t l_194;
                int32_t l_195;
                int32_t l_197;
                int32_t l_198;
                int32_t l_200;
                int16_t l_201[3];
                int32_t l_203;
                int32_t l_207;
                int32_t l_208;
                int32_t l_209;
                int32_t l_213;
                int32_t l_214;
                int32_t l_217;
                int32_t l_218[4][2];
                int i, j;
                l_194 = (-1);
                l_195 = 0x7158421D;
                l_197 = 1;
                l_198 = 0;
                l_200 = 0;
                l_203 = 0;
                l_207 = 0x8A3B0749;
                l_208 = 0xBABF4834;
                l_209 = 0xB0AAA760;
                l_213 = (-8);
                l_214 = 1;
                l_217 = (-1);
                l_218[0][0] = 0xA8AAE3D8;
                l_218[0][1] = (-5);
                l_218[1][0] = 0xA8AAE3D8;
                l_218[1][1] = (-5);
                l_218[2][0] = 0xA8AAE3D8;
                l_218[2][1] = (-5);
                l_218[3][0] = 0xA8AAE3D8;
                l_218[3][1] = (-5);
                for (i = 0; i < 3; i++)
                    l_201[i] = 0x16EB;
                /* Raises l_219[0] from 0xE2 to 0xE3. */
                ++l_219[0];
                (*g_129) = (*g_129);
                (*l_133) &= ((safe_unary_minus_func_uint32_t_u((((*l_93) != &g_95) || (&g_132 != (void*)0)))) || ((p_62 < p_62) >= 0U));
                (*g_129) = (*g_129);
            }
            else
            { 
                int32_t l_224;
                l_224 = 0;
                /* Increments g_225, then func_61 returns l_191 (0x8DAB5425) converted to int32_t. */
                ++g_225;
                return l_191;
            }
            return l_204;
        }
        /* Runs once with g_215 = 0 and leaves g_215 at -1. 0xCC1D is either negative or above
           32767 >> 1 as an int16_t, so the shift returns it unchanged. */
        for (g_215 = 0; (g_215 >= 0); g_215 -= 1)
        { 
            (*l_133) = (safe_lshift_func_int16_t_s_s(0xCC1D, 1));
        }
        /* Three passes, with l_162 = -21, -20 and -19. */
        for (l_162 = (-21); (l_162 != (-18)); ++l_162)
        { 
            uint32_t l_237[4];
            int32_t l_241;
            int i;
            l_241 = (-1);
            for (i = 0; i < 4; i++)
                l_237[i] = 0x7962F05A;
            /* l_87 starts at -26 and is compared against -23 before each pass; the step passes
               through the uint16 helper, so the value is 16-bit when stored back. */
            for (l_87 = (-26); (l_87 >= (-23)); l_87 = safe_add_func_uint16_t_u_u(l_87, 1))
            { 
                int32_t l_234;
                int32_t l_235;
                int32_t l_236[3];
                int i;
                l_234 = 0x7A9038FE;
                l_235 = 0xD3039A17;
                for (i = 0; i < 3; i++)
                    l_236[i] = (-8);
                --l_237[2];
                l_240 |= p_62;
                /* l_133 is non-null, so l_241 becomes 0x9C2C | 1 = 0x9C2D. */
                l_241 = (0x9C2C | (l_133 != (void*)0));
            }
        }
        /* l_240 starts at -20 and the loop continues only while it exceeds 8. */
        for (l_240 = (-20); (l_240 > 8); ++l_240)
        { 
            uint16_t l_244;
            int32_t l_248;
            int32_t l_260[1][1];
            uint8_t l_266[4][1];
            int32_t ** *l_275;
            uint16_t **l_282[3][2];
            int i, j;
            l_244 = 0xE9CB;
            l_248 = 0xAEB4B55F;
            l_266[0][0] = 248U;
            l_266[1][0] = 9U;
            l_266[2][0] = 248U;
            l_266[3][0] = 9U;
            l_275 = &g_129;
            l_282[0][0] = &l_96[3][2];
            l_282[0][1] = &l_96[3][3];
            l_282[1][0] = &l_96[3][3];
            l_282[1][1] = &l_96[3][2];
            l_282[2][0] = &l_96[3][3];
            l_282[2][1] = &l_96[3][3];
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_260[i][j] = (-10);
            }
            /* The body returns on its first pass with g_140 = 0, so reaching this loop ends
               func_61 with l_244 = 0xE9CB. */
            for (g_140 = 0; (g_140 <= 2); g_140 += 1)
            { 
                return l_244;
            }
            for (l_87 = 0; (l_87 < (-25)); l_87 = safe_sub_func_uint16_t_u_u(l_87, 7))
            { 
                int16_t *l_247[2][3];
                uint32_t l_259[4];
                int32_t * *l_263;
                int32_t l_267;
                int32_t l_268;
                int32_t l_269;
                int32_t ***l_274;
                int32_t ****l_273[3];
                int i, j;
                l_259[0] = 2U;
                l_259[1] = 2U;
                l_259[2] = 2U;
                l_259[3] = 2U;
                l_263 = &g_130[2];
                l_267 = 1;
                l_268 = (-1);
                l_269 = 1;
                l_274 = &g_129;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_247[i][j] = (void*)0;
                }
                for (i = 0; i < 3; i++)
                    l_273[i] = &l_274;
                /* g_13 and g_136 are overwritten with 0/1 comparison results, and l_259[3] with
                   whether p_62 equals 0x40F6EF4E. */
                l_260[0][0] &= (((l_248 = g_132) ^ (safe_lshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_s(((g_253[1] != (void*)0) <= (&g_13 == ((safe_add_func_int32_t_s_s((safe_add_func_uint16_t_u_u(((g_13 = ((g_136 = ((l_259[3] = (0x40F6EF4E == p_62)) >= p_62)) > p_62)) | g_140), g_30)), g_26[1])) , l_247[1][2]))), 11)), 9))) != 0x3D4B);
                /* l_266[0][0] stores a comparison result, 0 or 1, and the 32-bit division's
                   nonzero divisor yields 0 for that value. */
                l_260[0][0] = (safe_div_func_int32_t_s_s(((l_266[0][0] = (((65535U | (((((void*)0 == l_263) , (safe_rshift_func_uint16_t_u_u(((void*)0 == &g_136), g_136))) , g_132) < p_62)) | 0xBCFC) , g_49[0][1])) == 65535U), 0x75900326));
                l_270++;
                l_275 = (void*)0;
            }
            for (g_215 = 0; (g_215 >= 24); g_215 = safe_add_func_int16_t_s_s(g_215, 2))
            { 
                uint32_t l_289[1][4];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_289[i][j] = 0xE75F934C;
                }
                /* Any nonzero p_62 stops the loop before the call to func_32 below. */
                if (p_62)
                    break;
                (*l_133) = (65535U == p_62);
                (*g_129) = func_32((safe_mul_func_int16_t_s_s((safe_rshift_func_int16_t_s_u(((((p_62 <= (l_282[0][0] == ((&g_130[2] != ((safe_add_func_int32_t_s_s(((safe_div_func_uint32_t_u_u(1U, (safe_add_func_int16_t_s_s((l_289[0][3] && p_62), g_95)))) >= p_62), l_260[0][0])) , (void*)0)) , l_282[0][0]))) > p_62) , 1U) == (-9)), 6)), 0x2883)));
                if (p_62)
                    break;
            }
        }
    }
    /* l_290 is local, so this masking does not affect the result. */
    l_290 &= p_62;
    return p_62;
}





/* Gives every checksummed global and every pointer its starting value. main must call this before
   func_1, which dereferences g_129 three levels deep. */
static void kx_set_globals(void)
{
    g_4 = 0x3838A1F9;
    g_13 = 0xC393;
    g_26[0] = 4294967295U;
    g_26[1] = 4294967295U;
    g_26[2] = 4294967295U;
    g_30 = 0x5F;
    g_40 = 0x7D8EB7BF;
    g_49[0][0] = 4294967295U;
    g_49[0][1] = 4294967295U;
    g_95 = 4U;
    g_104 = 0U;
    g_130[0] = &g_4;
    g_130[1] = &g_4;
    g_130[2] = &g_4;
    g_130[3] = &g_4;
    /* Completes the chain g_129 → g_130[2] → g_4 that func_1 writes through. */
    g_129 = &g_130[2];
    g_132 = 65526U;
    g_136 = 0;
    g_137 = 0x1B1B7DE0;
    g_140 = 3U;
    g_215 = 0x824737F3;
    g_225 = 0x33B4BD51;
    /* g_254 → g_49[0][1], and each g_253 slot points at g_254. */
    g_254 = &g_49[0][1];
    g_253[0] = &g_254;
    g_253[1] = &g_254;
    g_253[2] = &g_254;
    g_323 = (void*)0;
    g_329 = (void*)0;
    g_328[0] = &g_329;
    g_328[1] = &g_329;
    g_328[2] = &g_329;
    g_339 = (void*)0;
    g_347 = (-1);
    g_382 = 1;
}

int main (void)
{
    int i, j;
    int print_hash_value;
    /* Must run before func_1, which reads through g_129 and g_130 and relies on g_95 and g_225
       having their starting values. */
    kx_set_globals();
    /* With print_hash_value at 0, the per-index printf calls stay silent, so the checksum line is
       the only output. */
    print_hash_value = 0;
    platform_main_begin();
    /* The table and register are set before the first transparent_crc. func_1, which runs between
       them, does not touch crc32_tab or crc32_context. */
    crc32_gentab();
    func_1();
    /* Globals are hashed in a fixed order, so reordering these calls or adding one changes the
       printed checksum even when every value is the same. */
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_26[i], "g_26[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_49[i][j], "g_49[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_95, "g_95", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_136, "g_136", print_hash_value);
    transparent_crc(g_137, "g_137", print_hash_value);
    transparent_crc(g_140, "g_140", print_hash_value);
    transparent_crc(g_215, "g_215", print_hash_value);
    transparent_crc(g_225, "g_225", print_hash_value);
    transparent_crc(g_347, "g_347", print_hash_value);
    transparent_crc(g_382, "g_382", print_hash_value);
    /* Xoring with all ones finishes the CRC started at 0xFFFFFFFF; platform_main_end prints it in
       hexadecimal. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
