#pragma once

// The one main() of the Qt benchmarks (qt_bench_main.cpp): Qt's
// offscreen platform unless another is asked for, HOME and XDG_CONFIG_HOME
// in a throwaway folder so that settings are never the user's, a
// QApplication, every message box answered with OK, then Google Benchmark
// with what is left of the command line.

#include <QString>

#include <functional>
#include <memory>

namespace brisko::bench {

// The throwaway home folder; set once main() has made it.
QString HomeFolder();

// What a program's benchmarks share, made once the application exists and
// before the first benchmark runs, and released after the last one, before
// the application goes. At most one per program, registered at namespace
// scope:
//   const bool g_registered = brisko::bench::SetUpOnce([] { ... return shared; });
using SharedSetUp = std::function<std::shared_ptr<void>()>;
bool SetUpOnce(SharedSetUp setUp);

} // namespace brisko::bench
