#include "PngOps.h"

#include <algorithm>
#include <cstring>

namespace controls {

namespace {

// floor(x / 255) for 0 <= x <= 255 * 255, in 16-bit arithmetic (never above 65280), so the
// loop below vectorises; the tests check it against the division for every input.
inline std::uint16_t Div255(std::uint16_t x) {
    return static_cast<std::uint16_t>((x + 1u + (x >> 8u)) >> 8u);
}

// Built for AVX2 and for the baseline; the loader picks what the processor has.
__attribute__((target_clones("avx2", "default"))) void BlendBytes(std::uint8_t v, const std::uint8_t *f,
                                                                  const std::uint8_t *t, std::uint8_t *s,
                                                                  int n) {
    const auto a = static_cast<std::uint16_t>(255u - v);
    const auto b = static_cast<std::uint16_t>(v);
    for (int i = 0; i < n; ++i) {
        const auto x = static_cast<std::uint16_t>(f[i] * a);
        const auto y = static_cast<std::uint16_t>(t[i] * b);
        s[i] = static_cast<std::uint8_t>(Div255(x) + Div255(y));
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
    for (int y = 0; y < rows; ++y) {
        BlendBytes(nBlendValue, pFrom->Scanline(y), pTo->Scanline(y), pShown->Scanline(y), 3 * cols);
    }
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t *fa = pFrom->AlphaScanline(y);
        const std::uint8_t *ta = pTo->AlphaScanline(y);
        std::uint8_t *sa = pShown->AlphaScanline(y);
        if (fa && ta && sa) {
            BlendBytes(nBlendValue, fa, ta, sa, cols);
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
