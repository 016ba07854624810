#include "play/audio_toggles.hpp"

#include "play/press.hpp"

namespace play {

AudioToggles::AudioToggles(Scene& scene, Group& panel, TouchTracker& tracker, FixedSounds& effects,
                           const Places& places)
    : scene_(scene),
      panel_(panel),
      tracker_(tracker),
      effects_(effects),
      places_(places),
      soundOn_(scene.game.db.volume().sound),
      musicOn_(scene.game.db.volume().song),
      sound_(make(Kind::Sound, soundOn_, places.sound + Vec2{-100, -100})),
      music_(make(Kind::Music, musicOn_, places.music + Vec2{100, -100})) {
    sound_->setAlpha(0);
    music_->setAlpha(0);
    effects_.setEffectsVolume(soundOn_ ? 1 : 0);
}

AudioToggles::~AudioToggles() {
    // The next scene hears every channel as it plays it.
    engine::Audio& audio = scene_.runtime().audio();
    for (int channel = 1; channel <= engine::Audio::kChannels; ++channel) {
        audio.setVolume(channel, 1);
    }
}

void AudioToggles::listen() {
    listening_ = true;
    soundPress_ = pressToAct(tracker_, *sound_, [this] { flip(Kind::Sound); });
    musicPress_ = pressToAct(tracker_, *music_, [this] { flip(Kind::Music); });
}

void AudioToggles::stopListening() {
    listening_ = false;
    soundPress_.cancel();
    musicPress_.cancel();
}

Image& AudioToggles::make(Kind kind, bool on, Vec2 place) {
    const char* file = kind == Kind::Sound
                           ? (on ? "ambience/tasto_sound.png" : "ambience/tasto_sound_off.png")
                           : (on ? "ambience/tasto_music.png" : "ambience/tasto_music_off.png");
    return at(createImage(panel_, file, places_.size, places_.size), place.x, place.y);
}

void AudioToggles::flip(Kind kind) {
    bool& on = kind == Kind::Sound ? soundOn_ : musicOn_;
    on = !on;
    setVolume(kind, on);
    // A failed write leaves the switch turned all the same.
    static_cast<void>(kind == Kind::Sound ? scene_.game.db.setSound(on)
                                          : scene_.game.db.setSong(on));
    Ref<Image>& toggle = kind == Kind::Sound ? sound_ : music_;
    tween(*toggle).to({.scale = 1}, 100ms).then([this, kind, &toggle] {
        const bool nowOn = kind == Kind::Sound ? soundOn_ : musicOn_;
        toggle->remove();
        toggle = make(kind, nowOn, kind == Kind::Sound ? places_.sound : places_.music);
        if (listening_) listen();
    });
}

void AudioToggles::setVolume(Kind kind, bool on) {
    engine::Audio& audio = scene_.runtime().audio();
    const float volume = on ? 1 : 0;
    if (kind == Kind::Music) {
        audio.setVolume(engine::Audio::kMusicChannel, volume);
        return;
    }
    effects_.setEffectsVolume(volume);
    for (int channel = 1; channel <= engine::Audio::kChannels; ++channel) {
        if (FixedSounds::switched(channel)) audio.setVolume(channel, volume);
    }
}

}  // namespace play
