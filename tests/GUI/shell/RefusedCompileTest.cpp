// Every way a compile can end short of its end, through the compile entries the IDE's commands
// call (to the target: `CompileWithBiosCheck`; to a file: `CompileFile`), on the real compiler,
// linker and target link with our BIOS and the board stand-in on a pseudo-terminal: an output
// that cannot be written (a FIFO, a folder or a read-only file at its name, found before the
// compile or, for the pieces a "splitbin" origin cuts the image into, once the origins are
// known), a compile error and the user's cancel. Each is said once, says no success and changes
// nothing of the user's; the compile after it gives what the first compile gave (the status,
// the messages, every output's bytes), to the target with and without the BIOS compiled again,
// and to a file. "Object file created successfully" comes once, after the last output.
#include "debug/BoardSession.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QTimer>

#include <cerrno>
#include <csignal>
#include <set>

#include "HostDoubles.h"
#include "controls/frmKXMessageBox.h"
#include "core/CC_ER.h"
#include "core/MeasuringCopy.h"
#include "core/guiExceptions.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kComPort = 47;
constexpr const char *kSuccess = "Object file created successfully";

// A program for the target: ten lines and more, so that its compile sends code in pieces (and
// pumps the status box) before it ends.
constexpr const char *kTargetProgram = "int total;\n"
                                       "int twice(int x)\n"
                                       "{\n"
                                       "    return x * 2;\n"
                                       "}\n"
                                       "main()\n"
                                       "{\n"
                                       "    int i;\n"
                                       "    total = 0;\n"
                                       "    for (i = 0; i < 10; i++)\n"
                                       "        total = total + twice(i);\n"
                                       "    for (;;)\n"
                                       "        ;\n"
                                       "}\n";

// A program for a file: an xmem function that fills its origin and goes on in the follower
// marked "splitbin", so the image is cut into two pieces (prog0.bin, prog1.bin with their hex).
std::string split_program()
{
    std::string text = "#xcodorg first 0x2C 0xE000 0x200 apply\n"
                       "#xcodorg second 0x2E 0xE000 0x2000 follows first splitbin\n"
                       "int g;\nxmem int grow(int a)\n{\n";
    for (int i = 0; i < 60; ++i)
        text += "    g = g * " + std::to_string(i + 3) + " + a;\n";
    return text + "    return g;\n}\nvoid main(void) { grow(3); }\n";
}

enum class Destination { Target, File };

// What a compile gives: its status, its messages, the boxes it showed and every file it left
// beside the source (by name: the bytes of a file, else the kind of thing there).
struct Outcome {
    int status = 0;
    std::string messages;
    std::vector<std::string> boxes;
    std::vector<std::string> captions;  // of the boxes, in their order
    std::map<std::string, std::string> files;
};

std::string describe(const Outcome &o)
{
    std::ostringstream out;
    out << "status " << o.status << "\n" << o.messages;
    for (const std::string &box : o.boxes)
        out << "box: " << box << "\n";
    for (const auto &[name, bytes] : o.files)
        out << name << " (" << bytes.size() << " bytes)\n";
    return out.str();
}

// The first difference between two outcomes, or nothing.
std::string difference(const Outcome &got, const Outcome &want)
{
    if (got.status != want.status || got.messages != want.messages || got.boxes != want.boxes)
        return "got:\n" + describe(got) + "expected:\n" + describe(want);
    for (const auto &[name, bytes] : want.files) {
        const auto it = got.files.find(name);
        if (it == got.files.end())
            return name + " is missing";
        if (it->second != bytes)
            return name + " differs";
    }
    for (const auto &[name, bytes] : got.files)
        if (!want.files.count(name))
            return name + " is new";
    return {};
}

class RefusedCompile : public BoardSession {
protected:
    RefusedCompile() : BoardSession(kComPort) {}

    void SetUp() override
    {
        BoardSession::SetUp();
        // The images would differ by the time of their compile.
        IdePreferences().include_time_stamp = false;
        gDialogControl.SetBoxFactory([this] {
            auto box = std::make_unique<HeadlessStatusBox>();
            box->on_message = [this](HeadlessStatusBox &b) {
                for (const std::string &line : b.message_history)
                    if (!m_cancel_at.empty() && line.find(m_cancel_at) != std::string::npos)
                        b.closed_by_user = true;
            };
            return box;
        });
    }
    void TearDown() override
    {
        gDialogControl.CloseStatusBox();
        gDialogControl.SetBoxFactory(nullptr);
        compiler_options().list_files = 0;
        BoardSession::TearDown();
    }

    // The source for the destination, written beside where its outputs go.
    std::string Source(Destination to)
    {
        return Write("prog.c", to == Destination::Target ? kTargetProgram : split_program());
    }

    // One compile through the IDE's entry; `with_bios` compiles the BIOS again first (a compile
    // to a file always does).
    Outcome Compile(Destination to, bool with_bios = false)
    {
        m_boxes.shown.clear();
        if (with_bios)
            set_compile_mode(1);
        const std::string source = Path("prog.c");
        Outcome o;
        // An error the entry lets through (the link's, say) is named, not an unknown exception.
        try {
            o.status = to == Destination::Target ? CompileWithBiosCheck(source)
                                                 : CompileFile(source, false);
        } catch (xErr &e) {
            ADD_FAILURE() << "the compile threw: " << e.GetText();
            o.status = -1;
        }
        gDialogControl.CloseStatusBox();
        for (const sError *e = gMessageList; e; e = e->next)
            o.messages += std::to_string(e->kind) + " " + e->summary + "\n";
        for (const auto &box : m_boxes.shown) {
            o.boxes.push_back(box.text);
            o.captions.push_back(box.caption);
        }
        o.files = Outputs();
        return o;
    }

    // Every entry beside the source: a file by its bytes, anything else by its kind.
    std::map<std::string, std::string> Outputs() const
    {
        std::map<std::string, std::string> out;
        for (const auto &entry : fs::directory_iterator(m_dir)) {
            const std::string name = entry.path().filename().string();
            if (name == "prog.c" || name.rfind("prog", 0) != 0)
                continue;
            const fs::file_type kind = entry.symlink_status().type();
            out[name] = kind == fs::file_type::regular
                            ? Read(entry.path().string())
                            : "kind " + std::to_string(static_cast<int>(kind));
        }
        return out;
    }
    // The same with each file's time: what a refused compile must leave as it was.
    std::map<std::string, std::string> Stamped() const
    {
        std::map<std::string, std::string> out = Outputs();
        for (auto &[name, state] : out) {
            std::error_code ec;
            const auto time = fs::last_write_time(m_dir / name, ec);
            state += "@" + std::to_string(time.time_since_epoch().count());
        }
        return out;
    }

    std::string m_cancel_at;  // a status line that makes the user close the box at the next pump
};

// ---- an output that cannot be written --------------------------------------------------------

enum class Obstacle { Fifo, Folder, ReadOnly };

struct OutputCase {
    const char *name;
    Destination to;
    const char *file;
    bool listing = false;
    bool left = true;  // the compile leaves it beside the source (not only makes and drops it)
};

const OutputCase kOutputs[] = {
    {"target_object_file", Destination::Target, "prog.rom"},
    {"target_download_image", Destination::Target, "prog.bdl"},
    {"target_download_hex", Destination::Target, "prog.hdl"},
    {"target_map", Destination::Target, "prog.map"},
    {"target_breakpoint_dump", Destination::Target, "prog.brk"},
    {"target_listing", Destination::Target, "prog.lst", true},
    {"file_image", Destination::File, "prog.bin"},
    {"file_hex", Destination::File, "prog.hex"},
    {"file_object_file", Destination::File, "prog.rom"},
    {"file_download_image", Destination::File, "prog.bdl", false, false},
    {"file_map", Destination::File, "prog.map"},
    {"file_breakpoint_dump", Destination::File, "prog.brk"},
    {"file_listing", Destination::File, "prog.lst", true},
    {"file_first_piece", Destination::File, "prog0.bin"},
    {"file_second_pieces_hex", Destination::File, "prog1.hex"},
};

struct ObstacleCase {
    const char *name;
    Obstacle what;
};
const ObstacleCase kObstacles[] = {
    {"fifo", Obstacle::Fifo}, {"folder", Obstacle::Folder}, {"read_only", Obstacle::ReadOnly}};

class RefusedOutput
    : public RefusedCompile,
      public ::testing::WithParamInterface<std::tuple<OutputCase, ObstacleCase>> {
protected:
    void Place(const std::string &path, Obstacle what)
    {
        fs::remove_all(path);
        switch (what) {
        case Obstacle::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case Obstacle::Folder:
            fs::create_directory(path);
            break;
        case Obstacle::ReadOnly:
            std::ofstream(path, std::ios::binary) << "the user's read-only file";
            ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
            break;
        }
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    // The refused compile: one box naming the output, no success, nothing beside the source
    // changed (the obstacle neither).
    void ExpectRefused(Destination to, const std::string &path)
    {
        const auto before = Stamped();
        const Outcome refused = Compile(to);
        EXPECT_TRUE(refused.status < 0 || (refused.status & 2)) << describe(refused);
        ASSERT_EQ(refused.boxes.size(), 1u) << describe(refused);
        EXPECT_NE(refused.boxes[0].find("'" + path + "'"), std::string::npos) << refused.boxes[0];
        EXPECT_EQ(refused.boxes[0].find(kSuccess), std::string::npos);
        // Every output's refusal under one caption, and a file of the user's is not called the
        // compiler's temporary file.
        EXPECT_EQ(refused.captions[0], "Korvex") << refused.boxes[0];
        EXPECT_EQ(refused.boxes[0].find("temporary"), std::string::npos) << refused.boxes[0];
        EXPECT_EQ(Stamped(), before) << "a refused compile changes nothing beside the source";
    }
};

TEST_P(RefusedOutput, IsSaidOnceAndTheNextCompileGivesWhatTheFirstGave)
{
    const auto &[output, obstacle] = GetParam();
    compiler_options().list_files = output.listing ? 1 : 0;
    Source(output.to);
    const Outcome first = Compile(output.to, true);
    ASSERT_EQ(first.status & 2, 0) << describe(first);
    ASSERT_EQ(first.files.count(output.file), output.left ? 1u : 0u) << describe(first);
    const std::string path = Path(output.file);

    Place(path, obstacle.what);
    ExpectRefused(output.to, path);
    fs::remove_all(path);
    const Outcome next = Compile(output.to);
    EXPECT_EQ(difference(next, first), "") << "the compile after the refusal";
    if (output.to == Destination::File)
        return;  // a compile to a file compiles the BIOS every time
    // A refusal, then a compile that begins with the BIOS.
    Place(path, obstacle.what);
    ExpectRefused(output.to, path);
    fs::remove_all(path);
    const Outcome with_bios = Compile(output.to, true);
    EXPECT_EQ(difference(with_bios, first), "") << "the BIOS compiled after the refusal";
}

INSTANTIATE_TEST_SUITE_P(All, RefusedOutput,
                         ::testing::Combine(::testing::ValuesIn(kOutputs),
                                            ::testing::ValuesIn(kObstacles)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// ---- a compile error and a cancel ------------------------------------------------------------

struct EndCase {
    const char *name;
    Destination to;
};
const EndCase kDestinations[] = {{"target", Destination::Target}, {"file", Destination::File}};

class FailedCompile : public RefusedCompile, public ::testing::WithParamInterface<EndCase> {
protected:
    // The compile after a failure, then (to the target) once more with the BIOS compiled again:
    // each gives what the first gave.
    void ExpectAsFirst(const Outcome &first)
    {
        const Outcome next = Compile(GetParam().to);
        EXPECT_EQ(difference(next, first), "") << "the compile after the failure";
        if (GetParam().to == Destination::File)
            return;
        const Outcome with_bios = Compile(GetParam().to, true);
        EXPECT_EQ(difference(with_bios, first), "") << "the BIOS compiled after it";
    }
};

TEST_P(FailedCompile, AnErrorLeavesTheNextCompileAsTheFirst)
{
    const std::string source = Source(GetParam().to);
    const std::string good = Read(source);
    const Outcome first = Compile(GetParam().to, true);
    ASSERT_EQ(first.status & 2, 0) << describe(first);

    // The error stands after a whole function was compiled, labels and all.
    Write("prog.c", good + "int broken = nothere;\n");
    const auto before = Stamped();
    const Outcome failed = Compile(GetParam().to);
    EXPECT_EQ(failed.status & 2, 2) << describe(failed);
    EXPECT_NE(failed.messages.find("nothere"), std::string::npos) << describe(failed);
    for (const std::string &box : failed.boxes)
        EXPECT_EQ(box.find(kSuccess), std::string::npos);
    EXPECT_EQ(Stamped(), before) << "a failed compile leaves the outputs as they were";
    Write("prog.c", good);
    ExpectAsFirst(first);
}

TEST_P(FailedCompile, ACancelWhileCompilingLeavesTheNextCompileAsTheFirst)
{
    const std::string source = Source(GetParam().to);
    const Outcome first = Compile(GetParam().to, true);
    ASSERT_EQ(first.status & 2, 0) << describe(first);

    // The user closes the status box while the program's code goes out.
    m_cancel_at = "Compiling File: " + source;
    const auto before = Stamped();
    const Outcome cancelled = Compile(GetParam().to);
    m_cancel_at.clear();
    EXPECT_EQ(cancelled.status, -1) << describe(cancelled);
    EXPECT_TRUE(cancelled.boxes.empty()) << describe(cancelled);
    EXPECT_EQ(Stamped(), before) << "a cancelled compile leaves the outputs as they were";
    ExpectAsFirst(first);
}

INSTANTIATE_TEST_SUITE_P(All, FailedCompile, ::testing::ValuesIn(kDestinations),
                         [](const auto &i) { return std::string(i.param.name); });

// The user closes the status box while the program loads into the board.
TEST_F(RefusedCompile, ACancelWhileLoadingLeavesTheNextCompileAsTheFirst)
{
    Source(Destination::Target);
    const Outcome first = Compile(Destination::Target, true);
    ASSERT_EQ(first.status & 2, 0) << describe(first);
    m_cancel_at = "Loading to flash";
    const Outcome cancelled = Compile(Destination::Target);
    m_cancel_at.clear();
    EXPECT_EQ(cancelled.status, -1) << describe(cancelled);
    const Outcome next = Compile(Destination::Target);
    EXPECT_EQ(difference(next, first), "");
    const Outcome with_bios = Compile(Destination::Target, true);
    EXPECT_EQ(difference(with_bios, first), "");
}

// ---- a cancel while blocks are measured ---------------------------------------------------------

// A long compile: "#asm" blocks whose C line yields in a costatement (a concurrent statement,
// whose code the line's text does not bound) near the end of a first xmem origin that another
// follows, so that each is measured before it is placed: by a copy of the compile that runs
// ahead of it, the compile waiting at each block for the copy's size.
std::string measured_blocks_program()
{
    std::string text = "#xcodorg xa 0x20 0xE000 0x1000 apply\n"
                       "#xcodorg xb 0x21 0xE000 0x10000 follows xa\n"
                       "#memmap xmem\nint g;\n";
    for (int f = 0; f < 40; ++f) {
        text += "int m" + std::to_string(f) + "()\n{\n    costate {\n";
        for (int b = 0; b < 30; ++b)
            text += "#asm\nc g += " + std::to_string(b) + "; yield;\n#endasm\n";
        text += "    }\n    return g;\n}\n";
    }
    return text + "void main(void) { m0(); }\n";
}

// The IDE's status box: the user presses Escape (the box's Cancel) while the compile waits for
// the copy running ahead of it, at the twentieth block it waits at. The compile ends at that
// pump, promptly, cancelled, with nothing written (a compile that went on to its end would have
// succeeded); the copy is ended and reaped, and none is left; the compile after it is whole.
TEST_F(RefusedCompile, CancelEndsACompileWhileABlockIsMeasured)
{
    Write("prog.c", measured_blocks_program());
    gDialogControl.SetBoxFactory(qt_status_box_factory(&Main()));
    std::set<int> copies;
    int waits = 0;
    int cancelled_copy = 0;
    int pumps_after_the_cancel = 0;
    std::chrono::steady_clock::time_point pressed;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (cancelled_copy != 0) {
            ++pumps_after_the_cancel;
            return;
        }
        const int copy = measuring_copy_in_flight();
        if (copy == 0 || copy != copy_running_ahead())
            return;
        copies.insert(copy);
        auto *box = dynamic_cast<TQtStatusBox *>(gDialogControl.Box());
        if (++waits < 20 || !box || !box->Form())
            return;
        pressed = std::chrono::steady_clock::now();
        QTest::keyClick(box->Form(), Qt::Key_Escape);
        cancelled_copy = copy;
    });
    user.start();
    const Outcome cancelled = Compile(Destination::File);
    const auto ended = std::chrono::steady_clock::now();
    user.stop();
    gDialogControl.SetBoxFactory(nullptr);

    EXPECT_EQ(cancelled.status, -1) << describe(cancelled);
    ASSERT_NE(cancelled_copy, 0) << "the compile pumped while it waited for a copy";
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(ended - pressed);
    RecordProperty("cancel_ms", static_cast<int>(took.count()));
    EXPECT_LT(took.count(), 5000) << "the compile ends at the cancel, not at its end";
    EXPECT_EQ(pumps_after_the_cancel, 0) << "the compile ended at the pump that saw the cancel";
    EXPECT_LE(copies.size(), 2u) << "a copy measures many blocks";
    errno = 0;
    EXPECT_EQ(::kill(cancelled_copy, 0), -1) << "the copy in flight is ended and reaped";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(copy_running_ahead(), 0);
    EXPECT_EQ(unreaped_measuring_copies(), 0u);
    EXPECT_TRUE(cancelled.files.empty()) << describe(cancelled);

    const Outcome whole = Compile(Destination::File);
    EXPECT_EQ(whole.status & 2, 0) << describe(whole);
    EXPECT_EQ(whole.files.count("prog.bin"), 1u) << describe(whole);
}

// ---- the success note ------------------------------------------------------------------------

// A compile to a file says it once, when the image, its hex and every piece stand in their
// places; a compile to the target, which loads the program instead, does not say it.
TEST_F(RefusedCompile, SuccessIsSaidOnceAfterTheLastOutputTookItsPlace)
{
    Source(Destination::File);
    std::vector<std::map<std::string, std::string>> at_the_box;
    m_boxes.on_show = [&](const std::string &text) {
        if (text == kSuccess)
            at_the_box.push_back(Outputs());
    };
    const Outcome to_file = Compile(Destination::File);
    m_boxes.on_show = nullptr;
    ASSERT_EQ(to_file.status & 2, 0) << describe(to_file);
    EXPECT_EQ(to_file.boxes, std::vector<std::string>{kSuccess});
    ASSERT_EQ(at_the_box.size(), 1u);
    for (const char *name : {"prog.bin", "prog.hex", "prog0.bin", "prog0.hex", "prog1.bin",
                             "prog1.hex", "prog.map"})
        EXPECT_TRUE(at_the_box[0].count(name)) << name << " was not in its place yet";
    EXPECT_EQ(at_the_box[0], to_file.files) << "nothing took its place after the note";

    Source(Destination::Target);
    const Outcome to_target = Compile(Destination::Target, true);
    ASSERT_EQ(to_target.status & 2, 0) << describe(to_target);
    EXPECT_TRUE(to_target.boxes.empty()) << describe(to_target);
}

}  // namespace
