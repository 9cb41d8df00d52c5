// Fuzzes the conversion data file loader with any bytes as the file. Besides
// not crashing, the converter it fills must keep its own rules: every stored
// record is found under its units and converts as the record says, every
// listed unit is supported and listed once, no listed name holds the list
// separator, and the loader's result matches what it handed over.
//
// Inputs are capped at kMaxInput bytes: a file of n units in one category
// derives about n² records, so the cap bounds each run's time and memory.

#include "app/conversion_data.h"
#include "app/preferences.h"

#include <fwl/number_text.h>
#include <fwl/unit_converter.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxInput = 4096;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "data_file_fuzzer: %s\n", what);
    std::abort();
}

std::string g_dataFile;

// The converted value, or nothing when the result overflows.
template <typename Conversion> std::optional<double> Converted(Conversion conversion) {
    try {
        return conversion();
    } catch (const fwl::OverflowError&) {
        return std::nullopt;
    }
}

void CheckSet(const fwl::UnitConversions& set) {
    std::set<std::string> fromUnits;
    for (const auto& record : set) {
        if (!set.Exists(record->Unit1(), record->Unit2()))
            Fail("a stored record is not found under its units");
        if (!set.IsUnitSupported(record->Unit1()))
            Fail("a record's first unit is not supported");
        if (record->Unit1().find(';') != std::string::npos || record->Unit2().find(';') != std::string::npos)
            Fail("a unit name holds the list separator");
        fromUnits.insert(record->Unit1());
        // Keys are unique ignoring case, so the set converts this pair with
        // this very record.
        const auto viaRecord = Converted([&] { return record->Convert(3.0); });
        const auto viaSet =
            Converted([&] { return set.ConvertValue(3.0, record->Unit1(), record->Unit2()); });
        if (viaRecord != viaSet)
            Fail("the set converts a pair with another record than the one stored for it");
    }
    std::set<std::string> listed;
    const std::string units = set.SupportedUnits();
    for (std::size_t start = 0; !units.empty();) {
        const std::size_t end = units.find(';', start);
        if (!listed.insert(units.substr(start, end - start)).second)
            Fail("a unit is listed twice");
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (listed != fromUnits)
        Fail("the unit list differs from the records' first units");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/tmp/brisko-data-fuzz-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        Fail("no scratch folder");
    g_dataFile = std::string(folder) + "/BriskoData.txt";
    static std::string scratch = folder;
    std::atexit([] {
        std::remove(g_dataFile.c_str());
        ::rmdir(scratch.c_str());
    });
    fwl::SetRegionalNumberSettings({".", ","});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput)
        return 0;
    {
        std::ofstream file(g_dataFile, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file)
            Fail("cannot write the data file");
    }
    fwl::UnitConverter converter;
    brisko::Preferences preferences;
    const bool loaded = brisko::LoadConversionData(g_dataFile, converter, preferences);
    // A category exists only once a record was handed over for it.
    if (loaded != (converter.Count() > 0))
        Fail("the result does not match what was handed over");
    std::set<std::string> categories;
    for (const auto& set : converter) {
        if (set->Category().empty() || set->Category().find(';') != std::string::npos)
            Fail("a category name is empty or holds the list separator");
        if (!converter.Exists(set->Category()) || converter.Item(set->Category()) != set)
            Fail("a category is not found under its name");
        CheckSet(*set);
    }
    return 0;
}
