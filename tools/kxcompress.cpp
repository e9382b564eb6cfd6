// kxcompress: the compression utility that "#zimport" runs (the project's "Compression Utility"
// names it; it lies in the program directory). Given one file, it writes "<file>.KXZ" beside
// it in the format of COMPCORE/parser/KxzFormat.h, which the runtime library's zimport_unpack
// reads back on the target. It writes nothing else: the output is made under a scratch name
// beside its place and renamed there only once it is whole and decodes to the input again, so a
// failure leaves an earlier "<file>.KXZ" as it was and no scratch file behind.
// Exit status 0 when written; 1 with a message on the standard error for any failure; 64 for a
// wrong number of arguments.
// Usage: kxcompress FILE
#include "parser/KxzFormat.h"
#include "ToolMain.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int fail(const std::string &file, const std::string &why)
{
    std::fprintf(stderr, "kxcompress: %s: %s\n", file.c_str(), why.c_str());
    return 1;
}

// The whole of a regular file of at most kKxzMaxInput bytes, or the reason it cannot be read.
std::string read_input(const std::string &name, std::vector<uint8_t> &bytes)
{
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0)
        return std::strerror(errno);
    if (!S_ISREG(st.st_mode))
        return "not a regular file";
    if (static_cast<uint64_t>(st.st_size) > kKxzMaxInput)
        return "larger than " + std::to_string(kKxzMaxInput) +
               " bytes, more than the target's memory holds";
    std::FILE *f = std::fopen(name.c_str(), "rb");
    if (!f)
        return std::strerror(errno);
    bytes.resize(kKxzMaxInput + 1);
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad)
        return "read error";
    if (n > kKxzMaxInput)
        return "grew past " + std::to_string(kKxzMaxInput) + " bytes while it was read";
    bytes.resize(n);
    return {};
}

// Writes `bytes` to `name` through a scratch file beside it; the reason when it could not. The
// output is a file of the utility's own: the rename replaces a symbolic link or a hard-linked
// name at `name` itself, so what it led to keeps its bytes; a folder, FIFO, socket or device
// there, also behind a link, is left alone.
std::string write_output(const std::string &name, const std::vector<uint8_t> &bytes)
{
    struct stat st {};
    if (::lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
        (!S_ISLNK(st.st_mode) || (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))))
        return "'" + name + "' exists and is not a regular file";
    std::string scratch = name + ".XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0)
        return "cannot write beside '" + name + "': " + std::strerror(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool written = done == bytes.size() && ::fchmod(fd, 0666 & ~mask) == 0 &&
                         ::fsync(fd) == 0;
    const int saved = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(scratch.c_str());
        return "cannot write '" + name + "': " + std::strerror(written ? errno : saved);
    }
    if (::rename(scratch.c_str(), name.c_str()) != 0) {
        const int why = errno;
        ::unlink(scratch.c_str());
        return "cannot write '" + name + "': " + std::strerror(why);
    }
    return {};
}

}  // namespace

static int tool_main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kxcompress FILE (writes FILE.KXZ beside it)\n");
        return 64;
    }
    const std::string input = argv[1];
    std::vector<uint8_t> bytes;
    if (std::string why = read_input(input, bytes); !why.empty())
        return fail(input, why);
    const std::vector<uint8_t> packed = kxz_compress(bytes);
    std::vector<uint8_t> again;
    if (kxz_decompress(packed, again) != "" || again != bytes)
        return fail(input, "the compressed form does not decode to the file (an internal fault)");
    if (std::string why = write_output(input + ".KXZ", packed); !why.empty())
        return fail(input, why);
    return 0;
}

int main(int argc, char **argv)
{
    return kxtools::run_tool("kxcompress", [&] { return tool_main(argc, argv); });
}
