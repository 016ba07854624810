/*
 * Runs two on/off switches whose pictures are replaced, not redrawn, when their state changes. A
 * tap goes through answer to flip, which turns the flag, applies it to the audio, stores it and
 * animates the old picture; when that ends, a new picture takes its place and listens again if
 * listening_ still holds. Taps do nothing until listen is called.
 */
#include "play/audio_toggles.hpp"

#include "play/press.hpp"

namespace play {

// The pictures are chosen from soundOn_ and musicOn_, so those two must stay declared before
// sound_ and music_. Both pictures start transparent and 100 units off their places on each axis;
// a replacement made by flip stands at its exact place.
AudioToggles::AudioToggles(Scene& scene, Group& panel, TouchTracker& tracker, FixedSounds& effects,
                           const Places& places, Acts acts)
    : scene_(scene),
      panel_(panel),
      tracker_(tracker),
      effects_(effects),
      places_(places),
      acts_(acts),
      soundOn_(effects.effectsOn()),
      musicOn_(scene.game.db.volume().song),
      sound_(make(Kind::Sound, soundOn_, places.sound + Vec2{-100, -100}, places.size)),
      music_(make(Kind::Music, musicOn_, places.music + Vec2{100, -100}, places.size)) {
    sound_->setAlpha(0);
    music_->setAlpha(0);
}

AudioToggles::~AudioToggles() {
    // The next scene hears its music as it plays it.
    scene_.runtime().audio().setVolume(engine::Audio::kMusicChannel, 1);
}

void AudioToggles::listen() {
    // A handle let go leaves its listener on, and a switch must not answer twice.
    stopListening();
    listening_ = true;
    soundPress_ = answer(*sound_, Kind::Sound);
    musicPress_ = answer(*music_, Kind::Music);
}

void AudioToggles::stopListening() {
    // Cleared so that a swap still under way does not make its new picture listen.
    listening_ = false;
    soundPress_.cancel();
    musicPress_.cancel();
}

Image& AudioToggles::make(Kind kind, bool on, Vec2 place, float size) {
    const char* file = kind == Kind::Sound
                           ? (on ? "ambience/tasto_sound.png" : "ambience/tasto_sound_off.png")
                           : (on ? "ambience/tasto_music.png" : "ambience/tasto_music_off.png");
    return at(createImage(panel_, file, size, size), place.x, place.y);
}

Subscription AudioToggles::answer(Image& toggle, Kind kind) {
    if (acts_ == Acts::OnRelease) return pressToAct(tracker_, toggle, [this, kind] { flip(kind); });
    return toggle.onTouch([this, kind](const Touch& touch) {
        if (touch.began()) flip(kind);
    });
}

void AudioToggles::flip(Kind kind) {
    Subscription& press = kind == Kind::Sound ? soundPress_ : musicPress_;
    // Until it has been swapped, the switch answers no other tap.
    press.cancel();
    bool& on = kind == Kind::Sound ? soundOn_ : musicOn_;
    on = !on;
    apply(kind, on);
    // A failed write leaves the switch turned all the same.
    static_cast<void>(kind == Kind::Sound ? scene_.game.db.setSound(on)
                                          : scene_.game.db.setSong(on));
    Ref<Image>& toggle = kind == Kind::Sound ? sound_ : music_;
    Tween back = acts_ == Acts::OnPress ? pulse(*toggle) : tween(*toggle).to({.scale = 1}, 100ms);
    // toggle and press refer to the members themselves, so the new picture and its listener
    // replace the old ones there.
    back.then([this, kind, &toggle, &press] {
        const bool nowOn = kind == Kind::Sound ? soundOn_ : musicOn_;
        toggle->remove();
        const bool larger = kind == Kind::Music && nowOn && places_.musicBackOn;
        toggle = make(kind, nowOn, kind == Kind::Sound ? places_.sound : places_.music,
                      larger ? *places_.musicBackOn : places_.size);
        if (listening_) press = answer(*toggle, kind);
    });
}

void AudioToggles::apply(Kind kind, bool on) {
    if (kind == Kind::Sound) {
        effects_.switchEffects(on);
        return;
    }
    // Music is muted by volume alone: the channel is neither stopped nor restarted here.
    scene_.runtime().audio().setVolume(engine::Audio::kMusicChannel, on ? 1 : 0);
}

}  // namespace play
