/*
 * Covers small helpers for animation, layout, skeleton colours, callbacks and enabling components,
 * each in its own test on freshly built objects. The waiting helpers are checked to the exact
 * frame: the test runs to one frame before the expected end, sees the task still open, then runs
 * one more. Default frames last 1/60 s, so half a second is 30 of them.
 */
#include <gtest/gtest.h>

#include "core/extensions/AnimatorExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/extensions/ShaderExtension.h"
#include "core/extensions/SpineActionInvoker.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/loop/LoopFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

class UiHelpersTest : public looptest::LoopTest {};

TEST_F(UiHelpersTest, PlayAndWaitLastsOneFrameAndTheStatesLength) {
    GameObject* object = GameObject::Create("Stamp");
    auto* animator = object->AddComponent<SpriteAnimator>();
    animator->AddState({"Idle", {}, 1.0f, true});
    animator->AddState({"Emote", {}, 0.5f, false});
    // The state is switched inside the call itself, before any frame, so the new animation is
    // current straight away.
    auto task = AnimatorExtensions::PlayAndWaitAsync(animator, "Emote", 0, {});
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Emote");
    Frame();  // the frame it waits before reading the length
    // With the frame above this makes 30. The state's 0.5 s is counted after that first frame, so
    // the wait ends on frame 31.
    Frames(29);
    EXPECT_FALSE(task.IsCompleted());
    Frame();  // 0.5 s of game time after that frame
    EXPECT_TRUE(task.IsCompleted());
    // Would rethrow an error held by the task; completion by itself does not show success.
    task.GetResult();
}

TEST_F(UiHelpersTest, WaitUntilReadyForRenderWaitsForActivationThenTheExtraFrames) {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    GameObject* child = GameObject::Create("Panel", root->transform());
    auto* rect = child->AddComponent<RectTransform>();
    child->SetActive(false);
    // Two extra frames after the panel is ready, with a 10 s timeout that this part never reaches.
    auto task = RectTransformExtensions::WaitUntilReadyForRender(rect, 2, 10.0f);
    Frames(5);
    EXPECT_FALSE(task.IsCompleted());
    // The frame that finds the panel active is not one of the two extra ones, so the wait ends on
    // the third frame from here.
    child->SetActive(true);
    Frame();  // ready seen
    Frame();
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    EXPECT_TRUE(task.IsCompleted());

    // A disabled canvas holds it until the timeout.
    canvas->SetEnabled(false);
    // With no extra frames, only the 0.5 s timeout can end this wait, on frame 30. Running out of
    // time completes the task like a normal end.
    auto timed = RectTransformExtensions::WaitUntilReadyForRender(rect, 0, 0.5f);
    Frames(29);
    EXPECT_FALSE(timed.IsCompleted());
    Frame();
    EXPECT_TRUE(timed.IsCompleted());

    // No canvas above: at once.
    GameObject* loose = GameObject::Create("Loose");
    EXPECT_TRUE(RectTransformExtensions::WaitUntilReadyForRender(loose->AddComponent<RectTransform>(), 3, 1)
                    .IsCompleted());
    EXPECT_TRUE(RectTransformExtensions::WaitUntilReadyForRender(nullptr, 3, 1).IsCompleted());
}

TEST_F(UiHelpersTest, ShaderExtensionSetsTheSkeletonColoursEachFrame) {
    GameObject* object = GameObject::Create("Character");
    object->AddComponent<RectTransform>();
    auto* graphic = object->AddComponent<SkeletonGraphic>();
    auto* shader = object->AddComponent<ShaderExtension>();
    shader->skeletonGraphic = graphic;
    shader->tintColor = Color(0.5f, 0.5f, 0.5f, 1);
    shader->darkColor = Color(0.1f, 0, 0, 1);
    Frame();
    EXPECT_EQ(graphic->material().GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(graphic->material().GetColor("_Black"), Color(0.1f, 0, 0, 1));
    // Overwrites the colour from outside. The component writes its own again on the next frame, so
    // a lasting change has to go through tintColor or darkColor.
    graphic->material().SetColor("_Color", Color::white);
    Frame();
    EXPECT_EQ(graphic->material().GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(UiHelpersTest, SpineActionInvokerCallsOnlyTheActionsSet) {
    GameObject* object = GameObject::Create("Spine");
    auto* invoker = object->AddComponent<SpineActionInvoker>();
    int first = 0, third = 0;
    invoker->SetSpineOffset1();  // nothing set yet
    // The second action is left null on purpose: calling SetSpineOffset2 must do nothing, as the
    // call before Setup did.
    invoker->Setup([&] { ++first; }, nullptr, [&] { ++third; });
    invoker->SetSpineOffset1();
    invoker->SetSpineOffset2();
    invoker->SetSpineOffset3();
    // An action is kept after it has run, so a second call runs it again.
    invoker->SetSpineOffset3();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(third, 2);
}

TEST_F(UiHelpersTest, SetEnableComponentsInChildrenReachesInactiveOnesOnlyWhenAsked) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<RectTransform>();
    auto* a = root->AddComponent<Image>();
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    hidden->AddComponent<RectTransform>();
    auto* b = hidden->AddComponent<Image>();
    hidden->SetActive(false);
    // The first flag is the enabled state to set, the second says whether inactive objects are
    // included. The root's own component counts as well as those below it.
    SceneObjectExtensions::SetEnableComponentsInChildren<Image>(root, false, false);
    EXPECT_FALSE(a->enabled());
    // Its object is inactive, so the search passed over it.
    EXPECT_TRUE(b->enabled());
    SceneObjectExtensions::SetEnableComponentsInChildren<Image>(root, false, true);
    EXPECT_FALSE(b->enabled());
    // A null root is accepted and ignored.
    SceneObjectExtensions::SetEnableComponentsInChildren<Image>(nullptr, true, true);
}

}  // namespace
