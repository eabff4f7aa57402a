#include "ingame/catalogue/InGameCatalogueComponents.h"

#include "engine/anim/AnimationCurveField.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/catalogue/DamageNumbers.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/catalogue/effects/EffectCoin.h"
#include "ingame/catalogue/effects/EffectHeal.h"

void RegisterInGameCatalogueComponents(engine::ComponentRegistry& registry) {
    using engine::ComponentFields;
    registry.Register<CharacterShadow>("CharacterShadow",
                                       ComponentFields<CharacterShadow>()
                                           .Field("spriteRenderer", &CharacterShadow::spriteRenderer)
                                           .Field("baseShadowOffset", &CharacterShadow::baseShadowOffset)
                                           .Field("shadowJumpOffset", &CharacterShadow::shadowJumpOffset));
    registry.Register<CommonAdditionalCollider>("CommonAdditionalCollider",
                                                ComponentFields<CommonAdditionalCollider>().Field(
                                                    "collider2d", &CommonAdditionalCollider::collider2d));
    registry.Register<DamageNumbers>(
        "DamageNumbers",
        ComponentFields<DamageNumbers>()
            .Field("scaleSpeed", &DamageNumbers::scaleSpeed)
            .Reader([](DamageNumbers& c, const engine::FieldReader& f) {
                c.curve = engine::ReadAnimationCurve(f, "curve", c.curve);
            })
            .Copied(&DamageNumbers::curve,
                    [](DamageNumbers& c, engine::AnimationCurve curve) { c.curve = std::move(curve); }));
    registry.Register<EffectCoin>(
        "EffectCoin", ComponentFields<EffectCoin>()
                          .Reader([](EffectCoin& c, const engine::FieldReader& f) {
                              c.jumpCurve = engine::ReadAnimationCurve(f, "jumpCurve", c.jumpCurve);
                          })
                          .Copied(&EffectCoin::jumpCurve, [](EffectCoin& c, engine::AnimationCurve curve) {
                              c.jumpCurve = std::move(curve);
                          }));
    registry.Register<EffectHeal>("EffectHeal", ComponentFields<EffectHeal>()
                                                    .Field("playerId", &EffectHeal::playerId)
                                                    .Field("healHp", &EffectHeal::healHp));
}
