#pragma once

#include <QImage>
#include <QWidget>

namespace chrome {

// The nine-slice rectangles of the shadow picture: destination in the window of W x H,
// source in the image of iw x ih, in drawing order.
struct Slice {
    QRect dest;
    QRect source;
};
QList<Slice> ShadowSlices(int W, int H, int iw, int ih);

// Composes a W x H shadow from a nine-slice image with 20-pixel corners: transparent in the
// centre, and wholly transparent for an image below 40 pixels in either direction (it has no
// corners and edges to take) or a null image.
QImage ComposeShadow(int W, int H, const QImage &image);

// The constant opacity of an opacity in percent: outside 0..100 counts as 100; Round(n x 2.55).
int ConstantAlpha(int nTran);

// The drop shadow of a borderless window: a separate frameless, translucent window that takes
// no input, 12 pixels larger than its owner and 6 pixels up and left of it, showing the
// nine-slice picture "shadow.png" of the skin folder.
class TfrmShadow : public QWidget {
    Q_OBJECT

public:
    explicit TfrmShadow(QWidget *owner);

    // Composes the picture (reading "shadow.png" anew) and shows it with the given opacity.
    void SetTransparent(int nTran);
    void RefreshShadow() { SetTransparent(100); }
    QImage GetSameSizeFromPng() const;

    const QImage &Picture() const { return m_picture; }
    int Alpha() const { return m_nAlpha; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_pOwner;
    QImage m_picture;
    int m_nAlpha = 255;
};

// Whether the display blends translucent windows (a compositing manager runs). Without one an
// X server shows a translucent window's clear pixels as black, so the shadow stays hidden.
bool TranslucentWindowsBlend();

// The shared steps of both windows around their shadow.
// The shadow timer's tick: stops the timer and creates, sizes, places and shows the shadow
// unless it exists already.
void ShowShadow(QWidget &form, TfrmShadow *&shadow);
// A move of the form: the shadow follows, then waiting events are processed once.
void FollowShadow(QWidget &form, TfrmShadow *shadow);
// Closing the form destroys its shadow.
void DestroyShadow(TfrmShadow *&shadow);

}  // namespace chrome
