#include "Shape.h"

#include <QPainter>

namespace controls {

void TShape::SetColors(const QColor &fill, const QColor &outline) {
    m_fill = fill;
    m_outline = outline;
    update();
}

void TShape::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    p.setPen(m_outline);
    p.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace controls
