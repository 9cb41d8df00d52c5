#pragma once

// Helpers shared by the list-file, list-command and printing tests: rows made
// from short texts, whole files read and written as bytes, work run in a child
// process (for limits such as RLIMIT_FSIZE that must not touch the test
// program, and to drop root's right to ignore file permissions), and printers
// that print into PDFs read back with poppler's pdftotext -bbox.

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ui/list/list_file.h"
#include "ui/list/results_model.h"

namespace brisko::ui::testing {

inline ResultsModel::Row MakeRow(int number, const QString& category, const QString& value,
                                 const QString& unitFrom, const QString& result, const QString& unitTo) {
    ResultsModel::Row row;
    row[ResultsModel::NumberColumn] = QString::number(number);
    row[ResultsModel::CategoryColumn] = category;
    row[ResultsModel::ValueColumn] = value;
    row[ResultsModel::UnitFromColumn] = unitFrom;
    row[ResultsModel::ResultColumn] = result;
    row[ResultsModel::UnitToColumn] = unitTo;
    row[ResultsModel::SortColumn] = SortKey(row[ResultsModel::NumberColumn]);
    return row;
}

inline std::vector<ResultsModel::Row> ThreeRows() {
    return {MakeRow(1, QStringLiteral("Length"), QStringLiteral("1,000.5"), QStringLiteral("foot"),
                    QStringLiteral("304.95"), QStringLiteral("meter")),
            MakeRow(2, QStringLiteral("Temperature"), QStringLiteral(" 1e3"), QStringLiteral("Celsius"),
                    QStringLiteral("1.83E+03"), QStringLiteral("Fahrenheit")),
            MakeRow(3, QStringLiteral("Länge"), QStringLiteral("2"), QStringLiteral("Fuß"), QString(),
                    QStringLiteral("µm"))};
}

inline std::vector<ResultsModel::Row> ManyRows(int count) {
    std::vector<ResultsModel::Row> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        rows.push_back(MakeRow(i, QStringLiteral("Length"), QString::number(i * 1.5), QStringLiteral("foot"),
                               QString::number(i * 0.4572), QStringLiteral("meter")));
    return rows;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The user a child process runs as when the tests run as root.
inline constexpr uid_t kUnprivileged = 65534;

// Lets the child's unprivileged user own a path, so that only the permission
// bits decide what it may do there.
inline void GiveToChild(const std::string& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kUnprivileged, kUnprivileged), 0) << path;
    }
}

// Runs work in a child process (as an ordinary user when the tests run as
// root) and returns the text it produced; "child failed" when it died.
inline std::string RunInChild(const std::function<std::string()>& work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0 && (::setgid(kUnprivileged) != 0 || ::setuid(kUnprivileged) != 0))
            ::_exit(2);
        const std::string text = work();
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(pipeFds[1], text.data() + written, text.size() - written);
            if (n <= 0)
                ::_exit(3);
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return text;
}

// Makes writes beyond limitBytes fail with EFBIG, as on a full disk, in the
// calling (child) process. SIGXFSZ would otherwise end the process.
inline void LimitFileSize(rlim_t limitBytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{limitBytes, limitBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A word on a printed page.
struct Word {
    double x = 0; // points from the left of the paper
    double y = 0; // points from the top of the paper
    QString text;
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
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re"));
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(0) == QStringLiteral("<page "))
            pages.emplace_back();
        else if (!pages.empty())
            pages.back().push_back(
                {found.captured(1).toDouble(), found.captured(2).toDouble(), found.captured(3)});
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
