#pragma once

// Opening a file that must be a regular file, to read it. A named pipe
// without a writer would keep the open waiting, and a pipe or a device
// (/dev/zero, a terminal) could keep a reader waiting or reading for ever, so
// the open does not wait and the type is checked on what was opened, not on
// the name beforehand.

#include <string>

#include "app/file_problem.h"

namespace brisko {

// Opens strPath read-only, closed on exec, never as the controlling
// terminal. The descriptor, which the caller closes and whose reads wait as
// usual; or -1 with the problem: the system's errno for a failed open (a
// folder is EISDIR), or the kind of file that is not a regular one.
int OpenRegularFile(const std::string& strPath, FileProblem& problem);

} // namespace brisko
