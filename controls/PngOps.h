#pragma once

#include <cstdint>
#include <vector>

#include "PngImage.h"

namespace controls {

using platform::PngImage;

// S = ((255 - v) * F) div 255 + (v * T) div 255 for every colour byte, then every alpha byte,
// of nHeight rows of nWidth pixels. A missing picture does nothing; rows and columns beyond
// any of the three pictures are left alone; a row without alpha in any picture skips its alpha.
void BlendPng(const PngImage *pFrom, const PngImage *pTo, PngImage *pShown, std::uint8_t nBlendValue,
              int nHeight, int nWidth);

// Widens PngTo (a copy of PngFrom) to nPngToWidth: columns before nLeft stay, the columns up to
// the last nRight repeat PngFrom's column nLeft, and the last nRight columns are PngFrom's last
// nRight. Copies that would fall outside either picture are left out. A width below 1 throws
// std::invalid_argument.
void StretchPngImage(const PngImage &PngFrom, PngImage &PngTo, int nPngToWidth, int nLeft, int nRight);

// The blend weights of a fade: for i from nStart to nEnd (nEnd div 2 for the fast sequence),
// min(255, i * nParam), with nParam doubled for the fast sequence.
std::vector<std::uint8_t> FadeWeights(int nStart, int nEnd, int nParam, bool bFast);

namespace detail {
// The blend of n bytes with a weight of 1 to 254 on one instruction set (the program picks the
// best the processor has); exposed so every path is checked on every machine that has it.
enum class BlendPath { Scalar, Sse2, Avx2 };
bool BlendPathAvailable(BlendPath path);
void BlendBytesWith(BlendPath path, std::uint8_t v, const std::uint8_t *f, const std::uint8_t *t,
                    std::uint8_t *s, int n);
}  // namespace detail

}  // namespace controls
