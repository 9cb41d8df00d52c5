#include "ui/list/list_export.h"

#include <QByteArray>
#include <QCoreApplication>

#include <fwl/number_text.h>

#include "app/list_csv.h"
#include "app/list_file.h"
#include "app/preferences.h"
#include "ui/list/list_commands.h"
#include "ui/list/list_file_failure.h"
#include "ui/platform/file_dialog.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"

namespace brisko::ui {
namespace {

// The file is UTF-8 whatever the system's 8-bit encoding.
std::string Utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The heading record's names, as a spreadsheet shows them to the user.
ListRow CsvHeading() {
    static constexpr std::array<const char*, ListFieldCount> kHeading{
        QT_TRANSLATE_NOOP("ListExport", "No"),     QT_TRANSLATE_NOOP("ListExport", "Category"),
        QT_TRANSLATE_NOOP("ListExport", "Value"),  QT_TRANSLATE_NOOP("ListExport", "From unit"),
        QT_TRANSLATE_NOOP("ListExport", "Result"), QT_TRANSLATE_NOOP("ListExport", "To unit")};
    ListRow heading;
    for (std::size_t i = 0; i < heading.size(); ++i)
        heading[i] = Utf8(QCoreApplication::translate("ListExport", kHeading[i]));
    return heading;
}

ListRow ToUtf8Row(const ResultsModel::Row& row) {
    ListRow fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = Utf8(row[i]);
    return fields;
}

} // namespace

bool ExportList(QWidget* parent, Preferences& preferences, const ResultsModel& model) {
    const fwl::RegionalNumberSettings regional = fwl::CurrentRegionalNumberSettings();
    const CsvFileType offered =
        CsvFileTypeFromNumber(preferences.ExportFileType()).value_or(RegionalCsvFileType(regional));

    FileDialogRequest request;
    request.blnSave = true;
    request.strFilter = QCoreApplication::translate("ListExport", kExportFileFilter);
    request.strInitialDir = FromLocal8Bit(preferences.DefaultDirectory());
    request.strDefaultExt = QString::fromLatin1(kExportFileExtension);
    request.intFilterIndex = static_cast<int>(offered);
    const std::string file = ChooseFileToSave(parent, request);
    if (file.empty())
        return false;
    const CsvFileType chosen = CsvFileTypeFromNumber(request.intFilterIndex).value_or(offered);
    preferences.SetExportFileType(static_cast<int16_t>(chosen));

    std::vector<ListRow> rows;
    rows.reserve(model.Rows().size());
    for (const ResultsModel::Row& row : model.Rows())
        rows.push_back(ToUtf8Row(row));

    const ListWriteResult written = SaveListBytes(file, FormatListCsv(rows, regional, chosen, CsvHeading()));
    if (!written.blnOk) {
        ShowMessage(parent, ListSaveFailureMessage(FromFileName(file), written.problem),
                    MessageIcon::Warning);
        return false;
    }
    return true;
}

} // namespace brisko::ui
