#pragma once

// The messages for a list file that could not be read or saved, in the
// user's language: what failed, naming the file, then why on a line of its
// own.

#include <QString>

#include "app/file_problem.h"

namespace brisko::ui {

QString ListReadFailureMessage(const QString& strFile, const FileProblem& problem);
QString ListSaveFailureMessage(const QString& strFile, const FileProblem& problem);

} // namespace brisko::ui
