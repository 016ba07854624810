/*
 * Explains the first level with tutorial cards. A card is queued only if it is neither stored as
 * done nor already waiting, and is written in full at that moment, laid out around the goal's box
 * and the screen's edges. The kick card comes at kick-off, the crossbar and error ball cards with
 * the first ball of their kind, and the three limit cards once both of those are done. Showing the
 * queue is a separate step, left to `controlloSpiegazioni`.
 */
#include "scenes/level/level_cards.hpp"

#include "kit/tutorial.hpp"

namespace scenes {
namespace {

using namespace kit;
using Edge = TutorialOverlay::Edge;

constexpr Color kTimeOrange = rgb(243, 113, 33);

// The enum's value is the stored row, from 8 for `Kick` to 13 for `BallLimit`, so reordering the
// cards would mix up saved progress.
bool done(const Scene& scene, LevelCard card) {
    return scene.game.db.tutorialDone(static_cast<int>(card));
}

// A waiting card is not yet stored as done, so without this check a later ball could queue it
// twice.
bool queued(Scene& scene, LevelCard card) {
    return std::ranges::any_of(scene.spiegazioni(), [card](const Ref<TutorialOverlay>& overlay) {
        return overlay->base_id == static_cast<int>(card);
    });
}

/// Queues one card and fills it.
class CardWriter {
public:
    CardWriter(Scene& scene, const Box& goal, LevelCard card)
        : overlay_(scene.creaNewSpiegazione(static_cast<int>(card))),
          texts_(scene.game.db.get_testi_spiegazioni(scene.language)),
          goal_(goal),
          _W(scene._W),
          _H(scene._H) {
        // The hint is made before the card's content because `caption` and `makeRoomFor` measure
        // against it. It sits at the top for the first three cards and at the bottom for the limit
        // cards.
        hint_ = overlay_.addTapHint(card < LevelCard::ErrorLimit ? Edge::Top : Edge::Bottom);
        switch (card) {
            case LevelCard::Kick: kick(); break;
            case LevelCard::Crossbar: crossbar(); break;
            case LevelCard::ErrorBall: errorBall(); break;
            case LevelCard::ErrorLimit: errorLimit(); break;
            case LevelCard::TimeLimit: timeLimit(); break;
            case LevelCard::BallLimit: ballLimit(); break;
        }
        // The content was added after the hint and could otherwise cover it.
        hint_->toFront();
    }

private:
    void kick() {
        const Image& scale = picture("porta_sp.png", {22, 90}, {goal_.left - 14, goal_.centre().y});
        const float room = _W - 10 - (scale.box().left - 30);
        // The height of 0 is provisional; `setBottom` then stands the text on the picture's top
        // edge.
        at(overlay_.write(texts_.max_points, 18, room), scale.x(), 0).setBottom(scale.box().top);
        const Image& foot = picture("colpo_palla_sp.png", {138, 100}, {_W / 2, _H - 80});
        caption(texts_.introduction1, foot.y() - 130);
    }

    void crossbar() {
        const Image& bar =
            picture("traversa_sp.png", {197, 100}, {goal_.left - 98.5F, goal_.top + 5});
        caption(texts_.introduction2, bar.y() - 100);
    }

    void errorBall() {
        const Image& ball = picture("palla_err_sp.png", {75, 100}, {_W / 2, _H - 80});
        caption(texts_.introduction4, ball.y() - 100);
    }

    void errorLimit() {
        makeRoomFor(picture("errori_sp.png", {140, 40}, {75, _H - 25}));
        heading(texts_.modalita_errori, rgb(243, 33, 13));
        paragraph(texts_.modalita_errori1, 50);
    }

    void timeLimit() {
        picture("palla_err_tr_sp.png", {169, 100}, {goal_.left - 79.6F, goal_.top + 6.4F});
        heading(texts_.modalita_tempo, kTimeOrange);
        // The inner call runs first, and the bottom of its paragraph becomes the top of the
        // second, so the two stay apart however many lines the first takes.
        paragraph(texts_.modalita_tempo2, paragraph(texts_.modalita_tempo1, 50).box().bottom);
        Text& clock = overlay_.write("00:47", 30, _W, kTimeOrange);
        clock.setLeft(10);
        clock.setBottom(_H - 5);
        makeRoomFor(clock);
    }

    void ballLimit() {
        makeRoomFor(picture("palle_sp.png", {195, 40}, {102.5F, _H - 25}));
        heading(texts_.modalita_palloni, rgb(23, 33, 203));
        paragraph(texts_.modalita_palloni1, 50);
    }

    Image& picture(std::string_view file, Size size, Vec2 centre) {
        return at(createImage(overlay_.sp, file, size.width, size.height), centre.x, centre.y);
    }

    // Wraps at 20 less than the screen's width, leaving 10 on each side. The height of 0 is a
    // placeholder that each caller replaces.
    Text& words(const std::string& string, float size, Color color = kWhite) {
        return at(overlay_.write(string, size, _W - 20, color), _W / 2, 0);
    }

    void caption(const std::string& string, float y) {
        Text& text = words(string, 18);
        text.setY(y);
        // On a low screen the wanted height could run into the hint at the top, so the text is
        // pushed down to the hint's lower edge.
        text.setTop(std::max(text.box().top, hint_->box().bottom));
    }

    void heading(const std::string& string, Color color) { words(string, 24, color).setTop(5); }

    Text& paragraph(const std::string& string, float top) {
        Text& text = words(string, 18);
        text.setTop(top);
        return text;
    }

    /// Moves the hint to the right of something in the bottom-left corner, if the two would meet.
    void makeRoomFor(const Node& corner) {
        // The errors picture is 140 wide and centred at 75, so its right edge is 145 and the hint
        // may start at 150. On a screen 480 wide it is then shrunk to fit 325, which keeps 5 free
        // at the right.
        const float left = corner.box().right + 5;
        if (hint_->box().left >= left) return;
        shrinkToWidth(*hint_, _W - 5 - left);
        hint_->setLeft(left);
    }

    TutorialOverlay& overlay_;
    const data::TestiSpiegazioni texts_;
    const Box goal_;
    const float _W;
    const float _H;
    Ref<Node> hint_;
};

bool queueIfNew(Scene& scene, const Box& goal, LevelCard card) {
    if (done(scene, card) || queued(scene, card)) return false;
    // The constructor does all the work; the writer can go at once, as the overlay is reached
    // through the scene.
    const CardWriter writer(scene, goal, card);
    return true;
}

}  // namespace

void explainKickOff(Scene& scene, const Box& goal) {
    if (!queueIfNew(scene, goal, LevelCard::Kick)) return;
    scene.after(500ms, [&scene] { scene.controlloSpiegazioni(); });
}

void explainNewBall(Scene& scene, const Box& goal, bool errorBall) {
    queueIfNew(scene, goal, errorBall ? LevelCard::ErrorBall : LevelCard::Crossbar);
    // Limit cards come only with an ordinary ball, and all three are queued together. A card
    // queued just above does not count as done until it is stored so.
    if (!errorBall && done(scene, LevelCard::Crossbar) && done(scene, LevelCard::ErrorBall)) {
        for (LevelCard card : {LevelCard::ErrorLimit, LevelCard::TimeLimit, LevelCard::BallLimit}) {
            queueIfNew(scene, goal, card);
        }
    }
    // With nothing to show, the layer is left to whoever holds it.
    if (!scene.spiegazioni().empty()) scene.controlloSpiegazioni();
}

}  // namespace scenes
