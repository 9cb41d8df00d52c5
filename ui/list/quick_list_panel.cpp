/*
 * Turns the texts of the Quick List's boxes into rows: a click takes all the texts at once, checks
 * them, generates the values and hands each converted pair of texts to the AddEntry callback. Rows
 * are handed over one by one, so those already added stay when a run ends early. Apart from that,
 * a box that loses the focus is checked by itself.
 */
#include "ui/list/quick_list_panel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include <fwl/unit_converter.h>

#include "app/preferences.h"
#include "ui/list/conversion_failure.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/control_events.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/platform/name_catalog.h"
#include "ui/platform/sorted_combo_box.h"

namespace brisko::ui {

// The frame is read from controls as the QObject parent before m_panel takes them over by move,
// since base classes are initialised first. The preferences and the converter are kept as
// references and must outlive this object.
QuickListPanel::QuickListPanel(QuickListControls controls, Preferences& preferences,
                               const fwl::UnitConverter& converter, AddEntry addEntry)
    : QObject(controls.fraQuickChart)
    , m_panel(std::move(controls))
    , m_preferences(preferences)
    , m_converter(converter)
    , m_addEntry(std::move(addEntry)) {
    connect(m_panel.cmdFillList, &QPushButton::clicked, this, &QuickListPanel::FillList);
    const std::pair<QLineEdit*, QuickListBox> boxes[] = {{m_panel.txtStartValue, QuickListBox::StartValue},
                                                         {m_panel.txtIncrement, QuickListBox::Increment},
                                                         {m_panel.txtEndValue, QuickListBox::EndValue},
                                                         {m_panel.txtCount, QuickListBox::Count}};
    for (const auto& [box, which] : boxes)
        OnFocusLost(box, [this, box, which] { CheckBox(box, which); });
}

// FillList uses the widget returned here without testing it, so a box that a refusal can name
// needs its own case.
QWidget* QuickListPanel::BoxOf(QuickListBox which) const {
    switch (which) {
    case QuickListBox::Category:
        return m_panel.cboCategory;
    case QuickListBox::UnitFrom:
        return m_panel.cboUnitFrom;
    case QuickListBox::UnitTo:
        return m_panel.cboUnitTo;
    case QuickListBox::StartValue:
        return m_panel.txtStartValue;
    case QuickListBox::Increment:
        return m_panel.txtIncrement;
    case QuickListBox::EndValue:
        return m_panel.txtEndValue;
    case QuickListBox::Count:
        return m_panel.txtCount;
    }
    return nullptr;
}

void QuickListPanel::CheckBox(QLineEdit* box, QuickListBox which) {
    if (const std::optional<QString> refusal = QuickListBoxRefusal(which, box->text())) {
        ShowMessage(box->window(), *refusal, MessageIcon::Information, MessageButtons::Ok);
        ReturnFocus(box);
        return;
    }
    // The count is rounded down in its box and the check ends there; the other three boxes go on
    // to refresh the panel's result.
    if (which == QuickListBox::Count) {
        if (const std::optional<QString> count = RoundedDownCount(box->text()))
            box->setText(*count);
        return;
    }
    m_panel.UpdateResult();
}

void QuickListPanel::FillList() {
    const QuickListInput input{.category = m_panel.cboCategory->Text(),
                               .unitFrom = m_panel.cboUnitFrom->Text(),
                               .unitTo = m_panel.cboUnitTo->Text(),
                               .startValue = m_panel.txtStartValue->text(),
                               .increment = m_panel.txtIncrement->text(),
                               .endValue = m_panel.txtEndValue->text(),
                               .count = m_panel.txtCount->text()};
    // A refusal ends the run before ReadQuickListParameters gets the texts, so the list stays as
    // it was.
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
        // The guard covers the conversion and the formatting of its result, not m_addEntry, whose
        // exceptions are therefore not reported as a failed conversion. The reason has to be
        // worked out inside the handler, where current_exception still holds what was thrown.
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
        // With five values and room for two rows, the third call returns false and the last two
        // values are not converted.
        if (!m_addEntry(valueText, resultText))
            return;
    }
}

// The four texts go in with one arg call, which fills the markers in a single pass, so a percent
// sign in a unit's name is not taken for a marker.
void QuickListPanel::ConversionFailed(const QString& valueText, const QuickListInput& input,
                                      const QString& reason) {
    // The rows before this value stay: each of them was converted.
    ShowMessage(m_panel.cmdFillList->window(),
                QCoreApplication::translate(
                    "QuickList", "Unable to convert %1 from %2 to %3: %4\rFill List stopped at this value.")
                    .arg(valueText, input.unitFrom, input.unitTo, reason),
                MessageIcon::Information, MessageButtons::Ok);
}

} // namespace brisko::ui
