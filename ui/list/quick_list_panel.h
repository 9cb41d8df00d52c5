#pragma once

// The Quick List frame of the conversion panel at work: "Fill List" checks
// its boxes and the panel's selection, then converts a generated range of
// values and appends one row per value to the results list, stopping with a
// message at the first value that cannot be converted; leaving one of
// its four boxes checks what was typed there. The window hands in the
// panel's controls it works on, so the list's side needs nothing else of the
// panel.

#include <QObject>
#include <QString>

#include <functional>

#include "ui/list/quick_list.h"

namespace fwl {
class UnitConverter;
}

class QLineEdit;
class QPushButton;
class QWidget;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

class SortedComboBox;

// The controls of the conversion panel that the Quick List reads, checks and
// gives the focus to, and the panel's recomputation of its result.
struct QuickListControls {
    QWidget* fraQuickChart = nullptr; // the frame; owns the QuickListPanel
    SortedComboBox* cboCategory = nullptr;
    SortedComboBox* cboUnitFrom = nullptr;
    SortedComboBox* cboUnitTo = nullptr;
    QLineEdit* txtStartValue = nullptr;
    QLineEdit* txtIncrement = nullptr;
    QLineEdit* txtEndValue = nullptr;
    QLineEdit* txtCount = nullptr;
    QPushButton* cmdFillList = nullptr;
    std::function<void()> UpdateResult;
};

class QuickListPanel : public QObject {
    Q_OBJECT
public:
    // Appends a row with these value and result texts; false when the list
    // refused it (it is full), which ends the run.
    using AddEntry = std::function<bool(const QString& strValue, const QString& strResult)>;

    QuickListPanel(QuickListControls controls, Preferences& preferences, const fwl::UnitConverter& converter,
                   AddEntry addEntry);

    // The click of "Fill List".
    void FillList();

private:
    void CheckBox(QLineEdit* box, QuickListBox which);
    // Tells the user that the value could not be converted, and why.
    void ConversionFailed(const QString& valueText, const QuickListInput& input, const QString& reason);
    QWidget* BoxOf(QuickListBox which) const;

    QuickListControls m_panel;
    Preferences& m_preferences;
    const fwl::UnitConverter& m_converter;
    AddEntry m_addEntry;
};

} // namespace brisko::ui
