#include "ui/list/results_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

#include "ui/list/list_numbering.h"

namespace brisko::ui {
namespace {

const QString& KeyOf(const ResultsModel::Row& row) { return row[ResultsModel::SortColumn]; }

} // namespace

ResultsModel::ResultsModel(QObject* parent)
    : QAbstractTableModel(parent) {}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : VisibleColumnCount;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= VisibleColumnCount)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return RowAt(index.row())[static_cast<std::size_t>(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    // Both unit columns read "Units"; a screen reader tells them apart by
    // these.
    if (role == Qt::AccessibleTextRole || role == Qt::AccessibleDescriptionRole) {
        const bool name = role == Qt::AccessibleTextRole;
        if (section == UnitFromColumn)
            return name ? QCoreApplication::translate("ResultsModel", "Units from")
                        : QCoreApplication::translate("ResultsModel", "Units converted from");
        if (section == UnitToColumn)
            return name ? QCoreApplication::translate("ResultsModel", "Units to")
                        : QCoreApplication::translate("ResultsModel", "Units converted to");
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    return ColumnHeading(section);
}

QString ResultsModel::ColumnHeading(int column) {
    switch (column) {
    case NumberColumn:
        return QCoreApplication::translate("ResultsModel", "No");
    case CategoryColumn:
        return QCoreApplication::translate("ResultsModel", "Category");
    case ValueColumn:
        return QCoreApplication::translate("ResultsModel", "Value");
    case UnitFromColumn:
    case UnitToColumn:
        return QCoreApplication::translate("ResultsModel", "Units");
    case ResultColumn:
        return QCoreApplication::translate("ResultsModel", "Result");
    case SortColumn:
        return QCoreApplication::translate("ResultsModel", "Sort");
    default:
        return {};
    }
}

void ResultsModel::AppendRow(const Row& row) {
    const int at = rowCount();
    if (!m_rows.empty() && KeyOf(m_rows.back()) > KeyOf(row))
        m_sorted = false;
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(row);
    endInsertRows();
}

void ResultsModel::AppendRows(std::vector<Row> rows) {
    if (rows.empty())
        return;
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
    m_sorted = m_sorted && IsSorted(std::max(at - 1, 0), rowCount() - 1);
}

void ResultsModel::RemoveRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ResultsModel::Clear() {
    beginResetModel();
    m_rows.clear();
    m_sorted = true;
    endResetModel();
}

bool ResultsModel::IsSorted(int first, int last) const {
    for (int i = first; i < last; ++i) {
        if (Key(i + 1) < Key(i))
            return false;
    }
    return true;
}

void ResultsModel::Renumber(const std::vector<NumberChange>& changes) {
    if (changes.empty() && m_sorted)
        return;
    int first = rowCount();
    int last = -1;
    for (const NumberChange& change : changes) {
        if (change.position < 0 || change.position >= rowCount())
            continue;
        Row& row = m_rows[static_cast<std::size_t>(change.position)];
        row[NumberColumn] = QString::number(change.number);
        row[SortColumn] = SortKey(change.number);
        first = std::min(first, change.position);
        last = std::max(last, change.position);
    }
    // "Sort" changed as well, but no view shows it.
    if (first <= last)
        Q_EMIT dataChanged(index(first, NumberColumn), index(last, NumberColumn));

    // Only the renumbered stretch can be out of order in a list that was
    // sorted, as long as its keys stay between those of its neighbours.
    bool local = m_sorted && first <= last;
    if (local) {
        const auto [low, high] =
            std::minmax_element(m_rows.begin() + first, m_rows.begin() + last + 1,
                                [](const Row& a, const Row& b) { return KeyOf(a) < KeyOf(b); });
        if (first > 0 && KeyOf(*low) < KeyOf(m_rows[static_cast<std::size_t>(first - 1)]))
            local = false;
        if (last + 1 < rowCount() && KeyOf(m_rows[static_cast<std::size_t>(last + 1)]) < KeyOf(*high))
            local = false;
    }
    if (!local) {
        first = 0;
        last = rowCount() - 1;
    }
    if (first < last && !IsSorted(first, last)) {
        std::vector<int> order = OneRowMoved(first, last);
        if (order.empty()) {
            order.resize(static_cast<std::size_t>(last - first + 1));
            std::iota(order.begin(), order.end(), first);
            std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return Key(a) < Key(b); });
        }
        Reorder(first, order);
    }
    m_sorted = true;
}

std::vector<int> ResultsModel::OneRowMoved(int first, int last) const {
    // A move leaves one row out of place: either the lower row of the first
    // descent belongs further up, or the upper one further down.
    int descent = first;
    while (descent < last && !(Key(descent + 1) < Key(descent)))
        ++descent;
    for (const int row : {descent + 1, descent}) {
        bool sortedWithout = true;
        int previous = -1;
        for (int i = first; i <= last && sortedWithout; ++i) {
            if (i == row)
                continue;
            sortedWithout = previous < 0 || !(Key(i) < Key(previous));
            previous = i;
        }
        if (!sortedWithout)
            continue;
        // Where the stable sort puts it: after the rows before it with the
        // same key, before the rows after it with the same key.
        int target = 0;
        if (row == descent + 1) {
            int low = first;
            int high = row;
            while (low < high) {
                const int mid = (low + high) / 2;
                if (Key(row) < Key(mid))
                    high = mid;
                else
                    low = mid + 1;
            }
            target = low;
        } else {
            int low = row + 1;
            int high = last + 1;
            while (low < high) {
                const int mid = (low + high) / 2;
                if (Key(mid) < Key(row))
                    low = mid + 1;
                else
                    high = mid;
            }
            target = low - 1;
        }
        std::vector<int> order;
        order.reserve(static_cast<std::size_t>(last - first + 1));
        for (int i = first; i <= last; ++i) {
            if (i == row)
                continue;
            if (row > target && static_cast<int>(order.size()) + first == target)
                order.push_back(row);
            order.push_back(i);
            if (row < target && static_cast<int>(order.size()) + first == target)
                order.push_back(row);
        }
        if (static_cast<int>(order.size()) < last - first + 1)
            order.push_back(row);
        return order;
    }
    return {};
}

void ResultsModel::Reorder(int first, const std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    int lo = 0;
    while (lo < n && order[static_cast<std::size_t>(lo)] == first + lo)
        ++lo;
    int hi = n - 1;
    while (hi > lo && order[static_cast<std::size_t>(hi)] == first + hi)
        --hi;
    if (lo >= hi)
        return;
    const auto at = [&](int i) {
        return order[static_cast<std::size_t>(i)] - first;
    };

    // One row taken out and put back elsewhere, the rows between shifting by
    // one: a move, which the views follow row by row.
    bool upward = at(lo) == hi; // the row at hi goes to lo
    for (int i = lo + 1; upward && i <= hi; ++i)
        upward = at(i) == i - 1;
    bool downward = at(hi) == lo; // the row at lo goes to hi
    for (int i = lo; downward && i < hi; ++i)
        downward = at(i) == i + 1;
    const auto begin = m_rows.begin();
    if (upward) {
        beginMoveRows(QModelIndex(), first + hi, first + hi, QModelIndex(), first + lo);
        std::rotate(begin + first + lo, begin + first + hi, begin + first + hi + 1);
        endMoveRows();
        return;
    }
    if (downward) {
        beginMoveRows(QModelIndex(), first + lo, first + lo, QModelIndex(), first + hi + 1);
        std::rotate(begin + first + lo, begin + first + lo + 1, begin + first + hi + 1);
        endMoveRows();
        return;
    }

    // Any other order: a layout change with every persistent index mapped.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPosition(static_cast<std::size_t>(n));
    std::vector<Row> sorted;
    sorted.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        sorted.push_back(std::move(m_rows[static_cast<std::size_t>(first + at(i))]));
        newPosition[static_cast<std::size_t>(at(i))] = first + i;
    }
    std::move(sorted.begin(), sorted.end(), begin + first);
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from) {
        const int row = old.row();
        const int moved =
            row >= first && row < first + n ? newPosition[static_cast<std::size_t>(row - first)] : row;
        to.append(index(moved, old.column()));
    }
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ResultsModel::SetValuesAndResults(int first, const std::vector<std::pair<QString, QString>>& texts) {
    if (texts.empty())
        return;
    const int last = first + static_cast<int>(texts.size()) - 1;
    for (int i = first; i <= last; ++i) {
        Row& row = m_rows[static_cast<std::size_t>(i)];
        const auto& [value, result] = texts[static_cast<std::size_t>(i - first)];
        row[ValueColumn] = value;
        row[ResultColumn] = result;
    }
    Q_EMIT dataChanged(index(first, ValueColumn), index(last, ResultColumn));
}

} // namespace brisko::ui
