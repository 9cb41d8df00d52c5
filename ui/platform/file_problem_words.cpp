#include "ui/platform/file_problem_words.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace brisko::ui {
namespace {

struct ErrnoWords {
    int error;
    const char* words;
};

// The errors a read or a save of a user's file meets, in the C library's
// English words, so that the catalogs translate them whether or not the
// system has its own messages in the user's language. Any other error
// reads as the C library words it in the current locale.
constexpr ErrnoWords kErrnoWords[] = {
    {ENOENT, QT_TRANSLATE_NOOP("FileProblem", "No such file or directory.")},
    {EACCES, QT_TRANSLATE_NOOP("FileProblem", "Permission denied.")},
    {EPERM, QT_TRANSLATE_NOOP("FileProblem", "Operation not permitted.")},
    {EISDIR, QT_TRANSLATE_NOOP("FileProblem", "Is a directory.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileProblem", "Not a directory.")},
    {ENOSPC, QT_TRANSLATE_NOOP("FileProblem", "No space left on device.")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileProblem", "Disk quota exceeded.")},
    {EROFS, QT_TRANSLATE_NOOP("FileProblem", "Read-only file system.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileProblem", "File name too long.")},
    {ELOOP, QT_TRANSLATE_NOOP("FileProblem", "Too many levels of symbolic links.")},
    {EIO, QT_TRANSLATE_NOOP("FileProblem", "Input/output error.")},
    {EMFILE, QT_TRANSLATE_NOOP("FileProblem", "Too many open files.")},
    {ENFILE, QT_TRANSLATE_NOOP("FileProblem", "Too many open files in system.")},
    {EBUSY, QT_TRANSLATE_NOOP("FileProblem", "Device or resource busy.")},
    {EFBIG, QT_TRANSLATE_NOOP("FileProblem", "File too large.")},
    {ENOMEM, QT_TRANSLATE_NOOP("FileProblem", "Cannot allocate memory.")},
    {ENXIO, QT_TRANSLATE_NOOP("FileProblem", "No such device or address.")},
    {ENODEV, QT_TRANSLATE_NOOP("FileProblem", "No such device.")},
    {ESTALE, QT_TRANSLATE_NOOP("FileProblem", "Stale file handle.")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("FileProblem", "Value too large for defined data type.")},
    {EINVAL, QT_TRANSLATE_NOOP("FileProblem", "Invalid argument.")},
};

QString Translated(const char* words) { return QCoreApplication::translate("FileProblem", words); }

QString SystemWords(int error) {
    for (const ErrnoWords& known : kErrnoWords)
        if (known.error == error)
            return Translated(known.words);
    return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
}

} // namespace

QString FileProblemWords(const FileProblem& problem) {
    switch (problem.kind) {
    case FileProblemKind::None:
        return {};
    case FileProblemKind::System:
        return SystemWords(problem.error);
    case FileProblemKind::NoDataInTime:
        return Translated(QT_TRANSLATE_NOOP("FileProblem", "It could not be read: it gave no data in time."));
    case FileProblemKind::NamedPipe:
        return Translated(QT_TRANSLATE_NOOP("FileProblem", "Is a named pipe."));
    case FileProblemKind::Device:
        return Translated(QT_TRANSLATE_NOOP("FileProblem", "Is a device."));
    case FileProblemKind::Socket:
        return Translated(QT_TRANSLATE_NOOP("FileProblem", "Is a socket."));
    case FileProblemKind::NotRegular:
        return Translated(QT_TRANSLATE_NOOP("FileProblem", "Is not a regular file."));
    case FileProblemKind::NotAListFile:
        return Translated(QT_TRANSLATE_NOOP("FileProblem", "It holds binary data and is not a list file."));
    }
    return {};
}

} // namespace brisko::ui
