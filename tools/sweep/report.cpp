/*
 * Takes verdicts one at a time as cases end, prints what is wrong at once and keeps only counts
 * and sightings for the closing table. `add` needs a finished verdict, since it reads each one
 * just once, and `summarise` belongs after the last of them. `failed` rests on the same sightings
 * that the table is made from.
 */
#include "sweep/report.hpp"

#include <fmt/format.h>
#include <fmt/ostream.h>

namespace sweep {
namespace {

/// Of each kind in the summary; the lines above have them all.
constexpr std::size_t kExamples = 3;

}  // namespace

Report::Report(std::ostream& out, std::size_t cases, bool everyCase, bool trace)
    : out_(out), cases_(cases), everyCase_(everyCase), trace_(trace) {}

void Report::add(const Damage& damage, const Verdict& verdict) {
    ++ended_;
    ++ends_[verdict.end()];
    const std::string name = damage.name();
    if (trace_) {
        for (const std::string& line : verdict.said()) fmt::print(out_, "{}: {}\n", name, line);
    }
    switch (verdict.end()) {
        case Verdict::End::Passed:
            if (everyCase_) fmt::print(out_, "pass     {}\n", name);
            break;
        case Verdict::End::Refused:
            if (everyCase_) fmt::print(out_, "refused  {}: {}\n", name, verdict.reason());
            break;
        case Verdict::End::Unmade:
            if (everyCase_) fmt::print(out_, "unmade   {}: {}\n", name, verdict.reason());
            break;
        case Verdict::End::Failed:
            for (const Failure& failure : verdict.failures()) {
                fmt::print(out_, "FAIL     {}: {} in {}: {}\n", name, failure.kind, failure.where,
                           failure.what);
                // One sighting for each case and kind, with the place of the first. A case's
                // failures all come in one call, so looking at the last entry is enough: two
                // wrapped numbers in one case print two FAIL lines but count once.
                auto& sightings = byKind_[failure.kind];
                if (sightings.empty() || sightings.back().damage != name) {
                    sightings.push_back({name, failure.where});
                }
            }
            for (const std::string& line : verdict.lastErrors()) {
                fmt::print(out_, "         | {}\n", line);
            }
            break;
    }
    constexpr std::size_t kTellEvery = 250;
    if (!everyCase_ && ended_ % kTellEvery == 0) {
        fmt::print(out_, "... {} of {} cases\n", ended_, cases_);
    }
    out_.flush();
}

void Report::summarise(std::chrono::steady_clock::duration took) const {
    const auto count = [this](Verdict::End end) {
        // `operator[]` would add a missing end and is not open to a const method; an end that no
        // case had counts as 0.
        const auto found = ends_.find(end);
        return found == ends_.end() ? 0 : found->second;
    };
    fmt::print(out_,
               "\n{} cases in {:.0f} s: {} played through, {} refused at the start as the game "
               "should, {} could not be made, {} failed\n",
               ended_, std::chrono::duration<double>(took).count(), count(Verdict::End::Passed),
               count(Verdict::End::Refused), count(Verdict::End::Unmade),
               count(Verdict::End::Failed));
    // The map gives the kinds in alphabetical order. Their counts can add up to more than the
    // failed cases above, as one case can show several kinds.
    for (const auto& [kind, sightings] : byKind_) {
        std::vector<std::string> examples;
        for (std::size_t i = 0; i < std::min(kExamples, sightings.size()); ++i) {
            examples.push_back(fmt::format("{} ({})", sightings[i].damage, sightings[i].where));
        }
        fmt::print(out_, "  {:<15} {:>4}  {}{}\n", kind, sightings.size(),
                   fmt::join(examples, ", "), sightings.size() > kExamples ? ", ..." : "");
    }
}

}  // namespace sweep
