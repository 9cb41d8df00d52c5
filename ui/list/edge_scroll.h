#pragma once

// Scrolls a list while something dragged over it is held near its top or
// bottom edge, so that a row can be carried past the rows in sight. The
// closer the pointer is to the edge, the more lines go by on each tick.

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class QAbstractScrollArea;

namespace brisko::ui {

// How far from an edge (pixels) the pointer starts the scrolling.
inline constexpr int kEdgeScrollZone = 24;
// Lines per tick at the very edge; one line at the zone's inner border.
inline constexpr int kEdgeScrollFastest = 5;

// Lines to scroll per tick for a pointer pixelsFromEdge pixels inside the
// edge (0 at the edge itself, negative beyond it): 0 outside the zone, else
// 1 at the zone's inner border rising to kEdgeScrollFastest at the edge.
int EdgeScrollLines(int pixelsFromEdge);

class EdgeScroller : public QObject {
public:
    // afterScroll runs after every step, so that whatever depends on the
    // row under the pointer can follow.
    EdgeScroller(QAbstractScrollArea* area, std::function<void()> afterScroll);

    // The pointer is at position in the area's viewport: starts, speeds up,
    // slows down or stops the scrolling.
    void Follow(QPoint position);
    void Stop();

private:
    void Step();

    QAbstractScrollArea* m_area;
    std::function<void()> m_afterScroll;
    QTimer m_timer;
    int m_lines = 0; // negative: up
};

} // namespace brisko::ui
