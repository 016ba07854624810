/*
 * Drives the cases from one loop: `runAll` keeps up to `jobs` child processes going, polls their
 * output pipes together and passes each line to the verdict of its case. A `Case` forks in its
 * constructor, is heard and watched in every round, and is reaped once both of its pipes have
 * closed. Only then is its verdict complete and given to `done`, and its place free for the next
 * damage.
 */
#include "sweep/runner.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <list>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sweep {
namespace {

using Clock = std::chrono::steady_clock;

void require(bool done, const char* what) {
    if (!done) throw std::system_error(errno, std::generic_category(), what);
}

/// Reads what a process writes, a line at a time.
struct Stream {
    int fd = -1;
    std::string partial;

    /// False once the writer has closed its end.
    bool read(const std::function<void(const std::string&)>& line) {
        std::array<char, 4096> buffer{};
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // A read error counts as the end too. A last line without a newline is still handed on,
        // and `fd` turns -1, which is how `Case::open` learns of the end.
        if (got <= 0) {
            if (!partial.empty()) line(std::exchange(partial, {}));
            close(fd);
            fd = -1;
            return false;
        }
        partial.append(buffer.data(), static_cast<std::size_t>(got));
        for (std::size_t end; (end = partial.find('\n')) != std::string::npos;) {
            line(partial.substr(0, end));
            partial.erase(0, end + 1);
        }
        return true;
    }
};

class Case {
public:
    Case(const Damage& damage, std::size_t number, const RunOptions& options)
        : damage_(damage), folder_(options.workFolder / std::to_string(number)) {
        int out[2];
        int err[2];
        // Close-on-exec keeps the pipe ends of one case out of the programs started for later
        // ones. The copies that `dup2` makes lack the flag, so the child's output survives the
        // exec.
        require(pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0, "pipe");
        id_ = fork();
        require(id_ >= 0, "fork");
        if (id_ == 0) become(options, out[1], err[1]);
        // The parent must give up its write ends, or the read ends would never report the end of
        // the output.
        close(out[1]);
        close(err[1]);
        out_.fd = out[0];
        err_.fd = err[0];
        heard_ = Clock::now();
    }

    const Damage& damage() const { return damage_; }
    const Verdict& verdict() const { return verdict_; }
    bool open() const { return out_.fd >= 0 || err_.fd >= 0; }

    void listen(std::vector<pollfd>& fds) const {
        for (const Stream* stream : {&out_, &err_}) {
            if (stream->fd >= 0) fds.push_back({stream->fd, POLLIN, 0});
        }
    }

    void hear(const std::vector<pollfd>& fds) {
        for (const pollfd& fd : fds) {
            if (fd.revents == 0) continue;
            if (fd.fd == out_.fd) {
                out_.read([this](const std::string& line) {
                    verdict_.hear(line);
                    // Any line on standard output is a sign of life, even the `.` that
                    // `Verdict::hear` drops. Standard error does not count, so a game that only
                    // repeats an error still hangs.
                    heard_ = Clock::now();
                });
            } else if (fd.fd == err_.fd) {
                err_.read([this](const std::string& line) { verdict_.hearError(line); });
            }
        }
    }

    /// Kills the process if it has been still for too long.
    void watch(std::chrono::seconds limit) {
        if (killed_ || Clock::now() - heard_ < limit) return;
        // The process has not been waited for yet, so its id cannot have passed to another. The
        // loop reaps it later, once its pipes have closed.
        kill(id_, SIGKILL);
        killed_ = true;
        verdict_.hung(std::chrono::duration<double>(limit).count());
    }

    /// Once both streams are closed.
    void reap() {
        int status = 0;
        waitpid(id_, &status, 0);
        // For a killed case the status would only show the signal sent by `watch`, which `hung`
        // has recorded already.
        if (!killed_) verdict_.ended(status);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    [[noreturn]] void become(const RunOptions& options, int out, int err) const {
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
#if defined(__SANITIZE_ADDRESS__)
        // Its shadow memory alone is more address space than any cap; its own limit on the
        // resident memory stands in.
        const std::string asan = "hard_rss_limit_mb=" + std::to_string(options.memoryCap >> 20);
        const char* before = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (before ? std::string(before) + ":" : "").append(asan).c_str(), 1);
#else
        const rlimit cap{options.memoryCap, options.memoryCap};
        setrlimit(RLIMIT_AS, &cap);
#endif
        const std::string name = damage_.name();
        const std::string program = options.program.string();
        const std::string fresh = options.freshSave.string();
        const std::string folder = folder_.string();
        const char* args[] = {program.c_str(), "--child",    name.c_str(),   "--fresh",
                              fresh.c_str(),   "--data-dir", folder.c_str(), nullptr};
        execv(program.c_str(), const_cast<char* const*>(args));
        // Reached only if the exec fails. `_exit` skips the exit handlers and unwritten output
        // that the fork copied from the parent; the verdict then shows status 127.
        _exit(127);
    }

    const Damage& damage_;
    std::filesystem::path folder_;
    pid_t id_ = -1;
    Stream out_;
    Stream err_;
    Verdict verdict_;
    Clock::time_point heard_;
    bool killed_ = false;
};

}  // namespace

void runAll(const std::vector<Damage>& damages, const RunOptions& options,
            const std::function<void(const Damage&, const Verdict&)>& done) {
    std::list<Case> running;
    std::size_t next = 0;
    while (next < damages.size() || !running.empty()) {
        while (next < damages.size() && std::ssize(running) < options.jobs) {
            running.emplace_back(damages[next], next, options);
            ++next;
        }
        std::vector<pollfd> fds;
        for (const Case& one : running) one.listen(fds);
        constexpr int kLookEveryMs = 100;
        // An interrupted poll leaves every `revents` at 0, so the round just reads nothing. The
        // time limit lets `watch` run even when no case writes.
        if (poll(fds.data(), fds.size(), kLookEveryMs) < 0 && errno != EINTR) {
            require(false, "poll");
        }
        for (auto one = running.begin(); one != running.end();) {
            // New cases start only before the descriptors are gathered, so a number closed in this
            // round cannot come to mean another case's pipe within it.
            one->hear(fds);
            one->watch(options.hangAfter);
            if (one->open()) {
                ++one;
                continue;
            }
            one->reap();
            done(one->damage(), one->verdict());
            one = running.erase(one);
        }
    }
}

}  // namespace sweep
