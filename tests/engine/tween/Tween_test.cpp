/*
 * Checks tweens that run from a start to an end value as the frame loop advances. Most tests
 * capture the value through a setter, step a known number of frames, and compare the value, the
 * state of the handle and the callback counts. They separate the ways a tween can end: by running
 * out, by Complete, by Kill, with its linked object, or through a cancelled await. Delays, loops,
 * time scale and the rounding of summed frame times are worked out in frames as well.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "engine/tween/TweenShortcuts.h"

using engine::Ease;
using engine::Tween;
using engine::Vector3;

namespace {

// The frame counts below rest on the fixture's default step of 1/60 s, so 6 frames are 0.1 s.
class TweenTest : public looptest::LoopTest {};

TEST_F(TweenTest, AdvancesOncePerFrameAndCompletesWithTheEndValue) {
    float value = -1;
    int completed = 0;
    // The variable starts at -1, outside the tween's range, so that reading 0 below proves the
    // setter was called at creation.
    Tween tween = Tween::To([&](float v) { value = v; }, 0, 10, 0.2f).SetEase(Ease::Linear);
    tween.OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(value, 0);  // the start value is applied at once
    Frames(6);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_TRUE(tween.IsActive());
    Frames(5);
    EXPECT_TRUE(tween.IsActive());
    Frame();  // twelve frames of 1/60 s make 0.2 s
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Runs on past the end to show that the completion callback is not called again.
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, FrameTimesThatSumToTheDurationCompleteItAndAShortfallDoesNot) {
    struct Case {
        double frameSeconds;
        float duration;
        int framesToComplete;
    };
    // Together the last two near misses bound the tolerance: 1 ms short of the duration is not
    // complete, while the tiny error of summed floats is forgiven.
    const Case cases[] = {
        {0.1, 0.3f, 3},        // the float frame times sum to a hair below the float duration
        {1.0 / 60, 0.2f, 12},  // ... and here to a hair above it
        {0.25, 1.0f, 4},       // exactly
        {0.1, 0.301f, 4},      // a millisecond short after three frames: one more
        {0.1, 0.2999f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameSeconds << " s frames, " << c.duration << " s");
        float value = -1;
        Tween tween = Tween::To([&](float v) { value = v; }, 0, 1, c.duration).SetEase(Ease::Linear);
        int frames = 0;
        // The limit of 100 frames keeps a tween that never ends from hanging the test.
        while (tween.IsActive() && frames < 100) {
            Frame(c.frameSeconds);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToComplete);
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_EQ(value, 1.0f);
    }
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    float a = 0, b = 0;
    int aCompleted = 0, aKilled = 0, bCompleted = 0;
    Tween ta = Tween::To([&](float v) { a = v; }, 0, 1, 1).SetEase(Ease::Linear);
    ta.OnComplete([&] { ++aCompleted; }).OnKill([&] { ++aKilled; });
    Tween tb = Tween::To([&](float v) { b = v; }, 0, 1, 1).SetEase(Ease::Linear);
    tb.OnComplete([&] { ++bCompleted; });
    // Half of the 1 s duration, so the killed tween must stay at 0.5 while the completed one jumps
    // to 1.
    Frames(30);
    ta.Kill();
    tb.Complete();
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(b, 1);
    // With these 40 frames the total passes 1 s. A killed tween that was still running would show
    // up as a changed value or a completion.
    Frames(40);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(aCompleted, 0);
    EXPECT_EQ(aKilled, 1);
    EXPECT_EQ(bCompleted, 1);
    EXPECT_FALSE(ta.IsComplete());
    EXPECT_TRUE(tb.IsComplete());
}

TEST_F(TweenTest, ScaledTimeByDefaultAndRealTimeOnRequest) {
    float scaled = 0, real = 0;
    Tween::To([&](float v) { scaled = v; }, 0, 1, 1).SetEase(Ease::Linear);
    // No handle is kept for either tween; they run on without one. SetUpdate(true) makes this one
    // ignore the time scale, so after 0.5 s it is at 0.5 while the other is at 0.25.
    Tween::To([&](float v) { real = v; }, 0, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0.5f);
    Frames(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-4);
    EXPECT_NEAR(real, 0.5f, 1e-4);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObject) {
    auto* object = engine::GameObject::Create("Target");
    Tween tween = engine::TweenShortcuts::DOScale(object->transform(), 2.0f, 1.0f);
    int killed = 0;
    tween.OnKill([&] { ++killed; });
    Frames(10);
    Vector3 scale = object->transform()->localScale();
    EXPECT_GT(scale.x, 1.0f);
    // Only 10 of 60 frames have run, so the tween can end here only because its object goes, and
    // that must call OnKill once.
    engine::Object::Destroy(object);
    Frame();
    EXPECT_FALSE(tween.IsActive());
    Frames(5);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, ShortcutsMoveAndScaleTheTransform) {
    auto* object = engine::GameObject::Create("Mover");
    engine::TweenShortcuts::DOLocalMove(object->transform(), Vector3(10, 20, 0), 0.5f).SetEase(Ease::Linear);
    engine::TweenShortcuts::DOScale(object->transform(), Vector3(3, 3, 1), 0.5f).SetEase(Ease::Linear);
    Frames(15);
    // After 15 of 30 frames the move is at 10 / 2 = 5 and the scale, which starts at 1, is at 1 +
    // (3 - 1) / 2 = 2.
    EXPECT_NEAR(object->transform()->localPosition().x, 5, 1e-3);
    EXPECT_NEAR(object->transform()->localScale().x, 2, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 20);
    EXPECT_FLOAT_EQ(object->transform()->localScale().z, 1);
}

// Records how the await ended: 1 for a normal return, 2 for a cancellation; the caller's 0 means
// it is still waiting. The tween and token are taken by value, so the coroutine keeps its own
// copies, but outcome is a reference and must outlive the coroutine.
engine::Task<void> AwaitTween(Tween tween, engine::CancellationToken token, int& outcome) {
    try {
        co_await tween.ToTask(token);
        outcome = 1;
    } catch (const engine::OperationCanceledException&) {
        outcome = 2;
    }
}

TEST_F(TweenTest, AnAwaitEndsOnTheFrameTheTweenCompletes) {
    int outcome = 0;
    Tween tween = Tween::To([](float) {}, 0, 1, 0.1f);
    AwaitTween(tween, {}, outcome).Forget();
    Frames(5);
    EXPECT_EQ(outcome, 0);
    Frame();
    EXPECT_EQ(outcome, 1);
}

TEST_F(TweenTest, CancellingTheAwaitKillsTheTween) {
    int outcome = 0;
    float value = 0;
    engine::CancellationTokenSource cts;
    Tween tween = Tween::To([&](float v) { value = v; }, 0, 1, 1);
    AwaitTween(tween, cts.Token(), outcome).Forget();
    Frames(3);
    cts.Cancel();
    // The tween is dead as soon as Cancel returns. The outcome is read only after some frames, so
    // the test does not fix when the awaiter resumes.
    EXPECT_FALSE(tween.IsActive());
    float at = value;
    Frames(3);
    EXPECT_EQ(outcome, 2);
    EXPECT_FLOAT_EQ(value, at);
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenTest, AKilledTweenReleasesItsAwaiterWithoutError) {
    int outcome = 0;
    Tween tween = Tween::To([](float) {}, 0, 1, 1);
    AwaitTween(tween, {}, outcome).Forget();
    Frame();
    tween.Kill();
    // Kill resumes the awaiter within the call, without a frame, and as a normal return rather
    // than a cancellation.
    EXPECT_EQ(outcome, 1);
    int none = 0;
    // Awaiting an empty handle returns at once, so the coroutine finishes before Forget's
    // statement ends.
    AwaitTween(Tween(), {}, none).Forget();
    EXPECT_EQ(none, 1);
}

TEST_F(TweenTest, ADelayHoldsTheStartValueAndThenTheTweenRunsItsFullDuration) {
    float value = -1;
    Tween tween = Tween::To([&](float v) { value = v; }, 0, 1, 0.1f).SetEase(Ease::Linear).SetDelay(0.05f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);
    Frame();  // the third of the 1/60 s delay frames
    EXPECT_NEAR(value, 0, 1e-4);
    // The delay used up three frames. Three more are 0.05 s of the 0.1 s duration, hence 0.5; the
    // delay is not taken off the duration.
    Frames(3);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_TRUE(tween.IsActive());
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndEndlessLoopsNeverComplete) {
    struct Case {
        int loops;
        Tween::LoopType type;
        int frames;
        float value;
        bool active;
    };
    // 0.1 s loops of six 1/60 s frames, 0 to 1.
    const Case cases[] = {
        {2, Tween::LoopType::Restart, 6, 1.0f, true},   {2, Tween::LoopType::Restart, 9, 0.5f, true},
        {2, Tween::LoopType::Restart, 12, 1.0f, false}, {3, Tween::LoopType::Yoyo, 8, 2.0f / 3, true},
        {3, Tween::LoopType::Yoyo, 12, 0.0f, true},     {3, Tween::LoopType::Yoyo, 18, 1.0f, false},
        {-1, Tween::LoopType::Yoyo, 600, 0.0f, true},   {-1, Tween::LoopType::Yoyo, 603, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, " << c.frames << " frames");
        float value = -1;
        Tween tween = Tween::To([&](float v) { value = v; }, 0, 1, 0.1f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type);
        Frames(c.frames);
        EXPECT_NEAR(value, c.value, 1e-4);
        EXPECT_EQ(tween.IsActive(), c.active);
        // Some cases are still active here. The setter holds a reference to the value of this
        // pass, so the tween must be gone before that variable is.
        tween.Kill();
    }
}

}  // namespace
