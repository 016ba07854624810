#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <httplib.h>

namespace scenes {

/// A game server and social graph on loopback whose every answer the test sets. What it has no
/// answer for gets a 404.
class FakeServer {
public:
    FakeServer() {
        server_.set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            const std::lock_guard lock(mutex_);
            std::string line = in.method + " " + in.path;
            for (const auto& [key, value] : in.params) line += " " + key + "=" + value;
            log_.push_back(line);
            const auto found = answers_.find(in.path);
            if (broken_.contains(in.path)) {
                // A provider that fails cuts the connection before any reply.
                out.set_content_provider(
                    1, "text/plain",
                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            } else if (found == answers_.end()) {
                out.status = 404;
            } else {
                out.set_content(found->second(in), "text/plain");
            }
            return httplib::Server::HandlerResponse::Handled;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~FakeServer() { stop(); }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }

    void on(const std::string& path, std::string body) {
        on(path, [body = std::move(body)](const httplib::Request&) { return body; });
    }
    void on(const std::string& path, std::function<std::string(const httplib::Request&)> answer) {
        const std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }

    /// From now on a request for this path gets no reply at all.
    void breakOn(const std::string& path) {
        const std::lock_guard lock(mutex_);
        broken_.insert(path);
    }

    /// The requests that have `part` in their line: "METHOD PATH key=value ...".
    std::vector<std::string> asked(const std::string& part) const {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const std::string& line : log_) {
            if (line.find(part) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
    int count(const std::string& part) const { return static_cast<int>(asked(part).size()); }

    /// From now on nobody answers on its port.
    void stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::function<std::string(const httplib::Request&)>> answers_;
    std::vector<std::string> log_;
    std::set<std::string> broken_;
};

}  // namespace scenes
