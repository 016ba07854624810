#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace sweep {

/// The exit status of a case's process that has told of the fault which ends it.
inline constexpr int kToldStatus = 3;

/// One thing wrong that a case found.
struct Failure {
    /// "hang", "memory cap", "exit", "cannot leave", "blank screen", "wrapped number", "dead end".
    std::string kind;
    /// The stop, or the part of the course, where it came about.
    std::string where;
    std::string what;
};

/// How a case went, from what its process said and how it ended.
class Verdict {
public:
    enum class End { Passed, Refused, Unmade, Failed };

    /// Takes one line of the process's standard output.
    void hear(const std::string& line);
    /// Takes one line of its standard error. The first lines of a sanitizer's report are kept,
    /// or else the last few.
    void hearError(const std::string& line);
    /// The process exited with this status as waitpid gives it.
    void ended(int status);
    /// The process was killed, as it had not moved on in that long.
    void hung(double seconds);

    End end() const;
    const std::vector<Failure>& failures() const { return failures_; }
    /// Why the save was refused, or why the damage could not be made.
    const std::string& reason() const { return reason_; }
    const std::deque<std::string>& lastErrors() const {
        return sanitizer_.empty() ? errors_ : sanitizer_;
    }
    /// Every line of its standard output but those that only say it goes on.
    const std::vector<std::string>& said() const { return said_; }

private:
    std::string where_ = "the start";
    std::string part_ = "starting";
    std::vector<Failure> failures_;
    std::string reason_;
    std::deque<std::string> errors_;
    std::deque<std::string> sanitizer_;
    bool outOfMemory_ = false;
    std::vector<std::string> said_;
    bool refused_ = false;
    bool unmade_ = false;
    bool done_ = false;
};

}  // namespace sweep
