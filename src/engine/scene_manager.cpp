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
    const std::string name = *std::exchange(requested_, {});
    std::string left = std::exchange(currentName_, name);
    try {
        current_ = builders_.at(name)(view_);
        failed_.clear();
    } catch (const std::exception& error) {
        // Whatever the builder had made before it threw is gone with it.
        view_.clear();
        currentName_ = std::move(left);
        failed_.insert(name);
        const auto instead = recovery_ ? recovery_(name, error) : std::nullopt;
        // Two scenes that fail would otherwise send the player from one to the other for ever.
        if (!instead || failed_.contains(*instead) || !defines(*instead)) {
            failed_.clear();
            throw;
        }
        requested_ = *instead;
    }
}

}  // namespace engine
