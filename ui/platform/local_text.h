#pragma once

// Texts cross from the windows to the core as 8-bit strings in the system's
// code page (the locale's encoding, UTF-8 on current systems) and back.

#include <QString>

#include <string>

namespace brisko::ui {

inline std::string ToLocal8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }
inline QString FromLocal8Bit(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace brisko::ui
