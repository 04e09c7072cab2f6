#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <memory>

#include "Picture.h"
#include "SkinFont.h"

namespace controls {

using platform::Cursor;
using platform::Picture;

// The picture rectangle of an image control: stretched or proportionally shrunk into the client
// (cw x ch) as asked, else the picture's own size; centred only when bCenter is set.
QRect ImageDestRect(int w, int h, int cw, int ch, bool bStretch, bool bProportional, bool bCenter);

// Applies a control cursor to a widget.
void ApplyCursor(QWidget *widget, Cursor cursor);

// The plain image control: shows its picture at its own size, stretched, proportionally
// shrunk or centred; with AutoSize it takes the picture's size.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // The shown picture; a host may load a file into it in place.
    Picture &ImagePicture() { return *m_Picture; }
    const Picture &ImagePicture() const { return *m_Picture; }

    bool Stretch() const { return m_bStretch; }
    void SetStretch(bool b);
    bool Center() const { return m_bCenter; }
    void SetCenter(bool b);
    bool Proportional() const { return m_bProportional; }
    void SetProportional(bool b);
    bool AutoSize() const { return m_bAutoSize; }
    void SetAutoSize(bool b);
    Cursor ControlCursor() const { return m_Cursor; }
    void SetControlCursor(Cursor c);

protected:
    void paintEvent(QPaintEvent *event) override;
    // What is painted; a subclass whose picture another thread writes returns a safe copy.
    virtual QImage ShownImage() const { return m_Picture->Image(); }
    void PictureChanged();

    std::unique_ptr<Picture> m_Picture = std::make_unique<Picture>();

private:
    bool m_bStretch = false;
    bool m_bCenter = false;
    bool m_bProportional = false;
    bool m_bAutoSize = false;
    Cursor m_Cursor = Cursor::crDefault;
};

}  // namespace controls
