#include "ui/resources/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the generated registration function where it is
// used, so it must be used outside any namespace.
static void RegisterBriskoResources() { Q_INIT_RESOURCE(brisko); }

namespace brisko::ui {

void InitResources() {
    static const bool blnRegistered = [] {
        RegisterBriskoResources();
        return true;
    }();
    (void)blnRegistered;
}

} // namespace brisko::ui
