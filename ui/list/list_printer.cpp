#include "ui/list/list_printer.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/list/results_model.h"
#include "ui/platform/message_box.h"

namespace brisko::ui {
namespace {

constexpr double kTwipsPerPoint = 20;

PrinterSource& Source() {
    static PrinterSource source;
    return source;
}

// Whole twips, halves to even (the default rounding mode).
int32_t RoundTwips(double twips) { return static_cast<int32_t>(std::nearbyint(twips)); }

QString PrinterName(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName();
    if (!printer.printerName().isEmpty())
        return printer.printerName();
    return QCoreApplication::translate("ListPrinter", "the printer");
}

// The printable area, in points from the paper's corner: the paper less
// the margins the printer cannot print in.
QRectF PrintableArea(const QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.fullRect(QPageLayout::Point) - layout.minimumMargins();
}

// Paints from the paper's corner, so that the page margins Qt keeps by
// default move nothing; the painter is then moved to the printable area.
void PaintFromThePaper(QPrinter& printer) { printer.setFullPage(true); }

QString NoPrinterMessage() {
    return QCoreApplication::translate("ListPrinter",
                                       "Unable to print the list: no default printer is set up.\r"
                                       "Set up a printer and try again.");
}

} // namespace

PrintColumns ColumnLeftEdges(const PrintWidths& widths) {
    double total = 0;
    for (const double width : widths)
        total = std::nearbyint(total + width);
    PrintColumns x{};
    x[0] = kPrintLeft;
    for (std::size_t c = 1; c < kPrintedColumns; ++c) {
        if (total > 0)
            x[c] = x[c - 1] + RoundTwips(widths[c - 1] / total * 5 * 1440);
        else
            x[c] = kPrintLeft + RoundTwips(static_cast<double>(c) * kPrintBand / kPrintedColumns);
    }
    return x;
}

PrintColumns FittedColumnLeftEdges(const PrintColumns& shares, const PrintWidths& needed,
                                   int32_t rightLimit) {
    PrintWidths widths{};
    bool blnFits = true;
    for (std::size_t c = 0; c < kPrintedColumns; ++c) {
        const double share = (c + 1 < kPrintedColumns ? shares[c + 1] : rightLimit) - shares[c];
        blnFits = blnFits && needed[c] <= share;
        // The last column has no share of its own: it ends where its text does.
        widths[c] = c + 1 < kPrintedColumns ? std::max(share, needed[c]) : needed[c];
    }
    if (blnFits)
        return shares;
    const double room = std::max(0, rightLimit - kPrintLeft);
    double total = 0;
    for (const double width : widths)
        total += width;
    if (total > room) {
        // No column keeps more than it needs, and the narrow ones keep all
        // of that: the wide ones share what is left equally.
        widths = needed;
        PrintWidths sorted = needed;
        std::sort(sorted.begin(), sorted.end());
        double left = room;
        double level = room;
        for (std::size_t i = 0; i < kPrintedColumns; ++i) {
            const double equal = left / static_cast<double>(kPrintedColumns - i);
            if (sorted[i] > equal) {
                level = equal;
                break;
            }
            left -= sorted[i];
        }
        for (double& width : widths)
            width = std::min(width, level);
    }
    PrintColumns x{};
    x[0] = kPrintLeft;
    for (std::size_t c = 1; c < kPrintedColumns; ++c)
        x[c] = x[c - 1] + static_cast<int32_t>(std::floor(widths[c - 1]));
    return x;
}

std::vector<PrintPage> LayOutPages(int rowCount, int32_t printableHeight) {
    std::vector<PrintPage> pages;
    if (rowCount <= 0)
        return pages;
    PrintPage page;
    int32_t y = 0;
    const auto startPage = [&] {
        page.clear();
        page.push_back({kPrintTop, -1});
        y = kPrintTop + kPrintLineStep;
    };
    startPage();
    for (int row = 0; row < rowCount; ++row) {
        if (y + kPrintLineStep > printableHeight && page.size() > 1) {
            pages.push_back(std::move(page));
            startPage();
        }
        page.push_back({y, row});
        y += kPrintLineStep;
    }
    pages.push_back(std::move(page));
    return pages;
}

PrintDocument::PrintDocument(QPainter& painter)
    : m_painter(painter)
    , m_deviceUnitsPerTwip(painter.device()->logicalDpiY() / 1440.0) {}

void PrintDocument::SetBold(bool blnBold) {
    QFont font = m_painter.font();
    font.setBold(blnBold);
    m_painter.setFont(font);
}

void PrintDocument::PrintAt(int32_t y, int32_t x, const QString& text) {
    if (text.isEmpty())
        return;
    // Qt places text by its baseline; the position is the text's top.
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const double xDevice = x * m_painter.device()->logicalDpiX() / 1440.0;
    m_painter.drawText(QPointF(xDevice, y * m_deviceUnitsPerTwip + metrics.ascent()), text);
}

bool PaintListPages(QPrinter& printer, QPainter& painter, const std::vector<ResultsModel::Row>& rows,
                    const PrintWidths& widths) {
    const QRectF printable = PrintableArea(printer);
    const auto height = RoundTwips(printable.height() * kTwipsPerPoint);
    const auto rightLimit = RoundTwips(printable.width() * kTwipsPerPoint);
    const double deviceUnitsPerTwip = painter.device()->logicalDpiX() / 1440.0;
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF headingMetrics(bold, painter.device());
    const QFontMetricsF rowMetrics(painter.font(), painter.device());
    const auto textTwips = [&](const QFontMetricsF& metrics, const QString& text) {
        return metrics.horizontalAdvance(text) / deviceUnitsPerTwip;
    };
    PrintWidths needed{};
    for (std::size_t c = 0; c < kPrintedColumns; ++c) {
        double widest = textTwips(headingMetrics, ResultsModel::ColumnHeading(static_cast<int>(c)));
        for (const ResultsModel::Row& row : rows)
            widest = std::max(widest, textTwips(rowMetrics, row[c]));
        needed[c] = std::ceil(widest) + kPrintGap;
    }
    const PrintColumns x = FittedColumnLeftEdges(ColumnLeftEdges(widths), needed, rightLimit);
    // A text that still does not fit its column ends at the column's edge.
    const auto fitted = [&](const QFontMetricsF& metrics, const QString& text, std::size_t c) {
        const int32_t columnEnd = c + 1 < kPrintedColumns ? x[c + 1] : rightLimit;
        const double room = (columnEnd - x[c] - kPrintGap) * deviceUnitsPerTwip;
        if (metrics.horizontalAdvance(text) <= room)
            return text;
        return metrics.elidedText(text, Qt::ElideRight, std::max(0.0, room));
    };
    // The twips count from the printable area's corner, wherever the
    // painter's origin lies on the paper.
    const QPointF offset = printable.topLeft() - printer.pageRect(QPrinter::Point).topLeft();
    const QPaintDevice* device = painter.device();
    painter.translate(offset.x() * device->logicalDpiX() / 72.0, offset.y() * device->logicalDpiY() / 72.0);
    const std::vector<PrintPage> pages = LayOutPages(static_cast<int>(rows.size()), height);
    PrintDocument document(painter);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        for (const PrintLine& line : pages[page]) {
            document.SetBold(line.row < 0);
            for (std::size_t c = 0; c < kPrintedColumns; ++c) {
                const QString text = line.row < 0 ? ResultsModel::ColumnHeading(static_cast<int>(c))
                                                  : rows[static_cast<std::size_t>(line.row)][c];
                document.PrintAt(line.y, x[c], fitted(line.row < 0 ? headingMetrics : rowMetrics, text, c));
            }
        }
    }
    document.SetBold(false);
    return true;
}

QString PrintRows(QPrinter& printer, const std::vector<ResultsModel::Row>& rows, const PrintWidths& widths) {
    const QString failed =
        QCoreApplication::translate(
            "ListPrinter", "Unable to print the list on %1.\rThe printer did not accept the document.")
            .arg(PrinterName(printer));
    PaintFromThePaper(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return failed;
    bool ok = PaintListPages(printer, painter, rows, widths);
    ok = painter.end() && ok;
    if (!ok || printer.printerState() == QPrinter::Error)
        return failed;
    return {};
}

PrinterSource SetPrinterSource(PrinterSource source) { return std::exchange(Source(), std::move(source)); }

std::unique_ptr<QPrinter> DefaultPrinter() {
    if (Source())
        return Source()();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

namespace {

// The default printer, or a warning to the user that there is none.
std::unique_ptr<QPrinter> DefaultPrinterOrWarn(QWidget* parent) {
    std::unique_ptr<QPrinter> printer = DefaultPrinter();
    if (!printer)
        ShowMessage(parent, NoPrinterMessage(), MessageIcon::Warning);
    return printer;
}

} // namespace

void PrintList(QWidget* parent, const std::vector<ResultsModel::Row>& rows, const PrintWidths& widths) {
    if (rows.empty())
        return;
    const std::unique_ptr<QPrinter> printer = DefaultPrinterOrWarn(parent);
    if (!printer)
        return;
    if (const QString failure = PrintRows(*printer, rows, widths); !failure.isEmpty())
        ShowMessage(parent, failure, MessageIcon::Warning);
}

void PreviewList(QWidget* parent, const std::vector<ResultsModel::Row>& rows, const PrintWidths& widths) {
    if (rows.empty())
        return;
    const std::unique_ptr<QPrinter> printer = DefaultPrinterOrWarn(parent);
    if (!printer)
        return;
    PaintFromThePaper(*printer);
    QPrintPreviewDialog preview(printer.get(), parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        QPainter painter(target);
        PaintListPages(*target, painter, rows, widths);
    });
    preview.exec();
}

} // namespace brisko::ui
