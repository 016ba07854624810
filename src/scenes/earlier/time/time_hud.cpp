/*
 * Draws the clock and the score lines of a time game. Each label is placed from the bottom edge of
 * the one above, and each number from the right edge of its label, so the labels must exist before
 * the numbers. A number is not edited: a change removes its image and draws a new one, which is
 * how the constructor's first drawing and later updates share the same methods.
 */
#include "scenes/earlier/time/time_hud.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr float kMargin = 5;
constexpr float kLowerLines = 0.75F;
constexpr float kLowerNumbers = 0.6F;

Image& label(Group& hud, std::string_view file, Size size, float top, float scale) {
    Image& image = createImage(hud, file, size.width, size.height);
    image.setScale(scale);
    image.setLeft(kMargin);
    image.setTop(top);
    return image;
}

}  // namespace

TimeHud::TimeHud(Group& parent, const TimeHudLook& look, long long shown, long long record,
                 std::optional<long long> bestShot)
    : Group(parent),
      goals_text(label(*this, "ambience/goals_text.png", look.goalsLabel, kMargin, 1)),
      best_text(label(*this, "ambience/best_text.png", look.bestLabel,
                      goals_text.box().bottom + kMargin, kLowerLines)),
      puntini(createImage(*this, "ambience/doppio_punti.png", look.colon.width, look.colon.height)),
      look_(look) {
    // Without a value `bshot_text` stays null, and `showBestShot` then does nothing.
    if (bestShot) {
        const Size size{6.25F * look.bestLabel.height, look.bestLabel.height};
        bshot_text = &label(*this, "ambience/best_shot.png", size, best_text.box().bottom + kMargin,
                            kLowerLines);
        showBestShot(*bestShot);
    }
    showScore(shown);
    showRecord(record);
    // A default `GameClock` holds 120 seconds, so the first drawing shows 2 minutes and 0 seconds.
    showClock({});
}

void TimeHud::showClock(const GameClock& clock) {
    if (min) min->remove();
    if (sec) sec->remove();
    const float bottom = runtime().screen().height - kMargin;
    min = createTimeMinImage(*this, clock.minutes(), 2, false);
    min->setLeft(kMargin);
    min->setBottom(bottom);
    // The colon is placed from the minutes and the seconds from the colon, so the three must be
    // laid out in this order.
    puntini.setPosition(min->box().right + puntini.width() / 2, min->y());
    sec = createTimeSecImage(*this, clock.secondsPart(), 2, false);
    sec->setLeft(puntini.box().right + 3);
    sec->setY(min->y());
}

void TimeHud::showScore(long long shown) {
    // `goals` is still empty on the constructor's call, which picks `firstGap`; later calls find a
    // number there and use `redrawGap`.
    placeNumber(goals, goals_text, shown, 1, goals ? look_.redrawGap : look_.firstGap);
}

void TimeHud::showRecord(long long record) {
    placeNumber(goals_best, best_text, record, kLowerNumbers, kMargin);
}

void TimeHud::showBestShot(long long bestShot) {
    if (bshot_text) placeNumber(goals_bshot, *bshot_text, bestShot, kLowerNumbers, kMargin);
}

void TimeHud::placeNumber(Ref<NumberImage>& number, const Image& label, long long value,
                          float scale, float gap) {
    if (number) number->remove();
    NumberImage& drawn = createPuntiImage2(*this, value, 2, false);
    drawn.setScale(scale);
    drawn.setLeft(label.box().right + gap);
    drawn.setY(label.y());
    number = drawn;
}

}  // namespace scenes
