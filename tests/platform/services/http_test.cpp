/*
 * Exercises CurlHttp against an httplib server that runs in the same process on a loopback port.
 * Each route of the server produces one kind of reply, such as a body of a chosen size, a redirect
 * or a reply cut short. The fixture starts a request, drives it with finishAll and hands back what
 * the callback was given, while one test drives its own client with poll instead. Callbacks are
 * expected during that driving, not inside the call that starts the request.
 */
#include <cstdlib>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/files.hpp"
#include "platform/services/curl_http.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using engine::HttpReply;
using httplib::Request;
using httplib::Response;

// The limit is inclusive: /bytes/1000 must arrive whole, and /bytes/1001 must give nothing.
constexpr std::size_t kMostBytes = 1000;

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        server.Post("/echo", [](const Request& in, Response& out) {
            out.body = in.get_param_value("q") + "|" + in.get_header_value("X-Key") + "|" + in.body;
        });
        // The path chooses the body's length, so a test can tell replies apart by size alone.
        server.Get(R"(/bytes/(\d+))", [](const Request& in, Response& out) {
            out.body.assign(std::stoul(in.matches[1]), 'x');
        });
        server.Get("/to", [](const Request& in, Response& out) {
            out.set_redirect(in.get_param_value("url"));
        });
        server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
        // Announces 10 bytes, writes 4 and then gives up, so the client sees the connection end
        // inside the body.
        server.Get("/torn", [](const Request&, Response& out) {
            out.set_content_provider(10, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // Blocks a server thread until the destructor fulfils the promise.
        server.Get("/held", [this](const Request&, Response&) { released.wait(); });
        server.set_keep_alive_max_count(1);
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the address is already known. Waiting
        // until the server runs keeps a very short test from calling stop before there is anything
        // to stop.
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // The release must come first, since a handler still waiting in /held would keep the server
    // from finishing. The thread joins afterwards, when the members are destroyed.
    ~CurlHttpTest() override {
        release.set_value();
        server.stop();
    }

    // The outer optional tells whether the callback ran, the inner one whether it was given a
    // reply. If finishAll returned without an answer, value() would throw.
    std::optional<HttpReply> fetch(engine::HttpRequest request) {
        std::optional<std::optional<HttpReply>> answer;
        http.request(owner, std::move(request), [&](const auto& reply) { answer = reply; });
        EXPECT_FALSE(answer) << "answered from inside the call";
        http.finishAll();
        return answer.value();
    }

    bool download(const std::string& path, const std::filesystem::path& file) {
        std::optional<bool> complete;
        http.download(owner, address + path, file, [&](bool result) { complete = result; });
        http.finishAll();
        return complete.value();
    }

    // Order matters here: released is made from release, and thread comes after server so that it
    // is joined before the server goes.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::jthread thread;
    std::string address;
    support::TempDir dir;
    engine::Lifetime owner;
    CurlHttp http{{.replyBytes = kMostBytes}};
};

// The proxy variable names a port where no server is expected, so these requests succeed only if
// the client ignores it. The no_proxy variables are cleared because they could exempt loopback and
// hide a client that does use the proxy.
TEST_F(CurlHttpTest, CarriesRequestsAndRepliesPastAProxy) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const auto post = engine::HttpMethod::Post;

    EXPECT_EQ(fetch({post, address + "/echo?q=a%20b"}).value().body, "a b||");
    EXPECT_EQ(fetch({post, address + "/echo", "body", {"X-Key: 7"}}).value().body, "|7|body");
    EXPECT_EQ(fetch({.url = address + "/to?url=/bytes/1000"}).value().body.size(), kMostBytes);
    EXPECT_EQ(fetch({.url = address + "/absent"}).value().status, 404);
}

// The file exists, so a file URL fails for its scheme and not for a missing target, both directly
// and through a redirect.
TEST_F(CurlHttpTest, GivesNothingForWhatIsNotAWholeWebReply) {
    const auto secret = dir.path() / "secret";
    engine::replaceFile(secret, "secret");
    for (const std::string& url :
         {"file://" + secret.string(), address + "/to?url=file://" + secret.string(),
          address + "/bytes/1001", address + "/torn", address + "/circle",
          std::string("http://127.0.0.1:1/"), std::string()}) {
        EXPECT_FALSE(fetch({.url = url})) << url;
    }
}

// /held is asked for first but must be logged last, after its 1500 ms run out.
TEST_F(CurlHttpTest, PollingOvertakesASilentServerAndGivesUpOnIt) {
    CurlHttp impatient({.totalTime = 1500ms});
    std::vector<std::string> log;
    for (const std::string path : {"/held", "/bytes/1"}) {
        impatient.request(owner, {.url = address + path}, [&, path](const auto& reply) {
            log.push_back(path + (reply ? " answered" : " failed"));
        });
    }
    int frames = 0;
    // A poll that blocked until the silent request timed out would leave only a few rounds, so
    // more than 20 shows that it returns promptly.
    for (; !impatient.idle(); ++frames) {
        impatient.poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_THAT(log, testing::ElementsAre("/bytes/1 answered", "/held failed"));
    EXPECT_GT(frames, 20);
}

// The log collects body sizes. The reply of 1 byte asks for 3 more, which queue behind the 2
// already waiting, giving "123". The 9 never appears because its Lifetime is a temporary that ends
// with the statement.
TEST_F(CurlHttpTest, FinishingAnswersInOrderWithFollowUpsButNotToALostOwner) {
    std::string log;
    const auto note = [&](const auto& reply) { log += std::to_string(reply.value().body.size()); };
    http.request(owner, {.url = address + "/bytes/1"}, [&](const auto& reply) {
        note(reply);
        http.request(owner, {.url = address + "/bytes/3"}, note);
    });
    http.request(engine::Lifetime(), {.url = address + "/bytes/9"}, note);
    http.request(owner, {.url = address + "/bytes/2"}, note);
    http.finishAll();
    EXPECT_EQ(log, "123");
}

// A 404 is a reply to fetch but a failure to download. After each failure the "xxx" of the first
// download must still be there.
TEST_F(CurlHttpTest, OnlyACompleteDownloadReplacesTheFile) {
    const auto file = dir.path() / "photo.jpg";
    ASSERT_TRUE(download("/bytes/3", file));
    for (const char* path : {"/absent", "/torn", "/bytes/1001"}) {
        EXPECT_FALSE(download(path, file)) << path;
        EXPECT_EQ(engine::readFile(file), "xxx") << path;
    }
    EXPECT_FALSE(download("/bytes/3", dir.path() / "absent/photo.jpg"));
}

}  // namespace
}  // namespace platform
