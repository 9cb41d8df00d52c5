// Saving and reopening a full list (32767 rows) against the least any reader
// must do with the same file: read its bytes and split them into lines and
// fields (kept as strings, and, as the floor, as views into the bytes). The
// save includes the flush to the disk that makes it safe, so the figures
// depend on the file system of the temporary folder (TMPDIR).
//
// One-line files of 16 to 128 MB show that a long line costs time in
// proportion to its length: through the line reader alone (as the text
// stream reads, the whole line kept) and through the list-file reader (which
// keeps only the line's first bytes). The time per MB should not grow with
// the size.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/line_reader.h"
#include "app/list_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using brisko::ListRow;

std::string Decimals(double number, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, number);
    return text;
}

std::vector<ListRow> FullList() {
    std::vector<ListRow> rows;
    for (int i = 1; i <= brisko::kMaxListRows; ++i)
        rows.push_back({std::to_string(i), "Temperature", Decimals(i * 1.25, 2), "Celsius",
                        Decimals(i * 2.25 + 32, 4), "Fahrenheit"});
    return rows;
}

// A folder of its own in TMPDIR, removed at the end.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brisko-list-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string path;
};

struct Fixture {
    ScratchFolder dir;
    std::string file = dir.path + "/full.bsk";
    std::vector<ListRow> rows = FullList();
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_SaveAndReopenFullList(benchmark::State& state) {
    Fixture& fixture = Shared();
    for (auto _ : state) {
        if (!brisko::WriteListFile(fixture.file, fixture.rows).blnOk)
            state.SkipWithError("save failed");
        const auto read = brisko::ReadListFile(fixture.file);
        if (read.rows.size() != fixture.rows.size())
            state.SkipWithError("reopen failed");
        benchmark::DoNotOptimize(read.rows.data());
    }
}
BENCHMARK(BM_SaveAndReopenFullList)->Unit(benchmark::kMillisecond);

// The two halves on their own.
void BM_SaveFullList(benchmark::State& state) {
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(brisko::WriteListFile(fixture.file, fixture.rows).blnOk);
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMillisecond);

void BM_ReopenFullList(benchmark::State& state) {
    Fixture& fixture = Shared();
    brisko::WriteListFile(fixture.file, fixture.rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(brisko::ReadListFile(fixture.file).rows.data());
}
BENCHMARK(BM_ReopenFullList)->Unit(benchmark::kMillisecond);

void BM_FormatFullList(benchmark::State& state) {
    Fixture& fixture = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(brisko::FormatListFile(fixture.rows).data());
}
BENCHMARK(BM_FormatFullList)->Unit(benchmark::kMillisecond);

// Reads the whole file and splits it into lines and six fields, each field
// held as a Field (a copy, or a view into the bytes read).
template <typename Field> void ReadAndSplit(benchmark::State& state) {
    Fixture& fixture = Shared();
    brisko::WriteListFile(fixture.file, fixture.rows);
    for (auto _ : state) {
        std::ifstream in(fixture.file, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::vector<std::array<Field, 6>> rows;
        std::string_view rest(bytes);
        while (!rest.empty()) {
            const auto end = rest.find("\r\n");
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
            std::array<Field, 6> fields;
            for (auto& field : fields) {
                const auto semicolon = line.find(';');
                field = Field(line.substr(0, semicolon));
                line.remove_prefix(semicolon == std::string_view::npos ? line.size() : semicolon + 1);
            }
            rows.push_back(std::move(fields));
        }
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_ReadAndSplitBytes(benchmark::State& state) { ReadAndSplit<std::string>(state); }
BENCHMARK(BM_ReadAndSplitBytes)->Unit(benchmark::kMillisecond);

// The floor: the fields stay views into the bytes read, nothing is copied.
void BM_ReadAndSplitBytesInPlace(benchmark::State& state) { ReadAndSplit<std::string_view>(state); }
BENCHMARK(BM_ReadAndSplitBytesInPlace)->Unit(benchmark::kMillisecond);

// A file of one line of megabytes MB, without a terminator, made once per size.
const std::string& OneLineFile(ScratchFolder& dir, std::int64_t megabytes) {
    static std::vector<std::pair<std::int64_t, std::string>> made;
    for (const auto& [size, file] : made)
        if (size == megabytes)
            return file;
    const std::string file = dir.path + "/line-" + std::to_string(megabytes) + ".bsk";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string block(1 << 20, 'x');
    for (std::int64_t i = 0; i < megabytes; ++i)
        out << block;
    return made.emplace_back(megabytes, file).second;
}

void SetBytesProcessed(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
}

void BM_LineReaderOneLongLine(benchmark::State& state) {
    const std::string& file = OneLineFile(Shared().dir, state.range(0));
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        brisko::LineReader lines(fd);
        const auto line = lines.Next();
        if (!line || line->size() != static_cast<std::size_t>(state.range(0) << 20))
            state.SkipWithError("the line was not read whole");
        ::close(fd);
    }
    SetBytesProcessed(state);
}
BENCHMARK(BM_LineReaderOneLongLine)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_ReadListFileOneLongLine(benchmark::State& state) {
    const std::string& file = OneLineFile(Shared().dir, state.range(0));
    for (auto _ : state) {
        const auto read = brisko::ReadListFile(file);
        if (!read.blnOk || read.intLinesCut != 1)
            state.SkipWithError("the line was not cut");
    }
    SetBytesProcessed(state);
}
BENCHMARK(BM_ReadListFileOneLongLine)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
