/*
 * Stacks rows with a running cursor and ties their buttons to actions through the slider. A
 * derived list calls `beginRows`, then `place` for each row, then `endRows`.
 */
#include "kit/social/social_list.hpp"

namespace kit {

SocialList::SocialList(Group& parent, Scene& scene, Slider& slider, float minimumHeight)
    : Group(parent),
      scene_(scene),
      me_(ownId(scene.game)),
      texts_(scene.game.db.get_testi_vari(scene.language)),
      rowWidth_(slider.width()),
      slider_(slider),
      back_(creaRect(*this, rowWidth_, minimumHeight)),
      minimumHeight_(minimumHeight) {}

void SocialList::place(SocialRow& row, std::function<void()> action) {
    row.setTopLeft(0, cursor_);
    cursor_ += row.height();
    if (!row.ic || !action) return;
    Image& button = *row.ic;
    // The handlers belong to this very button, so a row that has made a new one must be placed
    // again.
    slider_.addRow(button, {.show = [&button](bool held) { button.setAlpha(held ? 0.5F : 1); },
                            .onTap =
                                [this, action = std::move(action)] {
                                    // Nothing here lifts the Busy state; that is left to the
                                    // action.
                                    scene_.levelT = Layer::Busy;
                                    scene_.click();
                                    action();
                                }});
}

void SocialList::endRows() {
    // With a minimum of 300, three rows of 40 give 300 and ten give 400.
    back_.aggiorna(rowWidth_, std::max(cursor_, minimumHeight_));
}

}  // namespace kit
