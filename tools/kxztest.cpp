// kxztest: a stand-in for the compression utility that "#zimport" runs, for the import tests.
// Called as the compiler calls the utility, with exactly one argument, the input file, it writes
// "<input>.KXZ" beside it: the input as run-length pairs (a count from 1 to 255, then the byte).
// An input whose text begins with one of these words asks for a failure instead:
//   "!exit N"  ends with exit code N and writes nothing;
//   "!none"    ends with exit code 0 and writes nothing;
//   "!say TEXT" writes TEXT (up to the line's end) on the standard error, ends with exit code 1;
//   "!hang"    writes its process id to "<input>.pid" and then waits until it is killed.
// Any other number of arguments ends it with exit code 64 (a path split at a blank is caught so).
// Usage: kxztest FILE
#include "ToolMain.h"
#include "core/OwnOutputFile.h"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

bool starts_with(const std::string &text, const char *word)
{
    return text.compare(0, std::char_traits<char>::length(word), word) == 0;
}

std::vector<unsigned char> run_length_pairs(const std::string &in)
{
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i < in.size();) {
        std::size_t n = 1;
        while (i + n < in.size() && n < 255 && in[i + n] == in[i])
            ++n;
        out.push_back(static_cast<unsigned char>(n));
        out.push_back(static_cast<unsigned char>(in[i]));
        i += n;
    }
    return out;
}

}  // namespace

static int tool_main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "kxztest: expected exactly one file, got %d arguments\n", argc - 1);
        return 64;
    }
    const std::string input = argv[1];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kxztest: cannot read %s\n", input.c_str());
        return 66;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    if (starts_with(text, "!exit "))
        return std::atoi(text.c_str() + 6);
    if (starts_with(text, "!none"))
        return 0;
    if (starts_with(text, "!say ")) {
        const std::string said = text.substr(5, text.find('\n') == std::string::npos
                                                     ? std::string::npos
                                                     : text.find('\n') - 5);
        std::fprintf(stderr, "%s\n", said.c_str());
        return 1;
    }
    if (starts_with(text, "!hang")) {
        // Written under another name first, so whoever waits for the file finds it whole, and
        // as a file of its own: a link at the name is replaced, not written through.
        std::string why;
        if (!write_own_output(input + ".pid", std::to_string(::getpid()) + "\n", why)) {
            std::fprintf(stderr, "kxztest: %s.pid: %s\n", input.c_str(), why.c_str());
            return 73;
        }
        for (;;)
            ::pause();
    }

    // A file of its own, as the utility it stands in for writes it: a link or a hard-linked name
    // at "<input>.KXZ" is replaced and what it led to keeps its bytes.
    const std::vector<unsigned char> packed = run_length_pairs(text);
    std::string why;
    if (!write_own_output(input + ".KXZ",
                          std::string_view(reinterpret_cast<const char *>(packed.data()),
                                           packed.size()),
                          why)) {
        std::fprintf(stderr, "kxztest: %s.KXZ: %s\n", input.c_str(), why.c_str());
        return 73;
    }
    return 0;
}

int main(int argc, char **argv)
{
    return kxtools::run_tool("kxztest", [&] { return tool_main(argc, argv); });
}
