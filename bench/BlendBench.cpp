// BlendPng against memcpy of the same bytes (three colour bytes and one alpha byte per pixel).

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "PngOps.h"

namespace {

// Fills the colour and alpha planes with different wrapping patterns, so the blends work on varied
// data. The seed tells the from, to and shown pictures apart.
platform::PngImage Picture(int w, int h, std::uint8_t seed) {
    platform::PngImage p(w, h, true);
    for (int y = 0; y < h; ++y) {
        std::uint8_t *c = p.Scanline(y);
        std::uint8_t *a = p.AlphaScanline(y);
        for (int i = 0; i < 3 * w; ++i) {
            c[i] = static_cast<std::uint8_t>(seed + 7 * i + y);
        }
        for (int i = 0; i < w; ++i) {
            a[i] = static_cast<std::uint8_t>(seed + 3 * i);
        }
    }
    return p;
}

void BM_BlendPng(benchmark::State &state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const auto from = Picture(w, h, 1), to = Picture(w, h, 99);
    auto shown = Picture(w, h, 0);
    // The weight steps by 8 and wraps at 256 (0, 8, ... 248, 0), so successive iterations blend at
    // different weights.
    std::uint8_t weight = 0;
    for (auto _ : state) {
        // The height comes before the width here, the reverse of the benchmark arguments.
        controls::BlendPng(&from, &to, &shown, weight, h, w);
        benchmark::DoNotOptimize(shown.Scanline(0));
        weight = static_cast<std::uint8_t>(weight + 8);
    }
    // Four bytes per pixel, the same count BM_Memcpy copies, so the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(w) * h * 4);
}

void BM_Memcpy(benchmark::State &state) {
    const std::size_t bytes =
        static_cast<std::size_t>(state.range(0)) * static_cast<std::size_t>(state.range(1)) * 4;
    std::vector<std::uint8_t> src(bytes, 1), dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        benchmark::DoNotOptimize(dst.data());
        // Keeps the copy from being dropped as a store nobody reads.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

}  // namespace

BENCHMARK(BM_BlendPng)->Args({440, 280})->Args({2560, 1440});
BENCHMARK(BM_Memcpy)->Args({440, 280})->Args({2560, 1440});
BENCHMARK_MAIN();
