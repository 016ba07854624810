#pragma once

#include "kit/base.hpp"

namespace scenes {

/// Drops into the top-left corner as it is built.
class BackButton : public engine::Image {
public:
    explicit BackButton(engine::Group& parent);

    void leave();
};

}  // namespace scenes
