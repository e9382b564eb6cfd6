// CC_INASM: the block reader for "#asm" ... "#endasm" and for the generated lines of `outasm`.
// Every line is first taken whole, with the source line and column of each character, and then
// handed to the assembler statement by statement. A block near the end of an xmem origin is read
// into records first, measured in a throw-away copy of the compile, placed, and assembled from
// the records, so the input is read exactly once.
// Called through the parser seam (top-level loop, statement parser, `outasm`).
#include "CC_INASM.h"

#include "codegen/CC_ASM.h"
#include "CC_DECL.h"
#include "CC_DECLR.h"
#include "core/CC_ER.h"
#include "driver/CC_FIOZ8.h"
#include "input/CC_GLINE.h"
#include "CC_HIER.h"
#include "input/CC_IN.h"
#include "CC_LABELS.h"
#include "CC_PARSE.h"
#include "linker/CC_RELOC.h"
#include "codegen/CC_STUBS.h"
#include "codegen/CC_Z80.h"
#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80GEN.h"
#include "linker/MAPFILE.h"
#include "core/SEAM_PARSER.h"
#include "core/CC_OBJ.h"
#include "core/CC_STAB.h"
#include "core/MeasuringCopy.h"
#include "core/SEAM_TARGET.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// ---- state ------------------------------------------------------------------------------------

uint32_t g_trial_depth = 0;

// Set by KX_CHECK_ASM_BLOCK_BOUNDS in the environment (the tests' random runs): every block in
// xmem code whose real size passes the bound its text gives is an error, wherever it lies (a
// block placed by its bound that passes it is one wherever the check is off).
bool g_check_block_bounds = false;
ADDR24 g_last_reserve = kDummyAddress;
uint16_t g_statement_marker = 0;
const char *g_statement_cursor = nullptr;

const AsmLineText g_no_line;
AsmLineText *g_line = nullptr;   // the line being assembled
std::size_t g_statement_offset = 0;  // where its current statement begins

std::function<void()> g_c_compiler;
LinePositionInstaller g_position_installer;

// The functions global labels opened in xmem code during the block whose root entry stubs (the
// root-stub option's, written as assembly lines) wait until the block is read.
std::vector<symbol *> g_xmem_functions;

std::string file_name()
{
    const char *name = get_error_file_name();
    return name ? name : "";
}

// Source position of a column (1-based) of the current statement.
void position_of(int column, int &line, int &col)
{
    if (!g_line || g_line->lines.empty()) {
        line = current_line();
        col = current_column();
        return;
    }
    std::size_t index = g_statement_offset + static_cast<std::size_t>(column > 0 ? column - 1 : 0);
    if (index >= g_line->lines.size())
        index = g_line->lines.size() - 1;
    line = g_line->lines[index];
    col = g_line->columns[index];
}

// ---- C symbols of global labels -------------------------------------------------------------------

// A global label is the C symbol of its name: an "extern" object or a function declared before
// the block gets the label's address (unless the name already had one: the assembler reported
// that); a name C has not declared is entered as a function entry (kind 3, type 2) at the
// label, so that C can take its address or call it. An "equ" value enters nothing. A block
// inside a function body enters its global labels as a top-level block does: the label holds
// for the whole program, so a declaration after the function (or inside another one) finds it.
void place_c_symbol(const std::string &name, uint32_t value, bool equ)
{
    if (name.empty() || name.size() > kMaxIdentifier)
        return;
    symbol *s = find_symbol(name.c_str(), false, kGlobalTable);
    if (!s) {
        if (equ)
            return;
        s = add_symbol(name.c_str(), kDeclFunction, 2, 0, kStorageStaticGlobal, nullptr, 0);
        s->asm_label = true;
    }
    if (s->address[kFunctionAddressSlot] != kDummyAddress)
        return;
    s->address[kFunctionAddressSlot] = value;
    s->flags[0] = static_cast<uint8_t>((s->flags[0] & ~1u) | (addr_is_root(value) ? 0u : 1u));
}

// ---- the assembler's host while a line is assembled ----------------------------------------------

class CompileAsmHost : public AsmHost {
public:
    bool asm_writing_xmem_code() override
    {
        return &current_code_cache() == &xmem_code_cache() &&
               (current_decl_flags().word & kDeclXmem) != 0;
    }
    void asm_error(int, int column, const std::string &text) override
    {
        if (g_trial_depth)
            return;
        int line = 0, col = 0;
        position_of(column, line, col);
        report_error(line, col, "%s", text.c_str());
    }
    void asm_warning(int level, int, int column, const std::string &text) override
    {
        if (g_trial_depth)
            return;
        int line = 0, col = 0;
        position_of(column, line, col);
        report_warning(level, line, col, "%s", text.c_str());
    }
    int asm_source_line() override
    {
        int line = 0, col = 0;
        position_of(1, line, col);
        return line;
    }
    uint32_t asm_code_address() override { return current_code_cache().current; }
    void asm_emit_byte(uint8_t b) override { emit_code_byte(b); }
    // A defined label of the function, else of the program.
    std::optional<uint32_t> asm_lookup(const std::string &name) override
    {
        const QBFixupRec *label = find_label(name.c_str(), kLabelLocal | kLabelGlobal);
        if (!label || !label->defined)
            return std::nullopt;
        return label->address;
    }
    // A measuring pass queues no fix-up and defines its labels in a scratch table (the label
    // layer's trial), so that it sees the labels the real pass will see.
    uint32_t asm_reference(const std::string &name, uint32_t address, uint16_t flags,
                           uint8_t opcode, int32_t addend, const LcallFixup *lcall) override
    {
        return reference_label(name.c_str(), address, flags, static_cast<uint16_t>(addend), opcode,
                               lcall);
    }
    // A local label's record starts afresh as a plain local label once its references are
    // patched; a global label is a label of the program. A redefinition is reported by the
    // label tables, so the assembler is told nothing more.
    bool asm_define(const std::string &name, uint32_t value, bool global, bool equ) override
    {
        if (g_trial_depth) {
            define_label(name.c_str(), value, global ? kLabelGlobal : kLabelLocal);
            return true;
        }
        // A clash with a C name said by the assembler is that one mistake: no "defined
        // already" from the label tables as well.
        const uint32_t clash = asm_label_clash_said() ? uint32_t{kLabelClashSaid} : 0u;
        if (global) {
            // The symbol and an xmem function's root entry stub come first: the label's
            // definition patches the calls made before it, which go to that stub.
            if (!asm_generated_line())
                place_c_symbol(name, value, equ);
            if (!equ && !asm_generated_line() && asm_writing_xmem_code() && !addr_is_root(value)) {
                symbol *s = find_symbol(name.c_str(), false, kGlobalTable);
                if (s && decl_level(s->declarator, 0) == kDeclFunction &&
                    addr_equal(s->address[kFunctionAddressSlot], value) &&
                    !gen_asm_function_stub(s, false))
                    g_xmem_functions.push_back(s);
            }
            define_label(name.c_str(), value, kLabelGlobal | clash);
        } else {
            define_asm_label(name.c_str(), value, kLabelLocal | clash);
            // The same label again: what its name overrides was said by the first.
            define_label(name.c_str(), value, kLabelLocal | kLabelOverrideSaid | clash);
        }
        return true;
    }
    bool asm_c_statement(const char *&cursor) override
    {
        if (!g_c_compiler || !g_line || g_line->text.empty())
            return false;
        const char *base = g_line->text.c_str();
        if (cursor <= base || cursor > base + g_line->text.size())
            return false;
        // A directive written as a C line ("c #define ...", "c #endasm") is no statement: said
        // once, in the real pass, at the directive, and the line read over.
        const char *word = cursor;
        while (is_blank_char(*word))
            ++word;
        if (*word == '#') {
            static constexpr uint32_t kMsgDirectiveAsCLine = 7530;
            (void)wrap_line_in_braces(cursor - 1);
            while (*input_pointer() == '{' || is_blank_char(*input_pointer()))
                advance_input(1);
            std::string directive;
            for (const char *d = input_pointer() + 1;
                 is_identifier_char(static_cast<unsigned char>(*d)); ++d)
                directive += *d;
            if (!g_trial_depth)
                ::error_here(msg(kMsgDirectiveAsCLine), ("#" + directive).c_str());
            cursor = g_line->text.c_str() + g_line->text.size();
            return true;
        }
        set_asm_context(2);
        wrap_line_in_braces(cursor - 1);
        // A measured block compiles its C statements twice; they report in the real pass only.
        // The statement is the rest of its line: it reads no line of the input after it, which
        // belongs to the block (or, after a one-line "asm", to the C around it).
        struct BackToAssembly {
            bool reported = reporting();
            bool crossing_off = no_line_crossing();
            ~BackToAssembly()
            {
                set_reporting(reported);
                set_no_line_crossing(crossing_off);
                set_asm_context(0);
            }
        } back;
        if (g_trial_depth)
            set_reporting(false);
        set_no_line_crossing(true);
        g_c_compiler();
        cursor = g_line->text.c_str() + g_line->text.size();
        return true;
    }
    // "sizeof" in an operand: the C operand is read from the assembly text, within its line,
    // and compiled for its type only. A measured block reads it twice and reports once.
    std::optional<int32_t> asm_sizeof(const char *&cursor) override
    {
        const LexerPlace place = lexer_place();
        const bool crossing_off = no_line_crossing();
        const bool reported = reporting();
        struct Back {
            const LexerPlace &place;
            bool crossing_off;
            bool reported;
            ~Back()
            {
                restore_lexer_place(place);
                set_no_line_crossing(crossing_off);
                set_reporting(reported);
                gObjectPool.pop_mark();
            }
        } back{place, crossing_off, reported};
        gObjectPool.push_mark();
        set_no_line_crossing(true);
        if (g_trial_depth)
            set_reporting(false);
        set_input_pointer(cursor);
        object *node = gObjectPool.new_object();
        const std::optional<uint16_t> size = parse_sizeof_operand(node);
        cursor = input_pointer();
        if (!size)
            return std::nullopt;
        return *size;
    }
    // Jumps and calls go through the code generator's branch emitter (long forms, bouncers).
    bool asm_branch(uint8_t opcode, uint32_t target, const std::string &name, bool call) override
    {
        return assemble_branch(opcode, target, name, call);
    }
    // The block-move replacement calls through the named-call emitter, without its flush of the
    // pending value: HL, DE and BC are set up for the move, and nothing may come between them and
    // the call. A measuring pass takes the assembler's own bytes, which have the same size.
    bool asm_named_call(const std::string &name) override
    {
        if (g_trial_depth || asm_dry_run_depth() > 0)
            return false;
        (void)gen_call_routine(name.c_str());
        return true;
    }
    int32_t asm_stack_depth() override { return stack_depth_bytes(); }
    void asm_line_entry(uint32_t address) override
    {
        if (g_trial_depth)
            return;
        int line = 0, col = 0;
        position_of(1, line, col);
        breakpoint_tables().addSourceEntry(SourceTable::Line, file_name(), line, col, address);
    }
    // A global label opens a map entry and closes the one before it. The block is assembled
    // after it was read, so the label's own line comes from the recorded positions.
    // A declared function's placement word, for the check of an assembly function's placement.
    std::optional<AsmSymbol> asm_symbol(const std::string &name, bool local) override
    {
        std::optional<AsmSymbol> sym = AsmHost::asm_symbol(name, local);
        if (!sym || local || !sym->is_function)
            return sym;
        switch (function_prototype_placement(name.c_str())) {
        case kFnPlaceRoot: sym->placement = AsmSymbol::Placement::Root; break;
        case kFnPlaceXmem: sym->placement = AsmSymbol::Placement::Xmem; break;
        case kFnPlaceNone: sym->placement = AsmSymbol::Placement::Unsaid; break;
        default: break;
        }
        return sym;
    }
    void asm_function_label(const std::string &name, uint32_t address,
                            const std::string &previous) override
    {
        if (g_trial_depth)
            return;

        if (!previous.empty())
            mapfile_end_function(previous, address);
        int line = 0, col = 0;
        position_of(1, line, col);
        std::optional<MapSourcePosition> where;
        if (reading_input() && !input_file_name().empty())
            where = MapSourcePosition{input_file_name(), line};
        mapfile_add_function(name, address, false, where);
    }
    void asm_call_target(const std::string &name) override
    {
        if (!g_trial_depth)
            mapfile_add_call(name);
    }
};

CompileAsmHost g_host;

// ---- line capture -----------------------------------------------------------------------------

// "A one-line asm takes the rest of its line: the '}' after it is no instruction."
constexpr uint32_t kMsgAsmLineTakesBrace = 7951;

// Where a "}" that closes no "{" of its own stands in the text of a one-line "asm" (an offset
// from `text`), or npos. Before its C line (wherever on the line that begins) the text is read
// as the assembler reads it: its strings have no escapes and a ";" begins a comment that ends the
// search; in the C line a string or character constant is read as C reads it ("\"}" holds no
// brace that closes anything).
std::size_t stray_closing_brace(const char *text)
{
    const char *c_line = find_c_line(text);
    int open = 0;
    for (const char *p = text; *p; ++p) {
        const bool in_c = c_line && p >= c_line;
        if (in_c && (*p == '"' || *p == '\'')) {
            const char *end = c_literal_end(p);
            if (!end)
                break;
            p = end - 1;
        } else if (!in_c && *p == '"') {
            while (p[1] && p[1] != '"')
                ++p;
            if (p[1])
                ++p;
        } else if (!in_c && *p == '\'' && p[1] && p[2] == '\'') {
            p += 2;
        } else if (!in_c && *p == ';') {
            break;
        } else if (*p == '{') {
            ++open;
        } else if (*p == '}' && open-- == 0) {
            return static_cast<std::size_t>(p - text);
        }
    }
    return std::string::npos;
}

// Whether the "}" `offset` characters after the input pointer, inside a C line of assembly,
// ends the text: the brace `wrap_line_in_braces` added, not one of the program's.
bool closes_c_line_wrapper(std::size_t offset)
{
    if (!g_line)
        return false;
    const char *after = input_pointer() + offset + 1;
    while (is_blank_char(*after))
        ++after;
    return *after == '\0';
}

// The lexer's current line from its start up to `length` characters after the input pointer
// (all of it by default), with the positions of the characters from the input pointer on
// (characters before it take the first position). Leaves the pointer at the capture's end.
AsmLineText capture_source_line(std::size_t length = std::string::npos)
{
    AsmLineText line;
    const char *start = line_start();
    const char *p = input_pointer();
    line.start = static_cast<std::size_t>(p - start);
    line.text.assign(start);
    if (length != std::string::npos && line.start + length < line.text.size())
        line.text.resize(line.start + length);
    line.text.reserve(line.text.size() + 2);  // room for the "}" of a C statement
    const std::size_t n = line.text.size();
    line.lines.assign(n, current_line());
    line.columns.assign(n, current_column());
    for (std::size_t i = line.start; i < n; ++i) {
        line.lines[i] = current_line();
        line.columns[i] = current_column();
        advance_input(1);
    }
    for (std::size_t i = 0; i < line.start && line.start < n; ++i) {
        line.lines[i] = line.lines[line.start];
        line.columns[i] = line.columns[line.start];
    }
    line.end_line = current_line();
    line.end_column = current_column();
    return line;
}

// Puts the lexer where it stood once `line` was read, as a block read without a measure leaves
// it while the line is assembled, so that what reads the lexer's place then (the place a
// reference to a label notes for its message) finds the line, not the block's end. `place`
// holds the one position and must stay until the lexer is pointed elsewhere.
void stand_at_line_end(const AsmLineText &line, AsmLineText &place)
{
    if (!g_position_installer || line.end_line == 0)
        return;
    place.text = " ";
    place.lines.assign(1, line.end_line);
    place.columns.assign(1, line.end_column);
    g_position_installer(place, 1);
}

// Hands every statement of the line to the assembler.
void assemble_captured(AsmLineText &line, int asm_flag)
{
    AsmLineText *outer = g_line;
    const std::size_t outer_offset = g_statement_offset;
    struct Restore {
        AsmLineText *line;
        std::size_t offset;
        ~Restore()
        {
            g_line = line;
            g_statement_offset = offset;
        }
    } restore{outer, outer_offset};

    line.text.reserve(line.text.size() + 2);  // the "}" of a C statement must not move the text
    // A C statement points the lexer at this line, which its owner frees when it is assembled:
    // the lexer goes back to where it stood, never left inside the freed text.
    const LexerPlace place = lexer_place();
    struct BackToPlace {
        const LexerPlace &place;
        ~BackToPlace() { restore_lexer_place(place); }
    } back_to_place{place};
    g_line = &line;
    g_statement_marker = 2;
    const char *cursor = line.text.c_str() + line.start;
    for (;;) {
        g_statement_offset = static_cast<std::size_t>(cursor - line.text.c_str());
        g_statement_cursor = cursor;
        if (!assemble_statement(cursor, asm_flag != 0))
            break;
    }
    clear_condition_state();
}

// ---- reading a block --------------------------------------------------------------------------

struct BlockEnd {
    bool found = false;
    uint32_t line = 0;
    uint16_t column = 0;
    bool stopped = false;  // at the line the block was to end before (no "#endasm" closes it)
};

// The line an "#asm" block that no "#endasm" closes ends before (0: none), for the next block.
uint32_t g_block_stop_line = 0;

bool at_block_end(BlockEnd &end)
{
    while (is_blank_char(*input_pointer()))
        advance_input(1);
    const uint32_t line = current_line();
    const uint16_t column = current_column();
    if (!match_text("#endasm"))
        return false;
    end = BlockEnd{true, line, column};
    return true;
}

bool input_used_up() { return end_of_input() && !*input_pointer(); }

// Reads lines up to "#endasm" (or the end of input, which reports the open brackets, the "#asm"
// among them) and assembles them; with `record`, keeps every line there unassembled (what the
// block's directives change holds for all of its lines then, as it does when they are
// assembled from the record).
// The bound of one recorded line's text (asm_line_size_bound).
std::optional<uint32_t> line_size_bound(const AsmLineText &line)
{
    const std::string_view text = line.start < line.text.size()
                                      ? std::string_view(line.text).substr(line.start)
                                      : std::string_view();
    return asm_line_size_bound(text);
}

// The text bound of the lines a block read so far; nullopt once a line had none.
struct BoundSoFar {
    std::optional<uint64_t> total = 0;
    void add(const AsmLineText &line)
    {
        if (!total)
            return;
        const std::optional<uint32_t> bound = line_size_bound(line);
        total = bound ? std::optional<uint64_t>(*total + *bound) : std::nullopt;
    }
};

void read_block(int asm_flag, std::vector<AsmLineText> *record, BlockEnd &end,
                uint32_t stop_line, BoundSoFar *bound = nullptr)
{
    for (;;) {
        // The C text after a block that lost its "#endasm" is left to the parser: it is not
        // even fetched here, where a ";" would begin an assembly comment.
        if (stop_line != 0 && input_line_number() + 1 >= stop_line) {
            end.stopped = true;
            return;
        }
        next_active_line();
        if (input_used_up()) {
            report_unmatched_brackets();
            return;
        }
        if (stop_line != 0) {
            // Line by line, so that the check above sees every line before it is fetched.
            while (is_blank_char(*input_pointer()))
                advance_input(1);
            if (!*input_pointer())
                continue;
        } else if (static_cast<unsigned char>(*input_pointer()) <= ' ') {
            skip_blanks_across_lines();
        }
        if (input_used_up()) {
            report_unmatched_brackets();
            return;
        }
        if (at_block_end(end))
            return;
        // A directive line is run here; the line after it (which may end the block) comes back
        // macro-expanded.
        dispatch_directive();
        if (at_block_end(end))
            return;
        if (input_used_up()) {
            report_unmatched_brackets();
            return;
        }
        AsmLineText line = capture_source_line();
        if (bound)
            bound->add(line);
        if (record)
            record->push_back(std::move(line));
        else
            assemble_captured(line, asm_flag);
    }
}

// ---- the trial pass ---------------------------------------------------------------------------

// The debugger's tables while a block is measured: what the measuring pass would enter is
// entered again by the real pass, at the addresses the block really takes.
class MeasuredBreakpointTables : public BreakpointTables {
public:
    explicit MeasuredBreakpointTables(BreakpointTables &real) : real_(real) {}
    void clearBreakpoints() override {}
    void dumpBreakpoints(std::ostream &out) override { real_.dumpBreakpoints(out); }
    void beginSourceRange(const std::string &, int, int, uint32_t) override {}
    void endSourceRange(int, int, uint32_t) override {}
    void addSourceEntry(SourceTable, const std::string &, int, int, uint32_t) override {}
    void markStatementPosition(SourceTable, const std::string &, int, int, uint32_t) override {}
    bool lookupBreakpointByAddress(uint32_t address, SourceTable table,
                                   source_item &found) override
    {
        return real_.lookupBreakpointByAddress(address, table, found);
    }
    bool getSourceItemsAtAddress(uint32_t address, SourceTable table,
                                 std::vector<source_item> &items) override
    {
        return real_.getSourceItemsAtAddress(address, table, items);
    }
    uint32_t lookupAddressBySource(const std::string &file, uint32_t line,
                                   uint16_t column) override
    {
        return real_.lookupAddressBySource(file, line, column);
    }

private:
    BreakpointTables &real_;
};

uint32_t distance(ADDR24 from, ADDR24 to)
{
    return addr_to_physical(to) - addr_to_physical(from);
}

// The size of a block's recorded lines as the real pass will assemble them here, measured in a
// copy of the compile (`measure_in_copy`): the copy assembles them where and as the real pass
// will (in the live caches, with the function's labels, switch, loops and tables as they are),
// in the trial's ways (its labels go to a scratch table, its references queue no fix-up, no
// room is reserved, nothing is reported, written out or recorded for the map or the debugger),
// and reports the size only. Whatever its C lines declare or its statements change stays in the
// copy, which is thrown away: there is nothing to put back. Without a size (no copy could be
// made) the block is taken for one that does not fit.
std::optional<uint32_t> measure_block(std::vector<AsmLineText> lines, int asm_flag, ADDR24 start)
{
    return measure_in_copy(
        [&]() -> uint32_t {
            ++g_trial_depth;
            begin_label_trial();
            pause_map_recording(true);
            MeasuredBreakpointTables tables(breakpoint_tables());
            set_breakpoint_tables(&tables);
            for (AsmLineText &line : lines)
                assemble_captured(line, asm_flag);
            return distance(start, xmem_code_cache().current);
        },
        [](uint32_t addr, uint32_t count, uint8_t *bytes) {
            emit_cache_host().read_target(addr, count, bytes);
        });
}

// An upper bound of the bytes of a block's recorded lines read from their text alone
// (`asm_line_size_bound`), when every line has one: instructions, data and C lines whose text
// bounds their code.
std::optional<uint32_t> block_size_bound(const std::vector<AsmLineText> &lines)
{
    BoundSoFar bound;
    for (const AsmLineText &line : lines)
        bound.add(line);
    if (!bound.total || *bound.total > 0x1000000)
        return std::nullopt;
    return static_cast<uint32_t>(*bound.total);
}

// Where a block's placement left it: moved on to the follower or not, at `at` in `origin`.
struct BlockPlace {
    bool moved = false;
    ADDR24 at = 0;
    int32_t origin = -1;
};

// Places a block's recorded lines with room for `room` bytes asked (`EnsureRoom` moves it on to
// the follower when fewer than that and 5 are left) and assembles them there.
BlockPlace place_and_assemble(std::vector<AsmLineText> &lines, int asm_flag, uint32_t room,
                              uint16_t mode, std::optional<CodeRun> &run)
{
    EmitCache &xmem = xmem_code_cache();
    g_last_reserve = xmem.current;
    set_asm_context(mode);
    xmem.EnsureRoom(room, true);
    const BlockPlace place{!addr_equal(xmem.current, g_last_reserve), xmem.current,
                           xmem.origin_index};
    set_asm_context(0);
    // The block's code is one run: placed whole, never moved on inside. The caller closes it
    // once it has seen where the block ended (the close may move the code on).
    run.emplace(0u);
    // A C statement points the lexer at its recorded line; what follows reads the input where
    // the block ended, not the records (which end with this scope).
    struct BackToBlockEnd {
        LexerPlace place = lexer_place();
        ~BackToBlockEnd() { restore_lexer_place(place); }
    } back_to_block_end;
    AsmLineText end_place;
    for (AsmLineText &line : lines) {
        stand_at_line_end(line, end_place);
        assemble_captured(line, asm_flag);
    }
    return place;
}

// A digest of what a block's code depends on that a copy running ahead could have come to
// otherwise than the compile: where the code stands (the address, the origin, the root code a
// branch's bouncer goes to), the messages said so far (a copy holds no link nor windows: what
// fails there for that alone is said there), the stack, and the block's own text and lines.
uint64_t block_state_key(const std::vector<AsmLineText> &lines, ADDR24 start)
{
    uint64_t key = 0xcbf29ce484222325ull;  // FNV-1a
    const auto mix = [&key](uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            key ^= (value >> (8 * i)) & 0xFF;
            key *= 0x100000001b3ull;
        }
    };
    const EmitCache &xmem = xmem_code_cache();
    mix(start);
    mix(static_cast<uint64_t>(static_cast<int64_t>(xmem.origin_index)));
    mix(root_code_cache().current);
    mix(static_cast<uint64_t>(errors_seen()));
    mix(static_cast<uint64_t>(message_record_count()));
    mix(static_cast<uint64_t>(warning_count()));
    mix(static_cast<uint64_t>(static_cast<int64_t>(stack_depth_bytes())));
    mix(lines.size());
    for (const AsmLineText &line : lines) {
        mix(line.text.size());
        for (const char c : line.text)
            mix(static_cast<unsigned char>(c));
        mix(line.lines.empty() ? 0 : line.lines.front());
        mix(line.end_line);
    }
    return key;
}

// Set by KX_MEASURE_BLOCKS_ALONE in the environment: every block that needs it is measured in a
// copy of its own, none by a copy running ahead (the tests compare the two).
bool g_measure_alone = false;

// Whether a copy running ahead should go on past the end of an item: while xmem code still lies
// where a block is measured.
bool blocks_ahead_may_be_measured();

// Places a block near the end of an xmem origin: by the size its bound gives when even that
// leaves the room the placement asks for (`EnsureRoom` moves a block when fewer than its size and
// 5 bytes are left: its exact size would not move it either, so no copy need measure it); else
// by the size a copy running ahead of the compile sends (in that copy the block is placed
// already, where it stands), else by the size a copy of its own measures. `measured` is the
// size placed by.
BlockPlace place_measured_block(std::vector<AsmLineText> &lines, int asm_flag, ADDR24 start,
                                uint16_t mode, uint32_t &measured, std::optional<CodeRun> &run)
{
    EmitCache &xmem = xmem_code_cache();
    if (const std::optional<uint32_t> bound = block_size_bound(lines);
        bound && xmem.direction > 0 && static_cast<int64_t>(*bound) + 5 < xmem.SpaceLeft()) {
        measured = *bound;
        return place_and_assemble(lines, asm_flag, measured, mode, run);
    }
    // The size measured: by the copy running ahead, else by a copy of its own; when neither
    // could measure it, one byte more than the room left, so it moves on whole.
    bool known = false;
    uint32_t size = 0;
    if (!g_measure_alone) {
        // Placed where it stands with no room asked beyond its start, the block stays where any
        // block stays and moves on where every block moves: exactly where its size decides
        // nothing. Its size is told only where it stayed whole in its origin.
        BlockPlace placed;
        const MeasuredAhead ahead = measure_ahead(
            block_state_key(lines, start),
            [&]() -> std::optional<uint32_t> {
                placed = place_and_assemble(lines, asm_flag, 0, mode, run);
                // Moved on, it moves on whatever its size; else its size counts from where the
                // placement began, as the room asked for does.
                const ADDR24 from = placed.moved ? placed.at : start;
                if (xmem.origin_index != placed.origin || &current_code_cache() != &xmem ||
                    xmem.overrun != 0 || addr_to_physical(xmem.current) < addr_to_physical(from))
                    return std::nullopt;
                return distance(from, xmem.current);
            },
            [](uint32_t addr, uint32_t count, uint8_t *bytes) {
                emit_cache_host().read_target(addr, count, bytes);
            },
            &blocks_ahead_may_be_measured);
        if (ahead.placed) {
            measured = *ahead.size;
            return placed;
        }
        if (ahead.size) {
            known = true;
            size = *ahead.size;
        }
    }
    if (!known)
        if (const std::optional<uint32_t> alone = measure_block(lines, asm_flag, start)) {
            known = true;
            size = *alone;
        }
    measured = known ? size : static_cast<uint32_t>(std::max<int32_t>(xmem.SpaceLeft(), 0)) + 1;
    return place_and_assemble(lines, asm_flag, measured, mode, run);
}

// Only for a block in the xmem code cache whose position lies within 4096 bytes of the last byte
// of its segment, when the segment names a follow-on origin that exists. A one-line "asm"
// statement is measured as a block is; a generated line never (it is a run of its own).
bool trial_wanted(EmitCache &cache, int single_line)
{
    if ((single_line && generated_line_active()) || &cache != &xmem_code_cache() ||
        !cache.is_bound())
        return false;
    const EmitOriginExtent &o = cache.GetOrigin();
    const int32_t size = static_cast<int32_t>(o.size);
    const ADDR24 last = cache.direction > 0 ? addr_add(o.start, size - 1)
                                            : addr_add(o.start, 1 - size);
    if (addr_to_physical(cache.current) + 4096 <= addr_to_physical(last))
        return false;
    const EmitOriginTable *table = emit_origin_table();
    return table && table->origin_at(o.follower) != nullptr;
}

bool blocks_ahead_may_be_measured() { return trial_wanted(xmem_code_cache(), 0); }

// The size a one-line "asm" statement near an origin's end is placed by: its bound where even
// that leaves the room the placement asks for, else what a copy of its own measures.
std::optional<uint32_t> size_to_place(const std::vector<AsmLineText> &lines, int asm_flag,
                                      ADDR24 start, EmitCache &xmem)
{
    const std::optional<uint32_t> bound = block_size_bound(lines);
    if (bound && xmem.direction > 0 && static_cast<int64_t>(*bound) + 5 < xmem.SpaceLeft())
        return bound;
    return measure_block(lines, asm_flag, start);
}

bool is_internal_error(const char *text)
{
    static constexpr char kPrefix[] = "Internal error:";
    return text && std::strncmp(text, kPrefix, sizeof kPrefix - 1) == 0;
}

// ---- the parser seam ------------------------------------------------------------------------------

class AsmPathSeam : public ParserSeam {
public:
    ParserSeam *rest = nullptr;

    void parse_asm_block(int asm_flag, int single_line, int root_cache) override
    {
        ::parse_asm_block(asm_flag, single_line, root_cache);
    }
    void parse_program() override { parser().parse_program(); }
    void web_reset() override
    {
        if (rest)
            rest->web_reset();
    }
    void reset_declaration_defaults() override
    {
        if (rest)
            rest->reset_declaration_defaults();
    }
    int function_count() const override { return rest ? rest->function_count() : 0; }

    LexerInputPointers save_input() override
    {
        return LexerInputPointers{input_pointer(), g_statement_cursor, line_start()};
    }
    void point_input_at(const char *text) override
    {
        set_input_pointer(text);
        g_statement_cursor = text;
    }
    void restore_input(const LexerInputPointers &saved) override
    {
        if (!saved.line_start || !saved.input || saved.input < saved.line_start) {
            set_input_pointer(saved.input);
        } else {
            set_input_pointer(saved.line_start);
            advance_input(static_cast<std::size_t>(saved.input - saved.line_start));
        }
        g_statement_cursor = saved.statement;
    }
    void error_here(const char *text) override { ::error_here("%s", text); }
    // An internal error (its text begins "Internal error:") is reported and the compile goes
    // on; `outasm` then drops the line it refused. Anything else ends the compile.
    void fatal_here(const char *text) override
    {
        if (is_internal_error(text))
            ::error_here("%s", text);
        else
            ::fatal_here("%s", text);
    }

private:
    ParserSeam &parser()
    {
        if (!rest)
            refuse_missing_parser();
        return *rest;
    }
};

AsmPathSeam g_seam;

// The block reader serves `outasm`, with the top-level parser behind it, from the first
// compile on.
struct InstallAtStartUp {
    InstallAtStartUp() { install_asm_path(nullptr); }
} g_install_at_start_up;

}  // namespace

// ---- public state -----------------------------------------------------------------------------

uint32_t asm_trial_depth() { return g_trial_depth; }
ADDR24 last_reserve_address() { return g_last_reserve; }
void set_last_reserve_address(ADDR24 address) { g_last_reserve = address; }
uint16_t statement_context_marker() { return g_statement_marker; }
void set_statement_context_marker(uint16_t marker) { g_statement_marker = marker; }
const AsmLineText &current_asm_line() { return g_line ? *g_line : g_no_line; }
void set_c_statement_compiler(std::function<void()> compile) { g_c_compiler = std::move(compile); }
void set_line_position_installer(LinePositionInstaller install)
{
    g_position_installer = std::move(install);
}

void install_asm_path(ParserSeam *rest)
{
    g_seam.rest = rest && rest != &g_seam ? rest : &top_level_parser_seam();
    set_parser_seam(&g_seam);
}

ParserSeam &asm_path_parser_seam() { return g_seam; }

void end_next_asm_block_before(uint32_t line) { g_block_stop_line = line; }

void reset_asm_path_state()
{
    reset_unique_labels();
    reset_statement_marks();
    reset_loop_stack();
    reset_pending_output();
    g_trial_depth = 0;
    const char *check = std::getenv("KX_CHECK_ASM_BLOCK_BOUNDS");
    g_check_block_bounds = check && *check && std::strcmp(check, "0") != 0;
    const char *alone = std::getenv("KX_MEASURE_BLOCKS_ALONE");
    g_measure_alone = alone && *alone && std::strcmp(alone, "0") != 0;
    g_block_stop_line = 0;
    g_last_reserve = kDummyAddress;
    g_statement_marker = 0;
    g_statement_cursor = nullptr;
    g_line = nullptr;
    g_statement_offset = 0;
    g_xmem_functions.clear();
}

// ---- C statements inside assembly ---------------------------------------------------------------

// "c x = 1;"  becomes  "{ x = 1;}"  with the positions of the line kept for every character.
const char *wrap_line_in_braces(const char *position)
{
    if (!g_line)
        return position;
    AsmLineText &line = *g_line;
    const char *base = line.text.c_str();
    if (position < base || position >= base + line.text.size())
        return position;
    const std::size_t at = static_cast<std::size_t>(position - base);
    line.text[at] = '{';
    line.text.push_back('}');
    const uint32_t last_line = line.lines.empty() ? current_line() : line.lines.back();
    const uint16_t last_column = line.columns.empty() ? current_column() : line.columns.back();
    line.lines.push_back(last_line);
    line.columns.push_back(static_cast<uint16_t>(last_column + 1));
    if (g_position_installer) {
        g_position_installer(line, at);
    } else {
        set_input_pointer(line.text.c_str());
        advance_input(at);
    }
    return line.text.c_str() + at;
}

// ---- the block reader -------------------------------------------------------------------------

void parse_asm_block(int asm_flag, int single_line, int root_cache)
{
    // 1. Remember what the block changes.
    AsmHost *outer_host = asm_host();
    EmitCache &entry_cache = current_code_cache();
    const uint16_t saved_mode = asm_context();
    struct Restore {
        AsmHost *host;
        EmitCache &cache;
        uint16_t mode;
        bool active = true;
        ~Restore()
        {
            if (!active)
                return;  // only on the way out by an exception
            set_asm_host(host);
            set_current_code_cache(cache);
            set_asm_context(mode);
        }
    } restore{outer_host, entry_cache, saved_mode};

    set_asm_host(&g_host);
    clear_condition_state();
    set_asm_context(0);
    const uint32_t stop_line = single_line ? 0 : g_block_stop_line;
    g_block_stop_line = 0;
    const ADDR24 start = entry_cache.current;
    ADDR24 list_start = start;
    BlockEnd end;
    bool trial = false;
    bool moved = false;
    uint32_t measured = 0;
    BoundSoFar text_bound;  // of a block read without a trial, for KX_CHECK_ASM_BLOCK_BOUNDS
    const int32_t start_origin = entry_cache.origin_index;

    // 2. A constant block ("#asm const") goes where the root constants go: the root code, or
    // with separate instruction and data spaces the constants, where data reads reach it.
    if (root_cache)
        set_current_code_cache(constants_in_code_cache());

    // The block's code is one run: placed whole, never moved on inside (a generated line is a
    // run already).
    std::optional<CodeRun> block_run;

    // 3.-4. Measure first near the end of an xmem segment; then place the block.
    if (!root_cache && trial_wanted(entry_cache, single_line) && !single_line) {
        trial = true;
        std::vector<AsmLineText> lines;
        read_block(asm_flag, &lines, end, stop_line);
        const BlockPlace place = place_measured_block(lines, asm_flag, start, saved_mode, measured,
                                                       block_run);
        moved = place.moved;
        list_start = moved ? place.at : start;
    }

    // 5. The block loop (or the one generated line).
    if (!trial) {
        if (single_line && !generated_line_active()) {
            // The one-line "asm" statement: the rest of its source line, at its own positions.
            // A "}" on it is the one mistake of the C around it ("{ asm nop }"): said once, and
            // left to close that C block.
            // Inside a C line of assembly ("asm c asm nop") the last "}" is the one the C line
            // was wrapped in: it closes that wrapper, and the asm takes the text before it.
            const std::size_t brace = stray_closing_brace(input_pointer());
            const bool wrapper = brace != std::string::npos && closes_c_line_wrapper(brace);
            AsmLineText line = capture_source_line(brace);
            if (brace != std::string::npos && !g_trial_depth && !wrapper)
                error_here(msg(kMsgAsmLineTakesBrace));
            // Near the end of an xmem origin that another follows, the line (its C line
            // included) is measured and placed whole, as a block is.
            if (!root_cache && trial_wanted(entry_cache, single_line)) {
                trial = true;
                EmitCache &xmem = xmem_code_cache();
                const std::optional<uint32_t> size =
                    size_to_place(std::vector<AsmLineText>{line}, asm_flag, start, xmem);
                measured = size ? *size
                                : static_cast<uint32_t>(std::max<int32_t>(xmem.SpaceLeft(), 0)) + 1;
                g_last_reserve = xmem.current;
                set_asm_context(saved_mode);
                xmem.EnsureRoom(measured, true);
                moved = !addr_equal(xmem.current, g_last_reserve);
                set_asm_context(0);
                list_start = moved ? xmem.current : start;
            }
            block_run.emplace(0u);
            assemble_captured(line, asm_flag);
        } else if (single_line) {
            AsmLineText line;
            line.text = input_pointer();
            line.text.reserve(line.text.size() + 2);
            assemble_captured(line, asm_flag);
        } else {
            block_run.emplace(0u);
            read_block(asm_flag, nullptr, end, stop_line, &text_bound);
        }
    }
    if (end.found) {
        breakpoint_tables().addSourceEntry(SourceTable::AsmSource, file_name(), end.line, 1,
                                           current_code_cache().current);
        match_bracket(11, end.line, end.column);
    }

    // 6. A block larger than measured.
    EmitCache &xmem = xmem_code_cache();
    // Not where the code ran past the end of the 64 KB logical space and wrapped (reported
    // below): its distance from the start means nothing.
    const bool went_on =
        xmem.overrun == 0 && addr_to_physical(xmem.current) >= addr_to_physical(start);
    if (trial && &current_code_cache() == &xmem && !moved && went_on) {
        const uint32_t real = distance(start, xmem.current);
        if (real > measured)
            serious_warning_here(kAsmBlockMiscalculated, measured, real);
    }
    if (g_check_block_bounds && !trial && !single_line && g_trial_depth == 0 &&
        &entry_cache == &xmem && &current_code_cache() == &xmem && text_bound.total &&
        xmem.origin_index == start_origin && xmem.direction > 0 && went_on) {
        const uint32_t real = distance(start, xmem.current);
            if (real > *text_bound.total)
            error_here(kAsmBlockMiscalculated, static_cast<uint32_t>(*text_bound.total), real);
    }

    // 7. Back to the cache the block began in.
    block_run.reset();
    g_last_reserve = xmem.current;
    if (root_cache)
        set_current_code_cache(entry_cache);
    set_asm_host(outer_host);
    restore.active = false;

    // The root entry stubs (of the root-stub option) of the functions the block placed in
    // xmem code.
    if (!single_line && g_trial_depth == 0) {
        std::vector<symbol *> functions;
        functions.swap(g_xmem_functions);
        for (symbol *s : functions)
            (void)gen_asm_function_stub(s, true);
    }

    // 8. Code that ran past the end of the 64 KB logical space wrapped around (here or in code
    // emitted before this block and not reported yet).
    if (!moved && entry_cache.TakeOverrun())
        error_here(msg(kMsgAsmOverranXmemPage));

    // 9. The block's lines are used up; a generated line belongs to its caller.
    if (!single_line)
        clear_line();
    set_asm_context(saved_mode);

    // 10.-12. Room for what follows, and the listing, unless this is a generated line.
    const bool generated = generated_line_active();
    if (!generated && g_trial_depth == 0)
        xmem.EnsureRoom(32, true);
    clear_condition_state();
    if (!generated && g_trial_depth == 0)
        record_listing_range(list_start, entry_cache.current,
                             IsCompilingBios() ? kListBiosCode : kListProgramCode);
}
