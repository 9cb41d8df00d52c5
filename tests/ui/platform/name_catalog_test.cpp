// The catalog of shown names is read like every file the program reads: a
// damaged or hostile file costs lines, never the program, and every shown
// name leads back to exactly one data name.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <sys/stat.h>

#include "ui/platform/name_catalog.h"

namespace brisko::ui {
namespace {

struct Lookup {
    const char* dataName;
    const char* shown;
};

struct ParseCase {
    const char* what;
    QByteArray text;
    qsizetype count;
    std::vector<Lookup> lookups;
};

TEST(NameCatalogTest, ParsesOnlyWhatLeadsBackToOneName) {
    const QByteArray longLine = QByteArray("foot=") + QByteArray(5000, 'x') + "\n";
    const ParseCase cases[] = {
        {"plain lines, comments and blank lines",
         "# names\nLength=L\xC3\xA4nge\n\nfoot (ft)=Fu\xC3\x9F (ft)\n",
         2,
         {{"Length", "L\xC3\xA4nge"}, {"foot (ft)", "Fu\xC3\x9F (ft)"}, {"yard", "yard"}}},
        {"CR LF line ends and a byte order mark",
         "\xEF\xBB\xBFLength=Longueur\r\nArea=Aire\r\n",
         2,
         {{"Length", "Longueur"}, {"Area", "Aire"}}},
        {"no line end at the end", "Length=Longueur", 1, {{"Length", "Longueur"}}},
        {"an equals sign inside the shown name stays", "ratio=a=b\n", 1, {{"ratio", "a=b"}}},
        {"lines without a name or without a shown name",
         "=Longueur\nLength=\nLength\n",
         0,
         {{"Length", "Length"}}},
        {"a line that is not UTF-8",
         "Length=L\xE4nge\nArea=Fl\xC3\xA4"
         "che\n",
         1,
         {{"Length", "Length"},
          {"Area", "Fl\xC3\xA4"
                   "che"}}},
        {"the first of two lines for one name wins",
         "Length=Longueur\nLength=Long\n",
         1,
         {{"Length", "Longueur"}}},
        {"two names shown alike: the second stays English",
         "foot=pied\nfeet=pied\n",
         1,
         {{"foot", "pied"}, {"feet", "feet"}}},
        {"a shown name that is another name",
         "foot=yard\nyard=Yard\n",
         1,
         {{"foot", "foot"}, {"yard", "Yard"}}},
        {"a name that is another shown name",
         "yard=Yard\nfoot=yard\n",
         1,
         {{"yard", "Yard"}, {"foot", "foot"}}},
        {"a name shown as itself", "Volume=Volume\n", 1, {{"Volume", "Volume"}}},
        {"an overlong line is left out",
         longLine + "Length=Longueur\n",
         1,
         {{"foot", "foot"}, {"Length", "Longueur"}}},
        {"NUL bytes and other controls stay text", QByteArray("a\0b=c\n", 6), 1, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.what);
        const NameCatalog catalog = NameCatalog::Parse(c.text);
        EXPECT_EQ(catalog.Count(), c.count);
        for (const Lookup& lookup : c.lookups) {
            const QString dataName = QString::fromUtf8(lookup.dataName);
            const QString shown = QString::fromUtf8(lookup.shown);
            EXPECT_EQ(catalog.Shown(dataName), shown);
            EXPECT_EQ(catalog.DataName(shown), dataName);
        }
    }
}

// The converter ignores letter case, so a shown name typed in other case
// still finds its data name; a name the catalog does not know passes as typed.
TEST(NameCatalogTest, ShownNamesLeadBackIgnoringCase) {
    const NameCatalog catalog = NameCatalog::Parse("Length=L\xC3\xA4nge\n");
    EXPECT_EQ(catalog.DataName(QString::fromUtf8("L\xC3\x84NGE")), QStringLiteral("Length"));
    EXPECT_EQ(catalog.DataName(QStringLiteral("length")), QStringLiteral("length"));
    EXPECT_EQ(catalog.DataName(QStringLiteral("Nowhere")), QStringLiteral("Nowhere"));
}

TEST(NameCatalogTest, AFileThatCannotBeUsedGivesNoNames) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string missing = (folder.path() + QStringLiteral("/missing.txt")).toStdString();
    EXPECT_EQ(NameCatalog::Read(missing).Count(), 0);
    EXPECT_EQ(NameCatalog::Read(folder.path().toStdString()).Count(), 0); // a folder
    // A named pipe with no writer would block an open that waits for one.
    const std::string pipe = (folder.path() + QStringLiteral("/pipe.txt")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(NameCatalog::Read(pipe).Count(), 0);

    const QString huge = folder.path() + QStringLiteral("/huge.txt");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray line("Length=Longueur\n");
        for (int i = 0; i < 5 * 1024 * 1024 / line.size() + 1; ++i)
            file.write(line);
    }
    EXPECT_EQ(NameCatalog::Read(huge.toStdString()).Count(), 0);

    const QString fine = folder.path() + QStringLiteral("/fine.txt");
    {
        QFile file(fine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Length=Longueur\n");
    }
    EXPECT_EQ(NameCatalog::Read(fine.toStdString()).Shown(QStringLiteral("Length")),
              QStringLiteral("Longueur"));
}

TEST(NameCatalogTest, TheCatalogInUseTranslatesBothWays) {
    UseShownNames(NameCatalog::Parse("Length=Longueur\n"));
    EXPECT_EQ(ShownName(std::string("Length")), QStringLiteral("Longueur"));
    EXPECT_EQ(DataName(QStringLiteral("Longueur")), "Length");
    UseShownNames(NameCatalog());
    EXPECT_EQ(ShownName(std::string("Length")), QStringLiteral("Length"));
    EXPECT_EQ(DataName(QStringLiteral("Longueur")), "Longueur");
}

} // namespace
} // namespace brisko::ui
