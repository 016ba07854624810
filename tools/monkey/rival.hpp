#pragma once

#include <string>

#include "monkey/dice.hpp"
#include "playtest/session.hpp"

namespace monkey {

/// A second player on the same server, who uses the online client without any screen.
class Rival {
public:
    /// Logs in; throws when that fails.
    Rival(const playtest::Options& options, const std::string& name);

    /// Accepts and plays most of the matches that wait for him, and may challenge the others.
    void takeTurn(Dice& dice);

private:
    void awaitAnswers();
    void catchUp();
    void playMatches(Dice& dice);

    playtest::Session session_;
};

}  // namespace monkey
