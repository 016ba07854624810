#pragma once

#include <string>
#include <vector>

namespace load {

struct Account {
    std::string id;
    std::string token;
};

/// Logs `count` new players in, on several threads. Throws when one cannot log in.
std::vector<Account> logIn(int port, int count, const std::string& namePrefix);

/// "PREFIX/zentorra/..."; percent-encoding is not needed by the ids and names used here.
std::string tournament(const std::string& endpoint);

}  // namespace load
