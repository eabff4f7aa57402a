/*
 * Gives enemy code one place to borrow, return and create in-game objects, and to reach the camera
 * shake and common sounds. Lend and Return mirror each other: the pool is tried first, and
 * KeyNotFoundException marks a kind without one, which is then instantiated on Lend and destroyed
 * on Return. Calls made while the managers are absent do nothing or give null, apart from Return,
 * which destroys the object.
 */
#include "ingame/enemies/core/EnemyLending.h"

#include "audio/AudioManager.h"
#include "core/errors/StandardErrors.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/player/PlayerCamera.h"

namespace EnemyLending {

engine::GameObject* Lend(IngameManagerDefs::LoadedObjects kind) {
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    ObjectPools* pools = ingame ? ingame->Pool() : nullptr;
    // The template is tested before the pool is asked. Without pools the answer is null even for a
    // loaded kind.
    if (!pools || !ingame->IsLoaded(kind)) return nullptr;
    try {
        return pools->GetObject(kind);
    } catch (const KeyNotFoundException&) {
        // A kind without a pool of its own: a new object of its template.
        return ingame->InstantiateLoadedObject(kind, engine::Vector3::zero, engine::Quaternion::identity,
                                               nullptr);
    }
}

// The kind must be the one the object was lent with, since it selects the pool.
void Return(IngameManagerDefs::LoadedObjects kind, engine::GameObject* object) {
    if (!object) return;
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    ObjectPools* pools = ingame ? ingame->Pool() : nullptr;
    try {
        if (pools) {
            pools->ReleaseObject(kind, object);
            // Leaves before the Destroy below, which is reached just when no pool took the object.
            return;
        }
    } catch (const KeyNotFoundException&) {
    }
    engine::Destroy(object);
}

// Goes past the pools, so each call creates a new object.
engine::GameObject* Instantiate(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position) {
    IngameManagerBase* ingame = IngameManagerBase::Instance();
    if (!ingame || !ingame->IsLoaded(kind)) return nullptr;
    return ingame->InstantiateLoadedObject(kind, position, engine::Quaternion::identity, nullptr);
}

engine::GameObject* LendAt(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                           engine::Vector3 localScale) {
    engine::GameObject* object = Lend(kind);
    if (!object) return nullptr;
    // A pooled object may still carry the transform of its last use, so position and scale are
    // both set.
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(localScale);
    return object;
}

void ShakeMainCamera(float power, float decPower, float speed) {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
            follower->Shake(power, decPower, speed);
}

// The number is cast without a range check, so the caller must pass a real ShakePower value.
void ShakeMainCamera(int shakePower) {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* follower = camera->gameObject()->GetComponent<PlayerCamera>())
            follower->Shake(static_cast<PlayerCamera::ShakePower>(shakePower));
}

void PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind kind) {
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->PlayInGameCommonSound(kind);
}

}  // namespace EnemyLending
