// Reads the installed data file and a list file with the program's own
// loader and reader, linked against the installed FWL libraries, and
// converts every row of the list again. Exits 0 when the libraries come from
// /usr/lib, the data loads, the list reads as written and every row's result
// is what the converter gives.
// Usage: installed_data_check <data file> <list file> <rows expected>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <fwl/unit_converter.h>

#include "app/conversion_data.h"
#include "app/list_file.h"
#include "app/preferences.h"

namespace {

int g_failures = 0;

void Fail(const std::string& message) {
    std::fprintf(stderr, "FAIL: %s\n", message.c_str());
    ++g_failures;
}

// The path each FWL library was loaded from, as the loader mapped it.
std::string LoadedFrom(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find("/" + library) != std::string::npos)
            return line.substr(slash);
    }
    return {};
}

// Why the list did not read. The program's words for it belong to its
// windows; the system's error, or the kind of file refused, says enough here.
std::string Reason(const brisko::FileProblem& problem) {
    if (problem.kind == brisko::FileProblemKind::System)
        return std::strerror(problem.error);
    return "file problem kind " + std::to_string(static_cast<int>(problem.kind));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("Usage: installed_data_check <data file> <list file> <rows expected>\n", stderr);
        return 2;
    }
    for (const char* library : {"libFWLUnitConverter.so.1", "libFWLRegistry.so.1"}) {
        const std::string path = LoadedFrom(library);
        std::printf("%s from %s\n", library, path.c_str());
        if (path.rfind("/usr/lib/", 0) != 0)
            Fail(std::string(library) + " is not the installed one: " + path);
    }

    fwl::UnitConverter converter;
    brisko::Preferences preferences;
    if (!brisko::LoadConversionData(argv[1], converter, preferences))
        Fail(std::string("the data file did not load: ") + argv[1]);
    std::printf("data version %s, %d categories\n", preferences.DataVersion().c_str(), converter.Count());
    if (preferences.DataVersion().empty())
        Fail("the data file names no version");

    const brisko::ListReadResult list = brisko::ReadListFile(argv[2]);
    if (!list.blnOk)
        Fail(std::string("the list file did not read: ") + argv[2] + ": " + Reason(list.problem));
    if (list.rows.size() != std::stoul(argv[3]) || list.ReadInPart())
        Fail("the list file read " + std::to_string(list.rows.size()) + " rows, not " + argv[3]);
    for (const brisko::ListRow& row : list.rows) {
        const double value = std::stod(row[brisko::ValueField]);
        const double expected = std::stod(row[brisko::ResultField]);
        const double result = converter.ConvertValue(value, row[brisko::UnitFromField],
                                                     row[brisko::UnitToField], row[brisko::CategoryField]);
        std::printf("%s: %s %s = %.10g %s\n", row[brisko::NumberField].c_str(),
                    row[brisko::ValueField].c_str(), row[brisko::UnitFromField].c_str(), result,
                    row[brisko::UnitToField].c_str());
        if (std::fabs(result - expected) > 1e-9 * std::fmax(1.0, std::fabs(expected)))
            Fail("row " + row[brisko::NumberField] + " converts to " + std::to_string(result) +
                 ", the file says " + row[brisko::ResultField]);
    }
    return g_failures == 0 ? 0 : 1;
}
