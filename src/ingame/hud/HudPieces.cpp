/*
 * Helpers through which HUD pieces reach the catalogue, the canvases and the audio, each
 * tolerating an absent manager. CreateOnCanvas resolves its parent through Canvas before it
 * instantiates, so a missing canvas leaves no orphan object behind. The only state kept between
 * calls is the set of kinds whose template error was already logged.
 */
#include "ingame/hud/HudPieces.h"

#include <set>
#include <string>

#include "audio/AudioManager.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/templates/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ActionClock.h"
#include "ingame/core/CanvasManager.h"

namespace HudPieces {

bool CheckReferences(engine::Behaviour& piece, std::string_view className,
                     std::initializer_list<Reference> references) {
    // List order decides which field is reported: with a present and b and c missing, only b is
    // logged, because the loop returns at the first gap.
    for (const Reference& reference : references) {
        if (reference.present) continue;
        engine::Debug::LogError("[" + std::string(className) + "] The template " +
                                piece.gameObject()->name() + " has no " + reference.field +
                                "; the piece is off");
        piece.SetEnabled(false);
        return false;
    }
    return true;
}

engine::Canvas* Canvas(CanvasManagerDefs::Kind canvas) {
    const CanvasManager* canvases = CanvasManager::Instance();
    return canvases ? canvases->GetCanvas(canvas) : nullptr;
}

engine::GameObject* CreateOnCanvas(IngameManagerDefs::LoadedObjects kind, CanvasManagerDefs::Kind canvas,
                                   bool asFirstChild) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    engine::Canvas* parent = Canvas(canvas);
    if (!catalogue || !parent || !catalogue->IsLoaded(kind)) return nullptr;
    engine::GameObject* made = nullptr;
    try {
        made = catalogue->InstantiateLoadedObject(kind, {}, engine::Quaternion::identity, nullptr);
    } catch (const engine::TemplateError& error) {
        // Named once per kind; the battle goes on without the piece.
        static std::set<IngameManagerDefs::LoadedObjects> refused;
        // The set is static, so after its first failure a kind stays silent for the rest of the
        // process, even if a later error differs.
        if (refused.insert(kind).second) engine::Debug::LogError("[HudPieces] " + std::string(error.what()));
        return nullptr;
    }
    // Passing false keeps the template's local placement relative to the canvas instead of
    // preserving the world placement.
    made->transform()->SetParent(parent->transform(), false);
    if (asFirstChild) made->transform()->SetAsFirstSibling();
    return made;
}

void PlayCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind kind) {
    if (KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGameCommonSound(kind);
}

float ActionDT() {
    return CurrentActionDT();
}

}  // namespace HudPieces
