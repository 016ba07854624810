#pragma once

#include <optional>
#include <string>

namespace load {

struct Reply {
    int status = 0;
    std::string body;
};

/// A connection to 127.0.0.1, or -1.
int connectLoopback(int port);

/// One request on a connection of its own, as the game makes it; nothing when no whole reply came
/// within 10 s.
std::optional<Reply> send(int port, const std::string& method, const std::string& target,
                          const std::string& bearer = "");

}  // namespace load
