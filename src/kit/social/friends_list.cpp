/*
 * Keeps one row per stored friend below the invitation. aggiornaDati() places everything anew
 * between beginRows() and endRows(), reusing the rows it finds by id, building the missing ones
 * and removing those left over in the old map.
 */
#include "kit/social/friends_list.hpp"

#include "kit/social/challenge_popup.hpp"

namespace kit {

FriendsList::FriendsList(Group& parent, Scene& scene, Slider& slider)
    : SocialList(parent, scene, slider, slider.height()),
      invita_(creaRowInvita(*this, rowWidth_,
                            scene.game.db.get_testi_spiegazioni(scene.language).invita)) {
    place(invita_, [this] {
        scene_.game.online.inviteFriends();
        scene_.levelT = Layer::Screen;
    });
    aggiornaDati();
}

void FriendsList::aggiornaDati() {
    // Decoding the pictures of many friends at once would hold up a frame.
    constexpr int kPhotosPerStep = 5;
    int newRows = 0;
    auto old = std::exchange(tab_, {});
    beginRows();
    place(invita_);
    for (const data::User& user : scene_.game.db.get_users()) {
        if (user.id == me_) continue;
        if (auto kept = old.extract(user.id)) {
            place(*kept.mapped());
            tab_.insert(std::move(kept));
        } else {
            // New rows 0 to 4 load their picture without delay, 5 to 9 one kStep later, and so on.
            // Rows that were kept do not count.
            const Millis photoDelay = kStep * (newRows++ / kPhotosPerStep);
            SocialRow& row = creaOggettoAmici(*this, scene_.game, user, rowWidth_, photoDelay);
            place(row, [this, user] { challenge(user); });
            tab_[user.id] = &row;
        }
    }
    for (const auto& [id, row] : old) row->remove();
    endRows();
}

void FriendsList::challenge(const data::User& opponent) {
    // The opponent is copied, as the row's data may have changed by the time the popup is built.
    scene_.openPopup(
        [this, opponent]() -> PopUp& { return creaPopupSfidaAmico(scene_, opponent, texts_); });
}

FriendsList& creaAmici(Slider& slider, Scene& scene) {
    return slider.sl.add<FriendsList>(scene, slider);
}

}  // namespace kit
