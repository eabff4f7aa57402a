/*
 * Runs the drake as one endless coroutine that looks for a player, then either walks one step or
 * plays a whole volley with its rest and cool time. The attack row is read once, at the first
 * entry, into squared, scaled or frame-based values that the loop uses directly. Aim and target
 * are taken before the wind-up and hold for the whole volley, while the facing and the right to
 * attack are read again at each shot.
 */
#include "ingame/enemies/zako/Drake/EnemyZakoProcessDrake.h"

#include <limits>

#include "engine/object/ObjectRef.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/shots/EnemyAttackDrakeBullet.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/zako/framework/SpriteAnimation.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/EnemyAttackTables.h"
#include "masterdata/tables/EnemyTables.h"

EnemyZakoProcessRequirements EnemyZakoProcessDrake::Requirements() {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    constexpr int kMax = std::numeric_limits<int>::max();
    EnemyZakoProcessRequirements needs;
    needs.needsAttackRow = true;
    needs.attackAsset = IngameManagerDefs::LoadedObjects::EnemyAttackDrakeBullet;
    // A homing time of 0 would divide the turn's decay by 0.
    needs.attackFields = {{"attack_distance", &Attack::attack_distance, 0, kMax},
                          {"versatile_value1", &Attack::versatile_value1, 0, kMax},
                          {"versatile_value2", &Attack::versatile_value2, 0, kMax},
                          {"versatile_value3", &Attack::versatile_value3, 1, kMax}};
    // The balls' top speed and the seconds to reach it.
    needs.colonEntries = {{EnemyZakoColonEntry::Row::Attack, 0, 0, kMax},
                          {EnemyZakoColonEntry::Row::Attack, 1, 0, kMax}};
    needs.lentKinds = {{IngameManagerDefs::LoadedObjects::EnemyAttackDrakeBullet, 12}};
    return needs;
}

void EnemyZakoProcessDrake::Enter() {
    if (IsFirstEntry()) {
        enemyAttackMaster = GetEnemyAttackMaster();
        if (enemyAttackMaster) {
            const KorvoMasterData::MasterEnemyAttack& row = *enemyAttackMaster;
            // Kept squared so the range test needs no root: a distance of 5 is stored as 25.
            attackSqrLength = row.AttackDistance() * row.AttackDistance();
            bulletScale = row.Scale();
            coolTime = row.VersatileRate1();
            homingSpeed = row.VersatileRate2();
            // Seconds become frames here, so 2 seconds are stored as 120.
            homingTime = row.VersatileRate3() * 60.0f;
            adjustPosition = GetEnemyMaster().Scale() * 0.5f;
        }
    }
    // Started outside the first-entry block: a later entry reuses the values read above but needs
    // a new loop.
    StartLoop(&EnemyZakoProcessDrake::ActionAsync);
}

// Stores the phase and plays its animation together, so the two cannot drift apart; the loop also
// calls this while the phase stays the same.
void EnemyZakoProcessDrake::ChangePhase(DrakePhase next) {
    phase = next;
    Context->SetSpriteAnimTrigger(
        next == DrakePhase::Attack ? SpriteAnimation::hashToAttack : SpriteAnimation::hashToWalk, 1.0f,
        false);
}

engine::Task<void> EnemyZakoProcessDrake::ActionAsync(engine::CancellationToken token) {
    // The validator refuses a drake without its attack row; without one it stands still.
    if (!enemyAttackMaster) co_return;
    for (;;) {
        const PlayerAndDiff found = co_await FindPlayerAndDiffAsync(token);
        // Held as a reference because the player may disappear during the waits of the volley; it
        // is resolved anew for each ball.
        const engine::ObjectRef<Player> target = found.player;
        shotAngle = MathMisc::CalcAngle(found.diff);
        Context->UpdateFlipByDirection(found.diff);
        // The comparison is strict, so a player exactly at the attack distance is still walked at.
        ChangePhase(found.diff.sqrMagnitude() < attackSqrLength ? DrakePhase::Attack : DrakePhase::Walk);
        if (phase == DrakePhase::Walk) {
            WalkToPlayer(found.player, found.diff);
            // This branch has no wait of its own; the await at the top of the loop is what paces
            // the walk.
            continue;
        }
        co_await Context->DelayFrameByEnemyDeltaTime(WindUpFrame, 0.0f, token);
        for (int i = 0; i < bulletNumCount; ++i) {
            // Checked inside the loop, so a drake that may not attack still spends the same time,
            // and one that regains the right midway fires the balls that are left.
            if (Context->CanAttack()) {
                const float side = Context->FlipLeft() ? -adjustPosition : adjustPosition;
                if (auto* ball = LendAttack<EnemyAttackDrakeBullet>(
                        AssetOr(*enemyAttackMaster, IngameManagerDefs::LoadedObjects::EnemyAttackDrakeBullet),
                        Context->GetCenterPosition() + engine::Vector3(side, 0.0f, 0.0f))) {
                    ball->Setup(shotAngle, Context, *enemyAttackMaster, true, {}, {});
                    ball->SetupExtension(homingSpeed, homingTime, target.Get());
                }
                PlayEnemySound(KorvoAudioDefinition::InGameEnemySoundDefs::Kind::DrakeShotBullet);
            }
            // The last ball is followed by this wait too, so wind-up, shots and rest take 50 + 3 *
            // 18 + 34.5 = 138.5 enemy frames.
            co_await Context->DelayFrameByEnemyDeltaTime(ShotIntervalFrame, 0.0f, token);
        }
        co_await Context->DelayFrameByEnemyDeltaTime(RestFrame, 0.0f, token);
        // Only the phase and animation change here; the drake stays where it is through the cool
        // time, because walking happens only in the branch above.
        ChangePhase(DrakePhase::Walk);
        // The buff rate is read once, as the wait begins: 2 seconds at a rate of 0.5 give 60
        // frames.
        co_await Context->DelayFrameByEnemyDeltaTime(
            coolTime * Context->BuffProcesser().GetCalcParams().ReduceCTRate * 60.0f, 0.0f, token);
    }
}
