#pragma once

#include "kit/back_button.hpp"
#include "kit/curtain.hpp"
#include "kit/social/podium.hpp"
#include "kit/social/ranking_strip.hpp"
#include "kit/social/week_countdown.hpp"

namespace kit {

/// What the tournament's hubs share: the countdown on the server's clock, the podium over the
/// ranking strip, the upload loop of the run, and the way in and out. A hub adds its menu.
class TournamentHub : public Scene {
public:
    /// Where a hub's podium comes to rest, and how it lands there.
    struct PodiumRest {
        /// Which point of the podium's picture rests `height` above the screen's bottom.
        enum class By { Foot, Centre };
        By by = By::Foot;
        float height = 0;
        /// The first move of its arrival ends this far below its resting place; less than 0,
        /// above it.
        float overshoot = 0;
    };

protected:
    /// The ranking is synced again `refresh` after each time it is shown.
    TournamentHub(Group& view, game::Game& game, Millis refresh, PodiumRest podium);

    /// Once the menu is built: lays the hub out, lets `queueCard` add a tutorial card for the
    /// menu at rest, and brings everything in.
    void openHub(Node& menu, const std::function<void(const Box& menu)>& queueCard);
    void cambiaScena(const std::string& target);
    /// Where the countdown hangs once it has come in.
    Box countdownAtRest() const;

    /// After each sync of the friends.
    virtual void aggiornaClassifica() { showRanking(refresh_); }
    void showRanking(Millis untilNextSync);

private:
    void layOut();
    void slideIn();
    float stripTop() const;
    /// The height of the podium's foot at rest.
    float podiumFoot() const;
    void creaClassifica();

    Millis refresh_;
    PodiumRest podiumRest_;
    Curtain& curtain_;
    BackButton& back_;
    Podium& cont_;
    RankingStrip& classifica_;
    WeekCountdown& tempo_;
    Node* menu_ = nullptr;
    /// The ranking shown, best first.
    std::vector<data::User> last_data;
    bool askedAlready_ = false;
};

}  // namespace kit
