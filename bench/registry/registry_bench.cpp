// The settings traffic of one program run: the 19 SaveKey calls that store
// every setting at close, and the GetKey calls that load them at start, on a
// hive that also holds a few hundred values of other programs. Each SaveKey
// that changes a value rewrites the whole hive atomically (write, fsync,
// rename, fsync of the folder), so the figures depend on the file system:
// the hive lives in a fresh folder below the temporary directory (TMPDIR).
// Wall-clock time is reported, since most of a rewrite is spent waiting
// for the disk.

#include <fwl/registry.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The values in the order the program stores them at close.
const std::vector<std::pair<std::string, std::string>> kSettings = {
    {"MRU1", "/home/ana/Lists/metric.bsk"},
    {"MRU2", "/home/ana/Lists/kitchen.bsk"},
    {"MRU3", "/home/ana/Lists/pressure.bsk"},
    {"MRU4", ""},
    {"WindowState", "0"},
    {"WindowHeight", "6510"},
    {"WindowWidth", "10290"},
    {"HorizSizeBarLeft", "4395"},
    {"DefaultDirectory", "/home/ana/Lists/"},
    {"ColWidths", "480;1320;840;600;960;600"},
    {"LastCategory", "Length"},
    {"LastFromUnit", "Metre"},
    {"LastFromTo", "Foot"},
    {"UseSciBig", "6"},
    {"UseSciSmall", "4"},
    {"DecPlacesValue", "3"},
    {"DecPlacesResult", "3"},
    {"DecPlacesFactor", "5"},
    {"DecPlacesOffset", "3"},
};

// The values in the order the program reads them at start, with their defaults.
const std::vector<std::pair<std::string, std::string>> kReads = {
    {"MRU1", ""},
    {"MRU2", ""},
    {"MRU3", ""},
    {"MRU4", ""},
    {"WindowState", ""},
    {"WindowHeight", "6510"},
    {"WindowWidth", "10290"},
    {"DefaultDirectory", ""},
    {"ColWidths", "480;1320;840;600;960;600"},
    {"HorizSizeBarLeft", "4395"},
    {"LastCategory", ""},
    {"LastFromUnit", ""},
    {"LastFromTo", ""},
    {"UseSciBig", "6"},
    {"UseSciSmall", "4"},
    {"DecPlacesValue", "3"},
    {"DecPlacesResult", "3"},
    {"DecPlacesFactor", "5"},
    {"DecPlacesOffset", "3"},
};

constexpr int kOtherPrograms = 12;
constexpr int kValuesPerProgram = 25;

// A throwaway XDG_CONFIG_HOME with a hive of other programs' settings and
// Brisko's own, removed again at the end of the benchmark.
class ScratchHive {
public:
    ScratchHive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fwl-registry-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_folder = pattern;
        }
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
        for (int program = 0; program < kOtherPrograms; ++program) {
            fwl::Registry other;
            other.SetCompanyName("Vendor " + std::to_string(program));
            other.SetConfigName("Program " + std::to_string(program));
            for (int value = 0; value < kValuesPerProgram; ++value) {
                other.SaveKey("setting text number " + std::to_string(value),
                              value % 2 ? "Options" : "Recent", "Value" + std::to_string(value));
            }
        }
        fwl::Registry brisko = Brisko();
        for (const auto& [name, text] : kSettings) {
            brisko.SaveKey(text, "Preferences", name);
        }
    }
    ScratchHive(const ScratchHive&) = delete;
    ScratchHive& operator=(const ScratchHive&) = delete;
    ~ScratchHive() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    static fwl::Registry Brisko() {
        fwl::Registry registry;
        registry.SetCompanyName("Fenwood Labs");
        registry.SetConfigName("Brisko");
        return registry;
    }

private:
    std::filesystem::path m_folder;
};

// Saves every setting at close, each run through a fresh Registry as the
// program does; with changeEachRun every value differs from the stored one.
void SaveAllSettingsAtClose(benchmark::State& state, bool changeEachRun) {
    ScratchHive hive;
    int run = 0;
    for (auto _ : state) {
        fwl::Registry registry = ScratchHive::Brisko();
        const std::string suffix = changeEachRun ? std::to_string(++run) : std::string();
        for (const auto& [name, text] : kSettings) {
            benchmark::DoNotOptimize(registry.SaveKey(text + suffix, "Preferences", name));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSettings.size()));
}

// Every value differs from the stored one, so each call rewrites the hive.
void BM_SaveAllSettingsAtClose_AllChanged(benchmark::State& state) { SaveAllSettingsAtClose(state, true); }
BENCHMARK(BM_SaveAllSettingsAtClose_AllChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// The usual close: nothing changed, and an unchanged value is not rewritten.
void BM_SaveAllSettingsAtClose_NoneChanged(benchmark::State& state) { SaveAllSettingsAtClose(state, false); }
BENCHMARK(BM_SaveAllSettingsAtClose_NoneChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAllSettingsAtStart(benchmark::State& state) {
    ScratchHive hive;
    for (auto _ : state) {
        fwl::Registry registry = ScratchHive::Brisko();
        for (const auto& [name, fallback] : kReads) {
            benchmark::DoNotOptimize(registry.GetKey("Preferences", name, fallback));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kReads.size()));
}
BENCHMARK(BM_ReadAllSettingsAtStart)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A hive with one section line of range(0) levels, each name range(1)
// characters long, before Brisko's own section: one GetKey that parses it
// and one SaveKey that rewrites it. Beyond 512 levels the line is skipped
// unread; up to there its keys are kept. Time and memory should follow the
// size of the line, not levels times line length.
void BM_DeepSection_ReadAndSave(benchmark::State& state) {
    ScratchHive hive;
    const auto levels = static_cast<int>(state.range(0));
    const auto nameLength = static_cast<std::size_t>(state.range(1));
    std::string deep = "[HKEY_CURRENT_USER";
    for (int i = 0; i < levels; ++i) {
        deep += "\\" + std::string(nameLength, static_cast<char>('a' + i % 26));
    }
    deep += "]\n\"V\"=\"x\"\n";
    const std::string path =
        std::string(std::getenv("XDG_CONFIG_HOME")) + "/fwl-registry/HKEY_CURRENT_USER.reg";
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new text each time, so that it is parsed rather than found in the cache.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << "REGEDIT4\n\n"
            << deep << "[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]\n"
            << "\"Run\"=\"" << ++run << "\"\n";
        state.ResumeTiming();
        fwl::Registry registry = ScratchHive::Brisko();
        benchmark::DoNotOptimize(registry.GetKey("Preferences", "Run", ""));
        benchmark::DoNotOptimize(registry.SaveKey("saved", "Preferences", "Other"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(deep.size()));
}
BENCHMARK(BM_DeepSection_ReadAndSave)
    ->Args({10000, 1})
    ->Args({32000, 1})
    ->Args({512, 1})
    ->Args({512, 255})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
