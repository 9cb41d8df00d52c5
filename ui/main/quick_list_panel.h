#pragma once

// The Quick List frame of the conversion panel at work: "Fill List" checks
// its boxes and the panel's selection, then converts a generated range of
// values and appends one row per value to the results list; leaving one of
// its four boxes checks what was typed there.

#include <QObject>
#include <QString>

#include <functional>

#include "ui/main/quick_list.h"

namespace fwl {
class UnitConverter;
}

class QLineEdit;
class QWidget;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

class ConversionPanel;

class QuickListPanel : public QObject {
    Q_OBJECT
public:
    // Appends a row with these value and result texts; false when the list
    // refused it (it is full), which ends the run.
    using AddEntry = std::function<bool(const QString& strValue, const QString& strResult)>;

    QuickListPanel(ConversionPanel& panel, Preferences& preferences, const fwl::UnitConverter& converter,
                   AddEntry addEntry);

    // The click of "Fill List".
    void FillList();

private:
    void CheckBox(QLineEdit* box, QuickListBox which);
    QWidget* BoxOf(QuickListBox which) const;

    ConversionPanel& m_panel;
    Preferences& m_preferences;
    const fwl::UnitConverter& m_converter;
    AddEntry m_addEntry;
};

} // namespace brisko::ui
