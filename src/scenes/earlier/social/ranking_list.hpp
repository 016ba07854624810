#pragma once

#include <functional>
#include <optional>

#include "kit/glide.hpp"
#include "kit/scene.hpp"
#include "kit/social/standings_cards.hpp"

namespace scenes {

/// The friends ranking's list: a row for each stored player, ranked, that a finger drags and
/// flings on its own. It rests between 40 from the top and 20 from the bottom of the screen.
class RankingList : public kit::Gruppo {
public:
    static constexpr float kRowHeight = 50;
    static constexpr float kTopBound = 40;

    /// `ranking` best first; `me` is the player's id, whose row is gold.
    RankingList(engine::Group& parent, kit::Scene& scene, std::vector<data::User> ranking,
                std::string me);

    /// `users` replace their entries or join the end of what is shown; then all is ranked again
    /// and every row moves to its slot.
    void aggiorna(const std::vector<data::User>& users);
    /// On every row of this player.
    void aggiornaFoto(const std::string& id, const std::string& foto);
    /// Ends any glide.
    void stop();

    bool held() const { return finger_.has_value(); }
    bool gliding() const { return isAcc; }

private:
    kit::StandingsRow& addRow(const data::User& user, int position, int slot);
    /// In the empty slot below the last row, leaving the rows where they are on the screen.
    void addNewcomer(const data::User& user, int position);
    /// Makes the back reach down over this many slots, if it does not already.
    void stretchBack(int slots);
    /// Where the rows lie on the screen, by which the list is held within its bounds.
    engine::Box edges() const;
    float bottomBound() const;

    void onTouch(const engine::Touch& touch);
    void press(const engine::Touch& touch);
    void drag(float y);
    void release();
    void track(engine::Millis now);
    void glide();
    void snapBack();

    kit::Scene& scene_;
    std::string me_;
    kit::CornerRect& back;
    std::vector<kit::StandingsRow*> table;
    /// The slot each row moves to, by row.
    std::vector<int> pos1;
    std::vector<data::User> last_data;

    std::optional<engine::TouchId> finger_;
    float x_iniz = 0;
    bool bandMovimento = false;
    bool isAcc = false;
    kit::DragSpeed vel;
    float time = 0;
    std::optional<engine::Millis> prevTime;
    float lastP = 0;
    engine::Tween tim;
};

}  // namespace scenes
