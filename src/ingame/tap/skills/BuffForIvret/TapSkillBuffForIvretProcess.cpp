/*
 * Ties the life of a cast to that of one aura object. The table entry describes how to create the
 * process and how to register and set up the aura. StartProcess lends an aura at the process's
 * position, sets it up with the cast's values and returns with the process still alive. The aura's
 * disappearance callback then ends the process.
 */
#include "ingame/tap/skills/BuffForIvret/TapSkillBuffForIvretProcess.h"

#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/BuffForIvret/TapSkillBuffForIvret.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillTable::Entry TapSkillBuffForIvretProcess::TableEntry() {
    return {"TapSkillBuffForIvretProcess",
            SkillDefs::Kind::TapSkillBuffForIvret,
            &TapSkillTable::New<TapSkillBuffForIvretProcess>,
            Loaded::None,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreOnly,
            {},
            {{"TapSkillBuffForIvret",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillBuffForIvret, SkillDefs::Kind::TapSkillBuffForIvret}},
              [](engine::ComponentRegistry& registry) {
                  registry.Register<TapSkillBuffForIvret>(
                      "TapSkillBuffForIvret", AttackSkillCommonBaseFields<TapSkillBuffForIvret>());
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // No disappearance callback is passed here, so an aura set up this way reports
                  // its end to no process.
                  static_cast<TapSkillBuffForIvret&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0, 0.0f, true, true, true,
                      TapSkillAttackObject::ServerTimeStamp(), nullptr, nullptr, false);
              },
              {},
              {}}}};
}

void TapSkillBuffForIvretProcess::StartProcess() {
    // A missing row and a failed lending both give null, so the one check below ends the process
    // for either.
    TapSkillBuffForIvret* aura = levelParams ? LendAttackObject<TapSkillBuffForIvret>(
                                                   Loaded::TapSkillBuffForIvret, transform()->position())
                                             : nullptr;
    if (!aura) {
        Disappear();
        return;
    }
    // The process may be gone first (an area clear): the aura then ends nothing.
    const engine::ObjectRef<TapSkillBuffForIvretProcess> self(this);
    aura->Setup(
        playerId, levelParams, playerAttackPower, playerShieldDamageRate, 0, 0.0f, false, true, true,
        startTimeStamp, nullptr,
        [self](AttackSkillObject&) {
            if (TapSkillBuffForIvretProcess* process = self.Get()) process->Disappear();
        },
        false);
    // Each cast gets its own tracker, which makes the aura follow the caster rather than stay
    // where it was lent.
    aura->positionTrackable = std::make_shared<PlayerPositionTrackable>();
    CountHits(*aura);
}
