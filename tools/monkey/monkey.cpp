#include "monkey/monkey.hpp"

#include <array>

#include <fmt/core.h>

#include "monkey/dead_ends.hpp"
#include "monkey/sight.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;

/// Every scene has a way out that a monkey finds sooner.
constexpr engine::Millis kLongestStay = 20min;

/// Scenes that no control of the game leads to yet; the monkey drops into them now and then. A
/// scene that gets its way in from the menus leaves this list.
constexpr std::array kEnteredByName{"prova_facebook",
                                    "prova_facebook2",
                                    "level_arcade",
                                    "level_arcade_retry",
                                    "level_arcade ultima  copia",
                                    "level_arcade_points",
                                    "level_arcade_points_retry",
                                    "level_arcade - Copia",
                                    "theme_select",
                                    "theme_customize",
                                    "theme_customize - Copia",
                                    "settings - Copia",
                                    "settings con palle",
                                    "introduction",
                                    "introduction2",
                                    "introduction3",
                                    "saopaolo",
                                    "training",
                                    "riodejaneiro",
                                    "level_time",
                                    "level_time_retry",
                                    "level_time_points",
                                    "level_time_points_retry"};

playtest::Options deviceFor(const Options& options) {
    struct Device {
        const char* name;
        engine::Size size;
    };
    static constexpr Device kDevices[] = {{"Linux", {1136, 640}},
                                          {"Android", {800, 480}},
                                          {"iPhone", {960, 640}},
                                          {"iPad", {1024, 768}}};
    static constexpr const char* kLanguages[] = {"en", "it", "es", "fr", "de", "ro", "en"};
    const Device& device = kDevices[options.seed % std::size(kDevices)];
    return {.dataDir = options.dataDir,
            .size = device.size,
            .device = device.name,
            .language = kLanguages[options.seed % std::size(kLanguages)],
            .seed = options.seed};
}

}  // namespace

Monkey::Monkey(const Options& options)
    : dice_(options.seed), trace_(options.trace), arena_(deviceFor(options), options.online) {}

void Monkey::roam(engine::Millis gameTime) {
    while (arena_.played() < gameTime) {
        bout();
        rest();
        if (dice_.oneIn(5)) leaveMap();
        if (dice_.oneIn(2)) leaveMenu();
        changeWorld();
    }
}

void Monkey::note(const std::string& action) {
    if (!trace_) return;
    const playtest::Look look = session().glance();
    *trace_ << fmt::format("{:.3f} {} {}: {}\n", arena_.played() / 1.0s, look.scene.value_or("-"),
                           look.levelT.value_or(0), action)
            << std::flush;
}

void Monkey::pass(int steps) {
    for (; steps > 0; --steps) {
        arena_.step();
        hands_.advance(session());
    }
}

void Monkey::bout() {
    static constexpr int kLongestPauses[] = {3, 12, 40};
    const int longestPause = dice_.pick(kLongestPauses);
    // Only some bouts are played to the end of a level; the others would pause and leave first.
    const bool keen = dice_.oneIn(2);
    for (int actions = dice_.between(5, 60); actions > 0; --actions) {
        // Answers that come late find the game somewhere else.
        if (dice_.oneIn(10)) session().holdAnswers(dice_.oneIn(3));
        const kit::Ball* const ball = kickableBall(session().runtime());
        if (session().dialog()) {
            answerDialog();
        } else if (ball && (keen || dice_.oneIn(2))) {
            kick(ball->position());
        } else if (!keen || !session().runtime().physics().running()) {
            act();
        }
        pass(dice_.between(0, longestPause));
    }
}

void Monkey::rest() {
    while (hands_.fingersDown() > 0) pass(1);
    session().holdAnswers(false);
    note("check");
    requireNoDeadEnd(session(), [this] { arena_.step(); });
    if (arena_.timeInScene() > kLongestStay) throw DeadEnd("the scene cannot be left");
    if (!session().missingAssets().empty()) {
        throw std::runtime_error("there is no " + *session().missingAssets().begin());
    }
    // Also drops the sounds and the calls that have piled up.
    session().look();
    if (dice_.oneIn(10)) session().screen();
}

/// The map is three views deep, and would keep a monkey from the other scenes.
void Monkey::leaveMap() {
    for (int views = 3; views > 0; --views) {
        if (session().runtime().scenes().currentName() != "mappa") return;
        pressBack();
        pass(90);
    }
}

/// Play is one control among many there, and would be found too seldom.
void Monkey::leaveMenu() {
    const data::Database& db = session().game().db;
    const playtest::Look look = session().glance();
    const auto play = look.text(db.menuTexts(db.language()).play);
    if (look.scene == "menu" && play) stroke({play->visible.centre(), play->visible.centre()});
    pass(3);
}

void Monkey::changeWorld() {
    const bool serverUp = !dice_.oneIn(25);
    if (!serverUp) note("server down");
    arena_.setServerUp(serverUp);
    if (dice_.oneIn(12)) {
        note("rival");
        arena_.rivalsTurn(dice_);
    }
    if (dice_.oneIn(40)) {
        note("relaunch");
        if (dice_.oneIn(2)) session().system(engine::SystemEvent::Exit);
        arena_.relaunch(dice_.between(0, 7));
        growCareer();
    } else if (dice_.oneIn(120)) {
        note("reinstall");
        arena_.reinstall();
    } else if (session().runtime().scenes().currentName() == "mappa" && dice_.oneIn(6)) {
        dropIntoLevel();
    } else if (!kEnteredByName.empty() && dice_.oneIn(20)) {
        const char* const scene = dice_.pick(kEnteredByName);
        note(fmt::format("enter {}", scene));
        session().enter(scene);
    }
}

/// By itself a monkey seldom finds the first level, with its tutorial cards, or a late one.
void Monkey::dropIntoLevel() {
    const auto levels = session().game().db.get_livelli_all();
    const data::Livello& level = dice_.oneIn(2) ? levels.front() : dice_.pick(levels);
    note(fmt::format("level {}", level.id));
    session().enter("brasilia", {.id = level.id, .last_stars = data::calcolaStelle(level)});
}

/// A monkey earns too little to see much of the world.
void Monkey::growCareer() {
    data::Database& db = session().game().db;
    const auto levels = db.get_livelli_all();
    for (int count = 0; count < 20; ++count) {
        const data::Results play{.goals = dice_.between(0, 30), .points = dice_.between(0, 9000)};
        static_cast<void>(db.storeLevelResult(dice_.pick(levels).id, play));
    }
    static_cast<void>(db.unlockState(dice_.pick(db.get_percorso()).id));
}

}  // namespace monkey
