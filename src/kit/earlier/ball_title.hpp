#pragma once

#include <string>

#include "kit/texts.hpp"

namespace kit {

/// The title over a ball of a kick-a-ball menu, placed by its centre; its width is the title's own.
TextObject& creaTitoloBall(Group& parent, const std::string& title);

}  // namespace kit
