/*
 * Runs the endless cast loop of three skill kinds that share one process and differ only in the
 * object they lend. Start launches the loop detached, under a token tied to the process and its
 * owner. BeginCycleAsync hands each cycle its level row, and a null row or a missing owner ends
 * the loop for good.
 */
#include "ingame/skills/kinds/WaterBreath/PlayerSkillProcessWaterBreath.h"

#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/WaterBreath/AttackSkillWaterBreath.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessWaterBreath::TableEntry() {
    return {"PlayerSkillProcessWaterBreath",
            {{SkillDefs::Kind::WaterBreath, {}},
             {SkillDefs::Kind::EvolvedWaterBreath, {}},
             {SkillDefs::Kind::AssistEvolvedWaterBreath, {}}},
            &SkillProcessTable::New<PlayerSkillProcessWaterBreath>,
            {}};
}

void PlayerSkillProcessWaterBreath::Start() {
    PlayerSkillProcessBase::Start();
    GenerateWaterBreathLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessWaterBreath::GenerateWaterBreathLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const Loaded kind = IsAssistEvolved()   ? Loaded::AttackAssistSkillEvolvedWaterBreath
                            : IsNormalEvolved() ? Loaded::AttackSkillEvolvedWaterBreath
                                                : Loaded::AttackSkillWaterBreath;
        const int count = params->SkillNum();
        for (int i = 0; i < count; ++i) {
            const Player* player = MyPlayer();
            if (!player) co_return;
            // Angle and centre are read anew for each breath, so a turn during one breath moves
            // the lending point of the next. With direction (0, 1) and ForwardPositionOffset 2 it
            // lies 2 above the centre.
            const float angle = player->GetLastMoveAngle();
            auto* breath = LendAttackObject<AttackSkillWaterBreath>(
                kind, player->GetCenterPosition() +
                          MathMisc::AngleToDirection(angle) * params->ForwardPositionOffset());
            if (breath) {
                breath->Setup(playerId, params, AttackPower(), ShieldDamageRate(), false, true);
                CountHits(*breath);
                // Holds the next breath back until this one is gone. A failed lend skips this wait
                // but still spends RepeatTime.
                co_await breath->WaitForDisappearedTask(cancel);
            }
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        // Adds to the RepeatTime after the last breath: with 10 and 60, 70 action frames pass.
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
