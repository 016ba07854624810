#pragma once

#include <optional>
#include <string_view>

#include "engine/time.hpp"

namespace playtest {

/// Adds up the frames of an MP3 file without decoding them; nothing when it has none.
std::optional<engine::Millis> mp3Length(std::string_view bytes);

}  // namespace playtest
