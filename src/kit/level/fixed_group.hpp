#pragma once

#include "kit/base.hpp"

namespace kit {

/// A kit group whose box stays as given, so that children may swell or fly without shifting it.
class FixedGroup : public Gruppo {
public:
    FixedGroup(Group& parent, const Box& box) : Gruppo(parent), box_(box) {}
    FixedGroup(Group& parent, float width, float height)
        : FixedGroup(parent, {0, 0, width, height}) {}

    Box localBox() const override { return box_; }

private:
    Box box_;
};

}  // namespace kit
