// OwnOutputFile: the compiler's files of its own (an output written in place outside a
// compile's staging, a cached copy of an input) are never written through a symbolic link into
// its target, nor into a file that has other names (hard links): the name is made the compiler's
// own first. Std-only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Makes the name ready to be opened for writing as a file of its own: a symbolic link there
// (to an ordinary file, or to nothing) and a name of a hard-linked file are removed, so the
// open makes a new file and the link's target or the other names keep every byte. Nothing
// changes for a missing name or an ordinary file with one name. False, with the reason ("it is
// a folder", "it is a link to a folder", "it is not an ordinary file (a FIFO, socket or
// device)", or the system's), when the name is left as it is and must not be written.
[[nodiscard]] bool claim_own_output_name(const std::string &path, std::string &why);

// Writes `bytes` as a file of its own at `path`: a scratch file beside it, then renamed over
// the name (a link there is replaced, not followed). False, with the reason, when the file could
// not be written; what stood at the name is then as it was and no scratch file is left.
[[nodiscard]] bool write_own_output(const std::string &path, std::string_view bytes,
                                    std::string &why);

// The scratch names tried beside `path`, one a call, until one can be made new; drawn at random
// by `write_own_output`. A name taken meanwhile (by anything, a link too) is skipped, never
// opened: the scratch file is created exclusively.
using OwnScratchNames = std::function<std::string(const std::string &path)>;
[[nodiscard]] bool write_own_output(const std::string &path, std::string_view bytes,
                                    std::string &why, const OwnScratchNames &names);
