/*
 * Builds the table lines through which bolts, balls and sparks are registered as components and
 * set up straight from a skill row, with no running process behind them. A line ties one class to
 * the object and skill kinds it serves, a registering function and a set-up function. The set-up
 * functions pick the sub-effect row that belongs to the object and pass null or fixed values for
 * whatever a live cast would supply.
 */
#include "ingame/skills/weapons/WoodThunderRod/WoodThunderRodAttackObjects.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackObjectEntries.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodLightningBall.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillEvolvedWoodThunderRodSpark.h"
#include "ingame/skills/weapons/WoodThunderRod/EquipmentSkillWoodThunderRod.h"
#include "ingame/skills/weapons/WoodThunderRod/PlayerSkillProcessWoodThunderRod.h"

std::vector<AttackObjectTable::Entry> WoodThunderRodAttackObjectEntries() {
    using Kind = AttackObjectTable::Kind;
    using SkillKind = SkillDefs::Kind;
    using Bolt = EquipmentSkillWoodThunderRod;
    using Ball = EquipmentSkillEvolvedWoodThunderRodLightningBall;
    using Spark = EquipmentSkillEvolvedWoodThunderRodSpark;
    using Sub = PlayerSkillProcessWoodThunderRod::SubEffectIndex;
    // The enum is scoped, so its positions need a cast before they can index sub-effect rows. Only
    // the normal positions 0 to 2 are used here; the gods-rare rows 3 to 5 are not read by these
    // set-ups.
    constexpr int kBall = static_cast<int>(Sub::LightningBall);
    constexpr int kBallAttack = static_cast<int>(Sub::BallAttack);
    constexpr int kBallSpark = static_cast<int>(Sub::BallSpark);
    // Falls back to the row it was given when the sub-effect is absent, so the set-ups below
    // always receive a row and never null. The pointer is borrowed, so the params must outlive its
    // use.
    const auto rowOf = [](const Skill::LevelParams& params, int index) {
        const Skill::LevelParams* row = PlayerSkillProcessBase::SubEffect(params, index);
        return row ? row : &params;
    };
    return {
        // A bolt of the sweep has no ball and no owner to follow: it stays where it was lent.
        {"EquipmentSkillWoodThunderRod",
         AttackObjectBases::Object(),
         {{Kind::ESWoodThunderRod, SkillKind::WoodThunderRod},
          {Kind::ESEWoodThunderRod, SkillKind::EvolvedWoodThunderRod},
          {Kind::ESEWoodThunderRodLightningBallAttack, SkillKind::EvolvedWoodThunderRod}},
         [](engine::ComponentRegistry& registry) {
             // The registered name repeats the class name at the head of this table line; change
             // the two together.
             registry.Register<Bolt>("EquipmentSkillWoodThunderRod", AttackSkillObjectFields<Bolt>());
         },
         [rowOf](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
             // One class serves three object kinds, so the object's own kind decides the row: a
             // ball's bolt reads sub-effect 1, while the other two kinds read the skill row
             // itself. The kind must therefore be set on the object before this runs.
             const bool ballBolt = object.LoadedObjects() == Kind::ESEWoodThunderRodLightningBallAttack;
             // The cast is unchecked: a kind added to this line must be one whose object really is
             // a bolt.
             static_cast<Bolt&>(object).Setup(playerId, ballBolt ? rowOf(params, kBallAttack) : &params,
                                              attackPower, shieldDamageRate, 0.0f, false, 0.0f, nullptr);
         },
         {},
         // The ball's bolt row is one of the evolved form's only.
         {}},
        // A ball of the sweep makes no sparks and asks for no bolts.
        {"EquipmentSkillEvolvedWoodThunderRodLightningBall",
         AttackObjectBases::Object(),
         {{Kind::ESEWoodThunderRodLightningBall, SkillKind::EvolvedWoodThunderRod}},
         [](engine::ComponentRegistry& registry) {
             registry.Register<Ball>("EquipmentSkillEvolvedWoodThunderRodLightningBall",
                                     AttackSkillObjectFields<Ball>());
         },
         [rowOf](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
             // The ball takes two rows: its own from sub-effect 0, and the whole skill row beside
             // it.
             static_cast<Ball&>(object).Setup(playerId, rowOf(params, kBall), &params, attackPower,
                                              shieldDamageRate, false, nullptr, nullptr, nullptr);
         },
         {},
         {{kBall, "LightningBall"}}},
        {"EquipmentSkillEvolvedWoodThunderRodSpark",
         AttackObjectBases::Object(),
         {{Kind::ESEWoorThunderRodSpark, SkillKind::EvolvedWoodThunderRod}},
         [](engine::ComponentRegistry& registry) {
             // The collider is bound on top of the fields common to attack objects, because it is
             // a member of the spark class itself.
             registry.Register<Spark>(
                 "EquipmentSkillEvolvedWoodThunderRodSpark",
                 AttackSkillObjectFields<Spark>().Field("circleCollider", &Spark::circleCollider));
         },
         [rowOf](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
             // Sub-effect 2 supplies the row, the same position this line names as required below.
             static_cast<Spark&>(object).Setup(playerId, rowOf(params, kBallSpark), attackPower,
                                               shieldDamageRate, true, nullptr);
         },
         {},
         {{kBallSpark, "BallSpark"}}},
    };
}
