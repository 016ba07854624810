/*
 * Turns the raw head of an HTTP request into a `Request`, and a `Reply` into the text to send
 * back. `headLength` tells when a whole head has arrived; `parseHead` then takes it line by line,
 * the request line first and then the headers up to the blank line. The helpers work on views into
 * the caller's text, and what the `Request` keeps is copied out of them. Input that cannot be read
 * is thrown as a `Refusal` with the HTTP status to answer.
 */
#include "server/http_message.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/core.h>

namespace server {
namespace {

constexpr int kBadRequest = 400;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// In a query a "+" is a blank; in a path it is itself.
std::string decoded(std::string_view text, bool inQuery) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '+' && inQuery) {
            plain += ' ';
        } else if (c != '%') {
            plain += c;
        } else {
            // Both digits must lie inside the text, so "%4" at the end is refused. "%2F" gives 2 *
            // 16 + 15 = 47, a "/".
            const int high = at + 2 < text.size() ? hexDigit(text[at + 1]) : -1;
            const int low = high < 0 ? -1 : hexDigit(text[at + 2]);
            if (low < 0) throw Refusal("bad escape", kBadRequest);
            plain += static_cast<char>(high * 16 + low);
            at += 2;
        }
    }
    return plain;
}

// Splits at "&" and "=" before decoding, so an escaped "%26" stays part of its value. "a=1&&b"
// gives a with "1" and b with an empty value. A key given twice is kept twice, which lets
// `Request::text` refuse it.
std::multimap<std::string, std::string> parseQuery(std::string_view query) {
    std::multimap<std::string, std::string> pairs;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // The last pair has no "&" behind it, so the step past one is capped at what is left.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        pairs.emplace(decoded(pair.substr(0, equals), true), decoded(value, true));
    }
    return pairs;
}

bool sameLetters(std::string_view a, std::string_view b) {
    // `std::tolower` is undefined for most negative values, which a plain `char` can have; hence
    // the unsigned parameter.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

/// The next line without its end, which may be "\r\n" or "\n".
std::string_view takeLine(std::string_view& text) {
    // Without a "\n" the whole rest is the line and nothing is left. A further call then gives an
    // empty line, which ends the loop in `parseHead`.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(text.size(), end + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

void readRequestLine(std::string_view line, Request& request) {
    // In "GET / HTTP/1.1" the blanks are at 3 and 5, so the target is the one character at 4. With
    // fewer than two blanks a part is missing.
    const auto firstBlank = line.find(' ');
    const auto lastBlank = line.rfind(' ');
    if (firstBlank == std::string_view::npos || firstBlank == lastBlank) {
        throw Refusal("bad request line", kBadRequest);
    }
    const std::string_view version = line.substr(lastBlank + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        throw Refusal("unsupported version", 505);
    }
    request.method = line.substr(0, firstBlank);
    const std::string_view target = line.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    if (!target.starts_with('/')) throw Refusal("bad target", kBadRequest);
    const auto question = target.find('?');
    // Cut at the "?" before decoding, so that "%3F" stays in the path. Without a "?" the count is
    // `npos`, which takes the whole target.
    request.path = decoded(target.substr(0, question), false);
    if (question != std::string_view::npos) request.query = parseQuery(target.substr(question + 1));
}

std::size_t lengthOf(std::string_view value) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // `from_chars` takes no sign for an unsigned number and stops at the first character that is
    // no digit. So "-1", "12x", an empty value and a number too large for the type all get 400,
    // not 413.
    if (error != std::errc{} || end != value.data() + value.size()) {
        throw Refusal("bad length", kBadRequest);
    }
    if (length > kMaxBodyBytes) throw Refusal("no body is expected", 413);
    return length;
}

std::string_view reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        case 505: return "HTTP Version Not Supported";
        // Also gives 500 its text; an unlisted status below 500 shares that of 400.
        default: return status < 500 ? "Bad Request" : "Internal Server Error";
    }
}

}  // namespace

std::optional<std::size_t> headLength(std::string_view received) {
    for (std::size_t at = received.find('\n'); at != std::string_view::npos;
         at = received.find('\n', at + 1)) {
        // `at` is the end of one line, and a line end right behind it makes the blank line. In
        // "A\r\n\r\n" it is 2, which gives 5, the size of the whole text.
        if (received.substr(at + 1).starts_with('\n')) return at + 2;
        if (received.substr(at + 1).starts_with("\r\n")) return at + 3;
    }
    return std::nullopt;
}

Head parseHead(std::string_view head) {
    Head parsed;
    readRequestLine(takeLine(head), parsed.request);
    // Empty until the header is seen, so that a second "Content-Length: 0" is noticed too.
    std::optional<std::size_t> length;
    for (std::string_view line = takeLine(head); !line.empty(); line = takeLine(head)) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) throw Refusal("bad header", kBadRequest);
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (sameLetters(name, "Host")) {
            parsed.request.origin = "http://" + std::string(value);
        } else if (sameLetters(name, "Authorization")) {
            constexpr std::string_view kScheme = "Bearer ";
            if (value.starts_with(kScheme)) parsed.request.bearer = value.substr(kScheme.size());
        } else if (sameLetters(name, "Content-Length")) {
            // Two lengths would let a proxy and this server disagree on where a request ends.
            if (length) throw Refusal("two lengths", kBadRequest);
            length = lengthOf(value);
        } else if (sameLetters(name, "Transfer-Encoding")) {
            throw Refusal("no body is expected", 411);
        }
    }
    parsed.bodyLength = length.value_or(0);
    return parsed;
}

std::string responseText(const Reply& reply) {
    // The length counts bytes, as `size` does. The body goes in as an argument, so braces in it
    // are not taken for format fields.
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        reply.status, reason(reply.status), reply.contentType, reply.body.size(), reply.body);
}

}  // namespace server
