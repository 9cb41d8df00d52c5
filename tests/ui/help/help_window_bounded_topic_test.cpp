// Topics a text layout could not take quickly, in a help file compiled here
// with the same compiler as the program's: a topic of nested tables comes
// out with its text and at most kMaxTableDepth levels, and a topic past the
// size bound gives a notice in its place. Both open by a context number, as
// F1 opens a topic.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>

#include "help/reader/html_layout_bound.h"
#include "ui/help/help_window.h"

namespace brisko::ui::testing {
namespace {

// These numbers are written to the compiled file's map and used again to open the topics, so the
// two must differ.
constexpr int kDeepContext = 42;
constexpr int kLargeContext = 43;
// Has to stay above help::kMaxTableDepth, or there would be no level left to flatten.
constexpr int kTableLevels = 12;

void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope, so it is complete before the
    // compiler reads it.
    file.write(text);
}

// How deep tables nest in the frames under frame.
int TableDepth(QTextFrame* frame) {
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child));
    // Only tables add a level; the root frame and other frames pass on the depth of their deepest
    // child. A table inside a table under the root gives 2.
    return deepest + (qobject_cast<QTextTable*>(frame) != nullptr ? 1 : 0);
}

class HelpWindowBoundedTopic : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        QByteArray deep = "<html><body>";
        // Each table opens inside the cell of the one before, marked w0 to w11 from the outside
        // in; the second loop closes them all.
        for (int i = 0; i < kTableLevels; ++i)
            deep += "<table border=\"1\"><tr><td>w" + QByteArray::number(i);
        for (int i = 0; i < kTableLevels; ++i)
            deep += "</td></tr></table>";
        deep += "</body></html>";
        WriteText(m_folder.filePath(QStringLiteral("deep.htm")), deep);
        // The letters alone reach the bound, and the tags around them take the page past it.
        WriteText(m_folder.filePath(QStringLiteral("large.htm")),
                  "<html><body><p>" + QByteArray(static_cast<qsizetype>(help::kMaxTopicBytes), 'x') +
                      "</p></body></html>");
        // Gives the names their numbers, while the project's alias section gives them their pages:
        // 42 leads to IDH_DEEP and on to deep.htm.
        WriteText(m_folder.filePath(QStringLiteral("ids.h")),
                  "#define IDH_DEEP " + QByteArray::number(kDeepContext) + "\n#define IDH_LARGE " +
                      QByteArray::number(kLargeContext) + "\n");
        WriteText(m_folder.filePath(QStringLiteral("test.hhp")),
                  "[OPTIONS]\n"
                  "Compatibility=1.1 or later\n"
                  "Compiled file=test.chm\n"
                  "Default topic=deep.htm\n"
                  "Title=Test Help\n\n"
                  "[FILES]\ndeep.htm\nlarge.htm\n\n"
                  "[ALIAS]\nIDH_DEEP=deep.htm\nIDH_LARGE=large.htm\n\n"
                  "[MAP]\n#include ids.h\n");
        QProcess compiler;
        // The project names its files without a path, so they are looked up, and test.chm is
        // written, in the temporary folder.
        compiler.setWorkingDirectory(m_folder.path());
        compiler.start(QStringLiteral(BRISKO_CHMCMD),
                       {QStringLiteral("--verbosity"), QStringLiteral("0"), QStringLiteral("test.hhp")});
        // Also false when the compiler could not be started, so the exit code is read only after a
        // finished run.
        ASSERT_TRUE(compiler.waitForFinished(60000));
        ASSERT_EQ(compiler.exitCode(), 0) << compiler.readAllStandardError().toStdString();
        m_help = m_folder.filePath(QStringLiteral("test.chm"));
        ASSERT_TRUE(QFile::exists(m_help));
    }

    // Removes the folder and the compiled file along with the fixture, so each test compiles its
    // own.
    QTemporaryDir m_folder;
    QString m_help;
};

TEST_F(HelpWindowBoundedTopic, NestedTablesComeOutFlattenedWithTheirText) {
    HelpWindow help;
    help.ShowContext(m_help, kDeepContext);
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("/deep.htm"));
    QTextDocument* document = help.Browser()->document();
    // Equality checks both sides: a deeper result breaks the bound, a shallower one has lost
    // tables that were allowed.
    EXPECT_EQ(TableDepth(document->rootFrame()), help::kMaxTableDepth);
    const QString text = document->toPlainText();
    // The text of the levels beyond the bound must survive as well, down to w11 in the innermost
    // cell.
    for (int i = 0; i < kTableLevels; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("w") + QString::number(i))) << i;
}

TEST_F(HelpWindowBoundedTopic, ATopicPastTheSizeBoundIsNotLaidOut) {
    HelpWindow help;
    help.ShowContext(m_help, kLargeContext);
    const QString text = help.Browser()->toPlainText();
    // The notice takes the place of the topic's text and names both topic and file, the topic with
    // its leading slash.
    EXPECT_TRUE(text.contains(QStringLiteral("The topic \"/large.htm\" in the help file \"") + m_help +
                              QStringLiteral("\" is too large to be shown.")))
        << text.left(200).toStdString();
}

} // namespace
} // namespace brisko::ui::testing
