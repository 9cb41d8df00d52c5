#include "bench/ui/qt_bench_main.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>

#include "ui/platform/message_box.h"

namespace brisko::bench {
namespace {

// Function-local, so that registrations from other files' static
// initialisers find it made whatever the order of initialisation.
SharedSetUp& RegisteredSetUp() {
    static SharedSetUp setUp;
    return setUp;
}

QString& Home() {
    static QString home;
    return home;
}

} // namespace

QString HomeFolder() { return Home(); }

bool SetUpOnce(SharedSetUp setUp) {
    RegisteredSetUp() = std::move(setUp);
    return true;
}

} // namespace brisko::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    brisko::bench::Home() = home.path();
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    // Qt takes its own options (-platform, ...) out of the command line
    // before Google Benchmark reads the rest.
    QApplication application(argc, argv);
    brisko::ui::SetMessagePresenter(
        [](QWidget*, const brisko::ui::MessageRequest&) { return brisko::ui::MessageAnswer::Ok; });

    std::shared_ptr<void> shared;
    if (const brisko::bench::SharedSetUp& setUp = brisko::bench::RegisteredSetUp())
        shared = setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
