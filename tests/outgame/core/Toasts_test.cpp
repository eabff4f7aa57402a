// The toasts on their content templates: the manager made by the first toast, one object per kind
// restarted by a new toast at once, the half-way hold, a template that does not load, hiding and
// the self-destruction, the banner's loop and the status-effect toast of the sample rows.
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/core/notifications/UINotificationDamageRankingStatusEffect.h"
#include "outgame/core/notifications/UINotificationLoopText.h"
#include "outgame/core/notifications/UINotificationManager.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"

namespace {

using namespace outgamecoretest;
using Type = UINotificationManager::NotificationType;

class ToastsTest : public OutGameTest {
  protected:
    UINotificationBase* Shown(Type type) const {
        const UINotificationManager* manager = UINotificationManager::Instance();
        engine::GameObject* object = manager ? manager->CachedObject(type) : nullptr;
        return object ? object->GetComponent<UINotificationBase>() : nullptr;
    }
    std::string TextOf(Type type) const { return Shown(type)->text->text(); }
    float Progress(Type type) const {
        return Shown(type)->animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    static bool Cancelled(engine::Task<void>& task) {
        try {
            task.GetResult();
        } catch (const engine::OperationCanceledException&) {
            return true;
        }
        return false;
    }
};

// The first toast makes the manager under "Managers"; a second toast restarts the same object with
// its text from the start, the first show ending cancelled; the toast ends with its one-second clip.
TEST_F(ToastsTest, ANewToastReplacesTheShownOneAtOnceOnTheSameObject) {
    EXPECT_EQ(UINotificationManager::Instance(), nullptr);
    engine::Task<void> first = UINotificationTextOnly::Show("first");
    ASSERT_TRUE(FramesUntil([this] { return Shown(Type::UINotificationTextOnly) != nullptr; }));
    EXPECT_EQ(UINotificationManager::Instance()->transform()->parent()->gameObject()->name(), "Managers");
    const engine::ObjectRef<engine::GameObject> object(Shown(Type::UINotificationTextOnly)->gameObject());
    EXPECT_EQ(TextOf(Type::UINotificationTextOnly), "first");
    Frames(20);
    EXPECT_GT(Progress(Type::UINotificationTextOnly), 0.2f);
    engine::Task<void> second = UINotificationTextOnly::Show("second");
    Frame();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(Cancelled(first)) << "the earlier Show ends cancelled";
    EXPECT_EQ(Shown(Type::UINotificationTextOnly)->gameObject(), object.Get()) << "no second toast";
    EXPECT_EQ(TextOf(Type::UINotificationTextOnly), "second");
    EXPECT_LT(Progress(Type::UINotificationTextOnly), 0.1f) << "from the beginning";
    int frames = 0;
    ASSERT_TRUE(FramesUntil([&] {
        ++frames;
        return second.IsCompleted();
    }));
    second.GetResult();
    EXPECT_NEAR(frames, 60, 3) << "one second of its clip";
    EXPECT_FALSE(object->activeSelf());
}

// ShowAndPause holds the toast half-way for its pause: the clip stops at 0.5 for three seconds; a
// pause of 0 is a plain show.
TEST_F(ToastsTest, ShowAndPauseHoldsHalfWayForItsPause) {
    struct Case {
        float pause;
        int frames;
    };
    for (const Case c : {Case{3.0f, 240}, Case{0.0f, 60}}) {
        engine::Task<void> show = UINotificationTextOnly::ShowAndPause("hold", c.pause);
        // Counted from the frame the toast is shown (the first show loads the templates).
        ASSERT_TRUE(FramesUntil(
            [this] {
                const UINotificationBase* toast = Shown(Type::UINotificationTextOnly);
                return toast && toast->gameObject()->activeSelf();
            },
            10));
        int frames = 0;
        float heldAt = -1.0f;
        ASSERT_TRUE(FramesUntil([&] {
            ++frames;
            if (frames == 120 && Shown(Type::UINotificationTextOnly))
                heldAt = Progress(Type::UINotificationTextOnly);
            return show.IsCompleted();
        }));
        show.GetResult();
        EXPECT_NEAR(frames, c.frames, 3) << c.pause;
        if (c.pause > 0) {
            EXPECT_NEAR(heldAt, 0.5f, 0.03f);
        }
        Frames(5);
    }
}

// A toast whose template does not load shows nothing and its Show completes at once, with one
// warning; Hide before any toast makes no manager.
TEST_F(ToastsTest, AToastWithoutATemplateShowsNothingAndHideMakesNoManager) {
    UINotificationLoopText::Hide();
    EXPECT_EQ(UINotificationManager::Instance(), nullptr);
    Publish({Entry("Assets/ProjectAssets/OutGame/UI/UINotification/UINotificationTextOnly.prefab",
                   engine::AssetType::ObjectTemplate, "not a template")});
    testsupport::LogCapture log;
    engine::Task<void> show = UINotificationTextOnly::Show("lost");
    ASSERT_TRUE(FramesUntil([&] { return show.IsCompleted(); }, 10));
    show.GetResult();
    EXPECT_EQ(Shown(Type::UINotificationTextOnly), nullptr);
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

// A hidden toast is reused while it lives and destroyed ten seconds after it was hidden; the next
// show makes a new one.
TEST_F(ToastsTest, AHiddenToastIsReusedWithinItsDestroyTimeThenMadeAgain) {
    engine::Task<void> show = UINotificationTextOnly::Show("one");
    ASSERT_TRUE(FramesUntil([&] { return show.IsCompleted(); }, 200));
    const engine::ObjectRef<engine::GameObject> object(
        UINotificationManager::Instance()->CachedObject(Type::UINotificationTextOnly));
    ASSERT_NE(object.Get(), nullptr);
    Frames(300);
    engine::Task<void> again = UINotificationTextOnly::Show("two");
    Frame();
    EXPECT_EQ(UINotificationManager::Instance()->CachedObject(Type::UINotificationTextOnly), object.Get());
    UINotificationManager::Instance()->Hide(Type::UINotificationTextOnly);
    ASSERT_TRUE(FramesUntil([&] { return again.IsCompleted(); }, 3));
    again.GetResult();
    Frames(10 * 60 + 5);
    EXPECT_EQ(object.Get(), nullptr) << "destroyed ten seconds after it was hidden";
    engine::Task<void> third = UINotificationTextOnly::Show("three");
    ASSERT_TRUE(FramesUntil([this] { return Shown(Type::UINotificationTextOnly) != nullptr; }, 10));
    EXPECT_EQ(TextOf(Type::UINotificationTextOnly), "three");
}

// The banner's loop refreshes its text every 0.15 s and hides it when cancelled; a banner held by
// ShowAndPause is ended by the next Show, which plays to its end. A text toast and the banner live
// side by side.
TEST_F(ToastsTest, TheBannerLoopsItsTextAndTheNextShowEndsAHeldBanner) {
    int calls = 0;
    engine::CancellationTokenSource stop;
    engine::Task<void> loop =
        UINotificationLoopText::Loop([&] { return "count " + std::to_string(++calls); }, stop.Token());
    engine::Task<void> toast = UINotificationTextOnly::Show("beside");
    Frames(60);
    EXPECT_NEAR(calls, 8, 2) << "every 0.15 s";
    EXPECT_EQ(TextOf(Type::UINotificationLoopText), "count " + std::to_string(calls));
    EXPECT_TRUE(Shown(Type::UINotificationLoopText)->gameObject()->activeSelf()) << "held half-way";
    EXPECT_NEAR(Progress(Type::UINotificationLoopText), 0.5f, 0.03f);
    stop.Cancel();
    ASSERT_TRUE(FramesUntil([&] { return loop.IsCompleted(); }, 12));
    EXPECT_FALSE(Shown(Type::UINotificationLoopText)->gameObject()->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return toast.IsCompleted(); }, 120));

    engine::Task<void> held = UINotificationLoopText::ShowAndPause("held");
    ASSERT_TRUE(FramesUntil([&] { return held.IsCompleted(); }, 10));
    Frames(120);
    EXPECT_TRUE(Shown(Type::UINotificationLoopText)->gameObject()->activeSelf());
    engine::Task<void> once = UINotificationLoopText::Show("once");
    int frames = 0;
    ASSERT_TRUE(FramesUntil([&] {
        ++frames;
        return once.IsCompleted();
    }));
    EXPECT_NEAR(frames, 60, 3) << "played to its end";
}

// The status-effect toast shows the description of its row; an id without a row keeps the last.
TEST_F(ToastsTest, TheStatusEffectToastShowsItsRowsDescriptionOrThePreviousOne) {
    engine::Task<void> shell = UINotificationDamageRankingStatusEffect::Show(1);
    ASSERT_TRUE(
        FramesUntil([this] { return Shown(Type::UINotificationDamageRankingStatusEffect) != nullptr; }, 10));
    EXPECT_EQ(TextOf(Type::UINotificationDamageRankingStatusEffect), "Takes less damage from shots.");
    ASSERT_TRUE(FramesUntil([&] { return shell.IsCompleted(); }, 200));
    engine::Task<void> unknown = UINotificationDamageRankingStatusEffect::Show(99);
    Frame();
    EXPECT_EQ(TextOf(Type::UINotificationDamageRankingStatusEffect), "Takes less damage from shots.");
    ASSERT_TRUE(FramesUntil([&] { return unknown.IsCompleted(); }, 200));
}

}  // namespace
