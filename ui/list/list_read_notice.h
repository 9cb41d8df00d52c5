#pragma once

// The notice shown for a list file read only in part: what was left out or
// guessed at, in the counts the reader measured on the file, and why the
// list does not take the file's name.

#include <QString>

#include "app/list_file.h"

namespace brisko::ui {

QString ListReadInPartNotice(const QString& strFile, const ListReadResult& read);

} // namespace brisko::ui
