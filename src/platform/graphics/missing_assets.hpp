#pragma once

#include <set>
#include <string>
#include <string_view>

namespace platform {

/// The pictures, fonts and sounds that were asked for in vain.
class MissingAssets {
public:
    /// Says so on standard error, once for each name.
    void report(std::string_view name);
    const std::set<std::string>& names() const { return names_; }

private:
    std::set<std::string> names_;
};

}  // namespace platform
