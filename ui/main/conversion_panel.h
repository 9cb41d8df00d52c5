#pragma once

// The conversion panel, the left half of the main window: a category and two
// units picked from combo boxes, a value typed, and the result and the rule
// of the conversion shown. The panel fills its boxes from the converter,
// checks what is typed when a box loses the focus, recomputes the result and
// the rule at fixed moments (Enter, a pick from a list, leaving a box) and
// keeps "Add to List" enabled only while its inputs are filled in. The
// third frame below its two, the Quick List, is QuickListPanel's, which
// reads the selection from the panel's three boxes. Settings (precisions,
// thresholds) are read afresh at every use.

#include <QObject>
#include <QString>

namespace fwl {
class UnitConverter;
}

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

class CaptionFrame;
class SortedComboBox;

class ConversionPanel : public QObject {
    Q_OBJECT
public:
    // Builds the Units and Convert Value frames inside fraData.
    ConversionPanel(QWidget* fraData, Preferences& preferences, const fwl::UnitConverter& converter);

    void ClearFields();
    void FillCategories();
    // Returns false when the category text names no category of the
    // converter (the unit boxes are then empty).
    bool FillUnits();
    void ValidateUnitFrom();
    void ValidateUnitTo();
    bool IsSelectionValid() const;
    void UpdateResult();
    void UpdateFactor();
    void UpdateButtons();

    // The controls, under the names the window's code uses.
    CaptionFrame* fraUnits = nullptr;
    CaptionFrame* fraParameters = nullptr;
    QLabel* lblCategory = nullptr;
    QLabel* lblUnitFrom = nullptr;
    QLabel* lblUnitTo = nullptr;
    QLabel* lblValue = nullptr;
    QLabel* lblResult = nullptr;
    SortedComboBox* cboCategory = nullptr;
    SortedComboBox* cboUnitFrom = nullptr;
    SortedComboBox* cboUnitTo = nullptr;
    QLineEdit* txtFactor = nullptr;
    QLineEdit* txtValue = nullptr;
    QLineEdit* txtResult = nullptr;
    QToolButton* cmdAddToList = nullptr;

    // The category text for which the unit boxes were last filled.
    QString strLastCategory;

private:
    void CreateControls(QWidget* fraData);
    void ConnectEvents();
    void ValidateUnit(SortedComboBox* box);
    void CheckValue();
    bool UnitSupported(const QString& unit) const;
    // Messages wait until the window is on screen: at load, a stored
    // selection that no longer fits is left quietly.
    bool MayTalk() const;
    void Refuse(QWidget* control, const QString& message);

    QWidget* m_fraData;
    Preferences& m_preferences;
    const fwl::UnitConverter& m_converter;
};

} // namespace brisko::ui
