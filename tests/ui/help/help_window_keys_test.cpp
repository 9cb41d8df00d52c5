// The help window as a keyboard and screen-reader user meets it: F1 and the
// Help entries bring a minimized window back, Esc and Ctrl+W close it, F1 in
// the Options dialog and the About box opens their topics, the contents
// mark the topic shown however it was reached, and every control has a name.

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <set>

#include "tests/ui/help/help_link.h"
#include "tests/ui/main/main_window_fixture.h"
#include "ui/help/help_window.h"
#include "ui/help/html_help.h"

namespace brisko::ui::testing {
namespace {

class HelpKeysTest : public MainWindowTest {
protected:
    HelpWindow* Help() const { return FindHelpWindow(window.get()); }

    // Waits until widget's window is the one that takes the keys. (A window
    // counts as active for Qt while one of its own windows, such as the help
    // window, has the focus.)
    static bool TakesTheKeys(QWidget* widget) {
        widget->activateWindow();
        return QTest::qWaitFor([widget] { return QApplication::activeWindow() == widget->window(); });
    }

    // Opens the help with F1 in the main window and waits until it has the focus.
    HelpWindow* OpenHelp() {
        EXPECT_TRUE(TakesTheKeys(window.get()));
        Key(Qt::Key_F1);
        HelpWindow* help = Help();
        EXPECT_NE(help, nullptr);
        if (help != nullptr) {
            EXPECT_TRUE(TakesTheKeys(help));
        }
        return help;
    }

    void ChooseFromHelpMenu(char mnemonic) {
        ASSERT_TRUE(TakesTheKeys(window.get()));
        QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
        QMenu* menu = window->Menu().mnuHelp;
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::keyClick(menu, mnemonic);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }

    // The text of the contents entry marked as the topic shown, "" for none.
    static QString MarkedEntry(const HelpWindow* help) {
        const QTreeWidgetItem* item = help->Contents()->currentItem();
        if (item == nullptr || !item->isSelected())
            return {};
        return item->text(0);
    }

    static void ClickLink(QTextBrowser* browser, const QString& href) {
        testing::ClickHelpLink(browser, href);
    }
};

TEST_F(HelpKeysTest, F1AndTheHelpEntriesBringAMinimizedWindowBackAsItWas) {
    Open();
    for (const bool blnMaximized : {false, true}) {
        HelpWindow* help = OpenHelp();
        ASSERT_NE(help, nullptr);
        if (blnMaximized)
            help->showMaximized();
        else
            help->showNormal();

        help->showMinimized();
        ASSERT_TRUE(help->isMinimized());
        OpenHelp();
        EXPECT_FALSE(help->isMinimized()) << "F1, maximized " << blnMaximized;
        EXPECT_EQ(help->isMaximized(), blnMaximized);
        EXPECT_TRUE(help->isVisible());

        help->showMinimized();
        ChooseFromHelpMenu('q');
        EXPECT_FALSE(help->isMinimized()) << "Quick Start, maximized " << blnMaximized;
        EXPECT_EQ(help->isMaximized(), blnMaximized);
        EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/quick_start.htm"));
    }
}

TEST_F(HelpKeysTest, EscAndCtrlWCloseTheWindowFromAnyControl) {
    Open();
    const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Escape),
                                    QKeyCombination(Qt::ControlModifier, Qt::Key_W)};
    for (const QKeyCombination key : keys) {
        for (const char* control : {"brwTopic", "tvwContents", "txtIndexFind", "tvwIndex"}) {
            HelpWindow* help = OpenHelp();
            ASSERT_NE(help, nullptr);
            auto* widget = help->findChild<QWidget*>(QLatin1String(control));
            ASSERT_NE(widget, nullptr) << control;
            help->Tabs()->setCurrentIndex(widget == help->IndexFind() || widget == help->Index() ? 1 : 0);
            widget->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), widget) << control;
            QTest::keyClick(widget, key.key(), key.keyboardModifiers());
            EXPECT_FALSE(help->isVisible()) << control << " " << QKeySequence(key).toString().toStdString();
            // Closed, not gone: F1 shows it again.
            EXPECT_EQ(Help(), help);
        }
    }
}

TEST_F(HelpKeysTest, F1InOptionsAndAboutOpensTheirTopics) {
    Open();
    struct Case {
        QAction* entry;
        const char* topic;
        const char* heading;
    };
    const Case cases[] = {{window->Menu().mnuToolsOptions, "/options.htm", "Scientific Notation"},
                          {window->Menu().mnuHelpAbout, "/about.htm", "About Brisko"}};
    for (const Case& c : cases) {
        QString strTopic;
        QString strText;
        bool blnHelpActive = false;
        bool blnClosedByEsc = false;
        QTimer::singleShot(0, window.get(), [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            if (!TakesTheKeys(dialog))
                dialog->close();
            ASSERT_EQ(QApplication::activeWindow(), dialog);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            HelpWindow* help = FindHelpWindow(dialog);
            if (help == nullptr)
                dialog->close();
            ASSERT_NE(help, nullptr);
            strTopic = help->CurrentTopic();
            strText = help->Browser()->toPlainText();
            // The dialog is modal, yet its help window takes keys.
            blnHelpActive = TakesTheKeys(help);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            blnClosedByEsc = !help->isVisible();
            if (TakesTheKeys(dialog))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                dialog->close();
        });
        c.entry->trigger();
        EXPECT_EQ(strTopic, QString::fromLatin1(c.topic));
        EXPECT_TRUE(strText.contains(QLatin1String(c.heading))) << c.topic;
        EXPECT_TRUE(blnHelpActive) << c.topic;
        EXPECT_TRUE(blnClosedByEsc) << c.topic;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.topic;
    }
}

TEST_F(HelpKeysTest, TheContentsMarkTheTopicShownHoweverItWasReached) {
    Open();
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(MarkedEntry(help), QStringLiteral("Brisko Help"));

    ClickLink(help->Browser(), QStringLiteral("quick_list.htm"));
    EXPECT_EQ(MarkedEntry(help), QStringLiteral("Quick List"));
    QTest::mouseClick(help->BackButton(), Qt::LeftButton);
    EXPECT_EQ(MarkedEntry(help), QStringLiteral("Brisko Help"));
    QTest::mouseClick(help->ForwardButton(), Qt::LeftButton);
    EXPECT_EQ(MarkedEntry(help), QStringLiteral("Quick List"));

    struct Case {
        const char* topic;
        const char* entry; // "" for none
    };
    const Case cases[] = {
        {"overview.htm#window", "Using Brisko"},                      // the entry of the anchor
        {"results_list.htm#reorder", "Reordering and Deleting Rows"}, // a nested entry
        {"results_list.htm#add", "The Results List"},                 // an anchor without an entry
        {"abbreviations.htm#c2", "Units and Abbreviations"},
        {"/gone.htm", ""}, // a topic the file lacks
    };
    for (const Case& c : cases) {
        help->ShowTopic(QString::fromLatin1(c.topic));
        EXPECT_EQ(MarkedEntry(help), QString::fromLatin1(c.entry)) << c.topic;
    }
    // Back over the missing topic to a nested entry.
    QTest::mouseClick(help->BackButton(), Qt::LeftButton);
    EXPECT_EQ(MarkedEntry(help), QStringLiteral("Units and Abbreviations"));
}

TEST_F(HelpKeysTest, EveryControlTheFocusReachesHasItsOwnName) {
    Open();
    HelpWindow* help = OpenHelp();
    ASSERT_NE(help, nullptr);
    // Names tell the controls apart, whichever page of the tabs is shown
    // (the tab bar takes the name of its page).
    for (int page : {0, 1}) {
        help->Tabs()->setCurrentIndex(page);
        std::set<QString> names;
        for (QWidget* widget : help->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr) << widget->metaObject()->className();
            const QString name = accessible->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
            EXPECT_TRUE(names.insert(name).second) << name.toStdString() << " on page " << page;
        }
    }
}

} // namespace
} // namespace brisko::ui::testing
