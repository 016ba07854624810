#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Holds back a local service's answers until the event loop comes round, as a remote one would.
class AnswerQueue {
public:
    void post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
    bool empty() const { return answers_.empty(); }

    /// Runs what was posted so far, in order; what that posts waits for the next call.
    void deliver() {
        for (const auto& answer : std::exchange(answers_, {})) answer();
    }

private:
    std::vector<std::function<void()>> answers_;
};

}  // namespace platform
