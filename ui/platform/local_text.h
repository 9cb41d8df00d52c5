#pragma once

// Texts cross from the windows to the core as 8-bit strings in the system's
// code page and back. Qt 6 on Linux takes that to be UTF-8 whatever the
// locale says (under LC_ALL=C it switches itself to C.UTF-8), so the core
// holds UTF-8 throughout: the data loader brings an 8-bit data file to UTF-8
// before any name reaches the converter, and a name the windows hand back is
// then byte for byte the one the converter holds.

#include <QString>

#include <string>

namespace brisko::ui {

inline std::string ToLocal8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }
inline QString FromLocal8Bit(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace brisko::ui
