/*
 * Tests the nine-slice window shadow. ShadowSlices yields eight source and destination rectangles:
 * four 20x20 corners, then the top, bottom, left and right edges. ComposeShadow paints those
 * slices into a transparent image and leaves the centre clear. TfrmShadow reloads "shadow.png"
 * from g_strImageFilePath on every refresh, and ShowShadow, FollowShadow and DestroyShadow keep
 * one shadow window 6 pixels outside a form. CoordinateImage stores each pixel's x in red and its
 * y in green, so SourceOf can read back which source pixel a composed pixel came from.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "AppGlobals.h"
#include "ShadowFrm.h"

using namespace chrome;

namespace {

// A picture whose every pixel names its own coordinates: red = x, green = y.
QImage CoordinateImage(int w, int h) {
    // The alpha is 255, so premultiplied storage leaves the red and green values unchanged.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Coordinates wrap at 256, so for wide images the read-back x is x % 256.
            img.setPixel(x, y, qRgba(x % 256, y % 256, 200, 255));
        }
    }
    return img;
}

// Only meaningful for pixels copied from a CoordinateImage; clear pixels read back arbitrary
// values.
QPoint SourceOf(const QImage &composed, int x, int y) {
    const QRgb p = composed.pixel(x, y);
    return {qRed(p), qGreen(p)};
}

TEST(ShadowSlices, FollowTheNineSliceTable) {
    // The main window's shadow at 96 dpi is 452 x 295.
    const auto small = ShadowSlices(452, 295, 60, 60);
    // For 452x295, the right corners start at 452-20 = 432, the bottom ones at 295-20 = 275, the
    // top edge is 452-40 = 412 wide and the left edge 295-40 = 255 high.
    ASSERT_EQ(small.size(), 8);
    EXPECT_EQ(small[0].dest, QRect(0, 0, 20, 20));
    EXPECT_EQ(small[1].dest, QRect(0, 275, 20, 20));
    EXPECT_EQ(small[1].source, QRect(0, 40, 20, 20));
    EXPECT_EQ(small[2].dest, QRect(432, 0, 20, 20));
    EXPECT_EQ(small[3].source, QRect(40, 40, 20, 20));
    EXPECT_EQ(small[4].dest, QRect(20, 0, 412, 20));
    EXPECT_EQ(small[4].source, QRect(20, 0, 20, 20));  // a small image: its middle is stretched
    EXPECT_EQ(small[6].dest, QRect(0, 20, 20, 255));
    EXPECT_EQ(small[6].source, QRect(0, 20, 20, 20));

    // A 500x400 image is larger than the 452x295 target; the bottom edge's source row 380 is
    // 400-20 and the right edge's source column 480 is 500-20.
    const auto large = ShadowSlices(452, 295, 500, 400);
    EXPECT_EQ(large[4].source, QRect(20, 0, 412, 20));  // a large one is copied 1:1 from its start
    EXPECT_EQ(large[5].source, QRect(20, 380, 412, 20));
    EXPECT_EQ(large[6].source, QRect(0, 20, 20, 255));
    EXPECT_EQ(large[7].source, QRect(480, 20, 20, 255));
}

TEST(ComposeShadow, CornersAreCopiedEdgesStretchedAndTheCentreStaysClear) {
    const QImage out = ComposeShadow(452, 295, CoordinateImage(60, 60));
    EXPECT_EQ(SourceOf(out, 0, 0), QPoint(0, 0));
    EXPECT_EQ(SourceOf(out, 19, 19), QPoint(19, 19));
    // The last target pixel maps to the last source pixel, and the bottom-right corner starts at
    // source (40, 40).
    EXPECT_EQ(SourceOf(out, 451, 294), QPoint(59, 59));
    EXPECT_EQ(SourceOf(out, 432, 275), QPoint(40, 40));
    // Samples every 37th column; each must come from the middle source band at the same row.
    for (int x = 20; x < 432; x += 37) {  // the top edge repeats source columns 20..39
        const QPoint s = SourceOf(out, x, 7);
        EXPECT_GE(s.x(), 20) << x;
        EXPECT_LT(s.x(), 40) << x;
        EXPECT_EQ(s.y(), 7);
    }
    // Both the exact centre and the first pixel inside the corners are never painted.
    EXPECT_EQ(qAlpha(out.pixel(226, 147)), 0);
    EXPECT_EQ(qAlpha(out.pixel(20, 20)), 0);

    const QImage big = ComposeShadow(452, 295, CoordinateImage(500, 400));
    for (int x = 20; x < 432; x += 41) {
        EXPECT_EQ(SourceOf(big, x, 3), QPoint(x % 256, 3)) << x;  // 1:1
    }
    EXPECT_EQ(SourceOf(big, 3, 250), QPoint(3, 250));
    // Target column 451 comes from source column 499, whose red value wraps to 243.
    EXPECT_EQ(SourceOf(big, 451, 0), QPoint(499 % 256, 0));
}

TEST(ComposeShadow, ImagesWithoutRoomForCornersGiveAClearShadow) {
    // Images under 40 pixels on either side have no room for two 20-pixel corners; an empty size
    // stands for a null image.
    for (const QSize size : {QSize(39, 60), QSize(60, 39), QSize(1, 1), QSize(0, 0)}) {
        const QImage out =
            ComposeShadow(100, 80, size.isEmpty() ? QImage() : CoordinateImage(size.width(), size.height()));
        ASSERT_EQ(out.size(), QSize(100, 80));
        bool clear = true;
        for (int y = 0; y < 80 && clear; ++y) {
            for (int x = 0; x < 100 && clear; ++x) {
                clear = qAlpha(out.pixel(x, y)) == 0;
            }
        }
        EXPECT_TRUE(clear) << size.width() << "x" << size.height();
    }
    // A 30x30 target is smaller than two corners, yet the bottom-right corner still lands on its
    // last pixel.
    EXPECT_EQ(ComposeShadow(30, 30, CoordinateImage(60, 60)).pixel(29, 29),
              CoordinateImage(60, 60).pixel(59, 59));
}

TEST(ConstantAlpha, ClampsToHundredAndRounds) {
    struct Case {
        int in, out;
    };
    // Out-of-range percentages, negative or above 100, give full opacity 255, not zero; 1% gives 3
    // and 99% gives 252.
    for (const Case c : {Case{100, 255}, Case{0, 0}, Case{-5, 255}, Case{150, 255}, Case{101, 255},
                         Case{50, 127}, Case{1, 3}, Case{99, 252}}) {
        EXPECT_EQ(ConstantAlpha(c.in), c.out) << c.in;
    }
}

TEST(TfrmShadow, ComposesItsPictureFromTheSkinFolderAtEveryRefresh) {
    QTemporaryDir skin;
    // The skin folder path is joined directly with the file name, hence the trailing slash.
    g_strImageFilePath = skin.path() + "/";
    QWidget owner;
    owner.setGeometry(100, 100, 440, 283);
    TfrmShadow shadow(&owner);
    shadow.resize(452, 295);
    // The picture still has the widget's full size, with a transparent corner.
    shadow.RefreshShadow();  // no "shadow.png": a clear picture
    EXPECT_EQ(shadow.Picture().size(), QSize(452, 295));
    EXPECT_EQ(qAlpha(shadow.Picture().pixel(0, 0)), 0);

    ASSERT_TRUE(CoordinateImage(60, 60).save(skin.filePath("shadow.png")));
    // The newly saved file is picked up at this refresh, so the corner becomes opaque.
    shadow.RefreshShadow();
    EXPECT_EQ(qAlpha(shadow.Picture().pixel(0, 0)), 255);
    shadow.SetTransparent(0);
    EXPECT_EQ(shadow.Alpha(), 0);
    // SetTransparent goes through the ConstantAlpha mapping, so -5 gives 255.
    shadow.SetTransparent(-5);
    EXPECT_EQ(shadow.Alpha(), 255);
    EXPECT_TRUE(shadow.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(shadow.windowFlags() & Qt::WindowTransparentForInput);
}

TEST(ShadowSteps, CreatedOnceFollowsMovesAndIsDestroyedOnClose) {
    QWidget form;
    form.setGeometry(200, 150, 440, 283);
    form.show();
    TfrmShadow *shadow = nullptr;
    ShowShadow(form, shadow);
    ASSERT_NE(shadow, nullptr);
    // The shadow is 12 pixels larger than the 440x283 form: 6 on each side.
    EXPECT_EQ(shadow->size(), QSize(452, 295));
    EXPECT_EQ(shadow->pos(), QPoint(form.x() - 6, form.y() - 6));
    TfrmShadow *first = shadow;
    ShowShadow(form, shadow);
    EXPECT_EQ(shadow, first);  // no second shadow

    form.move(300, 260);
    FollowShadow(form, shadow);
    EXPECT_EQ(shadow->pos(), QPoint(form.x() - 6, form.y() - 6));
    FollowShadow(form, nullptr);  // before the shadow exists: nothing

    // The QPointer becomes null once the shadow object is deleted, which shows DestroyShadow
    // deletes it as well as clearing the pointer.
    QPointer<TfrmShadow> watch(shadow);
    DestroyShadow(shadow);
    EXPECT_EQ(shadow, nullptr);
    EXPECT_TRUE(watch.isNull());
}

}  // namespace
