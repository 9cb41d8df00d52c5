// A damaged help file in the help window: reported on a page of its own,
// naming the file, with nothing of it in the contents or the index.

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "ui/help/help_window.h"
#include "ui/help/html_help.h"

namespace brisko::ui::testing {
namespace {

TEST(HelpWindowDamagedFile, IsReportedNamingTheFile) {
    QFile built(HelpFilePath());
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray bytes = built.readAll();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("brisko.chm"));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Cut short: the directory is whole, the compressed pages are not.
    damaged.write(bytes.left(bytes.size() / 2));
    damaged.close();

    HelpWindow help;
    help.ShowContext(path, 1001);
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("The help file \"") + path +
                                                       QStringLiteral("\" is damaged and cannot be read.")))
        << help.Browser()->toPlainText().toStdString();
    EXPECT_EQ(help.CurrentTopic(), QString());
    EXPECT_EQ(help.Contents()->topLevelItemCount(), 0);
    EXPECT_EQ(help.Index()->topLevelItemCount(), 0);
}

} // namespace
} // namespace brisko::ui::testing
