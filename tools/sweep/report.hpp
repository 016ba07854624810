#pragma once

#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "sweep/damage.hpp"
#include "sweep/verdict.hpp"

namespace sweep {

/// Prints each failure as its case ends, and a summary by kind at the end.
class Report {
public:
    /// With `everyCase`, a line for each case that passes too; with `trace`, all that each case
    /// went through.
    Report(std::ostream& out, std::size_t cases, bool everyCase, bool trace);

    void add(const Damage& damage, const Verdict& verdict);
    void summarise(std::chrono::steady_clock::duration took) const;
    bool failed() const { return !byKind_.empty(); }

private:
    struct Sighting {
        std::string damage;
        std::string where;
    };

    std::ostream& out_;
    const std::size_t cases_;
    const bool everyCase_;
    const bool trace_;
    std::size_t ended_ = 0;
    std::map<Verdict::End, std::size_t> ends_;
    std::map<std::string, std::vector<Sighting>> byKind_;
};

}  // namespace sweep
