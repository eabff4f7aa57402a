/*
 * Sets up sound for a developer scene in two independent parts: AddDevAudio builds the manager
 * with its mixer and player template, and ReadSampleAudioLists reads the audio tables in one open
 * and close of the database.
 */
#include "devtools/DevAudio.h"

#include <memory>

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "audio/AudioMasterLists.h"
#include "audio/AudioPlayerPrefab.h"
#include "audio/MainAudioMixer.h"
#include "core/configuration/ProjectDefinition.h"
#include "engine/object/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "masterdata/LocalDatabaseManager.h"

using namespace KorvoAudioDefinition;

AudioManager* AddDevAudio(engine::GameObject* managers, const engine::ComponentRegistry& registry) {
    managers->AddComponent<AssetCrateManager>();
    auto* audio = managers->AddComponent<AudioManager>();
    audio->SetMainAudioMixer(MainAudioMixer::Create());
    // The registry is lent, not owned: the empty deleter keeps the shared pointer from freeing it,
    // so the caller's registry must outlive the player prefab.
    audio->SetAudioPlayerPrefabs(AudioManager::AudioPlayerPrefabs::AllOf(AudioPlayerPrefab(
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate::Load("AudioPlayer")),
        std::shared_ptr<const engine::ComponentRegistry>(&registry,
                                                         [](const engine::ComponentRegistry*) {}))));
    return audio;
}

KorvoMasterData::MasterDataLists ReadSampleAudioLists() {
    // Loaded first because the connection takes its password from ProjectConfig.
    ProjectDefinition::LoadProjectConfig();
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(KORVO_SAMPLE_MASTER_DATABASE, ProjectDefinition::ProjectConfig->Password);
    KorvoMasterData::MasterDataLists lists = ReadAudioMasterLists(db);
    db.SQLiteClose();
    return lists;
}
