#include "ui/list/edge_scroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace brisko::ui {
namespace {

constexpr int kTickMilliseconds = 50;

} // namespace

int EdgeScrollLines(int pixelsFromEdge) {
    if (pixelsFromEdge >= kEdgeScrollZone)
        return 0;
    const int depth = kEdgeScrollZone - std::max(pixelsFromEdge, 0); // 1 .. zone
    return 1 + (depth - 1) * (kEdgeScrollFastest - 1) / (kEdgeScrollZone - 1);
}

EdgeScroller::EdgeScroller(QAbstractScrollArea* area, std::function<void()> afterScroll)
    : QObject(area)
    , m_area(area)
    , m_afterScroll(std::move(afterScroll)) {
    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &EdgeScroller::Step);
}

void EdgeScroller::Follow(QPoint position) {
    const int height = m_area->viewport()->height();
    // Below the top edge zone, and above the bottom one: the nearer edge
    // decides. A list too short for both zones scrolls toward the nearer.
    const int fromTop = position.y();
    const int fromBottom = height - 1 - position.y();
    if (fromTop <= fromBottom)
        m_lines = -EdgeScrollLines(fromTop);
    else
        m_lines = EdgeScrollLines(fromBottom);
    if (m_lines == 0)
        Stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void EdgeScroller::Stop() {
    m_timer.stop();
    m_lines = 0;
}

void EdgeScroller::Step() {
    QScrollBar* bar = m_area->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + m_lines * bar->singleStep());
    if (bar->value() == before)
        return; // at the end already: nothing moved
    if (m_afterScroll)
        m_afterScroll();
}

} // namespace brisko::ui
