// Start-up costs of the application core.
//
// BM_StartUp: what Main does before any window exists: read every setting
// from a realistic stored hive, then load the shipped conversion data file.
// BM_LoadSyntheticCategory: a data file of N units in one category, each
// listed against one common unit, which the converter completes to all
// N·(N−1) pairs; "ns_per_record" shows the cost of each stored record and
// "peak_rss_MiB" the memory the process needed; "bytes_per_record" divides
// that peak by the records (for 1000 units it must stay at or below 80).
//
// Settings live in a throwaway XDG_CONFIG_HOME and HOME for the whole run.

#include "app/conversion_data.h"
#include "app/preferences.h"

#include <fwl/number_text.h>
#include <fwl/unit_converter.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

const std::string kShippedFile = std::string(BRISKO_SOURCE_DIR) + "/data/BriskoData.txt";

// One scratch folder for the process, holding HOME, XDG_CONFIG_HOME and the
// generated data files; removed at exit.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brisko-app-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_root = pattern;
        std::filesystem::create_directories(m_root + "/home/Documents");
        std::filesystem::create_directories(m_root + "/config");
        ::setenv("HOME", (m_root + "/home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
    }
    ~Scratch() {
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// Settings as a user leaves them after some use: four recent files, a chosen
// folder, a last selection, changed widths and precisions.
void StoreRealisticSettings() {
    brisko::Preferences preferences;
    preferences.ReadApplicationPreferences();
    for (const char* file : {"/home/user/Lists/kitchen.bsk", "/home/user/Lists/workshop metric.bsk",
                             "/home/user/Lists/travel.bsk", "/home/user/Lists/lab.bsk"})
        preferences.SetDataFile(file);
    preferences.SetWindowState(2);
    preferences.SetWindowHeight(7200);
    preferences.SetWindowWidth(11400);
    preferences.SetHorizSizeBarLeft(4600);
    preferences.SetDefaultDirectory("/home/user/Lists/");
    for (uint8_t i = 0; i < 6; ++i)
        preferences.SetColWidth(i, 500 + 100 * i);
    preferences.SetLastCategory("Temperature");
    preferences.SetLastFromUnit("Celsius (°C)");
    preferences.SetLastToUnit("Fahrenheit (°F)");
    preferences.SetDecPlacesResult(4);
    preferences.SetDecPlacesFactor(6);
    preferences.UpdateApplicationPreferences();
}

void BM_StartUp(benchmark::State& state) {
    TheScratch();
    fwl::SetRegionalNumberSettings({".", ","});
    StoreRealisticSettings();
    int32_t categories = 0;
    for (auto _ : state) {
        brisko::Preferences preferences;
        preferences.ReadApplicationPreferences();
        fwl::UnitConverter converter;
        if (!brisko::LoadConversionData(kShippedFile, converter, preferences)) {
            state.SkipWithError("the shipped data file did not load");
            break;
        }
        categories = converter.Count();
        benchmark::DoNotOptimize(categories);
    }
    state.counters["categories"] = categories;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// Reading the settings alone, to tell the two halves of start-up apart.
void BM_ReadApplicationPreferences(benchmark::State& state) {
    TheScratch();
    StoreRealisticSettings();
    for (auto _ : state) {
        brisko::Preferences preferences;
        preferences.ReadApplicationPreferences();
        benchmark::DoNotOptimize(preferences.WindowHeight());
    }
}
BENCHMARK(BM_ReadApplicationPreferences)->Unit(benchmark::kMicrosecond);

std::string WriteSyntheticFile(int64_t units) {
    const std::string path = TheScratch().Root() + "/synthetic-" + std::to_string(units) + ".txt";
    std::ofstream file(path, std::ios::binary);
    file << "Version=synthetic\r\n";
    for (int64_t i = 1; i < units; ++i)
        file << "Synthetic,unit number " << i << ",common unit," << (1.0 + static_cast<double>(i) / 7.0)
             << "\r\n";
    return path;
}

void BM_LoadSyntheticCategory(benchmark::State& state) {
    fwl::SetRegionalNumberSettings({".", ","});
    const std::string path = WriteSyntheticFile(state.range(0));
    int64_t records = 0;
    for (auto _ : state) {
        fwl::UnitConverter converter;
        brisko::Preferences preferences;
        if (!brisko::LoadConversionData(path, converter, preferences)) {
            state.SkipWithError("the synthetic file did not load");
            break;
        }
        records = converter.Item(1)->Count();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["ns_per_record"] =
        benchmark::Counter(static_cast<double>(records) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The process's peak so far; the runs go from small to large, so each
    // figure is that of the largest file loaded up to then.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["bytes_per_record"] =
        records > 0 ? static_cast<double>(usage.ru_maxrss) * 1024.0 / static_cast<double>(records) : 0.0;
}
BENCHMARK(BM_LoadSyntheticCategory)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
