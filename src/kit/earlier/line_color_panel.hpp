#pragma once

#include "kit/earlier/color_selector.hpp"
#include "kit/scene.hpp"

namespace kit {

/// The pitch lines' colour panel: a picker of red, green, blue and alpha that paints the lines as
/// the player moves it, and a button that closes it. It waits above the screen until its owner
/// brings it in, and on closing goes back there and brings the owner's top bar back into view.
class LineColorPanel : public Gruppo {
public:
    LineColorPanel(Group& parent, Scene& scene, ColorTarget& lines, data::LineColor color,
                   Node& topBar);

    // The colour to store, from 0 to 255.
    float c() const { return picker_.components()[0]; }
    float c2() const { return picker_.components()[1]; }
    float c3() const { return picker_.components()[2]; }
    float a() const { return picker_.components()[3]; }

    ColorSelector& picker() { return picker_; }
    Node& closeButton() { return close_; }
    /// Where it waits, out of sight.
    float parkedY() const;

private:
    void close();

    Node& topBar_;
    const float topBarY_;
    ColorSelector& picker_;
    Node& close_;
};

/// `createModifyLinee`.
LineColorPanel& createModifyLinee(Scene& scene, ColorTarget& lines, data::LineColor color,
                                  Node& topBar);

}  // namespace kit
