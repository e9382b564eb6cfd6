// kxcc: compiles a C file into a runnable image without the IDE, the way the IDE compiles to a
// file without a target: the BIOS compile first, then the program with "Include BIOS", into
// IMAGE (the "bin" file, "bpf" when the configuration's ROM count is 1), its "hex" twin and the
// map beside it (and the listing with --list), and, for a program whose origins are marked
// "splitbin", the pieces the image is cut into, "<IMAGE stem>N.bin" with "N.hex" twins.
//   kxcc [-o IMAGE] [--cpu 2000|3000|z180] [--list] [--nodebug] [--pointer-checks]
//        [--separate-id] [--project FILE.kxp] [--bouncers] [--cpu-revision N] file.c
//   kxcc prog.c -o prog.bin && kxrun --console prog.bin
//
// The BIOS, "Lib.dir", "kxw.cfg", "Flash.ini" and the libraries come from the staged resources
// (<build>/korvex, beside the tool's own folder). The program is compiled where it is, so that
// the names it uses ("#ximport", "#include") resolve against its own folder and "__FILE__" is
// the path given; the BIOS is compiled where it is staged. The compiles write their own files
// (object, download image, map, breakpoint dump) into a private work folder, so that nothing
// lands beside the user's source, in the shared resources or in the user's cache but the
// outputs asked for, and two runs never meet. Without --project the compile is a new project's:
// a new project file, as the IDE makes one, is written in the work folder and loaded as a
// project given would be. Messages are printed as
// kxpp prints them, each with its detail below it; any error exits 1 and writes no output: what stands at an output's name
// (an image of an earlier run, or any file the user named) is replaced only by a successful
// compile, and a failed one removes nothing it did not make.
#include "driver/BiosCache.h"
#include "ToolMain.h"
#include "core/CC_ER.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_GO.h"
#include "core/SEAM_SETTINGS.h"
#include "core/SEAM_TARGET.h"
#include "driver/Temporaryglobals.h"
#include "ToolSeams.h"
#include "StopSignals.h"
#include "core/guiExceptions.h"
#include "link/guiCompilerInterface.h"
#include "linker/CC_ROM.h"
#include "linker/LB_CAT.h"
#include "parser/CC_IMPORT.h"
#include "core/guiInterface.h"
#include "settings/guiKXPreferences.h"
#include "settings/guiProjects.h"
#include "RegularFile.h"
#include "StagedOutputs.h"
#include "StringResources.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kMsgNoTargetLink = 7151;  // "The target link is not part of this build."
// More than any image of the 1 MB physical space, its hex twin, map or listing comes to.
constexpr std::size_t kMaxOutputBytes = std::size_t(1) << 30;

struct Options {
    std::string source;        // absolute
    std::string given_source;  // as given: what the compile reads and "__FILE__" names
    std::string image;  // the image file ("bin" or "bpf")
    bool image_given = false;  // by -o; else named after the source and the image written
    int cpu = 2000; // 180: the Z180, as "#pragma Zilog180" selects it
    // The processor's revision, as a board's "CPU Revision" gives it (the project's targetless
    // board, or the attached board's report): the stand-in's when none is given.
    std::optional<int> cpu_revision;
    bool list = false;
    bool debug = true;
    bool pointer_checks = false;
    bool separate_id = false;
    // xmem functions entered through their root bouncers: the IDE's "No Bouncers" preference
    // off (it is on by default, as in a new installation).
    bool bouncers = false;
    // A project whose compiler and debugger keys apply as the IDE's project load applies them;
    // the options given on the command line go over them.
    std::string project;
    bool debug_given = false;
    bool pointer_checks_given = false;
};

void usage(std::FILE *to)
{
    std::fprintf(to,
                 "usage: kxcc [-o IMAGE] [--cpu 2000|3000|z180] [--list] [--nodebug]\n"
                 "            [--pointer-checks] [--separate-id] [--project FILE.kxp]\n"
                 "            [--bouncers] [--cpu-revision N] file.c\n"
                 "  -o IMAGE         the image (\"bin\") to write; its \"hex\" twin, the map,\n"
                 "                   the listing and the pieces cut at \"splitbin\" origins\n"
                 "                   (IMAGE's name with 0.bin, 0.hex, 1.bin ...) go beside it\n"
                 "                   (default: file.bin beside file.c, file.bpf when kxw.cfg\n"
                 "                   sets roms = 1)\n"
                 "  --cpu 2000|3000|z180  the processor compiled for (default 2000); z180 is the\n"
                 "                   Z180 target of \"#pragma Zilog180\", for BIOS and program\n"
                 "  --list           also write the listing (IMAGE with \".lst\")\n"
                 "  --nodebug        compile without the debug kernel's hooks (\"Include RST 28\"\n"
                 "                   off)\n"
                 "  --pointer-checks every store through a pointer is checked at run time against\n"
                 "                   the pages the program may write (\"RTC Pointers\" on; needs\n"
                 "                   the debug code, processor 2000 or 3000 alike)\n"
                 "  --separate-id    separate instruction and data spaces (\"Separate Instruction\n"
                 "                   and Data\" on): root constants in a data space of their own;\n"
                 "                   a Vireon 3000 only, elsewhere one warning and a compile\n"
                 "                   without them\n"
                 "  --project FILE.kxp  the project's compiler and debugger keys, as the IDE's\n"
                 "                   project load applies them (its options, debugger options,\n"
                 "                   BIOS memory mode, \"Include RST 28\", definitions); the\n"
                 "                   options above go over them; a value it cannot use is said\n"
                 "                   with the value used instead; without it the options are a\n"
                 "                   new project's (run-time index and pointer checks, inline\n"
                 "                   I/O functions, the type checks, the debug kernel)\n"
                 "  --bouncers       xmem functions are entered through root bouncers (the\n"
                 "                   IDE's \"No Bouncers\" preference off; it is on by default)\n"
                 "  --cpu-revision N the processor's revision, 0 to 255, as a board's \"CPU\n"
                 "                   Revision\" gives it (default: the board stand-in's, 3 on\n"
                 "                   the 2000 and the Z180, 1 on the 3000); for the 2000's\n"
                 "                   first revisions (0 to 2) the assembler warns of the\n"
                 "                   forms that fail under code wait states\n"
                 "Exit status: 0 compiled, 1 any error (bad arguments too; no image is left),\n"
                 "128 + N stopped by signal N (any that would end it: SIGINT, SIGTERM, SIGHUP,\n"
                 "SIGQUIT, SIGPIPE ...; nothing is left either).\n");
}

std::optional<Options> parse_arguments(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            o.image = argv[++i];
            o.image_given = true;
        } else if (arg == "--cpu" && i + 1 < argc) {
            const std::string cpu = argv[++i];
            if (cpu != "2000" && cpu != "3000" && cpu != "z180") {
                std::fprintf(stderr, "kxcc: --cpu takes 2000, 3000 or z180, not '%s'\n",
                             cpu.c_str());
                return std::nullopt;
            }
            o.cpu = cpu == "z180" ? 180 : std::atoi(cpu.c_str());
        } else if (arg == "--list") {
            o.list = true;
        } else if (arg == "--nodebug") {
            o.debug = false;
            o.debug_given = true;
        } else if (arg == "--pointer-checks") {
            o.pointer_checks = true;
            o.pointer_checks_given = true;
        } else if (arg == "--separate-id") {
            o.separate_id = true;
        } else if (arg == "--bouncers") {
            o.bouncers = true;
        } else if (arg == "--project" && i + 1 < argc) {
            o.project = argv[++i];
        } else if (arg == "--cpu-revision" && i + 1 < argc) {
            const std::string text = argv[++i];
            char *end = nullptr;
            errno = 0;
            const long revision = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || errno != 0 || revision < 0 || revision > 255 ||
                !std::isdigit(static_cast<unsigned char>(text[0]))) {
                std::fprintf(stderr, "kxcc: --cpu-revision takes 0 to 255, not '%s'\n",
                             text.c_str());
                return std::nullopt;
            }
            o.cpu_revision = static_cast<int>(revision);
        } else if (arg == "--help") {
            usage(stdout);
            std::exit(0);
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "kxcc: unknown option '%s'\n", arg.c_str());
            return std::nullopt;
        } else if (o.source.empty()) {
            o.source = arg;
        } else {
            std::fprintf(stderr, "kxcc: one source file only ('%s' and '%s')\n",
                         o.source.c_str(), arg.c_str());
            return std::nullopt;
        }
    }
    if (o.source.empty())
        return std::nullopt;
    if (o.image.empty())
        o.image = fs::path(o.source).replace_extension(".bin").string();
    std::error_code ec;
    o.given_source = o.source;
    o.source = fs::absolute(o.source, ec).string();
    o.image = fs::absolute(o.image, ec).string();
    return o;
}

// The target side of a compile to a file without a target: the settings and loader rates the
// compile reads, and no port. Whatever would reach a board refuses.
class NoTargetOperations : public TargetOperations {
public:
    TCOptionsType GetCommSettings() override { return m_settings; }
    void SetCommSettings(TCOptionsType settings) override { m_settings = settings; }
    std::array<uint32_t, 3> GetLoaderBaudRates() override { return m_rates; }
    void SetLoaderBaudRates(const std::array<uint32_t, 3> &rates) override { m_rates = rates; }
    void TcGetUsbSerialDelay(uint8_t &, uint32_t &) override { refuse(); }
    void TcSetUsbSerialDelay(uint8_t, uint32_t) override { refuse(); }
    void SetTraceOptions() override {}
    uint32_t TcGetRetryCount() override { refuse(); }
    void TcSetRetryCount(uint32_t) override { refuse(); }
    uint32_t TcGetResponseTimeout() override { refuse(); }
    void TcSetResponseTimeout(uint32_t) override { refuse(); }
    TcBoardInfo TcReadBoardInfo() override { refuse(); }
    bool TcValidateIdBlock(const std::array<uint8_t, 132> &) override { refuse(); }
    void TcSendFlashParameters(uint32_t, uint32_t, uint32_t, uint32_t) override { refuse(); }
    bool TcEraseFlash(uint32_t) override { refuse(); }
    void TcDownloadFile(const std::string &, const std::string &, uint32_t, uint32_t, uint32_t,
                        uint32_t) override
    {
        refuse();
    }
    void TcWritePhysicalMemory(uint32_t, const uint8_t *, uint32_t) override { refuse(); }
    void TcReadMemory(uint32_t, uint8_t *, uint32_t) override { refuse(); }
    void ShowCompileStatusCaption() override {}
    void ReconnectAtDebugBaud() override {}
    void TraceStartCapture() override {}
    void TraceStopCapture() override {}
    bool areBreakpointsEnabled() override { return false; }
    uint8_t getMaxWatches() override { return 0; }
    bool toggleBreakpoint(TEditorInterface &) override { return false; }
    bool toggleHardBreakpoint(TEditorInterface &) override { return false; }
    TcLinkError TcGetLinkError() override { return {}; }
    void TcShowLinkError(uint8_t, uint8_t, uint8_t) override { refuse(); }
    void TcSendSysPoll() override { refuse(); }
    void TcSendDbgPoll() override { refuse(); }
    void TcCheckPendingError() override {}
    void TcCloseConnection() override {}
    void TcResetTarget() override { refuse(); }
    void TcClearTraceFlags() override {}
    void TcSetTraceFlag(uint8_t, bool) override { refuse(); }
    void forgetBreakpoints() override {}

private:
    [[noreturn]] static void refuse() { throw xErr(kMsgNoTargetLink, KX_HERE); }
    TCOptionsType m_settings;
    std::array<uint32_t, 3> m_rates{2400, 57600, 115200};  // a new project's rates
};

constexpr uint32_t kMsgObjectCreated = 7133;  // "Object file created successfully"

// What the compile shows in a box is kept and printed after the compile's messages, one line
// each: "error: text" when the compile failed (a thrown error, a missing libraries list), else
// "note: text" (the note that the image was written).
class BoxesAsErrors : public TMessageBoxHost {
public:
    std::vector<std::string> texts;
    int ShowMessageBox(const std::string &text, const std::string &, unsigned flags) override
    {
        texts.push_back(text);
        return unattended_answer(flags);
    }
};

// The folder of this program (the resources are staged beside it).
std::string own_path(const char *argv0)
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : self.string();
}

// The folder the work folder is made in: $TMPDIR when it is set, else /tmp. Whether it is there
// is for the making to find out, so that a missing one is reported as an unwritable one is.
fs::path temporary_folder()
{
    const char *tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? fs::path(tmpdir) : fs::path("/tmp");
}

// The signal that asked the tool to stop, 0 while none did: any whose default action would end
// the process (the work folder would stay behind). The handler only records it: the status
// box's pump, which the compile runs as it reads lines and while it waits for a measuring copy,
// takes it for the user's cancel; the tool then removes what it made, as after any failure, and
// exits with 128 + the signal.
volatile std::sig_atomic_t g_stop_signal = 0;

extern "C" void record_stop_signal(int signal_number, siginfo_t *info, void *)
{
    switch (kxsignals::signal_origin(signal_number, info)) {
    case kxsignals::SignalOrigin::FileLimit:
        return;  // the write fails with its reason, which the compile says with the file's name
    case kxsignals::SignalOrigin::Fault:
        kxsignals::take_default_action(signal_number);
        return;
    case kxsignals::SignalOrigin::Request:
        if (g_stop_signal == 0)
            g_stop_signal = signal_number;
        return;
    }
}

// Said once a stop signal ended the compile; the status to exit with.
int stopped()
{
    std::fprintf(stderr, "kxcc: stopped by signal %d: nothing written\n", int(g_stop_signal));
    return 128 + g_stop_signal;
}

// The window-less status box, closed by the user once a stop signal came.
class SignalledStatusBox : public WindowlessStatusBox {
public:
    bool ClosedByUser() const override { return g_stop_signal != 0; }
};

// A private folder for the compiles' own files, removed whatever happens.
struct WorkFolder {
    fs::path path;
    int error = 0;  // why it could not be made
    WorkFolder()
    {
        std::string pattern = (temporary_folder() / "kxcc-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path = pattern;
        else
            error = errno;
    }
    ~WorkFolder()
    {
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
    }
};

// The compile-to-file sequence without a target, as the IDE runs it: the BIOS compile, then the
// program with the project's "Include BIOS". A cancel (never asked for here) counts as a failure.
uint16_t compile_to_file(const std::string &bios, const std::string &program)
{
    set_bios_file(bios);
    ClearCompileFlags();
    const int status = CompileFile(program, false);
    return status < 0 ? uint16_t(2) : static_cast<uint16_t>(status);
}

// One output of the program's compile: what it is (for messages), its name in the work folder
// after the source's stem, and its place.
struct Output {
    std::string what;
    std::string suffix;
    fs::path path;
};

// What a compile writes beside IMAGE, as the IDE writes it beside the source: the image first
// (by the extension the compile gives it), then its "hex" twin and the map, the listing when
// asked for, and the pieces the image was cut into at "splitbin" origins ("<stem>N.bin" with
// its "<stem>N.hex"), named after IMAGE as the IDE names them after the source.
std::vector<Output> outputs(const Options &o, int pieces = 0)
{
    const std::string stem = fs::path(o.image).replace_extension().string();
    std::vector<Output> files = {
        {"bin", std::string(".") + rom_image_extension(), o.image},
        {"hex", ".hex", stem + ".hex"},
        {"map", ".map", stem + ".map"},
    };
    if (o.list)
        files.push_back({"lst", ".lst", stem + ".lst"});
    for (int n = 0; n < pieces; ++n) {
        const std::string piece = std::to_string(n);
        files.push_back({"piece " + piece, piece + ".bin", stem + piece + ".bin"});
        files.push_back({"piece " + piece + " hex", piece + ".hex", stem + piece + ".hex"});
    }
    return files;
}

// An output that names something other than a file (a folder, FIFO, device or socket, a link
// that loops), or a file nobody may write, is refused before anything is written (the pieces of
// a cut image once the compile has cut them): nothing there is removed or written.
bool outputs_are_files(const Options &o, int pieces = 0)
{
    for (const auto &[what, suffix, file] : outputs(o, pieces)) {
        const char *reason = nullptr;
        if (!output_path_refusal(file.string()).empty() ||
            !output_path_refusal(output_target_file(file.string())).empty())
            reason = "exists and is not a regular file";
        else if (output_is_read_only(file.string()))
            reason = "is read-only";
        else
            continue;
        std::fprintf(stderr, "kxcc: '%s' %s: nothing written\n", file.c_str(), reason);
        return false;
    }
    return true;
}

// The outputs of the program's compile, from the work folder to their places: each is copied
// to a scratch file beside its final name first, and only when all are there do they take
// their places; no scratch file stays behind. The compile's own outputs were staged the same way.
bool take_outputs(const fs::path &work_source, const Options &o, int pieces)
{
    StagedOutputs staged;  // what is not committed is removed on the way out
    const std::string work_stem = fs::path(work_source).replace_extension().string();
    for (const auto &[what, suffix, name] : outputs(o, pieces)) {
        std::string why;
        const std::string scratch = staged.stage(name.string(), why);
        if (scratch.empty()) {
            std::fprintf(stderr, "kxcc: %s\n", why.c_str());
            return false;
        }
        std::vector<uint8_t> bytes;
        const fs::path from = work_stem + suffix;
        bool ok = read_regular_file(from.string(), kMaxOutputBytes, bytes) == RegularFileStatus::Read;
        if (ok) {
            std::FILE *to = std::fopen(scratch.c_str(), "wb");
            ok = to && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), to) == bytes.size());
            ok = to && std::fclose(to) == 0 && ok;
        }
        if (!ok) {
            std::fprintf(stderr, "kxcc: cannot write '%s': %s\n", name.c_str(),
                         std::strerror(errno ? errno : EIO));
            return false;
        }
    }
    // Asked to stop while the outputs were staged: none takes its place. Once they begin to
    // take their places they all do, and the compile has succeeded.
    if (g_stop_signal != 0)
        return false;
    std::string why;
    if (!staged.commit(why)) {
        std::fprintf(stderr, "kxcc: %s\n", why.c_str());
        return false;
    }
    return true;
}

// Two outputs of one compile under one name (`-o prog.map` names the image as the map is
// named, `-o x.hex` the image as its hex twin): the later would replace the earlier, and the
// compile would report an image that is not there. Refused before anything is written.
bool outputs_are_distinct(const Options &o, int pieces = 0)
{
    const auto files = outputs(o, pieces);
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            const fs::path a = fs::path(output_target_file(files[i].path.string())).lexically_normal();
            const fs::path b = fs::path(output_target_file(files[j].path.string())).lexically_normal();
            std::error_code ec;
            if (a != b && !fs::equivalent(a, b, ec))
                continue;
            std::fprintf(stderr,
                         "kxcc: the %s file and the %s file would both be '%s': nothing written\n",
                         files[i].what.c_str(), files[j].what.c_str(), files[i].path.c_str());
            return false;
        }
    }
    return true;
}

// True, said on stderr, when an output would be written over the source.
bool replaces_source(const Options &o, int pieces = 0)
{
    const fs::path source = fs::path(o.source).lexically_normal();
    for (const auto &[what, suffix, file] : outputs(o, pieces)) {
        std::error_code ec;
        if (file.lexically_normal() != source && !fs::equivalent(file, source, ec))
            continue;
        std::fprintf(stderr, "kxcc: the %s file '%s' would replace the source\n", what.c_str(),
                     file.c_str());
        return true;
    }
    return false;
}

}  // namespace

static int compile_main(int argc, char **argv)
{
    const std::optional<Options> parsed = parse_arguments(argc, argv);
    if (!parsed) {
        usage(stderr);
        return 1;
    }
    Options o = *parsed;
    if (replaces_source(o) || !outputs_are_distinct(o) || !outputs_are_files(o))
        return 1;

    const std::string resources = resource_directory_of(own_path(argv[0]));
    const fs::path bios = fs::path(resources) / "bios" / "Vireonbios.c";
    for (const fs::path &needed : {fs::path(o.source), bios}) {
        std::error_code ec;
        if (!fs::is_regular_file(needed, ec)) {
            std::fprintf(stderr, "error: Cannot open file '%s'.\n", needed.c_str());
            return 1;
        }
    }
    WorkFolder work;
    if (work.path.empty()) {
        std::fprintf(stderr, "kxcc: cannot make a work folder in '%s': %s\n",
                     temporary_folder().c_str(), std::strerror(work.error));
        return 1;
    }
    // The BIOS's own files go to the work folder's cache, the program's are named after it in
    // the work folder: the shared resources stay as they are, and nothing lands in the user's
    // cache from a one-off run.
    const fs::path work_source = work.path / fs::path(o.source).filename();
    set_bios_cache_root((work.path / "bios").string());
    set_library_index_folder((work.path / "libindex").string());
    set_import_cache_folder((work.path / "zimport").string());
    set_output_folder(work.path.string());
    set_compiler_directories(resources, "", {});
    set_libraries_file(fs::path(resources) / IdePreferences().lib_dir_file);
    // The debugger's own position tables: the listing echoes the source lines from them.
    set_breakpoint_tables(nullptr);
    NoTargetOperations no_target;
    set_target_operations(&no_target);
    IdePreferences().no_bouncers = !o.bouncers;

    // A board like the stand-in, compiled for without a target.
    gTargetlessCompile = 1;
    // A CPU id is the model's page (0x100 for the 3000) and the revision in its low byte.
    gBoardParameters.cpuId =
        (o.cpu == 3000 ? 0x100 : 0) + o.cpu_revision.value_or(o.cpu == 3000 ? 1 : 3);
    // The processor selector names the target of both compiles: 0 the Z180, 1 the Vireon set.
    set_processor_selector(o.cpu == 180 ? 0 : 1);
    gBoardParameters.ramSize = 512;
    gBoardParameters.flashSize = 512;
    // Without a project the compile is a new project's: a new project's file, made from the
    // defaults the IDE makes one with, is loaded as --project loads a project (compiler and
    // debugger options, "Include RST 28", message limits).
    const std::string project =
        o.project.empty() ? (work.path / "new.kxp").string() : o.project;
    gProject = std::make_unique<TKXProject>(project);
    if (o.project.empty())
        gProject->WriteWholeFile();
    if (!gProject->LoadCompileSettings()) {
        std::fprintf(stderr, "kxcc: the project '%s' cannot be used: %s\n", project.c_str(),
                     gProject->NotTextReason().c_str());
        return 1;
    }
    // The image is a runnable one, the BIOS in it, whatever the project's "Include BIOS" holds
    // (the load has said a value of it that cannot be used).
    IdePreferences().include_bios = true;
    const bool debug = o.debug_given ? o.debug : IdePreferences().include_rst28;
    IdePreferences().include_rst28 = debug;
    gDebugRstState = debug ? 0 : 1;
    if (o.list)
        compiler_options().list_files = 1;
    o.list = compiler_options().list_files != 0;  // the project's "Generate List Files" too
    // A new project's run-time pointer checks are made where the compile can make them: the
    // Z180 has none, and the Vireon's need the debug kernel's RST 28. Asked for (by the option,
    // or by a project's key), they are refused there with a warning.
    const bool checks_possible = o.cpu != 180 && debug;
    if (o.pointer_checks_given || (o.project.empty() && !checks_possible)) {
        const bool on = o.pointer_checks_given && o.pointer_checks;
        compiler_options().rtc_pointers = on ? 1 : 0;
        IdePreferences().rtc_pointers = on;
    }
    // The command line's --separate-id goes over the project's key, as the other options do.
    if (o.separate_id)
        compiler_options().separate_id = 1;

    BoxesAsErrors boxes;
    set_message_box_host(&boxes);
    gDialogControl.SetBoxFactory([] { return std::make_unique<SignalledStatusBox>(); });
    uint16_t status = 2;
    try {
        status = compile_to_file(bios.string(), o.given_source);
    } catch (xErr &e) {
        char text[1024];
        e.GetMessage(text, sizeof text);
        boxes.texts.push_back(text);
        status = 2;
    }
    set_message_box_host(nullptr);
    if (g_stop_signal != 0)
        return stopped();
    kxtools::print_messages(stderr, true);
    const bool failed = (status & 2) != 0 || (get_error_status() & 2) != 0;
    if (failed) {
        for (const std::string &text : boxes.texts)
            std::fprintf(stderr, "error: %s\n", text.c_str());
        return 1;
    }
    // The notes come last, and the success line only once every output took its place: the
    // image is not written until it stands under its own name.
    const std::string success(string_resource(kMsgObjectCreated));
    const auto print_notes = [&](bool succeeded) {
        for (const std::string &text : boxes.texts)
            if (succeeded || text != success)
                std::fprintf(stderr, "note: %s\n", text.c_str());
    };
    // Without -o the image is named as the compile named its own: "bpf" for a ROM count of 1.
    // The pieces of a cut image are known now: they pass the same checks as the other outputs.
    if (!o.image_given)
        o.image = fs::path(o.source).replace_extension(rom_image_extension()).string();
    const int pieces = split_piece_count();
    if (g_stop_signal != 0)
        return stopped();
    if (replaces_source(o, pieces) || !outputs_are_distinct(o, pieces) ||
        !outputs_are_files(o, pieces) || !take_outputs(work_source, o, pieces)) {
        if (g_stop_signal != 0)
            return stopped();
        print_notes(false);
        return 1;
    }
    print_notes(true);
    return 0;
}

// No failure ends the tool on an uncaught exception: what escapes is reported as an error.
int main(int argc, char **argv)
{
    kxsignals::install_stop_handler(record_stop_signal);
    return kxtools::run_tool("kxcc", [&] { return compile_main(argc, argv); });
}
