/*
 * Builds the overlay from two full-screen pictures and starts its two timers, one for the clock
 * and one for the spinners.
 */
#include "game/loading.hpp"

#include "engine/runtime.hpp"

namespace game {

using namespace engine;

Loading::Loading(Group& stage)
    : Group(stage),
      l2(fullScreenImage(*this, "background.png")),
      l(fullScreenImage(*this, "Loading.png")),
      tempoRim(runtime().device().unixTime()) {
    l2.setAlpha(0);
    setAlpha(0);
    every(1000ms, [this] { ++tempoRim; });
    every(100ms, [this] { rotate(); });
}

void Loading::rotate() {
    // Spinners whose node is gone are dropped first, as the loop below dereferences each one.
    std::erase_if(rot, [](const Ref<Node>& spinner) { return !spinner; });
    for (const Ref<Node>& spinner : rot) spinner->setRotation(spinner->rotation() + 30);
}

Image& fullScreenImage(Group& parent, std::string_view file) {
    const auto [width, height] = parent.runtime().screen();
    return at(parent.add<Image>(file, width, height), width / 2, height / 2);
}

}  // namespace game
