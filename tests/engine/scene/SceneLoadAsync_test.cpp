/*
 * Runs scene loads and unloads as tasks while the tests step the frame loop by hand. An accepted
 * request does its work in a later frame, and a failure reaches the caller as an exception from
 * GetResult. The tests therefore step the loop where needed, check that the task is complete and
 * only then ask for its result.
 */
#include "engine/scene/SceneLoadAsync.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/CancellationToken.h"

using namespace engine;

namespace {

class SceneLoadAsyncTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        SceneManager::RegisterSceneBuilder("Title", [this](Scene&) {
            builtAtFrame = Time::frameCount();
            GameObject::Create("Logo");
        });
        SceneManager::RegisterSceneBuilder("Broken", [](Scene&) {
            // Made before the throw, so a failed load has something to leave behind.
            GameObject::Create("Half");
            throw std::runtime_error("broken scene");
        });
    }
    // -1 means that the builder of "Title" has not run, which is how the cancelled load below is
    // shown never to have built anything.
    long builtAtFrame = -1;
};

TEST_F(SceneLoadAsyncTest, ALoadBuildsAtTheNextUpdateBesideTheOthersAndAnUnloadEndsAfterTheEndOfFrame) {
    // One frame has passed before the request, so the build falls into the second and builtAtFrame
    // is expected to be 2.
    Frame();
    Task<Scene*> load = LoadSceneAsync("Title");
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), nullptr);
    Frame();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(builtAtFrame, 2);
    Scene* title = load.GetResult();
    ASSERT_EQ(title, SceneManager::GetSceneByName("Title"));
    EXPECT_EQ(title->roots().size(), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene(), scene_) << "an additive load leaves the active scene";

    Task<void> unload = UnloadSceneAsync("Title");
    // The scene is only marked at this point and the pointer is still usable. After the next Frame
    // the test looks it up by name alone.
    EXPECT_TRUE(title->isUnloading());
    Frame();  // carried out at the end of this frame
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), nullptr);
    EXPECT_FALSE(unload.IsCompleted()) << "resumed at the next Update";
    Frame();
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_NO_THROW(unload.GetResult());
}

TEST_F(SceneLoadAsyncTest, UnknownBrokenAndCancelledLoadsFailAndLeaveNoScene) {
    Task<Scene*> unknown = LoadSceneAsync("Nowhere");
    Task<Scene*> broken = LoadSceneAsync("Broken");
    CancellationTokenSource source;
    Task<Scene*> cancelled = LoadSceneAsync("Title", source.Token());
    // Cancelled before a frame has run, so the load ends without reaching its builder.
    source.Cancel();
    Frames(2);
    ASSERT_TRUE(unknown.IsCompleted() && broken.IsCompleted() && cancelled.IsCompleted());
    EXPECT_THROW(unknown.GetResult(), SceneLoadError);
    EXPECT_THROW(broken.GetResult(), std::runtime_error);
    EXPECT_THROW(cancelled.GetResult(), OperationCanceledException);
    EXPECT_EQ(builtAtFrame, -1);
    EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
    // Only the fixture's scene remains. A failed task load drops the half-built scene, whereas
    // SceneManager::LoadScene keeps and returns it.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneLoadAsyncTest, UnloadingASceneThatIsNotLoadedOrTheRootSceneFails) {
    SceneManager::RegisterSceneBuilder("GameMain", [](Scene&) {});
    SceneManager::SetRootScene("GameMain");
    SceneManager::LoadScene("GameMain");
    Task<void> absent = UnloadSceneAsync("Title");
    Task<void> root = UnloadSceneAsync("GameMain");
    // No frame has run yet: both refusals are decided inside the call.
    ASSERT_TRUE(absent.IsCompleted() && root.IsCompleted());
    EXPECT_THROW(absent.GetResult(), SceneLoadError);
    EXPECT_THROW(root.GetResult(), SceneLoadError);
    // An unload queued in spite of the refusal would be carried out in this frame and show in the
    // check below.
    Frame();
    EXPECT_NE(SceneManager::GetSceneByName("GameMain"), nullptr);
}

}  // namespace
