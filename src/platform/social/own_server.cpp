#include "platform/social/own_server.hpp"

#include <cstdint>
#include <fstream>

namespace platform {

std::unique_ptr<server::Server> startOwnServer(const engine::Device& device) {
    // It serves this game alone.
    server::Options options{
        .dataDir = device.documents / "server", .clock = device.unixTime, .threads = 2};
    const std::filesystem::path portFile = options.dataDir / "port";

    // The last run's port keeps picture addresses and invitations valid. On another one the game
    // sees new picture addresses and downloads the pictures once more.
    if (std::uint16_t port = 0; std::ifstream(portFile) >> port) {
        try {
            options.port = port;
            return std::make_unique<server::Server>(options);
        } catch (const std::runtime_error&) {
            options.port = 0;
        }
    }
    auto running = std::make_unique<server::Server>(options);
    std::ofstream(portFile) << running->port() << '\n';
    return running;
}

}  // namespace platform
