/*
 * Drives the game through a list of scenes and writes what goes wrong to a stream. For each stop,
 * visit runs a route that brings a scene up and stores it in scene_, then play acts on it and
 * leave finds a way out; moved ends their loops once that scene is gone. Much of the time runs
 * through pass, which calls inspect after every short wait, so a fault can surface in the middle
 * of a part. Such a Fault unwinds to visit, which records it and lets the next stop begin.
 */
#include "sweep/course.hpp"

#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "kit/scene.hpp"
#include "monkey/dead_ends.hpp"
#include "monkey/sight.hpp"
#include "startup/scene_entry.hpp"

namespace sweep {
namespace {

using namespace std::chrono_literals;
using engine::Millis;
using engine::Vec2;
using kit::Layer;

using monkey::kLongestWait;
constexpr Millis kLongestWayOut = 2min;
constexpr Millis kGlanceEvery = 250ms;
constexpr Millis kBeatEvery = 5s;
constexpr int kKicks = 6;
constexpr float kFarPastTheScreen = 100;
/// Where the opening tap of a mode goes; no control lies there.
constexpr Vec2 kOpeningTap{100, 200};

/// The controls that lead out, by the picture they show, the surest first.
const std::vector<const char*> kWaysOut{"tasto_menu.png",  "ambience/tasto_menu.png",
                                        "tasto_back.png",  "ambience/tasto_back.png",
                                        "tasto_pausa.png", "ambience/tasto_pausa.png"};

/// Every scene, as `--scene` takes it.
constexpr const char* kEntries[] = {
    "menu",
    "settings",
    "info",
    "level_select",
    "mappa",
    "mappa t=1",
    "brasilia id=1",
    "brasilia id=5",
    "brasilia id=40 aiuto=1",
    "prova_facebook3",
    "level_sfida",
    "cambiaScena scene=menu",
    "prova_facebook",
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
    "saopaolo id=40",
    "training tema=3",
    "riodejaneiro id=5",
    "level_time",
    "level_time_retry",
    "level_time_points",
    "level_time_points_retry",
};

}  // namespace

const std::vector<Stop>& stops() {
    static const std::vector<Stop> kStops = [] {
        std::vector<Stop> made;
        for (const char* entry : kEntries) {
            auto [scene, fields] = startup::readSceneEntry(entry);
            // The play tester's `enter` takes a name with blanks in quotes.
            std::string label = scene.find(' ') == std::string::npos
                                    ? std::string(entry)
                                    : fmt::format("\"{}\"{}", scene, entry + scene.size());
            // The moves come last, since the label is cut from the entry by the length of scene. A
            // name such as settings con palle ends up in quotes, while mappa t=1 is its own label.
            made.push_back({std::move(scene), std::move(fields), std::move(label)});
        }
        return made;
    }();
    return kStops;
}

Course::Course(playtest::Session& session, WrapWatch wraps, std::ostream& out)
    : session_(session), wraps_(std::move(wraps)), out_(out) {}

void Course::run() {
    visit("the live way", [this] { walkIn(); });
    for (const Stop& stop : stops()) visit(stop.label, [this, &stop] { arrive(stop); });
    where_ = "the exit event";
    note("quitting");
    session_.system(engine::SystemEvent::Exit);
}

void Course::visit(const std::string& where, const std::function<void()>& route) {
    where_ = where;
    leastTapped_ = {};
    // A fault skips the rest of the stop, leave included. The next one does not depend on it, as
    // its route starts with Session::enter and so builds a scene of its own.
    try {
        route();
        play();
        leave();
    } catch (const Fault& fault) {
        tell(fault.kind, fault.what());
    } catch (const monkey::DeadEnd& deadEnd) {
        tell("dead end", deadEnd.what());
    }
}

/// Once: what a scene shows, the next may show again as it is left.
void Course::tell(const std::string& kind, const std::string& what) {
    if (!told_.insert(kind + what).second) return;
    out_ << "fault " << kind << '\t' << where_ << '\t' << what << '\n' << std::flush;
}

void Course::arrive(const Stop& stop) {
    note("entering");
    session_.enter(stop.scene, stop.fields);
    engine::Group* const scene = session_.runtime().scenes().current();
    if (!scene) throw Fault("blank screen", "no scene was built");
    // Set before requireDrawn, whose wait ends at once while scene_ is empty.
    scene_ = *scene;
    requireDrawn();
}

/// From the menu by its controls into the first state, and through its first level's panel.
void Course::walkIn() {
    const data::Database& db = session_.game().db;
    // Tells whether the text was there, not whether the tap did anything. The wait and the
    // clearing happen in both cases.
    const auto tapText = [this](const std::string& text) {
        const auto seen = session_.glance().text(text);
        if (seen) session_.tap(seen->visible.centre());
        pass(1200ms);
        clearAllWay();
        return seen.has_value();
    };
    note("entering menu");
    session_.enter("menu");
    pass(1s);
    const data::TestiMenu menu = db.menuTexts(db.language());
    const data::TestiVari texts = db.get_testi_vari(db.language());
    const bool opened =
        tapText(menu.play) && tapText(menu.arcade) && tapPicture({"home_mappa.png"});
    // A control that is not found just shortens the walk: the stop goes on with whatever scene is
    // current.
    if (opened) {
        pass(1200ms);
        clearAllWay();
        if (tapText(texts.unblock)) tapText(texts.confirm);
        // The ball's picture is named for the theme; what lies behind it is not.
        static const std::regex kLevelMarker(R"(ball_.*_mappa\.png|back_palla_mappa\.png)");
        // Kept in a local because glance returns its Look by value and marker points into this
        // vector. The search runs from the back, so among several markers the last listed is
        // tapped.
        const std::vector<playtest::Seen> images = session_.glance().images;
        const auto marker = std::find_if(images.rbegin(), images.rend(), [](const auto& image) {
            return std::regex_match(image.name, kLevelMarker);
        });
        if (marker != images.rend()) {
            session_.tap(marker->visible.centre());
            pass(1200ms);
            clearAllWay();
            tapText(texts.play);
        }
    }
    note("walked into " + session_.runtime().scenes().currentName());
    engine::Group* const scene = session_.runtime().scenes().current();
    if (!scene) throw Fault("blank screen", "no scene was built");
    scene_ = *scene;
    requireDrawn();
}

void Course::play() {
    note("playing");
    // A round does one thing, and clearing the way uses one up as well: two cards in a row leave
    // four of the six rounds. Since kick goes by the round's number, a first kick in round 1 goes
    // away from the goal.
    for (int round = 0; round < kKicks && !moved(); ++round) {
        if (clearWay()) {
            pass(600ms);
        } else if (monkey::kickableBall(session_.runtime())) {
            kick(round);
            pass(1500ms);
        } else {
            session_.tap(kOpeningTap);
            pass(1500ms);
        }
    }
    // The cast is null for a missing scene as well as for one of another class, and neither is
    // searched.
    if (moved() || !dynamic_cast<kit::Scene*>(session_.runtime().scenes().current())) return;
    note("looking for a dead end");
    monkey::requireNoDeadEnd(session_, [this] {
        session_.wait(engine::kStep);
        inspect();
    });
}

void Course::leave() {
    note("leaving");
    const Millis deadline = session_.runtime().now() + kLongestWayOut;
    // Without a ball the rounds go back key, way-out picture, some control, and repeat. With one,
    // odd rounds kick, while rounds 0, 2 and 4 still try the back key, a control and a picture, so
    // six rounds cover all three. Clearing the way takes a round too.
    for (int round = 0; !moved(); ++round) {
        if (session_.runtime().now() > deadline) {
            throw Fault("cannot leave", "neither its back key nor any of its controls leads out");
        }
        if (clearWay()) {
            pass(600ms);
            continue;
        }
        // A match has no way out but its last ball.
        if (round % 2 == 1 && monkey::kickableBall(session_.runtime())) {
            kick(1);
        } else if (round % 3 == 0) {
            session_.key(engine::Key::Back);
        } else if (round % 3 == 2 || !tapPicture(kWaysOut)) {
            tapSomeControl();
        }
        pass(1s);
    }
    note("left for " + session_.runtime().scenes().currentName());
    pass(1500ms);
}

void Course::pass(Millis time) {
    for (Millis passed{}; passed < time; passed += kGlanceEvery) {
        // The last wait is cut to what remains: 600 ms run as 250, 250 and 100, with an inspection
        // after each.
        session_.wait(std::min(kGlanceEvery, time - passed));
        inspect();
    }
}

void Course::inspect() {
    // However long a part takes, the game is seen to move on.
    if (const Millis now = session_.runtime().now(); now - lastBeat_ >= kBeatEvery) {
        lastBeat_ = now;
        out_ << ".\n" << std::flush;
    }
    const playtest::Look look = session_.glance();
    const std::string& scene = session_.runtime().scenes().currentName();
    if (const auto wrap = wraps_.wrapIn(look)) {
        throw Fault("wrapped number", "shows " + *wrap + " in " + scene);
    }
    // No scene zooms that far; the screen is one block of colour.
    const float farthest = kFarPastTheScreen * std::max(look.screen.width, look.screen.height);
    for (const playtest::Seen& image : look.images) {
        // On a screen of 960 x 640 the limit is 96,000, and a picture that reaches it on either
        // side is a fault.
        if (std::max(image.box.width(), image.box.height()) < farthest) continue;
        throw Fault("blank screen",
                    fmt::format("shows {} blown up to {:.0f} x {:.0f} in {}", image.name,
                                image.box.width(), image.box.height(), scene));
    }
}

bool Course::clearWay() {
    // The dialog comes first because the game hears no input while one is open. Its first button
    // is pressed, whatever it says; a dialog without buttons is passed over.
    if (const engine::Dialog* dialog = session_.dialog(); dialog && !dialog->buttons.empty()) {
        session_.answer(dialog->buttons.front());
        return true;
    }
    if (session_.glance().levelT != static_cast<int>(Layer::Tutorial)) return false;
    session_.tap({session_.runtime().screen().width / 2, session_.runtime().screen().height / 3});
    return true;
}

void Course::clearAllWay() {
    // A card may take a moment before it heeds a tap; cards and dialogs that never end are the
    // dead ends' to find.
    constexpr int kMostInARow = 20;
    for (int cleared = 0; cleared < kMostInARow && clearWay(); ++cleared) pass(1200ms);
}

/// Something of the scene, not only the overlay, is on the screen within the longest wait.
void Course::requireDrawn() {
    const game::Loading& overlay = session_.game().loading;
    // A scene that gives way to another before it draws ends the wait without a fault.
    for (Millis waited{}; !moved(); waited += kGlanceEvery) {
        const bool covering =
            overlay.alpha() > 0 && (overlay.l.alpha() > 0 || overlay.l2.alpha() > 0);
        // Overlay pictures that show are counted off: with both visible, two pictures on the
        // screen are not enough and a third thing ends the wait.
        const std::size_t ofOverlay =
            covering ? (overlay.l.alpha() > 0) + (overlay.l2.alpha() > 0) : 0;
        const playtest::Look look = session_.glance();
        if (look.images.size() + look.texts.size() > ofOverlay) return;
        if (waited > kLongestWait) {
            throw Fault("blank screen",
                        covering ? "the loading overlay stays" : "nothing is drawn");
        }
        pass(kGlanceEvery);
    }
}

bool Course::tapPicture(const std::vector<const char*>& files) {
    const playtest::Look look = session_.glance();
    // The order of the list decides, not the place on the screen.
    for (const char* file : files) {
        if (const auto seen = look.image(file)) {
            session_.tap(seen->visible.centre());
            return true;
        }
    }
    return false;
}

void Course::tapSomeControl() {
    const auto controls = monkey::controlsOnScreen(session_.runtime());
    if (!controls.empty()) session_.tap(leastTapped_.pick(controls));
}

/// At the goal, and every other kick away from it, so that errors come too.
void Course::kick(int number) {
    // Must not be null: both callers have found a kickable ball just before, with no step of the
    // game in between.
    const kit::Ball* const ball = monkey::kickableBall(session_.runtime());
    const Vec2 place = ball->parent()->toScreen(ball->position());
    const engine::Size screen = session_.runtime().screen();
    const Vec2 target = number % 2 == 0 ? Vec2{screen.width - 40, screen.height * 0.4F}
                                        : Vec2{0, screen.height * 0.4F};
    const Vec2 aim = target - place;
    // For a distant target a stride is just under 30 long, and the added 1 avoids a division by
    // zero when the ball lies on the target. An aim of 299 is scaled by 30 / 300 to 29.9, and the
    // flick then runs from two strides behind the ball to one beyond it, about 90 in 50 ms.
    const Vec2 stride = aim * (30 / (aim.length() + 1));
    session_.flick(place - stride * 2, place + stride, 50ms);
}

bool Course::moved() const {
    return !scene_;
}

void Course::note(const std::string& part) {
    // Flushed at once, so that the last line still tells the place if the process dies in the next
    // part.
    out_ << "at " << where_ << ": " << part << '\n' << std::flush;
}

}  // namespace sweep
