#include <tuple>

#include <fmt/core.h>

#include "kit/level/ball.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class EffectsSwitch : public KickingTest {
protected:
    // The time-with-points ball takes a finger within 15 of its centre.
    EffectsSwitch() { kickReach = 10; }

    /// Off, the music too, which the start-up would play until the scene stops it.
    void storeEffects(int stored) {
        sql(fmt::format("UPDATE vol_000 SET sound = {0}, song = {0}", stored));
    }
    /// So that no unlock screen stops a journey.
    void unlockAll() {
        sql("UPDATE ambientation_of_game_000 SET sbloccato = 1");
        sql("UPDATE balls_game_000 SET sbloccato = 1");
        sql("UPDATE strisce_album_000 SET sbloc = 1");
    }

    void enter(const std::string& scene) {
        session().enter(scene);
        session().wait(300ms);
        kickOff();
    }

    /// A kick of a normal ball that hits the goal line at once.
    void kickAndScore() {
        while (static_cast<kit::Ball&>(ball().node()).band_err) letGo();
        putBall({150, 150});
        session().wait(engine::kStep);
        kick({1000, -300});
        session().wait(engine::kStep);
        crossLine(body("sensor").node().y(), 500);
        session().wait(400ms);
        awaitBallOut();
    }

public:
    // The ways to the end of a game, for the table below.
    void missTheBalls() {
        for (int ball = 0; playing() && ball < 12; ++ball) miss();
    }
    void letTheBallsGo() {
        for (int ball = 0; playing() && ball < 12; ++ball) letGo();
    }
    /// Kicks every ball off the pitch until the clock is out and the last ball has left.
    void runOutTheClock() {
        for (int ball = 0; playing() && ball < 200; ++ball) {
            putBall({100, 150});
            session().wait(2s);
            if (playing()) miss();
        }
    }

protected:
    /// Off the screen, untouched.
    void letGo() {
        putBall({-kW / 8 - 40, 100});
        awaitBallOut();
    }
    /// The whistle, the count-up and what follows it.
    void awaitTheEnd() {
        ASSERT_FALSE(playing());
        session().wait(15s);
    }

    void pause() {
        // The time modes draw their own.
        const bool own = session().glance().image("ambience/tasto_pausa.png").has_value();
        session().tapImage(own ? "ambience/tasto_pausa.png" : "tasto_pausa.png");
        session().wait(400ms);
    }
    void resume() {
        session().tapImage("tasto_resume.png");
        session().wait(400ms);
    }
    void kickAway() {
        putBall({250, 150});
        session().wait(engine::kStep);
        kick({-1000, -300});
        session().wait(100ms);
    }
};

/// A scene played from its start to the end of its count-up, where it has one.
struct Journey {
    const char* scene;
    void (EffectsSwitch::*end)();
    /// As the live game stores it, or as the earlier scenes' switches do.
    int storedOn;
    std::vector<std::string> heard;
};

void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.scene;
}

const Journey kJourneys[] = {
    {"introduction", nullptr, 1, {"fischio.caf", "rimbalzo_terra.caf"}},
    {"level_arcade",
     &EffectsSwitch::missTheBalls,
     1,
     {"fischio.caf", "rimbalzo_terra.caf", "fischio_finale.caf"}},
    {"level_arcade_points",
     &EffectsSwitch::letTheBallsGo,
     100,
     {"rimbalzo_terra.caf", "fischio.caf", "fischio_finale.caf", "beep.caf", "explosion.caf",
      "effetto_crash.caf"}},
    {"level_arcade - Copia",
     &EffectsSwitch::letTheBallsGo,
     1,
     {"fischio.caf", "rimbalzo_terra.caf", "fischio_finale.caf", "explosion.caf"}},
    {"level_time",
     &EffectsSwitch::runOutTheClock,
     100,
     {"rimbalzo_terra.caf", "fischio.caf", "fischio_finale.caf", "beep.caf", "explosion.caf",
      "effetto_crash.caf"}},
    {"level_time_points",
     &EffectsSwitch::runOutTheClock,
     1,
     {"rimbalzo_terra.caf", "fischio.caf", "fischio_finale.caf", "beep.caf", "explosion.caf",
      "effetto_crash.caf"}},
};

class EveryEffect : public EffectsSwitch, public WithParamInterface<std::tuple<Journey, bool>> {};

TEST_P(EveryEffect, FollowsTheStoredSwitchFromTheBuildOn) {
    const auto& [journey, on] = GetParam();
    storeEffects(on ? journey.storedOn : 0);
    unlockAll();
    enter(journey.scene);
    kickAndScore();
    if (journey.end) {
        (this->*journey.end)();
        awaitTheEnd();
    }
    if (on) {
        EXPECT_THAT(look().sounds, IsSupersetOf(journey.heard));
    } else {
        EXPECT_THAT(look().sounds, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryEffect, Combine(ValuesIn(kJourneys), Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).scene;
                             std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                             return name + (std::get<1>(info.param) ? "_on" : "_off");
                         });

TEST_F(EffectsSwitch, ThePauseTogglesSwitchThemAtOnce) {
    storeEffects(0);
    enter("level_arcade_points");
    pause();
    session().tapImage("ambience/tasto_sound_off.png");
    session().wait(300ms);
    resume();
    kickAway();
    EXPECT_THAT(look(), Played("rimbalzo_terra.caf"));

    pause();
    look();
    session().tapImage("ambience/tasto_sound.png");
    session().wait(300ms);
    resume();
    awaitBallOut();
    kickAway();
    EXPECT_THAT(look().sounds, IsEmpty());
}

// Turned off and on again, the music switch of two arcades comes back larger than it was built;
// the sound switch keeps its size whatever it shows.
TEST_F(EffectsSwitch, AMusicSwitchTurnedBackOnTakesItsScenesSize) {
    const struct {
        const char* scene;
        float built;
        float backOn;
    } scenes[] = {
        {"level_arcade ultima  copia", 50, 60}, {"level_arcade - Copia", 50, 60},
        {"level_arcade_points", 40, 40},        {"level_time", 40, 40},
        {"level_time_points", 40, 40},
    };
    storeEffects(1);
    for (const auto& [scene, built, backOn] : scenes) {
        SCOPED_TRACE(scene);
        enter(scene);
        session().wait(500ms);
        pause();
        const auto size = [this](const char* file) { return look().image(file)->box.width(); };
        EXPECT_FLOAT_EQ(size("ambience/tasto_music.png"), built);
        for (const char* file : {"ambience/tasto_music.png", "ambience/tasto_music_off.png",
                                 "ambience/tasto_sound.png", "ambience/tasto_sound_off.png"}) {
            session().tapImage(file);
            session().wait(300ms);
        }
        EXPECT_FLOAT_EQ(size("ambience/tasto_music.png"), backOn);
        EXPECT_FLOAT_EQ(size("ambience/tasto_sound.png"), built);
    }
}

}  // namespace
}  // namespace scenes
