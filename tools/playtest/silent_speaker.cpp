/*
 * Measures sounds instead of playing them: the length found for a name is kept for later loads,
 * and started names pile up until takeStarted empties the list.
 */
#include "playtest/silent_speaker.hpp"

#include "engine/files.hpp"
#include "platform/services/folders.hpp"
#include "playtest/mp3_length.hpp"

namespace playtest {

std::optional<engine::Millis> SilentSpeaker::load(std::string_view file) {
    const auto [entry, isNew] = lengths_.try_emplace(std::string(file));
    if (isNew) {
        const auto bytes = engine::readFile(platform::soundFile(folder_, file));
        entry->second = mp3Length(bytes.value_or(""));
        // A failed measurement stays cached too, so load reports a bad file once, however often it
        // is asked.
        if (!entry->second) missing_.report(file);
    }
    return entry->second;
}

void SilentSpeaker::play(int /*channel*/, std::string_view file, float /*volume*/) {
    started_.emplace_back(file);
}

bool SilentSpeaker::loop(int channel, std::string_view file, float volume) {
    if (!std::filesystem::is_regular_file(platform::soundFile(folder_, file))) {
        missing_.report(file);
        return false;
    }
    play(channel, file, volume);
    return true;
}

}  // namespace playtest
