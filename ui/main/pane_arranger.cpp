#include "ui/main/pane_arranger.h"

#include <QFrame>
#include <QScrollBar>

#include <vector>

#include "ui/main/pane_layout.h"
#include "ui/platform/twips.h"

namespace brisko::ui {
namespace {

void Place(QWidget* widget, const TwipsBox& box) {
    const int left = TwipsToPixelsX(box.left);
    const int top = TwipsToPixelsY(box.top);
    // Right and bottom edges rounded on their own, so that neighbours meet.
    const int right = TwipsToPixelsX(box.left + box.width);
    const int bottom = TwipsToPixelsY(box.top + box.height);
    widget->setGeometry(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

} // namespace

PaneArranger::PaneArranger(const PaneWidgets& widgets)
    : m_w(widgets) {
    for (QScrollBar* bar : {m_w.fsbHoriz, m_w.fsbVert}) {
        bar->setMinimum(0);
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] { Scrolled(); });
    }
}

void PaneArranger::ArrangePanes() { ArrangePanes(m_outerWidth, m_outerHeight); }

void PaneArranger::ArrangePanes(double outerWidth, double outerHeight) {
    m_outerWidth = outerWidth;
    m_outerHeight = outerHeight;

    PaneLayoutInput input;
    input.outerWidth = outerWidth;
    input.outerHeight = outerHeight;
    input.splitterLeft = m_splitterLeft;
    input.contentLeft = m_contentLeft;
    input.contentTop = m_contentTop;
    const PaneLayout layout = brisko::ui::ArrangePanes(input);

    m_splitterLeft = layout.splitterLeft;
    Place(m_w.imaHorizSizeBar1, layout.splitter);
    Place(m_w.lvwResults, layout.list);
    Place(m_w.cmdMoveUp,
          {layout.moveButtonsLeft, pane::kMoveUpTop, pane::kMoveButtonWidth, pane::kMoveButtonHeight});
    Place(m_w.cmdMoveDown,
          {layout.moveButtonsLeft, pane::kMoveDownTop, pane::kMoveButtonWidth, pane::kMoveButtonHeight});

    Place(m_w.picView, layout.view);
    const int border = m_w.picView->frameWidth();
    m_w.viewClient->setGeometry(border, border, std::max(m_w.picView->width() - 2 * border, 0),
                                std::max(m_w.picView->height() - 2 * border, 0));
    Place(m_w.fraView, {0, 0, layout.viewportWidth, layout.viewportHeight});

    m_w.fsbVert->setVisible(layout.showVerticalBar);
    m_w.fsbHoriz->setVisible(layout.showHorizontalBar);
    Place(m_w.fsbVert, layout.verticalBar);
    Place(m_w.fsbHoriz, layout.horizontalBar);
    for (QScrollBar* bar : {m_w.fsbHoriz, m_w.fsbVert}) {
        bar->setSingleStep(layout.smallChange);
        bar->setPageStep(layout.largeChange);
    }

    // Lowering a maximum below the value moves the bar, which scrolls the
    // content through Scrolled() as a user's move would; only then is the
    // content pulled back into view.
    m_w.fsbVert->setMaximum(layout.verticalMaximum);
    m_w.fsbHoriz->setMaximum(layout.horizontalMaximum);
    m_contentLeft = KeepContentInView(m_contentLeft, pane::kContentWidth, layout.viewportWidth);
    m_contentTop = KeepContentInView(m_contentTop, pane::kContentHeight, layout.viewportHeight);
    Place(m_w.fraData, {m_contentLeft, m_contentTop, pane::kContentWidth, pane::kContentHeight});
}

void PaneArranger::Scrolled() {
    m_contentLeft = -m_w.fsbHoriz->value();
    m_contentTop = -m_w.fsbVert->value();
    Place(m_w.fraData, {m_contentLeft, m_contentTop, pane::kContentWidth, pane::kContentHeight});
}

long PaneArranger::AbsoluteLeft(QWidget* ctlTarget) const {
    std::vector<double> lefts;
    for (QWidget* w = ctlTarget; w != nullptr && w != m_w.client; w = w->parentWidget())
        lefts.push_back(w == m_w.fraData ? m_contentLeft : PixelsToTwipsX(w->x()));
    return brisko::ui::AbsoluteLeft(lefts);
}

void PaneArranger::MoveSplitter(QWidget* ctlTarget, int x) {
    m_splitterLeft = PixelsToTwipsX(x) + static_cast<double>(AbsoluteLeft(ctlTarget));
    ArrangePanes();
}

void PaneArranger::DropOnClient(int x) {
    m_splitterLeft = PixelsToTwipsX(x);
    ArrangePanes();
}

} // namespace brisko::ui
