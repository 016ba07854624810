#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Who a data folder is to the game server.
struct Account {
    std::string secret;
    std::string name;
};

/// Nothing before the first login. Throws when the file is there but cannot be used, since
/// replacing it would lose the account.
std::optional<Account> loadAccount(const std::filesystem::path& dataDir);

/// Stores a new account's secret where only its owner can read it. Throws when it cannot.
Account createAccount(const std::filesystem::path& dataDir, const std::string& name,
                      const std::string& secret);

}  // namespace platform
