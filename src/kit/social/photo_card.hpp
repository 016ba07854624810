#pragma once

#include "kit/level/fixed_group.hpp"
#include "kit/social/players.hpp"

namespace kit {

/// Shows a player's picture, place and points.
class PhotoCard : public FixedGroup {
public:
    /// The social id of the player shown.
    const std::string& id() const { return id_; }

    /// Loads the picture of the card's player afresh, and fades it in.
    void aggiornaFoto(const std::optional<std::string>& foto, Easing easing = inExpo);

protected:
    struct PhotoPlace {
        Vec2 centre;
        float size;
        bool masked;
        /// The name of a downloaded picture to try for a player who has none of his own.
        std::string standIn = {};
    };

    PhotoCard(Group& parent, const game::Game& game, Size size, const data::User& user);

    /// Adds the picture in front of what the card holds so far.
    Node& addPhoto(const PhotoPlace& place);
    /// The picture is loaded only if it is another one.
    void showPlayer(const data::User& user, Easing easing = inExpo);

private:
    Image& loadPhoto();

    const game::Game& game_;
    std::string id_;
    std::optional<std::string> last_foto;
    PhotoPlace place_{};
    Group* photo_ = nullptr;
};

/// The card of the podium and of the ranking strip.
class PodiumCard : public PhotoCard {
public:
    static constexpr Size kSize{53, 70};

    /// A position below 1 is not shown.
    PodiumCard(Group& parent, const game::Game& game, const data::User& user, int position);

    void aggiorna(const data::User& user, int position);

private:
    void layOut(int position);

    TextObject* punti_;
    TextObject* pos_;
};

PodiumCard& creaProfiliPodio(Group& parent, const game::Game& game, const data::User& user,
                             int position);
/// A card of nobody, without texts.
Gruppo& creaProfiliPodioVuoto(Group& parent);

/// Rounds a square picture's corners.
void maskPhoto(Image& photo);

/// "12 pt"
std::string pointsLabel(int points);

}  // namespace kit
