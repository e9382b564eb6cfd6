/* csmith seed 121, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until UDRE0 in UCSR0A shows the UART data register is empty, then writes one
   character to UDR0. It ignores f and always reports success with 0. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* Wraps kx_putc in a write-only avr-libc stdio stream, so printf output reaches the UART once
   stdout points here. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off AVR the fixed-width names become plain char, int and long. Their widths, and where the
   unsigned ones wrap, therefore follow the host's sizes for those types. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for a byte-at-a-time, least-significant-bit-first CRC-32. Entry i holds byte i
   after eight shift-and-reduce steps; crc32_gentab fills it. */
uint32_t crc32_tab[256];
/* Running CRC state. crc32_gentab presets it to all ones and each crc32_byte folds in one more
   byte, so the checksum depends on the exact order of the bytes fed. */
uint32_t crc32_context;

/* Builds the 256-entry table and presets the state. It must run before the first transparent_crc;
   otherwise the file-scope table is still all zero. */
void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        /* Eight steps, one per bit: when the low bit is set, the value shifted right is XORed with
           the constant, which processes the byte least significant bit first. */
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    /* Starting from all ones lets leading zero bytes change the result. main undoes the preset
       with a final XOR of all ones. */
    crc32_context = 0xFFFFFFFFUL;
}

/* Folds byte b into the state. The low byte of the state XOR b picks a table entry, which is XORed
   with the state shifted right by eight. For a fresh state of 0xFFFFFFFF and b = 0, the index is
   0xFF. */
void crc32_byte(uint8_t b)
{
    /* The mask clears everything above bit 23 of the shifted state, so the top eight bits come
       only from the table entry. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val into the CRC low byte first, four bytes in all; vname and flag are not used. A
   negative signed global is converted to uint32_t on the way in, so -1 contributes four 0xFF
   bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* On AVR, enables the UART transmitter and points stdout at kx_out; elsewhere it does nothing and
   printf uses the host's stdout. It has to run before the first printf. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hexadecimal; flag is unused. On AVR it then disables interrupts and
   enters sleep, and with interrupts off no interrupt can wake the core, so execution stops there. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

/* Returns si1 unchanged when the true sum would leave [-32768, 32767], otherwise the sum. Example:
   30000 + 5000 trips the first test because 30000 > 32767 - 5000 = 27767, so the result is 30000. */
int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

/* No guard: unsigned addition wraps, and the return converts the sum back to uint16_t modulo that
   type's range. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

/* The same for uint32_t: the sum wraps instead of overflowing. */
uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor, or -32768 / -1 (whose quotient 32768 does not fit), yields si1 unchanged; so 7 /
   0 gives 7. */
int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 / si2;
}

/* Only a zero divisor is guarded; it returns si1. */
uint16_t safe_div_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Only a zero divisor is guarded, so 10 / 0 returns 10. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Returns left unchanged for a negative left, a negative count, a count of 16 or more, or any left
   that would shift past bit 14. Example: 3 << 14 has 32767 >> 14 = 1, and 3 > 1, so the result is
   3. */
int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* The same guards as the signed-count version, minus the negative-count test. */
int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

/* Counts outside 0..15, and any left above 65535 >> right, return left; the cast keeps the shift
   unsigned. Example: 0x3000 << 3 has 65535 >> 3 = 8191, and 12288 > 8191, so 0x3000 comes back. */
uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Only right >= 16, or a left above 65535 >> right, falls back to left. */
uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

/* Remainder with the division's two fallbacks: a zero divisor or -32768 % -1 returns si1. */
int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

/* 32-bit remainder. A zero divisor or -2147483648 % -1 returns si1, so 5 % 0 is 5. */
int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

/* Only a zero divisor is guarded; it returns si1. */
uint16_t safe_mod_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Only a zero divisor is guarded; it returns si1. */
uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

/* Splits on the operand signs and compares against the range limit divided by the other factor,
   returning si1 if the product would leave 16 bits. Example: -200 * 200 has si2 > 0 and -32768 /
   200 = -163, and -200 < -163, so -200 is returned. */
int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si1 > 0) {
        if (si2 > 0) { if (si1 > 32767 / si2) return si1; }
        else { if (si2 < (-32767-1) / si1) return si1; }
    } else {
        if (si2 > 0) { if (si1 < (-32767-1) / si2) return si1; }
        else { if (si1 != 0 && si2 < 32767 / si1) return si1; }
    }
    /* Reached when no sign case returned early, so the product fits. */
    return si1 * si2;
}

/* Both factors are widened to unsigned int first, so the product wraps rather than overflowing a
   signed int; the return converts it to uint16_t. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* A negative left is returned unchanged, which avoids right-shifting a negative value, whose
   result C leaves to the implementation. Counts outside 0..15 also return left. */
int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

/* Counts outside 0..15 return left; otherwise a plain shift, so 65535 >> 7 is 511. */
uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    return left >> right;
}

/* Only right >= 16 is guarded. */
uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Returns si1 when si1 - si2 would leave 16 bits. Example: 30000 - (-5000) has 32767 + (-5000) =
   27767, and 30000 is above it, so 30000 comes back. */
int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

/* The same check at 32 bits, with 2147483647 and -2147483648 as the limits. */
int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}

/* Unguarded: the difference wraps, so 1 - 2 gives uint16_t's maximum. */
uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

/* Negating -2147483648 has no representable result, so that one value is returned as is. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}








/* State read and written by func_1 and its callees. kx_set_globals gives each global its starting
   value, and main checksums the non-pointer ones after func_1. */
static int16_t g_2[3];
static int32_t g_3;
static int32_t g_4[4];
static int32_t g_5;
static uint8_t g_32[3];
static int32_t g_36;
/* g_47 points at g_38[0], which kx_set_globals points at g_4[3], so **g_47 reads and writes g_4[3]
   while that slot is unchanged. */
static int32_t *g_38[1];
static int32_t **g_47;
static int16_t g_60;
static int32_t g_62;
static uint32_t g_82[3];
static uint16_t g_94;
static int32_t g_110;
static uint8_t g_114[4];
static uint16_t g_173;
static int32_t *g_204[3];



/* Prototypes let func_1 call the functions defined after it. */
static uint32_t  func_1(void);
static int32_t * func_6(uint8_t  p_7, uint32_t  p_8, int32_t * p_9);
static int16_t  func_10(int32_t * p_11, int32_t * p_12, int32_t * p_13, int32_t  p_14, uint8_t  p_15);
static int32_t * func_18(int32_t  p_19, int32_t * p_20);




/* Runs the generated computation on the globals. With kx_set_globals' values, control reaches the
   return inside the first pass of the g_3 and g_4[3] loops, leaving g_3, g_4[3] and g_5 at 2. main
   discards the returned value. */
static uint32_t  func_1(void)
{ 
    int32_t *l_21;
    int32_t *l_33;
    int32_t l_59[2][3];
    uint32_t l_71;
    int16_t l_72;
    int32_t l_180;
    uint16_t *l_203;
    int32_t l_211;
    int16_t l_241;
    uint32_t l_244;
    int32_t l_267;
    int16_t l_268;
    int32_t *l_269[1][2];
    uint16_t l_270;
    int i, j;
    /* Both pointers alias g_4[3], so stores through *l_21 or *l_33 land in the same element that a
       loop below uses as its counter. */
    l_21 = &g_4[3];
    l_33 = &g_4[3];
    l_59[0][0] = 0x01E3B40B;
    l_59[0][1] = 0x01E3B40B;
    l_59[0][2] = 0x01E3B40B;
    l_59[1][0] = 0x8DC8D62B;
    l_59[1][1] = 0x8DC8D62B;
    l_59[1][2] = 0x8DC8D62B;
    l_71 = 4294967290U;
    l_72 = 0xA408;
    l_180 = 0x9C47C9F8;
    l_203 = &g_94;
    l_211 = 1;
    l_241 = 0xA8CF;
    l_244 = 0x54A5A2A5;
    l_267 = 0xEE88E049;
    l_268 = 0x1585;
    l_270 = 0xD265;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_269[i][j] = &l_267;
    }
/* Target of the goto lbl_85 further down, which reruns the outer loop from g_3 = 2. */
lbl_85:
    /* The counter is the checksummed global g_3, so its last value is what main hashes. */
    for (g_3 = 2; (g_3 >= 0); g_3 -= 1)
    { 
        int16_t l_29;
        uint8_t l_50;
        int32_t l_61;
        int32_t l_63;
        int32_t l_64[1];
        uint32_t l_66[1];
        int i;
        l_29 = 0x7FEF;
        l_50 = 0xDA;
        l_61 = 0x9B8BCB0F;
        l_63 = 0;
        for (i = 0; i < 1; i++)
            l_64[i] = 3;
        for (i = 0; i < 1; i++)
            l_66[i] = 0xF61366E2;
        /* g_4[3] doubles as the loop counter, overwriting the value kx_set_globals put there. */
        for (g_4[3] = 2; (g_4[3] >= 0); g_4[3] -= 1)
        { 
            int i;
            for (g_5 = 2; (g_5 >= 0); g_5 -= 1)
            { 
                int i;
                /* g_4[3] is 2 here, so this tests g_2[2]. That is nonzero after kx_set_globals, so
                   the loop breaks with g_5 still at 2. */
                if (g_2[g_4[3]])
                    break;
            }
            /* This return has no condition, so the first pass of the g_4[3] loop ends func_1. With
               g_3 at 2, the value returned is g_2[2] converted to uint32_t. */
            return g_2[g_3];
        }
        for (g_5 = 0; (g_5 <= 2); g_5 += 1)
        { 
            int32_t **l_22;
            int32_t l_37;
            uint8_t *l_39;
            int32_t *l_44;
            int i;
            l_22 = &l_21;
            l_37 = 0x09D89C1C;
            l_39 = (void*)0;
            l_44 = (void*)0;
            (*l_22) = func_6(((func_10(&g_5, ((g_2[g_3] != (safe_add_func_uint16_t_u_u(g_2[g_3], 0x4709))) , func_18(((((*l_22) = l_21) == (void*)0) , 0x12AFD77C), &g_4[3])), &g_3, g_5, g_3) || l_29) & g_5), g_5, &g_3);
            for (l_29 = 0; (l_29 <= 2); l_29 += 1)
            { 
                int32_t *l_30;
                uint8_t *l_31;
                int32_t *l_34;
                int32_t *l_35[4];
                int i;
                l_30 = &g_4[2];
                l_31 = &g_32[2];
                l_34 = (void*)0;
                l_35[0] = &g_3;
                l_35[1] = &g_3;
                l_35[2] = &g_3;
                l_35[3] = &g_3;
                (*l_30) = g_3;
                if (g_3)
                    continue;
                /* func_6 hands back its third argument, l_33 (that is, &g_4[3]), so l_37 gains 1
                   whenever that differs from l_30 (&g_4[2]). The call's arguments also store into
                   g_32[2] and l_21. */
                l_37 |= (l_30 != ((**l_22) , func_6(((*l_31) = (((3U || (((*l_22) = &g_3) != l_30)) | g_4[2]) ^ l_29)), g_4[3], l_33)));
                if (g_36)
                    break;
            }
            /* l_33 is set once to &g_4[3] and never reassigned, so after it is stored in g_38[0]
               the test is false and the else branch runs. */
            if (((g_38[0] = l_33) == (void*)0))
            { 
                int32_t *l_43;
                l_43 = &g_3;
                l_44 = func_18((l_39 != ((safe_mod_func_int32_t_s_s((-6), (~2U))) , (void*)0)), l_43);
            }
            else
            { 
                (*l_22) = l_33;
                /* Leaves the g_5 loop if g_4[3] is nonzero; otherwise func_1 returns g_5. */
                if ((**l_22))
                    break;
                return g_5;
            }
            (*l_33) ^= l_29;
        }
        for (l_29 = 0; (l_29 <= 2); l_29 += 1)
        { 
            int32_t **l_48;
            int32_t l_58[1];
            int16_t l_65[2];
            int i;
            l_48 = &l_33;
            for (i = 0; i < 1; i++)
                l_58[i] = 0;
            for (i = 0; i < 2; i++)
                l_65[i] = 9;
        }
    }
    /* l_71 is 4294967290, whose low bit is clear, so ANDing it with a comparison result of 0 or 1
       gives 0 and the shift returns 0. The branch therefore depends only on g_4[3] being nonzero. */
    if (((safe_lshift_func_int16_t_s_s((l_71 & ((l_72 & (*l_21)) >= (*l_21))), ((*l_21) < g_62))) || (*l_33)))
    { 
        int32_t *l_73;
        int32_t *l_74;
        int32_t *l_75;
        int32_t *l_76;
        int32_t *l_77;
        int32_t *l_78;
        int32_t *l_79;
        int32_t *l_80;
        int32_t *l_81[3][1];
        int i, j;
        l_73 = &g_36;
        l_74 = &g_5;
        l_75 = &l_59[1][0];
        l_76 = &l_59[0][1];
        l_77 = &g_4[3];
        l_78 = &g_5;
        l_79 = &g_3;
        l_80 = (void*)0;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_81[i][j] = &g_4[3];
        }
        /* Bumps the middle element of g_82, which main includes in the checksum. */
        g_82[1]++;
        /* The inner loop copies g_32[0], g_32[1] and g_32[2] into g_3 through l_79, ending with
           g_5 at 3. The return then ends func_1 on the first pass with g_32[0]. */
        for (g_60 = 0; (g_60 <= 2); g_60 += 1)
        { 
            int i;
            for (g_5 = 0; (g_5 <= 2); g_5 += 1)
            { 
                int i;
                (*l_79) = g_32[g_5];
            }
            return g_32[g_60];
        }
    }
    else
    { 
        uint16_t *l_92;
        uint16_t *l_93[2][4];
        int32_t l_105;
        int32_t l_106;
        int16_t *l_107;
        int32_t ***l_108[4];
        uint32_t *l_109[2][4];
        uint16_t l_111;
        uint8_t l_128;
        int i, j;
        l_92 = (void*)0;
        l_93[0][0] = &g_94;
        l_93[0][1] = &g_94;
        l_93[0][2] = &g_94;
        l_93[0][3] = &g_94;
        l_93[1][0] = &g_94;
        l_93[1][1] = &g_94;
        l_93[1][2] = &g_94;
        l_93[1][3] = &g_94;
        l_105 = (-1);
        l_106 = 0x6D0C9214;
        l_107 = &g_60;
        l_108[0] = &g_47;
        l_108[1] = &g_47;
        l_108[2] = &g_47;
        l_108[3] = &g_47;
        l_111 = 1U;
        l_128 = 0x39;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_109[i][j] = (void*)0;
        }
        /* Jumps back to lbl_85 whenever g_3 is nonzero, rerunning the outer loop from g_3 = 2. */
        if (g_3)
            goto lbl_85;
        /* One expression with many stores: it increments g_94 and assigns g_60, l_105, g_110,
           g_4[3] (through *l_21) and l_59[1][1]. The value stored in l_59[1][1], after the guarded
           add of 5, decides the branch. */
        if ((l_59[1][1] = (safe_add_func_int16_t_s_s((safe_sub_func_int16_t_s_s(((g_110 = ((*l_21) = (((g_82[0] , (((safe_lshift_func_uint16_t_u_u((++g_94), ((*l_33) == ((safe_div_func_uint16_t_u_u(((g_32[2] , ((*l_33) , ((safe_div_func_uint32_t_u_u((safe_div_func_int16_t_s_s(((*l_107) = ((safe_add_func_uint32_t_u_u((((((l_105 = 65535U) < l_106) || 0xF355) , (*l_33)) >= 0xCF39239E), g_5)) ^ 0x1F1B)), (*l_21))), 0xAE57973F)) < (*l_33)))) != 0x490029EF), g_4[2])) == (*l_33))))) , l_108[0]) != (void*)0)) <= 0x19FD) == g_62))) < l_111), 0xED2A)), 5U))))
        { 
            int16_t *l_123;
            int16_t *l_124;
            int16_t *l_125;
            int32_t l_135;
            l_123 = (void*)0;
            l_124 = (void*)0;
            l_125 = &g_2[1];
            l_135 = 0x93BAFFBA;
lbl_129:
            /* Starting at -1 makes l_111 the maximum of its unsigned type. The increment wraps it
               to 0, which fails >= 45, so the body runs at most once per entry. */
            for (l_111 = (-1); (l_111 >= 45); ++l_111)
            { 
                uint32_t l_115;
                l_115 = 0U;
                if (g_114[1])
                    break;
                if (l_115)
                    continue;
                if ((*l_21))
                    break;
            }
            /* kx_set_globals and the earlier g_38[0] = l_33 both store &g_4[3], so **g_47 reads
               g_4[3] here. */
            if (((((safe_mod_func_int32_t_s_s(((!((safe_mul_func_int16_t_s_s(((++g_94) | ((*l_125) ^= g_60)), g_32[2])) | (safe_lshift_func_int16_t_s_u(3, (*l_33))))) , ((*l_21) != (*l_21))), 0x60842E3B)) , (**g_47)) >= l_128) | g_4[3]))
            { 
                /* Goes back to the l_111 loop while g_3 is nonzero. */
                if (g_3)
                    goto lbl_129;
            }
            else
            { 
                uint32_t l_134;
                l_134 = 0U;
                /* l_134 is 0, so safe_mul returns 0 and the && yields 0 or 1. Shifting that by 8
                   gives 0 or 256, which is written through **g_47 and copied into l_135. */
                l_135 = ((**g_47) = (safe_lshift_func_uint16_t_u_u((((*l_21) > 4294967295U) && (65535U & ((((safe_mul_func_int16_t_s_s(0xFD47, l_134)) == (*l_21)) > (**g_47)) > 0x7F52))), 8)));
                (*l_21) = ((void*)0 == &g_114[3]);
            }
        }
        else
        { 
            uint16_t l_136;
            l_136 = 1U;
            /* Storing 0x8352AC2D in the uint16_t keeps bits that are nonzero. The || is therefore
               1 without reading **g_47, and l_59[1][0] is masked down to its lowest bit. */
            l_59[1][0] &= ((l_136 = 0x8352AC2D) || (**g_47));
            /* Returns g_4[1] on the first pass, with g_3 at 1. */
            for (g_3 = 1; (g_3 >= 0); g_3 -= 1)
            { 
                int i;
                return g_4[g_3];
            }
            (*l_21) = (**g_47);
        }
    }
    /* When this loop runs, g_62 steps through 0, -3, ..., -27 with the guarded subtract, ten
       passes, and ends at -30. */
    for (g_62 = 0; (g_62 >= (-28)); g_62 = safe_sub_func_int32_t_s_s(g_62, 3))
    { 
        int32_t l_170;
        int32_t l_177;
        int32_t l_178;
        int32_t l_179;
        int32_t l_182[4];
        uint8_t l_183;
        uint32_t * l_243;
        int i;
        l_170 = 0xE7CFBBA9;
        l_177 = 0xDCB5EBD3;
        l_178 = (-1);
        l_179 = 0xD9F5654A;
        l_182[0] = 0xCD610819;
        l_182[1] = 0xCD610819;
        l_182[2] = 0xCD610819;
        l_182[3] = 0xCD610819;
        l_183 = 250U;
        l_243 = &l_71;
        for (g_60 = 0; (g_60 == (-18)); g_60--)
        { 
            uint16_t l_161;
            int32_t l_171;
            int32_t l_181[2];
            uint32_t * l_200;
            int i;
            l_161 = 0U;
            l_171 = 0x03CE56ED;
            l_200 = (void*)0;
            for (i = 0; i < 2; i++)
                l_181[i] = 5;
            for (g_5 = 16; (g_5 < 15); g_5--)
            { 
                uint16_t *l_159[4];
                int32_t l_160[3];
                int16_t *l_172;
                int i;
                l_172 = &g_2[1];
                for (i = 0; i < 4; i++)
                    l_159[i] = &g_94;
                for (i = 0; i < 3; i++)
                    l_160[i] = 0;
                if ((*l_21))
                    break;
                (*l_21) = (safe_mod_func_int16_t_s_s((g_173 = ((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(g_4[3], ((safe_sub_func_int32_t_s_s((safe_mod_func_uint32_t_u_u(4294967294U, (safe_mul_func_int16_t_s_s(g_32[2], (0xD423 && ((*l_172) = (((safe_sub_func_uint16_t_u_u((++l_161), ((safe_lshift_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((safe_div_func_uint16_t_u_u((((l_170 >= 9U) || 0xC464F727) | 0x2563), l_171)), g_5)), 11)) != (**g_47)))) <= g_4[2]) != (**g_47)))))))), g_114[1])) , g_4[3]))), 4)) & 8U)), 0x9100));
            }
            for (l_170 = 19; (l_170 != (-27)); l_170--)
            { 
                int32_t *l_176[3][2];
                int i, j;
                l_176[0][0] = &g_5;
                l_176[0][1] = &g_3;
                l_176[1][0] = &g_5;
                l_176[1][1] = &g_5;
                l_176[2][0] = &g_3;
                l_176[2][1] = &g_5;
                l_183++;
            }
            for (g_94 = 13; (g_94 > 57); g_94 = safe_add_func_uint32_t_u_u(g_94, 2))
            { 
                uint8_t l_197;
                uint8_t *l_201;
                int16_t *l_202;
                l_197 = 0x3B;
                l_201 = &l_183;
                l_202 = &g_2[0];
                g_204[0] = func_18(((((*l_202) |= ((((((*l_201) ^= (safe_add_func_uint16_t_u_u((~((safe_add_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u(((0xCC18FD05 & (safe_rshift_func_uint16_t_u_u(0x3425, 3))) || g_110), 10)), l_197)) && (safe_add_func_uint16_t_u_u((g_38[0] != l_200), 0xAFFB)))), l_197))) , l_197) | 0x8F512955) , &g_94) == &g_173)) , l_203) != (void*)0), (*g_47));
                if ((*l_33))
                    break;
            }
            if ((safe_rshift_func_uint16_t_u_u(65535U, 7)))
            { 
                int32_t *l_207;
                int32_t *l_208;
                int32_t *l_209;
                int32_t *l_210[1][2];
                uint32_t l_212;
                int i, j;
                l_207 = (void*)0;
                l_208 = &l_181[0];
                l_209 = (void*)0;
                l_212 = 4294967295U;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_210[i][j] = &l_181[0];
                }
                (**g_47) = l_177;
                ++l_212;
            }
            else
            { 
                int32_t **l_217;
                int16_t *l_240;
                int32_t ***l_242;
                int32_t *l_245;
                int32_t *l_246;
                l_217 = &g_204[0];
                l_240 = &l_72;
                l_242 = &g_47;
                l_245 = &l_178;
                l_246 = &g_5;
                (**g_47) = 0x579EFBFE;
                (*l_217) = func_18((((void*)0 != &l_33) , ((((void*)0 == &g_173) ^ (((l_161 && g_60) , &g_38[0]) != (void*)0)) < g_114[1])), &l_171);
                (*l_246) |= (l_161 & (safe_div_func_uint32_t_u_u(((g_36 , (((safe_rshift_func_uint16_t_u_s(((((*l_243) = (safe_rshift_func_uint16_t_u_s(((safe_mod_func_int32_t_s_s(((((*l_245) ^= (safe_mod_func_uint16_t_u_u((l_161 , ((safe_mul_func_int16_t_s_s(((((((l_217 == ((*l_242) = ((safe_add_func_uint32_t_u_u((((*l_240) = ((safe_mul_func_uint16_t_u_u((safe_unary_minus_func_int32_t_s(((*l_33) = ((safe_div_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((safe_unary_minus_func_int32_t_s(l_171)), l_182[0])) >= g_82[2]), 65527U)) , (*l_33))))), 0U)) , g_36)) != g_173), l_241)) , &g_38[0]))) , l_243) != (void*)0) && (*l_21)) , (void*)0) != &g_5), l_244)) || g_4[2])), 0xD593))) <= 1) , 0x1E31B4DF), g_32[2])) , l_161), g_2[1]))) < l_161) ^ l_182[0]), 3)) == g_114[3]) < l_181[0])) != g_62), l_170)));
            }
        }
        for (l_244 = (-3); (l_244 <= 26); l_244 = safe_add_func_int16_t_s_s(l_244, 2))
        { 
            int32_t l_251;
            uint32_t *l_260;
            l_251 = 1;
            l_260 = &l_71;
            if (l_178)
                break;
            (*l_21) = (safe_add_func_uint32_t_u_u((((l_251 | ((l_251 || (safe_div_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u((safe_add_func_int16_t_s_s(l_182[1], ((((safe_mul_func_int16_t_s_s(0xD992, (&g_60 != (void*)0))) & l_179) , 0xA4B8) <= (*l_33)))), g_173)) <= 0), l_251))) != 65535U)) , l_260) == &l_71), l_179));
        }
        (*g_47) = func_6((*l_33), ((l_179 <= g_4[3]) , ((safe_rshift_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_mod_func_int32_t_s_s((l_59[1][1] = l_183), ((0x39C2 || (*l_21)) & g_4[1]))), (*l_33))), (*l_33))) ^ l_267)), (*g_47));
    }
    /* l_270 keeps only the bits set in itself, in g_4[3] and in l_268's 0x1585. */
    l_270 &= ((*l_21) & l_268);
    return g_110;
}



/* Returns p_9 unchanged. p_7 and p_8 matter only through side effects in the caller's argument
   expressions. */
static int32_t * func_6(uint8_t  p_7, uint32_t  p_8, int32_t * p_9)
{ 
    return p_9;
}



/* ORs g_3 into g_4[0] and returns p_14. The store through l_26 only retargets a local pointer. */
static int16_t  func_10(int32_t * p_11, int32_t * p_12, int32_t * p_13, int32_t  p_14, uint8_t  p_15)
{ 
    int32_t *l_27;
    int32_t **l_26;
    int32_t *l_28;
    l_27 = &g_4[3];
    l_26 = &l_27;
    l_28 = &g_4[0];
    (*l_26) = &g_3;
    (*l_28) |= g_3;
    return p_14;
}



static int32_t * func_18(int32_t  p_19, int32_t * p_20)
{ 
    int32_t *l_25[2][1];
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_25[i][j] = &g_4[1];
    }
    /* The count is 1 for a non-null p_20 and 0 otherwise. Either way safe_lshift returns 0xBDA9,
       as int16_t, unchanged, because that value is negative or above 32767 >> count; those bits
       are ORed into g_4[3]. */
    g_4[3] |= (safe_lshift_func_int16_t_s_s(0xBDA9, ((void*)0 != p_20)));
    return p_20;
}





/* Gives each global its starting value at run time. main calls it first, and func_1's path depends
   on these values, for example g_2[2] being nonzero. */
static void kx_set_globals(void)
{
    g_2[0] = 0x0648;
    g_2[1] = 0x0648;
    g_2[2] = 0x0648;
    g_3 = 0xDE19D29B;
    g_4[0] = 0x4E6D4F28;
    g_4[1] = 0x4E6D4F28;
    g_4[2] = 0x4E6D4F28;
    g_4[3] = 0x4E6D4F28;
    g_5 = 0x85FAAFE3;
    g_32[0] = 247U;
    g_32[1] = 247U;
    g_32[2] = 247U;
    g_36 = 0x3D5AB883;
    /* Builds the chain behind **g_47: g_47 to g_38[0] to g_4[3]. */
    g_38[0] = &g_4[3];
    g_47 = &g_38[0];
    g_60 = (-1);
    g_62 = (-10);
    g_82[0] = 0x06517A65;
    g_82[1] = 0x06517A65;
    g_82[2] = 0x06517A65;
    g_94 = 65535U;
    g_110 = 0xA4C988BF;
    g_114[0] = 0xA9;
    g_114[1] = 0xA9;
    g_114[2] = 0xA9;
    g_114[3] = 0xA9;
    g_173 = 1U;
    g_204[0] = &g_3;
    g_204[1] = &g_3;
    g_204[2] = &g_3;
}

/* Order matters: globals, UART, table, func_1, then the globals hashed in a fixed order.
   Reordering the transparent_crc calls changes the printed checksum. */
int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    /* print_hash_value stays 0, so the index lines are not printed; transparent_crc ignores the
       flag anyway. */
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_4[i], "g_4[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_5, "g_5", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_32[i], "g_32[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_60, "g_60", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_82[i], "g_82[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_110, "g_110", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_114[i], "g_114[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_173, "g_173", print_hash_value);
    /* XOR with all ones inverts the preset, finishing the CRC-32. Pointer globals are left out of
       the hash. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
