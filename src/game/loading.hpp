#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/level.hpp"
#include "data/social.hpp"
#include "engine/group.hpp"
#include "engine/image.hpp"

namespace game {

/// The overlay that covers the screen between two scenes, and the blackboard on which a scene
/// leaves values for the next.
class Loading : public engine::Group {
public:
    explicit Loading(Group& stage);

    /// The backdrop, hidden until the first scene has been left, and the curtain over it.
    engine::Image& l2;
    engine::Image& l;

    /// Where "cambiaScena" goes next.
    std::optional<std::string> scene;
    /// The level to play, until the map has shown its new stars.
    std::optional<int> id;
    /// The theme of the Training level or of a challenge match.
    int tema = 1;
    /// The level's stars before this play, and before the first play of this visit.
    data::Stars last_stars{};
    data::Stars last_stars2{};
    /// The next level starts with a help.
    bool aiuto = false;
    /// The state that the map had open.
    std::optional<int> t;
    /// The match to play, and the player's side in it.
    std::optional<std::int64_t> id_partita;
    data::Side me = data::Side::Second;
    /// The game's clock in Unix seconds: the device's at first, later the server's.
    std::int64_t tempoRim;
    /// Spinners that turn while something is awaited.
    std::vector<engine::Ref<engine::Node>> rot;

private:
    void rotate();
};

/// A picture that fills the screen.
engine::Image& fullScreenImage(engine::Group& parent, std::string_view file);

}  // namespace game
