/*
 * Exercises a loader that turns a set of keys into object templates by joining a prefix, each
 * key's path and a suffix into an address. The fixture writes three enemy prefabs, packs them into
 * a catalogue and drives the returned tasks frame by frame. Each load builds a table that replaces
 * the former one as a whole, so the tests check which keys remain after success, refusal, failure,
 * overlap, cancellation and disposal. Argument errors end the task before the call returns, while
 * a missing template shows up only once the load has run.
 */
#include "ingame/catalogue/IndividualPathResourcesLoader.h"

#include <gtest/gtest.h>

#include "AssetPacker.h"
#include "LogCapture.h"
#include "assets/AssetCrateFixture.h"
#include "assets/FetchablesKeys.h"
#include "assets/KorvoFetchablesGroup.h"
#include "masterdata/definitions/EnemyDefs.h"

using namespace engine;

namespace {

using Enemy = EnemyDefs::Kind;
using EnemyLoader = IndividualPathResourcesLoader<Enemy>;
using Paths = std::unordered_map<Enemy, std::string>;

// Joined in front of a key's path: with the empty suffix, FireTurtle asks for "InGameEnemy/Boar".
constexpr const char* kEnemyPrefix = "InGameEnemy/";

// Rethrows the stored failure to read its text, the only way to look inside an exception_ptr. A
// null pointer gives an empty string, and an exception not derived from std::exception passes
// through to the caller.
std::string MessageOf(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// The real facade over enemy templates packed as the content build packs them (the InGameEnemy
// group addresses them "InGameEnemy/<file name>").
class IndividualPathResourcesLoaderTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the packing would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        // The prefabs have to be written before Pack runs over the content folder, or the
        // catalogue would hold no enemy templates.
        for (const char* name : {"Boar", "Slime", "Bat"})
            ASSERT_NO_FATAL_FAILURE(Write(FetchablesKeys::GetInGameEnemyDirectory() + name + ".prefab",
                                          assettest::TemplateText(name)));
        AssetSystem::AddCatalogue(AssetPacker::Pack(content_.Path(), KorvoFetchablesGroup::All()), provider_);
    }

    // Loads to the end; the task's failure, or nullptr.
    std::exception_ptr LoadNow(EnemyLoader& loader, std::vector<Enemy> keys) {
        // The task is local to this call, so its failure is taken out before it goes out of scope.
        Task<void> load = loader.LoadResourcesAsync(paths_, keys, kEnemyPrefix, "");
        EXPECT_TRUE(RunUntilDone(load));
        return FailureOf(load);
    }

    // Keys and file names differ, so a template named "Boar" under FireTurtle proves that the path
    // was used and not the key's name.
    const Paths paths_{{Enemy::FireBat, "Bat"}, {Enemy::WaterSlime, "Slime"}, {Enemy::FireTurtle, "Boar"}};
};

TEST_F(IndividualPathResourcesLoaderTest, LoadsEachKeyFromThePrefixItsPathAndTheSuffix) {
    EnemyLoader loader;
    // IsLoading is true before any load was asked for: it means that the latest request has not
    // ended well, not that work is running.
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_FALSE(loader.ContainsKey(Enemy::FireTurtle));
    ASSERT_EQ(LoadNow(loader, {Enemy::FireTurtle, Enemy::WaterSlime}), nullptr);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_EQ(loader.GetGameObject(Enemy::FireTurtle)->name(), "Boar");
    EXPECT_EQ(loader.GetGameObject(Enemy::WaterSlime)->name(), "Slime");
    EXPECT_FALSE(loader.ContainsKey(Enemy::FireBat));
    try {
        // ContainsKey answers false for an absent key, but GetGameObject throws and names the key.
        loader.GetGameObject(Enemy::FireBat);
        ADD_FAILURE() << "a key the load did not include has no template";
    } catch (const KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("FireBat"), std::string::npos) << e.what();
    }
}

TEST_F(IndividualPathResourcesLoaderTest, ASecondLoadReplacesTheTableSoOnlyItsKeysRemain) {
    EnemyLoader loader;
    ASSERT_EQ(LoadNow(loader, {Enemy::FireTurtle, Enemy::WaterSlime}), nullptr);
    // WaterSlime is in both requests and FireTurtle only in the first, which tells replacing the
    // table from merging into it.
    ASSERT_EQ(LoadNow(loader, {Enemy::FireBat, Enemy::WaterSlime}), nullptr);
    EXPECT_FALSE(loader.ContainsKey(Enemy::FireTurtle));
    EXPECT_TRUE(loader.ContainsKey(Enemy::WaterSlime));
    EXPECT_EQ(loader.GetGameObject(Enemy::FireBat)->name(), "Bat");
}

// A quest without enemies asks for no kind: the load ends at once with an empty table.
TEST_F(IndividualPathResourcesLoaderTest, AnEmptyRequestEndsWithAnEmptyTable) {
    EnemyLoader loader;
    ASSERT_EQ(LoadNow(loader, {Enemy::FireTurtle}), nullptr);
    ASSERT_EQ(LoadNow(loader, {}), nullptr);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_FALSE(loader.ContainsKey(Enemy::FireTurtle));
}

TEST_F(IndividualPathResourcesLoaderTest, DisposingALoaderThatNeverLoadedRaisesNothing) {
    testsupport::LogCapture log;
    EnemyLoader loader;
    loader.Dispose();
    // Dispose may be called twice; the second call must find nothing left to do.
    loader.Dispose();
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_FALSE(loader.ContainsKey(Enemy::FireTurtle));
    Frame();
}

// The older call ends later: the second load is answered from the handle cached by the first,
// while the older one still waits for its read.
TEST_F(IndividualPathResourcesLoaderTest, AnOlderLoadEndingAfterTheLatestLeavesTheLatestTable) {
    EnemyLoader loader;
    ASSERT_EQ(LoadNow(loader, {Enemy::FireTurtle}), nullptr);
    // Bat has not been loaded yet, so this call has to wait, while Boar below is already held from
    // the first load.
    Task<void> older = loader.LoadResourcesAsync(paths_, {Enemy::FireBat}, kEnemyPrefix, "");
    Task<void> latest = loader.LoadResourcesAsync(paths_, {Enemy::FireTurtle}, kEnemyPrefix, "");
    ASSERT_TRUE(RunUntilDone(latest));
    // Guards the scenario itself: if the older load were done by now, the checks below would pass
    // without testing the late ending.
    ASSERT_FALSE(older.IsCompleted()) << "the fixture needs the older load to end last";
    ASSERT_TRUE(RunUntilDone(older));
    // An outdated load still completes without failure; only its table is dropped.
    EXPECT_EQ(FailureOf(older), nullptr);
    EXPECT_EQ(FailureOf(latest), nullptr);
    EXPECT_TRUE(loader.ContainsKey(Enemy::FireTurtle));
    EXPECT_FALSE(loader.ContainsKey(Enemy::FireBat));
    EXPECT_FALSE(loader.IsLoading());
}

// Neither template is loaded beforehand, so the result has to follow the order of the calls,
// whichever read ends first.
TEST_F(IndividualPathResourcesLoaderTest, TwoLoadsStartedTogetherLeaveTheTableOfTheLatest) {
    EnemyLoader loader;
    Task<void> older = loader.LoadResourcesAsync(paths_, {Enemy::WaterSlime}, kEnemyPrefix, "");
    Task<void> latest = loader.LoadResourcesAsync(paths_, {Enemy::FireBat}, kEnemyPrefix, "");
    ASSERT_TRUE(RunUntilDone(older) && RunUntilDone(latest));
    EXPECT_FALSE(loader.ContainsKey(Enemy::WaterSlime));
    EXPECT_TRUE(loader.ContainsKey(Enemy::FireBat));
}

TEST_F(IndividualPathResourcesLoaderTest, AKeyTwiceOrWithoutAPathIsRefusedNamingItBeforeAnyRequest) {
    // The text in what is both the expected part of the message and the label of a failing case.
    struct Case {
        const char* what;
        std::vector<Enemy> keys;
    };
    for (const Case& c :
         {Case{"FireBat is requested twice", {Enemy::FireTurtle, Enemy::FireBat, Enemy::FireBat}},
          Case{"WoodBat has no path", {Enemy::FireTurtle, Enemy::WoodBat}}}) {
        EnemyLoader loader;
        ASSERT_EQ(LoadNow(loader, {Enemy::WaterSlime}), nullptr);
        // Taken after the first load, so a rise in the count would show that the refused call had
        // requested FireTurtle, the valid key in front of each bad one.
        const std::size_t loaded = AssetSystem::LoadedCount();
        Task<void> load = loader.LoadResourcesAsync(paths_, c.keys, kEnemyPrefix, "");
        // No frame has run since the call, so the refusal must come from the call itself.
        ASSERT_TRUE(load.IsCompleted()) << c.what;
        EXPECT_TRUE(FailedWith<ArgumentException>(load)) << c.what;
        EXPECT_NE(MessageOf(FailureOf(load)).find(c.what), std::string::npos) << MessageOf(FailureOf(load));
        // Gives a request that was wrongly queued the chance to show up in the count.
        Frame();
        EXPECT_EQ(AssetSystem::LoadedCount(), loaded) << c.what;
        // A refused call leaves the loader's state alone, unlike a load that starts and then
        // fails, after which IsLoading is true.
        EXPECT_FALSE(loader.IsLoading()) << c.what;
        EXPECT_TRUE(loader.ContainsKey(Enemy::WaterSlime)) << c.what;
    }
}

TEST_F(IndividualPathResourcesLoaderTest, AMissingTemplateFailsTheLoadAndKeepsThePreviousTable) {
    EnemyLoader loader;
    ASSERT_EQ(LoadNow(loader, {Enemy::WaterSlime}), nullptr);
    const Paths paths{{Enemy::FireBat, "Nobody"}};
    Task<void> load = loader.LoadResourcesAsync(paths, {Enemy::FireBat}, kEnemyPrefix, "");
    ASSERT_TRUE(RunUntilDone(load));
    EXPECT_NE(FailureOf(load), nullptr);
    // The failed load had begun, so the loader counts as loading again although the earlier table
    // can still be read.
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_TRUE(loader.ContainsKey(Enemy::WaterSlime));
}

TEST_F(IndividualPathResourcesLoaderTest, DisposeCancelsEveryRunningLoadAndAFurtherLoadIsRefused) {
    EnemyLoader loader;
    Task<void> older = loader.LoadResourcesAsync(paths_, {Enemy::WaterSlime}, kEnemyPrefix, "");
    Task<void> latest = loader.LoadResourcesAsync(paths_, {Enemy::FireBat}, kEnemyPrefix, "");
    // Both tasks are pending here, and a single Dispose has to cancel the outdated one as well as
    // the latest.
    loader.Dispose();
    ASSERT_TRUE(RunUntilDone(older) && RunUntilDone(latest));
    EXPECT_TRUE(FailedWith<OperationCanceledException>(older));
    EXPECT_TRUE(FailedWith<OperationCanceledException>(latest));
    EXPECT_FALSE(loader.ContainsKey(Enemy::FireBat));
    // After Dispose a new call fails at once with InvalidOperationException, which sets it apart
    // from the cancelled loads above.
    Task<void> after = loader.LoadResourcesAsync(paths_, {Enemy::FireBat}, kEnemyPrefix, "");
    ASSERT_TRUE(after.IsCompleted());
    EXPECT_TRUE(FailedWith<InvalidOperationException>(after));
}

TEST_F(IndividualPathResourcesLoaderTest, ALoaderDestroyedWhileItLoadsEndsItsLoadAsCancelled) {
    // Held by pointer so that the loader can be destroyed while its task lives on and is still
    // polled.
    auto loader = std::make_unique<EnemyLoader>();
    Task<void> load = loader->LoadResourcesAsync(paths_, {Enemy::WaterSlime}, kEnemyPrefix, "");
    loader.reset();
    ASSERT_TRUE(RunUntilDone(load));
    EXPECT_TRUE(FailedWith<OperationCanceledException>(load));
}

TEST_F(IndividualPathResourcesLoaderTest, TheCallersTokenCancelsItsLoad) {
    EnemyLoader loader;
    CancellationTokenSource caller;
    Task<void> load =
        loader.LoadResourcesAsync(paths_, {Enemy::WaterSlime}, kEnemyPrefix, "", caller.Token());
    caller.Cancel();
    ASSERT_TRUE(RunUntilDone(load));
    EXPECT_TRUE(FailedWith<OperationCanceledException>(load));
    // Cancelling leaves neither a table nor a finished state.
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_FALSE(loader.ContainsKey(Enemy::WaterSlime));
}

using IntegerKeyedLoaderTest = assettest::AssetCrateTest;

// The integer-keyed form on the shipped content: the sample map by its number.
TEST_F(IntegerKeyedLoaderTest, LoadsTheSampleMapOfTheBuiltInCatalogueByItsNumber) {
    // This fixture is the plain base without packed enemies, so the test adds the catalogue and
    // the manager itself.
    AssetSystem::AddBuiltInCatalogue();
    GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    IndividualPathResourcesLoader<> loader;
    const std::unordered_map<int, std::string> paths{{1, "Map00001"}, {2, "Map00002"}};
    // Map 2 has a path but is not requested: the path table may hold more than a load needs.
    Task<void> load = loader.LoadResourcesAsync(paths, {1}, "InGameMap/", "");
    ASSERT_TRUE(RunUntilDone(load));
    ASSERT_EQ(FailureOf(load), nullptr);
    EXPECT_TRUE(loader.ContainsKey(1));
    EXPECT_FALSE(loader.ContainsKey(2));
    EXPECT_EQ(loader.GetGameObject(1)->name(), "Map00001");
    // The opposite case, a key without a path, is refused at once and named by its number.
    Task<void> refused = loader.LoadResourcesAsync(paths, {3}, "InGameMap/", "");
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_TRUE(FailedWith<ArgumentException>(refused));
    EXPECT_NE(MessageOf(FailureOf(refused)).find("3 has no path"), std::string::npos);
}

}  // namespace
