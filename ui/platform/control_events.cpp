#include "ui/platform/control_events.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

#include "ui/platform/widget_helper.h"

namespace brisko::ui {
namespace {

// Set while a focus-lost handler runs or while ReturnFocus moves the focus.
int g_focusLostBlocked = 0;

// The control that had the focus when the menu bar or a menu took the
// keyboard. It has not been left yet: that happens only when the focus goes
// on from the menus to another control.
QPointer<QWidget> g_parked;

bool IsMenu(const QWidget* widget) {
    return qobject_cast<const QMenuBar*>(widget) != nullptr || qobject_cast<const QMenu*>(widget) != nullptr;
}

void WatchParkedFocus();
void DropPressInFlight();

// Tells whether a window was blocked by a modal one (a message box) while
// it was watched.
class ModalWatch : public QObject {
public:
    explicit ModalWatch(QWidget* window) { window->installEventFilter(this); }

    bool blocked = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        return false;
    }
};

class ControlEventFilter : public QObject {
public:
    static constexpr const char* kName = "qt_brisko_control_events";

    explicit ControlEventFilter(QWidget* widget)
        : QObject(widget) {
        setObjectName(QLatin1String(kName));
        widget->installEventFilter(this);
    }

    std::vector<KeyPressHandler> keyPress;
    std::vector<KeyDownHandler> keyDown;
    std::vector<FocusLostHandler> focusLost;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::KeyPress)
            return HandleKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut)
            HandleFocusOut(static_cast<QFocusEvent*>(event));
        else if (event->type() == QEvent::FocusIn && g_parked == parent())
            g_parked = nullptr; // back from the menus without leaving
        return false;
    }

private:
    bool HandleKey(QKeyEvent* event) {
        QPointer<QObject> alive(this);
        // Copies: a handler may register further handlers.
        const auto downHandlers = keyDown;
        for (const auto& handler : downHandlers) {
            handler(event->key(), event->modifiers());
            if (!alive)
                return true;
        }
        int keyAscii = KeyAsciiOf(*event);
        if (keyAscii == 0)
            return false;
        const auto pressHandlers = keyPress;
        for (const auto& handler : pressHandlers) {
            handler(keyAscii);
            if (!alive)
                return true;
            if (keyAscii == 0)
                return true;
        }
        return false;
    }

public:
    void RunFocusLost(Qt::FocusReason reason = Qt::OtherFocusReason) {
        if (g_focusLostBlocked > 0 || focusLost.empty())
            return;
        // A mouse press moves the focus before the control under the mouse
        // gets that press. A handler that shows a message here blocks the
        // window while the user lets go of the button, so the release never
        // reaches that control: given the press afterwards, a button would
        // stay pressed, waiting for a release that does not come. The
        // message interrupted the click, so the press is dropped; the focus
        // stays where it went.
        std::optional<ModalWatch> watch;
        if (reason == Qt::MouseFocusReason)
            watch.emplace(static_cast<QWidget*>(parent())->window());
        ++g_focusLostBlocked;
        const auto handlers = focusLost;
        for (const auto& handler : handlers)
            handler();
        --g_focusLostBlocked;
        if (watch && watch->blocked)
            DropPressInFlight();
    }

private:
    void HandleFocusOut(QFocusEvent* event) {
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::ActiveWindowFocusReason)
            return;
        // Alt, F10 or a click on the menu bar hands the keyboard to the
        // menus; the control is left only if the focus then goes elsewhere.
        const QWidget* next = QApplication::focusWidget();
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
            (next != nullptr && IsMenu(next))) {
            if (!focusLost.empty()) {
                g_parked = static_cast<QWidget*>(parent());
                WatchParkedFocus();
            }
            return;
        }
        if (g_parked == parent())
            g_parked = nullptr;
        // Focus that goes nowhere (cleared, or the control being destroyed
        // with its window) leaves for no other control, and the handlers'
        // owners may already be gone.
        if (next == nullptr)
            return;
        RunFocusLost(reason);
    }
};

ControlEventFilter* ExistingFilterOf(QWidget* widget) { return WidgetHelper<ControlEventFilter>(widget); }

// Where the focus goes after the menus had it decides whether the parked
// control was left: back to it, nothing happened; on to another control of
// the program, its focus-lost handlers run now.
void ParkedFocusChanged(QWidget* now) {
    if (g_parked == nullptr || now == nullptr || IsMenu(now))
        return;
    // A dialog opened from a menu is another window taking the focus, which
    // leaves no control; the focus comes back when it closes.
    if (now->window() != g_parked->window())
        return;
    QWidget* parked = g_parked;
    g_parked = nullptr;
    if (now == parked)
        return;
    if (ControlEventFilter* filter = ExistingFilterOf(parked))
        filter->RunFocusLost();
}

void WatchParkedFocus() {
    static QPointer<QObject> watcher;
    if (watcher != nullptr)
        return;
    watcher = new QObject(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, watcher,
                     [](QWidget*, QWidget* now) { ParkedFocusChanged(now); });
}

ControlEventFilter* FilterOf(QWidget* widget) {
    if (ControlEventFilter* existing = ExistingFilterOf(widget))
        return existing;
    return new ControlEventFilter(widget);
}

// Eats the mouse press that is being delivered right now (the one whose
// focus change failed a check), and removes itself once the event loop is
// back, so that no later press is lost.
class InFlightPressEater : public QObject {
public:
    InFlightPressEater() {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            deleteLater();
            qApp->removeEventFilter(this);
            return true;
        }
        return false;
    }
};

void DropPressInFlight() {
    static QPointer<InFlightPressEater> eater;
    if (eater == nullptr)
        eater = new InFlightPressEater();
}

} // namespace

int KeyAsciiOf(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const auto modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const char32_t code = text.toUcs4().value(0);
    if (code < 32 || code == 127)
        return 0;
    return static_cast<int>(code);
}

void OnKeyPress(QWidget* widget, KeyPressHandler handler) {
    FilterOf(widget)->keyPress.push_back(std::move(handler));
}

void OnKeyDown(QWidget* widget, KeyDownHandler handler) {
    FilterOf(widget)->keyDown.push_back(std::move(handler));
}

void OnFocusLost(QWidget* widget, FocusLostHandler handler) {
    FilterOf(widget)->focusLost.push_back(std::move(handler));
}

void ReturnFocus(QWidget* widget) {
    ++g_focusLostBlocked;
    widget->setFocus(Qt::OtherFocusReason);
    --g_focusLostBlocked;
    DropPressInFlight();
}

} // namespace brisko::ui
