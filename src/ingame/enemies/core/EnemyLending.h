#pragma once
// The in-game objects an enemy lends for its numbers, drops and effects: from the kind's pool, or
// made from its template for the kinds that are not pooled. Without an in-game manager, without
// the kind's template or without its pool the request answers null (the caller shows nothing).
#include "engine/math/Vector3.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/definitions/InGameCommonSoundDefs.h"

namespace engine {
class GameObject;
}

namespace EnemyLending {

engine::GameObject* Lend(IngameManagerDefs::LoadedObjects kind);
// A null object is ignored; without a pool the object is destroyed.
void Return(IngameManagerDefs::LoadedObjects kind, engine::GameObject* object);
// A new object of the template at the position (scene root).
engine::GameObject* Instantiate(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position);
// The common in-game sound, when an audio manager exists.
void PlayCommonSound(KorvoAudioDefinition::InGameCommonSoundDefs::Kind kind);

}  // namespace EnemyLending
