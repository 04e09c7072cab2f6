/*
 * Blends three packed RGB pictures byte by byte with one weight, widens a picture by repeating a
 * column, and lists the weights of a fade. BlendPng clips to all three pictures, then passes runs
 * of colour bytes and then alpha bytes to BlendRow. BlendRow copies for the weights 0 and 255. For
 * any other weight it turns the weight into two 16-bit multipliers and hands them to the scalar,
 * SSE2 or AVX2 loop. On x86-64 the instruction set is chosen once per process; elsewhere the
 * scalar loop is always used.
 */
#include "PngOps.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace controls {

namespace {

// floor(x * w / 255) for bytes x and weights 1 <= w <= 254 is one 16 x 16 -> high-16 multiply:
// (x * (w * 257 + 1)) >> 16. The tests check the whole blend against the divisions for every
// byte pair and weight; the weights 0 and 255 make it a plain copy and never get here.
inline std::uint8_t Blend1(std::uint32_t a, std::uint32_t b, std::uint8_t f, std::uint8_t t) {
    // Worked example, v = 128: a = 127 * 257 + 1 = 32640 and b = 128 * 257 + 1 = 32897. For f =
    // 200, t = 100 this gives (6528000 >> 16) + (3289700 >> 16) = 99 + 50 = 149, the same as 200 *
    // 127 div 255 + 100 * 128 div 255. Products stay below 2^24, so 32 bits never overflow.
    return static_cast<std::uint8_t>(((f * a) >> 16) + ((t * b) >> 16));
}

void BlendBytesScalar(std::uint32_t a, std::uint32_t b, const std::uint8_t *f, const std::uint8_t *t,
                      std::uint8_t *s, int n) {
    for (int i = 0; i < n; ++i) {
        s[i] = Blend1(a, b, f[i], t[i]);
    }
}

#if defined(__x86_64__)
// Bytes widened to 16-bit lanes, multiplied keeping the high halves, added and packed back
// (the sum never exceeds 255). The unpacks and the pack both work per 128-bit lane, so the
// byte order comes out as it went in.
__attribute__((target("avx2"))) void BlendBytesAvx2(std::uint32_t a, std::uint32_t b, const std::uint8_t *f,
                                                    const std::uint8_t *t, std::uint8_t *s, int n) {
    // A multiplier reaches at most 65279 (v = 1). The cast to short keeps its 16 bits, and the
    // unsigned high multiply reads them back as that value. A weight of 0 or 255 would give 65536,
    // which does not fit, so BlendRow copies those instead.
    const __m256i wa = _mm256_set1_epi16(static_cast<short>(a));
    const __m256i wb = _mm256_set1_epi16(static_cast<short>(b));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    // 32 bytes per pass; the fewer than 32 bytes left over go to the scalar loop.
    for (; i + 32 <= n; i += 32) {
        const __m256i fv = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(f + i));
        const __m256i tv = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(t + i));
        const __m256i lo = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(fv, zero), wa),
                                            _mm256_mulhi_epu16(_mm256_unpacklo_epi8(tv, zero), wb));
        const __m256i hi = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(fv, zero), wa),
                                            _mm256_mulhi_epu16(_mm256_unpackhi_epi8(tv, zero), wb));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(s + i), _mm256_packus_epi16(lo, hi));
    }
    BlendBytesScalar(a, b, f + i, t + i, s + i, n - i);
}

void BlendBytesSse2(std::uint32_t a, std::uint32_t b, const std::uint8_t *f, const std::uint8_t *t,
                    std::uint8_t *s, int n) {
    const __m128i wa = _mm_set1_epi16(static_cast<short>(a));
    const __m128i wb = _mm_set1_epi16(static_cast<short>(b));
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    // Same scheme as the AVX2 loop, 16 bytes per pass; every x86-64 processor has SSE2, so this
    // path needs no check.
    for (; i + 16 <= n; i += 16) {
        const __m128i fv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(f + i));
        const __m128i tv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t + i));
        const __m128i lo = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(fv, zero), wa),
                                         _mm_mulhi_epu16(_mm_unpacklo_epi8(tv, zero), wb));
        const __m128i hi = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(fv, zero), wa),
                                         _mm_mulhi_epu16(_mm_unpackhi_epi8(tv, zero), wb));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(s + i), _mm_packus_epi16(lo, hi));
    }
    BlendBytesScalar(a, b, f + i, t + i, s + i, n - i);
}
#endif

detail::BlendPath BestPath() {
#if defined(__x86_64__)
    // Asked once per process and kept in the static; SSE2 is the fallback because every x86-64
    // processor has it.
    static const detail::BlendPath path =
        __builtin_cpu_supports("avx2") ? detail::BlendPath::Avx2 : detail::BlendPath::Sse2;
    return path;
#else
    return detail::BlendPath::Scalar;
#endif
}

void BlendBytes(std::uint8_t v, const std::uint8_t *f, const std::uint8_t *t, std::uint8_t *s, int n) {
    detail::BlendBytesWith(BestPath(), v, f, t, s, n);
}

// The two ends of the weight range are copied outright, which is exact and keeps the multipliers
// within 16 bits.
void BlendRow(std::uint8_t v, const std::uint8_t *f, const std::uint8_t *t, std::uint8_t *s, int n) {
    if (v == 0) {
        std::memcpy(s, f, static_cast<std::size_t>(n));  // ((255 x) div 255) + 0 = x
    } else if (v == 255) {
        std::memcpy(s, t, static_cast<std::size_t>(n));
    } else {
        BlendBytes(v, f, t, s, n);
    }
}

}  // namespace

namespace detail {

bool BlendPathAvailable(BlendPath path) {
    switch (path) {
        case BlendPath::Scalar:
            return true;
#if defined(__x86_64__)
        case BlendPath::Sse2:
            return true;
        case BlendPath::Avx2:
            // Checked at run time because AVX2 is not on every x86-64 processor, so a caller can
            // skip a path the machine lacks.
            return __builtin_cpu_supports("avx2");
#else
        default:
            // Only the scalar path exists on other processors.
            return false;
#endif
    }
    return false;
}

void BlendBytesWith(BlendPath path, std::uint8_t v, const std::uint8_t *f, const std::uint8_t *t,
                    std::uint8_t *s, int n) {
    // For v = 1 to 254 the multipliers run from 258 to 65279; see Blend1 for how they replace the
    // division by 255.
    const std::uint32_t a = (255u - v) * 257u + 1u;
    const std::uint32_t b = v * 257u + 1u;
    switch (path) {
#if defined(__x86_64__)
        case BlendPath::Avx2:
            BlendBytesAvx2(a, b, f, t, s, n);
            return;
        case BlendPath::Sse2:
            BlendBytesSse2(a, b, f, t, s, n);
            return;
#endif
        // Scalar, and any path not compiled for this processor, falls to the plain loop.
        default:
            BlendBytesScalar(a, b, f, t, s, n);
            return;
    }
}

}  // namespace detail

void BlendPng(const PngImage *pFrom, const PngImage *pTo, PngImage *pShown, std::uint8_t nBlendValue,
              int nHeight, int nWidth) {
    if (!pFrom || !pTo || !pShown) {
        return;
    }
    // Clipping to the smallest picture keeps every scanline index and byte offset inside all
    // three. For example, nWidth 50 with pictures 40, 48 and 60 wide blends 40 columns per row.
    const int rows = std::min({nHeight, pFrom->Height(), pTo->Height(), pShown->Height()});
    const int cols = std::min({nWidth, pFrom->Width(), pTo->Width(), pShown->Width()});
    if (rows <= 0 || cols <= 0) {
        return;
    }
    // Whole rows of three pictures of one width lie back to back: one run over all of them.
    const bool fullRows = cols == pFrom->Width() && cols == pTo->Width() && cols == pShown->Width();
    if (fullRows) {
        // 3 bytes per pixel, so 10 rows of 10 pixels make one run of 300 colour bytes.
        BlendRow(nBlendValue, pFrom->Scanline(0), pTo->Scanline(0), pShown->Scanline(0), 3 * cols * rows);
    } else {
        for (int y = 0; y < rows; ++y) {
            BlendRow(nBlendValue, pFrom->Scanline(y), pTo->Scanline(y), pShown->Scanline(y), 3 * cols);
        }
    }
    // The alpha planes form one run only when the rows are full and all three pictures have alpha.
    // Otherwise each row is checked, and a row is skipped where any picture returns no alpha
    // scanline.
    if (fullRows && pFrom->HasAlpha() && pTo->HasAlpha() && pShown->HasAlpha()) {
        BlendRow(nBlendValue, pFrom->AlphaScanline(0), pTo->AlphaScanline(0), pShown->AlphaScanline(0),
                 cols * rows);
        return;
    }
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t *fa = pFrom->AlphaScanline(y);
        const std::uint8_t *ta = pTo->AlphaScanline(y);
        std::uint8_t *sa = pShown->AlphaScanline(y);
        if (fa && ta && sa) {
            BlendRow(nBlendValue, fa, ta, sa, cols);
        }
    }
}

void StretchPngImage(const PngImage &PngFrom, PngImage &PngTo, int nPngToWidth, int nLeft, int nRight) {
    // An empty source returns at once, leaving PngTo unchanged and throwing nothing.
    if (PngFrom.IsEmpty()) {
        return;
    }
    // Columns below nLeft are not written after this, so they keep what PngTo holds once resized.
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
        // The middle run includes column nPngToWidth - nRight, which the right run then
        // overwrites. Example: widening 8 to 12 with nLeft = nRight = 2, columns 2 to 10 take
        // source column 2, then columns 10 and 11 take source columns 6 and 7.
        for (int x = std::max(nLeft, 0); x <= nPngToWidth - nRight && x < nPngToWidth; ++x) {
            copyPixel(y, x, nLeft);
        }
        // When nRight exceeds the target width, starting k at nRight - nPngToWidth keeps the first
        // target column at 0.
        for (int k = std::max(0, nRight - nPngToWidth); k < nRight; ++k) {
            copyPixel(y, nPngToWidth - nRight + k, fromWidth - nRight + k);
        }
    }
}

std::vector<std::uint8_t> FadeWeights(int nStart, int nEnd, int nParam, bool bFast) {
    std::vector<std::uint8_t> weights;
    // Example, nStart 0, nEnd 10, nParam 30: the fast sequence runs i = 0 to 5 and gives 0, 60,
    // 120, 180, 240, 255 (300 clamped). The slow one gives 0, 30, ..., 240, 255, 255. An nStart
    // above the last index gives an empty list.
    const int last = bFast ? nEnd / 2 : nEnd;
    // long long keeps i * step from overflowing before the clamp; negative products clamp to 0.
    const long long step = bFast ? 2LL * nParam : nParam;
    for (int i = nStart; i <= last; ++i) {
        weights.push_back(static_cast<std::uint8_t>(std::clamp(i * step, 0LL, 255LL)));
    }
    return weights;
}

}  // namespace controls
