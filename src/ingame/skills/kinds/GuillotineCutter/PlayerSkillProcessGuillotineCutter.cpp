/*
 * Runs one endless coroutine per process that throws blades at targets near the owner. Start
 * launches it with a token cancelled when the process or its owner goes, and it also ends by
 * itself when the level row, the processer or the player cannot be found. Objects are looked up
 * again after the waits, because the coroutine may have been suspended for many frames in between.
 */
#include "ingame/skills/kinds/GuillotineCutter/PlayerSkillProcessGuillotineCutter.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/GuillotineCutter/AttackSkillGuillotineCutter.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessGuillotineCutter::TableEntry() {
    return {"PlayerSkillProcessGuillotineCutter",
            {{SkillDefs::Kind::Cutter, {}}, {SkillDefs::Kind::Guillotine, {}}},
            &SkillProcessTable::New<PlayerSkillProcessGuillotineCutter>,
            {}};
}

void PlayerSkillProcessGuillotineCutter::Start() {
    PlayerSkillProcessBase::Start();
    // The process sits on its owner's object: its own end and its owner's are one.
    GenerateLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessGuillotineCutter::GenerateLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        UpdateSkillLevelParams();
        // This pointer serves the whole cycle, so its shots and waits read one row; a new level
        // shows from the next cycle.
        const Skill::LevelParams* params = levelParams;
        if (!params) co_return;
        for (int i = 0; i < params->SkillNum(); ++i) {
            co_await WaitUntilPossibleSkillAttackAsync(cancel);
            PlayerSkillProcesser* host = SkillProcesser();
            if (!host) co_return;
            const engine::Vector3 target = co_await host->GetSkillTargetPositionAsync(cancel);
            const Player* player = MyPlayer();
            if (!player) co_return;
            const engine::Vector3 center = player->GetCenterPosition();
            const float range = params->RangeRate();
            // Squared lengths avoid a root: with RangeRate 5, a target at offset (3, 4) gives 25
            // <= 25 and is still thrown at.
            if ((target - center).sqrMagnitude() <= range * range) {
                const float angle = MathMisc::CalcAngle(target - center);
                if (auto* blade = LendAttackObject<AttackSkillGuillotineCutter>(
                        IsNormalEvolved() ? Loaded::AttackSkillGuillotine : Loaded::AttackSkillCutter,
                        engine::Vector3::zero)) {
                    blade->transform()->SetPosition(center + MathMisc::AngleToDirection(angle) *
                                                                 params->ForwardPositionOffset());
                    blade->Setup(playerId, AttackPower(), ShieldDamageRate(), params, target);
                    CountHits(*blade);
                }
            }
            // This wait also follows the last shot, so with RepeatTime 10 and CoolTime 60 the next
            // cycle begins 70 frames after it.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
