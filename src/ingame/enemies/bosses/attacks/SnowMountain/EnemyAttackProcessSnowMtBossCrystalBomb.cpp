/*
 * Runs the crystal bomb as a coroutine that gathers the crystals, plays the start motion, then
 * splits into one task for the boss and one for each crystal and waits for them together. The
 * tasks share the process object, which holds both rows and the count of exploded crystals. The
 * boss's blast is detached from its end motion, so the two overlap.
 */
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMtBossCrystalBomb.h"

#include "engine/object/Transform.h"
#include "engine/task/WhenAll.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "masterdata/definitions/InGameEnemySoundDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
using CrystalBombSound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
}  // namespace

engine::Task<void> EnemyAttackProcessSnowMtBossCrystalBomb::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    // The body is static and receives shared ownership, so the process lives as long as the
    // coroutine does.
    return BodyAsync(boss, SharedThis<EnemyAttackProcessSnowMtBossCrystalBomb>(), cancellation);
}

// Clears the list first so that a repeated run does not add the same crystals twice. With no map
// host or no snow-mountain boss the list stays empty and only the boss explodes.
void EnemyAttackProcessSnowMtBossCrystalBomb::CollectCrystals() {
    crystals.clear();
    ReadMap();
    if (!mapObject || !entityBoss) return;
    for (int uid : {entityBoss->RedCrystalQuestAreaUID(), entityBoss->GreenCrystalQuestAreaUID(),
                    entityBoss->YellowCrystalQuestAreaUID()}) {
        // An id below 1 adds no crystals for that colour.
        if (uid < 1) continue;
        for (EnemyObject* crystal : mapObject->GetAliveEnemyObjectsByQuestAreaUid(uid))
            crystals.emplace_back(crystal);
    }
}

engine::Task<void> EnemyAttackProcessSnowMtBossCrystalBomb::BodyAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
    engine::CancellationToken cancellation) {
    const float timerAdjustFrame = boss.StateAdjustTime;
    const KorvoMasterData::MasterEnemyAttack* row = self->masterEnemyAttack;
    if (!row) co_return;
    // Set before any task starts, because CrystalExplosionAsync dereferences it without a check.
    self->masterCrystalExplosionAttack = row->GetSubAttackMaster(0);
    if (!self->masterCrystalExplosionAttack) co_return;
    // Gathered before the first wait, so a crystal that appears during the start motion takes no
    // part. One that disappears meanwhile is caught by the reference check in
    // CrystalExplosionAsync.
    self->CollectCrystals();
    co_await PlayMotionAsync(boss, StartMotionName, 1.0f, timerAdjustFrame, cancellation);
    boss.SetSpineAnimTrigger(LoopMotionName, 1.0f, true, false);
    const float signFrame = row->SignFrame();
    std::vector<engine::Task<void>> explosions;
    explosions.push_back(BossExplosionAsync(boss, self, signFrame, cancellation));
    for (const engine::ObjectRef<EnemyObject>& crystal : self->crystals)
        explosions.push_back(CrystalExplosionAsync(boss, self, crystal, signFrame, cancellation));
    co_await engine::WhenAll(std::move(explosions));
}

engine::Task<void> EnemyAttackProcessSnowMtBossCrystalBomb::BossExplosionAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
    float signFrame, engine::CancellationToken cancellation) {
    // Taken before the warning, so the blast lands on the warned spot even if the boss has been
    // moved since.
    const engine::Vector3 position = boss.transform()->position();
    co_await AttackingSignCircleAsync(boss, self, position, self->masterEnemyAttack->Scale(), signFrame, 0.0f,
                                      cancellation);
    // Not awaited: the delay and the blast run beside the end motion, and the attack can finish
    // before the blast's life is over.
    BossBlastAsync(boss, self, position, cancellation).Forget();
    co_await boss.PlayOneShotMotionToIdleAsync(EndMotionName, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossCrystalBomb::BossBlastAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
    engine::Vector3 position, engine::CancellationToken cancellation) {
    co_await boss.DelayFrameByEnemyDeltaTime(BossBlastDelayFrame, 0.0f, cancellation);
    self->PlayInGameEnemySound(static_cast<int>(CrystalBombSound::SnowMtBossCrystalExplosionBoss));
    self->bossBlasted = true;
    GenerateAttackObject(boss, *self->masterEnemyAttack, position, 0.0f);
    // Nothing follows this wait; it keeps the coroutine, and with it its share of the process, for
    // the blast's life frames.
    co_await boss.DelayFrameByEnemyDeltaTime(self->masterEnemyAttack->LifeFrame(), 0.0f, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMtBossCrystalBomb::CrystalExplosionAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMtBossCrystalBomb> self,
    engine::ObjectRef<EnemyObject> crystal, float signFrame, engine::CancellationToken cancellation) {
    EnemyObject* standing = crystal.Get();
    if (!standing) co_return;
    const KorvoMasterData::MasterEnemyAttack& row = *self->masterCrystalExplosionAttack;
    // Copied now because the crystal may be gone later; the pointer is not used after the
    // warning's token is made.
    const engine::Vector3 position = standing->GetCenterPosition();
    EnemyAttackAreaCircle* circle = self->TakeSignCircle();
    if (circle) {
        circle->transform()->SetPosition(position);
        circle->Setup(row.Scale() * 0.5f, 0.0f, false, 360.0f, signFrame, std::nullopt, std::nullopt,
                      std::nullopt);
    }
    // The crystal's release or destruction ends its own warning only.
    const engine::CancellationTokenSource warning = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {cancellation, standing->CancelByReleaseOrDestroy()});
    bool exploded = true;
    try {
        co_await boss.DelayFrameByEnemyDeltaTime(signFrame, 0.0f, warning.Token());
    } catch (const engine::OperationCanceledException&) {
        // Both the loss of the crystal and the cancelling of the whole attack arrive here; the
        // check below tells them apart.
        exploded = false;
    }
    // Must come before the sign's return and the explosion: a cancelled attack leaves here, and
    // Exit takes back its signs.
    cancellation.ThrowIfCancellationRequested();
    if (circle) self->ReturnSignCircle(circle);
    if (!exploded) co_return;
    // The old value is tested and the count then raised, so three explosions see 0, 1 and 2 and
    // only the first plays the sound.
    if (self->explodedCrystals++ == 0)
        self->PlayInGameEnemySound(static_cast<int>(CrystalBombSound::SnowMtBossCrystalExplosion));
    GenerateAttackObject(boss, row, position, 0.0f);
    co_await boss.DelayFrameByEnemyDeltaTime(row.LifeFrame(), 0.0f, cancellation);
}
