#pragma once

// The main window opened for the results list tests, with helpers that fill
// the list through the Quick List, read its columns back and press, drag
// and click its rows as a user would.

#include "tests/ui/main/main_window_fixture.h"
#include "ui/list/list_numbering.h"
#include "ui/list/results_list.h"

namespace brisko::ui::testing {

class ResultsListTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
    }

    ResultsList& List() { return window->List(); }
    QWidget* Viewport() { return window->lvwResults->viewport(); }

    void TypeInto(QLineEdit* box, const QString& text) {
        Focus(box);
        box->selectAll();
        if (text.isEmpty())
            Key(Qt::Key_Backspace);
        else
            Type(text);
    }

    // Fills the Quick List boxes by typing and clicks "Fill List".
    void FillList(const QString& start, const QString& increment, const QString& end, const QString& count) {
        TypeInto(QuickList().txtStartValue, start);
        TypeInto(QuickList().txtIncrement, increment);
        TypeInto(QuickList().txtEndValue, end);
        TypeInto(QuickList().txtCount, count);
        QTest::mouseClick(QuickList().cmdFillList, Qt::LeftButton);
    }

    // Rows 1 to n of feet converted to meters, values 1 to n.
    void FiveRows() {
        Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
        FillList(QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("5"));
        ASSERT_EQ(List().RowCount(), 5);
    }

    QStringList Column(int column) const {
        QStringList texts;
        for (const auto& row : window->List().Rows())
            texts.append(row[static_cast<std::size_t>(column)]);
        return texts;
    }
    QStringList Values() const { return Column(ResultsModel::ValueColumn); }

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
        return window->lvwResults->visualRect(List().Model().index(row, ResultsModel::CategoryColumn))
            .center();
    }
    void ClickRow(int row) { QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(row)); }

    // Presses on one row, moves over the stops and releases over the last.
    void DragRow(int from, const QList<QPoint>& stops) {
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(from));
        for (const QPoint& stop : stops)
            QTest::mouseMove(Viewport(), stop);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, stops.back());
    }

    ResultsModel::Row MadeRow(int number, const QString& value, const QString& result) {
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
