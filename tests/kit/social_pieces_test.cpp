/*
 * Checks the look of several social pieces by measuring what they draw: how far each popup dims
 * the screen, how a podium card places and narrows its points, and how a countdown lines up its
 * numbers and labels. Texts are picked out of a group's direct children, by position or by the
 * words they show, and compared as boxes on the screen.
 */
#include "kit/free_rewards.hpp"
#include "kit/map/market_popup.hpp"
#include "kit/social/challenge_popup.hpp"
#include "kit/social/photo_card.hpp"
#include "kit/social/week_countdown.hpp"
#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

class SocialPiecesTest : public EmptyScene {
protected:
    /// The words that a group holds itself, in drawing order.
    static std::vector<const TextObject*> wordsOf(const Group& group) {
        std::vector<const TextObject*> words;
        for (const auto& child : group.children()) {
            if (const auto* text = dynamic_cast<const TextObject*>(child.get())) {
                words.push_back(text);
            }
        }
        return words;
    }

    static const TextObject& word(const Group& group, std::string_view said) {
        for (const TextObject* text : wordsOf(group)) {
            if (text->text.string() == said) return *text;
        }
        throw std::out_of_range(std::string(said));
    }

    /// The size that a line of one layer was written at.
    static float sizeOf(const TextObject& text) {
        // Divides the drawn height by the height of a line at size 1, so any scaling of the text
        // shows up in the result.
        return text.text.screenBox().height() / engine::kLineHeight;
    }
};

TEST_F(SocialPiecesTest, EachPopupDimsTheScreenByItsOwnAmount) {
    // Fills the screen with white, so a dim of d should leave a pixel at 255 * (1 - d): 45 for 210
    // / 255, 25.5 for 0.9 and 51 for 0.8.
    at(scene.add<Rect>(scene._W, scene._H), scene._W / 2, scene._H / 2);
    const data::TestiVari texts = game().db.get_testi_vari(scene.language);
    FreeRewards rewards(scene);
    const std::pair<Scene::PopupBuilder, float> cases[] = {
        {[&]() -> PopUp& { return creaSemplicePopup(scene, "Hi", "?"); }, 210.0F / 255},
        {[&]() -> PopUp& { return creaPopupSfidaAmico(scene, {.id = "9", .name = "Bo"}, texts); },
         0.9F},
        {[&]() -> PopUp& { return creaMarketSoldiPopup(scene, rewards, texts); }, 0.8F},
    };
    for (const auto& [build, dim] : cases) {
        scene.openPopup(build);
        wait(600ms);
        // A corner of the screen, clear of every panel, over white.
        EXPECT_NEAR(session().screen().at(4, 4).r, 255 * (1 - dim), 1) << dim;
        // Takes the popup away before the next one opens, so each dim is measured alone.
        scene.popups().back()->remove();
        scene.controlloPopup();
    }
}

TEST_F(SocialPiecesTest, APodiumCardPutsItsPointsOverItsPlaceAndWidePointsStayNarrowed) {
    PodiumCard& card = at(creaProfiliPodio(scene, game(), {.id = "9", .punti = 12}, 3), 100, 100);
    const Box frame = card.screenBox();
    // The lower edge of the profile picture is the line from which both texts are measured.
    const float foot = session().glance().image("profile.png").value().box.bottom;
    // These references are used again after aggiorna, which rewrites the card's own texts instead
    // of adding new ones.
    const TextObject& points = *wordsOf(card).at(0);
    const TextObject& place = word(card, "#3");
    ASSERT_EQ(points.text.string(), "12 pt");

    EXPECT_NEAR(sizeOf(points), 16, 0.01);
    EXPECT_NEAR(sizeOf(place), 18, 0.01);
    EXPECT_NEAR(points.screenBox().left, frame.left + 6, 0.01);
    EXPECT_NEAR(place.screenBox().right, frame.right - 6, 0.01);
    // Drawn 1 and 10 below the picture, this font's "pt" runs into the place.
    EXPECT_NEAR(points.screenBox().centre().y, foot - 4.75F, 0.01);
    EXPECT_NEAR(place.screenBox().centre().y, foot + 11.75F, 0.01);

    card.aggiorna({.id = "9", .punti = 123456}, 3);
    // Long points are squeezed to a width of 40 from the same left edge, which lowers their
    // measured size below 16.
    EXPECT_NEAR(points.screenBox().width(), 40, 0.01);
    EXPECT_NEAR(points.screenBox().left, frame.left + 6, 0.01);
    const float narrowed = sizeOf(points);
    EXPECT_LT(narrowed, 16);
    card.aggiorna({.id = "9", .punti = 5}, 0);
    EXPECT_NEAR(sizeOf(points), narrowed, 0.01) << "a narrower text keeps the scale";
    // With a place of 0 the card hides the place text through its alpha.
    EXPECT_EQ(place.alpha(), 0);
}

TEST_F(SocialPiecesTest, TheCountdownsNumbersStandOnOneLineWithTheirLabelsJustAbove) {
    constexpr float kWidth = 258;
    WeekCountdown& countdown = creaCountDown(scene, kWidth, 60);
    countdown.setPosition(200, 100);
    const Box panel = countdown.screenBox();
    const std::vector<const TextObject*> words = wordsOf(countdown);
    ASSERT_EQ(words.size(), 8);
    for (std::size_t k = 1; k <= 4; ++k) {
        // The children alternate number and label, so k = 1 takes words 0 and 1, and k = 4 takes
        // words 6 and 7.
        const TextObject& number = *words[2 * k - 2];
        const TextObject& label = *words[2 * k - 1];
        EXPECT_EQ(number.text.string(), "0");
        // Inside margins of 4 the width is 250, split into four columns. Their centres fall on the
        // odd eighths, so the first is 4 + 31.25 = 35.25 from the left and the second 4 + 93.75 =
        // 97.75.
        EXPECT_NEAR(number.screenBox().centre().x,
                    panel.left + 4 + (kWidth - 8) / 8 * static_cast<float>(2 * k - 1), 0.01);
        EXPECT_NEAR(number.screenBox().bottom, panel.top + 50, 0.01);
        EXPECT_NEAR(label.text.screenBox().bottom, number.text.screenBox().top - 2, 0.01)
            << label.text.string();
        EXPECT_NEAR(label.screenBox().centre().x, number.screenBox().centre().x, 0.01);
    }
}

}  // namespace
}  // namespace kit
