// The small stores beside the settings: watch histories in files beside the sources, combo box
// histories, stored toolbar values and the dock states of the debug windows.
#include "settings/guiEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FifoGuard.h"
#include "SettingsDoubles.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Reads the whole file into a string in binary mode, so \r\n pairs and any other bytes stay
// exactly as stored and can be compared with an expected text.
std::string read_file(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Binary mode writes \r\n pairs and embedded NUL bytes unchanged. The temporary stream is closed
// at the end of the statement, so the file is complete before the next line reads it.
void write_file(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets its own SettingsSandbox and a "src" folder under the sandbox's config directory,
// which stands in for a source tree holding sources and their .DBG histories.
class Histories : public ::testing::Test {
protected:
    std::unique_ptr<SettingsSandbox> sandbox;
    fs::path dir;

    void SetUp() override
    {
        // Naming the sandbox after the current test gives each test, and each parameterized case,
        // a distinct sandbox name.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        sandbox = std::make_unique<SettingsSandbox>("histories-" + name);
        dir = sandbox->config / "src";
        fs::create_directories(dir);
    }
    // Resetting the pointer ends the sandbox here, before the next test's SetUp builds a new one.
    void TearDown() override { sandbox.reset(); }

    // Message boxes recorded by the headless host. Tests expect none after a successful save and
    // count them where a failure must be reported once.
    std::vector<HeadlessMessageBoxHost::Shown> &boxes()
    {
        return headless_message_box_host().shown;
    }
    // The store as a fresh reader sees it.
    std::string store_text() const { return TKXRegistry().serialize(); }
    // Writes values into a key of the store, as an earlier run left them.
    static void store(const std::string &section,
                      const std::function<void(TKXRegistry &)> &write)
    {
        // A fresh registry object is used so the values reach the store through the same path the
        // code under test reads from.
        TKXRegistry reg;
        // The true argument lets open_key create the key. Tests that only inspect existing keys
        // pass false. A failed ASSERT here returns from this helper only, not from the calling
        // test.
        ASSERT_TRUE(reg.open_key(settings_key(section), true));
        write(reg);
        // Without the flush, a later fresh TKXRegistry, such as the one in store_text, might not
        // see the values.
        ASSERT_TRUE(reg.flush());
    }
};

// ---- watch histories ------------------------------------------------------------------------

struct HistoryFileCase {
    const char *name;
    const char *source;
    const char *history;
};

// The last extension is replaced by .DBG, or .DBG is appended when there is none. Backslashes come
// out as slashes, and a dot in a folder name is not taken for an extension.
const HistoryFileCase kHistoryFiles[] = {
    {"extension_replaced", "/w/src/main.c", "/w/src/main.DBG"},
    {"only_the_last_extension", "/w/src/main.x.c", "/w/src/main.x.DBG"},
    {"no_extension", "/w/src/main", "/w/src/main.DBG"},
    {"backslashes_accepted", "\\w\\src\\main.c", "/w/src/main.DBG"},
    {"dotted_folder", "/w/v1.2/main.c", "/w/v1.2/main.DBG"},
};

class HistoryFile : public ::testing::TestWithParam<HistoryFileCase> {};

TEST_P(HistoryFile, LiesBesideTheSource)
{
    EXPECT_EQ(WatchHistoryFile(GetParam().source), GetParam().history);
}

// The name generator uses each case's name as the test suffix, so gtest requires it to hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, HistoryFile, ::testing::ValuesIn(kHistoryFiles),
                         [](const auto &i) { return std::string(i.param.name); });

struct LoadCase {
    const char *name;
    // The raw bytes written to main.DBG. It is a std::string so that it can hold NUL and high
    // bytes.
    std::string file;
    Lines watches;
    Lines history;
};

const LoadCase kLoads[] = {
    {"both_lists", "Watch0=a\r\nWatch1=b+1\r\ncbWatch0=x\r\ncbWatch1=y\r\n", {"a", "b+1"},
     {"x", "y"}},
    {"gap_ends_the_watches", "Watch0=a\r\nWatch2=c\r\n", {"a"}, {}},
    {"only_watches", "Watch0=a\r\nWatch1=b\r\nWatch2=c", {"a", "b", "c"}, {}},
    {"only_history", "cbWatch0=x\r\ncbWatch1=y\r\n", {}, {"x", "y"}},
    {"value_keeps_later_equals", "Watch0=a==b\r\ncbWatch0=c=d\r\n", {"a==b"}, {"c=d"}},
    {"lf_and_cr_lines", "Watch0=a\nWatch1=b\rcbWatch0=x\n", {"a", "b"}, {"x"}},
    {"history_numbers_count_lines_after_the_watches", "Watch0=a\r\njunk\r\ncbWatch1=y\r\n",
     {"a"}, {"y"}},
    {"history_line_out_of_place_skipped", "Watch0=a\r\ncbWatch1=y\r\ncbWatch0=x\r\n", {"a"},
     {}},
    {"line_without_equals_stops_the_watches", "Watch0=a\r\nWatch1\r\nWatch1=b\r\n", {"a"}, {}},
    {"binary_bytes", std::string("Watch0=a") + '\0' + "b\r\n\xff\xfe\x01\r\ncbWatch1=z\r\n",
     {"a"}, {"z"}},
    {"empty_file", "", {}, {}},
    {"empty_entries", "Watch0=\r\ncbWatch0=\r\n", {""}, {""}},
};

class WatchHistoryLoad : public Histories, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(WatchHistoryLoad, AppendsTheStoredEntries)
{
    // main.DBG is the name WatchHistoryFile gives for main.c, the source passed to the loader
    // below.
    write_file(dir / "main.DBG", GetParam().file);
    // Both lists start non-empty, which shows that the loader appends after existing entries
    // instead of replacing them.
    Lines watches = {"kept"}, history = {"kept too"};
    LoadWatchHistory((dir / "main.c").string(), watches, &history);
    Lines expected_watches = {"kept"}, expected_history = {"kept too"};
    expected_watches.insert(expected_watches.end(), GetParam().watches.begin(),
                            GetParam().watches.end());
    expected_history.insert(expected_history.end(), GetParam().history.begin(),
                            GetParam().history.end());
    EXPECT_EQ(watches, expected_watches);
    EXPECT_EQ(history, expected_history);
}

INSTANTIATE_TEST_SUITE_P(All, WatchHistoryLoad, ::testing::ValuesIn(kLoads),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Histories, AMissingHistoryFileLoadsNothingAndNoHistoryListTakesOnlyTheWatches)
{
    Lines watches;
    // Passing nullptr for the history list means only watches are read. The cbWatch0 line in
    // main.DBG below therefore has no effect.
    LoadWatchHistory((dir / "none.c").string(), watches, nullptr);
    EXPECT_TRUE(watches.empty());
    // A directory named like the history must not be read as one.
    fs::create_directory(dir / "folder.DBG");
    LoadWatchHistory((dir / "folder.c").string(), watches, nullptr);
    // Both earlier loads left the list empty, so the single "a" after the next load comes from
    // main.DBG alone.
    EXPECT_TRUE(watches.empty()) << "a folder of that name is no history";
    write_file(dir / "main.DBG", "Watch0=a\r\ncbWatch0=x\r\n");
    LoadWatchHistory((dir / "main.c").string(), watches, nullptr);
    EXPECT_EQ(watches, Lines{"a"});
}

// Of a file larger than the read limit only the whole lines within it are read.
TEST_F(Histories, AHugeHistoryFileIsReadOnlyUpToTheLimit)
{
    std::string text;
    int lines = 0;
    // Each line is "WatchN=" plus 100 'x' plus \r\n, about 110 bytes. Looping to 4096 bytes past
    // the limit puts many whole lines beyond it. Numbers run without gaps, so nothing but the
    // limit can end the watches early.
    while (text.size() < kWatchHistoryReadLimit + 4096)
        text += "Watch" + std::to_string(lines++) + "=" + std::string(100, 'x') + "\r\n";
    write_file(dir / "big.DBG", text);
    Lines watches;
    LoadWatchHistory((dir / "big.c").string(), watches, nullptr);
    ASSERT_FALSE(watches.empty());
    // Fewer entries than written lines shows the limit applied. A full 100-'x' last entry shows
    // that a line crossing the limit is dropped, not kept cut short.
    EXPECT_LT(watches.size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(watches.back(), std::string(100, 'x')) << "no cut line";
}

TEST_F(Histories, ASavedHistoryLoadsBackAndLineBreaksInsideEntriesBecomeBlanks)
{
    const std::string source = (dir / "main.c").string();
    // The \n inside "p->next\nq" is saved as a space, and the empty history entry is saved as
    // "cbWatch1=" with nothing after it.
    SaveWatchHistory(source, {"a", "p->next\nq"}, {"x+1", ""});
    // Exact bytes: watches first, then history, each numbered from 0, each line ended by \r\n.
    EXPECT_EQ(read_file(dir / "main.DBG"),
              "Watch0=a\r\nWatch1=p->next q\r\ncbWatch0=x+1\r\ncbWatch1=\r\n");
    Lines watches, history;
    LoadWatchHistory(source, watches, &history);
    EXPECT_EQ(watches, (Lines{"a", "p->next q"}));
    EXPECT_EQ(history, (Lines{"x+1", ""}));
    EXPECT_TRUE(boxes().empty());
}

// Two empty lists write nothing: the stored history stays as it was, and without one no file is
// made.
TEST_F(Histories, SavingTwoEmptyListsKeepsTheHistoryFile)
{
    const std::string source = (dir / "main.c").string();
    SaveWatchHistory(source, {"a"}, {"x"});
    ASSERT_TRUE(fs::exists(dir / "main.DBG"));
    // With both lists empty the save leaves the earlier file untouched, as the load below proves.
    SaveWatchHistory(source, {}, {});
    ASSERT_TRUE(fs::exists(dir / "main.DBG"));
    Lines watches, history;
    LoadWatchHistory(source, watches, &history);
    EXPECT_EQ(watches, Lines{"a"});
    EXPECT_EQ(history, Lines{"x"});
    // No history exists for other.c, and two empty lists create none.
    SaveWatchHistory((dir / "other.c").string(), {}, {});
    EXPECT_FALSE(fs::exists(dir / "other.DBG"));
    EXPECT_TRUE(boxes().empty());
}

// The history's place is taken by a folder, which neither a write nor a removal can replace
// (whatever the user's rights): each save fails, and the user hears of it once.
TEST_F(Histories, AHistoryThatCannotBeWrittenIsReportedOnceAndNothingElseChanges)
{
    // The folder gets a child, so an attempt to remove it as an empty directory also fails.
    fs::create_directories(dir / "blocked.DBG" / "inside");
    const std::string source = (dir / "blocked.c").string();
    SaveWatchHistory(source, {"a"}, {});
    // A second failing save of the same source adds no box. The source in a missing folder below
    // is a different path and is reported on its own.
    SaveWatchHistory(source, {"b"}, {"y"});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Error");
    EXPECT_NE(boxes()[0].text.find((dir / "blocked.DBG").string()), std::string::npos)
        << boxes()[0].text;
    // The blocking folder and its content survive both failed saves.
    EXPECT_TRUE(fs::is_directory(dir / "blocked.DBG" / "inside"));
    // A source in a folder that does not exist: reported too, once.
    SaveWatchHistory((dir / "gone" / "main.c").string(), {"a"}, {});
    EXPECT_EQ(boxes().size(), 2u);
}

// A FIFO or a device in the history's place: loading neither waits for a writer nor reads
// without end, and saving names it once and leaves it as it is.
TEST_F(Histories, AFifoOrDeviceHistoryIsNeitherWaitedForNorReplaced)
{
    // Opening a FIFO for reading normally blocks until a writer opens it, which a load would have
    // to avoid.
    ASSERT_EQ(::mkfifo((dir / "pipe.DBG").c_str(), 0600), 0);
    // /dev/zero yields zero bytes without end, so reading it to EOF would never finish.
    fs::create_symlink("/dev/zero", dir / "zero.DBG");
    for (const char *name : {"pipe", "zero"}) {
        const std::string source = (dir / (std::string(name) + ".c")).string();
        const fs::path history_file = dir / (std::string(name) + ".DBG");
        Lines watches, history;
        FifoGuard guard(history_file.string());
        LoadWatchHistory(source, watches, &history);
        // The test reads a false result from Stop() as the load having waited for a writer.
        EXPECT_TRUE(guard.Stop()) << name << ": the load waited for a writer";
        EXPECT_TRUE(watches.empty() && history.empty()) << name;
        SaveWatchHistory(source, {"a"}, {"x"});
        SaveWatchHistory(source, {"b"}, {});
    }
    // Four saves across the two special files give one box per file.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_NE(boxes()[0].text.find((dir / "pipe.DBG").string()), std::string::npos)
        << boxes()[0].text;
    EXPECT_NE(boxes()[0].text.find("not an ordinary file"), std::string::npos) << boxes()[0].text;
    EXPECT_NE(boxes()[1].text.find((dir / "zero.DBG").string()), std::string::npos)
        << boxes()[1].text;
    // symlink_status does not follow links, so these checks see the FIFO itself and the link
    // itself still in place.
    EXPECT_EQ(fs::symlink_status(dir / "pipe.DBG").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::read_symlink(dir / "zero.DBG"), "/dev/zero");
}

// ---- combo box histories --------------------------------------------------------------------

struct PushCase {
    const char *name;
    Lines items;
    std::string text;
    // 0 means no limit, as the no_limit case shows. Otherwise the list is cut to this many
    // entries.
    int maximum;
    Lines expected;
    // Index the push returns, -1 when nothing is selected.
    int selected;
};

// Matching ignores case, and the pushed spelling replaces the stored one. Blank or empty text adds
// nothing but still cuts the list to the maximum. An empty text selects an existing empty entry
// (index 1). With ten entries and maximum 10, pushing "11" drops "10". Where two entries match
// ("X" and "x"), the first is removed and the later one is selected where it stands, at index 2.
const PushCase kPushes[] = {
    {"second_of_three_to_the_top", {"a", "b", "c"}, "b", 10, {"b", "a", "c"}, 0},
    {"new_text_on_top", {"a", "b"}, "n", 10, {"n", "a", "b"}, 0},
    {"case_only_difference_takes_the_new_spelling", {"x", "MAIN", "y"}, "Main", 10,
     {"Main", "x", "y"}, 0},
    {"blank_changes_nothing_but_trims", {"a", "b", "c"}, " \t", 2, {"a", "b"}, -1},
    {"empty_text_changes_nothing", {"a", "b"}, "", 10, {"a", "b"}, -1},
    {"blank_entry_selected_when_stored", {"a", ""}, "", 10, {"a", ""}, 1},
    {"eleventh_drops_the_oldest", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "11", 10,
     {"11", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 0},
    {"no_limit", {"1", "2", "3"}, "4", 0, {"4", "1", "2", "3"}, 0},
    {"text_kept_untrimmed", {"a"}, " 0x100 ", 10, {" 0x100 ", "a"}, 0},
    {"two_equal_entries_only_the_first_goes", {"a", "X", "b", "x"}, "x", 10, {"a", "b", "x"},
     2},
};

class ComboPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(ComboPush, BringsTheTextToTheTop)
{
    Lines items = GetParam().items;
    EXPECT_EQ(PushComboHistory(items, GetParam().text, GetParam().maximum), GetParam().selected);
    EXPECT_EQ(items, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, ComboPush, ::testing::ValuesIn(kPushes),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Histories, AComboHistoryIsReadAsItWasWritten)
{
    // No combo history has been written, so the "Personality" key is absent and the read gives no
    // value at all.
    EXPECT_FALSE(ReadComboHistory("Jump addresses")) << "no key \"Personality\" yet";
    WriteComboHistory("Jump addresses", {{"0x100", "main", "0xE000"}, 1});
    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key(settings_key("Personality"), false));
    // Items are stored as one string, each followed by \r\n. The index goes in a separate integer
    // value named after the history plus " Index".
    EXPECT_EQ(reg.read_string("Jump addresses"), "0x100\r\nmain\r\n0xE000\r\n");
    EXPECT_EQ(reg.read_integer("Jump addresses Index"), 1);
    const std::optional<ComboHistory> read = ReadComboHistory("Jump addresses");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->items, (Lines{"0x100", "main", "0xE000"}));
    EXPECT_EQ(read->index, 1);
    const std::optional<ComboHistory> other = ReadComboHistory("GrepText");
    // Once any combo history was written, the key exists, and a name without values reads as an
    // empty list with index -1.
    ASSERT_TRUE(other) << "the key exists";
    EXPECT_TRUE(other->items.empty());
    EXPECT_EQ(other->index, -1);
}

struct StoredComboCase {
    const char *name;
    // Writes raw values into the Personality key, as an earlier run or a hand edit could have left
    // them.
    std::function<void(TKXRegistry &)> write;
    Lines items;
    int index;
};

// An index outside the list, or stored as a text, reads as -1. \r, \n and \r\n each end an item,
// and a last item without an ending still counts (index 3 picks "d"). Items of a non-string type
// read as an empty list.
const StoredComboCase kStoredCombos[] = {
    {"index_past_the_end", [](TKXRegistry &r) {
         (void)r.write_string("H", "a\r\nb\r\nc\r\n");
         (void)r.write_integer("H Index", 25);
     }, {"a", "b", "c"}, -1},
    {"negative_index", [](TKXRegistry &r) {
         (void)r.write_string("H", "a\r\n");
         (void)r.write_integer("H Index", -7);
     }, {"a"}, -1},
    {"index_as_text", [](TKXRegistry &r) {
         (void)r.write_string("H", "a\r\nb\r\n");
         (void)r.write_string("H Index", "1");
     }, {"a", "b"}, -1},
    {"cr_lf_and_pairs_each_end_a_line", [](TKXRegistry &r) {
         (void)r.write_string("H", "a\rb\nc\r\nd");
         (void)r.write_integer("H Index", 3);
     }, {"a", "b", "c", "d"}, 3},
    {"entries_of_another_type", [](TKXRegistry &r) {
         (void)r.write_integer("H", 5);
         (void)r.write_integer("H Index", 0);
     }, {}, -1},
};

class StoredCombo : public Histories, public ::testing::WithParamInterface<StoredComboCase> {};

TEST_P(StoredCombo, Reads)
{
    // Personality is the key ReadComboHistory looked in above.
    store("Personality", GetParam().write);
    const std::optional<ComboHistory> read = ReadComboHistory("H");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->items, GetParam().items);
    EXPECT_EQ(read->index, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(All, StoredCombo, ::testing::ValuesIn(kStoredCombos),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- toolbar values -------------------------------------------------------------------------

TEST_F(Histories, ToolbarValuesComeBackUnderTheirPrefix)
{
    EXPECT_FALSE(ToolbarKeyExists("", "tbFile"));
    EXPECT_FALSE(ReadToolbarValues("", "tbFile"));
    // In the order the reads below check: component, visible, width, floating, x, y.
    const ToolbarValues user{"file;open;save", true, 120, false, 40, 2};
    // The empty prefix stores under "ToolBars\tbFile" and "Default " under "Default
    // ToolBars\tbFile", as the key checks below show. The two sets stay apart.
    ASSERT_TRUE(WriteToolbarValues("", "tbFile", user, true));
    // Negative and large coordinates, with each flag flipped against the user set, show that every
    // field round-trips on its own.
    const ToolbarValues factory{"file;open", false, 80, true, -300, 500};
    ASSERT_TRUE(WriteToolbarValues("Default ", "tbFile", factory, true));
    EXPECT_TRUE(ToolbarKeyExists("", "tbFile"));
    EXPECT_TRUE(ToolbarKeyExists("Default ", "tbFile"));
    TKXRegistry reg;
    EXPECT_TRUE(reg.key_exists(settings_key("ToolBars\\tbFile")));
    EXPECT_TRUE(reg.key_exists(settings_key("Default ToolBars\\tbFile")));
    for (const auto &[prefix, values] : {std::pair{"", user}, std::pair{"Default ", factory}}) {
        const std::optional<ToolbarValues> read = ReadToolbarValues(prefix, "tbFile");
        ASSERT_TRUE(read) << prefix;
        EXPECT_EQ(read->component, values.component);
        EXPECT_EQ(read->visible, values.visible);
        EXPECT_EQ(read->width, values.width);
        EXPECT_EQ(read->floating, values.floating);
        EXPECT_EQ(read->x, values.x);
        EXPECT_EQ(read->y, values.y);
    }
}

TEST_F(Histories, TheConsolidatedToolbarStoresNoComponentAndMissingValuesReadAsDefaults)
{
    // The key already holds an unrelated value X before the write.
    store("ToolBars\\Consolidated", [](TKXRegistry &r) { (void)r.write_integer("X", 7); });
    // After this write with the last argument false, the key holds no ComponentString value,
    // although a component was given.
    ASSERT_TRUE(WriteToolbarValues("", "Consolidated", {"ignored", true, 90, true, 1, 2}, false));
    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key(settings_key("ToolBars\\Consolidated"), false));
    EXPECT_FALSE(reg.value_exists("ComponentString"));
    // Only "visible" is stored, and as a text. Missing values read as defaults: an empty component
    // and x 0. The text is not taken as an integer, so visible is false.
    store("ToolBars\\tbEdit", [](TKXRegistry &r) { (void)r.write_string("visible", "1"); });
    const std::optional<ToolbarValues> read = ReadToolbarValues("", "tbEdit");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->component, "");
    EXPECT_FALSE(read->visible) << "a text is no integer";
    EXPECT_EQ(read->x, 0);
}

TEST_F(Histories, AToolbarNameThatWouldReachAnotherKeyHasNone)
{
    const std::string before = store_text();
    // An empty name, and names holding a backslash, the separator in these key paths, are refused
    // by all three functions.
    for (const char *name : {"", "a\\b", "..\\Personality"}) {
        EXPECT_FALSE(WriteToolbarValues("", name, {"c", true, 1, false, 0, 0}, true)) << name;
        EXPECT_FALSE(ReadToolbarValues("", name)) << name;
        EXPECT_FALSE(ToolbarKeyExists("", name)) << name;
    }
    // The serialized store is unchanged, so none of the refused calls created a key or a value.
    EXPECT_EQ(store_text(), before);
}

// ---- dock states ----------------------------------------------------------------------------

struct SectionCase {
    const char *window;
    // Empty when the window has no dock-state section.
    const char *section;
};

// Only these exact names map. The lower-case "frmmessages" gets no section, so matching is
// case-sensitive.
const SectionCase kSections[] = {
    {"frmDisassembly", "Assembly Window"}, {"frmMemoryDump", "Dump Window"},
    {"frmStack", "Stack Window"},          {"frmTrace", "Trace Window"},
    {"frmStdio", "Stdio Window"},          {"frmWatches", "Watch Window"},
    {"frmMessages", "Message Window"},     {"frmRegisters", "Register Window"},
    {"frmmessages", ""},                   {"frmMainWindow", ""},
    {"", ""},
};

class DockSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(DockSection, FollowsTheWindowName)
{
    EXPECT_EQ(DockStateSection(GetParam().window), GetParam().section);
}

INSTANTIATE_TEST_SUITE_P(All, DockSection, ::testing::ValuesIn(kSections),
                         [](const auto &i) {
                             // gtest rejects an empty test name, so the empty window becomes
                             // "empty". "_none" marks the cases without a section.
                             return std::string(*i.param.window ? i.param.window : "empty") +
                                    (*i.param.section ? "" : "_none");
                         });

// Keeps the placement in memory, counts ShowWindow calls and lets a test say whether the main
// window has been shown, so load and save can be checked without real windows.
class RecordingDockable : public TDockableWindowHost {
public:
    std::string name;
    TDockPlacement placement;
    bool main_shown = false;
    int shows = 0;
    std::string Name() const override { return name; }
    TDockPlacement &Placement() override { return placement; }
    bool MainWindowShown() const override { return main_shown; }
    void ShowWindow() override { ++shows; }
};

// A placement unlike the defaults. Its last field is the window state, as the tests below set it
// alone.
const TDockPlacement kCurrent{10, 20, 300, 200, 1, 2, 30, 40, true, false, 0};

TEST_F(Histories, AMissingDockStateKeepsTheWindowsOwnPlacement)
{
    RecordingDockable window;
    window.name = "frmStack";
    window.placement = kCurrent;
    // The window starts maximized (2). With no stored section the load resets only the state to 0,
    // and every other field stays as it was.
    window.placement.window_state = 2;
    LoadDockState(&window);
    TDockPlacement expected = kCurrent;
    expected.window_state = 0;  // the state alone has a fixed default
    EXPECT_EQ(window.placement, expected);
    // A key_exists check, not open_key, so the check itself cannot create the key.
    EXPECT_FALSE(TKXRegistry().key_exists(settings_key("Debug Windows\\Stack Window")))
        << "loading creates no key";
}

TEST_F(Histories, ADockStateComesBackAsItWasSaved)
{
    RecordingDockable window;
    window.name = "frmWatches";
    // A negative left edge, both flags flipped against kCurrent and state 1, so a wrong or swapped
    // field would show after the load.
    window.placement = {-5, 7, 640, 480, 11, 12, 13, 14, false, true, 1};
    SaveDockState(&window);
    window.placement = kCurrent;
    LoadDockState(&window);
    EXPECT_EQ(window.placement, (TDockPlacement{-5, 7, 640, 480, 11, 12, 13, 14, false, true, 1}));
    EXPECT_TRUE(boxes().empty());
}

struct StateCase {
    const char *name;
    int32_t stored;
    int loaded;
};

// Stored values outside 0 to 2 load as 2, whether above or below the range.
const StateCase kStates[] = {
    {"normal", 0, 0}, {"minimized", 1, 1}, {"maximized", 2, 2},
    {"five_is_maximized", 5, 2}, {"negative_is_maximized", -1, 2},
};

class DockWindowState : public Histories, public ::testing::WithParamInterface<StateCase> {};

TEST_P(DockWindowState, MapsToThreeStatesAndIsSavedAsOne)
{
    // gtest's GetParam is static, so this lambda can call it without capturing anything.
    store("Debug Windows\\Trace Window",
          [](TKXRegistry &r) { (void)r.write_integer("Window State", GetParam().stored); });
    RecordingDockable window;
    window.name = "frmTrace";
    LoadDockState(&window);
    EXPECT_EQ(window.placement.window_state, GetParam().loaded);
    SaveDockState(&window);
    TKXRegistry reg;
    ASSERT_TRUE(reg.open_key(settings_key("Debug Windows\\Trace Window"), false));
    // The save writes the mapped state back, so a stored 5 or -1 becomes 2 in the store.
    EXPECT_EQ(reg.read_integer("Window State"), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(All, DockWindowState, ::testing::ValuesIn(kStates),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Histories, AWindowStoredVisibleIsShownOnlyOnceTheMainWindowWasShown)
{
    store("Debug Windows\\Register Window", [](TKXRegistry &r) { (void)r.write_bool("Visible", true); });
    RecordingDockable window;
    window.name = "frmRegisters";
    // The load sets visible from the store but does not show the window while the main window is
    // hidden.
    LoadDockState(&window);
    EXPECT_TRUE(window.placement.visible);
    EXPECT_EQ(window.shows, 0) << "the main window is not shown yet";
    window.main_shown = true;
    // With the main window shown, the same stored value now leads to exactly one ShowWindow call.
    LoadDockState(&window);
    EXPECT_EQ(window.shows, 1);
    store("Debug Windows\\Register Window", [](TKXRegistry &r) { (void)r.write_bool("Visible", false); });
    // With Visible stored false, a further load shows the window no more, and the count stays at
    // 1.
    LoadDockState(&window);
    EXPECT_EQ(window.shows, 1);
}

TEST_F(Histories, AWindowWithoutASectionNeitherReadsNorWrites)
{
    // A value under the section path an empty section name would give. The load must not pick up
    // 99, and the save must not write there.
    store("Debug Windows\\", [](TKXRegistry &r) { (void)r.write_integer("Float Left", 99); });
    const std::string before = store_text();
    RecordingDockable window;
    window.name = "frmUnknown";
    window.placement = kCurrent;
    window.placement.visible = true;
    window.main_shown = true;
    const TDockPlacement own = window.placement;
    LoadDockState(&window);
    EXPECT_EQ(window.placement, own);
    EXPECT_EQ(window.shows, 0);
    SaveDockState(&window);
    EXPECT_EQ(store_text(), before);
    // A null host is accepted by both. The test only needs these calls to return.
    LoadDockState(nullptr);
    SaveDockState(nullptr);
}

} // namespace
