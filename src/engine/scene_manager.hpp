#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/group.hpp"

namespace engine {

/// Shows one scene at a time, chosen by name.
class SceneManager {
public:
    /// Adds the scene to the group it is given.
    using Builder = std::function<Group&(Group& view)>;
    /// Names the scene to build in place of one whose builder threw, or none to let the error go
    /// on. While it runs, `currentName` names the scene that was left.
    using Recovery = std::function<std::optional<std::string>(const std::string& failed,
                                                              const std::exception& error)>;

    explicit SceneManager(Group& view) : view_(view) {}

    void define(std::string name, Builder builder);
    bool defines(const std::string& name) const { return builders_.contains(name); }
    /// Replaces the scene once the current event is over. Throws std::invalid_argument for a name
    /// that was never defined.
    void change(const std::string& name);
    /// Without one, or when it names a scene that has failed since the last one was built, an
    /// error of a builder goes on to whoever settles the runtime.
    void setRecovery(Recovery recovery) { recovery_ = std::move(recovery); }

    /// Empty before the first scene.
    const std::string& currentName() const { return currentName_; }
    Group* current() const { return current_.get(); }

private:
    friend class Runtime;

    void buildRequested();

    Group& view_;
    std::map<std::string, Builder> builders_;
    Recovery recovery_;
    std::set<std::string> failed_;
    std::optional<std::string> requested_;
    std::string currentName_;
    Ref<Group> current_;
};

}  // namespace engine
