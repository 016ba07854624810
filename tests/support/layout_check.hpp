#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "playtest/look.hpp"

namespace support {

/// Edges nearer than this are taken to touch: antialiasing, and the room a font leaves.
inline constexpr float kEdgeSlack = 2;

/// Whether two boxes overlap by more than their edges' slack.
inline bool meet(const engine::Box& a, const engine::Box& b) {
    return a.grown(-kEdgeSlack).overlaps(b.grown(-kEdgeSlack));
}

/// Whether a box lies within another, up to the slack.
inline bool within(const engine::Box& inner, const engine::Box& outer) {
    const engine::Box shrunk = inner.grown(-kEdgeSlack);
    return shrunk.left >= outer.left && shrunk.top >= outer.top && shrunk.right <= outer.right &&
           shrunk.bottom <= outer.bottom;
}

/// Something on the screen by a name of the checker's: a text, a number, a panel or a control.
struct Piece {
    std::string name;
    engine::Box box;
};

/// A text out of place, and what it is out of place against.
struct LayoutFault {
    std::string rule;
    Piece text;
    Piece other;
};

inline std::string describe(const engine::Box& box) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", box.left, box.top, box.width(),
                       box.height());
}

inline std::string describe(const LayoutFault& fault) {
    return fmt::format("\"{}\" {} {} \"{}\" {}", fault.text.name, describe(fault.text.box),
                       fault.rule, fault.other.name, describe(fault.other.box));
}

namespace layout {

/// A picture's file name without its folder.
inline std::string_view fileOf(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

/// The character that a digit picture draws ("ambience/7_2.png", the clock's colon), if any.
inline std::optional<char> digitOf(std::string_view name) {
    const std::string_view file = fileOf(name);
    if (file == "doppio_punti.png") return ':';
    if (file.size() == 7 && std::isdigit(static_cast<unsigned char>(file[0])) && file[1] == '_' &&
        (file[2] == '1' || file[2] == '2') && file.substr(3) == ".png") {
        return file[0];
    }
    return std::nullopt;
}

/// The numbers drawn in digit pictures, each as one piece, from left to right. A digit joins the
/// number that it stands a little way after on the same line; an emphasised number's shadow, the
/// same number a little down and to the right, is left out.
inline std::vector<Piece> numbersOf(const playtest::Look& look) {
    std::vector<Piece> digits;
    for (const playtest::Seen& image : look.images) {
        if (const auto digit = digitOf(image.name)) digits.push_back({{*digit}, image.box});
    }
    std::ranges::sort(digits, {}, [](const Piece& digit) { return digit.box.left; });
    std::vector<Piece> numbers;
    for (const Piece& digit : digits) {
        const auto joins = [&](const Piece& number) {
            const float gap = digit.box.left - number.box.right;
            const float height = number.box.height();
            // The colon's picture is taller than the figures and need not share their centre.
            const float offLine = digit.name == ":" ? height / 4 : 0.5F;
            return gap > -1 && gap < height / 2 &&
                   std::abs(digit.box.centre().y - number.box.centre().y) < offLine;
        };
        const auto number = std::find_if(numbers.rbegin(), numbers.rend(), joins);
        if (number == numbers.rend()) {
            numbers.push_back(digit);
            continue;
        }
        number->name += digit.name;
        number->box.right = digit.box.right;
        if (digit.name != ":") number->box = number->box.united(digit.box);
    }
    const auto isShadow = [&](const Piece& number) {
        return std::ranges::any_of(numbers, [&](const Piece& other) {
            const float dx = number.box.left - other.box.left;
            const float dy = number.box.top - other.box.top;
            return &other != &number && other.name == number.name && dy > 0 &&
                   dy < number.box.height() / 5 && std::abs(dx - dy * 0.75F) < 0.5F;
        });
    };
    std::vector<Piece> shown;
    for (const Piece& number : numbers) {
        if (!isShadow(number)) shown.push_back({"digits " + number.name, number.box});
    }
    return shown;
}

/// The pictures of words: the labels and stamps of the earlier modes' score and end panels.
inline bool isWordPicture(std::string_view name) {
    static const std::set<std::string_view> kWords{
        "goals_text.png",      "best_text.png",         "best_shot.png",
        "game_goals_text.png", "arcade_goals_text.png", "arcade_title.png",
        "time_title.png",      "record_ok.png",         "record_no.png"};
    return kWords.contains(fileOf(name));
}

/// The pictures that take a press: the buttons, the back arrows and the ticks.
inline bool isButton(std::string_view name) {
    return fileOf(name).starts_with("tasto_");
}

/// The buttons, and the ring that marks the ball to kick.
inline bool isControl(std::string_view name) {
    const std::string_view file = fileOf(name);
    return isButton(name) || file == "cerchio3.png" || file == "cerchio4.png";
}

/// The panels drawn as one picture: the end screens' bands and frames, the ranking's band.
inline bool isPanelPicture(std::string_view name) {
    static const std::set<std::string_view> kPanels{"back_classifica.png", "back_count.png",
                                                    "border_linea_arrivo.png", "fine_ground.png",
                                                    "barra_vuota.png"};
    return kPanels.contains(fileOf(name));
}

}  // namespace layout

/// What a player reads: the texts, the numbers drawn in digits and the pictures of words.
inline std::vector<Piece> wordsOn(const playtest::Look& look) {
    std::vector<Piece> words;
    for (const playtest::Seen& text : look.texts) words.push_back({text.name, text.box});
    for (Piece& number : layout::numbersOf(look)) words.push_back(std::move(number));
    for (const playtest::Seen& image : look.images) {
        if (layout::isWordPicture(image.name)) words.push_back({image.name, image.box});
    }
    return words;
}

/// The panels: each panel of nine pictures from its top-left corner to its bottom-right one, and
/// the panels drawn as one picture.
inline std::vector<Piece> panelsOn(const playtest::Look& look) {
    static const std::regex corner("(.*)top_left(.*)\\.png");
    std::vector<Piece> panels;
    for (auto image = look.images.begin(); image != look.images.end(); ++image) {
        if (layout::isPanelPicture(image->name)) panels.push_back({image->name, image->box});
        std::smatch match;
        if (!std::regex_match(image->name, match, corner)) continue;
        const std::string last = match[1].str() + "bot_right" + match[2].str() + ".png";
        const auto end = std::find_if(image, look.images.end(), [&](const playtest::Seen& seen) {
            return seen.name == last;
        });
        if (end == look.images.end()) continue;
        panels.push_back({match[1].str() + "panel" + match[2].str(), image->box.united(end->box)});
    }
    return panels;
}

inline std::vector<Piece> controlsOn(const playtest::Look& look) {
    std::vector<Piece> controls;
    for (const playtest::Seen& image : look.images) {
        if (layout::isControl(image.name)) controls.push_back({image.name, image.box});
    }
    return controls;
}

/// The smallest panel that holds a point, if any holds it.
inline const Piece* panelAt(const std::vector<Piece>& panels, engine::Vec2 point) {
    const Piece* found = nullptr;
    const auto area = [](const Piece& piece) { return piece.box.width() * piece.box.height(); };
    for (const Piece& panel : panels) {
        if (panel.box.contains(point) && (!found || area(panel) < area(*found))) found = &panel;
    }
    return found;
}

/// A piece lies within the smallest panel that holds its centre, and crosses no other panel's
/// edge.
inline void checkPanels(const Piece& piece, const std::vector<Piece>& panels,
                        std::vector<LayoutFault>& faults) {
    const Piece* own = panelAt(panels, piece.box.centre());
    for (const Piece& panel : panels) {
        if (!meet(piece.box, panel.box) || within(piece.box, panel.box)) continue;
        faults.push_back(
            {&panel == own ? "runs out of its panel" : "crosses the edge of", piece, panel});
    }
}

/// Every text, number and picture of words lies within the screen and within its panel, and
/// clear of every other and of every control; every button lies within the screen and its panel.
inline std::vector<LayoutFault> layoutFaults(const playtest::Look& look) {
    const std::vector<Piece> words = wordsOn(look);
    const std::vector<Piece> panels = panelsOn(look);
    const std::vector<Piece> controls = controlsOn(look);
    const Piece screen{"screen", {0, 0, look.screen.width, look.screen.height}};
    std::vector<LayoutFault> faults;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!within(word->box, screen.box)) faults.push_back({"leaves the", *word, screen});
        checkPanels(*word, panels, faults);
        for (auto other = words.begin(); other != word; ++other) {
            if (meet(word->box, other->box)) faults.push_back({"overlaps", *word, *other});
        }
        for (const Piece& control : controls) {
            if (meet(word->box, control.box)) faults.push_back({"covers", *word, control});
        }
    }
    for (const Piece& control : controls) {
        if (!layout::isButton(control.name)) continue;
        if (!within(control.box, screen.box)) faults.push_back({"leaves the", control, screen});
        checkPanels(control, panels, faults);
    }
    return faults;
}

}  // namespace support
