/*
 * Pushes SDL events through WindowEvents and Input and compares a text log of what comes out at
 * the other end. The fixture writes touches, keys, suspends, dialog answers and opened links to
 * one log, so the order between them is checked too. takeLog() hands over the entries gathered
 * since the previous call. Dialogs go in through DesktopNative and become active once Input has
 * been told to update.
 */
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop/window_events.hpp"
#include "tests/engine/bare_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

WindowOptions unseenWindow() {
    // SDL reads this when video starts, so it has to be set before the Window is built from these
    // options.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Twice the content area, with bars of 100 pixels above and below.
    return {.title = "Game", .size = {1136, 840}};
}

/// Feeds SDL's events to a game that logs what reaches it.
class WindowTest : public engine::BareEngine {
protected:
    WindowTest() {
        // Clears the events that opening the window left in SDL's queue before the listeners are
        // attached, so that the log starts empty.
        events.pump(false);
        stage.onScreenTouch([this](const engine::Touch& touch) {
            // Indexed by the phase's value, so the words must keep the order of Touch::Phase.
            constexpr std::array kPhases{"down ", "move ", "up ", "cancel "};
            log.push_back(kPhases.at(std::size_t(touch.phase)) + std::to_string(touch.id) + " " +
                          std::to_string(std::lround(touch.position.x)) + "," +
                          std::to_string(std::lround(touch.position.y)));
        });
        stage.onKey([this](const auto& key) { log.push_back(key.released ? "back" : "pressed"); });
        stage.onSystem([this](engine::SystemEvent event) {
            log.push_back(event == engine::SystemEvent::Suspend ? "suspend" : "resume");
        });
    }

    // Pumps after every single event, so that each one takes effect before the next is sent.
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.pump(false);
    }
    // Takes content units and undoes the letterbox: (100, 50) becomes pixel (200, 200), twice the
    // size plus the 100-pixel bar on top.
    void mouse(Uint32 type, Vec2 content, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = type,
                         .button = button,
                         .x = int(content.x * 2),
                         .y = int(content.y * 2) + 100}});
    }
    void click(Vec2 content) {
        mouse(SDL_MOUSEBUTTONDOWN, content);
        mouse(SDL_MOUSEBUTTONUP, content);
    }
    void key(SDL_Keycode code) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            send({.key = {.type = type, .keysym = {.sym = code}}});
        }
    }
    void type(const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        std::strcpy(event.text.text, text);
        send(event);
    }
    void focus(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }
    void ask(const engine::Dialog& dialog) {
        native.showDialog(dialog, [this](const engine::DialogAnswer& answer) {
            log.push_back("button " + std::to_string(answer.button) + " " + answer.text);
        });
        // Until this call the input doesn't know of the dialog and would still pass events to the
        // game. A dialog asked for while another is open waits its turn.
        input.updateDialog();
    }

    const engine::Dialog question{"Login", "Your name?", {"Cancel", "OK"}, true};
    // Members are built in this order and depend on it: `native` uses the folder and the queue,
    // `input` uses `native`, and `events` uses the window and the input.
    support::TempDir dir;
    AnswerQueue answers;
    // Stands in for the browser: it logs the link and reports success.
    DesktopNative native{dir.path(), answers, [this](const std::string& link) {
                             log.push_back("browse " + link);
                             return true;
                         }};
    Window window{unseenWindow()};
    Input input{runtime, native};
    WindowEvents events{window, runtime.screen(), input};
};

TEST_F(WindowTest, MouseAndFingersLandWhereTheLetterboxShowsThem) {
    // The right button leaves no trace in the log.
    mouse(SDL_MOUSEBUTTONDOWN, {10, 10}, SDL_BUTTON_RIGHT);
    click({100, 50});
    EXPECT_THAT(takeLog(), ElementsAre("down 0 100,50", "up 0 100,50"));

    // SDL gives fingers as fractions of the window: x .25 of 1136 is pixel 284, or 142 units, and
    // y .5 of 840 is pixel 420, or (420 - 100) / 2 = 160. Fingers are numbered from 1, as the
    // mouse is touch 0.
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 5, .fingerId = 70, .x = .25, .y = .5}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 5, .fingerId = 71, .x = .75, .y = .5}});
    send({.tfinger = {.type = SDL_FINGERUP, .touchId = 5, .fingerId = 70, .x = .25, .y = .5}});
    EXPECT_THAT(takeLog(), ElementsAre("down 1 142,160", "down 2 426,160", "up 1 142,160"));
}

TEST_F(WindowTest, LosingTheFocusLetsGoAndSuspendsOnce) {
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    mouse(SDL_MOUSEBUTTONDOWN, {10, 10});
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    // The repeated loss must not suspend again, and the release after it belongs to a touch that
    // was already cancelled.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    mouse(SDL_MOUSEBUTTONUP, {10, 10});
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_THAT(takeLog(), ElementsAre("down 0 10,10", "cancel 0 10,10", "suspend", "resume"));
}

TEST_F(WindowTest, ADialogTakesAllInputUntilAButtonIsClicked) {
    const auto buttons = layOutDialog(question, runtime.screen(), runtime.media()).buttons;
    mouse(SDL_MOUSEBUTTONDOWN, {10, 10});
    ask(question);
    EXPECT_THAT(takeLog(), ElementsAre("down 0 10,10", "cancel 0 10,10"));

    // This release belongs to the press from before the dialog, so it is no click. Nor is a press
    // on one button released on another.
    mouse(SDL_MOUSEBUTTONUP, buttons[1].box.centre());
    click({10, 10});
    mouse(SDL_MOUSEBUTTONDOWN, buttons[0].box.centre());
    mouse(SDL_MOUSEBUTTONUP, buttons[1].box.centre());
    EXPECT_THAT(takeLog(), IsEmpty());

    click(buttons[1].box.centre());
    EXPECT_THAT(takeLog(), ElementsAre("button 1 "));
}

TEST_F(WindowTest, KeysAnswerDialogsWithoutReachingTheGame) {
    ask(question);
    // The second dialog stays behind the first. Return answers the first with button 1, Escape the
    // second with button 0, and only the last Escape gets through to the game.
    ask(question);
    type("Niño");
    // Deletes whole characters: "ñ" is two bytes in UTF-8 but goes with one key press, leaving
    // "Ni" after two.
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    type("c");
    key(SDLK_RETURN);
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE);
    EXPECT_THAT(takeLog(), ElementsAre("button 1 Nic", "button 0 ", "pressed", "back"));
}

TEST_F(WindowTest, OnlyWebLinksOpenAndClosingAStorePopupIsAReturn) {
    for (const char* link : {"", "https://", "app://page/1", "file:///etc/passwd", "--help",
                             "https://example.org/a b", "https://example.org/\n"}) {
        // Refused links must not reach the opener either, as the log below begins with the one
        // accepted page.
        EXPECT_FALSE(native.openUrl(link)) << link;
    }
    EXPECT_TRUE(native.showStorePopup({.webPage = "https://example.org/"}));
    EXPECT_TRUE(native.showRatePopup({}));
    // One update is enough for both popups. Each Return closes one, and each gives the game a
    // suspend and a resume.
    input.updateDialog();
    key(SDLK_RETURN);
    key(SDLK_RETURN);
    EXPECT_THAT(takeLog(), ElementsAre("browse https://example.org/", "suspend", "resume",
                                       "suspend", "resume"));
}

TEST_F(WindowTest, DialogsOfAnyLengthFitTheScreen) {
    for (const std::size_t length : {0, 40, 600, 2000, 50'000}) {
        SCOPED_TRACE(length);
        const engine::Dialog dialog{
            "Error", std::string(length, 'm'), {"A", "B", "A very long label", "D"}, true};
        const DialogLayout layout = layOutDialog(dialog, {480, 320}, runtime.media());

        const engine::Box screen{0, 0, 480, 320};
        EXPECT_TRUE(screen.contains({layout.panel.left, layout.panel.top}));
        EXPECT_TRUE(screen.contains({layout.panel.right, layout.panel.bottom}));
        for (const auto& [box, label] : layout.buttons) {
            EXPECT_TRUE(layout.panel.contains({box.right, box.bottom}));
            // Text has to be narrower than its button, which the long label puts to the test.
            EXPECT_LT(label.text->size.width, box.width());
        }
        std::string shown;
        // The message has no spaces that wrapping could drop, so the joined lines must equal it
        // exactly. From 2000 letters on it is cut and ends in an ellipsis.
        for (const Label& line : layout.message) shown += line.text->string;
        EXPECT_TRUE(length <= 600 ? shown == dialog.message : shown.ends_with("…"));
    }
}

}  // namespace
}  // namespace platform
