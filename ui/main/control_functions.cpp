#include "ui/main/control_functions.h"

#include "ui/platform/control_events.h"
#include "ui/platform/sorted_combo_box.h"

namespace brisko::ui {

TypeAheadStep TypeAhead(const QString& text, int selStart, const QStringList& list, int keyAscii,
                        bool limitToList) {
    TypeAheadStep step;
    step.keyAscii = keyAscii;

    QString search;
    if (keyAscii == kKeyBackspace) {
        if (selStart <= 1) {
            step.clearText = true;
            return step;
        }
        search = text.left(selStart - 1);
    } else {
        const char32_t character = static_cast<char32_t>(keyAscii);
        search = text.left(selStart) + QString::fromUcs4(&character, 1);
    }

    const QString wanted = search.toLower();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].left(wanted.size()).toLower() == wanted) {
            step.keyAscii = 0;
            step.listIndex = i;
            step.selStart = static_cast<int>(search.size());
            step.selLength = static_cast<int>(list[i].size()) - step.selStart;
            break;
        }
    }
    if (limitToList)
        step.keyAscii = 0;
    return step;
}

void AutoCompleteCombo(SortedComboBox* cboTarget, int& KeyAscii, bool blnLimitToList) {
    QStringList list;
    list.reserve(cboTarget->ListCount());
    for (int i = 0; i < cboTarget->ListCount(); ++i)
        list.append(cboTarget->List(i));

    const TypeAheadStep step =
        TypeAhead(cboTarget->Text(), cboTarget->SelStart(), list, KeyAscii, blnLimitToList);
    if (step.clearText) {
        cboTarget->SetText(QString());
        return;
    }
    if (step.listIndex) {
        cboTarget->SetListIndex(*step.listIndex);
        cboTarget->setFocus();
        cboTarget->SetSelection(step.selStart, static_cast<int>(cboTarget->Text().size()) - step.selStart);
    }
    KeyAscii = step.keyAscii;
}

} // namespace brisko::ui
