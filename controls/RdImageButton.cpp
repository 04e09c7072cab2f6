/*
 * Paints a skinned button from state pictures and a caption, and turns mouse input into a status
 * of 0 (normal), 1 (mouse on) or 2 (mouse down) plus signals. Setters and mouse events store the
 * status through ReDrawAll, which schedules a repaint. paintEvent then picks the picture for that
 * status, falling back to the normal one, and draws the caption. FDrawing is raised while painting
 * so a change made meanwhile schedules no second repaint. PictureChanged keeps the size and the
 * opaque-paint flag in step with the normal picture.
 */
#include "RdImageButton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "Scaling.h"

namespace controls {

TRdImageButton::TRdImageButton(QWidget *parent) : QWidget(parent) {
    FCaptionDisableFont.color = QColor(0x80, 0x80, 0x80);  // clGray
    resize(105, 105);
    setFocusPolicy(Qt::NoFocus);
    ApplyCursor(this, FCursor);
    // Only these two pictures are hooked; the other six report no change to the button.
    FPicNormal->OnChange = [this] { PictureChanged(); };
    FSmallPicNormal->OnChange = [this] { PictureChanged(); };
}

TRdImageButton::~TRdImageButton() = default;

// The setters pass 0, so changing a property while the mouse is over the button shows the normal
// picture.
void TRdImageButton::ReDrawAll(int nMouseStatus) {
    FnMouseStatus = nMouseStatus;
    if (!FDrawing) {
        update();
    }
}

QRect TRdImageButton::DestRect() const {
    // The Center flag is kept but never offsets the picture: the button's pictures always start
    // at its top-left corner.
    return ImageDestRect(FPicNormal->Width(), FPicNormal->Height(), width(), height(), FStretch,
                         FProportional, false);
}

void TRdImageButton::PictureChanged() {
    // AutoSize follows only a picture with both sides positive; an empty picture leaves the size
    // as it is.
    if (FAutoSize && FPicNormal->Width() > 0 && FPicNormal->Height() > 0) {
        resize(FPicNormal->Width(), FPicNormal->Height());
    }
    if (FPicNormal->HasGraphic()) {
        FPicNormal->SetTransparent(FTransparent);
        const QRect d = DestRect();
        // Under WA_OpaquePaintEvent Qt does not clear the background, so the flag is set only when
        // an opaque, alpha-free picture fills the whole client. Example: an unstretched 100 x 50
        // picture in a 105 x 105 button ends at 99, 49, so the flag stays off.
        const bool covers = !FTransparent && d.left() <= 0 && d.top() <= 0 && d.right() + 1 >= width() &&
                            d.bottom() + 1 >= height() && !FPicNormal->Graphic()->HasAlpha();
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // No palette or loading-progress plumbing: Qt pictures are true colour and load at once.
    if (!FDrawing) {
        update();
    }
}

void TRdImageButton::SetPicDisabled(const Picture &p) {
    FPicDisabled->Assign(p);
    ReDrawAll(0);
}

void TRdImageButton::SetSmallPicNormal(const Picture &p) {
    FSmallPicNormal->Assign(p);
    ReDrawAll(0);
}

void TRdImageButton::SetSmallPicDisabled(const Picture &p) {
    FSmallPicDisabled->Assign(p);
    ReDrawAll(0);
}

void TRdImageButton::SetEnabled(bool b) {
    FbEnable = b;
    ReDrawAll(0);
}

void TRdImageButton::SetCaption(const QString &s) {
    FstrCaption = s;
    ReDrawAll(0);
}

void TRdImageButton::SetFont(const SkinFont &f) {
    FCaptionFont = f;
    ReDrawAll(0);
}

void TRdImageButton::SetFontDisable(const SkinFont &f) {
    FCaptionDisableFont = f;
    ReDrawAll(0);
}

void TRdImageButton::SetCaptionLeft(int n) {
    FnCaptionLeft = n;
    FnCaptionDisableLeft = n;
    ReDrawAll(0);
}

void TRdImageButton::SetCaptionTop(int n) {
    FnCaptionTop = n;
    FnCaptionDisableTop = n;
    ReDrawAll(0);
}

void TRdImageButton::SetCaptionAlign(TTextAlign a) {
    FCaptionAlign = a;
    ReDrawAll(0);
}

void TRdImageButton::SetSmallPicLeft(int n) {
    FnSmallPicLeft = n;
    ReDrawAll(0);
}

void TRdImageButton::SetStretch(bool b) {
    // Only a real change recomputes, since PictureChanged may resize the control.
    if (b != FStretch) {
        FStretch = b;
        PictureChanged();
    }
}

void TRdImageButton::SetProportional(bool b) {
    if (b != FProportional) {
        FProportional = b;
        PictureChanged();
    }
}

void TRdImageButton::SetTransparent(bool b) {
    if (b != FTransparent) {
        FTransparent = b;
        PictureChanged();
    }
}

void TRdImageButton::SetCenter(bool b) {
    if (b != FCenter) {
        FCenter = b;
        PictureChanged();
    }
}

void TRdImageButton::SetAutoSize(bool b) {
    FAutoSize = b;
    // Unlike PictureChanged, turning AutoSize on neither recomputes the opaque flag nor repaints.
    if (b && FPicNormal->Width() > 0 && FPicNormal->Height() > 0) {
        resize(FPicNormal->Width(), FPicNormal->Height());
    }
}

void TRdImageButton::SetControlCursor(Cursor c) {
    FCursor = c;
    ApplyCursor(this, c);
}

void TRdImageButton::paintEvent(QPaintEvent *) {
    const Picture *pic = FPicNormal.get();
    const Picture *small = FSmallPicNormal.get();
    // The large and small pictures switch together. When the mouse-on picture is empty, the normal
    // small picture is shown even if a mouse-on small picture exists.
    if (FbEnable && FnMouseStatus == 1 && FPicMouseOn->HasGraphic()) {
        pic = FPicMouseOn.get();
        small = FSmallPicMouseOn.get();
    } else if (FbEnable && FnMouseStatus == 2 && FPicMouseDown->HasGraphic()) {
        pic = FPicMouseDown.get();
        small = FSmallPicMouseDown.get();
    } else if (!FbEnable && FPicDisabled->HasGraphic()) {
        pic = FPicDisabled.get();
        small = FSmallPicDisabled.get();
    }
    const SkinFont &font = FbEnable ? FCaptionFont : FCaptionDisableFont;
    int x = FbEnable ? FnCaptionLeft : FnCaptionDisableLeft;
    int y = FbEnable ? FnCaptionTop : FnCaptionDisableTop;

    // The guard restores the earlier flag on every return below, including the early one for an
    // empty caption.
    const bool wasDrawing = FDrawing;
    FDrawing = true;
    struct Restore {
        bool &flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FDrawing, wasDrawing};

    QPainter p(this);
    const QRect dest = DestRect();
    if (pic->HasGraphic()) {
        p.drawImage(dest, pic->Image());
    }
    if (small->HasGraphic()) {
        // The small picture is centred vertically on the picture rectangle and placed
        // FnSmallPicLeft from its left edge; a 16-pixel icon on a 48-pixel rectangle at top 0 sits
        // at 16.
        const int top = dest.top() + (dest.height() - small->Height()) / 2;
        p.drawImage(QPoint(dest.left() + FnSmallPicLeft, top), small->Image());
    }
    // Glass painting has no Qt counterpart: a widget's pictures always blend by their alpha.

    if (FstrCaption.isEmpty()) {
        return;
    }
    int nHeight = font.height;
    const int dpi = platform::MonitorDpi(this);
    // Font heights are in 96-dpi units: at 144 dpi a height of 12 becomes 18, with ties rounding
    // to even.
    if (dpi != 96) {
        nHeight = platform::RoundHalfEven(dpi * static_cast<double>(font.height) / 96.0);
    }
    const QFont qfont = font.ToQFont(nHeight);
    p.setFont(qfont);
    p.setPen(font.color);
    const QFontMetrics fm(qfont);
    const int th = fm.height();
    const int tw = fm.horizontalAdvance(FstrCaption);
    const int W = width();
    const int H = height();
    const bool pressed = FnMouseStatus == 2;

    if (FCaptionAlign == TTextAlign::taCustom) {
        if (pressed) {
            ++x;
            ++y;
        }
        // drawText with a point places the baseline there, hence the ascent added to the top.
        p.drawText(QPoint(x, y + fm.ascent()), FstrCaption);
        return;
    }
    const QPoint at = AlignedCaptionPos(FCaptionAlign, W, H, tw, th);
    x = at.x();
    y = at.y();
    if (pressed) {
        ++x;
        ++y;
    }
    // Only a centred caption wider than the button wraps; other alignments draw one line, which
    // may run past the edge.
    if (W < tw && FCaptionAlign == TTextAlign::taCenter) {
        // Word-wrapped and centred across; a wrapped caption is not centred vertically, it
        // starts at the rectangle's top.
        const QRect r = pressed ? QRect(1, 2, W - 1, H - 2) : QRect(0, 1, W, H - 1);
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FstrCaption);
    } else {
        // The aligned position is offset by the enabled caption offsets in both states; the
        // setters keep the enabled and disabled offsets equal.
        p.drawText(QPoint(FnCaptionLeft + x, FnCaptionTop + y + fm.ascent()), FstrCaption);
    }
}

void TRdImageButton::enterEvent(QEnterEvent *) {
    if (!FbEnable) {
        // A disabled button shows the default cursor and emits no enter signal.
        SetControlCursor(Cursor::crDefault);
        return;
    }
    ReDrawAll(1);
    emit mouseEnter();
}

void TRdImageButton::leaveEvent(QEvent *) {
    if (!FbEnable) {
        return;
    }
    ReDrawAll(0);
    emit mouseLeave();
}

void TRdImageButton::mousePressEvent(QMouseEvent *event) {
    if (!FbEnable) {
        return;
    }
    // The status stays 2 after release; only an enter, a leave or a setter changes it.
    ReDrawAll(2);
    emit mouseDown(event->button());
}

void TRdImageButton::mouseReleaseEvent(QMouseEvent *event) {
    if (!FbEnable) {
        return;
    }
    // A click is a left button released inside; it comes before the release event.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    emit mouseUp(event->button());
}

}  // namespace controls
