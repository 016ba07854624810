/*
 * Drags a value slider in both of its looks and records what its callback hears: only changes made
 * by the player are told, and values stop at 0 and 100.
 */
#include "kit/earlier/value_slider.hpp"

#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

class ValueSliderTest : public EmptyScene, public WithParamInterface<SliderLook> {};

TEST_P(ValueSliderTest, TellsOnlyThePlayersMovesAndStopsAtTheEnds) {
    std::vector<float> heard;
    ValueSlider& slider =
        scene.add<ValueSlider>(200, GetParam(), [&](float value) { heard.push_back(value); });
    slider.setPosition(100, 100);
    // A value set by code moves the knob without a call.
    slider.setValue(50);
    EXPECT_THAT(heard, IsEmpty());

    const float knob = GetParam() == SliderLook::Ios ? 13 : 10;
    const float y = 100 + knob;
    const float run = 200 - 2 * knob;
    // With a knob of 13 the run is 174 and its middle is x = 200, the present 50, so the press
    // tells nothing. A quarter gives 25, and the points far outside give 0 and 100.
    session().down({100 + knob + run / 2, y});
    session().move({100 + knob + run / 4, y});
    session().move({0, y});
    session().move({500, y});
    session().up({500, y});
    EXPECT_THAT(heard, ElementsAre(FloatNear(25, 0.01), 0, 100));
    EXPECT_EQ(slider.value(), 100);
}

INSTANTIATE_TEST_SUITE_P(BothLooks, ValueSliderTest, Values(SliderLook::Android, SliderLook::Ios));

}  // namespace
}  // namespace kit
