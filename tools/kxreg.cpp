// kxreg: reads a settings store file the way the IDE reads its own at start-up and prints the
// tree in the file's form; then writes that tree to a second file and reads it back, which must
// give the same tree again. The fuzz smoke test feeds it mutated store files.
//   kxreg FILE
// A value the store keeps but cannot read (an integer past 32 bits, an odd hex digit, a cut
// escape, a type letter it does not know) is named on the standard error and left out of the
// tree printed and written back, as the IDE takes its default.
// Exit status: 0 read (and written back alike), 1 the file was damaged or could not be read
// (the reason on the standard error; a damaged file is set aside as the store does), 2 read and
// written back alike, but with values that cannot be read, 3 the tree written back read
// differently (a fault of the store), 64 bad arguments, 128 + N ended by signal N (any whose
// default would end it): the copy, its lock and its scratch file are removed, and the store is
// as the reading left it (the store holds a signal while it sets a damaged file aside and writes
// what could be read of it in its place).
#include "RegistryStore.h"
#include "StopSignals.h"
#include "ToolMain.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The files of the copy while it may stand beside the store (the copy, its lock, the scratch
// file its flush writes), which a stop signal removes before the tool ends: the handler only
// unlinks them.
std::atomic<const char *> g_copy_files[3] = {nullptr, nullptr, nullptr};
static_assert(std::atomic<const char *>::is_always_lock_free);

extern "C" void end_on_signal(int signal_number, siginfo_t *info, void *)
{
    switch (kxsignals::signal_origin(signal_number, info)) {
    case kxsignals::SignalOrigin::FileLimit:
        return;  // the flush fails with its reason, and the copy goes as after any failure
    case kxsignals::SignalOrigin::Fault:
        kxsignals::take_default_action(signal_number);
        return;
    case kxsignals::SignalOrigin::Request:
        break;
    }
    for (const std::atomic<const char *> &file : g_copy_files)
        if (const char *name = file.load())
            (void)::unlink(name);
    ::_exit(128 + signal_number);
}

// The copy's files, named for the stop signal's handler while this lives, and removed however
// the tool leaves: nothing of the copy stays beside the store.
class CopyFiles {
public:
    explicit CopyFiles(const std::string &copy)
        : m_names{copy, copy + ".lock", copy + ".tmp." + std::to_string(::getpid())}
    {
        remove();  // a copy an earlier run left
        for (std::size_t i = 0; i < 3; ++i)
            g_copy_files[i] = m_names[i].c_str();
    }
    ~CopyFiles()
    {
        for (std::atomic<const char *> &file : g_copy_files)
            file = nullptr;
        remove();
    }
    CopyFiles(const CopyFiles &) = delete;
    CopyFiles &operator=(const CopyFiles &) = delete;

private:
    void remove()
    {
        for (const std::string &name : m_names)
            (void)::unlink(name.c_str());
    }
    std::string m_names[3];
};

int fault(const std::string &what)
{
    std::fprintf(stderr, "kxreg: %s\n", what.c_str());
    return 3;
}

// Names every value of the store that cannot be read and takes it out of the store's tree (in
// memory: the store is never flushed). How many there were.
std::size_t drop_unreadable_values(RegistryStore &store)
{
    std::size_t dropped = 0;
    std::vector<std::string> keys{""};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!store.open_key(keys[i], false))
            continue;  // a name past the limits: the copy below says so
        for (const std::string &sub : store.key_names())
            keys.push_back(keys[i].empty() ? sub : keys[i] + "\\" + sub);
        for (const std::string &name : store.value_names()) {
            const std::optional<std::string> stood = store.unreadable_value(name);
            if (!stood)
                continue;
            // A line of digits may be as long as the file: its head is enough to find it.
            const std::string shown =
                stood->size() > 40 ? stood->substr(0, 40) + "..." : *stood;
            const char tag = store.unreadable_tag(name).value_or('?');
            std::fprintf(stderr, "kxreg: %s: \"%s\" in %s holds \"%s\" (a record of type '%c'), "
                                 "which cannot be read; it reads as missing\n",
                         store.path().c_str(), name.c_str(),
                         keys[i].empty() ? "the root" : keys[i].c_str(), shown.c_str(), tag);
            (void)store.delete_value(name);
            ++dropped;
        }
    }
    store.close_key();
    return dropped;
}

} // namespace

static int tool_main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kxreg FILE\n");
        return 64;
    }
    const std::string path = argv[1];
    kxsignals::install_stop_handler(end_on_signal);
    std::string tree;
    std::size_t unreadable = 0;
    {
        RegistryStore store(path);
        if (const auto damage = store.take_damage()) {
            std::fprintf(stderr, "kxreg: %s: %s%s%s\n", damage->file.c_str(),
                         damage->reason.c_str(), damage->kept_as.empty() ? "" : "; kept as ",
                         damage->kept_as.c_str());
            return 1;
        }
        unreadable = drop_unreadable_values(store);
        tree = store.serialize();
    }
    std::fwrite(tree.data(), 1, tree.size(), stdout);
    const int read_status = unreadable > 0 ? 2 : 0;

    // The same tree through a flush of a fresh store and a second read.
    const std::string copy = path + ".kxreg-copy";
    const CopyFiles copy_files(copy);
    {
        // The source goes before the flush, with the tree kept for it: a large store's two
        // trees are never held beside the text the flush writes.
        auto owned_source = std::make_unique<RegistryStore>(path);
        RegistryStore &source = *owned_source;
        RegistryStore target(copy);
        // Walk the source's keys with an explicit list, the way the store itself does.
        std::vector<std::string> keys{""};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A file may hold what the store never writes (a key name past its limit): such a
            // tree is read, but cannot be opened by that name nor written back to compare.
            if (!source.open_key(keys[i], false)) {
                if (source.last_error().find("longer than") != std::string::npos)
                    return read_status;
                return fault("key '" + keys[i] + "' cannot be opened again: " +
                             source.last_error());
            }
            if (!target.open_key(keys[i], true))
                return read_status;
            for (const std::string &sub : source.key_names())
                keys.push_back(keys[i].empty() ? sub : keys[i] + "\\" + sub);
            for (const std::string &name : source.value_names()) {
                if (source.unreadable_value(name))
                    continue;  // named above
                const std::optional<RegType> type = source.value_type(name);
                if (!type)
                    return fault("value '" + name + "' is listed but not found");
                bool ok = false;
                switch (*type) {
                case RegType::String: {
                    const auto text = source.read_string(name);
                    ok = text && target.write_string(name, *text);
                    break;
                }
                case RegType::Integer:
                    ok = target.write_integer(name, source.read_integer(name).value_or(0));
                    break;
                case RegType::Binary: {
                    const auto data = source.read_binary(name);
                    ok = data && target.write_binary(name, data->data(), data->size());
                    break;
                }
                }
                if (!ok)
                    return read_status;  // past the store's limits, as above
            }
        }
        keys.clear();
        keys.shrink_to_fit();
        owned_source.reset();
        forget_last_parsed();
        if (!target.flush())
            return fault(target.last_error());
    }
    // Parsed from its bytes, not shared with the tree the flush wrote.
    forget_last_parsed();
    RegistryStore again(copy);
    const bool same = !again.damage() && again.serialize() == tree;
    if (!same)
        return fault("the tree written back reads differently");
    return read_status;
}

int main(int argc, char **argv)
{
    return kxtools::run_tool("kxreg", [&] { return tool_main(argc, argv); });
}
