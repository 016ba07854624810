/*
 * Shared steps for the map tests: enter the map, open a state or a level by tapping where its
 * marker is drawn, and go back. Each step ends with a wait for the animation, so that steps can be
 * chained. openLevel() expects its state to be open already, through openState() or the loading
 * field t.
 */
#pragma once

#include "tests/support/screen_test.hpp"

namespace scenes {

class MapTest : public ScreenTest {
protected:
    static constexpr int kHome = 1;
    static constexpr int kBrasile = 3;

    void openMap(const playtest::LoadingFields& fields = {}) {
        // Cards left undone would come up over the map and get in the way of the taps.
        for (int card = 2; card <= 7; ++card) ASSERT_TRUE(game().db.markTutorialDone(card));
        session().enter("mappa", fields);
        session().wait(600ms);
    }

    void openState(int id) {
        const data::StatoPercorso state = game().db.get_stato_percorso(id).value();
        const engine::Box picture = session().glance().image(state.file + ".png").value().box;
        // Icon places are fractions of the picture, so they hold at any zoom: 0.5 of a picture 200
        // wide is 100 from its left.
        session().tap({picture.left + state.icon_x * picture.width(),
                       picture.top + state.icon_y * picture.height()});
        session().wait(600ms);
    }

    void openHomeUnlocked() {
        static_cast<void>(game().db.unlockState(kHome));
        openMap();
        openState(kHome);
    }

    void openLevel(int id) {
        const data::Livello level = game().db.get_livello(id).value();
        const std::string file = game().db.get_stato_percorso(level.stato).value().file + ".png";
        const engine::Box picture = session().glance().image(file).value().box;
        session().tap({picture.left + level.x * picture.width(),
                       picture.top + level.y * picture.height() - 7});
        session().wait(600ms);
    }

    void back() {
        session().key(Key::Back);
        session().wait(700ms);
    }
};

}  // namespace scenes
