/*
 * Lays out the panel that ends a level and plays its closing sequence. The constructor shows the
 * results and hides the buttons; animate() then runs one chain of ticks, which pops each newly
 * earned star through popStar() and finishes in revealButtons(). The menu and retry buttons go
 * through leaveFor(), which slides the panel away before it changes scene, while share() leaves
 * the panel where it is.
 */
#include "kit/level/end_panel.hpp"

#include "kit/panel.hpp"

namespace kit {
namespace {

constexpr float kSize = 300;
constexpr float kButtonStride = 115;
constexpr Millis kTick = 500ms;
constexpr const char* kStarSound = "stella.mp3";

// Swings the button aside at double size, then back to the x it had on the call, so it must be at
// rest by then. The tween is returned so that a caller can chain onto it.
Tween reveal(Node& button, float swing) {
    const float xDest = button.x();
    return tween(button)
        .to({.x = xDest + swing, .scale = 2, .alpha = 1}, 200ms, outQuad)
        .to({.x = xDest, .scale = 1}, 200ms, inQuad);
}

}  // namespace

// Stars 0 and 2 give {0, 2, none}: the gap between them is skipped. Star 0 alone gives {0, none,
// none, none}, because the objectives after the last star still take a tick each. With no new star
// the cursor jumps to the end at once and gives {none}.
std::vector<std::optional<std::size_t>> revealSchedule(const data::Stars& newlyMet) {
    const std::size_t count = newlyMet.size();
    std::vector<std::optional<std::size_t>> ticks;
    for (std::size_t cursor = 0;; ++cursor) {
        std::size_t next = cursor;
        while (next < count && !newlyMet[next]) ++next;
        // With no star left to pop, the remaining objectives pass as a pause before the buttons.
        if (next < count || cursor == 0) cursor = next;
        ticks.push_back(next < count ? std::optional(next) : std::nullopt);
        // Tested after the push, so there is at least one tick, and the last one never pops a
        // star.
        if (cursor >= count) return ticks;
    }
}

FineGroup::FineGroup(Group& parent, Scene& scene, LevelEnd end, const std::string& retryScene,
                     Leave cambiaScena)
    : FixedGroup(parent, kSize, kSize),
      scene_(scene),
      end_(std::move(end)),
      cambiaScena_(std::move(cambiaScena)) {
    runtime().audio().preload(kStarSound);
    creaBackColor3(*this, kSize, kSize);
    shrinkToWidth(at(creaText(*this, end_.outcome.livello.nome, 24), kSize / 2, 20), kSize - 20);
    separator(*this, kSize, 39.5F);
    separator(*this, kSize, 234.5F);
    addResults();

    // A play that can never be shared has two buttons, and they share the row evenly.
    const float pair = end_.shareable ? 0 : kButtonStride / 2;
    // Three buttons stand at 35, 150 and 265. When the play is not shareable, the shift of 57.5
    // puts these two at 92.5 and 207.5.
    tasto_menu_ = &addButton("tasto_menu.png", kSize / 2 - kButtonStride + pair);
    tasto_retry_ = &addButton("tasto_retry.png", kSize / 2 + pair);
    tasto_facebook_ = &addButton("tasto_facebook.png", kSize / 2 + kButtonStride);
    scene.pressable(*tasto_menu_, Layer::Screen, [this] { leaveFor("mappa"); });
    scene.pressable(*tasto_retry_, Layer::Screen, [this, retryScene] { leaveFor(retryScene); });
    scene.pressable(*tasto_facebook_, Layer::Screen, [this] { share(); }, {.keepsLayer = true});
}

void FineGroup::addResults() {
    // Between the last objective and the cells, clear of both: its ball fills its box.
    soldiG_ = &at(creaSoldiInfo(*this), kSize / 2, 178);

    const data::Livello& livello = end_.outcome.livello;
    const auto objectives = livello.objectives();
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const data::Count reached = data::objectiveValue(livello, objectives[i].type);
        ob_[i] = &creaObiettivo(*this, objectives[i], reached, end_.outcome.before[i],
                                end_.objectiveWords[i]);
        // Rows 40 high, centred at 61, 101 and 141, end at 161, just above the counter, whose top
        // is at 163.
        ob_[i]->setPosition(kSize / 2, 61 + 40 * static_cast<float>(i));
    }

    const data::TestiLivelli labels = scene_.game.db.scoreTexts(scene_.language);
    at(creaInfoPunt(*this, labels.points, end_.points), 51, 215);
    at(creaInfoPunt(*this, labels.rec, end_.record), 147, 215);
    at(creaInfoPunt(*this, labels.shot, end_.best), 243, 215);
}

Image& FineGroup::addButton(std::string_view file, float x) {
    return hidden(at(createImage(*this, file, 50, 50), x, 265));
}

void FineGroup::animate() {
    data::Stars newlyMet{};
    // A star earned in an earlier play is drawn full from the start, so it is left out here.
    std::ranges::transform(end_.outcome.now, end_.outcome.before, newlyMet.begin(),
                           [](bool now, bool before) { return now && !before; });
    // The steps join one chain and so run in turn: for {0, 2, none} the stars pop at 500 and 1000
    // ms, and the buttons come at 1500 ms.
    Tween ticks = tween(*this);
    for (const auto star : revealSchedule(newlyMet)) {
        ticks.wait(kTick);
        if (star) ticks.then([this, star] { popStar(*star); });
    }
    ticks.then([this] { revealButtons(); });
}

void FineGroup::shareScreenWith(Node& friends) {
    friends_ = friends;
    // Centred at 150, the panel touches the screen's left edge and ends at 300, the x to which the
    // other panel moves.
    tween(*this).to({.x = kSize / 2}, 200ms);
    tween(friends).to({.x = kSize}, 200ms);
}

void FineGroup::popStar(std::size_t objective) {
    // The total grows at once, but its text changes only when the reward lands. The flight takes
    // 400 ms, less than a tick, so each star is counted on screen before the next one pops.
    soldiG_->ss =
        data::saturatingAdd(soldiG_->ss, end_.outcome.livello.objectives()[objective].reward);
    // Objectives 0, 1 and 2 give offsets -1, 0 and 1: the top star swings up, the middle one only
    // swells and the bottom one swings down.
    ob_[objective]->animateStella(static_cast<float>(objective) - 1, soldiG_->y()).then([this] {
        soldiG_->aggiornaText();
        scene_.playEffect(kStarSound);
    });
    jolt(0.91F);
}

void FineGroup::revealButtons() {
    // Only this button carries the sound, so that it plays once for the whole row.
    reveal(*tasto_menu_, -25).then([this] { scene_.playEffect(kStarSound); });
    reveal(*tasto_retry_, 0);
    const game::Game& game = scene_.game;
    // All the conditions must hold, or the button stays hidden; a set publish flag is enough to
    // keep it so.
    if (end_.shareable && game.online.facebook.my_login && !game.db.faceLogin().publish) {
        reveal(*tasto_facebook_, 25);
    }
    jolt(0.85F);
}

void FineGroup::jolt(float scale) {
    // The wait matches the two 200 ms steps of a star or a button, so the panel dips just as they
    // land.
    tween(*this).wait(400ms).to({.scale = scale}, 50ms, outQuad).to({.scale = 1}, 50ms, inQuad);
}

void FineGroup::leaveFor(const std::string& target) {
    if (friends_) {
        tween(*friends_)
            .to({.x = friends_->x() - 10}, 50ms, outQuad)
            .to({.x = _W + 10 + friends_->width() / 2}, 150ms, inQuad);
    }
    // A short lift, then a fall until the top edge is 50 below the screen. The scene changes only
    // after that, at 250 ms, when a friends' panel has already finished its own 200 ms exit. The
    // name is captured by value because the reference may not live that long.
    tween(*this)
        .to({.y = y() - 10}, 50ms, outQuad)
        .to({.y = _H + 50 + kSize / 2}, 200ms, inQuad)
        .then([this, target] { cambiaScena_(target); });
}

void FineGroup::share() {
    // Posts the count of all stars now held, not just the new ones.
    scene_.game.online.postLevel(end_.outcome.livello.file, end_.points,
                                 data::countStars(end_.outcome.now));
}

FineGroup& creaFineGroupLivello(Scene& scene, LevelEnd end, const std::string& retryScene,
                                FineGroup::Leave cambiaScena) {
    return scene.add<FineGroup>(scene, std::move(end), retryScene, std::move(cambiaScena));
}

}  // namespace kit
