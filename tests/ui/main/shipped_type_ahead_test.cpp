// Type-ahead over the names of the shipped data file: the boxes are filled
// the way the panel fills them (the names through the local 8-bit text, the
// list sorted ignoring case), and typing a name key by key must reach it.

#include <gtest/gtest.h>

#include "app/conversion_data.h"
#include "app/preferences.h"
#include "ui/main/control_functions.h"
#include "ui/platform/local_text.h"
#include "ui/start/sub_main.h"

#include <fwl/unit_converter.h>

#include <QStringList>

#include <algorithm>

namespace brisko::ui {
namespace {

class ShippedTypeAheadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadConversionData(DataFilePath(), m_converter, m_preferences)); }

    // The unit box of a category, in the order the sorted box keeps.
    QStringList UnitList(const char* category) const {
        QStringList units = FromLocal8Bit(m_converter.SupportedUnits(category)).split(QLatin1Char(';'));
        Sorted(units);
        return units;
    }

    QStringList CategoryList() const {
        QStringList categories;
        for (const auto& set : m_converter)
            categories.append(FromLocal8Bit(set->Category()));
        Sorted(categories);
        return categories;
    }

    static void Sorted(QStringList& list) {
        std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    }

    // Types `keys` into an empty box limited to its list, one key at a time;
    // the entry shown at the end, or an empty string when a key was refused.
    static QString Typed(const QStringList& list, const QString& keys) {
        QString text;
        int selStart = 0;
        for (const char32_t key : keys.toUcs4()) {
            const TypeAheadStep step = TypeAhead(text, selStart, list, static_cast<int>(key), true);
            if (!step.listIndex)
                return {};
            text = list[*step.listIndex];
            selStart = step.selStart;
        }
        return text;
    }

    fwl::UnitConverter m_converter;
    Preferences m_preferences;
};

TEST_F(ShippedTypeAheadTest, FirstLettersReachTheTemperatureUnits) {
    struct Case {
        const char* keys;
        const char* unit;
    };
    const Case cases[] = {
        {"c", "Celsius (°C)"}, {"C", "Celsius (°C)"}, {"f", "Fahrenheit (°F)"}, {"k", "kelvin (K)"},
        {"K", "kelvin (K)"},   {"r", "Rankine (°R)"}, {"ré", "Réaumur (°Ré)"},  {"RÉ", "Réaumur (°Ré)"},
    };
    for (const char* category : {"Temperature", "Temperature Interval"}) {
        const QStringList units = UnitList(category);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(category) + ": " + c.keys);
            EXPECT_EQ(Typed(units, QString::fromUtf8(c.keys)), QString::fromUtf8(c.unit));
        }
    }
}

// Every unit and every category can be typed in full: no key on the way is
// refused, and the box ends on that very entry (a name equal to another when
// case is ignored, or one the 8-bit round trip changed, would end elsewhere).
TEST_F(ShippedTypeAheadTest, EveryNameCanBeTypedInFull) {
    const QStringList categories = CategoryList();
    for (const QString& category : categories) {
        SCOPED_TRACE(category.toStdString());
        EXPECT_EQ(Typed(categories, category), category);
        const QStringList units = UnitList(ToLocal8Bit(category).c_str());
        for (const QString& unit : units) {
            SCOPED_TRACE(unit.toStdString());
            EXPECT_TRUE(m_converter.Item(ToLocal8Bit(category))->IsUnitSupported(ToLocal8Bit(unit)));
            EXPECT_EQ(Typed(units, unit), unit);
        }
    }
}

} // namespace
} // namespace brisko::ui
