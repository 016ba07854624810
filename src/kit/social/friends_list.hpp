#pragma once

#include <map>

#include "kit/social/social_list.hpp"

namespace kit {

/// The invitation, then every friend with the button that challenges him.
class FriendsList : public SocialList {
public:
    FriendsList(Group& parent, Scene& scene, Slider& slider);

    /// Follows the stored friends. A row that exists stays as it was built.
    void aggiornaDati();

private:
    void challenge(const data::User& opponent);

    SocialRow& invita_;
    /// By social id.
    std::map<std::string, SocialRow*> tab_;
};

FriendsList& creaAmici(Slider& slider, Scene& scene);

}  // namespace kit
