// The conversion data file that ships with the program: it loads, every line
// in it is a record the converter keeps, every pair of units in a category
// converts both ways, and well-known values come out right.

#include "app/conversion_data.h"

#include "app_test_support.h"

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace brisko {
namespace {

const std::string kShippedFile = std::string(BRISKO_SOURCE_DIR) + "/data/BriskoData.txt";

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

// The text in the last pair of brackets of a unit name, brackets inside it
// included: "conventional inch of water (inH2O)" gives "inH2O".
std::string Abbreviation(const std::string& unit) {
    if (unit.empty() || unit.back() != ')')
        return {};
    int depth = 0;
    for (std::size_t i = unit.size(); i-- > 0;) {
        if (unit[i] == ')')
            ++depth;
        else if (unit[i] == '(' && --depth == 0)
            return unit.substr(i + 1, unit.size() - i - 2);
    }
    return {};
}

// Well-formed UTF-8: lead bytes with the right number of continuation bytes,
// no overlong forms, surrogates or values beyond U+10FFFF.
bool IsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

double RelativeDifference(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-300); }

class ShippedDataTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(LoadConversionData(kShippedFile, m_converter, m_preferences)) << kShippedFile;
    }

    fwl::UnitConverter m_converter;
    Preferences m_preferences;
};

TEST_F(ShippedDataTest, HasAVersionAndEnoughCategoriesAndUnits) {
    EXPECT_NE(m_preferences.DataVersion(), "(unknown)");
    EXPECT_GE(m_converter.Count(), 30);
    std::size_t units = 0;
    for (const auto& set : m_converter)
        units += Split(set->SupportedUnits(), ';').size();
    EXPECT_GE(units, 600u);
}

// A line the loader skips without a word (a typing error in a factor, a
// missing field) would silently drop a unit.
TEST_F(ShippedDataTest, EveryLineIsAVersionOrAStoredRecord) {
    const std::string content = ReadFile(kShippedFile);
    int lineNumber = 0;
    for (std::string line : Split(content, '\n')) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.rfind("Version=", 0) == 0)
            continue;
        const auto fields = Split(line, ',');
        ASSERT_GE(fields.size(), 4u) << "line " << lineNumber << ": " << line;
        EXPECT_NE(fields.size(), 5u) << "line " << lineNumber << " loses its offset: " << line;
        ASSERT_TRUE(m_converter.Exists(fields[0])) << "line " << lineNumber << ": " << line;
        EXPECT_TRUE(m_converter.Item(fields[0])->Exists(fields[1], fields[2]))
            << "line " << lineNumber << ": " << line;
        EXPECT_EQ((fields[1] + fields[2]).find(';'), std::string::npos)
            << "line " << lineNumber << ": a unit name cannot hold the list separator";
    }
}

TEST_F(ShippedDataTest, EveryPairConvertsAndBack) {
    for (const auto& set : m_converter) {
        bool withOffset = false;
        for (const auto& record : *set)
            withOffset = withOffset || record->ConversionOffset() != 0.0;
        const double start = withOffset ? 123.456 : 1.0;
        const auto units = Split(set->SupportedUnits(), ';');
        for (const auto& from : units) {
            for (const auto& to : units) {
                if (from == to)
                    continue;
                SCOPED_TRACE(set->Category() + ": " + from + " -> " + to);
                double there = 0.0;
                double back = 0.0;
                ASSERT_NO_THROW(there = m_converter.ConvertValue(start, from, to, set->Category()));
                ASSERT_NO_THROW(back = m_converter.ConvertValue(there, to, from, set->Category()));
                EXPECT_TRUE(std::isfinite(there));
                EXPECT_LE(RelativeDifference(back, start), 1e-12) << there << " back to " << back;
            }
        }
    }
}

TEST_F(ShippedDataTest, WellKnownValues) {
    struct Row {
        const char* category;
        const char* from;
        const char* to;
        double value;
        double expected;
        double tolerance = 0; // 0: the result is exact to double rounding
    };
    const Row rows[] = {
        {"Length", "mile (mi)", "meter (m)", 1, 1609.344},
        {"Length", "inch (in)", "centimeter (cm)", 1, 2.54},
        {"Length", "foot (ft)", "inch (in)", 1, 12},
        {"Length", "nautical mile (NM)", "kilometer (km)", 1, 1.852},
        {"Length", "land league (lea)", "mile (mi)", 1, 3},
        {"Length", "angstrom (Å)", "nanometer (nm)", 10, 1},
        {"Temperature", "Celsius (°C)", "Fahrenheit (°F)", 100, 212},
        {"Temperature", "Celsius (°C)", "Fahrenheit (°F)", -40, -40},
        {"Temperature", "Fahrenheit (°F)", "Celsius (°C)", 32, 0},
        {"Temperature", "kelvin (K)", "Celsius (°C)", 0, -273.15},
        {"Temperature", "Fahrenheit (°F)", "Rankine (°R)", 0, 459.67},
        {"Temperature", "Celsius (°C)", "Rankine (°R)", 0, 491.67},
        {"Temperature", "Réaumur (°Ré)", "Celsius (°C)", 80, 100},
        {"Temperature", "Réaumur (°Ré)", "kelvin (K)", 0, 273.15},
        {"Temperature Interval", "Celsius (°C)", "Fahrenheit (°F)", 100, 180},
        {"Temperature Interval", "Rankine (°R)", "Fahrenheit (°F)", 1, 1},
        {"Temperature Interval", "Réaumur (°Ré)", "kelvin (K)", 4, 5},
        {"Volume", "US gallon (gal)", "liter (L)", 1, 3.785411784},
        {"Volume", "imperial gallon (imp gal)", "liter (L)", 1, 4.54609},
        {"Volume", "US liquid barrel (31.5 gal)", "US gallon (gal)", 1, 31.5},
        {"Volume", "US beer barrel (31 gal)", "US gallon (gal)", 1, 31},
        {"Volume", "imperial barrel (36 imp gal)", "imperial gallon (imp gal)", 1, 36},
        {"Volume", "imperial fluid ounce (imp fl oz)", "imperial minim (imp min)", 1, 480},
        {"Cooking", "US cup (cup)", "US tablespoon (tbsp)", 1, 16},
        {"Area", "acre (ac)", "square foot (ft²)", 1, 43560},
        {"Mass", "pound (lb)", "kilogram (kg)", 1, 0.45359237},
        {"Mass", "pound (lb)", "ounce (oz)", 1, 16},
        {"Mass", "apothecaries' pound (lb ap)", "apothecaries' ounce (oz ap)", 1, 12},
        {"Mass", "apothecaries' ounce (oz ap)", "grain (gr)", 1, 480},
        {"Mass", "kilotonne (kt)", "metric ton (t)", 1, 1000},
        {"Pressure", "standard atmosphere (atm)", "pascal (Pa)", 1, 101325},
        {"Pressure", "bar", "kilopascal (kPa)", 1, 100},
        {"Pressure", "kilobar (kbar)", "megapascal (MPa)", 1, 100},
        {"Pressure", "conventional centimeter of mercury (cmHg)", "conventional millimeter of mercury (mmHg)",
         1, 10},
        {"Pressure", "conventional inch of water (inH2O)", "pascal (Pa)", 1, 249.08891},
        {"Energy", "kilowatt-hour (kWh)", "megajoule (MJ)", 1, 3.6},
        {"Energy", "terawatt-hour (TWh)", "terajoule (TJ)", 1, 3600},
        {"Energy", "thermochemical calorie (cal_th)", "joule (J)", 1, 4.184},
        {"Energy", "15 °C calorie (cal_15)", "joule (J)", 1, 4.1858},
        {"Energy", "US therm (thm US)", "megajoule (MJ)", 1, 105.4804},
        {"Energy", "EC therm (thm EC)", "megajoule (MJ)", 1, 105.506},
        {"Energy", "barrel of oil equivalent (boe = 5.8 MMBtu_IT)", "million Btu (MMBtu)", 1, 5.8},
        {"Energy", "tonne of oil equivalent (toe)", "gigajoule (GJ)", 1, 41.868},
        {"Energy", "tonne of TNT (t TNT)", "gigajoule (GJ)", 1, 4.184},
        {"Power", "kilowatt (kW)", "watt (W)", 1, 1000},
        {"Power", "boiler horsepower (hpS)", "watt (W)", 1, 9809.5},
        {"Power", "mechanical horsepower (hp)", "foot-pound-force per second (ft lbf/s)", 1, 550},
        {"Power", "Btu per minute (Btu_IT/min)", "Btu per hour (Btu_IT/h)", 1, 60},
        {"Data Size", "kibibyte (KiB)", "byte (B)", 1, 1024},
        {"Data Size", "mebibyte (MiB)", "kibibyte (KiB)", 1, 1024},
        {"Data Size", "byte (B)", "bit", 1, 8},
        {"Time", "day (d)", "hour (h)", 1, 24},
        {"Time", "30-day month", "day (d)", 1, 30},
        {"Time", "year (Gregorian average)", "day (d)", 1, 365.2425},
        {"Time", "year (Gregorian average)", "month (Gregorian average)", 1, 12},
        {"Time", "millennium (Gregorian average)", "year (Gregorian average)", 1, 1000},
        {"Time", "tropical year", "day (d)", 1, 365.242190402},
        {"Time", "sidereal year", "day (d)", 1, 365.256363004},
        {"Speed", "kilometer per hour (km/h)", "meter per second (m/s)", 36, 10},
        {"Fuel Economy", "mile per US gallon (mpg US)", "kilometer per liter (km/L)", 30, 12.754, 0.0005},
        {"Fuel Economy", "mile per US gallon (mpg US)", "mile per imperial gallon (mpg imp)", 1, 1.20095,
         0.000005},
        {"Fuel Economy", "mile per liter (mi/L)", "kilometer per liter (km/L)", 1, 1.609344},
        {"Fuel Consumption", "US gallon per 100 miles (US gal/100 mi)", "liter per 100 kilometers (L/100 km)",
         1, 3.785411784 / 1.609344},
        {"Fuel Consumption", "imperial gallon per 100 miles (imp gal/100 mi)",
         "liter per 100 kilometers (L/100 km)", 1, 4.54609 / 1.609344},
        {"Angle", "revolution (rev)", "radian (rad)", 1, 2 * std::numbers::pi},
        {"Angle", "hour angle (h)", "degree (°)", 1, 15},
        {"Angle", "revolution (rev)", "hour angle (h)", 1, 24},
        {"Angle", "milliradian (mrad)", "microradian (µrad)", 1, 1000},
        {"Typography", "cicero (c)", "Didot point (dd)", 1, 12},
        {"Typography", "Didot point (dd)", "millimeter (mm)", 2660, 1000},
        {"Luminous Intensity", "kilocandela (kcd)", "millicandela (mcd)", 1, 1e6},
        {"Luminous Flux", "spherical candlepower (scp)", "lumen (lm)", 1, 4 * std::numbers::pi},
        {"Luminous Flux", "candela steradian (cd sr)", "millilumen (mlm)", 1, 1000},
        {"Ratio", "part per thousand", "part per trillion", 1, 1e9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.category) + ": " + row.from + " -> " + row.to);
        double result = 0.0;
        ASSERT_NO_THROW(result = m_converter.ConvertValue(row.value, row.from, row.to, row.category));
        const double tolerance =
            row.tolerance > 0 ? row.tolerance : 1e-12 * std::max(1.0, std::fabs(row.expected));
        EXPECT_NEAR(result, row.expected, tolerance);
    }
}

// The converter finds units by name with the letter case of A-Z ignored, so
// two names that differ only in case would be one unit to it; and a repeated
// abbreviation would leave a reader guessing which unit is meant.
TEST_F(ShippedDataTest, UnitNamesAndAbbreviationsAreDistinctInEachCategory) {
    // Brackets that describe rather than abbreviate, shared on purpose.
    const std::string kDescription = "Gregorian average";
    for (const auto& set : m_converter) {
        const auto units = Split(set->SupportedUnits(), ';');
        std::map<std::string, std::string> names;
        std::map<std::string, std::string> abbreviations;
        for (const auto& unit : units) {
            SCOPED_TRACE(set->Category() + ": " + unit);
            std::string folded = unit;
            std::transform(folded.begin(), folded.end(), folded.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            EXPECT_TRUE(names.emplace(folded, unit).second) << "same name as " << names[folded];
            const std::string abbreviation = Abbreviation(unit);
            if (!abbreviation.empty() && abbreviation != kDescription) {
                EXPECT_TRUE(abbreviations.emplace(abbreviation, unit).second)
                    << "same abbreviation as " << abbreviations[abbreviation];
            }
        }
    }
}

TEST_F(ShippedDataTest, TheFileIsUtf8WithoutAByteOrderMark) {
    const std::string content = ReadFile(kShippedFile);
    EXPECT_NE(content.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_TRUE(IsUtf8(content));
    EXPECT_EQ(content.find_first_of(";|"), std::string::npos) << "a name holds a list or key separator";
}

} // namespace
} // namespace brisko
