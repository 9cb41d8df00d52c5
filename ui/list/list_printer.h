#pragma once

// Printing the results list: a bold heading line and one line per row, the
// six visible columns spread over a five-inch band in proportion to their
// widths on screen. Positions are twips from the printable origin of the
// page: the band starts at 1440, the heading at 1440 from the top, each line
// 240 below the one before. A row that would run past the printable height
// starts a new page, which again begins with the heading at 1440. No text
// runs into the next column: columns too narrow for their texts widen (see
// FittedColumnLeftEdges), and a text that still cannot fit ends in "...".
//
// Print sends the pages to the default printer without asking anything;
// Print Preview shows the same pages, laid out by the same code, in Qt's
// preview window, from which the user may print. A missing or failing
// printer is reported and the program goes on. Printing reads the rows and
// changes nothing.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/list/results_model.h"

class QPainter;
class QPrinter;
class QWidget;

namespace brisko::ui {

inline constexpr int32_t kPrintLeft = 1440;     // left edge of the first column
inline constexpr int32_t kPrintBand = 5 * 1440; // width the six columns share
inline constexpr int32_t kPrintTop = 1440;      // the heading's line on every page
inline constexpr int32_t kPrintLineStep = 240;  // from one line to the next

inline constexpr int kPrintedColumns = 6;
using PrintColumns = std::array<int32_t, kPrintedColumns>;
using PrintWidths = std::array<double, kPrintedColumns>;

// The left edges x(0) to x(5) for the screen widths of the six visible
// columns (twips): the widths' running total is rounded after each addition,
// each share of the band rounded (halves to even). When the widths add up
// to nothing the columns share the band equally.
PrintColumns ColumnLeftEdges(const PrintWidths& widths);

// One printed line: the heading (row -1) or a row of the list.
struct PrintLine {
    int32_t y = 0;
    int row = -1;
};
using PrintPage = std::vector<PrintLine>;

// Clear space kept after every printed text, so that no text touches the
// one in the next column.
inline constexpr int32_t kPrintGap = 90;

// The left edges for columns whose widest texts need needed[c] twips, the
// clear space after them included, on a page whose printable width ends at
// rightLimit (twips from the printable origin). Where every text fits its
// share, the edges stay those of shares. Otherwise a column too narrow for
// its widest text widens, the columns after it move right, and the table
// may grow to rightLimit. When even that is too narrow, the columns that
// need little keep what they need and the others share the rest equally.
PrintColumns FittedColumnLeftEdges(const PrintColumns& shares, const PrintWidths& needed, int32_t rightLimit);

// The pages for rowCount rows on a page whose printable height is
// printableHeight twips. Every page holds at least one row, however short.
// No rows, no pages.
std::vector<PrintPage> LayOutPages(int rowCount, int32_t printableHeight);

// The printer as a document, drawing with the painter's current font.
class PrintDocument {
public:
    explicit PrintDocument(QPainter& painter);
    void SetBold(bool blnBold);
    // Prints text with its top left corner at (x, y) twips.
    void PrintAt(int32_t y, int32_t x, const QString& text);

private:
    QPainter& m_painter;
    double m_deviceUnitsPerTwip;
};

// Draws the pages on an open painter of the printer (new pages included),
// measured from the corner of the printer's printable area (the paper less
// its minimum margins), wherever the painter's origin lies; false when the
// printer refused a new page. Print and Print Preview paint from the paper's
// corner, so that Qt's default page margins shift nothing.
bool PaintListPages(QPrinter& printer, QPainter& painter, const std::vector<ResultsModel::Row>& rows,
                    const PrintWidths& widths);

// Prints the rows on printer: "" when the pages went out, else a message
// naming the printer and what failed.
QString PrintRows(QPrinter& printer, const std::vector<ResultsModel::Row>& rows, const PrintWidths& widths);

// Where the program's printer comes from: the system's default printer, or
// nullptr when there is none. Tests replace it (an empty function restores
// the default) and return the source that was in use.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;
PrinterSource SetPrinterSource(PrinterSource source);
std::unique_ptr<QPrinter> DefaultPrinter();

// Print: the rows on the default printer; an empty list prints nothing.
// Failures are shown through ShowMessage.
void PrintList(QWidget* parent, const std::vector<ResultsModel::Row>& rows, const PrintWidths& widths);

// Print Preview: the pages Print would send, in Qt's preview window.
void PreviewList(QWidget* parent, const std::vector<ResultsModel::Row>& rows, const PrintWidths& widths);

} // namespace brisko::ui
