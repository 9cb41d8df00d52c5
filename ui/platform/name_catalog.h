#pragma once

// The names of categories and units as the user reads them. The data file
// names everything in English; a catalog beside it ("BriskoData.de.txt")
// gives the names in the interface's language, one "data name=shown name" a
// line. Only what the user sees changes: the converter, the settings and the
// Quick List keep working on the data file's names, and the windows turn a
// shown name back into the data name before they hand it on. A name the
// catalog does not hold (a unit the user added to the data file) shows as
// written.

#include <QHash>
#include <QString>

#include <string>

namespace brisko::ui {

class NameCatalog {
public:
    // Reads a catalog file. A missing, unreadable or oversized file gives an
    // empty catalog (every name shows as written); a line that is not
    // "name=shown name" in UTF-8, or that would make two names look alike, is
    // left out so that every shown name still leads back to one data name.
    static NameCatalog Read(const std::string& strPath);
    // The same from text already in memory.
    static NameCatalog Parse(const QByteArray& text);

    QString Shown(const QString& strDataName) const;
    QString DataName(const QString& strShownName) const;
    qsizetype Count() const { return m_shown.size(); }

private:
    QHash<QString, QString> m_shown;  // data name -> shown name
    QHash<QString, QString> m_data;   // shown name -> data name
    QHash<QString, QString> m_folded; // shown name case-folded -> data name
};

// The catalog the windows use; empty (English) until start-up sets one.
const NameCatalog& ShownNames();
void UseShownNames(NameCatalog catalog);

// Shorthands for the catalog in use, between the converter's 8-bit names and
// the texts of the boxes.
QString ShownName(const std::string& strDataName);
QString ShownName(const QString& strDataName);
std::string DataName(const QString& strShownName);

} // namespace brisko::ui
