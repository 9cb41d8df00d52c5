// Preferences: reading, holding and writing the user's settings.

#include "app/preferences.h"

#include "app/app_info.h"
#include "app/path_functions.h"

#include <fwl/number_text.h>
#include <fwl/registry.h>

#include <cmath>
#include <limits>
#include <string_view>

namespace brisko {
namespace {

constexpr char kSection[] = "Preferences";

// First-start widths of the six visible results-list columns, in twips.
constexpr char kDefaultColWidthsText[] = "480;1320;840;600;960;600";

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// Rounds to a whole number, halves to the even neighbour (the default
// floating-point rounding mode, which nothing in the program changes).
double RoundHalfToEven(double value) { return std::nearbyint(value); }

// A stored number: the leading number of the text, rounded half to even.
// Stored texts come from outside the program (an older version, a person
// editing the hive), so a value beyond the type is held at its nearest end
// rather than trusted to fit.
template <typename T> T WholeNumber(std::string_view text) {
    const double value = fwl::LeadingNumber(text);
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfToEven(value);
    constexpr T lowest = std::numeric_limits<T>::min();
    constexpr T highest = std::numeric_limits<T>::max();
    if (rounded <= static_cast<double>(lowest))
        return lowest;
    if (rounded >= static_cast<double>(highest))
        return highest;
    return static_cast<T>(rounded);
}

std::vector<std::string> SplitAtSemicolons(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(';', start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string DefaultColWidthText(std::size_t index) {
    static const std::vector<std::string> widths = SplitAtSemicolons(kDefaultColWidthsText);
    return index < widths.size() ? widths[index] : "0";
}

std::string JoinWithSemicolons(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += ';';
        text += parts[i];
    }
    return text;
}

uint8_t AtLeastTwo(uint8_t bytValue) { return bytValue < 2 ? uint8_t{2} : bytValue; }

fwl::Registry ApplicationRegistry() {
    fwl::Registry objRegistry;
    objRegistry.SetCompanyName(kAppCompanyName);
    objRegistry.SetConfigName(kAppTitle);
    return objRegistry;
}

} // namespace

int32_t Preferences::ColWidth(uint8_t bytIndex) const {
    return WholeNumber<int32_t>(bytIndex < m_colWidths.size() ? m_colWidths[bytIndex]
                                                              : DefaultColWidthText(bytIndex));
}

void Preferences::SetColWidth(uint8_t bytIndex, int32_t lngNewValue) {
    while (m_colWidths.size() <= bytIndex)
        m_colWidths.push_back(DefaultColWidthText(m_colWidths.size()));
    m_colWidths[bytIndex] = std::to_string(lngNewValue);
}

void Preferences::SetDecPlacesFactor(uint8_t bytNewValue) { m_decPlacesFactor = AtLeastTwo(bytNewValue); }
void Preferences::SetDecPlacesOffset(uint8_t bytNewValue) { m_decPlacesOffset = AtLeastTwo(bytNewValue); }
void Preferences::SetDecPlacesResult(uint8_t bytNewValue) { m_decPlacesResult = AtLeastTwo(bytNewValue); }
void Preferences::SetDecPlacesValue(uint8_t bytNewValue) { m_decPlacesValue = AtLeastTwo(bytNewValue); }
void Preferences::SetUseSciBig(uint8_t bytNewValue) { m_useSciBig = AtLeastTwo(bytNewValue); }
void Preferences::SetUseSciSmall(uint8_t bytNewValue) { m_useSciSmall = AtLeastTwo(bytNewValue); }

void Preferences::ReadApplicationPreferences() {
    fwl::Registry objRegistry = ApplicationRegistry();
    auto read = [&objRegistry](const char* strName, const char* strDefault) {
        return objRegistry.GetKey(kSection, strName, strDefault);
    };

    for (std::size_t i = 0; i < m_mru.size(); ++i)
        m_mru[i] = read(("MRU" + std::to_string(i + 1)).c_str(), "");
    m_windowState = WholeNumber<int16_t>(read("WindowState", ""));
    m_windowHeight = WholeNumber<int32_t>(read("WindowHeight", "6510"));
    m_windowWidth = WholeNumber<int32_t>(read("WindowWidth", "10290"));
    m_defaultDirectory = read("DefaultDirectory", "");
    m_colWidths = SplitAtSemicolons(read("ColWidths", kDefaultColWidthsText));
    m_horizSizeBarLeft = WholeNumber<int32_t>(read("HorizSizeBarLeft", "4395"));
    m_lastCategory = read("LastCategory", "");
    m_lastFromUnit = read("LastFromUnit", "");
    m_lastToUnit = read("LastFromTo", "");
    m_useSciBig = WholeNumber<uint8_t>(read("UseSciBig", "6"));
    m_useSciSmall = WholeNumber<uint8_t>(read("UseSciSmall", "4"));
    m_decPlacesValue = WholeNumber<uint8_t>(read("DecPlacesValue", "3"));
    m_decPlacesResult = WholeNumber<uint8_t>(read("DecPlacesResult", "3"));
    m_decPlacesFactor = WholeNumber<uint8_t>(read("DecPlacesFactor", "5"));
    m_decPlacesOffset = WholeNumber<uint8_t>(read("DecPlacesOffset", "3"));

    const fwl::SettingsReadReport report = fwl::LastSettingsRead();
    m_settingsSkipped = report.blnSkippedLines;
    m_settingsCopyPath = report.strCopyPath;
}

std::vector<std::pair<std::string, std::string>> Preferences::ValuesToStore() const {
    auto number = [](auto value) {
        return std::to_string(static_cast<long long>(value));
    };
    return {
        {"MRU1", m_mru[0]},
        {"MRU2", m_mru[1]},
        {"MRU3", m_mru[2]},
        {"MRU4", m_mru[3]},
        {"WindowState", number(m_windowState)},
        {"WindowHeight", number(m_windowHeight)},
        {"WindowWidth", number(m_windowWidth)},
        {"HorizSizeBarLeft", number(m_horizSizeBarLeft)},
        {"DefaultDirectory", m_defaultDirectory},
        {"ColWidths", JoinWithSemicolons(m_colWidths)},
        {"LastCategory", m_lastCategory},
        {"LastFromUnit", m_lastFromUnit},
        {"LastFromTo", m_lastToUnit},
        {"UseSciBig", number(m_useSciBig)},
        {"UseSciSmall", number(m_useSciSmall)},
        {"DecPlacesValue", number(m_decPlacesValue)},
        {"DecPlacesResult", number(m_decPlacesResult)},
        {"DecPlacesFactor", number(m_decPlacesFactor)},
        {"DecPlacesOffset", number(m_decPlacesOffset)},
    };
}

void Preferences::UpdateApplicationPreferences() const {
    fwl::Registry objRegistry = ApplicationRegistry();
    for (const auto& [strName, strText] : ValuesToStore()) {
        // SaveKey reads a value of exactly "NA" as "write the previous value
        // again". Setting KeyValue first and passing that marker writes every
        // text as it is, a unit or category called "NA" included.
        objRegistry.SetKeyValue(strText);
        objRegistry.SaveKey("NA", kSection, strName);
    }
}

void Preferences::SetDataFile(const std::string& strNewValue) {
    m_dataFile = strNewValue;
    if (!strNewValue.empty())
        AddRecentFile(strNewValue);
}

void Preferences::AddRecentFile(const std::string& strPath) {
    std::vector<std::string> kept;
    for (const auto& entry : m_mru) {
        if (!entry.empty() && entry != strPath)
            kept.push_back(entry);
    }
    m_mru[0] = strPath;
    for (std::size_t i = 1; i < m_mru.size(); ++i)
        m_mru[i] = i - 1 < kept.size() ? kept[i - 1] : std::string();
}

std::string Preferences::DataVersion() const { return m_dataVersion.empty() ? "(unknown)" : m_dataVersion; }

std::string Preferences::DefaultDirectory() const {
    if (!m_defaultDirectory.empty())
        return m_defaultDirectory;
    if (!m_dataFile.empty()) {
        const auto slash = m_dataFile.find_last_of('/');
        return slash == std::string::npos ? std::string() : m_dataFile.substr(0, slash + 1);
    }
    return DocumentsFolder();
}

const std::string& Preferences::MRU(uint8_t bytIndex) const {
    if (bytIndex < 1 || bytIndex > m_mru.size())
        return EmptyText();
    return m_mru[bytIndex - 1u];
}

} // namespace brisko
