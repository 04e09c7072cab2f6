#pragma once

#include <QString>
#include <memory>
#include <mutex>

#include "Image.h"
#include "Picture.h"
#include "PngImage.h"
#include "SkinFont.h"
#include "TextAlign.h"

namespace controls {

using platform::Cursor;
using platform::Picture;
using platform::PngImage;
using platform::SkinFont;

class TRdAnimationThread;

// The title-bar button: an image control whose shown picture is composed on every state
// change from the state's picture, a small picture and the caption, shown at once or by a
// cross-fade (synchronous, or in a worker once AnimationThreadStart has run).
class TRdVclImageButton : public TImage {
    Q_OBJECT

public:
    explicit TRdVclImageButton(QWidget *parent = nullptr);
    ~TRdVclImageButton() override;

    // The state pictures; a host may load a file into one in place.
    Picture &PicNormal() { return *m_PicNormal; }
    Picture &PicMouseOn() { return *m_PicMouseOn; }
    Picture &PicMouseDown() { return *m_PicMouseDown; }
    Picture &PicDisabled() { return *m_PicDisabled; }
    Picture &PicSmallNormal() { return *m_PicSmallNormal; }
    Picture &PicSmallMouseOn() { return *m_PicSmallMouseOn; }
    Picture &PicSmallMouseDown() { return *m_PicSmallMouseDown; }
    Picture &PicSmallDisabled() { return *m_PicSmallDisabled; }
    void SetPicNormal(const Picture &p);
    void SetPicMouseOn(const Picture &p) { m_PicMouseOn->Assign(p); }
    void SetPicMouseDown(const Picture &p) { m_PicMouseDown->Assign(p); }
    void SetPicDisabled(const Picture &p);
    void SetPicSmallNormal(const Picture &p);
    void SetPicSmallMouseOn(const Picture &p) { m_PicSmallMouseOn->Assign(p); }
    void SetPicSmallMouseDown(const Picture &p) { m_PicSmallMouseDown->Assign(p); }
    void SetPicSmallDisabled(const Picture &p);

    // Replaces the shown picture (the image control's own); stops a running worker first.
    void SetShownPicture(const Picture &p);
    // A copy of the shown picture's pixels, taken under the painting lock.
    PngImage ShownPixels() const;

    bool Enabled() const { return m_bEnable; }
    void SetEnabled(bool b);
    bool NeedStretch() const { return m_bNeedStretch; }
    void SetNeedStretch(bool b) { m_bNeedStretch = b; }
    QString Caption() const { return m_sCaption; }
    void SetCaption(const QString &s);
    SkinFont Font() const { return m_CaptionFont; }
    void SetFont(const SkinFont &f);
    SkinFont FontDisable() const { return m_CaptionDisableFont; }
    void SetFontDisable(const SkinFont &f);
    int CaptionLeft() const { return m_nCaptionLeft; }
    void SetCaptionLeft(int n);
    int CaptionTop() const { return m_nCaptionTop; }
    void SetCaptionTop(int n);
    int PicSmallPosLeft() const { return m_nPicSmallLeft; }
    void SetPicSmallPosLeft(int n);
    int PicSmallPosTop() const { return m_nPicSmallTop; }
    void SetPicSmallPosTop(int n);
    int AnimationStart() const { return m_nAnimationStart; }
    void SetAnimationStart(int n) { m_nAnimationStart = n; }
    int AnimationEnd() const { return m_nAnimationEnd; }
    void SetAnimationEnd(int n) { m_nAnimationEnd = n; }
    int AnimationParam() const { return m_nAnimationParam; }
    void SetAnimationParam(int n) { m_nAnimationParam = n; }
    bool EnableAnimation() const { return m_bEnableAnimation; }
    void SetEnableAnimation(bool b);
    bool AnimationActive() const { return m_bAnimationActive; }
    TTextAlign CaptionAlign() const { return m_CaptionAlign; }
    void SetCaptionAlign(TTextAlign a);

    // Composes and shows the picture of a state: 0 normal, 1 mouse on, 2 mouse down.
    void ReDrawAll(int nPngStyle, const PngImage *pPngSmallTo, bool bMouseDown, bool bSpeedAdd);
    // Hands every later fade to a worker thread; at most once per control.
    void AnimationThreadStart();
    bool ThreadCreated() const { return m_bThreadCreated; }

    bool m_bRedrawDisabled = false;

    // The caption position of the last composition.
    int TmpLeft() const { return m_nTmpLeft; }
    int TmpTop() const { return m_nTmpTop; }

signals:
    void clicked();
    void mouseEnter();
    void mouseLeave();
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    // After every blend step into the shown picture, with its weight (from the worker's thread
    // when a worker fades).
    void blendStep(int nWeight);

protected:
    QImage ShownImage() const override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class TRdAnimationThread;

    void Redraw() { ReDrawAll(0, nullptr, false, false); }
    void PicNormalChanged();
    void WindowPosChanged();
    void StopWorker();
    const PngImage *SmallNormalGraphic() const { return m_PicSmallNormal->Graphic(); }

    bool m_bNeedStretch = false;
    int m_nLeft = 1;
    int m_nRight = 1;
    PngImage m_png;
    int m_nAnimationStart = 0;
    int m_nAnimationEnd = 64;
    int m_nAnimationParam = 4;
    bool m_bAnimationActive = false;
    bool m_bEnableAnimation = true;
    std::unique_ptr<Picture> m_PicSmallNormal = std::make_unique<Picture>();
    std::unique_ptr<Picture> m_PicSmallMouseOn = std::make_unique<Picture>();
    std::unique_ptr<Picture> m_PicSmallMouseDown = std::make_unique<Picture>();
    std::unique_ptr<Picture> m_PicSmallDisabled = std::make_unique<Picture>();
    int m_nPicSmallLeft = 10;
    int m_nPicSmallTop = 7;
    bool m_bEnable = true;
    QString m_sCaption;
    SkinFont m_CaptionFont;
    SkinFont m_CaptionDisableFont;
    int m_nCaptionLeft = 40;
    int m_nCaptionTop = 8;
    int m_nCaptionDisableLeft = 40;
    int m_nCaptionDisableTop = 8;
    int m_nTmpLeft = 0;
    int m_nTmpTop = 0;
    bool m_bClick = false;
    std::unique_ptr<TRdAnimationThread> AThread;
    bool m_bThreadCreated = false;
    TTextAlign m_CaptionAlign = TTextAlign::taCustom;
    std::unique_ptr<Picture> m_PicNormal = std::make_unique<Picture>();
    std::unique_ptr<Picture> m_PicMouseOn = std::make_unique<Picture>();
    std::unique_ptr<Picture> m_PicMouseDown = std::make_unique<Picture>();
    std::unique_ptr<Picture> m_PicDisabled = std::make_unique<Picture>();

    // Painting and a worker's blend step exclude each other.
    mutable std::mutex m_pixelMutex;
};

}  // namespace controls
