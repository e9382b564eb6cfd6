// kxcc: the BIOS compile with the program's, and what a failed compile leaves: the messages,
// exit status 1 and no output written; whatever stood at an output's name (an earlier image, a
// file of the user's) stays as it was.
#include "KxccSupport.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace kxcc_test;

// A private copy of the tool with its staged resources beside it, so that a test can take one
// of them away.
class KxccCopy : public Folder {
protected:
    fs::path kxcc, resources;
    void SetUp() override
    {
        Folder::SetUp();
        fs::create_directories(dir / "tools");
        kxcc = dir / "tools" / "kxcc";
        fs::copy_file(tool("kxcc"), kxcc);
        resources = dir / "korvex";
        fs::copy(fs::path(KX_TOOLS_DIR).parent_path() / "korvex", resources,
                 fs::copy_options::recursive);
        write_file(dir / "prog.c", "#asm\nmain::\n        ret\n#endasm\n");
    }
};

struct MissingCase {
    const char *name;
    const char *removed;  // below the resources
    const char *message;  // %s: the removed file's path
};

const MissingCase kMissing[] = {
    {"libraries_list", "Lib.dir", "Could not find Libraries file: %s\n"},
    {"bios", "bios/Vireonbios.c", "Cannot open file '%s'.\n"},
};

class KxccMissing : public KxccCopy, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(KxccMissing, ExitsOneWithTheMessageAndWritesNoImage)
{
    const MissingCase &c = GetParam();
    const fs::path removed = resources / c.removed;
    fs::remove(removed);
    write_file(dir / "prog.bin", "an image of an earlier run");
    const ToolRun r = run(dir, kxcc.string(), (dir / "prog.c").string());
    EXPECT_EQ(r.status, 1) << r.err;
    char expected[512];
    std::snprintf(expected, sizeof expected, c.message, removed.lexically_normal().c_str());
    EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
    EXPECT_EQ(read_file(dir / "prog.bin"), "an image of an earlier run");
    EXPECT_FALSE(fs::exists(dir / "prog.hex"));
    EXPECT_TRUE(fs::exists(dir / "prog.c"));
}
INSTANTIATE_TEST_SUITE_P(All, KxccMissing, ::testing::ValuesIn(kMissing),
                         [](const auto &i) { return std::string(i.param.name); });

// No compile leaves its own files (object, download image, breakpoint dump) beside the source
// or beside the staged BIOS.
TEST_F(KxccCopy, CompilesLeaveNothingBesideTheSourceOrTheBios)
{
    fs::create_directories(dir / "out");
    (void)run(dir, kxcc.string(), (dir / "prog.c").string() + " -o " + (dir / "out" / "p.bin").string());
    std::vector<std::string> beside;
    for (const auto &e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            beside.push_back(e.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"prog.c"});
    std::vector<std::string> bios;
    for (const auto &e : fs::directory_iterator(resources / "bios"))
        bios.push_back(e.path().filename().string());
    std::sort(bios.begin(), bios.end());
    EXPECT_EQ(bios, (std::vector<std::string>{"Vireonbios.c", "coldload.bin", "pilot.bin"}));
}

// Every entry below a folder with its size (files) and modification time: what a run may not
// change there.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> snapshot(const fs::path &folder)
{
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> entries;
    for (const auto &e : fs::recursive_directory_iterator(folder)) {
        const uintmax_t size = e.is_regular_file() ? e.file_size() : 0;
        entries[fs::relative(e.path(), folder).string()] = {size, e.last_write_time()};
    }
    return entries;
}

// An installed copy's resources, made read-only: a C program compiles with the BIOS and the
// libraries from there and runs, and nothing in that folder changes (not even for a user who
// may write anywhere); nothing lands in the user's cache either.
TEST_F(KxccCopy, AReadOnlyResourcesFolderStaysAsItWas)
{
    write_file(dir / "prog.c", "int main() { printf(\"read-only\\n\"); return 0; }\n");
    const auto before = snapshot(resources);
    for (const auto &e : fs::recursive_directory_iterator(resources))
        fs::permissions(e.path(), fs::perms::owner_write | fs::perms::group_write |
                                      fs::perms::others_write, fs::perm_options::remove);
    fs::permissions(resources, fs::perms::owner_write | fs::perms::group_write |
                                   fs::perms::others_write, fs::perm_options::remove);
    const char *old_cache = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old_cache ? old_cache : "";
    setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    const ToolRun compiled = run(dir, kxcc.string(), (dir / "prog.c").string());
    const ToolRun ran = run(dir, tool("kxrun"), "--console '" + (dir / "prog.bin").string() + "'");
    if (saved.empty())
        unsetenv("XDG_CACHE_HOME");
    else
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    fs::permissions(resources, fs::perms::owner_all, fs::perm_options::add);
    for (const auto &e : fs::recursive_directory_iterator(resources))
        fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(compiled.status, 0) << compiled.err;
    EXPECT_EQ(ran.out, "read-only\n") << ran.err;
    EXPECT_TRUE(snapshot(resources) == before) << "the resources folder changed";
    EXPECT_FALSE(fs::exists(dir / "cache"));
}

// Every file of the resources is opened for reading only: a compile watched there (every folder
// of the copy) closes no file that was open for writing, and it does read "kxw.cfg".
TEST_F(KxccCopy, OpensTheResourcesForReadingOnly)
{
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    std::map<int, std::string> folders;
    const auto add = [&](const fs::path &folder) {
        const int wd = ::inotify_add_watch(watch, folder.c_str(),
                                           IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_CREATE);
        ASSERT_GE(wd, 0) << folder;
        folders[wd] = fs::relative(folder, resources).string();
    };
    add(resources);
    for (const auto &e : fs::recursive_directory_iterator(resources))
        if (e.is_directory())
            add(e.path());
    const ToolRun compiled = run(dir, kxcc.string(), (dir / "prog.c").string());
    EXPECT_EQ(compiled.status, 0) << compiled.err;
    std::vector<std::string> written;
    bool config_read = false;
    alignas(struct inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + got;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(at);
            const std::string name = folders[event->wd] + "/" + (event->len ? event->name : "");
            if (event->mask & (IN_CLOSE_WRITE | IN_CREATE))
                written.push_back(name);
            if ((event->mask & IN_CLOSE_NOWRITE) && name == "./kxw.cfg")
                config_read = true;
            at += sizeof(struct inotify_event) + event->len;
        }
    }
    ::close(watch);
    EXPECT_TRUE(written.empty()) << ::testing::PrintToString(written);
    EXPECT_TRUE(config_read) << "the compile reads kxw.cfg from the resources";
}

class Kxcc : public Folder {};

struct BadCase {
    const char *name;
    const char *arguments;  // %s: the folder
    const char *message;
};

const BadCase kBad[] = {
    {"no_source", "", "usage: kxcc"},
    {"missing_source", "%s/none.c", "error: Cannot open file '%s/none.c'."},
    {"two_sources", "%s/prog.c %s/prog.c", "one source file only"},
    {"unknown_option", "--fast %s/prog.c", "unknown option '--fast'"},
    {"unknown_cpu", "--cpu 4000 %s/prog.c", "--cpu takes 2000, 3000 or z180, not '4000'"},
    {"revision_past_a_byte", "--cpu-revision 256 %s/prog.c",
     "--cpu-revision takes 0 to 255, not '256'"},
    {"negative_revision", "--cpu-revision -1 %s/prog.c",
     "--cpu-revision takes 0 to 255, not '-1'"},
    {"revision_not_a_number", "--cpu-revision 2x %s/prog.c",
     "--cpu-revision takes 0 to 255, not '2x'"},
    {"image_is_the_source", "-o %s/prog.c %s/prog.c", "would replace the source"},
    {"hex_twin_is_the_source", "-o %s/prog.bin %s/prog.hex", "would replace the source"},
};

class KxccBadArguments : public Kxcc, public ::testing::WithParamInterface<BadCase> {};

TEST_P(KxccBadArguments, ExitOneAndTheSourceIsKept)
{
    const BadCase &c = GetParam();
    const std::string program = "#asm\nmain::\n        ret\n#endasm\n";
    write_file(dir / "prog.c", program);
    write_file(dir / "prog.hex", program);
    char arguments[1024], message[1024];
    const std::string d = dir.string();
    std::snprintf(arguments, sizeof arguments, c.arguments, d.c_str(), d.c_str());
    std::snprintf(message, sizeof message, c.message, d.c_str());
    const ToolRun r = run(dir, tool("kxcc"), arguments);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(read_file(dir / "prog.c"), program);
    EXPECT_EQ(read_file(dir / "prog.hex"), program);
    EXPECT_EQ(r.out, "");
}
INSTANTIATE_TEST_SUITE_P(All, KxccBadArguments, ::testing::ValuesIn(kBad),
                         [](const auto &i) { return std::string(i.param.name); });

// A compile error: the messages as kxpp prints them; exit 1; nothing written, and the files an
// earlier run left stay as they were.
TEST_F(Kxcc, CompileErrorsExitOneWithTheMessagesAndWriteNothing)
{
    write_file(dir / "bad.c", "#asm\nmain::\n        ld q,1\n        jp nowhere_at_all\n#endasm\n");
    write_file(dir / "bad.bin", "old");
    write_file(dir / "bad.hex", "old");
    const ToolRun r = run(dir, tool("kxcc"), (dir / "bad.c").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(("\n" + r.err).find("\nerror"), std::string::npos) << r.err;
    EXPECT_EQ(read_file(dir / "bad.bin"), "old");
    EXPECT_EQ(read_file(dir / "bad.hex"), "old");
    EXPECT_FALSE(fs::exists(dir / "bad.map"));
    EXPECT_EQ(r.out, "");
}

// "-o" naming a file of the user's: a failed compile leaves it and its "hex" and "map" names as
// they were (also where nothing stood); a successful one replaces them whole.
TEST_F(Kxcc, AnExistingFileAtTheOutputIsReplacedOnlyByASuccessfulCompile)
{
    write_file(dir / "bad.c", "int main()\n{\n    return nothere;\n}\n");
    write_file(dir / "good.c", "int main()\n{\n    return 7;\n}\n");
    write_file(dir / "notes.txt", "my notes\n");
    write_file(dir / "notes.hex", "my hex notes\n");
    const ToolRun bad = run(dir, tool("kxcc"), "'" + (dir / "bad.c").string() + "' -o '" +
                                                   (dir / "notes.txt").string() + "'");
    EXPECT_EQ(bad.status, 1) << bad.err;
    EXPECT_EQ(read_file(dir / "notes.txt"), "my notes\n");
    EXPECT_EQ(read_file(dir / "notes.hex"), "my hex notes\n");
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bad.c", "good.c", "notes.hex", "notes.txt"}));

    const ToolRun good = run(dir, tool("kxcc"), "'" + (dir / "good.c").string() + "' -o '" +
                                                    (dir / "notes.txt").string() + "'");
    ASSERT_EQ(good.status, 0) << good.err;
    EXPECT_NE(read_file(dir / "notes.hex"), "my hex notes\n");
    EXPECT_TRUE(fs::exists(dir / "notes.map"));
    EXPECT_EQ(run(dir, tool("kxrun"), "--console '" + (dir / "notes.txt").string() + "'").status, 7);
}

// What stands at an output's name and is no file (a FIFO, a folder, a device), or a file nobody
// may write, is refused before the compile: exit 1, the name and why in the message, nothing
// there removed or written, and the user's files at the other outputs' names kept byte for byte
// and by time stamp.
struct NotAFileCase {
    const char *name;
    const char *output;  // beside the source
    void (*make)(const fs::path &path);
    const char *reason = "exists and is not a regular file";
    const char *options = "";
};

// Nobody may write it by its mode bits: the superuser, who passes a permission check, is
// refused too.
void make_read_only(const fs::path &p)
{
    write_file(p, "the user's read-only file");
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
}

const NotAFileCase kNotAFile[] = {
    {"fifo_at_the_image", "prog.bin",
     [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"empty_folder_at_the_image", "prog.bin", [](const fs::path &p) { fs::create_directory(p); }},
    {"folder_at_the_hex_twin", "prog.hex", [](const fs::path &p) { fs::create_directory(p); }},
    {"fifo_at_the_map", "prog.map",
     [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"link_to_a_device_at_the_image", "prog.bin",
     [](const fs::path &p) { fs::create_symlink("/dev/null", p); }},
    {"read_only_image", "prog.bin", make_read_only, "is read-only"},
    {"read_only_hex_twin", "prog.hex", make_read_only, "is read-only"},
    {"read_only_map", "prog.map", make_read_only, "is read-only"},
    {"read_only_listing", "prog.lst", make_read_only, "is read-only", "--list "},
};

class KxccNotAFile : public Kxcc, public ::testing::WithParamInterface<NotAFileCase> {};

// Each regular file of a folder with its bytes and time stamp, anything else by its kind.
std::map<std::string, std::string> file_states(const fs::path &folder)
{
    std::map<std::string, std::string> states;
    for (const auto &e : fs::directory_iterator(folder)) {
        std::error_code ec;
        std::string state = "kind " + std::to_string(static_cast<int>(e.symlink_status().type()));
        if (e.symlink_status().type() == fs::file_type::regular)
            state = read_file(e.path()) + "@" +
                    std::to_string(e.last_write_time(ec).time_since_epoch().count());
        states[e.path().filename().string()] = state;
    }
    return states;
}

TEST_P(KxccNotAFile, IsRefusedAndLeftAlone)
{
    const NotAFileCase &c = GetParam();
    write_file(dir / "prog.c", "#asm\nmain::\n        ret\n#endasm\n");
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(2);
    std::vector<std::string> expected{c.output, "prog.c"};
    std::vector<std::string> others{"prog.bin", "prog.hex", "prog.map"};
    if (*c.options)
        others.emplace_back("prog.lst");
    for (const std::string &other : others) {
        if (other == c.output)
            continue;
        write_file(dir / other, "the user's " + other);
        fs::last_write_time(dir / other, long_ago);
        expected.push_back(other);
    }
    const fs::path output = dir / c.output;
    c.make(output);
    const fs::file_type before = fs::symlink_status(output).type();
    const auto states = file_states(dir);
    const ToolRun r = run(dir, tool("kxcc"), std::string(c.options) + (dir / "prog.c").string() +
                                                 " -o " + (dir / "prog.bin").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("'" + output.string() + "' " + c.reason), std::string::npos) << r.err;
    EXPECT_EQ(fs::symlink_status(output).type(), before);
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << "nothing else written";
    EXPECT_EQ(file_states(dir), states) << "every file kept byte for byte and by time stamp";
}
INSTANTIATE_TEST_SUITE_P(All, KxccNotAFile, ::testing::ValuesIn(kNotAFile),
                         [](const auto &i) { return std::string(i.param.name); });

// An image name that is a link to a file elsewhere: the image is a file of the compile's own, so
// it takes the link's place, the file the link led to keeps its bytes, and no scratch file is
// left in either folder.
TEST_F(Kxcc, ALinkedImageIsReplacedAndItsTargetKept)
{
    write_file(dir / "prog.c", "#asm\nmain::\n        ret\n#endasm\n");
    fs::create_directories(dir / "kept");
    write_file(dir / "kept" / "real.bin", "old");
    fs::create_symlink(fs::path("kept") / "real.bin", dir / "prog.bin");
    const ToolRun r = run(dir, tool("kxcc"), (dir / "prog.c").string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "prog.bin")));
    EXPECT_EQ(read_file(dir / "kept" / "real.bin"), "old");
    const std::string image = read_file(dir / "prog.bin");
    EXPECT_GT(image.size(), 1000u) << "the BIOS is in the image";
    std::vector<std::string> names;
    for (const auto &e : fs::recursive_directory_iterator(dir))
        names.push_back(e.path().lexically_relative(dir).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "kept/real.bin", "prog.bin", "prog.c",
                                               "prog.hex", "prog.map"}));
}

// ---- the pieces of an image cut at "splitbin" origins -------------------------------------------

// An xmem function that fills its origin (0x200 bytes at 3c:e000, physical 0x4A000) and goes on
// in the follower marked "splitbin" (4c:e000): the image is cut into two pieces there. What it
// prints.
std::string split_program(const fs::path &source)
{
    std::string text = "#xcodorg first 0x3C 0xE000 0x200 apply\n"
                       "#xcodorg second 0x4C 0xE000 0x2000 follows first splitbin\n"
                       "int g;\nxmem int grow(int a)\n{\n";
    int value = 0;
    for (int i = 0; i < 60; ++i) {
        text += "    g = g * " + std::to_string(i + 3) + " + a;\n";
        value = static_cast<int16_t>(value * (i + 3) + 3);
    }
    write_file(source, text + "    return g;\n}\nvoid main(void) { printf(\"%d\\n\", grow(3)); }\n");
    return std::to_string(value) + "\n";
}

// The pieces and their "hex" twins go beside the image, named after it as the IDE names them
// after the source: the first piece is the image up to the end of the origin the code left, the
// second the image from the follower's start, the 62 KB between them in neither. Nothing else
// lands beside the source, and the image runs.
TEST_F(Kxcc, ThePiecesOfACutImageAreDeliveredBesideTheImage)
{
    const std::string prints = split_program(dir / "prog.c");
    fs::create_directories(dir / "out");
    const ToolRun cc = run(dir, tool("kxcc"), "'" + (dir / "prog.c").string() + "' -o '" +
                                                  (dir / "out" / "x.bin").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    // Said once, as the last line: every output stands in its place by then.
    const std::string success = "note: Object file created successfully\n";
    EXPECT_EQ(cc.err.find(success), cc.err.size() - success.size()) << cc.err;
    EXPECT_EQ(cc.err.find(success), cc.err.rfind(success)) << cc.err;
    std::vector<std::string> names;
    for (const auto &e : fs::recursive_directory_iterator(dir))
        names.push_back(e.path().lexically_relative(dir).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out", "out/x.bin", "out/x.hex", "out/x.map",
                                               "out/x0.bin", "out/x0.hex", "out/x1.bin",
                                               "out/x1.hex", "prog.c"}));
    const std::string image = read_file(dir / "out" / "x.bin");
    const std::string first = read_file(dir / "out" / "x0.bin");
    const std::string second = read_file(dir / "out" / "x1.bin");
    constexpr std::size_t kGap = 0x5A000 - 0x4A200;  // from first's end to second's start
    ASSERT_EQ(first.size() + kGap + second.size(), image.size());
    EXPECT_EQ(image.compare(0, first.size(), first), 0) << "the first piece is the image's start";
    EXPECT_EQ(image.compare(image.size() - second.size(), second.size(), second), 0)
        << "the second piece is the image's end";
    for (const char *hex : {"x0.hex", "x1.hex"}) {
        const std::string text = read_file(dir / "out" / hex);
        EXPECT_EQ(text.rfind(":02000002", 0), 0u) << hex;
        EXPECT_EQ(text.substr(text.size() - 12), ":00000001FF\n") << hex;
    }
    const ToolRun program =
        run(dir, tool("kxrun"), "--console '" + (dir / "out" / "x.bin").string() + "'");
    EXPECT_EQ(program.out, prints) << program.err;
}

// Only what the IDE would write is written: without "splitbin" no piece, so a user's file of a
// piece's name stays; a piece the compile did not make (one of an earlier, longer cut) stays;
// a failed compile leaves the pieces of an earlier run as they were.
TEST_F(Kxcc, OnlyThePiecesTheCompileCutAreWritten)
{
    write_file(dir / "plain.c", "int main() { return 0; }\n");
    write_file(dir / "plain0.bin", "the user's");
    ASSERT_EQ(run(dir, tool("kxcc"), (dir / "plain.c").string()).status, 0);
    EXPECT_EQ(read_file(dir / "plain0.bin"), "the user's");
    EXPECT_FALSE(fs::exists(dir / "plain0.hex"));

    split_program(dir / "prog.c");
    write_file(dir / "prog2.bin", "an earlier cut's");
    ASSERT_EQ(run(dir, tool("kxcc"), (dir / "prog.c").string()).status, 0);
    EXPECT_EQ(read_file(dir / "prog2.bin"), "an earlier cut's");
    EXPECT_FALSE(fs::exists(dir / "prog2.hex"));
    const std::string piece = read_file(dir / "prog1.bin");
    ASSERT_FALSE(piece.empty());

    write_file(dir / "prog.c", read_file(dir / "prog.c") + "int broken = nothere;\n");
    EXPECT_EQ(run(dir, tool("kxcc"), (dir / "prog.c").string()).status, 1);
    EXPECT_EQ(read_file(dir / "prog1.bin"), piece);
}

// A piece's name that stands for no file (here a folder), or a piece nobody may write, fails
// the compile as it fails in the IDE: exit 1, the name and why in the message, what stands
// there kept as it was, and no output written, the image neither.
struct PieceRefusedCase {
    const char *name;
    const char *piece;
    void (*make)(const fs::path &path);
    const char *reason;
};
const PieceRefusedCase kPiecesRefused[] = {
    {"folder_at_the_second_pieces_hex", "prog1.hex",
     [](const fs::path &p) { fs::create_directory(p); }, "exists and is not a regular file"},
    {"read_only_first_piece", "prog0.bin", make_read_only, "is read-only"},
    {"read_only_second_pieces_hex", "prog1.hex", make_read_only, "is read-only"},
};
class KxccPieceRefused : public Kxcc, public ::testing::WithParamInterface<PieceRefusedCase> {};

TEST_P(KxccPieceRefused, AndNothingIsWritten)
{
    const PieceRefusedCase &c = GetParam();
    split_program(dir / "prog.c");
    c.make(dir / c.piece);
    fs::last_write_time(dir / c.piece, fs::file_time_type::clock::now() - std::chrono::hours(2));
    const auto states = file_states(dir);
    const ToolRun r = run(dir, tool("kxcc"), (dir / "prog.c").string());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("'" + (dir / c.piece).string() + "' " + c.reason), std::string::npos)
        << r.err;
    EXPECT_EQ(file_states(dir), states) << "no output written, the piece kept as it was";
    for (const char *name : {"prog.bin", "prog.hex", "prog.map", "prog0.bin", "prog1.bin"}) {
        if (name != std::string(c.piece)) {
            EXPECT_FALSE(fs::exists(dir / name)) << name;
        }
    }
    EXPECT_EQ(r.err.find("created successfully"), std::string::npos)
        << "no success is said for a compile whose outputs did not take their places:\n" << r.err;
}
INSTANTIATE_TEST_SUITE_P(All, KxccPieceRefused, ::testing::ValuesIn(kPiecesRefused),
                         [](const auto &i) { return std::string(i.param.name); });

// The BIOS compiles alone without an error or a missing origin, for both processors, with and
// without the debug kernel's hooks: whatever the program's compile says, no error names the
// BIOS.
TEST_F(Kxcc, TheBiosCompilesWithoutAnErrorOrAMissingOrigin)
{
    write_file(dir / "prog.c", "#asm\nmain::\n        ret\n#endasm\n");
    for (const char *options : {"--cpu 2000", "--cpu 3000", "--cpu 2000 --nodebug", "--cpu z180"}) {
        const ToolRun r = run(dir, tool("kxcc"), std::string(options) + " " + (dir / "prog.c").string());
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_NE(line.rfind("error Vireonbios.c", 0), 0u) << options << ": " << line;
            EXPECT_EQ(line.find("origin directive"), std::string::npos) << options << ": " << line;
        }
    }
}

// The Z180 lays extended memory out as the Vireon does, CBR being the page: its xmem functions
// lie in xmem pages one behind the other, and a function longer than a page goes on into the
// pages after its start (the next function starts two pages on).
TEST_F(Kxcc, Z180XmemFunctionsLieInXmemPages)
{
    const fs::path source = fs::path(KX_TEST_DATA) / "cc" / "xmempages.c";
    const ToolRun cc = run(dir, tool("kxcc"), "--cpu z180 -o '" + (dir / "pages.bin").string() +
                                                  "' '" + source.string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const std::string map = read_file(dir / "pages.map");
    std::vector<int> pages;
    for (const char *name : {"mix_a", "mix_b", "mix_c"}) {
        const std::regex line(std::string("([0-9a-f]{2}):([0-9a-f]{4}) +[0-9]+ +") + name + " ");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(map, m, line)) << name << " in xmem in the map";
        EXPECT_GE(std::stoi(m[2].str(), nullptr, 16), 0xE000) << name << " in the window";
        pages.push_back(std::stoi(m[1].str(), nullptr, 16));
    }
    EXPECT_GE(pages[0], 2);
    EXPECT_GE(pages[1], pages[0] + 2) << "mix_a (over 8 KB) spans pages";
    EXPECT_GE(pages[2], pages[1] + 2) << "mix_b spans pages";
}

// Names relative to the current folder are the user's: the image lands there. It runs, and
// premain's chain runs the program's "#GLOBAL_INIT" segment before main: the segment ends the
// program with 42, main would end it with 0.
TEST_F(Kxcc, RelativeNamesAndTheInitChainRun)
{
    write_file(dir / "init.c", "void f()\n{\n#GLOBAL_INIT\n#asm\n        ld hl, 42\n"
                               "        push hl\n        call exit\n#endasm\n}\n"
                               "int main()\n{\n    return 0;\n}\n");
    struct InFolder {
        fs::path before = fs::current_path();
        explicit InFolder(const fs::path &to) { fs::current_path(to); }
        ~InFolder() { fs::current_path(before); }
    } in_folder(dir);
    const ToolRun cc = run(dir, tool("kxcc"), "init.c -o init.bin");
    ASSERT_EQ(cc.status, 0) << cc.err;
    ASSERT_TRUE(fs::exists(dir / "init.bin"));
    const ToolRun program = run(dir, tool("kxrun"), "--console init.bin");
    EXPECT_EQ(program.status, 42) << program.err;
}

// Two declarations on one line, the first of them where the libraries the BIOS pulled in are
// compiled in between: the second is still declared, and the rest of the line still read.
TEST_F(Kxcc, EveryDeclarationOfALineIsRead)
{
    write_file(dir / "line.c", "int c; int e; int f = 3;\n"
                               "int main()\n{\n    c = 2;\n    e = 5;\n"
                               "    return c * 100 + e * 10 + f;\n}\n");
    const ToolRun cc = run(dir, tool("kxcc"), "-o '" + (dir / "line.bin").string() + "' '" +
                                                  (dir / "line.c").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    const ToolRun program = run(dir, tool("kxrun"), "--console '" + (dir / "line.bin").string() + "'");
    EXPECT_EQ(program.status, 253) << program.err;  // 2 * 100 + 5 * 10 + 3
}

// A C statement in "#asm" that calls a function nobody defines: an error at its line, on
// every processor, and no image.
TEST_F(Kxcc, ACStatementInAsmCallingNoFunctionIsAnErrorAtItsLine)
{
    write_file(dir / "prog.c", "xmem int triple(int v) { return v * 3; }\nint h;\n"
                               "root void from_root()\n{\n#asm\n    ld a, 1\n"
                               "    c h = nothere(5) + triple(1);\n#endasm\n}\n"
                               "int main() { from_root(); return h; }\n");
    for (const char *cpu : {"2000", "3000", "z180"}) {
        const ToolRun r = run(dir, tool("kxcc"), std::string("--cpu ") + cpu + " '" +
                                                     (dir / "prog.c").string() + "'");
        EXPECT_EQ(r.status, 1) << cpu;
        EXPECT_NE(r.err.find("error prog.c:7:"), std::string::npos) << cpu << ": " << r.err;
        EXPECT_NE(r.err.find("nothere"), std::string::npos) << cpu << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir / "prog.bin")) << cpu;
    }
}

// A function of an "#asm xmem" block may be declared "xmem", "anymem" or without a word; one
// declared "root" is an error at its label. A root label declared "xmem" draws a serious warning
// and still compiles.
TEST_F(Kxcc, AnAssemblyFunctionsPlacementIsCheckedAgainstItsDeclaration)
{
    const std::string ret = "#if TARGETCPU == Z180\n ret\n#else\n lret\n#endif\n";
    write_file(dir / "fits.c", "xmem int a1(void);\nanymem int a2(void);\nint a3(void);\n"
                               "xmem int r1(void);\n#asm xmem\na1::\na2::\na3::\n ld hl, 1\n" +
                                   ret + "#endasm\n#asm\nr1::\n ld hl, 2\n ret\n#endasm\n"
                                         "int main() { return a1() + a2() + a3() + r1() - 5; }\n");
    write_file(dir / "wrong.c", "root int a1(void);\n#asm xmem\na1::\n ld hl, 1\n" + ret +
                                    "#endasm\nint main() { return a1(); }\n");
    for (const char *cpu : {"2000", "z180"}) {
        SCOPED_TRACE(cpu);
        const ToolRun fits = run(dir, tool("kxcc"), std::string("--cpu ") + cpu + " '" +
                                                        (dir / "fits.c").string() + "'");
        EXPECT_EQ(fits.status, 0) << fits.err;
        EXPECT_NE(fits.err.find("warning fits.c:17:"), std::string::npos) << fits.err;
        EXPECT_NE(fits.err.find("Memory mapping \"root\" for #asm function \"r1\" does not match "
                                "its prototype."),
                  std::string::npos)
            << fits.err;
        EXPECT_EQ(fits.err.find("a1\" does"), std::string::npos) << fits.err;
        EXPECT_EQ(fits.err.find("a2\" does"), std::string::npos) << fits.err;
        EXPECT_EQ(fits.err.find("a3\" does"), std::string::npos) << fits.err;
        const ToolRun program = run(dir, tool("kxrun"), std::string("--console --cpu ") + cpu +
                                                            " '" + (dir / "fits.bin").string() + "'");
        EXPECT_EQ(program.status, 0) << program.err;

        const ToolRun wrong = run(dir, tool("kxcc"), std::string("--cpu ") + cpu + " '" +
                                                         (dir / "wrong.c").string() + "'");
        EXPECT_EQ(wrong.status, 1);
        EXPECT_NE(wrong.err.find("error wrong.c:3:"), std::string::npos) << wrong.err;
        EXPECT_NE(wrong.err.find("Memory mapping \"xmem\" for #asm function \"a1\" does not match "
                                 "its prototype."),
                  std::string::npos)
            << wrong.err;
        EXPECT_FALSE(fs::exists(dir / "wrong.bin"));
    }
}

// A statement that reads nothing after its fault (a stray ")", or what an undeclared name leaves
// inside a waitfordone list) is reported and passed over: a few messages, never the message limit.
struct StuckStatementCase {
    const char *name;
    const char *body;     // of main, in a costate where it needs one
    const char *message;  // one of the reports
};

const StuckStatementCase kStuckStatements[] = {
    {"stray_parenthesis", "    x = 1;\n    ) x = 2;\n", "prog.c:6:5: Unmatched ')'."},
    {"undeclared_in_waitfordone",
     "    for (;;) {\n        costate {\n            x = waitfordone { n = twice(21); }\n"
     "        }\n    }\n",
     "n is out of scope/ not declared."},
};

class KxccStuckStatement : public Folder,
                           public ::testing::WithParamInterface<StuckStatementCase> {};

TEST_P(KxccStuckStatement, IsReportedAndPassedOver)
{
    write_file(dir / "prog.c", std::string("int x;\ncofunc int twice(int a) { yield; return a * 2; }\n"
                                           "int main()\n{\n") +
                                   GetParam().body + "    return 0;\n}\n");
    const ToolRun r = run(dir, tool("kxcc"), "'" + (dir / "prog.c").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    const auto lines = std::count(r.err.begin(), r.err.end(), '\n');
    EXPECT_LT(lines, 40) << r.err.substr(0, 2000);
}
INSTANTIATE_TEST_SUITE_P(All, KxccStuckStatement, ::testing::ValuesIn(kStuckStatements),
                         [](const auto &i) { return std::string(i.param.name); });

// "?:" of a structure and something else: one error at the operator's line in the compiled
// file, "Operands and/or operator incompatible.", whatever the context takes the result for (nothing more from the
// load of the structure or from an assignment of the result); the compile goes on to the error
// of a later line.
struct StructConditionalCase {
    const char *name;
    const char *statement;  // line 7 of the program
};

const StructConditionalCase kStructConditionals[] = {
    {"struct_then_int", "    flag ? s : i;\n"},
    {"int_then_struct", "    flag ? i : s;\n"},
    {"into_an_int", "    i = flag ? s : i;\n"},
    {"into_the_struct", "    s = flag ? s : i;\n"},
    {"struct_then_zero", "    i = (flag ? s : 0);\n"},
    {"another_struct", "    s = flag ? s : q;\n"},
    {"as_an_argument", "    printf(\"%d\\n\", flag ? s : i);\n"},
    {"returned_struct_then_int", "    flag ? fs() : i;\n"},
    {"int_then_returned_struct", "    i = flag ? i : fs();\n"},
};

class KxccStructConditional : public Folder,
                              public ::testing::WithParamInterface<StructConditionalCase> {};

TEST_P(KxccStructConditional, IsOneErrorAndTheCompileGoesOn)
{
    write_file(dir / "prog.c", std::string("struct pt { int x, y; } s;\nstruct other { long v; } q;\n"
                                           "int i, flag;\nstruct pt fs() { return s; }\nint main()\n{\n") +
                                   GetParam().statement + "    i = 1;\n    return nothere;\n}\n");
    const ToolRun r = run(dir, tool("kxcc"), "'" + (dir / "prog.c").string() + "'");
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> line7;
    bool later = false;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("prog.c:7:") != std::string::npos)
            line7.push_back(line);
        later = later || line.rfind("error prog.c:9:", 0) == 0;
    }
    ASSERT_EQ(line7.size(), 1u) << r.err;
    EXPECT_EQ(line7[0].rfind("error prog.c:7:", 0), 0u) << r.err;
    const std::string text = ": Operands and/or operator incompatible.";
    EXPECT_TRUE(line7[0].ends_with(text)) << r.err;
    EXPECT_TRUE(later) << "no error of the later line:\n" << r.err;
    EXPECT_FALSE(fs::exists(dir / "prog.bin"));
}
INSTANTIATE_TEST_SUITE_P(All, KxccStructConditional, ::testing::ValuesIn(kStructConditionals),
                         [](const auto &i) { return std::string(i.param.name); });

// Stores through pointers checked at run time in a compile to a file: a store into a page the
// program may write goes through, one into flash ends the run with run-time error 228 at the
// store, also without the option (a new project has the checks on); without the checks (no
// debug code to make them) the same program runs to its end.
struct PointerCheckCase {
    const char *name;
    const char *options;
    const char *target;  // what p points to when it is stored through
    int status;
};

const PointerCheckCase kPointerChecks[] = {
    {"writable_page", "--pointer-checks", "buffer", 0},
    {"flash_page_caught", "--pointer-checks", "(char *)0x0100", 228},
    {"flash_page_caught_as_a_new_project_checks", "", "(char *)0x0100", 228},
    {"without_debug_code_unchecked", "--pointer-checks --nodebug", "(char *)0x0100", 0},
};

class KxccPointerChecks : public Folder, public ::testing::WithParamInterface<PointerCheckCase> {};

TEST_P(KxccPointerChecks, AStoreThroughAPointerIsCheckedAgainstTheWritablePages)
{
    const PointerCheckCase &c = GetParam();
    write_file(dir / "store.c", std::string("char buffer[4];\n"
                                            "main()\n{\n    char *p;\n    p = buffer;\n"
                                            "    *p = 'k';\n    p = ") +
                                    c.target + ";\n    *p = 1;\n}\n");
    const ToolRun compiled = run(dir, tool("kxcc"), std::string(c.options) + " " +
                                                        (dir / "store.c").string());
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    const ToolRun ran = run(dir, tool("kxrun"), "--console " + (dir / "store.bin").string());
    EXPECT_EQ(ran.status, c.status) << ran.err;
    if (c.status == 228) {
        EXPECT_NE(ran.err.find("exit 228 (run-time error at "), std::string::npos) << ran.err;
    }
}
INSTANTIATE_TEST_SUITE_P(All, KxccPointerChecks, ::testing::ValuesIn(kPointerChecks),
                         [](const auto &i) { return std::string(i.param.name); });

// A Z180 program that calls a library function only the Vireon has is refused with the
// function's name, at the call, and the library is not read for it; the same program compiles
// for the Vireon. (The xmem copies and paddr have
// Z180 forms through the MMU: tests/data/cc/xmemread runs them on both.)
struct VireonOnlyCase {
    const char *name;
    const char *call;
    const char *named;
};

const VireonOnlyCase kVireonOnly[] = {
    {"internal_io_port", "WrPortI(0x10, 0, 5)", "WrPortI"},
    {"internal_io_bit", "BitRdPortI(0x10, 3)", "BitRdPortI"},
};

class KxccVireonOnly : public Folder, public ::testing::WithParamInterface<VireonOnlyCase> {};

TEST_P(KxccVireonOnly, IsAZ180CompileErrorNamingTheFunction)
{
    const VireonOnlyCase &c = GetParam();
    write_file(dir / "uses.c", std::string("char buffer[8];\nint main()\n{\n    ") + c.call +
                                   ";\n    return 0;\n}\n");
    const ToolRun z180 = run(dir, tool("kxcc"), "--cpu z180 " + (dir / "uses.c").string());
    EXPECT_EQ(z180.status, 1);
    EXPECT_EQ(z180.err.rfind(std::string("error uses.c:4:"), 0), 0u) << z180.err;
    EXPECT_NE(z180.err.find(std::string(c.named) + " uses the Vireon's internal or external I/O "
                            "registers, which the Z180 does not have."),
              std::string::npos)
        << z180.err;
    EXPECT_EQ(z180.err.find("BITIO.LIB"), std::string::npos) << z180.err;
    EXPECT_FALSE(fs::exists(dir / "uses.bin"));

    const ToolRun vireon = run(dir, tool("kxcc"), (dir / "uses.c").string());
    EXPECT_EQ(vireon.status, 0) << vireon.err;
}
INSTANTIATE_TEST_SUITE_P(All, KxccVireonOnly, ::testing::ValuesIn(kVireonOnly),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
