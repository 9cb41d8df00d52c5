#include "ui/list/list_file_rows.h"

#include "ui/list/list_numbering.h"

#include <QStringDecoder>

namespace brisko::ui {
namespace {

static_assert(int(NumberField) == int(ResultsModel::NumberColumn) &&
                  int(UnitToField) == int(ResultsModel::UnitToColumn),
              "a list file's fields are the list's visible columns, in their order");

// Bytes below 0x80 are the same characters in UTF-8 and Latin-1, so plain
// ASCII texts (numbers, most names) skip the decoder and encoder.
bool IsAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (const char byte : bytes)
        any |= static_cast<unsigned char>(byte);
    return any < 0x80;
}

bool IsAscii(const QString& text) {
    char16_t any = 0;
    for (const QChar c : text)
        any |= c.unicode();
    return any < 0x80;
}

// The core reads every list file as UTF-8. Each field is decoded on its own,
// so a U+FEFF at a field's start is text, not a byte-order mark to drop (the
// file's own mark never reaches a field).
QString ToText(const std::string& bytes) {
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToBytes(const QString& text) {
    if (!IsAscii(text))
        return text.toUtf8().toStdString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        bytes += static_cast<char>(c.unicode());
    return bytes;
}

} // namespace

std::vector<ResultsModel::Row> ToModelRows(const std::vector<ListRow>& rows) {
    std::vector<ResultsModel::Row> modelRows;
    modelRows.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ResultsModel::Row& row = modelRows.emplace_back();
        for (std::size_t i = 0; i < ListFieldCount; ++i)
            row[i] = (r > 0 && rows[r][i] == rows[r - 1][i]) ? modelRows[r - 1][i] : ToText(rows[r][i]);
        row[ResultsModel::SortColumn] = SortKey(row[ResultsModel::NumberColumn]);
    }
    return modelRows;
}

std::vector<ListRow> ToListRows(const std::vector<ResultsModel::Row>& rows) {
    std::vector<ListRow> listRows;
    listRows.reserve(rows.size());
    for (const ResultsModel::Row& row : rows) {
        ListRow& listRow = listRows.emplace_back();
        for (std::size_t i = 0; i < ListFieldCount; ++i)
            listRow[i] = ToBytes(row[i]);
    }
    return listRows;
}

} // namespace brisko::ui
