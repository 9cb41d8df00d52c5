#pragma once

// The rows of the results list: texts only, one row per conversion, in the
// list's seven columns. The last, "Sort", holds the zero-padded row number
// and is never shown: views and assistive tools see the six visible columns
// only (columnCount), while every row keeps its "Sort" text beside them. The
// model is the one store of the rows; it knows nothing of numbering rules,
// only how to change rows and keep the views told, touching no more rows
// than a change needs.

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

namespace brisko::ui {

struct NumberChange;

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
    static constexpr int VisibleColumnCount = SortColumn;

    explicit ResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The visible columns; "Sort" is kept out of every view.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The captions of all seven columns. The two "Units" columns tell
    // assistive tools which units they hold.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column's caption as the list shows it, also heading the printed list.
    static QString ColumnHeading(int column);

    const Row& RowAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    const std::vector<Row>& Rows() const { return m_rows; }

    void AppendRow(const Row& row);
    // One insertion for all of them.
    void AppendRows(std::vector<Row> rows);
    void RemoveRow(int row);
    void Clear();

    // Writes the new number texts and their "Sort" texts, then re-sorts the
    // rows by "Sort" (text order, ties keep their order). A sorted list whose
    // changed rows stay within their neighbours is re-sorted within the
    // changed stretch only; the rows that end up elsewhere are moved, so that
    // selections and other persistent indexes follow them.
    void Renumber(const std::vector<NumberChange>& changes);

    // Replaces the Value and Result texts of rows first..last with texts[i]
    // (value, result); one change signal for the whole stretch.
    void SetValuesAndResults(int first, const std::vector<std::pair<QString, QString>>& texts);

private:
    // Puts rows first .. first + order.size() - 1 into the given order (order
    // holds their current positions).
    void Reorder(int first, const std::vector<int>& order);
    bool IsSorted(int first, int last) const;
    // The order of rows first..last when all but one of them are in order,
    // with that one put where a stable sort would put it; empty otherwise.
    std::vector<int> OneRowMoved(int first, int last) const;
    const QString& Key(int row) const { return m_rows[static_cast<std::size_t>(row)][SortColumn]; }

    std::vector<Row> m_rows;
    // True while the rows are in "Sort" order, which lets a renumbering sort
    // only the stretch it touched.
    bool m_sorted = true;
};

} // namespace brisko::ui
