/*
 * Measures an MP3 by walking from frame header to frame header and adding up the playing times.
 * frameAt checks a header and works out the frame's size, which tells mp3Length where the next one
 * starts.
 */
#include "playtest/mp3_length.hpp"

#include <array>

namespace playtest {
namespace {

// Layer III, by the fields of a frame's header. The later versions divide the sample rates.
constexpr std::array<unsigned, 16> kVersion1Kbps{0,   32,  40,  48,  56,  64,  80,  96,
                                                 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<unsigned, 16> kLaterKbps{0,  8,  16, 24,  32,  40,  48,  56,
                                              64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::array<unsigned, 4> kSampleRates{44100, 48000, 32000, 0};
constexpr std::array<unsigned, 4> kRateDivisors{4, 0, 2, 1};
constexpr std::size_t kHeaderLength = 4;

struct Frame {
    std::size_t bytes;
    engine::Millis length;
};

std::optional<Frame> frameAt(std::string_view bytes) {
    const auto byte = [&](std::size_t i) -> unsigned {
        return static_cast<unsigned char>(bytes[i]);
    };
    // The mask keeps the last three sync bits and the two layer bits, which must say Layer III.
    if (byte(0) != 0xFF || (byte(1) & 0xE6U) != 0xE2) return {};
    const unsigned divisor = kRateDivisors[byte(1) >> 3U & 3U];
    const unsigned kbps = (divisor == 1 ? kVersion1Kbps : kLaterKbps)[byte(2) >> 4U];
    const unsigned fullRate = kSampleRates[byte(2) >> 2U & 3U];
    // A zero marks a value that the tables do not cover. Let through, it would divide by zero
    // below or give a frame of no bytes, on which mp3Length would never move on.
    if (divisor == 0 || kbps == 0 || fullRate == 0) return {};

    const unsigned rate = fullRate / divisor;
    const unsigned samples = divisor == 1 ? 1152 : 576;
    const unsigned padding = byte(2) >> 1U & 1U;
    // At 128 kbps and 44100 Hz, 144 * 128 * 1000 / 44100 gives 417 bytes, 418 with padding, and
    // 26.1 ms.
    return Frame{samples / 8 * kbps * 1000 / rate + padding,
                 engine::Millis(1000.0 * samples / rate)};
}

}  // namespace

std::optional<engine::Millis> mp3Length(std::string_view bytes) {
    engine::Millis length{};
    for (std::size_t at = 0; at + kHeaderLength <= bytes.size();) {
        const auto frame = frameAt(bytes.substr(at));
        if (frame) length += frame->length;
        // Bytes that start no frame, such as a tag's, are stepped over one at a time.
        at += frame ? frame->bytes : 1;
    }
    return length.count() > 0 ? std::optional(length) : std::nullopt;
}

}  // namespace playtest
