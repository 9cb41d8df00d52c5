// Qt's own file dialog, driven as a person drives it, offscreen. The dialog
// leaves a name that is not UTF-8 out of its list; pasted into its file name
// box as other programs show it, with U+FFFD, the name must still give the
// file's real bytes.

#include "ui/platform/file_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

#include "ui/platform/local_text.h"

namespace brisko::ui {
namespace {

#define FFFD "\xEF\xBF\xBD"

// What one run of the dialog gave: the chosen file's bytes and the texts of
// the message boxes the dialog showed on the way.
struct DialogRun {
    std::string strChosen;
    QStringList messages;
};

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brisko-file-dialog-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        for (const char* name : {"caf\xE9.bsk", "plain.bsk", "x\xE9.bsk", "x\xE8.bsk"})
            Write(name);
        std::filesystem::create_directory(Path("d\xE9j\xE0"));
        Write("d\xE9j\xE0/inner.bsk");
    }

    // Qt's own folder walk skips names that are not UTF-8, so the folder is
    // removed by its bytes.
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    std::string Path(const std::string& name) const { return m_root + "/" + name; }
    void Write(const std::string& name) const { std::ofstream(Path(name), std::ios::binary) << "x"; }

    FileDialogRequest Request(bool blnSave, const std::string& strFolder) const {
        FileDialogRequest request;
        request.blnSave = blnSave;
        request.strFilter = QStringLiteral("Brisko (*.bsk)|*.bsk");
        request.strInitialDir = FromFileName(strFolder);
        if (blnSave)
            request.strDefaultExt = QStringLiteral("bsk");
        return request;
    }

    // Opens the real dialog and lets act drive it once it is up; a message
    // box it raises is read and closed, and a dialog still open afterwards
    // is cancelled, so that a refused choice fails the test instead of
    // hanging it.
    static DialogRun Run(FileDialogRequest request, const std::function<void(QFileDialog&)>& act) {
        DialogRun run;
        QTimer messageCloser;
        QObject::connect(&messageCloser, &QTimer::timeout, &messageCloser, [&run] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                run.messages.append(box->text());
                box->reject();
            }
        });
        messageCloser.start(10);
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            const bool up = QTest::qWaitFor([&] {
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr;
            });
            if (!up)
                return;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        run.strChosen = ChooseFileName(nullptr, request);
        return run;
    }

    // Types text into the file name box. A name that is
    // not plain ASCII is pasted, the way a person brings in a name holding
    // U+FFFD, copied from where it was shown.
    static void TypeName(QFileDialog& dialog, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            QTest::keyClicks(edit, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
    }

    static void PressEnter(QFileDialog& dialog) {
        QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    }

    // Clicks the button that accepts the dialog (Open or Save), which must
    // be enabled for the name typed.
    static void ClickAcceptButton(QFileDialog& dialog) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        QPushButton* button = buttons->button(
            dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks the entry shown as shownName in the file list, once the list
    // has been filled, and presses Enter.
    static void ClickAndEnter(QFileDialog& dialog, const QString& shownName) {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        QModelIndex entry;
        const bool listed = QTest::qWaitFor([&] {
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row) {
                const QModelIndex index = list->model()->index(row, 0, root);
                if (index.data().toString() == shownName)
                    entry = index;
            }
            return entry.isValid();
        });
        ASSERT_TRUE(listed) << shownName.toStdString();
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        QTest::keyClick(list, Qt::Key_Return);
    }

    std::string m_root;
};

TEST_F(FileDialogTest, ANameThatIsNotUtf8IsChosenWithItsRealBytes) {
    enum class Action { ClickInList, TypeAndEnter, TypeAndClick };
    struct Row {
        const char* name;
        bool blnSave;
        Action action;
        const char* shown;    // the name clicked or typed
        const char* expected; // below the scratch folder
    };
    const Row rows[] = {
        {"open, pasted as shown", false, Action::TypeAndEnter, "caf" FFFD ".bsk", "caf\xE9.bsk"},
        {"open, pasted as shown, Open clicked", false, Action::TypeAndClick, "caf" FFFD ".bsk",
         "caf\xE9.bsk"},
        {"open, in a folder pasted as shown", false, Action::TypeAndEnter, "d" FFFD "j" FFFD "/inner.bsk",
         "d\xE9j\xE0/inner.bsk"},
        {"open, a plain name", false, Action::ClickInList, "plain.bsk", "plain.bsk"},
        {"save over a file pasted as shown", true, Action::TypeAndEnter, "caf" FFFD ".bsk", "caf\xE9.bsk"},
        {"save a new file in a folder pasted as shown", true, Action::TypeAndClick, "d" FFFD "j" FFFD "/new",
         "d\xE9j\xE0/new.bsk"},
        {"save a new plain file", true, Action::TypeAndEnter, "new", "new.bsk"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString shown = QString::fromUtf8(row.shown);
        const DialogRun run = Run(Request(row.blnSave, m_root), [&](QFileDialog& dialog) {
            if (row.action == Action::ClickInList) {
                ClickAndEnter(dialog, shown);
                return;
            }
            TypeName(dialog, shown);
            if (row.action == Action::TypeAndEnter)
                PressEnter(dialog);
            else
                ClickAcceptButton(dialog);
        });
        EXPECT_EQ(run.strChosen, Path(row.expected));
        EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(FileDialogTest, TwoNamesShownAlikeAreRefusedAsNotFound) {
    const DialogRun run = Run(Request(false, m_root), [](QFileDialog& dialog) {
        TypeName(dialog, QStringLiteral("x\uFFFD.bsk"));
        PressEnter(dialog);
    });
    EXPECT_EQ(run.strChosen, "");
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages.first().contains(QStringLiteral("File not found")))
        << run.messages.first().toStdString();
}

TEST_F(FileDialogTest, AFileMissingUnderItsShownNameIsRefusedAsNotFound) {
    const DialogRun run = Run(Request(false, m_root), [](QFileDialog& dialog) {
        TypeName(dialog, QStringLiteral("gone\uFFFD.bsk"));
        PressEnter(dialog);
    });
    EXPECT_EQ(run.strChosen, "");
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages.first().contains(QStringLiteral("File not found")))
        << run.messages.first().toStdString();
}

// Qt's dialog leaves the files it cannot name out of its list; they are
// listed below it by their shown names, filtered by the file type, and one
// chosen there is taken by its bytes, even where two are shown alike.
TEST_F(FileDialogTest, FilesNotInUtf8AreListedBelowAndTakenByTheirBytes) {
    Write("n\xE9.txt");
    const QString shownAlike = QStringLiteral("x\uFFFD.bsk");
    const auto otherEncodingList = [](QFileDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("otherEncodingList"));
        EXPECT_NE(list, nullptr);
        return list;
    };
    QStringList listed;
    Run(Request(false, m_root), [&](QFileDialog& dialog) {
        if (QListWidget* list = otherEncodingList(dialog)) {
            EXPECT_TRUE(list->isVisible());
            for (int row = 0; row < list->count(); ++row)
                listed.append(list->item(row)->text());
        }
    });
    EXPECT_EQ(listed, (QStringList{QStringLiteral("caf\uFFFD.bsk"), shownAlike, shownAlike}));

    // Each of the two shown alike, double-clicked or chosen with Enter.
    std::set<std::string> chosen;
    for (int row : {1, 2}) {
        for (const bool blnDoubleClick : {true, false}) {
            const DialogRun run = Run(Request(false, m_root), [&](QFileDialog& dialog) {
                QListWidget* list = otherEncodingList(dialog);
                ASSERT_NE(list, nullptr);
                ASSERT_GT(list->count(), row);
                QListWidgetItem* item = list->item(row);
                list->scrollToItem(item);
                if (blnDoubleClick) {
                    const QPoint centre = list->visualItemRect(item).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                } else {
                    list->setFocus();
                    list->setCurrentItem(item);
                    QTest::keyClick(list, Qt::Key_Return);
                }
            });
            EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(QLatin1Char('\n')).toStdString();
            chosen.insert(run.strChosen);
        }
    }
    EXPECT_EQ(chosen, (std::set<std::string>{Path("x\xE8.bsk"), Path("x\xE9.bsk")}));

    // Under "All files" the text file is listed too; a folder of plain names
    // shows no such list.
    FileDialogRequest all = Request(false, m_root);
    all.strFilter = QStringLiteral("All files (*.*)|*.*");
    listed.clear();
    Run(all, [&](QFileDialog& dialog) {
        if (QListWidget* list = otherEncodingList(dialog)) {
            for (int row = 0; row < list->count(); ++row)
                listed.append(list->item(row)->text());
        }
    });
    EXPECT_TRUE(listed.contains(QStringLiteral("n\uFFFD.txt")))
        << listed.join(QLatin1Char(' ')).toStdString();
    // A folder of plain names shows no such list; pasting the way into a
    // folder that has such names shows it.
    std::filesystem::create_directory(Path("plain"));
    listed.clear();
    Run(Request(false, Path("plain")), [&](QFileDialog& dialog) {
        QListWidget* list = otherEncodingList(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isVisible());
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QGuiApplication::clipboard()->setText(QString::fromStdString(m_root + "/"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        PressEnter(dialog);
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        for (int row = 0; row < list->count(); ++row)
            listed.append(list->item(row)->text());
    });
    EXPECT_EQ(listed, (QStringList{QStringLiteral("caf\uFFFD.bsk"), shownAlike, shownAlike}));
}

#undef FFFD

} // namespace
} // namespace brisko::ui
