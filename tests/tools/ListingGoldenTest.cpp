// The listing and the map of the programs of tests/data/listing, as kxcc --list writes them: one
// with library calls, parameters and autos of every storage kind, structures, unions, pointers
// and function pointers; one that reaches extended memory. Both files must equal their golden
// copies line by line (made by the product and read by eye once; KX_UPDATE_GOLDEN=1 in the
// environment writes them anew), and every source echo of the listing must be exactly the line
// of the file it names, read here from the program and the staged libraries. Source texts with
// other line ends, long lines and more lines than 16 bits count echo their own lines too.
#include "KxccSupport.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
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

INSTANTIATE_TEST_SUITE_P(Programs, ListingGolden, ::testing::Values("locals", "xmemfar"),
                         [](const auto &i) { return std::string(i.param); });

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

}  // namespace
