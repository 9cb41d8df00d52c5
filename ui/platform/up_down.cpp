#include "ui/platform/up_down.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include <fwl/number_text.h>

#include "ui/platform/local_text.h"
#include "ui/platform/up_down_accessible.h"

namespace brisko::ui {
namespace {

void Drive(QWidget* box, UpDown* upDown) {
    if (auto* upDownBox = qobject_cast<UpDownBox*>(box))
        upDownBox->SetDriver(upDown);
}

} // namespace

UpDownBox::UpDownBox(QWidget* parent)
    : QLineEdit(parent) {
    InstallUpDownAccessibility();
}

UpDown::UpDown(QWidget* parent)
    : QWidget(parent) {
    InstallUpDownAccessibility();
    setFocusPolicy(Qt::NoFocus);
    const auto makeArrow = [this](Qt::ArrowType arrow, const char* name, const QString& accessibleName,
                                  int intStep) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        // An arrow shows no text, so a screen reader has only this name.
        button->setAccessibleName(accessibleName);
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, this, [this, intStep] { StepBy(intStep); });
        return button;
    };
    m_up = makeArrow(Qt::UpArrow, "UpArrow", QCoreApplication::translate("UpDown", "Up"), 1);
    m_down = makeArrow(Qt::DownArrow, "DownArrow", QCoreApplication::translate("UpDown", "Down"), -1);
}

void UpDown::SetBuddy(QLineEdit* buddy) {
    if (m_buddy != nullptr && m_buddy != m_keyBox)
        m_buddy->removeEventFilter(this);
    if (m_keyBox == nullptr)
        Drive(m_buddy, nullptr);
    m_buddy = buddy;
    if (m_buddy != nullptr && m_buddy != m_keyBox)
        m_buddy->installEventFilter(this);
    if (m_keyBox == nullptr)
        Drive(m_buddy, this);
}

void UpDown::SetKeyBox(QWidget* keyBox) {
    if (m_keyBox != nullptr && m_keyBox != m_buddy)
        m_keyBox->removeEventFilter(this);
    Drive(m_keyBox != nullptr ? m_keyBox : m_buddy, nullptr);
    m_keyBox = keyBox;
    if (m_keyBox != nullptr && m_keyBox != m_buddy)
        m_keyBox->installEventFilter(this);
    Drive(m_keyBox != nullptr ? m_keyBox : m_buddy, this);
}

void UpDown::SetRange(int intMin, int intMax) {
    m_min = std::min(intMin, intMax);
    m_max = std::max(intMin, intMax);
}

int UpDown::Value() const {
    if (m_buddy == nullptr)
        return m_min;
    const double dblNumber = std::nearbyint(fwl::LeadingNumber(ToLocal8Bit(m_buddy->text())));
    if (std::isnan(dblNumber))
        return m_min;
    return static_cast<int>(std::clamp(dblNumber, static_cast<double>(m_min), static_cast<double>(m_max)));
}

void UpDown::StepBy(int intSteps) {
    if (m_buddy == nullptr)
        return;
    const int intValue = std::clamp(Value() + intSteps, m_min, m_max);
    m_buddy->setText(QString::number(intValue));
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(m_keyBox != nullptr ? m_keyBox : m_buddy, intValue);
        QAccessible::updateAccessibility(&event);
    }
    Q_EMIT Stepped(intValue);
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int intUpper = height() / 2;
    m_up->setGeometry(0, 0, width(), intUpper);
    m_down->setGeometry(0, intUpper, width(), height() - intUpper);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_buddy || watched == m_keyBox) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                StepBy(1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                StepBy(-1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brisko::ui
