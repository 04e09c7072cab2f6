#include "ImageScaling.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cstdint>

#include "AppGlobals.h"
#include "Global.h"
#include "Paths.h"

namespace chrome {

namespace {

// a x b div c in 32-bit integer arithmetic: the product wraps as 32-bit arithmetic does,
// without the undefined behaviour of a signed overflow in C++.
int MulDivTrunc(int a, int b, int c) {
    const auto product =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    if (c == 0 || (product == INT32_MIN && c == -1)) {
        return 0;
    }
    return product / c;
}

}  // namespace

void g_GetAutoSize_WithZoom(int nDestWidth, int nDestHeight, int &nSrcWidth, int &nSrcHeight) {
    if (nSrcWidth == 0 || nSrcHeight == 0) {
        return;
    }
    int tmpHeight = nDestHeight;
    int tmpWidth = MulDivTrunc(nSrcWidth, nDestHeight, nSrcHeight);
    if (tmpWidth > nDestWidth) {
        tmpWidth = nDestWidth;
        tmpHeight = MulDivTrunc(nSrcHeight, nDestWidth, nSrcWidth);
    }
    nSrcWidth = tmpWidth;
    nSrcHeight = tmpHeight;
}

QString ScaleImageSaveToFile(const QString &strFile, int nWidth, int nHeight) {
    if (!platform::FileExists(strFile)) {
        return strFile;
    }
    QImageReader reader(strFile);
    reader.setAutoTransform(false);
    const QImage source = reader.read();
    int nDestWidth = source.width();
    int nDestHeight = source.height();
    g_GetAutoSize_WithZoom(nWidth, nHeight, nDestWidth, nDestHeight);

    QImage fitted;
    if (nDestWidth > 0 && nDestHeight > 0 && !source.isNull()) {
        fitted = QImage(nDestWidth, nDestHeight, QImage::Format_ARGB32);
        fitted.fill(Qt::transparent);
        QPainter p(&fitted);
        p.drawImage(QRect(0, 0, nDestWidth, nDestHeight), source, source.rect());
    }

    QString strExt = GetFileExtName(strFile).toLower();
    if (strExt == QLatin1String("jpg")) {
        strExt = QStringLiteral("jpeg");
    }
    // Only the file name is taken, so the copy always lands in the private folder.
    const QString name = QFileInfo(strFile).fileName();
    const QString strTmp = g_strTmpDir + name;
    const QByteArray mime = "image/" + strExt.toLatin1();
    if (!fitted.isNull() && !name.isEmpty() && QImageWriter::supportedMimeTypes().contains(mime)) {
        QImageWriter writer(strTmp, strExt.toLatin1());
        writer.write(fitted);  // the outcome is not looked at
    }
    return strTmp;
}

void ScaleAndSmoothPicture(platform::Picture &Pic, int nDestWidth, int nDestHeight,
                           const QString &strImgFile) {
    const QString path = ScaleImageSaveToFile(strImgFile, nDestWidth, nDestHeight);
    if (!platform::FileExists(path)) {
        return;
    }
    try {
        Pic.LoadFromFile(path);
    } catch (const platform::PictureLoadError &) {
        // Resized copies report nothing: the picture stays as it was.
    }
}

}  // namespace chrome
