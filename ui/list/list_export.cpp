#include "ui/list/list_export.h"

#include <QByteArray>
#include <QCoreApplication>

#include <fwl/number_text.h>

#include "app/list_csv.h"
#include "app/list_file.h"
#include "ui/list/list_commands.h"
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

ListRow ToUtf8Row(const ResultsModel::Row& row) {
    ListRow fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = Utf8(row[i]);
    return fields;
}

} // namespace

bool ExportList(QWidget* parent, const std::string& strInitialDir, const ResultsModel& model) {
    FileDialogRequest request;
    request.blnSave = true;
    request.strFilter = QCoreApplication::translate("ListExport", kExportFileFilter);
    request.strInitialDir = FromLocal8Bit(strInitialDir);
    request.strDefaultExt = QString::fromLatin1(kExportFileExtension);
    const std::string file = ChooseFileToSave(parent, request);
    if (file.empty())
        return false;

    ListRow heading;
    for (std::size_t column = 0; column < heading.size(); ++column)
        heading[column] = Utf8(model.headerData(static_cast<int>(column), Qt::Horizontal).toString());
    std::vector<ListRow> rows;
    rows.reserve(model.Rows().size());
    for (const ResultsModel::Row& row : model.Rows())
        rows.push_back(ToUtf8Row(row));

    const ListWriteResult written =
        SaveListBytes(file, FormatListCsv(heading, rows, fwl::CurrentRegionalNumberSettings()));
    if (!written.blnOk) {
        ShowMessage(parent, FromLocal8Bit(written.strMessage), MessageIcon::Warning);
        return false;
    }
    return true;
}

} // namespace brisko::ui
