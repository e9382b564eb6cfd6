// "#zimport" end to end: the compression utility staged in the program directory (kxcompress)
// compresses the file, kxcc places its output, and the runtime library's zimport_unpack
// decompresses it on the board stand-in (kxrun --console) into what "#ximport" of the same file
// gives. Also: the utility compresses a copy in the compile's own cache, so that nothing is
// written beside the file and nothing that stands beside it is taken for its output; a damaged
// or cut stream handed to zimport_unpack stops inside the buffer with an error code; and every
// bad input is a clear error that names the file, writes no image and nothing else.
#include "KxccSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace kxcc_test;

fs::path staged_utility() { return fs::path(KX_TOOLS_DIR).parent_path() / "korvex" / "kxcompress"; }

// A text of a few kilobytes whose lines repeat in parts (so that copies are used) and differ
// in their numbers (so that a wrong copy shows).
std::string sample_text()
{
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += "line " + std::to_string(i) + ": the quick brown fox jumps over " +
                std::to_string(i * 37 % 101) + " lazy dogs\n";
    return text;
}

// What the program below prints for one import of `text`.
std::string expected_report(const char *kind, int bit31, const std::string &text)
{
    const std::string first = text.substr(0, text.find('\n'));
    const std::string body = text.substr(0, text.size() - 1);
    const std::string last = body.substr(body.rfind('\n') + 1);
    return std::string(kind) + " " + std::to_string(bit31) + " " + std::to_string(text.size()) +
           " [" + first + "] [" + last + "]\n";
}

// Prints, for the "#zimport" (decompressed) and the "#ximport" of the same file: bit 31 of the
// length word, the length, the first and the last line.
const char *kProgram = R"(#zimport "data.txt" packed
#ximport "data.txt" plain
char text[6000];
char line[100];

void show(char *kind, long word, long n)
{
    int i, start;
    if (n < 0) {
        printf("%s error %ld\n", kind, n);
        return;
    }
    for (i = 0; i < (int)n && text[i] != '\n' && i < 99; i++)
        line[i] = text[i];
    line[i] = 0;
    printf("%s %d %ld [%s] ", kind, (word & 0x80000000L) != 0, n, line);
    start = (int)n - 1;
    while (start > 0 && text[start - 1] != '\n')
        start--;
    for (i = 0; start + i < (int)n - 1 && i < 99; i++)
        line[i] = text[start + i];
    line[i] = 0;
    printf("[%s]\n", line);
}

int main()
{
    long n;
    n = zimport_unpack(packed, text, sizeof(text));
    show("zimport", xgetlong(packed), n);
    n = xgetlong(plain);
    xmem2root(text, plain + 4, (unsigned int)n);
    show("ximport", n, n);
    return 0;
}
)";

class CompressedImport : public Folder {
protected:
    ToolRun compile(const std::string &name = "prog")
    {
        return run(dir, tool("kxcc"), "-o '" + (dir / (name + ".bin")).string() + "' '" +
                                          (dir / (name + ".c")).string() + "'");
    }
    ToolRun run_image(const std::string &name = "prog")
    {
        return run(dir, tool("kxrun"), "--console '" + (dir / (name + ".bin")).string() + "'");
    }
    static void age(const fs::path &p, std::chrono::seconds by)
    {
        fs::last_write_time(p, fs::file_time_type::clock::now() - by);
    }
};

TEST_F(CompressedImport, DecompressesToWhatTheUncompressedImportGives)
{
    ASSERT_TRUE(fs::is_regular_file(staged_utility())) << "staged beside the BIOS";
    const std::string text = sample_text();
    write_file(dir / "data.txt", text);
    write_file(dir / "prog.c", kProgram);
    const ToolRun cc = compile();
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_FALSE(fs::exists(dir / "data.txt.KXZ")) << "nothing written beside the file";
    fs::create_directory(dir / "measure");
    write_file(dir / "measure" / "data.txt", text);
    ASSERT_EQ(run(dir, staged_utility().string(), "'" + (dir / "measure" / "data.txt").string() + "'").status, 0);
    const uintmax_t packed = fs::file_size(dir / "measure" / "data.txt.KXZ");
    EXPECT_LT(packed, text.size() / 2) << "the repeated parts are copies";
    const ToolRun program = run_image();
    EXPECT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(program.out, expected_report("zimport", 1, text) + expected_report("ximport", 0, text));
}

// Whatever stands beside the file under its output's name is the user's: a newer ".KXZ" of
// another text, a cut or empty one, a folder, a FIFO. None is taken for the file's compressed
// form or opened; the program gets the file's own text, and the folder keeps every byte and
// time stamp but for the compile's outputs.
struct BesideCase {
    const char *name;
    void (*prepare)(const fs::path &dir);
};

void aged(const fs::path &p, std::chrono::seconds by)
{
    fs::last_write_time(p, fs::file_time_type::clock::now() - by);
}

const BesideCase kBeside[] = {
    {"another_texts_newer_output",
     [](const fs::path &d) {
         write_file(d / "other.txt", "another text\nof three lines\nthe last one\n");
         ASSERT_EQ(run(d, staged_utility().string(), "'" + (d / "other.txt").string() + "'").status, 0);
         fs::rename(d / "other.txt.KXZ", d / "data.txt.KXZ");
         aged(d / "data.txt", std::chrono::seconds(200));
         aged(d / "data.txt.KXZ", std::chrono::seconds(100));
     }},
    {"a_cut_output",
     [](const fs::path &d) {
         write_file(d / "data.txt.KXZ", "KX");
         aged(d / "data.txt", std::chrono::seconds(60));
     }},
    {"an_empty_output",
     [](const fs::path &d) {
         write_file(d / "data.txt.KXZ", "");
         aged(d / "data.txt", std::chrono::seconds(60));
     }},
    {"an_older_file_of_the_users",
     [](const fs::path &d) {
         write_file(d / "data.txt.KXZ", "the user's notes");
         aged(d / "data.txt.KXZ", std::chrono::seconds(600));
     }},
    {"a_folder", [](const fs::path &d) { fs::create_directory(d / "data.txt.KXZ"); }},
    {"a_fifo",
     [](const fs::path &d) { ASSERT_EQ(::mkfifo((d / "data.txt.KXZ").c_str(), 0600), 0); }},
};

// Every file below a folder by its bytes and time stamp, anything else by its kind.
std::map<std::string, std::string> beside_state(const fs::path &folder)
{
    std::map<std::string, std::string> out;
    for (const auto &e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        if (name.rfind("prog.", 0) == 0)
            continue;  // the compile's outputs
        out[name] = e.is_regular_file()
                        ? read_file(e.path()) + "@" +
                              std::to_string(fs::last_write_time(e.path()).time_since_epoch().count())
                        : "kind " + std::to_string(static_cast<int>(e.symlink_status().type()));
    }
    return out;
}

class WhatStandsBeside : public CompressedImport, public ::testing::WithParamInterface<BesideCase> {};

TEST_P(WhatStandsBeside, IsNeverTakenNorTouched)
{
    const std::string text = sample_text();
    write_file(dir / "data.txt", text);
    write_file(dir / "prog.c", kProgram);
    GetParam().prepare(dir);
    const auto before = beside_state(dir);
    const ToolRun cc = compile();
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(run_image().out, expected_report("zimport", 1, text) + expected_report("ximport", 0, text));
    EXPECT_EQ(beside_state(dir), before);
}
INSTANTIATE_TEST_SUITE_P(All, WhatStandsBeside, ::testing::ValuesIn(kBeside),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the decompressor given streams that are not whole ---------------------------------------

struct StreamCase {
    const char *name;
    const char *bytes;   // C initialiser of the import: length word, then the data
    unsigned size;       // of the buffer handed over
    long result;
    const char *written; // at the start of the 16-byte area that holds the buffer ('.' elsewhere)
};

// The good stream: "abc" as literals (flag bits 0-2), then a copy of 6 from 3 back.
#define KXZ_HEAD "'K','X','Z',1, 9,0,0,0"
const StreamCase kStreams[] = {
    {"whole", "14,0,0,0x80, " KXZ_HEAD ", 0x07,'a','b','c', 2,0x03", 12, 9, "abcabcabc"},
    {"exactly_as_large", "14,0,0,0x80, " KXZ_HEAD ", 0x07,'a','b','c', 2,0x03", 9, 9, "abcabcabc"},
    {"buffer_too_small", "14,0,0,0x80, " KXZ_HEAD ", 0x07,'a','b','c', 2,0x03", 5, -3, "abcab"},
    {"cut_in_a_copy", "13,0,0,0x80, " KXZ_HEAD ", 0x07,'a','b','c', 2", 12, -4, "abc"},
    {"cut_before_the_end", "12,0,0,0x80, " KXZ_HEAD ", 0x07,'a','b','c'", 12, -4, "abc"},
    {"copy_from_before_the_start", "12,0,0,0x80, " KXZ_HEAD ", 0x01,'a', 4,0x03", 12, -4, "a"},
    {"copy_past_the_length", "14,0,0,0x80, " KXZ_HEAD ", 0x07,'a','b','c', 2,0x0F", 12, -4, "abc"},
    {"bytes_after_the_end", "15,0,0,0x80, " KXZ_HEAD ", 0x07,'a','b','c', 2,0x03, 0", 12, -4, "abcabcabc"},
    {"not_compressed", "14,0,0,0, " KXZ_HEAD ", 0x07,'a','b','c', 2,0x03", 12, -1, ""},
    {"foreign_header", "14,0,0,0x80, 'L','Z','4',1, 9,0,0,0, 0x07,'a','b','c', 2,0x03", 12, -2, ""},
    {"header_cut", "6,0,0,0x80, " KXZ_HEAD, 12, -2, ""},
    {"empty", "0,0,0,0x80", 12, 0, ""},
};
#undef KXZ_HEAD

class ZimportUnpack : public CompressedImport, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(ZimportUnpack, StopsInsideTheBufferWithItsResult)
{
    const StreamCase &c = GetParam();
    char program[2048];
    std::snprintf(program, sizeof program,
                  "unsigned char stream[40] = { %s };\n"
                  "char area[17];\n"
                  "int main()\n{\n    long n;\n    int i;\n"
                  "    for (i = 0; i < 16; i++)\n        area[i] = '.';\n"
                  "    area[16] = 0;\n"
                  "    n = zimport_unpack(paddr(stream), area, %u);\n"
                  "    printf(\"%%ld %%s\\n\", n, area);\n    return 0;\n}\n",
                  c.bytes, c.size);
    write_file(dir / "prog.c", program);
    const ToolRun cc = compile();
    ASSERT_EQ(cc.status, 0) << cc.err;
    const ToolRun ran = run_image();
    std::string area = std::string(c.written) + std::string(16 - std::strlen(c.written), '.');
    EXPECT_EQ(ran.out, std::to_string(c.result) + " " + area + "\n") << ran.err;
}
INSTANTIATE_TEST_SUITE_P(All, ZimportUnpack, ::testing::ValuesIn(kStreams),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- bad input -----------------------------------------------------------------------------------

// Every entry of a folder, names sorted: what a failed compile may leave is what was there.
std::vector<std::string> listing(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &e : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(e.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

struct BadImportCase {
    const char *name;
    void (*prepare)(const fs::path &dir);
    const char *message;  // %s: the folder; on the standard error
};

const BadImportCase kBadImports[] = {
    {"missing_file", [](const fs::path &) {}, "Unable to open input file: %s/data.txt."},
    {"larger_than_the_memory",
     [](const fs::path &d) { write_file(d / "data.txt", std::string((1 << 20) + 1, 'x')); },
     "Unable to open input file: %s/data.txt."},
};

class BadCompressedImport : public CompressedImport,
                            public ::testing::WithParamInterface<BadImportCase> {};

TEST_P(BadCompressedImport, IsAnErrorNamingTheFileAndWritesNothing)
{
    const BadImportCase &c = GetParam();
    write_file(dir / "prog.c", "#zimport \"data.txt\" packed\nint main()\n{\n    return 0;\n}\n");
    c.prepare(dir);
    const std::vector<std::string> before = listing(dir);
    const ToolRun cc = compile();
    EXPECT_EQ(cc.status, 1);
    char message[1024];
    std::snprintf(message, sizeof message, c.message, dir.c_str(), dir.c_str());
    EXPECT_NE(cc.err.find(message), std::string::npos) << cc.err;
    EXPECT_EQ(listing(dir), before) << "no image, nothing else written";
}
INSTANTIATE_TEST_SUITE_P(All, BadCompressedImport, ::testing::ValuesIn(kBadImports),
                         [](const auto &i) { return std::string(i.param.name); });

// An input past what the utility takes (the target's 1 MB) is refused by its size before the
// utility runs: the error names the file at the directive, and the detail under it says why;
// the utility never sees the file, so nothing of its own refusal is said.
TEST_F(CompressedImport, AnInputPastTheUtilitysLimitIsRefusedBeforeTheUtilityRuns)
{
    write_file(dir / "data.txt", std::string((1 << 20) + 1, 'x'));
    write_file(dir / "prog.c", "#zimport \"data.txt\" packed\nint main()\n{\n    return 0;\n}\n");
    const ToolRun cc = compile();
    EXPECT_EQ(cc.status, 1);
    const std::string error = "prog.c:1:20: Unable to open input file: " +
                              (dir / "data.txt").string() + ".\n";
    const std::size_t at = cc.err.find(error);
    ASSERT_NE(at, std::string::npos) << cc.err;
    const std::size_t next = at + error.size();
    const std::string detail = cc.err.substr(next, cc.err.find('\n', next) - next);
    EXPECT_EQ(detail, "    " + (dir / "data.txt").string() + ": it is larger than 1 MB.") << cc.err;
    EXPECT_EQ(cc.err.find("kxcompress"), std::string::npos) << "the utility never ran: " << cc.err;
    EXPECT_EQ(cc.err.find("Compression utility"), std::string::npos) << cc.err;
}

// An empty file is no error: its ".KXZ" is empty too, the length word 0x80000000, and the
// decompressor gives 0 bytes.
TEST_F(CompressedImport, AnEmptyFileDecompressesToNothing)
{
    write_file(dir / "data.txt", "");
    write_file(dir / "prog.c", "#zimport \"data.txt\" packed\nchar b[4];\nint main()\n{\n"
                               "    printf(\"%lx %ld\\n\", xgetlong(packed), "
                               "zimport_unpack(packed, b, 4));\n    return 0;\n}\n");
    const ToolRun cc = compile();
    ASSERT_EQ(cc.status, 0) << cc.err;
    EXPECT_EQ(run_image().out, "80000000 0\n");
}

// The utility alone: one argument, an ordinary readable file of at most 1 MB; any failure is
// exit 1 with the file in the message and leaves no ".KXZ" (nor an earlier one changed) and no
// scratch file.
struct UtilityCase {
    const char *name;
    void (*prepare)(const fs::path &dir);
    const char *arguments;  // %s: the folder
    int status;
    const char *message;    // %s: the folder
};

const UtilityCase kUtility[] = {
    {"no_argument", [](const fs::path &) {}, "", 64, "usage: kxcompress FILE"},
    {"two_arguments", [](const fs::path &d) { write_file(d / "a", "a"); }, "%s/a %s/a", 64,
     "usage: kxcompress FILE"},
    {"missing", [](const fs::path &) {}, "%s/none", 1, "kxcompress: %s/none: No such file"},
    {"folder", [](const fs::path &d) { fs::create_directory(d / "sub"); }, "%s/sub", 1,
     "kxcompress: %s/sub: not a regular file"},
    {"output_is_a_folder",
     [](const fs::path &d) {
         write_file(d / "a", "abc");
         fs::create_directory(d / "a.KXZ");
     },
     "%s/a", 1, "'%s/a.KXZ' exists and is not a regular file"},
    {"one_megabyte_and_one",
     [](const fs::path &d) { write_file(d / "a", std::string((1 << 20) + 1, 'x')); }, "%s/a", 1,
     "kxcompress: %s/a: larger than 1048576 bytes"},
};

class CompressionUtility : public CompressedImport,
                           public ::testing::WithParamInterface<UtilityCase> {};

TEST_P(CompressionUtility, RefusesWithAMessageAndWritesNothing)
{
    const UtilityCase &c = GetParam();
    c.prepare(dir);
    const std::vector<std::string> before = listing(dir);
    char arguments[1024], message[1024];
    std::snprintf(arguments, sizeof arguments, c.arguments, dir.c_str(), dir.c_str());
    std::snprintf(message, sizeof message, c.message, dir.c_str());
    const ToolRun r = run(dir, staged_utility().string(), arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(listing(dir), before);
}
INSTANTIATE_TEST_SUITE_P(All, CompressionUtility, ::testing::ValuesIn(kUtility),
                         [](const auto &i) { return std::string(i.param.name); });

// A megabyte compresses and decodes back on the host within the utility's own check; its
// output replaces an earlier one whole.
TEST_F(CompressedImport, AMegabyteIsCompressedAndAnEarlierOutputReplaced)
{
    std::string big;
    for (int i = 0; big.size() < (1u << 20); ++i)
        big += "record " + std::to_string(i % 977) + ";";
    big.resize(1u << 20);
    write_file(dir / "a", big);
    write_file(dir / "a.KXZ", "an earlier output");
    const ToolRun r = run(dir, staged_utility().string(), "'" + (dir / "a").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"a", "a.KXZ"}));
    const std::string out = read_file(dir / "a.KXZ");
    EXPECT_EQ(out.substr(0, 8), std::string("KXZ\x01\x00\x00\x10\x00", 8));
    EXPECT_LT(out.size(), big.size() / 2);
}

}  // namespace
