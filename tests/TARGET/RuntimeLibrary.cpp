// The runtime library assembled without the compiler and run on the simulator (see the
// header). The assembler host here keeps a local label table per block and one global table,
// and resolves a forward reference by the first label of its name defined in its own block or
// globally, as the label layer of a compile does.
#include "RuntimeLibrary.h"

#include "codegen/CC_ASM.h"
#include "codegen/CC_ASMTAB.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace rtlib {

// Goes two levels up from KX_TEST_DATA and then into TARGET: with KX_TEST_DATA set to
// S/tests/data, the result is S/TARGET.
fs::path target_dir()
{
    // KX_TEST_DATA is <sources>/tests/data.
    return fs::path(KX_TEST_DATA).parent_path().parent_path() / "TARGET";
}

// Builds the list the tests assemble: the BIOS always comes first, so callers can insert their own
// file at begin() + 1, right after it.
std::vector<fs::path> runtime_sources()
{
    std::vector<fs::path> files{target_dir() / "bios" / "Vireonbios.c"};
    std::vector<fs::path> libs;
    // The extension test is case-sensitive, so only files ending in exactly ".LIB" are taken.
    for (const auto &entry : fs::directory_iterator(target_dir() / "lib"))
        if (entry.path().extension() == ".LIB")
            libs.push_back(entry.path());
    // Directory iteration order is unspecified, so the libraries are sorted by path to give the
    // same image on every run.
    std::sort(libs.begin(), libs.end());
    files.insert(files.end(), libs.begin(), libs.end());
    return files;
}

namespace {

// Strips only spaces and tabs; other whitespace stays.
std::string trim_left(const std::string &s)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return s.substr(i);
}

// True only when `word` is followed by the end of `s` or by a character that can't continue a
// name. For example, "#ifdef X" does not start with the word "#if", because 'd' follows, which
// keeps the "#if", "#ifdef" and "#ifndef" tests apart.
bool starts_with_word(const std::string &s, const std::string &word)
{
    if (s.compare(0, word.size(), word) != 0)
        return false;
    return s.size() == word.size() || !(std::isalnum(static_cast<unsigned char>(s[word.size()])) ||
                                        s[word.size()] == '_');
}

// The text without its blanks.
std::string squeeze(const std::string &s)
{
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
}

// An assembly line with the names "#define" gave (in a part that holds) replaced by their
// values, again in what a value names; a comment is left as it is.
std::string expand_defines(const std::string &line, const std::map<std::string, std::string> &defines)
{
    // Each round replaces every defined name once; the loop ends after a round that replaced
    // nothing, or after 8 rounds. With A defined as B and B as 5, "ld a,A" becomes "ld a,B", then
    // "ld a,5", and the third round stops. The bound also ends a define that names itself.
    std::string text = line;
    for (int round = 0; round < 8 && !defines.empty(); ++round) {
        std::string out;
        bool changed = false;
        for (size_t i = 0; i < text.size();) {
            const char c = text[i];
            // Text after ';' is copied unchanged, so names in assembly comments are never
            // replaced.
            if (c == ';') {
                out += text.substr(i);
                break;
            }
            if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                size_t end = i;
                while (end < text.size() &&
                       (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                    ++end;
                const std::string word = text.substr(i, end - i);
                const auto found = defines.find(word);
                out += found == defines.end() ? word : found->second;
                changed = changed || found != defines.end();
                i = end;
                continue;
            }
            out += c;
            ++i;
        }
        text = out;
        if (!changed)
            break;
    }
    return text;
}

// The blocks of a file; `z180`: "#if TARGETCPU == Z180" holds, as in a Z180 compile.
std::vector<AsmBlock> read_asm_blocks(const fs::path &file, std::vector<std::string> &problems,
                                      bool z180)
{
    std::ifstream in(file);
    std::vector<AsmBlock> blocks;
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return blocks;
    }
    const std::string name = file.filename().string();
    bool in_comment = false, in_block = false, constant = false;
    int number = 0;
    int block_line = 0;
    // Conditionals read as a compile without the board's macros reads them: "#ifdef" and "#if"
    // do not hold (but "#if" of a name the file defined, below), "#ifndef" does. A block in a
    // part that does not hold is passed over.
    struct Conditional {
        bool outer, holds;
    };
    std::vector<Conditional> conditionals;
    // What "#define" gave in a part that holds: "#if NAME" of one of them holds when its value is
    // a number other than 0, and the assembly lines take the values.
    std::map<std::string, std::string> defines;
    // Takes the text after "#if", which must be exactly one name "#define" gave. Its expanded
    // value must parse completely as a nonzero number, in any base strtol accepts. "#define USE 1"
    // makes "#if USE" hold; a value of 0, a non-number or "#if USE && X" does not.
    const auto defined_true = [&](const std::string &directive) {
        std::istringstream words(directive.substr(3));
        std::string macro, rest;
        if (!(words >> macro) || (words >> rest) || !defines.count(macro))
            return false;
        const std::string value = expand_defines(macro, defines);
        char *end = nullptr;
        const long number = std::strtol(value.c_str(), &end, 0);
        return end && *end == '\0' && number != 0;
    };
    // Set when a block opens in a part that does not hold. No block was pushed for it then, so its
    // lines must not be appended to blocks.back().
    bool skipping = false;
    const auto active = [&] { return conditionals.empty() || conditionals.back().holds; };
    // "#if", "#else" and "#endif" (a library's Z180 lines beside its Vireon lines).
    const auto conditional = [&](const std::string &directive) {
        if (starts_with_word(directive, "#ifdef") || starts_with_word(directive, "#if") ||
            starts_with_word(directive, "#ifndef")) {
            // outer records whether the enclosing part holds, so a nested part can only hold
            // inside one that holds.
            const bool outer = active();
            // The one test on the board's macros read here: the Z180's part of a library.
            const bool z180_part = squeeze(directive) == "#ifTARGETCPU==Z180";
            const bool defined = starts_with_word(directive, "#if") && defined_true(directive);
            conditionals.push_back({outer, outer && (starts_with_word(directive, "#ifndef") ||
                                                     (z180_part && z180) || defined)});
        } else if (starts_with_word(directive, "#else") && !conditionals.empty()) {
            // The other side holds only when the enclosing part holds; with outer false, both
            // sides stay false.
            conditionals.back().holds = conditionals.back().outer && !conditionals.back().holds;
        } else if (starts_with_word(directive, "#endif") && !conditionals.empty()) {
            conditionals.pop_back();
        } else {
            // Any other directive, or a stray "#else" or "#endif" with nothing open, is not a
            // conditional; inside a block the caller reports it.
            return false;
        }
        return true;
    };
    for (std::string text; std::getline(in, text);) {
        ++number;
        // Drops the carriage return of CRLF files, so a line like "#endasm\r" is still recognised.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (in_block) {
            const std::string t = trim_left(text);
            if (starts_with_word(t, "#endasm")) {
                in_block = false;
                continue;
            }
            // Inside a block only conditionals are allowed; lines in a part that does not hold are
            // dropped but still counted.
            if (!t.empty() && t[0] == '#') {
                if (!conditional(t))
                    problems.push_back(name + ":" + std::to_string(number) +
                                       ": a directive inside an assembly block");
                continue;
            }
            // Only the defines read above this line are applied, so a later "#define" does not
            // change earlier assembly.
            if (!skipping && active())
                blocks.back().push_back({name, number, expand_defines(text, defines), constant});
            continue;
        }
        // C text: skip comments, find a line that opens a block.
        std::string code;
        // C comments are removed before directives are looked for, so a commented-out "#asm" opens
        // nothing.
        for (size_t i = 0; i < text.size(); ++i) {
            if (in_comment) {
                if (text.compare(i, 2, "*/") == 0) {
                    in_comment = false;
                    ++i;
                }
                continue;
            }
            if (text.compare(i, 2, "/*") == 0) {
                in_comment = true;
                ++i;
                continue;
            }
            if (text.compare(i, 2, "//") == 0)
                break;
            code += text[i];
        }
        const std::string directive = trim_left(code);
        (void)conditional(directive);
        // The value is the rest of the line after the name, without leading blanks. A "#define
        // NAME" with no value fails getline and is not recorded, so "#if NAME" on it does not
        // hold.
        if (starts_with_word(directive, "#define") && active()) {
            std::istringstream words(directive.substr(7));
            std::string macro, value;
            if (words >> macro && std::getline(words >> std::ws, value))
                defines[macro] = value;
        }
        // "const" anywhere among the words after "#asm" marks the block as constant; other words
        // are ignored. The flag is stored on each of the block's lines.
        if (starts_with_word(directive, "#asm")) {
            in_block = true;
            std::istringstream words(directive.substr(4));
            constant = false;
            for (std::string word; words >> word;)
                constant = constant || word == "const";
            block_line = number;
            skipping = !active();
            if (!skipping)
                blocks.emplace_back();
        }
    }
    // A block still open at the end of the file is reported at its "#asm" line.
    if (in_block)
        problems.push_back(name + ":" + std::to_string(block_line) + ": \"#asm\" without \"#endasm\"");
    return blocks;
}

} // namespace

// With z180 false, the "#if TARGETCPU == Z180" parts never hold here.
std::vector<AsmBlock> asm_blocks(const fs::path &file, std::vector<std::string> &problems)
{
    return read_asm_blocks(file, problems, false);
}

// A missing name fails the assertion in debug builds; otherwise it returns 0.
uint16_t Image::at(const std::string &name) const
{
    auto it = globals.find(name);
    assert(it != globals.end() && "a runtime label the image does not have");
    return it == globals.end() ? 0 : it->second;
}

namespace {

// Local labels per block, global labels for all; references resolved as labels come.
class ScopedHost : public AsmImageHost {
public:
    explicit ScopedHost(uint32_t origin) : AsmImageHost(origin) {}

    struct Pending {
        std::string name;
        uint32_t at;
        uint16_t flags;
        int32_t addend;
        int block;  // -1 once its block has ended: then only a global label resolves it
        std::string where;
    };

    // Index of the block being assembled; each pending reference stores the value it had when the
    // reference was made.
    int block = 0;
    std::string where;  // "file:line" of the line being assembled
    std::map<std::string, uint32_t> globals, locals;
    std::vector<Pending> pending;
    std::vector<std::string> problems;

    // A local label hides a global one of the same name.
    std::optional<uint32_t> asm_lookup(const std::string &name) override
    {
        if (auto it = locals.find(name); it != locals.end())
            return it->second;
        if (auto it = globals.find(name); it != globals.end())
            return it->second;
        return std::nullopt;
    }

    // Every reference is queued and 0 is written as a placeholder; patch() later puts the value in
    // once the name is defined.
    uint32_t asm_reference(const std::string &name, uint32_t at, uint16_t flags, uint8_t,
                           int32_t addend, const LcallFixup *) override
    {
        pending.push_back({name, at, flags, addend, block, where});
        return 0;
    }

    // Refuses a name already in its own table or already in the other table in the other scope.
    // Callers see false as a duplicate. Then it patches queued references: a global one resolves
    // every reference of that name, including references from ended blocks (block -1), while a
    // local one resolves only the current block's references.
    bool asm_define(const std::string &name, uint32_t value, bool global, bool) override
    {
        auto &table = global ? globals : locals;
        if (table.count(name) || (global && locals.count(name)) || (!global && globals.count(name)))
            return false;
        table[name] = value;
        for (size_t i = 0; i < pending.size();) {
            // Copied, because erase() below invalidates references into the vector.
            const Pending p = pending[i];
            if (p.name == name && (global || p.block == block)) {
                patch(p, value);
                pending.erase(pending.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        return true;
    }

    // A call to a name not yet defined leaves room for the page byte of an "lcall" after its
    // address, as the compile's branch emitter does with "No Bouncers" on (its default); every
    // other jump and call the assembler writes as it stands.
    bool asm_branch(uint8_t opcode, uint32_t target, const std::string &, bool call) override
    {
        // Only a call (0xCD) to the placeholder target 0 is taken. It writes CD 00 00 00, where
        // the word is patched later and the fourth byte is left for the page. Returning false lets
        // the assembler write the branch itself.
        if (!call || opcode != 0xCD || target != 0)
            return false;
        for (uint8_t b : {uint8_t(0xCD), uint8_t(0), uint8_t(0), uint8_t(0)})
            asm_emit_byte(b);
        return true;
    }

    // Clears the locals and marks this block's open references with -1, so a later block's local
    // label of the same name cannot resolve them.
    void end_block()
    {
        locals.clear();
        for (Pending &p : pending)
            if (p.block == block)
                p.block = -1;
        ++block;
    }

private:
    void patch(const Pending &p, uint32_t value)
    {
        // The displacement counts from the byte after the displacement byte. For a "jr" to itself
        // at 0x6000, the byte at 0x6001 gives 0x6000 - 0x6001 - 1 = -2, stored as 0xFE. Going
        // through int16_t keeps the 16-bit wrap.
        if ((p.flags & kAsmFlagRelByte) && !(p.flags & kAsmFlagWord)) {
            const int32_t d = static_cast<int16_t>(
                static_cast<uint16_t>((value & 0xFFFF) + p.addend - p.at - 1));
            if (d < -128 || d > 127)
                problems.push_back(p.where + ": Jump out of Range to " + p.name);
            else
                image[p.at] = static_cast<uint8_t>(d & 0xFF);
        } else if ((p.flags & kAsmFlagByte) && !(p.flags & kAsmFlagWord)) {
            // Value plus addend, taken in 16 bits, must fit in one byte.
            const uint32_t b = ((value & 0xFFFF) + p.addend) & 0xFFFF;
            if (b > 255)
                problems.push_back(p.where + ": byte out of range: " + p.name);
            else
                image[p.at] = static_cast<uint8_t>(b);
        } else {
            // A little-endian word; the high byte's address wraps within the same 64K as p.at, so
            // a word at 0x1FFFF puts its high byte at 0x10000. Only when every bit of kAsmFlagLong
            // is set is a third byte written, and it takes the value's bits 16 to 23 without the
            // addend.
            const int64_t v = static_cast<int64_t>(value) + p.addend;
            image[p.at] = static_cast<uint8_t>(v & 0xFF);
            image[(p.at & 0xFFFF0000u) | ((p.at + 1) & 0xFFFF)] = static_cast<uint8_t>((v >> 8) & 0xFF);
            if ((p.flags & kAsmFlagLong) == kAsmFlagLong)
                image[(p.at & 0xFFFF0000u) | ((p.at + 2) & 0xFFFF)] =
                    static_cast<uint8_t>((value >> 16) & 0xFF);
        }
    }
};

} // namespace

namespace {

// The assembler host and target are global state: the previous host is saved and put back before
// returning. When externals_first is false, externals are defined after the sources, so queued
// references to them resolve at that point.
Image assemble_blocks(const std::vector<std::vector<AsmBlock>> &files, uint16_t origin,
                      const std::map<std::string, uint16_t> &externals, bool externals_first,
                      bool r3000, std::vector<std::string> problems, bool z180 = false,
                      std::optional<uint16_t> constants = std::nullopt)
{
    Image out;
    out.origin = origin;
    out.constants_origin = constants.value_or(0);
    uint32_t constants_address = out.constants_origin;
    out.messages = std::move(problems);
    set_asm_target(z180 ? 0 : 1, r3000 ? 257 : 0);
    init_asm_mnemonics();
    ScopedHost host(origin);
    AsmHost *previous = asm_host();
    set_asm_host(&host);
    auto define_externals = [&] {
        for (const auto &[name, address] : externals)
            if (!host.asm_define(name, address, true, false))
                out.messages.push_back("external " + name + " is defined by the sources too");
    };
    if (externals_first)
        define_externals();
    for (const std::vector<AsmBlock> &blocks : files) {
        for (const AsmBlock &block : blocks) {
            // A constant block lies with the root constants: the code goes on after it where
            // it left off.
            const bool apart = constants && !block.empty() && block.front().constant;
            const uint32_t code_address = host.address;
            if (apart)
                host.address = constants_address;
            for (const AsmLine &line : block) {
                host.where = line.file + ":" + std::to_string(line.line);
                // Only the messages the assembler adds for this line get its file:line.
                const size_t before = host.messages.size();
                host.line = line.line;
                assemble_line(line.text.c_str(), false);
                for (size_t m = before; m < host.messages.size(); ++m)
                    out.messages.push_back(host.where + ": " + host.messages[m].text);
            }
            if (apart) {
                constants_address = host.address;
                host.address = code_address;
            }
            host.end_block();
        }
    }
    if (!externals_first)
        define_externals();
    // Whatever is still queued after the externals were defined was never defined.
    for (const ScopedHost::Pending &p : host.pending)
        out.messages.push_back(p.where + ": Undefined (but used) global label " + p.name);
    for (const std::string &problem : host.problems)
        out.messages.push_back(problem);
    set_asm_host(previous);

    // Addresses are cut to 16 bits; the bytes run from the origin to where assembly stopped.
    const uint32_t end = host.address & 0xFFFF;
    out.bytes = host.bytes(origin, end);
    if (constants)
        out.constants = host.bytes(*constants, constants_address & 0xFFFF);
    // Globals are cut to 16 bits as well; the external names are among them.
    for (const auto &[name, address] : host.globals)
        out.globals[name] = static_cast<uint16_t>(address & 0xFFFF);
    return out;
}

} // namespace

// Problems found while reading the files come first in the messages.
Image assemble(const std::vector<fs::path> &files, uint16_t origin,
               const std::map<std::string, uint16_t> &externals, bool r3000, uint16_t constants)
{
    std::vector<std::string> problems;
    std::vector<std::vector<AsmBlock>> blocks;
    for (const fs::path &file : files)
        blocks.push_back(asm_blocks(file, problems));
    return assemble_blocks(blocks, origin, externals, false, r3000, problems, false, constants);
}

// Z180 parts hold here; the target is set back afterwards because it stays global.
Image assemble_z180(const std::vector<fs::path> &files, uint16_t origin)
{
    std::vector<std::string> problems;
    std::vector<std::vector<AsmBlock>> blocks;
    for (const fs::path &file : files)
        blocks.push_back(read_asm_blocks(file, problems, true));
    Image out = assemble_blocks(blocks, origin, {}, false, false, problems, true);
    set_asm_target(1, 0); // the Vireon set again for whoever assembles next
    init_asm_mnemonics();
    return out;
}

// The lines form one block numbered from 1 under the file name "test". `with`'s labels are defined
// first, so references to them resolve at once, and they are removed from the result so that only
// the program's own labels remain.
Image assemble_lines(const std::vector<std::string> &lines, uint16_t origin, const Image &with)
{
    AsmBlock block;
    int number = 0;
    for (const std::string &line : lines)
        block.push_back({"test", ++number, line});
    Image out = assemble_blocks({{block}}, origin, with.globals, true, false, {});
    for (const auto &[name, address] : with.globals)
        out.globals.erase(name);
    return out;
}

// A function-local static: assembled on the first call and shared by every later call in the
// process, with main and _GLOBAL_INIT set to the stub addresses.
const Image &runtime_image()
{
    static const Image image =
        assemble(runtime_sources(), 0, {{"main", kMainStub}, {"_GLOBAL_INIT", kInitStub}});
    return image;
}

Machine::Machine(const Image &img) : image(img)
{
    (void)board.load(img.origin, img.bytes);
    if (!img.constants.empty())
        (void)board.load(img.constants_origin, img.constants);
    board.attach_console(&console);
    // The same segment values the BIOS compile test expects the BIOS's set-up to leave.
    board.io_write(vsim::IoSpace::internal, vsim::kPortSegSize, 0xD8);
    board.io_write(vsim::IoSpace::internal, vsim::kPortDataSeg, 0x78);
    board.io_write(vsim::IoSpace::internal, vsim::kPortStackSeg, 0x80);
    // The stand-ins of the program's chain and main: the chain counts its runs in 0x8000, main
    // copies that count to 0x8001 (so the order shows), and both return.
    code(kInitStub, {0x21, 0x00, 0x80, 0x34, 0xC9});
    code(kMainStub, {0x3A, 0x00, 0x80, 0x32, 0x01, 0x80, 0xC9});
}

// Deterministic for a seed: the seed is mixed by a multiply and an add, then a 13/17/5 xorshift
// gives each register bits 8 to 15 of the state. xpc and ip are zeroed after filling.
vsim::CpuState Machine::pattern(uint32_t seed)
{
    vsim::CpuState s;
    vsim::cpu_reset(s);
    uint32_t x = seed * 2654435761u + 0x9E3779B9u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return static_cast<uint8_t>(x >> 8);
    };
    for (auto &r : s.main)
        r = next();
    for (auto &r : s.alt)
        r = next();
    s.ix = static_cast<uint16_t>(next() << 8 | next());
    s.iy = static_cast<uint16_t>(next() << 8 | next());
    s.xpc = 0;
    s.ip = 0;
    return s;
}

CallResult Machine::call(const std::string &routine, const vsim::CpuState &regs,
                         const std::vector<uint8_t> &stacked, uint64_t limit)
{
    return call_address(image.at(routine), regs, stacked, limit);
}

// The stacked bytes are pushed last to first, then the return address high byte before the low
// one. With top T and stacked {a, b}: b is at T-1, a at T-2, the return high byte at T-3, the low
// byte at T-4, and SP is T-4.
CallResult Machine::call_address(uint16_t address, const vsim::CpuState &regs,
                                 const std::vector<uint8_t> &stacked, uint64_t limit)
{
    CallResult r;
    vsim::CpuState s = regs;
    // A fault or repeat left in the given state would otherwise carry into this run.
    s.fault = vsim::CpuFault::none;
    s.repeating = false;
    uint16_t sp = kStackTop;
    r.entry_sp = sp;
    for (size_t i = stacked.size(); i-- > 0;)
        board.write(--sp, s.xpc, stacked[i]);
    board.write(--sp, s.xpc, static_cast<uint8_t>(kReturn >> 8));
    board.write(--sp, s.xpc, static_cast<uint8_t>(kReturn & 0xFF));
    s.sp = sp;
    s.pc = address;
    r.before = s;
    // A breakpoint at __xexit__ tells an exit from a return; an image without that label can only
    // end by returning, faulting or reaching the limit.
    const uint16_t trap = image.globals.count("__xexit__") ? image.at("__xexit__") : 0;
    std::vector<vsim::Breakpoint> stops{{kReturn, -1}};
    if (trap)
        stops.push_back({trap, -1});
    const vsim::RunResult run = vsim::cpu_run(s, board, limit, stops);
    r.instructions = run.instructions;
    r.after = s;
    switch (run.reason) {
    case vsim::StopReason::breakpoint:
        r.end = s.pc == kReturn ? End::returned : End::exited;
        if (r.end == End::exited) {
            // The trap's instruction is stepped on a copy, so the board sees its exit-port write
            // while r.after keeps the state at the trap.
            vsim::CpuState trap = s;  // the trap's own write to the exit port
            vsim::cpu_step(trap, board);
        }
        break;
    case vsim::StopReason::undefined_opcode: r.end = End::fault; break;
    case vsim::StopReason::limit: r.end = End::limit; break;
    }
    return r;
}

// Reads through xpc 0.
uint8_t Machine::peek(uint16_t logical) { return board.read(logical, 0); }

uint16_t Machine::peek16(uint16_t logical)
{
    // Little-endian; an address of 0xFFFF takes its high byte from 0.
    return static_cast<uint16_t>(peek(logical) | peek(static_cast<uint16_t>(logical + 1)) << 8);
}

void Machine::poke(uint16_t logical, const std::vector<uint8_t> &bytes)
{
    // The offsets wrap at 16 bits, and each byte goes through board.write with xpc 0, unlike
    // code(), which loads at the physical address.
    for (size_t i = 0; i < bytes.size(); ++i)
        board.write(static_cast<uint16_t>(logical + i), 0, bytes[i]);
}

void Machine::code(uint16_t logical, const std::vector<uint8_t> &bytes)
{
    (void)board.load(board.to_physical(logical, 0), bytes);
}

// Little-endian: 0x1234 gives {0x34, 0x12}.
std::vector<uint8_t> le16(uint16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

// Little-endian: 0x11223344 gives {0x44, 0x33, 0x22, 0x11}.
std::vector<uint8_t> le32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

} // namespace rtlib
