// The pane arithmetic as plain numbers: splitter limits, list and view sizes,
// when the scroll bars appear and how far they reach.

#include <gtest/gtest.h>

#include "ui/main/pane_layout.h"

namespace {

using brisko::ui::ArrangePanes;
using brisko::ui::PaneLayoutInput;

// Gives the tests an input of outer size and wanted splitter position. The content offsets keep
// the struct's defaults, so a test about a scrolled panel sets contentLeft or contentTop on the
// result before it calls ArrangePanes.
PaneLayoutInput Window(double width, double height, double splitter) {
    PaneLayoutInput input;
    input.outerWidth = width;
    input.outerHeight = height;
    input.splitterLeft = splitter;
    return input;
}

// The expected numbers follow fixed sums. The list is outerWidth - splitter - 960 wide and
// outerHeight - 1305 high, and the view is splitter - 45 wide. The viewport is 60 smaller than the
// view each way, and 240 smaller again in the direction a shown bar takes room from. For 10290 x
// 6510 at 4395 that gives a list of 4935 x 5205 and a viewport of 4290 x 5145.
TEST(ArrangePanes, NumericCases) {
    struct Case {
        const char* name;
        PaneLayoutInput input;
        double splitter, listWidth, listHeight, viewWidth, viewHeight, viewportWidth, viewportHeight;
        bool horizontalBar, verticalBar;
        int horizontalMaximum, verticalMaximum;
    };
    // The content is 4275 x 5115, and a shown bar's maximum is that size less the viewport. Where
    // the horizontal bar brings the vertical, 5300 - 60 = 5240 would hold the height, but the bar
    // leaves 5000, so the vertical one appears with 5115 - 5000 = 115. In the narrow window the
    // plain sum 5000 - 4395 - 960 = -355 gives way to the minimum of 300.
    const Case cases[] = {
        // At the first-start size nothing needs scrolling; hidden bars keep a range of 60.
        {"default size", Window(10290, 6510, 4395), 4395, 4935, 5205, 4350, 5205, 4290, 5145, false, false,
         60, 60},
        // 4575 wide leaves exactly the content's width beside a vertical bar.
        {"splitter at 4620, short", Window(10290, 5000, 4620), 4620, 4710, 3695, 4575, 3695, 4275, 3635,
         false, true, 60, 1480},
        {"splitter dropped far right", Window(10290, 6510, 9000), 4620, 4710, 5205, 4575, 5205, 4515, 5145,
         false, false, 60, 60},
        {"splitter dropped far left", Window(10290, 6510, 10), 600, 8730, 5205, 555, 5205, 255, 4905, true,
         true, 4020, 210},
        // A bar takes room from the other direction and can bring in the other bar.
        {"horizontal bar brings the vertical", Window(10290, 6605, 3000), 3000, 6330, 5300, 2955, 5300, 2655,
         5000, true, true, 1620, 115},
        {"vertical bar brings the horizontal", Window(10290, 5000, 4500), 4500, 4830, 3695, 4455, 3695, 4155,
         3395, true, true, 120, 1720},
        {"narrow window keeps the list 300 wide", Window(5000, 6510, 4395), 4395, 300, 5205, 4350, 5205, 4290,
         5145, false, false, 60, 60},
        {"short window keeps 240 and 300", Window(10290, 1200, 4395), 4395, 4935, 240, 4350, 300, 4050, 0,
         true, true, 225, 5115},
        // Far beyond 16 bits: the sizes must stay whole.
        {"huge window", Window(200000, 100000, 4395), 4395, 194645, 98695, 4350, 98695, 4290, 98635, false,
         false, 60, 60},
    };
    for (const auto& c : cases) {
        const auto layout = ArrangePanes(c.input);
        SCOPED_TRACE(c.name);
        // EXPECT_EQ on doubles allows no tolerance, so a layout that is off by a fraction fails
        // here. The splitter is compared after limiting: 9000 becomes 4620 and 10 becomes 600.
        EXPECT_EQ(layout.splitterLeft, c.splitter);
        EXPECT_EQ(layout.list.left, c.splitter + 120);
        EXPECT_EQ(layout.list.width, c.listWidth);
        EXPECT_EQ(layout.list.height, c.listHeight);
        // The buttons stand 45 beyond the list's right edge, so they follow both the splitter and
        // the list's minimum width. At the default size that is 4395 + 120 + 4935 + 45 = 9495.
        EXPECT_EQ(layout.moveButtonsLeft, c.splitter + 120 + c.listWidth + 45);
        EXPECT_EQ(layout.view.width, c.viewWidth);
        EXPECT_EQ(layout.view.height, c.viewHeight);
        EXPECT_EQ(layout.viewportWidth, c.viewportWidth);
        EXPECT_EQ(layout.viewportHeight, c.viewportHeight);
        EXPECT_EQ(layout.showHorizontalBar, c.horizontalBar);
        EXPECT_EQ(layout.showVerticalBar, c.verticalBar);
        EXPECT_EQ(layout.horizontalMaximum, c.horizontalMaximum);
        EXPECT_EQ(layout.verticalMaximum, c.verticalMaximum);
        // The strip starts one window height above the top and is three heights long, so it
        // reaches past the window at both ends.
        EXPECT_EQ(layout.splitter.top, -c.input.outerHeight);
        EXPECT_EQ(layout.splitter.height, 3 * c.input.outerHeight);
    }
}

TEST(ArrangePanes, ScrollBarsSitInsideTheView) {
    const auto layout = ArrangePanes(Window(10290, 6400, 3000));
    // The view is 3000 - 45 = 2955 wide, which puts the bar at 2640, 15 less than the viewport
    // width of 2655.
    EXPECT_EQ(layout.verticalBar.left, 2955 - 255 - 60);
    EXPECT_EQ(layout.verticalBar.height, layout.viewportHeight);
    EXPECT_EQ(layout.horizontalBar.top, 5095 - 255 - 60);
    EXPECT_EQ(layout.horizontalBar.width, layout.viewportWidth);
    EXPECT_EQ(layout.smallChange, 60);
    EXPECT_EQ(layout.largeChange, 60);
}

TEST(ArrangePanes, EnlargingPullsAScrolledPanelBack) {
    struct Case {
        const char* name;
        double contentLeft, contentTop, expectedLeft, expectedTop;
    };
    // Splitter at 3000 on a short window: viewport 2655 x 4795.
    const Case cases[] = {
        {"in view stays", -100, -200, -100, -200},
        {"scrolled past the bottom comes back", -100, -1000, -100, 4795 - 5115},
        {"scrolled past the right comes back", -3000, 0, 2655 - 4275, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a new input, so an offset pulled back in one case cannot carry
        // over into the next.
        PaneLayoutInput input = Window(10290, 6400, 3000);
        input.contentLeft = c.contentLeft;
        input.contentTop = c.contentTop;
        const auto layout = ArrangePanes(input);
        // An offset may go no lower than viewport less content: 4795 - 5115 = -320 from the top
        // and 2655 - 4275 = -1620 from the left. So -1000 becomes -320, while -200 is within the
        // limit and stays.
        EXPECT_EQ(layout.contentLeft, c.expectedLeft) << c.name;
        EXPECT_EQ(layout.contentTop, c.expectedTop) << c.name;
    }
    // Once the viewport is larger than the panel, the panel returns to 0.
    PaneLayoutInput tall = Window(10290, 9000, 4620);
    // At 9000 high the viewport is 9000 - 1305 - 60 = 7635. Viewport less content would then be
    // positive, and the offset must stop at 0 and not push the panel down.
    tall.contentTop = -300;
    EXPECT_EQ(ArrangePanes(tall).contentTop, 0);
}

TEST(ScrollContent, EachBarMovesOnlyItsOwnDirection) {
    using brisko::ui::ContentOffset;
    using brisko::ui::ScrollBarKind;
    struct Case {
        const char* name;
        ContentOffset before;
        ScrollBarKind bar;
        int value;
        ContentOffset after;
    };
    const Case cases[] = {
        {"horizontal bar moves the left", {-100, -200}, ScrollBarKind::Horizontal, 300, {-300, -200}},
        {"vertical bar moves the top", {-100, -200}, ScrollBarKind::Vertical, 60, {-100, -60}},
        {"horizontal back to its start", {-300, -60}, ScrollBarKind::Horizontal, 0, {0, -60}},
        // The left was pulled back to 0 when the horizontal bar hid while it
        // still stood at its far end; the vertical bar must not bring that
        // old value back.
        {"vertical after the horizontal bar hid", {0, 0}, ScrollBarKind::Vertical, 60, {0, -60}},
        {"horizontal after the vertical bar hid", {0, 0}, ScrollBarKind::Horizontal, 60, {-60, 0}},
    };
    for (const auto& c : cases) {
        // A bar value counts forward and an offset backward, so value 300 gives left -300. The
        // other direction must come from the offset passed in, not from the other bar.
        const ContentOffset after = brisko::ui::ScrollContent(c.before, c.bar, c.value);
        EXPECT_EQ(after.left, c.after.left) << c.name;
        EXPECT_EQ(after.top, c.after.top) << c.name;
    }
}

TEST(RevealOffset, BringsAControlIntoViewMovingAsLittleAsPossible) {
    // An offset shows the content from -offset to -offset + 1000. At -300 that is 300 to 1300,
    // which holds a control from 400 to 715, so nothing moves. A control ending at 1380 + 315 =
    // 1695 needs 1000 - 1695 = -695.
    struct Case {
        const char* name;
        double offset, start, size, expected;
    };
    // Content 5115 high in a viewport of 1000.
    const Case cases[] = {
        {"wholly in view: unchanged", -300, 400, 315, -300},
        {"below: its bottom edge comes to the viewport's", 0, 1380, 315, 1000 - 1695},
        {"above: its top edge comes to the viewport's", -2000, 300, 315, -300},
        {"partly cut at the bottom", 0, 900, 315, 1000 - 1215},
        {"larger than the viewport: shown from its start", 0, 2000, 1500, -2000},
        {"never past the far end", 0, 5000, 115, 1000 - 5115},
        {"never past the start", -500, 0, 1200, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brisko::ui::RevealOffset(c.offset, c.start, c.size, 5115, 1000), c.expected) << c.name;
    // The lowest offset would be 4500 - 4275 = 225 here, yet the result must not rise above 0.
    EXPECT_EQ(brisko::ui::RevealOffset(0, 4000, 300, 4275, 4500), 0) << "a viewport larger than the panel";
}

TEST(AbsoluteLeft, SumsTheChainAndRoundsHalvesToEven) {
    struct Case {
        const char* name;
        std::vector<double> lefts;
        long expected;
    };
    // The two half cases are needed together: 1440.5 must go down to 1440 and 1441.5 up to 1442.
    // Rounding halves upward would fail the first, and cutting them off would fail the second.
    const Case cases[] = {
        {"control on the window", {5580}, 5580},
        {"panel control: box, frame, content, viewport, view", {1320, 60, 0, 0, 60}, 1440},
        {"scrolled content", {1320, 60, -600, 0, 60}, 840},
        {"half rounds to even below", {1320.5, 60, 0, 0, 60}, 1440},
        {"half rounds to even above", {1321.5, 60, 0, 0, 60}, 1442},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brisko::ui::AbsoluteLeft(c.lefts), c.expected) << c.name;
}

} // namespace
