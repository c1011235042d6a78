// Rows of straight-alpha pixels (0xAARRGGBB words) blended over a row of a software target with the
// arithmetic of SDL's software renderer, so a batch blended here and one drawn by SDL give the same
// bytes.
#pragma once

#include <cstdint>

namespace platform {

// At full opacity SDL takes its per-pixel-alpha blit: every product shifted by 8, opaque pixels
// copied and clear ones leaving the target as it was.
void blendRowOpaque(uint32_t* dst, const uint32_t* src, int n);

// The same with the sprite's opacity `m` (below 255) multiplied in: SDL's generic blend, every
// product divided by 255 and truncated. A clear pixel leaves the target as it was.
void blendRowFaded(uint32_t* dst, const uint32_t* src, int n, uint32_t m);

// The one-pixel-at-a-time forms of both, which the vector forms must match byte for byte.
void blendRowOpaqueScalar(uint32_t* dst, const uint32_t* src, int n);
void blendRowFadedScalar(uint32_t* dst, const uint32_t* src, int n, uint32_t m);

}  // namespace platform
