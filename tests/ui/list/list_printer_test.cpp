// Printing: the column and page arithmetic as tables, and real pages printed
// into a PDF through the program's own printing code, read back with
// poppler's pdftotext -bbox and measured against the twips they should sit at.

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/ui/list/list_test_support.h"
#include "ui/list/list_printer.h"
#include "ui/platform/message_box.h"

namespace brisko::ui::testing {
namespace {

using Row = ResultsModel::Row;

const PrintWidths kDefaultWidths = {480, 1320, 840, 600, 960, 600};
constexpr double kHalfPoint = 0.5;
const QPointF kPaperCorner(0, 0);
const double kA4Height = QPageSize(QPageSize::A4).rect(QPageSize::Point).height();

// A PDF printer that, like a real one, cannot print within these margins
// (points) of the paper's edges.
std::unique_ptr<QPrinter> PdfPrinterWithUnprintableMargins(const QString& pdf, const QMarginsF& unprintable) {
    auto printer = PdfPrinter(pdf);
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    layout.setMinimumMargins(unprintable);
    layout.setMargins(unprintable + QMarginsF(10, 10, 10, 10));
    printer->setPageLayout(layout);
    EXPECT_EQ(printer->pageLayout().minimumMargins(), unprintable);
    return printer;
}

std::string PdfFonts(const QString& pdf) {
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf});
    pdffonts.waitForFinished(30000);
    return pdffonts.readAllStandardOutput().toStdString();
}

// The smallest rectangle that holds every dark pixel of an image, leaving
// out a frame of two pixels at its edges.
QRect InkBox(const QImage& image) {
    QRect ink;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

constexpr int kPixelsPerPoint = 2;

// The first page of a PDF as pdftoppm draws it, two pixels a point.
QImage RenderedPdfPage(const QString& pdf) {
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(72 * kPixelsPerPoint), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) must be installed";
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The first page of an open preview as it shows it, two pixels a point.
QImage PreviewedFirstPage(QPrintPreviewDialog& dialog) {
    auto* view = dialog.findChild<QGraphicsView*>();
    EXPECT_NE(view, nullptr);
    if (view == nullptr)
        return {};
    // Each page is an item whose paper starts at the item's origin; the
    // first page is the topmost.
    QGraphicsItem* first = nullptr;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (first == nullptr || item->scenePos().y() < first->scenePos().y())
            first = item;
    }
    EXPECT_NE(first, nullptr);
    if (first == nullptr)
        return {};
    const QPrinter* printer = dialog.printer();
    QImage image((printer->paperRect(QPrinter::Point).size() * kPixelsPerPoint).toSize(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF paper(QPointF(0, 0), printer->paperRect(QPrinter::DevicePixel).size());
    view->scene()->render(&painter, QRectF(image.rect()), first->mapRectToScene(paper),
                          Qt::IgnoreAspectRatio);
    return image;
}

std::vector<Row> RowsOfOneWordTexts(int count) {
    std::vector<Row> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(NumberedRow(i, QStringLiteral("Length"), QString::number(i * 2),
                                   QStringLiteral("foot"), QString::number(i * 0.6096),
                                   QStringLiteral("meter")));
    return rows;
}

// Expects the six texts of a line at its twips on the page, counted from
// origin (points from the paper's corner).
void ExpectLine(const Page& page, QPointF origin, int32_t y, const PrintColumns& x,
                const std::array<QString, kPrintedColumns>& texts) {
    for (std::size_t c = 0; c < kPrintedColumns; ++c) {
        const QPointF expected = origin + QPointF(x[c] / 20.0, y / 20.0);
        const auto found = std::find_if(page.begin(), page.end(), [&](const Word& word) {
            return word.text == texts[c] && std::abs(word.x - expected.x()) <= kHalfPoint &&
                   std::abs(word.y - expected.y()) <= kHalfPoint;
        });
        EXPECT_NE(found, page.end()) << "\"" << texts[c].toStdString() << "\" at twips (" << x[c] << ", " << y
                                     << ")";
    }
}

std::array<QString, kPrintedColumns> Headings() {
    return {QStringLiteral("No"),    QStringLiteral("Category"), QStringLiteral("Value"),
            QStringLiteral("Units"), QStringLiteral("Result"),   QStringLiteral("Units")};
}

std::array<QString, kPrintedColumns> Texts(const Row& row) {
    return {row[0], row[1], row[2], row[3], row[4], row[5]};
}

class ListPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_previousMessages = SetMessagePresenter([this](QWidget*, const MessageRequest& request) {
            messages.push_back(request);
            return MessageAnswer::Ok;
        });
    }
    void TearDown() override {
        SetMessagePresenter(m_previousMessages);
        SetPrinterSource(m_previousSource);
    }
    QString Pdf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void UsePrinter(const QString& pdf) {
        m_previousSource = SetPrinterSource([pdf] { return PdfPrinter(pdf); });
    }

    std::vector<MessageRequest> messages;

private:
    QTemporaryDir m_dir;
    MessagePresenter m_previousMessages;
    PrinterSource m_previousSource;
};

TEST(ColumnLeftEdgesTest, SharesTheBandByScreenWidth) {
    struct Case {
        const char* name;
        PrintWidths widths;
        PrintColumns expected;
    };
    const Case cases[] = {
        {"default widths", kDefaultWidths, {1440, 2160, 4140, 5400, 6300, 7740}},
        {"all zero: equal shares", {0, 0, 0, 0, 0, 0}, {1440, 2640, 3840, 5040, 6240, 7440}},
        {"total rounds to zero", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {1440, 2640, 3840, 5040, 6240, 7440}},
        {"halves to even", {1, 1599, 0, 0, 0, 0}, {1440, 1444, 8640, 8640, 8640, 8640}},
        {"last width only ends the band", {600, 600, 600, 600, 600, 0}, {1440, 2880, 4320, 5760, 7200, 8640}},
        {"doubled widths, same edges",
         {960, 2640, 1680, 1200, 1920, 1200},
         {1440, 2160, 4140, 5400, 6300, 7740}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnLeftEdges(c.widths), c.expected);
    }
}

TEST(LayOutPagesTest, BreaksPagesBeforeARowWouldPassThePrintableHeight) {
    struct Case {
        const char* name;
        int rows;
        int32_t height;
        std::vector<std::vector<std::pair<int32_t, int>>> pages; // (y, row) per line, row -1 the heading
    };
    const Case cases[] = {
        {"no rows", 0, 15840, {}},
        {"three rows", 3, 15840, {{{1440, -1}, {1680, 0}, {1920, 1}, {2160, 2}}}},
        {"last row fits exactly", 3, 2400, {{{1440, -1}, {1680, 0}, {1920, 1}, {2160, 2}}}},
        {"one row too many",
         4,
         2400,
         {{{1440, -1}, {1680, 0}, {1920, 1}, {2160, 2}}, {{1440, -1}, {1680, 3}}}},
        {"page too short for any row", 2, 1000, {{{1440, -1}, {1680, 0}}, {{1440, -1}, {1680, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<std::pair<int32_t, int>>> pages;
        for (const auto& page : LayOutPages(c.rows, c.height)) {
            pages.emplace_back();
            for (const auto& line : page)
                pages.back().emplace_back(line.y, line.row);
        }
        EXPECT_EQ(pages, c.pages);
    }
}

TEST_F(ListPrinterTest, ThreeRowsPrintAtTheirTwipsFromThePaper) {
    const QString pdf = Pdf("three.pdf");
    const auto printer = PdfPrinter(pdf);
    // A PDF's printable area is the whole paper: the twips count from the
    // paper's corner, whatever page margins Qt keeps by default.
    ASSERT_EQ(printer->pageLayout().minimumMargins(), QMarginsF());
    ASSERT_NE(printer->pageLayout().margins(), QMarginsF()) << "the default margins must not move the page";
    const std::vector<Row> rows = RowsOfOneWordTexts(3);
    ASSERT_EQ(PrintRows(*printer, rows, kDefaultWidths), QString());

    const PrintColumns x = {1440, 2160, 4140, 5400, 6300, 7740}; // 72, 108, 207, 270, 315, 387 pt
    const auto pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 4u * kPrintedColumns);
    ExpectLine(pages[0], kPaperCorner, 1440, x, Headings());
    for (int i = 0; i < 3; ++i)
        ExpectLine(pages[0], kPaperCorner, 1680 + 240 * i, x, Texts(rows[static_cast<std::size_t>(i)]));

    // The heading is bold, the rows are not.
    const std::string fonts = PdfFonts(pdf);
    EXPECT_NE(fonts.find("Bold"), std::string::npos) << fonts;
    EXPECT_GE(std::count(fonts.begin(), fonts.end(), '\n'), 4) << "a bold and a regular font:\n" << fonts;
}

// The heading is the list's own column headings, as the catalog of the
// user's language words them.
TEST_F(ListPrinterTest, TheHeadingIsInTheUsersLanguage) {
    class ColumnWords : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            const std::map<QString, QString> words = {
                {QStringLiteral("No"), QStringLiteral("Nr.")},
                {QStringLiteral("Category"), QStringLiteral("Kategorie")},
                {QStringLiteral("Value"), QStringLiteral("Wert")},
                {QStringLiteral("Units"), QStringLiteral("Einheit")},
                {QStringLiteral("Result"), QStringLiteral("Ergebnis")}};
            const auto word = words.find(QString::fromUtf8(source));
            return QByteArrayView(context) == "ResultsModel" && word != words.end() ? word->second
                                                                                    : QString();
        }
        bool isEmpty() const override { return false; }
    } german;
    QCoreApplication::installTranslator(&german);
    const QString pdf = Pdf("heading.pdf");
    const auto printer = PdfPrinter(pdf);
    const QString failure = PrintRows(*printer, RowsOfOneWordTexts(1), kDefaultWidths);
    QCoreApplication::removeTranslator(&german);
    ASSERT_EQ(failure, QString());

    const auto pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<QString> heading;
    for (const Word& word : pages[0])
        if (std::abs(word.y - pages[0].front().y) <= kHalfPoint)
            heading.push_back(word.text);
    EXPECT_EQ(heading, (std::vector<QString>{QStringLiteral("Nr."), QStringLiteral("Kategorie"),
                                             QStringLiteral("Wert"), QStringLiteral("Einheit"),
                                             QStringLiteral("Ergebnis"), QStringLiteral("Einheit")}));
}

TEST_F(ListPrinterTest, TwipsCountFromThePrintableAreasCorner) {
    struct Case {
        const char* name;
        QMarginsF unprintable; // points the printer cannot print in, at each edge
    };
    const Case cases[] = {
        {"the whole paper printable", {}},
        {"a printer that cannot print near the edges", {18, 27, 12, 30}},
    };
    const std::vector<Row> rows = RowsOfOneWordTexts(80);
    const PrintColumns x = {1440, 2160, 4140, 5400, 6300, 7740};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = Pdf("corner.pdf");
        const auto printer = PdfPrinterWithUnprintableMargins(pdf, c.unprintable);
        ASSERT_EQ(PrintRows(*printer, rows, kDefaultWidths), QString());

        const QPointF corner(c.unprintable.left(), c.unprintable.top());
        const double printableHeight = kA4Height - c.unprintable.top() - c.unprintable.bottom();
        const auto layout =
            LayOutPages(static_cast<int>(rows.size()), static_cast<int32_t>(printableHeight * 20));
        const auto pages = ReadPdf(pdf);
        ASSERT_EQ(pages.size(), layout.size());
        ExpectLine(pages[0], corner, 1440, x, Headings());
        const PrintLine& last = layout[0].back();
        ExpectLine(pages[0], corner, last.y, x, Texts(rows[static_cast<std::size_t>(last.row)]));
        ExpectLine(pages[1], corner, 1440, x, Headings());
    }
}

TEST(FittedColumnLeftEdgesTest, WidensOnlyWhereATextDoesNotFit) {
    const PrintColumns shares = {1440, 2160, 4140, 5400, 6300, 7740};
    constexpr int32_t kA4Width = 11906; // twips
    struct Case {
        const char* name;
        PrintWidths needed;
        int32_t rightLimit;
        PrintColumns expected;
    };
    const Case cases[] = {
        {"every text fits its share", {700, 1980, 1260, 900, 1440, 900}, kA4Width, shares},
        {"the last column runs on to the printable edge", {300, 300, 300, 300, 300, 4166}, kA4Width, shares},
        {"a long unit widens its column and moves the rest",
         {400, 1200, 500, 1800, 800, 1800},
         kA4Width,
         {1440, 2160, 4140, 5400, 7200, 8640}},
        {"past the printable edge the wide columns share what is left",
         {500, 1000, 500, 6000, 500, 6000},
         9440,
         {1440, 1940, 2940, 3440, 6190, 6690}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FittedColumnLeftEdges(shares, c.needed, c.rightLimit), c.expected);
    }
}

// Long names at the first-start widths: no printed word may touch another.
TEST_F(ListPrinterTest, LongNamesNeverPrintOverTheNextColumn) {
    const struct {
        const char* name;
        QString unitFrom, unitTo;
    } cases[] = {
        {"common units", QStringLiteral("Celsius (\u00B0C)"), QStringLiteral("Fahrenheit (\u00B0F)")},
        {"long units that fit when widened", QStringLiteral("conventional millimeter of mercury (mmHg)"),
         QStringLiteral("pound-force per square inch (psi)")},
        {"units too long for any page",
         QStringLiteral("conventional millimeter of mercury (mmHg) ").repeated(4) + QStringLiteral("end"),
         QStringLiteral("pound-force per square inch (psi) ").repeated(4) + QStringLiteral("end")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = Pdf("long_names.pdf");
        const auto printer = PdfPrinter(pdf);
        const std::vector<Row> rows = {
            NumberedRow(1, QStringLiteral("Temperature"), QStringLiteral("1"), c.unitFrom,
                        QStringLiteral("33.800"), c.unitTo),
            NumberedRow(2, QStringLiteral("Pressure"), QStringLiteral("1000"), c.unitFrom,
                        QStringLiteral("19.337"), c.unitTo),
        };
        ASSERT_EQ(PrintRows(*printer, rows, kDefaultWidths), QString());
        const auto pages = ReadPdf(pdf);
        ASSERT_EQ(pages.size(), 1u);
        const Page& page = pages[0];
        ASSERT_FALSE(page.empty());
        const double pageWidth = QPageSize(QPageSize::A4).rect(QPageSize::Point).width();
        for (std::size_t i = 0; i < page.size(); ++i) {
            EXPECT_LE(page[i].right, pageWidth) << page[i].text.toStdString() << " stays on the paper";
            for (std::size_t j = i + 1; j < page.size(); ++j) {
                const Word& a = page[i];
                const Word& b = page[j];
                const bool sameLine = a.y < b.bottom && b.y < a.bottom;
                const bool overlap = a.x < b.right && b.x < a.right;
                EXPECT_FALSE(sameLine && overlap)
                    << "\"" << a.text.toStdString() << "\" and \"" << b.text.toStdString() << "\" overlap";
            }
        }
        // The positions stay those of the shares where the texts fit.
        const auto heading = std::find_if(page.begin(), page.end(),
                                          [](const Word& word) { return word.text == QStringLiteral("No"); });
        ASSERT_NE(heading, page.end());
        EXPECT_NEAR(heading->x, 72, kHalfPoint);
    }
}

TEST_F(ListPrinterTest, NamesBeyondAsciiPrintAsShown) {
    const QString pdf = Pdf("symbols.pdf");
    const auto printer = PdfPrinter(pdf);
    const std::vector<Row> rows = {
        NumberedRow(1, QStringLiteral("Temperature"), QStringLiteral("100"), QStringLiteral("\u00B0C"),
                    QStringLiteral("212"), QStringLiteral("\u00B0F")),
        NumberedRow(2, QStringLiteral("Length"), QStringLiteral("1"), QStringLiteral("\u00B5m"),
                    QStringLiteral("10,000"), QStringLiteral("\u00C5")),
    };
    ASSERT_EQ(PrintRows(*printer, rows, kDefaultWidths), QString());

    const PrintColumns x = {1440, 2160, 4140, 5400, 6300, 7740};
    const auto pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), 1u);
    for (int i = 0; i < 2; ++i)
        ExpectLine(pages[0], kPaperCorner, 1680 + 240 * i, x, Texts(rows[static_cast<std::size_t>(i)]));
}

TEST_F(ListPrinterTest, LongListContinuesOnTheNextPageUnderTheHeading) {
    const QString pdf = Pdf("long.pdf");
    const auto printer = PdfPrinter(pdf);
    const std::vector<Row> rows = RowsOfOneWordTexts(80);
    const PrintWidths zero = {0, 0, 0, 0, 0, 0};
    ASSERT_EQ(PrintRows(*printer, rows, zero), QString());

    const auto layout = LayOutPages(static_cast<int>(rows.size()), static_cast<int32_t>(kA4Height * 20));
    ASSERT_EQ(layout.size(), 2u);
    const auto pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), 2u);
    const PrintColumns x = ColumnLeftEdges(zero);
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p == 0 ? "page 1" : "page 2");
        ExpectLine(pages[p], kPaperCorner, 1440, x, Headings());
        const PrintLine& first = layout[p][1];
        const PrintLine& last = layout[p].back();
        ExpectLine(pages[p], kPaperCorner, 1680, x, Texts(rows[static_cast<std::size_t>(first.row)]));
        ExpectLine(pages[p], kPaperCorner, last.y, x, Texts(rows[static_cast<std::size_t>(last.row)]));
        EXPECT_EQ(pages[p].size(), layout[p].size() * kPrintedColumns);
        EXPECT_LE(last.y + 240, kA4Height * 20);
    }
    EXPECT_EQ(layout[1][1].row, layout[0].back().row + 1);
}

TEST_F(ListPrinterTest, PrintGoesToTheDefaultPrinterWithoutAQuestion) {
    const QString pdf = Pdf("printed.pdf");
    UsePrinter(pdf);
    PrintList(nullptr, RowsOfOneWordTexts(3), kDefaultWidths);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadPdf(pdf).size(), 1u);
}

TEST_F(ListPrinterTest, PrinterTroubleIsReportedAndPrintingGoesOn) {
    struct Case {
        const char* name;
        PrinterSource source;
        std::size_t rows;
        QString message; // "" for no message at all
    };
    const QString unwritable = Pdf("missing-folder/out.pdf");
    const Case cases[] = {
        {"no default printer", [] { return std::unique_ptr<QPrinter>(); }, 3,
         QStringLiteral(
             "Unable to print the list: no default printer is set up.\rSet up a printer and try again.")},
        {"failing printer", [unwritable] { return PdfPrinter(unwritable); }, 3,
         QStringLiteral("Unable to print the list on ") + unwritable +
             QStringLiteral(".\rThe printer did not accept the document.")},
        {"empty list", [] { return std::unique_ptr<QPrinter>(); }, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const PrinterSource previous = SetPrinterSource(c.source);
        PrintList(nullptr, RowsOfOneWordTexts(static_cast<int>(c.rows)), kDefaultWidths);
        SetPrinterSource(previous);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        }
    }
}

TEST_F(ListPrinterTest, PreviewShowsThePagesPrintWouldSend) {
    const QString pdf = Pdf("preview.pdf");
    UsePrinter(pdf);
    const std::vector<Row> rows = RowsOfOneWordTexts(80);
    int shownPages = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        shownPages = preview->pageCount();
        dialog->reject();
    });
    PreviewList(nullptr, rows, kDefaultWidths);
    EXPECT_EQ(shownPages, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListPrinterTest, PreviewDrawsThePagesWherePrintPutsThem) {
    const std::vector<Row> rows = RowsOfOneWordTexts(3);
    const QString printed = Pdf("printed.pdf");
    ASSERT_EQ(PrintRows(*PdfPrinter(printed), rows, kDefaultWidths), QString());
    const QRect printedInk = InkBox(RenderedPdfPage(printed));
    ASSERT_FALSE(printedInk.isEmpty());
    // The heading's "No" starts an inch from the paper's left edge.
    EXPECT_NEAR(printedInk.left(), 72 * kPixelsPerPoint, 2 * kPixelsPerPoint);

    UsePrinter(Pdf("preview.pdf"));
    QImage shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = PreviewedFirstPage(*dialog);
        dialog->reject();
    });
    PreviewList(nullptr, rows, kDefaultWidths);
    const QRect shownInk = InkBox(shown);
    ASSERT_FALSE(shownInk.isEmpty());
    // The two draw the same glyphs each in its own way: a point apart at most.
    const int point = kPixelsPerPoint;
    EXPECT_NEAR(shownInk.left(), printedInk.left(), point);
    EXPECT_NEAR(shownInk.top(), printedInk.top(), point);
    EXPECT_NEAR(shownInk.right(), printedInk.right(), point);
    EXPECT_NEAR(shownInk.bottom(), printedInk.bottom(), point);
}

} // namespace
} // namespace brisko::ui::testing
