// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/Pixels.h"

#include <algorithm>
#include <cstring>

#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

namespace platform::web {

// Converts between premultiplied image pixels and the canvas's straight RGBA, swapping red and
// blue both ways. Each row is first swapped as if opaque while its alphas are gathered by AND; a
// row that fails the test is corrected from the source pixels. The way back reads packed rows and
// premultiplies again.
bool toRgba(const std::uint32_t* pixels, int stride, const RectI& r, Bytes& out, int outStride) {
    if (outStride < r.width) outStride = r.width;
    auto* to = reinterpret_cast<std::uint32_t*>(
        out.reserve(static_cast<std::size_t>(outStride) * static_cast<std::size_t>(r.height) * 4));
    bool allOpaque = true;
    for (int y = 0; y < r.height; ++y, to += outStride) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(r.y + y) * stride + r.x;
        // A figure's rows are opaque: swapped as if they were, without a branch; a row found
        // not to be is done again the slow way.
        std::uint32_t opaque = 0xFF000000u;
        // Shared by the block loop and the one-pixel loop after it: at width 10, blocks of four
        // cover 0 to 7 and the last loop does 8 and 9.
        int x = 0;
#ifdef __wasm_simd128__
        v128_t all = wasm_i32x4_splat(-1);
        for (; x + 4 <= r.width; x += 4) {
            const v128_t v = wasm_v128_load(row + x);
            all = wasm_v128_and(all, v);
            wasm_v128_store(to + x, wasm_i8x16_shuffle(v, v, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11,
                                                       14, 13, 12, 15));
        }
        opaque &= static_cast<std::uint32_t>(
            wasm_i32x4_extract_lane(all, 0) & wasm_i32x4_extract_lane(all, 1) &
            wasm_i32x4_extract_lane(all, 2) & wasm_i32x4_extract_lane(all, 3));
#else
        // Two pixels a step in WebAssembly's 64-bit integers.
        std::uint64_t pair = ~std::uint64_t{0};
        for (; x + 2 <= r.width; x += 2) {
            std::uint64_t v;
            // Copied through memcpy because row + x need not be aligned for 64 bits.
            std::memcpy(&v, row + x, sizeof v);
            pair &= v;
            v = (v & 0xFF00FF00FF00FF00u) | ((v >> 16) & 0x000000FF000000FFu) |
                ((v & 0x000000FF000000FFu) << 16);
            std::memcpy(to + x, &v, sizeof v);
        }
        opaque &= static_cast<std::uint32_t>(pair) & static_cast<std::uint32_t>(pair >> 32);
#endif
        for (; x < r.width; ++x) {
            const std::uint32_t v = row[x];
            opaque &= v;
            // Little-endian bytes B G R A become R G B A.
            to[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        }
        // Only the top byte counts: it stays 255 only if every alpha in the row was 255.
        if ((opaque & 0xFF000000u) == 0xFF000000u) continue;
        allOpaque = false;
        for (x = 0; x < r.width; ++x) {
            const std::uint32_t v = row[x];
            const std::uint32_t a = v >> 24;
            if (a == 255) continue;
            // Nothing of the colour is left to recover, and the division below would be by zero.
            if (a == 0) {
                to[x] = 0;
                continue;
            }
            // Rounded to nearest: alpha 128 and colour 64 give (16320 + 64) / 128 = 128. The cap
            // holds a colour greater than its alpha within a byte.
            auto un = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
            to[x] = un((v >> 16) & 0xFF) | (un((v >> 8) & 0xFF) << 8) | (un(v & 0xFF) << 16) |
                    (a << 24);
        }
    }
    // Also true for a part without rows.
    return allOpaque;
}

void fromRgba(const std::uint8_t* in, std::uint32_t* pixels, int stride, const RectI& r) {
    // Read as 32-bit words, so the input must be aligned for them.
    const auto* from = reinterpret_cast<const std::uint32_t*>(in);
    for (int y = 0; y < r.height; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(r.y + y) * stride + r.x;
        for (int x = 0; x < r.width; ++x) {
            const std::uint32_t v = *from++;
            const std::uint32_t a = v >> 24;
            if (a == 255) {
                row[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
            } else {
                // Alpha 128 and colour 128 give (16384 + 127) / 255 = 64, the value toRgba turns
                // into 128.
                auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                row[x] = (a << 24) | (pm(v & 0xFF) << 16) | (pm((v >> 8) & 0xFF) << 8) |
                         pm((v >> 16) & 0xFF);
            }
        }
    }
}

Bytes& conversion() {
    // Shared by every caller: the next conversion overwrites the bytes, and a larger one frees
    // them, so no pointer into them should be kept.
    static Bytes buffer;
    return buffer;
}

}  // namespace platform::web
