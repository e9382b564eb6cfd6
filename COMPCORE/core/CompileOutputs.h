// CompileOutputs: the files a compile writes beside the source or into its cache (image, hex
// twin, map, listing, breakpoint dump, object trace, download image and its hex, split pieces).
// While a compile runs each goes to a scratch file beside its place and takes that place only
// when the compile succeeds: a failed compile leaves the user's files as they were. A name that
// stands for a folder, FIFO, socket or device, or a file nobody may write, is refused before
// anything is opened.
// The compile sequence begins, commits or discards; the writers ask for the path to write and
// the path to read back what they wrote.
#pragma once

#include <string>

// The path to write the output `path` through: while a compile runs, a fresh scratch file
// beside it; outside one, `path` itself once it is known to be an ordinary file or missing (it
// is then made; a link or a hard-linked name there gives way to a file of the compile's own
// first). Either way a link's target and a hard link's other names keep their bytes. Empty,
// with the reason, when refused.
[[nodiscard]] std::string compile_output_to_write(const std::string &path, std::string &why);

// The path to read back what this compile wrote as `path` (the name itself when it did not).
[[nodiscard]] std::string compile_output_to_read(const std::string &path);

// The compile no longer wants the output `path` it wrote (an intermediate it has read back):
// while a compile runs, its scratch file goes and whatever stood at the name stays as it was;
// outside one, the file this compile wrote there is removed.
void drop_compile_output(const std::string &path);

// True when something other than an ordinary file stands at the output's name (a link followed).
[[nodiscard]] bool output_is_not_regular(const std::string &path);

// True when the output's name stands for a file that nobody may write (a link followed): it is
// not replaced.
[[nodiscard]] bool output_is_write_protected(const std::string &path);

// The message for an output that could not be opened: "'<path>' exists and is not a regular
// file: nothing is written there." when something else stands there, "Unable to create the
// <kind> '<path>'. A write-protected copy already exists." for a file nobody may write (the
// kind by its extension: "map file", "breakpoint file", "object file", ...), else "Cannot open
// file '<path>'.".
[[nodiscard]] std::string unwritable_output_text(const std::string &path);

// The failure a writer returns once a box has named the output and why (the linker's object
// file and image): the compile ends without a second box for the same cause. Other non-zero
// results are failures the caller says.
inline constexpr int kOutputFailureSaid = 2;

// A compile's outputs: begun by the constructor (what an earlier compile left staged is
// dropped), moved to their places by commit, dropped by the destructor when not committed.
class CompileOutputsScope {
public:
    CompileOutputsScope();
    ~CompileOutputsScope();
    CompileOutputsScope(const CompileOutputsScope &) = delete;
    CompileOutputsScope &operator=(const CompileOutputsScope &) = delete;
    // False, with the reason, when an output could not take its place.
    [[nodiscard]] bool commit(std::string &why);
};
