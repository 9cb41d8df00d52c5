#pragma once

// Texts cross from the windows to the core as 8-bit strings in the system's
// code page and back. Qt 6 on Linux takes that to be UTF-8 whatever the
// locale says (under LC_ALL=C it switches itself to C.UTF-8), so the core
// holds UTF-8 throughout: the data loader brings an 8-bit data file to UTF-8
// before any name reaches the converter, and a name the windows hand back is
// then byte for byte the one the converter holds.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QUrl>

#include <string>

namespace brisko::ui {

inline std::string ToLocal8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }
inline QString FromLocal8Bit(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// File names are bytes that need not be UTF-8 (a name written under another
// locale). They cross with the file-name encoding; a name that is not UTF-8
// has no QString that gives its bytes back, so such names come from the
// system as bytes (the command line, the settings) or as URLs, whose
// percent-encoding holds any byte.
inline std::string ToFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }
inline QString FromFileName(const std::string& name) {
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}
// A file name's bytes as Qt's own windows show the name, in UTF-8: a name
// that is not UTF-8 shows U+FFFD where its bytes cannot be decoded.
inline std::string ShownFileName(const std::string& name) {
    return FromFileName(name).toUtf8().toStdString();
}
// The local file a file: URL names, byte for byte; empty for another URL.
inline std::string FileNameOfUrl(const QUrl& url) {
    if (!url.isLocalFile())
        return {};
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

} // namespace brisko::ui
