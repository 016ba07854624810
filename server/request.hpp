#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::size_t kMaxNameBytes = 128;
inline constexpr std::int64_t kMaxPoints = 10'000'000;

/// Thrown to turn a request down before it has changed anything.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& reason, int httpStatus = 400)
        : std::runtime_error(reason), status(httpStatus) {}

    int status;
};

/// A decoded request. The readers throw a `Refusal` for a value that is missing, given twice,
/// malformed or out of range.
struct Request {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;
    /// Scheme and host by which the client reached the server.
    std::string origin;

    bool has(const std::string& key) const { return query.contains(key); }
    const std::string& text(const std::string& key) const;
    std::int64_t number(const std::string& key, std::int64_t min, std::int64_t max) const;
    const std::string& id(const std::string& key) const;
    /// A player's name, with each "---" turned into the blank it stands for.
    std::string name(const std::string& key) const;
};

struct Reply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
};

/// One to 64 letters, digits, hyphens and underscores.
bool isId(std::string_view text);

}  // namespace server
