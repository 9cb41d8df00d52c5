/*
 * Builds the controls of the conversion panel and keeps them in step with each other. Control runs
 * from the category box, through FillUnits, into the lists of the two unit boxes, and from there
 * through UpdateFactor and UpdateResult into the two read-only boxes. The selection has no copy
 * elsewhere: the texts in the boxes are the state, read again at each step, and strLastCategory
 * alone remembers which category the unit lists belong to. Shown names pass through DataName on
 * their way to the converter and through ShownName on their way back. Complaints to the user go
 * through Refuse, except for an unexpected conversion failure, which UpdateResult reports itself.
 */
#include "ui/main/conversion_panel.h"

#include <functional>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <fwl/unit_converter.h>

#include "app/preferences.h"
#include "ui/main/control_functions.h"
#include "ui/main/rule_words.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/control_events.h"
#include "ui/platform/conversion_failure.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/platform/name_catalog.h"
#include "ui/platform/placed_controls.h"
#include "ui/platform/read_only_box.h"
#include "ui/platform/sorted_combo_box.h"
#include "ui/platform/twips.h"

namespace brisko::ui {
namespace {

// The messages are only marked for translation here and are translated when shown. The context
// "ConversionPanel" must match the one given to translate(), or the lookup finds nothing.
const char* const kCategoryMessage =
    QT_TRANSLATE_NOOP("ConversionPanel", "You must select a category from the list.");
const char* const kUnitMessage =
    QT_TRANSLATE_NOOP("ConversionPanel", "You must select a unit from the list.");
const char* const kValueMessage =
    QT_TRANSLATE_NOOP("ConversionPanel", "You must enter an numeric value.\r"
                                         "Fractions should be entered as their decimal equivalent.");

// Runs the handler when Enter goes down in the widget.
void OnEnterKey(QWidget* widget, std::function<void()> handler) {
    OnKeyDown(widget, [handler = std::move(handler)](int key, Qt::KeyboardModifiers) {
        // Qt tells the main Enter key (Key_Return) from the one on the keypad (Key_Enter), so both
        // are tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            handler();
    });
}

} // namespace

// The panel is a QObject child of fraData and is deleted with it. It keeps references to the
// preferences and the converter, so both must outlive it. ConnectEvents uses the control pointers
// that CreateControls sets and must run second.
ConversionPanel::ConversionPanel(QWidget* fraData, Preferences& preferences,
                                 const fwl::UnitConverter& converter)
    : QObject(fraData)
    , m_fraData(fraData)
    , m_preferences(preferences)
    , m_converter(converter) {
    CreateControls(fraData);
    ConnectEvents();
}

// Positions are left, top, width and height in twips, relative to the parent frame. The boxes
// share a right edge at 3915: 1320 + 2595 for the combo boxes, 240 + 3675 for txtFactor and 2940 +
// 975 for the button. A change to one width needs the others checked.
void ConversionPanel::CreateControls(QWidget* fraData) {
    fraUnits = PlaceFrame(fraData, "fraUnits", QCoreApplication::translate("ConversionPanel", "Units"),
                          TwipsRect(60, 60, 4155, 1815));
    lblCategory =
        PlaceLabel(fraUnits, "lblCategory", QCoreApplication::translate("ConversionPanel", "Category:"),
                   TwipsRect(240, 300, 795, 255));
    cboCategory = Place<SortedComboBox>(fraUnits, "cboCategory", TwipsRect(1320, 240, 2595, 315),
                                        QCoreApplication::translate("ConversionPanel", "Category"));
    lblUnitFrom =
        PlaceLabel(fraUnits, "lblUnitFrom", QCoreApplication::translate("ConversionPanel", "Convert From:"),
                   TwipsRect(240, 660, 1095, 255));
    cboUnitFrom = Place<SortedComboBox>(fraUnits, "cboUnitFrom", TwipsRect(1320, 600, 2595, 315),
                                        QCoreApplication::translate("ConversionPanel", "Convert from unit"));
    lblUnitTo = PlaceLabel(fraUnits, "lblUnitTo", QCoreApplication::translate("ConversionPanel", "To:"),
                           TwipsRect(240, 1020, 1035, 255));
    cboUnitTo = Place<SortedComboBox>(fraUnits, "cboUnitTo", TwipsRect(1320, 960, 2595, 315),
                                      QCoreApplication::translate("ConversionPanel", "Convert to unit"));
    txtFactor = Place<QLineEdit>(fraUnits, "txtFactor", TwipsRect(240, 1320, 3675, 315),
                                 QCoreApplication::translate("ConversionPanel", "Conversion rule"));
    MakeReadOnly(txtFactor);

    fraParameters =
        PlaceFrame(fraData, "fraParameters", QCoreApplication::translate("ConversionPanel", "Convert Value"),
                   TwipsRect(60, 1980, 4155, 1095));
    lblValue = PlaceLabel(fraParameters, "lblValue", QCoreApplication::translate("ConversionPanel", "Value:"),
                          TwipsRect(240, 300, 675, 255));
    txtValue = Place<QLineEdit>(fraParameters, "txtValue", TwipsRect(1320, 240, 1395, 315),
                                QCoreApplication::translate("ConversionPanel", "Value"));
    lblResult =
        PlaceLabel(fraParameters, "lblResult", QCoreApplication::translate("ConversionPanel", "Result:"),
                   TwipsRect(240, 660, 735, 255));
    txtResult = Place<QLineEdit>(fraParameters, "txtResult", TwipsRect(1320, 600, 1395, 315),
                                 QCoreApplication::translate("ConversionPanel", "Result"));
    MakeReadOnly(txtResult);
    cmdAddToList = Place<QToolButton>(fraParameters, "cmdAddToList", TwipsRect(2940, 240, 975, 675),
                                      QCoreApplication::translate("ConversionPanel", "Add to List"));
    cmdAddToList->setText(QCoreApplication::translate("ConversionPanel", "Add to List"));
    cmdAddToList->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A tool button takes the focus by Tab alone by default. With StrongFocus a click takes it
    // too, so txtValue loses the focus and CheckValue brings the result up to date before the
    // click is handled.
    cmdAddToList->setFocusPolicy(Qt::StrongFocus);

    lblCategory->setBuddy(cboCategory);
    lblUnitFrom->setBuddy(cboUnitFrom);
    lblUnitTo->setBuddy(cboUnitTo);
    lblValue->setBuddy(txtValue);
    lblResult->setBuddy(txtResult);

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back. The read-only boxes are left out of it.
    QWidget::setTabOrder(cboCategory, cboUnitFrom);
    QWidget::setTabOrder(cboUnitFrom, cboUnitTo);
    QWidget::setTabOrder(cboUnitTo, txtValue);
    QWidget::setTabOrder(txtValue, cmdAddToList);
}

void ConversionPanel::ConnectEvents() {
    for (SortedComboBox* box : {cboCategory, cboUnitFrom, cboUnitTo}) {
        // Typing in a box refreshes only the button. Units, rule and result wait for a pick, Enter
        // or the loss of focus, so half-typed names are not looked up.
        connect(box, &QComboBox::editTextChanged, this, &ConversionPanel::UpdateButtons);
        OnKeyPress(box, [box](int& keyAscii) { AutoCompleteCombo(box, keyAscii, true); });
    }

    // FillUnits comes first because it may empty the unit boxes, and UpdateButtons must judge the
    // texts as they are afterwards.
    connect(cboCategory, &SortedComboBox::EntryPicked, this, [this] {
        FillUnits();
        UpdateButtons();
    });
    OnEnterKey(cboCategory, [this] { FillUnits(); });
    OnFocusLost(cboCategory, [this] { FillUnits(); });

    // The two unit boxes behave alike: a pick or Enter recomputes the rule and
    // the result; leaving checks the unit first.
    for (SortedComboBox* box : {cboUnitFrom, cboUnitTo}) {
        connect(box, &SortedComboBox::EntryPicked, this, [this] {
            UpdateButtons();
            UpdateFactor();
            UpdateResult();
        });
        OnEnterKey(box, [this] {
            UpdateFactor();
            UpdateResult();
        });
        // The box pointer is captured by value, since the loop variable is gone when the handler
        // runs. A refused unit does not stop the two updates: UpdateResult then finds the
        // selection invalid and leaves the result empty.
        OnFocusLost(box, [this, box] {
            ValidateUnit(box);
            UpdateFactor();
            UpdateResult();
        });
    }

    connect(txtValue, &QLineEdit::textChanged, this, &ConversionPanel::UpdateButtons);
    // Enter goes straight to UpdateResult, which leaves the result empty for text that is no
    // number. The message about it comes from CheckValue, when the box is left.
    OnEnterKey(txtValue, [this] { UpdateResult(); });
    OnFocusLost(txtValue, [this] { CheckValue(); });
}

// Empties the texts but not the lists. strLastCategory can therefore stay as it is: it still names
// the category whose units are listed.
void ConversionPanel::ClearFields() {
    for (SortedComboBox* box : {cboCategory, cboUnitFrom, cboUnitTo})
        box->SetText(QString());
    for (QLineEdit* box : {txtFactor, txtValue, txtResult})
        box->setText(QString());
    // Setting a text that is already empty signals nothing.
    UpdateButtons();
}

void ConversionPanel::FillCategories() {
    cboCategory->ClearList();
    for (const auto& set : m_converter)
        cboCategory->AddItem(ShownName(set->Category()));
}

// Brings the unit boxes in line with the category text, with three outcomes. An empty or unknown
// category empties them and returns false, a new category refills them, and an unchanged one
// leaves them alone. An empty category is not complained about.
bool ConversionPanel::FillUnits() {
    const QString category = cboCategory->Text();
    const bool known = !category.isEmpty() && m_converter.Exists(DataName(category));
    if (!known) {
        for (SortedComboBox* box : {cboUnitFrom, cboUnitTo}) {
            box->ClearList();
            box->SetText(QString());
        }
        // The refused text is remembered too. Going from "Length" to "Lengthx" and back, the third
        // call sees a change and refills the lists the second one emptied. Without this line they
        // would stay empty.
        strLastCategory = category;
        if (!category.isEmpty())
            Refuse(cboCategory, QCoreApplication::translate("ConversionPanel", kCategoryMessage));
        return false;
    }
    // This runs whenever the category box loses the focus, so without the comparison merely
    // tabbing through it would wipe the chosen units.
    if (category != strLastCategory) {
        for (SortedComboBox* box : {cboUnitFrom, cboUnitTo}) {
            box->ClearList();
            box->SetText(QString());
        }
        txtFactor->setText(QString());
        txtResult->setText(QString());
        const QString units = FromLocal8Bit(m_converter.SupportedUnits(DataName(category)));
        // Splitting an empty string still gives one empty piece, which would become a blank entry
        // in both lists.
        if (!units.isEmpty()) {
            for (const QString& unit : units.split(QLatin1Char(';'))) {
                cboUnitFrom->AddItem(ShownName(unit));
                cboUnitTo->AddItem(ShownName(unit));
            }
        }
    }
    strLastCategory = category;
    return true;
}

void ConversionPanel::ValidateUnitFrom() { ValidateUnit(cboUnitFrom); }
void ConversionPanel::ValidateUnitTo() { ValidateUnit(cboUnitTo); }

// Complains about a unit the category lacks but leaves the text as typed. It stays silent for an
// empty unit, and for an unknown category, which is FillUnits' to refuse.
void ConversionPanel::ValidateUnit(SortedComboBox* box) {
    const QString unit = box->Text();
    if (unit.isEmpty() || !m_converter.Exists(DataName(cboCategory->Text())))
        return;
    if (!UnitSupported(unit))
        Refuse(box, QCoreApplication::translate("ConversionPanel", kUnitMessage));
}

// A std::exception thrown during the lookup counts as "not supported", so callers need no handler
// of their own.
bool ConversionPanel::UnitSupported(const QString& unit) const {
    try {
        return m_converter.Item(DataName(cboCategory->Text()))->IsUnitSupported(DataName(unit));
    } catch (const std::exception&) {
        return false;
    }
}

// Checks the category and both units without showing a message. The value is not part of it;
// UpdateResult parses that separately.
bool ConversionPanel::IsSelectionValid() const {
    const QString category = cboCategory->Text();
    if (category.isEmpty() || !m_converter.Exists(DataName(category)))
        return false;
    if (cboUnitFrom->Text().isEmpty())
        return false;
    return UnitSupported(cboUnitFrom->Text()) && UnitSupported(cboUnitTo->Text());
}

void ConversionPanel::UpdateResult() {
    // Emptied first, so that each early return below leaves an empty box instead of the result of
    // an earlier input.
    txtResult->setText(QString());
    if (!IsSelectionValid())
        return;
    const std::optional<double> value = fwl::ParseNumericText(ToLocal8Bit(txtValue->text()));
    if (!value)
        return;
    try {
        const double result =
            m_converter.ConvertValue(*value, DataName(cboUnitFrom->Text()), DataName(cboUnitTo->Text()),
                                     DataName(cboCategory->Text()));
        txtResult->setText(FromLocal8Bit(
            fwl::UnitConverter::FormatValue(result, m_preferences.DecPlacesResult(),
                                            m_preferences.UseSciBig(), m_preferences.UseSciSmall())));
    } catch (...) {
        // No stored chain links the two units, or the result is beyond a
        // double: there is no result to show, and the empty box says so.
        // Anything else is no fault of the units and is told as it is.
        const ConversionFailure failure = KindOfConversionFailure(std::current_exception());
        if (failure == ConversionFailure::NoChain || failure == ConversionFailure::TooLarge)
            return;
        // The four texts go into one arg() call, which fills the places in a single pass. With
        // chained calls, a "%4" inside a unit's name would be taken for a place to fill.
        ShowMessage(txtResult->window(),
                    QCoreApplication::translate("ConversionPanel", "Unable to convert %1 from %2 to %3: %4")
                        .arg(txtValue->text(), cboUnitFrom->Text(), cboUnitTo->Text(),
                             ConversionFailureReason(failure)),
                    MessageIcon::Warning, MessageButtons::Ok);
    }
}

void ConversionPanel::UpdateFactor() {
    txtFactor->setText(RuleInWords(m_converter, DataName(cboUnitFrom->Text()), DataName(cboUnitTo->Text()),
                                   DataName(cboCategory->Text()),
                                   {m_preferences.DecPlacesFactor(), m_preferences.DecPlacesOffset(),
                                    m_preferences.UseSciBig(), m_preferences.UseSciSmall()}));
    // setText leaves the cursor at the end, which would show the tail of a rule longer than the
    // box. Position 0 shows its beginning.
    txtFactor->setCursorPosition(0);
}

// Looks at whether the four inputs are filled in, not at whether they are valid: a value of "abc"
// enables the button as well.
void ConversionPanel::UpdateButtons() {
    const bool unitsChosen =
        !cboUnitTo->Text().isEmpty() && !cboUnitFrom->Text().isEmpty() && !cboCategory->Text().isEmpty();
    cmdAddToList->setEnabled(unitsChosen && !txtValue->text().isEmpty());
}

// An empty value is accepted without a message, and UpdateResult then empties the result.
void ConversionPanel::CheckValue() {
    const QString value = txtValue->text();
    if (!value.isEmpty() && !fwl::IsNumericText(ToLocal8Bit(value))) {
        Refuse(txtValue, QCoreApplication::translate("ConversionPanel", kValueMessage));
        return;
    }
    UpdateResult();
}

bool ConversionPanel::MayTalk() const { return m_fraData->window()->isVisible(); }

// While the window is not visible, neither the message nor the move of the focus happens. The
// caller's own outcome, such as FillUnits returning false, is the same either way.
void ConversionPanel::Refuse(QWidget* control, const QString& message) {
    if (!MayTalk())
        return;
    ShowMessage(m_fraData->window(), message, MessageIcon::Information, MessageButtons::Ok);
    ReturnFocus(control);
}

} // namespace brisko::ui
