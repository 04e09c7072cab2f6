// Arbitrary bytes decoded as a picture, then the row access, the blend against pictures of
// other sizes and the three-slice stretch to widths taken from the input. Nothing may read or
// write outside a picture.

#include <QImage>
#include <cstdint>
#include <stdexcept>

#include "PngImage.h"
#include "PngOps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    QImage image;
    if (!image.loadFromData(data + 3, static_cast<int>(size - 3)) ||
        image.width() * image.height() > 1 << 20) {
        return 0;
    }
    const platform::PngImage png = platform::PngImage::FromImage(image);
    platform::PngImage other(data[0] % 50 + 1, data[1] % 50 + 1, data[2] & 1);
    platform::PngImage shown = png;
    controls::BlendPng(&png, &other, &shown, data[0], png.Height() + data[1], png.Width() + data[2]);
    controls::BlendPng(&other, &png, &other, data[1], 1000, 1000);
    platform::PngImage to = png;
    try {
        controls::StretchPngImage(png, to, static_cast<int>(data[0]) - 5, data[1] % 64 - 3, data[2] % 64 - 3);
    } catch (const std::invalid_argument &) {
        // widths below 1 are refused
    }
    return 0;
}
