/*
 * Runs the skill's firing loop as one coroutine, started with the process and cancelled with it or
 * its player. Each turn obtains the cycle's params and a first target, checks the distance, then
 * lends shells one by one, sets each up and hands it to the hit count. Params, host and player are
 * fetched anew on each turn. If one of them is missing the coroutine ends, and nothing here starts
 * it again.
 */
#include "ingame/skills/kinds/MiddleRangeParabola/PlayerSkillProcessMiddleRangeParabola.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/field/MapManager.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/MiddleRangeParabola/AttackSkillMiddleRangeParabola.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessMiddleRangeParabola::TableEntry() {
    const SkillProcessTable::SubEffectPosition bomb = {static_cast<int>(SubEffectIndex::Bomb), "Bomb"};
    return {"PlayerSkillProcessMiddleRangeParabola",
            {{SkillDefs::Kind::MiddleRangeParabola, {bomb}},
             {SkillDefs::Kind::EvolvedMiddleRangeParabola, {bomb}}},
            &SkillProcessTable::New<PlayerSkillProcessMiddleRangeParabola>,
            {}};
}

void PlayerSkillProcessMiddleRangeParabola::Start() {
    PlayerSkillProcessBase::Start();
    GenerateLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

engine::Task<void> PlayerSkillProcessMiddleRangeParabola::GenerateLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        PlayerSkillProcesser* host = SkillProcesser();
        if (!host) co_return;
        const engine::Vector3 first = co_await host->GetSkillTargetPositionAsync(cancel);
        const Player* player = MyPlayer();
        if (!player) co_return;
        const float range = params->RangeRate();
        // Squared lengths are compared, which spares a square root. With a range of 5, a target 6
        // away gives 36 > 25 and restarts the turn.
        if ((first - player->GetCenterPosition()).sqrMagnitude() > range * range) {
            // Yields a frame before starting over, so the loop cannot spin within one frame if the
            // waits above complete at once.
            co_await engine::NextFrame(cancel);
            continue;
        }
        const int shots = params->SkillNum();
        for (int i = 0; i < shots; ++i) {
            // The target is looked up again for each shot because the earlier one may have moved
            // or gone during the wait between shots.
            const PlayerSkillProcesser::TargetPosition target = host->GetSkillTargetPosition(0.0f);
            if (!target.found) break;
            const engine::Vector3 center = player->GetCenterPosition();
            const MapManager* maps = MapManager::Instance();
            if ((target.position - center).sqrMagnitude() < range * range && maps &&
                maps->GetCurrentMapObject()) {
                const float angle = MathMisc::CalcAngle(target.position - center);
                if (auto* shell = LendAttackObject<AttackSkillMiddleRangeParabola>(
                        IsNormalEvolved() ? Loaded::AttackSkillEvolvedMiddleRangeParabola
                                          : Loaded::AttackSkillMiddleRangeParabola,
                        center + MathMisc::AngleToDirection(angle) * params->ForwardPositionOffset())) {
                    shell->transform()->SetRotation(engine::Quaternion::identity);
                    // The start handed over is the owner's centre, not the offset place where the
                    // shell was lent, so the flight length is measured from the centre.
                    shell->Setup(playerId, center, target.position, params, AttackPower(),
                                 ShieldDamageRate());
                    CountHits(*shell);
                }
            }
            // This wait also follows the last shot. Three shots with a RepeatTime of 10 and a
            // CoolTime of 60 take 3 x 10 + 60 = 90 frames of action time before the next turn.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
