#pragma once

#include <string>

#include <sys/types.h>

namespace bench {

/// An X server of its own without a screen, for programs to open real windows on. Throws
/// std::runtime_error when Xvfb cannot be started.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// For DISPLAY, such as ":3".
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

}  // namespace bench
