/*
 * Builds the sound, social and language blocks of a settings menu inside one vertical list and
 * checks, in screen coordinates, where their labels and switches stand. A block's pieces are found
 * by dynamic type among its children, and most labels by the words they show, so the checks depend
 * on drawing order and on the texts in the database. One test measures the fresh layout; the other
 * swaps in longer words and compares the boxes from before and after.
 */
#include "kit/menus/settings_blocks.hpp"

#include "kit/menus/language_block.hpp"
#include "kit/text_button.hpp"
#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

class SettingsBlocksTest : public EmptyScene {
protected:
    static constexpr float kWidth = 448;

    /// The children of a block of one kind, in drawing order.
    template <class Piece>
    static std::vector<const Piece*> piecesOf(const Group& block) {
        // Looks at direct children only, so a piece inside a nested group is not found. A class
        // derived from Piece counts as one too.
        std::vector<const Piece*> pieces;
        for (const auto& child : block.children()) {
            if (const auto* piece = dynamic_cast<const Piece*>(child.get()))
                pieces.push_back(piece);
        }
        return pieces;
    }

    static Box label(const Group& block, std::string_view said) {
        for (const TextObject* text : piecesOf<TextObject>(block)) {
            if (text->text.string() == said) return text->screenBox();
        }
        // A missing label ends the test here, rather than letting a made-up box reach the
        // comparisons.
        throw std::out_of_range(std::string(said));
    }

    Slider& list = at(scene.add<Slider>(scene, Axis::Vertical, 568, 310), 284, 160);
    const data::TestiSettings texts = game().db.settingsTexts(data::Language::English);
};

TEST_F(SettingsBlocksTest, TheFirstLabelsStandAtTheTopAndTheSecondOnesLevelWithTheirSwitches) {
    SoundBlock& sound = creaSoundBlock(list, kWidth, scene, texts);
    const Vec2 corner = sound.toScreen({0, 0});
    const auto switches = piecesOf<OnOffSwitch>(sound);
    ASSERT_EQ(switches.size(), 2);
    EXPECT_NEAR(label(sound, texts.song).top, corner.y + 10, 0.01);
    EXPECT_NEAR(label(sound, texts.song).left, corner.x + 10, 0.01);
    EXPECT_NEAR(switches[0]->screenBox().top, corner.y + 10, 0.01);
    const Box effects = label(sound, texts.sound);
    EXPECT_NEAR(effects.top, switches[1]->screenBox().top, 0.01);
    // The gap of 11 is 5 above the rule, 1 for the rule itself and 5 below it.
    EXPECT_NEAR(effects.top, switches[0]->screenBox().bottom + 11, 0.01)
        << "5 on each side of a rule";

    FacebookBlock& social = creaFacebookBlock(list, kWidth, scene, texts.sincronize_face);
    const TextButton& logout = *piecesOf<TextButton>(social).at(0);
    EXPECT_NEAR(label(social, "Facebook").centre().y, logout.screenBox().centre().y, 0.01);
    EXPECT_NEAR(label(social, texts.sincronize_face).top,
                piecesOf<OnOffSwitch>(social).at(0)->screenBox().top, 0.01);

    LanguageBlock& language = creaLinguaBlock(list, kWidth, scene, texts.lingua, [] {});
    const float header = piecesOf<LanguageHeader>(language).at(0)->screenBox().centre().y;
    EXPECT_NEAR(label(language, texts.lingua).centre().y, header, 0.01);
}

TEST_F(SettingsBlocksTest, ALongerLabelShrinksAndKeepsItsTopOrItsMiddle) {
    const std::string longer = "Eine viel, viel zu lange Beschriftung";
    SoundBlock& sound = creaSoundBlock(list, kWidth, scene, texts);
    LanguageBlock& language = creaLinguaBlock(list, kWidth, scene, texts.lingua, [] {});
    // Takes the two labels by position, because their words change between the first call and the
    // second.
    const auto labels = [&] {
        const auto words = piecesOf<TextObject>(sound);
        return std::pair{words.at(0)->screenBox(), words.at(1)->screenBox()};
    };
    const auto [song, effects] = labels();
    const Box title = label(language, texts.lingua);

    sound.title1.aggiornaText(longer);
    sound.title2.aggiornaText(longer);
    language.title1.aggiornaText(longer);
    const auto [songNow, effectsNow] = labels();
    // Both sound labels are held to the first switch's left edge, and both must keep their top
    // left corner while they lose height.
    for (const auto& [now, before] : {std::pair{songNow, song}, {effectsNow, effects}}) {
        EXPECT_NEAR(now.top, before.top, 0.01);
        EXPECT_NEAR(now.left, before.left, 0.01);
        EXPECT_LT(now.right, piecesOf<OnOffSwitch>(sound).at(0)->screenBox().left);
        EXPECT_LT(now.height(), before.height());
    }
    // The language title is found by its new words. Unlike the sound labels it keeps its middle,
    // so its top moves down as it shrinks.
    const Box shrunk = label(language, longer);
    EXPECT_NEAR(shrunk.centre().y, title.centre().y, 0.01);
    EXPECT_NEAR(shrunk.left, title.left, 0.01);
    EXPECT_LT(shrunk.height(), title.height());
}

}  // namespace
}  // namespace kit
