#include "kit/social/week_countdown.hpp"

#include "data/social.hpp"
#include "kit/panel.hpp"

namespace kit {

WeekCountdown::WeekCountdown(Group& parent, float width, float height) : Gruppo(parent) {
    constexpr std::array kLabels{"G:", "H:", "M:", "S:"};
    creaBackColor3(*this, width, height);
    const float column = (width - 8) / 4;
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        const float left = 4 + column * static_cast<float>(i);
        if (i > 0) at(add<Rect>(1, 50, app_color), left, height / 2 + 1);
        TextObject& number = at(creaText(*this, "0", 16), left + column / 2, 0);
        number.setBottom(50);
        // Touching echoes leave 2 between the lines; 2 more would lift the label off the screen.
        at(creaText(*this, kLabels[i], 16), number.x(), 0).setBottom(number.box().top);
        numbers_[i] = &number;
    }
}

void WeekCountdown::aggiornaTempo(std::int64_t now) {
    const std::int64_t left = data::secondsLeftInWeek(now);
    const std::array values{left / 86400, left / 3600 % 24, left / 60 % 60, left % 60};
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        numbers_[i]->aggiornaText(std::to_string(values[i]));
    }
}

WeekCountdown& creaCountDown(Group& parent, float width, float height) {
    return parent.add<WeekCountdown>(width, height);
}

}  // namespace kit
