#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/services/native.hpp"

namespace engine {
class Runtime;
}

namespace playtest {

/// A text or a picture on the screen.
struct Seen {
    /// The text itself, or the name that the picture was asked for by.
    std::string name;
    engine::Box box;
    /// What the screen's edges, clips and masks leave of the box.
    engine::Box visible;
};

struct SeenBody {
    std::string name;
    engine::Vec2 position;
    engine::Vec2 velocity;
    float spin = 0;
};

/// Something that the game asked of an outside service.
struct Call {
    using Argument = std::variant<std::string, std::int64_t, bool>;

    std::string service;
    std::string call;
    std::vector<Argument> args;

    friend bool operator==(const Call&, const Call&) = default;
};

/// What a player would see and hear.
struct Look {
    /// Absent before the first scene.
    std::optional<std::string> scene;
    std::optional<int> levelT;
    engine::Size screen;
    /// From back to front.
    std::vector<Seen> texts;
    std::vector<Seen> images;
    std::vector<SeenBody> bodies;
    std::vector<std::string> sounds;
    std::vector<Call> calls;
    std::optional<engine::Dialog> dialog;

    // The one in front, if there is any of exactly that name.
    std::optional<Seen> text(std::string_view text) const;
    std::optional<Seen> image(std::string_view file) const;
    std::optional<SeenBody> body(std::string_view name) const;
};

/// The part of a look that the engine can tell: all but the sounds, the calls and the dialog.
Look lookAt(engine::Runtime& runtime);

/// As one line of JSON.
std::string toJson(const Look& look);

}  // namespace playtest
