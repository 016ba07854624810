/*
 * Sends HTTP requests through libcurl's multi interface and hands each reply to its callback on
 * the caller's thread. startRequest() only prepares a transfer; poll(), called again and again,
 * starts, advances and answers transfers without waiting, while finishAll() waits for them in
 * turn. advance() records results and answerFinished() passes them on, so that no callback runs
 * inside startRequest() or libcurl. Callbacks may ask for more, which is why work leaves its list
 * before it is answered.
 */
#include "platform/services/curl_http.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <curl/curl.h>

#include "engine/files.hpp"
#include "platform/services/loaded_library.hpp"

namespace platform {

namespace {

/// What the game uses of libcurl. It is loaded with the first request, not with the program: it
/// and the two dozen libraries that it needs would slow every launch, and most make no request
/// before their first frame.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

std::optional<Curl> loadCurl() {
    // Its name has not changed since 2006.
    const LoadedLibrary library("libcurl.so.4");
    if (!library.loaded()) return std::nullopt;
    Curl curl{};
    // One missing function rules out the whole library, so that callers need not check single
    // pointers.
    const bool complete = library.find(curl.global_init, "curl_global_init") &&
                          library.find(curl.global_cleanup, "curl_global_cleanup") &&
                          library.find(curl.multi_init, "curl_multi_init") &&
                          library.find(curl.multi_cleanup, "curl_multi_cleanup") &&
                          library.find(curl.multi_add_handle, "curl_multi_add_handle") &&
                          library.find(curl.multi_remove_handle, "curl_multi_remove_handle") &&
                          library.find(curl.multi_perform, "curl_multi_perform") &&
                          library.find(curl.multi_poll, "curl_multi_poll") &&
                          library.find(curl.multi_info_read, "curl_multi_info_read") &&
                          library.find(curl.easy_init, "curl_easy_init") &&
                          library.find(curl.easy_cleanup, "curl_easy_cleanup") &&
                          library.find(curl.easy_setopt, "curl_easy_setopt") &&
                          library.find(curl.easy_getinfo, "curl_easy_getinfo") &&
                          library.find(curl.slist_append, "curl_slist_append") &&
                          library.find(curl.slist_free_all, "curl_slist_free_all");
    if (!complete) {
        std::cerr << "Cannot use libcurl: it is too old\n";
        return std::nullopt;
    }
    return curl;
}

/// The library, loaded once for the whole program; nullptr when it cannot be had.
const Curl* curlLibrary() {
    // A failure is remembered too, and the library is not looked for again.
    static const std::optional<Curl> curl = loadCurl();
    return curl ? &*curl : nullptr;
}

constexpr const char* kProtocols = "http,https";
// Keeps `finishAll` from hanging on a caller that asks again at every failure.
constexpr int kMostRequestsInARow = 1000;

/// The user's own exceptions from the proxy, and this machine.
std::string hostsWithoutProxy() {
    // CURLOPT_NOPROXY replaces what libcurl would read from the environment, so the user's list
    // has to be joined in here.
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string own = listed ? listed : "";
    // A lone * turns the proxy off for all hosts, but libcurl only takes it so when it is the
    // entire string.
    return own == "*" ? own : "localhost,127.0.0.0/8,::1," + own;
}

/// Nullptr when libcurl cannot be had or started.
CURLM* openCurl() {
    const Curl* curl = curlLibrary();
    if (!curl || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    CURLM* const multi = curl->multi_init();
    // Each global_init that succeeded needs its cleanup, and without a handle closeCurl() would
    // not do it.
    if (!multi) curl->global_cleanup();
    return multi;
}

// A handle can only have come from openCurl(), so the library is loaded. The handle has to be
// cleaned up before the library's global state.
void closeCurl(void* multi) {
    if (!multi) return;
    const Curl& curl = *curlLibrary();
    curl.multi_cleanup(multi);
    curl.global_cleanup();
}

}  // namespace

// One request, from its preparation to its answer. libcurl keeps a pointer to it for receive(), so
// it cannot be copied and lives in a list, where splicing leaves its address alone. result_ stays
// empty until the transfer has ended, well or badly.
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
    // The order matters: the easy handle must leave the multi handle before it is freed, and the
    // header list must outlast its use there.
    ~Transfer() {
        curl_.multi_remove_handle(multi_, easy_);
        curl_.easy_cleanup(easy_);
        curl_.slist_free_all(headers_);
    }

    bool uses(const CURL* easy) const { return easy == easy_; }
    bool finished() const { return result_.has_value(); }
    void finish(CURLcode result) { result_ = result; }

    void start() {
        // poll() calls this for each transfer every time round, and only the first call counts.
        if (std::exchange(started_, true)) return;
        // libcurl sends no message about a transfer that it did not take, so it is finished here;
        // otherwise finishAll() would wait for it forever.
        if (curl_.multi_add_handle(multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    void answer() {
        // Whatever its status, a complete reply counts as one, 404 too; nullopt means that the
        // transfer itself failed.
        if (result_ != CURLE_OK) return onReply_(std::nullopt);
        long status = 0;
        curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        onReply_(engine::HttpReply{static_cast<int>(status), std::move(body_)});
    }

private:
    // The value goes into a variadic function unconverted, so numbers must be passed as long.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_.easy_setopt(easy_, option, value);
    }

    void describe(const engine::HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_USERAGENT, "Fennimax");
        for (const auto& line : request.headers) {
            headers_ = curl_.slist_append(headers_, line.c_str());
        }
        set(CURLOPT_HTTPHEADER, headers_);
        // The size is set first, because CURLOPT_COPYPOSTFIELDS copies that many bytes and would
        // otherwise stop at a zero byte.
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
        // Fails the whole transfer rather than keep a part of the body. With a limit of 1000 bytes
        // and 900 held, 100 more are taken and 101 are refused.
        if (self.body_.size() + size > self.mostBytes_) return CURL_WRITEFUNC_ERROR;
        self.body_.append(data, size);
        return size;
    }

    const Curl& curl_ = *curlLibrary();
    CURLM* multi_;
    CURL* easy_ = curl_.easy_init();
    curl_slist* headers_ = nullptr;
    std::size_t mostBytes_;
    OnReply onReply_;
    bool started_ = false;
    std::optional<CURLcode> result_;
    std::string body_;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits), multi_(nullptr, closeCurl) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::poll() {
    if (idle()) return;
    answerUnsent();
    for (Transfer& transfer : transfers_) transfer.start();
    advance();
    answerFinished();
}

void CurlHttp::finishAll() {
    // Each round waits for the oldest transfer, but advance() also moves along others that were
    // started, and answerFinished() may answer several.
    for (int done = 0; !idle() && done < kMostRequestsInARow; ++done) {
        answerUnsent();
        if (transfers_.empty()) continue;
        Transfer& oldest = transfers_.front();
        oldest.start();
        for (advance(); !oldest.finished(); advance()) {
            // Sleeps until there is traffic, for 100 milliseconds at most, instead of spinning.
            curlLibrary()->multi_poll(multi_.get(), nullptr, 0, 100, nullptr);
        }
        answerFinished();
    }
}

void CurlHttp::startRequest(engine::HttpRequest request, OnReply onReply) {
    if (!multi_) multi_.reset(openCurl());
    if (!multi_) {
        // Kept for answerUnsent(), so that the caller is not called back before this returns.
        unsent_.push_back(std::move(onReply));
        return;
    }
    transfers_.emplace_back(multi_.get(), request, limits_, std::move(onReply));
}

void CurlHttp::startDownload(std::string url, std::filesystem::path file,
                             OnDownloaded onDownloaded) {
    startRequest({.url = std::move(url)}, [file = std::move(file), done = std::move(onDownloaded)](
                                              const std::optional<engine::HttpReply>& reply) {
        // Only the body of a 200 is written, so that an error page does not replace the file. It
        // is held in memory until then, and the limit on replies applies to downloads too.
        done(reply && reply->status == 200 && engine::replaceFile(file, reply->body));
    });
}

void CurlHttp::advance() {
    int count = 0;
    const Curl& curl = *curlLibrary();
    curl.multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl.multi_info_read(multi_.get(), &count)) {
        // The message names only the easy handle, so its transfer has to be searched for. The
        // handle is not removed yet, as that would make the message invalid.
        for (Transfer& transfer : transfers_) {
            if (transfer.uses(message->easy_handle)) transfer.finish(message->data.result);
        }
    }
}

void CurlHttp::answerUnsent() {
    // Taken out first, since an answer may start further requests.
    const std::vector<OnReply> taken = std::exchange(unsent_, {});
    for (const OnReply& onReply : taken) onReply(std::nullopt);
}

void CurlHttp::answerFinished() {
    while (true) {
        // Searched from the start each time, as the last answer may have changed the list.
        const auto finished = std::ranges::find_if(transfers_, &Transfer::finished);
        if (finished == transfers_.end()) return;
        // Taken out first, since an answer may start further requests.
        std::list<Transfer> taken;
        taken.splice(taken.end(), transfers_, finished);
        taken.front().answer();
    }
}

}  // namespace platform
