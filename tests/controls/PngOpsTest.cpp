/*
 * Tests the byte-level picture operations. BlendPng cross-fades the colour and alpha planes of two
 * pictures into a third with weight v, using (255-v)*from/255 + v*to/255, each product floored on
 * its own. The scalar, SSE2 and AVX2 kernels must all match that formula exactly. StretchPngImage
 * widens a picture by keeping left and right slices and repeating one column between them.
 * FadeWeights builds the weight sequence for a fade. Gray builds pictures of uniform bytes, so one
 * byte can stand for a whole picture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ControlTestSupport.h"
#include "PngOps.h"

using controls::BlendPng;
using controls::FadeWeights;
using controls::StretchPngImage;
using platform::PngImage;

namespace {

// Colour scanlines hold 3 bytes per pixel; alpha is a separate plane with one byte per pixel.
PngImage Gray(int w, int h, std::uint8_t value, bool alpha, std::uint8_t alphaValue = 255) {
    PngImage p(w, h, alpha);
    for (int y = 0; y < h; ++y) {
        std::fill_n(p.Scanline(y), 3 * w, value);
        if (alpha) {
            std::fill_n(p.AlphaScanline(y), w, alphaValue);
        }
    }
    return p;
}

TEST(BlendPng, IsTwoSeparatelyFlooredProductsForEveryByte) {
    struct Case {
        int from, to, weight, expected;
    };
    // From 200 to 100 at weight 64: 191*200/255 = 149.8 floors to 149, and 64*100/255 = 25.1
    // floors to 25, giving 174. Weights 0 and 255 reproduce from and to exactly.
    for (const Case c : {Case{200, 100, 64, 149 + 25}, Case{10, 250, 128, 4 + 125}, Case{255, 255, 128, 255},
                         Case{255, 255, 1, 254 + 1}, Case{37, 201, 0, 37}, Case{37, 201, 255, 201}}) {
        PngImage f = Gray(3, 2, static_cast<std::uint8_t>(c.from), true, static_cast<std::uint8_t>(c.from));
        PngImage t = Gray(3, 2, static_cast<std::uint8_t>(c.to), true, static_cast<std::uint8_t>(c.to));
        PngImage s = Gray(3, 2, 0, true, 0);
        // The last two arguments are rows then columns: 2 rows of 3 pixels.
        BlendPng(&f, &t, &s, static_cast<std::uint8_t>(c.weight), 2, 3);
        for (int y = 0; y < 2; ++y) {
            // 9 colour bytes are 3 pixels of 3 bytes each.
            for (int i = 0; i < 9; ++i) {
                ASSERT_EQ(s.Scanline(y)[i], c.expected) << c.from << "/" << c.to << "/" << c.weight;
            }
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(s.AlphaScanline(y)[i], c.expected);
            }
        }
    }
}

TEST(BlendPng, MatchesTheFormulaForEveryWeightAndByteValue) {
    // One row holds all 256 x 256 (from, to) pairs as 65536 pixels' first colour byte.
    PngImage f(65536, 1, false), t(65536, 1, false), s(65536, 1, false);
    for (int i = 0; i < 65536; ++i) {
        // The high byte of i is the from value and the low byte the to value, so every pair
        // appears once.
        f.Scanline(0)[3 * i] = static_cast<std::uint8_t>(i >> 8);
        t.Scanline(0)[3 * i] = static_cast<std::uint8_t>(i & 255);
    }
    for (int v = 0; v < 256; ++v) {
        BlendPng(&f, &t, &s, static_cast<std::uint8_t>(v), 1, 65536);
        for (int i = 0; i < 65536; ++i) {
            const int expected = ((255 - v) * (i >> 8)) / 255 + (v * (i & 255)) / 255;
            ASSERT_EQ(s.Scanline(0)[3 * i], expected)
                << "v=" << v << " from=" << (i >> 8) << " to=" << (i & 255);
        }
    }
}

// Paths the CPU lacks are skipped. The buffer is 65549 bytes long, so every vector kernel also has
// to handle a leftover tail.
TEST(BlendPng, EveryInstructionSetPathMatchesTheFormula) {
    using controls::detail::BlendPath;
    // All 65536 (from, to) pairs, plus a tail that no vector width divides.
    std::vector<std::uint8_t> f(65536 + 13), t(65536 + 13), s(65536 + 13);
    for (std::size_t i = 0; i < f.size(); ++i) {
        f[i] = static_cast<std::uint8_t>(i >> 8);
        t[i] = static_cast<std::uint8_t>(i & 255);
    }
    for (const BlendPath path : {BlendPath::Scalar, BlendPath::Sse2, BlendPath::Avx2}) {
        if (!controls::detail::BlendPathAvailable(path)) {
            continue;
        }
        for (int v = 1; v < 255; ++v) {
            controls::detail::BlendBytesWith(path, static_cast<std::uint8_t>(v), f.data(), t.data(), s.data(),
                                             static_cast<int>(s.size()));
            for (std::size_t i = 0; i < s.size(); ++i) {
                const int expected = ((255 - v) * f[i]) / 255 + (v * t[i]) / 255;
                ASSERT_EQ(s[i], expected) << "path " << static_cast<int>(path) << " v=" << v << " i=" << i;
            }
        }
    }
}

// A null from or target picture leaves everything untouched.
TEST(BlendPng, MissingPicturesAndAlphaAreHandledWithoutTouchingOtherBytes) {
    PngImage f = Gray(4, 4, 100, true), t = Gray(4, 4, 200, false), s = Gray(4, 4, 7, true, 9);
    BlendPng(nullptr, &t, &s, 255, 4, 4);
    BlendPng(&f, &t, nullptr, 255, 4, 4);
    EXPECT_EQ(s, Gray(4, 4, 7, true, 9));

    // At weight 255 the colour becomes the to value, 200; byte 11 is the last colour byte of the
    // 4-pixel row.
    BlendPng(&f, &t, &s, 255, 4, 4);  // the target has no alpha: the alpha pass skips every row
    EXPECT_EQ(s.Scanline(3)[11], 200);
    EXPECT_EQ(s.AlphaScanline(3)[3], 9);
}

TEST(BlendPng, NeverReachesBeyondTheSmallestPicture) {
    // Sizes the caller claims but the pictures do not have: only the common part is blended.
    PngImage f = Gray(2, 3, 0, true), t = Gray(5, 2, 255, true), s = Gray(4, 4, 7, true, 9);
    BlendPng(&f, &t, &s, 255, 100, 100);
    // Byte 5 is the last byte of pixel 1 in row 1.
    EXPECT_EQ(s.Scanline(1)[5], 255);  // inside 2 x 2
    EXPECT_EQ(s.Scanline(1)[6], 7);    // column 2 is beyond the from-picture
    EXPECT_EQ(s.Scanline(2)[0], 7);    // row 2 is beyond the target
}

TEST(StretchPngImage, KeepsTheQuartersAndRepeatsOneColumnBetween) {
    PngImage from(40, 2, true);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 40; ++x) {
            std::fill_n(from.Scanline(y) + 3 * x, 3, static_cast<std::uint8_t>(x));
            from.AlphaScanline(y)[x] = static_cast<std::uint8_t>(100 + x);
        }
    }
    PngImage to = from;
    // Arguments: new width, then the kept left and right widths. A 40-wide image becomes 100 wide;
    // columns 0-9 and 90-99 (source 30-39) are kept, and columns 10-89 repeat source column 10.
    StretchPngImage(from, to, 100, 10, 10);
    ASSERT_EQ(to.Width(), 100);
    ASSERT_EQ(to.Height(), 2);
    for (int x = 0; x < 100; ++x) {
        // x - 60 maps target column 90 back to source column 30.
        const int source = x < 10 ? x : (x < 90 ? 10 : x - 60);
        for (int y = 0; y < 2; ++y) {
            ASSERT_EQ(to.Scanline(y)[3 * x + 1], source) << "column " << x;
            // The alpha plane follows the same column mapping as the colour bytes.
            ASSERT_EQ(to.AlphaScanline(y)[x], 100 + source) << "column " << x;
        }
    }
}

TEST(StretchPngImage, NarrowTargetsStayInsideBothPictures) {
    const PngImage from = Gray(40, 3, 50, true);
    // Each width is below the 20 columns the two slices keep; the last byte of the last row must
    // still be readable.
    for (int width : {1, 5, 9, 10, 19}) {
        PngImage to = from;
        StretchPngImage(from, to, width, 10, 10);  // narrower than the kept right quarter
        EXPECT_EQ(to.Width(), width);
        EXPECT_EQ(to.Scanline(2)[3 * width - 1], 50);
    }
    PngImage to = from;
    // Slices of 50 are wider than the 40-column source, and the target width is still honoured.
    StretchPngImage(from, to, 60, 50, 50);  // slices wider than the source
    EXPECT_EQ(to.Width(), 60);
}

TEST(StretchPngImage, ZeroWidthIsRefused) {
    const PngImage from = Gray(40, 3, 50, true);
    PngImage to = from;
    try {
        // A width of zero throws std::invalid_argument rather than producing an empty picture.
        StretchPngImage(from, to, 0, 10, 10);
        FAIL() << "no error";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "The new size provided for image resizing is invalid.");
    }
}

TEST(FadeWeights, SlowAndFastSequencesEndOnTheTarget) {
    // Slow mode from 0 to 64 in steps of 4 gives 65 weights of index*4; the last one, 256, is
    // clamped to 255.
    const auto slow = FadeWeights(0, 64, 4, false);
    ASSERT_EQ(slow.size(), 65u);
    EXPECT_EQ(slow[1], 4);
    EXPECT_EQ(slow[62], 248);
    EXPECT_EQ(slow[63], 252);
    EXPECT_EQ(slow[64], 255);

    // Fast mode takes steps twice as large and half as many: 33 weights of index*8, again ending
    // on 255.
    const auto fast = FadeWeights(0, 64, 4, true);
    ASSERT_EQ(fast.size(), 33u);
    EXPECT_EQ(fast[0], 0);
    EXPECT_EQ(fast[1], 8);
    EXPECT_EQ(fast[31], 248);
    EXPECT_EQ(fast[32], 255);

    EXPECT_EQ(FadeWeights(0, 65, 4, true), fast);  // 65 div 2 = 32
    // An end below the start gives nothing; in fast mode only the end is halved, so 19 becomes 9,
    // which is below 10.
    EXPECT_TRUE(FadeWeights(10, 9, 4, false).empty());
    EXPECT_TRUE(FadeWeights(10, 19, 4, true).empty());
}

}  // namespace
