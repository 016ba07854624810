/*
 * Writes a Look as one line of JSON. The ordered JSON type keeps keys in the order they are
 * written here, so equal looks give equal lines. The describe overloads turn the lists and the
 * dialog into JSON, with positions and sizes passed through number.
 */
#include <nlohmann/json.hpp>

#include "playtest/look.hpp"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// To a thousandth, and without a fraction where there is none.
Json number(float value) {
    // Worked out in double: 0.1F is about 0.100000001 there, which times 1000 rounds to 100 and
    // gives 0.1.
    const double rounded = std::round(double{value} * 1000) / 1000;
    // The limit keeps the cast within 64 bits. An infinity fails it and a NaN fails the
    // comparison, and the library writes both as null.
    const bool whole = rounded == std::trunc(rounded) && std::abs(rounded) < 1e15;
    return whole ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

Json describe(const std::vector<Seen>& list, const char* nameKey) {
    Json json = Json::array();
    for (const Seen& seen : list) {
        // The centre is that of the full box, not of the visible part, so it can lie off the
        // screen.
        json.push_back({{nameKey, seen.name},
                        {"x", number(seen.box.centre().x)},
                        {"y", number(seen.box.centre().y)},
                        {"w", number(seen.box.width())},
                        {"h", number(seen.box.height())}});
    }
    return json;
}

Json describe(const std::vector<SeenBody>& bodies) {
    Json json = Json::array();
    for (const SeenBody& body : bodies) {
        json.push_back({{"name", body.name},
                        {"x", number(body.position.x)},
                        {"y", number(body.position.y)},
                        {"vx", number(body.velocity.x)},
                        {"vy", number(body.velocity.y)},
                        {"spin", number(body.spin)}});
    }
    return json;
}

Json describe(const std::vector<Call>& calls) {
    Json json = Json::array();
    for (const Call& call : calls) {
        // Started as an array so that a call without arguments gives [] and not null.
        Json args = Json::array();
        for (const Call::Argument& argument : call.args) {
            std::visit([&](const auto& value) { args.push_back(value); }, argument);
        }
        json.push_back({{"service", call.service}, {"call", call.call}, {"args", args}});
    }
    return json;
}

Json describe(const engine::Dialog& dialog) {
    return {{"title", dialog.title}, {"message", dialog.message}, {"buttons", dialog.buttons}};
}

}  // namespace

std::string toJson(const Look& look) {
    // Absent values become null, so the same keys are there in each line.
    const Json json{
        {"scene", look.scene ? Json(*look.scene) : Json()},
        {"levelT", look.levelT ? Json(*look.levelT) : Json()},
        {"W", number(look.screen.width)},
        {"H", number(look.screen.height)},
        {"texts", describe(look.texts, "text")},
        {"images", describe(look.images, "file")},
        {"bodies", describe(look.bodies)},
        {"sounds", look.sounds},
        {"calls", describe(look.calls)},
        {"dialog", look.dialog ? describe(*look.dialog) : Json()},
    };
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
