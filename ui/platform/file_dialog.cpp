#include "ui/platform/file_dialog.h"

#include <QFileDialog>
#include <QStringList>
#include <QUrl>

#include <utility>

#include "ui/platform/local_text.h"
#include "ui/platform/shown_name_file_dialog.h"

namespace brisko::ui {
namespace {

FileDialogPresenter& Presenter() {
    static FileDialogPresenter presenter;
    return presenter;
}

} // namespace

FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter) {
    return std::exchange(Presenter(), std::move(presenter));
}

QString ShowFileDialog(QWidget* parent, FileDialogRequest& request) {
    if (Presenter())
        return Presenter()(parent, request);
    return ShowQtFileDialog(parent, request);
}

QString ToQtFilter(const QString& strFilter) {
    const QStringList parts = strFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns =
            i + 1 < parts.size()
                ? parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '))
                : QString();
        if (patterns.isEmpty())
            filters.append(description);
        else if (description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters.append(description);
        else if (description.isEmpty())
            filters.append(QLatin1Char('(') + patterns + QLatin1Char(')'));
        else
            filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// The file chosen in the real dialog as its name's bytes, empty when
// cancelled; the filter chosen goes back into the request.
std::string RunQtFileDialog(QWidget* parent, FileDialogRequest& request) {
    ShownNameFileDialog dialog(parent);
    const QStringList filters = ToQtFilter(request.strFilter).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    if (request.intFilterIndex >= 1 && request.intFilterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.intFilterIndex - 1]);
    dialog.setDirectory(request.strInitialDir);
    dialog.setDefaultSuffix(request.strDefaultExt);
    if (request.blnSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const qsizetype chosenFilter = filters.indexOf(dialog.selectedNameFilter());
    if (chosenFilter >= 0)
        request.intFilterIndex = static_cast<int>(chosenFilter) + 1;
    if (!dialog.RealFileName().empty())
        return dialog.RealFileName();
    const QList<QUrl> chosen = dialog.selectedUrls();
    return chosen.isEmpty() ? std::string() : FileNameOfUrl(chosen.first());
}

} // namespace

QString ShowQtFileDialog(QWidget* parent, FileDialogRequest& request) {
    return FromFileName(RunQtFileDialog(parent, request));
}

std::string ChooseFileName(QWidget* parent, FileDialogRequest& request) {
    if (Presenter())
        return ToFileName(Presenter()(parent, request));
    return RunQtFileDialog(parent, request);
}

} // namespace brisko::ui
