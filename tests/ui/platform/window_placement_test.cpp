// Where the main window opens: its stored size bounded to the screen's
// available area with the window manager's frame counted, and the framed
// window centred there.

#include <gtest/gtest.h>

#include "ui/platform/window_placement.h"

namespace {

using brisko::ui::CentreOnScreen;

TEST(CentreOnScreen, BoundsTheSizeWithTheFrameCountedAndCentresTheFramedWindow) {
    const QRect screen(0, 0, 1280, 1024);
    const QMargins openbox(1, 25, 1, 5);
    struct Case {
        const char* name;
        QSize size;
        QMargins frame;
        QRect available;
        QSize expectedSize;
        QPoint expectedFrameTopLeft;
    };
    const Case cases[] = {
        {"first-start size", {686, 434}, openbox, screen, {686, 434}, {296, 280}},
        // 1270 x 990 fits the screen alone, but not with a 30-pixel frame
        // placed from the window's own centre.
        {"stored 1270 x 990 on 1280 x 1024", {1270, 990}, openbox, screen, {1270, 990}, {4, 2}},
        {"larger than the screen", {1400, 1100}, openbox, screen, {1278, 994}, {0, 0}},
        {"only too tall", {800, 1100}, openbox, screen, {800, 994}, {239, 0}},
        {"no frame (not framed yet)", {1400, 1100}, {}, screen, {1280, 1024}, {0, 0}},
        {"a panel above the available area", {1270, 990}, openbox, {0, 40, 1280, 984}, {1270, 954}, {4, 40}},
        {"second screen to the right", {686, 434}, openbox, {1280, 0, 1920, 1080}, {686, 434}, {1896, 308}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto placement = CentreOnScreen(c.size, c.frame, c.available);
        EXPECT_EQ(placement.size, c.expectedSize);
        EXPECT_EQ(placement.frameTopLeft, c.expectedFrameTopLeft);
        const QRect framed(placement.frameTopLeft, placement.size.grownBy(c.frame));
        EXPECT_TRUE(c.available.contains(framed)) << "the framed window lies wholly on the screen";
    }
}

} // namespace
