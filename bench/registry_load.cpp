// Settings store speed: loading a store file whose one key holds many values (as a large watch
// or history key does), and one of 200,000 keys (about 7 MB, as a store a program filled or a
// hand made); looking values up in it; making a store object on it again and again, as every
// reader of the IDE's start-up does; and saving. The counters "values/s" and "keys/s" are the
// load rates; they must stay about the same from 10,000 to 200,000 (a load that searched each
// key linearly would fall by twenty times over that range). "MB" is what the loaded tree takes
// beyond what the process held before: it must grow with the file, by about the same amount a
// key.
//
// bench/ide_large_store.sh measures the IDE itself on such stores (start to the main window,
// Alt+F4 to the window gone and to the process ended, peak memory) and kxreg on a million keys.
// Its figures, 8 cores shared with other work:
//                         window   gone    ended   peak
//   before (load 9):
//     200,000 keys        0.8 s    0.1 s   1.5 s   120 MB
//     1,000,000 keys      2.2 s    0.1 s   6.2 s   419 MB
//     one 50 MB value     0.9 s    0.1 s   5.0 s   245 MB
//     kxreg, 1,000,000 keys: 10.6 s, 1048 MB
//   after a save copies the lines of the keys no change touched, the journal names values
//   without holding them, smaller keys (load 12):
//     200,000 keys        0.7 s    0.1 s   1.2 s   122 MB
//     1,000,000 keys      2.3 s    0.1 s   4.9 s   415 MB
//     one 50 MB value     1.0 s    0.1 s   5.6 s   245 MB
//     kxreg, 1,000,000 keys: 10.1 s, 728 MB
//   after the start-up's and the close's stores are one session each (one read at the start,
//   one write at the close; load 11-13, with two compiles running beside it):
//     200,000 keys        2.9 s    0.3 s   2.4 s   113 MB
//     1,000,000 keys     10.3 s    0.4 s  11.0 s   405 MB
//     one 50 MB value     3.2 s    0.4 s  11.3 s   243 MB
//     kxreg, 1,000,000 keys: 27.4 s, 728 MB (10.1 s before on a quieter machine: the machine
//     was about 2.7 times slower for this run)
// BM_StartAndCloseOfTheIde (every saver writes the file) against BM_StartAndCloseInSessions
// (the same stores in two sessions: the file written once, "MB written" its size), same run:
//                         savers each write   one write
//     200,000 keys         3130 ms             452 ms     6.7 MB
//     1,000,000 keys      22009 ms            7272 ms    34.1 MB
//     one 50 MB value     35608 ms            2198 ms    50.0 MB
// A store past kRegMaxFileBytes (64 MB, about 1.8 million keys) is refused at start.
#include "RegistryStore.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path bench_folder()
{
    const fs::path dir = fs::temp_directory_path() / ("kx-bench-registry-" +
                                                      std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string write_file(const std::string &name, const std::string &text)
{
    const std::string path = (bench_folder() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A store file of one key with `count` integer values "v0" .. and a few subkeys. The first
// value is `first`, so that files can differ.
std::string store_file(int count, int first = 0)
{
    std::string text = "KXREG 1\nK \"Software\" \"Values\"\n";
    for (int i = 0; i < count; ++i)
        text += "I \"v" + std::to_string(i) + "\" " + std::to_string(i == 0 ? first : i) + "\n";
    for (int i = 0; i < 100; ++i)
        text += "K \"Software\" \"Values\" \"sub" + std::to_string(i) + "\"\n";
    text += "END\n";
    return write_file("store-" + std::to_string(count) + ".kxreg", text);
}

// A store file of `count` keys below "Software", each with one integer value: 200,000 of them
// make about 7 MB. The first key's value is `first`, so that files can differ.
std::string keys_file(int count, int first = 0)
{
    std::string text = "KXREG 1\nK \"Software\"\n";
    for (int i = 0; i < count; ++i)
        text += "K \"Software\" \"k" + std::to_string(i) + "\"\nI \"n\" " +
                std::to_string(i == 0 ? first : i) + "\n";
    text += "END\n";
    return write_file("keys-" + std::to_string(count) + ".kxreg", text);
}

// The memory the process has taken from the allocator and not given back, in MB.
double allocated_mb()
{
    const struct mallinfo2 info = ::mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_LoadStore(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    int n = 0;
    for (auto _ : state) {
        // Other bytes each time, so that no tree read before can stand for the file.
        state.PauseTiming();
        const std::string path = store_file(count, ++n);
        state.ResumeTiming();
        RegistryStore store(path);
        benchmark::DoNotOptimize(store.has_changes());
    }
    state.counters["values/s"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_LoadStore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first store object on a file of many keys parses it all; its value read back, and the
// memory the tree takes.
void BM_LoadManyKeys(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    double grown = 0;
    int n = 0;
    for (auto _ : state) {
        // Other bytes each time, so that no tree read before can stand for the file.
        state.PauseTiming();
        const std::string path = keys_file(count, ++n);
        state.ResumeTiming();
        auto store = std::make_unique<RegistryStore>(path);
        if (!store->open_key("Software\\k" + std::to_string(count - 1), false) ||
            store->read_integer("n") != count - 1) {
            state.SkipWithError("the last key is missing");
            break;
        }
        state.PauseTiming();
        // What the tree (and the bytes kept with it) take: the memory held now, less what is
        // held once the store is gone and the kept tree is a tiny file's.
        const double holding = allocated_mb();
        store.reset();
        { RegistryStore tiny(keys_file(1, n)); }
        grown = holding - allocated_mb();
        state.ResumeTiming();
    }
    state.counters["keys/s"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["MB"] = grown;
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_LoadManyKeys)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The start-up's readers: each makes a store object on the same file, opens its key and reads
// a value. Forty of them on a store of 200,000 keys.
void BM_ManyReadersOfOneFile(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = keys_file(count);
    for (auto _ : state) {
        for (int reader = 0; reader < 40; ++reader) {
            RegistryStore store(path);
            if (!store.open_key("Software\\k" + std::to_string(reader), false) ||
                store.read_integer("n") != reader) {
                state.SkipWithError("a key is missing");
                break;
            }
        }
    }
    state.counters["readers/s"] =
        benchmark::Counter(40.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_ManyReadersOfOneFile)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every value read back by name (with another case than it was written with).
void BM_LookUpEveryValue(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = store_file(count);
    RegistryStore store(path);
    if (!store.open_key("SOFTWARE\\values", false)) {
        state.SkipWithError("the key is missing");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(store.read_integer("V" + std::to_string(i)));
    state.counters["lookups/s"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_LookUpEveryValue)->Arg(100000)->Unit(benchmark::kMillisecond);

// One value changed and the store saved: the save reads the file again, and writes it whole.
void BM_ChangeAndSave(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = store_file(count);
    RegistryStore store(path);
    if (!store.open_key("Software\\Values", false)) {
        state.SkipWithError("the key is missing");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        if (!store.write_integer("v" + std::to_string(n % count), n) || !store.flush()) {
            state.SkipWithError(store.last_error().c_str());
            break;
        }
        ++n;
    }
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_ChangeAndSave)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same on a store of 200,000 keys, one key's value changed.
void BM_ChangeAndSaveManyKeys(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string path = keys_file(count);
    RegistryStore store(path);
    if (!store.open_key("Software\\k7", false)) {
        state.SkipWithError("the key is missing");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        if (!store.write_integer("n", n++) || !store.flush()) {
            state.SkipWithError(store.last_error().c_str());
            break;
        }
    }
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_ChangeAndSaveManyKeys)->Arg(200000)->Unit(benchmark::kMillisecond);

// A store file of the keys of keys_file and one string value of `bytes` bytes (a value far past
// what the store writes, left by another program): 0 for none.
std::string large_file(int keys, std::size_t bytes, int first = 0)
{
    std::string text = "KXREG 1\nK \"Software\"\n";
    if (bytes > 0)
        text += "S \"large\" \"" + std::string(bytes, 'a') + "\"\n";
    for (int i = 0; i < keys; ++i)
        text += "K \"Software\" \"k" + std::to_string(i) + "\"\nI \"n\" " +
                std::to_string(i == 0 ? first : i) + "\n";
    text += "END\n";
    return write_file("large-" + std::to_string(keys) + "-" + std::to_string(bytes) + ".kxreg",
                      text);
}

// The IDE's start and close on a large store, as they use it: forty readers each make a store
// object on the file, open a key and read a value (the start-up), then thirteen savers each make
// one, write a value of a key of their own and flush (the close: the project, the toolbars, the
// environment, the print setup, the editor and the debug windows). A store that copied or parsed
// the whole tree for every saver would take thirteen times what one load takes; the figure to
// watch is this one against BM_LoadManyKeys of the same size (one load).
void BM_StartAndCloseOfTheIde(benchmark::State &state)
{
    const int keys = static_cast<int>(state.range(0));
    const auto bytes = static_cast<std::size_t>(state.range(1)) << 20;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = large_file(keys, bytes, ++n);
        state.ResumeTiming();
        for (int reader = 0; reader < 40; ++reader) {
            RegistryStore store(path);
            if (!store.open_key("Software\\k" + std::to_string(keys > 0 ? keys - 1 : 0), false) &&
                keys > 0) {
                state.SkipWithError("a key is missing");
                return;
            }
            benchmark::DoNotOptimize(store.read_integer("n"));
        }
        for (int saver = 0; saver < 13; ++saver) {
            RegistryStore store(path);
            if (!store.open_key("Software\\Saver" + std::to_string(saver), true) ||
                !store.write_integer("n", saver) || !store.flush()) {
                state.SkipWithError(store.last_error().c_str());
                return;
            }
        }
    }
    const fs::path file = bench_folder() / ("large-" + std::to_string(keys) + "-" +
                                            std::to_string(bytes) + ".kxreg");
    state.counters["file MB"] = double(fs::file_size(file)) / (1024.0 * 1024.0);
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_StartAndCloseOfTheIde)
    ->Args({200000, 0})
    ->Args({1000000, 0})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The same start and close as the IDE makes them now: the start-up's readers in one session on
// the file, the close's savers in another, so that the file is read once at the start and
// written once at the close, whatever the number of store objects. "MB written" is what the
// close wrote (the file's size, once); the time must be about one load and one save of the
// file, where BM_StartAndCloseOfTheIde reads and writes it once a saver.
void BM_StartAndCloseInSessions(benchmark::State &state)
{
    const int keys = static_cast<int>(state.range(0));
    const auto bytes = static_cast<std::size_t>(state.range(1)) << 20;
    int n = 0;
    double written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = large_file(keys, bytes, ++n);
        state.ResumeTiming();
        {
            RegistrySession start_up(path);
            for (int reader = 0; reader < 40; ++reader) {
                RegistryStore store(path);
                if (!store.open_key("Software\\k" + std::to_string(keys > 0 ? keys - 1 : 0),
                                    false) &&
                    keys > 0) {
                    state.SkipWithError("a key is missing");
                    return;
                }
                benchmark::DoNotOptimize(store.read_integer("n"));
            }
        }
        RegistrySession close(path);
        for (int saver = 0; saver < 13; ++saver) {
            RegistryStore store(path);
            if (!store.open_key("Software\\Saver" + std::to_string(saver), true) ||
                !store.write_integer("n", saver) || !store.flush()) {
                state.SkipWithError(store.last_error().c_str());
                return;
            }
        }
        if (!close.commit()) {
            state.SkipWithError(close.store().last_error().c_str());
            return;
        }
        state.PauseTiming();
        written = double(fs::file_size(path)) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
    state.counters["MB written"] = written;
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_StartAndCloseInSessions)
    ->Args({200000, 0})
    ->Args({1000000, 0})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// One value of 50 MB, loaded by the first store object.
void BM_LoadOneLargeValue(benchmark::State &state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0)) << 20;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = large_file(1, bytes, ++n);
        state.ResumeTiming();
        RegistryStore store(path);
        if (!store.open_key("Software", false) || !store.value_exists("large")) {
            state.SkipWithError("the value is missing");
            break;
        }
    }
    state.counters["MB/s"] = benchmark::Counter(double(bytes >> 20) * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
    fs::remove_all(bench_folder());
}
BENCHMARK(BM_LoadOneLargeValue)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
