/*
 * Waits 200 ms, reads the target scene from `loading`, or takes the menu if none is set, and
 * changes to it 400 ms later.
 */
#include "startup/cambia_scena.hpp"

namespace startup {

using namespace std::chrono_literals;

CambiaScena::CambiaScena(Group& view, game::Game& game) : Scene(view, game) {
    after(200ms, [this, &game] {
        after(400ms, [this, &game, target = game.loading.scene.value_or("menu")] {
            runtime().scenes().change(target);
            game.loading.l2.setAlpha(1);
        });
    });
}

}  // namespace startup
