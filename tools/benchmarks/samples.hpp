#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

/// How long some work took, each time that it was done, in milliseconds.
class Samples {
public:
    /// Returns seconds, as a benchmark's manual time wants them.
    template <class Work>
    double time(const Work& work) {
        const std::clock_t cpuBefore = std::clock();
        const auto before = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
        cpu_ += std::clock() - cpuBefore;
        times_.insert(std::ranges::upper_bound(times_, took.count() * 1000), took.count() * 1000);
        return took.count();
    }

    double best() const { return times_.front(); }
    double median() const { return times_[times_.size() / 2]; }
    double worst() const { return times_.back(); }
    /// On average, over all of this process's threads.
    double cpu() const {
        return 1000.0 * static_cast<double>(cpu_) / CLOCKS_PER_SEC /
               static_cast<double>(times_.size());
    }

private:
    /// In ascending order.
    std::vector<double> times_;
    std::clock_t cpu_ = 0;
};

}  // namespace bench
