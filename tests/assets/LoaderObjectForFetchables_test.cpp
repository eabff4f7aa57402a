// The bulk template loaders and their four load slots: five loaders started in one frame, the
// union of their keys, the phases, and what their destruction gives back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "AssetCrateFixture.h"
#include "LogCapture.h"
#include "assets/FetchablesLoadManager.h"
#include "assets/LoaderObjectForFetchables.h"
#include "engine/loop/Time.h"
#include "engine/templates/ObjectTemplate.h"

namespace {

using engine::AssetType;

// Reads a file after a number of frames, as a slow line would.
class SlowProvider final : public engine::AssetProvider {
  public:
    explicit SlowProvider(const std::string& folder)
        : folder_(std::make_shared<engine::LocalFolderAssetProvider>(folder)) {}
    engine::Task<std::string> ReadAsync(std::shared_ptr<const engine::ResourceLocation> location) override {
        co_await engine::DelayFrame(3, engine::PlayerLoopTiming::Update);
        co_return co_await folder_->ReadAsync(std::move(location));
    }

  private:
    std::shared_ptr<engine::LocalFolderAssetProvider> folder_;
};

class LoaderObjectForFetchablesTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        std::vector<engine::AssetEntry> entries;
        for (int i = 0; i < 5; ++i)
            entries.push_back(Part("Parts/Part" + std::to_string(i) + ".prefab", {"Loaders"}));
        entries.push_back(Part("Parts/Shared.prefab", {"Loaders"}));
        engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(std::move(entries)),
                                          std::make_shared<SlowProvider>(content_.Path()));
        slots_ = engine::GameObject::Create("FetchablesLoadManager")->AddComponent<FetchablesLoadManager>();
    }
    engine::AssetEntry Part(const std::string& address, std::vector<std::string> labels) {
        return Entry(address, AssetType::ObjectTemplate, assettest::TemplateText(engine::AssetName(address)),
                     std::move(labels));
    }
    // A loader of the keys, started with the frame.
    LoaderObjectForFetchables* Loader(std::vector<std::string> keys) {
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<LoaderObjectForFetchables>();
        loader->SetupKeys(std::move(keys));
        return loader;
    }

    FetchablesLoadManager* slots_ = nullptr;
};

// Four of five loaders started together load at once; the fifth begins when the first of them
// has given its slot back, and every one ends loaded with its own templates.
TEST_F(LoaderObjectForFetchablesTest, FourLoadAtOnceAndTheFifthBeginsAfterTheFirstHasFinished) {
    std::array<LoaderObjectForFetchables*, 5> loaders{};
    for (int i = 0; i < 5; ++i)
        loaders[i] = Loader({"Parts/Part" + std::to_string(i) + ".prefab", "Parts/Shared.prefab"});
    Frame();
    std::array<long, 5> began{};
    std::array<long, 5> loaded{};
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < 5; ++i) {
            if (!began[i] && loaders[i]->CurrentPhase() != LoaderObjectForFetchables::Phase::None)
                began[i] = engine::Time::frameCount();
            if (!loaded[i] && loaders[i]->IsLoaded()) loaded[i] = engine::Time::frameCount();
        }
        Frame();
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(began[i], began[0]) << i;
        ASSERT_GT(loaded[i], 0) << i;
    }
    EXPECT_EQ(slots_->GetSemaphoreSlim().CurrentCount(), 4) << "every slot is back";
    ASSERT_GT(loaded[4], 0);
    EXPECT_GT(began[4], began[0]);
    EXPECT_GE(began[4], *std::min_element(loaded.begin(), loaded.begin() + 4));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(loaders[i]->GetGameObject("Parts/Part" + std::to_string(i) + ".prefab")->name(),
                  "Part" + std::to_string(i));
        EXPECT_NE(loaders[i]->GetGameObject("Parts/Shared.prefab"), nullptr);
    }
}

// Keys naming one template twice (its address and its label) load it once; IsLoaded is false for
// the whole load; a template the loader does not hold is refused, as is a look-up before the load.
TEST_F(LoaderObjectForFetchablesTest, KeysOfOneTemplateLoadItOnceAndIsLoadedWaitsForTheDictionary) {
    LoaderObjectForFetchables* loader = Loader({"Parts/Part0.prefab", "Loaders", "Parts/Part0.prefab"});
    EXPECT_THROW(loader->GetGameObject("Parts/Part0.prefab"), std::logic_error);
    Frame();
    EXPECT_EQ(loader->CurrentPhase(), LoaderObjectForFetchables::Phase::Loading);
    int loadingFrames = 0;
    while (!loader->IsLoaded() && loadingFrames < 20) {
        EXPECT_EQ(loader->CurrentPhase(), LoaderObjectForFetchables::Phase::Loading);
        Frame();
        ++loadingFrames;
    }
    ASSERT_TRUE(loader->IsLoaded());
    EXPECT_GE(loadingFrames, 3) << "the reads take their frames";
    EXPECT_EQ(engine::AssetSystem::ReferenceCount("Parts/Part0.prefab"), 1) << "loaded once";
    EXPECT_EQ(engine::AssetSystem::ReferenceCount("Parts/Part4.prefab"), 1) << "the label's templates too";
    EXPECT_THROW(loader->GetGameObject("Parts/Nothing.prefab"), std::out_of_range);

    engine::Object::Destroy(loader->gameObject());
    Frame();
    EXPECT_EQ(engine::AssetSystem::ReferenceCount("Parts/Part0.prefab"), 0) << "released with the loader";
}

// A loader destroyed before it began gives nothing back and takes no slot; a load that fails gives
// its slot back and stays Loading.
TEST_F(LoaderObjectForFetchablesTest,
       ALoaderDestroyedBeforeItBeganReleasesNothingAndAFailedLoadGivesItsSlotBack) {
    LoaderObjectForFetchables* never = Loader({"Parts/Part1.prefab"});
    engine::Object::Destroy(never->gameObject());
    Frame();
    EXPECT_EQ(engine::AssetSystem::ReferenceCount("Parts/Part1.prefab"), 0);
    EXPECT_EQ(slots_->GetSemaphoreSlim().CurrentCount(), 4);

    testsupport::LogCapture log({"Parts/Missing.prefab"});
    LoaderObjectForFetchables* failing = Loader({"Parts/Missing.prefab"});
    Frames(10);
    EXPECT_EQ(failing->CurrentPhase(), LoaderObjectForFetchables::Phase::Loading);
    EXPECT_FALSE(failing->IsLoaded());
    EXPECT_EQ(slots_->GetSemaphoreSlim().CurrentCount(), 4);
    EXPECT_EQ(log.OfType(engine::LogType::Exception).size(), 1u);
}

}  // namespace
