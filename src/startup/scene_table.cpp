#include "startup/scene_table.hpp"

#include "startup/cambia_scena.hpp"

namespace startup {
namespace {

template <class Scene>
void define(game::Game& game, const char* name) {
    game.runtime.scenes().define(
        name, [&game](engine::Group& view) -> engine::Group& { return view.add<Scene>(game); });
}

}  // namespace

void defineScenes(game::Game& game) {
    define<CambiaScena>(game, "cambiaScena");
}

}  // namespace startup
