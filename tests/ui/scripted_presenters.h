#pragma once

// Message boxes and file dialogs answered by the test: each request is
// recorded, and each is answered from the front of a queue the test fills
// (an empty queue answers OK, or cancels the dialog).

#include <QString>

#include <deque>
#include <string>
#include <vector>

#include "ui/platform/file_dialog.h"
#include "ui/platform/message_box.h"

namespace brisko::ui::testing {

inline MessagePresenter ScriptedMessages(std::vector<MessageRequest>& messages,
                                         std::deque<MessageAnswer>& answers) {
    return [&messages, &answers](QWidget*, const MessageRequest& request) {
        messages.push_back(request);
        if (answers.empty())
            return MessageAnswer::Ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    };
}

inline FileDialogPresenter ScriptedFileDialogs(std::vector<FileDialogRequest>& dialogs,
                                               std::deque<std::string>& chosen) {
    return [&dialogs, &chosen](QWidget*, FileDialogRequest& request) {
        dialogs.push_back(request);
        if (chosen.empty())
            return QString();
        const QString path = QString::fromStdString(chosen.front());
        chosen.pop_front();
        return path;
    };
}

} // namespace brisko::ui::testing
