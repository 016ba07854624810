#include "play/ball_contacts.hpp"

namespace play {

using engine::Contact;

engine::Subscription routeContacts(kit::Scene& scene, kit::Ball& ball, BallContacts routes) {
    return ball.body.onContact(scene, [&ball, routes = std::move(routes)](const Contact& contact) {
        const std::string& other = contact.other.myName();
        const bool settled = ball.bandRete || ball.sensor_band;
        if (contact.phase == Contact::Phase::Ended) {
            if (other == "Traversa" && !settled) ball.bandSparato = false;
            return;
        }
        ball.band_col = true;
        if (other == "sensor") {
            if (!settled && routes.sensor) routes.sensor(contact);
        } else if (other == "prerete") {
            if (routes.prerete) routes.prerete(contact);
        } else if (other == "Ground") {
            if (routes.ground) routes.ground();
        } else if (other == "Traversa") {
            const bool counted = strikeCrossbar(ball);
            if (routes.traversa) routes.traversa(counted);
        }
    });
}

bool strikeCrossbar(kit::Shot& shot) {
    shot.band_col = false;
    // A kicked ball is kickable again after the crossbar, with a hit already counted, or at rest,
    // from where it cannot fly up to the crossbar by itself.
    const bool kicked = shot.bandSparato || shot.countTraversa > 0;
    if (kicked) ++shot.countTraversa;
    return kicked;
}

}  // namespace play
