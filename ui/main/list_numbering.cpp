#include "ui/main/list_numbering.h"

#include <algorithm>
#include <cmath>

#include <fwl/number_text.h>

namespace brisko::ui {
namespace {

int16_t ToInteger(double number) {
    if (std::isnan(number))
        return 0;
    const double clamped = std::clamp(number, -32768.0, 32767.0);
    return static_cast<int16_t>(std::nearbyint(clamped)); // the default rounding: halves to even
}

} // namespace

QString SortKey(const QString& numberText) { return (QStringLiteral("000000") + numberText).right(6); }

QString SortKey(int number) { return SortKey(QString::number(number)); }

double NumberValue(const QString& numberText) { return fwl::LeadingNumber(numberText.toStdString()); }

QString NumberText(double number) { return QString::number(ToInteger(number)); }

std::optional<std::pair<int, int>> MoveUpStep(const std::optional<QString>& selectedNumber) {
    if (!selectedNumber || *selectedNumber == QStringLiteral("1"))
        return std::nullopt;
    const double number = NumberValue(*selectedNumber);
    return std::pair{static_cast<int>(ToInteger(number)), static_cast<int>(ToInteger(number - 1))};
}

std::optional<std::pair<int, int>> MoveDownStep(const std::optional<QString>& selectedNumber,
                                                int intRowCount) {
    if (!selectedNumber)
        return std::nullopt;
    const double number = NumberValue(*selectedNumber);
    if (number == intRowCount)
        return std::nullopt;
    return std::pair{static_cast<int>(ToInteger(number)), static_cast<int>(ToInteger(number + 1))};
}

std::optional<std::pair<int, int>> DropStep(const std::optional<QString>& selectedNumber,
                                            const std::optional<QString>& targetNumber) {
    if (!selectedNumber || !targetNumber)
        return std::nullopt;
    return std::pair{static_cast<int>(ToInteger(NumberValue(*selectedNumber))),
                     static_cast<int>(ToInteger(NumberValue(*targetNumber)))};
}

} // namespace brisko::ui
