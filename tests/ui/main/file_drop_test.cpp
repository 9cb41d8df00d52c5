// Files dropped on the main window from a file manager: a list file opens
// wherever it lands, after the question about unsaved changes that Open
// asks; the text boxes never take a file's URL as text.

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

#include <fstream>

#include <string>

#include "app/list_file.h"
#include "main_window_fixture.h"
#include "tests/ui/list/list_test_support.h"
#include "ui/main/main_menu.h"
#include "ui/platform/local_text.h"

namespace brisko::ui::testing {
namespace {

constexpr Qt::DropActions kFileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

class FileDropTest : public MainWindowTest {
protected:
    QString WriteListFile(const QString& name) {
        const QString path = m_home.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(FormatListFile(ToListRows(ThreeRows()))));
        return path;
    }

    static QMimeData* FileUrl(const QString& path) {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }

    // Drags data over the middle of a widget and drops it there, delivered
    // as a window delivers it: to the widget under the pointer that takes
    // drops, or its nearest container that does. True when the drop was
    // taken.
    static bool DropOn(QWidget* over, const QMimeData& data) {
        QWidget* top = over->window();
        const QPoint inTop = over->mapTo(top, over->rect().center());
        QWidget* target = top->childAt(inTop);
        while (target != nullptr && !target->acceptDrops())
            target = target->parentWidget();
        if (target == nullptr)
            return false;
        const QPoint at = target->mapFrom(top, inTop);
        QDragEnterEvent enter(at, kFileManagerActions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, kFileManagerActions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), kFileManagerActions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
};

TEST_F(FileDropTest, AListFileOpensWhereverItIsDropped) {
    Open();
    const QString path = WriteListFile(QStringLiteral("trip.bsk"));
    const std::unique_ptr<QMimeData> data(FileUrl(path));
    struct Case {
        const char* name;
        QWidget* over;
    };
    const Case cases[] = {{"results list", window->lvwResults->viewport()},
                          {"Value box", Panel().txtValue},
                          {"Start Value box", QuickList().txtStartValue},
                          {"Category box", Panel().cboCategory},
                          {"toolbar", window->Toolbar1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->NewList();
        ASSERT_EQ(window->RowCount(), 0);
        const QString valueBefore = Panel().txtValue->text();
        EXPECT_TRUE(DropOn(c.over, *data));
        QTRY_COMPARE(window->RowCount(), 3);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Brisko (") + path + QStringLiteral(")"));
        EXPECT_EQ(Panel().txtValue->text(), valueBefore);
    }
    EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
}

// A name that is not UTF-8 (written under a Latin-1 locale) opens by its
// bytes: the URL's percent-encoding holds them, a QString would not.
TEST_F(FileDropTest, AFileNameThatIsNotUtf8Opens) {
    Open();
    const QByteArray path = QFile::encodeName(m_home.path()) + QByteArray("/caf\xE9.bsk");
    {
        std::ofstream file(path.toStdString(), std::ios::binary);
        file << FormatListFile(ToListRows(ThreeRows()));
    }
    QMimeData data;
    data.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
    EXPECT_TRUE(DropOn(window->lvwResults->viewport(), data));
    QTRY_COMPARE(window->RowCount(), 3);
    EXPECT_EQ(preferences->DataFile(), path.toStdString());
    EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(FileDropTest, TextBoxesRefuseOtherFiles) {
    Open();
    const QString path = m_home.filePath(QStringLiteral("trip.txt"));
    QFile(path).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        QMimeData* data;
    };
    auto* remote = new QMimeData;
    remote->setUrls({QUrl(QStringLiteral("https://example.org/trip.bsk"))});
    const Case cases[] = {{"plain text file", FileUrl(path)}, {"remote list file", remote}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QMimeData> data(c.data);
        for (QLineEdit* box : {Panel().txtValue, Panel().txtFactor, QuickList().txtCount}) {
            const QString before = box->text();
            EXPECT_FALSE(DropOn(box, *data)) << box->objectName().toStdString();
            EXPECT_EQ(box->text(), before);
        }
        EXPECT_FALSE(DropOn(window->lvwResults->viewport(), *data));
    }
    QTest::qWait(10);
    EXPECT_EQ(window->RowCount(), 0);
    EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
}

// Text dragged from another program still drops into a text box.
TEST_F(FileDropTest, TextStillDropsIntoATextBox) {
    Open();
    QMimeData data;
    data.setText(QStringLiteral("12"));
    Panel().txtValue->clear();
    EXPECT_TRUE(DropOn(Panel().txtValue, data));
    EXPECT_EQ(Panel().txtValue->text(), QStringLiteral("12"));
}

TEST_F(FileDropTest, UnsavedChangesAreAskedAboutAsOpenAsks) {
    Open();
    const QString path = WriteListFile(QStringLiteral("trip.bsk"));
    Choose(QStringLiteral("Length"), QStringLiteral("foot"), QStringLiteral("meter"));
    ASSERT_TRUE(window->AddListEntry(QStringLiteral("1"), QStringLiteral("0.3048")));
    ASSERT_TRUE(window->ListChanged());

    answers.push_back(MessageAnswer::Cancel);
    window->Menu().mnuFileOpen->trigger();
    ASSERT_EQ(messages.size(), 1u);
    const MessageRequest asked = messages.front();
    messages.clear();

    // Cancel keeps the list as it was; No drops the changes and opens the file.
    const std::unique_ptr<QMimeData> data(FileUrl(path));
    answers.push_back(MessageAnswer::Cancel);
    EXPECT_TRUE(DropOn(Panel().txtValue, *data));
    QTRY_COMPARE(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, asked.text);
    EXPECT_EQ(messages.front().buttons, asked.buttons);
    EXPECT_EQ(window->RowCount(), 1);
    EXPECT_TRUE(window->ListChanged());

    messages.clear();
    answers.push_back(MessageAnswer::No);
    EXPECT_TRUE(DropOn(window->lvwResults->viewport(), *data));
    QTRY_COMPARE(window->RowCount(), 3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, asked.text);
    EXPECT_FALSE(window->ListChanged());
}

} // namespace
} // namespace brisko::ui::testing
