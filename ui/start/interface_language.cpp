#include "ui/start/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "app/app_info.h"
#include "ui/platform/local_text.h"
#include "ui/platform/name_catalog.h"

// Q_INIT_RESOURCE declares the generated registration function where it is
// used, so it must be used outside any namespace.
static void RegisterTranslations() { Q_INIT_RESOURCE(brisko_translations); }

namespace brisko::ui {
namespace {

// The program's translations are compiled in as resources.
const QString kTranslationFolder = QStringLiteral(":/i18n");

struct InstalledLanguage {
    QString code;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

InstalledLanguage& Installed() {
    static InstalledLanguage installed;
    return installed;
}

QString ProgramTranslation(const QString& code) {
    return kTranslationFolder + QStringLiteral("/brisko_") + code + QStringLiteral(".qm");
}

// "de-DE", "de_DE" and "de" all ask for "de".
QString LanguageCode(const QString& uiLanguage) {
    return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

void Uninstall(InstalledLanguage& installed) {
    for (std::unique_ptr<QTranslator>* translator : {&installed.program, &installed.qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    installed.code.clear();
}

} // namespace

QString UseInterfaceLanguage(const QLocale& locale) {
    static const bool registered = (RegisterTranslations(), true);
    (void)registered;
    InstalledLanguage& installed = Installed();
    Uninstall(installed);
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QString code = LanguageCode(uiLanguage);
        if (code == QLatin1String("en") || code == QLatin1String("c"))
            break;
        if (code.isEmpty())
            continue;
        auto program = std::make_unique<QTranslator>();
        if (!program->load(ProgramTranslation(code)))
            continue;
        QCoreApplication::installTranslator(program.get());
        installed.program = std::move(program);
        // Qt's own texts in the same language; without them (a system without
        // Qt's translations) its dialogs stay in English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            installed.qt = std::move(qt);
        }
        installed.code = code;
        break;
    }
    return installed.code;
}

QString InterfaceLanguage() { return Installed().code; }

QString DataFileWarningInLanguage(const std::string& strFile) {
    return QCoreApplication::translate("Startup",
                                       "Unable to read %1.\r"
                                       "It is either missing, empty, or corrupt.\r"
                                       "If it is lost or missing, you can download a new copy from: \r"
                                       "%2, \r"
                                       "or you can re-install the program to replace the missing file.\r"
                                       "See Help for more information.")
        .arg(FromLocal8Bit(strFile), QString::fromLatin1(kDataDownloadAddress));
}

QString CommandLineHelpText() {
    // Line by line, so that a translation keeps the layout of the options.
    return QCoreApplication::translate("CommandLine", "Usage: brisko [FILE]\n") +
           QCoreApplication::translate(
               "CommandLine",
               "Convert values between units of measure and collect the results in a list.\n") +
           QStringLiteral("\n") +
           QCoreApplication::translate("CommandLine",
                                       "  FILE       a list file (.bsk) to open when the window shows\n") +
           QCoreApplication::translate("CommandLine", "  --help     show this text and exit\n") +
           QCoreApplication::translate("CommandLine", "  --version  show the version and exit\n");
}

QString CommandLineUsageText() {
    return QCoreApplication::translate("CommandLine", "Usage: brisko [--help | --version | FILE]\n");
}

std::string NameCatalogPath(const std::string& strDataFile, const QString& strLanguage) {
    if (strLanguage.isEmpty())
        return {};
    std::string path = strDataFile;
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const std::string language = ToLocal8Bit(strLanguage);
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return path.insert(dot, "." + language);
    return path + "." + language;
}

void UseNameCatalogFor(const std::string& strDataFile) {
    const std::string path = NameCatalogPath(strDataFile, InterfaceLanguage());
    UseShownNames(path.empty() ? NameCatalog() : NameCatalog::Read(path));
}

} // namespace brisko::ui
