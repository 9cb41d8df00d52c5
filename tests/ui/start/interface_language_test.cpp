// Brisko under German and French, started as a user starts it: every window
// speaks the language (no English word left), every caption fits its place,
// conversions read in the language while the settings keep the data file's
// names, and the help topics stay English.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include <deque>
#include <functional>
#include <set>

#include "app/app_info.h"
#include "app/conversion_data.h"
#include "tests/ui/main/main_window_fixture.h"
#include "tests/ui/scripted_presenters.h"
#include "ui/help/help_window.h"
#include "ui/help/html_help.h"
#include "ui/main/main_menu.h"
#include "ui/platform/name_catalog.h"
#include "ui/splash/frm_splash.h"
#include "ui/start/interface_language.h"
#include "ui/start/sub_main.h"

namespace brisko::ui::testing {
namespace {

// One text the user can read, and the widget that shows it.
struct ShownText {
    QWidget* widget;
    QString text;
};

QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The texts of a window and its menus. The boxes that hold names and
// numbers (categories, units, values) are left out: unit names without an
// established translation stay English by design.
std::vector<ShownText> TextsOf(QWidget* window) {
    std::vector<ShownText> texts;
    const auto add = [&texts](QWidget* widget, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts.push_back({widget, WithoutMnemonic(text)});
    };
    add(window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (qobject_cast<QMenu*>(widget) != nullptr) {
            for (QAction* action : widget->actions())
                add(widget, action->text());
            continue;
        }
        if (!widget->isVisibleTo(window))
            continue;
        add(widget, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, button->text());
        else if (auto* frame = qobject_cast<CaptionFrame*>(widget))
            add(widget, frame->Caption());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, tabs->tabText(i));
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    add(widget, header->model()->headerData(i, Qt::Horizontal).toString());
            }
        } else if (auto* box = qobject_cast<QLineEdit*>(widget))
            add(widget, box->placeholderText());
        else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions())
                add(widget, action->text());
        } else if (auto* toolbar = qobject_cast<QToolBar*>(widget)) {
            for (QAction* action : toolbar->actions())
                add(widget, action->toolTip());
        }
    }
    return texts;
}

QSet<QString> WordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z][a-z]+"));
    QSet<QString> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        words.insert(match.captured().toLower());
    return words;
}

// The words of a language's translations: a word the language shares with
// English ("Navigation", "Version", "OK") is not an English leftover.
QSet<QString> TranslatedWords(const QString& language) {
    QFile file(QStringLiteral(BRISKO_SOURCE_DIR "/ui/translations/brisko_") + language +
               QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QSet<QString> words;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
            words.unite(WordsOf(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
    }
    return words;
}

// Whether a caption fits the widget that shows it, by the measure the
// windows fit their fonts with (ui/platform/fitted_font.h): a label's text
// within its width (every wrapped line within its height), a button's text
// with room for its bevel, a check box's or option button's with its mark.
bool Fits(const ShownText& shown) {
    QWidget* widget = shown.widget;
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != shown.text || label->textFormat() == Qt::RichText)
            return true; // a tooltip, or a label drawn otherwise
        if (!label->wordWrap())
            return metrics.horizontalAdvance(shown.text) <= label->width();
        const QRect box = label->contentsRect();
        const QRect needed = metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, shown.text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (WithoutMnemonic(button->text()) != shown.text)
            return true;
        if (auto* tool = qobject_cast<QToolButton*>(widget);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return true; // its text is its tooltip
        if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr)
            return button->sizeHint().width() <= button->width();
        return metrics.horizontalAdvance(shown.text) + 8 <= button->width();
    }
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            if (header->model()->headerData(i, Qt::Horizontal).toString() == shown.text &&
                metrics.horizontalAdvance(shown.text) + 2 * margin > header->sectionSize(i))
                return false;
        }
        return true;
    }
    if (auto* frame = qobject_cast<CaptionFrame*>(widget))
        return frame->Caption() != shown.text ||
               frame->CaptionRect().right() + CaptionFrame::kCaptionIndent <= frame->width();
    return true;
}

class InterfaceLanguageTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_locale = QLocale();
    }
    void TearDown() override {
        ReleaseMain();
        UseInterfaceLanguage(QLocale::c());
        UseShownNames(NameCatalog());
        QLocale::setDefault(m_locale);
        MainWindowTest::TearDown();
    }

    // Starts the program as under LANG=<locale>; the splash is left open.
    void StartIn(const QLocale& locale) {
        ReleaseMain();
        QLocale::setDefault(locale);
        UseInterfaceLanguage();
        StartUp(DataFilePath());
        ASSERT_NE(SplashWindow(), nullptr);
    }
    void CloseSplash() {
        QTest::keyClick(SplashWindow(), Qt::Key_Escape);
        QTRY_VERIFY(MainWindow() != nullptr && MainWindow()->isVisible());
        MainWindow()->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == MainWindow());
    }
    ConversionPanel& StartedPanel() { return MainWindow()->Panel(); }
    // Types any text, letters beyond ASCII as a keyboard layout sends them.
    static void TypeText(const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
        }
    }
    void ChooseInStarted(const QString& category, const QString& from, const QString& to) {
        Focus(StartedPanel().cboCategory);
        TypeText(category);
        Key(Qt::Key_Tab);
        TypeText(from);
        Key(Qt::Key_Tab);
        TypeText(to);
        Key(Qt::Key_Tab);
    }

    // Visits the texts of every window while it is open: the splash, the
    // main window with its menus, and the Options dialog and About box as
    // their menu entries open them.
    void VisitEveryWindow(const std::function<void(const ShownText&)>& visit) {
        for (const ShownText& shown : TextsOf(SplashWindow()))
            visit(shown);
        CloseSplash();
        for (const ShownText& shown : TextsOf(MainWindow()))
            visit(shown);
        for (QAction* entry : {MainWindow()->Menu().mnuToolsOptions, MainWindow()->Menu().mnuHelpAbout}) {
            bool visited = false;
            QTimer::singleShot(0, MainWindow(), [&visit, &visited] {
                QWidget* dialog = QApplication::activeModalWidget();
                ASSERT_NE(dialog, nullptr);
                for (const ShownText& shown : TextsOf(dialog))
                    visit(shown);
                visited = true;
                dialog->close();
            });
            entry->trigger();
            EXPECT_TRUE(visited) << entry->objectName().toStdString();
        }
    }

    QLocale m_locale;
};

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);

TEST_F(InterfaceLanguageTest, NoEnglishWordIsLeftInAnyWindow) {
    StartIn(QLocale::c());
    std::set<QString> englishWords;
    VisitEveryWindow([&englishWords](const ShownText& shown) {
        for (const QString& word : WordsOf(shown.text))
            englishWords.insert(word);
    });
    ASSERT_TRUE(englishWords.count(QStringLiteral("convert")));

    for (const QLocale& locale : {kGerman, kFrench}) {
        const QString language = locale.name().left(2);
        SCOPED_TRACE(language.toStdString());
        // Names of the program, its maker and the system stay as they are, and
        // so do key names where the language writes them as English does.
        QSet<QString> allowed = TranslatedWords(language);
        allowed.unite({QStringLiteral("brisko"), QStringLiteral("fenwood"), QStringLiteral("labs"),
                       QStringLiteral("copyright"), QStringLiteral("fenwoodlabs"), QStringLiteral("example"),
                       QStringLiteral("ctrl")});
        StartIn(locale);
        ASSERT_EQ(InterfaceLanguage(), language);
        VisitEveryWindow([&](const ShownText& shown) {
            for (const QString& word : WordsOf(shown.text)) {
                EXPECT_TRUE(!englishWords.count(word) || allowed.contains(word))
                    << word.toStdString() << " in \"" << shown.text.toStdString() << "\" ("
                    << shown.widget->objectName().toStdString() << ")";
            }
        });
    }
}

TEST_F(InterfaceLanguageTest, EveryCaptionFitsItsPlaceInEveryLanguage) {
    for (const QLocale& locale : {QLocale::c(), kGerman, kFrench}) {
        SCOPED_TRACE(locale.name().toStdString());
        StartIn(locale);
        VisitEveryWindow([](const ShownText& shown) {
            EXPECT_TRUE(Fits(shown)) << "\"" << shown.text.toStdString() << "\" does not fit "
                                     << shown.widget->objectName().toStdString() << " ("
                                     << shown.widget->width() << " pixels wide, needs "
                                     << shown.widget->fontMetrics().horizontalAdvance(shown.text) << " at "
                                     << shown.widget->font().pointSizeF() << " pt)";
        });
    }
}

TEST_F(InterfaceLanguageTest, CelsiusToFahrenheitReadsInGerman) {
    StartIn(kGerman);
    CloseSplash();
    fwl::SetRegionalNumberSettings({",", "."});
    ChooseInStarted(QStringLiteral("Temperatur"), QStringLiteral("Grad Celsius (°C)"),
                    QStringLiteral("Grad Fahrenheit (°F)"));
    Type(QStringLiteral("100"));
    Key(Qt::Key_Return);
    ConversionPanel& panel = StartedPanel();
    EXPECT_EQ(panel.cboCategory->Text(), QStringLiteral("Temperatur"));
    EXPECT_EQ(panel.txtFactor->text(), QStringLiteral("mit 1,80000 multiplizieren, dann 32,000 addieren"));
    EXPECT_EQ(panel.txtResult->text(), QStringLiteral("212,000"));
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();

    // The list holds the names as shown.
    QTest::mouseClick(panel.cmdAddToList, Qt::LeftButton);
    ASSERT_EQ(MainWindow()->RowCount(), 1);
    const QAbstractItemModel* rows = MainWindow()->lvwResults->model();
    EXPECT_EQ(rows->index(0, ResultsModel::CategoryColumn).data().toString(), QStringLiteral("Temperatur"));
    EXPECT_EQ(rows->index(0, ResultsModel::UnitFromColumn).data().toString(),
              QStringLiteral("Grad Celsius (°C)"));
    EXPECT_EQ(rows->headerData(ResultsModel::ResultColumn, Qt::Horizontal).toString(),
              QStringLiteral("Ergebnis"));
}

// The lists sort the names shown as the language sorts them: an accented
// initial among its letter, not after "z".
TEST_F(InterfaceLanguageTest, TheListsSortAsTheLanguageDoes) {
    const struct {
        QLocale locale;
        const char* category;
        const char* before;
        const char* after;
    } cases[] = {{kGerman, "Länge", "Ångström (Å)", "Astronomische Einheit (au)"},
                 {kFrench, "Pression", "mètre de colonne d’eau (mH2O)", "millibar (mbar)"},
                 {QLocale::c(), "Length", "angstrom (Å)", "astronomical unit (au)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        StartIn(c.locale);
        CloseSplash();
        Focus(StartedPanel().cboCategory);
        TypeText(QString::fromUtf8(c.category));
        Key(Qt::Key_Tab);
        const SortedComboBox* units = StartedPanel().cboUnitFrom;
        const int before = units->findText(QString::fromUtf8(c.before));
        const int after = units->findText(QString::fromUtf8(c.after));
        ASSERT_GE(before, 0);
        EXPECT_EQ(after, before + 1);
    }
}

// The core reports why a list file could not be read or saved as a code;
// the message says it in the user's language, and an exported list's
// heading is in that language too.
TEST_F(InterfaceLanguageTest, FileMessagesAndTheExportHeadingReadInTheLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    const QString missing = folder + QStringLiteral("/missing.bsk");
    const QString unsaved = folder + QStringLiteral("/no folder/list.bsk");
    const QString exported = folder + QStringLiteral("/list.csv");
    const struct {
        QLocale locale;
        const char* readMissing;
        const char* readFolder;
        const char* save;
        const char* heading;
    } cases[] = {
        {kGerman, "Die Listendatei %1 kann nicht gelesen werden.\rDatei oder Verzeichnis nicht gefunden.",
         "Die Listendatei %1 kann nicht gelesen werden.\rIst ein Verzeichnis.",
         "Die Liste kann nicht in %1 gespeichert werden.\rDatei oder Verzeichnis nicht gefunden.",
         "Nr.|Kategorie|Wert|Ausgangseinheit|Ergebnis|Zieleinheit"},
        {kFrench, "Impossible de lire le fichier de liste %1.\rAucun fichier ou dossier de ce type.",
         "Impossible de lire le fichier de liste %1.\rEst un dossier.",
         "Impossible d’enregistrer la liste dans %1.\rAucun fichier ou dossier de ce type.",
         "N°|Catégorie|Valeur|Unité de départ|Résultat|Unité d’arrivée"},
    };
    std::vector<FileDialogRequest> dialogs;
    std::deque<std::string> chosen;
    const FileDialogPresenter previous = SetFileDialogPresenter(ScriptedFileDialogs(dialogs, chosen));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        StartIn(c.locale);
        CloseSplash();
        messages.clear();
        MainWindow()->OpenList(missing.toStdString());
        MainWindow()->OpenList(folder.toStdString());
        Type(QStringLiteral("1"));
        QTest::mouseClick(StartedPanel().cmdAddToList, Qt::LeftButton);
        chosen = {unsaved.toStdString(), exported.toStdString()};
        MainWindow()->Menu().mnuFileSaveAs->trigger();
        MainWindow()->Menu().mnuFileExport->trigger();
        ASSERT_EQ(messages.size(), 3u);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.readMissing).arg(missing));
        EXPECT_EQ(messages[1].text, QString::fromUtf8(c.readFolder).arg(folder));
        EXPECT_EQ(messages[2].text, QString::fromUtf8(c.save).arg(unsaved));

        QFile csv(exported);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QString heading = QString::fromUtf8(csv.readLine()).trimmed();
        EXPECT_EQ(heading.split(QRegularExpression(QStringLiteral("[,;]"))).join(QLatin1Char('|')),
                  QString::fromUtf8(c.heading));
        csv.remove();
    }
    SetFileDialogPresenter(previous);
}

// The settings keep the data file's names: the last selection made under
// German is there again under English and French.
TEST_F(InterfaceLanguageTest, TheLastSelectionSurvivesAChangeOfLanguage) {
    StartIn(kGerman);
    CloseSplash();
    ChooseInStarted(QStringLiteral("Länge"), QStringLiteral("Fuß (ft)"), QStringLiteral("Seemeile (NM)"));
    MainWindow()->close();
    QTRY_VERIFY(MainWindow() == nullptr);
    Preferences stored;
    stored.ReadApplicationPreferences();
    EXPECT_EQ(stored.LastCategory(), "Length");
    EXPECT_EQ(stored.LastFromUnit(), "foot (ft)");
    EXPECT_EQ(stored.LastToUnit(), "nautical mile (NM)");

    const struct {
        QLocale locale;
        const char* category;
        const char* from;
        const char* to;
    } cases[] = {{QLocale::c(), "Length", "foot (ft)", "nautical mile (NM)"},
                 {kFrench, "Longueur", "pied (ft)", "mille marin (NM)"}};
    for (const auto& c : cases) {
        StartIn(c.locale);
        CloseSplash();
        EXPECT_EQ(StartedPanel().cboCategory->Text(), QString::fromUtf8(c.category));
        EXPECT_EQ(StartedPanel().cboUnitFrom->Text(), QString::fromUtf8(c.from));
        EXPECT_EQ(StartedPanel().cboUnitTo->Text(), QString::fromUtf8(c.to));
        EXPECT_FALSE(StartedPanel().txtFactor->text().isEmpty());
    }
}

// The help file is English: F1 under German opens the same English topic.
TEST_F(InterfaceLanguageTest, F1UnderGermanOpensTheEnglishTopics) {
    QString topics[2];
    QString texts[2];
    const QLocale locales[] = {QLocale::c(), kGerman};
    for (int i = 0; i < 2; ++i) {
        StartIn(locales[i]);
        CloseSplash();
        Key(Qt::Key_F1);
        HelpWindow* help = FindHelpWindow(MainWindow());
        ASSERT_NE(help, nullptr);
        topics[i] = help->CurrentTopic();
        texts[i] = help->Browser()->toPlainText();
        help->close();
    }
    EXPECT_FALSE(topics[0].isEmpty());
    EXPECT_EQ(topics[1], topics[0]);
    EXPECT_EQ(texts[1], texts[0]);
}

// A language without a translation, or English named after another one,
// leaves every text as written.
TEST(InterfaceLanguageChoice, FollowsTheFirstLanguageThatHasATranslation) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {{"de_DE", "de"}, {"de_AT", "de"}, {"fr_CA", "fr"}, {"en_US", ""}, {"es_ES", ""}, {"C", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(UseInterfaceLanguage(QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.language))
            << c.locale;
    }
    UseInterfaceLanguage(QLocale::c());
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&File"));
}

// Under English the command line and the data file's warning read exactly as
// written, whatever the path holds (a "%1" in it must not be filled in).
TEST(InterfaceLanguageChoice, UnderEnglishTheStartTextsReadAsWritten) {
    UseInterfaceLanguage(QLocale::c());
    EXPECT_EQ(CommandLineHelpText(),
              QStringLiteral("Usage: brisko [FILE]\n"
                             "Convert values between units of measure and collect the results in a list.\n"
                             "\n"
                             "  FILE       a list file (.bsk) to open when the window shows\n"
                             "  --help     show this text and exit\n"
                             "  --version  show the version and exit\n"));
    EXPECT_EQ(CommandLineUsageText(), QStringLiteral("Usage: brisko [--help | --version | FILE]\n"));
    for (const char* path : {"/opt/brisko/BriskoData.txt", "%1 %2.txt", ""}) {
        EXPECT_EQ(DataFileWarningInLanguage(path),
                  QStringLiteral("Unable to read ") + QString::fromLatin1(path) +
                      QStringLiteral(".\r"
                                     "It is either missing, empty, or corrupt.\r"
                                     "If it is lost or missing, you can download a new copy from: \r") +
                      QString::fromLatin1(kDataDownloadAddress) +
                      QStringLiteral(", \r"
                                     "or you can re-install the program to replace the missing file.\r"
                                     "See Help for more information."))
            << path;
    }
}

TEST(InterfaceLanguageChoice, TheCatalogLiesBesideTheDataFile) {
    EXPECT_EQ(NameCatalogPath("/usr/share/brisko/BriskoData.txt", QStringLiteral("de")),
              "/usr/share/brisko/BriskoData.de.txt");
    EXPECT_EQ(NameCatalogPath("/data.d/names", QStringLiteral("fr")), "/data.d/names.fr");
    EXPECT_EQ(NameCatalogPath("/usr/share/brisko/BriskoData.txt", QString()), "");
}

// The shipped catalogs: every line is read, names a category or unit of the
// shipped data (a misspelt name would never show), and every category has
// its name in each language.
TEST(ShippedCatalogs, EveryLineNamesAShippedCategoryOrUnit) {
    fwl::UnitConverter converter;
    Preferences preferences;
    ASSERT_TRUE(LoadConversionData(DataFilePath(), converter, preferences));
    QSet<QString> categories;
    QSet<QString> names;
    for (const auto& set : converter) {
        categories.insert(QString::fromUtf8(set->Category()));
        for (const QString& unit :
             QString::fromUtf8(converter.SupportedUnits(set->Category())).split(QLatin1Char(';')))
            names.insert(unit);
    }
    names.unite(categories);
    for (const char* language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        const std::string path = NameCatalogPath(DataFilePath(), QString::fromLatin1(language));
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        int entries = 0;
        QSet<QString> listed;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            ++entries;
            const QString name = QString::fromUtf8(line.left(line.indexOf('=')));
            EXPECT_TRUE(names.contains(name)) << name.toStdString();
            listed.insert(name);
        }
        const NameCatalog catalog = NameCatalog::Read(path);
        EXPECT_EQ(catalog.Count(), entries);
        for (const QString& category : categories)
            EXPECT_TRUE(listed.contains(category)) << category.toStdString();
    }
}

// A unit box holds shown names and finds what the user picked or typed by
// its shown name, type-ahead and look-up ignoring letter case. Two names of
// one category shown alike, or a shown name that reads back as another data
// name, would leave a unit that cannot be chosen in that language.
TEST(ShippedCatalogs, EveryCategoryAndUnitStaysReachableByItsShownName) {
    fwl::UnitConverter converter;
    Preferences preferences;
    ASSERT_TRUE(LoadConversionData(DataFilePath(), converter, preferences));
    for (const char* language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        const NameCatalog catalog =
            NameCatalog::Read(NameCatalogPath(DataFilePath(), QString::fromLatin1(language)));
        ASSERT_GT(catalog.Count(), 0);
        QHash<QString, QString> categoryShownAs; // shown name case-folded -> data name
        for (const auto& set : converter) {
            const QString category = QString::fromUtf8(set->Category());
            const QString shownCategory = catalog.Shown(category);
            EXPECT_EQ(catalog.DataName(shownCategory), category) << shownCategory.toStdString();
            EXPECT_FALSE(categoryShownAs.contains(shownCategory.toCaseFolded()))
                << category.toStdString() << " shows like "
                << categoryShownAs.value(shownCategory.toCaseFolded()).toStdString();
            categoryShownAs.insert(shownCategory.toCaseFolded(), category);
            QHash<QString, QString> unitShownAs;
            for (const QString& unit :
                 QString::fromUtf8(converter.SupportedUnits(set->Category())).split(QLatin1Char(';'))) {
                const QString shown = catalog.Shown(unit);
                EXPECT_EQ(catalog.DataName(shown), unit) << shown.toStdString();
                EXPECT_FALSE(unitShownAs.contains(shown.toCaseFolded()))
                    << category.toStdString() << ": " << unit.toStdString() << " shows like "
                    << unitShownAs.value(shown.toCaseFolded()).toStdString();
                unitShownAs.insert(shown.toCaseFolded(), unit);
            }
        }
    }
}

} // namespace
} // namespace brisko::ui::testing
