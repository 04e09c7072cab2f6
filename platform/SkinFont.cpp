#include "SkinFont.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

QFont SkinFont::ToQFont(int nHeight) const {
    QFont font(name);
    // Tahoma rarely exists on Linux; fall back to a sans-serif face of the same size.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, std::abs(nHeight)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace platform
