/*
 * Runs the scene's input through one value, `levelT`: opening or closing something makes it Busy,
 * and the end of the movement picks the next layer. Popups form a stack whose last one is in
 * front, and tutorial cards form a queue served from the front. Both lists hold references that
 * empty when their node goes, and the accessors drop the empty ones before anything is decided.
 */
#include "kit/scene.hpp"

#include "kit/popup.hpp"
#include "kit/tutorial.hpp"

namespace kit {

Scene::Scene(Group& view, game::Game& game)
    : Group(view),
      game(game),
      _W(runtime().screen().width),
      _H(runtime().screen().height),
      language(game.db.language()),
      sound(game.db.volume().sound) {
    runtime().audio().preload("click.mp3");
    runtime().audio().preload("woosh.mp3");
    onSystem([this](SystemEvent event) {
        if (event != SystemEvent::Resume) forgetTouches();
    });
}

void Scene::playEffect(std::string_view file, float volume) {
    if (sound) runtime().audio().play(file, {.volume = volume});
}

// Acts when the key is released. At the Busy and Tutorial layers the key does nothing.
Subscription Scene::onBackKey(std::function<void()> action) {
    return onKey([this, action = std::move(action)](const KeyEvent& event) {
        if (event.key != Key::Back || !event.released) return;
        if (levelT == Layer::Screen) {
            levelT = Layer::Busy;
            action();
        } else if (levelT == Layer::Popup && !popups().empty()) {
            // The call to `popups()` has just dropped the empty references, so the last one is a
            // live popup.
            popups_.back()->close(PopUp::Exit::OffScreen);
        }
    });
}

void Scene::whenIdle(std::function<void()> action) {
    if (levelT == Layer::Screen || levelT == Layer::Popup) {
        action();
    } else {
        // Asks again after a step, for as long as the scene is Busy or shows a tutorial.
        after(kStep, [this, action = std::move(action)] { whenIdle(action); });
    }
}

void Scene::openPopup(PopupBuilder build, std::function<void()> onArrived) {
    levelT = Layer::Busy;
    // The popup is built inside this step, so with another one open, building waits until that one
    // has moved away.
    const auto enter = [this, build = std::move(build), onArrived = std::move(onArrived)] {
        PopUp& popup = build();
        popups_.emplace_back(popup);
        bringIn(popup, onArrived);
    };
    if (popups().empty()) {
        enter();
        return;
    }
    woosh();
    // Those below the front one are away already.
    popups_.back()->moveAway().then(enter);
}

void Scene::controlloPopup() {
    if (popups().empty()) {
        // What the popup did may have brought a card.
        levelT = spiegazioni().empty() ? Layer::Screen : Layer::Tutorial;
    } else {
        // No callback this time: `onArrived` is for a popup's first arrival, not its return.
        bringIn(*popups_.back(), {});
    }
}

const std::vector<Ref<PopUp>>& Scene::popups() {
    std::erase_if(popups_, [](const Ref<PopUp>& popup) { return !popup; });
    return popups_;
}

void Scene::bringIn(PopUp& popup, std::function<void()> onArrived) {
    woosh();
    popup.moveIn().then([this, onArrived = std::move(onArrived)] {
        // The popup's controls start to work only once it is in place.
        levelT = Layer::Popup;
        if (onArrived) onArrived();
    });
}

TutorialOverlay& Scene::creaNewSpiegazione(int base_id) {
    auto& card = add<TutorialOverlay>(*this, base_id);
    spiegazioni_.emplace_back(card);
    // Set at once, before the card is shown, so the screen's controls are blocked while the queue
    // is being filled.
    levelT = Layer::Tutorial;
    return card;
}

void Scene::controlloSpiegazioni() {
    if (spiegazioni().empty()) {
        levelT = Layer::Screen;
    } else {
        // The card stays in the queue while shown; it leaves when its node is gone and
        // `spiegazioni()` drops the reference.
        spiegazioni_.front()->show();
    }
}

const std::deque<Ref<TutorialOverlay>>& Scene::spiegazioni() {
    std::erase_if(spiegazioni_, [](const Ref<TutorialOverlay>& card) { return !card; });
    return spiegazioni_;
}

void Scene::forgetTouches() {
    focusButton.reset();
    touchEvent.reset();
    runtime().touches().releaseAllFocus();
}

}  // namespace kit
