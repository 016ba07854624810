/*
 * Follows the game from launch to the menu on a clock that the tests move by hand: the display
 * settings, the splash and its music, the launch image and the calls to the platform's services.
 * Later tests turn to what runs on that clock: the count of seconds, the spinners and the timed
 * pass-through scene. The game launches at the first use of session(), game() or look(), so a test
 * sets its options before these, or quits first.
 */
#include "engine/shapes.hpp"
#include "startup/config.hpp"
#include "tests/support/scene_test.hpp"

namespace startup {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
using engine::Size;
using playtest::Call;

TEST(DisplayConfigTest, FollowsTheModelAndTheScreen) {
    struct Case {
        const char* model;
        Size pixels;
        Size content;
        const char* suffix;
    };
    // Apart from the plain iPad, which keeps 460 x 345 whatever its pixels, the content is 320
    // high and as wide as the screen's shape asks: 480 x 800 gives 800 / 480 * 320 = 533.33.
    for (const Case& device : std::vector<Case>{
             {"iPad", {768, 1024}, {460, 345}, "@2x"},
             {"iPad", {2048, 1536}, {460, 345}, "@3x"},
             {"iPad", {300, 400}, {460, 345}, ""},
             {"iPad Simulator", {768, 1024}, {426.67F, 320}, "@2x"},
             {"iPhone", {640, 1136}, {568, 320}, "@2x"},
             {"iPhone", {320, 480}, {480, 320}, ""},
             {"Android", {480, 800}, {533.33F, 320}, "@15x"},
             {"Android", {1620, 2700}, {533.33F, 320}, "@2x"},
         }) {
        SCOPED_TRACE(Message() << device.model << ' ' << device.pixels.width);
        const DisplayConfig display = config(device.model, device.pixels);
        EXPECT_NEAR(display.content.width, device.content.width, 0.01);
        EXPECT_NEAR(display.content.height, device.content.height, 0.01);
        EXPECT_EQ(display.imageSuffix, device.suffix);
    }
}

class StartupTest : public SceneTest {
protected:
    // Takes a point on the runtime's clock, not a length: at 2650ms, asking for 2700ms waits 50ms.
    // Times within one launch must therefore rise.
    void waitUntilTime(engine::Millis time) { session().wait(time - session().runtime().now()); }
    // The last image listed counts as the front one; back() needs at least one to be there.
    std::string frontImage() { return session().glance().images.back().name; }

    void launchOn(const std::string& device) {
        quit();
        options.device = device;
    }
};

TEST_F(StartupTest, TheSplashRunsItsThreePicturesAndEndsInTheMenu) {
    // Each change of picture is caught between two looks 50 ms apart, such as 2650 and 2700.
    for (const auto& [time, picture] : {std::pair{2650ms, "Default-568h@2x.png"},
                                        {2700ms, "Default2.png"},
                                        {5150ms, "Default2.png"},
                                        {5200ms, "Loading.png"},
                                        {7950ms, "Loading.png"}}) {
        waitUntilTime(time);
        EXPECT_EQ(frontImage(), picture) << time.count();
    }
    EXPECT_EQ(look().scene, std::nullopt);
    waitUntilTime(8000ms);
    EXPECT_THAT(look(), InScene("menu"));
    EXPECT_EQ(game().loading.alpha(), 0);
}

TEST_F(StartupTest, TheMusicStartsOnceAtTheEndOfTheSplashUnlessItIsOff) {
    waitUntilTime(7950ms);
    EXPECT_THAT(look().sounds, IsEmpty());
    waitUntilTime(9s);
    EXPECT_THAT(look().sounds, ElementsAre("fennimax_theme_song.mp3"));

    // Goes into the saved game, which the launch after quit() reads again.
    ASSERT_TRUE(game().db.setSong(false));
    quit();
    waitUntilTime(9s);
    EXPECT_THAT(look().sounds, IsEmpty());
}

TEST_F(StartupTest, EachDeviceGetsItsLaunchImage) {
    struct Case {
        const char* device;
        Size pixels;
        const char* file;
        Size onScreen;
    };
    for (const Case& launch : std::vector<Case>{
             {"iPhone", {1136, 640}, "Default-568h@2x.png", {568, 320}},
             {"iPhone", {960, 640}, "Default.png", {480, 320}},
             {"iPad", {1024, 768}, "Default-Landscape.png", {460, 345}},
             {"Android", {800, 480}, "Default-Landscape.png", {426.67F, 320}},
         }) {
        SCOPED_TRACE(launch.device);
        launchOn(launch.device);
        options.size = launch.pixels;
        // This look launches the game, so the device and the size have to be set above it.
        const playtest::Look first = look();
        const engine::Box box = first.image(launch.file).value().box;
        EXPECT_NEAR(box.width(), launch.onScreen.width, 0.01);
        EXPECT_NEAR(box.height(), launch.onScreen.height, 0.01);
        // On Android the picture fills 426.67 of 533.33, which leaves 53.33 on each side.
        EXPECT_NEAR(box.centre().x, first.screen.width / 2, 0.01);
    }
}

TEST_F(StartupTest, EachPlatformStartsItsGameServiceAndRegistersForPush) {
    for (const auto& [device, provider, deviceType] :
         {std::tuple{"Android", "google", 2}, {"Win", "google", 1}, {"iPhone", "gamecenter", 1}}) {
        SCOPED_TRACE(device);
        launchOn(device);
        EXPECT_FALSE(game().online.push);
        session().wait(100ms);
        // The whole list is compared, so the order counts and an extra call fails.
        std::vector<Call> expected{{"gameNetwork", "init", {provider}},
                                   {"native", "registerForPush"}};
        if (game().androidServices()) expected.push_back({"gameNetwork", "login", {true}});
        EXPECT_EQ(look().calls, expected);

        // value() throws if no registration came, which fails the test before anything empty is
        // read.
        const auto [token, id, type] = game().online.push.value();
        EXPECT_THAT(token, Not(IsEmpty()));
        EXPECT_EQ(id, session().runtime().device().id);
        EXPECT_EQ(type, deviceType);
    }
}

TEST_F(StartupTest, TheClockCountsOnFromWhateverTimeItWasGiven) {
    session().wait(3s);
    EXPECT_EQ(game().loading.tempoRim, options.time + 3);
    // Shows that the clock adds to the stored value: 500 becomes 510, whatever time the launch was
    // given.
    game().loading.tempoRim = 500;
    session().wait(10s);
    EXPECT_EQ(game().loading.tempoRim, 510);
}

TEST_F(StartupTest, SpinnersTurnEvenWhenOneOfThemHasGone) {
    engine::Node& gone = session().runtime().stage().add<engine::Rect>(1, 1);
    engine::Node& spinner = session().runtime().stage().add<engine::Rect>(1, 1);
    // The removed node stands first, so the turning has to get past it to reach the spinner.
    game().loading.rot = {gone, spinner};
    gone.remove();
    session().wait(1s);
    EXPECT_EQ(spinner.rotation(), 300);
}

TEST_F(StartupTest, ThePassThroughSceneReadsItsTargetAfter200AndEntersItAfter600) {
    session().enter("cambiaScena", {.scene = "menu"});
    game().loading.setAlpha(1);
    session().wait(150ms);
    // It is now 150 ms, before the target is read at 200, so info counts; settings comes at 250,
    // too late. The look at 550 still finds the pass-through, the one at 600 finds info.
    game().loading.scene = "info";
    session().wait(100ms);
    game().loading.scene = "settings";
    session().wait(300ms);
    EXPECT_THAT(look(), AllOf(InScene("cambiaScena"), ShowsImage("Loading.png")));
    session().wait(50ms);
    EXPECT_THAT(look(), InScene("info"));
    EXPECT_EQ(game().loading.l2.alpha(), 1);
}

}  // namespace
}  // namespace startup
