#include "kit/social/tournament_menu.hpp"

#include "kit/panel.hpp"

namespace kit {
namespace {

constexpr float kTabHeight = 40;

std::string gamesLabel(const Scene& scene) {
    return withoutColon(scene.game.db.get_testi_vari(scene.language).partite);
}

}  // namespace

TabButton::TabButton(Group& parent, const std::string& label, float width, float height)
    : FixedGroup(parent, width, height),
      noti(creaNotifica(*this, 0)),
      on_(hidden(creaRect(*this, width, 4, app_color))) {
    creaRect(*this, width, height);
    creaRect(*this, width, 1, app_color).setBottom(height);
    on_.setBottom(height);
    shrinkToWidth(at(creaText(*this, label, 14), width / 2, height / 2 - 1), width - 10);
    noti.setTopLeft(width - noti.width(), 0);
    noti.toFront();
}

void TabButton::setActive(bool active) {
    active_ = active;
    showBar();
}

PressOptions TabButton::press() {
    const auto follow = [this](bool& state) {
        return [this, &state](bool value) {
            state = value;
            showBar();
        };
    };
    return {.keepsLayer = true, .clicks = false, .onHold = follow(held_), .show = follow(pressed_)};
}

void TabButton::showBar() {
    if (held_) {
        on_.setAlpha(pressed_ ? 0.5F : 0);
    } else {
        on_.setAlpha(active_ ? 1 : 0);
    }
}

TabbedPanel::TabbedPanel(Group& parent, Size size, const std::string& first,
                         const std::string& second)
    : FixedGroup(parent, size.width, size.height),
      tasto1(creaTasto(*this, first, size.width / 2 - 5, kTabHeight)),
      tasto2(creaTasto(*this, second, size.width / 2 - 5, kTabHeight)) {
    creaBackColor3(*this, size.width, size.height).toBack();
    tasto1.setTopLeft(5, kTabBand - kTabHeight);
    tasto2.setTopLeft(size.width / 2, kTabBand - kTabHeight);
    tasto1.setActive(true);
}

TournamentMenu::TournamentMenu(Group& parent, Scene& scene, Size size, std::function<void()> onPlay)
    : TabbedPanel(parent, size, gamesLabel(scene), "Friends"),
      scene_(scene),
      partite_(addSlider()),
      amici_(hidden(addSlider())),
      friends_(creaAmici(amici_, scene)) {
    GamesList& list = creaPartite(
        partite_, scene, size.height,
        {.onPlay = std::move(onPlay), .onBadge = [this](int n) { tasto1.noti.aggiorna(n); }});
    const Page games{tasto1, partite_, list};
    const Page friends{tasto2, amici_, friends_};
    scene.pressable(
        tasto1, Layer::Screen, [this, games, friends] { turn(friends, games, 1); }, tasto1.press());
    scene.pressable(
        tasto2, Layer::Screen, [this, games, friends] { turn(games, friends, -1); },
        tasto2.press());
}

Slider& TournamentMenu::addSlider() {
    auto& slider = add<Slider>(scene_, Axis::Vertical, width() - 10, height() - 50);
    slider.setTopLeft(5, kTabBand);
    return slider;
}

void TournamentMenu::turn(const Page& from, const Page& to, float direction) {
    if (std::exchange(attivo_, &to.tab) == &to.tab) return;
    scene_.levelT = Layer::Busy;
    from.tab.setActive(false);
    to.tab.setActive(true);
    to.slider.setAlpha(1);

    const float shift = direction * to.slider.width();
    to.list.setX(-shift);
    tween(to.list).to({.x = 0}, 200ms, outQuad);
    tween(from.list).to({.x = shift}, 200ms, outQuad).then([this, from] {
        from.slider.setAlpha(0);
        from.list.setX(0);
        scene_.levelT = Layer::Screen;
    });
}

TabButton& creaTasto(Group& parent, const std::string& label, float width, float height) {
    return parent.add<TabButton>(label, width, height);
}

TournamentMenu& creaMenu(Scene& scene, Size size, std::function<void()> onPlay) {
    return scene.add<TournamentMenu>(scene, size, std::move(onPlay));
}

TabbedPanel& creaMenuSp(Group& parent, Size size, const data::TestiVari& texts) {
    return parent.add<TabbedPanel>(size, texts.partite, "Amici");
}

}  // namespace kit
