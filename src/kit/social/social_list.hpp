#pragma once

#include "kit/slider.hpp"
#include "kit/social/social_rows.hpp"

namespace kit {

/// Rows, one below the other, as the content of a vertical slider.
class SocialList : public Group {
protected:
    SocialList(Group& parent, Scene& scene, Slider& slider, float minimumHeight);

    /// The rows placed from now on start at the top again.
    void beginRows() { cursor_ = 0; }
    /// Puts a row below the last one placed. A release on its button, if it has one and an action
    /// is given, makes the scene Busy, clicks and runs the action.
    void place(SocialRow& row, std::function<void()> action = {});
    /// Makes the list as long as its rows.
    void endRows();

    Scene& scene_;
    const std::string me_;
    const data::TestiVari texts_;
    const float rowWidth_;

private:
    Slider& slider_;
    CornerRect& back_;
    float minimumHeight_;
    float cursor_ = 0;
};

}  // namespace kit
