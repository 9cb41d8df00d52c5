#pragma once

// The one entry point for message boxes. Every message the program shows goes
// through ShowMessage(): title "Brisko", the icon and buttons asked for, the
// text kept exactly (a CR inside it is shown as a line break). Tests replace
// the presenter to read each message and give the answer instead of a person.

#include <QString>

#include <functional>

class QWidget;

namespace brisko::ui {

enum class MessageIcon { None, Information, Question, Warning };
enum class MessageButtons { Ok, OkHelp, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Help, Yes, No, Cancel };

struct MessageRequest {
    QString text; // exactly as the program composed it, CRs included
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

using MessagePresenter = std::function<MessageAnswer(QWidget* parent, const MessageRequest& request)>;

MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok);

// Replaces the presenter; an empty function restores the real message box.
// Returns the presenter that was in use.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// The real message box, as ShowMessage uses it when no presenter is set.
MessageAnswer ShowMessageBox(QWidget* parent, const MessageRequest& request);

} // namespace brisko::ui
