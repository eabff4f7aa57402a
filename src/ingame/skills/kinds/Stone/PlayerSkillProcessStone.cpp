/*
 * Throws stones on a repeating cycle, with the skill's form deciding which object is lent. Start
 * launches AttackLoopAsync, which draws a horizontal speed for each throw and calls the Setup
 * method of the current form. Those three methods differ only in the class and pool they lend
 * from, and all end in Throw, which does the shared setup and hit counting.
 */
#include "ingame/skills/kinds/Stone/PlayerSkillProcessStone.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Stone/AttackSkillStone.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessStone::TableEntry() {
    // One process class serves all three kinds, and the closing list is empty because it reads no
    // versatile parameters.
    return {"PlayerSkillProcessStone",
            {{SkillDefs::Kind::Stone, {}},
             {SkillDefs::Kind::EvolvedMeteor, {}},
             {SkillDefs::Kind::AssistEvolvedStone, {}}},
            &SkillProcessTable::New<PlayerSkillProcessStone>,
            {}};
}

void PlayerSkillProcessStone::Start() {
    PlayerSkillProcessBase::Start();
    AttackLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessStone::Throw(AttackSkillStone* stone, float horizontalSpeed) {
    // Lending may give no object; the throw is then lost, though its sound has already played.
    if (!stone) return;
    stone->Setup(playerId, AttackPower(), ShieldDamageRate(), levelParams, horizontalSpeed);
    CountHits(*stone);
}

void PlayerSkillProcessStone::SetupStone(engine::Vector3 centerPosition, float horizontalSpeed) {
    Throw(LendAttackObject<AttackSkillStone>(Loaded::AttackSkillStone, centerPosition), horizontalSpeed);
}

void PlayerSkillProcessStone::SetupMeteor(engine::Vector3 centerPosition, float horizontalSpeed) {
    Throw(LendAttackObject<AttackSkillMeteor>(Loaded::AttackSkillMeteor, centerPosition), horizontalSpeed);
}

void PlayerSkillProcessStone::SetupAssistSkillIronBall(engine::Vector3 centerPosition,
                                                       float horizontalSpeed) {
    // The iron ball shares the meteor's class and is told apart only by its pool.
    Throw(LendAttackObject<AttackSkillMeteor>(Loaded::AttackAssistSkillEvolvedStone, centerPosition),
          horizontalSpeed);
}

engine::Task<void> PlayerSkillProcessStone::AttackLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // Null parameters end the loop for good; nothing here starts it again.
        if (!params) co_return;
        for (int i = 0; i < params->SkillNum(); ++i) {
            // Host and player are fetched anew for each throw, because the waits between throws
            // may outlast an earlier pointer.
            const PlayerSkillProcesser* host = SkillProcesser();
            const Player* player = MyPlayer();
            if (host && player && host->IsPossibleSkillAttack()) {
                // Assist-evolved is tested before normal-evolved, here and in the choice of object
                // below. Keep both in the same order so that sound and stone match.
                PlaySound(IsAssistEvolved()   ? SoundKind::SubSkill_AssistEvolvedStone_ShootIronBall
                          : IsNormalEvolved() ? SoundKind::SubSkill_EvolvedStone_Shoot
                                              : SoundKind::SubSkill_Stone_Shoot);
                const engine::Vector3 center = player->GetCenterPosition();
                // Drawn afresh for each throw, so the stones of one cycle drift apart; a negative
                // value drifts toward negative x.
                const float horizontalSpeed = engine::Random::Range(-MaxHorizontalSpeed, MaxHorizontalSpeed);
                if (IsAssistEvolved())
                    SetupAssistSkillIronBall(center, horizontalSpeed);
                else if (IsNormalEvolved())
                    SetupMeteor(center, horizontalSpeed);
                else
                    SetupStone(center, horizontalSpeed);
            }
            // Stands outside the check above, so a skipped throw still spends its time and its
            // place in the count: with SkillNum 3 and the second throw blocked, the cycle throws 2
            // stones in its usual length.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
