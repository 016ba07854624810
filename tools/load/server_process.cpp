#include "load/server_process.hpp"

#include <cstdio>
#include <stdexcept>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace load {

ServerProcess::ServerProcess(const std::filesystem::path& dataDir) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        const std::string dir = dataDir.string();
        execl(SERVER, SERVER, "--host", "127.0.0.1", "--port", "0", "--data-dir", dir.c_str(),
              nullptr);
        _exit(127);
    }
    close(output[1]);
    FILE* lines = fdopen(output[0], "r");
    char line[256] = {};
    const bool listening = fgets(line, sizeof line, lines) &&
                           std::sscanf(line, "listening on http://127.0.0.1:%d", &port_) == 1;
    fclose(lines);
    if (!listening) {
        stop(SIGKILL);
        throw std::runtime_error("the server did not start: " + std::string(SERVER));
    }
}

ServerProcess::~ServerProcess() {
    stop(SIGTERM);
}

void ServerProcess::kill() {
    stop(SIGKILL);
}

void ServerProcess::stop(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace load
