/*
 * Runs chase, shot and cool time as one coroutine, with the delayed fan of beams as a task beside
 * the motion wait. The base class supplies the chase, the fan's layout and the attack row, while
 * the muzzle offset comes from the monster's own row. A cycle that may not attack still spends the
 * motion and cool times.
 */
#include "ingame/enemies/zako/Sphinx/EnemyZakoProcessSphinx.h"

#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWallBoundableBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

namespace {
using Loaded = IngameManagerDefs::LoadedObjects;
}

EnemyZakoProcessRequirements EnemyZakoProcessSphinx::Requirements() {
    return FanRowRequirements(Loaded::EnemyAttackSphinxBeamBullet);
}

void EnemyZakoProcessSphinx::Enter() {
    if (IsFirstEntry()) {
        const KorvoMasterData::MasterEnemy& row = GetEnemyMaster();
        noseTopOffset = engine::Vector3(static_cast<float>(row.versatile_value1) / 10000.0f,
                                        static_cast<float>(row.versatile_value2) / 10000.0f, 0.0f);
    }
    // Checked on every entry, not just the first; without a usable row no loop starts, so the
    // monster does not chase either.
    if (!ReadFanRow()) return;
    StartLoop(&EnemyZakoProcessSphinx::AttackLoopAsync);
}

engine::Task<void> EnemyZakoProcessSphinx::AttackLoopAsync(engine::CancellationToken token) {
    for (;;) {
        const PlayerAndDiff found = co_await ChasePlayerLoopAsync(token);
        Context->UpdateFlipByDirection(found.diff);
        // Not awaited, so the shot's 60 frames run inside the motion's nearly 126, and the beams
        // leave before the idle trigger below.
        if (Context->CanAttack()) StartTask(ShotBeamBulletAttackAsync(found.player, token));
        co_await Context->DelayFrameByEnemyDeltaTime(AttackMotionDuration, 0.0f, token);
        Context->SetSpriteAnimTrigger(SpriteAnimation::hashToIdle, 1.0f, true);
        co_await WaitForCoolTimeAsync(coolTime, token);
    }
}

engine::Task<void> EnemyZakoProcessSphinx::ShotBeamBulletAttackAsync(engine::ObjectRef<Player> targetPlayer,
                                                                     engine::CancellationToken token) {
    Context->SetSpriteAnimTrigger(SpriteAnimation::hashToAttack, 1.0f, true);
    co_await Context->DelayFrameByEnemyDeltaTime(AttackStartDelayFrame, 0.0f, token);
    const Player* target = targetPlayer.Get();
    // If the target vanished during the delay, neither the beams nor the sound follow.
    if (!target) co_return;
    const engine::Vector3 origin = Context->GetCenterPosition() + noseTopOffset;
    const float aim = MathMisc::CalcAngle(origin, target->GetCenterPosition());
    // The aim is taken once from the nose and shared by the whole fan. Each entry brings its own
    // angle and a start offset that is added to the nose.
    for (const auto& [angle, offset] : Fan(aim))
        ShotBeamBulletSingle(origin + offset, angle);
    // Outside the loop, so a fan makes one sound however many beams it has.
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::Sphinx_ShootBullet);
}

void EnemyZakoProcessSphinx::ShotBeamBulletSingle(engine::Vector3 shotPosition, float shotAngle) {
    auto* beam = LendAttack<EnemyAttackWallBoundableBullet>(
        AssetOr(*masterEnemyAtttack, Loaded::EnemyAttackSphinxBeamBullet), shotPosition);
    if (beam) beam->Setup(shotAngle, Context, *masterEnemyAtttack, true, {}, {});
}
