#pragma once

// Points the settings folders at a folder of the test's own, so that each
// test starts from no stored settings and never reaches the real user's.

#include <QString>
#include <QtGlobal>

namespace brisko::ui {

inline void UseHomeFolder(const QString& path) {
    qputenv("HOME", path.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (path + QStringLiteral("/.config")).toLocal8Bit());
}

} // namespace brisko::ui
