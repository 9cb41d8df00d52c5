// Save, Save As, New List, Open List, the unsaved-changes question and the
// recent files, over a results list of the test's own, without the main
// window: the answers to every question and the file chosen in every dialog
// come from the test.

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

#include "app/preferences.h"
#include "tests/ui/list/list_test_support.h"
#include "tests/ui/scripted_presenters.h"
#include "tests/ui/ui_fixture.h"
#include "ui/list/list_commands.h"
#include "ui/list/results_list.h"
#include "ui/list/results_view.h"
#include "ui/platform/file_dialog.h"
#include "ui/platform/message_box.h"

namespace brisko::ui::testing {
namespace {

using Row = ResultsModel::Row;

// Compared word for word, so a change of wording in the commands fails here. NewList, OpenList and
// a prompting SaveList all ask it, each when the list is marked changed.
const QString kQuestion = QStringLiteral("Save changes to list before proceeding?");

// Runs ListCommands against real files in a temporary folder of its own. A test puts its file
// names in chosen and its replies in answers, calls a command, then checks the files on disk, the
// mark of the list, the recent files, and the requests and messages recorded on the way.
class ListCommandsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        GiveToChild(Folder());
        // The presenter works on dialogs and chosen of this fixture, which tests fill after SetUp.
        // The one it replaces is kept, because the presenter is shared state that outlives the
        // test.
        m_previousDialog = SetFileDialogPresenter(ScriptedFileDialogs(dialogs, chosen));
    }
    void TearDown() override {
        // Put back before the fixture goes, or a later dialog would reach members that no longer
        // exist.
        SetFileDialogPresenter(m_previousDialog);
        UiTest::TearDown();
    }

    std::string Folder() const { return m_dir.path().toStdString(); }
    std::string Path(const std::string& name) const { return Folder() + "/" + name; }
    // Leaves out icons and buttons, so that one comparison checks the number, the order and the
    // wording of the messages.
    std::vector<QString> Texts() const {
        std::vector<QString> texts;
        for (const auto& message : messages)
            texts.push_back(message.text);
        return texts;
    }
    // Newest first: entry 1 is the file used last. Entries count from 1, not 0.
    std::vector<std::string> Recent() const {
        return {preferences.MRU(1), preferences.MRU(2), preferences.MRU(3), preferences.MRU(4)};
    }
    // Counts the calls instead of drawing anything. Both callbacks hold this, which is sound
    // because commands is a member and cannot outlive the fixture.
    ListFileDisplay CountingDisplay() {
        ListFileDisplay display;
        display.UpdateCaption = [this] {
            ++captionUpdates;
        };
        display.RefreshRecentFiles = [this] {
            ++recentRefreshes;
        };
        return display;
    }
    // The rows as a list file or the rows before gave them; the mark stays.
    void SetRows(std::vector<Row> rows) {
        // AppendRows adds to the rows already there, so without Clear the second pass of a loop
        // would start with the rows of the first.
        list.Clear();
        list.AppendRows(std::move(rows));
    }

    // The results list the commands work on. Nothing here needs it shown.
    ResultsView view;
    QPushButton moveUp;
    QPushButton moveDown;
    // Held by reference because the view owns it as its Qt parent and deletes it; nothing here may
    // delete it as well.
    ResultsList& list = *new ResultsList(&view, &moveUp, &moveDown); // the view's child
    // What the window was told to show.
    int captionUpdates = 0;
    int recentRefreshes = 0;
    Preferences preferences;
    // Must stay below preferences, list and the counters. Members are built in the order declared
    // and destroyed in reverse, so the commands find these ready and are gone before them.
    ListCommands commands{preferences, list, CountingDisplay()};
    // Each file dialog the commands asked for, in order, with the filter, folder and direction it
    // was given.
    std::vector<FileDialogRequest> dialogs;
    // The file each coming dialog returns, taken from the front. An empty name, or nothing left in
    // the queue, counts as Cancel.
    std::deque<std::string> chosen;

private:
    QTemporaryDir m_dir;
    FileDialogPresenter m_previousDialog;
};

TEST_F(ListCommandsTest, ThreeRowsSavedAndReopened) {
    SetRows(ThreeRows());
    // Needed for the save below: SaveList writes nothing while the list is not marked changed.
    list.SetListChanged(true);
    const std::string file = Path("three.bsk");
    chosen = {file};

    ASSERT_TRUE(commands.SaveList(preferences.DataFile(), false)); // Save with no current file
    EXPECT_TRUE(messages.empty());
    // The rows go through the same formatting as a save, so this compares the whole file byte for
    // byte, line ends included.
    EXPECT_EQ(ReadBytes(file), FormatListFile(ToListRows(ThreeRows())));
    EXPECT_EQ(preferences.DataFile(), file);
    EXPECT_EQ(preferences.MRU(1), file);
    EXPECT_FALSE(list.ListChanged());

    commands.NewList(); // unchanged: no question
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(list.Rows().empty());
    // With no current file the next Save has to ask for a name, so a new list cannot overwrite the
    // old file. The recent files still offer it.
    EXPECT_EQ(preferences.DataFile(), "");
    EXPECT_EQ(preferences.MRU(1), file);

    commands.OpenList(file);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(list.Rows(), ThreeRows());
    EXPECT_FALSE(list.ListChanged());
    EXPECT_EQ(preferences.DataFile(), file);
    // Just asks that the window was told at all; how often each command refreshes it is left open.
    EXPECT_GT(captionUpdates, 0);
    EXPECT_GT(recentRefreshes, 0);
}

TEST_F(ListCommandsTest, TheDialogAsksForListFiles) {
    preferences.SetDefaultDirectory(Folder() + "/");
    // Two cancelled dialogs, one for the save and one for the open below.
    chosen = {"", ""};
    EXPECT_EQ(commands.GetListFileName(true), "");
    EXPECT_EQ(commands.GetListFileName(false), "");
    ASSERT_EQ(dialogs.size(), 2u);
    for (const auto& request : dialogs) {
        // Description and pattern are separated by a bar here; FileDialogFilterTest below covers
        // the change to Qt's form.
        EXPECT_EQ(request.strFilter, QStringLiteral("Brisko (*.bsk)|*.bsk"));
        EXPECT_EQ(request.strInitialDir, QString::fromStdString(Folder() + "/"));
    }
    EXPECT_TRUE(dialogs[0].blnSave);
    EXPECT_EQ(dialogs[0].strDefaultExt, QStringLiteral("bsk"));
    EXPECT_FALSE(dialogs[1].blnSave);
}

TEST_F(ListCommandsTest, SavingOverAnExistingFileAsksFirst) {
    const std::string file = Path("old.bsk");
    WriteBytes(file, "old\r\n");
    SetRows(ThreeRows());
    // No has to come before Yes. The No pass expects the old bytes and no current file, and a Yes
    // pass before it would have replaced both.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        messages.clear();
        chosen = {file};
        answers = {answer};
        // Taken off again in each pass, since the refused overwrite of the No pass leaves the mark
        // set.
        list.SetListChanged(false);
        commands.SaveListAs();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  QString::fromStdString(file) + QStringLiteral(" already exists.  Overwrite?"));
        EXPECT_EQ(messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNo);
        const bool saved = answer == MessageAnswer::Yes;
        EXPECT_EQ(ReadBytes(file), saved ? FormatListFile(ToListRows(ThreeRows())) : "old\r\n");
        EXPECT_EQ(list.ListChanged(), !saved); // a Save As without a name leaves the list marked changed
        EXPECT_EQ(preferences.DataFile(), saved ? file : "");
    }
}

TEST_F(ListCommandsTest, SaveOnAnUnchangedListWritesNothing) {
    const std::string file = Path("deleted.bsk");
    // The file is named but never created, so finding it afterwards would prove that a save took
    // place.
    preferences.SetDataFile(file);
    SetRows(ThreeRows());
    // True means the caller may go on, not that something was written.
    EXPECT_TRUE(commands.SaveList(preferences.DataFile(), false));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListCommandsTest, CancelledSaveAsMarksTheListChanged) {
    SetRows(ThreeRows());
    // SetRows leaves the new list unmarked, so the mark checked below can come from this cancelled
    // dialog alone.
    commands.SaveListAs(); // the dialog is cancelled
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(list.ListChanged());

    // The mark left by the cancelled Save As makes New List ask, and Cancel then keeps the rows.
    answers = {MessageAnswer::Cancel};
    commands.NewList();
    EXPECT_EQ(Texts(), std::vector<QString>{kQuestion});
    EXPECT_EQ(list.Rows(), ThreeRows());
}

TEST_F(ListCommandsTest, NoThenCancelInOpenKeepsTheRowsUnchanged) {
    SetRows(ThreeRows());
    list.SetListChanged(true);
    answers = {MessageAnswer::No};
    // An empty name makes OpenList show the dialog. The question is asked even though no file is
    // chosen in the end, and its No has already taken the mark off, so the rows stay but count as
    // unchanged.
    commands.OpenList(""); // the dialog is cancelled
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kQuestion);
    EXPECT_EQ(messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(list.Rows(), ThreeRows());
    EXPECT_FALSE(list.ListChanged());
}

// The closing check is SaveList(DataFile, true); false keeps the window open.
TEST_F(ListCommandsTest, ClosingWithUnsavedChanges) {
    // mayClose is what SaveList returns, written whether the file appears on disk, and
    // changedAfter the mark left on the list.
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool mayClose;
        bool written;
        bool changedAfter;
    };
    const Case cases[] = {
        {"Yes saves", MessageAnswer::Yes, true, true, false},
        {"No discards", MessageAnswer::No, true, false, false},
        {"Cancel keeps the window open", MessageAnswer::Cancel, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a file of its own; with a shared one, the file saved by Yes would still
        // exist when No and Cancel are checked.
        const std::string file = Path(std::string(c.name) + ".bsk");
        preferences.SetDataFile(file);
        SetRows(ThreeRows());
        list.SetListChanged(true);
        messages.clear();
        answers = {c.answer};
        EXPECT_EQ(commands.SaveList(preferences.DataFile(), true), c.mayClose);
        EXPECT_EQ(Texts(), std::vector<QString>{kQuestion});
        EXPECT_EQ(std::filesystem::exists(file), c.written);
        EXPECT_EQ(list.ListChanged(), c.changedAfter);
        // Even No leaves the rows in place: SaveList settles the mark and leaves clearing to its
        // caller.
        EXPECT_EQ(list.Rows(), ThreeRows());
    }
}

TEST_F(ListCommandsTest, RecentFilesKeepTheirOrder) {
    SetRows(ThreeRows());
    std::vector<std::string> files;
    for (const char* name : {"a.bsk", "b.bsk", "c.bsk", "d.bsk", "e.bsk", "A.bsk"})
        files.push_back(Path(name));
    // Each call sets the reply anew, because the question comes up just for a file that exists
    // already.
    const auto saveAs = [&](const std::string& file) {
        chosen = {file};
        answers = {MessageAnswer::Yes}; // overwrite, when asked
        commands.SaveListAs();
    };
    // Saving a, b, c and d in turn puts each on top, which gives d, c, b, a.
    for (int i = 0; i < 4; ++i)
        saveAs(files[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Recent(), (std::vector<std::string>{files[3], files[2], files[1], files[0]}));

    // Entry 3 of d, c, b, a is b. It moves up and the others keep their order: b, d, c, a. The
    // saves before left the list unmarked, so no question comes in between.
    commands.OpenList(preferences.MRU(3)); // entry 3 moves to the top
    EXPECT_EQ(Recent(), (std::vector<std::string>{files[1], files[3], files[2], files[0]}));

    // Saving e gives e, b, d, c; a was last and falls off the end.
    saveAs(files[4]); // a fifth file drops the oldest
    EXPECT_EQ(Recent(), (std::vector<std::string>{files[4], files[1], files[3], files[2]}));

    // Saving A gives A, e, b, d. The file a.bsk had gone already, and c is the one dropped now.
    saveAs(files[5]); // differs from a.bsk only in case: an entry of its own
    EXPECT_EQ(Recent(), (std::vector<std::string>{files[5], files[4], files[1], files[3]}));

    // Each caption starts with its number as the mnemonic, so the digit picks the entry in the
    // menu.
    const auto entries = RecentFileEntries(preferences);
    EXPECT_EQ(entries[0].strCaption, QStringLiteral("&1 ") + QString::fromStdString(files[5]));
    EXPECT_EQ(entries[3].strCaption, QStringLiteral("&4 ") + QString::fromStdString(files[3]));
    for (const auto& entry : entries)
        EXPECT_TRUE(entry.blnVisible);

    // Settings without recent files still give four entries. Their captions hold the number and a
    // blank, and they are hidden.
    const Preferences fresh;
    for (int i = 0; i < 4; ++i) {
        const auto entry = RecentFileEntries(fresh)[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry.strCaption, QStringLiteral("&%1 ").arg(i + 1));
        EXPECT_FALSE(entry.blnVisible);
    }
}

TEST_F(ListCommandsTest, OpeningAVanishedFileKeepsTheList) {
    const std::string current = Path("current.bsk");
    const std::string vanished = Path("vanished.bsk");
    // Each SetDataFile puts its file on top of the recent files, so vanished ends up second and
    // current first. A failed open that moved or removed it would show.
    preferences.SetDataFile(vanished);
    preferences.SetDataFile(current);
    const auto recentBefore = Recent();

    struct Case {
        const char* name;
        bool changed;
        MessageAnswer answer;
        bool changedAfter;
    };
    // In the first case Ok answers the warning itself; in the second No answers the question that
    // comes before it.
    const Case cases[] = {
        {"unchanged list", false, MessageAnswer::Ok, false},
        {"changes dropped with No still count", true, MessageAnswer::No, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows(ThreeRows());
        list.SetListChanged(c.changed);
        messages.clear();
        answers = {c.answer};
        commands.OpenList(vanished);
        ASSERT_FALSE(messages.empty());
        // The last message is taken because the question may precede the warning. The system's
        // error text is in the locale's encoding, hence fromLocal8Bit.
        EXPECT_EQ(messages.back().text, QStringLiteral("Unable to read the list file ") +
                                            QString::fromStdString(vanished) + QStringLiteral(".\r") +
                                            QString::fromLocal8Bit(std::strerror(ENOENT)) +
                                            QStringLiteral("."));
        EXPECT_EQ(messages.back().icon, MessageIcon::Warning);
        EXPECT_EQ(list.Rows(), ThreeRows());
        // Unlike a cancelled dialog, a failed read leaves the mark on after No, so the changes are
        // asked about again later.
        EXPECT_EQ(list.ListChanged(), c.changedAfter);
        EXPECT_EQ(preferences.DataFile(), current);
        EXPECT_EQ(Recent(), recentBefore);
    }
}

// A file read only in part must never be saved over: it does not become
// the current list file, and Save and the closing question ask for a name.
TEST_F(ListCommandsTest, AFileReadInPartIsNotSavedOver) {
    // rows is how many rows the list shows after the open; bytes must still be in the file at the
    // end.
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t rows;
        const char* noticeLine; // the second line of the notice
    };
    // The first case has 32769 rows, two over the limit. The long line has 23 + 5000 = 5023 bytes.
    // In the third, the note has one field and the next line five, so two lines are left out; the
    // empty line is not counted. In the fourth, C3 A4 is valid UTF-8 and FF never is, so one line
    // is reported. The last line has 9 + 4087 = 4096 bytes, just within the limit, until the
    // number 1 fills its empty first field and makes it 4097.
    const Case cases[] = {
        {"more rows than the list holds", FormatListFile(ToListRows(ManyRows(kMaxListRows + 2))),
         static_cast<std::size_t>(kMaxListRows),
         "It holds more than 32767 rows; only the first 32767 were read."},
        {"a line longer than the most",
         "1;Length;1;foot;0.3048;" + std::string(5000, 'm') + "\r\n2;Mass;1;lb;0.45;kg\r\n", 2,
         "1 line was longer than 4096 bytes and cut to that length."},
        {"a note and a short line left out, and fields after the sixth",
         "1;Length;1;metre;3.28;foot\r\nimportant note line\r\n2;a;b;c;d\r\n\r\n"
         "3;Length;1;metre;3.28;foot;EXTRA;MORE\r\n",
         2,
         "2 lines had fewer than six fields and were left out.\r1 line had fields after the sixth; they "
         "were left out."},
        {"a line that is not UTF-8", "1;L\xC3\xA4nge;1;metre;3.28;foot\r\n2;x\xFFy;1;a;b;c\r\n", 2,
         "1 line was not UTF-8 and was read as Windows-1252."},
        {"a line that grows when renumbered", ";a;b;c;d;" + std::string(4087, 'e') + "\r\n", 1,
         "1 line grew past 4096 bytes when renumbered or brought to UTF-8, and was cut to that length."},
    };
    const std::string current = Path("current.bsk");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("long.bsk");
        WriteBytes(file, c.bytes);
        // Set in each pass, so that the empty name expected below comes from this open and not
        // from the case before.
        preferences.SetDataFile(current);
        SetRows(ThreeRows());
        // The previous case ended with the mark set. Left on, it would bring up the question and
        // the notice would not be the one message.
        list.SetListChanged(false);
        messages.clear();
        const int captionsBefore = captionUpdates;

        commands.OpenList(file);
        EXPECT_EQ(list.Rows().size(), c.rows);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(messages[0].text,
                  QString::fromStdString(file) + QStringLiteral(" was only read in part.\r") +
                      QString::fromUtf8(c.noticeLine) +
                      QStringLiteral("\rThe list is not saved over it: Save asks for a file name."));
        EXPECT_EQ(preferences.DataFile(), ""); // the caption is "Brisko"
        EXPECT_GT(captionUpdates, captionsBefore);
        // The mark matters as much as the empty name: without it Save would do nothing and closing
        // would not ask.
        EXPECT_TRUE(list.ListChanged());
        // The file read in part does not enter the recent files either.
        EXPECT_EQ(preferences.MRU(1), current);

        // Save, then Yes at closing: each asks for a name; cancelled, nothing is written.
        messages.clear();
        dialogs.clear();
        chosen = {"", ""};
        // One reply for two calls: the plain Save goes straight to the dialog, and just the
        // closing check asks first.
        answers = {MessageAnswer::Yes};
        EXPECT_FALSE(commands.SaveList(preferences.DataFile(), false));
        EXPECT_FALSE(commands.SaveList(preferences.DataFile(), true));
        EXPECT_EQ(dialogs.size(), 2u);
        EXPECT_TRUE(dialogs[0].blnSave);
        EXPECT_EQ(Texts(), std::vector<QString>{kQuestion});
        EXPECT_EQ(ReadBytes(file), c.bytes);
        EXPECT_TRUE(list.ListChanged());
    }
}

TEST_F(ListCommandsTest, OpeningANamedPipeNeitherWaitsNorChangesTheList) {
    const std::string fifo = Path("pipe.bsk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    SetRows(ThreeRows());
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here.
    // The deadline turns such a wait into a failed test instead of a hung one.
    const std::string outcome = RunWithDeadline([&] {
        commands.OpenList(fifo);
        std::string report = "rows " + std::to_string(list.Rows().size());
        for (const auto& message : messages)
            report += " # " + message.text.toStdString();
        return report;
    });
    EXPECT_EQ(outcome, "rows 3 # Unable to read the list file " + fifo + ".\rIs a named pipe.");
}

// A list file in the Western 8-bit code page shows its signs, says it was
// read that way, and is saved as UTF-8; a field that starts with U+FEFF
// keeps it through a save.
TEST_F(ListCommandsTest, EightBitTextAndLeadingMarksSurviveOpenAndSave) {
    // unitFrom and category are what the list shows after the open, saved the bytes of the copy.
    // eightBit tells whether the notice about Windows-1252 is due.
    struct Case {
        const char* name;
        std::string bytes;
        QString category;
        QString unitFrom;
        std::string saved;
        bool eightBit = false;
    };
    // In Windows-1252, B0 is the degree sign and B5 the micro sign; saved as UTF-8 they become C2
    // B0 and C2 B5. EF BB BF is U+FEFF in UTF-8. The literals are split before C and foot because
    // a hex escape takes in every hex digit that follows, and C and f are hex digits.
    const Case cases[] = {
        {"8-bit signs",
         "1;Temperature;20;\xB0"
         "C;68;\xB5m\r\n",
         QStringLiteral("Temperature"), QStringLiteral("°C"),
         "1;Temperature;20;\xC2\xB0"
         "C;68;\xC2\xB5m\r\n",
         true},
        {"marks at the start of fields",
         "1;\xEF\xBB\xBF\xEF\xBB\xBFLength;1;\xEF\xBB\xBF"
         "foot;2;m\r\n",
         QStringLiteral("\uFEFF\uFEFFLength"),
         QStringLiteral("\uFEFF"
                        "foot"),
         "1;\xEF\xBB\xBF\xEF\xBB\xBFLength;1;\xEF\xBB\xBF"
         "foot;2;m\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("signs.bsk");
        WriteBytes(file, c.bytes);
        messages.clear();
        // The first case marks the list changed, but its Save As takes the mark off again, so the
        // second open brings no question.
        commands.OpenList(file);
        if (c.eightBit) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].text.contains(
                QStringLiteral("1 line was not UTF-8 and was read as Windows-1252.")));
        } else {
            EXPECT_TRUE(messages.empty());
        }
        ASSERT_EQ(list.Rows().size(), 1u);
        EXPECT_EQ(list.Rows()[0][ResultsModel::CategoryColumn], c.category);
        EXPECT_EQ(list.Rows()[0][ResultsModel::UnitFromColumn], c.unitFrom);
        const std::string copy = Path("copy.bsk");
        chosen = {copy};
        answers = {MessageAnswer::Yes};
        commands.SaveListAs();
        EXPECT_EQ(ReadBytes(copy), c.saved);
        // Removed so that the next case cannot be compared with bytes this one left behind.
        std::filesystem::remove(copy);
    }
}

// Save As through a link whose file is missing creates that file; a named
// pipe is refused and stays a pipe.
TEST_F(ListCommandsTest, SaveAsWritesThroughLinksAndRefusesPipes) {
    std::filesystem::create_directory(Path("lists"));
    const std::string link = Path("link.bsk");
    // A relative target counts from the folder of the link, so this points into lists, where
    // real.bsk does not exist yet.
    std::filesystem::create_symlink("lists/real.bsk", link);
    const std::string fifo = Path("pipe.bsk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    SetRows(ThreeRows());

    chosen = {link};
    answers = {MessageAnswer::Yes};
    commands.SaveListAs();
    // The save has to write to the target; putting a new file in place of the link would leave the
    // link's old target without the list.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(Path("lists/real.bsk")), FormatListFile(ToListRows(ThreeRows())));
    // The current file is the name chosen, not the file it leads to.
    EXPECT_EQ(preferences.DataFile(), link);

    messages.clear();
    chosen = {fifo};
    answers = {MessageAnswer::Yes}; // overwrite
    commands.SaveListAs();
    // The overwrite question comes first and the refusal second, since a pipe counts as an
    // existing file.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QStringLiteral("Unable to save the list to ") + QString::fromStdString(fifo) +
                                    QStringLiteral(".\rIs a named pipe."));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(preferences.DataFile(), link);
    EXPECT_TRUE(list.ListChanged());
}

// Each save fails in a child process, where the folder is read-only or the
// file size limited; the child reports what the list and settings became.
TEST_F(ListCommandsTest, FailedSavesChangeNothing) {
    const std::string previous = "1;Old;1;a;2;b\r\n";
    const std::string lockedFolder = Path("locked");
    std::filesystem::create_directory(lockedFolder);
    const std::string inLockedFolder = lockedFolder + "/list.bsk";
    // Written while the folder still allows it; the mode 0555 set below takes away the right to
    // create or replace files in it.
    WriteBytes(inLockedFolder, previous);
    GiveToChild(inLockedFolder);
    GiveToChild(lockedFolder);
    ::chmod(lockedFolder.c_str(), 0555);
    // No disk is filled. A limit of 4096 bytes on the file size makes the write fail with EFBIG
    // partway through.
    const std::string fullDisk = Path("full.bsk");
    WriteBytes(fullDisk, previous);
    GiveToChild(fullDisk);

    // A sizeLimit of 0 means that no limit is set, and error is the code whose text the message
    // must end with.
    struct Case {
        const char* name;
        std::string file;
        int error;
        rlim_t sizeLimit;
        bool prompt; // the closing check, else Save
    };
    const Case cases[] = {
        {"Save to a read-only folder", inLockedFolder, EACCES, 0, false},
        {"Save on a full disk", fullDisk, EFBIG, 4096, false},
        {"closing, Yes, full disk", fullDisk, EFBIG, 4096, true},
    };
    const std::string other = Path("other.bsk");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two files, so that the recent files have a known order which a failed save could
        // disturb.
        preferences.SetDataFile(other);
        preferences.SetDataFile(c.file);
        const auto recentBefore = Recent();
        // Six fields a row mean at least five semicolons and a line end, 7 bytes, so 2000 rows
        // take 14000 bytes or more and surely pass the limit of 4096.
        SetRows(ManyRows(2000));
        list.SetListChanged(true);
        messages.clear();
        answers = {MessageAnswer::Yes};
        // What the child does to the list, the settings and its size limit stays in the child. Its
        // state therefore comes back as one line of text, and this process can still write files
        // for the next case.
        const std::string outcome = RunInChild([&] {
            if (c.sizeLimit != 0)
                LimitFileSize(c.sizeLimit);
            const bool goOn = commands.SaveList(preferences.DataFile(), c.prompt);
            std::string report = std::string(goOn ? "go on" : "stop") +
                                 (list.ListChanged() ? " changed" : " unchanged") + " rows " +
                                 std::to_string(list.Rows().size()) + " file " + preferences.DataFile();
            for (const auto& entry : Recent())
                report += " | " + entry;
            for (const auto& message : messages)
                report += " # " + message.text.toStdString();
            return report;
        });
        // Stop is SaveList returning false, which keeps the window open at closing. The mark, the
        // rows, the current file and the recent files must all be as before.
        std::string expected = "stop changed rows 2000 file " + c.file;
        for (const auto& entry : recentBefore)
            expected += " | " + entry;
        // The closing check asks first, so its report has the question ahead of the error; a plain
        // Save has the error alone.
        if (c.prompt)
            expected += " # " + kQuestion.toStdString();
        expected += " # Unable to save the list to " + c.file + ".\r" + std::strerror(c.error) + ".";
        EXPECT_EQ(outcome, expected);
        // The old list must survive whole, so a save may not empty or shorten the file before the
        // new bytes are known to be written.
        EXPECT_EQ(ReadBytes(c.file), previous);
    }
    ::chmod(lockedFolder.c_str(), 0755);
}

TEST(FileDialogFilterTest, TurnsDescriptionPatternPairsIntoQtFilters) {
    struct Case {
        const char* name;
        const char* filter;
        const char* expected;
    };
    // Pairs are joined by two semicolons. The pattern is added in parentheses unless the
    // description already ends with it, so "List files" gains "(*.bsk)" and "Brisko (*.bsk)" stays
    // as it is. Within a pattern list the semicolon becomes a blank: "*.txt;*.csv" turns into
    // "*.txt *.csv".
    const Case cases[] = {
        {"list files", "Brisko (*.bsk)|*.bsk", "Brisko (*.bsk)"},
        {"patterns added", "List files|*.bsk", "List files (*.bsk)"},
        {"two pairs", "Brisko (*.bsk)|*.bsk|All files (*.*)|*.*", "Brisko (*.bsk);;All files (*.*)"},
        {"pattern list", "Texts|*.txt;*.csv", "Texts (*.txt *.csv)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToQtFilter(QString::fromLatin1(c.filter)), QString::fromLatin1(c.expected));
    }
}

} // namespace
} // namespace brisko::ui::testing
