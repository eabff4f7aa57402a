/*
 * Checks how the asset system loads, shares, refuses and releases assets. A test writes small
 * files, publishes catalogue entries describing them, requests an address or label and steps a
 * frame, since a file load stays pending until then; the handle afterwards holds a result or an
 * exception whose text is compared. Reference counts and provider read counts show whether loads
 * were shared or repeated. Derived fixtures add a built-in catalogue in a file of its own, whose
 * loads need no frame and throw on failure, and the component registry that scene loads need.
 */
#include "engine/assets/AssetSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/InMemoryAssetProvider.h"
#include "engine/localization/StringTable.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/SceneTemplate.h"

using namespace engine;

namespace {

// Encoded audio as the audio module will load it.
struct TestClip {
    std::string bytes;
};

}  // namespace

// The specialisation has to stand in a namespace that encloses engine, so the unnamed namespace is
// closed before it and reopened after it.
template <>
struct engine::AssetTraits<TestClip> {
    static constexpr AssetType type = AssetType::AudioClip;
};

namespace {

// The root has the same name as the file stem of UI/Popup.prefab, so a check for "Popup" passes
// whichever of the two names the template; the list test uses differing names to tell them apart.
constexpr const char* kTemplate = R"({"root": {"name": "Popup", "children": [{"name": "Body"}]}})";
constexpr const char* kTable = R"({"entries": {"KEY_HELLO": {"ja": "こんにちは", "en": "Hello"}}})";
// Star spans x 0 to 32 and Heart x 32 to 64, so both just fit a texture 64 wide and 32 high.
constexpr const char* kAtlas = R"({"texture": "Icons.png", "sprites": [
    {"name": "Star", "rect": [0, 0, 32, 32]},
    {"name": "Heart", "rect": [32, 0, 32, 16], "pivot": [0, 1], "pixelsPerUnit": 50}]})";
constexpr const char* kScene = R"({"roots": [
    {"name": "Main Camera", "components": [{"type": "Camera"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}]})";

// Where this is streamed into an assertion it runs just when that assertion fails, so a handle
// that succeeded is not asked for an exception there.
std::string Message(const AssetHandle& handle) {
    return DescribeException(handle.OperationException());
}

// Goes through a typed view, so T has to be the type the load was asked for, or Convert throws. A
// failed load gives an empty pointer, not an exception, so tests can use this on failures too.
template <class T>
std::shared_ptr<T> ResultOf(const AssetHandle& handle) {
    return handle.Convert<std::shared_ptr<T>>().Result();
}

class AssetSystemTest : public assettest::AssetTest {
  protected:
    // An atlas over a 64 x 32 texture beside it.
    std::vector<AssetEntry> AtlasEntries(const std::string& table = kAtlas) {
        // Both files are written while the list is built. The table's file name alone does not
        // bring the texture in: the atlas finds it among its dependencies, which are given by
        // address.
        return {Entry("Atlas/Icons.png", AssetType::Texture, Png(64, 32)),
                Entry("Atlas/Icons.spriteatlas", AssetType::SpriteAtlas, table, {}, {"Atlas/Icons.png"})};
    }
};

// Five loads start before a single frame runs, so this also fixes that a dependency and its
// dependant finish in the same frame, not one frame apart.
TEST_F(AssetSystemTest, EachTypeLoadsFromItsFileAtTheNextFrame) {
    std::vector<AssetEntry> entries = AtlasEntries();
    entries.push_back(Entry("UI/Popup.prefab", AssetType::ObjectTemplate, kTemplate));
    entries.push_back(Entry("Text/Lines.stringtable", AssetType::StringTable, kTable));
    entries.push_back(Entry("Scenes/Field.ostrel", AssetType::SceneTemplate, kScene));
    Publish(entries);

    AssetHandle popup = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    AssetHandle texture = AssetSystem::LoadAssetAsync<Texture>("Atlas/Icons.png");
    AssetHandle atlas = AssetSystem::LoadAssetAsync<SpriteAtlas>("Atlas/Icons.spriteatlas");
    AssetHandle table = AssetSystem::LoadAssetAsync<StringTable>("Text/Lines.stringtable");
    AssetHandle scene = AssetSystem::LoadAssetAsync<SceneTemplate>("Scenes/Field.ostrel");
    for (const AssetHandle* handle : {&popup, &texture, &atlas, &table, &scene})
        EXPECT_EQ(handle->Status(), AsyncOperationStatus::None);
    Frame();
    for (const AssetHandle* handle : {&popup, &texture, &atlas, &table, &scene})
        ASSERT_EQ(handle->Status(), AsyncOperationStatus::Succeeded) << Message(*handle);

    EXPECT_EQ(ResultOf<ObjectTemplate>(popup)->name(), "Popup");
    EXPECT_EQ(ResultOf<Texture>(texture)->width(), 64);
    EXPECT_EQ(ResultOf<Texture>(texture)->height(), 32);
    EXPECT_EQ(ResultOf<SpriteAtlas>(atlas)->name(), "Icons");
    // Compares pointers: the atlas must hold the very texture object that the direct load
    // returned, not a second copy.
    EXPECT_EQ(ResultOf<SpriteAtlas>(atlas)->texture(), ResultOf<Texture>(texture));
    EXPECT_EQ(ResultOf<StringTable>(table)->Find("KEY_HELLO", "en"), "Hello");
    EXPECT_EQ(ResultOf<SceneTemplate>(scene)->rootCount(), 2u);
}

// Follows the count of one address: two pending loads make 2, a third makes 3, and the releases
// bring it down to 0, at which point the asset is dropped.
TEST_F(AssetSystemTest, LoadsOfOneAddressShareOneReadAndTheAssetStaysUntilEveryHandleIsReleased) {
    Publish({Entry("UI/Popup.prefab", AssetType::ObjectTemplate, kTemplate)});
    AssetHandle first = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    AssetHandle second = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    EXPECT_EQ(AssetSystem::ReferenceCount("UI/Popup.prefab"), 2);
    Frame();
    EXPECT_EQ(provider_->readCount(), 1);
    EXPECT_EQ(ResultOf<ObjectTemplate>(first), ResultOf<ObjectTemplate>(second));

    // A load of a loaded asset is done at once.
    AssetHandle third = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    EXPECT_EQ(third.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(ResultOf<ObjectTemplate>(third), ResultOf<ObjectTemplate>(first));

    AssetSystem::Release(first);
    AssetSystem::Release(first);  // a second release does nothing
    AssetSystem::Release(third);
    // Three handles less first and third leaves 1; had the repeated release counted, the asset
    // would be gone while second still holds it.
    EXPECT_EQ(AssetSystem::ReferenceCount("UI/Popup.prefab"), 1);
    AssetSystem::Release(second);
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
    // What a holder took stays valid; a new load reads the file again.
    EXPECT_EQ(ResultOf<ObjectTemplate>(second)->name(), "Popup");
    AssetHandle again = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    Frame();
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    // A count of 2 proves the asset was really dropped; a kept one would have been served without
    // another read.
    EXPECT_EQ(provider_->readCount(), 2);
}

TEST_F(AssetSystemTest, DependenciesLoadWithTheirDependantAndAreSharedWithDirectLoads) {
    Publish(AtlasEntries());
    AssetHandle atlas = AssetSystem::LoadAssetAsync<SpriteAtlas>("Atlas/Icons.spriteatlas");
    AssetHandle texture = AssetSystem::LoadAssetAsync<Texture>("Atlas/Icons.png");
    EXPECT_EQ(AssetSystem::ReferenceCount("Atlas/Icons.png"), 2);
    Frame();
    // One read for the atlas file and one for the texture; without sharing, the texture would be
    // read twice and the count would be 3.
    EXPECT_EQ(provider_->readCount(), 2);
    AssetSystem::Release(atlas);
    // Releasing the atlas also gives back the reference it held on its texture; the direct handle
    // keeps the texture loaded.
    EXPECT_EQ(AssetSystem::ReferenceCount("Atlas/Icons.png"), 1);
    EXPECT_EQ(AssetSystem::LoadedCount(), 1u);
    AssetSystem::Release(texture);
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

// The catalogue is published once with the size and hash of the good text, and just the file
// changes between cases. Each round loads a bad file, restores the good one and loads again.
TEST_F(AssetSystemTest, AFileThatDoesNotMatchTheCatalogueFailsTheLoadAndIsReadAgainNextTime) {
    struct Case {
        const char* name;
        std::string content;  // empty: no file
        std::string fragment;
    };
    const std::string good = kTemplate;
    std::string altered = good;
    // Replaces the quote that opens "name" and keeps the length at 59 bytes, so a size check
    // cannot notice it and the hash has to.
    altered[10] = 'X';
    // The added space leaves the JSON valid, so it is the size that refuses the longer file: 60
    // bytes against the 59 listed.
    const std::vector<Case> cases = {
        {"altered", altered, "does not match the SHA-256"},
        {"longer", good + " ",
         "holds " + std::to_string(good.size() + 1) + " bytes where the catalogue lists"},
        {"missing", "", "cannot be read"},
    };
    Publish({Entry("UI/Popup.prefab", AssetType::ObjectTemplate, good)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content.empty())
            ASSERT_NO_FATAL_FAILURE(Delete("UI/Popup.prefab"));
        else
            ASSERT_NO_FATAL_FAILURE(Write("UI/Popup.prefab", c.content));
        AssetHandle failing = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
        Frame();
        ASSERT_EQ(failing.Status(), AsyncOperationStatus::Failed);
        EXPECT_NE(Message(failing).find(c.fragment), std::string::npos) << Message(failing);
        EXPECT_FALSE(ResultOf<ObjectTemplate>(failing));

        ASSERT_NO_FATAL_FAILURE(Write("UI/Popup.prefab", good));
        // The failed handle is still held here, yet the new load has to read the file again
        // instead of repeating the stored failure.
        AssetHandle retried = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
        Frame();
        EXPECT_EQ(retried.Status(), AsyncOperationStatus::Succeeded) << Message(retried);
        AssetSystem::Release(failing);
        AssetSystem::Release(retried);
        EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
    }
}

// No frame is run in this test, so the handles must have failed already by the time the requests
// return.
TEST_F(AssetSystemTest, KeysThatNameNothingFailAtOnce) {
    Publish({Entry("UI/Popup.prefab", AssetType::ObjectTemplate, kTemplate, {"Popups"})});
    struct Case {
        const char* name;
        AssetHandle handle;
        const char* fragment;
    };
    // The requests are made while this list is initialised, so the entry has to be published
    // first. A label is refused by LoadAssetAsync, which takes an address, while LoadAssetsAsync
    // accepts either as its key.
    const std::vector<Case> cases = {
        {"unknown address", AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/None.prefab"),
         "No asset is listed at"},
        {"wrong type", AssetSystem::LoadAssetAsync<Texture>("UI/Popup.prefab"),
         "is of type ObjectTemplate, not Texture"},
        {"label as address", AssetSystem::LoadAssetAsync<ObjectTemplate>("Popups"), "No asset is listed at"},
        {"unknown label", AssetSystem::LoadAssetsAsync<ObjectTemplate>("Nothing"),
         "No asset of type ObjectTemplate"},
        {"label of another type", AssetSystem::LoadAssetsAsync<Texture>("Popups"),
         "No asset of type Texture"},
        {"no location", AssetSystem::LoadResourceLocationsAsync({"Nothing", "Else"}, std::nullopt),
         "listed under 'Nothing', 'Else'"},
        {"scene", AssetSystem::LoadSceneAsync("UI/Popup.prefab", LoadSceneMode::Additive),
         "No scene template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_NE(Message(c.handle).find(c.fragment), std::string::npos) << Message(c.handle);
    }
    // The failed handles are still alive and unreleased, so a refused request must not count as a
    // loaded asset.
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

TEST_F(AssetSystemTest, ListLoadsFollowTheCatalogueOrderWithTheirAddressesAndTheTypeAsked) {
    Publish({Entry("UI/A.prefab", AssetType::ObjectTemplate, kTemplate, {"Popups"}),
             Entry("UI/B.png", AssetType::Texture, Png(4, 4), {"Popups"}),
             Entry("UI/C.prefab", AssetType::ObjectTemplate, R"({"root": {"name": "Other"}})", {"Popups"})});
    AssetHandle list = AssetSystem::LoadAssetsAsync<ObjectTemplate>("Popups");
    AssetHandle one = AssetSystem::LoadAssetsAsync<ObjectTemplate>("UI/C.prefab");
    Frame();
    const AssetList<ObjectTemplate> templates = list.Convert<AssetList<ObjectTemplate>>().Result();
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates.addresses, (std::vector<std::string>{"UI/A.prefab", "UI/C.prefab"}));
    // The root in this file is called Other, so C can only come from the address: the file stem
    // names the template.
    EXPECT_EQ(templates.assets[1]->name(), "C");
    EXPECT_EQ(one.Convert<AssetList<ObjectTemplate>>().Result().addresses,
              std::vector<std::string>{"UI/C.prefab"});

    // The union of keys names each address once.
    const ResourceLocationList locations = AssetSystem::Locate({"UI/C.prefab", "Popups"}, std::nullopt);
    std::vector<std::string> addresses;
    for (const auto& location : locations)
        addresses.push_back(location->address);
    // Keys are taken in the order given: C comes first by its address, then the label adds A and B
    // and skips C as already listed.
    EXPECT_EQ(addresses, (std::vector<std::string>{"UI/C.prefab", "UI/A.prefab", "UI/B.png"}));
    AssetHandle fromLocations = AssetSystem::LoadAssetsAsync<ObjectTemplate>(
        AssetSystem::Locate({"Popups"}, AssetType::ObjectTemplate));
    EXPECT_EQ(fromLocations.Status(), AsyncOperationStatus::Succeeded);  // already loaded
}

TEST_F(AssetSystemTest, TheNewestCatalogueAnswersForAnAddress) {
    Publish({Entry("UI/A.png", AssetType::Texture, Png(4, 4), {"Popups"})});
    // Written under its own file name so that both images exist, 4 and 8 pixels wide. Changing the
    // address afterwards makes both catalogues list one address with different files, and the
    // width tells which entry answered.
    AssetEntry replaced = Entry("v2/A.png", AssetType::Texture, Png(8, 8));
    replaced.address = "UI/A.png";
    Publish({replaced});
    AssetHandle handle = AssetSystem::LoadAssetAsync<Texture>("UI/A.png");
    Frame();
    EXPECT_EQ(ResultOf<Texture>(handle)->width(), 8);
    // The older catalogue's label no longer reaches an address the newer one lists without it.
    EXPECT_TRUE(AssetSystem::Locate({"Popups"}, std::nullopt).empty());
}

// No frame is run, so a wrong view is refused while the load is still pending: the request fixes
// the result type. One asset and a list of assets of the same type count as different results.
TEST_F(AssetSystemTest, AViewOfAnotherResultTypeIsRefused) {
    Publish({Entry("UI/Popup.prefab", AssetType::ObjectTemplate, kTemplate)});
    AssetHandle handle = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    EXPECT_THROW(handle.Convert<std::shared_ptr<Texture>>(), InvalidAssetCastError);
    EXPECT_THROW(handle.Convert<AssetList<ObjectTemplate>>(), InvalidAssetCastError);
    EXPECT_NO_THROW(handle.Convert<std::shared_ptr<ObjectTemplate>>());
}

TEST_F(AssetSystemTest, AnAtlasMakesANewSpriteOfItsTextureOnEveryRequest) {
    Publish(AtlasEntries());
    AssetHandle handle = AssetSystem::LoadAssetAsync<SpriteAtlas>("Atlas/Icons.spriteatlas");
    Frame();
    const std::shared_ptr<SpriteAtlas> atlas = ResultOf<SpriteAtlas>(handle);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    const auto heart = atlas->GetSprite("Heart");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->rect, Rect(32, 0, 32, 16));
    EXPECT_EQ(heart->pivot, Vector2(0, 1));
    EXPECT_FLOAT_EQ(heart->pixelsPerUnit, 50);
    EXPECT_EQ(heart->texture, atlas->texture());
    EXPECT_NE(atlas->GetSprite("Heart"), heart);
    EXPECT_FALSE(atlas->GetSprite("Moon"));
}

TEST_F(AssetSystemTest, AnAtlasFailsOnABadTableOrTextureNamingTheAtlas) {
    struct Case {
        const char* name;
        // A function, because building the entries writes the files. The cases share their paths,
        // so doing it up front would leave later cases' files on disk for earlier ones.
        std::function<std::vector<AssetEntry>()> entries;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"rect leaves the texture",
         [&] {
             // The rect starts at x 40 and is 32 wide, so it ends at 72, beyond the texture's 64;
             // its height fits exactly.
             return AtlasEntries(
                 R"({"texture": "Icons.png", "sprites": [{"name": "Big", "rect": [40, 0, 32, 32]}]})");
         },
         "sprite 'Big' has a rect that is empty or leaves the 64x32 texture"},
        {"no texture dependency",
         [&] {
             return std::vector<AssetEntry>{Entry("Atlas/Icons.spriteatlas", AssetType::SpriteAtlas, kAtlas)};
         },
         "has no texture among its dependencies"},
        {"not a table", [&] { return AtlasEntries(R"({"texture": "Icons.png", "sprites": {}})"); },
         "needs a \"sprites\" list"},
        {"texture fails",
         [&] {
             // Size and hash are taken from these same bytes, so the file passes the catalogue
             // check and fails as an image. The atlas then carries the dependency's error inside
             // its own message.
             return std::vector<AssetEntry>{
                 Entry("Atlas/Icons.png", AssetType::Texture, "not a png"),
                 Entry("Atlas/Icons.spriteatlas", AssetType::SpriteAtlas, kAtlas, {}, {"Atlas/Icons.png"})};
         },
         "its dependency 'Atlas/Icons.png' failed: The texture 'Atlas/Icons.png' is not a PNG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetSystem::ResetForTests();
        Publish(c.entries());
        AssetHandle handle = AssetSystem::LoadAssetAsync<SpriteAtlas>("Atlas/Icons.spriteatlas");
        Frame();
        ASSERT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_NE(Message(handle).find(c.fragment), std::string::npos) << Message(handle);
    }
}

// The first load fails although its file matches the entry, because the type has no loader yet.
// Its handle is still held during the second load, so an earlier failure must not keep the new
// loader from being used.
TEST_F(AssetSystemTest, AudioClipsLoadOnceTheAudioModuleInstallsTheirLoader) {
    Publish({Entry("Sounds/Click.wav", AssetType::AudioClip, "RIFF....WAVE")});
    AssetHandle before = AssetSystem::LoadAssetAsync<TestClip>("Sounds/Click.wav");
    Frame();
    ASSERT_EQ(before.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(Message(before).find("No loader is installed for assets of type AudioClip"), std::string::npos);

    AssetSystem::InstallLoader(AssetType::AudioClip, [](const ResourceLocation&, std::string bytes,
                                                        const std::vector<std::shared_ptr<void>>&) {
        return std::make_shared<TestClip>(TestClip{std::move(bytes)});
    });
    AssetHandle after = AssetSystem::LoadAssetAsync<TestClip>("Sounds/Click.wav");
    Frame();
    ASSERT_EQ(after.Status(), AsyncOperationStatus::Succeeded) << Message(after);
    EXPECT_EQ(ResultOf<TestClip>(after)->bytes, "RIFF....WAVE");
}

TEST_F(AssetSystemTest, TheInMemoryProviderServesItsFilesAtTheNextFrameToo) {
    auto memory = std::make_shared<InMemoryAssetProvider>();
    AssetEntry entry = Entry("UI/Popup.prefab", AssetType::ObjectTemplate, kTemplate);
    // Entry also writes a file to the content folder, but this catalogue is bound to the memory
    // provider, which knows the content by the name popup.
    entry.file = "popup";
    memory->SetFile("popup", kTemplate);
    AssetSystem::AddCatalogue(AssetCatalogue({entry}), memory);
    AssetHandle handle = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    Frame();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(memory->readCount(), 1);

    memory->RemoveFile("popup");
    // Has to come before the next load: while a reference is left, the loaded asset would answer
    // and the removed file would go unnoticed.
    AssetSystem::Release(handle);
    AssetHandle missing = AssetSystem::LoadAssetAsync<ObjectTemplate>("UI/Popup.prefab");
    Frame();
    EXPECT_NE(Message(missing).find("is not in memory"), std::string::npos);
}

// The built-in catalogue is a file of its own, beside the catalogues the system searches.
class AssetBuiltInTest : public AssetSystemTest {
  protected:
    // The catalogue goes to the scratch folder while its assets stay in the content folder.
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, because a fatal assertion in here returns from
    // this method alone.
    void UseBuiltIn(std::vector<AssetEntry> entries) {
        const std::string path = scratch_ / "catalogue.json";
        ASSERT_TRUE(FileUtil::WriteFileAtomically(path, AssetCatalogue(std::move(entries)).ToJson()));
        AssetSystem::SetBuiltInPaths(path, content_.Path());
    }
};

TEST_F(AssetBuiltInTest, AnAddressOfTheBuiltInCatalogueLoadsAtOnceWithoutAddingTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(UseBuiltIn({Entry("UI/Popup.prefab", AssetType::ObjectTemplate, kTemplate)}));
    const std::shared_ptr<ObjectTemplate> popup = AssetSystem::LoadBuiltIn<ObjectTemplate>("UI/Popup.prefab");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "Popup");
    // Not searched by the other loads.
    EXPECT_TRUE(AssetSystem::Locate({"UI/Popup.prefab"}, std::nullopt).empty());
}

TEST_F(AssetBuiltInTest, AnAddressTheBuiltInCatalogueCannotServeIsRefusedByName) {
    // This file has 29 bytes, while EntryOf describes it by the 59 bytes of kTemplate. Entry would
    // write the matching content over it, and the case would no longer fail.
    ASSERT_NO_FATAL_FAILURE(Write("UI/Altered.prefab", R"({"root": {"name": "Altered"}})"));
    ASSERT_NO_FATAL_FAILURE(UseBuiltIn(
        {Entry("UI/Popup.prefab", AssetType::ObjectTemplate, kTemplate),
         Entry("Text/Lines.stringtable", AssetType::StringTable, kTable),
         EntryOf("UI/Altered.prefab", AssetType::ObjectTemplate, kTemplate),
         Entry("UI/Framed.prefab", AssetType::ObjectTemplate, kTemplate, {}, {"UI/Popup.prefab"})}));
    // Only in a catalogue the system searches.
    Publish({Entry("UI/Remote.prefab", AssetType::ObjectTemplate, kTemplate)});
    const struct {
        const char* address;
        const char* fragment;
    } cases[] = {
        {"UI/Missing.prefab", "The built-in catalogue has no asset 'UI/Missing.prefab'"},
        {"UI/Remote.prefab", "The built-in catalogue has no asset 'UI/Remote.prefab'"},
        {"Text/Lines.stringtable", "'Text/Lines.stringtable' is of another type"},
        {"UI/Altered.prefab", "The file of asset 'UI/Altered.prefab' holds"},
        {"UI/Framed.prefab", "'UI/Framed.prefab' has dependencies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        try {
            AssetSystem::LoadBuiltIn<ObjectTemplate>(c.address);
            // Reached when nothing was thrown; without it, a load that succeeds would let the case
            // pass.
            ADD_FAILURE() << "loaded";
        } catch (const AssetLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}

class AssetSceneTest : public AssetSystemTest {
  protected:
    void SetUp() override {
        AssetSystemTest::SetUp();
        RegisterEngineComponents(registry_);
        registryInstall_.emplace(registry_);
    }
    ComponentRegistry registry_;
    // Declared after registry_ so that it is destroyed first and does not outlive the registry it
    // refers to. It is optional because the installation starts in SetUp, once the registry is
    // filled.
    std::optional<Installed<const ComponentRegistry>::Scope> registryInstall_;
};

TEST_F(AssetSceneTest, ASceneTemplateLoadsAsASceneOfItsNameAndUnloadsAtTheEndOfAFrame) {
    Publish({Entry("Scenes/Field.ostrel", AssetType::SceneTemplate, kScene)});
    AssetHandle handle = AssetSystem::LoadSceneAsync("Scenes/Field.ostrel", LoadSceneMode::Additive);
    Frame();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << Message(handle);
    const SceneInstance instance = handle.Convert<SceneInstance>().Result();
    Scene* scene = instance.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Field");
    EXPECT_EQ(scene->GetRootGameObjects().size(), 2u);
    EXPECT_NE(SceneManager::GetSceneByName("Test"), nullptr);

    AssetHandle unload = AssetSystem::UnloadSceneAsync(handle);
    EXPECT_TRUE(RunUntilDone(unload));
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded) << Message(unload);
    EXPECT_EQ(instance.scene(), nullptr);
    // The load handle was not released separately: unloading the scene gives back its reference as
    // well.
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

TEST_F(AssetSceneTest, AnUnloadAskedWhileTheSceneLoadsUnloadsItOnceLoaded) {
    Publish({Entry("Scenes/Field.ostrel", AssetType::SceneTemplate, kScene)});
    AssetHandle handle = AssetSystem::LoadSceneAsync("Scenes/Field.ostrel", LoadSceneMode::Additive);
    // Asked before a frame has run, so there is no scene yet; the unload has to wait for the load
    // to finish.
    AssetHandle unload = AssetSystem::UnloadSceneAsync(handle);
    EXPECT_TRUE(RunUntilDone(unload));
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded) << Message(unload);
    EXPECT_EQ(SceneManager::GetSceneByName("Field"), nullptr);
    EXPECT_EQ(handle.Convert<SceneInstance>().Result().scene(), nullptr);
}

TEST_F(AssetSceneTest, ASceneThatCannotBeBuiltFailsAndLeavesNoScene) {
    Publish({Entry("Scenes/Broken.ostrel", AssetType::SceneTemplate,
                   R"({"roots": [{"name": "A"}, {"name": "B", "components": [{"type": "Nonsense"}]}]})")});
    // Root A is valid and root B is not, so comparing with this count shows that no partly built
    // scene stays behind.
    const int scenes = SceneManager::sceneCount();
    AssetHandle handle = AssetSystem::LoadSceneAsync("Scenes/Broken.ostrel", LoadSceneMode::Additive);
    Frame();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(Message(handle).find("unknown component type 'Nonsense'"), std::string::npos)
        << Message(handle);
    EXPECT_EQ(SceneManager::sceneCount(), scenes);
    // Its unload only releases it.
    AssetHandle unload = AssetSystem::UnloadSceneAsync(handle);
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(AssetSystem::LoadedCount(), 0u);
}

TEST_F(AssetSceneTest, SingleModeUnloadsEveryOtherSceneButTheRoot) {
    Publish({Entry("Scenes/Field.ostrel", AssetType::SceneTemplate, kScene)});
    AssetHandle handle = AssetSystem::LoadSceneAsync("Scenes/Field.ostrel", LoadSceneMode::Single);
    Frame();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << Message(handle);
    EXPECT_EQ(SceneManager::GetSceneByName("Test"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("Field"), nullptr);
}

TEST_F(AssetSceneTest, WithoutAComponentRegistryASceneLoadFails) {
    // Replaces the registry installed by SetUp with none for the rest of this test, covering both
    // the request and the frame in which the scene would be built.
    Installed<const ComponentRegistry>::Scope none{nullptr};
    Publish({Entry("Scenes/Field.ostrel", AssetType::SceneTemplate, kScene)});
    AssetHandle handle = AssetSystem::LoadSceneAsync("Scenes/Field.ostrel", LoadSceneMode::Additive);
    Frame();
    EXPECT_NE(Message(handle).find("needs a component registry"), std::string::npos) << Message(handle);
}

}  // namespace
