/*
 * Builds the arcade's balls, net, number pictures, backdrop and finish line on an engine without
 * real pictures, and pins down their geometry and starting state. Sizes and places are compared
 * with literal numbers, so a change of layout has to be repeated here. The pieces go into the
 * shared scene group, and the stored album balls and colours come from a database that is opened
 * when a test first asks for it. Time is run on only where physics or a flash is examined.
 */
#include <limits>

#include "tests/kit/arcade_stage.hpp"

namespace kit {
namespace {

using ArcadePieces = ArcadeStage;

TEST_F(ArcadePieces, EveryKindOfBallPlaysLikeTheKitBall) {
    const data::Database& db = database();
    const BallKind kinds[] = {SkinBall{5}, ErrorBall{}, ballKindOf(db, 104),
                              AlbumBallKind{2, 3, {kWhite, kBlack, kScoreGold}}};
    // The four kinds cover a skin, the error ball, an album ball read from the database and one
    // put together by hand. Whichever it is, the body's name, type and height must agree and the
    // flags must start clear, so that code handling a ball need not know its kind.
    for (const BallKind& kind : kinds) {
        Ball& ball = creaPallina(scene, 100, 50, kind);
        EXPECT_EQ(ball.body.myName(), "ball");
        EXPECT_EQ(ball.body.type(), BodyType::Dynamic);
        EXPECT_EQ(ball.position(), (Vec2{100, 50}));
        EXPECT_FLOAT_EQ(ball.height(), 30);
        EXPECT_FALSE(ball.bandSparato || ball.sensor_band || ball.bandRete || ball.band_col);
        EXPECT_EQ(ball.countTraversa, 0);
        EXPECT_EQ(ball.back2.alpha(), 0);
    }
}

TEST_F(ArcadePieces, AnAmbienceBallIsASkinOrAnAlbumBallInTheStoredColours) {
    data::Database& db = database();
    ASSERT_TRUE(db.setMaskColors({{{25, 26, 27}, {100, 101, 102}, {255, 254, 253}}}));
    EXPECT_TRUE(std::holds_alternative<SkinBall>(ballKindOf(db, 3)));
    EXPECT_EQ(std::get<SkinBall>(ballKindOf(db, 90)).number, 90);

    const auto album = std::get<AlbumBallKind>(ballKindOf(db, 104));
    const data::AlbumBall stored = db.albumBall(104).value();
    EXPECT_EQ(album.mask1, stored.mask1);
    EXPECT_EQ(album.mask2, stored.mask2);
    EXPECT_EQ(album.colors[1], rgb(100, 101, 102));

    // 150 has no usable album entry, and the lookup still answers with an album ball, its masks 0,
    // rather than failing.
    const auto unknown = std::get<AlbumBallKind>(ballKindOf(db, 150));
    EXPECT_EQ(unknown.mask1, 0);
    EXPECT_EQ(unknown.mask2, 0);
}

TEST_F(ArcadePieces, ABallThatGoesInStaysInTheGoal) {
    creaRete(scene);
    const Size screen = runtime.screen();
    // On a screen 568 wide the ball starts at about 488, some 80 short of the right edge, and
    // moves towards it.
    Ball& ball = creaPallina(scene, screen.width * 0.86F, screen.height * 0.65F, SkinBall{1});
    ball.body.setVelocity({1500, 0});
    runtime.physics().start();
    run(300ms);
    EXPECT_LT(ball.x(), screen.width) << "it went through the net";
    EXPECT_LT(ball.body.velocity().x, 1500);
}

TEST_F(ArcadePieces, ANumberIsAsWideAsItsDigits) {
    // Small digits are 16 by 21 and large ones 23 by 30. Seconds are padded to two digits, so 5 is
    // 46 wide, while minutes are not. The smallest long long has no positive counterpart in its
    // type, so it checks that its 19 digits are drawn without overflow; its sign takes no width.
    const struct {
        NumberImage& number;
        float width;
        float height;
    } numbers[] = {
        {createPuntiImage2(scene, 1001, 1, false), 4 * 16, 21},
        {createPuntiImage2(scene, 7, 2, false), 23, 30},
        {createTimeSecImage(scene, 5, 2, false), 2 * 23, 30},
        {createTimeMinImage(scene, 2, 2, false), 23, 30},
        {createPuntiImage2(scene, std::numeric_limits<long long>::min(), 1, false), 19 * 16, 21},
    };
    for (const auto& [number, width, height] : numbers) {
        EXPECT_FLOAT_EQ(number.width(), width);
        EXPECT_FLOAT_EQ(number.height(), height);
    }
    const NumberImage& plain = createPuntiImage2(scene, 240, 2, false);
    const NumberImage& emphasised = createPuntiImage2(scene, 240, 2, true);
    EXPECT_EQ(emphasised.children().size(), 2 * plain.children().size()) << "it has a shadow";
    EXPECT_NEAR(emphasised.width(), plain.width(), 2);
}

TEST_F(ArcadePieces, SecondsHaveASignTwoDigitsAndAnS) {
    // The values cover a negative, a zero and both one and two digits. The places of the four
    // pieces must not depend on them, so that a changing value does not make the picture jump.
    for (const int value : {-5, 10, 0, 99}) {
        const SecondsImage& seconds = createSecPiuMenoImage(scene, value, 2);
        EXPECT_THAT(seconds.localBox(), IsBox(0, 0, 82, 30)) << value;
        std::vector<float> lefts;
        for (const auto& piece : seconds.children()) lefts.push_back(piece->box().left);
        EXPECT_THAT(lefts, ElementsAre(0, 18, 41, 59));
    }
}

TEST_F(ArcadePieces, ThePauseBackdropCoversTheScreenClear) {
    const Rect& backdrop = creaImmagineTrasparente2(scene);
    EXPECT_EQ(backdrop.alpha(), 0);
    EXPECT_THAT(backdrop.box(), IsBox(0, 0, 568, 320));
}

class FinishLine : public ArcadeStage {
protected:
    // Members are initialised in the order of declaration, so W has to stay above the two that use
    // it. With W at 568 the line runs from 47.33 to 520.67, a twelfth of the screen free at either
    // end.
    const float W = runtime.screen().width;
    const float lineStart = W / 12;
    const float lineLength = 5 * W / 6;
};

TEST_F(FinishLine, TheArrowMarksTheTotalAgainstItsTarget) {
    // 250 of 1000 puts the arrow at 47.33 + 473.33 * 0.25 = 165.67. A target of 0 counts as no
    // progress, so nothing is divided by it.
    const struct {
        std::int64_t current;
        std::int64_t target;
        float along;
    } cases[] = {{0, 1000, 0}, {250, 1000, 0.25F}, {1000, 1000, 1}, {5, 0, 0}};
    for (const auto& [current, target, along] : cases) {
        SCOPED_TRACE(current);
        const FinishLineBar& bar = creaGruppoAnimGoals(scene, current, target);
        EXPECT_NEAR(bar.freccia.x(), lineStart + lineLength * along, 0.01);
        EXPECT_NEAR(bar.currentGT->x(), bar.freccia.x(), 0.01);
        EXPECT_GT(bar.currentGT->box().top, bar.freccia.box().bottom);
        EXPECT_GT(bar.currentGT->y(), bar.inizioGT.y()) << "it lies under the arrow";
    }
    const FinishLineBar& full = creaGruppoAnimGoals(scene, 10000, 10000);
    EXPECT_NEAR(full.box().width(), W, 0.01);
    EXPECT_NEAR(full.box().height(), W / 8, 0.01);
}

TEST_F(FinishLine, AnEndsNumberStepsAsideWhileTheArrowStandsOverIt) {
    // 3 of 1000 moves the arrow by only 1.42, so it still covers the start number, which has to
    // make room on the left. The number at the far end is not affected.
    const FinishLineBar& start = creaGruppoAnimGoals(scene, 3, 1000);
    EXPECT_LT(start.inizioGT.box().right, start.freccia.box().left);
    EXPECT_NEAR(start.fineGT->x(), lineStart + lineLength, 0.01);
    const FinishLineBar& end = creaGruppoAnimGoals(scene, 10000, 10000);
    EXPECT_LT(end.fineGT->box().right, end.freccia.box().left);
    EXPECT_NEAR(end.inizioGT.x(), lineStart, 0.01);
    // At 0 the start number has been pushed aside; moving the arrow to a quarter of the line must
    // restore it at once, without any time passing.
    FinishLineBar& moving = creaGruppoAnimGoals(scene, 0, 1000);
    moving.setCurrent(250);
    EXPECT_NEAR(moving.inizioGT.x(), lineStart, 0.01)
        << "back under the line once the arrow has gone";
}

TEST_F(FinishLine, ARaisedTargetRescalesTheArrowAndFlashes) {
    FinishLineBar& bar = creaGruppoAnimGoals(scene, 1000, 1000);
    bar.setCurrent(1001);
    EXPECT_NEAR(bar.freccia.x(), lineStart + lineLength, 0.01) << "never beyond the end";
    bar.raiseTarget(10000);
    // The total is kept as 1001 although the arrow was held at the end, so the new share is 1001 /
    // 10000.
    EXPECT_NEAR(bar.freccia.x(), lineStart + lineLength * 0.1001F, 0.01);
    // The five digits of 10000 replace the four of the old target.
    EXPECT_EQ(bar.fineGT->children().size(), 5);
    run(200ms);
    EXPECT_NEAR(bar.background2.alpha(), 1, 0.01);
    run(600ms);
    EXPECT_NEAR(bar.background2.alpha(), 0, 0.01);
}

TEST_F(FinishLine, AMarkerIsTheSameForEveryIndex) {
    for (int index : {1, 2, 7}) {
        const FinishMarker& marker = creaLineaFine(scene, index, 3);
        EXPECT_THAT(marker.localBox(), IsBox(0, -2, 82, 18));
    }
}

}  // namespace
}  // namespace kit
