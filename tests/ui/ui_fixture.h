#pragma once

// What every window test starts from: a settings folder of the test's own,
// twips pinned at 15 a pixel, a decimal point and a thousands comma, and
// every message box answered by the test (from the front of answers, else
// OK) and recorded; with the keys, typing and focus changes a user makes.
// The window fixtures (the main window, the Options dialog, the results
// list) build on it.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <vector>

#include <fwl/number_text.h>

#include "tests/ui/scripted_presenters.h"
#include "tests/ui/test_home.h"
#include "ui/platform/message_box.h"
#include "ui/platform/twips.h"

QT_BEGIN_NAMESPACE
// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace brisko::ui::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        UseHomeFolder(m_home.path());
        SetTwipsPerPixelForTesting(15);
        fwl::SetRegionalNumberSettings({".", ","});
        m_previousPresenter = SetMessagePresenter(ScriptedMessages(messages, answers));
    }

    // A fixture that opens a window closes it before this runs.
    void TearDown() override {
        SetMessagePresenter(m_previousPresenter);
        fwl::SetRegionalNumberSettings({".", ","});
        SetTwipsPerPixelForTesting(0);
    }

    // Types into whatever has the focus.
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Focus(QWidget* widget) {
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget) << widget->objectName().toStdString();
    }

    QStringList MessageTexts() const {
        QStringList texts;
        for (const auto& message : messages)
            texts.append(message.text);
        return texts;
    }

    QTemporaryDir m_home;
    std::vector<MessageRequest> messages;
    std::deque<MessageAnswer> answers;

private:
    MessagePresenter m_previousPresenter;
};

} // namespace brisko::ui::testing
