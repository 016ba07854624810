#pragma once

#include <string>

#include "kit/base.hpp"

namespace play {

/// One layer of an ambience's full-screen goal, "porta_N" behind the ball or "meta_porta_N" in
/// front of it. An animated one bulges its net through its frames "_1" and "_2" when played.
class GoalLayer : public engine::Image {
public:
    GoalLayer(engine::Group& parent, std::string stem, int number, bool animated);

    /// Thirteen frames, one a display frame, from the first; a still layer stays as it is.
    void play();

private:
    std::string frame(int index) const;

    std::string base_;
    bool animated_;
    int next_ = 0;
    engine::Subscription playing_;
};

}  // namespace play
