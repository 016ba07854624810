#include "engine/files.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());  // Mode 0600.
    if (descriptor < 0) return false;
    const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                         fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    std::remove(draft.c_str());
    return false;
}

}  // namespace engine
