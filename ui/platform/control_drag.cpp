#include "ui/platform/control_drag.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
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
        if (m_dragging || m_cancelled)
            return;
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
        if (m_dragging)
            return DragEvent(event);
        if (m_cancelled)
            return AfterCancel(event);
        if (watched != m_source || !m_automatic || event->type() != QEvent::MouseButtonPress)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        Begin(mouse->globalPosition().toPoint());
        return true;
    }

private:
    // Every event of the application passes here while the drag lasts: the
    // mouse moves and drops the control, Escape cancels the drag, and no
    // other key or click reaches any control until the drag ends.
    bool DragEvent(QEvent* event) {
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
        case QEvent::ShortcutOverride:
            // Taken by the drag, so that no menu or button shortcut fires.
            event->accept();
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                Cancel();
            return true;
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }

    // After Escape the button is still down: the mouse does nothing, so that
    // the control under it starts no new drag, until the button comes up.
    bool AfterCancel(QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Finish();
            return true;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

    void Begin(QPoint global) {
        m_dragging = true;
        qApp->installEventFilter(this);
        m_pressGlobal = global;
        m_lastGlobal = global;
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
        m_lastGlobal = global;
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

    // Ends the drag without a drop: the control under the pointer hears the
    // drag leave, and nothing else happens.
    void Cancel() {
        const QPointer<QWidget> target = m_current;
        EndDrag();
        m_cancelled = true;
        qApp->installEventFilter(this);
        Notify(target, m_lastGlobal, DragState::Leave);
    }

    void EndDrag() {
        m_dragging = false;
        qApp->removeEventFilter(this);
        RestoreCursor();
        delete m_outline;
        m_current = nullptr;
    }

    void Finish() {
        m_cancelled = false;
        qApp->removeEventFilter(this);
    }

    void Drop(QPoint global) {
        EndDrag();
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
    // Escape ended the drag; the button that started it is still down.
    bool m_cancelled = false;
    bool m_cursorSet = false;
    QPixmap m_icon;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_lastGlobal;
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
