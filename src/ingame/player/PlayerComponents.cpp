#include "ingame/player/PlayerComponents.h"

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/player/PlayerEffects.h"
#include "ingame/player/PlayerHandFollower.h"
#include "ingame/player/PlayerItemPicker.h"
#include "ingame/player/PlayerReviveManager.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<Player>("Player");
    registry.Register<PlayerHandFollower>(
        "PlayerHandFollower",
        ComponentFields<PlayerHandFollower>().Field("spriteRenderer", &PlayerHandFollower::spriteRenderer));
    registry.Register<EffectPlayerInvincible>(
        "EffectPlayerInvincible",
        ComponentFields<EffectPlayerInvincible>().Field("particle", &EffectPlayerInvincible::particle));
    registry.Register<EffectPlayerReviveSpeedUp>(
        "EffectPlayerReviveSpeedUp",
        ComponentFields<EffectPlayerReviveSpeedUp>().Field("particle", &EffectPlayerReviveSpeedUp::particle));
    registry.Register<PlayerDamageCollisionObject>(
        "PlayerDamageCollisionObject", ComponentFields<PlayerDamageCollisionObject>().Field(
                                           "myCollider", &PlayerDamageCollisionObject::myCollider));
    registry.Register<PlayerItemPicker>("PlayerItemPicker",
                                        ComponentFields<PlayerItemPicker>()
                                            .Field("playerId", &PlayerItemPicker::playerId)
                                            .Field("radius", &PlayerItemPicker::radius)
                                            .Field("myCollider", &PlayerItemPicker::myCollider));
    registry.Register<PlayerReviveManager>("PlayerReviveManager");
    registry.Register<EffectPlayerWarp>("EffectPlayerWarp", ComponentFields<EffectPlayerWarp>().Field(
                                                                "particle", &EffectPlayerWarp::particle));
}
