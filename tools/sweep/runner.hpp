#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sweep/damage.hpp"
#include "sweep/verdict.hpp"

namespace sweep {

struct RunOptions {
    /// Cases at a time.
    int jobs = 1;
    /// A case whose game has not moved on in this long is hung.
    std::chrono::seconds hangAfter{15};
    /// Of the address space of each case; not under AddressSanitizer, which reserves far more.
    std::size_t memoryCap = std::size_t{2} << 30;
    /// This program, which runs each case when given `--child`.
    std::filesystem::path program;
    /// A save as the game makes it at its first start.
    std::filesystem::path freshSave;
    /// Below which each case has a folder of its own while it runs.
    std::filesystem::path workFolder;
};

/// Runs each damage in a process of its own, several at a time, and tells `done` how each went,
/// in the order in which they end.
void runAll(const std::vector<Damage>& damages, const RunOptions& options,
            const std::function<void(const Damage&, const Verdict&)>& done);

}  // namespace sweep
