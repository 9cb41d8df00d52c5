#pragma once

// frmOptions: the Options dialog. It edits the display settings held by
// Preferences (the decimal places of values, results, factors and offsets,
// the two scientific-notation thresholds) and the default folder of the
// list-file dialogs, and lets the user say where a change of formatting
// applies: to later conversions (the stored settings), to every row of the
// results list, or to the selected row only.
//
// Open it fresh each time, modally (exec()); it keeps nothing between
// openings. OK makes three independent decisions: the default folder is taken
// when it exists; with chkPreference the six settings are stored through the
// Preferences setters (which raise 0 and 1 to 2); with chkList or
// chkSelectedItem the owner's list formatter runs with the boxes' own numbers,
// 0 and 1 included. Cancel, Esc and the close box change nothing.
//
// The thresholds are held as exponents in the hidden boxes txtUseSciBig and
// txtUseSciSmall; the read-only boxes beside them show the numbers. Of the
// precision up-downs, updOffset drives txtFactor and updFactor drives
// txtOffset: the names are swapped against their boxes, and stay so because
// they are the controls' names. Controls carry their names as objectName.

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

class CaptionFrame;
class UpDown;

// Reformats the results list: every row (blnAll) or the selected one, with
// the precisions of values and results and the two threshold exponents.
using ListFormatter = std::function<void(bool blnAll, uint8_t bytDecPlacesValue, uint8_t bytDecPlacesResult,
                                         uint8_t bytUseSciBig, uint8_t bytUseSciSmall)>;

class frmOptions : public QDialog {
    Q_OBJECT

public:
    // An empty formatList leaves the list as it is.
    frmOptions(Preferences& preferences, ListFormatter formatList, QWidget* parent = nullptr);

    CaptionFrame* fraDecPlaces = nullptr;
    QLabel* lblValue = nullptr;
    QLineEdit* txtValue = nullptr;
    UpDown* updValue = nullptr;
    QLabel* lblResult = nullptr;
    QLineEdit* txtResult = nullptr;
    UpDown* updResult = nullptr;
    QLabel* lblFactor = nullptr;
    QLineEdit* txtFactor = nullptr;
    UpDown* updOffset = nullptr;
    QLabel* lblOffset = nullptr;
    QLineEdit* txtOffset = nullptr;
    UpDown* updFactor = nullptr;
    CaptionFrame* fraScientificNotation = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtDisplaySciBig = nullptr;
    QLineEdit* txtUseSciBig = nullptr;
    UpDown* updUseSciBig = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtDisplaySciSmall = nullptr;
    QLineEdit* txtUseSciSmall = nullptr;
    UpDown* updUseSciSmall = nullptr;
    CaptionFrame* fraApplyFormatting = nullptr;
    QCheckBox* chkPreference = nullptr;
    QCheckBox* chkList = nullptr;
    QCheckBox* chkSelectedItem = nullptr;
    CaptionFrame* fraDefaultDirectory = nullptr;
    QLabel* lblPath = nullptr;
    QLineEdit* txtPath = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void CreateControls();
    void ConnectEvents();
    void LoadOptions();
    void txtUseSciBig_Change();
    void txtUseSciSmall_Change();
    void txtPath_LostFocus();
    void cmdOK_Click();
    // Reads a precision box as a setting; a text that is no number from 0
    // to 255 is refused with a message naming the box by its label, and the
    // focus goes back into the box.
    bool ReadBox(QLineEdit* txtBox, const QLabel* lblBox, uint8_t& bytValue);

    Preferences& m_preferences;
    ListFormatter m_formatList;
};

} // namespace brisko::ui
