#include "engine/scene_manager.hpp"

#include <stdexcept>

namespace engine {

void SceneManager::define(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::change(const std::string& name) {
    if (!builders_.contains(name)) {
        throw std::invalid_argument("there is no scene named \"" + name + "\"");
    }
    requested_ = name;
}

void SceneManager::buildRequested() {
    if (!requested_) return;
    currentName_ = *std::exchange(requested_, {});
    current_ = builders_.at(currentName_)(view_);
}

}  // namespace engine
