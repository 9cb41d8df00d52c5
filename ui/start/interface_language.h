#pragma once

// The language of the interface: the program's own translations and Qt's
// (the file dialog, print preview, standard buttons), chosen from the
// desktop's languages in their order of preference, and the catalog of
// category and unit names beside the data file. English, or a language
// without a translation, leaves every text as written in the program.

#include <QLocale>
#include <QString>

#include <string>

namespace brisko::ui {

// Installs the translations for the first of the locale's interface
// languages that the program has, replacing any installed before; English
// among them ends the search. Returns the language's code ("de"), or an
// empty text for English. Needs the application object.
QString UseInterfaceLanguage(const QLocale& locale = QLocale());

// "brisko --help" in the interface's language, each line ending with a
// line break.
QString CommandLineHelpText();

// The one line for a command line the program does not understand, in the
// interface's language, with its line break.
QString CommandLineUsageText();

// The warning for a data file that cannot be read, in the interface's
// language: six lines joined by a CR alone, naming the data file's full path
// and where to get a new copy.
QString DataFileWarningInLanguage(const std::string& strFile);

// The language UseInterfaceLanguage chose last.
QString InterfaceLanguage();

// The catalog for the language beside the data file: "BriskoData.de.txt"
// for "BriskoData.txt". No language, no catalog: names show as written.
std::string NameCatalogPath(const std::string& strDataFile, const QString& strLanguage);
void UseNameCatalogFor(const std::string& strDataFile);

} // namespace brisko::ui
