/*
 * Tests the frame every window paints and the helper that drags a window by the mouse. FormPaint
 * is rendered at six densities and single pixels are checked for the border colour, the COLOR_BK
 * fill and the black separator row from SeparatorY. WindowDragger is driven by synthetic mouse
 * events sent straight to the form and its labels. Only the form itself and the widgets passed to
 * Watch start a drag.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "WindowChrome.h"

namespace {

// A form that paints only the frame, as both windows do beneath their controls.
class Framed : public QWidget {
public:
    // Scale factor relative to 96 dpi; paintEvent passes it to FormPaint.
    double fDPI = 1.0;

protected:
    void paintEvent(QPaintEvent *) override { chrome::FormPaint(*this, fDPI); }
};

TEST(FormPaint, OutlineFillAndSeparatorAtTheScaledRow) {
    struct Case {
        int dpi;
        int y;
    };
    for (const Case c :
         {Case{96, 33}, Case{120, 41}, Case{144, 50}, Case{168, 58}, Case{192, 66}, Case{240, 82}}) {
        Framed form;
        form.fDPI = c.dpi / 96.0;
        // The width scales with the density: 440*120/96 = 550 at 120 dpi.
        form.resize(440 * c.dpi / 96, 300);
        QImage img(form.size(), QImage::Format_RGB32);
        form.render(&img);
        const int w = form.width();
        EXPECT_EQ(chrome::SeparatorY(form.fDPI), c.y) << c.dpi;
        // The separator runs from column 1 to column w-2 and leaves both border columns in the
        // border colour.
        EXPECT_EQ(img.pixelColor(1, c.y), QColor(Qt::black)) << c.dpi;
        EXPECT_EQ(img.pixelColor(w - 2, c.y), QColor(Qt::black)) << c.dpi;
        EXPECT_EQ(img.pixelColor(w - 1, c.y), chrome::COLOR_BORDER) << c.dpi;  // the line stops short
        EXPECT_EQ(img.pixelColor(0, c.y), chrome::COLOR_BORDER) << c.dpi;
        // The rows above and below are fill, so the separator is one pixel high.
        EXPECT_EQ(img.pixelColor(5, c.y - 1), chrome::COLOR_BK) << c.dpi;
        EXPECT_EQ(img.pixelColor(5, c.y + 1), chrome::COLOR_BK) << c.dpi;
        EXPECT_EQ(img.pixelColor(0, 0), chrome::COLOR_BORDER);
        EXPECT_EQ(img.pixelColor(w - 1, 299), chrome::COLOR_BORDER);
    }
}

}  // namespace

#include <QLabel>
#include <QMouseEvent>

namespace {

// sendEvent delivers the event synchronously, so the form has already moved when this returns.
void SendMouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, local, QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Any mouse button on the form or on a watched child drags the window. After release further moves
// are ignored, and an unwatched child does not drag.
TEST(WindowDragger, AnyButtonOnTheFormOrItsTitleMovesTheWindow) {
    QWidget form;
    form.setGeometry(100, 100, 300, 200);
    auto *title = new QLabel("title", &form);
    auto *other = new QLabel("other", &form);
    title->setGeometry(30, 5, 100, 20);
    other->setGeometry(30, 100, 100, 20);
    (new chrome::WindowDragger(form))->Watch(title);
    form.show();

    for (auto [target, button] : {std::pair<QWidget *, Qt::MouseButton>{title, Qt::RightButton},
                                  {&form, Qt::LeftButton},
                                  {title, Qt::MiddleButton}}) {
        // The start point is taken from the form's current position because each pass moves the
        // form by (40, 30).
        const QPoint start = form.pos() + QPoint(40, 10);
        const QPoint before = form.pos();
        SendMouse(target, QEvent::MouseButtonPress, start, button, button);
        SendMouse(target, QEvent::MouseMove, start + QPoint(40, 30), Qt::NoButton, button);
        SendMouse(target, QEvent::MouseButtonRelease, start + QPoint(40, 30), button, Qt::NoButton);
        EXPECT_EQ(form.pos(), before + QPoint(40, 30));
        SendMouse(target, QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(form.pos(), before + QPoint(40, 30));  // released: no more following
    }
    const QPoint before = form.pos();
    // This label was never passed to Watch.
    SendMouse(other, QEvent::MouseButtonPress, form.pos() + QPoint(40, 110), Qt::LeftButton, Qt::LeftButton);
    SendMouse(other, QEvent::MouseMove, form.pos() + QPoint(80, 150), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(form.pos(), before);  // other labels keep their own mouse handling
}

}  // namespace
