// The windows word a file problem themselves, so that a catalog can
// translate it; with no catalog loaded they must say what the core says.

#include "ui/platform/file_problem_words.h"

#include <gtest/gtest.h>

#include <clocale>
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

TEST(FileProblemWords, UnderEnglishEveryProblemReadsAsTheCoreWordsIt) {
    const EnglishMessages english;
    for (int error = 1; error < 134; ++error) {
        const FileProblem problem = SystemProblem(error);
        EXPECT_EQ(FileProblemWords(problem).toStdString(), FileProblemText(problem)) << "errno " << error;
    }
    for (const FileProblemKind kind :
         {FileProblemKind::NoDataInTime, FileProblemKind::NamedPipe, FileProblemKind::Device,
          FileProblemKind::Socket, FileProblemKind::NotRegular, FileProblemKind::NotAListFile}) {
        const FileProblem problem{kind};
        EXPECT_FALSE(FileProblemText(problem).empty());
        EXPECT_EQ(FileProblemWords(problem).toStdString(), FileProblemText(problem));
    }
    EXPECT_TRUE(FileProblemWords(FileProblem{}).isEmpty());
}

} // namespace
} // namespace brisko::ui
