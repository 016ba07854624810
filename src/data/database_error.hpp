#pragma once

#include <stdexcept>

namespace data {

/// The game cannot start. The message is fit to show and names the file at fault.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace data
