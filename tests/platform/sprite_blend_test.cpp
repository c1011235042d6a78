// The four-pixels-at-a-time blends give the bytes of the one-pixel forms (SDL's arithmetic), over
// every source alpha, targets with and without alpha, and row lengths that leave every tail.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sprite_blend.h"

namespace {

// A row of `n` pixels: source alphas stepping through 0..255 from `start`, colours and a target that
// vary from pixel to pixel.
struct Rows {
    std::vector<uint32_t> src, dst;
    Rows(int n, int start, uint32_t targetAlpha) {
        for (int i = 0; i < n; ++i) {
            const uint32_t a = static_cast<uint32_t>(start + i) % 256, k = static_cast<uint32_t>(i);
            src.push_back(a << 24 | (k * 37 + 11) % 256 << 16 | (k * 101) % 256 << 8 | (255 - k * 13 % 256));
            dst.push_back(targetAlpha << 24 | (k * 59) % 256 << 16 | (200 + k * 7) % 256 << 8 | (k * 83 + 5) % 256);
        }
    }
};

TEST(SpriteBlend, VectorRowsMatchTheScalarArithmetic) {
    for (uint32_t targetAlpha : {255u, 0u, 128u})
        for (int n : {1, 3, 4, 5, 8, 11, 256 + 3})
            for (int start = 0; start < 256; start += n == 259 ? 256 : 7)
                for (uint32_t m : {255u, 254u, 200u, 128u, 1u, 0u}) {
                    Rows vec(n, start, targetAlpha), ref(n, start, targetAlpha);
                    if (m == 255) {
                        platform::blendRowOpaque(vec.dst.data(), vec.src.data(), n);
                        platform::blendRowOpaqueScalar(ref.dst.data(), ref.src.data(), n);
                    } else {
                        platform::blendRowFaded(vec.dst.data(), vec.src.data(), n, m);
                        platform::blendRowFadedScalar(ref.dst.data(), ref.src.data(), n, m);
                    }
                    for (int i = 0; i < n; ++i)
                        ASSERT_EQ(vec.dst[static_cast<size_t>(i)], ref.dst[static_cast<size_t>(i)])
                            << "pixel " << i << " of " << n << ", alpha " << (vec.src[static_cast<size_t>(i)] >> 24)
                            << ", opacity " << m << ", target alpha " << targetAlpha;
                }
}

// The two ends SDL treats apart: a clear pixel leaves the target, an opaque one replaces it.
TEST(SpriteBlend, ClearAndOpaquePixelsAreExact) {
    const std::vector<uint32_t> src = {0x00ffffff, 0xff123456, 0x00000000, 0xff000000, 0x00ff00ff};
    std::vector<uint32_t> dst = {0x80abcdef, 0x80abcdef, 0xff010203, 0x00ffffff, 0xfffefdfc};
    platform::blendRowOpaque(dst.data(), src.data(), 5);
    EXPECT_EQ(dst, (std::vector<uint32_t>{0x80abcdef, 0xff123456, 0xff010203, 0xff000000, 0xfffefdfc}));
}

}  // namespace
