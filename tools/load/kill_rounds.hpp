#pragma once

#include <filesystem>

namespace load {

struct KillOptions {
    int rounds = 10;
    int writers = 16;
};

/// Kills the server with SIGKILL while writers keep it busy, then checks that every write it
/// confirmed is in the database and that the database is whole. Prints the figures; true when
/// nothing confirmed was lost.
bool runKillRounds(const KillOptions& options, const std::filesystem::path& dataDir);

}  // namespace load
