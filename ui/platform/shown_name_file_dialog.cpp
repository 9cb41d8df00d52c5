#include "ui/platform/shown_name_file_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <utility>

#include "app/path_functions.h"
#include "app/shown_file_name.h"
#include "ui/platform/local_text.h"

namespace brisko::ui {
namespace {

// The real path of a choice made by a shown name, "" when there is nothing
// to mend or no one file to take. A file found by its shown name is taken;
// when saving a new file, the folder the user was in is found the same way.
// A choice shown alike by two entries, or that names a folder, is left to
// the dialog.
std::string RealPathOfShownChoice(const std::string& shown, bool blnSave) {
    const ShownPath whole = FindPathByShownName(shown, ShownFileName);
    if (whole.match == ShownNameMatch::Found && !IsFolder(whole.strPath))
        return whole.strPath;
    if (!blnSave || whole.match != ShownNameMatch::None)
        return {};
    const ShownPath folder = FindPathByShownName(ParentFolder(shown), ShownFileName);
    if (folder.match != ShownNameMatch::Found)
        return {};
    return JoinPath(folder.strPath, BaseName(shown));
}

// The patterns of a filter entry such as "Brisko (*.bsk)"; every file for
// an entry without any.
QStringList PatternsOf(const QString& filter) {
    static const QRegularExpression bracketed(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = bracketed.match(filter);
    const QStringList patterns =
        match.hasMatch() ? match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
    return patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns;
}

constexpr int kRawNameRole = Qt::UserRole;

} // namespace

ShownNameFileDialog::ShownNameFileDialog(QWidget* parent)
    : QFileDialog(parent) {
    connect(this, &QFileDialog::filterSelected, this, [this] { ListOtherEncodingFiles(); });
}

void ShownNameFileDialog::accept() {
    std::string real = RealPathOfChoice();
    if (!real.empty()) {
        m_realFileName = std::move(real);
        QDialog::accept();
        return;
    }
    m_realFileName.clear();
    QFileDialog::accept();
}

// The dialog makes its widgets only when it is first shown.
void ShownNameFileDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    if (m_prepared)
        return;
    m_prepared = true;
    AddOtherEncodingList();
    WatchTypedName();
    ListOtherEncodingFiles();
}

void ShownNameFileDialog::AddOtherEncodingList() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr)
        return; // a native dialog, which lists every name itself
    m_otherEncodingLabel =
        new QLabel(QCoreApplication::translate("FileDialog", "Files whose names are not in UTF-8:"), this);
    m_otherEncodingList = new QListWidget(this);
    m_otherEncodingList->setObjectName(QStringLiteral("otherEncodingList"));
    m_otherEncodingList->setAccessibleName(m_otherEncodingLabel->text());
    m_otherEncodingLabel->setBuddy(m_otherEncodingList);
    m_otherEncodingList->setMaximumHeight(m_otherEncodingList->fontMetrics().height() * 4);
    const int row = grid->rowCount();
    grid->addWidget(m_otherEncodingLabel, row, 0, 1, grid->columnCount());
    grid->addWidget(m_otherEncodingList, row + 1, 0, 1, grid->columnCount());
    // A click names the file in the name box, where Open finds it again by
    // its shown name; a double click or Enter takes it at once.
    connect(m_otherEncodingList, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(item->text());
    });
    connect(m_otherEncodingList, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { TakeOtherEncodingFile(item); });
    // Every way into a folder (a double click, the path typed, the folder
    // box, back and up) moves the root of the dialog's model.
    if (auto* model = findChild<QFileSystemModel*>())
        connect(model, &QFileSystemModel::rootPathChanged, this, [this] { ListOtherEncodingFiles(); });
}

// Open is disabled while the name typed names nothing the dialog lists; a
// name found by its shown name may be opened with a click as well as with
// Enter.
void ShownNameFileDialog::WatchTypedName() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (edit == nullptr || buttons == nullptr)
        return;
    // Connected after the dialog's own handler, so that this one has the
    // last word on the button.
    connect(edit, &QLineEdit::textChanged, this, [this, buttons] {
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        if (open != nullptr && !open->isEnabled() && !RealPathOfChoice().empty())
            open->setEnabled(true);
    });
}

void ShownNameFileDialog::ListOtherEncodingFiles() {
    if (m_otherEncodingList == nullptr)
        return;
    m_otherEncodingList->clear();
    const std::string folder = ToFileName(directory().absolutePath());
    const QStringList patterns = PatternsOf(selectedNameFilter());
    for (const std::string& raw : FilesNamedInAnotherEncoding(folder)) {
        const QString shown = FromFileName(raw);
        if (!QDir::match(patterns, shown))
            continue;
        auto* item = new QListWidgetItem(shown, m_otherEncodingList);
        item->setData(kRawNameRole, QByteArray(raw.data(), static_cast<qsizetype>(raw.size())));
    }
    m_otherEncodingList->sortItems();
    const bool any = m_otherEncodingList->count() > 0;
    m_otherEncodingLabel->setVisible(any);
    m_otherEncodingList->setVisible(any);
}

void ShownNameFileDialog::TakeOtherEncodingFile(const QListWidgetItem* item) {
    const QByteArray raw = item->data(kRawNameRole).toByteArray();
    m_realFileName = JoinPath(ToFileName(directory().absolutePath()), raw.toStdString());
    QDialog::accept();
}

std::string ShownNameFileDialog::RealPathOfChoice() const {
    const QList<QUrl> chosen = selectedUrls();
    if (chosen.size() != 1)
        return {};
    return RealPathOfShownChoice(FileNameOfUrl(chosen.first()), acceptMode() == AcceptSave);
}

} // namespace brisko::ui
