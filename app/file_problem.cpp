#include "app/file_problem.h"

#include <cerrno>
#include <cstring>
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

std::string FileProblemText(const FileProblem& problem) {
    switch (problem.kind) {
    case FileProblemKind::None:
        return {};
    case FileProblemKind::System:
        return std::string(std::strerror(problem.error)) + '.';
    case FileProblemKind::NoDataInTime:
        return "It could not be read: it gave no data in time.";
    case FileProblemKind::NamedPipe:
        return "Is a named pipe.";
    case FileProblemKind::Device:
        return "Is a device.";
    case FileProblemKind::Socket:
        return "Is a socket.";
    case FileProblemKind::NotRegular:
        return "Is not a regular file.";
    case FileProblemKind::NotAListFile:
        return "It holds binary data and is not a list file.";
    }
    return {};
}

} // namespace brisko
