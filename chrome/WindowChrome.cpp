#include "WindowChrome.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "Scaling.h"

namespace chrome {

int SeparatorY(double fDPI) {
    return platform::RoundHalfEven(33 * fDPI);
}

void FormPaint(QWidget &form, double fDPI) {
    QPainter p(&form);  // the widget is double-buffered by Qt: one copy to the screen
    const int w = form.width();
    const int h = form.height();
    p.fillRect(0, 0, w, h, COLOR_BK);
    p.setPen(QPen(COLOR_BORDER, 1));
    p.drawRect(0, 0, w - 1, h - 1);
    const int y = SeparatorY(fDPI);
    if (w > 2) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(1, y, w - 2, y);
    }
}

void StartWindowDrag(QWidget &form) {
    if (QWindow *window = form.window()->windowHandle()) {
        window->startSystemMove();
    }
}

}  // namespace chrome
