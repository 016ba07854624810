#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/graphics_device.hpp"

namespace platform {

/// A texture of its own, or one that it shares with other small pictures.
class TextureHandle {
public:
    TextureHandle() = default;
    TextureHandle(SdlHandle<SDL_Texture> own) : own_(std::move(own)) {}
    explicit TextureHandle(std::shared_ptr<SDL_Texture> shared) : shared_(std::move(shared)) {}

    SDL_Texture* get() const { return own_ ? own_.get() : shared_.get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool shared() const { return shared_ != nullptr; }

private:
    SdlHandle<SDL_Texture> own_;
    std::shared_ptr<SDL_Texture> shared_;
};

/// A bitmap on the device, without its transparent margins.
struct Texture {
    /// Null when there is nothing to see.
    TextureHandle handle;
    /// Of the whole bitmap, in pixels.
    engine::Size size;
    /// The part of the bitmap that was kept, in fractions of it.
    engine::Box kept;
    /// Where that part lies on the handle's texture, in fractions of the texture.
    engine::Box within{0, 0, 1, 1};
    bool opaque = false;
    /// Of a mask, for devices that cannot blend one: rows that cover what it shows, in fractions
    /// of the bitmap.
    std::vector<engine::Box> bands;
    std::size_t bytes = 0;
};

/// Keeps textures from frame to frame, within a budget.
class TextureCache {
public:
    static constexpr int kWhileThereIsRoom = std::numeric_limits<int>::max();

    /// Calls `make` if there is none under the key, first dropping what the budget has no room
    /// for beside the `makingBytes` that making it holds, of the textures that neither this frame
    /// nor the last one used. The texture stays valid until `endFrame`, and is dropped once it was
    /// not asked for in `idleFrames`.
    template <class Make>
    const Texture& get(const std::string& key, int idleFrames, const Make& make,
                       std::size_t makingBytes = 0) {
        auto entry = entries_.find(key);
        if (entry == entries_.end()) {
            // Those of a scene that has gone go before the new one is decoded, so that the two
            // never add up. The last frame's are likely to be asked for later in this one.
            makeRoom(makingBytes, frame_ - 1);
            entry = entries_.emplace(key, Entry{make(), idleFrames, frame_}).first;
            bytes_ += entry->second.texture.bytes;
            ++loads_;
            makeRoom(0, frame_ - 1);
        }
        entry->second.lastUse = frame_;
        return entry->second.texture;
    }

    /// Like `get`, but null if there is none under the key.
    const Texture* find(const std::string& key);

    void setBudget(std::size_t bytes) { budget_ = bytes; }
    /// Drops the textures that were idle too long, and those used longest ago until the rest fits
    /// the budget; never one that this frame used.
    void endFrame();
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t loads() const { return loads_; }

private:
    struct Entry {
        Texture texture;
        int idleFrames;
        std::int64_t lastUse = 0;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    Entries::iterator drop(Entries::iterator entry);
    /// Until `bytes` more would fit, but none used since the frame `kept`.
    void makeRoom(std::size_t bytes, std::int64_t kept);

    Entries entries_;
    std::int64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t budget_ = std::numeric_limits<std::size_t>::max();
    std::size_t loads_ = 0;
};

}  // namespace platform
