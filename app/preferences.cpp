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

// First-start widths of the six visible results-list columns, in twips: the
// ColWidths default, also the width of a column the stored list lacks.
// The unit columns are wide enough for the names of common conversions
// (Fahrenheit, kilogram) with their symbols in the list's font.
constexpr char kDefaultColWidthsText[] = "480;1320;840;1800;960;1800";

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

// The rules by which a stored text becomes a member's value and goes back.

// Kept as it is.
struct AsText {
    static void Read(const std::string& text, std::string& value) { value = text; }
    static std::string Write(const std::string& value) { return value; }
};

// WholeNumber of the member's type; written in decimal.
struct AsWholeNumber {
    template <typename T> static void Read(const std::string& text, T& value) {
        value = WholeNumber<T>(text);
    }
    template <typename T> static std::string Write(T value) {
        return std::to_string(static_cast<long long>(value));
    }
};

// The texts between semicolons, each kept as it is, so that entries the
// program does not use or would write differently go back unchanged.
struct AsSemicolonList {
    static void Read(const std::string& text, std::vector<std::string>& value) {
        value = SplitAtSemicolons(text);
    }
    static std::string Write(const std::vector<std::string>& value) { return JoinWithSemicolons(value); }
};

uint8_t AtLeastTwo(uint8_t bytValue) { return bytValue < 2 ? uint8_t{2} : bytValue; }

fwl::Registry ApplicationRegistry() {
    fwl::Registry objRegistry;
    objRegistry.SetCompanyName(kAppCompanyName);
    objRegistry.SetConfigName(kAppTitle);
    return objRegistry;
}

} // namespace

struct Preferences::StoredValue {
    const char* name;
    const char* defaultText;
    void (*read)(Preferences&, const std::string&);
    std::string (*write)(const Preferences&);

    static constexpr int kWholeMember = -1;

    // A value held in Member (in its element Index for one of the
    // recent-file places), read and written by Rule.
    template <typename Rule, auto Member, int Index = kWholeMember>
    static constexpr StoredValue Make(const char* name, const char* defaultText) {
        return {name, defaultText,
                [](Preferences& preferences, const std::string& text) {
                    Rule::Read(text, Held<Member, Index>(preferences));
                },
                [](const Preferences& preferences) {
                    return Rule::Write(Held<Member, Index>(preferences));
                }};
    }

    template <auto Member, int Index> static auto& Held(auto& preferences) {
        if constexpr (Index == kWholeMember)
            return preferences.*Member;
        else
            return (preferences.*Member)[Index];
    }
};

std::span<const Preferences::StoredValue> Preferences::StoredValues() {
    using V = StoredValue;
    using P = Preferences;
    // In the order of the writes.
    static constexpr StoredValue kValues[] = {
        V::Make<AsText, &P::m_mru, 0>("MRU1", ""),
        V::Make<AsText, &P::m_mru, 1>("MRU2", ""),
        V::Make<AsText, &P::m_mru, 2>("MRU3", ""),
        V::Make<AsText, &P::m_mru, 3>("MRU4", ""),
        V::Make<AsWholeNumber, &P::m_windowState>("WindowState", ""),
        V::Make<AsWholeNumber, &P::m_windowHeight>("WindowHeight", "6510"),
        V::Make<AsWholeNumber, &P::m_windowWidth>("WindowWidth", "10290"),
        V::Make<AsWholeNumber, &P::m_horizSizeBarLeft>("HorizSizeBarLeft", "4395"),
        V::Make<AsText, &P::m_defaultDirectory>("DefaultDirectory", ""),
        V::Make<AsSemicolonList, &P::m_colWidths>("ColWidths", kDefaultColWidthsText),
        V::Make<AsText, &P::m_lastCategory>("LastCategory", ""),
        V::Make<AsText, &P::m_lastFromUnit>("LastFromUnit", ""),
        // The to-unit's name in the settings has always been LastFromTo.
        V::Make<AsText, &P::m_lastToUnit>("LastFromTo", ""),
        V::Make<AsWholeNumber, &P::m_useSciBig>("UseSciBig", "6"),
        V::Make<AsWholeNumber, &P::m_useSciSmall>("UseSciSmall", "4"),
        V::Make<AsWholeNumber, &P::m_decPlacesValue>("DecPlacesValue", "3"),
        V::Make<AsWholeNumber, &P::m_decPlacesResult>("DecPlacesResult", "3"),
        V::Make<AsWholeNumber, &P::m_decPlacesFactor>("DecPlacesFactor", "5"),
        V::Make<AsWholeNumber, &P::m_decPlacesOffset>("DecPlacesOffset", "3"),
        V::Make<AsWholeNumber, &P::m_exportFileType>("ExportFileType", "0"),
    };
    return kValues;
}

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
    for (const StoredValue& value : StoredValues())
        value.read(*this, objRegistry.GetKey(kSection, value.name, value.defaultText));

    const fwl::SettingsReadReport report = fwl::LastSettingsRead();
    m_settingsSkipped = report.blnSkippedLines;
    m_settingsCopyPath = report.strCopyPath;
}

std::vector<std::pair<std::string, std::string>> Preferences::ValuesToStore() const {
    std::vector<std::pair<std::string, std::string>> values;
    values.reserve(StoredValues().size());
    for (const StoredValue& value : StoredValues())
        values.emplace_back(value.name, value.write(*this));
    return values;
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
