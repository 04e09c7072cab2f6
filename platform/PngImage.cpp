/*
 * Stores pixels as packed blue-green-red bytes plus an optional alpha plane, both row-major and
 * unpadded. FromImage and ToImage convert to and from 32-bit QImage formats. Every pixel access
 * goes through Scanline or AlphaScanline, which range-check the row. Resize copies the overlapping
 * top-left block into a fresh image, Draw blends another image by its alpha, and TextOut lets
 * QPainter render onto a temporary copy.
 */
#include "PngImage.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace platform {

PngImage::PngImage(int nWidth, int nHeight, bool bAlpha)
    : m_nWidth(std::max(nWidth, 0)), m_nHeight(std::max(nHeight, 0)) {
    const std::size_t pixels = static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight);
    // Colour starts black and alpha starts opaque; a 2×3 image with alpha holds 18 colour bytes
    // and 6 alpha bytes.
    m_bgr.assign(pixels * 3, 0);
    if (bAlpha) {
        m_alpha.assign(pixels, 255);
    }
}

PngImage PngImage::FromImage(const QImage &image) {
    if (image.isNull()) {
        return {};
    }
    // Alpha is judged on the source, because after conversion to ARGB32 every image would report
    // an alpha channel.
    const bool alpha = image.hasAlphaChannel();
    // ARGB32 is not premultiplied, so qRed, qGreen and qBlue give straight colour values.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    PngImage png(argb.width(), argb.height(), alpha);
    for (int y = 0; y < png.m_nHeight; ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        std::uint8_t *bgr = png.Scanline(y);
        std::uint8_t *a = png.AlphaScanline(y);
        for (int x = 0; x < png.m_nWidth; ++x) {
            bgr[3 * x] = static_cast<std::uint8_t>(qBlue(src[x]));
            bgr[3 * x + 1] = static_cast<std::uint8_t>(qGreen(src[x]));
            bgr[3 * x + 2] = static_cast<std::uint8_t>(qRed(src[x]));
            if (a) {
                a[x] = static_cast<std::uint8_t>(qAlpha(src[x]));
            }
        }
    }
    return png;
}

QImage PngImage::ToImage() const {
    if (IsEmpty()) {
        return {};
    }
    QImage image(m_nWidth, m_nHeight, HasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < m_nHeight; ++y) {
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        const std::uint8_t *bgr = Scanline(y);
        const std::uint8_t *a = AlphaScanline(y);
        for (int x = 0; x < m_nWidth; ++x) {
            // Without an alpha plane, 255 is written, which keeps every pixel opaque.
            dst[x] = qRgba(bgr[3 * x + 2], bgr[3 * x + 1], bgr[3 * x], a ? a[x] : 255);
        }
    }
    return image;
}

void PngImage::CheckRow(int y) const {
    if (y < 0 || y >= m_nHeight) {
        throw std::out_of_range("picture row out of range");
    }
}

std::uint8_t *PngImage::Scanline(int y) {
    CheckRow(y);
    // Row y starts 3 × Width × y bytes in; with width 10, row 2 starts at byte 60. The size_t
    // casts keep the product out of int arithmetic.
    return m_bgr.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) * 3;
}

const std::uint8_t *PngImage::Scanline(int y) const {
    CheckRow(y);
    return m_bgr.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) * 3;
}

std::uint8_t *PngImage::AlphaScanline(int y) {
    CheckRow(y);
    return m_alpha.empty()
               ? nullptr
               : m_alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth);
}

const std::uint8_t *PngImage::AlphaScanline(int y) const {
    CheckRow(y);
    return m_alpha.empty()
               ? nullptr
               : m_alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth);
}

void PngImage::Resize(int nWidth, int nHeight) {
    if (nWidth < 1 || nHeight < 1) {
        throw std::invalid_argument(kInvalidResizeMessage);
    }
    // Example: resizing 4×4 to 6×2 copies 2 rows of 4 pixels each, leaving the rest black and
    // opaque; the alpha plane exists only if it did before.
    PngImage out(nWidth, nHeight, HasAlpha());
    const int rows = std::min(m_nHeight, nHeight);
    const int cols = std::min(m_nWidth, nWidth);
    for (int y = 0; y < rows; ++y) {
        std::copy_n(Scanline(y), 3 * cols, out.Scanline(y));
        if (HasAlpha()) {
            std::copy_n(AlphaScanline(y), cols, out.AlphaScanline(y));
        }
    }
    *this = std::move(out);
}

void PngImage::Draw(int x, int y, const PngImage &src) {
    for (int sy = 0; sy < src.m_nHeight; ++sy) {
        const int dy = y + sy;
        // Rows and columns that land outside this image are skipped, so src may lie partly or
        // wholly off the canvas.
        if (dy < 0 || dy >= m_nHeight) {
            continue;
        }
        const std::uint8_t *s = src.Scanline(sy);
        const std::uint8_t *sa = src.AlphaScanline(sy);
        std::uint8_t *d = Scanline(dy);
        for (int sx = 0; sx < src.m_nWidth; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= m_nWidth) {
                continue;
            }
            const unsigned a = sa ? sa[sx] : 255u;
            for (int c = 0; c < 3; ++c) {
                // The blend is rounded: alpha 128, source 200 and destination 0 give (25600 + 127)
                // / 255 = 100. At alpha 255 the source byte is copied exactly, and at 0 the
                // destination stays.
                const unsigned v = (a * s[3 * sx + c] + (255u - a) * d[3 * dx + c] + 127u) / 255u;
                d[3 * dx + c] = static_cast<std::uint8_t>(v);
            }
        }
    }
}

void PngImage::TextOut(int x, int y, const QString &text, const QFont &font, const QColor &color) {
    // Returns before any QImage is allocated.
    if (text.isEmpty() || IsEmpty()) {
        return;
    }
    // Paint on an opaque copy of the colour bytes, then take the colours back.
    QImage canvas(m_nWidth, m_nHeight, QImage::Format_RGB32);
    for (int row = 0; row < m_nHeight; ++row) {
        auto *dst = reinterpret_cast<QRgb *>(canvas.scanLine(row));
        const std::uint8_t *bgr = Scanline(row);
        for (int col = 0; col < m_nWidth; ++col) {
            dst[col] = qRgb(bgr[3 * col + 2], bgr[3 * col + 1], bgr[3 * col]);
        }
    }
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(color);
        // drawText places the baseline at the given point, so adding the ascent puts the top of
        // the text cell at y.
        p.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
    }
    // Only colour bytes are copied back, so the alpha plane is left as it was.
    for (int row = 0; row < m_nHeight; ++row) {
        const auto *src = reinterpret_cast<const QRgb *>(canvas.constScanLine(row));
        std::uint8_t *bgr = Scanline(row);
        for (int col = 0; col < m_nWidth; ++col) {
            bgr[3 * col] = static_cast<std::uint8_t>(qBlue(src[col]));
            bgr[3 * col + 1] = static_cast<std::uint8_t>(qGreen(src[col]));
            bgr[3 * col + 2] = static_cast<std::uint8_t>(qRed(src[col]));
        }
    }
}

}  // namespace platform
