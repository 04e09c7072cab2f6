/*
 * Paints the shared frame of the borderless windows and moves them with the pointer. FormPaint
 * fills and outlines the form and draws the title separator at the row SeparatorY scales by fDPI.
 * WindowDragger is parented to the form and filters mouse events on the form and the widgets it
 * watches. It hands the move to the window system and tracks the pointer itself only when that
 * request fails.
 */
#include "WindowChrome.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "Scaling.h"

namespace chrome {

int SeparatorY(double fDPI) {
    // For fDPI 1.5, 33 x 1.5 = 49.5, which rounds to 50, the even neighbour.
    return platform::RoundHalfEven(33 * fDPI);
}

void FormPaint(QWidget &form, double fDPI) {
    QPainter p(&form);  // the widget is double-buffered by Qt: one copy to the screen
    const int w = form.width();
    const int h = form.height();
    p.fillRect(0, 0, w, h, COLOR_BK);
    p.setPen(QPen(COLOR_BORDER, 1));
    // With a one-pixel pen the outline covers one pixel right and below its rectangle, hence w - 1
    // and h - 1.
    p.drawRect(0, 0, w - 1, h - 1);
    const int y = SeparatorY(fDPI);
    // At a width of 2 or less the line from 1 to w - 2 would be empty or backward.
    if (w > 2) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(1, y, w - 2, y);
    }
}

// As the form's child the dragger is deleted with the form, so m_form never outlives its object.
WindowDragger::WindowDragger(QWidget &form) : QObject(&form), m_form(form) {
    Watch(&form);
}

void WindowDragger::Watch(QWidget *widget) {
    m_watched.append(widget);
    widget->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *e = static_cast<QMouseEvent *>(event);
            // A press another control did not take reaches the form too; only the form's own
            // background and the watched widgets start a drag.
            if (watched == &m_form) {
                QWidget *child = m_form.childAt(e->position().toPoint());
                // A press that an unwatched child such as a button let pass is left alone.
                if (child && !m_watched.contains(child)) {
                    return false;
                }
            }
            QWindow *window = m_form.window()->windowHandle();
            // startSystemMove returns false where the platform cannot move the window; the manual
            // drag below takes over.
            if (window && window->startSystemMove()) {
                return true;
            }
            m_bDragging = true;
            // The offset keeps the grab point under the pointer. A press at global (500, 300) on a
            // window at (400, 250) stores (100, 50).
            m_offset = e->globalPosition().toPoint() - m_form.window()->pos();
            return true;
        }
        case QEvent::MouseMove:
            if (m_bDragging) {
                m_form.window()->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() -
                                      m_offset);
                // Consumed, so the watched widget does not also act on the drag.
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_bDragging) {
                m_bDragging = false;
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace chrome
