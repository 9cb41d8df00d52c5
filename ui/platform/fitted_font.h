#pragma once

// The windows are laid out in fixed twips, designed around a small system
// font. Desktops differ in their default font and its size, so a window takes
// the desktop's sans-serif font at the largest size, no larger than the
// desktop's own, at which every caption fits the place designed for it.

#include <QFont>
#include <QList>

class QWidget;

namespace brisko::ui {

// The largest point size of base (in half points, not below
// minimumPointSize) at which the captions of the labels, buttons and frames
// among the widgets fit their present sizes (a word-wrapped label with all
// its lines), and the caption and border of each frame stay clear of the
// frame's controls.
QFont FontFittingCaptions(const QFont& base, const QList<QWidget*>& widgets, double minimumPointSize = 7.0);

} // namespace brisko::ui
