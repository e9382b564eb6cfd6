// A settings store holding a value that cannot be read or used, of any kind, through the real
// start-up and close: the one box, the main window's once it is on the screen, names that value,
// every other stored value is used, the store is not set aside but kept as it was read beside
// it, and the close writes the default in the value's place. A store whose structure is damaged
// is set aside, said once, and what could be read of it is used; so is a store past the size it
// reads, none of it used; a store cut short is read as far as it goes.
#include "GuiHarness.h"
#include "XServerWaits.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ShownText.h"
#include "settings/guiEnvironment.h"
#include "settings/guiKXPreferences.h"
#include "shell/frmKXMain.h"
#include "shell/guiHosts.h"
#include "shell/kxwStartup.h"

namespace {

namespace fs = std::filesystem;

struct DamagedValueCase {
    const char *name;
    const char *section;  // below the settings' own key
    const char *value;    // the value's name
    char tag;             // the record's type letter, as the file holds it
    std::string stood;    // what follows the name, as the file holds it
    std::string held = {};  // what the box says the value holds, when not the record as it stood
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
    // Readable, but more than a value may hold: named by its size, never replaced unsaid.
    {"string_over_a_megabyte", kPersonality, "Distribution", 'S',
     "\"" + std::string(kRegMaxValueBytes + 1, 'a') + "\"",
     std::to_string(kRegMaxValueBytes + 1) + " bytes"},
    // A raw line break inside the quotes: that value alone, one box, the store not set aside.
    {"string_raw_line_break", kPersonality, "Distribution", 'S', "\"Ke\npt\""},
    {"string_raw_line_breaks_with_a_record_look", kPersonality, "Distribution", 'S',
     "\"Ke\nI pt\n\""},
    // A number out of the range its reader takes.
    {"integer_out_of_range", kStdio, "Rows", 'I', "99999"},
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
        std::string shown;
        for (const auto &box : m_boxes.shown)
            shown += "[" + box.text + "] ";
        ASSERT_EQ(m_boxes.shown.size(), 1u) << shown;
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
    const std::string damaged = text;

    reset_preferences_to_defaults();
    // The box belongs to the main window: said once that window is on the screen, when the
    // store as it was read is already kept beside it.
    TfrmMainWindow *main = nullptr;
    bool window_up_at_the_box = false;
    std::string kept_at_the_box;
    m_boxes.on_show = [&](const std::string &) {
        window_up_at_the_box = main && main->isVisible() && main->windowHandle() &&
                               main->windowHandle()->isExposed();
        kept_at_the_box = fs::exists(registry + ".as-read") ? file_text(registry + ".as-read")
                                                            : "(none)";
    };
    main = StartIde({"kxw"}, Path("kxw"));
    const std::size_t at_start = m_boxes.shown.size();
    QTRY_VERIFY(!main->FirstTimeOnly()->isActive());
    m_boxes.on_show = nullptr;
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(at_start, 0u) << "said before the main window was on the screen";
    EXPECT_TRUE(window_up_at_the_box);
    EXPECT_TRUE(kept_at_the_box == damaged) << "the store as read is kept before the box";
    const std::string &box = m_boxes.shown[0].text;
    EXPECT_NE(box.find(registry), std::string::npos) << box;
    EXPECT_NE(box.find("a value that cannot be used"), std::string::npos) << box;
    EXPECT_NE(box.find("the file as it was read is kept as " + registry + ".as-read"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find(std::string("\"") + c.value + "\" in " + c.section + " holds \"" +
                       (c.held.empty() ? shown_value(c.stood) : c.held) + "\", which "),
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
    // What the user had is not lost: the copy as read still holds it, and is the only one.
    EXPECT_TRUE(file_text(registry + ".as-read") == damaged);
    EXPECT_FALSE(fs::exists(registry + ".as-read.1"));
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

// A store cut short (a full disk, a copy that stopped) is read as far as it goes: one box says
// it is cut and names the value of its cut line, which takes its default; every value before it
// is used, nothing is set aside, and the file as it was is kept beside it.
TEST_F(DamagedValueAtStart, AStoreCutShortIsReadAsFarAsItGoesInTheOneBox)
{
    WriteStoreOfOwnValues();
    std::string text = file_text(registry);
    const std::size_t end = text.rfind("END\n");
    ASSERT_NE(end, std::string::npos);
    // The last record written, "Rows" of the Stdio window, cut inside its number.
    text.replace(end, std::string::npos, key_line(settings_key(kStdio)) + "I \"Rows\" 12");
    std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;

    TfrmMainWindow *main = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnTheStore(main));
    const std::string &box = m_boxes.shown[0].text;
    EXPECT_NE(box.find("The settings file " + registry + " is cut short"), std::string::npos)
        << box;
    EXPECT_NE(box.find("\"Rows\" in " + std::string(kStdio) + " holds \"12\", which is cut short"),
              std::string::npos)
        << box;
    EXPECT_FALSE(fs::exists(registry + ".damaged.1"));
    ASSERT_TRUE(fs::exists(registry + ".damaged"));
    EXPECT_TRUE(file_text(registry + ".damaged") == text) << "kept as it was";
    EXPECT_TRUE(fs::exists(registry)) << "the file itself is not set aside";
    EXPECT_EQ(IdePreferences().stdio.rows, StdioWindowSettings().rows);
    EXPECT_EQ(IdePreferences().stdio.columns, 99);
    EXPECT_EQ(IdePreferences().distribution, "Kept Dist.");
    main->close();
    FinishIde();
    EXPECT_EQ(m_boxes.shown.size(), 1u);
    TKXRegistry reg;
    EXPECT_FALSE(reg.damage()) << "the close wrote the file whole";
    ASSERT_TRUE(reg.open_key(settings_key(kStdio), false));
    EXPECT_EQ(reg.read_integer("Columns"), 99);
    EXPECT_TRUE(file_text(registry + ".damaged") == text) << "the copy is never written";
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

namespace {

// The start-up's box as the user gets it: a real box, with the main window's own ownership.
// What it shows is recorded and it is answered by Return as it comes up; `seen` checks it, the
// main window and the screen at that moment.
class RealBoxAtStart : public DamagedValueAtStart {
protected:
    struct Box {
        std::string text;
        bool over_the_main_window = false;  // owned by it, and that window shown, not minimized
    };
    std::vector<Box> boxes;
    std::function<void(QMessageBox *, TfrmMainWindow *)> seen;

    // The IDE started on a store whose "Rows" of the Stdio window holds twenty nines, with real
    // boxes, up to the end of its first-show work; the boxes it showed.
    void StartWithTwentyNines(TfrmMainWindow *&main)
    {
        WriteStoreOfOwnValues();
        std::string text = file_text(registry);
        const auto [at, length] = record_place(text, settings_key(kStdio), "Rows");
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, length, "I \"Rows\" 99999999999999999999\n");
        std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;
        reset_preferences_to_defaults();
        TQtMessageBoxHost qt_boxes;
        set_message_box_host(&qt_boxes);
        main = nullptr;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            QWidget *owner = box->parentWidget();
            boxes.push_back({box->text().toStdString(),
                             main && owner == main && main->isVisible() && !main->isMinimized()});
            if (seen)
                seen(box, main);
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start();
        main = StartIde({"kxw"}, Path("kxw"));
        const bool ended = Until([&] { return !main->FirstTimeOnly()->isActive(); });
        answer.stop();
        set_message_box_host(&m_boxes);
        ASSERT_TRUE(ended) << "the first-show work never ended";
        ASSERT_EQ(boxes.size(), 1u) << "one box";
        EXPECT_NE(boxes[0].text.find("\"Rows\" in " + std::string(kStdio) +
                                     " holds \"99999999999999999999\""),
                  std::string::npos)
            << boxes[0].text;
        EXPECT_TRUE(boxes[0].over_the_main_window)
            << "a box of no window is the transient of a hidden leader, which a window manager "
               "need not show";
    }
};

} // namespace

TEST_F(RealBoxAtStart, IsTheMainWindowsOwnBoxOverIt)
{
    TfrmMainWindow *main = nullptr;
    bool exposed = false;
    seen = [&](QMessageBox *box, TfrmMainWindow *owner) {
        exposed = Until([&] { return box->windowHandle() && box->windowHandle()->isExposed(); }) &&
                  owner && owner->windowHandle() && owner->windowHandle()->isExposed();
    };
    ASSERT_NO_FATAL_FAILURE(StartWithTwentyNines(main));
    EXPECT_TRUE(exposed) << "the box and the main window both on the screen";
    main->close();
    FinishIde();
}

// Runs only as the child of the test below, on the X server and window manager it started: the
// window manager maps the box, stacks it above the main window, and the screen shows it.
TEST_F(RealBoxAtStart, DISABLED_IsSeenOverTheMainWindowUnderX)
{
    const QString out = qEnvironmentVariable("KX_SCREENSHOT");
    if (out.isEmpty())
        GTEST_SKIP() << "runs as the child of StartUpBoxUnderX only";
    TfrmMainWindow *main = nullptr;
    bool framed = false, above = false, drawn = false;
    seen = [&](QMessageBox *box, TfrmMainWindow *owner) {
        framed = x_wait_framed(box, kEventWaitMs);
        above = owner && Until([&] { return x_stacked_above(box->winId(), owner->winId()); },
                               kEventWaitMs);
        const QImage screen = x_screen_drawn(box->screen());
        screen.save(out, "PNG");
        // The box's own pixels on the screen: its face, as a grab of it draws it.
        const QRect at = box->geometry();
        const QImage face = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int alike = 0, all = 0;
        for (int y = 0; y < face.height(); y += 4)
            for (int x = 0; x < face.width(); x += 4) {
                ++all;
                const QPoint p = at.topLeft() + QPoint(x, y);
                alike += screen.valid(p) && screen.pixel(p) == face.pixel(x, y);
            }
        drawn = all > 0 && alike * 10 >= all * 9;
    };
    ASSERT_NO_FATAL_FAILURE(StartWithTwentyNines(main));
    EXPECT_TRUE(framed) << "the window manager framed and mapped the box";
    EXPECT_TRUE(above) << "the box is stacked above the main window";
    EXPECT_TRUE(drawn) << "the screen shows the box: see " << out.toStdString();
    main->close();
    FinishIde();
}

TEST(StartUpBoxUnderX, IsSeenOverTheMainWindow)
{
    XServerOptions options;
    options.window_manager = true;
    const XScreenshot shot =
        screenshot_under_x("RealBoxAtStart.DISABLED_IsSeenOverTheMainWindowUnderX",
                           "start_up_box_of_a_replaced_value.png", options);
    if (shot.skipped)
        GTEST_SKIP() << "Xvfb or a window manager (openbox) is not installed";
    ASSERT_TRUE(shot.failure.empty()) << shot.failure;
}
