#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "server/request.hpp"

namespace server {

/// Bounds on what a client may send. The longest request a game makes is its friends call: up to
/// a thousand ids of up to 64 characters, all in the address.
inline constexpr std::size_t kMaxHeadBytes = 128 * 1024;
/// No request needs a body; a small one is read and ignored.
inline constexpr std::size_t kMaxBodyBytes = 16 * 1024;

/// Where the head ends (after its blank line) in what has arrived, once it has.
std::optional<std::size_t> headLength(std::string_view received);

struct Head {
    Request request;
    std::size_t bodyLength = 0;
};

/// Reads a request's head, blank line included. Throws a `Refusal` with the HTTP status for one
/// that is malformed or asks for what this server does not do.
Head parseHead(std::string_view head);

/// The whole response, after which the server closes the connection.
std::string responseText(const Reply& reply);

}  // namespace server
