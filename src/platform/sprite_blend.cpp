#include "platform/sprite_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

void blendRowOpaqueScalar(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = s[i], q = d[i], a = p >> 24, na = 255 - a;
        const uint32_t r = (((p >> 16) & 255) * a >> 8) + (((q >> 16) & 255) * na >> 8);
        const uint32_t g = (((p >> 8) & 255) * a >> 8) + (((q >> 8) & 255) * na >> 8);
        const uint32_t b = ((p & 255) * a >> 8) + ((q & 255) * na >> 8);
        const uint32_t al = (a * 255 >> 8) + ((q >> 24) * na >> 8);
        const uint32_t out = al << 24 | r << 16 | g << 8 | b;
        d[i] = a == 255 ? p : a == 0 ? q : out;
    }
}

void blendRowFadedScalar(uint32_t* d, const uint32_t* s, int n, uint32_t m) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = s[i], q = d[i], a = (p >> 24) * m / 255, na = 255 - a;
        const uint32_t r = ((p >> 16) & 255) * a / 255 + na * ((q >> 16) & 255) / 255;
        const uint32_t g = ((p >> 8) & 255) * a / 255 + na * ((q >> 8) & 255) / 255;
        const uint32_t b = (p & 255) * a / 255 + na * (q & 255) / 255;
        const uint32_t al = a + na * (q >> 24) / 255;
        d[i] = al << 24 | r << 16 | g << 8 | b;
    }
}

#if defined(__SSE2__)
namespace {

// Four pixels at a time, each channel widened to a 16-bit lane: every product of two bytes fits one.
// The source's alpha lane is taken as 255, so the alpha channel comes out as SDL computes it
// (a * 255 >> 8 at full opacity, a itself when faded).
const __m128i kZero = _mm_setzero_si128();
const __m128i k255 = _mm_set1_epi16(255);
const __m128i kAlphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);

// Each pixel's alpha in all four of its lanes.
inline __m128i alphas(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// x / 255 truncated, exact for every x up to 255 * 255.
inline __m128i div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i opaqueHalf(__m128i p16, __m128i q16) {
    const __m128i a = alphas(p16), na = _mm_sub_epi16(k255, a);
    const __m128i s = _mm_or_si128(p16, kAlphaLanes);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8), _mm_srli_epi16(_mm_mullo_epi16(q16, na), 8));
}

inline __m128i fadedHalf(__m128i p16, __m128i q16, __m128i m) {
    const __m128i a = div255(_mm_mullo_epi16(alphas(p16), m)), na = _mm_sub_epi16(k255, a);
    const __m128i s = _mm_or_si128(p16, kAlphaLanes);
    return _mm_add_epi16(div255(_mm_mullo_epi16(s, a)), div255(_mm_mullo_epi16(q16, na)));
}

// Four pixels blended over four of the target.
inline __m128i opaque4(__m128i p, __m128i q) {
    const __m128i out = _mm_packus_epi16(opaqueHalf(_mm_unpacklo_epi8(p, kZero), _mm_unpacklo_epi8(q, kZero)),
                                         opaqueHalf(_mm_unpackhi_epi8(p, kZero), _mm_unpackhi_epi8(q, kZero)));
    // Opaque pixels are copied and clear ones leave the target alone, as SDL's blit does.
    const __m128i a = _mm_srli_epi32(p, 24);
    const __m128i full = _mm_cmpeq_epi32(a, _mm_set1_epi32(255)), clear = _mm_cmpeq_epi32(a, kZero);
    const __m128i mixed = _mm_andnot_si128(_mm_or_si128(full, clear), out);
    return _mm_or_si128(mixed, _mm_or_si128(_mm_and_si128(full, p), _mm_and_si128(clear, q)));
}

inline __m128i faded4(__m128i p, __m128i q, __m128i m) {
    return _mm_packus_epi16(fadedHalf(_mm_unpacklo_epi8(p, kZero), _mm_unpacklo_epi8(q, kZero), m),
                            fadedHalf(_mm_unpackhi_epi8(p, kZero), _mm_unpackhi_epi8(q, kZero), m));
}

inline __m128i load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Flakes are narrow, so a row's last one to three pixels are a good part of its work. A row of four
// or more ends with its last four pixels, blended from the target as it was before the row: where
// they overlap the block before, they come out the same. A shorter row goes through a copy.
template <typename Blend4>
void blendRow(uint32_t* d, const uint32_t* s, int n, Blend4 blend4) {
    if (n >= 4) {
        const __m128i lastP = load(s + n - 4), lastQ = load(d + n - 4);
        for (int i = 0; i + 4 <= n; i += 4) store(d + i, blend4(load(s + i), load(d + i)));
        if (n % 4) store(d + n - 4, blend4(lastP, lastQ));
        return;
    }
    uint32_t sp[4] = {}, dp[4] = {};
    for (int i = 0; i < n; ++i) sp[i] = s[i], dp[i] = d[i];
    store(dp, blend4(load(sp), load(dp)));
    for (int i = 0; i < n; ++i) d[i] = dp[i];
}

}  // namespace

void blendRowOpaque(uint32_t* d, const uint32_t* s, int n) { blendRow(d, s, n, opaque4); }

void blendRowFaded(uint32_t* d, const uint32_t* s, int n, uint32_t m) {
    const __m128i mm = _mm_set1_epi16(static_cast<short>(m));
    blendRow(d, s, n, [mm](__m128i p, __m128i q) { return faded4(p, q, mm); });
}
#else
void blendRowOpaque(uint32_t* d, const uint32_t* s, int n) { blendRowOpaqueScalar(d, s, n); }
void blendRowFaded(uint32_t* d, const uint32_t* s, int n, uint32_t m) { blendRowFadedScalar(d, s, n, m); }
#endif

}  // namespace platform
