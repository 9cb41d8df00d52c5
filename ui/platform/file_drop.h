#pragma once

// Files dropped on a window from a file manager. A window that takes one
// kind of file (by its extension) opens such a file wherever it is dropped,
// the text boxes included; the text boxes never take a dropped file as text
// (its URL), whatever its kind. Text dragged from another program still
// drops into a text box as before.

#include <QString>

#include <functional>
#include <string>

class QMimeData;
class QWidget;

namespace brisko::ui {

// The path comes as the file name's bytes, which need not be UTF-8.
using FileDropHandler = std::function<void(const std::string& path)>;

// The local file a drag carries when its first URL names a file with the
// extension (without the period, any case); empty otherwise.
std::string DroppedFile(const QMimeData* data, const QString& extension);

// Makes window a drop target for files with the extension and gives every
// text box inside it (those that exist now) the same behaviour. The handler
// runs after the drop has finished, so it may ask questions in message boxes
// while the file manager is no longer waiting for the drop's answer.
void AcceptFileDrops(QWidget* window, const QString& extension, FileDropHandler handler);

} // namespace brisko::ui
