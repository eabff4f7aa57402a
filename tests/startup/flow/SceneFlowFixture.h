/*
 * Drives scene changes frame by frame so that a test can check what is loaded and held at each
 * step. SetUp installs the shared services and registers the scene builders, but no manager exists
 * until LoadRoot runs the "GameMain" builder, which fills most of the raw pointers kept here.
 * StartAtTitle goes on to the settled title and empties the journal. Progress events pass through
 * the virtual OnProgress into that journal, and HeldAudio turns reference counts into text for
 * comparison. TearDown unsubscribes first and lets the installed services go after the base
 * fixture's own teardown.
 */
#pragma once
// The scene flow on a root scene "GameMain" holding the camera, the asset facade, the managers
// and popup canvases of their templates, the local preferences, the loading overlay, the critical-exception
// hub and the scene loader; local scenes from the content folder's templates (Title replaced by a small scene
// of its own camera), assets in a temporary folder beside the built-in catalogue (popups), a fresh game
// clock, and an AudioManager on the null audio device initialised from OutGameAudioLists, whose out-game
// clips (the built-in bytes) are read through a slow provider.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AssetCrateFixture.h"
#include "FramesUntil.h"
#include "TempDirectory.h"
#include "assets/AssetCrateManager.h"
#include "audio/AudioClipLoader.h"
#include "audio/AudioComponents.h"
#include "audio/AudioManager.h"
#include "audio/AudioPlayerPrefab.h"
#include "audio/MainAudioMixer.h"
#include "core/CoreComponents.h"
#include "core/device/AndroidBackKeyManager.h"
#include "core/save/LocalSaveManager.h"
#include "core/time/DateTimeContext.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/LocalFolderAssetProvider.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/timeline/TimelineComponents.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLists.gen.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/core/OutGameCoreComponents.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameScreenTable.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/popups/PopupComponents.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/PopupTable.h"
#include "startup/flow/KorvoCriticalExceptionManager.h"
#include "startup/flow/LoadingSceneManager.h"
#include "startup/flow/LocalScenes.h"
#include "startup/flow/SceneLoader.h"
#include "startup/flow/SceneLoaderChildCamera.h"
#include "startup/flow/SceneLoadingProgressHandler.h"
#include "startup/title/StartupComponents.h"

namespace startuptest {

using Journal = std::vector<std::string>;

// Reads through the local folder after a number of frames, as a slow line would.
class SlowFolderProvider final : public engine::AssetProvider {
  public:
    explicit SlowFolderProvider(const std::string& folder)
        : folder_(std::make_shared<engine::LocalFolderAssetProvider>(folder)) {}
    // Frames each read takes.
    int frames = 1;

    // The location is taken by value so that the coroutine keeps it alive across the wait; a
    // reference could be gone when the read resumes.
    engine::Task<std::string> ReadAsync(std::shared_ptr<const engine::ResourceLocation> location) override {
        co_await engine::DelayFrame(frames, engine::PlayerLoopTiming::Update);
        // Counted after the delay, so a read that is still waiting is not in the count yet.
        CountRead();
        co_return co_await folder_->ReadAsync(std::move(location));
    }

  private:
    std::shared_ptr<engine::LocalFolderAssetProvider> folder_;
};

// The sample out-game music and jingle, one sample sound and the three voices the out-game holds.
inline KorvoMasterData::MasterDataLists OutGameAudioLists() {
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    KorvoMasterData::MasterDataLists lists;
    lists.masterOutGameBgmList =
        db.GetListWithoutDisabled<KorvoMasterData::MasterOutGameBGM>("master_out_game_bgms");
    lists.masterOutGameSoundList =
        db.GetListWithoutDisabled<KorvoMasterData::MasterOutGameSound>("master_out_game_sounds");
    // Fetched while the connection is open; the copies made below need only these rows, not the
    // database.
    const auto voices =
        db.GetListWithoutDisabled<KorvoMasterData::MasterOutGameVoice>("master_out_game_voices");
    db.SQLiteClose();
    // One row is enough for a sound group of a single clip, which keeps the progress steps and
    // handle counts in the tests small.
    std::erase_if(*lists.masterOutGameSoundList, [](const auto& row) { return row.id != 10000; });
    // The list is an optional, so it has to be given an empty value before rows can be pushed to
    // it.
    lists.masterOutGameVoiceList.emplace();
    const std::pair<int, const char*> named[] = {
        {67, "TapQuestButton_Elsk"}, {68, "TapJoinMultiButton_Elsk"}, {87, "OpenShopWindow_Fennic"}};
    for (const auto& [id, title] : named) {
        // Each voice starts as a copy of the first enabled row, so the columns not set here keep
        // real values. This needs at least one such row, since front() on an empty list is
        // undefined. Id 67, for example, becomes "TapQuestButton_Elsk", whose clip
        // PublishOutGameClips publishes under the same title.
        KorvoMasterData::MasterOutGameVoice row = voices->front();
        row.id = id;
        row.file_title = title;
        lists.masterOutGameVoiceList->push_back(row);
    }
    return lists;
}

// A derived fixture calls this SetUp before its own additions and may replace a scene by
// registering a builder of the same name afterwards. If it replaces "GameMain", the pointers that
// the builder here sets stay null unless it sets them itself.
class SceneFlowTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        engine::Application::SetPersistentDataPath(data_.Path());
        // Comes before PublishOutGameClips, whose catalogue has to be the later one to answer for
        // the same addresses.
        engine::AssetSystem::AddBuiltInCatalogue();
        engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
        KorvoAudioDefinition::InstallAudioClipLoader();
        mixer_ = KorvoAudioDefinition::MainAudioMixer::Create();
        PublishOutGameClips();
        clockInstall_.emplace(std::make_shared<DateTimeContext>());
        RegisterCoreComponents(registry_);
        // The home's unlock presentation plays a timeline (the app has it from the battle's table).
        engine::RegisterTimelineComponents(registry_);
        RegisterOutGameUiComponents(registry_);
        RegisterOutGameUiPopups(popupTable_);
        RegisterOutGameCommonComponents(registry_);
        RegisterOutGameCommonPopups(popupTable_);
        RegisterStartupComponents(registry_);
        RegisterOutGameCoreComponents(registry_);
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(screens_);
        // Installed once the home screens are in the table; the scope keeps it installed until
        // TearDown resets it.
        screensInstall_.emplace(screens_);
        RegisterLocalScenes(registry_);
        // Registered after RegisterLocalScenes so that this small scene takes the place of the
        // title registered there.
        engine::SceneManager::RegisterSceneBuilder("Title", [](engine::Scene&) {
            engine::GameObject* camera = engine::GameObject::Create("TitleCamera");
            camera->AddComponent<engine::Camera>();
            camera->AddComponent<SceneLoaderChildCamera>();
        });
        // The body runs when the scene is loaded, not here. It captures the fixture, and the
        // pointers it stores belong to the scene's objects, so they are valid only as long as
        // those objects live.
        engine::SceneManager::RegisterSceneBuilder("GameMain", [this](engine::Scene&) {
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->AddComponent<engine::Camera>();
            engine::ObjectTemplate::Load("Managers").Instantiate(registry_);
            engine::ObjectTemplate::Load("PopupManager").Instantiate(registry_);
            engine::GameObject* managers = engine::GameObject::Create("SceneFlow");
            assets_ = managers->AddComponent<AssetCrateManager>();
            managers->AddComponent<LocalSaveManager>();
            overlay_ = managers->AddComponent<LoadingSceneManager>();
            hub_ = managers->AddComponent<KorvoCriticalExceptionManager>();
            audio_ = managers->AddComponent<KorvoAudioDefinition::AudioManager>();
            audio_->SetMainAudioMixer(mixer_);
            audio_->SetAudioPlayerPrefabs(KorvoAudioDefinition::AudioManager::AudioPlayerPrefabs::AllOf(
                KorvoAudioDefinition::AudioPlayerPrefab(
                    std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")),
                    audioRegistry_)));
            // The mixer and the player prefabs are set before this call. A manager that was never
            // initialised leaves the loader's out-game audio registrations empty, which one of the
            // loader's tests checks with a second manager.
            audio_->Initialize(audioLists_);
            // Added last because the loader starts the change to the title by itself in the
            // following frames, and by then the managers around it are in place.
            loader_ = managers->AddComponent<SceneLoader>();
            loader_->cameraObject = camera;
            cameraObject_ = camera;
        });
        engine::SceneManager::SetRootScene("GameMain");
        // No back end here: the out-game entry takes its Home call as made (a login clears it).
        OutGameManager::IsCalledHomeApi = true;
        // The callback captures the fixture, so its id is kept for TearDown to remove it before
        // the fixture goes.
        progressId_ =
            SceneLoadingProgressHandler::RaiseEvent([this](float progress) { OnProgress(progress); });
    }
    // The subscription id may be 0 here when a test has already unsubscribed. The Home flag is
    // static and would carry over into the next test if it were not put back. The screen table,
    // audio device and clock go after the base teardown, so that code still run by it finds them
    // installed.
    void TearDown() override {
        SceneLoadingProgressHandler::RemoveEvent(progressId_);
        OutGameManager::IsCalledHomeApi = false;
        AssetCrateTest::TearDown();
        screensInstall_.reset();
        engine::AudioServer::Uninstall();
        clockInstall_.reset();
    }

    // The instances are looked up rather than taken from the builder, so this also works with a
    // derived fixture's own "GameMain". A failed ASSERT only leaves this function, which is why
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void LoadRoot() {
        engine::SceneManager::LoadScene("GameMain");
        backKey_ = AndroidBackKeyManager::Instance();
        popups_ = PopupManager::Instance();
        ASSERT_NE(backKey_, nullptr);
        ASSERT_NE(popups_, nullptr);
    }
    // Frames of 1/60 s of game time until done holds (see testsupport::FramesUntil).
    bool FramesUntil(const std::function<bool()>& done) {
        return testsupport::FramesUntil([this] { Frame(); }, done);
    }
    // Loads the root scene and runs until the first change (to the title) is over.
    void StartAtTitle() {
        ASSERT_NO_FATAL_FAILURE(LoadRoot());
        // Bounded to 20 frames, so a loader that never arrives fails the checks below instead of
        // hanging the test.
        for (int i = 0; i < 20 && loader_->GetCurrentSceneName() != SceneLoader::SceneName::Title; ++i)
            Frame();
        // The current name can already be the title while the change is still closing; one more
        // frame lets it end.
        Frame();
        ASSERT_TRUE(SceneLoader::HasScene(SceneLoader::SceneName::Title));
        ASSERT_FALSE(loader_->isLoaded);
        // Drops the progress of this first change, so a test's journal begins with its own.
        journal_.clear();
    }

    // The built-in bytes of the out-game clips (a voice clip for the three voices) in the content folder,
    // read through the slow provider: this newer catalogue answers for their addresses.
    void PublishOutGameClips() {
        const engine::AssetCatalogue builtIn = engine::AssetCatalogue::Parse(
            engine::FileUtil::ReadAllBytes(engine::AssetSystem::BuiltInCataloguePath()).value_or(""),
            "built-in");
        // An unknown address fails the test and yields empty bytes, so the null entry is never
        // dereferenced.
        const auto bytesOf = [&](const std::string& address) {
            const engine::AssetEntry* entry = builtIn.Find(address);
            EXPECT_NE(entry, nullptr) << address;
            return entry ? engine::FileUtil::ReadAllBytes(engine::AssetSystem::BuiltInContentRoot() + "/" +
                                                          entry->file)
                               .value_or("")
                         : std::string();
        };
        std::vector<engine::AssetEntry> entries;
        for (const char* address : {"OutGameBGM/BGM/Home", "OutGameBGM/BGM/HomeMyRoom",
                                    "OutGameBGM/Jingle/RankUp", "OutGameSound/SE/GoQuest"})
            entries.push_back(Entry(address, engine::AssetType::AudioClip, bytesOf(address)));
        const std::string voice = bytesOf("OutGameVoice/Voice/Elsk/PressTapToStart_Elsk");
        for (const char* title : {"TapQuestButton_Elsk", "TapJoinMultiButton_Elsk", "OpenShopWindow_Fennic"})
            entries.push_back(
                Entry(std::string("OutGameVoice/Voice/Elsk/") + title, engine::AssetType::AudioClip, voice));
        // The files lie in the content folder and are opened at read time, so a test can delete
        // one and make its load fail although the catalogue still lists it.
        engine::AssetSystem::AddCatalogue(engine::AssetCatalogue(std::move(entries)), clips_);
    }

    // The handles held on the out-game clips, per list: "music/jingles/sounds/voices".
    static std::string HeldAudio() {
        // The order of these lists fixes the order of the numbers: one handle on each clip reads
        // "2/1/1/3". Counts are summed within a list, so a clip held twice would show as one more.
        const std::vector<std::vector<std::string>> lists = {
            {"OutGameBGM/BGM/Home", "OutGameBGM/BGM/HomeMyRoom"},
            {"OutGameBGM/Jingle/RankUp"},
            {"OutGameSound/SE/GoQuest"},
            {"OutGameVoice/Voice/Elsk/TapQuestButton_Elsk", "OutGameVoice/Voice/Elsk/TapJoinMultiButton_Elsk",
             "OutGameVoice/Voice/Elsk/OpenShopWindow_Fennic"}};
        std::string held;
        for (const std::vector<std::string>& list : lists) {
            int count = 0;
            for (const std::string& address : list)
                count += engine::AssetSystem::ReferenceCount(address);
            held += (held.empty() ? "" : "/") + std::to_string(count);
        }
        return held;
    }

    // Virtual so that a derived fixture can add to the line. The stream prints 0.1f as "0.1",
    // where std::to_string would give "0.100000".
    virtual void OnProgress(float progress) {
        std::ostringstream line;
        line << "progress " << progress;
        journal_.push_back(line.str());
    }

    testsupport::TempDirectory data_;
    Journal journal_;
    // content_ comes from the base fixture, so it is already constructed when this initialiser
    // uses it.
    std::shared_ptr<SlowFolderProvider> clips_ = std::make_shared<SlowFolderProvider>(content_.Path());
    KorvoMasterData::MasterDataLists audioLists_ = OutGameAudioLists();
    // A separate registry with just the engine and audio types, enough to build the audio player's
    // template.
    std::shared_ptr<engine::ComponentRegistry> audioRegistry_ = [] {
        auto registry = std::make_shared<engine::ComponentRegistry>();
        engine::RegisterEngineComponents(*registry);
        RegisterAudioComponents(*registry);
        return registry;
    }();
    std::shared_ptr<engine::AudioMixer> mixer_;
    KorvoAudioDefinition::AudioManager* audio_ = nullptr;
    AssetCrateManager* assets_ = nullptr;
    AndroidBackKeyManager* backKey_ = nullptr;
    PopupTable popupTable_{registry_};
    OutGameScreenTable screens_{registry_};
    // Declared after the table it installs, so it would also be destroyed before it.
    std::optional<Installed<const OutGameScreenTable>::Scope> screensInstall_;
    PopupManager* popups_ = nullptr;
    LoadingSceneManager* overlay_ = nullptr;
    KorvoCriticalExceptionManager* hub_ = nullptr;
    SceneLoader* loader_ = nullptr;
    engine::GameObject* cameraObject_ = nullptr;
    engine::CallbackId progressId_ = 0;
    std::optional<Installed<DateTimeContext>::Scope> clockInstall_;
};

}  // namespace startuptest
