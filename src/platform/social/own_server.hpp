#pragma once

#include <memory>

#include "engine/services/device.hpp"
#include "server/server.hpp"

namespace platform {

/// Starts the game server inside this process, on loopback, with its data in the device's
/// documents folder and on the device's clock. Throws when it cannot.
std::unique_ptr<server::Server> startOwnServer(const engine::Device& device);

}  // namespace platform
