// The listing and the map of the programs of tests/data/listing, as kxcc --list writes them: one
// with library calls, parameters and autos of every storage kind, structures, unions, pointers
// and function pointers; one that reaches extended memory. Both files must equal their golden
// copies line by line (made by the product and read by eye once; KX_UPDATE_GOLDEN=1 in the
// environment writes them anew), and every source echo of the listing must be exactly the line
// of the file it names, read here from the program and the staged libraries. Source texts with
// other line ends, long lines and more lines than 16 bits count echo their own lines too.
#include "KxccSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace kxcc_test;

const fs::path kData = fs::path(KX_TEST_DATA) / "listing";
const fs::path kLibraries = fs::path(KX_TOOLS_DIR).parent_path() / "korvex" / "lib";
constexpr std::size_t kEchoWidth = 255;  // characters of a source line a listing shows

// The lines of a text as the compiler reads a program: LF, CR LF and a lone CR each end one.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end;
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    return lines;
}

struct Echo {
    std::string file;
    int line = 0;
    int column = 0;
    std::string text;
};

std::vector<Echo> echoes_of(const std::string &listing)
{
    static const std::regex kEcho(R"(^\[([^()]+)\((\d+):(\d+)\)\]: (.*)$)");
    std::vector<Echo> echoes;
    std::istringstream in(listing);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, kEcho))
            echoes.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), m[4]});
    return echoes;
}

// Every echo shows its named line from its column on (cut at the echo width); the number of
// echoes per file.
std::map<std::string, int> check_echoes(const std::string &listing, const fs::path &program)
{
    std::map<std::string, std::vector<std::string>> sources;
    std::map<std::string, int> counts;
    for (const Echo &e : echoes_of(listing)) {
        ++counts[e.file];
        auto [it, fresh] = sources.try_emplace(e.file);
        if (fresh) {
            const fs::path file = e.file == program.filename().string() ? program : kLibraries / e.file;
            EXPECT_TRUE(fs::is_regular_file(file)) << e.file;
            it->second = lines_of(read_file(file));
        }
        const std::vector<std::string> &lines = it->second;
        const std::string where = e.file + "(" + std::to_string(e.line) + ":" +
                                  std::to_string(e.column) + ")";
        if (e.line < 1 || std::size_t(e.line) > lines.size()) {
            ADD_FAILURE() << where << " names no line of its file";
            continue;
        }
        const std::string &whole = lines[std::size_t(e.line) - 1];
        const std::size_t from = std::min<std::size_t>(std::max(e.column, 1) - 1, whole.size());
        EXPECT_EQ(e.text, whole.substr(from, kEchoWidth)) << where;
    }
    return counts;
}

void compare_with_golden(const std::string &got, const fs::path &golden)
{
    if (std::getenv("KX_UPDATE_GOLDEN")) {
        write_file(golden, got);
        return;
    }
    const std::string expected = read_file(golden);
    EXPECT_EQ(got, expected) << golden.filename() << ": " << first_difference(got, expected);
}

class ListingGolden : public Folder, public ::testing::WithParamInterface<const char *> {};

TEST_P(ListingGolden, ListingAndMapAreTheGoldenOnesAndEveryEchoIsItsLine)
{
    const std::string name = GetParam();
    const fs::path source = dir / (name + ".c");
    fs::copy_file(kData / (name + ".c"), source);
    const ToolRun cc = run(dir, tool("kxcc"), "--list '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const std::string listing = read_file(dir / (name + ".lst"));
    compare_with_golden(listing, kData / (name + ".lst"));
    compare_with_golden(read_file(dir / (name + ".map")), kData / (name + ".map"));

    const std::map<std::string, int> counts = check_echoes(listing, source);
    EXPECT_GT(counts.count(name + ".c") ? counts.at(name + ".c") : 0, 10) << listing;
    EXPECT_GE(counts.size(), 2u) << "library lines are echoed too";
}

INSTANTIATE_TEST_SUITE_P(Programs, ListingGolden, ::testing::Values("locals", "xmemfar", "voids"),
                         [](const auto &i) { return std::string(i.param); });

// ---- code records against the image and the map ---------------------------------------------

// One disassembly line of the listing, or one line of a constant-data dump: its physical
// address and its bytes.
struct CodeRecord {
    uint32_t address = 0;
    std::vector<uint8_t> bytes;
    std::size_t line = 0;  // 0-based line of the listing
    bool data = false;
};

// The address column: "   02d8 " (root) or "02:e000 " (xmem: XPC byte and offset).
std::optional<uint32_t> address_column(const std::string &line)
{
    static const std::regex kColumn(R"(^(?:   |([0-9a-f]{2}):)([0-9a-f]{4}) )");
    std::smatch m;
    if (!std::regex_search(line, m, kColumn))
        return std::nullopt;
    const uint32_t xpc = m[1].matched ? std::stoul(m[1], nullptr, 16) : 0;
    return (xpc * 0x1000 + std::stoul(m[2], nullptr, 16)) & 0xFFFFF;
}

// A code line: the address column, the instruction's bytes as one run of hex digits, the text.
std::optional<CodeRecord> code_record(const std::string &line)
{
    static const std::regex kCode(R"(^.{8}([0-9A-F]+) +\S.*$)");
    std::smatch m;
    const std::optional<uint32_t> at = address_column(line);
    if (!at || !std::regex_match(line, m, kCode) || m[1].length() % 2 != 0)
        return std::nullopt;
    CodeRecord r;
    r.address = *at;
    for (std::size_t i = 0; i < std::size_t(m[1].length()); i += 2)
        r.bytes.push_back(static_cast<uint8_t>(std::stoul(m[1].str().substr(i, 2), nullptr, 16)));
    return r;
}

// A dump line: the address column, then up to 16 cells of "XX " (three blanks for none).
std::optional<CodeRecord> data_record(const std::string &line)
{
    const std::optional<uint32_t> at = address_column(line);
    if (!at)
        return std::nullopt;
    CodeRecord r;
    r.address = *at;
    r.data = true;
    for (std::size_t cell = 8; cell + 3 <= line.size() && cell < 8 + 48; cell += 3) {
        const std::string hex = line.substr(cell, 2);
        if (hex == "  ")
            break;
        r.bytes.push_back(static_cast<uint8_t>(std::stoul(hex, nullptr, 16)));
    }
    return r;
}

// A function of the map: its physical address, size, file and line.
struct MapFunction {
    std::string name;
    uint32_t address = 0;
    uint32_t size = 0;
    std::string file;
    int line = 0;
};

std::vector<MapFunction> map_functions(const std::string &map)
{
    static const std::regex kRow(
        R"(^ (?:   |([0-9a-f]{2}):)([0-9a-f]{4}) +(\d+)   (\S+) +(\S+) +(\d+)$)");
    std::vector<MapFunction> functions;
    std::istringstream in(map);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_match(line, m, kRow))
            continue;
        const uint32_t xpc = m[1].matched ? std::stoul(m[1], nullptr, 16) : 0;
        functions.push_back({m[4],
                             static_cast<uint32_t>((xpc * 0x1000 + std::stoul(m[2], nullptr, 16)) & 0xFFFFF),
                             static_cast<uint32_t>(std::stoul(m[3])), m[5], std::stoi(m[6])});
    }
    return functions;
}

std::vector<std::string> listing_lines(const std::string &listing)
{
    std::vector<std::string> lines;
    std::istringstream in(listing);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class ListingRecords : public Folder, public ::testing::WithParamInterface<const char *> {};

// A program of void functions, "(void)" parameter lists, chars, switches, functions that end
// without "return", xmem functions and library calls. Every code record of the listing shows
// the image's bytes at its address; the code records of each of the program's functions cover
// the function's bytes without a gap (its epilogue too); above a function's first code record
// the listing echoes the function's own line and no earlier one; calls name their targets. The
// map spells a plain char "char" and shows no parameter for "(void)". The program runs as it
// should, on the Vireon 2000, the 3000 and the Z180.
TEST_P(ListingRecords, EveryCodeRecordIsItsImagesBytesAndEveryFunctionIsCodeFromItsOwnLine)
{
    const std::string cpu = std::string("--cpu ") + GetParam() + " ";
    const fs::path source = dir / "voids.c";
    fs::copy_file(kData / "voids.c", source);
    const ToolRun cc = run(dir, tool("kxcc"), cpu + "--list '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const ToolRun program =
        run(dir, tool("kxrun"), cpu + "--console '" + (dir / "voids.bin").string() + "'");
    EXPECT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(program.out, "xycd 4 245 2\n");
    const std::string listing = read_file(dir / "voids.lst");
    const std::string map = read_file(dir / "voids.map");
    const std::string image = read_file(dir / "voids.bin");
    ASSERT_FALSE(image.empty());
    EXPECT_FALSE(fs::exists(dir / "voids.bdl")) << "the download image is not left behind";
    EXPECT_FALSE(fs::exists(dir / "voids.hdl"));
    (void)check_echoes(listing, source);

    const std::vector<std::string> lines = listing_lines(listing);
    std::map<uint32_t, CodeRecord> records;
    bool in_data = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "*** Constant Data ***" || lines[i] == "*** End Constant Data ***") {
            in_data = lines[i] == "*** Constant Data ***";
            continue;
        }
        std::optional<CodeRecord> r = in_data ? data_record(lines[i]) : code_record(lines[i]);
        if (!r || r->bytes.empty())
            continue;
        r->line = i;
        ASSERT_LE(r->address + r->bytes.size(), image.size()) << lines[i];
        for (std::size_t k = 0; k < r->bytes.size(); ++k)
            EXPECT_EQ(uint8_t(image[r->address + k]), r->bytes[k])
                << "byte " << k << " of " << lines[i];
        records.emplace(r->address, *r);
    }
    ASSERT_GT(records.size(), 100u) << listing;

    int checked = 0;
    for (const MapFunction &f : map_functions(map)) {
        if (f.file != "/voids.c")
            continue;
        ++checked;
        uint32_t at = f.address;
        while (at < f.address + f.size) {
            const auto r = records.find(at);
            if (r == records.end()) {
                ADD_FAILURE() << f.name << ": no code record at 0x" << std::hex << at;
                break;
            }
            at += static_cast<uint32_t>(r->second.bytes.size());
        }
        EXPECT_EQ(at, f.address + f.size) << f.name << " ends inside an instruction";
        const auto first = records.find(f.address);
        if (first == records.end())
            continue;
        // The echoes right above the function's first code record: of the program's lines,
        // only the function's own (a library's asm block may end at the same address).
        std::vector<std::string> above;
        for (std::size_t i = first->second.line; i-- > 0 && lines[i].rfind("[", 0) == 0;)
            if (lines[i].rfind("[voids.c(", 0) == 0)
                above.push_back(lines[i]);
        ASSERT_EQ(above.size(), 1u) << f.name << " is echoed once, by its own line";
        EXPECT_EQ(above[0].rfind("[voids.c(" + std::to_string(f.line) + ":1)]: ", 0), 0u)
            << f.name << " at line " << f.line << " is echoed as " << above[0];
    }
    EXPECT_EQ(checked, 6) << map;
    for (const char *call : {"call   count_hit", "call   pick", "call   fill", "call   strlen",
                             "call   printf"})
        EXPECT_NE(listing.find(call), std::string::npos) << call << "\n" << listing;

    EXPECT_EQ(map.find("_____QB"), std::string::npos) << map;
    EXPECT_EQ(map.find("unsigned char"), std::string::npos) << map;
    EXPECT_NE(map.find("char letters[8]"), std::string::npos) << map;
    EXPECT_NE(map.find("char flags"), std::string::npos) << map;
    EXPECT_NE(map.find("char c"), std::string::npos) << map;
}

INSTANTIATE_TEST_SUITE_P(Processors, ListingRecords, ::testing::Values("2000", "3000", "z180"),
                         [](const auto &i) { return std::string("cpu") + i.param; });

class ListingEcho : public Folder {};

// Compiles `text` as prog.c with a listing; the listing ("" when the compile failed).
std::string listing_of(const fs::path &dir, const std::string &text)
{
    write_file(dir / "prog.c", text);
    const ToolRun cc = run(dir, tool("kxcc"), "--list '" + (dir / "prog.c").string() + "'");
    EXPECT_EQ(cc.status, 0) << cc.err;
    return read_file(dir / "prog.lst");
}

// CR-only and mixed line ends, and a line longer than the echo width: each echo is its line.
TEST_F(ListingEcho, EchoesFollowEveryKindOfLineEndAndCutLongLines)
{
    const std::string padding(300, ' ');
    const std::string text = "int total;\rint twice(int v)\r\n{\n    return v + v;\r}\n"
                             "int main()\r{\r\n    total = twice(3);" + padding + "total++;\r"
                             "    return 0;\n}\r";
    const std::string listing = listing_of(dir, text);
    const std::map<std::string, int> counts = check_echoes(listing, dir / "prog.c");
    EXPECT_GE(counts.count("prog.c") ? counts.at("prog.c") : 0, 4) << listing;
    EXPECT_NE(listing.find("]: return v + v;\n"), std::string::npos) << listing;
}

// A program longer than 65,535 lines: the statements far down echo their own text under their
// own line numbers, not those of a line whose number they share in 16 bits.
TEST_F(ListingEcho, EchoesOfAProgramOfMoreThan65535LinesShowTheirOwnText)
{
    std::string text = "int total;\nint main()\n{\n    total = 4;\n";
    text += std::string(70000, '\n');
    text += "    total = 70005;\n    return 0;\n}\nint late(int v)\n{\n    return v;\n}\n";
    const std::string listing = listing_of(dir, text);
    EXPECT_NE(listing.find("[prog.c(70008:1)]: int late(int v)\n"), std::string::npos)
        << "a function's entry far down is named by its own line";
    const std::string map = read_file(dir / "prog.map");
    const std::size_t late = map.find(" late ");
    ASSERT_NE(late, std::string::npos) << map;
    const std::string row = map.substr(late, map.find('\n', late) - late);
    EXPECT_NE(row.find(" 70008"), std::string::npos) << "the map's line: " << row;
    EXPECT_NE(listing.find("]: total = 4;\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("[prog.c(70005:5)]: total = 70005;\n"), std::string::npos)
        << "the line far down is named by its own number";
    EXPECT_NE(listing.find("[prog.c(70006:5)]: return 0;\n"), std::string::npos);
    for (const Echo &e : echoes_of(listing)) {
        if (e.file == "prog.c") {
            EXPECT_FALSE(e.text.empty() && e.column > 1) << "(" << e.line << ":" << e.column << ")";
        }
    }
}

// ---- code that goes on in a follower origin ------------------------------------------------------

// One xmem origin of a layout: its XPC byte, offset and size. The first is applied, each other
// follows the one before it.
struct LayoutOrigin {
    uint8_t xpc;
    uint16_t offset;
    uint32_t size;
    uint32_t physical() const { return (xpc * 0x1000u + offset) & 0xFFFFF; }
};
struct FollowerLayout {
    const char *name;
    std::vector<LayoutOrigin> origins;
};
void PrintTo(const FollowerLayout &l, std::ostream *os) { *os << l.name; }

const FollowerLayout kFollowerLayouts[] = {
    {"OnAnotherPage", {{0x40, 0xE000, 0x100}, {0x58, 0xE000, 0x2000}}},
    {"AtAnotherAddress", {{0x40, 0xE000, 0x100}, {0x48, 0xE400, 0x2000}}},
    {"AtALowerAddress", {{0x58, 0xE000, 0x100}, {0x40, 0xE000, 0x2000}}},
    // Up, then down below the first: the code of one function lies in all three.
    {"UpThenBelowTheFirst", {{0x60, 0xE000, 0x100}, {0x70, 0xE400, 0x100}, {0x50, 0xE000, 0x2000}}},
};

// The Vireon compiles of the follower runs: both processors with and without debug code, and the
// 3000 with separate instruction and data spaces (its xmem code starts higher, its root apart).
struct LayoutVariant {
    const char *name;
    const char *kxcc;
    const char *kxrun;
};
void PrintTo(const LayoutVariant &v, std::ostream *os) { *os << v.name; }
const LayoutVariant kLayoutVariants[] = {
    {"Vireon2000", "--cpu 2000", "--cpu 2000"},
    {"Vireon2000NoDebug", "--cpu 2000 --nodebug", "--cpu 2000"},
    {"Vireon3000", "--cpu 3000", "--cpu 3000"},
    {"Vireon3000NoDebug", "--cpu 3000 --nodebug", "--cpu 3000"},
    {"Vireon3000Separate", "--cpu 3000 --separate-id", "--cpu 3000"},
    {"Vireon3000SeparateNoDebug", "--cpu 3000 --separate-id --nodebug", "--cpu 3000"},
};

// One section of a listing: its header's bounds and the code records under it.
struct ListingSection {
    bool xmem = false;
    uint32_t start = 0, end = 0;
    std::vector<CodeRecord> code;
};

std::vector<ListingSection> listing_sections(const std::vector<std::string> &lines)
{
    std::vector<ListingSection> sections;
    bool in_data = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (line == "*** Begin Root ***" || line == "*** Begin Xmem ***") {
            ListingSection s;
            s.xmem = line == "*** Begin Xmem ***";
            if (i + 2 < lines.size() && lines[i + 1].rfind("Start: 0x", 0) == 0 &&
                lines[i + 2].rfind("End: 0x", 0) == 0) {
                s.start = static_cast<uint32_t>(std::stoul(lines[i + 1].substr(9), nullptr, 16));
                s.end = static_cast<uint32_t>(std::stoul(lines[i + 2].substr(7), nullptr, 16));
            }
            sections.push_back(s);
            continue;
        }
        if (line == "*** Constant Data ***" || line == "*** End Constant Data ***") {
            in_data = line == "*** Constant Data ***";
            continue;
        }
        std::optional<CodeRecord> r = in_data ? std::nullopt : code_record(line);
        if (r && !sections.empty()) {
            r->line = i;
            sections.back().code.push_back(*r);
        }
    }
    return sections;
}

class ListingFollower
    : public Folder,
      public ::testing::WithParamInterface<std::tuple<FollowerLayout, LayoutVariant>> {};

// Every function in xmem code, the first origin far too small for them: the code goes on through
// each follower, also one that lies below the origin before it, so that a function's code lies
// in two or three origins. The listing shows every origin's code, each under a header of its own
// that bounds it, in address order, every record the image's bytes, and no byte between the
// origins; the map gives every function its size, counted over the pieces it lies in, so that
// the sizes add up to the code the listing shows, and the xmem row counts from the first origin.
// The program prints what it computes.
TEST_P(ListingFollower, EveryOriginsCodeIsListedAndEveryFunctionHasItsSize)
{
    const auto &[layout, variant] = GetParam();
    std::string text = "#memmap xmem\n";
    for (std::size_t i = 0; i < layout.origins.size(); ++i) {
        const LayoutOrigin &o = layout.origins[i];
        char line[96];
        std::snprintf(line, sizeof line, "#xcodorg o%zu 0x%X 0x%X 0x%X %s\n", i, o.xpc, o.offset,
                      o.size, i == 0 ? "apply" : ("follows o" + std::to_string(i - 1)).c_str());
        text += line;
    }
    text += "int g;\n";
    constexpr int kFunctions = 8, kStatements = 6;
    int16_t g = 0;
    std::string calls, expected;
    for (int f = 1; f <= kFunctions; ++f) {
        text += "int f" + std::to_string(f) + "(int a)\n{\n";
        for (int k = 0; k < kStatements; ++k) {
            const int m = 3 + (f + k) % 7;
            text += "    g = g * " + std::to_string(m) + " + a;\n";
        }
        text += "    return g ^ " + std::to_string(f) + ";\n}\n";
        calls += "    printf(\"%d\\n\", f" + std::to_string(f) + "(" + std::to_string(f * 11) + "));\n";
        for (int k = 0; k < kStatements; ++k)
            g = static_cast<int16_t>(g * (3 + (f + k) % 7) + f * 11);
        expected += std::to_string(static_cast<int16_t>(g ^ f)) + "\n";
    }
    text += "int main()\n{\n" + calls + "    return 0;\n}\n";
    write_file(dir / "prog.c", text);

    const ToolRun cc = run(dir, tool("kxcc"), std::string(variant.kxcc) + " --list '" +
                                                  (dir / "prog.c").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(cc.err.find("rror"), std::string::npos) << cc.err;
    const ToolRun program = run(dir, tool("kxrun"), std::string(variant.kxrun) + " --console '" +
                                                        (dir / "prog.bin").string() + "'");
    EXPECT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(program.out, expected) << first_difference(program.out, expected);

    const std::string listing = read_file(dir / "prog.lst");
    const std::string image = read_file(dir / "prog.bin");
    const std::vector<ListingSection> sections = listing_sections(listing_lines(listing));
    std::vector<const ListingSection *> xmem;
    for (const ListingSection &s : sections)
        if (s.xmem)
            xmem.push_back(&s);
    ASSERT_EQ(xmem.size(), layout.origins.size()) << "one section per origin:\n" << listing;
    std::set<uint32_t> listed;  // the first byte of every xmem code record
    uint32_t listed_bytes = 0;
    for (std::size_t i = 0; i < xmem.size(); ++i) {
        const ListingSection &s = *xmem[i];
        if (i > 0)
            EXPECT_LT(xmem[i - 1]->start, s.start) << "the sections in address order";
        const auto origin = std::find_if(layout.origins.begin(), layout.origins.end(),
                                         [&](const LayoutOrigin &o) { return o.physical() == s.start; });
        ASSERT_NE(origin, layout.origins.end()) << "a section at 0x" << std::hex << s.start;
        EXPECT_LT(s.start, s.end);
        EXPECT_LE(s.end, origin->physical() + origin->size) << "the section ends in its origin";
        listed_bytes += s.end - s.start;
        ASSERT_FALSE(s.code.empty()) << "the code of the origin at 0x" << std::hex << s.start;
        uint32_t at = s.start;
        for (const CodeRecord &r : s.code) {
            EXPECT_EQ(r.address, at) << "the section's code without a gap: " << r.line;
            ASSERT_LE(r.address + r.bytes.size(), image.size());
            EXPECT_EQ(image.compare(r.address, r.bytes.size(),
                                    std::string(r.bytes.begin(), r.bytes.end())),
                      0)
                << "listing line " << r.line << " is not the image's bytes";
            listed.insert(r.address);
            at = r.address + static_cast<uint32_t>(r.bytes.size());
        }
        EXPECT_EQ(at, s.end) << "the section's code up to its end";
    }

    const std::string map = read_file(dir / "prog.map");
    std::map<std::string, MapFunction> functions;
    uint32_t function_bytes = 0;
    for (const MapFunction &f : map_functions(map)) {
        if (f.address < 0x10000)
            continue;  // root code
        functions[f.name] = f;
        function_bytes += f.size;
    }
    for (int f = 0; f <= kFunctions; ++f) {
        const std::string name = f == 0 ? "main" : "f" + std::to_string(f);
        const auto it = functions.find(name);
        ASSERT_NE(it, functions.end()) << name << " with a size in the map:\n" << map;
        EXPECT_GT(it->second.size, 0u) << name;
        EXPECT_LT(it->second.size, 0x400u) << name;
        EXPECT_EQ(listed.count(it->second.address), 1u) << name << "'s first code is listed";
    }
    EXPECT_EQ(function_bytes, listed_bytes) << "the functions' sizes add up to the listed code";
    char row[64];
    std::snprintf(row, sizeof row, "Xmem Code           %02x:%04x    ", layout.origins[0].xpc,
                  layout.origins[0].offset);
    const std::size_t at = map.find(row);
    ASSERT_NE(at, std::string::npos) << "the xmem row counts from the first origin:\n" << map;
    const uint32_t xmem_bytes = static_cast<uint32_t>(std::stoul(map.substr(at + 31, 6), nullptr, 16));
    EXPECT_GE(xmem_bytes, listed_bytes);
    EXPECT_LE(xmem_bytes, listed_bytes + 1) << "a pad byte at most";
}

INSTANTIATE_TEST_SUITE_P(Processors, ListingFollower,
                         ::testing::Combine(::testing::ValuesIn(kFollowerLayouts),
                                            ::testing::ValuesIn(kLayoutVariants)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// A program whose code stays in the BIOS's xmem origin lists it in one section, as before.
TEST_F(ListingEcho, CodeOfOneOriginIsOneSection)
{
    const std::string listing =
        listing_of(dir, "#memmap xmem\nint g;\nint f(int a) { g = g + a; return g; }\n"
                        "int main() { f(2); return f(3) - 5; }\n");
    const std::vector<ListingSection> sections = listing_sections(listing_lines(listing));
    ASSERT_EQ(sections.size(), 2u) << listing;
    EXPECT_FALSE(sections[0].xmem);
    EXPECT_TRUE(sections[1].xmem);
    EXPECT_FALSE(sections[1].code.empty()) << listing;
}

// ---- the call graph of the map ----------------------------------------------------------------

// The names one level below the first line of `name` in the map's call graph.
std::set<std::string> callees_in_graph(const std::string &map, const std::string &name)
{
    const std::vector<std::string> lines =
        listing_lines(map.substr(map.find("// Function call graph.\n")));
    std::set<std::string> callees;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t depth = lines[i].find_first_not_of(' ');
        if (depth == std::string::npos || lines[i].substr(depth) != name)
            continue;
        for (std::size_t k = i + 1; k < lines.size(); ++k) {
            const std::size_t inner = lines[k].find_first_not_of(' ');
            if (inner == std::string::npos || inner <= depth)
                break;
            if (inner == depth + 3)
                callees.insert(lines[k].substr(inner));
        }
        break;
    }
    return callees;
}

class MapCallGraph : public Folder, public ::testing::WithParamInterface<const char *> {};

// The run-time routines the code generator calls for an operator are callees of the function
// whose code calls them, as the functions the source names are, and only of that function.
TEST_P(MapCallGraph, TheRunTimeRoutinesAFunctionCallsAreItsCallees)
{
    write_file(dir / "prog.c", "int g;\nlong q;\nfloat f;\n"
                               "void work(void) { q = q * g; f = f / 3.0; f = f * f; }\n"
                               "int main(void) { g = 3; q = 5; work(); "
                               "printf(\"%d %ld\\n\", g, q); return 0; }\n");
    const std::string cpu = std::string("--cpu ") + GetParam() + " ";
    const ToolRun cc = run(dir, tool("kxcc"), cpu + "'" + (dir / "prog.c").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const ToolRun program =
        run(dir, tool("kxrun"), cpu + "--console '" + (dir / "prog.bin").string() + "'");
    EXPECT_EQ(program.out, "3 15\n") << program.err;
    const std::string map = read_file(dir / "prog.map");
    const std::set<std::string> work = callees_in_graph(map, "work");
    for (const char *routine : {"G_mul", "F_div", "F_mul"})
        EXPECT_EQ(work.count(routine), 1u) << routine << "\n" << map;
    EXPECT_EQ(callees_in_graph(map, "main").count("work"), 1u) << map;
    EXPECT_EQ(callees_in_graph(map, "main").count("G_mul"), 0u) << map;
}

INSTANTIATE_TEST_SUITE_P(Processors, MapCallGraph, ::testing::Values("2000", "3000", "z180"),
                         [](const auto &i) { return std::string("cpu") + i.param; });

}  // namespace
