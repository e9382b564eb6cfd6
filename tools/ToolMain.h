// ToolMain: the outermost frame of every tool. Whatever escapes a tool's body (a file system
// error, a failed allocation) is one line on the standard error and exit status 1, never an
// abort with a core.
#pragma once

#include <cstdio>
#include <exception>

namespace kxtools {

template <class Body>
int run_tool(const char *name, Body body)
{
    try {
        return body();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: internal error\n", name);
    }
    return 1;
}

}  // namespace kxtools
