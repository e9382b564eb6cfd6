// CompileOutputs: one set of staged outputs for the compile that runs (compiles do not nest:
// the BIOS compile ends before the program's begins).
#include "CompileOutputs.h"

#include "RegularFile.h"
#include "StagedOutputs.h"
#include "core/guiInterface.h"

#include <unistd.h>

namespace {

constexpr uint32_t kMsgCannotOpenFile = 5023;    // "Cannot open file '%s'."
constexpr uint32_t kMsgNotRegularOutput = 7836;  // "'%s' exists and is not a regular file: ..."
constexpr uint32_t kMsgTempReadOnly = 7134;      // "... A write-protected copy already exists."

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
    // Opened without waiting: a FIFO put there since the check is refused here too.
    std::string reason;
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
    const uint32_t id = output_is_not_regular(path)       ? kMsgNotRegularOutput
                        : output_is_write_protected(path) ? kMsgTempReadOnly
                                                          : kMsgCannotOpenFile;
    return GetResString(id, path.c_str());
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
