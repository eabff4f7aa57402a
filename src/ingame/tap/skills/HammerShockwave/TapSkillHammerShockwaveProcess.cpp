/*
 * Starts the hammer skill and describes it to the tap-skill table. StartProcess lends one hammer
 * at its own position, passes it the row's values and the caster's facing, and then disappears;
 * the hammer runs its phases and makes the shockwave by itself. CreateExtraParam and
 * ShockwaveParams are the shared readers of the row, used by the process, the table entry and the
 * hammer.
 */
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwaveProcess.h"

#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwave.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillHammerShockwaveProcess::ExtraParam TapSkillHammerShockwaveProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    // Without versatile parameters the defaults of ExtraParam stand.
    ExtraParam extra;
    if (const auto* versatile = levelParams.VersatileParams()) {
        const auto rate = [versatile](VersatileIndex index) {
            return versatile->RateOrZero(static_cast<int>(index));
        };
        extra.ImpactOffset = rate(VersatileIndex::ImpactOffset);
        // Both delays are given in seconds and compared with a frame count in the hammer, so 0.5
        // becomes 30 frames here.
        extra.ScaleUpDelay = rate(VersatileIndex::ScaleUpDelay) * 60.0f;
        extra.ScaleUpRate = rate(VersatileIndex::ScaleUpRate);
        // The one whole-number value of the row; its column in the table entry uses Reader::Int to
        // match.
        extra.SwingUpAngle = versatile->IntOrZero(static_cast<int>(VersatileIndex::SwingUpAngle));
        extra.SwingDownStartDelay = rate(VersatileIndex::SwingDownStartDelay) * 60.0f;
        // Not multiplied by 60, because the hammer adds it to the swing's speed per frame: 2 gives
        // speeds of 2, 4 and 6 over the first three frames.
        extra.SwingDownSpeed = rate(VersatileIndex::SwingDownSpeed);
    }
    return extra;
}

// The one place that picks the shockwave's row. The hammer treats a null result as a cast without
// a shockwave.
const Skill::LevelParams* TapSkillHammerShockwaveProcess::ShockwaveParams(
    const Skill::LevelParams& levelParams) {
    return SubEffect(levelParams, static_cast<int>(SubEffectIndex::Shockwave));
}

TapSkillTable::Entry TapSkillHammerShockwaveProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    // The last list holds two objects: the hammer, with its own registration and setup, and the
    // stationary shockwave, which uses the same sub-effect index as ShockwaveParams. A new
    // versatile value needs a column here as well as a line in CreateExtraParam.
    return {"TapSkillHammerShockwaveProcess",
            SkillDefs::Kind::TapSkillHammerShockwave,
            &TapSkillTable::New<TapSkillHammerShockwaveProcess>,
            Loaded::TapSkillHammerShockwaveSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAndAngle,
            {{at(VersatileIndex::ImpactOffset), "ImpactOffset", Reader::Rate},
             {at(VersatileIndex::ScaleUpDelay), "ScaleUpDelay", Reader::Rate},
             {at(VersatileIndex::ScaleUpRate), "ScaleUpRate", Reader::Rate},
             {at(VersatileIndex::SwingUpAngle), "SwingUpAngle", Reader::Int},
             {at(VersatileIndex::SwingDownStartDelay), "SwingDownStartDelay", Reader::Rate},
             {at(VersatileIndex::SwingDownSpeed), "SwingDownSpeed", Reader::Rate}},
            {{"TapSkillHammerShockwave",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillHammerShockwaveHammer, SkillDefs::Kind::TapSkillHammerShockwave}},
              [](engine::ComponentRegistry& registry) {
                  // The quoted names are bound to the members by hand, so renaming a member does
                  // not rename its field. The hammer's code checks both transforms before use, as
                  // either may be unset.
                  registry.Register<TapSkillHammerShockwave>(
                      "TapSkillHammerShockwave",
                      AttackSkillCommonBaseFields<TapSkillHammerShockwave>()
                          .Field("hammerParentTransform", &TapSkillHammerShockwave::hammerParentTransform)
                          .Field("hammerArmTransform", &TapSkillHammerShockwave::hammerArmTransform));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // Mirrors StartProcess with fixed choices: no fixed damage, angle 0, facing
                  // right and the current server time as the start, so the hammer has its whole
                  // ScaleUpDelay ahead of it.
                  const ExtraParam extra = CreateExtraParam(params);
                  static_cast<TapSkillHammerShockwave&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                      TapSkillAttackObject::ServerTimeStamp(), false,
                      engine::Vector3(extra.ImpactOffset, 0.0f, 0.0f), extra, nullptr);
              },
              {},
              {}},
             // A row without its shockwave gives a hammer that slams silently.
             CommonStationalEntry(
                 {{Loaded::TapSkillHammerShockwaveAttack, SkillDefs::Kind::TapSkillHammerShockwave}},
                 static_cast<int>(SubEffectIndex::Shockwave), "Shockwave", false, true)}};
}

void TapSkillHammerShockwaveProcess::StartProcess() {
    // The caster is needed for its facing, which decides the side of the swing. Without a row or a
    // caster no hammer is lent.
    const Player* caster = MyPlayer();
    if (levelParams && caster)
        if (auto* hammer = LendAttackObject<TapSkillHammerShockwave>(Loaded::TapSkillHammerShockwaveHammer,
                                                                     transform()->position())) {
            const ExtraParam extra = CreateExtraParam(*levelParams);
            // The offset lies along the hammer object's local x; Play applies it to the child that
            // carries the arm, while the object itself stays at the process's position. No
            // callback is passed, since this process does not wait for the hammer to finish.
            hammer->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue,
                          angle, startTimeStamp,
                          caster->GetHorizontalDirection() == Player::HorizontalDirection::Left,
                          engine::Vector3(extra.ImpactOffset, 0.0f, 0.0f), extra, nullptr);
            // Must run while the process still exists and only for a hammer that was really lent,
            // hence its place inside the condition and ahead of Disappear.
            CountHits(*hammer);
        }
    // Runs on every path, so a cast that got no hammer also ends at once.
    Disappear();
}
