// Loading a category and the per-call costs of converting and formatting.
//
// LoadStarCategory adds N units each against one common unit, which stores
// N·(N−1) records; "ns_per_record" must stay flat as N grows.
// "bytes_per_record" is the process's peak resident memory divided by the
// records of the largest category loaded so far (the runs go from small to
// large); for 1000 units it must stay at or below 80.

#include <fwl/unit_converter.h>

#include <benchmark/benchmark.h>

#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

std::vector<std::string> UnitNames(int count) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        names.push_back("unit number " + std::to_string(i));
    return names;
}

void LoadStar(fwl::UnitConverter& converter, const std::vector<std::string>& names) {
    for (std::size_t i = 1; i < names.size(); ++i)
        converter.Add(names[i], names[0], "Star", 1.0 + static_cast<double>(i) / 7.0);
}

void BM_LoadStarCategory(benchmark::State& state) {
    const auto names = UnitNames(static_cast<int>(state.range(0)));
    std::int64_t records = 0;
    for (auto _ : state) {
        fwl::UnitConverter converter;
        LoadStar(converter, names);
        records = converter.Item(1)->Count();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["ns_per_record"] =
        benchmark::Counter(static_cast<double>(records) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    state.counters["peak_rss_MiB"] = peakBytes / (1024.0 * 1024.0);
    state.counters["bytes_per_record"] = records > 0 ? peakBytes / static_cast<double>(records) : 0.0;
}
BENCHMARK(BM_LoadStarCategory)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

class Loaded : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        fwl::SetRegionalNumberSettings({".", ","});
        LoadStar(converter, UnitNames(300));
        converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);
    }
    fwl::UnitConverter converter;
};

BENCHMARK_F(Loaded, ConvertValue)(benchmark::State& state) {
    double value = 12.5;
    for (auto _ : state) {
        value = converter.ConvertValue(value, "unit number 17", "unit number 230", "star");
        benchmark::DoNotOptimize(value);
        value = 12.5;
    }
}

BENCHMARK_F(Loaded, FormatValueFixed)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fwl::UnitConverter::FormatValue(1234.5678, 3, 6, 4));
}

BENCHMARK_F(Loaded, FormatValueScientific)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fwl::UnitConverter::FormatValue(0.000012345678, 3, 6, 4));
}

BENCHMARK_F(Loaded, ConvertDesc)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.ConvertDesc("Celsius", "Fahrenheit", "Temperature", 5, 3, 6, 4));
}

} // namespace
