/*
 * Checks the values of a decoded query as they are asked for. `number`, `id` and `name` all go
 * through `text`, which insists on exactly one value for the key, and then test its form; a
 * failure is a `Refusal` with the default status 400.
 */
#include "server/request.hpp"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::string_view kBlank = "---";

bool isUtf8(const std::string& text) {
    try {
        // `dump` throws a `type_error` on invalid UTF-8. Its result has at least the two quotes,
        // so it is not empty.
        return !nlohmann::json(text).dump().empty();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// Unsigned, because the bytes of a letter beyond ASCII would be negative in a signed `char` and
// count as controls.
bool isControl(unsigned char c) {
    return c < ' ' || c == 0x7f;
}

}  // namespace

bool isId(std::string_view text) {
    constexpr std::string_view kAllowed =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
    return !text.empty() && text.size() <= kMaxIdLength &&
           text.find_first_not_of(kAllowed) == std::string_view::npos;
}

std::optional<std::string> playerName(std::string text) {
    // The search goes on from the blank just put in: "A---B" becomes "A B", and "----" becomes "
    // -". The size is checked afterwards, in bytes.
    for (auto at = text.find(kBlank); at != std::string::npos; at = text.find(kBlank, at)) {
        text.replace(at, kBlank.size(), 1, ' ');
    }
    const bool blank = text.find_first_not_of(' ') == std::string::npos;
    if (blank || text.size() > kMaxNameBytes || std::ranges::any_of(text, isControl) ||
        !isUtf8(text)) {
        return std::nullopt;
    }
    return text;
}

const std::string& Request::text(const std::string& key) const {
    if (query.count(key) != 1) throw Refusal("expected one " + key);
    // The reference points into `query`, so it lasts no longer than the request.
    return query.find(key)->second;
}

std::int64_t Request::number(const std::string& key, std::int64_t min, std::int64_t max) const {
    const std::string& digits = text(key);
    const char* const last = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // A "-" is read, but a "+", a blank or trailing text is refused; both bounds are allowed
    // values.
    if (error != std::errc{} || end != last || value < min || value > max) {
        throw Refusal("bad " + key);
    }
    return value;
}

const std::string& Request::id(const std::string& key) const {
    const std::string& value = text(key);
    if (!isId(value)) throw Refusal("bad " + key);
    return value;
}

std::string Request::name(const std::string& key) const {
    if (auto value = playerName(text(key))) return *value;
    throw Refusal("bad " + key);
}

}  // namespace server
