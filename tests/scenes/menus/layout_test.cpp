#include "tests/scenes/menus/front_door.hpp"

namespace scenes {
namespace {

using LayoutTest = FrontDoor;

TEST_F(LayoutTest, EveryLanguageFitsEveryScreen) {
    inEveryLayoutAndLanguage([this] {
        open("settings");
        press("freccia.png");
        expectLegible();
        open("info");
        session().wait(7s);
        expectLegible();
        game().online.facebook.my_login = true;
        openModeChoice();
        expectLegible();
    });
}

}  // namespace
}  // namespace scenes
