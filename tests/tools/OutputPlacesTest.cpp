// Where kxcc writes and where it must not: two outputs of one compile under one name are
// refused before anything is written; a TMPDIR that names no folder is reported as an
// unwritable one; and "#zimport" of hostile names and files compiles as its lookup says or fails
// with one error naming the file, writing nothing beside the input (it is compressed as a copy
// in the work folder) nor into the program folder, and running no program but the program
// folder's utility. Every case
// compares the bytes and times of every file in the test's folder, the program folder and the
// work folder before and after.
#include "KxccSupport.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace kxcc_test;

fs::path program_folder() { return fs::path(KX_TOOLS_DIR).parent_path() / "korvex"; }

// Every entry below a folder: a file by its bytes and time, anything else by its kind.
std::map<std::string, std::string> folder_state(const fs::path &folder)
{
    std::map<std::string, std::string> out;
    std::error_code ec;
    if (!fs::exists(folder, ec))
        return out;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator();
         ++it) {
        // By the entry's own name: a link is listed as itself, not by where it leads.
        const std::string name = it->path().lexically_relative(folder).string();
        const fs::file_type kind = it->symlink_status().type();
        std::string state = "kind " + std::to_string(static_cast<int>(kind));
        if (kind == fs::file_type::regular)
            state = read_file(it->path()) + "@" +
                    std::to_string(fs::last_write_time(it->path()).time_since_epoch().count());
        out[name] = state;
    }
    return out;
}

// The names that differ between two states: "+name" new, "-name" gone, "~name" changed.
std::set<std::string> changes(const std::map<std::string, std::string> &before,
                              const std::map<std::string, std::string> &after)
{
    std::set<std::string> out;
    for (const auto &[name, state] : before) {
        const auto it = after.find(name);
        if (it == after.end())
            out.insert("-" + name);
        else if (it->second != state)
            out.insert("~" + name);
    }
    for (const auto &[name, state] : after)
        if (!before.count(name))
            out.insert("+" + name);
    return out;
}

class OutputPlaces : public Folder {
protected:
    void SetUp() override
    {
        Folder::SetUp();
        fs::create_directories(dir / "src");
        fs::create_directories(dir / "tmp");
    }
    // kxcc with TMPDIR in the test's folder, so that its work folder is seen.
    ToolRun kxcc(const std::string &arguments, const std::string &tmpdir = "")
    {
        return run(dir, "/usr/bin/env",
                   "TMPDIR='" + (tmpdir.empty() ? (dir / "tmp").string() : tmpdir) + "' '" +
                       tool("kxcc") + "' " + arguments);
    }
    // The test's folder without the run's own capture files.
    std::map<std::string, std::string> here() const
    {
        auto state = folder_state(dir);
        state.erase("run.out");
        state.erase("run.err");
        return state;
    }
};

// ---- colliding output names ----------------------------------------------------------------------

struct CollisionCase {
    const char *name;
    const char *options;  // %s: the source's folder
    const char *message;
};

const CollisionCase kCollisions[] = {
    {"image_named_as_the_map", "-o %s/m.map",
     "kxcc: the bin file and the map file would both be '%s/m.map': nothing written"},
    {"image_named_as_its_hex_twin", "-o %s/x.hex",
     "kxcc: the bin file and the hex file would both be '%s/x.hex': nothing written"},
    {"image_named_as_the_listing", "--list -o %s/m.lst",
     "kxcc: the bin file and the lst file would both be '%s/m.lst': nothing written"},
};

class OutputCollision : public OutputPlaces, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(OutputCollision, IsRefusedBeforeAnythingIsWritten)
{
    const CollisionCase &c = GetParam();
    write_file(dir / "src" / "m.c", "int main() { return 0; }\n");
    write_file(dir / "src" / "m.map", "the user's map");
    write_file(dir / "src" / "x.hex", "the user's hex");
    write_file(dir / "src" / "m.lst", "the user's listing");
    const auto before = here();
    const auto program_before = folder_state(program_folder());
    char options[512], message[512];
    std::snprintf(options, sizeof options, c.options, (dir / "src").c_str());
    std::snprintf(message, sizeof message, c.message, (dir / "src").c_str());
    const ToolRun cc = kxcc("'" + (dir / "src" / "m.c").string() + "' " + options);
    EXPECT_EQ(cc.status, 1);
    EXPECT_NE(cc.err.find(message), std::string::npos) << cc.err;
    EXPECT_EQ(cc.err.find("created successfully"), std::string::npos) << cc.err;
    EXPECT_EQ(changes(before, here()), std::set<std::string>{});
    EXPECT_EQ(changes(program_before, folder_state(program_folder())), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(All, OutputCollision, ::testing::ValuesIn(kCollisions),
                         [](const auto &i) { return std::string(i.param.name); });

// Different names that only look alike are no collision: the image and its twin beside it.
TEST_F(OutputPlaces, DistinctNamesCompile)
{
    write_file(dir / "src" / "m.c", "int main() { return 0; }\n");
    const ToolRun cc = kxcc("'" + (dir / "src" / "m.c").string() + "' -o '" +
                            (dir / "src" / "m.map.bin").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_TRUE(fs::is_regular_file(dir / "src" / "m.map.bin"));
    EXPECT_TRUE(fs::is_regular_file(dir / "src" / "m.map.map"));
}

// ---- links at the outputs' names ---------------------------------------------------------------

// Each output's name holds a symbolic link or a hard link of a file elsewhere or of another file
// beside the source (a name swapped to that file): the compile takes the name for a file of its
// own, and the other file keeps every byte under its own name. Every file in the test's folder
// but the outputs themselves is compared before and after.
struct LinkedOutputCase {
    const char *name;
    const char *other;  // below the test's folder
    bool symbolic;      // a symbolic link at the output's name, else a hard link
};
const LinkedOutputCase kLinkedOutputs[] = {
    {"hard_link_of_a_file_elsewhere", "elsewhere/%s.user", false},
    {"hard_link_of_a_file_beside_the_source", "src/%s.notes", false},
    {"link_to_a_file_elsewhere", "elsewhere/%s.user", true},
    {"link_to_a_file_beside_the_source", "src/%s.notes", true},
    {"link_to_a_missing_file_elsewhere", "elsewhere/gone/../%s.none", true},
};
class LinkedOutput : public OutputPlaces,
                     public ::testing::WithParamInterface<LinkedOutputCase> {};

TEST_P(LinkedOutput, KeepsTheOtherFile)
{
    const LinkedOutputCase &c = GetParam();
    write_file(dir / "src" / "m.c", "int main() { return 0; }\n");
    fs::create_directories(dir / "elsewhere" / "gone");
    const char *outputs[] = {"m.bin", "m.map", "m.lst", "m.brk", "m.hex"};
    for (const char *output : outputs) {
        char other[256];
        std::snprintf(other, sizeof other, c.other, output);
        const fs::path path = dir / other;
        if (std::string(other).find(".none") == std::string::npos)
            write_file(path, std::string("the user's ") + output);
        if (c.symbolic)
            fs::create_symlink(path, dir / "src" / output);
        else
            fs::create_hard_link(path, dir / "src" / output);
    }
    auto before = here();
    for (const char *output : outputs)
        before.erase((fs::path("src") / output).string());
    const ToolRun cc = kxcc("--list '" + (dir / "src" / "m.c").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    auto after = here();
    for (const char *output : outputs)
        after.erase((fs::path("src") / output).string());
    EXPECT_EQ(changes(before, after), std::set<std::string>{});
    for (const char *output : {"m.bin", "m.map", "m.lst"}) {
        const fs::path name = dir / "src" / output;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name))) << output;
        EXPECT_EQ(fs::hard_link_count(name), 1u) << output;
        EXPECT_NE(read_file(name).rfind("the user's", 0), 0u) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(All, LinkedOutput, ::testing::ValuesIn(kLinkedOutputs),
                         [](const auto &i) { return std::string(i.param.name); });

// The other tools that write a file beside their input, each with the same links at its
// output's name: the compression utility, the compiler's stand-in for it, and the settings
// store reader's copy written back (removed again when it has been read).
struct ToolOutput {
    const char *name;
    const char *tool;
    const char *input;   // below "src", with its text
    const char *text;
    const char *output;  // below "src"
    bool kept;           // the output stays once the tool has ended
};
const ToolOutput kToolOutputs[] = {
    {"kxcompress", "kxcompress", "d.txt", "abababababababab\n", "d.txt.KXZ", true},
    {"kxztest", "kxztest", "d.txt", "aaaaaaaabbbbbbbb\n", "d.txt.KXZ", true},
    {"kxreg_copy", "kxreg", "s.reg", "KXREG 1\nK \"A\"\nI \"n\" 5\nEND\n", "s.reg.kxreg-copy",
     false},
};
class LinkedToolOutput
    : public OutputPlaces,
      public ::testing::WithParamInterface<std::tuple<ToolOutput, LinkedOutputCase>> {};

TEST_P(LinkedToolOutput, KeepsTheOtherFile)
{
    const ToolOutput &t = std::get<0>(GetParam());
    const LinkedOutputCase &c = std::get<1>(GetParam());
    write_file(dir / "src" / t.input, t.text);
    fs::create_directories(dir / "elsewhere" / "gone");
    char other[256];
    std::snprintf(other, sizeof other, c.other, t.output);
    if (std::string(other).find(".none") == std::string::npos)
        write_file(dir / other, std::string("the user's ") + t.output);
    const fs::path name = dir / "src" / t.output;
    if (c.symbolic)
        fs::create_symlink(dir / other, name);
    else
        fs::create_hard_link(dir / other, name);
    const std::string output = (fs::path("src") / t.output).string();
    auto before = here();
    before.erase(output);
    const ToolRun r = run(dir, tool(t.tool), "'" + (dir / "src" / t.input).string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    auto after = here();
    after.erase(output);
    EXPECT_EQ(changes(before, after), std::set<std::string>{});
    if (!t.kept) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
        return;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
    EXPECT_EQ(fs::hard_link_count(name), 1u);
    EXPECT_NE(read_file(name).rfind("the user's", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    All, LinkedToolOutput,
    ::testing::Combine(::testing::ValuesIn(kToolOutputs), ::testing::ValuesIn(kLinkedOutputs)),
    [](const auto &i) {
        return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
    });

// ---- the work folder -----------------------------------------------------------------------------

// A TMPDIR that names no folder is reported as one that takes no files: exit 1, a message, no
// abort and nothing written.
TEST_F(OutputPlaces, ATemporaryFolderThatIsNotThereIsAMessage)
{
    write_file(dir / "src" / "m.c", "int main() { return 0; }\n");
    const auto before = here();
    const std::string missing = (dir / "no-such-folder").string();
    const ToolRun cc = kxcc("'" + (dir / "src" / "m.c").string() + "'", missing);
    EXPECT_EQ(cc.status, 1) << cc.err;
    EXPECT_NE(cc.err.find("kxcc: cannot make a work folder in '" + missing + "'"),
              std::string::npos)
        << cc.err;
    EXPECT_EQ(cc.err.find("terminate"), std::string::npos) << cc.err;
    EXPECT_EQ(changes(before, here()), std::set<std::string>{});
}

// ---- a file-size limit --------------------------------------------------------------------------

// Under a file-size limit an output cannot be written whole: kxcc names the file and the reason
// (not that the object file could not be opened), exits 1, and leaves nothing beside the source
// and nothing in its work folder.
TEST_F(OutputPlaces, AFileSizeLimitIsSaidWithTheFileAndTheReason)
{
    write_file(dir / "src" / "m.c", "int main()\n{\n    return 0;\n}\n");
    const auto before = here();
    // 8 blocks of 512 bytes: the BIOS's download image alone is larger.
    const ToolRun cc = run(dir, "/bin/sh",
                           "-c \"ulimit -f 8; exec env TMPDIR='" + (dir / "tmp").string() + "' '" +
                               tool("kxcc") + "' '" + (dir / "src" / "m.c").string() + "' -o '" +
                               (dir / "src" / "m.bin").string() + "'\"");
    EXPECT_EQ(cc.status, 1) << cc.err;
    EXPECT_NE(cc.err.find("Unable to write file '"), std::string::npos) << cc.err;
    EXPECT_NE(cc.err.find(std::strerror(EFBIG)), std::string::npos) << cc.err;
    EXPECT_EQ(cc.err.find("Unable to Open Object File."), std::string::npos) << cc.err;
    EXPECT_EQ(changes(before, here()), std::set<std::string>{});
    EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "the work folder is gone";
}

// ---- "#zimport" of hostile names and files ---------------------------------------------------------

struct ZimportCase {
    const char *name;
    // Makes the input below the test's folder `d` and returns the name the directive gives.
    std::string (*prepare)(const fs::path &d);
    bool compiles;
    const char *message;  // on failure; %s: the test's folder
    int least_bytes = 0;  // the import's size in the map is at least this many bytes
};

std::string sample(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "row " + std::to_string(i % 17) + "\n";
    return text;
}

const ZimportCase kZimports[] = {
    {"parent_folder",
     [](const fs::path &d) {
         write_file(d / "x", sample(40));
         return std::string("../x");
     },
     true, ""},
    {"absolute_name",
     [](const fs::path &d) {
         fs::create_directories(d / "elsewhere");
         write_file(d / "elsewhere" / "x", sample(40));
         return (d / "elsewhere" / "x").string();
     },
     true, ""},
    // Neither beside the name the directive gave (the link) nor beside its target.
    {"link_to_a_file_elsewhere",
     [](const fs::path &d) {
         fs::create_directories(d / "elsewhere");
         write_file(d / "elsewhere" / "x", sample(40));
         fs::create_symlink(d / "elsewhere" / "x", d / "src" / "link");
         return std::string("link");
     },
     true, ""},
    // Blanks, quotes and a command substitution are characters of the name, nothing more.
    {"blanks_quotes_and_a_command",
     [](const fs::path &d) {
         write_file(d / "src" / "my 'odd' $(touch pwned) data", sample(40));
         return std::string("my 'odd' $(touch pwned) data");
     },
     true, ""},
    {"folder",
     [](const fs::path &d) {
         fs::create_directories(d / "src" / "sub");
         return std::string("sub");
     },
     false, "Unable to open input file: %s/src/sub."},
    {"fifo",
     [](const fs::path &d) {
         EXPECT_EQ(::mkfifo((d / "src" / "fifo").c_str(), 0600), 0);
         return std::string("fifo");
     },
     false, "Unable to open input file: %s/src/fifo."},
    {"device", [](const fs::path &) { return std::string("/dev/zero"); }, false,
     "Unable to open input file: /dev/zero."},
    // The system gives its size as 0 though it has content: it is read for what it holds.
    {"size_given_as_zero", [](const fs::path &) { return std::string("/proc/self/maps"); }, true,
     "", 100},
    {"two_megabytes",
     [](const fs::path &d) {
         write_file(d / "src" / "big", std::string(2 << 20, 'b'));
         return std::string("big");
     },
     false, "big: it is larger than 1 MB."},
};

class HostileZimport : public OutputPlaces, public ::testing::WithParamInterface<ZimportCase> {};

TEST_P(HostileZimport, CompilesAsTheLookupSaysOrFailsNamingTheFile)
{
    const ZimportCase &c = GetParam();
    const std::string name = c.prepare(dir);
    write_file(dir / "src" / "prog.c", "#zimport \"" + name + "\" packed\n"
                                       "int main()\n{\n    return (int)xgetlong(packed) & 1;\n}\n");
    const auto before = here();
    const auto program_before = folder_state(program_folder());
    const ToolRun cc = kxcc("'" + (dir / "src" / "prog.c").string() + "' -o '" +
                            (dir / "src" / "prog.bin").string() + "'");
    std::set<std::string> expected;
    if (c.compiles) {
        EXPECT_EQ(cc.status, 0) << cc.err;
        for (const char *output : {"src/prog.bin", "src/prog.hex", "src/prog.map"})
            expected.insert(std::string("+") + output);
        // The map's line of the import: its address, its size in bytes, its name.
        std::istringstream map(read_file(dir / "src" / "prog.map"));
        int size = -1;
        for (std::string line; std::getline(map, line);) {
            if (line.find("#zimport") == std::string::npos)
                continue;
            std::istringstream fields(line);
            std::string address, name;
            fields >> address >> size >> name;
            EXPECT_EQ(name, "packed") << line;
            break;
        }
        EXPECT_GE(size, c.least_bytes) << "the import holds what the file holds";
    } else {
        EXPECT_EQ(cc.status, 1);
        char message[512];
        std::snprintf(message, sizeof message, c.message, dir.c_str());
        EXPECT_NE(cc.err.find(message), std::string::npos) << cc.err;
        EXPECT_NE(cc.err.find("prog.c:1:"), std::string::npos) << "at the directive: " << cc.err;
    }
    EXPECT_EQ(changes(before, here()), expected);
    EXPECT_FALSE(fs::exists(dir / "src" / "pwned")) << "no shell ran the name";
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "the work folder is gone";
    EXPECT_EQ(changes(program_before, folder_state(program_folder())), std::set<std::string>{})
        << "nothing written into the program folder";
}

INSTANTIATE_TEST_SUITE_P(All, HostileZimport, ::testing::ValuesIn(kZimports),
                         [](const auto &i) { return std::string(i.param.name); });

// A file that only the program folder has ("Tips.dat" of the resources): it is compressed in
// the compile's cache (kxcc's work folder), so the program folder stays as it is and the
// program gets the data (more than the 16 bytes it offers to unpack into: -3).
TEST_F(OutputPlaces, AProgramFolderFileIsCompressedOutsideIt)
{
    ASSERT_TRUE(fs::is_regular_file(program_folder() / "Tips.dat"));
    write_file(dir / "src" / "prog.c",
               "#zimport \"Tips.dat\" packed\n#ximport \"Tips.dat\" plain\n"
               "char text[64];\n"
               "int main()\n{\n    long n;\n"
               "    n = zimport_unpack(packed, text, 16);\n"
               "    printf(\"%ld %d\\n\", n, xgetlong(plain) > 16L);\n"
               "    return 0;\n}\n");
    const auto program_before = folder_state(program_folder());
    const ToolRun cc = kxcc("'" + (dir / "src" / "prog.c").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(changes(program_before, folder_state(program_folder())), std::set<std::string>{});
    EXPECT_FALSE(fs::exists(program_folder() / "Tips.dat.KXZ"));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    const ToolRun ran = run(dir, tool("kxrun"), "--console '" + (dir / "src" / "prog.bin").string() + "'");
    EXPECT_EQ(ran.out, "-3 1\n") << ran.err;
}

// A file below the program folder, however the name reaches it: by its own path into a
// subfolder, through a linked folder, as a linked file, by a relative name through a link, or
// beside a ".KXZ" name that is a link into the program folder. Each is compressed in the
// compile's cache: the program folder and the test's folder stay as they were, and the program
// gets the data.
struct BelowProgramFolderCase {
    const char *name;
    // Makes what the name needs in the test's folder; the name "#zimport" is given.
    std::string (*make)(const fs::path &dir);
};

const BelowProgramFolderCase kBelowProgramFolder[] = {
    {"a_subfolder_by_its_path",
     [](const fs::path &) { return (program_folder() / "bios" / "Vireonbios.c").string(); }},
    {"a_dotted_path_into_a_subfolder",
     [](const fs::path &) { return (program_folder() / "lib" / ".." / "bios" / "Vireonbios.c").string(); }},
    {"a_linked_folder",
     [](const fs::path &d) {
         fs::create_directory_symlink(program_folder() / "lib", d / "src" / "libs");
         return (d / "src" / "libs" / "SYS.LIB").string();
     }},
    {"a_relative_name_through_a_linked_folder",
     [](const fs::path &d) {
         fs::create_directory_symlink(program_folder(), d / "src" / "install");
         return std::string("install/lib/STRING.LIB");
     }},
    {"a_linked_file",
     [](const fs::path &d) {
         fs::create_symlink(program_folder() / "lib" / "SYS.LIB", d / "src" / "sys.lib");
         return (d / "src" / "sys.lib").string();
     }},
};

class BelowProgramFolder : public OutputPlaces,
                           public ::testing::WithParamInterface<BelowProgramFolderCase> {};

TEST_P(BelowProgramFolder, IsCompressedInTheCache)
{
    const std::string name = GetParam().make(dir);
    write_file(dir / "src" / "prog.c",
               "#zimport \"" + name + "\" packed\n"
               "char text[64];\n"
               "int main()\n{\n    long n;\n"
               "    n = zimport_unpack(packed, text, 16);\n"
               "    printf(\"%ld\\n\", n);\n"
               "    return 0;\n}\n");
    const auto before = here();
    const auto program_before = folder_state(program_folder());
    const ToolRun cc = kxcc("'" + (dir / "src" / "prog.c").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(changes(program_before, folder_state(program_folder())), std::set<std::string>{})
        << "nothing written into the program folder";
    EXPECT_EQ(changes(before, here()),
              (std::set<std::string>{"+src/prog.bin", "+src/prog.hex", "+src/prog.map"}));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    const ToolRun ran = run(dir, tool("kxrun"), "--console '" + (dir / "src" / "prog.bin").string() + "'");
    EXPECT_EQ(ran.out, "-3\n") << "more than the 16 bytes offered: " << ran.err;
}

INSTANTIATE_TEST_SUITE_P(All, BelowProgramFolder, ::testing::ValuesIn(kBelowProgramFolder),
                         [](const auto &i) { return std::string(i.param.name); });

// A ".KXZ" name beside a file of the user's that is a link into the program folder: the
// utility would write through it, so the file is compressed in the cache and the link's target
// keeps its bytes.
TEST_F(OutputPlaces, AnOutputNameLinkedIntoTheProgramFolderIsNotWrittenThrough)
{
    write_file(dir / "src" / "data.txt", sample(300));
    fs::create_symlink(program_folder() / "Tips.dat", dir / "src" / "data.txt.KXZ");
    write_file(dir / "src" / "prog.c",
               "#zimport \"data.txt\" packed\nint main() { return 0; }\n");
    const auto before = here();
    const auto program_before = folder_state(program_folder());
    const ToolRun cc = kxcc("'" + (dir / "src" / "prog.c").string() + "'");
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(changes(program_before, folder_state(program_folder())), std::set<std::string>{});
    EXPECT_EQ(changes(before, here()),
              (std::set<std::string>{"+src/prog.bin", "+src/prog.hex", "+src/prog.map"}));
}

// A file in a folder that takes no files (read-only) compresses all the same: the utility is
// handed a copy in the compile's cache, so the compile succeeds and the folder stays as it was.
TEST_F(OutputPlaces, AFileInAReadOnlyFolderIsCompressedInTheCache)
{
    struct Writable {
        fs::path folder;
        ~Writable()
        {
            std::error_code ec;
            if (!folder.empty())
                fs::permissions(folder, fs::perms::owner_all, ec);
        }
    } writable;
    fs::create_directories(dir / "ro");
    write_file(dir / "ro" / "x", sample(10));
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    writable.folder = dir / "ro";
    const std::string input = (dir / "ro" / "x").string();
    write_file(dir / "src" / "prog.c", "#zimport \"" + input + "\" packed\n"
                                       "int main() { return (int)xgetlong(packed) & 1; }\n");
    const auto before = here();
    const ToolRun cc = kxcc("'" + (dir / "src" / "prog.c").string() + "'");
    EXPECT_EQ(cc.status, 0) << cc.err;
    std::set<std::string> expected;
    for (const char *output : {"src/prog.bin", "src/prog.hex", "src/prog.map"})
        expected.insert(std::string("+") + output);
    EXPECT_EQ(changes(before, here()), expected);
}

}  // namespace
