#include "assets/AssetCrateManager.h"

#include <gtest/gtest.h>

#include "AssetPacker.h"
#include "assets/AssetCrateFixture.h"
#include "assets/KorvoFetchablesGroup.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/object/DestroyQueue.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/templates/ObjectTemplate.h"

using namespace engine;

namespace {

using Atlas = FetchablesKeys::AtlasType;
using Label = AssetCrateReleaseLabel;

constexpr const char* kAtlasTable = R"({"texture": "%s.png", "sprites": [
    {"name": "Emblem", "rect": [0, 0, 16, 16]}, {"name": "Badge", "rect": [16, 0, 16, 8]}]})";

class AssetCrateManagerTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        object_ = GameObject::Create("AssetCrateManager");
        manager_ = object_->AddComponent<AssetCrateManager>();
    }

    // Writes an atlas of the type (its table and its texture) where the content build keeps it.
    void WriteAtlas(Atlas type) {
        const std::string address = FetchablesKeys::GetSpriteAtlasAddress(type);
        const std::string name = AssetName(address);
        std::string table = kAtlasTable;
        table.replace(table.find("%s"), 2, name);
        Write(address, table);
        Write(std::string(FetchablesKeys::ATLAS_ASSET_DIR) + name + ".png", Png(32, 16));
    }
    void WriteTemplate(const std::string& address) {
        Write(address, assettest::TemplateText(AssetName(address)));
    }
    // The content folder packed as the content build does, with a group for scenes.
    void PackContent() {
        std::vector<KorvoFetchablesGroup> groups = KorvoFetchablesGroup::All();
        groups.emplace_back("Scenes", std::vector<std::string>{std::string(FetchablesKeys::SCENE_PATH)},
                            std::vector<std::string>{}, false, false, false);
        AssetSystem::AddCatalogue(AssetPacker::Pack(content_.Path(), groups), provider_);
    }
    template <class T>
    std::shared_ptr<T> LoadNow(const std::string& address, Label label) {
        Task<std::shared_ptr<T>> load = manager_->LoadAssetAsync<T>(address, label);
        EXPECT_TRUE(RunUntilDone(load));
        return load.IsCompleted() ? load.GetResult() : nullptr;
    }

    GameObject* object_ = nullptr;
    AssetCrateManager* manager_ = nullptr;
};

TEST_F(AssetCrateManagerTest, IsTheInstanceOfTheScenes) {
    EXPECT_EQ(AssetCrateManager::Instance(), manager_);
}

TEST_F(AssetCrateManagerTest, AnAtlasLoadedUnderALabelIsFoundThereWithItsSpritesKeptUntilTheLabelIsReleased) {
    WriteAtlas(Atlas::OutGameCommon);
    PackContent();
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), nullptr);
    LoadNow<SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);

    std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> atlas =
        manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Ingame), nullptr);
    EXPECT_TRUE(atlas->IsLoaded());
    std::weak_ptr<const Sprite> emblem = atlas->GetSprite("Emblem");
    ASSERT_FALSE(emblem.expired());
    EXPECT_EQ(atlas->GetSprite("Emblem"), emblem.lock());
    EXPECT_EQ(atlas->GetSprite("Moon"), nullptr);
    // A load that hits the cache registers the same provider again.
    LoadNow<SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), atlas);

    manager_->ReleaseAssetCrate(Label::Outgame);
    EXPECT_TRUE(emblem.expired());
    EXPECT_FALSE(atlas->IsLoaded());
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), nullptr);
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);

    // A new load starts a new handle and a new provider.
    LoadNow<SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);
    EXPECT_EQ(provider_->readCount(), 4);
    auto renewed = manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame);
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed, atlas);
}

TEST_F(AssetCrateManagerTest, TheSameAtlasUnderTwoLabelsHasTwoProvidersThatOwnTheirSprites) {
    WriteAtlas(Atlas::OutGameHome);
    PackContent();
    const std::string address = FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameHome);
    LoadNow<SpriteAtlas>(address, Label::Outgame);
    LoadNow<SpriteAtlas>(address, Label::Title);
    auto outgame = manager_->GetSpriteAtlasByType(Atlas::OutGameHome, Label::Outgame);
    auto title = manager_->GetSpriteAtlasByType(Atlas::OutGameHome, Label::Title);
    ASSERT_TRUE(outgame && title);
    std::weak_ptr<const Sprite> outgameBadge = outgame->GetSprite("Badge");
    std::shared_ptr<const Sprite> titleBadge = title->GetSprite("Badge");
    EXPECT_NE(outgameBadge.lock(), titleBadge);

    manager_->ReleaseAssetCrate(Label::Outgame);
    EXPECT_TRUE(outgameBadge.expired());
    EXPECT_TRUE(title->IsLoaded());
    EXPECT_EQ(title->GetSprite("Badge"), titleBadge);
}

TEST_F(AssetCrateManagerTest, AMultiAddressLoadMatchesItsResultsByAddressAlsoWhenTwoShareAFileName) {
    const std::string first = FetchablesKeys::GetOutGamePrefabAddress("Shop/Popup");
    const std::string second = FetchablesKeys::GetOutGamePrefabAddress("Gacha/Popup");
    WriteTemplate(first);
    WriteTemplate(second);
    PackContent();
    Task<std::map<std::string, std::shared_ptr<ObjectTemplate>>> load =
        manager_->LoadAssetsAsync<ObjectTemplate>(std::vector<std::string>{first, second}, Label::Outgame);
    ASSERT_TRUE(RunUntilDone(load));
    const auto byAddress = load.GetResult();
    ASSERT_EQ(byAddress.size(), 2u);
    ASSERT_TRUE(byAddress.count(first) && byAddress.count(second));
    EXPECT_NE(byAddress.at(first), byAddress.at(second));
}

TEST_F(AssetCrateManagerTest, AListByLabelHoldsEveryAssetOfTheTypeUnderIt) {
    WriteTemplate(FetchablesKeys::GetOutGamePrefabAddress("A"));
    WriteTemplate(FetchablesKeys::GetOutGamePrefabAddress("B"));
    WriteAtlas(Atlas::OutGameCommon);
    PackContent();
    Task<std::vector<std::shared_ptr<ObjectTemplate>>> load =
        manager_->LoadAssetsAsync<ObjectTemplate>(std::string("OutGameResources"), Label::Outgame);
    ASSERT_TRUE(RunUntilDone(load));
    const std::vector<std::shared_ptr<ObjectTemplate>> templates = load.GetResult();
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->name(), "A");
}

TEST_F(AssetCrateManagerTest, ReleasingOneLabelLeavesTheOtherLabelsAndEveryScene) {
    const std::string popup = FetchablesKeys::GetOutGamePrefabAddress("Popup");
    WriteTemplate(popup);
    Write(FetchablesKeys::GetSceneName("Field"), assettest::SceneText("FieldRoot"));
    PackContent();
    Task<SceneInstance> scene = manager_->LoadSceneAsync("Field", Label::Ingame);
    LoadNow<ObjectTemplate>(popup, Label::Outgame);
    LoadNow<ObjectTemplate>(popup, Label::Ingame);
    ASSERT_TRUE(scene.IsCompleted());
    manager_->ReleaseAssetCrate(Label::Ingame);
    EXPECT_EQ(AssetSystem::ReferenceCount(popup), 1);
    EXPECT_TRUE(manager_->LoadAssetAsync<ObjectTemplate>(popup, Label::Outgame).IsCompleted());
    EXPECT_NE(scene.GetResult().scene(), nullptr);
}

TEST_F(AssetCrateManagerTest, EveryLoadOfASceneLoadsItAgainAndTheLabelsReleaseUnloadsEachOne) {
    Write(FetchablesKeys::GetSceneName("Field"), assettest::SceneText("FieldRoot"));
    PackContent();
    Task<SceneInstance> first = manager_->LoadSceneAsync("Field", Label::Ingame);
    Task<SceneInstance> second = manager_->LoadSceneAsync("Field", Label::Ingame);
    EXPECT_FALSE(manager_->IsLoading());
    ASSERT_TRUE(RunUntilDone(first) && RunUntilDone(second));
    const SceneInstance a = first.GetResult();
    const SceneInstance b = second.GetResult();
    ASSERT_TRUE(a.scene() && b.scene());
    EXPECT_NE(a.scene(), b.scene());
    EXPECT_EQ(a.scene()->name(), "Field");
    Task<void> release = manager_->ReleaseSceneAsync(Label::Ingame);
    ASSERT_TRUE(RunUntilDone(release));
    EXPECT_EQ(a.scene(), nullptr);
    EXPECT_EQ(b.scene(), nullptr);
}

TEST_F(AssetCrateManagerTest, AFailedLoadReachesTheCallerAsItIs) {
    PackContent();
    Task<std::shared_ptr<ObjectTemplate>> load = manager_->LoadAssetAsync<ObjectTemplate>(
        FetchablesKeys::GetOutGamePrefabAddress("None"), Label::Outgame);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(FailedWith<AssetLoadError>(load));
}

TEST_F(AssetCrateManagerTest, DestroyingTheManagerEndsTheWaitsOfItsCallers) {
    WriteAtlas(Atlas::OutGameCommon);
    PackContent();
    Task<std::shared_ptr<SpriteAtlas>> load = manager_->LoadAssetAsync<SpriteAtlas>(
        FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);
    Object::Destroy(object_);
    DestroyQueue::Flush();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(FailedWith<OperationCanceledException>(load));
    Frame();
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

using AssetCrateBuiltInContentTest = assettest::AssetCrateTest;

TEST_F(AssetCrateBuiltInContentTest, TheWelcomeScreenAndItsAtlasLoadFromTheBuiltInCatalogue) {
    AssetSystem::AddBuiltInCatalogue();
    auto* manager = GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    Task<std::shared_ptr<ObjectTemplate>> screen = manager->LoadAssetAsync<ObjectTemplate>(
        FetchablesKeys::GetOutGamePrefabAddress("DemoScreen"), Label::GameMain);
    Task<std::shared_ptr<SpriteAtlas>> atlas = manager->LoadAssetAsync<SpriteAtlas>(
        FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::GameMain);
    Frame();
    ASSERT_TRUE(screen.IsCompleted() && atlas.IsCompleted());
    EXPECT_EQ(FailureOf(atlas), nullptr);
    EXPECT_EQ(screen.GetResult()->name(), "DemoScreen");
    auto provider = manager->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::GameMain);
    ASSERT_NE(provider, nullptr);
    const auto emblem = provider->GetSprite("Emblem");
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->pixelSize(), Vector2(128, 128));
}

}  // namespace
