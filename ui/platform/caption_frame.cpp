#include "ui/platform/caption_frame.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <qdrawutil.h>

namespace brisko::ui {
namespace {

// Assistive tools see the frame as a group named by its caption, as they see
// a group box, so moving into it says which group the next control is in.
class AccessibleCaptionFrame : public QAccessibleWidget {
public:
    explicit AccessibleCaptionFrame(CaptionFrame* frame)
        : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            return static_cast<const CaptionFrame*>(widget())->Caption();
        return text;
    }
};

QAccessibleInterface* CaptionFrameInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(CaptionFrame::staticMetaObject.className()) && object->isWidgetType())
        return new AccessibleCaptionFrame(static_cast<CaptionFrame*>(object));
    return nullptr;
}

} // namespace

CaptionFrame::CaptionFrame(QWidget* parent)
    : QWidget(parent) {
    [[maybe_unused]] static const bool blnInstalled = [] {
        QAccessible::installFactory(CaptionFrameInterface);
        return true;
    }();
}

void CaptionFrame::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QRect CaptionFrame::CaptionRectFor(const QFont& font) const {
    if (m_caption.isEmpty())
        return {};
    const QFontMetrics metrics(font);
    return {kCaptionIndent - kCaptionGap, 0, metrics.horizontalAdvance(m_caption) + 2 * kCaptionGap,
            metrics.height()};
}

QRect CaptionFrame::BorderRectFor(const QFont& font) const {
    const int top = m_caption.isEmpty() ? 0 : QFontMetrics(font).height() / 2;
    return {0, top, width(), std::max(height() - top, 0)};
}

QRect CaptionFrame::InsideRectFor(const QFont& font) const {
    return BorderRectFor(font).adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Etched: a shadow line with a light line beside it, as a sunken box.
    qDrawShadeRect(&painter, BorderRect(), palette(), true, 1, 0);
    if (m_caption.isEmpty())
        return;
    const QRect caption = CaptionRect();
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     m_caption);
}

void CaptionFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace brisko::ui
