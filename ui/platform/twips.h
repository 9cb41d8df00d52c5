#pragma once

// Twips, the unit of every position and size the program stores: 1440 to the
// inch. Converted to device-independent pixels with the screen's logical DPI
// (15 twips a pixel at 96 DPI); Qt scales those pixels for high-DPI screens.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace brisko::ui {

// Twips per pixel on the primary screen; 15 without a screen.
double TwipsPerPixelX();
double TwipsPerPixelY();

// Tests pin the ratio instead of depending on the screen; 0 undoes that.
void SetTwipsPerPixelForTesting(double twipsPerPixel);

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A rectangle given as left, top, width, height in twips.
QRect TwipsRect(double left, double top, double width, double height);
QSize TwipsSize(double width, double height);

} // namespace brisko::ui
