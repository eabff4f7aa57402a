/*
 * Checks a cache of asset and scene handles that is keyed by address and label, judging it from
 * outside by the reference, loaded and read counts the engine reports. A load call only starts
 * work; Frame() or RunUntilDone() moves it on, and the finished task is then read. A check placed
 * before a Frame() therefore sees a load in flight, and moving it past the frame tests something
 * else. Keys are published first, because a load of unpublished keys fails at once. The asset
 * tests go through one manager per test, the scene tests extend the same fixture, and one test
 * drives the scene cache directly.
 */
#include "assets/FetchablesResourceManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "LogCapture.h"
#include "assets/AssetCrateFixture.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/templates/ObjectTemplate.h"

using namespace engine;

namespace {

// The loaded template answers to the name "Popup": the last part of the address without its
// extension.
constexpr const char* kPopup = "UI/Popup.prefab";
using Keys = std::vector<std::string>;

// Gives every test a fresh manager, so no label or cached handle carries over from one test to the
// next.
class FetchablesResourceManagerTest : public assettest::AssetCrateTest {
  protected:
    // Returns the task unawaited, so a test can start several loads before a frame runs. Tests
    // that do not cancel leave the token at its default.
    Task<std::shared_ptr<ObjectTemplate>> Load(const std::string& key, const std::string& label,
                                               CancellationToken token = {}) {
        return manager_->LoadAssetAsync<ObjectTemplate>(key, label, std::move(token));
    }

    // Held in an optional so that a test can run the manager's destructor midway with reset().
    // Otherwise it lives through TearDown and goes before the members of the base fixture.
    std::optional<FetchablesResourceManager> manager_{std::in_place};
};

TEST_F(FetchablesResourceManagerTest,
       LoadsOfOneAddressUnderOneLabelShareOneHandleAndALoadedOneAnswersAtOnce) {
    Publish({Template(kPopup)});
    Task<std::shared_ptr<ObjectTemplate>> first = Load(kPopup, "Outgame");
    // Started before any frame has run, so it meets the first load still in flight and must join
    // it: the count below is 1, where a handle per call would make it 2.
    Task<std::shared_ptr<ObjectTemplate>> second = Load(kPopup, "Outgame");
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 1);
    EXPECT_TRUE(manager_->IsLoading());
    Frame();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_FALSE(manager_->IsLoading());
    EXPECT_EQ(first.GetResult(), second.GetResult());
    // A second read would mean that the joining call had started a load of its own behind the
    // shared result.
    EXPECT_EQ(provider_->readCount(), 1);

    Task<std::shared_ptr<ObjectTemplate>> hit = Load(kPopup, "Outgame");
    // No frame has run since the call, so the answer can only come from the stored handle.
    ASSERT_TRUE(hit.IsCompleted());
    EXPECT_EQ(hit.GetResult()->name(), "Popup");
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 1);
}

TEST_F(FetchablesResourceManagerTest, EachLabelHoldsItsOwnHandleAndReleasingOneLeavesTheOthers) {
    Publish({Template(kPopup)});
    Task<std::shared_ptr<ObjectTemplate>> outgame = Load(kPopup, "Outgame");
    Task<std::shared_ptr<ObjectTemplate>> ingame = Load(kPopup, "Ingame");
    // The count follows the labels that hold the asset: 2 here, 1 once Outgame is released, 2 when
    // Outgame loads again, and 1 after Ingame goes.
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 2);
    Frame();
    manager_->Release("Outgame");
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 1);
    // Ingame still answers without a frame, which shows that releasing Outgame did not touch its
    // entry.
    EXPECT_TRUE(Load(kPopup, "Ingame").IsCompleted());
    // A released label starts a new handle.
    Task<std::shared_ptr<ObjectTemplate>> again = Load(kPopup, "Outgame");
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 2);
    EXPECT_TRUE(again.IsCompleted());  // the asset is still loaded for Ingame
    manager_->Release("Ingame");
    // Releasing a label that never loaded anything changes nothing: the drop from 2 to 1 below is
    // Ingame's alone.
    manager_->Release("Nothing");
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 1);
}

// The token ends the caller's wait and not the load, because others under the label may come to
// share that load.
TEST_F(FetchablesResourceManagerTest, ACancelledCallerLeavesItsLoadRunningInTheCacheForTheNextToJoin) {
    Publish({Template(kPopup)});
    CancellationTokenSource cancel;
    Task<std::shared_ptr<ObjectTemplate>> cancelled = Load(kPopup, "Outgame", cancel.Token());
    cancel.Cancel();
    // Delivers the cancellation without running a frame. A Frame() here would also finish the
    // load, and the IsLoading() check below could no longer find it in flight.
    Scheduler::Main().DrainCanceled();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(FailedWith<OperationCanceledException>(cancelled));
    EXPECT_TRUE(manager_->IsLoading());
    Task<std::shared_ptr<ObjectTemplate>> joiner = Load(kPopup, "Outgame");
    Frame();
    ASSERT_TRUE(joiner.IsCompleted());
    EXPECT_EQ(joiner.GetResult()->name(), "Popup");
    // One handle in total: the joiner took over the load that the cancelled caller had started.
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 1);
}

TEST_F(FetchablesResourceManagerTest, AFailedLoadFailsEveryoneWhoJoinedItAndTheNextLoadStartsAgain) {
    Publish({Template(kPopup)});
    // Deleting after publishing takes the content away but leaves the address in the catalogue, so
    // the load starts normally and then fails.
    ASSERT_NO_FATAL_FAILURE(Delete(kPopup));
    Task<std::shared_ptr<ObjectTemplate>> starter = Load(kPopup, "Outgame");
    Task<std::shared_ptr<ObjectTemplate>> joiner = Load(kPopup, "Outgame");
    Frame();
    ASSERT_TRUE(starter.IsCompleted() && joiner.IsCompleted());
    EXPECT_TRUE(FailedWith<AssetLoadError>(starter));
    EXPECT_TRUE(FailedWith<AssetLoadError>(joiner));
    // The handle of the failed load has been given back. Were the entry kept, the load further
    // down would meet the old error.
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 0);

    Publish({Template(kPopup)});
    Task<std::shared_ptr<ObjectTemplate>> next = Load(kPopup, "Outgame");
    Frame();
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(FailureOf(next), nullptr);
}

// With its only caller cancelled, nobody awaits the load when it fails, so removing the entry
// cannot depend on a waiting caller.
TEST_F(FetchablesResourceManagerTest,
       ALoadWhoseStarterWasCancelledAndThatLaterFailsIsTakenOutSoTheNextStartsAgain) {
    Publish({Template(kPopup)});
    CancellationTokenSource cancel;
    Task<std::shared_ptr<ObjectTemplate>> cancelled = Load(kPopup, "Outgame", cancel.Token());
    cancel.Cancel();
    Scheduler::Main().DrainCanceled();
    ASSERT_NO_FATAL_FAILURE(Delete(kPopup));
    Frame();  // the load nobody waits for fails
    // A failed entry left behind would be able to keep the manager reporting a load that has
    // already ended.
    EXPECT_FALSE(manager_->IsLoading());

    // Restores the content only. The catalogue still knows the address from the first Publish, so
    // it is not published again.
    Template(kPopup);
    Task<std::shared_ptr<ObjectTemplate>> next = Load(kPopup, "Outgame");
    EXPECT_FALSE(next.IsCompleted());  // a new load, not the failed one's error
    Frame();
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(FailureOf(next), nullptr);
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 1);  // the failed handle was released
}

// A single template and a list are different shapes of result, yet the same address and label lead
// both look-ups to one entry.
TEST_F(FetchablesResourceManagerTest, ALookupOfAnotherShapeFailsAndLeavesTheEntry) {
    Publish({Template(kPopup)});
    Task<std::shared_ptr<ObjectTemplate>> one = Load(kPopup, "Outgame");
    Frame();
    Task<AssetList<ObjectTemplate>> list = manager_->LoadAssetsAsync<ObjectTemplate>(kPopup, "Outgame", {});
    // The mismatch is found on the stored entry itself, so the task fails without a frame and
    // without starting another load.
    ASSERT_TRUE(list.IsCompleted());
    EXPECT_TRUE(FailedWith<InvalidAssetCastError>(list));
    // The failed look-up must not evict what it found: the single template still answers at once.
    EXPECT_TRUE(Load(kPopup, "Outgame").IsCompleted());
    // The list shape under another label is a handle of its own.
    Task<AssetList<ObjectTemplate>> other = manager_->LoadAssetsAsync<ObjectTemplate>(kPopup, "Ingame", {});
    // Completes without a frame because the asset is already loaded through Outgame's handle.
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_EQ(other.GetResult().addresses, std::vector<std::string>{kPopup});
}

// The cache key has to keep the boundaries between keys. Joined plainly, {"ab", "c"} and {"a",
// "bc"} would both read "abc", and the second caller would be handed the first one's templates.
TEST_F(FetchablesResourceManagerTest, KeySequencesMeetOnlyWhenTheirKeysAreTheSame) {
    Publish({Template("ab"), Template("c"), Template("a"), Template("bc")});
    EXPECT_NE(FetchablesResourceManager::SequenceCacheKey({"ab", "c"}),
              FetchablesResourceManager::SequenceCacheKey({"a", "bc"}));
    // An empty key counts too: one key and the same key followed by an empty one are different
    // sequences.
    EXPECT_NE(FetchablesResourceManager::SequenceCacheKey({"abc"}),
              FetchablesResourceManager::SequenceCacheKey({"abc", ""}));
    Task<AssetList<ObjectTemplate>> first =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"ab", "c"}, "Outgame", {});
    // Finishes and stores the first list before the second is asked for, so a clash of cache keys
    // would show up as the wrong addresses below.
    Frame();
    Task<AssetList<ObjectTemplate>> second =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"a", "bc"}, "Outgame", {});
    Frame();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.GetResult().addresses, (std::vector<std::string>{"ab", "c"}));
    EXPECT_EQ(second.GetResult().addresses, (std::vector<std::string>{"a", "bc"}));
    // The same sequence again is a hit.
    Task<AssetList<ObjectTemplate>> again =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"ab", "c"}, "Outgame", {});
    EXPECT_TRUE(again.IsCompleted());
    // The repeated sequence was answered from the cache and took no further handle on "ab".
    EXPECT_EQ(AssetSystem::ReferenceCount("ab"), 1);
}

// Takes one load through three ways of failing: content that cannot be read, keys that are not in
// the catalogue, and a cancelled caller. None may leave a handle behind or a stored entry.
TEST_F(FetchablesResourceManagerTest, ASequenceLoadReleasesItsHandlesOnEveryErrorPath) {
    Publish({Template("ab"), Template("c")});
    ASSERT_NO_FATAL_FAILURE(Delete("c"));
    Task<AssetList<ObjectTemplate>> failing =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"ab", "c"}, "Outgame", {});
    Frame();
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_TRUE(FailedWith<AssetLoadError>(failing));
    // "ab" could be read and only "c" could not, so a count of 0 shows that the good handle was
    // given back along with the failed one.
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);

    Task<AssetList<ObjectTemplate>> nothing =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"x", "y"}, "Outgame", {});
    // Unknown keys are refused during the call itself, so no frame is needed here.
    ASSERT_TRUE(nothing.IsCompleted());
    EXPECT_TRUE(FailedWith<AssetLoadError>(nothing));

    Template("c");
    CancellationTokenSource cancel;
    Task<AssetList<ObjectTemplate>> cancelled =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"ab", "c"}, "Outgame", cancel.Token());
    // Here the cancellation ends the whole load, unlike a single-key load, which goes on running
    // for the next caller to join.
    cancel.Cancel();
    Frame();
    EXPECT_TRUE(FailedWith<OperationCanceledException>(cancelled));
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
    // Nothing was stored: the next load starts again.
    Task<AssetList<ObjectTemplate>> next =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"ab", "c"}, "Outgame", {});
    Frame();
    // Both keys load now that "c" has its content back, so neither earlier failure was remembered.
    EXPECT_EQ(next.GetResult().size(), 2u);
}

TEST_F(FetchablesResourceManagerTest, TwoSequenceLoadsOfTheSameKeysAtOnceKeepOneHandle) {
    Publish({Template("ab"), Template("c")});
    Task<AssetList<ObjectTemplate>> first =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"ab", "c"}, "Outgame", {});
    Task<AssetList<ObjectTemplate>> second =
        manager_->LoadAssetsAsync<ObjectTemplate>(Keys{"ab", "c"}, "Outgame", {});
    // Sequence loads in flight do not join each other as single-key loads do: each takes its own
    // handles, hence 2 on "ab".
    EXPECT_EQ(AssetSystem::ReferenceCount("ab"), 2);
    Frame();
    EXPECT_EQ(first.GetResult().assets, second.GetResult().assets);
    // Once both have finished, one set stays in the cache and the duplicate is released, so the
    // count falls from 2 to 1 while both callers hold the same assets.
    EXPECT_EQ(AssetSystem::ReferenceCount("ab"), 1);
    manager_->Release("Outgame");
    // Releasing the label empties the system, so the duplicate set left no handle outside the
    // cache.
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

// Adds scene loading to the asset fixture, so a test can hold scenes and assets under the same
// label and release them separately.
class FetchablesSceneCacheTest : public FetchablesResourceManagerTest {
  protected:
    // Loads additively, because the tests need several scenes standing side by side to see which
    // of them a release removes.
    Task<SceneInstance> LoadScene(const std::string& address, const std::string& label) {
        return manager_->LoadSceneAsync(address, label, LoadSceneMode::Additive, {});
    }
    // Counts the scenes of this name that are there to stay. A scene whose unload has begun is
    // left out even while it is still listed; each match adds 1 to the count.
    int ScenesNamed(const std::string& name) {
        int count = 0;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            count +=
                SceneManager::GetSceneAt(i)->name() == name && !SceneManager::GetSceneAt(i)->isUnloading();
        return count;
    }
};

TEST_F(FetchablesSceneCacheTest, AReleaseWhileScenesOfTheLabelLoadUnloadsThemAllOnceLoaded) {
    Publish({SceneFile("Scenes/Field.ostrel"), SceneFile("Scenes/Town.ostrel")});
    Task<SceneInstance> field = LoadScene("Scenes/Field.ostrel", "Outgame");
    // Scenes are not shared as assets are: a second load of the same address under the same label
    // gets a handle and a scene of its own.
    Task<SceneInstance> fieldAgain = LoadScene("Scenes/Field.ostrel", "Outgame");
    Task<SceneInstance> town = LoadScene("Scenes/Town.ostrel", "Outgame");
    // Called before any frame, with all three loads in flight. The release has to wait for them,
    // since a scene can be unloaded only after it has loaded.
    Task<void> release = manager_->ReleaseSceneAsync("Outgame");
    EXPECT_TRUE(RunUntilDone(release));
    EXPECT_EQ(FailureOf(release), nullptr);
    // The callers still get their results: a release lets running loads finish and does not cancel
    // them.
    ASSERT_TRUE(field.IsCompleted() && fieldAgain.IsCompleted() && town.IsCompleted());
    EXPECT_NE(field.GetResult().handle, fieldAgain.GetResult().handle);
    EXPECT_EQ(ScenesNamed("Field"), 0);
    EXPECT_EQ(ScenesNamed("Town"), 0);
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

// A release covers the scenes its label held when it was called. Taking in later ones would unload
// a scene that its caller had only just asked for.
TEST_F(FetchablesSceneCacheTest, ASceneLoadedUnderTheLabelDuringItsReleaseStaysForTheNextRelease) {
    Publish({SceneFile("Scenes/Field.ostrel"), SceneFile("Scenes/Town.ostrel")});
    Task<SceneInstance> field = LoadScene("Scenes/Field.ostrel", "Outgame");
    Frame();
    Task<void> release = manager_->ReleaseSceneAsync("Outgame");
    // Starts while the release is under way, so it joins the label too late for that release.
    Task<SceneInstance> town = LoadScene("Scenes/Town.ostrel", "Outgame");
    EXPECT_TRUE(RunUntilDone(release));
    EXPECT_TRUE(town.IsCompleted());
    EXPECT_EQ(ScenesNamed("Field"), 0);
    EXPECT_EQ(ScenesNamed("Town"), 1);
    // Town stayed registered under the label, so an ordinary second release finds and unloads it.
    Task<void> second = manager_->ReleaseSceneAsync("Outgame");
    EXPECT_TRUE(RunUntilDone(second));
    EXPECT_EQ(ScenesNamed("Town"), 0);
}

TEST_F(FetchablesSceneCacheTest, ReleasingTheScenesOfOneLabelLeavesTheOtherLabelsAndTheAssets) {
    Publish({SceneFile("Scenes/Field.ostrel"), SceneFile("Scenes/Town.ostrel"), Template(kPopup)});
    Task<SceneInstance> field = LoadScene("Scenes/Field.ostrel", "Outgame");
    Task<SceneInstance> town = LoadScene("Scenes/Town.ostrel", "Ingame");
    Task<std::shared_ptr<ObjectTemplate>> popup = Load(kPopup, "Outgame");
    // The popup accounts for this; scene loads alone do not make the manager report loading.
    EXPECT_TRUE(manager_->IsLoading());
    Frame();
    Task<void> release = manager_->ReleaseSceneAsync("Outgame");
    EXPECT_TRUE(RunUntilDone(release));
    EXPECT_EQ(ScenesNamed("Field"), 0);
    EXPECT_EQ(ScenesNamed("Town"), 1);
    // ReleaseSceneAsync gives back scenes only, so the asset cached under the same label still
    // answers at once.
    EXPECT_TRUE(Load(kPopup, "Outgame").IsCompleted());
    // Again, and for a label that never loaded a scene: done at once.
    EXPECT_TRUE(manager_->ReleaseSceneAsync("Outgame").IsCompleted());
    EXPECT_TRUE(manager_->ReleaseSceneAsync("Title").IsCompleted());
}

// IsLoading() speaks for asset loads alone, so code that waits on it does not wait for scenes.
TEST_F(FetchablesSceneCacheTest, OnlySceneLoadsRunningIsNotLoading) {
    Publish({SceneFile("Scenes/Field.ostrel")});
    Task<SceneInstance> field = LoadScene("Scenes/Field.ostrel", "Outgame");
    EXPECT_FALSE(manager_->IsLoading());
    Frame();
    EXPECT_TRUE(field.IsCompleted());
}

TEST_F(FetchablesSceneCacheTest, DestroyingTheManagerEndsItsWaitsWhileItIsWholeAndReleasesEveryHandle) {
    Publish({SceneFile("Scenes/Field.ostrel"), Template(kPopup)});
    Task<std::shared_ptr<ObjectTemplate>> starter = Load(kPopup, "Outgame");
    Task<std::shared_ptr<ObjectTemplate>> joiner = Load(kPopup, "Outgame");
    Task<SceneInstance> field = LoadScene("Scenes/Field.ostrel", "Outgame");
    // Destroys the manager with an asset load, a joined wait and a scene load all in flight.
    manager_.reset();
    // Checked before any frame: the destructor itself must end the waits, as a wait resumed later
    // would run against a manager that is gone.
    ASSERT_TRUE(starter.IsCompleted() && joiner.IsCompleted() && field.IsCompleted());
    EXPECT_TRUE(FailedWith<OperationCanceledException>(starter));
    EXPECT_TRUE(FailedWith<OperationCanceledException>(joiner));
    EXPECT_TRUE(FailedWith<OperationCanceledException>(field));
    // Gives the engine a frame to wind up what was still loading; after it no handle may remain.
    Frame();
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

// A release whose unloads partly fail forgets the handles whose scenes went and keeps the failed
// one only, so the next release tries that one alone; the failure reaches the caller once every
// unload has ended. (A root scene refuses its unload.)
TEST_F(FetchablesSceneCacheTest, AReleaseWhoseUnloadsPartlyFailKeepsOnlyTheFailedHandles) {
    Publish({SceneFile("Scenes/Field.ostrel"), SceneFile("Scenes/Town.ostrel")});
    testsupport::LogCapture log({"refused: it is the root scene"});
    // The root is named by scene name and not by address, and is set before the scene loads.
    SceneManager::SetRootScene("Town");
    // Declared before the provider that takes its token, so it is destroyed after it.
    CancellationTokenSource lifetime;
    FetchablesSceneCacheProvider provider(lifetime.Token());
    AssetHandle field = AssetSystem::LoadSceneAsync("Scenes/Field.ostrel", LoadSceneMode::Additive);
    AssetHandle town = AssetSystem::LoadSceneAsync("Scenes/Town.ostrel", LoadSceneMode::Additive);
    // The test starts the scenes itself and hands the handles over, so it can look into the cache
    // afterwards and see which one was kept.
    provider.Add("Scenes/Field.ostrel", field);
    provider.Add("Scenes/Town.ostrel", town);
    ASSERT_TRUE(RunUntilDone(field));
    ASSERT_TRUE(RunUntilDone(town));
    Task<void> release = provider.DisposeAsync();
    ASSERT_TRUE(RunUntilDone(release));
    EXPECT_TRUE(FailedWith<AssetLoadError>(release));
    EXPECT_EQ(ScenesNamed("Field"), 0);
    EXPECT_EQ(ScenesNamed("Town"), 1);
    EXPECT_EQ(provider.Count(), 1) << "only the handle whose scene failed to unload stays";
    // Only receives the look-up result; the checks rest on whether each address is found.
    AssetHandle kept;
    EXPECT_TRUE(provider.TryGet("Scenes/Town.ostrel", kept));
    EXPECT_FALSE(provider.TryGet("Scenes/Field.ostrel", kept));
    SceneManager::SetRootScene("");
}

// ReleaseAllSceneAsync unloads the scenes of every label; ReleaseAllAsync gives back the asset
// handles of every label but the one it keeps and unloads every label's scenes, that one's too.
TEST_F(FetchablesSceneCacheTest, TheReleasesOfEveryLabelUnloadEveryScene) {
    Publish({SceneFile("Scenes/Field.ostrel"), SceneFile("Scenes/Town.ostrel"), Template(kPopup),
             Template("UI/Banner.prefab")});
    Task<SceneInstance> field = LoadScene("Scenes/Field.ostrel", "Outgame");
    Task<SceneInstance> town = LoadScene("Scenes/Town.ostrel", "Ingame");
    ASSERT_TRUE(RunUntilDone(field));
    ASSERT_TRUE(RunUntilDone(town));
    // Takes no label: Field under Outgame and Town under Ingame must both go in one call.
    Task<void> all = manager_->ReleaseAllSceneAsync();
    ASSERT_TRUE(RunUntilDone(all));
    EXPECT_EQ(FailureOf(all), nullptr);
    EXPECT_EQ(ScenesNamed("Field"), 0);
    EXPECT_EQ(ScenesNamed("Town"), 0);

    Task<SceneInstance> fieldAgain = LoadScene("Scenes/Field.ostrel", "Outgame");
    Task<std::shared_ptr<ObjectTemplate>> popup = Load(kPopup, "Outgame");
    // Put under the label that is not kept, so its count of 0 at the end contrasts with the
    // popup's 1.
    Task<std::shared_ptr<ObjectTemplate>> banner = Load("UI/Banner.prefab", "Ingame");
    ASSERT_TRUE(RunUntilDone(fieldAgain));
    ASSERT_TRUE(RunUntilDone(popup));
    ASSERT_TRUE(RunUntilDone(banner));
    Task<void> keepOutgame = manager_->ReleaseAllAsync("Outgame");
    ASSERT_TRUE(RunUntilDone(keepOutgame));
    EXPECT_EQ(FailureOf(keepOutgame), nullptr);
    EXPECT_EQ(ScenesNamed("Field"), 0) << "the kept label's scenes go too";
    EXPECT_EQ(AssetSystem::ReferenceCount(kPopup), 1) << "the kept label's assets stay";
    EXPECT_EQ(AssetSystem::ReferenceCount("UI/Banner.prefab"), 0);
}

}  // namespace
