#pragma once

#include "engine/services/device.hpp"

namespace engine {

class GameNetwork;
class Http;
class Media;
class Native;
class SocialNetwork;
class Speaker;

/// What a platform gives the engine; all of it outlives the runtime. A service answers later,
/// from the event loop, and never from inside the call that asked.
struct Services {
    Device device;
    Media& media;
    Speaker& speaker;
    Http& http;
    Native& native;
    GameNetwork& gameNetwork;
    SocialNetwork& socialNetwork;
};

}  // namespace engine
