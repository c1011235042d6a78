#pragma once
// The width and height a PNG or JPEG declares in its header, read without decoding it, so that a
// picture too large to decode is refused before any memory is spent on it.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

struct PictureSize {
    enum class Format { Png, Jpeg };
    Format format;
    uint32_t width;
    uint32_t height;
};

// The declared size; nothing when the bytes are neither a PNG nor a JPEG, or end before the size,
// or the header is malformed (a width or height of 0 included). Reads only within `size`.
std::optional<PictureSize> readPictureSize(const unsigned char* bytes, size_t size);

}  // namespace platform
