#pragma once

// Why a file could not be read or replaced, in the user's language, as one
// sentence with its full stop: "Permission denied.", "Is a named pipe.".

#include <QString>

#include "app/file_problem.h"

namespace brisko::ui {

QString FileProblemWords(const FileProblem& problem);

} // namespace brisko::ui
