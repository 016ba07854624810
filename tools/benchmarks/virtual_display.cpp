/*
 * Runs Xvfb as a child process for as long as the object lives. The constructor forks, and the
 * child becomes the server while the parent blocks on a pipe until a display number arrives, which
 * makes the name. The destructor ends the child and reaps it.
 */
#include "benchmarks/virtual_display.hpp"

#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

VirtualDisplay::VirtualDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    server_ = fork();
    if (server_ == 0) {
        close(pipeEnds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // Xvfb picks a free display and tells its number on the pipe.
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held this end open, a child that died without answering would leave the
    // read below waiting for ever instead of meeting end of file.
    close(pipeEnds[1]);
    std::FILE* const answer = fdopen(pipeEnds[0], "r");
    int number = -1;
    const bool told = answer && std::fscanf(answer, "%d", &number) == 1;
    if (answer) std::fclose(answer);
    if (server_ < 0 || !told) {
        if (server_ > 0) waitpid(server_, nullptr, 0);
        throw std::runtime_error("cannot start Xvfb; it is in the package xvfb");
    }
    name_ = fmt::format(":{}", number);
}

VirtualDisplay::~VirtualDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace bench
