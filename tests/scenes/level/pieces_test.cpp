/*
 * Checks where level texts and markers stand and whether pieces built by hand find their pictures.
 * The score test plays for real, while the others enter a bare scene first and add the pieces to
 * it. Positions are read from look() again after each change, since a look shows one moment only.
 */
#include "kit/level/marker_row.hpp"
#include "kit/level/presentation_balls.hpp"
#include "kit/level/score_group.hpp"
#include "tests/scenes/level/level_test.hpp"

namespace scenes {
namespace {

using namespace kit;

TEST_F(Level, TheScoreKeepsItsLeftEdgeAsItGrows) {
    play("lim = 5");
    const float left = look().text("Points: 0").value().box.left;
    score();
    EXPECT_NEAR(look().text("Points: 141").value().box.left, left, 0.01);
    EXPECT_NEAR(look().text("Best Shot: 141").value().box.left, left, 0.01);
}

TEST_F(Level, AMarkerRowFillsAndEmptiesWithoutMoving) {
    session().enter("brasilia", {.id = kId});
    auto& scene = session().scene<Scene>();
    MarkerRow& row = at(creaGruppoMaxPalloni(scene, 3, 3, "ball_sound.mp3", scene), 200, 100);
    // The count goes up and then down, so a row that can only fill would fail at the second 2.
    for (const int count : {1, 2, 3, 2, 1}) {
        row.setError(count);
        session().wait(217ms);
        std::vector<float> filled;
        for (const auto& image : look().images) {
            if (image.name == "ball_3.png") filled.push_back(std::round(image.box.centre().x));
        }
        std::vector<float> expected{165, 200, 235};
        // Keeps the leftmost places: the row is centred on 200 with 35 between balls, so a count
        // of 2 leaves 165 and 200.
        expected.resize(count);
        EXPECT_EQ(filled, expected);
    }
}

TEST_F(Level, ThePiecesThatNoScreenUsesHaveTheirPictures) {
    session().enter("brasilia", {.id = kId});
    auto& scene = session().scene<Scene>();
    creaPallinaPres(scene, 60, 60, 2, 3, {kScoreGold, kWhite, rgb(0, 90, 200)});
    creaPallinaPres2(scene, 450, 110, 2, 3, storedBallColors(game().db));
    creaPallina2(scene, 150, 60, 1);
    creaOmbra(scene, 210, 60);
    creaOmbra2(scene, 150, 60);
    creaOmbraTerreno(scene, 60);
    creaOmbraTerreno2(scene, 150, 80);
    creaTarget(scene, 260, 60);
    at(creaGruppoPunti(scene, 10, 1, 99), 80, 190).setGoals(2);
    at(creaGruppoTotalGoals(scene, 30, 120), 284, 290);
    EXPECT_THAT(look(), AllOf(ShowsText("Goals: 2"), ShowsText("Record: 99"), ShowsText("30")));
    EXPECT_NEAR(look().image("barra_piena.png").value().box.centre().x, 284 - 252, 0.01);
}

}  // namespace
}  // namespace scenes
