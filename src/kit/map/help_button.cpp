/*
 * Builds the help button, whose icon depends on the level's limit, and a badge that tells whether
 * the help is armed.
 */
#include "kit/map/help_button.hpp"

namespace kit {
namespace {

const char* helpIcon(data::LimitType type) {
    if (type == data::LimitType::Time) return "icon_aiuto_sec.png";
    // A limit that is neither time nor balls gets the error icon.
    return type == data::LimitType::Balls ? "icon_aiuto_palle.png" : "icon_aiuto_err.png";
}

}  // namespace

ArmedBadge::ArmedBadge(Group& parent)
    : Gruppo(parent),
      n_active_(createImage(*this, "not_deactive.png", 24, 24)),
      active_(hidden(createImage(*this, "not_active.png", 24, 24))) {}

void ArmedBadge::show(bool armed) {
    // Both pictures stay in place; one is opaque while the other is transparent.
    active_.setAlpha(armed ? 1 : 0);
    n_active_.setAlpha(armed ? 0 : 1);
}

Gruppo& creaTastoAiuti(Group& parent, data::LimitType type) {
    Gruppo& button = creaGruppo(parent);
    createImage(button, "tasto_vuoto.png", 50, 50);
    createImage(button, helpIcon(type), 34, 34);
    return button;
}

ArmedBadge& creaNotificaActive(Group& parent) {
    return parent.add<ArmedBadge>();
}

}  // namespace kit
