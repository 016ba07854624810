/*
 * Reads files whole, and replaces a file by writing a partial one beside it and renaming that over
 * the old.
 */
#include "platform/services/files.hpp"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    // An empty file yields an empty string, not nothing: copying no characters marks this stream
    // as failed, but its text can still be taken.
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

bool replaceFile(const std::filesystem::path& file, std::string_view content) {
    // Two copies of the game may share a data folder.
    const std::string partial = fmt::format("{}.{}.part", file.string(), getpid());
    std::ofstream out(partial, std::ios::binary);
    out << content;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename is tried.
    out.close();

    std::error_code error;
    if (out) std::filesystem::rename(partial, file, error);
    if (out && !error) return true;

    std::filesystem::remove(partial, error);
    fmt::print(stderr, "cannot write {}\n", file.string());
    return false;
}

}  // namespace platform
