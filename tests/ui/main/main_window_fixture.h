#pragma once

// A main window on the offscreen platform, as a user meets it: the ground of
// every window test (UiTest) and a small converter whose results are easy to
// check.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

#include <fwl/registry.h>
#include <fwl/unit_converter.h>

#include "app/preferences.h"
#include "tests/ui/ui_fixture.h"
#include "ui/list/results_model.h"
#include "ui/main/conversion_panel.h"
#include "ui/main/frm_main.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/sorted_combo_box.h"
#include "ui/quick_list/quick_list_panel.h"

namespace brisko::ui::testing {

inline void FillTestConverter(fwl::UnitConverter& converter) {
    converter.Add("foot", "meter", "Length", 0.3048);
    converter.Add("inch", "meter", "Length", 0.0254);
    converter.Add("mile", "meter", "Length", 1609.344);
    converter.Add("millimeter", "meter", "Length", 0.001);
    converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);
    // Two groups joined by one line: A and D share no stored pair.
    converter.Add("A", "B", "Joined", 2);
    converter.Add("C", "D", "Joined", 5);
    converter.Add("B", "C", "Joined", 7);
    converter.Add("tiny", "huge", "Huge", 1e300);
}

class MainWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        FillTestConverter(converter);
    }

    void TearDown() override {
        window.reset();
        UiTest::TearDown();
    }

    // Reads the stored settings and opens the window as start-up does, with
    // the test converter or another one.
    void Open() { Open(converter); }
    void Open(fwl::UnitConverter& withConverter) {
        preferences = std::make_unique<Preferences>();
        preferences->ReadApplicationPreferences();
        window = std::make_unique<frmMain>(*preferences, withConverter);
        window->UpdateCaption();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Closes the window as the user would, and forgets it.
    void CloseWindow() {
        window->close();
        window.reset();
    }

    ConversionPanel& Panel() { return window->Panel(); }
    QuickListPanel& QuickList() { return window->QuickList(); }

    // Picks category, units and value by typing, as a user would.
    void Choose(const QString& category, const QString& from, const QString& to) {
        Focus(Panel().cboCategory);
        Type(category);
        Key(Qt::Key_Tab);
        Type(from);
        Key(Qt::Key_Tab);
        Type(to);
        Key(Qt::Key_Tab);
    }

    // Turns the mouse wheel by whole notches (negative: towards the user) at
    // a point of a widget. As with a real wheel, the event goes to the widget
    // under the pointer and on to its containers until one takes it.
    static void Wheel(QWidget* over, QPoint position, int notches) {
        QWidget* top = over->window();
        const QPoint inTop = over->mapTo(top, position);
        QWidget* target = top->childAt(inTop);
        for (QWidget* w = target != nullptr ? target : top; w != nullptr; w = w->parentWidget()) {
            const QPoint local = w->mapFrom(top, inTop);
            QWheelEvent event(QPointF(local), QPointF(w->mapToGlobal(local)), QPoint(),
                              QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            event.setAccepted(true); // as delivered; a handler that passes it on ignores it
            const bool handled = QApplication::sendEvent(w, &event);
            if ((handled && event.isAccepted()) || w->isWindow() ||
                w->testAttribute(Qt::WA_NoMousePropagation))
                break;
        }
    }

    // Writes a stored setting before the window opens.
    static void StoreSetting(const char* name, const std::string& value) {
        fwl::Registry registry;
        registry.SetCompanyName("Fenwood Labs");
        registry.SetConfigName("Brisko");
        registry.SaveKey(value, "Preferences", name);
    }

    fwl::UnitConverter converter;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<frmMain> window;
};

} // namespace brisko::ui::testing
