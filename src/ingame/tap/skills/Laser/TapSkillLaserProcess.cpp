/*
 * Starts a laser cast and ties its end to the end of the beam. StartProcess reads the reach from
 * the level row, GenerateLaser lends one beam and gives it the attack values, a tracker and an end
 * callback, and that callback ends the process. With no beam there is nothing to call back, so
 * StartProcess then ends the process itself. TableEntry describes the process and its beam to the
 * tap-skill table.
 */
#include "ingame/tap/skills/Laser/TapSkillLaserProcess.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/Laser/TapSkillLaser.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

// Only the caster's centre is read anew at each call; angle and offset stay those of the cast, so
// aiming elsewhere does not swing the beam.
engine::Vector3 TapSkillLaserProcess::PlayerPositionTrackable_Laser::GetAttackPosition(const Player& player) {
    return player.GetCenterPosition() + MathMisc::AngleToDirection(attackAngle) * shotOffset;
}

TapSkillLaserProcess::ExtraParam TapSkillLaserProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    // A row without versatile parameters keeps the default reach of 0.
    if (const auto* versatile = levelParams.VersatileParams())
        extra.MaxBeamLength = versatile->RateOrZero(static_cast<int>(VersatileIndex::MaxBeamLength));
    return extra;
}

TapSkillTable::Entry TapSkillLaserProcess::TableEntry() {
    return {"TapSkillLaserProcess",
            SkillDefs::Kind::TapSkillLaser,
            &TapSkillTable::New<TapSkillLaserProcess>,
            Loaded::TapSkillLaserSign,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAndAngle,
            {{static_cast<int>(VersatileIndex::MaxBeamLength), "MaxBeamLength", TapSkillTable::Reader::Rate}},
            {{"TapSkillLaser",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillLaser, SkillDefs::Kind::TapSkillLaser}},
              [](engine::ComponentRegistry& registry) {
                  registry.Register<TapSkillLaser>("TapSkillLaser",
                                                   AttackSkillCommonBaseFields<TapSkillLaser>());
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // No cast stands behind this setup, so fixed damage, angle and time stamp are 0
                  // and there is no end callback.
                  static_cast<TapSkillLaser&>(object).Setup(playerId, &params, attackPower, shieldDamageRate,
                                                            0, 0.0f, 0, CreateExtraParam(params), nullptr);
              },
              {},
              {}}}};
}

void TapSkillLaserProcess::StartProcess() {
    const Player* caster = MyPlayer();
    // The null checks must stay in front: GenerateLaser reads levelParams unchecked.
    if (!levelParams || !caster ||
        !GenerateLaser(caster->GetCenterPosition(), CreateExtraParam(*levelParams)))
        Disappear();
}

bool TapSkillLaserProcess::GenerateLaser(engine::Vector3 basePosition, const ExtraParam& extraParam) {
    const float offset = levelParams->ForwardPositionOffset();
    TapSkillLaser* beam = LendAttackObject<TapSkillLaser>(
        Loaded::TapSkillLaser, basePosition + MathMisc::AngleToDirection(angle) * offset);
    if (!beam) return false;
    beam->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue, angle,
                startTimeStamp, extraParam, [this](AttackSkillObject& object) { OnDestroyCallback(object); });
    // The same angle and offset as in the lending position above, so the first tracking step does
    // not make the beam jump.
    beam->positionTrackable = std::make_shared<PlayerPositionTrackable_Laser>(angle, offset);
    CountHits(*beam);
    return true;
}

void TapSkillLaserProcess::OnDestroyCallback(AttackSkillObject&) {
    Disappear();
}
