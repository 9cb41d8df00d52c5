#pragma once

// Row numbers as the list shows them, and the number changes a move asks
// for, shared by the numbering and the model tests.

#include <QString>
#include <QStringList>

#include <vector>

#include "ui/list/list_numbering.h"

namespace brisko::ui::testing {

// "1" to count, the numbers of a list of count rows.
inline QStringList Numbers(int count) {
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers.append(QString::number(i));
    return numbers;
}

// The number changes that moving the row at from (from 1) to number to gives.
inline std::vector<NumberChange> Renumbering(const QStringList& numbers, int from, int to) {
    return MoveRenumbering(
        static_cast<int>(numbers.size()), [&](int p) { return numbers[p]; }, from, to);
}

} // namespace brisko::ui::testing
