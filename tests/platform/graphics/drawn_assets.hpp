/*
 * Builds a throwaway assets folder for graphics tests: the real fonts are linked in, and pictures
 * are computed pixel by pixel and saved. fill() is draw() with a single colour.
 */
#pragma once

#include <functional>

#include "platform/graphics/bitmap.hpp"
#include "tests/support/temp_dir.hpp"

namespace support {

/// An assets folder with the game's fonts, and pictures that the test draws itself.
class DrawnAssets : public TempDir {
public:
    DrawnAssets() {
        std::filesystem::create_directories(path() / "pictures/family");
        std::filesystem::create_directory_symlink(ASSETS_DIR "/fonts", path() / "fonts");
    }

    // Writes PNG data whatever the extension of `file` says, and replaces an earlier picture of
    // that name. The folder is relative to "pictures" and is created if needed. Returns the full
    // path for tests that open or damage the file themselves.
    std::filesystem::path draw(const std::string& file, int width, int height,
                               const std::function<platform::Pixel(int x, int y)>& pixelAt,
                               const std::string& folder = "family") const {
        platform::Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) bitmap.at(x, y) = pixelAt(x, y);
        }
        const auto saved = path() / "pictures" / folder / file;
        std::filesystem::create_directories(saved.parent_path());
        bitmap.savePng(saved);
        return saved;
    }

    std::filesystem::path fill(const std::string& file, int width, int height,
                               platform::Pixel colour = {255, 255, 255, 255},
                               const std::string& folder = "family") const {
        return draw(
            file, width, height, [colour](int, int) { return colour; }, folder);
    }
};

}  // namespace support
