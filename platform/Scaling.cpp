/*
 * Converts design lengths to pixels and reports screen density. A positive override from
 * SetDpiOverride answers every density query, and a missing screen counts as 96 dpi.
 */
#include "Scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cfenv>
#include <cmath>

namespace platform {

namespace {
int g_nDpiOverride = 0;

int DpiOf(const QScreen *screen) {
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}
}  // namespace

int RoundHalfEven(double value) {
    // nearbyint rounds in the current mode, which is to-nearest-even unless changed.
    const int saved = std::fegetround();
    // Forcing to-nearest for this one call keeps ties going to even, whatever mode the caller set.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int>(r);
}

int ScaleDesign(int nLength, double fFactor) {
    // lround sends halves away from zero: 25 * 2.5 = 62.5 gives 63 here, where RoundHalfEven gives
    // 62.
    return static_cast<int>(std::lround(nLength * fFactor));
}

int MonitorDpi(const QWidget *widget) {
    if (g_nDpiOverride > 0) {
        return g_nDpiOverride;
    }
    return DpiOf(widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen());
}

int ScreenDpi() {
    return g_nDpiOverride > 0 ? g_nDpiOverride : DpiOf(QGuiApplication::primaryScreen());
}

void SetDpiOverride(int dpi) {
    g_nDpiOverride = dpi > 0 ? dpi : 0;
}

}  // namespace platform
