#include "ingame/core/ManagerHolder.h"

#include "assets/AssetCrateManager.h"
#include "audio/AudioManager.h"
#include "ingame/core/GameManager.h"
#include "masterdata/MasterDataManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

ManagerHolder::ManagerHolder()
    : masterDataManager_(::MasterDataManager::Instance()),
      assetCrateManager_(::AssetCrateManager::Instance()),
      audioManager_(KorvoAudioDefinition::AudioManager::Instance()),
      gameManager_(::GameManager::Instance()),
      korvoPhotonManager_(::KorvoPhotonManager::Instance()) {}

::MasterDataManager* ManagerHolder::MasterDataManager() const {
    return masterDataManager_.Get();
}
::AssetCrateManager* ManagerHolder::AssetCrateManager() const {
    return assetCrateManager_.Get();
}
KorvoAudioDefinition::AudioManager* ManagerHolder::AudioManager() const {
    return audioManager_.Get();
}
::GameManager* ManagerHolder::GameManager() const {
    return gameManager_.Get();
}
::KorvoPhotonManager* ManagerHolder::KorvoPhotonManager() const {
    return korvoPhotonManager_.Get();
}
