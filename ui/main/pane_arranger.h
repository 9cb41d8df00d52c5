#pragma once

// Lays the main window's panes out on its widgets: works out the layout in
// twips with ArrangePanes, then places the splitter, the results list, the
// move buttons, the view with its viewport and scroll bars in pixels. It also
// moves the splitter where it is dropped and scrolls the conversion panel
// with the two bars: each bar moves the panel along its own direction only,
// the wheel over the view turns the bar of its direction while that bar is
// shown, and a control that the keyboard moves the focus into is scrolled
// into view. The panel always moves through the bars, so that their thumbs
// and the panel stay in step.

#include <QPointer>

#include "ui/main/pane_layout.h"

class QFrame;
class QObject;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace brisko::ui {

struct PaneWidgets {
    QWidget* client = nullptr;           // the window's client area
    QWidget* imaHorizSizeBar1 = nullptr; // the splitter strip
    QFrame* picView = nullptr;           // the bordered view
    QWidget* viewClient = nullptr;       // picView's area inside its border
    QWidget* fraView = nullptr;          // the viewport
    QWidget* fraData = nullptr;          // the scrolled content
    QScrollBar* fsbHoriz = nullptr;
    QScrollBar* fsbVert = nullptr;
    QWidget* lvwResults = nullptr;
    QWidget* cmdMoveUp = nullptr;
    QWidget* cmdMoveDown = nullptr;
};

class PaneArranger {
public:
    explicit PaneArranger(const PaneWidgets& widgets);

    // W and H are the window's outer size in twips.
    void ArrangePanes(double outerWidth, double outerHeight);
    void ArrangePanes(); // again with the last size

    // A splitter drop on a control, at x pixels in the control's coordinates.
    void MoveSplitter(QWidget* ctlTarget, int x);
    // A splitter drop on the window's bare client area.
    void DropOnClient(int x);

    // The control's left edge in the client area, in twips.
    long AbsoluteLeft(QWidget* ctlTarget) const;

    double SplitterLeft() const { return m_splitterLeft; }
    void SetSplitterLeft(double twips) { m_splitterLeft = twips; }

    // The wheel turned over the view (and passed on by the control under
    // the pointer); false when no bar of its direction is shown.
    bool WheelOverView(const QWheelEvent& event);
    // Scrolls the panel so that a control of it is wholly in view.
    void RevealControl(QWidget* control);

    ~PaneArranger();
    PaneArranger(const PaneArranger&) = delete;
    PaneArranger& operator=(const PaneArranger&) = delete;

private:
    void Scrolled(ScrollBarKind bar, int value);
    void PlaceContent();

    PaneWidgets m_w;
    double m_splitterLeft = 0; // L, in twips
    ContentOffset m_content;   // fraData's offsets, in twips
    double m_outerWidth = 0;
    double m_outerHeight = 0;
    double m_viewportWidth = 0;
    double m_viewportHeight = 0;
    QPointer<QObject> m_viewEvents;
};

} // namespace brisko::ui
