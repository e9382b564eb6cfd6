/* csmith seed 134, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit in UCSR0A reports the transmit data register empty, then writes
   the byte to UDR0. Each character printed through stdout goes out one at a time this way. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* On non-AVR builds these typedefs give the fixed-width names that <stdint.h> supplies on AVR, so
   the same source compiles on both. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Filled by crc32_gentab with one entry per byte value. crc32_byte indexes it with the low byte of
   the running context XOR the input byte. */
uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Builds the table-driven CRC-32 lookup by running eight shift-and-conditional-XOR steps on each
   byte value. It also resets crc32_context, so it must run before any transparent_crc call. */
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
    /* The context starts all ones. platform_main_end receives it XORed with the same all-ones
       value. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Takes one byte step: the context shifts right by eight and the table entry chosen by the old
       low byte XOR b is folded in. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    /* Feeds the value low byte first. For example, 0x12345678 goes in as 0x78, 0x56, 0x34, 0x12,
       so the checksum depends on value, not on host byte order. */
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    /* Turns on only the USART transmitter, which is all kx_putc needs. */
    UCSR0B = 1 << TXEN0;
    /* Routes printf through kx_putc for the rest of the run. */
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* With interrupts disabled, sleep_mode leaves the processor stopped after the checksum line is
       printed. */
    cli();
    sleep_mode();
#endif
}

int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* Returns si1 unchanged when the sum would leave the signed 16-bit range. For example, 30000 +
       5000: 30000 > 32767 - 5000 = 27767, so 30000 comes back. */
    if ((si1 > 0 && si2 > 0 && si1 > 32767 - si2) || (si1 < 0 && si2 < 0 && si1 < (-32767-1) - si2)) return si1;
    return si1 + si2;
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* A zero divisor, or the most negative value divided by -1, returns si1 as is. For example,
       safe_div(7, 0) gives 7. */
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

int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    /* Negative left operands and shifts of 16 or more return left. So do shifts that would
       overflow: left = 300, right = 7 gives 32767 >> 7 = 255, 300 > 255, so 300 comes back. */
    if (left < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    if (right < 0 || right >= 16) return left;
    /* For example, left = 0x0200, right = 8: 65535 >> 8 = 255 < 512, so 0x0200 is returned
       unshifted. */
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    if (left > (65535U >> right)) return left;
    return (unsigned int)left << right;
}

int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* Has the same guards as the division helper, so x % 0 yields x. */
    if (si2 == 0 || (si1 == (-2147483647L-1L) && si2 == -1)) return si1;
    return si1 % si2;
}

uint32_t safe_mod_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 % si2;
}

uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    /* The product is computed in unsigned int and truncated to 16 bits on return. For example, 300
       * 300 = 90000 returns 24464. */
    return (unsigned int)si1 * (unsigned int)si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Negative left operands are returned unshifted. For example, -8 with right = 1 stays -8. */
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

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* For example, -30000 - 5000: (-32768) + 5000 = -27768 and -30000 < -27768, so -30000 is
       returned. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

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

int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* The most negative 16-bit value has no positive counterpart, so it is returned unchanged. */
    if (si == (-32767-1)) return si;
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








static uint16_t g_21;
static uint32_t g_26;
static int32_t g_28;
static int32_t **g_52;
static int32_t g_55;
static uint16_t g_56;
static int32_t g_67;
static int32_t g_69;
static int16_t g_86[2];
static uint16_t g_108;
static int32_t g_115[3];
static uint32_t g_168;
static int32_t *g_171;
static int32_t **g_170;
static int16_t g_231;



static int16_t  func_1(void);
static uint16_t  func_9(int16_t  p_10, uint32_t  p_11);
static int32_t  func_14(int32_t  p_15, uint32_t  p_16, uint32_t  p_17, int32_t  p_18, int16_t  p_19);
static uint16_t  func_46(int32_t ** p_47, int16_t  p_48, int16_t  p_49, uint32_t  p_50, int32_t * p_51);




static int16_t  func_1(void)
{ 
    uint32_t l_6[2];
    int32_t l_20;
    uint32_t l_22;
    int32_t *l_27;
    int32_t l_229;
    int32_t *l_230[1][1];
    int i, j;
    l_20 = 0xFFBEFA5F;
    l_22 = 0xCF04B064;
    l_27 = &g_28;
    l_229 = (-9);
    for (i = 0; i < 2; i++)
        l_6[i] = 0xFA9D19AC;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_230[i][j] = (void*)0;
    }
    /* The comparison yields 0 or 1, so g_231 either keeps its value or flips its low bit. Starting
       from 0x82E3, it stays nonzero and the first branch is taken. The argument expressions also
       set g_21 to the low 16 bits 0x75A5 and store into g_28 and l_6[0]. */
    if ((g_231 ^= ((safe_sub_func_uint16_t_u_u(((((safe_sub_func_uint16_t_u_u((l_6[0]--), func_9(((((safe_mul_func_uint16_t_u_u((func_14(l_20, l_20, (g_21 = 0x72BA75A5), l_22, (((((*l_27) = (safe_sub_func_int32_t_s_s((safe_unary_minus_func_int16_t_s((l_22 || 0x283BC1B0))), g_26))) , g_26) | (-3)) > (-1))) < g_108), 1)) >= g_115[1]) >= g_86[0]) ^ g_69), g_86[1]))) ^ g_56) , (*l_27)) != l_229), g_56)) < l_22)))
    { 
        /* The test 0 == 1 fails at once, so the body never runs. */
        for (l_20 = 0; (l_20 == 1); ++l_20)
        { 
            /* Only the initialisation takes effect: g_56 becomes 7, and 7 >= 8 ends the loop. That
               7 is what main later checksums. */
            for (g_56 = 7; (g_56 >= 8); g_56 = safe_add_func_int16_t_s_s(g_56, 9))
            { 
                int32_t l_236;
                int32_t *l_237;
                l_236 = 0x41E5C071;
                l_237 = (void*)0;
            }
        }
        /* g_171 still points at g_55 here. After func_14 zeroes it and func_9 ORs in 0x22B0298E,
           g_55 is nonzero. */
        if ((*g_171))
        { 
            /* The loop only resets g_55 to 0, because 0 == 17 is false. */
            for (g_55 = 0; (g_55 == 17); g_55++)
            { 
                uint8_t l_240;
                l_240 = 0U;
                (*l_27) = (l_240 >= (&g_52 != &g_52));
                return l_240;
            }
            /* Returns the truncated g_21 set inside the condition above. */
            return g_21;
        }
        else
        { 
            uint16_t l_241;
            l_241 = 0xDCD4;
            ++l_241;
            /* Each pass nulls g_171 through g_170; the loop leaves g_26 at 2. */
            for (g_26 = 0; (g_26 <= 1); g_26 += 1)
            { 
                (*g_170) = (void*)0;
            }
        }
        /* Returns -1 on the first pass. */
        for (l_229 = 0; (l_229 <= 1); l_229 += 1)
        { 
            int32_t l_244;
            l_244 = (-1);
            return l_244;
        }
    }
    else
    { 
        uint16_t l_245[2];
        int i;
        for (i = 0; i < 2; i++)
            l_245[i] = 0U;
        l_245[0]++;
    }
    /* Reached only from the else branch, returning the current g_28. */
    return (*l_27);
}



static uint16_t  func_9(int16_t  p_10, uint32_t  p_11)
{ 
    uint32_t l_228;
    l_228 = 0x22B0298E;
    (*g_171) |= (((safe_mod_func_uint32_t_u_u(p_11, p_11)) <= ((void*)0 == &g_26)) , (l_228 , l_228));
    return p_10;
}



static int32_t  func_14(int32_t  p_15, uint32_t  p_16, uint32_t  p_17, int32_t  p_18, int16_t  p_19)
{ 
    uint8_t l_31;
    int32_t *l_34;
    int16_t l_186;
    int32_t ***l_223;
    int32_t ****l_222;
    int32_t ****l_225;
    l_31 = 0xAB;
    l_34 = &g_28;
    l_186 = 0x04D2;
    l_223 = &g_170;
    l_222 = &l_223;
    l_225 = &l_223;
    /* l_31 is nonzero, so the first pass breaks and p_18 is left at 0. */
    for (p_18 = 0; (p_18 > (-2)); p_18 = safe_sub_func_int16_t_s_s(p_18, 9))
    { 
        int32_t l_32[1][2];
        int32_t *l_33;
        int32_t **l_35;
        int i, j;
        l_33 = &g_28;
        l_35 = &l_34;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_32[i][j] = 0;
        }
        if (l_31)
            break;
        (*l_33) = ((l_32[0][0] || (&g_28 == &g_28)) ^ l_31);
        (*l_35) = l_34;
    }
    /* Runs 20 times and leaves g_28 at -20. */
    for (g_28 = 0; (g_28 != (-20)); --g_28)
    { 
        uint32_t *l_39;
        int32_t l_53;
        int32_t ***l_217;
        int32_t ***l_219;
        l_39 = &g_26;
        l_53 = 0x7F77771F;
        l_217 = (void*)0;
        l_219 = (void*)0;
    }
    /* The first pass either breaks when *g_171 is nonzero or returns p_18. When g_171 points at
       g_55, just set to 0, it returns 0. */
    for (g_55 = 0; (g_55 > (-24)); g_55--)
    { 
        if ((*g_171))
            break;
        return p_18;
    }
    /* Reached only after the break above; leaves g_28 at 2. */
    for (g_28 = 0; (g_28 <= 1); g_28 += 1)
    { 
        int32_t *****l_224;
        l_224 = &l_222;
        /* Stores l_222 back into itself through l_224 and copies it into l_225. */
        l_225 = ((*l_224) = l_222);
    }
    return (*g_171);
}



static uint16_t  func_46(int32_t ** p_47, int16_t  p_48, int16_t  p_49, uint32_t  p_50, int32_t * p_51)
{ 
    int32_t *l_54[1][1];
    int32_t *l_66;
    int32_t **l_65;
    int32_t *l_68;
    int16_t l_110;
    uint8_t l_131;
    int i, j;
    l_66 = &g_67;
    l_65 = &l_66;
    l_68 = &g_69;
    l_110 = 0xABC7;
    l_131 = 0x8C;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_54[i][j] = &g_55;
    }
    /* Decrementing from 0 wraps to 65535. */
    --g_56;
    /* Inside the shift argument, l_66 and l_68 are both redirected to g_55. Every later *l_66 and
       *l_68 therefore reads or writes g_55, and the comma makes this condition g_55 != 0. */
    if (((safe_mul_func_uint16_t_u_u((g_55 | (safe_sub_func_uint32_t_u_u((((((((*p_51) <= (safe_lshift_func_int16_t_s_u((g_28 , (((*l_65) = l_54[0][0]) != (l_68 = l_54[0][0]))), p_48))) | (*p_51)) == 0x2D3F) || (*l_66)) , p_48) < 6U), p_48))), g_26)) , (*l_68)))
    { 
        int32_t l_70;
        l_70 = 0x50630208;
        /* The return type truncates this to its low 16 bits, 0x0208. */
        return l_70;
    }
    else
    { 
        uint32_t *l_72;
        int32_t l_80;
        int16_t *l_85;
        int32_t l_87[3];
        int32_t **l_121;
        int32_t l_148;
        uint8_t l_149;
        int i;
        l_72 = &g_26;
        l_80 = 0x05CA7CEE;
        l_85 = &g_86[0];
        l_121 = &l_54[0][0];
        l_148 = 0xE65D69AD;
        l_149 = 250U;
        for (i = 0; i < 3; i++)
            l_87[i] = 0x2A96A4AF;
        /* Whatever branch is chosen, evaluating this condition decrements g_26 through l_72,
           stores into g_86[0] through l_85 and overwrites l_87[2]. */
        if (((safe_unary_minus_func_int16_t_s(((p_49 >= ((((*l_72)--) & (*l_66)) | (((((safe_unary_minus_func_uint32_t_u((safe_lshift_func_int16_t_s_u((safe_add_func_int16_t_s_s(0, l_80)), (l_87[2] = (safe_lshift_func_int16_t_s_u((safe_rshift_func_int16_t_s_s(((*l_85) = (g_21 ^ g_28)), l_80)), 6))))))) ^ g_56) && 4294967289U) > 0xA6C5) >= g_55))) < g_55))) == 0x49225D62))
        { 
            uint16_t *l_96;
            uint16_t *l_99;
            uint16_t *l_100;
            uint16_t *l_107;
            int32_t l_109;
            l_96 = &g_56;
            l_99 = (void*)0;
            l_100 = &g_21;
            l_107 = &g_108;
            l_109 = 0x1193F739;
            g_69 &= ((((safe_rshift_func_int16_t_s_s((8 || ((safe_mod_func_int32_t_s_s((((safe_sub_func_int32_t_s_s(((((((((*l_96)++) < (((*l_100) = l_80) | (safe_lshift_func_uint16_t_u_u(((((safe_mul_func_uint16_t_u_u(p_50, ((safe_div_func_uint32_t_u_u((0x6A87 <= ((*l_107) &= ((g_67 , g_28) <= l_87[0]))), l_87[2])) | g_28))) < (**l_65)) != (**l_65)) , p_48), 6)))) <= l_109) > g_28) ^ g_86[0]) && (*p_51)) > 0xCB01B095), 1)) , 4) | p_48), 7U)) <= l_110)), p_49)) == l_109) , p_49) == g_55);
            l_87[1] &= l_80;
            g_115[1] &= ((safe_div_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(0x7DA8, (p_48 != (((*l_68) ^= (l_80 ^ (p_49 && (*p_51)))) , g_86[0])))), g_69)) < g_67);
            (*l_65) = p_51;
        }
        else
        { 
            uint16_t l_116;
            uint16_t *l_136;
            l_116 = 5U;
            l_136 = &g_56;
            --l_116;
            /* A zero divisor makes safe_mod return the pointer-inequality flag itself, so the
               branch depends on g_52 != l_121 then. */
            if ((safe_mod_func_uint32_t_u_u((g_52 != l_121), ((p_49 ^ 0x2074A6A3) | g_56))))
            { 
                uint16_t l_122[3][2];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_122[i][j] = 0x1240;
                }
                l_122[0][1]--;
            }
            else
            { 
                (*l_68) = (((*l_72)++) > (safe_div_func_int32_t_s_s(((&g_86[0] != &p_48) , (((g_108 &= (((-1) ^ (*l_66)) | (*l_68))) > 0xAC69) , (**l_121))), (*p_51))));
            }
            (**l_121) = (p_50 , ((safe_sub_func_int32_t_s_s((0xCAC61BAF == ((*l_72) = l_116)), (((((*l_136) ^= ((l_131 | (safe_mul_func_uint16_t_u_u(((((safe_lshift_func_uint16_t_u_s((((*l_85) = (((void*)0 != &p_51) == g_69)) && (**l_121)), p_49)) == p_48) && p_48) , l_116), g_28))) < (*p_51))) > p_49) ^ p_49) && g_115[1]))) <= g_67));
            /* Runs 24 times (0 down to -23), copying g_52 into p_47 each pass. */
            for (l_80 = 0; (l_80 > (-24)); --l_80)
            { 
                p_47 = g_52;
            }
        }
        l_149 |= ((!(safe_mul_func_uint16_t_u_u(g_28, (!p_49)))) != (((safe_add_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u((+(((((g_26 ^= p_49) == 0x7460F080) || (**l_121)) >= 0x2298) > l_148)), (*p_51))) || g_55), (**l_121))) ^ 0x85B2) <= 0xFC06));
        /* Runs once with g_26 = 0, so g_115[g_26 + 2] below is g_115[2]. */
        for (g_26 = 0; (g_26 <= 0); g_26 += 1)
        { 
            uint16_t l_151;
            int32_t l_172;
            l_151 = 0x073E;
            l_172 = (-1);
            /* Runs for g_56 = 0 and 1 unless *p_51 is nonzero, which breaks out of the first pass. */
            for (g_56 = 0; (g_56 <= 1); g_56 += 1)
            { 
                uint16_t l_150[4];
                uint32_t l_166;
                uint32_t *l_167;
                int32_t ***l_169;
                int i, j;
                l_150[0] = 0x37E9;
                l_150[1] = 0x37E9;
                l_150[2] = 0x37E9;
                l_150[3] = 0x37E9;
                l_166 = 0x9CE06271;
                l_167 = &g_168;
                l_169 = &g_52;
                l_150[2] = (g_115[(g_26 + 2)] = (*p_51));
                l_151--;
                if ((*p_51))
                    break;
                l_172 ^= ((safe_sub_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(0x232D, (((~(safe_sub_func_int32_t_s_s(((*l_66) && (((*l_169) = (((*l_167) &= (g_56 & (!(l_151 >= (safe_mul_func_uint16_t_u_u((((safe_rshift_func_int16_t_s_u((((0xEA75E2C0 <= l_151) , l_166) & p_50), 4)) | 0xBE52) >= (*p_51)), l_151)))))) , (void*)0)) == g_170)), p_50))) < p_50) <= 0x108D))) == (*g_171)), p_49)) & 4294967295U);
            }
            /* Two passes, p_48 = 0 and 1. Each writes through g_170 and then through l_121, so the
               second store wins. */
            for (p_48 = 0; (p_48 <= 1); p_48 += 1)
            { 
                (**g_170) = (safe_mod_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u((safe_add_func_uint16_t_u_u((**l_121), (-1))), 15)), (safe_sub_func_int16_t_s_s((safe_sub_func_int32_t_s_s((0x2BA4BAB4 <= 0xCBB4F55A), (((safe_lshift_func_int16_t_s_u((l_151 | (**l_121)), 9)) >= (*p_51)) <= 0xAB6E377A))), 0))));
                (*g_170) = (*g_170);
                (**l_121) = (*p_51);
            }
        }
    }
    (*g_171) &= (+0x747B);
    /* Reads g_55 through the redirected l_66, truncated to 16 bits. */
    return (*l_66);
}





/* Gives every global its starting value at run time. main calls it first, before anything reads
   these globals. */
static void kx_set_globals(void)
{
    g_21 = 0xED1E;
    g_26 = 0x74B6046E;
    g_28 = 0x8F59172D;
    /* g_171 and g_170 are set below so that **g_170 reaches g_55. */
    g_52 = (void*)0;
    g_55 = 0xF3C076A5;
    g_56 = 0x38FD;
    g_67 = 0xF8F643D9;
    g_69 = 0;
    g_86[0] = 0xBA09;
    g_86[1] = 0xBA09;
    g_108 = 65531U;
    g_115[0] = (-1);
    g_115[1] = (-1);
    g_115[2] = (-1);
    g_168 = 0x4FFDC46F;
    g_171 = &g_55;
    g_170 = &g_171;
    g_231 = 0x82E3;
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The return value is discarded; only the globals feed the checksum. */
    func_1();
    transparent_crc(g_21, "g_21", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    /* Signed values convert to uint32 modulo 2^32. For example, -20 is hashed as 0xFFFFFFEC. */
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_69, "g_69", print_hash_value);
    /* Each array element is hashed in index order. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_86[i], "g_86[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_108, "g_108", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_115[i], "g_115[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_168, "g_168", print_hash_value);
    transparent_crc(g_231, "g_231", print_hash_value);
    /* Applies the final all-ones XOR to produce the printed CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
