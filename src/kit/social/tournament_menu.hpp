#pragma once

#include "kit/counter_badge.hpp"
#include "kit/social/friends_list.hpp"
#include "kit/social/games_list.hpp"

namespace kit {

/// A label over a bar that is lit while the tab is the active one.
class TabButton : public FixedGroup {
public:
    TabButton(Group& parent, const std::string& label, float width, float height);

    CounterBadge& noti;

    void setActive(bool active);
    /// The bar is half lit under a finger, and dark while that finger has strayed.
    PressOptions press();

private:
    void showBar();

    Rect& on_;
    bool active_ = false;
    bool held_ = false;
    bool pressed_ = false;
};

/// The dark panel and its two tabs, the first one active.
class TabbedPanel : public FixedGroup {
public:
    /// From the panel's top to the tabs' bottom.
    static constexpr float kTabBand = 43;

    TabbedPanel(Group& parent, Size size, const std::string& first, const std::string& second);

    TabButton& tasto1;
    TabButton& tasto2;
};

/// The Games list and the Friends list, each under its tab.
class TournamentMenu : public TabbedPanel {
public:
    TournamentMenu(Group& parent, Scene& scene, Size size, std::function<void()> onPlay);

    FriendsList& friends() { return friends_; }

private:
    struct Page {
        TabButton& tab;
        Slider& slider;
        Node& list;
    };

    Slider& addSlider();
    /// The pages move towards the left with a direction of -1, the right with 1.
    void turn(const Page& from, const Page& to, float direction);

    Scene& scene_;
    Slider& partite_;
    Slider& amici_;
    FriendsList& friends_;
    const TabButton* attivo_ = &tasto1;
};

TabButton& creaTasto(Group& parent, const std::string& label, float width, float height);
/// `onPlay` runs when `loading` names a match that the player wants to play now.
TournamentMenu& creaMenu(Scene& scene, Size size, std::function<void()> onPlay);
/// For a tutorial card: no lists, and no touches.
TabbedPanel& creaMenuSp(Group& parent, Size size, const data::TestiVari& texts);

}  // namespace kit
