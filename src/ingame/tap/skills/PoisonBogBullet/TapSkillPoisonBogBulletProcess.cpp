/*
 * Launches one poison bog bullet per use of the skill and describes the skill to the tap-skill
 * table. StartProcess turns the level row into an ExtraParam, lends the bullet ahead of the
 * caster, hands it the attack values and then disappears. The table entry names the process, its
 * sign and the objects the skill lends, with a lambda to register each component's template fields
 * and another to set an object up straight from a row. CreateExtraParam is shared by StartProcess,
 * by the bullet's set-up lambda and by the sign, so all three read the same offset from a row.
 */
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBulletProcess.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBullet.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogExplosion.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillPoisonBogBulletProcess::ExtraParam TapSkillPoisonBogBulletProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    // Both values stay 0 when the row has no versatile block, so the bullet then starts on the
    // caster's centre and has no charge time.
    ExtraParam extra;
    if (const auto* versatile = levelParams.VersatileParams()) {
        extra.ShotOffset = versatile->RateOrZero(static_cast<int>(VersatileIndex::ShotOffset));
        extra.ChargeSec = versatile->RateOrZero(static_cast<int>(VersatileIndex::ChargeTime));
    }
    return extra;
}

TapSkillTable::Entry TapSkillPoisonBogBulletProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillPoisonBogBullet;
    return {"TapSkillPoisonBogBulletProcess",
            kind,
            &TapSkillTable::New<TapSkillPoisonBogBulletProcess>,
            Loaded::TapSkillPoisonBogBulletSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAndAngle,
            {{static_cast<int>(VersatileIndex::ShotOffset), "ShotOffset", Reader::Rate},
             {static_cast<int>(VersatileIndex::ChargeTime), "ChargeTime", Reader::Rate}},
            {{"TapSkillPoisonBogBullet",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillPoisonBogBullet, kind}},
              [](engine::ComponentRegistry& registry) {
                  // The string must match the field name in the object's template, while the
                  // member pointer says where the loaded reference goes.
                  registry.Register<TapSkillPoisonBogBullet>(
                      "TapSkillPoisonBogBullet",
                      AttackSkillCommonBaseFields<TapSkillPoisonBogBullet>().Field(
                          "bulletParticle", &TapSkillPoisonBogBullet::bulletParticle));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // The cast relies on this lambda being paired with the bullet's own entry. No
                  // process stands behind this path, so fixed damage and angle are 0 and the start
                  // time is the server time at the call.
                  static_cast<TapSkillPoisonBogBullet&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                      TapSkillAttackObject::ServerTimeStamp(), CreateExtraParam(params));
              },
              {},
              {}},
             // Rows without their explosion or bog leave none.
             CommonStationalEntry({{Loaded::TapSkillPoisonBogExplosion, kind}},
                                  static_cast<int>(SubEffectIndex::Explosion), "Explosion", false, true),
             {"TapSkillPoisonBogExplosion",
              {"AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillPoisonBog, kind}},
              [](engine::ComponentRegistry& registry) {
                  // Mind the crossed names: this class drives the loaded object TapSkillPoisonBog,
                  // while the loaded object TapSkillPoisonBogExplosion belongs to the common
                  // stational entry above.
                  registry.Register<TapSkillPoisonBogExplosion>(
                      "TapSkillPoisonBogExplosion",
                      AttackSkillCommonBaseFields<TapSkillPoisonBogExplosion>().Field(
                          "animator", &TapSkillPoisonBogExplosion::animator));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // The bog's numbers come from sub-effect 1. A row without it falls back to the
                  // main row, so Setup gets a row either way.
                  const Skill::LevelParams* bog =
                      PlayerSkillProcessBase::SubEffect(params, static_cast<int>(SubEffectIndex::PoisonBog));
                  static_cast<TapSkillPoisonBogExplosion&>(object).Setup(playerId, bog ? bog : &params,
                                                                         attackPower, shieldDamageRate, 0);
              },
              {},
              {}}}};
}

void TapSkillPoisonBogBulletProcess::StartProcess() {
    if (levelParams) {
        const ExtraParam extra = CreateExtraParam(*levelParams);
        // The offset is a distance along the aim: with ShotOffset 1.5 the bullet starts 1.5 units
        // from the process's position. A failed loan gives null and the launch is skipped.
        if (auto* bullet = LendAttackObject<TapSkillPoisonBogBullet>(
                Loaded::TapSkillPoisonBogBullet,
                transform()->position() + MathMisc::AngleToDirection(angle) * extra.ShotOffset)) {
            // The start time stamp goes along so that the bullet can shorten its charge on a late
            // copy.
            bullet->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue,
                          angle, startTimeStamp, extra);
            // Ties the bullet's hits to this process's count, so it has to follow a successful
            // loan.
            CountHits(*bullet);
        }
    }
    // Reached with or without a row or a bullet, so the process does not linger when there was
    // nothing to launch.
    Disappear();
}
