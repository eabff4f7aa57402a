/*
 * Tells the component registry how the enemies' objects are put together: a type name stands for a
 * C++ class, a field name for one of its members. The attack and boss tables add their own types
 * first, then the shared enemy parts follow one by one. Plain members go in as pointers to
 * members, which needs the full class definitions included here; the spawn rings' curves go
 * through a reader and a copier instead.
 */
#include "ingame/enemies/EnemyComponents.h"

#include "engine/anim/AnimationCurveField.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/core/EffectMiddleBossAppear.h"
#include "ingame/enemies/core/EnemyAppearSign.h"
#include "ingame/enemies/core/EnemyBoarDashEffect.h"
#include "ingame/enemies/core/EnemyDeathExplosionEffect.h"
#include "ingame/enemies/core/EnemyDisappearEffect.h"
#include "ingame/enemies/core/EnemyDogifyBuffViewer.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/enemies/core/EnemyShieldEffect.h"
#include "ingame/enemies/core/EnemySpawnAreaCircles.h"
#include "ingame/enemies/core/EnemySpriteLuckyMonsterObject.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/core/EnemyStatusEffects.h"
#include "ingame/enemies/core/TapSkillPetRifySmokeEffect.h"
#include "ingame/enemies/core/marks/EnemyExclamationMark.h"
#include "ingame/enemies/core/marks/EnemyHPGauge.h"
#include "ingame/enemies/core/marks/EnemyHateLine.h"
#include "ingame/enemies/core/marks/EnemyShieldBreakUI.h"

// The compiler checks the member pointer of an entry but not the text beside it, so a misspelt
// type or field name still builds. Renaming a member in C++ leaves the text as it is; change the
// text only together with the data that uses it.
void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
    EnemyAttackObjectTable::RegisterComponents(registry);
    BossEnemyTable::RegisterComponents(registry);
    registry.Register<EffectMiddleBossAppear>("EffectMiddleBossAppear",
                                              engine::ComponentFields<EffectMiddleBossAppear>().Field(
                                                  "appearParticle", &EffectMiddleBossAppear::appearParticle));
    // Registered without a field list, so this entry binds none of EnemyObject's members by name;
    // the same goes for the other one-argument entries below.
    registry.Register<EnemyObject>("EnemyObject");
    // kTypeName comes from the class itself, so this name follows the constant when it changes;
    // entries with a literal have to be kept in step by hand.
    registry.Register<EnemyDeathExplosionEffect>(
        EnemyDeathExplosionEffect::kTypeName,
        engine::ComponentFields<EnemyDeathExplosionEffect>()
            .Field("enemyDisappearTime", &EnemyDeathExplosionEffect::enemyDisappearTime)
            .Field("effectDisappearTime", &EnemyDeathExplosionEffect::effectDisappearTime)
            .Field("shakePower", &EnemyDeathExplosionEffect::shakePower));
    // The double n stands in both the class name and the registered text, while the header is
    // spelt EnemyDisappearEffect, so a search for one spelling misses the other.
    registry.Register<EnnemyDisappearEffect>("EnnemyDisappearEffect",
                                             engine::ComponentFields<EnnemyDisappearEffect>().Field(
                                                 "lifeFrame", &EnnemyDisappearEffect::lifeFrame));
    registry.Register<EnemyStunEffect>("EnemyStunEffect");
    registry.Register<EnemyBoarDashEffect>(
        EnemyBoarDashEffect::kTypeName,
        engine::ComponentFields<EnemyBoarDashEffect>().Field("particle", &EnemyBoarDashEffect::particle));
    // Fire, water and plant each take two entries, a frame object and an element object, so a
    // further element would need both. Where members with such similar names share a type, the
    // compiler cannot tell a swapped pair.
    registry.Register<EnemyHPGauge>(
        EnemyHPGauge::kTypeName,
        engine::ComponentFields<EnemyHPGauge>()
            .Field("myRectTransform", &EnemyHPGauge::myRectTransform)
            .Field("uis", &EnemyHPGauge::uis)
            .Field("hpGauge", &EnemyHPGauge::hpGauge)
            .Field("hpFrame", &EnemyHPGauge::hpFrame)
            .Field("hpBase", &EnemyHPGauge::hpBase)
            .Field("shieldGaugeObject", &EnemyHPGauge::shieldGaugeObject)
            .Field("shieldGauge", &EnemyHPGauge::shieldGauge)
            .Field("elementFireFrameObject", &EnemyHPGauge::elementFireFrameObject)
            .Field("elementWaterFrameObject", &EnemyHPGauge::elementWaterFrameObject)
            .Field("elementPlantFrameObject", &EnemyHPGauge::elementPlantFrameObject)
            .Field("elementFireObject", &EnemyHPGauge::elementFireObject)
            .Field("elementWaterObject", &EnemyHPGauge::elementWaterObject)
            .Field("elementPlantObject", &EnemyHPGauge::elementPlantObject)
            .Field("targetMarkObject", &EnemyHPGauge::targetMarkObject)
            .Field("middleBossElementIconPosition", &EnemyHPGauge::middleBossElementIconPosition));
    registry.Register<EnemyExclamationMark>(EnemyExclamationMark::kTypeName);
    registry.Register<EnemyShieldEffect>(
        EnemyShieldEffect::kTypeName,
        engine::ComponentFields<EnemyShieldEffect>().Field("animator", &EnemyShieldEffect::animator));
    registry.Register<EnemyShieldBreakUI>(
        EnemyShieldBreakUI::kTypeName,
        engine::ComponentFields<EnemyShieldBreakUI>().Field("animator", &EnemyShieldBreakUI::animator));
    registry.Register<EnemyHateLine>(
        EnemyHateLine::kTypeName,
        engine::ComponentFields<EnemyHateLine>().Field("lineRenderer", &EnemyHateLine::lineRenderer));
    registry.Register<EnemyHealEffect>("EnemyHealEffect", engine::ComponentFields<EnemyHealEffect>().Field(
                                                              "particle", &EnemyHealEffect::particle));
    // particle is declared in EnemyResurrectEffectBase, and C++ converts a pointer to a base's
    // member to the derived class, so this entry and the next bind the same declaration while each
    // effect object holds its own value.
    registry.Register<EnemyResurrectEffect>("EnemyResurrectEffect",
                                            engine::ComponentFields<EnemyResurrectEffect>().Field(
                                                "particle", &EnemyResurrectEffectBase::particle));
    registry.Register<EnemyWaitResurrectEffect>("EnemyWaitResurrectEffect",
                                                engine::ComponentFields<EnemyWaitResurrectEffect>().Field(
                                                    "particle", &EnemyResurrectEffectBase::particle));
    registry.Register<EnemyBurnFlames>("EnemyBurnFlames",
                                       engine::ComponentFields<EnemyBurnFlames>().Field(
                                           "flameSpriteObject", &EnemyBurnFlames::flameSpriteObject));
    registry.Register<EnemySpriteSmallObject>("EnemySpriteSmallObject");
    registry.Register<EnemySpriteLuckyMonsterObject>(EnemySpriteLuckyMonsterObject::kTypeName);
    registry.Register<EnemyLuckyMonsterAuraEffect>(EnemyLuckyMonsterAuraEffect::kTypeName);
    registry.Register<EnemyDogifyBuffViewer>(
        EnemyDogifyBuffViewer::kTypeName,
        engine::ComponentFields<EnemyDogifyBuffViewer>()
            .Field("offsetTransform", &EnemyDogifyBuffViewer::offsetTransform)
            .Field("costumeSpriteAnimator", &EnemyDogifyBuffViewer::costumeSpriteAnimator));
    registry.Register<TapSkillPetRifySmokeEffect>(
        TapSkillPetRifySmokeEffect::kTypeName,
        engine::ComponentFields<TapSkillPetRifySmokeEffect>().Field(
            "lifeTimeSecond", &TapSkillPetRifySmokeEffect::lifeTimeSecond));
    registry.Register<EnemyAppearSign>(
        "EnemyAppearSign", engine::ComponentFields<EnemyAppearSign>()
                               .Field("myRenderer", &EnemyAppearSign::myRenderer)
                               .Field("defaultEffectObject", &EnemyAppearSign::defaultEffectObject)
                               .Field("soilEffectObject", &EnemyAppearSign::soilEffectObject)
                               .Field("snowEffectObject", &EnemyAppearSign::snowEffectObject)
                               .Field("airEffectObject", &EnemyAppearSign::airEffectObject));
    // The parameter is generic because both ring classes have a radiusCurve and share this reader.
    // The ring's present curve goes in as the last argument and the result is written over it.
    auto ringCurve = [](auto& ring, const engine::FieldReader& f) {
        ring.radiusCurve = engine::ReadAnimationCurve(f, "radiusCurve", ring.radiusCurve);
    };
    // Takes the curve by value and moves it into the ring, which saves a second copy.
    auto copyCurve = [](auto& ring, engine::AnimationCurve curve) { ring.radiusCurve = std::move(curve); };
    // radiusCurve is handled twice: Reader fills it from the field data, and Copied pairs the
    // member with the function that sets it on a ring. sprite needs only its Field entry.
    registry.Register<EnemySpawnAreaCircle>("EnemySpawnAreaCircle",
                                            engine::ComponentFields<EnemySpawnAreaCircle>()
                                                .Field("sprite", &EnemySpawnAreaCircle::sprite)
                                                .Reader(ringCurve)
                                                .Copied(&EnemySpawnAreaCircle::radiusCurve, copyCurve));
    // This ring binds no sprite, only its curve, through the same two lambdas, so a change to
    // either lambda reaches both ring types.
    registry.Register<EnemySpawnAreaParticleCircle>(
        "EnemySpawnAreaParticleCircle",
        engine::ComponentFields<EnemySpawnAreaParticleCircle>().Reader(ringCurve).Copied(
            &EnemySpawnAreaParticleCircle::radiusCurve, copyCurve));
}
