#include "PngOps.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace controls {

namespace {

// Exact per-weight tables: from[x] = ((255 - v) * x) div 255, to[x] = (v * x) div 255.
struct BlendTables {
    std::array<std::uint8_t, 256> from;
    std::array<std::uint8_t, 256> to;
    explicit BlendTables(unsigned v) {
        for (unsigned x = 0; x < 256; ++x) {
            from[x] = static_cast<std::uint8_t>((255u - v) * x / 255u);
            to[x] = static_cast<std::uint8_t>(v * x / 255u);
        }
    }
};

void BlendBytes(const BlendTables &t, const std::uint8_t *f, const std::uint8_t *to, std::uint8_t *s, int n) {
    for (int i = 0; i < n; ++i) {
        s[i] = static_cast<std::uint8_t>(t.from[f[i]] + t.to[to[i]]);
    }
}

}  // namespace

void BlendPng(const PngImage *pFrom, const PngImage *pTo, PngImage *pShown, std::uint8_t nBlendValue,
              int nHeight, int nWidth) {
    if (!pFrom || !pTo || !pShown) {
        return;
    }
    const int rows = std::min({nHeight, pFrom->Height(), pTo->Height(), pShown->Height()});
    const int cols = std::min({nWidth, pFrom->Width(), pTo->Width(), pShown->Width()});
    if (rows <= 0 || cols <= 0) {
        return;
    }
    const BlendTables t(nBlendValue);
    for (int y = 0; y < rows; ++y) {
        BlendBytes(t, pFrom->Scanline(y), pTo->Scanline(y), pShown->Scanline(y), 3 * cols);
    }
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t *fa = pFrom->AlphaScanline(y);
        const std::uint8_t *ta = pTo->AlphaScanline(y);
        std::uint8_t *sa = pShown->AlphaScanline(y);
        if (fa && ta && sa) {
            BlendBytes(t, fa, ta, sa, cols);
        }
    }
}

void StretchPngImage(const PngImage &PngFrom, PngImage &PngTo, int nPngToWidth, int nLeft, int nRight) {
    if (PngFrom.IsEmpty()) {
        return;
    }
    PngTo.Resize(nPngToWidth, PngFrom.Height());
    const int fromWidth = PngFrom.Width();
    const int rows = PngFrom.Height();
    const bool alpha = PngFrom.HasAlpha() && PngTo.HasAlpha();

    // Copies one pixel when both columns lie inside their pictures.
    const auto copyPixel = [&](int y, int toX, int fromX) {
        if (toX < 0 || toX >= nPngToWidth || fromX < 0 || fromX >= fromWidth) {
            return;
        }
        std::memcpy(PngTo.Scanline(y) + 3 * toX, PngFrom.Scanline(y) + 3 * fromX, 3);
        if (alpha) {
            PngTo.AlphaScanline(y)[toX] = PngFrom.AlphaScanline(y)[fromX];
        }
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = std::max(nLeft, 0); x <= nPngToWidth - nRight && x < nPngToWidth; ++x) {
            copyPixel(y, x, nLeft);
        }
        for (int k = std::max(0, nRight - nPngToWidth); k < nRight; ++k) {
            copyPixel(y, nPngToWidth - nRight + k, fromWidth - nRight + k);
        }
    }
}

std::vector<std::uint8_t> FadeWeights(int nStart, int nEnd, int nParam, bool bFast) {
    std::vector<std::uint8_t> weights;
    const int last = bFast ? nEnd / 2 : nEnd;
    const long long step = bFast ? 2LL * nParam : nParam;
    for (int i = nStart; i <= last; ++i) {
        weights.push_back(static_cast<std::uint8_t>(std::clamp(i * step, 0LL, 255LL)));
    }
    return weights;
}

}  // namespace controls
