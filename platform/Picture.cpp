/*
 * Holds an optional PngImage plus a QImage copy that is built lazily. Every mutator goes through
 * Changed, which marks the copy stale and calls OnChange, and Image() rebuilds the copy on its
 * next call.
 */
#include "Picture.h"

#include <QImageReader>

namespace platform {

const QImage &Picture::Image() const {
    if (!m_bCacheValid) {
        m_cache = m_graphic ? m_graphic->ToImage() : QImage();
        m_bCacheValid = true;
    }
    return m_cache;
}

void Picture::Changed() {
    m_bCacheValid = false;
    if (OnChange) {
        OnChange();
    }
}

void Picture::Assign(const Picture &other) {
    if (&other == this) {
        return;
    }
    m_graphic = other.m_graphic;
    m_bTransparent = other.m_bTransparent;
    Changed();
}

void Picture::SetGraphic(PngImage graphic) {
    m_graphic = std::move(graphic);
    Changed();
}

void Picture::Clear() {
    m_graphic.reset();
    Changed();
}

void Picture::LoadFromFile(const QString &fileName) {
    QImageReader reader(fileName);
    // Orientation metadata is not applied, so the pixels are taken exactly as the file stores
    // them.
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw PictureLoadError(
            QStringLiteral("Cannot load picture %1: %2").arg(fileName, reader.errorString()).toStdString());
    }
    SetGraphic(PngImage::FromImage(image));
}

}  // namespace platform
