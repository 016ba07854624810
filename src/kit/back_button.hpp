#pragma once

#include "kit/base.hpp"

namespace kit {

/// The button in a screen's top-left corner.
class BackButton : public Image {
public:
    enum class Entry { DropsIn, InPlace };

    explicit BackButton(Group& parent, Entry entry = Entry::DropsIn);

    void leave();
};

}  // namespace kit
