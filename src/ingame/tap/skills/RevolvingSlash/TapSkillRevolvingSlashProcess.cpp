/*
 * Runs a cast by lending one slash and then leaving the work to it. StartProcess plays the sound
 * and asks GenerateRevolvingAttack for the slash; the callback given to the slash's Setup later
 * ends the process. The table entry describes the same slash for a set-up without a process.
 */
#include "ingame/tap/skills/RevolvingSlash/TapSkillRevolvingSlashProcess.h"

#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/skills/RevolvingSlash/TapSkillRevolvingSlash.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillTable::Entry TapSkillRevolvingSlashProcess::TableEntry() {
    constexpr SkillDefs::Kind kind = SkillDefs::Kind::TapSkillRevolvingSlash;
    return {"TapSkillRevolvingSlashProcess",
            kind,
            &TapSkillTable::New<TapSkillRevolvingSlashProcess>,
            Loaded::None,
            TapSkillTable::SetupForm::Base,
            TapSkillTable::RecordForm::CentreAndAngle,
            {},
            {{"TapSkillRevolvingSlash",
              {"TapSkillAttackObject", "AttackSkillCommonBase", "AttackSkillObject", "ActionObject"},
              {{Loaded::TapSkillRevolvingSlash, kind}},
              [](engine::ComponentRegistry& registry) {
                  registry.Register<TapSkillRevolvingSlash>(
                      "TapSkillRevolvingSlash", AttackSkillCommonBaseFields<TapSkillRevolvingSlash>());
              },
              [](AttackSkillObject& object, int playerId, float attackPower, float shieldDamageRate,
                 const Skill::LevelParams& params) {
                  // No process waits on a slash set up through the table, so it gets no callback,
                  // no fixed damage and the current server time instead of a cast's.
                  static_cast<TapSkillRevolvingSlash&>(object).Setup(
                      playerId, &params, attackPower, shieldDamageRate, 0, 0.0f,
                      TapSkillAttackObject::ServerTimeStamp(), nullptr);
              },
              {},
              {}}}};
}

void TapSkillRevolvingSlashProcess::StartProcess() {
    PlaySound(KorvoAudioDefinition::InGamePlayerSound::Kind::TapSkill_RevolvingSlash_Slash);
    // Without a slash no callback will ever come, so the process has to end itself here.
    if (!GenerateRevolvingAttack()) Disappear();
}

bool TapSkillRevolvingSlashProcess::GenerateRevolvingAttack() {
    const Player* caster = MyPlayer();
    if (!caster || !levelParams) return false;
    auto* slash =
        LendAttackObject<TapSkillRevolvingSlash>(Loaded::TapSkillRevolvingSlash, caster->GetCenterPosition());
    if (!slash) return false;
    // The process may be gone first (an area clear): the slash then ends nothing.
    const engine::ObjectRef<TapSkillRevolvingSlashProcess> self(this);
    // The cast's own time stamp goes in, so a copy that starts late spins for correspondingly less
    // time.
    slash->Setup(playerId, levelParams, playerAttackPower, playerShieldDamageRate, fixedDamageValue, 0.0f,
                 startTimeStamp, [self](AttackSkillObject&) {
                     if (TapSkillRevolvingSlashProcess* process = self.Get()) process->Disappear();
                 });
    // A tracker without an offset keeps the slash on the caster's centre, where it was lent.
    slash->positionTrackable = std::make_shared<PlayerPositionTrackable>();
    CountHits(*slash);
    return true;
}
