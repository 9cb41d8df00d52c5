#pragma once

// The windows place every control at a fixed position in twips inside its
// parent, as they were designed. These make a control there, named so that
// tests and assistive tools find it.

#include <QString>
#include <QWidget>

#include "ui/platform/twips.h"

class QLabel;

namespace brisko::ui {

class CaptionFrame;

// A new Widget child of parent, with its object name and, where given, its
// accessible name, at rect (in pixels; TwipsRect gives it from twips).
template <typename Widget>
Widget* Place(QWidget* parent, const char* name, const QRect& rect,
              const QString& accessibleName = QString()) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    widget->setGeometry(rect);
    return widget;
}

// A label showing caption; assistive tools read the caption as its name.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& caption, const QRect& rect);

// A frame with caption set into its top line, named by its caption.
CaptionFrame* PlaceFrame(QWidget* parent, const char* name, const QString& caption, const QRect& rect);

} // namespace brisko::ui
