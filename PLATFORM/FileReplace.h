// FileReplace: writing a whole file so that a failure leaves the old one as it was. The
// interface is std-only; the files are opened by POSIX calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Replaces the file's contents by `bytes`, or creates the file. The new text goes to a scratch
// file beside it, which then takes the file's place, with the old file's permissions; a
// symbolic link stays a link (its target is replaced), and a file with several hard links is
// rewritten in place, its old bytes put back if the write fails. A folder, FIFO, socket or
// device at the path is refused and left as it is. False, with the reason, when the file could
// not be written; the old file is then whole.
[[nodiscard]] bool replace_file_contents(const std::string &path, std::string_view bytes,
                                         std::string &reason);

// Whether `replace_file_contents` could write the file, found out before the bytes are made
// (an expensive read need not run for a file that cannot take it): the link followed, the
// folder tried with an empty scratch file that is removed again, else the file itself for a
// rewrite in place. Nothing at the path changes. False, with the reason, when it could not.
[[nodiscard]] bool can_replace_file(const std::string &path, std::string &reason);

// The scratch names tried beside a file, one a call, until one can be made new; drawn at random
// when none is given. A name taken meanwhile (by anything, a link too) is skipped, never opened:
// each scratch file is created exclusively.
using ScratchNameSource = std::function<std::string(const std::string &target)>;
[[nodiscard]] bool replace_file_contents(const std::string &path, std::string_view bytes,
                                         std::string &reason, const ScratchNameSource &names);

// Writes `bytes` as a file of the program's own at `path` (a backup copy, bookmarks, a history,
// an index): whatever ordinary file or symbolic link stood at the name is replaced by the new
// file, through a scratch file beside it; a link's target and the other names of a hard-linked
// file are untouched. A folder, FIFO, socket or device at the name (or a link to one), and an
// ordinary file there that nobody may write by its mode bits (the user's word that it stays),
// are refused and left as they are. False, with the reason, when the file could not be written; what stood there is
// then as it was.
[[nodiscard]] bool write_own_file(const std::string &path, std::string_view bytes,
                                  std::string &reason);
[[nodiscard]] bool write_own_file(const std::string &path, std::string_view bytes,
                                  std::string &reason, const ScratchNameSource &names);

// Writes every byte to an open descriptor, going on after interrupted and short writes: 0, or
// the error that stopped it (ENOSPC when the device took nothing more).
[[nodiscard]] int write_all(int fd, std::string_view bytes);

// Which file a name holds: its device and inode. Two names hold one file when these are equal,
// whatever links, folders or hard links lead there.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t links = 0;  // how many names the file has; not part of its identity
    [[nodiscard]] bool same_file(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// The file at `path`, a symbolic link followed (`follow_links`) or the name's own entry;
// nothing when there is none.
[[nodiscard]] std::optional<FileIdentity> file_identity(const std::string &path,
                                                        bool follow_links = true);
