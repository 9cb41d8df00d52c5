#pragma once

// Reads a results list's columns back and presses, clicks and drags its rows
// as a user would. The fixture of the list on its own and that of the list
// in the main window both use it; each says where its list is.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeView>

#include <cstddef>
#include <initializer_list>

#include "ui/list/list_numbering.h"
#include "ui/list/results_list.h"
#include "ui/list/results_model.h"

namespace brisko::ui::testing {

class ResultsListDriver {
protected:
    virtual ~ResultsListDriver() = default;

    virtual ResultsList& List() = 0;
    virtual QTreeView* ListView() = 0;

    QWidget* Viewport() { return ListView()->viewport(); }

    QStringList Column(int column) {
        QStringList texts;
        for (const auto& row : List().Rows())
            texts.append(row[static_cast<std::size_t>(column)]);
        return texts;
    }
    QStringList Values() { return Column(ResultsModel::ValueColumn); }

    static QStringList Texts(std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts)
            list.append(QString::fromUtf8(text));
        return list;
    }
    static QStringList Numbers(int count) {
        QStringList numbers;
        for (int i = 1; i <= count; ++i)
            numbers.append(QString::number(i));
        return numbers;
    }

    // The middle of a row, in the viewport's coordinates.
    QPoint RowPoint(int row) {
        return ListView()->visualRect(List().Model().index(row, ResultsModel::CategoryColumn)).center();
    }
    void ClickRow(int row) { QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(row)); }

    // Presses on one row, moves over the stops and releases over the last.
    void DragRow(int from, const QList<QPoint>& stops) {
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(from));
        for (const QPoint& stop : stops)
            QTest::mouseMove(Viewport(), stop);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, stops.back());
    }

    // A row of feet converted to meters, as a list file gives it.
    static ResultsModel::Row MadeRow(int number, const QString& value, const QString& result) {
        ResultsModel::Row row;
        row[ResultsModel::NumberColumn] = QString::number(number);
        row[ResultsModel::CategoryColumn] = QStringLiteral("Length");
        row[ResultsModel::ValueColumn] = value;
        row[ResultsModel::UnitFromColumn] = QStringLiteral("foot");
        row[ResultsModel::ResultColumn] = result;
        row[ResultsModel::UnitToColumn] = QStringLiteral("meter");
        row[ResultsModel::SortColumn] = SortKey(number);
        return row;
    }
};

} // namespace brisko::ui::testing
