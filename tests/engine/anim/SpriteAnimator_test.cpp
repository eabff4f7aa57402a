/*
 * Checks the sprite animator, which plays named states of sprite frames on numbered layers and
 * shows the current frame on the sprite renderer beside it. The tests start from one animator with
 * a looping and a one-shot state, then change state by name, by trigger or by trigger hash. They
 * read the outcome back from the state info and the renderer's sprite. Requests for unknown states
 * or triggers leave the current state as it was.
 */
#include "engine/anim/SpriteAnimator.h"

#include <gtest/gtest.h>

#include "engine/loop/LoopFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class SpriteAnimatorTest : public looptest::LoopTest {
  protected:
    // The tests compare sprites by pointer, so each frame needs a sprite of its own.
    std::shared_ptr<const Sprite> MakeSprite(float x) {
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = Rect(x, 0, 1, 1);
        return sprite;
    }
    // "Idle" is a looping state of one frame and 1 s, "Pop" a one-shot of three frames in 0.5 s.
    // The state added first is the one an animator starts in, so the order of the AddState calls
    // matters.
    SpriteAnimator* MakeAnimator() {
        GameObject* object = GameObject::Create("Stamp");
        renderer_ = object->AddComponent<SpriteRenderer>();
        auto* animator = object->AddComponent<SpriteAnimator>();
        a_ = MakeSprite(0), b_ = MakeSprite(1), c_ = MakeSprite(2);
        animator->AddState({"Idle", {a_}, 1.0f, true});
        animator->AddState({"Pop", {a_, b_, c_}, 0.5f, false});
        animator->AddTrigger("pop", "Pop");
        return animator;
    }
    SpriteRenderer* renderer_ = nullptr;
    std::shared_ptr<const Sprite> a_, b_, c_;
};

TEST_F(SpriteAnimatorTest, PlaysAStateFrameByFrameAndReportsItsLengthAndTime) {
    SpriteAnimator* animator = MakeAnimator();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    animator->Play("Pop", 0, 0.0f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Pop"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    // Play shows the first frame at once, without waiting for the loop to run.
    EXPECT_EQ(renderer_->sprite(), a_);
    Frames(10);  // 1/6 s: the second of three frames
    // 1/6 s of a 0.5 s state is a third of it, and a third of three frames is 1, the index of the
    // second.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(renderer_->sprite(), b_);
    Frames(30);  // a one-shot holds its last frame
    // 40 frames are about 0.67 s, longer than the state, so the time of a one-shot stops at 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(renderer_->sprite(), c_);
}

TEST_F(SpriteAnimatorTest, TriggersAndLayersAndUnknownStates) {
    SpriteAnimator* animator = MakeAnimator();
    animator->SetTrigger("pop");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Pop");
    animator->Play("Idle", 1, 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
    // A layer on which nothing was played gives an info with length 0 rather than an error.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(2).length, 0.0f);
    // Idle lasts 1 s, so 0.5 + 1.0 / 1.0 = 1.5: the time of a looping state is not wrapped back
    // below 1.
    animator->Advance(1.0f);  // the loop keeps counting passes
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.5f);
    testsupport::LogCapture log;
    animator->Play("Missing");
    // The 1 s step also went past the end of Pop on layer 0, and the animator does not return to
    // Idle by itself.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Pop");
}

}  // namespace

// The trigger names in the order added, their hashes stable across runs, a trigger set by hash.
TEST_F(SpriteAnimatorTest, ListsItsTriggerNamesAndSetsATriggerByItsHash) {
    SpriteAnimator* animator = MakeAnimator();
    animator->AddTrigger("idle", "Idle");
    animator->AddTrigger("pop", "Pop");  // again: keeps its place
    EXPECT_EQ(animator->TriggerNames(), (std::vector<std::string>{"pop", "idle"}));
    // 32-bit FNV-1a: pinned, so that collected hash lists stay valid between runs.
    EXPECT_EQ(SpriteAnimator::StringToHash(""), static_cast<int>(2166136261u));
    // The hash does not fit a positive int, so the cast gives a negative number with the same
    // bits. Callers must not treat negative hashes as invalid.
    EXPECT_EQ(SpriteAnimator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_NE(SpriteAnimator::StringToHash("ToWalk"), SpriteAnimator::StringToHash("ToIdle"));

    animator->SetTrigger(SpriteAnimator::StringToHash("pop"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Pop");
    testsupport::LogCapture log;
    // An unknown hash changes no state and leaves a warning in the log.
    animator->SetTrigger(SpriteAnimator::StringToHash("missing"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Pop");
    EXPECT_TRUE(log.Contains(LogType::Warning, "has no trigger of hash"));
}

// A definition read back and given to another animator makes the same states and triggers.
TEST_F(SpriteAnimatorTest, CopiesItsDefinitionWhole) {
    SpriteAnimator* animator = MakeAnimator();
    // The copy has no sprite renderer, so taking over a definition and changing state must work
    // without one.
    auto* copy = GameObject::Create("Copy")->AddComponent<SpriteAnimator>();
    copy->SetDefinition(animator->GetDefinition());
    EXPECT_EQ(copy->TriggerNames(), animator->TriggerNames());
    EXPECT_TRUE(copy->HasState("Pop"));
    EXPECT_EQ(copy->GetCurrentAnimatorStateInfo(0).name, "Idle");
    copy->SetTrigger("pop");
    EXPECT_EQ(copy->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}
