#pragma once

#include <filesystem>

namespace load {

struct LoadOptions {
    int clients = 200;
    int slow = 50;
    int seconds = 20;
    /// A client's mean pause between two requests.
    int thinkMs = 100;
    /// In each client's friends call.
    int friends = 50;
};

/// Honest clients on every endpoint while slow ones trickle their requests; prints the figures.
/// True when no request failed and the 99th percentile stayed under 50 ms.
bool runMixedLoad(const LoadOptions& options, const std::filesystem::path& dataDir);

/// Prints what the largest friends call costs. True when it is under a millisecond a friend.
bool measureFriendsCall(const std::filesystem::path& dataDir);

}  // namespace load
