#pragma once

class QWidget;

namespace platform {

// Round to the nearest integer, halves to the even neighbour (37.5 -> 38, 62.5 -> 62).
int RoundHalfEven(double value);

// A design length (pixels at 96 dpi) scaled by the factor when a window is created: rounded
// half away from zero, as form scaling does (the explicit steps use RoundHalfEven).
int ScaleDesign(int nLength, double fFactor);

// The pixels per inch of the monitor a widget is on (the primary screen when it has none).
// Tests and the benchmark fix the density with SetDpiOverride.
int MonitorDpi(const QWidget *widget);
int ScreenDpi();
void SetDpiOverride(int dpi);  // 0 removes the override

}  // namespace platform
