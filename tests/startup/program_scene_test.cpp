/*
 * Launches the program as a process of its own and checks that the scene and field on its command
 * line reach the screen. The picture it saved is measured against two that the in-process session
 * draws, one of the scene asked for and one of the menu. Both routes must draw at one size,
 * because the pictures are compared pixel by pixel.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/graphics/bitmap.hpp"
#include "tests/support/scene_test.hpp"

namespace startup {
namespace {

using namespace std::chrono_literals;

/// Of two pictures of one size, the mean difference of a colour channel, from 0 to 255.
double difference(const platform::Bitmap& one, const platform::Bitmap& other) {
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const platform::Pixel a = one.at(x, y);
            const platform::Pixel b = other.at(x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    // Three channels count for each pixel, so pictures that differ by 30 in red alone come out at
    // 10.
    return sum / (3.0 * one.width() * one.height());
}

class ProgramTest : public support::SceneTest {
protected:
    static constexpr engine::Size kSize{568, 320};

    ProgramTest() { options.size = kSize; }

    /// What the game's window showed last, before the game was asked to end.
    platform::Bitmap lastFrame(const std::string& scene) {
        // The offscreen driver writes every frame that a software renderer presents into the
        // working folder.
        const std::string command =
            "cd '" + frames_.path().string() +
            "' && SDL_VIDEODRIVER=offscreen SDL_VIDEO_OFFSCREEN_SAVE_FRAMES=1 "
            "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=none "
            "timeout --preserve-status -s TERM 3 " FENNIMAX
            " --size 568x320 --data-dir data "
            "--scene '" +
            scene + "'";
        // After 3 seconds timeout sends TERM, and --preserve-status passes on the program's own
        // status, so 0 also asks for an orderly end on that signal.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::filesystem::path last;
        for (const auto& entry : std::filesystem::directory_iterator(frames_.path())) {
            // The folder is listed in no set order, so the greatest path wins; the empty starting
            // path sorts before any other.
            if (entry.path().extension() == ".bmp" && entry.path() > last) last = entry.path();
        }
        return platform::Bitmap::load(last);
    }

    platform::Bitmap screenOf(const std::string& scene, const playtest::LoadingFields& fields) {
        session().enter(scene, fields);
        session().wait(1s);
        return session().screen();
    }

private:
    support::TempDir frames_;
};

TEST_F(ProgramTest, StartsInTheSceneWithTheFieldsGivenAfterItsName) {
    const platform::Bitmap frame = lastFrame("riodejaneiro id=5");
    ASSERT_EQ(frame.size(), kSize);
    const double fromPractice = difference(frame, screenOf("riodejaneiro", {.id = 5}));
    const double fromMenu = difference(frame, screenOf("menu", {}));
    // The bound is relative: if the menu differs by 40, the practice scene must stay below 10.
    EXPECT_LT(fromPractice, fromMenu / 4) << fromPractice << " against " << fromMenu;
}

}  // namespace
}  // namespace startup
