// Project file reading speed: a project file read into its lines and index, then the keys a
// project load asks for looked up; and the compiler's part of a project load as `kxcc --project`
// runs it. Each is run on a project of ordinary size and on a damaged or hostile one of 300,000
// sections (about 5 MB) whose project sections come last: a reader that scanned the lines once
// per key would take tens of seconds on it, one that indexes them once a small fraction of one.
#include "IniFile.h"
#include "settings/guiProjects.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The keys a project load reads, by section (a sample of each section's keys).
struct ProjectKey {
    const char *section, *key, *value;
};
constexpr ProjectKey kKeys[] = {
    {"COMM", "port", "1"},
    {"COMM", "TCP Port", "4244"},
    {"COMM", "TCP Name", "board"},
    {"Compiler Options", "Generate List Files", "0"},
    {"Compiler Options", "BIOS Memory Mode", "0"},
    {"Compiler Options", "Pointer Checking", "1"},
    {"Debug Options", "Restrict Watch", "0"},
    {"Include RST 28", "Include RST 28", "1"},
    {"Include BIOS", "Include BIOS", "1"},
    {"Poll Target", "Poll target while running", "1"},
    {"Errors", "Max Errors Shown", "10"},
    {"DEFINES", "Defines", "DEBUG=1"},
};

// A project file of `filler` sections of one key each ("[S12]" "k=12"), then the project's own.
// 300,000 such sections make a file of about 5 MB.
std::string project_file(int filler)
{
    const fs::path dir = fs::temp_directory_path() /
                         ("kx-bench-project-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / ("project-" + std::to_string(filler) + ".kxp")).string();
    std::string text = "; Korvex project file\r\n\r\n";
    for (int i = 0; i < filler; ++i)
        text += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i % 100) + "\r\n";
    const char *section = "";
    for (const ProjectKey &k : kKeys) {
        if (std::string(section) != k.section)
            text += std::string("\r\n[") + k.section + "]\r\n";
        section = k.section;
        text += std::string(k.key) + "=" + k.value + "\r\n";
    }
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void BM_ReadProjectFile(benchmark::State &state)
{
    const std::string path = project_file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const IniFile ini(path);
        for (const ProjectKey &k : kKeys)
            benchmark::DoNotOptimize(ini.read_string(k.section, k.key));
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    state.SetBytesProcessed(static_cast<int64_t>(fs::file_size(path)) * state.iterations());
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_ReadProjectFile)->Arg(20)->Arg(300000)->Unit(benchmark::kMillisecond);

// Many keys written into the large file and saved once, as a project's save does.
void BM_SaveIntoProjectFile(benchmark::State &state)
{
    const std::string path = project_file(static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        IniFile ini(path);
        ini.hold_writes();
        for (int i = 0; i < 40; ++i)
            if (!ini.write_integer("Compiler Options", "Key " + std::to_string(i), n + i)) {
                state.SkipWithError(ini.error().c_str());
                return;
            }
        if (!ini.commit()) {
            state.SkipWithError(ini.error().c_str());
            return;
        }
        ++n;
    }
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_SaveIntoProjectFile)->Arg(20)->Arg(300000)->Unit(benchmark::kMillisecond);

// The compiler's options, debugger options and definitions of the project, as kxcc --project
// reads them (the parts of the load share one read of the file).
void BM_LoadCompileSettings(benchmark::State &state)
{
    const std::string path = project_file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TKXProject project(path);
        if (!project.LoadCompileSettings()) {
            state.SkipWithError(project.NotTextReason().c_str());
            break;
        }
    }
    fs::remove_all(fs::path(path).parent_path());
}
BENCHMARK(BM_LoadCompileSettings)->Arg(20)->Arg(300000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
