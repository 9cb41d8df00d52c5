#pragma once

// The rows of the results list: texts only, one row per conversion, in the
// seven columns the list shows (the last, "Sort", holds the zero-padded row
// number and is never shown).

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

namespace brisko::ui {

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columns {
        NumberColumn,
        CategoryColumn,
        ValueColumn,
        UnitFromColumn,
        ResultColumn,
        UnitToColumn,
        SortColumn,
        ColumnCount
    };
    using Row = std::array<QString, ColumnCount>;

    explicit ResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void AppendRow(const Row& row);
    const Row& RowAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }

private:
    std::vector<Row> m_rows;
};

} // namespace brisko::ui
