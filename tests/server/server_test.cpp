/*
 * Tests how the server handles its port, its database file, malformed or oversized requests, and
 * many or slow clients. Exact bytes and half-sent requests go over plain sockets from
 * connectToServer; ordinary requests go through the fixture's HTTP client.
 */
#include <chrono>
#include <future>

#include <arpa/inet.h>
#include <poll.h>

#include "tests/server/server_fixture.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

class Listening : public ServerFixture {
protected:
    // The caller must close the socket.
    int connectToServer() const {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(running->port()),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return client;
    }

    /// Sends the bytes and returns all that comes back.
    std::string exchange(const std::string& bytes) const {
        const int client = connectToServer();
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t now =
                ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            // The server may reply and close before it has taken a long request, so a failed send
            // still goes on to read the reply.
            if (now <= 0) break;
            sent += static_cast<std::size_t>(now);
        }
        std::string reply;
        char buffer[4096];
        // Ends when the server closes the connection, so one kept open after the reply would hang
        // the test.
        for (ssize_t got; (got = recv(client, buffer, sizeof buffer, 0)) > 0;)
            reply.append(buffer, got);
        close(client);
        return reply;
    }
};

TEST_F(Listening, APortInUseIsAnErrorUntilItsServerHasStopped) {
    // A folder of its own leaves the port as the only thing the two servers share.
    const Options samePort{.port = running->port(), .dataDir = folder / "second"};
    EXPECT_THROW(Server{samePort}, std::runtime_error);
    // Leaves a used connection behind, which must not keep the next server from taking the port.
    call("get_time.php");
    running.reset();
    EXPECT_EQ(Server(samePort).port(), samePort.port);
}

TEST_F(Listening, ADamagedDatabaseIsReportedAndLeftAlone) {
    running.reset();
    const std::string garbage(4096, 'x');
    std::ofstream(folder / "server.db") << garbage;
    EXPECT_THAT([&] { restart(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("server.db")));
    // Also shows that no log file with content was left beside the damaged one.
    EXPECT_EQ(databaseBytes(), garbage);
}

TEST_F(Listening, RequestsAreReadWithinTheirLimits) {
    const std::string time = "POST /zentorra/get_time.php";
    // One copy of this target is within the limit; two in a row, more than 200,000 bytes, get 414.
    const std::string longIds =
        "POST /zentorra/fennimax_get_friends.php?ids=" + std::string(100'000, '1');
    // A reply with the clock's value shows that the request was carried out; elsewhere the status
    // line is enough.
    const struct {
        std::string request;
        std::string reply;
    } cases[] = {
        {time + " HTTP/1.1\r\nHost: x\r\n\r\n", std::to_string(now)},
        {time + " HTTP/1.0\n\n", std::to_string(now)},
        {time + " HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde", std::to_string(now)},
        {time + " HTTP/1.1\r\n\r\nGARBAGE AFTER THE REQUEST", std::to_string(now)},
        {longIds + " HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK"},
        {longIds + longIds + " HTTP/1.1\r\n\r\n", "HTTP/1.1 414"},
        {time + " HTTP/1.1\r\nX: " + std::string(200'000, 'x') + "\r\n\r\n", "HTTP/1.1 431"},
        {time + " HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 413"},
        {time + " HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\nx", "HTTP/1.1 400"},
        {time + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 411"},
        {"POST /zentorra/get_partite.php?id=%G1 HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
        {time + " HTTP/2\r\n\r\n", "HTTP/1.1 505"},
        {"POST zentorra HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400"},
        {time + " HTTP/1.1\r\nno colon\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const auto& [request, reply] : cases) {
        EXPECT_THAT(exchange(request), HasSubstr(reply)) << request.substr(0, 80);
    }
}

TEST_F(Listening, ClientsThatTrickleAreCutOffWithoutHoldingUpOthers) {
    restart(500ms);
    std::vector<int> slow;
    for (int i = 0; i < 60; ++i) {
        slow.push_back(connectToServer());
        // The 38 bytes are the request line alone; the blank line that would end the headers never
        // comes.
        ASSERT_GT(::send(slow.back(), "POST /zentorra/get_time.php HTTP/1.1\r\n", 38, MSG_NOSIGNAL),
                  0);
    }
    const auto start = std::chrono::steady_clock::now();
    // Four rounds of 100 ms stay under the patience of 500 ms, so each line should still find its
    // connection open.
    for (int round = 0; round < 4; ++round) {
        for (const int client : slow) EXPECT_EQ(::send(client, "X: y\r\n", 6, MSG_NOSIGNAL), 6);
        std::this_thread::sleep_for(100ms);
        EXPECT_THAT(call("get_time.php"), HasSubstr(std::to_string(now)));
    }
    for (const int client : slow) {
        pollfd cut{.fd = client, .events = POLLIN};
        EXPECT_EQ(poll(&cut, 1, 2000), 1);
        char byte = 0;
        EXPECT_EQ(recv(client, &byte, 1, 0), 0) << "closed without a reply";
        close(client);
    }
    // Waiting out 60 clients one after another would take 30 s, so this holds only if their time
    // runs in parallel.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
}

TEST_F(Listening, ManyClientsAtOnceAreAllAnswered) {
    std::vector<std::future<std::string>> replies;
    for (int i = 0; i < 300; ++i) {
        replies.push_back(std::async(std::launch::async, [&] { return call("get_time.php"); }));
    }
    // An unanswered call gives an empty body, which fails here.
    for (auto& reply : replies) EXPECT_THAT(reply.get(), StartsWith("{\"data\""));
}

}  // namespace
}  // namespace server
