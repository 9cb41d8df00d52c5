#include "ui/main/pane_arranger.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>
#include <vector>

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

// The wheel over the view, and the focus arriving in a control of the
// panel, handed to the arranger.
class ViewEvents : public QObject {
public:
    ViewEvents(PaneArranger& arranger, QWidget* view)
        : QObject(view)
        , m_arranger(arranger)
        , m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view && event->type() == QEvent::Wheel)
            return m_arranger.WheelOverView(*static_cast<QWheelEvent*>(event));
        if (event->type() == QEvent::FocusIn) {
            // Keyboard moves only: a click lands on a control that is in
            // view already, and scrolling under the pointer would lose it.
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
            case Qt::OtherFocusReason:
                m_arranger.RevealControl(static_cast<QWidget*>(watched));
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    PaneArranger& m_arranger;
    QWidget* m_view;
};

} // namespace

PaneArranger::PaneArranger(const PaneWidgets& widgets)
    : m_w(widgets) {
    m_w.fsbHoriz->setMinimum(0);
    m_w.fsbVert->setMinimum(0);
    QObject::connect(m_w.fsbHoriz, &QScrollBar::valueChanged, m_w.fsbHoriz,
                     [this](int value) { Scrolled(ScrollBarKind::Horizontal, value); });
    QObject::connect(m_w.fsbVert, &QScrollBar::valueChanged, m_w.fsbVert,
                     [this](int value) { Scrolled(ScrollBarKind::Vertical, value); });

    auto* events = new ViewEvents(*this, m_w.picView);
    m_viewEvents = events;
    m_w.picView->installEventFilter(events);
    for (QWidget* control : m_w.fraData->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(events);
    }
}

PaneArranger::~PaneArranger() { delete m_viewEvents; }

void PaneArranger::ArrangePanes() { ArrangePanes(m_outerWidth, m_outerHeight); }

void PaneArranger::ArrangePanes(double outerWidth, double outerHeight) {
    m_outerWidth = outerWidth;
    m_outerHeight = outerHeight;

    PaneLayoutInput input;
    input.outerWidth = outerWidth;
    input.outerHeight = outerHeight;
    input.splitterLeft = m_splitterLeft;
    input.contentLeft = m_content.left;
    input.contentTop = m_content.top;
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
    m_viewportWidth = layout.viewportWidth;
    m_viewportHeight = layout.viewportHeight;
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
    m_content.left = KeepContentInView(m_content.left, pane::kContentWidth, layout.viewportWidth);
    m_content.top = KeepContentInView(m_content.top, pane::kContentHeight, layout.viewportHeight);
    // The bars follow where the content was pulled to, so that a bar shown
    // again later starts from where the panel is.
    for (auto [bar, offset] :
         {std::pair{m_w.fsbHoriz, m_content.left}, std::pair{m_w.fsbVert, m_content.top}}) {
        const QSignalBlocker blocker(bar);
        bar->setValue(static_cast<int>(-RoundTwips(offset)));
    }
    PlaceContent();
}

void PaneArranger::Scrolled(ScrollBarKind bar, int value) {
    m_content = ScrollContent(m_content, bar, value);
    PlaceContent();
}

void PaneArranger::PlaceContent() {
    Place(m_w.fraData, {m_content.left, m_content.top, pane::kContentWidth, pane::kContentHeight});
}

bool PaneArranger::WheelOverView(const QWheelEvent& event) {
    const QPoint delta = event.angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? m_w.fsbHoriz : m_w.fsbVert;
    if (bar->isHidden())
        return false;
    const QPointF position = bar->mapFromGlobal(event.globalPosition());
    QWheelEvent turned(position, event.globalPosition(), event.pixelDelta(), delta, event.buttons(),
                       event.modifiers(), event.phase(), event.inverted(), event.source());
    QApplication::sendEvent(bar, &turned);
    return true;
}

void PaneArranger::RevealControl(QWidget* control) {
    if (!m_w.fraData->isAncestorOf(control))
        return;
    const QPoint topLeft = control->mapTo(m_w.fraData, QPoint(0, 0));
    const double left = RevealOffset(m_content.left, PixelsToTwipsX(topLeft.x()),
                                     PixelsToTwipsX(control->width()), pane::kContentWidth, m_viewportWidth);
    const double top =
        RevealOffset(m_content.top, PixelsToTwipsY(topLeft.y()), PixelsToTwipsY(control->height()),
                     pane::kContentHeight, m_viewportHeight);
    // Through the bars, which move the panel as a user's move would.
    if (left != m_content.left)
        m_w.fsbHoriz->setValue(static_cast<int>(-RoundTwips(left)));
    if (top != m_content.top)
        m_w.fsbVert->setValue(static_cast<int>(-RoundTwips(top)));
}

long PaneArranger::AbsoluteLeft(QWidget* ctlTarget) const {
    std::vector<double> lefts;
    for (QWidget* w = ctlTarget; w != nullptr && w != m_w.client; w = w->parentWidget())
        lefts.push_back(w == m_w.fraData ? m_content.left : PixelsToTwipsX(w->x()));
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
