/*
 * Serves HTTP with one thread for each worker, each running an epoll loop over connections that no
 * other thread touches. A connection goes from Reading through Writing to Lingering: receive
 * gathers bytes, examine looks for a whole request, dispatch calls the worker, and send writes the
 * reply and closes the sending side. A set ordered by deadline decides how long a loop may sleep
 * and which connections it drops. HttpFront opens the listening socket and the stop event before
 * the threads start and closes them after the threads have ended.
 */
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

namespace server {
namespace {

using Time = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

// The number that epoll hands back with an event. Connections count from 2, so they never collide
// with these two.
constexpr std::uint64_t kListenerEvent = 0;
constexpr std::uint64_t kStopEvent = 1;
/// A finished client is given this long to close its end, so that a close does not reset a reply
/// that it is still reading.
constexpr milliseconds kLinger{1000};
/// When the process runs out of descriptors.
constexpr milliseconds kAcceptPause{100};

// Tries the addresses that the host resolves to until one can be bound and listened on; gives -1
// when none can.
int listeningSocket(const std::string& host, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int bound = -1;
    for (const addrinfo* at = found; at && bound < 0; at = at->ai_next) {
        // If this fails, bind fails on the -1 as well and the loop goes on to the next address.
        bound = socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // Never SO_REUSEPORT, which would let two servers share a port and split its players.
        const int yes = 1;
        // Lets a restarted server take its port again while old connections are still in
        // TIME_WAIT.
        setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(bound, at->ai_addr, at->ai_addrlen) != 0 || listen(bound, SOMAXCONN) != 0) {
            close(bound);
            bound = -1;
        }
    }
    freeaddrinfo(found);
    return bound;
}

// Asks the socket itself, because port 0 leaves the choice to the system.
int portOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    return ntohs(address.ss_family == AF_INET6 ? v6->sin6_port : v4->sin_port);
}

enum class Stage { Reading, Writing, Lingering };

struct Connection {
    int fd = -1;
    Stage stage = Stage::Reading;
    // Also part of the key in `deadlines_`, so it changes only through setDeadline.
    Time deadline;
    std::string received;
    std::size_t searched = 0;        ///< How far `received` holds no end of the head.
    std::size_t requestLength = 0;   ///< Head and body, once the head is read.
    std::optional<Request> request;  ///< Once the head is read.
    // The client has closed its sending side; it may still be reading.
    bool peerDone = false;
    std::string reply;
    std::size_t sent = 0;
};

}  // namespace

/// One thread that accepts, reads, answers and writes on connections of its own; the threads
/// share the listening socket and the stop event.
class HttpFront::Reactor {
public:
    Reactor(int listener, int stop, Worker worker, FrontLimits limits)
        : limits_(limits), listener_(listener), worker_(std::move(worker)) {
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        // Only one of the threads that wait is woken for a new client.
        watch(EPOLL_CTL_ADD, listener_, EPOLLIN | EPOLLEXCLUSIVE, kListenerEvent);
        // Nobody reads the event, so it stays set and a single write wakes all the threads.
        watch(EPOLL_CTL_ADD, stop, EPOLLIN, kStopEvent);
        thread_ = std::thread([this] { run(); });
    }
    Reactor(const Reactor&) = delete;
    Reactor& operator=(const Reactor&) = delete;

    /// Once the stop event is set.
    ~Reactor() {
        // The loop has to end first, since until then it uses the connections and the epoll
        // descriptor.
        thread_.join();
        for (const auto& [serial, connection] : connections_) close(connection.fd);
        close(epoll_);
    }

private:
    void watch(int operation, int fd, std::uint32_t events, std::uint64_t serial) const {
        epoll_event event{.events = events, .data = {.u64 = serial}};
        epoll_ctl(epoll_, operation, fd, &event);
    }

    // Events that came together with the stop event are still handled. When epoll_wait fails, as
    // on a signal, the count is -1 and only expiry runs.
    void run() {
        std::array<epoll_event, 64> events{};
        for (bool stopping = false; !stopping;) {
            const int count = epoll_wait(epoll_, events.data(), events.size(), waitMs());
            for (int i = 0; i < count; ++i) {
                stopping = stopping || events[i].data.u64 == kStopEvent;
                handle(events[i]);
            }
            expire();
        }
    }

    // The time to the nearest deadline or to the end of a pause, or -1 to wait without limit when
    // there is neither. Rounding up matters: 0.4 ms cut to 0 would make the loop spin until the
    // deadline had passed. One that has already passed gives 0.
    int waitMs() const {
        std::optional<Time> next = resumeAt_;
        if (!deadlines_.empty())
            next = std::min(next.value_or(Time::max()), deadlines_.begin()->first);
        if (!next) return -1;
        const auto left = std::chrono::ceil<milliseconds>(*next - Steady::now()).count();
        return static_cast<int>(std::clamp<std::int64_t>(left, 0, 60'000));
    }

    void handle(const epoll_event& event) {
        if (event.data.u64 == kListenerEvent) return acceptOne();
        if (event.data.u64 == kStopEvent) return;
        const auto found = connections_.find(event.data.u64);
        if (found == connections_.end()) return;
        Connection& connection = found->second;
        // Both directions are closed or the connection has failed, so no reply can get through.
        // For a lingering connection this is also an ordinary end.
        if (event.events & (EPOLLHUP | EPOLLERR)) return drop(found->first);
        if (connection.stage == Stage::Writing) return send(found->first, connection);
        receive(found->first, connection);
    }

    /// One client at a time, so that those waiting spread over the threads.
    void acceptOne() {
        int fd = -1;
        // An interrupted call or a client that has already gone is no reason to stop. Other errors
        // end the attempt, such as EAGAIN when another thread was quicker.
        do {
            fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        } while (fd < 0 && (errno == EINTR || errno == ECONNABORTED));
        if (fd < 0) {
            // The client stays in the queue and the listener stays ready, so without a pause epoll
            // would wake the thread again at once.
            if (errno == EMFILE || errno == ENFILE) pauseAccepting(Steady::now() + kAcceptPause);
            return;
        }
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Unlike a descriptor, a serial is never used again, so an event cannot be taken for one
        // of a later connection.
        const std::uint64_t serial = nextSerial_++;
        connections_[serial].fd = fd;
        // Set once for the whole request; receiving more does not extend it.
        setDeadline(serial, connections_[serial], Steady::now() + limits_.patience);
        watch(EPOLL_CTL_ADD, fd, EPOLLIN | EPOLLRDHUP, serial);
        if (connections_.size() >= limits_.connections) pauseAccepting(std::nullopt);
    }

    /// Until a connection closes, or until `resume`.
    void pauseAccepting(std::optional<Time> resume) {
        // The listener is taken out and later added anew because epoll does not allow a watch with
        // EPOLLEXCLUSIVE to be modified. A second pause only changes the time to resume.
        if (!paused_) watch(EPOLL_CTL_DEL, listener_, 0, kListenerEvent);
        paused_ = true;
        resumeAt_ = resume;
    }

    void resumeAccepting() {
        if (!paused_) return;
        paused_ = false;
        resumeAt_.reset();
        watch(EPOLL_CTL_ADD, listener_, EPOLLIN | EPOLLEXCLUSIVE, kListenerEvent);
    }

    void setDeadline(std::uint64_t serial, Connection& connection, Time deadline) {
        // Has to use the old deadline, before it is overwritten, or the stale entry would stay and
        // later drop the connection too early. The serial keeps connections with equal deadlines
        // apart.
        deadlines_.erase({connection.deadline, serial});
        connection.deadline = deadline;
        deadlines_.insert({deadline, serial});
    }

    void expire() {
        const Time now = Steady::now();
        if (resumeAt_ && *resumeAt_ <= now) resumeAccepting();
        // Each drop removes the first entry, so the loop moves on and ends.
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
        // There is room again. A pause for lack of descriptors has a time set and runs its course
        // instead.
        if (!resumeAt_) resumeAccepting();
    }

    void receive(std::uint64_t serial, Connection& connection) {
        if (!readAvailable(connection)) return drop(serial);
        if (connection.stage == Stage::Reading) return examine(serial, connection);
        // A lingering connection has nothing left to do but wait for the client's end.
        if (connection.peerDone) drop(serial);
    }

    /// False when the connection has failed.
    static bool readAvailable(Connection& connection) {
        std::array<char, 16384> buffer{};
        // Reads until nothing is waiting, so the end of the stream is noticed in the same round as
        // the last bytes.
        while (!connection.peerDone) {
            const ssize_t got = recv(connection.fd, buffer.data(), buffer.size(), 0);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            connection.peerDone = got == 0;
            // Whatever comes after the request, or after the reply, is thrown away.
            if (connection.stage != Stage::Reading) continue;
            connection.received.append(buffer.data(), static_cast<std::size_t>(got));
            // Bounds what one client can make the server keep: the limits for head and body
            // together, plus at most one buffer.
            if (connection.received.size() > kMaxHeadBytes + kMaxBodyBytes) return true;
        }
        return true;
    }

    /// The last use of `connection`, which may be gone afterwards.
    void examine(std::uint64_t serial, Connection& connection) {
        try {
            // The head is parsed once; later rounds only compare lengths.
            if (!connection.request) readHead(connection);
        } catch (const Refusal& refusal) {
            return respond(serial, connection,
                           responseText({.status = refusal.status, .body = refusal.what()}));
        }
        if (connection.request && connection.received.size() >= connection.requestLength) {
            return dispatch(serial, connection);
        }
        // The client stopped before its request was whole, so there is nothing to answer.
        // Otherwise the connection waits for more bytes or its deadline.
        if (connection.peerDone) drop(serial);
    }

    static void readHead(Connection& connection) {
        const std::string_view received = connection.received;
        // Steps back two bytes so that a blank line split between two reads is still found: with
        // 100 bytes searched, the next search starts at 98. Earlier bytes are not searched again,
        // and the length found counts from here.
        const std::size_t from = connection.searched < 2 ? 0 : connection.searched - 2;
        const auto length = headLength(received.substr(from));
        connection.searched = received.size();
        if (!length) {
            if (received.size() <= kMaxHeadBytes) return;
            // Without a single line end the request line itself is too long, which has a status of
            // its own.
            const bool lineEnded = received.find('\n') != std::string_view::npos;
            throw Refusal(lineEnded ? "head too long" : "address too long", lineEnded ? 431 : 414);
        }
        // One read can bring the end of the head along with more bytes than a head may have.
        if (from + *length > kMaxHeadBytes) throw Refusal("head too long", 431);
        Head head = parseHead(received.substr(0, from + *length));
        // The body is waited for but not handed on: the request is built from the head alone.
        connection.requestLength = from + *length + head.bodyLength;
        connection.request = std::move(head.request);
    }

    // The worker runs on this thread, so the thread's other connections wait until it returns. An
    // exception from it becomes a reply with status 500 and does not end the thread.
    void dispatch(std::uint64_t serial, Connection& connection) {
        Reply reply;
        try {
            reply = worker_(*connection.request);
        } catch (const std::exception&) {
            reply = {.status = 500, .body = "server error"};
        }
        connection.received = {};
        connection.request.reset();
        respond(serial, connection, responseText(reply));
    }

    void respond(std::uint64_t serial, Connection& connection, std::string reply) {
        connection.stage = Stage::Writing;
        connection.reply = std::move(reply);
        connection.sent = 0;
        setDeadline(serial, connection, Steady::now() + limits_.patience);
        // Tries to write at once; epoll is asked about room only if the socket takes no more.
        send(serial, connection);
    }

    void send(std::uint64_t serial, Connection& connection) {
        while (connection.sent < connection.reply.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would
            // end the process.
            const ssize_t sent = ::send(connection.fd, connection.reply.data() + connection.sent,
                                        connection.reply.size() - connection.sent, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // Once there is room, handle calls this method again and it goes on from `sent`.
                return watch(EPOLL_CTL_MOD, connection.fd, EPOLLOUT, serial);
            }
            if (sent < 0) return drop(serial);
            connection.sent += static_cast<std::size_t>(sent);
        }
        if (connection.peerDone) return drop(serial);
        // Tells the client that the reply is complete but keeps the receiving side open. Closing
        // with unread bytes would reset the connection.
        shutdown(connection.fd, SHUT_WR);
        connection.stage = Stage::Lingering;
        connection.reply = {};
        setDeadline(serial, connection, Steady::now() + kLinger);
        // The watch may still be for EPOLLOUT. From here on receive discards what comes and waits
        // for the client to close.
        watch(EPOLL_CTL_MOD, connection.fd, EPOLLIN | EPOLLRDHUP, serial);
    }

    using Steady = std::chrono::steady_clock;

    const FrontLimits limits_;
    const int listener_;
    const Worker worker_;
    int epoll_ = -1;
    std::unordered_map<std::uint64_t, Connection> connections_;
    std::set<std::pair<Time, std::uint64_t>> deadlines_;
    std::uint64_t nextSerial_ = kStopEvent + 1;
    bool paused_ = false;
    std::optional<Time> resumeAt_;
    std::thread thread_;  // Last, so that it starts when everything else is in place.
};

HttpFront::HttpFront(const std::string& host, int port, std::vector<Worker> workers,
                     FrontLimits limits)
    : listener_(listeningSocket(host, port)) {
    if (listener_ < 0) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", host, port, std::strerror(errno)));
    }
    port_ = portOf(listener_);
    stop_ = eventfd(0, EFD_CLOEXEC);
    // Each thread counts only its own connections: 1024 shared by 3 workers gives 341 each. The
    // minimum of 1 keeps every thread able to accept. There must be at least one worker, since
    // their number is the divisor.
    limits.connections = std::max<std::size_t>(1, limits.connections / workers.size());
    for (Worker& worker : workers) {
        reactors_.push_back(std::make_unique<Reactor>(listener_, stop_, std::move(worker), limits));
    }
}

// The order matters: the write wakes every thread, clearing joins them, and only then are the
// descriptors that they were using closed.
HttpFront::~HttpFront() {
    const std::uint64_t one = 1;
    static_cast<void>(write(stop_, &one, sizeof one));
    reactors_.clear();
    close(stop_);
    close(listener_);
}

}  // namespace server
