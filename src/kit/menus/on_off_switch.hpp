#pragma once

#include <functional>
#include <optional>

#include "kit/scene.hpp"

namespace kit {

/// A two-way switch whose thumb can be tapped or dragged over. It works at every layer.
class OnOffSwitch : public Gruppo {
public:
    static constexpr Size kSize{83, 31};

    /// Is asked when the finger lifts; the switch springs back unless it returns true.
    using OnChange = std::function<bool(bool on)>;

    OnOffSwitch(Group& parent, Scene& scene, bool on, OnChange onChange);

private:
    void follow(const Touch& touch);
    void take(const Touch& touch);
    void letGo();
    void showState();

    Scene& scene_;
    bool on_;
    OnChange onChange_;
    Group& thumb_;
    Node& offFace_;
    Node& onFace_;
    std::optional<TouchId> finger_;
    float startX_ = 0;
    bool dragged_ = false;
    Tween sliding_;
};

}  // namespace kit
