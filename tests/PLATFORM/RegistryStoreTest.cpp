// The registry store: typed values that survive a new store object, names without case,
// creation order, keys, the file's format, damaged files set aside, merging saves, atomic writes.
#include "RegistryStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void spit(const fs::path &p, const std::string &text)
{
    std::ofstream(p, std::ios::binary) << text;
}

class RegistryStoreTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string file;

    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("kx-registry-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "registry.kxreg").string();
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// ---- typed values survive a new store object -------------------------------------------------

struct ValueCase {
    const char *name;
    std::string value_name;
    RegValue value;
};

RegValue str(std::string t)
{
    RegValue v;
    v.type = RegType::String;
    v.text = std::move(t);
    return v;
}
RegValue num(int32_t n)
{
    RegValue v;
    v.type = RegType::Integer;
    v.integer = n;
    return v;
}
RegValue bin(std::vector<uint8_t> d)
{
    RegValue v;
    v.type = RegType::Binary;
    v.data = std::move(d);
    return v;
}

const ValueCase kValues[] = {
    {"plain_string", "Log File", str("kx.out")},
    {"empty_string", "Project", str("")},
    {"string_with_escapes", "Text", str(std::string("a\"b\\c\nd\te\x7f" "f\0g", 13))},
    {"string_with_high_bytes", "Name", str("caf\xc3\xa9 \xff")},
    {"backslash_path", "Dump File", str("C:\\dump\\x.bin")},
    {"integer", "Columns", num(80)},
    {"negative_integer", "Window State", num(-1)},
    {"smallest_integer", "Min", num(INT32_MIN)},
    {"largest_integer", "Max", num(INT32_MAX)},
    {"system_colour", "Workspace Color", num(static_cast<int32_t>(0x8000000Cu))},
    {"binary", "Font", bin({0, 1, 2, 0xFE, 0xFF})},
    {"empty_binary", "Nothing", bin({})},
    {"empty_value_name", "", str("the key's own value")},
    {"name_with_control_bytes", std::string("a\x01" "b\n\"\\", 6), num(7)},
    {"name_with_blanks", "  spaced  name  ", num(1)},
};

class RegistryValue : public RegistryStoreTest, public ::testing::WithParamInterface<ValueCase> {};

} // namespace

TEST_P(RegistryValue, SurvivesANewStoreObject)
{
    const ValueCase &c = GetParam();
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key("Software\\Test\\Key", true));
        bool ok = false;
        switch (c.value.type) {
        case RegType::String: ok = store.write_string(c.value_name, c.value.text); break;
        case RegType::Integer: ok = store.write_integer(c.value_name, c.value.integer); break;
        case RegType::Binary:
            ok = store.write_binary(c.value_name, c.value.data.data(), c.value.data.size());
            break;
        }
        ASSERT_TRUE(ok) << store.last_error();
        ASSERT_TRUE(store.flush()) << store.last_error();
    }
    RegistryStore again(file);
    EXPECT_FALSE(again.damage().has_value());
    ASSERT_TRUE(again.open_key("Software\\Test\\Key", false));
    EXPECT_EQ(again.value_names(), std::vector<std::string>{c.value_name});
    EXPECT_EQ(again.value_type(c.value_name), c.value.type);
    switch (c.value.type) {
    case RegType::String: EXPECT_EQ(again.read_string(c.value_name), c.value.text); break;
    case RegType::Integer: EXPECT_EQ(again.read_integer(c.value_name), c.value.integer); break;
    case RegType::Binary: EXPECT_EQ(again.read_binary(c.value_name), c.value.data); break;
    }
}

INSTANTIATE_TEST_SUITE_P(All, RegistryValue, ::testing::ValuesIn(kValues),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(RegistryStoreTest, FloatsAreEightByteBinariesAndBoolsIntegers)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key("K", true));
        ASSERT_TRUE(store.write_float("Margin", 0.75));
        ASSERT_TRUE(store.write_float("Negative", -1e300));
        ASSERT_TRUE(store.write_bool("On", true));
        ASSERT_TRUE(store.write_bool("Off", false));
        ASSERT_TRUE(store.flush());
    }
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("K", false));
    EXPECT_EQ(store.value_type("Margin"), RegType::Binary);
    EXPECT_EQ(store.read_binary("Margin")->size(), 8u);
    EXPECT_EQ(store.read_float("Margin"), 0.75);
    EXPECT_EQ(store.read_float("Negative"), -1e300);
    EXPECT_EQ(store.read_integer("On"), 1);
    EXPECT_EQ(store.read_bool("On"), true);
    EXPECT_EQ(store.read_bool("Off"), false);
}

// A value of another type than the read asks for is no value at all.
TEST_F(RegistryStoreTest, ReadsOfAnotherTypeGiveNothing)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("K", true));
    ASSERT_TRUE(store.write_string("Columns", "80"));
    ASSERT_TRUE(store.write_integer("Margin", 1));
    const uint8_t seven[7] = {};
    ASSERT_TRUE(store.write_binary("Short", seven, sizeof seven));
    EXPECT_FALSE(store.read_integer("Columns"));
    EXPECT_FALSE(store.read_bool("Columns"));
    EXPECT_FALSE(store.read_float("Margin"));
    EXPECT_FALSE(store.read_string("Margin"));
    EXPECT_FALSE(store.read_float("Short")) << "a float is exactly 8 bytes";
    EXPECT_FALSE(store.read_string("Missing"));
    EXPECT_TRUE(store.read_binary("Short"));
}

TEST_F(RegistryStoreTest, NamesCompareWithoutCaseAndKeepTheirCase)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("Software\\Debug Windows\\Stdio Window", true));
    ASSERT_TRUE(store.write_integer("Columns", 80));
    ASSERT_TRUE(store.write_integer("Rows", 10));
    ASSERT_TRUE(store.write_integer("COLUMNS", 81)) << "the same value";
    EXPECT_EQ(store.value_names(), (std::vector<std::string>{"Columns", "Rows"}))
        << "a rewrite keeps its place and the name's first case";
    EXPECT_EQ(store.read_integer("columns"), 81);
    store.close_key();
    EXPECT_TRUE(store.key_exists("SOFTWARE\\debug windows\\STDIO WINDOW"));
    ASSERT_TRUE(store.open_key("software\\DEBUG WINDOWS", false));
    EXPECT_EQ(store.key_names(), std::vector<std::string>{"Stdio Window"});
}

TEST_F(RegistryStoreTest, ValuesAndKeysEnumerateInCreationOrder)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key("P", true));
        for (const char *n : {"Zeta", "Alpha", "Mid", ""})
            ASSERT_TRUE(store.write_bool(n, true));
        for (const char *k : {"P\\Window", "P\\Alpha", "P\\Mid"})
            ASSERT_TRUE(store.open_key(k, true));
        ASSERT_TRUE(store.flush());
    }
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("P", false));
    EXPECT_EQ(store.value_names(), (std::vector<std::string>{"Zeta", "Alpha", "Mid", ""}));
    EXPECT_EQ(store.key_names(), (std::vector<std::string>{"Window", "Alpha", "Mid"}));
}

TEST_F(RegistryStoreTest, OpeningWithoutCreatingAMissingKeyChangesNothing)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("A", true));
    EXPECT_FALSE(store.open_key("A\\B", false));
    EXPECT_TRUE(store.has_current_key()) << "the open key stays";
    EXPECT_EQ(store.current_path(), "A");
    EXPECT_FALSE(store.key_exists("A\\B"));
    EXPECT_TRUE(store.open_key("\\A\\\\B\\", true)) << "empty names between separators skip";
    EXPECT_EQ(store.current_path(), "A\\B");
    store.close_key();
    EXPECT_FALSE(store.write_integer("X", 1)) << "no key open";
    EXPECT_FALSE(store.last_error().empty());
}

TEST_F(RegistryStoreTest, DeletesValuesAndWholeKeys)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key("A\\B\\C", true));
        ASSERT_TRUE(store.write_integer("v", 1));
        ASSERT_TRUE(store.open_key("A", true));
        ASSERT_TRUE(store.write_integer("keep", 1));
        ASSERT_TRUE(store.write_integer("drop", 2));
        ASSERT_TRUE(store.flush());
    }
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key("A", false));
        EXPECT_TRUE(store.delete_value("DROP"));
        EXPECT_FALSE(store.delete_value("never there"));
        ASSERT_TRUE(store.open_key("A\\B\\C", false));
        EXPECT_TRUE(store.delete_key("a\\b"));
        EXPECT_FALSE(store.has_current_key()) << "the open key went with it";
        EXPECT_FALSE(store.delete_key("a\\b"));
        EXPECT_FALSE(store.delete_key("")) << "the root stays";
        ASSERT_TRUE(store.flush());
    }
    RegistryStore store(file);
    EXPECT_FALSE(store.key_exists("A\\B"));
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.value_names(), std::vector<std::string>{"keep"});
}

// The file is text in a documented form.
TEST_F(RegistryStoreTest, FileFormat)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("Software\\Empty", true));
    ASSERT_TRUE(store.open_key("Software\\Vals", true));
    ASSERT_TRUE(store.write_string("Name", "a\"b\\c\n"));
    ASSERT_TRUE(store.write_integer("", -5));
    const uint8_t bytes[] = {0x0A, 0xFF};
    ASSERT_TRUE(store.write_binary("Font", bytes, 2));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(slurp(file), "KXREG 1\n"
                           "K \"Software\"\n"
                           "K \"Software\" \"Empty\"\n"
                           "K \"Software\" \"Vals\"\n"
                           "S \"Name\" \"a\\x22b\\x5cc\\x0a\"\n"
                           "I \"\" -5\n"
                           "B \"Font\" x0aff\n"
                           "END\n");
    EXPECT_EQ(store.serialize(), slurp(file));
}

TEST_F(RegistryStoreTest, NothingChangedWritesNothing)
{
    RegistryStore store(file);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(store.open_key("", false)) << "the root always exists";
    EXPECT_FALSE(store.has_changes());
}

TEST_F(RegistryStoreTest, LimitsRefuseWritesAndHugeStoredValuesReadAsMissing)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("K", true));
    EXPECT_FALSE(store.write_string(std::string(kRegMaxValueName + 1, 'n'), "x"));
    EXPECT_FALSE(store.write_string("big", std::string(kRegMaxValueBytes + 1, 'x')));
    EXPECT_FALSE(store.write_binary("big", std::vector<uint8_t>(kRegMaxValueBytes + 1).data(),
                                    kRegMaxValueBytes + 1));
    EXPECT_FALSE(store.open_key(std::string(kRegMaxKeyName + 1, 'k'), true));
    EXPECT_TRUE(store.value_names().empty());
    EXPECT_TRUE(store.write_string(std::string(kRegMaxValueName, 'n'), "x"));

    // A file written by someone else with a string beyond the limit.
    spit(file, "KXREG 1\nK \"K\"\nS \"Huge\" \"" + std::string(kRegMaxValueBytes + 10, 'h') +
                   "\"\nI \"Small\" 3\nEND\n");
    RegistryStore other(file);
    EXPECT_FALSE(other.damage());
    ASSERT_TRUE(other.open_key("K", false));
    EXPECT_TRUE(other.value_exists("Huge"));
    EXPECT_FALSE(other.read_string("Huge"));
    EXPECT_EQ(other.oversized_value("Huge"), kRegMaxValueBytes + 10) << "its reader can say it";
    EXPECT_EQ(other.oversized_value("Small"), std::nullopt);
    EXPECT_EQ(other.oversized_value("Missing"), std::nullopt);
    EXPECT_EQ(other.read_integer("Small"), 3);
}

// ---- damaged files -----------------------------------------------------------------------------

namespace {

struct DamageCase {
    const char *name;
    std::string content;
    // What the store keeps of it (and writes as the new file): empty for a file that is no
    // settings file at all.
    std::string kept;
};

const std::string kGood = "KXREG 1\nK \"A\"\nI \"n\" 5\nEND\n";
const std::string kGoodBody = "KXREG 1\nK \"A\"\nI \"n\" 5\n";

std::string too_deep_key_line()
{
    std::string path = "K";
    for (std::size_t i = 0; i <= kRegMaxKeyDepth; ++i)
        path += " \"k\"";
    return path;
}

// The structure itself is damaged: a line that cannot be placed in the tree. Each holds one
// such line beside the readable "A\n" = 5, which is kept. A value below a key line that cannot
// be read is left out with it (its key is not known).
const DamageCase kDamaged[] = {
    {"text_after_end", kGood + "I \"x\" 1\n", kGood},
    {"value_before_key", "KXREG 1\nI \"v\" 4\nK \"A\"\nI \"n\" 5\nEND\n", kGood},
    {"value_without_its_name", "KXREG 1\nK \"A\"\nI 5\nI \"n\" 5\nEND\n", kGood},
    {"no_blank_after_the_type_letter", "KXREG 1\nK \"A\"\nI\"x\" 5\nI \"n\" 5\nEND\n", kGood},
    {"name_with_a_raw_tab", "KXREG 1\nK \"A\"\nI \"a\tb\" 5\nI \"n\" 5\nEND\n", kGood},
    {"name_with_a_cut_escape", "KXREG 1\nK \"A\"\nI \"a\\x4\" 5\nI \"n\" 5\nEND\n", kGood},
    {"line_without_a_type_letter", "KXREG 1\nK \"A\"\n \"x\" 5\nI \"n\" 5\nEND\n", kGood},
    {"blank_line", "KXREG 1\n\nK \"A\"\nI \"n\" 5\nEND\n", kGood},
    {"open_quote_in_a_key", "KXREG 1\nK \"B\nI \"lost\" 1\nK \"A\"\nI \"n\" 5\nEND\n", kGood},
    {"lone_carriage_return_in_a_key",
     "KXREG 1\nK \"B\"\rI \"x\" 5\nK \"A\"\nI \"n\" 5\nEND\n", kGood},
    {"empty_key_name", "KXREG 1\nK \"\"\nI \"x\" 1\nK \"A\"\nI \"n\" 5\nEND\n", kGood},
    {"key_path_past_the_depth_limit",
     "KXREG 1\n" + too_deep_key_line() + "\nI \"x\" 1\nK \"A\"\nI \"n\" 5\nEND\n", kGood},
    {"empty_file", "", ""},
    {"cut_in_the_header", "KXR", ""},
    {"binary_bytes", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), ""},
    {"other_text", "[Section]\nkey=value\n", ""},
    {"other_version", "KXREG 2\nK \"A\"\nI \"n\" 5\nEND\n", ""},
};

class DamagedFile : public RegistryStoreTest, public ::testing::WithParamInterface<DamageCase> {};

} // namespace

TEST_P(DamagedFile, IsKeptAsideAndTheStoreKeepsWhatCouldBeRead)
{
    const DamageCase &c = GetParam();
    spit(file, c.content);
    RegistryStore store(file);
    ASSERT_TRUE(store.damage().has_value());
    EXPECT_EQ(store.damage()->file, file);
    EXPECT_EQ(store.damage()->kept_as, file + ".damaged");
    EXPECT_FALSE(store.damage()->reason.empty());
    EXPECT_EQ(store.damage()->kept_readable, !c.kept.empty());
    EXPECT_EQ(slurp(file + ".damaged"), c.content) << "kept byte for byte";
    if (c.kept.empty()) {
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(store.open_key("A", false));
    } else {
        EXPECT_EQ(store.serialize(), c.kept);
        EXPECT_EQ(slurp(file), c.kept) << "the readable part is the new file at once";
        // Every store made after it (each reader of the start-up) finds the same, undamaged.
        RegistryStore next(file);
        EXPECT_FALSE(next.damage());
        EXPECT_EQ(next.serialize(), c.kept);
    }

    // Reported once; the next save writes the file and leaves the kept one alone.
    EXPECT_TRUE(store.take_damage().has_value());
    EXPECT_FALSE(store.damage().has_value());
    ASSERT_TRUE(store.open_key("A", true));
    ASSERT_TRUE(store.write_integer("m", 6));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(slurp(file + ".damaged"), c.content);
    RegistryStore again(file);
    EXPECT_FALSE(again.damage());
    ASSERT_TRUE(again.open_key("A", false));
    EXPECT_EQ(again.read_integer("m"), 6);
    EXPECT_EQ(again.read_integer("n"), c.kept.empty() ? std::nullopt : std::optional<int32_t>(5));
}

INSTANTIATE_TEST_SUITE_P(All, DamagedFile, ::testing::ValuesIn(kDamaged),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- a file cut short is read as far as it goes ---------------------------------------------

namespace {

struct CutCase {
    const char *name;
    std::string content;
    // What the store keeps of it and a save writes (the cut record left out).
    std::string kept;
    // The value of key "A" on the cut line, kept unreadable (empty: none is).
    std::string cut_value;
};

// Every way the file can end before its end marker.
const CutCase kCut[] = {
    {"after_a_whole_line", kGoodBody, kGood, ""},
    {"inside_a_number", kGoodBody + "I \"m\" 12", kGood, "m"},
    {"inside_a_string", kGoodBody + "S \"s\" \"half", kGood, "s"},
    {"inside_a_binary_value", kGoodBody + "B \"b\" x0a1", kGood, "b"},
    {"inside_a_value_name", kGoodBody + "I \"m", kGood, ""},
    {"inside_a_key_line", kGoodBody + "K \"B", kGood, ""},
    {"after_a_key_line", kGoodBody + "K \"B\"\n", "KXREG 1\nK \"A\"\nI \"n\" 5\nK \"B\"\nEND\n", ""},
    {"inside_a_string_run_on_over_a_line_break", kGoodBody + "S \"s\" \"one\ntwo", kGood, "s"},
};
void PrintTo(const CutCase &c, std::ostream *os) { *os << c.name; }

class CutFile : public RegistryStoreTest, public ::testing::WithParamInterface<CutCase> {};

} // namespace

// Not set aside: every whole line is used, a record on the cut line is kept unreadable (a number
// cut short would read as a smaller one) and never written back, and the file as it was is kept
// beside it, named as a damaged file's is. The next save writes a whole file.
TEST_P(CutFile, IsReadAsFarAsItGoesAndKeptBesideIt)
{
    const CutCase &c = GetParam();
    spit(file, c.content);
    RegistryStore store(file);
    ASSERT_TRUE(store.damage().has_value());
    EXPECT_TRUE(store.damage()->copied);
    EXPECT_TRUE(store.damage()->kept_readable);
    EXPECT_EQ(store.damage()->kept_as, file + ".damaged");
    EXPECT_NE(store.damage()->reason.find("line "), std::string::npos) << store.damage()->reason;
    EXPECT_EQ(slurp(file + ".damaged"), c.content) << "kept byte for byte";
    EXPECT_EQ(slurp(file), c.content) << "the file itself is not set aside";
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.read_integer("n"), 5);
    if (!c.cut_value.empty()) {
        EXPECT_TRUE(store.unreadable_value(c.cut_value).has_value());
        EXPECT_TRUE(store.unreadable_cut(c.cut_value));
        EXPECT_EQ(store.read_integer(c.cut_value), std::nullopt);
        EXPECT_EQ(store.read_string(c.cut_value), std::nullopt);
        EXPECT_EQ(store.read_binary(c.cut_value), std::nullopt);
    }
    EXPECT_FALSE(store.unreadable_cut("n"));
    EXPECT_EQ(store.serialize(), c.kept);

    // A second store finds the same and names the same copy, not a second one.
    {
        RegistryStore again(file);
        ASSERT_TRUE(again.damage().has_value());
        EXPECT_EQ(again.damage()->kept_as, file + ".damaged");
        EXPECT_FALSE(fs::exists(file + ".damaged.1"));
    }
    ASSERT_TRUE(store.write_integer("w", 1));
    ASSERT_TRUE(store.flush()) << store.last_error();
    RegistryStore saved(file);
    EXPECT_FALSE(saved.damage());
    EXPECT_EQ(slurp(file + ".damaged"), c.content);
    ASSERT_TRUE(saved.open_key("A", false));
    EXPECT_EQ(saved.read_integer("n"), 5);
    EXPECT_EQ(saved.read_integer("w"), 1);
    if (!c.cut_value.empty()) {
        EXPECT_FALSE(saved.value_exists(c.cut_value)) << "a cut value is not written back";
    }
}

INSTANTIATE_TEST_SUITE_P(All, CutFile, ::testing::ValuesIn(kCut),
                         [](const auto &i) { return std::string(i.param.name); });

// Only the end of the end marker missing: nothing of the file is lost, and nothing is said.
TEST_F(RegistryStoreTest, AFileCutInsideItsEndMarkerIsWhole)
{
    for (const char *end : {"END", "EN", "E"}) {
        spit(file, kGoodBody + end);
        RegistryStore store(file);
        EXPECT_FALSE(store.damage()) << end << ": " << store.damage()->reason;
        EXPECT_EQ(store.serialize(), kGood) << end;
        EXPECT_FALSE(fs::exists(file + ".damaged")) << end;
    }
}

// A raw line break inside a string's quotes (a hand's edit): the lines that read as no line of
// their own belong to it. That one value is unreadable, kept and written back as it stood; the
// store is whole and not set aside.
TEST_F(RegistryStoreTest, ARawLineBreakInAStringDamagesThatValueAlone)
{
    const std::string stood = "\"Kept\nDist.\"";
    const std::string content = "KXREG 1\nK \"A\"\nI \"before\" 1\nS \"s\" " + stood +
                                "\nI \"n\" 5\nK \"B\"\nS \"t\" \"two\nline\nbreaks\"\nEND\n";
    spit(file, content);
    RegistryStore store(file);
    EXPECT_FALSE(store.damage()) << store.damage()->reason;
    EXPECT_FALSE(fs::exists(file + ".damaged"));
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.value_names(), (std::vector<std::string>{"before", "s", "n"}));
    EXPECT_EQ(store.unreadable_value("s"), stood);
    EXPECT_EQ(store.unreadable_tag("s"), 'S');
    EXPECT_FALSE(store.unreadable_cut("s"));
    EXPECT_EQ(store.read_string("s"), std::nullopt);
    EXPECT_EQ(store.read_integer("n"), 5);
    ASSERT_TRUE(store.open_key("B", false));
    EXPECT_EQ(store.unreadable_value("t"), "\"two\nline\nbreaks\"");
    EXPECT_EQ(store.serialize(), content) << "written back as it stood";

    // CR LF lines as well: the value holds the break as the file does.
    spit(file, "KXREG 1\r\nK \"A\"\r\nS \"s\" \"a\r\nb\"\r\nI \"n\" 5\r\nEND\r\n");
    RegistryStore crlf(file);
    EXPECT_FALSE(crlf.damage());
    ASSERT_TRUE(crlf.open_key("A", false));
    EXPECT_EQ(crlf.unreadable_value("s"), "\"a\r\nb\"");
    EXPECT_EQ(crlf.read_integer("n"), 5);
}

// ---- a session: one read and one write for many store objects ------------------------------

// Many stores made in a session, each changing a value and flushing, as the savers of the IDE's
// close do: none reads the file, each sees what those before it flushed, the file stays as it was
// until the commit, and the commit writes it once with every change.
TEST_F(RegistryStoreTest, ASessionReadsTheFileOnceAndWritesItOnce)
{
    spit(file, kGood);
    const auto identity = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(file.c_str(), &st), 0);
        return st.st_ino;
    };
    const ino_t before = identity();
    {
        RegistrySession session(file);
        EXPECT_EQ(RegistrySession::open_on(file), &session);
        EXPECT_FALSE(session.store().damage());
        for (int i = 0; i < 13; ++i) {
            RegistryStore saver(file);
            EXPECT_FALSE(saver.damage());
            ASSERT_TRUE(saver.open_key("A", false)) << "the session's tree";
            EXPECT_EQ(saver.read_integer("n"), 5);
            if (i > 0) {
                EXPECT_EQ(saver.read_integer("v" + std::to_string(i - 1)), i - 1)
                    << "what the saver before it flushed";
            }
            ASSERT_TRUE(saver.open_key("Saver\\" + std::to_string(i), true));
            ASSERT_TRUE(saver.write_integer("v" + std::to_string(i), i));
            ASSERT_TRUE(saver.open_key("A", false));
            ASSERT_TRUE(saver.write_integer("v" + std::to_string(i), i));
            ASSERT_TRUE(saver.flush());
            EXPECT_FALSE(saver.has_changes());
        }
        EXPECT_EQ(slurp(file), kGood) << "nothing written before the commit";
        EXPECT_EQ(identity(), before);
        ASSERT_TRUE(session.commit()) << session.store().last_error();
    }
    EXPECT_EQ(RegistrySession::open_on(file), nullptr);
    EXPECT_NE(identity(), before) << "written once";
    forget_last_parsed();
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.read_integer("n"), 5);
    for (int i = 0; i < 13; ++i) {
        ASSERT_TRUE(store.open_key("A", false));
        EXPECT_EQ(store.read_integer("v" + std::to_string(i)), i);
        ASSERT_TRUE(store.open_key("Saver\\" + std::to_string(i), false));
        EXPECT_EQ(store.read_integer("v" + std::to_string(i)), i);
    }
}

// Deletions, keys made and a value written twice in a session reach the file as the stores left
// them; a value another process wrote to the file during the session is kept; a session without
// changes writes nothing.
TEST_F(RegistryStoreTest, ASessionMergesItsChangesWithTheFileAsItThenStands)
{
    spit(file, "KXREG 1\nK \"A\"\nI \"n\" 5\nI \"gone\" 1\nK \"A\" \"Old\"\nI \"x\" 1\nEND\n");
    {
        RegistrySession session(file);
        {
            RegistryStore one(file);
            ASSERT_TRUE(one.open_key("A", false));
            EXPECT_TRUE(one.delete_value("gone"));
            EXPECT_TRUE(one.delete_key("A\\Old"));
            ASSERT_TRUE(one.open_key("A\\New", true));
            ASSERT_TRUE(one.write_string("s", "first"));
            ASSERT_TRUE(one.flush());
        }
        // Another process saves meanwhile.
        spit(file, "KXREG 1\nK \"A\"\nI \"n\" 5\nI \"gone\" 1\nK \"A\" \"Old\"\nI \"x\" 1\n"
                   "K \"Theirs\"\nI \"t\" 7\nEND\n");
        {
            RegistryStore two(file);
            ASSERT_TRUE(two.open_key("A\\New", false));
            EXPECT_EQ(two.read_string("s"), "first");
            ASSERT_TRUE(two.write_string("s", "second"));
            ASSERT_TRUE(two.flush());
        }
        ASSERT_TRUE(session.commit());
    }
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nI \"n\" 5\nK \"A\" \"New\"\nS \"s\" \"second\"\n"
                           "K \"Theirs\"\nI \"t\" 7\nEND\n");

    const std::string written = slurp(file);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    const ino_t inode = st.st_ino;
    {
        RegistrySession session(file);
        RegistryStore reader(file);
        ASSERT_TRUE(reader.open_key("A", false));
        ASSERT_TRUE(session.commit());
    }
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, inode) << "nothing to write";
    EXPECT_EQ(slurp(file), written);
}

// A store made in a session and flushed after it ended (one the session's owner did not wait
// for) merges its changes into the file as it then stands; one never committed writes nothing.
TEST_F(RegistryStoreTest, AStoreOutlivingItsSessionFlushesToTheFile)
{
    spit(file, kGood);
    std::unique_ptr<RegistryStore> late;
    {
        RegistrySession session(file);
        late = std::make_unique<RegistryStore>(file);
        RegistryStore early(file);
        ASSERT_TRUE(early.open_key("A", false));
        ASSERT_TRUE(early.write_integer("early", 1));
        ASSERT_TRUE(early.flush());
    }
    EXPECT_EQ(slurp(file), kGood) << "a session without a commit writes nothing";
    spit(file, "KXREG 1\nK \"A\"\nI \"n\" 6\nEND\n");
    ASSERT_TRUE(late->open_key("A", false));
    ASSERT_TRUE(late->write_integer("late", 2));
    ASSERT_TRUE(late->flush()) << late->last_error();
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nI \"n\" 6\nI \"late\" 2\nEND\n");
}

// The copy a caller keeps of a file as it read it: the first free name, the same bytes named
// again instead of kept twice, never written through a link.
TEST_F(RegistryStoreTest, ACopyKeptAsideTakesAFreeNameAndIsNotMadeTwice)
{
    spit(file, kGood);
    EXPECT_EQ(keep_copy_aside(file, "first", ".as-read"), file + ".as-read");
    EXPECT_EQ(keep_copy_aside(file, "first", ".as-read"), file + ".as-read");
    EXPECT_EQ(keep_copy_aside(file, "second", ".as-read"), file + ".as-read.1");
    EXPECT_EQ(slurp(file + ".as-read"), "first");
    EXPECT_EQ(slurp(file + ".as-read.1"), "second");
    fs::create_directories(dir / "elsewhere");
    spit(dir / "elsewhere" / "notes.txt", "my notes\n");
    fs::create_symlink(dir / "elsewhere" / "notes.txt", file + ".as-read.2");
    EXPECT_EQ(keep_copy_aside(file, "third", ".as-read"), file + ".as-read.3");
    EXPECT_EQ(slurp(dir / "elsewhere" / "notes.txt"), "my notes\n");
    EXPECT_EQ(slurp(file), kGood);
}

// The file damaged by someone else between the load and the save: the save sets it aside and
// puts its changes on what could be read of it.
TEST_F(RegistryStoreTest, ASaveOntoAFileDamagedMeanwhileKeepsWhatCouldBeRead)
{
    spit(file, kGood);
    RegistryStore store(file);
    ASSERT_FALSE(store.damage());
    const std::string damaged = "KXREG 1\nK \"A\"\nI \"n\" 8\nI\"x\" 1\nK \"C\"\nS \"s\" \"t\"\n";
    spit(file, damaged);
    ASSERT_TRUE(store.open_key("B", true));
    ASSERT_TRUE(store.write_integer("b", 2));
    ASSERT_TRUE(store.flush()) << store.last_error();
    ASSERT_TRUE(store.damage());
    EXPECT_TRUE(store.damage()->kept_readable);
    EXPECT_EQ(slurp(file + ".damaged"), damaged);
    EXPECT_EQ(slurp(file),
              "KXREG 1\nK \"A\"\nI \"n\" 8\nK \"C\"\nS \"s\" \"t\"\nK \"B\"\nI \"b\" 2\nEND\n");
}

TEST_F(RegistryStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptOne)
{
    spit(file, "first");
    { RegistryStore store(file); }
    spit(file, "second");
    RegistryStore store(file);
    ASSERT_TRUE(store.damage());
    EXPECT_EQ(store.damage()->kept_as, file + ".damaged.1");
    EXPECT_EQ(slurp(file + ".damaged"), "first");
    EXPECT_EQ(slurp(file + ".damaged.1"), "second");
}

TEST_F(RegistryStoreTest, AGoodFileIsReadWhole)
{
    spit(file, kGood);
    RegistryStore store(file);
    EXPECT_FALSE(store.damage());
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.read_integer("n"), 5);
}

TEST_F(RegistryStoreTest, CrLfLinesReadAsLfAndASaveWritesLf)
{
    spit(file, "KXREG 1\r\nK \"A\"\r\nS \"s\" \"text\"\r\nI \"n\" 5\r\nEND\r\n");
    RegistryStore store(file);
    EXPECT_FALSE(store.damage());
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.read_integer("n"), 5);
    EXPECT_EQ(store.read_string("s"), "text");
    ASSERT_TRUE(store.write_integer("m", 1));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nS \"s\" \"text\"\nI \"n\" 5\nI \"m\" 1\nEND\n");
}

// A key path from a hostile file 20,000 levels deep: reported as damage (the file is set aside,
// so the next start is clean), never a crash.
TEST_F(RegistryStoreTest, AKeyPathFarPastTheDepthLimitIsDamage)
{
    std::string text = "KXREG 1\nK";
    for (int i = 0; i < 20000; ++i)
        text += " \"k\"";
    spit(file, text + "\nI \"n\" 1\nEND\n");
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.damage());
        EXPECT_NE(store.damage()->reason.find("deeper than " + std::to_string(kRegMaxKeyDepth)),
                  std::string::npos)
            << store.damage()->reason;
        EXPECT_EQ(store.damage()->kept_as, file + ".damaged");
    }
    RegistryStore next(file);
    EXPECT_FALSE(next.damage());
}

TEST_F(RegistryStoreTest, KeysAtTheDepthLimitAreWrittenAndReadBackOneLevelMoreIsRefused)
{
    std::string path;
    for (std::size_t i = 0; i < kRegMaxKeyDepth; ++i)
        path += (i ? "\\" : "") + std::string("k") + std::to_string(i % 10);
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key(path, true)) << store.last_error();
        ASSERT_TRUE(store.write_integer("n", 7));
        EXPECT_FALSE(store.open_key(path + "\\one-more", true));
        EXPECT_NE(store.last_error().find("deeper than"), std::string::npos) << store.last_error();
        EXPECT_EQ(store.current_path(), path) << "the refused open changed nothing";
        ASSERT_TRUE(store.flush()) << store.last_error();
    }
    RegistryStore reader(file);
    EXPECT_FALSE(reader.damage());
    ASSERT_TRUE(reader.open_key(path, false));
    EXPECT_EQ(reader.read_integer("n"), 7);
}

// Values and subkeys are found through an index by folded name: deleting from the middle must
// leave every other name finding its own entry, in creation order.
TEST_F(RegistryStoreTest, DeletingFromTheMiddleKeepsEveryOtherNameAndTheOrder)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("K", true));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(store.write_integer("v" + std::to_string(i), i));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(store.open_key("K\\sub" + std::to_string(i), true));
    ASSERT_TRUE(store.open_key("K", false));
    EXPECT_TRUE(store.delete_value("V2"));
    EXPECT_TRUE(store.delete_value("v0"));
    EXPECT_TRUE(store.delete_key("k\\SUB1"));
    ASSERT_TRUE(store.write_integer("V4", 40)) << "a rewrite keeps the place and the case";
    ASSERT_TRUE(store.write_integer("v2", 20)) << "a name deleted before comes back at the end";
    EXPECT_EQ(store.value_names(), (std::vector<std::string>{"v1", "v3", "v4", "v5", "v2"}));
    EXPECT_EQ(store.key_names(), (std::vector<std::string>{"sub0", "sub2", "sub3"}));
    const std::pair<const char *, int> expected[] = {{"v1", 1}, {"V3", 3}, {"v4", 40},
                                                     {"v5", 5}, {"V2", 20}};
    for (const auto &[name, value] : expected)
        EXPECT_EQ(store.read_integer(name), value) << name;
    EXPECT_FALSE(store.value_exists("v0"));
    EXPECT_TRUE(store.key_exists("K\\Sub3"));
    EXPECT_FALSE(store.key_exists("K\\sub1"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"K\"\nI \"v1\" 1\nI \"v3\" 3\nI \"v4\" 40\nI \"v5\" 5\n"
                           "I \"v2\" 20\nK \"K\" \"sub0\"\nK \"K\" \"sub2\"\nK \"K\" \"sub3\"\nEND\n");
}

// ---- what stands at the file's path --------------------------------------------------------------

namespace {

struct NotAFileCase {
    const char *name;
    void (*make)(const std::string &path);
    const char *reason;  // part of the damage report
};

const NotAFileCase kNotAFile[] = {
    {"folder", [](const std::string &p) { fs::create_directory(p); }, "it is a folder"},
    {"fifo", [](const std::string &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "not an ordinary file"},
    {"link_to_dev_zero", [](const std::string &p) { fs::create_symlink("/dev/zero", p); },
     "not an ordinary file"},
};

class NotAFile : public RegistryStoreTest, public ::testing::WithParamInterface<NotAFileCase> {};

} // namespace

// Made at once (no wait for a FIFO's writer, no endless read of a device), reported once by the
// path with what stands there, and nothing there is moved, replaced or written.
TEST_P(NotAFile, IsReportedAndNeverReadNorReplaced)
{
    GetParam().make(file);
    const fs::file_type before = fs::symlink_status(file).type();
    RegistryStore store(file);
    ASSERT_TRUE(store.damage());
    EXPECT_EQ(store.damage()->file, file);
    EXPECT_TRUE(store.damage()->kept_as.empty());
    EXPECT_NE(store.damage()->reason.find(GetParam().reason), std::string::npos)
        << store.damage()->reason;
    ASSERT_TRUE(store.open_key("K", true));
    ASSERT_TRUE(store.write_integer("n", 1));
    EXPECT_FALSE(store.flush());
    EXPECT_NE(store.last_error().find(file), std::string::npos) << store.last_error();
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    EXPECT_FALSE(fs::exists(file + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(All, NotAFile, ::testing::ValuesIn(kNotAFile),
                         [](const auto &i) { return std::string(i.param.name); });

// The store's file is its own: a link or a hard link at its name (a settings file kept
// elsewhere and linked in, a name swapped to another file) or at its lock file's name is never
// written through. The values are read where the name leads; the save puts a file of the
// store's own at the name, and every other file keeps every byte.
struct StorePlaceCase {
    const char *name;
    void (*make)(const fs::path &dir, const std::string &file);
    int n_before;  // the value the store reads before the save (0: none)
};
const StorePlaceCase kStorePlaces[] = {
    {"link_to_a_settings_file_elsewhere",
     [](const fs::path &, const std::string &file) {
         fs::create_symlink(fs::path("kept") / "real.kxreg", file);
     },
     5},
    {"hard_link_of_a_settings_file_elsewhere",
     [](const fs::path &dir, const std::string &file) {
         fs::create_hard_link(dir / "kept" / "real.kxreg", file);
     },
     5},
    {"link_at_the_lock_to_a_file_elsewhere",
     [](const fs::path &dir, const std::string &file) {
         fs::create_symlink(dir / "kept" / "notes.txt", file + ".lock");
     },
     0},
    {"dangling_link_at_the_lock",
     [](const fs::path &dir, const std::string &file) {
         fs::create_symlink(dir / "kept" / "made.txt", file + ".lock");
     },
     0},
    {"hard_link_at_the_lock",
     [](const fs::path &dir, const std::string &file) {
         fs::create_hard_link(dir / "kept" / "notes.txt", file + ".lock");
     },
     0},
};
class StorePlace : public RegistryStoreTest, public ::testing::WithParamInterface<StorePlaceCase> {
protected:
    // Every entry below the test's folder but the store's own names: a file by its bytes, a
    // link by where it leads.
    std::map<std::string, std::string> Others() const
    {
        std::map<std::string, std::string> out;
        for (const auto &e : fs::recursive_directory_iterator(dir)) {
            const std::string name = e.path().string();
            if (name == file || name == file + ".lock")
                continue;
            out[name] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string()
                        : e.is_regular_file() ? "=" + slurp(e.path())
                                              : "kind";
        }
        return out;
    }
};
TEST_P(StorePlace, TheSaveChangesNoOtherFile)
{
    const StorePlaceCase &c = GetParam();
    fs::create_directories(dir / "kept");
    spit(dir / "kept" / "real.kxreg", kGood);
    spit(dir / "kept" / "notes.txt", "my notes\n");
    c.make(dir, file);
    const auto before = Others();
    {
        RegistryStore store(file);
        EXPECT_FALSE(store.damage());
        ASSERT_TRUE(store.open_key("A", true));
        EXPECT_EQ(store.read_integer("n").value_or(0), c.n_before);
        ASSERT_TRUE(store.write_integer("n", 6));
        ASSERT_TRUE(store.flush()) << store.last_error();
    }
    EXPECT_EQ(Others(), before);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(fs::hard_link_count(file), 1u);
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nI \"n\" 6\nEND\n");
    EXPECT_FALSE(fs::exists(dir / "kept" / "made.txt"));
}
INSTANTIATE_TEST_SUITE_P(All, StorePlace, ::testing::ValuesIn(kStorePlaces),
                         [](const auto &i) { return std::string(i.param.name); });

// A store linked to a file of the user's that is no settings file, kept elsewhere: the link
// itself is set aside (and still points where it did), the user's file keeps every byte through
// the load and the save, and the save writes a new settings file in the link's place.
struct LinkedStoreCase {
    const char *name;
    const char *notes_name;  // in "elsewhere"
    const char *notes;
    bool relative;           // the link names its target relative to its own folder
    bool chained;            // through a second link
};

const LinkedStoreCase kLinkedStores[] = {
    {"to_a_users_notes", "notes.txt", "my notes\nline two\n", false, false},
    {"relative_link", "notes.txt", "my notes\n", true, false},
    {"through_a_chain_of_links", "notes.txt", "my notes\n", false, true},
    {"to_a_name_that_is_not_utf8", "n\xff\xfe.txt", "bytes\n", false, false},
    {"to_an_empty_file", "empty", "", false, false},
};

class LinkedStore : public RegistryStoreTest,
                    public ::testing::WithParamInterface<LinkedStoreCase> {};

TEST_P(LinkedStore, SetsAsideTheLinkAndNeverTouchesItsTarget)
{
    const LinkedStoreCase &c = GetParam();
    fs::create_directories(dir / "elsewhere");
    const fs::path notes = dir / "elsewhere" / c.notes_name;
    spit(notes, c.notes);
    const fs::path target = c.relative ? fs::path("elsewhere") / c.notes_name : notes;
    fs::path link_target = target;
    if (c.chained) {
        fs::create_symlink(target, dir / "elsewhere" / "middle");
        link_target = dir / "elsewhere" / "middle";
    }
    fs::create_symlink(link_target, file);
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.damage());
        EXPECT_EQ(store.damage()->kept_as, file + ".damaged");
        EXPECT_TRUE(fs::is_symlink(file + ".damaged"));
        EXPECT_EQ(fs::read_symlink(file + ".damaged"), link_target);
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
        EXPECT_EQ(slurp(notes), c.notes);
        ASSERT_TRUE(store.open_key("A", true));
        ASSERT_TRUE(store.write_integer("n", 1));
        ASSERT_TRUE(store.flush()) << store.last_error();
    }
    EXPECT_EQ(slurp(notes), c.notes) << "the user's file keeps every byte";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nI \"n\" 1\nEND\n");
}

INSTANTIATE_TEST_SUITE_P(All, LinkedStore, ::testing::ValuesIn(kLinkedStores),
                         [](const auto &i) { return std::string(i.param.name); });

// The link's target turns into something else between the load and the save (the user's notes
// written over the settings file it named): the save sets the link aside and writes beside it.
TEST_F(RegistryStoreTest, ALinkedTargetDamagedBeforeTheSaveIsNotReplaced)
{
    fs::create_directories(dir / "elsewhere");
    spit(dir / "elsewhere" / "real.kxreg", kGood);
    fs::create_symlink(dir / "elsewhere" / "real.kxreg", file);
    RegistryStore store(file);
    ASSERT_FALSE(store.damage());
    spit(dir / "elsewhere" / "real.kxreg", "now the user's notes\n");
    ASSERT_TRUE(store.open_key("A", false));
    ASSERT_TRUE(store.write_integer("n", 6));
    ASSERT_TRUE(store.flush()) << store.last_error();
    EXPECT_EQ(slurp(dir / "elsewhere" / "real.kxreg"), "now the user's notes\n");
    ASSERT_TRUE(store.damage());
    EXPECT_TRUE(fs::is_symlink(file + ".damaged"));
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nI \"n\" 6\nEND\n");
}

// A link left at the save's scratch name is never written through.
TEST_F(RegistryStoreTest, ALinkAtTheScratchNameIsNotFollowed)
{
    fs::create_directories(dir / "elsewhere");
    spit(dir / "elsewhere" / "notes.txt", "my notes\n");
    fs::create_symlink(dir / "elsewhere" / "notes.txt", file + ".tmp." + std::to_string(::getpid()));
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("A", true));
    ASSERT_TRUE(store.write_integer("n", 2));
    ASSERT_TRUE(store.flush()) << store.last_error();
    EXPECT_EQ(slurp(dir / "elsewhere" / "notes.txt"), "my notes\n");
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nI \"n\" 2\nEND\n");
}

// ---- a value that cannot be read damages that value alone, whatever its kind -----------------

namespace {

struct UnreadableCase {
    const char *name;
    char tag;           // the record's type letter
    std::string stood;  // what followed the value's name, as the file holds it
};

// Every kind the file holds and every way its value can fail to read once its name has.
const UnreadableCase kUnreadable[] = {
    // integers
    {"integer_twenty_nines", 'I', "99999999999999999999"},
    {"integer_one_past_the_largest", 'I', "2147483648"},
    {"integer_one_past_the_smallest", 'I', "-2147483649"},
    {"integer_negative_twenty_nines", 'I', "-99999999999999999999"},
    {"integer_sixty_four_bits_past", 'I', "18446744073709551617"},
    {"integer_hex_form", 'I', "0x7f"},
    {"integer_huge_hex", 'I', "0xffffffffffffffffffffffff"},
    {"integer_empty", 'I', ""},
    {"integer_minus_alone", 'I', "-"},
    {"integer_plus_sign", 'I', "+5"},
    {"integer_letters_after_digits", 'I', "12a"},
    {"integer_not_a_number", 'I', "abc"},
    {"integer_blank_inside", 'I', "1 2"},
    {"integer_a_thousand_digits", 'I', std::string(1000, '7')},
    {"integer_quoted", 'I', "\"5\""},
    // binary values
    {"binary_bad_hex_digit", 'B', "x0g"},
    {"binary_odd_digit_count", 'B', "xabc"},
    {"binary_one_digit", 'B', "xa"},
    {"binary_no_x", 'B', "0a1b"},
    {"binary_empty", 'B', ""},
    {"binary_upper_x", 'B', "X0a"},
    {"binary_blank_inside", 'B', "x0a 1b"},
    {"binary_quoted", 'B', "\"x0a\""},
    // strings
    {"string_truncated_escape", 'S', "\"ab\\x4\""},
    {"string_escape_at_the_end", 'S', "\"ab\\"},
    {"string_unknown_escape", 'S', "\"\\q\""},
    {"string_escape_bad_hex", 'S', "\"\\xzz\""},
    {"string_no_closing_quote", 'S', "\"abc"},
    {"string_no_quotes", 'S', "abc"},
    {"string_raw_tab", 'S', "\"a\tb\""},
    {"string_raw_delete", 'S', "\"a\x7f" "b\""},
    {"string_text_after_the_quotes", 'S', "\"a\" b"},
    {"string_empty", 'S', ""},
    // a type the store does not know
    {"unknown_type_letter", 'Q', "5"},
    {"unknown_lower_case_letter", 's', "\"text\""},
    {"unknown_digit_as_type", '7', "x00"},
};

void PrintTo(const UnreadableCase &c, std::ostream *os) { *os << c.name; }

class UnreadableValue : public RegistryStoreTest,
                        public ::testing::WithParamInterface<UnreadableCase> {};

std::string record_of(const UnreadableCase &c)
{
    return std::string(1, c.tag) + " \"n\" " + c.stood;
}

std::string store_with(const UnreadableCase &c)
{
    return "KXREG 1\nK \"A\"\nI \"before\" 1\nB \"bin\" x0a0b\n" + record_of(c) +
           "\nS \"after\" \"kept\"\nK \"A\" \"B\"\nI \"b\" 2\nEND\n";
}

} // namespace

TEST_P(UnreadableValue, IsKeptAsItStoodAndEveryOtherValueIsRead)
{
    const UnreadableCase &c = GetParam();
    const std::string content = store_with(c);
    spit(file, content);
    {
        RegistryStore store(file);
        EXPECT_FALSE(store.damage()) << store.damage()->reason;
        EXPECT_FALSE(fs::exists(file + ".damaged"));
        ASSERT_TRUE(store.open_key("A", false));
        EXPECT_EQ(store.read_integer("before"), 1);
        EXPECT_EQ(store.read_binary("bin"), (std::vector<uint8_t>{0x0a, 0x0b}));
        EXPECT_EQ(store.read_string("after"), "kept");
        EXPECT_EQ(store.value_names(), (std::vector<std::string>{"before", "bin", "n", "after"}));
        EXPECT_TRUE(store.value_exists("n"));
        const std::optional<RegType> type =
            c.tag == 'S' ? std::optional(RegType::String)
            : c.tag == 'I' ? std::optional(RegType::Integer)
            : c.tag == 'B' ? std::optional(RegType::Binary)
                           : std::nullopt;
        EXPECT_EQ(store.value_type("n"), type);
        // Missing under every type.
        EXPECT_EQ(store.read_integer("n"), std::nullopt);
        EXPECT_EQ(store.read_bool("N"), std::nullopt);
        EXPECT_EQ(store.read_string("n"), std::nullopt);
        EXPECT_EQ(store.read_binary("n"), std::nullopt);
        EXPECT_EQ(store.read_float("n"), std::nullopt);
        EXPECT_EQ(store.unreadable_value("N"), c.stood);
        EXPECT_EQ(store.unreadable_tag("n"), c.tag);
        EXPECT_EQ(store.unreadable_value("before"), std::nullopt);
        EXPECT_EQ(store.unreadable_value("missing"), std::nullopt);
        EXPECT_EQ(store.unreadable_tag("bin"), std::nullopt);
        ASSERT_TRUE(store.open_key("A\\B", false));
        EXPECT_EQ(store.read_integer("b"), 2);
        EXPECT_EQ(store.serialize(), content) << "written back as it stood";

        // A save of something else keeps it, whether the file changed meanwhile or not.
        ASSERT_TRUE(store.open_key("A", false));
        ASSERT_TRUE(store.write_integer("c", 3));
        ASSERT_TRUE(store.flush());
        RegistryStore other(file);
        ASSERT_TRUE(other.open_key("A", false));
        ASSERT_TRUE(other.write_integer("d", 4));
        ASSERT_TRUE(store.write_integer("c", 5));
        ASSERT_TRUE(other.flush());
        ASSERT_TRUE(store.flush());
    }
    EXPECT_NE(slurp(file).find("\n" + record_of(c) + "\n"), std::string::npos) << slurp(file);
    {
        RegistryStore store(file);
        EXPECT_FALSE(store.damage());
        ASSERT_TRUE(store.open_key("A", false));
        EXPECT_EQ(store.unreadable_value("n"), c.stood);
        EXPECT_EQ(store.read_integer("d"), 4);
        EXPECT_EQ(store.read_integer("c"), 5);
        // Its reader's default replaces it, of the reader's type.
        ASSERT_TRUE(store.write_string("n", "default"));
        EXPECT_EQ(store.unreadable_value("n"), std::nullopt);
        EXPECT_EQ(store.unreadable_tag("n"), std::nullopt);
        ASSERT_TRUE(store.flush());
    }
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.read_string("n"), "default");
    EXPECT_EQ(store.value_names(),
              (std::vector<std::string>{"before", "bin", "n", "after", "c", "d"}))
        << "it kept its place";
}

INSTANTIATE_TEST_SUITE_P(All, UnreadableValue, ::testing::ValuesIn(kUnreadable),
                         [](const auto &i) { return std::string(i.param.name); });

// The neighbours of those: every number from the smallest to the largest reads, leading zeros
// or not.
TEST_F(RegistryStoreTest, EveryIntegerInRangeReadsInAnyOfItsForms)
{
    const std::pair<std::string, int32_t> forms[] = {
        {"2147483647", INT32_MAX},       {"-2147483648", INT32_MIN},
        {"0", 0},                        {"-0", 0},
        {"000000000000000000001", 1},    {"-000000000000002147483648", INT32_MIN},
        {"0002147483647", INT32_MAX},    {"-1", -1},
    };
    std::string content = "KXREG 1\nK \"A\"\n";
    for (std::size_t i = 0; i < std::size(forms); ++i)
        content += "I \"v" + std::to_string(i) + "\" " + forms[i].first + "\n";
    spit(file, content + "END\n");
    RegistryStore store(file);
    EXPECT_FALSE(store.damage());
    ASSERT_TRUE(store.open_key("A", false));
    for (std::size_t i = 0; i < std::size(forms); ++i) {
        const std::string name = "v" + std::to_string(i);
        EXPECT_EQ(store.read_integer(name), forms[i].second) << forms[i].first;
        EXPECT_EQ(store.unreadable_value(name), std::nullopt) << forms[i].first;
    }
}

// ---- store objects on one file share its tree until they change it -----------------------------

TEST_F(RegistryStoreTest, AChangeIsSeenByNoOtherStoreObjectUntilItIsSaved)
{
    spit(file, "KXREG 1\nK \"A\"\nI \"n\" 1\nK \"A\" \"Sub\"\nEND\n");
    RegistryStore first(file), second(file);
    ASSERT_TRUE(first.open_key("A", false));
    ASSERT_TRUE(first.write_integer("n", 2));
    ASSERT_TRUE(first.open_key("A\\New", true));
    ASSERT_TRUE(second.open_key("A", false));
    EXPECT_TRUE(second.delete_key("A\\Sub"));
    ASSERT_TRUE(second.open_key("A", false));
    EXPECT_EQ(second.read_integer("n"), 1);
    EXPECT_FALSE(second.key_exists("A\\New"));
    EXPECT_TRUE(first.key_exists("A\\Sub"));

    RegistryStore third(file);
    ASSERT_TRUE(third.open_key("A", false));
    EXPECT_EQ(third.read_integer("n"), 1);
    EXPECT_TRUE(third.key_exists("A\\Sub"));
    EXPECT_FALSE(third.key_exists("A\\New"));

    ASSERT_TRUE(first.flush());
    RegistryStore fourth(file);
    ASSERT_TRUE(fourth.open_key("A", false));
    EXPECT_EQ(fourth.read_integer("n"), 2);
    EXPECT_TRUE(fourth.key_exists("A\\New"));
    EXPECT_EQ(third.read_integer("n"), 1) << "a store keeps the tree it read";
}

// The file is known by its bytes, not by its name, size or time: one rewritten in place to the
// same length within the same clock tick is read anew, and a save merges into it.
TEST_F(RegistryStoreTest, AFileRewrittenToTheSameLengthIsReadAnewAndMergedInto)
{
    spit(file, "KXREG 1\nK \"A\"\nI \"n\" 1\nEND\n");
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("A", false));
    EXPECT_EQ(store.read_integer("n"), 1);
    spit(file, "KXREG 1\nK \"A\"\nI \"n\" 2\nEND\n");
    {
        RegistryStore again(file);
        ASSERT_TRUE(again.open_key("A", false));
        EXPECT_EQ(again.read_integer("n"), 2);
    }
    ASSERT_TRUE(store.write_integer("m", 5));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(slurp(file), "KXREG 1\nK \"A\"\nI \"n\" 2\nI \"m\" 5\nEND\n");
}

// Many names in one key are found through a table: deleting from the middle, adding again and
// another case must leave every name finding its own entry, in creation order.
TEST_F(RegistryStoreTest, ManyNamesFindTheirOwnEntriesThroughDeletesAndAdds)
{
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("K", true));
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(store.write_integer("Value" + std::to_string(i), i));
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(store.open_key("K\\Sub" + std::to_string(i), true));
    ASSERT_TRUE(store.open_key("K", false));
    for (int i = 0; i < 1000; i += 3)
        ASSERT_TRUE(store.delete_value("VALUE" + std::to_string(i)));
    for (int i = 0; i < 300; i += 7)
        ASSERT_TRUE(store.delete_key("k\\sub" + std::to_string(i)));
    ASSERT_TRUE(store.write_integer("value0", -1));
    ASSERT_TRUE(store.write_integer("VALUE1", -2));
    ASSERT_TRUE(store.flush());

    RegistryStore reader(file);
    ASSERT_TRUE(reader.open_key("k", false));
    std::vector<std::string> names;
    for (int i = 1; i < 1000; ++i)
        if (i % 3 != 0)
            names.push_back("Value" + std::to_string(i));
    names.push_back("value0");
    EXPECT_EQ(reader.value_names(), names);
    for (int i = 2; i < 1000; ++i)
        EXPECT_EQ(reader.read_integer("vALUE" + std::to_string(i)),
                  i % 3 ? std::optional<int32_t>(i) : std::nullopt) << i;
    EXPECT_EQ(reader.read_integer("value0"), -1);
    EXPECT_EQ(reader.read_integer("value1"), -2);
    std::vector<std::string> subkeys;
    for (int i = 0; i < 300; ++i)
        if (i % 7 != 0)
            subkeys.push_back("Sub" + std::to_string(i));
    EXPECT_EQ(reader.key_names(), subkeys);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(reader.key_exists("K\\SUB" + std::to_string(i)), i % 7 != 0) << i;
}

// ---- saving: merge, lock, atomic write -------------------------------------------------------

TEST_F(RegistryStoreTest, TwoStoresOnOneFileKeepEachOthersValues)
{
    RegistryStore first(file), second(file);
    ASSERT_TRUE(first.open_key("Shared\\One", true));
    ASSERT_TRUE(first.write_string("a", "from first"));
    ASSERT_TRUE(first.write_integer("both", 1));
    ASSERT_TRUE(second.open_key("Shared\\Two", true));
    ASSERT_TRUE(second.write_string("b", "from second"));
    ASSERT_TRUE(second.open_key("Shared\\One", true));
    ASSERT_TRUE(second.write_integer("both", 2));
    ASSERT_TRUE(first.flush());
    ASSERT_TRUE(second.flush());

    // The second flush also brought the first one's values into the second store.
    ASSERT_TRUE(second.open_key("Shared\\One", false));
    EXPECT_EQ(second.read_string("a"), "from first");

    RegistryStore reader(file);
    ASSERT_TRUE(reader.open_key("Shared\\One", false));
    EXPECT_EQ(reader.read_string("a"), "from first");
    EXPECT_EQ(reader.read_integer("both"), 2) << "the later save wins a value both wrote";
    ASSERT_TRUE(reader.open_key("Shared\\Two", false));
    EXPECT_EQ(reader.read_string("b"), "from second");
}

TEST_F(RegistryStoreTest, ADeletionIsMergedToo)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key("K", true));
        ASSERT_TRUE(store.write_integer("old", 1));
        ASSERT_TRUE(store.flush());
    }
    RegistryStore first(file), second(file);
    ASSERT_TRUE(first.open_key("K", false));
    EXPECT_TRUE(first.delete_value("old"));
    ASSERT_TRUE(second.open_key("K", false));
    ASSERT_TRUE(second.write_integer("new", 2));
    ASSERT_TRUE(first.flush());
    ASSERT_TRUE(second.flush());
    RegistryStore reader(file);
    ASSERT_TRUE(reader.open_key("K", false));
    EXPECT_EQ(reader.value_names(), std::vector<std::string>{"new"})
        << "the second save does not bring back what the first deleted";
}

TEST_F(RegistryStoreTest, AFailedWriteLeavesTheOldFileAndKeepsTheChanges)
{
    {
        RegistryStore store(file);
        ASSERT_TRUE(store.open_key("K", true));
        ASSERT_TRUE(store.write_integer("n", 1));
        ASSERT_TRUE(store.flush());
    }
    const std::string before = slurp(file);
    RegistryStore store(file);
    ASSERT_TRUE(store.open_key("K", false));
    ASSERT_TRUE(store.write_integer("n", 2));
    // A folder where the temporary file would go: the write cannot happen.
    const fs::path blocker = file + ".tmp." + std::to_string(::getpid());
    fs::create_directories(blocker);
    EXPECT_FALSE(store.flush());
    EXPECT_NE(store.last_error().find(file), std::string::npos) << store.last_error();
    EXPECT_EQ(slurp(file), before);
    EXPECT_TRUE(store.has_changes());
    fs::remove(blocker);
    ASSERT_TRUE(store.flush()) << store.last_error();
    RegistryStore reader(file);
    ASSERT_TRUE(reader.open_key("K", false));
    EXPECT_EQ(reader.read_integer("n"), 2);
    EXPECT_FALSE(fs::exists(blocker));
}

TEST_F(RegistryStoreTest, AFolderThatCannotBeMadeFailsTheFlush)
{
    spit(dir / "plain-file", "x");
    RegistryStore store((dir / "plain-file" / "korvex" / "registry.kxreg").string());
    EXPECT_FALSE(store.damage());
    ASSERT_TRUE(store.open_key("K", true));
    ASSERT_TRUE(store.write_integer("n", 1));
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.last_error().empty());
}

TEST(RegistryPath, UnderTheConfigurationDirectory)
{
    const char *old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/kx-config", 1);
    EXPECT_EQ(default_registry_path(), "/tmp/kx-config/korvex/registry.kxreg");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(default_registry_path(), std::string(std::getenv("HOME")) +
                                           "/.config/korvex/registry.kxreg")
        << "a relative XDG_CONFIG_HOME is ignored";
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

// ---- a large store saved again and again -------------------------------------------------------

// A save writes the keys no change touched by copying their lines from the text it wrote
// last, and a change's journal names its value without holding it. Each row is one saver's
// change on a large store (many keys, nested keys, a large value); after every save the file
// must be the text of the tree a store that made every change in memory holds, and read back
// alike. The last rows are made by a store opened before another saved.
struct LargeSaveCase {
    const char *name;
    void (*change)(RegistryStore &);
};

void set_int(RegistryStore &s, const char *key, const char *name, int32_t n)
{
    ASSERT_TRUE(s.open_key(key, true));
    ASSERT_TRUE(s.write_integer(name, n));
}

const LargeSaveCase kLargeSaves[] = {
    {"a value of a key among thousands", [](RegistryStore &s) { set_int(s, "Big\\k1234", "n", -7); }},
    {"a new key after the last", [](RegistryStore &s) { set_int(s, "Big\\knew", "n", 1); }},
    {"a new key in a nested key", [](RegistryStore &s) { set_int(s, "Big\\k20\\sub\\deeper", "x", 2); }},
    {"a key in the middle deleted",
     [](RegistryStore &s) { ASSERT_TRUE(s.delete_key("Big\\k500")); }},
    {"the first key deleted", [](RegistryStore &s) { ASSERT_TRUE(s.delete_key("Big\\k0")); }},
    {"the large value changed at its end",
     [](RegistryStore &s) {
         ASSERT_TRUE(s.open_key("Big", false));
         ASSERT_TRUE(s.write_string("large", std::string(9000, 'q') + "\x01\"end"));
     }},
    {"a value beside the large one",
     [](RegistryStore &s) { set_int(s, "Big", "beside", 3); }},
    {"the large value deleted",
     [](RegistryStore &s) {
         ASSERT_TRUE(s.open_key("Big", false));
         ASSERT_TRUE(s.delete_value("large"));
     }},
    {"a value of the root", [](RegistryStore &s) { set_int(s, "", "top", 4); }},
    {"a key made, filled, emptied and its value set again",
     [](RegistryStore &s) {
         set_int(s, "Big\\k77\\made", "v", 1);
         ASSERT_TRUE(s.write_integer("v", 2));
         ASSERT_TRUE(s.delete_value("v"));
         ASSERT_TRUE(s.write_integer("v", 3));
         ASSERT_TRUE(s.write_string("w", "kept"));
     }},
    {"a key made and deleted again",
     [](RegistryStore &s) {
         set_int(s, "Big\\gone\\below", "v", 1);
         ASSERT_TRUE(s.delete_key("Big\\gone"));
     }},
    {"a key deleted and made again with another value",
     [](RegistryStore &s) {
         ASSERT_TRUE(s.delete_key("Big\\k900"));
         set_int(s, "Big\\k900", "other", 9);
     }},
    {"a whole nested key deleted", [](RegistryStore &s) { ASSERT_TRUE(s.delete_key("Big\\k20")); }},
    // "Other" was copied whole by every save so far; its large value now comes from there.
    {"a subkey of a key of a large value no save touched",
     [](RegistryStore &s) { set_int(s, "Other\\added", "v", 1); }},
    {"a value of that key", [](RegistryStore &s) { set_int(s, "Other", "v", 2); }},
};

TEST_F(RegistryStoreTest, ALargeStoreSavedByManySaversReadsBackAsEveryChangeLeftIt)
{
    // 3000 keys, some with subkeys of their own, values of 8 and 5 KB and a value of the root.
    std::string text = "KXREG 1\nK\nI \"r\" 1\nK \"Big\"\nS \"large\" \"" + std::string(8192, 'a') +
                       "\"\nI \"small\" 5\n";
    for (int i = 0; i < 3000; ++i) {
        text += "K \"Big\" \"k" + std::to_string(i) + "\"\nI \"n\" " + std::to_string(i) + "\n";
        if (i % 10 != 0)
            continue;
        text += "K \"Big\" \"k" + std::to_string(i) + "\" \"sub\"\n";
        for (int j = 0; j < 20; ++j)
            text += "K \"Big\" \"k" + std::to_string(i) + "\" \"sub\" \"s" + std::to_string(j) +
                    "\"\nB \"b\" x0a0" + std::to_string(j % 10) + "\n";
    }
    text += "K \"Other\"\nS \"o\" \"" + std::string(5000, 'x') + "\"\nEND\n";
    spit(file, text);
    spit(dir / "model.kxreg", text);
    forget_last_parsed();

    // Every change made in memory alone, on a file of its own that is never written.
    RegistryStore model((dir / "model.kxreg").string());
    ASSERT_TRUE(model.serialize() == text) << "the fixture reads as it stands";
    const auto check = [&](const std::string &after) {
        const std::string written = slurp(file);
        // Compared whole, shown by its first differing line (the text is 150 KB).
        const std::string expected = model.serialize();
        if (written != expected) {
            std::size_t at = 0;
            while (at < written.size() && at < expected.size() && written[at] == expected[at])
                ++at;
            const std::size_t line = written.rfind('\n', at == 0 ? 0 : at - 1);
            const std::size_t from = line == std::string::npos ? 0 : line + 1;
            ADD_FAILURE() << "after: " << after << ": the file differs at byte " << at << ":\n"
                          << written.substr(from, 80) << "\nexpected:\n" << expected.substr(from, 80);
        }
    };
    // Read back from its bytes (which also drops the text the saves copy from: done once).
    const auto read_back = [&] {
        forget_last_parsed();
        RegistryStore again(file);
        EXPECT_FALSE(again.damage());
        EXPECT_TRUE(again.serialize() == slurp(file));
    };
    // Each saver alone on the file, as the IDE's close has them.
    for (const LargeSaveCase &c : kLargeSaves) {
        RegistryStore saver(file);
        c.change(saver);
        c.change(model);
        ASSERT_TRUE(saver.flush()) << c.name << ": " << saver.last_error();
        check(c.name);
    }
    read_back();
    // A store that read the file before another saved replays its changes onto the new file:
    // the values it set come from its own tree, the deletions are made again.
    RegistryStore early(file);
    for (const LargeSaveCase &c : {kLargeSaves[0], kLargeSaves[9], kLargeSaves[10]})
        c.change(early);
    {
        RegistryStore meanwhile(file);
        kLargeSaves[1].change(meanwhile);
        set_int(meanwhile, "Big\\k1234", "m", 8);
        ASSERT_TRUE(meanwhile.flush());
    }
    kLargeSaves[1].change(model);
    set_int(model, "Big\\k1234", "m", 8);
    for (const LargeSaveCase &c : {kLargeSaves[0], kLargeSaves[9], kLargeSaves[10]})
        c.change(model);
    ASSERT_TRUE(early.flush()) << early.last_error();
    check("a save onto a file another store saved meanwhile");
    read_back();
}
