/* csmith seed 33, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Writes one character to the AVR USART. It spins until the UDRE0 flag in UCSR0A shows the
   transmit data register is empty, then stores the byte in UDR0. The return value 0 reports
   success to the stdio stream. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
/* A write-only stdio stream whose output goes through kx_putc. platform_main_begin installs it as
   stdout, so printf reaches the serial port only after that call. */
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Without the AVR headers the fixed-width names come from plain C types. Here int16_t and uint16_t
   take the host's int width, while the signed safe helpers below still test against the 16-bit
   limits 32767 and -32768. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

/* Lookup table for byte-wise CRC-32, filled by crc32_gentab. crc32_byte reads it, so the table
   must be built before any value is hashed. */
uint32_t crc32_tab[256];
/* Running CRC register, shared by crc32_byte and main. It starts at all ones, and main XORs it
   with all ones again before printing. */
uint32_t crc32_context;

/* Builds the table for the reflected CRC-32 polynomial 0xEDB88320: each entry is its index pushed
   through eight shift-and-conditional-XOR steps. For index 128, where only bit 7 is set, seven
   shifts bring the bit to position 0 and the eighth step gives 0 ^ 0xEDB88320, so crc32_tab[128]
   is 0xEDB88320. Index 0 stays 0. */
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
    /* Resetting the register here means that building the table also starts a fresh checksum. */
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    /* Folds one byte into the register. The low byte of the register XOR the input selects a table
       entry, which is XORed with the register shifted right by 8. From the start value 0xFFFFFFFF
       with input 0xFF, the index is 0 and tab[0] is 0, so the register becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Hashes a 32-bit value as four bytes, least significant first, using shifts, so the checksum does
   not depend on the target's byte order. Narrower values arrive already converted to uint32_t, so
   an int16_t of -1 contributes four 0xFF bytes. */
void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

/* Enables only the USART transmitter and routes stdout to kx_out. On other targets it does nothing
   and stdout stays the host's. */
void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

/* Prints the final checksum in hex. %lX matches uint32_t because both the AVR type and the host
   typedef make it unsigned long. */
void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* Interrupts are disabled before sleep_mode, so no interrupt can wake the CPU and the program
       stops after the checksum line. */
    cli();
    sleep_mode();
#endif
}

/* Each safe_* helper returns its first operand unchanged instead of performing an operation that
   would overflow or be undefined in C, so results agree across compilers. For 30000 + 5000 the
   test 30000 > 32767 - 5000 (27767) holds, so 30000 is returned. Operands of mixed sign cannot
   overflow and are added directly. */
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

/* Unsigned addition has no guard. The sum wraps at the width of the operands' type, which C
   defines; for example, 65535 + 1 gives 0 with a 16-bit uint16_t. */
uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_add_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 + si2;
}

/* A zero divisor and -32768 / -1 (whose quotient 32768 does not fit) both return the dividend.
   Every other pair uses C's truncating division, so -7 / 2 gives -3. */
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

/* Unsigned division needs a guard only for a zero divisor, which returns the dividend. */
uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

/* Refuses negative values, negative counts and counts of 16 or more, then refuses any left value
   that would lose bits. For right = 13, 32767 >> 13 is 3, so 3 << 13 = 24576 is computed while 5
   is returned unchanged. */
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

/* The unsigned variant bounds left by 65535 >> right and shifts in unsigned int. In func_1, 65533
   with right = 9 fails the test (65533 > 127) and comes back as 65533. */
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

/* Modulo shares the division guards, because -32768 % -1 involves the same quotient that does not
   fit. The result takes the dividend's sign, so -7 % 3 is -1. */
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

/* Checks each sign combination against the limit divided by the other factor before multiplying.
   For 200 * 200, 32767 / 200 is 163 and 200 > 163, so 200 is returned. For -200 * -200, 32767 /
   -200 is -163 and -200 < -163, so -200 is returned. A zero in either factor passes every check
   and yields 0. */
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

/* Unsigned product with no guard. It is formed in unsigned int, so it wraps rather than
   overflowing a signed int. */
uint16_t safe_mul_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return (unsigned int)si1 * (unsigned int)si2;
}

/* Right shifts of negative values are implementation-defined in C, so a negative left value is
   returned unchanged, as are negative or too-large counts. */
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

uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    if (right >= 16) return left;
    return left >> right;
}

/* Subtraction can overflow only when the operands differ in sign. For 30000 - (-5000) the test
   30000 > 32767 + (-5000) = 27767 holds, so 30000 is returned. */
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

uint16_t safe_sub_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 - si2;
}

uint32_t safe_sub_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    return si1 - si2;
}

/* -2147483648 has no positive counterpart in int32_t, so it is returned as is. */
int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    if (si == (-2147483647L-1L)) return si;
    return -si;
}

/* Unsigned negation wraps modulo the type's range, so 0 stays 0 and 1 becomes the type's maximum. */
uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








/* The scalar and array globals are the program's observable state: main hashes every one of them
   after func_1 returns. The pointer globals g_84, g_83, g_82 and g_267 are not hashed. */
static int32_t g_2;
static uint8_t g_7;
static int32_t g_9[3];
static int32_t g_11[2];
static int16_t g_52[1];
/* kx_set_globals links these as g_82 -> g_83 -> g_84 -> null, so *g_82 is non-null while **g_82 is
   null. */
static int32_t *g_84;
static int32_t **g_83;
static int32_t ***g_82;
static uint16_t g_106;
static int16_t g_119;
static int16_t g_226;
static int32_t g_229[4];
static uint32_t g_247;
static int16_t g_248[2][3];
static int32_t *g_267[1];
static uint8_t g_268;



static uint8_t  func_1(void);
static int32_t * func_14(int16_t  p_15);
static int16_t  func_16(int32_t * p_17, int32_t  p_18);
static int16_t  func_21(uint32_t  p_22);




/* Runs the generated computation. It mutates the globals through pointer locals and calls func_21,
   func_16 and func_14 from inside one nested condition. main discards the uint8_t return value, so
   only the globals reach the checksum. */
static uint8_t  func_1(void)
{ 
    uint8_t l_5;
    int32_t *l_10;
    int16_t *l_118;
    int32_t l_174;
    int32_t l_175;
    uint8_t l_176[4][3];
    int32_t l_185;
    int32_t l_186;
    int32_t l_188;
    int32_t l_189[3][3];
    uint16_t l_192[3];
    uint8_t l_224;
    uint8_t l_242;
    int32_t *l_245;
    uint32_t *l_246;
    int32_t l_249;
    uint32_t l_275;
    int i, j;
    l_5 = 0x6C;
    l_10 = &g_11[1];
    l_118 = &g_119;
    l_174 = 0xB98E25F7;
    l_175 = 0x4EEE24FA;
    l_176[0][0] = 5U;
    l_176[0][1] = 5U;
    l_176[0][2] = 5U;
    l_176[1][0] = 0x8C;
    l_176[1][1] = 0x8C;
    l_176[1][2] = 0x8C;
    l_176[2][0] = 5U;
    l_176[2][1] = 5U;
    l_176[2][2] = 5U;
    l_176[3][0] = 0x8C;
    l_176[3][1] = 0x8C;
    l_176[3][2] = 0x8C;
    l_185 = 4;
    l_186 = (-5);
    l_188 = 0x3064653F;
    l_189[0][0] = 8;
    l_189[0][1] = 8;
    l_189[0][2] = 8;
    l_189[1][0] = 1;
    l_189[1][1] = 1;
    l_189[1][2] = 1;
    l_189[2][0] = 8;
    l_189[2][1] = 8;
    l_189[2][2] = 8;
    l_224 = 0x62;
    l_242 = 0xB4;
    l_245 = &l_189[2][2];
    l_246 = &g_247;
    l_249 = 6;
    l_275 = 4294967295U;
    for (i = 0; i < 3; i++)
        l_192[i] = 0xFC98;
    for (g_2 = 0; (g_2 < (-28)); g_2 = safe_sub_func_uint16_t_u_u(g_2, 9))
    { 
        int32_t *l_6;
        int32_t *l_8;
        l_6 = (void*)0;
        l_8 = &g_9[1];
        g_7 = (0xA137B189 & l_5);
        (*l_8) = g_2;
    }
    /* The comma expression first stores -10 into g_11[1] through l_10, then ORs l_5 (0x6C) into
       g_2. */
    g_2 |= (((*l_10) = (-10)) , l_5);
    /* The nesting fixes the call order. func_21 runs first (with argument 65533, as traced at the
       left-shift helper), and its result feeds the argument of func_16(&g_9[0], ...). func_16's
       return value is ANDed into g_119 through l_118 and then passed to func_14. func_14 returns
       &g_2, so the comparison with null yields 0, the product with g_11[0] is 0, and the condition
       is false. */
    if (((safe_mul_func_uint16_t_u_u(((l_5 , func_14(((*l_118) &= func_16(&g_9[0], ((safe_sub_func_int16_t_s_s((g_9[1] , (g_7 , (func_21((safe_lshift_func_uint16_t_u_s(65533U, 9))) <= 0xDF51))), l_5)) ^ g_11[1]))))) == (void*)0), g_11[0])) && l_5))
    { 
        int32_t **l_149;
        int32_t *l_151;
        int32_t **l_150;
        int16_t *l_164;
        int32_t l_173;
        int32_t l_183;
        int32_t l_184;
        int32_t l_187;
        int32_t l_190;
        int32_t l_191[4][3];
        uint32_t l_202;
        int i, j;
        l_149 = (void*)0;
        l_151 = &g_9[1];
        l_150 = &l_151;
        l_164 = &g_52[0];
        l_173 = 7;
        l_183 = 8;
        l_184 = (-1);
        l_187 = 7;
        l_190 = 0xDA601B76;
        l_191[0][0] = 0;
        l_191[0][1] = 0xC0A20D6E;
        l_191[0][2] = 0xC0A20D6E;
        l_191[1][0] = 0xA160165B;
        l_191[1][1] = 0;
        l_191[1][2] = 0;
        l_191[2][0] = 0;
        l_191[2][1] = 0xC0A20D6E;
        l_191[2][2] = (-3);
        l_191[3][0] = 0;
        l_191[3][1] = 0x17F77E45;
        l_191[3][2] = 0x17F77E45;
        /* Since l_150 holds &l_151, the store through *l_150 just below repoints l_151 from g_9[1]
           to g_11[1] (l_10). The long assignment after it and the later **l_150 store therefore
           write g_11[1]. That assignment also updates g_119 and then g_52[0], through l_118 and
           l_164. */
        l_202 = 0x243307E1;
        (*l_150) = l_10;
        (*l_151) = ((((*l_164) = ((*l_118) ^= ((safe_add_func_uint16_t_u_u(65535U, 1U)) ^ ((((safe_mod_func_int16_t_s_s((((safe_div_func_int32_t_s_s(g_2, 1U)) != ((safe_mul_func_int16_t_s_s((safe_lshift_func_int16_t_s_s(((safe_div_func_int16_t_s_s((*l_151), g_2)) , (*l_151)), g_7)), g_52[0])) && 0x260A6F78)) & g_52[0]), 0xCAB4)) , (*g_82)) != (void*)0) == 0xC678)))) && 1U) & g_2);
        /* This condition is a comma expression, so only g_52[0] decides the branch. The product
           before it still runs for its side effects, storing g_52[0] into g_11[1] and a negated
           value into g_52[0]. */
        if (((safe_mul_func_uint16_t_u_u((2U <= 0x26BB), ((*l_164) = (safe_unary_minus_func_uint32_t_u((0xE426 ^ (((safe_lshift_func_int16_t_s_s((safe_div_func_int32_t_s_s(((**l_150) = g_52[0]), (((void*)0 != (*g_82)) || l_5))), g_119)) & 0xCFA9) < 4294967287U))))))) , g_52[0]))
        { 
            int32_t *l_172[1];
            int i;
            for (i = 0; i < 1; i++)
                l_172[i] = &g_9[1];
            l_176[1][1]--;
            /* Returns g_9[2] truncated to uint8_t, so -1 would come back as 255. */
            return g_9[2];
        }
        else
        { 
            int32_t *l_179;
            int32_t *l_180;
            int32_t *l_181;
            int32_t *l_182[1][4];
            int i, j;
            l_179 = (void*)0;
            l_180 = (void*)0;
            l_181 = &g_9[1];
            l_182[0][0] = &g_9[0];
            l_182[0][1] = &g_9[0];
            l_182[0][2] = &g_9[0];
            l_182[0][3] = &g_9[0];
            l_192[1]--;
        }
        l_185 &= (safe_div_func_int16_t_s_s((safe_sub_func_uint16_t_u_u(((!(safe_rshift_func_int16_t_s_s(l_202, 7))) >= g_11[0]), 0xD74C)), g_7));
    }
    else
    { 
        int32_t *l_203;
        int32_t *l_204[3][3];
        int16_t *l_225;
        int32_t *l_228[1];
        int32_t **l_227;
        int32_t *l_231[4][3];
        int32_t **l_230;
        int i, j;
        l_203 = (void*)0;
        l_204[0][0] = &l_186;
        l_204[0][1] = &l_186;
        l_204[0][2] = &l_186;
        l_204[1][0] = &l_188;
        l_204[1][1] = &l_188;
        l_204[1][2] = &l_188;
        l_204[2][0] = &l_186;
        l_204[2][1] = &l_186;
        l_204[2][2] = &l_186;
        l_225 = &g_226;
        l_227 = &l_228[0];
        l_230 = &l_231[3][0];
        for (i = 0; i < 1; i++)
            l_228[i] = &g_229[1];
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 3; j++)
                l_231[i][j] = &l_186;
        }
        /* g_52[0] && 0U is always 0, so the left side is 0. g_9[0] becomes 1 exactly when g_119,
           after g_11[1] is XORed into it, is 0. */
        g_9[0] = ((g_2 & (g_52[0] && 0U)) == ((*l_118) ^= g_11[1]));
        /* g_2 becomes g_11[0] modulo g_2, or g_11[0] itself when g_2 is 0. */
        g_2 = (safe_mod_func_int32_t_s_s((+g_11[0]), g_2));
        for (l_185 = 0; (l_185 == (-3)); l_185--)
        { 
            int32_t l_212[3];
            int32_t **l_217;
            int i;
            l_217 = &l_204[0][0];
            for (i = 0; i < 3; i++)
                l_212[i] = 0x834F8327;
            (*l_217) = ((((safe_div_func_uint32_t_u_u(((l_212[2] , &g_119) == l_118), 0x6B62B178)) == (safe_lshift_func_int16_t_s_u((safe_mul_func_int16_t_s_s(l_212[0], 0xCFEC)), g_9[1]))) ^ 0) , (void*)0);
            if (l_174)
                break;
            if (l_192[1])
                break;
        }
        (*l_230) = ((*l_227) = (l_176[1][1] , func_14(((*l_225) ^= ((((((*l_118) = (l_192[1] > (safe_div_func_int32_t_s_s(((l_185 >= ((safe_rshift_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u((g_11[1] < (g_52[0] , 0x974F)), 0x8215)), 2)) == g_9[1])) <= 4294967295U), g_11[0])))) < l_185) < 0x57864F35) || l_224) != 0x13A7C95B)))));
    }
    /* Another comma expression: the branch depends only on g_9[1]. The parts before it still run,
       setting l_245 to null and ORing 4294967287U into g_247 through l_246. */
    if ((((safe_lshift_func_int16_t_s_u((((safe_add_func_uint32_t_u_u(g_52[0], (safe_mod_func_int32_t_s_s((((safe_lshift_func_int16_t_s_u((safe_rshift_func_uint16_t_u_u(l_242, 1)), 8)) > ((safe_lshift_func_uint16_t_u_s(((&g_9[0] != (l_245 = (void*)0)) , (((*l_246) |= 4294967287U) , 65535U)), g_248[0][0])) < g_11[1])) < g_229[1]), l_249)))) < l_185) , 0x57AC), 1)) > l_175) , g_9[1]))
    { 
        uint8_t l_255;
        uint16_t *l_261;
        int32_t l_276;
        uint32_t *l_281;
        int32_t *l_282[4][4];
        uint32_t l_283;
        int32_t l_284[3][1];
        uint8_t l_286;
        uint32_t l_290;
        int16_t l_297;
        int i, j;
        l_255 = 0U;
        l_261 = &g_106;
        l_276 = 0;
        l_281 = &l_275;
        l_282[0][0] = &l_189[2][1];
        l_282[0][1] = &l_174;
        l_282[0][2] = &l_189[2][1];
        l_282[0][3] = &l_189[2][1];
        l_282[1][0] = &l_174;
        l_282[1][1] = &l_174;
        l_282[1][2] = &g_9[1];
        l_282[1][3] = &l_174;
        l_282[2][0] = &l_174;
        l_282[2][1] = &l_189[2][1];
        l_282[2][2] = &l_189[2][1];
        l_282[2][3] = &l_174;
        l_282[3][0] = &l_189[2][1];
        l_282[3][1] = &l_174;
        l_282[3][2] = &l_189[2][1];
        l_282[3][3] = &l_189[2][1];
        l_283 = 0U;
        l_286 = 0x43;
        l_290 = 1U;
        l_297 = 0x3DDA;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_284[i][j] = 0xAF14BB78;
        }
        /* l_174 steps from 0 by -2 through the guarded subtraction while it stays above -12,
           giving at most six passes (0, -2, ..., -10). A return or the goto can end the loop
           sooner. */
        for (l_174 = 0; (l_174 > (-12)); l_174 = safe_sub_func_int32_t_s_s(l_174, 2))
        { 
            uint16_t **l_262;
            uint16_t *l_263;
            int32_t l_264;
            int32_t **l_266[3][1];
            int32_t *l_274[1];
            int32_t **l_273;
            int32_t ***l_272;
            int32_t ****l_271;
            int i, j;
            l_262 = &l_261;
            l_263 = &g_106;
            l_264 = (-2);
            l_273 = &l_274[0];
            l_272 = &l_273;
            l_271 = &l_272;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_266[i][j] = &l_245;
            }
            for (i = 0; i < 1; i++)
                l_274[i] = (void*)0;
            /* The condition assigns g_106 through l_263 and XORs into l_188 before comparing. A
               true result returns l_255, which is 0 here. */
            if ((((safe_add_func_uint16_t_u_u(((*l_263) = (safe_unary_minus_func_int32_t_s((l_188 ^= ((((l_255 , ((safe_unary_minus_func_uint16_t_u((safe_rshift_func_int16_t_s_u(((safe_rshift_func_uint16_t_u_u(g_9[0], 11)) <= (((*l_262) = l_261) == l_263)), (g_11[1] || 4294967295U))))) >= 0x828C)) >= l_255) , g_52[0]) , g_248[1][1]))))), g_247)) & l_264) < g_7))
            { 
                return l_255;
            }
            else
            { 
                int32_t **l_265;
                l_265 = &l_245;
                (*l_265) = func_14(g_11[0]);
                /* l_242 still holds 0xB4, which is nonzero, so this branch always jumps to
                   lbl_285. It leaves the loop after storing func_14's result, &g_2, into l_245. */
                if (l_242)
                    goto lbl_285;
            }
            g_267[0] = func_14(g_106);
            l_276 = (4U < ((((g_268 = (1U | (l_255 >= ((*l_245) = l_255)))) >= ((safe_add_func_uint32_t_u_u((&g_82 == l_271), l_275)) | g_119)) , (-1)) != 0x49FC));
        }
        l_283 ^= ((safe_add_func_int16_t_s_s(((*l_118) = (((safe_sub_func_int32_t_s_s((((void*)0 == l_245) != (g_2 & ((*l_281) = (((l_255 , ((g_229[2] != g_106) , &g_247)) == &g_247) & 4)))), l_276)) , l_276) < g_229[1])), 0x8DD4)) & g_7);
lbl_285:
        /* While l_275 is still 4294967295U, the AND keeps l_284[1][0] (0xAF14BB78) whole. l_275
           changes only through the write via l_281 in the statement above. */
        l_175 = (l_275 & l_284[1][0]);
        if (l_189[2][2])
        { 
            uint8_t l_287;
            int32_t l_288;
            uint8_t l_294;
            l_287 = 0xFE;
            l_288 = 0;
            l_294 = 0x77;
            g_267[0] = &g_9[1];
            for (l_283 = 0; (l_283 <= 1); l_283 += 1)
            { 
                int16_t l_289;
                l_289 = 0x5AAE;
                /* l_287 (254) <= -1 is false, so g_119 is set to 0 through l_118. l_288, l_289 and
                   l_290 then become 1 when g_9[1] is negative and 0 otherwise. The return inside
                   the loop ends func_1 on the first pass. */
                l_290 = (l_289 = (l_288 = ((l_286 , ((g_2 , &g_106) != &g_106)) , (((*l_118) = (l_287 <= (-1))) > g_9[1]))));
                return l_288;
            }
            for (g_226 = 0; (g_226 >= 8); g_226 = safe_add_func_uint32_t_u_u(g_226, 8))
            { 
                int16_t l_293;
                l_293 = 0x3A8E;
                l_288 = (l_293 , l_294);
            }
        }
        else
        { 
            uint16_t l_303[4][2];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 2; j++)
                    l_303[i][j] = 5U;
            }
            /* l_255 is uint8_t, so the start value -30 becomes 226. Each guarded add stores back
               modulo 256, so the counter runs 226..255, wraps to 0 and stops at 28, for 58 passes. */
            for (l_255 = (-30); (l_255 != 28); l_255 = safe_add_func_int16_t_s_s(l_255, 1))
            { 
                uint32_t l_298;
                int32_t l_302;
                l_298 = 0xAE97160B;
                l_302 = 0xF9DAF100;
                l_298--;
                /* ~(-3) is 2, and 0xF9DAF100 has bit 1 clear, so l_302 and l_303[0][1] become 0. */
                l_303[0][1] = (l_302 &= (~(-3)));
            }
        }
    }
    else
    { 
        int16_t *l_311;
        int16_t *l_312;
        int32_t l_313;
        int32_t *l_314;
        l_311 = (void*)0;
        l_312 = &g_52[0];
        l_313 = 0x2DADB5CA;
        /* l_314 points at g_2, so the next statement stores its 0-or-1 comparison result in g_2.
           First it sets g_52[0] to g_247 & 1, since g_248[0][0] is 0x05CF and 0x05CF <= 65534U is
           1. It then sets g_226 to the complement of that value shifted left by 3. */
        l_314 = &g_2;
        (*l_314) = (g_119 == (((safe_mod_func_int16_t_s_s((g_226 = (~(safe_lshift_func_int16_t_s_s(((*l_312) = (g_247 & (g_248[0][0] <= 65534U))), 3)))), l_176[1][1])) | l_313) >= g_9[1]));
        return g_247;
    }
    /* The int16_t value is truncated to uint8_t, so 0x05CF is returned as 0xCF. */
    return g_248[0][0];
}



/* Updates g_9[1], g_2 and g_52[0] from p_15 and the globals, then returns &g_2 whatever p_15 is.
   Every caller that stores the result therefore ends up pointing at g_2. */
static int32_t * func_14(int16_t  p_15)
{ 
    int32_t l_128;
    int32_t *l_132;
    uint16_t l_133;
    int16_t *l_140;
    int32_t *l_141;
    int32_t *l_142;
    int32_t *l_143;
    int32_t *l_144[1];
    int32_t l_145;
    uint8_t l_146[1];
    int i;
    l_128 = 1;
    l_132 = &g_9[1];
    l_133 = 0xC37A;
    l_140 = &g_52[0];
    l_141 = &g_2;
    l_142 = &g_9[1];
    l_143 = &l_128;
    l_145 = 0x47029A21;
    for (i = 0; i < 1; i++)
        l_144[i] = &g_2;
    for (i = 0; i < 1; i++)
        l_146[i] = 0x89;
    /* l_132 points to g_9[1], so the guarded difference is XORed into g_9[1] first, and the new
       g_9[1] is then XORed into l_133. In the next statement, g_2 is updated through l_141, and
       g_52[0] is ORed with 0x502F through l_140 inside the shift argument. */
    l_133 ^= ((*l_132) ^= (safe_sub_func_int32_t_s_s(((p_15 <= (safe_mul_func_uint16_t_u_u(g_52[0], (((safe_sub_func_uint32_t_u_u((safe_sub_func_int32_t_s_s(l_128, (+(((safe_sub_func_int16_t_s_s((p_15 >= 3), g_7)) == p_15) & 0xFD216E5E)))), p_15)) , g_119) && 4294967295U)))) ^ l_128), p_15)));
    (*l_141) ^= (safe_mul_func_uint16_t_u_u(p_15, (&l_128 != (((safe_sub_func_int32_t_s_s(0, (safe_lshift_func_uint16_t_u_u(((g_119 > ((*l_140) |= (((p_15 >= g_11[1]) < (*l_132)) , 0x502F))) <= (*l_132)), g_11[1])))) , p_15) , &g_9[1]))));
    ++l_146[0];
    return &g_2;
}



/* Clears *p_17, masks g_2 with g_52[0], and returns g_106 unchanged. */
static int16_t  func_16(int32_t * p_17, int32_t  p_18)
{ 
    int32_t *l_110;
    int32_t **l_109;
    int32_t *l_111;
    int32_t ***l_113;
    uint16_t *l_114[1];
    int32_t l_117;
    int i;
    l_110 = (void*)0;
    l_109 = &l_110;
    l_111 = (void*)0;
    l_113 = &g_83;
    l_117 = 0;
    for (i = 0; i < 1; i++)
        l_114[i] = &g_106;
    l_111 = ((*l_109) = p_17);
    (**l_109) ^= g_52[0];
    /* l_113 != l_113 is 0, and its unsigned negation is 0, so *p_17 ends at 0 regardless of the
       XOR before it. The || still evaluates the guarded add, because its left side is 0. The outer
       comma makes the right operand g_52[0], so g_2 keeps only the bits it shares with g_52[0]. */
    g_2 &= (((-2) < ((((*l_110) , ((**l_109) = (safe_unary_minus_func_uint16_t_u((l_113 != l_113))))) || (safe_add_func_int32_t_s_s(g_52[0], (*l_111)))) , l_117)) , g_52[0]);
    return g_106;
}



/* Runs nested loops that use the global g_2 and the parameter p_22 as counters, updating g_9, g_7,
   g_52[0] and the local l_26. It returns g_2 through l_31, or -9 from the inner else branch. */
static int16_t  func_21(uint32_t  p_22)
{ 
    int32_t *l_25;
    int32_t l_26;
    int32_t *l_27;
    int32_t *l_28;
    int32_t *l_29;
    int32_t l_30;
    int32_t *l_31;
    int32_t l_32;
    int32_t *l_33;
    int32_t *l_34;
    int32_t *l_35;
    int32_t *l_36;
    int32_t *l_37;
    int32_t *l_38;
    int32_t *l_39[4][4];
    uint8_t l_40;
    uint32_t l_60;
    int32_t **l_68;
    int i, j;
    l_25 = &g_2;
    l_26 = 2;
    l_27 = (void*)0;
    l_28 = &g_2;
    l_29 = &g_9[1];
    l_30 = (-1);
    l_31 = &g_2;
    l_32 = 0x383DE467;
    l_33 = &g_9[1];
    l_34 = (void*)0;
    l_35 = (void*)0;
    l_36 = &l_26;
    l_37 = (void*)0;
    l_38 = &g_2;
    l_39[0][0] = &g_2;
    l_39[0][1] = &l_32;
    l_39[0][2] = &g_2;
    l_39[0][3] = &l_32;
    l_39[1][0] = &g_2;
    l_39[1][1] = &l_32;
    l_39[1][2] = &g_2;
    l_39[1][3] = &l_32;
    l_39[2][0] = &g_2;
    l_39[2][1] = &l_32;
    l_39[2][2] = &g_2;
    l_39[2][3] = &l_32;
    l_39[3][0] = &g_2;
    l_39[3][1] = &l_32;
    l_39[3][2] = &g_2;
    l_39[3][3] = &l_32;
    l_40 = 0x59;
    l_60 = 0xFD78DB58;
    l_68 = &l_33;
    l_40--;
    for (l_40 = 0; (l_40 <= 3); l_40 += 1)
    { 
        uint8_t l_55;
        int32_t l_81;
        l_55 = 0xA4;
        l_81 = 0x40AC715C;
        /* g_2 doubles as the loop index, which keeps g_9[g_2] inside the three-element array. Any
           value g_2 held before the loop is lost. */
        for (g_2 = 0; (g_2 <= 2); g_2 += 1)
        { 
            int16_t *l_49;
            int16_t *l_50;
            int16_t *l_51;
            int32_t *l_57;
            int32_t **l_56;
            int32_t ****l_85;
            int i, j;
            l_49 = (void*)0;
            l_50 = (void*)0;
            l_51 = &g_52[0];
            l_57 = &g_11[1];
            l_56 = &l_57;
            l_85 = &g_82;
            (*l_36) ^= (g_9[g_2] | (p_22 != (safe_div_func_uint32_t_u_u((safe_add_func_int32_t_s_s((safe_sub_func_int16_t_s_s((((0xB964 || ((*l_51) = 0xE2BE)) , ((l_55 = (safe_rshift_func_uint16_t_u_u(g_7, g_9[g_2]))) , l_55)) , g_9[g_2]), p_22)), 0xC6A332E5)), 0xC6AEE34D))));
            /* On the first pass l_40 is 0, and l_39[0][0] and l_39[3][2] both hold &g_2, so the
               pointer test gives 0. Comparing that with l_56 == null, which is also 0, gives 1.
               For odd l_40 the diagonal entry is &l_32, which makes this left side 0. The result
               is XORed with the guarded-add comparison, and a false result returns -9. */
            if ((((((*l_56) = l_39[l_40][l_40]) != l_39[3][2]) == (l_56 == (void*)0)) ^ ((safe_add_func_uint32_t_u_u((g_9[1] || p_22), l_60)) >= p_22)))
            { 
                g_9[0] = p_22;
            }
            else
            { 
                int32_t l_61[4][1];
                int i, j;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_61[i][j] = (-9);
                }
                /* Returns -9 from the local array, ending func_21 from inside both loops. */
                return l_61[2][0];
            }
            /* p_22 is reused as the counter, so after this loop the argument's value is gone and
               later reads see 4. */
            for (p_22 = 0; (p_22 <= 3); p_22 += 1)
            { 
                uint8_t *l_65[3];
                int32_t **l_67;
                int32_t ***l_66[2];
                int i, j;
                l_67 = &l_25;
                for (i = 0; i < 3; i++)
                    l_65[i] = &l_55;
                for (i = 0; i < 2; i++)
                    l_66[i] = &l_67;
                /* g_7 becomes 0 or 1 from the || expression, and the comma leaves g_11[1] as the
                   value ORed into g_9[1]. */
                g_9[1] |= ((g_7 = (0 || (((*l_36) &= l_55) != (!((safe_lshift_func_int16_t_s_s((p_22 > p_22), 2)) <= p_22))))) , g_11[1]);
                l_68 = &l_39[l_40][l_40];
                /* g_9[0] receives only the 0-or-1 result of the final <= comparison. */
                g_9[0] = ((safe_add_func_int16_t_s_s((((safe_mul_func_uint16_t_u_u((0x7C3D < (safe_add_func_int16_t_s_s(p_22, (g_52[0] == (((((safe_mod_func_int32_t_s_s(((safe_div_func_uint32_t_u_u(((((safe_rshift_func_int16_t_s_u(0x81C5, (4294967295U ^ l_81))) , (void*)0) != &g_11[1]) && g_9[2]), p_22)) < g_7), p_22)) , g_9[1]) || 1) || g_9[1]) == p_22))))), 0x84F5)) , 0U) >= l_55), p_22)) <= 0x34C6454C);
                if (g_11[1])
                    continue;
            }
            (*l_85) = g_82;
        }
    }
    for (l_30 = 19; (l_30 < (-19)); --l_30)
    { 
        int32_t l_90;
        int32_t l_93;
        int32_t l_94;
        int32_t l_95[1];
        int32_t l_96;
        int32_t l_97;
        int32_t l_99;
        int32_t l_100;
        int32_t l_101[3];
        int i;
        l_90 = 0x832F5700;
        l_93 = 0xEB866B6F;
        l_94 = (-3);
        l_96 = 0x780A7C56;
        l_97 = 0;
        l_99 = 0x97B358AE;
        l_100 = 0;
        for (i = 0; i < 1; i++)
            l_95[i] = 1;
        for (i = 0; i < 3; i++)
            l_101[i] = (-5);
        for (l_40 = 0; (l_40 == 36); l_40++)
        { 
            int16_t l_91[3][2];
            int32_t l_92;
            int32_t l_98;
            int32_t l_102;
            int32_t l_103;
            int32_t l_104;
            int32_t l_105;
            int i, j;
            l_91[0][0] = 0x6F13;
            l_91[0][1] = 0x6F13;
            l_91[1][0] = 0x6F13;
            l_91[1][1] = 0x6F13;
            l_91[2][0] = 0x6F13;
            l_91[2][1] = 0x6F13;
            l_92 = 0xAB2A6A61;
            l_98 = (-3);
            l_102 = 0xFA85FE05;
            l_103 = 0x4E173883;
            l_104 = 0xCDF5D25E;
            l_105 = 0;
            g_106++;
        }
    }
    /* l_31 points at g_2, which the inner loop leaves at 3 after a full pass. The value is
       returned as int16_t. */
    return (*l_31);
}





/* Gives every global its starting value at run time. main calls this before anything else reads
   the globals, so each run starts from the same state. */
static void kx_set_globals(void)
{
    g_2 = (-1);
    g_7 = 0x10;
    g_9[0] = (-1);
    g_9[1] = (-1);
    g_9[2] = (-1);
    g_11[0] = 1;
    g_11[1] = 1;
    g_52[0] = 5;
    g_84 = (void*)0;
    g_83 = &g_84;
    g_82 = &g_83;
    g_106 = 0x9642;
    g_119 = 1;
    g_226 = 0xA48C;
    g_229[0] = 1;
    g_229[1] = 1;
    g_229[2] = 1;
    g_229[3] = 1;
    g_247 = 4294967295U;
    g_248[0][0] = 0x05CF;
    g_248[0][1] = 0x05CF;
    g_248[0][2] = 0x05CF;
    g_248[1][0] = (-1);
    g_248[1][1] = (-1);
    g_248[1][2] = (-1);
    g_267[0] = &g_9[1];
    g_268 = 0x20;
}

/* The order matters: globals are set, stdout is routed, the CRC table is built and func_1 runs.
   Each global is then hashed in a fixed sequence and the complemented register is printed;
   reordering the hashes changes the checksum. */
int main (void)
{
    int i, j;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* print_hash_value is 0, so none of the index lines print and only the final checksum appears. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_7, "g_7", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_9[i], "g_9[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_11[i], "g_11[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_52[i], "g_52[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_106, "g_106", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    transparent_crc(g_226, "g_226", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_229[i], "g_229[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_247, "g_247", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_248[i][j], "g_248[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_268, "g_268", print_hash_value);
    /* XORing with all ones completes the standard CRC-32 over every hashed byte. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
