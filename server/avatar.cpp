/*
 * Draws a cartoon portrait from an id: the id seeds a random generator, the generator picks a look
 * from the tables, and the look is painted as shapes on a 100 x 100 sheet. Later fills cover
 * earlier ones, so avatarJpeg paints from the background forward. Hair comes in two shapes for
 * that reason, one painted before the body and face and one after them. No state outlives a call.
 */
#include "server/avatar.hpp"

#include <random>

#include "server/canvas.hpp"

namespace server {
namespace {

constexpr int kPixels = 160;
constexpr Colour kWhite = 0xffffff;
constexpr Colour kInk = 0x2a1c18;

enum class Hair { Short, Parted, Curly, Long, Bun, Spiky, Headband };
enum class Shirt { Plain, Stripes, Sash, Sleeves };

struct Team {
    Colour background;
    Colour shirt;
    Colour trim;
};

constexpr Team kTeams[] = {
    {0x7cc7f0, 0xd8352f, kWhite},   {0xffd45e, 0x1f56b5, kWhite},   {0x8fd98a, 0xf7f7f2, 0x20242c},
    {0xff9f80, 0x17845a, kWhite},   {0xb9a2f2, 0xffd21f, 0x138a47}, {0x6fd8cc, 0xf47b20, 0x20242c},
    {0xf9a8c9, 0x1b2f66, 0x58b7f0}, {0xffc078, 0x6a3aa8, kWhite},   {0xc5e36a, 0x8c1d40, 0x2f66c4},
    {0xf2766b, 0x74bdf0, kWhite},   {0x5aa2e8, 0x20242c, 0xffd21f}, {0xa8e0f5, 0x138a47, 0xffd21f},
};
constexpr Colour kSkins[] = {0xffdcc0, 0xf5c6a0, 0xe3a877, 0xc78655, 0xa2653c, 0x80502f};
// The darkest colour stands twice, so it gets two of the six chances.
constexpr Colour kHairColours[] = {0x231a17, 0x231a17, 0x45291a, 0x6b3e1f, 0xb5501f, 0xe0b04a};
constexpr Hair kHairStyles[] = {Hair::Short, Hair::Parted, Hair::Curly,   Hair::Long,
                                Hair::Bun,   Hair::Spiky,  Hair::Headband};
constexpr Shirt kShirts[] = {Shirt::Plain, Shirt::Stripes, Shirt::Sash, Shirt::Sleeves};

struct Look {
    Team team;
    Shirt shirt;
    Colour skin;
    Hair hair;
    Colour hairColour;
    bool grin;
};

// All picks draw on one generator, and a braced initializer is evaluated from first to last, so
// the order of the members is part of the result. Reordering them, or adding, removing or moving
// table entries, gives existing ids other faces. The standard fixes the output of seed_seq and
// mt19937 but not that of its distributions; the plain remainder avoids those.
Look lookOf(std::string_view id) {
    std::seed_seq seed(id.begin(), id.end());
    std::mt19937 random(seed);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    return {.team = pick(kTeams),
            .shirt = pick(kShirts),
            .skin = pick(kSkins),
            .hair = pick(kHairStyles),
            .hairColour = pick(kHairColours),
            .grin = random() % 2 == 0};
}

Shape curls() {
    return circle(50, 36, 24) | circle(50, 16, 10) |
           mirrored(circle(37, 19, 10) | circle(28, 29, 9) | circle(26, 41, 7));
}

/// What shows behind the head.
Shape backHair(Hair hair) {
    // y grows downwards, so this keeps the ellipse from its top at 15 down to 48.
    const Shape crown = ellipse(50, 39, 23.5f, 24) & above(48);
    switch (hair) {
        case Hair::Curly: return curls();
        // The stroke's round end would reach y = 66 + 27 = 93; the cut at 80 makes the hair end
        // straight.
        case Hair::Long: return line(50, 41, 50, 66, 27) & above(80);
        case Hair::Bun: return crown | circle(50, 13, 9);
        case Hair::Spiky:
            return crown | line(50, 20, 52, 12, 4) |
                   mirrored(line(43, 22, 41, 13.5f, 4) | line(37, 25, 32, 18.5f, 4));
        default: return crown;
    }
}

/// What covers the forehead.
Shape fringe(Hair hair) {
    const Shape cap = ellipse(50, 39, 23.5f, 24) & above(45);
    switch (hair) {
        // The ellipses span x from 17 to 67 and from 63 to 83, so the parting falls off centre,
        // near 65.
        case Hair::Parted: return cap & (ellipse(42, 21, 25, 15) | ellipse(73, 28, 10, 16));
        case Hair::Curly:
            return circle(50, 26, 7.5f) | mirrored(circle(39, 27, 7) | circle(31, 33, 6));
        case Hair::Long:
        // The ellipse and its image meet in the middle and leave an arch: the hair ends near y =
        // 29 at x = 50, but at y = 40 at x = 31.
        case Hair::Bun: return cap & mirrored(ellipse(31, 21, 21, 19));
        default: return cap - ellipse(50, 47, 19.5f, 18);
    }
}

Shape shirtPattern(Shirt shirt) {
    switch (shirt) {
        case Shirt::Stripes: return mirrored(line(42, 70, 42, 110, 4) | line(26, 70, 26, 110, 4));
        case Shirt::Sash: return line(74, 76, 36, 112, 6);
        case Shirt::Sleeves: return mirrored(line(16, 76, 20, 110, 9));
        default: return circle(67, 93, 3.5f);
    }
}

void drawBody(Canvas& canvas, const Look& look) {
    // Reaches past the bottom of the sheet, from y = 76 to 136. The patterns are cut to this
    // shape, so their strokes may overrun it.
    const Shape torso = ellipse(50, 106, 41, 30);
    canvas.fill(torso, look.team.shirt);
    canvas.fill(torso & shirtPattern(look.shirt), look.team.trim);
    // The neck, painted next, ends at y = 86 and this circle at 89.5, which leaves a rim as the
    // collar.
    canvas.fill(torso & circle(50, 76, 13.5f), look.team.trim);
    const Shape neck = line(50, 62, 50, 77, 9);
    canvas.fill(neck, look.skin);
    // The chin's shadow: it reaches y = 76, while the face painted later ends at 71.
    canvas.fill(neck & ellipse(50, 52, 21, 24), kInk, 0.18f);
}

void drawFace(Canvas& canvas, const Look& look) {
    canvas.fill(ellipse(50, 46, 21.5f, 25) | mirrored(circle(28.5f, 49, 4.5f)), look.skin);
    canvas.fill(mirrored(circle(36.5f, 55, 4)), 0xf0584f, 0.2f);
    canvas.fill(mirrored(ellipse(41, 46.5f, 4, 4.4f)), kWhite);
    canvas.fill(mirrored(circle(41.4f, 46.8f, 2.7f)), kInk);
    // Not mirrored, so that both glints lie 0.9 to the right of their pupils' centres, at 41.4 and
    // 58.6.
    canvas.fill(circle(42.3f, 45.8f, 0.9f) | circle(59.5f, 45.8f, 0.9f), kWhite);
    canvas.fill(mirrored(line(37.5f, 39.8f, 44, 39.2f, 1.1f)), look.hairColour);
    canvas.fill(ellipse(50, 53, 2.6f, 1.9f), kInk, 0.18f);
    if (look.grin) {
        const Shape mouth = ellipse(50, 58, 8.5f, 8) - above(58);
        canvas.fill(mouth, 0x7a2323);
        canvas.fill(mouth & above(61.2f), kWhite);
    } else {
        // A crescent, thickest in the middle, where it runs from y = 61.8 to 64.
        canvas.fill(circle(50, 54.5f, 9.5f) - circle(50, 50.5f, 11.3f), 0x6b1f1f);
    }
}

}  // namespace

std::string avatarJpeg(std::string_view id) {
    const Look look = lookOf(id);
    Canvas canvas(kPixels, look.team.background);
    canvas.fill(circle(50, 50, 44), kWhite, 0.25f);
    canvas.fill(backHair(look.hair), look.hairColour);
    drawBody(canvas, look);
    drawFace(canvas, look);
    canvas.fill(fringe(look.hair), look.hairColour);
    if (look.hair == Hair::Headband) {
        // The ring's top crosses the forehead from y = 27 to 32.5. The ellipse that trims it is
        // half a unit larger than the hair's, so the band covers the hair to its edge.
        const Shape band = circle(50, 95, 68) - circle(50, 95, 62.5f);
        canvas.fill(band & ellipse(50, 39, 24, 24.5f), look.team.shirt);
    }
    return canvas.toJpeg();
}

}  // namespace server
