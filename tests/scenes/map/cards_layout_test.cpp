/*
 * Walks through the map's tutorial cards in each language on two screen sizes and checks that no
 * words leave the screen or cover others. Two recursive walks over the stage find the open card
 * and gather its visible texts; checkCard() compares their boxes and taps the card away. The cards
 * come up in a fixed order, so each step relies on the card before it being dismissed.
 */
#include "kit/tutorial.hpp"
#include "tests/scenes/map/map_test.hpp"

namespace scenes {
namespace {

using engine::Box;

// Depth first, parents before children. A node with alpha 0 keeps its whole subtree out of the
// result. The pointers are borrowed from the scene tree and are good only while those nodes live.
void collectTexts(const engine::Node& node, std::vector<const engine::Text*>& texts) {
    if (node.alpha() == 0) return;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) texts.push_back(text);
    if (const auto* group = dynamic_cast<const engine::Group*>(&node)) {
        for (const auto& child : group->children()) collectTexts(*child, texts);
    }
}

// Returns the first visible card in tree order, or null. A hidden card ends only its own branch,
// and the search goes on with its siblings.
const kit::TutorialOverlay* shownCard(const engine::Node& node) {
    if (const auto* card = dynamic_cast<const kit::TutorialOverlay*>(&node)) {
        return card->alpha() > 0 ? card : nullptr;
    }
    const auto* group = dynamic_cast<const engine::Group*>(&node);
    if (!group) return nullptr;
    for (const auto& child : group->children()) {
        if (const kit::TutorialOverlay* card = shownCard(*child)) return card;
    }
    return nullptr;
}

class MapCardsLayout : public MapTest {
protected:
    /// The card's words lie on the screen, apart from each other and from the copies that they
    /// explain, and its hint covers no text at all; then the card is dismissed.
    void checkCard(const std::string& name) {
        SCOPED_TRACE(name);
        // A failed ASSERT leaves only this function; the test itself goes on to its next step.
        ASSERT_TRUE(soon(AtLayer(Layer::Tutorial)));
        session().wait(700ms);
        const kit::TutorialOverlay* card = shownCard(session().runtime().stage());
        ASSERT_TRUE(card);
        std::vector<const engine::Text*> words;
        std::vector<const engine::Text*> copies;
        collectTexts(card->sp, words);
        collectTexts(card->copies, copies);

        const playtest::Look seen = look();
        const Box screen{0, 0, seen.screen.width, seen.screen.height};
        const std::string hint = game().db.get_testi_spiegazioni(game().db.language()).tap;
        for (auto text = words.begin(); text != words.end(); ++text) {
            const Box mine = (*text)->screenBox();
            const std::string& string = (*text)->string();
            // The union equals the screen only if the text lies wholly inside it.
            EXPECT_EQ(mine.united(screen), screen) << string << " leaves the screen";
            for (const engine::Text* other : copies) {
                EXPECT_FALSE(apart(mine).overlaps(other->screenBox()))
                    << string << " on " << other->string();
            }
            // Stops at the text itself, so each pair is compared once and no text with itself.
            for (auto other = words.begin(); other != text; ++other) {
                EXPECT_FALSE(apart(mine).overlaps((*other)->screenBox()))
                    << string << " on " << (*other)->string();
            }
            if (string != hint) continue;
            for (const playtest::Seen& below : seen.texts) {
                if (below.name == hint) continue;
                EXPECT_FALSE(apart(mine).overlaps(below.box)) << "the hint on " << below.name;
            }
        }
        session().tap({seen.screen.width / 2, seen.screen.height / 2});
        session().wait(1s);
    }

    // Takes a unit off each side, so that boxes that merely touch don't count as overlapping.
    static Box apart(const Box& box) { return box.grown(-1); }
};

TEST_F(MapCardsLayout, EveryCardClearsWhatItExplainsInEveryLanguage) {
    for (const auto& [device, size] :
         {std::pair{"iPhone", engine::Size{1136, 640}}, {"iPad", {1024, 768}}}) {
        quit();
        options.device = device;
        options.size = size;
        for (const data::Lingua& language : game().db.languages()) {
            SCOPED_TRACE(language.nome + " on " + device);
            ASSERT_TRUE(game().db.setLanguage(language.id));
            // Undoes the round before, which left cards done and state 1 unlocked, so each
            // language meets the same cards.
            sql("UPDATE spiegazioni SET fatto = 0; UPDATE stati SET sbloccato = 0");
            session().enter("mappa");
            session().wait(1s);
            checkCard("world");
            // The map may open on the state that was seen last.
            if (!session().glance().texts.empty()) back();
            openState(kBrasile);
            checkCard("state panel");
            checkCard("unlock");
            back();
            sql("UPDATE stati SET sbloccato = 1 WHERE id = 1");
            openState(kHome);
            checkCard("level ball");
            session().wait(1s);
            openLevel(2);
            checkCard("limit");
            checkCard("objectives");
        }
    }
}

}  // namespace
}  // namespace scenes
