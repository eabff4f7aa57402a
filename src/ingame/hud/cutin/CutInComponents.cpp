/*
 * Ties component names and field names to C++ members, so that templates can fill them. The
 * strings are the keys, and renaming a member does not change them. The two cut-ins share one
 * field list; the countdown banner has its own.
 */
#include "ingame/hud/cutin/CutInComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/hud/cutin/BossCutIns.h"
#include "ingame/hud/cutin/InGameBossSpAttackCountDownTelop.h"

namespace {

// Holds the fields both cut-ins inherit from BossCutInBase; it is a template because
// ComponentFields is typed by the concrete class, which lets the caller chain further fields.
template <class CutIn>
engine::ComponentFields<CutIn> CutInFields() {
    return engine::ComponentFields<CutIn>()
        .Field("cutinObject", &CutIn::cutinObject)
        .Field("bossImage", &CutIn::bossImage)
        .Field("playableDirector", &CutIn::playableDirector);
}

}  // namespace

void RegisterCutInComponents(engine::ComponentRegistry& registry) {
    registry.Register<InGameBossSpAttackStartCutIn>("InGameBossSpAttackStartCutIn",
                                                    CutInFields<InGameBossSpAttackStartCutIn>());
    registry.Register<InGameBossAppearEffect>(
        "InGameBossAppearEffect", CutInFields<InGameBossAppearEffect>()
                                      .Field("dengerSecondTime", &InGameBossAppearEffect::dengerSecondTime)
                                      .Field("dengerObject", &InGameBossAppearEffect::dengerObject)
                                      .Field("dengerParticle", &InGameBossAppearEffect::dengerParticle));
    // Not derived from BossCutInBase, so CutInFields cannot serve it.
    registry.Register<InGameBossSpAttackCountDownTelop>(
        "InGameBossSpAttackCountDownTelop",
        engine::ComponentFields<InGameBossSpAttackCountDownTelop>().Field(
            "textCountDownSecond", &InGameBossSpAttackCountDownTelop::textCountDownSecond));
}
