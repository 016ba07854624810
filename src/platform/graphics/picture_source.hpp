#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/media.hpp"
#include "platform/graphics/bitmap.hpp"

namespace platform {

/// Every picture that a MediaLibrary hands out.
struct PictureSource : engine::Picture {
    /// One resolution of the picture.
    struct Rendition {
        /// Two renditions with the same key have the same pixels.
        std::string key;
        engine::Size pixels;
        /// Empty for a photo.
        std::filesystem::path path;
        /// Known to be so without decoding it.
        bool opaque = false;
    };

    /// Halved `halvings` times.
    Bitmap read(const Rendition& rendition, int halvings = 0) const {
        if (!rendition.path.empty()) return Bitmap::load(rendition.path, halvings);
        Bitmap bitmap = photo;
        for (int i = 0; i < halvings; ++i) bitmap = bitmap.halved();
        return bitmap;
    }

    Rendition normal;
    /// For when it is drawn far above the normal resolution.
    std::optional<Rendition> zoom;
    Bitmap photo;
};

}  // namespace platform
