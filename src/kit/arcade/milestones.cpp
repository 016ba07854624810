#include "kit/arcade/milestones.hpp"

namespace kit {
namespace {

constexpr std::int64_t kFirstMark = 1000;
constexpr std::int64_t kOlderStep = 2000;

}  // namespace

std::int64_t tenfoldMilestone(std::int64_t total) {
    std::int64_t mark = kFirstMark;
    while (mark <= total) mark *= 10;
    return mark;
}

bool TenfoldTally::add(std::int64_t goals) {
    total += goals;
    if (total <= milestone) return false;
    milestone *= 10;
    return true;
}

std::int64_t stepMilestone(std::int64_t total) {
    if (total <= kFirstMark) return kFirstMark;
    return 3 * kFirstMark + kOlderStep * (total / kOlderStep);
}

bool StepTally::add(std::int64_t goals) {
    total += goals;
    if (total <= milestone) return false;
    milestone += kOlderStep;
    return true;
}

}  // namespace kit
