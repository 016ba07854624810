/*
 * Builds and checks the text of web addresses.
 */
#include "engine/url.hpp"

#include <algorithm>

namespace engine {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, since a negative char would give a wrong index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // A space, byte 32, has the digits 2 and 0 and becomes "%20".
            encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return encoded;
}

void addToQuery(std::string& url, std::string_view key, std::string_view value) {
    // Only the first pair follows a '?': "a" becomes "a?k=v" and then "a?k=v&m=w".
    url += url.find('?') == std::string::npos ? '?' : '&';
    url.append(key).append("=").append(value);
}

bool isWebAddress(std::string_view url) {
    const auto hasScheme = [&](std::string_view scheme) {
        // A scheme with nothing after it is no address.
        return url.starts_with(scheme) && url.size() > scheme.size();
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace engine
