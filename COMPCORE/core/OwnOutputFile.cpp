// OwnOutputFile: by std::filesystem alone; a rename within one folder replaces the name whole.
#include "OwnOutputFile.h"

#include <filesystem>
#include <fstream>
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
    const fs::path name(path);
    std::error_code ec;
    const fs::file_status own = fs::symlink_status(name, ec);
    if (std::string refused = refusal(name, own); !refused.empty()) {
        why = refused;
        return false;
    }
    std::random_device seed;
    std::mt19937 gen(seed());
    fs::path scratch;
    for (int attempt = 0; attempt < 100 && scratch.empty(); ++attempt) {
        fs::path candidate = name;
        candidate += ".kxpart" + std::to_string(gen() % 1000000u);
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            scratch = candidate;
    }
    if (scratch.empty()) {
        why = std::make_error_code(std::errc::file_exists).message();
        return false;
    }
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            why = "cannot write " + scratch.string();
            fs::remove(scratch, ec);
            return false;
        }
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
