// The panel's frames as they are drawn: the caption set into the top line of
// an etched border, and every control inside, clear of caption and border,
// whatever size the desktop's font has.

#include <QFont>
#include <QImage>

#include "main_window_fixture.h"
#include "ui/platform/caption_frame.h"

namespace brisko::ui::testing {
namespace {

class FramesTest : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setFont(m_desktopFont);
    }

    QList<CaptionFrame*> Frames() {
        return {Panel().fraUnits, Panel().fraParameters, QuickList().fraQuickChart};
    }

    const QFont m_desktopFont = QApplication::font();
};

TEST_F(FramesTest, NoControlCoversTheBorderOrTheCaption) {
    struct Case {
        const char* name;
        double pointSize; // the desktop's font; 0 keeps it
    };
    const Case cases[] = {
        {"desktop font", 0}, {"small font", 7}, {"large font", 12}, {"very large font", 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font = m_desktopFont;
        if (c.pointSize > 0)
            font.setPointSizeF(c.pointSize);
        QApplication::setFont(font);
        Open();
        for (CaptionFrame* frame : Frames()) {
            SCOPED_TRACE(frame->Caption().toStdString());
            const QRect caption = frame->CaptionRect();
            const QRect inside = frame->InsideRect();
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_LE(caption.right() + CaptionFrame::kCaptionIndent, frame->width()) << "the caption fits";
            // The top line runs through the caption's middle.
            EXPECT_NEAR(frame->BorderRect().top(), caption.center().y(), 1);
            EXPECT_EQ(inside.top(), frame->BorderRect().top() + CaptionFrame::kBorderWidth);
            const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            EXPECT_GE(controls.size(), 3);
            for (const QWidget* control : controls) {
                SCOPED_TRACE(control->objectName().toStdString());
                const QRect place = control->geometry();
                EXPECT_FALSE(place.intersects(caption)) << "over the caption";
                EXPECT_TRUE(inside.contains(place)) << "over the border";
            }
        }
        window.reset();
    }
}

// Painted, the top line is broken where the caption stands and drawn on
// either side of it; the controls keep their twips places inside.
TEST_F(FramesTest, TheCaptionIsSetIntoTheTopLine) {
    Open();
    for (CaptionFrame* frame : Frames()) {
        SCOPED_TRACE(frame->Caption().toStdString());
        const QImage image = frame->grab().toImage();
        const QRect caption = frame->CaptionRect();
        const int line = frame->BorderRect().top();
        const QColor background = frame->palette().color(frame->backgroundRole());
        const auto at = [&](int x, int y) {
            return image.pixelColor(x * image.width() / frame->width(), y * image.height() / frame->height());
        };
        EXPECT_NE(at(caption.left() - 3, line), background) << "line left of the caption";
        EXPECT_NE(at(caption.right() + 3, line), background) << "line right of the caption";
        EXPECT_EQ(at(caption.left(), line), background) << "gap before the caption";
        EXPECT_EQ(at(caption.right(), line), background) << "gap after the caption";
        EXPECT_NE(at(1, frame->height() - 2), background) << "the bottom line";
    }
    // The first row stays where it was designed: 240 twips into the frame.
    EXPECT_EQ(Panel().cboCategory->y(), 16);
    EXPECT_EQ(Panel().txtValue->y(), 16);
    EXPECT_EQ(Panel().cmdAddToList->y(), 16);
    EXPECT_EQ(QuickList().txtStartValue->y(), 20);
}

} // namespace
} // namespace brisko::ui::testing
