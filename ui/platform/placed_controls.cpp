#include "ui/platform/placed_controls.h"

#include <QLabel>

#include "ui/platform/caption_frame.h"

namespace brisko::ui {

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, const QRect& rect) {
    auto* label = Place<QLabel>(parent, name, rect, caption);
    label->setText(caption);
    return label;
}

CaptionFrame* PlaceFrame(QWidget* parent, const char* name, const QString& caption, const QRect& rect) {
    auto* frame = Place<CaptionFrame>(parent, name, rect, caption);
    frame->SetCaption(caption);
    return frame;
}

} // namespace brisko::ui
