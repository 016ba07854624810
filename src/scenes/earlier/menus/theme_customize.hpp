#pragma once

#include <string>
#include <vector>

#include "kit/earlier/carousel.hpp"
#include "kit/earlier/line_color_panel.hpp"
#include "kit/scene.hpp"

namespace scenes {

/// The ambience editor: the pitch in five layers under a bar of buttons. The background and the
/// field are each chosen from a carousel of the unlocked ambiences' tiles, the lines' colour from
/// a panel; the tick stores them as the ambience in use.
class ThemeCustomize : public kit::Scene {
public:
    ThemeCustomize(Group& view, game::Game& game);

private:
    /// Which layer the carousel chooses for.
    enum class Chosen { Background = 1, Campo = 2 };

    engine::Image& buildLayer(Chosen layer, int id);
    void buildTopBar();
    void buildCarousel();
    void buildCarouselBar();
    void restack();
    /// A button of this scene: silent, and deaf to the scene's layers.
    void button(engine::Node& control, std::function<void()> action);

    void openCarousel(Chosen layer);
    void choose();
    void fillWith(engine::Node& copy, int id);
    void openLinePanel();
    void store();
    void leave(const std::string& scene);

    data::Ambience ambience_;
    Chosen sel_ = Chosen::Background;
    bool choosing_ = false;
    bool leaving_ = false;

    engine::Image* background_ = nullptr;
    engine::Image* campo_ = nullptr;
    kit::ColorTarget& linee_campo_;
    engine::Image& porta_;
    engine::Image& meta_porta_;
    Group& buttons_group_;
    engine::Rect* black_ = nullptr;
    /// The ambience id of each tile, in the carousel's order.
    std::vector<int> targets_;
    kit::Carousel* gr_ = nullptr;
    float carouselOpenY_ = 0;
    kit::Gruppo* carouselBar_ = nullptr;
    kit::LineColorPanel* linee_campo_mod_ = nullptr;
};

}  // namespace scenes
