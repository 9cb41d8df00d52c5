#pragma once

// The Quick List frame, fraQuickChart, third in the conversion panel's
// column: it builds its own boxes, labels and "Fill List" button inside the
// panel's content frame, keeps "Fill List" enabled only while the category,
// both units, Start Value and Increment are filled in, and checks each of
// its four boxes when the focus leaves it. "Fill List" checks the boxes and
// the selection, then converts a generated range of values and appends one
// row per value through the callback it was given, stopping with a message
// at the first value that cannot be converted. Of the rest of the window it
// knows only the selection it converts with.

#include <QObject>
#include <QString>

#include <functional>

#include "ui/quick_list/quick_list.h"

namespace fwl {
class UnitConverter;
}

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

class CaptionFrame;
class SortedComboBox;

// The selection the Quick List converts with, owned by the conversion panel:
// the three boxes it reads, watches for the enabling of "Fill List" and
// sends the focus to when one is missing, and the panel's recomputation of
// its result, which leaving a Quick List box runs.
struct QuickListSelection {
    SortedComboBox* cboCategory = nullptr;
    SortedComboBox* cboUnitFrom = nullptr;
    SortedComboBox* cboUnitTo = nullptr;
    std::function<void()> UpdateResult;
};

class QuickListPanel : public QObject {
    Q_OBJECT
public:
    // Appends a row with these value and result texts; false when the list
    // refused it (it is full), which ends the run.
    using AddEntry = std::function<bool(const QString& strValue, const QString& strResult)>;

    // Builds the frame inside fraData, below the panel's two frames.
    QuickListPanel(QWidget* fraData, QuickListSelection selection, Preferences& preferences,
                   const fwl::UnitConverter& converter, AddEntry addEntry);

    // Empties the four boxes.
    void ClearFields();
    // Enables "Fill List" exactly while the category, both units, Start
    // Value and Increment are non-empty.
    void UpdateFillButton();
    // The click of "Fill List".
    void FillList();

    // The controls, under the names the window's code uses.
    CaptionFrame* fraQuickChart = nullptr;
    QLabel* lblStartValue = nullptr;
    QLabel* lblIncrement = nullptr;
    QLabel* lblEndValue = nullptr;
    QLabel* lblCount = nullptr;
    QLineEdit* txtStartValue = nullptr;
    QLineEdit* txtIncrement = nullptr;
    QLineEdit* txtEndValue = nullptr;
    QLineEdit* txtCount = nullptr;
    QPushButton* cmdFillList = nullptr;

private:
    void CreateControls(QWidget* fraData);
    void ConnectEvents();
    void CheckBox(QLineEdit* box, QuickListBox which);
    // Tells the user that the value could not be converted, and why.
    void ConversionFailed(const QString& valueText, const QuickListInput& input, const QString& reason);
    QWidget* BoxOf(QuickListBox which) const;

    QuickListSelection m_selection;
    Preferences& m_preferences;
    const fwl::UnitConverter& m_converter;
    AddEntry m_addEntry;
};

} // namespace brisko::ui
