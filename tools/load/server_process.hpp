#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace load {

/// A game server of its own on 127.0.0.1, stopped when this goes.
class ServerProcess {
public:
    /// Returns once it listens. Throws when it does not start.
    explicit ServerProcess(const std::filesystem::path& dataDir);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    int port() const { return port_; }
    /// kill -9, and waits until it has gone.
    void kill();

private:
    void stop(int signal);

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace load
