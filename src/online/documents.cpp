#include "online/documents.hpp"

#include <algorithm>
#include <cctype>

#include "engine/files.hpp"

namespace online {

bool isSafeId(std::string_view id) {
    constexpr std::size_t kMaxLength = 64;
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyz0123456789-_";
    if (id.empty() || id.size() > kMaxLength) return false;

    // Some file systems do not tell the cases apart.
    std::string name(id);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    // "profile" is the player's own picture.
    return name.find_first_not_of(kAllowed) == std::string::npos && name != "amici" &&
           name != "partite" && name != "profile";
}

void keepReply(const std::filesystem::path& file, const std::string& reply) {
    if (engine::readFile(file) != reply) engine::replaceFile(file, reply);
}

}  // namespace online
