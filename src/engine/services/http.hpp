#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/lifetime.hpp"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// Complete and encoded; http or https.
    std::string url;
    std::string body;
    /// Whole lines, "Name: value".
    std::vector<std::string> headers;
};

struct HttpReply {
    int status = 0;
    std::string body;
};

/// Never blocks, and gives up on a reply that is too slow or too large. A request goes on when its
/// owner has gone, but is no longer answered.
class Http {
public:
    /// Gets nothing when no whole reply arrived.
    using OnReply = std::function<void(const std::optional<HttpReply>&)>;
    using OnDownloaded = std::function<void(bool complete)>;

    virtual ~Http() = default;

    void request(const Lifetime& owner, HttpRequest request, OnReply onReply) {
        startRequest(std::move(request), owner.guard(std::move(onReply)));
    }
    /// Replaces `file` only once all of a successful reply has arrived.
    void download(const Lifetime& owner, std::string url, std::filesystem::path file,
                  OnDownloaded onDownloaded) {
        startDownload(std::move(url), std::move(file), owner.guard(std::move(onDownloaded)));
    }

private:
    virtual void startRequest(HttpRequest request, OnReply onReply) = 0;
    virtual void startDownload(std::string url, std::filesystem::path file,
                               OnDownloaded onDownloaded) = 0;
};

}  // namespace engine
