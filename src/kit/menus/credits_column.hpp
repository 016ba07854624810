#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>

#include "kit/base.hpp"

namespace kit {

struct CreditText {
    std::string words;
    float size;
    bool wrapped = false;
};

struct CreditImage {
    std::string file;
    float width;
    float height;
};

struct FontCredit {};

using CreditRow = std::variant<CreditText, CreditImage, FontCredit>;

/// The rows one below the other with a screen's height of room before and after, all of it
/// touchable. `listener` is handed each font-credit button to bring it to life.
Gruppo& creaPresText(Group& parent, std::span<const CreditRow> rows, float width,
                     const std::function<void(Node& button)>& listener);

}  // namespace kit
