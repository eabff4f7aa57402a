/*
 * Builds the attack-object table entries through which the spear's objects are registered and set
 * up without the weapon process running. Each entry carries a class name, its base names, the
 * attack kinds paired with their skill, a register function, a set-up function and the sub-effects
 * the row is expected to hold. The set-up functions turn a level row into Setup arguments, going
 * through RowOf for sub-effect objects and through the process's own Create functions for the
 * extra values. The lambdas capture nothing, so entries share no state beyond the constant base
 * lists.
 */
#include "ingame/skills/weapons/Spear/SpearAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillEvolvedExSpearFlameWheel.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearBallAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearExplotion.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearRoadAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearSlashAttack.h"
#include "ingame/skills/weapons/Spear/PlayerSkillProcessSpear.h"

namespace {

using Kind = AttackObjectTable::Kind;
using Reader = AttackObjectTable::Reader;
using Sub = PlayerSkillProcessSpear::SubEffecctIndex;
using SkillKind = SkillDefs::Kind;

// Base names run from the nearest base to the furthest. Both lists are constructed during program
// start-up, so SpearAttackObjectEntries must not be called from another file's static initialiser,
// which could run before them.
const std::vector<std::string_view> kCommonBase = {"AttackSkillCommonBase", "AttackSkillObject",
                                                   "ActionObject"};
const std::vector<std::string_view> kCommonBullet = {"AttackSkillCommonBullet", "AttackSkillCommonBase",
                                                     "AttackSkillObject", "ActionObject"};

// Picks the sub-effect row at the index, or params itself when that index is not usable. For
// ReleasedBall the index is 1, so element 1 is returned if CanUseSubEffectIndex(1) holds. That
// check has to come before SubEffectParams is dereferenced. The result is a reference into params,
// so it is valid only as long as params is.
const Skill::LevelParams& RowOf(const Skill::LevelParams& params, Sub index) {
    const int i = static_cast<int>(index);
    return params.CanUseSubEffectIndex(i) ? (*params.SubEffectParams())[static_cast<std::size_t>(i)] : params;
}

// Adds the rig field on top of the common fields. T must derive from AttackSkillCommonBullet, and
// the returned set can be extended with further Field calls.
template <class T>
engine::ComponentFields<T> BulletFields() {
    return AttackSkillCommonBaseFields<T>().Field("rig", &AttackSkillCommonBullet::rig);
}

}  // namespace

std::vector<AttackObjectTable::Entry> SpearAttackObjectEntries() {
    return {
        {"EquipmentSkillSpearSlashAttack",
         kCommonBase,
         {{Kind::ESSpearSlash, SkillKind::ExSpear}, {Kind::ESESpearSlash, SkillKind::ExEvolvedSpear}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<EquipmentSkillSpearSlashAttack>(
                 "EquipmentSkillSpearSlashAttack",
                 AttackSkillCommonBaseFields<EquipmentSkillSpearSlashAttack>().Field(
                     "simulationSpeedParticles", &EquipmentSkillSpearSlashAttack::simulationSpeedParticles));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The thrust has no sub-effect row: both its level values and its extra values come
             // from the main row.
             const auto extra = PlayerSkillProcessSpear::CreateExtraParam(params);
             // The cast is unchecked, here and in the other set-up functions, so the object passed
             // in must be of the class its own entry names.
             static_cast<EquipmentSkillSpearSlashAttack&>(object).Setup(
                 playerId, &params, attackPower, shieldDamageRate, 0.0f, extra.EffectSpeedRate,
                 extra.KnockbackLimitationCount, -1);
         },
         {},
         {}},
        {"EquipmentSkillSpearBallAttack",
         kCommonBullet,
         {{Kind::ESSpearBall, SkillKind::ExSpear}, {Kind::ESESpearBall, SkillKind::ExEvolvedSpear}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<EquipmentSkillSpearBallAttack>(
                 "EquipmentSkillSpearBallAttack",
                 BulletFields<EquipmentSkillSpearBallAttack>()
                     .Field("enterFrame", &EquipmentSkillSpearBallAttack::enterFrame)
                     .Field("exitFrame", &EquipmentSkillSpearBallAttack::exitFrame));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             static_cast<EquipmentSkillSpearBallAttack&>(object).Setup(
                 playerId, &RowOf(params, Sub::Ball), attackPower, shieldDamageRate, 0.0f, false, nullptr);
         },
         {},
         {{static_cast<int>(Sub::Ball), "Ball"}}},
        {"EquipmentSkillSpearReleasedBallAttack",
         kCommonBullet,
         {{Kind::ESESpearReleasedBall, SkillKind::ExEvolvedSpear}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<EquipmentSkillSpearReleasedBallAttack>(
                 "EquipmentSkillSpearReleasedBallAttack",
                 BulletFields<EquipmentSkillSpearReleasedBallAttack>().Field(
                     "exitFrame", &EquipmentSkillSpearReleasedBallAttack::exitFrame));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Two rows feed the released ball: its own, and the circling ball's for RangeRate.
             // Each falls back to the main row separately.
             const Skill::LevelParams& ball = RowOf(params, Sub::Ball);
             // This Setup takes attackPower and shieldDamageRate last, unlike the others here. The
             // neighbouring arguments are floats too, so a wrong order would still compile.
             static_cast<EquipmentSkillSpearReleasedBallAttack&>(object).Setup(
                 playerId, &RowOf(params, Sub::ReleasedBall), 0.0f, ball.RangeRate(), attackPower,
                 shieldDamageRate);
         },
         {},
         {{static_cast<int>(Sub::ReleasedBall), "ReleasedBall"}}},
        {"EquipmentSkillSpearRoadAttack",
         {"AttackSkillObject", "ActionObject"},
         {{Kind::ESESpearFireRoad, SkillKind::ExEvolvedSpear}},
         [](engine::ComponentRegistry& registry) {
             // The road builds on AttackSkillObjectFields, matching its shorter base list without
             // AttackSkillCommonBase. The two have to change together.
             registry.Register<EquipmentSkillSpearRoadAttack>(
                 "EquipmentSkillSpearRoadAttack",
                 AttackSkillObjectFields<EquipmentSkillSpearRoadAttack>().Field(
                     "particles", &EquipmentSkillSpearRoadAttack::particles));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             static_cast<EquipmentSkillSpearRoadAttack&>(object).Setup(
                 playerId, &RowOf(params, Sub::DamageRoad), attackPower, shieldDamageRate, 1.0f);
         },
         {},
         {{static_cast<int>(Sub::DamageRoad), "DamageRoad"}}},
        {"EquipmentSkillSpearExplotion",
         kCommonBase,
         {{Kind::ESESpearExplosion, SkillKind::ExEvolvedSpear}},
         [](engine::ComponentRegistry& registry) {
             // The explosion adds no field of its own to the common set.
             registry.Register<EquipmentSkillSpearExplotion>(
                 "EquipmentSkillSpearExplotion", AttackSkillCommonBaseFields<EquipmentSkillSpearExplotion>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             static_cast<EquipmentSkillSpearExplotion&>(object).Setup(
                 playerId, &RowOf(params, Sub::BeamExplosion), attackPower, shieldDamageRate, 0.0f);
         },
         {},
         // Optional on the row (the process lends no explosion without it): not checked here.
         {}},
        {"EquipmentSkillEvolvedExSpearFlameWheel",
         kCommonBullet,
         {{Kind::ESESpearFlameWheel, SkillKind::ExEvolvedSpear}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<EquipmentSkillEvolvedExSpearFlameWheel>(
                 "EquipmentSkillEvolvedExSpearFlameWheel",
                 BulletFields<EquipmentSkillEvolvedExSpearFlameWheel>());
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The extra values are read from the rotating row rather than the main one, because
             // the wheel numbers its versatile slots 0 and 1 for its own values while the main row
             // uses them for the thrust's.
             const Skill::LevelParams& rotating = RowOf(params, Sub::FlameWheelRotating);
             const auto extra = PlayerSkillProcessSpear::CreateFlameWheelExtraParam(rotating);
             // RotationSpeedRate goes before ShotStartDelaySecond, the reverse of their order in
             // the struct. Both are floats, so swapping them would go unnoticed by the compiler.
             static_cast<EquipmentSkillEvolvedExSpearFlameWheel&>(object).Setup(
                 playerId, &rotating, attackPower, shieldDamageRate, extra.RotationSpeedRate,
                 extra.ShotStartDelaySecond, &RowOf(params, Sub::FlameWheelBullet));
         },
         {},
         {}},
    };
}
