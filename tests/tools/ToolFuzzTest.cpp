// Fuzzing smoke test of the test tools: inputs made by mutating the data files under tests/data
// (preprocessor sources for kxpp, assembly for kxasm, code bytes for kxdis, "bin" and Intel HEX
// images for kxrun, C programs for kxcc) and settings stores (for kxreg) are fed to the built
// tools, which must end normally with one of
// their own exit codes: no crash, no abort, no sanitizer report, no run past the time limit.
// A mistake in a mutated C program is the user's: kxcc reports it and never adds an internal
// error ("Internal error" or "Internal Error" in what it prints), nor places a message in a
// library file unless the program defines macros, which may change a library's text, nor
// gives more kinds of message that the unmutated program does not than 10 per mutation
// (kMessagesPerMutation). Mistakes made in declarations of programs that compile clean are
// counted message by message, as are mistakes in expressions before brackets: exactly one at
// each mutated line (ToolFuzzDeclarations).
// Mutated images also run on kxboard through its link, which must answer the stop request of
// every one and end on a signal.
// The programs' statements and declarations, clean or with the fuzzing's mistakes, also run
// as C lines of "#asm" blocks measured near an xmem origin's end, against the same lines in a
// plain origin (ToolFuzzMeasuredCLines).
// A failing input is kept in fuzz-failures/ beside the test program, with the command that
// failed. KX_FUZZ_RUNS (runs per tool, default 500) and KX_FUZZ_SEED make the long run of
// "./kx fuzz" on the sanitizer build.
#include <gtest/gtest.h>

#include "../TARGET/BoardHost.h"
#include "../TARGET/KxboardProcess.h"
#include "codegen/CC_ASM.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kData = KX_TEST_DATA;

std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> files_with(const fs::path &dir, const std::string &extension)
{
    std::vector<std::string> out;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.path().extension() == extension)
            out.push_back(read_file(entry.path()));
    return out;
}

// ---- seeds --------------------------------------------------------------------------------------

// The simulator programs as code bytes, assembled here as kxasm would (origin 0).
std::vector<std::string> assembled_programs()
{
    std::vector<std::string> images;
    for (const std::string &source : files_with(kData / "sim", ".asm")) {
        set_asm_target(1, 257);
        init_asm_mnemonics();
        AsmImageHost host(0);
        set_asm_host(&host);
        std::istringstream lines(source);
        std::string line;
        while (std::getline(lines, line)) {
            assemble_line(line.c_str(), false);
            ++host.line;
        }
        host.finish();
        set_asm_host(nullptr);
        const std::vector<uint8_t> bytes = host.bytes(0, host.address);
        images.emplace_back(bytes.begin(), bytes.end());
    }
    return images;
}

// Code bytes as Intel HEX data records of 16 bytes and the end record.
std::string as_hex(const std::string &bytes)
{
    std::string text;
    char buf[16];
    for (size_t at = 0; at < bytes.size(); at += 16) {
        const size_t n = std::min<size_t>(16, bytes.size() - at);
        unsigned sum = unsigned(n) + ((at >> 8) & 0xFF) + (at & 0xFF);
        std::snprintf(buf, sizeof buf, ":%02X%04X00", unsigned(n), unsigned(at));
        text += buf;
        for (size_t i = 0; i < n; ++i) {
            const unsigned b = static_cast<uint8_t>(bytes[at + i]);
            sum += b;
            std::snprintf(buf, sizeof buf, "%02X", b);
            text += buf;
        }
        std::snprintf(buf, sizeof buf, "%02X\n", (0x100 - (sum & 0xFF)) & 0xFF);
        text += buf;
    }
    return text + ":00000001FF\n";
}

// ---- mutations ----------------------------------------------------------------------------------

// Bytes and words that the tools' readers treat specially.
const std::vector<std::string> kTokens = {
    ":", "'", "\"", "#", "\\", "\\\n", ",", "(", ")", "[", "]", "+", "-", "*", "/", "%", "<<",
    ";", "\n", "\r\n", "\t", std::string(1, '\0'), "\xFF", "\xE9", "0xFFFF", "65535", "-1",
    "99999999999", "0x", "'ABCDE'", "ld a,", "ldir", "ljp ", "altd ", "ioi ", "#define ",
    "#if ", "#endif", "#else", "#use ", "#asm", "#endasm", "##", "__LINE__", "__FILE__",
    "#pragma nowarn start", ":00000001FF", ":020000040008F2", "\xED", "\xDD\xCB", "\x76",
    "\xD3", "\xC7", "\x76\xED", "\xD3\xED", "\xDB\xED", "\x76\xDD", "\xD3\xDD\xCB",
    "/*", "*/", "{", "}", "f(f(f(f(", "main", "int main;", "costate {", "waitfor(", "K \"",
    "\\x", "KXREG 1\n", "END\n",
};

class Mutator {
public:
    explicit Mutator(uint64_t seed) : m_rng(seed) {}

    size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(m_rng); }

    // `made`, when given, receives the number of mutations made.
    std::string mutate(std::string s, const std::vector<std::string> &seeds, size_t *made = nullptr)
    {
        const size_t rounds = 1 + below(4);
        if (made)
            *made = rounds;
        for (size_t r = 0; r < rounds; ++r) {
            const size_t at = below(s.size() + 1);
            switch (below(8)) {
            case 0:
                if (!s.empty())
                    s[at % s.size()] ^= char(1u << below(8));
                break;
            case 1:
                if (!s.empty())
                    s[at % s.size()] = char(below(256));
                break;
            case 2:
                s.insert(at, kTokens[below(kTokens.size())]);
                break;
            case 3:
                s.erase(at, below(16) + 1);
                break;
            case 4: {
                const size_t from = below(s.size() + 1);
                s.insert(at, s.substr(from, below(64) + 1));
                break;
            }
            case 5:
                s.resize(at);
                break;
            case 6: {
                const std::string &other = seeds[below(seeds.size())];
                const size_t from = below(other.size() + 1);
                s.insert(at, other.substr(from, below(128) + 1));
                break;
            }
            default:
                s.insert(at, std::string(below(300) + 1, char(below(256))));
                break;
            }
        }
        return s;
    }

private:
    std::mt19937_64 m_rng;
};

// ---- running a tool -----------------------------------------------------------------------------

struct Outcome {
    bool exited = false;
    int code = -1;    // exit status when exited
    int signal = 0;   // the signal that ended it otherwise
};

// Runs the tool with stdout and stderr discarded (or both written to `output` when it is
// given) and at most `cpu_seconds` of CPU time; a sanitizer report ends it with status 86.
Outcome run(const std::vector<std::string> &argv, int cpu_seconds, const fs::path *output = nullptr)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        const int out = output ? open(output->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600) : null;
        dup2(null, 0);
        dup2(out, 1);
        dup2(out, 2);
        rlimit cpu{rlim_t(cpu_seconds), rlim_t(cpu_seconds + 1)};
        setrlimit(RLIMIT_CPU, &cpu);
        setenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=86", 1);
        setenv("UBSAN_OPTIONS", "halt_on_error=1:exitcode=86", 1);
        execv(args[0], args.data());
        _exit(127);
    }
    Outcome out;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return out;
    if (WIFEXITED(status)) {
        out.exited = true;
        out.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        out.signal = WTERMSIG(status);
    }
    return out;
}

uint64_t env_number(const char *name, uint64_t fallback)
{
    const char *v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

// ---- the tools ----------------------------------------------------------------------------------

struct ToolCase {
    const char *name;
    const char *tool;
    const char *extension;                     // of the input file
    std::vector<std::vector<std::string>> args; // argument sets, the input path appended
    std::set<int> codes;                       // the tool's own exit codes
    std::vector<std::string> (*seeds)();
    std::vector<std::string> never_said = {};  // texts its output never holds
    // kxcc: the only file mutated is the user's, so no message of an input that defines or
    // undefines no macro stands in a library file (a user's macro may change a library's
    // text, and the fault then shows where it breaks it).
    bool messages_in_user_file = false;
    // kxcc: one mistake, one message. The kinds of message a mutated program earns that its
    // seed does not are at most this many per mutation (0: not counted).
    int messages_per_mutation = 0;
};

std::vector<std::string> pp_seeds() { return files_with(kData / "pp", ".c"); }

std::vector<std::string> asm_seeds()
{
    std::vector<std::string> s = files_with(kData / "asm", ".asm");
    for (const std::string &more : files_with(kData / "sim", ".asm"))
        s.push_back(more);
    return s;
}

std::vector<std::string> dis_seeds()
{
    std::vector<std::string> s = files_with(kData / "asm", ".bin");
    for (const std::string &more : assembled_programs())
        s.push_back(more);
    return s;
}

std::vector<std::string> run_seeds()
{
    std::vector<std::string> s;
    for (const std::string &image : assembled_programs()) {
        s.push_back(image);
        s.push_back(as_hex(image));
    }
    return s;
}

const std::string kPpLib = (kData / "pp" / "lib").string();

// C programs for kxcc: every one the tests hold (the compiled-and-run cases, the generated
// programs of the differential test, the listing and preprocessor sources), whose mutations
// reach the parser, the code generator and the libraries behind them.
std::vector<std::string> cc_seeds_from(bool with_mistake_table)
{
    std::vector<fs::path> paths;
    for (const auto &entry : fs::recursive_directory_iterator(kData))
        if (entry.is_regular_file() && entry.path().extension() == ".c" &&
            (with_mistake_table || entry.path().parent_path().filename() != "mistakes"))
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());  // the same sequence on every file system
    std::vector<std::string> out;
    for (const fs::path &path : paths)
        out.push_back(read_file(path));
    return out;
}
std::vector<std::string> cc_seeds() { return cc_seeds_from(true); }

// Settings stores: keys at several depths, the three value types, escapes, the root's values.
std::vector<std::string> store_seeds()
{
    return {
        "KXREG 1\nK \"Software\"\nK \"Software\" \"Brantel\" \"KXW\"\n"
        "S \"Name\" \"a \\x22quoted\\x22 text\"\nI \"Count\" -12\nB \"Float\" x000000000000f03f\n"
        "K \"Software\" \"Brantel\" \"KXW\" \"8.51\"\nS \"\" \"empty name\"\nEND\n",
        "KXREG 1\nK\nI \"root value\" 2147483647\nK \"A\"\nK \"A\" \"B\"\nB \"b\" x\nEND\n",
        "KXREG 1\r\nK \"A\"\r\nS \"s\" \"\\x0d\\x0a\"\r\nEND\r\n",
    };
}

// The bound of message kinds per mutation. Over 2,000 mutated programs of the default seed
// (which the 500 of CI begin) the new kinds were at most 9 for one mutation (99th percentile
// 7 per mutation; at most 13 for a program, 99th percentile 10): a string left open, brackets
// that no longer match. Kinds, not messages, are bounded here: a random mutation breaks
// brackets, strings and statements as often as declarations, and the bracket layer's reports
// and the statements read after it give many messages of one kind (up to 16 for one mutation,
// 99th percentile 11 per mutation), which the compile's maximum of 10 errors cuts short in a
// third of the programs. One mistake, one message is counted exactly where the mistake is
// known to be one: the mistakes in declarations below.
constexpr int kMessagesPerMutation = 10;

const ToolCase kTools[] = {
    {"kxpp", "kxpp", ".c", {{"-L", kPpLib}, {"-p", "-L", kPpLib}}, {0, 1}, pp_seeds},
    {"kxasm", "kxasm", ".asm",
     {{"--cpu", "2000", "--org", "0x100"}, {"--cpu", "3000", "--debug", "--org", "0xFFF0"},
      {"--z180", "--org", "0"}},
     {0, 1}, asm_seeds},
    {"kxdis", "kxdis", ".bin",
     {{"--cpu", "2000"}, {"--cpu", "3000", "--org", "0xFFFE"}, {"--z180"}}, {0}, dis_seeds},
    // The image file has no telling extension: a HEX text is known by its contents.
    {"kxrun", "kxrun", ".img",
     {{"--max", "3000", "--sp", "0xDFF0"},
      {"--cpu", "3000", "--max", "3000", "--dump", "0x80000:16"}},
     {0, 1, 2}, run_seeds},
    // 2 is a store read with values it cannot read left out (a mutated number); 3 is kxreg's
    // own report of a store that reads back differently: a failure here.
    {"kxreg", "kxreg", ".kxreg", {{}}, {0, 1, 2}, store_seeds},
    {"kxcc", "kxcc", ".c", {{}, {"--nodebug", "--cpu", "3000"}, {"--cpu", "z180"}}, {0, 1}, cc_seeds,
     {"Internal error", "Internal Error"}, true, kMessagesPerMutation},
};

// The kinds of message in kxcc's output: the texts of its "error" and "warning" lines after
// their place ("error prog.c:3:7: TEXT"), each once. An undeclared name is said at each of its
// uses, and a mutation that takes a declaration away leaves many: every such message is one
// kind, whatever the name.
std::set<std::string> message_kinds(const std::string &output)
{
    static const std::string kUndeclared = " is out of scope/ not declared.";
    std::set<std::string> kinds;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("error ", 0) != 0 && line.rfind("warning ", 0) != 0)
            continue;
        const size_t place = line.find(": ");
        std::string text = place == std::string::npos ? line : line.substr(place + 2);
        if (text.size() >= kUndeclared.size() &&
            text.compare(text.size() - kUndeclared.size(), kUndeclared.size(), kUndeclared) == 0)
            text = "NAME" + kUndeclared;
        kinds.insert(line.substr(0, line.find(' ')) + " " + text);
    }
    return kinds;
}

// The first message of the output placed in a library file ("error X.LIB:1:1: ..."), or "".
std::string message_in_library(const std::string &output)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("error ", 0) != 0 && line.rfind("warning ", 0) != 0)
            continue;
        const size_t file = line.find(' ') + 1;
        const size_t colon = line.find(':', file);
        if (colon != std::string::npos && colon >= file + 4 &&
            line.compare(colon - 4, 4, ".LIB") == 0)
            return line;
    }
    return "";
}

void PrintTo(const ToolCase &c, std::ostream *os) { *os << c.name; }

class ToolFuzz : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolFuzz, MutatedInputsEndNormally)
{
    const ToolCase &c = GetParam();
    const std::vector<std::string> seeds = c.seeds();
    ASSERT_FALSE(seeds.empty());
    const uint64_t runs = env_number("KX_FUZZ_RUNS", 500);
    const uint64_t seed = env_number("KX_FUZZ_SEED", 20240601) + std::hash<std::string>{}(c.name);
    Mutator mutator(seed);

    const fs::path work = fs::temp_directory_path() /
                          ("kx-fuzz-" + std::string(c.name) + "-" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path input = work / (std::string("input") + c.extension);
    const fs::path said = work.string() + ".said";
    const fs::path failures = fs::read_symlink("/proc/self/exe").parent_path() / "fuzz-failures";
    const std::string tool = std::string(KX_TOOLS_DIR "/") + c.tool;

    int failed = 0;
    for (uint64_t i = 0; i < runs && failed < 5; ++i) {
        size_t mutations = 0;
        const std::string text = mutator.mutate(seeds[i % seeds.size()], seeds, &mutations);
        // What the last run left beside its input (an image, a store set aside) goes first.
        for (const auto &entry : fs::directory_iterator(work))
            fs::remove_all(entry.path());
        std::ofstream(input, std::ios::binary | std::ios::trunc) << text;
        std::vector<std::string> argv = {tool};
        for (const std::string &a : c.args[i % c.args.size()])
            argv.push_back(a);
        argv.push_back(input.string());
        const Outcome out = run(argv, 20, c.never_said.empty() ? nullptr : &said);
        std::string wrong_text;
        if (!c.never_said.empty()) {
            const std::string output = read_file(said);
            for (const std::string &text : c.never_said) {
                const size_t at = output.find(text);
                if (at == std::string::npos || !wrong_text.empty())
                    continue;
                const size_t start = at == 0 ? 0 : output.rfind('\n', at - 1) + 1;  // npos + 1 is 0
                wrong_text = output.substr(start, output.find('\n', at) - start);
            }
        }
        if (c.messages_in_user_file && wrong_text.empty() &&
            text.find("#define") == std::string::npos && text.find("#undef") == std::string::npos)
            wrong_text = message_in_library(read_file(said));
        if (c.messages_per_mutation > 0 && wrong_text.empty() && out.exited) {
            const std::set<std::string> kinds = message_kinds(read_file(said));
            const size_t bound = size_t(c.messages_per_mutation) * mutations;
            if (kinds.size() > bound) {
                // The seed's own messages (a preprocessor test's source is no whole program)
                // are not the mutation's: it is compiled as it stands, with the same arguments.
                std::ofstream(input, std::ios::binary | std::ios::trunc) << seeds[i % seeds.size()];
                (void)run(argv, 20, &said);
                const std::set<std::string> seed_kinds = message_kinds(read_file(said));
                std::ofstream(input, std::ios::binary | std::ios::trunc) << text;
                size_t added = 0;
                for (const std::string &kind : kinds)
                    added += seed_kinds.count(kind) ? 0 : 1;
                if (added > bound)
                    wrong_text = std::to_string(added) + " kinds of message its seed does not give, "
                                 "for " + std::to_string(mutations) + " mutations (at most " +
                                 std::to_string(c.messages_per_mutation) + " each)";
            }
        }
        if (out.exited && c.codes.count(out.code) && wrong_text.empty())
            continue;
        ++failed;
        fs::create_directories(failures);
        const fs::path kept =
            failures / (std::string(c.name) + "-" + std::to_string(i) + c.extension);
        std::ofstream(kept, std::ios::binary) << text;
        std::string command;
        for (size_t a = 0; a + 1 < argv.size(); ++a)
            command += argv[a] + " ";
        if (!wrong_text.empty())
            ADD_FAILURE() << command << kept.string() << " said \"" << wrong_text << "\"";
        else
            ADD_FAILURE() << command << kept.string() << " ended "
                          << (out.exited ? "with status " + std::to_string(out.code)
                                         : "by signal " + std::to_string(out.signal));
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::remove(said, ec);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolFuzz, ::testing::ValuesIn(kTools),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- one mistake in a declaration or an expression -------------------------------------------

// The places in a C program where one mistake can be made: the dimension of an array (its
// digits), the type word of a declaration (the word) and its declared name (the name), each on a
// line that begins with the declaration ("    static const int t[4] = ...", "char *p, q;"); and
// in an assignment statement whose value holds a bracket ("    x = a + f(b);"), the start of the
// value (an operand left out, a stray character put there) or a member's name before a bracket
// (misspelt). Never in a comment, a string, an assembly block or a macro.
enum class SiteKind { dimension, type, name, operand, member, fixed };
struct DeclarationSite {
    size_t at;     // of the text replaced
    size_t size;
    SiteKind kind;
    int line;      // from 1: where the one message stands
    char after;    // type: the character after the declared name
    // fixed: the text put in place, and whether it adds or takes lines (then it is the
    // program's only mistake, so that the lines of the others stand).
    std::string replacement = {};
    bool moves_lines = false;
};

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// An assignment statement "target = value;" in the row (blanks first; the target a name with
// members and indexes): the place of the value, else npos.
size_t assignment_value(std::string_view row)
{
    static const std::set<std::string> kKeywords = {"return", "if", "for", "while", "do",
                                                    "switch", "case", "else", "goto", "sizeof"};
    const auto holds = [&](std::string_view text) { return row.find(text) != row.npos; };
    if (row.empty() || (row[0] != ' ' && row[0] != '\t') || holds("\"") || holds("'") ||
        holds("//") || holds("/*") || row.back() != ';')
        return std::string_view::npos;
    size_t p = row.find_first_not_of(" \t");
    size_t q = p;
    while (q < row.size() && is_word_char(row[q]))
        ++q;
    if (q == p || std::isdigit(static_cast<unsigned char>(row[p])) ||
        kKeywords.count(std::string(row.substr(p, q - p))))
        return std::string_view::npos;
    for (;;) {
        if (row.substr(q, 1) == "." || row.substr(q, 2) == "->") {
            q += row[q] == '.' ? 1 : 2;
            const size_t w = q;
            while (q < row.size() && is_word_char(row[q]))
                ++q;
            if (q == w)
                return std::string_view::npos;
        } else if (q < row.size() && row[q] == '[') {
            const size_t close = row.find(']', q);
            if (close == std::string_view::npos)
                return std::string_view::npos;
            q = close + 1;
        } else {
            break;
        }
    }
    if (row.substr(q, 3) != " = " || row.substr(q + 3, 1) == "=")
        return std::string_view::npos;
    const size_t value = q + 3;
    if (row.find_first_of("([", value) == std::string_view::npos)
        return std::string_view::npos;
    return value;
}

std::vector<DeclarationSite> declaration_sites(const std::string &text)
{
    static const std::set<std::string> kLeading = {"static", "const", "unsigned", "signed"};
    static const std::set<std::string> kTypes = {"char", "int", "long", "short", "float"};
    const auto blanks = [&](size_t p) {
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
            ++p;
        return p;
    };
    const auto word_end = [&](size_t p) {
        while (p < text.size() && is_word_char(text[p]))
            ++p;
        return p;
    };
    std::vector<DeclarationSite> sites;
    bool in_comment = false;
    bool in_asm = false;
    bool continued = false;  // the row before ended in a backslash (a macro goes on)
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view row(text.data() + start, end - start);
        const bool was_in_comment = in_comment;
        const bool was_continued = continued;
        continued = !row.empty() && row.back() == '\\';
        for (size_t k = 0; k + 1 < row.size(); ++k) {
            if (!in_comment && row[k] == '/' && row[k + 1] == '/')
                break;
            if (row[k] == (in_comment ? '*' : '/') && row[k + 1] == (in_comment ? '/' : '*')) {
                in_comment = !in_comment;
                ++k;
            }
        }
        const size_t first = row.find_first_not_of(" \t");
        if (first != std::string_view::npos && row.substr(first, 4) == "#asm")
            in_asm = true;
        if (first != std::string_view::npos && row.substr(first, 7) == "#endasm")
            in_asm = false;
        if (was_in_comment || in_comment || in_asm || was_continued || continued) {
            start = end + 1;
            continue;
        }
        size_t p = blanks(start);
        size_t type_at = std::string::npos;
        bool leading = false;
        while (p < end) {
            const size_t q = word_end(p);
            const std::string word = text.substr(p, q - p);
            if (kTypes.count(word)) {
                type_at = p;
                p = blanks(q);
                break;
            }
            if (!kLeading.count(word))
                break;
            leading = true;
            p = blanks(q);
        }
        if (type_at != std::string::npos) {
            while (p < end && (text[p] == '*' || text[p] == ' ' || text[p] == '\t'))
                ++p;
            const size_t name_end = word_end(p);
            const size_t after = blanks(name_end);
            if (name_end > p && !std::isdigit(static_cast<unsigned char>(text[p])) && after < end) {
                if (text[after] == '[') {
                    const size_t digits = after + 1;
                    size_t q = digits;
                    while (q < end && std::isdigit(static_cast<unsigned char>(text[q])))
                        ++q;
                    if (q > digits && q < end && text[q] == ']')
                        sites.push_back({digits, q - digits, SiteKind::dimension, line, 0});
                }
                // The type word itself, where no word before it joins it to make the type.
                if (!leading && std::string(";,=[").find(text[after]) != std::string::npos)
                    sites.push_back({type_at, word_end(type_at) - type_at, SiteKind::type, line,
                                     text[after]});
                // The name, where it is the declaration's only one or the first of several
                // ("int a, b;", no brace or call on the row).
                const bool alone = row.find_first_of(",{") == std::string_view::npos;
                const bool first_of_several = !alone && row.find_first_of("{(\"'") ==
                                                            std::string_view::npos;
                if ((alone && std::string(";=[").find(text[after]) != std::string::npos) ||
                    (first_of_several && std::string(",[").find(text[after]) != std::string::npos))
                    sites.push_back({p, name_end - p, SiteKind::name, line, 0});
            }
        }
        const size_t value = assignment_value(row);
        if (value != std::string_view::npos) {
            sites.push_back({start + value, 0, SiteKind::operand, line, 0});
            // A member's name with a bracket after it in the statement.
            for (size_t k = 0; k + 1 < row.size(); ++k) {
                const size_t skip = row[k] == '.' ? 1 : row.substr(k, 2) == "->" ? 2 : 0;
                if (skip == 0 || !std::isalpha(static_cast<unsigned char>(row[k + skip])))
                    continue;
                size_t w = k + skip;
                while (w < row.size() && is_word_char(row[w]))
                    ++w;
                if (row.find_first_of("([", w) != std::string_view::npos)
                    sites.push_back({start + w, 0, SiteKind::member, line, 0});
                break;
            }
        }
        start = end + 1;
    }
    return sites;
}

// In a row of a function's body, a character or string constant that is an argument of a call
// ("f('a')", "g(x, \"abc\")"), the row holding no other quote: the place of its closing quote,
// else npos. A string is the list's last argument and its last character no bracket, separator
// or blank (its end, once the quote is taken away, is where those begin).
size_t open_constant_site(std::string_view r)
{
    const size_t k = r.find_first_of("'\"");
    if (k == std::string_view::npos || k < 2 || (r[k - 1] != '(' && r[k - 1] != ' '))
        return std::string_view::npos;
    size_t call = k - 1;
    if (r[call] == ' ' && (call < 1 || r[call - 1] != ','))
        return std::string_view::npos;
    while (call > 0 && r[call] != '(')
        --call;
    if (call == 0 || !is_word_char(r[call - 1]))
        return std::string_view::npos;
    size_t q = k + 1;
    if (r[k] == '\'') {
        if (q + 1 >= r.size() || !std::isalnum(static_cast<unsigned char>(r[q])) ||
            r[q + 1] != '\'')
            return std::string_view::npos;
        q = q + 1;
    } else {
        while (q < r.size() && r[q] != '"')
            q += r[q] == '\\' ? 2 : 1;
        if (q >= r.size() || q == k + 1 || std::string("),;]} \\").find(r[q - 1]) != std::string::npos)
            return std::string_view::npos;
    }
    if (q + 1 >= r.size() || (r[q + 1] != ')' && (r[k] == '"' || r[q + 1] != ',')) ||
        r.find_first_of("'\"", q + 1) != std::string_view::npos)
        return std::string_view::npos;
    return q;
}

// The places where a mistake in the program's structure can be made, each with the one message
// it must give and where: an "#asm" line deleted (the "#endasm" then closes nothing: its line)
// or doubled (the copy, first, is never closed: its line); an "#endasm" line deleted (the
// "#asm" then: its line) or doubled (the copy, second, closes nothing: its line); the "{" of a
// function's body deleted (the header's line); a character constant made two characters long
// (its line); an "#endif" deleted (the conditional left open: its line), or a second "#else" or
// an "#elif" after the "#else" put before it (that branch's line); a placement word put
// on a parameter (its line); a member of a structure or union written twice (the copy's line);
// a character or string constant in a call's list left open (its line); a parameter's type
// made a union or structure defined nowhere (the header's line). Never in a comment, a string
// or a macro.
std::vector<DeclarationSite> structure_sites(const std::string &text)
{
    std::vector<size_t> starts;  // of every line, from line 1
    for (size_t at = 0; at <= text.size();) {
        starts.push_back(at);
        const size_t end = text.find('\n', at);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    const auto row = [&](size_t i) {
        const size_t end = text.find('\n', starts[i]);
        return std::string_view(text).substr(
            starts[i], (end == std::string::npos ? text.size() : end) - starts[i]);
    };
    const auto trimmed = [](std::string_view r) {
        const size_t a = r.find_first_not_of(" \t\r");
        if (a == std::string_view::npos)
            return std::string_view();
        const size_t b = r.find_last_not_of(" \t\r");
        return r.substr(a, b - a + 1);
    };
    const auto starts_with_word = [&](std::string_view r, std::string_view word) {
        return r.substr(0, word.size()) == word &&
               (r.size() == word.size() || !is_word_char(r[word.size()]));
    };
    // The whole line, with its line end, taken away or written twice.
    const auto whole_line = [&](size_t i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        return std::make_pair(starts[i], end - starts[i]);
    };
    std::vector<DeclarationSite> sites;
    std::vector<size_t> conditionals;  // the "#if" lines open
    std::vector<bool> has_else;        // for each: an "#else" stands in it already
    size_t asm_open = 0;               // the "#asm" line open, + 1
    bool in_members = false;           // in a structure's or union's definition
    bool in_comment = false;
    bool continued = false;
    for (size_t i = 0; i + 1 <= starts.size() && starts[i] < text.size(); ++i) {
        const std::string_view r = row(i);
        const std::string_view t = trimmed(r);
        const int line = int(i) + 1;
        const bool was_in_comment = in_comment;
        const bool was_continued = continued;
        continued = !r.empty() && trimmed(r).size() && trimmed(r).back() == '\\';
        for (size_t k = 0; k + 1 < r.size(); ++k) {
            if (!in_comment && r[k] == '/' && r[k + 1] == '/')
                break;
            if (r[k] == (in_comment ? '*' : '/') && r[k + 1] == (in_comment ? '/' : '*')) {
                in_comment = !in_comment;
                ++k;
            }
        }
        if (was_in_comment || was_continued)
            continue;
        if (starts_with_word(t, "#asm")) {
            asm_open = i + 1;
            continue;
        }
        if (starts_with_word(t, "#endasm")) {
            if (asm_open) {
                const size_t a = asm_open - 1;
                const auto [at_a, size_a] = whole_line(a);
                const auto [at_e, size_e] = whole_line(i);
                const std::string open_row(text.substr(at_a, size_a));
                const std::string close_row(text.substr(at_e, size_e));
                if (open_row.back() == '\n' && close_row.back() == '\n') {
                    sites.push_back({at_a, size_a, SiteKind::fixed, line - 1, 0, "", true});
                    sites.push_back({at_a, size_a, SiteKind::fixed, int(a) + 1, 0,
                                     open_row + open_row, true});
                    sites.push_back({at_e, size_e, SiteKind::fixed, int(a) + 1, 0, "", true});
                    sites.push_back({at_e, size_e, SiteKind::fixed, line + 1, 0,
                                     close_row + close_row, true});
                }
            }
            asm_open = 0;
            continue;
        }
        if (asm_open || in_comment)
            continue;
        if (starts_with_word(t, "#if") || starts_with_word(t, "#ifdef") ||
            starts_with_word(t, "#ifndef")) {
            conditionals.push_back(i);
            has_else.push_back(false);
            continue;
        }
        if (starts_with_word(t, "#else")) {
            if (!has_else.empty())
                has_else.back() = true;
            continue;
        }
        if (starts_with_word(t, "#endif")) {
            if (conditionals.empty())
                continue;
            // With this "#endif" gone, the one left open at the end is the outermost of
            // those open here.
            const size_t outer = conditionals.front();
            conditionals.pop_back();
            const bool had_else = has_else.back();
            has_else.pop_back();
            const auto [at, size] = whole_line(i);
            if (text.substr(at, size).back() == '\n')
                sites.push_back({at, size, SiteKind::fixed, int(outer) + 1, 0, "", true});
            // Branches out of order before the "#endif": a second "#else", or an "#elif" after
            // the "#else" (the group's own, or one put there first), said at its line.
            if (had_else) {
                sites.push_back({at, 0, SiteKind::fixed, line, 0, "#else\n", true});
                sites.push_back({at, 0, SiteKind::fixed, line, 0, "#elif 1\n", true});
            } else {
                sites.push_back({at, 0, SiteKind::fixed, line + 1, 0, "#else\n#else\n", true});
                sites.push_back({at, 0, SiteKind::fixed, line + 1, 0, "#else\n#elif 0\n", true});
            }
            continue;
        }
        // A member of a structure or union on a line of its own ("    int a;", one declarator),
        // written twice: the copy, second, is said as a name defined already. Members of a
        // nested definition are left alone.
        if (in_members) {
            if (t.empty())
                continue;
            if (t[0] == '}' || t.find('{') != std::string_view::npos) {
                in_members = false;
                continue;
            }
            static const char *const kMemberTypes[] = {"int", "char", "long", "unsigned",
                                                       "float", "short"};
            const bool member =
                std::any_of(std::begin(kMemberTypes), std::end(kMemberTypes),
                            [&](const char *type) { return starts_with_word(t, type); }) &&
                t.back() == ';' && t.find_first_of(",(:=\"'/#") == std::string_view::npos;
            const auto [at, size] = whole_line(i);
            const std::string member_row(text.substr(at, size));
            if (member && conditionals.empty() && member_row.back() == '\n')
                sites.push_back({at, size, SiteKind::fixed, line + 1, 0, member_row + member_row,
                                 true});
            continue;
        }
        if ((starts_with_word(t, "struct") || starts_with_word(t, "union") ||
             starts_with_word(t, "typedef")) &&
            !t.empty() && t.back() == '{' && t.find_first_of("(=") == std::string_view::npos) {
            in_members = true;
            continue;
        }
        // A constant left open in a call's list: its closing quote taken away.
        if (conditionals.empty() && (r[0] == ' ' || r[0] == '\t') &&
            r.find("//") == std::string_view::npos && r.find("/*") == std::string_view::npos) {
            const size_t q = open_constant_site(r);
            if (q != std::string_view::npos)
                sites.push_back({starts[i] + q, 1, SiteKind::fixed, line, 0, ""});
        }
        // Text inside a conditional may be skipped: a mistake there would say nothing.
        if (!conditionals.empty() || t.empty() || t[0] == '#' ||
            r.find('"') != std::string_view::npos ||
            r.find("//") != std::string_view::npos || r.find("/*") != std::string_view::npos)
            continue;
        // A character constant of one plain character, written twice.
        for (size_t k = 0; k + 2 < r.size(); ++k)
            if (r[k] == '\'' && r[k + 2] == '\'' && r[k + 1] != '\\' && r[k + 1] != '\'' &&
                std::isprint(static_cast<unsigned char>(r[k + 1]))) {
                sites.push_back({starts[i] + k + 1, 1, SiteKind::fixed, line, 0,
                                 std::string(2, r[k + 1])});
                break;
            }
        // A function's header at the start of its line: "type name(parameters)" and its "{"
        // at the line's end or alone on the next line.
        if (r[0] == ' ' || r[0] == '\t' || !is_word_char(r[0]) || t.find('=') != t.npos ||
            starts_with_word(t, "struct") || starts_with_word(t, "union") ||
            starts_with_word(t, "enum") || starts_with_word(t, "typedef"))
            continue;
        const size_t open = r.find('(');
        const size_t close = r.rfind(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
            open == 0 || r.find('(', open + 1) != std::string_view::npos)
            continue;
        const std::string_view after = trimmed(r.substr(close + 1));
        // A body that begins with a block of its own would take that block's "{" for its
        // own: the mistake is then the "}" left over at its end, no longer the header's.
        const auto begins_with_block = [&](size_t k) {
            return k < starts.size() && starts[k] < text.size() &&
                   trimmed(row(k)).substr(0, 1) == "{";
        };
        bool definition = false;
        if (after == "{" && begins_with_block(i + 1)) {
            definition = true;
        } else if (after.empty() && i + 1 < starts.size() && trimmed(row(i + 1)) == "{" &&
                   begins_with_block(i + 2)) {
            definition = true;
        } else if (after == "{") {
            definition = true;
            const size_t brace = r.find('{', close);
            size_t from = brace;
            while (from > close + 1 && (r[from - 1] == ' ' || r[from - 1] == '\t'))
                --from;
            sites.push_back({starts[i] + from, brace + 1 - from, SiteKind::fixed, line, 0, ""});
        } else if (after.empty() && i + 1 < starts.size() && trimmed(row(i + 1)) == "{") {
            definition = true;
            const auto [at, size] = whole_line(i + 1);
            if (text.substr(at, size).back() == '\n')
                sites.push_back({at, size, SiteKind::fixed, line, 0, "", true});
        }
        // A placement word before a parameter's type.
        if (definition || after == ";") {
            static const char *const kParameterTypes[] = {"int", "char", "long", "float",
                                                          "unsigned", "struct"};
            for (size_t k = open; k < close; ++k) {
                if (r[k] != '(' && r[k] != ',')
                    continue;
                size_t w = k + 1;
                while (w < close && r[w] == ' ')
                    ++w;
                if (std::any_of(std::begin(kParameterTypes), std::end(kParameterTypes),
                                [&](const char *type) { return starts_with_word(r.substr(w), type); })) {
                    sites.push_back({starts[i] + w, 0, SiteKind::fixed, line, 0, "root "});
                    break;
                }
            }
        }
        // A parameter's one type word made a union or structure defined nowhere, in a
        // definition no prototype before it declares.
        size_t name_at = open;
        while (name_at > 0 && is_word_char(r[name_at - 1]))
            --name_at;
        const std::string called(r.substr(name_at, open - name_at));
        if (definition && !called.empty() &&
            text.rfind(called + "(", starts[i]) == std::string::npos) {
            static const char *const kWords[] = {"int", "char", "long", "float"};
            bool made = false;
            for (size_t k = open; k < close && !made; ++k) {
                if (r[k] != '(' && r[k] != ',')
                    continue;
                size_t w = k + 1;
                while (w < close && r[w] == ' ')
                    ++w;
                for (const char *word : kWords) {
                    const std::string type = word;
                    size_t e = w + type.size() + 1;  // the parameter's name after one blank
                    if (r.substr(w, type.size() + 1) != type + " " || e >= close ||
                        !std::isalpha(static_cast<unsigned char>(r[e])))
                        continue;
                    while (e < close && is_word_char(r[e]))
                        ++e;
                    if (r[e] != ',' && r[e] != ')')
                        continue;
                    sites.push_back({starts[i] + w, type.size(), SiteKind::fixed, line, 0,
                                     line % 2 ? "union u32q" : "struct nosuchq"});
                    made = true;
                    break;
                }
            }
        }
    }
    return sites;
}


// The mistake made at a site, from `pick`: what replaces the site's text.
std::string site_mistake(const DeclarationSite &site, const std::string &word, size_t pick)
{
    static const char *const kDimensions[] = {"0", "-3", "40000", "3 +"};
    static const char *const kTypeMistakes[] = {
        "long char", "unsigned float", "short long", "mytype", "W W", "W struct", "W union",
        "W enum", "W struct Tq", "signed W", "void W", "W void", "W const W", "static extern W",
        "extern static W", "root xmem W", "xmem anymem W", "struct", "union", "enum"};
    static const char *const kOperands[] = {"@ ", "# ", "/ ", "% ", "| "};
    switch (site.kind) {
    case SiteKind::fixed:
        return site.replacement;
    case SiteKind::dimension:
        return kDimensions[pick % 4];
    case SiteKind::name:  // doubled, or another name beside it
        return pick % 2 ? word + " " + word : word + " " + word + "q";
    case SiteKind::operand:
        return kOperands[pick % 5];
    case SiteKind::member:
        return "zq";
    case SiteKind::type:
        break;
    }
    // A structure, union or enumeration word alone before a name that ";" follows declares a
    // tag, no mistake: those take a word before them.
    size_t n = std::size(kTypeMistakes);
    if (site.after == ';')
        n -= 3;
    std::string mistake = kTypeMistakes[pick % n];
    for (size_t at; (at = mistake.find('W')) != std::string::npos;)
        mistake.replace(at, 1, word);
    return mistake;
}

// kxcc runs of mutated programs in a folder of their own, for the fuzzing of kxcc's messages: how
// a compile ended and the messages it said (errors and warnings); which seed compiles without a
// word under which arguments is known once; a program that gave the wrong answer is kept in
// fuzz-failures/ under the name of its axis.
class KxccFuzzRun {
public:
    explicit KxccFuzzRun(const std::string &axis)
        : m_axis(axis),
          m_work(fs::temp_directory_path() / ("kx-fuzz-" + axis + "-" + std::to_string(getpid()))),
          m_input(m_work / "input.c"), m_said(m_work.string() + ".said")
    {
        fs::create_directories(m_work);
    }
    ~KxccFuzzRun()
    {
        std::error_code ec;
        fs::remove_all(m_work, ec);
        fs::remove(m_said, ec);
    }
    KxccFuzzRun(const KxccFuzzRun &) = delete;
    KxccFuzzRun &operator=(const KxccFuzzRun &) = delete;

    std::pair<Outcome, std::vector<std::string>> compile(const std::string &text,
                                                         const std::vector<std::string> &args)
    {
        for (const auto &entry : fs::directory_iterator(m_work))
            fs::remove_all(entry.path());
        std::ofstream(m_input, std::ios::binary | std::ios::trunc) << text;
        std::vector<std::string> argv = {KX_TOOLS_DIR "/kxcc"};
        argv.insert(argv.end(), args.begin(), args.end());
        argv.push_back(m_input.string());
        const Outcome out = run(argv, 20, &m_said);
        m_output = read_file(m_said);
        std::vector<std::string> messages;
        std::istringstream lines(m_output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("error ", 0) == 0 || line.rfind("warning ", 0) == 0)
                messages.push_back(line);
        return {out, messages};
    }

    // All that the last compile said, with the details of its messages.
    const std::string &output() const { return m_output; }

    // The folder of the compiles: input.c and what the last compile left beside it.
    const fs::path &folder() const { return m_work; }

    // Whether seed K compiles without a word under the arguments' entry A.
    bool compiles_clean(size_t k, size_t a, const std::string &text,
                        const std::vector<std::string> &args)
    {
        const auto known = m_clean.find({k, a});
        if (known != m_clean.end())
            return known->second;
        const auto [out, messages] = compile(text, args);
        return m_clean[{k, a}] = out.exited && out.code == 0 && messages.empty();
    }

    // Keeps a program that gave the wrong messages; returns "kxcc ARGS FILE" to say it.
    std::string keep(uint64_t run, const std::string &text, const std::vector<std::string> &args)
    {
        const fs::path failures = fs::read_symlink("/proc/self/exe").parent_path() / "fuzz-failures";
        fs::create_directories(failures);
        const fs::path kept = failures / ("kxcc-" + m_axis + "-" + std::to_string(run) + ".c");
        std::ofstream(kept, std::ios::binary) << text;
        std::string command = "kxcc ";
        for (const std::string &arg : args)
            command += arg + " ";
        return command + kept.string();
    }

private:
    std::string m_axis;
    fs::path m_work, m_input, m_said;
    std::string m_output;
    std::map<std::pair<size_t, size_t>, bool> m_clean;
};

// One mistake in a declaration or an expression is one message, at its line, and nothing more:
// programs that kxcc compiles without a word get one to three such mistakes on lines of their
// own (a dimension made 0, negative, too large or no constant; the type word made words that make
// no type together, with a structure, union, enumeration, signed, void or const word among them,
// two storage class or placement words, a name that is no type, or itself twice; the declared
// name twice or another name beside it, alone or before more declarators; in an assignment whose value holds a bracket, a stray character or an operator
// without its left operand before the value, or a misspelt member before a bracket), and each
// compile must say exactly one message at each mutated line (kDeclarationMessagesPerMistake), no
// internal error: every later use of the name, the initialiser, the structure around it and the
// brackets after the mistake stay quiet. KX_FUZZ_RUNS / 4 programs (125 by default), from the
// same seed as the fuzzing above.
constexpr int kDeclarationMessagesPerMistake = 1;

TEST(ToolFuzzDeclarations, EachMistakeInADeclarationIsOneMessageAtItsLine)
{
    // The mistake table's programs are left out: made to give messages, and their mended twins
    // renumber lines (#linenum) or skip them (#ifdef groups), where a mutation's message would
    // not stand at the line it is expected at.
    const std::vector<std::string> seeds = cc_seeds_from(false);
    ASSERT_FALSE(seeds.empty());
    const uint64_t runs = (env_number("KX_FUZZ_RUNS", 500) + 3) / 4;
    Mutator rng(env_number("KX_FUZZ_SEED", 20240601) + std::hash<std::string>{}("declarations"));
    const std::vector<std::vector<std::string>> arguments = {{}, {"--nodebug", "--cpu", "3000"},
                                                             {"--cpu", "z180"}};

    KxccFuzzRun kxcc("declarations");

    int failed = 0;
    uint64_t made = 0;
    for (uint64_t i = 0; made < runs && i < runs * 20 && failed < 5; ++i) {
        const size_t k = rng.below(seeds.size());
        const size_t a = rng.below(arguments.size());
        std::vector<DeclarationSite> sites = declaration_sites(seeds[k]);
        const std::vector<DeclarationSite> structure = structure_sites(seeds[k]);
        if (sites.empty() && structure.empty())
            continue;
        // A seed that says anything with these arguments is left out.
        if (!kxcc.compiles_clean(k, a, seeds[k], arguments[a]))
            continue;
        ++made;
        // One to three sites on lines of their own, made from the last in the text to the first
        // so that the places before them stand.
        // Half of the programs that have a place for a mistake in their structure get one there;
        // one that adds or takes lines is the program's only mistake.
        const size_t wanted = 1 + rng.below(3);
        std::vector<DeclarationSite> chosen;
        if (!structure.empty() && (sites.empty() || rng.below(2) == 0)) {
            chosen.push_back(structure[rng.below(structure.size())]);
            if (chosen[0].moves_lines)
                sites.clear();
        }
        for (size_t tries = 0; tries < 16 && !sites.empty() && chosen.size() < wanted; ++tries) {
            const DeclarationSite &site = sites[rng.below(sites.size())];
            if (std::none_of(chosen.begin(), chosen.end(), [&](const DeclarationSite &c) {
                    return c.line == site.line || c.at == site.at;
                }))
                chosen.push_back(site);
        }
        std::sort(chosen.begin(), chosen.end(),
                  [](const DeclarationSite &x, const DeclarationSite &y) { return x.at > y.at; });
        std::string text = seeds[k];
        std::vector<int> mistake_lines;
        for (const DeclarationSite &site : chosen) {
            const std::string word = text.substr(site.at, site.size);
            text.replace(site.at, site.size, site_mistake(site, word, rng.below(60)));
            mistake_lines.push_back(site.line);
        }
        std::sort(mistake_lines.begin(), mistake_lines.end());

        const auto [out, messages] = kxcc.compile(text, arguments[a]);
        std::vector<int> lines;
        std::string wrong;
        for (const std::string &m : messages) {
            const size_t place = m.find(" input.c:");
            lines.push_back(place == std::string::npos ? 0 : std::atoi(m.c_str() + place + 9));
            if (m.find("nternal") != std::string::npos)
                wrong = m;
        }
        std::sort(lines.begin(), lines.end());
        std::vector<int> allowed;
        for (int line : mistake_lines)
            allowed.insert(allowed.end(), kDeclarationMessagesPerMistake, line);
        if (out.exited && out.code == 1 && wrong.empty() && lines == allowed)
            continue;
        ++failed;
        const std::string command = kxcc.keep(i, text, arguments[a]);
        std::string where, listing;
        for (int line : mistake_lines)
            where += " " + std::to_string(line);
        for (const std::string &m : messages)
            listing += "\n  " + m;
        ADD_FAILURE() << command << ": mistakes in declarations at lines" << where
                      << ", " << kDeclarationMessagesPerMistake << " message at each, gave "
                      << (out.exited ? "status " + std::to_string(out.code) : "a signal") << ":"
                      << listing;
    }
    EXPECT_GE(made, runs) << "too few seeds compile without a word";
}

// ---- a bracket of the wrong kind in a construct ------------------------------------------------

// The brackets of a program's constructs, each with the kinds it may be swapped for: the "(" of
// an if, while, for or switch (any other bracket: "for }k = 0; ...)", "switch )q)"), the "(" of
// a call ("f{p)"), the "[" of a subscript ("buf{k]"), the "{" of an initialiser ("= } 1, 2 };"),
// the "{" of a block at its line's end ("if (p) ["), the "}" of a block alone on its line (a
// function closed by ")"), the ")" of a condition or call and the "]" of a subscript at the
// line's end or before ";" (the other closer); calls and subscripts on indented lines. On lines
// of code only: no comment, string, character constant, preprocessor line, assembly block,
// macro, conditional group or cofunction (the built-ins that name one). Besides, the headers of
// functions and cofunctions at a line's start whose list is empty or begins with a type: the
// list's "(" after the name (any other bracket: "int f[int a)", "int f}int a)"), its
// ")" where the header ends ("]" or "}"), the body's "{" at the header's end ("[") or alone on
// the line after it (any other bracket); a construct's block "{" at its line's end ("[" or "(",
// as a switch's, an if's, a loop's or an else's may be opened).
struct BracketSite {
    size_t at;
    int line;
    std::string kinds;  // the brackets it may become
    bool header = false;  // a bracket of a function's or cofunction's header (or its body's "{")
    bool dimension = false;  // a declaration's dimension's "]"
};

// The header sites of a line at column 0 that is a function's or cofunction's header
// ("int f(int a)", "cofunc int cf(int a) {"): its list's "(" right after the name, its ")" where
// the header ends, its body's "{" at its end. False when the line is no such header.
bool header_sites(std::string_view rest, size_t start, int line, std::vector<BracketSite> &sites)
{
    static const std::set<std::string> kTypeWords = {
        "int",  "char",   "long",  "short", "unsigned", "signed", "float",
        "double", "void", "struct", "union", "enum",    "const"};
    if (rest.empty() || !is_word_char(rest[0]) || rest.find('=') != rest.npos ||
        rest.find("(*") != rest.npos || rest.back() == ';')
        return false;
    const size_t open = rest.find('(');
    if (open == rest.npos || open == 0 || !is_word_char(rest[open - 1]))
        return false;
    size_t close = open + 1;
    for (int depth = 0; close < rest.size(); ++close) {
        if (rest[close] == '(')
            ++depth;
        else if (rest[close] == ')' && depth-- == 0)
            break;
    }
    if (close >= rest.size())
        return false;
    std::string_view after = rest.substr(close + 1);
    while (!after.empty() && after[0] == ' ')
        after.remove_prefix(1);
    if (!after.empty() && after != "{")
        return false;
    size_t w = open + 1;
    while (w < close && rest[w] == ' ')
        ++w;
    size_t e = w;
    while (e < close && is_word_char(rest[e]))
        ++e;
    const std::string first_word(rest.substr(w, e - w));
    const bool typed = w == close || kTypeWords.count(first_word) ||
                       rest.substr(w, 3) == "...";
    if (!typed)
        return true;  // an old-style list: a header, but none of its brackets is drawn
    sites.push_back({start + open, line, "[{)]}", true});
    sites.push_back({start + close, line, "]}", true});
    if (!after.empty())
        sites.push_back({start + rest.size() - 1, line, "[", true});
    return true;
}

// A declaration's dimension closed at `k` ("int v[4];", "static char s[2][8];"): the line is a
// declaration of objects (a type word first, no initialiser, no function) and the dimension a
// number.
bool declaration_dimension_closes_at(std::string_view rest, size_t first, size_t k)
{
    static const std::set<std::string> kDeclarationWords = {
        "int", "char", "long", "short", "unsigned", "signed", "float", "static", "const"};
    size_t e = first;
    while (e < rest.size() && is_word_char(rest[e]))
        ++e;
    if (!kDeclarationWords.count(std::string(rest.substr(first, e - first))) ||
        rest.back() != ';' || rest.find_first_of("=(") != rest.npos)
        return false;
    size_t open = k;
    while (open > first && std::isdigit(static_cast<unsigned char>(rest[open - 1])))
        --open;
    return open < k && open > first && rest[open - 1] == '[';
}

std::vector<BracketSite> bracket_sites(const std::string &text)
{
    static const std::set<std::string> kConstructs = {"if", "while", "for", "switch"};
    static const std::set<std::string> kNotCalls = {"if",     "while",  "for",    "switch",
                                                    "return", "sizeof", "costate", "slice",
                                                    "waitfor", "waitfordone", "asm", "do"};
    std::vector<BracketSite> sites;
    bool in_comment = false, in_asm = false, continued = false, after_header = false;
    int conditionals = 0;
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view row(text.data() + start, end - start);
        const bool was_in_comment = in_comment, was_continued = continued;
        continued = !row.empty() && row.back() == '\\';
        for (size_t k = 0; k + 1 < row.size(); ++k)
            if (row[k] == (in_comment ? '*' : '/') && row[k + 1] == (in_comment ? '/' : '*')) {
                in_comment = !in_comment;
                ++k;
            }
        const size_t first = row.find_first_not_of(" \t\r");
        const std::string_view t = first == row.npos ? std::string_view() : row.substr(first);
        if (t.substr(0, 4) == "#asm")
            in_asm = true;
        if (t.substr(0, 7) == "#endasm")
            in_asm = false;
        if (t.substr(0, 3) == "#if")
            ++conditionals;
        if (t.substr(0, 6) == "#endif" && conditionals > 0)
            --conditionals;
        const bool plain = !was_in_comment && !in_comment && !in_asm && !was_continued &&
                           !continued && conditionals == 0 && !t.empty() && t[0] != '#' &&
                           row.find_first_of("\"'") == row.npos && row.find("//") == row.npos &&
                           row.find("/*") == row.npos && row.find("asm") == row.npos;
        std::string_view rest = row;
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
            rest.remove_suffix(1);
        // A header's body opened alone on the next line.
        const bool was_after_header = after_header;
        after_header = false;
        if (plain && was_after_header && rest == "{") {
            sites.push_back({start, line, "[)]}(", true});
            start = end + 1;
            continue;
        }
        if (plain && first == 0 && header_sites(rest, start, line, sites)) {
            after_header = rest.back() == ')';
            start = end + 1;
            continue;
        }
        if (!plain || row.find("ofunc") != row.npos) {
            start = end + 1;
            continue;
        }
        for (size_t k = 0; k < rest.size(); ++k) {
            const char c = rest[k];
            size_t w = k;
            while (w > 0 && rest[w - 1] == ' ')
                --w;
            size_t b = w;
            while (b > 0 && is_word_char(rest[b - 1]))
                --b;
            const std::string before(rest.substr(b, w - b));
            std::string kinds;
            if (c == '(' && kConstructs.count(before) && b == first) {
                kinds = "{[)]}";
            } else if (c == '(' && w == k && !before.empty() && !kNotCalls.count(before) &&
                       !std::isdigit(static_cast<unsigned char>(before[0])) && first != b &&
                       first > 0) {
                kinds = "{";
            } else if (c == '[' && w == k && !before.empty() && first != b && first > 0 &&
                       rest.find('=') != rest.npos) {
                kinds = "{";
            } else if (c == '{' && k + 1 == rest.size() && k > first &&
                       (rest[w - 1] == ')' || before == "else")) {
                // A construct's block may also be opened by "(" ("switch (q) (", "while (q) (").
                kinds = "[(";
            } else if (c == '}' && k == first && k + 1 == rest.size()) {
                kinds = ")]";
            } else if (c == '{' && w > 0 && rest[w - 1] == '=' && rest.back() == ';' &&
                       rest.find('}', k) != rest.npos) {
                kinds = "}[";
            } else if (c == ']' && declaration_dimension_closes_at(rest, first, k)) {
                kinds = "[)}(";
            }
            if (!kinds.empty())
                sites.push_back({start + k, line, kinds, false, c == ']'});
        }
        start = end + 1;
    }
    return sites;
}

// Each bracket of the wrong kind in a construct is one message, at its line, and nothing more:
// programs that kxcc compiles without a word get one of their construct's brackets swapped for
// one of another kind (bracket_sites; a declaration's dimension's "]" among them), and the compile must say exactly one message, at that
// line, without an internal error. KX_FUZZ_RUNS / 4 programs (125 by default).
TEST(ToolFuzzBrackets, EachBracketOfTheWrongKindIsOneMessageAtItsLine)
{
    const std::vector<std::string> seeds = cc_seeds_from(false);
    ASSERT_FALSE(seeds.empty());
    const uint64_t runs = (env_number("KX_FUZZ_RUNS", 500) + 3) / 4;
    Mutator rng(env_number("KX_FUZZ_SEED", 20240601) + std::hash<std::string>{}("brackets"));
    const std::vector<std::vector<std::string>> arguments = {{}, {"--nodebug", "--cpu", "3000"},
                                                             {"--cpu", "z180"}};
    KxccFuzzRun kxcc("brackets");
    int failed = 0;
    uint64_t made = 0, headers = 0, dimensions = 0;
    for (uint64_t i = 0; made < runs && i < runs * 20 && failed < 5; ++i) {
        const size_t k = rng.below(seeds.size());
        const size_t a = rng.below(arguments.size());
        const std::vector<BracketSite> sites = bracket_sites(seeds[k]);
        if (sites.empty())
            continue;
        // A seed that says anything with these arguments is left out.
        if (!kxcc.compiles_clean(k, a, seeds[k], arguments[a]))
            continue;
        ++made;
        const BracketSite &site = sites[rng.below(sites.size())];
        headers += site.header;
        dimensions += site.dimension;
        std::string text = seeds[k];
        text[site.at] = site.kinds[rng.below(site.kinds.size())];
        const auto [out, messages] = kxcc.compile(text, arguments[a]);
        bool right = out.exited && out.code == 1 && messages.size() == 1;
        for (const std::string &m : messages) {
            const size_t place = m.find(" input.c:");
            if (m.find("nternal") != std::string::npos || place == std::string::npos ||
                std::atoi(m.c_str() + place + 9) != site.line)
                right = false;
        }
        if (right)
            continue;
        ++failed;
        const std::string command = kxcc.keep(i, text, arguments[a]);
        std::string listing;
        for (const std::string &m : messages)
            listing += "\n  " + m;
        ADD_FAILURE() << command << ": a bracket of the wrong kind at line "
                      << site.line << ", one message there, gave "
                      << (out.exited ? "status " + std::to_string(out.code) : "a signal") << ":"
                      << listing;
    }
    std::printf("%llu programs, %llu of them with a header's bracket swapped, %llu with a "
                "dimension's\n",
                static_cast<unsigned long long>(made), static_cast<unsigned long long>(headers),
                static_cast<unsigned long long>(dimensions));
    EXPECT_GE(made, runs) << "too few seeds compile without a word";
}

// ---- one-line "asm" statements and C lines of assembly ---------------------------------------------

// One-line "asm" statements whose text is a C line, and misplaced ones: in an expression, before
// the "}" of their block, at file level, inside a C line, with a C line left open; and top-level
// blocks with C lines that need a function. Each is put on a line of its own or at the end of a
// line, anywhere in a program of tests/data; the compile must end with 0 or 1, without an
// internal error and without a sanitizer report. KX_FUZZ_RUNS / 10 programs (50 by default).
const char *const kAsmLines[] = {
    "asm c return 1;", "asm c return;", "asm c g = 1;", "asm c i = i + 1;", "asm c if (1) return 2;",
    "asm c {", "asm c }", "asm c", "asm c ;", "asm c for (;;) break;", "asm c while (0) { }",
    "asm c here: ;", "asm c goto here;", "asm c { int k; k = 1; }", "asm c static int s;",
    "asm c yield;", "asm c waitfor(1);", "asm c asm c g = 2;", "asm c asm nop", "asm nop }",
    "{ asm nop }", "{ asm c g = 3; }", "(asm nop)", "x = (asm c 1);", "asm c \"open", "asm c 'x",
    "asm c f(", "asm c switch (1) { case 1: break; }", "#asm\nc return 1;\n#endasm",
    "#asm\nc {\n#endasm", "#asm\nc goto out;\nc out: ;\n#endasm", "asm c /* open",
    "asm ld hl, 1 $ c g = 1;", "asm c return sizeof(asm);", "asm c costate { }", "asm c #asm",
    "asm c printf(\"%d\\n\", 1);", "asm c { if (1) { return 3; } }", "asm c int k = 2;",
    "#asm\nc back: ;\nc if (0) goto back;\n#endasm",
    "#asm\nc switch (2) { case 1: case 2: break; default: ; }\nc { static int s2; s2++; }\n#endasm",
    "#asm\nc for (;;) { if (1) break; continue; }\nc do ; while (0);\n#endasm",
    "asm c m = \"\\\"}\";", "asm c c = '\\\"'; m = \"}\";", "asm c c = '}'; }",
};

// Half the Vireon compiles put the program's code in a first xmem origin of a few hundred bytes
// that another follows, every function in xmem code: a block near the first one's end is
// measured before it is placed (and moved whole to the follower when it would not fit).
std::string origin_end_lines(uint64_t size)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "#xcodorg xa 0x30 0xE000 0x%X apply\n#xcodorg xb 0x30 0x%X 0x40000 follows xa\n"
                  "#memmap xmem\n",
                  static_cast<unsigned>(size), static_cast<unsigned>(0xE000 + size));
    return text;
}

TEST(ToolFuzzAsmLines, OneLineAsmAndCLinesEndNormally)
{
    const std::vector<std::string> seeds = cc_seeds();
    ASSERT_FALSE(seeds.empty());
    const uint64_t runs = (env_number("KX_FUZZ_RUNS", 500) + 9) / 10;
    Mutator rng(env_number("KX_FUZZ_SEED", 20240601) + std::hash<std::string>{}("asm lines"));
    const std::vector<std::vector<std::string>> arguments = {{}, {"--nodebug", "--cpu", "3000"},
                                                             {"--cpu", "z180"}};
    KxccFuzzRun kxcc("asm-line");

    int failed = 0;
    for (uint64_t i = 0; i < runs && failed < 5; ++i) {
        std::string text = seeds[rng.below(seeds.size())];
        const std::string form = kAsmLines[rng.below(std::size(kAsmLines))];
        // A line's start or end, chosen among the program's lines.
        std::vector<size_t> ends;
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            ends.push_back(at);
        const size_t end = ends.empty() ? text.size() : ends[rng.below(ends.size())];
        if (rng.below(2) == 0)
            text.insert(end, " " + form);
        else
            text.insert(end, "\n" + form);
        const std::vector<std::string> &args = arguments[rng.below(arguments.size())];
        const bool z180 = std::find(args.begin(), args.end(), "z180") != args.end();
        if (!z180 && rng.below(2) == 0)
            text = origin_end_lines(0x40 + rng.below(0x400)) + text;
        const Outcome out = kxcc.compile(text, args).first;
        const std::string &output = kxcc.output();
        const bool internal = output.find("nternal error") != std::string::npos ||
                              output.find("nternal Error") != std::string::npos;
        if (out.exited && (out.code == 0 || out.code == 1) && !internal)
            continue;
        ++failed;
        ADD_FAILURE() << kxcc.keep(i, text, args) << " with \"" << form << "\" ended "
                      << (out.exited ? "with status " + std::to_string(out.code)
                                     : "by signal " + std::to_string(out.signal))
                      << ":\n" << output.substr(0, 2000);
    }
}

// ---- the fuzzing's statements and declarations as C lines of measured blocks -------------------

// The program with each one-line statement that begins a statement of a body made the C line of
// an "#asm" block of its own ("    x = f(y);" becomes "#asm", "    c x = f(y);", "#endasm"): a
// line whose code closes every bracket it opens, ends in ";" or "}" and follows a line that ended
// a statement or opened a block (";", "{", "}", a label's ":"), in a block of statements (no
// initialiser's or structure's braces, no condition spread over lines), with no comment, no
// "asm", and neither "else" nor a "}" first. A C line is a block of its own: a declaration
// becomes one together with the whole statements after it (up to the next declaration), where
// nothing later in its block names what it declares, and stays C text otherwise. A line that
// "else" follows stays too. Directives, comments, assembly blocks and
// macros stay as they are. Whatever this does to the program, it does to both forms compared.
std::string c_line_form(const std::string &text)
{
    struct Row {
        std::string text;
        bool whole = false;   // a whole statement that begins one
        size_t depth = 0;     // the blocks open before it and after it
        size_t depth_after = 0;
    };
    std::vector<Row> rows;
    std::vector<bool> blocks;  // the braces open: true for a block of statements
    std::string pending;       // the code since the last ";", "{" or "}" outside brackets
    int round = 0;             // the round and square brackets open
    char last = ';';           // the last character of code before this line
    bool in_comment = false, in_asm = false, continued = false;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        Row r{text.substr(start, end - start)};
        const std::string &row = r.text;
        start = end;
        r.depth = blocks.size();
        const size_t first = row.find_first_not_of(" \t\r\n");
        const std::string_view t =
            first == std::string::npos ? std::string_view() : std::string_view(row).substr(first);
        const bool was_continued = continued;
        continued = row.size() >= 2 && row[row.size() - 2] == '\\';
        const auto directive = [&](std::string_view word) {
            return t.substr(0, word.size()) == word &&
                   (t.size() == word.size() || !is_word_char(t[word.size()]));
        };
        if (!in_comment && !was_continued && directive("#endasm")) {
            in_asm = false;
        } else if (in_asm || was_continued || (!in_comment && !t.empty() && t[0] == '#')) {
            in_asm = in_asm || (!was_continued && directive("#asm"));
        } else {
            const bool begins = !in_comment && round == 0 && !blocks.empty() && blocks.back() &&
                                std::string(";{}:").find(last) != std::string::npos;
            // The line's code: brackets, strings and comments followed.
            char quote = 0;
            int line_round = 0, line_curly = 0;
            bool balanced = true, commented = in_comment;
            for (size_t k = 0; k < row.size(); ++k) {
                const char c = row[k];
                const char next = k + 1 < row.size() ? row[k + 1] : '\0';
                if (in_comment) {
                    if (c == '*' && next == '/') {
                        in_comment = false;
                        ++k;
                    }
                    continue;
                }
                if (quote) {
                    if (c == '\\')
                        ++k;
                    else if (c == quote)
                        quote = 0;
                    continue;
                }
                if (c == '/' && next == '/') {
                    commented = true;
                    break;
                }
                if (c == '/' && next == '*') {
                    in_comment = commented = true;
                    ++k;
                    continue;
                }
                if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                    continue;
                last = c;
                if (c == '"' || c == '\'') {
                    quote = c;
                    pending += c;
                    continue;
                }
                if (c == '(' || c == '[') {
                    ++round;
                    ++line_round;
                } else if (c == ')' || c == ']') {
                    --round;
                    balanced = balanced && --line_round >= 0;
                }
                if (round == 0 && c == '{') {
                    // A block of statements, unless it opens an initialiser or members.
                    const bool header = !pending.empty() && pending.back() == ')';
                    const bool members = pending.find("struct") != std::string::npos ||
                                         pending.find("union") != std::string::npos ||
                                         pending.find("enum") != std::string::npos;
                    blocks.push_back(header ||
                                     (pending.find('=') == std::string::npos && !members));
                    pending.clear();
                    ++line_curly;
                } else if (round == 0 && c == '}') {
                    if (!blocks.empty())
                        blocks.pop_back();
                    pending.clear();
                    balanced = balanced && --line_curly >= 0;
                } else if (round == 0 && c == ';') {
                    pending.clear();
                } else {
                    pending += c;
                }
            }
            balanced = balanced && line_round == 0 && line_curly == 0 && quote == 0;
            r.whole = begins && balanced && !commented && !t.empty() &&
                      (last == ';' || last == '}') && t[0] != '}' && t.substr(0, 4) != "else" &&
                      row.find("asm") == std::string::npos;
        }
        r.depth_after = blocks.size();
        rows.push_back(std::move(r));
    }
    // A line that an "else" follows is the branch of its "if".
    for (size_t i = 0; i < rows.size(); ++i) {
        size_t j = i + 1;
        while (j < rows.size() && rows[j].text.find_first_not_of(" \t\r\n") == std::string::npos)
            ++j;
        if (j < rows.size()) {
            const std::string &next = rows[j].text;
            const size_t first = next.find_first_not_of(" \t");
            if (next.compare(first, 4, "else") == 0 &&
                (first + 4 == next.size() || !is_word_char(next[first + 4])))
                rows[i].whole = false;
        }
    }

    static const std::set<std::string> kStatementWords = {
        "return", "goto", "case", "default", "if", "for", "while", "do", "switch", "break",
        "continue", "sizeof", "else", "yield", "waitfor", "abort", "printf"};
    static const std::set<std::string> kDeclarationWords = {
        "struct", "union", "enum", "typedef", "static", "const", "auto", "register", "extern",
        "unsigned", "signed", "int", "char", "long", "short", "float", "double", "void",
        "xmem", "root", "shared", "protected"};
    const auto words_of = [](const std::string &line) {
        std::vector<std::string> words;
        for (size_t k = 0; k < line.size();) {
            if (line[k] == '"' || line[k] == '\'') {
                const char quote = line[k++];
                while (k < line.size() && line[k] != quote)
                    k += line[k] == '\\' ? 2 : 1;
                ++k;
                continue;
            }
            if (!is_word_char(line[k]) || std::isdigit(static_cast<unsigned char>(line[k]))) {
                ++k;
                continue;
            }
            const size_t w = k;
            while (k < line.size() && is_word_char(line[k]))
                ++k;
            words.push_back(line.substr(w, k - w));
        }
        return words;
    };
    // A declaration: a declaration word first, or a name that another name or a "*" follows.
    const auto declares = [&](const std::string &line) {
        const std::vector<std::string> words = words_of(line);
        if (words.empty() || kStatementWords.count(words[0]))
            return false;
        if (kDeclarationWords.count(words[0]))
            return true;
        const size_t at = line.find(words[0]) + words[0].size();
        const size_t next = line.find_first_not_of(" \t", at);
        return next != std::string::npos && (line[next] == '*' || is_word_char(line[next])) &&
               line.find_first_of("=(", at) > line.find(';', at);
    };
    const auto c_line = [](const std::string &row, const std::string &code) {
        const size_t first = row.find_first_not_of(" \t");
        return "#asm\n" + row.substr(0, first) + "c " + code + "\n#endasm\n";
    };
    const auto trimmed = [](const std::string &row) {
        const size_t first = row.find_first_not_of(" \t");
        const size_t stop = row.find_last_not_of(" \t\r\n");
        return row.substr(first, stop + 1 - first);
    };

    std::string out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        if (!r.whole) {
            out += r.text;
            continue;
        }
        if (!declares(r.text)) {
            out += c_line(r.text, trimmed(r.text));
            continue;
        }
        // The whole statements after the declaration, and the rest of its block.
        size_t k = i + 1;
        while (k < rows.size() && rows[k].whole && rows[k].depth == r.depth &&
               !declares(rows[k].text))
            ++k;
        std::set<std::string> later;
        for (size_t j = k; j < rows.size() && rows[j].depth >= r.depth; ++j) {
            for (const std::string &w : words_of(rows[j].text))
                later.insert(w);
            if (rows[j].depth_after < r.depth)
                break;
        }
        bool named_later = false;
        for (const std::string &w : words_of(r.text))
            named_later = named_later || (later.count(w) && !kDeclarationWords.count(w));
        if (named_later) {
            out += r.text;
            continue;
        }
        std::string code = trimmed(r.text);
        for (size_t j = i + 1; j < k; ++j)
            code += " " + trimmed(rows[j].text);
        out += c_line(r.text, code);
        i = k - 1;
    }
    return out;
}

// The processor variants the measured blocks run on (the Z180 has no origins): kxcc's and kxrun's
// arguments.
struct MeasuredVariant {
    const char *name;
    std::vector<std::string> kxcc;
    const char *cpu;
};
const MeasuredVariant kMeasuredVariants[] = {
    {"v2000", {"--cpu", "2000"}, "2000"},
    {"v2000_nodebug", {"--cpu", "2000", "--nodebug"}, "2000"},
    {"v3000", {"--cpu", "3000"}, "3000"},
    {"v3000_nodebug", {"--cpu", "3000", "--nodebug"}, "3000"},
    {"v3000_separate", {"--cpu", "3000", "--separate-id"}, "3000"},
    {"v3000_separate_nodebug", {"--cpu", "3000", "--nodebug", "--separate-id"}, "3000"},
};

// The bytes of xmem code the program's own functions take, from the map of its compile (rows
// "  30:e000   85   moved   .../input.c   22"); 0 without a map.
uint32_t own_xmem_code(const std::string &map)
{
    uint32_t bytes = 0;
    std::istringstream rows(map);
    for (std::string row; std::getline(rows, row);) {
        std::istringstream words(row);
        std::string address, size, name, file;
        if (!(words >> address >> size >> name >> file) || !file.ends_with("input.c") ||
            address.size() != 7 || address[2] != ':')
            continue;
        bytes += static_cast<uint32_t>(std::strtoul(size.c_str(), nullptr, 10));
    }
    return bytes;
}

// Where the program's functions lie against the first origin's end (physical 0x3E000 + `size`):
// whether some begin before it and some end after it (the end fell inside the program's code).
bool code_on_both_sides(const std::string &map, uint32_t size)
{
    bool before = false, after = false;
    std::istringstream rows(map);
    for (std::string row; std::getline(rows, row);) {
        std::istringstream words(row);
        std::string address, bytes, name, file;
        if (!(words >> address >> bytes >> name >> file) || !file.ends_with("input.c") ||
            address.size() != 7 || address[2] != ':')
            continue;
        const unsigned long bank = std::strtoul(address.substr(0, 2).c_str(), nullptr, 16);
        const unsigned long logical = std::strtoul(address.c_str() + 3, nullptr, 16);
        const uint32_t at = static_cast<uint32_t>(bank * 0x1000 + logical);
        const uint32_t bytes_taken = static_cast<uint32_t>(std::strtoul(bytes.c_str(), nullptr, 10));
        before = before || at < 0x3E000 + size;
        after = after || at + bytes_taken > 0x3E000 + size;
    }
    return before && after;
}

// What a run printed and how it ended; the places kxrun names (an undefined opcode's, a run-time
// error's, a breakpoint's) are the code's, which the two forms lay out differently.
std::string run_outcome(const Outcome &out, const std::string &printed)
{
    std::string text = out.exited ? "status " + std::to_string(out.code) + "\n"
                                  : "signal " + std::to_string(out.signal) + "\n";
    std::istringstream rows(printed);
    for (std::string row; std::getline(rows, row);) {
        const size_t at = row.find(" at ");
        if (at != std::string::npos &&
            (row.rfind("undefined opcode", 0) == 0 || row.rfind("breakpoint", 0) == 0 ||
             (row.rfind("exit ", 0) == 0 && row.find("run-time error") != std::string::npos)))
            row.resize(at);
        text += row + "\n";
    }
    return text;
}

// What a compile said, its lines that begin a message ("error input.c:3:7: TEXT", "warning ...",
// "error: TEXT" of a box, "note: ..."), without their details and without the warnings the
// origins themselves earn (they overlap the BIOS's xmem code origin).
std::vector<std::string> compile_said(const std::string &output)
{
    std::vector<std::string> said;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != ' ' && line[0] != '\t' &&
            line.find("collides with origin x") == std::string::npos)
            said.push_back(line);
    return said;
}

// Every function in xmem code, in a first xmem origin of `size` bytes at physical 0x3E000 that
// another follows up to physical 0x7E000 (its logical start kept in the window 0xE000-0xFFFF).
std::string xmem_origins(uint32_t size)
{
    const uint32_t follower = 0x3E000 + size;
    char text[200];
    std::snprintf(text, sizeof text,
                  "#xcodorg xa 0x30 0xE000 0x%X apply\n"
                  "#xcodorg xb 0x%X 0x%X 0x%X follows xa\n#memmap xmem\n",
                  size, (follower >> 12) - 0xE, 0xE000 + (follower & 0xFFF), 0x40000 - size);
    return text;
}

// The plain origin: so large that no block comes within 4 KB of its end, where blocks are
// measured; the same directives, the same warnings.
constexpr uint32_t kPlainOriginSize = 0x30000;

// Every statement and declaration of the fuzzing's programs runs the same as the C line of a
// measured block as in a plain origin: a program of tests/data (three in four among those that
// compile, the rest among the mistake table's), clean or with one of the fuzzing's mistakes (a
// mistake in a declaration or an expression, a one-line "asm" statement or a C line put on a
// line, or bytes mutated), is put in its C line form (c_line_form) twice: under "#memmap xmem"
// alone (the plain origin), and with every function in a first xmem origin that a large one
// follows, whose end is drawn inside the program's own code (from the map of the plain compile),
// so that the blocks before it fit and the one across it moves whole to the follower, every block
// within its last 4 KB measured first. On the six Vireon variants, both compiles must say the
// same messages at the same places with the same status, no internal error; when they compile,
// both images must print the same and end the same on the simulator.
// KX_MEASURED_SEEDS programs from KX_MEASURED_FIRST ("./kx measured N [--first SEED]"); in CI
// the fixed seeds below. A program that differs is kept in fuzz-failures/ (both forms).
constexpr uint64_t kMeasuredFixedFirst = 1, kMeasuredFixedSeeds = 4;

// The test programs' C lines, their text bound checked in every block.
std::vector<std::string> compiling_test_programs()
{
    std::vector<fs::path> paths;
    for (const auto &entry : fs::recursive_directory_iterator(kData))
        if (entry.is_regular_file() && entry.path().extension() == ".c" &&
            entry.path().parent_path().filename() != "mistakes")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> out;
    for (const fs::path &path : paths)
        out.push_back(read_file(path));
    return out;
}

// The bound a block's text gives (asm_line_size_bound: instructions, data and C lines) holds
// for the code the block really takes, over every test program that compiles, its statements
// and declarations as C lines of blocks (c_line_form) in the plain origin, where none is
// placed by it: with KX_CHECK_ASM_BLOCK_BOUNDS the compile makes a block that passes its bound
// an internal error wherever it lies. On the 2000 with debug code and the 3000 with separate
// spaces without (the random runs take every variant: "./kx measured", "./kx randexpr N --wrap
// cline").
TEST(ToolFuzzMeasuredCLines, EveryBlockOfTheTestProgramsStaysWithinItsTextBound)
{
    ::setenv("KX_CHECK_ASM_BLOCK_BOUNDS", "1", 1);
    const std::vector<std::string> programs = compiling_test_programs();
    ASSERT_FALSE(programs.empty());
    KxccFuzzRun kxcc("bounds");
    size_t with_c_lines = 0;
    for (size_t k = 0; k < programs.size(); ++k) {
        const std::string lines = c_line_form(programs[k]);
        bool c_line = false;
        for (size_t at = lines.find("#asm\n"); at != std::string::npos && !c_line;
             at = lines.find("#asm\n", at + 1)) {
            const size_t code = lines.find_first_not_of(" \t", at + 5);
            c_line = code != std::string::npos && lines.compare(code, 2, "c ") == 0;
        }
        with_c_lines += c_line ? 1 : 0;
        const MeasuredVariant &v = kMeasuredVariants[k % 2 == 0 ? 0 : 5];
        (void)kxcc.compile(xmem_origins(kPlainOriginSize) + lines, v.kxcc);
        const std::string &said = kxcc.output();
        EXPECT_EQ(said.find("block miscalculated"), std::string::npos)
            << "test program " << k << " (" << v.name << "):\n" << said;
    }
    // The C line form holds C lines in most programs, or the check proves little.
    EXPECT_GT(with_c_lines * 2, programs.size());
}

TEST(ToolFuzzMeasuredCLines, StatementsRunTheSameInAMeasuredBlockAsInAPlainOrigin)
{
    // Every block's text bound is checked too, in both compiles (the plain one's blocks lie far
    // from any end, where none is placed by it).
    ::setenv("KX_CHECK_ASM_BLOCK_BOUNDS", "1", 1);
    const uint64_t seeds = env_number("KX_MEASURED_SEEDS", kMeasuredFixedSeeds);
    const uint64_t first = env_number("KX_MEASURED_FIRST", kMeasuredFixedFirst);
    std::vector<std::string> compiling, mistakes;
    {
        std::vector<fs::path> paths;
        for (const auto &entry : fs::recursive_directory_iterator(kData))
            if (entry.is_regular_file() && entry.path().extension() == ".c")
                paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const fs::path &path : paths) {
            const bool mistake = path.parent_path().filename() == "mistakes" &&
                                 path.stem().extension() != ".mended";
            (mistake ? mistakes : compiling).push_back(read_file(path));
        }
    }
    ASSERT_FALSE(compiling.empty());
    ASSERT_FALSE(mistakes.empty());
    const std::vector<std::string> all = cc_seeds();
    KxccFuzzRun kxcc("measured");
    const fs::path work = fs::temp_directory_path() / ("kx-measured-" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path image = work / "plain.bin", said = work / "run.said";  // beside kxcc's folder

    struct Tally {
        uint64_t programs = 0, ran = 0, refused = 0, split = 0, wrong = 0;
    };
    std::map<std::string, Tally> tally;
    int failed = 0;
    for (uint64_t seed = first; seed < first + seeds && failed < 5; ++seed) {
        Mutator rng(seed * 0x9E3779B97F4A7C15ull + std::hash<std::string>{}("measured"));
        std::string text = rng.below(4) != 0 ? compiling[rng.below(compiling.size())]
                                             : mistakes[rng.below(mistakes.size())];
        // Half clean; a quarter with a mistake in a declaration or an expression; an eighth
        // with a one-line "asm" statement or C line put on a line; an eighth with bytes mutated.
        const size_t kind = rng.below(8);
        if (kind >= 4 && kind < 6) {
            const std::vector<DeclarationSite> sites = declaration_sites(text);
            if (!sites.empty()) {
                const DeclarationSite &site = sites[rng.below(sites.size())];
                const std::string word = text.substr(site.at, site.size);
                text.replace(site.at, site.size, site_mistake(site, word, rng.below(60)));
            }
        } else if (kind == 6) {
            std::vector<size_t> ends;
            for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
                ends.push_back(at);
            const size_t end = ends.empty() ? text.size() : ends[rng.below(ends.size())];
            const std::string form = kAsmLines[rng.below(std::size(kAsmLines))];
            text.insert(end, (rng.below(2) == 0 ? " " : "\n") + form);
        } else if (kind == 7) {
            text = rng.mutate(text, all);
        }
        const std::string lines = c_line_form(text);
        const std::string plain = xmem_origins(kPlainOriginSize) + lines;
        // One letter per variant in the seed's line: "s" ran alike with the origin's end inside
        // its code, "r" ran alike, "x" refused alike, "W" wrong.
        std::string outcomes;
        for (const MeasuredVariant &v : kMeasuredVariants) {
            Tally &t = tally[v.name];
            ++t.programs;
            const Outcome plain_out = kxcc.compile(plain, v.kxcc).first;
            const std::string plain_said = kxcc.output();
            const std::vector<std::string> plain_messages = compile_said(plain_said);
            const std::string map = read_file(kxcc.folder() / "input.map");
            std::string plain_run;
            if (plain_out.exited && plain_out.code == 0) {
                fs::copy_file(kxcc.folder() / "input.bin", image,
                              fs::copy_options::overwrite_existing);
                const Outcome ran = run({KX_TOOLS_DIR "/kxrun", "--console", "--cpu", v.cpu,
                                         image.string()},
                                        20, &said);
                plain_run = run_outcome(ran, read_file(said));
            }
            // The first origin's end: inside the program's own code, or a little after it.
            const uint32_t code = own_xmem_code(map);
            const uint32_t size =
                0x20 + static_cast<uint32_t>(rng.below(code == 0 ? 0x1000 : code + 0x20));
            const std::string measured = xmem_origins(size) + lines;
            const Outcome measured_out = kxcc.compile(measured, v.kxcc).first;
            const std::string measured_said = kxcc.output();
            const std::vector<std::string> measured_messages = compile_said(measured_said);
            std::string wrong;
            const bool internal = plain_said.find("nternal error") != std::string::npos ||
                                  plain_said.find("nternal Error") != std::string::npos ||
                                  measured_said.find("nternal error") != std::string::npos ||
                                  measured_said.find("nternal Error") != std::string::npos;
            if (internal) {
                wrong = "an internal error";
            } else if (plain_out.exited != measured_out.exited ||
                       plain_out.code != measured_out.code) {
                wrong = "status " + std::to_string(plain_out.code) + " in the plain origin, " +
                        std::to_string(measured_out.code) + " measured";
            } else if (plain_messages != measured_messages) {
                wrong = "other messages";
            } else if (measured_out.exited && measured_out.code == 0) {
                const std::string measured_map = read_file(kxcc.folder() / "input.map");
                const bool split = code_on_both_sides(measured_map, size);
                t.split += split ? 1 : 0;
                const Outcome ran = run({KX_TOOLS_DIR "/kxrun", "--console", "--cpu", v.cpu,
                                         (kxcc.folder() / "input.bin").string()},
                                        20, &said);
                const std::string measured_run = run_outcome(ran, read_file(said));
                if (measured_run == plain_run) {
                    ++t.ran;
                    outcomes += split ? "s" : "r";
                } else {
                    wrong = "measured, it ran otherwise:\n" + measured_run +
                            "in the plain origin:\n" + plain_run;
                }
            } else {
                ++t.refused;
                outcomes += "x";
            }
            if (wrong.empty())
                continue;
            ++t.wrong;
            outcomes += "W";
            ++failed;
            const fs::path failures =
                fs::read_symlink("/proc/self/exe").parent_path() / "fuzz-failures";
            fs::create_directories(failures);
            const std::string stem = "kxcc-measured-" + std::to_string(seed) + "-" + v.name;
            std::ofstream(failures / (stem + ".plain.c"), std::ios::binary) << plain;
            std::ofstream(failures / (stem + ".c"), std::ios::binary) << measured;
            std::string command = "kxcc";
            for (const std::string &arg : v.kxcc)
                command += " " + arg;
            command += " " + (failures / (stem + ".c")).string();
            std::string listing;
            for (const std::string &m : plain_messages)
                listing += "\n  plain:    " + m;
            for (const std::string &m : measured_messages)
                listing += "\n  measured: " + m;
            ADD_FAILURE() << "seed " << seed << " " << v.name << ", first origin 0x" << std::hex
                          << size << std::dec << ": " << wrong << " (" << command << ")" << listing;
        }
        static const char *const kKinds[] = {"clean", "clean", "clean", "clean",
                                             "declaration mistake", "declaration mistake",
                                             "asm line", "mutated bytes"};
        std::printf("seed %llu (%s): %s\n", static_cast<unsigned long long>(seed), kKinds[kind],
                    outcomes.c_str());
        std::fflush(stdout);
    }
    std::string summary = "\nseeds " + std::to_string(first) + " to " +
                          std::to_string(first + seeds - 1) + "\n";
    for (const MeasuredVariant &v : kMeasuredVariants) {
        const Tally &t = tally[v.name];
        char row[200];
        std::snprintf(row, sizeof row,
                      "%-24s %5llu programs, %5llu ran alike (%llu with the origin's end inside "
                      "their code), %5llu refused alike, %3llu wrong\n",
                      v.name, static_cast<unsigned long long>(t.programs),
                      static_cast<unsigned long long>(t.ran),
                      static_cast<unsigned long long>(t.split),
                      static_cast<unsigned long long>(t.refused),
                      static_cast<unsigned long long>(t.wrong));
        summary += row;
    }
    std::fputs(summary.c_str(), stdout);
    // The draw does its work: blocks fit before the first origin's end and move after it.
    uint64_t ran = 0, split = 0;
    for (const auto &[name, t] : tally) {
        ran += t.ran;
        split += t.split;
    }
    if (ran > 0) {
        EXPECT_GT(split, 0u) << "the first origin's end never fell inside a program's code";
    }
    std::error_code ec;
    fs::remove_all(work, ec);
}

// ---- the board ----------------------------------------------------------------------------------

// Mutated images run on one kxboard per instruction set: each is written to physical 0 over the
// link, the CPU reset, the program run and stopped. Every request is answered within the link's
// wait and the registers come back, whatever the program does; at the end a termination request
// ends the board. A board that stops answering keeps the image that did it in fuzz-failures/.
// Bounded: KX_FUZZ_RUNS images (default 300) of at most 4 KB, each wait of the link bounded.
TEST(ToolFuzzBoard, MutatedImagesRunOnTheBoardAndStopOnRequest)
{
    using namespace boardtest;
    const std::vector<std::string> seeds = assembled_programs();
    ASSERT_FALSE(seeds.empty());
    const uint64_t runs = env_number("KX_FUZZ_RUNS", 300);
    Mutator mutator(env_number("KX_FUZZ_SEED", 20240601) + std::hash<std::string>{}("kxboard"));
    const fs::path failures = fs::read_symlink("/proc/self/exe").parent_path() / "fuzz-failures";
    constexpr size_t kImageBytes = 4096, kChunk = 128;

    uint64_t i = 0;
    for (const char *cpu : {"2000", "3000"}) {
        KxboardProcess board({"--phase", "bios", "--no-serial", "--cpu", cpu});
        ASSERT_GT(board.pid, 0);
        const uint16_t port = board.tcp_port();
        ASSERT_NE(port, 0) << board.text;
        auto host = open_tcp_session(port, Ms(20000));
        ASSERT_TRUE(host) << "no session with the board";
        for (const uint64_t end = i + (runs + 1) / 2; i < end; ++i) {
            std::string image = mutator.mutate(seeds[i % seeds.size()], seeds);
            image.resize(kImageBytes, '\xFF'); // the rest of what the last one left: erased flash
            bool answered = true;
            for (size_t at = 0; at < image.size() && answered; at += kChunk) {
                const Bytes data(image.begin() + long(at), image.begin() + long(at + kChunk));
                answered = acked(host->request(kLinkSys, kSysWrite, memory_payload(0, uint32_t(at), kChunk, 0, data)));
            }
            answered = answered && acked(host->request(kLinkDbg, kDbgReset)) &&
                       acked(host->request(kLinkDbg, kDbgRunProgram)) &&
                       acked(host->request(kLinkDbg, kDbgStopProgram));
            const auto regs = answered ? host->request(kLinkDbg, kDbgRegData) : std::nullopt;
            host->others.clear();
            if (acked(regs) && regs->payload.size() == vsim::kRegisterBlockSize)
                continue;
            fs::create_directories(failures);
            const fs::path kept = failures / ("kxboard-" + std::string(cpu) + "-" + std::to_string(i) + ".bin");
            std::ofstream(kept, std::ios::binary) << image;
            FAIL() << "kxboard --cpu " << cpu << " stopped answering on " << kept.string()
                   << " (run from physical 0)";
        }
        EXPECT_EQ(board.signal_and_wait(SIGTERM), 0) << "kxboard --cpu " << cpu;
    }
}

}  // namespace
