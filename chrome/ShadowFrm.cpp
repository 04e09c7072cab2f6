/*
 * Draws a borderless window's drop shadow as a separate translucent window. ShadowSlices and
 * ComposeShadow stretch a nine-slice image to the window's size, ConstantAlpha turns a percentage
 * into an opacity, and TfrmShadow holds the composed picture and paints it unblended. ShowShadow
 * creates the shadow once, 12 pixels larger than its form and 6 up and left of it, and shows it
 * only when TranslucentWindowsBlend finds a compositor. FollowShadow keeps it in place as the form
 * moves, and DestroyShadow deletes it and clears the caller's pointer.
 */
#include "ShadowFrm.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "AppGlobals.h"
#include "Paths.h"
#include "Scaling.h"

namespace chrome {

QList<Slice> ShadowSlices(int W, int H, int iw, int ih) {
    // Each edge takes the shorter of the window edge and the image edge from the source. For W =
    // 452 and iw = 100, Lh = 60 source pixels are stretched over 412.
    const int Lh = std::min(W - 40, iw - 40);
    const int Lv = std::min(H - 40, ih - 40);
    // The corners are copied 1:1 at 20 x 20; the edges are stretched along their length only.
    return {
        {{0, 0, 20, 20}, {0, 0, 20, 20}},
        {{0, H - 20, 20, 20}, {0, ih - 20, 20, 20}},
        {{W - 20, 0, 20, 20}, {iw - 20, 0, 20, 20}},
        {{W - 20, H - 20, 20, 20}, {iw - 20, ih - 20, 20, 20}},
        {{20, 0, W - 40, 20}, {20, 0, Lh, 20}},
        {{20, H - 20, W - 40, 20}, {20, ih - 20, Lh, 20}},
        {{0, 20, 20, H - 40}, {0, 20, 20, Lv}},
        {{W - 20, 20, 20, H - 40}, {iw - 20, 20, 20, Lv}},
    };
}

QImage ComposeShadow(int W, int H, const QImage &image) {
    // Negative sizes are clamped to 0; a zero-sized result is a null image and is returned empty
    // below.
    QImage out(std::max(W, 0), std::max(H, 0), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Below 40 pixels the two 20-pixel corners would overlap and Lh or Lv would go negative.
    if (image.isNull() || image.width() < 40 || image.height() < 40 || out.isNull()) {
        return out;
    }
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Slice &s : ShadowSlices(W, H, image.width(), image.height())) {
        // Skips slices left empty or negative, such as every edge when W is below 40.
        if (s.dest.width() > 0 && s.dest.height() > 0 && s.source.width() > 0 && s.source.height() > 0) {
            p.drawImage(s.dest, image, s.source);
        }
    }
    return out;
}

int ConstantAlpha(int nTran) {
    if (nTran < 0 || nTran > 100) {
        nTran = 100;
    }
    // 100 gives 255 and 0 gives 0; -5 counts as 100 and also gives 255.
    return platform::RoundHalfEven(nTran * 2.55);
}

bool TranslucentWindowsBlend() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return true;  // Wayland always composites; offscreen has no screen to get wrong
    }
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *conn = x11 ? x11->connection() : nullptr;
    if (!conn) {
        return false;
    }
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const QByteArray name = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        conn, xcb_intern_atom(conn, 1, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    if (!atom) {
        return false;
    }
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atom->atom), nullptr);
    const bool running = owner && owner->owner != XCB_NONE;
    // XCB replies are malloc'd and must be released with free; free of a null pointer does
    // nothing.
    free(owner);
    free(atom);
    return running;
}

// A tool window with no frame, no focus and no input, so clicks pass through to whatever lies
// below.
TfrmShadow::TfrmShadow(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                         Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      m_pOwner(owner) {
    setObjectName(QStringLiteral("frmShadow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage TfrmShadow::GetSameSizeFromPng() const {
    const QString path = g_strImageFilePath + QStringLiteral("shadow.png");
    QImage image;
    if (platform::FileExists(path)) {
        image.load(path);  // read anew every time; an unreadable file stays null
    }
    // Converted to the same premultiplied format as the composed output.
    return ComposeShadow(width(), height(), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TfrmShadow::SetTransparent(int nTran) {
    m_nAlpha = ConstantAlpha(nTran);
    m_picture = GetSameSizeFromPng();
    // The window opacity applies on top of each pixel's own alpha.
    setWindowOpacity(m_nAlpha / 255.0);
    update();
}

void TfrmShadow::showEvent(QShowEvent *) {
    // Every show recomposes at full opacity and re-places the shadow, in case the owner moved
    // while it was hidden.
    SetTransparent(100);
    if (m_pOwner) {
        move(m_pOwner->x() - 6, m_pOwner->y() - 6);
    }
}

void TfrmShadow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);  // the picture's own alpha, unblended
    p.drawImage(0, 0, m_picture);
}

void ShowShadow(QWidget &form, TfrmShadow *&shadow) {
    // A second call does nothing, so each form has at most one shadow.
    if (shadow) {
        return;
    }
    shadow = new TfrmShadow(&form);
    shadow->resize(form.width() + 12, form.height() + 12);
    shadow->move(form.x() - 6, form.y() - 6);
    // Without a compositor the shadow is still created but stays hidden, so FollowShadow and
    // DestroyShadow keep working on it.
    if (TranslucentWindowsBlend()) {
        shadow->show();
        // The position is set again after show, since a window manager may place a newly shown
        // window itself.
        shadow->move(form.x() - 6, form.y() - 6);
    }
}

void FollowShadow(QWidget &form, TfrmShadow *shadow) {
    if (!shadow) {
        return;
    }
    shadow->move(form.x() - 6, form.y() - 6);
    QCoreApplication::processEvents();
}

void DestroyShadow(TfrmShadow *&shadow) {
    // Clearing the pointer lets a later ShowShadow create a new shadow.
    delete shadow;
    shadow = nullptr;
}

}  // namespace chrome
