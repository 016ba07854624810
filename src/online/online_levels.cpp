/*
 * Exchanges level results with the social network. The actions of the stored players are
 * requested, a reply is kept as a document of its author, and a finished level is ranked against
 * those documents before it is posted.
 */
#include <fmt/core.h>

#include "data/database.hpp"
#include "engine/runtime.hpp"
#include "online/online.hpp"
#include "online/protocol.hpp"
#include "online/replies.hpp"

namespace online {

void Online::requestLevelResults(const std::string& level) {
    if (!facebook.my_login) return;
    for (const data::User& user : db_.get_users()) {
        runtime_.socialNetwork().request({user.id + kCompleteAction,
                                          engine::HttpMethod::Get,
                                          {{"level", level}, {"access_token", my_token}}});
    }
}

void Online::storeLevelActions(const std::string& id, const std::string& reply) {
    const auto actions = readLevelActions(reply);
    // A reply about someone else must not replace anybody's file.
    if (!actions || actions->empty() || actions->front().id != id) return;
    keepReply(documents_.levelActions(id), reply);
}

std::vector<LevelRow> Online::finishLevel(const LevelPlay& play) {
    const auto me = db_.get_me();
    if (!facebook.my_login || !me) return {};

    // The ranking works from documents already on the device, so the rows are returned without
    // waiting for any reply.
    LevelRanking ranking = rankLevel(documents_, db_.get_users(), me->id, play);
    if (db_.faceLogin().publish) {
        postLevel(play.level, play.points, play.stars);
        // A record that is still unpublished goes out as a second post: with 800 points now and a
        // record of 1200, both numbers are sent, each with the stars of this play.
        if (ranking.recordUnpublished) postLevel(play.level, play.record, play.stars);
    }
    return std::move(ranking.rows);
}

void Online::postLevel(const std::string& level, std::int64_t points, int stars) {
    if (!facebook.my_login) return;
    runtime_.socialNetwork().request(
        {fmt::format("me{}?points={}&stars={}&c=0", kCompleteAction, points, stars),
         engine::HttpMethod::Post,
         {{"level", level}}});
}

}  // namespace online
