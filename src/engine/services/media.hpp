#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.hpp"

namespace engine {

/// A picture that is in use. The platform derives from it to keep its pixels.
struct Picture {
    virtual ~Picture() = default;

    /// The name it was asked for by.
    std::string file;
    /// At the plain density.
    Size size;
};

struct Font {
    /// The game's own name for it, such as "myCooper".
    std::string name;
    /// In content units.
    float size = 0;

    friend bool operator==(const Font&, const Font&) = default;
};

/// Pictures and fonts.
class Media {
public:
    virtual ~Media() = default;

    /// One of the game's pictures, in the density that suits the screen. A missing one is reported
    /// by name and gives null. The ambience scenes ask for "ambience/NAME": their own picture of
    /// that name where the live game has another ("campo_3.png" is its strip), else the game's.
    virtual std::shared_ptr<const Picture> picture(std::string_view file) = 0;
    /// A downloaded picture as the file holds it now; null when it is absent or unreadable.
    virtual std::shared_ptr<const Picture> photo(const std::filesystem::path& file) = 0;
    /// Of one line of UTF-8, in content units.
    virtual float textWidth(const Font& font, std::string_view line) = 0;
};

}  // namespace engine
