#pragma once

#include <string>
#include <string_view>

namespace server {

/// The portrait of a footballer as a square JPEG file; the same id always gives the same one.
std::string avatarJpeg(std::string_view id);

}  // namespace server
