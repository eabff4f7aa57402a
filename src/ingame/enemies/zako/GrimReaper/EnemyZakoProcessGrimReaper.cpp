/*
 * Drives the reaper with one endless loop that finds the target, adds the elapsed enemy frames to
 * coolTime, and then either takes one walking step or stands through aim, shot and recovery.
 * ChangePhase keeps phase and animation together, while Shoot borrows the bullet and sets it up.
 * The values from the attack row are read once, at the first entry, and without a row the loop
 * ends at once.
 */
#include "ingame/enemies/zako/GrimReaper/EnemyZakoProcessGrimReaper.h"

#include <limits>

#include "engine/object/Transform.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackGrimReaperBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessGrimReaper::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackGrimReaperBullet;
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackGrimReaperBullet, 8}};
    return needs;
}

void EnemyZakoProcessGrimReaper::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const KorvoMasterData::MasterEnemyAttack& row = *enemyAttackMaster;
            attackSqrLength = row.AttackDistance() * row.AttackDistance();
            attackCoolTime = row.VersatileRate1() * 60.0f;
            // Starts full: with 3 seconds both values are 180, so at a buff rate of 1 the first
            // test already passes.
            coolTime = attackCoolTime;
            bulletScale = row.Scale();
            explosionScale = row.VersatileRate2();
            bulletDamageRate = row.AttackRate();
        }
    }
    StartLoop(&EnemyZakoProcessGrimReaper::ActionAsync);
}

void EnemyZakoProcessGrimReaper::Exit() {
    // Sets the animation directly, since ChangePhase would also overwrite the phase that is kept
    // for the next entry.
    if (Context) Context->SetSpriteAnimTrigger(SpriteAnimation::hashToWalk, 1.0f, false);
    EnemyZakoProcessBase::Exit();
}

void EnemyZakoProcessGrimReaper::ChangePhase(GrimReaperPhase next) {
    phase = next;
    Context->SetSpriteAnimTrigger(
        next == GrimReaperPhase::Attack ? SpriteAnimation::hashToAttack : SpriteAnimation::hashToWalk, 1.0f,
        false);
}

engine::Task<void> EnemyZakoProcessGrimReaper::ActionAsync(engine::CancellationToken token) {
    // The validator refuses a reaper without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        // The walking branch has no wait of its own, so this await paces the loop. Time spent in
        // it without a target is not added up: each return counts one GetEnemyDT.
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        coolTime += Context->GetEnemyDT();
        // Until the count is full the phase is left alone. Once full it stays full while the
        // target is out of range, so the attack starts as soon as the target comes near.
        if (coolTime >= attackCoolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate)
            ChangePhase(found.diff.sqrMagnitude() < attackSqrLength ? GrimReaperPhase::Attack
                                                                    : GrimReaperPhase::Walk);
        if (phase == GrimReaperPhase::Walk) {
            WalkAndFace(found.player, found.diff);
            continue;
        }
        // Held as a reference over the 40-frame aim and resolved only at the shot, because the
        // player may be gone by then.
        const engine::ObjectRef<Player> target = found.player;
        co_await Context->DelayFrameByEnemyDeltaTime(AimFrame, 0.0f, token);
        if (Context->CanAttack()) Shoot(target.Get());
        co_await Context->DelayFrameByEnemyDeltaTime(AfterShotFrame, 0.0f, token);
        // Cleared after the recovery, so the cool time does not overlap it: with 180 frames at
        // rate 1, shots are about 60 + 180 + 40 = 280 frames apart at best.
        coolTime = 0.0f;
        ChangePhase(GrimReaperPhase::Walk);
    }
}

void EnemyZakoProcessGrimReaper::Shoot(Player* target) {
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::GrimReaperShotBullet);
    auto* bullet = LendAttack<EnemyAttackGrimReaperBullet>(
        AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackGrimReaperBullet),
        Context->GetCenterPosition());
    if (!bullet) return;
    bullet->Setup(Context, target, *enemyAttackMaster,
                  static_cast<int>(bulletDamageRate * static_cast<float>(Context->AttackPower())),
                  explosionScale);
    // Multiplies the scale the bullet already has; the size of the burst goes separately through
    // Setup.
    bullet->transform()->SetLocalScale(bullet->transform()->localScale() * bulletScale);
}
