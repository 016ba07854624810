#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio.hpp"
#include "engine/group.hpp"
#include "engine/physics.hpp"
#include "engine/random.hpp"
#include "engine/scene_manager.hpp"
#include "engine/services/services.hpp"
#include "engine/text_layout.hpp"
#include "engine/touch_router.hpp"
#include "engine/tween.hpp"

namespace engine {

/// How much is alive; none of it may grow as scenes come and go.
struct Census {
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    std::size_t timers = 0;
    std::size_t listeners = 0;
    std::size_t bodies = 0;

    friend bool operator==(const Census&, const Census&) = default;
};

/// One running game's engine. The platform feeds it steps and events, one at a time, and asks it
/// to paint; given the same seed and input it does the same.
class Runtime {
public:
    Runtime(const Services& services, Size screen, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The content area, in content units.
    Size screen() const { return screen_; }
    /// The game's clock: time since the run began, in whole steps.
    Millis now() const { return kStep * steps_; }

    /// The root of the display tree, with the scenes as its lowest layer. It lasts for the whole
    /// run, and so does whatever it owns.
    Group& stage() { return stage_; }
    SceneManager& scenes() { return scenes_; }
    TouchRouter& touches() { return touches_; }
    Tweens& tweens() { return tweens_; }
    Physics& physics() { return physics_; }
    Audio& audio() { return audio_; }
    Typesetter& typesetter() { return typesetter_; }
    /// For whatever changes the outcome of a game.
    Random& random() { return random_; }
    /// For particles and the like, so that they never disturb `random()`.
    Random& decorRandom() { return decorRandom_; }

    const Device& device() const { return services_.device; }
    Media& media() const { return services_.media; }
    Http& http() const { return services_.http; }
    Native& native() const { return services_.native; }
    GameNetwork& gameNetwork() const { return services_.gameNetwork; }
    SocialNetwork& socialNetwork() const { return services_.socialNetwork; }

    // For the platform, never from inside a callback.

    /// One step of kStep: timers, tweens, sounds, physics, then the frame listeners.
    void step();
    void dispatch(const Touch& touch);
    void dispatch(const KeyEvent& key);
    void dispatch(SystemEvent event);
    /// Changes scene if that was asked for and frees what was removed. Every step and event ends
    /// with it.
    void settle();
    void paint(Painter& painter) const;
    Census census() const;
    /// Frees every node and ends all that the stage owns. Nothing may run afterwards.
    void shutDown();

private:
    friend class Owner;
    friend class Node;

    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
    void freeDiscarded();
    static void count(const Node& node, Census& census);

    Services services_;
    Size screen_;
    std::int64_t steps_ = 0;
    Random random_;
    Random decorRandom_;
    Typesetter typesetter_;
    Audio audio_;
    Timers timers_;
    Tweens tweens_;
    Physics physics_;
    TouchRouter touches_;
    Signal<Frame> frames_;
    Signal<KeyEvent> keys_;
    Signal<SystemEvent> systemEvents_;
    std::vector<std::unique_ptr<Node>> discarded_;
    Group stage_;
    SceneManager scenes_;
};

}  // namespace engine
