// The library function index: scanning libraries into modules and descriptions, the "MD1" and
// "HX1" index files (byte for byte, damaged ones rebuilt), loading from the libraries list,
// rescans of changed libraries, libraries edited in an editor, and the function look-up.
#include "LibraryTestSupport.h"

#include "core/CC_ER.h"
#include "input/CC_GLINE.h"
#include "HostDoubles.h"
#include "linker/LB_CAT.h"
#include "RuntimeLibrary.h"
#include "core/SEAM_TARGET.h"
#include "core/guiExceptions.h"
#include "core/guiInterface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace library_test;

// The time stamp given to the fixture library. Both index files store it in their first four
// bytes. While the library's time still equals the stored one, a load reads the index files
// instead of scanning the text.
constexpr int64_t kLibraryTime = 1600000000;

// The fixture library: two modules (the first lists two names, the second continues its list
// on the next line), two descriptions, and text before the first module.
const std::string kFixture =
    "/* FIXTURE.LIB: the library of the index tests. */\n"
    "\n"
    "/*** BeginHeader alpha, beta */\n"
    "int alpha(void);\n"
    "/*** EndHeader */\n"
    "\n"
    "/* START FUNCTION DESCRIPTION ********************\n"
    "alpha                      <FIXTURE.LIB>\n"
    "\n"
    "SYNTAX: int alpha(void);\n"
    "END DESCRIPTION **********************************/\n"
    "\n"
    "#asm\n"
    "alpha::\n"
    "beta::\n"
    "        ret\n"
    "#endasm\n"
    "\n"
    "/*** BeginHeader gamma,\n"
    "        delta */\n"
    "int gamma(void);\n"
    "int delta(void);\n"
    "/*** EndHeader */\n"
    "/* START FUNCTION DESCRIPTION\n"
    "\r\n"
    "   gamma <FIXTURE.LIB> */\n"
    "#asm\n"
    "gamma::\n"
    "delta::\n"
    "        ret\n"
    "#endasm\n";

// Returns the byte position of the first `marker` at or after `from`. When the marker is absent,
// the failure is recorded with the marker as its message and the test goes on.
uint32_t offset_of(const std::string &text, const std::string &marker, std::size_t from = 0)
{
    const std::size_t at = text.find(marker, from);
    EXPECT_NE(at, std::string::npos) << marker;
    return static_cast<uint32_t>(at);
}

// The start of the line after the one holding `at`.
uint32_t next_line(const std::string &text, uint32_t at)
{
    // find gives the newline ending the line, and one past it is the next line's first byte. For
    // "ab\ncd" with at 0 the newline is at 2, so the result is 3.
    return static_cast<uint32_t>(text.find('\n', at) + 1);
}

// Counts the newlines before `at`, so the line number is zero-based. In kFixture the first
// BeginHeader follows the comment line and a blank line, so line_of gives 2 for it.
uint16_t line_of(const std::string &text, uint32_t at)
{
    return static_cast<uint16_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

// The index file format, written out independently of the unit.
struct Record {
    // Byte positions into the library text. Description records leave header_start and header_end
    // zero.
    uint32_t header_start, header_end;
    // Zero-based line of the line after which the header text begins. This is the line where the
    // name list closes, not always the BeginHeader line.
    uint16_t header_line;
    // For a module, body_start is the EndHeader mark and module_end is where the next module
    // begins. The last module ends at the text's size.
    uint32_t body_start, module_end;
    // Zero-based line of the EndHeader mark; zero in description records.
    uint16_t end_header_line;
    // The names listed for the module; a description record holds only the one name it describes.
    std::vector<std::string> names;
};

// Appends the low `bytes` bytes of v, least significant first. For v 0x1234 and 2 bytes it appends
// 0x34 then 0x12.
void le(std::string &out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Builds an index file from scratch. The layout is a 4-byte time, a 2-byte path length, the path
// with its zero and a 2-byte record count. Each record then has 24 bytes of fixed fields, a 2-byte
// name count and the names, each with a 2-byte length.
std::string index_bytes(uint32_t time, const std::string &path, const std::vector<Record> &records)
{
    std::string out;
    le(out, time, 4);
    // The length counts the terminating zero, so a path "a.lib" is stored as 6 followed by six
    // bytes.
    le(out, static_cast<uint32_t>(path.size() + 1), 2);
    out += path + '\0';
    le(out, static_cast<uint32_t>(records.size()), 2);
    for (const Record &r : records) {
        le(out, r.header_start, 4);
        le(out, r.header_end, 4);
        le(out, r.header_line, 2);
        // Two zero bytes follow each 16-bit line number, so the fixed part of a record is
        // 4+4+2+2+4+4+2+2 = 24 bytes.
        le(out, 0, 2);
        le(out, r.body_start, 4);
        le(out, r.module_end, 4);
        le(out, r.end_header_line, 2);
        le(out, 0, 2);
        le(out, static_cast<uint32_t>(r.names.size()), 2);
        for (const std::string &n : r.names) {
            // Like the path, each name's length includes its zero: "alpha" is stored as 6 and six
            // bytes.
            le(out, static_cast<uint32_t>(n.size() + 1), 2);
            out += n + '\0';
        }
    }
    return out;
}

// The names in a folder.
std::set<std::string> folder_names(const fs::path &folder)
{
    // Only the folder's direct entries, by file name, so a file written deeper inside a subfolder
    // does not show.
    std::set<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Each test gets its own temporary folder holding the libraries list, the libraries and an "index"
// subfolder for their index files. SetUp and TearDown reset the host doubles and the error state,
// so no message, fatal flag or BIOS setting carries over between tests.
class LibIndex : public ::testing::Test {
protected:
    TempFolder dir{"libindex"};

    void SetUp() override
    {
        reset_host_services();
        reset_errors();
        reset_error_seen_and_fatal();
        SetCompilingBios(0);
        // The status box must be showing for status() to find the headless box and its message
        // history.
        gDialogControl.ShowStatusBox(false, "", "");
        create_library_index();
        // Index files of every test go into the temporary folder's "index", and the tests find
        // them through library_index_file.
        set_library_index_folder(lib("index"));
    }
    void TearDown() override
    {
        // Clears the folder set in SetUp so the index folder does not stay pointed into this
        // test's temporary folder.
        set_library_index_folder("");
        gDialogControl.CloseStatusBox();
        reset_host_services();
        reset_errors();
        reset_error_seen_and_fatal();
    }

    // Writes "Lib.dir", the libraries list that load() reads.
    void list(const std::string &text) { dir.write("Lib.dir", text); }
    // The list's time changes: without `keep`, every library is indexed again.
    int reload_all()
    {
        // Each call stamps the list with a time one later than the call before: kLibraryTime+1,
        // then +2, and so on. The list therefore always differs from the previous load.
        set_file_time(dir / "Lib.dir", kLibraryTime + ++m_list_times);
        return load();
    }
    // The full path of a name inside the temporary folder. It serves both to write files and to
    // build the paths that messages and entries are expected to hold.
    std::string lib(const std::string &name) const { return dir / name; }
    // A library's index file ("MD1" or "HX1") in the index folder, and its bytes.
    std::string index_path(const std::string &library, const char *kind) const
    {
        return library_index_file(lib(library), kind);
    }
    // Gives an empty string when no index file exists, since the stream then delivers no bytes.
    std::string read_index(const std::string &library, const char *kind) const
    {
        std::ifstream in(index_path(library, kind), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces the index file with the given raw bytes, which lets tests plant damaged or stale
    // files.
    void write_index(const std::string &library, const char *kind, const std::string &bytes) const
    {
        std::ofstream(index_path(library, kind), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Returns 0 after a load, and 1 when the list is missing (see AMissingListIsResultOne). `keep`
    // keeps the libraries indexed before and rescans only changed ones.
    int load(bool keep = false) { return load_library_index(dir.path().string(), "Lib.dir", keep, true); }

    // Every status line shown since the last clear_status, or none when the box is not the
    // headless one.
    std::vector<std::string> status() const
    {
        auto *box = dynamic_cast<HeadlessStatusBox *>(gDialogControl.Box());
        return box ? box->message_history : std::vector<std::string>{};
    }
    bool status_shows(const std::string &text) const
    {
        const std::vector<std::string> s = status();
        return std::find(s.begin(), s.end(), text) != s.end();
    }
    // Called before a load so that status_shows sees only the lines of that load.
    void clear_status()
    {
        if (auto *box = dynamic_cast<HeadlessStatusBox *>(gDialogControl.Box()))
            box->message_history.clear();
    }

    // The module index entry of a library, by its position in the list.
    const ZLibEntry &modules(std::size_t i) const { return *module_index()->libraries.at(i); }
    // The description ("HX1") entry of a library, by its position in the list.
    const ZLibEntry &descriptions(std::size_t i) const
    {
        return *description_index()->libraries.at(i);
    }
    static std::vector<std::string> names(const ZLibEntry &e)
    {
        std::vector<std::string> out;
        for (const auto &m : e.modules) {
            std::string joined;
            for (const QBString &n : m->names)
                joined += (joined.empty() ? "" : ",") + std::string(n.c_str());
            out.push_back(joined);
        }
        return out;
    }
    // Counts reload_all calls so each one can give the list a new time.
    int m_list_times = 0;
    // Writes the fixture library with its time stamp and lists it.
    void fixture(const std::string &name = "fixture.lib")
    {
        // The fixed time makes the stored time, and with it every byte of the index files,
        // predictable.
        dir.write(name, kFixture);
        set_file_time(lib(name), kLibraryTime);
        list(name + "\n");
    }
};

// ---- scanning and the index files ---------------------------------------------------------------

TEST_F(LibIndex, FixtureGivesByteExactIndexFiles)
{
    // The library's own file positions are taken from the text with the helpers above, so the
    // expected bytes are built without the unit under test.
    fixture();
    ASSERT_EQ(load(), 0);
    const std::string &t = kFixture;
    const uint32_t begin1 = offset_of(t, "/*** BeginHeader alpha");
    const uint32_t end1 = offset_of(t, "/*** EndHeader");
    const uint32_t begin2 = offset_of(t, "/*** BeginHeader gamma");
    const uint32_t end2 = offset_of(t, "/*** EndHeader", begin2);
    const uint32_t list2_end = offset_of(t, "delta */");
    const std::vector<Record> modules = {
        {next_line(t, begin1), end1, line_of(t, begin1), end1, begin2, line_of(t, end1),
         {"alpha", "beta"}},
        {next_line(t, list2_end), end2, line_of(t, list2_end), end2,
         static_cast<uint32_t>(t.size()), line_of(t, end2), {"gamma", "delta"}},
    };
    // This marker keeps its trailing stars, so it matches only the first description; the second
    // marker, followed directly by a newline, matches only the second.
    const uint32_t desc1 = offset_of(t, "/* START FUNCTION DESCRIPTION ****");
    const uint32_t desc2 = offset_of(t, "/* START FUNCTION DESCRIPTION\n");
    const std::vector<Record> descriptions = {
        {0, 0, 0, next_line(t, desc1), next_line(t, offset_of(t, "END DESCRIPTION")), 0, {"alpha"}},
        {0, 0, 0, next_line(t, desc2), next_line(t, offset_of(t, "<FIXTURE.LIB> */")), 0,
         {"gamma"}},
    };
    const std::string path = lib("fixture.lib");
    // Both files share the time and path prefix and differ only in their records.
    EXPECT_EQ(read_index("fixture.lib", "MD1"), index_bytes(kLibraryTime, path, modules));
    EXPECT_EQ(read_index("fixture.lib", "HX1"), index_bytes(kLibraryTime, path, descriptions));
}

TEST_F(LibIndex, IndexFilesAreReadBackWithoutAScan)
{
    fixture();
    ASSERT_EQ(load(), 0);
    const std::string md1 = read_index("fixture.lib", "MD1");
    // A different library text with the same time: only the index files are read.
    std::string changed = kFixture;
    // "alpha, beta" and "other, xxxx" are both 11 bytes, so no position in the file moves. Only
    // the names differ, and they show whether the text was scanned.
    changed.replace(changed.find("alpha, beta"), 11, "other, xxxx");
    dir.write("fixture.lib", changed);
    // Writing the file gives it a new time, so it is set back to the stored one.
    set_file_time(lib("fixture.lib"), kLibraryTime);
    clear_status();
    ASSERT_EQ(reload_all(), 0);
    // The old names prove the modules came from the unchanged MD1 file and not from the changed
    // text.
    EXPECT_EQ(names(modules(0)), (std::vector<std::string>{"alpha,beta", "gamma,delta"}));
    EXPECT_EQ(read_index("fixture.lib", "MD1"), md1);
    EXPECT_FALSE(status_shows("Rescanning library " + lib("fixture.lib") + " due to update."));
}

// With an index folder (the IDE's: the user's cache), the index files lie there under the
// library's name and a hash of its path, nothing is written beside the library, and they are
// read back from there; two libraries of one name in different folders keep apart.
TEST_F(LibIndex, AnIndexFolderKeepsTheIndexFilesAwayFromTheLibrary)
{
    fs::create_directories(lib("other"));
    dir.write("other/fixture.lib", kFixture);
    fixture();
    const std::string index_folder = lib("cache");
    set_library_index_folder(index_folder);
    // Restores the default index folder on every exit from the test body, including an early
    // return from a failed ASSERT.
    struct Reset {
        ~Reset() { set_library_index_folder(""); }
    } reset;
    const std::string md1 = library_index_file(lib("fixture.lib"), "MD1");
    EXPECT_EQ(fs::path(md1).parent_path().string(), index_folder);
    // rfind at position 0 tests that the file name starts with the library's name and a dash.
    EXPECT_EQ(fs::path(md1).filename().string().rfind("fixture.lib-", 0), 0u) << md1;
    EXPECT_EQ(fs::path(md1).extension().string(), ".MD1");
    // A library of the same name in another folder gets a different index file name, so the two
    // indexes never share a file.
    EXPECT_NE(library_index_file(lib("other/fixture.lib"), "MD1"), md1);

    ASSERT_EQ(load(), 0);
    EXPECT_TRUE(fs::is_regular_file(md1));
    EXPECT_TRUE(fs::is_regular_file(library_index_file(lib("fixture.lib"), "HX1")));
    EXPECT_FALSE(fs::exists(lib("fixture.lib.MD1")));
    EXPECT_FALSE(fs::exists(lib("fixture.lib.HX1")));

    // Read back from the folder: a changed text with the same time is not scanned.
    std::string changed = kFixture;
    changed.replace(changed.find("alpha, beta"), 11, "other, xxxx");
    dir.write("fixture.lib", changed);
    set_file_time(lib("fixture.lib"), kLibraryTime);
    clear_status();
    ASSERT_EQ(reload_all(), 0);
    EXPECT_EQ(names(modules(0)), (std::vector<std::string>{"alpha,beta", "gamma,delta"}));
}

// A caller that sets no index folder gets the user's cache ("libindex" below
// $XDG_CACHE_HOME/korvex): the libraries' folder is never written, whoever compiles.
TEST_F(LibIndex, WithoutAnIndexFolderTheIndexFilesGoToTheUsersCache)
{
    fixture();
    set_library_index_folder("");
    // Keeps whether XDG_CACHE_HOME was set at all, not just its value, so Restore can unset a
    // variable that was absent before.
    const char *old_cache = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old_cache ? old_cache : "";
    // Points the cache into the temporary folder, so the index files land in a place the test can
    // inspect.
    setenv("XDG_CACHE_HOME", lib("xdg").c_str(), 1);
    struct Restore {
        bool had;
        std::string value;
        ~Restore() { had ? setenv("XDG_CACHE_HOME", value.c_str(), 1) : unsetenv("XDG_CACHE_HOME"); }
    } restore{old_cache != nullptr, saved};

    const std::string md1 = library_index_file(lib("fixture.lib"), "MD1");
    EXPECT_EQ(fs::path(md1).parent_path().string(), lib("xdg/korvex/libindex"));
    // The temporary folder's names before the load; the load may add only the cache folder "xdg".
    const std::set<std::string> before = folder_names(dir.path());
    ASSERT_EQ(load(), 0);
    EXPECT_TRUE(fs::is_regular_file(md1));
    EXPECT_TRUE(fs::is_regular_file(library_index_file(lib("fixture.lib"), "HX1")));
    std::set<std::string> after = folder_names(dir.path());
    // The cache lies inside the temporary folder, so its folder is taken out before the
    // comparison.
    after.erase("xdg");
    EXPECT_EQ(after, before) << "nothing is written beside the library";
}

struct ListCase {
    const char *name;
    std::string library;
    std::vector<std::string> modules;  // names of each module, joined by ","
};

// Expected names per library text. Names are cut to 32 characters: the 37-character name keeps
// "a2345678901234567890123456789012". An empty list and a file without marks each give one module
// with no names. A bare "*" is dropped, and "(bar)" ends the list at "foo".
const ListCase kLists[] = {
    {"TwoNames", "/*** BeginHeader foo, bar */\n/*** EndHeader */\n", {"foo,bar"}},
    {"ContinuedAfterAComma", "/*** BeginHeader foo,\n   bar */\n/*** EndHeader */\n", {"foo,bar"}},
    {"CommentClosedOnTheNextLine", "/*** BeginHeader foo, bar\n*/\n/*** EndHeader */\n",
     {"foo,bar"}},
    {"Empty", "/*** BeginHeader */\n/*** EndHeader */\n", {""}},
    {"MarksWithoutCase", "  /*** beginheader foo */\n\t/*** ENDHEADER */\n", {"foo"}},
    {"StarsSkipped", "/*** BeginHeader foo, * bar ****/\n/*** EndHeader */\n", {"foo,bar"}},
    {"NamesCutTo32Characters",
     "/*** BeginHeader a234567890123456789012345678901234567 */\n/*** EndHeader */\n",
     {"a2345678901234567890123456789012"}},
    {"OtherTextEndsTheListWhereTheCommentCloses",
     "/*** BeginHeader foo (bar) */\nint x;\n/*** EndHeader */\n", {"foo"}},
    {"ThreeModules",
     "/*** BeginHeader a */\n/*** EndHeader */\n/*** BeginHeader b */\n/*** EndHeader */\n"
     "/*** BeginHeader c */\n/*** EndHeader */\n",
     {"a", "b", "c"}},
    {"AFileWithoutModulesIsOneHeader", "#define X 1\nint y;\n", {""}},
};

// Runs the fixture once for each ListCase.
class HeaderList : public LibIndex, public ::testing::WithParamInterface<ListCase> {};

TEST_P(HeaderList, GivesTheModulesNames)
{
    // Each case is the only library in the list, so its entry is modules(0); it must index with no
    // message at all.
    dir.write("l.lib", GetParam().library);
    list("l.lib\n");
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(names(modules(0)), GetParam().modules);
    EXPECT_EQ(message_record_count(), 0);
}

// Names each instance after its case, so a failure shows which library text broke.
INSTANTIATE_TEST_SUITE_P(All, HeaderList, ::testing::ValuesIn(kLists),
                         [](const auto &i) { return std::string(i.param.name); });

struct StructureCase {
    const char *name;
    std::string library;
    const char *summary;
    // The 1-based line of the mark at fault: the second BeginHeader, the EndHeader without a
    // BeginHeader, or the BeginHeader whose module never ends.
    int line;
};

const StructureCase kStructures[] = {
    {"Nested", "/*** BeginHeader a */\nint a;\n/*** BeginHeader b */\n/*** EndHeader */\n",
     "Module headers cannot be nested.", 3},
    {"MissingBegin", "int a;\n\n/*** EndHeader */\n", "Module is missing a BeginHeader.", 3},
    {"MissingEnd",
     "/*** BeginHeader a */\n/*** EndHeader */\n#asm\n#endasm\n/*** BeginHeader b */\nint b;\n",
     "Module is missing an EndHeader.", 5},
};

class LibraryStructure : public LibIndex,
                         public ::testing::WithParamInterface<StructureCase> {};

// A broken library stops the load with xCCErrOvflo after exactly one error. The error names the
// library and the line. No MD1 file is written, and the library's entry stays in the index with no
// modules.
TEST_P(LibraryStructure, IsAFatalErrorNamingTheLibraryAndLine)
{
    dir.write("bad.lib", GetParam().library);
    list("bad.lib\n");
    EXPECT_THROW(load(), xCCErrOvflo);
    ASSERT_EQ(message_record_count(), 1);
    const sError &e = *gMessageList;
    EXPECT_EQ(e.kind, kMsgKindError);
    EXPECT_NE(e.summary.find(GetParam().summary), std::string::npos) << e.summary;
    EXPECT_NE(e.detail, kNoFurtherInformation) << "the message has its detail text";
    EXPECT_EQ(e.file, lib("bad.lib"));
    EXPECT_EQ(e.line, GetParam().line);
    EXPECT_FALSE(fs::exists(index_path("bad.lib", "MD1"))) << "no index of a broken library";
    EXPECT_TRUE(modules(0).modules.empty());
}

INSTANTIATE_TEST_SUITE_P(All, LibraryStructure, ::testing::ValuesIn(kStructures),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(LibIndex, LinesLongerThan512BytesAreReadWhole)
{
    // A comment line of 1500 'x' characters between its comment marks, far longer than 512 bytes.
    const std::string long_line = "/* " + std::string(1500, 'x') + " */\n";
    dir.write("long.lib", long_line + "/*** BeginHeader after */\n" + long_line +
                              "/*** EndHeader */\n/*** BeginHeader b */\n");
    list("long.lib\n");
    EXPECT_THROW(load(), xCCErrOvflo);
    ASSERT_EQ(message_record_count(), 1);
    EXPECT_EQ(gMessageList->line, 5) << "each long line counts once";
    dir.write("long.lib", long_line + "/*** BeginHeader after */\n" + long_line +
                              "/*** EndHeader */\n");
    // Clears the first load's error and fatal state, which would otherwise stay recorded for the
    // second load.
    reset_errors();
    reset_error_seen_and_fatal();
    ASSERT_EQ(reload_all(), 0);
    EXPECT_EQ(names(modules(0)), std::vector<std::string>{"after"});
    EXPECT_EQ(modules(0).modules[0]->end_header_line, 3);
}

// ---- damaged index files ------------------------------------------------------------------------

struct DamageCase {
    // A plain function pointer: the capture-less lambdas in kDamages convert to it.
    const char *name;
    // Makes the damaged file from the good one and the library's path.
    std::string (*damage)(const std::string &good, const std::string &path);
};

// Writes v as two little-endian bytes at `at` into a copy of s. For v 500 that is 0xF4 then 0x01.
std::string set16(std::string s, std::size_t at, uint32_t v)
{
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8);
    return s;
}

// Where the first record's first name length lies in an "MD1" file of a path.
std::size_t first_name_at(const std::string &path) { return 4 + 2 + path.size() + 1 + 2 + 24 + 2; }

// Each case damages the good MD1 file in one way. first_name_at adds time 4, path length 2, the
// path and its zero, record count 2, the record's 24 fixed bytes and the name count 2. For a
// 10-character path the name length lies at byte 45.
const DamageCase kDamages[] = {
    {"Truncated", [](const std::string &g, const std::string &) { return g.substr(0, g.size() - 3); }},
    {"Empty", [](const std::string &, const std::string &) { return std::string(); }},
    {"PathLengthPastTheEnd",
     [](const std::string &g, const std::string &) { return set16(g, 4, 0xFFFF); }},
    {"PathLengthZero", [](const std::string &g, const std::string &) { return set16(g, 4, 0); }},
    {"RecordCountBeyondTheData",
     [](const std::string &g, const std::string &p) { return set16(g, 4 + 2 + p.size() + 1, 500); }},
    {"NameOfZeroBytes",
     [](const std::string &g, const std::string &p) { return set16(g, first_name_at(p), 0); }},
    {"NameOver33Bytes",
     [](const std::string &g, const std::string &p) { return set16(g, first_name_at(p), 34); }},
    {"NameWithoutItsZero",
     [](const std::string &g, const std::string &p) {
         // The first name's length field takes 2 bytes and "alpha" 5, so this byte is the name's
         // zero, replaced by 'x'.
         std::string s = g;
         s[first_name_at(p) + 2 + 5] = 'x';  // "alpha" then its zero
         return s;
     }},
    {"TrailingBytes", [](const std::string &g, const std::string &) { return g + "xx"; }},
    {"PositionPastTheLibrary",
     [](const std::string &g, const std::string &p) {
         std::string s = g;
         // The first record starts after the record count. Header start, header end, header line,
         // padding and body start take 16 bytes, so module_end starts here.
         const std::size_t end = 4 + 2 + p.size() + 1 + 2 + 16;  // the first module end
         // The high byte of the 4-byte module_end becomes 0x7F, putting the position far beyond
         // the library's size.
         s[end + 3] = 0x7F;
         return s;
     }},
    {"AnotherLibrarysIndex",
     [](const std::string &g, const std::string &p) {
         std::string s = g;
         // The path starts at byte 6, after the time and its length, so this changes its last
         // character. The file then claims to index another library.
         s[6 + p.size() - 1] = 'X';  // the path's last character
         return s;
     }},
};

class DamagedIndex : public LibIndex, public ::testing::WithParamInterface<DamageCase> {};

// Any of these damages makes the load scan the library again and write MD1 byte for byte as
// before. The load shows no message and no "Rescanning" status line, so a damaged file is not
// reported as an update.
TEST_P(DamagedIndex, IsRebuiltSilently)
{
    fixture();
    ASSERT_EQ(load(), 0);
    const std::string good = read_index("fixture.lib", "MD1");
    write_index("fixture.lib", "MD1", GetParam().damage(good, lib("fixture.lib")));
    clear_status();
    ASSERT_EQ(reload_all(), 0);
    EXPECT_EQ(names(modules(0)), (std::vector<std::string>{"alpha,beta", "gamma,delta"}));
    EXPECT_EQ(read_index("fixture.lib", "MD1"), good) << "written again";
    EXPECT_EQ(message_record_count(), 0);
    EXPECT_FALSE(status_shows("Rescanning library " + lib("fixture.lib") + " due to update."));
}

INSTANTIATE_TEST_SUITE_P(All, DamagedIndex, ::testing::ValuesIn(kDamages),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(LibIndex, DecodingRefusesWithoutTouchingTheEntry)
{
    ZLibEntry entry;
    entry.path = "kept";
    // Two bytes are too short for an index, and a refused decode leaves the entry as it was.
    EXPECT_FALSE(decode_library_index(std::string("\x01\x02", 2), entry));
    EXPECT_EQ(entry.path, "kept");
    ZLibEntry good;
    good.path = "a.lib";
    good.time = 7;
    good.modules.push_back(std::make_unique<ZModEntry>());
    good.modules[0]->names = {QBString("f")};
    // A round trip through encode and decode keeps the path and time. It also links each decoded
    // module back to the entry it was decoded into.
    ASSERT_TRUE(decode_library_index(encode_library_index(good), entry));
    EXPECT_EQ(entry.path, "a.lib");
    EXPECT_EQ(entry.time, 7u);
    ASSERT_EQ(entry.modules.size(), 1u);
    EXPECT_EQ(entry.modules[0]->library, &entry);
}

TEST_F(LibIndex, AnUnreadableIndexFileIsReportedAndRebuilt)
{
    fixture();
    // A folder at the index file's name exists but cannot be opened as a file, which differs from
    // a missing one.
    fs::create_directories(index_path("fixture.lib", "MD1"));  // there, but no file to open
    ASSERT_EQ(load(), 0);
    ASSERT_EQ(message_record_count(), 1);
    // Unlike damaged contents, a file that cannot be opened gives one serious message. The library
    // is still scanned, and its functions are found.
    EXPECT_EQ(gMessageList->kind, kMsgKindSerious);
    // The summary holds the message as far as it fits: the index file's long name may be cut.
    const std::string said = gMessageList->summary;
    const std::string message = "Cannot open library file " + index_path("fixture.lib", "MD1") + ".";
    const std::size_t at = said.find("Cannot open library file ");
    ASSERT_NE(at, std::string::npos) << said;
    // Compares the summary from the message's start with the same length of the full message. A
    // summary cut short still passes, but one that differs does not.
    EXPECT_EQ(message.compare(0, said.size() - at, said, at), 0) << said;
    EXPECT_EQ(names(modules(0)), (std::vector<std::string>{"alpha,beta", "gamma,delta"}));
    EXPECT_TRUE(lib_find_function("gamma", nullptr, nullptr));
}

// ---- loading ------------------------------------------------------------------------------------

TEST_F(LibIndex, TouchingALibraryRescansItAndRewritesBothIndexFiles)
{
    // Two libraries, so the test can show that only the one whose time changed is scanned again.
    fixture();
    dir.write("other.lib", "/*** BeginHeader o */\n/*** EndHeader */\n");
    set_file_time(lib("other.lib"), kLibraryTime);
    list("fixture.lib\nother.lib\n");
    ASSERT_EQ(load(), 0);
    set_file_time(lib("fixture.lib"), kLibraryTime + 10);
    clear_status();
    // With keep, only the library whose time differs from its index files is scanned again, and a
    // status line names it.
    ASSERT_EQ(load(true), 0);
    EXPECT_TRUE(status_shows("Rescanning library " + lib("fixture.lib") + " due to update."));
    EXPECT_FALSE(status_shows("Rescanning library " + lib("other.lib") + " due to update."));
    const std::string md1 = read_index("fixture.lib", "MD1");
    const std::string hx1 = read_index("fixture.lib", "HX1");
    // Reads the stored time little-endian. The top byte is made unsigned 32-bit before shifting by
    // 24, so it does not shift into the sign of an int.
    const uint32_t stored = static_cast<uint8_t>(md1[0]) | static_cast<uint8_t>(md1[1]) << 8 |
                            static_cast<uint8_t>(md1[2]) << 16 | static_cast<uint32_t>(
                                                                     static_cast<uint8_t>(md1[3]))
                                                                     << 24;
    EXPECT_EQ(stored, kLibraryTime + 10);
    // The description file is written again with the same new time.
    EXPECT_EQ(hx1.substr(0, 4), md1.substr(0, 4));
    clear_status();
    // A second keep load finds the times equal and scans nothing.
    ASSERT_EQ(load(true), 0);
    EXPECT_FALSE(status_shows("Rescanning library " + lib("fixture.lib") + " due to update."))
        << "once indexed, not again";
}

// Both index files' names hold another file when a library is indexed again (a link to a file
// elsewhere, a hard link of one, a link to a file beside the library): each index takes its
// name as a file of its own and the other files keep every byte.
TEST_F(LibIndex, ALinkAtAnIndexFilesNameIsReplacedNotWrittenThrough)
{
    fixture();
    ASSERT_EQ(load(), 0);
    const std::string md1 = read_index("fixture.lib", "MD1");
    const std::string hx1 = read_index("fixture.lib", "HX1");
    fs::create_directories(dir / "elsewhere");
    const struct {
        const char *name;
        bool symbolic;
        // The index kinds are filled in with snprintf, giving names such as "elsewhere/user.MD1".
        const char *other;  // %s: the index kind
    } places[] = {
        {"link_to_a_file_elsewhere", true, "elsewhere/user.%s"},
        {"hard_link_of_a_file_elsewhere", false, "elsewhere/user.%s"},
        {"name_swapped_to_a_file_beside_the_library", true, "notes.%s"},
    };
    // Raised before each round, so every round gives the library a new time and forces a rescan.
    int time = 20;
    for (const auto &place : places) {
        SCOPED_TRACE(place.name);
        std::vector<std::pair<std::string, std::string>> others;
        for (const char *kind : {"MD1", "HX1"}) {
            char name[64];
            std::snprintf(name, sizeof name, place.other, kind);
            const std::string other = lib(name);
            // The other file gets known contents, which must survive the rescan unchanged.
            std::ofstream(other, std::ios::binary | std::ios::trunc) << "the user's " << kind;
            others.emplace_back(other, std::string("the user's ") + kind);
            // The index file is removed so the link can take its name.
            fs::remove(index_path("fixture.lib", kind));
            if (place.symbolic)
                fs::create_symlink(other, index_path("fixture.lib", kind));
            else
                fs::create_hard_link(other, index_path("fixture.lib", kind));
        }
        set_file_time(lib("fixture.lib"), kLibraryTime + ++time);
        ASSERT_EQ(load(true), 0);
        for (const auto &[other, bytes] : others) {
            std::ifstream in(other, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << other;
        }
        for (const char *kind : {"MD1", "HX1"}) {
            const fs::path index = index_path("fixture.lib", kind);
            // symlink_status looks at the name itself and not at where a link leads. A regular
            // file with a link count of 1 shows each index is now a file of its own.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(index))) << kind;
            EXPECT_EQ(fs::hard_link_count(index), 1u) << kind;
        }
        // Only the time differs after a rescan, so every byte after the first four must match the
        // first index.
        EXPECT_EQ(read_index("fixture.lib", "MD1").substr(4), md1.substr(4));
        EXPECT_EQ(read_index("fixture.lib", "HX1").substr(4), hx1.substr(4));
    }
}

TEST_F(LibIndex, DeletingTheDescriptionIndexRebuildsBothSilently)
{
    fixture();
    ASSERT_EQ(load(), 0);
    const std::string md1 = read_index("fixture.lib", "MD1");
    // No description index, and an MD1 that cannot be decoded. Both are rebuilt, MD1 to its old
    // bytes, with no message and no status line saying "Rescanning".
    fs::remove(index_path("fixture.lib", "HX1"));
    write_index("fixture.lib", "MD1", "stale");
    clear_status();
    ASSERT_EQ(reload_all(), 0);
    EXPECT_EQ(read_index("fixture.lib", "MD1"), md1);
    EXPECT_TRUE(fs::exists(index_path("fixture.lib", "HX1")));
    EXPECT_EQ(message_record_count(), 0);
    for (const std::string &s : status())
        EXPECT_EQ(s.find("Rescanning"), std::string::npos) << s;
}

TEST_F(LibIndex, AChangedListRebuildsAll)
{
    fixture();
    ASSERT_EQ(load(), 0);
    EXPECT_FALSE(lib_find_function("late", nullptr, nullptr));
    dir.write("late.lib",
              "/* START FUNCTION DESCRIPTION\nlate\n*/\n/*** BeginHeader late */\n/*** EndHeader */\n");
    list("fixture.lib\nlate.lib\n");
    // A changed list brings in the new library even though keep is asked for.
    ASSERT_EQ(load(true), 0) << "also when the libraries indexed before are kept";
    ASSERT_EQ(module_index()->libraries.size(), 2u);
    EXPECT_TRUE(lib_find_function("late", nullptr, nullptr));
    EXPECT_TRUE(lib_find_function("alpha", nullptr, nullptr));
}

TEST_F(LibIndex, TheListSkipsCommentsCutsLinesAndFindsNamesWithoutCase)
{
    dir.write("lib/First.lib", "/*** BeginHeader first */\n/*** EndHeader */\n");
    dir.write("lib/second.LIB", "/*** BeginHeader second */\n/*** EndHeader */\n");
    dir.write("lib/third.h", "#define THIRD 3\n");
    // The list's lines show how it is read. A "*" line is a comment, and text after ";" is cut.
    // "LIB\\SECOND" takes a backslash and the default ".LIB" and is found without regard to case.
    // A "\r\n" ending is dropped, and a blank line is skipped.
    list("* a comment line\n"
         "lib/first.lib\t; tab then comment\n"
         "LIB\\SECOND  ; default extension, backslash\n"
         "\n"
         "lib/third.h\r\n"
         "lib/missing.lib\n" +
         std::string(300, 'y') + "\n");
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(library_files(), (std::vector<std::string>{lib("lib/First.lib"), lib("lib/second.LIB"),
                                                         lib("lib/third.h")}))
        << "files keep their own case";
    // A library that cannot be opened is reported as a status line in upper case with "/"
    // separators, and the load still returns 0.
    EXPECT_TRUE(status_shows("Cannot open library file LIB/MISSING.LIB."));
    // The 300-character name is reported whole, in upper case.
    EXPECT_TRUE(status_shows("Cannot open library file " + std::string(300, 'Y') + "."));
    EXPECT_TRUE(fs::exists(index_path("lib/First.lib", "MD1")));
}

TEST_F(LibIndex, ANameMatchingTwoFilesTakesTheOneOfItsOwnCase)
{
    // Two files whose names differ only in case; the list's spelling picks the file of exactly
    // that case.
    dir.write("Util.lib", "/*** BeginHeader from_mixed */\n/*** EndHeader */\n");
    dir.write("UTIL.LIB", "/*** BeginHeader from_upper */\n/*** EndHeader */\n");
    list("Util.lib\n");
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(library_files(), std::vector<std::string>{lib("Util.lib")});
    EXPECT_EQ(names(modules(0)), std::vector<std::string>{"from_mixed"});
    EXPECT_TRUE(fs::exists(index_path("Util.lib", "MD1")));
    EXPECT_FALSE(fs::exists(index_path("UTIL.LIB", "MD1")));
}

// Our runtime libraries (copied: the index files are written beside them) index without a
// message, every module listing a name; their descriptions are found.
TEST_F(LibIndex, TheRuntimeLibrariesIndexCleanly)
{
    std::string listed;
    for (const fs::path &source : rtlib::runtime_sources()) {
        // Only sources with the exact ".LIB" extension are copied and listed.
        if (source.extension() != ".LIB")
            continue;
        fs::copy_file(source, dir.path() / source.filename());
        listed += source.filename().string() + "\n";
    }
    ASSERT_FALSE(listed.empty());
    list(listed);
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(message_record_count(), 0);
    for (std::size_t i = 0; i < module_index()->libraries.size(); ++i) {
        SCOPED_TRACE(modules(i).path);
        ASSERT_FALSE(modules(i).modules.empty());
        for (const auto &m : modules(i).modules)
            EXPECT_FALSE(m->names.empty()) << "the module at line " << m->header_line + 1;
    }
    const ZModEntry *found = nullptr;
    // "putchar in STDIO.LIB" names the library as well as the function.
    ASSERT_TRUE(lib_find_function("putchar in STDIO.LIB", &found, nullptr));
    EXPECT_EQ(found->library->path, lib("STDIO.LIB"));
    EXPECT_TRUE(lib_find_function("exit", &found, nullptr));
}

TEST_F(LibIndex, AMissingListIsResultOne)
{
    // No "Lib.dir" was written, so the load has no list to read.
    EXPECT_EQ(load(), 1);
}

TEST_F(LibIndex, LoadingKeepsTheWorkingDirectory)
{
    fixture();
    const fs::path before = fs::current_path();
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(LibIndex, TheBiosCompileRebuildsAll)
{
    fixture();
    ASSERT_EQ(load(), 0);
    // The entry's address, to tell whether a later load keeps the same entry or builds new ones.
    const ZLibEntry *before = &modules(0);
    ASSERT_EQ(load(), 0);
    // The same list with unchanged libraries keeps every entry object in place.
    EXPECT_EQ(&modules(0), before) << "the same list: the entries stay";
    SetCompilingBios(1);
    // A BIOS compile rebuilds the index even with an unchanged list, and the rebuilt entry has the
    // same names.
    ASSERT_EQ(load(), 0);
    SetCompilingBios(0);
    EXPECT_EQ(names(modules(0)), (std::vector<std::string>{"alpha,beta", "gamma,delta"}));
}

// ---- libraries open in an editor -----------------------------------------------------------------

TEST_F(LibIndex, AnEditedLibraryIsSavedOnYesAndRescanned)
{
    fixture();
    ASSERT_EQ(load(), 0);
    // An open editor whose text differs from the file and is marked modified.
    HeadlessEditWindow &editor = headless_main_window().OpenEditor(lib("fixture.lib"));
    editor.text_lines = {"/*** BeginHeader edited */", "/*** EndHeader */"};
    editor.modified = true;
    // Answering No leaves the file and its time alone, so the old index stays and nothing is
    // saved.
    headless_message_box_host().answer = kIdNo;
    ASSERT_EQ(load(true), 0);
    // The load asks once, naming the library.
    ASSERT_EQ(headless_message_box_host().shown.size(), 1u);
    EXPECT_EQ(headless_message_box_host().shown[0].text,
              lib("fixture.lib") + " has been edited. Save?");
    EXPECT_EQ(editor.saves, 0);
    EXPECT_EQ(names(modules(0)), (std::vector<std::string>{"alpha,beta", "gamma,delta"}));

    // After Yes the file is saved and gets a new time, so the keep load scans it again and finds
    // only "edited".
    headless_message_box_host().answer = kIdYes;  // the save gives the file a new time
    ASSERT_EQ(load(true), 0);
    EXPECT_EQ(editor.saves, 1);
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(names(modules(0)), std::vector<std::string>{"edited"});
}

TEST_F(LibIndex, SaveIfEditedSavesOnlyAModifiedLibraryAfterYes)
{
    dir.write("x.lib", "");
    // No editor is open on the file, so there is nothing to save.
    EXPECT_FALSE(lib_save_if_edited(lib("x.lib"))) << "no editor";
    HeadlessEditWindow &editor = headless_main_window().OpenEditor(lib("x.lib"));
    EXPECT_FALSE(lib_save_if_edited(lib("x.lib"))) << "not modified: nothing asked";
    EXPECT_TRUE(headless_message_box_host().shown.empty());
    editor.modified = true;
    editor.text_lines = {"int saved;"};
    // Cancel gives false and saves nothing, just like the unmodified case.
    headless_message_box_host().answer = kIdCancel;
    EXPECT_FALSE(lib_save_if_edited(lib("x.lib")));
    headless_message_box_host().answer = kIdYes;
    EXPECT_TRUE(lib_save_if_edited(lib("x.lib")));
    // The saved file holds the editor's lines, each ending in a newline.
    EXPECT_EQ(dir.read("x.lib"), "int saved;\n");
}

// ---- the function look-up -----------------------------------------------------------------------

class FunctionLookup : public LibIndex {
protected:
    // STDIO.LIB describes printf and puts, and x.lib describes printf as well. The list names
    // "stdio.lib" in lower case, and it is found as STDIO.LIB.
    void SetUp() override
    {
        LibIndex::SetUp();
        const std::string printf_description =
            "/* START FUNCTION DESCRIPTION\nprintf\n*/\n";
        dir.write("STDIO.LIB", printf_description + "/* START FUNCTION DESCRIPTION\nputs */\n");
        dir.write("x.lib", printf_description);
        list("stdio.lib\nx.lib\n");
        ASSERT_EQ(load(), 0);
    }
};

TEST_F(FunctionLookup, ANameInTwoLibrariesIsNotFoundAlone)
{
    const ZModEntry *found = nullptr;
    // printf is described in two libraries, so a look-up by name alone finds nothing.
    EXPECT_FALSE(lib_find_function("printf", &found, nullptr));
    EXPECT_TRUE(lib_find_function("puts", &found, nullptr));
    EXPECT_EQ(found->library->path, lib("STDIO.LIB"));
}

TEST_F(FunctionLookup, NameInLibraryFindsIt)
{
    const ZModEntry *found = nullptr;
    ASSERT_TRUE(lib_find_function("printf in X.LIB", &found, nullptr));
    EXPECT_EQ(found->library->path, lib("x.lib"));
    EXPECT_EQ(found->body_start, std::string("/* START FUNCTION DESCRIPTION\n").size());
    ASSERT_TRUE(lib_find_function("printf in " + lib("STDIO.LIB"), &found, nullptr));
    EXPECT_EQ(found->library->path, lib("STDIO.LIB"));
    // The third argument picks the library when the name alone is ambiguous.
    EXPECT_TRUE(lib_find_function("printf", &found, "stdio.lib")) << "the caller's filter";
    // The library is named correctly, but puts is not described there, so the look-up fails.
    EXPECT_FALSE(lib_find_function("puts in X.LIB", &found, nullptr));
    EXPECT_FALSE(lib_find_function("nothing", &found, nullptr));
}

TEST_F(FunctionLookup, EveryDescriptionIsListedWithItsLibrary)
{
    std::vector<std::string> seen;
    lib_for_each_function([&](const std::string &name, const std::string &library) {
        seen.push_back(name + " " + library);
    });
    // Sorted, since the test asserts no order of the calls.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"printf " + lib("STDIO.LIB"),
                                              "printf " + lib("x.lib"),
                                              "puts " + lib("STDIO.LIB")}));
}

// A reload that rebuilds the index takes out every name of the libraries it frees, also of a
// description library the module index does not list (one a caller added alone): nothing is left
// that leads to a freed library.
TEST_F(FunctionLookup, AReloadLeavesOnlyTheNamesOfTheLibrariesItLoaded)
{
    // A library entry built by hand and added to the description index alone. The module index
    // never lists it.
    auto extra = std::make_unique<ZLibEntry>();
    extra->path = lib("extra.lib");
    auto module = std::make_unique<ZModEntry>();
    module->library = extra.get();
    module->names.push_back(QBString("kx_extra_only"));
    extra->modules.push_back(std::move(module));
    // The name is entered before the entry is handed to the index, while `extra` still owns it.
    lib_index_add_modules(*extra, *description_index(), true, true);
    description_index()->libraries.push_back(std::move(extra));

    // The reload lists only x.lib. After it, the hand-made library's name and STDIO.LIB's names
    // are gone, and only x.lib's printf is left.
    list("x.lib\n");
    ASSERT_EQ(load(), 0);
    std::vector<std::string> seen;
    lib_for_each_function([&](const std::string &name, const std::string &library) {
        seen.push_back(name + " " + library);
    });
    EXPECT_EQ(seen, std::vector<std::string>{"printf " + lib("x.lib")});
    EXPECT_EQ(description_index()->libraries.size(), 1u);
}

// ---- the tables and protected libraries ---------------------------------------------------------

TEST_F(LibIndex, UseEntersModulesAndRemovingForgetsOnlyWhatTheProgramEntered)
{
    fixture();
    dir.write("b.lib", "/*** BeginHeader bios_only */\n/*** EndHeader */\n");
    list("fixture.lib\nb.lib\n");
    ASSERT_EQ(load(), 0);
    // Loading indexes modules but enters no name in the module table.
    EXPECT_EQ(lib_find_module("alpha"), nullptr) << "not before a \"#use\"";
    // Clears pending items before the "#use" calls, as a compile's set-up does.
    lib_index_unmark_all();  // a compile's set-up: no item pending
    // With recording off, the modules entered by the next call are treated as the BIOS's and are
    // not removed later.
    set_library_index_recording(false);  // the BIOS's "#use"
    library_catalogue().add_modules(1);
    set_library_index_recording(true);   // the program's
    library_catalogue().add_modules(0);
    EXPECT_EQ(library_catalogue().pending_item_count(), 3);
    const ZModEntry *alpha = lib_find_module("alpha");
    ASSERT_NE(alpha, nullptr);
    // beta is listed in the same module as alpha, so both names lead to one module entry.
    EXPECT_EQ(lib_find_module("beta"), alpha);
    // Forgets only the names entered while recording was on.
    lib_index_remove_used_modules();
    EXPECT_EQ(lib_find_module("alpha"), nullptr);
    EXPECT_NE(lib_find_module("bios_only"), nullptr) << "the BIOS's names stay";
}

TEST_F(LibIndex, AProtectedLibraryIsIndexedThroughItsContainer)
{
    // Keeps the protection set-up in place for this test's scope.
    ProtectionScope protection;
    dir.write("p.lib", protect(kFixture));
    list("p.lib\n");
    ASSERT_EQ(load(), 0);
    EXPECT_TRUE(is_encrypted_file(lib("p.lib")));
    EXPECT_EQ(names(modules(0)), (std::vector<std::string>{"alpha,beta", "gamma,delta"}));
    EXPECT_EQ(names(descriptions(0)), (std::vector<std::string>{"alpha", "gamma"}));
    // Positions are positions in the stored file: the header text and block come first.
    const uint32_t content = static_cast<uint32_t>(protect("").size());
    EXPECT_EQ(modules(0).modules[0]->header_end, content + offset_of(kFixture, "/*** EndHeader"));

    // The readers deliver the text of a header range.
    LibReader reader;
    ASSERT_TRUE(lib_reader_next_file(reader, *module_index()->libraries[0]));
    const ZModEntry &m = *modules(0).modules[1];
    // Limits the reader to the second module's header, from the line after its list to its
    // EndHeader.
    lib_reader_set_position(reader, m.header_start, m.header_end);
    std::string line;
    std::vector<std::string> lines;
    while (lib_reader_get_line(reader, line))
        lines.push_back(line);
    // The reader delivers decoded text lines without their newlines, and it reaches the end at
    // header_end.
    EXPECT_EQ(lines, (std::vector<std::string>{"int gamma(void);", "int delta(void);"}));
    EXPECT_TRUE(lib_reader_at_eof(reader));
    close_input_file(reader);
}

TEST_F(LibIndex, AHeaderStreamReadsEveryModulesHeaderWithItsLineNumbers)
{
    fixture();
    ASSERT_EQ(load(), 0);
    // Reads the header text of each module in turn from the library's index entry.
    OneLbHdrThread stream(*module_index()->libraries[0]);
    stream.Open();
    std::vector<std::string> lines;
    std::string text;
    // HasLine is checked before each ReadLine, so reading stops after the last module's header.
    while (stream.HasLine() && stream.ReadLine(text))
        lines.push_back(std::to_string(stream.line) + " " + text);
    stream.Close();
    EXPECT_EQ(lines, (std::vector<std::string>{"4 int alpha(void);", "21 int gamma(void);",
                                               "22 int delta(void);"}));
}

}  // namespace
