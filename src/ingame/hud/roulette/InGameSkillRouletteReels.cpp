/*
 * Creates reels on demand and destroys them on return, remembering the lent ones so that a pointer
 * it did not lend is ignored.
 */
#include "ingame/hud/roulette/InGameSkillRouletteReels.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "ingame/hud/HudPieces.h"

ISkillRouletteReel* InGameSkillRouletteReels::LendReel() {
    // Drops references to reels that are already gone, so they do not pile up.
    std::erase_if(lent, [](const engine::ObjectRef<SkillRoulette>& reel) { return !reel; });
    engine::GameObject* object = HudPieces::CreateOnCanvas(IngameManagerDefs::LoadedObjects::SkillRouletteUI,
                                                           CanvasManagerDefs::Kind::GameControll);
    SkillRoulette* reel = object ? object->GetComponent<SkillRoulette>() : nullptr;
    if (!reel) {
        // Without this, an object lacking the component would stay on the canvas.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    lent.emplace_back(reel);
    return reel;
}

void InGameSkillRouletteReels::ReturnReel(ISkillRouletteReel* reel) {
    const auto found =
        std::find_if(lent.begin(), lent.end(), [reel](const engine::ObjectRef<SkillRoulette>& held) {
            // Testing held first keeps a null argument from matching an empty reference.
            return held.Get() && static_cast<ISkillRouletteReel*>(held.Get()) == reel;
        });
    if (found == lent.end()) return;
    engine::Destroy(found->Get()->gameObject());
    lent.erase(found);
}
