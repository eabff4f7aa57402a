// The release scene loaded beside the out-game frame through the asset facade, over the sample
// rows: the release line, the stand and its three offsets, the first tap that skips the timeline,
// the second that closes the scene and calls back, a tap after the end, and a character without
// a stand.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "OutGameFixture.h"
#include "assets/AssetCrateManager.h"
#include "core/extensions/SpineActionInvoker.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/characterscreens/CharacterPresentationControllers.h"
#include "outgame/characterscreens/CharacterScreens.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using namespace outgamecoretest;

// Loads the real release scene through the asset facade and drives its controller by hand. A test
// calls Load once, checks the pointer, pumps frames while the stand and the timeline come in, then
// taps and watches the callback count and SceneLoaded.
class CharacterReleaseTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the registrations would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        RegisterOutGameCommonComponents(registry_);
        RegisterCharacterScreenComponents(registry_);
    }
    // An unknown scene and one still loading both count as not loaded, so the tests can poll this
    // while the scene unloads.
    static bool SceneLoaded() {
        const engine::Scene* scene = engine::SceneManager::GetSceneByName("CharacterRelease");
        return scene && scene->isLoaded();
    }
    // Runs frames until the load task is done, then gives the id and the callback to the first
    // release controller found under the scene's roots. The answer is null if the load never
    // finishes or no controller turns up, so callers assert on it before use.
    CharacterReleaseController* Load(int characterId, std::function<void()> onDestroy) {
        engine::Task<engine::SceneInstance> load = AssetCrateManager::Instance()->LoadSceneAsync(
            "CharacterRelease", AssetCrateReleaseLabel::CharacterRelease);
        // EXPECT is used because ASSERT cannot leave a function that returns a value. The next
        // line therefore asks IsCompleted again before it reads the result.
        EXPECT_TRUE(FramesUntil([&] { return load.IsCompleted(); }));
        engine::Scene* scene = load.IsCompleted() ? load.GetResult().scene() : nullptr;
        if (!scene) return nullptr;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* release = root->GetComponentInChildren<CharacterReleaseController>(true)) {
                // The move inside the loop happens at most once, since the return follows
                // directly.
                release->Init(characterId, std::move(onDestroy));
                return release;
            }
        return nullptr;
    }
    // Calls the button's callback directly, with no pointer event, so two taps can follow each
    // other without a frame between them.
    static void Tap(CharacterReleaseController& release) { release.closeButton->CustomOnClickCallBack(); }
};

}  // namespace

TEST_F(CharacterReleaseTest, TheFirstTapSkipsTheTimelineAndTheSecondClosesTheScene) {
    int closed = 0;
    CharacterReleaseController* release = Load(1, [&] { ++closed; });
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->speechText->text(), "I will stand in front.\nFollow me!");
    // The stand appears only some frames after Init, and the lines below dereference it.
    ASSERT_TRUE(FramesUntil([&] { return release->SpineObject() != nullptr; }));
    engine::GameObject* stand = release->SpineObject();
    EXPECT_EQ(stand->name(), "spine_stand");
    EXPECT_EQ(stand->transform()->parent(), release->spineParent.Get());
    // A quarter second takes the timeline off 0 but not to its end, so the tap further down is a
    // skip and not a close.
    Frame(0.25);
    engine::PlayableDirector& director = *release->playableDirector;
    EXPECT_GT(director.time(), 0.0);
    EXPECT_LT(director.time(), director.duration());

    // Character 1's offsets: (0, 2), (0.5, 1.5), (0, 0).
    auto* rect = dynamic_cast<engine::RectTransform*>(stand->transform());
    ASSERT_NE(rect, nullptr);
    // Each call sets the position outright and adds nothing to the last one: after (0, 2) the
    // second gives (0.5, 1.5), not (0.5, 3.5).
    release->spineActionInvoker->SetSpineOffset1();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 2.0f));
    release->spineActionInvoker->SetSpineOffset2();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.5f, 1.5f));
    release->spineActionInvoker->SetSpineOffset3();
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));

    // The skip takes effect inside the tap: the end flag is set and the time equals the duration
    // before another frame runs.
    Tap(*release);
    EXPECT_TRUE(release->IsEnd());
    EXPECT_EQ(director.time(), director.duration());
    // Letting the sequence finish shows that the skip alone does not close: the stand remains, the
    // callback has not run and the scene is still loaded.
    EXPECT_TRUE(FramesUntil([&] { return release->Sequence().IsCompleted(); }));
    EXPECT_NE(release->SpineObject(), nullptr);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(SceneLoaded());

    // The callback runs within the tap, while the unloading needs frames and is polled for.
    Tap(*release);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(FramesUntil([] { return !SceneLoaded(); }));
}

TEST_F(CharacterReleaseTest, ATapAfterTheTimelineHasEndedClosesAtOnce) {
    int closed = 0;
    CharacterReleaseController* release = Load(3, [&] { ++closed; });
    ASSERT_NE(release, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return release->SpineObject() != nullptr; }));
    const engine::PlayableDirector& director = *release->playableDirector;
    ASSERT_TRUE(FramesUntil([&] { return director.time() >= director.duration(); }));
    // The flag is still false although the timeline has played out, so it does not follow the
    // director's time. The single tap closes all the same.
    EXPECT_FALSE(release->IsEnd());
    Tap(*release);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(FramesUntil([] { return !SceneLoaded(); }));
}

// No row and no stand: the line keeps the scene's text, nothing is placed, and the taps still skip
// and close.
TEST_F(CharacterReleaseTest, ACharacterWithoutAStandStillClosesOnTheSecondTap) {
    int closed = 0;
    CharacterReleaseController* release = Load(99, [&] { ++closed; });
    ASSERT_NE(release, nullptr);
    EXPECT_TRUE(FramesUntil([&] { return release->Sequence().IsCompleted(); }));
    EXPECT_EQ(release->SpineObject(), nullptr);
    EXPECT_EQ(release->speechText->text(), "");
    // The sequence is already complete here, yet this tap still only skips. A finished sequence
    // alone does not turn the first tap into a close.
    Tap(*release);
    EXPECT_EQ(closed, 0);
    Tap(*release);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(FramesUntil([] { return !SceneLoaded(); }));
}
