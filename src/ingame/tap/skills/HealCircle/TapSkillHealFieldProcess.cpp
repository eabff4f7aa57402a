/*
 * Turns one cast into one heal field and supplies the table entry that ties the skill's kind to
 * its process, sign and field. The process only lends the field, hands over the cast's values and
 * ends; the timing and the healing belong to the field.
 */
#include "ingame/tap/skills/HealCircle/TapSkillHealFieldProcess.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/HealCircle/TapSkillHealField.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillTable::Entry TapSkillHealFieldProcess::TableEntry() {
    return {"TapSkillHealFieldProcess",
            SkillDefs::Kind::TapSkillHealCircle,
            &TapSkillTable::New<TapSkillHealFieldProcess>,
            Loaded::TapSkillHealFieldSign,
            TapSkillTable::SetupForm::BaseWithoutShield,
            TapSkillTable::RecordForm::CentreOnly,
            {},
            {{"TapSkillHealField",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillHealField, SkillDefs::Kind::TapSkillHealCircle}},
              [](engine::ComponentRegistry& registry) {
                  // The quoted name is the template's key for the animator, so it has to match the
                  // template data and not just the member.
                  registry.Register<TapSkillHealField>("TapSkillHealField",
                                                       AttackSkillCommonBaseFields<TapSkillHealField>().Field(
                                                           "animator", &TapSkillHealField::animator));
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // The cast relies on this entry listing TapSkillHealField as its one loaded
                  // object. Set up this way, the field has no fixed heal and a time stamp of 0.
                  static_cast<TapSkillHealField&>(object).Setup(playerId, &params, attackPower,
                                                                shieldDamageRate, 0.0f, 0.0f, 0);
              },
              {},
              {}}}};
}

void TapSkillHealFieldProcess::StartProcess() {
    if (levelParams)
        if (auto* field =
                LendAttackObject<TapSkillHealField>(Loaded::TapSkillHealField, transform()->position())) {
            // The cast's fixed damage value serves as the fixed heal here, since the field deals
            // no damage.
            field->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate,
                         static_cast<float>(fixedDamageValue), 0.0f, startTimeStamp);
            CountHits(*field);
        }
    // Reached without a row or a lent field too, so the process ends in every case.
    Disappear();
}
