#pragma once

#include <string>

#include "engine/text.hpp"
#include "kit/scene.hpp"

namespace kit {

/// A card that explains something over a dimmed screen until it is tapped, once for each
/// installation. Everything in it is placed in screen coordinates.
class TutorialOverlay : public Group {
public:
    enum class Edge { Top, Bottom };

    TutorialOverlay(Group& parent, Scene& scene, int base_id);

    /// The card's row among the stored tutorials.
    const int base_id;
    Rect& back;
    /// For copies of the controls that the card explains; they show as soon as the card does.
    Group& copies;
    /// The card's texts and pictures, which fade in and out with `back`.
    Group& sp;

    /// A hand-written text in `sp`: on one line if that is no wider than `maxWidth`, else wrapped.
    Text& write(const std::string& string, float size, float maxWidth, Color color = kWhite);
    /// Adds the hint that appears once the card can be tapped, centred 5 from an edge.
    Text& addTapHint(Edge edge, float size = 20);
    /// Makes any node of the card its hint, and sets how long a tap must wait.
    void setHint(Node& hint, Millis delay);

private:
    friend class Scene;

    void show();
    void arm();
    void dismiss();

    Scene& scene_;
    Ref<Node> tap_;
    Millis armingDelay_ = 500ms;
    bool shown_ = false;
    bool dismissed_ = false;
};

/// Queues a card that sets a picture at `place` and explains it from the other side of the screen.
TutorialOverlay& creaSpiegazione12(Scene& scene, Vec2 place, const std::string& text,
                                   const std::string& title, Node& image, int base_id);

}  // namespace kit
