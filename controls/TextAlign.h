#pragma once

#include <cstdint>

namespace controls {

// Caption alignment of the image buttons.
enum class TTextAlign : std::uint8_t { taCustom = 0, taLeft = 1, taCenter = 2, taRight = 3 };

}  // namespace controls
