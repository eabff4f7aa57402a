/*
 * Holds the two steps shared by the developer starts: loading the sample master data, and
 * preparing audio, scene loader and room gateway around a new starter object.
 */
#include "devtools/DevCoreStart.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "core/configuration/ProjectDefinition.h"
#include "engine/object/GameObject.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "startup/flow/SceneLoader.h"

MasterDataManager& LoadDevMasterData() {
    // Must come first: the database password is read from the loaded project configuration.
    ProjectDefinition::LoadProjectConfig();
    MasterDataManager* master = MasterDataManager::Instance();
    if (!master) throw std::runtime_error("no MasterDataManager in the root scene");
    master->LoadDatabaseFile(KORVO_SAMPLE_MASTER_DATABASE, ProjectDefinition::ProjectConfig->Password);
    return *master;
}

engine::GameObject& CreateDevStarter(const std::string& name) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->Initialize();
    if (SceneLoader* loader = SceneLoader::Instance()) loader->startAtTitle = false;
    engine::GameObject* starter = engine::GameObject::Create(name);
    // Added only when no gateway exists, so the root scene's own one stays the only one.
    if (!KorvoPhotonManager::Instance()) starter->AddComponent<KorvoPhotonManager>();
    return *starter;
}
