#include "ui/help/help_theme.h"

#include <QPalette>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace brisko::ui {
namespace {

// WCAG AA asks 4.5:1 of body text; a little more is aimed at, so that the
// whole RGB steps of a colour never land just below it.
constexpr double kTargetContrast = 5.0;

// The light look's accents: the heading blue of the help file's style sheet
// and the yellow of the icon's ruler, which tints the notes.
const QColor kHeadingBlue(0x1f, 0x4e, 0x79);
const QColor kNoteYellow(0xf4, 0xb7, 0x40);

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

// from, moved by amount (0 to 1) towards to.
QColor Blend(const QColor& from, const QColor& to, double amount) {
    const auto mix = [amount](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * amount));
    };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

// colour itself when it reads well on every background; otherwise the same
// hue made lighter (on a dark first background) or darker until it does.
QColor ReadableOn(const QColor& colour, std::initializer_list<QColor> backgrounds) {
    const auto worst = [&backgrounds](const QColor& candidate) {
        double lowest = 21.0;
        for (const QColor& background : backgrounds)
            lowest = std::min(lowest, ContrastRatio(candidate, background));
        return lowest;
    };
    if (worst(colour) >= kTargetContrast)
        return colour;
    const QColor& main = *backgrounds.begin();
    const bool lighter = ContrastRatio(Qt::white, main) > ContrastRatio(Qt::black, main);
    const QColor hsl = colour.toHsl();
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += lighter ? 1 : -1) {
        const QColor candidate = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
        if (worst(candidate) >= kTargetContrast)
            return candidate;
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString HelpThemeStyleSheet(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor tableHeading = Blend(base, palette.color(QPalette::Active, QPalette::Highlight), 0.18);
    const QColor note = Blend(base, kNoteYellow, 0.2);
    const QColor link =
        ReadableOn(palette.color(QPalette::Active, QPalette::Link), {base, note, tableHeading});
    const QColor heading = ReadableOn(kHeadingBlue, {base});
    const QColor quiet = ReadableOn(Blend(text, base, 0.35), {base});
    const QColor rule = Blend(text, base, 0.5);
    const auto name = [](const QColor& colour) {
        return colour.name(QColor::HexRgb);
    };
    return QStringLiteral("\n/* Colours of the desktop's palette */\n"
                          "h1, h2 { color: %1; }\n"
                          "h3 { color: %2; }\n"
                          "a { color: %3; }\n"
                          "table.keys td, table.keys th { border-color: %4; }\n"
                          "table.keys th { background-color: %5; color: %6; }\n"
                          "p.note { background-color: %7; color: %8; }\n"
                          "p.footer { color: %9; }\n")
        .arg(name(heading), name(ReadableOn(text, {base})), name(link), name(rule), name(tableHeading),
             name(ReadableOn(text, {tableHeading})), name(note), name(ReadableOn(text, {note})), name(quiet));
}

} // namespace brisko::ui
