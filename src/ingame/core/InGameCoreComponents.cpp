/*
 * Ties each component type to the name it is registered under and to the fields registered with
 * it. Plain fields go in as a name and a member pointer, one type uses a getter and setter pair
 * instead, and types with nothing to carry over are registered by name alone.
 */
#include "ingame/core/InGameCoreComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/AimGuide.h"
#include "ingame/core/AnimationSelfDestroy.h"
#include "ingame/core/BlockingBlock.h"
#include "ingame/core/CameraFollowSprite.h"
#include "ingame/core/InGameTimeLimitObject.h"
#include "ingame/core/ParticleAlpha.h"
#include "ingame/core/ParticleSelfDestroy.h"
#include "ingame/core/SpineMaterials.h"

void RegisterInGameCoreComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    // The strings are separate from the C++ identifiers: renaming a member leaves its registered
    // name as it was, and data that uses the name keeps depending on that spelling.
    registry.Register<InGameTimeLimitObject>("InGameTimeLimitObject",
                                             ComponentFields<InGameTimeLimitObject>().Field(
                                                 "lifeTimeSecond", &InGameTimeLimitObject::lifeTimeSecond));
    registry.Register<ParticleAlpha>("ParticleAlpha", ComponentFields<ParticleAlpha>()
                                                          .Field("System", &ParticleAlpha::System)
                                                          .Field("Alpha", &ParticleAlpha::Alpha));
    registry.Register<ParticleSelfDestroy>("ParticleSelfDestroy",
                                           ComponentFields<ParticleSelfDestroy>()
                                               .Field("AliveTimer", &ParticleSelfDestroy::AliveTimer)
                                               .Field("direction", &ParticleSelfDestroy::direction)
                                               .Field("moveSpeed", &ParticleSelfDestroy::moveSpeed)
                                               .Field("particle", &ParticleSelfDestroy::particle));
    registry.Register<AnimationSelfDestroy>("AnimationSelfDestroy");
    registry.Register<AimGuide>("AimGuide", ComponentFields<AimGuide>()
                                                .Field("angle", &AimGuide::angle)
                                                .Field("horizontalDir", &AimGuide::horizontalDir)
                                                .Field("playerId", &AimGuide::playerId));
    // The getter returns the sprites by value, so the setter fills the other block from a copy and
    // the two containers stay separate. The decltype keeps the setter's parameter in step with the
    // member's type.
    registry.Register<BlockingBlock>(
        "BlockingBlock",
        ComponentFields<BlockingBlock>().Copied(
            [](const BlockingBlock& b) { return b.sprites; },
            [](BlockingBlock& b, const decltype(BlockingBlock::sprites)& s) { b.sprites = s; }));
    registry.Register<CameraFollowSprite>("CameraFollowSprite");
    registry.Register<SpineMaterials>("SpineMaterials",
                                      ComponentFields<SpineMaterials>().Field("sa", &SpineMaterials::sa));
}
