#pragma once

// Per-widget helper objects: a QObject child of the widget that holds what
// the platform layer keeps for that widget (its event handlers, its drag
// state). Helper classes carry no meta-object of their own, so a helper is
// found by its object name, T::kName, and then by its C++ type.

#include <QObject>
#include <QString>
#include <QWidget>

namespace brisko::ui {

// The helper of type T that the widget owns, or nullptr.
template <typename T> T* WidgetHelper(QWidget* widget) {
    const QString name = QLatin1String(T::kName);
    for (QObject* child : widget->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly)) {
        if (auto* helper = dynamic_cast<T*>(child))
            return helper;
    }
    return nullptr;
}

} // namespace brisko::ui
