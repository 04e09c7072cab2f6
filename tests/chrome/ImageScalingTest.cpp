/*
 * Tests the image-scaling helpers: fitting a size into a box while keeping its aspect ratio,
 * taking a file's upper-case extension, and writing a scaled copy into the folder held in
 * g_strTmpDir. The ScaleTest fixture points g_strTmpDir at a fresh temporary folder before each
 * test and draws solid red sources into a second one. Each test can therefore check the returned
 * path, the copy's size and its encoder in a folder that starts empty.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "AppGlobals.h"
#include "Global.h"
#include "ImageScaling.h"

using namespace chrome;

namespace {

TEST(GetAutoSizeWithZoom, FitsTheBoxKeepingTheAspect) {
    // Box size, source size, then the expected size the call leaves in w and h.
    struct Case {
        int bw, bh, sw, sh, w, h;
    };
    // 800x400 in 660x420 is width-bound: 660 wide and 400*660/800 = 330 high. 3x2 in 10x10 grows
    // to 10x6, since 2*10/3 = 6.67 is truncated. A zero side leaves both sides unchanged.
    for (const Case c :
         {Case{30, 30, 40, 40, 30, 30}, Case{660, 420, 800, 400, 660, 330},
          Case{660, 420, 400, 800, 210, 420}, Case{10, 10, 3, 2, 10, 6}, Case{660, 420, 660, 420, 660, 420},
          Case{30, 30, 0, 40, 0, 40}, Case{30, 30, 40, 0, 40, 0}}) {
        int w = c.sw, h = c.sh;
        g_GetAutoSize_WithZoom(c.bw, c.bh, w, h);
        EXPECT_EQ(QSize(w, h), QSize(c.w, c.h)) << c.bw << "x" << c.bh << " " << c.sw << "x" << c.sh;
    }
}

// Only the text after the last dot of the last path part counts, with either slash as separator,
// so "/a.b/README" has none. Only ASCII letters are upper-cased: "Ünï" becomes "ÜNï".
TEST(GetFileExtName, UpperCaseExtensionWithoutTheDot) {
    struct Case {
        const char *in, *out;
    };
    for (const Case c :
         {Case{"/skin/Logo40.png", "PNG"}, Case{"C:\\skin\\Logo40.png", "PNG"}, Case{"photo.jpg", "JPG"},
          Case{"a.tar.gz", "GZ"}, Case{"README", ""}, Case{"/a.b/README", ""}, Case{"x.Ünï", "ÜNï"}}) {
        EXPECT_EQ(GetFileExtName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
}

class ScaleTest : public ::testing::Test {
protected:
    // src holds the drawn sources and tmp becomes the output folder; both are deleted with the
    // fixture.
    QTemporaryDir src, tmp;
    // Tests build output paths by appending a bare file name, so the trailing slash is needed.
    void SetUp() override { g_strTmpDir = tmp.path() + "/"; }
    // With a null format the encoder follows the name's extension; a given format is written
    // whatever the name says.
    QString Make(const char *name, int w, int h, const char *format = nullptr) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(Qt::red);
        const QString path = src.filePath(name);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
};

TEST_F(ScaleTest, CopyIsFittedAndSavedUnderItsNameInThePrivateFolder) {
    const QString source = Make("Logo40.png", 80, 40);
    // 80x40 fitted into 30x30 gives 30x15.
    const QString copy = ScaleImageSaveToFile(source, 30, 30);
    EXPECT_EQ(copy, g_strTmpDir + "Logo40.png");
    const QImage img(copy);
    EXPECT_EQ(img.size(), QSize(30, 15));
    EXPECT_EQ(QImageReader(copy).format(), "png");

    // A second scaling overwrites the first copy.
    ScaleImageSaveToFile(source, 60, 60);
    EXPECT_EQ(QImage(copy).size(), QSize(60, 30));
}

TEST_F(ScaleTest, EncoderFollowsTheExtension) {
    // The upper-case "JPG" extension still selects the JPEG encoder.
    const QString jpg = Make("photo.JPG", 40, 40, "JPEG");
    EXPECT_EQ(ScaleImageSaveToFile(jpg, 20, 20), g_strTmpDir + "photo.JPG");
    EXPECT_EQ(QImageReader(g_strTmpDir + "photo.JPG").format(), "jpeg");

    const QString tif = Make("scan.tif", 40, 40, "PNG");  // no image/tif encoder
    EXPECT_EQ(ScaleImageSaveToFile(tif, 20, 20), g_strTmpDir + "scan.tif");
    // The expected path is returned even though nothing could be written there.
    EXPECT_FALSE(QFile::exists(g_strTmpDir + "scan.tif"));

    const QString bare = Make("noext", 40, 40, "PNG");
    ScaleImageSaveToFile(bare, 20, 20);
    EXPECT_FALSE(QFile::exists(g_strTmpDir + "noext"));
}

TEST_F(ScaleTest, MissingSourceIsReturnedUnchangedAndThePictureKept) {
    const QString missing = src.filePath("missing.png");
    // An unreadable source comes back as its own path, not a path in the output folder.
    EXPECT_EQ(ScaleImageSaveToFile(missing, 20, 20), missing);
    platform::Picture pic;
    pic.SetGraphic(platform::PngImage(5, 5, true));
    ScaleAndSmoothPicture(pic, 20, 20, missing);
    EXPECT_EQ(pic.Width(), 5);
    // 440x280 fitted into 20x20 gives 20 wide and 280*20/440 = 12.7, truncated to 12.
    ScaleAndSmoothPicture(pic, 20, 20, Make("bg.png", 440, 280));
    EXPECT_EQ(QSize(pic.Width(), pic.Height()), QSize(20, 12));
}

TEST_F(ScaleTest, OnlyTheFileNameIsUsedSoNoWriteLeavesThePrivateFolder) {
    QDir(src.path()).mkpath("deep/er");
    // A name starting with dots inside nested folders checks that only the last path part is used
    // for the copy.
    const QString source = Make("deep/er/..name.png", 40, 40);
    EXPECT_EQ(ScaleImageSaveToFile(source, 10, 10), g_strTmpDir + "..name.png");
    EXPECT_TRUE(QFile::exists(g_strTmpDir + "..name.png"));
    // The Hidden flag is needed because the name begins with a dot; exactly one file is expected.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"..name.png"});
}

}  // namespace
