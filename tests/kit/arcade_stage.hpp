#pragma once

#include <optional>

#include "data/database.hpp"
#include "kit/arcade/arcade_ball.hpp"
#include "kit/arcade/digits.hpp"
#include "kit/arcade/finish_line.hpp"
#include "kit/arcade/net.hpp"
#include "kit/arcade/seconds_image.hpp"
#include "tests/engine/bare_engine.hpp"
#include "tests/kit/empty_scene.hpp"
#include "tests/support/temp_dir.hpp"

namespace kit {

/// The arcade's pieces on a bare engine, whose pictures are all missing, with a new player's
/// database beside it.
class ArcadeStage : public engine::BareEngine {
protected:
    data::Database& database() {
        if (!db_) db_.emplace(folder_.path() / data::kDatabaseFile, ASSETS_DIR "/content");
        return *db_;
    }

    Group& scene = stage.add<Group>();

private:
    support::TempDir folder_;
    std::optional<data::Database> db_;
};

}  // namespace kit
