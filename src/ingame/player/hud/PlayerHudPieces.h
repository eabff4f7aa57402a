#pragma once
// The HUD pieces a player makes on the MapObjectUI canvas (its HP gauge and direction arrow). A
// scene without that canvas or without a catalogue shows none; a scene with both must have their
// templates.
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ICanvasLookup.h"

namespace engine {
class Canvas;
}

namespace PlayerHudPieces {

// The scene's MapObjectUI canvas, or null.
engine::Canvas* MapObjectCanvas(const ManagerHolder& holder);
// With the canvas and a catalogue, the gauge's template (and the arrow's, withArrow) must be
// loaded: otherwise KeyNotFoundException naming the template's address.
void CheckTemplates(const ManagerHolder& holder, bool withArrow);
// A new piece of the kind under the canvas; null without the canvas, the catalogue or the template.
engine::GameObject* Instantiate(const ManagerHolder& holder, IngameManagerDefs::LoadedObjects kind);

template <class T>
T* Instantiate(const ManagerHolder& holder, IngameManagerDefs::LoadedObjects kind) {
    engine::GameObject* piece = Instantiate(holder, kind);
    return piece ? piece->GetComponent<T>() : nullptr;
}

}  // namespace PlayerHudPieces
