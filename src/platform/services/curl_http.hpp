#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <vector>

#include "engine/services/http.hpp"

namespace platform {

struct HttpLimits {
    std::chrono::milliseconds connectTime{10'000};
    std::chrono::milliseconds totalTime{30'000};
    std::size_t replyBytes = 8 << 20;
    int redirects = 5;
};

/// HTTP on libcurl, which is loaded with the first request. Requests move, and are answered, only
/// inside `poll` and `finishAll`; without libcurl they fail there.
class CurlHttp : public engine::Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    ~CurlHttp() override;

    /// Does what can be done without waiting.
    void poll();
    /// Waits for every request, and for those that the answers start. They go out one at a time, in
    /// the order they were made, so that a run can be repeated.
    void finishAll();
    bool idle() const { return transfers_.empty() && unsent_.empty(); }

private:
    class Transfer;

    void startRequest(engine::HttpRequest request, OnReply onReply) override;
    void startDownload(std::string url, std::filesystem::path file,
                       OnDownloaded onDownloaded) override;
    void advance();
    void answerUnsent();
    void answerFinished();

    HttpLimits limits_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    std::list<Transfer> transfers_;
    /// What came while libcurl could not be had.
    std::vector<OnReply> unsent_;
};

}  // namespace platform
