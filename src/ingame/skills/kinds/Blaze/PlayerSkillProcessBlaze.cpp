/*
 * Runs the throwing loop of the blaze for one player. Start launches a detached coroutine that
 * lives until its cancel token fires or BeginCycleAsync hands back no row. Each pass picks an
 * angle and gives it to SetupBlaze, which borrows a ball, sets it up and has its hits counted for
 * this process. The angle of the first throw is kept in a member because the later throws of the
 * cycle are measured from it.
 */
#include "ingame/skills/kinds/Blaze/PlayerSkillProcessBlaze.h"

#include "engine/object/GameObject.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Blaze/AttackSkillBlaze.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessBlaze::TableEntry() {
    const SkillProcessTable::SubEffectPosition fire = {
        static_cast<int>(SubEffectIndex::DamageLoad), "DamageLoad", {}, false};
    return {"PlayerSkillProcessBlaze",
            {{SkillDefs::Kind::Blaze, {fire}}, {SkillDefs::Kind::HellFire, {fire}}},
            &SkillProcessTable::New<PlayerSkillProcessBlaze>,
            {}};
}

void PlayerSkillProcessBlaze::Start() {
    PlayerSkillProcessBase::Start();
    AttackLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

void PlayerSkillProcessBlaze::SetupBlaze(engine::Vector3 centerPosition, float angle) {
    auto* ball = LendAttackObject<AttackSkillBlaze>(
        IsNormalEvolved() ? Loaded::AttackSkillEvolvedBlazeBullet : Loaded::AttackSkillBlazeBullet,
        centerPosition);
    // With no ball lent this throw is dropped; the loop still waits and goes on to the next one.
    if (!ball) return;
    ball->Setup(playerId, levelParams, AttackPower(), ShieldDamageRate(), angle);
    CountHits(*ball);
}

engine::Task<void> PlayerSkillProcessBlaze::AttackLoopAsync(engine::CancellationToken cancel) {
    for (;;) {
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        // No row ends the coroutine for good, as Start is the one place that launches it.
        if (!params) co_return;
        const int count = params->SkillNum();
        for (int i = 0; i < count; ++i) {
            // Fetched again for each ball, because the wait below lets frames pass in which either
            // may have gone.
            const PlayerSkillProcesser* host = SkillProcesser();
            const Player* player = MyPlayer();
            if (host && player && host->IsPossibleSkillAttack()) {
                const engine::Vector3 center = player->GetCenterPosition();
                if (i == 0) {
                    const EnemyObject* enemy = host->GetNearEnemyObject();
                    firstAngle = MathMisc::CalcAngle(center, enemy->GetCenterPosition());
                }
                // With 4 balls and a first angle of 30 the throws go to 30, 120, 210 and 300. The
                // sum may pass 360, which the ball's set-up accepts. If the first throw was
                // skipped, firstAngle still holds the value of an earlier cycle, or 0 at the
                // start.
                const float angle = i == 0 ? firstAngle : firstAngle + 360.0f / static_cast<float>(count) * i;
                PlaySound(IsNormalEvolved() ? SoundKind::SubSkill_EvolvedBlaze_Shoot
                                            : SoundKind::SubSkill_Blaze_Shoot);
                SetupBlaze(center, angle);
            }
            // Also runs after the last ball, so the gap between cycles is RepeatTime plus
            // CoolTime.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
