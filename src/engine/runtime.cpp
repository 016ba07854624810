/*
 * Drives one game: a step or an event runs its listeners and then settles. Removed nodes wait in
 * `discarded_` until settling, when the listeners have returned, and scene changes wait for the
 * same moment.
 */
#include "engine/runtime.hpp"

#include "engine/painter.hpp"

namespace engine {

// The decor stream starts from the inverted seed, so it differs from the main one yet repeats with
// it.
Runtime::Runtime(const Services& services, Size screen, std::uint64_t seed)
    : services_(services),
      screen_(screen),
      random_(seed),
      decorRandom_(~seed),
      typesetter_(services.media),
      audio_(services.speaker),
      stage_(*this),
      scenes_(stage_.add<Group>()) {}

Runtime::~Runtime() {
    shutDown();
}

void Runtime::shutDown() {
    stage_.clear();
    stage_.retire();
    freeDiscarded();
}

void Runtime::step() {
    settle();
    // Counted before anything advances, so the first step runs at a time of one kStep, not zero.
    ++steps_;
    timers_.advanceTo(now());
    tweens_.advanceTo(now());
    audio_.advanceTo(now());
    physics_.step();
    frames_.emit({now()});
    settle();
}

void Runtime::dispatch(const Touch& touch) {
    touches_.deliver(stage_, touch);
    settle();
}

void Runtime::dispatch(const KeyEvent& key) {
    keys_.emit(key);
    settle();
}

void Runtime::dispatch(SystemEvent event) {
    systemEvents_.emit(event);
    settle();
}

void Runtime::settle() {
    // Loops because a builder may ask for another scene, or fail and have recovery name one. The
    // old scene is freed before the next is built, so that its bodies are gone by then.
    while (scenes_.requested_) {
        scenes_.view_.clear();
        physics_.stop();
        touches_.releaseAllFocus();
        freeDiscarded();
        scenes_.buildRequested();
    }
    freeDiscarded();
}

void Runtime::freeDiscarded() {
    if (discarded_.empty()) return;
    // Until none is left, since a destructor may remove further nodes: a second settle must find
    // nothing to do.
    while (!discarded_.empty()) std::exchange(discarded_, {}).clear();
    physics_.dropOrphans();
}

void Runtime::paint(Painter& painter) const {
    stage_.paint(painter, {}, {0, 0, screen_.width, screen_.height});
}

Census Runtime::census() const {
    Census census{
        .tweens = tweens_.size(),
        .timers = timers_.size(),
        .listeners =
            frames_.size() + keys_.size() + systemEvents_.size() + touches_.listenerCount(),
        .bodies = physics_.bodies().size(),
    };
    // The stage counts itself, so `nodes` is at least one.
    count(stage_, census);
    return census;
}

void Runtime::count(const Node& node, Census& census) {
    ++census.nodes;
    if (node.touchListeners_) census.listeners += node.touchListeners_->size();
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) count(*child, census);
    }
}

}  // namespace engine
