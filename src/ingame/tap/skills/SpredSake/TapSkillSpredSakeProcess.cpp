/*
 * Turns one row into a falling barrel and the separate row of its explosion. StartProcess lends
 * the barrel, hands it the fall values from CreateExtraParam and ends; from there the barrel runs
 * alone and later comes back to ExplosionParams for its blast. The table entry lists both objects,
 * the explosion with its sub-effect index.
 */
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeProcess.h"

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeBarrel.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillSpredSakeProcess::ExtraParam TapSkillSpredSakeProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    // Without versatile values all three stay 0, and a barrel with a FallStartOffset of 0 lands on
    // its first update.
    if (const auto* versatile = levelParams.VersatileParams()) {
        extra.FallStartOffset = versatile->RateOrZero(static_cast<int>(VersatileIndex::FallStartOffset));
        extra.FallAccelSpeed = versatile->RateOrZero(static_cast<int>(VersatileIndex::FallAccelSpeed));
        extra.FallAccelFrame = versatile->IntOrZero(static_cast<int>(VersatileIndex::FallAccelFrame));
    }
    return extra;
}

const Skill::LevelParams* TapSkillSpredSakeProcess::ExplosionParams(const Skill::LevelParams& levelParams) {
    // The barrel and the sign both look the row up here, so the circle shown and the blast use the
    // same sub-effect.
    return SubEffect(levelParams, static_cast<int>(SubEffectIndex::Explosion));
}

TapSkillTable::Entry TapSkillSpredSakeProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    return {"TapSkillSpredSakeProcess",
            SkillDefs::Kind::TapSkillSpredSake,
            &TapSkillTable::New<TapSkillSpredSakeProcess>,
            Loaded::TapSkillSpredSakeSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreOnly,
            {{static_cast<int>(VersatileIndex::FallStartOffset), "FallStartOffset", Reader::Rate},
             {static_cast<int>(VersatileIndex::FallAccelSpeed), "FallAccelSpeed", Reader::Rate},
             {static_cast<int>(VersatileIndex::FallAccelFrame), "FallAccelFrame", Reader::Int}},
            {{"TapSkillSpredSakeBarrel",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillSpredSakeBarrel, SkillDefs::Kind::TapSkillSpredSake}},
              [](engine::ComponentRegistry& registry) {
                  // The barrel can fall only if this field is filled; with no picture its first
                  // update counts as the landing.
                  registry.Register<TapSkillSpredSakeBarrel>(
                      "TapSkillSpredSakeBarrel",
                      AttackSkillCommonBaseFields<TapSkillSpredSakeBarrel>().Field(
                          "barrelIamgeObject", &TapSkillSpredSakeBarrel::barrelIamgeObject));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // Stamped with the current time, so this barrel does not start late; its fall
                  // values come from the same reader that a cast uses.
                  static_cast<TapSkillSpredSakeBarrel&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                      TapSkillAttackObject::ServerTimeStamp(), CreateExtraParam(params));
              },
              {},
              {}},
             // A row without its explosion gives a barrel that lands silently.
             CommonStationalEntry({{Loaded::TapSkillSpredSakeExplosion, SkillDefs::Kind::TapSkillSpredSake}},
                                  static_cast<int>(SubEffectIndex::Explosion), "Explosion", false, true)}};
}

void TapSkillSpredSakeProcess::StartProcess() {
    if (levelParams)
        if (auto* barrel = LendAttackObject<TapSkillSpredSakeBarrel>(Loaded::TapSkillSpredSakeBarrel,
                                                                     transform()->position())) {
            // The cast's stamp makes a late copy skip the part of the acceleration already past.
            // The angle is 0 because the skill does not aim.
            barrel->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue,
                          0.0f, startTimeStamp, CreateExtraParam(*levelParams));
            CountHits(*barrel);
        }
    // Reached with or without a barrel. The process need not wait, because the barrel keeps its
    // own copy of the fall values and its Setup takes no callback.
    Disappear();
}
