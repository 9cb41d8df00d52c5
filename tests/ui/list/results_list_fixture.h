#pragma once

// The results list on its own, as the main window holds it: the list view
// with its two move buttons in a window of the test's, after a line box that
// stands for the rest of the window (the focus and a dragged row can go
// there), with the columns at their first-start widths and two drag
// pictures told apart by colour. No main window is made.

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "app/preferences.h"
#include "tests/ui/list/results_list_driver.h"
#include "tests/ui/ui_fixture.h"
#include "ui/list/results_list.h"
#include "ui/list/results_view.h"

namespace brisko::ui::testing {

class ResultsListTest : public UiTest, protected ResultsListDriver {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_window = std::make_unique<QWidget>();
        m_window->resize(640, 420);
        elsewhere = new QLineEdit(m_window.get());
        elsewhere->setObjectName(QStringLiteral("elsewhere"));
        elsewhere->setGeometry(8, 8, 200, 24);
        lvwResults = new ResultsView(m_window.get());
        lvwResults->setObjectName(QStringLiteral("lvwResults"));
        lvwResults->setGeometry(8, 40, 560, 300);
        cmdMoveUp = new QPushButton(m_window.get());
        cmdMoveUp->setObjectName(QStringLiteral("cmdMoveUp"));
        cmdMoveUp->setGeometry(576, 40, 40, 40);
        cmdMoveDown = new QPushButton(m_window.get());
        cmdMoveDown->setObjectName(QStringLiteral("cmdMoveDown"));
        cmdMoveDown->setGeometry(576, 88, 40, 40);
        m_list = new ResultsList(lvwResults, cmdMoveUp, cmdMoveDown);

        Preferences preferences;
        preferences.ReadApplicationPreferences();
        std::array<int32_t, 6> widths{};
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = preferences.ColWidth(static_cast<uint8_t>(column));
        m_list->SetupResultColumns(widths);
        dragItemPicture = Picture(Qt::darkBlue);
        noDropPicture = Picture(Qt::darkRed);
        m_list->SetDragPictures(dragItemPicture, noDropPicture);

        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override {
        m_window.reset();
        UiTest::TearDown();
    }

    ResultsList& List() override { return *m_list; }
    QTreeView* ListView() override { return lvwResults; }

    // One row of feet converted to meters, appended as "Add to List" does.
    void AddEntry(const QString& value, const QString& result) {
        List().AddListEntry(QStringLiteral("Length"), value, QStringLiteral("foot"), result,
                            QStringLiteral("meter"));
    }

    // Rows 1 to 5 of feet converted to meters, values 1 to 5.
    void FiveRows() {
        for (double feet = 1; feet <= 5; ++feet)
            AddEntry(QString::number(feet, 'f', 3), QString::number(feet * 0.3048, 'f', 3));
        ASSERT_EQ(List().RowCount(), 5);
    }

    QLineEdit* elsewhere = nullptr;
    ResultsView* lvwResults = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    QPixmap dragItemPicture;
    QPixmap noDropPicture;

private:
    static QPixmap Picture(Qt::GlobalColor colour) {
        QPixmap picture(32, 32);
        picture.fill(colour);
        return picture;
    }

    std::unique_ptr<QWidget> m_window;
    ResultsList* m_list = nullptr;
};

} // namespace brisko::ui::testing
