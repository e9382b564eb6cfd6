// CompileOutputs: one set of staged outputs for the compile that runs (compiles do not nest:
// the BIOS compile ends before the program's begins).
#include "CompileOutputs.h"

#include "OwnOutputFile.h"
#include "RegularFile.h"
#include "StagedOutputs.h"
#include "core/CC_MISC.h"
#include "core/guiInterface.h"

#include <filesystem>

#include <unistd.h>

namespace {

constexpr uint32_t kMsgCannotOpenFile = 5023;    // "Cannot open file '%s'."
constexpr uint32_t kMsgNotRegularOutput = 7836;  // "'%s' exists and is not a regular file: ..."
constexpr uint32_t kMsgOutputReadOnly = 7837;    // "Unable to create the %s '%s'. A write-..."

// What an output is, by the extension of its name, as the box names it.
struct OutputKind {
    const char *extension;
    const char *word;
};
constexpr OutputKind kOutputKinds[] = {
    {".map", "map file"},      {".brk", "breakpoint file"},    {".lst", "list file"},
    {".rom", "object file"},   {".bdl", "download image"},     {".hdl", "download HEX file"},
    {".bin", "image file"},    {".bpf", "image file"},         {".hex", "HEX file"},
};

std::string output_kind_word(const std::string &path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    for (const OutputKind &kind : kOutputKinds)
        if (equal_ignoring_case(extension, kind.extension))
            return kind.word;
    return "output file";
}

StagedOutputs g_outputs;
bool g_staging = false;

}  // namespace

std::string compile_output_to_write(const std::string &path, std::string &why)
{
    if (g_staging)
        return g_outputs.stage(path, why);
    if (std::string refused = output_path_refusal(path); !refused.empty()) {
        why = refused;
        return {};
    }
    if (output_is_read_only(path)) {
        why = "'" + path + "' is read-only";
        return {};
    }
    // A file of the compile's own: a link or a hard-linked name there gives way to a new file,
    // and the file it led to keeps its bytes.
    std::string reason;
    if (!claim_own_output_name(path, reason)) {
        why = "cannot write '" + path + "': " + reason;
        return {};
    }
    // Opened without waiting: a FIFO put there since the check is refused here too.
    const int fd = open_regular_for_writing(path, false, reason);
    if (fd < 0) {
        why = "cannot write '" + path + "': " + reason;
        return {};
    }
    ::close(fd);
    return path;
}

std::string compile_output_to_read(const std::string &path) { return g_outputs.path_to_read(path); }

void drop_compile_output(const std::string &path)
{
    if (g_staging) {
        g_outputs.withdraw(path);
        return;
    }
    (void)::unlink(path.c_str());
}

bool output_is_not_regular(const std::string &path)
{
    return !output_path_refusal(path).empty() ||
           !output_path_refusal(output_target_file(path)).empty();
}

bool output_is_write_protected(const std::string &path) { return output_is_read_only(path); }

std::string unwritable_output_text(const std::string &path)
{
    if (output_is_not_regular(path))
        return GetResString(kMsgNotRegularOutput, path.c_str());
    if (output_is_write_protected(path))
        return GetResString(kMsgOutputReadOnly, output_kind_word(path).c_str(), path.c_str());
    return GetResString(kMsgCannotOpenFile, path.c_str());
}

CompileOutputsScope::CompileOutputsScope()
{
    g_outputs.discard();
    g_staging = true;
}

CompileOutputsScope::~CompileOutputsScope()
{
    g_outputs.discard();
    g_staging = false;
}

bool CompileOutputsScope::commit(std::string &why)
{
    const bool ok = g_outputs.commit(why);
    g_staging = false;
    return ok;
}
