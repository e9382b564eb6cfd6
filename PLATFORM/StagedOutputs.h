// StagedOutputs: the files one job writes (a compile, kxcc taking its outputs), each made under
// a scratch name beside its place and moved onto it only when the job as a whole succeeded. A
// failed job leaves every file that stood at an output's name as it was and no scratch file
// behind. Something other than an ordinary file at an output's name (a folder, FIFO, socket or
// device, also behind a symbolic link) is refused before anything is opened, so nothing waits on
// a FIFO. Each output is a file of the job's own: a symbolic link at its name is replaced by the
// new file and its target keeps its bytes; a hard-linked name is replaced and the file's other
// names keep theirs. Std + POSIX.
#pragma once

#include <string>
#include <vector>

class StagedOutputs {
public:
    StagedOutputs() = default;
    ~StagedOutputs() { discard(); }
    StagedOutputs(const StagedOutputs &) = delete;
    StagedOutputs &operator=(const StagedOutputs &) = delete;

    // The scratch file to write for `final_path`, made empty and as readable as any file the
    // user makes. The same name staged again gets its scratch file emptied. Empty, with the
    // reason ("'<path>' exists and is not a regular file", "'<path>' is read-only", "cannot
    // write '<path>': ..."), when it is refused; nothing is then made.
    [[nodiscard]] std::string stage(const std::string &final_path, std::string &why);

    // Where what was written for `final_path` is read back before the job ends: its scratch
    // file while it is staged, else the name itself.
    [[nodiscard]] std::string path_to_read(const std::string &final_path) const;

    [[nodiscard]] bool empty() const { return m_entries.empty(); }

    // Drops what was staged for `final_path` (a job's own intermediate, read back and no longer
    // wanted): its scratch file is removed and whatever stands at the name is left as it was.
    void withdraw(const std::string &final_path);

    // Moves every scratch file onto its place, in the order staged, all or nothing: False with
    // the reason when one could not be moved; every file that stood at an output's name is then
    // as it was (a name that held none holds none again) and no scratch file is left.
    [[nodiscard]] bool commit(std::string &why);

    // Removes every scratch file; no output changes.
    void discard();

private:
    struct Entry {
        std::string final_path;  // as the job names it; the new file takes this very name
        std::string scratch;
    };
    std::vector<Entry> m_entries;
};

// Why `path` may not be written as an output: "'<path>' exists and is not a regular file" for a
// folder, FIFO, socket or device there (a link followed) or a link that loops, else empty.
// Nothing is opened.
[[nodiscard]] std::string output_path_refusal(const std::string &path);

// True when `path` (a link followed) is an existing ordinary file that nobody may write by its
// mode bits. Moving a scratch file onto it would replace it all the same (a rename asks only
// the folder), and so would the superuser, whom access() lets through: the bits decide.
[[nodiscard]] bool output_is_read_only(const std::string &path);

// The file an output's name stands for: a symbolic link is followed (also to a target not made
// yet), a relative link from the link's own folder.
[[nodiscard]] std::string output_target_file(const std::string &path);
