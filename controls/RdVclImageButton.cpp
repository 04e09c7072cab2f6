/*
 * An image control that builds its shown picture from state pictures, a small picture and a
 * caption, and fades to it. ReDrawAll stops the worker, copies the normal picture into the shown
 * picture and builds the target for the state. It then blends from the normal picture to the
 * target at once, through the worker thread, or in a loop on the interface thread. m_pixelMutex
 * guards the shown pixels whenever a blend writes them or a copy is read. Resizes and moves may
 * stretch the state pictures to the new width.
 */
#include "RdVclImageButton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <stdexcept>

#include "PngOps.h"
#include "RdAnimationThread.h"
#include "RdImageButton.h"

namespace controls {

TRdVclImageButton::TRdVclImageButton(QWidget *parent) : TImage(parent) {
    m_CaptionFont.bold = true;
    m_CaptionDisableFont.bold = true;
    m_CaptionDisableFont.color = QColor(0x80, 0x80, 0x80);  // clGray
    setFocusPolicy(Qt::NoFocus);
    SetControlCursor(Cursor::crHandPoint);
    SetAutoSize(true);
    m_PicNormal->OnChange = [this] { PicNormalChanged(); };
}

TRdVclImageButton::~TRdVclImageButton() {
    // The worker ends before anything it reads or writes is released.
    if (m_bThreadCreated) {
        AThread->StopHandshake();
        // The end request follows the acknowledged stop; reset frees the worker only once its
        // thread has joined.
        AThread->EndAndWait();
        AThread.reset();
    }
}

void TRdVclImageButton::StopWorker() {
    if (m_bThreadCreated) {
        AThread->StopHandshake();
    }
}

void TRdVclImageButton::AnimationThreadStart() {
    if (m_bThreadCreated) {
        return;
    }
    // Created at most once; the worker keeps a reference to this control and blends into its shown
    // picture.
    AThread = std::make_unique<TRdAnimationThread>(*this);
    AThread->Start();
    m_bThreadCreated = true;
}

void TRdVclImageButton::SetShownPicture(const Picture &p) {
    // Once the worker has acknowledged the stop it touches nothing; no lock is needed (and the
    // picture's change notification may resize the control, which must not run under it).
    StopWorker();
    m_Picture->Assign(p);
}

PngImage TRdVclImageButton::ShownPixels() const {
    // A copy taken under the lock, because the worker may be blending into the shown pixels.
    std::lock_guard lock(m_pixelMutex);
    const PngImage *g = m_Picture->Graphic();
    return g ? *g : PngImage();
}

void TRdVclImageButton::SetPicNormal(const Picture &p) {
    m_PicNormal->Assign(p);
    // The normal picture is stored first, then shown as it is once the worker has stopped.
    SetShownPicture(p);
    Redraw();
}

void TRdVclImageButton::SetPicDisabled(const Picture &p) {
    m_PicDisabled->Assign(p);
    Redraw();
}

void TRdVclImageButton::SetPicSmallNormal(const Picture &p) {
    // Only the normal small picture changes; the other three keep their own (possibly empty).
    m_PicSmallNormal->Assign(p);
    Redraw();
}

void TRdVclImageButton::SetPicSmallDisabled(const Picture &p) {
    m_PicSmallDisabled->Assign(p);
    Redraw();
}

void TRdVclImageButton::SetEnabled(bool b) {
    m_bEnable = b;
    Redraw();
}

void TRdVclImageButton::SetCaption(const QString &s) {
    m_sCaption = s;
    Redraw();
}

void TRdVclImageButton::SetFont(const SkinFont &f) {
    m_CaptionFont = f;
    Redraw();
}

void TRdVclImageButton::SetFontDisable(const SkinFont &f) {
    m_CaptionDisableFont = f;
    Redraw();
}

void TRdVclImageButton::SetCaptionLeft(int n) {
    m_nCaptionLeft = n;
    m_nCaptionDisableLeft = n;
    Redraw();
}

void TRdVclImageButton::SetCaptionTop(int n) {
    m_nCaptionTop = n;
    m_nCaptionDisableTop = n;
    Redraw();
}

void TRdVclImageButton::SetPicSmallPosLeft(int n) {
    m_nPicSmallLeft = n;
    Redraw();
}

void TRdVclImageButton::SetPicSmallPosTop(int n) {
    m_nPicSmallTop = n;
    Redraw();
}

void TRdVclImageButton::SetEnableAnimation(bool b) {
    m_bEnableAnimation = b;
    if (!b) {
        m_bAnimationActive = false;
    }
}

void TRdVclImageButton::SetCaptionAlign(TTextAlign a) {
    m_CaptionAlign = a;
    Redraw();
}

// A normal picture overrides AutoSize: the control takes its size and AutoSize is switched off. An
// empty picture only redraws.
void TRdVclImageButton::PicNormalChanged() {
    if (m_PicNormal->HasGraphic()) {
        SetAutoSize(false);
        resize(m_PicNormal->Width(), m_PicNormal->Height());
    }
    Redraw();
}

void TRdVclImageButton::ReDrawAll(int nPngStyle, const PngImage *pPngSmallTo, bool bMouseDown,
                                  bool bSpeedAdd) {
    // While redrawing is disabled nothing is touched, not even the worker.
    if (m_bRedrawDisabled) {
        return;
    }
    // The stop comes first so the shown picture can be reassigned below without the lock.
    StopWorker();
    if (!m_PicNormal->HasGraphic()) {
        m_Picture->Clear();
        return;
    }
    m_Picture->Assign(*m_PicNormal);

    PngImage target;
    const PngImage *small = nullptr;
    SkinFont tmpFont;
    if (m_bEnable) {
        target = *m_PicNormal->Graphic();
        // An empty state picture falls back to the normal one; pPngSmallTo, when given, replaces
        // the state's small picture.
        if (nPngStyle == 1 && m_PicMouseOn->HasGraphic()) {
            target = *m_PicMouseOn->Graphic();
        } else if (nPngStyle == 2 && m_PicMouseDown->HasGraphic()) {
            target = *m_PicMouseDown->Graphic();
        }
        small = pPngSmallTo ? pPngSmallTo : m_PicSmallNormal->Graphic();
        m_nTmpLeft = m_nCaptionLeft;
        m_nTmpTop = m_nCaptionTop;
        tmpFont = m_CaptionFont;
    } else {
        if (!m_PicDisabled->HasGraphic()) {
            return;  // the plain normal picture stays
        }
        target = *m_PicDisabled->Graphic();
        small = pPngSmallTo ? pPngSmallTo : m_PicSmallDisabled->Graphic();
        m_nTmpLeft = m_nCaptionDisableLeft;
        m_nTmpTop = m_nCaptionDisableTop;
        tmpFont = m_CaptionDisableFont;
    }

    // Mouse down shifts the small picture and a custom-positioned caption one pixel right and
    // down.
    const int shift = bMouseDown ? 1 : 0;
    if (small) {
        target.Draw(m_nPicSmallLeft + shift, m_nPicSmallTop + shift, *small);
    }
    m_nTmpLeft += shift;
    m_nTmpTop += shift;

    const QFont qfont = tmpFont.ToQFont();
    const QFontMetrics fm(qfont);
    const int lw = m_sCaption.isEmpty() ? 0 : fm.horizontalAdvance(m_sCaption);
    const int lh = m_sCaption.isEmpty() ? 0 : fm.height();
    const int W = width();
    const int H = height();
    int x = m_nTmpLeft;
    int y = m_nTmpTop;
    // For an aligned caption the position comes from AlignedCaptionPos plus the caption offsets,
    // replacing the shifted custom position.
    if (m_CaptionAlign != TTextAlign::taCustom) {
        const QPoint at = AlignedCaptionPos(m_CaptionAlign, W, H, lw, lh);
        m_nTmpLeft = at.x();
        m_nTmpTop = at.y();
        x = m_nTmpLeft + m_nCaptionLeft;
        y = m_nTmpTop + m_nCaptionTop;
    }
    target.TextOut(x, y, m_sCaption, qfont, tmpFont.color);

    // A disabled button gets its target at once, with no fade.
    if (!m_bEnable) {
        m_Picture->SetGraphic(std::move(target));
        return;
    }

    // The shown picture was just assigned from the normal picture, so every fade starts from the
    // plain normal picture, without small picture or caption.
    m_png = *m_Picture->Graphic();
    const int nHeight = m_PicNormal->Height();
    const int nWidth = m_PicNormal->Width();
    // Weight 255 makes BlendPng copy the target outright; repaint paints before returning.
    if (!m_bAnimationActive) {
        {
            std::lock_guard lock(m_pixelMutex);
            BlendPng(&m_png, &target, m_Picture->Graphic(), 255, nHeight, nWidth);
        }
        emit blendStep(255);
        repaint();
    } else if (m_bThreadCreated) {
        AThread->StartHandshake(m_png, target, m_Picture->Graphic(), m_nAnimationStart, m_nAnimationEnd,
                                m_nAnimationParam, nHeight, nWidth);
    } else {
        // Without a worker the fade runs here, painting each step before the next; bSpeedAdd
        // selects the fast sequence.
        for (const std::uint8_t weight :
             FadeWeights(m_nAnimationStart, m_nAnimationEnd, m_nAnimationParam, bSpeedAdd)) {
            {
                std::lock_guard lock(m_pixelMutex);
                BlendPng(&m_png, &target, m_Picture->Graphic(), weight, nHeight, nWidth);
            }
            emit blendStep(weight);
            repaint();
        }
    }
}

void TRdVclImageButton::WindowPosChanged() {
    if (!m_bNeedStretch) {
        return;
    }
    // A quarter of the normal picture's width is kept on each side and the middle repeats one
    // column; a 40-wide picture keeps 10 columns per side. Without a normal picture both edges are
    // 1.
    m_nLeft = 1;
    m_nRight = 1;
    if (m_PicNormal->HasGraphic()) {
        m_nLeft = m_PicNormal->Width() / 4;
        m_nRight = m_nLeft;
    }
    for (Picture *pic : {m_PicNormal.get(), m_PicMouseOn.get(), m_PicMouseDown.get(), m_PicDisabled.get()}) {
        if (!pic->HasGraphic()) {
            continue;
        }
        // Each state picture is stretched from itself into a copy and replaced only when the
        // stretch succeeds.
        PngImage scratch = *pic->Graphic();
        try {
            StretchPngImage(*pic->Graphic(), scratch, width(), m_nLeft, m_nRight);
        } catch (const std::invalid_argument &) {
            continue;  // a zero width has nothing to stretch to; an event handler must not throw
        }
        pic->SetGraphic(std::move(scratch));
    }
    Redraw();
}

void TRdVclImageButton::resizeEvent(QResizeEvent *) {
    WindowPosChanged();
}

// A move recomputes the stretch as well, since both events call WindowPosChanged.
void TRdVclImageButton::moveEvent(QMoveEvent *) {
    WindowPosChanged();
}

QImage TRdVclImageButton::ShownImage() const {
    // The paint copy is taken under the lock the blends hold, so a paint never sees a blend step
    // half done.
    std::lock_guard lock(m_pixelMutex);
    const PngImage *g = m_Picture->Graphic();
    return g ? g->ToImage() : QImage();
}

void TRdVclImageButton::enterEvent(QEnterEvent *) {
    if (!m_bEnable) {
        SetControlCursor(Cursor::crDefault);
        return;
    }
    // Animation is switched on only here, so enabling it takes effect at the next entry.
    if (m_bEnableAnimation) {
        m_bAnimationActive = true;
    }
    m_bClick = false;
    ReDrawAll(1, nullptr, false, false);
    emit mouseEnter();
}

void TRdVclImageButton::leaveEvent(QEvent *) {
    if (!m_bEnable) {
        return;
    }
    ReDrawAll(0, nullptr, false, false);
    emit mouseLeave();
}

void TRdVclImageButton::mousePressEvent(QMouseEvent *event) {
    if (!m_bEnable) {
        return;
    }
    ReDrawAll(2, nullptr, true, false);
    emit mouseDown(event->button());
}

void TRdVclImageButton::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_bEnable) {
        return;
    }
    // The clicked handler may delete the control, so the pointer is watched before the signal is
    // emitted.
    const QPointer<TRdVclImageButton> self(this);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        m_bClick = true;
        // A click first redraws the normal state with the fast sequence and the small normal
        // picture, then redraws it again below once clicked returns.
        ReDrawAll(0, SmallNormalGraphic(), false, true);
        emit clicked();
        if (!self) {
            return;  // the click handler destroyed the control
        }
    }
    if (m_bClick) {
        ReDrawAll(0, SmallNormalGraphic(), false, false);
        m_bClick = false;
    } else {
        // A release that was not a click returns to the mouse-on picture.
        ReDrawAll(1, nullptr, false, false);
    }
    emit mouseUp(event->button());
}

}  // namespace controls
