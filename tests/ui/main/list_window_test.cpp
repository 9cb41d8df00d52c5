// The list as a document in the real window: File menu entries chosen with
// their access keys, shortcuts typed, toolbar buttons clicked; the file
// dialog, every question and the printer are the test's.

#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include <fwl/number_text.h>

#include "app/list_file.h"
#include "tests/ui/list/list_test_support.h"
#include "tests/ui/main/main_window_fixture.h"
#include "tests/ui/scripted_presenters.h"
#include "ui/list/list_printer.h"
#include "ui/list/results_list.h"
#include "ui/main/pane_arranger.h"
#include "ui/platform/file_dialog.h"

namespace brisko::ui::testing {
namespace {

using Row = ResultsModel::Row;

// New, Open and closing the window are all expected to ask this in the same words, so the tests
// compare against one constant.
const QString kQuestion = QStringLiteral("Save changes to list before proceeding?");

// Each test gets an open window, an empty folder of its own and scripted file dialogs. A test
// queues paths in chosen and replies in answers, drives the window by key or mouse, then reads
// back dialogs, messages, Rows() and the files written. The replies must be queued before the
// action that needs them, because dialogs and questions are answered while that action is still
// running.
class ListWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Without the folder the paths built by Path() would point elsewhere, so the test stops
        // before a window is opened.
        ASSERT_TRUE(m_files.isValid());
        // The presenter is in place before Open(), so the window never runs with the real file
        // dialog. The one it replaces is kept for TearDown.
        m_previousDialog = SetFileDialogPresenter(ScriptedFileDialogs(dialogs, chosen));
        Open();
    }
    void TearDown() override {
        // The window goes first, while the scripted dialogs are still installed; only then are the
        // previous presenter and printer source put back.
        MainWindowTest::TearDown();
        SetFileDialogPresenter(m_previousDialog);
        SetPrinterSource(m_previousPrinter);
    }

    // Only builds the name and creates nothing. A name with a folder in it, such as
    // "missing/list.bsk", therefore gives a path that cannot be written.
    std::string Path(const std::string& name) const { return m_files.path().toStdString() + "/" + name; }

    // Feet to meters, one row per value, each added with "Add to List".
    void AddRows(std::initializer_list<const char*> values) {
        // The units are picked only while the target box is empty, so a second call in the same
        // window goes on with the units already chosen.
        if (Panel().cboUnitTo->Text().isEmpty())
            Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
        for (const char* value : values) {
            Focus(Panel().txtValue);
            // A value from an earlier round may still be in the box; with it selected, typing
            // replaces it instead of adding to it.
            Panel().txtValue->selectAll();
            Type(QString::fromLatin1(value));
            QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
        }
    }

    // Opens the File menu with Alt+F and chooses the entry with this access
    // key; whileOpen runs once the menu is up.
    void ChooseFromFileMenu(QChar accessKey, const std::function<void()>& whileOpen = {}) {
        // The ASSERTs in this helper end only the helper: after a failure here the test itself
        // runs on, and later expectations may fail as a consequence.
        Key(Qt::Key_F, Qt::AltModifier);
        QMenu* file = window->Menu().mnuFile;
        ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
        if (whileOpen)
            whileOpen();
        // The key goes to the menu itself, which picks the entry whose caption has that letter
        // after "&": 'a' takes "Save &As...", '1' the first recent file. If the entry opens a
        // modal dialog, this call returns only after the dialog has ended.
        QTest::keyClicks(file, QString(accessKey));
        ASSERT_TRUE(QTest::qWaitFor([file] { return !file->isVisible(); }));
    }

    // Clicks the tool button that stands for the action instead of triggering the action, so the
    // toolbar's own wiring is tested too.
    void ClickToolbar(QAction* button) {
        QTest::mouseClick(window->Toolbar1->widgetForAction(button), Qt::LeftButton);
    }

    // A reference into the live window. Tests that compare before and after must copy the rows
    // first, and the reference must not outlive the window.
    const std::vector<Row>& Rows() { return window->List().Rows(); }
    // Gives one item for each recent entry, with an empty string for a hidden one, so that
    // comparing the whole list also checks how many entries show.
    QStringList RecentCaptions() const {
        QStringList captions;
        for (QAction* entry : window->Menu().mnuFileMRU)
            captions.append(entry->isVisible() ? entry->text() : QString());
        return captions;
    }
    QString Caption(const std::string& path) const {
        return QStringLiteral("Brisko (") + QString::fromStdString(path) + QStringLiteral(")");
    }
    // Call this before printing and at most once in a test: a second call would store the first
    // PDF source as the previous one, and TearDown would put that back.
    void UsePdfPrinter(const QString& pdf) {
        m_previousPrinter = SetPrinterSource([pdf] { return PdfPrinter(pdf); });
    }

    // One request is added for each file dialog the window asks for, so the size tells whether an
    // action asked at all.
    std::vector<FileDialogRequest> dialogs;
    // Paths the coming dialogs return, taken in order. When none is left the dialog counts as
    // cancelled, which several tests rely on.
    std::deque<std::string> chosen;

private:
    // Removed with its contents when the fixture object is destroyed, which happens after each
    // test.
    QTemporaryDir m_files;
    FileDialogPresenter m_previousDialog;
    PrinterSource m_previousPrinter;
};

TEST_F(ListWindowTest, ThreeRowsSavedNewAndReopenedFromTheRecentFiles) {
    // The three values check that a row keeps the text as typed: "1e3" and the blank before 2
    // reach the file unchanged, while the results have three decimals, 2 x 0.3048 = 0.6096
    // becoming 0.610.
    AddRows({"1", "1e3", " 2"});
    // A copy, since New empties the list that Rows() refers to.
    const std::vector<Row> saved = Rows();
    const std::string file = Path("three.bsk");
    chosen.push_back(file);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.size(), 1u) << "no current file yet: Save asks for one";
    EXPECT_TRUE(dialogs[0].blnSave);
    EXPECT_EQ(dialogs[0].strFilter, QStringLiteral("Brisko (*.bsk)|*.bsk"));
    EXPECT_EQ(ReadBytes(file), "1;Length;1;foot;0.305;meter\r\n"
                               "2;Length;1e3;foot;304.800;meter\r\n"
                               "3;Length; 2;foot;0.610;meter\r\n");
    EXPECT_EQ(window->windowTitle(), Caption(file));
    EXPECT_FALSE(window->ListChanged());
    EXPECT_EQ(RecentCaptions(),
              (QStringList{QStringLiteral("&1 ") + QString::fromStdString(file), {}, {}, {}}));
    EXPECT_TRUE(window->Menu().mnuFileSep2->isVisible());

    // The list has just been saved, so New must clear it without asking; the check for no messages
    // further down covers this step too.
    ClickToolbar(window->ToolbarKeys.New);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brisko"));

    ChooseFromFileMenu(QLatin1Char('1'));
    EXPECT_EQ(Rows(), saved);
    EXPECT_EQ(window->windowTitle(), Caption(file));
    EXPECT_FALSE(window->ListChanged());
    EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
    // Still the one dialog from the first save: a recent file opens straight from its stored path.
    EXPECT_EQ(dialogs.size(), 1u);

    // A reopened list must go on taking rows, with the new one after the three that were read.
    AddRows({"4"});
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Rows()[3][ResultsModel::NumberColumn], QStringLiteral("4"));
}

TEST_F(ListWindowTest, SaveOnAnUnchangedListWritesNothing) {
    AddRows({"1"});
    const std::string file = Path("one.bsk");
    chosen.push_back(file);
    ClickToolbar(window->ToolbarKeys.Save);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The file is removed so that its return would betray a write, which comparing contents could
    // not show.
    std::filesystem::remove(file);

    ClickToolbar(window->ToolbarKeys.Save);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(std::filesystem::exists(file));
    // No path is queued any more, so a Save that asked for a name would be seen here as a second
    // dialog.
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(messages.empty());
}

// Choosing Save As sets the changed mark even when the dialog is cancelled and the rows equal the
// saved file. The file name in the title stays.
TEST_F(ListWindowTest, CancelledSaveAsMarksTheListChanged) {
    AddRows({"1"});
    const std::string file = Path("one.bsk");
    chosen.push_back(file);
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(window->ListChanged());

    ChooseFromFileMenu(QLatin1Char('a')); // the dialog is cancelled
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(window->ListChanged());
    EXPECT_EQ(window->windowTitle(), Caption(file));

    // So New asks first; Cancel keeps the row.
    answers.push_back(MessageAnswer::Cancel);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(MessageTexts(), QStringList{kQuestion});
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(window->ListChanged());
}

// The question comes before the file dialog. No drops the changed mark at once, and it stays
// dropped when the dialog is then cancelled, although the rows are still there.
TEST_F(ListWindowTest, NoThenCancelInOpenKeepsTheRowsUnchanged) {
    AddRows({"1", "2"});
    answers.push_back(MessageAnswer::No);
    ClickToolbar(window->ToolbarKeys.Open);
    EXPECT_EQ(MessageTexts(), QStringList{kQuestion});
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].blnSave);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FALSE(window->ListChanged());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brisko"));
}

TEST_F(ListWindowTest, RecentFilesOrderThroughTheMenu) {
    AddRows({"1"});
    // Each Save As puts its file at the front, so saving a, b, c, d leaves d first and a last.
    for (const char* name : {"a.bsk", "b.bsk", "c.bsk", "d.bsk"}) {
        chosen.push_back(Path(name));
        ChooseFromFileMenu(QLatin1Char('a'));
    }
    const auto entry = [this](int i, const char* name) {
        return QStringLiteral("&") + QString::number(i) + QLatin1Char(' ') +
               QString::fromStdString(Path(name));
    };
    EXPECT_EQ(RecentCaptions(),
              (QStringList{entry(1, "d.bsk"), entry(2, "c.bsk"), entry(3, "b.bsk"), entry(4, "a.bsk")}));

    // Entry 3 is b.bsk. Opening it moves it to the front without a second copy: d, c, b, a becomes
    // b, d, c, a.
    ChooseFromFileMenu(QLatin1Char('3'));
    EXPECT_EQ(window->windowTitle(), Caption(Path("b.bsk")));
    EXPECT_EQ(RecentCaptions(),
              (QStringList{entry(1, "b.bsk"), entry(2, "d.bsk"), entry(3, "c.bsk"), entry(4, "a.bsk")}));

    // A fifth name pushes out the last of the four entries, a.bsk.
    chosen.push_back(Path("e.bsk"));
    ChooseFromFileMenu(QLatin1Char('a'));
    EXPECT_EQ(RecentCaptions(),
              (QStringList{entry(1, "e.bsk"), entry(2, "b.bsk"), entry(3, "d.bsk"), entry(4, "c.bsk")}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListWindowTest, ClosingWithUnsavedChanges) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool closes;
        bool written;
    };
    // Cancel has to be the last case: its window stays open with its two rows, which the checks
    // after the loop read. A case after it would add rows to that same window.
    const Case cases[] = {
        {"Yes saves", MessageAnswer::Yes, true, true},
        {"No discards", MessageAnswer::No, true, false},
        {"Cancel keeps the window open", MessageAnswer::Cancel, false, false},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round uses the window from SetUp; later rounds open a new one once the closed
        // one is gone.
        if (!window)
            Open();
        AddRows({"1", "2"});
        const std::vector<Row> rows = Rows();
        const std::string file = Path("closing" + std::to_string(++run) + ".bsk");
        // assign drops a path left over from a round that never showed the file dialog.
        chosen.assign({file});
        messages.clear();
        answers.assign({c.answer});
        // A different position each round, 3015, 3030 and 3045 twips, so a value stored by an
        // earlier round cannot pass for this one's.
        window->Panes().SetSplitterLeft(3000 + 15 * run);

        EXPECT_EQ(window->close(), c.closes);
        EXPECT_EQ(MessageTexts(), QStringList{kQuestion});
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(window->isVisible(), !c.closes);
        EXPECT_EQ(std::filesystem::exists(file), c.written);
        if (c.written) {
            // Reads the file back through the list reader, so the check is that the rows survive
            // the round trip and not how the bytes look.
            EXPECT_EQ(ToModelRows(ReadListFile(file).rows), rows);
        }
        // The settings are stored on every close attempt.
        Preferences stored;
        stored.ReadApplicationPreferences();
        EXPECT_EQ(stored.HorizSizeBarLeft(), 3000 + 15 * run);
        // Open() replaces the Preferences object the window works with, so the old window must be
        // destroyed before the next round.
        if (c.closes)
            window.reset();
    }
    EXPECT_EQ(Rows().size(), 2u) << "Cancel kept the rows";
    EXPECT_TRUE(window->ListChanged());
}

TEST_F(ListWindowTest, AFailingOpenOrSaveIsShownAndChangesNothing) {
    AddRows({"1"});
    const std::string file = Path("kept.bsk");
    chosen.push_back(file);
    Key(Qt::Key_S, Qt::ControlModifier);
    // This second row is not saved, so the list has both a current file and the changed mark when
    // the failures come.
    AddRows({"2"});
    const std::vector<Row> rows = Rows();
    const QStringList recent = RecentCaptions();
    const QString caption = window->windowTitle();
    // The mark must stay set even after No to the question: when the file then cannot be read, the
    // rows are kept and are still unsaved.
    const auto expectNothingChanged = [&] {
        EXPECT_EQ(Rows(), rows);
        EXPECT_TRUE(window->ListChanged());
        EXPECT_EQ(RecentCaptions(), recent);
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(preferences->DataFile(), file);
    };

    // The recent entry's file has gone; the changes were to be dropped.
    std::filesystem::remove(file);
    // No answers the question about saving, Ok the warning that follows it.
    answers.assign({MessageAnswer::No, MessageAnswer::Ok});
    ChooseFromFileMenu(QLatin1Char('1'));
    ASSERT_EQ(messages.size(), 2u);
    // Only the beginning is compared, because the reason that follows comes from the failure
    // itself.
    EXPECT_TRUE(messages[1].text.startsWith(QStringLiteral("Unable to read the list file ") +
                                            QString::fromStdString(file)))
        << messages[1].text.toStdString();
    EXPECT_EQ(messages[1].icon, MessageIcon::Warning);
    expectNothingChanged();

    // Saving into a folder that is not there.
    messages.clear();
    const std::string unwritable = Path("missing/list.bsk");
    chosen.push_back(unwritable);
    ChooseFromFileMenu(QLatin1Char('a'));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Unable to save the list to ") +
                                            QString::fromStdString(unwritable)))
        << messages[0].text.toStdString();
    expectNothingChanged();
}

TEST_F(ListWindowTest, ExportListWritesCsvAndLeavesTheListAsItWas) {
    // Decimal comma and grouping point: "1.234,5" in the list is 1234.5, and the export writes it
    // as 1234,5 without the grouping.
    fwl::SetRegionalNumberSettings({",", "."}); // as under de_DE
    const std::string list = Path("trip.bsk");
    WriteBytes(list, "1;L\xC3\xA4nge, \"alt\";1.234,5;Fu\xC3\x9F;376,276;\xC2\xB5m\r\n"
                     "2;Length; 2;foot;0,610;meter\r\n");
    // Opening gives the window a current file and the added row sets the changed mark; both must
    // be the same after each export.
    window->OpenList(list);
    AddRows({"3"});
    const std::vector<Row> rows = Rows();
    const QStringList recent = RecentCaptions();
    const std::string csv = Path("trip.csv");
    // A decimal comma: the semicolon form is offered first and taken.
    const std::string expected = "No;Category;Value;From unit;Result;To unit\r\n"
                                 "1;\"L\xC3\xA4nge, \"\"alt\"\"\";1234,5;Fu\xC3\x9F;376,276;\xC2\xB5m\r\n"
                                 "2;Length;2;foot;0,610;meter\r\n"
                                 "3;Length;3;foot;0,914;meter\r\n";

    chosen.push_back(csv);
    ChooseFromFileMenu(QLatin1Char('e'));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].blnSave);
    EXPECT_EQ(dialogs[0].strFilter, QStringLiteral("CSV, comma-separated (*.csv)|*.csv|"
                                                   "CSV, semicolon-separated, decimal comma (*.csv)|*.csv"));
    // The index counts from one, so 2 is the semicolon form.
    EXPECT_EQ(dialogs[0].intFilterIndex, 2);
    EXPECT_EQ(dialogs[0].strDefaultExt, QStringLiteral("csv"));
    // The category holds a comma and quotes, so it is enclosed in quotes with the inner ones
    // doubled. The blank before the 2 is gone, although the list keeps it.
    EXPECT_EQ(ReadBytes(csv), expected);
    EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
    const auto expectListAsItWas = [&] {
        EXPECT_EQ(Rows(), rows);
        EXPECT_TRUE(window->ListChanged());
        EXPECT_EQ(preferences->DataFile(), list);
        EXPECT_EQ(window->windowTitle(), Caption(list));
        EXPECT_EQ(RecentCaptions(), recent);
    };
    expectListAsItWas();

    // An existing file is replaced only after Yes.
    const QString overwrite = QString::fromStdString(csv) + QStringLiteral(" already exists.  Overwrite?");
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        // Written anew in each round as a marker: it must survive No and be replaced in full after
        // Yes.
        WriteBytes(csv, "old");
        messages.clear();
        answers.assign({answer});
        chosen.push_back(csv);
        ChooseFromFileMenu(QLatin1Char('e'));
        EXPECT_EQ(MessageTexts(), QStringList{overwrite});
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(ReadBytes(csv), answer == MessageAnswer::Yes ? expected : "old");
    }

    // A folder that is not there: reported as a failed save is.
    messages.clear();
    const std::string missing = Path("missing/trip.csv");
    chosen.push_back(missing);
    ChooseFromFileMenu(QLatin1Char('e'));
    EXPECT_EQ(MessageTexts(),
              QStringList{QStringLiteral("Unable to save the list to ") + QString::fromStdString(missing) +
                          QStringLiteral(".\rNo such file or directory.")});
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    expectListAsItWas();
}

TEST_F(ListWindowTest, CtrlPPrintsAtTheListsColumnWidthsWithoutAQuestion) {
    AddRows({"1", "2", "3"});
    // The user widened "Category" to 3000 twips.
    window->lvwResults->setColumnWidth(ResultsModel::CategoryColumn, 200);
    const QString pdf = QString::fromStdString(Path("printed.pdf"));
    UsePdfPrinter(pdf);
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(dialogs.empty());
    // Printing from the shortcut goes straight to the printer, with no dialog left waiting.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const auto pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // One heading line and three rows, with each cell read back as a single word.
    EXPECT_EQ(pages[0].size(), 4u * kPrintedColumns);
    // The widths are the defaults in twips with 3000 in place of 1320 for "Category"; x holds the
    // left edge of each column.
    const PrintColumns x = ColumnLeftEdges({480, 3000, 840, 1800, 960, 1800});
    // A PDF's printable area is the whole paper: the twips count from its corner.
    const QPointF origin(0, 0);
    const auto at = [&](const QString& text, int32_t left, int32_t top) {
        return std::any_of(pages[0].begin(), pages[0].end(), [&](const Word& word) {
            // PDF positions are in points, 20 twips each, so 1440 twips is 72 points. Half a point
            // is allowed for rounding.
            return word.text == text && std::abs(word.x - (origin.x() + left / 20.0)) <= 0.5 &&
                   std::abs(word.y - (origin.y() + top / 20.0)) <= 0.5;
        });
    };
    EXPECT_TRUE(at(QStringLiteral("Value"), x[2], 1440));
    // The heading stands at 1440 and lines are 240 apart, so the second row, 2 feet, is at 1920
    // twips, or 96 points.
    EXPECT_TRUE(at(QStringLiteral("0.610"), x[4], 1440 + 2 * 240));
    EXPECT_TRUE(window->ListChanged()) << "printing leaves the mark alone";
}

TEST_F(ListWindowTest, PrintPreviewShowsThePagesFromTheFileMenu) {
    AddRows({"1", "2", "3"});
    UsePdfPrinter(QString::fromStdString(Path("preview.pdf")));
    // Stays -1 if the timer's code never reaches the preview, which tells that apart from a
    // preview with no pages.
    int shownPages = -1;
    ChooseFromFileMenu(QLatin1Char('v'), [&] {
        // The preview blocks the key press that opens it, so the code that inspects it is queued
        // beforehand and runs in the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownPages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
            // Ends the dialog so that ChooseFromFileMenu can return.
            dialog->reject();
        });
    });
    EXPECT_EQ(shownPages, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Rows().size(), 3u);
}

} // namespace
} // namespace brisko::ui::testing
