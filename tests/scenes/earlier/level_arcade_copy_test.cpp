/*
 * Plays a whole game of the arcade copy, works its pause panel and switches, and checks which
 * goals shake the net. Each test goes through enterAndKickOff, and pause() needs a game in play,
 * since it taps the pause button. The switches are checked both on the screen and in the database.
 */
#include "scenes/earlier/arcade/arcade_lives.hpp"
#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

class LevelArcadeCopy : public KickingTest {
protected:
    void enterAndKickOff() {
        // The scene's name has two spaces before its last word.
        session().enter("level_arcade ultima  copia");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(soon(ShowsText(HasSubstr("ready to START"))));
        kickOff();
        session().wait(300ms);
    }

    void pause() {
        session().tapImage("tasto_pausa.png");
        ASSERT_TRUE(soon(ShowsImage("tasto_resume.png")));
        session().wait(300ms);
    }
};

TEST_F(LevelArcadeCopy, PlaysInTheAmbienceToItsEndAndKeepsTheGame) {
    enterAndKickOff();
    EXPECT_THAT(look(), AllOf(ShowsImage("ambience/campo_1.png"), ShowsText("Points: 12000")));
    // Twelve balls are a ceiling against a game that never ends. As each ball is missed, the
    // points stay at the 12000 shown after the kick-off.
    for (int ball = 0; playing() && ball < 12; ++ball) miss();
    ASSERT_TRUE(soon(ShowsText("Arcade Level")));
    const auto rows = game().db.arcadeHistory();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].points, 12000);
    EXPECT_EQ(rows[0].goals, 3000);
}

TEST_F(LevelArcadeCopy, TheSwitchesStoreOneOrZeroAndTakeAnyOtherNumberAsOn) {
    // 100 is neither one nor zero yet counts as on, so the first tap must turn the sound off.
    sql("UPDATE vol_000 SET sound = 100, song = 0 WHERE id = 1");
    enterAndKickOff();
    pause();
    EXPECT_THAT(look(), AllOf(ShowsImage("ambience/tasto_sound.png"),
                              ShowsImage("ambience/tasto_music_off.png")));
    session().tapImage("ambience/tasto_sound.png");
    session().wait(300ms);
    EXPECT_FALSE(game().db.volume().sound);
    EXPECT_THAT(look(), ShowsImage("ambience/tasto_sound_off.png"));
    session().tapImage("ambience/tasto_music_off.png");
    session().wait(300ms);
    EXPECT_TRUE(game().db.volume().song);
    session().tapImage("ambience/tasto_sound_off.png");
    session().wait(300ms);
    EXPECT_TRUE(game().db.volume().sound);

    session().tapImage("tasto_menu.png");
    ASSERT_TRUE(soon(InScene("menu")));
}

TEST_F(LevelArcadeCopy, AClosedUnlockScreenBringsTheSwitchesBackWithThePanel) {
    sql("UPDATE vol_000 SET sound = 100, song = 100 WHERE id = 1");
    enterAndKickOff();
    auto& arcade = session().scene<ArcadeLivesGame>();
    // Called directly, without earning an unlock: with false the game pauses without its switches,
    // and fineSbloc then brings them in.
    arcade.pausaGame(false);
    session().wait(400ms);
    EXPECT_THAT(look(), Not(ShowsImage("ambience/tasto_sound.png")));
    arcade.fineSbloc();
    session().wait(400ms);
    EXPECT_THAT(look(), AllOf(ShowsImage("ambience/tasto_sound.png"),
                              ShowsImage("ambience/tasto_music.png")));
    session().tapImage("ambience/tasto_sound.png");
    session().wait(300ms);
    EXPECT_FALSE(game().db.volume().sound);
}

TEST_F(LevelArcadeCopy, OnlyAGoalOfAnimOneShakesItsNet) {
    // The case that plays the sound comes first, so a sound left over from it would show up in the
    // two silent ones.
    for (const auto& [anim, shakes] : {std::pair{1, true}, {2, false}, {0, false}}) {
        SCOPED_TRACE(anim);
        sql("UPDATE ambientation_in_use_000 SET anim = " + std::to_string(anim));
        enterAndKickOff();
        look();
        crossLine(body("prerete").node().y(), 300);
        session().wait(50ms);
        const auto seen = look();
        EXPECT_EQ(Matches(Played("rete.caf"))(seen), shakes);
        EXPECT_EQ(Matches(ShowsImage("ambience/porta_1_1.png"))(seen), shakes);
        EXPECT_EQ(Matches(ShowsImage("ambience/meta_porta_1_1.png"))(seen), shakes);
    }
}

TEST_F(LevelArcadeCopy, ItsReplayLeadsToTheFirstArcade) {
    enterAndKickOff();
    pause();
    session().tapImage("tasto_retry.png");
    ASSERT_TRUE(soon(InScene("level_arcade_retry")));
    session().tap({kW - 22, 22});
    ASSERT_TRUE(soon(InScene("level_arcade")));
}

}  // namespace
}  // namespace scenes
