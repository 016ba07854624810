#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/group.hpp"

namespace engine {

/// Shows one scene at a time, chosen by name.
class SceneManager {
public:
    /// Adds the scene to the group it is given.
    using Builder = std::function<Group&(Group& view)>;

    explicit SceneManager(Group& view) : view_(view) {}

    void define(std::string name, Builder builder);
    bool defines(const std::string& name) const { return builders_.contains(name); }
    /// Replaces the scene once the current event is over. Throws std::invalid_argument for a name
    /// that was never defined.
    void change(const std::string& name);

    /// Empty before the first scene.
    const std::string& currentName() const { return currentName_; }
    Group* current() const { return current_.get(); }

private:
    friend class Runtime;

    void buildRequested();

    Group& view_;
    std::map<std::string, Builder> builders_;
    std::optional<std::string> requested_;
    std::string currentName_;
    Ref<Group> current_;
};

}  // namespace engine
