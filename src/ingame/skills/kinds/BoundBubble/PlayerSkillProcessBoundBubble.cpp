/*
 * Runs the shooting loop of the bound bubble for one player. Start launches a detached coroutine
 * that repeats cycles until its cancel token fires or no row comes back. For each shot it draws a
 * target, turns it into an angle, and lends the bubble of the current form at a point moved out
 * along that angle. The bubble then flies by itself, and the process only has its hits counted.
 */
#include "ingame/skills/kinds/BoundBubble/PlayerSkillProcessBoundBubble.h"

#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/BoundBubble/AttackSkillBoundBubble.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessBoundBubble::TableEntry() {
    // Listed for the two evolved kinds alone, matching the bubble, which looks for a bomb row only
    // when it is evolved.
    const SkillProcessTable::SubEffectPosition bomb = {static_cast<int>(SubEffectIndex::Bomb), "Bomb"};
    return {"PlayerSkillProcessBoundBubble",
            {{SkillDefs::Kind::BoundBubble, {}},
             {SkillDefs::Kind::EvolvedBoundBubble, {bomb}},
             {SkillDefs::Kind::AssistEvolvedBoundBubble, {bomb}}},
            &SkillProcessTable::New<PlayerSkillProcessBoundBubble>,
            {}};
}

void PlayerSkillProcessBoundBubble::Start() {
    PlayerSkillProcessBase::Start();
    GenerateBoundBubbleLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

IngameManagerDefs::LoadedObjects PlayerSkillProcessBoundBubble::GetBulletAssetId() const {
    // The form is asked for at each shot, so a change of form would show in the next bubble lent.
    if (IsAssistEvolved()) return Loaded::AttackAssistSkillEvolvedBoundBubble;
    if (IsNormalEvolved()) return Loaded::AttackSkillEvolvedBoundBubble;
    return Loaded::AttackSkillBoundBubble;
}

engine::Task<void> PlayerSkillProcessBoundBubble::GenerateBoundBubbleLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const int count = params->SkillNum();
        for (int i = 0; i < count; ++i) {
            const PlayerSkillProcesser* host = SkillProcesser();
            const Player* player = MyPlayer();
            // Whether an attack is possible is not asked again here: once a cycle has begun, its
            // shots go on as long as host and player exist.
            if (host && player) {
                const engine::Vector3 center = player->GetCenterPosition();
                const float angle =
                    MathMisc::CalcAngle(center, host->GetRandomSkillTargetPosition(center, 0.0f));
                // With the centre at (3, 1), an angle of 0 and an offset of 2, the bubble starts
                // at (5, 1). The same angle goes to Setup, so it flies on along the line it was
                // moved out on.
                const engine::Vector3 start =
                    center + MathMisc::AngleToDirection(angle) * params->ForwardPositionOffset();
                if (auto* bubble = LendAttackObject<AttackSkillBoundBubble>(GetBulletAssetId(), start)) {
                    bubble->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle, false,
                                  nullptr);
                    CountHits(*bubble);
                }
            }
            // Waited after a shot that failed too, which keeps the rhythm of the cycle, and after
            // the last one, so CoolTime comes on top of it.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
