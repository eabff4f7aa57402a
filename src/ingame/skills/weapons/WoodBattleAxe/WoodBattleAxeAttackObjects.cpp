/*
 * Builds the table that ties the axe's components to their loaded kinds and skill kinds, with
 * functions that register their fields and set up an instance without a running process. Those
 * setups get the main level row and pick the sub-effect row they need from it, as the process does
 * in play, but use fixed values for what a live owner would supply, such as the angle. The
 * sub-effect positions come from the process's own enum, so both sides read the same rows.
 */
#include "ingame/skills/weapons/WoodBattleAxe/WoodBattleAxeAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonEffect.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeAttack.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeLeafAttack.h"
#include "ingame/skills/weapons/WoodBattleAxe/EquipmentSkillWoodBattleAxeStockLeaf.h"
#include "ingame/skills/weapons/WoodBattleAxe/PlayerSkillProcessWoodBattleAxe.h"

std::vector<AttackObjectTable::Entry> WoodBattleAxeAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Swing = EquipmentSkillWoodBattleAxeAttack;
    using StockLeaf = EquipmentSkillWoodBattleAxeStockLeaf;
    using LeafAttack = EquipmentSkillWoodBattleAxeLeafAttack;
    using Process = PlayerSkillProcessWoodBattleAxe;
    using Sub = Process::SubEffectIndex;
    // Being constexpr, these can be used in the lambdas below without a capture.
    constexpr int kLeaf = static_cast<int>(Sub::Leaf);
    constexpr int kDifferentColorLeaf = static_cast<int>(Sub::DifferentColorLeaf);
    return {
        // The normal swing's shockwave row is its sub-effect 0.
        {"AttackSkillCommonBullet",
         AttackObjectBases::CommonBase(),
         {{Kind::ESWoodBattleAxeShockwave, SkillKind::WoodBattleAxe}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // Without the sub-effect row the shot falls back to the main row, so it still has
             // parameters to run on.
             const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(params, kLeaf);
             static_cast<AttackSkillCommonBullet&>(object).SetupAsShot(playerId, row ? row : &params,
                                                                       attackPower, shieldDamageRate, 0.0f);
         },
         {},
         {{kLeaf, "Shockwave"}}},
        // A swing of the sweep has no processer: it throws no shockwave without a target.
        {"EquipmentSkillWoodBattleAxeAttack",
         AttackObjectBases::Object(),
         {{Kind::ESWoodBattleAxeAttack, SkillKind::WoodBattleAxe},
          {Kind::ESEWoodBattleAxeAttack, SkillKind::EvolvedWoodBattleAxe}},
         [](engine::ComponentRegistry& registry) {
             // The framework's bullet and effect entries pass null in this place; only the axe's
             // own three components register their fields here.
             registry.Register<Swing>(
                 "EquipmentSkillWoodBattleAxeAttack",
                 AttackSkillObjectFields<Swing>().Field("offsetTransform", &Swing::offsetTransform));
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // One class serves both axes, and the row itself tells which one it is. The angle and
             // the facing are fixed, as there is no owner to read them from.
             static_cast<Swing&>(object).Setup(
                 playerId, nullptr, &params, 0.0f, Swing::HorizontalDirection::Left,
                 PlayerSkillProcessBase::SubEffect(params, kLeaf), params.IsNormalEvolved());
         },
         {},
         {}},
        {"AttackSkillCommonEffect",
         AttackObjectBases::Object(),
         {{Kind::ESEWoodBattleAxeWind, SkillKind::EvolvedWoodBattleAxe}},
         nullptr,
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // The scale stands in the leaf row while everything else comes from the main row.
             // Without a leaf row the wind keeps scale 1, not the 0 that an empty ExtraParam would
             // give. Here the row's life time is passed, where the process passes 0.
             const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(params, kLeaf);
             static_cast<AttackSkillCommonEffect&>(object).Setup(
                 playerId, &params, row ? Process::CreateExtraParam(*row).WindScale : 1.0f, params.LifeTime(),
                 true, true);
         },
         {},
         {}},
        {"EquipmentSkillWoodBattleAxeStockLeaf",
         AttackObjectBases::CommonBase(),
         {{Kind::ESEWoodBattleAxeLeaf, SkillKind::EvolvedWoodBattleAxe},
          {Kind::ESEWoodBattleAxeDifferentColorLeaf, SkillKind::EvolvedWoodBattleAxe}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<StockLeaf>("EquipmentSkillWoodBattleAxeStockLeaf",
                                          AttackSkillCommonBaseFields<StockLeaf>());
         },
         [](AttackSkillObject& object, int playerId, float, float, const Skill::LevelParams& params) {
             // The parent is null, so Play leaves the leaf at the position it already has. The
             // scale is taken from the leaf row as in StockLeaf, or 1 without that row.
             const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(params, kLeaf);
             static_cast<StockLeaf&>(object).Setup(
                 playerId, &params, nullptr, row ? Process::CreateExtraParam(*row).StackLeafScale : 1.0f);
         },
         {},
         {{kLeaf, "Leaf"}}},
        {"EquipmentSkillWoodBattleAxeLeafAttack",
         AttackObjectBases::Object(),
         {{Kind::ESEWoodBattleAxeLeafAttack, SkillKind::EvolvedWoodBattleAxe},
          {Kind::ESEWoodBattleAxeDifferentColorLeafAttack, SkillKind::EvolvedWoodBattleAxe}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<LeafAttack>(
                 "EquipmentSkillWoodBattleAxeLeafAttack",
                 AttackSkillObjectFields<LeafAttack>().Field("leafParticle", &LeafAttack::leafParticle));
         },
         [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
            const Skill::LevelParams& params) {
             // The loaded kind decides the row, since one class serves both colours: the normal
             // leaf takes row 0, the other row 1. The gods-rare row is not used here, because
             // choosing it depends on a player's buff.
             const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(
                 params,
                 object.LoadedObjects() == Kind::ESEWoodBattleAxeLeafAttack ? kLeaf : kDifferentColorLeaf);
             // The kind also sets the wall flag, matching ShootLeaf: true for the normal leaf,
             // false for the different colour.
             static_cast<LeafAttack&>(object).Setup(
                 playerId, row ? row : &params, attackPower, shieldDamageRate, 0.0f,
                 object.LoadedObjects() == Kind::ESEWoodBattleAxeLeafAttack, nullptr);
         },
         {},
         {{kLeaf, "Leaf"}, {kDifferentColorLeaf, "DifferentColorLeaf"}}},
    };
}
