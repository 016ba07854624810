#pragma once

#include <array>

#include "kit/map/help_button.hpp"
#include "kit/map/limit_banner.hpp"
#include "kit/map/theme_list.hpp"
#include "kit/objective_row.hpp"
#include "kit/text_button.hpp"

namespace kit {

/// What a level asks of the player, shown before he plays it. It is built in the middle of the
/// screen; the scene makes its buttons pressable.
class LevelPanel : public Gruppo {
    // First, since the parts below are built from them.
    Scene& scene_;
    const data::Livello livello_;

public:
    LevelPanel(Group& parent, Scene& scene, const data::Livello& livello,
               const data::TestiVari& texts);

    /// The three parts, so that a tutorial card can show one alone.
    Group& frame;
    Group& objectives;
    Group& limit;

    TextButton& tasto_play;
    /// The level's name, at the top.
    TextObject& title;
    LimitBanner& title_lev_desc;
    /// Hidden for the Training level.
    Gruppo& tasto_aiuto;
    std::array<ObjectiveRow*, 3> ob{};
    /// Only for the Training level.
    Ref<ThemeList> slide;

    /// Lights the badge and adds the help to the limit on the banner, or undoes that.
    void showHelp(bool armed);

private:
    Size panel() const { return {_W - 120, _H - 20}; }
    bool training() const { return livello_.id == data::kTrainingLevel; }
    std::string limitText(bool withHelp) const;
    /// Each returns the room that it leaves for the objectives.
    Box layOutCommon(float bottom);
    Box layOutTraining(float bottom);
    void addObjectives(const Box& room);

    Ref<ArmedBadge> not_aiuto_active_;
};

/// Copies for the tutorial cards: the limit with the help, and the objectives with Play.
LevelPanel& creaStatoSelect1(Group& parent, Scene& scene, const data::Livello& livello,
                             const data::TestiVari& texts);
LevelPanel& creaStatoSelect2(Group& parent, Scene& scene, const data::Livello& livello,
                             const data::TestiVari& texts);

}  // namespace kit
