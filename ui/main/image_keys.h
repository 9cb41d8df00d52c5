#pragma once

// The keys of the main window's image list, ImageList1: the one table for
// every place that names a picture. Each key is also the name of its picture
// under :/brisko/toolbar/. A toolbar button carries the key of its picture,
// and the window picks the button's command by that key; "Preview" is the
// picture of the Print Preview entry, and "DragItem" and "NoDrop" show a row
// dragged over the list and off it.

#include <QLatin1String>

#include <array>

namespace brisko::ui {

namespace image_key {
inline constexpr QLatin1String kNew("New");
inline constexpr QLatin1String kOpen("Open");
inline constexpr QLatin1String kSave("Save");
inline constexpr QLatin1String kPrint("Print");
inline constexpr QLatin1String kPreview("Preview");
inline constexpr QLatin1String kNoDrop("NoDrop");
inline constexpr QLatin1String kDragItem("DragItem");
} // namespace image_key

// Every key, in the image list's order.
inline constexpr std::array kImageKeys = {image_key::kNew,     image_key::kOpen,    image_key::kSave,
                                          image_key::kPrint,   image_key::kPreview, image_key::kNoDrop,
                                          image_key::kDragItem};

} // namespace brisko::ui
