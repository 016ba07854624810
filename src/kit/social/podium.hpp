#pragma once

#include <array>

#include "kit/scene.hpp"
#include "kit/social/photo_card.hpp"

namespace kit {

/// The three leaders on their steps, and the player beside them when he ranks lower. Its origin is
/// its bottom-left corner. A tap on a card opens that player's profile.
class Podium : public Group {
public:
    /// Of the podium's picture.
    static constexpr Size kPicture{210, 100};

    Podium(Group& parent, Scene& scene);

    /// Drops in the cards that differ from what is shown. The ranking is best first.
    void show(std::span<const data::User> ranking, const std::string& me);
    /// From the picture's foot to the top of the highest card at rest, unscaled.
    float restingHeight() const;

private:
    struct Place {
        PodiumCard* card = nullptr;
        float yDest = 0;
        /// What the card shows, or will once its motion is over.
        data::User user;
        int position = 0;
        Tween motion;

        bool shows(const data::User& other, int otherPosition) const;
        void redraw(const data::User& newUser, int newPosition);
    };

    void showOwnCard(std::span<const data::User> ranking, const std::string& me);

    std::array<Place, 4> places_;
};

Podium& creaPodio(Scene& scene);

}  // namespace kit
