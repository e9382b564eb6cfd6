// CC_MISC: path building, file lookup with fallback, file times and the counting allocator.
// Stored paths may carry "\" separators; every path is normalised to "/" before it is split.
// A path that begins with a drive ("C:") keeps it as part of its directory text.
#include "CC_MISC.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Count returned by counted_allocations. Each counted_malloc call adds one, including the call
// made by counted_strdup. It never goes down, since memory is released through std::free.
std::size_t g_allocations = 0;

// path = [directory "/"] name ["." extension]
struct PathParts {
    std::string directory;  // without the final "/"; "/" alone for the root
    bool has_directory = false;
    std::string name;
    std::string extension;  // with its "."
};

// Turns "\" into "/", then splits at the last "/" and at the last "." of what follows it.
// "src\a.b.c" gives directory "src", name "a.b" and extension ".c"; "/x" gives directory "/" and
// name "x"; ".profile" stays whole as the name, because a dot at index 0 does not start an
// extension.
PathParts split(const std::string &raw)
{
    const std::string path = normalize_separators(raw);
    PathParts p;
    std::string file = path;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        p.has_directory = true;
        // A slash at index 0 leaves "/" as the directory, so is_absolute_dir still sees a root; an
        // empty directory string would count as relative.
        p.directory = slash == 0 ? "/" : path.substr(0, slash);
        file = path.substr(slash + 1);
    }
    const std::size_t dot = file.rfind('.');
    if (dot != std::string::npos && dot != 0) {
        p.name = file.substr(0, dot);
        p.extension = file.substr(dot);
    } else {
        p.name = file;
    }
    return p;
}

// Only a leading "/" counts, so a directory that starts with a drive such as "C:" is treated as
// relative by make_path.
bool is_absolute_dir(const std::string &dir) { return !dir.empty() && dir[0] == '/'; }

std::string current_directory()
{
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    // Gives the root when the current directory cannot be read, so make_path still produces a path
    // that starts with "/".
    return ec ? std::string("/") : cwd.string();
}

// Puts exactly one "/" between the parts unless base already ends with one. join("/a", "b") gives
// "/a/b" and join("/", "b") gives "/b". join("", "b") also gives "/b". An empty rest returns base
// unchanged, which make_path relies on when a path has no directory.
std::string join(const std::string &base, const std::string &rest)
{
    if (rest.empty())
        return base;
    if (!base.empty() && base.back() == '/')
        return base + rest;
    return base + "/" + rest;
}
}  // namespace

void *counted_malloc(std::size_t size)
{
    ++g_allocations;
    // A request for zero bytes asks for one, so a null result can only mean the heap is out of
    // room.
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

char *counted_strdup(const char *text)
{
    // Includes the terminating null in the copy; text must not be null, since strlen reads it.
    const std::size_t n = std::strlen(text) + 1;
    char *copy = static_cast<char *>(counted_malloc(n));
    std::memcpy(copy, text, n);
    return copy;
}

std::size_t counted_allocations() { return g_allocations; }

std::string normalize_separators(const std::string &path)
{
    std::string out = path;
    for (char &c : out)
        if (c == '\\')
            c = '/';
    return out;
}

namespace {

// The entry of `dir` whose name is `component`, exactly or else without regard to case.
std::optional<fs::path> find_component(const fs::path &dir, const std::string &component)
{
    std::error_code ec;
    // An exact-case hit avoids listing the directory at all.
    if (fs::exists(dir / component, ec))
        return dir / component;
    // An empty dir, the start of a relative walk, is listed as "." while the returned path stays
    // relative. A listing error ends the scan with nothing found. When several entries match
    // ignoring case, the first one listed wins.
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (equal_ignoring_case(entry, component))
            return dir / entry;
    }
    return std::nullopt;
}

std::optional<std::string> find_path_ignoring_case(const std::string &path)
{
    // Walks the path component by component, from "/" or from an empty relative start, and
    // replaces each component with the entry actually found on disk.
    const bool absolute = !path.empty() && path[0] == '/';
    fs::path found = absolute ? fs::path("/") : fs::path();
    std::size_t pos = absolute ? 1 : 0;
    // The "<=" lets the last component, which has no slash after it, be handled. For "a/b", "a"
    // moves pos to 2 and "b" moves it to 4, which ends the loop. For "a/", the empty component at
    // pos 2 is skipped.
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string component = path.substr(pos, slash - pos);
        pos = slash + 1;
        // Doubled or trailing slashes give empty components; these and "." are skipped.
        if (component.empty() || component == ".")
            continue;
        // ".." is appended as written rather than matched, so the walk steps up from whatever
        // directory has been found so far.
        if (component == "..") {
            found /= "..";
            continue;
        }
        std::optional<fs::path> next = find_component(found, component);
        if (!next)
            return std::nullopt;
        found = *next;
    }
    std::error_code ec;
    // Only a regular file is a result; a path that resolves to a directory gives nothing.
    if (!fs::is_regular_file(found, ec))
        return std::nullopt;
    return found.string();
}

}  // namespace

std::optional<std::string> find_file_ignoring_case(const std::string &name,
                                                   const std::string &directory,
                                                   const std::string &default_extension)
{
    std::string path = normalize_separators(name);
    if (path.empty())
        return std::nullopt;
    // Only a relative name is placed under directory; an absolute name ignores it.
    if (path[0] != '/' && !directory.empty())
        path = join(normalize_separators(directory), path);
    if (std::optional<std::string> found = find_path_ignoring_case(path))
        return found;
    const PathParts parts = split(path);
    // The second try happens only when the last component has no extension and a default extension
    // is given. For example, "main" is tried as given and then as "main.c" when the default
    // extension is "c".
    if (!parts.extension.empty() || default_extension.empty())
        return std::nullopt;
    return find_path_ignoring_case(path + "." + default_extension);
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string upper_case(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string lower_case(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void make_path(std::string &path, const std::string &reference, const std::string &extension,
               unsigned flags)
{
    PathParts p = split(path);
    std::string ext = extension;
    // The extension may be given with or without its dot: "obj" and ".obj" both become ".obj".
    if (!ext.empty() && ext[0] != '.')
        ext = "." + ext;
    // Without kPathReplaceExt the path's own extension is kept. With it, even an empty extension
    // takes the place of the path's own, which removes it.
    if ((flags & kPathReplaceExt) || (!ext.empty() && p.extension.empty()))
        p.extension = ext;

    // Example: path "out\a", reference "/p/src/main.c", extension "o", flag kPathFromReference.
    // The base is "/p/src", the directory becomes "/p/src/out", and the result is
    // "/p/src/out/a.o".
    if (!is_absolute_dir(p.directory)) {
        std::string base;
        const PathParts ref = split(reference);
        if ((flags & kPathFromReference) && ref.has_directory) {
            base = is_absolute_dir(ref.directory) ? ref.directory
                                                  : join(current_directory(), ref.directory);
        } else {
            base = current_directory();
        }
        p.directory = join(base, p.directory);
    }
    path = join(p.directory, p.name + p.extension);
}

std::FILE *open_with_ext(const std::string &path, const std::string &reference,
                         const std::string &extension, const char *mode, unsigned flags)
{
    std::string first = path;
    // The first try clears kPathFromReference and so resolves against the current directory.
    // kPathReplaceExt, if given, applies to both tries.
    make_path(first, reference, extension, flags & ~kPathFromReference);
    if (std::FILE *f = std::fopen(first.c_str(), mode))
        return f;
    std::string second = path;
    make_path(second, reference, extension, flags | kPathFromReference);
    return std::fopen(second.c_str(), mode);
}

int find_file_with_ext(const std::string &path, const std::string &reference,
                       const std::string &extension)
{
    std::error_code ec;
    std::string plain = path;
    // Flags 0 here, so both checks resolve against the current directory and the reference is not
    // consulted. The second check adds the extension only when the name has none. Any error from
    // fs::exists counts as not found.
    make_path(plain, reference, "", 0);
    if (fs::exists(plain, ec))
        return 0;
    std::string with_ext = path;
    make_path(with_ext, reference, extension, 0);
    return fs::exists(with_ext, ec) ? 0 : -1;
}

int64_t file_write_time(const std::string &file_name)
{
    std::error_code ec;
    // Any error, such as a missing file or no access, returns 0.
    const auto t = fs::last_write_time(normalize_separators(file_name), ec);
    if (ec)
        return 0;
    // The count is measured from the file clock's own epoch, not the system clock's.
    return static_cast<int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
}

void touch_file(const std::string &file_name)
{
    std::error_code ec;
    const std::string name = normalize_separators(file_name);
    // Anything other than a regular file is left alone. A failure to set the time is dropped
    // through ec.
    if (!fs::is_regular_file(name, ec))
        return;
    fs::last_write_time(name, fs::file_time_type::clock::now(), ec);
}

std::string user_cache_folder()
{
    namespace fs = std::filesystem;
    std::string base;
    // XDG_CACHE_HOME is used only when it holds an absolute path; an empty or relative value falls
    // through to $HOME/.cache.
    if (const char *cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        base = cache;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.cache";
    else {
        // A TMPDIR that names no folder must not end the program: /tmp then.
        std::error_code ec;
        base = fs::temp_directory_path(ec).string();
        if (ec)
            base = "/tmp";
    }
    // The folder is only named here; it is not created.
    return (fs::path(base) / "korvex").string();
}
