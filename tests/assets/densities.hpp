#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/graphics/media_library.hpp"
#include "platform/graphics/picture_source.hpp"

namespace support {

/// Each picture loads from its own file of the density: a missing one would be stood in for by
/// the plain picture. Names that carry a density of their own are taken as they are.
inline void expectEachLoadsAtItsDensity(const std::filesystem::path& assets,
                                        const std::set<std::string>& names,
                                        const std::string& density) {
    platform::MediaLibrary media(assets, density);
    for (const std::string& name : names) {
        const auto picture =
            std::dynamic_pointer_cast<const platform::PictureSource>(media.picture(name));
        ASSERT_TRUE(picture) << name;
        const bool ownDensity = name.find('@') != std::string::npos;
        EXPECT_TRUE(ownDensity || picture->normal.path.stem().string().ends_with(density)) << name;
        EXPECT_FALSE(picture->read(picture->normal).empty()) << name;
    }
}

}  // namespace support
