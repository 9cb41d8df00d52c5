// LoadConversionData: the data file, line by line, into the converter.

#include "app/conversion_data.h"

#include "app/path_functions.h"
#include "app/text_encoding.h"
#include "app/text_stream.h"

#include <fwl/number_text.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace brisko {
namespace {

constexpr std::string_view kVersionPrefix = "Version=";

// The data file's number form: period as decimal point, no grouping.
const fwl::RegionalNumberSettings kDataFileNumbers{".", ""};

std::optional<double> DataNumber(std::string_view field) {
    return fwl::ParseNumericText(field, kDataFileNumbers);
}

std::vector<std::string_view> SplitAtCommas(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

// Unit names are listed joined with ";" (SupportedUnits), so a name holding
// one could never be picked; a category name holding one is refused alike.
bool HoldsListSeparator(std::string_view name) { return name.find(';') != std::string_view::npos; }

// A file too big for the memory at hand counts as unusable: everything it
// brought is dropped, which also gives the memory back for the rest of the
// run.
void DiscardLoaded(fwl::UnitConverter& objConverter, Preferences& objPreferences,
                   const std::string& strVersionBefore) {
    objConverter = fwl::UnitConverter();
    objPreferences.SetDataVersion(strVersionBefore);
}

// A data file that is not well-formed UTF-8 was written in the 8-bit code
// page, and is read as such throughout: every name then reaches the converter,
// and from it the windows, in the one form (UTF-8) that the windows hand back
// when the user picks it. Deciding per line would let one file hold the same
// name in two forms.
bool IsUtf8File(const std::vector<std::string>& lines) {
    return std::ranges::all_of(lines, [](const std::string& line) { return IsValidUtf8(line); });
}

// A line as UTF-8 text: without the byte-order mark that some editors put at
// the start of a file (it would otherwise join the version line or the first
// category's name), and transcoded when the file is in the 8-bit code page.
std::string LineText(std::string strLine, bool blnFirstLine, bool blnUtf8File) {
    if (blnFirstLine && std::string_view(strLine).starts_with(kUtf8ByteOrderMark))
        strLine.erase(0, kUtf8ByteOrderMark.size());
    return blnUtf8File ? strLine : Latin1ToUtf8(strLine);
}

} // namespace

bool LoadConversionData(const std::string& strFile, fwl::UnitConverter& objConverter,
                        Preferences& objPreferences) {
    if (!FileExists(strFile))
        return false;
    const std::string strVersionBefore = objPreferences.DataVersion();
    try {
        // Read whole first: whether the file is UTF-8 is decided from all of
        // its lines before any is processed.
        std::optional<std::vector<std::string>> read =
            ReadBoundedLines(strFile, kMaxDataFileBytes, kMaxDataLineBytes);
        if (!read)
            return false;
        std::vector<std::string>& lines = *read;
        const bool blnUtf8File = IsUtf8File(lines);
        bool blnResult = false;
        bool blnFirstLine = true;
        for (std::string& strRawLine : lines) {
            const std::string strLine =
                LineText(std::move(strRawLine), std::exchange(blnFirstLine, false), blnUtf8File);
            if (std::string_view(strLine).substr(0, kVersionPrefix.size()) == kVersionPrefix) {
                objPreferences.SetDataVersion(strLine.substr(kVersionPrefix.size()));
                continue;
            }

            const auto fields = SplitAtCommas(strLine);
            if (fields.size() < 4)
                continue;
            const double dblFactor = DataNumber(fields[3]).value_or(0.0);
            double dblOffset = 0.0;
            bool blnOffsetFirst = false;
            if (fields.size() >= 6) {
                dblOffset = DataNumber(fields[4]).value_or(0.0);
                blnOffsetFirst = DataNumber(fields[5]).value_or(0.0) != 0.0;
            }
            if (fields[0].empty() || fields[1].empty() || fields[2].empty() || !(dblFactor > 0.0))
                continue;
            if (HoldsListSeparator(fields[0]) || HoldsListSeparator(fields[1]) ||
                HoldsListSeparator(fields[2]))
                continue;

            objConverter.Add(std::string(fields[1]), std::string(fields[2]), std::string(fields[0]),
                             dblFactor, dblOffset, blnOffsetFirst);
            blnResult = true;
        }
        return blnResult;
    } catch (const FileError&) {
        // A file that exists but cannot be opened or read gets the same
        // warning as a missing one; what was added before stays.
        return false;
    } catch (const std::bad_alloc&) {
        DiscardLoaded(objConverter, objPreferences, strVersionBefore);
        return false;
    } catch (const std::length_error&) {
        DiscardLoaded(objConverter, objPreferences, strVersionBefore);
        return false;
    }
}

} // namespace brisko
