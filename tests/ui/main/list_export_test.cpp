// File > "Export List..." as a user meets it under two regions: the form the
// dialog offers first, the choice remembered, and each file read back by an
// independent reader (Python's csv module, keying cells by heading) as the
// numbers and texts the list shows.

#include <QMenu>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <charconv>
#include <filesystem>
#include <map>

#include <fwl/number_text.h>

#include "app/list_csv.h"
#include "tests/ui/list/list_test_support.h"
#include "tests/ui/main/main_window_fixture.h"
#include "tests/ui/scripted_presenters.h"
#include "ui/list/results_list.h"
#include "ui/platform/file_dialog.h"

namespace brisko::ui::testing {
namespace {

using Row = ResultsModel::Row;

// In each pair the decimal separator comes first and the grouping separator second, so the same
// number is typed 1,234.5 under kEnUs and 1.234,5 under kDeDe.
const fwl::RegionalNumberSettings kEnUs{".", ","};
const fwl::RegionalNumberSettings kDeDe{",", "."};

// Reads a CSV file with csv.DictReader under the form's separator and
// decimal separator. Prints the heading, then per row one line of
// tab-separated cells: Value and Result as the shortest text that reads back
// as the same double (so a cell that is not a number fails the script),
// every other cell as its text.
constexpr char kReader[] = R"(
import csv, sys
path, separator, decimal = sys.argv[1], sys.argv[2], sys.argv[3]
def number(cell):
    if decimal != '.':
        if '.' in cell:
            raise SystemExit('a period in ' + cell)
        cell = cell.replace(decimal, '.')
    return repr(float(cell))
with open(path, newline='', encoding='utf-8') as f:
    reader = csv.DictReader(f, delimiter=separator, strict=True)
    rows = list(reader)
    print('\t'.join(reader.fieldnames))
for row in rows:
    if None in row or len(row) != len(reader.fieldnames):
        raise SystemExit('a row of another length')
    print('\t'.join(number(v) if k in ('Value', 'Result') else v for k, v in row.items()))
)";

// Rows keep the order of the file and do not include the heading. Both members stay empty when the
// script printed nothing.
struct ReadBack {
    QStringList heading;
    std::vector<QStringList> rows;
};

// Since the script is passed with -c, the arguments after it arrive as sys.argv[1] to sys.argv[3].
// The checks are EXPECT because ASSERT needs a function returning void; after a failure the caller
// still gets whatever was printed.
ReadBack ReadWithPython(const std::string& file, char separator, char decimal) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kReader), QString::fromStdString(file),
                  QString(QLatin1Char(separator)), QString(QLatin1Char(decimal))});
    // The wait also returns false when python3 cannot be started at all, not just after the 60
    // seconds.
    EXPECT_TRUE(python.waitForFinished(60000)) << "python3 is needed to read the file back";
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    ReadBack read;
    // Skipping empty parts drops the piece after the last newline, which would otherwise count as
    // a row. A row with empty cells is not lost, as its tabs remain.
    const QStringList lines =
        QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Without output there is no front() to take; the empty result then fails the caller's heading
    // comparison.
    if (lines.isEmpty())
        return read;
    read.heading = lines.front().split(QLatin1Char('\t'));
    // This split keeps empty parts, so an empty cell does not shift the cells after it to a wrong
    // column.
    for (qsizetype i = 1; i < lines.size(); ++i)
        read.rows.push_back(lines[i].split(QLatin1Char('\t')));
    return read;
}

// from_chars expects a period whatever the locale, which is what Python's repr prints. The end has
// to reach the last byte, so a number followed by other text fails instead of being cut short.
double ReadDouble(const QString& text) {
    const std::string bytes = text.toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    EXPECT_TRUE(error == std::errc() && end == bytes.data() + bytes.size()) << bytes;
    return value;
}

// Exports run through the real menu, with a presenter in place of the file dialog. A test sets
// fileToChoose and typeToChoose before Export and afterwards reads in dialogs what was offered; an
// empty fileToChoose acts as Cancel.
class ListExportTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // The request is copied before the type is changed, so dialogs holds the type the program
        // offered and not the one picked here.
        m_previousDialog = SetFileDialogPresenter([this](QWidget*, FileDialogRequest& request) {
            dialogs.push_back(request);
            if (typeToChoose != 0)
                request.intFilterIndex = typeToChoose;
            return QString::fromStdString(fileToChoose);
        });
    }
    void TearDown() override {
        // A test stopped halfway by a failed ASSERT can leave its window open with rows in it. The
        // answer has to be in place before CloseWindow, which may ask for it.
        if (window) {
            answers.assign({MessageAnswer::No}); // the unsaved-changes question
            CloseWindow();
        }
        MainWindowTest::TearDown();
        // The presenter set in SetUp captures this fixture, so it must be replaced before the
        // fixture is destroyed.
        SetFileDialogPresenter(m_previousDialog);
    }

    // The files lie in a temporary directory that is deleted with the fixture, so no test meets
    // the files of another.
    std::string Path(const std::string& name) const { return m_files.path().toStdString() + "/" + name; }

    // Feet to meters, one row per value, each added with "Add to List".
    void AddRows(const QStringList& values) {
        Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
        for (const QString& value : values) {
            Focus(Panel().txtValue);
            // Selecting first makes the typed value replace whatever the box still holds instead
            // of being added to it.
            Panel().txtValue->selectAll();
            Type(value);
            QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
        }
    }

    // Alt+F, then "e" for "Export List...".
    void Export() {
        Key(Qt::Key_F, Qt::AltModifier);
        QMenu* file = window->Menu().mnuFile;
        // The letter may be sent only once the menu is showing. A failed ASSERT here leaves Export
        // alone; the calling test goes on, so tests check the outcome themselves.
        ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
        QTest::keyClicks(file, QStringLiteral("e"));
        ASSERT_TRUE(QTest::qWaitFor([file] { return !file->isVisible(); }));
    }

    // Requests in the order the dialogs were shown. Tests index into it, so it is cleared wherever
    // a new count begins.
    std::vector<FileDialogRequest> dialogs;
    std::string fileToChoose;
    int typeToChoose = 0; // 0: leave the type offered

private:
    QTemporaryDir m_files;
    FileDialogPresenter m_previousDialog;
};

// Both forms are written under both regions, four files in all, so a form is also tested where its
// decimal separator differs from the region's.
TEST_F(ListExportTest, BothFormsReadBackAsTheListUnderBothRegions) {
    struct Region {
        const char* name;
        fwl::RegionalNumberSettings settings;
        QStringList values; // typed as a user of that region types them
    };
    const Region regions[] = {
        {"en_US",
         kEnUs,
         {QStringLiteral("1,234.5"), QStringLiteral("32.9"), QStringLiteral("-40"), QStringLiteral("1e-7"),
          QStringLiteral("5e9")}},
        {"de_DE",
         kDeDe,
         {QStringLiteral("1.234,5"), QStringLiteral("32,9"), QStringLiteral("-40"), QStringLiteral("1e-7"),
          QStringLiteral("5e9")}},
    };
    for (const Region& region : regions) {
        SCOPED_TRACE(region.name);
        // The region is set before the window opens and before the values are typed with its
        // separators.
        fwl::SetRegionalNumberSettings(region.settings);
        Open();
        AddRows(region.values);
        const std::vector<Row> rows = window->List().Rows();
        ASSERT_EQ(rows.size(), 5u);
        for (const CsvFileType type : {CsvFileType::CommaSeparated, CsvFileType::SemicolonDecimalComma}) {
            const CsvConvention convention = ConventionOf(type);
            SCOPED_TRACE(convention.chrSeparator);
            // One name per region and type: no export meets an existing file, so no overwrite
            // question disturbs the check that messages is empty.
            fileToChoose = Path(std::string(region.name) + std::to_string(static_cast<int>(type)) + ".csv");
            typeToChoose = static_cast<int>(type);
            Export();
            EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();

            const ReadBack read =
                ReadWithPython(fileToChoose, convention.chrSeparator, convention.chrDecimalSeparator);
            EXPECT_EQ(read.heading, (QStringList{QStringLiteral("No"), QStringLiteral("Category"),
                                                 QStringLiteral("Value"), QStringLiteral("From unit"),
                                                 QStringLiteral("Result"), QStringLiteral("To unit")}));
            // This is an ASSERT because the loops below index read.rows with the list's row
            // numbers.
            ASSERT_EQ(read.rows.size(), rows.size());
            for (std::size_t r = 0; r < rows.size(); ++r) {
                ASSERT_EQ(read.rows[r].size(), 6);
                for (int column = 0; column < 6; ++column) {
                    const QString shown = rows[r][static_cast<std::size_t>(column)];
                    const QString cell = read.rows[r][column];
                    // The list shows numbers in the region's form and the file in its own, so the
                    // texts may differ. Both are parsed and compared as exact doubles: 1.234,5
                    // shown under kDeDe gives 1234.5, and Python prints 1234.5 for the cell.
                    if (column == ResultsModel::ValueColumn || column == ResultsModel::ResultColumn) {
                        const std::optional<double> number =
                            fwl::ParseNumericText(shown.toStdString(), region.settings);
                        ASSERT_TRUE(number.has_value()) << shown.toStdString();
                        EXPECT_EQ(ReadDouble(cell), *number) << shown.toStdString();
                    } else {
                        EXPECT_EQ(cell, shown);
                    }
                }
            }
        }
        answers.assign({MessageAnswer::No});
        CloseWindow();
        // A message left from closing this window would fail the next region's check that there
        // are none.
        messages.clear();
    }
}

TEST_F(ListExportTest, TheRegionsFormIsOfferedFirstAndTheChoiceIsKept) {
    struct Case {
        const char* name;
        fwl::RegionalNumberSettings settings;
        const char* stored; // ExportFileType before the window opens; nullptr: none
        int offered;
    };
    // A stored 1 or 2 wins over the region. Anything else falls back to it: 1 for a decimal point,
    // 2 for a decimal comma, so "7" under kDeDe offers 2 and "semicolon" under kEnUs offers 1.
    const Case cases[] = {
        {"decimal point, nothing chosen yet", kEnUs, nullptr, 1},
        {"decimal comma, nothing chosen yet", kDeDe, nullptr, 2},
        {"decimal point, semicolons chosen before", kEnUs, "2", 2},
        {"decimal comma, commas chosen before", kDeDe, "1", 1},
        {"a stored number that names no form", kDeDe, "7", 2},
        {"a stored text that is no number", kEnUs, "semicolon", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left this file behind; with it gone, the first real export has nothing
        // to overwrite.
        std::filesystem::remove(Path("kept.csv"));
        if (c.stored != nullptr)
            StoreSetting("ExportFileType", c.stored);
        fwl::SetRegionalNumberSettings(c.settings);
        Open();
        AddRows({QStringLiteral("1")});

        dialogs.clear();
        fileToChoose.clear(); // cancelled: nothing chosen, nothing kept
        // With the types 1 and 2, 3 minus one gives the other. The dialog returns the other type
        // but no path, so the next export shows whether a cancelled choice was wrongly kept.
        typeToChoose = 3 - c.offered;
        Export();
        fileToChoose = Path("kept.csv");
        typeToChoose = 0;
        Export();
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[0].intFilterIndex, c.offered);
        EXPECT_EQ(dialogs[1].intFilterIndex, c.offered);
        // The file starts with the heading "No", so its third byte is the separator: a comma for
        // type 1, a semicolon for type 2.
        EXPECT_EQ(ReadBytes(fileToChoose).substr(0, 3), c.offered == 1 ? "No," : "No;");

        // The other form chosen: offered first from then on, also after a restart.
        answers.assign({MessageAnswer::Yes, MessageAnswer::Yes}); // overwrite kept.csv
        typeToChoose = 3 - c.offered;
        Export();
        typeToChoose = 0;
        Export();
        ASSERT_EQ(dialogs.size(), 4u);
        // The other type was picked in dialogs[2]; dialogs[3] is the first dialog that has to
        // offer it unasked.
        EXPECT_EQ(dialogs[3].intFilterIndex, 3 - c.offered);
        EXPECT_EQ(ReadBytes(fileToChoose).substr(0, 3), c.offered == 1 ? "No;" : "No,");
        answers.assign({MessageAnswer::No}); // the unsaved-changes question
        CloseWindow();
        Open();
        dialogs.clear();
        fileToChoose.clear();
        Export();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].intFilterIndex, 3 - c.offered);
        // No row was added after the window was reopened, so no answer is set for this close.
        CloseWindow();
        // 0 names neither form, so the next case starts as if nothing had been chosen. Otherwise
        // the 2 kept by the first case would let the second pass without looking at its region.
        StoreSetting("ExportFileType", "0");
    }
}

} // namespace
} // namespace brisko::ui::testing
