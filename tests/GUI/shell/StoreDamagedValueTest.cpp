// A settings store holding a value that cannot be read, of any kind, through the real start-up
// and close: the one box before the main window names that value, every other stored value is
// used, the store is not set aside, and the close writes the default in the value's place. A
// store whose structure is damaged is set aside, said once, and what could be read of it is used;
// so is a store past the size it reads, none of it used.
#include "GuiHarness.h"

#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ShownText.h"
#include "settings/guiEnvironment.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMain.h"
#include "shell/kxwStartup.h"

namespace {

namespace fs = std::filesystem;

struct DamagedValueCase {
    const char *name;
    const char *section;  // below the settings' own key
    const char *value;    // the value's name
    char tag;             // the record's type letter, as the file holds it
    std::string stood;    // what follows the name, as the file holds it
};
void PrintTo(const DamagedValueCase &c, std::ostream *os) { *os << c.name; }

constexpr const char *kStdio = "Debug Windows\\Stdio Window";
constexpr const char *kPersonality = "Personality";
constexpr const char *kPrint = "Print Setup";

// One row for every kind the store holds and every way its value can be damaged once its
// record names it.
const DamagedValueCase kDamagedValues[] = {
    {"integer_twenty_nines", kStdio, "Rows", 'I', "99999999999999999999"},
    {"integer_negative_twenty_nines", kStdio, "Rows", 'I', "-99999999999999999999"},
    {"integer_huge_hex", kStdio, "Rows", 'I', "0xffffffffffffffffffff"},
    {"integer_empty", kStdio, "Rows", 'I', ""},
    {"integer_not_a_number", kStdio, "Rows", 'I', "abc"},
    {"binary_bad_hex_digit", kStdio, "Font", 'B', "x00000000f5ffffff00000000080000000000000g"},
    {"binary_odd_digit_count", kStdio, "Font", 'B', "x00000000f5ffffff0000000008000000000000000"},
    {"binary_no_x", kStdio, "Font", 'B', "00000000f5ffffff000000000800000000000000"},
    {"float_bad_hex_digit", kPrint, "Margin Left", 'B', "x000000000000f0zz"},
    {"string_truncated_escape", kPersonality, "Distribution", 'S', "\"Kept\\x4\""},
    {"string_unknown_escape", kPersonality, "Distribution", 'S', "\"Kept\\q\""},
    {"string_no_closing_quote", kPersonality, "Distribution", 'S', "\"Kept"},
    {"string_raw_tab", kPersonality, "Distribution", 'S', "\"Ke\tpt\""},
    {"unknown_type_letter", kStdio, "Rows", 'Q', "5"},
};

std::string file_text(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file's line of the key at that path (names separated by '\').
std::string key_line(const std::string &path)
{
    std::string line = "K";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            line += " \"" + path.substr(start, end - start) + "\"";
        start = end + 1;
    }
    return line + "\n";
}

// Where the record of `value` below the key's line stands in the text, and its length with
// the line end; npos when there is none.
std::pair<std::size_t, std::size_t> record_place(const std::string &text, const std::string &key,
                                                 const std::string &value)
{
    const std::size_t key_at = text.find("\n" + key_line(key));
    if (key_at == std::string::npos)
        return {std::string::npos, 0};
    std::size_t at = key_at + 1 + key_line(key).size();
    while (at < text.size() && text[at] != 'K') {
        const std::size_t end = text.find('\n', at);
        if (text.compare(at + 1, value.size() + 3, " \"" + value + "\"") == 0)
            return {at, end + 1 - at};
        at = end + 1;
    }
    return {std::string::npos, 0};
}

class DamagedValueAtStart : public GuiTest,
                            public ::testing::WithParamInterface<DamagedValueCase> {
protected:
    std::string registry;
    void RunOnce()
    {
        TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        main->close();
        FinishIde();
    }
    // A first run writes the defaults; then "Columns" of the Stdio window and the distribution
    // are given values of their own, to be found kept.
    void WriteStoreOfOwnValues()
    {
        set_ide_store(nullptr);
        registry = Path("config/korvex/registry.kxreg");
        set_settings_registry_path(registry);
        RunOnce();
        ASSERT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(settings_key(kStdio), false));
        WriteRegInteger(reg, "Columns", 99);
        ASSERT_TRUE(reg.open_key(settings_key(kPersonality), false));
        WriteRegString(reg, "Distribution", "Kept Dist.");
        ASSERT_TRUE(reg.save());
    }
    // The IDE started on its defaults and the store as it stands, up to the main window's first
    // show, which has said its one box about the store.
    void StartOnTheStore(TfrmMainWindow *&main)
    {
        reset_preferences_to_defaults();
        main = StartIde({"kxw"}, Path("kxw"));
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        ASSERT_EQ(m_boxes.shown.size(), 1u);
    }
    void TearDown() override
    {
        set_settings_registry_path("");
        GuiTest::TearDown();
    }
};

} // namespace

TEST_P(DamagedValueAtStart, IsOneBoxNamingItAndEveryOtherValueIsKept)
{
    const DamagedValueCase &c = GetParam();
    WriteStoreOfOwnValues();
    std::string text = file_text(registry);
    const auto [at, length] = record_place(text, settings_key(c.section), c.value);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string written_by_default = text.substr(at, length);
    // The value, as a hand or another program left it.
    text.replace(at, length, std::string(1, c.tag) + " \"" + c.value + "\" " + c.stood + "\n");
    std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;

    reset_preferences_to_defaults();
    TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
    const std::size_t at_start = m_boxes.shown.size();
    QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(at_start, 1u) << "said before the window";
    const std::string &box = m_boxes.shown[0].text;
    EXPECT_NE(box.find(registry), std::string::npos) << box;
    EXPECT_NE(box.find("a value that cannot be used"), std::string::npos) << box;
    EXPECT_NE(box.find(std::string("\"") + c.value + "\" in " + c.section + " holds \"" +
                       shown_value(c.stood) + "\", which "),
              std::string::npos)
        << box;
    const bool distribution = std::string(c.value) == "Distribution";
    EXPECT_EQ(IdePreferences().stdio.rows, StdioWindowSettings().rows);
    EXPECT_EQ(IdePreferences().stdio.columns, 99);
    if (distribution) {
        EXPECT_NE(IdePreferences().distribution, "Kept Dist.");
    } else {
        EXPECT_EQ(IdePreferences().distribution, "Kept Dist.");
    }
    EXPECT_FALSE(fs::exists(registry + ".damaged")) << "the store is not set aside";
    main->close();
    FinishIde();
    EXPECT_EQ(m_boxes.shown.size(), 1u);

    // The close wrote what the session used: every value as it was, the damaged one's default.
    text = file_text(registry);
    const auto [now_at, now_length] = record_place(text, settings_key(c.section), c.value);
    ASSERT_NE(now_at, std::string::npos) << text;
    if (!distribution) {
        EXPECT_EQ(text.substr(now_at, now_length), written_by_default)
            << "the default took its place";
    }
    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key(settings_key(kStdio), false));
    EXPECT_EQ(reg.read_integer("Columns"), 99);
    EXPECT_EQ(reg.unreadable_value(c.value), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(All, DamagedValueAtStart, ::testing::ValuesIn(kDamagedValues),
                         [](const auto &i) { return std::string(i.param.name); });

// A line that cannot be placed in the tree at all (no name to its value): the file is set
// aside, said once before the window, and the values that could be read are used.
TEST_F(DamagedValueAtStart, ADamagedStructureIsSetAsideAndItsReadableValuesAreUsed)
{
    WriteStoreOfOwnValues();
    std::string text = file_text(registry);
    const std::string key = key_line(settings_key(kStdio));
    const std::size_t at = text.find("\n" + key);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 1 + key.size(), "I 12\n");
    std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;

    TfrmMainWindow *main = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheStore(main));
    const std::string &box = m_boxes.shown[0].text;
    EXPECT_NE(box.find("could not be read (line "), std::string::npos) << box;
    EXPECT_NE(box.find("kept as " + registry + ".damaged"), std::string::npos) << box;
    EXPECT_NE(box.find("The settings that could be read from it are used"), std::string::npos)
        << box;
    EXPECT_EQ(file_text(registry + ".damaged"), text);
    EXPECT_EQ(IdePreferences().stdio.columns, 99);
    EXPECT_EQ(IdePreferences().distribution, "Kept Dist.");
    main->close();
    FinishIde();
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    TKXRegistry reg;
    EXPECT_FALSE(reg.damage());
    ASSERT_TRUE(reg.open_key(settings_key(kStdio), false));
    EXPECT_EQ(reg.read_integer("Columns"), 99);
}

// A store past the size the store reads (a program that filled it, a hand's paste) is refused
// unread: set aside whole, said in the same one box before the window, and the IDE starts on
// its defaults; the close writes a new store beside the one kept.
TEST_F(DamagedValueAtStart, AStoreLargerThanTheLimitIsSetAsideInTheOneBox)
{
    WriteStoreOfOwnValues();
    std::string text = file_text(registry);
    const std::size_t end = text.rfind("END\n");
    ASSERT_NE(end, std::string::npos);
    // A readable store, one large value making it a byte past the limit.
    const std::string head = "K \"Filled\"\nS \"v\" \"";
    const std::size_t fill = kRegMaxFileBytes + 1 - text.size() - head.size() - 2;
    text.insert(end, head + std::string(fill, 'a') + "\"\n");
    ASSERT_EQ(text.size(), kRegMaxFileBytes + 1);
    std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;

    TfrmMainWindow *main = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheStore(main));
    const std::string &box = m_boxes.shown[0].text;
    EXPECT_NE(box.find("The settings file " + registry + " could not be read (the file is larger "
                       "than " + std::to_string(kRegMaxFileBytes >> 20) + " MB)"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("kept as " + registry + ".damaged. The settings start from their "
                       "defaults."),
              std::string::npos)
        << box;
    EXPECT_EQ(fs::file_size(registry + ".damaged"), kRegMaxFileBytes + 1) << "kept whole";
    EXPECT_EQ(IdePreferences().stdio.columns, StdioWindowSettings().columns);
    main->close();
    FinishIde();
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_TRUE(file_text(registry + ".damaged") == text) << "the kept store is never written";
    TKXRegistry reg;
    EXPECT_FALSE(reg.damage()) << "the close wrote a store of its own";
    EXPECT_TRUE(reg.open_key(settings_key(kStdio), false));
}
