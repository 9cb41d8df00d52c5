#include "ui/list/list_numbering.h"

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

QString SortKey(const QString& numberText) {
    // One allocation: loading a list builds every row's key.
    constexpr qsizetype kLength = 6;
    QString key(kLength, QLatin1Char('0'));
    const qsizetype kept = std::min(kLength, numberText.size());
    std::copy(numberText.end() - kept, numberText.end(), key.begin() + (kLength - kept));
    return key;
}

QString SortKey(int number) {
    if (number < 0 || number > 999999)
        return SortKey(QString::number(number));
    // One allocation: a renumbering rebuilds every row's key.
    QString key(6, QLatin1Char('0'));
    for (int i = 5; number > 0; --i, number /= 10)
        key[i] = QLatin1Char(static_cast<char>('0' + number % 10));
    return key;
}

double NumberValue(const QString& numberText) {
    // Plain digits, as every number the list writes, are read directly: a
    // renumbering reads every row's number.
    if (!numberText.isEmpty() && numberText.size() <= 9) {
        int number = 0;
        bool digits = true;
        for (const QChar c : numberText) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                digits = false;
                break;
            }
            number = number * 10 + (c.unicode() - u'0');
        }
        if (digits)
            return number;
    }
    return fwl::LeadingNumber(numberText.toStdString());
}

int RowNumber(double number) { return ToInteger(number); }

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
