/*
 * Builds the outcome of a case from its output, its errors and its exit status. `hear` tracks the
 * latest place and step, with which `hung` and `ended` say where a process stopped without
 * telling. `hearError` gathers the signs by which `ended` knows a flood of memory from another
 * crash. `Passed` is merely what remains when nothing else was noted, so `end` can be relied on
 * only after `ended` or `hung`.
 */
#include "sweep/verdict.hpp"

#include <csignal>
#include <cstring>

#include <fmt/core.h>
#include <sys/wait.h>

namespace sweep {
namespace {

constexpr std::size_t kErrorLinesKept = 12;

bool mentions(const std::string& line, std::initializer_list<const char*> signs) {
    for (const char* sign : signs) {
        if (line.find(sign) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void Verdict::hear(const std::string& line) {
    if (line == ".") return;
    said_.push_back(line);
    const auto after = [&line](std::string_view word) { return line.substr(word.size()); };
    if (line.starts_with("at ")) {
        // `at shop: buying` gives the place `shop` and the step `buying`. Without the colon and
        // space, the rest of the line is the place and the step is empty.
        const std::size_t colon = line.find(": ");
        where_ = line.substr(3, colon - 3);
        part_ = colon == std::string::npos ? "" : line.substr(colon + 2);
    } else if (line.starts_with("fault ")) {
        const std::size_t tab = line.find('\t', 6);
        const std::size_t second = line.find('\t', tab + 1);
        failures_.push_back({line.substr(6, tab - 6), line.substr(tab + 1, second - tab - 1),
                             line.substr(second + 1)});
    } else if (line.starts_with("refused ")) {
        refused_ = true;
        reason_ = after("refused ");
    } else if (line.starts_with("unmade ")) {
        unmade_ = true;
        reason_ = after("unmade ");
    } else if (line == "done") {
        done_ = true;
    }
}

void Verdict::hearError(const std::string& line) {
    outOfMemory_ = outOfMemory_ || mentions(line, {"bad_alloc", "hard rss limit", "out of memory",
                                                   "allocation-size-too-big"});
    // Once a report has begun, later lines belong to it whether or not they mention a sanitizer.
    const bool reporting = !sanitizer_.empty() || mentions(line, {"Sanitizer", "runtime error:"});
    // Not the process's memory map, a line for each mapping, that follows some reports.
    const bool mapping = line.starts_with('\t');
    if (reporting && !mapping && sanitizer_.size() < kErrorLinesKept) sanitizer_.push_back(line);
    errors_.push_back(line);
    if (errors_.size() > kErrorLinesKept) errors_.pop_front();
}

void Verdict::ended(int status) {
    const bool exited = WIFEXITED(status);
    if (exited && WEXITSTATUS(status) == kToldStatus) return;
    if (exited && WEXITSTATUS(status) == 0) {
        // Status 0 is believed only with a closing line, or a game that quits by itself in
        // mid-course would pass.
        if (!done_ && !refused_ && !unmade_) {
            failures_.push_back({"exit", where_, "ends before the course does, while " + part_});
        }
        return;
    }
    const std::string how = WIFSIGNALED(status)
                                ? fmt::format("killed by {}", strsignal(WTERMSIG(status)))
                                : fmt::format("exits with status {}", WEXITSTATUS(status));
    // Tested first, as a sanitizer's report about memory can set both signs. An uncaught
    // `std::bad_alloc` that aborts the process lands here too, through its text on standard error.
    if (outOfMemory_) {
        failures_.push_back({"memory cap", where_, "reached; " + how});
    } else if (!sanitizer_.empty()) {
        failures_.push_back({"exit", where_, "a sanitizer reports a fault; " + how});
    } else {
        failures_.push_back({"exit", where_, how});
    }
}

void Verdict::hung(double seconds) {
    failures_.push_back(
        {"hang", where_,
         fmt::format("no step in {:.0f} s of real time, while {}", seconds, part_)});
}

Verdict::End Verdict::end() const {
    // A failure outranks the rest: a process that says `refused` and then crashes has failed.
    if (!failures_.empty()) return End::Failed;
    if (unmade_) return End::Unmade;
    if (refused_) return End::Refused;
    return End::Passed;
}

}  // namespace sweep
