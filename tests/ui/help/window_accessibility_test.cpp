// Every window as a screen reader meets it through Qt's accessibility
// interfaces (the ones the AT-SPI bridge serves): each focusable control has
// a role that says what it is (never a nameless filler or client) and a name
// no other control of its window has; the up-downs of the Options dialog are
// spin buttons carrying their numbers; the help window is a window whose
// topic offers its text and its links, and a link followed through its
// action opens its topic.

#include <QAccessible>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <map>
#include <set>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/about/frm_about.h"
#include "ui/help/help_window.h"
#include "ui/help/html_help.h"
#include "ui/options/frm_options.h"
#include "ui/platform/up_down.h"

namespace brisko::ui::testing {
namespace {

// The interfaces below top, as an assistive tool walks them.
void Walk(QAccessibleInterface* top, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0) {
    ASSERT_LT(depth, 64) << "the tree does not end";
    for (int i = 0; i < top->childCount(); ++i) {
        QAccessibleInterface* child = top->child(i);
        ASSERT_NE(child, nullptr) << i << " of " << top->childCount();
        visit(child);
        Walk(child, visit, depth + 1);
    }
}

// What the readers met: every focusable, visible control of the
// window with a telling role and a name of its own.
void ExpectFocusableControlsTellWhatTheyAre(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->role() == QAccessible::Window || top->role() == QAccessible::Dialog)
        << "the window's role is " << top->role();
    std::map<QString, int> names;
    int focusable = 0;
    Walk(top, [&](QAccessibleInterface* control) {
        // Controls are widgets: the rows and cells of a list or tree are its
        // content. An editable combo box's text field is read as part of the
        // combo box.
        const QAccessible::State state = control->state();
        const auto* widget = qobject_cast<const QWidget*>(control->object());
        if (!state.focusable || state.invisible || widget == nullptr ||
            (control->parent() != nullptr && control->parent()->role() == QAccessible::ComboBox))
            return;
        ++focusable;
        const QString name = control->text(QAccessible::Name);
        const QObject* object = control->object();
        const std::string what =
            (object != nullptr ? object->objectName() : QStringLiteral("?")).toStdString();
        EXPECT_NE(control->role(), QAccessible::Client) << what << " is a filler";
        EXPECT_NE(control->role(), QAccessible::NoRole) << what;
        EXPECT_FALSE(name.isEmpty()) << what << " has no name";
        ++names[name];
    });
    EXPECT_GT(focusable, 0);
    for (const auto& [name, count] : names)
        EXPECT_EQ(count, 1) << '"' << name.toStdString() << "\" names " << count << " controls";
}

class WindowAccessibilityTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QAccessible::setActive(true);
    }
};

TEST_F(WindowAccessibilityTest, EveryFocusableControlHasARoleAndANameOfItsOwn) {
    Open();
    ExpectFocusableControlsTellWhatTheyAre(window.get());

    frmOptions options(
        *preferences, [](bool, uint8_t, uint8_t, uint8_t, uint8_t) {}, window.get());
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    ExpectFocusableControlsTellWhatTheyAre(&options);
    options.close();

    frmAbout about(*preferences, window.get());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    ExpectFocusableControlsTellWhatTheyAre(&about);
    about.close();

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpWindow* help = FindHelpWindow(window.get());
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    ExpectFocusableControlsTellWhatTheyAre(help);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Window);
    for (QTreeWidget* tree : {help->Contents(), help->Index()})
        EXPECT_EQ(tree->headerItem()->text(0), tree->accessibleName()) << "no column header named \"1\"";
    const auto* splitter = help->findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(splitter->handle(1))->text(QAccessible::Name).isEmpty());
}

TEST_F(WindowAccessibilityTest, EachUpDownIsOneSpinButtonNamedByItsLabel) {
    Open();
    frmOptions options(
        *preferences, [](bool, uint8_t, uint8_t, uint8_t, uint8_t) {}, window.get());
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));

    struct Case {
        QLineEdit* box;
        const char* name;
        int value;
    };
    const Case cases[] = {
        {options.txtValue, "Value", preferences->DecPlacesValue()},
        {options.txtResult, "Result", preferences->DecPlacesResult()},
        {options.txtFactor, "Factor", preferences->DecPlacesFactor()},
        {options.txtOffset, "Offset", preferences->DecPlacesOffset()},
        {options.txtDisplaySciBig, "Use scientific notation for numbers larger than",
         preferences->UseSciBig()},
        {options.txtDisplaySciSmall, "Use scientific notation for numbers smaller than",
         preferences->UseSciSmall()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->role(), QAccessible::SpinBox);
        EXPECT_EQ(box->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(box->text(QAccessible::Value), c.box->text());
        QAccessibleValueInterface* value = box->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.value);
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        EXPECT_EQ(value->maximumValue().toInt(), 10);
        ASSERT_NE(box->textInterface(), nullptr);
        EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), c.box->text());
        // Set through the interface, as a screen reader's value command does.
        value->setCurrentValue(7);
        EXPECT_EQ(value->currentValue().toInt(), 7);
    }
    EXPECT_EQ(options.txtValue->text(), QStringLiteral("7"));
    EXPECT_EQ(options.txtUseSciBig->text(), QStringLiteral("7"));

    // The arrows are not two more buttons beside the spin button.
    Walk(QAccessible::queryAccessibleInterface(&options), [](QAccessibleInterface* control) {
        EXPECT_FALSE(qobject_cast<QToolButton*>(control->object()) != nullptr &&
                     qobject_cast<UpDown*>(control->object()->parent()) != nullptr)
            << control->text(QAccessible::Name).toStdString();
    });
    // The hidden exponent boxes each have a name of their own.
    std::set<QString> names;
    for (QLineEdit* box : options.findChildren<QLineEdit*>())
        EXPECT_TRUE(names.insert(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name)).second)
            << box->objectName().toStdString();
}

TEST_F(WindowAccessibilityTest, TheHelpTopicOffersItsTextAndLinksThatCanBeFollowed) {
    Open();
    Key(Qt::Key_F1);
    HelpWindow* help = FindHelpWindow(window.get());
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->CurrentTopic(), QStringLiteral("/overview.htm"));
    QAccessibleInterface* topic = QAccessible::queryAccessibleInterface(help->Browser());
    ASSERT_NE(topic, nullptr);
    EXPECT_NE(topic->role(), QAccessible::StaticText);
    QAccessibleTextInterface* text = topic->textInterface();
    ASSERT_NE(text, nullptr);
    const QString shown = help->Browser()->toPlainText();
    EXPECT_EQ(text->characterCount(), shown.size());
    EXPECT_EQ(text->text(0, text->characterCount()), shown);

    // The hypertext: every link of the topic, its place in the text and its target.
    ASSERT_GT(topic->childCount(), 0);
    QAccessibleInterface* quickStart = nullptr;
    for (int i = 0; i < topic->childCount(); ++i) {
        QAccessibleInterface* link = topic->child(i);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(topic->indexOfChild(link), i);
        QAccessibleHyperlinkInterface* hyperlink = link->hyperlinkInterface();
        ASSERT_NE(hyperlink, nullptr);
        EXPECT_FALSE(hyperlink->anchorTarget().isEmpty());
        EXPECT_EQ(text->text(hyperlink->startIndex(), hyperlink->endIndex()), hyperlink->anchor());
        ASSERT_NE(link->actionInterface(), nullptr);
        if (hyperlink->anchorTarget() == QStringLiteral("quick_start.htm") && quickStart == nullptr)
            quickStart = link;
    }
    ASSERT_NE(quickStart, nullptr) << "the overview links to the Quick Start";
    quickStart->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/quick_start.htm"));
    // The links are the new topic's now.
    for (int i = 0; i < topic->childCount(); ++i)
        EXPECT_LE(topic->child(i)->hyperlinkInterface()->endIndex(), text->characterCount());
}

} // namespace
} // namespace brisko::ui::testing
