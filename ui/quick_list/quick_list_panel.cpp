#include "ui/quick_list/quick_list_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include <fwl/unit_converter.h>

#include "app/preferences.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/control_events.h"
#include "ui/platform/conversion_failure.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/platform/name_catalog.h"
#include "ui/platform/placed_controls.h"
#include "ui/platform/sorted_combo_box.h"
#include "ui/platform/twips.h"

namespace brisko::ui {

QuickListPanel::QuickListPanel(QWidget* fraData, QuickListSelection selection, Preferences& preferences,
                               const fwl::UnitConverter& converter, AddEntry addEntry)
    : m_selection(std::move(selection))
    , m_preferences(preferences)
    , m_converter(converter)
    , m_addEntry(std::move(addEntry)) {
    CreateControls(fraData);
    // Owned by its frame, after the controls whose handlers call into it.
    setParent(fraQuickChart);
    ConnectEvents();
}

void QuickListPanel::CreateControls(QWidget* fraData) {
    fraQuickChart =
        PlaceFrame(fraData, "fraQuickChart", QCoreApplication::translate("QuickList", "Quick List"),
                   TwipsRect(60, 3180, 4155, 1875));
    lblStartValue =
        PlaceLabel(fraQuickChart, "lblStartValue", QCoreApplication::translate("QuickList", "Start Value:"),
                   TwipsRect(240, 360, 975, 255));
    txtStartValue = Place<QLineEdit>(fraQuickChart, "txtStartValue", TwipsRect(1320, 300, 1395, 315),
                                     QCoreApplication::translate("QuickList", "Start value"));
    lblIncrement =
        PlaceLabel(fraQuickChart, "lblIncrement", QCoreApplication::translate("QuickList", "Increment:"),
                   TwipsRect(240, 720, 795, 255));
    txtIncrement = Place<QLineEdit>(fraQuickChart, "txtIncrement", TwipsRect(1320, 660, 1395, 315),
                                    QCoreApplication::translate("QuickList", "Increment"));
    lblEndValue =
        PlaceLabel(fraQuickChart, "lblEndValue", QCoreApplication::translate("QuickList", "End Value:"),
                   TwipsRect(240, 1080, 795, 255));
    txtEndValue = Place<QLineEdit>(fraQuickChart, "txtEndValue", TwipsRect(1320, 1020, 1395, 315),
                                   QCoreApplication::translate("QuickList", "End value"));
    lblCount = PlaceLabel(fraQuickChart, "lblCount", QCoreApplication::translate("QuickList", "Max Count:"),
                          TwipsRect(240, 1440, 1035, 255));
    txtCount = Place<QLineEdit>(fraQuickChart, "txtCount", TwipsRect(1320, 1380, 1395, 315),
                                QCoreApplication::translate("QuickList", "Maximum count"));
    cmdFillList = Place<QPushButton>(fraQuickChart, "cmdFillList", TwipsRect(2940, 300, 975, 675),
                                     QCoreApplication::translate("QuickList", "Fill List"));
    cmdFillList->setText(QCoreApplication::translate("QuickList", "Fill List"));
    cmdFillList->setToolTip(
        QCoreApplication::translate("QuickList", "Fills the list with a range of conversions"));

    lblStartValue->setBuddy(txtStartValue);
    lblIncrement->setBuddy(txtIncrement);
    lblEndValue->setBuddy(txtEndValue);
    lblCount->setBuddy(txtCount);

    QWidget::setTabOrder(txtStartValue, txtIncrement);
    QWidget::setTabOrder(txtIncrement, txtEndValue);
    QWidget::setTabOrder(txtEndValue, txtCount);
    QWidget::setTabOrder(txtCount, cmdFillList);
}

void QuickListPanel::ConnectEvents() {
    // The button follows the selection at the moments the panel's own
    // buttons do: the panel's handlers for these signals were connected
    // first, so a category picked has refilled the unit boxes by then.
    for (SortedComboBox* box : {m_selection.cboCategory, m_selection.cboUnitFrom, m_selection.cboUnitTo}) {
        connect(box, &QComboBox::editTextChanged, this, &QuickListPanel::UpdateFillButton);
        connect(box, &SortedComboBox::EntryPicked, this, &QuickListPanel::UpdateFillButton);
    }
    connect(txtStartValue, &QLineEdit::textChanged, this, &QuickListPanel::UpdateFillButton);
    connect(txtIncrement, &QLineEdit::textChanged, this, &QuickListPanel::UpdateFillButton);

    connect(cmdFillList, &QPushButton::clicked, this, &QuickListPanel::FillList);
    const std::pair<QLineEdit*, QuickListBox> boxes[] = {{txtStartValue, QuickListBox::StartValue},
                                                         {txtIncrement, QuickListBox::Increment},
                                                         {txtEndValue, QuickListBox::EndValue},
                                                         {txtCount, QuickListBox::Count}};
    for (const auto& [box, which] : boxes)
        OnFocusLost(box, [this, box, which] { CheckBox(box, which); });
}

void QuickListPanel::ClearFields() {
    for (QLineEdit* box : {txtStartValue, txtIncrement, txtEndValue, txtCount})
        box->setText(QString());
    // Setting a text that is already empty signals nothing.
    UpdateFillButton();
}

void QuickListPanel::UpdateFillButton() {
    cmdFillList->setEnabled(!txtIncrement->text().isEmpty() && !txtStartValue->text().isEmpty() &&
                            !m_selection.cboUnitTo->Text().isEmpty() &&
                            !m_selection.cboUnitFrom->Text().isEmpty() &&
                            !m_selection.cboCategory->Text().isEmpty());
}

QWidget* QuickListPanel::BoxOf(QuickListBox which) const {
    switch (which) {
    case QuickListBox::Category:
        return m_selection.cboCategory;
    case QuickListBox::UnitFrom:
        return m_selection.cboUnitFrom;
    case QuickListBox::UnitTo:
        return m_selection.cboUnitTo;
    case QuickListBox::StartValue:
        return txtStartValue;
    case QuickListBox::Increment:
        return txtIncrement;
    case QuickListBox::EndValue:
        return txtEndValue;
    case QuickListBox::Count:
        return txtCount;
    }
    return nullptr;
}

void QuickListPanel::CheckBox(QLineEdit* box, QuickListBox which) {
    if (const std::optional<QString> refusal = QuickListBoxRefusal(which, box->text())) {
        ShowMessage(box->window(), *refusal, MessageIcon::Information, MessageButtons::Ok);
        ReturnFocus(box);
        return;
    }
    if (which == QuickListBox::Count) {
        if (const std::optional<QString> count = RoundedDownCount(box->text()))
            box->setText(*count);
        return;
    }
    m_selection.UpdateResult();
}

void QuickListPanel::FillList() {
    const QuickListInput input{.category = m_selection.cboCategory->Text(),
                               .unitFrom = m_selection.cboUnitFrom->Text(),
                               .unitTo = m_selection.cboUnitTo->Text(),
                               .startValue = txtStartValue->text(),
                               .increment = txtIncrement->text(),
                               .endValue = txtEndValue->text(),
                               .count = txtCount->text()};
    if (const std::optional<QuickListRefusal> refusal = CheckQuickList(input)) {
        QWidget* box = BoxOf(refusal->focus);
        ShowMessage(box->window(), refusal->message, MessageIcon::Information, MessageButtons::Ok);
        box->setFocus(Qt::OtherFocusReason);
        return;
    }

    const std::string category = DataName(input.category);
    const std::string unitFrom = DataName(input.unitFrom);
    const std::string unitTo = DataName(input.unitTo);
    for (const double value : QuickListValues(ReadQuickListParameters(input))) {
        const QString valueText = FromLocal8Bit(fwl::UnitConverter::FormatValue(
            value, m_preferences.DecPlacesValue(), m_preferences.UseSciBig(), m_preferences.UseSciSmall()));
        QString resultText;
        try {
            const double result = m_converter.ConvertValue(value, unitFrom, unitTo, category);
            resultText = FromLocal8Bit(
                fwl::UnitConverter::FormatValue(result, m_preferences.DecPlacesResult(),
                                                m_preferences.UseSciBig(), m_preferences.UseSciSmall()));
        } catch (...) {
            ConversionFailed(valueText, input,
                             ConversionFailureReason(KindOfConversionFailure(std::current_exception())));
            return;
        }
        if (!m_addEntry(valueText, resultText))
            return;
    }
}

void QuickListPanel::ConversionFailed(const QString& valueText, const QuickListInput& input,
                                      const QString& reason) {
    // The rows before this value stay: each of them was converted.
    ShowMessage(cmdFillList->window(),
                QCoreApplication::translate(
                    "QuickList", "Unable to convert %1 from %2 to %3: %4\rFill List stopped at this value.")
                    .arg(valueText, input.unitFrom, input.unitTo, reason),
                MessageIcon::Information, MessageButtons::Ok);
}

} // namespace brisko::ui
