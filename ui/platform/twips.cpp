#include "ui/platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace brisko::ui {
namespace {

double g_pinnedTwipsPerPixel = 0.0;

double TwipsPerPixel(bool horizontal) {
    if (g_pinnedTwipsPerPixel > 0.0)
        return g_pinnedTwipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 15.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0.0 ? 1440.0 / dpi : 15.0;
}

} // namespace

double TwipsPerPixelX() { return TwipsPerPixel(true); }
double TwipsPerPixelY() { return TwipsPerPixel(false); }

void SetTwipsPerPixelForTesting(double twipsPerPixel) { g_pinnedTwipsPerPixel = twipsPerPixel; }

int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

QRect TwipsRect(double left, double top, double width, double height) {
    return {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)};
}

QSize TwipsSize(double width, double height) { return {TwipsToPixelsX(width), TwipsToPixelsY(height)}; }

} // namespace brisko::ui
