#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "monkey/sight.hpp"
#include "playtest/session.hpp"
#include "sweep/wrap_watch.hpp"

namespace sweep {

/// A scene entered by name, with the fields of `loading` that it reads.
struct Stop {
    std::string scene;
    playtest::LoadingFields fields;
    /// As the play tester's `enter` takes it: "riodejaneiro id=5".
    std::string label;
};

/// Every scene of the game, some of them with more than one set of fields.
const std::vector<Stop>& stops();

/// What the course found wrong in one scene; the course goes on with the next.
class Fault : public std::runtime_error {
public:
    Fault(std::string kind, const std::string& what)
        : std::runtime_error(what), kind(std::move(kind)) {}

    std::string kind;
};

/// Takes the game through every stop, and the live way from the menu into a level: in each a few
/// taps and kicks, then out again by the scene's own ways. Then the exit event.
///
/// Tells `out` where it is before each part, in lines that start with "at ", and each fault in a
/// line "fault KIND<tab>WHERE<tab>WHAT"; a line "." now and then says that the game goes on.
/// Whatever the game throws goes through.
class Course {
public:
    Course(playtest::Session& session, WrapWatch wraps, std::ostream& out);

    void run();
    /// The stop, or the part of the course, that the game is in.
    const std::string& where() const { return where_; }

private:
    void visit(const std::string& where, const std::function<void()>& route);
    void arrive(const Stop& stop);
    void walkIn();
    void play();
    void leave();

    /// Runs the game, and looks at it now and then.
    void pass(engine::Millis time);
    void inspect();
    /// Closes what stands in the way: a dialog or a tutorial card. Whether there was one.
    bool clearWay();
    void clearAllWay();
    void requireDrawn();
    bool tapPicture(const std::vector<const char*>& files);
    void tapSomeControl();
    void kick(int number);
    bool moved() const;
    void note(const std::string& part);
    void tell(const std::string& kind, const std::string& what);

    playtest::Session& session_;
    const WrapWatch wraps_;
    std::ostream& out_;
    std::string where_;
    /// The scene that the stop is about; it has been left once this is gone.
    engine::Ref<engine::Group> scene_;
    monkey::LeastTapped leastTapped_;
    std::set<std::string> told_;
    engine::Millis lastBeat_{};
};

}  // namespace sweep
