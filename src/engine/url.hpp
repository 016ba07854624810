#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// Appends "?key=value" or "&key=value". The value must be encoded already.
void addToQuery(std::string& url, std::string_view key, std::string_view value);

/// Whether this is an http or https address, without blanks or control characters.
bool isWebAddress(std::string_view url);

}  // namespace engine
