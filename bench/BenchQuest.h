#pragma once
// The quest benches' scaffolding: the servers and data assets a developer start needs, and a fresh
// loop with its root services and a solo room of the sample deck for one quest.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetCrateManager.h"
#include "audio/AudioClipLoader.h"
#include "audio/AudioManager.h"
#include "audio/MainAudioMixer.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderServer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Installed.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/InGameDataAssets.h"
#include "ingame/quest/IngameSceneComponents.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/slot/SampleDeck.h"

namespace benchquest {

// Once per bench: null audio and render devices, the clip loader, the data assets, the project
// configuration, and persistent data in a temporary folder of the bench's name.
inline void InstallQuestBenchServers(const std::string& benchName) {
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / benchName);
    engine::AudioServer::Install(std::make_unique<engine::NullAudioDevice>());
    engine::RenderServer::Install(std::make_unique<engine::NullRenderDevice>());
    KorvoAudioDefinition::InstallAudioClipLoader();
    RegisterInGameDataAssets();
    ProjectDefinition::LoadProjectConfig();
}

inline void UninstallQuestBenchServers() {
    engine::RenderServer::Uninstall();
    engine::AudioServer::Uninstall();
}

class ChildCameraMarker final : public engine::Behaviour {};

// A fresh loop with the root services of the developer start and the host's solo room of the
// sample deck for the quest.
struct QuestBench {
    QuestBench(int questId, int seed) : clock(&engine::PlayerLoop::ResetForTests()) {
        engine::SceneManager::RegisterSceneBuilder("Bench", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Bench");
        RegisterAllIngameSceneComponents(registry);
        registry.Register<ChildCameraMarker>("SceneLoaderChildCamera");
        engine::Installed<const engine::ComponentRegistry>::Set(registry);
        engine::AssetSystem::AddBuiltInCatalogue();
        engine::GameObject* root = engine::GameObject::Create("Services");
        root->AddComponent<LocalSaveManager>();
        root->AddComponent<AssetCrateManager>();
        root->AddComponent<MasterDataManager>()->LoadDatabaseFile(KORVO_MASTERDATA_DATABASE,
                                                                  KORVO_MASTERDATA_PASSWORD);
        auto* audio = root->AddComponent<KorvoAudioDefinition::AudioManager>();
        audio->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
        audio->Initialize();
        photon = root->AddComponent<KorvoPhotonManager>();
        Frame();
        photon->UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                     KorvoPhotonManager::QuestKind::Solo, 1, 3, 0, questId, 1, 1, seed);
        std::vector<InitialPlayerParamNetworkObject> deck = SampleDeck();
        for (std::size_t i = 0; i < deck.size(); ++i) {
            deck[i].PlayerId = static_cast<int>(i) + 1;
            photon->GetHostPlayerDeck().SetParams(deck[i]);
        }
    }
    ~QuestBench() {
        engine::Installed<const engine::ComponentRegistry>::Remove(&registry);
        engine::PlayerLoop::ResetForTests();
    }
    QuestBench(const QuestBench&) = delete;
    QuestBench& operator=(const QuestBench&) = delete;

    void Frame() {
        clock->Advance(1.0 / 60);
        engine::PlayerLoop::RunFrame();
    }

    engine::ManualClock* clock;
    engine::ComponentRegistry registry;
    KorvoPhotonManager* photon = nullptr;
};

}  // namespace benchquest
