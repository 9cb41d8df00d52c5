#include "ui/main/results_model.h"

namespace brisko::ui {

ResultsModel::ResultsModel(QObject* parent)
    : QAbstractTableModel(parent) {}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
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
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NumberColumn:
        return QStringLiteral("No");
    case CategoryColumn:
        return QStringLiteral("Category");
    case ValueColumn:
        return QStringLiteral("Value");
    case UnitFromColumn:
    case UnitToColumn:
        return QStringLiteral("Units");
    case ResultColumn:
        return QStringLiteral("Result");
    case SortColumn:
        return QStringLiteral("Sort");
    default:
        return {};
    }
}

void ResultsModel::AppendRow(const Row& row) {
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(row);
    endInsertRows();
}

} // namespace brisko::ui
