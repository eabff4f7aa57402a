/*
 * Builds the focus heal's two table entries, one for the light ball and one for the heal laser,
 * each covering a normal and an evolved kind. An entry pairs a component registration, which ties
 * the effect object's name to its member, with a setup function for an object made straight from a
 * row, outside a running skill process. It also names the versatile positions its object reads,
 * taken from the process's VersatileIndex so that table and process agree on the numbers.
 */
#include "ingame/skills/kinds/FocusHeal/FocusHealAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/kinds/FocusHeal/AttackSkillFocusHeal.h"
#include "ingame/skills/kinds/FocusHeal/PlayerSkillProcessFocusHeal.h"

namespace {

using Kind = AttackObjectTable::Kind;
using Reader = AttackObjectTable::Reader;
using FocusHealSkillKind = SkillDefs::Kind;
using FocusHealIndex = PlayerSkillProcessFocusHeal::VersatileIndex;

// Turns the enum index into the plain integer position the table works with; the reader decides
// how the stored value is taken, Int for the laser count and Rate for the others here.
AttackObjectTable::VersatilePosition FocusHealPosition(FocusHealIndex index, std::string_view name,
                                                       Reader reader) {
    return {static_cast<int>(index), name, reader};
}

}  // namespace

std::vector<AttackObjectTable::Entry> FocusHealAttackObjectEntries() {
    // Range and scale are built once because both entries list them, so the ball and its laser
    // cannot end up with different positions.
    const auto range = FocusHealPosition(FocusHealIndex::LaserMaxRange, "LaserMaxRange", Reader::Rate);
    const auto scale =
        FocusHealPosition(FocusHealIndex::LightBallScaleRate, "LightBallScaleRate", Reader::Rate);
    return {
        // A ball of a row without its process never finds a team-mate.
        {"AttackSkillFocusHealLightBall",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillFocusHealLightBall, FocusHealSkillKind::FocusHeal},
          {Kind::AttackSkillEvolvedFocusHealLightBall, FocusHealSkillKind::EvolvedFocusHeal}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillFocusHealLightBall>(
                 "AttackSkillFocusHealLightBall",
                 AttackSkillCommonBaseFields<AttackSkillFocusHealLightBall>().Field(
                     "lightBallEffectObject", &AttackSkillFocusHealLightBall::lightBallEffectObject));
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // The cast relies on the entry's registration above having made this component type.
             // With a null process the ball gets its level values and a position angle of 180
             // degrees; the two floats are ignored.
             static_cast<AttackSkillFocusHealLightBall&>(object).Setup(playerId, &params, nullptr, 180.0f);
         },
         {FocusHealPosition(FocusHealIndex::LightBallOffsetX, "LightBallOffsetX", Reader::Rate),
          FocusHealPosition(FocusHealIndex::LightBallOffsetY, "LightBallOffsetY", Reader::Rate), scale,
          FocusHealPosition(FocusHealIndex::LaserCount, "LaserCount", Reader::Int), range},
         {}},
        // A heal laser of a row without its ball finds no launcher and goes at once.
        {"AttackSkillFocusHealLaser",
         AttackObjectBases::CommonBase(),
         {{Kind::AttackSkillFocusHeal, FocusHealSkillKind::FocusHeal},
          {Kind::AttackSkillEvolvedFocusHeal, FocusHealSkillKind::EvolvedFocusHeal}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<AttackSkillFocusHealLaser>(
                 "AttackSkillFocusHealLaser",
                 AttackSkillCommonBaseFields<AttackSkillFocusHealLaser>().Field(
                     "laserEffectObject", &AttackSkillFocusHealLaser::laserEffectObject));
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // The row's own player stands in as the target and the fixed heal value is 0. The
             // empty token links the beam to no ball's cancellation.
             static_cast<AttackSkillFocusHealLaser&>(object).Setup(
                 playerId, &params, engine::Vector3::zero, nullptr, AttackSkillObject::PlayerOf(playerId), 0,
                 {});
         },
         {scale, range, FocusHealPosition(FocusHealIndex::MinimumShotSec, "MinimumShotSec", Reader::Rate)},
         {}},
    };
}
