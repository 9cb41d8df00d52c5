#include "ui/platform/name_catalog.h"

#include <QList>
#include <QSet>
#include <QStringDecoder>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/text_stream.h"
#include "ui/platform/local_text.h"

namespace brisko::ui {
namespace {

// A catalog for the shipped data is about 40 KB; these bounds leave room for
// a much larger data file while keeping a hostile file from costing much.
constexpr std::uint64_t kMaxCatalogBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxLineBytes = 4096;

NameCatalog& CatalogInUse() {
    static NameCatalog catalog;
    return catalog;
}

std::optional<QString> StrictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

NameCatalog NameCatalog::Read(const std::string& strPath) {
    // Read as the data file beside it is: a regular file only, never waiting
    // long for data, within the bounds.
    std::optional<std::vector<std::string>> lines;
    try {
        lines = ReadBoundedLines(strPath, kMaxCatalogBytes, kMaxLineBytes);
    } catch (const FileError&) {
        return {};
    }
    if (!lines)
        return {};
    QByteArray text;
    for (const std::string& line : *lines)
        text.append(line).append('\n');
    return Parse(text);
}

NameCatalog NameCatalog::Parse(const QByteArray& text) {
    // First every well-formed line (the first line for a name wins), then
    // the entries that keep every shown name leading back to one data name.
    QList<std::pair<QString, QString>> lines;
    QSet<QString> dataNames;
    QByteArrayView rest(text);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#') || static_cast<std::size_t>(line.size()) > kMaxLineBytes)
            continue;
        const std::optional<QString> decoded = StrictUtf8(line);
        if (!decoded)
            continue;
        const qsizetype equals = decoded->indexOf(QLatin1Char('='));
        if (equals <= 0 || equals + 1 == decoded->size())
            continue;
        QString dataName = decoded->first(equals);
        if (dataNames.contains(dataName))
            continue;
        dataNames.insert(dataName);
        lines.append({std::move(dataName), decoded->sliced(equals + 1)});
    }

    NameCatalog catalog;
    for (const auto& [dataName, shownName] : lines) {
        // A shown name that is another data name would make that name's
        // English form read back as this one; of two names shown alike the
        // first keeps it.
        if ((shownName != dataName && dataNames.contains(shownName)) || catalog.m_data.contains(shownName))
            continue;
        catalog.m_shown.insert(dataName, shownName);
        catalog.m_data.insert(shownName, dataName);
        if (!catalog.m_folded.contains(shownName.toCaseFolded()))
            catalog.m_folded.insert(shownName.toCaseFolded(), dataName);
    }
    return catalog;
}

QString NameCatalog::Shown(const QString& strDataName) const {
    return m_shown.value(strDataName, strDataName);
}

QString NameCatalog::DataName(const QString& strShownName) const {
    // The converter ignores the letter case of names, so a shown name typed
    // in other letter case still finds its category or unit.
    if (const auto exact = m_data.constFind(strShownName); exact != m_data.cend())
        return *exact;
    return m_folded.value(strShownName.toCaseFolded(), strShownName);
}

const NameCatalog& ShownNames() { return CatalogInUse(); }
void UseShownNames(NameCatalog catalog) { CatalogInUse() = std::move(catalog); }

QString ShownName(const std::string& strDataName) { return ShownNames().Shown(FromLocal8Bit(strDataName)); }
QString ShownName(const QString& strDataName) { return ShownNames().Shown(strDataName); }
std::string DataName(const QString& strShownName) { return ToLocal8Bit(ShownNames().DataName(strShownName)); }

} // namespace brisko::ui
