#include "ui/quick_list/quick_list.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include <fwl/number_text.h>

#include "ui/platform/local_text.h"

namespace brisko::ui {
namespace {

std::optional<double> Numeric(const QString& text) { return fwl::ParseNumericText(ToLocal8Bit(text)); }

double Leading(const QString& text) { return fwl::LeadingNumber(ToLocal8Bit(text)); }

const char* const kFractionHint =
    QT_TRANSLATE_NOOP("QuickList", "Fractions should be entered as their decimal equivalent.");

} // namespace

std::optional<QuickListRefusal> CheckQuickList(const QuickListInput& input) {
    if (input.category.isEmpty())
        return QuickListRefusal{QCoreApplication::translate("QuickList", "You must select a category."),
                                QuickListBox::Category};
    if (input.unitFrom.isEmpty())
        return QuickListRefusal{
            QCoreApplication::translate("QuickList", "You must select a unit to convert from."),
            QuickListBox::UnitFrom};
    if (input.unitTo.isEmpty())
        return QuickListRefusal{
            QCoreApplication::translate("QuickList", "You must select a unit to convert to."),
            QuickListBox::UnitTo};
    if (input.startValue.isEmpty())
        return QuickListRefusal{QCoreApplication::translate("QuickList", "You must enter a Start Value."),
                                QuickListBox::StartValue};
    if (input.increment.isEmpty())
        return QuickListRefusal{
            QCoreApplication::translate("QuickList", "You must enter an Increment amount."),
            QuickListBox::Increment};
    if (input.endValue.isEmpty() && input.count.isEmpty())
        return QuickListRefusal{QCoreApplication::translate(
                                    "QuickList", "You must enter either an End Value or a Maximum Count."),
                                QuickListBox::EndValue};
    if (!input.endValue.isEmpty() && Leading(input.endValue) < Leading(input.startValue))
        return QuickListRefusal{
            QCoreApplication::translate("QuickList", "End Value must be greater than Start Value."),
            QuickListBox::EndValue};
    return std::nullopt;
}

QuickListParameters ReadQuickListParameters(const QuickListInput& input) {
    QuickListParameters p;
    p.start = Numeric(input.startValue).value_or(0);
    p.end = Numeric(input.endValue).value_or(0);
    p.increment = Numeric(input.increment).value_or(0);
    if (const std::optional<double> count = Numeric(input.count)) {
        // Below the smallest 16-bit number a count gives no rows, like any
        // other negative count.
        p.count = *count > kQuickListMaxCount
                      ? kQuickListMaxCount
                      : static_cast<int16_t>(std::nearbyint(std::max(*count, -32768.0)));
    }
    if (p.count == 0)
        p.count = kQuickListMaxCount;
    if (p.end == 0)
        p.end = p.increment * p.count + p.start;
    return p;
}

std::vector<double> QuickListValues(const QuickListParameters& parameters) {
    std::vector<double> values;
    double value = parameters.start;
    for (int i = 1; i <= parameters.count; ++i) {
        if (value > parameters.end)
            break;
        values.push_back(value);
        value += parameters.increment;
    }
    return values;
}

std::optional<QString> QuickListBoxRefusal(QuickListBox box, const QString& text) {
    if (text.isEmpty() || Numeric(text))
        return std::nullopt;
    switch (box) {
    case QuickListBox::StartValue:
    case QuickListBox::Increment:
        return QCoreApplication::translate("QuickList", "You must enter an numeric value.\r") +
               QCoreApplication::translate("QuickList", kFractionHint);
    case QuickListBox::EndValue:
        return QCoreApplication::translate("QuickList",
                                           "You must enter an numeric value, or leave this field blank.\r") +
               QCoreApplication::translate("QuickList", kFractionHint);
    case QuickListBox::Count:
        return QCoreApplication::translate("QuickList",
                                           "You must enter an integer, or leave this field blank.");
    default:
        return std::nullopt;
    }
}

std::optional<QString> RoundedDownCount(const QString& text) {
    const std::optional<double> count = Numeric(text);
    if (!count)
        return std::nullopt;
    // Adding 0 turns a minus zero into a plain 0.
    return QString::number(std::floor(*count) + 0.0, 'f', 0);
}

} // namespace brisko::ui
