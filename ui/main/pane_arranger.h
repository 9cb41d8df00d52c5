#pragma once

// Lays the main window's panes out on its widgets: works out the layout in
// twips with ArrangePanes, then places the splitter, the results list, the
// move buttons, the view with its viewport and scroll bars in pixels. It also
// moves the splitter where it is dropped and scrolls the conversion panel
// with the two bars.

#include <QPointer>

class QFrame;
class QScrollBar;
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

private:
    void Scrolled();

    PaneWidgets m_w;
    double m_splitterLeft = 0; // L, in twips
    double m_contentLeft = 0;  // fraData's offsets, in twips
    double m_contentTop = 0;
    double m_outerWidth = 0;
    double m_outerHeight = 0;
};

} // namespace brisko::ui
