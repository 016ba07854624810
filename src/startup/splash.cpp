/*
 * Stacks the launch picture on a second one and both on a background, then fades them in turn. The
 * launch picture is gone after 2.7 seconds and the second after 5.2, when the loading overlay is
 * made visible. After 8 seconds the given function is called.
 */
#include "startup/splash.hpp"

namespace startup {
namespace {

using namespace engine;

Image& addLaunchImage(Group& parent) {
    const auto [width, height] = parent.runtime().screen();
    const Device& device = parent.runtime().device();
    const bool upright = device.platformName == "Android" || device.platformName == "Mac OS X" ||
                         device.model == "iPad" || device.model == "iPad Simulator";
    if (upright) {
        return width > height ? parent.add<Image>("Default-Landscape.png", height * 4 / 3, height)
                              : parent.add<Image>("Default-Portrait.png", width, width * 4 / 3);
    }
    // These pictures are laid on their side, so their width is set from the screen's height. A 568
    // by 320 screen has a ratio of 1.775 and gets the longer picture, a 480 by 320 one, at 1.5,
    // the other.
    Image& turned = width / height > 1.7F
                        ? parent.add<Image>("Default-568h@2x.png", height, height * 1.775F)
                        : parent.add<Image>("Default.png", height, height * 1.5F);
    turned.setRotation(-90);
    return turned;
}

}  // namespace

Splash::Splash(Group& stage, game::Game& game, std::function<void()> onOver) : Group(stage) {
    game::fullScreenImage(*this, "background.png");
    Image& second = game::fullScreenImage(*this, "Default2.png");
    Image& launch = at(addLaunchImage(*this), second.x(), second.y());

    tween(launch).wait(2500ms).to({.alpha = 0}, 200ms);
    tween(second).wait(5000ms).to({.alpha = 0}, 200ms).then([&game] { game.loading.setAlpha(1); });
    after(8000ms, std::move(onOver));
}

}  // namespace startup
