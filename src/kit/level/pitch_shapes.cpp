/*
 * Reads the ground polygons of one theme from content/pitches.json, parsing the whole file again
 * on each call.
 */
#include "kit/level/pitch_shapes.hpp"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace kit {

std::vector<engine::Polygon> pitchShapes(const std::filesystem::path& assets, int theme) {
    const auto sets = nlohmann::json::parse(std::ifstream(assets / "content" / "pitches.json"));
    std::vector<engine::Polygon> shapes;
    // Theme 3 looks up "hopsary3"; at() throws when the key is missing.
    for (const auto& piece : sets.at("hopsary" + std::to_string(theme))) {
        engine::Polygon& polygon = shapes.emplace_back();
        for (const auto& vertex : piece) polygon.push_back({vertex.at(0), vertex.at(1)});
    }
    return shapes;
}

}  // namespace kit
