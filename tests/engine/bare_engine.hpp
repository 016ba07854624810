/*
 * Runs the engine without a game: tests put nodes on the empty stage, send touches and advance
 * time by hand. Callbacks made by note() write to the log, which takeLog() returns and empties.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime.hpp"
#include "engine/shapes.hpp"
#include "tests/support/idle_services.hpp"

namespace engine {

/// A runtime with nothing on the stage, and a log for callbacks to write to.
class BareEngine : public testing::Test {
protected:
    void run(Millis time) {
        // Time passes in whole steps, rounded to the nearest number of them.
        for (long i = std::lround(time / kStep); i > 0; --i) runtime.step();
    }
    void touch(Touch::Phase phase, float x, float y, TouchId id = 0) {
        runtime.dispatch(Touch{phase, id, {x, y}, runtime.now()});
    }
    auto note(std::string entry) {
        return [this, entry = std::move(entry)](const auto&...) { log.push_back(entry); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Declared before the runtime, which is built from it and must be destroyed first.
    support::IdleServices services;
    Runtime runtime{services.all(), {568, 320}, 1};
    Group& stage = runtime.stage();
    std::vector<std::string> log;
};

}  // namespace engine
