// The splitter dragged with the mouse and dropped on the window's controls,
// and the conversion panel scrolled inside a small window.

#include <QLabel>
#include <QRubberBand>
#include <QScrollBar>
#include <QTreeView>

#include <functional>

#include "main_window_fixture.h"
#include "ui/main/pane_arranger.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/control_drag.h"

namespace brisko::ui::testing {
namespace {

// Opens a new main window for each test and drags its splitter with simulated mouse events. Every
// event of a drag goes to the splitter itself, with the position of the control under the pointer
// mapped into the splitter's coordinates. Positions held by the panes are in twips and widget
// positions in pixels, 15 twips to one, so many checks allow a difference of 15, which is one
// pixel.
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
        // The press comes first and the release reuses the last position moved to, so the drop
        // happens at the last stop. With no stops the press and release fall on the same point.
        QWidget* splitter = Splitter();
        const QPoint grab = Grip();
        QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, grab);
        QPoint last = grab;
        for (const auto& [target, position] : stops) {
            // Mapping goes through global coordinates because a target need not be an ancestor of
            // the splitter. It is done anew for each stop, since passing over a control can move
            // the splitter and so change what its own coordinates mean.
            last = splitter->mapFromGlobal(target->mapToGlobal(position));
            QTest::mouseMove(splitter, last);
        }
        QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, last);
    }

    // A point on the splitter strip, in its own coordinates.
    QPoint Grip() const {
        // The strip begins far above the client area, so a small y of its own would lie outside
        // the window. Starting from the middle of the client's height gives a point that is
        // visible, 4 pixels in from the strip's left edge.
        return Splitter()->mapFrom(window->centralWidget(),
                                   QPoint(Splitter()->x() + 4, window->centralWidget()->height() / 2));
    }

    // Where a point of a control lies from the client's left edge, in twips.
    double ClientTwips(QWidget* target, QPoint position) const {
        // mapTo needs an ancestor of the target, which the central widget is for every control
        // used here. A point 200 pixels from the left gives 3000.
        return target->mapTo(window->centralWidget(), position).x() * 15.0;
    }
};

TEST_F(SplitterTest, DropsWhereThePointerIs) {
    struct Case {
        const char* name;
        // The target is looked up through a function because the table is built before a case
        // runs, and the function takes the window the case works on.
        QWidget* (*target)(frmMain&);
        QPoint position;
    };
    const Case cases[] = {
        {"on a panel box", [](frmMain& w) -> QWidget* { return w.Panel().cboUnitFrom; }, QPoint(20, 5)},
        {"on a panel frame", [](frmMain& w) -> QWidget* { return w.QuickList().fraQuickChart; },
         QPoint(150, 40)},
        {"on the results list", [](frmMain& w) -> QWidget* { return w.lvwResults; }, QPoint(3, 60)},
        {"on the window's bare client", [](frmMain& w) -> QWidget* { return w.centralWidget(); },
         QPoint(200, 32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so each puts the splitter back to 4395 first; otherwise the
        // previous drop would shift the controls this one aims at.
        window->Panes().SetSplitterLeft(4395);
        window->Panes().ArrangePanes();
        QWidget* target = c.target(*window);
        // Worked out before the drag, because the drop rearranges the panes and the target may
        // then lie elsewhere. With the list at 4395 + 120 = 4515, or 301 pixels, its point at x 3
        // is 304 pixels, or 4560, inside the limits of 600 and 4620.
        const double expected = std::clamp(ClientTwips(target, c.position), 600.0, 4620.0);
        Drag({{target, c.position}});
        EXPECT_NEAR(window->Panes().SplitterLeft(), expected, 15);
        // Checks that the drop also laid out the controls, not just stored a new number.
        EXPECT_NEAR(window->lvwResults->x() * 15.0, window->Panes().SplitterLeft() + 120, 15);
    }
}

// A drop on the category label or on picView is no drop for the splitter. The comparison is exact,
// as even a one pixel move would be wrong here.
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
    // The drag ends on the category label, which by itself leaves the splitter alone. The final
    // position can therefore come only from passing over the To label, and from the second stop at
    // x 30, not the first at 10.
    Drag({{to, QPoint(10, 5)}, {to, QPoint(30, 5)}, {Panel().lblCategory, QPoint(5, 5)}});
    EXPECT_NEAR(window->Panes().SplitterLeft(), std::max(ClientTwips(to, QPoint(30, 5)), 600.0), 15);
}

TEST_F(SplitterTest, EscapeCancelsTheDrag) {
    window->Panes().SetSplitterLeft(3000);
    window->Panes().ArrangePanes();
    const QPoint overList = Splitter()->mapFromGlobal(window->lvwResults->mapToGlobal(QPoint(3, 60)));
    QTest::mousePress(Splitter(), Qt::LeftButton, Qt::NoModifier, Grip());
    QTest::mouseMove(Splitter(), overList);
    // Asserted so that Escape is pressed during a running drag; without this the checks after it
    // would hold even if no drag had started.
    ASSERT_TRUE(IsDragging(Splitter()));
    ASSERT_FALSE(window->findChildren<QRubberBand*>().isEmpty()) << "the outline follows the pointer";
    Key(Qt::Key_Escape);
    EXPECT_FALSE(IsDragging(Splitter()));
    EXPECT_TRUE(window->findChildren<QRubberBand*>().isEmpty());
    // The button is still down after Escape, so the pointer moves on and is released over the
    // list. Neither event may revive the cancelled drag or drop the splitter.
    QTest::mouseMove(Splitter(), overList + QPoint(20, 0));
    QTest::mouseRelease(Splitter(), Qt::LeftButton, Qt::NoModifier, overList + QPoint(20, 0));
    EXPECT_EQ(window->Panes().SplitterLeft(), 3000);

    // The list begins at 3000 + 120, so x 3 on it is 3165. A drag that works again must therefore
    // leave 3000.
    Drag({{window->lvwResults, QPoint(3, 60)}});
    EXPECT_NE(window->Panes().SplitterLeft(), 3000) << "the next drag drops again";
}

TEST_F(SplitterTest, ClampedToItsLimits) {
    // Five pixels short of the list's right edge is far beyond the upper limit, and x 1 on the
    // client is 15 twips, far below the lower one. Both results must be the limits exactly.
    Drag({{window->lvwResults, QPoint(window->lvwResults->width() - 5, 50)}});
    EXPECT_EQ(window->Panes().SplitterLeft(), 4620);
    Drag({{window->centralWidget(), QPoint(1, 300)}});
    EXPECT_EQ(window->Panes().SplitterLeft(), 600);
}

TEST_F(SplitterTest, SmallWindowScrollsThePanel) {
    window->resize(500, 300);
    // Waits for the bar, as the panes may be laid out only when the event loop has handled the
    // resize.
    QTRY_VERIFY(window->fsbVert->isVisible());
    EXPECT_TRUE(window->fsbHoriz->isVisible());
    QScrollBar* bar = window->fsbVert;
    EXPECT_EQ(bar->singleStep(), 60);
    EXPECT_EQ(bar->pageStep(), 60);

    // The click lands near the bar's lower end. Whether the style has an arrow button or the
    // groove there makes no difference, since both steps are 60.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_EQ(bar->value(), 60);
    // 60 twips are 4 pixels, and scrolling down moves the panel up, hence -4.
    EXPECT_EQ(window->fraData->y(), -4);
    bar->setValue(bar->maximum());
    // At the maximum the panel's bottom edge must meet the view's. Turning twips into pixels can
    // cost one pixel, which the check allows.
    const int bottom = window->fraData->y() + window->fraData->height();
    EXPECT_NEAR(bottom, window->fraView->height(), 1) << "the largest value brings the bottom edge in";

    // A drop on a scrolled control lands under the pointer.
    window->fsbHoriz->setValue(600);
    QWidget* target = QuickList().txtCount;
    // Taken after scrolling and before the drop, so it is the place the pointer really points to.
    const double expected = ClientTwips(target, QPoint(10, 5));
    Drag({{target, QPoint(10, 5)}});
    EXPECT_NEAR(window->Panes().SplitterLeft(), std::clamp(expected, 600.0, 4620.0), 15);

    // Enlarged again, no empty space shows below or beside the panel.
    window->resize(900, 700);
    QTRY_VERIFY(!window->fsbVert->isVisible());
    EXPECT_EQ(window->fraData->y(), 0);
    // The splitter stays where the last drop put it, so the view may still be narrower than the
    // panel. Either the panel stands at 0 or its right edge reaches at least the view's.
    const int left = window->fraData->x();
    EXPECT_LE(left, 0);
    EXPECT_TRUE(left == 0 || left + window->fraData->width() >= window->fraView->width())
        << "no empty space beside the panel";
}

// Each bar moves the panel along its own direction only. A bar left at its
// far end when it hid must not come back through the other bar.
TEST_F(SplitterTest, EachBarMovesOnlyItsOwnDirection) {
    struct Case {
        const char* name;
        // Brings one bar to its end and then hides it, leaving the other bar shown. It returns
        // nothing because the ASSERT macros inside need a void function.
        std::function<void()> hideOneBarAtItsEnd;
        QScrollBar* (*other)(frmMain&);
        int otherMove; // fraData's move along the other bar's direction
    };
    const Case cases[] = {
        {"horizontal bar hidden at its far right",
         [this] {
             // Fresh at 686 x 434, the splitter at 200 px: the horizontal bar appears.
             Drag({{window->centralWidget(), QPoint(200, 100)}});
             // Dropped at 200 pixels the splitter is at 3000, and the viewport, at most 2895 wide,
             // cannot hold the content's 4275.
             ASSERT_TRUE(window->fsbHoriz->isVisible());
             window->fsbHoriz->triggerAction(QAbstractSlider::SliderToMaximum);
             window->resize(686, 330);
             QTRY_VERIFY(window->fsbVert->isVisible());
             // The drop is limited to 4620. Beside the vertical bar that leaves 4575 - 300 = 4275,
             // exactly the content's width, so the horizontal bar hides.
             Drag({{window->lvwResults, QPoint(window->lvwResults->width() - 5, 50)}});
             ASSERT_FALSE(window->fsbHoriz->isVisible());
         },
         [](frmMain& w) { return w.fsbVert; }, -4},
        {"vertical bar hidden at its bottom",
         [this] {
             window->resize(686, 330);
             QTRY_VERIFY(window->fsbVert->isVisible());
             window->fsbVert->triggerAction(QAbstractSlider::SliderToMaximum);
             // At 500 pixels, or 7500 twips, the view is 6195 high. Even with a horizontal bar the
             // viewport keeps 5895, more than 5115, so the vertical bar stays hidden after the
             // drop at 200.
             window->resize(686, 500);
             QTRY_VERIFY(!window->fsbVert->isVisible());
             Drag({{window->centralWidget(), QPoint(200, 100)}});
             ASSERT_TRUE(window->fsbHoriz->isVisible());
         },
         [](frmMain& w) { return w.fsbHoriz; }, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old window goes before the new one opens, so that bar values and sizes from the
        // previous case are gone.
        window.reset();
        Open();
        c.hideOneBarAtItsEnd();
        // A failed ASSERT in the function above leaves only that function, so the test has to stop
        // itself here.
        if (HasFatalFailure())
            return;
        // Hiding the bar must already have pulled the panel back to 0; the steps below then show
        // whether the other bar keeps it there.
        EXPECT_EQ(window->fraData->pos(), QPoint(0, 0)) << "the hidden bar's direction shows the panel whole";
        QScrollBar* bar = c.other(*window);
        Wheel(bar, QPoint(bar->width() / 2, bar->height() / 2), -1);
        const bool vertical = bar == window->fsbVert;
        EXPECT_EQ(window->fraData->pos(), vertical ? QPoint(0, c.otherMove) : QPoint(c.otherMove, 0));
        // Clicking beside the thumb moves only that direction as well.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          vertical ? QPoint(bar->width() / 2, bar->height() - 3)
                                   : QPoint(bar->width() - 3, 3));
        // The click moves the panel further along the bar's own direction, so only the other
        // direction is compared with 0.
        EXPECT_EQ(vertical ? window->fraData->x() : window->fraData->y(), 0);
    }
}

TEST_F(SplitterTest, TheWheelOverThePanelScrollsItWhileTheVerticalBarIsShown) {
    struct Case {
        const char* name;
        QWidget* (*over)(frmMain&);
    };
    const Case cases[] = {
        {"a label",
         [](frmMain& w) -> QWidget* {
             return w.Panel().lblUnitFrom;
         }},
        {"a frame",
         [](frmMain& w) -> QWidget* {
             return w.QuickList().fraQuickChart;
         }},
        {"a read-only box",
         [](frmMain& w) -> QWidget* {
             return w.Panel().txtFactor;
         }},
        {"a pick list without the focus",
         [](frmMain& w) -> QWidget* {
             return w.Panel().cboUnitTo;
         }},
    };
    window->resize(686, 330);
    QTRY_VERIFY(window->fsbVert->isVisible());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->fsbVert->setValue(0);
        // Keeps the focus off the To list, so the wheel over it scrolls the panel and does not
        // pick a unit.
        Focus(Panel().txtValue);
        QWidget* over = c.over(*window);
        Wheel(over, QPoint(5, 5), -1);
        // One notch is a single step of 60, or 4 pixels. The cases start from value 0, so the move
        // is the same for each target.
        EXPECT_EQ(window->fsbVert->value(), 60);
        EXPECT_EQ(window->fraData->pos(), QPoint(0, -4));
        Wheel(over, QPoint(5, 5), 1);
        EXPECT_EQ(window->fraData->pos(), QPoint(0, 0));
        // The pick list was empty and must still be, which shows that the wheel changed no
        // selection on its way to the panel.
        EXPECT_EQ(Panel().cboUnitTo->Text(), QString());
    }

    // With everything in view the wheel moves nothing.
    window->resize(686, 500);
    QTRY_VERIFY(!window->fsbVert->isVisible());
    // Three notches would move the panel by 12 pixels if the hidden bar still took the wheel.
    Wheel(Panel().lblUnitFrom, QPoint(5, 5), -3);
    EXPECT_EQ(window->fraData->pos(), QPoint(0, 0));
    EXPECT_EQ(window->fsbVert->value(), 0);
}

// Moving the focus with the keyboard into a control outside the visible part
// of the panel scrolls it into view, through the bars.
TEST_F(SplitterTest, TabbingIntoAHiddenControlScrollsItIntoView) {
    window->resize(500, 300);
    QTRY_VERIFY(window->fsbVert->isVisible());
    ASSERT_TRUE(window->fsbHoriz->isVisible());
    const QRect viewport = window->fraView->rect();
    // The whole control must lie inside the view, not just its edge. The bars are compared too,
    // because a panel moved without them would jump back at the next scroll.
    const auto checkInView = [&](QWidget* control) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect place(control->mapTo(window->fraView, QPoint(0, 0)), control->size());
        EXPECT_TRUE(viewport.contains(place)) << "control at " << place.x() << "," << place.y() << " "
                                              << place.width() << "x" << place.height();
        EXPECT_NEAR(window->fsbHoriz->value(), -window->fraData->x() * 15, 15) << "bar and panel in step";
        EXPECT_NEAR(window->fsbVert->value(), -window->fraData->y() * 15, 15) << "bar and panel in step";
    };
    // Down the panel's tab order until the focus leaves the panel, and back
    // up to the category. (The two list buttons are skipped while disabled.)
    const auto inPanel = [this] {
        return window->fraData->isAncestorOf(QApplication::focusWidget());
    };
    Focus(Panel().cboCategory);
    QList<QWidget*> visited;
    // Tab is pressed before the first check, so the category the walk starts from is not counted.
    // The limit of 12 ends the loop if the focus never leaves the panel.
    for (Key(Qt::Key_Tab); inPanel() && visited.size() < 12; Key(Qt::Key_Tab)) {
        visited.append(QApplication::focusWidget());
        checkInView(visited.last());
    }
    EXPECT_EQ(visited.size(), 7);
    EXPECT_EQ(visited.last(), QuickList().txtCount);
    EXPECT_LT(window->fraData->y(), 0) << "the panel was scrolled down";
    visited.clear();
    // The focus is now just outside the panel, so the first Backtab returns to the count box. The
    // way back stops at the category and includes it, which makes 8 controls against 7 on the way
    // down.
    for (Key(Qt::Key_Backtab); inPanel() && visited.size() < 12; Key(Qt::Key_Backtab)) {
        visited.append(QApplication::focusWidget());
        checkInView(visited.last());
        if (visited.last() == Panel().cboCategory)
            break;
    }
    EXPECT_EQ(visited.size(), 8);
    EXPECT_EQ(visited.last(), Panel().cboCategory);
    EXPECT_TRUE(messages.empty());

    // A click does not scroll: the control is under the pointer already.
    window->fsbVert->setValue(0);
    window->fsbHoriz->setValue(0);
    // With both bars at 0, a click that scrolled the panel would show as a position other than the
    // origin.
    QTest::mouseClick(Panel().txtFactor, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->fraData->pos(), QPoint(0, 0));
}

} // namespace
} // namespace brisko::ui::testing
