// frmSplash driven as a user would: timer ticks, keys, clicks on the frame and
// its labels, OK. Twips are pinned at 15 a pixel (96 DPI). Timer1 keeps
// running, but nothing here spins the event loop, so only the ticks the tests
// deliver themselves reach the window.

#include "app/app_info.h"
#include "ui/platform/twips.h"
#include "ui/splash/frm_splash.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using brisko::ui::frmSplash;

namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override {
        brisko::ui::SetTwipsPerPixelForTesting(15);
        splash = new frmSplash;
        unloaded = std::make_unique<QSignalSpy>(splash.data(), &frmSplash::Unloaded);
        timer = Find<QTimer>(u"Timer1"_s);
        ASSERT_NE(timer, nullptr);
    }

    void TearDown() override {
        delete splash.data();
        brisko::ui::SetTwipsPerPixelForTesting(0);
    }

    // What start-up does.
    void ShowAndPrepare() {
        splash->show();
        splash->PrepareSplash();
    }

    template <typename T> T* Find(const QString& strName) const { return splash->findChild<T*>(strName); }

    QString CountDown() const { return Find<QLineEdit>(u"txtCountDown"_s)->text(); }

    // One tick of the real Timer1, as its event dispatcher would deliver it.
    void Tick() {
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    }

    bool IsClosed() const { return splash.isNull() || !splash->isVisible(); }

    // The window deletes itself once the event loop gets to it.
    bool IsDeletedAfterClose() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull();
    }

    QPointer<frmSplash> splash;
    std::unique_ptr<QSignalSpy> unloaded;
    QTimer* timer = nullptr;
};

TEST_F(SplashTest, LoadShowsTheVersionDataAndStartsTheTimer) {
    EXPECT_EQ(Find<QLabel>(u"lblProductName"_s)->text(), u"Brisko"_s);
    EXPECT_EQ(Find<QLabel>(u"lblVersion"_s)->text(), u"Version 1.0.0"_s);
    EXPECT_EQ(Find<QLabel>(u"lblCopyright"_s)->text(), QString::fromUtf8(brisko::kAppLegalCopyright));
    EXPECT_EQ(Find<QLabel>(u"lblCompany"_s)->text(), u"Fenwood Labs"_s);
    EXPECT_FALSE(Find<QLabel>(u"lblWebSite"_s)->text().isEmpty());
    EXPECT_FALSE(Find<QLabel>(u"lblWarning"_s)->text().isEmpty());
    EXPECT_FALSE(Find<QLabel>(u"imgLogo"_s)->pixmap().isNull());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
}

TEST_F(SplashTest, OpensCentredAtItsDesignSizeWithoutTaskbarEntryOrCaption) {
    EXPECT_EQ(splash->size(), QSize(406, 357)); // 6090 x 5355 twips
    const QRect screen = splash->screen()->availableGeometry();
    EXPECT_LE((splash->geometry().center() - screen.center()).manhattanLength(), 1);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->windowType(), Qt::Tool);
}

TEST_F(SplashTest, PrepareSplashRestartsTheCountDownAndTrimsTheHeightKeepingTheTop) {
    splash->show();
    auto* txtCountDown = Find<QLineEdit>(u"txtCountDown"_s);
    txtCountDown->setText(u"2"_s);
    auto* cmdOK = Find<QPushButton>(u"cmdOK"_s);
    cmdOK->setEnabled(false);
    const QRect before = splash->geometry();

    splash->PrepareSplash();

    EXPECT_EQ(CountDown(), u"4"_s);
    EXPECT_TRUE(txtCountDown->isHidden());
    EXPECT_TRUE(txtCountDown->isReadOnly());
    EXPECT_TRUE(cmdOK->isEnabled());
    EXPECT_EQ(splash->height(), 322); // 4830 twips
    EXPECT_EQ(splash->geometry().top(), before.top());
    EXPECT_EQ(splash->geometry().left(), before.left());
    EXPECT_EQ(splash->width(), before.width());
    // OK still lies wholly inside the trimmed window.
    EXPECT_TRUE(splash->rect().contains(cmdOK->geometry()));
}

TEST_F(SplashTest, WithoutInputClosesOnTheFourthTickAndUnloadsOnce) {
    ShowAndPrepare();
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(CountDown(), u"1"_s);
    EXPECT_FALSE(IsClosed());
    EXPECT_EQ(unloaded->count(), 0);

    Tick();
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(unloaded->count(), 1);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(IsDeletedAfterClose());
    EXPECT_EQ(unloaded->count(), 1);
}

// The window sees each key before the control with the focus, so it closes
// on the press, even of keys that OK would take for itself (space).
TEST_F(SplashTest, CharacterKeysCloseAtOnceWhereverTheFocusIs) {
    const struct {
        const char* name;
        Qt::Key key;
        bool toButton;
    } rows[] = {
        {"Enter", Qt::Key_Return, false},    {"Esc", Qt::Key_Escape, false},
        {"letter", Qt::Key_A, false},        {"letter on OK", Qt::Key_Q, true},
        {"Esc on OK", Qt::Key_Escape, true}, {"space on OK", Qt::Key_Space, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        ShowAndPrepare();
        QWidget* target = row.toButton ? static_cast<QWidget*>(Find<QPushButton>(u"cmdOK"_s)) : splash.data();
        QTest::keyPress(target, row.key);
        EXPECT_TRUE(IsClosed());
        EXPECT_EQ(unloaded->count(), 1);
    }
}

TEST_F(SplashTest, KeysWithoutACharacterDoNotClose) {
    ShowAndPrepare();
    auto* cmdOK = Find<QPushButton>(u"cmdOK"_s);
    QTest::keyClick(splash.data(), Qt::Key_Shift);
    QTest::keyClick(splash.data(), Qt::Key_Left);
    QTest::keyClick(cmdOK, Qt::Key_Down);
    QTest::keyClick(cmdOK, Qt::Key_Control);
    QTest::keyClick(cmdOK, Qt::Key_Tab);
    EXPECT_FALSE(IsClosed());
    EXPECT_EQ(unloaded->count(), 0);
    EXPECT_EQ(CountDown(), u"4"_s);
}

TEST_F(SplashTest, ClickOnTheFreeAreaOfTheFrameCloses) {
    ShowAndPrepare();
    auto* Frame1 = Find<QFrame>(u"Frame1"_s);
    // Below the web address, left of the copy request.
    const QPoint free = brisko::ui::TwipsRect(600, 3850, 0, 0).topLeft();
    ASSERT_EQ(Frame1->childAt(free), nullptr);
    QTest::mouseClick(Frame1, Qt::LeftButton, {}, free);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(unloaded->count(), 1);
}

TEST_F(SplashTest, ClicksOnTheLogoTheLabelsOrOutsideTheFrameDoNothing) {
    ShowAndPrepare();
    for (const QString& name : {u"imgLogo"_s, u"lblProductName"_s, u"lblVersion"_s, u"lblCopyright"_s,
                                u"lblCompany"_s, u"lblWebSite"_s, u"lblWarning"_s}) {
        SCOPED_TRACE(name.toStdString());
        QTest::mouseClick(Find<QLabel>(name), Qt::LeftButton);
        EXPECT_FALSE(IsClosed());
    }
    // A right click on the free area, and a click beside OK below the frame.
    auto* Frame1 = Find<QFrame>(u"Frame1"_s);
    QTest::mouseClick(Frame1, Qt::RightButton, {}, brisko::ui::TwipsRect(600, 3850, 0, 0).topLeft());
    QTest::mouseClick(splash.data(), Qt::LeftButton, {}, QPoint(30, 300));
    EXPECT_FALSE(IsClosed());
    EXPECT_EQ(unloaded->count(), 0);
}

TEST_F(SplashTest, OkCloses) {
    ShowAndPrepare();
    QTest::mouseClick(Find<QPushButton>(u"cmdOK"_s), Qt::LeftButton);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(unloaded->count(), 1);
}

TEST_F(SplashTest, LaterClosesKeysAndTicksDoNothingMore) {
    ShowAndPrepare();
    const int tickId = timer->timerId();
    QTest::keyClick(splash.data(), Qt::Key_Escape);
    ASSERT_EQ(unloaded->count(), 1);

    QTimerEvent lateTick(tickId);
    QCoreApplication::sendEvent(timer, &lateTick);
    QTest::keyClick(splash.data(), Qt::Key_Return);
    splash->close();
    EXPECT_EQ(unloaded->count(), 1);
    EXPECT_EQ(CountDown(), u"4"_s);
    EXPECT_TRUE(IsDeletedAfterClose());
}

// Without a window on screen Qt would send a close event for each close, so
// the window itself makes sure that only the first one unloads.
TEST_F(SplashTest, UnloadsOnceEvenWhenClosedTwiceBeforeItWasShown) {
    for (int i = 0; i < 4; ++i)
        Tick();
    ASSERT_EQ(unloaded->count(), 1);
    QTest::keyClick(splash.data(), Qt::Key_Escape);
    splash->close();
    EXPECT_EQ(unloaded->count(), 1);
}

TEST_F(SplashTest, ClosingDoesNotEndTheApplication) {
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    ShowAndPrepare();
    QTest::mouseClick(Find<QPushButton>(u"cmdOK"_s), Qt::LeftButton);
    ASSERT_TRUE(IsClosed());
    EXPECT_EQ(lastWindowClosed.count(), 0);
}

// The product name and the version line are plain 9.75 point, like the
// copyright line at most; nothing on the splash is bold.
TEST_F(SplashTest, LabelFontsArePlainAtTheirDesignedSize) {
    struct Case {
        const char16_t* name;
        double pointSize; // 0: fitted, at most 9.75
    };
    const Case cases[] = {{u"lblProductName", 9.75}, {u"lblVersion", 9.75}, {u"lblCopyright", 0},
                          {u"lblCompany", 0},        {u"lblWebSite", 0},    {u"lblWarning", 0}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const QFont font = Find<QLabel>(name)->font();
        EXPECT_FALSE(font.bold());
        EXPECT_EQ(font.weight(), QFont::Normal);
        if (c.pointSize > 0)
            EXPECT_DOUBLE_EQ(font.pointSizeF(), c.pointSize);
        else
            EXPECT_LE(font.pointSizeF(), 9.75);
    }
}

// Every text is whole inside its control, and the controls keep their
// designed places (twips at 15 a pixel, inside a 3-pixel border).
TEST_F(SplashTest, ControlsSitAtTheirPlacesAndNoTextIsClipped) {
    ShowAndPrepare();
    auto* Frame1 = Find<QFrame>(u"Frame1"_s);
    EXPECT_EQ(Frame1->geometry(), QRect(11, 7, 392, 270));
    EXPECT_EQ(Find<QLabel>(u"imgLogo"_s)->geometry(), QRect(16, 16, 357, 119));
    EXPECT_EQ(Find<QPushButton>(u"cmdOK"_s)->geometry(), QRect(331, 287, 69, 25));
    EXPECT_EQ(Find<QLineEdit>(u"txtCountDown"_s)->geometry(), QRect(283, 287, 37, 21));

    for (const QString& name : {u"lblProductName"_s, u"lblVersion"_s, u"lblCopyright"_s, u"lblCompany"_s,
                                u"lblWebSite"_s, u"lblWarning"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QLabel* lbl = Find<QLabel>(name);
        const QFontMetrics metrics(lbl->font());
        EXPECT_LE(metrics.horizontalAdvance(lbl->text()), lbl->contentsRect().width());
        EXPECT_LE(metrics.height(), lbl->contentsRect().height());
        EXPECT_TRUE(Frame1->contentsRect().contains(lbl->geometry()));
    }
    const QLabel* lblProductName = Find<QLabel>(u"lblProductName"_s);
    const QLabel* lblVersion = Find<QLabel>(u"lblVersion"_s);
    EXPECT_EQ(lblProductName->pos(), QPoint(16, 140));
    EXPECT_EQ(lblVersion->pos(), QPoint(16, 156));
    EXPECT_LE(lblProductName->geometry().bottom(), lblVersion->geometry().top());
    EXPECT_LE(lblVersion->geometry().bottom(), Find<QLabel>(u"lblCopyright"_s)->geometry().top());
}

} // namespace
