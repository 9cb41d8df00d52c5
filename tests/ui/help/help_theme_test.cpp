// The help topics under light and dark palettes: every piece of text, the
// headings above all, keeps a contrast of at least 4.5:1 (WCAG AA) against
// what it is drawn on. The colours are read from the shown document itself,
// as the topic pane paints it.

#include <QApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/help/help_window.h"
#include "ui/help/html_help.h"

namespace brisko::ui::testing {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
    // Undoes the sRGB gamma of one channel, 0 to 255 scaled to 0 to 1. Black comes out as 0 and
    // white as 1, and since the weights below add up to 1, luminance stays in that range too.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: equal colours
    // give 1, black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette() {
    // A dark desktop theme that sets the usual roles and leaves the link
    // colour at Qt's default blue.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    // The text colour set below reaches about 10.9:1 on this base, while pure blue, at luminance
    // 0.0722, reaches about 1.7:1. Links therefore pass only if the topic brings a colour of its
    // own for them.
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QPalette LightPalette() {
    // This constructor derives the other roles from the button colour; base and text are then
    // fixed at white and black.
    QPalette palette(QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

// Both ratios start at 21, the highest there is, so a heading value still at 21 means that no
// heading lowered it. The place recorded belongs to the lowest text, not to the lowest heading.
struct Worst {
    double text = 21;
    double heading = 21;
    QString where;
};

// The lowest contrast of any text of the shown topic, and of its headings.
Worst WorstContrast(const QTextBrowser& browser) {
    Worst worst;
    const QPalette& palette = browser.palette();
    const QTextDocument& document = *browser.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The background is found from the outermost layer inwards, each one set replacing the one
        // before: palette base, root frame, table cell, block and last the fragment. The brush
        // style is asked because an unset brush still reports a colour, black.
        QColor behind = palette.color(QPalette::Base);
        if (const QBrush root = document.rootFrame()->frameFormat().background(); root.style() != Qt::NoBrush)
            behind = root.color();
        // Placed at the start of the block, the cursor gives the innermost table around it, or
        // null outside tables.
        QTextCursor cursor(block);
        if (const QTextTable* table = cursor.currentTable()) {
            const QBrush cell = table->cellAt(block.position()).format().background();
            if (cell.style() != Qt::NoBrush)
                behind = cell.color();
        }
        if (const QBrush own = block.blockFormat().background(); own.style() != Qt::NoBrush)
            behind = own.color();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Blank runs draw no glyphs, so their colours say nothing about readability.
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Text without a colour of its own is painted in the palette's text colour.
            const QColor front = format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                            : palette.color(QPalette::Text);
            const QColor back =
                format.background().style() != Qt::NoBrush ? format.background().color() : behind;
            const double contrast = Contrast(front, back);
            if (contrast < worst.text) {
                worst.text = contrast;
                worst.where = fragment.text().left(40) + QStringLiteral(": ") + front.name() +
                              QStringLiteral(" on ") + back.name();
            }
            // The level is 0 for ordinary paragraphs. A heading counts towards both minimums.
            if (block.blockFormat().headingLevel() > 0)
                worst.heading = std::min(worst.heading, contrast);
        }
    }
    return worst;
}

class HelpThemeTest : public MainWindowTest {
protected:
    // The palette belongs to the whole application, so it is put back even when an assertion has
    // ended the test early; later tests would otherwise inherit it.
    void TearDown() override {
        QApplication::setPalette(m_saved);
        MainWindowTest::TearDown();
    }

    // Every topic of the contents, shown one after the other; the lowest
    // contrasts found.
    static Worst WorstOfAllTopics(HelpWindow& help) {
        std::set<QString> topics;
        // The iterator goes through nested entries too. Anchors are cut off, so
        // "overview.htm#window" and "overview.htm" become one topic in the set, shown once.
        for (QTreeWidgetItemIterator it(help.Contents()); *it != nullptr; ++it)
            topics.insert((*it)->data(0, Qt::UserRole).toString().section(QLatin1Char('#'), 0, 0));
        Worst worst;
        for (const QString& topic : topics) {
            help.ShowTopic(topic);
            EXPECT_EQ(help.CurrentTopic(), QStringLiteral("/") + topic);
            const Worst seen = WorstContrast(*help.Browser());
            // Without this, a topic in which no heading was measured would keep 21 and pass the
            // heading limit unnoticed.
            EXPECT_LT(seen.heading, 21) << "no heading in " << topic.toStdString();
            // The heading minimum found so far is carried over, as the worst text and the worst
            // heading may come from different topics.
            if (seen.text < worst.text)
                worst = Worst{seen.text, worst.heading, topic + QStringLiteral(" ") + seen.where};
            worst.heading = std::min(worst.heading, seen.heading);
        }
        return worst;
    }

    // Read while the fixture is constructed, before the test body sets another palette.
    const QPalette m_saved = QApplication::palette();
};

TEST_F(HelpThemeTest, TextAndHeadingsStayReadableUnderLightAndDarkPalettes) {
    const std::pair<const char*, QPalette> palettes[] = {{"light", LightPalette()}, {"dark", DarkPalette()}};
    for (const auto& [name, palette] : palettes) {
        // Set before the window exists, so the topics are laid out under this palette from the
        // start.
        QApplication::setPalette(palette);
        HelpWindow help;
        help.ShowContext(HelpFilePath(), kHelpContextBrisko);
        const Worst worst = WorstOfAllTopics(help);
        EXPECT_GE(worst.text, 4.5) << name << ": " << worst.where.toStdString();
        EXPECT_GE(worst.heading, 4.5) << name;
    }
}

TEST_F(HelpThemeTest, ATopicShownFollowsAChangeOfTheme) {
    QApplication::setPalette(LightPalette());
    HelpWindow help;
    help.ShowContext(HelpFilePath(), kHelpContextBrisko);
    help.ShowTopic(QStringLiteral("menus_toolbar.htm"));
    // Checked under the light palette first, so that a failure further down can be put down to the
    // change of theme.
    ASSERT_GE(WorstContrast(*help.Browser()).text, 4.5);

    // The desktop switches to a dark theme while the topic is shown.
    QApplication::setPalette(DarkPalette());
    // Lets events queued by the change of palette run before the document is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("/menus_toolbar.htm"));
    // Colours kept from the light theme would show here: black text on the dark base comes to
    // about 1.5:1.
    const Worst worst = WorstContrast(*help.Browser());
    EXPECT_GE(worst.text, 4.5) << worst.where.toStdString();
    EXPECT_GE(worst.heading, 4.5);
}

} // namespace
} // namespace brisko::ui::testing
