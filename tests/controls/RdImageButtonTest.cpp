/*
 * Tests TRdImageButton: its defaults, where its picture is placed, which picture each mouse state
 * shows, the mouse signals, setters that reset the state, auto-size and caption drawing. Fixture
 * gives every picture its own solid colour, so one rendered pixel shows which picture was drawn.
 * Render paints without a window background. CaptionTest draws the expected caption by hand with
 * QPainter and compares it with the button's rendering pixel by pixel, so any offset or font
 * change shows up as a difference.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "RdImageButton.h"
#include "Scaling.h"

using controls::ImageDestRect;
using controls::TRdImageButton;
using controls::TTextAlign;
using platform::Cursor;
using namespace testsupport;

namespace {

TEST(TRdImageButton, StartsWithItsDefaults) {
    TRdImageButton b;
    EXPECT_EQ(b.size(), QSize(105, 105));
    EXPECT_EQ(b.ControlCursor(), Cursor::crHandPoint);
    EXPECT_EQ(b.CaptionAlign(), TTextAlign::taCenter);
    EXPECT_EQ(b.SmallPicLeft(), 6);
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.Font().height, -11);
    EXPECT_EQ(b.Font().color, QColor(Qt::black));
    EXPECT_EQ(b.FontDisable().color, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(b.Font().name, "Tahoma");
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
}

// Arguments: picture size, control size, then the stretch, proportional and center flags.
TEST(ImageDestRect, StretchesOrShrinksProportionallyFromTheTopLeft) {
    struct Case {
        int w, h, cw, ch;
        bool stretch, proportional, center;
        QRect expected;
    };
    const Case cases[] = {
        {30, 20, 100, 100, false, false, false, QRect(0, 0, 30, 20)},  // natural size
        {30, 20, 100, 100, true, false, false, QRect(0, 0, 100, 100)},
        {200, 100, 100, 100, false, true, false, QRect(0, 0, 100, 50)},
        {100, 200, 100, 100, false, true, false, QRect(0, 0, 50, 100)},
        {30, 20, 100, 100, false, true, false, QRect(0, 0, 30, 20)},  // fits: proportional leaves it
        {30, 20, 100, 100, true, true, false, QRect(0, 0, 100, 66)},  // trunc(100 / 1.5)
        {300, 200, 100, 50, true, true, false, QRect(0, 0, 75, 50)},  // width first, then height
        {0, 0, 100, 100, true, true, false, QRect(0, 0, 100, 100)},
        {30, 20, 100, 100, false, false, true, QRect(35, 40, 30, 20)},  // image control's Center
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ImageDestRect(c.w, c.h, c.cw, c.ch, c.stretch, c.proportional, c.center), c.expected)
            << c.w << "x" << c.h << " in " << c.cw << "x" << c.ch;
    }
    // The button ignores Center: its pictures always start at the top-left corner.
    TRdImageButton b;
    b.resize(100, 100);
    FillPicture(b.PicNormal(), 30, 20, Qt::red);
    b.SetCenter(true);
    EXPECT_EQ(b.DestRect(), QRect(0, 0, 30, 20));
}

// A 40x20 stretched button. The mouse-on state has no small picture, which lets the fallback be
// tested.
struct Fixture : ::testing::Test {
    TRdImageButton b;
    void SetUp() override {
        b.resize(40, 20);
        b.SetStretch(true);
        FillPicture(b.PicNormal(), 10, 10, Qt::red);
        FillPicture(b.PicMouseOn(), 10, 10, Qt::green);
        FillPicture(b.PicMouseDown(), 10, 10, Qt::blue);
        FillPicture(b.PicDisabled(), 10, 10, Qt::gray);
        FillPicture(b.SmallPicNormal(), 4, 4, Qt::yellow);
        FillPicture(b.SmallPicMouseDown(), 4, 4, Qt::cyan);
        FillPicture(b.SmallPicDisabled(), 4, 4, Qt::magenta);
    }
    // The main picture's colour (corner) and the small picture's colour (at SmallPicLeft).
    QColor Main() { return Render(b).pixelColor(0, 0); }
    // Reads row 10, the middle of the 20-pixel height, one column inside the small picture's left
    // edge.
    QColor Small() { return Render(b).pixelColor(b.SmallPicLeft() + 1, 10); }
};

TEST_F(Fixture, StateChoosesThePicturePairAndFallsBackToNormal) {
    EXPECT_EQ(Main(), QColor(Qt::red));
    EXPECT_EQ(Small(), QColor(Qt::yellow));

    // MouseStatus 1 is hover; the small picture reads green because no small picture is drawn over
    // the main one.
    Enter(b);  // mouse-on picture without a mouse-on small picture: no small picture
    EXPECT_EQ(b.MouseStatus(), 1);
    EXPECT_EQ(Main(), QColor(Qt::green));
    EXPECT_EQ(Small(), QColor(Qt::green));

    Press(b);
    EXPECT_EQ(Main(), QColor(Qt::blue));
    EXPECT_EQ(Small(), QColor(Qt::cyan));

    // The cleared mouse-on picture makes a hover show the normal pair again.
    b.PicMouseOn().Clear();  // no mouse-on picture: the normal pair
    Enter(b);
    EXPECT_EQ(Main(), QColor(Qt::red));
    EXPECT_EQ(Small(), QColor(Qt::yellow));

    // While disabled, the disabled pair is shown whatever the mouse status.
    b.SetEnabled(false);  // any status
    EXPECT_EQ(Main(), QColor(Qt::gray));
    EXPECT_EQ(Small(), QColor(Qt::magenta));
}

TEST_F(Fixture, SmallPictureIsCentredVerticallyOnTheDestination) {
    // The 30-high picture on the 20-high destination starts at (20-30)/2 = -5, covering rows 0 to
    // 19 and columns 12 to 15.
    FillPicture(b.SmallPicNormal(), 4, 30, Qt::yellow);  // taller than the button: starts above it
    b.SetSmallPicLeft(12);
    const QImage img = Render(b);
    EXPECT_EQ(img.pixelColor(12, 0), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(15, 19), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(16, 10), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(11, 10), QColor(Qt::red));
}

// Three presses and three releases each raise mouseDown and mouseUp, but only a left release
// inside the button raises clicked.
TEST_F(Fixture, MouseTableOfAnEnabledButton) {
    QSignalSpy click(&b, &TRdImageButton::clicked), enter(&b, &TRdImageButton::mouseEnter),
        leave(&b, &TRdImageButton::mouseLeave), down(&b, &TRdImageButton::mouseDown),
        up(&b, &TRdImageButton::mouseUp);
    Enter(b);
    EXPECT_EQ(b.MouseStatus(), 1);
    Press(b, Qt::RightButton);  // any button shows the pressed picture
    EXPECT_EQ(b.MouseStatus(), 2);
    Release(b, Qt::RightButton);
    EXPECT_EQ(click.count(), 0);  // only the left button clicks
    Press(b);
    Release(b);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(b.MouseStatus(), 2);  // the pressed picture stays after the click
    Press(b);
    Release(b, Qt::LeftButton, QPoint(100, 100));  // released outside: no click
    EXPECT_EQ(click.count(), 1);
    Leave(b);
    EXPECT_EQ(b.MouseStatus(), 0);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
    EXPECT_EQ(down.count(), 3);
    EXPECT_EQ(up.count(), 3);
}

TEST_F(Fixture, DisabledButtonIgnoresTheMouseAndKeepsTheDefaultCursor) {
    b.SetControlCursor(Cursor::crArrow);
    // Disabling replaces the arrow cursor with crDefault, and enabling again does not restore it.
    b.SetEnabled(false);
    QSignalSpy click(&b, &TRdImageButton::clicked), enter(&b, &TRdImageButton::mouseEnter),
        down(&b, &TRdImageButton::mouseDown), up(&b, &TRdImageButton::mouseUp),
        leave(&b, &TRdImageButton::mouseLeave);
    Enter(b);
    Press(b);
    Release(b);
    Leave(b);
    EXPECT_EQ(click.count() + enter.count() + down.count() + up.count() + leave.count(), 0);
    EXPECT_EQ(b.MouseStatus(), 0);
    EXPECT_EQ(b.ControlCursor(), Cursor::crDefault);
    b.SetEnabled(true);
    EXPECT_EQ(b.ControlCursor(), Cursor::crDefault);  // stays after enabling
}

// Each setter drops a hovered button back to status 0, even when it is given the value the button
// already has.
TEST_F(Fixture, EveryResettingSetterReturnsToTheNormalPicture) {
    const std::function<void()> setters[] = {
        [&] { b.SetCaption("x"); },
        [&] { b.SetEnabled(true); },
        [&] { b.SetFont(b.Font()); },
        [&] { b.SetFontDisable(b.FontDisable()); },
        [&] { b.SetCaptionLeft(1); },
        [&] { b.SetCaptionTop(1); },
        [&] { b.SetCaptionAlign(TTextAlign::taLeft); },
        [&] { b.SetSmallPicLeft(3); },
        [&] { b.SetPicDisabled(b.PicDisabled()); },
        [&] { b.SetSmallPicNormal(b.SmallPicNormal()); },
        [&] { b.SetSmallPicDisabled(b.SmallPicDisabled()); },
    };
    for (const auto &set : setters) {
        Enter(b);
        ASSERT_EQ(b.MouseStatus(), 1);
        set();
        EXPECT_EQ(b.MouseStatus(), 0);
        EXPECT_EQ(Main(), QColor(Qt::red));  // until the pointer leaves and enters again
    }
}

// The button takes the picture's size as soon as the picture is set.
TEST(TRdImageButton, AutoSizeTakesTheNormalPicturesSize) {
    TRdImageButton b;
    b.SetAutoSize(true);
    FillPicture(b.PicNormal(), 25, 17, Qt::red);
    EXPECT_EQ(b.size(), QSize(25, 17));
}

// Caption drawing, compared with the same text drawn by hand where the rules put it.
class CaptionTest : public ::testing::Test {
protected:
    TRdImageButton b;
    void SetUp() override {
        // A white font makes the caption stand out from the transparent background.
        b.resize(112, 27);
        platform::SkinFont white;
        white.color = Qt::white;
        b.SetFont(white);
    }
    // Puts back the density override that FontIsScaledToTheMonitorsDensity sets, so later tests
    // draw at the normal density.
    void TearDown() override { platform::SetDpiOverride(0); }

    // Draws the caption with its top-left corner at (x, y) by adding the ascent to get the
    // baseline; the negative size follows the font's own pixel-height convention.
    QImage Expected(int x, int y, int pixelHeight = 11, QColor color = Qt::white) const {
        QImage img(b.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        const QFont f = b.Font().ToQFont(-pixelHeight);
        p.setFont(f);
        p.setPen(color);
        p.drawText(QPoint(x, y + QFontMetrics(f).ascent()), b.Caption());
        return img;
    }
    QSize TextSize(int pixelHeight = 11) const {
        const QFontMetrics fm(b.Font().ToQFont(-pixelHeight));
        return {fm.horizontalAdvance(b.Caption()), fm.height()};
    }
};

TEST_F(CaptionTest, FixedAlignmentsPlaceTheCaptionAndAddTheOffsets) {
    b.SetCaption("Ok");
    const QSize t = TextSize();
    b.SetCaptionAlign(TTextAlign::taCenter);
    // Centring: ((112 - text width) / 2, (27 - text height) / 2).
    EXPECT_EQ(ImageDiff(Render(b), Expected((112 - t.width()) / 2, (27 - t.height()) / 2)), "same");

    b.SetCaptionLeft(3);
    b.SetCaptionTop(2);
    b.SetCaptionAlign(TTextAlign::taLeft);
    // Left alignment starts 1 pixel in, plus CaptionLeft; CaptionTop is added to the centred row.
    EXPECT_EQ(ImageDiff(Render(b), Expected(1 + 3, (27 - t.height()) / 2 + 2)), "same");
    b.SetCaptionAlign(TTextAlign::taRight);
    // Right alignment ends 1 pixel before the right edge, and CaptionLeft is still added.
    EXPECT_EQ(ImageDiff(Render(b), Expected(112 - 1 - t.width() + 3, (27 - t.height()) / 2 + 2)), "same");
}

TEST_F(CaptionTest, PressedCaptionMovesOnePixelRightAndDown) {
    b.SetCaption("Ok");
    const QSize t = TextSize();
    Press(b);
    // While pressed the centred caption moves by (1, 1).
    EXPECT_EQ(ImageDiff(Render(b), Expected((112 - t.width()) / 2 + 1, (27 - t.height()) / 2 + 1)), "same");

    b.SetCaptionAlign(TTextAlign::taCustom);
    b.SetCaptionLeft(40);
    b.SetCaptionTop(8);
    // taCustom uses CaptionLeft and CaptionTop as the absolute position.
    EXPECT_EQ(ImageDiff(Render(b), Expected(40, 8)), "same");
    Press(b);
    EXPECT_EQ(ImageDiff(Render(b), Expected(41, 9)), "same");
}

TEST_F(CaptionTest, WideCenteredCaptionWrapsFromTheTopWhileOtherAlignmentsClip) {
    b.resize(60, 40);
    b.SetCaption("A caption far wider than the button");
    QImage expected(b.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        p.setFont(b.Font().ToQFont());
        p.setPen(Qt::white);
        // A centred caption that is too wide wraps word by word from row 1, inside a rectangle 39
        // high.
        p.drawText(QRect(0, 1, 60, 39), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, b.Caption());
    }
    EXPECT_EQ(ImageDiff(Render(b), expected), "same");

    b.SetCaptionAlign(TTextAlign::taLeft);
    b.SetCaptionLeft(5);
    // Left alignment keeps a single vertically centred line that is clipped at the right edge.
    EXPECT_EQ(ImageDiff(Render(b), Expected(1 + 5, (40 - TextSize().height()) / 2)), "same");
}

TEST_F(CaptionTest, FontIsScaledToTheMonitorsDensity) {
    b.SetCaption("Ok");
    // 11-pixel text becomes 14 pixels at 120 dpi and 16 at 144; 96 dpi returns it to 11.
    for (auto [dpi, pixels] : {std::pair{120, 14}, std::pair{144, 16}, std::pair{96, 11}}) {
        platform::SetDpiOverride(dpi);
        const QSize t = TextSize(pixels);
        EXPECT_EQ(ImageDiff(Render(b), Expected((112 - t.width()) / 2, (27 - t.height()) / 2, pixels)),
                  "same")
            << dpi;
    }
    EXPECT_EQ(b.Font().height, -11);  // the stored font is unchanged
}

TEST_F(CaptionTest, DisabledCaptionUsesTheDisabledFontAndItsPosition) {
    b.SetCaption("Ok");
    b.SetCaptionAlign(TTextAlign::taCustom);
    b.SetCaptionLeft(7);
    b.SetCaptionTop(3);
    b.SetEnabled(false);
    // Disabled captions take the gray disabled font and keep the custom position.
    EXPECT_EQ(ImageDiff(Render(b), Expected(7, 3, 11, QColor(0x80, 0x80, 0x80))), "same");
    Press(b);  // ignored while disabled: no shift
    EXPECT_EQ(ImageDiff(Render(b), Expected(7, 3, 11, QColor(0x80, 0x80, 0x80))), "same");
}

}  // namespace
