#include "ingame/enemies/EnemyComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/enemies/core/EffectMiddleBossAppear.h"
#include "ingame/enemies/core/EnemyObject.h"

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
    registry.Register<EffectMiddleBossAppear>("EffectMiddleBossAppear",
                                              engine::ComponentFields<EffectMiddleBossAppear>().Field(
                                                  "appearParticle", &EffectMiddleBossAppear::appearParticle));
    registry.Register<EnemyObject>("EnemyObject");
}
