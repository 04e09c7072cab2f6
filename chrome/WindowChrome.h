#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>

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

// Moves a window with the pointer while any mouse button is held on the window itself or on one
// of the widgets it watches (the title, a background image), as dragging a caption would. The
// window manager moves it where it can; where none does (no window manager, or one without the
// move request), the window follows the pointer itself.
class WindowDragger : public QObject {
public:
    explicit WindowDragger(QWidget &form);
    void Watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_form;
    QList<QWidget *> m_watched;
    bool m_bDragging = false;
    QPoint m_offset;  // pointer position minus window position, while dragging by hand
};

}  // namespace chrome
