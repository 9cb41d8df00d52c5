#include "app/list_csv.h"

namespace brisko {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
    return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

} // namespace

CsvConvention ConventionOf(CsvFileType type) {
    if (type == CsvFileType::SemicolonDecimalComma)
        return {';', ','};
    return {',', '.'};
}

CsvFileType RegionalCsvFileType(const fwl::RegionalNumberSettings& settings) {
    return settings.decimalSeparator == "," ? CsvFileType::SemicolonDecimalComma
                                            : CsvFileType::CommaSeparated;
}

std::optional<CsvFileType> CsvFileTypeFromNumber(int intNumber) {
    for (const CsvFileType type : {CsvFileType::CommaSeparated, CsvFileType::SemicolonDecimalComma}) {
        if (static_cast<int>(type) == intNumber)
            return type;
    }
    return std::nullopt;
}

std::string CsvField(std::string_view text, char chrSeparator) {
    const char mustQuote[] = {chrSeparator, '"', '\r', '\n'};
    if (text.find_first_of(std::string_view(mustQuote, sizeof mustQuote)) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRecord(const std::vector<std::string>& fields, char chrSeparator) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += chrSeparator;
        record += CsvField(fields[i], chrSeparator);
    }
    record += "\r\n";
    return record;
}

std::optional<std::string> PlainNumberText(std::string_view text, const fwl::RegionalNumberSettings& settings,
                                           char chrDecimalSeparator) {
    if (!fwl::ParseNumericText(text, settings))
        return std::nullopt;
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // The text is numeric: besides digits, a sign and an exponent it holds
    // only grouping symbols (or the blank or apostrophe typed for them) and at
    // most one decimal separator, which wins where both could match, as it
    // does when the text is read.
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (StartsWith(text, pos, settings.decimalSeparator)) {
            plain += chrDecimalSeparator;
            pos += settings.decimalSeparator.size();
            continue;
        }
        const char c = text[pos++];
        const bool digitSignOrExponent = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                         (c >= 'a' && c <= 'z') || c == '+' || c == '-';
        if (digitSignOrExponent)
            plain += c;
    }
    return plain;
}

std::string FormatListCsv(const std::vector<ListRow>& rows, const fwl::RegionalNumberSettings& settings,
                          CsvFileType type, const ListRow& heading) {
    const CsvConvention convention = ConventionOf(type);
    std::string csv = CsvRecord({heading.begin(), heading.end()}, convention.chrSeparator);
    for (const ListRow& row : rows) {
        std::vector<std::string> fields(row.begin(), row.end());
        for (const int numeric : {ValueField, ResultField}) {
            std::string& field = fields[static_cast<std::size_t>(numeric)];
            if (std::optional<std::string> plain =
                    PlainNumberText(field, settings, convention.chrDecimalSeparator))
                field = std::move(*plain);
        }
        csv += CsvRecord(fields, convention.chrSeparator);
    }
    return csv;
}

} // namespace brisko
