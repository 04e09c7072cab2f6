#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {

// A picture with direct row access as the skin code needs it: three colour bytes per pixel in
// blue-green-red order, and a separate alpha plane (absent for pictures without alpha).
class PngImage {
public:
    PngImage() = default;
    PngImage(int nWidth, int nHeight, bool bAlpha);

    // Any QImage; the alpha plane exists when the image has an alpha channel.
    static PngImage FromImage(const QImage &image);
    // ARGB32 (not premultiplied) with alpha, RGB32 without.
    QImage ToImage() const;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    bool IsEmpty() const { return m_nWidth <= 0 || m_nHeight <= 0; }
    bool HasAlpha() const { return !m_alpha.empty(); }

    // Row y's colour bytes (3 × Width); throws std::out_of_range outside 0..Height-1.
    std::uint8_t *Scanline(int y);
    const std::uint8_t *Scanline(int y) const;
    // Row y's alpha bytes (Width), or nullptr without an alpha plane; throws outside the rows.
    std::uint8_t *AlphaScanline(int y);
    const std::uint8_t *AlphaScanline(int y) const;

    // Keeps the first pixels of every row; new pixels are black, new alpha opaque.
    // A width or height below 1 throws std::invalid_argument.
    void Resize(int nWidth, int nHeight);

    // Canvas operations on the colour bytes; the alpha plane stays as it is.
    // Draws src at (x, y), each pixel blended by src's own alpha.
    void Draw(int x, int y, const PngImage &src);
    // Draws text with its cell's top-left corner at (x, y), without background.
    void TextOut(int x, int y, const QString &text, const QFont &font, const QColor &color);

    bool operator==(const PngImage &o) const = default;

private:
    void CheckRow(int y) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint8_t> m_bgr;
    std::vector<std::uint8_t> m_alpha;
};

inline constexpr const char *kInvalidResizeMessage = "The new size provided for image resizing is invalid.";

}  // namespace platform
