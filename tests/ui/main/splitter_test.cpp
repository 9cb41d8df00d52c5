// The splitter dragged with the mouse and dropped on the window's controls,
// and the conversion panel scrolled inside a small window.

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTreeView>

#include "main_window_fixture.h"
#include "ui/main/pane_arranger.h"

namespace brisko::ui::testing {
namespace {

class SplitterTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
    }

    QWidget* Splitter() const { return window->imaHorizSizeBar1; }

    // Presses on the splitter, moves over each stop in turn and releases over
    // the last, as a user's drag would.
    void Drag(const QList<QPair<QWidget*, QPoint>>& stops) {
        QWidget* splitter = Splitter();
        const QPoint grab = splitter->mapFrom(
            window->centralWidget(), QPoint(splitter->x() + 4, window->centralWidget()->height() / 2));
        QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, grab);
        QPoint last = grab;
        for (const auto& [target, position] : stops) {
            last = splitter->mapFromGlobal(target->mapToGlobal(position));
            QTest::mouseMove(splitter, last);
        }
        QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, last);
    }

    // Where a point of a control lies from the client's left edge, in twips.
    double ClientTwips(QWidget* target, QPoint position) const {
        return target->mapTo(window->centralWidget(), position).x() * 15.0;
    }
};

TEST_F(SplitterTest, DropsWhereThePointerIs) {
    struct Case {
        const char* name;
        QWidget* (*target)(frmMain&);
        QPoint position;
    };
    const Case cases[] = {
        {"on a panel box", [](frmMain& w) -> QWidget* { return w.Panel().cboUnitFrom; }, QPoint(20, 5)},
        {"on a panel frame", [](frmMain& w) -> QWidget* { return w.Panel().fraQuickChart; }, QPoint(150, 40)},
        {"on the results list", [](frmMain& w) -> QWidget* { return w.lvwResults; }, QPoint(3, 60)},
        {"on the window's bare client", [](frmMain& w) -> QWidget* { return w.centralWidget(); },
         QPoint(200, 32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Panes().SetSplitterLeft(4395);
        window->Panes().ArrangePanes();
        QWidget* target = c.target(*window);
        const double expected = std::clamp(ClientTwips(target, c.position), 600.0, 4620.0);
        Drag({{target, c.position}});
        EXPECT_NEAR(window->Panes().SplitterLeft(), expected, 15);
        EXPECT_NEAR(window->lvwResults->x() * 15.0, window->Panes().SplitterLeft() + 120, 15);
    }
}

TEST_F(SplitterTest, TargetsThatLeaveEverythingAsItWas) {
    window->Panes().SetSplitterLeft(3000);
    window->Panes().ArrangePanes();
    Drag({{Panel().lblCategory, QPoint(5, 5)}});
    EXPECT_EQ(window->Panes().SplitterLeft(), 3000);
    Drag({{window->picView, QPoint(1, 100)}});
    EXPECT_EQ(window->Panes().SplitterLeft(), 3000);
}

TEST_F(SplitterTest, PassingOverToLabelMovesTheSplitterAlong) {
    window->Panes().SetSplitterLeft(4000);
    window->Panes().ArrangePanes();
    QLabel* to = Panel().lblUnitTo;
    Drag({{to, QPoint(10, 5)}, {to, QPoint(30, 5)}, {Panel().lblCategory, QPoint(5, 5)}});
    EXPECT_NEAR(window->Panes().SplitterLeft(), std::max(ClientTwips(to, QPoint(30, 5)), 600.0), 15);
}

TEST_F(SplitterTest, ClampedToItsLimits) {
    Drag({{window->lvwResults, QPoint(window->lvwResults->width() - 5, 50)}});
    EXPECT_EQ(window->Panes().SplitterLeft(), 4620);
    Drag({{window->centralWidget(), QPoint(1, 300)}});
    EXPECT_EQ(window->Panes().SplitterLeft(), 600);
}

TEST_F(SplitterTest, SmallWindowScrollsThePanel) {
    window->resize(500, 300);
    QTRY_VERIFY(window->fsbVert->isVisible());
    EXPECT_TRUE(window->fsbHoriz->isVisible());
    QScrollBar* bar = window->fsbVert;
    EXPECT_EQ(bar->singleStep(), 60);
    EXPECT_EQ(bar->pageStep(), 60);

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_EQ(bar->value(), 60);
    EXPECT_EQ(window->fraData->y(), -4);
    bar->setValue(bar->maximum());
    const int bottom = window->fraData->y() + window->fraData->height();
    EXPECT_NEAR(bottom, window->fraView->height(), 1) << "the largest value brings the bottom edge in";

    // A drop on a scrolled control lands under the pointer.
    window->fsbHoriz->setValue(600);
    QWidget* target = Panel().txtCount;
    const double expected = ClientTwips(target, QPoint(10, 5));
    Drag({{target, QPoint(10, 5)}});
    EXPECT_NEAR(window->Panes().SplitterLeft(), std::clamp(expected, 600.0, 4620.0), 15);

    // Enlarged again, no empty space shows below or beside the panel.
    window->resize(900, 700);
    QTRY_VERIFY(!window->fsbVert->isVisible());
    EXPECT_EQ(window->fraData->y(), 0);
    const int left = window->fraData->x();
    EXPECT_LE(left, 0);
    EXPECT_TRUE(left == 0 || left + window->fraData->width() >= window->fraView->width())
        << "no empty space beside the panel";
}

} // namespace
} // namespace brisko::ui::testing
