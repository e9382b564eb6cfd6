// StagedOutputs: scratch files by mkstemp beside their names (same file system, so the move is
// a rename that either happens whole or not at all), moved by rename onto the names themselves.
#include "StagedOutputs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

std::string output_target_file(const std::string &path)
{
    fs::path file(path);
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(file, ec); ++hops) {
        const fs::path target = fs::read_symlink(file, ec);
        if (ec)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file.string();
}

std::string output_path_refusal(const std::string &path)
{
    // A link that leads round in a loop names no file either: writing "through" it could only
    // replace the link.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 ? errno != ELOOP : S_ISREG(st.st_mode))
        return {};
    return "'" + path + "' exists and is not a regular file";
}

bool output_is_read_only(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string StagedOutputs::stage(const std::string &final_path, std::string &why)
{
    for (const Entry &e : m_entries) {
        if (e.final_path != final_path)
            continue;
        // Written again in the same job: its scratch file starts afresh.
        if (::truncate(e.scratch.c_str(), 0) != 0) {
            why = "cannot write '" + final_path + "': " + std::strerror(errno);
            return {};
        }
        return e.scratch;
    }
    if (std::string refused = output_path_refusal(final_path); !refused.empty()) {
        why = refused;
        return {};
    }
    const std::string target = output_target_file(final_path);
    if (std::string refused = output_path_refusal(target); !refused.empty()) {
        why = refused;
        return {};
    }
    if (output_is_read_only(target)) {
        why = "'" + final_path + "' is read-only";
        return {};
    }
    // The scratch file is made beside the name, not beside a link's target: it takes the name
    // itself, so a link there is replaced and never written through.
    const fs::path to(final_path);
    const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
    std::string scratch = (folder / ("." + to.filename().string() + ".part-XXXXXX")).string();
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        why = "cannot write '" + final_path + "': " + std::strerror(errno);
        return {};
    }
    // mkstemp makes it private; an output is as readable as any file the user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    m_entries.push_back({final_path, scratch});
    return scratch;
}

std::string StagedOutputs::path_to_read(const std::string &final_path) const
{
    for (const Entry &e : m_entries)
        if (e.final_path == final_path)
            return e.scratch;
    return final_path;
}

void StagedOutputs::withdraw(const std::string &final_path)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->final_path != final_path)
            continue;
        (void)::unlink(it->scratch.c_str());
        m_entries.erase(it);
        return;
    }
}

namespace {

// Keeps what stands at `target` (a file, or a symbolic link itself) under a second name beside
// it, so that a commit failing later can put it back: a hard link of the entry (which stays at
// its name meanwhile; a link is not followed), else, where the file system has none, the entry
// itself moved aside. `kept` is empty when nothing stood there. False, with the reason, when it
// could not be kept.
bool keep_old_file(const std::string &target, std::string &kept, std::string &reason)
{
    kept.clear();
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        reason = std::strerror(errno);
        return false;
    }
    // Put there since the output was staged: no folder, FIFO or device is moved to make room.
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        reason = "it exists and is not a regular file";
        return false;
    }
    const fs::path to(target);
    const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = (folder / ("." + to.filename().string() + ".kept-XXXXXX")).string();
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            reason = std::strerror(errno);
            return false;
        }
        ::close(fd);
        (void)::unlink(name.c_str());
        if (::linkat(AT_FDCWD, target.c_str(), AT_FDCWD, name.c_str(), 0) == 0 ||
            (errno != EEXIST && ::rename(target.c_str(), name.c_str()) == 0)) {
            kept = name;
            return true;
        }
        if (errno != EEXIST) {
            reason = std::strerror(errno);
            return false;
        }
    }
    reason = std::strerror(EEXIST);
    return false;
}

} // namespace

// Each output's old file is kept aside before its scratch file takes the name; when one cannot
// take its place, those moved already give way to their old files again (a name that held
// none is removed), so the set changes whole or not at all.
bool StagedOutputs::commit(std::string &why)
{
    std::vector<std::string> kept(m_entries.size());
    bool ok = true;
    std::size_t i = 0;
    for (; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        std::string reason;
        if (!keep_old_file(e.final_path, kept[i], reason)) {
            why = "cannot write '" + e.final_path + "': " + reason;
            ok = false;
            break;
        }
        // Onto the name itself: a link there, or one of a hard-linked file's names, is replaced,
        // and the file it led to keeps its bytes.
        if (::rename(e.scratch.c_str(), e.final_path.c_str()) != 0) {
            why = "cannot write '" + e.final_path + "': " + std::strerror(errno);
            // A file moved aside (no hard link) goes back; a link to it is no longer needed.
            if (!kept[i].empty() && ::rename(kept[i].c_str(), e.final_path.c_str()) != 0)
                (void)::unlink(kept[i].c_str());
            kept[i].clear();
            ok = false;
            break;
        }
    }
    if (ok) {
        for (const std::string &old : kept)
            if (!old.empty())
                (void)::unlink(old.c_str());
    } else {
        for (std::size_t j = i; j-- > 0;) {
            const std::string &target = m_entries[j].final_path;
            const bool back = kept[j].empty() ? ::unlink(target.c_str()) == 0
                                              : ::rename(kept[j].c_str(), target.c_str()) == 0;
            if (!back)
                why += "; '" + m_entries[j].final_path + "' could not be put back: " +
                       std::strerror(errno);
        }
        for (std::size_t j = i; j < m_entries.size(); ++j)
            (void)::unlink(m_entries[j].scratch.c_str());
    }
    m_entries.clear();
    return ok;
}

void StagedOutputs::discard()
{
    for (const Entry &e : m_entries)
        (void)::unlink(e.scratch.c_str());
    m_entries.clear();
}
