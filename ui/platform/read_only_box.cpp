#include "ui/platform/read_only_box.h"

#include <QLineEdit>
#include <QPalette>

namespace brisko::ui {

void MakeReadOnly(QLineEdit* box) {
    box->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    box->setFocusPolicy(Qt::ClickFocus);
}

} // namespace brisko::ui
