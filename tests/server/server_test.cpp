#include <arpa/inet.h>

#include "tests/server/server_fixture.hpp"

namespace server {
namespace {

using Listening = ServerFixture;

TEST_F(Listening, APortInUseIsAnErrorUntilItsServerHasStopped) {
    const Options samePort{.port = running->port(), .dataDir = folder / "second"};
    EXPECT_THROW(Server{samePort}, std::runtime_error);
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
    EXPECT_EQ(databaseBytes(), garbage);
}

TEST_F(Listening, APostWithoutAContentLengthIsAnswered) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(running->port()),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string request = "POST /zentorra/get_time.php HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_GT(write(client, request.data(), request.size()), 0);
    std::string reply(1024, '\0');
    recv(client, reply.data(), reply.size(), MSG_WAITALL);
    close(client);
    EXPECT_THAT(reply, testing::HasSubstr(std::to_string(now)));
}

}  // namespace
}  // namespace server
