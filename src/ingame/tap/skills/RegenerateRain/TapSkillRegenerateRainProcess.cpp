/*
 * Places one regenerate rain and ends at once. StartProcess picks the centre, from the sign if one
 * was shown and otherwise from the caster, and GenerateRegenerateRain lends the field there and
 * sets it up. The table entry describes the same field, so that it can also be set up directly
 * from a row. After the hand-over the rain keeps its own time and does not need the process.
 */
#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRainProcess.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/RegenerateRain/TapSkillRegenerateRain.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillRegenerateRainProcess::ExtraParam TapSkillRegenerateRainProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    // Without a versatile block LimitDistance stays at the struct's default.
    if (const auto* versatile = levelParams.VersatileParams())
        extra.LimitDistance = versatile->RateOrZero(static_cast<int>(VersatileIndex::LimitDistance));
    return extra;
}

TapSkillTable::Entry TapSkillRegenerateRainProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillRegenerateRain;
    // RecordForm includes the sign position because StartProcess takes its centre from it; an
    // angle alone would not give the spot.
    return {
        "TapSkillRegenerateRainProcess",
        kind,
        &TapSkillTable::New<TapSkillRegenerateRainProcess>,
        Loaded::TapSkillRegenerateRainSign,
        TapSkillTable::SetupForm::Base,
        TapSkillTable::RecordForm::CentreAngleAndSignPosition,
        {{static_cast<int>(VersatileIndex::LimitDistance), "LimitDistance", Reader::Rate}},
        {{"TapSkillRegenerateRain",
          {"TapSkillPlayerField", "AttackSkillFriendlyFireBulletBase", "AttackSkillObject", "ActionObject"},
          {{Loaded::TapSkillRegenerateRain, kind}},
          [](engine::ComponentRegistry& registry) {
              // The template calls these fields "animator" and "damageCollider", while the members
              // are fieldAnimator and fieldCollider. The strings must follow the template.
              registry.Register<TapSkillRegenerateRain>(
                  "TapSkillRegenerateRain",
                  AttackSkillObjectFields<TapSkillRegenerateRain>()
                      .Field("animator", &TapSkillRegenerateRain::fieldAnimator)
                      .Field("damageCollider", &TapSkillRegenerateRain::fieldCollider));
          },
          [](AttackSkillObject& object, int playerId, float attackPower, float,
             const Skill::LevelParams& params) {
              // The unnamed float is the shield damage rate, which the rain has no use for. The
              // fixed heal is 0 here, and the centre is wherever the object was placed.
              static_cast<TapSkillRegenerateRain&>(object).Setup(playerId, attackPower, 0.0f,
                                                                 object.transform()->position(), &params);
          },
          {},
          {}}}};
}

void TapSkillRegenerateRainProcess::StartProcess() {
    engine::Vector3 centre = signPosition;
    // The engine's vector equality: no sign was shown.
    if (centre.sqrMagnitude() < 9.9999994e-11f)
        if (const Player* caster = MyPlayer()) centre = caster->GetCenterPosition();
    if (levelParams) GenerateRegenerateRain(centre);
    // Runs whether or not a rain was made, so a missing row still ends the process.
    Disappear();
}

void TapSkillRegenerateRainProcess::GenerateRegenerateRain(engine::Vector3 centerPosition) {
    // The process's fixed damage value is passed on as the rain's fixed heal. If the loan fails,
    // no rain appears and the caller carries on.
    if (auto* rain = LendAttackObject<TapSkillRegenerateRain>(Loaded::TapSkillRegenerateRain, centerPosition))
        rain->Setup(playerId, playerAttackPower, static_cast<float>(fixedDamageValue), centerPosition,
                    levelParams);
}
