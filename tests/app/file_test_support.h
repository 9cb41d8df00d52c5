#pragma once

// Helpers for tests of files that must survive what the system can do to
// them: whole files read and written as bytes, a folder's entries, and work
// run in a child process (for limits such as RLIMIT_FSIZE that must not touch
// the test program, and to drop root's right to ignore file permissions).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/file_problem.h"

namespace brisko::testing {

// A file problem as a failing check shows it: the errno's name ("EACCES"),
// or the kind of file refused.
inline std::string ProblemName(const FileProblem& problem) {
    switch (problem.kind) {
    case FileProblemKind::None:
        return "no problem";
    case FileProblemKind::System: {
        const char* name = ::strerrorname_np(problem.error);
        return name != nullptr ? name : "errno " + std::to_string(problem.error);
    }
    case FileProblemKind::NoDataInTime:
        return "no data in time";
    case FileProblemKind::NamedPipe:
        return "named pipe";
    case FileProblemKind::Device:
        return "device";
    case FileProblemKind::Socket:
        return "socket";
    case FileProblemKind::NotRegular:
        return "not regular";
    case FileProblemKind::NotAListFile:
        return "not a list file";
    }
    return "unknown kind";
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The user a child process runs as when the tests run as root.
inline constexpr uid_t kUnprivileged = 65534;

// Lets the child's unprivileged user own a path, so that only the permission
// bits decide what it may do there.
inline void GiveToChild(const std::string& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kUnprivileged, kUnprivileged), 0) << path;
    }
}

// Runs work in a child process and returns the text it produced; "child
// failed" when it died. A child that runs past deadlineSeconds (0: none) is
// ended by SIGALRM, so work that would hang fails instead.
inline std::string RunForked(const std::function<std::string()>& work, bool blnUnprivileged,
                             unsigned deadlineSeconds) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (deadlineSeconds != 0)
            ::alarm(deadlineSeconds);
        if (blnUnprivileged && ::geteuid() == 0 &&
            (::setgid(kUnprivileged) != 0 || ::setuid(kUnprivileged) != 0))
            ::_exit(2);
        const std::string text = work();
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(pipeFds[1], text.data() + written, text.size() - written);
            if (n <= 0)
                ::_exit(3);
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return text;
}

// Runs work in a child process as an ordinary user when the tests run as
// root, so that file permissions bind it.
inline std::string RunInChild(const std::function<std::string()>& work) { return RunForked(work, true, 0); }

// Runs work that must not hang in a child process, ended after 10 seconds.
inline std::string RunWithDeadline(const std::function<std::string()>& work) {
    return RunForked(work, false, 10);
}

// Makes writes beyond limitBytes fail with EFBIG, as on a full disk, in the
// calling (child) process. SIGXFSZ would otherwise end the process.
inline void LimitFileSize(rlim_t limitBytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{limitBytes, limitBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Caps the calling (child) process's address space at what it maps now plus
// extraBytes, so that a reader holding more than that fails instead of
// growing; false when the limit could not be set.
inline bool LimitAddressSpaceAbove(rlim_t extraBytes) {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    const rlim_t limit =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + extraBytes;
    const rlimit cap{limit, limit};
    return ::setrlimit(RLIMIT_AS, &cap) == 0;
}

} // namespace brisko::testing

namespace brisko {

// GoogleTest prints a FileProblem in a failed check through this.
inline void PrintTo(const FileProblem& problem, std::ostream* out) { *out << testing::ProblemName(problem); }

} // namespace brisko
