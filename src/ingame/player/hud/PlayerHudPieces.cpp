/*
 * Checks for and creates the HUD templates a player needs on the MapObjectUI canvas.
 * CheckTemplates reports a missing template by throwing, whereas Instantiate quietly returns null,
 * so the check belongs before the pieces are made.
 */
#include "ingame/player/hud/PlayerHudPieces.h"

#include <string>

#include "core/errors/StandardErrors.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"

namespace PlayerHudPieces {

using Loaded = IngameManagerDefs::LoadedObjects;

engine::Canvas* MapObjectCanvas(const ManagerHolder& holder) {
    return FindCanvas(holder, CanvasManagerDefs::Kind::MapObjectUI);
}

void CheckTemplates(const ManagerHolder& holder, bool withArrow) {
    const IngameManagerBase* catalogue = IngameManagerBase::Instance();
    // A scene without a catalogue or the canvas shows no pieces, so it passes without a check.
    if (!catalogue || !MapObjectCanvas(holder)) return;
    for (const Loaded kind : {Loaded::PlayerHpGauge, Loaded::OtherPlayerDirectionArrowUI}) {
        if (kind == Loaded::OtherPlayerDirectionArrowUI && !withArrow) continue;
        // The gauge is tested first, so when both templates are missing the exception names the
        // gauge.
        if (!catalogue->IsLoaded(kind))
            throw KeyNotFoundException("The player HUD needs the template " + std::string(kIngameAssetRoot) +
                                       "/" +
                                       std::string(IngameManagerBase::IngameCommonResources()[kind].address) +
                                       ", which is not loaded");
    }
}

engine::GameObject* Instantiate(const ManagerHolder& holder, Loaded kind) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    engine::Canvas* canvas = MapObjectCanvas(holder);
    if (!catalogue || !canvas || !catalogue->IsLoaded(kind)) return nullptr;
    engine::Transform* parent = canvas->transform();
    // The new piece starts at the canvas's world position; its own frame update moves it from
    // there.
    return catalogue->InstantiateLoadedObject(kind, parent->position(), engine::Quaternion::identity, parent);
}

}  // namespace PlayerHudPieces
