#pragma once
// One quest's start on the real parts: the built-in catalogue and content through the asset
// facade, the build's sample master database, the audio manager on the null device, the room
// gateway (outside a room, or in a test room), and the Ingame scene template's objects built into
// the test scene. The scene loader's services are a recorder (the loading overlay and the scene
// changes are the startup library's, tested there).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "audio/AudioClipLoader.h"
#include "audio/AudioComponents.h"
#include "audio/AudioManager.h"
#include "audio/AudioPlayerPrefab.h"
#include "audio/MainAudioMixer.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/save/LocalSaveManager.h"
#include "core/singletons/Installed.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/EngineComponents.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/SceneTemplate.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/core/IngameSceneServices.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/quest/IngameManager.h"
#include "ingame/quest/IngameSceneComponents.h"
#include "ingame/quest/QuestStartSelection.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/SampleDeck.h"
#include "support/TempDirectory.h"

namespace questtest {

// The user cache and start record the normal flow leaves for a logged-in user ("user-1", whose
// deck list holds deck 1) starting the given deck and stage.
inline void RecordLoggedInQuestStart(int stageId, int deckNumber = 1) {
    const std::shared_ptr<PlayerDataManager> player = PlayerDataManager::Instance();
    player->SwitchUser("user-1");
    player->DeckList = std::vector<KorvoFunctionApp::ResDeckData>(1);
    player->DeckList->front().deckNumber = 1;
    auto start = std::make_shared<KorvoFunctionApp::QuestStartData>();
    start->deckNumber = deckNumber;
    start->stage = std::make_shared<KorvoFunctionApp::StageData>();
    start->stage->stageId = stageId;
    QuestStartRecord::Current() = start;
}

// What the scene loader would be asked.
struct RecordingSceneServices final : IIngameSceneServices {
    std::vector<std::string> calls;
    engine::Task<void> OpenLoadingAsync() override {
        calls.push_back("open");
        co_return;
    }
    engine::Task<void> CloseLoadingAsync(bool fadeIn) override {
        calls.push_back(fadeIn ? "close fading in" : "close");
        co_return;
    }
    void SetLoadingProgress(float) override {}
    engine::Task<BulkDouwnloadStatus> TryBulkDownloadWithConfirm() override {
        calls.push_back("bulk download");
        co_return BulkDouwnloadStatus::Success;
    }
    void GoToIngameScene(bool forceLoad) override { calls.push_back(forceLoad ? "reload ingame" : "ingame"); }
    void GoToOutgameScene() override { calls.push_back("outgame"); }
    engine::Task<void> GoToTitleSceneAsync(bool forceLoad, bool) override {
        calls.push_back(forceLoad ? "reload title" : "title");
        co_return;
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

// The root scene's child camera marker of the scene template (the startup library's own).
class ChildCameraMarker final : public engine::Behaviour {};

// Published critical exceptions, by message.
struct CriticalRecorder {
    static std::vector<std::string>& Messages() {
        static std::vector<std::string> messages;
        return messages;
    }
    static void Record(const ExceptionHandler<KorvoCriticalException>::ExceptionPtr& ex) {
        Messages().push_back(ex->what());
    }
};

class QuestTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterAllIngameSceneComponents(registry_);
        registry_.Register<ChildCameraMarker>("SceneLoaderChildCamera");
        engine::Installed<const engine::ComponentRegistry>::Set(registry_);
        Installed<IIngameSceneServices>::Set(services_);
        CriticalRecorder::Messages().clear();
        ExceptionHandler<KorvoCriticalException>::RaiseEvent(
            ExceptionHandler<KorvoCriticalException>::HandleException(&CriticalRecorder::Record));
        engine::Application::SetPersistentDataPath(data_.Path());
        engine::PlayerPrefs::ResetForTests();
        engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
        engine::RenderServer::Install(std::make_unique<engine::NullRenderDevice>());
        KorvoAudioDefinition::InstallAudioClipLoader();
        RegisterInGameDataAssets();
        engine::AssetSystem::AddBuiltInCatalogue();
        ProjectDefinition::LoadProjectConfig();
        engine::GameObject* root = engine::GameObject::Create("Services");
        save_ = root->AddComponent<LocalSaveManager>();
        root->AddComponent<AssetCrateManager>();
        master_ = root->AddComponent<MasterDataManager>();
        if (const std::string patch = Patch(); patch.empty()) {
            master_->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        } else {
            const std::string path = patched_ / "patched.db";
            ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildWithRows(path, masterdatatest::SampleRowFiles(),
                                                                  patch, KORVO_MASTERDATA_PASSWORD));
            master_->LoadDatabaseFile(path, KORVO_MASTERDATA_PASSWORD);
        }
        audio_ = root->AddComponent<KorvoAudioDefinition::AudioManager>();
        audio_->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        audio_->Initialize();
        photon_ = root->AddComponent<KorvoPhotonManager>();
        Step();
    }
    void TearDown() override {
        ExceptionHandler<KorvoCriticalException>::RemoveEvent(
            ExceptionHandler<KorvoCriticalException>::HandleException(&CriticalRecorder::Record));
        Installed<IIngameSceneServices>::Remove(&services_);
        engine::Installed<const engine::ComponentRegistry>::Remove(&registry_);
        LoopTest::TearDown();
        // The quest start applied the battle's layer matrix.
        engine::Physics2D::ResetForTests();
        engine::AudioServer::Uninstall();
        engine::RenderServer::Uninstall();
    }

    // The audio manager's sound players from the AudioPlayer template, so that the quest's sounds
    // play on the null device.
    void InstallAudioPlayers() {
        audioRegistry_ = std::make_shared<engine::ComponentRegistry>();
        engine::RegisterEngineComponents(*audioRegistry_);
        RegisterAudioComponents(*audioRegistry_);
        const KorvoAudioDefinition::AudioPlayerPrefab prefab(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")),
            audioRegistry_);
        audio_->SetAudioPlayerPrefabs(KorvoAudioDefinition::AudioManager::AudioPlayerPrefabs::AllOf(prefab));
        audio_->Initialize();
    }

    // SQL run after the sample rows; the sample database as built when empty.
    virtual std::string Patch() const { return ""; }

    // The solo room status of the developer start and the sample deck.
    void WriteSoloRoom(int questId, int seed, int enableEnemy = 0) {
        photon_->UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                      KorvoPhotonManager::QuestKind::Solo, 1, 3, enableEnemy, questId, 1, 1,
                                      seed);
        std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            deck[i].PlayerId = static_cast<int>(i) + 1;
            photon_->GetHostPlayerDeck().SetParams(deck[i]);
        }
    }

    // The Ingame scene template's roots in the test scene; the scene controller starts the quest
    // at the next frame.
    void BuildIngameScene() {
        const auto scene = engine::AssetSystem::LoadBuiltIn<engine::SceneTemplate>(
            "Assets/ProjectAssets/Scenes/Ingame.ostrel");
        roots_ = scene->Instantiate(registry_);
    }
    void DestroyIngameScene() {
        for (engine::GameObject* root : roots_)
            engine::Object::Destroy(root);
        roots_.clear();
        Step();
    }

    IngameManager* Manager() const { return IngameManager::Instance(); }
    // A frame; a result panel waiting for the player is closed as the player would close it.
    void Step(double seconds = 1.0 / 60) {
        Frame(seconds);
        if (!closeResultPanels) return;
        if (GameResultPanel* panel = engine::FindFirstObjectByType<GameResultPanel>();
            panel && panel->IsEnableAndroidBackKey())
            panel->OnClickFinishButton();
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }
    bool StartQuest(int questId, int seed, int enableEnemy = 0) {
        WriteSoloRoom(questId, seed, enableEnemy);
        BuildIngameScene();
        return StepUntil(
                   [this] { return Manager() && (Manager()->IsRunning() || Manager()->IsStartFailed()); }) &&
               Manager()->IsRunning();
    }

    bool closeResultPanels = true;
    testsupport::TempDirectory data_;
    testsupport::TempDirectory patched_;
    engine::ComponentRegistry registry_;
    LocalSaveManager* save_ = nullptr;
    RecordingSceneServices services_;
    MasterDataManager* master_ = nullptr;
    KorvoAudioDefinition::AudioManager* audio_ = nullptr;
    std::shared_ptr<engine::ComponentRegistry> audioRegistry_;
    KorvoPhotonManager* photon_ = nullptr;
    std::vector<engine::GameObject*> roots_;
};

}  // namespace questtest
