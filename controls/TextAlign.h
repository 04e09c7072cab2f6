#pragma once

#include <QPoint>
#include <cstdint>

namespace controls {

// Caption alignment of the image buttons.
enum class TTextAlign : std::uint8_t { taCustom = 0, taLeft = 1, taCenter = 2, taRight = 3 };

// Where a caption of tw x th goes in a W x H button for the three fixed alignments: one pixel
// from the left, one pixel from the right, or centred; always centred vertically.
inline QPoint AlignedCaptionPos(TTextAlign align, int W, int H, int tw, int th) {
    const int x = align == TTextAlign::taLeft ? 1 : align == TTextAlign::taRight ? W - 1 - tw : (W - tw) / 2;
    return {x, (H - th) / 2};
}

}  // namespace controls
