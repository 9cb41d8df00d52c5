// Finding a file by the name Qt shows for it, in folders of 1,000 to 100,000
// entries (the most that is searched) with Qt's own file-name decoder: the
// time the file dialog spends when Open is pressed, and on each key typed
// while the name holds U+FFFD. The last entry is the one looked for, and none
// other is shown alike, so every entry is read and decoded.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "app/shown_file_name.h"
#include "ui/platform/local_text.h"

namespace {

struct Folder {
    explicit Folder(int entries) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brisko-shown-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        path = pattern;
        for (int i = 0; i < entries - 1; ++i) {
            // Half the names are not UTF-8, so that the decoder meets both.
            const std::string name = (i % 2 == 0 ? "list " : "liste \xE9t\xE9 ") + std::to_string(i) + ".bsk";
            const int fd = ::open((path + "/" + name).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0)
                ::close(fd);
        }
        std::ofstream(path + "/caf\xE9.bsk") << "x";
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string path;
};

void FindByShownName(benchmark::State& state) {
    const Folder folder(static_cast<int>(state.range(0)));
    const std::string shown = folder.path + "/caf\xEF\xBF\xBD.bsk";
    for (auto _ : state) {
        const brisko::ShownPath found = brisko::FindPathByShownName(shown, brisko::ui::ShownFileName);
        if (found.match != brisko::ShownNameMatch::Found)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FindByShownName)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
