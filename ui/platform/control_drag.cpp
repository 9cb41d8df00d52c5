#include "ui/platform/control_drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QWidget>

#include <vector>

#include "ui/platform/widget_helper.h"

namespace brisko::ui {
namespace {

class DropTarget : public QObject {
public:
    static constexpr const char* kName = "qt_brisko_drop_target";
    explicit DropTarget(QWidget* widget)
        : QObject(widget) {
        setObjectName(QLatin1String(kName));
    }
    std::vector<DragOverHandler> over;
    std::vector<DragDropHandler> drop;
};

DropTarget* TargetOf(QWidget* widget, bool create) {
    if (widget == nullptr)
        return nullptr;
    if (auto* existing = WidgetHelper<DropTarget>(widget))
        return existing;
    return create ? new DropTarget(widget) : nullptr;
}

bool IsNamedControl(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Follows the left button on a draggable control from press to release.
class DragSource : public QObject {
public:
    static constexpr const char* kName = "qt_brisko_drag_source";
    explicit DragSource(QWidget* source)
        : QObject(source)
        , m_source(source) {
        setObjectName(QLatin1String(kName));
    }
    ~DragSource() override { RestoreCursor(); }

    // Starts a drag at every left-button press on the control.
    void MakeAutomatic() {
        if (!m_automatic)
            m_source->installEventFilter(this);
        m_automatic = true;
    }

    // A drag started by the control's own handler: the button is already
    // down, and its events go to whichever widget it was pressed on.
    void BeginManual(QPoint global) {
        if (m_dragging)
            return;
        m_manual = true;
        qApp->installEventFilter(this);
        Begin(global);
        // The control under the pointer hears the drag enter at once.
        Move(global);
    }

    bool Dragging() const { return m_dragging; }
    const QPixmap& Icon() const { return m_icon; }
    void SetIcon(const QPixmap& icon) {
        m_icon = icon;
        if (!m_dragging)
            return;
        if (m_cursorSet && !icon.isNull())
            QApplication::changeOverrideCursor(QCursor(icon));
        else if (!m_cursorSet && !icon.isNull())
            ShowIcon();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_manual && m_dragging)
            return ManualEvent(event);
        if (watched != m_source || !m_automatic)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            Begin(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove:
            if (!m_dragging)
                return false;
            Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!m_dragging || mouse->button() != Qt::LeftButton)
                return false;
            Drop(mouse->globalPosition().toPoint());
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool ManualEvent(QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseMove:
            Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                Drop(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

    void Begin(QPoint global) {
        m_dragging = true;
        m_pressGlobal = global;
        m_current = nullptr;
        if (!m_icon.isNull()) {
            ShowIcon();
            return;
        }
        QWidget* window = m_source->window();
        m_outline = new QRubberBand(QRubberBand::Rectangle, window);
        m_outline->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_startRect = QRect(m_source->mapTo(window, QPoint(0, 0)), m_source->size());
        m_outline->setGeometry(m_startRect);
        m_outline->show();
    }

    void ShowIcon() {
        delete m_outline;
        QApplication::setOverrideCursor(QCursor(m_icon));
        m_cursorSet = true;
    }

    void RestoreCursor() {
        if (m_cursorSet)
            QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }

    void Move(QPoint global) {
        if (m_outline)
            m_outline->setGeometry(m_startRect.translated(global - m_pressGlobal));
        QWidget* target = DragTargetAt(global);
        if (target != m_current) {
            Notify(m_current, global, DragState::Leave);
            m_current = target;
            Notify(m_current, global, DragState::Enter);
        } else {
            Notify(m_current, global, DragState::Over);
        }
    }

    void Drop(QPoint global) {
        m_dragging = false;
        if (m_manual)
            qApp->removeEventFilter(this);
        m_manual = false;
        RestoreCursor();
        delete m_outline;
        m_current = nullptr;
        QWidget* target = DragTargetAt(global);
        DropTarget* handlers = TargetOf(target, false);
        if (handlers == nullptr)
            return;
        const QPointer<QWidget> source(m_source);
        const auto drop = handlers->drop;
        for (const auto& handler : drop) {
            if (source.isNull() || target == nullptr)
                return;
            handler(m_source, target->mapFromGlobal(global));
        }
    }

    void Notify(QWidget* target, QPoint global, DragState state) {
        DropTarget* handlers = TargetOf(target, false);
        if (handlers == nullptr)
            return;
        const auto over = handlers->over;
        for (const auto& handler : over)
            handler(m_source, target->mapFromGlobal(global), state);
    }

    QWidget* m_source;
    bool m_automatic = false;
    bool m_manual = false;
    bool m_cursorSet = false;
    QPixmap m_icon;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QRect m_startRect;
    QPointer<QRubberBand> m_outline;
    QPointer<QWidget> m_current;
};

} // namespace

QWidget* DragTargetAt(QPoint globalPosition) {
    QWidget* widget = QApplication::widgetAt(globalPosition);
    while (widget != nullptr && !IsNamedControl(widget))
        widget = widget->parentWidget();
    return widget;
}

namespace {
DragSource* SourceOf(QWidget* source) {
    if (auto* existing = WidgetHelper<DragSource>(source))
        return existing;
    return new DragSource(source);
}
} // namespace

void MakeDraggable(QWidget* source) { SourceOf(source)->MakeAutomatic(); }

void BeginDrag(QWidget* source, QPoint globalPosition) { SourceOf(source)->BeginManual(globalPosition); }

bool IsDragging(QWidget* source) {
    const DragSource* helper = WidgetHelper<DragSource>(source);
    return helper != nullptr && helper->Dragging();
}

void SetDragIcon(QWidget* source, const QPixmap& picture) { SourceOf(source)->SetIcon(picture); }

QPixmap DragIcon(QWidget* source) {
    const DragSource* helper = WidgetHelper<DragSource>(source);
    return helper != nullptr ? helper->Icon() : QPixmap();
}

void OnDragOver(QWidget* target, DragOverHandler handler) {
    TargetOf(target, true)->over.push_back(std::move(handler));
}

void OnDragDrop(QWidget* target, DragDropHandler handler) {
    TargetOf(target, true)->drop.push_back(std::move(handler));
}

} // namespace brisko::ui
