/*
 * Plays three scenes in two window sizes to their end panel and checks that the pieces drawn there
 * keep clear of each other. The test scores twice, lets the remaining balls go until the game ends
 * and waits for the panel. The checks then read one look at the screen, so the boxes compared
 * belong to the same moment.
 */
#include <regex>

#include "tests/support/kicking_test.hpp"

namespace scenes {
namespace {

using namespace support;
using namespace testing;

struct Panel {
    const char* scene;
    const char* device;
    engine::Size size;
};

// Names the case in the test output, as in "level_time on iPad".
void PrintTo(const Panel& panel, std::ostream* out) {
    *out << panel.scene << " on " << panel.device;
}

/// The end panels that count goals up onto two finish-line bars, after a game of two goals.
class EndPanels : public KickingTest, public WithParamInterface<Panel> {
protected:
    EndPanels() {
        kickReach = 10;
        options.device = GetParam().device;
        options.size = GetParam().size;
    }

    // Scores without a kick: the ball starts 20 left of the sensor, at its height, and moves right
    // through it.
    void goal() {
        const engine::Body& sensor = body("sensor");
        putBall({sensor.node().x() - 20, sensor.node().y()}, {405, 0});
        session().wait(400ms);
        awaitBallOut();
    }

    void playToTheEnd() {
        const std::string scene = GetParam().scene;
        session().enter(scene);
        session().wait(300ms);
        if (scene == "level_time") session().tap({100, 250});
        session().wait(300ms);
        for (int goals = 0; goals < 2; ++goals) goal();
        // Every ball let go, until the clock or the errors end the game.
        for (int ball = 0; playing() && ball < 300; ++ball) {
            // At x = -100 the ball is off the screen, so it leaves untouched. At one second a
            // ball, the cap of 300 stops the loop after five minutes of waits if the game does not
            // end.
            putBall({-100, 100});
            session().wait(1s);
        }
        ASSERT_TRUE(soon(ShowsImage("ambience/record_ok.png"), 20s));
        session().wait(1s);
    }

    // Boxes shrink by one on each side, so pieces that merely touch do not count as overlapping. A
    // file that is not on screen gives an empty list, on which at(0) throws and fails the test.
    std::vector<engine::Box> boxesOf(const playtest::Look& seen, const std::string& file) {
        std::vector<engine::Box> boxes;
        for (const auto& image : seen.images) {
            if (image.name == file) boxes.push_back(image.box.grown(-1));
        }
        return boxes;
    }
};

// Each piece of the panel keeps clear of the others beside it, on either screen.
TEST_P(EndPanels, KeepTheirPiecesApart) {
    playToTheEnd();
    const playtest::Look seen = look();
    const std::vector<engine::Box> frames = boxesOf(seen, "ambience/border_linea_arrivo.png");
    ASSERT_EQ(frames.size(), 2);
    for (const char* label : {"ambience/game_goals_text.png", "ambience/arcade_goals_text.png"}) {
        for (const engine::Box& frame : frames) {
            EXPECT_FALSE(boxesOf(seen, label).at(0).overlaps(frame)) << label;
        }
    }
    const engine::Box band = boxesOf(seen, "ambience/fine_ground.png").at(0);
    for (const char* button : {"tasto_menu.png", "tasto_retry.png"}) {
        for (const auto& image : seen.images) {
            // The ending matches the button with or without a folder before its name.
            if (!image.name.ends_with(button)) continue;
            EXPECT_FALSE(image.box.overlaps(band)) << button;
            EXPECT_LE(image.box.right, seen.screen.width);
        }
    }
    const std::vector<engine::Box> arrows = boxesOf(seen, "ambience/freccia_pos.png");
    ASSERT_EQ(arrows.size(), 2);
    for (const auto& image : seen.images) {
        // Must match the whole name: ambience/7_1.png is taken, ambience/7.png and
        // ambience/17_1.png are not.
        static const std::regex smallDigit("ambience/[0-9]_1\\.png");
        if (!std::regex_match(image.name, smallDigit)) continue;
        for (const engine::Box& arrow : arrows) {
            EXPECT_FALSE(image.box.grown(-1).overlaps(arrow)) << "a bar's number under its arrow";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EndPanels,
                         Values(Panel{"level_time", "Linux", {1136, 640}},
                                Panel{"level_time", "iPad", {1024, 768}},
                                Panel{"level_time_points", "Linux", {1136, 640}},
                                Panel{"level_time_points", "iPad", {1024, 768}},
                                Panel{"level_arcade_points", "Linux", {1136, 640}},
                                Panel{"level_arcade_points", "iPad", {1024, 768}}));

}  // namespace
}  // namespace scenes
