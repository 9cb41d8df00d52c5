#include "ui/list/list_file_failure.h"

#include <QCoreApplication>

#include "ui/platform/file_problem_words.h"

namespace brisko::ui {

QString ListReadFailureMessage(const QString& strFile, const FileProblem& problem) {
    return QCoreApplication::translate("ListFile", "Unable to read the list file %1.\r%2")
        .arg(strFile, FileProblemWords(problem));
}

QString ListSaveFailureMessage(const QString& strFile, const FileProblem& problem) {
    return QCoreApplication::translate("ListFile", "Unable to save the list to %1.\r%2")
        .arg(strFile, FileProblemWords(problem));
}

} // namespace brisko::ui
