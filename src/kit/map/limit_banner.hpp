#pragma once

#include "data/level.hpp"
#include "kit/texts.hpp"

namespace kit {

/// A level's limit in words, on a black strip between two caps in the colour of its type.
class LimitBanner : public Gruppo {
public:
    LimitBanner(Group& parent, float width, const std::string& words, data::LimitType type);

    /// The banner keeps its size.
    void aggiornaText(const std::string& words);

private:
    TextObject& text_;
    float room_;
};

LimitBanner& creaLimite(Group& parent, float width, const std::string& words, data::LimitType type);
Gruppo& creaLimiteBackBlack(Group& parent, float width, float height);
Gruppo& creaLimiteReg(Group& parent, data::LimitType type, float height);

}  // namespace kit
