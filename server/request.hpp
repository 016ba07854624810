#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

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
    /// The secret or token of "Authorization: Bearer ...". Addresses end up in logs; headers don't.
    std::string bearer;

    bool has(const std::string& key) const { return query.contains(key); }
    const std::string& text(const std::string& key) const;
    std::int64_t number(const std::string& key, std::int64_t min, std::int64_t max) const;
    const std::string& id(const std::string& key) const;
    std::string name(const std::string& key) const;
};

struct Reply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
};

/// One to 64 letters, digits, hyphens and underscores.
bool isId(std::string_view text);

/// The name with each "---" turned into the blank it stands for; nothing when it is blank, too
/// long or not plain UTF-8 text.
std::optional<std::string> playerName(std::string text);

}  // namespace server
