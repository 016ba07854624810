/*
 * Gathers what the social screens share about players: looking them up, and showing their pictures
 * and names. The lookups read the game's database on each call and keep nothing, while the drawing
 * helpers add their nodes to the group they are given.
 */
#include "kit/social/players.hpp"

#include <algorithm>

#include "engine/runtime.hpp"
#include "kit/player_photo.hpp"

namespace kit {

std::string ownId(const game::Game& game) {
    return game.db.get_me().value_or(data::Me{}).id;
}

std::vector<data::User> weekPlayers(const game::Game& game) {
    // A time of 0 or less is not passed on, and the users are then asked for without one.
    const std::int64_t now = game.loading.tempoRim;
    auto users = game.db.get_users(now > 0 ? std::optional(now) : std::nullopt);
    if (const auto me = game.db.get_me()) {
        const auto own = std::ranges::find(users, me->id, &data::User::id);
        if (own != users.end() && !own->foto) own->foto = me->foto;
    }
    return users;
}

const data::User* findPlayer(std::span<const data::User> users, const std::string& id) {
    const auto found = std::ranges::find(users, id, &data::User::id);
    // Points into the caller's data, so it is valid no longer than the list behind the span.
    return found == users.end() ? nullptr : &*found;
}

Image& userPhoto(Group& parent, const game::Game& game, const data::User& user, float size) {
    return playerPhoto(parent, game, user.foto ? std::optional(user.id) : std::nullopt, size);
}

std::string displayName(const std::string& name) {
    constexpr int kMostLetters = 32;
    constexpr std::size_t kMostBytes = 4 * kMostLetters;
    std::string shown;
    int letters = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // In UTF-8 the bytes 10xxxxxx continue a letter and are not counted, so the cut at 32
        // letters falls between two letters. The limit of 128 bytes stops a run of stray
        // continuation bytes, which would never raise the count.
        const bool startsLetter = (byte & 0xC0U) != 0x80;
        if (startsLetter) ++letters;
        if (letters > kMostLetters || shown.size() == kMostBytes) return shown + "...";
        shown += byte < ' ' ? ' ' : c;
    }
    return shown;
}

TextObject& fittedText(Group& parent, const std::string& string, float size, Size room) {
    constexpr float kSmallest = 7;
    const auto height = [&] {
        const TextStyle style{{kGameFont, size}, room.width};
        return parent.runtime().typesetter().layOut(string, style)->size.height;
    };
    while (size > kSmallest && height() > room.height) --size;
    // The size went down in steps of 1 and stops at about 7, so a very long text may still be
    // taller than its room.
    return creaTextGroup(parent, string, size, kWhite, room.width);
}

void addPlayerHeading(Group& panel, const game::Game& game, const data::User& user) {
    userPhoto(panel, game, user, 50).setTopLeft(10, 10);
    fittedText(panel, displayName(user.name), 20, {170, 58}).setTopLeft(65, 5);
}

std::string withoutColon(const std::string& label) {
    return label.ends_with(": ") ? label.substr(0, label.size() - 2) : label;
}

}  // namespace kit
