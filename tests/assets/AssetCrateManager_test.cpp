/*
 * Runs AssetCrateManager on a small content folder and checks what a release label keeps, what its
 * release drops and how sprites reach images and renderers. A test that needs content writes it
 * first, then calls PackContent, which turns the folder into a catalogue served through provider_;
 * loads then start as tasks that move on when frames are run. Because provider_ counts its reads,
 * a test can tell a cache hit from a real load. Many checks depend on who holds a reference, so
 * the choice between a weak and a shared pointer in a test is part of what it proves.
 */
#include "assets/AssetCrateManager.h"

#include <gtest/gtest.h>

#include "AssetPacker.h"
#include "assets/AssetCrateFixture.h"
#include "assets/KorvoFetchablesGroup.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/object/DestroyQueue.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

using Atlas = FetchablesKeys::AtlasType;
using Label = AssetCrateReleaseLabel;

// The %s is filled in by WriteAtlas with a string replace, not by a printf call. Rectangles are x,
// y, width, height: Emblem takes x 0 to 15 and Badge x 16 to 31 at half the height, so the two
// sprites can be told apart by their pixel size.
constexpr const char* kAtlasTable = R"({"texture": "%s.png", "sprites": [
    {"name": "Emblem", "rect": [0, 0, 16, 16]}, {"name": "Badge", "rect": [16, 0, 16, 8]}]})";

// Gives each test a manager that has been created but not initialised, on top of the content
// folder and counting provider of the base fixture. Loads work in this state; the subscription to
// the engine's atlas requests does not exist yet.
class AssetCrateManagerTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        // The base goes first, so that the engine objects below are created in the environment it
        // prepares.
        AssetCrateTest::SetUp();
        object_ = GameObject::Create("AssetCrateManager");
        manager_ = object_->AddComponent<AssetCrateManager>();
    }

    // Writes an atlas of the type (its table and its texture) where the content build keeps it.
    void WriteAtlas(Atlas type) {
        // The table and the texture must share one name: the table refers to its texture by file
        // name, and the texture is written under that name in the atlas folder.
        const std::string address = FetchablesKeys::GetSpriteAtlasAddress(type);
        const std::string name = AssetName(address);
        std::string table = kAtlasTable;
        // Replaces the two characters of the placeholder once. If the table text lost its %s, find
        // would return npos and replace would throw std::out_of_range.
        table.replace(table.find("%s"), 2, name);
        // A fatal assertion inside a helper ends only that helper. The wrapper passes the stop on
        // to the caller, so a test does not go on with half-written content.
        ASSERT_NO_FATAL_FAILURE(Write(address, table));
        // 32 by 16 pixels is the smallest texture that holds both rectangles of the table: 16 + 16
        // wide, and as high as Emblem.
        ASSERT_NO_FATAL_FAILURE(
            Write(std::string(FetchablesKeys::ATLAS_ASSET_DIR) + name + ".png", Png(32, 16)));
    }
    void WriteTemplate(const std::string& address) {
        ASSERT_NO_FATAL_FAILURE(Write(address, assettest::TemplateText(AssetName(address))));
    }
    // The content folder packed as the content build does, with a group for scenes.
    void PackContent() {
        // This is a local copy of the group list, so the group added for scenes lasts for this
        // call and does not leak into other tests.
        std::vector<KorvoFetchablesGroup> groups = KorvoFetchablesGroup::All();
        groups.emplace_back("Scenes", std::vector<std::string>{std::string(FetchablesKeys::SCENE_PATH)},
                            std::vector<std::string>{}, false, false, false);
        // Packs the folder as it is now, which is why tests write their files before they call
        // this.
        AssetSystem::AddCatalogue(AssetPacker::Pack(content_.Path(), groups), provider_);
    }
    // Loads one asset and runs frames until it is there. A load that never ends is reported and
    // gives null, because the result of a pending task must not be read; a load that failed throws
    // from GetResult and so fails the test.
    template <class T>
    std::shared_ptr<T> LoadNow(const std::string& address, Label label) {
        Task<std::shared_ptr<T>> load = manager_->LoadAssetAsync<T>(address, label);
        EXPECT_TRUE(RunUntilDone(load));
        return load.IsCompleted() ? load.GetResult() : nullptr;
    }

    // Plain pointers that own nothing: the object lives in the engine and goes away through
    // Object::Destroy and the destroy queue.
    GameObject* object_ = nullptr;
    AssetCrateManager* manager_ = nullptr;
};

// Adding the component is enough to become the instance; no initialisation has run at this point.
TEST_F(AssetCrateManagerTest, IsTheInstanceOfTheScenes) {
    EXPECT_EQ(AssetCrateManager::Instance(), manager_);
}

TEST_F(AssetCrateManagerTest, AnAtlasLoadedUnderALabelIsFoundThereWithItsSpritesKeptUntilTheLabelIsReleased) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameCommon));
    PackContent();
    // Asking for an atlas by type starts no load: until something has loaded it under the label
    // the answer is null.
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), nullptr);
    LoadNow<SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);

    // Holding the provider past the release has two uses: its IsLoaded can be asked afterwards,
    // and its address cannot be reused, which makes the comparison with the renewed provider below
    // meaningful.
    std::shared_ptr<IReadOnlySpriteAtlasCacheProvider> atlas =
        manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame);
    ASSERT_NE(atlas, nullptr);
    // Entries are kept by type and label together, so a load under one label is not visible under
    // another.
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Ingame), nullptr);
    EXPECT_TRUE(atlas->IsLoaded());
    // Kept weak so that the test does not hold the sprite alive itself. If it expires at the
    // release, the provider's reference was the last one.
    std::weak_ptr<const Sprite> emblem = atlas->GetSprite("Emblem");
    ASSERT_FALSE(emblem.expired());
    // A second request for the same name returns the same sprite object, not a new cut from the
    // texture.
    EXPECT_EQ(atlas->GetSprite("Emblem"), emblem.lock());
    EXPECT_EQ(atlas->GetSprite("Moon"), nullptr);
    // A load that hits the cache registers the same provider again.
    LoadNow<SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), atlas);

    // Two loads were made under this label, yet one release must drop everything they hold: the
    // sprites, the atlas and the provider's entry.
    manager_->ReleaseAssetCrate(Label::Outgame);
    EXPECT_TRUE(emblem.expired());
    EXPECT_FALSE(atlas->IsLoaded());
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), nullptr);
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);

    // A new load starts a new handle and a new provider.
    LoadNow<SpriteAtlas>(FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);
    // Each real load reads the table and the texture. The first load made 2 reads, the cache hit
    // none and the load after the release 2 more, which gives 4.
    EXPECT_EQ(provider_->readCount(), 4);
    auto renewed = manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame);
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed, atlas);
}

// Checks that each label owns its sprites, so releasing one label cannot take sprites away from
// users of the other.
TEST_F(AssetCrateManagerTest, TheSameAtlasUnderTwoLabelsHasTwoProvidersThatOwnTheirSprites) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameHome));
    PackContent();
    const std::string address = FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameHome);
    LoadNow<SpriteAtlas>(address, Label::Outgame);
    LoadNow<SpriteAtlas>(address, Label::Title);
    auto outgame = manager_->GetSpriteAtlasByType(Atlas::OutGameHome, Label::Outgame);
    auto title = manager_->GetSpriteAtlasByType(Atlas::OutGameHome, Label::Title);
    ASSERT_TRUE(outgame && title);
    // The Outgame sprite is held weakly to see it die, the Title sprite strongly to compare it
    // with what the provider returns after the release.
    std::weak_ptr<const Sprite> outgameBadge = outgame->GetSprite("Badge");
    std::shared_ptr<const Sprite> titleBadge = title->GetSprite("Badge");
    // Same atlas and same sprite name, but two objects: sprites are not shared between providers.
    EXPECT_NE(outgameBadge.lock(), titleBadge);

    manager_->ReleaseAssetCrate(Label::Outgame);
    EXPECT_TRUE(outgameBadge.expired());
    EXPECT_TRUE(title->IsLoaded());
    EXPECT_EQ(title->GetSprite("Badge"), titleBadge);
}

TEST_F(AssetCrateManagerTest, AMultiAddressLoadMatchesItsResultsByAddressAlsoWhenTwoShareAFileName) {
    // Both addresses end in Popup. Results keyed by file name would collapse into one entry; keyed
    // by full address they stay two.
    const std::string first = FetchablesKeys::GetOutGamePrefabAddress("Shop/Popup");
    const std::string second = FetchablesKeys::GetOutGamePrefabAddress("Gacha/Popup");
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(first));
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(second));
    PackContent();
    Task<std::map<std::string, std::shared_ptr<ObjectTemplate>>> load =
        manager_->LoadAssetsAsync<ObjectTemplate>(std::vector<std::string>{first, second}, Label::Outgame);
    ASSERT_TRUE(RunUntilDone(load));
    const auto byAddress = load.GetResult();
    ASSERT_EQ(byAddress.size(), 2u);
    ASSERT_TRUE(byAddress.count(first) && byAddress.count(second));
    // Also rules out that one template was handed out for both addresses.
    EXPECT_NE(byAddress.at(first), byAddress.at(second));
}

TEST_F(AssetCrateManagerTest, AListByLabelHoldsEveryAssetOfTheTypeUnderIt) {
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(FetchablesKeys::GetOutGamePrefabAddress("A")));
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(FetchablesKeys::GetOutGamePrefabAddress("B")));
    // An atlas is packed next to the two templates, so the count of 2 below also shows that the
    // typed list holds templates alone.
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameCommon));
    PackContent();
    // A single string selects the overload that takes a label, while a vector of strings is taken
    // as a list of addresses.
    Task<std::vector<std::shared_ptr<ObjectTemplate>>> load =
        manager_->LoadAssetsAsync<ObjectTemplate>(std::string("OutGameResources"), Label::Outgame);
    ASSERT_TRUE(RunUntilDone(load));
    const std::vector<std::shared_ptr<ObjectTemplate>> templates = load.GetResult();
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->name(), "A");
}

TEST_F(AssetCrateManagerTest, ReleasingOneLabelLeavesTheOtherLabelsAndEveryScene) {
    const std::string popup = FetchablesKeys::GetOutGamePrefabAddress("Popup");
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(popup));
    ASSERT_NO_FATAL_FAILURE(Write(FetchablesKeys::GetSceneName("Field"), assettest::SceneText("FieldRoot")));
    PackContent();
    // The scene load is not waited for here; the frames that the two LoadNow calls run bring it to
    // its end, and the assertion after them confirms it.
    Task<SceneInstance> scene = manager_->LoadSceneAsync("Field", Label::Ingame);
    LoadNow<ObjectTemplate>(popup, Label::Outgame);
    LoadNow<ObjectTemplate>(popup, Label::Ingame);
    ASSERT_TRUE(scene.IsCompleted());
    manager_->ReleaseAssetCrate(Label::Ingame);
    // The popup was loaded under two labels and so had two references. Releasing Ingame gives back
    // one, and the Outgame one remains.
    EXPECT_EQ(AssetSystem::ReferenceCount(popup), 1);
    // Complete without running a frame, because the asset is still held under Outgame.
    EXPECT_TRUE(manager_->LoadAssetAsync<ObjectTemplate>(popup, Label::Outgame).IsCompleted());
    // The scene was loaded under the released label and still stands: ReleaseAssetCrate does not
    // touch scenes, which have their own ReleaseSceneAsync.
    EXPECT_NE(scene.GetResult().scene(), nullptr);
}

TEST_F(AssetCrateManagerTest, EveryLoadOfASceneLoadsItAgainAndTheLabelsReleaseUnloadsEachOne) {
    ASSERT_NO_FATAL_FAILURE(Write(FetchablesKeys::GetSceneName("Field"), assettest::SceneText("FieldRoot")));
    PackContent();
    // Both loads start before either has ended, so the second could have joined the first. The
    // different scenes below show that it does not.
    Task<SceneInstance> first = manager_->LoadSceneAsync("Field", Label::Ingame);
    Task<SceneInstance> second = manager_->LoadSceneAsync("Field", Label::Ingame);
    // Scene loads do not count for IsLoading, even while two of them are under way.
    EXPECT_FALSE(manager_->IsLoading());
    ASSERT_TRUE(RunUntilDone(first) && RunUntilDone(second));
    const SceneInstance a = first.GetResult();
    const SceneInstance b = second.GetResult();
    ASSERT_TRUE(a.scene() && b.scene());
    EXPECT_NE(a.scene(), b.scene());
    EXPECT_EQ(a.scene()->name(), "Field");
    Task<void> release = manager_->ReleaseSceneAsync(Label::Ingame);
    ASSERT_TRUE(RunUntilDone(release));
    // The test's copies of the instances see the unload too: after the release they return a null
    // scene rather than a dangling pointer.
    EXPECT_EQ(a.scene(), nullptr);
    EXPECT_EQ(b.scene(), nullptr);
}

TEST_F(AssetCrateManagerTest, AFailedLoadReachesTheCallerAsItIs) {
    // The folder is empty, so the address is not in the catalogue. The load fails at once, without
    // a frame, and with the engine's own error type rather than a wrapped one.
    PackContent();
    Task<std::shared_ptr<ObjectTemplate>> load = manager_->LoadAssetAsync<ObjectTemplate>(
        FetchablesKeys::GetOutGamePrefabAddress("None"), Label::Outgame);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(FailedWith<AssetLoadError>(load));
}

TEST_F(AssetCrateManagerTest, DestroyingTheManagerEndsTheWaitsOfItsCallers) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameCommon));
    PackContent();
    Task<std::shared_ptr<SpriteAtlas>> load = manager_->LoadAssetAsync<SpriteAtlas>(
        FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::Outgame);
    // No frame has run since the load began, so it is still pending. Destroy only queues the
    // object; Flush carries the destruction out, and that is what ends the caller's task as
    // cancelled.
    Object::Destroy(object_);
    DestroyQueue::Flush();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(FailedWith<OperationCanceledException>(load));
    // Gives the load below the manager a frame to settle. The count of 0 then shows that nothing
    // stays loaded without an owner.
    Frame();
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

// An image on an object of its own.
Image* NewImage(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    return object->AddComponent<Image>();
}

TEST_F(AssetCrateManagerTest, TwoImagesOfOneAtlasInAFrameShareOneLoadAndTakeTheirSprites) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameCommon));
    PackContent();
    Image* first = NewImage("First");
    Image* second = NewImage("Second");
    // A size that is neither the default 100 by 100 nor the sprite's 16 by 16, so that a resize
    // cannot go unnoticed.
    first->rectTransform()->SetSizeDelta({5, 5});
    // Both fills start before a frame runs. The second finds the atlas still loading and has to
    // join that load instead of starting its own.
    Task<void> a = manager_->StartLoadImageAsync(first, "Emblem", Atlas::OutGameCommon, true, Label::Outgame);
    Task<void> b =
        manager_->StartLoadImageAsync(second, "Badge", Atlas::OutGameCommon, false, Label::Outgame);
    ASSERT_TRUE(RunUntilDone(a) && RunUntilDone(b));
    // Reading the result of a void task rethrows its failure, if it has one; completion alone does
    // not mean success.
    a.GetResult();
    b.GetResult();
    // The atlas table and its texture, read once.
    EXPECT_EQ(provider_->readCount(), 2);
    ASSERT_NE(first->sprite(), nullptr);
    ASSERT_NE(second->sprite(), nullptr);
    EXPECT_EQ(first->sprite()->pixelSize(), Vector2(16, 16));
    EXPECT_EQ(second->sprite()->pixelSize(), Vector2(16, 8));
    // setupImage gives the rectangle the sprite's pixel size; the other keeps its own.
    EXPECT_EQ(first->rectTransform()->rect().size(), Vector2(16, 16));
    // 100 by 100 is the size a new RectTransform has here. Badge would have made it 16 by 8.
    EXPECT_EQ(second->rectTransform()->sizeDelta(), Vector2(100, 100));
    EXPECT_NE(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), nullptr);
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Ingame), nullptr);
}

TEST_F(AssetCrateManagerTest, SetupImageGivesTheRectangleTheSpritesNativePixelSize) {
    const std::string address = FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameHome);
    // With 50 pixels per unit, a size taken in units would be 128 / 50 = 2.56 wide. The rectangle
    // must get the 128 by 64 pixels instead.
    ASSERT_NO_FATAL_FAILURE(Write(
        address, R"({"texture": "OutGameHome.png", "sprites": [{"name": "Banner", "rect": [0, 0, 128, 64],
                       "pixelsPerUnit": 50}]})"));
    ASSERT_NO_FATAL_FAILURE(
        Write(std::string(FetchablesKeys::ATLAS_ASSET_DIR) + "OutGameHome.png", Png(128, 64)));
    PackContent();
    Image* image = NewImage("Banner");
    Task<void> fill =
        manager_->StartLoadImageAsync(image, "Banner", Atlas::OutGameHome, true, Label::Outgame);
    ASSERT_TRUE(RunUntilDone(fill));
    fill.GetResult();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(128, 64));
}

// The image's or the renderer's destruction during the load is no error: nothing is filled, and
// the atlas stays cached under the label.
TEST_F(AssetCrateManagerTest, AFillWhoseTargetWasDestroyedMeanwhileDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameCommon));
    PackContent();
    Image* image = NewImage("Gone");
    GameObject* rendererObject = GameObject::Create("GoneRenderer");
    auto* renderer = rendererObject->AddComponent<SpriteRenderer>();
    // Covers both forms of the call: these two return tasks that can be checked, the two after
    // them return nothing to wait on.
    Task<void> fill =
        manager_->StartLoadImageAsync(image, "Emblem", Atlas::OutGameCommon, true, Label::Outgame);
    Task<void> draw =
        manager_->StartLoadSpriteAsync(renderer, "Emblem", Atlas::OutGameCommon, Label::Outgame);
    manager_->LoadImage(image, "Emblem", Atlas::OutGameCommon, true, Label::Outgame);
    manager_->LoadSprite(renderer, "Emblem", Atlas::OutGameCommon, Label::Outgame);
    // Destroyed before a frame has run, so all four fills find their target gone when the atlas
    // arrives.
    Object::Destroy(image->gameObject());
    Object::Destroy(rendererObject);
    DestroyQueue::Flush();
    ASSERT_TRUE(RunUntilDone(fill) && RunUntilDone(draw));
    fill.GetResult();
    draw.GetResult();
    // The calls without a task need some frames to reach their end; an error in them would come up
    // here.
    Frames(3);
    EXPECT_NE(manager_->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::Outgame), nullptr);
}

TEST_F(AssetCrateManagerTest, AMissingSpriteLeavesTheImageAndClearsTheRenderer) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameCommon));
    PackContent();
    Image* image = NewImage("Kept");
    auto* renderer = GameObject::Create("Cleared")->AddComponent<SpriteRenderer>();
    // Loads a real sprite first, so that both targets show something before the missing name is
    // asked for. Without it a cleared target would look the same as an untouched one.
    Task<std::shared_ptr<const Sprite>> emblem =
        manager_->GetSpriteFromSpriteAtlas("Emblem", Atlas::OutGameCommon, Label::Outgame);
    ASSERT_TRUE(RunUntilDone(emblem));
    const std::shared_ptr<const Sprite> shown = emblem.GetResult();
    ASSERT_NE(shown, nullptr);
    image->SetSprite(shown);
    renderer->SetSprite(shown);
    Task<void> fill =
        manager_->StartLoadImageAsync(image, "Moon", Atlas::OutGameCommon, true, Label::Outgame);
    Task<void> draw = manager_->StartLoadSpriteAsync(renderer, "Moon", Atlas::OutGameCommon, Label::Outgame);
    ASSERT_TRUE(RunUntilDone(fill) && RunUntilDone(draw));
    // The two targets differ on purpose: an image keeps its old sprite when the name is unknown, a
    // renderer is set to null.
    EXPECT_EQ(image->sprite(), shown);
    EXPECT_EQ(renderer->sprite(), nullptr);
}

TEST_F(AssetCrateManagerTest, ASpriteByNameLoadsItsAtlasAgainAfterTheLabelWasReleased) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::OutGameCommon));
    PackContent();
    for (int round = 0; round < 2; ++round) {
        Task<std::shared_ptr<const Sprite>> sprite =
            manager_->GetSpriteFromSpriteAtlas("Badge", Atlas::OutGameCommon, Label::Outgame);
        ASSERT_TRUE(RunUntilDone(sprite));
        ASSERT_NE(sprite.GetResult(), nullptr);
        // Each round has to read the table and the texture anew: 2 reads after the first round, 4
        // after the second. A count stuck at 2 would mean that the release had left the atlas
        // cached.
        EXPECT_EQ(provider_->readCount(), 2 * (round + 1));
        manager_->ReleaseAssetCrate(Label::Outgame);
    }
}

TEST_F(AssetCrateManagerTest, AnEngineAtlasRequestLoadsUnderTheLabelSetWhenItStarts) {
    ASSERT_NO_FATAL_FAILURE(WriteAtlas(Atlas::InGameUIImages));
    PackContent();
    manager_->SetAtlasRequestedReleaseLabel(Label::Ingame);
    std::shared_ptr<SpriteAtlas> received;
    // The label is taken at this call, not when the atlas arrives, so Ingame applies although the
    // setting changes while the load runs.
    manager_->OnAtlasRequested("InGameUIImages",
                               [&](std::shared_ptr<SpriteAtlas> atlas) { received = atlas; });
    // A later change does not move the running request.
    manager_->SetAtlasRequestedReleaseLabel(Label::Outgame);
    // Waiting for a sprite of the same atlas and label runs the frames that the request needs,
    // since OnAtlasRequested itself returns no task.
    ASSERT_TRUE(
        RunUntilDone(manager_->GetSpriteFromSpriteAtlas("Emblem", Atlas::InGameUIImages, Label::Ingame)));
    Frames(2);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->name(), "InGameUIImages");
    EXPECT_NE(manager_->GetSpriteAtlasByType(Atlas::InGameUIImages, Label::Ingame), nullptr);
    // This is the telling check. The sprite call above also loads under Ingame, so only the
    // missing Outgame entry shows that the later setting was not used.
    EXPECT_EQ(manager_->GetSpriteAtlasByType(Atlas::InGameUIImages, Label::Outgame), nullptr);
    // Not subscribed before initialisation: the engine's request finds no listener.
    EXPECT_FALSE(manager_->IsAtlasRequestSubscribed());
    EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("InGameUIImages", [](std::shared_ptr<SpriteAtlas>) {}));
}

using AssetCrateBuiltInContentTest = assettest::AssetCrateTest;

// Uses the plain base fixture and packs nothing, so what loads here comes from the built-in
// catalogue.
TEST_F(AssetCrateBuiltInContentTest, TheWelcomeScreenAndItsAtlasLoadFromTheBuiltInCatalogue) {
    AssetSystem::AddBuiltInCatalogue();
    auto* manager = GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    Task<std::shared_ptr<ObjectTemplate>> screen = manager->LoadAssetAsync<ObjectTemplate>(
        FetchablesKeys::GetOutGamePrefabAddress("DemoScreen"), Label::GameMain);
    Task<std::shared_ptr<SpriteAtlas>> atlas = manager->LoadAssetAsync<SpriteAtlas>(
        FetchablesKeys::GetSpriteAtlasAddress(Atlas::OutGameCommon), Label::GameMain);
    // Both loads were started before it, and this single frame must be enough for them.
    Frame();
    ASSERT_TRUE(screen.IsCompleted() && atlas.IsCompleted());
    EXPECT_EQ(FailureOf(atlas), nullptr);
    EXPECT_EQ(screen.GetResult()->name(), "DemoScreen");
    auto provider = manager->GetSpriteAtlasByType(Atlas::OutGameCommon, Label::GameMain);
    ASSERT_NE(provider, nullptr);
    const auto emblem = provider->GetSprite("Emblem");
    ASSERT_NE(emblem, nullptr);
    // The test atlases above have a 16 by 16 Emblem. 128 by 128 shows that this one comes from the
    // real content.
    EXPECT_EQ(emblem->pixelSize(), Vector2(128, 128));
}

}  // namespace
