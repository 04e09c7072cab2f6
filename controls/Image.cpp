/*
 * An image control that paints a picture into its own rectangle. ImageDestRect sizes and places
 * the drawn rectangle from the picture's size and the stretch, proportional and centre flags.
 * TImage repaints whenever a flag or the picture changes, and in auto-size mode resizes itself to
 * the picture. ApplyCursor maps the control's cursor choice onto Qt cursors.
 */
#include "Image.h"

#include <QPainter>

namespace controls {

QRect ImageDestRect(int w, int h, int cw, int ch, bool bStretch, bool bProportional, bool bCenter) {
    // Proportional alone only shrinks a picture larger than the client; a smaller one keeps its
    // own size.
    if (bStretch || (bProportional && (w > cw || h > ch))) {
        if (bProportional && w > 0 && h > 0) {
            const double a = static_cast<double>(w) / h;
            // The longer side is fitted first. A 400 x 200 picture in a 100 x 100 client gives a =
            // 2, w = 100, h = 50.
            if (w > h) {
                w = cw;
                h = static_cast<int>(cw / a);
                // Fitting the width can still overflow the height. 400 x 200 into 300 x 100 gives
                // h = 150, then h = 100 and w = 200.
                if (h > ch) {
                    h = ch;
                    w = static_cast<int>(ch * a);
                }
            } else {
                h = ch;
                w = static_cast<int>(ch * a);
                if (w > cw) {
                    w = cw;
                    h = static_cast<int>(cw / a);
                }
            }
        } else {
            // A non-proportional stretch, or a picture with a zero side, fills the whole client.
            w = cw;
            h = ch;
        }
    }
    QRect r(0, 0, w, h);
    if (bCenter) {
        // Integer halves; a picture larger than the client gets a negative offset and is clipped
        // evenly on both sides.
        r.translate((cw - w) / 2, (ch - h) / 2);
    }
    return r;
}

void ApplyCursor(QWidget *widget, Cursor cursor) {
    switch (cursor) {
        case Cursor::crDefault:
            widget->unsetCursor();
            break;
        case Cursor::crArrow:
            widget->setCursor(Qt::ArrowCursor);
            break;
        case Cursor::crHandPoint:
            widget->setCursor(Qt::PointingHandCursor);
            break;
    }
}

TImage::TImage(QWidget *parent) : QWidget(parent) {
    // Every picture change runs PictureChanged, keeping the control's size and paint in step with
    // the picture.
    m_Picture->OnChange = [this] { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::PictureChanged() {
    // A picture with a zero side leaves the control's size alone rather than collapsing it.
    if (m_bAutoSize && m_Picture->Width() > 0 && m_Picture->Height() > 0) {
        resize(m_Picture->Width(), m_Picture->Height());
    }
    update();
}

void TImage::SetStretch(bool b) {
    m_bStretch = b;
    update();
}

void TImage::SetCenter(bool b) {
    m_bCenter = b;
    update();
}

void TImage::SetProportional(bool b) {
    m_bProportional = b;
    update();
}

void TImage::SetAutoSize(bool b) {
    m_bAutoSize = b;
    // Turning auto-size on resizes at once; turning it off keeps the current size.
    if (b && m_Picture->Width() > 0 && m_Picture->Height() > 0) {
        resize(m_Picture->Width(), m_Picture->Height());
    }
}

void TImage::SetControlCursor(Cursor c) {
    m_Cursor = c;
    ApplyCursor(this, c);
}

void TImage::paintEvent(QPaintEvent *) {
    const QImage image = ShownImage();
    // With no image nothing is painted and the parent's background shows through.
    if (image.isNull()) {
        return;
    }
    QPainter p(this);
    // Smooth filtering for the scaled cases.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(ImageDestRect(image.width(), image.height(), width(), height(), m_bStretch, m_bProportional,
                              m_bCenter),
                image);
}

}  // namespace controls
