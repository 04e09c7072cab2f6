/*
 * Declares the skinned push button. It holds eight pictures through unique pointers so a host can
 * load into them in place, plus a caption font, offsets and alignment for the enabled and disabled
 * states, layout flags and the mouse status. The signals report mouse input only while its own
 * Enabled flag is set.
 */
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

#include "Image.h"
#include "Picture.h"
#include "SkinFont.h"
#include "TextAlign.h"

namespace controls {

using platform::Cursor;
using platform::Picture;
using platform::SkinFont;

// The skinned push button: one of four pictures by state (normal, mouse on, mouse down,
// disabled), an optional small picture of the same state, and a caption drawn over them.
// It paints itself, takes no keyboard focus and filters mouse input by its own Enabled flag.
class TRdImageButton : public QWidget {
    Q_OBJECT

public:
    explicit TRdImageButton(QWidget *parent = nullptr);
    ~TRdImageButton() override;

    // The eight pictures; a host may load a file into one in place.
    Picture &PicNormal() { return *FPicNormal; }
    Picture &PicMouseOn() { return *FPicMouseOn; }
    Picture &PicMouseDown() { return *FPicMouseDown; }
    Picture &PicDisabled() { return *FPicDisabled; }
    Picture &SmallPicNormal() { return *FSmallPicNormal; }
    Picture &SmallPicMouseOn() { return *FSmallPicMouseOn; }
    Picture &SmallPicMouseDown() { return *FSmallPicMouseDown; }
    Picture &SmallPicDisabled() { return *FSmallPicDisabled; }
    // Only assigns; unlike SetPicDisabled it does not call ReDrawAll, so the mouse status is kept.
    void SetPicNormal(const Picture &p) { FPicNormal->Assign(p); }
    // Stored only; the new picture appears at the next paint in the mouse-on state.
    void SetPicMouseOn(const Picture &p) { FPicMouseOn->Assign(p); }
    void SetPicMouseDown(const Picture &p) { FPicMouseDown->Assign(p); }
    // Assigns, then resets the mouse status to 0 and schedules a repaint, as each setter defined
    // in the source file does.
    void SetPicDisabled(const Picture &p);
    void SetSmallPicNormal(const Picture &p);
    void SetSmallPicMouseOn(const Picture &p) { FSmallPicMouseOn->Assign(p); }
    void SetSmallPicMouseDown(const Picture &p) { FSmallPicMouseDown->Assign(p); }
    void SetSmallPicDisabled(const Picture &p);

    // The button's own flag, separate from QWidget::isEnabled; painting and the mouse handlers
    // read only this one.
    bool Enabled() const { return FbEnable; }
    void SetEnabled(bool b);
    QString Caption() const { return FstrCaption; }
    void SetCaption(const QString &s);
    SkinFont Font() const { return FCaptionFont; }
    void SetFont(const SkinFont &f);
    SkinFont FontDisable() const { return FCaptionDisableFont; }
    void SetFontDisable(const SkinFont &f);
    int CaptionLeft() const { return FnCaptionLeft; }
    void SetCaptionLeft(int n);
    int CaptionTop() const { return FnCaptionTop; }
    void SetCaptionTop(int n);
    TTextAlign CaptionAlign() const { return FCaptionAlign; }
    void SetCaptionAlign(TTextAlign a);
    int SmallPicLeft() const { return FnSmallPicLeft; }
    void SetSmallPicLeft(int n);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool b);
    bool Proportional() const { return FProportional; }
    void SetProportional(bool b);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool b);
    bool Center() const { return FCenter; }
    void SetCenter(bool b);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool b);
    bool IncrementalDisplay() const { return FIncrementalDisplay; }
    void SetIncrementalDisplay(bool b) { FIncrementalDisplay = b; }
    Cursor ControlCursor() const { return FCursor; }
    void SetControlCursor(Cursor c);

    // 0 normal, 1 mouse on, 2 mouse down, as set by the mouse handlers and reset to 0 by the
    // setters.
    int MouseStatus() const { return FnMouseStatus; }
    // Where the pictures are drawn: always anchored at the top-left corner.
    QRect DestRect() const;

signals:
    // Emitted on a left-button release inside the client, before mouseUp.
    void clicked();
    void mouseEnter();
    void mouseLeave();
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ReDrawAll(int nMouseStatus);
    void PictureChanged();

    std::unique_ptr<Picture> FPicNormal = std::make_unique<Picture>();
    std::unique_ptr<Picture> FPicMouseOn = std::make_unique<Picture>();
    std::unique_ptr<Picture> FPicMouseDown = std::make_unique<Picture>();
    std::unique_ptr<Picture> FPicDisabled = std::make_unique<Picture>();
    std::unique_ptr<Picture> FSmallPicNormal = std::make_unique<Picture>();
    std::unique_ptr<Picture> FSmallPicMouseOn = std::make_unique<Picture>();
    std::unique_ptr<Picture> FSmallPicMouseDown = std::make_unique<Picture>();
    std::unique_ptr<Picture> FSmallPicDisabled = std::make_unique<Picture>();
    bool FStretch = false;
    // Stored and compared by SetCenter, but DestRect never centres the pictures.
    bool FCenter = false;
    bool FIncrementalDisplay = false;
    bool FTransparent = false;
    // Raised while paintEvent runs, so ReDrawAll and PictureChanged do not call update from inside
    // it.
    bool FDrawing = false;
    bool FProportional = false;
    bool FAutoSize = false;
    bool FbEnable = true;
    int FnMouseStatus = 0;
    QString FstrCaption;
    SkinFont FCaptionFont;
    SkinFont FCaptionDisableFont;
    int FnCaptionLeft = 0;
    int FnCaptionTop = 0;
    // The caption setters write these together with the enabled offsets, so both states share one
    // position.
    int FnCaptionDisableLeft = 0;
    int FnCaptionDisableTop = 0;
    // Gap in pixels between the picture rectangle's left edge and the small picture.
    int FnSmallPicLeft = 6;
    TTextAlign FCaptionAlign = TTextAlign::taCenter;
    // The cursor over an enabled button; the constructor applies it.
    Cursor FCursor = Cursor::crHandPoint;
};

}  // namespace controls
