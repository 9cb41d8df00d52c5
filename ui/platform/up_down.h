#pragma once

// UpDown: the small pair of arrow buttons that sits beside a text box (its
// buddy) and steps the number shown in it. The buddy stays an ordinary text
// box that keeps whatever the user types; the arrows read the number at the
// start of its text, bring it into the range, move it by one and write it
// back as a whole number. The Up and Down keys in the buddy do the same, and
// so do they in the box the up-down stands beside when the buddy is a hidden
// box behind it (SetKeyBox). Neither arrow takes the focus, so stepping never
// runs the buddy's focus-lost checks; the keyboard reaches the up-down
// through its box. Assistive tools meet the up-down and its box as one spin
// button, the box (an UpDownBox); the arrows stay out of their view.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace brisko::ui {

class UpDown;

// The text box an up-down steps, as assistive tools should meet it: one spin
// button with the number, its least and greatest value, named by its label
// (up_down_accessible.cpp). Otherwise a plain text box. The up-down that
// steps it (as its buddy or its key box) makes itself known here.
class UpDownBox : public QLineEdit {
    Q_OBJECT

public:
    explicit UpDownBox(QWidget* parent = nullptr);

    UpDown* Driver() const { return m_driver; }
    void SetDriver(UpDown* driver) { m_driver = driver; }

private:
    QPointer<UpDown> m_driver;
};

class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    // The text box this up-down drives; null detaches it.
    void SetBuddy(QLineEdit* buddy);
    QLineEdit* Buddy() const { return m_buddy; }

    // A visible box whose Up and Down keys step the buddy as the arrows do,
    // for an up-down whose buddy is hidden; null detaches it.
    void SetKeyBox(QWidget* keyBox);
    QWidget* KeyBox() const { return m_keyBox; }

    void SetRange(int intMin, int intMax);
    int Min() const { return m_min; }
    int Max() const { return m_max; }

    // The buddy's number as the arrows see it: the leading number of its
    // text, rounded and held within the range.
    int Value() const;

    // What a click on an arrow does: one step up (+1) or down (-1).
    void StepBy(int intSteps);

    QToolButton* UpArrow() const { return m_up; }
    QToolButton* DownArrow() const { return m_down; }

Q_SIGNALS:
    // After an arrow or an arrow key wrote a new number into the buddy.
    void Stepped(int intValue);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_buddy = nullptr;
    QWidget* m_keyBox = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    int m_min = 0;
    int m_max = 10;
};

} // namespace brisko::ui
