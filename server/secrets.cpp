/*
 * Makes and checks secrets, and derives from them what may be stored or shown: a hash and an
 * account id. Random bytes and digests have the same size, so `hex` writes both as 64 lower-case
 * digits.
 */
#include "server/secrets.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string randomSecret() {
    Bytes bytes;
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system gave no random numbers");
    }
    return hex(bytes);
}

bool isSecret(std::string_view text) {
    return text.size() == 2 * sizeof(Bytes) &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string hashOf(std::string_view secret) {
    Bytes digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return hex(digest);
}

std::string accountId(std::string_view secret) {
    constexpr std::uint64_t kSmallest = 100'000'000'000'000;
    // Sixteen hexadecimal digits are exactly 64 bits, so `stoull` cannot overflow.
    const std::uint64_t bits = std::stoull(hashOf(secret).substr(0, 16), nullptr, 16);
    // The remainder is below 9 * 10^14, so the id runs from 100000000000000 to 999999999999999.
    // Another formula would change the ids of existing secrets.
    return std::to_string(kSmallest + bits % (9 * kSmallest));
}

}  // namespace server
