#include "app/file_problem.h"

#include <cerrno>
#include <sys/stat.h>

namespace brisko {

FileProblem NotARegularFileProblem(mode_t mode) {
    if (S_ISDIR(mode))
        return SystemProblem(EISDIR);
    if (S_ISFIFO(mode))
        return {FileProblemKind::NamedPipe};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return {FileProblemKind::Device};
    if (S_ISSOCK(mode))
        return {FileProblemKind::Socket};
    return {FileProblemKind::NotRegular};
}

} // namespace brisko
