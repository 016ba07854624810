#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/level.hpp"
#include "data/social.hpp"
#include "game/loading.hpp"

namespace startup {

/// What a scene entered by name finds in `loading`. What is absent stays as it is.
struct LoadingFields {
    std::optional<int> id;
    std::optional<int> tema;
    std::optional<bool> aiuto;
    data::Stars last_stars{};
    /// The same as `last_stars` by default.
    std::optional<data::Stars> last_stars2;
    std::optional<int> t;
    std::optional<std::int64_t> id_partita;
    std::optional<data::Side> me;
    std::optional<std::string> scene;
};

/// Sets the field that "FIELD=VALUE" names. Throws std::invalid_argument, with the reason, for an
/// unknown field or a value that it cannot hold.
void setField(LoadingFields& fields, const std::string& assignment);

/// Leaves the fields in `loading`.
void fill(game::Loading& loading, const LoadingFields& fields);

struct SceneEntry {
    std::string scene;
    LoadingFields fields;
};

/// Reads "NAME [FIELD=VALUE ...]". A name may hold blanks, so only the trailing words with an "="
/// are fields, and the rest, as written, is the name. Throws as `setField` does.
SceneEntry readSceneEntry(std::string_view text);

}  // namespace startup
