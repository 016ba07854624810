#pragma once

#include "kit/level/fixed_group.hpp"
#include "kit/scene.hpp"
#include "kit/social/own_standing.hpp"
#include "kit/social/standings_cards.hpp"

namespace scenes {

/// The friends ranking's card of the player: picture, name, his rank and points, and the friends
/// just ahead and just behind. It fills the window it is shown in.
class ProfileCard : public kit::FixedGroup {
public:
    ProfileCard(engine::Group& parent, kit::Scene& scene, const data::Me& me);

    engine::Image& tasto_classifica;
    /// The player's social id.
    const std::string& id() const { return id_; }

    /// Follows the stored friends: the own box stays when the player is not among them.
    void aggiorna();
    /// Fades in the downloaded picture.
    void showPhoto();

private:
    engine::Node& addPhoto(bool downloaded);
    float boxScale() const;
    void neighbour(kit::NeighbourBox*& box, const data::User* user, int position, float bottom);

    kit::Scene& scene_;
    std::string id_;
    engine::Node* photo_;
    kit::TextObject& nome_;
    kit::OwnStanding* miei_dati = nullptr;
    kit::NeighbourBox* prima = nullptr;
    kit::NeighbourBox* dopo = nullptr;
};

/// Ranked best first, by the exchange sort.
std::vector<data::User> rankedUsers(std::vector<data::User> users);

}  // namespace scenes
