/*
 * Runs the hound as one coroutine that chooses between walking and shooting on each pass. Enter
 * caches the attack row's numbers on the first entry and then starts ActionAsync, which looks up
 * the target and either walks or goes through wind-up, shot and rest in that order. ShootAsync
 * returns once its bullet is over, so the rest does not overlap a flying bullet. Phase and sprite
 * trigger change together in ChangePhase.
 */
#include "ingame/enemies/zako/HellHound/EnemyZakoProcessHellHound.h"

#include <limits>

#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/explosive/EnemyAttackHellHoundBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessHellHound::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackHellHoundBullet;
    // The bullet flies VersatileRate1 units at Speed: a speed of 0 never arrives.
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"speed", &Attack::speed, 1, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 0, kMax}};
    // The explosion is listed too, although this process itself lends just the bullet.
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackHellHoundBullet, 8},
                       {IngameManagerDefs::LoadedObjects::EnemyAttackHellHoundExplosion, 8}};
    return needs;
}

void EnemyZakoProcessHellHound::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const KorvoMasterData::MasterEnemyAttack& row = *enemyAttackMaster;
            // Squared once so that the loop can compare it with sqrMagnitude and needs no square
            // root: a distance of 3 is kept as 9, and an offset of (2, 2), which gives 8, is near
            // enough.
            attackSqrLength = row.AttackDistance() * row.AttackDistance();
            bulletScale = row.Scale();
            coolTime = row.VersatileRate3();
            adjustPosition = GetEnemyMaster().Scale() * 0.4f;
        }
    }
    StartLoop(&EnemyZakoProcessHellHound::ActionAsync);
}

void EnemyZakoProcessHellHound::ChangePhase(HellHoundPhase next) {
    phase = next;
    // Indexed by the value of HellHoundPhase, so the order must stay Idle 0, Walk 1, Attack 2; a
    // new phase needs its entry here or the lookup runs past the end.
    static const int hashes[] = {SpriteAnimation::hashToIdle, SpriteAnimation::hashToWalk,
                                 SpriteAnimation::hashToAttack};
    Context->SetSpriteAnimTrigger(hashes[static_cast<int>(next)], 1.0f, false);
}

engine::Task<void> EnemyZakoProcessHellHound::ActionAsync(engine::CancellationToken token) {
    // The validator refuses a hound without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // The comparison is strict: at exactly the attack distance the hound still walks, and with
        // a distance of 0 it never shoots.
        ChangePhase(found.diff.sqrMagnitude() < attackSqrLength ? HellHoundPhase::Attack
                                                                : HellHoundPhase::Walk);
        if (phase == HellHoundPhase::Walk) {
            WalkAndFace(found.player, found.diff);
            continue;
        }
        Context->UpdateFlipByDirection(found.diff);
        co_await Context->DelayFrameByEnemyDeltaTime(WindUpFrame, 0.0f, token);
        // The aim is the offset found before the wind-up, so the shot ignores where the target has
        // moved since. A hound that cannot attack skips the shot yet still rests, its phase
        // staying Attack.
        if (Context->CanAttack()) co_await ShootAsync(found.diff, token);
        // Seconds become frames at 60 a second: a cool time of 2 with a rate of 0.5 rests 60
        // frames.
        co_await Context->DelayFrameByEnemyDeltaTime(
            coolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate * 60.0f, 0.0f, token);
    }
}

engine::Task<void> EnemyZakoProcessHellHound::ShootAsync(engine::Vector3 toPlayer,
                                                         engine::CancellationToken token) {
    PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::HellHoundShotBullet);
    const float side = Context->FlipLeft() ? -adjustPosition : adjustPosition;
    auto* made = LendAttack<EnemyAttackHellHoundBullet>(
        AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackHellHoundBullet),
        Context->GetCenterPosition() + engine::Vector3(side, 0.0f, 0.0f));
    engine::ObjectRef<EnemyAttackHellHoundBullet> bullet = made;
    int shotId = 0;
    if (made) {
        made->Setup(MathMisc::CalcAngle(toPlayer), Context, *enemyAttackMaster, false);
        made->transform()->SetLocalScale(made->transform()->localScale() * bulletScale);
        shotId = made->EnemyAttackId();
    }
    co_await Context->DelayFrameByEnemyDeltaTime(AfterShotFrame, 0.0f, token);
    ChangePhase(HellHoundPhase::Idle);
    // Gone: destroyed, or back in its pool (and maybe lent again as another shot).
    for (;;) {
        // Resolved again on each frame, as the bullet can be destroyed between two of them.
        const EnemyAttackHellHoundBullet* flying = bullet.Get();
        if (!flying || flying->IsReleased() || flying->EnemyAttackId() != shotId) co_return;
        co_await engine::NextFrame(token);
    }
}
