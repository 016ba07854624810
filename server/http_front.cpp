#include "server/http_front.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http_message.hpp"
#include "server/work_queue.hpp"

namespace server {
namespace {

using Time = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

constexpr std::uint64_t kListenerEvent = 0;
constexpr std::uint64_t kWakeEvent = 1;
/// A finished client is given this long to close its end, so that a close does not reset a reply
/// that it is still reading.
constexpr milliseconds kLinger{1000};
/// When the process runs out of descriptors.
constexpr milliseconds kAcceptPause{100};

int listeningSocket(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int bound = -1;
    for (const addrinfo* at = found; at && bound < 0; at = at->ai_next) {
        bound = socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Never SO_REUSEPORT, which would let two servers share a port and split its players.
        const int yes = 1;
        setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(bound, at->ai_addr, at->ai_addrlen) != 0 || listen(bound, SOMAXCONN) != 0) {
            close(bound);
            bound = -1;
        }
    }
    freeaddrinfo(found);
    return bound;
}

int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    return ntohs(address.ss_family == AF_INET6 ? v6->sin6_port : v4->sin_port);
}

enum class Stage { Reading, Working, Writing, Lingering };

struct Connection {
    int fd = -1;
    Stage stage = Stage::Reading;
    Time deadline;
    std::string received;
    std::size_t searched = 0;        ///< How far `received` holds no end of the head.
    std::size_t requestLength = 0;   ///< Head and body, once the head is read.
    std::optional<Request> request;  ///< Once the head is read.
    bool peerDone = false;
    std::string reply;
    std::size_t sent = 0;
};

struct Job {
    std::uint64_t connection;
    Request request;
};

struct Done {
    std::uint64_t connection;
    std::string reply;
};

}  // namespace

class HttpFront::Loop {
public:
    Loop(const std::string& host, int port, std::vector<Worker> workers, FrontLimits limits)
        : limits_(limits), listener_(listeningSocket(host, port)) {
        if (listener_ < 0) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: {}", host, port, std::strerror(errno)));
        }
        port_ = portOf(listener_);
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        watch(EPOLL_CTL_ADD, listener_, EPOLLIN, kListenerEvent);
        watch(EPOLL_CTL_ADD, wake_, EPOLLIN, kWakeEvent);
        for (Worker& worker : workers) {
            workers_.emplace_back([this, worker = std::move(worker)] { work(worker); });
        }
        thread_ = std::thread([this] { run(); });
    }

    ~Loop() {
        stopping_ = true;
        wake();
        thread_.join();
        jobs_.close();
        for (std::thread& worker : workers_) worker.join();
        for (const auto& [serial, connection] : connections_) close(connection.fd);
        close(wake_);
        close(epoll_);
        close(listener_);
    }

    int port() const { return port_; }

private:
    void watch(int operation, int fd, std::uint32_t events, std::uint64_t serial) const {
        epoll_event event{.events = events, .data = {.u64 = serial}};
        epoll_ctl(epoll_, operation, fd, &event);
    }

    void wake() const {
        const std::uint64_t one = 1;
        static_cast<void>(write(wake_, &one, sizeof one));
    }

    void run() {
        std::array<epoll_event, 256> events{};
        while (!stopping_) {
            const int count = epoll_wait(epoll_, events.data(), events.size(), waitMs());
            for (int i = 0; i < count; ++i) handle(events[i]);
            expire();
        }
    }

    int waitMs() const {
        std::optional<Time> next = resumeAt_;
        if (!deadlines_.empty())
            next = std::min(next.value_or(Time::max()), deadlines_.begin()->first);
        if (!next) return -1;
        const auto left = std::chrono::ceil<milliseconds>(*next - Steady::now()).count();
        return static_cast<int>(std::clamp<std::int64_t>(left, 0, 60'000));
    }

    void handle(const epoll_event& event) {
        if (event.data.u64 == kListenerEvent) return acceptAll();
        if (event.data.u64 == kWakeEvent) return deliverReplies();
        const auto found = connections_.find(event.data.u64);
        if (found == connections_.end()) return;
        Connection& connection = found->second;
        if (event.events & (EPOLLHUP | EPOLLERR)) return drop(found->first);
        if (connection.stage == Stage::Writing) return send(found->first, connection);
        receive(found->first, connection);
    }

    void acceptAll() {
        while (connections_.size() < limits_.connections) {
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EMFILE || errno == ENFILE)
                    pauseAccepting(Steady::now() + kAcceptPause);
                return;
            }
            const int yes = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const std::uint64_t serial = nextSerial_++;
            connections_[serial].fd = fd;
            setDeadline(serial, connections_[serial], Steady::now() + limits_.patience);
            watch(EPOLL_CTL_ADD, fd, EPOLLIN | EPOLLRDHUP, serial);
        }
        pauseAccepting(std::nullopt);
    }

    /// Until a connection closes, or until `resume`.
    void pauseAccepting(std::optional<Time> resume) {
        if (!paused_) watch(EPOLL_CTL_MOD, listener_, 0, kListenerEvent);
        paused_ = true;
        resumeAt_ = resume;
    }

    void resumeAccepting() {
        if (!paused_) return;
        paused_ = false;
        resumeAt_.reset();
        watch(EPOLL_CTL_MOD, listener_, EPOLLIN, kListenerEvent);
    }

    void setDeadline(std::uint64_t serial, Connection& connection, Time deadline) {
        deadlines_.erase({connection.deadline, serial});
        connection.deadline = deadline;
        deadlines_.insert({deadline, serial});
    }

    void expire() {
        const Time now = Steady::now();
        if (resumeAt_ && *resumeAt_ <= now) resumeAccepting();
        while (!deadlines_.empty() && deadlines_.begin()->first <= now) {
            drop(deadlines_.begin()->second);
        }
    }

    void drop(std::uint64_t serial) {
        const auto found = connections_.find(serial);
        if (found == connections_.end()) return;
        close(found->second.fd);
        deadlines_.erase({found->second.deadline, serial});
        connections_.erase(found);
        if (!resumeAt_) resumeAccepting();
    }

    void receive(std::uint64_t serial, Connection& connection) {
        if (!readAvailable(connection)) return drop(serial);
        if (connection.stage == Stage::Reading) return examine(serial, connection);
        if (connection.peerDone) drop(serial);
    }

    /// False when the connection has failed.
    static bool readAvailable(Connection& connection) {
        std::array<char, 16384> buffer{};
        while (!connection.peerDone) {
            const ssize_t got = recv(connection.fd, buffer.data(), buffer.size(), 0);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            connection.peerDone = got == 0;
            // Whatever comes after the request, or after the reply, is thrown away.
            if (connection.stage != Stage::Reading) continue;
            connection.received.append(buffer.data(), static_cast<std::size_t>(got));
            if (connection.received.size() > kMaxHeadBytes + kMaxBodyBytes) return true;
        }
        return true;
    }

    /// The last use of `connection`, which may be gone afterwards.
    void examine(std::uint64_t serial, Connection& connection) {
        try {
            if (!connection.request) readHead(connection);
        } catch (const Refusal& refusal) {
            return respond(serial, connection,
                           responseText({.status = refusal.status, .body = refusal.what()}));
        }
        if (connection.request && connection.received.size() >= connection.requestLength) {
            return dispatch(serial, connection);
        }
        if (connection.peerDone) drop(serial);
    }

    static void readHead(Connection& connection) {
        const std::string_view received = connection.received;
        const std::size_t from = connection.searched < 2 ? 0 : connection.searched - 2;
        const auto length = headLength(received.substr(from));
        connection.searched = received.size();
        if (!length) {
            if (received.size() <= kMaxHeadBytes) return;
            const bool lineEnded = received.find('\n') != std::string_view::npos;
            throw Refusal(lineEnded ? "head too long" : "address too long", lineEnded ? 431 : 414);
        }
        if (from + *length > kMaxHeadBytes) throw Refusal("head too long", 431);
        Head head = parseHead(received.substr(0, from + *length));
        connection.requestLength = from + *length + head.bodyLength;
        connection.request = std::move(head.request);
    }

    void dispatch(std::uint64_t serial, Connection& connection) {
        connection.stage = Stage::Working;
        deadlines_.erase({connection.deadline, serial});
        connection.received = {};
        // Nothing more is read; a hang-up still shows.
        watch(EPOLL_CTL_MOD, connection.fd, 0, serial);
        jobs_.push({serial, std::move(*connection.request)});
    }

    void work(const Worker& worker) {
        while (std::optional<Job> job = jobs_.pop()) {
            Reply reply;
            try {
                reply = worker(job->request);
            } catch (const std::exception&) {
                reply = {.status = 500, .body = "server error"};
            }
            {
                const std::lock_guard lock(doneMutex_);
                done_.push_back({job->connection, responseText(reply)});
            }
            wake();
        }
    }

    void deliverReplies() {
        std::uint64_t count = 0;
        static_cast<void>(read(wake_, &count, sizeof count));
        std::vector<Done> done;
        {
            const std::lock_guard lock(doneMutex_);
            done.swap(done_);
        }
        for (Done& reply : done) {
            const auto found = connections_.find(reply.connection);
            if (found != connections_.end())
                respond(found->first, found->second, std::move(reply.reply));
        }
    }

    void respond(std::uint64_t serial, Connection& connection, std::string reply) {
        connection.stage = Stage::Writing;
        connection.reply = std::move(reply);
        connection.sent = 0;
        setDeadline(serial, connection, Steady::now() + limits_.patience);
        send(serial, connection);
    }

    void send(std::uint64_t serial, Connection& connection) {
        while (connection.sent < connection.reply.size()) {
            const ssize_t sent = ::send(connection.fd, connection.reply.data() + connection.sent,
                                        connection.reply.size() - connection.sent, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return watch(EPOLL_CTL_MOD, connection.fd, EPOLLOUT, serial);
            }
            if (sent < 0) return drop(serial);
            connection.sent += static_cast<std::size_t>(sent);
        }
        if (connection.peerDone) return drop(serial);
        shutdown(connection.fd, SHUT_WR);
        connection.stage = Stage::Lingering;
        connection.reply = {};
        setDeadline(serial, connection, Steady::now() + kLinger);
        watch(EPOLL_CTL_MOD, connection.fd, EPOLLIN | EPOLLRDHUP, serial);
    }

    using Steady = std::chrono::steady_clock;

    const FrontLimits limits_;
    int listener_;
    int port_ = 0;
    int epoll_ = -1;
    int wake_ = -1;
    std::atomic<bool> stopping_ = false;

    // The loop's own.
    std::unordered_map<std::uint64_t, Connection> connections_;
    std::set<std::pair<Time, std::uint64_t>> deadlines_;
    std::uint64_t nextSerial_ = kWakeEvent + 1;
    bool paused_ = false;
    std::optional<Time> resumeAt_;

    WorkQueue<Job> jobs_;
    std::mutex doneMutex_;
    std::vector<Done> done_;

    std::vector<std::thread> workers_;
    std::thread thread_;  // Last, so that it starts when everything else is in place.
};

HttpFront::HttpFront(const std::string& host, int port, std::vector<Worker> workers,
                     FrontLimits limits)
    : loop_(std::make_unique<Loop>(host, port, std::move(workers), limits)) {}

HttpFront::~HttpFront() = default;

int HttpFront::port() const {
    return loop_->port();
}

}  // namespace server
