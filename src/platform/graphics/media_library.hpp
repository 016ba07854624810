#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/services/media.hpp"
#include "platform/graphics/missing_assets.hpp"

namespace platform {

class Fonts;

/// The pictures and fonts of an assets folder. It reads only their sizes, so it needs no renderer.
class MediaLibrary : public engine::Media {
public:
    /// `densitySuffix` is "@2x" or the like, and empty for the plain files.
    MediaLibrary(const std::filesystem::path& assets, std::string densitySuffix);
    ~MediaLibrary() override;

    std::shared_ptr<const engine::Picture> picture(std::string_view file) override;
    std::shared_ptr<const engine::Picture> photo(const std::filesystem::path& file) override;
    float textWidth(const engine::Font& font, std::string_view line) override;

    Fonts& fonts() { return *fonts_; }
    MissingAssets& missing() { return missing_; }

private:
    /// The folder that holds each stem.
    using Folders = std::map<std::string, std::string, std::less<>>;

    std::shared_ptr<const engine::Picture> open(std::string_view file);
    std::shared_ptr<const engine::Picture> open(const Folders& folders, std::string_view file,
                                                std::string_view stem) const;
    const Folders& family(std::string_view name);

    std::filesystem::path folder_;
    std::string densitySuffix_;
    MissingAssets missing_;
    std::unique_ptr<Fonts> fonts_;
    Folders folders_;
    /// Read when a picture of theirs is first asked for, since the live game needs none of them.
    std::map<std::string, Folders, std::less<>> families_;
    std::map<std::string, std::shared_ptr<const engine::Picture>, std::less<>> pictures_;
    std::map<std::string, std::weak_ptr<const engine::Picture>> photosInUse_;
};

}  // namespace platform
