#pragma once

#include <functional>
#include <string>

#include "engine/runtime.hpp"
#include "platform/desktop/desktop_native.hpp"
#include "platform/desktop/mixer_speaker.hpp"
#include "platform/desktop/window.hpp"
#include "platform/graphics/media_library.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/services/curl_http.hpp"
#include "platform/services/local_game_network.hpp"
#include "platform/social/server_network.hpp"

namespace platform {

class Input;

struct DesktopOptions {
    engine::Device device;
    std::string densitySuffix;
    /// When empty, the game runs a server of its own.
    std::string serverAddress;
};

/// A desktop's services, and the loop that runs a game on them in a window.
class Desktop {
public:
    Desktop(Window& window, const DesktopOptions& options);

    engine::Services services();

    /// Returns once the window was closed and the game has had its exit event. The mouse wheel is
    /// a pinch whenever `wantsPinch` says so.
    void run(engine::Runtime& runtime, const std::function<bool()>& wantsPinch);

private:
    void advance(engine::Runtime& runtime, Input& input, int steps);
    void paint(const engine::Runtime& runtime, Input& input, Redraw redraw);

    Window& window_;
    engine::Device device_;
    MediaLibrary media_;
    Renderer renderer_;
    MixerSpeaker speaker_;
    AnswerQueue answers_;
    CurlHttp http_;
    DesktopNative native_;
    LocalGameNetwork gameNetwork_;
    ServerNetwork socialNetwork_;
};

}  // namespace platform
