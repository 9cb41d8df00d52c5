#include "ui/platform/control_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QWidget>

#include <vector>

namespace brisko::ui {
namespace {

// Finds the helper object of type T that a widget owns; the helpers have no
// meta-object of their own, so they are found by name.
template <typename T> T* HelperOf(QWidget* widget) {
    const QString name = QLatin1String(T::kName);
    for (QObject* child : widget->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly)) {
        if (auto* helper = dynamic_cast<T*>(child))
            return helper;
    }
    return nullptr;
}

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
    if (auto* existing = HelperOf<DropTarget>(widget))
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
        source->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_source)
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
    void Begin(QPoint global) {
        m_dragging = true;
        m_pressGlobal = global;
        QWidget* window = m_source->window();
        m_outline = new QRubberBand(QRubberBand::Rectangle, window);
        m_outline->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_startRect = QRect(m_source->mapTo(window, QPoint(0, 0)), m_source->size());
        m_outline->setGeometry(m_startRect);
        m_outline->show();
        m_current = nullptr;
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

void MakeDraggable(QWidget* source) {
    if (HelperOf<DragSource>(source) == nullptr)
        new DragSource(source);
}

void OnDragOver(QWidget* target, DragOverHandler handler) {
    TargetOf(target, true)->over.push_back(std::move(handler));
}

void OnDragDrop(QWidget* target, DragDropHandler handler) {
    TargetOf(target, true)->drop.push_back(std::move(handler));
}

} // namespace brisko::ui
