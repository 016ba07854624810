/*
 * Turns one line of text into an action on a Session and the outcome into one line of JSON. A line
 * is read in full before anything happens: a reader picked by the first word takes the words after
 * it and returns a closure, which runs once no words are left over. Failures at either stage
 * travel as exceptions and come out as an object with an error key. The look command bypasses the
 * closures, since it alone answers with data.
 */
#include "playtest/commands.hpp"

#include <nlohmann/json.hpp>

#include "playtest/session.hpp"
#include "playtest/words.hpp"

namespace playtest {
namespace {

using engine::Vec2;

/// A command whose words have been read.
using Action = std::function<void(Session&)>;

// Looks a word up by exact match. An unknown word fails with the choices listed in the map's
// sorted order, so a wrong key name is told that it is not one of back, menu.
template <class T>
T choose(const std::string& word, const std::map<std::string, T>& choices) {
    if (const auto choice = choices.find(word); choice != choices.end()) return choice->second;
    std::string known;
    for (const auto& choice : choices) known += (known.empty() ? "" : ", ") + choice.first;
    throw std::invalid_argument("\"" + word + "\" is not one of " + known);
}

Vec2 takePoint(Words& words) {
    return {toNumber<float>(words.take("X")), toNumber<float>(words.take("Y"))};
}

engine::Millis takeTime(Words& words) {
    const engine::Millis time(toNumber<double>(words.take("a time")));
    if (time.count() < 0) throw std::invalid_argument("a time cannot be negative");
    return time;
}

Action readWait(Words& words) {
    return [time = takeTime(words)](Session& session) { session.wait(time); };
}

Action readEnter(Words& words) {
    const std::string scene = words.take("a scene");
    LoadingFields fields;
    while (!words.empty()) startup::setField(fields, words.take("a field"));
    return [=](Session& session) { session.enter(scene, fields); };
}

template <void (Session::*touch)(Vec2, engine::TouchId)>
Action readTouch(Words& words) {
    const Vec2 point = takePoint(words);
    // Without a third word the touch belongs to the first finger, so one-finger scripts can leave
    // it out.
    const int finger = words.empty() ? kFirstFinger : toNumber<int>(words.take("a finger"));
    return [=](Session& session) { (session.*touch)(point, finger); };
}

Action readTap(Words& words) {
    return [point = takePoint(words)](Session& session) { session.tap(point); };
}

Action readFlick(Words& words) {
    // Separate statements fix the order in which the words are used up: start, end, then the time
    // in the capture below.
    const Vec2 from = takePoint(words);
    const Vec2 to = takePoint(words);
    return [=, time = takeTime(words)](Session& session) { session.flick(from, to, time); };
}

Action readKey(Words& words) {
    using engine::Key;
    const auto key = choose<Key>(words.take("a key"), {{"back", Key::Back}, {"menu", Key::Menu}});
    return [=](Session& session) { session.key(key); };
}

Action readSystem(Words& words) {
    using Event = engine::SystemEvent;
    const auto event = choose<Event>(words.take("an event"),
                                     {{"suspend", Event::Suspend}, {"resume", Event::Resume}});
    return [=](Session& session) { session.system(event); };
}

template <auto method>
Action readWord(Words& words) {
    return [word = words.take("a word")](Session& session) { (session.*method)(word); };
}

Action read(const std::string& name, Words& words) {
    // The readers share one signature, so the table can hold plain function pointers; the one
    // chosen is called at once with the words left.
    return choose<Action (*)(Words&)>(name, {
                                                {"wait", readWait},
                                                {"enter", readEnter},
                                                {"down", readTouch<&Session::down>},
                                                {"move", readTouch<&Session::move>},
                                                {"up", readTouch<&Session::up>},
                                                {"cancel", readTouch<&Session::cancel>},
                                                {"tap", readTap},
                                                {"tap-text", readWord<&Session::tapText>},
                                                {"tap-image", readWord<&Session::tapImage>},
                                                {"flick", readFlick},
                                                {"key", readKey},
                                                {"system", readSystem},
                                                {"answer", readWord<&Session::answer>},
                                                {"shot", readWord<&Session::shot>},
                                            })(words);
}

}  // namespace

std::string runCommand(Session& session, std::string_view line) {
    using Json = nlohmann::json;
    try {
        Words words(line);
        const std::string name = words.take("a command");
        if (name == "look") {
            words.expectEnd();
            return toJson(session.look());
        }
        const Action action = read(name, words);
        // Comes before the action, so a line with a word too many leaves the session untouched.
        words.expectEnd();
        action(session);
        return "{}";
    } catch (const std::exception& error) {
        // The message can quote bytes of the line that are not valid UTF-8; replacing them keeps
        // dump from throwing inside the handler.
        return Json{{"error", error.what()}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace playtest
