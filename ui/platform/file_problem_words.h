#pragma once

// Why a file could not be read or replaced, in the user's language. Under
// English the words are the core's own (FileProblemText), byte for byte.

#include <QString>

#include "app/file_problem.h"

namespace brisko::ui {

QString FileProblemWords(const FileProblem& problem);

} // namespace brisko::ui
