// kxreg on a store that holds a value it cannot read, of any kind: the value is named on the standard
// error and left out of the tree printed and written back, every other value is printed, the
// file stays where it is, and the status says that values were left out.
#include "KxccSupport.h"

#include <string>

namespace {

using namespace kxcc_test;

struct UnreadableCase {
    const char *name;
    char tag;  // the record's type letter
    const char *stood;
};

const UnreadableCase kUnreadable[] = {
    {"twenty_nines", 'I', "99999999999999999999"},
    {"negative_past_the_smallest", 'I', "-2147483649"},
    {"hex", 'I', "0xffffffffffffffffffff"},
    {"empty", 'I', ""},
    {"binary_bad_hex_digit", 'B', "x0g"},
    {"binary_odd_digit_count", 'B', "xabc"},
    {"string_truncated_escape", 'S', "\"ab\\x4\""},
    {"string_no_closing_quote", 'S', "\"ab"},
    {"unknown_type_letter", 'Q', "5"},
};

void PrintTo(const UnreadableCase &c, std::ostream *os) { *os << c.name; }

class KxregUnreadable : public Folder, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(KxregUnreadable, IsNamedLeftOutAndTheRestIsRead)
{
    const std::string stored = "KXREG 1\nK \"Software\"\nI \"a\" 1\n" +
                               std::string(1, GetParam().tag) + " \"Tab Width\" " +
                               std::string(GetParam().stood) +
                               "\nS \"s\" \"kept\"\nK \"Software\" \"Sub\"\nI \"b\" 2\nEND\n";
    const fs::path store = dir / "registry.kxreg";
    write_file(store, stored);
    const ToolRun r = run(dir, tool("kxreg"), "'" + store.string() + "'");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "KXREG 1\nK \"Software\"\nI \"a\" 1\nS \"s\" \"kept\"\n"
                     "K \"Software\" \"Sub\"\nI \"b\" 2\nEND\n");
    EXPECT_NE(r.err.find("\"Tab Width\" in Software holds \"" + std::string(GetParam().stood) +
                         "\""),
              std::string::npos)
        << r.err;
    EXPECT_EQ(read_file(store), stored) << "the file is not changed";
    EXPECT_FALSE(fs::exists(store.string() + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(All, KxregUnreadable, ::testing::ValuesIn(kUnreadable),
                         [](const auto &i) { return std::string(i.param.name); });

// The neighbours: the extremes of the range and a number with leading zeros are read.
TEST_F(Folder, KxregReadsEveryIntegerInRange)
{
    const fs::path store = dir / "registry.kxreg";
    write_file(store, "KXREG 1\nK \"A\"\nI \"lo\" -2147483648\nI \"hi\" 2147483647\n"
                      "I \"z\" 0007\nEND\n");
    const ToolRun r = run(dir, tool("kxreg"), "'" + store.string() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "KXREG 1\nK \"A\"\nI \"lo\" -2147483648\nI \"hi\" 2147483647\nI \"z\" 7\nEND\n");
    EXPECT_EQ(r.err, "");
}

}  // namespace
