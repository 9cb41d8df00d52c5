// The conversion data file that ships with the program: it loads, every line
// in it is a record the converter keeps, every pair of units in a category
// converts both ways, and well-known values come out right.

#include "app/conversion_data.h"

#include "app_test_support.h"

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    };
    const Row rows[] = {
        {"Length", "mile (mi)", "meter (m)", 1, 1609.344},
        {"Length", "inch (in)", "centimeter (cm)", 1, 2.54},
        {"Length", "foot (ft)", "inch (in)", 1, 12},
        {"Length", "nautical mile (NM)", "kilometer (km)", 1, 1.852},
        {"Temperature", "degree Celsius (C)", "degree Fahrenheit (F)", 100, 212},
        {"Temperature", "degree Celsius (C)", "degree Fahrenheit (F)", -40, -40},
        {"Temperature", "degree Fahrenheit (F)", "degree Celsius (C)", 32, 0},
        {"Temperature", "kelvin (K)", "degree Celsius (C)", 0, -273.15},
        {"Temperature", "degree Fahrenheit (F)", "degree Rankine (R)", 0, 459.67},
        {"Temperature", "degree Celsius (C)", "degree Rankine (R)", 0, 491.67},
        {"Volume", "US gallon (gal)", "liter (L)", 1, 3.785411784},
        {"Volume", "imperial gallon (imp gal)", "liter (L)", 1, 4.54609},
        {"Cooking", "US cup (cup)", "US tablespoon (tbsp)", 1, 16},
        {"Area", "acre (ac)", "square foot (ft2)", 1, 43560},
        {"Mass", "pound (lb)", "kilogram (kg)", 1, 0.45359237},
        {"Mass", "pound (lb)", "ounce (oz)", 1, 16},
        {"Pressure", "standard atmosphere (atm)", "pascal (Pa)", 1, 101325},
        {"Pressure", "bar", "kilopascal (kPa)", 1, 100},
        {"Energy", "kilowatt-hour (kWh)", "megajoule (MJ)", 1, 3.6},
        {"Energy", "thermochemical calorie (cal_th)", "joule (J)", 1, 4.184},
        {"Data Size", "kibibyte (KiB)", "byte (B)", 1, 1024},
        {"Data Size", "mebibyte (MiB)", "kibibyte (KiB)", 1, 1024},
        {"Data Size", "byte (B)", "bit", 1, 8},
        {"Time", "day (d)", "hour (h)", 1, 24},
        {"Speed", "kilometer per hour (km/h)", "meter per second (m/s)", 36, 10},
        {"Angle", "revolution (rev)", "radian (rad)", 1, 2 * std::numbers::pi},
        {"Power", "kilowatt (kW)", "watt (W)", 1, 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.category) + ": " + row.from + " -> " + row.to);
        double result = 0.0;
        ASSERT_NO_THROW(result = m_converter.ConvertValue(row.value, row.from, row.to, row.category));
        EXPECT_NEAR(result, row.expected, 1e-12 * std::max(1.0, std::fabs(row.expected)));
    }
}

} // namespace
} // namespace brisko
