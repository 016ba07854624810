// Goes from the splash through the menus and plays a level of every theme, by way of the map.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/services/memory.hpp"
#include "playtest/session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;

void watch(playtest::Session& session, engine::Millis time) {
    // Textures are made as soon as one frame shows them, and a few frames show them all.
    constexpr engine::Millis kBetweenFrames = 200ms;
    for (; time > 0ms; time -= kBetweenFrames) {
        session.wait(kBetweenFrames);
        session.draw();
    }
}

void play(playtest::Session& session, int level) {
    session.enter("brasilia", {.id = level});
    watch(session, 1s);
    session.tap({100, 100});
    watch(session, 4200ms);
    const engine::Vec2 ball = session.glance().body("ball").value().position;
    session.flick(ball + engine::Vec2{-115, 25}, ball + engine::Vec2{-20, 4}, 50ms);
    watch(session, 1s);
}

}  // namespace

int main() try {
    // As the game does.
    platform::returnLargeBlocks();
    const support::TempDir folder;
    playtest::Session session({.dataDir = folder.path(), .mixSounds = true});
    data::Database& db = session.game().db;
    for (const data::Spiegazione& card : db.get_spiegazioni()) {
        if (!db.markTutorialDone(card.id)) return EXIT_FAILURE;
    }

    watch(session, 9s);
    session.enter("level_select");
    watch(session, 1s);
    for (const data::StatoPercorso& state : db.get_percorso()) {
        session.enter("mappa", {.t = state.id});
        watch(session, 2s);
        play(session, db.get_livelli(state.id).back().id);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
