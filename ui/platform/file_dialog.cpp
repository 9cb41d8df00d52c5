#include "ui/platform/file_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <utility>

#include "app/path_functions.h"
#include "app/shown_file_name.h"
#include "ui/platform/local_text.h"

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

// The real path of a choice that Qt's dialog made by a shown name, "" when
// there is nothing to mend or no one file to take. A file found by its shown
// name is taken; when saving a new file, the folder the user was in is found
// the same way. A choice shown alike by two entries, or that names a folder,
// is left to the dialog.
std::string RealPathOfShownChoice(const std::string& shown, bool blnSave) {
    const ShownPath whole = FindPathByShownName(shown, ShownFileName);
    if (whole.match == ShownNameMatch::Found && !IsFolder(whole.strPath))
        return whole.strPath;
    if (!blnSave || whole.match != ShownNameMatch::None)
        return {};
    const ShownPath folder = FindPathByShownName(ParentFolder(shown), ShownFileName);
    if (folder.match != ShownNameMatch::Found)
        return {};
    return folder.strPath + (folder.strPath.back() == '/' ? "" : "/") + BaseName(shown);
}

// Qt's own dialog (the one shown where no native one is) holds file names as
// text: it leaves names that are not UTF-8 out of its list, and a name typed
// or pasted as other programs show it, with U+FFFD, names nothing, so Open
// refuses it as not found and Save writes a new file beside the real one.
// Such a choice, found again by its shown name, is accepted with its real
// bytes; every other choice goes through the dialog's own checks. A native
// dialog's choice already holds the real bytes and is left alone.
class ShownNameFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The chosen file's bytes, "" when they are the dialog's own choice.
    const std::string& RealFileName() const { return m_realFileName; }

    void accept() override {
        std::string real = RealPathOfChoice();
        if (!real.empty()) {
            m_realFileName = std::move(real);
            QDialog::accept();
            return;
        }
        m_realFileName.clear();
        QFileDialog::accept();
    }

protected:
    // Open is disabled while the name typed names nothing the dialog lists;
    // a name found by its shown name may be opened with a click as well as
    // with Enter. The dialog makes its widgets only when it is first shown.
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        if (m_watchingName)
            return;
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (edit == nullptr || buttons == nullptr)
            return;
        m_watchingName = true;
        // Connected after the dialog's own handler, so that this one has the
        // last word on the button.
        connect(edit, &QLineEdit::textChanged, this, [this, buttons] {
            QPushButton* open = buttons->button(QDialogButtonBox::Open);
            if (open != nullptr && !open->isEnabled() && !RealPathOfChoice().empty())
                open->setEnabled(true);
        });
    }

private:
    std::string RealPathOfChoice() const {
        const QList<QUrl> chosen = selectedUrls();
        if (chosen.size() != 1)
            return {};
        return RealPathOfShownChoice(FileNameOfUrl(chosen.first()), acceptMode() == AcceptSave);
    }

    std::string m_realFileName;
    bool m_watchingName = false;
};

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
