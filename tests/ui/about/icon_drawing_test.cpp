// The scalable icons are drawn with what every SVG renderer draws alike:
// the elements of SVG Tiny 1.2, which Qt's renderer (used by desktops to show
// the installed scalable icon) implements. Clipping, masks, filters and
// patterns are beyond it and are dropped there without a word, which once
// showed the ruler's square corners outside the rounded tile.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace brisko::ui {
namespace {

TEST(IconDrawing, UsesOnlyShapesEveryRendererDrawsAlike) {
    const QSet<QString> tiny = {QStringLiteral("svg"),
                                QStringLiteral("g"),
                                QStringLiteral("defs"),
                                QStringLiteral("title"),
                                QStringLiteral("desc"),
                                QStringLiteral("rect"),
                                QStringLiteral("circle"),
                                QStringLiteral("ellipse"),
                                QStringLiteral("line"),
                                QStringLiteral("polyline"),
                                QStringLiteral("polygon"),
                                QStringLiteral("path"),
                                QStringLiteral("text"),
                                QStringLiteral("linearGradient"),
                                QStringLiteral("radialGradient"),
                                QStringLiteral("stop"),
                                QStringLiteral("use")};
    for (const char* name : {"icon.svg", "icon-small.svg"}) {
        QFile file(QStringLiteral(BRISKO_ART_DIR "/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpression element(QStringLiteral("<([A-Za-z][A-Za-z0-9:]*)"));
        for (auto it = element.globalMatch(text); it.hasNext();) {
            const QString tag = it.next().captured(1);
            EXPECT_TRUE(tiny.contains(tag)) << name << ": <" << tag.toStdString() << ">";
        }
        // No attribute refers to clipping, masking or filtering either.
        for (const char* attribute : {"clip-path", "mask", "filter"})
            EXPECT_FALSE(text.contains(QLatin1String(attribute) + QLatin1Char('=')))
                << name << ": " << attribute;
        // The tile's corners are its own: a rect with both radii.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<rect [^>]*rx=\"[0-9.]+\" ry="))))
            << name;
    }
}

} // namespace
} // namespace brisko::ui
