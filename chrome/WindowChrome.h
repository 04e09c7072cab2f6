#pragma once

#include <QColor>

class QWidget;

namespace chrome {

// Frame colours of both borderless windows.
inline const QColor COLOR_BORDER(0x16, 0x1B, 0x22);
inline const QColor COLOR_BK(0x1C, 0x23, 0x2A);

// The row of the black line under the title band: Round(33 x fDPI), halves to even.
int SeparatorY(double fDPI);

// Paints the frame onto form: a one-pixel outline, the fill, and the title separator from
// x = 1 to Width - 2. Call from the form's paintEvent; children paint over it.
void FormPaint(QWidget &form, double fDPI);

// Starts moving the form's window with the pointer, as dragging a caption would
// (lblTitleMouseDown: any button, on the form or its title).
void StartWindowDrag(QWidget &form);

}  // namespace chrome
