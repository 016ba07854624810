/*
 * Reads files whole, replaces them by way of a temporary draft, and flushes them to disk as a
 * separate step that replacing does not include.
 */
#include "engine/files.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A read that comes up short fails the stream, so a file that shrank after it was measured
    // gives nothing, not padded content.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    // The draft lies beside the target, so the rename stays within one file system and swaps the
    // content in a single step.
    std::string draft = file.string() + ".XXXXXX";
    if (const int descriptor = mkstemp(draft.data()); descriptor >= 0) {  // Mode 0600.
        const bool whole = write(descriptor, content.data(), content.size()) == std::ssize(content);
        // Closing comes first in the condition so that the descriptor is released even after a
        // short write.
        if (close(descriptor) == 0 && whole && std::rename(draft.c_str(), file.c_str()) == 0) {
            return true;
        }
        std::remove(draft.c_str());
    }
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return false;
}

void flushFile(const std::filesystem::path& file) {
    if (const int descriptor = open(file.c_str(), O_RDONLY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace engine
