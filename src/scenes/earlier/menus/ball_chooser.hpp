#pragma once

#include <vector>

#include "data/database.hpp"
#include "kit/level/presentation_balls.hpp"
#include "scenes/earlier/menus/strip_drag.hpp"
#include "scenes/earlier/menus/swell_buttons.hpp"

namespace scenes {

/// The older editor's ball chooser: a band, laid from its top-left corner, with a strip of the
/// unlocked balls, the ambiences' and then the album's, seen through a window between a back and
/// a tick. It waits above the screen; the editor's drag moves the strip.
class BallChooser : public engine::Group {
public:
    struct Entry {
        engine::Node* picture = nullptr;
        int id = 0;
        int mask1 = 0;
        int mask2 = 0;
    };

    /// The album balls are drawn in `colours`.
    BallChooser(Group& parent, const data::Database& db, const kit::BallColors& colours);

    /// What the tick and the back do.
    void arm(const SwellButtons& buttons, std::function<void()> choose, std::function<void()> back);
    /// The strip, as the drag takes it.
    StripDrag::Strip strip();
    const Group& balls() const { return *ballStrip_; }
    /// The ball the strip rests on, which the tick takes.
    const Entry& resting() const { return resting_; }

    /// Slides down onto the screen, where the balls swell towards the middle.
    void open();
    /// The balls keep the size they have.
    void stopScaling() { entryScaling_.cancel(); }
    /// Slides the band so that its centre lies at `y`.
    engine::Tween slideAway(float y);
    /// Takes the resting ball's picture out of the strip onto `screen`.
    engine::Node* lift(Group& screen);
    void putBack(engine::Node& picture);

private:
    void addEntry(engine::Node& picture, int id, int mask1, int mask2);
    void scaleEntries();
    engine::Tween snap();

    const float _W;
    Group* ballStrip_ = nullptr;
    kit::Image* select_ = nullptr;
    kit::Image* back_ = nullptr;
    std::vector<Entry> entries_;
    Entry resting_{.id = 1};
    engine::Subscription entryScaling_;
};

}  // namespace scenes
