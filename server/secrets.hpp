#pragma once

#include <string>
#include <string_view>

namespace server {

/// 256 bits from the system's secure generator, as 64 hexadecimal digits.
std::string randomSecret();

/// Whether `text` has the form that `randomSecret` gives.
bool isSecret(std::string_view text);

/// SHA-256 in hexadecimal. Secrets are random and long, so they need no salt and no slow hash.
std::string hashOf(std::string_view secret);

/// The social id that belongs to a secret: 15 digits, and the same on every server, because a
/// game keeps the id of its first login for good.
std::string accountId(std::string_view secret);

}  // namespace server
