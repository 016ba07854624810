#pragma once

#include "kit/back_button.hpp"
#include "kit/curtain.hpp"
#include "kit/menus/language_block.hpp"

namespace scenes {

/// "settings": a list of the sound, social and language blocks. Each change is stored at once.
class Settings : public kit::Scene {
public:
    Settings(engine::Group& view, game::Game& game);

private:
    data::TestiSettings texts() const;
    /// Relabels the blocks in the language now stored.
    void aggiorna();
    void enter();
    void leave();

    kit::Curtain& background2_;
    kit::Slider& slide_;
    kit::BackButton& back_;
    kit::LanguageBlock& lingua_block_;
    kit::FacebookBlock& facebook_block_;
    kit::SoundBlock& sound_block_;
};

}  // namespace scenes
