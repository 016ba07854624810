#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Session;

/// Carries out one line of the play tester's language and returns the answer, a line of JSON. A
/// malformed command does nothing.
std::string runCommand(Session& session, std::string_view line);

}  // namespace playtest
