#pragma once

#include <filesystem>
#include <ostream>

#include "sweep/damage.hpp"

namespace sweep {

/// Lays a copy of the fresh save in `folder`, damages it as named, starts the game on it and takes
/// it through the course, in this process. Tells `out` where it is and what it finds, in lines
/// that `Verdict` reads; the game's own words go to standard error. Returns the exit status.
int runDamaged(const std::string& damage, const std::filesystem::path& freshSave,
               const std::filesystem::path& folder, std::ostream& out);

}  // namespace sweep
