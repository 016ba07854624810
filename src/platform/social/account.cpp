/*
 * Keeps the player's account as a small text file in the data folder, so that later logins can go
 * on without asking for a name.
 */
#include "platform/social/account.hpp"

#include <sstream>
#include <stdexcept>

#include "engine/files.hpp"
#include "server/secrets.hpp"

namespace platform {
namespace {

/// Two lines: the secret, then the name.
constexpr const char* kAccountFile = "account";

}  // namespace

std::optional<Account> loadAccount(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kAccountFile;
    if (!std::filesystem::exists(file)) return std::nullopt;

    std::istringstream lines(engine::readFile(file).value_or(""));
    Account account;
    // An empty name passes as long as its line is there; a file that ends right after the secret
    // does not.
    if (!std::getline(lines, account.secret) || !std::getline(lines, account.name) ||
        !server::isSecret(account.secret)) {
        throw std::runtime_error("cannot read the account in " + file.string());
    }
    return account;
}

Account createAccount(const std::filesystem::path& dataDir, const std::string& name,
                      const std::string& secret) {
    const std::filesystem::path file = dataDir / kAccountFile;
    // Neither value may hold a line break, since loadAccount() splits the file on them.
    Account account{.secret = secret, .name = name};
    if (!engine::replaceFile(file, account.secret + '\n' + name + '\n')) {
        throw std::runtime_error("cannot write " + file.string());
    }
    engine::flushFile(file);
    return account;
}

}  // namespace platform
