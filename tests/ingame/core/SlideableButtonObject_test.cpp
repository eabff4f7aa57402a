// The drag-to-aim button on the real event system, pressed by input scripts on a 400 x 800
// screen (script points from the top left). The button is a 100 x 100 image at the bottom left.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "ingame/core/ui/SlideableButtonObject.h"

namespace {

using Status = SlideableButtonObject::LongPushStatus;

// A button as the HUD's derive it: set up at its start, stepped each frame.
class SteppedButton : public SlideableButtonObject {
  protected:
    void Start() override { Setup(); }
    void Update() override { Progress(); }
};

class SlideableButtonTest : public ingametest::InGameTest {
  protected:
    void SetUp() override {
        InGameTest::SetUp();
        engine::Input::ResetForTests();
        engine::RenderServer::Install(
            std::make_unique<engine::NullRenderDevice>(engine::Vector2Int(400, 800)));
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::GameObject::Create("Button", canvas->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(engine::Vector2::zero);
        rect->SetAnchorMax(engine::Vector2::zero);
        rect->SetPivot(engine::Vector2(0.5f, 0.5f));
        rect->SetAnchoredPosition(engine::Vector2(50, 50));
        rect->SetSizeDelta(engine::Vector2(100, 100));
        object->AddComponent<engine::Image>();
        button_ = object->AddComponent<SteppedButton>();
        button_->OnActivateSkill = [this] { journal_.push_back("click"); };
        Step();
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::RenderServer::Uninstall();
        engine::Input::ResetForTests();
    }

    void LongPushes(float frames, bool enableLongClick, bool isSlideLongPush) {
        button_->SetLongPushAction(
            [this](Status status) {
                if (status == Status::Start)
                    journal_.push_back("start@" + std::to_string(held_ + 1));
                else
                    ++ends_;
            },
            frames, enableLongClick, isSlideLongPush);
    }
    // The script whose events the next frames feed (its frame 1 is the next frame).
    void Script(const std::string& script) {
        auto parsed = engine::InputScript::Parse(script);
        ASSERT_TRUE(parsed.script) << parsed.error;
        player_.emplace(std::move(*parsed.script));
        scriptFrame_ = 0;
    }
    // Runs `frames` frames of the script, counting the frames the button is held.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (player_) player_->FeedUpTo(++scriptFrame_);
            Step();
            if (button_->IsButtonDown()) ++held_;
        }
    }
    void Play(const std::string& script, int frames) {
        ASSERT_NO_FATAL_FAILURE(Script(script));
        Run(frames);
    }

    SteppedButton* button_ = nullptr;
    std::vector<std::string> journal_;
    int held_ = 0;
    int ends_ = 0;
    std::optional<engine::InputScriptPlayer> player_;
    long scriptFrame_ = 0;
};

TEST_F(SlideableButtonTest, APressTakesTheFingerNearestTheButtonAndOnlyThatFingerDrags) {
    // Finger 0 is down far away; finger 1 presses the button's corner; finger 2 lands nearer the
    // centre after the press and is not taken.
    ASSERT_NO_FATAL_FAILURE(
        Play("1 down 0 380 20\n"
             "2 down 1 10 790\n"
             "3 down 2 50 750\n"
             "4 move 0 200 200\n"
             "5 move 1 10 770\n",
             6));
    ASSERT_TRUE(button_->IsButtonDown());
    EXPECT_EQ(button_->CurrentFingerId(), 1);
    EXPECT_FLOAT_EQ(button_->TouchSqrMagnitude(), 400.0f);  // finger 1's 20 pixels up
    EXPECT_FLOAT_EQ(button_->TouchAngle(), 90.0f);
    EXPECT_TRUE(button_->IsSlide());
    EXPECT_FLOAT_EQ(button_->SlideDistance(), 20.0f);
}

TEST_F(SlideableButtonTest, ADragIsASlideOnlyPastASquaredLengthOfTenAndHasAnAngleOnlyPastOne) {
    struct Case {
        int dx, dy;  // screen pixels, y up
        bool slide;
        float angle;
    };
    const std::vector<Case> cases = {
        {1, 0, false, 0.0f},         // squared length 1: no angle
        {1, 1, false, 45.0f},        // 2
        {3, 1, false, 18.434948f},   // exactly 10: no slide
        {3, -2, true, -33.690067f},  // 13
        {-4, 0, true, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        const std::string to = std::to_string(50 + c.dx) + " " + std::to_string(750 - c.dy);
        ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n2 move 0 " + to + "\n4 up 0 " + to + "\n", 3));
        EXPECT_EQ(button_->IsSlide(), c.slide);
        EXPECT_NEAR(button_->TouchAngle(), c.angle, 1e-4f);
        EXPECT_FLOAT_EQ(button_->SlideDistance(),
                        c.slide ? std::sqrt(static_cast<float>(c.dx * c.dx + c.dy * c.dy)) : 0.0f);
        Run(2);
        EXPECT_FALSE(button_->IsButtonDown());
    }
    // A slide stays one when the finger comes back.
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n2 move 0 60 750\n3 move 0 50 750\n", 4));
    EXPECT_TRUE(button_->IsSlide());
    EXPECT_FLOAT_EQ(button_->SlideDistance(), 0.0f);
}

TEST_F(SlideableButtonTest, TheLongPushStartsOnTheEleventhHeldFrameOnceAndEndsEveryIdleFrame) {
    LongPushes(10, true, true);
    ASSERT_NO_FATAL_FAILURE(Play("", 3));
    EXPECT_EQ(ends_, 3);  // idle: End every frame
    EXPECT_EQ(button_->GetLongPushStatus(), Status::End);
    ends_ = 0;
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n21 up 0 50 750\n", 20));
    EXPECT_EQ(journal_, (std::vector<std::string>{"start@11"}));
    EXPECT_EQ(ends_, 0);
    Run(2);
    EXPECT_EQ(journal_, (std::vector<std::string>{"start@11", "click"}));  // clicks after a long push
    EXPECT_EQ(ends_, 2);                                                   // the release's frame and the next
}

TEST_F(SlideableButtonTest, WithoutLongClickAReleaseAfterTheLongPushDoesNotClickButOneBeforeDoes) {
    LongPushes(30, false, false);
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n10 up 0 50 750\n", 11));
    EXPECT_EQ(journal_, (std::vector<std::string>{"click"}));
    held_ = 0;
    journal_.clear();
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n40 up 0 50 750\n", 41));
    EXPECT_EQ(journal_, (std::vector<std::string>{"start@31"}));
    // Cancelled during a press: no click.
    journal_.clear();
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n3 up 0 50 750\n", 2));
    button_->CancelToButtonDown();
    Run(2);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(SlideableButtonTest, WithoutSlideLongPushSlidingHoldsTheTimerAndLeavingTheButtonResetsIt) {
    LongPushes(10, false, false);
    // Five frames held, then a slide that stays on the button: the timer holds at 5.
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n6 move 0 60 750\n31 move 0 300 300\n", 30));
    EXPECT_TRUE(button_->IsSlide());
    EXPECT_FALSE(button_->IsLongPush());
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(ends_, 0);
    // Off the button: End and the timer back to 0.
    Run(1);
    EXPECT_FALSE(button_->IsButtonEnter());
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(button_->GetLongPushStatus(), Status::End);
    // With slide long push the same press runs on to the start.
    LongPushes(10, false, true);
    held_ = 0;
    Run(12);
    EXPECT_EQ(journal_, (std::vector<std::string>{"start@11"}));
}

TEST_F(SlideableButtonTest, TheActionPauseStopsTheLongPushTimer) {
    LongPushes(10, true, true);
    ASSERT_NO_FATAL_FAILURE(Play("1 down 0 50 750\n", 5));
    ASSERT_TRUE(button_->IsButtonDown());
    game_->RequestPauseStatus(true);
    Run(30);
    EXPECT_TRUE(journal_.empty());
    game_->RequestPauseStatus(false);
    Run(10);
    EXPECT_FALSE(journal_.empty());
}

}  // namespace
