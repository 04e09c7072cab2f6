#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "WindowChrome.h"

namespace {

// A form that paints only the frame, as both windows do beneath their controls.
class Framed : public QWidget {
public:
    double fDPI = 1.0;

protected:
    void paintEvent(QPaintEvent *) override { chrome::FormPaint(*this, fDPI); }
};

TEST(FormPaint, OutlineFillAndSeparatorAtTheScaledRow) {
    struct Case {
        int dpi;
        int y;
    };
    for (const Case c : {Case{96, 33}, Case{120, 41}, Case{144, 50}, Case{168, 58}, Case{192, 66}, Case{240, 82}}) {
        Framed form;
        form.fDPI = c.dpi / 96.0;
        form.resize(440 * c.dpi / 96, 300);
        QImage img(form.size(), QImage::Format_RGB32);
        form.render(&img);
        const int w = form.width();
        EXPECT_EQ(chrome::SeparatorY(form.fDPI), c.y) << c.dpi;
        EXPECT_EQ(img.pixelColor(1, c.y), QColor(Qt::black)) << c.dpi;
        EXPECT_EQ(img.pixelColor(w - 2, c.y), QColor(Qt::black)) << c.dpi;
        EXPECT_EQ(img.pixelColor(w - 1, c.y), chrome::COLOR_BORDER) << c.dpi;  // the line stops short
        EXPECT_EQ(img.pixelColor(0, c.y), chrome::COLOR_BORDER) << c.dpi;
        EXPECT_EQ(img.pixelColor(5, c.y - 1), chrome::COLOR_BK) << c.dpi;
        EXPECT_EQ(img.pixelColor(5, c.y + 1), chrome::COLOR_BK) << c.dpi;
        EXPECT_EQ(img.pixelColor(0, 0), chrome::COLOR_BORDER);
        EXPECT_EQ(img.pixelColor(w - 1, 299), chrome::COLOR_BORDER);
    }
}

}  // namespace
