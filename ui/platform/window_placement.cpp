#include "ui/platform/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace brisko::ui {

WindowPlacement CentreOnScreen(QSize size, QMargins frame, QRect available) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize room(std::max(available.width() - frameWidth, 1),
                     std::max(available.height() - frameHeight, 1));
    WindowPlacement placement;
    placement.size = size.boundedTo(room);
    QRect framed(QPoint(), placement.size.grownBy(frame));
    framed.moveCenter(available.center());
    placement.frameTopLeft = framed.topLeft();
    return placement;
}

namespace {

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void Apply(QWidget* window, QSize size) {
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window->resize(size);
        return;
    }
    const WindowPlacement placement = CentreOnScreen(size, FrameOf(window), screen->availableGeometry());
    window->resize(placement.size);
    window->move(placement.frameTopLeft);
}

// Waits for the window manager to frame the window after it is first shown,
// then places it again with the frame counted. Gives up a little while after
// the first show, when there is no frame to wait for.
class PlaceWhenFramed : public QObject {
public:
    PlaceWhenFramed(QWidget* window, QSize size)
        : QObject(window)
        , m_window(window)
        , m_size(size) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        const auto type = event->type();
        if (type == QEvent::Show && !m_timing) {
            m_timing = true;
            QTimer::singleShot(kWaitMs, this, [this] { deleteLater(); });
        }
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        if (!m_window->isVisible() || m_window->windowState() != Qt::WindowNoState)
            return false;
        if (FrameOf(m_window).isNull())
            return false;
        m_window->removeEventFilter(this);
        deleteLater();
        // Not from inside the window's own move or resize.
        QTimer::singleShot(0, m_window, [window = m_window, size = m_size] {
            if (window->windowState() == Qt::WindowNoState)
                Apply(window, size);
        });
        return false;
    }

private:
    static constexpr int kWaitMs = 3000;
    QWidget* m_window;
    QSize m_size;
    bool m_timing = false;
};

} // namespace

void PlaceCentred(QWidget* window, QSize size) {
    Apply(window, size);
    if (!window->isVisible() && FrameOf(window).isNull())
        new PlaceWhenFramed(window, size);
}

} // namespace brisko::ui
