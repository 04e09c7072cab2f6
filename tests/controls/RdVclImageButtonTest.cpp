/*
 * Tests for the image button. A fixture loads a distinct solid colour into each state picture,
 * drives the button with simulated enter, press, release and leave events, and reads the composed
 * result through ShownPixels. A single pixel therefore tells which state picture is on show, and
 * whether the small picture is overlaid. Fade tests record blendStep emissions and compare them
 * with sequences built from controls::FadeWeights, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "PngOps.h"
#include "RdVclImageButton.h"

using controls::TRdVclImageButton;
using controls::TTextAlign;
using platform::Cursor;
using platform::PngImage;
using namespace testsupport;

namespace {

// Takes the first argument of each recorded blendStep emission, in emission order, as the weight
// sequence.
std::vector<int> Weights(const QSignalSpy &spy) {
    std::vector<int> w;
    for (const auto &args : spy) {
        w.push_back(args.at(0).toInt());
    }
    return w;
}

// Copies FadeWeights' result into a std::vector so it compares directly with Weights(). fast
// chooses between the fast and the slow sequence.
std::vector<int> Expected(int start, int end, int param, bool fast) {
    const auto w = controls::FadeWeights(start, end, param, fast);
    return {w.begin(), w.end()};
}

// State pictures are 25x25 and the two small pictures are 3x3. Each has its own colour, so a
// sampled pixel identifies its source.
class VclButton : public ::testing::Test {
protected:
    TRdVclImageButton b;
    void SetUp() override {
        FillPicture(b.PicNormal(), 25, 25, Qt::red, true);
        FillPicture(b.PicMouseOn(), 25, 25, Qt::green, true);
        FillPicture(b.PicMouseDown(), 25, 25, Qt::blue, true);
        FillPicture(b.PicDisabled(), 25, 25, Qt::gray, true);
        FillPicture(b.PicSmallNormal(), 3, 3, Qt::yellow, true);
        FillPicture(b.PicSmallDisabled(), 3, 3, Qt::magenta, true);
        b.show();
    }
    // Main samples (0,0), which the small picture (drawn from 10,7) never covers, so it shows the
    // state picture alone.
    QColor Main() { return PixelColor(b.ShownPixels(), 0, 0); }
    QColor At(int x, int y) { return PixelColor(b.ShownPixels(), x, y); }
};

TEST(TRdVclImageButton, StartsWithItsDefaults) {
    TRdVclImageButton b;
    EXPECT_EQ(b.CaptionAlign(), TTextAlign::taCustom);
    EXPECT_EQ(b.CaptionLeft(), 40);
    EXPECT_EQ(b.CaptionTop(), 8);
    EXPECT_EQ(b.PicSmallPosLeft(), 10);
    EXPECT_EQ(b.PicSmallPosTop(), 7);
    EXPECT_EQ(b.AnimationStart(), 0);
    EXPECT_EQ(b.AnimationEnd(), 64);
    EXPECT_EQ(b.AnimationParam(), 4);
    EXPECT_TRUE(b.EnableAnimation());
    EXPECT_TRUE(b.AutoSize());
    EXPECT_TRUE(b.Font().bold);
    EXPECT_EQ(b.FontDisable().color, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(b.ControlCursor(), Cursor::crHandPoint);
}

// The 25x25 normal picture loaded in SetUp has already sized the control and switched AutoSize
// off. A later normal picture still resizes it.
TEST_F(VclButton, NormalPictureSizesTheControlAndEndsAutoSize) {
    EXPECT_EQ(b.size(), QSize(25, 25));
    EXPECT_FALSE(b.AutoSize());
    FillPicture(b.PicNormal(), 31, 20, Qt::red, true);
    EXPECT_EQ(b.size(), QSize(31, 20));
}

// With animation off, each state change emits one blend at full weight 255. At rest the small
// picture covers 10..12, so (9,7) shows the state colour. Pressed, it shifts by one pixel to
// 11..13, leaving (10,7) blue and (13,10) yellow.
TEST_F(VclButton, WithoutAnimationEachStateIsOneFullBlend) {
    b.SetEnableAnimation(false);
    QSignalSpy steps(&b, &TRdVclImageButton::blendStep);
    Enter(b);
    EXPECT_EQ(Weights(steps), std::vector<int>{255});
    EXPECT_EQ(Main(), QColor(Qt::green));
    EXPECT_EQ(At(11, 8), QColor(Qt::yellow));  // small picture at (10, 7)
    EXPECT_EQ(At(10, 7), QColor(Qt::yellow));
    EXPECT_EQ(At(9, 7), QColor(Qt::green));

    Press(b);
    EXPECT_EQ(Main(), QColor(Qt::blue));
    EXPECT_EQ(At(10, 7), QColor(Qt::blue));  // pressed: the small picture moved to (11, 8)
    EXPECT_EQ(At(13, 10), QColor(Qt::yellow));

    Release(b);  // a click: the normal picture although the pointer is still over it
    EXPECT_EQ(Main(), QColor(Qt::red));
    EXPECT_EQ(At(10, 7), QColor(Qt::yellow));

    Press(b);
    // Releasing at (200,200) is outside the 25x25 control, so it is not a click and the mouse-on
    // picture stays until Leave.
    Release(b, Qt::LeftButton, QPoint(200, 200));  // no click: the mouse-on picture
    EXPECT_EQ(Main(), QColor(Qt::green));
    Leave(b);
    EXPECT_EQ(Main(), QColor(Qt::red));
}

// Animation is on by default, and every transition emits the slow sequence for start 0, end 64,
// param 4. A clicking release emits the fast sequence followed by a slow one, so the expected
// vector is the two joined together.
TEST_F(VclButton, SynchronousFadesRunTheSlowOrFastSequence) {
    QSignalSpy steps(&b, &TRdVclImageButton::blendStep);
    Enter(b);  // animation is on by default: the first entry makes it active
    EXPECT_TRUE(b.AnimationActive());
    EXPECT_EQ(Weights(steps), Expected(0, 64, 4, false));
    EXPECT_EQ(Main(), QColor(Qt::green));

    steps.clear();
    Press(b);
    EXPECT_EQ(Weights(steps), Expected(0, 64, 4, false));
    EXPECT_EQ(Main(), QColor(Qt::blue));

    steps.clear();
    Release(b);  // click: fast fade to the normal picture, then the release's own redraw
    const auto fast = Expected(0, 64, 4, true);
    auto expected = fast;
    const auto slow = Expected(0, 64, 4, false);
    expected.insert(expected.end(), slow.begin(), slow.end());
    EXPECT_EQ(Weights(steps), expected);
    EXPECT_EQ(Main(), QColor(Qt::red));
}

TEST_F(VclButton, FadeFromThePlainNormalPictureMidwayIsAnExactBlend) {
    b.SetAnimationEnd(32);  // the slow sequence stops at weight 128
    b.SetAnimationParam(4);
    // Main is read after the last step, so the pixel reflects the final weight of 128.
    Enter(b);
    // from red (255,0,0) to green (0,255,0): ((255-128)*255) div 255 + 0 = 127, 0 + (128*255) div 255 = 128
    EXPECT_EQ(Main(), QColor(127, 128, 0));
}

// A start above the end yields no weights at all. No blendStep is emitted, and the plain normal
// picture stays without the small picture.
TEST_F(VclButton, EmptyFadeRangeLeavesThePlainNormalPicture) {
    b.SetAnimationStart(10);
    b.SetAnimationEnd(9);
    QSignalSpy steps(&b, &TRdVclImageButton::blendStep);
    Enter(b);
    EXPECT_EQ(steps.count(), 0);
    EXPECT_EQ(Main(), QColor(Qt::red));
    EXPECT_EQ(At(10, 7), QColor(Qt::red));  // no small picture either
}

// When disabled with a disabled picture, the gray picture shows with the magenta small picture on
// top. Once that picture is cleared, disabling falls back to the plain normal picture with no
// overlay. While disabled, input emits no clicked, mouseEnter or mouseUp. The cursor reads
// crDefault even after crArrow was set, and it stays crDefault after re-enabling.
TEST_F(VclButton, DisabledShowsTheDisabledCompositionOrThePlainNormalPicture) {
    b.SetEnabled(false);
    EXPECT_EQ(Main(), QColor(Qt::gray));
    EXPECT_EQ(At(10, 7), QColor(Qt::magenta));
    b.PicDisabled().Clear();
    b.SetEnabled(false);
    EXPECT_EQ(Main(), QColor(Qt::red));
    EXPECT_EQ(At(10, 7), QColor(Qt::red));

    QSignalSpy click(&b, &TRdVclImageButton::clicked), enter(&b, &TRdVclImageButton::mouseEnter),
        up(&b, &TRdVclImageButton::mouseUp);
    b.SetControlCursor(Cursor::crArrow);
    Enter(b);
    Press(b);
    Release(b);
    EXPECT_EQ(click.count() + enter.count() + up.count(), 0);
    EXPECT_EQ(b.ControlCursor(), Cursor::crDefault);
    b.SetEnabled(true);
    EXPECT_EQ(b.ControlCursor(), Cursor::crDefault);
}

TEST_F(VclButton, NoNormalPictureClearsTheShownPicture) {
    b.PicNormal().Clear();
    EXPECT_TRUE(b.ShownPixels().IsEmpty());
}

// With custom alignment the caption sits at CaptionLeft 40 / CaptionTop 8 and moves by (1,1) while
// pressed. A centred caption keeps its position when pressed, and left alignment puts it at 1.
TEST_F(VclButton, CaptionPositionFollowsAlignmentAndOnlyCustomMovesWhenPressed) {
    b.SetEnableAnimation(false);
    b.SetCaption("Go");
    Press(b);
    EXPECT_EQ(b.TmpLeft(), 41);
    EXPECT_EQ(b.TmpTop(), 9);
    Release(b);
    EXPECT_EQ(b.TmpLeft(), 40);

    b.SetCaptionAlign(TTextAlign::taCenter);
    const int centred = b.TmpLeft();
    Press(b);
    EXPECT_EQ(b.TmpLeft(), centred);
    b.SetCaptionAlign(TTextAlign::taLeft);
    EXPECT_EQ(b.TmpLeft(), 1);
}

// The text is white on a red picture, so only caption pixels can have green above 128. More than
// three such pixels means the caption was drawn into the shown picture.
TEST_F(VclButton, CaptionIsDrawnOntoTheStatePicture) {
    b.SetEnableAnimation(false);
    platform::SkinFont white;
    white.color = Qt::white;
    b.SetFont(white);
    b.SetCaptionLeft(2);
    b.SetCaptionTop(2);
    b.SetCaption("W");
    const PngImage shown = b.ShownPixels();
    int light = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            light += PixelColor(shown, x, y).green() > 128 ? 1 : 0;  // red picture: green comes from text
        }
    }
    EXPECT_GT(light, 3);
}

// The source is 40 columns wide, and each column's red value equals its x. After stretching to
// 100, the first 10 and last 10 columns keep their values, and the middle 80 repeat column 10. For
// example, x=89 gives 10, x=90 gives 90-60=30, and x=99 gives 39.
TEST_F(VclButton, NeedStretchWidensEveryStatePictureKeepingItsQuarters) {
    QImage img(40, 4, QImage::Format_ARGB32);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 4; ++y) {
            img.setPixel(x, y, qRgba(x, 0, 0, 255));
        }
    }
    b.PicNormal().SetGraphic(PngImage::FromImage(img));
    b.PicMouseOn().SetGraphic(PngImage::FromImage(img));
    b.SetNeedStretch(true);
    b.resize(100, 4);
    ASSERT_EQ(b.PicNormal().Width(), 100);
    ASSERT_EQ(b.PicMouseOn().Width(), 100);
    for (int x : {0, 9, 10, 50, 89, 90, 99}) {
        const int source = x < 10 ? x : (x < 90 ? 10 : x - 60);
        EXPECT_EQ(PixelColor(*b.PicNormal().Graphic(), x, 2).red(), source) << x;
    }
}

// With Stretch on, the 25x25 picture is scaled over the 50x50 control, so its corner pixel is red.
// With Stretch off, that pixel lies outside the picture and is transparent.
TEST_F(VclButton, ShownPictureIsDrawnStretchedToTheControl) {
    b.SetEnableAnimation(false);
    b.SetStretch(true);
    b.resize(50, 50);
    const QImage img = Render(b);
    EXPECT_EQ(img.pixelColor(49, 49), QColor(Qt::red));
    b.SetStretch(false);
    EXPECT_EQ(Render(b).pixelColor(49, 49).alpha(), 0);
}

}  // namespace
