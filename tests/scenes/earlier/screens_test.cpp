/*
 * Walks the listed scenes as a new player, in each language on two screen sizes, and checks at
 * several stages that texts, numbers and controls stand in place. A walk calls check(), which only
 * gathers faults; TearDown compares them with kKnown once all the languages and layouts are done.
 * It fails on a fault that is not listed and also on a listed one that no longer comes, so the
 * list has to follow the screens both ways. A separate test tries the fault finder on a look made
 * by hand.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "tests/scenes/earlier/fake_server.hpp"
#include "tests/support/kicking_test.hpp"
#include "tests/support/layout_check.hpp"

// Set FENNIMAX_LAYOUT_OUT to a folder to keep, for each scene, every fault found (the known ones
// too) and the screenshots and looks of each stage in English, German on the iPad and Romanian.

namespace scenes {
namespace {

using namespace support;
using namespace testing;

// The name becomes part of the combination, against which newPlayer() picks what to photograph, so
// a renamed layout must be renamed there too.
struct Layout {
    const char* name;
    const char* device;
    engine::Size size;
};

constexpr std::array<Layout, 2> kLayouts{
    {{"1136x640", "iPhone", {1136, 640}}, {"iPad", "iPad", {1024, 768}}}};

/// The languages' codes, in the order of their ids.
constexpr std::array<const char*, 6> kCodes{"en", "it", "es", "fr", "de", "ro"};

/// A fault that today's screens are known to have. Each name is a pattern, since most texts
/// change with the language; an empty one stands for any.
struct Known {
    // Scene and stage are compared whole, and neither has a wildcard.
    std::string_view scene;
    std::string_view stage;
    std::string_view text;
    // Compared whole, not as a pattern; empty stands for whichever rule was broken.
    std::string_view rule;
    std::string_view other;
    // Printed beside the fault in the report.
    std::string_view why;
};

// Matches the goals picture in whichever folder, or a number put together from digit pictures,
// whose name starts with "digits".
constexpr std::string_view kScore = "/goals_text\\.png|^digits";
constexpr std::string_view kOnTheBand = "the score stands on the band's top edge, as placed";

// TearDown keeps pointers to these entries while it counts them. An entry holds for all languages
// and layouts and need come in only one of them.
const std::vector<Known> kKnown{
    {"level_arcade_points", "end", kScore, "crosses the edge of", "fine_ground", kOnTheBand},
    {"level_time", "end", kScore, "crosses the edge of", "fine_ground", kOnTheBand},
    {"level_time", "end", "record_ok", "", "fine_ground",
     "the stamp's foot is placed a third of the band below its centre"},
    {"level_time", "end", "time_title", "overlaps", "goals_text",
     "the pictures' clear margins meet; the letters stand apart"},
    {"level_time_points", "end", kScore, "crosses the edge of", "fine_ground", kOnTheBand},
    {"riodejaneiro", "end", "^[0-9]+$", "overlaps", "[^0-9]",
     "a cell's value is centred 14 below its label, nearer than their lines; the letters stand "
     "apart"},
    {"prova_facebook2", "tutorial", "", "", "^panel$|back_classifica",
     "the card's words lie by their arrows on the dimmed hub, across its panels"},
};

playtest::Seen seen(const std::string& name, engine::Box box) {
    return {name, box, box};
}

TEST(LayoutCheck, FindsEachFaultOnceAndReadsDigitPicturesAsNumbers) {
    playtest::Look look{.screen = {568, 320}};
    // The three pieces make one panel from 100, 100 to 300, 200. The twelve is drawn twice, 1.5
    // and 2 apart, and must still be read as one number.
    look.images = {
        seen("top_left.png", {100, 100, 115, 115}), seen("mid.png", {115, 115, 285, 185}),
        seen("bot_right.png", {285, 185, 300, 200}),
        // 12 over its shadow, in the panel.
        seen("ambience/1_2.png", {111.5F, 122, 134.5F, 152}),
        seen("ambience/2_2.png", {134.5F, 122, 157.5F, 152}),
        seen("ambience/1_2.png", {110, 120, 133, 150}),
        seen("ambience/2_2.png", {133, 120, 156, 150}),
        // A clock whose colon stands taller than the screen.
        seen("ambience/1_2.png", {5, 285, 28, 315}),
        seen("ambience/doppio_punti.png", {28, 278, 38, 323}),
        seen("ambience/0_2.png", {41, 285, 64, 315}), seen("ambience/0_2.png", {64, 285, 87, 315}),
        seen("tasto_menu.png", {400, 20, 450, 70}), seen("tasto_retry.png", {280, 180, 330, 230}),
        seen("ambience/best_text.png", {300, 250, 400, 270})};
    // Half out has its centre at 290, inside the panel that ends at 300, and Across at 340,
    // outside it, so the two break different rules. Inside breaks none itself and is there for
    // Over to overlap by 10 by 15.
    look.texts = {seen("Wide", {-10, 10, 200, 30}),       seen("Across", {290, 80, 390, 105}),
                  seen("Half out", {250, 150, 330, 170}), seen("Inside", {120, 160, 200, 180}),
                  seen("Over", {190, 165, 240, 185}),     seen("Button", {420, 60, 470, 80}),
                  seen("Under", {380, 255, 440, 275})};
    std::vector<std::string> found;
    for (const LayoutFault& fault : layoutFaults(look)) {
        found.push_back(fault.text.name + " " + fault.rule + " " + fault.other.name);
    }
    // The clock is absent although its colon reaches 323 on a screen 320 high.
    EXPECT_THAT(found,
                ElementsAre("Wide leaves the screen", "Across crosses the edge of panel",
                            "Half out runs out of its panel panel", "Over overlaps Inside",
                            "Button covers tasto_menu.png", "ambience/best_text.png overlaps Under",
                            "tasto_retry.png crosses the edge of panel"));
    std::vector<std::string> numbers;
    for (const Piece& number : layout::numbersOf(look)) numbers.push_back(number.name);
    EXPECT_THAT(numbers, ElementsAre("digits 1:00", "digits 12"));
}

// Declared ahead because SceneWay points to its methods, while the class in turn takes SceneWay as
// its parameter.
class EarlierScreens;

struct SceneWay {
    const char* scene;
    /// Enters the scene and checks each stage that it has.
    void (EarlierScreens::*walk)();

    // GoogleTest finds this by the argument's type and prints the scene's name in place of the raw
    // bytes.
    friend void PrintTo(const SceneWay& way, std::ostream* out) { *out << way.scene; }
};

// Carries its own language and layout, because it is reported in TearDown, when the trace of the
// walk is gone.
struct Finding {
    std::string stage;
    std::string combination;
    LayoutFault fault;
};

/// What a new player sees at each stage of an earlier scene, in each language and layout.
class EarlierScreens : public KickingTest, public WithParamInterface<SceneWay> {
public:
    // The ways through the scenes.

    void livesArcade() {
        startAfterTap();
        // No clock to wait for: losing the balls is what ends this game.
        playToTheEnd(0s);
    }

    void pointsArcade() {
        // This mode has no start text to tap away, so the kick follows the entry directly.
        enterAndCheck();
        playToTheEnd(0s);
    }

    void practice() {
        startAfterTap();
        kickThroughBall();
        check("play");
        pause();
    }

    /// A level of 30 seconds.
    void practiceLevel() {
        startAfterTap({.id = 5});
        // One second over the level's 30, so that the next ball lost ends it.
        playToTheEnd(31s);
    }

    void timeMode() {
        startAfterTap();
        playToTheEnd(121s);
    }

    void timePointsMode() {
        enterAndCheck();
        playToTheEnd(121s);
    }

    /// The moment between two games, before it passes on.
    void between() {
        enter();
        // Short, since the scene passes on by itself.
        session().wait(100ms);
        check("entry");
    }

    void menu() { enterAndCheck(); }

    void themeSelect() {
        enterAndCheck();
        drag(-300);
        drag(-300);
        check("locked page");
    }

    void themeCustomize() {
        enterAndCheck();
        openEach({{"ambience/tasto_sfondo.png", "carousel"},
                  {"ambience/tasto_linee.png", "line colours"}});
    }

    void themeCustomizeCopy() {
        enterAndCheck();
        openEach(
            {{"ambience/tasto_linee.png", "line colours"}, {"ambience/tasto_ball.png", "balls"}});
    }

    void friendsRanking() {
        // The answers must stand before the scene is entered and starts to ask for them.
        answerAsTheSocialGraph();
        enter();
        ASSERT_TRUE(soon(ShowsDialog("Login")));
        session().answer("Ann");
        ASSERT_TRUE(soon(ShowsImage("tasto_resume.png")));
        session().wait(800ms);
        check("entry");
        press("tasto_resume.png");
        session().wait(400ms);
        check("ranking");
    }

    void earlierHub() {
        enter();
        session().wait(1500ms);
        check("tutorial");
        // The tap puts the tutorial card away and uncovers the hub.
        session().tap({300, 200});
        session().wait(1s);
        check("hub");
    }

protected:
    void SetUp() override {
        // Only the ranking needs a server. Its address goes into the options before the first game
        // below is started.
        if (GetParam().walk == &EarlierScreens::friendsRanking) {
            fake_.emplace();
            options.server = fake_->address();
        }
        // A game is started just to read the languages, then closed, so that each walk starts its
        // own.
        languages_ = game().db.languages();
        quit();
        if (const char* out = std::getenv("FENNIMAX_LAYOUT_OUT")) {
            // A run of other characters becomes one underscore: "level_arcade ultima  copia" gives
            // the folder level_arcade_ultima_copia.
            keep_ = std::filesystem::path(out) /
                    std::regex_replace(GetParam().scene, std::regex("[^A-Za-z0-9-]+"), "_");
            std::filesystem::create_directories(*keep_);
        }
    }

    /// A new player, on this layout and in this language.
    void newPlayer(const Layout& layout, const data::Lingua& language) {
        // The game must be closed before its files are deleted and the options change. Without the
        // clearing, the next walk would meet the progress of the last one.
        quit();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) {
            std::filesystem::remove_all(entry.path());
        }
        options.device = layout.device;
        options.size = layout.size;
        ASSERT_TRUE(game().db.setLanguage(language.id));
        // The ids start at 1, so id 5 takes the fifth code, "de". An id without a code makes at()
        // throw, so a new language needs one in kCodes.
        const std::string code = kCodes.at(static_cast<std::size_t>(language.id) - 1);
        combination_ = code + " " + layout.name;
        stages_ = 0;
        shooting_ = keep_ && (combination_ == "en 1136x640" || combination_ == "de iPad" ||
                              combination_ == "ro 1136x640");
    }

    void enter(const playtest::LoadingFields& fields = {}) {
        session().enter(GetParam().scene, fields);
    }

    void enterAndCheck() {
        enter();
        session().wait(1s);
        check("entry");
    }

    void check(const std::string& stage) {
        // One look serves both the faults and the written file, so the two agree.
        const playtest::Look seen = look();
        for (const LayoutFault& fault : layoutFaults(seen)) {
            findings_.push_back({stage, combination_, fault});
        }
        ++stages_;
        if (shooting_) {
            // The second stage of theme_select becomes 2-locked-page-en-1136x640; the number keeps
            // the files in the order of the walk.
            std::string name = fmt::format("{}-{}-{}", stages_, stage, combination_);
            std::ranges::replace(name, ' ', '-');
            session().shot(*keep_ / (name + ".png"));
            std::ofstream(*keep_ / (name + ".json")) << toJson(seen) << "\n";
        }
    }

    /// The start text, the tap and the countdown.
    void startAfterTap(const playtest::LoadingFields& fields = {}) {
        enter(fields);
        session().wait(1s);
        check("entry");
        kickOff();
    }

    /// A kick, the pause and back, and every ball lost once the clock has had this long.
    void playToTheEnd(engine::Millis clock) {
        // The clock runs out before the balls are lost, since a timed game ends only when a ball
        // leaves at nought.
        kickThroughBall();
        check("play");
        pause();
        resume();
        session().wait(clock);
        loseEveryBall();
        awaitEndPanel();
        check("end");
    }

    /// Each button from a new entry, and what it opens.
    void openEach(const std::vector<std::pair<const char*, const char*>>& buttons) {
        for (const auto& [button, stage] : buttons) {
            // A new entry each time, so that what the last button opened does not cover the next
            // one.
            enter();
            session().wait(300ms);
            press(button);
            session().wait(1s);
            check(stage);
        }
    }

    /// A finger swept through the ball towards the goal, once the ball is in sight.
    void kickThroughBall() {
        // A ball may be served from outside the screen, where no finger can reach it, so it must
        // first be 20 inside each edge.
        const auto inSight = [&] {
            const playtest::Look seen = session().glance();
            const auto ball = seen.body("ball");
            const engine::Box screen{20, 20, seen.screen.width - 20, seen.screen.height - 20};
            return ball && screen.contains(ball->position);
        };
        ASSERT_TRUE(session().waitUntil(inSight, 5s)) << "the ball comes in";
        const Vec2 at = session().glance().body("ball")->position;
        // The stroke rises 1 for each 4 to the right, so 40 along it has risen the 10 it started
        // below and passes through the ball's centre.
        session().flick(at + Vec2{-40, 10}, at + Vec2{12, -3}, 60ms);
        session().wait(300ms);
    }

    void press(std::string_view image) {
        session().tapImage(image);
        session().wait(600ms);
    }

    /// Presses the picture of that file, in whichever folder.
    void pressFile(std::string_view file) {
        // Scenes keep the same picture in different folders, so the file name finds it and the
        // full name is then pressed. Without a match the test fails but goes on.
        for (const playtest::Seen& image : look().images) {
            if (layout::fileOf(image.name) == file) return press(image.name);
        }
        ADD_FAILURE() << "no " << file;
    }

    void pause() {
        pressFile("tasto_pausa.png");
        check("paused");
    }

    void resume() {
        pressFile("tasto_resume.png");
        session().wait(300ms);
    }

    /// Sends each ball off the pitch, untouched, until play stops.
    void loseEveryBall() {
        // The bound of 30 turns a game that does not end into a failure instead of an endless
        // loop.
        for (int ball = 0; playing() && ball < 30; ++ball) {
            putBall({-60, 120}, {-600, 0});
            awaitBallOut();
        }
        EXPECT_FALSE(playing()) << "the game ends";
    }

    /// Until its retry button has come and the panel has stopped moving.
    void awaitEndPanel() {
        EXPECT_TRUE(session().waitUntil(
            [&] {
                return std::ranges::any_of(session().glance().images, [](const auto& image) {
                    return layout::fileOf(image.name) == "tasto_retry.png";
                });
            },
            20s))
            << "the end panel comes";
        settle();
    }

    /// Until the texts, numbers and controls have stood still for half a second.
    void settle() {
        // Joins names and boxes into one text, so that a piece that moves, comes or goes changes
        // it.
        const auto shown = [&] {
            const playtest::Look seen = session().glance();
            std::string pieces;
            for (const Piece& piece : wordsOn(seen)) pieces += piece.name + describe(piece.box);
            for (const Piece& piece : controlsOn(seen)) pieces += piece.name + describe(piece.box);
            return pieces;
        };
        std::string last;
        int still = 0;
        (void)session().waitUntil(
            [&] {
                std::string now = shown();
                // Counts looks in a row that equal the one before; a single change starts again
                // from nought. If the screen is not still after 20 seconds, the result is dropped
                // and the check goes ahead with what is shown.
                still = now == last ? still + 1 : 0;
                last = std::move(now);
                return still >= 30;
            },
            20s);
    }

    void drag(float dx) {
        const Vec2 from{300, 200};
        session().down(from);
        // Ten even moves of 16 ms, 30 units each for a drag of -300, so that the scene sees a
        // finger sliding and not one jump.
        for (int step = 1; step <= 10; ++step) {
            session().move({from.x + dx * static_cast<float>(step) / 10, from.y});
            session().wait(16ms);
        }
        session().up({from.x + dx, from.y});
        session().wait(600ms);
    }

    /// Ann's friends have long names, as many players' have.
    void answerAsTheSocialGraph() {
        const auto profile = [&](const std::string& id, const std::string& name) {
            return fmt::format(R"({{"id":"{}","name":"{}","picture":{{"data":{{"url":"{}"}}}}}})",
                               id, name, "http://127.0.0.1:1/" + id + ".jpg");
        };
        // Gives the same number as g and v and nought as p: 12, 7 and 0 for the three players.
        const auto report = [](const std::string& id, const std::string& name, int wins) {
            return fmt::format(R"({{"id":"{}","name":"{}","g":{},"v":{},"p":0}})", id, name, wins,
                               wins);
        };
        const std::string first = "Maximilian Schwarzenberger";
        const std::string second = "Alexandra Constantinescu-Popescu";
        // Needs the fake server, which SetUp creates for this walk alone.
        fake_->on("/graph/login", R"({"access_token":")" + std::string(64, 'a') + "\"}");
        fake_->on("/graph/me", profile("1", "Ann"));
        fake_->on("/zentorra/register_user.php", "1");
        fake_->on("/graph/me/profile", R"({"data":[)" + profile("1", "Ann") + "]}");
        fake_->on("/graph/me/friends", R"({"data":[)" + profile("2", first) + "," +
                                           profile("3", second) + R"(],"paging":{"next":")" +
                                           fake_->address() + "/graph/me/friends?offset=2\"}}");
        fake_->on("/fennimax_get_friends.php", R"({"data":[)" + report("2", first, 12) + "," +
                                                   report("3", second, 7) + "," +
                                                   report("1", "Ann", 0) + R"(],"last":[]})");
    }

    static bool matches(std::string_view pattern, const std::string& name) {
        // Searches anywhere in the name, so a pattern for a whole name needs its anchors, as
        // "^panel$" has.
        return pattern.empty() || std::regex_search(name, std::regex(std::string(pattern)));
    }

    // Leaves the scene out, because TearDown offers only the entries of its own scene.
    static bool isKnownAs(const Known& known, const Finding& found) {
        const LayoutFault& fault = found.fault;
        return (known.stage == found.stage) && (known.rule.empty() || known.rule == fault.rule) &&
               matches(known.text, fault.text.name) && matches(known.other, fault.other.name);
    }

    /// Fails on each fault that is not known, and on each known one that no longer comes.
    void TearDown() override {
        const std::string scene = GetParam().scene;
        std::map<const Known*, int> seen;
        for (const Known& known : kKnown) {
            // Starts each entry at nought, so that one never met still turns up in the last loop.
            if (known.scene == scene) seen[&known] = 0;
        }
        std::ofstream report;
        if (keep_) report.open(*keep_ / "violations.txt");
        for (const Finding& found : findings_) {
            // Takes the first entry that fits, in the order of kKnown. Of two entries that fit the
            // same fault only the earlier is counted, and the later may then fail as no longer
            // seen.
            const auto known = std::ranges::find_if(
                seen, [&](const auto& entry) { return isKnownAs(*entry.first, found); });
            if (known != seen.end()) ++known->second;
            const std::string line = fmt::format(
                "{} | {} | {} | {}{}", scene, found.stage, found.combination, describe(found.fault),
                known != seen.end() ? " (known: " + std::string(known->first->why) + ")" : "");
            if (report.is_open()) report << line << "\n";
            // Known faults go into the report too, but only the others fail the test.
            if (known == seen.end()) ADD_FAILURE() << line;
        }
        for (const auto& [known, times] : seen) {
            EXPECT_GT(times, 0) << "no longer seen, so off the list: " << known->stage << ", "
                                << known->text << " " << known->rule << " " << known->other;
        }
    }

    std::optional<FakeServer> fake_;
    std::vector<data::Lingua> languages_;
    // Empty unless the environment names a folder; then no report, screenshot or look is written.
    std::optional<std::filesystem::path> keep_;
    bool shooting_ = false;
    std::string combination_;
    int stages_ = 0;
    // Grows over all the walks of one scene and is judged once, at the end.
    std::vector<Finding> findings_;
};

// One test holds all the walks of a scene, so that a known fault seen in a single language is
// enough to keep its entry.
TEST_P(EarlierScreens, KeepEveryTextInPlaceInEveryLanguageAndLayout) {
    for (const Layout& layout : kLayouts) {
        for (const data::Lingua& language : languages_) {
            SCOPED_TRACE(fmt::format("{} on {}", language.nome, layout.name));
            newPlayer(layout, language);
            (this->*GetParam().walk)();
        }
    }
}

using S = EarlierScreens;

INSTANTIATE_TEST_SUITE_P(
    Scenes, EarlierScreens,
    Values(SceneWay{"prova_facebook", &S::friendsRanking},
           SceneWay{"prova_facebook2", &S::earlierHub}, SceneWay{"level_arcade", &S::livesArcade},
           SceneWay{"level_arcade_retry", &S::between},
           SceneWay{"level_arcade ultima  copia", &S::livesArcade},
           SceneWay{"level_arcade_points", &S::pointsArcade},
           SceneWay{"level_arcade_points_retry", &S::between},
           SceneWay{"level_arcade - Copia", &S::livesArcade},
           SceneWay{"theme_select", &S::themeSelect},
           SceneWay{"theme_customize", &S::themeCustomize},
           SceneWay{"theme_customize - Copia", &S::themeCustomizeCopy},
           SceneWay{"settings - Copia", &S::menu}, SceneWay{"settings con palle", &S::menu},
           SceneWay{"introduction", &S::practice}, SceneWay{"introduction2", &S::practice},
           SceneWay{"introduction3", &S::practice}, SceneWay{"saopaolo", &S::practice},
           SceneWay{"training", &S::practice}, SceneWay{"riodejaneiro", &S::practiceLevel},
           SceneWay{"level_time", &S::timeMode}, SceneWay{"level_time_points", &S::timePointsMode},
           SceneWay{"level_time_retry", &S::between},
           SceneWay{"level_time_points_retry", &S::between}),
    [](const TestParamInfo<SceneWay>& info) {
        // Test names may hold only letters, digits and underscores, so the hyphen goes as well:
        // "level_arcade - Copia" becomes level_arcade_Copia. Two scenes must not end up with the
        // same name.
        return std::regex_replace(info.param.scene, std::regex("[^A-Za-z0-9]+"), "_");
    });

}  // namespace
}  // namespace scenes
