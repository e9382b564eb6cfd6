// The GUI test harness.
#include "GuiHarness.h"
#include "XServerWaits.h"

#include <iostream>

#include <QApplication>
#include <cstdlib>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QWindow>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include <unistd.h>

#include "core/CC_ER.h"
#include "driver/CC_GO.h"
#include "input/CC_IN.h"
#include "driver/Temporaryglobals.h"
#include "editor/KorvexLexer.h"
#include "settings/guiEnvironment.h"
#include "settings/guiProjects.h"
#include "settings/guiKXPreferences.h"
#include "shell/kxwStartup.h"

namespace fs = std::filesystem;

namespace {

int g_argc = 1;
char g_arg0[] = "test_gui";
char *g_argv[] = {g_arg0, nullptr};
QApplication *g_app = nullptr;
std::string g_config_home;

// A QApplication cannot come up without a display: with none set, it runs offscreen. Each run
// of the program writes its settings under a temporary XDG_CONFIG_HOME, never the user's.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const char *platform = std::getenv("QT_QPA_PLATFORM");
        const char *display = std::getenv("DISPLAY");
        const char *wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!platform || !*platform) && (!display || !*display) && (!wayland || !*wayland))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        char pattern[] = "/tmp/kx_gui_config_XXXXXX";
        if (const char *made = mkdtemp(pattern))
            g_config_home = made;
        setenv("XDG_CONFIG_HOME", g_config_home.c_str(), 1);
        // The board stand-ins announce their ptys in the runtime folder: this program sees its
        // own only, not those of stand-ins another program runs meanwhile.
        const std::string runtime = g_config_home + "/runtime";
        fs::create_directories(runtime);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        g_app = new QApplication(g_argc, g_argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        delete g_app;
        g_app = nullptr;
        std::error_code ec;
        if (!g_config_home.empty())
            fs::remove_all(g_config_home, ec);
    }
};

[[maybe_unused]] ::testing::Environment *const g_environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

QApplication &test_application() { return *g_app; }
const std::string &test_config_home() { return g_config_home; }

QProcessEnvironment child_test_environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    env.remove("GTEST_SHARD_STATUS_FILE");
    return env;
}

namespace {

// How long a test under X waits for the server, the window manager or its child to reach the
// state it waits for. The bound only ends a wait for what never comes: on a machine at a load of
// thirty a server or a window manager takes seconds to start, and a child that compiles and loads
// programs minutes.
constexpr int kXStartMs = 120000;
constexpr int kXChildMs = 600000;
// How often a start is tried again when the program gave up before the state came (a window
// manager that could not open a display the server had just named).
constexpr int kXStartTries = 4;

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

// xprop run on the display; its output, or nothing when it could not talk to the display.
std::optional<QByteArray> xprop_output(const QString &xprop, const QProcessEnvironment &env,
                                       const QStringList &args)
{
    QProcess prop;
    prop.setProcessEnvironment(env);
    prop.start(xprop, args);
    if (!prop.waitForFinished(kXStartMs)) {
        prop.kill();
        prop.waitForFinished();
        return std::nullopt;
    }
    if (prop.exitStatus() != QProcess::NormalExit || prop.exitCode() != 0)
        return std::nullopt;
    return prop.readAllStandardOutput();
}

// The window a property names ("NAME(WINDOW): window id # 0x400001"), or 0.
unsigned long window_named(const QByteArray &output)
{
    const qsizetype hash = output.indexOf('#');
    if (!output.contains("window id") || hash < 0)
        return 0;
    bool ok = false;
    const unsigned long id = output.mid(hash + 1).trimmed().toULong(&ok, 16);
    return ok ? id : 0;
}

// The window manager manages the screen once the root window names its check window and that
// window names itself (a window manager sets both once it owns the screen; a stale property of
// one that has gone names a window that no longer exists).
bool window_manager_ready(const QString &xprop, const QProcessEnvironment &env)
{
    const auto root = xprop_output(xprop, env, {"-root", "_NET_SUPPORTING_WM_CHECK"});
    const unsigned long check = root ? window_named(*root) : 0;
    if (check == 0)
        return false;
    const auto own = xprop_output(xprop, env,
                                  {"-id", QString::number(check), "_NET_SUPPORTING_WM_CHECK"});
    return own && window_named(*own) == check;
}

void stop_process(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(kXStartMs)) {
        process.kill();
        process.waitForFinished();
    }
}

// An Xvfb server on a display of its own choosing (-displayfd: it names the display once it
// listens), taken as ready when a client can connect to it.
class XServer {
public:
    // False, with the reason in failure, when no server came up in a few tries.
    bool start(const QString &xvfb, const QString &xprop, const QString &screen)
    {
        for (int attempt = 1; attempt <= kXStartTries; ++attempt) {
            if (start_once(xvfb, xprop, screen))
                return true;
            stop_process(m_process);
            m_failure = "Xvfb (try " + std::to_string(attempt) + "): " + m_failure;
        }
        return false;
    }
    ~XServer() { stop_process(m_process); }

    QString display() const { return ":" + QString::fromLatin1(m_display); }
    const std::string &failure() const { return m_failure; }

private:
    bool start_once(const QString &xvfb, const QString &xprop, const QString &screen)
    {
        m_display.clear();
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(xvfb, {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
        if (!m_process.waitForStarted(kXStartMs)) {
            m_failure = "it did not start";
            return false;
        }
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kXStartMs);
        QByteArray named;
        while (!named.contains('\n')) {
            if (m_process.state() == QProcess::NotRunning || ms_left(deadline) == 0) {
                m_failure = "it named no display: " +
                            m_process.readAllStandardError().right(2000).toStdString();
                return false;
            }
            m_process.waitForReadyRead(std::min(ms_left(deadline), 1000));
            named += m_process.readAllStandardOutput();
        }
        m_display = named.trimmed();
        if (m_display.isEmpty()) {
            m_failure = "it named no display";
            return false;
        }
        if (xprop.isEmpty())
            return true;  // -displayfd names the display once the server listens
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display());
        while (!xprop_output(xprop, env, {"-root", "_NET_SUPPORTING_WM_CHECK"})) {
            if (m_process.state() == QProcess::NotRunning || ms_left(deadline) == 0) {
                m_failure = "display " + display().toStdString() + " took no client";
                return false;
            }
            m_process.waitForFinished(std::min(ms_left(deadline), 50));
        }
        return true;
    }

    QProcess m_process;
    QByteArray m_display;
    std::string m_failure;
};

// A window manager (openbox) on the display, taken as ready when it owns the screen; one that
// exits before that (as when it could not open the display) is started again.
class XWindowManager {
public:
    bool start(const QString &manager, const QString &xprop, const QString &display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        for (int attempt = 1; attempt <= kXStartTries; ++attempt) {
            m_process.setProcessEnvironment(env);
            m_process.setProcessChannelMode(QProcess::MergedChannels);
            m_process.start(manager, {"--sm-disable"});
            const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kXStartMs);
            bool ready = false;
            while (!(ready = window_manager_ready(xprop, env)) &&
                   m_process.state() != QProcess::NotRunning && ms_left(deadline) > 0)
                m_process.waitForFinished(std::min(ms_left(deadline), 50));
            if (ready && m_process.state() != QProcess::NotRunning)
                return true;
            stop_process(m_process);
            m_output += "(try " + std::to_string(attempt) + ") " +
                        m_process.readAll().right(2000).toStdString() + "\n";
        }
        return false;
    }
    ~XWindowManager() { stop_process(m_process); }
    const std::string &output() const { return m_output; }

private:
    QProcess m_process;
    std::string m_output;
};

XScreenshot screenshot_under_x_once(const std::string &child_filter, const std::string &kept_name,
                                    const XServerOptions &options)
{
    XScreenshot result;
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString manager =
        options.window_manager ? QStandardPaths::findExecutable("openbox") : QString();
    const QString xprop = QStandardPaths::findExecutable("xprop");
    if (xvfb.isEmpty() || (options.window_manager && (manager.isEmpty() || xprop.isEmpty()))) {
        result.skipped = true;
        return result;
    }
    const QString screen = QString("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
    XServer server;
    if (!server.start(xvfb, xprop, screen)) {
        result.failure = server.failure();
        return result;
    }
    XWindowManager window_manager;
    if (options.window_manager && !window_manager.start(manager, xprop, server.display())) {
        result.failure = "the window manager did not take the screen: " + window_manager.output();
        return result;
    }
    const fs::path shot_path = fs::temp_directory_path() / ("kx_screenshot_" + std::to_string(getpid()) +
                                                           "_" + kept_name);
    QProcess child;
    QProcessEnvironment env = child_test_environment();
    env.insert("DISPLAY", server.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("KX_SCREENSHOT", QString::fromStdString(shot_path.string()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 QString::fromStdString("--gtest_filter=" + child_filter)});
    bool finished = child.waitForFinished(kXChildMs);
    const QByteArray output = child.readAll();
    if (!finished) {
        child.kill();
        child.waitForFinished();
    } else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        finished = false;
    }
    if (!finished) {
        result.failure = output.toStdString();
        return result;
    }
    result.image = QImage(QString::fromStdString(shot_path.string()));
    if (result.image.isNull()) {
        result.failure = "no screenshot at " + shot_path.string();
        return result;
    }
    std::error_code ec;
    const fs::path kept = fs::path(KX_TOOLS_DIR).parent_path() / "screenshots" / kept_name;
    fs::create_directories(kept.parent_path(), ec);
    fs::copy_file(shot_path, kept, fs::copy_options::overwrite_existing, ec);
    fs::remove(shot_path, ec);
    return result;
}

} // namespace

XScreenshot screenshot_under_x(const std::string &child_filter, const std::string &kept_name,
                               const XServerOptions &options)
{
    XScreenshot first = screenshot_under_x_once(child_filter, kept_name, options);
    if (first.skipped || first.failure.empty() || !options.window_manager)
        return first;
    // The window manager is another program, whose own pace on a loaded machine the child does
    // not control: a child that failed under it runs once more, on a fresh server and window
    // manager. A fault of ours fails both runs, and then both are reported; a pass after a
    // failure still prints the first failure, so that it is seen.
    XScreenshot second = screenshot_under_x_once(child_filter, kept_name, options);
    if (second.failure.empty()) {
        std::cerr << "under X, a first run failed and a second passed; the first said:\n"
                  << first.failure << std::endl;
        return second;
    }
    second.failure = "first run:\n" + first.failure + "\nsecond run:\n" + second.failure;
    return second;
}

bool x_wait_framed(QWidget *window, int ms)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    if (!QTest::qWaitForWindowExposed(window, ms))
        return false;
    const unsigned long id = window->winId();
    const auto framed = [&] {
        if (!x_window_property(id, "WM_STATE").contains("window state: Normal"))
            return false;
        const QStringList sides =
            x_window_property(id, "_NET_FRAME_EXTENTS").section('=', 1).split(',');
        if (sides.size() != 4)
            return false;
        // Qt learns the frame from the same property: its title bar, as the test reads it. The
        // native window is asked (the widget keeps the first frame it was told of).
        const QWindow *handle = window->windowHandle();
        return handle && handle->frameMargins().top() == sides[2].trimmed().toInt();
    };
    while (!framed()) {
        if (ms_left(deadline) == 0)
            return false;
        QTest::qWait(20);
    }
    return true;
}

QImage x_screen_drawn(QScreen *screen, int ms)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    QImage last;
    for (;;) {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowHandle() && top->windowHandle()->isExposed())
                top->repaint();
        QCoreApplication::processEvents();
        QImage now = screen->grabWindow(0).toImage();
        if (!last.isNull() && now == last)
            return now;
        last = std::move(now);
        if (ms_left(deadline) == 0)
            return last;
        QTest::qWait(50);
    }
}

std::vector<unsigned long> x_stacking_order()
{
    std::vector<unsigned long> order;
    const QString xprop = QStandardPaths::findExecutable("xprop");
    if (xprop.isEmpty())
        return order;
    QProcess prop;
    prop.start(xprop, {"-root", "_NET_CLIENT_LIST_STACKING"});
    if (!prop.waitForFinished(10000))
        return order;
    const QString text = QString::fromLatin1(prop.readAllStandardOutput());
    const qsizetype hash = text.indexOf('#');
    if (hash < 0)
        return order;
    for (const QString &id : text.mid(hash + 1).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const unsigned long window = id.trimmed().toULong(&ok, 16);
        if (ok)
            order.push_back(window);
    }
    return order;
}

bool x_stacked_above(unsigned long upper, unsigned long lower)
{
    const std::vector<unsigned long> order = x_stacking_order();
    const auto u = std::find(order.begin(), order.end(), upper);
    const auto l = std::find(order.begin(), order.end(), lower);
    return u != order.end() && l != order.end() && u > l;
}

QString x_window_property(unsigned long window, const char *property)
{
    const QString xprop = QStandardPaths::findExecutable("xprop");
    if (xprop.isEmpty())
        return {};
    QProcess prop;
    prop.start(xprop, {"-id", QString::number(window), QString::fromLatin1(property)});
    if (!prop.waitForFinished(10000))
        return {};
    return QString::fromUtf8(prop.readAllStandardOutput()).trimmed();
}

int count_pixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

int count_pixels_near(const QImage &image, QRgb colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                 std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                 std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        }
    return n;
}

int ScriptedBoxes::ShowMessageBox(const std::string &text, const std::string &caption,
                                  unsigned flags)
{
    shown.push_back({text, caption, flags});
    if (on_show)
        on_show(text);
    if (answers.empty())
        return unattended_answer(flags);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

namespace {
class ScriptedDialog : public TFileDialog {
public:
    explicit ScriptedDialog(std::vector<std::string> choice) : m_choice(std::move(choice)) {}
    bool Execute() override { return !m_choice.empty(); }
    std::string FileName() const override { return m_choice.empty() ? "" : m_choice.front(); }
    std::vector<std::string> FileNames() const override { return m_choice; }

private:
    std::vector<std::string> m_choice;
};
} // namespace

FileDialogFactory ScriptedDialogs::Factory()
{
    return [this](const FileDialogRequest &request) {
        requests.push_back(request);
        std::vector<std::string> choice;
        if (!choices.empty()) {
            choice = choices.front();
            choices.pop_front();
        }
        return std::make_unique<ScriptedDialog>(choice);
    };
}

void RecordingStore::Note(const std::string &call)
{
    calls.push_back(call);
    if (fail)
        fail(call);
}

void RecordingStore::LoadEnvironment()
{
    ++loads;
    Note("LoadEnvironment");
}
void RecordingStore::SaveEnvironment()
{
    ++saves;
    Note("SaveEnvironment");
}
void RecordingStore::SetSourceExtensions(const std::string &list)
{
    source_extensions = list;
    ::SetSourceExtensions(list);
    Note("SetSourceExtensions");
}
void RecordingStore::SaveProject(ProjectSaveRequest request)
{
    ++project_saves;
    user_project_saves += request == ProjectSaveRequest::ByUser;
    Note("SaveProject");
}
int RecordingStore::MruFindFile(const std::string &path)
{
    Note("MruFindFile");
    for (std::size_t i = 0; i < mru.size(); ++i)
        if (mru[i].path == path)
            return static_cast<int>(i);
    return -1;
}
std::optional<EditorState> RecordingStore::MruGetEntry(int index)
{
    Note("MruGetEntry");
    if (index < 0 || static_cast<std::size_t>(index) >= mru.size())
        return std::nullopt;
    return mru[static_cast<std::size_t>(index)];
}
void RecordingStore::MruRemoveEntry(int index)
{
    Note("MruRemoveEntry");
    if (index >= 0 && static_cast<std::size_t>(index) < mru.size())
        mru.erase(mru.begin() + index);
}
void RecordingStore::MruAddEditor(const EditorState &state)
{
    Note("MruAddEditor");
    mru.push_back(state);
}
void RecordingStore::MruSetSeparatorIndex(int index)
{
    Note("MruSetSeparatorIndex");
    separator_index = index;
}
std::vector<std::string> RecordingStore::MruMenuPaths()
{
    Note("MruMenuPaths");
    std::vector<std::string> paths;
    for (const EditorState &state : mru)
        if (paths.size() < 10)
            paths.push_back(state.path);
    return paths;
}

void RecordingDebugWindows::Toggle(DebugWindow window)
{
    calls.push_back(std::string("Toggle ") + debug_window_name(window));
    if (fail)
        fail(window);
    const std::size_t i = Index(window);
    exists[i] = true;
    shown[i] = !shown[i];
}

void GuiTest::SetUp()
{
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char &c : name)
        if (c == '/')
            c = '_';
    m_dir = fs::temp_directory_path() / ("kx_gui_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_old_cwd = fs::current_path();
    fs::current_path(m_dir);
    reset_preferences_to_defaults();
    ::SetSourceExtensions(IdePreferences().syntax_file_types);
    reset_temporary_globals();
    gStartupErrorText.clear();
    set_program_directory(m_dir.string() + "/");
    // Each test its own settings file: what one test's windows store, the next never loads.
    set_settings_registry_path((m_dir / "registry.kxreg").string());
    forget_settings_reports();
    set_ide_store(&m_store);
    set_debug_windows(&m_windows);
    set_linker_seam(&m_linker);
    set_message_box_host(&m_boxes);
    set_file_dialog_factory(m_dialogs.Factory());
    reset_errors();
    reset_start_up_stage();
    macro_table().clear(); // a project load defines macros once the compiler is joined
}

void GuiTest::TearDown()
{
    if (frmMainWindow)
        FinishIde();
    Settle();
    restore_windowless_hosts();
    set_ide_store(nullptr);
    set_debug_windows(nullptr);
    set_linker_seam(nullptr);
    reset_errors();
    reset_start_up_stage();
    reset_projects();
    reset_preferences_to_defaults();
    // The editors' style table is program-wide too: a store a test loaded set its colours.
    KorvexParser() = korvex_default_styles();
    reset_temporary_globals();
    gStartupErrorText.clear();
    set_program_directory("");
    set_settings_registry_path("");
    set_settings_window_host(nullptr);
    fs::current_path(m_old_cwd);
    std::error_code ec;
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_dir, ec);
}

TfrmMainWindow &GuiTest::Main()
{
    if (!m_main) {
        m_main = new TfrmMainWindow;
        m_main->FormCreate();
        set_main_window_interface(m_main->Adapter());
        m_main->show();
    }
    return *m_main;
}

std::string GuiTest::Path(const std::string &name) const { return (m_dir / name).string(); }

std::string GuiTest::Write(const std::string &name, const std::string &bytes)
{
    const fs::path path = m_dir / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::string GuiTest::Read(const std::string &path) const
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void GuiTest::Type(TfrmEdit *editor, const QString &text)
{
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(editor->Editor(), Qt::Key_Return);
        QTest::keyClicks(editor->Editor(), lines[i]);
    }
}

bool GuiTest::Until(const std::function<bool()> &done, int ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void GuiTest::Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
