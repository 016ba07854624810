#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "monkey/arena.hpp"
#include "monkey/hands.hpp"

namespace monkey {

struct Options {
    /// Should be empty.
    std::filesystem::path dataDir;
    /// Chooses the device and the language as well as all that the monkey does.
    std::uint64_t seed = 1;
    /// With a server to log in to, and a rival there.
    bool online = true;
    /// Gets a line for each action.
    std::ostream* trace = nullptr;
};

/// Plays the game at random, in bouts. After each it looks for a dead end.
class Monkey {
public:
    explicit Monkey(const Options& options);

    /// Until it has played this long in all. Throws DeadEnd, or whatever the game throws.
    void roam(engine::Millis gameTime);
    Arena& arena() { return arena_; }

private:
    playtest::Session& session() { return arena_.session(); }
    void note(const std::string& action);
    void pass(int steps);

    void bout();
    void rest();
    void leaveMap();
    void leaveMenu();
    void changeWorld();
    void growCareer();
    void dropIntoLevel();

    // monkey_actions.cpp
    void act();
    void answerDialog();
    void stroke(const Stroke& stroke);
    engine::Vec2 anywhere();
    engine::Vec2 onControl();
    void tapControl();
    void tapTwoControls();
    void holdControl();
    void tapAnywhere();
    void flick();
    void pinch();
    void kick(engine::Vec2 ball);
    void pressBack();
    void pressMenu();
    void suspend();
    void raiseAlert();

    Dice dice_;
    std::ostream* trace_;
    Arena arena_;
    Hands hands_;
};

}  // namespace monkey
