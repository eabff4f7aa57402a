#include "ingame/enemies/core/EnemyLending.h"

#include "audio/AudioManager.h"
#include "core/errors/StandardErrors.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/ObjectPools.h"

namespace EnemyLending {

engine::GameObject* Lend(IngameManagerDefs::LoadedObjects kind) {
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    ObjectPools* pools = ingame ? ingame->Pool() : nullptr;
    if (!pools || !ingame->IsLoaded(kind)) return nullptr;
    try {
        return pools->GetObject(kind);
    } catch (const KeyNotFoundException&) {
        return nullptr;
    }
}

void Return(IngameManagerDefs::LoadedObjects kind, engine::GameObject* object) {
    if (!object) return;
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    ObjectPools* pools = ingame ? ingame->Pool() : nullptr;
    try {
        if (pools) {
            pools->ReleaseObject(kind, object);
            return;
        }
    } catch (const KeyNotFoundException&) {
    }
    engine::Destroy(object);
}

engine::GameObject* Instantiate(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position) {
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    if (!ingame || !ingame->IsLoaded(kind)) return nullptr;
    return ingame->InstantiateLoadedObject(kind, position, engine::Quaternion::identity, nullptr);
}

void PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

}  // namespace EnemyLending
