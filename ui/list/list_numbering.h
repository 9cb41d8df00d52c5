#pragma once

// The numbering of the results list, free of widgets. A row's position is its
// number: rows are numbered 1 to the row count without gaps, and each row's
// hidden "Sort" text is its number padded with zeros to six characters, so
// that text order is number order. Moving a row gives it a new number and
// shifts the numbers of the rows in between by one; deleting a row closes the
// gap above it. After either, the list is re-sorted by the "Sort" text.

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/list_file.h"

namespace brisko::ui {

// The last six characters of "000000" followed by the number text.
QString SortKey(const QString& numberText);
QString SortKey(int number);

// A number text read as a number: its leading number, with a period as the
// decimal point (0 when it has none).
double NumberValue(const QString& numberText);
// A number as the list holds it: the nearest integer (halves to even), held
// within 16 bits.
int RowNumber(double number);

struct NumberChange {
    int position = 0; // from 0, in display order before the re-sort
    int number = 0;   // the row's new number

    bool operator==(const NumberChange&) const = default;
};

// The number changes of MoveListEntry(intFrom, intTo) on the rows whose
// number texts numberAt(0) .. numberAt(count - 1) gives, in display order.
// intTo not 0: the row at position intFrom (from 1) takes the number intTo,
// the rows between shift by one towards the gap it left. intTo 0: the row
// numbered intFrom has just been removed, and every row numbered above it
// moves down by one. Positions outside the list change nothing.
template <typename NumberAt>
std::vector<NumberChange> MoveRenumbering(int count, NumberAt numberAt, int intFrom, int intTo) {
    std::vector<NumberChange> changes;
    if (intTo == 0) {
        for (int p = 0; p < count; ++p) {
            const double number = NumberValue(numberAt(p));
            if (number > intFrom)
                changes.push_back({p, RowNumber(number - 1)});
        }
        return changes;
    }
    if (intFrom < 1 || intFrom > count || intTo < 1 || intTo > count || intFrom == intTo)
        return changes;
    if (intTo < intFrom) {
        for (int p = intTo; p <= intFrom - 1; ++p)
            changes.push_back({p - 1, RowNumber(NumberValue(numberAt(p - 1)) + 1)});
    } else {
        for (int p = intFrom + 1; p <= intTo; ++p)
            changes.push_back({p - 1, RowNumber(NumberValue(numberAt(p - 1)) - 1)});
    }
    changes.push_back({intFrom - 1, RowNumber(intTo)});
    return changes;
}

// The move that the Move Up and Move Down buttons ask for, as (from, to), for
// the selected row's number text; nothing for the first row (number text
// exactly "1"), the last row (number equal to the row count) or no selection.
std::optional<std::pair<int, int>> MoveUpStep(const std::optional<QString>& selectedNumber);
std::optional<std::pair<int, int>> MoveDownStep(const std::optional<QString>& selectedNumber,
                                                int intRowCount);

// The move a row dropped on the list asks for: the selected row's number onto
// the target row's number; nothing without a target row (a drop below the
// last row) or without a selected row.
std::optional<std::pair<int, int>> DropStep(const std::optional<QString>& selectedNumber,
                                            const std::optional<QString>& targetNumber);

} // namespace brisko::ui
