// FileReplace: whole-file replacement through a scratch file, or in place with a way back.
#include "FileReplace.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

int write_all(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

namespace {

namespace fs = std::filesystem;

std::string errno_text(int error) { return std::generic_category().message(error); }

// Writes all bytes to a new or truncated file; the reason when that failed, and whether the
// file could not even be opened because we may not.
bool write_all(const fs::path &path, std::string_view bytes, std::string &reason,
               bool *refused = nullptr)
{
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        const int error = errno ? errno : EIO;
        reason = errno_text(error);
        if (refused)
            *refused = error == EACCES || error == EPERM;
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        reason = errno_text(errno ? errno : EIO);
        return false;
    }
    out.close();
    if (!out) {
        reason = errno_text(errno ? errno : EIO);
        return false;
    }
    return true;
}

bool read_all(const fs::path &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string random_scratch_name(const std::string &target)
{
    thread_local std::mt19937 gen{std::random_device{}()};
    return target + ".kxsave" + std::to_string(gen() % 1000000u);
}

// Writes all bytes to an open descriptor and closes it; the reason when that failed.
bool write_and_close(int fd, std::string_view bytes, std::string &reason)
{
    bool ok = true;
    if (const int error = ::write_all(fd, bytes)) {
        reason = errno_text(error);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        reason = errno_text(errno ? errno : EIO);
        ok = false;
    }
    return ok;
}

// A scratch file beside the file, made new with `bytes` in it: each name is created
// exclusively and never through a link, so whatever takes a name between the draw and the open
// is left alone and the next name is tried. Empty, with the reason (and whether the folder
// refused new files), when none could be made; nothing is then left behind.
fs::path write_scratch_beside(const fs::path &target, std::string_view bytes,
                              const ScratchNameSource &names, std::string &reason,
                              bool *refused = nullptr)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = names ? names(target.string()) : random_scratch_name(target.string());
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            const int error = errno ? errno : EIO;
            reason = errno_text(error);
            if (refused)
                *refused = error == EACCES || error == EPERM;
            return {};
        }
        if (!write_and_close(fd, bytes, reason)) {
            std::error_code ec;
            fs::remove(candidate, ec);
            return {};
        }
        return candidate;
    }
    reason = errno_text(EEXIST);
    if (refused)
        *refused = true;  // as full as a folder that refuses: the file itself may still be written
    return {};
}

// For a file with other hard links: the links must keep seeing one file, so it is rewritten
// where it is, and its old bytes go back when the new ones could not be written.
bool rewrite_in_place(const fs::path &target, std::string_view bytes, std::string &reason)
{
    std::string old;
    if (!read_all(target, old)) {
        reason = errno_text(errno ? errno : EIO);
        return false;
    }
    if (write_all(target, bytes, reason))
        return true;
    std::string ignored;
    (void)write_all(target, old, ignored);
    return false;
}

// The file a path stands for (a symbolic link followed) and what is there; false, with the
// reason, for a link that leads nowhere, a folder, or a FIFO, socket or device (which stays
// what it is: renaming a scratch file over it would replace it, and writing into it could wait
// for a reader or never end).
bool find_target(const std::string &path, fs::path &target, fs::file_status &status,
                 std::string &reason)
{
    std::error_code ec;
    target = path;
    if (fs::is_symlink(target, ec)) {
        target = fs::canonical(target, ec);
        if (ec) {
            reason = ec.message();
            return false;
        }
    }
    status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists && fs::is_directory(status)) {
        reason = errno_text(EISDIR);
        return false;
    }
    if (exists && !fs::is_regular_file(status)) {
        reason = "it is not an ordinary file (a FIFO, socket or device)";
        return false;
    }
    return true;
}

} // namespace

bool can_replace_file(const std::string &path, std::string &reason)
{
    std::error_code ec;
    fs::path target;
    fs::file_status status;
    if (!find_target(path, target, status, reason))
        return false;
    const bool exists = fs::exists(status);
    const auto writable_in_place = [&] {
        if (::access(target.c_str(), R_OK | W_OK) == 0)
            return true;
        reason = errno_text(errno ? errno : EACCES);
        return false;
    };
    if (exists && fs::hard_link_count(target, ec) > 1)
        return writable_in_place();
    bool refused = false;
    const fs::path scratch = write_scratch_beside(target, {}, {}, reason, &refused);
    if (!scratch.empty()) {
        fs::remove(scratch, ec);
        return true;
    }
    if (exists && refused)
        return writable_in_place();
    return false;
}

bool replace_file_contents(const std::string &path, std::string_view bytes, std::string &reason)
{
    return replace_file_contents(path, bytes, reason, {});
}

bool replace_file_contents(const std::string &path, std::string_view bytes, std::string &reason,
                           const ScratchNameSource &names)
{
    std::error_code ec;
    fs::path target;
    fs::file_status status;
    if (!find_target(path, target, status, reason))
        return false;
    const bool exists = fs::exists(status);
    if (exists && fs::hard_link_count(target, ec) > 1)
        return rewrite_in_place(target, bytes, reason);

    bool refused = false;
    const fs::path scratch = write_scratch_beside(target, bytes, names, reason, &refused);
    if (scratch.empty()) {
        // The folder may refuse new files while the file itself may be written.
        if (exists && refused)
            return rewrite_in_place(target, bytes, reason);
        return false;
    }
    if (exists) {
        fs::permissions(scratch, status.permissions(), fs::perm_options::replace, ec);
        ec.clear();
    }
    fs::rename(scratch, target, ec);
    if (ec) {
        reason = ec.message();
        fs::remove(scratch, ec);
        return false;
    }
    return true;
}

bool write_own_file(const std::string &path, std::string_view bytes, std::string &reason)
{
    return write_own_file(path, bytes, reason, {});
}

bool write_own_file(const std::string &path, std::string_view bytes, std::string &reason,
                    const ScratchNameSource &names)
{
    std::error_code ec;
    const fs::path name = path;
    const fs::file_status status = fs::symlink_status(name, ec);
    const bool exists = fs::exists(status);
    if (exists && fs::is_directory(status)) {
        reason = "it is a folder";
        return false;
    }
    if (exists && !fs::is_regular_file(status) && !fs::is_symlink(status)) {
        reason = "it is not an ordinary file (a FIFO, socket or device)";
        return false;
    }
    // A link to a folder, FIFO or device is left as such a thing would be: it was put there on
    // purpose, and nothing is gained by replacing it.
    if (fs::is_symlink(status)) {
        const fs::file_status target = fs::status(name, ec);
        if (fs::is_directory(target)) {
            reason = "it is a link to a folder";
            return false;
        }
        if (fs::exists(target) && !fs::is_regular_file(target)) {
            reason = "it is a link to something that is not an ordinary file (a FIFO, socket or "
                     "device)";
            return false;
        }
    }
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (exists && fs::is_regular_file(status) &&
        (status.permissions() & kAnyWrite) == fs::perms::none) {
        reason = "it is read-only";
        return false;
    }
    const fs::path scratch = write_scratch_beside(name, bytes, names, reason);
    if (scratch.empty())
        return false;
    // A file that stood there keeps its permissions; a link's, which are no file's, are not taken.
    if (exists && fs::is_regular_file(status)) {
        fs::permissions(scratch, status.permissions(), fs::perm_options::replace, ec);
        ec.clear();
    }
    fs::rename(scratch, name, ec);  // replaces the name itself: a link is not followed
    if (ec) {
        reason = ec.message();
        fs::remove(scratch, ec);
        return false;
    }
    return true;
}

std::optional<FileIdentity> file_identity(const std::string &path, bool follow_links)
{
    struct stat st {};
    const int got = follow_links ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (got != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                        static_cast<std::uint64_t>(st.st_nlink)};
}
