// CC_IMPORT: the top-level directives "#ximport" and "#zimport", which place the contents of a
// host file in xmem code space and give the program its address.
//
//   import = ("#ximport" | "#zimport") '"' file name '"' identifier
//
// The placed data: a 32-bit length word (low 16-bit word first, each low byte first; bit 31 set
// for "#zimport") and then the file's bytes, continuing on the next xpc page without a physical
// gap where they run past the first 4 KB of the xmem window. The identifier becomes a macro
// whose text is "0x%lxL" of the length word's physical address, and the import is recorded for
// the map file (flag bits 3-4: 1 "#ximport", 2 "#zimport") and the listing (data).
//
// The file is looked for as written (a relative name from the current source file's folder,
// never from the process's working folder), beside the current source file, then in the
// program directory ("/" and "\" alike); only an ordinary file is read, whole, at most the 1 MB
// of the physical address space. "#zimport" takes the first of these that exists (a folder,
// FIFO or device there, or a file larger than that 1 MB, is an error naming it, found before
// anything is copied) and has the compression utility (the project's
// "Compression Utility", in the program directory) compress a copy of it, and places the
// output's bytes. The copy (with the file's time) lies in the import cache, and the utility's
// "<copy>.KXZ" beside it is made again only when the copy is newer than it: a compile writes
// nothing beside a file it only reads, nor into the program directory, and a ".KXZ" beside the
// user's file is never looked at. A utility that fails is 2149 whose detail is the utility's own reason
// (the last line it wrote on its standard error). The utility's name must be
// a plain file name (no folder, no ".."): it is looked up in the program directory only, and any
// other form is refused (2149, the value in the detail) without starting anything. It is started
// directly with its path and the file's as its two arguments; while it runs the status box is
// pumped, so Cancel ends the compile (`xUserCancel`) and the utility is killed. A ".KXZ" in our
// own format (parser/KxzFormat.h) is decoded whole before it is placed: a cut or damaged one is
// an error naming it, as is an empty one for a file that is not empty.
//
// Called by the whole-program parse (CC_DECL) after the directive word.
#pragma once

#include <string>
#include <vector>

// The rest of an import directive after its word ("#zimport": `compressed`).
void import_data_file(bool compressed);

// Where "#zimport" inputs are compressed: by default "zimport" in the user's cache
// folder (CC_MISC user_cache_folder); a tool sets its own work folder.
void set_import_cache_folder(const std::string &folder);

// One compile's copies in the import cache: a compile that fails (an error, a cancel) leaves none
// of those it made there; those of earlier compiles stay. The compile entry holds one while it
// runs and keeps the copies when the compile succeeded.
class ImportCopiesScope {
public:
    ImportCopiesScope();
    ~ImportCopiesScope();
    ImportCopiesScope(const ImportCopiesScope &) = delete;
    ImportCopiesScope &operator=(const ImportCopiesScope &) = delete;
    void keep() { m_kept = true; }

private:
    bool m_kept = false;
};

// Runs the utility (argv[0], its path) with the arguments that follow, waiting for its end while
// the status box is pumped; true only when it started and ended with exit code 0. A cancel in the
// status box throws `xUserCancel` out of here after the utility was killed.
[[nodiscard]] bool run_compression_utility(const std::vector<std::string> &argv);

// True only when both names are given, both files exist and the input file was last written
// strictly before the compressed one.
[[nodiscard]] bool compressed_file_is_current(const std::string &input_name,
                                              const std::string &compressed_name);

// Message ids of this unit.
enum : uint32_t {
    kMsgImportUnclosedName = 2013,
    kMsgImportCannotOpen = 2014,
    kMsgImportInvalidSymbol = 2015,
    kMsgCompressionFailed = 2149,
    kMsgCompressionNoOutput = 2150,
};
