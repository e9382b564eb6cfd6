// The mistake table: one row per compiler message, each a real program with one mistake compiled
// through kxcc, beside the same program mended. A row is a pair of files in
// tests/data/mistakes/: NAME.c says in its leading comments every message kxcc must give for it,
// in order ("// says: error 12: text", the line counted in the file itself; "{folder}" in a text
// stands for the folder the row lies in, for a message that names a file there), then the note that
// ends a list trimmed at its maximum ("// note: 10 errors reached; ..."), may restrict its
// processors ("// cpu: 2000 3000") and add options ("// kxcc: --nodebug"); NAME.mended.c must
// compile on the same processors with no message at all, with the same options or with those of
// its own "// kxcc:" lines where it has any (a mistake made in the project a row names is mended
// in another project). A message said in another file than the row's names it before its line
// ("// says: warning defines.kxp:1: text"). The runner compiles every row found in
// the folder on each of its processors and checks the messages, their kinds, lines and count
// exactly; a refused compile leaves no image (nor its hex twin or map) at the output's place,
// a compile with warnings only writes one, and the mended program gives an image.
//
// A row too long to keep as a file (a mistake at line 65,537) is written by the runner itself
// into the test's folder before it is compiled, from its text below; it is checked as any other.
//
// Beside it, the table's coverage: every message of the compiler's message table is said by
// some row, or stands below with the reason no program causes it.
#include "KxccSupport.h"

#include "StringResources.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

const fs::path kRowFolder = fs::path(KX_TEST_DATA) / "mistakes";
const char *const kMendedSuffix = ".mended.c";
const char *const kAllProcessors[] = {"2000", "3000", "z180"};

// One message as a row says it and as kxcc prints it, without its column.
struct Said {
    bool error = true;
    int line = 0;
    std::string text;
    std::string file;  // empty: the row's own file
};

std::string shown(const Said &s)
{
    return std::string(s.error ? "error " : "warning ") + (s.file.empty() ? "" : s.file + ":") +
           std::to_string(s.line) + ": " + s.text;
}

void PrintTo(const Said &s, std::ostream *os) { *os << shown(s); }

std::string shown(const std::vector<Said> &list)
{
    std::string all;
    for (const Said &s : list)
        all += "    " + shown(s) + "\n";
    return all.empty() ? "    (nothing)\n" : all;
}

struct Row {
    std::string name;  // NAME of NAME.c
    fs::path file, mended;
    std::vector<Said> says;
    std::vector<std::string> notes;  // the "note: " lines kxcc prints besides the image's
    std::vector<std::string> cpus;
    std::string options;  // added to kxcc's command line
    std::optional<std::string> mended_options;  // the mended program's own, when it has any
    std::string problem;  // what is wrong with the row's own form, when something is
};

bool starts_with(const std::string &text, const std::string &head)
{
    return text.rfind(head, 0) == 0;
}

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t'))
        text.pop_back();
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// "error 12: text" or "warning 7: text", or "warning FILE:7: text" for another file's line.
std::optional<Said> parse_said(const std::string &text)
{
    static const std::regex form(R"((error|warning) (?:([^ :]+):)?([0-9]+): (.+))");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return std::nullopt;
    return Said{m[1] == "error", std::stoi(m[3]), m[4], m[2]};
}

// The options of a row's "// kxcc:" lines; a project named without a folder is a file of the
// row folder. Empty when it has none.
std::optional<std::string> options_of(const std::string &text, const std::string &base,
                                      std::string &problem)
{
    std::optional<std::string> options;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = trimmed(line);
        if (!starts_with(line, "// kxcc:"))
            continue;
        if (!options)
            options.emplace();
        std::istringstream words(line.substr(8));
        bool project_follows = false;
        for (std::string word; words >> word;) {
            if (project_follows && fs::path(word).is_relative())
                word = "'" + (kRowFolder / word).string() + "'";
            project_follows = word == "--project";
            *options += " " + word;
        }
        if (project_follows)
            problem += base + ":" + std::to_string(number) + ": --project names no file\n";
    }
    return options;
}

// The row NAME.c whose text is `text`, its mended twin beside it.
Row parse_row(const std::string &name, const std::string &text, const fs::path &folder)
{
    Row row;
    const std::string base = name + ".c";
    row.name = name;
    row.file = folder / base;
    row.mended = folder / (name + kMendedSuffix);
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = trimmed(line);
        const std::string where = base + ":" + std::to_string(number) + ": ";
        if (starts_with(line, "// says:")) {
            const std::optional<Said> said = parse_said(trimmed(line.substr(8)));
            if (said)
                row.says.push_back(*said);
            else
                row.problem += where + "a says line is \"// says: error|warning LINE: text\"\n";
        } else if (starts_with(line, "// note:")) {
            row.notes.push_back(trimmed(line.substr(8)));
        } else if (starts_with(line, "// cpu:")) {
            std::istringstream words(line.substr(7));
            for (std::string cpu; words >> cpu;) {
                if (std::find(std::begin(kAllProcessors), std::end(kAllProcessors), cpu) ==
                    std::end(kAllProcessors))
                    row.problem += where + "no processor \"" + cpu + "\" (2000, 3000 or z180)\n";
                else
                    row.cpus.push_back(cpu);
            }
        }
    }
    row.options = options_of(text, base, row.problem).value_or("");
    if (row.cpus.empty())
        row.cpus.assign(std::begin(kAllProcessors), std::end(kAllProcessors));
    if (row.says.empty())
        row.problem += base + ": the row says no message\n";
    return row;
}

Row read_row(const fs::path &file)
{
    const std::string base = file.filename().string();
    Row row = parse_row(base.substr(0, base.size() - 2), read_file(file), file.parent_path());
    if (!fs::exists(row.mended))
        row.problem += base + ": the mended program " + row.mended.filename().string() +
                       " is missing\n";
    else
        row.mended_options = options_of(read_file(row.mended), row.mended.filename().string(),
                                        row.problem);
    return row;
}

// ---- rows written by the runner ----

// `lines` of text, then blank lines up to line `line`, then `rest`.
std::string padded_to_line(const std::string &lines, int line, const std::string &rest)
{
    std::string text = lines;
    for (int at = static_cast<int>(std::count(lines.begin(), lines.end(), '\n')) + 1; at < line;
         ++at)
        text += '\n';
    return text + rest;
}

// A one-line "#pragma nowarn" at line 65,535, where the line count passes 16 bits two lines
// further on: it silences line 65,536 alone, and the warning of line 65,537 is said there.
std::string nowarn_at_line_65535(bool mended)
{
    const std::string head =
        std::string(mended ? "// The warning of line 65,537 is mended; the one of line 65,536 "
                             "stays silenced.\n"
                           : "// says: warning 65537: Type mismatch: incompatible types int* "
                             "and long used in expression.\n") +
        "// A one-line \"#pragma nowarn\" covers the line after it only, at any line number.\n"
        "int *p;\n"
        "long l;\n";
    return padded_to_line(head, 65535,
                          std::string("#pragma nowarn\n"
                                      "void quiet(void) { p = l; }\n") +
                              (mended ? "void loud(void) { p = (int *)l; }\n"
                                      : "void loud(void) { p = l; }\n") +
                              "int main()\n"
                              "{\n"
                              "    quiet();\n"
                              "    loud();\n"
                              "    printf(\"%d\\n\", 0);\n"
                              "    return 0;\n"
                              "}\n");
}

// 160 prototypes of 60 parameters each fill the prototype table at the 133rd (line 134): the compile ends
// there with that one message. With 40 parameters each they fit.
std::string prototypes_past_the_table(bool mended)
{
    std::string parameters;
    for (int i = 0; i < (mended ? 40 : 60); ++i)
        parameters += (i ? ", int a" : "int a") + std::to_string(i);
    std::string text = mended ? "" : "// says: error 134: Too many function prototypes, call "
                                     "Brantel.\n";
    for (int i = 0; i < 160; ++i)
        text += "int f" + std::to_string(i) + "(" + parameters + ");\n";
    return text + "int main()\n{\n    return 0;\n}\n";
}

// 32,768 values for an unsized array, one more than it may hold, 20 a line from line 4: said
// once, at the last value (line 1,642), and the list is read over to its "}". The mended
// list holds 100 values.
std::string unsized_array_past_its_limit(bool mended)
{
    const int count = mended ? 100 : 32768;
    std::string text = mended ? "// The list is short enough.\n"
                              : "// says: error 1642: Too many initializers for an unsized array; "
                                "it cannot have more than 32767 elements.\n";
    text += "// An unsized array takes at most 32,767 values.\nconst char t[] = {\n";
    for (int i = 0; i < count; ++i)
        text += std::to_string(i % 100) + (i + 1 == count ? "\n" : (i + 1) % 20 ? ", " : ",\n");
    return text + "};\n"
                  "int main()\n"
                  "{\n"
                  "    printf(\"%d\\n\", (int)t[99]);\n"
                  "    return 0;\n"
                  "}\n";
}

struct WrittenRow {
    const char *name;
    std::string (*text)(bool mended);
};
constexpr WrittenRow kWrittenRows[] = {
    {"nowarn_line_65535", nowarn_at_line_65535},
    {"prototypes_past_the_table", prototypes_past_the_table},
    {"unsized_array_past_its_limit", unsized_array_past_its_limit},
};

const WrittenRow *written_row(const std::string &name)
{
    for (const WrittenRow &w : kWrittenRows)
        if (name == w.name)
            return &w;
    return nullptr;
}

// Every row of the folder, by name.
const std::vector<Row> &rows()
{
    static const std::vector<Row> all = [] {
        std::vector<Row> found;
        std::error_code ec;
        for (const fs::directory_entry &e : fs::directory_iterator(kRowFolder, ec)) {
            const std::string base = e.path().filename().string();
            const bool mended = base.size() > std::string(kMendedSuffix).size() &&
                                base.ends_with(kMendedSuffix);
            if (e.is_regular_file() && base.ends_with(".c") && !mended)
                found.push_back(read_row(e.path()));
        }
        // A written row's files lie in the test's own folder, where the runner writes them.
        for (const WrittenRow &w : kWrittenRows) {
            found.push_back(parse_row(w.name, w.text(false), fs::path()));
            if (fs::exists(kRowFolder / (std::string(w.name) + ".c")))
                found.back().problem += std::string(w.name) +
                                        ".c: a row the runner writes is kept in the folder too\n";
        }
        std::sort(found.begin(), found.end(),
                  [](const Row &a, const Row &b) { return a.name < b.name; });
        return found;
    }();
    return all;
}

struct RowOnProcessor {
    const Row *row;
    std::string cpu;
};
void PrintTo(const RowOnProcessor &r, std::ostream *os) { *os << r.row->name << " " << r.cpu; }

std::vector<RowOnProcessor> rows_on_processors()
{
    std::vector<RowOnProcessor> all;
    for (const Row &row : rows())
        for (const std::string &cpu : row.cpus)
            all.push_back({&row, cpu});
    return all;
}

// What a compile printed: the messages, the notes but the one of the written image (a trimmed
// list's), and every other line that is not a message's detail (an "error: " of a failed compile).
struct Printed {
    std::vector<Said> messages;
    std::vector<std::string> notes;
    std::vector<std::string> other;
};

Printed printed(const std::string &err, const std::string &own_file)
{
    static const std::regex message(R"((error|warning) ([^:]*):([0-9]+):[0-9]+: (.*))");
    const std::string success(string_resource(7133));  // the note of the written image
    Printed p;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, message))
            p.messages.push_back({m[1] == "error", std::stoi(m[3]), trimmed(m[4]),
                                  m[2] == own_file ? "" : m[2].str()});
        else if (starts_with(line, "note: ") && line != "note: " + success)
            p.notes.push_back(trimmed(line.substr(6)));
        else if (!starts_with(line, "    ") && line != "note: " + success)
            p.other.push_back(line);
    }
    return p;
}

bool operator==(const Said &a, const Said &b)
{
    return a.error == b.error && a.line == b.line && a.text == b.text && a.file == b.file;
}

// The outputs a compile to `image` writes: the image, its hex twin and the map.
std::vector<fs::path> outputs_of(const fs::path &image)
{
    fs::path hex = image, map = image;
    return {image, hex.replace_extension(".hex"), map.replace_extension(".map")};
}

class KxccMistakeTable : public Folder, public ::testing::WithParamInterface<RowOnProcessor> {
protected:
    ToolRun compile(const fs::path &source, const fs::path &image, const Row &row)
    {
        return run(dir, tool("kxcc"), "--cpu " + GetParam().cpu + row.options + " -o '" +
                                          image.string() + "' '" + source.string() + "'");
    }
};

TEST_P(KxccMistakeTable, SaysItsMessagesAndTheMendedProgramCompilesClean)
{
    Row row = *GetParam().row;
    ASSERT_EQ(row.problem, "");
    if (const WrittenRow *w = written_row(row.name)) {
        row.file = dir / row.file;
        row.mended = dir / row.mended;
        write_file(row.file, w->text(false));
        write_file(row.mended, w->text(true));
    }

    for (Said &s : row.says)
        for (std::string *part : {&s.text, &s.file})
            for (std::size_t at; (at = part->find("{folder}")) != std::string::npos;)
                part->replace(at, 8, row.file.parent_path().string());

    const fs::path image = dir / "row.bin";
    const ToolRun refused = compile(row.file, image, row);
    const Printed got = printed(refused.err, row.file.filename().string());
    EXPECT_EQ(got.messages, row.says) << "kxcc said:\n" << shown(got.messages)
                                      << "the row says:\n" << shown(row.says) << refused.err;
    EXPECT_EQ(got.notes, row.notes) << refused.err;
    EXPECT_TRUE(got.other.empty()) << "besides the messages kxcc printed:\n" << refused.err;
    const bool any_error = std::any_of(row.says.begin(), row.says.end(),
                                       [](const Said &s) { return s.error; });
    if (any_error) {
        EXPECT_EQ(refused.status, 1) << refused.err;
        for (const fs::path &output : outputs_of(image))
            EXPECT_FALSE(fs::exists(output)) << output << " written by a refused compile";
    } else {
        EXPECT_EQ(refused.status, 0) << "a compile with warnings only gives its image\n"
                                     << refused.err;
        EXPECT_TRUE(fs::exists(image)) << refused.err;
    }

    const fs::path mended_image = dir / "mended.bin";
    Row mended_row = row;
    if (row.mended_options)
        mended_row.options = *row.mended_options;
    const ToolRun mended = compile(row.mended, mended_image, mended_row);
    const Printed clean = printed(mended.err, row.mended.filename().string());
    EXPECT_TRUE(clean.messages.empty() && clean.notes.empty() && clean.other.empty())
        << row.mended.filename() << " is not clean:\n" << mended.err;
    EXPECT_EQ(mended.status, 0) << mended.err;
    EXPECT_TRUE(fs::exists(mended_image)) << mended.err;
}

INSTANTIATE_TEST_SUITE_P(Rows, KxccMistakeTable, ::testing::ValuesIn(rows_on_processors()),
                         [](const auto &i) { return i.param.row->name + "_" + i.param.cpu; });

// ---- coverage ----------------------------------------------------------------------------------

// The compiler's messages: the ids of the message table the compiler driver, the source input,
// the preprocessor, the parser, the code generator, the inline assembler and the linker (its
// labels, origins and libraries, said by kxcc for a program's mistakes too) report from. A
// message added to these ranges needs a row, or a place in one of the lists below.
struct IdRange {
    uint32_t first, last;
};
constexpr IdRange kCompilerMessageIds[] = {
    {399, 809},   {2001, 2199}, {3000, 3099}, {4006, 4006}, {4018, 4020}, {5000, 5000}, {5016, 5016},
    {5023, 5023}, {7101, 7110}, {7120, 7124}, {7130, 7146}, {7150, 7150}, {7154, 7154},
    {7160, 7160}, {7163, 7167}, {7175, 7176}, {7190, 7193}, {7407, 7408},
    {7460, 7465}, {7530, 7537}, {7580, 7588}, {7594, 7595}, {7598, 7599}, {7705, 7705},
    {7707, 7707}, {7800, 7859}, {7902, 7903}, {7951, 7951},
    // the linker's
    {7200, 7208}, {7210, 7227}, {7263, 7270},
};

// A message no program causes, and why.
struct Unreachable {
    uint32_t id;
    const char *reason;
};

constexpr const char *kInternal =
    "an internal error: the compiler's own consistency check behind the checks that refuse a "
    "program's mistake";
constexpr const char *kNotAMessage =
    "a caption, status line or frame of the IDE and the message list, not a compiler message";
constexpr const char *kInstallation =
    "read from the installation's board and flash information files, not from a program";
constexpr const char *kHostFile =
    "a host file error (the file, the folder or the tool, not the program's text); the text "
    "carries the host's path";
constexpr const char *kBiosOnly =
    "said only while the BIOS or a library is compiled: a program's file is neither";
constexpr const char *kConfigFile =
    "a line of the compiler configuration file \"kxw.cfg\" of the installation, read before "
    "any program";
constexpr const char *kNotInThisBuild =
    "a part of the compiler missing from the build (its seam stands in for it), not a program's "
    "mistake";
constexpr const char *kStatusLine =
    "a status or progress line of the compile's box, not a message of the list";
constexpr const char *kTargetOnly =
    "said while a compiled image is sent to or written into an attached board's flash; kxcc "
    "compiles to a file only";
constexpr const char *kPointerChecksOption =
    "said of kxcc's options (--pointer-checks where the compile cannot make the checks), at "
    "line 1 of any program: a program and its mended twin compiled with the same options say "
    "it alike";

constexpr const char *kInstalledLibrary =
    "a library of the installation's list (\"Lib.dir\"), which kxcc reads from its resources: a "
    "program \"#use\"s a library of that list and adds none to it, and the installation's "
    "libraries open, are whole and list each name in one module";

constexpr Unreachable kNotFromAProgram[] = {
    {577, kInstallation},
    {602, kInternal},
    {603, kInternal},
    {616, "the text of the box that ends a failed compile (kxcc prints it as \"error: \"), not "
          "a message of the list"},
    {620, kInternal}, {621, kInternal}, {622, kInternal}, {623, kInternal}, {624, kInternal},
    {625, kInternal}, {627, kInternal}, {628, kInternal}, {630, kInternal}, {632, kInternal},
    {635, kInternal}, {636, kInternal}, {637, kInternal}, {638, kInternal}, {639, kInternal},
    {640, kInternal}, {641, kInternal}, {643, kInternal}, {644, kInternal}, {647, kInternal},
    {648, kInternal}, {649, kInternal}, {650, kInternal}, {651, kInternal}, {652, kInternal},
    {653, kInternal}, {654, kInternal}, {655, kInternal}, {656, kInternal}, {660, kInternal},
    {661, kInternal}, {665, kInternal}, {666, kInternal}, {667, kInternal}, {668, kInternal},
    {669, kInternal},
    {721, kNotAMessage}, {724, kNotAMessage}, {735, kNotAMessage}, {736, kNotAMessage},
    {737, kNotAMessage}, {739, kNotAMessage}, {743, kNotAMessage}, {809, kNotAMessage},
    {744, "names a start-up symbol of the BIOS (\"__xexit\", \"dkStartup\"), which the BIOS "
          "compiled before every program defines"},
    {747, "the BIOS compiled before every program defines alloc_h"},
    {748, "the BIOS compiled before every program defines bfree"},
    {561, kBiosOnly},
    {782, "no part of the compiler reports it"},
    {2001, kInternal},
    {2029, kBiosOnly},
    {2079, kHostFile},
    {2088, "a \"*/\" is matched only when it closes an open comment: outside one it is read as "
           "'*' and '/', so it is never unmatched"},
    {2091, "the bracket kinds are the ten the matcher knows: no other is ever unmatched"},
    {2093, "every closer the matcher is given (}, ], ), */, #endasm) has its text, so a closer "
           "that meets another opener is said with 2092: no closer is left without one"},
    {2094, kNotAMessage},
    {2136, "a dialog text of the IDE's project definitions"},
    {2138, "a dialog text of the IDE's project definitions"},
    {2143, kInstallation},
    {2149, kHostFile},
    {2150, kHostFile},
    {2185, kInstallation},
    {2186, kInstallation},
    {2187, kInstallation},
    {7105, kInternal}, {7106, kInternal}, {7107, kInternal}, {7108, kInternal},
    {7109, "a cache written with no origin bound: the BIOS compiled before every program binds "
           "one for each kind a program writes (root and xmem code, constants, root variables; "
           "watch code exactly when watch code is restricted, the one setting under which that "
           "cache says it), a program's origin directives only add or bind origins (apply, "
           "resume, batterybacked; a debug or nodebug cache takes code only once bound), and the "
           "Z180 has no origin directives; programs declaring each kind with and without those "
           "options, with bbram, xmem, nodebug code and constants, compiled without it"},
    {7110, "an internal error: xmem code moves on to a follower only between runs of code "
           "kept together, each reserving its room before its first byte, so no byte is ever "
           "written outside a run where the code could have had to move on, nor past the end "
           "of an origin another follows (the tests compile with KX_CHECK_CODE_RUNS=1, and "
           "sweep the first origin's end over every line of the runs whose parts refer to each "
           "other); the jump to the follower always fits, and the follower it reaches is a "
           "fresh origin, never full at its start"},
    {7819, kInternal},
    {7820, kInternal},
    {7829, kBiosOnly},
    {7833, kHostFile},
    {7834, kHostFile},
    {7836, kHostFile},
    {7837, kHostFile},
    {2154, "the libraries every program is compiled with prototype the inlined I/O built-ins, "
           "and a program cannot take a prototype back"},
    {7842, "the runtime library every program is compiled with defines the costatement's type"},
    {7858, kInternal},
    {500, "xdata in a RAM area of its own (the separate-data mode) is never laid out: every "
          "xdata and xstring block is placed in the xmem code space, where running out is "
          "\"Out of xmem code space, use a larger ROM/RAM.\", so the RAM area's bound is "
          "never reached"},
    {4006, "the status line of \"#precompile\", which only the BIOS compile acts on (a "
           "program's \"#precompile\" is refused with a warning of its own)"},
    {5000, kNotAMessage},
    {5016, "the user's Cancel in the compile's status box, not a program"},
    {5023, kHostFile},
    {7120, kConfigFile}, {7121, kConfigFile}, {7122, kConfigFile}, {7123, kConfigFile},
    {7124, kConfigFile},
    {7130, kInstallation},
    {7131, kStatusLine}, {7133, kStatusLine}, {7136, kStatusLine}, {7137, kStatusLine},
    {7138, kStatusLine}, {7139, kStatusLine}, {7140, kStatusLine}, {7141, kStatusLine},
    {7142, kStatusLine}, {7143, kStatusLine}, {7705, kStatusLine}, {7707, kStatusLine},
    {7132, kHostFile}, {7134, kHostFile}, {7135, kHostFile}, {7146, kHostFile},
    {7144, "the host could not give the memory for the image's buffer, not a program's mistake"},
    {7145, kTargetOnly},
    {7150, kNotInThisBuild}, {7154, kNotInThisBuild},
    {7594, kPointerChecksOption}, {7595, kPointerChecksOption},
    {7204, "only a fix-up that asks for a root label (kFixRootOnly) says it, and no part of the "
           "compile queues one: the assembler's operand flags and the code generator's never "
           "carry that bit"},
    {7207, "kept for the one error of a watch expression that names a label no code defines "
           "(the label layer's note_undefined, only while a watch compiles): kxcc compiles "
           "no watch expression, a program's undefined label is 7205 or 7206"},
    {7208, "the label layer's own jump patcher, which stands in only while no code generator "
           "is joined: every compile installs the code generator's (install_compiler_joins), "
           "which writes the bouncer or long form of an xmem target itself"},
    {7263, "a library of the installation's list (\"Lib.dir\", read by kxcc from its resources) "
           "missing, or a library's index file in kxcc's own fresh work folder unreadable: a "
           "program \"#use\"s a library of that list and adds none to it"},
    {7264, kInstalledLibrary}, {7265, kInstalledLibrary},
    {7266, kInstalledLibrary}, {7267, kInstalledLibrary}, {7268, kInstalledLibrary},
    {7270, kInstalledLibrary},
    {7269, kStatusLine},
    {7101, "the space message of the watch code and of the null cache: watch code is made only "
           "for the debugger's watch expressions (kxcc compiles none), and no program's code is "
           "emitted to the null cache, which stands for no origin"},
};

// The summary of a message text (before its BEL pair) as a pattern: each conversion of the
// format stands for what it may print.
std::regex summary_pattern(std::string_view text)
{
    // A row's says line is read without its trailing blanks: so is the summary.
    std::string_view summary = text.substr(0, text.find("\a\a"));
    while (!summary.empty() && summary.back() == ' ')
        summary.remove_suffix(1);
    std::string pattern;
    for (std::size_t i = 0; i < summary.size(); ++i) {
        const char c = summary[i];
        if (c == '%' && i + 1 < summary.size() && summary[i + 1] == '%') {
            pattern += "%";
            ++i;
        } else if (c == '%') {
            std::size_t j = i + 1;
            while (j < summary.size() && std::string_view("-+ #0123456789.*lh").find(summary[j]) !=
                                             std::string_view::npos)
                ++j;
            const char conversion = j < summary.size() ? summary[j] : 's';
            pattern += conversion == 's'   ? R"([\s\S]*)"
                       : conversion == 'c' ? R"([\s\S])"
                       : conversion == 'x' || conversion == 'X' ? "[0-9A-Fa-f]+"
                                                                : " *-?[0-9]+";
            i = j;
        } else if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) {
            pattern += std::string("\\") + c;
        } else {
            pattern += c;
        }
    }
    return std::regex(pattern);
}

// The characters of a message's summary that are no conversion of its format.
std::size_t fixed_characters(std::string_view text)
{
    const std::string_view summary = text.substr(0, text.find("\a\a"));
    std::size_t fixed = 0;
    for (std::size_t i = 0; i < summary.size(); ++i) {
        if (summary[i] != '%') {
            ++fixed;
        } else if (i + 1 < summary.size() && summary[i + 1] == '%') {
            ++fixed;
            ++i;
        } else {
            while (i + 1 < summary.size() &&
                   std::string_view("-+ #0123456789.*lh").find(summary[i + 1]) !=
                       std::string_view::npos)
                ++i;
            ++i;
        }
    }
    return fixed;
}

bool in_compiler_ranges(uint32_t id)
{
    return std::any_of(std::begin(kCompilerMessageIds), std::end(kCompilerMessageIds),
                       [id](const IdRange &r) { return id >= r.first && id <= r.last; });
}

template <typename List>
bool listed(const List &list, uint32_t id)
{
    return std::any_of(std::begin(list), std::end(list),
                       [id](const auto &entry) { return entry.id == id; });
}

TEST(KxccMistakeTableCoverage, EveryCompilerMessageHasARowOrTheReasonNoProgramCausesIt)
{
    // The ranges hold the parser's, the assembler's and the driver's messages.
    for (uint32_t id : {399u, 442u, 756u, 2103u, 3000u, 7800u, 7951u})
        ASSERT_TRUE(in_compiler_ranges(id)) << id;
    std::vector<std::string> said;  // every text some row says
    for (const Row &row : rows())
        for (const Said &s : row.says)
            said.push_back(s.text);
    for (const Row &row : rows())
        said.insert(said.end(), row.notes.begin(), row.notes.end());

    // A text is said for the message of the ranges that matches it most closely, the one with
    // the most fixed characters: "Vector vec undefined" is the vector's message, not also the
    // bare "%s undefined" of another.
    struct Candidate {
        uint32_t id;
        std::regex pattern;
        std::size_t fixed;
    };
    std::vector<Candidate> candidates;
    for (const StringResource *r = string_table_begin(); r != string_table_end(); ++r)
        if (in_compiler_ranges(r->id))
            candidates.push_back({r->id, summary_pattern(r->text), fixed_characters(r->text)});
    std::set<uint32_t> said_ids;
    for (const std::string &s : said) {
        std::size_t closest = 0;
        std::vector<uint32_t> matching;
        for (const Candidate &c : candidates) {
            if (!std::regex_match(s, c.pattern) || c.fixed < closest)
                continue;
            if (c.fixed > closest)
                matching.clear();
            closest = c.fixed;
            matching.push_back(c.id);
        }
        said_ids.insert(matching.begin(), matching.end());
    }

    int with_row = 0, unreachable = 0;
    for (const StringResource *r = string_table_begin(); r != string_table_end(); ++r) {
        if (!in_compiler_ranges(r->id))
            continue;
        const bool has_row = said_ids.count(r->id) != 0;
        const bool not_from_program = listed(kNotFromAProgram, r->id);
        SCOPED_TRACE("message " + std::to_string(r->id) + " \"" +
                     std::string(std::string_view(r->text).substr(
                         0, std::string_view(r->text).find("\a\a"))) +
                     "\"");
        if (has_row) {
            ++with_row;
            EXPECT_FALSE(not_from_program) << "a row says it now: take it out of the list";
        } else {
            EXPECT_TRUE(not_from_program) << "no row says it: add a row in tests/data/mistakes, "
                                             "or the reason no program causes it";
            unreachable += not_from_program;
        }
    }
    // A listed id names a message of the table.
    const auto exists = [](uint32_t id) { return !string_resource(id).empty(); };
    for (const auto &e : kNotFromAProgram)
        EXPECT_TRUE(exists(e.id) && in_compiler_ranges(e.id)) << e.id;
    std::printf("compiler messages: %d with a row, %d no program causes\n", with_row,
                unreachable);
}

// The runner reads what kxcc prints as a row reads it: a says line and its printed twin match,
// a form the runner cannot read is said, not taken as a row that says nothing.
TEST(KxccMistakeTableCoverage, RowFormsAreReadAsWritten)
{
    const std::optional<Said> said = parse_said("warning 7: Wrong type for parameter 1.");
    ASSERT_TRUE(said.has_value());
    EXPECT_FALSE(said->error);
    EXPECT_EQ(said->line, 7);
    EXPECT_FALSE(parse_said("error twelve: text").has_value());
    EXPECT_FALSE(parse_said("note 3: text").has_value());
    const Printed p = printed("error row.c:12:5: Invalid expression.\n    detail line\n"
                              "warning lib.lib:3:1: later\nnote: Object file created successfully\n"
                              "error: Too many or fatal compilation error.\n",
                              "row.c");
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(shown(p.messages[0]), "error 12: Invalid expression.");
    EXPECT_EQ(shown(p.messages[1]), "warning lib.lib:3: later");
    EXPECT_EQ(p.other, std::vector<std::string>{"error: Too many or fatal compilation error."});
    EXPECT_TRUE(p.notes.empty());
    EXPECT_EQ(printed("note: 10 errors reached; further errors suppressed.\n", "row.c").notes,
              std::vector<std::string>{"10 errors reached; further errors suppressed."});
    EXPECT_TRUE(std::regex_match("Wrong type for parameter 12.",
                                 summary_pattern("Wrong type for parameter %d.")));
    EXPECT_TRUE(std::regex_match("x is out of scope/ not declared.",
                                 summary_pattern("%s is out of scope/ not declared.\a\adetail")));
    EXPECT_FALSE(std::regex_match("Missing ')'", summary_pattern("Missing '('")));
    EXPECT_EQ(fixed_characters("Vector %s undefined"), 17u);
    EXPECT_EQ(fixed_characters("%s undefined\a\adetail"), 10u);
    EXPECT_EQ(fixed_characters("100%% at %-4d"), 8u);
}

}  // namespace
