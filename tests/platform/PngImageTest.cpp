#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <stdexcept>

#include "Picture.h"
#include "PngImage.h"
#include "TestSupport.h"

using platform::Picture;
using platform::PictureLoadError;
using platform::PngImage;

namespace {

TEST(PngImage, RowsAreBlueGreenRedWithASeparateAlphaPlane) {
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(10, 20, 30, 40));
    img.setPixel(1, 0, qRgba(250, 0, 5, 255));
    const PngImage png = PngImage::FromImage(img);
    ASSERT_TRUE(png.HasAlpha());
    const std::uint8_t expected[] = {30, 20, 10, 5, 0, 250};
    EXPECT_TRUE(std::equal(expected, expected + 6, png.Scanline(0)));
    EXPECT_EQ(png.AlphaScanline(0)[0], 40);
    EXPECT_EQ(png.AlphaScanline(0)[1], 255);
    EXPECT_EQ(png.ToImage().pixel(0, 0), qRgba(10, 20, 30, 40));  // not premultiplied: exact

    QImage opaque(3, 3, QImage::Format_RGB32);
    opaque.fill(Qt::red);
    const PngImage noAlpha = PngImage::FromImage(opaque);
    EXPECT_FALSE(noAlpha.HasAlpha());
    EXPECT_EQ(noAlpha.AlphaScanline(2), nullptr);
    EXPECT_EQ(noAlpha.ToImage(), opaque);
}

TEST(PngImage, RowAccessOutsideThePictureThrows) {
    PngImage png(4, 2, true);
    EXPECT_THROW(png.Scanline(2), std::out_of_range);
    EXPECT_THROW(png.Scanline(-1), std::out_of_range);
    EXPECT_THROW(png.AlphaScanline(2), std::out_of_range);
    EXPECT_NO_THROW(png.Scanline(1));
}

TEST(PngImage, ResizeKeepsTheLeftOfEachRowAndMakesNewAlphaOpaque) {
    PngImage png(2, 2, true);
    png.Scanline(1)[3] = 77;
    png.AlphaScanline(1)[1] = 5;
    png.Resize(4, 3);
    EXPECT_EQ(png.Width(), 4);
    EXPECT_EQ(png.Height(), 3);
    EXPECT_EQ(png.Scanline(1)[3], 77);
    EXPECT_EQ(png.AlphaScanline(1)[1], 5);
    EXPECT_EQ(png.AlphaScanline(1)[3], 255);
    EXPECT_EQ(png.AlphaScanline(2)[0], 255);
    for (auto [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-1, 5}}) {
        EXPECT_THROW(png.Resize(w, h), std::invalid_argument);
    }
}

TEST(PngImage, DrawBlendsColoursByTheSourceAlphaAndKeepsTheTargetAlpha) {
    PngImage dst(3, 1, true);
    std::fill_n(dst.Scanline(0), 9, 100);
    std::fill_n(dst.AlphaScanline(0), 3, 30);
    PngImage src(3, 1, true);
    std::fill_n(src.Scanline(0), 9, 200);
    src.AlphaScanline(0)[0] = 0;
    src.AlphaScanline(0)[1] = 255;
    src.AlphaScanline(0)[2] = 128;
    dst.Draw(0, 0, src);
    EXPECT_EQ(dst.Scanline(0)[0], 100);
    EXPECT_EQ(dst.Scanline(0)[3], 200);
    EXPECT_EQ(dst.Scanline(0)[6], 150);  // (128*200 + 127*100 + 127) / 255
    EXPECT_EQ(dst.AlphaScanline(0)[2], 30);

    dst.Draw(-2, -5, src);  // entirely or partly outside: clipped, no fault
    dst.Draw(2, 0, src);
    EXPECT_EQ(dst.Scanline(0)[6], 150);  // src pixel 0 has alpha 0: unchanged
}

TEST(Picture, LoadsFilesAndNotifiesEveryChange) {
    QTemporaryDir dir;
    QImage img(5, 4, QImage::Format_ARGB32);
    img.fill(qRgba(1, 2, 3, 4));
    ASSERT_TRUE(img.save(dir.filePath("a.png")));
    Picture pic;
    int changes = 0;
    pic.OnChange = [&] { ++changes; };
    pic.LoadFromFile(dir.filePath("a.png"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pic.Width(), 5);
    EXPECT_EQ(pic.Image().pixel(0, 0), qRgba(1, 2, 3, 4));
    pic.Clear();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(pic.HasGraphic());
    EXPECT_TRUE(pic.Image().isNull());
}

TEST(Picture, FileThatIsNotAPictureRaisesAnErrorNamingIt) {
    QTemporaryDir dir;
    testsupport::WriteFile(dir.filePath("broken.png"), "\x89PNG\r\n\x1a\n truncated");
    for (const QString &name : {dir.filePath("broken.png"), dir.filePath("missing.png")}) {
        Picture pic;
        try {
            pic.LoadFromFile(name);
            FAIL() << "no error";
        } catch (const PictureLoadError &e) {
            EXPECT_NE(std::string(e.what()).find(name.toStdString()), std::string::npos);
        }
        EXPECT_FALSE(pic.HasGraphic());
    }
}

}  // namespace

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include "DesktopServices.h"

TEST(QtDesktopServices, SecretOnTheClipboardIsMarkedAndClearedLater) {
    platform::QtDesktopServices desktop;
    desktop.SetSecretLifetime(std::chrono::milliseconds(100));
    QClipboard *clipboard = QGuiApplication::clipboard();
    desktop.SetClipboardSecret("ABC=");
    ASSERT_NE(clipboard->mimeData(), nullptr);
    EXPECT_EQ(clipboard->text(), "ABC=");
    EXPECT_EQ(clipboard->mimeData()->data("x-kde-passwordManagerHint"), "secret");
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard->text().isEmpty(); }, 3000));

    desktop.SetClipboardSecret("XYZ=");
    clipboard->setText("copied by the user afterwards");
    QTest::qWait(300);
    EXPECT_EQ(clipboard->text(), "copied by the user afterwards");  // not ours any more: kept
}
