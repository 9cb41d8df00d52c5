// The windows word a file problem themselves, so that a catalog can
// translate it. With no catalog loaded the words are English: the C
// library's own for a system error, the program's for a file of the wrong
// kind.

#include "ui/platform/file_problem_words.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace brisko::ui {
namespace {

// The C library's words for an error follow the locale's messages; the
// table the windows keep is in its English words.
class EnglishMessages {
public:
    EnglishMessages()
        : m_before(std::setlocale(LC_MESSAGES, nullptr)) {
        std::setlocale(LC_MESSAGES, "C");
    }
    ~EnglishMessages() { std::setlocale(LC_MESSAGES, m_before.c_str()); }
    EnglishMessages(const EnglishMessages&) = delete;
    EnglishMessages& operator=(const EnglishMessages&) = delete;

private:
    std::string m_before;
};

TEST(FileProblemWords, UnderEnglishASystemErrorReadsAsTheCLibraryWordsIt) {
    const EnglishMessages english;
    for (int error = 1; error < 134; ++error)
        EXPECT_EQ(FileProblemWords(SystemProblem(error)).toStdString(),
                  std::string(std::strerror(error)) + '.')
            << "errno " << error;
}

TEST(FileProblemWords, UnderEnglishAFileOfTheWrongKindIsNamed) {
    const struct {
        FileProblemKind kind;
        const char* words;
    } cases[] = {
        {FileProblemKind::None, ""},
        {FileProblemKind::NoDataInTime, "It could not be read: it gave no data in time."},
        {FileProblemKind::NamedPipe, "Is a named pipe."},
        {FileProblemKind::Device, "Is a device."},
        {FileProblemKind::Socket, "Is a socket."},
        {FileProblemKind::NotRegular, "Is not a regular file."},
        {FileProblemKind::NotAListFile, "It holds binary data and is not a list file."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileProblemWords(FileProblem{c.kind}).toStdString(), c.words);
}

} // namespace
} // namespace brisko::ui
