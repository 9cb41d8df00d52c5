// Start-up of the program, from the first step of Main to the main window
// loaded (hidden) on Qt's offscreen platform: with the shipped data file and
// with a data file of 1000 units in one category. Each benchmark also reports
// the process's peak resident memory so far ("peak_rss_MiB"); run one
// benchmark per process (--benchmark_filter) to read each peak on its own.
//
// Settings are read from and written to a throwaway folder, never the user's.

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>

#include "bench/ui/qt_bench_main.h"
#include "ui/main/frm_main.h"
#include "ui/start/sub_main.h"

namespace {

std::string g_largeDataFile;

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

void RunStartUp(benchmark::State& state, const std::string& dataFile) {
    for (auto _ : state) {
        brisko::ui::StartUp(dataFile);
        benchmark::DoNotOptimize(brisko::ui::MainWindow()->IsLoaded());
        state.PauseTiming();
        brisko::ui::ReleaseMain();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}

void BM_StartUpShippedData(benchmark::State& state) { RunStartUp(state, brisko::ui::DataFilePath()); }
BENCHMARK(BM_StartUpShippedData)->Unit(benchmark::kMillisecond);

void BM_StartUp1000Units(benchmark::State& state) { RunStartUp(state, g_largeDataFile); }
BENCHMARK(BM_StartUp1000Units)->Unit(benchmark::kMillisecond)->Iterations(2);

// The large data file, written into the throwaway home folder.
const bool g_largeDataFileWritten = brisko::bench::SetUpOnce([]() -> std::shared_ptr<void> {
    g_largeDataFile = (brisko::bench::HomeFolder() + QStringLiteral("/BriskoData.txt")).toStdString();
    std::ofstream file(g_largeDataFile, std::ios::binary);
    file << "Version=bench\r\n";
    for (int i = 1; i < 1000; ++i)
        file << "Star,unit " << i << ",unit 0," << 1.0 + i / 7.0 << "\r\n";
    return nullptr;
});

} // namespace
