/*
 * Drives scenes of buttons and panels the way a player does, for the tests built on this fixture.
 * Its helpers act on the session of the base fixture and then let 600 ms pass, so that the next
 * look meets the scene after its reaction. The layout loop quits the game, changes the shared
 * options and runs one check per language.
 */
#pragma once

#include "kit/scene.hpp"
#include "tests/support/layout_check.hpp"
#include "tests/support/scene_test.hpp"

namespace scenes {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
using engine::Key;
using engine::SystemEvent;
using engine::Vec2;
using kit::Layer;
using playtest::Call;

/// For the scenes that are made of buttons and panels.
class ScreenTest : public SceneTest {
protected:
    void press(std::string_view image) {
        session().tapImage(image);
        session().wait(600ms);
    }

    void pressText(std::string_view text) {
        session().tapText(text);
        session().wait(600ms);
    }

    Vec2 placeOf(std::string_view image) {
        // value() throws when the image is not found, so no place is made up for it.
        return session().glance().image(image).value().box.centre();
    }

    void dismissAlert() {
        ASSERT_THAT(look(), ShowsDialog("Error"));
        session().answer("OK");
        session().wait(600ms);
    }

    /// No text is cut off at the sides or runs over another.
    void expectLegible() { expectLegible(look().texts); }

    // Compares each text with those before it, so a pair is met once and no text with itself. An
    // empty list fails, or a blank screen would pass.
    static void expectLegible(const std::vector<playtest::Seen>& texts) {
        ASSERT_THAT(texts, Not(IsEmpty()));
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            EXPECT_NEAR(text->visible.width(), text->box.width(), 0.5) << text->name;
            for (auto other = texts.begin(); other != text; ++other) {
                EXPECT_FALSE(meet(text->box, other->box)) << text->name << " and " << other->name;
            }
        }
    }

    void inEveryLayoutAndLanguage(const std::function<void()>& check) {
        for (const auto& [device, size] : {std::pair{"iPhone", engine::Size{1136, 640}},
                                           {"iPhone", {960, 640}},
                                           {"iPad", {1024, 768}}}) {
            quit();
            options.device = device;
            options.size = size;
            for (const data::Lingua& language : game().db.languages()) {
                // An assertion that fails inside check() ends only that check, and the loop goes
                // on. The widths 1136, 960 and 1024 differ, so the trace names the layout.
                SCOPED_TRACE(language.nome + " at " + std::to_string(size.width));
                ASSERT_TRUE(game().db.setLanguage(language.id));
                check();
            }
        }
    }
};

}  // namespace scenes
