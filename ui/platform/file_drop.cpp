#include "ui/platform/file_drop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace brisko::ui {
namespace {

// One per watched widget (its child). Drags that carry URLs are the filter's
// alone: a text box would otherwise insert the URL as text.
class FileDropFilter : public QObject {
public:
    FileDropFilter(QWidget* watched, QString extension, FileDropHandler handler)
        : QObject(watched)
        , m_extension(std::move(extension))
        , m_handler(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() == nullptr || !drop->mimeData()->hasUrls())
            return false;
        const QString path = DroppedFile(drop->mimeData(), m_extension);
        if (path.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop) {
            QTimer::singleShot(0, this, [this, path] { m_handler(path); });
        }
        return true;
    }

private:
    QString m_extension;
    FileDropHandler m_handler;
};

} // namespace

QString DroppedFile(const QMimeData* data, const QString& extension) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    if (QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        return {};
    return path;
}

void AcceptFileDrops(QWidget* window, const QString& extension, FileDropHandler handler) {
    window->setAcceptDrops(true);
    new FileDropFilter(window, extension, handler);
    const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
    for (QLineEdit* box : boxes)
        new FileDropFilter(box, extension, handler);
}

} // namespace brisko::ui
