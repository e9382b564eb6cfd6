// A settings store holding a number that is no 32-bit integer, through the real start-up and
// close: the one box before the main window names that value, every other stored value is used,
// the store is not set aside, and the close writes the default in the value's place.
#include "GuiHarness.h"

#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/guiEnvironment.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMain.h"
#include "shell/kxwStartup.h"

namespace {

namespace fs = std::filesystem;

// One stored text for the Stdio window's "Rows" integer; `name` becomes the test's suffix and what
// gtest prints for the case.
struct NumberCase {
    const char *name;
    const char *stood;  // as the file holds it
};
void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.name; }

const NumberCase kNumbers[] = {
    {"twenty_nines", "99999999999999999999"},
    {"negative_twenty_nines", "-99999999999999999999"},
    {"huge_hex", "0xffffffffffffffffffff"},
    {"empty", ""},
};

// Reads the whole file as raw bytes so the search and splice below see exactly what the store
// wrote.
std::string file_text(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class UnreadableNumberAtStart : public GuiTest,
                                public ::testing::WithParamInterface<NumberCase> {};

} // namespace

TEST_P(UnreadableNumberAtStart, IsOneBoxNamingItAndEveryOtherValueIsKept)
{
    const std::string stood = GetParam().stood;
    set_ide_store(nullptr);
    const std::string registry = Path("config/korvex/registry.kxreg");
    // The store lives under the test's own directory; the last line clears this path again for the
    // tests that follow.
    set_settings_registry_path(registry);
    {
        // A first clean start and close writes the store, so the keys exist to be edited; no box
        // may appear during it.
        TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
        QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
        main->close();
        FinishIde();
    }
    // The streamed text is only built when the assertion fails, that is when the list is not
    // empty, so index 0 is there.
    ASSERT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0].text;
    const std::string stdio_key = settings_key("Debug Windows\\Stdio Window");
    {
        TKXRegistry reg;
        ASSERT_TRUE(reg.open_key(stdio_key, false));
        // 1234 is a marker found in the file text below; Columns 99 and the distribution show that
        // values beside the bad one are still read.
        WriteRegInteger(reg, "Columns", 99);
        WriteRegInteger(reg, "Rows", 1234);
        ASSERT_TRUE(reg.open_key(settings_key("Personality"), false));
        WriteRegString(reg, "Distribution", "Kept Dist.");
        ASSERT_TRUE(reg.save());
    }
    // "Rows" of the Stdio window, as a hand or another program left it.
    std::string text = file_text(registry);
    const std::string rows = "\nI \"Rows\" 1234\n";
    const std::size_t at = text.find(rows);
    ASSERT_NE(at, std::string::npos) << text;
    // Only the number after "Rows" changes, e.g. the line becomes `I "Rows" 99999999999999999999`.
    text.replace(at, rows.size(), "\nI \"Rows\" " + stood + "\n");
    std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;

    // Defaults first, so every value checked below can only have come from the store.
    reset_preferences_to_defaults();
    TfrmMainWindow *main = StartIde({"kxw"}, Path("kxw"));
    // Taken as soon as StartIde returns, before the first-time timer ends; 1 here means the box
    // came during start-up.
    const std::size_t at_start = m_boxes.shown.size();
    QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(at_start, 1u) << "said before the window";
    const std::string &box = m_boxes.shown[0].text;
    EXPECT_NE(box.find(registry), std::string::npos) << box;
    EXPECT_NE(box.find("\"Rows\" in Debug Windows\\Stdio Window holds \"" + stood + "\""),
              std::string::npos)
        << box;
    EXPECT_EQ(IdePreferences().stdio.rows, StdioWindowSettings().rows);
    EXPECT_EQ(IdePreferences().stdio.columns, 99);
    EXPECT_EQ(IdePreferences().distribution, "Kept Dist.");
    EXPECT_FALSE(fs::exists(registry + ".damaged")) << "the store is not set aside";
    main->close();
    FinishIde();
    // Closing adds no second box.
    EXPECT_EQ(m_boxes.shown.size(), 1u);

    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key(stdio_key, false));
    // Read from the file the close wrote.
    EXPECT_EQ(reg.read_integer("Rows"), StdioWindowSettings().rows) << "the default took its place";
    EXPECT_EQ(reg.read_integer("Columns"), 99);
    set_settings_registry_path("");
}

INSTANTIATE_TEST_SUITE_P(All, UnreadableNumberAtStart, ::testing::ValuesIn(kNumbers),
                         [](const auto &i) { return std::string(i.param.name); });
