#pragma once
// The in-game objects an enemy lends for its numbers, drops and effects: from the kind's pool, or
// made from its template for a kind without a pool. Without an in-game manager or the kind's
// template the request answers null (the caller shows nothing).
#include "engine/math/Vector3.h"
#include "masterdata/definitions/InGameCommonSoundDefs.h"
#include "masterdata/definitions/IngameManagerDefs.h"

namespace engine {
class GameObject;
}

namespace EnemyLending {

engine::GameObject* Lend(IngameManagerDefs::LoadedObjects kind);
// A null object is ignored; without a pool the object is destroyed.
void Return(IngameManagerDefs::LoadedObjects kind, engine::GameObject* object);
// A new object of the template at the position (scene root).
engine::GameObject* Instantiate(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position);
// Lends the kind's object at the position with a uniform local scale (null as Lend).
engine::GameObject* LendAt(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                           engine::Vector3 localScale);
// Shakes the main camera's battle camera, when there is one.
void ShakeMainCamera(float power, float decPower, float speed);
// The same with a PlayerCamera::ShakePower value.
void ShakeMainCamera(int shakePower);
// The common in-game sound, when an audio manager exists.
void PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind kind);

}  // namespace EnemyLending
