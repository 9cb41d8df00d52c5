#pragma once

// The pictures of the windows live in brisko.qrc under :/brisko/ (window
// icon, toolbar images with @2x twins, button pictures, the splash logo).
// BriskoUi is a static library, so the linker keeps the compiled resources
// only when something calls InitResources(); every window that shows a
// picture calls it before loading one.

namespace brisko::ui {

// Registers :/brisko/; cheap and safe to call any number of times.
void InitResources();

} // namespace brisko::ui
