/*
 * Works out the mark ahead of a total and moves it on as goals are added, tenfold or by 2000, with
 * sums held at the count limit.
 */
#include "kit/arcade/milestones.hpp"

#include "data/count.hpp"

namespace kit {
namespace {

constexpr std::int64_t kFirstMark = 1000;
constexpr std::int64_t kOlderStep = 2000;

/// Ten times the mark, or the limit where that would pass it: from there no mark follows.
std::int64_t tenTimes(std::int64_t mark) {
    // Dividing the limit avoids the overflow that multiplying the mark first could cause.
    return mark > data::kCountLimit / 10 ? data::kCountLimit : mark * 10;
}

}  // namespace

std::int64_t tenfoldMilestone(std::int64_t total) {
    std::int64_t mark = kFirstMark;
    while (mark <= total && mark < data::kCountLimit) mark = tenTimes(mark);
    return mark;
}

bool TenfoldTally::add(std::int64_t goals) {
    total = data::saturatingAdd(total, goals);
    // Reaching the mark is not passing it: a total of 1000 leaves a mark of 1000 alone, and 1001
    // raises it to 10000.
    if (total <= milestone) return false;
    milestone = tenTimes(milestone);
    return true;
}

std::int64_t stepMilestone(std::int64_t total) {
    if (total <= kFirstMark) return kFirstMark;
    return data::saturatingAdd(3 * kFirstMark, kOlderStep * (total / kOlderStep));
}

bool StepTally::add(std::int64_t goals) {
    total = data::saturatingAdd(total, goals);
    if (total <= milestone) return false;
    milestone = data::saturatingAdd(milestone, kOlderStep);
    return true;
}

}  // namespace kit
