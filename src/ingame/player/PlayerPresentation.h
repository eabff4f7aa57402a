#pragma once
// The player's small pieces (aim guide, shadow, weapon, effects) come from the in-game catalogue;
// a kind the catalogue has not loaded (or no catalogue) gives no piece.
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"

template <class T>
T* InstantiatePlayerPiece(IngameManagerDefs::LoadedObjects kind, engine::Transform* parent) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue || !catalogue->IsLoaded(kind)) return nullptr;
    return catalogue->InstantiateLoadedObject<T>(kind, parent->position(), engine::Quaternion::identity,
                                                 parent);
}
