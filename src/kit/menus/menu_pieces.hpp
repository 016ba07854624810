#pragma once

#include <string>

#include "kit/base.hpp"

namespace kit {

/// The game's title at the top of a group as large as the screen.
class GameTitle : public Gruppo {
public:
    GameTitle(Group& parent, float width);

    Image& goal;
};

/// A round button that shows whether the music or the effects are on.
class AudioToggle : public Gruppo {
public:
    AudioToggle(Group& parent, bool on, const std::string& name);

    bool on() const { return sound_on_.alpha() > 0; }
    void show(bool on) { sound_on_.setAlpha(on ? 1 : 0); }

private:
    Image& sound_on_;
};

GameTitle& creaTitoloGioco(Group& parent, float width);
Gruppo& creaTastoPlay(Group& parent, const std::string& label);
/// `name` is "music" or "sound".
AudioToggle& creaTastoAudio(Group& parent, bool on, const std::string& name);
/// A banner that confirms a post on the social network.
Gruppo& creaConfFace(Group& parent, const std::string& message);

}  // namespace kit
