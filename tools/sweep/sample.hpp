#pragma once

#include <string>
#include <vector>

namespace sweep {

/// A few cases of every kind of damage, over the tables that have gone wrong before, that run
/// with the tests.
const std::vector<std::string>& sampleCases();

}  // namespace sweep
