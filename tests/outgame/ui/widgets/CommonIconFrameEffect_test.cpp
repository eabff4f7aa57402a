// The frame effects on the built-in catalogue's template: a frame laid over its parent showing
// the type's image, every frame pulsing in step on the one shared loop, and the loop and the
// hidden template copy dropped with the last frame.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "assets/AssetCrateManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/widgets/CommonIconFrameEffect.h"
#include "outgame/ui/widgets/CommonIconFrameEffectManager.h"

namespace {

using Type = CommonIconFrameEffect::EffectType;

class CommonIconFrameEffectTest : public outgameuitest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // Clears the asset system before adding the catalogue, so entries of an earlier test
        // cannot take part.
        engine::AssetSystem::ResetForTests();
        engine::AssetSystem::AddBuiltInCatalogue();
        engine::GameObject::Create("Services")->AddComponent<AssetCrateManager>();
        // The manager is a shared instance that outlives a test; destroying it makes the frame
        // count, the cached template and the pulse start afresh.
        CommonIconFrameEffectManager::Destroy();
    }
    void TearDown() override {
        CommonIconFrameEffectManager::Destroy();
        KitTest::TearDown();
        engine::AssetSystem::ResetForTests();
    }

    // Starts adding a frame and runs up to 10 engine frames until the task completes. Null means
    // either that the task did not complete, which also fails the test, or that it completed
    // without a frame, so callers check the result before using it.
    CommonIconFrameEffect* Add(engine::GameObject* parent, Type type = Type::doubleApResultPanel) {
        engine::Task<CommonIconFrameEffect*> add =
            CommonIconFrameEffectManager::Instance()->AddFrameEffect(parent->transform(), type, {});
        for (int i = 0; i < 10 && !add.IsCompleted(); ++i)
            Frame();
        EXPECT_TRUE(add.IsCompleted());
        return add.IsCompleted() ? add.GetResult() : nullptr;
    }
    static float Alpha(const CommonIconFrameEffect* effect) { return effect->canvasGroup->alpha(); }
    static std::shared_ptr<CommonIconFrameEffectManager> Manager() {
        return CommonIconFrameEffectManager::Instance();
    }
};

TEST_F(CommonIconFrameEffectTest, AFrameCoversItsParentShowingOnlyTheImageOfItsType) {
    engine::GameObject* panel = UiObject("Panel", canvas_);
    UiObject("Content", panel);
    // Both frames go on the same panel and stay there, which is why two are registered at the end.
    for (const Type type : {Type::win1_frame2_light, Type::doubleApResultPanel}) {
        CommonIconFrameEffect* effect = Add(panel, type);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
        EXPECT_EQ(effect->transform()->parent(), panel->transform());
        auto* rect = RectOf(effect->gameObject());
        // Anchors from (0, 0) to (1, 1) with zero offsets make the frame exactly as large as its
        // parent, and keep it so when the parent changes size.
        EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect->anchorMax(), engine::Vector2(1.0f, 1.0f));
        EXPECT_EQ(rect->offsetMin(), engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect->offsetMax(), engine::Vector2(0.0f, 0.0f));
        ASSERT_EQ(effect->images.size(), 2u);
        // The type's numeric value is the index of its image, so the order of the images has to
        // match the order of the enum.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(effect->images[i]->gameObject()->activeSelf(), i == static_cast<int>(type));
    }
    engine::GameObject* cache = Manager()->CachedLoadedPrefab();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->name(), "CommonIconFrameEffect(Cache)");
    EXPECT_FALSE(cache->activeSelf());
    EXPECT_EQ(Manager()->RegisteredCount(), 2u) << "the hidden copy is no frame";
}

TEST_F(CommonIconFrameEffectTest, AFrameAddedLaterJoinsThePulseWhereItIsAndStaysInStep) {
    CommonIconFrameEffect* first = Add(UiObject("First", canvas_));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Manager()->IsFadeLoopRunning());
    // A rise takes 60 frames and a fall another 60. Frame 30 is therefore at 0.5 on the way up,
    // and the 60 frames that follow lead over the peak at 60 to 0.5 again at frame 90.
    Frames(30);  // half way up
    EXPECT_NEAR(Alpha(first), 0.5f, 0.05f);
    Frames(60);  // half way down
    EXPECT_NEAR(Alpha(first), 0.5f, 0.05f);
    const float before = Alpha(first);
    CommonIconFrameEffect* second = Add(UiObject("Second", canvas_));
    ASSERT_NE(second, nullptr);
    // Add may run some frames while the template loads, so the new frame is compared with the
    // first one's present alpha; the earlier value serves the message alone.
    EXPECT_NEAR(Alpha(second), Alpha(first), 0.02f) << "joins where the pulse is, not at " << before;
    // 150 frames are more than a whole pulse of 120, so the comparison covers both turning points.
    for (int i = 0; i < 150; ++i) {
        Frame();
        ASSERT_FLOAT_EQ(Alpha(second), Alpha(first)) << "frame " << i;
    }
}

TEST_F(CommonIconFrameEffectTest, TheLastFrameDestroyedStopsTheLoopAndALaterFrameLoadsAndRisesAnew) {
    CommonIconFrameEffect* first = Add(UiObject("First", canvas_));
    CommonIconFrameEffect* second = Add(UiObject("Second", canvas_));
    ASSERT_NE(second, nullptr);
    // Moves the pulse about a third of the way up, so that a loop carried over to the later frame
    // could be told from one that starts at 0.
    Frames(20);
    engine::Object::Destroy(first->gameObject());
    // The destruction is given a frame to take effect before the manager is asked.
    Frame();
    EXPECT_TRUE(Manager()->IsFadeLoopRunning()) << "one frame is left";
    engine::Object::Destroy(second->gameObject());
    Frame();
    // With the last frame gone the loop, the hidden copy and the registrations must all be gone
    // too, or the next frame would join an old pulse.
    EXPECT_FALSE(Manager()->IsFadeLoopRunning());
    EXPECT_EQ(Manager()->CachedLoadedPrefab(), nullptr);
    EXPECT_EQ(Manager()->RegisteredCount(), 0u);

    CommonIconFrameEffect* later = Add(UiObject("Later", canvas_));
    ASSERT_NE(later, nullptr);
    EXPECT_NE(Manager()->CachedLoadedPrefab(), nullptr);
    EXPECT_TRUE(Manager()->IsFadeLoopRunning());
    // After 6 of the 60 frames of a rise the alpha is about 0.1, well under the limit of 0.2.
    Frames(6);
    EXPECT_LT(Alpha(later), 0.2f) << "the rise starts from 0";
    // 6 and 24 make 30 frames, again the middle of the rise.
    Frames(24);
    EXPECT_NEAR(Alpha(later), 0.5f, 0.05f);
}

TEST_F(CommonIconFrameEffectTest, ATemplateThatDoesNotLoadAddsNoFrameAndSaysSo) {
    // Undoes the catalogue that SetUp added, before the manager has asked for the template.
    engine::AssetSystem::ResetForTests();  // no catalogue lists the template
    testsupport::LogCapture log({"did not load"});
    engine::GameObject* panel = UiObject("Panel", canvas_);
    // The helper also expects the task to be completed, so a failed load has to end the task with
    // null and not leave it waiting.
    EXPECT_EQ(Add(panel), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "CommonIconFrameEffect did not load, no frame is added"));
    // Neither a half-built frame nor a running pulse may be left behind by the failure.
    EXPECT_EQ(panel->transform()->childCount(), 0);
    EXPECT_FALSE(Manager()->IsFadeLoopRunning());
}

}  // namespace
