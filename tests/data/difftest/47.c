/* csmith seed 47, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
/* Busy-waits until the UDRE0 bit of UCSR0A shows the USART data register empty, then writes c; it
   returns 0 for every character, so stdio never sees a write error. */
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
/* Off the AVR these names map to plain C types, so their widths follow the host's char, int and
   long. */
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

/* Entry i is the byte i run through eight shift-and-conditional-xor steps, so crc32_byte can fold
   a whole byte with one lookup; the context is also reset to all ones here, so this must run
   before any hashing. */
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

void crc32_byte(uint8_t b)
{
    /* The low byte of the context xored with b picks the table entry, which is xored into the
       context shifted right by eight; with the context at all ones and b = 0xFF the index is 0,
       entry 0 is 0, and the context becomes 0x00FFFFFF. */
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Feeds val in from its least significant byte up; vname and flag are not read, so only the order
   of calls decides the checksum. */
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

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %lX\n", crc);
#ifdef __AVR__
    /* cli masks interrupts before sleep_mode, so no interrupt handler runs once the checksum has
       been printed. */
    cli();
    sleep_mode();
#endif
}

uint16_t safe_add_func_uint16_t_u_u(uint16_t si1, uint16_t si2)
{
    return si1 + si2;
}

uint32_t safe_div_func_uint32_t_u_u(uint32_t si1, uint32_t si2)
{
    if (si2 == 0) return si1;
    return si1 / si2;
}

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Returns left unchanged for a negative operand, a count outside 0 to 15, or a result past
       32767; left 3 with right 14 meets 3 > (32767 >> 14) = 1 and returns 3. */
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* A zero divisor, or the minimum value over -1, returns si1 instead of a remainder. */
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
    return si1 % si2;
}

int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    return left >> right;
}

int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The bound is moved by si2 before comparing, so the check itself stays in range; si1 = -32768
       with si2 = 1 meets -32768 < -32767 and returns -32768. */
    if ((si2 < 0 && si1 > 32767 + si2) || (si2 > 0 && si1 < (-32767-1) + si2)) return si1;
    return si1 - si2;
}

int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    if ((si2 < 0 && si1 > 2147483647L + si2) || (si2 > 0 && si1 < (-2147483647L-1L) + si2)) return si1;
    return si1 - si2;
}








static int32_t g_2;
static int32_t g_34[1];
static int32_t *g_33[4];
static int32_t g_36[1];
static uint32_t g_48;



static int32_t  func_1(void);
static int32_t  func_6(int16_t  p_7, uint8_t  p_8, int32_t  p_9, uint8_t  p_10, int32_t  p_11);
static int16_t  func_17(int32_t  p_18, uint16_t  p_19);
static int16_t  func_24(int16_t  p_25, int32_t  p_26, int32_t  p_27, int32_t  p_28, uint32_t  p_29);




static int32_t  func_1(void)
{ 
    int32_t l_30;
    int32_t l_46[4][2];
    int i, j;
    l_30 = 1;
    l_46[0][0] = (-1);
    l_46[0][1] = 0x28D8805E;
    l_46[1][0] = 0x28D8805E;
    l_46[1][1] = (-1);
    l_46[2][0] = 0x28D8805E;
    l_46[2][1] = 0x28D8805E;
    l_46[3][0] = (-1);
    l_46[3][1] = 0x28D8805E;
    /* Twenty-five passes run for g_2 = 5 to 29, leaving g_2 at 30; each pass flips the low bit of
       g_34[0], so it ends flipped relative to its start. */
    for (g_2 = 5; (g_2 <= 29); g_2++)
    { 
        uint32_t l_12;
        int32_t l_50[1];
        uint32_t l_55;
        int32_t l_58;
        int i;
        l_12 = 0x5925EF2C;
        l_55 = 1U;
        l_58 = 0x0AAC82C1;
        for (i = 0; i < 1; i++)
            l_50[i] = 0xAF75D592;
        /* +1U is a nonzero constant, so each pass takes this branch. */
        if ((+1U))
        { 
            int32_t l_35;
            uint32_t *l_47;
            int32_t *l_51;
            int32_t *l_52;
            int32_t *l_53[4];
            int32_t l_54;
            int i;
            l_35 = 0;
            l_47 = &g_48;
            l_51 = &l_50[0];
            l_52 = &l_30;
            l_53[0] = &l_46[2][0];
            l_53[1] = &l_46[2][0];
            l_53[2] = &l_46[2][0];
            l_53[3] = &l_46[2][0];
            l_54 = 0;
            /* Per pass: func_24 returns g_2 into l_30; the shift count g_34[0] lies outside 0 to
               15, so the value passes through; func_17 stores 1 in g_36[0] and flips g_34[0];
               ORing with -1 gives -1, not above g_2, so g_48 becomes 0; the final comma discards
               func_6's result and l_50[0] gets 8. */
            l_50[0] = (func_6(g_2, g_2, l_12, (((((g_2 != (safe_div_func_uint32_t_u_u(((*l_47) = ((func_17((safe_rshift_func_int16_t_s_s((safe_mod_func_int16_t_s_s((l_30 = func_24(g_2, g_2, l_30, g_2, g_2)), 0xEB2D)), g_34[0])), l_35) | l_46[0][0]) > g_2)), 0x5DA1F797))) == 0) <= 0) , l_35) , l_46[0][0]), g_2) , 8);
            l_55++;
        }
        else
        { 
            int32_t *l_59;
            uint8_t l_68;
            int32_t *l_69;
            l_59 = &l_50[0];
            l_68 = 0x25;
            l_69 = &l_46[0][0];
            (*l_59) |= l_58;
            for (l_30 = 1; (l_30 >= 0); l_30 -= 1)
            { 
                return l_30;
            }
            if ((*l_59))
                continue;
            (*l_69) ^= (((safe_lshift_func_int16_t_s_s((0xD1EF091A | l_55), 3)) ^ (safe_sub_func_int32_t_s_s(((*l_59) == g_36[0]), (safe_add_func_uint16_t_u_u(((safe_sub_func_int16_t_s_s((l_68 ^ g_34[0]), (*l_59))) , l_50[0]), l_30))))) < l_12);
        }
    }
    return l_46[0][0];
}



static int32_t  func_6(int16_t  p_7, uint8_t  p_8, int32_t  p_9, uint8_t  p_10, int32_t  p_11)
{ 
    int32_t **l_49;
    l_49 = &g_33[1];
    (*l_49) = (void*)0;
    return p_10;
}



static int16_t  func_17(int32_t  p_18, uint16_t  p_19)
{ 
    uint32_t l_37;
    int32_t *l_38;
    int32_t *l_39;
    int32_t *l_40;
    int32_t *l_41;
    int32_t *l_42[3];
    uint32_t l_43;
    int i;
    l_37 = 4294967288U;
    l_38 = (void*)0;
    l_39 = &g_36[0];
    l_40 = (void*)0;
    l_41 = &g_34[0];
    l_43 = 0xBC41BBBB;
    for (i = 0; i < 3; i++)
        l_42[i] = &g_36[0];
    l_37 = g_36[0];
    (*l_41) ^= ((*l_39) = (((l_38 != (void*)0) | (l_38 != l_38)) <= 0x74417F95));
    --l_43;
    return g_34[0];
}



static int16_t  func_24(int16_t  p_25, int32_t  p_26, int32_t  p_27, int32_t  p_28, uint32_t  p_29)
{ 
    int32_t *l_32[3][4];
    int32_t **l_31[3];
    int i, j;
    l_32[0][0] = &g_2;
    l_32[0][1] = &g_2;
    l_32[0][2] = &g_2;
    l_32[0][3] = &g_2;
    l_32[1][0] = &g_2;
    l_32[1][1] = &g_2;
    l_32[1][2] = &g_2;
    l_32[1][3] = &g_2;
    l_32[2][0] = &g_2;
    l_32[2][1] = &g_2;
    l_32[2][2] = &g_2;
    l_32[2][3] = &g_2;
    for (i = 0; i < 3; i++)
        l_31[i] = &l_32[0][2];
    /* p_29 comes back converted to int16_t, which holds the g_2 values 5 to 29 unchanged. */
    g_33[1] = &p_27;
    return p_29;
}





/* Must run before func_1, which reads g_2 and g_34[0] through the loop and the calls it makes. */
static void kx_set_globals(void)
{
    g_2 = (-7);
    g_34[0] = 0x64C9D8D9;
    g_33[0] = &g_34[0];
    g_33[1] = &g_34[0];
    g_33[2] = &g_34[0];
    g_33[3] = &g_34[0];
    g_36[0] = 1;
    g_48 = 0xE868E013;
}

int main (void)
{
    int i;
    int print_hash_value;
    kx_set_globals();
    print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Globals are hashed in a fixed order as 32-bit values; reordering these calls changes the
       printed checksum. */
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_34[i], "g_34[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_36[i], "g_36[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_48, "g_48", print_hash_value);
    /* Xoring with all ones completes the CRC before it is printed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
