/*
 * Ages textures by the number of the frame that last used them, and drops them for idleness or
 * lack of budget.
 */
#include "platform/graphics/texture_cache.hpp"

#include <algorithm>

namespace platform {

const Texture* TextureCache::find(const std::string& key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return nullptr;
    entry->second.lastUse = frame_;
    return &entry->second.texture;
}

void TextureCache::endFrame() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // With `idleFrames` 2 and a last use in frame 10, the texture survives frame 12 and goes
        // at the end of 13.
        const bool idle = frame_ - entry->second.lastUse > entry->second.idleFrames;
        entry = idle ? drop(entry) : std::next(entry);
    }
    // Must precede the increment, since `frame_` still marks what this frame used.
    makeRoom(0, frame_);
    ++frame_;
}

void TextureCache::makeRoom(std::size_t bytes, std::int64_t kept) {
    while (!entries_.empty() && bytes_ + bytes > budget_) {
        const auto oldest = std::ranges::min_element(
            entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
        // If even the oldest is recent enough to keep, so are the rest, and the budget stays
        // exceeded.
        if (oldest->second.lastUse >= kept) break;
        drop(oldest);
    }
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

TextureCache::Entries::iterator TextureCache::drop(Entries::iterator entry) {
    bytes_ -= entry->second.texture.bytes;
    return entries_.erase(entry);
}

}  // namespace platform
