#include "ui/platform/file_drop.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

#include "ui/platform/local_text.h"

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
        const std::string path = DroppedFile(drop->mimeData(), m_extension);
        if (path.empty()) {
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

std::string DroppedFile(const QMimeData* data, const QString& extension) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // The name's bytes from the URL's percent-encoding: toLocalFile would
    // give a byte that is not UTF-8 as U+FFFD, naming another file.
    const std::string path = FileNameOfUrl(data->urls().constFirst());
    const std::string suffix = "." + extension.toLower().toStdString();
    if (path.size() <= suffix.size() || path.find('/', path.size() - suffix.size()) != std::string::npos)
        return {};
    std::string end = path.substr(path.size() - suffix.size());
    for (char& c : end)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == suffix ? path : std::string();
}

void AcceptFileDrops(QWidget* window, const QString& extension, FileDropHandler handler) {
    window->setAcceptDrops(true);
    new FileDropFilter(window, extension, handler);
    const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
    for (QLineEdit* box : boxes)
        new FileDropFilter(box, extension, handler);
}

} // namespace brisko::ui
