#include "load/accounts.hpp"

#include <mutex>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "load/loopback.hpp"
#include "server/secrets.hpp"

namespace load {
namespace {

constexpr int kThreads = 16;

Account logInOne(int port, const std::string& name) {
    const std::string secret = server::randomSecret();
    const auto reply = send(port, "POST", "/graph/login?name=" + name, secret);
    if (!reply || reply->status != 200) throw std::runtime_error("cannot log " + name + " in");
    return {.id = server::accountId(secret),
            .token = nlohmann::json::parse(reply->body).at("access_token")};
}

}  // namespace

std::vector<Account> logIn(int port, int count, const std::string& namePrefix) {
    std::vector<Account> accounts(static_cast<std::size_t>(count));
    std::vector<std::jthread> threads;
    std::exception_ptr failure;
    std::mutex failureMutex;
    for (int first = 0; first < kThreads; ++first) {
        threads.emplace_back([&, first] {
            for (int i = first; i < count; i += kThreads) {
                try {
                    accounts[static_cast<std::size_t>(i)] =
                        logInOne(port, namePrefix + std::to_string(i));
                } catch (...) {
                    const std::lock_guard lock(failureMutex);
                    failure = std::current_exception();
                }
            }
        });
    }
    threads.clear();
    if (failure) std::rethrow_exception(failure);
    return accounts;
}

std::string tournament(const std::string& endpoint) {
    return "/zentorra/" + endpoint;
}

}  // namespace load
