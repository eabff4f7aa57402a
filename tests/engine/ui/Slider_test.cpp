/*
 * Drives a slider by touches and by its setters, and checks the value, the fill and the notices it
 * sends. The fixture lays the slider over a known box, so a touch position converts directly to a
 * value, and collects the notices in order in one list. Touches need a frame to take effect, while
 * the setters are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;

class SliderTest : public enginetest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = MakeCanvas();
        // A 0.5 .. 2 slider over a 200 x 40 box at (100, 0), with a fill.
        Image* box = Box("Slider", canvas->transform(), engine::Rect(100, 0, 200, 40));
        // The size given here doesn't matter: the slider places the fill by its anchors, with
        // anchorMax().x following the normalised value.
        fill_ = Box("Fill", box->transform(), engine::Rect(0, 0, 0, 0));
        // The fill lies over the slider's box, so it must let presses through.
        fill_->SetRaycastTarget(false);
        slider_ = box->gameObject()->AddComponent<Slider>();
        slider_->SetRange(0.5f, 2.0f);
        slider_->SetFillRect(Rect(fill_->gameObject()));
        // Added after SetRange, which can itself change the value and notify, so the list starts
        // empty.
        slider_->onValueChanged.Add([this](float value) { changes_.push_back(value); });
        Frame();
    }
    Slider* slider_ = nullptr;
    Image* fill_ = nullptr;
    std::vector<float> changes_;
};

TEST_F(SliderTest, APressSetsTheValueAtItsPlaceAlongTheRectAndADragFollows) {
    Input::BeginTouch(1, Vector2(150, 20));  // a quarter along
    Frame();
    // (150 - 100) / 200 = 0.25 of the range from 0.5 to 2, so 0.5 + 0.25 * 1.5 = 0.875.
    EXPECT_FLOAT_EQ(slider_->value(), 0.875f);
    EXPECT_FLOAT_EQ(Rect(fill_->gameObject())->anchorMax().x, 0.25f);
    Input::MoveTouch(1, Vector2(250, 20));  // three quarters
    Frame();
    Input::MoveTouch(1, Vector2(400, 20));  // past the right edge: the maximum
    Frame();
    Input::EndTouch(1, Vector2(400, 20));
    Frame();
    EXPECT_FLOAT_EQ(slider_->value(), 2.0f);
    ASSERT_GE(changes_.size(), 2u);
    EXPECT_FLOAT_EQ(changes_.front(), 0.875f);
    EXPECT_FLOAT_EQ(changes_.back(), 2.0f);
}

TEST_F(SliderTest, ASliderThatIsNotInteractableTakesNoPress) {
    // A value the tap would not give: at that place it would set 0.875.
    slider_->SetValueWithoutNotify(1.0f);
    slider_->SetInteractable(false);
    Tap(Vector2(150, 20));
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(SliderTest, ValuesAreClampedToTheRangeAndOnlySetValueNotifies) {
    slider_->SetValueWithoutNotify(5.0f);
    EXPECT_FLOAT_EQ(slider_->value(), 2.0f);
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 1.0f);
    EXPECT_TRUE(changes_.empty());
    slider_->SetValue(0.0f);
    EXPECT_FLOAT_EQ(slider_->value(), 0.5f);
    slider_->SetValue(0.5f);  // unchanged: no notice
    // The new minimum lies above the current 0.5 and lifts the value to 1, which is notified as
    // well.
    slider_->SetRange(1.0f, 1.5f);
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f);
    EXPECT_EQ(changes_, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(SliderTest, WithWholeNumbersAPressAndASetLandOnTheNearestWholeNumber) {
    slider_->SetRange(0.0f, 100.0f);
    slider_->SetWholeNumbers(true);
    // Drops any notices from the change of range and rounding above.
    changes_.clear();
    Tap(Vector2(180.8f, 20));  // 40.4 along
    EXPECT_FLOAT_EQ(slider_->value(), 40.0f);
    slider_->SetValue(7.4f);
    EXPECT_FLOAT_EQ(slider_->value(), 7.0f);
    slider_->SetValue(7.2f);  // rounds to the same value: no notice
    EXPECT_EQ(changes_, (std::vector<float>{40.0f, 7.0f}));
}

}  // namespace
