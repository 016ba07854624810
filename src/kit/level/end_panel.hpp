#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/level/end_pieces.hpp"
#include "kit/scene.hpp"

namespace kit {

/// What the end panel tells of a play.
struct LevelEnd {
    data::LevelOutcome outcome;
    data::Count points = 0;
    /// The level's points before this play.
    data::Count record = 0;
    data::Count best = 0;
    /// Words that stand for the objectives on their rows, in place of their figures.
    std::array<std::string, 3> objectiveWords{};
    /// Whether the play may be posted to the social graph.
    bool shareable = true;
};

/// What each tick of the reveal does: pop that objective's star, or nothing. The buttons come with
/// the last tick.
std::vector<std::optional<std::size_t>> revealSchedule(const data::Stars& newlyMet);

/// The panel at the end of a level. Its buttons are hidden until `animate` has run its course.
class FineGroup : public FixedGroup {
public:
    /// Changes to the scene of this name.
    using Leave = std::function<void(const std::string&)>;

    FineGroup(Group& parent, Scene& scene, LevelEnd end, const std::string& retryScene,
              Leave cambiaScena);

    /// Pops the new stars one by one, counting their rewards, then brings in the buttons.
    void animate();
    /// Makes room for a panel that stands off the right edge, and takes it along when leaving.
    void shareScreenWith(Node& friends);

private:
    void addResults();
    Image& addButton(std::string_view file, float x);
    void popStar(std::size_t objective);
    void revealButtons();
    void jolt(float scale);
    void leaveFor(const std::string& target);
    void share();

    Scene& scene_;
    LevelEnd end_;
    Leave cambiaScena_;
    Ref<Node> friends_;
    SoldiInfo* soldiG_ = nullptr;
    std::array<ResultRow*, 3> ob_{};
    Image* tasto_menu_ = nullptr;
    Image* tasto_retry_ = nullptr;
    Image* tasto_facebook_ = nullptr;
};

FineGroup& creaFineGroupLivello(Scene& scene, LevelEnd end, const std::string& retryScene,
                                FineGroup::Leave cambiaScena);

}  // namespace kit
