/* csmith seed 25, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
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
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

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
    cli();
    sleep_mode();
#endif
}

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

int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    if (si2 == 0 || (si1 == (-32767-1) && si2 == -1)) return si1;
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

int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    if (left < 0 || right < 0 || right >= 16) return left;
    if (left > (32767 >> right)) return left;
    return left << right;
}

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
    if (si == (-32767-1)) return si;
    return -si;
}

uint16_t safe_unary_minus_func_uint16_t_u(uint16_t si)
{
    return -si;
}

uint32_t safe_unary_minus_func_uint32_t_u(uint32_t si)
{
    return -si;
}








static int32_t g_16;
static uint16_t g_18;
static int16_t g_23;
static uint8_t g_40;
static int32_t g_56;
static int32_t g_59[3][4];
static int32_t *g_89;
static uint32_t g_91;
static int32_t * *g_129;
static int32_t * **g_128;
static int32_t g_139;
static uint16_t * *g_250;
static uint16_t * ** g_249;
static uint16_t * ** *g_248;
static uint16_t * ** **g_247[3];
static uint32_t g_273;
static uint16_t g_287;
static uint32_t g_355[1];
static uint32_t g_356;
static int32_t **g_382;
static int32_t ***g_381;
static int32_t ***g_383;
static uint32_t *g_422;
static uint32_t ** g_421[1];
static uint32_t ** *g_420[4];



static uint32_t  func_1(void);
static uint32_t  func_7(uint32_t  p_8, uint16_t  p_9);
static uint32_t  func_10(uint32_t  p_11);
static int32_t  func_20(int16_t  p_21);




static uint32_t  func_1(void)
{ 
    uint16_t l_2[2];
    uint8_t *l_387;
    int32_t l_390;
    int32_t l_405;
    int32_t ** *l_428;
    int32_t ** **l_427[3][4];
    int16_t *l_429;
    int16_t *l_430;
    uint8_t l_431[1][4];
    uint32_t l_432;
    int i, j;
    l_2[0] = 1U;
    l_2[1] = 1U;
    l_387 = (void*)0;
    l_390 = 6;
    l_405 = 0x7DA5BE0A;
    l_428 = &g_382;
    l_427[0][0] = &l_428;
    l_427[0][1] = &l_428;
    l_427[0][2] = &l_428;
    l_427[0][3] = &l_428;
    l_427[1][0] = &l_428;
    l_427[1][1] = &l_428;
    l_427[1][2] = &l_428;
    l_427[1][3] = &l_428;
    l_427[2][0] = &l_428;
    l_427[2][1] = &l_428;
    l_427[2][2] = (void*)0;
    l_427[2][3] = &l_428;
    l_429 = (void*)0;
    l_430 = &g_23;
    l_432 = 4294967293U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_431[i][j] = 255U;
    }
    if (l_2[1])
    { 
        uint8_t l_3;
        int32_t **l_357;
        int32_t l_415;
        uint32_t ** *l_419;
        l_3 = 0U;
        l_357 = &g_89;
        l_415 = (-2);
        l_419 = (void*)0;
        if (l_3)
        { 
            uint16_t *l_17;
            int32_t l_19;
            uint32_t *l_354;
            uint8_t *l_384;
            l_17 = &g_18;
            l_19 = 0;
            l_354 = &g_355[0];
            l_384 = &l_3;
            if ((safe_unary_minus_func_uint32_t_u((safe_lshift_func_uint16_t_u_u((((((*l_354) ^= func_7(func_10(((safe_add_func_uint16_t_u_u((((*l_17) = (g_16 = (safe_sub_func_int16_t_s_s(l_3, l_3)))) || l_3), l_19)) , ((g_16 , g_18) ^ 0x43DD))), l_19)) , 1U) <= g_356) | l_2[1]), l_19)))))
            { 
                return g_23;
            }
            else
            { 
                (*g_128) = l_357;
            }
            for (l_3 = 0; (l_3 < 21); l_3 = safe_add_func_int32_t_s_s(l_3, 2))
            { 
                uint8_t l_360;
                l_360 = 0xFD;
                if (l_360)
                    break;
            }
            for (g_16 = 0; (g_16 >= (-25)); g_16--)
            { 
                int32_t ***l_380;
                int32_t ****l_379[3][2];
                uint8_t **l_385;
                uint8_t **l_386;
                int i, j;
                l_380 = &l_357;
                l_379[0][0] = (void*)0;
                l_379[0][1] = (void*)0;
                l_379[1][0] = (void*)0;
                l_379[1][1] = (void*)0;
                l_379[2][0] = (void*)0;
                l_379[2][1] = (void*)0;
                l_385 = (void*)0;
                l_386 = &l_384;
                g_59[0][1] ^= ((safe_lshift_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(1U, ((safe_mod_func_uint32_t_u_u(((safe_mod_func_uint32_t_u_u((((*l_17) = l_2[0]) != (((*l_386) = (((*l_354) = (((safe_sub_func_int32_t_s_s((l_2[1] , ((safe_div_func_int16_t_s_s(((safe_rshift_func_int16_t_s_s(g_40, ((g_383 = (g_381 = &l_357)) == &g_129))) >= 0), 0x83A3)) , g_16)), l_2[1])) < 0) == 0x2142D83B)) , l_384)) == l_387)), l_2[1])) , l_19), g_273)) , g_23))), 14)) , (-1));
                return l_19;
            }
        }
        else
        { 
            int32_t *l_388;
            int32_t **l_389;
            int32_t *l_391;
            int32_t *l_392;
            int32_t *l_393;
            int32_t *l_394;
            int32_t *l_395;
            int32_t *l_396;
            int32_t *l_397;
            int32_t *l_398;
            int32_t *l_399;
            int32_t *l_400;
            int32_t *l_401;
            int32_t *l_402;
            int32_t *l_403;
            int32_t *l_404;
            int32_t *l_406;
            int32_t *l_407;
            int32_t *l_408;
            int32_t *l_409;
            int32_t *l_410;
            int32_t *l_411;
            int32_t *l_412;
            int32_t *l_413;
            int32_t *l_414[1][2];
            uint8_t l_416;
            int i, j;
            l_388 = &g_139;
            l_389 = &l_388;
            l_391 = &g_59[2][2];
            l_392 = &g_16;
            l_393 = &g_16;
            l_394 = &g_59[0][1];
            l_395 = &l_390;
            l_396 = (void*)0;
            l_397 = (void*)0;
            l_398 = &l_390;
            l_399 = &g_139;
            l_400 = (void*)0;
            l_401 = &g_16;
            l_402 = &g_139;
            l_403 = &l_390;
            l_404 = &l_390;
            l_406 = &g_139;
            l_407 = &g_59[2][2];
            l_408 = &g_59[2][2];
            l_409 = (void*)0;
            l_410 = &l_390;
            l_411 = (void*)0;
            l_412 = &g_139;
            l_413 = &l_405;
            l_416 = 255U;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_414[i][j] = &g_139;
            }
            (*g_89) &= 3;
            (*l_389) = ((*l_357) = l_388);
            l_416--;
            (*l_407) = ((g_420[0] = l_419) == &g_421[0]);
        }
    }
    else
    { 
        int16_t l_423;
        l_423 = 9;
        return l_423;
    }
    g_59[2][2] ^= (safe_mod_func_uint32_t_u_u((((*l_430) = (+(l_427[0][1] == &l_428))) <= 0x0192), l_431[0][0]));
    return l_432;
}



static uint32_t  func_7(uint32_t  p_8, uint16_t  p_9)
{ 
    int16_t *l_222;
    int32_t l_229;
    int32_t l_232;
    int32_t l_233[3];
    uint32_t *l_242;
    int32_t ** l_252;
    uint8_t l_261;
    uint8_t *l_289;
    uint8_t ** l_288;
    uint16_t **l_328;
    uint8_t l_332;
    uint32_t l_335;
    int32_t *l_342[2];
    int32_t **l_343[3][4];
    int32_t *l_344;
    int16_t l_350[2][1];
    uint32_t l_351;
    int i, j;
    l_222 = &g_23;
    l_229 = 0x9B2E33A0;
    l_232 = 0x217BE0B4;
    l_242 = &g_91;
    l_252 = &g_89;
    l_261 = 0U;
    l_289 = &g_40;
    l_288 = &l_289;
    l_328 = (void*)0;
    l_332 = 253U;
    l_335 = 0U;
    l_343[0][0] = &l_342[1];
    l_343[0][1] = &l_342[1];
    l_343[0][2] = &l_342[1];
    l_343[0][3] = &l_342[1];
    l_343[1][0] = &l_342[1];
    l_343[1][1] = &l_342[1];
    l_343[1][2] = &l_342[1];
    l_343[1][3] = &l_342[1];
    l_343[2][0] = &l_342[1];
    l_343[2][1] = &l_342[1];
    l_343[2][2] = &l_342[1];
    l_343[2][3] = &l_342[1];
    l_344 = &l_232;
    l_351 = 4294967293U;
    for (i = 0; i < 3; i++)
        l_233[i] = (-5);
    for (i = 0; i < 2; i++)
        l_342[i] = &l_233[1];
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_350[i][j] = (-1);
    }
    for (p_8 = (-3); (p_8 == 3); p_8 = safe_add_func_int16_t_s_s(p_8, 5))
    { 
        int32_t l_217;
        int16_t *l_218;
        int16_t *l_221[2];
        int32_t l_234;
        int32_t l_235;
        uint8_t l_236;
        uint32_t *l_245;
        int32_t ** * l_258;
        int32_t ** * *l_257[3];
        uint16_t * l_309[1][2];
        uint16_t * *l_308;
        uint16_t * **l_307[1][2];
        uint16_t * ***l_306;
        int i, j;
        l_217 = 2;
        l_218 = &g_23;
        l_234 = 0;
        l_235 = 0x5853585A;
        l_236 = 255U;
        l_245 = (void*)0;
        l_258 = &l_252;
        l_309[0][0] = &g_18;
        l_309[0][1] = &g_18;
        l_308 = &l_309[0][1];
        l_306 = &l_307[0][1];
        for (i = 0; i < 2; i++)
            l_221[i] = (void*)0;
        for (i = 0; i < 3; i++)
            l_257[i] = &l_258;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_307[i][j] = &l_308;
        }
        for (g_23 = 0; (g_23 <= (-6)); --g_23)
        { 
            int16_t **l_219;
            int16_t **l_220[3];
            int32_t * * l_223;
            int32_t l_230;
            int32_t l_231[3];
            uint32_t *l_241;
            uint32_t **l_243;
            uint32_t **l_244;
            uint32_t **l_246;
            int32_t l_251;
            uint32_t *l_272;
            uint32_t l_280[4];
            uint16_t *l_330;
            uint16_t **l_329;
            int i;
            l_219 = (void*)0;
            l_223 = (void*)0;
            l_230 = 0x385176C9;
            l_241 = (void*)0;
            l_243 = (void*)0;
            l_244 = (void*)0;
            l_246 = &l_242;
            l_251 = 7;
            l_272 = &g_273;
            l_280[0] = 0xD1BEAFEB;
            l_280[1] = 0xD1BEAFEB;
            l_280[2] = 0xD1BEAFEB;
            l_280[3] = 0xD1BEAFEB;
            l_330 = &g_18;
            l_329 = &l_330;
            for (i = 0; i < 3; i++)
                l_220[i] = (void*)0;
            for (i = 0; i < 3; i++)
                l_231[i] = 0xF0B9372C;
            if ((((safe_add_func_int16_t_s_s(l_217, 7)) , (l_221[1] = l_218)) == l_222))
            { 
                int32_t * **l_224;
                l_224 = &g_129;
                (*l_224) = l_223;
                l_217 = l_217;
            }
            else
            { 
                uint8_t l_226;
                int32_t *l_227;
                int32_t *l_228[4];
                int i;
                l_226 = 252U;
                l_227 = (void*)0;
                for (i = 0; i < 4; i++)
                    l_228[i] = (void*)0;
                l_217 |= (safe_unary_minus_func_uint16_t_u(l_226));
                l_236++;
                return g_59[2][2];
            }
            if ((((safe_lshift_func_uint16_t_u_u((l_241 != ((*l_246) = (l_245 = l_242))), (g_247[0] != (void*)0))) != ((((l_251 , l_252) == (void*)0) != p_8) > g_16)) ^ 4294967295U))
            { 
                int32_t l_259;
                uint32_t *l_260;
                l_259 = 1;
                l_260 = &g_91;
                g_59[2][2] = (safe_div_func_uint32_t_u_u((((((*l_246) = l_245) != (p_8 , &g_91)) & p_8) | ((((safe_div_func_uint16_t_u_u((l_257[2] == (void*)0), l_259)) == g_18) , (void*)0) == l_260)), p_8));
                return p_9;
            }
            else
            { 
                l_261 = p_9;
                g_89 = &l_229;
                (*g_89) = p_8;
            }
            if (((((*g_89) ^= p_8) || (((**l_252) > (p_8 , ((safe_add_func_int32_t_s_s((((safe_lshift_func_uint16_t_u_u((((*l_272) = ((safe_mod_func_int32_t_s_s(p_9, ((*l_245) &= (((safe_mul_func_int16_t_s_s((safe_sub_func_int32_t_s_s((l_232 = (l_230 &= p_8)), 0xBD077340)), (**l_252))) , p_9) , (**l_252))))) > 0x53BEDF84)) < 8), 2)) , (void*)0) == &p_9), p_8)) && 0x7198))) > (*g_89))) && g_23))
            { 
                int32_t l_285;
                uint8_t **l_290;
                uint16_t * ****l_310;
                l_285 = 3;
                l_290 = &l_289;
                l_310 = &l_306;
                (**l_252) = p_8;
                g_59[1][2] &= (safe_lshift_func_int16_t_s_s((safe_mul_func_int16_t_s_s(((*g_89) > (safe_mul_func_int16_t_s_s(l_280[2], p_9))), ((((safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u(l_285, 12)), (+((((g_287 = ((*g_249) == (void*)0)) , l_288) != l_290) & l_285)))) | 0x2145) | p_8) || p_8))), g_56));
                (**l_258) = (((safe_div_func_uint32_t_u_u(((*l_272) = ((safe_lshift_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(p_9, (((**l_252) = p_9) & ((!(l_230 &= (safe_lshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s(p_8, 0xD033)), 11)))) | ((((safe_rshift_func_int16_t_s_u(((0U ^ p_9) > g_16), p_8)) && 0x7DE6) , (void*)0) == (void*)0))))) < p_9), 5)), 5)) == 0x7F99600B)), g_40)) != l_285) , (void*)0);
                (*l_310) = l_306;
            }
            else
            { 
                uint16_t l_331;
                uint32_t **l_339;
                uint32_t ***l_340;
                int32_t l_341;
                l_331 = 0xE0DB;
                l_339 = &l_272;
                l_340 = &l_244;
                l_341 = 0x7227AD08;
                (*l_252) = ((((~(*g_89)) || (safe_mul_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u(((p_8 || (safe_div_func_uint32_t_u_u((((safe_sub_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u((((((((safe_div_func_uint32_t_u_u(((((***l_258) = (l_328 == (l_329 = l_328))) , p_8) && g_287), 8)) && 1U) > l_331) | (-1)) <= l_332) , l_331) | 0), l_233[1])), p_9)), 9U)) , p_9) ^ 65535U), g_18))) , (***l_258)), p_8)), l_331)) >= 65535U), p_8))) >= p_9) , (void*)0);
                l_232 = (((safe_div_func_int16_t_s_s(g_139, l_335)) , (((safe_div_func_uint32_t_u_u((p_9 != 4), ((!(((((void*)0 != l_222) & p_9) <= p_8) , p_9)) && p_9))) >= l_332) < p_9)) <= g_91);
                l_232 &= ((p_9 && (l_341 = (((g_18 , (*g_249)) != (((&l_272 == ((*l_340) = l_339)) | g_23) , l_328)) != p_8))) ^ 65533U);
            }
            l_230 |= (g_40 <= p_8);
        }
    }
    l_344 = l_342[1];
    for (p_8 = 0; (p_8 <= 2); p_8 += 1)
    { 
        int32_t *l_345;
        int32_t *l_346;
        int32_t l_347[2];
        int32_t *l_348;
        int32_t *l_349[1];
        int i;
        l_345 = (void*)0;
        l_346 = &l_232;
        l_348 = (void*)0;
        for (i = 0; i < 2; i++)
            l_347[i] = 1;
        for (i = 0; i < 1; i++)
            l_349[i] = &l_229;
        l_351++;
        g_59[1][2] = ((*l_346) = 1);
    }
    return p_9;
}



static uint32_t  func_10(uint32_t  p_11)
{ 
    int16_t *l_22;
    int32_t l_37;
    int32_t l_38;
    int32_t l_68[3];
    int32_t *l_80;
    uint32_t l_99;
    int32_t **l_192;
    uint16_t ** * *l_207[4];
    int i;
    l_22 = &g_23;
    l_37 = (-1);
    l_38 = 0x5E04A276;
    l_80 = &l_68[1];
    l_99 = 0U;
    l_192 = (void*)0;
    l_207[0] = (void*)0;
    l_207[1] = (void*)0;
    l_207[2] = (void*)0;
    l_207[3] = (void*)0;
    for (i = 0; i < 3; i++)
        l_68[i] = (-1);
    if (func_20(((*l_22) = p_11)))
    { 
        int32_t *l_27;
        uint8_t *l_39;
        uint32_t l_45[4];
        int32_t *l_46;
        int32_t l_58;
        int32_t l_62;
        int32_t l_64;
        int32_t l_67[2];
        int16_t l_71[4][3];
        int32_t l_72;
        int32_t l_74;
        int16_t l_76;
        int32_t l_98;
        int i, j;
        l_27 = &g_16;
        l_39 = &g_40;
        l_46 = &l_38;
        l_58 = 0x2EDFD682;
        l_62 = 0x4995FB43;
        l_64 = 1;
        l_71[0][0] = 4;
        l_71[0][1] = (-2);
        l_71[0][2] = 4;
        l_71[1][0] = 4;
        l_71[1][1] = (-2);
        l_71[1][2] = 4;
        l_71[2][0] = 4;
        l_71[2][1] = (-2);
        l_71[2][2] = 4;
        l_71[3][0] = 4;
        l_71[3][1] = (-2);
        l_71[3][2] = 4;
        l_72 = 0x733C4554;
        l_74 = 0x846250C5;
        l_76 = (-1);
        l_98 = (-4);
        for (i = 0; i < 4; i++)
            l_45[i] = 0x58D83F7C;
        for (i = 0; i < 2; i++)
            l_67[i] = 0x8C45603F;
        for (g_18 = 18; (g_18 <= 49); g_18++)
        { 
            uint32_t l_26[3];
            int i;
            for (i = 0; i < 3; i++)
                l_26[i] = 0xD1CB6A7F;
            for (g_16 = 0; (g_16 <= 2); g_16 += 1)
            { 
                int32_t **l_28;
                int i;
                l_28 = &l_27;
                (*l_28) = l_27;
                return l_26[g_16];
            }
        }
        (*l_46) ^= ((safe_sub_func_int32_t_s_s((safe_sub_func_uint16_t_u_u(65527U, (p_11 , (safe_add_func_int16_t_s_s(((((g_16 = (safe_rshift_func_uint16_t_u_s(((*l_27) & (((*l_22) ^= l_37) == ((--(*l_39)) , (safe_rshift_func_uint16_t_u_u(0U, g_40))))), 5))) > g_18) , l_45[1]) , g_18), 0x767C))))), p_11)) != p_11);
        for (g_23 = 0; (g_23 <= 3); g_23 += 1)
        { 
            uint16_t *l_55;
            int32_t l_60;
            int32_t l_61;
            int32_t l_63;
            int32_t l_65;
            int32_t l_66;
            int32_t l_70[4];
            int32_t l_75;
            uint16_t l_77[2][3];
            uint32_t *l_90[3];
            int16_t *l_92[3][3];
            int32_t *l_93;
            int32_t *l_94;
            int32_t *l_95;
            int32_t *l_96;
            int32_t *l_97[4][2];
            uint32_t l_108;
            int32_t l_127;
            int i, j;
            l_55 = &g_18;
            l_60 = (-6);
            l_61 = (-1);
            l_63 = 1;
            l_65 = 2;
            l_66 = 0xAAF72A6D;
            l_70[0] = 0xC0D400C6;
            l_70[1] = 0xC0D400C6;
            l_70[2] = 0xC0D400C6;
            l_70[3] = 0xC0D400C6;
            l_75 = 0x70005B71;
            l_92[0][0] = &l_71[2][1];
            l_92[0][1] = &l_71[2][0];
            l_92[0][2] = &l_71[2][1];
            l_92[1][0] = &l_76;
            l_92[1][1] = &l_76;
            l_92[1][2] = &l_76;
            l_92[2][0] = &l_71[2][1];
            l_92[2][1] = &l_71[2][0];
            l_92[2][2] = &l_71[2][1];
            l_93 = &l_60;
            l_94 = &l_63;
            l_95 = &l_65;
            l_96 = &g_59[2][2];
            l_97[0][0] = &g_59[2][2];
            l_97[0][1] = &g_59[2][2];
            l_97[1][0] = &l_70[3];
            l_97[1][1] = &g_59[2][2];
            l_97[2][0] = &g_59[2][2];
            l_97[2][1] = &l_70[3];
            l_97[3][0] = &g_59[2][2];
            l_97[3][1] = &g_59[2][2];
            l_108 = 4294967291U;
            l_127 = 0;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 3; j++)
                    l_77[i][j] = 0x7FD4;
            }
            for (i = 0; i < 3; i++)
                l_90[i] = &g_91;
            if ((safe_sub_func_int16_t_s_s((g_56 |= ((safe_sub_func_int16_t_s_s(((((p_11 & (((((((safe_sub_func_uint32_t_u_u((l_38 = (((&g_16 != (((*l_55) &= 65530U) , &g_16)) == p_11) & 0)), g_40)) != g_40) != (-1)) < 1) ^ g_23) | 0) || p_11)) , p_11) < 0U) , 0x76A9), g_23)) == 0x781B)), 0xE519)))
            { 
                int32_t *l_57[4];
                int32_t l_69;
                int32_t l_73;
                int i;
                l_57[0] = &l_38;
                l_57[1] = &l_38;
                l_57[2] = &l_38;
                l_57[3] = &l_38;
                l_69 = 8;
                l_73 = 0x186B95FE;
                l_77[1][0]--;
            }
            else
            { 
                int32_t **l_81;
                l_81 = &l_80;
                (*l_81) = l_80;
            }
            (*l_93) ^= ((safe_add_func_uint16_t_u_u((((l_61 &= (0xDD3C | ((safe_mul_func_uint16_t_u_u(((((((g_91 &= (safe_sub_func_int32_t_s_s((g_40 >= (*l_27)), ((p_11 , ((!((g_89 = &g_59[0][3]) != &g_16)) < p_11)) || (*l_46))))) < 0x3C57956B) > g_59[2][2]) ^ p_11) != (*l_80)) <= g_18), g_59[2][2])) ^ g_16))) || 0xBAC4) , l_70[0]), 0xA1AE)) , p_11);
            ++l_99;
            for (l_62 = 0; (l_62 <= 3); l_62 += 1)
            { 
                int32_t l_113;
                int32_t l_114;
                int32_t * ***l_130;
                l_113 = 6;
                l_114 = (-1);
                l_130 = &g_128;
                l_114 &= (safe_mul_func_uint16_t_u_u((((*l_93) <= ((g_18 ^= (((*g_89) == ((safe_sub_func_uint16_t_u_u((g_40 , (safe_add_func_int32_t_s_s(l_108, (safe_sub_func_uint32_t_u_u(((++(*l_39)) , (p_11 & (-9))), g_59[0][1]))))), (*l_80))) < p_11)) , p_11)) , g_91)) != p_11), l_113));
                (*l_46) = (l_114 = (((safe_lshift_func_uint16_t_u_s(((0xE8B6 || 0U) || (safe_mod_func_uint16_t_u_u((safe_div_func_int16_t_s_s(((-8) | (safe_sub_func_uint16_t_u_u((((*l_27) = ((safe_add_func_uint16_t_u_u(((*l_55) = p_11), 5)) <= p_11)) >= 0xA5FD6FEA), 9U))), l_127)), (*l_94)))), 15)) == 0x3C690F1C) < 0xEE16482B));
                (*l_130) = g_128;
            }
        }
    }
    else
    { 
        int32_t **l_131;
        uint8_t l_155;
        l_131 = &g_89;
        l_155 = 252U;
lbl_210:
        (*l_131) = &l_68[2];
        for (l_37 = 0; (l_37 < 29); l_37++)
        { 
            uint16_t l_141;
            uint16_t *l_147;
            uint16_t **l_146[1];
            uint8_t l_154;
            int i;
            l_141 = 65534U;
            l_147 = &l_141;
            l_154 = 0U;
            for (i = 0; i < 1; i++)
                l_146[i] = &l_147;
            for (g_56 = 0; (g_56 < (-20)); g_56 = safe_sub_func_int32_t_s_s(g_56, 7))
            { 
                uint32_t l_136;
                int32_t *l_137;
                int32_t *l_138;
                int32_t *l_140[1][3];
                int i, j;
                l_136 = 4294967292U;
                l_137 = &l_38;
                l_138 = &g_59[2][0];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_140[i][j] = &l_68[1];
                }
                (***g_128) &= l_136;
                (***g_128) ^= 0;
                l_141--;
                if (p_11)
                    continue;
            }
            for (g_23 = 22; (g_23 <= (-24)); g_23 = safe_sub_func_uint16_t_u_u(g_23, 5))
            { 
                uint16_t ***l_148;
                l_148 = &l_146[0];
                (*l_148) = l_146[0];
                l_154 &= ((((*g_89) = ((safe_unary_minus_func_uint32_t_u(g_59[2][3])) == (((p_11 && (*g_89)) , (-1)) >= (safe_mul_func_int16_t_s_s(0x092C, 0x4783))))) && g_23) > p_11);
                (**g_129) ^= l_155;
            }
            for (g_139 = 0; (g_139 <= 0); g_139 += 1)
            { 
                if ((***g_128))
                    break;
            }
        }
        for (l_155 = 0; (l_155 <= 1); ++l_155)
        { 
            uint8_t l_166[3][1];
            uint16_t *l_175;
            uint16_t **l_174;
            uint16_t ** * l_173;
            int32_t **l_205;
            int i, j;
            l_175 = &g_18;
            l_174 = &l_175;
            l_173 = &l_174;
            l_205 = &g_89;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_166[i][j] = 0x06;
            }
            (*g_89) |= 0x26EAED4D;
            for (g_91 = 0; (g_91 == 27); g_91++)
            { 
                int32_t **l_160;
                l_160 = &g_89;
                (*l_160) = (*g_129);
                return g_91;
            }
            if ((1U > 1U))
            { 
                int32_t l_163;
                int32_t *l_167[3][1];
                uint8_t *l_170;
                uint8_t *l_172;
                uint8_t **l_171;
                int i, j;
                l_163 = 7;
                l_170 = &g_40;
                l_172 = &l_166[0][0];
                l_171 = &l_172;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_167[i][j] = &l_37;
                }
                (***g_128) |= 0xC18FD052;
                (***g_128) = 0x342583E3;
                g_59[2][2] ^= (((((void*)0 != &g_23) && ((((((safe_div_func_uint32_t_u_u((l_163 , 0x55A25A28), ((safe_lshift_func_uint16_t_u_u(((*l_80) || (*g_89)), 4)) , g_16))) , (*l_80)) != g_18) && g_16) , (-6)) | l_166[0][0])) || l_163) , (-1));
                (***g_128) = ((safe_add_func_int32_t_s_s(l_166[0][0], (0xB0F5 <= g_56))) < (((g_18 = ((((((l_170 = &g_40) == ((*l_171) = &l_155)) , l_173) != (void*)0) & 0xF78D) < 0x09D4)) , (**l_131)) >= p_11));
            }
            else
            { 
                (**l_131) = 0x68258573;
                (*g_89) = (***g_128);
                if (p_11)
                    break;
            }
            if (((safe_sub_func_uint16_t_u_u((--(**l_174)), (**l_131))) >= (**l_131)))
            { 
                int32_t **l_191;
                int32_t ***l_193;
                int32_t *l_194[1][1];
                uint8_t *l_206;
                uint16_t ** * **l_208;
                uint16_t ** * **l_209;
                int i, j;
                l_191 = &g_89;
                l_193 = &l_192;
                l_206 = &g_40;
                l_208 = (void*)0;
                l_209 = &l_207[3];
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_194[i][j] = &g_16;
                }
                (**g_129) = (safe_mod_func_int16_t_s_s((**l_131), (g_18 , (safe_unary_minus_func_int16_t_s(((p_11 , ((safe_sub_func_int32_t_s_s((g_139 = ((safe_div_func_uint32_t_u_u((safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s((l_191 == ((*l_193) = l_192)), p_11)), p_11)), (***g_128))) | (*l_80))), p_11)) >= 0x2B8542A9)) == p_11))))));
                g_59[2][2] &= (safe_div_func_int16_t_s_s((((safe_div_func_uint32_t_u_u((((((safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((((safe_add_func_uint32_t_u_u(((*l_193) == l_205), (**l_131))) , (l_206 != &l_166[0][0])) || (**l_131)), p_11)), p_11)) , g_91) , p_11) & (**g_129)) , p_11), 4)) && (**l_205)) == p_11), 3));
                (*l_209) = l_207[3];
                return p_11;
            }
            else
            { 
                if ((*l_80))
                    break;
                (**l_205) = (-4);
            }
        }
        if (g_23)
            goto lbl_210;
    }
    return g_91;
}



static int32_t  func_20(int16_t  p_21)
{ 
    return g_23;
}





static void kx_set_globals(void)
{
    g_16 = 0xE7CCC895;
    g_18 = 0x13FE;
    g_23 = 0xE9F0;
    g_40 = 0x4F;
    g_56 = (-3);
    g_59[0][0] = 0;
    g_59[0][1] = 0xBF73ECB6;
    g_59[0][2] = 0;
    g_59[0][3] = 0;
    g_59[1][0] = 0xBF73ECB6;
    g_59[1][1] = 0xBF73ECB6;
    g_59[1][2] = 0;
    g_59[1][3] = 0xBF73ECB6;
    g_59[2][0] = 0xBF73ECB6;
    g_59[2][1] = 0;
    g_59[2][2] = 0;
    g_59[2][3] = 0xBF73ECB6;
    g_89 = &g_59[2][2];
    g_91 = 4294967286U;
    g_129 = &g_89;
    g_128 = &g_129;
    g_139 = 0xAD02DB24;
    g_250 = (void*)0;
    g_249 = &g_250;
    g_248 = &g_249;
    g_247[0] = &g_248;
    g_247[1] = &g_248;
    g_247[2] = &g_248;
    g_273 = 1U;
    g_287 = 1U;
    g_355[0] = 4294967295U;
    g_356 = 0U;
    g_382 = (void*)0;
    g_381 = &g_382;
    g_383 = &g_382;
    g_422 = (void*)0;
    g_421[0] = &g_422;
    g_420[0] = &g_421[0];
    g_420[1] = &g_421[0];
    g_420[2] = &g_421[0];
    g_420[3] = &g_421[0];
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
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_59[i][j], "g_59[i][j]", print_hash_value);
            if (print_hash_value) printf("index = [%d][%d]\n", i, j);

        }
    }
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_139, "g_139", print_hash_value);
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_287, "g_287", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_355[i], "g_355[i]", print_hash_value);
        if (print_hash_value) printf("index = [%d]\n", i);

    }
    transparent_crc(g_356, "g_356", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
