/*
 * Reads the size and colour kind of a picture from its first bytes, so that a file can be judged
 * before it is decoded. A PNG has them at fixed places, while a JPEG is walked segment by segment
 * up to its frame header.
 */
#include "platform/graphics/image_header.hpp"

namespace platform {
namespace {

// The cast keeps a byte such as 0xFF from being extended to a negative number, which would set all
// the higher bits. Bytes 1 and 2 give 258.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) {
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

engine::Size sizeOf(std::size_t width, std::size_t height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool startsFrame(std::size_t marker) {
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 &&
           marker != 0xFFCC;
}

/// Only markers with a length are followed, so that no decoder can find a different frame.
bool hasLength(std::size_t marker) {
    // 0xFFDA, the start of a scan, has a length too, but picture data of unstated extent follows
    // it, so the walk ends there.
    return marker >= 0xFFC0 && marker <= 0xFFFE && (marker < 0xFFD0 || marker > 0xFFDA);
}

std::optional<engine::Size> jpegSize(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the marker: one at 2 with length 16
    // leads to 20. Even a length of 0 moves on by 2, so the loop ends. The 9 bytes reach to the
    // end of a frame's width, which comes after its height.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::size_t marker = bigEndian(bytes, at, 2);
        if (!hasLength(marker)) break;
        if (startsFrame(marker)) {
            return sizeOf(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
    }
    return {};
}

}  // namespace

// The first 26 bytes suffice for a PNG; a JPEG's frame header often lies further on, so pass the
// whole file.
std::optional<engine::Size> declaredSize(std::string_view bytes) {
    if (bytes.size() < kPngHeaderLength) return {};
    if (bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR") {
        return sizeOf(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    return {};
}

bool isPlainRgb(std::string_view bytes) {
    return bytes.size() >= kPngHeaderLength && bytes.starts_with("\x89PNG") && bytes[25] == 2;
}

}  // namespace platform
