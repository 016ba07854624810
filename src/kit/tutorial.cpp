#include "kit/tutorial.hpp"

#include "kit/texts.hpp"

namespace kit {

TutorialOverlay::TutorialOverlay(Group& parent, Scene& scene, int base_id)
    : Group(parent),
      base_id(base_id),
      back(hidden(creaRect(*this, scene._W, scene._H, kBlack.withAlpha(0.8F)))),
      copies(add<Group>()),
      sp(hidden(add<Group>())),
      scene_(scene) {
    setAlpha(0);
}

Text& TutorialOverlay::write(const std::string& string, float size, float maxWidth, Color color) {
    TextStyle style{{kHandFont, size}};
    if (runtime().typesetter().layOut(string, style)->size.width > maxWidth) {
        style.wrapWidth = maxWidth;
    }
    return sp.add<Text>(string, style, color);
}

Text& TutorialOverlay::addTapHint(Edge edge, float size) {
    const std::string words = scene_.game.db.get_testi_spiegazioni(scene_.language).tap;
    Text& hint = sp.add<Text>(words, TextStyle{{kHandFont, size}});
    shrinkToWidth(hint, scene_._W - 20);
    const float inset = hint.height() / 2 + 5;
    hint.setPosition(scene_._W / 2, edge == Edge::Top ? inset : scene_._H - inset);
    setHint(hint, armingDelay_);
    return hint;
}

void TutorialOverlay::setHint(Node& hint, Millis delay) {
    tap_ = hidden(hint);
    armingDelay_ = delay;
}

void TutorialOverlay::show() {
    if (std::exchange(shown_, true)) return;
    toFront();
    setAlpha(1);
    tween(back).to({.alpha = 1}, 200ms, inExpo);
    tween(sp).to({.alpha = 1}, 200ms, inExpo).then([this] { scene_.levelT = Layer::Tutorial; });
    after(armingDelay_, [this] { arm(); });
}

void TutorialOverlay::arm() {
    if (tap_) tween(*tap_).to({.alpha = 1}, 100ms);
    onTouch([this](const Touch& touch) {
        if (touch.lifted() && scene_.levelT == Layer::Tutorial) dismiss();
    });
}

void TutorialOverlay::dismiss() {
    if (std::exchange(dismissed_, true)) return;
    scene_.levelT = Layer::Busy;
    tween(sp).to({.alpha = 0}, 200ms);
    tween(back).to({.alpha = 0}, 200ms).then([this] {
        // A card that could not be marked is merely shown again some day.
        static_cast<void>(scene_.game.db.markTutorialDone(base_id));
        remove();
        scene_.controlloSpiegazioni();
    });
}

TutorialOverlay& creaSpiegazione12(Scene& scene, Vec2 place, const std::string& text,
                                   const std::string& title, Node& image, int base_id) {
    TutorialOverlay& card = scene.creaNewSpiegazione(base_id);
    card.copies.insert(image);
    image.setPosition(place);

    const bool onTheRight = place.x < scene._W / 2;
    const float left = onTheRight ? image.box().right + 10 : 10;
    const float right = onTheRight ? scene._W - 10 : image.box().left - 10;
    Text& words = at(card.write(text, 16, right - left - 10), (left + right) / 2, place.y);

    const Fill shade = onTheRight ? Fill(kBlack, kClear, Fill::Direction::Right)
                                  : Fill(kClear, kBlack, Fill::Direction::Right);
    const float height = words.height() + 10;
    at(card.sp.add<Rect>(right - left, height, shade), words.x(), place.y).toBack();
    at(card.sp.add<Rect>(1, height, app_color), onTheRight ? left : right, place.y);

    Text& heading = at(card.write(title, 20, scene._W - 20), scene._W / 2, 0);
    heading.setTop(5);
    card.setHint(heading, 3000ms);
    return card;
}

}  // namespace kit
