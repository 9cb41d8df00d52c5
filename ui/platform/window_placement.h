#pragma once

// Where a main window opens: at its stored size, but never larger than the
// screen's available area can hold together with the window manager's frame,
// and centred there frame and all.
//
// Before a window is first shown the window manager has not framed it yet,
// so its frame is unknown (0) on X11; the placement is made again once the
// frame is known, so that a large window ends up wholly on the screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace brisko::ui {

struct WindowPlacement {
    QPoint frameTopLeft; // where the frame's top-left corner goes
    QSize size;          // the window's own size, inside the frame

    bool operator==(const WindowPlacement&) const = default;
};

// size: the window's size inside the frame; frame: the frame's margins;
// available: the screen's available area.
WindowPlacement CentreOnScreen(QSize size, QMargins frame, QRect available);

// Sizes and centres a top-level window by CentreOnScreen on its screen now,
// and again when the window manager's frame becomes known after the window
// is first shown in its normal state.
void PlaceCentred(QWidget* window, QSize size);

} // namespace brisko::ui
