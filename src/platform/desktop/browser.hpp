#pragma once

#include <string>

namespace platform {

/// Hands a web link to the desktop's opener, without a shell and without waiting for it. False
/// when there is no opener.
bool openInBrowser(const std::string& link);

}  // namespace platform
