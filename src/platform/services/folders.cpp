/*
 * Works out where assets, sounds and saved data lie, from the program's own location, a sound's
 * name and the environment.
 */
#include "platform/services/folders.hpp"

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path pathFromEnvironment(const char* name) {
    // An unset variable becomes an empty path. That is not absolute, so defaultDataDir passes over
    // it just as it does over a relative one.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path findAssets() {
    // The link names the running executable, so the result does not depend on the working
    // directory.
    const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programDir / "assets";
    // Joining with "/" keeps programDir for a relative FENNIMAX_INSTALLED_ASSETS but drops it for
    // an absolute one. Normalising removes ".." parts from the text without looking at the disk.
    const fs::path installed = (programDir / FENNIMAX_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {beside, installed}) {
        // A folder counts only if it has "content" inside; the one beside the program wins when
        // both do.
        if (fs::is_directory(folder / "content")) return folder;
    }
    throw std::runtime_error("no assets in " + beside.string() + " or " + installed.string());
}

fs::path soundFile(const fs::path& sounds, std::string_view name) {
    fs::path path = sounds / name;
    return path.extension() == ".caf" ? path.replace_extension(".mp3") : path;
}

fs::path defaultDataDir() {
    if (const auto dataHome = pathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "fennimax";
    }
    if (const auto home = pathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share/fennimax";
    }
    throw std::runtime_error("HOME is not set; name a folder with --data-dir");
}

}  // namespace platform
