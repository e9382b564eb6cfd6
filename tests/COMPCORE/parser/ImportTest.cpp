// "#ximport" and "#zimport" through the compile entry: what is placed in xmem and where, the
// name's macro, where the file is looked for, the compression utility (our stand-in, kxztest,
// linked into the program directory under the utility's name), the xmem code-space allocator
// with its follow-on origins, and every way the directive fails.
#include "CompileRunFixture.h"

#include "core/CC_ER.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_GO.h"
#include "parser/CC_IMPORT.h"
#include "input/CC_IN.h"
#include "driver/CC_INIT.h"
#include "parser/CC_XDATA.h"
#include "HostDoubles.h"
#include "core/SEAM_SETTINGS.h"
#include "core/CC_MISC.h"
#include "core/guiInterface.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace compile_run;

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kXmemPhysical = 0x10000;  // kXmemCode, where the first import lands

Bytes bytes_of(const std::string &text) { return Bytes(text.begin(), text.end()); }

// kxztest's output: run-length pairs.
Bytes packed(const std::string &text)
{
    Bytes out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && n < 255 && text[i + n] == text[i])
            ++n;
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(text[i]));
        i += n;
    }
    return out;
}

// The length word (low byte first) and the bytes.
Bytes placed(uint32_t length_word, const Bytes &bytes)
{
    Bytes out;
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(length_word >> shift));
    for (const uint8_t b : bytes)
        out.push_back(b);
    return out;
}

}  // namespace

class ImportRun : public CompileRun {
protected:
    void SetUp() override
    {
        CompileRun::SetUp();
        fs::create_directories(dir / "prog" / "sub");
        fs::create_directories(dir / "elsewhere");
        // A program directory of its own, beside the user's folders: every file at or below the
        // program directory is compressed in the cache, so the sources may not lie there.
        program = dir / "install";
        fs::create_directories(program);
        set_program_directory(program.string());
        // A cache of this test's own: tests run side by side, and some empty the cache.
        if (const char *given = std::getenv("XDG_CACHE_HOME"))
            saved_cache = given;
        ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    }
    void TearDown() override
    {
        if (saved_cache)
            ::setenv("XDG_CACHE_HOME", saved_cache->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
        CompileRun::TearDown();
    }

    std::optional<std::string> saved_cache;

    fs::path program;

    // The bytes the compile sent to physical addresses.
    Bytes image_at(uint32_t physical, std::size_t n) const
    {
        return Bytes(linker.image.begin() + physical, linker.image.begin() + physical + n);
    }
    std::string macro(const char *name) const
    {
        const macroinfo *m = find_macro_value(name);
        return m ? m->text : "(undefined)";
    }
    // Our stand-in utility in a folder (the program directory unless another is given) under the
    // name the settings give it.
    void install_utility(const fs::path &folder = {})
    {
        const fs::path where = folder.empty() ? program : folder;
        fs::create_directories(where);
        fs::create_symlink(fs::path(KX_TOOLS_DIR) / "kxztest", where / gZimportUtility);
    }
    static void set_time(const std::string &file, fs::file_time_type when)
    {
        fs::last_write_time(file, when);
    }
};

// ---- what is placed ---------------------------------------------------------------------------------

// The length word and then the file's bytes at the end of the xmem code, the name a macro of the
// length word's physical address; a program reads both through the xmem window.
TEST_F(ImportRun, XimportPlacesTheLengthWordAndTheBytesAndNamesTheirAddress)
{
    write("prog/data.bin", std::string("ab\0\xFF", 4));
    ASSERT_EQ(compile("#ximport \"data.bin\" DATA\n"
                      "#asm\n"
                      " ld a, 2\n"
                      " ld xpc, a\n"
                      " ld hl, (0xE000)\n"
                      " ld de, (0xE002)\n"
                      " ld bc, (0xE004)\n"
                      " ld a, (0xE007)\n"
                      "#endasm\n"),
              0)
        << messages_text();
    EXPECT_EQ(macro("DATA"), "0x10000L");
    EXPECT_EQ(image_at(kXmemPhysical, 8), placed(4, bytes_of(std::string("ab\0\xFF", 4))));
    EXPECT_EQ(xmem_code_cache().current, make_addr(2, 0xE008)) << "xmem code goes on after it";
    run(kRootCode);
    EXPECT_TRUE(reg("HL", 4));
    EXPECT_TRUE(reg("DE", 0));
    EXPECT_TRUE(reg("BC", 0x6261));
    EXPECT_TRUE(reg("A", 0xFF));
}

// Two imports lie one after the other; each name has its own address.
TEST_F(ImportRun, ImportsFollowEachOther)
{
    write("prog/a.bin", "xyz");
    write("prog/b.bin", "Q");
    ASSERT_EQ(compile("#ximport \"a.bin\" FIRST\n#ximport \"b.bin\" SECOND\n"), 0)
        << messages_text();
    EXPECT_EQ(macro("FIRST"), "0x10000L");
    EXPECT_EQ(macro("SECOND"), "0x10007L");
    EXPECT_EQ(image_at(kXmemPhysical, 12),
              (Bytes{3, 0, 0, 0, 'x', 'y', 'z', 1, 0, 0, 0, 'Q'}));
}

// Each import is a global data item of the map: its name, the length word's address, the low 16
// bits of the placed length, the directive's file and line, and its kind.
TEST_F(ImportRun, EachImportIsAGlobalDataItemOfTheMap)
{
    install_utility();
    write("prog/a.bin", "abc");
    write("prog/b.bin", "zzzzzz");
    ASSERT_EQ(compile("#ximport \"a.bin\" FIRST\n\n#zimport \"b.bin\" SECOND\n"), 0)
        << messages_text();
    ASSERT_EQ(linker.data_items.size(), 2u);
    struct Expected {
        const char *name;
        ADDR24 address;
        uint16_t size;
        uint16_t line;
        uint8_t kind;
    };
    const Expected expected[] = {{"FIRST", make_addr(2, 0xE000), 3, 1, 1},
                                 {"SECOND", make_addr(2, 0xE007), 2, 3, 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto &item = linker.data_items[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(item.name, expected[i].name);
        EXPECT_EQ(item.record.address[0], expected[i].address);
        EXPECT_EQ(item.record.size, expected[i].size);
        EXPECT_EQ(item.record.line, expected[i].line);
        EXPECT_EQ(item.file, source);
        EXPECT_EQ((item.record.flags[0] >> 3) & 3, expected[i].kind);
    }
}

// The listing shows the placed range as data.
TEST_F(ImportRun, PlacedRangeIsListedAsData)
{
    write("prog/data.bin", "abc");
    ASSERT_EQ(compile("#ximport \"data.bin\" DATA\n"), 0) << messages_text();
    const RecordingLinker::ListRecord data{ListTable::CodeBlocks, make_addr(2, 0xE000),
                                           make_addr(2, 0xE007), 2};
    EXPECT_NE(std::find(linker.list_records.begin(), linker.list_records.end(), data),
              linker.list_records.end());
}

// Data that runs past the first 4 KB of the window goes on at the next xpc page: one run of
// physical addresses, no byte above 0xEFFF in the window.
TEST_F(ImportRun, DataCrossingThePageEndGoesOnAtTheNextPage)
{
    parser.layout = [](OriginContainer &origins) {
        origins.select_origin(
            add_origin("xmemcode", kOriginXmemCode, make_addr(2, 0xEFF0), 0x1000, xmem_code_cache()));
    };
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += char('A' + i);
    write("prog/data.bin", text);
    ASSERT_EQ(compile("#ximport \"data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(macro("DATA"), "0x10ff0L");
    EXPECT_EQ(image_at(0x10FF0, 44), placed(40, bytes_of(text)));
    EXPECT_EQ(linker.sent.count(make_addr(2, 0xEFFF)), 1u);
    EXPECT_EQ(linker.sent.count(make_addr(3, 0xE000)), 1u) << "the next page";
    EXPECT_EQ(linker.sent.count(make_addr(2, 0xF000)), 0u) << "not past the page end";
    EXPECT_EQ(xmem_code_cache().current, make_addr(3, 0xE000 + 28));
}

struct LengthCase {
    const char *name;
    const char *directive;
    std::string contents;
    Bytes expected;
};

const LengthCase kLengths[] = {
    {"ximport_empty", "#ximport", "", {0, 0, 0, 0}},
    {"zimport_empty", "#zimport", "", {0, 0, 0, 0x80}},
    {"ximport_bytes", "#ximport", "aaab", {4, 0, 0, 0, 'a', 'a', 'a', 'b'}},
    {"zimport_packed_with_bit_31", "#zimport", "aaab", {4, 0, 0, 0x80, 3, 'a', 1, 'b'}},
};

class ImportLength : public ImportRun, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ImportLength, LengthWordThenTheBytes)
{
    const LengthCase &c = GetParam();
    install_utility();
    write("prog/data.bin", c.contents);
    ASSERT_EQ(compile(std::string(c.directive) + " \"data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, c.expected.size()), c.expected);
    EXPECT_EQ(image_at(kXmemPhysical + uint32_t(c.expected.size()), 1), Bytes{0xFF})
        << "nothing after the data";
}

INSTANTIATE_TEST_SUITE_P(All, ImportLength, ::testing::ValuesIn(kLengths),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- where the file is looked for -------------------------------------------------------------------

// A name as written is looked for beside the current source file (a relative one: never in the
// process's working folder), an absolute one as it stands; the program directory comes last.
struct SearchCase {
    const char *name;
    std::vector<std::pair<std::string, std::string>> files;  // below the temporary folder
    std::string written;  // "@" stands for the temporary folder
    std::string found;
};

const SearchCase kSearches[] = {
    {"beside_the_source", {{"prog/d.bin", "src"}}, "d.bin", "src"},
    {"in_the_program_directory", {{"install/d.bin", "prg"}}, "d.bin", "prg"},
    {"source_before_the_program_directory", {{"install/d.bin", "prg"}, {"prog/d.bin", "src"}}, "d.bin",
     "src"},
    {"parent_of_the_source", {{"d.bin", "par"}, {"prog/d.bin", "src"}}, "../d.bin", "par"},
    {"full_path", {{"elsewhere/d.bin", "abs"}, {"prog/d.bin", "src"}}, "@/elsewhere/d.bin", "abs"},
    {"backslashes", {{"prog/sub/d.bin", "sub"}}, "sub\\d.bin", "sub"},
    {"forward_slashes", {{"prog/sub/d.bin", "sub"}}, "sub/d.bin", "sub"},
    {"blanks_in_the_name", {{"prog/my data.bin", "blk"}}, "my data.bin", "blk"},
    // A folder of that name is no data file: the search goes on.
    {"folder_skipped", {{"d.bin/x", "no"}, {"prog/d.bin", "src"}}, "d.bin", "src"},
};

class ImportSearch : public ImportRun, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ImportSearch, FirstCandidateThatIsAFileIsPlaced)
{
    const SearchCase &c = GetParam();
    for (const auto &[name, text] : c.files) {
        fs::create_directories((dir / name).parent_path());
        write(name, text);
    }
    std::string written = c.written;
    if (written.starts_with('@'))
        written = dir.string() + written.substr(1);
    ASSERT_EQ(compile("#ximport \"" + written + "\" FOUND\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical + 4, 3), bytes_of(c.found));
}

INSTANTIATE_TEST_SUITE_P(All, ImportSearch, ::testing::ValuesIn(kSearches),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- failures ----------------------------------------------------------------------------------------

// Each failure is one report at the directive; the parse goes on with the next line.
struct FaultCase {
    const char *name;
    std::string program;
    std::string messages;  // "@" stands for the source's folder
    std::string macro = "(undefined)";  // a name given to an input that failed stands for 0
};

const FaultCase kFaults[] = {
    // The input layer reports the quote left open on the line too.
    // The open quote's column comes before the line end's.
    {"unclosed_name", "#ximport \"data.bin DATA\n",
     "1: \" is missing/expected.\n1: Expecting\".\n"},
    {"no_name", "#zimport\n", "1: Expecting\".\n"},
    {"name_of_260_characters", "#ximport \"" + std::string(260, 'n') + "\" DATA\n",
     "1: Expecting\".\n"},
    {"missing_file", "#ximport \"none.bin\" DATA\n", "1: Unable to open input file: @none.bin.\n",
     "0x0L"},
    {"missing_file_zimport", "#zimport \"none.bin\" DATA\n",
     "1: Unable to open input file: @none.bin.\n", "0x0L"},
    {"folder", "#ximport \"sub\" DATA\n", "1: Unable to open input file: @sub.\n", "0x0L"},
    {"fifo", "#ximport \"fifo\" DATA\n", "1: Unable to open input file: @fifo.\n", "0x0L"},
    {"device", "#ximport \"/dev/zero\" DATA\n", "1: Unable to open input file: /dev/zero.\n",
     "0x0L"},
    // "#zimport" takes the first name that exists: what is no file there is refused by name and
    // never handed to the utility.
    {"folder_zimport", "#zimport \"sub\" DATA\n", "1: Unable to open input file: @sub.\n", "0x0L"},
    {"fifo_zimport", "#zimport \"fifo\" DATA\n", "1: Unable to open input file: @fifo.\n", "0x0L"},
    {"device_zimport", "#zimport \"/dev/zero\" DATA\n",
     "1: Unable to open input file: /dev/zero.\n", "0x0L"},
    {"no_identifier", "#ximport \"data.bin\"\n", "1: Invalid symbol ''.\n"},
    {"number_for_identifier", "#ximport \"data.bin\" 12ab\n", "1: Invalid symbol '12ab'.\n"},
    {"punctuation_for_identifier", "#ximport \"data.bin\" ;\n", "1: Invalid symbol ';'.\n"},
    // A directive that failed takes the rest of its line with it.
    {"rest_of_the_line_after_a_failure", "#ximport \"none.bin\" DATA ; garbage\n",
     "1: Unable to open input file: @none.bin.\n", "0x0L"},
    {"keyword_for_identifier", "#ximport \"data.bin\" int\n", "1: Invalid symbol 'int'.\n"},
    // A file beyond the physical address space cannot be placed: nothing is, the name is 0.
    {"larger_than_xmem", "#ximport \"huge.bin\" DATA\n",
     "1: Out of xmem code space, use a larger ROM/RAM.\n", "0x0L"},
};

class ImportFault : public ImportRun, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ImportFault, IsOneReportAndPlacesNothing)
{
    const FaultCase &c = GetParam();
    declarations.refuse = true;
    write("prog/data.bin", "abc");
    ASSERT_EQ(::mkfifo(path("prog/fifo").c_str(), 0600), 0);
    {
        std::ofstream(path("prog/huge.bin"));
        fs::resize_file(path("prog/huge.bin"), 0x100001);  // sparse: nothing is written
    }
    EXPECT_EQ(compile(c.program + "#asm\n nop\n#endasm\n") & 2, 2);
    std::string expected = c.messages;
    for (std::size_t at; (at = expected.find('@')) != std::string::npos;)
        expected.replace(at, 1, path("prog/"));
    EXPECT_EQ(messages_text(), expected);
    EXPECT_EQ(macro("DATA"), c.macro);
    EXPECT_TRUE(linker.data_items.empty()) << "nothing for the map";
    EXPECT_EQ(sent_at(kXmemCode, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF})) << "nothing placed";
    EXPECT_EQ(sent_at(kRootCode, 1), Bytes{0x00}) << "the next item was compiled";
}

INSTANTIATE_TEST_SUITE_P(All, ImportFault, ::testing::ValuesIn(kFaults),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- xmem code space -----------------------------------------------------------------------------

class ImportSpace : public ImportRun {
protected:
    // An xmem origin of `size` bytes at physical 0x20000, followed (when `follower_size` is not
    // 0) by one of that size at physical 0x30000.
    void origins(uint32_t size, uint32_t follower_size)
    {
        parser.layout = [=](OriginContainer &table) {
            int32_t next = -1;
            if (follower_size)
                next = add_origin("next", kOriginXmemCode, make_addr(0x22, 0xE000), follower_size,
                                  xmem_code_cache());
            table.select_origin(add_origin("first", kOriginXmemCode, make_addr(0x12, 0xE000),
                                           size, xmem_code_cache(), next));
        };
    }
};

// Data that exactly fills the origin fits.
TEST_F(ImportSpace, DataFillingTheOriginExactlyFits)
{
    origins(8, 0);
    write("prog/data.bin", "1234");
    ASSERT_EQ(compile("#ximport \"data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(macro("DATA"), "0x20000L");
    EXPECT_EQ(image_at(0x20000, 8), placed(4, bytes_of("1234")));
}

// Data that does not fit goes whole to the follow-on origin.
TEST_F(ImportSpace, DataThatDoesNotFitGoesToTheFollowOnOrigin)
{
    origins(8, 0x100);
    write("prog/data.bin", "12345");
    ASSERT_EQ(compile("#ximport \"data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(macro("DATA"), "0x30000L");
    EXPECT_EQ(image_at(0x30000, 9), placed(5, bytes_of("12345")));
    EXPECT_EQ(image_at(0x20000, 1), Bytes{0xFF}) << "nothing in the first origin";
    EXPECT_EQ(xmem_code_cache().current, make_addr(0x22, 0xE00A)) << "made even at the end";
}

// Without a follow-on origin there is no room: one report, nothing placed over what lies past
// the origin, the name 0; a later import that fits is still placed.
TEST_F(ImportSpace, NoRoomPlacesNothingAndTheNameIsZero)
{
    origins(8, 0);
    write("prog/big.bin", "12345");
    write("prog/small.bin", "1");
    EXPECT_EQ(compile("#ximport \"big.bin\" BIG\n#ximport \"small.bin\" SMALL\n") & 2, 2);
    EXPECT_EQ(messages_text(), "1: Out of xmem code space, use a larger ROM/RAM.\n");
    EXPECT_EQ(macro("BIG"), "0x0L");
    EXPECT_EQ(macro("SMALL"), "0x20000L");
    // A failed compile builds no image: what it sent is what it placed. The one byte more makes
    // the xmem code end even, as every compile does.
    EXPECT_EQ(sent_at(make_addr(0x12, 0xE000), 8), (Bytes{1, 0, 0, 0, '1', 0, 0xFF, 0xFF}));
    EXPECT_EQ(sent_at(0, 1), Bytes{0xFF}) << "nothing at physical 0";
}

// Origins whose followers lead back to one already tried end the search.
TEST_F(ImportSpace, FollowerChainBackToItselfEnds)
{
    parser.layout = [](OriginContainer &table) {
        const int32_t a =
            add_origin("a", kOriginXmemCode, make_addr(0x12, 0xE000), 8, xmem_code_cache());
        const int32_t b =
            add_origin("b", kOriginXmemCode, make_addr(0x22, 0xE000), 8, xmem_code_cache(), a);
        table.at(a)->follower = b;
        table.at(a)->next = "b";
        table.select_origin(a);
    };
    write("prog/data.bin", "12345");
    EXPECT_EQ(compile("#ximport \"data.bin\" DATA\n") & 2, 2);
    EXPECT_EQ(messages_text(), "1: Out of xmem code space, use a larger ROM/RAM.\n");
    EXPECT_EQ(macro("DATA"), "0x0L");
}

// The compile sets the allocator up from the "rame" bound, starting where the xmem code stands.
TEST_F(ImportSpace, CompileSetsTheAllocatorUp)
{
    ASSERT_EQ(compile(""), 0) << messages_text();
    EXPECT_EQ(xdata_bound(), uint32_t(compiler_config().rame) * 4096);
    EXPECT_FALSE(separate_xdata_mode());
    EXPECT_EQ(next_xdata_address(), addr_to_physical(xmem_code_cache().current));
}

// In separate-data mode xdata has its own area up to the bound; the end is reported and the
// area left as it was.
TEST_F(ImportSpace, SeparateXdataAreaEndsAtItsBound)
{
    ASSERT_EQ(compile(""), 0) << messages_text();
    init_xdata_allocator(0x40010, 0x40000);
    EXPECT_EQ(reserve_xdata_space(0x8), std::optional<uint32_t>(0x40000));
    EXPECT_EQ(reserve_xdata_space(0x8), std::optional<uint32_t>(0x40008));
    EXPECT_EQ(next_xdata_address(), 0x40010u);
    EXPECT_EQ(reserve_xdata_space(1), std::nullopt);
    EXPECT_EQ(next_xdata_address(), 0x40010u);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].summary, "Out of XMEM-RAM, try a bigger RAM and/or use deluxe verion.");
}

// ---- the compression utility -----------------------------------------------------------------------

TEST_F(ImportRun, ZimportPlacesWhatTheUtilityWrote)
{
    install_utility();
    write("prog/data.bin", "xxxxy");
    ASSERT_EQ(compile("#zimport \"data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(macro("DATA"), "0x10000L");
    EXPECT_EQ(image_at(kXmemPhysical, 8), placed(0x80000004, packed("xxxxy")));
    EXPECT_FALSE(fs::exists(path("prog/data.bin.KXZ"))) << "nothing written beside the input";
}

// The utility is started directly: blanks and quotes in its folder, blanks in the file's path
// change nothing (our stand-in refuses more or fewer than one argument). A quote cannot stand
// in the file's name: it ends the name.
TEST_F(ImportRun, BlanksAndQuotesInThePathsReachTheUtilityWhole)
{
    const fs::path folder = dir / "program \"dir\"";
    install_utility(folder);
    set_program_directory(folder.string());
    fs::create_directories(dir / "prog" / "a b c");
    write("prog/a b c/my data.bin", "zz");
    ASSERT_EQ(compile("#zimport \"a b c/my data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, 6), placed(0x80000002, packed("zz")));
}

// A ".KXZ" beside the user's file is the user's: newer, as old or older than the file, it is
// never taken for the file's compressed form, and it keeps its bytes and its time.
struct BesideCase {
    const char *name;
    int kxz_seconds_later;
};

const BesideCase kBeside[] = {
    {"newer", 1},
    {"same_time", 0},
    {"older", -1},
};

class KxzBesideTheFile : public ImportRun, public ::testing::WithParamInterface<BesideCase> {};

TEST_P(KxzBesideTheFile, IsNeverTakenNorTouched)
{
    install_utility();
    write("prog/data.bin", "nn");
    write("prog/data.bin.KXZ", "the user's own file");
    const auto t = fs::last_write_time(path("prog/data.bin"));
    set_time(path("prog/data.bin.KXZ"), t + std::chrono::seconds(GetParam().kxz_seconds_later));
    const auto kxz_time = fs::last_write_time(path("prog/data.bin.KXZ"));
    ASSERT_EQ(compile("#zimport \"data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, 6), placed(0x80000002, packed("nn")));
    std::ifstream in(path("prog/data.bin.KXZ"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's own file");
    EXPECT_EQ(fs::last_write_time(path("prog/data.bin.KXZ")), kxz_time);
}

INSTANTIATE_TEST_SUITE_P(All, KxzBesideTheFile, ::testing::ValuesIn(kBeside),
                         [](const auto &i) { return std::string(i.param.name); });

// The cache's own output is made again only when its copy is newer than it.
struct CurrentCase {
    const char *name;
    int kxz_seconds_later;
    bool current;
};

const CurrentCase kCurrent[] = {
    {"newer_is_current", 1, true},
    {"same_time_is_not", 0, false},
    {"older_is_not", -1, false},
};

class CompressedCurrent : public ImportRun, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(CompressedCurrent, ComparesTheTimes)
{
    write("elsewhere/data.bin", "nn");
    write("elsewhere/data.bin.KXZ", "old");
    const auto t = fs::last_write_time(path("elsewhere/data.bin"));
    set_time(path("elsewhere/data.bin.KXZ"), t + std::chrono::seconds(GetParam().kxz_seconds_later));
    EXPECT_EQ(compressed_file_is_current(path("elsewhere/data.bin"), path("elsewhere/data.bin.KXZ")),
              GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(All, CompressedCurrent, ::testing::ValuesIn(kCurrent),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(CompressedFileIsCurrent, NeedsBothNamesAndBothFiles)
{
    EXPECT_FALSE(compressed_file_is_current("", "x.KXZ"));
    EXPECT_FALSE(compressed_file_is_current("x", ""));
    EXPECT_FALSE(compressed_file_is_current("/nonexistent/x", "/nonexistent/x.KXZ"));
}

struct UtilityFaultCase {
    const char *name;
    std::string contents;      // of the input: our stand-in's instructions
    bool installed;
    const char *utility_name;  // nullptr: the default
    std::string messages;
};

const UtilityFaultCase kUtilityFaults[] = {
    {"says_why", "!say cannot write /some/where/data.bin.KXZ: No space left", true, nullptr,
     "1: Error in Compression utility or utility not found.\n"},
    {"exits_with_an_error", "!exit 3", true, nullptr,
     "1: Error in Compression utility or utility not found.\n"},
    {"not_found", "abc", false, nullptr,
     "1: Error in Compression utility or utility not found.\n"},
    {"no_utility_name", "abc", true, "", "1: Error in Compression utility or utility not found.\n"},
    {"writes_nothing", "!none", true, nullptr,
     "1: Compression utility output file not found.\n"},
};

class UtilityFault : public ImportRun, public ::testing::WithParamInterface<UtilityFaultCase> {};

TEST_P(UtilityFault, IsOneReportAndPlacesNothing)
{
    const UtilityFaultCase &c = GetParam();
    if (c.installed)
        install_utility();
    if (c.utility_name)
        gZimportUtility = c.utility_name;
    write("prog/data.bin", c.contents);
    EXPECT_EQ(compile("#zimport \"data.bin\" DATA\n#asm\n nop\n#endasm\n") & 2, 2);
    EXPECT_EQ(messages_text(), c.messages);
    EXPECT_EQ(macro("DATA"), "0x0L");  // the name stands, for no address
    EXPECT_EQ(sent_at(kXmemCode, 1), Bytes{0xFF});
    EXPECT_EQ(sent_at(kRootCode, 1), Bytes{0x00}) << "the next item was compiled";
}

INSTANTIATE_TEST_SUITE_P(All, UtilityFault, ::testing::ValuesIn(kUtilityFaults),
                         [](const auto &i) { return std::string(i.param.name); });

// Cancel in the status box while the utility runs ends the compile, and the utility is gone.
TEST_F(ImportRun, CancelWhileTheUtilityRunsEndsTheCompileAndKillsIt)
{
    install_utility();
    write("prog/data.bin", "!hang");
    // The utility is handed the cache's copy: its process id lands beside that (read while it
    // runs: the cancelled compile takes its copy away, and the file with it).
    const fs::path cache = fs::path(user_cache_folder()) / "zimport";
    const auto child = std::make_shared<int>(0);
    gDialogControl.SetBoxFactory([cache, child] {
        auto box = std::make_unique<HeadlessStatusBox>();
        box->on_message = [cache, child](HeadlessStatusBox &b) {
            std::error_code ec;
            for (auto it = fs::recursive_directory_iterator(cache, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->path().filename() == "data.bin.pid" && fs::file_size(it->path(), ec) > 0)
                    std::ifstream(it->path()) >> *child;
            if (*child != 0)
                b.closed_by_user = true;
        };
        return box;
    });
    EXPECT_THROW(compile("#zimport \"data.bin\" DATA\n"), xUserCancel);
    const int pid = *child;
    ASSERT_NE(pid, 0);
    EXPECT_EQ(::kill(pid, 0), -1) << "no child left";
    EXPECT_EQ(errno, ESRCH);

    // The next compile is not troubled by the one that was cancelled.
    gDialogControl.SetBoxFactory(nullptr);
    reset_errors();
    write("prog/data.bin", "ok");
    ASSERT_EQ(compile("#zimport \"data.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, 8), placed(0x80000004, packed("ok")));
}

// The utility's name comes from the project file: only a plain file name is taken, looked up in
// the program directory. A name with a folder in it (absolute, "..", a subfolder, either
// separator) is refused with 2149, its value in the detail, and nothing is started, even where
// the name leads to a program that is there.
struct RefusedUtilityCase {
    const char *name;
    const char *utility;  // @: the program directory (at the start), else its own folder name
};

const RefusedUtilityCase kRefusedUtilities[] = {
    {"absolute", "@/evil.sh"},
    {"parent_folder", "../@/evil.sh"},
    {"parent_folder_backslashes", "..\\@\\evil.sh"},
    {"subfolder", "tools/evil.sh"},
    {"dot", "."},
};

class RefusedUtility : public ImportRun,
                       public ::testing::WithParamInterface<RefusedUtilityCase> {};

TEST_P(RefusedUtility, StartsNothingAndNamesTheValue)
{
    const RefusedUtilityCase &c = GetParam();
    const fs::path marker = dir / "marker";
    const std::string script = "#!/bin/sh\ntouch '" + marker.string() + "'\nexit 0\n";
    for (const fs::path &at : {program / "evil.sh", program / "tools" / "evil.sh"}) {
        fs::create_directories(at.parent_path());
        write(fs::relative(at, dir).string(), script);
        fs::permissions(at, fs::perms::owner_all);
    }
    std::string utility = c.utility;
    if (const std::size_t at = utility.find('@'); at != std::string::npos)
        utility.replace(at, 1, at == 0 ? program.string() : program.filename().string());
    gZimportUtility = utility;
    write("prog/data.bin", "abc");
    EXPECT_EQ(compile("#zimport \"data.bin\" DATA\n#asm\n nop\n#endasm\n") & 2, 2);
    EXPECT_EQ(messages_text(), "1: Error in Compression utility or utility not found.\n");
    ASSERT_NE(gMessageList, nullptr);
    EXPECT_NE(gMessageList->detail.find("'" + utility + "'"), std::string::npos)
        << gMessageList->detail;
    EXPECT_FALSE(fs::exists(marker)) << "the named program ran";
    EXPECT_FALSE(fs::exists(path("prog/data.bin.KXZ")));
    EXPECT_EQ(macro("DATA"), "0x0L");  // the name stands, for no address
}

INSTANTIATE_TEST_SUITE_P(All, RefusedUtility, ::testing::ValuesIn(kRefusedUtilities),
                         [](const auto &i) { return std::string(i.param.name); });

// The same names run the script once it is named plainly and lies in the program directory: the
// refusal above is of the form, not of the script.
TEST_F(ImportRun, APlainNameRunsTheProgramInTheProgramDirectory)
{
    const fs::path marker = dir / "marker";
    write("install/evil.sh", "#!/bin/sh\ntouch '" + marker.string() + "'\nexit 3\n");
    fs::permissions(program / "evil.sh", fs::perms::owner_all);
    gZimportUtility = "evil.sh";
    write("prog/data.bin", "abc");
    EXPECT_EQ(compile("#zimport \"data.bin\" DATA\n") & 2, 2);
    EXPECT_TRUE(fs::exists(marker));
    ASSERT_NE(gMessageList, nullptr);
    EXPECT_NE(gMessageList->detail.find("exit code 3"), std::string::npos) << gMessageList->detail;
}

// The 2149 detail says what the utility said went wrong (its standard error), not only the
// stock advice about a utility that is not found.
TEST_F(ImportRun, TheUtilitysOwnReasonIsTheDetail)
{
    install_utility();
    write("prog/data.bin", "!say kxztest: cannot write here: it is full\n");
    EXPECT_EQ(compile("#zimport \"data.bin\" DATA\n") & 2, 2);
    EXPECT_EQ(messages_text(), "1: Error in Compression utility or utility not found.\n");
    ASSERT_NE(gMessageList, nullptr);
    EXPECT_EQ(gMessageList->file, source);
    EXPECT_EQ(gMessageList->line, 1);
    EXPECT_NE(gMessageList->detail.find("kxztest: cannot write here: it is full"), std::string::npos)
        << gMessageList->detail;
    EXPECT_EQ(gMessageList->detail.find("Make sure the utility name"), std::string::npos)
        << "the utility ran: the advice about finding it would mislead";
}

// Every file below a folder with its bytes and time (a FIFO or folder by its kind only).
std::map<std::string, std::string> folder_state(const fs::path &folder, const std::string &skip = "")
{
    std::map<std::string, std::string> out;
    if (!fs::exists(folder))
        return out;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (!skip.empty() && name.rfind(skip, 0) == 0) {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        std::string state;
        if (it->is_regular_file()) {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            state = bytes.str() + "@" +
                    std::to_string(fs::last_write_time(it->path()).time_since_epoch().count());
        } else {
            state = "kind " + std::to_string(static_cast<int>(it->symlink_status().type()));
        }
        out[name] = state;
    }
    return out;
}

// A file found in the program directory is compressed as a copy in the user's cache: nothing
// in the program directory changes, the next compile takes the cached output as it stands, and
// a changed file is compressed again.
TEST_F(ImportRun, AProgramDirectoryFileIsCompressedInTheCacheNotBesideIt)
{
    install_utility();
    write("install/d.bin", "ppppq");
    const fs::path cache = fs::path(user_cache_folder()) / "zimport";
    fs::remove_all(cache);
    const auto program_before = folder_state(program);

    ASSERT_EQ(compile("#zimport \"d.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, 8), placed(0x80000004, packed("ppppq")));
    EXPECT_EQ(folder_state(program), program_before) << "nothing written in the program directory";
    std::vector<fs::path> outputs;
    for (const auto &e : fs::recursive_directory_iterator(cache))
        if (e.path().extension() == ".KXZ")
            outputs.push_back(e.path());
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].filename(), "d.bin.KXZ");
    const auto cached = fs::last_write_time(outputs[0]);

    reset_errors();
    ASSERT_EQ(compile("#zimport \"d.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(fs::last_write_time(outputs[0]), cached) << "current: not compressed again";

    write("install/d.bin", "rrs");
    set_time(path("install/d.bin"), cached + std::chrono::seconds(5));
    const auto program_changed = folder_state(program);
    reset_errors();
    ASSERT_EQ(compile("#zimport \"d.bin\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, 8), placed(0x80000004, packed("rrs")));
    EXPECT_EQ(folder_state(program), program_changed);
    fs::remove_all(cache);
}

// A file of the user's outside the program directory goes through the cache as well: its
// folder keeps every byte and time stamp, an older ".KXZ" of the user's beside it among them;
// the next compile takes the cached output as it stands, and a changed file is compressed
// again, also when it goes back to an older time than the cached output's.
TEST_F(ImportRun, AFileOutsideTheProgramDirectoryIsCompressedInTheCacheToo)
{
    install_utility();
    fs::create_directories(dir / "other");
    write("other/data.txt", "aaab");
    write("other/data.txt.KXZ", "the user's older file of that name");
    set_time(path("other/data.txt.KXZ"),
             fs::last_write_time(path("other/data.txt")) - std::chrono::hours(1));
    const fs::path cache = fs::path(user_cache_folder()) / "zimport";
    fs::remove_all(cache);
    const auto user_before = folder_state(dir / "other");

    ASSERT_EQ(compile("#zimport \"../other/data.txt\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, 8), placed(0x80000004, packed("aaab")));
    EXPECT_EQ(folder_state(dir / "other"), user_before) << "nothing written beside the file";
    std::vector<fs::path> outputs;
    for (const auto &e : fs::recursive_directory_iterator(cache))
        if (e.path().extension() == ".KXZ")
            outputs.push_back(e.path());
    ASSERT_EQ(outputs.size(), 1u);
    const auto cached = fs::last_write_time(outputs[0]);

    reset_errors();
    ASSERT_EQ(compile("#zimport \"../other/data.txt\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(fs::last_write_time(outputs[0]), cached) << "current: not compressed again";

    // Another version put back with an older time (a restore, a checkout).
    write("other/data.txt", "ccd");
    set_time(path("other/data.txt"), cached - std::chrono::hours(2));
    const auto user_changed = folder_state(dir / "other");
    reset_errors();
    ASSERT_EQ(compile("#zimport \"../other/data.txt\" DATA\n"), 0) << messages_text();
    EXPECT_EQ(image_at(kXmemPhysical, 8), placed(0x80000004, packed("ccd")));
    EXPECT_EQ(folder_state(dir / "other"), user_changed);
    fs::remove_all(cache);
}

// The names in the import cache (the copies and the utility's outputs), relative to it.
std::vector<std::string> cache_files()
{
    const fs::path cache = fs::path(user_cache_folder()) / "zimport";
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(cache, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_directory())
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An input past what the utility takes (more than the target's 1 MB) is refused by its size
// before anything is copied: one error naming the file and the limit, nothing in the cache, no
// utility run. One of exactly 1 MB is compressed.
TEST_F(ImportRun, AnInputPastTheUtilitysLimitIsRefusedByItsSizeBeforeAnyCopy)
{
    install_utility();
    fs::remove_all(fs::path(user_cache_folder()) / "zimport");
    write("prog/huge.bin", "");
    fs::resize_file(path("prog/huge.bin"), (1u << 20) + 1);  // sparse: no megabyte written
    EXPECT_EQ(compile("#zimport \"huge.bin\" DATA\n#asm\n nop\n#endasm\n") & 2, 2);
    ASSERT_EQ(messages().size(), 1u) << messages_text();
    EXPECT_EQ(messages()[0].summary, "Unable to open input file: " + path("prog/huge.bin") + ".");
    ASSERT_NE(gMessageList, nullptr);
    EXPECT_NE(gMessageList->detail.find("larger than 1 MB"), std::string::npos)
        << gMessageList->detail;
    EXPECT_EQ(macro("DATA"), "0x0L");  // the name stands, for no address
    EXPECT_EQ(sent_at(kRootCode, 1), Bytes{0x00}) << "the next item was compiled";
    std::error_code ec;
    EXPECT_FALSE(fs::exists(fs::path(user_cache_folder()) / "zimport", ec) &&
                 !fs::is_empty(fs::path(user_cache_folder()) / "zimport", ec))
        << "nothing copied, no folder made";

    reset_errors();
    write("prog/limit.bin", "");
    fs::resize_file(path("prog/limit.bin"), 1u << 20);
    EXPECT_EQ(compile("#zimport \"limit.bin\" DATA\n") & 2, 0) << messages_text();
    EXPECT_EQ(cache_files(), (std::vector<std::string>{"limit.bin", "limit.bin.KXZ"}));
}

// A compile that fails (at the import or anywhere after it, or cancelled) leaves no copy of its
// own in the cache; the copies earlier compiles made stay, and are used as they stand.
TEST_F(ImportRun, AFailedCompileLeavesNoCopyOfItsOwnInTheCache)
{
    install_utility();
    fs::remove_all(fs::path(user_cache_folder()) / "zimport");
    write("prog/kept.bin", "kkkk");
    ASSERT_EQ(compile("#zimport \"kept.bin\" KEPT\n"), 0) << messages_text();
    const std::vector<std::string> kept = {"kept.bin", "kept.bin.KXZ"};
    ASSERT_EQ(cache_files(), kept);

    const struct {
        const char *why;
        std::string program;
    } failures[] = {
        {"the utility failed", "#zimport \"kept.bin\" KEPT\n#zimport \"bad.bin\" BAD\n"},
        {"an error after the import",
         "#zimport \"kept.bin\" KEPT\n#zimport \"fine.bin\" FINE\n#asm\n nosuch\n#endasm\n"},
    };
    write("prog/bad.bin", "!exit 3");
    write("prog/fine.bin", "ffff");
    for (const auto &failure : failures) {
        reset_errors();
        EXPECT_EQ(compile(failure.program) & 2, 2) << failure.why;
        EXPECT_EQ(cache_files(), kept) << failure.why;
    }

    // Cancelled while the utility runs (the status box the compile shows is the one that asks).
    write("prog/slow.bin", "!hang");
    gDialogControl.CloseStatusBox();
    gDialogControl.SetBoxFactory([] {
        auto box = std::make_unique<HeadlessStatusBox>();
        box->on_message = [](HeadlessStatusBox &b) {
            const std::vector<std::string> names = cache_files();
            if (std::find(names.begin(), names.end(), "slow.bin.pid") != names.end())
                b.closed_by_user = true;
        };
        return box;
    });
    reset_errors();
    EXPECT_THROW(compile("#zimport \"slow.bin\" SLOW\n"), xUserCancel);
    gDialogControl.SetBoxFactory(nullptr);
    EXPECT_EQ(cache_files(), kept) << "cancelled";
}

// What stands in the cache at the copy's or the output's name and is no file of the cache's
// own (a FIFO, a folder, a link to a file of the user's) is never opened nor followed: one
// error naming it, nothing placed, and the user's files keep their bytes and times.
struct CachePlaceCase {
    const char *name;
    const char *place;  // "copy" or "output"
    void (*put)(const fs::path &at, const fs::path &users_file);
    const char *said;
};

const CachePlaceCase kCachePlaces[] = {
    {"copy_is_a_fifo", "copy",
     [](const fs::path &at, const fs::path &) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     "exists and is not a regular file"},
    {"copy_is_a_folder", "copy",
     [](const fs::path &at, const fs::path &) { fs::create_directories(at / "inside"); },
     "exists and is not a regular file"},
    {"copy_is_a_link_to_a_users_file", "copy",
     [](const fs::path &at, const fs::path &mine) { fs::create_symlink(mine, at); },
     "exists and is not a regular file"},
    {"output_is_a_fifo", "output",
     [](const fs::path &at, const fs::path &) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
     "exists and is not a regular file"},
    {"output_is_a_link_to_a_users_file", "output",
     [](const fs::path &at, const fs::path &mine) { fs::create_symlink(mine, at); },
     "exists and is not a regular file"},
};

class CachePlace : public ImportRun, public ::testing::WithParamInterface<CachePlaceCase> {};

TEST_P(CachePlace, IsNeitherOpenedNorFollowed)
{
    const CachePlaceCase &c = GetParam();
    install_utility();
    write("elsewhere/data.bin", "xxy");
    const fs::path cache = fs::path(user_cache_folder()) / "zimport";
    fs::remove_all(cache);
    ASSERT_EQ(compile("#zimport \"../elsewhere/data.bin\" DATA\n"), 0) << messages_text();
    fs::path at;
    for (const auto &e : fs::recursive_directory_iterator(cache))
        if (e.path().filename() == (std::string(c.place) == "copy" ? "data.bin" : "data.bin.KXZ"))
            at = e.path();
    ASSERT_FALSE(at.empty());
    fs::remove(at);
    write("elsewhere/mine.txt", "the user's own file, newer than any copy");
    c.put(at, dir / "elsewhere" / "mine.txt");
    const auto before = folder_state(dir / "elsewhere");

    reset_errors();
    EXPECT_EQ(compile("#zimport \"../elsewhere/data.bin\" DATA\n") & 2, 2);
    ASSERT_NE(gMessageList, nullptr);
    const std::string said = gMessageList->summary + " " + gMessageList->detail;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find(at.filename().string()), std::string::npos) << said;
    EXPECT_EQ(macro("DATA"), "0x0L");  // the name stands, for no address
    EXPECT_EQ(folder_state(dir / "elsewhere"), before);
    fs::remove_all(cache);
}

INSTANTIATE_TEST_SUITE_P(All, CachePlace, ::testing::ValuesIn(kCachePlaces),
                         [](const auto &i) { return std::string(i.param.name); });

// Below the program directory, however the name reaches it (its path into a subfolder, a folder
// of the user's linked into it, a linked file): compressed in the cache, the program directory
// and the user's folder stay as they were.
struct BelowProgramCase {
    const char *name;
    const char *directive;  // @: the program directory
};
const BelowProgramCase kBelowProgram[] = {
    {"a_subfolder_by_its_path", "#zimport \"@/lib/d.bin\" DATA\n"},
    {"a_linked_folder", "#zimport \"linked/d.bin\" DATA\n"},
    {"a_linked_file", "#zimport \"d-link.bin\" DATA\n"},
};
class BelowProgram : public ImportRun, public ::testing::WithParamInterface<BelowProgramCase> {};

TEST_P(BelowProgram, IsCompressedInTheCache)
{
    install_utility();
    fs::create_directories(program / "lib");
    write("install/lib/d.bin", "ppq");
    fs::create_directory_symlink(program / "lib", dir / "prog" / "linked");
    fs::create_symlink(program / "lib" / "d.bin", dir / "prog" / "d-link.bin");
    const fs::path cache = fs::path(user_cache_folder()) / "zimport";
    fs::remove_all(cache);
    const auto program_before = folder_state(program);
    const auto user_before = folder_state(dir / "prog");
    std::string directive = GetParam().directive;
    if (const std::size_t at = directive.find('@'); at != std::string::npos)
        directive.replace(at, 1, program.string());

    ASSERT_EQ(compile(directive), 0) << messages_text();
    const Bytes data = packed("ppq");
    EXPECT_EQ(image_at(kXmemPhysical, data.size() + 4),
              placed(0x80000000u | uint32_t(data.size()), data));
    EXPECT_EQ(folder_state(program), program_before) << "nothing written in the program directory";
    // The user's folder besides the compile's own outputs ("main.*").
    const auto without_compile = [](std::map<std::string, std::string> state) {
        std::erase_if(state, [](const auto &e) { return e.first.rfind("main.", 0) == 0; });
        return state;
    };
    EXPECT_EQ(without_compile(folder_state(dir / "prog")), without_compile(user_before))
        << "nothing written beside the name";
    bool cached = false;
    for (const auto &e : fs::recursive_directory_iterator(cache))
        cached = cached || e.path().filename() == "d.bin.KXZ" || e.path().filename() == "d-link.bin.KXZ";
    EXPECT_TRUE(cached);
    fs::remove_all(cache);
}

INSTANTIATE_TEST_SUITE_P(All, BelowProgram, ::testing::ValuesIn(kBelowProgram),
                         [](const auto &i) { return std::string(i.param.name); });
