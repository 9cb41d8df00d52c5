#include "ui/platform/fitted_font.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

namespace brisko::ui {
namespace {

// Room a caption needs beside its text: the button's bevel and margins, the
// frame's corner before its title.
constexpr int kButtonPadding = 8;
constexpr int kFrameTitlePadding = 16;

bool CaptionsFit(const QFont& font, const QList<QWidget*>& widgets) {
    const QFontMetrics metrics(font);
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty() && metrics.horizontalAdvance(label->text()) > label->width())
                return false;
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            if (!text.isEmpty() && metrics.horizontalAdvance(text) + kButtonPadding > button->width())
                return false;
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            if (metrics.horizontalAdvance(frame->title()) + kFrameTitlePadding > frame->width())
                return false;
        }
    }
    return true;
}

} // namespace

QFont FontFittingCaptions(const QFont& base, const QList<QWidget*>& widgets, double minimumPointSize) {
    QFont font = base;
    double size = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    font.setPointSizeF(size);
    while (size > minimumPointSize && !CaptionsFit(font, widgets)) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    return font;
}

} // namespace brisko::ui
