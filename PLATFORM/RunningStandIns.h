// RunningStandIns: how a board stand-in that runs tells the IDE the pseudo-terminal it serves
// as its serial line. A pseudo-terminal gets a new name (/dev/pts/N) at every start, which the
// user would have to copy from the stand-in's output; instead each stand-in that announces
// itself keeps one small file in the user's runtime folder for as long as it runs, holding the
// pty's path, and the IDE's serial port list offers every pty announced there whose process
// still runs. A stand-in that ended without removing its file (killed) is no longer offered.
// The folder: "$XDG_RUNTIME_DIR/korvex/stand-ins", else "$XDG_CACHE_HOME/korvex/stand-ins",
// else "$HOME/.cache/korvex/stand-ins". One file a stand-in: "<process id>-<n>".
// Std-only (and POSIX for the process check).
#pragma once

#include <string>
#include <vector>

std::string running_stand_ins_folder();

// Announces a stand-in's pty for the life of the object; nothing when the file cannot be made
// (the stand-in runs all the same, it is only not offered).
class StandInAnnouncement {
public:
    explicit StandInAnnouncement(const std::string &pty_path);
    ~StandInAnnouncement();
    StandInAnnouncement(const StandInAnnouncement &) = delete;
    StandInAnnouncement &operator=(const StandInAnnouncement &) = delete;
    // The file that announces it; empty when none could be made.
    const std::string &file() const { return m_file; }

private:
    std::string m_file;
};

// The ptys of the stand-ins that run: announced by a process that still runs, and a character
// device at the path announced. Sorted; announcements of processes that ended are removed.
std::vector<std::string> running_stand_in_ptys();
