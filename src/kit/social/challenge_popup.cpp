/*
 * Builds the popup in which a theme is picked for a challenge. The pieces are stacked from top to
 * bottom, each placed by the box of the one above, so the order of the calls in the constructor
 * matters. A tap on a tile goes through choose(), the select button through confirm(), and the
 * challenge is sent from the callback passed to close(). The confirmation popup waits until the
 * online call has reported back and the scene is idle.
 */
#include "kit/social/challenge_popup.hpp"

#include <algorithm>

#include "kit/slider.hpp"
#include "kit/social/players.hpp"
#include "kit/theme_tile.hpp"

namespace kit {
namespace {

constexpr float kWidth = 300;

void sendChallenge(Scene& scene, const data::User& opponent, int theme) {
    // Holds its own copy of the name, since it runs after this function has returned and the popup
    // that owned the opponent has closed.
    const auto confirmation = [&scene, name = displayName(opponent.name)]() -> PopUp& {
        const data::TestiVari texts = scene.game.db.get_testi_vari(scene.language);
        return creaSemplicePopup(scene, texts.sfidato,
                                 texts.sfidato_desc1 + name + texts.sfidato_desc2);
    };
    scene.game.online.sendChallenge(scene, opponent.id, theme, [&scene, confirmation] {
        scene.whenIdle([&scene, confirmation] { scene.openPopup(confirmation); });
    });
}

// Ends at full opacity whatever the node had before, so it suits nodes that rest at 1.
void blink(Node& node, float alpha) {
    tween(node).to({.alpha = alpha}, 100ms, outExpo).to({.alpha = 1}, 100ms, inExpo);
}

class ChallengePopup : public PopUp {
public:
    ChallengePopup(Group& parent, Scene& scene, data::User opponent, const data::TestiVari& texts)
        : PopUp(parent, scene, Dim{0.9F}), opponent_(std::move(opponent)) {
        addPlayerHeading(popG, scene.game, opponent_);
        const Rect& sep1 = separator(popG, kWidth, 70);
        nome2_ = &at(fittedText(popG, texts.sfida, 16, {kWidth - 20, 60}), kWidth / 2, 0);
        nome2_->setTop(sep1.box().bottom + 5);
        addThemes(nome2_->box().bottom + 11);
        const Rect& sep3 = separator(popG, kWidth, slide_->box().bottom + 5);
        addButtons(sep3.box().bottom + 5);
        addBack(kWidth, tasto_->box().bottom + 10);
        popG.setY(scene._H * 1.5F);
    }

private:
    void addThemes(float top) {
        const auto themes = data::unlockedFirst(scene.game.db.get_temi());
        // The height is 0 until the tiles have been built and aggiornaGrandezze() can be given
        // their real one.
        slide_ = &popG.add<Slider>(scene, Axis::Horizontal, kWidth - 10, 0.0F);
        slide_->setLevel(Layer::Popup);
        Size content{5, 0};
        for (const data::Tema& theme : themes) {
            ThemeTile& tile = creaSelTema(slide_->sl, theme.num, theme.sbloccato);
            tile.setTopLeft(content.width, 5);
            // The width adds up along the row: tiles 80 wide start at 5 and 90, and two of them
            // leave 175. The height is that of the last tile, so the tiles are taken to be equally
            // tall.
            content = {tile.box().right + 5, tile.box().bottom + 5};
            slide_->addRow(tile, {.show = [&tile](bool held) { tile.setAlpha(held ? 0.5F : 1); },
                                  .onTap = [this, &tile] { choose(tile); }});
        }
        creaRect(slide_->sl, content.width, content.height).toBack();
        slide_->aggiornaGrandezze(kWidth - 10, content.height);
        slide_->setTopLeft(5, top);
    }

    void addButtons(float top) {
        tasto_ = &createImage(popG, "tasto_select.png", 50, 50);
        tasto_->setTopLeft(kWidth - 60, top);
        tasto_->setAlpha(0.5F);
        scene.pressable(*tasto_, Layer::Popup, [this] { confirm(); });

        Image& tasto2 = createImage(popG, "tasto_back.png", 50, 50);
        tasto2.setTopLeft(10, top);
        closesWith(tasto2, Exit::OffScreen);
    }

    void choose(ThemeTile& tile) {
        scene.click();
        if (!tile.sb) {
            explainLockedTheme(scene);
            return;
        }
        // The old tile is released before the new one is marked, so tapping the chosen tile again
        // leaves it chosen. A locked tile returned earlier and keeps the previous choice.
        if (chosen_) chosen_->unchoose(0.6F);
        chosen_ = &tile;
        tile.choose();
        tasto_->setAlpha(1);
    }

    void confirm() {
        if (!chosen_) {
            // The popup stays open here, so levelT is set to its own layer, and the blinks point
            // to the question and the themes.
            scene.levelT = Layer::Popup;
            blink(*nome2_, 0);
            blink(*slide_, 0.2F);
            return;
        }
        close(Exit::BelowCentre, [this] { sendChallenge(scene, opponent_, chosen_->tema); });
    }

    data::User opponent_;
    TextObject* nome2_ = nullptr;
    Slider* slide_ = nullptr;
    Image* tasto_ = nullptr;
    ThemeTile* chosen_ = nullptr;
};

}  // namespace

PopUp& creaPopupSfidaAmico(Scene& scene, const data::User& opponent, const data::TestiVari& texts) {
    return scene.add<ChallengePopup>(scene, opponent, texts);
}

}  // namespace kit
