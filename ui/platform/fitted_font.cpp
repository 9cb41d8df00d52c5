#include "ui/platform/fitted_font.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "ui/platform/caption_frame.h"

namespace brisko::ui {
namespace {

// Room a caption needs beside its text: the button's bevel and margins, the
// frame's corner before its title.
constexpr int kButtonPadding = 8;
constexpr int kFrameTitlePadding = 16;

// The caption fits along the top line, and no control of the frame reaches
// into the caption or the border, which both grow with the font.
bool FrameFits(const QFont& font, const CaptionFrame& frame) {
    const QRect caption = frame.CaptionRectFor(font);
    if (caption.right() + CaptionFrame::kCaptionIndent > frame.width())
        return false;
    const QRect inside = frame.InsideRectFor(font);
    for (const QWidget* control : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        if (control->geometry().intersects(caption) || !inside.contains(control->geometry()))
            return false;
    }
    return true;
}

// A label's text fits its box whole: a one-line text in its width and
// height, a word-wrapped one with every wrapped line inside the height.
bool LabelFits(const QFontMetrics& metrics, const QLabel& label) {
    if (label.text().isEmpty())
        return true;
    const QRect box = label.contentsRect();
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= label.width() && metrics.height() <= box.height();
    const QRect needed = metrics.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, label.text());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

bool CaptionsFit(const QFont& font, const QList<QWidget*>& widgets) {
    const QFontMetrics metrics(font);
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!LabelFits(metrics, *label))
                return false;
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            if (!text.isEmpty() && metrics.horizontalAdvance(text) + kButtonPadding > button->width())
                return false;
        } else if (const auto* frame = qobject_cast<const CaptionFrame*>(widget)) {
            if (!FrameFits(font, *frame))
                return false;
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            if (metrics.horizontalAdvance(box->title()) + kFrameTitlePadding > box->width())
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
