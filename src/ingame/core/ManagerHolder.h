#pragma once
// One-step access to the manager singletons an in-game object needs, taken once when the holder
// is made (a manager missing then stays none: make a new holder to see a later one). Weak
// handles: a manager destroyed meanwhile reads as none, never as a dangling pointer. Managers of
// subsystems not built yet join the list when they arrive.
#include "engine/object/ObjectRef.h"

class MasterDataManager;
class AssetCrateManager;
namespace KorvoAudioDefinition {
class AudioManager;
}
class GameManager;
class KorvoPhotonManager;

class ManagerHolder {
  public:
    ManagerHolder();

    ::MasterDataManager* MasterDataManager() const;
    ::AssetCrateManager* AssetCrateManager() const;
    KorvoAudioDefinition::AudioManager* AudioManager() const;
    ::GameManager* GameManager() const;
    ::KorvoPhotonManager* KorvoPhotonManager() const;

  private:
    engine::ObjectRef<::MasterDataManager> masterDataManager_;
    engine::ObjectRef<::AssetCrateManager> assetCrateManager_;
    engine::ObjectRef<KorvoAudioDefinition::AudioManager> audioManager_;
    engine::ObjectRef<::GameManager> gameManager_;
    engine::ObjectRef<::KorvoPhotonManager> korvoPhotonManager_;
};
