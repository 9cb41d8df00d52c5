#pragma once

// The arithmetic of the main window's two panes, in twips and free of
// widgets: from the window's outer size and the splitter's left edge it
// places the splitter, the results list with its move buttons, the view of
// the conversion panel, the viewport inside it and the two scroll bars, and
// keeps the scrolled panel from leaving empty space inside the viewport.
// Sizes are held in full ints and doubles, so no window size is too large.

#include <span>

namespace brisko::ui {

struct TwipsBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const TwipsBox&) const = default;
};

namespace pane {
inline constexpr double kSplitterMinimum = 600;
inline constexpr double kSplitterMaximum = 4620;
inline constexpr double kSplitterWidth = 135;
inline constexpr double kListGap = 120;
inline constexpr double kRightMargin = 840;
inline constexpr double kListMinimumWidth = 300;
inline constexpr double kButtonGap = 45;
inline constexpr double kBottomMargin = 765;
inline constexpr double kListMinimumHeight = 240;
inline constexpr double kListTop = 540;
inline constexpr double kMoveUpTop = 900;
inline constexpr double kMoveDownTop = 1560;
inline constexpr double kMoveButtonWidth = 615;
inline constexpr double kMoveButtonHeight = 555;
inline constexpr double kViewLeft = 60;
inline constexpr double kViewTop = 540;
inline constexpr double kViewOverlap = 15;
inline constexpr double kViewMinimum = 300;
inline constexpr double kViewportInset = 60;
inline constexpr double kViewportInsetBesideBar = 45;
inline constexpr double kScrollBarInset = 60;
inline constexpr double kScrollBarThickness = 255;
inline constexpr int kMinimumScrollRange = 60;
inline constexpr int kScrollStep = 60;
inline constexpr double kContentWidth = 4275;
inline constexpr double kContentHeight = 5115;
} // namespace pane

struct PaneLayoutInput {
    double outerWidth = 0;   // W
    double outerHeight = 0;  // H
    double splitterLeft = 0; // L before clamping
    double contentLeft = 0;  // the panel's scroll offsets, 0 or negative
    double contentTop = 0;
    double horizontalBarHeight = pane::kScrollBarThickness;
    double verticalBarWidth = pane::kScrollBarThickness;
};

struct PaneLayout {
    double splitterLeft = 0; // L after clamping
    TwipsBox splitter;
    TwipsBox list;
    double moveButtonsLeft = 0;
    TwipsBox view; // in window coordinates
    double viewportWidth = 0;
    double viewportHeight = 0;
    bool showHorizontalBar = false;
    bool showVerticalBar = false;
    TwipsBox horizontalBar; // inside the view
    TwipsBox verticalBar;
    int horizontalMaximum = 0;
    int verticalMaximum = 0;
    int smallChange = pane::kScrollStep;
    int largeChange = pane::kScrollStep;
    double contentLeft = 0;
    double contentTop = 0;
};

PaneLayout ArrangePanes(const PaneLayoutInput& input);

// The content's offset along one axis after a change of the viewport: moved
// back so that no empty space shows beyond its far edge, never past 0.
double KeepContentInView(double contentOffset, double contentSize, double viewportSize);

// Where the scrolled panel lies inside the viewport: its left and top, 0 or
// negative.
struct ContentOffset {
    double left = 0;
    double top = 0;

    bool operator==(const ContentOffset&) const = default;
};

enum class ScrollBarKind { Horizontal, Vertical };

// A bar's new value moves the panel along that bar's direction only; the
// other offset stays whatever the other bar or the layout made it.
ContentOffset ScrollContent(ContentOffset current, ScrollBarKind bar, int value);

// The offset along one axis that brings a control (start and size in the
// panel's coordinates) into a viewport of viewportSize, moving the panel as
// little as possible and never past either end of it; unchanged when the
// control is already wholly in view. A control larger than the viewport is
// shown from its start.
double RevealOffset(double contentOffset, double controlStart, double controlSize, double contentSize,
                    double viewportSize);

// The distance from the window's client edge to a control's left edge: the
// lefts of the control and each of its containers up to the one placed on
// the window, summed and rounded to a whole twip (halves to even).
long AbsoluteLeft(std::span<const double> leftsFromControlOutwards);

// A whole twip, halves to even.
double RoundTwips(double twips);

} // namespace brisko::ui
