/*
 * Builds the table entries that tie the water sword's loaded objects to the classes behind them.
 * Each slash entry names its component, lists the object kinds with their skill kinds, registers
 * the template fields and supplies a function that sets an object up from bare numbers. Those
 * functions pass angle 0 and a left facing, so they need neither a process nor a player to take a
 * direction from.
 */
#include "ingame/skills/weapons/WaterSword/WaterSwordAttackObjects.h"

#include "engine/anim/AnimationCurveField.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/WaterSword/EquipmentSkillEvolvedWaterSwordBigSlash.h"
#include "ingame/skills/weapons/WaterSword/EquipmentSkillWaterSwordSlashAttack.h"
#include "ingame/skills/weapons/WaterSword/PlayerSkillProcessWaterSword.h"

std::vector<AttackObjectTable::Entry> WaterSwordAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Slash = EquipmentSkillWaterSwordSlashAttack;
    using BigSlash = EquipmentSkillEvolvedWaterSwordBigSlash;
    using Process = PlayerSkillProcessWaterSword;
    using Sub = Process::SubEffectIndex;
    constexpr int kBigSlash = static_cast<int>(Sub::BigSlash);
    // The entries are filled by position, so their parts must stay in the order that
    // AttackObjectTable::Entry declares.
    return {
        CommonShotEntry({{Kind::ESWaterSwordShockwave, SkillKind::WaterSword},
                         {Kind::ESEWaterSwordShockwave, SkillKind::EvolvedWaterSword}}),
        // A slash of the sweep has no owner: it stays where it was lent, facing left.
        {"EquipmentSkillWaterSwordSlashAttack",
         AttackObjectBases::CommonBase(),
         {{Kind::ESWaterSwordSlash, SkillKind::WaterSword},
          {Kind::ESEWaterSwordSlash, SkillKind::EvolvedWaterSword}},
         [](engine::ComponentRegistry& registry) {
             // Adds offset to the fields shared by the common base; Play turns the graphics
             // through this reference.
             registry.Register<Slash>("EquipmentSkillWaterSwordSlashAttack",
                                      AttackSkillCommonBaseFields<Slash>().Field("offset", &Slash::offset));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The cast holds only for objects of the kinds listed in this entry, as nothing
             // checks the type. The speed ratio comes from the given row and is 0 without
             // versatile parameters, which leaves the particles at normal speed.
             static_cast<Slash&>(object).Setup(playerId, attackPower, shieldDamageRate, &params, 0.0f,
                                               Slash::HorizontalDirection::Left,
                                               Process::CreateExtraParam(params).SlashEffectSpeedRatio);
         },
         {},
         {}},
        {"EquipmentSkillEvolvedWaterSwordBigSlash",
         AttackObjectBases::CommonBase(),
         {{Kind::ESEWaterSwordBigSlash, SkillKind::EvolvedWaterSword},
          {Kind::ESEWaterSwordBigSlashEx, SkillKind::EvolvedWaterSword},
          {Kind::ESEWaterSwordStationalBigSlash, SkillKind::EvolvedWaterSword}},
         [](engine::ComponentRegistry& registry) {
             // The curve needs its own handling beside the plain offset field: the reader fills it
             // from the template, starting from the curve the object already has, and the Copied
             // line names it together with a setter that takes the curve by value and moves it in.
             registry.Register<BigSlash>(
                 "EquipmentSkillEvolvedWaterSwordBigSlash",
                 AttackSkillCommonBaseFields<BigSlash>()
                     .Field("offset", &BigSlash::offset)
                     .Reader([](BigSlash& slash, const engine::FieldReader& fields) {
                         slash.explosionCurve =
                             engine::ReadAnimationCurve(fields, "explosionCurve", slash.explosionCurve);
                     })
                     .Copied(&BigSlash::explosionCurve, [](BigSlash& slash, engine::AnimationCurve curve) {
                         slash.explosionCurve = std::move(curve);
                     }));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // All three kinds are set up here from the sub-effect at position 1. Where the row
             // has no such sub-effect, the given row itself is used, so Setup does not receive
             // null.
             const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(params, kBigSlash);
             static_cast<BigSlash&>(object).Setup(playerId, row ? row : &params, attackPower,
                                                  shieldDamageRate, 0.0f, BigSlash::HorizontalDirection::Left,
                                                  false, nullptr);
         },
         {},
         {{kBigSlash, "BigSlash"}}},
    };
}
