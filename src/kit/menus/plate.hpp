#pragma once

#include "kit/base.hpp"

namespace kit {

/// A kit group that is placed by the centre of a set size, so that it stands still while its
/// children swell, move or unfold.
class Plate : public Gruppo {
public:
    explicit Plate(Group& parent, Size size = {}) : Gruppo(parent), plate_(size) {}

    Size plate() const { return plate_; }
    /// Also puts the group's top-left corner on its parent's origin.
    void setPlate(Size size) {
        plate_ = size;
        setPosition(pivot());
    }

protected:
    Vec2 pivot() const override { return {plate_.width / 2, plate_.height / 2}; }

private:
    Size plate_;
};

}  // namespace kit
