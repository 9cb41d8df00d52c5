#pragma once

// The colours of the help topics, taken from a palette. The help file's style
// sheet carries the light look that other viewers of the file show; the help
// window lays these rules over it, so that text, headings, tables and notes
// stay readable under any desktop theme, dark ones included.

#include <QColor>
#include <QString>

class QPalette;

namespace brisko::ui {

// Style-sheet rules that give every coloured element of the topics a colour
// derived from palette: its text on its background keeps a contrast of at
// least 4.5:1 (WCAG AA for body text).
QString HelpThemeStyleSheet(const QPalette& palette);

// The WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

} // namespace brisko::ui
