#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "playtest/look.hpp"

namespace sweep {

/// Looks for a number on the screen that only a 32-bit copy of a stored one can give: a limit of
/// 32 bits, or the wrap of the stored number, or of a few times it, as a sum gives.
class WrapWatch {
public:
    /// `stored` is the number that the damage put in the save, if any; that one is right.
    explicit WrapWatch(std::optional<std::int64_t> stored);

    /// The text, or the number drawn in digit pictures, that shows one; nothing if none does.
    std::optional<std::string> wrapIn(const playtest::Look& look) const;

private:
    bool suspect(std::int64_t number) const { return suspects_.contains(number); }

    std::set<std::int64_t> suspects_;
};

}  // namespace sweep
