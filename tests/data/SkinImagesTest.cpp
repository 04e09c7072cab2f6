/*
 * Checks the skin PNG files. Each listed name must load from the images directory at its design
 * size and carry an alpha channel. The shadow picture must have a specific alpha profile, and
 * every name must also resolve through BuiltinImagePath to an image compiled into the program.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "BuiltinImages.h"

namespace {

// A file name and the pixel width and height it must load at.
struct Skin {
    const char *name;
    int width, height;
};

// Every file the windows load, at its design size.
const Skin kSkins[] = {
    {"btnFrmMin_Normal.png", 25, 25},
    {"btnFrmMin_On.png", 25, 25},
    {"btnFrmMin_Down.png", 25, 25},
    {"btnFrmMin_Disable.png", 25, 25},
    {"btnShowMore_Normal.png", 14, 14},
    {"btnShowMore_On.png", 14, 14},
    {"btnShowMore_Down.png", 14, 14},
    {"btnLocalCommon_Normal.png", 158, 27},
    {"btnLocalCommon_On.png", 158, 27},
    {"btnLocalCommon_Down.png", 158, 27},
    {"btnLocalCommon_Disable.png", 158, 27},
    {"btnFrmClose_Normal.png", 25, 25},
    {"btnFrmClose_On.png", 25, 25},
    {"btnFrmClose_Down.png", 25, 25},
    {"btnFrmClose_Disable.png", 25, 25},
    {"btnCommon_Normal.png", 112, 27},
    {"btnCommon_On.png", 112, 27},
    {"btnCommon_Down.png", 112, 27},
    {"Logo20.png", 20, 20},
    {"Logo40.png", 40, 40},
    {"CheckPasswordMain.png", 440, 280},
    {"shadow.png", 60, 60},
};

TEST(SkinImages, EveryFileExistsAtItsDesignSizeWithAlpha) {
    for (const Skin &s : kSkins) {
        const QImage img(QStringLiteral(KESTRUNE_IMAGES_DIR "/") + s.name);
        ASSERT_FALSE(img.isNull()) << s.name;
        EXPECT_EQ(img.size(), QSize(s.width, s.height)) << s.name;
        EXPECT_TRUE(img.hasAlphaChannel()) << s.name;
    }
}

// Samples column 30, the middle of the 60-pixel image, then checks (10,10) inside the window area.
TEST(SkinImages, ShadowFadesOutwardsFromTheWindowEdgeAndLeavesTheWindowClear) {
    const QImage img(QStringLiteral(KESTRUNE_IMAGES_DIR "/shadow.png"));
    ASSERT_FALSE(img.isNull());
    // Along the top edge's middle: faint at the outside, darkest next to the window (row 5),
    // transparent over the window itself (from row 6), which the shadow window lies above.
    EXPECT_LT(qAlpha(img.pixel(30, 0)), 10);
    EXPECT_GT(qAlpha(img.pixel(30, 5)), 60);
    EXPECT_LT(qAlpha(img.pixel(30, 5)), 255);
    EXPECT_EQ(qAlpha(img.pixel(30, 6)), 0);
    EXPECT_EQ(qAlpha(img.pixel(10, 10)), 0);
}

// Key27.png is checked only among the built-in pictures, including its 27x27 size.
TEST(SkinImages, BuiltInDesignPicturesAreCompiledIn) {
    for (const Skin &s : kSkins) {
        EXPECT_FALSE(QImage(BuiltinImagePath(s.name)).isNull()) << s.name;
    }
    EXPECT_EQ(QImage(BuiltinImagePath("Key27.png")).size(), QSize(27, 27));
}

}  // namespace
