/*
 * Builds one StartupServices object, adds the service components to it and fills the Installed
 * slots with the implementations of several interfaces. The order matters: the project
 * configuration loads first, the caller's addresses then replace the configured ones, and after
 * that the configuration contexts are initialised and the remaining services are added.
 */
#include "StartupServices.h"

#include <memory>

#include "ai/NPCPlayerProcesser.h"
#include "audio/AudioManager.h"
#include "audio/MainAudioMixer.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/ConfigContextInitializer.h"
#include "core/configuration/ProjectDefinition.h"
#include "core/device/AdsManager.h"
#include "core/device/NotificationManager.h"
#include "core/device/PushMessagingManager.h"
#include "core/device/VibrationManager.h"
#include "core/save/LocalSaveManager.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/player/buffs/PlayerDeckBuffSource.h"
#include "masterdata/DownloadManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/slot/CharacterParameterSource.h"
#include "outgame/common/NetworkConnectionErrorPrompt.h"
#include "startup/flow/BackendRequestIndicator.h"
#include "startup/flow/MaintenanceTimer.h"
#include "startup/popups/StartupPopupNeighbours.h"
#include "startup/title/StartupBackKeyTargets.h"
#include "startup/title/TitleBackendNeighbours.h"
#include "stats/StatEngineDeckBattlePower.h"
#include "stats/StatEngineParameterSource.h"

void InstallStartupServices(const engine::ComponentRegistry& registry, const std::string& backendUrl,
                            const std::string& contentUrl, const std::string& roomServiceUrl) {
    // Comes before the object is created, so a project configuration that does not load throws
    // with no service added or installed.
    ProjectDefinition::LoadProjectConfig();
    engine::GameObject* services = engine::GameObject::Create("StartupServices");
    ApplicationConfigManager* config = services->AddComponent<ApplicationConfigManager>(KORVO_CONTENT_DIR);
    // An empty address leaves the configured one in place. The replacements are made before the
    // contexts are initialised and the back-end services are added, so that these start with the
    // final addresses.
    if (!backendUrl.empty()) config->ApplicationConfig()->SetBackendUrl(backendUrl);
    if (!contentUrl.empty()) config->ApplicationConfig()->contentDeliveryBaseUrl = contentUrl;
    if (!roomServiceUrl.empty()) config->ApplicationConfig()->SetRoomServiceUrl(roomServiceUrl);
    ConfigContextInitializer::Initialize();
    services->AddComponent<LocalSaveManager>();
    services->AddComponent<ServerAccessManager>()->SetRequestIndicator(
        std::make_shared<BackendRequestIndicator>());
    Installed<IMaintenanceSchedule>::Set(MaintenanceTimerProvider::GetShared());
    Installed<INetworkErrorPrompt>::Set(std::make_shared<NetworkConnectionErrorPrompt>());
    services->AddComponent<Orvex::DownloadManager>();
    services->AddComponent<MasterDataManager>();
    auto* audio = services->AddComponent<KorvoAudioDefinition::AudioManager>();
    audio->SetMainAudioMixer(KorvoAudioDefinition::MainAudioMixer::Create());
    // The shared pointer to the registry has a deleter that does nothing: the registry stays the
    // caller's, and it must outlive the audio manager that holds the prefabs.
    audio->SetAudioPlayerPrefabs(
        KorvoAudioDefinition::AudioManager::AudioPlayerPrefabs::AllOf(KorvoAudioDefinition::AudioPlayerPrefab(
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")),
            std::shared_ptr<const engine::ComponentRegistry>(&registry,
                                                             [](const engine::ComponentRegistry*) {}))));
    services->AddComponent<InGameBridgeManager>();
    services->AddComponent<AdsManager>();
    services->AddComponent<NotificationManager>();
    services->AddComponent<PushMessagingManager>();
    services->AddComponent<StartupBackKeyTargets>();
    // Static because the slot is given the object itself and not a shared pointer: it has to exist
    // after this function returns.
    static FacadeTermsBackend terms;
    Installed<ITermsOfServiceBackend>::Set(terms);
    Installed<const ICharacterParameterSource>::Set(std::make_shared<StatEngineParameterSource>());
    Installed<const IDeckBattlePower>::Set(std::make_shared<StatEngineDeckBattlePower>());
    Installed<const IDeckBuffSource>::Set(std::make_shared<PlayerDeckBuffSource>());
    InstallPartnerAI();
}
