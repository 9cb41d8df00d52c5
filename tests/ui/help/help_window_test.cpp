// The help window driven as a user drives it: F1 and the Help menu of the
// main window, the contents, the index with type-to-find, links, Back and
// Forward, and the reports of a missing file or topic.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include "tests/ui/help/help_link.h"
#include "tests/ui/main/main_window_fixture.h"
#include "ui/help/help_window.h"
#include "ui/help/html_help.h"
#include "ui/start/sub_main.h"

namespace brisko::ui::testing {
namespace {

class HelpWindowTest : public MainWindowTest {
protected:
    HelpWindow* Help() const { return FindHelpWindow(window.get()); }

    // Opens the Help menu with Alt+H and presses an entry's mnemonic.
    void ChooseFromHelpMenu(char mnemonic) {
        QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
        QMenu* menu = window->Menu().mnuHelp;
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::keyClick(menu, mnemonic);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    static QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    static void ClickLink(QTextBrowser* browser, const QString& href) {
        testing::ClickHelpLink(browser, href);
    }
};

TEST_F(HelpWindowTest, F1AndTheHelpEntriesOpenTheirTopicsInOneWindow) {
    Open();
    EXPECT_EQ(Help(), nullptr);

    Key(Qt::Key_F1);
    HelpWindow* help = Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/overview.htm"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("The main window")));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Brisko Help"));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ChooseFromHelpMenu('q');
    EXPECT_EQ(Help(), help);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/quick_start.htm"));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ChooseFromHelpMenu('b');
    EXPECT_EQ(Help(), help);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/abbreviations.htm"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Units and Abbreviations")));

    // The entries carry their context numbers.
    EXPECT_EQ(kHelpContextBrisko, 1001);
    EXPECT_EQ(kHelpContextQuickStart, 1002);
    EXPECT_EQ(kHelpContextAbbreviations, 1005);
    EXPECT_EQ(window->Menu().mnuHelpBrisko->data().toInt(), 1001);
    EXPECT_EQ(window->Menu().mnuHelpQuickStart->data().toInt(), 1002);
    EXPECT_EQ(window->Menu().mnuHelpAbbreviations->data().toInt(), 1005);

    // Back and Forward walk the topics read.
    QTest::mouseClick(help->BackButton(), Qt::LeftButton);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/quick_start.htm"));
    QTest::mouseClick(help->BackButton(), Qt::LeftButton);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/overview.htm"));
    EXPECT_FALSE(help->BackButton()->isEnabled());
    QTest::mouseClick(help->ForwardButton(), Qt::LeftButton);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/quick_start.htm"));

    // The window belongs to the main window and goes with it.
    QPointer<HelpWindow> watched(help);
    CloseWindow();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(HelpWindowTest, OpensWholeOnTheScreen) {
    // The test screen is narrower than the help window's usual size.
    Open();
    Key(Qt::Key_F1);
    HelpWindow* help = Help();
    ASSERT_NE(help, nullptr);
    const QRect available = help->screen()->availableGeometry();
    // The window manager's frame is known only once the window is shown, and
    // the window is placed again then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(help->frameGeometry()); }, 2000))
        << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height() << " on "
        << available.width() << "x" << available.height();
}

TEST_F(HelpWindowTest, LinksContentsAndIndexOpenTopics) {
    Open();
    Key(Qt::Key_F1);
    HelpWindow* help = Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

    ClickLink(help->Browser(), QStringLiteral("quick_list.htm"));
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/quick_list.htm"));
    QTest::mouseClick(help->BackButton(), Qt::LeftButton);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/overview.htm"));

    // Contents: the file's table, nested.
    QTreeWidgetItem* reorder = FindItem(help->Contents(), QStringLiteral("Reordering and Deleting Rows"));
    ASSERT_NE(reorder, nullptr);
    ASSERT_NE(reorder->parent(), nullptr);
    EXPECT_EQ(reorder->parent()->text(0), QStringLiteral("The Results List"));
    help->Contents()->scrollToItem(reorder);
    QTest::mouseClick(help->Contents()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      help->Contents()->visualItemRect(reorder).center());
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/results_list.htm"));
    EXPECT_EQ(help->Browser()->source().fragment(), QStringLiteral("reorder"));

    // Index: typing finds the first entry that begins with the text, in any
    // case; Enter opens it.
    help->Tabs()->setCurrentIndex(1);
    help->IndexFind()->setFocus();
    QTest::keyClicks(help->IndexFind(), QStringLiteral("quick l"));
    ASSERT_NE(help->Index()->currentItem(), nullptr);
    EXPECT_EQ(help->Index()->currentItem()->text(0), QStringLiteral("Quick List"));
    QTest::keyClick(help->IndexFind(), Qt::Key_Return);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/quick_list.htm"));

    // Units of the data are keywords too, and open their category.
    help->IndexFind()->clear();
    QTest::keyClicks(help->IndexFind(), QStringLiteral("furlong"));
    ASSERT_NE(help->Index()->currentItem(), nullptr);
    EXPECT_TRUE(help->Index()->currentItem()->text(0).startsWith(QStringLiteral("furlong")));
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("cmdDisplay")), Qt::LeftButton);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/abbreviations.htm"));
    EXPECT_TRUE(help->Browser()->source().fragment().startsWith(QLatin1Char('c')));

    // Pictures come out of the file too.
    QImage picture;
    picture.loadFromData(
        help->Browser()
            ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chm:/brisko.png")))
            .toByteArray());
    EXPECT_EQ(picture.size(), QSize(64, 64));
    // The style sheet comes out of the file.
    EXPECT_TRUE(help->Browser()
                    ->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("brisko.css")))
                    .toByteArray()
                    .contains("font-family"));
}

TEST_F(HelpWindowTest, MissingFileContextAndTopicAreReportedInTheWindow) {
    HelpWindow help;
    help.ShowContext(QStringLiteral("/nonexistent/folder/brisko.chm"), 1001);
    EXPECT_EQ(help.CurrentTopic(), QString());
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral(
        "The help file \"/nonexistent/folder/brisko.chm\" was not found or could not be read.")))
        << help.Browser()->toPlainText().toStdString();
    EXPECT_EQ(help.Contents()->topLevelItemCount(), 0);
    EXPECT_EQ(help.Index()->topLevelItemCount(), 0);

    help.ShowContext(HelpFilePath(), 1003);
    EXPECT_EQ(help.CurrentTopic(), QString());
    EXPECT_TRUE(
        help.Browser()->toPlainText().contains(QStringLiteral("has no topic for the context number 1003.")));
    EXPECT_GT(help.Contents()->topLevelItemCount(), 0);

    help.ShowTopic(QStringLiteral("/gone.htm"));
    EXPECT_EQ(help.CurrentTopic(), QString());
    EXPECT_TRUE(help.Browser()->toPlainText().contains(
        QStringLiteral("The topic \"/gone.htm\" is not in the help file")));

    // The reports are pages of the history like any topic.
    help.ShowContext(HelpFilePath(), 1002);
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("/quick_start.htm"));
    help.Browser()->backward();
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("/gone.htm")));
}

TEST_F(HelpWindowTest, HelpOfTheDataFileWarningOpensTheFirstTopic) {
    answers.push_back(MessageAnswer::Help);
    StartUp((m_home.path() + QStringLiteral("/missing/BriskoData.txt")).toStdString());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].buttons, MessageButtons::OkHelp);
    HelpWindow* help = FindHelpWindow(nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/overview.htm"));
    ReleaseMain();
    EXPECT_EQ(FindHelpWindow(nullptr), nullptr);
}

} // namespace
} // namespace brisko::ui::testing
