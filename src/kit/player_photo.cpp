/*
 * Asks for a photo only when there is an id, so a missing id and a failed load both end as null
 * and share one fallback.
 */
#include "kit/player_photo.hpp"

namespace kit {

Image& playerPhoto(Group& parent, const game::Game& game, const std::optional<std::string>& id,
                   float size) {
    Media& media = game.runtime.media();
    const auto photo = id ? media.photo(game.online.photoFile(*id)) : nullptr;
    return parent.add<Image>(photo ? photo : media.picture("profile.png"), size, size);
}

}  // namespace kit
