#pragma once

#include <cstdint>
#include <span>

#include "data/database.hpp"
#include "kit/text_button.hpp"

namespace kit {

/// The panel that fills the right half of the screen beside an open state. The scene makes its
/// buttons pressable.
class StateInfo : public Gruppo {
public:
    StateInfo(Group& parent, const data::StatoPercorso& state,
              std::span<const data::Livello> livelli, std::int64_t balance,
              const data::TestiVari& texts);

    TextObject& title;
    TextObject& tema_label;
    TextObject& livelli_label;
    Image& piu_soldi;
    Image& soldi_val;
    TextObject& soldi;
    /// Only while the state is locked.
    Ref<TextObject> prezzo_label;
    Ref<TextButton> tasto_sbloc;

    /// Its x when it is all on the screen, and when it is all off it.
    float shownX() const { return _W - width() / 2; }
    float hiddenX() const { return _W + width() / 2; }

    void showBalance(std::int64_t balance);
    /// Replaces the price and its button with the stars.
    void showUnlocked(std::span<const data::Livello> livelli, const data::TestiVari& texts);

private:
    float rightColumn() const { return _W / 2 - 10; }
    TextObject& fillRow(const std::string& label, const std::string& value, Image& icon);
    void showPrice(data::Count price, const data::TestiVari& texts);
    void showStars(std::span<const data::Livello> livelli, const data::TestiVari& texts,
                   std::string_view icon);

    /// The price or the stars.
    Group& lastRow_;
    float lastRowTop_ = 0;
};

/// A copy of the panel for a tutorial card, always as for a locked state.
StateInfo& creaStatoInfo(Group& parent, data::StatoPercorso state,
                         std::span<const data::Livello> livelli, std::int64_t balance,
                         const data::TestiVari& texts);

/// No wider than the panel allows.
TextButton& unlockButton(Group& parent, const data::TestiVari& texts);

}  // namespace kit
