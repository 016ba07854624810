/*
 * Drags the sliders of a colour picker and reads the result from the coloured target. Each test
 * first stores its picker in picker_, because slide() works out the knob's place from that
 * picker's current values. Showing a colour, whether at creation or through aggiornaG, leaves the
 * target untouched; only a moved slider writes to it, and then with the whole colour.
 */
#include "kit/earlier/color_selector.hpp"

#include "tests/kit/empty_scene.hpp"

namespace kit {
namespace {

constexpr Vec2 kPicker{100, 60};

class ColorSelectorTest : public EmptyScene {
protected:
    ColorTarget& target = makeTarget(400);

    ColorTarget& makeTarget(float x) {
        ColorTarget& made = at(scene.add<ColorTarget>(80, 80, kBlack), x, 160);
        made.color = {0, 0, 0};
        return made;
    }

    ColorSelector& place(ColorSelector& picker) {
        picker.setPosition(kPicker.x, kPicker.y);
        return picker;
    }

    /// Drags the knob of a row to a value from 0 to 100.
    void slide(std::size_t row, float value) {
        // Rows are 34 apart and a knob travels 160, so row 1 at value 50 lies at y 111 and x 154 +
        // 80 = 234. The press has to start on the knob, hence the slider's present value.
        const float y = kPicker.y + 7 + 34 * static_cast<float>(row) + 10;
        const float left = kPicker.x + 44 + 10;
        const float from = left + picker().sliders()[row]->value() / 100 * 160;
        session().down({from, y});
        session().move({left + value / 100 * 160, y});
        session().up({left + value / 100 * 160, y});
        wait(50ms);
    }

    ColorSelector& picker() { return *picker_; }

    ColorSelector* picker_ = nullptr;
};

TEST_F(ColorSelectorTest, SlidersShowTheComponentsAndSetThemFromTwentyFiveUp) {
    picker_ = &place(myColorSelector(scene, 255, 140, 25, &target));
    std::vector<float> shown;
    for (const ValueSlider* slider : picker().sliders()) shown.push_back(slider->value());
    EXPECT_THAT(shown, ElementsAre(FloatNear(100, 0.01), FloatNear(50, 0.01), FloatNear(0, 0.01)));
    EXPECT_THAT(target.color, ElementsAre(0, 0, 0));

    // The range 0 to 100 maps onto 25 to 255, that is 25 + 2.3 * value: 50 gives 140. A component
    // cannot be slid below 25.
    const struct {
        float value;
        float component;
    } cases[] = {{0, 25}, {50, 140}, {100, 255}};
    for (const auto& c : cases) {
        slide(1, c.value);
        EXPECT_THAT(target.color, ElementsAre(FloatNear(255, 0.5), FloatNear(c.component, 0.5),
                                              FloatNear(25, 0.5)))
            << "slider at " << c.value;
    }
}

TEST_F(ColorSelectorTest, WithoutATargetOnlyTheComponentChangesAndANewTargetTakesOver) {
    picker_ = &place(myColorSelector(scene, 100, 100, 100, nullptr));
    slide(0, 100);
    EXPECT_NEAR(picker().components()[0], 255, 0.5);

    ColorTarget& other = makeTarget(480);
    picker().aggiornaG({25, 25, 255}, &target);
    EXPECT_THAT(target.color, ElementsAre(0, 0, 0));
    slide(1, 100);
    // Only green was slid, yet red and blue arrive too, from the colour passed to aggiornaG.
    EXPECT_THAT(target.color,
                ElementsAre(FloatNear(25, 0.5), FloatNear(255, 0.5), FloatNear(255, 0.5)));
    picker().aggiornaG({25, 25, 25}, &other);
    slide(2, 50);
    // The first target must keep its last colour once the picker has been handed to another.
    EXPECT_THAT(target.color,
                ElementsAre(FloatNear(25, 0.5), FloatNear(255, 0.5), FloatNear(255, 0.5)));
    EXPECT_THAT(other.color,
                ElementsAre(FloatNear(25, 0.5), FloatNear(25, 0.5), FloatNear(140, 0.5)));
}

TEST_F(ColorSelectorTest, TheAlphaGoesFromClearToOpaque) {
    picker_ = &place(myColorSelector2(scene, 255, 25, 25, 128, &target));
    // Unlike the colours, alpha uses the full range from 0, at 2.55 per unit, so 128 shows as
    // about 50.2. It is written as a fourth component, which a target made here lacks at first.
    EXPECT_NEAR(picker().sliders()[3]->value(), 128 / 2.55, 0.01);
    slide(3, 0);
    EXPECT_THAT(target.color, ElementsAre(FloatNear(255, 0.5), FloatNear(25, 0.5),
                                          FloatNear(25, 0.5), FloatNear(0, 0.5)));
    slide(3, 100);
    EXPECT_NEAR(target.color[3], 255, 0.5);
    EXPECT_THAT(look(), ShowsImage("color_sel_mid.png"));
}

}  // namespace
}  // namespace kit
