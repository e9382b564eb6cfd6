// OwnOutputFile: by std::filesystem alone; a rename within one folder replaces the name whole.
#include "OwnOutputFile.h"

#include "MeasuringCopy.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char *kNotOrdinary = "it is not an ordinary file (a FIFO, socket or device)";

// Why nothing may be written at the name, or empty: a folder, FIFO, socket or device there,
// also behind a link, stays what it is.
std::string refusal(const fs::path &name, fs::file_status own)
{
    if (fs::is_directory(own))
        return "it is a folder";
    if (fs::exists(own) && !fs::is_regular_file(own) && !fs::is_symlink(own))
        return kNotOrdinary;
    if (fs::is_symlink(own)) {
        std::error_code ec;
        const fs::file_status target = fs::status(name, ec);
        if (fs::is_directory(target))
            return "it is a link to a folder";
        if (fs::exists(target) && !fs::is_regular_file(target))
            return "it is a link to something that is not an ordinary file (a FIFO, socket or "
                   "device)";
    }
    return {};
}

} // namespace

bool claim_own_output_name(const std::string &path, std::string &why)
{
    const fs::path name(path);
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(name, ec);
    if (!fs::exists(own))
        return true;
    if (std::string refused = refusal(name, own); !refused.empty()) {
        why = refused;
        return false;
    }
    const bool linked = fs::is_symlink(own) ||
                        (fs::is_regular_file(own) && fs::hard_link_count(name, ec) > 1);
    if (linked && !fs::remove(name, ec) && ec) {
        why = ec.message();
        return false;
    }
    return true;
}

bool write_own_output(const std::string &path, std::string_view bytes, std::string &why)
{
    std::random_device seed;
    std::mt19937 gen(seed());
    return write_own_output(path, bytes, why, [&gen](const std::string &name) {
        return name + ".kxpart" + std::to_string(gen() % 1000000u);
    });
}

bool write_own_output(const std::string &path, std::string_view bytes, std::string &why,
                      const OwnScratchNames &names)
{
    end_run_ahead_here();  // the files are the compile's
    const fs::path name(path);
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(name, ec);
    if (std::string refused = refusal(name, own); !refused.empty()) {
        why = refused;
        return false;
    }
    // Created exclusively ("x"): whatever takes a name between the draw and the open (a link
    // planted there too) makes the open fail instead of being followed, and the next name is
    // tried.
    fs::path scratch;
    std::FILE *out = nullptr;
    for (int attempt = 0; attempt < 100 && !out; ++attempt) {
        scratch = names(path);
        errno = 0;
        out = std::fopen(scratch.c_str(), "wbx");
        if (!out && errno != EEXIST) {
            why = "cannot write " + scratch.string() + ": " +
                  std::generic_category().message(errno ? errno : EIO);
            return false;
        }
    }
    if (!out) {
        why = std::make_error_code(std::errc::file_exists).message();
        return false;
    }
    // An empty output is an empty file: its view may hold no buffer at all, which fwrite may not be
    // given.
    const bool whole =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !whole) {
        why = "cannot write " + scratch.string();
        fs::remove(scratch, ec);
        return false;
    }
    if (fs::is_regular_file(own))
        fs::permissions(scratch, fs::status(name, ec).permissions(), fs::perm_options::replace, ec);
    ec.clear();
    fs::rename(scratch, name, ec);  // replaces the name itself: a link is not followed
    if (ec) {
        why = ec.message();
        fs::remove(scratch, ec);
        return false;
    }
    return true;
}
