#include "platform/services/curl_http.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/files.hpp"

namespace platform {

namespace {

constexpr const char* kProtocols = "http,https";
// Keeps `finishAll` from hanging on a caller that asks again at every failure.
constexpr int kMostRequestsInARow = 1000;

/// The user's own exceptions from the proxy, and this machine.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string own = listed ? listed : "";
    return own == "*" ? own : "localhost,127.0.0.0/8,::1," + own;
}

CURLM* openCurl() {
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("cannot start libcurl");
    return multi;
}

void closeCurl(CURLM* multi) {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

}  // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const engine::HttpRequest& request, const HttpLimits& limits,
             OnReply onReply)
        : multi_(multi), mostBytes_(limits.replyBytes), onReply_(std::move(onReply)) {
        describe(request);
        restrict(limits);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool uses(const CURL* easy) const { return easy == easy_; }
    bool finished() const { return result_.has_value(); }
    void finish(CURLcode result) { result_ = result; }

    void start() {
        if (std::exchange(started_, true)) return;
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    void answer() {
        if (result_ != CURLE_OK) return onReply_(std::nullopt);
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        onReply_(engine::HttpReply{static_cast<int>(status), std::move(body_)});
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void describe(const engine::HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_USERAGENT, "Fennimax");
        for (const auto& line : request.headers) {
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        set(CURLOPT_HTTPHEADER, headers_);
        if (request.method == engine::HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    void restrict(const HttpLimits& limits) {
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        // Or giving up would wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.body_.size() + size > self.mostBytes_) return CURL_WRITEFUNC_ERROR;
        self.body_.append(data, size);
        return size;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::size_t mostBytes_;
    OnReply onReply_;
    bool started_ = false;
    std::optional<CURLcode> result_;
    std::string body_;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits), multi_(openCurl(), closeCurl) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::poll() {
    if (idle()) return;
    for (Transfer& transfer : transfers_) transfer.start();
    advance();
    answerFinished();
}

void CurlHttp::finishAll() {
    for (int done = 0; !idle() && done < kMostRequestsInARow; ++done) {
        Transfer& oldest = transfers_.front();
        oldest.start();
        for (advance(); !oldest.finished(); advance()) {
            curl_multi_poll(multi_.get(), nullptr, 0, 100, nullptr);
        }
        answerFinished();
    }
}

void CurlHttp::startRequest(engine::HttpRequest request, OnReply onReply) {
    transfers_.emplace_back(multi_.get(), request, limits_, std::move(onReply));
}

void CurlHttp::startDownload(std::string url, std::filesystem::path file,
                             OnDownloaded onDownloaded) {
    startRequest({.url = std::move(url)}, [file = std::move(file), done = std::move(onDownloaded)](
                                              const std::optional<engine::HttpReply>& reply) {
        done(reply && reply->status == 200 && engine::replaceFile(file, reply->body));
    });
}

void CurlHttp::advance() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        for (Transfer& transfer : transfers_) {
            if (transfer.uses(message->easy_handle)) transfer.finish(message->data.result);
        }
    }
}

void CurlHttp::answerFinished() {
    while (true) {
        const auto finished = std::ranges::find_if(transfers_, &Transfer::finished);
        if (finished == transfers_.end()) return;
        // Taken out first, since an answer may start further requests.
        std::list<Transfer> taken;
        taken.splice(taken.end(), transfers_, finished);
        taken.front().answer();
    }
}

}  // namespace platform
