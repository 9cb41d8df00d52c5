#include "ui/main/pane_layout.h"

#include <algorithm>
#include <cmath>

namespace brisko::ui {

double RoundTwips(double twips) { return std::nearbyint(twips); }

PaneLayout ArrangePanes(const PaneLayoutInput& in) {
    using namespace pane;
    PaneLayout out;
    const double W = in.outerWidth;
    const double H = in.outerHeight;

    const double L = std::max(std::min(in.splitterLeft, kSplitterMaximum), kSplitterMinimum);
    out.splitterLeft = L;
    // The splitter reaches a window height above and below the window, so
    // its drag outline spans the whole window wherever it is grabbed.
    out.splitter = {L, -H, kSplitterWidth, 3 * H};

    const double listLeft = L + kListGap;
    const double listWidth = std::max(W - listLeft - kRightMargin, kListMinimumWidth);
    const double listHeight = std::max(H - kListTop - kBottomMargin, kListMinimumHeight);
    out.list = {listLeft, kListTop, listWidth, listHeight};
    out.moveButtonsLeft = listLeft + listWidth + kButtonGap;

    const double viewWidth = std::max(RoundTwips(L - kViewLeft + kViewOverlap), kViewMinimum);
    const double viewHeight = std::max(RoundTwips(H - kViewTop - kBottomMargin), kViewMinimum);
    out.view = {kViewLeft, kViewTop, viewWidth, viewHeight};

    double viewportWidth = viewWidth - kViewportInset;
    double viewportHeight = viewHeight - kViewportInset;
    const double barH = in.horizontalBarHeight;
    const double barV = in.verticalBarWidth;
    bool needH = viewportWidth < kContentWidth;
    bool needV = viewportHeight < kContentHeight;
    if (needH)
        needV = viewHeight - barH - kViewportInsetBesideBar < kContentHeight;
    if (needV)
        needH = viewWidth - barV - kViewportInsetBesideBar < kContentWidth;
    if (needH)
        viewportHeight = viewHeight - barH - kViewportInsetBesideBar;
    if (needV)
        viewportWidth = viewWidth - barV - kViewportInsetBesideBar;
    out.viewportWidth = viewportWidth;
    out.viewportHeight = viewportHeight;
    out.showHorizontalBar = needH;
    out.showVerticalBar = needV;

    out.verticalBar = {viewWidth - barV - kScrollBarInset, 0, barV, viewportHeight};
    out.horizontalBar = {0, viewHeight - barH - kScrollBarInset, viewportWidth, barH};
    out.verticalMaximum =
        static_cast<int>(std::max(RoundTwips(kContentHeight - viewportHeight), double(kMinimumScrollRange)));
    out.horizontalMaximum =
        static_cast<int>(std::max(RoundTwips(kContentWidth - viewportWidth), double(kMinimumScrollRange)));

    out.contentLeft = KeepContentInView(in.contentLeft, kContentWidth, viewportWidth);
    out.contentTop = KeepContentInView(in.contentTop, kContentHeight, viewportHeight);
    return out;
}

double KeepContentInView(double contentOffset, double contentSize, double viewportSize) {
    if (contentOffset + contentSize < viewportSize)
        return std::min(0.0, viewportSize - contentSize);
    return contentOffset;
}

ContentOffset ScrollContent(ContentOffset current, ScrollBarKind bar, int value) {
    if (bar == ScrollBarKind::Horizontal)
        current.left = -value;
    else
        current.top = -value;
    return current;
}

double RevealOffset(double contentOffset, double controlStart, double controlSize, double contentSize,
                    double viewportSize) {
    const double visibleStart = -contentOffset;
    const double visibleEnd = visibleStart + viewportSize;
    double offset = contentOffset;
    if (controlStart < visibleStart || controlSize > viewportSize)
        offset = -controlStart;
    else if (controlStart + controlSize > visibleEnd)
        offset = viewportSize - (controlStart + controlSize);
    const double farthest = std::min(0.0, viewportSize - contentSize);
    return std::clamp(offset, farthest, 0.0);
}

long AbsoluteLeft(std::span<const double> leftsFromControlOutwards) {
    double sum = 0;
    for (double left : leftsFromControlOutwards)
        sum += left;
    return std::lround(RoundTwips(sum));
}

} // namespace brisko::ui
