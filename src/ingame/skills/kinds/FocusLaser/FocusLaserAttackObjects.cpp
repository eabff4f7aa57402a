/*
 * Builds the two table rows of the focus laser, one for the ball and one for the beam, with the
 * normal and evolved kinds sharing a row. A row ties its kinds to the registration of a component,
 * to a setup from bare level parameters and to the named positions of its versatile parameters.
 * These setups pass no process, whereas PlayerSkillProcessFocusLaser passes itself when it lends
 * the same objects.
 */
#include "ingame/skills/kinds/FocusLaser/FocusLaserAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/FocusLaser/AttackSkillFocusLaser.h"
#include "ingame/skills/kinds/FocusLaser/PlayerSkillProcessFocusLaser.h"

namespace {

using Kind = AttackObjectTable::Kind;
using Reader = AttackObjectTable::Reader;
using FocusLaserSkillKind = SkillDefs::Kind;
using FocusLaserIndex = PlayerSkillProcessFocusLaser::VersatileIndex;

// Casts the process's own index to the table's plain int, so a row's name and reader stay tied to
// the enum and follow if its values move.
AttackObjectTable::VersatilePosition FocusLaserPosition(FocusLaserIndex index, std::string_view name,
                                                        Reader reader) {
    return {static_cast<int>(index), name, reader};
}

}  // namespace

std::vector<AttackObjectTable::Entry> FocusLaserAttackObjectEntries() {
    // Range and scale appear in both rows, so one definition keeps their name and reader the same
    // for ball and beam.
    const auto range = FocusLaserPosition(FocusLaserIndex::LaserMaxRange, "LaserMaxRange", Reader::Rate);
    const auto scale =
        FocusLaserPosition(FocusLaserIndex::LightBallScaleRate, "LightBallScaleRate", Reader::Rate);
    return {
        // A ball of a row without its process waits for an attack that never comes.
        {"AttackSkillFocusLaserLightBall",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillFocusLaserLightBall, FocusLaserSkillKind::FocusLaser},
          {Kind::AttackSkillEvolvedFocusLaserLightBall, FocusLaserSkillKind::EvolvedFocusLaser}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillFocusLaserLightBall>(
                 "AttackSkillFocusLaserLightBall",
                 AttackSkillCommonBaseFields<AttackSkillFocusLaserLightBall>().Field(
                     "lightBallEffectObject", &AttackSkillFocusLaserLightBall::lightBallEffectObject));
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // The attack power and shield rate go unused, as the ball's Setup takes neither: a
             // laser gets them from the process when it is lent. The angle is fixed at 180 here.
             static_cast<AttackSkillFocusLaserLightBall&>(object).Setup(playerId, &params, nullptr, 180.0f);
         },
         {FocusLaserPosition(FocusLaserIndex::LightBallOffsetX, "LightBallOffsetX", Reader::Rate),
          FocusLaserPosition(FocusLaserIndex::LightBallOffsetY, "LightBallOffsetY", Reader::Rate), scale,
          FocusLaserPosition(FocusLaserIndex::LaserCount, "LaserCount", Reader::Int), range},
         {}},
        // A laser of a row without its ball finds no launcher and goes at once.
        {"AttackSkillFocusLaser",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillFocusLaser, FocusLaserSkillKind::FocusLaser},
          {Kind::AttackSkillEvolvedFocusLaser, FocusLaserSkillKind::EvolvedFocusLaser}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillFocusLaser>(
                 "AttackSkillFocusLaser",
                 AttackSkillCommonBaseFields<AttackSkillFocusLaser>().Field(
                     "laserEffectObject", &AttackSkillFocusLaser::laserEffectObject));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // In order after the shield rate: a position angle of 0, no process, no target and an
             // empty cancellation token.
             static_cast<AttackSkillFocusLaser&>(object).Setup(playerId, &params, attackPower,
                                                               shieldDamageRate, 0.0f, nullptr, nullptr, {});
         },
         {scale, range, FocusLaserPosition(FocusLaserIndex::MinimumShotSec, "MinimumShotSec", Reader::Rate)},
         {}},
    };
}
