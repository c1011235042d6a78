#include "platform/picture_size.h"

#include <cstring>

namespace platform {
namespace {

uint32_t be16(const unsigned char* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }
uint32_t be32(const unsigned char* p) { return be16(p) << 16 | be16(p + 2); }

// PNG: the 8-byte signature, then the IHDR chunk, which must come first: its length (13), its
// type, the width and the height.
std::optional<PictureSize> pngSize(const unsigned char* b, size_t n) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 24 || std::memcmp(b, kSignature, 8) != 0) return std::nullopt;
    if (be32(b + 8) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t w = be32(b + 16), h = be32(b + 20);
    // The format allows at most 2^31 - 1 either way.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return PictureSize{PictureSize::Format::Png, w, h};
}

// Start-of-frame markers, which carry the size: C0 to CF but for C4 (Huffman tables), C8 (reserved)
// and CC (arithmetic coding conditions).
bool isFrameHeader(unsigned char m) { return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc; }

// JPEG: the start-of-image marker, then marker segments (0xFF, the marker, and for most a two-byte
// length that counts itself) up to the first frame header: its length, the sample precision, the
// height and the width. Markers are found as the decoder finds them: bytes up to the next 0xFF are
// skipped, as are 0xFF fill bytes and a 0xFF followed by 0. Scan data, the end of the image or a
// second start of image before a frame header mean the decoder would refuse it too: no size.
std::optional<PictureSize> jpegSize(const unsigned char* b, size_t n) {
    if (n < 2 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (true) {
        unsigned char marker = 0;
        while (marker == 0) {
            while (at < n && b[at] != 0xff) ++at;
            while (at < n && b[at] == 0xff) ++at;
            if (at >= n) return std::nullopt;
            marker = b[at++];
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
        if (marker == 0xd8 || marker == 0xd9 || marker == 0xda) return std::nullopt;
        if (n - at < 2) return std::nullopt;
        const size_t length = be16(b + at);
        if (length < 2 || length > n - at) return std::nullopt;
        if (isFrameHeader(marker)) {
            if (length < 8) return std::nullopt;
            const uint32_t h = be16(b + at + 3), w = be16(b + at + 5);
            if (w == 0 || h == 0) return std::nullopt;
            return PictureSize{PictureSize::Format::Jpeg, w, h};
        }
        at += length;
    }
}

}  // namespace

std::optional<PictureSize> readPictureSize(const unsigned char* bytes, size_t size) {
    if (!bytes) return std::nullopt;
    if (auto png = pngSize(bytes, size)) return png;
    return jpegSize(bytes, size);
}

}  // namespace platform
