// The inline assembler: instruction bytes per CPU, numbers, labels and fix-ups, directives,
// prefixes, the debug stepping byte, and the diagnostics of bad lines (which emit nothing).
#include "AsmTestSupport.h"
#include "codegen/CC_ASM.h"
#include "codegen/CC_ASMDIR.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The three targets a test can pick; select turns each into the assembler's target arguments, and
// the rows of the tables below name one of them.
enum Cpu { kF2000, kF3000, kZ180 };

// The mnemonic table is rebuilt after the target is set, so its rows match the chosen CPU: the
// vocabulary test below counts 61, 74 and 78 active rows for kF2000, kF3000 and kZ180.
void select(Cpu cpu)
{
    // The first argument is 0 only for kZ180 and 1 for the other two. The second is 257 only for
    // kF3000, so kF2000 is told apart from kF3000 by it alone, as (1, 0) against (1, 257).
    set_asm_target(cpu == kZ180 ? 0 : 1, cpu == kF3000 ? 257 : 0);
    init_asm_mnemonics();
}

// Assembles the lines at `org` and returns the host for inspection.
struct AsmRun {
    // Collects everything the run produces: the emitted bytes from `org` on, the next address,
    // labels, queued fix-ups, messages and line entries.
    AsmImageHost host;
    // All the work happens in the constructor, so a test reads a finished run. `debug` is passed
    // to every line and asks for the stepping byte before instructions.
    explicit AsmRun(Cpu cpu, const std::vector<std::string> &lines, uint32_t org = 0x1000,
                 bool debug = false)
        : host(org)
    {
        // The target is selected before the host is installed, so every line is read with the
        // chosen CPU's mnemonics.
        select(cpu);
        set_asm_host(&host);
        for (const auto &l : lines) {
            // Lines are assembled one at a time, in order, so a label is known to the lines after
            // its definition and is queued as a fix-up by the lines before it.
            assemble_line(l.c_str(), debug);
            ++host.line;
        }
        // Runs after the last line, so that labels defined late are known when the queued forward
        // references are patched. Jump ranges of forward references and undefined names are
        // reported here (see JumpRangeEdges and UndefinedAndDoublyDefined).
        host.finish();
        // Uninstalls the host, which lives only as long as this object, so later assembler calls
        // in the same test do not write into it.
        set_asm_host(nullptr);
    }
    // Hex of the bytes from `from` up to the host's next address. It is "" when nothing was
    // emitted, as for a jump out of range, and "78" for "ld a,b" at 0x1000.
    std::string bytes(uint32_t from) const { return asm_hex(host.bytes(from, host.address)); }
    // Only messages marked as errors count, joined with " | "; an empty result means the run had
    // no error, which is what most tests check first.
    std::string errors() const
    {
        std::string s;
        for (const auto &m : host.messages)
            if (m.error) s += (s.empty() ? "" : " | ") + m.text;
        return s;
    }
};

// Every test leaves the assembler's target, host and switches as it found them.
class AsmTest : public ::testing::Test {
    // Built before and destroyed after each test, so the target, host and switches a test changes
    // are put back for the next one.
    AsmStateGuard m_guard;
};
using AsmLabels = AsmTest;
using AsmDebug = AsmTest;
using AsmIoWatch = AsmTest;
using AsmVocabulary = AsmTest;
using AsmDirectories = AsmTest;

// ---- bytes of single lines -----------------------------------------------------------------------

struct EncodeCase {
    // Test name shown by gtest; it must be unique and hold only letters, digits and underscores.
    const char *name;
    Cpu cpu;
    // One source line, assembled alone at 0x1000.
    const char *line;
    // Expected bytes as upper-case hex pairs split by single blanks, words little-endian.
    const char *bytes;
};

// Worked rows: "2*(3+4)-1" is 13, so "21 0D 00"; in "3|1<<8" the shift binds loosest, giving
// (3|1)<<8 = 0x300, "21 00 03"; "5*-3" is -15, 0xFFF1, "F1 FF"; "ld c,-1000" keeps the low byte of
// 0xFC18, 0x18; "ld h,300" keeps 0x2C of 0x12C. "0FFFFFh" is cut to 16 bits. "@pc" is the
// statement's own address 0x1000. After a nop at 0x1000, "align 4" pads three zero bytes to reach
// 0x1004.
const EncodeCase kEncode[] = {
    {"ld_a_b", kF2000, "ld a,b", "78"},
    {"upper_case", kF2000, "LD A,B", "78"},
    {"mixed_mnemonic", kF2000, "Ld a,b", "78"},
    {"altd_prefix", kF2000, "altd ld a,b", "76 78"},
    {"altd_pop", kF2000, "altd pop bc", "76 C1"},
    {"altd_add_hl", kF3000, "altd add hl,de", "76 19"},
    {"apostrophe_destination", kF2000, "ld a',b", "76 78"},
    {"backquote", kF2000, "add` a,b", "76 80"},
    {"ioi_memory", kF2000, "ioi ld a,(hl)", "D3 7E"},
    {"ioe_memory", kF2000, "ioe ld (0x4000),a", "DB 32 00 40"},
    {"ld_hl_sp_disp", kF2000, "ld hl,(sp+5)", "C4 05"},
    {"ld_ix_sp_disp", kF2000, "ld ix,(sp+5)", "DD C4 05"},
    {"ld_sp_disp_hl", kF2000, "ld (sp+3),hl", "D4 03"},
    {"ld_hl_ix", kF2000, "ld hl,ix", "DD 7C"},
    {"ld_hl_iy", kF2000, "ld hl,iy", "FD 7C"},
    {"ld_ix_hl", kF2000, "ld ix,hl", "DD 7D"},
    {"ld_iy_hl", kF2000, "ld iy,hl", "FD 7D"},
    {"ld_hl_ix_disp", kF2000, "ld hl,(ix+5)", "E4 05"},
    {"ld_hl_iy_disp", kF2000, "ld hl,(iy-5)", "FD E4 FB"},
    {"ld_hl_hl_disp", kF2000, "ld hl,(hl+2)", "DD E4 02"},
    {"ld_hl_hl_is_disp0", kF2000, "ld hl,(hl)", "DD E4 00"},
    {"ld_ix_disp_hl", kF2000, "ld (ix+1),hl", "F4 01"},
    {"ljp_page", kF2000, "ljp 0x123456", "C7 56 34 12"},
    {"lcall_page_offset", kF2000, "lcall 0x12,0x3456", "CF 56 34 12"},
    {"lcall_xmem_physical", kF2000, "lcall xmem 0x12345", "CF 45 E3 04"},
    {"lcall_root", kF2000, "lcall root 0x1234", "CF 34 12 00"},
    {"lret", kF2000, "lret", "ED 45"},
    {"ipset0", kF2000, "ipset 0", "ED 46"},
    {"ipset1", kF2000, "ipset 1", "ED 56"},
    {"ipset2", kF2000, "ipset 2", "ED 4E"},
    {"ipset3", kF2000, "ipset 3", "ED 5E"},
    {"ipres", kF2000, "ipres", "ED 5D"},
    {"bool_hl", kF2000, "bool hl", "CC"},
    {"bool_iy", kF2000, "bool iy", "FD CC"},
    {"and_hl_de", kF2000, "and hl,de", "DC"},
    {"or_hl_de", kF2000, "or hl,de", "EC"},
    {"rr_hl", kF2000, "rr hl", "FC"},
    {"rr_ix", kF2000, "rr ix", "DD FC"},
    {"rl_de", kF2000, "rl de", "F3"},
    {"rr_de", kF2000, "rr de", "FB"},
    {"add_sp_n", kF2000, "add sp,-2", "27 FE"},
    {"mul", kF2000, "mul", "F7"},
    {"ex_de_alt_hl", kF2000, "ex de',hl", "E3"},
    {"ex_de_hl_alt", kF2000, "ex de,hl'", "76 EB"},
    {"ex_af", kF2000, "ex af,af'", "08"},
    {"ex_sp_hl_f80", kF2000, "ex (sp),hl", "ED 54"},
    {"ex_sp_ix", kF2000, "ex (sp),ix", "DD E3"},
    {"push_ip", kF2000, "push ip", "ED 76"},
    {"pop_ip", kF2000, "pop IP", "ED 7E"},
    {"ld_alt_bc_de", kF2000, "ld bc',de", "ED 41"},
    {"ld_alt_hl_bc", kF2000, "ld hl',bc", "ED 69"},
    {"ld_xpc_a", kF2000, "ld xpc,a", "ED 67"},
    {"ld_a_xpc", kF2000, "ld a,xpc", "ED 77"},
    {"ld_a_iir", kF2000, "ld a,iir", "ED 5F"},
    {"ld_a_eir", kF2000, "ld a,eir", "ED 57"},
    {"ld_a_r", kF2000, "ld a,r", "ED 57"},
    {"ld_iir_a", kF2000, "ld iir,a", "ED 4F"},
    {"ld_eir_a", kF2000, "ld eir,a", "ED 47"},
    {"ldp_hl_ind", kF2000, "ldp (hl),hl", "ED 64"},
    {"ldp_ix_ind", kF2000, "ldp (ix),hl", "DD 64"},
    {"ldp_mem_iy", kF2000, "ldp (0x1234),iy", "FD 65 34 12"},
    {"ldp_hl_mem", kF2000, "ldp hl,(0x1234)", "ED 6D 34 12"},
    {"ldp_hl_iy_ind", kF2000, "ldp hl,(iy)", "FD 6C"},
    {"rst_28", kF2000, "rst 0x28", "EF"},
    {"rst_38_f80", kF2000, "rst 0x38", "FF"},
    {"rst_38_z180", kZ180, "rst 0x38", "FF"},
    {"rst_0_z180", kZ180, "rst 0", "C7"},
    {"ex_sp_hl_z180", kZ180, "ex (sp),hl", "E3"},
    {"call_cc_z180", kZ180, "call nz,0x1234", "C4 34 12"},
    // The Z180's names of the parity conditions, and the Vireon's names for the same two.
    {"jp_po_z180", kZ180, "jp po,0x1234", "E2 34 12"},
    {"jp_pe_z180", kZ180, "jp PE,0x1234", "EA 34 12"},
    {"ret_po_z180", kZ180, "ret po", "E0"},
    {"ret_pe_z180", kZ180, "ret pe", "E8"},
    {"call_pe_z180", kZ180, "call pe,0x1234", "EC 34 12"},
    {"jp_lz_z180", kZ180, "jp lz,0x1234", "E2 34 12"},
    {"ret_lo_z180", kZ180, "ret lo", "E8"},
    {"and_z180_reg", kZ180, "and b", "A0"},
    {"or_z180_reg", kZ180, "or a,c", "B1"},
    {"xor_z180_mem", kZ180, "xor (hl)", "AE"},
    {"cp_z180_ix", kZ180, "cp (ix+2)", "DD BE 02"},
    {"and_z180_imm", kZ180, "and 0x0F", "E6 0F"},
    // the Z180's own forms
    {"ld_i_a_z180", kZ180, "ld i,a", "ED 47"},
    {"ld_a_i_z180", kZ180, "ld a,I", "ED 57"},
    {"ld_r_a_z180", kZ180, "ld r,a", "ED 4F"},
    {"ld_a_r_z180", kZ180, "ld a,r", "ED 5F"},
    {"out_c_a_z180", kZ180, "out (c),a", "ED 79"},
    {"out_c_l_z180", kZ180, "out (c),l", "ED 69"},
    {"in_b_c_z180", kZ180, "in b,(c)", "ED 40"},
    {"out_n_a_z180", kZ180, "out (0x40),a", "D3 40"},
    {"in_a_n_z180", kZ180, "in a,(0x41)", "DB 41"},
    {"out0_z180", kZ180, "out0 (0x38),a", "ED 39 38"},
    {"in0_z180", kZ180, "in0 l,(0x3A)", "ED 28 3A"},
    {"mlt_hl_z180", kZ180, "mlt hl", "ED 6C"},
    {"mlt_sp_z180", kZ180, "mlt sp", "ED 7C"},
    {"tst_r_z180", kZ180, "tst b", "ED 04"},
    {"tst_hl_z180", kZ180, "tst (hl)", "ED 34"},
    {"tst_n_z180", kZ180, "tst 0x12", "ED 64 12"},
    {"tstio_z180", kZ180, "tstio 3", "ED 74 03"},
    {"im0_z180", kZ180, "im 0", "ED 46"},
    {"im1_z180", kZ180, "im 1", "ED 56"},
    {"im2_z180", kZ180, "im 2", "ED 5E"},
    {"ei_z180", kZ180, "ei", "FB"},
    {"di_z180", kZ180, "di", "F3"},
    {"halt_z180", kZ180, "halt", "76"},
    {"slp_z180", kZ180, "slp", "ED 76"},
    {"retn_z180", kZ180, "retn", "ED 45"},
    {"otim_z180", kZ180, "otim", "ED 83"},
    {"otimr_z180", kZ180, "otimr", "ED 93"},
    {"otdm_z180", kZ180, "otdm", "ED 8B"},
    {"otdmr_z180", kZ180, "otdmr", "ED 9B"},
    {"or_z180_imm", kZ180, "or 0x80", "F6 80"},
    {"xor_z180_imm", kZ180, "xor 1", "EE 01"},
    {"cp_z180_imm", kZ180, "cp 'A'", "FE 41"},
    {"bit_ix", kF2000, "bit 3,(ix+5)", "DD CB 05 5E"},
    {"set_hl", kF2000, "set 7,(hl)", "CB FE"},
    {"res_a", kF2000, "res 0,a", "CB 87"},
    {"srl_iy", kF2000, "srl (iy-1)", "FD CB FF 3E"},
    {"ld_ix_n", kF2000, "ld (ix+5),7", "DD 36 05 07"},
    {"ld_hl_n", kF2000, "ld (hl),255", "36 FF"},
    {"ld_b_ix", kF2000, "ld b,(ix+127)", "DD 46 7F"},
    {"ld_iy_c", kF2000, "ld (iy-128),c", "FD 71 80"},
    {"add_ix_ix", kF2000, "add ix,ix", "DD 29"},
    {"add_hl_sp", kF2000, "add hl,sp", "39"},
    {"adc_hl_de", kF2000, "adc hl,de", "ED 5A"},
    {"sbc_hl_bc", kF2000, "sbc hl,bc", "ED 42"},
    {"sbc_a_n", kF2000, "sbc a,3", "DE 03"},
    {"sub_a_b", kF2000, "sub a,b", "90"},
    {"inc_ix", kF2000, "inc ix", "DD 23"},
    {"dec_iy_disp", kF2000, "dec (iy+2)", "FD 35 02"},
    {"push_af", kF2000, "push af", "F5"},
    {"pop_iy", kF2000, "pop iy", "FD E1"},
    {"jp_hl", kF2000, "jp (hl)", "E9"},
    {"jp_iy", kF2000, "jp (iy)", "FD E9"},
    {"jp_cc", kF2000, "jp lo,0x1234", "EA 34 12"},
    {"jp_nv_synonym", kF2000, "jp nv,0x1234", "E2 34 12"},
    {"sjp", kF2000, "sjp 0x1234", "C3 34 12"},
    {"ret_cc", kF2000, "ret m", "F8"},
    {"ld_a_mem", kF2000, "ld a,(0x1234)", "3A 34 12"},
    {"ld_de_mem", kF2000, "ld de,(0x1234)", "ED 5B 34 12"},
    {"ld_mem_sp", kF2000, "ld (0x1234),sp", "ED 73 34 12"},
    {"ld_mem_ix", kF2000, "ld (0x1234),ix", "DD 22 34 12"},
    {"ld_bc_de_ind", kF2000, "ld a,(de)", "1A"},
    {"ld_sp_iy", kF2000, "ld sp,iy", "FD F9"},
    {"ldir", kF2000, "ldir", "ED B0"},
    {"uma_3000", kF3000, "uma", "ED C0"},
    {"idet_3000", kF3000, "idet", "5B"},
    {"ld_e_e_2000", kF2000, "ld e,e", "5B"},
    {"push_su_3000", kF3000, "push su", "ED 66"},
    {"syscall_3000", kF3000, "syscall", "ED 75"},
    {"hex_suffix", kF2000, "ld a,0FFh", "3E FF"},
    {"binary", kF2000, "ld a,11111111b", "3E FF"},
    {"c_hex", kF2000, "ld hl,0x00FF", "21 FF 00"},
    {"hex_cut_16", kF2000, "ld hl,0FFFFFh", "21 FF FF"},
    {"octal", kF2000, "ld a,010", "3E 08"},
    {"char_pair", kF2000, "ld hl,'AB'", "21 42 41"},
    {"expression", kF2000, "ld hl,2*(3+4)-1", "21 0D 00"},
    {"negate_after_operator", kF2000, "ld hl,5*-3", "21 F1 FF"},
    {"shift_binds_loosest", kF2000, "ld hl,3|1<<8", "21 00 03"},
    {"complement", kF2000, "ld a,~0xF0&0xFF", "3E 0F"},
    // An immediate to an 8-bit register is its value's low byte, whatever the value.
    {"ld_a_256_low_byte", kF2000, "ld a,256", "3E 00"},
    {"ld_a_complement_clears_a_bit", kF2000, "ld a,~0x80", "3E 7F"},
    {"ld_b_char_pair_low_byte", kF2000, "ld b,'AB'", "06 42"},
    {"ld_a_char_pair_low_byte", kF2000, "ld a,'AB'", "3E 42"},
    {"ld_c_negative_word", kF2000, "ld c,-1000", "0E 18"},
    {"ld_d_big", kF2000, "ld d,0x1234", "16 34"},
    {"ld_e_complement", kF2000, "ld e,~1", "1E FE"},
    {"ld_h_above_byte", kF2000, "ld h,300", "26 2C"},
    {"ld_l_complement", kF2000, "ld l,~0x40", "2E BF"},
    {"ld_alt_a_complement", kF2000, "ld a',~0x80", "76 3E 7F"},
    {"altd_ld_b_256", kF2000, "altd ld b,0x1FF", "76 06 FF"},
    {"ld_a_complement_3000", kF3000, "ld a,~0x80", "3E 7F"},
    {"ld_a_complement_z180", kZ180, "ld a,~0x80", "3E 7F"},
    {"ld_b_256_z180", kZ180, "ld b,256", "06 00"},
    // the memory forms keep the byte range, its low end included
    {"ld_hl_n_low_end", kF2000, "ld (hl),-128", "36 80"},
    {"ld_ix_n_low_end", kF2000, "ld (ix+1),-128", "DD 36 01 80"},
    {"cp_low_end", kF2000, "cp -128", "FE 80"},
    {"comment_semicolon", kF2000, "nop ; ld a,b", "00"},
    {"comment_slashes", kF2000, "nop // ld a,b", "00"},
    {"two_statements", kF2000, "nop $ inc a", "00 3C"},
    {"db_items", kF2000, "db \"hi\",1,-1", "68 69 01 FF"},
    {"dw_items", kF2000, "dw 0x1234,5", "34 12 05 00"},
    {"align_even", kF2000, "nop $ align even", "00 00"},
    {"align_4", kF2000, "nop $ align 4", "00 00 00 00"},
    {"at_pc", kF2000, "ld hl,@pc", "21 00 10"},
    // An operand's expression ends at a "," or at the statement's end, "$" among them.
    {"expression_before_a_dollar", kF2000, "ld a,1+2 $ ld b,3*2", "3E 03 06 06"},
    {"expression_in_brackets_before_a_dollar", kF2000, "ld hl,(2+3) $ nop", "2A 05 00 00"},
    {"db_expressions_before_a_dollar", kF2000, "db 1<<2,~1&7 $ dw 6/4%2", "04 06 01 00"},
    {"expression_before_a_comment", kF2000, "ld hl,0x10^3|1 ; x ? y", "21 13 00"},
};

// A parameterised test does not derive from AsmTest, so it holds its own guard to get the same
// restoring of the assembler's state.
class Encode : public ::testing::TestWithParam<EncodeCase> {
    AsmStateGuard m_guard;
};

TEST_P(Encode, Bytes)
{
    const EncodeCase &c = GetParam();
    // org defaults to 0x1000 and debug to false, so the expected bytes hold no stepping byte.
    AsmRun r(c.cpu, {c.line});
    // Errors are checked first: a row that reports an error emits nothing, and the byte comparison
    // alone would hide why.
    EXPECT_EQ(r.errors(), "");
    EXPECT_EQ(r.bytes(0x1000), c.bytes);
}

// The lambda names each instance after the row's name, so a failure points at the row, as in
// Forms/Encode.Bytes/ld_a_b.
INSTANTIATE_TEST_SUITE_P(Forms, Encode, ::testing::ValuesIn(kEncode),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the bound of a line read from its text -------------------------------------------------

// What `asm_line_size_bound` gives (-1: no bound), and the bytes the line assembles to with the
// debug stepping byte, which the bound must hold. A C line's bound is kMaxCLineBytesPerCharacter
// a character of its text (blanks only inside a literal), kCLineBytesOverhead more; the C line
// takes the rest of the line, its ";" and "$". (That it holds for the code a C line compiles
// to is shown over whole programs by ToolFuzzMeasuredCLines, where the compile checks every
// block; here the text is only read.)
struct BoundCase {
    // Test name, unique among the rows.
    const char *name;
    // The line's text, given to asm_line_size_bound and, when that gives a bound, assembled.
    const char *line;
    // Expected bound in bytes, or kNone when the text gives none.
    int64_t bound;
    // Marks rows whose line is a C line; their bound is only read here, never assembled against.
    bool c_line = false;
};

// Stands for an empty optional, so the bound and the expectation compare as one int64_t.
constexpr int64_t kNone = -1;
// The bound of one assembler statement; a line of three statements has 3 * kOne.
constexpr int64_t kOne = kMaxAsmStatementBytes;

// `characters` counts the C line's characters without the blanks outside a literal. "c x = 1; $
// nop ; y++;" has 13: "x=1;" (4), "$" (5), "nop" (8), ";" (9), "y++;" (13). In "c p = \"a ; $
// b\";" the three blanks inside the literal count, giving 12.
constexpr int64_t c_bound(int64_t characters)
{
    return characters * kMaxCLineBytesPerCharacter + kCLineBytesOverhead;
}

// An align to a number n is bounded by the n - 1 padding bytes it may need, so 16 gives 15 and
// 0x20 gives 31; even and odd give 1. An align to an expression or a name, an equ, an unknown
// mnemonic, a bare "c", and a C line holding yield, waitfor, waitfordone, costate, abort or asm
// give no bound. A word that merely contains "yield" is counted like any other text.
const BoundCase kBounds[] = {
    {"empty", "", 0},
    {"blanks_and_comment", "   ; ld a,b $ nop", 0},
    {"instruction", "ld a,b", kOne},
    {"long_call", "lcall 0x12,0x3456", kOne},
    {"prefixed", "altd ld a,b", kOne},
    {"label_alone", "here:", 0},
    {"global_label_and_instruction", "there:: ld hl,0x1234", kOne},
    {"three_statements", "inc hl $ inc hl $ ld (0x4000),hl", 3 * kOne},
    {"dollar_in_string_of_db", "db \"a$b;\", 0", 12},
    {"semicolon_character", "ld a,';' $ nop", 2 * kOne},
    {"words", "dw 1, 2", 14},
    {"align", "align 16", 15},
    {"align_two", "align 2", 1},
    {"align_hexadecimal", "align 0x20", 31},
    {"align_even", "align EVEN", 1},
    {"align_odd", "align odd", 1},
    {"align_after_a_label", "here: align 4", 3},
    {"align_after_a_byte", "nop $ align 16", kOne + 15},
    {"align_to_an_expression", "align 2*8", kNone},
    {"align_to_a_name", "align size", kNone},
    {"prefixed_bytes", "ioi db 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40", kOne + 117},
    {"prefixed_words", "ioe dw 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", kOne + 2 * 57},
    {"prefixed_align", "altd align 64", kOne + 63},
    {"prefix_alone", "ioi", kOne},
    {"equ", "five equ 5", kNone},
    {"no_mnemonic", "incr hl", kNone},
    {"label_then_no_mnemonic", "here: incr hl", kNone},
    {"c_line_assignment", "c x = 1;", c_bound(4), true},
    {"c_line_after_instruction", "nop $ c x = 1;", kOne + c_bound(4), true},
    {"c_line_takes_semicolon_and_dollar", "c x = 1; $ nop ; y++;", c_bound(13), true},
    {"c_line_blanks_of_a_literal_count", "c p = \"a ; $ b\";", c_bound(12), true},
    {"c_line_escaped_quote_in_literal", "c p = \"\\\" \";", c_bound(8), true},
    {"c_line_character_constant", "c ch = ' ';", c_bound(7), true},
    {"c_line_upper_case_word", "C x++;", c_bound(4), true},
    {"c_line_no_text", "c", kNone, true},
    {"c_line_yield", "c yield;", kNone, true},
    {"c_line_waitfor", "c waitfor(x > 1);", kNone, true},
    {"c_line_waitfordone", "c waitfordone { f(); }", kNone, true},
    {"c_line_costate", "c costate { x++; }", kNone, true},
    {"c_line_abort", "c abort;", kNone, true},
    {"c_line_asm_statement", "c asm nop", kNone, true},
    {"c_line_word_containing_yield_counts", "c yields++;", c_bound(9), true},
};

// Holds its own guard, like Encode, because the test selects a target and assembles.
class Bound : public ::testing::TestWithParam<BoundCase> {
    AsmStateGuard m_guard;
};

TEST_P(Bound, IsReadFromTheTextAndHoldsTheBytes)
{
    const BoundCase &c = GetParam();
    // The bound is read with kF2000's mnemonics selected, the same target the line is then
    // assembled on.
    select(kF2000);
    const std::optional<uint32_t> bound = asm_line_size_bound(c.line);
    // An empty optional becomes kNone, so "no bound" and "a bound" rows go through one comparison.
    EXPECT_EQ(bound ? static_cast<int64_t>(*bound) : kNone, c.bound);
    // With no bound there is nothing to hold; a C line is stopped here before it is assembled.
    if (!bound || c.c_line)
        return;
    // Assembled with the debug flag, so the stepping byte before each instruction is among the
    // bytes the bound has to hold.
    const AsmRun r(kF2000, {c.line}, 0x1000, true);
    EXPECT_EQ(r.errors(), "");
    // The host's next address less the org is the count of bytes the line emitted, padding
    // included.
    EXPECT_LE(r.host.address - 0x1000, *bound);
}

INSTANTIATE_TEST_SUITE_P(Lines, Bound, ::testing::ValuesIn(kBounds),
                         [](const auto &i) { return std::string(i.param.name); });


// ---- bad lines: a clear message, no bytes, the next line assembles -------------------------------

struct ErrorCase {
    // Test name, unique among the rows.
    const char *name;
    Cpu cpu;
    // The bad line; the test puts a "nop" after it.
    const char *line;
    // The expected text of the first message; an empty text would check only that an error was
    // reported.
    const char *message;
};

// Each line is assembled and followed by "nop", whose single byte must be all that lands at
// 0x1000. Worked rows: "(ix+128)" is one past the largest displacement, 127; "(sp-2)" is below 0;
// "0x12345" does not fit in 16 bits, yet its message reads "Byte Out of Range"; "ipset 4" is past
// 3 and "im 3" past 2. "dw later,0x12345" puts the range error after a label reference, so the
// reference must not stay queued.
const ErrorCase kErrors[] = {
    {"unknown_mnemonic", kF2000, "frob: blah", "Bad or Missing Opcode"},
    {"label_without_colon", kF2000, "frob nop", "Missing ':'"},
    // A word no instruction has, with an operand after it: the mnemonic is unknown, said once.
    {"unknown_mnemonic_with_operand", kF2000, "frob a", "Bad or Missing Opcode"},
    {"uma_on_2000", kF2000, "uma", "Missing ':'"},
    {"unknown_register", kF2000, "push qq", "Register Name Expected"},
    {"wrong_class", kF2000, "ld a,bc", "Invalid Register Usage"},
    {"add_ix_hl", kF2000, "add ix,hl", "Invalid Register Usage"},
    {"ex_af_no_apostrophe", kF2000, "ex af,af", "Invalid Register Usage"},
    // Only an immediate to an 8-bit register goes unchecked; every other byte must fit.
    {"mem_imm_too_big", kF2000, "ld (hl),256", "Byte Out of Range"},
    {"mem_imm_too_small", kF2000, "ld (hl),-129", "Byte Out of Range"},
    {"mem_imm_complement", kF2000, "ld (hl),~0x80", "Byte Out of Range"},
    {"disp_imm_too_big", kF2000, "ld (ix+2),256", "Byte Out of Range"},
    {"cp_too_big", kF2000, "cp 256", "Byte Out of Range"},
    {"and_complement", kF2000, "and ~0x80", "Byte Out of Range"},
    {"add_a_too_big", kF2000, "add a,256", "Byte Out of Range"},
    {"add_sp_too_big", kF2000, "add sp,256", "Byte Out of Range"},
    {"char_pair_in_cp", kF2000, "cp 'AB'", "Byte Out of Range"},
    {"tst_too_big_z180", kZ180, "tst 256", "Byte Out of Range"},
    {"out_port_too_big_z180", kZ180, "out (256),a", "Byte Out of Range"},
    {"word_too_big", kF2000, "ld hl,0x12345", "Byte Out of Range"},
    {"disp_out_of_range", kF2000, "ld a,(ix+128)", "Index Out of Range"},
    {"sp_negative", kF2000, "ld hl,(sp-2)", "Index Out of Range"},
    {"rst_0_f80", kF2000, "rst 0", "Invalid RST Address"},
    {"rst_bad", kZ180, "rst 5", "Invalid RST Address"},
    {"rst_not_number", kF2000, "rst x", "Integer Constant Expected"},
    {"bit_8", kF2000, "bit 8,a", "Missing or Bad Bit Number (0 - 7)"},
    {"ipset_4", kF2000, "ipset 4", "Byte Out of Range"},
    {"jr_bad_flag", kF2000, "jr m,0x1000", "Invalid Flag"},
    {"div_zero", kF2000, "ld a,5/0", "Division by zero in an operand expression."},
    {"mod_zero", kF2000, "ld a,5%0", "Division by zero in an operand expression."},
    {"unclosed_paren", kF2000, "ld a,(2+3", "Missing ')'"},
    {"ends_in_operator", kF2000, "ld a,2+", "Invalid expression."},
    {"single_less", kF2000, "ld a,2<3", "Unsupported operator."},
    {"two_undefined", kF2000, "ld hl,a1+a2", "Only One Undefined Label per Parameter"},
    {"bad_at", kF2000, "ld hl,@foo", "Bad Use of @ operator"},
    {"unterminated_string", kF2000, "db \"abc", "Invalid String Constant"},
    // Longer than two characters: reported without the value overflowing on the way (the
    // sanitizer build stops on such an overflow).
    {"long_char_constant", kF2000, "ld a,'ABCDE'", "Invalid String Constant"},
    {"very_long_char_constant", kF2000, "ld hl,'ABCDEFGHIJKLMNOPQRSTUVWXYZ'", "Invalid String Constant"},
    {"empty_char_constant", kF2000, "ld a,''", "Invalid String Constant"},
    {"long_word", kF2000, "ld hl,abcdefghijabcdefghijabcdefghijabcdef", "Word or string longer than 33 characters."},
    {"long_string", kF2000, "db \"abcdefghijabcdefghijabcdefghijabcdef\"", "Word or string longer than 33 characters."},
    {"error_after_label_reference", kF2000, "ld (ix+later),a", "Invalid expression."},
    {"range_after_reference", kF2000, "dw later,0x12345", "Byte Out of Range"},
    {"garbage", kF2000, "ld a,b c", "Syntax error - or garbage at end of program."},
    {"missing_comma", kF2000, "ld a", "Missing ','"},
    {"ioi_no_memory", kF2000, "ioi nop", "Memory mapped I/O not allowed."},
    {"two_io_prefixes", kF2000, "ioi ioe ld a,(hl)", "Multiple prefixes not permitted."},
    {"altd_no_destination", kF2000, "altd nop", "Alternate destination register not allowed."},
    // A row that takes no alternate destination refuses it, whatever register it names.
    {"altd_push", kF2000, "altd push bc", "Alternate destination register not allowed."},
    {"altd_push_3000", kF3000, "altd push de", "Alternate destination register not allowed."},
    {"altd_jp_hl", kF2000, "altd jp (hl)", "Alternate destination register not allowed."},
    {"altd_call", kF2000, "altd call 0x1234", "Alternate destination register not allowed."},
    {"altd_ldir", kF2000, "altd ldir", "Alternate destination register not allowed."},
    {"altd_sp", kF2000, "ld sp',hl", "Invalid Register Usage"},
    {"f80_only_on_z180", kZ180, "ioi ld a,(hl)", "Bad or Missing Opcode"},
    {"mul_on_z180", kZ180, "mul", "Bad or Missing Opcode"},
    {"bool_on_z180", kZ180, "bool hl", "Bad or Missing Opcode"},
    {"apostrophe_on_z180", kZ180, "ld a',b", "Invalid Register Usage"},
    {"out_c_hl_z180", kZ180, "out (c),(hl)", "Invalid Register Usage"},
    {"in0_hl_z180", kZ180, "in0 (hl),(3)", "Invalid Register Usage"},
    {"im3_z180", kZ180, "im 3", "Byte Out of Range"},
    {"z180_only_on_f80", kF2000, "out0 (0x38),a", "Bad or Missing Opcode"},
    {"i_is_a_name_on_f80", kF2000, "ld i,a", "Invalid Register Usage"},
    {"lcall_needs_keyword", kF2000, "lcall 0x1234",
     "Must specify destination as logical or physical address using root or xmem keyword."},
    {"align_zero", kF2000, "align 0", "Alignment value must be positive."},
    {"ldp_bad", kF2000, "ldp de,(0x1234)", "Invalid operand."},
    // A ')' closing no '(' in an ldp form: the bracket the form reads through is missing.
    {"ldp_source_without_open_bracket", kF2000, "ldp hl,0x1234)", "Missing '('"},
    {"ldp_destination_without_open_bracket", kF3000, "ldp 0x1234),iy", "Missing '('"},
    {"ldp_pointer_register_without_open_bracket", kF2000, "ldp hl,ix)", "Missing '('"},
    // Only ldp reads it so: a stray ')' after another load is text past its end.
    {"ld_stray_close_bracket", kF2000, "ld hl,0x1234)", "Syntax error - or garbage at end of program."},
    {"unrecognized_token", kF2000, "ld a,\x01", "Unrecognized Token"},
    // What follows an operand's expression on its line is said, as after a register operand;
    // it is never dropped.
    {"expression_then_a_question_mark", kF2000, "ld a,1 ? 2", "Syntax error - or garbage at end of program."},
    {"word_expression_then_a_question_mark", kF2000, "ld hl,5 ?", "Syntax error - or garbage at end of program."},
    {"alu_expression_then_a_question_mark", kF2000, "add a,1 ?", "Syntax error - or garbage at end of program."},
    {"alu_expression_then_a_bracket", kF3000, "and 7 ]", "Syntax error - or garbage at end of program."},
    {"expression_then_a_hash", kZ180, "ld d,5 # 6", "Syntax error - or garbage at end of program."},
    {"expression_then_a_number", kF2000, "ld hl,2*3 4", "Invalid expression."},
    {"memory_operand_then_garbage", kF2000, "ld a,(0x1234 ? 1)", "Syntax error - or garbage at end of program."},
    {"db_item_then_garbage", kF2000, "db 1 ? 2", "Syntax error - or garbage at end of program."},
    {"dw_item_then_garbage", kF2000, "dw 5, 6 !", "Syntax error - or garbage at end of program."},
    {"jump_target_then_garbage", kF2000, "jp 0x1234 ?", "Syntax error - or garbage at end of program."},
};

// Holds its own guard, like the other parameterised fixtures.
class BadLine : public ::testing::TestWithParam<ErrorCase> {
    AsmStateGuard m_guard;
};

TEST_P(BadLine, ReportsAndEmitsNothing)
{
    const ErrorCase &c = GetParam();
    // The "nop" after the bad line shows the assembler reads on past the error.
    AsmRun r(c.cpu, {c.line, "nop"});
    // ASSERT stops the test without any error, so front() below always has a message to read.
    ASSERT_GE(r.host.error_count(), 1) << "no error for: " << c.line;
    // A row with an empty message checks only that an error was raised.
    if (*c.message) {
        EXPECT_EQ(r.host.messages.front().text, c.message);
    }
    // The first message must come from the bad line itself, not from the "nop" or from finish().
    EXPECT_EQ(r.host.messages.front().line, 1);
    // Exactly "00" means nothing came from the bad line and the nop landed at 0x1000.
    EXPECT_EQ(r.bytes(0x1000), "00") << "the bad line emitted bytes, or the next line did not assemble";
    // finish() reports each fix-up that is still queued as "Undefined (but used)", so such a
    // message would mean the bad line queued a reference before failing.
    for (const auto &m : r.host.messages)
        EXPECT_EQ(m.text.find("Undefined (but used)"), std::string::npos) << "the bad line left a fix-up behind";
}

INSTANTIATE_TEST_SUITE_P(Errors, BadLine, ::testing::ValuesIn(kErrors),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- labels, fix-ups and jumps ----------------------------------------------------------------------

TEST_F(AsmLabels, ForwardReferencesArePatchedWithTheirAddend)
{
    // Both names are used before their lines, so both are reached through fix-ups patched at
    // finish(): ld hl,nn takes 3 bytes and jr 2, so later is at 0x1005 and table at 0x1006.
    AsmRun r(kF2000, {"ld hl,table + 2*3", "jr later", "later: nop", "table: db 1"});
    EXPECT_EQ(r.errors(), "");
    // table = 0x1006: 0x100C; jr from 0x1003 to 0x1005: d = 0
    EXPECT_EQ(r.bytes(0x1000), "21 0C 10 18 00 00 01");
}

TEST_F(AsmLabels, ForwardReferenceQueuesFixupWithAddend)
{
    // Built by hand, without AsmRun, so that finish() never runs and the fix-up is still queued
    // when it is inspected.
    select(kF2000);
    AsmImageHost host(0x1000);
    set_asm_host(&host);
    assemble_line("ld hl,table + 2*3");
    set_asm_host(nullptr);
    ASSERT_EQ(host.fixups.size(), 1u);
    EXPECT_EQ(host.fixups[0].name, "table");
    // The constant part 2*3 is folded into the addend and added once the label is known.
    EXPECT_EQ(host.fixups[0].addend, 6);
    // The patch address is the operand just after the one-byte opcode 0x21 at 0x1000.
    EXPECT_EQ(host.fixups[0].address, 0x1001u);
}

TEST_F(AsmLabels, BackwardDjnzOnTheSameLine)
{
    // The label takes the statement's address 0x1000 before the statement is read; the
    // displacement counts from the next address, 0x1000 - 0x1002 = -2, shown as FE.
    AsmRun r(kF2000, {"loop: djnz loop"});
    EXPECT_EQ(r.bytes(0x1000), "10 FE");
}

TEST_F(AsmLabels, GlobalLabelThenTwoStatements)
{
    // "::" defines a label at the first statement's address, and "$" then splits the rest of the
    // line into two statements.
    AsmRun r(kF2000, {"start:: nop $ nop"});
    EXPECT_EQ(r.errors(), "");
    EXPECT_EQ(r.host.labels.at("start"), 0x1000u);
    EXPECT_EQ(r.bytes(0x1000), "00 00");
}

TEST_F(AsmLabels, JumpRangeEdges)
{
    // d = -128 is accepted; 128 bytes past the end is not
    std::vector<std::string> back = {"back: nop"};
    // One nop at back plus 125 more fill 0x1000 to 0x107D, which puts the jr at 0x107E.
    for (int i = 0; i < 125; ++i) back.push_back("nop");
    back.push_back("jr back");  // at 0x107E: d = 0x1000 - 0x1080 = -128
    AsmRun ok(kF2000, back);
    EXPECT_EQ(ok.errors(), "");
    // 0x80 is -128, the lowest displacement a relative jump can take.
    EXPECT_EQ(asm_hex(ok.host.bytes(0x107E, 0x1080)), "18 80");

    AsmRun far(kF2000, {"jr 0x1082"});  // d = 0x1082 - 0x1002 = 128
    EXPECT_EQ(far.errors(), "Jump out of Range");
    // A jump out of range emits neither its opcode nor its displacement.
    EXPECT_EQ(far.bytes(0x1000), "");

    // The jr sits at 0x1000 and the 128 nops at 0x1002 to 0x1081, so ahead is 0x1082 and the
    // displacement is 0x1082 - 0x1002 = 128, one past the top. The error comes from the fix-up at
    // finish().
    std::vector<std::string> fwd = {"jr ahead"};
    for (int i = 0; i < 128; ++i) fwd.push_back("nop");
    fwd.push_back("ahead: nop");
    AsmRun late(kF2000, fwd);
    EXPECT_EQ(late.errors(), "Jump out of Range");
}

TEST_F(AsmLabels, UndefinedAndDoublyDefined)
{
    // The name is still queued when the lines run out, so finish() reports it with the name in the
    // text.
    AsmRun undefined(kF2000, {"jp nowhere", "nop"});
    EXPECT_EQ(undefined.errors(), "Undefined (but used) local symbol nowhere");

    // The second definition is an error, and its line emits nothing, not even its nop.
    AsmRun twice(kF2000, {"here: nop", "here: nop"});
    EXPECT_EQ(twice.errors(), "here previously defined.");
    EXPECT_EQ(twice.bytes(0x1000), "00");
}

TEST_F(AsmLabels, EquWithAndWithoutColon)
{
    // With the colon the line defines x as 5, and the next line uses it as an immediate.
    AsmRun with(kF2000, {"x: equ 5", "ld a,x"});
    EXPECT_EQ(with.errors(), "");
    EXPECT_EQ(with.bytes(0x1000), "3E 05");

    AsmRun without(kF2000, {"x equ 5", "ld a,x"});
    // Without the colon the line still reports "Missing ':'".
    EXPECT_EQ(without.errors(), "Missing ':'");
    // Even with the error, x is defined as 5; at() throws if the label is missing, so this also
    // checks that it exists.
    EXPECT_EQ(without.host.labels.at("x"), 5u);
}

// ---- debug stepping and the I/O-prefix watch --------------------------------------------------------

TEST_F(AsmDebug, SteppingBytePrecedesInstructionsNotData)
{
    // Bytes: EF at 0x1000, 78 at 0x1001, 01 at 0x1002, then EF 76 78 from 0x1003. The stepping
    // byte goes before the prefix, not between the prefix and the opcode.
    AsmRun r(kF2000, {"ld a,b", "db 1", "altd ld a,b"}, 0x1000, true);
    EXPECT_EQ(r.bytes(0x1000), "EF 78 01 EF 76 78");
    // every statement that produced bytes is a source position, data included
    EXPECT_EQ(r.host.line_entries, (std::vector<uint32_t>{0x1000, 0x1002, 0x1003}));
}

TEST_F(AsmDebug, GeneratedLinesGetNoSteppingByte)
{
    // The flag stays set for the whole run and is cleared just after, so the lines assembled by
    // later code are not read as generated.
    set_asm_generated_line(true);
    AsmRun r(kF2000, {"ld a,b"}, 0x1000, true);
    set_asm_generated_line(false);
    EXPECT_EQ(r.bytes(0x1000), "78");
}

TEST_F(AsmIoWatch, ArmedAfterAnIoStatementForTheNextByteOnly)
{
    // Built by hand so the watch can be checked byte by byte between single lines.
    select(kF2000);
    AsmImageHost host(0);
    set_asm_host(&host);
    // Nothing is armed before an I/O-prefixed statement, so even 0x7E is not flagged.
    EXPECT_FALSE(check_emitted_io_prefix(0x7E));
    assemble_line("ioi ld a,(hl)");
    // After an ioi statement the next byte emitted is looked at once; 0x34 is flagged.
    EXPECT_TRUE(check_emitted_io_prefix(0x34));   // inc (hl)
    EXPECT_FALSE(check_emitted_io_prefix(0x7E));  // disarmed
    assemble_line("ioe ld (0x10),a");
    // An ioe statement arms the watch in the same way as ioi.
    EXPECT_TRUE(check_emitted_io_prefix(0x46));   // ld b,(hl)
    // Only the first byte after the statement is looked at: a byte further on (an operand, data)
    // that reads like one of the opcodes is left alone.
    assemble_line("ioi ld a,(hl)");
    // The first byte after the statement is 0x21, which is not flagged, and the look is then used
    // up.
    EXPECT_FALSE(check_emitted_io_prefix(0x21));  // ld hl,nn
    // The same 0x7E that was flagged after the first statement now goes unflagged, because it is
    // not the first byte.
    EXPECT_FALSE(check_emitted_io_prefix(0x7E));  // its operand's high byte
    set_asm_host(nullptr);
}

// ---- vocabulary ---------------------------------------------------------------------------------------

TEST_F(AsmVocabulary, RegistersAreExactCaseAndConditionsToo)
{
    select(kF2000);
    AsmImageHost host(0);
    set_asm_host(&host);
    // Seven tokens, read one at a time; each check reads the token just scanned.
    asm_scan_begin("HL Hl nz NZ Nz nv v");
    next_asm_token();
    EXPECT_EQ(asm_register_code(), kRegHL);
    next_asm_token();
    // A register name must match its case exactly: "HL" is kRegHL, but the mixed-case "Hl" is no
    // register.
    EXPECT_EQ(asm_register_code(), -1);
    next_asm_token();
    EXPECT_EQ(condition_number(), 0);
    next_asm_token();
    // A condition is read in all lower or all upper case, so "nz" and "NZ" both give 0.
    EXPECT_EQ(condition_number(), 0);
    next_asm_token();
    // A mixed-case condition such as "Nz" is not a condition word at all.
    EXPECT_FALSE(is_condition_word());
    next_asm_token();
    EXPECT_EQ(condition_number(), 4);
    next_asm_token();
    // "nv" and "v" are conditions 4 and 5.
    EXPECT_EQ(condition_number(), 5);
    set_asm_host(nullptr);
}

TEST_F(AsmVocabulary, NumberForms)
{
    select(kF2000);
    AsmImageHost host(0);
    set_asm_host(&host);
    // Each case checks the value of the first number token and the kind of the token after it.
    // "12ab" stops at the first character that is not a decimal digit, leaving the word "ab". The
    // suffix of "7u" is taken into the number. "0FFFFFh" is cut to 0xFFFF, while "100000" keeps
    // all its bits as a token.
    struct { const char *text; int32_t value; int next; } cases[] = {
        {"0FFh", 255, kTokEnd}, {"0x00FF", 255, kTokEnd}, {"255", 255, kTokEnd},
        {"11111111b", 255, kTokEnd}, {"0FFFFFh", 0xFFFF, kTokEnd}, {"100000", 100000, kTokEnd},
        {"12ab", 12, kTokWord}, {"7u", 7, kTokEnd},
    };
    for (const auto &c : cases) {
        asm_scan_begin(c.text);
        EXPECT_EQ(next_asm_token(), kTokNumber) << c.text;
        EXPECT_EQ(asm_token_value(), c.value) << c.text;
        EXPECT_EQ(next_asm_token(), c.next) << c.text;
    }
    set_asm_host(nullptr);
}

TEST_F(AsmVocabulary, KeywordHashCollisionIsReported)
{
    KeywordHash h;
    // "a" + 17 * "\x01"... two texts with one hash: h("bA") == h("c0")
    EXPECT_EQ(KeywordHash::keyword_hash_value("bA"), KeywordHash::keyword_hash_value("c0"));
    // build() fails when two keywords fall on one hash value.
    EXPECT_FALSE(h.build({"bA", "c0"}));
    EXPECT_TRUE(h.build({"ld", "add"}));
    // A keyword's index is its place in the list given to build(): "add" is second, so 1.
    EXPECT_EQ(h.keyword_index("add"), 1);
    // Lookups match the exact case, so "ADD" is not found and gives -1.
    EXPECT_EQ(h.keyword_index("ADD"), -1);
}

TEST_F(AsmVocabulary, MnemonicTableSizeFollowsRevision)
{
    select(kF2000);
    // The base rows alone.
    EXPECT_EQ(asm_active_mnemonic_count(), 61);
    select(kF3000);
    // kF3000 adds 13 rows to the base 61.
    EXPECT_EQ(asm_active_mnemonic_count(), 74);
    select(kZ180);
    EXPECT_EQ(asm_active_mnemonic_count(), 61 + 17);  // the base rows and the Z180's own
}

// ---- address directories ----------------------------------------------------------------------------

// Both targets enter an xmem function through its root stub, so both translate.
TEST_F(AsmDirectories, TranslateOnBothTargetsAndFirstEntryWins)
{
    select(kF2000);
    // Window start for xmem addresses; both directories are cleared so that only this test's stubs
    // are looked up.
    set_asm_xmem_window_start(0xE000);
    root_address_directory().clear();
    xmem_address_directory().clear();
    record_xmem_stub(0x0200, 0x05E100);
    // The second stub for the same root address 0x0200 does not replace the first one's root
    // translation.
    record_xmem_stub(0x0200, 0x06E200);
    // The first recording for 0x0200 wins.
    EXPECT_EQ(translate_root_address(0x0200), 0x05E100u);
    // An address with no stub is passed through unchanged.
    EXPECT_EQ(translate_root_address(0x0300), 0x0300u);
    // The second stub's xmem address still maps back to its root address 0x0200.
    EXPECT_EQ(translate_xmem_address(0x06E200), 0x0200u);
    // Switching to the Z180 leaves the recorded stubs in place, and they translate the same way.
    select(kZ180);
    EXPECT_EQ(translate_root_address(0x0200), 0x05E100u);
    EXPECT_EQ(translate_root_address(0x0300), 0x0300u);
    EXPECT_EQ(translate_xmem_address(0x06E200), 0x0200u);
    // The directories are cleared again, so later tests start with no stubs.
    root_address_directory().clear();
    xmem_address_directory().clear();
}

}  // namespace
