#pragma once

// Helpers shared by the list-command, list-window and printing tests: rows
// made from short texts, the file helpers of the core's tests (bytes, child
// processes), and printers that print into PDFs read back with poppler's
// pdftotext -bbox.

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/list_file.h"
#include "tests/app/file_test_support.h"
#include "ui/list/list_file_rows.h"
#include "ui/list/list_numbering.h"
#include "ui/list/results_list.h"
#include "ui/list/results_model.h"

namespace brisko::ui::testing {

inline std::vector<ResultsModel::Row> ThreeRows() {
    return {NumberedRow(1, QStringLiteral("Length"), QStringLiteral("1,000.5"), QStringLiteral("foot"),
                        QStringLiteral("304.95"), QStringLiteral("meter")),
            NumberedRow(2, QStringLiteral("Temperature"), QStringLiteral(" 1e3"), QStringLiteral("Celsius"),
                        QStringLiteral("1.83E+03"), QStringLiteral("Fahrenheit")),
            NumberedRow(3, QStringLiteral("Länge"), QStringLiteral("2"), QStringLiteral("Fuß"), QString(),
                        QStringLiteral("µm"))};
}

inline std::vector<ResultsModel::Row> ManyRows(int count) {
    std::vector<ResultsModel::Row> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        rows.push_back(NumberedRow(i, QStringLiteral("Length"), QString::number(i * 1.5),
                                   QStringLiteral("foot"), QString::number(i * 0.4572),
                                   QStringLiteral("meter")));
    return rows;
}

using brisko::testing::FolderEntries;
using brisko::testing::GiveToChild;
using brisko::testing::LimitFileSize;
using brisko::testing::ReadBytes;
using brisko::testing::RunInChild;
using brisko::testing::RunWithDeadline;
using brisko::testing::WriteBytes;

// A word on a printed page.
struct Word {
    double x = 0; // points from the left of the paper
    double y = 0; // points from the top of the paper
    QString text;
    double right = 0;  // points from the left of the paper to the word's end
    double bottom = 0; // points from the top of the paper to the word's foot
};
using Page = std::vector<Word>;

// The words of every page, as pdftotext -bbox places them.
inline std::vector<Page> ReadPdf(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) must be installed";
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    std::vector<Page> pages;
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(0) == QStringLiteral("<page "))
            pages.emplace_back();
        else if (!pages.empty())
            pages.back().push_back({found.captured(1).toDouble(), found.captured(2).toDouble(),
                                    found.captured(5), found.captured(3).toDouble(),
                                    found.captured(4).toDouble()});
    }
    return pages;
}

// A printer that prints into a PDF file, on A4.
inline std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace brisko::ui::testing
