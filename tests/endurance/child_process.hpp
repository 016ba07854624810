#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace endurance {

/// A copy of this process that runs two functions and then ends without any clean-up.
class ChildProcess {
public:
    /// Returns as the child goes from the first function to the second.
    ChildProcess(const std::function<void()>& first, const std::function<void()>& second) {
        int ends[2];
        std::fflush(nullptr);
        if (pipe(ends) != 0 || (id_ = fork()) < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (id_ == 0) live(first, ends[1], second);
        close(ends[1]);
        char nothing = 0;
        // Ends when the child closes its end, or dies.
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
    }

    void kill() const { ::kill(id_, SIGKILL); }

    /// Whether the child ran without a fault until it ended or was killed.
    [[nodiscard]] bool join() const {
        int status = 0;
        waitpid(id_, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0;
    }

private:
    [[noreturn]] static void live(const std::function<void()>& first, int pipeEnd,
                                  const std::function<void()>& second) noexcept {
        first();
        close(pipeEnd);
        second();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }

    pid_t id_ = -1;
};

}  // namespace endurance
